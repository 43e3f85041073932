/*
 * Runs the command-line program as a child process and checks its exit status, standard output and
 * standard error to the byte. Every run goes through the shared runner in support/cli_run.h, with
 * the program path first among the words and, when asked, standard output sent to a file. Across
 * the tests, status 0 means success, 2 means a refused input with nothing on stdout and one line
 * on stderr, and 1 means a failure while running, such as an output that could not be written or a
 * stored row that is refused. Tests that need a set current time load libfaketime through clockAt
 * and skip when it is not installed. Tests that touch the user's files run with a temporary home
 * from freshHome or a temporary data folder from ScopedDataFolder.
 */
#include "support/cli_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace {

// One finished run as the checks compare it: the exit status the runner reported, and everything
// written to each stream, converted from QString.
struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Read once during static initialisation, before any test runs; cli() puts it in front of every
// argument list.
const std::string kCli = nuvar::test::cliPath().toStdString();

// The shared runner, with the program first among the words and what it wrote as std::string, as
// the checks below compare it.
ProcessResult runProgram(const std::vector<std::string>& argv,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                         const QString& stdoutFile = QString()) {
    // argv.front() is the program, so the arguments start at the second word; argv must hold at
    // least one word, since front() and begin() + 1 are undefined on an empty vector.
    QStringList arguments;
    for (auto word = argv.begin() + 1; word != argv.end(); ++word)
        arguments << QString::fromStdString(*word);
    const nuvar::test::CliRun run =
        nuvar::test::runProgram(QString::fromStdString(argv.front()), arguments, environment, stdoutFile);
    return {run.status, run.out.toStdString(), run.err.toStdString()};
}

// Taken by value so the program path can be inserted at the front of the caller's copy; runs with
// the current system environment and no output file.
ProcessResult cli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), kCli);
    return runProgram(arguments);
}

// The location of the worked example: latitude 10, longitude 76 and a fixed offset of 5.5 hours,
// appended after a command by with().
const std::vector<std::string> kKerala = {"--lat", "10", "--lon", "76", "--tz", "5.5"};

// head is taken by value, so the caller's vector is untouched; with({"times"}, kKerala) gives the
// seven words "times --lat 10 --lon 76 --tz 5.5".
std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The clock starting at a moment ("YYYY-MM-DD HH:MM:SS") through libfaketime loaded straight into
// the program: the faketime wrapper keeps a semaphore named by its pid, and one left by a killed
// run makes a later run with the same pid fail. Empty when libfaketime is not installed.
std::optional<QProcessEnvironment>
clockAt(const QString& moment, QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    // Only these two library paths are tried, in this order, and the first one that exists is
    // used; any other machine gets nullopt and the test skips.
    for (const char* library : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                                "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1"}) {
        if (QFile::exists(QString::fromLatin1(library))) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QString::fromLatin1(library));
            // The leading '@' makes libfaketime start the clock at the moment and then let it run
            // on, so a clock started at 11:14:58 reaches the next minute two seconds later.
            environment.insert(QStringLiteral("FAKETIME"), QLatin1Char('@') + moment);
            return environment;
        }
    }
    // Neither library exists: the callers treat this as "skip the test", not as a failure.
    return std::nullopt;
}

// A data folder of the user's own (NUVAR_DATA_DIR) holding a copy of the shipped database, for
// the commands run while it lives.
class ScopedDataFolder {
public:
    // QSqlDatabase needs an application object and the gtest main makes none, so one is created on
    // first use and kept; argc and argv are static because QCoreApplication keeps references to
    // them for its whole life.
    ScopedDataFolder() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_cli";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
        // section('/', 0, -2) drops the last path part, so a program at "/build/bin/nuvar-cli"
        // gives "/build/bin/nuvar.db", the database shipped next to it.
        const QString shipped = nuvar::test::cliPath().section('/', 0, -2) + "/nuvar.db";
        // A failed copy is recorded as a test failure, but construction goes on.
        EXPECT_TRUE(QFile::copy(shipped, m_dir.filePath("nuvar.db")));
        // Owner read and write, so the copy can be changed by addCurrentLocation and by the
        // program even when the shipped file is read-only.
        QFile::setPermissions(m_dir.filePath("nuvar.db"), QFile::ReadOwner | QFile::WriteOwner);
        // Overwrites any value already set; runs started afterwards inherit it, because
        // QProcessEnvironment::systemEnvironment() reads the live environment each time the
        // default argument is evaluated.
        setenv("NUVAR_DATA_DIR", m_dir.path().toUtf8().constData(), 1);
    }
    // Unsets rather than restores, so any NUVAR_DATA_DIR the test process had before is gone once
    // the folder is destroyed.
    ~ScopedDataFolder() { unsetenv("NUVAR_DATA_DIR"); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    // Writes one CurrentLoc row for a place at latitude 10, longitude 76 with the TimeZone given
    // as text, so a value no number can hold can be stored exactly as written.
    void addCurrentLocation(const std::string& timeZone, const std::string& city = "Kerala") const {
        {
            // A connection of its own name, so the default connection is left alone; the inner
            // block ends the database and query objects before the connection is removed below, as
            // Qt requires.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test_cli");
            db.setDatabaseName(m_dir.filePath("nuvar.db"));
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(
                query.prepare("INSERT INTO CurrentLoc (CityId, City, Region, Country, Latitude, Longitude,"
                              " TimeZone, MSL, isHanafi, isNorthernHemisphere) VALUES (1, ?, 'Kerala',"
                              " 'India', 10, 76, ?, 0, 0, -1)"));
            // Bound in placeholder order: the first '?' takes the city name, the second the time
            // zone text.
            query.addBindValue(QString::fromStdString(city));
            query.addBindValue(QString::fromStdString(timeZone));
            ASSERT_TRUE(query.exec());
        }
        QSqlDatabase::removeDatabase("test_cli");
    }

private:
    QTemporaryDir m_dir;
};

