#include "astro/methods/solar_position.h"

#include <cmath>
#include <numbers>

namespace nuvar {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kSiderealRate = 360.985647; // degrees of sidereal time per solar day

double reduce360(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

// -180 to 180.
double reduce180(double degrees) {
    const double reduced = reduce360(degrees);
    return reduced > 180.0 ? reduced - 360.0 : reduced;
}

// Meeus (3.3): the value at n (in days from the middle one) of three values a day apart.
double interpolate(double before, double middle, double after, double n) {
    const double a = middle - before;
    const double b = after - middle;
    return middle + n / 2.0 * (a + b + n * (b - a));
}

double interpolateAngle(double before, double middle, double after, double n) {
    const double a = reduce180(middle - before);
    const double b = reduce180(after - middle);
    return middle + n / 2.0 * (a + b + n * (b - a));
}

} // namespace

SolarPlace solarPlace(double julianDay) {
    const double t = (julianDay - 2451545.0) / 36525.0;
    const double t2 = t * t;

    // Geometric mean longitude and mean anomaly (25.2, 25.3), the equation of the centre.
    const double meanLongitude = reduce360(280.46646 + 36000.76983 * t + 0.0003032 * t2);
    const double meanAnomaly = (357.52911 + 35999.05029 * t - 0.0001537 * t2) * kRadians;
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t2) * std::sin(meanAnomaly) +
                          (0.019993 - 0.000101 * t) * std::sin(2.0 * meanAnomaly) +
                          0.000289 * std::sin(3.0 * meanAnomaly);
    const double trueLongitude = meanLongitude + centre;

    // Nutation to a few tenths of an arcsecond (chapter 22, its short series).
    const double node = (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t2 * t / 450000.0) * kRadians;
    const double moonLongitude = (218.3165 + 481267.8813 * t) * kRadians;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * kRadians;
    const double nutationLongitude = (-17.20 * std::sin(node) - 1.32 * std::sin(2.0 * sunLongitude) -
                                      0.23 * std::sin(2.0 * moonLongitude) + 0.21 * std::sin(2.0 * node)) /
                                     3600.0;
    const double nutationObliquity = (9.20 * std::cos(node) + 0.57 * std::cos(2.0 * sunLongitude) +
                                      0.10 * std::cos(2.0 * moonLongitude) - 0.09 * std::cos(2.0 * node)) /
                                     3600.0;
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - 46.8150 * t - 0.00059 * t2 + 0.001813 * t2 * t) / 60.0) / 60.0;
    const double trueObliquity = (meanObliquity + nutationObliquity) * kRadians;

    // Apparent longitude: nutation and aberration (25.8); the obliquity corrected the same way.
    const double lowNode = (125.04 - 1934.136 * t) * kRadians;
    const double apparentLongitude = (trueLongitude - 0.00569 - 0.00478 * std::sin(lowNode)) * kRadians;
    const double apparentObliquity = (meanObliquity + 0.00256 * std::cos(lowNode)) * kRadians;

    SolarPlace place;
    const double sinLongitude = std::sin(apparentLongitude);
    place.rightAscension = reduce360(
        std::atan2(std::cos(apparentObliquity) * sinLongitude, std::cos(apparentLongitude)) * kDegrees);
    place.declination = std::asin(std::sin(apparentObliquity) * sinLongitude) * kDegrees;

    // Apparent sidereal time (12.4 with the equation of the equinoxes).
    const double meanSidereal =
        280.46061837 + 360.98564736629 * (julianDay - 2451545.0) + 0.000387933 * t2 - t2 * t / 38710000.0;
    const double equinoxes = nutationLongitude * std::cos(trueObliquity);
    place.siderealTime = reduce360(meanSidereal + equinoxes);

    // Equation of time (28.1).
    place.equationOfTime = reduce180(meanLongitude - 0.0057183 - place.rightAscension + equinoxes) * 4.0;
    return place;
}

double julianDayOfDate(int year, int month, int day) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double a = std::floor(year / 100.0);
    const double b = 2.0 - a + std::floor(a / 4.0);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

SolarDay::SolarDay(int year, int month, int day, double latitude, double longitude, double zoneHours)
    : m_sinLatitude(std::sin(latitude * kRadians)), m_cosLatitude(std::cos(latitude * kRadians)),
      m_longitude(longitude), m_zoneHours(zoneHours) {
    const double midnight = julianDayOfDate(year, month, day);
    for (int i = 0; i < 3; ++i) {
        const SolarPlace place = solarPlace(midnight + i - 1);
        m_ra[i] = place.rightAscension;
        m_dec[i] = place.declination;
        if (i == 1)
            m_siderealTime = place.siderealTime;
    }

    // The transit nearest the local clock's noon of the date (15.2), then corrected once for the
    // Sun's motion meanwhile.
    double m = reduce360(m_ra[1] - m_longitude - m_siderealTime) / 360.0;
    const double localNoon = (12.0 - m_zoneHours) / 24.0;
    m += std::round(localNoon - m);
    m_approximateTransit = m;
    for (int pass = 0; pass < 2; ++pass)
        m -= hourAngleAt(m, at(m)) / 360.0;
    m_transitFraction = m;
    m_transitHours = m * 24.0 + m_zoneHours;
    m_noonDeclination = at(m).declination;
}

SolarDay::Interpolated SolarDay::at(double dayFraction) const {
    return {interpolateAngle(m_ra[0], m_ra[1], m_ra[2], dayFraction),
            interpolate(m_dec[0], m_dec[1], m_dec[2], dayFraction)};
}

double SolarDay::hourAngleAt(double dayFraction, const Interpolated& place) const {
    return reduce180(m_siderealTime + kSiderealRate * dayFraction + m_longitude - place.rightAscension);
}

double SolarDay::altitudeHourAngleCosine(double altitude) const {
    const double declination = m_noonDeclination * kRadians;
    return (std::sin(altitude * kRadians) - m_sinLatitude * std::sin(declination)) /
           (m_cosLatitude * std::cos(declination));
}

std::optional<double> SolarDay::altitudeTime(double altitude, bool afterTransit, int dayOffset) const {
    // First estimate as Meeus's chapter 15 makes it: the half arc from the declination at 0 h UT
    // of the date, about the approximate transit. Where the Sun only grazes the altitude, that
    // choice decides whether the passage exists at all, so it follows the book.
    const double transit = m_approximateTransit + dayOffset;
    const double declination = m_dec[dayOffset > 0 ? 2 : 1] * kRadians;
    const double cosine = (std::sin(altitude * kRadians) - m_sinLatitude * std::sin(declination)) /
                          (m_cosLatitude * std::cos(declination));
    if (!(cosine >= -1.0 && cosine <= 1.0))
        return std::nullopt;
    const double halfArc = std::acos(cosine) * kDegrees;
    double m = transit + (afterTransit ? halfArc : -halfArc) / 360.0;

    // One correction (15.1): the altitude the interpolated Sun has at the first estimate.
    const Interpolated place = at(m);
    const double hourAngle = hourAngleAt(m, place);
    const double sinDec = std::sin(place.declination * kRadians);
    const double cosDec = std::cos(place.declination * kRadians);
    const double height =
        std::asin(m_sinLatitude * sinDec + m_cosLatitude * cosDec * std::cos(hourAngle * kRadians)) *
        kDegrees;
    const double slope = 360.0 * cosDec * m_cosLatitude * std::sin(hourAngle * kRadians);
    if (slope != 0.0)
        m += (height - altitude) / slope;
    return m * 24.0 + m_zoneHours;
}

} // namespace nuvar
