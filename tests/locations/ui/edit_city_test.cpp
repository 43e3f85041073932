/*
 * Drives the Edit City dialog as a user would, over a fixture database that holds one city, and
 * checks three things: what its boxes show, what Save writes to the Locations row and the two
 * CurrentLoc rows, and what reaches ProgramState. EditFixture writes the rows, opens the store on
 * them and seeds the current city as "Before", so a test can tell whether a save reloaded it. Its
 * helpers find controls by object name, type over a box, press a button and read one column across
 * every row. Each test builds its own fixture, while init and cleanup set the shared MessageBox
 * answer around each one.
 */
#include "support/cut_texts.h"
#include "support/fixture_database.h"

#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "locations/ui/edit_city_dialog.h"
#include "ui/common/degrees_minutes_edit.h"
#include "ui/common/message_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace nuvar;
using nuvar::test::FixtureDatabase;
using nuvar::test::RecordingStoreMessages;

namespace {

// Every row addRow inserts carries this id, as does state.currentCity.CityID, so the Locations row
// and both CurrentLoc rows name the same city.
constexpr int kCityId = 42;

// One city in both tables: an older CurrentLoc row and the newest one, which the dialog edits.
struct EditFixture {
    FixtureDatabase db;
    RecordingFailureSink failures;
    RecordingStoreMessages messages;
    // Members are built in declaration order, so failures and messages exist before the store that
    // takes them.
    LocationStore store{failures, messages, QStringLiteral("edit-test")};
    ProgramState state;
    // Holds state.currentCity, so state has to be declared above it.
    CurrentPlace place{state.currentCity, store};
    // A QPointer turns null once the dialog is deleted, which is how the tests see that Save or
    // Cancel closed it.
    QPointer<EditCityDialog> dialog;

    // The defaults put Makkah north of the equator. A test passes other coordinates to check the
    // split, a northern flag that disagrees with the latitude, or inLocations false to leave
    // Locations without the city.
    explicit EditFixture(double latitude = 21.4225, double longitude = 39.8262, bool northern = true,
                         bool inLocations = true) {
        if (inLocations)
            addRow(QStringLiteral("Locations"), latitude, longitude, northern);
        // The older CurrentLoc row has coordinates of 1.0 and a name of its own, so any write that
        // reached it would show in column().
        addRow(QStringLiteral("CurrentLoc"), 1.0, 1.0, northern, QStringLiteral("Old name"));
        addRow(QStringLiteral("CurrentLoc"), latitude, longitude, northern);
        // The rows are written before the store opens, so it sees them from the start; a store
        // that cannot open aborts the whole run through qFatal.
        if (!store.open(db.path(), QString()))
            qFatal("the store did not open the fixture");
        // The placeholder name "Before" is what the tests compare against to see whether a save
        // reloaded the current city.
        state.currentCity.CityID = kCityId;
        state.currentCity.city = "Before";
    }
    // Deleting a null QPointer does nothing, so this is harmless after the dialog has already
    // closed and deleted itself.
    ~EditFixture() { delete dialog; }

    void addRow(const QString& table, double latitude, double longitude, bool northern,
                const QString& city = QStringLiteral("Makkah")) const {
        // The hemisphere flag is stored as -1 for true and 0 for false, the values the
        // isNorthernHemisphere checks read back. TimeZone "3", MSL 277 and isHanafi 0 are what the
        // opened dialog shows until a test edits them.
        db.exec(QStringLiteral("INSERT INTO %1 (CityId, City, Region, Country, Latitude, Longitude, TimeZone,"
                               " MSL, isHanafi, isNorthernHemisphere) VALUES (?, ?, 'Makkah Region',"
                               " 'Saudi Arabia', ?, ?, '3', 277, 0, ?)")
                    .arg(table),
                {kCityId, city, latitude, longitude, northern ? -1 : 0});
    }