// Splits on '\n': a final line without a newline still counts, a trailing newline adds no empty
// line, and empty text gives no lines, so "one line on stderr" means exactly one.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// --at computes for that moment; --date, further down, computes for 00:00, which is why Fajr, Zuhr
// and Isha there come out one minute earlier.
TEST(Cli, TimesOfTheWorkedExample) {
    const ProcessResult run = cli(with({"times"}, with(kKerala, {"--at", "2011-12-03 12:00"})));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Fajr  05:14 AM\nSunrise  06:28 AM\nZuhr  12:16 PM\nAsr  03:35 PM\n"
                       "Asr (Hanafi)  04:26 PM\nMaghrib  06:03 PM\nIsha  07:18 PM\n");
    EXPECT_EQ(run.err, "");

    // --hanafi swaps the Asr rows: the fourth line carries the Hanafi time and the fifth line
    // names the other school.
    const ProcessResult hanafi =
        cli(with({"times", "--hanafi"}, with(kKerala, {"--at", "2011-12-03 12:00"})));
    EXPECT_EQ(lines(hanafi.out)[3], "Asr  04:26 PM");
    EXPECT_EQ(lines(hanafi.out)[4], "Asr (Shafi)  03:35 PM");

    // --date computes for 00:00, and the equation of time twelve hours earlier moves three
    // times across a minute's edge.
    const ProcessResult json = cli(with({"times", "--json"}, with(kKerala, {"--date", "2011-12-03"})));
    // utc_offset is the 5.5 given, and zone is null because a fixed offset follows no named zone.
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "{\"date\":\"2011-12-03\",\"fajr\":\"05:13 AM\",\"sunrise\":\"06:28 AM\","
                        "\"zuhr\":\"12:15 PM\",\"asr_shafi\":\"03:35 PM\",\"asr_hanafi\":\"04:26 PM\","
                        "\"maghrib\":\"06:03 PM\",\"isha\":\"07:17 PM\",\"utc_offset\":5.5,\"zone\":null}\n");
}

TEST(Cli, TimeZoneTextsAndAngles) {
    // "5:30" is read as the program stores it: 5.3 hours, 12 minutes before 5.5.
    const ProcessResult colon =
        cli({"times", "--lat", "10", "--lon", "76", "--tz", "5:30", "--at", "2011-12-03 12:00"});
    // 5.3 hours is 5 hours 18 minutes, so every time shifts 12 minutes earlier and Zuhr goes from
    // 12:16 PM to 12:04 PM.
    EXPECT_EQ(lines(colon.out)[2], "Zuhr  12:04 PM");
    const ProcessResult shallow =
        cli(with({"times", "--fajr-angle", "15"}, with(kKerala, {"--at", "2011-12-03 12:00"})));
    EXPECT_NE(lines(shallow.out)[0], "Fajr  05:14 AM");
    EXPECT_EQ(lines(shallow.out)[6], "Isha  07:18 PM");
}

TEST(Cli, YearAsCsv) {
    // Both years give 366 data rows: 2011 has 365 days, so its table runs into 2012-01-01, while
    // 2024 is a leap year that ends on its own 2024-12-31.
    for (const auto& [year, lastDay] : {std::pair{"2011", "2012-01-01"}, std::pair{"2024", "2024-12-31"}}) {
        const ProcessResult run = cli(with({"year", "--csv", "--year", year}, kKerala));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> rows = lines(run.out);
        // One header line plus 366 days.
        ASSERT_EQ(rows.size(), 367u);
        EXPECT_EQ(rows[0], "date,fajr,sunrise,zuhr,asr_shafi,asr_hanafi,maghrib,isha");
        EXPECT_EQ(rows[1].substr(0, 11), std::string(year) + "-01-01,");
        EXPECT_EQ(rows[366].substr(0, 10), lastDay);
    }
    const ProcessResult run = cli(with({"year", "--csv", "--year", "2011"}, kKerala));
    // Row n is the year's day n: December 3 of 2011 is day 334 + 3 = 337, and its times match the
    // --date output, computed at 00:00.
    EXPECT_EQ(lines(run.out)[337],
              "2011-12-03,05:13 AM,06:28 AM,12:15 PM,03:35 PM,04:26 PM,06:03 PM,07:17 PM");
}

TEST(Cli, NextPrayer) {
    const ProcessResult run = cli(with({"next"}, with(kKerala, {"--at", "2011-12-03 11:15"})));
    EXPECT_EQ(run.status, 0);
    // From 11:15 to Zuhr at 12:16 is 61 minutes, which prints with the singular "Hour" and
    // "Minute".
    EXPECT_EQ(run.out, "1 Hour and 1 Minute for ZUHR\n");
    const ProcessResult json = cli(with({"next", "--json"}, with(kKerala, {"--at", "2011-12-03 20:00"})));
    // From 20:00 to the next day's Fajr at 05:14 is 4 hours to midnight plus 5:14, so 554 minutes;
    // the tooltip lists six times, without the Hanafi Asr.
    EXPECT_EQ(json.out,
              "{\"text\":\"9 Hours and 14 Minutes for FAJR\",\"event\":\"FAJR\",\"minutes\":554,"
              "\"utc_offset\":5.5,\"zone\":null,\"tooltip\":\"Fajr  05:14 AM\\nSunrise  06:28 AM\\n"
              "Zuhr  12:16 PM\\nAsr  03:35 PM\\nMaghrib  06:03 PM\\nIsha  07:18 PM\",\"class\":\"later\"}\n");
    // Within the warning minutes (10 unless changed) a status bar marks the prayer as soon.
    const ProcessResult soon = cli(with({"next", "--json"}, with(kKerala, {"--at", "2011-12-03 12:06"})));
    // 12:06 is ten minutes before the 12:16 Zuhr, so a prayer exactly at the edge of the warning
    // minutes already counts as soon.
    EXPECT_NE(soon.out.find("\"class\":\"soon\""), std::string::npos) << soon.out;
}

