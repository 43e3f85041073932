#pragma once

// One JSON object on one line, keys in the order they are added.

#include <string>
#include <string_view>

namespace nuvar::cli {

class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& addNumber(std::string_view key, double value); // shortest 15-digit form
    JsonObject& addInteger(std::string_view key, long long value);
    JsonObject& addTextOrNull(std::string_view key, std::string_view text); // null for an empty text
    std::string str() const { return m_body + "}"; }

private:
    void key(std::string_view name);
    std::string m_body = "{";
};

std::string jsonString(std::string_view text);

} // namespace nuvar::cli
