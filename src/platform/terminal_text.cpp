/*
 * Escapes control characters and invalid UTF-8 in text headed for a terminal. escapeInto walks the
 * text one character at a time, using decodeUtf8 to measure each one, and writes it either
 * unchanged or as a backslash escape. escapeControls runs it with no limit; quoteForMessage runs
 * it with a character cap and adds the quotes and the "..." mark.
 */
#include "platform/terminal_text.h"

#include "core/display_text.h"

#include <cstdint>
#include <cstdio>

namespace nuvar {

namespace {

// The length of the UTF-8 sequence at the start of text and its code point, or 0 for a byte
// that starts no valid sequence (overlong forms and surrogates included).
std::size_t decodeUtf8(std::string_view text, char32_t& codePoint) {
    // Reading through unsigned char keeps the masks and comparisons free of negative values from a
    // signed char; text must not be empty, which escapeInto ensures.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        codePoint = first;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if ((first & 0xe0) == 0xc0) {
        length = 2;
        codePoint = first & 0x1f;
        minimum = 0x80;
    } else if ((first & 0xf0) == 0xe0) {
        length = 3;
        codePoint = first & 0x0f;
        minimum = 0x800;
    } else if ((first & 0xf8) == 0xf0) {
        length = 4;
        codePoint = first & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so only its lead byte is
    // escaped and the bytes after it are looked at one by one.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3f);
    }
    // For example, C0 80 decodes to 0, which is below the two-byte minimum 0x80, so the overlong
    // form is refused.
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

void appendHex(std::string& out, const char* format, unsigned value) {
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

// Escapes at most maxCharacters characters of text; returns whether text had more.
bool escapeInto(std::string& out, std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    while (!text.empty()) {
        // The cap is checked before the next character is counted, so text with exactly
        // maxCharacters characters ends on empty input and returns false, without "...".
        if (characters == maxCharacters)
            return true;
        ++characters;
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8(text, codePoint);
        // An invalid byte counts as one character and consumes exactly one byte.
        if (length == 0) {
            appendHex(out, "\\x%02x", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        switch (codePoint) {
        case U'\n':
            out += "\\n";
            break;
        case U'\r':
            out += "\\r";
            break;
        case U'\t':
            out += "\\t";
            break;
        default:
            if (codePoint < 0x20 || codePoint == 0x7f)
                appendHex(out, "\\x%02x", static_cast<unsigned>(codePoint));
            else if ((codePoint >= 0x80 && codePoint <= 0x9f) || isDirectionControl(codePoint))
                appendHex(out, "\\u%04x", static_cast<unsigned>(codePoint));
            else
                out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return false;
}

} // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // With npos as the cap, the count can never reach it, so the whole text is escaped.
    escapeInto(out, text, std::string_view::npos);
    return out;
}

std::string quoteForMessage(std::string_view text, std::size_t maxCharacters) {
    std::string out = "'";
    if (escapeInto(out, text, maxCharacters))
        out += "...";
    out += '\'';
    return out;
}

} // namespace nuvar
