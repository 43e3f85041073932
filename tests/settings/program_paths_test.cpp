/*
 * Checks how ProgramPaths, built by forExecutable from an executable's path, chooses its folders
 * and files inside a TemporaryHome. Each test makes the folders it needs, sets environment
 * variables and builds a new ProgramPaths, then compares each derived path with a file in the
 * home. The program, sound, clock, help and database paths are checked against ProgramPaths
 * objects built after the environment is set. reportFolder is the exception: one object answers
 * differently as the Documents folder and XDG_DOCUMENTS_DIR change.
 */
#include "settings/program_paths.h"
#include "test_home.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace nuvar {
namespace {

using test::TemporaryHome;

// Creates the folder and all its parents. A failure is reported with the path, but ASSERT only
// leaves this helper, so the calling test goes on.
void makeFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// Creates an empty file, or truncates an existing one, by opening it for writing. The QFile closes
// it when it goes out of scope.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(ProgramPaths, ProgramFolderIsBesideTheExecutableOnlyWhenItsFilesAreThere) {
    TemporaryHome home;
    // A build tree or portable copy: the sound folder stands beside the executable.
    makeFolder(home.file("portable/adan"));
    // Only the database beside the executable counts too.
    makeFolder(home.file("dbonly"));
    touch(home.file("dbonly/nuvar.db"));
    // An installed copy: nothing beside <prefix>/bin/nuvar.
    makeFolder(home.file("prefix/bin"));

    // Each case pairs an executable with its expected program folder. The sound, clock and
    // database paths are all derived from that folder, so portable/nuvar gives portable/adan,
    // portable/clocks and portable/nuvar.db.
    struct Case {
        QString executable;
        QString programFolder;
    };
    // With nothing beside the executable, both names map to <prefix>/share/nuvar. That folder sits
    // beside bin and is named after the program, so nuvar-cli shares nuvar's folder.
    const Case cases[] = {
        {home.file("portable/nuvar"), home.file("portable")},
        {home.file("portable/nuvar-cli"), home.file("portable")},
        {home.file("dbonly/nuvar-cli"), home.file("dbonly")},
        {home.file("prefix/bin/nuvar"), home.file("prefix/share/nuvar")},
        {home.file("prefix/bin/nuvar-cli"), home.file("prefix/share/nuvar")},
    };
    // A new ProgramPaths is built for each executable, so no result carries over between cases.
    for (const Case& c : cases) {
        const ProgramPaths paths = ProgramPaths::forExecutable(c.executable);
        EXPECT_EQ(paths.programFolder(), c.programFolder) << c.executable.toStdString();
        EXPECT_EQ(paths.soundFolder(), c.programFolder + "/adan");
        EXPECT_EQ(paths.clockFolder(), c.programFolder + "/clocks");
        EXPECT_EQ(paths.shippedDatabaseFile(), c.programFolder + "/nuvar.db");
    }
}

TEST(ProgramPaths, BothExecutablesShareTheProgramNameAndTheRegisteredProgram) {
    TemporaryHome home;
    // The program name is the executable name with a trailing -cli dropped. The data folder and
    // the desktop program file are therefore named nuvar, not nuvar-cli.
    const ProgramPaths cli = ProgramPaths::forExecutable(home.file("prefix/bin/nuvar-cli"));
    EXPECT_EQ(cli.executableName(), "nuvar-cli");
    EXPECT_EQ(cli.programName(), "nuvar");
    EXPECT_EQ(cli.databaseFile(), home.file(".local/share/nuvar/nuvar.db"));
    // The desktop program is started from the executables' folder, not from share/.
    EXPECT_EQ(cli.desktopProgramFile(), home.file("prefix/bin/nuvar"));

    // "-cli" alone is a name of its own, not an empty one.
    EXPECT_EQ(ProgramPaths::forExecutable(home.file("-cli")).programName(), "-cli");
}

