#include "settings/autostart_entry.h"
#include "settings/program_paths.h"
#include "settings/startup_registration.h"
#include "settings/utility.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvar {
namespace {

using test::TemporaryHome;

QString runKey() {
    return StartupRegistration::kRunKey;
}
QString runServicesKey() {
    return StartupRegistration::kRunServicesKey;
}
QString defaultUserRunKey() {
    return StartupRegistration::kDefaultUserRunKey;
}

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The desktop program in a folder with a blank in its name, called from the command line.
class StartupTest : public ::testing::Test {
protected:
    StartupTest()
        : paths(ProgramPaths::forExecutable(home.file("my apps/bin/nuvar-cli"))),
          utility(paths.registryFile()), startup(utility, paths) {}

    QVariant runValue() { return utility.ReadRegValue(runKey(), "nuvar"); }
    QString autostartFile() const { return paths.autostartFile(); }
    QString plain() const { return home.file("my apps/bin/nuvar"); }
    QString minimised() const { return home.file("my apps/bin/nuvar") + " -m"; }

    TemporaryHome home;
    ProgramPaths paths;
    Utility utility;
    StartupRegistration startup;
    RecordingFailureSink sink;
};

TEST_F(StartupTest, InstallRegistersThePlainCommandOnlyWhenNothingIsRegistered) {
    EXPECT_EQ(startup.plainCommand(), plain()) << "the desktop program, even when the CLI asks";
    EXPECT_EQ(startup.minimisedCommand(), minimised());

    startup.Install(sink);
    EXPECT_EQ(runValue(), plain());
    EXPECT_EQ(fileText(autostartFile()), autostartEntryText(plain()));

    // An existing minimised registration stays as it is.
    utility.WriteRegValue(runKey(), "nuvar", minimised());
    startup.Install(sink);
    EXPECT_EQ(runValue(), minimised());
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(StartupTest, UninstallRemovesAllThreePlacesAndLastsUntilTheUserRegistersAgain) {
    startup.Install(sink);
    utility.WriteRegValue(runServicesKey(), "nuvar", plain());
    utility.registry().writeValue(Hive::Users, defaultUserRunKey(), "nuvar", plain());
    utility.WriteRegValue(runKey(), "other", "/usr/bin/other");

    startup.uninstall(sink);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_TRUE(isEmptyText(runValue()));
    EXPECT_TRUE(isEmptyText(utility.ReadRegValue(runServicesKey(), "nuvar")));
    EXPECT_TRUE(isEmptyText(utility.ReadUsersRegValue(defaultUserRunKey(), "nuvar")));
    EXPECT_FALSE(QFileInfo::exists(autostartFile()));
    EXPECT_EQ(utility.ReadRegValue(runKey(), "other"), QStringLiteral("/usr/bin/other"))
        << "other programs stay";

    // The next starts leave it away, also for another instance reading the same registry.
    startup.Install(sink);
    StartupRegistration(utility, paths).Install(sink);
    EXPECT_TRUE(isEmptyText(runValue()));
    EXPECT_FALSE(QFileInfo::exists(autostartFile()));
    EXPECT_FALSE(startup.loginState().atLogin);

    // Until the user ticks "Start at login?" again; from then on a start keeps the registration.
    startup.applyStartupTab(true, false);
    EXPECT_FALSE(startup.declined());
    startup.Install(sink);
    EXPECT_EQ(runValue(), plain());
    EXPECT_TRUE(startup.loginState().atLogin);
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(StartupTest, UninstallWithNothingRegisteredRemembersTheChoiceOnly) {
    startup.uninstall(sink);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_TRUE(startup.declined());
    EXPECT_FALSE(QFileInfo::exists(autostartFile()));
    // The tray's "Start Minimized" registers again, as the Startup tab does.
    startup.startMinimisedClicked(false);
    EXPECT_FALSE(startup.declined());
    EXPECT_TRUE(startup.loginState().minimised);
}

TEST_F(StartupTest, FailuresAreReportedAndUninstallGoesOnWithTheOtherPlaces) {
    startup.Install(sink);
    utility.registry().writeValue(Hive::Users, defaultUserRunKey(), "nuvar", plain());
    // The autostart entry cannot be removed: a non-empty folder stands in its place.
    QFile::remove(autostartFile());
    ASSERT_TRUE(QDir().mkpath(autostartFile() + "/keep"));

    startup.uninstall(sink);
    EXPECT_EQ(sink.texts, std::vector<std::string>{"In uninstall Permission denied 70"});
    EXPECT_TRUE(isEmptyText(utility.ReadUsersRegValue(defaultUserRunKey(), "nuvar")))
        << "later places still done";

    // A registry that cannot be written: its folder's place is taken by a file.
    TemporaryHome other;
    QFile blocker(other.file(".config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProgramPaths blocked = ProgramPaths::forExecutable(other.file("bin/nuvar"));
    Utility blockedUtility(blocked.registryFile());
    StartupRegistration blockedStartup(blockedUtility, blocked);
    sink.texts.clear();
    blockedStartup.Install(sink);
    EXPECT_EQ(sink.texts, std::vector<std::string>{"In Install Path not found 76"});
}

// A link planted as the autostart entry is not written through: the file it points to keeps its
// bytes and the user is told.
TEST_F(StartupTest, ALinkAsTheAutostartEntryIsRefusedAndItsTargetKept) {
    const QString victim = home.file("victim.desktop");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious\n");
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(autostartFile()).absolutePath()));
    ASSERT_TRUE(QFile::link(victim, autostartFile()));

    startup.Install(sink);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_NE(sink.texts[0].find("a symbolic link"), std::string::npos) << sink.texts[0];
    EXPECT_EQ(fileText(victim), "precious\n");
    EXPECT_TRUE(QFileInfo(autostartFile()).isSymLink());
    // The registration is not stored while its entry is missing, so the next start tries again.
    EXPECT_TRUE(isEmptyText(runValue()));

    // Removing the registration removes the link alone.
    sink.texts.clear();
    startup.uninstall(sink);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_FALSE(QFileInfo(autostartFile()).isSymLink());
    EXPECT_EQ(fileText(victim), "precious\n");
}

TEST_F(StartupTest, StartMinimisedClickedTwiceWritesMinimisedThenPlainAndEndsUnchecked) {
    bool checked = false; // cleared at every program start
    checked = startup.startMinimisedClicked(checked);
    EXPECT_TRUE(checked);
    EXPECT_EQ(runValue(), minimised());
    EXPECT_EQ(fileText(autostartFile()), autostartEntryText(minimised()));

    checked = startup.startMinimisedClicked(checked);
    EXPECT_FALSE(checked);
    EXPECT_EQ(runValue(), plain());
    EXPECT_EQ(fileText(autostartFile()), autostartEntryText(plain()));
}

TEST_F(StartupTest, StartupTabApply) {
    struct Case {
        bool registeredBefore;
        bool startWithSystem;
        bool startMinimised;
        QString expected; // empty: nothing registered
    };
    const Case cases[] = {
        {true, true, true, minimised()},
        {false, true, true, minimised()},
        {true, true, false, plain()},
        {false, true, false, plain()},
        // Unchecked "Start at login?" removes the registration and writes nothing again.
        {true, false, true, ""},
        {true, false, false, ""},
        {false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.registeredBefore << c.startWithSystem << c.startMinimised);
        startup.uninstall(sink);
        if (c.registeredBefore) {
            startup.applyStartupTab(true, false);
            utility.WriteRegValue(runServicesKey(), "nuvar", plain());
        }
        startup.applyStartupTab(c.startWithSystem, c.startMinimised);
        // The tab shows the state it leaves when it opens again.
        EXPECT_EQ(startup.loginState().atLogin, !c.expected.isEmpty());
        EXPECT_EQ(startup.loginState().minimised, c.expected == minimised());
        EXPECT_EQ(startup.declined(), c.expected.isEmpty());
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(isEmptyText(runValue()));
            EXPECT_TRUE(isEmptyText(utility.ReadRegValue(runServicesKey(), "nuvar")));
            EXPECT_FALSE(QFileInfo::exists(autostartFile()));
        } else {
            EXPECT_EQ(runValue(), c.expected);
            EXPECT_EQ(fileText(autostartFile()), autostartEntryText(c.expected));
        }
    }
    EXPECT_TRUE(sink.texts.empty());
}

TEST(AutostartEntry, ExecQuotesThePathWhenItHoldsReservedCharacters) {
    struct Case {
        QString command;
        QString execLine; // as it stands in the file
    };
    const Case cases[] = {
        {"/usr/bin/nuvar", "/usr/bin/nuvar"},
        {"/usr/bin/nuvar -m", "/usr/bin/nuvar -m"},
        {"/home/u/my apps/nuvar -m", "\"/home/u/my apps/nuvar\" -m"},
        {"/opt/it's/nuvar", "\"/opt/it's/nuvar\""},
        // '$' and '\' are escaped inside the quotes, and the file's own string escaping doubles
        // every backslash again; '%' is doubled so it starts no field code.
        {"/opt/a$b/nuvar", "\"/opt/a\\\\$b/nuvar\""},
        {"/opt/back\\slash/nuvar", "\"/opt/back\\\\\\\\slash/nuvar\""},
        {"/opt/\"q\"/nuvar", "\"/opt/\\\\\"q\\\\\"/nuvar\""},
        {"/opt/100%/nuvar", "/opt/100%%/nuvar"},
        {"/opt/50% off/nuvar -m", "\"/opt/50%% off/nuvar\" -m"},
    };
    for (const Case& c : cases) {
        const QString text = autostartEntryText(c.command);
        EXPECT_TRUE(text.contains("\nExec=" + c.execLine + "\n")) << text.toStdString();
    }

    const QString text = autostartEntryText("/usr/bin/nuvar");
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    for (const char* line : {"Type=Application", "Name=nuvar", "X-GNOME-Autostart-enabled=true"})
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1\n").arg(QString::fromUtf8(line)))) << line;
}

} // namespace
} // namespace nuvar
