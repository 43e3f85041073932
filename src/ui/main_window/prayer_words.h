#pragma once

// The words of the day's events as the main window and the tray show them, in the user's
// language: the time table's names, the countdown, the notes on the sky, the Qibla label and the
// Hijri month names. The command line keeps the core's English.

#include "astro/methods/method_times.h"
#include "scheduler/next_prayer.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace nuvar {

class TranslatedCountdownWording final : public CountdownWording {
public:
    std::string hours(long long count) const override;
    std::string minutes(long long count) const override;
    std::string hoursAndMinutesFor(const std::string& hours, const std::string& minutes,
                                   const std::string& event) const override;
    std::string minutesFor(const std::string& minutes, const std::string& event) const override;
    std::string eventName(std::string_view name) const override;
};

// The time table's name of a column, Fajr (0) to Isha (5).
QString prayerColumnName(int column);
// The time table's column of an event the countdown names ("FAJR" to "ISHA"); -1 for another.
int prayerColumnOf(std::string_view countdownName);

// What the status line says of a day whose Sun leaves prayers without a time; empty for a
// normal day.
QString skyConditionNote(SkyCondition condition);

// "Qibla Direction= 67.36 Degrees from North Anticlockwise", for the angle as it is shown
// ("67.36" in the reader's digits).
QString qiblaLabel(const QString& degrees);

// The Hijri month names in the language the program speaks: ICU's where it has that
// language's own, else the program's names through its translation.
std::array<std::string, 12> shownHijriMonthNames();

} // namespace nuvar