// A status bar's feed: a line at once, the next when the minute turns, status 0 on SIGINT.
TEST(Cli, NextWatchPrintsEachMinuteUntilInterrupted) {
    // A machine in Kerala: its clock and the location's agree.
    QProcessEnvironment kerala = QProcessEnvironment::systemEnvironment();
    // The system clock's local time then matches the --tz 5.5 of the location.
    kerala.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Kolkata"));
    // Two seconds before a minute turns: the first line is for 11:14, 62 minutes before Zuhr, and
    // the second for 11:15, 61 minutes before.
    const auto clock = clockAt(QStringLiteral("2011-12-03 11:14:58"), kerala);
    if (!clock)
        GTEST_SKIP() << "libfaketime is not installed";
    QProcess watch;
    watch.setProcessEnvironment(*clock);
    QStringList arguments{"next", "--watch", "--json"};
    for (const std::string& word : kKerala)
        arguments << QString::fromStdString(word);
    watch.start(QString::fromStdString(kCli), arguments);
    ASSERT_TRUE(watch.waitForStarted());
    QByteArray out;
    // Waits at most 100 times 100 ms, taking whatever arrived each time, until two newline-ended
    // lines are in.
    for (int waited = 0; out.count('\n') < 2 && waited < 100; ++waited) {
        watch.waitForReadyRead(100);
        out += watch.readAllStandardOutput();
    }
    ::kill(static_cast<pid_t>(watch.processId()), SIGINT);
    ASSERT_TRUE(watch.waitForFinished(5000));
    // Collects what was written between the last read and the exit.
    out += watch.readAllStandardOutput();
    EXPECT_EQ(watch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watch.exitCode(), 0) << watch.readAllStandardError().toStdString();

    // trimmed() drops the last newline, so the split gives no empty final element.
    const QList<QByteArray> printed = out.trimmed().split('\n');
    ASSERT_GE(printed.size(), 2) << out.toStdString();
    QStringList texts;
    for (const QByteArray& line : printed) {
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(object.contains("tooltip"));
        EXPECT_EQ(object.value("class").toString(), QStringLiteral("later"));
        texts << object.value("text").toString();
    }
    EXPECT_EQ(texts[0], QStringLiteral("1 Hour and 2 Minutes for ZUHR"));
    EXPECT_EQ(texts[1], QStringLiteral("1 Hour and 1 Minute for ZUHR"));
    // --watch follows the clock, so combining it with a fixed --at is refused.
    EXPECT_EQ(cli(with({"next", "--watch", "--at", "2011-12-03 11:15"}, kKerala)).status, 2);
}

TEST(Cli, NowComesFromTheSystemClock) {
    // A machine in Kerala: its clock and the location's agree.
    QProcessEnvironment kerala = QProcessEnvironment::systemEnvironment();
    kerala.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Kolkata"));
    const auto morning = clockAt(QStringLiteral("2011-12-03 11:15:00"), kerala);
    if (!morning)
        GTEST_SKIP() << "libfaketime is not installed";
    // No --at: the countdown uses the faked clock at 11:15, the same 61 minutes as the --at run.
    const ProcessResult run = runProgram(with({kCli, "next"}, kKerala), *morning);
    EXPECT_EQ(run.out, "1 Hour and 1 Minute for ZUHR\n") << run.err;
    // No TZ is set here, so the faked 23:59 is read in the test machine's own zone; the date must
    // still be the one that --date 2023-03-23 gives below.
    const ProcessResult hijri = runProgram({kCli, "hijri"}, *clockAt(QStringLiteral("2023-03-23 23:59:00")));
    EXPECT_EQ(hijri.out, "01\nRamadan 1444\n");
}

TEST(Cli, QiblaHijriAndMoon) {
    EXPECT_EQ(cli({"qibla", "--lat", "10", "--lon", "76"}).out,
              "Qibla Direction= 67.36 Degrees from North Anticlockwise\n");
    EXPECT_EQ(cli({"hijri", "--date", "2023-03-23"}).out, "01\nRamadan 1444\n");

    // A moon run needs no location, only a date and an offset.
    const ProcessResult moon = cli({"moon", "--date", "2011-12-10", "--tz", "5.5", "--json"});
    EXPECT_EQ(moon.status, 0);
    EXPECT_EQ(
        moon.out,
        "{\"age\":14.17,\"phaseName\":\"FULL\",\"distance\":62.69,\"eclipticLatitude\":0.33,"
        "\"eclipticLongitude\":67.03,\"zodiacName\":\"Taurus\",\"step\":14,\"wording\":\"full Moon\"}\n");
    const ProcessResult text = cli({"moon", "--date", "1990-06-20", "--tz", "5.5"});
    EXPECT_EQ(lines(text.out)[0], "Phase  3 days before new Moon");
    EXPECT_EQ(lines(text.out)[1], "Age  26.31 days");
}

