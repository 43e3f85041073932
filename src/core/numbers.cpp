/*
 * Implements the program's number rules with std::to_chars and std::from_chars. scanLeadingNumber
 * finds the extent and sign of a text's leading number, and beginsWithNumber and leadingNumber
 * both read that span. roundHalfEven decides halfway cases on the shortest fixed text of a value,
 * and formatFixed2 and Fixed4::fromDouble build on it.
 */
#include "core/numbers.h"

#include "core/failure.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace nuvar {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The extent of the leading number of a text: where its digits start and end, its sign, and
// whether its whole part holds a non-zero digit.
struct NumberSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool negative = false;
    bool hasDigits = false;
    bool nonZeroWholePart = false;
};

NumberSpan scanLeadingNumber(std::string_view text) {
    NumberSpan span;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // A sign must touch both the blanks and the digits, so "- 5" and a lone "-" have no digits.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        span.negative = text[i] == '-';
        ++i;
    }
    span.begin = i;
    while (i < text.size() && isDigit(text[i])) {
        span.hasDigits = true;
        span.nonZeroWholePart = span.nonZeroWholePart || text[i] != '0';
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        // "5." and ".5" are numbers; a lone "." is not.
        if (j > i + 1 || span.hasDigits) {
            span.hasDigits = true;
            i = j;
        }
    }
    span.end = i;
    return span;
}

} // namespace

double roundHalfEven(double x, int decimals) {
    if (!std::isfinite(x))
        return x;
    // Whole numbers: the double itself decides, and rint rounds halfway values to even
    // (the program never changes the rounding mode from round-to-nearest-even).
    if (decimals == 0)
        return std::rint(x);
    if (decimals < 0) {
        // With -2 decimals, 1250 becomes 12.5, rint gives 12, and the result is 1200.
        const double scale = std::pow(10.0, -decimals);
        return std::rint(x / scale) * scale;
    }
    // Decimals: the value as written (the shortest text that reads back as x) decides, so that a
    // typed 0.00015 is halfway at 4 decimals although its double lies a little below.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t dot = text.find('.');
    // A value already written with no more than the wanted decimals is returned as it is.
    if (dot == std::string_view::npos || text.size() - dot - 1 <= static_cast<std::size_t>(decimals))
        return x;
    std::string kept(text.substr(0, dot));
    kept += text.substr(dot + 1, static_cast<std::size_t>(decimals));
    const std::string_view dropped = text.substr(dot + 1 + static_cast<std::size_t>(decimals));
    // dropped is never empty here, and only the digits after its first one decide whether it lies
    // beyond half.
    const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string_view::npos;
    const bool lastKeptOdd = (kept.back() - '0') % 2 == 1;
    // For 2.675 at 2 decimals, kept is "267", dropped is "5" and 7 is odd, so it rounds up to
    // 2.68; for 0.125, kept "012" stays because 2 is even.
    const bool roundUp = dropped[0] > '5' || (dropped[0] == '5' && (beyondHalf || lastKeptOdd));
    if (roundUp) {
        // Carries through nines: 9.995 at 2 decimals turns "999" into "000", then into "1000",
        // which reads as 10.00.
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    kept.insert(kept.size() - static_cast<std::size_t>(decimals), 1, '.');
    double rounded = 0.0;
    std::from_chars(kept.data(), kept.data() + kept.size(), rounded, std::chars_format::fixed);
    // The sign is restored after the magnitude is read, so a negative value that rounds to zero
    // comes back as -0.
    return std::signbit(x) ? -rounded : rounded;
}

double wholePart(double x) {
    return std::floor(x);
}

bool beginsWithNumber(std::string_view text) {
    return scanLeadingNumber(text).hasDigits;
}

double leadingNumber(std::string_view text) {
    const NumberSpan span = scanLeadingNumber(text);
    if (!span.hasDigits)
        return 0.0;
    std::string digits(text.substr(span.begin, span.end - span.begin));
    // A number written ".5" is read as "0.5"; the sign is left out of the digits and applied at
    // the end.
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0.0;
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // Leading zeros followed by a non-zero fraction can only underflow, so only a non-zero whole
    // part counts as too large.
    if (result.ec == std::errc::result_out_of_range) {
        if (span.nonZeroWholePart)
            raise(ErrorNumber::Overflow);
        value = 0.0; // too small to hold: a fraction of hundreds of leading zeros
    }
    return span.negative ? -value : value;
}

std::string formatGeneral(double x) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0.0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return text;
}

std::string formatTwoDigits(long long value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest long long from overflowing.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return negative ? "-" + digits : digits;
}

std::string formatFixed2(double x) {
    double rounded = roundHalfEven(x, 2);
    if (rounded == 0.0)
        rounded = 0.0; // drops the sign of -0
    if (!std::isfinite(rounded))
        return formatGeneral(rounded);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

Fixed4 Fixed4::fromDouble(double value) {
    // The rounded value times 10000 need not be whole in binary, so rint snaps it to the nearest
    // count.
    const double scaled = std::rint(roundHalfEven(value, 4) * 10000.0);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        raise(ErrorNumber::Overflow);
    return Fixed4(static_cast<std::int64_t>(scaled));
}

std::string Fixed4::toString() const {
    const bool negative = m_raw < 0;
    const std::uint64_t magnitude =
        negative ? 0ULL - static_cast<std::uint64_t>(m_raw) : static_cast<std::uint64_t>(m_raw);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10000);
    std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Padding to four digits before stripping zeros keeps each digit in its place: raw 5 gives
        // "0005", written 0.0005, and raw 5000 gives "5", written 0.5.
        digits.insert(digits.begin(), 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

} // namespace nuvar
