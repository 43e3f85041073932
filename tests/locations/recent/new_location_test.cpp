/*
 * Drives the recently-used-locations editor through Qt Test, first on its own over a small city
 * database and then as the main window opens it. EditorFixture builds the database and a
 * CurrentPlace over a CityRecord, and opens the window with a beep counter. The tests type into
 * its line edits by object name, click its buttons and press keys. They then read back the status
 * label, the visible buttons, both tables and the current city. MessageBoxAnswers records each
 * message box text, so a test can demand none or exactly one, and each class's cleanup clears the
 * queued answer. main runs both test classes under one QApplication and adds up their failures.
 */
#include "support/city_database.h"
#include "support/message_box_answers.h"

#include "app/city_selection_factory.h"
#include "core/datetime.h"
#include "locations/recent/new_location_factory.h"
#include "locations/recent/new_location_window.h"
#include "locations/store/current_place.h"
#include "locations/ui/select_city_dialog.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace nuvar;
using nuvar::test::addWorld;
using nuvar::test::CityDatabase;
using nuvar::test::MessageBoxAnswers;

namespace {

// The boxes by their index in the window.
enum Box { City = 0, Region, Country, Latitude, Longitude, TimeZone, CityId, Msl };

// The editor on its own over a small world (Locations ids 1 to 8), the beep counted.
struct EditorFixture {
    // Declared first so it exists before place, which calls db.store() in its initializer; members
    // initialise in declaration order.
    CityDatabase db;
    // Tests read this record after the window closes to see what was made current, so place must
    // be built over this very object, declared above it.
    CityRecord currentCity;
    // Built before the constructor body runs, so the values the body sets below are already in the
    // record when any window opens.
    CurrentPlace place{currentCity, db.store()};
    // Counted by the callback handed to the window in open(); the move tests expect one beep for
    // each refused move past either end.
    int beeps = 0;
    // A QPointer, so it turns null once the window deletes itself on closing; tests wait for that
    // with QTRY_VERIFY.
    QPointer<NewLocationWindow> window;

    EditorFixture() {
        // Tests refer to the world's cities by id: 1 as Lahore and 2 as Karachi.
        addWorld(db);
        // The city name "Before" lets a test tell whether Escape left the current city alone or
        // Select replaced it; isNorthernHemisphere is set to see that Select keeps it.
        currentCity.city = "Before";
        currentCity.CityID = 99;
        currentCity.isNorthernHemisphere = true;
    }
    // Deleting a null QPointer does nothing, so a window that already closed and deleted itself is
    // not deleted twice.
    ~EditorFixture() { delete window; }

    // Writes one CurrentLoc row with fixed coordinates 24.86, 67.01 and time zone '5'; an msl left
    // invalid binds NULL, shown as an empty height box. Rows go in in call order, so tests can
    // insert ids such as 30, 10, 20 to check the editor's own ordering.
    void addRecent(int cityId, const QString& city, const QString& region = QStringLiteral("R"),
                   const QString& country = QStringLiteral("C"), const QVariant& msl = QVariant()) {
        db.exec(QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude,"
                               " TimeZone, MSL) VALUES (?, ?, ?, ?, 24.86, 67.01, '5', ?)"),
                {cityId, city, region, country, msl});
    }
    void open() {
        // The beep callback captures this, so the fixture must outlive the window; the destructor
        // deletes the window before the members it refers to go away.
        window = new NewLocationWindow({db.store(), db.failures, db.path(), [this] { ++beeps; }}, place);
        window->show();
    }

