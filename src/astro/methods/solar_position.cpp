#include "astro/methods/solar_position.h"

#include <cmath>
#include <numbers>

namespace nuvar {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kSiderealRate = 360.985647; // degrees of sidereal time per solar day

double reduce360(double degrees) {
    return degrees - 360.0 * std::floor(degrees / 360.0);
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
    const double sinM = std::sin(meanAnomaly);
    const double cosM = std::cos(meanAnomaly);
    const double centre = (1.914602 - 0.004817 * t - 0.000014 * t2) * sinM +
                          (0.019993 - 0.000101 * t) * 2.0 * sinM * cosM +
                          0.000289 * sinM * (3.0 - 4.0 * sinM * sinM);
    const double trueLongitude = meanLongitude + centre;

    // Nutation in longitude to a few tenths of an arcsecond (chapter 22, its short series). The
    // nutation in obliquity changes the equation of the equinoxes by microseconds: left out.
    const double node = (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t2 * t / 450000.0) * kRadians;
    const double sinNode = std::sin(node);
    const double cosNode = std::cos(node);
    const double moonLongitude = (218.3165 + 481267.8813 * t) * kRadians;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * kRadians;
    const double nutationLongitude = (-17.20 * sinNode - 1.32 * std::sin(2.0 * sunLongitude) -
                                      0.23 * std::sin(2.0 * moonLongitude) + 0.21 * 2.0 * sinNode * cosNode) /
                                     3600.0;
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - 46.8150 * t - 0.00059 * t2 + 0.001813 * t2 * t) / 60.0) / 60.0;

    // Apparent longitude: nutation and aberration (25.8); the obliquity corrected the same way.
    // The book's rounded node (125.04 - 1934.136 T) differs from the one above by arcseconds.
    const double apparentLongitude = (trueLongitude - 0.00569 - 0.00478 * sinNode) * kRadians;
    const double apparentObliquity = (meanObliquity + 0.00256 * cosNode) * kRadians;

    SolarPlace place;
    const double sinLongitude = std::sin(apparentLongitude);
    place.rightAscension = reduce360(
        std::atan2(std::cos(apparentObliquity) * sinLongitude, std::cos(apparentLongitude)) * kDegrees);
    place.declination = std::asin(std::sin(apparentObliquity) * sinLongitude) * kDegrees;

    // Apparent sidereal time (12.4 with the equation of the equinoxes).
    const double meanSidereal =
        280.46061837 + 360.98564736629 * (julianDay - 2451545.0) + 0.000387933 * t2 - t2 * t / 38710000.0;
    const double equinoxes = nutationLongitude * std::cos(meanObliquity * kRadians);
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
        m_sinDec[i] = std::sin(place.declination * kRadians);
        m_cosDec[i] = std::cos(place.declination * kRadians);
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
    const int day = dayOffset > 0 ? 2 : 1;
    const double sinAltitude = std::sin(altitude * kRadians);
    const double cosine = (sinAltitude - m_sinLatitude * m_sinDec[day]) / (m_cosLatitude * m_cosDec[day]);
    if (!(cosine >= -1.0 && cosine <= 1.0))
        return std::nullopt;
    const double halfArc = std::acos(cosine) * kDegrees;
    double m = transit + (afterTransit ? halfArc : -halfArc) / 360.0;

    // One correction (15.1): the altitude the interpolated Sun has at the first estimate. The
    // estimate is within a fraction of a degree, so the altitude's difference is taken from its
    // sine's (to first order) rather than through an arcsine.
    const Interpolated place = at(m);
    const double hourAngle = hourAngleAt(m, place) * kRadians;
    const double declination = place.declination * kRadians;
    const double cosDec = std::cos(declination);
    const double sinHeight =
        m_sinLatitude * std::sin(declination) + m_cosLatitude * cosDec * std::cos(hourAngle);
    const double slope = 360.0 * cosDec * m_cosLatitude * std::sin(hourAngle);
    const double cosAltitude = std::cos(altitude * kRadians);
    if (slope != 0.0 && cosAltitude != 0.0)
        m += (sinHeight - sinAltitude) / cosAltitude * kDegrees / slope;
    return m * 24.0 + m_zoneHours;
}

std::optional<double> SolarDay::altitudeTimeFromNoon(double altitude, bool afterTransit) const {
    const double declination = m_noonDeclination * kRadians;
    const double cosine = (std::sin(altitude * kRadians) - m_sinLatitude * std::sin(declination)) /
                          (m_cosLatitude * std::cos(declination));
    if (!(cosine >= -1.0 && cosine <= 1.0))
        return std::nullopt;
    const double hours = std::acos(cosine) * kDegrees / 15.0;
    return afterTransit ? m_transitHours + hours : m_transitHours - hours;
}

} // namespace nuvar
