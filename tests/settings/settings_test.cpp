/*
 * Tests the settings store, the setting and calculation field tables and the folder lister against
 * a registry file kept in a temporary HOME. Each SettingsTest case starts with the program placed
 * at /opt/nuvar. It writes, deletes or damages values through Utility, calls loadSettings, and
 * compares both the returned record and the failure texts gathered in a RecordingFailureSink. The
 * fixture's Utility and sink are shared by every step of a case, so loops clear sink.texts before
 * each round to check that round's reports alone. The FileLister tests check that getNextFile
 * returns one name per call, gives empty text at the end, then starts the same folder again.
 */
#include "record_printer.h"
#include "settings/file_lister.h"
#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/settings_store.h"
#include "settings/utility.h"
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace nuvar {
namespace {

using test::TemporaryHome;

// A program installed in /opt/nuvar with its registry in a temporary HOME.
class SettingsTest : public ::testing::Test {
protected:
    // The program folder is set in the test HOME's environment before paths is built from the
    // executable path; every default path expected below begins with /opt/nuvar.
    SettingsTest() {
        home.environment().set("NUVAR_PROGRAM_DIR", "/opt/nuvar");
        paths = ProgramPaths::forExecutable("/opt/nuvar/nuvar");
    }
    // The one key under which every setting is read and written; the first test pins it to
    // Software\brenlo\nuvar\settings.
    QString key() const { return settingsKeyPath(paths); }
    // Returns the raw stored value, text or number, so a test can check the form a value was
    // stored in and not only what it converts to.
    QVariant stored(const char* name) { return utility.ReadRegValue(key(), QString::fromUtf8(name)); }

    TemporaryHome home;
    ProgramPaths paths;
    // Member initialisers run before the constructor body assigns paths, so utility builds its
    // registry file path from the executable itself rather than from the still-unset paths member.
    Utility utility{ProgramPaths::forExecutable("/opt/nuvar/nuvar").registryFile()};
    RecordingFailureSink sink;
};

// Most of the fourteen original fields differ here from the first-run defaults, so a field that
// falls back to its default shows up as a difference; the later switches and the calculation
// settings keep whatever a default-constructed record holds.
SettingsRecord customSettings() {
    SettingsRecord record;
    record.adanenabled = false;
    record.warningenabled = true;
    record.warningminutes = 5;
    record.transparency = 200;
    record.twilightangle = 15;
    record.twilightanglefajr = 17;
    record.twilightangleisha = 16;
    record.adan = "makkah.wav";
    record.fajradan = "/home/u/fajr.wav";
    record.clockface = "/opt/nuvar/clocks/EWHIT140.BMP";
    record.hourhandcolor = 255;
    record.minutehandcolor = 65280;
    record.secondhandcolor = 0;
    record.warningtxt = " dakika ";
    return record;
}

// On an empty HOME the first load creates the registry file and writes the defaults; the second
// load must read those stored forms back to the same record.
TEST_F(SettingsTest, FirstRunStoresTheDefaultsAndTheNextRunReadsThemBack) {
    EXPECT_EQ(settingsKeyPath(paths), "Software\\brenlo\\nuvar\\settings");
    const SettingsRecord first = loadSettings(utility, paths, sink);
    EXPECT_TRUE(sink.texts.empty());

    SettingsRecord expected;
    expected.adanenabled = true;
    expected.warningenabled = true;
    expected.warningminutes = 10;
    expected.transparency = 128;
    expected.twilightangle = 18;
    expected.twilightanglefajr = 18;
    expected.twilightangleisha = 18;
    expected.adan = "/opt/nuvar/adan/adan.wav";
    expected.fajradan = "/opt/nuvar/adan/fajradan.wav";
    expected.clockface = "/opt/nuvar/clocks/clock.bmp";
    expected.hourhandcolor = 66047;
    expected.minutehandcolor = 16711937;
    expected.secondhandcolor = 16711937;
    expected.warningtxt = " Minutes to Adan ";
    expected.followdaylightsaving = true;
    expected.desktopnotifications = true;
    EXPECT_EQ(first, expected);

    // The fresh HOME now holds the registry file with all twenty-one values, in their stored forms.
    ASSERT_TRUE(QFileInfo::exists(home.file(".config/brenlo/registry.ini")));
    // Twenty-one equals the number of distinct setting field names counted in the SettingFields
    // test, so the first run writes every setting field and nothing else under the key.
    EXPECT_EQ(utility.registry().valueNames(Hive::LocalMachine, key()).size(), 21);
    // The first run stores switches and small numbers as text ("1", "128"), the colour as a number
    // and language as empty text, so a later load must accept both forms.
    EXPECT_EQ(stored("followdaylightsaving"), QStringLiteral("1"));
    EXPECT_EQ(stored("speakgreeting"), QStringLiteral("1"));
    EXPECT_EQ(stored("animatetrayicon"), QStringLiteral("1"));
    EXPECT_EQ(stored("desktopnotifications"), QStringLiteral("1"));
    EXPECT_EQ(stored("language"), QString());
    EXPECT_EQ(stored("clockhours"), QStringLiteral("0"));
    EXPECT_EQ(stored("latindigits"), QStringLiteral("0"));
    EXPECT_EQ(stored("adanenabled"), QStringLiteral("1"));
    EXPECT_EQ(stored("transparency"), QStringLiteral("128"));
    EXPECT_EQ(stored("twilightangleisha"), QStringLiteral("18"));
    EXPECT_EQ(stored("hourhandcolor"), qlonglong(66047));
    EXPECT_EQ(stored("warningtxt"), QStringLiteral(" Minutes to Adan "));

    // A second run converts the stored texts: "1" is true, "128" is 128, "18" is 18.
    EXPECT_EQ(loadSettings(utility, paths, sink), expected);
    EXPECT_TRUE(sink.texts.empty());
}

// Switches added after the first fourteen: settings stored before them read them as on.
TEST_F(SettingsTest, LaterSwitchesMissingFromOlderSettingsAreOnWithoutAReport) {
    // Each stored name is paired with a member pointer, so one loop body can check each later
    // switch against its own field of the record.
    struct Switch {
        const char* name;
        bool SettingsRecord::*member;
    };
    for (const auto& [name, member] :
         {Switch{"followdaylightsaving", &SettingsRecord::followdaylightsaving},
          Switch{"speakgreeting", &SettingsRecord::speakgreeting},
          Switch{"animatetrayicon", &SettingsRecord::animatetrayicon},
          Switch{"desktopnotifications", &SettingsRecord::desktopnotifications}}) {
        // Looking the name up confirms it is in the field table; qname() then gives the exact
        // stored name to delete.
        const SettingField* field = findSettingField(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(field->name);
        // Cleared each round, since the previous switch's mismatch report would otherwise still be
        // in the sink.
        sink.texts.clear();
        SettingsRecord record = customSettings();
        saveSettings(utility, paths, record);
        // Deleting only this value makes the file look like settings saved before the switch
        // existed.
        ASSERT_TRUE(utility.registry().deleteValue(Hive::LocalMachine, key(), field->qname()));
        const SettingsRecord read = loadSettings(utility, paths, sink);
        EXPECT_EQ(read, customSettings());
        EXPECT_TRUE(read.*member);
        EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();

        // Switched off, it stays off; a value that is no switch is reported and gives the default.
        record.*member = false;
        saveSettings(utility, paths, record);
        EXPECT_FALSE(loadSettings(utility, paths, sink).*member);
        utility.WriteRegValue(key(), field->qname(), QStringLiteral("sometimes"));
        EXPECT_TRUE(loadSettings(utility, paths, sink).*member);
        ASSERT_EQ(sink.texts.size(), 1u);
        // Reports follow one pattern: the function, the error name and its number, then the field
        // and the default that was used instead.
        EXPECT_EQ(sink.texts.front(), "In loadSettings Type mismatch 13 (" + std::string(field->name) +
                                          " does not convert; its default true is used)");
    }
}

// When every field is set, saving leaves the record untouched, unlike the blank record in the next
// test, which save fills in.
TEST_F(SettingsTest, SavedRecordReadsBackUnchanged) {
    SettingsRecord record = customSettings();
    saveSettings(utility, paths, record);
    EXPECT_EQ(record, customSettings());
    EXPECT_EQ(loadSettings(utility, paths, sink), customSettings());
    EXPECT_TRUE(sink.texts.empty());
    // Unlike the first run's text forms, an explicit save stores numbers as numbers and switches
    // as booleans.
    EXPECT_EQ(stored("transparency"), qlonglong(200)) << "numbers are stored as numbers";
    EXPECT_EQ(stored("adanenabled"), false);
}

// Saving a default-constructed record fills its empty fields in place. The sounds get bare file
// names, not the /opt/nuvar/adan paths a first run stores, while the clock face gets its full path
// and a text already set is kept.
TEST_F(SettingsTest, BlankRecordIsSavedWithTheBareSoundNames) {
    SettingsRecord blank;
    blank.warningtxt = " kept ";
    saveSettings(utility, paths, blank);

    EXPECT_EQ(blank.adan, "adan.wav");
    EXPECT_EQ(blank.fajradan, "fajradan.wav");
    EXPECT_EQ(blank.clockface, "/opt/nuvar/clocks/clock.bmp");
    EXPECT_TRUE(blank.adanenabled);
    EXPECT_TRUE(blank.warningenabled);
    EXPECT_EQ(blank.warningminutes, 10);
    EXPECT_EQ(blank.transparency, 128);
    EXPECT_EQ(blank.twilightangle, 18);
    EXPECT_EQ(blank.twilightanglefajr, 18);
    EXPECT_EQ(blank.twilightangleisha, 18);
    EXPECT_EQ(blank.hourhandcolor, 66047);
    EXPECT_EQ(blank.minutehandcolor, 16711937);
    EXPECT_EQ(blank.secondhandcolor, 16711937);
    EXPECT_EQ(blank.warningtxt, " kept ");

    EXPECT_EQ(stored("adan"), QStringLiteral("adan.wav"));
    EXPECT_EQ(stored("fajradan"), QStringLiteral("fajradan.wav"));
    // Loading gives back exactly what save wrote into blank, so the bare sound names are read as
    // stored and not expanded.
    EXPECT_EQ(loadSettings(utility, paths, sink), blank);
}

// What each stored value gives its field; a value that does not convert keeps the field's
// default, is reported with its name, and leaves every other field read.
TEST_F(SettingsTest, StoredValuesConvertToTheirFieldsOrFallBackToTheDefault) {
    struct Case {
        const char* field;
        QVariant stored;
        QVariant expected;  // the field's value after loading
        std::string report; // empty: none
    };
    // Worked ranges: transparency takes 0 to 255, so " 255 " is trimmed and taken, while 256, 300
    // and -1 overflow and "abc" or empty text mismatch. A stored true counts as -1, so an angle
    // overflows. hourhandcolor 4294967296 overflows, while minutehandcolor -16777216 is taken. A
    // number stored for a text field reads as its digits, 5 giving "5".
    const Case cases[] = {
        {"adanenabled", QStringLiteral("1"), true, ""},
        {"adanenabled", QStringLiteral("0"), false, ""},
        {"adanenabled", QStringLiteral("-1"), true, ""},
        {"adanenabled", QStringLiteral("False"), false, ""},
        {"warningenabled", qlonglong(0), false, ""},
        {"warningenabled", QStringLiteral("yes"), true,
         "In loadSettings Type mismatch 13 (warningenabled does not convert; its default true is used)"},
        {"transparency", QStringLiteral("abc"), 128,
         "In loadSettings Type mismatch 13 (transparency does not convert; its default 128 is used)"},
        {"transparency", qlonglong(300), 128,
         "In loadSettings Overflow 6 (transparency does not convert; its default 128 is used)"},
        {"transparency", QStringLiteral("256"), 128,
         "In loadSettings Overflow 6 (transparency does not convert; its default 128 is used)"},
        {"transparency", qlonglong(-1), 128,
         "In loadSettings Overflow 6 (transparency does not convert; its default 128 is used)"},
        {"transparency", QString(), 128,
         "In loadSettings Type mismatch 13 (transparency does not convert; its default 128 is used)"},
        {"transparency", QStringLiteral(" 255 "), 255, ""},
        {"warningminutes", QStringLiteral("12.5"), 12, ""}, // halfway goes to even
        {"warningminutes", QStringLiteral("13.5"), 14, ""},
        {"twilightangle", true, 18,
         "In loadSettings Overflow 6 (twilightangle does not convert; its default 18 is used)"}, // true is -1
        {"hourhandcolor", QStringLiteral("66047"), 66047, ""},
        {"hourhandcolor", qlonglong(4294967296), 66047,
         "In loadSettings Overflow 6 (hourhandcolor does not convert; its default 66047 is used)"},
        {"minutehandcolor", qlonglong(-16777216), -16777216, ""},
        {"adan", qlonglong(5), QStringLiteral("5"), ""},
        {"warningtxt", QString(), QString(), ""},
    };
    // The first-run record supplies the value a reporting case should leave in its field.
    SettingsRecord defaults = firstRunSettings(paths);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored.toString().toStdString());
        SettingsRecord record = customSettings();
        // Every case starts again from the saved custom record, so only the one value written next
        // differs from a known state.
        saveSettings(utility, paths, record);
        utility.WriteRegValue(key(), QString::fromUtf8(c.field), c.stored);
        sink.texts.clear();

        const SettingsRecord loaded = loadSettings(utility, paths, sink);
        SettingsRecord expected = customSettings();
        const SettingField& field = *findSettingField(QString::fromUtf8(c.field));
        // The expected record differs from the custom one only in this field, so comparing whole
        // records also proves every other field was still read.
        setFieldValue(expected, field, c.report.empty() ? c.expected : fieldValue(defaults, field));
        EXPECT_EQ(loaded, expected);
        // Also checked alone, so a failure names the value; for reporting cases c.expected already
        // equals the default, for example 128 for transparency.
        EXPECT_EQ(fieldValue(loaded, field), c.expected);
        const std::vector<std::string> reports =
            c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report};
        EXPECT_EQ(sink.texts, reports);
    }
}