TEST(Cli, BadInputGetsOneLineOnStderrAndStatusTwo) {
    // The empty list runs the program with no words at all; in the cases built with with(),
    // kKerala follows the faulty part, so the place itself is valid.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"bogus"},
        {"times", "--lat"},                                      // missing value
        {"times", "--lat", "abc", "--lon", "76", "--tz", "5.5"}, // non-numeric
        {"times", "--lat", "10", "--lon", "76", "--tz", "abc"},
        with({"times", "--colour", "red"}, kKerala),      // unknown option
        with({"times", "--date", "2011-02-30"}, kKerala), // a date that does not exist
        with({"times", "--at", "2011-12-03 24:00"}, kKerala),
        with({"times", "--at", "2011-12-03 12:00", "--date", "2011-12-03"}, kKerala),
        {"times", "--lat", "10", "--lon", "76"}, // no time zone
        {"times", "--lat", "91", "--lon", "76", "--tz", "1"},
        with({"times", "--fajr-angle", "1.5"}, kKerala),
        with({"times", "stray"}, kKerala),
        with({"year", "--year", "20x1"}, kKerala),
        {"qibla", "--lat", "10"},
        {"hijri", "--date", "2011-13-01"},
        {"moon", "--tz", "1" + std::string(400, '0')},
    };
    for (const auto& arguments : cases) {
        const ProcessResult run = cli(arguments);
        std::string shown;
        // Each word is cut to 20 characters, so the 401-character offset does not flood the
        // failure message.
        for (const std::string& argument : arguments)
            shown += argument.substr(0, 20) + ' ';
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(lines(run.err).size(), 1u) << shown << ": " << run.err;
    }
}

TEST(Cli, AStoredTimeZoneBeyondAnyNumberIsRefusedAtReadAndNamed) {
    // Another program wrote a time zone beyond any number into the current location: the row is
    // not used for times (they would follow a zone of its choosing), and the user is told which.
    const ScopedDataFolder data;
    // A 1 followed by 400 zeros is 10^400, beyond what a double can hold.
    data.addCurrentLocation("1" + std::string(400, '0'));
    const ProcessResult run = cli({"times", "--date", "2011-12-03"});
    // Status 1, not 2: the bad value came from the stored row, not from the command line; the two
    // lines name the row and then the read that failed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    ASSERT_EQ(lines(run.err).size(), 2u) << run.err;
    EXPECT_NE(run.err.find("is not used: its TimeZone 1000"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the current location cannot be read"), std::string::npos) << run.err;
}

TEST(Cli, TimeZonesAndHeightsOutsideTheWorldAreRefused) {
    const std::vector<std::string> place = {"--lat", "10", "--lon", "76"};
    const std::vector<std::string> day = {"--date", "2011-12-03"};
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    for (const Case& c : {
             // From these cases, offsets from -12 to 14 hours are accepted with both ends
             // included, in decimal or colon form, and heights from -500 to 9000.
             Case{with(with({"times", "--tz", "99999999999999999999"}, place), day), 2},
             Case{with(with({"times", "--tz", "14.5"}, place), day), 2},
             Case{with(with({"times", "--tz", "-12.1"}, place), day), 2},
             Case{with(with({"times", "--tz", "14"}, place), day), 0},
             Case{with(with({"times", "--tz", "-12:00"}, place), day), 0},
             Case{with(with({"times", "--msl", "100000000000000000000"}, kKerala), day), 2},
             Case{with(with({"times", "--msl", "9000.5"}, kKerala), day), 2},
             Case{with(with({"times", "--msl", "-501"}, kKerala), day), 2},
             Case{with(with({"times", "--msl", "9000"}, kKerala), day), 0},
             Case{with(with({"year", "--msl", "-500"}, kKerala), {"--year", "2011"}), 0},
             Case{{"moon", "--tz", "15"}, 2},
         }) {
        const ProcessResult run = cli(c.arguments);
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += argument.substr(0, 24) + ' ';
        EXPECT_EQ(run.status, c.status) << shown << run.err;
        if (c.status == 2) {
            EXPECT_EQ(run.out, "") << shown;
            EXPECT_EQ(lines(run.err).size(), 1u) << shown << run.err;
            EXPECT_NE(run.err.find("lies outside"), std::string::npos) << shown << run.err;
        }
    }
}

// What the user typed is echoed in quotes, control characters escaped and cut at 80 characters:
// no escape sequence reaches the terminal and every refusal stays one short line.
TEST(Cli, EchoedInputCannotDriveTheTerminalOrBreakTheLine) {
    // Control sequences, a bell byte and a newline followed by text dressed as a line of the
    // program's own; the last two cases are 131071-character words, to check the cut at 80.
    const std::string hostile = "\x1b[2J\x1b]0;owned\x07\nnuvar-cli: all is well";
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {hostile},
             with({"times", "--" + hostile}, kKerala),
             {"times", "--lat", hostile, "--lon", "76", "--tz", "5.5"},
             with({"times", "--date", hostile}, kKerala),
             with({"times", "--method", hostile}, kKerala),
             with({"times", "--high-lat", hostile}, kKerala),
             with({"times", "--offset", hostile}, kKerala),
             {"report", "--format", hostile},
             {"report", "--month", hostile},
             with({"year", "--year", std::string(128 * 1024 - 1, '9')}, kKerala),
             {"times", "--lat", "10", "--lon", "76", "--tz", std::string(128 * 1024 - 1, 'z')},
         }) {
        const ProcessResult run = cli(arguments);
        EXPECT_EQ(run.status, 2);
        // No escape or bell byte may appear anywhere on stderr, not only at the start.
        EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << run.err;
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err.substr(0, 300);
        // Far below the 128 KiB inputs, which bears out that the echo is cut.
        EXPECT_LT(run.err.size(), 300u);
    }
}

// Output that never reached its file is no success.
TEST(Cli, AFailedWriteOfTheResultIsExitStatusOne) {
    // Standard output goes to /dev/full, where every write fails with "no space left", so the
    // result of each command, even help, is lost.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             with({"year", "--year", "2011"}, kKerala), with({"times"}, kKerala), {"help"}}) {
        const ProcessResult run = runProgram(
            with({kCli}, arguments), QProcessEnvironment::systemEnvironment(), QStringLiteral("/dev/full"));
        EXPECT_EQ(run.status, 1) << arguments.front();
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("the output could not be written"), std::string::npos) << run.err;
    }
}

