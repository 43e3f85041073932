/*
 * Tests the main window end to end through Fixture, which owns the program state, a ManualClock
 * fixed at 14:30:15 on 12 March 2024, Karachi as the city, and MainWindowServices lambdas that
 * record speech, adhan and warning checks, stored places and registration calls. Each test drives
 * the window with tick(), refreshWaqt(), DrawQibla() or by triggering actions and tray activations
 * found by object name, then reads labels, status panels, the tray icon and the timer. Expected
 * values are recomputed from the core (PrayerCalculator, getNextPrayer, getHijriDate,
 * qiblaBearing) with the same state and clock. init() makes every box answer Ok, so boxes are
 * recorded rather than shown, and cleanup() sets NoButton again. Translations are installed and
 * removed with the LanguageChange events flushed, so the window translates its texts again before
 * the next tick.
 */
#include "astro/hijri.h"
#include "astro/prayer_times.h"
#include "astro/qibla.h"
#include "core/datetime.h"
#include "scheduler/next_prayer.h"
#include "support/test_translation.h"
#include "ui/common/message_box.h"
#include "ui/common/window_helpers.h"
#include "ui/main_window/help_page.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_widgets.h"
#include "ui/main_window/moon_icons.h"
#include "ui/main_window/tray_text.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

using namespace nuvar;

namespace {

// The city most tests start from; its coordinates reappear in the expected location text as
// 24.8608 and 67.0104, and its time zone is held as text, "5".
CityRecord karachi() {
    CityRecord city;
    city.city = "Karachi";
    city.Region = "Sindh";
    city.country = "Pakistan";
    city.CityID = 7;
    city.Latitude = 24.8608;
    city.Longitude = 67.0104;
    city.TimeZone = "5";
    return city;
}

// The main window with its own state, a hand-set clock and recording hooks.
struct Fixture {
    ProgramState state;
    // Clock values count days, so a test can move the clock by a minute with 1.0 / 1440 or by a
    // day with 1.0.
    ManualClock clock{toDateValue(2024, 3, 12, 14, 30, 15)};
    // Receives failures from the test's own PrayerCalculator in expectedDay, keeping them apart
    // from what the window reports.
    RecordingFailureSink calculatorFailures;
    QStringList spoken;
    int adhanChecks = 0;
    int warningChecks = 0;
    QList<bool> startMinimisedCalls;
    int uninstallCalls = 0;
    QMap<QString, QVariant> places; // the stored places of the windows
    // Declared last, so it is destroyed first: the service lambdas capture this and write into the
    // members above, which therefore outlive the window.
    std::unique_ptr<MainWindow> window;

