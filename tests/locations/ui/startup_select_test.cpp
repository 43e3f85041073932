/*
 * Runs the program's real start-up in a throwaway home folder and follows the first-run location
 * flow from start to finish. initTestCase points the home, config, runtime, program, data and
 * registry variables into the temporary folder, and queues an Ok answer so a message box does not
 * stop the start-up. The test slot installs DialogShowWatcher on the whole application before
 * startUp, so it can record which messages had been answered when the city dialog first showed. It
 * then finds the open dialog with openDialog, checks its first guesses and completer, picks a city
 * through the combo boxes and confirms. currentLocations reads the CurrentLoc table straight from
 * the database file through its own connection, to show what was stored.
 */
#include "list_picking.h"

#include "app/program.h"
#include "locations/ui/select_city_dialog.h"
#include "ui/common/message_box.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace nuvar;
using nuvar::test::pick;

namespace {

// Notes which messages had been shown when the city selection dialog first appeared.
class DialogShowWatcher : public QObject {
public:
    // Filled only once, from MessageBox::answered(), at the dialog's first Show; dialogShown stops
    // later shows from adding to it.
    QStringList messagesBeforeDialog;
    bool dialogShown = false;

protected:
    // Installed on qApp, so it sees the events of every object; it recognises the dialog by the
    // object name "dlgSelect", not by its type.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !dialogShown &&
            watched->objectName() == QLatin1String("dlgSelect")) {
            dialogShown = true;
            for (const MessageBox::Shown& shown : MessageBox::answered())
                messagesBeforeDialog << shown.text;
        }
        // Returning false passes every event on to its target; the watcher only looks.
        return false;
    }
};

// Returns the first visible top-level SelectCityDialog, or null when none is visible, so a dialog
// that is hidden but not yet deleted is not found.
SelectCityDialog* openDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<SelectCityDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The CurrentLoc rows of a database file as "City/Region/Country".
QStringList currentLocations(const QString& databaseFile) {
    QStringList rows;
    {
        // A named connection keeps this query separate from any default connection the program
        // opened on the same file.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(databaseFile);
        // When the file cannot be opened the list stays empty, which callers treat the same as "no
        // row stored yet".
        if (check.open()) {
            QSqlQuery query(check);
            query.exec(QStringLiteral("SELECT City, Region, Country FROM CurrentLoc ORDER BY ID"));
            while (query.next())
                rows << QStringLiteral("%1/%2/%3")
                            .arg(query.value(0).toString(), query.value(1).toString(),
                                 query.value(2).toString());
        }
    }
    // Runs after the inner scope has ended, so no QSqlDatabase or QSqlQuery still uses the "check"
    // connection when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

} // namespace

// The real start-up in a fresh home folder, with the database the build ships.
class StartupSelectTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        const QString root = m_home.path();
        // Every per-user location goes under the temporary folder, so the start-up sees a fresh
        // user and never touches the real home.
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/run")).toUtf8());
        // The runtime folder must already exist; it is then limited to its owner, as a runtime
        // directory is expected to be.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/run")));
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // NUVAR_BINARY_DIR is a compile-time path to the build, so the program finds the database
        // that the build ships.
        qputenv("NUVAR_PROGRAM_DIR", NUVAR_BINARY_DIR "/bin");
        qputenv("NUVAR_DATA_DIR", (root + QStringLiteral("/data")).toUtf8());
        qputenv("NUVAR_REGISTRY_FILE", (root + QStringLiteral("/registry.ini")).toUtf8());
        // Without a queued answer, the first message box of the start-up would wait for a click.
        MessageBox::setNextAnswer(QMessageBox::Ok);
    }

    void aStartWithoutALocationAsksForOneAndKeepsThePick() {
        DialogShowWatcher watcher;
        // The filter must be in place before startUp, because the dialog is shown during that
        // call.
        qApp->installEventFilter(&watcher);
        // Clears earlier answers, so the watcher records only the messages of this start-up.
        MessageBox::clearAnswered();
        const ProgramPaths paths = ProgramPaths::forExecutable(QStringLiteral(NUVAR_BINARY_DIR "/bin/nuvar"));
        Program program({}, paths);
        // startUp returns true while the dialog is still open; the dialog is driven from here,
        // after the call.
        QVERIFY(program.startUp());
        qApp->removeEventFilter(&watcher);

        // The message first, then the dialog, with the whole world's countries.
        QVERIFY(watcher.dialogShown);
        QCOMPARE(watcher.messagesBeforeDialog, QStringList{"Select a City from database"});
        QPointer<SelectCityDialog> dialog = openDialog();
        QVERIFY(dialog);
        // More than 200 countries means the whole country list was loaded, not only the guessed
        // one.
        QVERIFY(dialog->frame()->countryBox()->count() > 200);
        // The main window's timer is already running while the dialog waits for a choice.
        QVERIFY(program.mainWindow()->mainTimer().isActive());
        // The first guess from the locale (ur_PK) and the time zone (Asia/Karachi); still unconfirmed.
        QCOMPARE(dialog->frame()->country(), QStringLiteral("Pakistan"));
        QCOMPARE(dialog->frame()->region(), QStringLiteral("Sindh"));
        QCOMPARE(dialog->frame()->city(), QStringLiteral("Karachi"));
        // Nothing is stored while the guess is only shown; a row appears only after OK.
        QVERIFY(currentLocations(paths.databaseFile()).isEmpty());
        // Countries complete by the other names they go by, accents aside.
        QCompleter* countries = dialog->frame()->countryBox()->completer();
        for (const auto& [typed, country] :
             {std::pair{"UK", "United Kingdom"}, std::pair{"türkiye", "Turkey"},
              std::pair{"united k", "United Kingdom"}, std::pair{"usa", "United States"}}) {
            countries->setCompletionPrefix(QString::fromUtf8(typed));
            QStringList offered;
            // setCurrentRow returns false past the last completion, which ends the loop after
            // every offered completion has been collected.
            for (int row = 0; countries->setCurrentRow(row); ++row)
                offered << countries->currentCompletion();
            // The typed prefix is the failure message, so a failing alias is named.
            QVERIFY2(offered.contains(QString::fromUtf8(country)), typed);
        }

        // Lahore differs from the guessed Karachi, so the stored row shows that the pick was kept
        // and not the guess.
        QVERIFY(pick(dialog->frame()->countryBox(), QStringLiteral("Pakistan")));
        QVERIFY(pick(dialog->frame()->regionBox(), QStringLiteral("Punjab")));
        QVERIFY(pick(dialog->frame()->cityBox(), QStringLiteral("Lahore")));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
        // The QPointer becomes null only when the dialog object is deleted, so this waits until
        // the dialog is gone after OK.
        QTRY_VERIFY(!dialog);
        QCOMPARE(program.state().currentCity.city, std::string("Lahore"));
        QLabel* location = program.mainWindow()->findChild<QLabel*>(QStringLiteral("lblLoc"));
        // Retried because the label is updated later than the click; on failure the actual text is
        // printed.
        QTRY_VERIFY2(location->text().startsWith(QStringLiteral("Location: Lahore")),
                     qPrintable(location->text()));

        // Exactly one row, in the user's own copy of the database.
        QCOMPARE(currentLocations(paths.databaseFile()), QStringList{"Lahore/Punjab/Pakistan"});
    }
};

// Creates the QApplication that the widgets and event filter need, then runs the slots.
QTEST_MAIN(StartupSelectTest)
#include "startup_select_test.moc"
