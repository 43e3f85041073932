/*
 * Tests the Locations grid window, which lists the store's cities, narrows them through its find
 * box and makes a chosen row the current city after a yes-or-no question. It also tests the main
 * window commands that open the grid and the Edit City dialog. GridFixture fills a fixture
 * database with seven cities, populations included, opens a LocationStore on it, and points a
 * CurrentPlace at a CityRecord seeded as "Before" with id 99, so a test can tell whether a
 * selection went through. Its helpers read the City column, click a row's City cell, press Select
 * City and count the CurrentLoc rows.
 */
#include "support/fixture_database.h"

#include "app/location_windows_factory.h"
#include "core/datetime.h"
#include "locations/store/current_place.h"
#include "locations/store/location_store.h"
#include "locations/ui/edit_city_dialog.h"
#include "locations/ui/locations_grid_window.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <limits>

using namespace nuvar;
using nuvar::test::FixtureDatabase;
using nuvar::test::RecordingStoreMessages;

namespace {

// A small world with its folded names, as the shipped database has them, and the store on it.
struct GridFixture {
    // withSearchTable asks for the table of folded names the find box searches.
    FixtureDatabase db{/*withSearchTable=*/true};
    RecordingFailureSink failures;
    RecordingStoreMessages messages;
    LocationStore store{failures, messages, QStringLiteral("grid-test")};
    // This is the record CurrentPlace writes into, standing alone instead of inside a
    // ProgramState.
    CityRecord currentCity;
    CurrentPlace place{currentCity, store};
    QPointer<LocationsGridWindow> window;

    GridFixture() {
        // The last argument is the population. The find box lists name matches larger first, so
        // Lahore (11000000) comes before Amritsar (1100000), Zürich (400000) and Évry (50000).
        db.addLocation(10, QStringLiteral("Zürich"), QStringLiteral("Zürich"), QStringLiteral("Switzerland"),
                       47.37, 8.54, QStringLiteral("1"), 400000);
        db.addLocation(11, QStringLiteral("Évry"), QStringLiteral("Île-de-France"), QStringLiteral("France"),
                       48.63, 2.44, QStringLiteral("1"), 50000);
        db.addLocation(12, QStringLiteral("Lahore"), QStringLiteral("Punjab"), QStringLiteral("Pakistan"),
                       31.5497, 74.3436, QStringLiteral("5"), 11000000);
        db.addLocation(13, QStringLiteral("Amritsar"), QStringLiteral("Punjab"), QStringLiteral("India"),
                       31.63, 74.87, QStringLiteral("5.5"), 1100000);
        db.addLocation(14, QStringLiteral("Eindhoven"), QStringLiteral("North Brabant"),
                       QStringLiteral("Netherlands"), 51.44, 5.47, QStringLiteral("1"), 230000);
        db.addLocation(15, QStringLiteral("San Jose"), QStringLiteral("California"),
                       QStringLiteral("United States"), 37.34, -121.89, QStringLiteral("-8"), 1000000);
        // Two San Joses, one without an accent, plus a region that shares the city's name, so that
        // name, region and country matches can be told apart.
        db.addLocation(16, QStringLiteral("San José"), QStringLiteral("San José"),
                       QStringLiteral("Costa Rica"), 9.93, -84.08, QStringLiteral("-6"), 300000);
        // The rows are written before the store opens; a store that cannot open aborts the run
        // through qFatal.
        if (!store.open(db.path(), QString()))
            qFatal("the store did not open the fixture");
        // Id 99 belongs to no row, and "Before" is the name the tests expect when nothing was
        // chosen.
        currentCity.city = "Before";
        currentCity.CityID = 99;
    }
    ~GridFixture() { delete window; }

