#include "locations/store/city_search.h"

#include "core/numbers.h"
#include "locations/store/folded_names.h"
#include "locations/store/name_collation.h"
#include "locations/store/search_fold.h"
#include "locations/store/sql_failure.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar {

// The cities that match, best first: each by the rank of its best name, and which name that is.
struct CityFinder::Ranking {
    struct City {
        std::int32_t cityId;
        NameRank rank;
        qint64 population;
        std::string_view foldedCity;
        int otherIndex;    // the other name (in CitySearch's order) it was found by; -1 for its own
        qsizetype readRow; // the row of foldedHere it was read from, -1 when it was not read yet
    };
    std::vector<City> cities;
    // What the cities' names point into.
    std::shared_ptr<const FoldedNames> names;
    std::deque<std::string> namesFoldedHere;
    QList<CityMatch> foldedHere;
};

namespace {

// The rows of the chosen cities, in the order of :ids (a JSON array; CROSS JOIN keeps the list the
// outer loop), with the other names they go by.
const QString kRowsQuery =
    QStringLiteral("SELECT L.*, S.OtherNames AS SearchOtherNames FROM json_each(:ids) AS J"
                   " CROSS JOIN Locations AS L ON L.CityId = J.value"
                   " LEFT JOIN CitySearch AS S ON S.CityId = L.CityId");

// The other names of the cities of :ids.
const QString kOtherNamesQuery = QStringLiteral("SELECT S.CityId, S.OtherNames FROM json_each(:ids) AS J "
                                                "CROSS JOIN CitySearch AS S ON S.CityId = J.value");

// Cities added, renamed or removed since the build: their folded names are gone.
const QString kPendingIdsQuery = QStringLiteral("SELECT CityId FROM CitySearchPending");
// Cities added or renamed since the build, folded here. CROSS JOIN keeps the few pending ids the
// outer loop: the planner would otherwise scan Locations and look each row up among them.
const QString kPendingQuery =
    QStringLiteral("SELECT L.* FROM CitySearchPending AS P CROSS JOIN Locations AS L ON L.CityId = P.CityId");
// A database without the search tables: every city is folded here.
const QString kPlainQuery = QStringLiteral("SELECT * FROM Locations");

// The cities of a find box: first those found by name, in the order of :ids (a JSON array of ids,
// and of [id, other name] for the cities found by another name, whose City reads "Mumbai
// (Bombay)"); then those found by region or country alone, alphabetically: the ids folded here
// (:foldedHere, a JSON array) and, when byFoldedPlace, those whose folded region or country holds
// :text. SQLite runs the second arm of UNION ALL only once the first is read, so its scan and sort
// wait until a reader gets that far; its LIMIT keeps the planner from dropping the ORDER BY of a
// subquery. The columns are Locations' own, named one by one.
QString anyNameRowsSql(const QSqlDatabase& db, bool byFoldedPlace) {
    const QSqlRecord locations = db.record(QStringLiteral("Locations"));
    QStringList plain;
    QStringList shown;
    for (int i = 0; i < locations.count(); ++i) {
        const QString name = db.driver()->escapeIdentifier(locations.fieldName(i), QSqlDriver::FieldName);
        const QString column = QStringLiteral("L.") + name;
        plain << column;
        shown << (locations.fieldName(i).compare(QLatin1String("City"), Qt::CaseInsensitive) == 0
                      ? QStringLiteral(
                            "CASE J.type WHEN 'array' THEN %1 || ' (' || json_extract(J.value, '$[1]')"
                            " || ')' ELSE %1 END AS %2")
                            .arg(column, name)
                      : column);
    }
    const QString foundByPlace =
        byFoldedPlace
            ? QStringLiteral(
                  "SELECT S.CityId FROM CitySearch AS S"
                  " WHERE (instr(S.FoldedRegion, :text) > 0 OR instr(S.FoldedCountry, :text) > 0)"
                  " AND S.CityId NOT IN (SELECT CASE type WHEN 'array' THEN json_extract(value, '$[0]')"
                  " ELSE value END FROM json_each(:ids))"
                  " AND S.CityId NOT IN (SELECT CityId FROM CitySearchPending) UNION ALL ")
            : QString();
    return QStringLiteral(
               "SELECT %1 FROM json_each(:ids) AS J CROSS JOIN Locations AS L"
               " ON L.CityId = CASE J.type WHEN 'array' THEN json_extract(J.value, '$[0]') ELSE J.value END"
               " UNION ALL SELECT * FROM (SELECT %2 FROM Locations AS L WHERE L.CityId IN (")
               .arg(shown.join(QStringLiteral(", ")), plain.join(QStringLiteral(", "))) +
           foundByPlace +
           QStringLiteral(
               "SELECT value FROM json_each(:foldedHere)) ORDER BY L.City COLLATE %1, L.CityId LIMIT -1)")
               .arg(QLatin1String(kAlphabeticalCollation));
}

QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double)
        return QString::fromStdString(formatGeneral(value.toDouble()));
    return value.toString();
}

