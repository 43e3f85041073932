#include "ui/main_window/prayer_words.h"

#include "astro/hijri.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace nuvar {

namespace {

constexpr char kContext[] = "PrayerWords";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

std::string translatedUtf8(const char* text) {
    return translated(text).toStdString();
}

// The countdown's names of the events, as the core gives them, in the time table's column order.
constexpr std::pair<const char*, const char*> kEventNames[] = {
    //: The countdown's name of the dawn prayer, written in capitals in English.
    {"FAJR", QT_TRANSLATE_NOOP("PrayerWords", "FAJR")},
    //: The countdown's name of sunrise, written in capitals in English.
    {"SUNRISE", QT_TRANSLATE_NOOP("PrayerWords", "SUNRISE")},
    //: The countdown's name of the noon prayer, written in capitals in English.
    {"ZUHR", QT_TRANSLATE_NOOP("PrayerWords", "ZUHR")},
    //: The countdown's name of the afternoon prayer, written in capitals in English.
    {"ASR", QT_TRANSLATE_NOOP("PrayerWords", "ASR")},
    //: The countdown's name of the sunset prayer, written in capitals in English.
    {"MAGRIB", QT_TRANSLATE_NOOP("PrayerWords", "MAGRIB")},
    //: The countdown's name of the night prayer, written in capitals in English.
    {"ISHA", QT_TRANSLATE_NOOP("PrayerWords", "ISHA")},
};

// The time table's names, Fajr to Isha.
constexpr const char* kColumnNames[6] = {
    //: The dawn prayer, a column of the time table.
    QT_TRANSLATE_NOOP("PrayerWords", "Fajr"),
    //: Sunrise, a column of the time table.
    QT_TRANSLATE_NOOP("PrayerWords", "Sun Rise"),
    //: The noon prayer, a column of the time table.
    QT_TRANSLATE_NOOP("PrayerWords", "Zuhr"),
    //: The afternoon prayer, a column of the time table.
    QT_TRANSLATE_NOOP("PrayerWords", "Asr"),
    //: The sunset prayer, a column of the time table.
    QT_TRANSLATE_NOOP("PrayerWords", "Maghrib"),
    //: The night prayer, a column of the time table.
    QT_TRANSLATE_NOOP("PrayerWords", "Isha"),
};

// The program's own Hijri month names, for a language ICU has none of its own for.
constexpr const char* kHijriMonthNames[12] = {
    QT_TRANSLATE_NOOP("PrayerWords", "Muharram"),       QT_TRANSLATE_NOOP("PrayerWords", "Safar"),
    QT_TRANSLATE_NOOP("PrayerWords", "Rabi Ul Awwal"),  QT_TRANSLATE_NOOP("PrayerWords", "Rabi Ul Akhar"),
    QT_TRANSLATE_NOOP("PrayerWords", "Jamad Ul Awwal"), QT_TRANSLATE_NOOP("PrayerWords", "Jamad Ul Akhar"),
    QT_TRANSLATE_NOOP("PrayerWords", "Rajab"),          QT_TRANSLATE_NOOP("PrayerWords", "Sha'aban"),
    QT_TRANSLATE_NOOP("PrayerWords", "Ramadan"),        QT_TRANSLATE_NOOP("PrayerWords", "Shawwal"),
    QT_TRANSLATE_NOOP("PrayerWords", "Dhul Qa'ad"),     QT_TRANSLATE_NOOP("PrayerWords", "Dhul Hijja"),
};

} // namespace

std::string TranslatedCountdownWording::hours(long long count) const {
    // English says "1 Hour" without a translation's plural forms to choose it.
    if (count == 1)
        return translatedUtf8(QT_TRANSLATE_NOOP("PrayerWords", "1 Hour"));
    //: The hours of the countdown; %n is more than one.
    const char* const text = QT_TRANSLATE_N_NOOP("PrayerWords", "%n Hours");
    return QCoreApplication::translate(kContext, text, nullptr, static_cast<int>(count)).toStdString();
}

std::string TranslatedCountdownWording::minutes(long long count) const {
    if (count == 1)
        return translatedUtf8(QT_TRANSLATE_NOOP("PrayerWords", "1 Minute"));
    //: The minutes of the countdown; %n is more than one.
    const char* const text = QT_TRANSLATE_N_NOOP("PrayerWords", "%n Minutes");
    return QCoreApplication::translate(kContext, text, nullptr, static_cast<int>(count)).toStdString();
}

std::string TranslatedCountdownWording::hoursAndMinutesFor(const std::string& hours,
                                                           const std::string& minutes,
                                                           const std::string& event) const {
    //: The countdown: %1 the hours ("2 Hours"), %2 the minutes ("15 Minutes"), %3 the prayer.
    return translated(QT_TRANSLATE_NOOP("PrayerWords", "%1 and %2 for %3"))
        .arg(QString::fromStdString(hours), QString::fromStdString(minutes), QString::fromStdString(event))
        .toStdString();
}

std::string TranslatedCountdownWording::minutesFor(const std::string& minutes,
                                                   const std::string& event) const {
    //: The countdown under an hour: %1 the minutes ("15 Minutes"), %2 the prayer.
    return translated(QT_TRANSLATE_NOOP("PrayerWords", "%1 for %2"))
        .arg(QString::fromStdString(minutes), QString::fromStdString(event))
        .toStdString();
}

std::string TranslatedCountdownWording::eventName(std::string_view name) const {
    const int column = prayerColumnOf(name);
    return column < 0 ? std::string(name) : translatedUtf8(kEventNames[column].second);
}

QString prayerColumnName(int column) {
    return translated(kColumnNames[column]);
}

int prayerColumnOf(std::string_view countdownName) {
    const auto row =
        std::find_if(std::begin(kEventNames), std::end(kEventNames),
                     [countdownName](const auto& entry) { return countdownName == entry.first; });
    return row == std::end(kEventNames) ? -1 : static_cast<int>(row - std::begin(kEventNames));
}

QString skyConditionNote(SkyCondition condition) {
    switch (condition) {
    case SkyCondition::TwilightByRule:
        return translated(QT_TRANSLATE_NOOP(
            "PrayerWords", "Twilight lasts all night: Fajr and Isha follow the high-latitude rule"));
    case SkyCondition::EndlessTwilight:
        return translated(QT_TRANSLATE_NOOP(
            "PrayerWords", "Twilight lasts all night: no Fajr or Isha time without a high-latitude rule"));
    case SkyCondition::PolarDay:
        return translated(QT_TRANSLATE_NOOP("PrayerWords", "Polar day: the Sun does not set today"));
    case SkyCondition::PolarNight:
        return translated(QT_TRANSLATE_NOOP("PrayerWords", "Polar night: the Sun does not rise today"));
    case SkyCondition::Normal:
        break;
    }
    return {};
}

QString qiblaLabel(const QString& degrees) {
    //: %1 is an angle in degrees, such as 67.36.
    return translated(
               QT_TRANSLATE_NOOP("PrayerWords", "Qibla Direction= %1 Degrees from North Anticlockwise"))
        .arg(degrees);
}

std::array<std::string, 12> shownHijriMonthNames() {
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (language != QLatin1String("en") && language != QLatin1String("C")) {
        if (const auto names = hijriMonthNamesIn(language.toStdString()))
            return *names;
    }
    std::array<std::string, 12> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = translatedUtf8(kHijriMonthNames[i]);
    return names;
}

} // namespace nuvar
