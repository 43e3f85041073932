/*
 * Qt Test cases for the About box. They cover its texts and version line, that no text is cut or
 * overlapped in either reading direction, closing with OK or Escape, the registry lookup
 * GetKeyValue, and how StartSysInfo chooses a system-information tool or else shows the
 * unavailable message. Each case builds a Fixture: a file-backed Registry, a folder passed as the
 * search path, and fake tools written as shell scripts that append their own names to a file, so a
 * case can tell which tool ran. init and cleanup make every message box answer at once and record
 * its text, so no case waits on a box. The last case drives the main window's three About commands
 * and checks which ones open the box as modal, and with which owner.
 */
#include "core/datetime.h"
#include "settings/registry.h"
#include "support/cut_texts.h"
#include "ui/about/about_box.h"
#include "ui/common/message_box.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace nuvar;

namespace {

// The keys the cases store tool locations under: under the first, a PATH value naming the tool
// itself; under the second, an MSINFO value naming the folder that holds it.
const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// A temporary registry, a folder standing for the PATH, and a place for the tools to say they ran.
struct Fixture {
    QTemporaryDir dir;
    // The members are initialised in declaration order, so dir already exists when these paths are
    // built inside it.
    Registry registry{dir.filePath(QStringLiteral("registry.ini"))};
    QString pathFolder = dir.filePath(QStringLiteral("bin"));
    QString startedFile = dir.filePath(QStringLiteral("started"));

    // The bin folder is made at once because each box is given it as its only search folder.
    Fixture() { QDir().mkpath(pathFolder); }

