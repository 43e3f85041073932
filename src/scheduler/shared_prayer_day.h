#pragma once

// The current location's prayer day, computed once and shared by everything that shows or acts on
// it: the time table and the countdown, the adhan and the warning checks, the tray's tooltip. The
// main cycle asks for it on every tick; it is computed again only when what it depends on changed:
// the minute (the classic computation takes the equation of time at the present minute), the
// place, or the settings the computation reads.

#include "astro/prayer_times.h"
#include "astro/records.h"
#include "core/failure.h"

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
    // Everything the day is made from.
    struct Inputs {
        double minute = 0.0;
        CityRecord city;
        CalculationSettings calculation;
        std::uint8_t twilightangle = 0;
        std::uint8_t twilightanglefajr = 0;
        std::uint8_t twilightangleisha = 0;
        bool followdaylightsaving = true;
        Fixed4 defaultTwilightAngle;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputsAt(double moment) const;

    const ProgramState& m_state;
    PrayerCalculator m_calculator;
    bool m_computed = false;
    Inputs m_inputs;
    PrayerDay m_day;
    SkyCondition m_skyCondition = SkyCondition::Normal;
};

} // namespace nuvar
