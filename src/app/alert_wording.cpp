#include "app/alert_wording.h"

#include <QCoreApplication>

#include <array>
#include <functional>

namespace nuvar {

namespace {

constexpr const char* kContext = "PrayerAlerts";

//: The spoken warning: %n is the number of minutes, %1 the prayer's name (or sunrise)
constexpr const char* kWarning = QT_TRANSLATE_N_NOOP("PrayerAlerts", "%n minutes remain for %1");
//: Shown at the warning's minute: %n is the number of minutes, %1 the prayer's name; adan is the
//: call to prayer
constexpr const char* kWarningDisabled = QT_TRANSLATE_N_NOOP(
    "PrayerAlerts",
    "It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.");
//: Shown at the prayer's time; Adan is the call to prayer
constexpr const char* kAdanDisabled = QT_TRANSLATE_NOOP(
    "PrayerAlerts", "It is time for Adan. Adan is currently disabled. To hear adan change the settings. ");

// The names of the events the alerts speak of, as the scheduler gives them.
constexpr std::array<const char*, 6> kEventNames{
    QT_TRANSLATE_NOOP("PrayerAlerts", "Fajr"),    QT_TRANSLATE_NOOP("PrayerAlerts", "Sunrise"),
    QT_TRANSLATE_NOOP("PrayerAlerts", "Zuhr"),    QT_TRANSLATE_NOOP("PrayerAlerts", "Asr"),
    QT_TRANSLATE_NOOP("PrayerAlerts", "Maghrib"), QT_TRANSLATE_NOOP("PrayerAlerts", "Isha"),
};

QString translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

std::string eventName(const std::string& name) {
    for (const char* known : kEventNames)
        if (name == known)
            return translated(kContext, known).toStdString();
    return name;
}

// A text of minutes and an event's name, looked up when it is needed, so it follows the
// translation in force; the number of minutes picks the translation's plural form. English
// keeps "minutes" whatever the number, as the command line writes it.
std::function<std::string(std::uint8_t, const std::string&)> minutesAndEvent(const char* source) {
    return [source](std::uint8_t minutes, const std::string& name) {
        return QCoreApplication::translate(kContext, source, nullptr, minutes)
            .arg(QString::fromStdString(eventName(name)))
            .toStdString();
    };
}

} // namespace

AlertWording translatedAlertWording() {
    return AlertWording{minutesAndEvent(kWarning), minutesAndEvent(kWarningDisabled),
                        [] { return translated(kContext, kAdanDisabled).toStdString(); }};
}

} // namespace nuvar
