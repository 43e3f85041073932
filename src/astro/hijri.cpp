/*
 * Converts between civil date values and Umm al-Qura Hijri dates through an ICU calendar, and
 * builds date texts from them. Each conversion clones one shared UTC prototype calendar. toHijri
 * sets the clone's time from the civil date and reads the Hijri fields; fromHijri sets the fields
 * on a strict clone and reads the time back. RamadanDays keeps the bounds of the last Hijri month
 * it looked up. convertDatestring and getHijriDate run their work through runStep, so a failure is
 * reported to the sink and gives an empty text instead of escaping.
 */
#include "astro/hijri.h"

#include "core/datetime.h"
#include "core/numbers.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace nuvar {

namespace {

constexpr FailureStyle kConvertDatestringStyle{"In convert datestring "};
constexpr FailureStyle kHijriDateStyle{"In getHijriDate "};

// The date value of the Unix epoch: (date - 25569) * 86400000 gives ICU's milliseconds, so date
// 25570 maps to 86400000, one day after the epoch.
constexpr double kUnixEpochDateValue = 25569.0;
constexpr double kMillisecondsPerDay = 86400000.0;

const std::array<std::string_view, 12> kGregorianMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// One Umm al-Qura calendar in UTC, built once and cloned per use: with a fixed zone the
// calendar's day is the civil date itself.
std::unique_ptr<icu::Calendar> newUmmAlQuraCalendar() {
    // Built once under the language's static initialisation. Any status failure, null result or
    // calendar type other than islamic-umalqura leaves the prototype null for good.
    static const std::unique_ptr<icu::Calendar> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        // createInstance adopts the zone it is given, so it gets its own clone of GMT rather than
        // the shared instance.
        std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("en@calendar=islamic-umalqura"), status));
        if (U_FAILURE(status) || !calendar || std::string_view(calendar->getType()) != "islamic-umalqura")
            calendar.reset();
        return calendar;
    }();
    // A null prototype is never rebuilt, so every later call raises the same error.
    if (!prototype)
        raise(ErrorNumber::ObjectRequired);
    // Each caller sets fields and time on its own clone, leaving the shared prototype untouched.
    std::unique_ptr<icu::Calendar> calendar(prototype->clone());
    if (!calendar)
        raise(ErrorNumber::OutOfMemory);
    return calendar;
}

double civilDateOf(double moment) {
    if (!hasCalendarDate(moment))
        raise(ErrorNumber::Overflow);
    return datePart(moment);
}

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

DateParts partsIn(CalendarKind calendar, double civilDate) {
    if (calendar == CalendarKind::Hijri) {
        const HijriDate hijri = toHijri(civilDate);
        return {hijri.year, hijri.month, hijri.day};
    }
    const CivilDateTime civil = toCivil(civilDate);
    return {civil.year, civil.month, civil.day};
}

// "YYYY-MM-DD" read in a calendar, as the civil date it names.
double readDateText(const std::string& text, CalendarKind calendar) {
    // A Gregorian text goes to parseIsoDate. A Hijri text is checked here by shape: ten
    // characters, dashes at 4 and 7, digits elsewhere. std::stoi then cannot fail, and
    // "1433-01-17" becomes fromHijri({1433, 1, 17}).
    if (calendar == CalendarKind::Gregorian) {
        const auto date = parseIsoDate(text);
        if (!date)
            raise(ErrorNumber::TypeMismatch);
        return *date;
    }
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        raise(ErrorNumber::TypeMismatch);
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9')
            raise(ErrorNumber::TypeMismatch);
    }
    return fromHijri(
        {std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))});
}

std::string_view monthName(CalendarKind calendar, int month) {
    if (month < 1 || month > 12)
        raise(ErrorNumber::SubscriptOutOfRange);
    if (calendar == CalendarKind::Hijri)
        return defaultHijriMonthNames()[static_cast<std::size_t>(month - 1)];
    return kGregorianMonthNames[static_cast<std::size_t>(month - 1)];
}

// Reads the format as runs of one repeated character. "dd-mmm-yyyy" on Hijri day 17, month 1, year
// 1433 gives "17-Muh-1433". A run no case accepts, such as "ddd" or "yyy", is copied as it stands.
std::string formatDate(const DateParts& date, CalendarKind calendar, std::string_view format) {
    if (format == "Short Date")
        format = "yyyy-mm-dd";
    else if (format == "Long Date")
        format = "d mmmm yyyy";
    std::string text;
    std::size_t i = 0;
    while (i < format.size()) {
        const char letter = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == letter)
            ++run;
        if (letter == 'd' && run <= 2) {
            text += run == 2 ? formatTwoDigits(date.day) : std::to_string(date.day);
        } else if (letter == 'm' && run <= 4) {
            if (run <= 2)
                text += run == 2 ? formatTwoDigits(date.month) : std::to_string(date.month);
            else if (run == 3)
                text += monthName(calendar, date.month).substr(0, 3);
            else
                text += monthName(calendar, date.month);
        } else if (letter == 'y' && (run == 2 || run == 4)) {
            // yy keeps the last two digits, so 1433 is written as 33.
            text += run == 4 ? std::to_string(date.year) : formatTwoDigits(date.year % 100);
        } else {
            text.append(run, letter);
        }
        i += run;
    }
    return text;
}

} // namespace

const std::array<std::string, 12>& defaultHijriMonthNames() {
    static const std::array<std::string, 12> names = {
        "Muharram", "Safar",    "Rabi Ul Awwal", "Rabi Ul Akhar", "Jamad Ul Awwal", "Jamad Ul Akhar",
        "Rajab",    "Sha'aban", "Ramadan",       "Shawwal",       "Dhul Qa'ad",     "Dhul Hijja"};
    return names;
}

