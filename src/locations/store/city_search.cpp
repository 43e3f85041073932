#include "locations/store/city_search.h"

#include "core/numbers.h"
#include "locations/store/name_collation.h"
#include "locations/store/search_fold.h"
#include "locations/store/sql_failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace nuvar {

namespace {

// How well a folded name matches: the whole name, its start, the start of one of its words, or
// somewhere inside. The database query and the rows folded here rank alike.
enum Rank { WholeName = 0, StartOfName = 1, StartOfWord = 2, Elsewhere = 3, NoMatch = 4 };

// The ids of the cities with folded names that match, ranked, filtered and cut to the limit on
// CitySearch alone.
const QString kRankedQuery =
    QStringLiteral("SELECT S.CityId, S.Population, S.FoldedCity,"
                   " CASE WHEN S.FoldedCity = :name THEN 0"
                   " WHEN substr(S.FoldedCity, 1, length(:name)) = :name THEN 1"
                   " WHEN instr(S.FoldedWords, :words) > 0 THEN 2 ELSE 3 END AS Rank"
                   " FROM CitySearch AS S"
                   " WHERE %1"
                   " AND substr(S.FoldedRegion, 1, length(:region)) = :region"
                   " AND substr(S.FoldedCountry, 1, length(:country)) = :country"
                   " AND S.CityId NOT IN (SELECT CityId FROM CitySearchPending)"
                   " ORDER BY Rank, S.Population DESC, S.FoldedCity, S.CityId LIMIT :limit");
// The same cities joined to their Locations rows.
const QString kFoldedQuery =
    QStringLiteral("SELECT L.*, T.Population AS SearchPopulation, T.Rank AS SearchRank"
                   " FROM (") +
    kRankedQuery + QStringLiteral(") AS T JOIN Locations AS L ON L.CityId = T.CityId");
const QString kContains = QStringLiteral("instr(S.FoldedCity, :name) > 0");
const QString kWholeName = QStringLiteral("S.FoldedCity = :name");

// Cities added or renamed since the build, folded here.
const QString kPendingQuery =
    QStringLiteral("SELECT L.* FROM CitySearchPending AS P JOIN Locations AS L ON L.CityId = P.CityId");
// A database without the search tables: every city is folded here.
const QString kPlainQuery = QStringLiteral("SELECT * FROM Locations");

// The cities of a find box: first those found by name, in the order of the ids (:ids, a JSON
// array; CROSS JOIN keeps the list the outer loop, so the rows come in its order without sorting
// them all); then those found by region or country alone, alphabetically: the ids folded here
// (:foldedHere, a JSON array) and, when byFoldedPlace, those whose folded region or country holds
// :text. SQLite runs the second arm of UNION ALL only once the first is read, so its scan and sort
// wait until a reader gets that far; its LIMIT keeps the planner from dropping the ORDER BY of a
// subquery.
QString anyNameRowsSql(bool byFoldedPlace) {
    const QString foundByPlace =
        byFoldedPlace
            ? QStringLiteral("SELECT S.CityId FROM CitySearch AS S WHERE instr(S.FoldedCity, :text) = 0"
                             " AND (instr(S.FoldedRegion, :text) > 0 OR instr(S.FoldedCountry, :text) > 0)"
                             " AND S.CityId NOT IN (SELECT CityId FROM CitySearchPending) UNION ALL ")
            : QString();
    return QStringLiteral(
               "SELECT L.* FROM json_each(:ids) AS J CROSS JOIN Locations AS L ON L.CityId = J.value"
               " UNION ALL SELECT * FROM (SELECT L.* FROM Locations AS L WHERE L.CityId IN (") +
           foundByPlace +
           QStringLiteral(
               "SELECT value FROM json_each(:foldedHere)) ORDER BY L.City COLLATE %1, L.CityId LIMIT -1)")
               .arg(QLatin1String(kAlphabeticalCollation));
}

struct Candidate {
    CityMatch match;
    int rank = NoMatch;
    QString foldedCity;
};

QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::Double)
        return QString::fromStdString(formatGeneral(value.toDouble()));
    return value.toString();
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
          m_population(columns.indexOf(QStringLiteral("SearchPopulation"))),
          m_rank(columns.indexOf(QStringLiteral("SearchRank"))) {}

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
        if (m_population >= 0)
            match.population = query.value(m_population).toLongLong();
        return match;
    }
    int rank(const QSqlQuery& query) const { return query.value(m_rank).toInt(); }

