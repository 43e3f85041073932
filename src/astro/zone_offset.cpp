#include "astro/zone_offset.h"

#include "core/datetime.h"
#include "core/numbers.h"
#include "core/value_ranges.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace nuvar {

namespace {

// 1 January 1970, ICU's epoch, as a date value.
constexpr double kUnixEpochDateValue = 25569.0;
constexpr double kMillisecondsPerDay = 86'400'000.0;
constexpr double kMillisecondsPerHour = 3'600'000.0;

// The zones asked for, made once: the main cycle asks for its location's offset several times a
// tick and a report once for each day. An unknown name is remembered as null. A thread keeps its
// own, as ICU's zones are not to be shared while in use.
const icu::TimeZone* zoneNamed(std::string_view zoneName) {
    thread_local std::map<std::string, std::unique_ptr<icu::TimeZone>, std::less<>> zones;
    if (const auto found = zones.find(zoneName); found != zones.end())
        return found->second.get();
    if (zones.size() >= 64)
        zones.clear(); // only a command line looping over many zones gets here
    std::unique_ptr<icu::TimeZone> zone;
    if (!zoneName.empty()) {
        const auto id = icu::UnicodeString::fromUTF8(
            icu::StringPiece(zoneName.data(), static_cast<int32_t>(zoneName.size())));
        zone.reset(icu::TimeZone::createTimeZone(id));
        // An id ICU does not know comes back as the "Etc/Unknown" zone, at offset 0.
        if (zone && *zone == icu::TimeZone::getUnknown())
            zone.reset();
    }
    return zones.emplace(std::string(zoneName), std::move(zone)).first->second.get();
}

struct Offsets {
    double standardHours = 0.0;
    double totalHours = 0.0;
};

// The offsets at a moment given in ICU's milliseconds, read as local wall time or as UTC.
std::optional<Offsets> offsetsAt(std::string_view zoneName, double milliseconds, bool local) {
    const icu::TimeZone* zone = zoneNamed(zoneName);
    if (!zone)
        return std::nullopt;
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // Date values are exact to the second; whole milliseconds keep a change made on the hour on it.
    zone->getOffset(std::round(milliseconds), local, raw, dst, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Offsets{raw / kMillisecondsPerHour, (raw + dst) / kMillisecondsPerHour};
}

std::optional<Offsets> offsetsAtLocalNoon(std::string_view zoneName, double localMoment) {
    if (!hasCalendarDate(localMoment))
        return std::nullopt;
    const double noon = datePart(localMoment) + 0.5;
    return offsetsAt(zoneName, (noon - kUnixEpochDateValue) * kMillisecondsPerDay, true);
}

} // namespace

bool isKnownZone(std::string_view zoneName) {
    return zoneNamed(zoneName) != nullptr;
}

std::optional<double> zoneOffsetAtInstant(std::string_view zoneName, double utcMoment) {
    if (!hasCalendarDate(utcMoment))
        return std::nullopt;
    const auto offsets = offsetsAt(zoneName, (utcMoment - kUnixEpochDateValue) * kMillisecondsPerDay, false);
    if (!offsets)
        return std::nullopt;
    return offsets->totalHours;
}

std::optional<double> zoneOffsetOnDate(std::string_view zoneName, double localMoment) {
    const auto offsets = offsetsAtLocalNoon(zoneName, localMoment);
    if (!offsets)
        return std::nullopt;
    return offsets->totalHours;
}

std::optional<double> zoneStandardOffsetOnDate(std::string_view zoneName, double localMoment) {
    const auto offsets = offsetsAtLocalNoon(zoneName, localMoment);
    if (!offsets)
        return std::nullopt;
    return offsets->standardHours;
}

std::string followedZone(const CityRecord& location, const SettingsRecord& settings) {
    const std::string& zone = keptZoneName(location);
    if (!settings.followdaylightsaving || zone.empty() || !isKnownZone(zone))
        return {};
    return zone;
}

double utcOffsetHours(const CityRecord& location, double localMoment, const SettingsRecord& settings) {
    const std::string zone = followedZone(location, settings);
    if (!zone.empty()) {
        if (const auto offset = zoneOffsetOnDate(zone, localMoment))
            return *offset;
    }
    return leadingNumber(location.TimeZone);
}

double presentMomentAt(const CityRecord& location, const SettingsRecord& settings, const Clock& machineClock,
                       const Clock& utcClock) {
    const double utc = utcClock.now();
    const std::string zone = followedZone(location, settings);
    if (!zone.empty()) {
        if (const auto offset = zoneOffsetAtInstant(zone, utc))
            return utc + *offset / 24.0;
    }
    // A fixed offset is a clock of its own as well: the times are computed with it, so the
    // countdown counts on it too, whatever zone the machine is set to. A text that is no number
    // is 0 hours, as in the computation; only a number outside the world's zones is no clock.
    const std::optional<double> hours =
        beginsWithNumber(location.TimeZone)
            ? numberInRange(valueRange(RangedValue::TimeZone), location.TimeZone)
            : 0.0;
    return hours ? utc + *hours / 24.0 : machineClock.now();
}

} // namespace nuvar

namespace nuvar {

std::optional<TimeZoneEntry> readTimeZoneEntry(std::string_view text, double localMoment) {
    std::string typed(text);
    const auto first = typed.find_first_not_of(" \t");
    const auto last = typed.find_last_not_of(" \t");
    typed = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    if (isKnownZone(typed) && !beginsWithNumber(typed)) {
        const std::optional<double> standard = zoneStandardOffsetOnDate(typed, localMoment);
        if (!standard)
            return std::nullopt;
        return TimeZoneEntry{formatGeneral(*standard), typed};
    }
    std::replace(typed.begin(), typed.end(), ':', '.');
    if (!numberInRange(valueRange(RangedValue::TimeZone), typed))
        return std::nullopt;
    return TimeZoneEntry{typed, {}};
}

void applyTimeZoneEntry(CityRecord& city, const TimeZoneEntry& entry) {
    city.TimeZone = entry.timeZone;
    if (!entry.zoneName.empty())
        attachZone(city, entry.zoneName);
}

} // namespace nuvar
