/*
 * Builds the test databases. Each FixtureDatabase registers its own SQLite connection on a file in
 * its own temporary folder and creates Locations and CurrentLoc; when asked, it also creates the
 * city search schema and triggers. exec, column and addLocation then run statements on that
 * connection, and the destructor closes and unregisters it. ensureApplication supplies the one
 * application object that Qt's driver plugins need.
 */
#include "fixture_database.h"

#include "locations/store/search_fold.h"
#include "locations/store/search_schema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace nuvar::test {

// Returns at once when an application object already exists; otherwise a function-local static is
// built once and lives until the program exits. argc and argv are static too, because
// QCoreApplication keeps a reference to argc.
void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_locations";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

namespace {
// CurrentLoc's ID is INTEGER PRIMARY KEY AUTOINCREMENT, so rows inserted without an ID get
// increasing numbers; the store tests rely on this to order rows.
const char* const kTables[] = {
    "CREATE TABLE Locations (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
    " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere INTEGER,"
    " TwilightAngle NUMERIC, ZoneName TEXT)",
    "CREATE TABLE CurrentLoc (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
    " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere INTEGER,"
    " TwilightAngle NUMERIC, ZoneName TEXT, ID INTEGER PRIMARY KEY AUTOINCREMENT)",
};
// Numbers the connections fixture-1, fixture-2, and so on, so fixtures that are alive at the same
// time never share a connection.
int fixtureCount = 0;
} // namespace

FixtureDatabase::FixtureDatabase(bool withSearchTable)
    : m_connection(QStringLiteral("fixture-%1").arg(++fixtureCount)), m_withSearchTable(withSearchTable) {
    // The application object must exist before addDatabase loads the SQLite driver plugin.
    ensureApplication();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path());
    // A failed open is recorded without ending construction; the table statements that follow then
    // fail through exec's assertions.
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    for (const char* sql : kTables)
        exec(QString::fromLatin1(sql));
    if (withSearchTable) {
        // The schema is created before its triggers, since a trigger can only be created on a
        // table that already exists.
        for (const char* sql : kCitySearchSchema)
            exec(QString::fromLatin1(sql));
        for (const char* sql : kCitySearchTriggers)
            exec(QString::fromLatin1(sql));
    }
}

FixtureDatabase::~FixtureDatabase() {
    // database(name, false) fetches the connection without opening it; the handle is a temporary
    // gone before removeDatabase runs, so the removal finds no connection still in use.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void FixtureDatabase::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // An ASSERT inside a void helper returns from exec only; the test keeps running, with the
    // failure already recorded.
    ASSERT_TRUE(query.prepare(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    // Values bind positionally, in list order, to the ? placeholders.
    for (const QVariant& value : values)
        query.addBindValue(value);
    ASSERT_TRUE(query.exec()) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

// Collects the first column of every result row; a failing statement is recorded and gives an
// empty list.
QVariantList FixtureDatabase::column(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    QVariantList values;
    while (query.next())
        values << query.value(0);
    return values;
}

void FixtureDatabase::addLocation(int cityId, const QString& city, const QString& region,
                                  const QString& country, double latitude, double longitude,
                                  const QString& timeZone, qint64 population) {
    // Only seven columns are set, so MSL, isHanafi, isNorthernHemisphere, TwilightAngle and
    // ZoneName stay NULL.
    exec(QStringLiteral("INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {cityId, city, region, country, latitude, longitude, timeZone});
    if (m_withSearchTable) {
        // Folded in advance, as the builder does.
        exec(QStringLiteral("INSERT INTO CitySearch VALUES (?, ?, ?, ?, ?, ?)"),
             {cityId, foldForSearch(city), searchWords(foldForSearch(city)), foldForSearch(region),
              foldForSearch(country), population});
        // After the search row is written, any CitySearchPending entry for this CityId is deleted,
        // so the fixture leaves none behind for it.
        exec(QStringLiteral("DELETE FROM CitySearchPending WHERE CityId = ?"), {cityId});
    }
}

} // namespace nuvar::test
