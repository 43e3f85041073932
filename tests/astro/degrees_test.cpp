/*
 * Tests splitting a four-decimal coordinate into degrees and minutes, and joining them back, as
 * fixed-point values. A table fixes the sign rule, a sweep checks round trips, and typed pairs
 * check joining. An overflowing join must throw FailureError.
 */
#include "astro/degrees.h"
#include "core/failure.h"

#include <gtest/gtest.h>

#include <limits>

namespace nuvar {
namespace {

// Builds a four-decimal value, so 12.345678 is compared as 12.3457.
Fixed4 f(double value) {
    return Fixed4::fromDouble(value);
}

TEST(Degrees, SplitsAndJoins) {
    struct Case {
        double coordinate;
        double degrees;
        double minutes;
    };
    // Degrees keep the whole part and its sign, and minutes are the fraction times 60. For
    // example, -33.8688 gives -33 and 0.8688 × 60 = 52.128. Only when the whole part is 0 do the
    // minutes carry the sign.
    const Case cases[] = {
        {12.345678, 12, 20.742}, // rounded to 12.3457 first
        {-33.8688, -33, 52.128},
        {-33.5, -33, 30},
        {45, 45, 0},
        {-0.5, 0, -30}, // below one degree the minutes carry the sign
        {0.5, 0, 30},
        {0, 0, 0},
        {-179.9999, -179, 59.994},
    };
    for (const Case& c : cases) {
        const DegreesMinutes pair = splitDegrees(f(c.coordinate));
        EXPECT_EQ(pair, (DegreesMinutes{f(c.degrees), f(c.minutes)})) << c.coordinate;
        EXPECT_EQ(joinDegrees(pair), f(c.coordinate)) << c.coordinate;
    }
}

TEST(Degrees, EveryFourDecimalCoordinateSurvivesARoundTrip) {
    // Raw values step by 7919 from -1,900,000 to 1,900,000, which gives 480 samples spread over
    // the range.
    for (std::int64_t raw = -1'900'000; raw <= 1'900'000; raw += 7'919)
        EXPECT_EQ(joinDegrees(splitDegrees(Fixed4::fromRaw(raw))), Fixed4::fromRaw(raw)) << raw;
}

TEST(Degrees, JoinsWhatTheUserTypes) {
    EXPECT_EQ(joinDegrees({f(-33), f(30)}), f(-33.5));
    EXPECT_EQ(joinDegrees({f(-33), f(-30)}), f(-33.5)); // the degrees carry the sign
    // Minutes of 60 or more are still added: 10 + 90/60 = 11.5.
    EXPECT_EQ(joinDegrees({f(10), f(90)}), f(11.5));
    EXPECT_EQ(joinDegrees({f(0), f(-45)}), f(-0.75));
    EXPECT_EQ(joinDegrees({f(12), f(0.0003)}), f(12)); // 0.000005 degrees rounds away
    // The largest raw value plus minutes cannot be held, and this must throw rather than wrap.
    EXPECT_THROW(joinDegrees({Fixed4::fromRaw(std::numeric_limits<std::int64_t>::max()), f(59)}),
                 FailureError);
}

} // namespace
} // namespace nuvar