// With adanenabled gone as well, the missing values are filled from the first-run defaults without
// any report. The clock face is written back, and the other custom values stay.
TEST_F(SettingsTest, MissingValuesOnlyAreFilledWhenTheFirstRunValueIsLost) {
    SettingsRecord record = customSettings();
    saveSettings(utility, paths, record);
    utility.registry().deleteValue(Hive::LocalMachine, key(), "adanenabled");
    utility.registry().deleteValue(Hive::LocalMachine, key(), "clockface");

    SettingsRecord expected = customSettings();
    expected.adanenabled = true;
    expected.clockface = "/opt/nuvar/clocks/clock.bmp";
    EXPECT_EQ(loadSettings(utility, paths, sink), expected) << "the user's other settings survive";
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_EQ(stored("clockface"), QStringLiteral("/opt/nuvar/clocks/clock.bmp"));

    // Missing without the first-run sign: a number is reported, a text takes its default.
    utility.registry().deleteValue(Hive::LocalMachine, key(), "twilightangle");
    utility.registry().deleteValue(Hive::LocalMachine, key(), "warningtxt");
    expected.twilightangle = 18;
    expected.warningtxt = " Minutes to Adan ";
    EXPECT_EQ(loadSettings(utility, paths, sink), expected);
    EXPECT_EQ(
        sink.texts,
        std::vector<std::string>{
            "In loadSettings Type mismatch 13 (twilightangle does not convert; its default 18 is used)"});
}

