/*
 * Tests the next-prayer countdown. getNextPrayer works out a city's prayer day at a moment through
 * a PrayerCalculator and picks the nearest event ahead. chooseNextPrayer makes that pick from a
 * ready PrayerDay and a time of day given as a fraction of a day. countdownText turns minutes and
 * an event name into the shown text, in English or through a CountdownWording. Each case checks
 * text, name and minutes, and the failure sink stays empty except for the moment that is NaN.
 */
#include "core/datetime.h"
#include "scheduler/next_prayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace nuvar {
namespace {

// Builds a city at 10 N, 76 E with zone "5.5"; hanafi selects the later Asr, 16:26 instead of
// 15:35 on the tested day.
CityRecord kerala(bool hanafi = false) {
    CityRecord city;
    city.Latitude = 10;
    city.Longitude = 76;
    city.TimeZone = "5.5";
    city.isHanafi = hanafi;
    return city;
}

// 3 December 2011 at 10 N, 76 E: Fajr 05:14, Sunrise 06:28, Zuhr 12:16, Asr 15:35 (Hanafi 16:26),
// Maghrib 18:03, Isha 19:18.
TEST(NextPrayer, CountdownThroughTheDay) {
    // One moment on 3 December 2011 with the expected text, event name and whole minutes left.
    struct Case {
        int hour;
        int minute;
        int second;
        bool hanafi;
        const char* text;
        const char* name;
        long long minutes;
    };
    const Case cases[] = {
        // The times follow the moment's time of day through the Julian day: at 03:00 Fajr reads 05:13.
        {3, 0, 0, false, "2 Hours and 13 Minutes for FAJR", "FAJR", 133},
        {5, 14, 30, false, "1 Hour and 14 Minutes for SUNRISE", "SUNRISE", 74}, // Fajr's own minute
        {11, 15, 0, false, "1 Hour and 1 Minute for ZUHR", "ZUHR", 61},
        {11, 16, 59, false, "ZUHR", "ZUHR", 60}, // seconds are dropped
        {10, 16, 0, false, "ZUHR", "ZUHR", 120},
        {12, 15, 0, false, "1 Minute for ZUHR", "ZUHR", 1},
        {12, 16, 0, false, "3 Hours and 19 Minutes for ASR", "ASR", 199},
        {15, 48, 0, false, "2 Hours and 15 Minutes for MAGRIB", "MAGRIB", 135},
        {15, 48, 0, true, "38 Minutes for ASR", "ASR", 38},
        {18, 20, 0, false, "58 Minutes for ISHA", "ISHA", 58},
        {20, 0, 0, false, "9 Hours and 14 Minutes for FAJR", "FAJR", 554}, // tomorrow's Fajr
        {23, 59, 0, false, "5 Hours and 15 Minutes for FAJR", "FAJR", 315},
    };
    // Each case makes its own state, sink and calculator, so no case sees times kept from another.
    for (const Case& c : cases) {
        ProgramState state;
        RecordingFailureSink sink;
        PrayerCalculator calculator(state, sink);
        const NextPrayer next =
            getNextPrayer(calculator, kerala(c.hanafi), toDateValue(2011, 12, 3, c.hour, c.minute, c.second));
        // The streamed hour and minute name the failing case.
        EXPECT_EQ(next.text, c.text) << c.hour << ':' << c.minute;
        EXPECT_EQ(next.name, c.name) << c.hour << ':' << c.minute;
        EXPECT_EQ(next.minutes, c.minutes) << c.hour << ':' << c.minute;
        EXPECT_TRUE(sink.texts.empty());
    }
}

// Within this file, a whole number of hours (60, 120, 180) gives only the name. Under an hour
// gives only minutes. "Hour" and "Minute" are singular at 1.
TEST(NextPrayer, CountdownTexts) {
    EXPECT_EQ(countdownText(135, "MAGRIB"), "2 Hours and 15 Minutes for MAGRIB");
    EXPECT_EQ(countdownText(65, "ASR"), "1 Hour and 5 Minutes for ASR");
    EXPECT_EQ(countdownText(2, "ISHA"), "2 Minutes for ISHA");
    EXPECT_EQ(countdownText(180, "FAJR"), "FAJR");
}

// Another language's words, in its own order: each part is asked for where the English has it.
TEST(NextPrayer, CountdownInAnotherLanguagesWords) {
    // Each part is wrapped in a marker and the event comes first, so the expected text shows which
    // hook built each piece.
    struct Words : CountdownWording {
        std::string hours(long long n) const override { return std::to_string(n) + "h"; }
        std::string minutes(long long n) const override { return std::to_string(n) + "m"; }
        std::string hoursAndMinutesFor(const std::string& hours, const std::string& minutes,
                                       const std::string& event) const override {
            return event + ": " + hours + " " + minutes;
        }
        std::string minutesFor(const std::string& minutes, const std::string& event) const override {
            return event + ": " + minutes;
        }
        std::string eventName(std::string_view name) const override { return "<" + std::string(name) + ">"; }
    };
    // 120 minutes still gives only the event name through the wording.
    const std::tuple<long long, const char*, const char*> cases[] = {
        {135, "MAGRIB", "<MAGRIB>: 2h 15m"},
        {61, "ZUHR", "<ZUHR>: 1h 1m"},
        {2, "ISHA", "<ISHA>: 2m"},
        {1, "ASR", "<ASR>: 1m"},
        {120, "FAJR", "<FAJR>"},
    };
    for (const auto& [minutes, name, text] : cases)
        EXPECT_EQ(countdownText(minutes, name, Words()), text) << minutes;
}

// Sets the listed fields from minutes after midnight to fractions of a day, such as 900 to 0.625;
// the other fields keep their defaults.
PrayerDay dayAt(std::initializer_list<std::pair<double PrayerDay::*, int>> minutes) {
    PrayerDay day;
    for (const auto& [field, minute] : minutes)
        day.*field = minute / 1440.0;
    return day;
}

TEST(NextPrayer, OfTwoEventsEquallyFarTheEarlierInOrderWins) {
    const PrayerDay day = dayAt({{&PrayerDay::asrShafiTime, 900},
                                 {&PrayerDay::maghribTime, 900},
                                 {&PrayerDay::ishaTime, 1000},
                                 {&PrayerDay::fajrTime, 300},
                                 {&PrayerDay::sunriseTime, 400},
                                 {&PrayerDay::zuhrTime, 700}});
    // At 800, Asr and Maghrib at 900 are both 100 minutes ahead; the tie goes to Asr.
    EXPECT_EQ(chooseNextPrayer(day, false, 800 / 1440.0).name, "ASR");

    const PrayerDay tomorrowsFajr = dayAt({{&PrayerDay::fajrTime, 300}, {&PrayerDay::zuhrTime, 300 + 1440}});
    // At 1000, tomorrow's Fajr (300 + 1440) and Zuhr at 1740 are both 740 minutes ahead.
    EXPECT_EQ(chooseNextPrayer(tomorrowsFajr, false, 1000 / 1440.0).name, "FAJR"); // Fajr before Zuhr
}

TEST(NextPrayer, NoEventAheadLeavesTheSentinel) {
    // A default day has nothing ahead, so the sentinel minutes remain, shown in the text as if
    // they led to ASR.
    const NextPrayer next = chooseNextPrayer(PrayerDay{}, false, 0.0);
    EXPECT_EQ(next.text, "1666666 Hours and 39 Minutes for ASR");
    EXPECT_EQ(next.minutes, kNoEventAhead);
}

TEST(NextPrayer, AMomentWithoutADateIsReported) {
    ProgramState state;
    RecordingFailureSink sink;
    PrayerCalculator calculator(state, sink);
    // A NaN moment has no date; the failure is reported to the sink and the first message is
    // checked.
    getNextPrayer(calculator, kerala(), std::nan(""));
    ASSERT_FALSE(sink.texts.empty());
    EXPECT_EQ(sink.texts.front(), "In get next nuvar Overflow 6");
}

} // namespace
} // namespace nuvar