    QLineEdit* box(Box index) const {
        // The object name is txtFields plus the index, so City is txtFields0 and Msl txtFields7;
        // the Box enum must follow the window's numbering.
        return window->findChild<QLineEdit*>(QStringLiteral("txtFields%1").arg(int(index)));
    }
    void type(Box index, const QString& text) const {
        // Selecting all first makes the typed text replace the box's contents, as a user typing
        // over it would.
        box(index)->selectAll();
        QTest::keyClicks(box(index), text);
        // Typing no keys leaves the selection in place, so clearing a box needs a Backspace over
        // the selection.
        if (text.isEmpty())
            QTest::keyClick(box(index), Qt::Key_Backspace);
    }
    template <class T = QPushButton> T* control(const char* name) const {
        // Returns null when no child has that name and type, and callers dereference the result
        // directly.
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Goes through QAbstractButton so push buttons and tool buttons alike can be clicked by name.
    void click(const char* name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    // Reads "Record: n" while browsing and "Add record" while adding.
    QString status() const { return control<QLabel>("lblStatus")->text(); }
    QStringList visibleButtons() const {
        // The five names are checked in this fixed order, so a test compares the window's mode
        // against one QStringList.
        QStringList names;
        for (const char* name : {"cmdAdd", "cmdUpdate", "cmdRefresh", "cmdCancel", "cmdClose"})
            if (control(name)->isVisibleTo(window))
                names << QString::fromLatin1(name);
        return names;
    }
    // Only cmdNext is checked, standing for the move buttons, which adding turns off.
    bool movesEnabled() const { return control<QToolButton>("cmdNext")->isEnabled(); }
    // Both tables, row by row, to see that nothing changed.
    QStringList tables() const {
        // CurrentLoc rows as the database helper lists them come first, then each Locations row as
        // id and name.
        QStringList rows = db.currentLocations();
        // store() is reached through a non-const CityDatabase, hence the cast; the query only
        // reads.
        QSqlQuery query(const_cast<CityDatabase&>(db).store().database());
        // Ordered by rowid so two snapshots of unchanged tables compare equal row for row.
        query.exec(QStringLiteral("SELECT CityId || ' ' || City FROM Locations ORDER BY rowid"));
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    }
};

// Runs one statement and returns the first column of its first row, or an invalid QVariant when no
// row comes back or the query fails.
QVariant value(CityDatabase& db, const char* sql) {
    QSqlQuery query(db.store().database());
    query.exec(QString::fromLatin1(sql));
    return query.next() ? query.value(0) : QVariant();
}

int count(CityDatabase& db, const char* sql) {
    // An invalid QVariant converts to 0, so a query that returns no row counts as 0.
    return value(db, sql).toInt();
}

} // namespace

// Each slot builds its own EditorFixture and with it its own database, so no rows pass from one
// test to the next.
class NewLocationTest : public QObject {
    Q_OBJECT

private slots:
    // Clears any answer queued for the next message box, so one test's answer cannot answer a box
    // raised in the next.
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    void opensOnTheFirstRowInCityIdOrderAndBrowses() {
        EditorFixture f;
        // Rows go in as 30, 10, 20, yet the window opens on 10 with "Record: 1": records follow
        // CityId order, not insertion order.
        f.addRecent(30, QStringLiteral("Third"));
        // The height 7.5 is expected back in the Msl box as "7.5".
        f.addRecent(10, QStringLiteral("First"), QStringLiteral("Sindh"), QStringLiteral("Pakistan"), 7.5);
        f.addRecent(20, QStringLiteral("Second"));
        f.open();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Recently Used Locations"));
        QCOMPARE(f.status(), QStringLiteral("Record: 1"));
        const QStringList shown{f.box(City)->text(),     f.box(Region)->text(),    f.box(Country)->text(),
                                f.box(Latitude)->text(), f.box(Longitude)->text(), f.box(TimeZone)->text(),
                                f.box(CityId)->text(),   f.box(Msl)->text()};
        QCOMPARE(shown, (QStringList{"First", "Sindh", "Pakistan", "24.86", "67.01", "5", "10", "7.5"}));
        // While browsing, Add, Refresh and Close show; Update and Cancel stay hidden until a
        // record is being added.
        QCOMPARE(f.visibleButtons(), (QStringList{"cmdAdd", "cmdRefresh", "cmdClose"}));
        QVERIFY(f.movesEnabled());
    }

    void addNewProposesOneAboveTheLargestIdOfBothTables_data() {
        QTest::addColumn<int>("largestRecent");
        QTest::addColumn<int>("largestLocation"); // 0: only the world's ids 1 to 8
        QTest::addColumn<QString>("proposed");
        // With CurrentLoc's largest id at 120 and Locations at most 8, the proposal is 121; with
        // Locations holding 410, it is 411.
        QTest::newRow("CurrentLoc's is larger") << 120 << 0 << "121";
        QTest::newRow("Locations' is larger") << 120 << 410 << "411";
    }
    void addNewProposesOneAboveTheLargestIdOfBothTables() {
        QFETCH(int, largestRecent);
        QFETCH(int, largestLocation);
        QFETCH(QString, proposed);
        EditorFixture f;
        f.addRecent(largestRecent, QStringLiteral("Mine"));
        // Id 3 sorts before the larger id, so after Cancel the window is back on "Older".
        f.addRecent(3, QStringLiteral("Older"));
        if (largestLocation)
            f.db.addLocation(largestLocation, QStringLiteral("Far"), QStringLiteral("R"),
                             QStringLiteral("C"));
        f.open();
        f.click("cmdAdd");
        QCOMPARE(f.box(CityId)->text(), proposed);
        QCOMPARE(f.box(City)->text(), QString());
        QCOMPARE(f.status(), QStringLiteral("Add record"));
        QCOMPARE(f.visibleButtons(), (QStringList{"cmdUpdate", "cmdCancel"}));
        // Moves are off while adding, so the unsaved row cannot be left by browsing.
        QVERIFY(!f.movesEnabled());
        QVERIFY(f.window->isAdding());

        // Cancel drops the row and shows the first one again.
        f.click("cmdCancel");
        QCOMPARE(f.status(), QStringLiteral("Record: 1"));
        QCOMPARE(f.box(City)->text(), QStringLiteral("Older"));
        QCOMPARE(f.visibleButtons(), (QStringList{"cmdAdd", "cmdRefresh", "cmdClose"}));
        // Still two rows: the proposed row never reached CurrentLoc.
        QCOMPARE(f.db.currentLocations().size(), 2);
    }