private:
    int m_cityId, m_city, m_region, m_country, m_latitude, m_longitude, m_timeZone, m_zoneName, m_population,
        m_rank;
};

// How a row that the search folds here ranks, the database's rule for the rows it folded in
// advance; NoMatch when the row is not one of the query's. folded receives the folded name.
int rankHere(const CityQuery& query, const QString& wordsNeedle, bool wholeNameOnly, const CityMatch& match,
             QString& folded) {
    folded = foldForSearch(match.city);
    int rank = NoMatch;
    if (folded == query.name)
        rank = WholeName;
    else if (wholeNameOnly)
        return NoMatch;
    else if (folded.startsWith(query.name))
        rank = StartOfName;
    else if (searchWords(folded).contains(wordsNeedle))
        rank = StartOfWord;
    else if (folded.contains(query.name))
        rank = Elsewhere;
    else
        return NoMatch;
    if (!foldForSearch(match.region).startsWith(query.region) ||
        !foldForSearch(match.country).startsWith(query.country))
        return NoMatch;
    return rank;
}

bool hasSearchTables(const QSqlDatabase& db) {
    const QStringList tables = db.tables();
    return tables.contains(QStringLiteral("CitySearch"), Qt::CaseInsensitive) &&
           tables.contains(QStringLiteral("CitySearchPending"), Qt::CaseInsensitive);
}

void bindQuery(QSqlQuery& query, const CityQuery& cityQuery, const QString& wordsNeedle, int limit) {
    query.bindValue(QStringLiteral(":name"), cityQuery.name);
    query.bindValue(QStringLiteral(":words"), wordsNeedle);
    query.bindValue(QStringLiteral(":region"), cityQuery.region);
    query.bindValue(QStringLiteral(":country"), cityQuery.country);
    query.bindValue(QStringLiteral(":limit"), limit > 0 ? limit : -1);
}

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

QString CityFinder::searchIdsJson(const QString& text) const {
    const CityQuery cityQuery = CityQuery::parse(text);
    const auto toJson = [](const QList<std::int32_t>& ids) {
        QJsonArray array;
        for (const std::int32_t id : ids)
            array.append(id);
        return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    };
    if (cityQuery.name.isEmpty())
        return QStringLiteral("[]");
    if (!hasSearchTables(m_db)) {
        QList<std::int32_t> ids;
        for (const CityMatch& match : find(cityQuery, Mode::Contains, 0))
            ids.append(match.cityId);
        return toJson(ids);
    }

    struct Ranked {
        std::int32_t cityId;
        int rank;
        qint64 population;
        QString foldedCity;
    };
    QList<Ranked> ranked;
    const QString wordsNeedle = searchWords(cityQuery.name);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);

    // Rows added or renamed since the build: few, folded here.
    execOrThrow(query, kPendingQuery);
    const RowReader pending(query.record());
    while (query.next()) {
        const CityMatch match = pending.match(query);
        QString folded;
        const int rank = rankHere(cityQuery, wordsNeedle, false, match, folded);
        if (rank != NoMatch)
            ranked.append({match.cityId, rank, 0, std::move(folded)});
    }

    if (ranked.isEmpty()) {
        // The usual case: the database ranks and lists every id itself, one value for all.
        prepareOrThrow(query, QStringLiteral("SELECT json_group_array(CityId) FROM (") +
                                  kRankedQuery.arg(kContains) + u')');
        bindQuery(query, cityQuery, wordsNeedle, 0);
        execOrThrow(query);
        return query.next() ? query.value(0).toString() : QStringLiteral("[]");
    }

    // Ranked in among the others.
    prepareOrThrow(query, kRankedQuery.arg(kContains));
    bindQuery(query, cityQuery, wordsNeedle, 0);
    execOrThrow(query);
    while (query.next())
        ranked.append({static_cast<std::int32_t>(query.value(0).toLongLong()), query.value(3).toInt(),
                       query.value(1).toLongLong(), query.value(2).toString()});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.population != b.population)
            return a.population > b.population;
        if (a.foldedCity != b.foldedCity)
            return a.foldedCity < b.foldedCity;
        return a.cityId < b.cityId;
    });
    QList<std::int32_t> ids;
    ids.reserve(ranked.size());
    for (const Ranked& city : ranked)
        ids.append(city.cityId);
    return toJson(ids);
}

