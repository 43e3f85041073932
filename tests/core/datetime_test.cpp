/*
 * Checks the date values of core/datetime: days counted from 30 December 1899 with the time of day
 * as the fraction, their conversion back to calendar fields, the years the calendar holds, and
 * strict ISO parsing and formatting.
 */
#include "core/datetime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuvar {
namespace {

// Day 0 is 30 December 1899, so 1 January 1900 is day 2; noon adds 0.5 to the day number.
TEST(DateTime, KnownDayNumbers) {
    EXPECT_EQ(toDateValue(1899, 12, 30), 0.0);
    EXPECT_EQ(toDateValue(1900, 1, 1), 2.0);
    EXPECT_EQ(toDateValue(2000, 1, 1), 36526.0);
    EXPECT_DOUBLE_EQ(toDateValue(2011, 12, 3, 12, 0), 40880.5);
}

TEST(DateTime, RoundTripsToTheSecond) {
    const CivilDateTime c = toCivil(toDateValue(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(c.year, 2024);
    EXPECT_EQ(c.month, 2);
    EXPECT_EQ(c.day, 29);
    EXPECT_EQ(c.hour, 23);
    EXPECT_EQ(c.minute, 59);
    EXPECT_EQ(c.second, 59);
    EXPECT_DOUBLE_EQ(truncateToMinute(toDateValue(2011, 12, 3, 12, 35, 40)),
                     toDateValue(2011, 12, 3, 12, 35));
    // 18:00 is 18 of 24 hours, so 0.75 of the day.
    EXPECT_DOUBLE_EQ(timeOfDay(toDateValue(2011, 12, 3, 18, 0)), 0.75);
}

TEST(DateTime, CalendarHoldsTheYears100To9999) {
    EXPECT_TRUE(hasCalendarDate(toDateValue(100, 1, 1)));
    // One millionth of a day before year 100 begins already falls outside.
    EXPECT_FALSE(hasCalendarDate(toDateValue(100, 1, 1) - 1e-6));
    EXPECT_TRUE(hasCalendarDate(toDateValue(9999, 12, 31, 23, 59, 59)));
    EXPECT_FALSE(hasCalendarDate(toDateValue(10000, 1, 1)));
    EXPECT_FALSE(hasCalendarDate(std::nan("")));
}

TEST(DateTime, ParsesOnlyDatesThatExist) {
    EXPECT_EQ(parseIsoDate("2011-12-03"), toDateValue(2011, 12, 3));
    EXPECT_EQ(parseIsoDate("2024-02-29"), toDateValue(2024, 2, 29));
    EXPECT_FALSE(parseIsoDate("2023-02-29"));
    EXPECT_FALSE(parseIsoDate("2011-13-01"));
    // A one-digit day is refused: the form must be exact.
    EXPECT_FALSE(parseIsoDate("2011-12-3"));
    EXPECT_FALSE(parseIsoDate("yesterday"));
    EXPECT_EQ(parseIsoDateTime("2011-12-03 12:00"), toDateValue(2011, 12, 3, 12, 0));
    EXPECT_FALSE(parseIsoDateTime("2011-12-03 24:00"));
    // Date and time are parted by a space; the letter T is refused.
    EXPECT_FALSE(parseIsoDateTime("2011-12-03T12:00"));
    // Formatting keeps the date and drops the time.
    EXPECT_EQ(formatIsoDate(toDateValue(2011, 12, 3, 23, 59)), "2011-12-03");
}

} // namespace
} // namespace nuvar
