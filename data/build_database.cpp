// Builds the database the program ships (nuvar.db) from the committed city list (cities.csv) and
// the other names of countries (country_names.csv): the source tables Countries, Regions and
// Cities, the Locations table made from them by a joining query, an empty CurrentLoc, the indexes
// of the look-ups and the folded names that city search reads (search_schema.h).
//
//   nuvar-dbbuild CITIES.csv COUNTRY_NAMES.csv OUTPUT.db
//
// The file is written beside OUTPUT under a temporary name and renamed when complete, so a
// failed build never leaves a half-made database behind.

#include "locations/store/name_collation.h"
#include "locations/store/schema.h"
#include "locations/store/search_fold.h"
#include "locations/store/search_schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One data line of cities.csv as readCities parses and checks it; build turns each into rows of
// Cities, Locations and CitySearch.
struct CityRow {
    qint64 cityId = 0;
    QString city;
    QString region;
    QString country;
    QString countryCode;
    double latitude = 0.0;
    double longitude = 0.0;
    QString timeZone;
    QVariant msl; // null when the height is not known
    QString zoneName;
    qint64 population = 0;
    QStringList otherNames;
};

// Every error of the build is thrown as a std::runtime_error. main catches it, removes the partial
// file and exits with 1.
[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

// One line of RFC 4180 CSV: commas, fields in double quotes, "" for a quote inside them.
QStringList splitCsvLine(const QString& line, int lineNumber) {
    // Walks the line one character at a time, with quoted telling whether a closing quote is still
    // due. For example, a,"b ""c""",d gives three fields: a, then b "c", then d.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // readCsv hands over one physical line at a time, so a quoted field cannot hold a line break,
    // and an open quote at the end of a line is an error.
    if (quoted)
        fail(QStringLiteral("line %1: unterminated quoted field").arg(lineNumber));
    // The last field is added after the loop, so n commas always give n+1 fields, and a trailing
    // comma gives an empty last field.
    fields << field;
    return fields;
}

// Reads a CSV file with a header line, handing each line's fields to take by column name.
template <typename Take> void readCsv(const QString& path, const QStringList& wanted, Take take) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    // Maps each wanted name to its position in the header. Columns may come in any order, and
    // columns not asked for are ignored.
    QHash<QString, qsizetype> column;
    const QStringList header = splitCsvLine(QString::fromUtf8(file.readLine()).trimmed(), 1);
    for (const QString& name : wanted) {
        const qsizetype index = header.indexOf(name);
        if (index < 0)
            fail(QStringLiteral("%1: no column %2").arg(path, name));
        column.insert(name, index);
    }
    // Counts every physical line, the header and skipped blank lines included, so the numbers in
    // errors match the file.
    int lineNumber = 1;
    while (!file.atEnd()) {
        ++lineNumber;
        // trimmed drops the line break that readLine keeps. It also strips spaces at the start of
        // the first field and the end of the last.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = splitCsvLine(line, lineNumber);
        // Every non-blank line must have exactly as many fields as the header.
        if (fields.size() != header.size())
            fail(QStringLiteral("%1 line %2: %3 fields, expected %4")
                     .arg(path)
                     .arg(lineNumber)
                     .arg(fields.size())
                     .arg(header.size()));
        // The accessor must only be asked for names listed in wanted. For any other name, value()
        // returns 0 and so gives the first column.
        take([&](const char* name) { return fields.at(column.value(QLatin1String(name))); }, lineNumber);
    }
}

