#pragma once

// Time zones with their rules (ICU's time-zone data): the UTC offset a location's times are
// computed with on each date, and the present moment on a location's own clock.
//
// The rule: a location with a zone, while followdaylightsaving is on, takes the zone's UTC offset
// at local noon of the date; every other location takes its TimeZone number. Noon, because no
// zone changes its clocks then, so one offset holds for the whole of a day's prayers (a London
// year switches on its two change days and on no other).

#include "astro/records.h"
#include "core/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace nuvar {

// Whether the time-zone data knows a zone by this name ("Europe/London"; "Foo/Bar" is unknown).
bool isKnownZone(std::string_view zoneName);

// A zone's UTC offset in hours at an instant (a date value in UTC). Nothing for an unknown zone
// or a moment outside the calendar (years 100 to 9999).
std::optional<double> zoneOffsetAtInstant(std::string_view zoneName, double utcMoment);

// A zone's UTC offset in hours at local noon of the date of a local moment, daylight saving
// included; and its standard offset (without daylight saving) on that date. Nothing for an
// unknown zone or a date outside the calendar.
std::optional<double> zoneOffsetOnDate(std::string_view zoneName, double localMoment);
std::optional<double> zoneStandardOffsetOnDate(std::string_view zoneName, double localMoment);

// The zone whose rules a location's times follow under these settings: the zone it keeps (see
// keptZoneName) when followdaylightsaving is on and the zone is known; empty otherwise.
std::string followedZone(const CityRecord& location, const SettingsRecord& settings);

// The UTC offset in hours that a location's times on the date of a local moment are computed
// with: the followed zone's offset at that date's local noon, else the TimeZone number (the
// leading number of the text). Throws Overflow for a TimeZone number beyond a double's range.
// Every computation with a location's offset takes it from here: the prayer times, the Moon's
// Julian day (calculateJD of the chosen day with this offset), reports and calendars.
double utcOffsetHours(const CityRecord& location, double localMoment, const SettingsRecord& settings);

// The present moment on a location's clock: the UTC instant seen in the followed zone, else the
// UTC instant plus the location's TimeZone number, the offset its times are computed with (the
// machine's local time only for a TimeZone outside the world's zones). utcClock gives the
// instant in UTC, machineClock the machine's local date and time.
double presentMomentAt(const CityRecord& location, const SettingsRecord& settings, const Clock& machineClock,
                       const Clock& utcClock);

// A time zone as a user types it: a number of hours within the world's time zones ("5", "-3.5";
// "5:30" reads as 5.3, as the database stores it), or the name of a zone the time-zone data
// knows ("Asia/Karachi"), which gives its standard offset at the moment and is followed from then
// on. Nothing for any other text.
struct TimeZoneEntry {
    std::string timeZone; // the TimeZone text to store
    std::string zoneName; // empty for a number
};
std::optional<TimeZoneEntry> readTimeZoneEntry(std::string_view text, double localMoment);

// Gives a location a typed time zone: its TimeZone text, and the zone when a name was typed. A
// number typed over the stored text leaves the zone only while the text is unchanged.
void applyTimeZoneEntry(CityRecord& city, const TimeZoneEntry& entry);

// "Now" for the program's cycle: the present moment on the clock of the program's current
// location, under the settings in force, read afresh at every call.
class LocationClock : public Clock {
public:
    LocationClock(const ProgramState& state, const Clock& machineClock, const Clock& utcClock)
        : m_state(state), m_machineClock(machineClock), m_utcClock(utcClock) {}
    double now() const override {
        return presentMomentAt(m_state.currentCity, m_state.settings, m_machineClock, m_utcClock);
    }

private:
    const ProgramState& m_state;
    const Clock& m_machineClock;
    const Clock& m_utcClock;
};

} // namespace nuvar