    // withCommands false leaves uninstall, registerStartMinimised and stopSound unset, which
    // menuStatesAtStart uses to see their commands disabled; storedPlaces seeds what readPlace
    // answers; adjustSettings edits the settings just before loadSettings returns them.
    explicit Fixture(bool withCommands = true, QMap<QString, QVariant> storedPlaces = {},
                     std::function<void(SettingsRecord&)> adjustSettings = {})
        : places(std::move(storedPlaces)) {
        state.currentCity = karachi();
        state.hijriMonthNames = defaultHijriMonthNames();
        MainWindowServices services;
        services.readIt = [this](const SpokenText& text) { spoken << QString::fromStdString(text.text); };
        services.nuvaradan = [this] { ++adhanChecks; };
        services.nuvarwarning = [this] { ++warningChecks; };
        // adjustSettings is captured by value, so the lambda does not depend on the constructor's
        // parameter, which ends when the constructor returns.
        services.loadSettings = [adjustSettings] {
            SettingsRecord settings;
            // Transparency 200 and twilight angle 15 reappear in the checks after load: an opacity
            // of 200 / 255 and a defaultTwilightAngle of 15.
            settings.transparency = 200;
            settings.twilightangle = 15;
            if (adjustSettings)
                adjustSettings(settings);
            return settings;
        };
        services.readPlace = [this](const QString& name) { return places.value(name); };
        // Writes merge into places one key at a time, so keys already stored and not written again
        // are kept.
        services.storePlaces = [this](const QList<QPair<QString, QVariant>>& values) {
            for (const auto& [name, value] : values)
                places.insert(name, value);
        };
        if (withCommands) {
            services.uninstall = [this] { ++uninstallCalls; };
            services.registerStartMinimised = [this](bool checked) { startMinimisedCalls << checked; };
            services.stopSound = [] {};
        }
        // load() runs here, so every test starts with a localised window, the timer running and,
        // unless the settings turn it off, the greeting spoken.
        window = std::make_unique<MainWindow>(state, clock, services);
        window->load();
    }

    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    // Cells 0–5 hold the names Fajr, Sun Rise, Zuhr, Asr, Maghrib and Isha; cells 6–11 hold their
    // times in the same order, so i and i + 6 belong to the same prayer.
    QString waqt(int i) const { return label(QStringLiteral("lblWaqt%1").arg(i))->text(); }
    StatusPanel* panel(int n) const {
        return window->findChild<StatusPanel*>(QStringLiteral("sbStatusBarPanel%1").arg(n));
    }
    // Builds a fresh calculator from the window's own state and clock, so the expected times
    // follow any change a test makes to the city, the settings or the time.
    PrayerDay expectedDay() {
        PrayerCalculator calculator(state, calculatorFailures);
        return calculator.calculatetimes(state.currentCity, clock.now());
    }
};

// Services whose adhan check fails at every tick.
MainWindowServices failingAdhanCheck() {
    // Only nuvaradan fails, raising Overflow; the command services stay unset, so the failure that
    // tick reports comes only from that check.
    MainWindowServices services;
    services.readIt = [](const SpokenText&) {};
    services.loadSettings = [] { return SettingsRecord{}; };
    services.nuvaradan = [] { raise(ErrorNumber::Overflow); };
    services.nuvarwarning = [] {};
    return services;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every box in these tests is answered Ok and recorded; the record is emptied before each test
    // so counts and first() refer to this test alone.
    void init() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    // Checks the window right after load(): menu captions from the string table, the 100 ms timer
    // running, the greeting spoken once, the settings applied, the tray tip before the first tick,
    // and the first status panel's banner.
    void loadLocalisesStartsTheCycleAndGreets() {
        Fixture f;
        QCOMPARE(f.window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("nuvar"));
        QCOMPARE(f.action(QStringLiteral("mnuFileExit"))->text(), QStringLiteral("E&xit"));
        QCOMPARE(f.action(QStringLiteral("mnuview"))->text(), QStringLiteral("&View"));
        QCOMPARE(f.action(QStringLiteral("mnuHelpAbout"))->text(), QStringLiteral("&About "));
        QCOMPARE(f.action(QStringLiteral("mnuLocationsNew"))->text(),
                 QStringLiteral("New (Your Latitude and  Longitude)"));
        // The caption keeps its 23 trailing spaces exactly, so trimming would fail this check.
        QCOMPARE(f.action(QStringLiteral("mnudummynuvar"))->text(),
                 QStringLiteral("nuvar") + QString(23, u' '));
        QCOMPARE(f.window->mainTimer().interval(), 100);
        QVERIFY(f.window->mainTimer().isActive());
        QCOMPARE(f.spoken,
                 QStringList{QStringLiteral("In the name of, Allah, the Beneficient, the Merciful")});
        QCOMPARE(f.state.defaultTwilightAngle, Fixed4::fromDouble(15));
        QCOMPARE(f.window->windowOpacity(), 200 / 255.0);
        QCOMPARE(f.window->trayIcon()->toolTip(), QStringLiteral("Starting up..."));
        QVERIFY(f.label(QStringLiteral("lblLoc"))->font().bold());
        QCOMPARE(f.label(QStringLiteral("lblLoc"))->font().pointSize(), 10);
        QCOMPARE(f.panel(1)->text(), QStringLiteral("Nuvar Timings Software Brenlo Software Zododurazid"));
    }

    // The city is cleared after load, so the next tick has to swap the table for the prompt
    // without the window being built again.
    void withoutACityTheWindowSaysSoAndOffersTheChoice() {
        Fixture f;
        f.window->show();
        f.state.currentCity = CityRecord{};
        f.window->tick();
        QCOMPARE(f.label(QStringLiteral("lblLoc"))->text(), QStringLiteral("Select a City from database"));
        // The ten ticks a second that follow look nothing up in the translation.
        struct CountedTranslation : QTranslator {
            mutable int lookups = 0;
            // Reporting itself as not empty keeps the translator in use; translate counts every
            // call and returns an empty string, which leaves the texts as they were.
            bool isEmpty() const override { return false; }
            QString translate(const char*, const char*, const char*, int) const override {
                ++lookups;
                return {};
            }
        } counted;
        QVERIFY(QCoreApplication::installTranslator(&counted));
        const auto removeCounted = qScopeGuard([&] { QCoreApplication::removeTranslator(&counted); });
        // Handles the LanguageChange that the install posted before counting starts, so the
        // lookups made while translating texts again are not counted against the ticks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        counted.lookups = 0;
        for (int i = 0; i < 10; ++i)
            f.window->tick();
        QCOMPARE(counted.lookups, 0);
        // Cells 6–11 (the times) are empty without a city, while the names in 0–5 are not checked
        // here.
        for (int i = 6; i < 12; ++i)
            QVERIFY2(f.waqt(i).isEmpty(), qPrintable(f.waqt(i)));
        QVERIFY(f.label(QStringLiteral("lblNextNuvar"))->text().isEmpty());
        QVERIFY(f.label(QStringLiteral("lblQibla"))->text().isEmpty());
        QCOMPARE(f.window->trayIcon()->toolTip(), QStringLiteral("Select a City from database"));
        auto* choose = f.window->findChild<QPushButton*>(QStringLiteral("cmdSelectCity"));
        QVERIFY(choose->isVisible());
        // The prompt button shares its caption with the city-selection menu command.
        QCOMPARE(choose->text(), f.action(QStringLiteral("mnuLocationsselect"))->text());

        // It opens the city selection, as the menu does.
        bool opened = false;
        // The factory is called with the parent widget and returns the window to open; registering
        // it is what lets the button open something.
        f.window->setWindowFactory(SecondaryWindow::CitySelection, [&](QWidget*) {
            opened = true;
            return new QDialog;
        });
        choose->click();
        QVERIFY(opened);

        // Chosen while the window waits in the tray: it comes back with the times, not the offer.
        f.window->hide();
        f.state.currentCity = karachi();
        f.window->tick();
        f.window->show();
        QVERIFY(!choose->isVisible());
        QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("Line1"))->isVisible());
        QCOMPARE(f.waqt(6), QString::fromStdString(f.expectedDay().fajrText));
        QVERIFY(f.label(QStringLiteral("lblLoc"))->text().startsWith(QStringLiteral("Location: Karachi")));
    }

    // In Arabic the table, the countdown, the Hijri date, the coordinates, the Qibla's degrees and
    // the status clock read in Arabic digits on the language's 12-hour clock; with Latin digits and
    // the 24-hour clock set, in Latin digits on that clock, and back when the settings change again.
    void timesAndDatesInTheReadersClockAndDigits() {
        // The default locale is global, so it is saved here and put back by the guard, even when a
        // check fails and the slot returns early.
        const QLocale before;
        QLocale::setDefault(QLocale(QStringLiteral("ar_SA")));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
        const QRegularExpression arabicDigit(QStringLiteral("[\u0660-\u0669]"));
        {
            Fixture f; // 14:30 in Karachi, 2 Ramadan 1445
            f.window->refreshWaqt();
            for (int i = 6; i < 12; ++i) {
                QVERIFY2(!f.waqt(i).contains(latinDigit) && f.waqt(i).contains(arabicDigit),
                         qPrintable(f.waqt(i)));
                // Every time also ends in one of two suffixes: one for cells 6 and 7 (Fajr and
                // sunrise, before noon) and another for the rest.
                QVERIFY2(f.waqt(i).endsWith(i < 8 ? QStringLiteral("\u0635") : QStringLiteral("\u0645")),
                         qPrintable(f.waqt(i)));
            }
            const QString countdown = f.label(QStringLiteral("lblNextNuvar"))->text();
            QVERIFY2(!countdown.contains(latinDigit) && countdown.contains(arabicDigit),
                     qPrintable(countdown));
            const QString location = f.label(QStringLiteral("lblLoc"))->text();
            // The Hijri day keeps its leading zero in the locale's digits, and no Latin digit is
            // left anywhere in the location text.
            QVERIFY2(location.contains(QStringLiteral("Hijri Date: \u0660\u0662")), qPrintable(location));
            QVERIFY2(!location.contains(latinDigit), qPrintable(location));
            QVERIFY2(location.contains(QStringLiteral("Latitude: \u0662\u0664.\u0668\u0666\u0660\u0668")),
                     qPrintable(location));
            f.window->DrawQibla();
            const QString qibla = f.label(QStringLiteral("lblQibla"))->text();
            QVERIFY2(!qibla.contains(latinDigit) && qibla.contains(arabicDigit), qPrintable(qibla));
            // Panel 3 is the status clock, read here at 14:30 in the locale's digits on its
            // 12-hour clock.
            QCOMPARE(f.panel(3)->text(), QStringLiteral("\u0662:\u0663\u0660 \u0645"));
        }
        // Built inside a new Fixture so the changed settings take effect through loadSettings, the
        // same path as at start.
        Fixture f({}, {}, [](SettingsRecord& settings) {
            settings.latindigits = true;
            settings.clockhours = 24;
        });
        f.window->refreshWaqt();
        // The pattern allows only two-digit hours and minutes, so 24-hour times must be
        // zero-padded, such as 05:12.
        const QRegularExpression twentyFourHour(QStringLiteral("^[0-2][0-9]:[0-5][0-9]$"));
        for (int i = 6; i < 12; ++i)
            QVERIFY2(twentyFourHour.match(f.waqt(i)).hasMatch(), qPrintable(f.waqt(i)));
        // Isha in Karachi on this date falls after 19:00, which only the 24-hour clock writes with
        // a leading 19.
        QVERIFY(f.waqt(11).startsWith(QStringLiteral("19:")));
        QCOMPARE(f.panel(3)->text(), QStringLiteral("14:30"));
        // Right to left, a negative coordinate keeps its minus before its digits.
        f.window->setLayoutDirection(Qt::RightToLeft);
        // The negative longitude is expected wrapped in directional isolate marks, which keep the
        // minus in front of its digits inside right-to-left text.
        f.state.currentCity.Longitude = -67.61667;
        f.window->refreshWaqt();
        QVERIFY2(f.label(QStringLiteral("lblLoc"))->text().contains(QStringLiteral("\u2066-67.61667\u2069")),
                 qPrintable(f.label(QStringLiteral("lblLoc"))->text()));
        QVERIFY(f.label(QStringLiteral("lblLoc"))->text().contains(QStringLiteral("Hijri Date: 02")));
        QVERIFY(!f.label(QStringLiteral("lblNextNuvar"))->text().contains(arabicDigit));
        f.window->DrawQibla();
        QVERIFY(!f.label(QStringLiteral("lblQibla"))->text().contains(arabicDigit));

        // The settings changed while the window runs: its texts follow at once.
        f.state.settings.latindigits = false;
        f.state.settings.clockhours = 12;
        f.window->tick();
        const QRegularExpression arabicTwelveHour(
            QStringLiteral("^[\u0660-\u0669]+:[\u0660-\u0669]{2} [\u0635\u0645]$"));
        QVERIFY2(arabicTwelveHour.match(f.waqt(11)).hasMatch(), qPrintable(f.waqt(11)));
        QCOMPARE(f.panel(3)->text(), QStringLiteral("\u0662:\u0663\u0660 \u0645"));
        const QString qibla = f.label(QStringLiteral("lblQibla"))->text();
        QVERIFY2(!qibla.contains(latinDigit) && qibla.contains(arabicDigit), qPrintable(qibla));
    }

    // A label's font is worked out when its text or its room changes, and set only when it
    // differs: a refresh that leaves the location's and the Qibla's texts alone leaves their
    // fonts alone, however far a long text had them shrink.
    void fittedFontsAreSetOnlyWhenTheyChange() {
        Fixture f;
        // A name long enough that the location label must shrink its font below the designed 10
        // points to fit.
        f.state.currentCity.city = "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch";
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->tick();
        QLabel* location = f.label(QStringLiteral("lblLoc"));
        QVERIFY(location->font().pointSizeF() < 10); // shrunk for the long name
        // Counts FontChange events for each watched label and never consumes them; a label with no
        // entry reads as 0.
        struct FontChanges : QObject {
            QMap<QObject*, int> count;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::FontChange)
                    ++count[watched];
                return false;
            }
        } changes;
        QLabel* qibla = f.label(QStringLiteral("lblQibla"));
        location->installEventFilter(&changes);
        qibla->installEventFilter(&changes);
        // One minute later the countdown text changes but the location and Qibla texts do not, so
        // neither label should get a new font, though the location's is still shrunk.
        f.clock.set(f.clock.now() + 1.0 / 1440); // the next minute: a new countdown, the same place
        f.window->tick();
        f.window->tick();
        QCOMPARE(changes.count.value(location), 0);
        QCOMPARE(changes.count.value(qibla), 0);
        // Another place: the location's font once, from its designed size.
        f.state.currentCity = karachi();
        f.window->tick();
        QCOMPARE(changes.count.value(location), 1);
        QCOMPARE(location->font().pointSizeF(), 10.0);
        QCOMPARE(changes.count.value(qibla), 0);
    }

    // At 14:30 Asr is next, so cells 3 and 9 (its name and time, i % 6 == 3) fill their background
    // and take the highlighted-text colour; every other cell keeps a red text colour and no filled
    // background.
    void theNextEventsColumnIsMarked() {
        Fixture f; // 14:30 in Karachi: Asr comes next
        f.window->refreshWaqt();
        QVERIFY(f.label(QStringLiteral("lblNextNuvar"))->text().contains(QStringLiteral("ASR")));
        for (int i = 0; i < 12; ++i) {
            QLabel* label = f.label(QStringLiteral("lblWaqt%1").arg(i));
            const bool marked = i % 6 == 3;
            QCOMPARE(label->autoFillBackground(), marked);
            QCOMPARE(label->palette().color(QPalette::WindowText),
                     marked ? label->palette().color(QPalette::HighlightedText) : QColor(255, 0, 0));
        }
        // Past Isha the next is tomorrow's Fajr.
        f.clock.set(toDateValue(2024, 3, 12, 23, 0, 0));
        f.window->refreshWaqt();
        QVERIFY(f.label(QStringLiteral("lblWaqt0"))->autoFillBackground());
        QVERIFY(!f.label(QStringLiteral("lblWaqt3"))->autoFillBackground());
    }

    void placesAlwaysOnTopAndTheClocksVisibilityAreStoredAndRestored() {
        QMap<QString, QVariant> stored;
        {
            Fixture f;
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
            f.window->move(40, 30);
            // Turns always-on-top on and the star clock off, so both stored values differ from
            // their defaults at start.
            f.action(QStringLiteral("mnuviewtop"))->trigger();
            QVERIFY(f.action(QStringLiteral("mnuviewstarclock"))->isChecked());
            f.action(QStringLiteral("mnuviewstarclock"))->trigger();
            // A round trip through the tray keeps the window above the others.
            f.window->minimiseToTray();
            f.window->Restore();
            QVERIFY(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(f.action(QStringLiteral("mnuviewtop"))->isChecked());
            f.window->minimiseToTray();
            // places belongs to the fixture, so it is copied here, while the fixture still exists,
            // for the checks and the second window below.
            stored = f.places;
        }
        // Stored as numbers: always-on-top 1, the clock hidden 0, and the window's left and top as
        // moved above.
        QCOMPARE(stored.value(QStringLiteral("alwaysontop")).toInt(), 1);
        QCOMPARE(stored.value(QStringLiteral("clockvisible")).toInt(), 0);
        QCOMPARE(stored.value(QStringLiteral("mainleft")).toInt(), 40);
        QCOMPARE(stored.value(QStringLiteral("maintop")).toInt(), 30);

        // A new window reading the stored places starts at 40, 30, above the others, with the star
        // clock unchecked.
        Fixture again(true, stored);
        QCOMPARE(again.window->pos(), QPoint(40, 30));
        QVERIFY(again.action(QStringLiteral("mnuviewtop"))->isChecked());
        QVERIFY(again.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!again.action(QStringLiteral("mnuviewstarclock"))->isChecked());

        // A place beyond a screen that has shrunk since is brought back onto it.
        stored.insert(QStringLiteral("mainleft"), 20000);
        stored.insert(QStringLiteral("maintop"), -500);
        Fixture shrunk(true, stored);
        const QRect screen = shrunk.window->screen()->availableGeometry();
        QVERIFY2(screen.contains(shrunk.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(shrunk.window->x()).arg(shrunk.window->y())));
    }

    void aStillIconShowsTodaysPhaseAndTheHiddenWindowWakesOnceASecond() {
        // speakgreeting off makes load() speak nothing; animatetrayicon off keeps the icon on
        // today's moon phase.
        Fixture f(true, {}, [](SettingsRecord& settings) {
            settings.animatetrayicon = false;
            settings.speakgreeting = false;
        });
        QVERIFY(f.spoken.isEmpty());
        f.window->tick();
        // Three ticks in a row leave the frame where it was: a still icon does not advance.
        const int still = f.window->iconFrame();
        f.window->tick();
        f.window->tick();
        QCOMPARE(f.window->iconFrame(), still);
        // 12 March 2024 is two days after the new moon.
        QVERIFY2(still >= 1 && still <= 3, qPrintable(QString::number(still)));
        // The window was never shown, so it counts as hidden and the timer slows to 1000 ms; shown
        // and ticked once, it goes back to 100 ms.
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.window->mainTimer().interval(), 1000);
        f.window->show();
        f.window->tick();
        QCOMPARE(f.window->mainTimer().interval(), 100);

        // Equal cache keys show the window icon is the very icon moonIcon gives for that frame,
        // not only a picture that looks the same.
        QCOMPARE(f.window->windowIcon().cacheKey(), moonIcon(still).cacheKey());

        // Animated, the hidden window keeps its ten ticks a second for the icon.
        f.state.settings.animatetrayicon = true;
        f.window->hide();
        f.window->tick();
        // Animated and hidden, one tick moves the icon by nextMoonFrame and the timer stays at 100
        // ms so the tray animation keeps its pace.
        QCOMPARE(f.window->iconFrame(), nextMoonFrame(still));
        QCOMPARE(f.window->mainTimer().interval(), 100);
        // The tray runs on; the window's icon, seen only in a window switcher, keeps today's phase.
        f.window->show();
        f.window->tick();
        QCOMPARE(f.window->trayIcon()->icon().cacheKey(), moonIcon(f.window->iconFrame()).cacheKey());
        QCOMPARE(f.window->windowIcon().cacheKey(), moonIcon(still).cacheKey());
    }

    void menuStatesAtStart() {
        Fixture f;
        // Defaults at start: toolbar, status bar and star clock on, always-on-top and
        // start-minimised off, and both tray window commands enabled.
        QVERIFY(f.action(QStringLiteral("mnuViewToolbar"))->isChecked());
        QVERIFY(f.action(QStringLiteral("mnuViewStatusBar"))->isChecked());
        QVERIFY(!f.action(QStringLiteral("mnuviewtop"))->isChecked());
        QVERIFY(f.action(QStringLiteral("mnuviewstarclock"))->isChecked());
        QVERIFY(!f.action(QStringLiteral("mpopsysstartminimized"))->isChecked());
        QVERIFY(f.action(QStringLiteral("mpopsysrestore"))->isEnabled());
        QVERIFY(f.action(QStringLiteral("mpopsysminimize"))->isEnabled());
        // Windows that are not registered leave their commands disabled.
        for (const char* name :
             {"mnuLocationsNew", "mnuLocationsOpen", "mnuLocationsselect", "mnuLocationsEdit", "mnureports",
              "mnuViewOptions", "mnuToolsOptions", "mnutoolsmoonphase", "mnuHelpAbout", "mpopabout",
              "msyslunar", "mnuViewWebBrowser"})
            QVERIFY2(!f.action(QString::fromLatin1(name))->isEnabled(), name);
        // Registering the About window enables every command that opens it: the Help menu item,
        // the tray popup item and toolbar button Toolbar1_nine.
        f.window->setWindowFactory(SecondaryWindow::About, [](QWidget*) { return new QDialog; });
        QVERIFY(f.action(QStringLiteral("mnuHelpAbout"))->isEnabled());
        QVERIFY(f.action(QStringLiteral("mpopabout"))->isEnabled());
        QVERIFY(f.action(QStringLiteral("Toolbar1_nine"))->isEnabled());

        // Without the command services, uninstall and start-minimised are disabled.
        Fixture bare(false);
        QVERIFY(!bare.action(QStringLiteral("mnuuninstall"))->isEnabled());
        QVERIFY(!bare.action(QStringLiteral("mpopsysstartminimized"))->isEnabled());
    }

    void tickFillsTheDisplayFromTheCore() {
        Fixture f;
        f.window->tick();
        // The reference times come from the core with the same state and clock, so the labels are
        // checked against exact strings, not against a rule.
        const PrayerDay day = f.expectedDay();
        const QStringList names{"Fajr", "Sun Rise", "Zuhr", "Asr", "Maghrib", "Isha"};
        // Cell 9 is expected to show the Shafi Asr for a city not marked Hanafi.
        const std::string times[6] = {day.fajrText,     day.sunriseText, day.zuhrText,
                                      day.asrShafiText, day.maghribText, day.ishaText};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.waqt(i), names[i]);
            QCOMPARE(f.waqt(6 + i), QString::fromStdString(times[i]));
        }
        // The two Asr times must differ, otherwise the Hanafi check below could not tell the
        // difference.
        QVERIFY(day.asrShafiText != day.asrHanafiText);
        // Bold, at most 12 points, and the times all in one size.
        const QFont timeFont = f.label(QStringLiteral("lblWaqt9"))->font();
        QVERIFY(timeFont.bold());
        // A lower bound of 7 points catches a size that has shrunk to nothing, and equal fonts
        // across 6–11 show that all times share one fitted size.
        QVERIFY(timeFont.pointSize() <= 12 && timeFont.pointSize() >= 7);
        for (int i = 6; i < 12; ++i)
            QCOMPARE(f.label(QStringLiteral("lblWaqt%1").arg(i))->font(), timeFont);

        RecordingFailureSink sink;
        // getHijriDate separates its lines with carriage returns; the label uses line feeds, so
        // they are swapped before comparing.
        const QString hijri =
            QString::fromStdString(getHijriDate(f.clock.now(), f.state.hijriMonthNames, sink))
                .replace(u'\r', u'\n');
        QCOMPARE(f.label(QStringLiteral("lblLoc"))->text(),
                 QStringLiteral("Location: Karachi\nSindh, Pakistan\nLatitude: 24.8608\n Longitude: 67.0104\n"
                                "Hijri Date: ") +
                     hijri);
        PrayerCalculator calculator(f.state, sink);
        const std::string countdown = getNextPrayer(calculator, f.state.currentCity, f.clock.now()).text;
        QCOMPARE(f.label(QStringLiteral("lblNextNuvar"))->text(), QString::fromStdString(countdown));
        // One tick runs each of the adhan and warning checks once.
        QCOMPARE(f.adhanChecks, 1);
        QCOMPARE(f.warningChecks, 1);

        // A Hanafi location shows the later Asr at the next tick; a new day shows at the first tick after
        // midnight.
        f.state.currentCity.isHanafi = true;
        f.window->tick();
        QCOMPARE(f.waqt(9), QString::fromStdString(day.asrHanafiText));
        // A second after midnight on a day in June: both the Fajr time and the Hijri date must
        // already belong to the new day.
        f.clock.set(toDateValue(2024, 6, 20, 0, 0, 1));
        f.window->tick();
        QCOMPARE(f.waqt(6), QString::fromStdString(f.expectedDay().fajrText));
        QVERIFY(f.waqt(6) != QString::fromStdString(day.fajrText));
        QVERIFY(f.label(QStringLiteral("lblLoc"))->text() !=
                QStringLiteral("Location: Karachi\nSindh, Pakistan\n"
                               "Latitude: 24.8608\n Longitude: 67.0104\n"
                               "Hijri Date: ") +
                    hijri);
    }

    // A named method in polar day: the prayers without a time show the mark and the status line
    // says why; the Hijri date follows the user's adjustment.
    void tickShowsPolarDaysAndTheAdjustedHijriDate() {
        Fixture f;
        // At 69.65° north on 21 June the Sun stays up all day, so times that depend on sunset or
        // twilight cannot be computed; the named method mwl is used.
        f.state.currentCity.city = "Tromso";
        f.state.currentCity.Latitude = 69.65;
        f.state.currentCity.Longitude = 18.96;
        f.state.currentCity.TimeZone = "1";
        f.state.settings.calculation.method = "mwl";
        f.state.settings.calculation.hijriAdjustment = 1;
        f.clock.set(toDateValue(2026, 6, 21, 10, 0, 0));
        f.window->tick();
        const QString none = QString::fromStdString(std::string(kNoTimeText));
        // Prayers without a time show kNoTimeText, while Zuhr, which needs only the Sun's highest
        // point, keeps its time.
        QCOMPARE(f.waqt(6), none);                                             // Fajr
        QCOMPARE(f.waqt(7), none);                                             // sunrise
        QCOMPARE(f.waqt(8), QString::fromStdString(f.expectedDay().zuhrText)); // Zuhr
        QCOMPARE(f.waqt(10), none);                                            // Maghrib
        // The status line gives the reason, and its tooltip repeats it word for word.
        QCOMPARE(f.panel(1)->text(), QStringLiteral("Polar day: the Sun does not set today"));
        QCOMPARE(f.panel(1)->toolTip(), f.panel(1)->text());
        // At 10:00 with no Fajr or sunrise time, the next prayer is Zuhr.
        QVERIFY(f.label(QStringLiteral("lblNextNuvar"))->text().endsWith(QStringLiteral("ZUHR")));

        RecordingFailureSink sink;
        // An adjustment of 1 must show the plain Hijri date for one day later (now + 1.0 day).
        const QString tomorrow =
            QString::fromStdString(getHijriDate(f.clock.now() + 1.0, f.state.hijriMonthNames, sink))
                .replace(u'\r', u'\n');
        QVERIFY2(
            f.label(QStringLiteral("lblLoc"))->text().endsWith(QStringLiteral("Hijri Date: ") + tomorrow),
            qPrintable(f.label(QStringLiteral("lblLoc"))->text()));
    }

    // The frame starts at 0 and each tick adds one: after 27 ticks it is 27, the 28th wraps it to
    // 0 and the 29th gives 1, with the tray icon following each frame.
    void iconRunsThroughTwentyEightFrames() {
        Fixture f;
        QCOMPARE(f.window->iconFrame(), 0);
        QList<int> frames;
        for (int i = 0; i < 28; ++i) {
            f.window->tick();
            frames << f.window->iconFrame();
        }
        QCOMPARE(frames.first(), 1);
        QCOMPARE(frames.at(26), 27);
        QCOMPARE(frames.last(), 0);
        QCOMPARE(f.window->trayIcon()->icon().cacheKey(), moonIcon(0).cacheKey());
        f.window->tick();
        QCOMPARE(f.window->iconFrame(), 1);
        QCOMPARE(f.window->trayIcon()->icon().cacheKey(), moonIcon(1).cacheKey());
    }

    void moonFramesFollowThePhase() {
        // Counts pixels that are both bright (gray above 180) and nearly opaque (alpha above 200),
        // out of 48 × 48 = 2304.
        const auto litShare = [](int frame) {
            const QImage image = drawMoonFrame(frame);
            int lit = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    lit += qGray(image.pixel(x, y)) > 180 && qAlpha(image.pixel(x, y)) > 200;
            return lit;
        };
        QCOMPARE(drawMoonFrame(3).size(), QSize(48, 48));
        // New moon under 20 lit pixels, full moon over 1300, first quarter between 500 and 900,
        // and frame 4 less lit than frame 7.
        QVERIFY(litShare(0) < 20);                       // new moon
        QVERIFY(litShare(14) > 1300);                    // full moon
        QVERIFY(litShare(7) > 500 && litShare(7) < 900); // first quarter: half lit
        QVERIFY(litShare(4) < litShare(7));
        // Waxing frames are lit on the right, waning ones on the left.
        const QImage waxing = drawMoonFrame(5);
        const QImage waning = drawMoonFrame(23);
        // Sampled on the middle row, y 24: x 40 lies in the right half and x 8 in the left.
        QVERIFY(qGray(waxing.pixel(40, 24)) > qGray(waxing.pixel(8, 24)));
        QVERIFY(qGray(waning.pixel(8, 24)) > qGray(waning.pixel(40, 24)));
    }

    void tooltipIsCutToItsField_data() {
        QTest::addColumn<QString>("countdown");
        QTest::addColumn<QString>("tip");
        // Character 13 is a carriage return; the tray tip is built with them and the window swaps
        // them for line feeds.
        const QString cr(QChar(13));
        // For "ISHA": a space, CR, ISHA, CR, CR and two spaces make 10 characters, padded with
        // spaces to 64.
        QTest::newRow("short is padded")
            << "ISHA" << (" " + cr + "ISHA" + cr + cr + "  ").leftJustified(64, u' ');
        const QString longText = QString(70, u'x');
        // Seventy x's after the space and CR make 72 characters, cut to the first 64.
        QTest::newRow("long is cut") << longText << (" " + cr + longText).left(64);
    }
    void tooltipIsCutToItsField() {
        QFETCH(QString, countdown);
        QFETCH(QString, tip);
        QCOMPARE(trayTooltip(countdown), tip);
        QCOMPARE(trayTooltip(countdown).size(), 64);
    }

    void tickPutsTheCountdownIntoTheTrayTip() {
        Fixture f;
        f.window->tick();
        const QString countdown = f.label(QStringLiteral("lblNextNuvar"))->text();
        // The window's tray tip is trayTooltip of the countdown label with the carriage returns
        // turned into line feeds.
        QCOMPARE(f.window->trayIcon()->toolTip(), trayTooltip(countdown).replace(u'\r', u'\n'));
    }

    // A language installed while the window runs shows at once in its menus, toolbar, tray menu,
    // time table, location, countdown and tray tip; taken away, the English comes back as it was.
    void languageChangeRetranslatesTheWindow() {
        Fixture f;
        // At 13:30:15 Asr is over two hours away, so the countdown takes its full
        // hours-and-minutes form.
        f.clock.set(toDateValue(2024, 3, 12, 13, 30, 15)); // Asr in over two hours
        f.window->tick();
        // Collects every kind of text the language change must reach: menu, tray menu, toolbar
        // tip, table cells, location, countdown, Qibla and tray tip.
        const auto shown = [&f] {
            QStringList texts;
            for (const char* item : {"mnuLocations", "mnuLocationsNew", "mpopsysrestore"})
                texts << f.action(QString::fromLatin1(item))->text();
            texts << f.action(QStringLiteral("Toolbar1_one"))->toolTip();
            for (const char* label : {"lblWaqt0", "lblWaqt3", "lblLoc", "lblNextNuvar", "lblQibla"})
                texts << f.label(QString::fromLatin1(label))->text();
            texts << f.window->trayIcon()->toolTip();
            return texts;
        };
        const QStringList english = shown();

        using Key = QPair<QString, QString>;
        // Texts are looked up under two contexts: the window's class name and PrayerWords, for the
        // prayer names and countdown parts.
        const QString window = QStringLiteral("nuvar::MainWindow");
        const QString words = QStringLiteral("PrayerWords");
        // The location template reorders its arguments and the countdown template puts the
        // prayer's name first, so the window must build these texts through the templates, not by
        // joining fixed pieces.
        TestTranslation german({
            {Key(window, QStringLiteral("Location")), QStringLiteral("Ort")},
            {Key(window, QStringLiteral("New (Your Latitude and  Longitude)")), QStringLiteral("Neu")},
            {Key(window, QStringLiteral("&Restore")), QStringLiteral("&Wiederherstellen")},
            {Key(window, QStringLiteral("Options...")), QStringLiteral("Optionen...")},
            {Key(window, QStringLiteral("Location: %1\n%2\nLatitude: %3\n Longitude: %4\nHijri Date: %5")),
             QStringLiteral("%1, %2 (%3 %4)\nH %5")},
            {Key(words, QStringLiteral("Fajr")), QStringLiteral("Morgengebet")},
            {Key(words, QStringLiteral("Asr")), QStringLiteral("Nachmittagsgebet")},
            {Key(words, QStringLiteral("ASR")), QStringLiteral("NACHMITTAG")},
            {Key(words, QStringLiteral("%n Hours")), QStringLiteral("%n Std.")},
            {Key(words, QStringLiteral("%n Minutes")), QStringLiteral("%n Min.")},
            {Key(words, QStringLiteral("%1 and %2 for %3")), QStringLiteral("%3 in %1 und %2")},
            {Key(words, QStringLiteral("Qibla Direction= %1 Degrees from North Anticlockwise")),
             QStringLiteral("Qibla: %1°")},
        });
        QVERIFY(QCoreApplication::installTranslator(&german));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); // posted to every window
        f.window->tick();

        RecordingFailureSink sink;
        const QString hijri =
            QString::fromStdString(getHijriDate(f.clock.now(), f.state.hijriMonthNames, sink))
                .replace(u'\r', u'\n');
        PrayerCalculator calculator(f.state, f.calculatorFailures);
        const NextPrayer next = getNextPrayer(calculator, f.state.currentCity, f.clock.now());
        QCOMPARE(next.name, std::string("ASR"));
        // More than one hour and more than one minute make both plural forms (%n Hours, %n
        // Minutes) appear with counts above one.
        QVERIFY2(next.minutes / 60 > 1 && next.minutes % 60 > 1, // the countdown's full form
                 qPrintable(QString::number(next.minutes)));
        const QString countdown =
            QStringLiteral("NACHMITTAG in %1 Std. und %2 Min.").arg(next.minutes / 60).arg(next.minutes % 60);
        const QStringList expected{QStringLiteral("Ort"),
                                   QStringLiteral("Neu"),
                                   QStringLiteral("&Wiederherstellen"),
                                   QStringLiteral("Optionen..."),
                                   QStringLiteral("Morgengebet"),
                                   QStringLiteral("Nachmittagsgebet"),
                                   QStringLiteral("Karachi, Sindh, Pakistan (24.8608 67.0104)\nH ") + hijri,
                                   countdown,
                                   QStringLiteral("Qibla: %1°")
                                       .arg(QString::fromStdString(qiblaAnticlockwiseText(
                                           qiblaBearing(karachi().Latitude, karachi().Longitude)))),
                                   trayTooltip(countdown).replace(u'\r', u'\n')};
        QCOMPARE(shown(), expected);
        // After the translator is removed and the change flushed, every text must equal the
        // English captured before the install.
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        f.window->tick();
        QCOMPARE(shown(), english);
    }

    // The help page opens under a translated title from a copy; its text stays as written, and
    // without a new title (or a page to copy) the page itself opens.
    void helpPageTakesATranslatedTitle() {
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("nuvarhelp.html"));
        const QByteArray text =
            "<html lang=\"en\">\n<head><title>nuvar help</title></head>\n<body>Text</body>\n";
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        const QString copies = folder.filePath(QStringLiteral("cache/nuvar"));

        // The page's own title asked for: the original path is returned and no copy is made.
        QCOMPARE(helpPageTitled(page, QStringLiteral("nuvar help"), copies), page);
        // A page that does not exist is returned as it is, even when a new title is asked for.
        QCOMPARE(
            helpPageTitled(folder.filePath(QStringLiteral("missing.html")), QStringLiteral("Hilfe"), copies),
            folder.filePath(QStringLiteral("missing.html")));
        // A different title makes a copy under copies with the same file name; <, > and & in the
        // title are written as HTML entities and the rest of the page stays byte for byte.
        const QString copy = helpPageTitled(page, QStringLiteral("Hilfe <nuvar> & mehr"), copies);
        QCOMPARE(copy, copies + QStringLiteral("/nuvarhelp.html"));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray(text).replace("nuvar help", "Hilfe &lt;nuvar&gt; &amp; mehr"));
    }

    void trayClicksMapToTheFiveActions() {
        // 400 ms is the window for a double right click; times are in milliseconds.
        TrayClickReader reader(400);
        QCOMPARE(reader.read(QSystemTrayIcon::Trigger, 0), TrayAction::Restore);
        // A left click and a double click both restore.
        QCOMPARE(reader.read(QSystemTrayIcon::DoubleClick, 10), TrayAction::Restore);
        QCOMPARE(reader.read(QSystemTrayIcon::Context, 1000), TrayAction::PopupMenu);
        // Two right clicks 300 ms apart, within 400, hide the windows; the click at 1500 starts a
        // new pair and opens the menu, and 2000, 500 ms later, does too.
        QCOMPARE(reader.read(QSystemTrayIcon::Context, 1300), TrayAction::HideWindows);
        QCOMPARE(reader.read(QSystemTrayIcon::Context, 1500), TrayAction::PopupMenu);
        QCOMPARE(reader.read(QSystemTrayIcon::Context, 2000), TrayAction::PopupMenu);
        QCOMPARE(reader.read(QSystemTrayIcon::MiddleClick, 2100), TrayAction::None);
    }

    // A StatusNotifier host reports no right double click: every menu request opens the menu,
    // and the secondary activate (middle click) hides the windows in its place.
    void statusNotifierActionsMapToTheFiveActions() {
        // For this kind of tray, right clicks never pair: the second Context 100 ms later still
        // opens the menu, and the middle click hides the windows.
        TrayClickReader reader(400, TrayKind::StatusNotifier);
        QCOMPARE(reader.read(QSystemTrayIcon::Trigger, 0), TrayAction::Restore);
        QCOMPARE(reader.read(QSystemTrayIcon::Context, 1000), TrayAction::PopupMenu);
        QCOMPARE(reader.read(QSystemTrayIcon::Context, 1100), TrayAction::PopupMenu);
        QCOMPARE(reader.read(QSystemTrayIcon::MiddleClick, 1200), TrayAction::HideWindows);
        QCOMPARE(reader.read(QSystemTrayIcon::Unknown, 1300), TrayAction::None);
    }

    void popupStatesFollowRestoreAndMinimise() {
        Fixture f;
        QAction* restore = f.action(QStringLiteral("mpopsysrestore"));
        QAction* minimise = f.action(QStringLiteral("mpopsysminimize"));
        f.window->show();
        f.window->Restore();
        QVERIFY(f.window->isVisible());
        // While the window is restored, only minimise is enabled; after minimising the two swap,
        // and restore swaps them back.
        QVERIFY(!restore->isEnabled());
        QVERIFY(minimise->isEnabled());

        minimise->trigger();
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.window->isMinimized());
        QVERIFY(restore->isEnabled());
        QVERIFY(!minimise->isEnabled());

        restore->trigger();
        QVERIFY(f.window->isVisible());
        QVERIFY(!f.window->isMinimized());
        QVERIFY(!restore->isEnabled());
        QVERIFY(minimise->isEnabled());

        // The window menu's variant hides without touching the popup's states.
        f.action(QStringLiteral("mnuviewminimise"))->trigger();
        QVERIFY(!f.window->isVisible());
        QVERIFY(!restore->isEnabled());
        QVERIFY(minimise->isEnabled());

        // A right double-click hides; a left click restores anyway.
        f.window->Restore();
        // Two right clicks in a row hide the window as a double click would; a left click still
        // restores it.
        f.window->handleTrayActivation(QSystemTrayIcon::Context);
        f.window->handleTrayActivation(QSystemTrayIcon::Context);
        QVERIFY(!f.window->isVisible());
        QVERIFY(!restore->isEnabled());
        QCOMPARE(f.spoken.count(QStringLiteral("Bismilla")), 1);
        f.window->handleTrayActivation(QSystemTrayIcon::Trigger);
        QVERIFY(f.window->isVisible());
    }

    void startMinimisedSwapsThePopupStates() {
        Fixture f;
        // Starts hidden with the popup states as after a minimise: restore enabled, minimise
        // disabled.
        f.window->startMinimised();
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.action(QStringLiteral("mpopsysrestore"))->isEnabled());
        QVERIFY(!f.action(QStringLiteral("mpopsysminimize"))->isEnabled());
    }

    // Centred at its first show; afterwards it stays where the user put it.
    void restoreFromTheTrayKeepsTheWindowsPlace() {
        Fixture f;
        f.window->show();
        const QRect screen = f.window->screen()->geometry();
        // Centred on first show, with integer halves of the difference between the screen's and
        // the window's sizes.
        QCOMPARE(f.window->x(), (screen.width() - f.window->width()) / 2);
        QCOMPARE(f.window->y(), (screen.height() - f.window->height()) / 2);
        f.window->move(10, 20);
        f.action(QStringLiteral("mpopsysminimize"))->trigger();
        f.window->Restore();
        QCOMPARE(f.window->pos(), QPoint(10, 20));
    }

    void statusPanelClickShowsThenReplacesTheText() {
        Fixture f;
        // Panel 1 shows the reported text and holds it in its tooltip.
        f.window->reportFailure("in refresh waqt Overflow 6");
        QCOMPARE(f.panel(1)->toolTip(), QStringLiteral("in refresh waqt Overflow 6"));
        // Clicking shows the full text in an information box titled Brenlo Nuvar Information, then
        // replaces the panel's text with the banner while the tooltip keeps the failure.
        QTest::mouseClick(f.panel(1), Qt::LeftButton);
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().title, QStringLiteral("Brenlo Nuvar Information"));
        QCOMPARE(MessageBox::answered().first().text, QStringLiteral("in refresh waqt Overflow 6"));
        QCOMPARE(MessageBox::answered().first().icon, QMessageBox::Information);
        QCOMPARE(f.panel(1)->text(), QStringLiteral("Brenlo Software Zododurazid"));
        QCOMPARE(f.panel(1)->toolTip(), QStringLiteral("in refresh waqt Overflow 6"));

        // Panel 2 holds the date (12 March), and clicking it shows that same text in a box before
        // the banner replaces it.
        const QString date = f.panel(2)->text();
        QVERIFY(date.contains(QStringLiteral("12")));
        QTest::mouseClick(f.panel(2), Qt::LeftButton);
        QCOMPARE(MessageBox::answered().last().text, date);
        QCOMPARE(f.panel(2)->text(), QStringLiteral("Brenlo Software Zododurazid"));
    }

    void failingTickStepShowsTheTimerBox() {
        ProgramState state;
        state.currentCity = karachi();
        ManualClock clock(toDateValue(2024, 3, 12, 14, 30, 0));
        MainWindow window(state, clock, failingAdhanCheck());
        window.load();
        // An earlier failure and a changed tooltip show what the tick's box does to panel 1
        // afterwards.
        window.reportFailure("earlier failure");
        window.findChild<StatusPanel*>(QStringLiteral("sbStatusBarPanel1"))->setToolTip(QStringLiteral("x"));
        window.tick();
        QCOMPARE(MessageBox::answered().size(), 1);
        // The adhan check's Overflow inside tick shows one box, " Timer Overflow 6", with its
        // leading space.
        QCOMPARE(MessageBox::answered().first().text, QStringLiteral(" Timer Overflow 6"));
        // After the box, the tooltip repeats the panel's text; the rest of the tick still ran.
        QCOMPARE(window.findChild<StatusPanel*>(QStringLiteral("sbStatusBarPanel1"))->toolTip(),
                 QStringLiteral("earlier failure"));
        // Frame 1 and a Qibla text show that the tick went on past the failing check.
        QCOMPARE(window.iconFrame(), 1);
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblQibla"))->text().isEmpty());
    }

    // Panel 1 and the timer's box word the table's descriptions in the program's language; the
    // procedure's name, the number and a description from elsewhere stay as they are. Without the
    // translation the texts are the English ones, byte for byte.
    void failuresReadInTheProgramsLanguage() {
        ProgramState state;
        state.currentCity = karachi();
        ManualClock clock(toDateValue(2024, 3, 12, 14, 30, 0));
        MainWindowServices services = failingAdhanCheck();
        // The start-minimised command fails with the table's access error, one of the descriptions
        // the German translation covers.
        services.registerStartMinimised = [](bool) { raise(ErrorNumber::PathFileAccessError); };
        MainWindow window(state, clock, services);
        window.load();
        const auto panel = [&window] {
            return window.findChild<StatusPanel*>(QStringLiteral("sbStatusBarPanel1"));
        };
        struct Case {
            std::function<void()> fail;
            QString english;
            QString german;
        };
        const std::vector<Case> cases{
            {[&window] { window.findChild<QAction*>(QStringLiteral("mpopsysstartminimized"))->trigger(); },
             QStringLiteral("in mpopsysstartminimized Path/File access error 75"),
             QStringLiteral("in mpopsysstartminimized Zugriffsfehler 75")},
            {[&window] {
                 // A failure raised with a bracketed detail: only the table's head is translated;
                 // the path and its detail stay.
                 runStep(window, {"In loadSettings "}, [] {
                     throw FailureError(70, "Permission denied (/tmp/registry.ini: Permission denied)");
                 });
             },
             QStringLiteral("In loadSettings Permission denied (/tmp/registry.ini: Permission denied) 70"),
             QStringLiteral("In loadSettings Zugriff verweigert (/tmp/registry.ini: Permission denied) 70")},
            {[&window] {
                 // This description is not in the table, so it reads the same in both languages.
                 runStep(window, {"In Report ", true, " "},
                         [] { throw FailureError(6, "the stored city Ur (CityId 9) is not used"); });
             },
             QStringLiteral("In Report the stored city Ur (CityId 9) is not used 6"),
             QStringLiteral("In Report the stored city Ur (CityId 9) is not used 6")},
        };
        // Each case must set panel 1's text and tooltip to the same string; the tick's box then
        // shows Overflow in the language in force.
        const auto check = [&](bool german) {
            for (const Case& c : cases) {
                c.fail();
                const QString& expected = german ? c.german : c.english;
                QCOMPARE(panel()->text(), expected);
                QCOMPARE(panel()->toolTip(), expected);
            }
            MessageBox::clearAnswered();
            window.tick();
            QCOMPARE(MessageBox::answered().size(), 1);
            QCOMPARE(MessageBox::answered().first().text,
                     german ? QStringLiteral(" Timer Überlauf 6") : QStringLiteral(" Timer Overflow 6"));
        };

        using Key = QPair<QString, QString>;
        const QString context = QStringLiteral("Failure");
        TestTranslation german({
            {Key(context, QStringLiteral("Path/File access error")), QStringLiteral("Zugriffsfehler")},
            {Key(context, QStringLiteral("Permission denied")), QStringLiteral("Zugriff verweigert")},
            {Key(context, QStringLiteral("Overflow")), QStringLiteral("Überlauf")},
        });
        // Checked in German first, then in English after removal, proving the translation applies
        // only while installed.
        QVERIFY(QCoreApplication::installTranslator(&german));
        check(true);
        QCoreApplication::removeTranslator(&german);
        check(false);
    }

    void qiblaLineAndLabel_data() {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("thetaDegrees");
        QTest::addColumn<QString>("number");
        // The label shows the bearing with its sign reversed and two decimals: −67.356 becomes
        // 67.36 and 118.980 becomes −118.98; 180 becomes −180.00.
        QTest::newRow("India") << 10.0 << 76.0 << -67.356 << "67.36";
        QTest::newRow("Jakarta") << -6.2 << 106.8 << -64.839 << "64.84";
        QTest::newRow("London") << 51.5 << -0.13 << 118.980 << "-118.98";
        QTest::newRow("New York") << 40.7 << -74.0 << 58.488 << "-58.49";
        QTest::newRow("due north") << 50.0 << 39.823333 << 180.0 << "-180.00";
    }
    void qiblaLineAndLabel() {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, thetaDegrees);
        QFETCH(QString, number);
        Fixture f;
        f.state.currentCity.Latitude = latitude;
        f.state.currentCity.Longitude = longitude;
        f.window->DrawQibla();
        auto* line = f.window->findChild<LineShape*>(QStringLiteral("Line1"));
        QVERIFY(line);
        // From the centre of the compass, where the outline lets it stand, to its edge.
        const QRect dial = f.window->findChild<QWidget*>(QStringLiteral("Image1"))->geometry();
        // Line coordinates are in twips: 1440 per inch divided by the window's logical dpi gives
        // twips per pixel, 15 at 96 dpi.
        const double perPixel = 1440.0 / logicalDpiOf(f.window.get());
        const double cx = (dial.x() + dial.width() / 2.0) * perPixel;
        const double cy = (dial.y() + dial.height() / 2.0) * perPixel;
        const double theta = thetaDegrees * std::numbers::pi / 180.0;
        QVERIFY(std::abs(line->x1() - cx) <= 1.0 && std::abs(line->y1() - cy) <= 1.0);
        // The far end is the centre plus half the dial's size along sin θ across and minus cos θ
        // down, since screen y grows downwards; θ = 0 points straight up, allowing 1.5 twips for
        // rounding.
        QVERIFY2(std::abs(line->x2() - (cx + dial.width() * perPixel / 2 * std::sin(theta))) < 1.5,
                 qPrintable(QString::number(line->x2())));
        QVERIFY2(std::abs(line->y2() - (cy - dial.height() * perPixel / 2 * std::cos(theta))) < 1.5,
                 qPrintable(QString::number(line->y2())));
        QCOMPARE(line->lineWidth(), 2);
        QCOMPARE(f.label(QStringLiteral("lblQibla"))->text(),
                 QStringLiteral("Qibla Direction= ") + number +
                     QStringLiteral(" Degrees from North Anticlockwise"));
    }

    void citySelectionFreezesTheCycleUntilItCloses() {
        Fixture f;
        QPointer<QDialog> dialog;
        // QPointer becomes null once the dialog, deleted on close, is gone, so the check below
        // never reads a freed dialog.
        f.window->setWindowFactory(SecondaryWindow::CitySelection, [&dialog](QWidget*) {
            dialog = new QDialog;
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog.data();
        });
        f.action(QStringLiteral("mnuLocationsselect"))->trigger();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(f.label(QStringLiteral("lblLoc"))->text(),
                 QStringLiteral("Please wait... Loading Cities of the world..."));
        // While the selection is open the timer is stopped and the location label shows the wait
        // text.
        QVERIFY(!f.window->mainTimer().isActive());
        dialog->close();
        // QTRY gives the close time to be handled before the timer is checked as running again.
        QTRY_VERIFY(f.window->mainTimer().isActive());
    }

    void viewCommandsKeepTheLayout() {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect before = f.label(QStringLiteral("lblWaqt3"))->geometry();
        f.action(QStringLiteral("mnuViewToolbar"))->trigger();
        f.action(QStringLiteral("mnuViewStatusBar"))->trigger();
        QVERIFY(!f.window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
        QVERIFY(!f.window->statusBar()->isVisible());
        QVERIFY(!f.action(QStringLiteral("mnuViewToolbar"))->isChecked());
        // Hiding the toolbar and status bar leaves the table's labels where they were.
        QCOMPARE(f.label(QStringLiteral("lblWaqt3"))->geometry(), before);

        QAction* top = f.action(QStringLiteral("mnuviewtop"));
        top->trigger();
        QVERIFY(top->isChecked());
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        top->trigger();
        QVERIFY(!top->isChecked());
        QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Clearing always-on-top changes the window flags again, and the window stays visible.
        QVERIFY(f.window->isVisible());
    }

    void registrationCommands() {
        Fixture f;
        f.action(QStringLiteral("mnuuninstall"))->trigger();
        // Uninstall calls its service once and confirms with a box.
        QCOMPARE(f.uninstallCalls, 1);
        QCOMPARE(MessageBox::answered().last().text,
                 QStringLiteral("Nuvar is now Uninstalled!!(Will not start at login)"));
        QAction* startMinimised = f.action(QStringLiteral("mpopsysstartminimized"));
        startMinimised->trigger();
        startMinimised->trigger();
        // Two triggers pass false then true to the registration service, and the action is left
        // unchecked.
        QCOMPARE(f.startMinimisedCalls, (QList<bool>{false, true}));
        QVERIFY(!startMinimised->isChecked());
    }

    // A notice is drawn inside the outline, which cuts the status bar's ends: a short one whole in
    // the status bar's font, a longer one smaller, and one too long even then cut with "…", whole
    // in its tooltip and accessible description.
    void noticesAreFittedInsideTheOutline() {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        StatusPanel* notice = f.panel(1);
        const QFont designed = f.window->statusBar()->font();
        // A notice counts as inside when its shown text fits the panel's contents width and that
        // contents rectangle, in window coordinates, lies wholly within the window's mask.
        const auto inside = [&] {
            const QRect room(notice->mapTo(f.window.get(), notice->contentsRect().topLeft()),
                             notice->contentsRect().size());
            const int textWidth = notice->fontMetrics().horizontalAdvance(notice->shownText());
            return textWidth <= room.width() && QRegion(room).subtracted(f.window->mask()).isEmpty();
        };
        const QString shortText = QStringLiteral("Ready");
        f.window->reportFailure(shortText.toStdString());
        QCOMPARE(notice->shownText(), shortText);
        QCOMPARE(notice->font().pointSizeF(), designed.pointSizeF());
        QVERIFY(inside());

        const QString longText = QStringLiteral("in refresh waqt The database of cities cannot be opened: "
                                                "the file is locked by another program 3044");
        f.window->reportFailure(longText.toStdString());
        QCOMPARE(notice->text(), longText);
        QCOMPARE(notice->toolTip(), longText);
        QCOMPARE(notice->accessibleDescription(), longText);
        QVERIFY2(notice->shownText().endsWith(QChar(0x2026)), qPrintable(notice->shownText()));
        // The font may shrink to no less than about three quarters of the designed size; 0.25
        // point allows for rounding.
        QVERIFY(notice->font().pointSizeF() < designed.pointSizeF() * 0.75 + 0.25); // the floor
        QVERIFY(inside());

        // Between the two: smaller, and whole.
        const QFontMetrics designedMetrics(designed);
        // Adds " x" until the text is wider than the room at the designed font, so it needs a
        // smaller font but still fits whole.
        QString fitsSmaller = shortText;
        while (designedMetrics.horizontalAdvance(fitsSmaller) <= notice->contentsRect().width())
            fitsSmaller += QStringLiteral(" x");
        f.window->reportFailure(fitsSmaller.toStdString());
        QCOMPARE(notice->shownText(), fitsSmaller);
        QVERIFY(notice->font().pointSizeF() < designed.pointSizeF());
        QVERIFY(inside());
    }

    // A long region keeps the label in its box: the region line is cut, not wrapped.
    void longRegionLineIsElided() {
        Fixture f;
        f.state.currentCity.city = "Bongao";
        f.state.currentCity.Region = "Autonomous Region in Muslim Mindanao";
        f.state.currentCity.country = "Philippines";
        QLabel* location = f.label(QStringLiteral("lblLoc"));
        // The label's box is kept to check that a long region line does not make it grow.
        const QRect box = location->geometry();
        f.window->refreshWaqt();
        const QStringList lines = location->text().split(u'\n');
        QCOMPARE(lines.at(0), QStringLiteral("Location: Bongao"));
        // The region line is cut with an ellipsis to the label's width, and the label's height for
        // its width still fits the box.
        QVERIFY2(lines.at(1).endsWith(QChar(0x2026)), qPrintable(lines.at(1)));
        QVERIFY(location->fontMetrics().horizontalAdvance(lines.at(1)) <= location->width());
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Latitude: ")));
        QCOMPARE(location->geometry(), box);
        QVERIFY(location->heightForWidth(location->width()) <= location->height());
    }

    // The caption band stands at the top, above the menus; dragging it moves the window and a
    // double click on it minimises as on the surface.
    void captionBandMovesAndMinimises() {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* band = f.window->findChild<QWidget*>(QStringLiteral("captionBand"));
        QVERIFY(band);
        // The band starts at the window's top edge and the menu bar begins at or below its height.
        QCOMPARE(band->mapTo(f.window.get(), QPoint(0, 0)).y(), 0);
        QVERIFY(f.window->findChild<QMenuBar*>()->mapTo(f.window.get(), QPoint(0, 0)).y() >= band->height());
        const QPoint before = f.window->pos();
        const QPoint grip(band->width() / 2, band->height() / 2);
        const QPoint pressedAt = band->mapToGlobal(grip);
        QTest::mousePress(band, Qt::LeftButton, {}, grip);
        // Five moves of 8, 5 drag the band by 40, 25 in all, each sent with the left button held;
        // the window moves by exactly that.
        for (int step = 1; step <= 5; ++step) {
            const QPoint global = pressedAt + QPoint(8 * step, 5 * step);
            QMouseEvent move(QEvent::MouseMove, QPointF(band->mapFromGlobal(global)), QPointF(global),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(band, &move);
        }
        QTest::mouseRelease(band, Qt::LeftButton, {}, band->mapFromGlobal(pressedAt + QPoint(40, 25)));
        QCOMPARE(f.window->pos(), before + QPoint(40, 25));
        // A double click on the band minimises the window and hides it.
        QTest::mouseDClick(band, Qt::LeftButton, {}, grip);
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.window->isMinimized());
    }

    // A failing seam behind each kind of user action: the failure lands in panel 1 and the
    // program goes on (it used to leave the slot and end the program).
    void everyUserActionReportsItsFailureAndGoesOn() {
        Fixture f;
        MainWindowServices services;
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        services.registerStartMinimised = [](bool) { raise(ErrorNumber::PathFileAccessError); };
        // Failures of every kind: a raised error number, a std::runtime_error, a thrown int, and a
        // factory that raises Out of memory.
        services.stopSound = [] { throw std::runtime_error("no sound back end"); };
        services.uninstall = [] { throw 42; };
        MainWindow window(f.state, f.clock, services);
        window.load();
        window.setWindowFactory(SecondaryWindow::Settings,
                                [](QWidget*) -> QWidget* { raise(ErrorNumber::OutOfMemory); });
        const auto panel = [&window] {
            return window.findChild<StatusPanel*>(QStringLiteral("sbStatusBarPanel1"));
        };
        const auto trigger = [&window](const char* name) {
            window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
        };

        trigger("mpopsysstartminimized"); // a tray menu item
        QCOMPARE(panel()->text(), QStringLiteral("in mpopsysstartminimized Path/File access error 75"));
        QCOMPARE(panel()->toolTip(), panel()->text());
        // A std::runtime_error and a thrown int are both reported as Invalid procedure call or
        // argument 5.
        trigger("mpopsysstopsound");
        QCOMPARE(panel()->text(), QStringLiteral("in mpopsysstopsound Invalid procedure call or argument 5"));
        trigger("mnuuninstall"); // a menu item; not even a std::exception escapes
        QCOMPARE(panel()->text(), QStringLiteral("in mnuuninstall Invalid procedure call or argument 5"));
        // Toolbar1_one and mnuToolsOptions both open the Settings window, so both report the
        // factory's Out of memory 7.
        trigger("Toolbar1_one"); // a toolbar button
        QCOMPARE(panel()->text(), QStringLiteral("in Toolbar1_one Out of memory 7"));
        trigger("mnuToolsOptions");
        QCOMPARE(panel()->text(), QStringLiteral("in mnuToolsOptions Out of memory 7"));

        // The program went on: the cycle still ticks and the commands still answer.
        window.tick();
        // Once every command above has failed, the next tick still fills the table and the timer
        // is still running.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblWaqt0"))->text(), QStringLiteral("Fajr"));
        QVERIFY(window.mainTimer().isActive());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