std::vector<CityRow> readCities(const QString& path) {
    // Each of these columns must be present in the header, or the read fails before any row is
    // taken.
    const QStringList wanted{
        QStringLiteral("CityId"),    QStringLiteral("City"),        QStringLiteral("Region"),
        QStringLiteral("Country"),   QStringLiteral("CountryCode"), QStringLiteral("Latitude"),
        QStringLiteral("Longitude"), QStringLiteral("TimeZone"),    QStringLiteral("MSL"),
        QStringLiteral("ZoneName"),  QStringLiteral("Population"),  QStringLiteral("OtherNames")};
    std::vector<CityRow> rows;
    readCsv(path, wanted, [&](const auto& at, int lineNumber) {
        // One flag for each of the five number columns. Each conversion sets its flag, and all of
        // them are checked together once the row is filled.
        bool ok[5] = {};
        CityRow row;
        row.cityId = at("CityId").toLongLong(&ok[0]);
        row.city = at("City");
        row.region = at("Region");
        row.country = at("Country");
        row.countryCode = at("CountryCode");
        row.latitude = at("Latitude").toDouble(&ok[1]);
        row.longitude = at("Longitude").toDouble(&ok[2]);
        row.timeZone = at("TimeZone");
        at("TimeZone").toDouble(&ok[3]); // kept as text, but it must read as a number
        // An empty MSL leaves msl as a null QVariant, which the MSL update in build skips. A
        // non-empty MSL must parse as a number.
        if (!at("MSL").isEmpty()) {
            bool mslOk = false;
            row.msl = at("MSL").toDouble(&mslOk);
            if (!mslOk)
                fail(QStringLiteral("line %1: bad MSL").arg(lineNumber));
        }
        row.zoneName = at("ZoneName");
        row.population = at("Population").toLongLong(&ok[4]);
        // Pieces between '|' that are empty are dropped, so "" gives no names and "a||b" gives
        // two.
        row.otherNames = at("OtherNames").split(u'|', Qt::SkipEmptyParts);
        for (bool good : ok) {
            if (!good)
                fail(QStringLiteral("line %1: a number column does not hold a number").arg(lineNumber));
        }
        // The id must fit a positive 32-bit signed int, from 1 up to 2147483647. Rows are kept in
        // file order.
        if (row.cityId <= 0 || row.cityId > 2147483647 || row.city.isEmpty() || row.country.isEmpty() ||
            row.countryCode.isEmpty())
            fail(QStringLiteral("line %1: missing id, name or country").arg(lineNumber));
        rows.push_back(std::move(row));
    });
    return rows;
}

// The other names of countries by country code.
QHash<QString, QStringList> readCountryNames(const QString& path) {
    // Names are grouped by code in the order they appear, and a repeated line adds its name again.
    QHash<QString, QStringList> names;
    readCsv(
        path, {QStringLiteral("CountryCode"), QStringLiteral("Name")}, [&](const auto& at, int lineNumber) {
            if (at("CountryCode").isEmpty() || at("Name").isEmpty())
                fail(QStringLiteral("%1 line %2: a code and a name are needed").arg(path).arg(lineNumber));
            names[at("CountryCode")] << at("Name");
        });
    return names;
}

// Each name is folded one by one before the list is joined with nameList, the same joining used
// for the unfolded OtherNames.
QString foldedNameList(const QStringList& names) {
    QStringList folded;
    for (const QString& name : names)
        folded << nuvar::foldForSearch(name);
    return nuvar::nameList(folded);
}

// The error text carries only the first 60 characters of the statement.
void exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        fail(QStringLiteral("%1: %2").arg(sql.left(60), query.lastError().text()));
}

// For a prepared statement, the error names the prepared text through lastQuery.
void execPrepared(QSqlQuery& query) {
    if (!query.exec())
        fail(QStringLiteral("%1: %2").arg(query.lastQuery().left(60), query.lastError().text()));
}

// The build of Locations from the source tables: every city with its region and country,
// the seven columns in this order, sorted alphabetically by city name.
const char kBuildLocations[] =
    "INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
    " SELECT Cities.CityId, Cities.City, Regions.Region, Countries.Country, Cities.Latitude,"
    " Cities.Longitude, Cities.TimeZone"
    " FROM (Cities INNER JOIN Regions ON Cities.RegionID = Regions.RegionID)"
    " INNER JOIN Countries ON Regions.CountryID = Countries.CountryID"
    " ORDER BY Cities.City COLLATE ALPHABETICAL, Cities.CityId";

