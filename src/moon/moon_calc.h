#pragma once

// The Moon for one day: a low-precision model from mean periods (age, phase name, distance,
// ecliptic position, zodiac sign) and the 28-step phase from the Moon's elongation, with the
// wording and label texts the moon dialog shows.

#include "astro/prayer_times.h"

#include <string>
#include <string_view>

namespace nuvar {

// v - floor(v): from 0 up to but not including 1 (-2.3 -> 0.7).
double normalize(double v);
// An angle in degrees reduced to [0, 360) (-30 -> 330, 725 -> 5).
double proper_ang(double angle);
// x rounded to two decimals, halfway to even.
double Round2(double x);

struct MoonData {
    double moonAge = 0.0;           // days since new moon
    double moonDistance = 0.0;      // Earth radii
    double eclipticLatitude = 0.0;  // degrees
    double eclipticLongitude = 0.0; // degrees; may lie a little below 0
    std::string phaseName = " ";
    std::string zodiacName = " ";
    // Where the two names stand in their tables, for a window that words them in its language.
    int phaseIndex = 0;  // 0 new, 4 full, ... 7 morning crescent
    int zodiacIndex = 0; // 0 Pisces, 1 Aries, ... 11 Aquarius
};

inline constexpr int kMoonPhaseCount = 8;
inline constexpr int kZodiacSignCount = 12;

// The Julian day the Moon is computed for: the local midnight that begins the day of a moment,
// for a TimeZone text. Failures of the Julian day go to the calculator's sink; a time zone
// beyond the range of a double throws Overflow.
double moonJulianDay(PrayerCalculator& calculator, double day, std::string_view timeZone);
// The same for an offset from UTC in hours, as utcOffsetHours gives it for a location.
double moonJulianDay(PrayerCalculator& calculator, double day, double utcOffsetHours);

// The mean-period model, unrounded; the zodiac sign is taken before a longitude above 360 is
// brought back into the first turn.
MoonData moon_posit(double julianDay);
// moon_posit with its four numbers rounded to two decimals.
MoonData calculate(double julianDay);

// The phase step, 0 (new moon) to 27: 7 first quarter, 14 full moon, 21 last quarter. Throws
// FailureError for a Julian day that is not a finite number.
int moonElong(double julianDay);

std::string_view phaseNameForAge(double age);
std::string_view zodiacNameForLongitude(double longitude);
// The same as places in the tables.
int phaseIndexForAge(double age);
int zodiacIndexForLongitude(double longitude);

// Where a step of the phase (0 to 27) stands: the nearest quarter (0 new Moon, 1 first
// quarter, 2 full Moon, 3 last quarter) and the whole days past it (positive) or before it
// (negative, -3 to -1).
struct PhaseStep {
    int quarter = 0;
    int days = 0;
};
PhaseStep phaseStepOf(int step);

// "full Moon", "2 days before first quarter", ... for a step from 0 to 27.
std::string phaseWording(int step);
// "moon14.gif": the phase picture of a step.
std::string moonPictureName(int step);

// The dialog's two labels, lines joined by CR LF. hijriText is getHijriDate's text of the day.
std::string moonPhaseLabelText(std::string_view wording, std::string_view hijriText, const MoonData& moon);
std::string moonDistanceLabelText(const MoonData& moon);

} // namespace nuvar
