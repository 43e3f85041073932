/*
 * Runs the qibla, hijri and moon commands. Each one parses its options, converts the checked
 * values and prints its result, and moon can also print JSON. Hijri and moon take their day from
 * --date, or from the date of the present moment through dayOf. They read the stored state through
 * commandState: hijri for its adjustment and month names, and moon for a PrayerCalculator that
 * turns the day and zone into a Julian day.
 */
#include "cli/sky_commands.h"

#include "astro/hijri.h"
#include "astro/qibla.h"
#include "cli/cli_state.h"
#include "cli/json_writer.h"
#include "cli/options.h"
#include "core/datetime.h"
#include "moon/moon_calc.h"
#include "platform/terminal_text.h"

#include <algorithm>

namespace nuvar::cli {

namespace {

// A given --date is read as a date. Otherwise datePart keeps the date of the present moment and
// drops its time of day.
double dayOf(const CommandContext& context, const OptionSet& options) {
    if (const auto date = options.text("--date"))
        return readDate("--date", *date);
    return datePart(presentMoment(context));
}

} // namespace

int runQibla(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    // The ranges are checked while parsing; the values are read again below to get them as
    // numbers.
    options.value("--lat", numberBetween("--lat", -90.0, 90.0))
        .value("--lon", numberBetween("--lon", -180.0, 180.0));
    options.parse(arguments);
    // No stored location stands in: both coordinates must be given.
    if (!options.has("--lat") || !options.has("--lon"))
        throw UsageError("give --lat and --lon");
    const double latitude = readNumberBetween("--lat", *options.text("--lat"), -90.0, 90.0);
    const double longitude = readNumberBetween("--lon", *options.text("--lon"), -180.0, 180.0);
    context.out << qiblaLabelText(qiblaBearing(latitude, longitude)) << '\n';
    return 0;
}

int runHijri(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    options.value("--date", dateCheck("--date")).value("--adjust", wholeNumberBetween("--adjust", -2, 2));
    options.parse(arguments);
    const ProgramState state = commandState(options);
    // The days the user moves the Hijri date by after the local sighting: stored, or --adjust.
    int adjustment = state.settings.calculation.hijriAdjustment;
    if (const auto adjust = options.text("--adjust"))
        adjustment = readWholeNumber("--adjust", *adjust, -2, 2);
    std::string text =
        getHijriDate(dayOf(context, options) + adjustment, state.hijriMonthNames, context.sink);
    // getHijriDate separates its lines with '\r', which is replaced with '\n' for the terminal.
    std::replace(text.begin(), text.end(), '\r', '\n');
    context.out << text << '\n';
    return 0;
}

int runMoon(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    options.value("--date", dateCheck("--date")).value("--tz", timeZoneCheck("--tz")).flag("--json");
    options.parse(arguments);
    const ProgramState state = commandState(options);
    const double day = dayOf(context, options);
    // Without --tz, the zone text is "0".
    const std::string timeZone = options.has("--tz") ? readTimeZoneText("--tz", *options.text("--tz")) : "0";

    PrayerCalculator calculator(state, context.sink);
    double julianDay = 0.0;
    try {
        julianDay = moonJulianDay(calculator, day, timeZone);
    } catch (const FailureError&) {
        throw UsageError("--tz: " + quoteForMessage(*options.text("--tz")) +
                         " is too large a number of hours");
    }
    // The step taken from the moon's elongation, printed below as one of 28.
    const int step = moonElong(julianDay);
    const MoonData moon = calculate(julianDay);
    const std::string wording = phaseWording(step);

    // JSON gets the numbers unformatted; the plain form passes them through formatGeneral.
    if (options.has("--json")) {
        context.out << JsonObject()
                           .addNumber("age", moon.moonAge)
                           .add("phaseName", moon.phaseName)
                           .addNumber("distance", moon.moonDistance)
                           .addNumber("eclipticLatitude", moon.eclipticLatitude)
                           .addNumber("eclipticLongitude", moon.eclipticLongitude)
                           .add("zodiacName", moon.zodiacName)
                           .addInteger("step", step)
                           .add("wording", wording)
                           .str()
                    << '\n';
        return 0;
    }
    context.out << "Phase  " << wording << '\n'
                << "Age  " << formatGeneral(moon.moonAge) << " days\n"
                << "Phase name  " << moon.phaseName << '\n'
                << "Distance  " << formatGeneral(moon.moonDistance) << " Earth radii\n"
                << "Zodiac  " << moon.zodiacName << '\n'
                << "Ecliptic latitude  " << formatGeneral(moon.eclipticLatitude) << '\n'
                << "Ecliptic longitude  " << formatGeneral(moon.eclipticLongitude) << '\n'
                << "Step  " << step << " of 28 (" << moonPictureName(step) << ")\n";
    return 0;
}

} // namespace nuvar::cli
