/*
 * Picks the day's nearest event ahead of the present minute and builds its countdown text.
 * nextPrayerOf and getNextPrayer first truncate the moment to a time of day, then run
 * chooseNextPrayer inside runStep so that a failure goes to the sink. chooseNextPrayer builds its
 * text with the default English wording.
 */
#include "scheduler/next_prayer.h"

#include "core/datetime.h"

#include <cmath>

namespace nuvar {

namespace {

constexpr FailureStyle kNextPrayerStyle{"In get next nuvar "};

long long minutesBetween(double fromTimeOfDay, double toTimeOfDay) {
    // Times of day are fractions of a day, so the difference times 1440 gives minutes; rounding
    // removes floating-point residue. The result is negative when the event is earlier than the
    // present.
    return std::llround((toTimeOfDay - fromTimeOfDay) * 1440.0);
}

} // namespace

std::string CountdownWording::hours(long long count) const {
    return count == 1 ? "1 Hour" : std::to_string(count) + " Hours";
}

std::string CountdownWording::minutes(long long count) const {
    return count == 1 ? "1 Minute" : std::to_string(count) + " Minutes";
}

std::string CountdownWording::hoursAndMinutesFor(const std::string& hours, const std::string& minutes,
                                                 const std::string& event) const {
    return hours + " and " + minutesFor(minutes, event);
}

std::string CountdownWording::minutesFor(const std::string& minutes, const std::string& event) const {
    return minutes + " for " + event;
}

std::string CountdownWording::eventName(std::string_view name) const {
    return std::string(name);
}

std::string countdownText(long long minutes, std::string_view name, const CountdownWording& wording) {
    // For 135 minutes: hours 2, rest 15, giving "2 Hours and 15 Minutes for MAGRIB"; for 45
    // minutes, hours 0 gives "45 Minutes for …".
    const long long hours = minutes / 60;
    const long long rest = minutes % 60;
    const std::string event = wording.eventName(name);
    // On the whole hour the text is the name alone.
    if (rest == 0)
        return event;
    const std::string restText = wording.minutes(rest);
    return hours > 0 ? wording.hoursAndMinutesFor(wording.hours(hours), restText, event)
                     : wording.minutesFor(restText, event);
}

NextPrayer chooseNextPrayer(const PrayerDay& day, bool isHanafi, double nowTimeOfDay) {
    NextPrayer next;
    const auto distance = [&](double eventTime) { return minutesBetween(nowTimeOfDay, eventTime); };
    // A prayer without a time on this date (polar day or night) is never the next one.
    const auto timed = [](const std::string& text) { return text != kNoTimeText; };

    const long long asr = distance(isHanafi ? day.asrHanafiTime : day.asrShafiTime);
    next.name = "ASR";
    // Asr seeds the candidate; when it is past, in its own minute or has no time, kNoEventAhead
    // lets any later positive distance replace it.
    next.minutes = asr > 0 && timed(isHanafi ? day.asrHanafiText : day.asrShafiText) ? asr : kNoEventAhead;

    const auto consider = [&](long long d, const char* name) {
        // d > 0 rules out past events and the event in its own minute; the strict < keeps the
        // earlier event in the order on a tie.
        if (d > 0 && d < next.minutes) {
            next.minutes = d;
            next.name = name;
        }
    };
    if (timed(day.maghribText))
        consider(distance(day.maghribTime), "MAGRIB");
    if (timed(day.ishaText))
        consider(distance(day.ishaTime), "ISHA");
    long long fajr = distance(day.fajrTime);
    // Now 23:00 and Fajr 05:00: distance -1080, plus 1440 gives 360. A distance of 0 is not moved,
    // so Fajr in its own minute is not ahead.
    if (fajr < 0)
        fajr += 1440; // today's Fajr time, one day later
    if (timed(day.fajrText))
        consider(fajr, "FAJR");
    if (timed(day.sunriseText))
        consider(distance(day.sunriseTime), "SUNRISE");
    consider(distance(day.zuhrTime), "ZUHR");

    next.text = countdownText(next.minutes, next.name);
    return next;
}

namespace {

// The present minute's time of day; a moment without a date is reported and counts as midnight.
double presentTimeOfDay(double moment, FailureSink& sink) {
    // Stays 0.0 (midnight) when the step below fails.
    double now = 0.0;
    runStep(sink, kNextPrayerStyle, [&] {
        if (!hasCalendarDate(moment))
            raise(ErrorNumber::Overflow);
        now = timeOfDay(truncateToMinute(moment));
    });
    return now;
}

NextPrayer chooseReported(const PrayerDay& day, bool isHanafi, double now, FailureSink& sink) {
    NextPrayer next;
    // If the choice fails, next stays default-constructed: empty text and name, and 0 minutes.
    runStep(sink, kNextPrayerStyle, [&] { next = chooseNextPrayer(day, isHanafi, now); });
    return next;
}

} // namespace

NextPrayer nextPrayerOf(const PrayerDay& day, bool isHanafi, double moment, FailureSink& sink) {
    return chooseReported(day, isHanafi, presentTimeOfDay(moment, sink), sink);
}

NextPrayer getNextPrayer(PrayerCalculator& calculator, const CityRecord& location, double moment) {
    // The present minute is taken before the day is computed; both steps report to the
    // calculator's own sink.
    const double now = presentTimeOfDay(moment, calculator.sink());
    return chooseReported(calculator.calculatetimes(location, moment), location.isHanafi, now,
                          calculator.sink());
}

} // namespace nuvar