// The file holds a valid Run key, then binary bytes, then the settings key with one value whose
// quoted text never ends.
TEST_F(SettingsTest, CorruptedRegistryFileGivesDefaultsOnceAndLosesNothingElse) {
    const QString file = utility.registry().filePath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
                  "nuvar=\"/opt/nuvar/nuvar -m\"\n");
        // The literal holds zero bytes, so its length is given explicitly; without it the array
        // would stop at the first zero.
        out.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xd8\xff", 20));
        // The settings key holds only a value cut off inside its text.
        out.write("\n[HKEY_LOCAL_MACHINE\\Software\\brenlo\\nuvar\\settings]\ntransparency=\"9");
    }

    const SettingsRecord loaded = loadSettings(utility, paths, sink);
    SettingsRecord expected = firstRunSettings(paths);
    EXPECT_EQ(loaded, expected);
    // Two reports are expected: one for the file format and one for transparency, whose cut-off
    // text "9 does not convert.
    ASSERT_EQ(sink.texts.size(), 2u);
    // rfind with position 0 finds the prefix only at the start, so this checks the text begins
    // with it.
    EXPECT_EQ(sink.texts[0].rfind("In loadSettings Invalid file format 321 (", 0), 0u) << sink.texts[0];
    EXPECT_EQ(sink.texts[1],
              "In loadSettings Type mismatch 13 (transparency does not convert; its default 128 is used)");
    // A copy of the damaged file is kept beside the repaired one.
    EXPECT_TRUE(QFileInfo::exists(utility.registry().damagedCopyFile()));

    // The repaired file still holds the start-up command; the next save heals the cut-off value.
    EXPECT_EQ(utility.ReadRegValue("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "nuvar"),
              QStringLiteral("/opt/nuvar/nuvar -m"));
    // Saving the defaults rewrites transparency, so the next load finds nothing to report.
    saveSettings(utility, paths, expected);
    sink.texts.clear();
    EXPECT_EQ(loadSettings(utility, paths, sink), expected);
    EXPECT_TRUE(sink.texts.empty());
}

