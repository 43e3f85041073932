/*
 * Builds a small SQLite database for tests in its own temporary folder, on a Qt connection that no
 * other live fixture shares. The constructor creates the location tables and, when asked, the city
 * search tables, the word table and their triggers. addLocation and setOtherNames then write rows
 * the way the database build does, and rebuild the word index after each write so searches see the
 * new rows at once. Every statement runs through exec or column on this connection, and any
 * failure ends the program.
 */
#include "support/fixture_database.h"

#include "locations/store/name_collation.h"
#include "locations/store/schema.h"
#include "locations/store/search_fold.h"
#include "locations/store/search_schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace nuvar::test {

namespace {
// Counts fixtures so that each one gets its own connection name: the first is "fixture-1", the
// next "fixture-2", and so on, even after earlier ones are gone.
int fixtureCount = 0;
} // namespace

FixtureDatabase::FixtureDatabase(bool withSearchTable)
    : m_connection(QStringLiteral("fixture-%1").arg(++fixtureCount)), m_withSearchTable(withSearchTable) {
    // The application object must exist before addDatabase, because Qt loads its SQL drivers
    // through it.
    ensureApplication();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path());
    // The collation is registered before any schema statement runs, so a statement that names it
    // finds it on this connection.
    if (!db.open() || !registerAlphabeticalCollation(db))
        qFatal("cannot open the fixture database: %s", qPrintable(db.lastError().text()));
    for (const char* sql : kLocationTablesSchema)
        exec(QString::fromLatin1(sql));
    // The tables are made first and the triggers last, so each trigger finds the tables it refers
    // to.
    if (withSearchTable) {
        for (const char* sql : kCitySearchSchema)
            exec(QString::fromLatin1(sql));
        exec(QString::fromLatin1(kCitySearchWordsSchema));
        for (const char* sql : kCitySearchTriggers)
            exec(QString::fromLatin1(sql));
    }
}

// Runs every fill statement again over all rows, so each call rebuilds the whole index rather than
// adding to it.
void FixtureDatabase::indexWords() const {
    for (const char* sql : kCitySearchWordsFill)
        exec(QString::fromLatin1(sql));
}

FixtureDatabase::~FixtureDatabase() {
    // Passing false to database() keeps it from reopening the connection. The connection is closed
    // before it is removed from Qt's list of connections.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void FixtureDatabase::exec(const QString& sql, const QVariantList& values) const {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    // Values bind in order to the "?" placeholders, so the list must have one value per
    // placeholder.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
}

QVariantList FixtureDatabase::column(const QString& sql) const {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    // Collects only the first column of each row; a query with no rows gives an empty list.
    QVariantList values;
    while (query.next())
        values << query.value(0);
    return values;
}

void FixtureDatabase::addLocation(int cityId, const QVariant& city, const QVariant& region,
                                  const QVariant& country, double latitude, double longitude,
                                  const QString& timeZone, qint64 population) {
    exec(QStringLiteral("INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {cityId, city, region, country, latitude, longitude, timeZone});
    // Without the search tables, only the Locations row is written and the population is unused.
    if (m_withSearchTable) {
        exec(QStringLiteral(
                 "INSERT INTO CitySearch (CityId, FoldedCity, FoldedRegion, FoldedCountry, Population)"
                 " VALUES (?, ?, ?, ?, ?)"),
             {cityId, foldForSearch(city.toString()), foldForSearch(region.toString()),
              foldForSearch(country.toString()), population});
        // Drops any pending entry for this city, since its search row was just written here and is
        // indexed right after.
        exec(QStringLiteral("DELETE FROM CitySearchPending WHERE CityId = ?"), {cityId});
        indexWords();
    }
}

} // namespace nuvar::test

namespace nuvar::test {

namespace {
// Folds each name for search, then joins them with nameList, the same way the plain names are
// joined.
QString foldedList(const QStringList& names) {
    QStringList folded;
    for (const QString& name : names)
        folded << foldForSearch(name);
    return nameList(folded);
}
} // namespace

void FixtureDatabase::setOtherNames(int cityId, const QStringList& cityNames,
                                    const QStringList& countryNames) {
    // Updates only an existing CitySearch row, so addLocation must have made the city first; a
    // city id with no row changes nothing.
    exec(QStringLiteral("UPDATE CitySearch SET OtherNames = ?, FoldedOther = ? WHERE CityId = ?"),
         {nameList(cityNames), foldedList(cityNames), cityId});
    indexWords();
    // With no country names, CountrySearch is left as it was. Otherwise the city's folded country
    // is written with the folded names, replacing any earlier row with the same key.
    if (!countryNames.isEmpty())
        exec(QStringLiteral("INSERT OR REPLACE INTO CountrySearch SELECT FoldedCountry, ? FROM CitySearch"
                            " WHERE CityId = ?"),
             {foldedList(countryNames), cityId});
}

} // namespace nuvar::test