TEST(ProgramPaths, EnvironmentOverridesAndXdgFolders) {
    TemporaryHome home;
    const QString executable = home.file("prefix/bin/nuvar");

    // These are the defaults with no override set: data under .local/share, the registry under
    // .config/brenlo and the autostart entry under .config/autostart.
    ProgramPaths paths = ProgramPaths::forExecutable(executable);
    EXPECT_EQ(paths.dataFolder(), home.file(".local/share/nuvar"));
    EXPECT_EQ(paths.registryFile(), home.file(".config/brenlo/registry.ini"));
    EXPECT_EQ(paths.autostartFile(), home.file(".config/autostart/nuvar.desktop"));

    // A relative XDG folder is ignored, as the base-directory rules say.
    home.environment().set("XDG_DATA_HOME", "relative/data");
    home.environment().set("XDG_CONFIG_HOME", "relative/config");
    paths = ProgramPaths::forExecutable(executable);
    EXPECT_EQ(paths.dataFolder(), home.file(".local/share/nuvar"));
    EXPECT_EQ(paths.registryFile(), home.file(".config/brenlo/registry.ini"));

    // An absolute XDG folder is used, and its trailing slash is dropped, so xdata/ gives
    // xdata/nuvar rather than xdata//nuvar.
    home.environment().set("XDG_DATA_HOME", home.file("xdata/"));
    home.environment().set("XDG_CONFIG_HOME", home.file("xconfig"));
    paths = ProgramPaths::forExecutable(executable);
    EXPECT_EQ(paths.dataFolder(), home.file("xdata/nuvar"));
    EXPECT_EQ(paths.databaseFile(), home.file("xdata/nuvar/nuvar.db"));
    EXPECT_EQ(paths.registryFile(), home.file("xconfig/brenlo/registry.ini"));
    EXPECT_EQ(paths.autostartFile(), home.file("xconfig/autostart/nuvar.desktop"));

    // The NUVAR_ variables win over the XDG folders set just above. The trailing slash on
    // NUVAR_PROGRAM_DIR is dropped too, and the help file and database follow the overridden
    // folders.
    home.environment().set("NUVAR_PROGRAM_DIR", home.file("program/"));
    home.environment().set("NUVAR_DATA_DIR", home.file("data"));
    home.environment().set("NUVAR_REGISTRY_FILE", home.file("reg/test.ini"));
    paths = ProgramPaths::forExecutable(executable);
    EXPECT_EQ(paths.programFolder(), home.file("program"));
    EXPECT_EQ(paths.helpFile(), home.file("program/nuvarhelp.html"));
    EXPECT_EQ(paths.dataFolder(), home.file("data"));
    EXPECT_EQ(paths.databaseFile(), home.file("data/nuvar.db"));
    EXPECT_EQ(paths.registryFile(), home.file("reg/test.ini"));
}

// Reports go to the user's documents, never beside the program (read-only once installed).
TEST(ProgramPaths, ReportFolderIsTheUsersDocumentsOrAFolderInTheHome) {
    TemporaryHome home;
    home.environment().set("NUVAR_PROGRAM_DIR", home.path());
    home.environment().unset("XDG_DOCUMENTS_DIR");
    home.environment().set("XDG_CONFIG_HOME", home.file("config"));
    // With no Documents folder and no XDG_DOCUMENTS_DIR, reports fall back to a nuvar-reports
    // folder directly in the home.
    const ProgramPaths paths = ProgramPaths::forExecutable(home.file("bin/nuvar"));
    EXPECT_EQ(paths.reportFolder(), home.file("nuvar-reports"));

    // The same paths object now gives a different answer, so reportFolder checks the disk on each
    // call rather than once when the object is built.
    ASSERT_TRUE(QDir().mkpath(home.file("Documents")));
    EXPECT_EQ(paths.reportFolder(), home.file("Documents/nuvar"));

    // XDG_DOCUMENTS_DIR wins over an existing Documents folder, and its trailing slash is dropped
    // before nuvar is appended.
    home.environment().set("XDG_DOCUMENTS_DIR", home.file("Papers/"));
    EXPECT_EQ(paths.reportFolder(), home.file("Papers/nuvar"));
}

TEST(ProgramPaths, SoundSettingIsAFullPathOrANameInTheSoundFolder) {
    TemporaryHome home;
    // The program folder is fixed at /opt/nuvar, so the expected sound paths are plain strings
    // that do not depend on the temporary home.
    home.environment().set("NUVAR_PROGRAM_DIR", "/opt/nuvar");
    const ProgramPaths paths = ProgramPaths::forExecutable("/opt/nuvar/nuvar");
    struct Case {
        QString setting;
        QString file;
    };
    // A bare name is joined to <program>/adan. A Unix absolute path and a Windows drive path are
    // both returned as written, so neither is joined to the sound folder.
    const Case cases[] = {
        {"adan.wav", "/opt/nuvar/adan/adan.wav"},
        {"/home/u/sounds/makkah.wav", "/home/u/sounds/makkah.wav"},
        {"C:\\Program Files\\nuvar\\adan\\adan.wav", "C:\\Program Files\\nuvar\\adan\\adan.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths.soundFile(c.setting), c.file) << c.setting.toStdString();
}

} // namespace
} // namespace nuvar