QString idsJson(const QList<std::int32_t>& ids) {
    QJsonArray array;
    for (const std::int32_t id : ids)
        array.append(id);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// One row of a query as a match; the columns are found by name whatever their case.
class RowReader {
public:
    explicit RowReader(const QSqlRecord& columns)
        : m_cityId(columns.indexOf(QStringLiteral("CityId"))),
          m_city(columns.indexOf(QStringLiteral("City"))),
          m_region(columns.indexOf(QStringLiteral("Region"))),
          m_country(columns.indexOf(QStringLiteral("Country"))),
          m_latitude(columns.indexOf(QStringLiteral("Latitude"))),
          m_longitude(columns.indexOf(QStringLiteral("Longitude"))),
          m_timeZone(columns.indexOf(QStringLiteral("TimeZone"))),
          m_zoneName(columns.indexOf(QStringLiteral("ZoneName"))),
          m_otherNames(columns.indexOf(QStringLiteral("SearchOtherNames"))) {}

    CityMatch match(const QSqlQuery& query) const {
        CityMatch match;
        match.cityId = static_cast<std::int32_t>(query.value(m_cityId).toLongLong());
        match.city = query.value(m_city).toString();
        match.region = query.value(m_region).toString();
        match.country = query.value(m_country).toString();
        match.latitude = query.value(m_latitude).toDouble();
        match.longitude = query.value(m_longitude).toDouble();
        match.timeZone = textOf(query.value(m_timeZone)).replace(u':', u'.');
        if (m_zoneName >= 0)
            match.zoneName = query.value(m_zoneName).toString();
        return match;
    }
    QStringList otherNames(const QSqlQuery& query) const {
        return m_otherNames >= 0 ? namesOfList(query.value(m_otherNames).toString()) : QStringList();
    }

private:
    int m_cityId, m_city, m_region, m_country, m_latitude, m_longitude, m_timeZone, m_zoneName, m_otherNames;
};

bool hasSearchTables(const QSqlDatabase& db) {
    const QStringList tables = db.tables();
    return tables.contains(QStringLiteral("CitySearch"), Qt::CaseInsensitive) &&
           tables.contains(QStringLiteral("CountrySearch"), Qt::CaseInsensitive) &&
           tables.contains(QStringLiteral("CitySearchPending"), Qt::CaseInsensitive);
}

} // namespace

QHash<QString, QString> foldedCountryNames(const QSqlDatabase& db) {
    QHash<QString, QString> names;
    if (!db.tables().contains(QStringLiteral("CountrySearch"), Qt::CaseInsensitive))
        return names;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    execOrThrow(query, QStringLiteral("SELECT FoldedCountry, FoldedNames FROM CountrySearch"));
    while (query.next())
        names.insert(query.value(0).toString(), query.value(1).toString());
    return names;
}

QString CityMatch::shownName() const {
    return otherName.isEmpty() ? city : city + QStringLiteral(" (") + otherName + u')';
}

CityQuery CityQuery::parse(const QString& text) {
    const QStringList parts = text.split(u',');
    CityQuery query;
    query.name = foldForSearch(parts.value(0));
    query.words = searchWords(query.name).split(u' ', Qt::SkipEmptyParts);
    query.region = foldForSearch(parts.value(1));
    query.country = foldForSearch(parts.mid(2).join(u','));
    return query;
}

