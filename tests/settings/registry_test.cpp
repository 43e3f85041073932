/*
 * Exercises Registry, a file-backed store of hives, keys and named values, and the Utility wrapper
 * over it. Each test runs in its own TemporaryHome. The byte helpers let tests plant damaged files
 * and compare a file byte for byte before and after a step. failureNumber turns a thrown
 * FailureError into its number, and gives 0 when the step returns normally. The tests cover round
 * trips, case-insensitive keys, INI-like names, damaged files, failed and oversized writes, two
 * processes writing at once, and Utility's placement and file-name helpers.
 */
#include "core/failure.h"
#include "settings/registry.h"
#include "settings/utility.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace nuvar {
namespace {

using test::TemporaryHome;

// This is the settings key used throughout. Backslashes separate its parts, as in the section
// headers the file holds.
const QString kKey = QStringLiteral("Software\\brenlo\\nuvar\\settings");

// A missing or unreadable file reads as an empty array, so comparisons against it still run.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folder first so a test can plant a file at any depth. The write itself is not
// checked.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns 0 when no FailureError was thrown. Any other exception passes straight through to the
// test.
int failureNumber(const std::function<void()>& step) {
    try {
        step();
    } catch (const FailureError& error) {
        return error.failure().number;
    }
    return 0;
}

TEST(Registry, ValuesReadBackAsWrittenAndMissingOnesAsEmptyText) {
    TemporaryHome home;
    Registry registry(home.file("config/brenlo/registry.ini"));

    struct Case {
        const char* name;
        QVariant written;
        QVariant read;
    };
    // Numbers of any integer type come back as qlonglong and booleans stay booleans. Text stays
    // text even when it looks like a number or true, so the stored form must keep the kind apart
    // from the characters.
    const Case cases[] = {
        {"text number", QStringLiteral("128"), QStringLiteral("128")},
        {"number", 128, qlonglong(128)},
        {"negative", -5, qlonglong(-5)},
        {"colour", qint32(16711937), qlonglong(16711937)},
        {"byte", QVariant::fromValue<quint8>(200), qlonglong(200)},
        {"true", true, true},
        {"false", false, false},
        {"text true", QStringLiteral("true"), QStringLiteral("true")},
        {"blanks", QStringLiteral(" Minutes to Adan "), QStringLiteral(" Minutes to Adan ")},
        {"quotes and escapes", QStringLiteral("a \"b\" \\c\\ d\ne\tf"),
         QStringLiteral("a \"b\" \\c\\ d\ne\tf")},
        {"non-ASCII", QStringLiteral("أذان — clock.bmp"), QStringLiteral("أذان — clock.bmp")},
        {"empty text", QString(), QString()},
    };
    // All values are written before any is read, so each later write must leave the earlier values
    // in the same key intact.
    for (const Case& c : cases)
        registry.writeValue(Hive::LocalMachine, kKey, QString::fromUtf8(c.name), c.written);
    for (const Case& c : cases) {
        const QVariant read = registry.readValue(Hive::LocalMachine, kKey, QString::fromUtf8(c.name));
        // The type is checked apart from the value, so a number read back as text, or the reverse,
        // fails here on its own.
        EXPECT_EQ(read.typeId(), c.read.typeId()) << c.name;
        EXPECT_EQ(read, c.read) << c.name;
    }

    // A missing name, a missing key and the other hive all read as empty text rather than
    // throwing.
    EXPECT_TRUE(isEmptyText(registry.readValue(Hive::LocalMachine, kKey, QStringLiteral("never written"))));
    EXPECT_TRUE(isEmptyText(
        registry.readValue(Hive::LocalMachine, QStringLiteral("No\\Such\\Key"), QStringLiteral("x"))));
    EXPECT_TRUE(isEmptyText(registry.readValue(Hive::Users, kKey, QStringLiteral("number"))))
        << "hives are apart";
    EXPECT_FALSE(isEmptyText(registry.readValue(Hive::LocalMachine, kKey, QStringLiteral("number"))));

    // A value of a kind the registry does not hold is refused before anything is written.
    EXPECT_EQ(failureNumber([&] { registry.writeValue(Hive::LocalMachine, kKey, "d", 1.5); }), 13);
}

TEST(Registry, KeysAndNamesMatchWithoutCaseAndKeysComeWithTheirParents) {
    TemporaryHome home;
    Registry registry(home.file("registry.ini"));
    // A new file holds no keys at all, not even the top-level Software.
    EXPECT_FALSE(registry.keyExists(Hive::LocalMachine, QStringLiteral("Software")));

    // Creating a key also creates each of its parents, and lookups ignore case. A key that merely
    // begins a part, like bren, is not a key.
    registry.createKey(Hive::LocalMachine, kKey);
    for (const char* key : {"Software", "software\\BRENLO", "Software\\brenlo\\nuvar\\settings"})
        EXPECT_TRUE(registry.keyExists(Hive::LocalMachine, QString::fromUtf8(key))) << key;
    EXPECT_FALSE(registry.keyExists(Hive::LocalMachine, QStringLiteral("Software\\bren")));
    EXPECT_FALSE(registry.keyExists(Hive::Users, QStringLiteral("Software")));

    // A write through a differently cased key and name lands on the same value. The name keeps the
    // case of its first write, Adan, and a later ADAN only replaces the data.
    registry.writeValue(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Brenlo\\nuvar\\Settings"), "Adan",
                        "x.wav");
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, QStringLiteral("adan")), QStringLiteral("x.wav"));
    registry.writeValue(Hive::LocalMachine, kKey, "ADAN", "y.wav");
    EXPECT_EQ(registry.valueNames(Hive::LocalMachine, kKey), QStringList{"Adan"})
        << "one value, first case kept";

    // deleteValue reports whether anything was removed, so a second delete of the same name gives
    // false.
    EXPECT_TRUE(registry.deleteValue(Hive::LocalMachine, kKey, QStringLiteral("adan")));
    EXPECT_FALSE(registry.deleteValue(Hive::LocalMachine, kKey, QStringLiteral("adan")));
    EXPECT_TRUE(isEmptyText(registry.readValue(Hive::LocalMachine, kKey, QStringLiteral("adan"))));
    EXPECT_TRUE(registry.keyExists(Hive::LocalMachine, kKey)) << "deleting a value keeps its key";

    // A path with an empty part names no key.
    EXPECT_EQ(failureNumber([&] { registry.createKey(Hive::LocalMachine, QStringLiteral("Software\\\\x")); }),
              5);
    // An empty path is refused with the same failure number as a path with an empty part.
    EXPECT_EQ(failureNumber([&] { registry.createKey(Hive::LocalMachine, QString()); }), 5);
}