    void open() {
        // Each call builds a fresh dialog and shows it without waiting, so a test that needs it on
        // screen waits for exposure itself.
        dialog = new EditCityDialog(store, failures, state, place);
        dialog->show();
    }
    QLineEdit* box(const char* name) const {
        return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QCheckBox* check(const char* name) const {
        return dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    // Types over a box's text as the user would.
    void type(const char* name, const QString& text) const {
        QLineEdit* edit = box(name);
        // Selecting everything first makes the typed text replace the box's contents instead of
        // adding to them.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void press(const char* name) const {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // A column of the Locations row, the older and the newest CurrentLoc rows, in that order.
    QVariantList column(const QString& name) const {
        QSqlQuery query(store.database());
        // UNION ALL keeps equal values from different rows apart, and the inner SELECT orders only
        // the CurrentLoc rows by ID. The result is {Locations, older, newest}, or just two entries
        // when the fixture left out the Locations row.
        query.exec(QStringLiteral("SELECT %1 FROM Locations UNION ALL SELECT * FROM"
                                  " (SELECT %1 FROM CurrentLoc ORDER BY ID)")
                       .arg(name));
        QVariantList values;
        while (query.next())
            values << query.value(0);
        return values;
    }
};

} // namespace

class EditCityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Every message box the dialog raises is answered with Ok at once and recorded, so a test
        // can count the boxes and read their texts without a window blocking.
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    // Leaves no queued answer between tests.
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    // Multan's minutes (28.692 and 11.808) are the longest a box shows; every caption and box
    // shows its text whole and apart from the others, left to right and mirrored.
    void everyTextShowsWhole_data() { nuvar::test::addReadingDirectionRows(); }
    void everyTextShowsWhole() {
        QFETCH(Qt::LayoutDirection, direction);
        const nuvar::test::ReadingDirection reading(direction);
        // These are Multan's coordinates: 0.1968 × 60 = 11.808 latitude minutes, and 0.4782 × 60 =
        // 28.692 longitude minutes in Text1_4.
        EditFixture f(-30.1968, -171.4782, false);
        f.open();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog));
        QCOMPARE(f.box("Text1_4")->text(), QStringLiteral("28.692"));
        // Both checks run over every text in the dialog, and their findings are joined into the
        // failure message so a failing row names what it caught.
        const QStringList cut = nuvar::test::cutTexts(f.dialog) + nuvar::test::overlappingTexts(f.dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Opening fills the boxes so that the copy holds the join of the split coordinates, and Save
    // without edits stores that: the stored values rounded to 4 decimals, below one degree too.
    void opensSplitAndSavesWhatItShows_data() {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QStringList>("latitudeBoxes");  // degrees, minutes, decimal
        QTest::addColumn<QStringList>("longitudeBoxes"); // degrees, minutes, decimal
        QTest::addColumn<double>("savedLatitude");
        QTest::addColumn<double>("savedLongitude");
        // The value is rounded to 4 decimals before it is split. 12.345678 becomes 12.3457, and
        // 0.3457 × 60 = 20.742 minutes, not the 20.7407 the unrounded value would give. Likewise
        // 0.3436 × 60 = 20.616.
        QTest::newRow("12.345678") << 12.345678 << 74.3436 << QStringList{"12", "20.742", "12.3457"}
                                   << QStringList{"74", "20.616", "74.3436"} << 12.3457 << 74.3436;
        QTest::newRow("-33.8688") << -33.8688 << 151.2093 << QStringList{"-33", "52.128", "-33.8688"}
                                  << QStringList{"151", "12.558", "151.2093"} << -33.8688 << 151.2093;
        // Below one degree, the degrees box shows 0, which cannot carry a minus, so the sign moves
        // to the minutes: -0.5 shows as 0 and -30.
        QTest::newRow("below one degree") << -0.5 << -0.5 << QStringList{"0", "-30", "-0.5"}
                                          << QStringList{"0", "-30", "-0.5"} << -0.5 << -0.5;
        // -179.99999 rounds to -180.0000, so it splits into -180 and 0 minutes, and the saved
        // value is -180. 0.123456 rounds to 0.1235, which is 7.41 minutes.
        QTest::newRow("long decimals") << 0.123456 << -179.99999 << QStringList{"0", "7.41", "0.1235"}
                                       << QStringList{"-180", "0", "-180"} << 0.1235 << -180.0;
    }
    void opensSplitAndSavesWhatItShows() {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QStringList, latitudeBoxes);
        QFETCH(QStringList, longitudeBoxes);
        QFETCH(double, savedLatitude);
        QFETCH(double, savedLongitude);
        EditFixture f(latitude, longitude);
        f.open();
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Edit City"));
        // The latitude boxes read degrees, minutes, decimal as Text1_0, Text1_1, Text1_2; the
        // longitude boxes run the other way, as Text1_5, Text1_4, Text1_3.
        QCOMPARE((QStringList{f.box("Text1_0")->text(), f.box("Text1_1")->text(), f.box("Text1_2")->text()}),
                 latitudeBoxes);
        QCOMPARE((QStringList{f.box("Text1_5")->text(), f.box("Text1_4")->text(), f.box("Text1_3")->text()}),
                 longitudeBoxes);
        // The copy holds the rounded values before anything is typed.
        QCOMPARE(f.dialog->copy().Latitude, savedLatitude);
        QCOMPARE(f.dialog->copy().Longitude, savedLongitude);
        QCOMPARE(f.box("txtcityname")->text(), QStringLiteral("Makkah"));
        QCOMPARE(f.box("txtMSL")->text(), QStringLiteral("277"));
        QCOMPARE(f.box("txtTwilight")->text(), QStringLiteral("18"));

        f.press("OKButton");
        // Waits in the event loop until the dialog has closed and been deleted.
        QTRY_VERIFY(!f.dialog);
        // The Locations row and the newest CurrentLoc row both get the rounded value, while the
        // older row keeps its 1.0.
        QCOMPARE(f.column(QStringLiteral("Latitude")), (QVariantList{savedLatitude, 1.0, savedLatitude}));
        QCOMPARE(f.column(QStringLiteral("Longitude")), (QVariantList{savedLongitude, 1.0, savedLongitude}));
        QCOMPARE(f.state.currentCity.Latitude, savedLatitude);
        QCOMPARE(f.state.currentCity.city, std::string("Makkah"));
        QVERIFY(f.failures.texts.empty());
    }

