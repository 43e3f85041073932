/*
 * Tests the number helpers: rounding half to even at a given count of decimals, reading the
 * leading decimal number of a text, fifteen-digit general and fixed-pattern formatting, and the
 * Fixed4 type of four decimals. Values out of range are raised as a FailureError with number 6
 * (overflow).
 */
#include "core/failure.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvar {
namespace {

TEST(Numbers, RoundsHalfwayValuesToTheEvenNeighbour) {
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // Halfway is judged on the decimal as written. 2.675 counts as halfway and goes to the even
    // 2.68, though its nearest double lies just below. 14.165 goes down to the even 14.16.
    // Negative decimals round to tens, so 25 at -1 goes to 20. A value too large to carry decimals
    // comes back unchanged.
    const Case cases[] = {
        {2.5, 0, 2.0},        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},      {-3.5, 0, -4.0},
        {2.4999, 0, 2.0},     {0.125, 2, 0.12},
        {0.375, 2, 0.38},     {14.165, 2, 14.16},
        {62.6949, 2, 62.69},  {1234.56785, 4, 1234.5678},
        {-0.00005, 4, -0.0},  {2.675, 2, 2.68},
        {0.00015, 4, 0.0002}, {-2.675, 2, -2.68},
        {9.995, 2, 10.0},     {1e300, 2, 1e300},
        {25.0, -1, 20.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.x, c.decimals), c.expected) << c.x << " at " << c.decimals;
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""), 2)));
}

TEST(Numbers, ReadsTheLongestLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Only digits, one point and a leading sign are read. "5:30" stops at the colon, "1e5" at the
    // "e", and "0.1.2" at the second point. Leading blanks and tabs are skipped, and text with no
    // digit gives 0.
    const Case cases[] = {
        {"5.5", 5.5}, {"5.30", 5.3},   {"5:30", 5.0},     {"  -3.5x", -3.5}, {"+2", 2.0},
        {".5", 0.5},  {"-.25", -0.25}, {"7.", 7.0},       {"abc", 0.0},      {"", 0.0},
        {"-", 0.0},   {".", 0.0},      {"\t12 34", 12.0}, {"1e5", 1.0},      {"0.1.2", 0.1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(beginsWithNumber(" 5:30"));
    EXPECT_FALSE(beginsWithNumber("abc"));
    // A sign and a point without any digit are not a number.
    EXPECT_FALSE(beginsWithNumber("-."));
}

TEST(Numbers, ANumberBeyondADoubleIsAnOverflow) {
    // 1 followed by 400 zeros is beyond the largest double, about 1.8e308, so reading it raises
    // rather than giving infinity.
    const std::string huge = "1" + std::string(400, '0');
    try {
        leadingNumber(huge);
        FAIL() << "no overflow";
    } catch (const FailureError& error) {
        EXPECT_EQ(error.failure().number, 6);
    }
    // A value too small for a double reads as 0 with no error.
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Numbers, WritesTheShortestFormWithFifteenDigits) {
    struct Case {
        double x;
        const char* expected;
    };
    // At most fifteen significant digits, so 0.1 + 0.2 prints as 0.3 and 1/3 as fifteen threes.
    // Below 0.0001 and from 1e15 up, the exponent form is used with a sign and two digits. -0.0
    // prints as 0.
    const Case cases[] = {
        {62.69, "62.69"},   {-1.92, "-1.92"},   {60.0, "60"},    {0.33, "0.33"},
        {0.1 + 0.2, "0.3"}, {14.1, "14.1"},     {-0.0, "0"},     {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1e15, "1E+15"}, {999999999999999.0, "999999999999999"},
        {-175.2, "-175.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneral(c.x), c.expected);
}

TEST(Numbers, Patterns) {
    EXPECT_EQ(formatTwoDigits(5), "05");
    EXPECT_EQ(formatTwoDigits(0), "00");
    EXPECT_EQ(formatTwoDigits(12), "12");
    EXPECT_EQ(formatTwoDigits(123), "123");
    // The sign comes before the padding.
    EXPECT_EQ(formatTwoDigits(-5), "-05");

    EXPECT_EQ(formatFixed2(67.356), "67.36");
    EXPECT_EQ(formatFixed2(-180.0000000000001), "-180.00");
    EXPECT_EQ(formatFixed2(0.5), "0.50");
    // 0.125 is halfway and goes to the even 0.12; -0.001 rounds to zero and loses its minus sign.
    EXPECT_EQ(formatFixed2(0.125), "0.12");
    EXPECT_EQ(formatFixed2(-0.001), "0.00");
    EXPECT_EQ(formatFixed2(1234.5), "1234.50");
}

TEST(Numbers, Fixed4RoundsToFourDecimalsAndWritesPlainText) {
    // raw() is the value times 10000: 123456.78 rounds to 123457, 0.5 goes to the even 0, and 1.5
    // to the even 2.
    EXPECT_EQ(Fixed4::fromDouble(12.345678).raw(), 123457);
    EXPECT_EQ(Fixed4::fromDouble(0.00005).raw(), 0); // halfway, to even
    EXPECT_EQ(Fixed4::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(Fixed4::fromDouble(12.345678).toString(), "12.3457");
    EXPECT_EQ(Fixed4::fromDouble(-33.0).toString(), "-33");
    EXPECT_EQ(Fixed4::fromDouble(-0.5).toString(), "-0.5");
    // The most negative raw value still prints all its digits.
    EXPECT_EQ(Fixed4::fromRaw(std::numeric_limits<std::int64_t>::min()).toString(), "-922337203685477.5808");
    EXPECT_DOUBLE_EQ(Fixed4::fromDouble(18.0).toDouble(), 18.0);
}

TEST(Numbers, Fixed4OutOfRangeIsAnOverflow) {
    // 1e15 would need a raw value of 1e19, beyond the int64 limit of about 9.22e18; 9e14 needs
    // 9e18 and fits.
    for (double value : {1e15, -1e15, std::numeric_limits<double>::infinity(), std::nan("")}) {
        try {
            Fixed4::fromDouble(value);
            ADD_FAILURE() << value << " fits";
        } catch (const FailureError& error) {
            EXPECT_EQ(error.failure().number, 6) << value;
        }
    }
    EXPECT_EQ(Fixed4::fromDouble(9e14).toString(), "900000000000000");
}

} // namespace
} // namespace nuvar