CityFinder::Ranking CityFinder::rank(const CityQuery& cityQuery, Mode mode, int limit) const {
    Ranking ranking;
    if (cityQuery.name.isEmpty() || cityQuery.words.isEmpty())
        return ranking;
    const FoldedQuery folded(cityQuery);
    const bool wholeName = mode == Mode::WholeName;

    // A row folded here by its own name: found by the same rule as the rows folded in advance.
    const auto considerHere = [&](const RowReader& reader, const QSqlQuery& query) {
        CityMatch match = reader.match(query);
        std::string foldedCity = foldForSearch(match.city).toStdString();
        const NameRank rank = wholeName
                                  ? (foldedCity == folded.name ? NameRank::WholeName : NameRank::NoMatch)
                                  : rankFoldedName(folded, foldedCity);
        if (rank == NameRank::NoMatch || !foldForSearch(match.region).startsWith(cityQuery.region) ||
            !foldForSearch(match.country).startsWith(cityQuery.country))
            return;
        ranking.namesFoldedHere.push_back(std::move(foldedCity));
        ranking.cities.push_back(
            {match.cityId, rank, 0, ranking.namesFoldedHere.back(), -1, ranking.foldedHere.size()});
        ranking.foldedHere.append(std::move(match));
    };

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!hasSearchTables(m_db)) {
        execOrThrow(query, kPlainQuery);
        const RowReader plain(query.record());
        while (query.next())
            considerHere(plain, query);
    } else {
        execOrThrow(query, kPendingIdsQuery);
        QSet<std::int32_t> pendingIds;
        while (query.next())
            pendingIds.insert(static_cast<std::int32_t>(query.value(0).toLongLong()));
        execOrThrow(query, kPendingQuery);
        const RowReader pending(query.record());
        while (query.next())
            considerHere(pending, query);
        const auto byWords = [&](const FoldedNames::Hit& hit) {
            return hit.rank <= NameRank::StartOfWords && !pendingIds.contains(hit.cityId);
        };
        // The word index holds every city ranked by the starts of its words or better: a whole
        // name, or a limit that such cities fill, is answered from it without reading all names.
        // Names read already answer a search faster than the index's rows, which a short word
        // finds by the thousand.
        std::vector<FoldedNames::Hit> hits;
        if (!wholeName)
            ranking.names = FoldedNames::keptOf(m_db);
        if (ranking.names) {
            hits = ranking.names->find(folded, wholeName);
        } else if (wholeName || limit > 0) {
            ranking.names = FoldedNames::byWordsOf(m_db, folded, wholeName);
            if (ranking.names) {
                hits = ranking.names->find(folded, wholeName);
                if (!wholeName && std::count_if(hits.begin(), hits.end(), byWords) < limit)
                    ranking.names = nullptr;
            }
        }
        if (!ranking.names) {
            ranking.names = FoldedNames::of(m_db);
            hits = ranking.names->find(folded, wholeName);
        }
        for (const FoldedNames::Hit& hit : hits) {
            if (!pendingIds.contains(hit.cityId))
                ranking.cities.push_back(
                    {hit.cityId, hit.rank, hit.population, hit.foldedCity, hit.otherIndex, -1});
        }
    }

    const auto better = [](const Ranking::City& a, const Ranking::City& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.population != b.population)
            return a.population > b.population;
        if (a.foldedCity != b.foldedCity)
            return a.foldedCity < b.foldedCity;
        return a.cityId < b.cityId;
    };
    auto& cities = ranking.cities;
    if (limit > 0 && std::size_t(limit) < cities.size()) {
        std::partial_sort(cities.begin(), cities.begin() + limit, cities.end(), better);
        cities.resize(std::size_t(limit));
    } else {
        std::sort(cities.begin(), cities.end(), better);
    }
    return ranking;
}

QList<CityMatch> CityFinder::search(const QString& text, int limit) const {
    return find(CityQuery::parse(text), Mode::Contains, limit);
}

QList<CityMatch> CityFinder::byName(const QString& text) const {
    return find(CityQuery::parse(text), Mode::WholeName, 0);
}

