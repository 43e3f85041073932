#include "locations/store/current_place.h"
#include "support/city_database.h"

#include <QSignalSpy>
#include <QTest>

namespace nuvar {

using test::CityDatabase;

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
        CityDatabase db;
        addWorld(db);
        db.addCurrentLocation(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"),
                              QStringLiteral("Pakistan"));
        CityRecord current;
        CurrentPlace place(current, db.store());
        QCOMPARE(place.load(), CurrentCityLoad::Loaded);
        QCOMPARE(current.city, std::string("Karachi"));
        place.watchDatabase(db.path());
        QSignalSpy changed(&place, &CurrentPlace::changed);

        db.exec(QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude,"
                               " TimeZone) VALUES (12, 'Lahore', 'Punjab', 'Pakistan', 31.55, 74.34, '5')"));
        QTRY_COMPARE_WITH_TIMEOUT(current.city, std::string("Lahore"), 2000);
        QCOMPARE(changed.count(), 1);

        // An edit in force that was not stored stays while other tables change.
        CityRecord edited = current;
        edited.MSL = 217;
        place.set(edited);
        db.exec(QStringLiteral("UPDATE Locations SET City = City"));
        QTest::qWait(300);
        QCOMPARE(current.MSL, 217.0);
        QCOMPARE(changed.count(), 2);
    }
};

} // namespace nuvar

QTEST_GUILESS_MAIN(nuvar::CurrentPlaceTest)
#include "current_place_test.moc"
