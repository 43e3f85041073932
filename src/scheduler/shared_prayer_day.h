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
#include <type_traits>
#include <utility>

namespace nuvar {

namespace shared_prayer_day {

// Everything the day is made from besides the minute, where it stands in the state: the place,
// the calculation settings, the three twilight angles, whether daylight saving is followed, the
// default twilight angle. Compared and copied as one.
inline auto inputsOf(const ProgramState& state) {
    const SettingsRecord& settings = state.settings;
    return std::tie(state.currentCity, settings.calculation, settings.twilightangle,
                    settings.twilightanglefajr, settings.twilightangleisha, settings.followdaylightsaving,
                    state.defaultTwilightAngle);
}

// A tuple of references as the values it refers to, to keep them.
template <class Tied> struct Held;
template <class... T> struct Held<std::tuple<T&...>> { using type = std::tuple<std::remove_const_t<T>...>; };

} // namespace shared_prayer_day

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
    // The inputs of the day it was made from.
    using Inputs = shared_prayer_day::Held<decltype(shared_prayer_day::inputsOf(
        std::declval<const ProgramState&>()))>::type;

    const ProgramState& m_state;
    PrayerCalculator m_calculator;
    bool m_computed = false;
    double m_minute = 0.0;
    Inputs m_inputs;
    PrayerDay m_day;
    SkyCondition m_skyCondition = SkyCondition::Normal;
};

} // namespace nuvar