QList<CityMatch> CityFinder::find(const CityQuery& cityQuery, Mode mode, int limit) const {
    Ranking ranking = rank(cityQuery, mode, mode == Mode::WholeName ? 0 : limit);
    auto& cities = ranking.cities;
    // A whole name that is a city's own names that city; one that it only goes by names it when
    // no city has it for its own.
    if (mode == Mode::WholeName && !cities.empty() && cities.front().rank == NameRank::WholeName)
        cities.erase(std::find_if(cities.begin(), cities.end(),
                                  [](const Ranking::City& c) { return c.rank != NameRank::WholeName; }),
                     cities.end());

    // The rows of the cities ranked from the folded names, read in one go.
    QList<std::int32_t> toRead;
    for (const Ranking::City& city : cities) {
        if (city.readRow < 0)
            toRead.append(city.cityId);
    }
    QHash<std::int32_t, QPair<CityMatch, QStringList>> read;
    if (!toRead.isEmpty()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        prepareOrThrow(query, kRowsQuery);
        query.bindValue(QStringLiteral(":ids"), idsJson(toRead));
        execOrThrow(query);
        const RowReader reader(query.record());
        while (query.next()) {
            CityMatch match = reader.match(query);
            const std::int32_t id = match.cityId;
            read.insert(id, {std::move(match), reader.otherNames(query)});
        }
    }

    QList<CityMatch> matches;
    matches.reserve(qsizetype(cities.size()));
    for (const Ranking::City& city : cities) {
        if (city.readRow >= 0) {
            matches.append(ranking.foldedHere.at(city.readRow));
            continue;
        }
        const auto row = read.constFind(city.cityId);
        if (row == read.cend())
            continue;
        CityMatch match = row->first;
        match.population = city.population;
        if (city.otherIndex >= 0)
            match.otherName = row->second.value(city.otherIndex);
        matches.append(std::move(match));
    }
    return matches;
}

QSqlQuery CityFinder::anyNameRows(const QString& text) const {
    const QString needle = text.contains(u',') ? QString() : foldForSearch(text);
    const Ranking ranking = rank(CityQuery::parse(text), Mode::Contains, 0);
    QList<std::int32_t> byNameIds;
    QList<std::int32_t> byOtherNameIds;
    for (const Ranking::City& city : ranking.cities) {
        byNameIds.append(city.cityId);
        if (city.otherIndex >= 0)
            byOtherNameIds.append(city.cityId);
    }

    // Rows the database has not folded (all of them without the search tables) are folded here.
    const bool searchTables = hasSearchTables(m_db);
    QJsonArray foldedHere;
    QSqlQuery query(m_db);
    if (!needle.isEmpty()) {
        const QSet<std::int32_t> foundByName(byNameIds.cbegin(), byNameIds.cend());
        query.setForwardOnly(true);
        execOrThrow(query, searchTables ? kPendingQuery : kPlainQuery);
        const RowReader reader(query.record());
        while (query.next()) {
            const CityMatch match = reader.match(query);
            if (!foundByName.contains(match.cityId) && (foldForSearch(match.region).contains(needle) ||
                                                        foldForSearch(match.country).contains(needle)))
                foldedHere.append(match.cityId);
        }
        query = QSqlQuery(m_db);
    }

    // The other names the cities were found by, as written.
    QHash<std::int32_t, QStringList> otherNames;
    if (!byOtherNameIds.isEmpty()) {
        prepareOrThrow(query, kOtherNamesQuery);
        query.bindValue(QStringLiteral(":ids"), idsJson(byOtherNameIds));
        execOrThrow(query);
        while (query.next())
            otherNames.insert(static_cast<std::int32_t>(query.value(0).toLongLong()),
                              namesOfList(query.value(1).toString()));
        query = QSqlQuery(m_db);
    }
    QJsonArray ids;
    for (const Ranking::City& city : ranking.cities) {
        if (city.otherIndex >= 0)
            ids.append(QJsonArray{city.cityId, otherNames.value(city.cityId).value(city.otherIndex)});
        else
            ids.append(city.cityId);
    }

    const bool byPlace = !needle.isEmpty() && searchTables;
    prepareOrThrow(query, anyNameRowsSql(m_db, byPlace));
    query.bindValue(QStringLiteral(":ids"),
                    QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
    query.bindValue(QStringLiteral(":foldedHere"),
                    QString::fromUtf8(QJsonDocument(foldedHere).toJson(QJsonDocument::Compact)));
    if (byPlace)
        query.bindValue(QStringLiteral(":text"), needle);
    execOrThrow(query);
    return query;
}

} // namespace nuvar
