#pragma once

// Command-line options of nuvar-cli: each command declares the options it takes, the parser
// checks the arguments against them, and typed readers turn the values into numbers and dates.
// Anything wrong with the user's input is a UsageError: one line on stderr, exit status 2.

#include "core/value_ranges.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an option's value as the command will and throws UsageError when it is no good.
using ValueCheck = std::function<void(const std::string& text)>;

// A command that cannot do its work for a reason outside its input (a database that cannot be
// opened): one line on stderr, exit status 1.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OptionSet {
public:
    // Declares "--name" (with its dashes); a value option takes the next argument as its value.
    // A value's check runs as the arguments are parsed, before the command reads or writes any
    // file, so a run refused for its input leaves every file as it was.
    OptionSet& flag(std::string name);
    OptionSet& value(std::string name, ValueCheck check = {});
    // A value option that may be given several times; texts() has every value in order.
    OptionSet& repeatable(std::string name, ValueCheck check = {});
    // Two options that cannot be given together; parse refuses them with the message.
    OptionSet& exclusive(std::string first, std::string second, std::string message);

    // Reads the arguments that follow the command name. "--name value" and "--name=value" both
    // work; an undeclared option, a repeated one, a missing value, a bare word, a value its check
    // refuses or two exclusive options are an error.
    void parse(const std::vector<std::string>& arguments);

    bool has(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;
    std::vector<std::string> texts(std::string_view name) const;

private:
    std::map<std::string, bool, std::less<>> m_declared; // name -> takes a value
    std::map<std::string, std::string, std::less<>> m_given;
    std::map<std::string, std::vector<std::string>, std::less<>> m_repeated; // name -> its values
    std::map<std::string, ValueCheck, std::less<>> m_checks;
    struct Exclusion {
        std::string first, second, message;
    };
    std::vector<Exclusion> m_exclusions;
};

// The checks of the common kinds of value, each reading it as the matching reader below does.
ValueCheck numberBetween(std::string option, double low, double high);
ValueCheck wholeNumberBetween(std::string option, int low, int high);
ValueCheck dateCheck(std::string option);
ValueCheck dateTimeCheck(std::string option);
ValueCheck timeZoneCheck(std::string option);

// A decimal number that is the whole text ("10", "-175.2"); finite.
double readNumber(std::string_view option, const std::string& text);
// A number within [low, high].
double readNumberBetween(std::string_view option, const std::string& text, double low, double high);
// A whole number within [low, high].
int readWholeNumber(std::string_view option, const std::string& text, int low, int high);
// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM" of days that exist, as date values.
double readDate(std::string_view option, const std::string& text);
double readDateTime(std::string_view option, const std::string& text);
// The time zones of the world lie from 12 hours behind UTC to 14 ahead.
inline constexpr double kMinTimeZoneHours = valueRange(RangedValue::TimeZone).low;
inline constexpr double kMaxTimeZoneHours = valueRange(RangedValue::TimeZone).high;
// A TimeZone text as the program stores it: ':' becomes '.', and the whole text must then be a
// number ("5:30" reads as 5.3 hours) within the world's time zones.
std::string readTimeZoneText(std::string_view option, const std::string& text);

// Heights above sea level in metres: the Dead Sea shore to above the highest summit.
inline constexpr double kMinHeightMetres = valueRange(RangedValue::Height).low;
inline constexpr double kMaxHeightMetres = valueRange(RangedValue::Height).high;
// --msl: metres within those heights.
double readHeight(std::string_view option, const std::string& text);

} // namespace nuvar::cli
