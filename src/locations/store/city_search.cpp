#include "locations/store/city_search.h"

#include "core/numbers.h"
#include "locations/store/search_fold.h"
#include "locations/store/sql_failure.h"

#include <QMetaType>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace nuvar {

namespace {

// Rows whose folded names are missing or were folded from other names than the row has now
// come back whatever the needle, to be folded and compared here.
const QString kWithFoldedNames =
    QStringLiteral("SELECT L.*, S.FoldedCity AS SearchCity, S.FoldedRegion AS SearchRegion, S.FoldedCountry "
                   "AS SearchCountry,"
                   " S.Population AS SearchPopulation,"
                   " (S.City IS L.City AND S.Region IS L.Region AND S.Country IS L.Country) AS SearchFresh"
                   " FROM Locations AS L LEFT JOIN CitySearch AS S ON S.CityId = L.CityId"
                   " WHERE NOT (S.City IS L.City AND S.Region IS L.Region AND S.Country IS L.Country)"
                   " OR %1");
const QString kContains = QStringLiteral("instr(S.FoldedCity, :name) > 0");
const QString kWholeName = QStringLiteral("S.FoldedCity = :name");
const QString kWithoutFoldedNames = QStringLiteral("SELECT * FROM Locations");

enum Rank { WholeName, StartOfName, StartOfWord, Elsewhere, NoMatch };

Rank rank(const QString& folded, const QString& needle) {
    if (folded == needle)
        return WholeName;
    if (folded.startsWith(needle))
        return StartOfName;
    for (qsizetype at = folded.indexOf(needle); at >= 0; at = folded.indexOf(needle, at + 1)) {
        if (!folded.at(at - 1).isLetterOrNumber())
            return StartOfWord;
    }
    return folded.contains(needle) ? Elsewhere : NoMatch;
}

QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double)
        return QString::fromStdString(formatGeneral(value.toDouble()));
    return value.toString();
}

struct Candidate {
    CityMatch match;
    Rank rank = NoMatch;
};

} // namespace

CityQuery CityQuery::parse(const QString& text) {
    const QStringList parts = text.split(u',');
    CityQuery query;
    query.name = foldForSearch(parts.value(0));
    query.region = foldForSearch(parts.value(1));
    query.country = foldForSearch(parts.mid(2).join(u','));
    return query;
}

QList<CityMatch> CityFinder::search(const QString& text, int limit) const {
    return find(CityQuery::parse(text), Mode::Contains, limit);
}

QList<CityMatch> CityFinder::byName(const QString& text) const {
    return find(CityQuery::parse(text), Mode::WholeName, 0);
}

QList<CityMatch> CityFinder::find(const CityQuery& cityQuery, Mode mode, int limit) const {
    if (cityQuery.name.isEmpty())
        return {};
    const bool folded = m_db.tables().contains(QStringLiteral("CitySearch"), Qt::CaseInsensitive);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (folded) {
        prepareOrThrow(query, kWithFoldedNames.arg(mode == Mode::WholeName ? kWholeName : kContains));
        query.bindValue(QStringLiteral(":name"), cityQuery.name);
    } else {
        prepareOrThrow(query, kWithoutFoldedNames);
    }
    execOrThrow(query);

    const QSqlRecord columns = query.record();
    const auto index = [&](const char* name) { return columns.indexOf(QLatin1String(name)); };
    const int cityId = index("CityId"), city = index("City"), region = index("Region"),
              country = index("Country"), latitude = index("Latitude"), longitude = index("Longitude"),
              timeZone = index("TimeZone"), zoneName = index("ZoneName"), searchCity = index("SearchCity"),
              searchRegion = index("SearchRegion"), searchCountry = index("SearchCountry"),
              population = index("SearchPopulation"), fresh = index("SearchFresh");

    QList<Candidate> candidates;
    while (query.next()) {
        const bool usePrefolded = fresh >= 0 && query.value(fresh).toInt() == 1;
        const auto foldedColumn = [&](int prefolded, int plain) {
            return usePrefolded ? query.value(prefolded).toString()
                                : foldForSearch(query.value(plain).toString());
        };
        const QString foldedCity = foldedColumn(searchCity, city);
        const Rank found = rank(foldedCity, cityQuery.name);
        if (found == NoMatch || (mode == Mode::WholeName && found != WholeName))
            continue;
        if (!cityQuery.region.isEmpty() && !foldedColumn(searchRegion, region).startsWith(cityQuery.region))
            continue;
        if (!cityQuery.country.isEmpty() &&
            !foldedColumn(searchCountry, country).startsWith(cityQuery.country))
            continue;

        Candidate candidate;
        candidate.rank = found;
        CityMatch& match = candidate.match;
        match.cityId = static_cast<std::int32_t>(query.value(cityId).toLongLong());
        match.city = query.value(city).toString();
        match.region = query.value(region).toString();
        match.country = query.value(country).toString();
        match.latitude = query.value(latitude).toDouble();
        match.longitude = query.value(longitude).toDouble();
        match.timeZone = textOf(query.value(timeZone)).replace(u':', u'.');
        if (zoneName >= 0)
            match.zoneName = query.value(zoneName).toString();
        if (population >= 0)
            match.population = query.value(population).toLongLong();
        candidates.append(std::move(candidate));
    }

    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.match.population != b.match.population)
            return a.match.population > b.match.population;
        if (a.match.city != b.match.city)
            return a.match.city < b.match.city;
        return a.match.cityId < b.match.cityId;
    });
    if (limit > 0 && candidates.size() > limit)
        candidates.resize(limit);

    QList<CityMatch> matches;
    matches.reserve(candidates.size());
    for (Candidate& candidate : candidates)
        matches.append(std::move(candidate.match));
    return matches;
}

} // namespace nuvar
