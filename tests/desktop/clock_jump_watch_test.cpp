// A change of the machine's time zone while the program runs: the zone file replaced as timedated
// does it (a new link renamed over the old), or rewritten in place, is told as one jump of the
// cycle's clock; anything else in its folder, or the same zone set again, is not.

#include "desktop/clock_jump_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace nuvar {

namespace {

constexpr double kHour = 1.0 / 24.0;
constexpr double kUtc = 45000.5; // a moment in 2023

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Points the link at a target as timedated does: a new link beside it, renamed over it.
bool relink(const QString& link, const QString& target) {
    const QString fresh = link + QStringLiteral(".new");
    QFile::remove(fresh);
    return QFile::link(target, fresh) && std::rename(QFile::encodeName(fresh), QFile::encodeName(link)) == 0;
}

} // namespace

class ClockJumpWatchTest : public QObject {
    Q_OBJECT

private slots:
    void aChangeOfZoneIsOneJumpAndNothingElseIs() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir folder(dir.path());
        const QString karachi = folder.filePath(QStringLiteral("Karachi"));
        const QString london = folder.filePath(QStringLiteral("London"));
        const QString localtime = folder.filePath(QStringLiteral("localtime"));
        QVERIFY(writeFile(karachi, "TZif karachi"));
        QVERIFY(writeFile(london, "TZif london"));
        QVERIFY(QFile::link(karachi, localtime));

        ManualClock utc(kUtc);
        // A location without a zone of its own follows the machine's local time.
        ManualClock cycle(kUtc + 5 * kHour);
        std::vector<ClockJump> jumps;
        ClockJumpWatch watch(
            utc, cycle, [&](const ClockJump& jump) { jumps.push_back(jump); }, nullptr, localtime);

        QVERIFY(writeFile(folder.filePath(QStringLiteral("adjtime")), "0.0 0 0.0\n"));
        QVERIFY(relink(localtime, karachi)); // the same zone set again
        QTest::qWait(300);
        QVERIFY(jumps.empty());

        cycle.set(kUtc);
        QVERIFY(relink(localtime, london));
        QTRY_COMPARE(jumps.size(), std::size_t(1));
        QCOMPARE(jumps[0].before, kUtc + 5 * kHour);
        QCOMPARE(jumps[0].after, kUtc);
        QTest::qWait(300); // the folder and the file may both tell of it: still one
        QCOMPARE(jumps.size(), std::size_t(1));

        // A copied zone file rewritten in place, then the link set again, each a change.
        QVERIFY(QFile::remove(localtime));
        QVERIFY(QFile::copy(london, localtime));
        QTest::qWait(300);
        QCOMPARE(jumps.size(), std::size_t(1)); // the same zone as a file of its own
        QVERIFY(writeFile(localtime, "TZif karachi"));
        QTRY_COMPARE(jumps.size(), std::size_t(2));
        QVERIFY(relink(localtime, london));
        QTRY_COMPARE(jumps.size(), std::size_t(3));
    }

    void underTzTheZoneFileIsNotWatched() {
        qputenv("TZ", "Asia/Karachi");
        QVERIFY(ClockJumpWatch::machineZoneFile().isEmpty());
        qunsetenv("TZ");
        QCOMPARE(ClockJumpWatch::machineZoneFile(), QStringLiteral("/etc/localtime"));
    }
};

} // namespace nuvar

QTEST_MAIN(nuvar::ClockJumpWatchTest)
#include "clock_jump_watch_test.moc"
