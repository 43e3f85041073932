/*
 * Maps stored method names and high-latitude rules to English titles and translates them in the
 * "MethodTitles" context. The tables hold source texts marked with QT_TRANSLATE_NOOP, so
 * translation tools collect them without translating at that point. methodTitleSource and
 * ruleTitleSource search the tables. methodTitle and ruleTitle translate a found text, or else
 * fall back to the untranslated title the method or rule carries. capitalisedRuleTitle builds on
 * ruleTitle for texts standing alone.
 */
#include "settings/method_titles.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <utility>

namespace nuvar {

namespace {

// Must match the context written in every QT_TRANSLATE_NOOP mark below; otherwise translate finds
// no entry and returns the English source unchanged.
constexpr char kContext[] = "MethodTitles";

// By stored name, in the methods' order. The authorities' own names may stay as they write them.
constexpr std::array<std::pair<std::string_view, const char*>, 22> kMethodTitles{{
    {"mwl", QT_TRANSLATE_NOOP("MethodTitles", "Muslim World League")},
    {"egypt", QT_TRANSLATE_NOOP("MethodTitles", "Egyptian General Authority of Survey")},
    {"karachi", QT_TRANSLATE_NOOP("MethodTitles", "University of Islamic Sciences, Karachi")},
    {"umm-al-qura", QT_TRANSLATE_NOOP("MethodTitles", "Umm al-Qura University, Makkah")},
    {"dubai", QT_TRANSLATE_NOOP("MethodTitles", "Dubai (UAE)")},
    {"moonsighting", QT_TRANSLATE_NOOP("MethodTitles", "Moonsighting Committee Worldwide")},
    {"isna", QT_TRANSLATE_NOOP("MethodTitles", "Islamic Society of North America")},
    {"kuwait", QT_TRANSLATE_NOOP("MethodTitles", "Kuwait")},
    {"qatar", QT_TRANSLATE_NOOP("MethodTitles", "Qatar")},
    {"singapore", QT_TRANSLATE_NOOP("MethodTitles", "Majlis Ugama Islam Singapura")},
    {"jakim", QT_TRANSLATE_NOOP("MethodTitles", "Jabatan Kemajuan Islam Malaysia (JAKIM)")},
    {"kemenag", QT_TRANSLATE_NOOP("MethodTitles", "Kementerian Agama Indonesia (Kemenag)")},
    {"tehran", QT_TRANSLATE_NOOP("MethodTitles", "Institute of Geophysics, University of Tehran")},
    {"diyanet", QT_TRANSLATE_NOOP("MethodTitles", "Diyanet (Turkey)")},
    {"uoif", QT_TRANSLATE_NOOP("MethodTitles", "Union des Organisations Islamiques de France")},
    {"russia", QT_TRANSLATE_NOOP("MethodTitles", "Spiritual Administration of Muslims of Russia")},
    {"morocco", QT_TRANSLATE_NOOP("MethodTitles", "Ministry of Habous, Morocco")},
    {"algeria", QT_TRANSLATE_NOOP("MethodTitles", "Ministry of Religious Affairs and Wakfs, Algeria")},
    {"tunisia", QT_TRANSLATE_NOOP("MethodTitles", "Ministry of Religious Affairs, Tunisia")},
    {"jordan", QT_TRANSLATE_NOOP("MethodTitles", "Ministry of Awqaf and Islamic Affairs, Jordan")},
    {"gulf", QT_TRANSLATE_NOOP("MethodTitles", "Gulf region")},
    //: The method whose Fajr and Isha angles the user types
    {"custom", QT_TRANSLATE_NOOP("MethodTitles", "Custom angles")},
}};

// By rule, in the order of HighLatitudeRule; each stands within a sentence ("Method's own: %1").
constexpr std::array<std::pair<HighLatitudeRule, const char*>, 6> kRuleTitles{{
    //: The high-latitude rule: the one the chosen calculation method uses
    {HighLatitudeRule::MethodDefault, QT_TRANSLATE_NOOP("MethodTitles", "the method's own")},
    //: The high-latitude rule: no rule
    {HighLatitudeRule::None, QT_TRANSLATE_NOOP("MethodTitles", "none")},
    {HighLatitudeRule::MiddleOfTheNight, QT_TRANSLATE_NOOP("MethodTitles", "middle of the night")},
    {HighLatitudeRule::SeventhOfTheNight, QT_TRANSLATE_NOOP("MethodTitles", "one seventh of the night")},
    {HighLatitudeRule::TwilightAngle, QT_TRANSLATE_NOOP("MethodTitles", "twilight angle")},
    {HighLatitudeRule::Seasonal, QT_TRANSLATE_NOOP("MethodTitles", "seasonal minutes")},
}};

// Uses the view's data and size rather than expecting a terminating null, since a string_view need
// not end with one.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// A linear search over the table in which the first equal name wins. A name outside the table
// gives nullptr, which methodTitle takes as the signal to fall back to the method's own title.
const char* methodTitleSource(std::string_view name) {
    for (const auto& [method, title] : kMethodTitles) {
        if (method == name)
            return title;
    }
    return nullptr;
}

// Returns nullptr for a rule value missing from kRuleTitles, so ruleTitle falls back to
// highLatitudeRuleTitle.
const char* ruleTitleSource(HighLatitudeRule rule) {
    for (const auto& [known, title] : kRuleTitles) {
        if (known == rule)
            return title;
    }
    return nullptr;
}

// Example: "mwl" gives the translation of "Muslim World League", or that English text when no
// translation is loaded. A name not in the table gives method.title, read as UTF-8.
QString methodTitle(const MethodDefinition& method) {
    const char* source = methodTitleSource(method.name);
    return source ? QCoreApplication::translate(kContext, source) : fromView(method.title);
}

QString ruleTitle(HighLatitudeRule rule) {
    const char* source = ruleTitleSource(rule);
    // The fallback is the rule's own English title from highLatitudeRuleTitle, read as UTF-8
    // without translation.
    return source ? QCoreApplication::translate(kContext, source) : fromView(highLatitudeRuleTitle(rule));
}

QString capitalisedRuleTitle(HighLatitudeRule rule) {
    const QString title = ruleTitle(rule);
    // Only the first character is upper-cased, using the default locale's rules, so "none" becomes
    // "None"; an empty title is returned as it is.
    return title.isEmpty() ? title : QLocale().toUpper(title.left(1)) + title.mid(1);
}

} // namespace nuvar