HijriDate toHijri(double moment) {
    const double civilDate = civilDateOf(moment);
    std::unique_ptr<icu::Calendar> calendar = newUmmAlQuraCalendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime((civilDate - kUnixEpochDateValue) * kMillisecondsPerDay, status);
    HijriDate date;
    // ICU months start at 0, hence the + 1. ICU calls do nothing once status has failed, so a
    // single check after the three reads covers them all.
    date.year = calendar->get(UCAL_EXTENDED_YEAR, status);
    date.month = calendar->get(UCAL_MONTH, status) + 1;
    date.day = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status))
        raise(ErrorNumber::InvalidProcedureCall);
    return date;
}

double fromHijri(const HijriDate& date) {
    // No Hijri month has more than 30 days, so larger days and bad months are refused before ICU
    // is asked.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30)
        raise(ErrorNumber::TypeMismatch);
    std::unique_ptr<icu::Calendar> calendar = newUmmAlQuraCalendar();
    // Non-lenient, so day 30 of a 29-day month fails in getTime instead of rolling into the next
    // month. clear() drops the clone's current time so no unset field keeps a value from it.
    calendar->setLenient(false);
    calendar->clear();
    calendar->set(UCAL_EXTENDED_YEAR, date.year);
    calendar->set(UCAL_MONTH, date.month - 1);
    calendar->set(UCAL_DATE, date.day);
    UErrorCode status = U_ZERO_ERROR;
    const UDate milliseconds = calendar->getTime(status);
    if (U_FAILURE(status))
        raise(ErrorNumber::TypeMismatch); // the 30th of a month of 29 days
    // floor keeps a moment before 1970, whose milliseconds are negative, on its own day rather
    // than the next.
    const double moment = std::floor(milliseconds / kMillisecondsPerDay) + kUnixEpochDateValue;
    if (!hasCalendarDate(moment))
        raise(ErrorNumber::Overflow);
    return moment;
}

// With m_first and m_next both 0 the range is empty, so the first call always asks the calendar.
// After that, any date inside the cached month is answered without a lookup.
bool RamadanDays::contains(double moment) {
    const double date = civilDateOf(moment);
    if (date >= m_first && date < m_next)
        return m_ramadan;
    const HijriDate hijri = toHijri(date);
    // Dhul Hijja (12) is followed by Muharram of the next year.
    const HijriDate following =
        hijri.month == 12 ? HijriDate{hijri.year + 1, 1, 1} : HijriDate{hijri.year, hijri.month + 1, 1};
    const double first = fromHijri({hijri.year, hijri.month, 1});
    m_next = fromHijri(following);
    m_first = first;
    m_ramadan = hijri.month == 9;
    return m_ramadan;
}

std::string convertDatestring(const std::string& dateText, CalendarKind readIn, CalendarKind writeIn,
                              std::string_view format, FailureSink& sink) {
    std::string text;
    // text is assigned only after both reading and formatting succeed, so a failure in either
    // leaves it empty.
    runStep(sink, kConvertDatestringStyle, [&] {
        const double civilDate = readDateText(dateText, readIn);
        text = formatDate(partsIn(writeIn, civilDate), writeIn, format);
    });
    return text;
}

std::string getHijriDate(double moment, const std::array<std::string, 12>& monthNames, FailureSink& sink) {
    // Every later step works on the moment's date: when it has none, there is nothing to build
    // and one report says why.
    std::string gregorianText;
    if (!runStep(sink, kHijriDateStyle, [&] { gregorianText = formatIsoDate(civilDateOf(moment)); }))
        return {};

    // The first two characters of "dd-mmm-yyyy" are the two-digit Hijri day.
    const std::string dayText =
        convertDatestring(gregorianText, CalendarKind::Gregorian, CalendarKind::Hijri, "dd-mmm-yyyy", sink)
            .substr(0, 2);
    HijriDate hijri;
    if (!runStep(sink, kHijriDateStyle, [&] { hijri = toHijri(moment); }))
        return {};
    // toHijri gives months 1 to 12, so month - 1 always indexes within monthNames.
    return dayText + '\r' + monthNames[static_cast<std::size_t>(hijri.month - 1)] + ' ' +
           std::to_string(hijri.year);
}

namespace {

// The wide month names of the Islamic calendar in a locale; none when ICU cannot give twelve.
std::optional<std::array<std::string, 12>> islamicMonthNames(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, "islamic", status);
    if (U_FAILURE(status))
        return std::nullopt;
    int32_t count = 0;
    const icu::UnicodeString* months =
        symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    // Fewer than twelve wide names counts as no data.
    if (!months || count < 12)
        return std::nullopt;
    std::array<std::string, 12> names;
    // toUTF8String appends the UTF-16 name, converted, to the still empty string.
    for (std::size_t i = 0; i < names.size(); ++i)
        months[i].toUTF8String(names[i]);
    return names;
}

} // namespace

// An empty code gives none without asking ICU. The root's names are looked up once and compared on
// every later call.
std::optional<std::array<std::string, 12>> hijriMonthNamesIn(const std::string& language) {
    if (language.empty())
        return std::nullopt;
    const auto names = islamicMonthNames(icu::Locale(language.c_str()));
    // A language ICU holds no data for falls back to the root's transliterations, which are no
    // language's own.
    static const auto rootNames = islamicMonthNames(icu::Locale::getRoot());
    if (!names || names == rootNames)
        return std::nullopt;
    return names;
}

} // namespace nuvar
