#include "support/fixture_database.h"

#include "locations/store/location_store.h"

#include <QProcess>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

// A process killed (SIGKILL) while it appends current locations leaves a database that opens,
// passes SQLite's integrity check and holds only whole rows, the newest of them loading as the
// current city.
TEST(KilledWriter, LeavesOnlyWholeRowsAndAReadableDatabase) {
    FixtureDatabase db;
    int previousRows = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QStringLiteral(NUVAR_WRITE_LOOP), {db.path()});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(20000)) << writer.readAllStandardError().toStdString();
        QThread::msleep(static_cast<unsigned long>(7 * round + 3));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(20000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();

        RecordingFailureSink sink;
        RecordingMessages messages;
        LocationStore store(sink, messages, QStringLiteral("after-kill"));
        ASSERT_TRUE(store.open(db.path(), QString())) << sink.texts.front();
        {
            QSqlQuery check(store.database());
            ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")));
            ASSERT_TRUE(check.next());
            EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));

            // Every row is whole: each column holds what the writer derived from the row's number.
            ASSERT_TRUE(check.exec(QStringLiteral(
                "SELECT count(*) FROM CurrentLoc WHERE City IS NOT 'City ' || CityId OR Region IS NOT "
                "'Region ' || CityId"
                " OR Country IS NOT 'Country ' || CityId OR abs(Latitude - CityId / 1000.0) > 1e-9"
                " OR abs(Longitude + CityId / 1000.0) > 1e-9 OR MSL IS NOT CityId OR TimeZone IS NOT "
                "CAST(CityId % 12 AS TEXT)"
                " OR isHanafi IS NOT (CASE WHEN CityId % 2 = 0 THEN -1 ELSE 0 END)"
                " OR isNorthernHemisphere IS NOT (CASE WHEN CityId % 3 = 0 THEN -1 ELSE 0 END)")));
            ASSERT_TRUE(check.next());
            EXPECT_EQ(check.value(0).toInt(), 0);
            ASSERT_TRUE(check.exec(QStringLiteral("SELECT count(*) FROM CurrentLoc")));
            ASSERT_TRUE(check.next());
            const int rows = check.value(0).toInt();
            EXPECT_GT(rows, previousRows); // every round stored at least its first row
            previousRows = rows;
        }
        CityRecord current;
        EXPECT_EQ(store.loadCurrentCity(current), CurrentCityLoad::Loaded);
        EXPECT_EQ(current.city, "City " + std::to_string(current.CityID));
        EXPECT_TRUE(sink.texts.empty());
    }
}

} // namespace
} // namespace nuvar::test
