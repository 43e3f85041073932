/*
 * Runs the built nuvar-cli as a child process, as a user whose home is a fresh temporary folder
 * and whose environment holds none of the program's path variables, and checks its output and exit
 * status. The tests cover the first write copying the shipped database into the home folder and
 * leaving the shipped file unchanged, times following a chosen city, London's daylight saving over
 * a year, naming a city by search, id or unambiguous name, twenty first runs at once, and how
 * stored text and a lost table are reported. StoredTextTest also edits the user's copy through its
 * own SQLite connection between runs. The exit statuses expected here are 0 for success, 2 when no
 * city is chosen or the city is unknown or ambiguous, and 1 when a search finds nothing or the
 * database cannot be read.
 */
#include "support/cli_run.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using nuvar::test::CliRun;

// A SHA-256 of the whole file, or an empty array when it cannot be opened, so that two unreadable
// reads compare equal.
QByteArray contentHash(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// nuvar-cli from the build tree, as a user with an empty home folder runs it.
class CliTest : public ::testing::Test {
protected:
    // HOME points at the temporary folder, and the variables that could move the data,
    // configuration, program folder or registry file elsewhere are removed, so every run uses the
    // ".local/share/nuvar" path under that home.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "NUVAR_DATA_DIR", "NUVAR_PROGRAM_DIR",
                                 "NUVAR_REGISTRY_FILE"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

    // Status -1 means runCli gave up waiting. EXPECT rather than ASSERT lets the caller still
    // check the run's output.
    CliRun cli(const QStringList& arguments) const {
        CliRun run = nuvar::test::runCli(arguments, environment());
        EXPECT_NE(run.status, -1) << "it did not end within a minute";
        return run;
    }

    // Each test gets a new empty home, which is deleted together with any database the runs wrote
    // into it.
    QTemporaryDir home;
};

TEST_F(CliTest, LocationSetOnAFreshHomeMakesTimesUseThatCity) {
    // The shipped database lies beside the binary; its hash is compared at the end to show that
    // setting a location wrote only the user's copy.
    const QString shipped = QFileInfo(nuvar::test::cliPath()).absolutePath() + QStringLiteral("/nuvar.db");
    const QByteArray shippedHash = contentHash(shipped);
    const QStringList day{QStringLiteral("--date"), QStringLiteral("2025-03-01")};

    // On a fresh home no city is chosen yet, so times fails with status 2.
    const CliRun before = cli(QStringList{QStringLiteral("times")} + day);
    EXPECT_EQ(before.status, 2);
    EXPECT_TRUE(before.err.contains(QStringLiteral("Select a City from database")))
        << before.err.toStdString();

    const CliRun set = cli({QStringLiteral("location"), QStringLiteral("set"), QStringLiteral("--city-id"),
                            QStringLiteral("104515")});
    EXPECT_EQ(set.status, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains(QStringLiteral("Mecca"))) << set.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral(".local/share/nuvar/nuvar.db"))));

    const CliRun times = cli(QStringList{QStringLiteral("times")} + day);
    // The stored city must give the same output as these explicit latitude, longitude, offset and
    // altitude values on the same date.
    const CliRun byCoordinates =
        cli(QStringList{QStringLiteral("times"), QStringLiteral("--lat"), QStringLiteral("21.42664"),
                        QStringLiteral("--lon"), QStringLiteral("39.82563"), QStringLiteral("--tz"),
                        QStringLiteral("3"), QStringLiteral("--msl"), QStringLiteral("333")} +
            day);
    EXPECT_EQ(times.status, 0) << times.err.toStdString();
    // Two spaces separate the name and the time, and "0" means a Fajr before 10 AM.
    EXPECT_TRUE(times.out.startsWith(QStringLiteral("Fajr  0"))) << times.out.toStdString();
    EXPECT_EQ(times.out, byCoordinates.out);

    const CliRun show = cli({QStringLiteral("location"), QStringLiteral("show"), QStringLiteral("--json")});
    EXPECT_TRUE(show.out.contains(QStringLiteral("\"id\":104515"))) << show.out.toStdString();
    EXPECT_EQ(contentHash(shipped), shippedHash);
}

