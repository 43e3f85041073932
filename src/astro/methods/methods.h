#pragma once

// The named calculation methods: the twilight angles, Isha intervals, Maghrib angles, horizon,
// precautionary minutes and rounding that the authorities behind them publish, and the names users
// and settings call them.

#include "astro/records.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nuvar {

inline constexpr std::string_view kClassicMethod = "classic";
inline constexpr std::string_view kCustomMethod = "custom";

enum class MidnightRule : std::uint8_t {
    SunsetToSunrise, // the middle of sunset and the next sunrise
    SunsetToFajr,    // Jafari: the middle of sunset and the next Fajr
};

// How a method's times are brought to whole minutes.
enum class MinuteRounding : std::uint8_t {
    Nearest,
    Up,   // the next whole minute: a prayer is never announced before its time
    Down, // the whole minute before: sunrise, the end of Fajr, is never announced late
};

// The Sun's upper limb on the horizon, with refraction: 50 minutes of arc below it.
inline constexpr double kStandardHorizon = -0.8333;

struct MethodDefinition {
    std::string_view name;             // what the settings and the command line store ("mwl")
    std::string_view title;            // what a person reads ("Muslim World League")
    double fajrAngle = 0.0;            // degrees below the horizon
    double ishaAngle = 0.0;            // degrees below the horizon; unused when ishaMinutes is set
    int ishaMinutes = 0;               // above 0: Isha this many minutes after sunset
    int ramadanIshaMinutes = 0;        // above 0: the interval in the month of Ramadan
    double maghribAngle = 0.0;         // above 0: Maghrib when the Sun is this far below the horizon
    double horizon = kStandardHorizon; // the Sun's altitude at sunrise and sunset, degrees
    bool heightLowersHorizon = true;   // the place's height adds the dip of its horizon
    bool noonEphemeris = false;        // each passage from the Sun's place at the transit
    PrayerOffsets fixedMinutes;        // the method's own minutes after (or before) each event
    MinuteRounding rounding = MinuteRounding::Nearest;        // of every time but sunrise
    MinuteRounding sunriseRounding = MinuteRounding::Nearest; // of sunrise
    HighLatitudeRule defaultRule = HighLatitudeRule::MiddleOfTheNight;
    MidnightRule midnight = MidnightRule::SunsetToSunrise;
    bool seventhAbove55 = false; // Fajr and Isha from the night's sevenths at latitudes beyond 55
};

// Every named method, "custom" last (its angles come from the settings).
std::span<const MethodDefinition> namedMethods();

// The method of a name, matched without regard to case; nothing for "classic" and unknown names.
const MethodDefinition* findMethod(std::string_view name);
// "classic" or the name of a named method, without regard to case.
bool isKnownMethod(std::string_view name);
bool isClassicMethod(std::string_view name);

// The definition a computation uses: the named method, with the settings' angles for "custom".
std::optional<MethodDefinition> effectiveMethod(const CalculationSettings& settings);

// How a method publishes its minutes, as a person reads it: "rounded up", "rounded up, Sunrise
// rounded down", "rounded to the nearest minute".
std::string roundingText(const MethodDefinition& method);
// Minutes for each event, a method's own or the user's offsets, as a person reads them
// ("Sunrise -2 min, Zuhr +1 min"); empty when all are 0.
std::string minutesText(const PrayerOffsets& minutes);

// The rule's stored and typed name ("default", "none", "middle", "seventh", "angle", "seasonal").
std::string_view highLatitudeRuleName(HighLatitudeRule rule);
std::optional<HighLatitudeRule> parseHighLatitudeRule(std::string_view name);
// The rule as a person reads it ("middle of the night"); "the method's own" for the default.
std::string_view highLatitudeRuleTitle(HighLatitudeRule rule);
// The rule a method computes with: the chosen one, or the method's own for the default.
HighLatitudeRule effectiveHighLatitudeRule(const MethodDefinition& method, HighLatitudeRule chosen);

} // namespace nuvar