    void open() {
        window = new LocationsGridWindow(store, failures, place);
        window->show();
        // QVERIFY inside a helper returns only from open, but a failed wait is still recorded
        // against the running test.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QStringList cities() const {
        QStringList names;
        for (int row = 0; row < window->model()->rowCount(); ++row)
            names << window->model()->record(row).value(QStringLiteral("City")).toString();
        return names;
    }
    // Gives -1 when the city is not listed.
    int rowOf(const QString& city) const { return int(cities().indexOf(city)); }
    void clickRow(int row) const {
        QTableView* grid = window->grid();
        // Column 1 is City; clicking the middle of that cell chooses the row as a user would.
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void pressSelectCity() const {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    int currentLocRows() const {
        QSqlQuery query(store.database());
        // The fixture writes no CurrentLoc rows, so the count starts at 0, and 1 means a single
        // Yes stored a single row.
        query.exec(QStringLiteral("SELECT count(*) FROM CurrentLoc"));
        query.next();
        return query.value(0).toInt();
    }
};

} // namespace

class LocationsGridTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    void opensEveryCityAlphabeticallyWithEveryColumn() {
        GridFixture f;
        f.open();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Select Location"));
        QCOMPARE(f.window->filterBox()->placeholderText(), QStringLiteral("Type to find a city"));
        // Accented names sort among their letters, not after Z.
        QCOMPARE(f.cities(),
                 (QStringList{"Amritsar", "Eindhoven", "Évry", "Lahore", "San Jose", "San José", "Zürich"}));
        const QSqlRecord columns = f.window->model()->record();
        const QStringList expected{"CityId",        "City",     "Region", "Country",  "Latitude",
                                   "Longitude",     "TimeZone", "MSL",    "isHanafi", "isNorthernHemisphere",
                                   "TwilightAngle", "ZoneName"};
        QCOMPARE(columns.count(), expected.size());
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(columns.fieldName(column), expected.at(column));
        // The widths are given in twips and converted for the window; only the first ten columns
        // are checked.
        const int widths[] = {600, 1600, 1500, 1500, 800, 800, 800, 800, 800, 1800};
        for (int column = 0; column < 10; ++column)
            QCOMPARE(f.window->grid()->columnWidth(column), twipsToPixels(f.window, widths[column]));
        // With no edit triggers, a double-click or typing in a cell cannot change the table.
        QVERIFY(f.window->grid()->editTriggers() == QAbstractItemView::NoEditTriggers);
    }

    // Select City asks only about a row the user chose; Yes stores exactly one row, No none.
    void selectCityActsOnTheChosenRow_data() {
        QTest::addColumn<QString>("choice"); // none, click, keys; with Enter: find, grid, button
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expectedCity");
        QTest::addColumn<int>("storedRows");
        // With nothing chosen, Select City closes the window without a question and stores
        // nothing.
        QTest::newRow("no click") << "none" << true << "Before" << 0;
        QTest::newRow("click, No") << "click" << false << "Before" << 0;
        QTest::newRow("click, Yes") << "click" << true << "Lahore" << 1;
        QTest::newRow("typed, Down, Yes") << "keys" << true << "Lahore" << 1;
        // Enter selects as Select City does, and asks once.
        QTest::newRow("typed, Enter in the find box, Yes") << "find" << true << "Lahore" << 1;
        QTest::newRow("click, Enter in the grid, Yes") << "grid" << true << "Lahore" << 1;
        QTest::newRow("typed, Down, Enter on Select City, No") << "button" << false << "Before" << 0;
    }
    void selectCityActsOnTheChosenRow() {
        QFETCH(QString, choice);
        QFETCH(bool, yes);
        QFETCH(QString, expectedCity);
        QFETCH(int, storedRows);
        GridFixture f;
        f.open();
        // Focus alone puts the view on a row; that is no choice.
        f.window->grid()->setFocus();
        if (choice == QLatin1String("click")) {
            f.clickRow(f.rowOf(QStringLiteral("Lahore")));
        } else if (choice != QLatin1String("none")) {
            f.window->filterBox()->setFocus();
            // "lahor" matches only Lahore among the fixture's names, regions and countries, so
            // Down moves onto that one row.
            QTest::keyClicks(f.window->filterBox(), QStringLiteral("lahor"));
            if (choice != QLatin1String("find"))
                QTest::keyClick(f.window->filterBox(), Qt::Key_Down);
        }
        // Queued before the key or click below, since that is what raises the question.
        MessageBox::setNextAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
        // The city becomes current once, on Yes, and not at all on No.
        QSignalSpy placeChanged(&f.place, &CurrentPlace::changed);
        if (choice == QLatin1String("find")) {
            QTest::keyClick(f.window->filterBox(), Qt::Key_Return);
        } else if (choice == QLatin1String("grid")) {
            QTest::keyClick(f.window->grid(), Qt::Key_Return);
        } else if (choice == QLatin1String("button")) {
            auto* select = f.window->findChild<QPushButton*>(QStringLiteral("Command1"));
            select->setFocus();
            QTest::keyClick(select, Qt::Key_Return);
        } else {
            f.pressSelectCity();
        }

        QTRY_VERIFY(!f.window);
        QCOMPARE(QString::fromStdString(f.currentCity.city), expectedCity);
        QCOMPARE(f.currentLocRows(), storedRows);
        // changed fires once on a Yes to a chosen row and never otherwise.
        QCOMPARE(placeChanged.count(), yes && choice != QLatin1String("none") ? 1 : 0);
        if (choice == QLatin1String("none")) {
            QVERIFY(MessageBox::answered().isEmpty());
            return;
        }
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().title, QStringLiteral("Current Location Changed!!"));
        QCOMPARE(MessageBox::answered().first().text, QStringLiteral("Set the current Location as Lahore?"));
        QCOMPARE(MessageBox::answered().first().icon, QMessageBox::Question);
        if (yes) {
            // 12 is Lahore's CityId in the fixture, so the whole record came from that row.
            QCOMPARE(f.currentCity.CityID, 12);
            QCOMPARE(f.currentCity.Region, std::string("Punjab"));
            QCOMPARE(f.currentCity.Latitude, 31.5497);
        }
    }

