// Runs the built nuvar-cli's settings command as a user would, in a temporary HOME.

#include "settings/setting_fields.h"
#include "settings/utility.h"
#include "support/cli_run.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace nuvar {
namespace {

using test::CliRun;
using test::runCli;
using test::TemporaryHome;

class SettingsCliTest : public ::testing::Test {
protected:
    SettingsCliTest() { home.environment().set("NUVAR_PROGRAM_DIR", "/opt/nuvar"); }
    QByteArray registryBytes() const {
        QFile file(home.file(".config/brenlo/registry.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    TemporaryHome home;
};

TEST_F(SettingsCliTest, ShowsTheFirstRunSettingsAndStoresOneAtATime) {
    CliRun run = runCli({"settings"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 21 + 12); // and the calculation settings
    for (const char* line :
         {"method classic", "highlatrule default", "customfajrangle 18", "offsetisha 0", "hijriadjust 0"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    for (const char* line :
         {"adanenabled true", "followdaylightsaving true", "speakgreeting true", "animatetrayicon true",
          "transparency 128", "twilightanglefajr 18", "adan /opt/nuvar/adan/adan.wav",
          "clockface /opt/nuvar/clocks/clock.bmp", "hourhandcolor 66047", "warningtxt  Minutes to Adan ",
          "clockhours 0", "latindigits false"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(registryBytes().isEmpty()) << "the first run stored the defaults";

    for (const QStringList& set : {QStringList{"settings", "set", "transparency", "200"},
                                   QStringList{"settings", "set", "ADANENABLED", "0"},
                                   QStringList{"settings", "set", "warningtxt", " dakika "},
                                   QStringList{"settings", "set", "minutehandcolor", "-16777216"},
                                   QStringList{"settings", "set", "followdaylightsaving", "0"},
                                   QStringList{"settings", "set", "desktopnotifications", "0"},
                                   QStringList{"settings", "set", "method", "MWL"},
                                   QStringList{"settings", "set", "customishaangle", "17.25"},
                                   QStringList{"settings", "set", "offsetfajr", "-3"}}) {
        run = runCli(set);
        EXPECT_EQ(run.status, 0) << set.join(' ').toStdString() << ": " << run.err.toStdString();
    }

    run = runCli({"settings", "--json"});
    ASSERT_EQ(run.status, 0);
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(json.size(), 21 + 12);
    EXPECT_EQ(json["method"].toString(), "mwl");
    EXPECT_EQ(json["highlatrule"].toString(), "default");
    EXPECT_EQ(json["customishaangle"].toDouble(), 17.25);
    EXPECT_EQ(json["offsetfajr"].toInt(), -3);
    EXPECT_EQ(json["transparency"].toInt(), 200);
    EXPECT_EQ(json["adanenabled"], QJsonValue(false));
    EXPECT_EQ(json["warningenabled"], QJsonValue(true));
    EXPECT_EQ(json["warningtxt"].toString(), " dakika ");
    EXPECT_EQ(json["minutehandcolor"].toInt(), -16777216);
    EXPECT_EQ(json["fajradan"].toString(), "/opt/nuvar/adan/fajradan.wav");
    EXPECT_EQ(json["followdaylightsaving"], QJsonValue(false));
    EXPECT_EQ(json["desktopnotifications"], QJsonValue(false));
}

TEST_F(SettingsCliTest, RefusesValuesThatDoNotFitAndStoresNothing) {
    ASSERT_EQ(runCli({"settings"}).status, 0);
    const QByteArray before = registryBytes();
    const QStringList refused[] = {
        {"settings", "set", "transparency", "300"},
        {"settings", "set", "transparency", "-1"},
        {"settings", "set", "transparency", "abc"},
        {"settings", "set", "warningminutes", "12.5"},
        {"settings", "set", "hourhandcolor", "4294967296"},
        {"settings", "set", "adanenabled", "maybe"},
        {"settings", "set", "colour", "1"},
        {"settings", "set", "adan", ""},
        {"settings", "set", "transparency"},
        {"settings", "--bogus"},
    };
    for (const QStringList& arguments : refused) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("nuvar-cli settings: ")) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(registryBytes(), before);
    EXPECT_TRUE(runCli({"settings", "set", "colour", "1"}).err.contains("transparency"))
        << "an unknown name is answered with the known ones";
    // The field and its range, in the words the windows use.
    EXPECT_TRUE(runCli({"settings", "set", "transparency", "300"})
                    .err.contains("transparency takes a whole number from 0 to 255"));
}

} // namespace
} // namespace nuvar

namespace nuvar {
namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HostileSettingsTest : public SettingsCliTest {
protected:
    QString registry() const { return home.file(".config/brenlo/registry.ini"); }
    // A file the user (or root) cares about, that a link in the settings folder points to.
    QString victim() const { return home.file("victim.txt"); }
    const QByteArray victimBytes = "precious\n";
};

// A link in the place of the settings file, its damaged copy or its lock is never written through:
// the file it points to stays byte for byte as it was, and the user is told why nothing was stored.
TEST_F(HostileSettingsTest, LinksAreRefusedAndTheirTargetsKept) {
    struct Case {
        const char* link;
        bool damagedSettings; // only a damaged file is copied aside
    };
    for (const Case& c : {Case{"registry.ini", false}, Case{"registry.ini.damaged", true},
                          Case{"registry.ini.lock", false}}) {
        SCOPED_TRACE(c.link);
        QFile::remove(registry());
        writeAll(victim(), victimBytes);
        if (c.damagedSettings)
            writeAll(registry(),
                     "[HKEY_LOCAL_MACHINE\\Software\\brenlo\\nuvar\\settings]\n\x01\x02garbage\n");
        const QString link = home.file(QStringLiteral(".config/brenlo/") + c.link);
        QDir().mkpath(QFileInfo(link).absolutePath());
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(victim(), link));
        const QByteArray settingsBefore = readAll(registry());

        const CliRun run = runCli({"settings", "set", "transparency", "200"});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("symbolic link")) << run.err.toStdString();
        EXPECT_EQ(readAll(victim()), victimBytes);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        if (c.damagedSettings) {
            EXPECT_EQ(readAll(registry()), settingsBefore)
                << "nothing could be kept aside: nothing rewritten";
            EXPECT_FALSE(run.err.contains("kept in")) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains("could not be kept aside")) << run.err.toStdString();
        }
        QFile::remove(link);
    }
}

// A FIFO or a device in the place of the settings file would block the reader or feed it without
// end: both are refused at once and the defaults used.
TEST_F(HostileSettingsTest, FifoAndDevicesEndAtOnceWithAReport) {
    QDir().mkpath(QFileInfo(registry()).absolutePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(registry()).constData(), 0600), 0);
    CliRun run = runCli({"settings"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.contains("FIFO")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("transparency 128"));
    run = runCli({"settings", "set", "transparency", "200"});
    EXPECT_EQ(run.status, 1);

    home.environment().set("NUVAR_REGISTRY_FILE", "/dev/zero");
    run = runCli({"settings"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.contains("/dev/zero: a device")) << run.err.toStdString();
}

TEST_F(HostileSettingsTest, AFileAboveSixteenMegabytesIsReportedAndNotRead) {
    QByteArray big = "[HKEY_LOCAL_MACHINE\\Software\\brenlo\\nuvar\\settings]\ntransparency=200\n";
    big += QByteArray(17 * 1024 * 1024, ';');
    writeAll(registry(), big);
    const CliRun run = runCli({"settings"});
    EXPECT_TRUE(run.err.contains("larger than 16 MB")) << run.err.left(300).toStdString();
    EXPECT_TRUE(run.out.contains("transparency 128"));
    EXPECT_EQ(readAll(registry()).size(), big.size());
}

// Seven users each changing another setting at the same moment, ten times over: every run that
// says it stored its value did.
TEST_F(HostileSettingsTest, ConcurrentSetsOfDifferentNamesAreAllStored) {
    ASSERT_EQ(runCli({"settings"}).status, 0);
    const QStringList names{"transparency",   "twilightangle", "twilightanglefajr", "twilightangleisha",
                            "warningminutes", "hourhandcolor", "minutehandcolor"};
    int stored = 0;
    for (int round = 1; round <= 10; ++round) {
        std::vector<QStringList> sets;
        for (const QString& name : names)
            sets.push_back({"settings", "set", name, QString::number(round * 10 + names.indexOf(name))});
        const std::vector<CliRun> runs = test::runTogether(test::cliPath(), sets);
        QJsonParseError error{};
        const QJsonObject json =
            QJsonDocument::fromJson(runCli({"settings", "--json"}).out.toUtf8(), &error).object();
        for (qsizetype i = 0; i < names.size(); ++i) {
            EXPECT_EQ(runs[i].status, 0) << names[i].toStdString();
            if (runs[i].status == 0 && json[names[i]].toInt() == round * 10 + i)
                ++stored;
        }
    }
    EXPECT_EQ(stored, 70);
}

// A stored empty adan makes the record blank, and the program's next save puts every value back
// to its default: storing one value would be a success in name only.
TEST_F(HostileSettingsTest, ASetOnABlankRecordSaysSoAndStoresNothing) {
    ASSERT_EQ(runCli({"settings"}).status, 0);
    {
        Utility utility(registry());
        utility.WriteRegValue("Software\\brenlo\\nuvar\\settings", "adan", QString());
    }
    const QByteArray before = readAll(registry());
    CliRun run = runCli({"settings", "set", "transparency", "200"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("adan is empty") && run.err.contains("blank")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_EQ(readAll(registry()), before);

    // Setting adan itself mends the record.
    run = runCli({"settings", "set", "adan", "adan.wav"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(runCli({"settings", "set", "transparency", "200"}).status, 0);
}

// Values that cannot be decoded stand in no set's way: loading gives their defaults, and a set
// stores its own value beside them.
TEST_F(HostileSettingsTest, UndecodableStoredValuesDoNotBlockASet) {
    writeAll(registry(), "[HKEY_LOCAL_MACHINE\\Software\\brenlo\\nuvar\\settings]\n"
                         "adanenabled=\"cut off\nadan=\"also cut off\n");
    const CliRun run = runCli({"settings", "set", "transparency", "200"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(runCli({"settings"}).out.contains("transparency 200"));
}

// What the user typed or stored comes back escaped: no control character reaches the terminal,
// every message stays one line, a long value is cut.
TEST_F(HostileSettingsTest, EchoedAndStoredTextsCannotDriveTheTerminalOrForgeLines) {
    const QString escape = QStringLiteral("\x1b[2J\x1b]0;owned\x07");
    for (const QStringList& arguments :
         {QStringList{"settings", "set", "transparency", escape + "\nadanenabled false"},
          QStringList{"settings", "set", escape + "\nname", "1"},
          QStringList{"settings", "set", "transparency", QString(128 * 1024 - 1, QLatin1Char('7'))}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_FALSE(run.err.contains(QChar(0x1b)) || run.err.contains(QChar(0x07))) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.left(300).toStdString();
        EXPECT_LT(run.err.size(), 600); // the value cut short; the list of setting names is the rest
    }

    ASSERT_EQ(runCli({"settings", "set", "warningtxt", " Minutes\nadanenabled false\x1b[31m"}).status, 0);
    const CliRun shown = runCli({"settings"});
    const QStringList lines = shown.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(settingFields().size() + calculationFields().size()));
    EXPECT_TRUE(lines.contains("adanenabled true"));
    EXPECT_FALSE(lines.contains("adanenabled false"));
    EXPECT_TRUE(lines.contains("warningtxt  Minutes\\nadanenabled false\\x1b[31m"))
        << shown.out.toStdString();
    // JSON keeps the text as it is, escaped its own way.
    EXPECT_EQ(QJsonDocument::fromJson(runCli({"settings", "--json"}).out.toUtf8())["warningtxt"].toString(),
              " Minutes\nadanenabled false\x1b[31m");
}

} // namespace
} // namespace nuvar
