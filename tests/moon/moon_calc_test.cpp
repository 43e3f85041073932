/*
 * Checks the moon calculations against fixed days and exact expected values. julianDayOf turns a
 * local date at 15:30 and a zone text into a Julian day through a PrayerCalculator. The tests feed
 * such days to calculate, moonElong and the label, picture and naming functions. Two-place values
 * are compared with EXPECT_EQ, so any change in rounding shows up. Also pins down the angle and
 * fraction reductions, the two-place rounding, how the zodiac and phase tables are indexed, and
 * that moonElong throws FailureError on a NaN day.
 */
#include "core/datetime.h"
#include "moon/moon_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuvar {
namespace {

// Each call builds a fresh ProgramState, RecordingFailureSink and PrayerCalculator, so no state
// carries from one case to the next; the zone is passed as text, such as "5.5" or "0".
double julianDayOf(int year, int month, int day, const char* timeZone = "5.5") {
    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    return moonJulianDay(calculator, toDateValue(year, month, day, 15, 30), timeZone);
}

TEST(Moon, DaysOf1990And2011) {
    struct Case {
        CivilDateTime day;
        double age;
        const char* phaseName;
        double distance; // NaN: not checked
        double latitude;
        double longitude;
        const char* zodiac;
        int step;
    };
    // NaN marks a field that is not checked; std::isnan is used because NaN never compares equal
    // to itself.
    const double unchecked = std::nan("");
    const Case cases[] = {
        {{2011, 12, 10}, 14.17, "FULL", 62.69, 0.33, 67.03, "Taurus", 14},
        {{2011, 12, 2}, 6.17, "First quarter", unchecked, unchecked, 331.57, "Aquarius", 7},
        {{2011, 11, 25}, 28.7, "NEW", unchecked, unchecked, unchecked, nullptr, 0}, // E = 353: step 28 is 0
        {{1990, 6, 20}, 26.31, "Morning crescent", unchecked, unchecked, unchecked, nullptr, 25},
    };
    for (const Case& c : cases) {
        const double jd = julianDayOf(c.day.year, c.day.month, c.day.day);
        // Each case's day goes through the same julianDayOf path, with the default zone.
        const MoonData moon = calculate(jd);
        const std::string day = formatIsoDate(toDateValue(c.day));
        // Exact double equality: calculate must produce the same double as the literal, for
        // example 14.17 for 10 December 2011.
        EXPECT_EQ(moon.moonAge, c.age) << day;
        EXPECT_EQ(moon.phaseName, c.phaseName) << day;
        if (!std::isnan(c.distance)) {
            EXPECT_EQ(moon.moonDistance, c.distance) << day;
        }
        if (!std::isnan(c.latitude)) {
            EXPECT_EQ(moon.eclipticLatitude, c.latitude) << day;
        }
        if (!std::isnan(c.longitude)) {
            EXPECT_EQ(moon.eclipticLongitude, c.longitude) << day;
        }
        if (c.zodiac) {
            EXPECT_EQ(moon.zodiacName, c.zodiac) << day;
        }
        // Checked for every case, including the new moon, where the step is 0.
        EXPECT_EQ(moonElong(jd), c.step) << day;
    }
    // A tolerance of 1e-5 day is under a second, so the Julian day itself is pinned as well as the
    // values derived from it.
    EXPECT_NEAR(julianDayOf(2011, 12, 10), 2455905.27083, 1e-5);
}

TEST(Moon, LabelTexts) {
    const MoonData moon = calculate(julianDayOf(2011, 12, 10));
    // The Hijri text, with its "\r", is passed through unchanged; the parts are joined with CR LF,
    // and the age keeps two places.
    EXPECT_EQ(moonPhaseLabelText(phaseWording(14), "15\rMuharram 1433", moon),
              "full Moon\r\n Hijri Date 15\rMuharram 1433\r\nMoon's Age is 14.17 Days\r\nFULL");
    EXPECT_EQ(moonDistanceLabelText(moon),
              "Moons's Distance is 62.69Earth Radii\r\nMoon's Zodiac is Taurus\r\n"
              "Moon's Ecliptic latitude is 0.33\r\nMoon's Ecliptic longitude is 67.03");
    // The step is written with two digits, so 0 gives "moon00.gif" and 14 gives "moon14.gif".
    EXPECT_EQ(moonPictureName(14), "moon14.gif");
    EXPECT_EQ(moonPictureName(0), "moon00.gif");

    // A hand-built MoonData covers negative angles and a whole distance, which prints as "60" with
    // no decimals.
    MoonData below;
    below.moonDistance = 60;
    below.eclipticLatitude = -1.92;
    below.eclipticLongitude = -1.5;
    below.zodiacName = "Pisces";
    EXPECT_EQ(moonDistanceLabelText(below),
              "Moons's Distance is 60Earth Radii\r\nMoon's Zodiac is Pisces\r\n"
              "Moon's Ecliptic latitude is -1.92\r\nMoon's Ecliptic longitude is -1.5");
}

TEST(Moon, PhaseWordingForEveryStep) {
    // The table index is the step, so step 14 must give "full Moon" and step 21 "last quarter".
    const char* const wordings[28] = {
        "new Moon",
        "1 day past new Moon",
        "2 days past new Moon",
        "3 days past new Moon",
        "3 days before first quarter",
        "2 days before first quarter",
        "1 day before first quarter",
        "first quarter",
        "1 day past first quarter",
        "2 days past first quarter",
        "3 days past first quarter",
        "3 days before full Moon",
        "2 days before full Moon",
        "1 day before full Moon",
        "full Moon",
        "1 day past full Moon",
        "2 days past full Moon",
        "3 days past full Moon",
        "3 days before last quarter",
        "2 days before last quarter",
        "1 day before last quarter",
        "last quarter",
        "1 day past last quarter",
        "2 days past last quarter",
        "3 days past last quarter",
        "3 days before new Moon",
        "2 days before new Moon",
        "1 day before new Moon",
    };
    for (int step = 0; step < 28; ++step)
        EXPECT_EQ(phaseWording(step), wordings[step]) << step;
}

TEST(Moon, ReductionsAndRounding) {
    // normalize keeps only the fraction in [0, 1): -2.3 gives 0.7 (compared as near, since it is
    // inexact), and both 2.5 and 3.5 give 0.5.
    EXPECT_NEAR(normalize(-2.3), 0.7, 1e-12);
    EXPECT_EQ(normalize(2.5), 0.5);
    EXPECT_EQ(normalize(3.5), 0.5);
    // proper_ang brings an angle into [0, 360): -30 gives 330, 725 gives 5, and 360 gives 0, not
    // 360.
    EXPECT_EQ(proper_ang(-30), 330);
    EXPECT_EQ(proper_ang(725), 5);
    EXPECT_EQ(proper_ang(360), 0);
    // These two cases fix how a trailing 5 is rounded: 14.165 gives 14.16, and -1.925 gives -1.92.
    EXPECT_EQ(Round2(14.165), 14.16);
    EXPECT_EQ(Round2(-1.925), -1.92);
}

TEST(Moon, TheZodiacIsReadBeforeTheLongitudeIsBroughtBackIntoOneTurn) {
    // 362.1 and -1.5 are both read as Pisces, because the sign is taken from the unreduced
    // longitude.
    EXPECT_EQ(zodiacNameForLongitude(362.1), "Pisces");
    EXPECT_EQ(zodiacNameForLongitude(-1.5), "Pisces");
    EXPECT_EQ(zodiacNameForLongitude(33.18), "Aries");
    EXPECT_EQ(zodiacNameForLongitude(348.57), "Aquarius");
    // An age of 29.0 is already NEW, and 1.84566 falls in the evening crescent.
    EXPECT_EQ(phaseNameForAge(29.0), "NEW");
    EXPECT_EQ(phaseNameForAge(1.84566), "Evening crescent");
    // The places in the tables, as a window words them: beyond the last row the first again.
    EXPECT_EQ(zodiacIndexForLongitude(362.1), 0);
    // The last sign, Aquarius, is at index kZodiacSignCount - 1.
    EXPECT_EQ(zodiacIndexForLongitude(348.57), kZodiacSignCount - 1);
    // An age of 29.0 is index 0, like NEW; an age of 16.0 is index 4.
    EXPECT_EQ(phaseIndexForAge(29.0), 0);
    EXPECT_EQ(phaseIndexForAge(16.0), 4);

    // The stored longitude never passes 360 ...
    for (double jd = 2455900.0; jd < 2456000.0; jd += 0.05)
        EXPECT_LE(moon_posit(jd).eclipticLongitude, 360.0) << jd;
    // ... but stays below 0 when it falls there, still in Pisces.
    const MoonData belowZero = calculate(julianDayOf(2016, 12, 8, "0"));
    EXPECT_EQ(belowZero.eclipticLongitude, -6.21);
    EXPECT_EQ(belowZero.zodiacName, "Pisces");
}

TEST(Moon, APhaseStepNeedsAFiniteJulianDay) {
    // A NaN Julian day raises FailureError instead of returning some step.
    EXPECT_THROW(moonElong(std::nan("")), FailureError);
}

} // namespace
} // namespace nuvar