// Minutes after midnight of a clock text "hh:mm AM", "hh:mm PM" or "12:00 NOON".
int clockMinutes(const QString& text) {
    // "01:04 PM" gives hour 1 and 64 minutes, plus 720 for PM makes 784. "12:30 AM" gives 12 % 12
    // = 0, so 30. "12:00 NOON" is always 720.
    const int hour = text.left(2).toInt() % 12;
    const int minutes = hour * 60 + text.mid(3, 2).toInt();
    return text.endsWith(QStringLiteral("PM"))     ? minutes + 720
           : text.endsWith(QStringLiteral("NOON")) ? 720
                                                   : minutes;
}

TEST_F(CliTest, LondonFollowsItsClocksThroughTheYear) {
    const QStringList london{QStringLiteral("--city"), QStringLiteral("London, England")};
    const QStringList july{QStringLiteral("--date"), QStringLiteral("2026-07-01")};
    const CliRun summer = cli(QStringList{QStringLiteral("times")} + london + july);
    EXPECT_EQ(summer.status, 0) << summer.err.toStdString();
    // In July London is an hour ahead of UTC, so times matches an explicit --tz 1 and is an hour
    // later than --tz 0 (Zuhr 01:04 PM against 12:04 PM).
    EXPECT_TRUE(summer.out.contains(QStringLiteral("Zuhr  01:04 PM\n"))) << summer.out.toStdString();
    EXPECT_TRUE(summer.out.contains(QStringLiteral("Maghrib  09:23 PM\n"))) << summer.out.toStdString();
    EXPECT_EQ(
        summer.out,
        cli(QStringList{QStringLiteral("times"), QStringLiteral("--tz"), QStringLiteral("1")} + london + july)
            .out);
    const CliRun fixed = cli(
        QStringList{QStringLiteral("times"), QStringLiteral("--tz"), QStringLiteral("0")} + london + july);
    EXPECT_TRUE(fixed.out.contains(QStringLiteral("Zuhr  12:04 PM\n"))) << fixed.out.toStdString();
    const CliRun json = cli(QStringList{QStringLiteral("times"), QStringLiteral("--json")} + london + july);
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"utc_offset\":1,\"zone\":\"Europe/London\"}")))
        << json.out.toStdString();

    // 366 days whose times keep step with the day before, but on the two change days.
    const CliRun year = cli(QStringList{QStringLiteral("year"), QStringLiteral("--csv"),
                                        QStringLiteral("--year"), QStringLiteral("2026")} +
                            london);
    // Each row is a date in column 0 followed by times. The loop starts at i = 2, comparing
    // rows[1] with rows[2] first, so rows[0] is never read as times.
    const QStringList rows = year.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 367) << year.err.toStdString();
    QStringList jumps;
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList before = rows[i - 1].split(QLatin1Char(','));
        const QStringList after = rows[i].split(QLatin1Char(','));
        for (int column = 1; column < after.size(); ++column) {
            // A change over 30 minutes is an offset change, not the daily drift. Below 1000 leaves
            // out a time passing midnight: 11:58 PM to 12:02 AM gives 2 - 1438 = -1436.
            const int change = clockMinutes(after[column]) - clockMinutes(before[column]);
            // Summer Fajr and Isha, where the sun stays above 18 degrees below the horizon, move a
            // dozen minutes from day to day; no time moves half an hour but when the clocks do.
            if (std::abs(change) > 30 && std::abs(change) < 1000) // not a time passing midnight
                jumps << after[0] + QStringLiteral(" %1 %2").arg(column).arg(change);
        }
    }
    for (const QString& jump : jumps)
        EXPECT_TRUE(jump.startsWith(QStringLiteral("2026-03-29 ")) ||
                    jump.startsWith(QStringLiteral("2026-10-25 ")))
            << jump.toStdString();
    // Changes are always over 30, so " 3 " can only be column 3, Zuhr. In spring it moves 59: the
    // hour, together with that day's ordinary one-minute drift.
    const QStringList zuhrJumps = jumps.filter(QRegularExpression(QStringLiteral(" 3 ")));
    EXPECT_EQ(zuhrJumps, QStringList({QStringLiteral("2026-03-29 3 59"), QStringLiteral("2026-10-25 3 -60")}))
        << jumps.join(QStringLiteral("; ")).toStdString();

    // With the setting off the number holds all year; a zone asked for is followed all the same.
    ASSERT_EQ(cli({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("followdaylightsaving"),
                   QStringLiteral("0")})
                  .status,
              0);
    // With followdaylightsaving set to 0, the July times equal the --tz 0 run, while an explicit
    // --zone still brings back the summer times.
    EXPECT_EQ(cli(QStringList{QStringLiteral("times")} + london + july).out, fixed.out);
    EXPECT_EQ(
        cli(QStringList{QStringLiteral("times"), QStringLiteral("--zone"), QStringLiteral("Europe/London")} +
            london + july)
            .out,
        summer.out);
}

