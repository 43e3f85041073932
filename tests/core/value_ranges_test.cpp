/*
 * Tests how a typed text is taken as a number of a value's range, and the text that refuses it.
 * numberInRange reads the leading number as leadingNumber does, and gives nothing when that number
 * falls outside the range. An empty or blank text counts as zero only when asked.
 */
#include "core/value_ranges.h"

#include <gtest/gtest.h>

#include <optional>

namespace nuvar {
namespace {

TEST(ValueRanges, ATypedTextIsANumberOfItsRangeOrNothing) {
    struct Case {
        RangedValue value;
        const char* text;
        std::optional<double> expected;
        bool emptyIsZero = false;
    };
    // Byte values are rounded half to even before the range check, so "255.4" is 255 and "-0.4" is
    // 0. "99999999999999999999" is simply out of range and gives nothing.
    const Case cases[] = {
        {RangedValue::Latitude, "90", 90.0},
        {RangedValue::Latitude, " -33.5 south", -33.5}, // the leading number, as boxes read
        {RangedValue::Latitude, "90.0001", std::nullopt},
        {RangedValue::Latitude, "99999999999999999999", std::nullopt},
        {RangedValue::Latitude, "1e999", 1.0}, // no exponent: the number ends before the "e"
        {RangedValue::Longitude, "-180", -180.0},
        {RangedValue::Longitude, "", std::nullopt},
        {RangedValue::Longitude, "east", std::nullopt},
        {RangedValue::TimeZone, "14", 14.0},
        {RangedValue::TimeZone, "-12.5", std::nullopt},
        {RangedValue::Height, "", 0.0, true}, // an empty height is sea level
        {RangedValue::Height, "  ", 0.0, true},
        {RangedValue::Height, "9000.5", std::nullopt, true},
        {RangedValue::Byte, "255.4", 255.0},
        {RangedValue::Byte, "255.5", std::nullopt}, // rounds half to even: 256
        {RangedValue::Byte, "-0.4", 0.0},
        {RangedValue::Byte, "-1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without emptyIsZero, an empty text gives nothing rather than 0.
        EXPECT_EQ(numberInRange(valueRange(c.value), c.text, c.emptyIsZero), c.expected);
    }
}

TEST(ValueRanges, TheRefusalNamesTheFieldAndItsRange) {
    // The refusal is the field's name, then the range's kind and bounds, ending in a full stop.
    EXPECT_EQ(refusalText("Latitude", valueRange(RangedValue::Latitude)),
              "Latitude takes a number of degrees from -90 to 90.");
    EXPECT_EQ(refusalText("Warning Minutes before Adan", valueRange(RangedValue::Byte)),
              "Warning Minutes before Adan takes a whole number from 0 to 255.");
}

} // namespace
} // namespace nuvar
