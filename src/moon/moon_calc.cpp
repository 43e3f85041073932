/*
 * Models the Moon for one day from mean periods: moon_posit turns a Julian day into age, distance,
 * latitude and longitude and names phase and sign through two bound tables, and calculate rounds
 * that result. moonElong takes its own path, from mean elongation to one of 28 steps, which
 * phaseStepOf, phaseWording and moonPictureName turn into a quarter, words and a picture name.
 */
#include "moon/moon_calc.h"

#include "astro/checked_math.h"
#include "core/datetime.h"
#include "core/numbers.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace nuvar {

namespace {

constexpr double kTwoPi = 6.28318530717958;

// A table row names the values below `below` that no earlier row claims, so the rows must rise in
// order.
struct Bound {
    double below;
    std::string_view name;
};

// Ages in days: eight phases of 1/8 synodic month, centred on new, quarters and full.
constexpr std::array<Bound, kMoonPhaseCount> kPhases = {{
    {1.84566, "NEW"},
    {5.53699, "Evening crescent"},
    {9.22831, "First quarter"},
    {12.91963, "Waxing gibbous"},
    {16.61096, "FULL"},
    {20.30228, "Waning gibbous"},
    {23.99361, "Last quarter"},
    {27.68493, "Morning crescent"},
}};

// Ecliptic longitudes in degrees: the constellations' unequal stretches, not 30-degree signs.
constexpr std::array<Bound, kZodiacSignCount> kZodiac = {{
    {33.18, "Pisces"},
    {51.16, "Aries"},
    {93.44, "Taurus"},
    {119.48, "Gemini"},
    {135.3, "Cancer"},
    {173.34, "Leo"},
    {224.17, "Virgo"},
    {242.57, "Libra"},
    {271.26, "Scorpio"},
    {302.49, "Sagittarius"},
    {311.72, "Capricorn"},
    {348.58, "Aquarius"},
}};

// The first row the value lies below; beyond the last, the first row again (the table goes round).
template <std::size_t N> int lookUp(const std::array<Bound, N>& table, double value) {
    // Rows are tried in order, so each covers from the previous bound up to its own: an age of 3.0
    // fails 1.84566 and passes 5.53699, giving 1, Evening crescent.
    for (std::size_t i = 0; i < N; ++i) {
        if (value < table[i].below)
            return static_cast<int>(i);
    }
    // Past the last bound the table wraps: an age of 28.5 or a longitude of 350 gives row 0 (NEW,
    // Pisces), while a longitude below 0 already gets row 0 in the loop.
    return 0;
}

double sinDegrees(double degrees) {
    return std::sin(degToRad(degrees));
}

} // namespace

double normalize(double v) {
    return v - std::floor(v);
}

double proper_ang(double angle) {
    return angle - 360.0 * std::floor(angle / 360.0);
}

double Round2(double x) {
    return roundHalfEven(x, 2);
}

int phaseIndexForAge(double age) {
    return lookUp(kPhases, age);
}

int zodiacIndexForLongitude(double longitude) {
    return lookUp(kZodiac, longitude);
}

std::string_view phaseNameForAge(double age) {
    return kPhases[static_cast<std::size_t>(phaseIndexForAge(age))].name;
}

std::string_view zodiacNameForLongitude(double longitude) {
    return kZodiac[static_cast<std::size_t>(zodiacIndexForLongitude(longitude))].name;
}

double moonJulianDay(PrayerCalculator& calculator, double day, std::string_view timeZone) {
    return moonJulianDay(calculator, day, readTimeZone(timeZone));
}

double moonJulianDay(PrayerCalculator& calculator, double day, double utcOffsetHours) {
    // A moment the calendar cannot hold goes on as it is, for calculateJD to report.
    return calculator.calculateJD(hasCalendarDate(day) ? datePart(day) : day, utcOffsetHours);
}

MoonData moon_posit(double julianDay) {
    MoonData moon;
    const double ip = normalize((julianDay - 2451550.1) / 29.530588853); // synodic month
    // ip runs from 0 to below 1, so the age runs from 0 to below 29.53 days.
    moon.moonAge = ip * 29.53;
    moon.phaseIndex = phaseIndexForAge(moon.moonAge);
    moon.phaseName = kPhases[static_cast<std::size_t>(moon.phaseIndex)].name;
    const double ipRadians = 2.0 * ip * kStoredPi;

    const double dp = kTwoPi * normalize((julianDay - 2451562.2) / 27.55454988); // anomalistic month
    moon.moonDistance =
        60.4 - 3.3 * std::cos(dp) - 0.6 * std::cos(2.0 * ipRadians - dp) - 0.5 * std::cos(2.0 * ipRadians);

    const double np = kTwoPi * normalize((julianDay - 2451565.2) / 27.212220817); // draconic month
    moon.eclipticLatitude = 5.1 * std::sin(np);

    const double rp = normalize((julianDay - 2451555.8) / 27.321582241); // sidereal month
    moon.eclipticLongitude = 360.0 * rp + 6.3 * std::sin(dp) + 1.3 * std::sin(2.0 * ipRadians - dp) +
                             0.7 * std::sin(2.0 * ipRadians);
    // 360 * rp lies in [0, 360) and the sine terms add at most 8.3 degrees either way, so the
    // longitude runs from about -8.3 to 368.3; only the part above 360 is folded back, after the
    // sign is taken, where lookUp's wrap gives Pisces anyway.
    moon.zodiacIndex = zodiacIndexForLongitude(moon.eclipticLongitude);
    moon.zodiacName = kZodiac[static_cast<std::size_t>(moon.zodiacIndex)].name;
    if (moon.eclipticLongitude > 360.0)
        moon.eclipticLongitude -= 360.0;
    return moon;
}