// The steps run in this order: source tables, then Locations built from them, then its indexes and
// extra columns, then the search tables, all in one transaction, and finally the journal reset,
// VACUUM and ANALYZE.
void build(QSqlDatabase& db, const std::vector<CityRow>& rows,
           const QHash<QString, QStringList>& otherCountryNames) {
    QSqlQuery query(db);
    // No journal and no syncing: the file is the partial copy that main deletes on any failure, so
    // nothing needs to survive a crash.
    exec(query, QStringLiteral("PRAGMA journal_mode = OFF"));
    exec(query, QStringLiteral("PRAGMA synchronous = OFF"));
    if (!db.transaction())
        fail(db.lastError().text());
    for (const char* sql : nuvar::kSourceTablesSchema)
        exec(query, QString::fromLatin1(sql));
    for (const char* sql : nuvar::kLocationTablesSchema)
        exec(query, QString::fromLatin1(sql));

    // Countries and regions numbered in the order of country code and region name, so the ids
    // stay put when the list is regenerated with the same places.
    QMap<QString, QString> countryNames;
    // The key pairs the country code with the region, so a region name used in two countries
    // becomes two regions. The values start at 0 and are filled as the regions are inserted.
    QMap<QPair<QString, QString>, int> regionIds;
    for (const CityRow& row : rows) {
        // insert replaces the value, so when one code comes with different country names, the last
        // row's name is kept.
        countryNames.insert(row.countryCode, row.country);
        regionIds.insert({row.countryCode, row.region}, 0);
    }
    QHash<QString, int> countryIds;
    query.prepare(QStringLiteral("INSERT INTO Countries (CountryID, Country, CountryCode) VALUES (?, ?, ?)"));
    for (auto it = countryNames.cbegin(); it != countryNames.cend(); ++it) {
        // Ids follow QMap's key order, which is sorted by code. For example, codes FR and DE give
        // DE 1 and FR 2.
        const int id = static_cast<int>(countryIds.size()) + 1;
        countryIds.insert(it.key(), id);
        query.addBindValue(id);
        query.addBindValue(it.value());
        query.addBindValue(it.key());
        execPrepared(query);
    }
    query.prepare(QStringLiteral("INSERT INTO Regions (RegionID, Region, CountryID) VALUES (?, ?, ?)"));
    int nextRegionId = 1;
    // Iterates with non-const iterators so each region's new id is written back into regionIds.
    // The Cities insert below reads those ids.
    for (auto it = regionIds.begin(); it != regionIds.end(); ++it) {
        it.value() = nextRegionId++;
        query.addBindValue(it.value());
        query.addBindValue(it.key().second);
        query.addBindValue(countryIds.value(it.key().first));
        execPrepared(query);
    }

    // Cities come after Regions because each city's RegionID is looked up in the ids just
    // assigned.
    query.prepare(
        QStringLiteral("INSERT INTO Cities (CityId, City, RegionID, Latitude, Longitude, TimeZone, ZoneName)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (const CityRow& row : rows) {
        query.addBindValue(row.cityId);
        query.addBindValue(row.city);
        // Every row's key was put into regionIds above, so this look-up always finds a real id.
        query.addBindValue(regionIds.value({row.countryCode, row.region}));
        query.addBindValue(row.latitude);
        query.addBindValue(row.longitude);
        query.addBindValue(row.timeZone);
        query.addBindValue(row.zoneName);
        execPrepared(query);
    }

    // Locations is built only once all three source tables are filled. Its ORDER BY needs the
    // ALPHABETICAL collation that main registers before build is called.
    exec(query, QString::fromLatin1(kBuildLocations));
    // The indexes are created after the bulk insert rather than before.
    for (const char* sql : nuvar::kLocationIndexes)
        exec(query, QString::fromLatin1(sql));

    // The columns the source tables do not carry.
    exec(query, QStringLiteral(
                    "UPDATE Locations SET isNorthernHemisphere = CASE WHEN Latitude >= 0 THEN -1 ELSE 0 END,"
                    " ZoneName = (SELECT ZoneName FROM Cities WHERE Cities.CityId = Locations.CityId)"));
    // Only cities with a known height are updated. For the others, MSL stays as the INSERT into
    // Locations left it.
    query.prepare(QStringLiteral("UPDATE Locations SET MSL = ? WHERE CityId = ?"));
    for (const CityRow& row : rows) {
        if (row.msl.isNull())
            continue;
        query.addBindValue(row.msl);
        query.addBindValue(row.cityId);
        execPrepared(query);
    }

    for (const char* sql : nuvar::kCitySearchSchema)
        exec(query, QString::fromLatin1(sql));
    query.prepare(QStringLiteral("INSERT INTO CitySearch (CityId, FoldedCity, FoldedRegion, FoldedCountry,"
                                 " Population, OtherNames, FoldedOther) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // One CitySearch row per city, keeping the other names both as written and folded.
    for (const CityRow& row : rows) {
        query.addBindValue(row.cityId);
        query.addBindValue(nuvar::foldForSearch(row.city));
        query.addBindValue(nuvar::foldForSearch(row.region));
        query.addBindValue(nuvar::foldForSearch(row.country));
        query.addBindValue(row.population);
        query.addBindValue(nuvar::nameList(row.otherNames));
        query.addBindValue(foldedNameList(row.otherNames));
        execPrepared(query);
    }
    query.prepare(QStringLiteral("INSERT INTO CountrySearch (FoldedCountry, FoldedNames) VALUES (?, ?)"));
    // A country gets a CountrySearch row only when country_names.csv lists other names for its
    // code.
    for (auto it = countryNames.cbegin(); it != countryNames.cend(); ++it) {
        if (!otherCountryNames.contains(it.key()))
            continue;
        query.addBindValue(nuvar::foldForSearch(it.value()));
        query.addBindValue(foldedNameList(otherCountryNames.value(it.key())));
        execPrepared(query);
    }
    // The word table is created and filled only after every CitySearch row exists.
    exec(query, QString::fromLatin1(nuvar::kCitySearchWordsSchema));
    for (const char* sql : nuvar::kCitySearchWordsFill)
        exec(query, QString::fromLatin1(sql));
    // The triggers are added last, so none of them fire for the rows inserted by this build.
    for (const char* sql : nuvar::kCitySearchTriggers)
        exec(query, QString::fromLatin1(sql));

    // The commit must come first: SQLite does not allow VACUUM inside a transaction.
    if (!db.commit())
        fail(db.lastError().text());
    // Switches the file back to the default rollback journal, in place of the OFF used for the
    // build.
    exec(query, QStringLiteral("PRAGMA journal_mode = DELETE"));
    // The word index is written in parts and merged; the pages the parts held are given back.
    exec(query, QStringLiteral("VACUUM"));
    // ANALYZE stores table and index statistics in the file for SQLite's query planner.
    exec(query, QStringLiteral("ANALYZE"));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Four arguments means the program path plus three file paths. A wrong count exits with 2,
    // apart from the 1 used for a failed build.
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: nuvar-dbbuild CITIES.csv COUNTRY_NAMES.csv OUTPUT.db\n");
        return 2;
    }
    const QString output = arguments.at(3);
    // The partial file sits beside the output, so the final rename stays within one folder.
    const QString partial = output + QStringLiteral(".partial");
    try {
        // Both CSV files are read and checked before any file is touched.
        const std::vector<CityRow> rows = readCities(arguments.at(1));
        const QHash<QString, QStringList> countryNames = readCountryNames(arguments.at(2));
        // Removes a partial file left by an earlier failed run, so SQLite starts from an empty
        // file.
        QFile::remove(partial);
        {
            // The inner block ends db's handle before removeDatabase, which needs no QSqlDatabase
            // of that connection still alive.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
            db.setDatabaseName(partial);
            if (!db.open())
                fail(db.lastError().text());
            if (!nuvar::registerAlphabeticalCollation(db))
                fail(QStringLiteral("cannot register the alphabetical collation"));
            build(db, rows, countryNames);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("build"));
        // std::filesystem::rename replaces an existing output, and on error it throws
        // filesystem_error, which the catch below handles.
        std::filesystem::rename(partial.toStdString(), output.toStdString());
        std::printf("nuvar-dbbuild: %zu cities written to %s\n", rows.size(), qPrintable(output));
        return 0;
    } catch (const std::exception& error) {
        QFile::remove(partial);
        std::fprintf(stderr, "nuvar-dbbuild: %s\n", error.what());
        return 1;
    }
}