    // An executable script that writes its own name into the "started" file.
    QString makeTool(const QString& folder, const QString& name) const {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile script(path);
        // Returns an empty path when the script cannot be written; the callers do not check for
        // this.
        if (!script.open(QIODevice::WriteOnly))
            return {};
        // ">>" appends, so several runs add one line each. The single quotes keep blanks in the
        // temporary path intact, and basename of "$0" writes the file's whole name, blanks and ";"
        // included.
        script.write("#!/bin/sh\necho \"$(basename \"$0\")\" >> '" + QFile::encodeName(startedFile) + "'\n");
        script.close();
        // Only the owner may run the script, which is enough for the test process to start it.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString started() const {
        QFile file(startedFile);
        // trimmed drops the newline echo adds. A missing file gives an empty string, meaning that
        // no tool ran.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    std::unique_ptr<AboutBox> box(ProgramVersion version = {1, 0, 0}) {
        AboutServices services;
        services.title = QStringLiteral("nuvar");
        services.executableName = QStringLiteral("nuvar");
        services.version = version;
        services.registry = &registry;
        services.searchFolders = {pathFolder};
        auto made = std::make_unique<AboutBox>(std::move(services));
        made->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        return made;
    }
};

QString labelText(const QWidget* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

QStringList answeredTexts() {
    QStringList texts;
    for (const MessageBox::Shown& shown : MessageBox::answered())
        texts << shown.text;
    return texts;
}

// The one message text expected whenever no tool can be started.
const QStringList kUnavailable{QString::fromLatin1(kSysInfoUnavailable)};

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function, so every case starts with no recorded boxes and
    // with Ok as the automatic answer.
    void init() {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }
    // NoButton turns automatic answering off again after each case.
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    void theLoadStepWritesItsTexts() {
        Fixture f;
        // The version {2, 3, 17} should read "Version 2.3.17" in lblVersion.
        auto box = f.box({2, 3, 17});
        QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box->windowTitle(), QStringLiteral("About nuvar"));
        QCOMPARE(labelText(box.get(), "lblVersion"), QStringLiteral("Version 2.3.17"));
        QCOMPARE(labelText(box.get(), "lblTitle"), QStringLiteral("NUVAR"));
        QCOMPARE(
            labelText(box.get(), "lblDescription"),
            QStringLiteral(" Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates "
                           "Lunar Phase for any day in this century or the next "));
        QVERIFY(
            labelText(box.get(), "lblDisclaimer")
                .startsWith(QStringLiteral(" If you like this software Please make Dua for the author. \n")));
        const QString credits = labelText(box.get(), "lblCredits");
        QVERIFY(credits.contains(
            QStringLiteral("City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.")));
        for (const char* library : {"Qt", "ICU", "SQLite", "flite"})
            QVERIFY2(credits.contains(QString::fromLatin1(library)), library);
        QCOMPARE(versionText({10, 0, 0}), QStringLiteral("Version 10.0.0"));
        // builtVersion comes from the build's version macros, so the label always tracks the
        // version being built.
        QCOMPARE(versionText(builtVersion()), QStringLiteral("Version %1.%2.%3")
                                                  .arg(NUVAR_VERSION_MAJOR)
                                                  .arg(NUVAR_VERSION_MINOR)
                                                  .arg(NUVAR_VERSION_PATCH));
        QVERIFY(!box->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
    }

    void textsStandApartInBothDirections_data() { test::addReadingDirectionRows(); }
    void textsStandApartInBothDirections() {
        QFETCH(Qt::LayoutDirection, direction);
        const test::ReadingDirection reading(direction);
        Fixture f;
        auto box = f.box();
        box->show();
        // Waiting until the window is exposed lets layout and painting settle before texts are
        // checked for cutting and overlap.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QStringList cut = test::cutTexts(box.get()) + test::overlappingTexts(box.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void okAndEscapeClose() {
        Fixture f;
        // Each pass makes a new box from the same fixture: the first closes it with OK, the second
        // with Escape.
        for (const bool escape : {false, true}) {
            auto box = f.box();
            box->show();
            if (escape)
                QTest::keyClick(box.get(), Qt::Key_Escape);
            else
                box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            QVERIFY(!box->isVisible());
        }
    }

    void getKeyValueReadsTextValuesOnly_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QVariant(QStringLiteral("/usr/bin/tool")) << true << "/usr/bin/tool";
        QTest::newRow("cut at NUL") << QVariant(QStringLiteral("/usr/bin/tool") + QChar(0) +
                                                QStringLiteral("rest"))
                                    << true << "/usr/bin/tool";
        QTest::newRow("empty text") << QVariant(QString()) << true << "";
        QTest::newRow("a number is no text") << QVariant(qlonglong(5)) << false << "";
        // 1023 characters plus the NUL fill a 1024-character buffer exactly and are read whole;
        // the next row's 1024 characters do not fit, so the lookup fails with an empty value.
        QTest::newRow("fills the buffer with its NUL")
            << QVariant(QString(1023, u'a')) << true << QString(1023, u'a');
        QTest::newRow("longer than the buffer") << QVariant(QString(1024, u'a')) << false << "";
    }
    void getKeyValueReadsTextValuesOnly() {
        QFETCH(QVariant, stored);
        QFETCH(bool, found);
        QFETCH(QString, text);
        Fixture f;
        f.registry.writeValue(Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), stored);
        // Starting from "old" shows that the output is overwritten even when the lookup fails.
        QString value = QStringLiteral("old");
        QCOMPARE(GetKeyValue(f.registry, Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), value),
                 found);
        QCOMPARE(value, text);
    }

    void getKeyValueWithoutKeyOrValue() {
        Fixture f;
        QString value = QStringLiteral("old");
        QVERIFY(!GetKeyValue(f.registry, Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), value));
        // A key that does not exist leaves the output empty, not unchanged.
        QCOMPARE(value, QString());
        f.registry.writeValue(Hive::LocalMachine, kMsinfoKey, QStringLiteral("Other"), QStringLiteral("x"));
        QVERIFY(!GetKeyValue(f.registry, Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), value));
        // The same path under the other hive is another key.
        QVERIFY(!GetKeyValue(f.registry, Hive::Users, kMsinfoKey, QStringLiteral("Other"), value));
        // The value name is found without regard to case: "other" finds the value stored as
        // "Other".
        QVERIFY(GetKeyValue(f.registry, Hive::LocalMachine, kMsinfoKey, QStringLiteral("other"), value));
        QCOMPARE(value, QStringLiteral("x"));
    }

    void withNothingToStartTheMessageShows() {
        Fixture f;
        // The tool lies outside the search folder, so the box must not find it.
        f.makeTool(f.dir.filePath(QStringLiteral("elsewhere")), QStringLiteral("hardinfo"));
        auto box = f.box();
        box->show();
        box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        QCOMPARE(answeredTexts(), kUnavailable);
        QVERIFY(box->isVisible()); // the About box stays open
        // The 200 ms wait gives a script that was wrongly started time to write before the check
        // that nothing ran.
        QTest::qWait(200);
        QCOMPARE(f.started(), QString());
    }

    void aToolLocationWithoutTheToolGivesTheMessage() {
        Fixture f;
        f.registry.writeValue(Hive::LocalMachine, kLocationKey, QStringLiteral("MSINFO"),
                              f.dir.filePath(QStringLiteral("tools")));
        QDir().mkpath(f.dir.filePath(QStringLiteral("tools")));
        // The registry names where the tool is; one on the PATH does not stand in for it.
        f.makeTool(f.pathFolder, QStringLiteral("hardinfo"));
        QVERIFY(!f.box()->StartSysInfo());
        QCOMPARE(answeredTexts(), kUnavailable);
        QTest::qWait(200);
        QCOMPARE(f.started(), QString());
    }

    void aRegistryPathThatDoesNotStartGivesTheMessage() {
        Fixture f;
        // Both a path to no file and an empty path must fail. The records are cleared on each
        // pass, so each pass sees exactly one message.
        for (const QString& path : {f.dir.filePath(QStringLiteral("no such tool")), QString()}) {
            MessageBox::clearAnswered();
            f.registry.writeValue(Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), path);
            QVERIFY(!f.box()->StartSysInfo());
            QCOMPARE(answeredTexts(), kUnavailable);
        }
    }

    void theToolIsStarted_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the MSINFO path") << "msinfo"
                                         << "my tool; rm -rf x";
        QTest::newRow("the tool location") << "location"
                                           << "MSINFO32.EXE";
        // Both tools sit in the search folder, and the other one is created first. The expected
        // tool still wins, so the choice follows the box's own order of names rather than the
        // order the files were made in.
        QTest::newRow("the first of the list on the PATH") << "path"
                                                           << "hardinfo";
    }
    void theToolIsStarted() {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        Fixture f;
        if (where == QLatin1String("msinfo")) {
            // A stored path is one program, never a command line: its blanks and ";" stay in the name.
            const QString tool = f.makeTool(f.dir.filePath(QStringLiteral("tools")), expected);
            f.registry.writeValue(Hive::LocalMachine, kMsinfoKey, QStringLiteral("PATH"), tool);
        } else if (where == QLatin1String("location")) {
            f.makeTool(f.dir.filePath(QStringLiteral("tools")), expected);
            f.registry.writeValue(Hive::LocalMachine, kLocationKey, QStringLiteral("MSINFO"),
                                  f.dir.filePath(QStringLiteral("tools")));
        } else {
            f.makeTool(f.pathFolder, QStringLiteral("gnome-system-monitor"));
            f.makeTool(f.pathFolder, QStringLiteral("hardinfo"));
        }
        QVERIFY(f.box()->StartSysInfo());
        // The tool starts on its own, so QTRY_COMPARE polls until the file shows its name.
        QTRY_COMPARE(f.started(), expected);
        // A tool that starts shows no message box.
        QVERIFY(MessageBox::answered().isEmpty());
    }

    void theMainWindowsCommandsOpenIt() {
        QTemporaryDir dir;
        Registry registry(dir.filePath(QStringLiteral("registry.ini")));
        ProgramState state;
        ManualClock clock(toDateValue(2024, 3, 12, 14, 30, 0));
        MainWindowServices services;
        // These services are stubs, so that loading the window triggers no speech or warnings.
        services.readIt = [](const SpokenText&) {};
        services.nuvaradan = [] {};
        services.nuvarwarning = [] {};
        services.loadSettings = [] { return SettingsRecord{}; };
        MainWindow window(state, clock, services);
        window.load();
        // The About factory uses the test's own registry, which is separate from any fixture.
        window.setWindowFactory(SecondaryWindow::About,
                                aboutBoxFactory(QStringLiteral("nuvar"), QStringLiteral("nuvar"), registry));
        const auto action = [&](const char* name) {
            return window.findChild<QAction*>(QString::fromLatin1(name));
        };
        for (const char* name : {"mnuHelpAbout", "mpopabout", "Toolbar1_nine"})
            QVERIFY2(action(name)->isEnabled(), name);

        // Help > About: without waiting for it.
        action("mnuHelpAbout")->trigger();
        // A QPointer becomes null when the box is deleted, which is what lets the later check
        // prove that it was discarded.
        QPointer<AboutBox> box = window.findChild<AboutBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("About nuvar"));
        box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!box); // discarded when it closes

        // The tray's About (owned by the main window) and the toolbar's (no owner): modal.
        for (const char* name : {"mpopabout", "Toolbar1_nine"}) {
            QPointer<QWidget> modal;
            QString modalName;
            QWidget* owner = nullptr;
            // trigger() does not return until a modal box closes, so this queued call runs inside
            // the box's own event loop: it records the box and its owner, then closes it with
            // Escape. If no modal box appears, modalName stays empty and the comparison below
            // fails.
            QTimer::singleShot(0, [&] {
                modal = QApplication::activeModalWidget();
                if (modal) {
                    modalName = modal->objectName();
                    owner = modal->parentWidget();
                    QTest::keyClick(modal, Qt::Key_Escape);
                }
            });
            action(name)->trigger();
            QCOMPARE(modalName, QStringLiteral("frmAbout"));
            // The tray command's box is owned by the main window; the toolbar's has no parent.
            QCOMPARE(owner, QString::fromLatin1(name) == QLatin1String("mpopabout")
                                ? static_cast<QWidget*>(&window)
                                : nullptr);
            QVERIFY(!modal); // discarded when it closes
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