TEST(Registry, NamesThatLookLikePathsOrIniSyntaxStayInsideTheirKey) {
    TemporaryHome home;
    const QString file = home.file("registry.ini");
    Registry registry(file);
    // Each name tries to leave its key or break the file's syntax: a slash, parent steps, a forged
    // header after a newline, an embedded assignment, a comment sign, a percent escape, padding
    // and the empty name. All must be stored as plain names.
    const QString names[] = {
        "a/b",
        "..\\..\\settings\\adan",
        "x]\n[HKEY_LOCAL_MACHINE\\Software\\brenlo\\nuvar\\settings]\nadan",
        "adan=\"evil\"",
        "; comment",
        "%41",
        "@",
        " padded ",
        "",
    };
    // The key itself holds a slash, a blank and brackets, so its header in the file must be
    // written in a form that reads back whole.
    const QString key = QStringLiteral("Software\\odd/key [1]");
    for (const QString& name : names)
        registry.writeValue(Hive::LocalMachine, key, name, name + QStringLiteral("!"));

    // A second Registry reads the same file, so every value must survive being written out and
    // parsed back.
    Registry reread(file);
    for (const QString& name : names)
        EXPECT_EQ(reread.readValue(Hive::LocalMachine, key, name), name + QStringLiteral("!"))
            << name.toStdString();
    // There is exactly one value per name, so no name was split or merged with another.
    EXPECT_EQ(reread.valueNames(Hive::LocalMachine, key).size(), qsizetype(std::size(names)));
    EXPECT_FALSE(reread.keyExists(Hive::LocalMachine, kKey)) << "no name reached another key";
    EXPECT_FALSE(reread.keyExists(Hive::LocalMachine, QStringLiteral("Software\\odd")))
        << "'/' is part of a key's name, not a separator";
    // A file this code wrote itself parses without any damaged line.
    EXPECT_EQ(reread.damagedLineCount(), 0);
}

