#pragma once

// The Sun's apparent place for named calculation methods, after Meeus ("Astronomical
// Algorithms", chapters 12, 15, 22 and 25): apparent longitude with nutation and aberration, the
// apparent sidereal time, the equation of time, and the moments at which the Sun crosses the
// meridian or a given altitude on one civil date.

#include <optional>

namespace nuvar {

struct SolarPlace {
    double rightAscension = 0.0; // degrees, 0 to 360
    double declination = 0.0;    // degrees
    double siderealTime = 0.0;   // apparent sidereal time at Greenwich, degrees, 0 to 360
    double equationOfTime = 0.0; // minutes: apparent minus mean solar time
};

// The Sun's place at a Julian day. Dynamical and universal time are taken as one: the minute or
// so between them moves the Sun by a few arcseconds, seconds of a prayer time.
SolarPlace solarPlace(double julianDay);

// The Julian day of 0 h UT of a Gregorian date.
double julianDayOfDate(int year, int month, int day);

// The Sun's passages on one civil date at one place. Times are decimal hours of the local clock
// (UT + the zone offset) counted from the date's midnight; they may lie below 0 or past 24 where
// the zone is far from the longitude. The Sun's place is interpolated between the days around
// the date for the moment of each event (Meeus, chapter 15), not taken once for the day.
class SolarDay {
public:
    SolarDay(int year, int month, int day, double latitude, double longitude, double zoneHours);

    double transit() const { return m_transitHours; }
    // The declination at the transit, in degrees.
    double noonDeclination() const { return m_noonDeclination; }

    // When the Sun's centre reaches an altitude (degrees, negative below the horizon) before or
    // after the transit; nothing when it stays above or below that altitude all day. dayOffset
    // 1 asks for the same passage on the following date (still counted from this date's
    // midnight, so about 24 hours later).
    std::optional<double> altitudeTime(double altitude, bool afterTransit, int dayOffset = 0) const;
    // The same passage as a computation from the day's noon ephemeris makes it: the Sun's
    // declination at the transit held for the whole day, the hour angle turning 15 degrees an
    // hour. Seconds from altitudeTime.
    std::optional<double> altitudeTimeFromNoon(double altitude, bool afterTransit) const;
    // The cosine of the hour angle at which the Sun reaches the altitude at the transit: above 1
    // the Sun stays below it all day, below -1 above it.
    double altitudeHourAngleCosine(double altitude) const;

private:
    struct Interpolated {
        double rightAscension;
        double declination;
    };
    Interpolated at(double dayFraction) const;
    // The hour angle (degrees, -180 to 180) of the Sun at a fraction of the date (UT).
    double hourAngleAt(double dayFraction, const Interpolated& place) const;

    double m_sinLatitude = 0.0;
    double m_cosLatitude = 0.0;
    double m_longitude = 0.0;
    double m_zoneHours = 0.0;
    double m_siderealTime = 0.0;
    double m_ra[3] = {0.0, 0.0, 0.0}; // the day before, the date, the day after
    double m_dec[3] = {0.0, 0.0, 0.0};
    double m_sinDec[3] = {0.0, 0.0, 0.0};
    double m_cosDec[3] = {0.0, 0.0, 0.0};
    double m_approximateTransit = 0.0;
    double m_transitHours = 0.0;
    double m_noonDeclination = 0.0;
};

} // namespace nuvar
