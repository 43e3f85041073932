/*
 * Drives the main window's city selection command end to end and checks how the open dialog
 * interacts with the window's main timer and its location label. The fixture builds the window
 * over a seeded city database with stub services. It then replaces the city selection factory with
 * a wrapper that records the label text at the moment of opening and keeps a guarded pointer to
 * the dialog it creates. The tests trigger a menu or toolbar action, close the dialog by Select,
 * Cancel or Escape, and read back the label, the timer and the stored current locations. A second
 * test drops the Locations table to see where a failed list is reported.
 */
#include "list_picking.h"
#include "support/city_database.h"

#include "app/city_selection_factory.h"
#include "core/datetime.h"
#include "locations/store/current_place.h"
#include "locations/ui/select_city_dialog.h"
#include "ui/common/message_box.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace nuvar;
using nuvar::test::addWorld;
using nuvar::test::CityDatabase;
using nuvar::test::pick;

namespace {

// The main window with the city selection dialog as the program registers it.
struct WindowFixture {
    CityDatabase db;
    ProgramState state;
    // Binds the state's current city record to the database store; it is declared after db and
    // state because members are initialised in declaration order.
    CurrentPlace place{state.currentCity, db.store()};
    // The window is given this clock instead of reading the system time.
    ManualClock clock{toDateValue(2024, 3, 12, 14, 30, 15)};
    std::unique_ptr<MainWindow> window;
    QString locationAtOpening;
    // A QPointer becomes null once the dialog object is destroyed, which is what the tests poll
    // for after closing it.
    QPointer<SelectCityDialog> dialog;

    WindowFixture() {
        addWorld(db);
        state.currentCity.city = "Karachi";
        state.currentCity.Region = "Sindh";
        state.currentCity.country = "Pakistan";
        state.currentCity.Latitude = 24.86;
        state.currentCity.Longitude = 67.01;
        state.currentCity.TimeZone = "5";
        state.hijriMonthNames = defaultHijriMonthNames();
        MainWindowServices services;
        // Every service is stubbed: the three callbacks do nothing and settings load as a default
        // record.
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        window = std::make_unique<MainWindow>(state, clock, services);
        window->load();
        const WindowFactory factory = citySelectionFactory(db.store(), *window, place);
        // The wrapper runs before the real factory, so locationAtOpening holds the text the window
        // showed just before the dialog filled its lists.
        window->setWindowFactory(SecondaryWindow::CitySelection, [this, factory](QWidget* main) {
            locationAtOpening = label("lblLoc")->text();
            // qobject_cast yields null if the factory builds anything other than a
            // SelectCityDialog, and the visibility check later fails on that.
            dialog = qobject_cast<SelectCityDialog*>(factory(main));
            return dialog.data();
        });
    }

    // Both lookups go by object name and return null when no child has that name.
    QLabel* label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

} // namespace

class MainWindowSelectTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with Ok queued as the next message box answer; cleanup resets it to
    // NoButton so no answer carries into the next test.
    void init() { MessageBox::setNextAnswer(QMessageBox::Ok); }
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    // Each row gives the action's object name, how the dialog is closed and the expected start of
    // the location label afterwards; only Select changes the city, so only that row expects
    // Lahore.
    void theCommandHoldsTheCycleUntilTheDialogCloses_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("location"); // shown at the first tick after closing
        QTest::newRow("menu, Select") << "mnuLocationsselect"
                                      << "select"
                                      << "Location: Lahore";
        QTest::newRow("toolbar, Cancel") << "Toolbar1_three"
                                         << "cancel"
                                         << "Location: Karachi";
        QTest::newRow("menu, Escape") << "mnuLocationsselect"
                                      << "escape"
                                      << "Location: Karachi";
    }
    // The main timer must stop while the dialog is open and run again once it closes; the 250 ms
    // wait shows that no tick overwrote the loaded text in between.
    void theCommandHoldsTheCycleUntilTheDialogCloses() {
        QFETCH(QString, command);
        QFETCH(QString, closing);
        QFETCH(QString, location);
        WindowFixture f;
        QVERIFY(f.window->mainTimer().isActive());

        f.action(qPrintable(command))->trigger();
        QCOMPARE(f.locationAtOpening, QStringLiteral("Please wait... Loading Cities of the world..."));
        QVERIFY(f.dialog && f.dialog->isVisible());
        QCOMPARE(f.dialog->parentWidget(), f.window.get());
        QVERIFY(!f.window->mainTimer().isActive());
        // The dialog has already filled its country list, and 8 is the number of rows read from
        // the seeded database.
        QCOMPARE(f.label("lblLoc")->text(), QStringLiteral("Loaded 8 Cities of the world..."));
        QTest::qWait(250); // no tick may run meanwhile
        QCOMPARE(f.label("lblLoc")->text(), QStringLiteral("Loaded 8 Cities of the world..."));

        if (closing == QLatin1String("select")) {
            CitySelectionFrame* frame = f.dialog->frame();
            QVERIFY(pick(frame->countryBox(), QStringLiteral("Pakistan")));
            QVERIFY(pick(frame->regionBox(), QStringLiteral("Punjab")));
            QVERIFY(pick(frame->cityBox(), QStringLiteral("Lahore")));
            QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
        } else if (closing == QLatin1String("cancel")) {
            QTest::mouseClick(f.dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")),
                              Qt::LeftButton);
        } else {
            QTest::keyClick(f.dialog, Qt::Key_Escape);
        }
        // Polls until the dialog is destroyed, since closing it does not delete it at once.
        QTRY_VERIFY(!f.dialog);
        QVERIFY(f.window->mainTimer().isActive());
        // Only the start is compared because the label may carry more text after the location; on
        // failure the actual text is printed.
        QTRY_VERIFY2(f.label("lblLoc")->text().startsWith(location), qPrintable(f.label("lblLoc")->text()));
        // Only Select stores a row among the current locations; Cancel and Escape leave none.
        QCOMPARE(f.db.currentLocations().size(), closing == QLatin1String("select") ? 1 : 0);
    }

    // With the Locations table gone, the dialog still opens, the list failure goes to the first
    // status bar panel and the country box shows only its prompt.
    void aFailedListGoesToTheStatusBar() {
        WindowFixture f;
        f.db.exec(QStringLiteral("DROP TABLE Locations"));
        f.action("mnuLocationsselect")->trigger();
        QVERIFY(f.dialog && f.dialog->isVisible());
        QCOMPARE(f.label("sbStatusBarPanel1")->text(),
                 QStringLiteral("In get field The database has no such table 3078"));
        QCOMPARE(f.dialog->frame()->country(), QStringLiteral("Select Country"));
    }
};

QTEST_MAIN(MainWindowSelectTest)
#include "main_window_select_test.moc"
