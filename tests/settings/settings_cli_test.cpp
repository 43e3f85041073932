// Runs the built nuvar-cli's settings command as a user would, in a temporary HOME.

#include "test_home.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace nuvar {
namespace {

using test::TemporaryHome;

struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.start(QStringLiteral(NUVAR_CLI_PATH), arguments);
    CliRun run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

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
    EXPECT_EQ(lines.size(), 15);
    for (const char* line :
         {"adanenabled true", "followdaylightsaving true", "transparency 128", "twilightanglefajr 18",
          "adan /opt/nuvar/adan/adan.wav", "clockface /opt/nuvar/clocks/clock.bmp", "hourhandcolor 66047",
          "warningtxt  Minutes to Adan "})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(registryBytes().isEmpty()) << "the first run stored the defaults";

    for (const QStringList& set : {QStringList{"settings", "set", "transparency", "200"},
                                   QStringList{"settings", "set", "ADANENABLED", "0"},
                                   QStringList{"settings", "set", "warningtxt", " dakika "},
                                   QStringList{"settings", "set", "minutehandcolor", "-16777216"},
                                   QStringList{"settings", "set", "followdaylightsaving", "0"}}) {
        run = runCli(set);
        EXPECT_EQ(run.status, 0) << set.join(' ').toStdString() << ": " << run.err.toStdString();
    }

    run = runCli({"settings", "--json"});
    ASSERT_EQ(run.status, 0);
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(json.size(), 15);
    EXPECT_EQ(json["transparency"].toInt(), 200);
    EXPECT_EQ(json["adanenabled"], QJsonValue(false));
    EXPECT_EQ(json["warningenabled"], QJsonValue(true));
    EXPECT_EQ(json["warningtxt"].toString(), " dakika ");
    EXPECT_EQ(json["minutehandcolor"].toInt(), -16777216);
    EXPECT_EQ(json["fajradan"].toString(), "/opt/nuvar/adan/fajradan.wav");
    EXPECT_EQ(json["followdaylightsaving"], QJsonValue(false));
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
}

} // namespace
} // namespace nuvar
