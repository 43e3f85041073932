#include "scheduler/alerts.h"

#include "core/datetime.h"

#include <algorithm>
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
// What the warning says between the minutes and the event's name.
constexpr const char* kWarningLead = " minutes remain for ";

// Whole minutes from an event's time of day to the present minute, positive after the event.
// Both are times of day in whole minutes, so the difference is whole; rounding only removes
// the floating-point residue. An event whose computation failed has no clock text: its time
// is none, a type mismatch.
std::int64_t minutesSince(const std::string& clockText, double eventTime, double presentMinuteOfDay) {
    if (clockText.empty())
        raise(ErrorNumber::TypeMismatch);
    return std::llround((presentMinuteOfDay - eventTime) * 24.0 * 60.0);
}

// The moment an alert window opened that has been open for minutesOpen whole minutes before the
// present minute.
double windowStart(double now, std::int64_t minutesOpen) {
    return truncateToMinute(now) - static_cast<double>(minutesOpen) / (24.0 * 60.0);
}

// An event of the day: its text says whether it has a time, its time is compared.
struct DayEvent {
    const std::string& text;
    double time;
};

DayEvent shownAsr(const PrayerDay& day, const CityRecord& city) {
    return city.isHanafi ? DayEvent{day.asrHanafiText, day.asrHanafiTime}
                         : DayEvent{day.asrShafiText, day.asrShafiTime};
}

} // namespace

std::string warningMessage(std::uint8_t warningMinutes, const std::string& name) {
    return std::to_string(warningMinutes) + kWarningLead + name;
}

std::string warningDisabledMessage(std::uint8_t warningMinutes, const std::string& name) {
    return "It is now " + std::to_string(warningMinutes) + " minutes for adan of " + name +
           " . Warnings are disabled. To enable warnings, select options.";
}

void readIt(Speaker& speaker, FailureSink& failures, const SpokenText& text) {
    // Every text is said twice; the second waits in the speaker's queue.
    runStep(failures, kReadItFailureStyle, [&] {
        speaker.say(text);
        speaker.say(text);
    });
}

PrayerAlerts::PrayerAlerts(ProgramState& state, AlertServices services)
    : m_state(state), m_services(services),
      m_ownDay(services.prayerDay ? nullptr : std::make_unique<SharedPrayerDay>(state, services.failures)),
      m_day(services.prayerDay ? *services.prayerDay : *m_ownDay) {}

AdanEvent PrayerAlerts::nuvaradan() {
    if (!hasLocation(m_state.currentCity))
        return AdanEvent::None; // no place, no prayer times
    const double now = m_services.clock.now();
    const PrayerDay& day = m_day.dayAt(now);
    const double presentMinute = timeOfDay(truncateToMinute(now));

    // A check of an event without a computed time is reported and counts as not due.
    auto due = [&](const DayEvent& event, std::int64_t firstMinute) {
        bool holds = false;
        if (event.text == kNoTimeText)
            return false; // no such event today (polar day or night)
        runStep(m_services.failures, kAdanCheckStyle, [&] {
            const std::int64_t minutes = minutesSince(event.text, event.time, presentMinute);
            holds = minutes >= firstMinute && minutes <= 1 &&
                    !m_skippedWindows.skips(windowStart(now, minutes - firstMinute));
        });
        return holds;
    };

    // Zuhr, Asr, Maghrib and Isha in the minute after their time (0 < s <= 60 seconds);
    // Fajr in its own minute and the next (0 <= s <= 60). Once due, an event stays the one that
    // wins its minute, played or not.
    const std::array<DayEvent, 4> ordinary{
        shownAsr(day, m_state.currentCity), DayEvent{day.ishaText, day.ishaTime},
        DayEvent{day.maghribText, day.maghribTime}, DayEvent{day.zuhrText, day.zuhrTime}};
    for (std::size_t event = 0; event < ordinary.size(); ++event) {
        if (due(ordinary[event], 1)) {
            if (!firstToday(now, Alert::Adan, static_cast<int>(event)))
                return AdanEvent::None;
            playAdan(kAdanKindOrdinary);
            return AdanEvent::Adan;
        }
    }
    if (due({day.fajrText, day.fajrTime}, 0)) {
        if (!firstToday(now, Alert::Adan, 4))
            return AdanEvent::None;
        playAdan(kAdanKindFajr);
        return AdanEvent::FajrAdan;
    }
    if (due({day.sunriseText, day.sunriseTime}, 1)) {
        if (!firstToday(now, Alert::SunriseNotice, 5))
            return AdanEvent::None;
        // Sunrise gets a spoken notice, not an adhan; 0 minutes turns into the fallback 10.
        std::string text;
        std::uint8_t minutes = 0;
        callwarning("Sunrise", text, minutes);
        return AdanEvent::SunriseNotice;
    }
    return AdanEvent::None;
}