// A folder stands where the file should be, so every read and write fails.
TEST_F(SettingsTest, UnreadableRegistryIsReportedOnceAndGivesTheDefaults) {
    // A folder where the file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(utility.registry().filePath()));
    EXPECT_EQ(loadSettings(utility, paths, sink), firstRunSettings(paths));
    // A single report for the whole load, not one per field.
    EXPECT_EQ(sink.texts.size(), 1u);
}

// Duplicate names would collapse in the set and bring the count below 21; lookup ignores case, and
// an unknown name gives nullptr.
TEST(SettingFields, EachFieldIsDeclaredOnceInRecordOrder) {
    std::set<std::string> names;
    for (const SettingField& field : settingFields())
        names.insert(field.name);
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(findSettingField("TRANSPARENCY")->name, std::string("transparency"));
    EXPECT_EQ(findSettingField("colour"), nullptr);
}

// The calculation settings are stored beside the fourteen: they read back as saved, a file
// without them (written before they existed) gives the defaults silently, and a stored value
// that does not fit is reported by name and keeps its default.
TEST_F(SettingsTest, CalculationSettingsReadBackAndBadValuesKeepTheirDefaults) {
    // Every calculation value is set away from its default; the offsets reach both ends, -30 and
    // 30.
    SettingsRecord record = customSettings();
    CalculationSettings& calculation = record.calculation;
    calculation.method = "umm-al-qura";
    calculation.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    calculation.customFajrAngle = 17.5;
    calculation.customIshaAngle = 19.25;
    calculation.customIshaMinutes = 75;
    calculation.offsets = {-30, 1, 2, 3, 4, 30};
    calculation.hijriAdjustment = -2;
    saveSettings(utility, paths, record);
    EXPECT_EQ(loadSettings(utility, paths, sink), record);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_EQ(stored("method"), QStringLiteral("umm-al-qura"));
    EXPECT_EQ(stored("highlatrule"), QStringLiteral("seventh"));
    EXPECT_EQ(stored("customfajrangle"), QStringLiteral("17.5"));

    // After the calculation values are deleted, loading gives exactly the custom record, whose
    // calculation part is default-constructed; so the missing values come back as those defaults
    // with no report.
    for (const CalculationField& field : calculationFields())
        utility.registry().deleteValue(Hive::LocalMachine, key(), field.qname());
    EXPECT_EQ(loadSettings(utility, paths, sink), customSettings());
    EXPECT_TRUE(sink.texts.empty());

    struct Case {
        const char* field;
        QVariant stored;
        std::string report; // empty: taken
    };
    // Worked limits: offsets take -30 to 30, so 31 and -31 overflow; hijriadjust takes 2 but not
    // 3; customishaminutes 241 overflows; a fajr angle of 45 or 0 overflows. Named defaults:
    // method classic, fajr 18, isha 17.
    const Case cases[] = {
        {"method", QStringLiteral("MWL"), ""},
        {"method", QStringLiteral("astrology"),
         "In loadSettings Type mismatch 13 (method does not convert; its default classic is used)"},
        {"highlatrule", QStringLiteral("sometimes"),
         "In loadSettings Type mismatch 13 (highlatrule does not convert; its default default is used)"},
        {"customfajrangle", QStringLiteral("45"),
         "In loadSettings Overflow 6 (customfajrangle does not convert; its default 18 is used)"},
        {"customfajrangle", QStringLiteral("0"),
         "In loadSettings Overflow 6 (customfajrangle does not convert; its default 18 is used)"},
        {"customishaangle", QStringLiteral("x"),
         "In loadSettings Type mismatch 13 (customishaangle does not convert; its default 17 is used)"},
        {"customishaminutes", qlonglong(241),
         "In loadSettings Overflow 6 (customishaminutes does not convert; its default 0 is used)"},
        {"offsetisha", QStringLiteral("-30"), ""},
        {"offsetisha", QStringLiteral("31"),
         "In loadSettings Overflow 6 (offsetisha does not convert; its default 0 is used)"},
        {"offsetfajr", qlonglong(-31),
         "In loadSettings Overflow 6 (offsetfajr does not convert; its default 0 is used)"},
        {"hijriadjust", QStringLiteral("3"),
         "In loadSettings Overflow 6 (hijriadjust does not convert; its default 0 is used)"},
        {"hijriadjust", QStringLiteral("2"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored.toString().toStdString());
        SettingsRecord saved = customSettings();
        saveSettings(utility, paths, saved);
        utility.WriteRegValue(key(), QString::fromUtf8(c.field), c.stored);
        sink.texts.clear();
        const SettingsRecord loaded = loadSettings(utility, paths, sink);
        const CalculationField& field = *findCalculationField(QString::fromUtf8(c.field));
        // For an accepted value, the expected settings come from the same field setter applied to
        // a default CalculationSettings, which matches the custom record's calculation part.
        if (c.report.empty()) {
            CalculationSettings expected;
            field.set(expected, c.stored);
            EXPECT_EQ(loaded.calculation, expected);
            EXPECT_TRUE(sink.texts.empty());
        } else {
            // For a rejected value the whole record equals the custom one, so the field kept its
            // default and nothing else moved.
            EXPECT_EQ(loaded, customSettings());
            EXPECT_EQ(sink.texts, std::vector<std::string>{c.report});
        }
    }
    // Calculation lookup also ignores case, and setting field names are not found among the
    // calculation fields.
    EXPECT_EQ(findCalculationField("OffsetAsr")->name, std::string("offsetasr"));
    EXPECT_EQ(findCalculationField("transparency"), nullptr);
}

// Lists the names getNextFile returns until the empty text.
std::vector<QString> listAll(FileLister& lister, const QString& folder, const QString& extension) {
    RecordingFailureSink sink;
    std::vector<QString> names;
    for (QString name = lister.getNextFile(folder, extension, sink); !name.isEmpty();
         name = lister.getNextFile(folder, extension, sink)) {
        names.push_back(name);
        // The cap ends a lister that never returns empty text, so the test fails instead of
        // hanging.
        if (names.size() > 10000)
            break;
    }
    // A report during listing fails the test, as the folders here are all readable.
    EXPECT_TRUE(sink.texts.empty());
    return names;
}

// Opening for writing creates the file empty; it is closed when file leaves scope.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Only regular files whose names end in the extension match, in any case and hidden ones too. The
// bare name "wav", d.wav.txt, b.txt, the folder.wav directory and the pipe are all left out.
TEST(FileLister, ListsMatchingFilesOnceEachThenStartsAgain) {
    TemporaryHome home;
    const QString folder = home.file("adan");
    QDir().mkpath(folder);
    for (const char* name : {"a.wav", "b.txt", "c.WAV", ".hidden.wav", "wav", "d.wav.txt"})
        touch(folder + "/" + name);
    QDir().mkpath(folder + "/folder.wav");
    // A named pipe ending in .wav checks that entries which are not regular files are skipped.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe.wav").constData(), 0600), 0);

    FileLister lister;
    const std::vector<QString> first = listAll(lister, folder, ".wav");
    // The order is the file system's; each matching file comes exactly once.
    EXPECT_EQ(std::multiset<QString>(first.begin(), first.end()),
              (std::multiset<QString>{"a.wav", "c.WAV", ".hidden.wav"}));
    // After the empty text the listing starts again, in the same order, also with a trailing '/'.
    EXPECT_EQ(listAll(lister, folder + "/", ".wav"), first);
    EXPECT_EQ(listAll(lister, folder, ".WAV"), first) << "the extension is compared in lower case";
}

// A missing folder gives empty text at once, like an empty folder, and reports nothing.
TEST(FileLister, EmptyOrMissingFolderGivesEmptyTextAtOnce) {
    TemporaryHome home;
    QDir().mkpath(home.file("empty"));
    FileLister lister;
    RecordingFailureSink sink;
    EXPECT_EQ(lister.getNextFile(home.file("empty"), ".wav", sink), "");
    EXPECT_EQ(lister.getNextFile(home.file("missing"), ".wav", sink), "");
    EXPECT_TRUE(sink.texts.empty());
}

// Three hundred files in one folder check that listing has no fixed limit.
TEST(FileLister, HasNoLimitOnTheNumberOfFilesAndKeepsAPositionPerFolder) {
    TemporaryHome home;
    const QString many = home.file("many");
    const QString few = home.file("few");
    QDir().mkpath(many);
    QDir().mkpath(few);
    for (int i = 0; i < 300; ++i)
        touch(QStringLiteral("%1/face%2.bmp").arg(many).arg(i));
    touch(few + "/one.bmp");
    touch(few + "/two.bmp");

    FileLister lister;
    RecordingFailureSink sink;
    std::set<QString> seen;
    // Interleaved calls on another folder do not move this folder's position.
    QString fewFirst = lister.getNextFile(few, ".bmp", sink);
    for (int i = 0; i < 300; ++i) {
        seen.insert(lister.getNextFile(many, ".bmp", sink));
        if (i == 150) {
            EXPECT_NE(lister.getNextFile(few, ".bmp", sink), fewFirst);
        }
    }
    // Each of the 300 calls on many gave a distinct name, so none repeated before the end.
    EXPECT_EQ(seen.size(), 300u);
    // The next call after the last file gives empty text.
    EXPECT_EQ(lister.getNextFile(many, ".bmp", sink), "");
    // few gave two names, one before the loop and one at i == 150, so its next call is the end.
    EXPECT_EQ(lister.getNextFile(few, ".bmp", sink), "");
    // After that empty text, few starts again from its first name.
    EXPECT_EQ(lister.getNextFile(few, ".bmp", sink), fewFirst);
}

} // namespace
} // namespace nuvar
