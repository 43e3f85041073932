#pragma once

// The ranges of the numbers a user types that end up stored: one table that every window and the
// command line check against, so a value refused in one place is refused everywhere, with the
// same words.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nuvar {

enum class RangedValue { Latitude, Longitude, TimeZone, Height, Byte };

struct ValueRange {
    RangedValue value;
    double low;
    double high;
    bool whole;            // rounded half to even before the check
    std::string_view what; // how the range is described: "a number of degrees from -90 to 90"
};

inline constexpr std::array<ValueRange, 5> kValueRanges{{
    {RangedValue::Latitude, -90.0, 90.0, false, "a number of degrees from -90 to 90"},
    {RangedValue::Longitude, -180.0, 180.0, false, "a number of degrees from -180 to 180"},
    // The world's time zones lie from 12 hours behind UTC to 14 ahead.
    {RangedValue::TimeZone, -12.0, 14.0, false,
     "a number of hours from -12 to 14 or a time zone name such as Asia/Karachi"},
    // Metres: from the Dead Sea shore to above the highest summit.
    {RangedValue::Height, -500.0, 9000.0, false, "a number of metres from -500 to 9000"},
    // The settings stored in 8 bits: minutes, angles, the opacity.
    {RangedValue::Byte, 0.0, 255.0, true, "a whole number from 0 to 255"},
}};

constexpr const ValueRange& valueRange(RangedValue value) {
    return kValueRanges[static_cast<std::size_t>(value)];
}

// A typed text as a value of the range: the leading number of the text (see leadingNumber),
// rounded to a whole number where the range says so. Nothing when the text does not begin with a
// number, or the number lies outside the range. An empty text is a number only where
// emptyIsZero says so (a height left empty is 0 metres).
std::optional<double> numberInRange(const ValueRange& range, std::string_view text, bool emptyIsZero = false);

// "Latitude takes a number of degrees from -90 to 90." for a field shown as caption.
std::string refusalText(std::string_view caption, const ValueRange& range);

} // namespace nuvar