namespace nuvar {
namespace {

// Prayers whose text is kNoTimeText are skipped, even though their time reads 0.
TEST(NextPrayer, PrayersWithoutATimeAreSkipped) {
    PrayerDay day;
    day.fajrText = std::string(kNoTimeText);
    day.sunriseText = std::string(kNoTimeText);
    day.maghribText = std::string(kNoTimeText);
    day.ishaText = std::string(kNoTimeText);
    day.zuhrText = "12:00 NOON";
    day.zuhrTime = 0.5;
    day.asrShafiText = "05:00 PM";
    day.asrShafiTime = 17.0 / 24.0;
    // Before Zuhr, Zuhr is next, not the Fajr whose time of day reads 0.
    EXPECT_EQ(chooseNextPrayer(day, false, 0.25).name, "ZUHR");
    // After Asr nothing is left today.
    const NextPrayer late = chooseNextPrayer(day, false, 20.0 / 24.0);
    // At 20:00, Zuhr and Asr are past and the others have no time.
    EXPECT_EQ(late.minutes, kNoEventAhead);
    day.asrShafiText = std::string(kNoTimeText);
    // At 0.6 of the day (14:24), Zuhr is past and Asr now has no time, so nothing is ahead.
    EXPECT_EQ(chooseNextPrayer(day, false, 0.6).minutes, kNoEventAhead);
}

} // namespace
} // namespace nuvar
