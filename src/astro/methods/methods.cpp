#include "astro/methods/methods.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace nuvar {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

MethodDefinition angles(std::string_view name, std::string_view title, double fajr, double isha) {
    MethodDefinition method;
    method.name = name;
    method.title = title;
    method.fajrAngle = fajr;
    method.ishaAngle = isha;
    return method;
}

MethodDefinition interval(std::string_view name, std::string_view title, double fajr, int minutes) {
    MethodDefinition method = angles(name, title, fajr, 0.0);
    method.ishaMinutes = minutes;
    return method;
}

std::array<MethodDefinition, 13> makeMethods() {
    MethodDefinition ummAlQura = interval("umm-al-qura", "Umm al-Qura University, Makkah", 18.5, 90);
    ummAlQura.ramadanIshaMinutes = 120;

    // Dubai and Diyanet publish fixed minutes (temkin) around the astronomical events.
    MethodDefinition dubai = angles("dubai", "Dubai (UAE)", 18.2, 18.2);
    dubai.fixedMinutes = {0, -3, 3, 3, 3, 0};
    MethodDefinition diyanet = angles("diyanet", "Diyanet (Turkey)", 18.0, 17.0);
    diyanet.fixedMinutes = {0, -7, 5, 4, 7, 0};

    // Khalid Shaukat's method: Zuhr after the Sun has clearly left the meridian, Maghrib a few
    // minutes after sunset, and Fajr and Isha bounded by seasonal minutes from sunrise and sunset.
    MethodDefinition moonsighting = angles("moonsighting", "Moonsighting Committee Worldwide", 18.0, 18.0);
    moonsighting.fixedMinutes = {0, 0, 5, 0, 3, 0};
    moonsighting.defaultRule = HighLatitudeRule::Seasonal;
    moonsighting.seventhAbove55 = true;

    MethodDefinition tehran = angles("tehran", "Institute of Geophysics, University of Tehran", 17.7, 14.0);
    tehran.maghribAngle = 4.5;
    tehran.midnight = MidnightRule::SunsetToFajr;

    return {
        angles("mwl", "Muslim World League", 18.0, 17.0),
        angles("egypt", "Egyptian General Authority of Survey", 19.5, 17.5),
        angles("karachi", "University of Islamic Sciences, Karachi", 18.0, 18.0),
        ummAlQura,
        dubai,
        moonsighting,
        angles("isna", "Islamic Society of North America", 15.0, 15.0),
        angles("kuwait", "Kuwait", 18.0, 17.5),
        interval("qatar", "Qatar", 18.0, 90),
        angles("singapore", "Majlis Ugama Islam Singapura", 20.0, 18.0),
        tehran,
        diyanet,
        angles("custom", "Custom angles", 18.0, 17.0),
    };
}

const std::array<MethodDefinition, 13> kMethods = makeMethods();

struct RuleNames {
    HighLatitudeRule rule;
    std::string_view name;
    std::string_view title;
};

constexpr std::array<RuleNames, 6> kRuleNames{{
    {HighLatitudeRule::MethodDefault, "default", "the method's own"},
    {HighLatitudeRule::None, "none", "none"},
    {HighLatitudeRule::MiddleOfTheNight, "middle", "middle of the night"},
    {HighLatitudeRule::SeventhOfTheNight, "seventh", "one seventh of the night"},
    {HighLatitudeRule::TwilightAngle, "angle", "twilight angle"},
    {HighLatitudeRule::Seasonal, "seasonal", "seasonal minutes"},
}};

} // namespace

std::span<const MethodDefinition> namedMethods() {
    return kMethods;
}

const MethodDefinition* findMethod(std::string_view name) {
    for (const MethodDefinition& method : kMethods) {
        if (sameName(method.name, name))
            return &method;
    }
    return nullptr;
}

bool isClassicMethod(std::string_view name) {
    return sameName(name, kClassicMethod);
}

bool isKnownMethod(std::string_view name) {
    return isClassicMethod(name) || findMethod(name) != nullptr;
}

std::optional<MethodDefinition> effectiveMethod(const CalculationSettings& settings) {
    const MethodDefinition* named = findMethod(settings.method);
    if (!named)
        return std::nullopt;
    MethodDefinition method = *named;
    if (method.name == kCustomMethod) {
        method.fajrAngle = settings.customFajrAngle;
        method.ishaAngle = settings.customIshaAngle;
        method.ishaMinutes = settings.customIshaMinutes;
    }
    return method;
}

std::string_view highLatitudeRuleName(HighLatitudeRule rule) {
    for (const RuleNames& names : kRuleNames) {
        if (names.rule == rule)
            return names.name;
    }
    return "default";
}

std::string_view highLatitudeRuleTitle(HighLatitudeRule rule) {
    for (const RuleNames& names : kRuleNames) {
        if (names.rule == rule)
            return names.title;
    }
    return kRuleNames.front().title;
}

HighLatitudeRule effectiveHighLatitudeRule(const MethodDefinition& method, HighLatitudeRule chosen) {
    return chosen == HighLatitudeRule::MethodDefault ? method.defaultRule : chosen;
}

std::optional<HighLatitudeRule> parseHighLatitudeRule(std::string_view name) {
    for (const RuleNames& names : kRuleNames) {
        if (sameName(names.name, name))
            return names.rule;
    }
    return std::nullopt;
}

} // namespace nuvar