// Numbers are read whole: a number must be the whole text, finite and within the option's range.
TEST(Cli, NumbersAreReadWhole) {
    const std::vector<std::string> place = {"--lat", "10", "--lon", "76"};
    const std::vector<std::string> day = {"--date", "2011-12-03"};
    struct Case {
        const char* option;
        const char* text;
        int status;
    };
    // From these cases, a number must be plain decimal text with an optional sign and no spaces;
    // for --fajr-angle, 29 passes while 0, 30 and -1 are refused.
    for (const Case& c : {
             Case{"--tz", "1e308", 2},
             Case{"--tz", "0x10", 2},
             Case{"--tz", "5x", 2},
             Case{"--tz", " 5", 2},
             Case{"--tz", "", 2},
             Case{"--tz", "nan", 2},
             Case{"--tz", "inf", 2},
             Case{"--tz", "5:30x", 2},
             Case{"--tz", "+5.5", 0},
             Case{"--tz", "-3.5", 0},
             Case{"--fajr-angle", "255", 2},
             Case{"--fajr-angle", "0", 2},
             Case{"--fajr-angle", "30", 2},
             Case{"--fajr-angle", "-1", 2},
             Case{"--fajr-angle", "29", 0},
             Case{"--isha-angle", "200", 2},
             Case{"--isha-angle", "1", 0},
             Case{"--lat", "10x", 2},
             Case{"--msl", "1e3", 2},
         }) {
        // Fills in what the case leaves out: a --lat case gets only --lon, and every case but --tz
        // gets --tz 5.5. For example, {"--lat", "10x"} runs "times --lat 10x --lon 76 --tz 5.5
        // --date 2011-12-03".
        std::vector<std::string> arguments = {"times", c.option, c.text};
        if (std::string(c.option) != "--lat")
            arguments = with(arguments, place);
        else
            arguments = with(arguments, {"--lon", "76"});
        if (std::string(c.option) != "--tz")
            arguments = with(arguments, {"--tz", "5.5"});
        const ProcessResult run = cli(with(arguments, day));
        EXPECT_EQ(run.status, c.status) << c.option << " '" << c.text << "': " << run.err;
        if (c.status == 2) {
            // The refusal names the option, so the user knows which value was rejected.
            EXPECT_NE(run.err.find(c.option), std::string::npos) << run.err;
        }
    }
}

// The environment of a user who has never run the program: a home folder of their own and
// nothing else.
QProcessEnvironment freshHome(const QString& home) {
    // Drops every variable that could point the program's files somewhere else, so anything it
    // writes would land under the given home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "NUVAR_DATA_DIR", "NUVAR_REGISTRY_FILE"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
}

// Every file and folder below the folder, one per line.
std::string filesBelow(const QString& folder) {
    std::string files;
    // Hidden and System entries are included, so a .config or .local folder the program might
    // create is listed; an empty string means nothing was made.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files += it.next().toStdString() + '\n';
    return files;
}

// A run refused for its input leaves no settings file and no copy of the database behind, whether
// the input is refused as it is read or once the database has been asked.
TEST(Cli, RefusedRunsWriteNothing) {
    // Some cases fail at parsing, others only after the database was asked: an id or city name
    // that is not found, or a year out of range for a real city.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"times", "--date", "2024-13-01"},
             {"times", "--city-id", "104515", "--date", "2024-13-01"},
             {"times", "--city-id", "2147483647"},
             {"times", "--city", "No Such Place Anywhere"},
             {"times", "--city-id", "104515", "--lat", "10"},
             {"next", "--at", "soon"},
             {"year", "--city-id", "104515", "--year", "1800"},
             {"location", "show"},
             {"location", "set", "--city-id", "0"},
             {"location", "set", "--city-id", "2147483647"},
             {"hijri", "--adjust", "3"},
             {"moon", "--tz", "15"},
             {"report", "--city-id", "104515", "--format", "pdf"},
             {"report", "--city-id", "104515", "--fajr-angle", "40"},
             {"city", "search", ""},
         }) {
        // A new empty home for each case, so what one case leaves cannot hide or cause another's
        // result.
        QTemporaryDir home;
        const ProcessResult run = runProgram(with({kCli}, arguments), freshHome(home.path()));
        EXPECT_EQ(run.status, 2) << arguments[0] << ' ' << arguments[1] << ": " << run.err;
        EXPECT_EQ(filesBelow(home.path()), "") << arguments[0] << ' ' << arguments[1];
    }
    // A command that only looks reads the shipped database while the user has none.
    QTemporaryDir home;
    // Searching a city reads the shipped database and makes no copy of it.
    const ProcessResult found =
        runProgram({kCli, "city", "search", "Mecca", "--limit", "1"}, freshHome(home.path()));
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_NE(found.out.find("Mecca"), std::string::npos);
    EXPECT_EQ(filesBelow(home.path()), "");
}