TEST(Registry, DamagedFileKeepsWhatItCanReadAndSetsTheRestAside) {
    TemporaryHome home;
    const QString file = home.file("registry.ini");
    // Line by line, the file holds a readable value under the Run key, control bytes including a
    // NUL, a good value, a quote cut off by the line end, a header with an empty key part, a value
    // under that header, and a last line with no newline.
    const char damaged[] = "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
                           "nuvar=\"/opt/nuvar/bin/nuvar -m\"\n"
                           "\x00\xff\xfe garbage \x01\x02=\x03\n"
                           "[HKEY_LOCAL_MACHINE\\Software\\brenlo\\nuvar\\settings]\n"
                           "transparency=200\n"
                           "adan=\"/home/u/adan.w\n" // cut off inside its text
                           "[HKEY_LOCAL_MACHINE\\bad\\\\header]\n"
                           "hidden=1\n"
                           "truncated";
    // Taking sizeof minus one drops the literal's closing NUL but keeps the NUL inside the text,
    // which a C-string conversion would stop at.
    writeBytes(file, QByteArray(damaged, sizeof damaged - 1));
    const QByteArray original = fileBytes(file);
    ASSERT_TRUE(original.contains('\0'));

    Registry registry(file);
    const QString run = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, run, "nuvar"),
              QStringLiteral("/opt/nuvar/bin/nuvar -m"));
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, "transparency"), qlonglong(200));
    // The cut-off text is kept but cannot be decoded, so reading it throws rather than giving
    // empty text.
    EXPECT_EQ(failureNumber([&] { registry.readValue(Hive::LocalMachine, kKey, "adan"); }), 13);
    EXPECT_EQ(registry.damagedLineCount(), 4) << "garbage, bad header, the value under it, the cut-off line";
    EXPECT_FALSE(registry.keyExists(Hive::LocalMachine, QStringLiteral("bad")));

    // The next write keeps every readable value and puts the whole damaged file aside.
    registry.writeValue(Hive::LocalMachine, kKey, "warningminutes", 10);
    // The copy set aside holds the original bytes unchanged. After the rewrite no damaged lines
    // are counted, yet the readable values survive.
    EXPECT_EQ(fileBytes(registry.damagedCopyFile()), original);
    EXPECT_EQ(registry.damagedLineCount(), 0);
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, run, "nuvar"),
              QStringLiteral("/opt/nuvar/bin/nuvar -m"));
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, "transparency"), qlonglong(200));
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, "warningminutes"), qlonglong(10));
    EXPECT_EQ(failureNumber([&] { registry.readValue(Hive::LocalMachine, kKey, "adan"); }), 13)
        << "a value that cannot be decoded stays as it was until it is written again";
}

// Writes that the file system refuses part-way leave the previous file as it was.
TEST(Registry, FailedWriteKeepsThePreviousFileWhole) {
    TemporaryHome home;
    const QString file = home.file("registry.ini");
    Registry registry(file);
    // One value is written first, so there is a previous file whose bytes the failed write must
    // leave alone.
    registry.writeValue(Hive::LocalMachine, kKey, "adan", "adan.wav");
    const QByteArray before = fileBytes(file);

    // A file-size limit makes the write of the new file fail as a full disk would, even for root.
    rlimit old{};
    // The old limit and the old SIGXFSZ handler are saved for restoring. Ignoring SIGXFSZ makes a
    // write past the limit return an error instead of ending the process.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 4096 bytes leaves room for the small existing file but not for the 64 K-character value
    // below.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int number = failureNumber(
        [&] { registry.writeValue(Hive::LocalMachine, kKey, "big", QString(64 * 1024, QLatin1Char('x'))); });
    // The limit is restored before any EXPECT runs, so reporting and later tests are not cut short
    // by it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(number, 0);
    EXPECT_EQ(fileBytes(file), before);
    // Only the settings file remains, so anything the write created on the way, hidden files
    // included, was removed on failure.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"registry.ini"})
        << "no temporary or lock file left behind";
}

