#include "astro/methods/methods.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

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

// The Southeast Asian authorities print their tables for a zone at sea level, with precautionary
// minutes (ihtiyati) on each time and every time rounded up to the next minute.
MethodDefinition southeastAsian(std::string_view name, std::string_view title, double fajr, double isha,
                                PrayerOffsets margins) {
    MethodDefinition method = angles(name, title, fajr, isha);
    method.heightLowersHorizon = false;
    method.fixedMinutes = margins;
    method.rounding = MinuteRounding::Up;
    method.sunriseRounding = MinuteRounding::Up;
    return method;
}

std::array<MethodDefinition, 22> makeMethods() {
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

    // MUIS (Singapore): Subuh 20 deg, Isyak 18 deg, Zohor a minute after the transit, every time
    // (Syuruk too) rounded up.
    const MethodDefinition muis =
        southeastAsian("singapore", "Majlis Ugama Islam Singapura", 20.0, 18.0, {0, 0, 1, 0, 0, 0});

    // JAKIM (Malaysia): Subuh and Isyak 18 deg (the zone tables of 2026 follow 18 deg for Subuh;
    // older lists give 20), Zohor a minute after the transit, times rounded up and Syuruk down.
    // Each day is worked from the Sun's place at its transit (the day's noon ephemeris), which
    // puts Asr a few seconds earlier than the Sun's place of the moment and so, on some days,
    // in the minute before.
    MethodDefinition jakim =
        southeastAsian("jakim", "Jabatan Kemajuan Islam Malaysia (JAKIM)", 18.0, 18.0, {0, 0, 1, 0, 0, 0});
    jakim.sunriseRounding = MinuteRounding::Down;
    jakim.noonEphemeris = true;

    // Kemenag (Indonesia): Subuh 20 deg, Isya 18 deg; Terbit and Maghrib with the Sun 1 deg below
    // the horizon (its semi-diameter, refraction and the dip of the horizon together); an ihtiyat
    // of 2 minutes after each time and before Terbit, Zuhur 3 minutes after the transit; times
    // rounded up and Terbit down.
    MethodDefinition kemenag =
        southeastAsian("kemenag", "Kementerian Agama Indonesia (Kemenag)", 20.0, 18.0, {2, -2, 3, 2, 2, 2});
    kemenag.horizon = -1.0;
    kemenag.sunriseRounding = MinuteRounding::Down;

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
        muis,
        jakim,
        kemenag,
        tehran,
        diyanet,
        // The authorities below publish their twilight angles (and the Gulf states their Isha
        // interval); precautionary minutes of their own are not part of these definitions.
        angles("uoif", "Union des Organisations Islamiques de France", 12.0, 12.0),
        angles("russia", "Spiritual Administration of Muslims of Russia", 16.0, 15.0),
        angles("morocco", "Ministry of Habous, Morocco", 19.0, 17.0),
        angles("algeria", "Ministry of Religious Affairs and Wakfs, Algeria", 18.0, 17.0),
        angles("tunisia", "Ministry of Religious Affairs, Tunisia", 18.0, 18.0),
        angles("jordan", "Ministry of Awqaf and Islamic Affairs, Jordan", 18.0, 18.0),
        interval("gulf", "Gulf region", 19.5, 90),
        angles("custom", "Custom angles", 18.0, 17.0),
    };
}

// Made on first use, so code that runs before main (a static initialiser elsewhere) finds it built.
const std::array<MethodDefinition, 22>& methodTable() {
    static const std::array<MethodDefinition, 22> table = makeMethods();
    return table;
}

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
    return methodTable();
}

const MethodDefinition* findMethod(std::string_view name) {
    for (const MethodDefinition& method : methodTable()) {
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

namespace {

std::string_view roundingName(MinuteRounding rounding) {
    switch (rounding) {
    case MinuteRounding::Up:
        return "rounded up";
    case MinuteRounding::Down:
        return "rounded down";
    case MinuteRounding::Nearest:
        break;
    }
    return "rounded to the nearest minute";
}

} // namespace

std::string roundingText(const MethodDefinition& method) {
    std::string text(roundingName(method.rounding));
    if (method.sunriseRounding != method.rounding)
        text += ", Sunrise " + std::string(roundingName(method.sunriseRounding));
    return text;
}

std::string minutesText(const PrayerOffsets& minutes) {
    const std::pair<const char*, int> events[] = {{"Fajr", minutes.fajr},       {"Sunrise", minutes.sunrise},
                                                  {"Zuhr", minutes.zuhr},       {"Asr", minutes.asr},
                                                  {"Maghrib", minutes.maghrib}, {"Isha", minutes.isha}};
    std::string text;
    for (const auto& [name, value] : events) {
        if (value == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::string(name) + (value > 0 ? " +" : " ") + std::to_string(value) + " min";
    }
    return text;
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
