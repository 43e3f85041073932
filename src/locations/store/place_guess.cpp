#include "locations/store/place_guess.h"

#include "locations/store/city_search.h"
#include "locations/store/sql_failure.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace nuvar {

namespace {

// Cities of the zone's name looked at for the one in the zone.
constexpr int kZoneCityCandidates = 50;

QString countryOfCode(const QSqlDatabase& db, const QString& code) {
    if (code.isEmpty() || !db.record(QStringLiteral("Countries")).contains(QStringLiteral("CountryCode")))
        return {};
    QSqlQuery query(db);
    prepareOrThrow(query, QStringLiteral("SELECT Country FROM Countries WHERE CountryCode = ?"));
    query.addBindValue(code);
    execOrThrow(query);
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace

PlaceGuess guessPlace(const QSqlDatabase& db, const QString& countryCode, const QString& zoneId) {
    PlaceGuess guess;
    guess.country = countryOfCode(db, countryCode);

    // Zones are named after a city, words joined by "_": America/Argentina/Buenos_Aires.
    if (!zoneId.contains(u'/'))
        return guess;
    const QString zoneCity = zoneId.section(u'/', -1).replace(u'_', u' ');
    const QString narrowed = guess.country.isEmpty() ? QString() : QStringLiteral(", , ") + guess.country;
    for (const CityMatch& match : CityFinder(db).search(zoneCity + narrowed, kZoneCityCandidates)) {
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