TEST_F(CliTest, CitiesAreNamedBySearchIdOrUnambiguousName) {
    const CliRun search = cli({QStringLiteral("city"), QStringLiteral("search"), QStringLiteral("REYKJAVIK"),
                               QStringLiteral("--json")});
    EXPECT_EQ(search.status, 0);
    // Folding makes "REYKJAVIK" find Reykjavík, and the JSON list starts with that city's id.
    EXPECT_TRUE(search.out.startsWith(QStringLiteral("[{\"id\":3413829,\"city\":\"Reykjavík\"")))
        << search.out.toStdString();

    const CliRun ambiguous =
        cli({QStringLiteral("times"), QStringLiteral("--city"), QStringLiteral("London")});
    // A bare "London" fits several cities, so the run lists the candidates with their ids on
    // stderr, exits with 2 and prints no times.
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_TRUE(ambiguous.err.contains(QStringLiteral("2643743  London, England")) &&
                ambiguous.err.contains(QStringLiteral("6058560  London, Ontario")))
        << ambiguous.err.toStdString();
    EXPECT_TRUE(ambiguous.out.isEmpty());

    const QStringList day{QStringLiteral("--date"), QStringLiteral("2025-06-21")};
    // A region after a comma, typed in any case, or region and country both, must pick the same
    // London as its id.
    const CliRun byName = cli(
        QStringList{QStringLiteral("times"), QStringLiteral("--city"), QStringLiteral("london, england")} +
        day);
    const CliRun byId = cli(
        QStringList{QStringLiteral("times"), QStringLiteral("--city-id"), QStringLiteral("2643743")} + day);
    EXPECT_EQ(byName.status, 0) << byName.err.toStdString();
    EXPECT_EQ(byName.out, byId.out);
    const CliRun byFullName = cli(QStringList{QStringLiteral("times"), QStringLiteral("--city"),
                                              QStringLiteral("London, England, United Kingdom")} +
                                  day);
    EXPECT_EQ(byFullName.out, byId.out) << byFullName.err.toStdString();

    // A city found by another name says which.
    const CliRun bombay = cli({QStringLiteral("city"), QStringLiteral("search"), QStringLiteral("bombay"),
                               QStringLiteral("--limit"), QStringLiteral("1")});
    // The plain line shows the other name that found the city in parentheses, while JSON keeps the
    // city and found_by apart.
    EXPECT_TRUE(bombay.out.startsWith(QStringLiteral("1275339  Mumbai (Bombay), Maharashtra, India")))
        << bombay.out.toStdString();
    const CliRun bombayJson = cli({QStringLiteral("city"), QStringLiteral("search"), QStringLiteral("bombay"),
                                   QStringLiteral("--limit"), QStringLiteral("1"), QStringLiteral("--json")});
    EXPECT_TRUE(bombayJson.out.contains(QStringLiteral("\"city\":\"Mumbai\"")) &&
                bombayJson.out.contains(QStringLiteral("\"found_by\":\"Bombay\"")))
        << bombayJson.out.toStdString();
    // London's clocks are on summer time in June.
    EXPECT_TRUE(byId.out.contains(QStringLiteral("Zuhr  01:0"))) << byId.out.toStdString();

    const CliRun unknown =
        cli({QStringLiteral("times"), QStringLiteral("--city-id"), QStringLiteral("999999999")});
    // An unknown id exits with 2, but a search with no hits exits with 1 and prints nothing.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("City not found in database")));
    const CliRun nothing = cli({QStringLiteral("city"), QStringLiteral("search"), QStringLiteral("qqqzzz")});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_TRUE(nothing.out.isEmpty());
}

