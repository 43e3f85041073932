/*
 * Tests the Moon phase dialog as the program builds it. Each test makes a Fixture that holds the
 * program state, a manual clock set to a fixed moment, a sink that records failure texts and a
 * counter for the tooltip callback. It then shows the dialog, picks days on its calendar and reads
 * the labels, the picture and the calendar's own widgets by object name. Message boxes are
 * answered with Ok through MessageBox's preset answer, and each box's text is recorded, so a test
 * can count and compare them afterwards. The last test drives the dialog through the main window's
 * three commands instead of a Fixture.
 */
#include "astro/hijri.h"
#include "core/datetime.h"
#include "support/cut_texts.h"
#include "support/test_translation.h"
#include "ui/common/message_box.h"
#include "ui/common/program_language.h"
#include "ui/main_window/main_window.h"
#include "ui/moon/moon_dialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace nuvar;

namespace {

// The staged picture folder in the build tree, handed to the dialog by default; expected picture
// paths are built from it, so both must name the same folder.
const QString kPictures = QStringLiteral(NUVAR_BINARY_DIR "/bin/moon");

// The members are built in declaration order, so state, clock and failures exist before the
// dialog's services are made from them. The dialog is declared last, so it is destroyed first.
struct Fixture {
    ProgramState state;
    // 10 December 2011 at 21:15; the first showing selects this day, which the tests expect to be
    // a full Moon (step 14).
    ManualClock clock{toDateValue(2011, 12, 10, 21, 15, 0)};
    RecordingFailureSink failures;
    int tooltipCopies = 0;
    std::unique_ptr<MoonDialog> dialog;

    // The default folder holds all the pictures; the missing-picture test passes a temporary
    // folder that holds only one.
    explicit Fixture(const QString& pictureFolder = kPictures) {
        // The time zone is kept as text; one test later replaces it with a number too large for a
        // double.
        state.currentCity.TimeZone = "5.5";
        state.hijriMonthNames = defaultHijriMonthNames();
        // The last service is the tooltip callback. It only counts its calls, so a test can check
        // how many copies a failed picture load asked for.
        dialog = std::make_unique<MoonDialog>(
            MoonDialogServices{state, clock, failures, pictureFolder, [this] { ++tooltipCopies; }});
    }

    // The calendar's day number as its view draws it.
    QString dayNumber(int day) const {
        // Searches the calendar's day model from its second row onward and returns the first cell
        // whose value equals day. The text comes from the view's own delegate and locale, so the
        // digits are the ones actually drawn. Returns an empty string when no cell matches.
        auto* view = dialog->calendar()->findChild<QTableView*>();
        const auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QVariant value = view->model()->index(row, column).data();
                if (value == QVariant(day))
                    return delegate->displayText(value, view->locale());
            }
        }
        return {};
    }
    // Finds a label by object name and returns null for an unknown name; lines() and picture()
    // dereference the result, so they need a name that exists.
    QLabel* label(const char* name) const { return dialog->findChild<QLabel*>(QString::fromLatin1(name)); }
    // Splits at line feeds only. The label texts compare cleanly as separate lines, while
    // phaseText() keeps the program's CR LF and lone CR breaks.
    QStringList lines(const char* name) const { return label(name)->text().split(QLatin1Char('\n')); }
    // Tests compare this pixmap's cacheKey to tell whether the shown picture was replaced.
    const QPixmap picture() const { return label("Image1")->pixmap(); }
    // Selecting a date makes the dialog recompute at once: the tests read the labels straight
    // after this call.
    void pick(int year, int month, int day) { dialog->calendar()->setSelectedDate(QDate(year, month, day)); }
};

// The texts of all boxes answered since the last clearAnswered(), in the order they were shown.
QStringList answeredTexts() {
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::answered())
        texts << shown.text;
    return texts;
}

} // namespace

class MoonDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Starts each test with no recorded boxes and Ok as the preset answer, so any box raised
    // during the test returns without waiting.
    void init() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    // Sets the preset answer back to NoButton after each test.
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    // Nothing is computed before the first show, so the phase label starts empty. Showing the
    // dialog selects the clock's day and fills everything in one step, with no box and no failure.
    void theFirstShowingShowsTodayAtOnceCentred() {
        Fixture f;
        QCOMPARE(f.dialog->objectName(), QStringLiteral("dlgMoon"));
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Moon Phase Calculation"));
        QCOMPARE(f.dialog->calendar()->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(f.dialog->calendar()->maximumDate(), QDate(2100, 12, 31));
        QVERIFY(f.label("lblPhase")->text().isEmpty());

        f.dialog->show();
        QCOMPARE(f.dialog->calendar()->selectedDate(), QDate(2011, 12, 10));
        QCOMPARE(f.lines("lblPhase").first(), QStringLiteral("full Moon"));
        QCOMPARE(f.dialog->shownPicture(), kPictures + QStringLiteral("/moon14.gif"));
        QCOMPARE(f.picture().size(), QSize(200, 200));
        QVERIFY(MessageBox::answered().isEmpty());
        QVERIFY(f.failures.texts.empty());

        // The frame's centre must lie within 2 pixels (Manhattan length) of the centre of the
        // screen's available area; on failure the offset is printed as x,y.
        const QRect screen = f.dialog->screen()->availableGeometry();
        const QPoint offCentre = f.dialog->frameGeometry().center() - screen.center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // Adds one row per layout direction.
    void textsStandApartInBothDirections_data() { test::addReadingDirectionRows(); }
    // Its captions apart, with long lines of both (a distance of two digits and a long Hijri
    // month), left to right and mirrored.
    void textsStandApartInBothDirections() {
        QFETCH(Qt::LayoutDirection, direction);
        // Built before the Fixture, so the dialog is created under the row's direction.
        const test::ReadingDirection reading(direction);
        Fixture f;
        f.dialog->show();
        // Waits until the window is exposed, so the layout has real geometry before the texts are
        // measured against each other.
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        f.pick(2011, 12, 10);
        // Confirms that the row's direction reached the dialog's labels.
        QCOMPARE(f.label("lblDist")->isRightToLeft(), direction == Qt::RightToLeft);
        const QStringList overlapping = test::overlappingTexts(f.dialog.get());
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
    }

    // The Hijri date in the reader's digits, or in Latin ones when the settings ask for them.
    void theHijriDateInTheReadersDigits() {
        // Saves the default locale, and the scope guard restores it even when a failing QCOMPARE
        // returns early. Without the guard, ar_SA would leak into later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("ar_SA")));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // The Fixture is built after the locale is set, so the dialog and its calendar take the
        // ar_SA digits.
        Fixture f;
        f.dialog->show();
        f.pick(2011, 12, 10);
        QCOMPARE(f.lines("lblPhase").mid(1, 2),
                 (QStringList{QStringLiteral(" Hijri Date \u0661\u0665"),
                              QStringLiteral("Muharram \u0661\u0664\u0663\u0663")}));
        // The calendar's numbers follow the same digits.
        QCOMPARE(f.dayNumber(25), QStringLiteral("\u0662\u0665"));
        // The calendar's year spin box shows the same digits.
        QCOMPARE(f.dialog->calendar()->findChild<QSpinBox*>()->text(),
                 QStringLiteral("\u0662\u0660\u0661\u0661"));
        // And the Moon's own numbers: age, distance, latitude, longitude.
        const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
        // Every number in both labels uses locale digits: no Latin digit appears anywhere.
        QVERIFY(!f.label("lblPhase")->text().contains(latinDigit));
        QVERIFY(!f.label("lblDist")->text().contains(latinDigit));
        // The flag is read when the dialog next recomputes, so a different day is picked to make
        // that happen.
        f.state.settings.latindigits = true;
        f.pick(2011, 12, 11);
        // 11 December gives Hijri day 16, now in Latin digits.
        QCOMPARE(f.lines("lblPhase").at(1), QStringLiteral(" Hijri Date 16"));
        QVERIFY(f.label("lblDist")->text().contains(latinDigit));
        QCOMPARE(f.dayNumber(25), QStringLiteral("25"));
        QCOMPARE(f.dialog->calendar()->findChild<QSpinBox*>()->text(), QStringLiteral("2011"));
        // The year above the days as well.
        const auto* yearShown =
            f.dialog->calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        QVERIFY(yearShown);
        QCOMPARE(yearShown->text(), QStringLiteral("2011"));
        // Clearing the flag brings back locale digits on the next pick.
        f.state.settings.latindigits = false;
        f.pick(2011, 12, 12);
        QCOMPARE(f.dayNumber(25), QStringLiteral("\u0662\u0665"));
    }

    // One row per translated language.
    void theLabelsStayWholeInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"bn", "ar", "de"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // The phase and the distance keep every line inside their boxes in the program's own
    // translations (run at 96 and at 192 dots per inch), on days with the longest wording.
    void theLabelsStayWholeInEachLanguage() {
        // apply() switches the program's language; the guard restores only the default locale.
        QFETCH(QString, language);
        const QLocale before;
        ProgramLanguage program;
        program.apply(language);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        // Fails if the translation did not load, so English text cannot pass the test in its
        // place.
        QVERIFY(program.translated());
        Fixture f;
        f.dialog->show();
        // The three days with the longest wording; each must give five phase lines that are not
        // cut off.
        for (const QDate& day : {QDate(1990, 6, 20), QDate(2011, 12, 10), QDate(2024, 8, 28)}) {
            f.dialog->calendar()->setSelectedDate(day);
            QCOMPARE(f.lines("lblPhase").size(), 5);
            // Only widgets whose names contain lbl are checked.
            const QStringList cut = test::cutTexts(f.dialog.get()).filter(QStringLiteral("lbl"));
            QVERIFY2(cut.isEmpty(),
                     qPrintable(day.toString() + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
        }
    }

    // The clock is moved to 2024 before showing, so the day under test comes only from the pick.
    // Every line is compared exactly as the program writes it.
    void aDayOfFullMoonInAllItsLines() {
        Fixture f;
        f.clock.set(toDateValue(2024, 1, 1));
        f.dialog->show();
        f.pick(2011, 12, 10);
        QCOMPARE(f.lines("lblPhase"),
                 (QStringList{QStringLiteral("full Moon"), QStringLiteral(" Hijri Date 15"),
                              QStringLiteral("Muharram 1433"), QStringLiteral("Moon's Age is 14.17 Days"),
                              QStringLiteral("FULL")}));
        // The distance label keeps its four lines in this order: distance, zodiac, latitude,
        // longitude.
        QCOMPARE(f.lines("lblDist"), (QStringList{QStringLiteral("Moons's Distance is 62.69Earth Radii"),
                                                  QStringLiteral("Moon's Zodiac is Taurus"),
                                                  QStringLiteral("Moon's Ecliptic latitude is 0.33"),
                                                  QStringLiteral("Moon's Ecliptic longitude is 67.03")}));
        // The program's own line breaks: CR LF, and a lone CR inside the Hijri date.
        QCOMPARE(f.dialog->phaseText(), QStringLiteral("full Moon\r\n Hijri Date 15\rMuharram 1433\r\n"
                                                       "Moon's Age is 14.17 Days\r\nFULL"));
        // distanceText() also ends its first line with CR LF.
        QVERIFY(
            f.dialog->distanceText().startsWith(QStringLiteral("Moons's Distance is 62.69Earth Radii\r\n")));
        // The picture number is the step written with two digits: step 14 shows moon14.gif.
        QCOMPARE(f.dialog->phaseStep(), 14);
        QCOMPARE(f.dialog->shownPicture(), kPictures + QStringLiteral("/moon14.gif"));
    }

    // A language installed while the dialog is open rewrites its title and texts at once, the
    // phase counted from its quarter in that language's own order.
    void aLanguageInstalledRewritesTheTexts() {
        // 11 December 2011 is step 15, one day after the full Moon, so the first line fills the
        // pattern "1 day past %1".
        Fixture f;
        f.clock.set(toDateValue(2011, 12, 11));
        f.dialog->show();
        using Key = QPair<QString, QString>;
        // The translation context is the class name with its namespace.
        const QString dialog = QStringLiteral("nuvar::MoonDialog");
        // Each entry maps a context and source text to its translation; a source text missing here
        // stays English.
        TestTranslation german({
            {Key(dialog, QStringLiteral("Moon Phase Calculation")), QStringLiteral("Mondphase")},
            {Key(dialog, QStringLiteral("full Moon")), QStringLiteral("Vollmond")},
            {Key(dialog, QStringLiteral("1 day past %1")), QStringLiteral("1 Tag nach %1")},
            {Key(dialog, QStringLiteral("%1\n Hijri Date %2")), QStringLiteral("%1\nHidschra %2")},
            {Key(dialog, QStringLiteral("Taurus")), QStringLiteral("Stier")},
            {Key(dialog, QStringLiteral("FULL")), QStringLiteral("VOLLMOND")},
            {Key(dialog, QStringLiteral("Moons's Distance is %1Earth Radii\nMoon's Zodiac is %2\n"
                                        "Moon's Ecliptic latitude is %3\nMoon's Ecliptic longitude is %4")),
             QStringLiteral("%1 / %2 / %3 / %4")},
        });
        // Installing the translator posts a LanguageChange event; the next line delivers it at
        // once instead of waiting for the event loop.
        QVERIFY(QCoreApplication::installTranslator(&german));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); // posted to every window
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Mondphase"));
        // The step is unchanged; only the wording is rebuilt.
        QCOMPARE(f.dialog->phaseStep(), 15);
        // The quarter's name is translated first and then placed into the translated pattern:
        // "Vollmond" inside "1 Tag nach %1".
        QCOMPARE(f.lines("lblPhase").mid(0, 2),
                 (QStringList{QStringLiteral("1 Tag nach Vollmond"), QStringLiteral("Hidschra 16")}));
        // The translated distance pattern separates its four values with " / ", so the translated
        // zodiac name shows between two of them.
        QVERIFY2(f.lines("lblDist").first().contains(QStringLiteral(" / Stier / ")),
                 qPrintable(f.lines("lblDist").first()));
        QCOMPARE(f.lines("lblPhase").last(), QStringLiteral("VOLLMOND"));
        // Removing the translator and delivering the event again returns the title and the texts
        // to English.
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Moon Phase Calculation"));
        QCOMPARE(f.lines("lblPhase").first(), QStringLiteral("1 day past full Moon"));
    }

    // Each row gives a day, the picture expected for it, the first phase line and the last phase
    // line.
    void pickedDays_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("wording");
        QTest::addColumn<QString>("phaseName");
        // Step 28 is shown as step 0, moon00.gif.
        QTest::newRow("new moon, step 28 taken as 0") << QDate(2011, 11, 25) << "moon00.gif"
                                                      << "new Moon"
                                                      << "NEW";
        // Three days before new Moon is step 28 - 3 = 25, moon25.gif; the day falls before 2000.
        QTest::newRow("before 2000, waning") << QDate(1990, 6, 20) << "moon25.gif"
                                             << "3 days before new Moon"
                                             << "Morning crescent";
        // Step 7 is the first quarter, moon07.gif.
        QTest::newRow("first quarter") << QDate(2011, 12, 2) << "moon07.gif"
                                       << "first quarter"
                                       << "First quarter";
    }
    // A fresh Fixture shows the clock's day first and then selects the row's day; every row must
    // give five phase lines and no message box.
    void pickedDays() {
        QFETCH(QDate, day);
        QFETCH(QString, picture);
        QFETCH(QString, wording);
        QFETCH(QString, phaseName);
        Fixture f;
        f.dialog->show();
        f.dialog->calendar()->setSelectedDate(day);
        QCOMPARE(f.dialog->shownPicture(), kPictures + QLatin1Char('/') + picture);
        const QStringList lines = f.lines("lblPhase");
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), wording);
        QCOMPARE(lines.last(), phaseName);
        QVERIFY(MessageBox::answered().isEmpty());
    }

    void aMissingPictureIsSaidEachDayAndThePreviousOneStays() {
        // A folder that holds only the full Moon's picture.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(kPictures + QStringLiteral("/moon14.gif"),
                            folder.filePath(QStringLiteral("moon14.gif"))));
        // The first showing finds its picture; 279 keeps that pixmap's cache key so later checks
        // can prove it was never replaced.
        Fixture f(folder.path());
        f.dialog->show();
        QCOMPARE(f.dialog->shownPicture(), folder.filePath(QStringLiteral("moon14.gif")));
        const qint64 fullMoon = f.picture().cacheKey();
        QVERIFY(MessageBox::answered().isEmpty());

        // A missing picture gives one box with this exact text and one tooltip copy. The texts
        // still update, while the picture and shownPicture() keep the previous day's.
        f.pick(2011, 11, 25);
        QCOMPARE(answeredTexts(), QStringList{QStringLiteral("File not found Error Number:53")});
        QCOMPARE(f.tooltipCopies, 1);
        QCOMPARE(f.lines("lblPhase").first(), QStringLiteral("new Moon"));
        QCOMPARE(f.lines("lblPhase").last(), QStringLiteral("NEW"));
        QVERIFY(f.lines("lblDist").first().startsWith(QStringLiteral("Moons's Distance is ")));
        QCOMPARE(f.picture().cacheKey(), fullMoon);
        QCOMPARE(f.dialog->shownPicture(), folder.filePath(QStringLiteral("moon14.gif")));

        // A second missing picture raises its own box, so the box count becomes two.
        f.pick(1990, 6, 20);
        QCOMPARE(MessageBox::answered().size(), 2);
        QCOMPARE(f.lines("lblPhase").first(), QStringLiteral("3 days before new Moon"));
        QCOMPARE(f.picture().cacheKey(), fullMoon);

        // A file that is no picture is said too.
        QFile broken(folder.filePath(QStringLiteral("moon07.gif")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        f.pick(2011, 12, 2);
        // The box text for the unreadable file, compared in full.
        QCOMPARE(answeredTexts().last(), QStringLiteral("Invalid picture Error Number:481"));
        QCOMPARE(f.picture().cacheKey(), fullMoon);
    }

    // Hiding the dialog keeps it, so showing it again keeps the picked day and its texts, even
    // after the clock has moved.
    void escapeHidesAndTheDayStays() {
        Fixture f;
        f.dialog->show();
        f.pick(1990, 6, 20);
        const QString phase = f.label("lblPhase")->text();

        // Wherever the focus is: the calendar's own day table gets the key first otherwise.
        auto* days = f.dialog->calendar()->findChild<QAbstractItemView*>();
        QVERIFY(days);
        QTest::keyClick(days, Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());

        // The clock is moved before the second show; the date stays 1990-06-20 all the same, so
        // showing again does not jump back to today.
        f.clock.set(toDateValue(2011, 12, 10));
        f.dialog->show();
        QCOMPARE(f.dialog->calendar()->selectedDate(), QDate(1990, 6, 20));
        QCOMPARE(f.label("lblPhase")->text(), phase);

        // Other keys do nothing here; Escape on the dialog itself hides it too.
        QTest::keyClick(f.dialog.get(), Qt::Key_A);
        QVERIFY(f.dialog->isVisible());
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());
    }

    // A time zone that cannot be converted is reported once through the failure sink, and the
    // labels keep the text they had before.
    void aTimeZoneBeyondADoubleIsReportedAndTheLabelsStay() {
        Fixture f;
        f.dialog->show();
        const QString phase = f.label("lblPhase")->text();
        // A 1 followed by 400 zeros is 1e400, beyond the largest double (about 1.8e308).
        f.state.currentCity.TimeZone = "1" + std::string(400, '0');
        f.pick(1990, 6, 20);
        QCOMPARE(f.failures.texts, std::vector<std::string>{"In dlgMoon Overflow 6"});
        QCOMPARE(f.label("lblPhase")->text(), phase);
    }

    // The main window with stubbed services. The program folder is a temporary one without a moon
    // folder, so every picture load fails.
    void theMainWindowsCommandsOpenOneDialog() {
        ProgramState state;
        state.currentCity.TimeZone = "5.5";
        state.hijriMonthNames = defaultHijriMonthNames();
        ManualClock clock(toDateValue(2011, 11, 25, 8, 0, 0));
        MainWindowServices services;
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        QTemporaryDir programFolder; // without its moon/ folder
        auto owned = std::make_unique<MainWindow>(state, clock, services);
        MainWindow& window = *owned;
        window.load();
        // Registers the dialog's factory for the Moon window, with the picture folder inside the
        // empty program folder.
        window.setWindowFactory(
            SecondaryWindow::Moon,
            moonDialogFactory(state, clock, window, programFolder.filePath(QStringLiteral("moon"))));
        const auto action = [&](const char* name) {
            return window.findChild<QAction*>(QString::fromLatin1(name));
        };
        // All three commands are enabled once the window has loaded.
        for (const char* name : {"mnutoolsmoonphase", "msyslunar", "Toolbar1_moon"})
            QVERIFY2(action(name)->isEnabled(), name);

        // Tools > Moon Phase: modeless, and it stays loaded once shown.
        action("mnutoolsmoonphase")->trigger();
        auto* dialog = window.findChild<MoonDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        // The first showing selects the clock's day, 25 November 2011.
        QCOMPARE(dialog->calendar()->selectedDate(), QDate(2011, 11, 25));
        // Without pictures the message box shows, and the main window's first panel takes its text
        // as its tooltip too.
        QCOMPARE(answeredTexts(), QStringList{QStringLiteral("File not found Error Number:53")});
        // The panel's text is set, and the next pick fails to load its picture too; the failure
        // copies the panel's text to the panel's tooltip.
        auto* panel = window.findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
        panel->setText(QStringLiteral("Brenlo Software Zododurazid"));
        dialog->calendar()->setSelectedDate(QDate(2011, 12, 10));
        QCOMPARE(panel->toolTip(), QStringLiteral("Brenlo Software Zododurazid"));

        // Closing only hides the dialog: the second command shows the same single instance, with
        // the day still picked.
        dialog->close();
        QVERIFY(!dialog->isVisible());
        action("msyslunar")->trigger();
        QCOMPARE(window.findChildren<MoonDialog*>().size(), 1);
        QCOMPARE(window.findChild<MoonDialog*>(), dialog);
        QCOMPARE(dialog->calendar()->selectedDate(), QDate(2011, 12, 10));
        dialog->hide();

        // The toolbar's button: modal, until Escape.
        QPointer<QWidget> modal;
        // Runs once the toolbar command's modal loop has started: it records the active modal
        // widget and closes it with Escape, so trigger() can return.
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget();
            if (modal)
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        action("Toolbar1_moon")->trigger();
        // The modal widget was the same dialog, shown modally this time, and the picked day is
        // still kept.
        QCOMPARE(modal.data(), static_cast<QWidget*>(dialog));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->calendar()->selectedDate(), QDate(2011, 12, 10));

        // Opened without an owner it is no child of the main window, yet it goes with it: it reads
        // the program's state, which does not outlive the main window.
        QVERIFY(dialog->parentWidget() != &window);
        // The QPointer becomes null once the dialog is deleted; destroying the main window deletes
        // it even though it is not a child.
        const QPointer<MoonDialog> left(dialog);
        owned.reset();
        QVERIFY(!left);
    }
};

QTEST_MAIN(MoonDialogTest)
#include "moon_dialog_test.moc"