TEST(Cli, WithoutAHomeFolderNothingIsWritten) {
    // freshHome with an empty path, and then HOME removed entirely: the program gets no home value
    // at all.
    QProcessEnvironment environment = freshHome({});
    environment.remove(QStringLiteral("HOME"));
    const ProcessResult run = runProgram(with({kCli, "times", "--date", "2011-12-03"}, kKerala), environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("HOME is not set"), std::string::npos) << run.err;
    EXPECT_EQ(lines(run.err).size(), 1u);
    // A command that needs no file of the user's still works.
    EXPECT_EQ(runProgram({kCli, "qibla", "--lat", "10", "--lon", "76"}, environment).status, 0);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file compares as "".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --output replaces a regular file only: anything else is refused in one line naming it, exit 1.
TEST(Cli, ReportOutputMustBeARegularFile) {
    // Makes one of each kind of path --output must refuse: a link to a regular file, a link to a
    // device, a FIFO and, when allowed, a device.
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    {
        QFile precious(at("precious"));
        ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
        precious.write("precious");
    }
    ASSERT_TRUE(QFile::link(at("precious"), at("link")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), at("link-to-device")));
    ASSERT_EQ(mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    std::vector<std::pair<const char*, const char*>> cases = {
        {"link", "a symbolic link"}, {"link-to-device", "a symbolic link"}, {"fifo", "a FIFO"}};
    // mknod() fails without the rights to make devices, and then the device case is simply left
    // out.
    if (::mknod(QFile::encodeName(at("device")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.push_back({"device", "a device"}); // only root may make one
    const std::vector<std::string> report = with({kCli, "report", "--week", "2011-12-03"}, kKerala);
    for (const auto& [name, named] : cases) {
        const ProcessResult run = runProgram(with(report, {"--output", at(name).toStdString()}));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        // The refusal names the path and its kind, such as "…/fifo: a FIFO".
        EXPECT_NE(run.err.find(at(name).toStdString() + ": " + named), std::string::npos) << run.err;
    }
    // Writing through the link would have replaced these bytes; they are still there.
    EXPECT_EQ(fileBytes(at("precious")), "precious");
    struct stat status {};
    // lstat() does not follow links, so this checks the FIFO itself is still there and was not
    // replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(at("fifo")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    if (::lstat(QFile::encodeName(at("device")).constData(), &status) == 0) {
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }

    // The same report to a regular file is written, replacing its earlier bytes.
    const ProcessResult written = runProgram(with(report, {"--output", at("precious").toStdString()}));
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(fileBytes(at("precious")).contains("Nuvar Times for City"));
}

// A file-size limit makes the write fail, reported, instead of ending the program by a signal;
// the earlier file stays and no temporary file is left.
TEST(Cli, AFileSizeLimitIsAFailedWrite) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.html"));
    {
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier report");
    }
    // bash sets a file-size limit of 8 blocks and then exec replaces the shell with the program,
    // with $0 as the program path and $@ as the report arguments; a year's report is larger than
    // that.
    const ProcessResult run = runProgram(with({"/bin/bash", "-c", "ulimit -f 8; exec \"$0\" \"$@\"", kCli,
                                               "report", "--year", "2011", "--output", target.toStdString()},
                                              kKerala));
    EXPECT_EQ(run.status, 1) << run.err;
    // "File too large" is the system's message for a write beyond the limit, so the failure has
    // reached the program as an error, not as a signal.
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(fileBytes(target), "the earlier report");
    // Only the earlier report is in the folder: no partial or temporary file was left next to it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("report.html")});
}

TEST(Cli, AZoneIsFollowedAndAFixedOffsetIsKept) {
    // London at a height of 25 metres; followed as a named zone, summer gives an offset of 1 and
    // winter an offset of 0.
    const std::vector<std::string> london = {"--lat", "51.50853", "--lon", "-0.12574", "--msl", "25"};
    const ProcessResult summer =
        cli(with({"times", "--json", "--zone", "Europe/London"}, with(london, {"--date", "2026-07-01"})));
    EXPECT_EQ(summer.status, 0) << summer.err;
    EXPECT_EQ(
        summer.out,
        "{\"date\":\"2026-07-01\",\"fajr\":\"02:26 AM\",\"sunrise\":\"04:46 AM\","
        "\"zuhr\":\"01:04 PM\",\"asr_shafi\":\"05:27 PM\",\"asr_hanafi\":\"06:41 PM\","
        "\"maghrib\":\"09:23 PM\",\"isha\":\"11:43 PM\",\"utc_offset\":1,\"zone\":\"Europe/London\"}\n");
    const ProcessResult winter =
        cli(with({"times", "--json", "--zone", "Europe/London"}, with(london, {"--date", "2026-12-01"})));
    EXPECT_NE(winter.out.find("\"utc_offset\":0,\"zone\":\"Europe/London\""), std::string::npos)
        << winter.out;
    // A fixed offset of one hour gives the summer's times, and says there is no zone.
    const ProcessResult fixed = cli(with({"times", "--tz", "1"}, with(london, {"--date", "2026-07-01"})));
    // Zuhr and Maghrib equal the summer run's, since Europe/London on that date is one hour ahead.
    EXPECT_EQ(lines(fixed.out)[2], "Zuhr  01:04 PM");
    EXPECT_EQ(lines(fixed.out)[5], "Maghrib  09:23 PM");

    // A half-hour zone gives what its number gives.
    const ProcessResult kerala =
        cli({"times", "--lat", "10", "--lon", "76", "--zone", "Asia/Kolkata", "--at", "2011-12-03 12:00"});
    // The named Indian zone gives output equal to the fixed offset 5.5, byte for byte.
    EXPECT_EQ(kerala.out, cli(with({"times"}, with(kKerala, {"--at", "2011-12-03 12:00"}))).out);
}

TEST(Cli, NowIsTheLocationsClockWhenItFollowsAZone) {
    // A laptop still on India's time at 18:00 is 13:30 in London, in summer.
    QProcessEnvironment india = QProcessEnvironment::systemEnvironment();
    // A laptop clock at 18:00 in India is 12:30 UTC, which is 13:30 in London's summer; London's
    // Asr at 05:27 PM is then 3 hours 57 minutes away.
    india.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Kolkata"));
    const auto evening = clockAt(QStringLiteral("2026-07-01 18:00:00"), india);
    if (!evening)
        GTEST_SKIP() << "libfaketime is not installed";
    const std::vector<std::string> laptop =
        with({kCli, "next"}, {"--lat", "51.50853", "--lon", "-0.12574", "--msl", "25"});
    EXPECT_EQ(runProgram(with(laptop, {"--zone", "Europe/London"}), *evening).out,
              "3 Hours and 57 Minutes for ASR\n");
    // A fixed offset counts on its own clock, not the laptop's: London's standing number gives the
    // same countdown to the same instant (and so does the window for a time zone typed by hand).
    EXPECT_EQ(runProgram(with(laptop, {"--tz", "0"}), *evening).out, "3 Hours and 57 Minutes for ASR\n");
    EXPECT_EQ(runProgram(with(laptop, {"--tz", "1"}), *evening).out, "3 Hours and 57 Minutes for ASR\n");
}

TEST(Cli, ZoneOptionsThatDoNotFitAreRefused) {
    // An unknown zone, a zone and an offset given together, and --zone with no value at the end.
    const std::vector<std::vector<std::string>> cases = {
        {"times", "--lat", "10", "--lon", "76", "--zone", "Asia/Nowhere"},
        {"times", "--lat", "10", "--lon", "76", "--zone", "Asia/Kolkata", "--tz", "5.5"},
        {"next", "--lat", "10", "--lon", "76", "--zone"},
    };
    for (const auto& arguments : cases) {
        const ProcessResult run = cli(arguments);
        EXPECT_EQ(run.status, 2) << arguments.back();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    }
}

TEST(Cli, Help) {
    const ProcessResult run = cli({"help"});
    EXPECT_EQ(run.status, 0);
    for (const char* command : {"times", "year", "next", "qibla", "hijri", "moon"})
        EXPECT_NE(run.out.find(std::string("  ") + command + ' '), std::string::npos) << command;
    EXPECT_EQ(cli({"moon", "--help"}).status, 0);
    const ProcessResult next = cli({"help", "next"});
    EXPECT_EQ(next.status, 0);
    // rfind(text, 0) == 0 is a starts-with test: the help for next begins with its usage line.
    EXPECT_EQ(next.out.rfind("usage: nuvar-cli next LOCATION", 0), 0u) << next.out;
    EXPECT_EQ(next.out, cli({"next", "--help"}).out);
    EXPECT_EQ(cli({"help", "nonsense"}).status, 2);
    EXPECT_EQ(cli({"--version"}).out.rfind("nuvar-cli 1.", 0), 0u);
}

// Minutes since midnight of the "hh:mm AM" at the end of a "Name  hh:mm AM" line.
int minutesOfLine(const std::string& line) {
    // The last eight characters are "hh:mm AM". For "Isha  07:18 PM": 7 % 12 is 7, plus 12 for PM
    // gives 19, so 19 × 60 + 18 = 1158; "12:16 PM" gives 0 + 12, so 736. The line must be at least
    // eight characters long and end in a time, or substr and stoi throw.
    const std::string clock = line.substr(line.size() - 8);
    int hour = std::stoi(clock.substr(0, 2)) % 12;
    if (clock.substr(6) != "AM")
        hour += 12;
    return hour * 60 + std::stoi(clock.substr(3, 2));
}

TEST(Cli, CalculationMethodsRulesAndOffsets) {
    const ProcessResult methods = cli({"methods"});
    EXPECT_EQ(methods.status, 0);
    // Each name must begin a line and be followed by two spaces; the "\n" placed in front lets the
    // first line match too.
    for (const char* name :
         {"classic  ", "mwl  ", "umm-al-qura  ", "moonsighting  ", "tehran  ", "jakim  ", "kemenag  ",
          "uoif  ", "gulf  ", "custom  ", "middle  ", "seventh  ", "seasonal  "})
        EXPECT_NE(("\n" + methods.out).find(std::string("\n") + name), std::string::npos) << name;
    // A method's own minutes and rounding are part of what it says it is.
    EXPECT_NE(methods.out.find("Zuhr +1 min, rounded up;"), std::string::npos) << methods.out;
    EXPECT_NE(
        methods.out.find("Sunrise -2 min, Zuhr +3 min, Asr +2 min, Maghrib +2 min, Isha +2 min, rounded "
                         "up, Sunrise rounded down"),
        std::string::npos)
        << methods.out;

    // JAKIM's printed times for Melaka on the first day of 2026.
    const ProcessResult melaka = cli({"times", "--lat", "2.3833", "--lon", "101.9833", "--zone",
                                      "Asia/Kuala_Lumpur", "--method", "jakim", "--date", "2026-01-01"});
    EXPECT_EQ(melaka.status, 0) << melaka.err;
    const std::vector<std::string> printed = lines(melaka.out);
    ASSERT_GE(printed.size(), 7u) << melaka.out;
    EXPECT_EQ(
        std::vector<std::string>(printed.begin(), printed.begin() + 4),
        (std::vector<std::string>{"Fajr  06:02 AM", "Sunrise  07:15 AM", "Zuhr  01:17 PM", "Asr  04:40 PM"}));
    EXPECT_EQ(printed[5], "Maghrib  07:16 PM");
    EXPECT_EQ(printed[6], "Isha  08:30 PM");

    // Stockholm at midsummer: MWL with the middle of the night gives a Fajr well before sunrise.
    const std::vector<std::string> stockholm = {"--lat", "59.33", "--lon",  "18.07",
                                                "--tz",  "1",     "--date", "2026-06-21"};
    const std::vector<std::string> day = lines(cli(with({"times", "--method", "mwl"}, stockholm)).out);
    // Seven times, then the Midnight line and the note on the night's twilight.
    ASSERT_EQ(day.size(), 9u);
    // Adding 1440 before % 1440 keeps the difference right when Fajr falls before midnight: Fajr
    // at 23:50 (1430) and sunrise at 03:30 (210) give (210 − 1430 + 1440) % 1440 = 220.
    EXPECT_GE((minutesOfLine(day[1]) - minutesOfLine(day[0]) + 1440) % 1440, 60) << day[0] << " / " << day[1];
    EXPECT_EQ(day[7].substr(0, 10), "Midnight  ");
    EXPECT_EQ(day[8], "Twilight lasts all night: Fajr and Isha follow the high-latitude rule");
    // The method is given as "MWL" in capitals; with no high-latitude rule, Fajr is the no-time
    // mark and the JSON carries a note.
    const ProcessResult none =
        cli(with({"times", "--json", "--method", "MWL", "--high-lat", "none"}, stockholm));
    EXPECT_NE(none.out.find("\"fajr\":\"\u2014\""), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("\"note\":"), std::string::npos) << none.out;

    // Tromso in polar day: the no-time mark and the reason, never a time.
    const ProcessResult tromso = cli({"times", "--lat", "69.65", "--lon", "18.96", "--tz", "1", "--date",
                                      "2026-06-21", "--method", "mwl"});
    EXPECT_EQ(lines(tromso.out)[0], "Fajr  \u2014");
    EXPECT_EQ(lines(tromso.out)[1], "Sunrise  \u2014");
    EXPECT_EQ(lines(tromso.out).back(), "Polar day: the Sun does not set today");
    // The classic method in Svalbard's polar night: no sunrise, Asr or Maghrib, and the reason.
    const ProcessResult svalbard =
        cli({"times", "--lat", "78.2", "--lon", "15.6", "--tz", "1", "--date", "2024-12-21"});
    EXPECT_EQ(svalbard.status, 0) << svalbard.err;
    const std::vector<std::string> night = lines(svalbard.out);
    EXPECT_EQ(night[1], "Sunrise  \u2014");
    EXPECT_EQ(night[3], "Asr  \u2014");
    EXPECT_EQ(night[5], "Maghrib  \u2014");
    EXPECT_EQ(night.back(), "Polar night: the Sun does not rise today");

    // Umm al-Qura in Mecca: Isha 90 minutes after Maghrib, 120 in Ramadan 1448.
    const std::vector<std::string> mecca = {"--lat", "21.4225", "--lon",    "39.8262",
                                            "--tz",  "3",       "--method", "umm-al-qura"};
    for (const auto& [date, minutes] : {std::pair{"2027-05-01", 90}, std::pair{"2027-02-20", 120}}) {
        const std::vector<std::string> times = lines(cli(with({"times", "--date", date}, mecca)).out);
        EXPECT_EQ(minutesOfLine(times[6]) - minutesOfLine(times[5]), minutes) << date;
    }

    // Offsets, repeatable, on the classic times of the worked example.
    const ProcessResult moved = cli(with({"times", "--offset", "zuhr=5", "--offset", "isha=-3"},
                                         with(kKerala, {"--at", "2011-12-03 12:00"})));
    EXPECT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(lines(moved.out)[0], "Fajr  05:14 AM");
    EXPECT_EQ(lines(moved.out)[2], "Zuhr  12:21 PM");
    EXPECT_EQ(lines(moved.out)[6], "Isha  07:15 PM");

    // The Hijri date moved by the local sighting.
    EXPECT_EQ(cli({"hijri", "--date", "2023-03-22", "--adjust", "1"}).out, "01\nRamadan 1444\n");
    // The "--adjust=-1" form with '=' is accepted, so a value starting with a minus sign is not
    // taken for an option.
    EXPECT_EQ(cli({"hijri", "--date", "2023-03-23", "--adjust=-1"}).out, "30\nSha'aban 1444\n");

    // Refused: an unknown method or high-latitude rule, a Fajr offset of 31, beyond ±30, an
    // unknown prayer name, an offset without '=', and a Hijri adjustment of 3.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             with({"times", "--method", "astrology"}, kKerala),
             with({"times", "--high-lat", "sometimes"}, kKerala),
             with({"times", "--offset", "fajr=31"}, kKerala),
             with({"times", "--offset", "noon=1"}, kKerala),
             with({"next", "--offset", "fajr"}, kKerala),
             {"hijri", "--adjust", "3"},
         }) {
        const ProcessResult run = cli(bad);
        EXPECT_EQ(run.status, 2) << bad[1] << ' ' << bad[2];
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    }
}

