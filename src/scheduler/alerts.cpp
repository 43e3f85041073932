#include "scheduler/alerts.h"

#include "core/datetime.h"

#include <array>
#include <cmath>

namespace nuvar {

namespace {

constexpr FailureStyle kAdanCheckStyle{"in nuvaradan.....", false};
constexpr FailureStyle kPlayAdanStyle{" Adan ", true};
constexpr FailureStyle kWarningCheckStyle{"in nuvarwarning....", false};
constexpr FailureStyle kCallWarningStyle{"in callwarning...", false};

// The warning minutes that 0 turns into.
constexpr std::uint8_t kFallbackWarningMinutes = 10;
constexpr std::uint32_t kSecondsPerMinute = 60;

// Whole minutes from an event's clock text to the present minute, positive after the event.
// Both are times of day in whole minutes, so the difference is whole; rounding only removes
// the floating-point residue. Throws TypeMismatch for a text that is no clock text.
std::int64_t minutesSince(const std::string& clockText, double presentMinuteOfDay) {
    const double event = clockTextToTimeOfDay(clockText);
    return std::llround((presentMinuteOfDay - event) * 24.0 * 60.0);
}

// The moment an alert window opened that has been open for minutesOpen whole minutes before the
// present minute.
double windowStart(double now, std::int64_t minutesOpen) {
    return truncateToMinute(now) - static_cast<double>(minutesOpen) / (24.0 * 60.0);
}

const std::string& shownAsr(const PrayerDay& day, const CityRecord& city) {
    return city.isHanafi ? day.asrHanafiText : day.asrShafiText;
}

} // namespace

std::string warningDisabledMessage(std::uint8_t warningMinutes, const std::string& name) {
    return "It is now " + std::to_string(warningMinutes) + " minutes for adan of " + name +
           " . Warnings are disabled. To enable warnings, select options.";
}

void readIt(Speaker& speaker, FailureSink& failures, const std::string& text) {
    // Every text is said twice; the second waits in the speaker's queue.
    runStep(failures, kReadItFailureStyle, [&] {
        speaker.say(text);
        speaker.say(text);
    });
}

PrayerAlerts::PrayerAlerts(ProgramState& state, AlertServices services)
    : m_state(state), m_services(services), m_calculator(state, services.failures) {}

AdanEvent PrayerAlerts::nuvaradan() {
    const double now = m_services.clock.now();
    const PrayerDay day = m_calculator.calculatetimes(m_state.currentCity, now);
    const double presentMinute = timeOfDay(truncateToMinute(now));

    // A check whose clock text cannot be read is reported and counts as not due.
    auto due = [&](const std::string& clockText, std::int64_t firstMinute) {
        bool holds = false;
        if (clockText == kNoTimeText)
            return false; // no such event today (polar day or night)
        runStep(m_services.failures, kAdanCheckStyle, [&] {
            const std::int64_t minutes = minutesSince(clockText, presentMinute);
            holds = minutes >= firstMinute && minutes <= 1 &&
                    !m_skippedWindows.skips(windowStart(now, minutes - firstMinute));
        });
        return holds;
    };

    // Zuhr, Asr, Maghrib and Isha in the minute after their time (0 < s <= 60 seconds);
    // Fajr in its own minute and the next (0 <= s <= 60).
    const std::array<const std::string*, 4> ordinary{&shownAsr(day, m_state.currentCity), &day.ishaText,
                                                     &day.maghribText, &day.zuhrText};
    for (const std::string* clockText : ordinary) {
        if (due(*clockText, 1)) {
            playAdan(kAdanKindOrdinary);
            return AdanEvent::Adan;
        }
    }
    if (due(day.fajrText, 0)) {
        playAdan(kAdanKindFajr);
        return AdanEvent::FajrAdan;
    }
    if (due(day.sunriseText, 1)) {
        // Sunrise gets a spoken notice, not an adhan; 0 minutes turns into the fallback 10.
        std::string text;
        std::uint8_t minutes = 0;
        callwarning("Sunrise", text, minutes);
        return AdanEvent::SunriseNotice;
    }
    return AdanEvent::None;
}

void PrayerAlerts::playAdan(std::uint8_t kind) {
    FailureSink& failures = m_services.failures;

    // Read afresh on every call, so a changed setting counts at the next adhan. A failed read
    // keeps the settings in force.
    runStep(failures, kPlayAdanStyle, [&] { m_state.settings = m_services.settingsSource.loadSettings(); });

    if (!m_state.settings.adanenabled) {
        runStep(failures, kPlayAdanStyle, [&] { showOncePerMinute(kAdanDisabledMessage); });
        return;
    }

    std::string file = kind != kAdanKindOrdinary ? m_state.settings.fajradan : m_state.settings.adan;

    if (m_adanPlaying) {
        ++m_adanRepeatCount;
        if (m_adanRepeatCount >= kAdanLockoutCalls) {
            m_adanPlaying = false;
            m_adanRepeatCount = 0;
        }
        return;
    }

    runStep(failures, kPlayAdanStyle, [&] { file = m_services.soundPaths.soundFile(file); });
    // A file that cannot be played plays nothing and says nothing; the lock-out starts anyway.
    runStep(failures, kPlayAdanStyle, [&] { m_services.player.play(file); });
    m_adanPlaying = true;
}

void PrayerAlerts::nuvarwarning() {
    const double now = m_services.clock.now();
    const PrayerDay day = m_calculator.calculatetimes(m_state.currentCity, now);
    const double presentMinute = timeOfDay(truncateToMinute(now));

    struct Event {
        const std::string& clockText;
        const char* name;
    };
    const std::array<Event, 6> events{{
        {shownAsr(day, m_state.currentCity), "Asr"},
        {day.ishaText, "Isha"},
        {day.maghribText, "Maghrib"},
        {day.zuhrText, "Zuhr"},
        {day.fajrText, "Fajr"},
        {day.sunriseText, "Sunrise"},
    }};

    // Every event is tested, so two can fire in one call. The minutes are read for each test:
    // a warning at 0 minutes turns the setting into 10 for the tests that follow.
    for (const Event& event : events) {
        bool due = false;
        if (event.clockText == kNoTimeText)
            continue;
        runStep(m_services.failures, kWarningCheckStyle, [&] {
            const std::int64_t minutes = minutesSince(event.clockText, presentMinute);
            due = minutes == -static_cast<std::int64_t>(m_state.settings.warningminutes) &&
                  !m_skippedWindows.skips(windowStart(now, 0));
        });
        if (due) {
            std::string text;
            callwarning(event.name, text, m_state.settings.warningminutes);
        }
    }
}

void PrayerAlerts::callwarning(const std::string& name, std::string& text, std::uint8_t& minutes) {
    if (!m_state.settings.warningenabled) {
        runStep(m_services.failures, kCallWarningStyle,
                [&] { showOncePerMinute(warningDisabledMessage(m_state.settings.warningminutes, name)); });
        return;
    }

    if (minutes == 0)
        minutes = kFallbackWarningMinutes;
    if (text.empty())
        text = std::to_string(minutes) + " minutes remain for ";
    else
        text = std::to_string(minutes) + text;

    if (m_warningSpoken) {
        ++m_warningRepeatCount;
        if (m_warningRepeatCount >= static_cast<std::uint32_t>(minutes) * kSecondsPerMinute) {
            m_warningSpoken = false;
            m_warningRepeatCount = 0;
        }
        return;
    }

    readIt(text + name);
    m_warningSpoken = true;
}

void PrayerAlerts::readIt(const std::string& text) {
    nuvar::readIt(m_services.speaker, m_services.failures, text);
}

void PrayerAlerts::stopSound() {
    m_services.player.stop();
}

void PrayerAlerts::showOncePerMinute(const std::string& text) {
    const std::int64_t minute = std::llround(truncateToMinute(m_services.clock.now()) * 24.0 * 60.0);
    if (minute != m_messageMinute) {
        m_messageMinute = minute;
        m_messagesShownThisMinute.clear();
    }
    for (const std::string& shown : m_messagesShownThisMinute) {
        if (shown == text)
            return;
    }
    // Noted before showing: the box is modal and ticks go on underneath it, so a nested check of
    // the same minute must find it already shown.
    m_messagesShownThisMinute.push_back(text);
    m_services.messages.showMessage(text);
}

} // namespace nuvar
