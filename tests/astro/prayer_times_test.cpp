/*
 * Tests the prayer-time calculator against a worked example for 10° N, 76° E in zone 5.5, then
 * checks its parts one by one: the Julian day, the bounded arc functions, writing and reading
 * clock texts, folding hours into one day, and whole days at extreme latitudes, zones and heights.
 * Each fixture builds a PrayerCalculator from its own ProgramState and RecordingFailureSink.
 * Settings changed on state apply to the next calculatetimes call, and every reported failure
 * lands in sink.texts, which most tests expect to stay empty. The last tests check that a failed
 * step keeps the previous run's working values, and that a reused calculator otherwise matches a
 * fresh one.
 */
#include "astro/prayer_times.h"
#include "core/datetime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace nuvar {
namespace {

// The zone stays text, as the calculator reads it, so "5.5" and "5.30" give different days (see
// the colon test below); msl defaults to sea level.
CityRecord place(double latitude, double longitude, std::string timeZone, double msl = 0.0) {
    CityRecord city;
    city.city = "test";
    city.Latitude = latitude;
    city.Longitude = longitude;
    city.TimeZone = std::move(timeZone);
    city.MSL = msl;
    return city;
}

// Zone 5.5 puts the zone meridian at 5.5 × 15 = 82.5°, the tzMeridian the worked example expects.
const CityRecord kKerala = place(10, 76, "5.5");

class PrayerTimesTest : public ::testing::Test {
protected:
    ProgramState state;
    RecordingFailureSink sink;
    // state and sink are declared above calculator, so they are built before it is initialised
    // from them.
    PrayerCalculator calculator{state, sink};
};

TEST_F(PrayerTimesTest, WorkedExample) {
    const double moment = toDateValue(2011, 12, 3, 12, 0);
    const PrayerDay day = calculator.calculatetimes(kKerala, moment);
    const PrayerWorkingValues& v = calculator.workingValues();

    // Noon at +5.5 h is 06:30 UT; 0 h UT on 3 December 2011 is 2455898.5, and 2455898.5 + 6.5/24 =
    // 2455898.77083.
    EXPECT_NEAR(calculator.calculateJD(moment, 5.5), 2455898.77083, 1e-5);
    EXPECT_NEAR(v.equationOfTime, 10.391, 1e-3);
    EXPECT_NEAR(v.declination, -21.957, 1e-3);
    // Equals 12 + (82.5 − 76)/15 − 10.391/60 = 12 + 0.43333 − 0.17318 = 12.26015 hours, which is
    // 12 h 15.6 min and is written as "12:16 PM" below.
    EXPECT_NEAR(v.zuhrHours, 12.2601, 1e-4);
    EXPECT_EQ(v.twilightAngleValue, 18.0);
    EXPECT_EQ(v.tzMeridian, 82.5);

    EXPECT_EQ(day.fajrText, "05:14 AM");
    EXPECT_EQ(day.sunriseText, "06:28 AM");
    EXPECT_EQ(day.zuhrText, "12:16 PM");
    EXPECT_EQ(day.asrShafiText, "03:35 PM");
    EXPECT_EQ(day.asrHanafiText, "04:26 PM");
    EXPECT_EQ(day.maghribText, "06:03 PM");
    EXPECT_EQ(day.ishaText, "07:18 PM");

    // Times are fractions of a day taken from the written minute, so 05:14 is exactly 314/1440,
    // not the unrounded hours.
    EXPECT_DOUBLE_EQ(day.fajrTime, (5 * 60 + 14) / 1440.0);
    EXPECT_DOUBLE_EQ(day.zuhrTime, (12 * 60 + 16) / 1440.0);
    EXPECT_DOUBLE_EQ(day.ishaTime, (19 * 60 + 18) / 1440.0);
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(PrayerTimesTest, JulianDay) {
    struct Case {
        CivilDateTime moment;
        double tz;
        double expected;
    };
    // Worked case: 00:00 on 10 December at +5.5 is 18:30 UT on the 9th, so 2455904.5 + 18.5/24 =
    // 2455905.27083.
    const Case cases[] = {
        {{2000, 1, 1, 12, 0}, 0, 2451545.0},
        {{2011, 12, 3, 12, 0}, 5.5, 2455898.77083},
        {{2011, 12, 3, 20, 0}, -5, 2455898.54167}, // H - tz = 25: one day subtracted
        {{2011, 12, 3, 18, 0}, -5, 2455899.45833},
        {{2011, 12, 10, 0, 0}, 5.5, 2455905.27083},
        {{2011, 12, 3, 12, 0, 59}, 5.5, 2455898.77083}, // seconds are dropped
        {{2011, 2, 28, 0, 0}, 0, 2455620.5},            // January and February count in the year before
    };
    // A tolerance of 1e-5 days is under a second, so a dropped or added minute would fail.
    for (const Case& c : cases)
        EXPECT_NEAR(calculator.calculateJD(toDateValue(c.moment), c.tz), c.expected, 1e-5)
            << c.moment.year << '-' << c.moment.month << '-' << c.moment.day << " tz " << c.tz;
    EXPECT_TRUE(sink.texts.empty());
}

// With tz of 12 or more, local midnight falls on the previous UT date. For example, tz 13.75 on
// day 1 expects 2455896.5 − 0.572917 = 2455895.927083, and the loop over six days covers odd and
// even dates.
TEST_F(PrayerTimesTest, JulianDayKeepsTheDateForOffsetsOfTwelveHoursOrMore) {
    // Every local midnight lies tz hours before 0 h UT of the same date, on odd and even days alike.
    for (double tz : {12.0, 13.0, 13.75, 14.0, -12.0}) {
        for (int day = 1; day <= 6; ++day) {
            const double midnight = toDateValue(2011, 12, day);
            const double utMidnight = 2455896.5 + (day - 1);
            EXPECT_NEAR(calculator.calculateJD(midnight, tz), utMidnight - tz / 24.0, 1e-9)
                << "tz " << tz << " day " << day;
        }
    }
}

TEST(ArcCos, ValuesInsideAndOutsideTheDomain) {
    struct Case {
        double x;
        double expected;
    };
    // NaN, infinity and 1e200 all give 0 instead of NaN, and both ends of the domain, 1 and −1,
    // are pinned at 0.
    const Case cases[] = {
        {1.25, 0.54042},     {-1.25, 2.60117},
        {0.5, 1.04720},      {1.0, 0.0},
        {-1.0, 0.0},         {0.0, 1.5708},
        {std::nan(""), 0.0}, {std::numeric_limits<double>::infinity(), 0.0},
        {1e200, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(arcCos(c.x), c.expected, 5e-6) << c.x;
    // cot θ = 2 describes a right triangle with legs 2 and 1 and hypotenuse √5, so sin θ must be
    // 1/√5.
    EXPECT_NEAR(std::sin(arcCot(2.0)), 1.0 / std::sqrt(5.0), 1e-12);
    EXPECT_EQ(arcCot(std::nan("")), 0.0);
}

TEST_F(PrayerTimesTest, ConvertParams) {
    struct Case {
        double hours;
        const char* text;
    };
    // Exactly 12:00 is written as NOON. Values are rounded to the minute before the suffix is
    // chosen, so 11.9999 becomes NOON and 12.9999 becomes 01:00 PM. PM takes 12 off once only, so
    // 24.13 (24:08) reads "12:08 PM" and 25.5 reads "13:30 PM".
    const Case cases[] = {
        {12.0, "12:00 NOON"},
        {12.5, "12:30 PM"},
        {0.5, "00:30 AM"},
        {-0.5, "00:30 AM"},
        {5.0, "05:00 AM"},
        {11.9999, "12:00 NOON"},
        {12.9999, "01:00 PM"},
        {23.5, "11:30 PM"},
        {13.25, "01:15 PM"},
        {0.0, "00:00 AM"},
        {9.0 + 2.5 / 60, "09:02 AM"}, // half a minute: to even
        {24.13, "12:08 PM"},
        {25.5, "13:30 PM"}, // past a day: written as it stands
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculator.convertParams(c.hours), c.text) << c.hours;
    EXPECT_TRUE(sink.texts.empty());

    // Out-of-range and NaN hours give an empty text and one report each, with failure number 6.
    EXPECT_EQ(calculator.convertParams(1e6), "");
    EXPECT_EQ(calculator.convertParams(std::nan("")), "");
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[0], " In convert params Overflow 6");
}

TEST(ClockText, ReadsTheTimeOfDayATextDenotes) {
    struct Case {
        const char* text;
        int minutes;
    };
    // 12 PM is noon (720 minutes), while midnight is written "00:00 AM".
    const Case cases[] = {
        {"05:14 AM", 5 * 60 + 14},  {"12:00 NOON", 12 * 60}, {"12:30 PM", 12 * 60 + 30},
        {"07:18 PM", 19 * 60 + 18}, {"00:00 AM", 0},         {"11:59 PM", 23 * 60 + 59},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(clockTextToTimeOfDay(c.text), c.minutes / 1440.0) << c.text;
    // Each rejected text throws FailureError number 13. The rejects are an hour above 12, a minute
    // above 59, a missing or unknown suffix, a one-digit hour, and NOON with minutes.
    for (const char* bad :
         {"", "abc", "13:00 PM", "05:61 AM", "05:14", "5:14 AM", "12:30 NOON", "05:14 XM"}) {
        try {
            clockTextToTimeOfDay(bad);
            ADD_FAILURE() << '"' << bad << "\" was read";
        } catch (const FailureError& error) {
            EXPECT_EQ(error.failure().number, 13) << bad;
        }
    }
}

TEST(ClockHours, ReducesIntoOneDayAsTheClockShowsIt) {
    struct Case {
        double hours;
        double expected;
    };
    // Only values that would show as 24:00 on the clock wrap to 0, such as 23.9999 and 47.9999;
    // 23.99 (23:59.4) keeps its value. −10.33 + 24 = 13.67, and 36.68 − 24 = 12.68.
    const Case cases[] = {
        {36.68, 12.68}, {-10.33, 13.67}, {24.13, 0.13},  {12.0, 12.0}, {-1e-17, 0.0},
        {23.9999, 0.0}, {47.9999, 0.0},  {23.99, 23.99}, {0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(clockHours(c.hours), c.expected, 1e-9) << c.hours;
    EXPECT_THROW(clockHours(std::nan("")), FailureError);
}

// The classic day takes its texts by the minute of the day: the same text and time as writing the
// clock text and reading it back, at the carries and across the day's ends too.
TEST_F(PrayerTimesTest, TheMinuteOfTheDayIsTheClockTextsMinute) {
    // Edge values: the carry into NOON and into the next hour, the largest doubles below 24 and
    // 48, tiny negatives, whole negative days, and a billion hours.
    std::vector<double> hours = {0.0,
                                 11.9999,
                                 12.0,
                                 12.9999,
                                 23.99,
                                 23.9999,
                                 24.0,
                                 36.68,
                                 -10.33,
                                 -0.5,
                                 -1e-17,
                                 -24.0,
                                 47.99999,
                                 5.0 / 6.0,
                                 1e9 + 0.25,
                                 std::nextafter(24.0, 0.0),
                                 std::nextafter(48.0, 0.0)};
    // 2000 steps of 0.0417 h (about 2.5 minutes) sweep from −30 h to about 53.36 h, crossing three
    // day boundaries.
    for (int i = 0; i < 2000; ++i)
        hours.push_back(-30.0 + i * 0.0417);
    for (const double h : hours) {
        const std::string text = calculator.convertParams(clockHours(h));
        const int minute = clockMinuteOfDay(h);
        ASSERT_GE(minute, 0) << h;
        ASSERT_LT(minute, 1440) << h;
        // Exact equality: both sides are a whole minute divided by 1440.
        EXPECT_EQ(minute / 1440.0, clockTextToTimeOfDay(text)) << h << " " << text;
    }
    EXPECT_THROW(clockMinuteOfDay(std::nan("")), FailureError);
    EXPECT_TRUE(sink.texts.empty());
}

// A twilight setting of 0 falls back to state.defaultTwilightAngle, which is 18 on a fresh state.
TEST_F(PrayerTimesTest, TwilightAnglesFallBackToTheDefault) {
    const double moment = toDateValue(2011, 12, 3, 12, 0);
    calculator.calculatetimes(kKerala, moment);
    EXPECT_EQ(calculator.workingValues().fajrAngle, 18.0);
    EXPECT_EQ(calculator.workingValues().ishaAngle, 18.0);

    // Only Fajr gets its own angle, so Isha follows the changed default of 17.5.
    state.settings.twilightanglefajr = 15;
    state.defaultTwilightAngle = Fixed4::fromDouble(17.5);
    const PrayerDay day = calculator.calculatetimes(kKerala, moment);
    EXPECT_EQ(calculator.workingValues().fajrAngle, 15.0);
    EXPECT_EQ(calculator.workingValues().ishaAngle, 17.5);
    EXPECT_GT(day.fajrTime, (5 * 60 + 14) / 1440.0); // a shallower angle: a later Fajr
    EXPECT_LT(day.ishaTime, (19 * 60 + 18) / 1440.0);
}

// "5.30" reads as 5.3 hours, not 5 h 30 min. It is 0.2 h behind 5.5, so every time comes out 12
// minutes earlier.
TEST_F(PrayerTimesTest, ATimeZoneWrittenWithAColonReadsAsItsDecimalDigits) {
    const double moment = toDateValue(2011, 12, 3, 12, 0);
    const PrayerDay half = calculator.calculatetimes(kKerala, moment);
    const PrayerDay colon = calculator.calculatetimes(place(10, 76, "5.30"), moment);
    for (auto field :
         {&PrayerDay::fajrTime, &PrayerDay::sunriseTime, &PrayerDay::zuhrTime, &PrayerDay::asrShafiTime,
          &PrayerDay::asrHanafiTime, &PrayerDay::maghribTime, &PrayerDay::ishaTime})
        EXPECT_NEAR((half.*field - colon.*field) * 1440.0, 12.0, 1e-6);
}

// At 55° N in midsummer the test only bounds the twilight hour angles (between 9 and 12) and asks
// that nothing be reported.
TEST_F(PrayerTimesTest, ShortSummerNightsGiveLongTwilightHourAnglesWithoutAFailure) {
    calculator.calculatetimes(place(55, -3, "1"), toDateValue(2011, 6, 21));
    const PrayerWorkingValues& v = calculator.workingValues();
    EXPECT_GT(v.fajrHourAngle, 9.0);
    EXPECT_LT(v.fajrHourAngle, 12.0);
    EXPECT_GT(v.ishaHourAngle, 9.0);
    EXPECT_TRUE(sink.texts.empty());
}

// A negative height such as −430 m must give the same sunHourAngle and the same whole day as 0 m.
TEST_F(PrayerTimesTest, HeightsBelowSeaLevelCountAsSeaLevel) {
    const double moment = toDateValue(2011, 12, 3, 12, 0);
    const PrayerDay seaLevel = calculator.calculatetimes(place(31.5, 35.5, "2"), moment);
    const double seaLevelAngle = calculator.workingValues().sunHourAngle;
    const PrayerDay deadSea = calculator.calculatetimes(place(31.5, 35.5, "2", -430), moment);
    EXPECT_EQ(calculator.workingValues().sunHourAngle, seaLevelAngle);
    EXPECT_EQ(deadSea, seaLevel);
    EXPECT_TRUE(sink.texts.empty());

    // 2000 m widens the sunrise and sunset hour angle.
    calculator.calculatetimes(place(31.5, 35.5, "2", 2000), moment);
    EXPECT_GT(calculator.workingValues().sunHourAngle, seaLevelAngle); // the dip of the horizon
}

// Places and days at the edges: nothing may crash, every text must exist and read as a time of
// one day (or, on a polar day or night, be the no-time mark), and the fixed places must read as
// their clocks do.
TEST_F(PrayerTimesTest, ExtremePlacesGiveTimesOfOneDay) {
    struct Case {
        const char* name;
        CityRecord city;
        CivilDateTime moment;
    };
    // "zone abc" cannot be read as a number; the day must still come out with times and no
    // reported failure.
    const Case cases[] = {
        {"north pole", place(90, 0, "0"), {2011, 6, 21}},
        {"south pole", place(-90, 0, "0"), {2011, 6, 21}},
        {"north pole winter", place(90, 0, "0"), {2011, 12, 21}},
        {"89.9 N", place(89.9, 20, "1"), {2011, 6, 21}},
        {"89.9 S", place(-89.9, 20, "1"), {2011, 12, 21}},
        {"70 N June", place(70, 25, "2"), {2011, 6, 21}},
        {"70 N December", place(70, 25, "2"), {2011, 12, 21}},
        {"Dead Sea", place(31.5, 35.5, "2", -430), {2011, 6, 21}},
        {"zone -12", place(0, -178, "-12"), {2011, 3, 1}},
        {"zone +14", place(1.9, -157.4, "14"), {2011, 3, 1}},
        {"zone 5.75", place(27.7, 85.3, "5.75"), {2011, 3, 1}},
        {"zone abc", place(51.5, -0.13, "abc"), {2011, 3, 1}},
        {"Tonga", place(-21.1, -175.2, "13"), {2011, 12, 3, 12}},
        {"Kiritimati", place(1.9, -157.4, "14"), {2011, 12, 3, 12}},
        {"east of 180 on a negative zone", place(-43.9, 176.5, "-12"), {2011, 12, 3, 12}},
        {"Isha past midnight", place(66, 25, "2"), {2011, 6, 1}},
    };
    for (const Case& c : cases) {
        const PrayerDay day = calculator.calculatetimes(c.city, toDateValue(c.moment));
        // The no-time mark is accepted only when skyCondition is not Normal, so a mark on a normal
        // day fails the clock-text check.
        const bool polar = calculator.skyCondition() != SkyCondition::Normal;
        for (const std::string* text : {&day.fajrText, &day.sunriseText, &day.zuhrText, &day.asrShafiText,
                                        &day.asrHanafiText, &day.maghribText, &day.ishaText}) {
            ASSERT_FALSE(text->empty()) << c.name;
            if (polar && *text == kNoTimeText)
                continue;
            const double time = clockTextToTimeOfDay(*text);
            EXPECT_GE(time, 0.0) << c.name;
            EXPECT_LT(time, 1.0) << c.name;
        }
    }
    // gtest builds the streamed message only when the check fails, so front() is reached only when
    // texts is non-empty.
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();

    // Mean noon is 12:41 on Tonga's clocks and 12:29 on Kiritimati's; early December's equation of
    // time brings the sun 10 minutes earlier.
    EXPECT_EQ(calculator.calculatetimes(place(-21.1, -175.2, "13"), toDateValue(2011, 12, 3, 12)).zuhrText,
              "12:30 PM");
    // Kiritimati at −157.4° lies 202.6° east, 7.4° from zone 14's 210° meridian: 29.6 minutes
    // after 12:00, less about 10.4 minutes of equation of time, gives 12:19. Tonga works the same
    // way: 184.8° against 195° gives 40.8 minutes. These texts only come out if the longitude
    // difference is taken across 180°.
    EXPECT_EQ(calculator.calculatetimes(place(1.9, -157.4, "14"), toDateValue(2011, 12, 3, 12)).zuhrText,
              "12:19 PM");
}

// Where the Sun does not rise or does not set, the crossings that do not happen have no time and
// the day says why; the rest keep their times. A short summer night keeps its long twilight.
TEST_F(PrayerTimesTest, PolarDaysAndNightsLeaveTheCrossingsThatDoNotHappenWithoutATime) {
    const std::string none(kNoTimeText);
    const CityRecord svalbard = place(78.2, 15.6, "1");
    struct Case {
        const char* name;
        CityRecord city;
        CivilDateTime date;
        SkyCondition condition;
        std::vector<std::string PrayerDay::*> without; // the texts that must be the mark
    };
    // In polar night at 78.2° N, Fajr and Isha keep times while the sunrise, Maghrib and both Asr
    // crossings do not. In polar day, sunrise and Maghrib have no times, and neither do Fajr and
    // Isha.
    const Case cases[] = {
        {"polar night",
         svalbard,
         {2024, 12, 21},
         SkyCondition::PolarNight,
         {&PrayerDay::sunriseText, &PrayerDay::maghribText, &PrayerDay::asrShafiText,
          &PrayerDay::asrHanafiText}},
        {"polar day",
         svalbard,
         {2024, 6, 21},
         SkyCondition::PolarDay,
         {&PrayerDay::sunriseText, &PrayerDay::maghribText, &PrayerDay::fajrText, &PrayerDay::ishaText}},
        {"short summer night", place(55, -3, "1"), {2011, 6, 21}, SkyCondition::Normal, {}},
    };
    std::vector<std::string PrayerDay::*> all = {
        &PrayerDay::fajrText,      &PrayerDay::sunriseText, &PrayerDay::zuhrText, &PrayerDay::asrShafiText,
        &PrayerDay::asrHanafiText, &PrayerDay::maghribText, &PrayerDay::ishaText};
    for (const Case& c : cases) {
        const PrayerDay day = calculator.calculatetimes(c.city, toDateValue(c.date));
        EXPECT_EQ(calculator.skyCondition(), c.condition) << c.name;
        for (auto text : all) {
            // Each text is compared by member pointer against the case's list of texts that must
            // hold the mark.
            const bool without = std::find(c.without.begin(), c.without.end(), text) != c.without.end();
            if (without)
                EXPECT_EQ(day.*text, none) << c.name;
            else
                EXPECT_TRUE(hasClockTime(day.*text)) << c.name << ": " << day.*text;
        }
    }
    // A time without a crossing is no time of day: nothing falls due at it.
    const PrayerDay night = calculator.calculatetimes(svalbard, toDateValue(2024, 12, 21));
    // The day fractions of missing crossings are 0.0, not a clock minute.
    EXPECT_EQ(night.sunriseTime, 0.0);
    EXPECT_EQ(night.maghribTime, 0.0);
    EXPECT_TRUE(sink.texts.empty());
}

// The calculator keeps what a date, a minute and a zone give between calls: whatever came
// before, each call must give what a fresh calculator gives.
TEST_F(PrayerTimesTest, AReusedCalculatorGivesWhatAFreshOneGives) {
    // london follows Europe/London's rules; retyped keeps the same record with the hand-typed "1",
    // which drops the zone.
    CityRecord london = place(51.5, -0.13, "0");
    attachZone(london, "Europe/London");
    CityRecord retyped = london;
    retyped.TimeZone = "1"; // a hand-typed zone drops the zone's rules
    struct Call {
        CityRecord city;
        double moment;
        bool followDaylightSaving;
        std::uint8_t fajrAngle = 0; // 0: the default twilight angle
        std::uint8_t ishaAngle = 0;
        bool fails = false; // a step fails: the working values of the run before show
    };
    // Consecutive calls change one input at a time: minute, year, zone number, the daylight-saving
    // setting, latitude, height and angles. A failing NaN latitude is followed by the polar place
    // again.
    const Call calls[] = {
        {kKerala, toDateValue(2011, 12, 3, 12, 0), true},
        {kKerala, toDateValue(2011, 12, 3, 12, 0), true},
        {kKerala, toDateValue(2011, 12, 3, 12, 1), true}, // another minute
        {kKerala, toDateValue(2012, 12, 3, 12, 1), true}, // the same day of another year
        {place(10, 76, "5"), toDateValue(2012, 12, 3, 12, 1), true},
        {london, toDateValue(2026, 7, 1, 12, 0), true},
        {london, toDateValue(2026, 7, 1, 12, 0), false}, // daylight saving no longer followed
        {retyped, toDateValue(2026, 7, 1, 12, 0), true},
        {london, toDateValue(2026, 12, 1, 12, 0), true},
        {kKerala, toDateValue(2011, 12, 3, 23, 59, 59), true},
        {kKerala, toDateValue(2011, 12, 3, 12, 0), true},
        // The same date at another latitude, height or twilight angle, and after a failed place.
        {place(40, 76, "5.5"), toDateValue(2011, 12, 3, 12, 0), true},
        {place(10, 76, "5.5", 2400), toDateValue(2011, 12, 3, 12, 0), true},
        {kKerala, toDateValue(2011, 12, 3, 12, 0), true, 15},
        {kKerala, toDateValue(2011, 12, 3, 12, 0), true, 15, 17},
        {kKerala, toDateValue(2011, 12, 3, 12, 0), true},
        {place(78.2, 15.6, "1"), toDateValue(2024, 12, 21, 12, 0), true}, // polar night
        {place(std::nan(""), 76, "5.5"), toDateValue(2024, 12, 21, 12, 0), true, 0, 0, true},
        {place(78.2, 15.6, "1"), toDateValue(2024, 12, 21, 12, 0), true},
    };
    for (const Call& call : calls) {
        state.settings.followdaylightsaving = call.followDaylightSaving;
        state.settings.twilightanglefajr = call.fajrAngle;
        state.settings.twilightangleisha = call.ishaAngle;
        const PrayerDay reused = calculator.calculatetimes(call.city, call.moment);
        // A failed call leaves the previous run's working values, so it is not compared with a
        // fresh calculator.
        if (call.fails)
            continue;
        // The copy gives the fresh calculator the same settings, and its own sink keeps its
        // failures apart from sink.
        ProgramState freshState = state;
        RecordingFailureSink freshSink;
        PrayerCalculator fresh(freshState, freshSink);
        // A throwaway run first, so the fresh calculator also carries working values from an
        // unrelated day.
        fresh.calculatetimes(kKerala, toDateValue(2000, 1, 1)); // working values from a run before
        EXPECT_EQ(reused, fresh.calculatetimes(call.city, call.moment)) << call.city.TimeZone;
        const auto hourAngles = [](const PrayerWorkingValues& v) {
            return std::tie(v.sunHourAngle, v.fajrHourAngle, v.ishaHourAngle, v.asrShafiHourAngle,
                            v.asrHanafiHourAngle);
        };
        // The hour angles must match exactly, not just the rounded texts.
        EXPECT_EQ(hourAngles(calculator.workingValues()), hourAngles(fresh.workingValues()));
    }
}

TEST_F(PrayerTimesTest, AFailedStepKeepsThePreviousRunsValue) {
    const double moment = toDateValue(2011, 12, 3, 12, 0);
    calculator.calculatetimes(kKerala, moment);
    const PrayerWorkingValues before = calculator.workingValues();

    // Every step that uses the NaN latitude fails and keeps its earlier hour angle. Because the
    // date is the same, Fajr still reads 05:14 AM.
    const PrayerDay day = calculator.calculatetimes(place(std::nan(""), 76, "5.5"), moment);
    const PrayerWorkingValues& after = calculator.workingValues();
    EXPECT_EQ(after.sunHourAngle, before.sunHourAngle);
    EXPECT_EQ(after.fajrHourAngle, before.fajrHourAngle);
    EXPECT_EQ(after.ishaHourAngle, before.ishaHourAngle);
    EXPECT_EQ(after.asrShafiHourAngle, before.asrShafiHourAngle);
    EXPECT_EQ(after.asrHanafiHourAngle, before.asrHanafiHourAngle);
    EXPECT_EQ(day.fajrText, "05:14 AM");
    // Five failures, one for each hour angle, all with the same text.
    ASSERT_EQ(sink.texts.size(), 5u);
    for (const std::string& text : sink.texts)
        EXPECT_EQ(text, "in calculatetimes Invalid procedure call or argument 5");
}

TEST_F(PrayerTimesTest, AMomentOutsideTheCalendarIsReportedByEachProcedure) {
    calculator.calculatetimes(kKerala, toDateValue(2011, 12, 3, 12, 0));
    const double declination = calculator.workingValues().declination;
    const double equationOfTime = calculator.workingValues().equationOfTime;

    // A NaN moment fails in the declination and the Julian day, in that order; both working values
    // and the Zuhr text stay as before.
    const PrayerDay day = calculator.calculatetimes(kKerala, std::nan(""));
    EXPECT_EQ(calculator.workingValues().declination, declination);
    EXPECT_EQ(calculator.workingValues().equationOfTime, equationOfTime);
    EXPECT_EQ(day.zuhrText, "12:16 PM");
    const std::vector<std::string> expected = {"In getdeclination Overflow 6", "in calculate JD Overflow"};
    EXPECT_EQ(sink.texts, expected);
}

TEST_F(PrayerTimesTest, AFreshCalculatorStartsFromZeroWorkingValues) {
    // A fresh calculator starts at zero, so the failed hour angles stay 0 and every time falls at
    // noon.
    const PrayerDay day = calculator.calculatetimes(place(std::nan(""), 0, "0"), toDateValue(2011, 12, 3));
    EXPECT_EQ(calculator.workingValues().fajrHourAngle, 0.0);
    EXPECT_EQ(day.fajrText, day.zuhrText); // hour angles of 0: every time at noon
}

} // namespace
} // namespace nuvar