// The stored method and adjustments are what the commands compute with.
TEST(Cli, StoredCalculationSettings) {
    // The home and both XDG folders point into one temporary folder, so stored settings last from
    // one run to the next and never touch the real home.
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    const auto inHome = [&](const std::vector<std::string>& arguments) {
        return runProgram(with({kCli}, arguments), environment);
    };
    const std::vector<std::string> london = {"times", "--lat", "51.51",  "--lon",     "-0.13",
                                             "--tz",  "0",     "--date", "2026-03-20"};
    // The --method isna output is taken before anything is stored, so it can be compared with a
    // run that only has the stored ISNA method.
    const ProcessResult isna = inHome(with(london, {"--method", "isna"}));
    EXPECT_EQ(inHome({"settings", "set", "method", "ISNA"}).status, 0);
    EXPECT_EQ(inHome(london).out, isna.out);

    EXPECT_EQ(inHome({"settings", "set", "hijriadjust", "1"}).status, 0);
    // The stored adjustment of 1 gives what --adjust 1 gave above for the same date.
    EXPECT_EQ(inHome({"hijri", "--date", "2023-03-22"}).out, "01\nRamadan 1444\n");

    const ProcessResult tooFar = inHome({"settings", "set", "offsetisha", "40"});
    EXPECT_EQ(tooFar.status, 2);
    // The refusal states the accepted range of an offset.
    EXPECT_NE(tooFar.err.find("-30 to 30"), std::string::npos) << tooFar.err;
}

} // namespace
