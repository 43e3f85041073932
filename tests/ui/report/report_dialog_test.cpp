/*
 * Tests the report dialog as the main window opens it. WindowFixture fills a small city database,
 * points the program and documents folders at a temporary folder and sends file URLs to an
 * OpenedUrls object instead of the desktop. It registers the report factory through a wrapper that
 * keeps the created dialog in a QPointer. Tests trigger a command, choose a city in the dialog's
 * three combo boxes and press Select. They then wait until the pointer is null, which means the
 * dialog has been deleted, and read the files in the report folder. answerPeriod must be called
 * before the click that raises the period question.
 */
#include "list_picking.h"
#include "support/city_database.h"
#include "support/test_translation.h"

#include "core/datetime.h"
#include "locations/ui/select_city_dialog.h"
#include "reports/report_writer.h"
#include "ui/common/message_box.h"
#include "ui/main_window/main_window.h"
#include "ui/report/report_dialog.h"
#include "ui/report/report_factory.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace nuvar;
using nuvar::test::addWorld;
using nuvar::test::CityDatabase;
using nuvar::test::pick;

// What the desktop is asked to open: the dialog's requests land here instead of in a browser.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the desktop, in order; tests count these to see how many reports were
    // opened.
    QList<QUrl> urls;
public slots:
    // Called by name through QDesktopServices::setUrlHandler, so it must stay a slot that takes
    // one QUrl.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// A city name with path separators, a parent-folder step and HTML markup with an ampersand: the
// report's file must stay inside the report folder and its page must show the name as typed.
const QString kCityName = QStringLiteral("../x/<b>A&B</b>");

// The main window with the report dialog as the program registers it, on a small world whose
// report folder is a temporary one.
struct WindowFixture {
    // The members are built in order: database, state, clock and folder come before the window and
    // the factory made from them.
    CityDatabase db;
    ProgramState state;
    // 12 March 2024, a leap year: the month report starts on 1 March, the week report on the 12th,
    // and the year report has 366 days.
    ManualClock clock{toDateValue(2024, 3, 12, 14, 30, 15)};
    QTemporaryDir folder;
    ProgramPaths paths;
    std::unique_ptr<MainWindow> window;
    QPointer<ReportDialog> dialog;
    OpenedUrls opened;

