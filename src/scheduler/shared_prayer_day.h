#pragma once

// The current location's prayer day, computed once and shared by everything that shows or acts on
// it: the time table and the countdown, the adhan and the warning checks, the tray's tooltip. The
// main cycle asks for it on every tick; it is computed again only when what it depends on changed:
// the minute (the classic computation takes the equation of time at the present minute), the
// place, or the settings the computation reads.

#include "astro/prayer_times.h"
#include "astro/records.h"
#include "core/failure.h"

#include <tuple>

namespace nuvar {

class SharedPrayerDay {
public:
    SharedPrayerDay(const ProgramState& state, FailureSink& sink);

    // The day of the current location for the moment (days since 1899-12-30, local time).
    const PrayerDay& dayAt(double moment);
    // What the sky did on that day (polar day or night, endless twilight).
    SkyCondition skyCondition() const { return m_skyCondition; }

    // For the computations that share the calculator's date values (the Moon's Julian day).
    PrayerCalculator& calculator() { return m_calculator; }

private:
    // Everything the day is made from besides the minute: the place, the calculation settings,
    // the three twilight angles, whether daylight saving is followed, the default twilight angle.
    using Inputs =
        std::tuple<CityRecord, CalculationSettings, std::uint8_t, std::uint8_t, std::uint8_t, bool, Fixed4>;

    const ProgramState& m_state;
    PrayerCalculator m_calculator;
    bool m_computed = false;
    double m_minute = 0.0;
    Inputs m_inputs;
    PrayerDay m_day;
    SkyCondition m_skyCondition = SkyCondition::Normal;
};

} // namespace nuvar
