/*
 * Tests how LocationStore::open treats the user's database file. A first run copies a shipped
 * database to a new user path, and later runs keep that copy. A missing or damaged file makes
 * every later operation fail, with a report in the sink and the caller's record kept. A symbolic
 * link in the file's place is refused, and a database held under an exclusive lock is reported as
 * locked. Files are hashed before and after to show which ones the store left untouched.
 */
#include "support/fixture_database.h"

#include "locations/store/location_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

// Hashes the whole file with SHA-256 so a test can tell whether any byte changed; a file that
// cannot be opened gives an empty array instead.
QByteArray contentHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Gives file-test-1, file-test-2, and so on, because QSqlDatabase keys connections by name across
// the process, and adding a name that is still in use replaces that connection.
QString uniqueConnection() {
    static int count = 0;
    return QStringLiteral("file-test-%1").arg(++count);
}

// A record with its main fields set, stored by addCurrentCity and then compared whole after a
// reload, so each field set here must survive the round trip.
CityRecord someCity() {
    CityRecord city;
    city.city = "Reykjavík";
    city.CityID = 3413829;
    city.Latitude = 64.13548;
    city.Longitude = -21.89541;
    city.Region = "Capital Region";
    city.country = "Iceland";
    return city;
}

TEST(DatabaseFile, FirstRunCopiesTheShippedFileWhichIsNeverWritten) {
    FixtureDatabase shipped;
    shipped.addLocation(1, QStringLiteral("Mecca"), QStringLiteral("Mecca Region"),
                        QStringLiteral("Saudi Arabia"));
    // The shipped file is made read-only, so the user's copy only becomes writable if open grants
    // write permission itself; the next check looks for that.
    QFile::setPermissions(shipped.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray shippedHash = contentHash(shipped.path());
    QTemporaryDir home;
    // The data/nuvar folders under the fresh temporary home do not exist yet, so open must succeed
    // on a path whose folders are missing.
    const QString userFile = home.filePath(QStringLiteral("data/nuvar/nuvar.db"));

    {
        RecordingFailureSink sink;
        RecordingMessages messages;
        LocationStore store(sink, messages, uniqueConnection());
        ASSERT_TRUE(store.open(userFile, shipped.path()));
        EXPECT_TRUE(QFileInfo(userFile).permissions().testFlag(QFile::WriteOwner));
        EXPECT_EQ(store.getcity(1, QStringLiteral("Locations")).city, "Mecca");
        EXPECT_TRUE(store.addCurrentCity(someCity()));
        // A first run that copies and writes reports nothing to the sink.
        EXPECT_TRUE(sink.texts.empty());
    }
    {
        // The next start keeps the user's copy with its history.
        RecordingFailureSink sink;
        RecordingMessages messages;
        LocationStore store(sink, messages, uniqueConnection());
        ASSERT_TRUE(store.open(userFile, shipped.path()));
        CityRecord current;
        EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
        EXPECT_EQ(current, someCity());
    }
    // The hash taken before both runs shows that neither the copy nor the writes touched the
    // shipped file.
    EXPECT_EQ(contentHash(shipped.path()), shippedHash);
    // No file with the .partial suffix is left beside the user's copy once the runs are over.
    EXPECT_FALSE(QFileInfo::exists(userFile + QStringLiteral(".partial")));
}

// Without a usable file the program goes on: every operation reports and keeps its values.
TEST(DatabaseFile, AMissingOrDamagedFileIsReportedAndNothingCrashes) {
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.db"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 8192 copies of one byte, which form no SQLite header, so the file exists but is reported
        // as damaged rather than missing.
        file.write(QByteArray(8192, '\x5a'));
    }
    const QByteArray damagedHash = contentHash(damaged);
    const QString absent = dir.filePath(QStringLiteral("absent.db"));

    // Each case pairs a user file with the first sink line expected and the number that each later
    // operation's line ends with.
    const struct {
        QString userFile;
        std::string description;
        std::string number;
    } cases[] = {
        {dir.filePath(QStringLiteral("user/nuvar.db")), "Could not find the database file", "3024"},
        {damaged, "The database file is damaged or is not a database", "3049"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.description);
        RecordingFailureSink sink;
        RecordingMessages messages;
        LocationStore store(sink, messages, uniqueConnection());
        // The shipped path is also absent, so there is nothing to copy and the missing case cannot
        // be cured by a first-run copy.
        EXPECT_FALSE(store.open(row.userFile, absent));
        EXPECT_FALSE(store.isOpen());

        // The record starts full, so the store can be shown to leave it unchanged after each
        // failed operation.
        CityRecord current = someCity();
        EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Failed);
        EXPECT_EQ(store.getcity(3413829, QStringLiteral("Locations")), CityRecord{});
        EXPECT_FALSE(store.addCurrentCity(current));
        EXPECT_FALSE(store.cityExists(QStringLiteral("Iceland"), QStringLiteral("Capital Region"),
                                      QStringLiteral("Reykjavík")));
        EXPECT_EQ(store.addCityToLocations(current, current), std::nullopt);
        EXPECT_EQ(current, someCity());
        // Open reports the bare description once; each later operation adds its own line in call
        // order. The prefixes differ in case ("In" versus "in") and must match exactly.
        EXPECT_EQ(sink.texts, (std::vector<std::string>{
                                  row.description,
                                  "In load current city " + row.description + " " + row.number,
                                  "in getcity " + row.description + " " + row.number,
                                  "In add current city " + row.description + " " + row.number,
                                  "in cityExists " + row.description + " " + row.number,
                                  "in addCityToLocations " + row.description + " " + row.number,
                              }));
        // These failures reach the sink only, never the message box.
        EXPECT_TRUE(messages.shown.isEmpty());
    }
    // Neither file was made or mended behind the user's back.
    EXPECT_FALSE(QFileInfo::exists(cases[0].userFile));
    EXPECT_FALSE(QFileInfo::exists(absent));
    EXPECT_EQ(contentHash(damaged), damagedHash);
}

