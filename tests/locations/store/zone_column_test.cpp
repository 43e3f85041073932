// Each location's time zone name (ZoneName) goes with its row wherever the store reads or copies
// it, and a time zone text that a user changes, in memory or in the file, drops it.

#include "support/fixture_database.h"

#include "locations/store/location_store.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

// Each fixture gets a new connection name, so stores from successive tests never share a Qt
// connection. The counter is function-static and only grows.
QString uniqueConnection() {
    static int count = 0;
    return QStringLiteral("zone-test-%1").arg(++count);
}

class ZoneColumnTest : public ::testing::Test {
protected:
    // London's ZoneName is set with a separate UPDATE after its row is added, while place 7 is
    // left without one.
    void SetUp() override {
        db.addLocation(2643743, QStringLiteral("London"), QStringLiteral("England"),
                       QStringLiteral("Britain (UK)"), 51.50853, -0.12574, QStringLiteral("0"));
        db.exec(QStringLiteral("UPDATE Locations SET ZoneName = 'Europe/London' WHERE CityId = 2643743"));
        db.addLocation(7, QStringLiteral("Own Place"), QStringLiteral("R"), QStringLiteral("C"), 1, 2,
                       QStringLiteral("3"));
        ASSERT_TRUE(store.open(db.path(), QString()));
    }

    // Returns "<no row>" when nothing matches, so a missing row is not mistaken for a row whose
    // zone is null.
    QVariant zoneOf(const QString& table, const QString& where) {
        const QVariantList values =
            db.column(QStringLiteral("SELECT ZoneName FROM %1 WHERE %2").arg(table, where));
        return values.isEmpty() ? QVariant(QStringLiteral("<no row>")) : values.front();
    }

    FixtureDatabase db;
    RecordingFailureSink sink;
    RecordingMessages messages;
    LocationStore store{sink, messages, uniqueConnection()};
};

TEST_F(ZoneColumnTest, TheZoneIsReadAndCopiedWithEveryRow) {
    CityRecord london = store.getcity(2643743, QStringLiteral("Locations"));
    EXPECT_EQ(london.ZoneName, "Europe/London");
    // keptZoneName gives the zone the record keeps. Place 7 has none, so it gives an empty string.
    EXPECT_EQ(keptZoneName(london), "Europe/London");
    EXPECT_EQ(keptZoneName(store.getcity(7, QStringLiteral("Locations"))), "");

    ASSERT_TRUE(store.addCurrentCity(london));
    CityRecord current;
    ASSERT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
    // The round trip through CurrentLoc must give back an equal record, zone included.
    EXPECT_EQ(current, london);
    EXPECT_EQ(zoneOf(QStringLiteral("CurrentLoc"), QStringLiteral("City = 'London'")),
              QStringLiteral("Europe/London"));

    // A copy added to Locations keeps it too; a place without a zone stores none.
    CityRecord target;
    // addCityToLocations fills target with the copy, and its CityID is used to find the new row.
    ASSERT_TRUE(store.addCityToLocations(london, target));
    EXPECT_EQ(zoneOf(QStringLiteral("Locations"), QStringLiteral("CityId = %1").arg(target.CityID)),
              QStringLiteral("Europe/London"));
    ASSERT_TRUE(store.addCurrentCity(store.getcity(7, QStringLiteral("Locations"))));
    EXPECT_TRUE(zoneOf(QStringLiteral("CurrentLoc"), QStringLiteral("City = 'Own Place'")).isNull());
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ZoneColumnTest, ATimeZoneEditedInMemoryIsStoredWithoutTheZone) {
    CityRecord london = store.getcity(2643743, QStringLiteral("Locations"));
    // The TimeZone text is changed while ZoneName still says Europe/London. The store must then
    // write the row with a null zone, and the reloaded record must keep none.
    london.TimeZone = "1";
    ASSERT_TRUE(store.addCurrentCity(london));
    EXPECT_TRUE(zoneOf(QStringLiteral("CurrentLoc"), QStringLiteral("City = 'London'")).isNull());
    CityRecord current;
    ASSERT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
    EXPECT_EQ(current.TimeZone, "1");
    EXPECT_EQ(keptZoneName(current), "");

    CityRecord target;
    ASSERT_TRUE(store.addCityToLocations(london, target));
    EXPECT_TRUE(
        zoneOf(QStringLiteral("Locations"), QStringLiteral("CityId = %1").arg(target.CityID)).isNull());
}

TEST_F(ZoneColumnTest, ATimeZoneEditedInTheFileByAnyWriterDropsTheZone) {
    // CurrentLoc gets its London row here, and Locations has one from SetUp. The cases run in
    // order on the same row: rewriting TimeZone to its current value '0' keeps the zone, changing
    // it to '1' drops it, and setting ZoneName in the same statement keeps the new name.
    ASSERT_TRUE(store.addCurrentCity(store.getcity(2643743, QStringLiteral("Locations"))));
    struct Case {
        const char* update;
        const char* zone; // nullptr: none
    };
    // Written through another connection, as the recent-locations editor writes.
    const Case cases[] = {
        {"UPDATE %1 SET TimeZone = '0', City = 'London' WHERE City = 'London'", "Europe/London"},
        {"UPDATE %1 SET TimeZone = '1' WHERE City = 'London'", nullptr},
        {"UPDATE %1 SET TimeZone = '0', ZoneName = 'Europe/Dublin' WHERE City = 'London'", "Europe/Dublin"},
    };
    for (const QString& table : {QStringLiteral("Locations"), QStringLiteral("CurrentLoc")}) {
        for (const Case& c : cases) {
            // The write goes through db's connection rather than the store, so the zone must
            // follow the rule without any store call.
            db.exec(QString::fromLatin1(c.update).arg(table));
            const QVariant zone = zoneOf(table, QStringLiteral("City = 'London'"));
            EXPECT_EQ(zone.isNull() ? std::string("(none)") : zone.toString().toStdString(),
                      c.zone ? c.zone : "(none)")
                << table.toStdString() << ": " << c.update;
        }
    }
}

TEST_F(ZoneColumnTest, ATableWithoutTheColumnIsReadAndWrittenWithoutZones) {
    // Swaps CurrentLoc for a table with the same columns minus ZoneName, then reopens the store so
    // it sees that layout.
    for (const char* sql :
         {"CREATE TABLE Old (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
          " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere"
          " INTEGER, TwilightAngle NUMERIC, ID INTEGER PRIMARY KEY AUTOINCREMENT)",
          "DROP TABLE CurrentLoc", "ALTER TABLE Old RENAME TO CurrentLoc"})
        db.exec(QString::fromLatin1(sql));
    ASSERT_TRUE(store.open(db.path(), QString()));
    const CityRecord london = store.getcity(2643743, QStringLiteral("Locations"));
    ASSERT_TRUE(store.addCurrentCity(london));
    CityRecord current;
    ASSERT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
    EXPECT_EQ(current.city, "London");
    EXPECT_EQ(keptZoneName(current), "");
    EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

} // namespace
} // namespace nuvar::test
