#pragma once

// One day's times by a named method: the Sun's passages for the method's angles, the bounds of a
// high-latitude rule, the method's own minutes and rounding (the minute its authority publishes),
// then the user's offsets on top.

#include "astro/methods/methods.h"
#include "astro/records.h"

#include <optional>
#include <string>

namespace nuvar {

enum class SkyCondition : std::uint8_t {
    Normal,
    TwilightByRule,  // twilight lasts all night; Fajr and Isha come from the high-latitude rule
    EndlessTwilight, // twilight lasts all night and no rule gives Fajr or Isha a time
    PolarDay,        // the Sun does not set
    PolarNight,      // the Sun does not rise
};

// Decimal hours of the local clock from the date's midnight; nothing for an event that does not
// happen on the date. Times may lie past 24 (an Isha after midnight) or below 0.
struct MethodDay {
    std::optional<double> fajr;
    std::optional<double> sunrise;
    std::optional<double> zuhr;
    std::optional<double> asrShafi;
    std::optional<double> asrHanafi;
    std::optional<double> maghrib;
    std::optional<double> isha;
    std::optional<double> midnight; // by the method's midnight rule, without offsets
    SkyCondition condition = SkyCondition::Normal;
};

struct MethodPlace {
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0; // metres; below 0 counts as 0
    double zoneHours = 0.0;
};

struct MethodRequest {
    MethodDefinition method;
    HighLatitudeRule rule = HighLatitudeRule::MethodDefault; // MethodDefault: the method's own
    PrayerOffsets offsets;
    bool ramadan = false; // the methods whose Isha interval changes in Ramadan use its length
};

MethodDay computeMethodDay(const MethodRequest& request, const MethodPlace& place, int year, int month,
                           int day);

// The status line for a day whose sky leaves some times out or sets them by rule; empty for a
// normal day.
std::string skyConditionText(SkyCondition condition);

// The minutes after sunset (Isha) or before sunrise (Fajr) of the Moonsighting Committee's
// seasonal bound for a latitude and a day of the year (1 on 1 January).
double seasonalFajrMinutes(double latitude, int dayOfYear, bool leapYear);
double seasonalIshaMinutes(double latitude, int dayOfYear, bool leapYear);

} // namespace nuvar
