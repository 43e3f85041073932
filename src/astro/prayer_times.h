#pragma once

// The daily prayer times from the Sun's position: Julian day, equation of time, declination,
// the hour angles of each prayer, and the clock texts ("05:14 AM", "12:00 NOON").

#include "astro/hijri.h"
#include "astro/methods/method_times.h"
#include "astro/records.h"
#include "core/datetime.h"
#include "core/failure.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nuvar {

// Angle helpers with the program's stored pi (3.14159265358979).
inline constexpr double kStoredPi = 3.14159265358979;
double degToRad(double degrees);
double radToDeg(double radians);
double arcCos(double x); // never reports; 0 where the expression cannot be evaluated
double arcCot(double x); // never reports; 0 for a value that is not a finite number

// The hours of a TimeZone text: its leading decimal number ("5.5" -> 5.5, "5.30" -> 5.3,
// "abc" -> 0). Throws Overflow for a number beyond the range of a double.
double readTimeZone(std::string_view text);

// The text of a prayer that has no time on a date (polar day or night, endless twilight without a
// high-latitude rule); its time of day is 0 and nothing is due at it.
inline constexpr std::string_view kNoTimeText = "\u2014";
// Whether a prayer text denotes a time (not the no-time mark, not empty).
bool hasClockTime(std::string_view text);

// Decimal hours reduced into one day, [0, 24), as a wall clock shows them: 36.68 -> 12.68,
// -10.33 -> 13.67. A time that would round to 24:00 reads as 0 (midnight). Throws for a
// value that is not a finite number.
double clockHours(double hours);
// The minute of the day (0 to 1439) of the clock text convertParams writes for clockHours(hours).
// Throws for a value that is not a finite number.
int clockMinuteOfDay(double hours);
// The clock text convertParams writes for a minute of the day, 0 to 1439 ("00:05 AM",
// "12:00 NOON", "07:01 PM"); other minutes are taken into that day.
const std::string& clockTextOfMinute(int minuteOfDay);

// The working values of the last run of calculatetimes; a failed step keeps the value of the
// previous run.
struct PrayerWorkingValues {
    double twilightAngleValue = 0.0;
    double declination = 0.0;
    double equationOfTime = 0.0;
    double tzMeridian = 0.0;
    double zuhrHours = 0.0;
    double sunHourAngle = 0.0;
    double fajrAngle = 0.0;
    double fajrHourAngle = 0.0;
    double ishaAngle = 0.0;
    double ishaHourAngle = 0.0;
    double asrShafiHourAngle = 0.0;
    double asrHanafiHourAngle = 0.0;
};

// Computes prayer days. Reads the twilight settings and defaultTwilightAngle of the program
// state at every call; reports failed steps through the sink and goes on.
//
// The settings' calculation method chooses the computation: "classic" (the default) is the one
// described below; a named method computes with a precise Sun for each event and may leave an
// event without a time (kNoTimeText). Either way the settings' minute offsets are added to each
// time before it is written.
//
// Failed steps: besides what the arithmetic itself refuses (a moment outside the years 100 to
// 9999, a clock text that does not convert), any step whose result is not a finite number fails
// (NaN: error 5, infinity: error 6, a zero divisor: error 11), and so does an hour-angle step
// whose arcCos argument is not finite. A failed step keeps the working value of the previous
// run (0 before the first); a text a failed step did not set stays empty, its time 0. A step
// fed by a procedure that failed (calculateJD, calculateET, getdeclination report their own
// failures) is skipped without a second report. With the program's stored pi, cos(90 degrees)
// is not 0, so the poles themselves give finite (if degenerate) hour angles.
//
// Each time is reduced into one day before it is written, so places whose time zone lies
// across the date line from their longitude, and times past midnight, read as the clock shows
// them. A negative height counts as 0 (no dip of the horizon).
class PrayerCalculator {
public:
    PrayerCalculator(const ProgramState& state, FailureSink& sink);

