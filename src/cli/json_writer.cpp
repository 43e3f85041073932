/*
 * Writes JSON text by hand. jsonString quotes and escapes one string. JsonObject grows its body
 * one member at a time: each adder first writes the key through key(), then the value, and str()
 * closes the brace.
 */
#include "cli/json_writer.h"

#include "core/numbers.h"

#include <cmath>
#include <cstdio>

namespace nuvar::cli {

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

// m_body starts as "{", so a size above one means a member is already written and a comma must
// come first.
void JsonObject::key(std::string_view name) {
    if (m_body.size() > 1)
        m_body += ',';
    m_body += jsonString(name);
    m_body += ':';
}

JsonObject& JsonObject::add(std::string_view name, std::string_view text) {
    key(name);
    m_body += jsonString(text);
    return *this;
}

JsonObject& JsonObject::addNumber(std::string_view name, double value) {
    key(name);
    // JSON has no NaN or infinity.
    m_body += std::isfinite(value) ? formatGeneral(value) : "null";
    return *this;
}

JsonObject& JsonObject::addInteger(std::string_view name, long long value) {
    key(name);
    m_body += std::to_string(value);
    return *this;
}

// An empty text writes null directly. Going through add would write "" instead.
JsonObject& JsonObject::addTextOrNull(std::string_view name, std::string_view text) {
    if (text.empty()) {
        key(name);
        m_body += "null";
        return *this;
    }
    return add(name, text);
}

} // namespace nuvar::cli