// A change that would take the file past what the program reads is refused before anything is
// written: every later read would otherwise fall back to the defaults.
TEST(Registry, AChangeBeyondTheReadLimitIsRefused) {
    TemporaryHome home;
    const QString file = home.file("registry.ini");
    Registry registry(file);
    registry.writeValue(Hive::LocalMachine, kKey, "adan", "adan.wav");
    const QByteArray before = fileBytes(file);
    // Half of kMaxFileBytes in characters fits once. The second value is twice as long, so it
    // would take the file past the limit whatever is already stored.
    const QString large(Registry::kMaxFileBytes / 2, QLatin1Char('x'));
    registry.writeValue(Hive::LocalMachine, kKey, "first", large);
    const QByteArray withFirst = fileBytes(file);
    EXPECT_GT(withFirst.size(), before.size());
    // The refusal leaves the file exactly as it was after the first large value, and the earlier
    // value still reads.
    EXPECT_EQ(failureNumber([&] { registry.writeValue(Hive::LocalMachine, kKey, "second", large + large); }),
              61);
    EXPECT_EQ(fileBytes(file), withFirst);
    EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, "adan").toString(), QStringLiteral("adan.wav"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"registry.ini"});
}

TEST(Registry, UnwritableFolderIsReportedAsAFailure) {
    TemporaryHome home;
    // A plain file stands where the settings folder should be, so the folder for the settings file
    // can never be made.
    writeBytes(home.file("not-a-folder"), "x");
    Registry registry(home.file("not-a-folder/registry.ini"));
    EXPECT_EQ(failureNumber([&] { registry.writeValue(Hive::LocalMachine, kKey, "adan", "a"); }), 76);
    // The failed write leaves nothing readable. Reading a file that was never made is not itself a
    // failure.
    EXPECT_TRUE(isEmptyText(registry.readValue(Hive::LocalMachine, kKey, "adan")));
}

// Run by RegistryTwoPrograms below in separate processes, never on its own.
TEST(RegistryChild, DISABLED_WriteOwnValues) {
    // The parent passes the file and a name prefix through the environment, since a GoogleTest
    // case takes no arguments.
    const QString file = qEnvironmentVariable("NUVAR_CHILD_REGISTRY");
    const QString prefix = qEnvironmentVariable("NUVAR_CHILD_PREFIX");
    ASSERT_FALSE(file.isEmpty());
    Registry registry(file);
    // These forty separate writes interleave with the other child's forty on the same file.
    for (int i = 0; i < 40; ++i)
        registry.writeValue(Hive::LocalMachine, kKey, prefix + QString::number(i), i);
}

TEST(RegistryTwoPrograms, WritingAtOnceKeepsEachOthersValues) {
    TemporaryHome home;
    const QString file = home.file("registry.ini");
    // /proc/self/exe resolves to this test binary. Each child runs it again with only the disabled
    // child test selected.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();

    QProcess first;
    QProcess second;
    for (auto [process, prefix] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NUVAR_CHILD_REGISTRY", file);
        environment.insert("NUVAR_CHILD_PREFIX", QString::fromUtf8(prefix));
        process->setProcessEnvironment(environment);
        process->start(self, {"--gtest_also_run_disabled_tests", "--gtest_filter=RegistryChild.*"});
    }
    // Each child gets a minute. Its output is shown if it ends with a non-zero code.
    for (QProcess* process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAll().toStdString();
    }

    Registry registry(file);
    // 80 is 40 names from each child, so any lost update leaves fewer.
    EXPECT_EQ(registry.valueNames(Hive::LocalMachine, kKey).size(), 80);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, "first" + QString::number(i)), qlonglong(i));
        EXPECT_EQ(registry.readValue(Hive::LocalMachine, kKey, "second" + QString::number(i)), qlonglong(i));
    }
}