    // A user whose city the database lacks comes here with no own places yet.
    void addNewOnAnEmptyListStartsTheFirstOwnPlace() {
        MessageBoxAnswers answers;
        EditorFixture f;
        // Only Locations gains a row here; CurrentLoc stays empty, so the window opens on "Record:
        // 0" and Add still proposes one above 410.
        f.db.addLocation(410, QStringLiteral("Far"), QStringLiteral("R"), QStringLiteral("C"));
        f.open();
        QCOMPARE(f.status(), QStringLiteral("Record: 0"));
        f.click("cmdAdd");
        QVERIFY(f.window->isAdding());
        QCOMPARE(f.box(CityId)->text(), QStringLiteral("411"));
        f.type(City, QStringLiteral("Own Place"));
        f.type(Region, QStringLiteral("Hills"));
        f.type(Country, QStringLiteral("Nowhere"));
        f.type(Latitude, QStringLiteral("12.5"));
        f.type(Longitude, QStringLiteral("-3.25"));
        f.type(TimeZone, QStringLiteral("5"));
        // Msl is left empty and the row is still taken, with no message box and nothing logged as
        // a failure.
        f.click("cmdUpdate");
        QVERIFY(answers.texts().isEmpty());
        QVERIFY(!f.window->isAdding());
        QCOMPARE(f.status(), QStringLiteral("Record: 1"));
        // Each entry lists the id, then City/Region/Country.
        QCOMPARE(f.db.currentLocations(), QStringList{QStringLiteral("411 Own Place/Hills/Nowhere")});
        QVERIFY(f.db.failures.texts.empty());
    }

    // After Add New the keys do nothing; after Update they work again.
    void keysAfterAddNewAndUpdate_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape closes") << int(Qt::Key_Escape);
        QTest::newRow("Enter selects") << int(Qt::Key_Return);
    }
    void keysAfterAddNewAndUpdate() {
        QFETCH(int, key);
        MessageBoxAnswers answers;
        EditorFixture f;
        f.addRecent(120, QStringLiteral("Mine"));
        f.open();
        f.click("cmdAdd");
        // While adding, Escape, Return, Down and End on a box must neither close the window, move,
        // nor store the half-made row.
        for (const Qt::Key ignored : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down, Qt::Key_End})
            QTest::keyClick(f.box(City), ignored);
        QVERIFY(f.window && f.window->isVisible());
        QVERIFY(f.window->isAdding());
        QCOMPARE(f.db.currentLocations(), QStringList{QStringLiteral("120 Mine/R/C")});

        f.type(City, QStringLiteral("Own Place"));
        f.type(Region, QStringLiteral("Hills"));
        f.type(Country, QStringLiteral("Nowhere"));
        // A leading space and a trailing zero are dropped: the latitude is stored as the number
        // 12.5 and shown back as "12.5".
        f.type(Latitude, QStringLiteral(" 12.50"));
        f.type(Longitude, QStringLiteral("-3.25"));
        // The offset "5:30" is stored as that text in CurrentLoc, while selecting it later puts
        // "5.30" on the current city.
        f.type(TimeZone, QStringLiteral("5:30"));
        f.click("cmdUpdate");
        QVERIFY(!f.window->isAdding());
        // The new row's id 121 sorts after 120, so it is record 2.
        QCOMPARE(f.status(), QStringLiteral("Record: 2"));
        QCOMPARE(f.box(Latitude)->text(), QStringLiteral("12.5"));
        QCOMPARE(f.visibleButtons(), (QStringList{"cmdAdd", "cmdRefresh", "cmdClose"}));
        QCOMPARE(f.db.currentLocations(), (QStringList{QStringLiteral("120 Mine/R/C"),
                                                       QStringLiteral("121 Own Place/Hills/Nowhere")}));
        QSqlQuery stored(f.db.store().database());
        QVERIFY(stored.exec(QStringLiteral("SELECT Latitude, Longitude, TimeZone, MSL FROM CurrentLoc WHERE"
                                           " CityId = 121")) &&
                stored.next());
        QCOMPARE(stored.value(0).toDouble(), 12.5);
        QCOMPARE(stored.value(1).toDouble(), -3.25);
        QCOMPARE(stored.value(2).toString(), QStringLiteral("5:30"));
        // No height was typed, so MSL stays NULL.
        QVERIFY(stored.value(3).isNull());
        stored.finish();

