/*
 * Guesses a new user's place from the environment and the database. regionalCountryCode takes the
 * first two-letter territory among the locale settings in a fixed order. guessPlace turns that
 * code into a country name through Countries, then searches cities named after the time zone's
 * last part and keeps the first whose zone is exactly that id. Database failures throw through
 * prepareOrThrow and execOrThrow.
 */
#include "locations/store/place_guess.h"

#include "locations/store/city_search.h"
#include "locations/store/sql_failure.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace nuvar {

namespace {

// Cities of the zone's name looked at for the one in the zone.
constexpr int kZoneCityCandidates = 50;

// An empty code or a Countries table without CountryCode gives the empty name without a query.
QString countryOfCode(const QSqlDatabase& db, const QString& code) {
    if (code.isEmpty() || !db.record(QStringLiteral("Countries")).contains(QStringLiteral("CountryCode")))
        return {};
    QSqlQuery query(db);
    prepareOrThrow(query, QStringLiteral("SELECT Country FROM Countries WHERE CountryCode = ?"));
    query.addBindValue(code);
    execOrThrow(query);
    return query.next() ? query.value(0).toString() : QString();
}

// The country of a locale setting, language[_TERRITORY][.codeset][@modifier]; empty when it
// names none, or names a region by number (es_419).
QString countryOfLocale(const QString& setting) {
    // Codeset and modifier are cut first: "sr_RS.UTF-8@latin" gives name "sr_RS" and territory
    // "RS"; "C" or "en" give an empty territory.
    const QString name = setting.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString territory = name.section(QLatin1Char('_'), 1, 1);
    const bool twoLetters =
        territory.size() == 2 && std::all_of(territory.begin(), territory.end(), [](QChar letter) {
            return (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
        });
    return twoLetters ? territory.toUpper() : QString();
}

} // namespace

QString regionalCountryCode(const QProcessEnvironment& environment) {
    static constexpr const char* kSettings[] = {"LC_ALL",         "LC_ADDRESS", "LC_TELEPHONE", "LC_MONETARY",
                                                "LC_MEASUREMENT", "LC_PAPER",   "LC_TIME",      "LC_NUMERIC",
                                                "LANG",           "LC_MESSAGES"};
    for (const char* setting : kSettings) {
        const QString country = countryOfLocale(environment.value(QString::fromLatin1(setting)));
        if (!country.isEmpty())
            return country;
    }
    return {};
}

PlaceGuess guessPlace(const QSqlDatabase& db, const QString& countryCode, const QString& zoneId) {
    PlaceGuess guess;
    guess.country = countryOfCode(db, countryCode);

    // Zones are named after a city, words joined by "_": America/Argentina/Buenos_Aires.
    if (!zoneId.contains(u'/'))
        return guess;
    // "America/Argentina/Buenos_Aires" gives "Buenos Aires"; a zone without '/' (UTC) guesses no
    // city.
    const QString zoneCity = zoneId.section(u'/', -1).replace(u'_', u' ');
    const QString narrowed = guess.country.isEmpty() ? QString() : QStringLiteral(", , ") + guess.country;
    for (const CityMatch& match : CityFinder(db).search(zoneCity + narrowed, kZoneCityCandidates)) {
        // Only a match with this exact zone, and with the known country when there is one, is
        // taken; with none among the candidates, region and city stay empty.
        if (match.zoneName != zoneId || (!guess.country.isEmpty() && match.country != guess.country))
            continue;
        guess.country = match.country;
        guess.region = match.region;
        guess.city = match.city;
        break;
    }
    return guess;
}

} // namespace nuvar
