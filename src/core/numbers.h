#pragma once

// The program's number rules, in one place: rounding halfway values to the even neighbour,
// reading the longest leading decimal number of a text, writing numbers in their shortest
// form with up to 15 significant digits, and the "0#" and "##0.#0" patterns.

#include <cstdint>
#include <string>
#include <string_view>

namespace nuvar {

// x rounded to the given number of decimals, a value exactly halfway going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, 0.125 at 2 decimals -> 0.12). With decimals, "halfway" is
// judged on the value as written (its shortest decimal text), so 2.675 -> 2.68 and
// 0.00015 -> 0.0002 although their doubles lie a hair below. Non-finite values pass through.
double roundHalfEven(double x, int decimals = 0);

// The greatest whole number not above x, as the program takes whole parts (-2.3 -> -3).
double wholePart(double x);

// The longest decimal number at the start of a text: leading blanks skipped, "." as decimal
// separator, an optional sign; 0 when the text does not begin with a number ("5.30" -> 5.3,
// "5:30" -> 5, "abc" -> 0, " -3.5x" -> -3.5, ".5" -> 0.5). There is no exponent part.
// Throws FailureError(Overflow) when the number lies beyond the range of a double.
double leadingNumber(std::string_view text);

// Whether a text begins with a number in the sense of leadingNumber (after leading blanks).
bool beginsWithNumber(std::string_view text);

// Shortest decimal form with up to 15 significant digits, no trailing zeros, "-" for negative
// values (62.69, -1.92, 60, 0.33, 0.1 + 0.2 -> 0.3). Magnitudes from 1E+15 on and below 0.0001
// use an exponent as "1E+15" and "1E-05". Negative zero is written "0".
std::string formatGeneral(double x);

// "0#": at least two digits, a leading zero below 10 (5 -> "05", -5 -> "-05", 123 -> "123").
std::string formatTwoDigits(long long value);

// "##0.#0": at least one integer digit and exactly two decimals, half to even (67.36, -180.00,
// 0.5 -> "0.50"). A value that rounds to zero is written "0.00", never "-0.00".
std::string formatFixed2(double x);

// A 4-decimal fixed-point number (degrees, twilight angles), stored as ten-thousandths. The
// range is that of a signed 64-bit count of ten-thousandths (about +-9.2E+14).
class Fixed4 {
public:
    constexpr Fixed4() = default;
    static Fixed4 fromDouble(double value); // rounded half to even; throws Overflow out of range
    static constexpr Fixed4 fromRaw(std::int64_t tenThousandths) { return Fixed4(tenThousandths); }
    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / 10000.0; }
    std::string toString() const; // plain decimal text, no trailing zeros ("12.3457", "-33", "0.5")
    friend constexpr bool operator==(Fixed4, Fixed4) = default;
    friend constexpr auto operator<=>(Fixed4, Fixed4) = default;

private:
    constexpr explicit Fixed4(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

} // namespace nuvar