    // Degrees and minutes join into the decimal box and the copy; the decimal box never writes
    // back into them.
    void typingInTheCoordinateBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("latitudeBoxes");
        QTest::addColumn<QStringList>("longitudeBoxes");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // The city opens at -33 52.128 (-33.8688), 151 12.558 (151.2093).
        QTest::newRow("30 minutes at -33") << "Text1_1"
                                           << "30" << QStringList{"-33", "30", "-33.5"}
                                           << QStringList{"151", "12.558", "151.2093"} << -33.5 << 151.2093;
        // Typing into a decimal box changes only that box and the copy: 45.5 leaves 151 and 12.558
        // standing.
        QTest::newRow("45.5 in the longitude decimal")
            << "Text1_3"
            << "45.5" << QStringList{"-33", "52.128", "-33.8688"} << QStringList{"151", "12.558", "45.5"}
            << -33.8688 << 45.5;
        // The minutes follow the sign of the degrees. -10 with 12.558 minutes gives -(10 + 0.2093)
        // = -10.2093, just as 30 minutes at -33 gave -33.5.
        QTest::newRow("longitude degrees")
            << "Text1_5"
            << "-10" << QStringList{"-33", "52.128", "-33.8688"} << QStringList{"-10", "12.558", "-10.2093"}
            << -33.8688 << -10.2093;
        // Text that is no number counts as 0 degrees. Zero carries no minus, so 52.128 minutes
        // give +0.8688, and the box keeps its x.
        QTest::newRow("no number counts as 0")
            << "Text1_0"
            << "x" << QStringList{"x", "52.128", "0.8688"} << QStringList{"151", "12.558", "151.2093"}
            << 0.8688 << 151.2093;
    }
    void typingInTheCoordinateBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, latitudeBoxes);
        QFETCH(QStringList, longitudeBoxes);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        EditFixture f(-33.8688, 151.2093);
        f.open();
        // The buffer from qPrintable lives to the end of this full expression, which covers the
        // whole call to type.
        f.type(qPrintable(box), text);
        QCOMPARE((QStringList{f.box("Text1_0")->text(), f.box("Text1_1")->text(), f.box("Text1_2")->text()}),
                 latitudeBoxes);
        QCOMPARE((QStringList{f.box("Text1_5")->text(), f.box("Text1_4")->text(), f.box("Text1_3")->text()}),
                 longitudeBoxes);
        QCOMPARE(f.dialog->copy().Latitude, latitude);
        QCOMPARE(f.dialog->copy().Longitude, longitude);
    }

    void theHemisphereBoxFollowsTheLatitudeNotTheStoredFlag() {
        // The stored flag says northern while the latitude is -12; the check box and the copy both
        // follow the latitude.
        EditFixture f(-12.0, 30.0, /*northern=*/true);
        f.open();
        QVERIFY(!f.check("chkHemisphere")->isChecked());
        QVERIFY(!f.dialog->copy().isNorthernHemisphere);
        f.press("OKButton");
        QTRY_VERIFY(!f.dialog);
        // 0 goes to Locations and to the newest CurrentLoc row; the older row keeps the -1 it was
        // written with.
        QCOMPARE(f.column(QStringLiteral("isNorthernHemisphere")), (QVariantList{0, -1, 0}));
        QVERIFY(!f.state.currentCity.isNorthernHemisphere);
    }

    void theTwilightAngleChangesAtOnceAndStaysAfterCancel() {
        EditFixture f;
        f.open();
        f.type("txtTwilight", QStringLiteral("15"));
        // The angle reaches ProgramState as it is typed, before any button is pressed.
        QCOMPARE(f.state.defaultTwilightAngle, Fixed4::fromDouble(15));
        f.type("txtcityname", QStringLiteral("Mecca"));
        f.press("CancelButton");
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.state.defaultTwilightAngle, Fixed4::fromDouble(15));
        // The typed name reached neither table, and the current city is still the placeholder.
        QCOMPARE(f.column(QStringLiteral("City")), (QVariantList{"Makkah", "Old name", "Makkah"}));
        QCOMPARE(f.state.currentCity.city, std::string("Before"));
    }

    // Save writes every edited field and the twilight angle into the Locations row and the newest
    // CurrentLoc row; the older row stays as it was.
    void saveWritesBothRowsAndReloadsTheCurrentCity() {
        EditFixture f;
        f.open();
        f.type("txtcityname", QStringLiteral("Mecca"));
        f.type("txtRegion", QStringLiteral("Hejaz"));
        f.type("txtTimezone", QStringLiteral("3.5"));
        // The trailing m is accepted and dropped, so MSL is stored as the number 300.
        f.type("txtMSL", QStringLiteral("300m"));
        f.type("txtTwilight", QStringLiteral("17.25"));
        // chkHanafi starts unchecked (isHanafi 0), so one click turns it on; true reads back as -1
        // in both rows.
        f.check("chkHanafi")->click();
        f.press("OKButton");
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.column(QStringLiteral("City")), (QVariantList{"Mecca", "Old name", "Mecca"}));
        QCOMPARE(f.column(QStringLiteral("Region")), (QVariantList{"Hejaz", "Makkah Region", "Hejaz"}));
        QCOMPARE(f.column(QStringLiteral("TimeZone")), (QVariantList{"3.5", "3", "3.5"}));
        QCOMPARE(f.column(QStringLiteral("MSL")), (QVariantList{300.0, 277.0, 300.0}));
        QCOMPARE(f.column(QStringLiteral("isHanafi")), (QVariantList{-1, 0, -1}));
        // Only the TwilightAngle of the Locations row is checked here.
        QCOMPARE(f.column(QStringLiteral("TwilightAngle")).first().toDouble(), 17.25);
        QCOMPARE(f.state.currentCity.city, std::string("Mecca"));
        QCOMPARE(f.state.currentCity.TimeZone, std::string("3.5"));
        QVERIFY(f.state.currentCity.isHanafi);
    }

    void withoutALocationsRowNothingIsStoredAndTheDialogStays() {
        // With no Locations row, Save stores nothing and raises no box, and column() returns only
        // the two CurrentLoc rows.
        EditFixture f(21.4225, 39.8262, true, /*inLocations=*/false);
        f.open();
        f.type("txtcityname", QStringLiteral("Mecca"));
        f.press("OKButton");
        // No waiting is needed: right after the click the dialog is still open, since nothing was
        // saved.
        QVERIFY(f.dialog && f.dialog->isVisible());
        QCOMPARE(f.column(QStringLiteral("City")), (QVariantList{"Old name", "Makkah"}));
        QCOMPARE(f.state.currentCity.city, std::string("Before"));
        QVERIFY(MessageBox::answered().isEmpty());
    }

    // The CurrentLoc update fails after the Locations update went through: neither stays, the
    // failure is reported and said, and the dialog keeps what was typed.
    void aFailedSaveChangesNothing() {
        EditFixture f;
        // The trigger aborts every UPDATE on CurrentLoc with its own message, which the failure
        // text has to carry. Locations has no trigger, so its update runs first, and the test
        // checks that it does not stay.
        f.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CurrentLoc BEGIN"
                                 " SELECT RAISE(ABORT, 'disk says no'); END"));
        f.open();
        f.type("txtcityname", QStringLiteral("Mecca"));
        f.press("OKButton");
        QVERIFY(f.dialog && f.dialog->isVisible());
        QCOMPARE(f.box("txtcityname")->text(), QStringLiteral("Mecca"));
        QCOMPARE(f.column(QStringLiteral("City")), (QVariantList{"Makkah", "Old name", "Makkah"}));
        QCOMPARE(f.state.currentCity.city, std::string("Before"));
        QCOMPARE(f.failures.texts.size(), std::size_t(1));
        // The failure text starts with the dialog's name and the operation, then carries the
        // database's error; QVERIFY2 prints the whole text when it does not match.
        QVERIFY2(f.failures.texts.front().starts_with("In dlgEditCity save ") &&
                     f.failures.texts.front().find("disk says no") != std::string::npos,
                 f.failures.texts.front().c_str());
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().icon, QMessageBox::Warning);
    }

    // What no place on the earth has is shown in the error colour as it is typed, and Save names
    // the box and its range once, keeps the dialog open with the box focused and stores nothing.
    void aValueBeyondItsRangeIsMarkedAndRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked"); // empty: accepted and saved
        QTest::addColumn<QString>("message");
        const QString latitude =
            QStringLiteral("Latitude takes a number of degrees from -90 to 90. Nothing was stored.");
        const QString zone =
            QStringLiteral("Time Zone takes a number of hours from -12 to 14 or a time zone name "
                           "such as Asia/Karachi. Nothing was stored.");
        // Twenty digits read as a number far beyond 90, so the value is refused for its range.
        QTest::newRow("latitude of twenty digits") << "Text1_2"
                                                   << "99999999999999999999"
                                                   << "Text1_2" << latitude;
        // -91 typed into the degrees box is marked on Text1_2, the decimal box it joins into, and
        // that is the box the message names and Save focuses.
        QTest::newRow("latitude degrees -91") << "Text1_0"
                                              << "-91"
                                              << "Text1_2" << latitude;
        QTest::newRow("longitude 180.5")
            << "Text1_3"
            << "180.5"
            << "Text1_3"
            << "Longitude takes a number of degrees from -180 to 180. Nothing was stored.";
        QTest::newRow("time zone abc") << "txtTimezone"
                                       << "abc"
                                       << "txtTimezone" << zone;
        // 14.5 lies past the top of the -12 to 14 range, so it is refused in the same way as a
        // name that is no zone.
        QTest::newRow("time zone 14.5") << "txtTimezone"
                                        << "14.5"
                                        << "txtTimezone" << zone;
        QTest::newRow("height 9001") << "txtMSL"
                                     << "9001"
                                     << "txtMSL"
                                     << "Height in metres above sea level takes a number of metres from -500 "
                                        "to 9000. Nothing was stored.";
        // The ends of each range lie inside it: 90, -180 and -12 are accepted, no box is marked,
        // and Save closes the dialog.
        QTest::newRow("latitude 90 is on the earth") << "Text1_2"
                                                     << "90"
                                                     << ""
                                                     << "";
        QTest::newRow("longitude -180 is on the earth") << "Text1_3"
                                                        << "-180"
                                                        << ""
                                                        << "";
        QTest::newRow("time zone -12") << "txtTimezone"
                                       << "-12"
                                       << ""
                                       << "";
    }
    void aValueBeyondItsRangeIsMarkedAndRefused() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, marked);
        QFETCH(QString, message);
        EditFixture f;
        f.open();
        // The colour of an unmarked box and the stored latitudes are read before typing, to
        // compare against afterwards.
        const QColor normal = f.box("Text1_2")->palette().color(QPalette::Base);
        const QVariantList latitudes = f.column(QStringLiteral("Latitude"));
        f.type(qPrintable(box), text);
        // Only the box the row names may change colour; the other three keep the normal base
        // colour, and in the accepted rows none changes.
        for (const char* name : {"Text1_2", "Text1_3", "txtTimezone", "txtMSL"})
            QCOMPARE(f.box(name)->palette().color(QPalette::Base) != normal, marked == QLatin1String(name));
        f.press("OKButton");
        if (!marked.isEmpty()) {
            QCOMPARE(MessageBox::answered().size(), 1);
            QCOMPARE(MessageBox::answered().first().text, message);
            QVERIFY(f.dialog && f.dialog->isVisible());
            // Save leaves the focus on the box it named, so the user can correct it at once.
            QCOMPARE(f.dialog->focusWidget(), f.box(qPrintable(marked)));
            // The latitudes stand for the whole row: they match what was read before typing, so
            // nothing was written.
            QCOMPARE(f.column(QStringLiteral("Latitude")), latitudes);
            QCOMPARE(f.state.currentCity.city, std::string("Before"));
            return;
        }
        QTRY_VERIFY(!f.dialog);
        QVERIFY(MessageBox::answered().isEmpty());
    }

    void aCorrectedValueLosesTheMark() {
        EditFixture f;
        f.open();
        // The time zone box has a tooltip of its own, which the mark replaces and the correction
        // has to bring back; the latitude box's tooltip is empty once it is unmarked.
        const QString tip = f.box("txtTimezone")->toolTip();
        f.type("Text1_2", QStringLiteral("100"));
        f.type("txtTimezone", QStringLiteral("abc"));
        // A marked box's tooltip states its range, here -90 to 90.
        QVERIFY(f.box("Text1_2")->toolTip().contains(QLatin1String("-90 to 90")));
        f.type("Text1_2", QStringLiteral("10"));
        f.type("txtTimezone", QStringLiteral("5"));
        QVERIFY(f.box("Text1_2")->toolTip().isEmpty());
        QCOMPARE(f.box("txtTimezone")->toolTip(), tip);
    }

    // A zone's name typed as the time zone gives its offset and is followed from then on.
    void aZoneNameBecomesTheTimeZone() {
        EditFixture f;
        f.open();
        // A zone name typed in place of an offset: the stored TimeZone becomes that zone's offset,
        // 5 for Asia/Karachi, and the name is kept as well.
        f.type("txtTimezone", QStringLiteral("Asia/Karachi"));
        f.press("OKButton");
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.state.currentCity.TimeZone, std::string("5"));
        QCOMPARE(keptZoneName(f.state.currentCity), std::string("Asia/Karachi"));
        // constLast is the newest CurrentLoc row.
        QCOMPARE(f.column(QStringLiteral("ZoneName")).constLast().toString(), QStringLiteral("Asia/Karachi"));
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test, calling init before
// each one and cleanup after it.
QTEST_MAIN(EditCityTest)
#include "edit_city_test.moc"