    // Right to left, a negative coordinate reads as one number, its minus before the digits
    // ("-121.89", never "121.89-"), and a name takes the direction of its own letters.
    void cellsKeepTheirOwnDirectionRightToLeft() {
        GridFixture f;
        f.open();
        // The direction is set after the window opens, so the grid has to follow a change while it
        // is shown.
        f.window->setLayoutDirection(Qt::RightToLeft);
        QTableView* grid = f.window->grid();
        const auto shown = [&](int row, const char* column) {
            const QModelIndex index =
                grid->model()->index(row, f.window->model()->record().indexOf(QString::fromLatin1(column)));
            const auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(index));
            // Reads the text the delegate would draw, not the raw model value; without a styled
            // delegate it is empty and the checks below fail.
            return delegate ? delegate->displayText(index.data(), grid->locale()) : QString();
        };
        // Whether a number's minus is drawn left of its digits, with the text laid out in a
        // right-to-left paragraph as the grid lays out its cells.
        const auto minusDrawnFirst = [](const QString& text) {
            QTextLayout layout(text, QFont());
            QTextOption option;
            option.setTextDirection(Qt::RightToLeft);
            layout.setTextOption(option);
            layout.beginLayout();
            // A line far wider than the text keeps it on a single line, so the glyph x positions
            // compare directly.
            layout.createLine().setLineWidth(10000);
            layout.endLayout();
            qreal minus = -1;
            qreal leftmostDigit = std::numeric_limits<qreal>::max();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont font = run.rawFont();
                // Glyph indexes belong to a font, so the minus and digit glyphs are looked up
                // again in each run's own font.
                const quint32 minusGlyph = font.glyphIndexesForString(QStringLiteral("-")).value(0);
                const QList<quint32> digitGlyphs = font.glyphIndexesForString(QStringLiteral("0123456789"));
                for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
                    const qreal x = run.positions().at(i).x();
                    if (run.glyphIndexes().at(i) == minusGlyph)
                        minus = x;
                    else if (digitGlyphs.contains(run.glyphIndexes().at(i)))
                        leftmostDigit = std::min(leftmostDigit, x);
                }
            }
            // A minus never found leaves -1 behind and counts as not drawn first.
            return minus >= 0 && minus < leftmostDigit;
        };
        const QString longitude = shown(f.rowOf(QStringLiteral("San Jose")), "Longitude");
        // The shown longitude carries isolating marks around the number, so it is checked for the
        // number inside it.
        QVERIFY2(longitude.contains(QStringLiteral("-121.89")), qPrintable(longitude));
        QVERIFY(!minusDrawnFirst(QStringLiteral("-121.89"))); // the fault the isolation mends
        QVERIFY(minusDrawnFirst(longitude));
        // Both the time zone and the name are wrapped in first-strong and pop-directional isolate
        // marks, so each takes the direction of its own characters.
        QCOMPARE(shown(f.rowOf(QStringLiteral("San Jose")), "TimeZone"), QStringLiteral("\u2068-8\u2069"));
        QCOMPARE(shown(f.rowOf(QStringLiteral("Zürich")), "City"), QStringLiteral("\u2068Zürich\u2069"));
    }

    // A right-to-left name, one with a stray override among them, is asked about between
    // directional isolates, so the question mark and the words around it keep their order.
    void theQuestionIsolatesTheNamesDirection() {
        GridFixture f;
        // The name opens with a direction override, which the isolates keep from reordering the
        // rest of the question.
        const QString name = QStringLiteral("\u202E\u0644\u0627\u0647\u0648\u0631");
        f.db.addLocation(20, name, QStringLiteral("Punjab"), QStringLiteral("Pakistan"), 31.5, 74.3,
                         QStringLiteral("5"));
        f.open();
        // The row is added after the fixture, so it is found by name wherever it sorts.
        f.clickRow(f.rowOf(name));
        MessageBox::setNextAnswer(QMessageBox::No);
        f.pressSelectCity();
        QTRY_VERIFY(!f.window);
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().text,
                 QStringLiteral("Set the current Location as \u2068%1\u2069?").arg(name));
    }

    void theFindBoxNarrowsTheRowsAccentsAndCaseIgnored_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cities");
        // Case and accents are folded on both sides, so EVRY finds Évry.
        QTest::newRow("accent typed plain") << "EVRY" << QStringList{"Évry"};
        // Found by name first, larger first (Bahawalpur, added since the build, counts none);
        // then found by region or country alone, alphabetically.
        QTest::newRow("inside a name, larger first")
            << "r" << QStringList{"Lahore",     "Amritsar",  "Zürich",   "Évry",    "Bahawalpur",
                                  "Alajuelita", "Eindhoven", "San Jose", "San José"};
        // Both San Joses match the whole name and come first; Alajuelita follows, matched only
        // through its region San José.
        QTest::newRow("whole name first") << "san jose" << QStringList{"San Jose", "San José", "Alajuelita"};
        QTest::newRow("country") << "pakistan" << QStringList{"Bahawalpur", "Lahore"};
        QTest::newRow("country in capitals") << "PAKISTAN" << QStringList{"Bahawalpur", "Lahore"};
        QTest::newRow("country part, accent typed plain") << "mexic" << QStringList{"Puebla"};
        QTest::newRow("region") << "punjab" << QStringList{"Amritsar", "Bahawalpur", "Lahore"};
        QTest::newRow("region, accent typed plain") << "ile-de" << QStringList{"Évry"};
        // The text after the comma has to match the region: California keeps only the San Jose in
        // the United States.
        QTest::newRow("with region") << "san jose, california" << QStringList{"San Jose"};
        // The empty middle part is skipped, and the name part still has to match, so Alajuelita
        // stays out although it lies in Costa Rica too.
        QTest::newRow("with country") << "san jose, , costa" << QStringList{"San José"};
        // punjab, is searched as a city name, and no city bears that name.
        QTest::newRow("a comma keeps the name a city's") << "punjab," << QStringList{};
        QTest::newRow("nothing") << "xyz" << QStringList{};
        // The quote and wildcards are matched as plain text, so they find nothing and raise no
        // failure.
        QTest::newRow("quotes and wildcards are text") << "%' OR 1=1 --" << QStringList{};
        // An empty find box lists all ten cities again, alphabetically.
        QTest::newRow("cleared") << "" << QStringList{"Alajuelita", "Amritsar", "Bahawalpur", "Eindhoven",
                                                      "Évry",       "Lahore",   "Puebla",     "San Jose",
                                                      "San José",   "Zürich"};
    }
    void theFindBoxNarrowsTheRowsAccentsAndCaseIgnored() {
        QFETCH(QString, text);
        QFETCH(QStringList, cities);
        GridFixture f;
        // A place in a region named as another country's city; one whose country bears an accent.
        f.db.addLocation(17, QStringLiteral("Alajuelita"), QStringLiteral("San José"),
                         QStringLiteral("Costa Rica"), 9.9, -84.1, QStringLiteral("-6"), 80000);
        // México's accent lets the plain "mexic" row check that country names are folded too.
        f.db.addLocation(19, QStringLiteral("Puebla"), QStringLiteral("Puebla"), QStringLiteral("México"),
                         19.04, -98.21, QStringLiteral("-6"), 1500000);
        // Added since the names were folded in advance: folded as the search reads it.
        f.db.exec(QStringLiteral(
            "INSERT INTO Locations (CityId, City, Region, Country, Latitude, Longitude, TimeZone)"
            " VALUES (18, 'Bahawalpur', 'Punjab', 'Pakistan', 29.4, 71.68, '5')"));
        f.open();
        // Setting zzz first makes every row's text a change, the empty one included, so the filter
        // runs each time.
        f.window->filterBox()->setText(QStringLiteral("zzz"));
        f.window->filterBox()->setText(text);
        QCOMPARE(f.cities(), cities);
        QVERIFY(f.failures.texts.empty());
    }

    void aRowChosenBeforeTheFindBoxChangedIsNoLongerChosen() {
        GridFixture f;
        f.open();
        f.clickRow(0);
        // rowChosen turns true on the click, not from a current row alone.
        QVERIFY(f.window->rowChosen());
        // Any change to the find box drops the choice, so Select City closes without a question
        // even with Yes queued.
        QTest::keyClicks(f.window->filterBox(), QStringLiteral("z"));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        f.pressSelectCity();
        QTRY_VERIFY(!f.window);
        QVERIFY(MessageBox::answered().isEmpty());
        QCOMPARE(f.currentLocRows(), 0);
    }

    // A row removed since the grid read it: getcity says so, and no empty city is made current
    // or stored.
    void aCityGoneFromTheTableIsNotStored() {
        GridFixture f;
        f.open();
        f.clickRow(f.rowOf(QStringLiteral("Lahore")));
        // Deleted after the grid loaded, so the grid still shows Lahore while the table no longer
        // has it.
        f.db.exec(QStringLiteral("DELETE FROM Locations WHERE CityId = 12"));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        f.pressSelectCity();
        QTRY_VERIFY(!f.window);
        // The store reports the missing city through its own message, and no question is asked.
        QCOMPARE(f.messages.shown, QStringList{QStringLiteral("City not found in database")});
        QVERIFY(MessageBox::answered().isEmpty());
        QCOMPARE(f.currentCity.city, std::string("Before"));
        QCOMPARE(f.currentLocRows(), 0);
    }

    void aFailedLoadLeavesTheGridEmptyAndIsReported() {
        GridFixture f;
        // After the rename, the grid's load finds no Locations table.
        f.db.exec(QStringLiteral("ALTER TABLE Locations RENAME TO Elsewhere"));
        f.open();
        QVERIFY(f.window->isVisible());
        // The window still opens, empty, and the failure is reported once, prefixed with the
        // window's name.
        QCOMPARE(f.window->model()->rowCount(), 0);
        QCOMPARE(f.failures.texts.size(), std::size_t(1));
        QVERIFY(f.failures.texts.front().starts_with("In frmLocations load "));
    }

    // The main window's commands: the grid holds the cycle until it closes; the edit dialog
    // leaves it running.
    void theMainWindowOpensBothWindows_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("cycleHeld");
        QTest::addColumn<bool>("escape"); // else the window's close button
        QTest::newRow("Open from Database") << "mnuLocationsOpen"
                                            << "frmLocations"
                                            << "Select Location" << true << false;
        QTest::newRow("Open from Database, Escape") << "mnuLocationsOpen"
                                                    << "frmLocations"
                                                    << "Select Location" << true << true;
        QTest::newRow("Edit Existing Location") << "mnuLocationsEdit"
                                                << "dlgEditCity"
                                                << "Edit City" << false << true;
        QTest::newRow("toolbar four") << "Toolbar1_four"
                                      << "dlgEditCity"
                                      << "Edit City" << false << false;
    }
    void theMainWindowOpensBothWindows() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, cycleHeld);
        QFETCH(bool, escape);
        GridFixture f;
        ProgramState state;
        state.currentCity.city = "Lahore";
        state.currentCity.CityID = 12;
        state.currentCity.TimeZone = "5";
        state.hijriMonthNames = defaultHijriMonthNames();
        // This CurrentLoc row backs the Lahore city set in state above.
        f.db.exec(
            QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude,"
                           " TimeZone) VALUES (12, 'Lahore', 'Punjab', 'Pakistan', 31.5497, 74.3436, '5')"));
        // A fixed clock, so nothing here depends on the real time.
        ManualClock clock{toDateValue(2024, 3, 12, 14, 30, 15)};
        // Each service is a lambda that does nothing or returns an empty SettingsRecord.
        MainWindowServices services;
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        MainWindow main(state, clock, services);
        main.load();
        CurrentPlace place(state.currentCity, f.store);
        // Both factories use the fixture's store and this CurrentPlace, so both windows see this
        // test's data.
        main.setWindowFactory(SecondaryWindow::LocationsGrid, locationsGridFactory(f.store, main, place));
        main.setWindowFactory(SecondaryWindow::EditCity, editCityFactory(f.store, main, state, place));
        main.show();

        main.findChild<QAction*>(command)->trigger();
        // Found by object name among main's children; the QPointer later shows whether the window
        // was deleted.
        QPointer<QWidget> opened = main.findChild<QWidget*>(window);
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->windowTitle(), caption);
        QCOMPARE(opened->parentWidget(), &main);
        // The main timer stops while the grid is open and keeps running under the edit dialog.
        QCOMPARE(main.mainTimer().isActive(), !cycleHeld);
        if (escape)
            QTest::keyClick(opened, Qt::Key_Escape);
        else
            opened->close();
        // Discarded, not hidden: the next opening starts afresh.
        QTRY_VERIFY(!opened);
        // Once the grid closes, the timer runs again.
        QVERIFY(main.mainTimer().isActive());
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test, calling init before
// each one and cleanup after it.
QTEST_MAIN(LocationsGridTest)
#include "locations_grid_test.moc"