    // The prayer day of a location for the date of a moment (days since 1899-12-30, the
    // location's local time), with the UTC offset that utcOffsetHours gives for that date.
    PrayerDay calculatetimes(const CityRecord& location, double moment);

    // What the last calculatetimes found in the sky: whether the day is polar, or (for a named
    // method) its twilight lasts all night.
    SkyCondition skyCondition() const { return m_skyCondition; }
    // The middle of the night of the last named-method day (decimal hours), if it has one.
    std::optional<double> midnightHours() const { return m_midnight; }

    // Each reports its own failures and then returns what it has: 0 for a failed result, an
    // empty text for a failed conversion.
    double calculateJD(double moment, double timeZoneHours);
    double calculateET(double julianDay);
    double getdeclination(double moment);
    std::string convertParams(double hours);

    FailureSink& sink() const { return m_sink; }

    const PrayerWorkingValues& workingValues() const { return m_values; }

private:
    // What a classic day takes from its date alone (year 0: the slot is empty).
    struct DateValues {
        int year = 0;
        double julianDayAt0h = 0.0;
        double declination = 0.0;
        double sinDeclination = 0.0;
        double cosDeclination = 1.0;
    };
    // One slot for each month and day (month * 32 + day).
    static constexpr std::size_t kDateSlots = 12 * 32 + 32;
    // The location's offset on the last date asked, with what it depends on.
    struct ZoneOffsetKey {
        int date = -1;
        std::string timeZone;
        std::string zoneName;
        std::string zoneTimeZone;
        bool followsDaylightSaving = false;
    };

    // The last classic day's hour angles (hours) and their cosines, and what they were made from
    // (date -1: nothing kept).
    struct HourAngleKey {
        int date = -1;
        double latitude = 0.0;
        double msl = 0.0;
        double fajrAngle = 0.0;
        double ishaAngle = 0.0;
        bool operator==(const HourAngleKey&) const = default;
    };
    // The cosines of the last hour angles computed; the angles are in the working values.
    struct HourAngleCosines {
        double sunCosine = 0.0;
        double fajrCosine = 0.0;
        double ishaCosine = 0.0;
        double asrShafiCosine = 0.0;
        double asrHanafiCosine = 0.0;
    };

    std::optional<double> julianDay(double moment, double timeZoneHours);
    std::optional<double> julianDayAt(double dateJulianDay, double hours, double timeZoneHours);
    std::optional<double> equationOfTime(double julianDay);
    std::optional<double> declinationOf(double moment);
    PrayerDay classicTimes(const CityRecord& location, double moment);
    // Fills the working hour angles and m_hourAngleCosines; whether every step succeeded.
    bool computeHourAngles(const CityRecord& location, const DateValues* date);
    const DateValues& dateValues(const CivilDateTime& civil);
    double offsetOnDate(const CityRecord& location, double moment, const CivilDateTime* civil);
    PrayerDay methodTimes(const CityRecord& location, double moment, const MethodDefinition& method);

    const ProgramState& m_state;
    FailureSink& m_sink;
    PrayerWorkingValues m_values;
    SkyCondition m_skyCondition = SkyCondition::Normal;
    std::optional<double> m_midnight;
    RamadanDays m_ramadanDays;
    // Reused between calls: the main cycle asks for the same day many times a minute, a report
    // for the same dates city after city. Each holds exactly what the computation gave.
    std::unique_ptr<std::array<DateValues, kDateSlots>> m_dates;
    std::string m_methodName; // the method of the last call, and whether it is the classic one
    bool m_classic = false;
    ZoneOffsetKey m_offsetKey;
    double m_offset = 0.0;
    HourAngleKey m_hourAngleKey;
    HourAngleCosines m_hourAngleCosines;
    double m_equationJulianDay = std::numeric_limits<double>::quiet_NaN();
    double m_equationOfTime = 0.0;
};

// The time of day (fraction of a day) that a clock text denotes: "AM" as written, "PM" plus
// 12 hours unless the hour is 12, "NOON" as 12:00. Throws TypeMismatch for other texts.
double clockTextToTimeOfDay(const std::string& clockText);

} // namespace nuvar
