#pragma once

// The daily prayer times from the Sun's position: Julian day, equation of time, declination,
// the hour angles of each prayer, and the clock texts ("05:14 AM", "12:00 NOON").

#include "astro/records.h"
#include "core/failure.h"

#include <string>

namespace nuvar {

// Angle helpers with the program's stored pi (3.14159265358979).
inline constexpr double kStoredPi = 3.14159265358979;
double degToRad(double degrees);
double radToDeg(double radians);
double arcCos(double x); // never reports; 0 where the expression cannot be evaluated
double arcCot(double x);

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
class PrayerCalculator {
public:
    PrayerCalculator(const ProgramState& state, FailureSink& sink);

    // The prayer day of a location for the date of a moment (days since 1899-12-30, local time).
    PrayerDay calculatetimes(const CityRecord& location, double moment);

    double calculateJD(double moment, double timeZoneHours);
    double calculateET(double julianDay);
    double getdeclination(double moment);
    std::string convertParams(double hours);

    const PrayerWorkingValues& workingValues() const { return m_values; }

private:
    const ProgramState& m_state;
    FailureSink& m_sink;
    PrayerWorkingValues m_values;
};

// The time of day (fraction of a day) that a clock text denotes: "AM" as written, "PM" plus
// 12 hours unless the hour is 12, "NOON" as 12:00. Throws TypeMismatch for other texts.
double clockTextToTimeOfDay(const std::string& clockText);

} // namespace nuvar
