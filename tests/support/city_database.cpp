/*
 * Wraps a fixture database with a LocationStore opened on it, plus sinks that record the store's
 * failures and messages. Rows are written and read through the fixture's own connection, so tests
 * can set up data and check what the store wrote. addWorld fills in eight cities across four
 * countries.
 */
#include "support/city_database.h"

namespace nuvar::test {

namespace {
// Counts the stores built in this process, so each one gets its own name: "store-1", "store-2",
// and so on.
int storeCount = 0;
} // namespace

// The sinks and m_fixture are declared before m_store, so they already exist when the store is
// built on them. qFatal ends the whole test run if the fixture cannot be opened.
CityDatabase::CityDatabase()
    : m_store(
          std::make_unique<LocationStore>(failures, messages, QStringLiteral("store-%1").arg(++storeCount))) {
    if (!m_store->open(m_fixture.path(), QString()))
        qFatal("the store did not open the fixture database");
}

// The store goes first, before the fixture and the sinks it uses.
CityDatabase::~CityDatabase() {
    m_store.reset();
}

void CityDatabase::addCurrentLocation(int cityId, const QString& city, const QString& region,
                                      const QString& country) {
    // Only the name columns vary. Coordinates are 0 and the time zone is the text '0'.
    exec(
        QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
                       " VALUES (?, ?, ?, ?, 0, 0, '0')"),
        {cityId, city, region, country});
}

QStringList CityDatabase::currentLocations() const {
    QStringList rows;
    // ifnull turns a missing column into an empty part, giving for example "1
    // Lahore/Punjab/Pakistan". Rows come in the table's ID order.
    const QVariantList ids = m_fixture.column(
        QStringLiteral("SELECT CityId || ' ' || ifnull(City, '') || '/' || ifnull(Region, '') || '/' ||"
                       " ifnull(Country, '') FROM CurrentLoc ORDER BY ID"));
    for (const QVariant& row : ids)
        rows << row.toString();
    return rows;
}

void addWorld(CityDatabase& db) {
    db.addLocation(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"), QStringLiteral("Pakistan"), 24.86,
                   67.01, QStringLiteral("5"));
    db.addLocation(1, QStringLiteral("Lahore"), QStringLiteral("Punjab"), QStringLiteral("Pakistan"), 31.5497,
                   74.3436, QStringLiteral("5"));
    db.addLocation(3, QStringLiteral("Amritsar"), QStringLiteral("Punjab"), QStringLiteral("India"), 31.63,
                   74.87, QStringLiteral("5:30"));
    // From Multan on, rows take the default coordinates 0, 0 and time zone "0".
    db.addLocation(4, QStringLiteral("Multan"), QStringLiteral("Punjab"), QStringLiteral("Pakistan"));
    db.addLocation(5, QStringLiteral("Mumbai"), QStringLiteral("Maharashtra"), QStringLiteral("India"));
    db.addLocation(6, QStringLiteral("'Ali Sabieh"), QStringLiteral("Ali Sabieh"),
                   QStringLiteral("Djibouti"));
    db.addLocation(7, QStringLiteral("Abidjan"), QStringLiteral("Lagunes"), QStringLiteral("Cote d'Ivoire"));
    db.addLocation(8, QStringLiteral("N'Djamena"), QStringLiteral("Chari-Baguirmi"), QStringLiteral("Chad"));
}

} // namespace nuvar::test
