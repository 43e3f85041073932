/*
 * Checks typed text against a ValueRange. numberInRange reads the leading number, rounds it to
 * whole when the range asks for that, and yields it only within the bounds; refusalText words the
 * refusal.
 */
#include "core/value_ranges.h"

#include "core/numbers.h"

#include <exception>

namespace nuvar {

std::optional<double> numberInRange(const ValueRange& range, std::string_view text, bool emptyIsZero) {
    if (!beginsWithNumber(text)) {
        // Text of only blanks and tabs counts as 0 when emptyIsZero allows it, because
        // leadingNumber then yields 0.
        const bool empty = text.find_first_not_of(" \t") == std::string_view::npos;
        if (!(empty && emptyIsZero))
            return std::nullopt;
    }
    double number = 0.0;
    try {
        number = leadingNumber(text);
    } catch (const std::exception&) {
        return std::nullopt; // beyond any number, so beyond the range too
    }
    if (range.whole)
        number = roundHalfEven(number);
    if (!(number >= range.low && number <= range.high))
        return std::nullopt;
    return number + 0.0; // never -0
}

std::string refusalText(std::string_view caption, const ValueRange& range) {
    std::string text(caption);
    text += " takes ";
    text += range.what;
    text += '.';
    return text;
}

} // namespace nuvar
