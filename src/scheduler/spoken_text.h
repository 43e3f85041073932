#pragma once

#include <string>
#include <utility>

namespace nuvar {

// A text to say in the user's language, with the same words in English for when no voice
// speaks that language. Made from one English text, both are that text.
struct SpokenText {
    SpokenText(std::string english) : text(english), english(std::move(english)) {}
    SpokenText(const char* english) : SpokenText(std::string(english)) {}
    SpokenText(std::string inLanguage, std::string inEnglish)
        : text(std::move(inLanguage)), english(std::move(inEnglish)) {}
    std::string text;
    std::string english;
    friend bool operator==(const SpokenText&, const SpokenText&) = default;
};

} // namespace nuvar