        // After Update the keys work again: Escape closes without choosing and Return selects the
        // shown row.
        QTest::keyClick(f.box(City), Qt::Key(key));
        QTRY_VERIFY(!f.window);
        if (key == Qt::Key_Escape) {
            // Escape leaves the current city as the fixture set it and adds no row.
            QCOMPARE(f.currentCity.city, std::string("Before"));
            QCOMPARE(f.db.currentLocations().size(), 2);
        } else {
            // Return makes the new place current and adds a third CurrentLoc row, so selecting
            // writes a row of its own.
            QCOMPARE(f.currentCity.city, std::string("Own Place"));
            QCOMPARE(f.currentCity.CityID, 121);
            QCOMPARE(f.currentCity.TimeZone, std::string("5.30"));
            QCOMPARE(f.db.currentLocations().size(), 3);
        }
        QVERIFY(answers.texts().isEmpty());
        QVERIFY(f.db.failures.texts.empty());
    }

    // fromLast starts on row C; a key of 0 means clicking the named button instead; beeps counts
    // refused moves.
    void keysAndButtonsMoveAsTheirTableSays_data() {
        QTest::addColumn<bool>("fromLast");
        QTest::addColumn<int>("key"); // 0: the button below
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        const int ctrl = Qt::ControlModifier;
        const int none = Qt::NoModifier;
        QTest::newRow("Down") << false << int(Qt::Key_Down) << none << ""
                              << "B" << 0;
        QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << none << ""
                                   << "B" << 0;
        // Ctrl with Down or Page Down jumps to the last row, while Ctrl together with Shift or Alt
        // moves one row like plain Down.
        QTest::newRow("Ctrl+Down") << false << int(Qt::Key_Down) << ctrl << ""
                                   << "C" << 0;
        QTest::newRow("Ctrl+Page Down") << false << int(Qt::Key_PageDown) << ctrl << ""
                                        << "C" << 0;
        QTest::newRow("Ctrl+Shift+Down moves one")
            << false << int(Qt::Key_Down) << int(ctrl | Qt::ShiftModifier) << ""
            << "B" << 0;
        QTest::newRow("Ctrl+Alt+Down moves one")
            << false << int(Qt::Key_Down) << int(ctrl | Qt::AltModifier) << ""
            << "B" << 0;
        QTest::newRow("End") << false << int(Qt::Key_End) << none << ""
                             << "C" << 0;
        QTest::newRow("Up") << true << int(Qt::Key_Up) << none << ""
                            << "B" << 0;
        QTest::newRow("Ctrl+Up") << true << int(Qt::Key_Up) << ctrl << ""
                                 << "A" << 0;
        QTest::newRow("Ctrl+Shift+Up moves one")
            << true << int(Qt::Key_Up) << int(ctrl | Qt::ShiftModifier) << ""
            << "B" << 0;
        QTest::newRow("Page Up") << true << int(Qt::Key_PageUp) << none << ""
                                 << "B" << 0;
        QTest::newRow("Home") << true << int(Qt::Key_Home) << none << ""
                              << "A" << 0;
        // A move past either end stays on the row and beeps once, by key or by button alike.
        QTest::newRow("Down on the last row") << true << int(Qt::Key_Down) << none << ""
                                              << "C" << 1;
        QTest::newRow("Up on the first row") << false << int(Qt::Key_Up) << none << ""
                                             << "A" << 1;
        QTest::newRow("Next on the last row") << true << 0 << none << "cmdNext"
                                              << "C" << 1;
        QTest::newRow("Previous on the first row") << false << 0 << none << "cmdPrevious"
                                                   << "A" << 1;
        QTest::newRow("Last") << false << 0 << none << "cmdLast"
                              << "C" << 0;
        QTest::newRow("First") << true << 0 << none << "cmdFirst"
                               << "A" << 0;
    }
    void keysAndButtonsMoveAsTheirTableSays() {
        QFETCH(bool, fromLast);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        EditorFixture f;
        f.addRecent(30, QStringLiteral("C"));
        f.addRecent(10, QStringLiteral("A"));
        // Inserted as C, A, B with ids 30, 10, 20, so CityId order shows A, B, C.
        f.addRecent(20, QStringLiteral("B"));
        f.open();
        if (fromLast)
            f.click("cmdLast");
        if (key)
            QTest::keyClick(f.box(Region), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            f.click(qPrintable(button));
        QCOMPARE(f.box(City)->text(), shown);
        // The record number follows from the letter shown: A is 1, B is 2, C is 3.
        QCOMPARE(f.status(), QStringLiteral("Record: %1").arg(shown.at(0).unicode() - 'A' + 1));
        QCOMPARE(f.beeps, beeps);
        QVERIFY(f.window->isVisible());
    }

    void typingIntoAShownRowIsStoredByTheNextMoveOrRefused_data() {
        QTest::addColumn<int>("cityId"); // of the shown row; 2 is Karachi's in Locations
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: stored
        // Each row either stores the edit when Next moves on, or has Next show exactly the given
        // message, stay on record 1 and store nothing.
        QTest::newRow("a latitude") << 10 << int(Latitude) << "33.25"
                                    << "";
        // " 12 " is expected back trimmed, as "12", in the box and in the column.
        QTest::newRow("a height") << 10 << int(Msl) << " 12 "
                                  << "";
        QTest::newRow("a latitude that is no number")
            << 10 << int(Latitude) << "north"
            << "Latitude takes a number of degrees from -90 to 90. Nothing was stored.";
        // Twenty nines do parse as a number, but one far outside -90 to 90.
        QTest::newRow("a latitude beyond the pole")
            << 10 << int(Latitude) << "99999999999999999999"
            << "Latitude takes a number of degrees from -90 to 90. Nothing was stored.";
        QTest::newRow("an empty longitude")
            << 10 << int(Longitude) << ""
            << "Longitude takes a number of degrees from -180 to 180. Nothing was stored.";
        QTest::newRow("a time zone of 20 hours")
            << 10 << int(TimeZone) << "20"
            << "TimeZone takes a number of hours from -12 to 14 or a time zone name such as Asia/Karachi."
               " Nothing was stored.";
        QTest::newRow("a time zone no zone has")
            << 10 << int(TimeZone) << "Mars/Olympus"
            << "TimeZone takes a number of hours from -12 to 14 or a time zone name such as Asia/Karachi."
               " Nothing was stored.";
        QTest::newRow("a fractional id") << 10 << int(CityId) << "10.5"
                                         << "In MoveNext Type mismatch 13";
        // A new name under an own id is stored; under id 2, which Locations gives Karachi, it is
        // refused, as is moving an own row onto id 1.
        QTest::newRow("a new name under an own id") << 10 << int(City) << "Elsewhere"
                                                    << "";
        QTest::newRow("a new name under Karachi's id")
            << 2 << int(City) << "Elsewhere"
            << "In MoveNext The city id belongs to another city in the database 3022";
        QTest::newRow("Lahore's id")
            << 10 << int(CityId) << "1"
            << "In MoveNext The city id belongs to another city in the database 3022";
    }
    void typingIntoAShownRowIsStoredByTheNextMoveOrRefused() {
        QFETCH(int, cityId);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        MessageBoxAnswers answers;
        EditorFixture f;
        // The shown row takes cityId, 10 or 2, which sorts before 20, so it is record 1 and Next
        // leads to record 2.
        f.addRecent(cityId, QStringLiteral("Karachi"), QStringLiteral("Sindh"), QStringLiteral("Pakistan"));
        f.addRecent(20, QStringLiteral("B"));
        // Both tables as they were before the window opened, so a refusal can be shown to have
        // written nothing.
        const QStringList before = f.tables();
        f.open();
        f.type(Box(box), typed);
        f.click("cmdNext");
        if (!refusal.isEmpty()) {
            QCOMPARE(answers.texts(), QStringList{refusal});
            QCOMPARE(f.status(), QStringLiteral("Record: 1"));
            QCOMPARE(f.box(Box(box))->text(), typed); // kept for another try
            QCOMPARE(f.tables(), before);
            return;
        }
        QVERIFY(answers.texts().isEmpty());
        QCOMPARE(f.status(), QStringLiteral("Record: 2"));
        // Coming back to the edited row reads it again, so the box shows what was stored, trimmed.
        f.click("cmdPrevious");
        QCOMPARE(f.box(Box(box))->text(), typed.trimmed());
        // Column names in Box order, so columns[box] names the column the typed box writes.
        const QStringList columns{"City",      "Region",   "Country", "Latitude",
                                  "Longitude", "TimeZone", "CityId",  "MSL"};
        QCOMPARE(value(f.db, qPrintable(QStringLiteral("SELECT %1 FROM CurrentLoc WHERE CityId = %2")
                                            .arg(columns[box])
                                            .arg(cityId)))
                     .toString(),
                 typed.trimmed());
    }

    // A place that keeps a zone shows it by name; a zone typed by name is taken with its standard
    // offset, a number drops the zone unless it is the offset already stored. What a move stores
    // and what Select makes current agree.
    void theTimeZoneShowsAndTakesAZoneByName_data() {
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::addColumn<QString>("shown"); // once stored and shown again
        QTest::addColumn<QString>("timeZone");
        QTest::addColumn<QString>("zone");
        QTest::newRow("as stored") << ""
                                   << "Asia/Karachi"
                                   << "5"
                                   << "Asia/Karachi";
        QTest::newRow("another zone") << " Europe/London"
                                      << "Europe/London"
                                      << "0"
                                      << "Europe/London";
        QTest::newRow("another offset") << "6"
                                        << "6"
                                        << "6"
                                        << "";
        QTest::newRow("the stored offset") << "5"
                                           << "Asia/Karachi"
                                           << "5"
                                           << "Asia/Karachi";
    }
    void theTimeZoneShowsAndTakesAZoneByName() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, timeZone);
        QFETCH(QString, zone);
        MessageBoxAnswers answers;
        EditorFixture f;
        // Row 2 keeps a zone name; row 20 keeps none and only the offset '5' that addRecent
        // writes.
        f.addRecent(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"), QStringLiteral("Pakistan"));
        f.addRecent(20, QStringLiteral("B"));
        f.db.exec(QStringLiteral("UPDATE CurrentLoc SET ZoneName = 'Asia/Karachi' WHERE CityId = 2"));
        f.open();
        QCOMPARE(f.box(TimeZone)->text(), QStringLiteral("Asia/Karachi"));
        if (!typed.isEmpty())
            f.type(TimeZone, typed);
        // Next stores whatever was typed, and row 20, without a zone, shows its bare offset.
        f.click("cmdNext");
        QCOMPARE(f.box(TimeZone)->text(), QStringLiteral("5")); // a place without a zone
        f.click("cmdPrevious");
        QCOMPARE(f.box(TimeZone)->text(), shown);
        QCOMPARE(value(f.db, "SELECT TimeZone FROM CurrentLoc WHERE CityId = 2").toString(), timeZone);
        QCOMPARE(value(f.db, "SELECT ifnull(ZoneName, '') FROM CurrentLoc WHERE CityId = 2").toString(),
                 zone);

        // Close makes the shown row current, so the current city's offset and kept zone must match
        // what the move stored.
        f.click("cmdClose");
        QTRY_VERIFY(!f.window);
        QCOMPARE(QString::fromStdString(f.currentCity.TimeZone), timeZone);
        QCOMPARE(QString::fromStdString(keptZoneName(f.currentCity)), zone);
        QVERIFY(answers.texts().isEmpty());
    }

    // A zone name typed while adding is stored with its standard offset: Asia/Kolkata gives
    // TimeZone 5.5 beside ZoneName Asia/Kolkata, and the box keeps showing the name.
    void aNewPlaceTakesAZoneByName() {
        MessageBoxAnswers answers;
        EditorFixture f;
        f.addRecent(120, QStringLiteral("Mine"));
        f.open();
        f.click("cmdAdd");
        f.type(City, QStringLiteral("Own Place"));
        f.type(Latitude, QStringLiteral("28.6"));
        f.type(Longitude, QStringLiteral("77.2"));
        f.type(TimeZone, QStringLiteral("Asia/Kolkata"));
        f.click("cmdUpdate");
        QVERIFY(answers.texts().isEmpty());
        QCOMPARE(f.box(TimeZone)->text(), QStringLiteral("Asia/Kolkata"));
        QCOMPARE(value(f.db, "SELECT TimeZone || ' ' || ZoneName FROM CurrentLoc WHERE City = 'Own Place'")
                     .toString(),
                 QStringLiteral("5.5 Asia/Kolkata"));
    }

    void aFailedUpdateChangesNothing_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        // Three ways Update can fail; each must raise exactly one message that starts with the
        // given text.
        QTest::newRow("latitude is no number")
            << "latitude"
            << "Latitude takes a number of degrees from -90 to 90. Nothing was stored.";
        QTest::newRow("the id of another city")
            << "id"
            << "In Update The city id belongs to another city in the database 3022";
        QTest::newRow("the database refuses") << "refused"
                                              << "In Update Database error";
    }
    void aFailedUpdateChangesNothing() {
        QFETCH(QString, cause);
        QFETCH(QString, message);
        MessageBoxAnswers answers;
        EditorFixture f;
        f.addRecent(120, QStringLiteral("Mine"));
        // Whatever an insert writes, the refusal after it must take back: the Locations row too.
        if (cause == QLatin1String("refused"))
            f.db.exec(QStringLiteral("CREATE TRIGGER Refuse AFTER INSERT ON CurrentLoc BEGIN"
                                     " INSERT INTO Locations (CityId, City) VALUES (500, 'Ghost');"
                                     " SELECT RAISE(ABORT, 'refused'); END"));
        // Both tables before the window opens; after the failed Update they must match exactly, so
        // the trigger's Ghost row must be gone as well.
        const QStringList before = f.tables();
        f.open();
        f.click("cmdAdd");
        f.type(City, QStringLiteral("Own Place"));
        // Only the latitude case types a non-number; the others type 1, so their failure has
        // another cause.
        f.type(Latitude, cause == QLatin1String("latitude") ? QStringLiteral("north") : QStringLiteral("1"));
        f.type(Longitude, QStringLiteral("2"));
        if (cause == QLatin1String("id"))
            f.type(CityId, QStringLiteral("1")); // Lahore's
        f.click("cmdUpdate");

        QCOMPARE(answers.texts().size(), 1);
        // startsWith, since the message may carry more after the given prefix; on failure the full
        // text is printed.
        QVERIFY2(answers.texts().first().startsWith(message), qPrintable(answers.texts().first()));
        QCOMPARE(f.tables(), before);
        // The window stays in adding mode with the typed text kept, ready for another Update.
        QVERIFY(f.window->isAdding());
        QCOMPARE(f.visibleButtons(), (QStringList{"cmdUpdate", "cmdCancel"}));
        QCOMPARE(f.box(City)->text(), QStringLiteral("Own Place"));
        QCOMPARE(f.status(), QStringLiteral("Add record"));
    }

    void selectMakesTheShownLocationCurrent_data() {
        QTest::addColumn<QStringList>("edits"); // "box=text"
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("cityId");
        QTest::addColumn<int>("addedRecent");
        QTest::addColumn<int>("addedLocations");
        // Each edit is "box=text" with box a Box index. Unchanged boxes select Karachi's own row
        // and add one CurrentLoc row; a name in neither table gives id 9 and one Locations row;
        // Lahore/Punjab keeps the shown id 2 and adds no row to either table.
        QTest::newRow("a row of CurrentLoc, its height empty") << QStringList{} << "Karachi" << 2 << 1 << 0;
        QTest::newRow("names in neither table") << QStringList{"0=New Town"} << "New Town" << 9 << 0 << 1;
        QTest::newRow("names only Locations has")
            << QStringList{"0=Lahore", "1=Punjab"} << "Lahore" << 2 << 0 << 0;
    }
    void selectMakesTheShownLocationCurrent() {
        QFETCH(QStringList, edits);
        QFETCH(QString, city);
        QFETCH(int, cityId);
        QFETCH(int, addedRecent);
        QFETCH(int, addedLocations);
        MessageBoxAnswers answers;
        EditorFixture f;
        f.addRecent(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"), QStringLiteral("Pakistan"));
        f.open();
        for (const QString& edit : edits)
            f.type(Box(edit.section(u'=', 0, 0).toInt()), edit.section(u'=', 1));
        f.control<QCheckBox>("Check1")->setChecked(true);
        f.click("cmdClose");
        QTRY_VERIFY(!f.window);

        QCOMPARE(QString::fromStdString(f.currentCity.city), city);
        QCOMPARE(f.currentCity.CityID, cityId);
        // Latitude comes from the boxes, which still show the row's 24.86.
        QCOMPARE(f.currentCity.Latitude, 24.86);
        // An empty height box gives 0 on the current city.
        QCOMPARE(f.currentCity.MSL, 0.0);
        QVERIFY(f.currentCity.isNorthernHemisphere); // kept
        QCOMPARE(count(f.db, "SELECT count(*) FROM CurrentLoc"), 1 + addedRecent);
        QCOMPARE(count(f.db, "SELECT count(*) FROM Locations"), 8 + addedLocations);
        if (addedRecent) {
            QCOMPARE(f.db.currentLocations().last(), QStringLiteral("2 Karachi/Sindh/Pakistan"));
            // The added row stores MSL as 0 rather than NULL, and isHanafi as -1.
            QCOMPARE(value(f.db, "SELECT MSL FROM CurrentLoc ORDER BY ID DESC LIMIT 1"), QVariant(0.0));
            QCOMPARE(count(f.db, "SELECT isHanafi FROM CurrentLoc ORDER BY ID DESC LIMIT 1"), -1);
        }
        // The shown row itself is as it was: Select took the boxes for the current location.
        QCOMPARE(f.db.currentLocations().first(), QStringLiteral("2 Karachi/Sindh/Pakistan"));
        QVERIFY(answers.texts().isEmpty());
        QVERIFY(f.db.failures.texts.empty());
    }
};

