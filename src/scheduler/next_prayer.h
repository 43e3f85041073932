#pragma once

// The next of the day's events after the present minute, and the countdown text to it
// ("1 Hour and 5 Minutes for ASR").

#include "astro/prayer_times.h"

#include <string>
#include <string_view>

namespace nuvar {

struct NextPrayer {
    std::string text;      // the countdown text
    std::string name;      // "ASR", "MAGRIB", "ISHA", "FAJR", "SUNRISE" or "ZUHR"
    long long minutes = 0; // whole minutes to the event; 99999999 when no event lies ahead
};

inline constexpr long long kNoEventAhead = 99999999;

// The words the countdown is made of. The defaults are the command line's English; a window
// that shows the countdown in the user's language overrides them.
class CountdownWording {
public:
    virtual ~CountdownWording() = default;
    virtual std::string hours(long long count) const;   // "1 Hour", "2 Hours"
    virtual std::string minutes(long long count) const; // "1 Minute", "15 Minutes"
    // "2 Hours and 15 Minutes for MAGRIB" from its parts.
    virtual std::string hoursAndMinutesFor(const std::string& hours, const std::string& minutes,
                                           const std::string& event) const;
    // "15 Minutes for MAGRIB".
    virtual std::string minutesFor(const std::string& minutes, const std::string& event) const;
    // The event's name as shown: "ASR", "MAGRIB", "ISHA", "FAJR", "SUNRISE" or "ZUHR".
    virtual std::string eventName(std::string_view name) const;
};

// The countdown text of a number of minutes to a named event: "2 Hours and 15 Minutes for
// MAGRIB", "1 Minute for ZUHR", and the bare name on the whole hour ("ISHA" for 60 or 120).
std::string countdownText(long long minutes, std::string_view name, const CountdownWording& wording = {});

// The choice over a computed day. nowTimeOfDay is the present time of day truncated to the
// minute. The events are weighed in the order Asr (the Hanafi one when isHanafi), Maghrib,
// Isha, Fajr (counted into tomorrow once it has passed), Sunrise, Zuhr; an event in its own
// minute is not ahead, and of two events equally far the earlier in that order wins.
NextPrayer chooseNextPrayer(const PrayerDay& day, bool isHanafi, double nowTimeOfDay);

// The next event for a location at a moment (days since 1899-12-30, local time). Computes the
// day through the calculator; failures go to the calculator's sink ("In get next nuvar " +
// description + number) and the text built so far is returned.
NextPrayer getNextPrayer(PrayerCalculator& calculator, const CityRecord& location, double moment);
// The same over a day already computed for the moment's date; failures go to the sink.
NextPrayer nextPrayerOf(const PrayerDay& day, bool isHanafi, double moment, FailureSink& sink);

} // namespace nuvar
