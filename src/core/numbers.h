#pragma once

// The program's number rules, in one place: rounding halfway values to the even neighbour,
// reading the longest leading decimal number of a text, writing numbers in their shortest
// form with up to 15 significant digits, and the "0#" and "##0.#0" patterns.

#include <cstdint>
#include <string>
#include <string_view>

namespace nuvar {

// x rounded to the given number of decimals, a value exactly halfway going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, 0.125 at 2 decimals -> 0.12).
double roundHalfEven(double x, int decimals = 0);

// The longest decimal number at the start of a text: leading blanks skipped, "." as decimal
// separator, an optional sign; 0 when the text does not begin with a number ("5:30" -> 5.3 only
// after ':' is replaced, "5:30" itself -> 5, "abc" -> 0, " -3.5x" -> -3.5).
double leadingNumber(std::string_view text);

// Shortest decimal form with up to 15 significant digits, no trailing zeros, "-" for negative
// values, no exponent for ordinary magnitudes (62.69, -1.92, 60, 0.33, 10.5).
std::string formatGeneral(double x);

// "0#": at least two digits, a leading zero below 10.
std::string formatTwoDigits(long long value);

// "##0.#0": at least one integer digit and exactly two decimals, half to even (67.36, -180.00).
std::string formatFixed2(double x);

// A 4-decimal fixed-point number (degrees, twilight angles), stored as ten-thousandths.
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
