#pragma once

// The adhan at prayer time and the spoken warning before it. Both checks run on every tick of
// the main timer, so each holds on every tick of its minute; each prayer's adhan and each
// prayer's warning act once a day, on the first tick that finds them due. They act on the
// settings in force (ProgramState::settings). Sound, speech and messages come in through the
// small interfaces below, so the decisions can be walked tick by tick without a desktop.

#include "astro/prayer_times.h"
#include "astro/records.h"
#include "core/clock.h"
#include "core/failure.h"
#include "scheduler/clock_jumps.h"
#include "scheduler/shared_prayer_day.h"
#include "scheduler/spoken_text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nuvar {

// One sound at a time, played in the background: a new sound cuts the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& path) = 0;
    virtual void stop() = 0;
    // Whether a sound is playing (or loading to play) now.
    virtual bool isPlaying() const = 0;
};

// Queues one utterance; texts are spoken one after the other. Throws a FailureError when there
// is nothing to speak with.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void say(const SpokenText& text) = 0;
};

// Shows a modal message with an OK button.
class AlertMessageSink {
public:
    virtual ~AlertMessageSink() = default;
    virtual void showMessage(const std::string& text) = 0;
};

// Tells the desktop of a warning as it is given: once, however often it is spoken.
class WarningNotifier {
public:
    virtual ~WarningNotifier() = default;
    virtual void notifyWarning(const std::string& text) = 0;
};

// Turns a sound setting (a bare name or a full path) into the path of the file to play.
class SoundPathResolver {
public:
    virtual ~SoundPathResolver() = default;
    virtual std::string soundFile(const std::string& setting) const = 0;
};

inline constexpr const char* kAdanDisabledMessage =
    "It is time for Adan. Adan is currently disabled. To hear adan change the settings. ";

// "10 minutes remain for Asr".
std::string warningMessage(std::uint8_t warningMinutes, const std::string& name);

// "It is now 10 minutes for adan of Asr . Warnings are disabled. To enable warnings, select options."
std::string warningDisabledMessage(std::uint8_t warningMinutes, const std::string& name);

// The words of the alerts' texts. The defaults are the English that the command line and every
// caller without a translation see; the desktop program gives the user's language. The count
// comes apart from the words, so that a language picks the plural form its grammar wants. The
// names handed over are the events' English names ("Asr", "Sunrise").
struct AlertWording {
    // The spoken warning.
    std::function<std::string(std::uint8_t minutes, const std::string& name)> warning = warningMessage;
    // The message shown instead of the warning while warnings are off.
    std::function<std::string(std::uint8_t minutes, const std::string& name)> warningDisabled =
        warningDisabledMessage;
    // The message shown instead of the adhan while the adhan is off.
    std::function<std::string()> adanDisabled = [] { return std::string(kAdanDisabledMessage); };
};

struct AlertServices {
    const Clock& clock;
    SoundPlayer& player;
    Speaker& speaker;
    AlertMessageSink& messages;
    SoundPathResolver& soundPaths;
    FailureSink& failures;
    // The day shared with the main window; without one the alerts compute their own.
    SharedPrayerDay* prayerDay = nullptr;
    WarningNotifier* warningNotifier = nullptr; // none: the warnings are spoken only
    AlertWording wording = {};
};

inline constexpr std::uint8_t kAdanKindOrdinary = 0;
inline constexpr std::uint8_t kAdanKindFajr = 1;

// Speaks a text twice. A failure is reported as "In read it " + description + number.
inline constexpr FailureStyle kReadItFailureStyle{"In read it ", true};
void readIt(Speaker& speaker, FailureSink& failures, const SpokenText& text);

// What one adhan check set off.
enum class AdanEvent : std::int32_t { None = 0, Adan = 1, FajrAdan = 2, SunriseNotice = 3 };

class PrayerAlerts {
public:
    PrayerAlerts(ProgramState& state, AlertServices services);

    // The adhan check: in the minute after Asr, Isha, Maghrib or Zuhr, and in Fajr's own minute
    // and the next, plays the adhan; in the minute after sunrise speaks a notice instead. The
    // first event that holds wins; an event already acted on today counts as not holding. Without
    // a chosen city nothing is due.
    AdanEvent nuvaradan();
    // kind 0: the ordinary adhan (settings.adan); any other kind: Fajr's (settings.fajradan).
    // Plays (or, with the adhan off, says why not) at every call: the check calls it once.
    void playAdan(std::uint8_t kind);
    // The warning check: speaks for every event that lies exactly settings.warningminutes ahead,
    // once a day for each.
    void nuvarwarning();
    // text and minutes belong to the caller and are changed: minutes 0 becomes 10, and text
    // becomes the spoken lead ("10 minutes remain for "). The lead given by a caller is said as
    // it stands; the usual one follows the wording.
    void callwarning(const std::string& name, std::string& text, std::uint8_t& minutes);
    void readIt(const SpokenText& text);
    void stopSound();
    // The clock jumped: the adhan and warning windows it skipped over or went back across stay
    // silent.
    void noteClockJump(const ClockJump& jump) { m_skippedWindows.add(jump); }

private:
    // What was acted on: one of the day's events, for the adhan, the warning or the sunrise notice,
    // at a place (another city has its own prayers, even when it is chosen on the same day).
    enum class Alert { Adan, Warning, SunriseNotice };
    struct Done {
        Alert alert;
        int event; // the index in the check's order
        double latitude;
        double longitude;
        bool operator==(const Done&) const = default;
    };
    // True the first time for this alert of this event on the present day; it is then noted, before
    // anything is played or shown, so the ticks that run under a modal message find it done.
    bool firstToday(double now, Alert alert, int event);

    ProgramState& m_state;
    AlertServices m_services;
    std::unique_ptr<SharedPrayerDay> m_ownDay;
    SharedPrayerDay& m_day;

    // The alerts acted on today; a new day starts with none.
    std::int64_t m_doneDay = 0;
    std::vector<Done> m_doneToday;

    // The adhan and warning windows a jump of the clock skipped over or went back across.
    SkippedWindows m_skippedWindows;
};

} // namespace nuvar
