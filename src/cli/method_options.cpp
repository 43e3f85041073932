/*
 * Parses the calculation-method options and prints the list of methods. The checks that
 * addMethodOptions registers call the same helpers that applyMethodOptions uses later:
 * methodNamed, ruleNamed and applyOffset. So a bad name or offset is refused during parse, before
 * the stored settings are touched. The methods command walks namedMethods and builds one line for
 * each method from its angles, Isha rule, horizon, margins and rounding.
 */
#include "cli/method_options.h"

#include "astro/methods/methods.h"
#include "platform/terminal_text.h"

#include <array>
#include <cstdio>
#include <utility>

namespace nuvar::cli {

namespace {

// %g drops trailing zeros, so 18.0 prints as "18 deg" and 17.5 as "17.5 deg".
std::string degrees(double angle) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", angle);
    return std::string(text) + " deg";
}

// Each optional part is added only when it departs from the common case; a method with ishaMinutes
// 90 and ramadanIshaMinutes 120 reads "Isha 90 min after Maghrib (120 in Ramadan)".
std::string describe(const MethodDefinition& method) {
    std::string text = std::string(method.title) + ": Fajr " + degrees(method.fajrAngle) + ", Isha ";
    // A positive ishaMinutes makes Isha a fixed interval after Maghrib and hides ishaAngle; zero
    // or less shows the angle instead.
    if (method.ishaMinutes > 0) {
        text += std::to_string(method.ishaMinutes) + " min after Maghrib";
        if (method.ramadanIshaMinutes > 0)
            text += " (" + std::to_string(method.ramadanIshaMinutes) + " in Ramadan)";
    } else {
        text += degrees(method.ishaAngle);
    }
    if (method.maghribAngle > 0.0)
        text += ", Maghrib " + degrees(method.maghribAngle);
    if (method.horizon != kStandardHorizon)
        text += ", sunrise and Maghrib at " + degrees(method.horizon);
    if (!method.heightLowersHorizon)
        text += ", the place's height not used";
    if (const std::string margins = minutesText(method.fixedMinutes); !margins.empty())
        text += ", " + margins;
    text += ", " + roundingText(method);
    if (method.midnight == MidnightRule::SunsetToFajr)
        text += ", midnight from sunset to Fajr";
    text += "; high latitudes: " + std::string(highLatitudeRuleName(method.defaultRule));
    if (method.seventhAbove55)
        text += " (sevenths of the night beyond 55 deg)";
    return text;
}

std::string methodNamed(const std::string& name) {
    if (!isKnownMethod(name))
        // The list of methods is long; the command that lists them keeps this line short.
        throw UsageError("--method: unknown method " + quoteForMessage(name) +
                         "; nuvar-cli methods lists them");
    // Every name isClassicMethod accepts is stored as kClassicMethod; any other name is replaced
    // by the name of the definition findMethod returns.
    return isClassicMethod(name) ? std::string(kClassicMethod) : std::string(findMethod(name)->name);
}

HighLatitudeRule ruleNamed(const std::string& name) {
    const auto parsed = parseHighLatitudeRule(name);
    if (!parsed)
        throw UsageError("--high-lat: unknown rule " + quoteForMessage(name) +
                         "; the rules are default, none, middle, seventh, angle, seasonal");
    return *parsed;
}

// "PRAYER=MINUTES" into the prayer's offset.
void applyOffset(const std::string& offset, PrayerOffsets& o) {
    // Without '=' equals is npos, so substr takes the whole text as the prayer name, and the check
    // below refuses it.
    const std::size_t equals = offset.find('=');
    const std::string prayer = offset.substr(0, equals);
    int* minutes = nullptr;
    // zuhr and dhuhr point at the same field. Later offsets overwrite earlier ones, so "zuhr=2"
    // followed by "dhuhr=5" leaves 5.
    const std::array<std::pair<const char*, int*>, 7> prayers{{{"fajr", &o.fajr},
                                                               {"sunrise", &o.sunrise},
                                                               {"zuhr", &o.zuhr},
                                                               {"dhuhr", &o.zuhr},
                                                               {"asr", &o.asr},
                                                               {"maghrib", &o.maghrib},
                                                               {"isha", &o.isha}}};
    for (const auto& [name, field] : prayers) {
        if (prayer == name)
            minutes = field;
    }
    if (equals == std::string::npos || !minutes)
        throw UsageError("--offset takes PRAYER=MINUTES with PRAYER one of fajr, sunrise, zuhr, asr, "
                         "maghrib, isha, not " +
                         quoteForMessage(offset));
    *minutes = readWholeNumber("--offset " + prayer, offset.substr(equals + 1), -30, 30);
}

} // namespace

void addMethodOptions(OptionSet& options) {
    options.value("--method", [](const std::string& name) { methodNamed(name); })
        .value("--high-lat", [](const std::string& name) { ruleNamed(name); })
        .repeatable("--offset", [](const std::string& offset) {
            // The check parses into a throwaway PrayerOffsets, so parse only validates; the real
            // settings change in applyMethodOptions.
            PrayerOffsets scratch;
            applyOffset(offset, scratch);
        });
}

void applyMethodOptions(const OptionSet& options, CalculationSettings& calculation) {
    if (const auto method = options.text("--method"))
        calculation.method = methodNamed(*method);
    if (const auto rule = options.text("--high-lat"))
        calculation.highLatitudeRule = ruleNamed(*rule);
    for (const std::string& offset : options.texts("--offset"))
        applyOffset(offset, calculation.offsets);
}

int runMethods(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    // An OptionSet with nothing declared refuses any argument, so this command takes none.
    options.parse(arguments);
    context.out
        << "classic  the program's own computation: whole-degree angles from the settings (default)\n";
    for (const MethodDefinition& method : namedMethods()) {
        // The custom method's angles come from the settings, not from its definition, so it gets a
        // fixed line instead of describe.
        if (method.name == kCustomMethod)
            context.out << "custom  your own angles from the settings (customfajrangle, customishaangle, or "
                           "customishaminutes after Maghrib)\n";
        else
            context.out << method.name << "  " << describe(method) << '\n';
    }
    context.out << "\nHigh-latitude rules (--high-lat):\n"
                   "default  the method's own\n"
                   "none  no bound: where twilight lasts all night Fajr and Isha have no time\n"
                   "middle  Fajr and Isha no further from sunrise and sunset than the middle of the night\n"
                   "seventh  no further than a seventh of the night\n"
                   "angle  no further than the angle's share of the night (angle / 60)\n"
                   "seasonal  the Moonsighting Committee's seasonal minutes\n";
    return 0;
}

} // namespace nuvar::cli