void PrayerAlerts::playAdan(std::uint8_t kind) {
    // The settings in force: their one writer keeps them current, edits not yet stored included.
    FailureSink& failures = m_services.failures;
    if (!m_state.settings.adanenabled) {
        runStep(failures, kPlayAdanStyle,
                [&] { m_services.messages.showMessage(m_services.wording.adanDisabled()); });
        return;
    }

    std::string file = kind != kAdanKindOrdinary ? m_state.settings.fajradan : m_state.settings.adan;
    runStep(failures, kPlayAdanStyle, [&] { file = m_services.soundPaths.soundFile(file); });
    // A file that cannot be played plays nothing and says nothing.
    runStep(failures, kPlayAdanStyle, [&] { m_services.player.play(file); });
}

void PrayerAlerts::nuvarwarning() {
    if (!hasLocation(m_state.currentCity))
        return;
    const double now = m_services.clock.now();
    const PrayerDay& day = m_day.dayAt(now);
    const double presentMinute = timeOfDay(truncateToMinute(now));

    struct Event {
        DayEvent event;
        const char* name;
    };
    const std::array<Event, 6> events{{
        {shownAsr(day, m_state.currentCity), "Asr"},
        {{day.ishaText, day.ishaTime}, "Isha"},
        {{day.maghribText, day.maghribTime}, "Maghrib"},
        {{day.zuhrText, day.zuhrTime}, "Zuhr"},
        {{day.fajrText, day.fajrTime}, "Fajr"},
        {{day.sunriseText, day.sunriseTime}, "Sunrise"},
    }};

    // Every event is tested, so two can fire in one call. The minutes are read for each test:
    // a warning at 0 minutes turns the setting into 10 for the tests that follow.
    for (std::size_t index = 0; index < events.size(); ++index) {
        const Event& event = events[index];
        bool due = false;
        if (event.event.text == kNoTimeText)
            continue;
        runStep(m_services.failures, kWarningCheckStyle, [&] {
            const std::int64_t minutes = minutesSince(event.event.text, event.event.time, presentMinute);
            due = minutes == -static_cast<std::int64_t>(m_state.settings.warningminutes) &&
                  !m_skippedWindows.skips(windowStart(now, 0));
        });
        if (due && firstToday(now, Alert::Warning, static_cast<int>(index))) {
            std::string text;
            callwarning(event.name, text, m_state.settings.warningminutes);
        }
    }
}

void PrayerAlerts::callwarning(const std::string& name, std::string& text, std::uint8_t& minutes) {
    const AlertWording& wording = m_services.wording;
    if (!m_state.settings.warningenabled) {
        runStep(m_services.failures, kCallWarningStyle, [&] {
            m_services.messages.showMessage(wording.warningDisabled(m_state.settings.warningminutes, name));
        });
        return;
    }

    if (minutes == 0)
        minutes = kFallbackWarningMinutes;
    const bool usualLead = text.empty();
    text = std::to_string(minutes) + (usualLead ? std::string(kWarningLead) : text);

    std::string english = text + name;
    const SpokenText spoken = usualLead ? SpokenText(wording.warning(minutes, name), std::move(english))
                                        : SpokenText(std::move(english));
    // Shown in the user's language whatever the voice speaks.
    if (WarningNotifier* notifier = m_services.warningNotifier)
        runStep(m_services.failures, kCallWarningStyle, [&] { notifier->notifyWarning(spoken.text); });
    readIt(spoken);
}

void PrayerAlerts::readIt(const SpokenText& text) {
    nuvar::readIt(m_services.speaker, m_services.failures, text);
}

void PrayerAlerts::stopSound() {
    m_services.player.stop();
}

bool PrayerAlerts::firstToday(double now, Alert alert, int event) {
    const auto today = static_cast<std::int64_t>(std::floor(now));
    if (today != m_doneDay) {
        m_doneDay = today;
        m_doneToday.clear();
    }
    const Done done{alert, event, m_state.currentCity.Latitude, m_state.currentCity.Longitude};
    if (std::find(m_doneToday.begin(), m_doneToday.end(), done) != m_doneToday.end())
        return false;
    m_doneToday.push_back(done);
    return true;
}

} // namespace nuvar