MoonData calculate(double julianDay) {
    MoonData moon = moon_posit(julianDay);
    // Rounding comes after moon_posit has named the phase and sign, so the names follow the
    // unrounded values: an age of 1.8456 shows as 1.85 yet stays NEW.
    moon.moonAge = Round2(moon.moonAge);
    moon.moonDistance = Round2(moon.moonDistance);
    moon.eclipticLatitude = Round2(moon.eclipticLatitude);
    moon.eclipticLongitude = Round2(moon.eclipticLongitude);
    return moon;
}

int moonElong(double julianDay) {
    requireFinite(julianDay);
    const double deltaT = std::pow(julianDay - 2382148.0, 2.0) / 41048480.0 / 86400.0;
    // t counts centuries of 36525 days from JD 2451545.0, moved by deltaT, which grows with the
    // square of the distance from JD 2382148.0.
    const double t = (deltaT + julianDay - 2451545.0) / 36525.0;
    const double d = proper_ang(297.85 + 445267.1115 * t - 0.00163 * t * t + t * t * t / 545868.0);
    const double mMoon = proper_ang(134.96 + 477198.8676 * t + 0.008997 * t * t + t * t * t / 69699.0);
    const double mSun = proper_ang(357.53 + 35999.0503 * t);
    double elongation = d + 6.29 * sinDegrees(mMoon) - 2.1 * sinDegrees(mSun) +
                        1.27 * sinDegrees(2.0 * d - mMoon) + 0.66 * sinDegrees(2.0 * d);
    elongation = roundHalfEven(proper_ang(elongation));
    // The rounded elongation is scaled to 28 steps: 84 degrees gives (84 + 6.43) / 360 * 28 =
    // 7.03, step 7, and 354 gives 28.03, rounded to 28, which is new moon again and returned as 0.
    const int step = static_cast<int>(roundHalfEven((elongation + 6.43) / 360.0 * 28.0));
    return step == 28 ? 0 : step;
}

PhaseStep phaseStepOf(int step) {
    PhaseStep where;
    // Steps 4 to 10 go to the first quarter, 11 to 17 to full and 18 to 24 to last, while 0 to 3
    // and 25 to 27 keep quarter 0, new Moon.
    if (step > 3 && step < 11)
        where.quarter = 1;
    else if (step > 10 && step < 18)
        where.quarter = 2;
    else if (step > 17 && step < 25)
        where.quarter = 3;
    // The place within the quarter's seven steps, kept non-negative for a negative step: 0 to 3
    // are days past, 4 to 6 days before, so step 12 gives 5, 2 days before full Moon, and step 25
    // gives 4, 3 days before new Moon.
    const int position = ((step % 7) + 7) % 7;
    where.days = position <= 3 ? position : position - 7;
    return where;
}

std::string phaseWording(int step) {
    static constexpr std::array<std::string_view, 4> quarters = {"new Moon", "first quarter", "full Moon",
                                                                 "last quarter"};
    const PhaseStep where = phaseStepOf(step);
    const std::string quarter(quarters[static_cast<std::size_t>(where.quarter)]);
    const int days = std::abs(where.days);
    if (days == 0)
        return quarter;
    // One day takes the singular: step 8 reads 1 day past first quarter.
    return std::to_string(days) + (days == 1 ? " day " : " days ") + (where.days > 0 ? "past " : "before ") +
           quarter;
}

std::string moonPictureName(int step) {
    return "moon" + formatTwoDigits(step) + ".gif";
}

std::string moonPhaseLabelText(std::string_view wording, std::string_view hijriText, const MoonData& moon) {
    std::string text(wording);
    text += "\r\n Hijri Date ";
    text += hijriText;
    text += "\r\nMoon's Age is " + formatGeneral(moon.moonAge) + " Days\r\n";
    text += moon.phaseName;
    return text;
}

std::string moonDistanceLabelText(const MoonData& moon) {
    // No blank before "Earth Radii": the label has always read that way.
    return "Moons's Distance is " + formatGeneral(moon.moonDistance) + "Earth Radii\r\nMoon's Zodiac is " +
           moon.zodiacName + "\r\nMoon's Ecliptic latitude is " + formatGeneral(moon.eclipticLatitude) +
           "\r\nMoon's Ecliptic longitude is " + formatGeneral(moon.eclipticLongitude);
}

} // namespace nuvar
