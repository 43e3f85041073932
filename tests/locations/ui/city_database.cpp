/*
 * Builds the UI tests' fixture: an SQLite file in a temporary folder holding the Locations and
 * CurrentLoc tables. The fixture has a Qt connection of its own for setup and checks, and a
 * LocationStore opened on the same file under a second connection name. A shared counter makes
 * both names unique to each fixture, so several fixtures can exist at once. exec ends the test
 * program on any SQL error, so setup never goes on past a failed statement.
 */
#include "city_database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace nuvar::test {

namespace {
// Only grows. The constructor uses each new value in both the check- and the store- connection
// names.
int databaseCount = 0;

// Each table carries the Locations columns plus ZoneName. CurrentLoc adds an autoincrementing ID,
// which currentLocations orders by.
const char* const kSchema[] = {
    "CREATE TABLE Locations (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
    " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere INTEGER,"
    " TwilightAngle NUMERIC, ZoneName TEXT)",
    "CREATE TABLE CurrentLoc (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
    " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere INTEGER,"
    " TwilightAngle NUMERIC, ZoneName TEXT, ID INTEGER PRIMARY KEY AUTOINCREMENT)",
};
} // namespace

// m_dir is declared before m_connection, so the temporary folder already exists when the file path
// is taken from it.
CityDatabase::CityDatabase() : m_connection(QStringLiteral("check-%1").arg(++databaseCount)) {
    const QString file = m_dir.filePath(QStringLiteral("cities.db"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    if (!db.open())
        qFatal("cannot open the fixture database: %s", qPrintable(db.lastError().text()));
    // Both tables are created before the store opens the file.
    for (const char* sql : kSchema)
        exec(QString::fromLatin1(sql));
    // Reuses the counter value already incremented for m_connection, so the store's name differs
    // from the check connection's and is still unique per fixture.
    m_store =
        std::make_unique<LocationStore>(failures, messages, QStringLiteral("store-%1").arg(databaseCount));
    if (!m_store->open(file, QString()))
        qFatal("the store did not open the fixture database");
}

// The store is reset first so its connection goes before the check connection is closed and
// removed. Passing false to QSqlDatabase::database looks the connection up without opening it.
CityDatabase::~CityDatabase() {
    m_store.reset();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void CityDatabase::exec(const QString& sql, const QVariantList& values) const {
    // Looks up the connection without reopening it. The values bind in order to the ?
    // placeholders.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
}

void CityDatabase::addLocation(int cityId, const QVariant& city, const QVariant& region,
                               const QVariant& country, double latitude, double longitude,
                               const QString& timeZone) {
    // Only seven columns are set, so MSL, the flags, TwilightAngle and ZoneName stay NULL.
    exec(QStringLiteral("INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {cityId, city, region, country, latitude, longitude, timeZone});
}

void CityDatabase::addCurrentLocation(int cityId, const QString& city, const QString& region,
                                      const QString& country) {
    // Coordinates are fixed at 0 and TimeZone at '0'; only the id and the names vary.
    exec(
        QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                       " VALUES (?, ?, ?, ?, 0, 0, '0')"),
        {cityId, city, region, country});
}

QStringList CityDatabase::currentLocations() const {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Results come in ID order, oldest first. The query's result is not checked, so a failure
    // yields an empty list.
    query.exec(QStringLiteral("SELECT CityId, City, Region, Country FROM CurrentLoc ORDER BY ID"));
    QStringList rows;
    while (query.next())
        rows << QStringLiteral("%1 %2/%3/%4")
                    .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString());
    return rows;
}

// Amritsar's TimeZone is the text "5:30". Multan and the rows after it take the default zero
// coordinates and TimeZone "0".
void addWorld(CityDatabase& db) {
    db.addLocation(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"), QStringLiteral("Pakistan"), 24.86,
                   67.01, QStringLiteral("5"));
    db.addLocation(1, QStringLiteral("Lahore"), QStringLiteral("Punjab"), QStringLiteral("Pakistan"), 31.5497,
                   74.3436, QStringLiteral("5"));
    db.addLocation(3, QStringLiteral("Amritsar"), QStringLiteral("Punjab"), QStringLiteral("India"), 31.63,
                   74.87, QStringLiteral("5:30"));
    db.addLocation(4, QStringLiteral("Multan"), QStringLiteral("Punjab"), QStringLiteral("Pakistan"));
    db.addLocation(5, QStringLiteral("Mumbai"), QStringLiteral("Maharashtra"), QStringLiteral("India"));
    db.addLocation(6, QStringLiteral("'Ali Sabieh"), QStringLiteral("Ali Sabieh"),
                   QStringLiteral("Djibouti"));
    db.addLocation(7, QStringLiteral("Abidjan"), QStringLiteral("Lagunes"), QStringLiteral("Cote d'Ivoire"));
    db.addLocation(8, QStringLiteral("N'Djamena"), QStringLiteral("Chari-Baguirmi"), QStringLiteral("Chad"));
}

} // namespace nuvar::test