// The user's database is opened only as a regular file: a link in its place is refused and what
// it points to is neither changed nor, for a dangling one, made.
TEST(DatabaseFile, ALinkInTheDatabasesPlaceIsRefused) {
    FixtureDatabase shipped;
    shipped.addLocation(1, QStringLiteral("Mecca"), QStringLiteral("Mecca Region"),
                        QStringLiteral("Saudi Arabia"));
    // The link target is a valid copy of the fixture database, so a refusal can only come from the
    // link, not from the content.
    QFile::copy(shipped.path(), shipped.folder() + QStringLiteral("/target.db"));
    const QString target = shipped.folder() + QStringLiteral("/target.db");
    const QByteArray targetHash = contentHash(target);
    QTemporaryDir dir;
    const QString toFile = dir.filePath(QStringLiteral("to-file.db"));
    const QString dangling = dir.filePath(QStringLiteral("dangling.db"));
    const QString nowhere = dir.filePath(QStringLiteral("nowhere.db"));
    ASSERT_TRUE(QFile::link(target, toFile));
    // Following this dangling link would create nowhere.db; the last check shows it was never
    // made.
    ASSERT_TRUE(QFile::link(nowhere, dangling));
    for (const QString& userFile : {toFile, dangling}) {
        SCOPED_TRACE(userFile.toStdString());
        RecordingFailureSink sink;
        RecordingMessages messages;
        LocationStore store(sink, messages, uniqueConnection());
        EXPECT_FALSE(store.open(userFile, shipped.path()));
        CityRecord current = someCity();
        // After the refused open, a write fails instead of reaching the file behind the link.
        EXPECT_FALSE(store.addCurrentCity(current));
        ASSERT_FALSE(sink.texts.empty());
        // Only the path followed by ": a symbolic link" must appear in the first sink line; the
        // wording around it may vary.
        EXPECT_NE(sink.texts[0].find(userFile.toStdString() + ": a symbolic link"), std::string::npos)
            << sink.texts[0];
    }
    EXPECT_EQ(contentHash(target), targetHash);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// A database another program holds locked is reported as such within seconds, not after a long
// wait as a file that cannot be opened.
TEST(DatabaseFile, ALockedDatabaseIsReportedAsLocked) {
    FixtureDatabase db;
    // A separate connection holds BEGIN EXCLUSIVE for the whole attempt, so the store meets a
    // database it cannot lock.
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), uniqueConnection());
    holder.setDatabaseName(db.path());
    ASSERT_TRUE(holder.open());
    QSqlQuery lock(holder);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

    RecordingFailureSink sink;
    RecordingMessages messages;
    {
        LocationStore store(sink, messages, uniqueConnection());
        EXPECT_FALSE(store.open(db.path(), QString()));
    }
    ASSERT_FALSE(sink.texts.empty());
    EXPECT_EQ(sink.texts[0], "The database is locked by another program");
    // Cleanup order: end the transaction and finish the query, close, then drop the last
    // QSqlDatabase handle before removeDatabase, which otherwise warns that the connection is
    // still in use.
    lock.exec(QStringLiteral("ROLLBACK"));
    lock.finish();
    const QString name = holder.connectionName();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

} // namespace
} // namespace nuvar::test
