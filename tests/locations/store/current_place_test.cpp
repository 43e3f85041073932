#include "locations/store/current_place.h"
#include "support/city_database.h"

#include <QSignalSpy>
#include <QTest>

namespace nuvar {

using test::CityDatabase;

// The world's cities with Karachi as the newest current location, loaded and followed as the
// program does at start.
struct FollowedKarachi {
    CityDatabase db;
    CityRecord current;
    CurrentPlace place{current, db.store()};
    CurrentCityLoad loaded = [this] {
        addWorld(db);
        db.addCurrentLocation(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"),
                              QStringLiteral("Pakistan"));
        const CurrentCityLoad result = place.load();
        place.watchDatabase(db.path());
        return result;
    }();
};

class CurrentPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void aChangeIsSignalledOnceAndTheSameCityNotAtAll() {
        CityDatabase db;
        CityRecord current;
        CurrentPlace place(current, db.store());
        QSignalSpy changed(&place, &CurrentPlace::changed);

        CityRecord karachi;
        karachi.city = "Karachi";
        karachi.CityID = 2;
        place.set(karachi);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(current.city, std::string("Karachi")); // the program's record is the one written
        place.set(karachi);
        QCOMPARE(changed.count(), 1);
    }

    // nuvar-cli location set writes the database from another process: the newest row becomes
    // current here within moments, and a write that leaves the newest row as it is changes nothing.
    void anotherProgramsChoiceIsFollowed() {
        FollowedKarachi world;
        QCOMPARE(world.loaded, CurrentCityLoad::Loaded);
        QCOMPARE(world.current.city, std::string("Karachi"));
        QSignalSpy changed(&world.place, &CurrentPlace::changed);

        world.db.exec(
            QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude,"
                           " TimeZone) VALUES (12, 'Lahore', 'Punjab', 'Pakistan', 31.55, 74.34, '5')"));
        QTRY_COMPARE_WITH_TIMEOUT(world.current.city, std::string("Lahore"), 2000);
        QCOMPARE(changed.count(), 1);

        // An edit in force that was not stored stays while other tables change.
        CityRecord edited = world.current;
        edited.MSL = 217;
        world.place.set(edited);
        world.db.exec(QStringLiteral("UPDATE Locations SET City = City"));
        QTest::qWait(300);
        QCOMPARE(world.current.MSL, 217.0);
        QCOMPARE(changed.count(), 2);
    }

    // A city chosen here is stored as the newest row, and its write is not read back: an edit put
    // in force at once after it stays, however soon it follows. Another program's write after it
    // is still followed.
    void aCityChosenHereIsStoredAndItsOwnWriteNotFollowed() {
        FollowedKarachi world;
        QCOMPARE(world.loaded, CurrentCityLoad::Loaded);
        QSignalSpy changed(&world.place, &CurrentPlace::changed);

        const CityRecord lahore = world.db.store().getcity(1, QStringLiteral("Locations"));
        QVERIFY(world.place.setAndStore(lahore));
        QCOMPARE(world.db.store().newestCurrentCity()->city, std::string("Lahore"));
        CityRecord edited = lahore;
        edited.MSL = 217;
        world.place.set(edited);
        QTest::qWait(300);
        QCOMPARE(world.current.MSL, 217.0);
        QCOMPARE(changed.count(), 2);

        world.db.exec(
            QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude,"
                           " TimeZone) VALUES (3, 'Amritsar', 'Punjab', 'India', 31.63, 74.87, '5.5')"));
        QTRY_COMPARE_WITH_TIMEOUT(world.current.city, std::string("Amritsar"), 2000);
        QCOMPARE(changed.count(), 3);
    }
};

} // namespace nuvar

QTEST_GUILESS_MAIN(nuvar::CurrentPlaceTest)
#include "current_place_test.moc"