// The editor as the program opens it: from the Location menu, and from the selection dialog's
// question about a city it cannot find.
class NewLocationMainWindowTest : public QObject {
    Q_OBJECT

    struct WindowFixture {
        // Each fixture builds its own database and main window, so the two tests share no state.
        CityDatabase db;
        ProgramState state;
        CurrentPlace place{state.currentCity, db.store()};
        // A fixed clock, so the main window's date-driven state does not depend on when the test
        // runs.
        ManualClock clock{toDateValue(2024, 3, 12, 14, 30, 15)};
        // Declared last, so it is destroyed first, before place, state and db, which it refers to.
        std::unique_ptr<MainWindow> window;

        WindowFixture() {
            addWorld(db);
            db.addCurrentLocation(2, QStringLiteral("Karachi"), QStringLiteral("Sindh"),
                                  QStringLiteral("Pakistan"));
            // Karachi is both a CurrentLoc row and the current city, read from Locations by id 2.
            state.currentCity = db.store().getcity(2, QStringLiteral("Locations"));
            state.hijriMonthNames = defaultHijriMonthNames();
            // Each service is a stub: readIt and the two others do nothing, and loadSettings
            // returns a default SettingsRecord.
            MainWindowServices services;
            services.readIt = [](const SpokenText&) {};
            services.nuvaradan = [] {};
            services.nuvarwarning = [] {};
            services.loadSettings = [] { return SettingsRecord{}; };
            window = std::make_unique<MainWindow>(state, clock, services);
            window->load();
            // Both factories get the same place, so the selection dialog and the editor change one
            // and the same current city.
            window->setWindowFactory(SecondaryWindow::CitySelection,
                                     citySelectionFactory(db.store(), *window, place));
            window->setWindowFactory(SecondaryWindow::NewLocation,
                                     newLocationFactory(db.store(), *window, place, db.path()));
        }
        // Finds the editor among the main window's children; null while none is open.
        NewLocationWindow* editor() const { return window->findChild<NewLocationWindow*>(); }
        QAction* action(const char* name) const {
            return window->findChild<QAction*>(QString::fromLatin1(name));
        }
    };

private slots:
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    // Ctrl+N opens the editor and stops the main timer while it is open; Escape closes it, and the
    // timer runs again.
    void ctrlNShowsTheEditorAndHoldsTheCycleUntilItCloses() {
        WindowFixture f;
        QAction* item = f.action("mnuLocationsNew");
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QVERIFY(item->isEnabled());
        item->trigger();
        QPointer<NewLocationWindow> editor = f.editor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Recently Used Locations"));
        // The main timer is stopped while the editor is open.
        QVERIFY(!f.window->mainTimer().isActive());
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editor);
        QVERIFY(f.window->mainTimer().isActive());
    }

    void theSelectionDialogsYesOpensTheEditor_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
    }
    // The dialog asks whether to add a city it cannot find; Yes closes the dialog and opens the
    // editor, No keeps the dialog and opens nothing.
    void theSelectionDialogsYesOpensTheEditor() {
        QFETCH(int, answer);
        // The queued answer goes to the dialog's question; the recorded texts prove the question
        // was asked exactly once.
        MessageBoxAnswers answers{static_cast<MessageBox::Button>(answer)};
        WindowFixture f;
        f.action("mnuLocationsselect")->trigger();
        QPointer<SelectCityDialog> dialog = f.window->findChild<SelectCityDialog*>();
        QVERIFY(dialog);
        // Atlantis is in neither table, so OK cannot find it.
        dialog->frame()->cityBox()->setEditText(QStringLiteral("Atlantis"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
        QCOMPARE(answers.texts(),
                 QStringList{QStringLiteral(
                     "sorry, can't find your city... Do you want to add it to the database?")});
        if (answer == QMessageBox::Yes) {
            QTRY_VERIFY(!dialog);
            QVERIFY(f.editor() && f.editor()->isVisible());
            // The dialog's closing started the cycle again; the editor, opened unplaced, leaves it so.
            QVERIFY(f.window->mainTimer().isActive());
            // The editor opens on the only CurrentLoc row, Karachi.
            QCOMPARE(f.editor()->findChild<QLineEdit*>(QStringLiteral("txtFields0"))->text(),
                     QStringLiteral("Karachi"));
        } else {
            QVERIFY(dialog && dialog->isVisible());
            QVERIFY(!f.editor());
        }
        // Neither answer adds a row to CurrentLoc.
        QCOMPARE(f.db.currentLocations().size(), 1);
    }
};

int main(int argc, char** argv) {
    // One QApplication serves both test classes, which run in turn; each test object lives only
    // inside its own block.
    QApplication application(argc, argv);
    int failed = 0;
    {
        NewLocationTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        NewLocationMainWindowTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    // The sum of failed tests across both classes, 0 when all pass.
    return failed;
}

#include "new_location_test.moc"
