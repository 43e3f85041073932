#pragma once

// Times of day and dates as the user reads them: on the 12- or the 24-hour clock, in the digits
// of the user's language unless Latin digits are asked for. English (and the C locale) on the
// 12-hour clock reads as the prayer times have always read: "07:01 PM", "12:00 NOON".

#include "astro/records.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>
#include <string>

namespace nuvar {

class TimeFormatter {
public:
    // The command line's texts: the program's own 12-hour clock, dates as the system writes them.
    TimeFormatter();
    // clockHours 12 or 24 is that clock; any other number is the locale's custom.
    TimeFormatter(const QLocale& locale, int clockHours, bool latinDigits);
    // For the settings' clock and digits, in the program's language (QLocale's default).
    static TimeFormatter forSettings(const SettingsRecord& settings);

    bool twentyFourHour() const { return m_twentyFourHour; }

    // A time of day given as a fraction of a day: the minute it falls in.
    QString timeOfDay(double dayFraction) const;
    // A prayer's time as the core gives it: its text when that holds no time (the no-time mark,
    // or nothing after a failed step), else its time of day.
    QString prayerTime(const std::string& coreText, double dayFraction) const;
    // A date in the locale's short form.
    QString date(const QDate& day) const;
    // A text made with Latin digits (a countdown, a number) in the digits the user reads.
    QString digits(const QString& text) const;

private:
    QString readable(const QString& localeText) const;

    QLocale m_locale;
    bool m_twentyFourHour = false;
    bool m_latinDigits = false;
    bool m_programClock = true; // the 12-hour clock as the core writes it
    QString m_pattern;          // the locale's pattern otherwise
    std::array<QString, 10> m_localDigits;
};

} // namespace nuvar
