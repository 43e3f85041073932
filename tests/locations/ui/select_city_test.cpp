/*
 * Tests the city selection pieces without the main window: the getField list filler, the
 * SelectCityDialog with its CitySelectionFrame of country, region and city boxes, and what Select
 * does with the chosen names. getField is called directly with a table or query source and a
 * FieldServices bundle whose label callback records texts and, in one test, the cursor state.
 * DialogFixture opens the dialog over a seeded database and a local current city record, counting
 * editor requests and collecting location label texts. Tests pick or type entries, click Select or
 * answer the message box through MessageBox's queued answer, then check the boxes, the stored
 * current locations and the current city record.
 */
#include "list_picking.h"
#include "support/city_database.h"

#include "locations/store/current_place.h"
#include "locations/ui/city_selection_frame.h"
#include "locations/ui/get_field.h"
#include "locations/ui/select_city_dialog.h"
#include "ui/common/message_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace nuvar;
using nuvar::test::addWorld;
using nuvar::test::CityDatabase;
using nuvar::test::entries;
using nuvar::test::pick;

namespace {

// The dialog on its own: the location label and the editor are recorded.
struct DialogFixture {
    CityDatabase db;
    CityRecord currentCity;
    // Declared after db and currentCity, which it needs at construction.
    CurrentPlace place{currentCity, db.store()};
    // Every text the dialog sends to the location label, in the order sent.
    QStringList locationTexts;
    // Counts calls to the editor callback the dialog is given.
    int editorOpened = 0;
    // Guarded so the destructor deletes only a dialog that still exists; deleting a null pointer
    // does nothing.
    QPointer<SelectCityDialog> dialog;

    DialogFixture() {
        addWorld(db);
        // These marker values let tests see whether Select overwrote the record.
        currentCity.city = "Before";
        currentCity.CityID = 99;
    }
    ~DialogFixture() { delete dialog; }

    // The label callback appends each location text to locationTexts.
    CitySelectionServices listServices() {
        return {db.store(), db.failures, [this](const QString& text) { locationTexts << text; }};
    }
    void open() {
        // The editor callback only counts; no editor window is opened.
        SelectCityServices services{listServices(), [this] { ++editorOpened; }};
        dialog = new SelectCityDialog(std::move(services), place);
        dialog->show();
    }
    CitySelectionFrame* frame() const { return dialog->frame(); }
    // The edit texts of the three boxes, always in the order country, region, city.
    QStringList texts() const { return {frame()->country(), frame()->region(), frame()->city()}; }
    // Stops at the first pick that fails, so later boxes are not touched.
    bool choose(const QString& country, const QString& region, const QString& city) const {
        return pick(frame()->countryBox(), country) && pick(frame()->regionBox(), region) &&
               pick(frame()->cityBox(), city);
    }
    void clickSelect() const {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    }
};

} // namespace

class SelectCityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Empties the record of shown message boxes so each test counts only its own.
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    // The list filler.

    void tableSourceListsEachValueOnceInColumnOrder() {
        // Four rows are inserted with countries B, A, B, C in that order.
        CityDatabase db;
        for (const char* country : {"B", "A", "B", "C"})
            db.addLocation(1, QStringLiteral("x"), QStringLiteral("r"), QString::fromLatin1(country));
        QComboBox box;
        box.setEditable(true);
        // getField must remove this entry; only the values it reads may remain.
        box.addItem(QStringLiteral("left over"));
        QStringList labels;
        bool hourglass = false;
        // The callback records the texts and whether the wait cursor is set; hourglass keeps the
        // value seen at the last call.
        const FieldServices services{db.store(), db.failures, [&](const QString& text) {
                                         labels << text;
                                         hourglass =
                                             QGuiApplication::overrideCursor() &&
                                             QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
                                     }};

        // The result is the number of rows read, 4, not the number of distinct values, 3.
        QCOMPARE(getField(box, FieldSource::table(QStringLiteral("Locations")), QStringLiteral("Country"),
                          services),
                 4);
        // The table source lists distinct values sorted: A, B, C, although B was inserted first.
        QCOMPARE(entries(&box), (QStringList{"A", "B", "C"}));
        // After filling, the edit text is the prompt "Select " followed by the column name.
        QCOMPARE(box.currentText(), QStringLiteral("Select Country"));
        QCOMPARE(labels.last(), QStringLiteral("Loaded 4 Cities of the world..."));
        QVERIFY(hourglass);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(db.failures.texts.empty());
    }

    // Traced: the five Canada rows give ontario, NULL, Ontario, ontario, Alberta; the count is 5
    // including the NULL row, while the list keeps distinct values in first-seen order with case
    // kept, giving ontario, Ontario, Alberta.
    void querySourceKeepsFirstSeenOrderAndCaseAndSkipsNulls() {
        CityDatabase db;
        db.addLocation(1, QStringLiteral("a"), QStringLiteral("ontario"), QStringLiteral("Canada"));
        db.addLocation(2, QStringLiteral("b"), QVariant(), QStringLiteral("Canada"));
        db.addLocation(3, QStringLiteral("c"), QStringLiteral("Ontario"), QStringLiteral("Canada"));
        db.addLocation(4, QStringLiteral("d"), QStringLiteral("Yukon"), QStringLiteral("Elsewhere"));
        db.addLocation(5, QStringLiteral("e"), QStringLiteral("ontario"), QStringLiteral("Canada"));
        db.addLocation(6, QStringLiteral("f"), QStringLiteral("Alberta"), QStringLiteral("Canada"));
        QComboBox box;
        box.setEditable(true);
        QString label;
        const FieldServices services{db.store(), db.failures, [&](const QString& text) { label = text; }};

        // The question mark is bound to the single parameter "Canada".
        const int rows = getField(
            box,
            FieldSource::query(QStringLiteral("SELECT * FROM Locations WHERE Country = ? ORDER BY rowid"),
                               {"Canada"}),
            QStringLiteral("Region"), services);
        QCOMPARE(rows, 5);
        QCOMPARE(entries(&box), (QStringList{"ontario", "Ontario", "Alberta"}));
        QCOMPARE(box.currentText(), QStringLiteral("Select Region"));
        QCOMPARE(label, QStringLiteral("Loaded 5 Cities of the world..."));
    }

    // Each row names a source that fails: a missing table, a whole statement passed as a table
    // name, a missing column in a table and a column absent from a query's result.
    void failuresAreReportedAndTheListStillEndsItsSteps_data() {
        QTest::addColumn<bool>("isQuery");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no such table") << false << "Cities"
                                       << "City"
                                       << "In get field The database has no such table 3078";
        QTest::newRow("statement as a table name") << false << "Locations; DROP TABLE Locations"
                                                   << "City"
                                                   << "In get field The database has no such table 3078";
        QTest::newRow("no such column in the table") << false << "Locations"
                                                     << "Province"
                                                     << "In get field Item not found in this collection 3265";
        QTest::newRow("no such column in the query") << true << "SELECT City FROM Locations"
                                                     << "Region"
                                                     << "In get field Item not found in this collection 3265";
    }
    void failuresAreReportedAndTheListStillEndsItsSteps() {
        QFETCH(bool, isQuery);
        QFETCH(QString, source);
        QFETCH(QString, column);
        QFETCH(QString, failure);
        CityDatabase db;
        addWorld(db);
        QComboBox box;
        box.setEditable(true);
        box.addItem(QStringLiteral("old entry"));
        QString label;
        const FieldServices services{db.store(), db.failures, [&](const QString& text) { label = text; }};

        // An empty parameter list is passed for query sources.
        const FieldSource fieldSource = isQuery ? FieldSource::query(source, {}) : FieldSource::table(source);
        // On failure getField returns 0 and records exactly one failure text; the old entry is
        // still removed and the prompt, label and cursor steps all run.
        QCOMPARE(getField(box, fieldSource, column, services), 0);
        QCOMPARE(db.failures.texts, (std::vector<std::string>{failure.toStdString()}));
        QCOMPARE(box.count(), 0);
        QCOMPARE(box.currentText(), QStringLiteral("Select ") + column);
        QCOMPARE(label, QStringLiteral("Loaded 0 Cities of the world..."));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Lahore's row still exists, so the statement passed as a table name did not drop the
        // Locations table.
        QVERIFY(db.store().cityExists(QStringLiteral("Pakistan"), QStringLiteral("Punjab"),
                                      QStringLiteral("Lahore")));
    }

    // The dialog and its lists.

    void opensWithTheCountryListFilled() {
        DialogFixture f;
        f.open();
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Select your city"));
        // The dialog opens without being modal.
        QVERIFY(!f.dialog->isModal());
        QCOMPARE(f.frame()->title(), QStringLiteral("Selct your Country, Region or State and City"));
        QCOMPARE(f.dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->text(),
                 QStringLiteral("Select"));
        QCOMPARE(f.dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(),
                 QStringLiteral("Cancel"));
        QCOMPARE(f.dialog->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(),
                 QStringLiteral("Region/State"));

        // Opening fills only the country list: five distinct countries, sorted, while the region
        // and city boxes stay empty with no text.
        QVERIFY(f.frame()->isLoaded());
        QCOMPARE(entries(f.frame()->countryBox()),
                 (QStringList{"Chad", "Cote d'Ivoire", "Djibouti", "India", "Pakistan"}));
        QCOMPARE(f.texts(), (QStringList{"Select Country", "", ""}));
        QCOMPARE(f.frame()->regionBox()->count(), 0);
        QCOMPARE(f.frame()->cityBox()->count(), 0);
        // The label first shows the loading text and last the count of rows read for the country
        // list.
        QCOMPARE(f.locationTexts.first(), QStringLiteral("Please wait... Loading Cities of the world..."));
        QCOMPARE(f.locationTexts.last(), QStringLiteral("Loaded 8 Cities of the world..."));
    }

    void pickingACountryFillsItsRegionsAndEmptiesTheCities() {
        DialogFixture f;
        f.open();
        QVERIFY(pick(f.frame()->countryBox(), QStringLiteral("Pakistan")));
        // Regions come in first-seen order, Sindh before Punjab, not sorted; the city box is
        // emptied and given its prompt.
        QCOMPARE(entries(f.frame()->regionBox()), (QStringList{"Sindh", "Punjab"}));
        QCOMPARE(f.texts(), (QStringList{"Pakistan", "Select Region", "Select City"}));
        QCOMPARE(f.frame()->cityBox()->count(), 0);

        // A second country replaces both lists.
        QVERIFY(pick(f.frame()->regionBox(), QStringLiteral("Sindh")));
        QCOMPARE(entries(f.frame()->cityBox()), QStringList{"Karachi"});
        // Picking a second country replaces the regions and empties the city list filled for
        // Sindh.
        QVERIFY(pick(f.frame()->countryBox(), QStringLiteral("India")));
        QCOMPARE(entries(f.frame()->regionBox()), (QStringList{"Punjab", "Maharashtra"}));
        QCOMPARE(f.texts(), (QStringList{"India", "Select Region", "Select City"}));
        QCOMPARE(f.frame()->cityBox()->count(), 0);

        // Typing a country loads nothing until one is picked.
        f.frame()->countryBox()->setEditText(QStringLiteral("Pakistan"));
        // The region list still holds India's regions, so editing the country text alone triggers
        // no load.
        QCOMPARE(entries(f.frame()->regionBox()), (QStringList{"Punjab", "Maharashtra"}));
    }

    void aRegionListsItsCitiesInEveryCountry() {
        DialogFixture f;
        f.open();
        QVERIFY(pick(f.frame()->countryBox(), QStringLiteral("Pakistan")));
        QVERIFY(pick(f.frame()->regionBox(), QStringLiteral("Punjab")));
        // Amritsar appears with Pakistan chosen because the cities are found by region name across
        // all countries.
        QCOMPARE(entries(f.frame()->cityBox()), (QStringList{"Lahore", "Amritsar", "Multan"}));
        QCOMPARE(f.frame()->city(), QStringLiteral("Select City"));

        // Typing the region's name loads its cities as picking does.
        f.frame()->regionBox()->setEditText(QStringLiteral("Maharashtra"));
        QCOMPARE(entries(f.frame()->cityBox()), QStringList{"Mumbai"});
        QVERIFY(f.db.failures.texts.empty());
    }

    void beforeOpeningTheListsOnlyAskForACountry() {
        DialogFixture f;
        // A frame built on its own has no lists loaded until openLists is called.
        CitySelectionFrame frame(kReportDialogLayout, f.listServices(), nullptr);
        frame.countryBox()->addItem(QStringLiteral("Pakistan"));
        QVERIFY(pick(frame.countryBox(), QStringLiteral("Pakistan")));
        frame.regionBox()->setEditText(QStringLiteral("Punjab"));

        // The country pick and the region edit each show one message, and neither fills a list.
        QCOMPARE(MessageBox::answered().size(), 2);
        QCOMPARE(MessageBox::answered().at(0).text, QStringLiteral("Select a country first"));
        QCOMPARE(MessageBox::answered().at(1).text, QStringLiteral("Select a country and region first"));
        QCOMPARE(frame.regionBox()->count(), 0);
        QCOMPARE(frame.cityBox()->count(), 0);

        // openLists loads the country list, leaving five entries in the country box.
        frame.openLists();
        QVERIFY(frame.isLoaded());
        QCOMPARE(frame.countryBox()->count(), 5);
    }

    // Select.

    void selectMakesTheCityCurrentAndAddsOneRow_data() {
        // The two cases differ only in whether Lahore is already stored among the current
        // locations.
        QTest::addColumn<bool>("alreadyCurrent");
        QTest::newRow("new to the user") << false;
        QTest::newRow("already among the user's locations") << true;
    }
    void selectMakesTheCityCurrentAndAddsOneRow() {
        QFETCH(bool, alreadyCurrent);
        DialogFixture f;
        QStringList before;
        if (alreadyCurrent) {
            f.db.addCurrentLocation(1, QStringLiteral("Lahore"), QStringLiteral("Punjab"),
                                    QStringLiteral("Pakistan"));
            before = f.db.currentLocations();
        }
        f.open();
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
        f.clickSelect();

        // In both cases exactly one row for Lahore is appended, so in the second case it is stored
        // twice.
        QCOMPARE(f.db.currentLocations(), before + QStringList{"1 Lahore/Punjab/Pakistan"});
        QCOMPARE(f.currentCity.city, std::string("Lahore"));
        // The record takes its values from the database row: ID 1, latitude 31.5497 and time zone
        // "5".
        QCOMPARE(f.currentCity.CityID, 1);
        QCOMPARE(f.currentCity.Latitude, 31.5497);
        QCOMPARE(f.currentCity.TimeZone, std::string("5"));
        QVERIFY(MessageBox::answered().isEmpty());
        QTRY_VERIFY(!f.dialog);
    }

    // Return in the country and region boxes only fills the next list; Return in the city box
    // selects, as clicking Select does.
    void returnTakesTheTypedEntryAndOnlyTheCityGoesOnToSelect() {
        DialogFixture f;
        f.open();
        nuvar::test::typeAndReturn(f.frame()->countryBox(), QStringLiteral("Pakistan"));
        nuvar::test::typeAndReturn(f.frame()->regionBox(), QStringLiteral("Punjab"));
        QVERIFY2(MessageBox::answered().isEmpty(), qPrintable(MessageBox::answered().value(0).text));
        // After the first two Returns the dialog is still open and nothing has been stored.
        QVERIFY(f.dialog && f.dialog->isVisible());
        QVERIFY(f.db.currentLocations().isEmpty());

        nuvar::test::typeAndReturn(f.frame()->cityBox(), QStringLiteral("Lahore"));
        QCOMPARE(f.db.currentLocations(), QStringList{"1 Lahore/Punjab/Pakistan"});
        QTRY_VERIFY(!f.dialog);
    }

    // Typed as on a desktop, with the list of completions open: Enter in the country and region
    // lists takes the completed entry and fills the next list; one Enter on a completed city
    // selects it, as it does where no list is open.
    void oneEnterOnACompletedCitySelectsIt_data() {
        // The city is either completed from a prefix with the Down key or typed in full while the
        // completions are shown.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("down"); // the completion is chosen with the arrow key first
        QTest::newRow("chosen from the completions") << "laho" << true;
        QTest::newRow("typed whole, the completions open") << "Lahore" << false;
    }
    void oneEnterOnACompletedCitySelectsIt() {
        QFETCH(QString, typed);
        QFETCH(bool, down);
        DialogFixture f;
        f.open();
        f.dialog->activateWindow();
        // The window must be active so the key presses reach the focused box.
        QVERIFY(QTest::qWaitForWindowActive(f.dialog));
        // Focuses the box, selects its text so typing replaces it, types, waits for the completion
        // popup, optionally chooses the first completion with Down, then presses Return.
        const auto enter = [&](QComboBox* box, const QString& text, bool chooseFirst) {
            box->setFocus();
            box->lineEdit()->selectAll();
            nuvar::test::pressKeys(f.dialog, text);
            QTRY_VERIFY(box->completer()->popup()->isVisible());
            if (chooseFirst)
                nuvar::test::pressKey(f.dialog, Qt::Key_Down);
            nuvar::test::pressKey(f.dialog, Qt::Key_Return);
        };
        enter(f.frame()->countryBox(), QStringLiteral("paki"), true);
        QCOMPARE(f.frame()->country(), QStringLiteral("Pakistan"));
        QVERIFY(entries(f.frame()->regionBox()).contains(QStringLiteral("Punjab")));
        enter(f.frame()->regionBox(), QStringLiteral("punj"), true);
        QCOMPARE(f.frame()->region(), QStringLiteral("Punjab"));
        QVERIFY(entries(f.frame()->cityBox()).contains(QStringLiteral("Lahore")));
        QVERIFY(f.dialog->isVisible());
        QVERIFY(MessageBox::answered().isEmpty());

        enter(f.frame()->cityBox(), typed, down);
        QVERIFY2(MessageBox::answered().isEmpty(), qPrintable(MessageBox::answered().value(0).text));
        QCOMPARE(f.db.currentLocations(), QStringList{"1 Lahore/Punjab/Pakistan"});
        QTRY_VERIFY(!f.dialog);
    }

    // Three ways Select finds no match: the prompt texts left as opened, Lahore under Sindh, and
    // lahore in lower case, which shows the match is case sensitive.
    void anUnknownCityAsksAndNoLeavesTheDialogAsItWas_data() {
        QTest::addColumn<QStringList>("choice"); // empty: the texts the dialog opens with
        QTest::newRow("untouched lists") << QStringList{};
        QTest::newRow("city of another region") << QStringList{"Pakistan", "Sindh", "Lahore"};
        QTest::newRow("letter case differs") << QStringList{"Pakistan", "Punjab", "lahore"};
    }
    void anUnknownCityAsksAndNoLeavesTheDialogAsItWas() {
        QFETCH(QStringList, choice);
        DialogFixture f;
        f.open();
        if (!choice.isEmpty()) {
            QVERIFY(pick(f.frame()->countryBox(), choice[0]));
            QVERIFY(pick(f.frame()->regionBox(), choice[1]));
            f.frame()->cityBox()->setEditText(choice[2]);
        }
        const QStringList texts = f.texts();
        const QStringList cities = entries(f.frame()->cityBox());
        // Overrides the Ok queued by init so the question is answered No.
        MessageBox::setNextAnswer(QMessageBox::No);
        f.clickSelect();

        // One question is asked; with No the boxes, the city list, the dialog, the stored
        // locations and the current city record stay as they were and the editor is not requested.
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().icon, QMessageBox::Question);
        QCOMPARE(MessageBox::answered().first().text,
                 QStringLiteral("sorry, can't find your city... Do you want to add it to the database?"));
        QCOMPARE(f.texts(), texts);
        QCOMPARE(entries(f.frame()->cityBox()), cities);
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.db.currentLocations().isEmpty());
        QCOMPARE(f.currentCity.city, std::string("Before"));
        QCOMPARE(f.editorOpened, 0);
    }

    // With the lists untouched the city is unknown; answering Yes requests the editor once and
    // closes the dialog without storing a row.
    void yesOpensTheEditorAndClosesTheDialog() {
        DialogFixture f;
        f.open();
        MessageBox::setNextAnswer(QMessageBox::Yes);
        f.clickSelect();
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(f.editorOpened, 1);
        QTRY_VERIFY(!f.dialog);
        QVERIFY(f.db.currentLocations().isEmpty());
    }

    // Apostrophes inside the country, inside the city and at the start of the city; each row gives
    // the expected stored text with its city ID.
    void namesWithApostrophesAreMatchedLikeAnyOther_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("row");
        QTest::newRow("in the country") << "Cote d'Ivoire"
                                        << "Lagunes"
                                        << "Abidjan"
                                        << "7 Abidjan/Lagunes/Cote d'Ivoire";
        QTest::newRow("in the city") << "Chad"
                                     << "Chari-Baguirmi"
                                     << "N'Djamena"
                                     << "8 N'Djamena/Chari-Baguirmi/Chad";
        QTest::newRow("leading") << "Djibouti"
                                 << "Ali Sabieh"
                                 << "'Ali Sabieh"
                                 << "6 'Ali Sabieh/Ali Sabieh/Djibouti";
    }
    void namesWithApostrophesAreMatchedLikeAnyOther() {
        QFETCH(QString, country);
        QFETCH(QString, region);
        QFETCH(QString, city);
        QFETCH(QString, row);
        DialogFixture f;
        f.open();
        QVERIFY(f.choose(country, region, city));
        f.clickSelect();
        QCOMPARE(f.db.currentLocations(), QStringList{row});
        // No failure is recorded, so the apostrophes reach the store without breaking the lookup.
        QVERIFY(f.db.failures.texts.empty());
        QTRY_VERIFY(!f.dialog);
    }

    // Completion ignores accents and case and finds a part of the name; the dialog widens for the
    // chosen country's longest names, and a name longer still shows whole in the tooltip.
    void completionFoldsAndTheBoxesFitTheNames() {
        DialogFixture f;
        // The accented Brazilian names test folding; the Welsh name is made too long for any box.
        const QString longName = QStringLiteral("São Bernardo do Campo");
        const QString longest = QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch "
                                               "and the rest of a name far too long for any box");
        f.db.addLocation(20, longName, QStringLiteral("São Paulo"), QStringLiteral("Brazil"));
        f.db.addLocation(21, QStringLiteral("São Paulo"), QStringLiteral("São Paulo"),
                         QStringLiteral("Brazil"));
        f.db.addLocation(22, longest, QStringLiteral("Wales"), QStringLiteral("Britain"));
        f.open();
        // The width as drawn at opening, before any longer names are listed.
        const int drawnWidth = f.dialog->width();
        QVERIFY(f.choose(QStringLiteral("Brazil"), QStringLiteral("São Paulo"), longName));

        QCompleter* completer = f.frame()->cityBox()->completer();
        // An unaccented lower-case prefix, an accented upper-case prefix and a word from the
        // middle of the name each find exactly the long Brazilian name.
        for (const char* typed : {"sao b", "SÃO B", "bernardo"}) {
            completer->setCompletionPrefix(QString::fromUtf8(typed));
            QCOMPARE(completer->completionCount(), 1);
            QCOMPARE(completer->currentCompletion(), longName);
        }
        // "sao" matches both São Paulo and São Bernardo do Campo, so two completions.
        completer->setCompletionPrefix(QStringLiteral("sao"));
        QCOMPARE(completer->completionCount(), 2);

        QComboBox* city = f.frame()->cityBox();
        // Choosing the long name widens the dialog until the name fits the city box's line edit,
        // and no tooltip is set.
        QVERIFY(f.dialog->width() > drawnWidth);
        QVERIFY(city->fontMetrics().horizontalAdvance(longName) <= city->lineEdit()->width());
        QVERIFY(city->toolTip().isEmpty());

        QVERIFY(f.choose(QStringLiteral("Britain"), QStringLiteral("Wales"), longest));
        // At most twice the drawn width, so the dialog stays on the screen.
        QVERIFY(f.dialog->width() - drawnWidth <= city->width() / 2 + 1);
        // The name that still does not fit is shown whole in the city box's tooltip.
        QCOMPARE(city->toolTip(), longest);
    }
};

QTEST_MAIN(SelectCityTest)
#include "select_city_test.moc"