TEST(Utility, RegistryOperationsUseTheirHives) {
    TemporaryHome home;
    // The plain Reg calls go to LocalMachine, as the check through registry() shows, while
    // ReadUsersRegValue reads the Users hive.
    Utility utility(home.file("registry.ini"));
    utility.CreateRegKey(kKey);
    EXPECT_TRUE(utility.registry().keyExists(Hive::LocalMachine, kKey));
    utility.WriteRegValue(kKey, "transparency", 128);
    EXPECT_EQ(utility.ReadRegValue(kKey, "transparency"), qlonglong(128));

    utility.CreateRegKey(".DEFAULT\\Software\\x", Hive::Users);
    utility.registry().writeValue(Hive::Users, ".DEFAULT\\Software\\x", "v", "users");
    EXPECT_EQ(utility.ReadUsersRegValue(".DEFAULT\\Software\\x", "v"), QStringLiteral("users"));
    // The same key and name read through LocalMachine is empty, so the Users value stayed in its
    // own hive.
    EXPECT_TRUE(isEmptyText(utility.ReadRegValue(".DEFAULT\\Software\\x", "v")));
}

TEST(Utility, PlaceWindowCentresOverTheParentAndKeepsTheChildOnTheScreen) {
    // Each case gives the top-left where the child must land on a 1920 by 1040 screen, and the
    // child's size must stay unchanged.
    const QRect screen(0, 0, 1920, 1040);
    struct Case {
        const char* what;
        QRect parent;
        QRect child;
        QPoint topLeft;
    };
    // The child is centred over the parent, then moved back onto the screen. For the right-edge
    // case the parent's centre x is 1800, so a 600-wide child starting at 1500 would end at 2100.
    // It is moved to 1920 - 600 = 1320, while vertically 600 - 150 = 450 already fits.
    const Case cases[] = {
        {"centred over the parent", {100, 100, 400, 300}, {0, 0, 200, 100}, {200, 200}},
        {"the whole screen as parent", screen, {5, 5, 400, 200}, {760, 420}},
        {"parent at the right edge", {1700, 500, 200, 200}, {0, 0, 600, 300}, {1320, 450}},
        {"parent at the top-left corner", {-50, -20, 100, 60}, {0, 0, 300, 200}, {0, 0}},
        {"parent near the bottom", {800, 1000, 100, 30}, {0, 0, 300, 200}, {700, 840}},
        {"child larger than the screen", {800, 400, 100, 100}, {0, 0, 2500, 1200}, {0, 0}},
    };
    for (const Case& c : cases) {
        const QRect placed = Utility::PlaceWindow(c.parent, c.child, screen);
        EXPECT_EQ(placed.topLeft(), c.topLeft) << c.what;
        EXPECT_EQ(placed.size(), c.child.size()) << c.what;
    }
    // A second screen to the left of the first, at negative coordinates.
    const QRect left(-1280, 0, 1280, 1024);
    // The same rule holds at negative coordinates. The centre x of -1250 puts a 200-wide child at
    // -1350, left of -1280, so it moves to -1280. At the top, y = 60 - 100 = -40 moves to 0.
    EXPECT_EQ(Utility::PlaceWindow({-1300, 10, 100, 100}, {0, 0, 200, 200}, left).topLeft(),
              QPoint(-1280, 0));
}

TEST(Utility, FileNamePartIsTheTextAfterTheLastSeparator) {
    // Both slash kinds separate, so Windows and Unix paths split alike. A trailing separator
    // leaves an empty name.
    const std::pair<QString, QString> cases[] = {
        {"C:\\Program Files\\nuvar\\adan\\adan.wav", "adan.wav"},
        {"/usr/share/nuvar/clocks/clock.bmp", "clock.bmp"},
        {"mixed/folder\\name.wav", "name.wav"},
        {"adan.wav", "adan.wav"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(Utility::FileNamePart(path), name) << path.toStdString();
}

} // namespace
} // namespace nuvar