// Twenty first runs at once on a home without a database: each copies the shipped one under its
// own name, the first copy in place wins and the others use it.
TEST_F(CliTest, ConcurrentFirstRunsAllSucceed) {
    // Twenty identical commands, all given 120000 ms together.
    const std::vector<QStringList> sets(20, {QStringLiteral("location"), QStringLiteral("set"),
                                             QStringLiteral("--city-id"), QStringLiteral("104515")});
    for (const CliRun& run : nuvar::test::runTogether(nuvar::test::cliPath(), sets, environment(), 120000)) {
        ASSERT_NE(run.status, -1) << "it did not end within two minutes";
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
    }
    const QString data = home.filePath(QStringLiteral(".local/share/nuvar"));
    // Hidden files are listed too, so a temporary copy left behind by any run would show up here.
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("nuvar.db")})
        << "no partial copy left behind";
    const CliRun show = cli({QStringLiteral("location"), QStringLiteral("show")});
    EXPECT_EQ(show.status, 0);
}

class StoredTextTest : public CliTest {
protected:
    // The user's database, made by a first run, changed by the test through its own connection.
    void change(const QString& sql) {
        // The application object is made at most once and never deleted. Its argc and argv are
        // static because QCoreApplication keeps referring to them for its whole life.
        if (!QCoreApplication::instance()) { // the database driver is a plugin
            static int argc = 1;
            static char name[] = "test_locations_cli";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
        // Only a command that writes makes the user's copy; one that looks reads the shipped file.
        ASSERT_EQ(cli({QStringLiteral("location"), QStringLiteral("set"), QStringLiteral("--city-id"),
                       QStringLiteral("104515")})
                      .status,
                  0);
        {
            // A scoped connection, so the handle is gone before removeDatabase is called on
            // "stored".
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stored"));
            db.setDatabaseName(home.filePath(QStringLiteral(".local/share/nuvar/nuvar.db")));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("stored"));
    }
};

// A name stored in the database reaches the terminal escaped in the plain format, and whole in JSON.
TEST_F(StoredTextTest, ControlCharactersInStoredNamesAreEscaped) {
    // The city name holds ESC (char 27) and a newline (char 10), stored directly in the user's
    // copy. This row, added after the set, is the one location show reports.
    change(
        QStringLiteral("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude, TimeZone,"
                       " MSL, isHanafi, isNorthernHemisphere) VALUES (7, 'Evil' || char(27) || '[2J' ||"
                       " char(10) || 'current location: Mecca', 'R', 'C', 1, 2, '3', 0, 0, -1)"));
    const CliRun show = cli({QStringLiteral("location"), QStringLiteral("show")});
    EXPECT_EQ(show.status, 0);
    // The plain format is "id  city, region, country  latitude, longitude  offset". ESC is printed
    // as \x1b and the newline as \n, so the name stays on one line.
    EXPECT_EQ(show.out, QStringLiteral("7  Evil\\x1b[2J\\ncurrent location: Mecca, R, C  1, 2  3\n"));
    const CliRun json = cli({QStringLiteral("location"), QStringLiteral("show"), QStringLiteral("--json")});
    EXPECT_TRUE(json.out.contains(QStringLiteral("Evil\\u001b[2J\\ncurrent"))) << json.out.toStdString();
}

// A database that lost its table says so, not that the city does not exist.
TEST_F(StoredTextTest, AMissingTableIsReportedAsSuch) {
    // Once Locations is dropped, times by id must exit with 1 and report a missing table and an
    // unreadable database, not status 2 with "no city has the id".
    change(QStringLiteral("DROP TABLE Locations"));
    const CliRun run = cli({QStringLiteral("times"), QStringLiteral("--city-id"), QStringLiteral("104515")});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.contains(QStringLiteral("no city has the id"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("The database has no such table")) &&
                run.err.contains(QStringLiteral("the city database cannot be read")))
        << run.err.toStdString();
}

} // namespace
