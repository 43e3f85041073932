#include "cli/times_commands.h"

#include "astro/prayer_times.h"
#include "astro/zone_offset.h"
#include "cli/cli_state.h"
#include "cli/json_writer.h"
#include "cli/location_options.h"
#include "cli/method_options.h"
#include "cli/watch.h"
#include "core/datetime.h"
#include "scheduler/next_prayer.h"

#include <cmath>
#include <limits>
#include <optional>

namespace nuvar::cli {

namespace {

// The moment a command computes for, on the location's clock: --at, --date (that day at 00:00)
// or now.
double momentOf(const CommandContext& context, const OptionSet& options, const CityRecord& city,
                const ProgramState& state) {
    const auto at = options.text("--at");
    const auto date = options.text("--date");
    if (at)
        return readDateTime("--at", *at);
    if (date)
        return readDate("--date", *date);
    return presentMomentOf(context, city, state.settings);
}

// The offset the times of the moment's date were computed with (null in JSON when it cannot be
// read: the computation has reported why), and the zone it follows (null for a fixed offset).
JsonObject& addOffset(JsonObject& json, const CityRecord& city, double moment, const ProgramState& state) {
    double offset = std::numeric_limits<double>::quiet_NaN();
    try {
        offset = utcOffsetHours(city, moment, state.settings);
    } catch (const FailureError&) {
    }
    return json.addNumber("utc_offset", offset).addTextOrNull("zone", followedZone(city, state.settings));
}

// The place's name and the day's times, one per line, as a status bar shows them on hovering.
// A place given by its coordinates has no name to show.
std::string dayTooltip(const CityRecord& city, bool named, const PrayerDay& day) {
    const std::string& asr = city.isHanafi ? day.asrHanafiText : day.asrShafiText;
    std::string text = named && !city.city.empty() ? city.city + '\n' : std::string();
    text += "Fajr  " + day.fajrText + "\nSunrise  " + day.sunriseText + "\nZuhr  " + day.zuhrText +
            "\nAsr  " + asr + "\nMaghrib  " + day.maghribText + "\nIsha  " + day.ishaText;
    return text;
}

// Within the warning minutes of the next prayer. A stored 0 warns 10 minutes ahead, as the
// spoken warning does.
bool isSoon(const NextPrayer& next, const SettingsRecord& settings) {
    const long long warning = settings.warningminutes == 0 ? 10 : settings.warningminutes;
    return next.minutes != kNoEventAhead && next.minutes <= warning;
}

long long wholeMinutes(double moment) {
    return static_cast<long long>(std::floor(moment * 24.0 * 60.0));
}

} // namespace

int runTimes(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    addLocationOptions(options);
    addTwilightOptions(options);
    addMethodOptions(options);
    options.value("--at", dateTimeCheck("--at"))
        .value("--date", dateCheck("--date"))
        .exclusive("--at", "--date", "give either --at or --date, not both")
        .flag("--json");
    options.parse(arguments);
    const CityRecord city = readLocation(options);
    const ProgramState state = commandState(options);
    const double moment = momentOf(context, options, city, state);

    PrayerCalculator calculator(state, context.sink);
    const PrayerDay day = calculator.calculatetimes(city, moment);

    if (options.has("--json")) {
        JsonObject json;
        json.add("date", formatIsoDate(moment))
            .add("fajr", day.fajrText)
            .add("sunrise", day.sunriseText)
            .add("zuhr", day.zuhrText)
            .add("asr_shafi", day.asrShafiText)
            .add("asr_hanafi", day.asrHanafiText)
            .add("maghrib", day.maghribText)
            .add("isha", day.ishaText);
        if (const auto midnight = calculator.midnightHours())
            json.add("midnight", calculator.convertParams(clockHours(*midnight)));
        if (calculator.skyCondition() != SkyCondition::Normal)
            json.add("note", skyConditionText(calculator.skyCondition()));
        context.out << addOffset(json, city, moment, state).str() << '\n';
        return 0;
    }
    // "Asr" is the one the location follows; the other reckoning follows it, named.
    const std::string& shownAsr = city.isHanafi ? day.asrHanafiText : day.asrShafiText;
    const std::string& otherAsr = city.isHanafi ? day.asrShafiText : day.asrHanafiText;
    context.out << "Fajr  " << day.fajrText << '\n'
                << "Sunrise  " << day.sunriseText << '\n'
                << "Zuhr  " << day.zuhrText << '\n'
                << "Asr  " << shownAsr << '\n'
                << (city.isHanafi ? "Asr (Shafi)  " : "Asr (Hanafi)  ") << otherAsr << '\n'
                << "Maghrib  " << day.maghribText << '\n'
                << "Isha  " << day.ishaText << '\n';
    // Named methods also give the middle of the night (the end of Isha's time), by their own rule.
    if (const auto midnight = calculator.midnightHours())
        context.out << "Midnight  " << calculator.convertParams(clockHours(*midnight)) << '\n';
    if (calculator.skyCondition() != SkyCondition::Normal)
        context.out << skyConditionText(calculator.skyCondition()) << '\n';
    return 0;
}

int runYear(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    addLocationOptions(options);
    addTwilightOptions(options);
    addMethodOptions(options);
    options.value("--year", wholeNumberBetween("--year", 1900, 9998)).flag("--csv");
    options.parse(arguments);
    const CityRecord city = readLocation(options);
    const ProgramState state = commandState(options);
    const int year = options.has("--year") ? readWholeNumber("--year", *options.text("--year"), 1900, 9998)
                                           : toCivil(presentMomentOf(context, city, state.settings)).year;

    PrayerCalculator calculator(state, context.sink);
    context.out << "date,fajr,sunrise,zuhr,asr_shafi,asr_hanafi,maghrib,isha\n";
    const double firstDay = toDateValue(year, 1, 1);
    for (int offset = 0; offset <= 365; ++offset) {
        const double day = firstDay + offset;
        const PrayerDay times = calculator.calculatetimes(city, day);
        context.out << formatIsoDate(day) << ',' << times.fajrText << ',' << times.sunriseText << ','
                    << times.zuhrText << ',' << times.asrShafiText << ',' << times.asrHanafiText << ','
                    << times.maghribText << ',' << times.ishaText << '\n';
    }
    return 0;
}

int runNext(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    addLocationOptions(options);
    addTwilightOptions(options);
    addMethodOptions(options);
    options.value("--at", dateTimeCheck("--at"))
        .flag("--json")
        .flag("--watch")
        .exclusive("--at", "--watch", "give either --at or --watch, not both");
    options.parse(arguments);

    // The location and the settings as they stand now: a watch reads them again each minute, so
    // a new current location or warning time shows in the status bar. The calculator follows the
    // state it is given as that is read again.
    CityRecord city = readLocation(options);
    ProgramState state = commandState(options);
    PrayerCalculator calculator(state, context.sink);
    // The line depends on the minute alone: the day is computed once for it.
    auto line = [&](double moment) {
        const PrayerDay day = calculator.calculatetimes(city, moment);
        const NextPrayer next = nextPrayerOf(day, city.isHanafi, moment, context.sink);
        if (!options.has("--json"))
            return next.text + '\n';
        JsonObject json;
        json.add("text", next.text).add("event", next.name).addInteger("minutes", next.minutes);
        addOffset(json, city, moment, state)
            .add("tooltip", dayTooltip(city, !options.has("--lat"), day))
            .add("class", isSoon(next, state.settings) ? "soon" : "later");
        return json.str() + '\n';
    };

    if (!options.has("--watch")) {
        context.out << line(momentOf(context, options, city, state));
        return 0;
    }
    std::optional<WatchStep> shown;
    return watchLines(context.out, [&] {
        double moment = presentMomentOf(context, city, state.settings);
        if (shown && wholeMinutes(moment) == shown->minute)
            return *shown;
        if (shown) {
            city = readLocation(options);
            state = commandState(options);
            moment = presentMomentOf(context, city, state.settings);
        }
        shown = WatchStep{line(moment), wholeMinutes(moment)};
        return *shown;
    });
}

} // namespace nuvar::cli
