/*
 * Implements the option parser and the typed readers that commands use. A command declares its
 * options on an OptionSet. parse walks the arguments once: it stores each value in m_given, runs
 * the value's check and appends values of repeatable options, then tests every exclusion. has,
 * text and texts only read what parse stored. The readers all build on readNumber, and each
 * ValueCheck factory wraps a reader and drops its result, so the same rules apply at parse time
 * and at read time.
 */
#include "cli/options.h"

#include "core/datetime.h"
#include "core/numbers.h"
#include "platform/terminal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nuvar::cli {

namespace {

std::string quoted(const std::string& text) {
    return quoteForMessage(text);
}

} // namespace

OptionSet& OptionSet::flag(std::string name) {
    // The bool records whether the option takes a value; declaring the same name again overwrites
    // it, so the last declaration wins.
    m_declared[std::move(name)] = false;
    return *this;
}

OptionSet& OptionSet::value(std::string name, ValueCheck check) {
    if (check)
        m_checks[name] = std::move(check);
    m_declared[std::move(name)] = true;
    return *this;
}

OptionSet& OptionSet::repeatable(std::string name, ValueCheck check) {
    // operator[] creates an empty value list, and the presence of that key is what marks the
    // option as repeatable for parse and texts.
    m_repeated[name];
    return value(std::move(name), std::move(check));
}

OptionSet& OptionSet::exclusive(std::string first, std::string second, std::string message) {
    m_exclusions.push_back({std::move(first), std::move(second), std::move(message)});
    return *this;
}

void OptionSet::parse(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // This is a prefix test. Values taken by the option before them are skipped by the ++i
        // below, so "--lat -5" works and only stray words reach this test.
        if (argument.rfind("--", 0) != 0)
            throw UsageError("unexpected argument " + quoted(argument));
        const std::size_t equals = argument.find('=');
        // Only the first '=' splits, so "--offset=isha=3" gives the name --offset and the value
        // "isha=3".
        const std::string name = argument.substr(0, equals);
        const auto declared = m_declared.find(name);
        if (declared == m_declared.end())
            throw UsageError("unknown option " + quoted(name));
        const auto repeated = m_repeated.find(name);
        // An entry in m_given means an earlier argument gave this option. Only options with an
        // m_repeated entry may come again, and m_given then keeps the last value.
        if (m_given.count(name) && repeated == m_repeated.end())
            throw UsageError(name + " is given more than once");
        const bool takesValue = declared->second;
        if (!takesValue) {
            if (equals != std::string::npos)
                throw UsageError(name + " takes no value");
            // A flag is stored with an empty text, so has() finds it and text() gives an empty
            // string.
            m_given[name] = {};
        } else if (equals != std::string::npos) {
            m_given[name] = argument.substr(equals + 1);
        } else {
            if (i + 1 >= arguments.size())
                throw UsageError(name + " needs a value");
            // The next argument is taken even when it starts with "--": "--city --lat" sets --city
            // to "--lat".
            m_given[name] = arguments[++i];
        }
        if (const auto check = m_checks.find(name); check != m_checks.end())
            check->second(m_given[name]);
        if (repeated != m_repeated.end())
            repeated->second.push_back(m_given[name]);
    }
    // Exclusions are tested after all arguments are read, so the order of the options on the line
    // does not matter.
    for (const Exclusion& exclusion : m_exclusions) {
        if (has(exclusion.first) && has(exclusion.second))
            throw UsageError(exclusion.message);
    }
}

bool OptionSet::has(std::string_view name) const {
    return m_given.find(name) != m_given.end();
}

std::optional<std::string> OptionSet::text(std::string_view name) const {
    const auto given = m_given.find(name);
    if (given == m_given.end())
        return std::nullopt;
    return given->second;
}

std::vector<std::string> OptionSet::texts(std::string_view name) const {
    const auto repeated = m_repeated.find(name);
    return repeated == m_repeated.end() ? std::vector<std::string>{} : repeated->second;
}

double readNumber(std::string_view option, const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading '+', so one is skipped here: "+5" reads as 5, while
    // "++5" fails.
    if (begin != end && *begin == '+')
        ++begin;
    // The fixed format stops at an exponent, and the result must end at the text's end, so "1e3"
    // and "5x" both fail.
    const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw UsageError(std::string(option) + ": " + quoted(text) + " is not a number");
    return value;
}

double readNumberBetween(std::string_view option, const std::string& text, double low, double high) {
    const double value = readNumber(option, text);
    if (value < low || value > high)
        throw UsageError(std::string(option) + ": " + quoted(text) + " lies outside " + formatGeneral(low) +
                         " to " + formatGeneral(high));
    return value;
}

int readWholeNumber(std::string_view option, const std::string& text, int low, int high) {
    const double value = readNumber(option, text);
    if (value != std::floor(value) || value < low || value > high)
        throw UsageError(std::string(option) + ": " + quoted(text) + " is not a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(value);
}

double readDate(std::string_view option, const std::string& text) {
    const auto date = parseIsoDate(text);
    if (!date)
        throw UsageError(std::string(option) + ": " + quoted(text) + " is not a date YYYY-MM-DD that exists");
    return *date;
}

double readDateTime(std::string_view option, const std::string& text) {
    const auto moment = parseIsoDateTime(text);
    if (!moment)
        throw UsageError(std::string(option) + ": " + quoted(text) +
                         " is not a date and time \"YYYY-MM-DD HH:MM\" that exists");
    return *moment;
}

std::string readTimeZoneText(std::string_view option, const std::string& text) {
    std::string stored = text;
    std::replace(stored.begin(), stored.end(), ':', '.');
    double hours = 0.0;
    try {
        hours = readNumber(option, stored);
    } catch (const UsageError&) {
        // The reader's message is replaced so the user sees the text as typed, with its colon,
        // rather than the dotted form.
        throw UsageError(std::string(option) + ": " + quoted(text) + " is not a number of hours");
    }
    if (!(hours >= kMinTimeZoneHours && hours <= kMaxTimeZoneHours))
        throw UsageError(std::string(option) + ": " + quoted(text) + " lies outside " +
                         formatGeneral(kMinTimeZoneHours) + " to " + formatGeneral(kMaxTimeZoneHours) +
                         " hours");
    return stored;
}

double readHeight(std::string_view option, const std::string& text) {
    return readNumberBetween(option, text, kMinHeightMetres, kMaxHeightMetres);
}

ValueCheck numberBetween(std::string option, double low, double high) {
    // The lambda captures option by value, so the check keeps its own copy of the name once the
    // caller's string is gone.
    return [=](const std::string& text) { readNumberBetween(option, text, low, high); };
}

ValueCheck wholeNumberBetween(std::string option, int low, int high) {
    return [=](const std::string& text) { readWholeNumber(option, text, low, high); };
}

ValueCheck dateCheck(std::string option) {
    return [=](const std::string& text) { readDate(option, text); };
}

ValueCheck dateTimeCheck(std::string option) {
    return [=](const std::string& text) { readDateTime(option, text); };
}

ValueCheck timeZoneCheck(std::string option) {
    return [=](const std::string& text) { readTimeZoneText(option, text); };
}

} // namespace nuvar::cli
