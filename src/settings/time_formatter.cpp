#include "settings/time_formatter.h"

#include "astro/prayer_times.h"

#include <QTime>

#include <cmath>

namespace nuvar {

namespace {

bool writesEnglish(const QLocale& locale) {
    return locale.language() == QLocale::C || locale.language() == QLocale::English;
}

// Whether a pattern letter at i is the AM/PM mark ("AP", "ap", "Ap", "aP", "A", "a").
qsizetype markLength(const QString& pattern, qsizetype i) {
    const QChar c = pattern.at(i);
    if (c != QLatin1Char('a') && c != QLatin1Char('A'))
        return 0;
    const bool pairedWithP = i + 1 < pattern.size() &&
                             (pattern.at(i + 1) == QLatin1Char('p') || pattern.at(i + 1) == QLatin1Char('P'));
    return pairedWithP ? 2 : 1;
}

bool hasMark(const QString& pattern) {
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && markLength(pattern, i) > 0)
            return true;
    }
    return false;
}

// The locale's short time pattern on the wanted clock, to the minute: the hour letters become
// those of that clock, the AM/PM mark goes (with the blanks beside it) or is added after the
// minutes, the seconds go with their separator. Quoted literal text stays as it is.
QString clockPattern(const QString& own, bool twentyFourHour) {
    QString pattern;
    bool quoted = false;
    bool dropBlanks = false;
    const bool twelveHourOwn = hasMark(own);
    for (qsizetype i = 0; i < own.size(); ++i) {
        const QChar c = own.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            pattern += c;
            continue;
        }
        if (quoted) {
            pattern += c;
            continue;
        }
        if (dropBlanks && c.isSpace())
            continue;
        dropBlanks = false;
        if (const qsizetype mark = markLength(own, i); mark > 0) {
            if (twentyFourHour) {
                while (!pattern.isEmpty() && pattern.back().isSpace())
                    pattern.chop(1);
                dropBlanks = true;
            } else {
                pattern += own.mid(i, mark);
            }
            i += mark - 1;
        } else if (c == QLatin1Char('s')) {
            if (!pattern.isEmpty() && !pattern.back().isLetter())
                pattern.chop(1); // the separator before the seconds
            while (i + 1 < own.size() && own.at(i + 1) == c)
                ++i;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('H')) {
            // A 12-hour pattern made 24-hour writes the hour in two digits, as 24-hour clocks do.
            qsizetype run = 1;
            while (i + 1 < own.size() && own.at(i + 1) == c) {
                ++i;
                ++run;
            }
            if (twentyFourHour && twelveHourOwn)
                run = 2;
            pattern += QString(run, twentyFourHour ? QLatin1Char('H') : QLatin1Char('h'));
        } else {
            pattern += c;
        }
    }
    pattern = pattern.trimmed();
    if (!twentyFourHour && !twelveHourOwn)
        pattern += QStringLiteral(" AP");
    return pattern;
}

} // namespace

TimeFormatter::TimeFormatter() : m_locale(QLocale::system()) {
    for (int d = 0; d < 10; ++d)
        m_localDigits[std::size_t(d)] = QString(QLatin1Char(char('0' + d)));
}

TimeFormatter::TimeFormatter(const QLocale& locale, int clockHours, bool latinDigits)
    : m_locale(locale), m_latinDigits(latinDigits) {
    const QString own = locale.timeFormat(QLocale::ShortFormat);
    if (clockHours == 12 || clockHours == 24)
        m_twentyFourHour = clockHours == 24;
    else // the C locale's own pattern is a technical one: it reads as the program always did
        m_twentyFourHour = locale.language() != QLocale::C && !hasMark(own);
    m_programClock = !m_twentyFourHour && writesEnglish(locale);
    if (!m_programClock)
        m_pattern = clockPattern(own, m_twentyFourHour);
    for (int d = 0; d < 10; ++d)
        m_localDigits[std::size_t(d)] =
            latinDigits ? QString(QLatin1Char(char('0' + d))) : locale.toString(d);
}

TimeFormatter TimeFormatter::forSettings(const SettingsRecord& settings) {
    return TimeFormatter(QLocale(), settings.clockhours, settings.latindigits);
}

QString TimeFormatter::timeOfDay(double dayFraction) const {
    // The minute the moment falls in, as a clock shows it; a fraction computed from a whole
    // minute may lie a rounding error below it.
    const auto minutes = static_cast<long long>(std::floor(dayFraction * 1440.0 + 1e-6));
    const int minute = static_cast<int>((minutes % 1440 + 1440) % 1440);
    if (m_programClock)
        return QString::fromStdString(clockTextOfMinute(minute));
    return readable(m_locale.toString(QTime(minute / 60, minute % 60), m_pattern));
}

QString TimeFormatter::prayerTime(const std::string& coreText, double dayFraction) const {
    if (!hasClockTime(coreText))
        return QString::fromStdString(coreText);
    return timeOfDay(dayFraction);
}

QString TimeFormatter::date(const QDate& day) const {
    return readable(m_locale.toString(day, QLocale::ShortFormat));
}

QString TimeFormatter::digits(const QString& text) const {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            shown += m_localDigits[std::size_t(c.unicode() - '0')];
        else
            shown += c;
    }
    return shown;
}

// The locale writes its own digits; with Latin digits asked for, each becomes its Latin one.
QString TimeFormatter::readable(const QString& localeText) const {
    if (!m_latinDigits)
        return localeText;
    QString shown = localeText;
    for (QChar& c : shown) {
        if (c.isDigit() && c.digitValue() >= 0)
            c = QLatin1Char(char('0' + c.digitValue()));
    }
    return shown;
}

} // namespace nuvar
