#pragma once

// Date-time values: days since 30 December 1899 (day 0) as a double, the fraction being the
// time of day. These helpers convert between that form and the civil calendar (proleptic
// Gregorian). Only dates from 1 January 1900 on are used by the program.

#include <optional>
#include <string>

namespace nuvar {

struct CivilDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The date value of a civil date and time. Seconds may be fractional in the result only
// through the arguments; the value is exact to the second.
double toDateValue(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
double toDateValue(const CivilDateTime& civil);

// The civil date and time of a value, rounded to the whole second.
CivilDateTime toCivil(double dateValue);

// Whole days (the date at 00:00) and the time of day (0 <= t < 1) of a value.
double datePart(double dateValue);
double timeOfDay(double dateValue);

// The value with its seconds dropped (the time truncated to the whole minute).
double truncateToMinute(double dateValue);

// Whether a value has a date in the calendar the program holds, 1 January 100 to 31 December 9999
// (never for NaN). Outside it a moment has no civil date.
bool hasCalendarDate(double dateValue);

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM"; nullopt for text that is no such date or a date that does
// not exist (2011-02-30).
std::optional<double> parseIsoDate(const std::string& text);
std::optional<double> parseIsoDateTime(const std::string& text);
std::string formatIsoDate(double dateValue);

} // namespace nuvar
