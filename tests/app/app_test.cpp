/*
 * Tests the program's start-up pieces: the minimised switch, the watch that holds back work until
 * the window shows, the single-instance lock and hand-over, and a full Program start with some
 * settings-window effects. initTestCase sets up one sandbox for every test. It points home,
 * config, runtime, data and registry variables into a temporary folder, and the program folder at
 * the build output that holds nuvar.db. Stored settings therefore carry from one test into the
 * next. The language test puts the desktop language back at its end.
 */
#include "app/command_line.h"
#include "app/instance_handover.h"
#include "app/instance_lock.h"
#include "app/program.h"
#include "app/window_up.h"
#include "settings/settings_store.h"
#include "settings/startup_registration.h"
#include "settings/utility.h"
#include "ui/common/message_box.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace nuvar;

class AppTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // The build output folder; initTestCase requires nuvar.db there before any test runs.
    QString m_bin = QStringLiteral(NUVAR_BINARY_DIR "/bin");

    // The program's paths as they would be for an executable in the build folder, resolved against
    // the variables set in initTestCase.
    ProgramPaths paths() const { return ProgramPaths::forExecutable(m_bin + QStringLiteral("/nuvar")); }
    // Reads a main-window label by its object name, the names the display uses such as "lblWaqt0".
    QString label(const Program& program, const char* name) const {
        return program.mainWindow()->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(QFile::exists(m_bin + QStringLiteral("/nuvar.db")));
        const QString root = m_home.path();
        // HOME and the XDG folders move into the temporary folder, so config and runtime files
        // land there.
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/run")).toUtf8());
        QVERIFY(QDir().mkpath(root + QStringLiteral("/run")));
        // The runtime folder is limited to its owner, the permissions the XDG runtime folder is
        // expected to have.
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("NUVAR_PROGRAM_DIR", m_bin.toUtf8());
        qputenv("NUVAR_DATA_DIR", (root + QStringLiteral("/data")).toUtf8());
        qputenv("NUVAR_REGISTRY_FILE", (root + QStringLiteral("/registry.ini")).toUtf8());
        // Message boxes get Ok as their answer, so start-up never waits on a dialog.
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }

    void minimisedSwitch_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("minimised");
        // The cases show the rule: an argument with a lower-case m anywhere counts. So "-m" and
        // "form" start minimised, while "M", "-x" and "abc" do not.
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("-m") << QStringList{"-m"} << true;
        QTest::newRow("upper-case M") << QStringList{"M"} << false;
        QTest::newRow("m inside a word") << QStringList{"--x", "form"} << true;
        QTest::newRow("other letters") << QStringList{"-x", "abc"} << false;
    }
    void minimisedSwitch() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, minimised);
        QCOMPARE(startsMinimised(arguments), minimised);
    }

    // The work kept for after the start runs once, from the event loop: after the window's first
    // exposure, at once for no window, and after the limit for a window that never shows.
    void workWaitsForTheWindow() {
        QWidget window;
        window.resize(200, 100);
        window.show();
        int runs = 0;
        bool exposedFirst = false;
        // The callback counts its runs and records whether the window was already exposed. The
        // limit of 60000 is long enough that only the exposure can set it off.
        WindowUpWatch shown(
            &window, [&] { ++runs, exposedFirst = window.windowHandle()->isExposed(); }, 60000);
        // Nothing runs inside the constructor; the work waits for the event loop.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY(exposedFirst);

        int withoutWindow = 0;
        WindowUpWatch none(
            nullptr, [&] { ++withoutWindow; }, 60000);
        QCOMPARE(withoutWindow, 0);
        QTRY_COMPARE(withoutWindow, 1);

        QWidget hidden;
        // winId makes a native window without showing it, so it is never exposed and only the
        // limit can run the work.
        hidden.winId(); // a native window that is never mapped
        int afterLimit = 0;
        WindowUpWatch never(
            &hidden, [&] { ++afterLimit; }, 200);
        // At 50, before the 200 limit, the work has not run yet.
        QTest::qWait(50);
        QCOMPARE(afterLimit, 0);
        QTRY_COMPARE(afterLimit, 1);
        // The extra wait, past every limit, shows that no watch runs its work a second time.
        QTest::qWait(300);
        QCOMPARE(runs + withoutWindow + afterLimit, 3);
    }

    void lockTellsTheFirstInstance() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("nuvar.lock"));
        InstanceLock first(file);
        QVERIFY(first.acquire());
        // A second lock on the same file fails, and it reports the first holder as a running
        // instance.
        InstanceLock second(file);
        QVERIFY(!second.acquire());
        QVERIFY(second.anotherInstanceRuns());

        // A lock left by a process that is gone is taken over.
        QTemporaryDir other;
        const QString stale = other.filePath(QStringLiteral("nuvar.lock"));
        QFile leftOver(stale);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.write("2147483000\nnuvar\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        leftOver.close();
        InstanceLock after(stale);
        QVERIFY(after.acquire());
    }

    void startUpRunsToTheEndInItsOrder() {
        // Stored settings with a twilight angle of 15.
        RecordingFailureSink sink;
        // loadSettings stores the settings, and the twilight angle is then written over them as 15
        // in the registry file.
        Utility utility(paths().registryFile());
        loadSettings(utility, paths(), sink);
        utility.WriteRegValue(settingsKeyPath(paths()), QStringLiteral("twilightangle"), 15);
        // The record of answered boxes is cleared, so the count below covers only this start.
        MessageBox::clearAnswered();

        Program program({}, paths());
        QVERIFY(program.startUp());
        QCOMPARE(program.state().settings.twilightangle, 15);
        // The stored 15 replaces the setting, while the default angle stays 18.
        QCOMPARE(program.state().defaultTwilightAngle, Fixed4::fromDouble(18));
        // Index 8 is the ninth month, since the names are counted from zero.
        QCOMPARE(program.state().hijriMonthNames.at(8), std::string("Ramadan"));
        // A fresh database has no current location: the user is asked to pick one.
        QCOMPARE(MessageBox::answered().size(), 1);
        QCOMPARE(MessageBox::answered().first().text, QStringLiteral("Select a City from database"));
        // Registered to start at login.
        QVERIFY(!utility.ReadRegValue(StartupRegistration::kRunKey, StartupRegistration::kValueName)
                     .toString()
                     .isEmpty());
        // Shown, with the display filled once: no city was chosen, so no times.
        QVERIFY(program.mainWindow()->isVisible());
        QCOMPARE(label(program, "lblWaqt0"), QStringLiteral("Fajr"));
        // "lblWaqt6" stays empty because no city was chosen, so no times were filled in.
        QVERIFY(label(program, "lblWaqt6").isEmpty());
        QCOMPARE(label(program, "lblLoc"), QStringLiteral("Select a City from database"));
        QVERIFY(program.mainWindow()->mainTimer().isActive());
    }

    void interfaceApplyGivesTheMainAndTheClockWindowTheirOpacity() {
        Program program({}, paths());
        program.startUp();
        // Finds the clock window among the top-level widgets by its object name "frmStar".
        const auto clockWindow = [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("frmStar"))
                    return window;
            }
            return static_cast<QWidget*>(nullptr);
        };
        QVERIFY(clockWindow());
        // Opens the settings window the way the popup menu's options item does.
        program.mainWindow()->findChild<QAction*>(QStringLiteral("mpopsysoptions"))->trigger();
        auto* slider = program.mainWindow()->findChild<QSlider*>(QStringLiteral("sliTransparency"));
        QVERIFY(slider);
        slider->setValue(100);
        // Each tab's buttons are named by the tab's index, so the Interface tab's Apply is
        // "cmdApply_3".
        const int interfaceTab = 3;
        program.mainWindow()
            ->findChild<QPushButton*>(QStringLiteral("cmdApply_%1").arg(interfaceTab))
            ->click();
        // The opacity is the slider value over 255, so 100 gives about 0.392. Both windows show
        // it, because each follows the settings.
        QCOMPARE(program.mainWindow()->windowOpacity(), 100 / 255.0);
        QCOMPARE(clockWindow()->windowOpacity(), 100 / 255.0);
    }

    // Urdu chosen on the Interface tab takes effect at Apply (its translation lays the windows
    // out right to left) and again at the next start; the desktop's language comes back the same way.
    void languageAppliesAtOnceAndAtTheNextStart() {
        const auto chooseLanguage = [](Program& program, const QString& code) {
            program.mainWindow()->findChild<QAction*>(QStringLiteral("mpopsysoptions"))->trigger();
            auto* list = program.mainWindow()->findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
            QVERIFY(list);
            // Entries are found by their data, the language code; an empty QString() is the
            // desktop language's entry.
            list->setCurrentIndex(list->findData(code));
            const int interfaceTab = 3;
            program.mainWindow()
                ->findChild<QPushButton*>(QStringLiteral("cmdApply_%1").arg(interfaceTab))
                ->click();
        };
        {
            Program program({}, paths());
            program.startUp();
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            chooseLanguage(program, QStringLiteral("ur"));
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
            QCOMPARE(QLocale().language(), QLocale::Urdu);
        }
        // The direction is back to left to right once that Program is gone.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        Program program({}, paths());
        program.startUp();
        // The next start reads the stored "ur" and lays the windows out right to left again.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(program.state().settings.language, std::string("ur"));
        chooseLanguage(program, QString());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Choosing the desktop language stores it and ends here in the C locale.
        QCOMPARE(QLocale().language(), QLocale::C);
    }

    void minimisedStartWithoutATrayStillShowsTheWindow() {
        Program program({QStringLiteral("-m")}, paths());
        QVERIFY(program.startUp());
        // The test environment has no system tray, so this start takes the path that shows the
        // window anyway.
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(program.mainWindow()->isVisible());
    }

    // A second start asks the running program for its window and ends without a window of its
    // own; started minimised it asks for nothing.
    void aSecondInstanceHandsOverToTheRunningOne() {
        // The lock and the listening socket take the running program's place, at their default
        // file and socket.
        InstanceLock running;
        QVERIFY(running.acquire());
        InstanceHandOver listening;
        QVERIFY(listening.listen());
        int requests = 0;
        connect(&listening, &InstanceHandOver::windowRequested, this, [&] { ++requests; });

        const auto secondStart = [&](const QStringList& arguments) {
            Program program(arguments, paths());
            // A second start returns false and never makes a main window.
            QVERIFY(!program.startUp());
            QVERIFY(!program.mainWindow());
        };
        secondStart({});
        QTRY_COMPARE(requests, 1);
        secondStart({QStringLiteral("-m")});
        // The wait gives a request from the "-m" start time to arrive; the count staying at 1
        // shows it sent none.
        QTest::qWait(300);
        QCOMPARE(requests, 1);
    }

    // The running program's window comes back from the tray when a later start asks for it.
    void theRunningProgramShowsItsWindowWhenAsked() {
        Program program({}, paths());
        QVERIFY(program.startUp());
        MainWindow* window = program.mainWindow();
        // Minimising from the popup hides the window.
        window->minimiseFromPopup();
        QVERIFY(!window->isVisible());
        // This is the request a later start sends, given 3000 as its wait.
        QVERIFY(InstanceHandOver::requestWindow(InstanceHandOver::defaultSocket(), 3000));
        QTRY_VERIFY(window->isVisible() && !window->isMinimized());
    }

    void missingDatabaseIsReportedAndStartUpGoesOn() {
        // The variables point at an empty folder only while the bare paths are built, then go
        // back, so later tests keep the real database.
        QTemporaryDir empty;
        qputenv("NUVAR_PROGRAM_DIR", empty.path().toUtf8());
        qputenv("NUVAR_DATA_DIR", (empty.path() + QStringLiteral("/data")).toUtf8());
        const ProgramPaths bare = ProgramPaths::forExecutable(empty.filePath(QStringLiteral("nuvar")));
        qputenv("NUVAR_PROGRAM_DIR", m_bin.toUtf8());
        qputenv("NUVAR_DATA_DIR", (m_home.path() + QStringLiteral("/data")).toUtf8());

        Program program({}, bare);
        QVERIFY(program.startUp());
        QVERIFY(program.mainWindow()->isVisible());
        const QString panel =
            program.mainWindow()->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->text();
        // The status panel must show something other than this fixed text, which the test takes as
        // the sign that no failure was reported.
        QVERIFY2(panel != QStringLiteral("Nuvar Timings Software Brenlo Software Zododurazid"),
                 qPrintable(panel));
    }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
