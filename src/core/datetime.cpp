/*
 * Converts between date values (days since 30 December 1899, the fraction being the time of day)
 * and civil dates through a day count from 1970-01-01. daysFromCivil and civilFromDays map dates
 * to and from that count, and kEpochOffset shifts it to day 0. toCivil rounds to whole seconds
 * before it splits a value, and datePart, timeOfDay and truncateToMinute all go through toCivil,
 * so they share that rounding.
 */
#include "core/datetime.h"

#include <cmath>
#include <cstdio>

namespace nuvar {

namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// The day count of day 0; subtracting it turns a count from 1970 into a date value, so
// toDateValue(1900, 1, 1) gives 2 and noon that day gives 2.5.
const long long kEpochOffset = daysFromCivil(1899, 12, 30);

} // namespace

bool hasCalendarDate(double dateValue) {
    constexpr double kFirstDateValue = -657434.0; // 1 January 100
    constexpr double kEndDateValue = 2958466.0;   // 1 January 10000
    return dateValue >= kFirstDateValue && dateValue < kEndDateValue;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must lie in 1 to 12, since it indexes the table directly.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return days[month - 1];
}

double toDateValue(int year, int month, int day, int hour, int minute, int second) {
    const double days = static_cast<double>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochOffset);
    return days + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double toDateValue(const CivilDateTime& c) {
    return toDateValue(c.year, c.month, c.day, c.hour, c.minute, c.second);
}

CivilDateTime toCivil(double dateValue) {
    // Rounds to whole seconds first, then splits the seconds by floor. For -0.25 this gives -21600
    // seconds, which C++ division leaves as 0 days and -21600 seconds; the correction below turns
    // that into day -1 at 64800 seconds, 29 December 1899 18:00.
    long long totalSeconds = std::llround(dateValue * 86400.0);
    long long days = totalSeconds / 86400;
    long long seconds = totalSeconds % 86400;
    if (seconds < 0) {
        seconds += 86400;
        days -= 1;
    }
    CivilDateTime c;
    civilFromDays(days + kEpochOffset, c.year, c.month, c.day);
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    return c;
}

// Because of the rounding in toCivil, a value less than half a second before midnight counts as
// the next day.
double datePart(double dateValue) {
    const CivilDateTime c = toCivil(dateValue);
    return toDateValue(c.year, c.month, c.day);
}

double timeOfDay(double dateValue) {
    return dateValue - datePart(dateValue);
}

double truncateToMinute(double dateValue) {
    CivilDateTime c = toCivil(dateValue);
    c.second = 0;
    return toDateValue(c);
}

std::optional<double> parseIsoDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // sscanf returns 3 only when nothing follows the day, and the length check rejects short
    // fields such as 2011-2-3; years before 1900 are refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || text.size() != 10)
        return std::nullopt;
    if (y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    return toDateValue(y, m, d);
}

std::optional<double> parseIsoDateTime(const std::string& text) {
    if (text.size() != 16 || text[10] != ' ')
        return std::nullopt;
    const auto date = parseIsoDate(text.substr(0, 10));
    int h = 0, mi = 0;
    char tail = 0;
    // The fixed places of the blank and the colon, and a sscanf count of 2, leave no room for
    // seconds or trailing text.
    if (!date || std::sscanf(text.c_str() + 11, "%2d:%2d%c", &h, &mi, &tail) != 2 || text[13] != ':')
        return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59)
        return std::nullopt;
    return *date + (h * 3600.0 + mi * 60.0) / 86400.0;
}

std::string formatIsoDate(double dateValue) {
    const CivilDateTime c = toCivil(dateValue);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buffer;
}

} // namespace nuvar