    WindowFixture() {
        addWorld(db);
        // Location 9, a Sindh entry in Pakistan, carries the unusual name.
        db.addLocation(9, kCityName, QStringLiteral("Sindh"), QStringLiteral("Pakistan"), 25.0, 68.0,
                       QStringLiteral("5"));
        state.currentCity.city = "Karachi";
        state.currentCity.TimeZone = "5";
        // A raw value scaled by 10000: 18 * 10000 stands for 18.
        state.defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
        state.hijriMonthNames = defaultHijriMonthNames();
        // Both variables are set before ProgramPaths is computed, and NUVAR_PROGRAM_DIR is removed
        // right after. The report folder then lies inside the temporary folder, under nuvar/.
        qputenv("NUVAR_PROGRAM_DIR", folder.path().toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", folder.path().toUtf8());
        paths = ProgramPaths::forExecutable(folder.filePath(QStringLiteral("nuvar")));
        qunsetenv("NUVAR_PROGRAM_DIR");
        // File URLs go to opened.open; the destructor removes the handler, so a later request does
        // not reach a destroyed object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");

        MainWindowServices services;
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        window = std::make_unique<MainWindow>(state, clock, services);
        window->load();
        // The factory is made once. Each dialog it creates is stored in the QPointer, which turns
        // null when that dialog is deleted.
        const WindowFactory factory = reportFactory(db.store(), *window, state, clock, paths);
        window->setWindowFactory(SecondaryWindow::Report, [this, factory](QWidget* main) {
            dialog = qobject_cast<ReportDialog*>(factory(main));
            return dialog.data();
        });
    }
    ~WindowFixture() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    QString statusText() const {
        return window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->text();
    }
    // Searches only the current dialog, so a dialog must be open.
    template <class T> T* control(const char* name) const {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // A failing QVERIFY returns only from this helper; the calling test continues.
    void open() {
        action("mnureports")->trigger();
        QVERIFY(dialog && dialog->isVisible());
    }
    // Stops at the first box whose entry cannot be picked and returns false, leaving the later
    // boxes untouched.
    bool choose(const QString& country, const QString& region, const QString& city) const {
        CitySelectionFrame* frame = dialog->frame();
        return pick(frame->countryBox(), country) && pick(frame->regionBox(), region) &&
               pick(frame->cityBox(), city);
    }
    void clickSelect() const { QTest::mouseClick(control<QPushButton>("OKButton"), Qt::LeftButton); }
    QStringList reports() const { return QDir(paths.reportFolder()).entryList(QDir::Files); }
    // Returns an empty array when the file cannot be opened.
    QByteArray report(const QString& name) const {
        QFile file(QDir(paths.reportFolder()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Answers the period question when it comes: the two days, then OK, or Cancel.
void answerPeriod(const QDate& from, const QDate& to, bool ok = true) {
    // A zero timer fires inside the period question's modal loop, which starts with the click that
    // follows this call.
    QTimer::singleShot(0, [=] {
        // The active modal widget must be the PeriodDialog.
        auto* ask = qobject_cast<PeriodDialog*>(QApplication::activeModalWidget());
        QVERIFY(ask);
        ask->fromEdit()->setDate(from);
        ask->toEdit()->setDate(to);
        if (ok)
            ask->accept();
        else
            ask->reject();
        // Days that make no period keep the question open: the test then cancels it.
        if (ask->isVisible())
            ask->reject();
    });
}

// One header line plus one line per day, each ending in a line feed: a week gives 8 line feeds and
// 8 - 1 = 7 rows.
int dayRows(const QByteArray& csv) {
    return csv.count('\n') - 1;
}

} // namespace

class ReportDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with no recorded boxes and Ok as the preset answer.
    void init() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    // Sets the preset answer back to NoButton after each test.
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    void reportsCommandsOpenTheDialogAndClosingRestartsTheCycle_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("View > Reports") << "mnureports";
        QTest::newRow("toolbar five") << "Toolbar1_five";
    }
    // Either command opens a modeless dialog with its defaults: a year, the Hanafi box unchecked,
    // and no country chosen yet.
    void reportsCommandsOpenTheDialogAndClosingRestartsTheCycle() {
        QFETCH(QString, command);
        WindowFixture f;
        QVERIFY(f.action("mnureports")->isEnabled());
        QVERIFY(f.action("Toolbar1_five")->isEnabled());
        f.action(qPrintable(command))->trigger();
        QVERIFY(f.dialog && f.dialog->isVisible());
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Create Nuvar Times for a year"));
        QVERIFY(!f.dialog->isModal());
        QVERIFY(f.control<QRadioButton>("optYear")->isChecked());
        QVERIFY(!f.control<QCheckBox>("Check1")->isChecked());
        QCOMPARE(f.control<QGroupBox>("Frame2")->title(), QStringLiteral("Create report for a period of:"));
        QCOMPARE(f.dialog->frame()->countryBox()->count(), 5);
        QCOMPARE(f.dialog->frame()->country(), QStringLiteral("Select Country"));

        // The main timer is stopped before Cancel and runs again once the dialog has gone.
        f.window->mainTimer().stop();
        QTest::mouseClick(f.control<QPushButton>("CancelButton"), Qt::LeftButton);
        // The dialog is deleted later rather than at once, so the test polls until the pointer is
        // null.
        QTRY_VERIFY(!f.dialog);
        QVERIFY(f.window->mainTimer().isActive());
        QVERIFY(f.reports().isEmpty());
    }

    // Select writes the report named after the city, opens it once, and writes its path to the
    // status bar.
    void selectWritesTheYearAndOpensIt() {
        WindowFixture f;
        const QString status = f.statusText();
        f.open();
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
        f.clickSelect();
        QTRY_VERIFY(!f.dialog);
        const QString name = QStringLiteral("Nuvar_Times_for_City_Lahore.html");
        QCOMPARE(f.reports(), QStringList{name});
        const QString path = QDir(f.paths.reportFolder()).filePath(name);
        QCOMPARE(path, f.folder.filePath(QStringLiteral("nuvar/") + name));
        QCOMPARE(f.opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        const QByteArray page = f.report(name);
        // The row count matches the 366 days of 2024.
        QCOMPARE(page.count("<tr>\r\n"), 366);
        QVERIFY(page.contains("<Title>Nuvar Times for City Lahore </Title>"));
        QVERIFY(page.contains(" <td><b>Asr (Shafi)</b></td>"));
        // Nothing failed; the status bar names the file.
        QVERIFY(status != f.statusText());
        QCOMPARE(f.statusText(), QStringLiteral("Report written: ") + path);

        // Again with the Hanafi box: the same rows, the other heading marked, the file replaced.
        f.open();
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
        f.control<QCheckBox>("Check1")->setChecked(true);
        f.clickSelect();
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.reports(), QStringList{name});
        const QByteArray hanafi = f.report(name);
        QVERIFY(hanafi.contains(" <td><b>Asr (Hanafi)</b></td>"));
        // Everything from the first font tag onward is identical, so the two runs differ only
        // before it.
        QCOMPARE(hanafi.mid(hanafi.indexOf("<font face")), page.mid(page.indexOf("<font face")));
    }

    // The current city is already chosen in all three boxes when the dialog opens, so Select alone
    // writes its report.
    void theCurrentCityIsChosenAlready() {
        WindowFixture f;
        f.state.currentCity.country = "Pakistan";
        f.state.currentCity.Region = "Punjab";
        f.state.currentCity.city = "Multan";
        f.open();
        CitySelectionFrame* frame = f.dialog->frame();
        QCOMPARE(frame->countryBox()->currentText(), QStringLiteral("Pakistan"));
        QCOMPARE(frame->regionBox()->currentText(), QStringLiteral("Punjab"));
        QCOMPARE(frame->cityBox()->currentText(), QStringLiteral("Multan"));
        f.clickSelect();
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.reports(), QStringList{QStringLiteral("Nuvar_Times_for_City_Multan.html")});
    }

    // The dialog stays open beside the main window: a language chosen meanwhile reaches it, its
    // city frame included, and leaving the language brings the English back.
    void anOpenDialogFollowsTheLanguage() {
        WindowFixture f;
        f.open();
        // Builds one translation entry from a context, a UTF-8 source and a UTF-8 translation.
        const auto text = [](const char* context, const char* source, const char* translation) {
            return std::pair{QPair<QString, QString>(QString::fromLatin1(context), QString::fromUtf8(source)),
                             QString::fromUtf8(translation)};
        };
        TestTranslation german({
            text("nuvar::ReportDialog", "Create Nuvar Times for a year", "Gebetszeiten für ein Jahr"),
            text("nuvar::ReportDialog", "Select", "Auswählen"),
            text("nuvar::ReportDialog", "Create report for a period of:", "Zeitraum:"),
            text("nuvar::ReportDialog", "One Month", "Ein Monat"),
            text("nuvar::ReportDialog", "This calendar month", "Dieser Kalendermonat"),
            text("nuvar::CitySelectionFrame", "Selct your Country, Region or State and City", "Ort wählen"),
        });
        QVERIFY(QCoreApplication::installTranslator(&german));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Gebetszeiten für ein Jahr"));
        QCOMPARE(f.control<QPushButton>("OKButton")->text(), QStringLiteral("Auswählen"));
        QCOMPARE(f.control<QGroupBox>("Frame2")->title(), QStringLiteral("Zeitraum:"));
        QCOMPARE(f.control<QRadioButton>("optMonth")->text(), QStringLiteral("Ein Monat"));
        QCOMPARE(f.control<QRadioButton>("optMonth")->toolTip(), QStringLiteral("Dieser Kalendermonat"));
        // The city frame has its own context, and it is retranslated with the dialog.
        QCOMPARE(f.dialog->frame()->title(), QStringLiteral("Ort wählen"));
        // The choices made stay as they were.
        QVERIFY(f.control<QRadioButton>("optYear")->isChecked());

        QCoreApplication::removeTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Create Nuvar Times for a year"));
        QCOMPARE(f.control<QRadioButton>("optMonth")->text(), QStringLiteral("One Month"));
    }

    // Return in the country box fills the regions, and Return in the region box fills the cities.
    // Neither raises a box or writes anything; only Return in the city box acts as Select.
    void returnTakesTheTypedEntryAndOnlyTheCityGoesOnToSelect() {
        WindowFixture f;
        f.open();
        CitySelectionFrame* frame = f.dialog->frame();
        using nuvar::test::typeAndReturn;
        typeAndReturn(frame->countryBox(), QStringLiteral("Pakistan"));
        QCOMPARE(nuvar::test::entries(frame->regionBox()),
                 (QStringList{QStringLiteral("Sindh"), QStringLiteral("Punjab")}));
        typeAndReturn(frame->regionBox(), QStringLiteral("Punjab"));
        QCOMPARE(
            nuvar::test::entries(frame->cityBox()),
            (QStringList{QStringLiteral("Lahore"), QStringLiteral("Amritsar"), QStringLiteral("Multan")}));
        QVERIFY2(MessageBox::answered().isEmpty(), qPrintable(MessageBox::answered().value(0).text));
        QVERIFY(f.dialog && f.dialog->isVisible());
        QVERIFY(f.reports().isEmpty());
        typeAndReturn(frame->cityBox(), QStringLiteral("Multan"));
        QTRY_VERIFY(!f.dialog);
        QCOMPARE(f.reports(), QStringList{QStringLiteral("Nuvar_Times_for_City_Multan.html")});
    }

    // Format 0 writes HTML. The expected name shows how the city's name is made safe: "../x/"
    // becomes "_._x_", so no slash is left to leave the folder.
    void unsafeCityNameStaysInTheFolderAndShowsAsTyped() {
        WindowFixture f;
        f.open();
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Sindh"), kCityName));
        f.control<QComboBox>("cmbFormat")->setCurrentIndex(0);
        f.clickSelect();
        QTRY_VERIFY(!f.dialog);
        const QString name = QStringLiteral("Nuvar_Times_for_City__._x_<b>A&B<_b>.html");
        // Lists folders too: exactly one entry, so no subfolder was created.
        QCOMPARE(QDir(f.paths.reportFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{name});
        // On the page the name is HTML-escaped and shown as typed.
        QVERIFY(f.report(name).contains(
            "Nuvar Times for City ../x/&lt;b&gt;A&amp;B&lt;/b&gt;&nbsp;Latitude: 25"));
    }

    // Each case writes CSV (format 1) for Lahore and replaces the same file, then checks the day
    // count and the first day.
    void periodsAndFormats() {
        WindowFixture f; // today is 12 March 2024
        struct Case {
            const char* option;
            int format;
            QString file;
            int rows;
            QString first;
        };
        const QList<Case> cases = {
            {"optMonth", 1, QStringLiteral("Nuvar_Times_for_City_Lahore.csv"), 31,
             QStringLiteral("2024-03-01")},
            {"optWeek", 1, QStringLiteral("Nuvar_Times_for_City_Lahore.csv"), 7,
             QStringLiteral("2024-03-12")},
            {"optYear", 1, QStringLiteral("Nuvar_Times_for_City_Lahore.csv"), 366,
             QStringLiteral("2024-01-01")},
        };
        for (const Case& c : cases) {
            f.open();
            f.control<QRadioButton>(c.option)->setChecked(true);
            f.control<QComboBox>("cmbFormat")->setCurrentIndex(c.format);
            QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
            f.clickSelect();
            QTRY_VERIFY(!f.dialog);
            const QByteArray csv = f.report(c.file);
            QCOMPARE(dayRows(csv), c.rows);
            // The first day must start a line and be followed by a comma.
            QVERIFY2(csv.contains("\n" + c.first.toLatin1() + ","), c.option);
        }

        // Any Period asks for its days; days that make no period are refused and nothing is written.
        f.open();
        f.control<QRadioButton>("optAny")->setChecked(true);
        f.control<QComboBox>("cmbFormat")->setCurrentIndex(2);
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
        // The last day lies before the first: a box explains it and the dialog stays open.
        answerPeriod(QDate(2024, 5, 1), QDate(2024, 4, 1));
        f.clickSelect();
        QVERIFY(f.dialog && f.dialog->isVisible());
        QCOMPARE(MessageBox::answered().last().text, QStringLiteral("The last day lies before the first."));
        // 1 January 2024 to 1 January 2034 is refused as longer than ten years.
        answerPeriod(QDate(2024, 1, 1), QDate(2034, 1, 1));
        f.clickSelect();
        QCOMPARE(MessageBox::answered().last().text, QStringLiteral("A report covers at most 10 years."));
        // Cancelling the question writes nothing and keeps the dialog open.
        answerPeriod(QDate(2024, 4, 1), QDate(2024, 4, 10), false);
        f.clickSelect();
        QVERIFY(f.dialog && f.dialog->isVisible());
        QVERIFY(!f.reports().contains(QStringLiteral("Nuvar_Times_for_City_Lahore.ics")));

        // Ten days with six events each; the UIDs of the first and the last day are checked.
        answerPeriod(QDate(2024, 4, 1), QDate(2024, 4, 10));
        f.clickSelect();
        QTRY_VERIFY(!f.dialog);
        const QByteArray ics = f.report(QStringLiteral("Nuvar_Times_for_City_Lahore.ics"));
        QCOMPARE(ics.count("BEGIN:VEVENT"), 10 * 6);
        QVERIFY(ics.contains("UID:20240401-fajr-city1@nuvar\r\n"));
        QVERIFY(ics.contains("UID:20240410-isha-city1@nuvar\r\n"));
        // Four opens: the three CSV reports and this calendar.
        QCOMPARE(f.opened.urls.size(), 4);
    }

    // 2024-01-01 to 2033-12-31 is accepted as within ten years: 3650 days plus the leap days of
    // 2024, 2028 and 2032, which makes 3653.
    void longPeriodIsWrittenBesideTheWindowWhichWaitsForIt() {
        WindowFixture f;
        f.open();
        f.control<QRadioButton>("optAny")->setChecked(true);
        f.control<QComboBox>("cmbFormat")->setCurrentIndex(2);
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
        answerPeriod(QDate(2024, 1, 1), QDate(2033, 12, 31));
        f.clickSelect();
        // The click has returned with the report still being written: closing now is refused.
        QVERIFY(f.dialog && f.dialog->isWriting());
        QVERIFY(!f.dialog->isEnabled());
        f.dialog->close();
        QVERIFY(f.dialog && f.dialog->isVisible());
        // Waits up to a minute for the writing to finish and the dialog to be deleted.
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 60000);
        QCOMPARE(f.report(QStringLiteral("Nuvar_Times_for_City_Lahore.ics")).count("BEGIN:VEVENT"), 3653 * 6);
        QCOMPARE(f.opened.urls.size(), 1);
    }

    void cityNotInLocationsLeadsToTheEditorAndTheDialogStays() {
        // Runs once with a location editor registered and once without.
        for (const bool editor : {true, false}) {
            WindowFixture f;
            f.open();
            // The editor as the main window offers it: only when it has one.
            int editorOpened = 0;
            if (editor) {
                // The editor factory only counts its calls and returns no window.
                f.window->setWindowFactory(SecondaryWindow::NewLocation, [&](QWidget*) {
                    ++editorOpened;
                    return static_cast<QWidget*>(nullptr);
                });
            }
            QVERIFY(pick(f.dialog->frame()->countryBox(), QStringLiteral("Pakistan")));
            // A typed city that is not in the database.
            f.dialog->frame()->cityBox()->setEditText(QStringLiteral("Atlantis"));
            MessageBox::clearAnswered();
            f.clickSelect();
            QVERIFY(f.dialog && f.dialog->isVisible());
            // Exactly one box; the editor opens only when one is registered. The frame keeps the
            // country and the typed city but resets the region, and nothing is written or opened.
            QCOMPARE(MessageBox::answered().first().text,
                     QStringLiteral("sorry, can't find your city... Add it to the database."));
            QCOMPARE(editorOpened, editor ? 1 : 0);
            QCOMPARE(MessageBox::answered().size(), 1);
            QCOMPARE(f.dialog->frame()->country(), QStringLiteral("Pakistan"));
            QCOMPARE(f.dialog->frame()->region(), QStringLiteral("Select Region"));
            QCOMPARE(f.dialog->frame()->city(), QStringLiteral("Atlantis"));
            QVERIFY(f.reports().isEmpty());
            QVERIFY(f.opened.urls.isEmpty());
        }
    }

    // A failing write closes the dialog, reports on the status bar and opens nothing.
    void failingWriteGoesToTheStatusBarAndOpensNothing() {
        WindowFixture f;
        const QString name = QStringLiteral("Nuvar_Times_for_City_Lahore.html");
        const QDir reports(f.paths.reportFolder());
        // A folder is made at the report's file path, so the report cannot be written there.
        QVERIFY(reports.mkpath(name)); // a folder stands where the file would go
        f.open();
        QVERIFY(f.choose(QStringLiteral("Pakistan"), QStringLiteral("Punjab"), QStringLiteral("Lahore")));
        f.clickSelect();
        QTRY_VERIFY(!f.dialog);
        // One line that names the file and what stands in its place.
        QVERIFY2(f.statusText().startsWith(QStringLiteral("In View Report Path/File access error (")) &&
                     f.statusText().contains(name + QStringLiteral(": a folder, not a regular file) No 75")),
                 qPrintable(f.statusText()));
        QVERIFY(f.opened.urls.isEmpty());
        QVERIFY(QFileInfo(reports.filePath(name)).isDir());
    }
};

QTEST_MAIN(ReportDialogTest)
#include "report_dialog_test.moc"