QSqlQuery CityFinder::anyNameRows(const QString& text) const {
    const QString needle = text.contains(u',') ? QString() : foldForSearch(text);
    const QString byName = searchIdsJson(text);

    // Rows the database has not folded (all of them without the search tables) are folded here.
    const bool searchTables = hasSearchTables(m_db);
    QJsonArray foldedHere;
    QSqlQuery query(m_db);
    if (!needle.isEmpty()) {
        query.setForwardOnly(true);
        execOrThrow(query, searchTables ? kPendingQuery : kPlainQuery);
        const RowReader reader(query.record());
        while (query.next()) {
            const CityMatch match = reader.match(query);
            if (!foldForSearch(match.city).contains(needle) &&
                (foldForSearch(match.region).contains(needle) ||
                 foldForSearch(match.country).contains(needle)))
                foldedHere.append(match.cityId);
        }
        query = QSqlQuery(m_db);
    }

    const bool byPlace = !needle.isEmpty() && searchTables;
    prepareOrThrow(query, anyNameRowsSql(byPlace));
    query.bindValue(QStringLiteral(":ids"), byName);
    query.bindValue(QStringLiteral(":foldedHere"),
                    QString::fromUtf8(QJsonDocument(foldedHere).toJson(QJsonDocument::Compact)));
    if (byPlace)
        query.bindValue(QStringLiteral(":text"), needle);
    execOrThrow(query);
    return query;
}

QList<CityMatch> CityFinder::byName(const QString& text) const {
    return find(CityQuery::parse(text), Mode::WholeName, 0);
}

QList<CityMatch> CityFinder::find(const CityQuery& cityQuery, Mode mode, int limit) const {
    if (cityQuery.name.isEmpty())
        return {};
    const QString wordsNeedle = searchWords(cityQuery.name);
    QList<Candidate> candidates;

    // Folds a row here and keeps it when it matches.
    const auto consider = [&](const RowReader& reader, const QSqlQuery& query) {
        CityMatch match = reader.match(query);
        QString folded;
        const int rank = rankHere(cityQuery, wordsNeedle, mode == Mode::WholeName, match, folded);
        if (rank != NoMatch)
            candidates.append({std::move(match), rank, std::move(folded)});
    };

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (hasSearchTables(m_db)) {
        prepareOrThrow(query, kFoldedQuery.arg(mode == Mode::WholeName ? kWholeName : kContains));
        bindQuery(query, cityQuery, wordsNeedle, limit);
        execOrThrow(query);
        const RowReader reader(query.record());
        while (query.next()) {
            CityMatch match = reader.match(query);
            QString folded = foldForSearch(match.city);
            candidates.append({std::move(match), reader.rank(query), std::move(folded)});
        }

        execOrThrow(query, kPendingQuery);
        const RowReader pending(query.record());
        while (query.next())
            consider(pending, query);
    } else {
        execOrThrow(query, kPlainQuery);
        const RowReader plain(query.record());
        while (query.next())
            consider(plain, query);
    }

    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.match.population != b.match.population)
            return a.match.population > b.match.population;
        if (a.foldedCity != b.foldedCity)
            return a.foldedCity < b.foldedCity;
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
