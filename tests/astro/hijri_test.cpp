/*
 * Tests the Hijri calendar functions. getHijriDate gives the day, a carriage return, the month
 * name and the year, or "" and one report to the failure sink. hijriMonthNamesIn gives month names
 * from ICU. convertDatestring turns date texts between calendars under a format. RamadanDays
 * answers whether a day lies in Ramadan. toHijri and fromHijri convert date values both ways, and
 * the later tests check the rest against them.
 */
#include "astro/hijri.h"
#include "core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuvar {
namespace {

// Dates of the official Umm al-Qura calendar.
TEST(Hijri, UmmAlQuraDays) {
    struct Case {
        CivilDateTime civil;
        const char* text;
    };
    // The day is always two digits and separated by "\r" from the month name and year.
    const Case cases[] = {
        {{2023, 3, 23}, "01\rRamadan 1444"},    {{2023, 4, 21}, "01\rShawwal 1444"},
        {{2023, 3, 1}, "09\rSha'aban 1444"},    {{2023, 5, 21}, "01\rDhul Qa'ad 1444"},
        {{2023, 6, 27}, "09\rDhul Hijja 1444"}, {{2023, 7, 19}, "01\rMuharram 1445"},
        {{2024, 3, 11}, "01\rRamadan 1445"},    {{2011, 11, 26}, "01\rMuharram 1433"},
    };
    // The sink collects reports, and an empty sink at the end shows that no case reported a
    // failure.
    RecordingFailureSink sink;
    for (const Case& c : cases)
        EXPECT_EQ(getHijriDate(toDateValue(c.civil), defaultHijriMonthNames(), sink), c.text)
            << formatIsoDate(toDateValue(c.civil));
    EXPECT_TRUE(sink.texts.empty());
}

TEST(Hijri, TheDateChangesAtCivilMidnight) {
    RecordingFailureSink sink;
    const auto& names = defaultHijriMonthNames();
    // Times from one second past midnight to one second before the next all give the same date,
    // even in the evening.
    const std::string morning = getHijriDate(toDateValue(2023, 3, 22, 0, 0, 1), names, sink);
    EXPECT_EQ(getHijriDate(toDateValue(2023, 3, 22, 23, 59, 59), names, sink), morning);
    EXPECT_EQ(getHijriDate(toDateValue(2023, 3, 22, 19, 0), names, sink), morning); // after sunset too
    EXPECT_EQ(getHijriDate(toDateValue(2023, 3, 23, 0, 0), names, sink), "01\rRamadan 1444");
    EXPECT_NE(morning, "01\rRamadan 1444");
}

TEST(Hijri, UsesTheMonthNamesItIsGiven) {
    RecordingFailureSink sink;
    // Names are indexed from 0, so index 8 is the ninth month. The other names are left empty.
    std::array<std::string, 12> names{};
    names[8] = "Ramazan";
    EXPECT_EQ(getHijriDate(toDateValue(2023, 3, 23), names, sink), "01\rRamazan 1444");
    // An array of empty names still gives the day and year, with nothing between the "\r" and the
    // space.
    EXPECT_EQ(getHijriDate(toDateValue(2023, 4, 21), std::array<std::string, 12>{}, sink), "01\r 1444");
}

// The month names a language writes, from ICU; none for a language ICU has no names of its own for.
TEST(Hijri, MonthNamesOfALanguage) {
    const auto arabic = hijriMonthNamesIn("ar");
    ASSERT_TRUE(arabic);
    EXPECT_EQ((*arabic)[8], "\u0631\u0645\u0636\u0627\u0646"); // Ramadan
    const auto turkish = hijriMonthNamesIn("tr");
    ASSERT_TRUE(turkish);
    EXPECT_EQ((*turkish)[0], "Muharrem");
    // A language code ICU has no names for, and an empty code, both give no array.
    EXPECT_FALSE(hijriMonthNamesIn("xx"));
    EXPECT_FALSE(hijriMonthNamesIn(""));
}

TEST(Hijri, AMomentWithoutADateIsReportedOnce) {
    RecordingFailureSink sink;
    // Both a NaN and a value too large for a date give "", with one report each.
    EXPECT_EQ(getHijriDate(std::nan(""), defaultHijriMonthNames(), sink), "");
    EXPECT_EQ(getHijriDate(1e9, defaultHijriMonthNames(), sink), "");
    const std::vector<std::string> expected = {"In getHijriDate Overflow 6", "In getHijriDate Overflow 6"};
    EXPECT_EQ(sink.texts, expected);
}

TEST(Hijri, ConvertsDateTextsBetweenTheCalendars) {
    RecordingFailureSink sink;
    using enum CalendarKind;
    // "mmm" gives a shortened month name, "mmmm" the full one and "yy" two digits of the year.
    // "Short Date" gives the ISO form.
    EXPECT_EQ(convertDatestring("2023-03-23", Gregorian, Hijri, "dd-mmm-yyyy", sink), "01-Ram-1444");
    EXPECT_EQ(convertDatestring("1444-09-01", Hijri, Gregorian, "Short Date", sink), "2023-03-23");
    EXPECT_EQ(convertDatestring("1444-09-01", Hijri, Gregorian, "Long Date", sink), "23 March 2023");
    EXPECT_EQ(convertDatestring("2023-03-01", Gregorian, Hijri, "d mmmm yy", sink), "9 Sha'aban 44");
    // Gregorian to Gregorian only reformats.
    EXPECT_EQ(convertDatestring("2023-03-01", Gregorian, Gregorian, "m/d/yyyy", sink), "3/1/2023");
    EXPECT_TRUE(sink.texts.empty());

    // A day 31, a month 13, 29 February of a non-leap year and a dotted text are each rejected
    // with "" and one report.
    for (const auto& [text, calendar] :
         {std::pair{"1444-09-31", Hijri}, std::pair{"1444-13-01", Hijri}, std::pair{"2023-02-29", Gregorian},
          std::pair{"23.3.2023", Gregorian}})
        EXPECT_EQ(convertDatestring(text, calendar, Gregorian, "Short Date", sink), "") << text;
    ASSERT_EQ(sink.texts.size(), 4u);
    // Only the first of the four report texts is checked.
    EXPECT_EQ(sink.texts[0], "In convert datestring Type mismatch 13");
}

// Asked once a month, the answer is the calendar's on every day: forwards across two years (two
// Ramadans, a year's end), backwards across a Ramadan's first and last days, and at a time of day.
TEST(Hijri, RamadanDaysFollowTheCalendar) {
    RamadanDays ramadan;
    const double first = toDateValue(2025, 1, 1);
    int days = 0;
    // 731 days forward from 2025-01-01 cover two Ramadans and a year's end.
    for (double day = first; day < first + 731; day += 1.0) {
        const bool expected = toHijri(day).month == 9;
        EXPECT_EQ(ramadan.contains(day), expected) << day;
        days += expected ? 1 : 0;
    }
    // Two Ramadans of at least 29 days each give at least 58 days.
    EXPECT_GE(days, 58); // two months of 29 or 30 days
    const double start = fromHijri({1447, 9, 1});
    // The backward loop runs from day 31 after the first of Ramadan to two days before it. It asks
    // at 0.75 of each day, and the answer must still match the date at the day's start.
    for (double day = start + 31; day > start - 3; day -= 1.0)
        EXPECT_EQ(ramadan.contains(day + 0.75), toHijri(day).month == 9) << day;
}

TEST(Hijri, HijriDatesRoundTrip) {
    // A step of 97 days gives about 750 dates over two centuries, falling on varied days of the
    // month.
    for (double day = toDateValue(1900, 1, 1); day < toDateValue(2100, 1, 1); day += 97.0) {
        const HijriDate hijri = toHijri(day);
        EXPECT_EQ(fromHijri(hijri), day) << formatIsoDate(day);
        EXPECT_GE(hijri.day, 1);
        EXPECT_LE(hijri.day, 30);
    }
}

} // namespace
} // namespace nuvar
