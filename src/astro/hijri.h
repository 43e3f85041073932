#pragma once

// The Hijri date of a day on the Umm al-Qura calendar (ICU's "islamic-umalqura"; outside its
// table ICU continues with the tabular Islamic calendar). The Hijri date changes at civil
// midnight with the date of the moment, not at sunset.

#include "astro/records.h"
#include "core/failure.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuvar {

enum class CalendarKind : std::int16_t { Gregorian = 0, Hijri = 1 };

struct HijriDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    friend bool operator==(const HijriDate&, const HijriDate&) = default;
};

// The Hijri date of the civil date of a moment (days since 1899-12-30). Throws FailureError for
// a moment outside the years 100 to 9999 or when the calendar cannot be built.
HijriDate toHijri(double moment);

// The moment (00:00) of a Hijri date; throws TypeMismatch for a date that does not exist.
double fromHijri(const HijriDate& date);

// Whether the civil date of a moment lies in Ramadan. The calendar is asked once per Hijri month:
// the days of the month last asked about are kept, so a run of days (a report, the main cycle)
// costs a calendar look-up a month, not one a day. Throws as toHijri does.
class RamadanDays {
public:
    bool contains(double moment);

private:
    double m_first = 0.0; // the civil dates [m_first, m_next) of the month last asked about
    double m_next = 0.0;
    bool m_ramadan = false;
};

// A date text "YYYY-MM-DD" read in one calendar and written in another with a format: "Short
// Date" (yyyy-mm-dd), "Long Date" (d mmmm yyyy) or a pattern of d, dd, m, mm, mmm (the first
// three letters of the month name), mmmm, yy and yyyy, other characters standing as they are.
// Gregorian month names are English, Hijri month names the program's own. A failure is
// reported ("In convert datestring " + description + number) and gives an empty text.
std::string convertDatestring(const std::string& dateText, CalendarKind readIn, CalendarKind writeIn,
                              std::string_view format, FailureSink& sink);

// The Hijri date of the moment's calendar day as two lines joined by a carriage return (13):
// the day with two digits, then the month name from monthNames and the year ("07\rMuharram
// 1433"). A moment without a calendar date (outside the years 100 to 9999) is reported once
// ("In getHijriDate " + description + number) and gives an empty text.
std::string getHijriDate(double moment, const std::array<std::string, 12>& monthNames, FailureSink& sink);

// The Hijri month names as a language writes them (an ISO 639 code: "ar", "tr"), from ICU's
// Islamic calendar data (UTF-8). None when ICU has no names of that language's own.
std::optional<std::array<std::string, 12>> hijriMonthNamesIn(const std::string& language);

} // namespace nuvar
