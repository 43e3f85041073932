// The settings window on a fixture world: a program folder with its sound and clock folders, a
// registry file and a location database in a temporary folder, a player that records what it is
// asked to play, and the colour and file dialogs answered by the test.

#include "../../settings/file_write_counter.h"
#include "../../settings/test_home.h"
#include "support/city_database.h"
#include "support/cut_texts.h"
#include "support/text_contrast.h"

#include "astro/methods/methods.h"
#include "astro/prayer_times.h"
#include "core/clock.h"
#include "core/datetime.h"
#include "desktop/alert_notifications.h"
#include "locations/store/current_place.h"
#include "scheduler/alerts.h"
#include "settings/program_paths.h"
#include "settings/setting_fields.h"
#include "settings/settings_model.h"
#include "settings/settings_store.h"
#include "settings/startup_registration.h"
#include "settings/utility.h"
#include "ui/common/message_box.h"
#include "ui/common/program_language.h"
#include "ui/settings/settings_factory.h"
#include "ui/settings/settings_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace nuvar {

namespace {

// Plays nothing: it appends each requested path to played and keeps a playing flag and a stop
// count, so a test can read exactly what the window asked the player to do and in what order.
class RecordingPlayer : public SoundPlayer {
public:
    // Every call appends, even for a path already played, so played.size() counts the plays
    // started. In playButtonsToggleAndStopWithTheWindow, play, stop, play gives a size of 2.
    void play(const std::string& path) override {
        played.push_back(path);
        playing = true;
    }
    // Counts each call, whether or not anything was playing. A test that compares stops is
    // therefore counting calls to stop, not sounds that were ended.
    void stop() override {
        ++stops;
        playing = false;
    }
    // Answers from the flag alone. It stays true from play until the next stop, because nothing
    // here ends a sound by itself.
    bool isPlaying() const override { return playing; }
    std::vector<std::string> played;
    bool playing = false;
    int stops = 0;
};

// Creates an empty file. If opening it fails, QVERIFY records the failure and returns from touch
// only, so the calling test still runs on.
void touch(const QString& file) {
    // Makes every missing folder level first, because opening a file for writing does not create
    // its folders.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    // WriteOnly creates the file, or empties an existing one. The file is closed when f leaves
    // scope, so every fixture file has zero bytes and the tests look only at its name and
    // extension.
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Everything the window works on, in a temporary folder of its own.
struct World {
    // Declared first, so it is constructed before programFolder, which reads home.file. It is also
    // destroyed last, so the temporary folder outlives every object below that uses it.
    test::TemporaryHome home;
    // The folder that holds the sound and clock folders. The constructor points NUVAR_PROGRAM_DIR
    // at it.
    QString programFolder = home.file(QStringLiteral("program"));
    // These four are held by pointer so they are built in the constructor body, after the
    // environment is set and the fixture files exist. As plain members they would be built before
    // the body runs.
    std::unique_ptr<ProgramPaths> paths;
    std::unique_ptr<Utility> utility;
    std::unique_ptr<StartupRegistration> registration;
    // Declared before place, whose initializer takes db.store(); members are initialized in
    // declaration order.
    test::CityDatabase db;
    // Holds the settings and the current city that the model, the place and the window all read
    // and change. The tests read it to see what is in force, as opposed to what is stored.
    ProgramState state;
    // Binds to state.currentCity and to the database's store. Both are declared above it, so both
    // exist when it is built.
    CurrentPlace place{state.currentCity, db.store()};
    RecordingPlayer player;
    // The tests compare its texts with an empty vector to prove that nothing failed along the way.
    RecordingFailureSink failures;
    std::unique_ptr<SettingsModel> settings;
    // Only the settings model's connection in the constructor adds to this list, one entry per
    // transparency change, holding the value then in state.settings.
    std::vector<int> opacities; // as the windows are told them
    // What the colour dialog answers. An empty optional acts as a cancelled dialog, as
    // cancelledColourDialogKeepsTheColour uses it.
    std::optional<QColor> colourAnswer;
    // What the file dialog answers. An empty string acts as a cancelled dialog;
    // otherFileStoresAFullPathAndPlays clears it for exactly that case.
    QString fileAnswer;

    // The order matters: first the environment, then the fixture files, then the objects that are
    // given the paths built from them.
    World() {
        // All four locations point inside the temporary home, so nothing the tests write reaches
        // the real user's folders.
        home.environment().set("NUVAR_PROGRAM_DIR", programFolder);
        home.environment().set("NUVAR_DATA_DIR", home.file(QStringLiteral("data")));
        home.environment().set("NUVAR_REGISTRY_FILE", home.file(QStringLiteral("registry.ini")));
        home.environment().set("XDG_CONFIG_HOME", home.file(QStringLiteral("config")));
        // Two playable sounds and a text file that the sound lists must leave out. The clock
        // folder holds one face that is shown by a name ("White") and one that is shown by its
        // file name ("round.bmp").
        touch(programFolder + QStringLiteral("/adan/adan.wav"));
        touch(programFolder + QStringLiteral("/adan/fajradan.wav"));
        touch(programFolder + QStringLiteral("/adan/notes.txt"));
        touch(programFolder + QStringLiteral("/clocks/EWHIT140.BMP"));
        touch(programFolder + QStringLiteral("/clocks/round.bmp"));
        // The paths come from an executable path inside programFolder.
        paths = std::make_unique<ProgramPaths>(
            ProgramPaths::forExecutable(programFolder + QStringLiteral("/nuvar")));
        // Utility reads and writes the registry file named by paths. world.stored() and the apply
        // checks read back from this same file.
        utility = std::make_unique<Utility>(paths->registryFile());
        registration = std::make_unique<StartupRegistration>(*utility, *paths);
        // The model works on state.settings, so loading or editing through it changes what is in
        // force at once.
        settings = std::make_unique<SettingsModel>(state.settings, *utility, *paths, failures);
        // The lambda keeps this. The World must therefore stay where it was built for as long as
        // settings, which it owns, can emit.
        QObject::connect(settings.get(), &SettingsModel::changed, [this](const QString& name) {
            // Only "transparency" is recorded. interfaceAndStartupApply expects exactly {200}
            // after moving the slider to 200 and applying.
            if (name == QLatin1String("transparency"))
                opacities.push_back(state.settings.transparency);
        });
    }

    // A city in Locations and twice in CurrentLoc (an older and the newest row), made current.
    void addCurrentCity(double latitude, double longitude, bool hanafi = false) {
        // City id 7 with time zone "3". Every test looks the city up again by this id.
        db.addLocation(7, QStringLiteral("Makkah"), QStringLiteral("Makkah"), QStringLiteral("Saudi Arabia"),
                       latitude, longitude, QStringLiteral("3"));
        // Two CurrentLoc rows for the same city, an older one and the newest.
        // locationApplyStoresWhatTheBoxesShow checks that Apply changes only the newest row.
        db.addCurrentLocation(7, QStringLiteral("Makkah"), QStringLiteral("Makkah"),
                              QStringLiteral("Saudi Arabia"));
        db.addCurrentLocation(7, QStringLiteral("Makkah"), QStringLiteral("Makkah"),
                              QStringLiteral("Saudi Arabia"));
        // The UPDATE has no WHERE, so both CurrentLoc rows get the same coordinates. Hanafi is
        // stored as -1 for true and 0 for false; the -1 shows again in the expected row
        // "...|-1|-1|18".
        db.exec(
            QStringLiteral("UPDATE CurrentLoc SET Latitude = ?, Longitude = ?, isHanafi = ?, TimeZone = '3'"),
            {latitude, longitude, hanafi ? -1 : 0});
        // The state starts from what the store reads for id 7 in CurrentLoc, not from the
        // arguments, so it matches the database from the start.
        state.currentCity = db.store().getcity(7, QStringLiteral("CurrentLoc"));
    }

    // Called once per window. Each window sees freshly loaded settings, and opacities then holds
    // only that window's changes.
    SettingsWindowServices services() {
        // The program has read the settings by the time a window opens.
        settings->load();
        // Cleared after load, so a transparency change reported while loading is not counted as
        // the window's.
        opacities.clear();
        // Every pointer refers to a member of this World, so a window built from these services
        // must be gone before the World is.
        SettingsWindowServices s;
        s.state = &state;
        s.settings = settings.get();
        s.place = &place;
        s.store = &db.store();
        s.utility = utility.get();
        s.paths = paths.get();
        s.registration = registration.get();
        s.player = &player;
        s.failures = &failures;
        // Ignores the current colour and the parent, and returns whatever the test put in
        // colourAnswer at the moment of the click.
        s.chooseColor = [this](const QColor&, QWidget*) { return colourAnswer; };
        // Read at the moment of the click, so a test can change fileAnswer between two choices on
        // the same window.
        s.chooseSoundFile = [this](QWidget*, const QString&) { return fileAnswer; };
        return s;
    }

    // Reads the registry file afresh into a sink of its own. Reading back therefore never adds to
    // world.failures, which the tests expect to stay empty.
    SettingsRecord stored() {
        RecordingFailureSink ignored;
        return loadSettings(*utility, *paths, ignored);
    }
};

// Finds a child by its object name. qFatal ends the whole run when the name is missing, rather
// than letting a null pointer be used later.
template <class T = QLineEdit> T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Uses control's default type, so name must be a QLineEdit.
QString boxText(QWidget* window, const char* name) {
    return control(window, name)->text();
}

// Sets the whole text in one step, so handlers see only the final text. typeKeys instead lets them
// see each prefix: "3", then "30", then "300".
void type(QWidget* window, const char* name, const QString& text) {
    control(window, name)->setText(text);
}

// Typed key by key, as a user types: the box's text changes at each key.
void typeKeys(QWidget* window, const char* name, const QString& text) {
    // QLineEdit by default, so the key events reach a line edit.
    QLineEdit* box = control(window, name);
    // Selecting everything first makes the first typed key replace the old text instead of being
    // inserted at the cursor.
    box->selectAll();
    // One key press per character, so each keystroke changes the text once.
    QTest::keyClicks(box, text);
}

// QAbstractButton covers push buttons and check boxes alike. click() emits clicked and toggles a
// checkable box.
void click(QWidget* window, const char* name) {
    control<QAbstractButton>(window, name)->click();
}

// The entries of a list, sorted (files come in the file system's order), and its last entry.
QStringList entries(const QComboBox* list) {
    // Gathers every entry but the last one, so that entry keeps its place at the end after
    // sorting.
    QStringList texts;
    // With 3 entries the loop takes indexes 0 and 1. With an empty list it takes none, and
    // itemText(-1) adds one empty string.
    for (int i = 0; i + 1 < list->count(); ++i)
        texts << list->itemText(i);
    // Sorting is case-sensitive, so upper case comes first. "White" sorts before "round.bmp",
    // which gives the expected {"White", "round.bmp", "clock.bmp"}, with "clock.bmp" last because
    // it was last in the list.
    texts.sort();
    texts << list->itemText(list->count() - 1);
    return texts;
}

} // namespace

// Every private slot is a test case. QtTest runs init before each one and cleanup after it, and
// runs a slot named with _data to supply its rows.
class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every closing question is answered OK unless a test says otherwise, and answered() lists
    // only the messages shown during this test.
    void init() {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MessageBox::clearAnswered();
    }
    // Leaves the answer at NoButton once a test ends, so no answer set by a test is left in place
    // afterwards.
    void cleanup() { MessageBox::setNextAnswer(QMessageBox::NoButton); }

    void opensOnCalculationWithItsTabs();
    // The _data slot adds rows; QtTest runs coordinatesOpenSplitAndRounded once for each row, with
    // QFETCH reading that row's columns.
    void coordinatesOpenSplitAndRounded_data();
    void coordinatesOpenSplitAndRounded();
    void typedMinutesJoinIntoTheDecimalBox();
    void hemisphereAndHanafiClicksActOnTheCurrentCity();
    void applyStoresWhatChangedAtOnceOnOtherTabs();
    void cancelledColourDialogKeepsTheColour();
    void closingAsksUnlessApplied_data();
    void closingAsksUnlessApplied();
    void soundListsHoldThePlayableFiles();
    void otherFileStoresAFullPathAndPlays();
    void eightBitBoxesRefuseNumbersOutOfRange_data();
    void eightBitBoxesRefuseNumbersOutOfRange();
    void locationApplyStoresWhatTheBoxesShow();
    void locationApplyFailureLosesNothing();
    void locationApplyWithoutItsRows();
    void interfaceAndStartupApply();
    void clockFaceShowsTheStoredFace();
    void menusOpenItModalOrPlaced();
    void daylightSavingBoxOpensAsStoredAndApplies();
    void interfaceSwitchesOpenAsStoredAndApply();
    void desktopNotificationsSwitchIsStoredAndFollowedAtOnce();
    void languageAndClockSwitchesApplyAndCancel();
    void languageChangeShowsInTheOpenWindow();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void everyTextReadsUnderLightAndDarkPalettes();
    void methodTabOpensAsStoredAndEnablesWhatCounts();
    void methodApplyStoresAndTheTimesFollow();
    void methodBoxesRefuseValuesOutOfRange_data();
    void methodBoxesRefuseValuesOutOfRange();
    void methodCancelStoresNothing();
    void aStoreKeepsWhatWasChangedElsewhere();
    void startupTabShowsTheLoginStateAndKeepsIt();
    void aRefusedBoxStopsEveryApply_data();
    void aRefusedBoxStopsEveryApply();
    void aRefusedBoxLeavesMemoryAtTheLastAcceptedValue();
    void aRefusedBoxThatStopsCountingShowsTheValueInForce();
    void enterEscapeAndPages();
    void playButtonsToggleAndStopWithTheWindow();
};

// On a fresh home the window opens on the Calculation tab, with both startup boxes clear and no
// failure recorded.
void SettingsWindowTest::opensOnCalculationWithItsTabs() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    SettingsWindow window(world.services());
    QCOMPARE(window.windowTitle(), QStringLiteral("Settings"));
    // SSTab1 is the tab widget that every tab test goes through.
    const auto* tabs = control<QTabWidget>(&window, "SSTab1");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    // This order fixes the indexes used in button names throughout: Location 0, Sounds 1,
    // Calculation 2, Interface 3, Clock 4, Startup 5, Method 6.
    QCOMPARE(titles,
             QStringList({"Location", "Sounds", "Calculation", "Interface", "Clock", "Startup", "Method"}));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Calculation"));
    // Every tab has its own three buttons, named by the tab's index.
    for (int i = 0; i < tabs->count(); ++i) {
        // arg(i) fills %1; for the Method tab, i is 6 and gives cmdOK_6, cmdCancel_6 and
        // cmdApply_6.
        for (const char* name : {"cmdOK_%1", "cmdCancel_%1", "cmdApply_%1"})
            QVERIFY(window.findChild<QPushButton*>(QString::fromLatin1(name).arg(i)));
    }
    QVERIFY(!control<QCheckBox>(&window, "chkStartup_0")->isChecked());
    QVERIFY(!control<QCheckBox>(&window, "chkStartup_1")->isChecked());
    // A fresh home's Fajr twilight angle shows as 18.
    QCOMPARE(boxText(&window, "txtTAFajr"), QStringLiteral("18"));
    // Opening the window must record no failure.
    QCOMPARE(world.failures.texts, std::vector<std::string>());
}

// Columns: the stored coordinates, the Hanafi flag, the six boxes as shown, and the values that
// the window's location copy holds.
void SettingsWindowTest::coordinatesOpenSplitAndRounded_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("hanafi");
    // The boxes in order are latitude degrees, latitude minutes, latitude decimal, longitude
    // decimal, longitude minutes and longitude degrees, as the first row shows: "21", "30",
    // "21.5", "39.25", "15", "39".
    QTest::addColumn<QStringList>("boxes"); // Text1(0) to Text1(5)
    QTest::addColumn<double>("heldLatitude");
    QTest::addColumn<double>("heldLongitude");
    // 21.5 splits into 21 degrees and 0.5 × 60 = 30 minutes; 39.25 splits into 39 degrees and 0.25
    // × 60 = 15 minutes.
    QTest::newRow("whole minutes") << 21.5 << 39.25 << false
                                   << QStringList{"21", "30", "21.5", "39.25", "15", "39"} << 21.5 << 39.25;
    // -33.123456 is held as -33.1235. Its minutes show as "7.41" (0.1235 × 60), without a sign,
    // because the degrees already carry the minus.
    QTest::newRow("rounded to 4 decimals, south, Hanafi")
        << -33.123456 << 39.123456 << true << QStringList{"-33", "7.41", "-33.1235", "39.1235", "7.41", "39"}
        << -33.1235 << 39.1235;
    // For -0.5 the degrees are 0, which cannot carry a sign, so the minus moves to the minutes:
    // "0" and "-30". In the same way -0.25 shows "-15" and "0".
    QTest::newRow("below one degree keeps its sign")
        << -0.5 << -0.25 << false << QStringList{"0", "-30", "-0.5", "-0.25", "-15", "0"} << -0.5 << -0.25;
}

// The hemisphere box is ticked for a latitude of 0 or more, and the Hanafi box follows the stored
// flag.
void SettingsWindowTest::coordinatesOpenSplitAndRounded() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, hanafi);
    QFETCH(QStringList, boxes);
    QFETCH(double, heldLatitude);
    QFETCH(double, heldLongitude);
    World world;
    world.addCurrentCity(latitude, longitude, hanafi);
    SettingsWindow window(world.services());
    QStringList shown;
    // Reads the six boxes by their indexed names, Text1_0 to Text1_5.
    for (int i = 0; i < 6; ++i)
        shown << window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i))->text();
    QCOMPARE(shown, boxes);
    // The window edits a copy of the location. The rounded values live in that copy, not in
    // state.currentCity.
    QCOMPARE(window.locationCopy().Latitude, heldLatitude);
    QCOMPARE(window.locationCopy().Longitude, heldLongitude);
    QCOMPARE(control<QCheckBox>(&window, "chkHemisphere")->isChecked(), latitude >= 0);
    QCOMPARE(control<QCheckBox>(&window, "chkHanafi")->isChecked(), hanafi);
    // Opening leaves the current location as it was.
    QCOMPARE(world.state.currentCity.Latitude, latitude);
    QCOMPARE(world.state.currentCity.isHanafi, hanafi);

    // Apply without edits keeps value and sign: nothing changed, nothing is written.
    click(&window, "cmdApply_0");
    // Compared with the unrounded input: the -33.1235 held in the copy did not replace -33.123456
    // when nothing was edited.
    QCOMPARE(world.state.currentCity.Latitude, latitude);
    QCOMPARE(world.state.currentCity.Longitude, longitude);
    // The database row keeps its full precision too, so this Apply wrote nothing to it.
    QCOMPARE(world.db.store().getcity(7, QStringLiteral("CurrentLoc")).Latitude, latitude);
}

// Minutes typed into a split box are joined with the degrees into the decimal box and into the
// copy.
void SettingsWindowTest::typedMinutesJoinIntoTheDecimalBox() {
    World world;
    world.addCurrentCity(-33.75, 151.2);
    SettingsWindow window(world.services());
    // -33.75 shows as "-33" and "45" (0.75 × 60).
    QCOMPARE(boxText(&window, "Text1_0"), QStringLiteral("-33"));
    QCOMPARE(boxText(&window, "Text1_1"), QStringLiteral("45"));
    type(&window, "Text1_1", QStringLiteral("30"));
    // The new minutes take the sign of the degrees: -(33 + 30/60) = -33.5.
    QCOMPARE(boxText(&window, "Text1_2"), QStringLiteral("-33.5"));
    QCOMPARE(window.locationCopy().Latitude, -33.5);
    // The decimal box does not write back into degrees and minutes; a longitude typed there is held.
    type(&window, "Text1_3", QStringLiteral("45.5"));
    // The decimal longitude box sets the copy directly.
    QCOMPARE(window.locationCopy().Longitude, 45.5);
    // The degree box still shows 151, from the opening value, not 45.
    QCOMPARE(boxText(&window, "Text1_5"), QStringLiteral("151"));
    // A number too large for a coordinate ends the handling silently; the copy keeps its value.
    type(&window, "Text1_4", QStringLiteral("999999999999999999999"));
    // Both numbers are beyond any coordinate. The next two checks show that handling stopped
    // without a message and without a change.
    type(&window, "Text1_5", QStringLiteral("-999999999999999999999"));
    // The copy still holds 45.5, the last accepted longitude.
    QCOMPARE(window.locationCopy().Longitude, 45.5);
    // Nothing was shown.
    QVERIFY(MessageBox::answered().isEmpty());
    // The current location is not touched until Apply.
    QCOMPARE(world.state.currentCity.Latitude, -33.75);
}

// Unlike the other Location boxes, these two switches and the height act on state.currentCity as
// soon as they change, not on the copy.
void SettingsWindowTest::hemisphereAndHanafiClicksActOnTheCurrentCity() {
    World world;
    world.addCurrentCity(-33.75, 151.2, true);
    SettingsWindow window(world.services());
    auto* hemisphere = control<QCheckBox>(&window, "chkHemisphere");
    // Unticked, because -33.75 is south.
    QVERIFY(!hemisphere->isChecked());
    hemisphere->click(); // checks the box, and negates
    // Each click negates the current latitude: -33.75, then 33.75, then back, then 33.75 again.
    QCOMPARE(world.state.currentCity.Latitude, 33.75);
    hemisphere->click();
    QCOMPARE(world.state.currentCity.Latitude, -33.75);
    hemisphere->click();
    QCOMPARE(world.state.currentCity.Latitude, 33.75);
    auto* hanafi = control<QCheckBox>(&window, "chkHanafi");
    // The city was added as Hanafi, so the first click clears the flag and the second sets it
    // again.
    hanafi->click();
    QCOMPARE(world.state.currentCity.isHanafi, false);
    hanafi->click();
    QCOMPARE(world.state.currentCity.isHanafi, true);
    // The height acts on the current location at once.
    type(&window, "txtMSL", QStringLiteral("277 m"));
    // "277 m" is read as 277, with the trailing unit accepted.
    QCOMPARE(world.state.currentCity.MSL, 277.0);
}

// Edits made on the Clock and Calculation tabs take effect at once, and the Clock tab's Apply
// stores all of them together.
void SettingsWindowTest::applyStoresWhatChangedAtOnceOnOtherTabs() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    world.colourAnswer = QColor(10, 20, 30);
    SettingsWindow window(world.services());
    click(&window, "cmdColor_0");
    // The colour is packed as red | green << 8 | blue << 16: 10 + 5120 + 1966080 = 1971210.
    QCOMPARE(world.state.settings.hourhandcolor, 10 | 20 << 8 | 30 << 16);
    type(&window, "txtTAFajr", QStringLiteral("15"));
    type(&window, "txtTAIsha", QStringLiteral("17.5")); // 8 bits: halfway goes to the even 18
    type(&window, "Text3", QStringLiteral("12"));
    // In force before any Apply.
    QCOMPARE(world.state.settings.twilightanglefajr, 15);
    // Counts writes to the registry file from this point on, so only the Apply below is measured.
    test::FileWriteCounter writes(world.paths->registryFile());
    click(&window, "cmdApply_4"); // Clock
    // One write for four settings: the hour hand colour, the Fajr angle, the Isha angle and the
    // default angle.
    QCOMPARE(writes.writes(), 1); // four settings, one write of the file

    const SettingsRecord stored = world.stored();
    QCOMPARE(stored.hourhandcolor, 10 | 20 << 8 | 30 << 16);
    QCOMPARE(stored.twilightanglefajr, 15);
    QCOMPARE(stored.twilightangleisha, 18);
    // Text3 holds the default twilight angle.
    QCOMPARE(stored.twilightangle, 12);
    QCOMPARE(stored.clockface, firstRunSettings(*world.paths).clockface); // kept as it was
    // Apply leaves the window applied with nothing pending; closingAsksUnlessApplied shows that
    // this means closing asks no question.
    QVERIFY(window.applied());
    QVERIFY(!window.hasUnappliedChanges());
}

// A cancelled colour dialog leaves the minute hand colour as it was.
void SettingsWindowTest::cancelledColourDialogKeepsTheColour() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    SettingsWindow window(world.services());
    // Captured before the click, so the check below compares with the colour that was in force.
    const std::int32_t before = world.state.settings.minutehandcolor;
    // An empty answer acts as a cancelled dialog.
    world.colourAnswer.reset();
    click(&window, "cmdColor_1");
    QCOMPARE(world.state.settings.minutehandcolor, before);
}

// Columns: whether to apply first, how the window is closed, the answer to the closing question,
// whether the question is expected, and whether the window is expected to close.
void SettingsWindowTest::closingAsksUnlessApplied_data() {
    QTest::addColumn<bool>("applyFirst");
    QTest::addColumn<QString>("how"); // "cancel", "escape" or "ok"
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // The slider edit is pending, so Cancel asks, and OK lets the window close.
    QTest::newRow("Cancel after a slider change, answered OK")
        << false << "cancel" << int(QMessageBox::Ok) << true << true;
    // Answering Cancel keeps the window open.
    QTest::newRow("Cancel after a slider change, answered Cancel")
        << false << "cancel" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("Escape asks as Cancel does")
        << false << "escape" << int(QMessageBox::Cancel) << true << false;
    // After an Apply nothing is pending: no question is asked, so the Cancel answer set here is
    // never read, and the window closes.
    QTest::newRow("Cancel after an Apply") << true << "cancel" << int(QMessageBox::Cancel) << false << true;
    // OK applies first, so it closes without a question whatever answer is set.
    QTest::newRow("OK applies and closes") << false << "ok" << int(QMessageBox::Cancel) << false << true;
}

void SettingsWindowTest::closingAsksUnlessApplied() {
    QFETCH(bool, applyFirst);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    World world;
    world.addCurrentCity(21.5, 39.25);
    // Built on the heap and watched through QPointer, so a window that deletes itself on closing
    // shows up here as null.
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    // Shown, so that the key click and the closing happen on a real window.
    window->show();
    // Moving the slider puts the new transparency in force at once.
    control<QSlider>(window, "sliTransparency")->setValue(200);
    QCOMPARE(world.state.settings.transparency, 200);
    if (applyFirst)
        click(window, "cmdApply_3");
    // Set after any Apply, so that only the closing question reads this answer.
    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    MessageBox::clearAnswered();
    if (how == QLatin1String("cancel"))
        click(window, "cmdCancel_3");
    else if (how == QLatin1String("ok"))
        click(window, "cmdOK_3");
    else
        QTest::keyClick(window, Qt::Key_Escape);
    // A question was asked exactly when a message was answered.
    QCOMPARE(!MessageBox::answered().isEmpty(), asked);
    if (asked)
        QCOMPARE(MessageBox::answered().first().text,
                 QStringLiteral("This will cancel all setting changes!"));
    // A closed window is discarded.
    if (closed)
        QTRY_VERIFY(window.isNull());
    else
        QVERIFY(window && window->isVisible());
    // Closing undoes nothing.
    QCOMPARE(world.state.settings.transparency, 200);
    // When the window is already gone the pointer is null and delete does nothing; otherwise this
    // deletes the window that stayed open.
    delete window;
}

// The first window is built inside its own scope and destroyed before more files are added; the
// second is built after them, so it reads the folders anew.
void SettingsWindowTest::soundListsHoldThePlayableFiles() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    {
        SettingsWindow window(world.services());
        // notes.txt is left out of the lists, and the "Other file..." entry comes last in both.
        const QStringList expected{"adan.wav", "fajradan.wav", SettingsWindow::otherFileText()};
        QCOMPARE(entries(control<QComboBox>(&window, "cmbAdan")), expected);
        QCOMPARE(entries(control<QComboBox>(&window, "cmbFAdan")), expected);
        // The first run's full paths of the shipped sounds show as their entries.
        QCOMPARE(control<QComboBox>(&window, "cmbAdan")->currentText(), QStringLiteral("adan.wav"));
        // Both lists open on the shipped sounds, shown by their file names.
        QCOMPARE(control<QComboBox>(&window, "cmbFAdan")->currentText(), QStringLiteral("fajradan.wav"));
        // The shipped face by its name, another by its file; the stored face, the first run's, is
        // not among the files: it comes last.
        QCOMPARE(entries(control<QComboBox>(&window, "cmbClock")),
                 QStringList({"White", "round.bmp", "clock.bmp"}));
    }
    // Every format the player plays, from the sound folder and from the user's own folder.
    touch(world.programFolder + QStringLiteral("/adan/call.mp3"));
    // A .flac beside the .mp3 in the program's sound folder; both are in the list below.
    touch(world.programFolder + QStringLiteral("/adan/call.flac"));
    // The user's own sound folder sits under the data folder, not under the program folder.
    const QString own = world.paths->dataFolder() + QStringLiteral("/adan/");
    touch(own + QStringLiteral("mine.ogg"));
    touch(own + QStringLiteral("mine.opus"));
    // Not a playable format, so it is left out of the list.
    touch(own + QStringLiteral("readme.md"));
    // Built after the new files exist, so the lists include them.
    SettingsWindow window(world.services());
    auto* adan = control<QComboBox>(&window, "cmbAdan");
    // The shipped and the own files are merged into one list, with "Other file..." still last.
    QCOMPARE(entries(adan), QStringList({"adan.wav", "call.flac", "call.mp3", "fajradan.wav", "mine.ogg",
                                         "mine.opus", SettingsWindow::otherFileText()}));
    // A file from the program's sound folder carries its bare name as its data.
    QCOMPARE(adan->itemData(adan->findText(QStringLiteral("call.mp3"))).toString(),
             QStringLiteral("call.mp3"));
    const int mine = adan->findText(QStringLiteral("mine.ogg"));
    // A file from the user's own folder carries its full path as its data.
    QCOMPARE(adan->itemData(mine).toString(), own + QStringLiteral("mine.ogg"));
    // The sound folder's files come before the user's own.
    QVERIFY(adan->findText(QStringLiteral("call.flac")) < adan->findText(QStringLiteral("mine.opus")));

    // The play buttons preview the shown entry.
    adan->setCurrentIndex(mine);
    // Plays the own file selected just above.
    click(&window, "cmdPlayAdan");
    // The Fajr list was left on its opening entry.
    click(&window, "cmdPlayFAdan");
    // The own file plays by its full path, and the shipped Fajr sound by the sound folder joined
    // with its name, in the order the buttons were clicked.
    QCOMPARE(world.player.played,
             std::vector<std::string>(
                 {(own + QStringLiteral("mine.ogg")).toStdString(),
                  (world.paths->soundFolder() + QStringLiteral("/fajradan.wav")).toStdString()}));
}

// The chosen file lies outside both sound folders and has a space in its name.
void SettingsWindowTest::otherFileStoresAFullPathAndPlays() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    const QString mp3 = world.home.file(QStringLiteral("music/my adhan.mp3"));
    touch(mp3);
    SettingsWindow window(world.services());
    auto* adan = control<QComboBox>(&window, "cmbAdan");
    // The index of "Other file...", the last entry.
    const int other = adan->count() - 1;

    // A cancelled file dialog goes back to the entry before.
    world.fileAnswer.clear();
    // setCurrentIndex alone does not emit activated, which Qt emits only for the user's choice, so
    // the test emits it itself to run the handler that opens the file dialog.
    adan->setCurrentIndex(other);
    emit adan->activated(other);
    // With the dialog cancelled, the list goes back to the entry it showed before.
    QCOMPARE(adan->currentText(), QStringLiteral("adan.wav"));
    // A cancelled choice adds no entry.
    QCOMPARE(adan->count(), other + 1);

    world.fileAnswer = mp3;
    adan->setCurrentIndex(other);
    emit adan->activated(other);
    // The chosen file is shown by its name.
    QCOMPARE(adan->currentText(), QStringLiteral("my adhan.mp3"));
    // The new entry goes in before "Other file...", which stays last.
    QCOMPARE(adan->itemText(adan->count() - 1), SettingsWindow::otherFileText());
    click(&window, "cmdPlayAdan");
    // The preview plays the chosen file's full path.
    QCOMPARE(world.player.played, std::vector<std::string>({mp3.toStdString()}));
    click(&window, "cmdApply_1");
    // The full path is stored, not the name shown in the list.
    QCOMPARE(world.stored().adan, mp3.toStdString());
    QCOMPARE(world.stored().fajradan, firstRunSettings(*world.paths).fajradan); // not changed here

    // Opened again, the list shows the stored file and Apply keeps it.
    SettingsWindow again(world.services());
    // A stored path outside the sound folders shows again by its file name.
    QCOMPARE(control<QComboBox>(&again, "cmbAdan")->currentText(), QStringLiteral("my adhan.mp3"));
    click(&again, "cmdApply_1");
    // Applying again keeps the full path rather than storing the shown name.
    QCOMPARE(world.stored().adan, mp3.toStdString());
}

// Columns: the box, the index of the tab whose Apply is clicked, the text typed, and the setting
// field the box edits.
void SettingsWindowTest::eightBitBoxesRefuseNumbersOutOfRange_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("warning minutes 300") << "Text2" << 1 << "300"
                                         << "warningminutes";
    // Negative values are refused as well.
    QTest::newRow("warning minutes -5") << "Text2" << 1 << "-5"
                                        << "warningminutes";
    // txtTwilight is on the Location tab (0); Text3 edits the same field from the Calculation tab.
    QTest::newRow("twilight angle 256") << "txtTwilight" << 0 << "256"
                                        << "twilightangle";
    QTest::newRow("Fajr angle 300") << "txtTAFajr" << 2 << "300"
                                    << "twilightanglefajr";
    // 255.5 is already above 255 before any rounding.
    QTest::newRow("Isha angle 255.5") << "txtTAIsha" << 2 << "255.5"
                                      << "twilightangleisha";
    QTest::newRow("default angle 300") << "Text3" << 2 << "300"
                                       << "twilightangle";
}

void SettingsWindowTest::eightBitBoxesRefuseNumbersOutOfRange() {
    QFETCH(QString, box);
    QFETCH(int, tab);
    QFETCH(QString, text);
    QFETCH(QString, field);
    World world;
    world.addCurrentCity(21.5, 39.25);
    SettingsWindow window(world.services());
    // Looked up by the field's name, so one test body can compare any of the fields.
    const SettingField* setting = findSettingField(field);
    // Read from the state before typing, so the check below proves the refused text never took
    // effect.
    const QVariant before = fieldValue(world.state.settings, *setting);
    const SettingsRecord storedBefore = world.stored();
    MessageBox::clearAnswered();
    // The Latin-1 bytes are a temporary that lives until the end of the full expression, long
    // enough for the call.
    type(&window, box.toLatin1().constData(), text);
    click(&window, QStringLiteral("cmdApply_%1").arg(tab).toLatin1().constData());
    // The refusal is shown as a message.
    QVERIFY(!MessageBox::answered().isEmpty());
    // The last message names the range; on failure its text is printed.
    QVERIFY2(MessageBox::answered().constLast().text.contains(QLatin1String("0 to 255")),
             qPrintable(MessageBox::answered().constLast().text));
    // The value in force is still the one from before.
    QCOMPARE(fieldValue(world.state.settings, *setting), before);
    // Nothing was written to the registry file for this field.
    QCOMPARE(fieldValue(world.stored(), *setting), fieldValue(storedBefore, *setting));
}

// Every box of the Location tab is edited, then Apply writes the same row into both tables and
// makes it the current city.
void SettingsWindowTest::locationApplyStoresWhatTheBoxesShow() {
    World world;
    world.addCurrentCity(21.4225, 39.8262);
    SettingsWindow window(world.services());
    type(&window, "txtcityname", QStringLiteral("Mecca"));
    type(&window, "txtRegion", QStringLiteral("Hejaz"));
    type(&window, "txtCountry", QStringLiteral("KSA"));
    type(&window, "txtTimezone", QStringLiteral("3.5"));
    type(&window, "txtMSL", QStringLiteral("277"));
    // 30 minutes turn the latitude 21.4225 into 21 + 30/60 = 21.5, while the longitude keeps
    // 39.8262.
    type(&window, "Text1_1", QStringLiteral("30"));
    // The city was added without Hanafi, so this click sets it, and it is stored as -1.
    control<QCheckBox>(&window, "chkHanafi")->click();
    click(&window, "cmdApply_0");
    QVERIFY(window.applied());
    // Applying records no failure.
    QCOMPARE(world.failures.texts, std::vector<std::string>());

    // Joins each row's columns with '|', so a whole row can be compared as one string.
    const auto rows = [&](const QString& sql) {
        QSqlQuery query(world.db.store().database());
        query.exec(sql);
        QStringList out;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    };
    // ORDER BY rowid puts the older CurrentLoc row first and the newest last.
    const QString columns = QStringLiteral("SELECT CityId, City, Region, Country, Latitude, Longitude, "
                                           "TimeZone, MSL, isHanafi, isNorthernHemisphere,"
                                           " TwilightAngle FROM %1 ORDER BY rowid");
    // isNorthernHemisphere is -1 because 21.5 is north; TwilightAngle 18 was not edited.
    const QString expected = QStringLiteral("7|Mecca|Hejaz|KSA|21.5|39.8262|3.5|277|-1|-1|18");
    // Locations still holds exactly one row for the city, now updated.
    QCOMPARE(rows(columns.arg(QStringLiteral("Locations"))), QStringList{expected});
    const QStringList current = rows(columns.arg(QStringLiteral("CurrentLoc")));
    // Apply added no row to CurrentLoc.
    QCOMPARE(current.size(), 2);
    QVERIFY2(current[0].startsWith(QLatin1String("7|Makkah|")),
             qPrintable(current[0])); // older row untouched
    // The newest row carries every edit.
    QCOMPARE(current[1], expected);
    // The current location is the stored row again.
    QCOMPARE(world.state.currentCity.city, std::string("Mecca"));
    QCOMPARE(world.state.currentCity.Latitude, 21.5);
    QCOMPARE(world.state.currentCity.isHanafi, true);
}

// When the second table refuses the write, neither table is changed, the state stays as it was,
// and the typed text remains for a later Apply.
void SettingsWindowTest::locationApplyFailureLosesNothing() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    // A whole copy of the record, so every field can be compared afterwards.
    const CityRecord before = world.state.currentCity;
    SettingsWindow window(world.services());
    type(&window, "txtcityname", QStringLiteral("Mecca"));
    // The CurrentLoc row can no longer be written: the Locations row must not be written alone.
    world.db.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CurrentLoc BEGIN SELECT RAISE(ABORT, "
                       "'read-only'); END"));
    // Cleared so that the message expected from this Apply is the only one.
    MessageBox::clearAnswered();
    // OK tries to apply; since the Apply fails, the window is not closed.
    click(&window, "cmdOK_0");
    // Exactly one failure is reported.
    QCOMPARE(world.failures.texts.size(), std::size_t(1));
    // The failure text begins with "In cmdApply_Click Database error", and the text itself is
    // printed if it does not.
    QVERIFY2(world.failures.texts[0].starts_with("In cmdApply_Click Database error"),
             world.failures.texts[0].c_str());
    // The user is told as well.
    QVERIFY(!MessageBox::answered().isEmpty());
    QVERIFY(!window.applied());
    // The Locations row keeps its old name: the two writes happen together or not at all.
    QCOMPARE(world.db.store().getcity(7, QStringLiteral("Locations")).city, std::string("Makkah"));
    QCOMPARE(world.state.currentCity, before);
    // Nothing is lost: the typed name is still there to apply again.
    QCOMPARE(boxText(&window, "txtcityname"), QStringLiteral("Mecca"));
    // With the trigger dropped, the same window's Apply now succeeds.
    world.db.exec(QStringLiteral("DROP TRIGGER refuse"));
    click(&window, "cmdApply_0");
    // The name typed before the failure is what gets applied.
    QCOMPARE(world.state.currentCity.city, std::string("Mecca"));
}

void SettingsWindowTest::locationApplyWithoutItsRows() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    // Only the user's own history holds the city: nothing is written, the current city stays.
    world.db.exec(QStringLiteral("DELETE FROM Locations"));
    // Opened after the Locations rows are gone.
    SettingsWindow window(world.services());
    type(&window, "txtcityname", QStringLiteral("Mecca"));
    type(&window, "txtTAFajr", QStringLiteral("16"));
    click(&window, "cmdApply_0");
    // CurrentLoc keeps its old name.
    QCOMPARE(world.db.store().getcity(7, QStringLiteral("CurrentLoc")).city, std::string("Makkah"));
    // The current city also stays as it was.
    QCOMPARE(world.state.currentCity.city, std::string("Makkah"));
    QCOMPARE(world.stored().twilightanglefajr, 16); // the settings are stored all the same

    // Without its CurrentLoc rows only the Locations row is written; the current city stays.
    World other;
    // A second, independent fixture world.
    other.addCurrentCity(21.5, 39.25);
    // All of the city's CurrentLoc rows are removed; only a row for another city, id 9, remains.
    other.db.exec(QStringLiteral("DELETE FROM CurrentLoc"));
    other.db.addCurrentLocation(9, QStringLiteral("Elsewhere"), QString(), QString());
    // Opening the window looks for the current city and cannot find it.
    SettingsWindow second(other.services());
    // One message is shown through the database's messages while the window opens.
    QCOMPARE(other.db.messages.shown, QStringList({"City not found in database"}));
    type(&second, "txtcityname", QStringLiteral("Mecca"));
    click(&second, "cmdApply_0");
    // The Locations row is still written.
    QCOMPARE(other.db.store().getcity(7, QStringLiteral("Locations")).city, std::string("Mecca"));
    // The current city is unchanged, as there is no CurrentLoc row to make it current again.
    QCOMPARE(other.state.currentCity.city, std::string("Makkah"));
}

// The Interface and Startup tabs apply their own settings.
void SettingsWindowTest::interfaceAndStartupApply() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    SettingsWindow window(world.services());
    // A fresh home's transparency is 128.
    QCOMPARE(control<QSlider>(&window, "sliTransparency")->value(), 128);
    control<QSlider>(&window, "sliTransparency")->setValue(200);
    click(&window, "cmdApply_3");
    // One change is reported, carrying 200.
    QCOMPARE(world.opacities, std::vector<int>({200}));
    QCOMPARE(world.stored().transparency, 200);

    // Both startup boxes ticked: start at login, minimised.
    control<QCheckBox>(&window, "chkStartup_0")->setChecked(true);
    control<QCheckBox>(&window, "chkStartup_1")->setChecked(true);
    click(&window, "cmdApply_5");
    // The Run value holds the minimised command.
    QCOMPARE(
        world.utility->ReadRegValue(StartupRegistration::kRunKey, StartupRegistration::kValueName).toString(),
        world.registration->minimisedCommand());
    // Unticking start at login removes the value, which then reads back as an empty string.
    control<QCheckBox>(&window, "chkStartup_0")->setChecked(false);
    click(&window, "cmdApply_5");
    QCOMPARE(
        world.utility->ReadRegValue(StartupRegistration::kRunKey, StartupRegistration::kValueName).toString(),
        QString());
}

// The clock list shows the stored face, whether it exists in the clocks folder or not.
void SettingsWindowTest::clockFaceShowsTheStoredFace() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    SettingsRecord settings = world.stored();
    // The full path of a face inside the program's clocks folder.
    settings.clockface = (world.programFolder + QStringLiteral("/clocks/round.bmp")).toStdString();
    saveSettings(*world.utility, *world.paths, settings);
    SettingsWindow window(world.services());
    // An existing face shows by its file name.
    QCOMPARE(control<QComboBox>(&window, "cmbClock")->currentText(), QStringLiteral("round.bmp"));
    // A face that is gone is shown by its name and kept as stored.
    settings.clockface = "C:\\nuvar\\Clocks\\clock.bmp";
    // A path that points nowhere in the fixture.
    saveSettings(*world.utility, *world.paths, settings);
    SettingsWindow other(world.services());
    // The name after the last backslash is shown.
    QCOMPARE(control<QComboBox>(&other, "cmbClock")->currentText(), QStringLiteral("clock.bmp"));
    click(&other, "cmdApply_4");
    // Apply stores the face exactly as it was stored, path and all.
    QCOMPARE(world.stored().clockface, settings.clockface);
}

// Five menu items open the settings: three open it modal over the main window, two open it
// modeless and placed.
void SettingsWindowTest::menusOpenItModalOrPlaced() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    // A fixed clock, so the main window does not depend on the real time.
    ManualClock clock{toDateValue(2024, 3, 12, 14, 30, 15)};
    MainWindowServices services;
    // Speech and the two sound callbacks do nothing here.
    services.readIt = [](const SpokenText&) {};
    services.nuvaradan = [] {};
    services.nuvarwarning = [] {};
    // The main window reads the same registry file as the World.
    services.loadSettings = [&] { return world.stored(); };
    MainWindow main(world.state, clock, services);
    main.move(40, 30); // away from the screen's centre, so "over the main window" shows
    // Each settings window the main window opens is built from this World's services.
    main.setWindowFactory(SecondaryWindow::Settings, settingsWindowFactory(world.services()));
    // Finds a main window action by its object name.
    const auto action = [&](const char* name) { return main.findChild<QAction*>(QString::fromLatin1(name)); };
    for (const char* name :
         {"mnuViewOptions", "mnuToolsOptions", "Toolbar1_one", "mnusounds", "mpopsysoptions"})
        QVERIFY2(action(name)->isEnabled(), name);

    // The two Options items and the toolbar's button: modal, owned by the main window, not placed.
    for (const char* name : {"mnuViewOptions", "mnuToolsOptions", "Toolbar1_one"}) {
        // Filled in by the timer below while the modal window is open.
        QString modal;
        QWidget* owner = nullptr;
        // trigger() on a modal window returns only once that window closes. The zero-delay timer
        // fires inside the window's own event loop, records the window's name and parent, then
        // closes it, which lets trigger() return.
        QTimer::singleShot(0, &main, [&] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                modal = window->objectName();
                owner = window->parentWidget();
                window->close();
            }
        });
        action(name)->trigger();
        // The modal window was the settings window.
        QVERIFY2(modal == QLatin1String("frmSettings"), name);
        // Owned by the main window.
        QCOMPARE(owner, &main);
    }
    // The closed windows are deleted later, not at once, so this waits until none is left.
    QTRY_VERIFY(!main.findChild<SettingsWindow*>());

    // "Sounds" places it over the main window, the tray's "Options" on the screen; both go on.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The Sounds item places the window over the main window's frame; the tray's Options places it
    // on the screen.
    const QRect over[2] = {main.frameGeometry(), screen};
    const char* modeless[2] = {"mnusounds", "mpopsysoptions"};
    for (int i = 0; i < 2; ++i) {
        // A modeless window: trigger() returns while it is still open.
        action(modeless[i])->trigger();
        auto* window = main.findChild<SettingsWindow*>();
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->isModal() && !QApplication::activeModalWidget());
        // A pixel or two either way: the frame settles as the window shows.
        const QPoint expected = Utility::PlaceWindow(over[i], window->frameGeometry(), screen).topLeft();
        // Within 4 pixels (x plus y) of where Utility::PlaceWindow puts it.
        QVERIFY2((window->pos() - expected).manhattanLength() <= 4, modeless[i]);
        // Tools > Sounds opens on the Sounds tab; the tray's Options where the others do.
        auto* tabs = control<QTabWidget>(window, "SSTab1");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QLatin1String(i == 0 ? "Sounds" : "Calculation"));
        window->close();
        // Waits for the closed window to be deleted before the next item opens a new one.
        QTRY_VERIFY(!main.findChild<SettingsWindow*>());
    }
}

// The daylight saving box takes effect at once, is stored by the Calculation tab's Apply, and
// opens as stored.
void SettingsWindowTest::daylightSavingBoxOpensAsStoredAndApplies() {
    World world;
    // A city north of the equator.
    world.addCurrentCity(51.5, -0.13);
    SettingsWindow window(world.services());
    auto* box = control<QCheckBox>(&window, "chkDaylightSaving");
    QVERIFY(box->isChecked()); // on unless the user turned it off
    // Unticks it.
    box->click();
    QVERIFY(!world.state.settings.followdaylightsaving); // at once
    click(&window, "cmdApply_2");                        // Calculation
    QVERIFY(!world.stored().followdaylightsaving);
    QVERIFY(!world.state.settings.followdaylightsaving);

    // A new window reads the stored setting.
    SettingsWindow reopened(world.services());
    QVERIFY(!control<QCheckBox>(&reopened, "chkDaylightSaving")->isChecked());
}

// Both Interface switches work as the daylight saving box does: in force at once, stored on Apply,
// and shown as stored on opening.
void SettingsWindowTest::interfaceSwitchesOpenAsStoredAndApply() {
    World world;
    world.addCurrentCity(51.5, -0.13);
    SettingsWindow window(world.services());
    for (const char* name : {"chkSpeakGreeting", "chkAnimateTrayIcon"}) {
        auto* box = control<QCheckBox>(&window, name);
        QVERIFY2(box->isChecked(), name); // on unless the user turned it off
        // Unticks each box in turn.
        box->click();
    }
    QVERIFY(!world.state.settings.speakgreeting); // at once, as every edit
    click(&window, "cmdApply_3");                 // Interface
    QVERIFY(!world.stored().speakgreeting && !world.stored().animatetrayicon);
    // Both settings are in force.
    QVERIFY(!world.state.settings.speakgreeting && !world.state.settings.animatetrayicon);

    SettingsWindow reopened(world.services());
    // A new window reads both stored settings.
    QVERIFY(!control<QCheckBox>(&reopened, "chkSpeakGreeting")->isChecked());
    QVERIFY(!control<QCheckBox>(&reopened, "chkAnimateTrayIcon")->isChecked());
}

// The language list offers the desktop's first, then the languages by their own names; the
// 24-hour box shows the language's custom until clicked, and only a click stores a clock.
void SettingsWindowTest::languageAndClockSwitchesApplyAndCancel() {
    // A city in the northern hemisphere; the language tests do not depend on it.
    World world;
    world.addCurrentCity(51.5, -0.13);
    // Heap-built and shown, so that Cancel can close and delete it later on.
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    auto* language = control<QComboBox>(window, "cmbLanguage");
    // Twelve entries; index 0 is the desktop's language.
    QCOMPARE(language->count(), 12);
    QCOMPARE(language->currentIndex(), 0);
    QCOMPARE(language->itemText(0), QStringLiteral("System default"));
    // Found by its code, "ur", and shown by its own name.
    QCOMPARE(language->itemText(language->findData(QStringLiteral("ur"))), QStringLiteral("اردو"));
    auto* clock = control<QCheckBox>(window, "chkTwentyFourHours");
    // The box starts from the current locale's custom, not from a stored value.
    QCOMPARE(clock->isChecked(), languageUsesTwentyFourHours(QLocale()));
    // Touched only through another box: nothing of the clock is stored.
    control<QCheckBox>(window, "chkLatinDigits")->click();
    // The Interface tab's Apply.
    click(window, "cmdApply_3");
    // 0: no clock choice is stored, because the clock box was never clicked.
    QCOMPARE(world.stored().clockhours, std::uint8_t(0));
    // The other box's change is stored.
    QVERIFY(world.stored().latindigits);

    // Urdu, then one click on the clock box, then Apply.
    language->setCurrentIndex(language->findData(QStringLiteral("ur")));
    clock->click();
    click(window, "cmdApply_3");
    QCOMPARE(world.stored().language, std::string("ur"));
    // Whatever the box showed before the click, the click's result is stored: 24 when it ends
    // ticked, 12 when not.
    QCOMPARE(world.stored().clockhours, std::uint8_t(clock->isChecked() ? 24 : 12));

    // Edits not applied go with Cancel ("This will cancel all setting changes!" answered OK).
    language->setCurrentIndex(language->findData(QStringLiteral("de")));
    // Three pending edits follow, each left unapplied.
    clock->click();
    control<QCheckBox>(window, "chkLatinDigits")->click();
    // The closing question is answered OK by init, so the window closes.
    click(window, "cmdCancel_3");
    // Waits for the window to be deleted.
    QTRY_VERIFY(window.isNull());
    const SettingsRecord stored = world.stored();
    // Urdu, the last applied language, is still stored.
    QCOMPARE(stored.language, std::string("ur"));
    // The unapplied Latin digits change is gone too.
    QVERIFY(stored.latindigits);

    // A stored 12 shows unticked whatever the language; a language the list does not offer
    // (stored by nuvar-cli) shows as stored and stays.
    storeSettingChanges(
        *world.utility, *world.paths,
        {{QStringLiteral("clockhours"), 12}, {QStringLiteral("language"), QStringLiteral("sw")}},
        world.failures);
    SettingsWindow reopened(world.services());
    // A stored 12 shows as unticked.
    QVERIFY(!control<QCheckBox>(&reopened, "chkTwentyFourHours")->isChecked());
    // "sw" is not among the list's entries, yet it is shown as stored.
    QCOMPARE(control<QComboBox>(&reopened, "cmbLanguage")->currentText(), QStringLiteral("sw"));
    QVERIFY(control<QCheckBox>(&reopened, "chkLatinDigits")->isChecked());
    // An edit on another box, so that the tab's Apply stores something.
    control<QCheckBox>(&reopened, "chkLatinDigits")->click();
    click(&reopened, "cmdApply_3");
    // The unlisted language survives the Apply.
    QCOMPARE(world.stored().language, std::string("sw"));
}

// Urdu chosen and applied: the program puts the language in force (as it does on the settings'
// change), and the open window shows its texts in Urdu, right to left.
void SettingsWindowTest::languageChangeShowsInTheOpenWindow() {
    // The window's texts follow the program language once the language is applied.
    World world;
    world.addCurrentCity(51.5, -0.13);
    // Qt's own translations, plus the program's translations from the test build's folder.
    ProgramLanguage language(ProgramLanguage::defaultQtTranslations(),
                             QStringLiteral(NUVAR_TEST_TRANSLATIONS));
    // Puts the language in force whenever the model reports the "language" setting changed.
    QObject::connect(world.settings.get(), &SettingsModel::changed, [&](const QString& name) {
        if (name == QLatin1String("language"))
            language.apply(QString::fromStdString(world.state.settings.language));
    });
    SettingsWindow window(world.services());
    auto* tabs = control<QTabWidget>(&window, "SSTab1");
    // The index of a tab is found by its English name.
    const int interfaceTab = SettingsWindow::tabIndex(QStringLiteral("Interface"));
    QCOMPARE(tabs->tabText(interfaceTab), QStringLiteral("Interface"));
    // The language list.
    auto* list = control<QComboBox>(&window, "cmbLanguage");
    list->setCurrentIndex(list->findData(QStringLiteral("ur")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Settings")); // not before Apply
    click(&window, "cmdApply_3");
    // Delivers the events posted by the Apply before the window's texts are read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(world.stored().language, std::string("ur"));
    // Title, tab text and the list's first entry are all translated in the open window.
    QCOMPARE(window.windowTitle(), QStringLiteral("ترتیبات"));
    QCOMPARE(tabs->tabText(interfaceTab), QStringLiteral("انٹرفیس"));
    QCOMPARE(list->itemText(0), QStringLiteral("سسٹم کی زبان"));
    // The layout follows Urdu's direction.
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    // The tab is still found by its name, whatever it shows.
    window.showPage(QStringLiteral("Sounds"));
    // showPage finds Sounds by its English name even though the tabs now show Urdu.
    QCOMPARE(tabs->currentIndex(), SettingsWindow::tabIndex(QStringLiteral("Sounds")));

    // Back to the desktop's language.
    list->setCurrentIndex(0);
    click(&window, "cmdApply_3");
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window.windowTitle(), QStringLiteral("Settings"));
    // The layout returns to left to right.
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
    // Restores the default locale for the tests that follow.
    QLocale::setDefault(QLocale::system());
}

// The switch takes effect at once, as every Interface switch does: the alerts' notifications
// follow the settings in force before any Apply, and Apply stores the choice.
void SettingsWindowTest::desktopNotificationsSwitchIsStoredAndFollowedAtOnce() {
    // Counts notifications shown and ignores withdrawals.
    struct CountingNotifier : Notifier {
        void notify(const QString&, const QString&, const QString&,
                    const QList<NotificationAction>&) override {
            ++shown;
        }
        void withdraw(const QString&) override {}
        int shown = 0;
    } notifier;
    World world;
    world.addCurrentCity(51.5, -0.13);
    // The flag is read from state at each call, so a click on the box changes what happens next
    // without any Apply.
    AlertNotifications notifications(world.player, notifier,
                                     [&] { return world.state.settings.desktopnotifications; });
    SettingsWindow window(world.services());
    auto* box = control<QCheckBox>(&window, "chkDesktopNotifications");
    // The box carries an accessible name.
    QCOMPARE(box->accessibleName(), QStringLiteral("Desktop notifications"));
    QVERIFY(box->isChecked()); // on unless the user turned it off
    // The box sits inside the Frame_3 group.
    QVERIFY(control<QGroupBox>(&window, "Frame_3")->isAncestorOf(box));

    // Turns the switch off, which is in force at once.
    box->click();
    // A sound played while the switch is off shows no notification.
    notifications.player().play("adan.wav");
    QCOMPARE(notifier.shown, 0);
    click(&window, "cmdApply_3");
    // Stored as off after Apply.
    QVERIFY(!world.stored().desktopnotifications);
    QVERIFY(!world.state.settings.desktopnotifications);
    {
        // Built in its own scope, so it is gone before the first window is clicked again.
        SettingsWindow reopened(world.services());
        QVERIFY(!control<QCheckBox>(&reopened, "chkDesktopNotifications")->isChecked());
    }

    // Turns the switch back on in the first window.
    box->click();
    notifications.player().play("adan.wav");
    // One notification for one sound.
    QCOMPARE(notifier.shown, 1);
    click(&window, "cmdApply_3");
    // Stored as on.
    QVERIFY(world.stored().desktopnotifications);
}

// Every caption shows whole, on one line where it has room for one, and apart from the others, on
// every tab: in English left to right and mirrored, and in every shipped translation in its own
// direction. Run at 96 dots per inch and again at 192 (QT_FONT_DPI, set by the test's environment).
void SettingsWindowTest::everyTextShowsWhole_data() {
    // Each row is a language code and the direction to lay the window out in.
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // English is run both ways, so the mirrored layout is checked as well.
    QTest::newRow("en left to right") << QStringLiteral("en") << Qt::LeftToRight;
    QTest::newRow("en right to left") << QStringLiteral("en") << Qt::RightToLeft;
    // Every shipped language except English, laid out in its locale's text direction; Urdu, for
    // one, is right to left.
    for (const LanguageChoice& choice : languageChoices()) {
        const QString code = QString::fromLatin1(choice.code);
        if (code == QLatin1String("en"))
            continue;
        // The row is named by the language code.
        QTest::newRow(choice.code) << code << QLocale(code).textDirection();
    }
}

void SettingsWindowTest::everyTextShowsWhole() {
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    // The given direction holds for the whole test.
    const nuvar::test::ReadingDirection reading(direction);
    // The language sets the default locale too; the tests that follow get theirs back.
    const auto formats = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    ProgramLanguage program;
    program.apply(language);
    // Every language but English loads a translation.
    QCOMPARE(program.translated(), language != QLatin1String("en"));
    World world;
    world.addCurrentCity(21.5, 39.25);
    SettingsWindow window(world.services());
    // Shown, so the texts have real geometry.
    window.show();
    auto* tabs = control<QTabWidget>(&window, "SSTab1");
    for (int i = 0; i < tabs->count(); ++i) {
        // Each tab in turn.
        tabs->setCurrentIndex(i);
        // Lets the tab lay itself out before its texts are measured.
        QCoreApplication::processEvents();
        const QStringList apart = nuvar::test::overlappingTexts(tabs->currentWidget());
        // On failure, the tab and the overlapping texts are printed.
        QVERIFY2(apart.isEmpty(),
                 qPrintable(tabs->tabText(i) + QStringLiteral(": ") + apart.join(QStringLiteral("; "))));
    }
    // Cut texts are sought over the whole window at once, after every tab has been shown.
    const QStringList cut = nuvar::test::cutTexts(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// Every enabled text stands out from its ground, on every tab, under the desktop's light palette
// and under a dark one.
void SettingsWindowTest::everyTextReadsUnderLightAndDarkPalettes() {
    // Runs the whole check once under the style's light palette and once under a dark one.
    for (const QPalette& desktop :
         {QApplication::style()->standardPalette(), nuvar::test::darkDesktopPalette()}) {
        // The palette stays in force for this pass only.
        const nuvar::test::ApplicationPalette desktopPalette(desktop);
        // A fresh world and window for each palette.
        World world;
        world.addCurrentCity(21.5, 39.25);
        SettingsWindow window(world.services());
        window.show();
        // Waits until the window is on screen, so the colours read are the ones drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tabs = control<QTabWidget>(&window, "SSTab1");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // Every enabled text whose contrast with its ground is under the readable threshold.
            const QStringList poor = nuvar::test::poorlyContrasted(&window, nuvar::test::kReadableContrast);
            QVERIFY2(poor.isEmpty(),
                     qPrintable(tabs->tabText(i) + QStringLiteral(": ") + poor.join(QStringLiteral("; "))));
        }
    }
}

// The Method tab opens as stored and enables only the boxes the chosen method uses.
void SettingsWindowTest::methodTabOpensAsStoredAndEnablesWhatCounts() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    {
        // The first window shows a fresh home's settings, then closes at the end of its scope.
        SettingsWindow window(world.services());
        auto* method = control<QComboBox>(&window, "cmbMethod");
        // Classic first, then every named method; the first run keeps the classic method.
        QCOMPARE(method->itemData(0).toString(), QStringLiteral("classic"));
        // Classic plus one entry per named method.
        QCOMPARE(method->count(), 1 + int(namedMethods().size()));
        QCOMPARE(method->currentData().toString(), QStringLiteral("classic"));
        // Classic has no high-latitude rule.
        QVERIFY(!control<QComboBox>(&window, "cmbHighLat")->isEnabled());
        // The custom angle is disabled for classic.
        QVERIFY(!control(&window, "txtCustomFajr")->isEnabled());
        // The offsets open at 0.
        QCOMPARE(boxText(&window, "txtOffsetFajr"), QStringLiteral("0"));
    }

    // A custom method with every kind of value is stored before the second window opens.
    SettingsRecord settings = world.stored();
    settings.calculation.method = "custom";
    settings.calculation.customFajrAngle = 17.5;
    settings.calculation.customIshaMinutes = 75;
    // Shown below as the entry whose data is "seventh".
    settings.calculation.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    settings.calculation.offsets.maghrib = 3;
    settings.calculation.hijriAdjustment = -1;
    saveSettings(*world.utility, *world.paths, settings);
    // Opened after the save, so it reads the stored custom method.
    SettingsWindow window(world.services());
    auto* method = control<QComboBox>(&window, "cmbMethod");
    auto* rule = control<QComboBox>(&window, "cmbHighLat");
    QCOMPARE(method->currentData().toString(), QStringLiteral("custom"));
    QCOMPARE(rule->currentData().toString(), QStringLiteral("seventh"));
    QCOMPARE(boxText(&window, "txtCustomFajr"), QStringLiteral("17.5"));
    QCOMPARE(boxText(&window, "txtCustomIshaMinutes"), QStringLiteral("75"));
    QCOMPARE(boxText(&window, "txtOffsetMaghrib"), QStringLiteral("3"));
    // A negative Hijri adjustment shows with its sign.
    QCOMPARE(boxText(&window, "txtHijriAdjust"), QStringLiteral("-1"));

    // The custom angles count for "custom" alone, a high-latitude rule for every named method.
    const std::vector<const char*> custom{"txtCustomFajr", "txtCustomIsha", "txtCustomIshaMinutes"};
    // All three custom boxes are enabled for "custom".
    for (const char* box : custom)
        QVERIFY(control(&window, box)->isEnabled());
    // Switching to a named method disables all three custom boxes.
    method->setCurrentIndex(method->findData(QStringLiteral("mwl")));
    for (const char* box : custom)
        QVERIFY(!control(&window, box)->isEnabled());
    QVERIFY(rule->isEnabled());
    // For a named method, the first rule entry is the method's own rule.
    QCOMPARE(rule->itemText(0), QStringLiteral("Method's own: middle of the night"));
    method->setCurrentIndex(method->findData(QStringLiteral("classic")));
    // Classic disables the high-latitude rule again.
    QVERIFY(!rule->isEnabled());
    QVERIFY(control(&window, "txtOffsetFajr")->isEnabled()); // offsets count for every method
}

// A named method chosen and applied is stored, and the prayer times follow it.
void SettingsWindowTest::methodApplyStoresAndTheTimesFollow() {
    World world;
    world.addCurrentCity(21.4225, 39.8262); // Makkah
    // The default twilight angle, given as a raw value.
    world.state.defaultTwilightAngle = Fixed4::fromRaw(18 * 10000);
    SettingsWindow window(world.services());
    auto* method = control<QComboBox>(&window, "cmbMethod");
    method->setCurrentIndex(method->findData(QStringLiteral("umm-al-qura")));
    // A leading plus sign is accepted and stored as 2.
    type(&window, "txtOffsetFajr", QStringLiteral("+2"));
    type(&window, "txtHijriAdjust", QStringLiteral("1"));
    // In force at once, as on every tab, and stored by any tab's Apply.
    QCOMPARE(world.state.settings.calculation.method, std::string("umm-al-qura"));
    click(&window, "cmdApply_2");
    // No refusal was shown.
    QVERIFY(MessageBox::answered().isEmpty());
    QVERIFY(window.applied());
    const CalculationSettings stored = world.stored().calculation;
    QCOMPARE(stored.method, std::string("umm-al-qura"));
    QCOMPARE(stored.offsets.fajr, 2);
    QCOMPARE(stored.hijriAdjustment, 1);
    // What is in force matches what was stored.
    QCOMPARE(world.state.settings.calculation, stored);

    // What the main window computes at its next tick: Umm al-Qura's Isha, 90 minutes after Maghrib
    // (outside Ramadan), where the classic method had an angle.
    PrayerCalculator calculator(world.state, world.failures);
    // The first of June.
    const PrayerDay day = calculator.calculatetimes(world.state.currentCity, toDateValue(2026, 6, 1));
    // The clock texts convert to fractions of a day; multiplying by 24 × 60 gives minutes, so
    // 0.0625 of a day is 90.
    const double minutes =
        (clockTextToTimeOfDay(day.ishaText) - clockTextToTimeOfDay(day.maghribText)) * 24 * 60;
    // Rounded to whole minutes.
    QCOMPARE(std::lround(minutes), 90L);
    QCOMPARE(world.failures.texts, std::vector<std::string>());

    // OK on the tab applies and closes without a question.
    auto* again = new SettingsWindow(world.services());
    // Watches the window, which deletes itself on closing.
    QPointer<SettingsWindow> guard(again);
    auto* reopened = control<QComboBox>(again, "cmbMethod");
    QCOMPARE(reopened->currentData().toString(), QStringLiteral("umm-al-qura"));
    // Changing the method leaves an edit pending.
    reopened->setCurrentIndex(reopened->findData(QStringLiteral("isna")));
    again->show();
    // OK on the Method tab applies the edit and closes the window without a question.
    click(again, "cmdOK_6");
    QTRY_VERIFY(guard.isNull());
    // The new method is stored.
    QCOMPARE(world.stored().calculation.method, std::string("isna"));
}

// Columns: the method to choose first, the box, the refused text, and the exact message expected.
void SettingsWindowTest::methodBoxesRefuseValuesOutOfRange_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("offset 31") << "mwl"
                               << "txtOffsetIsha"
                               << "31"
                               << "The Isha offset takes whole minutes from -30 to 30. Nothing was stored.";
    // The limit holds for every method, classic included.
    QTest::newRow("offset -45")
        << "classic"
        << "txtOffsetSunrise"
        << "-45"
        << "The Sunrise offset takes whole minutes from -30 to 30. Nothing was stored.";
    // Text that is not a number at all is refused with the same message.
    QTest::newRow("offset no number")
        << "mwl"
        << "txtOffsetZuhr"
        << "soon"
        << "The Zuhr offset takes whole minutes from -30 to 30. Nothing was stored.";
    QTest::newRow("Hijri 3")
        << "mwl"
        << "txtHijriAdjust"
        << "3"
        << "The Hijri date adjustment takes whole days from -2 to 2. Nothing was stored.";
    // 0.5 is below the lowest angle, 1.
    QTest::newRow("custom angle 0.5")
        << "custom"
        << "txtCustomFajr"
        << "0.5"
        << "The custom Fajr angle takes degrees from 1 to 30, fractions allowed. Nothing was stored.";
    // 300 is above the highest, 240.
    QTest::newRow("custom minutes 300")
        << "custom"
        << "txtCustomIshaMinutes"
        << "300"
        << "The custom Isha minutes takes whole minutes from 0 to 240 (0: the custom Isha angle). "
           "Nothing was stored.";
}

void SettingsWindowTest::methodBoxesRefuseValuesOutOfRange() {
    QFETCH(QString, method);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    World world;
    world.addCurrentCity(21.5, 39.25);
    const SettingsRecord before = world.stored();
    SettingsWindow window(world.services());
    auto* list = control<QComboBox>(&window, "cmbMethod");
    // Chosen first, so the box under test is one that counts for that method.
    list->setCurrentIndex(list->findData(method));
    type(&window, "txtOffsetFajr", QStringLiteral("5")); // a good value beside the bad one
    // The bad value.
    type(&window, box.toLatin1().constData(), text);
    // The Method tab's Apply.
    click(&window, "cmdApply_6");
    // Exactly one message.
    QCOMPARE(MessageBox::answered().size(), 1);
    QCOMPARE(MessageBox::answered().first().text, message);
    QVERIFY(!window.applied());
    // One refused box stops the store, so even the accepted Fajr offset is not written.
    QCOMPARE(world.stored(), before);
    // The accepted boxes are in force; the refused one is not.
    CalculationSettings inForce;
    inForce.method = method.toStdString();
    inForce.offsets.fajr = 5;
    QCOMPARE(world.state.settings.calculation, inForce);
    // The refused box takes the focus.
    QCOMPARE(window.focusWidget(), control(&window, box.toLatin1().constData()));
}

void SettingsWindowTest::methodCancelStoresNothing() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    // Heap-built, so Cancel can delete it.
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    // Captured after the window opens and before any edit.
    const SettingsRecord before = world.stored();
    auto* list = control<QComboBox>(window, "cmbMethod");
    // An edit that is in force at once.
    list->setCurrentIndex(list->findData(QStringLiteral("egypt")));
    type(window, "txtOffsetAsr", QStringLiteral("4"));
    MessageBox::setNextAnswer(QMessageBox::Ok); // "This will cancel all setting changes!"
    // The Method tab's Cancel; the question is answered OK, so the window closes.
    click(window, "cmdCancel_6");
    QTRY_VERIFY(window.isNull());
    // Nothing reached the registry file.
    QCOMPARE(world.stored(), before);
    // Closing undoes nothing: the edit stays in force until the settings are next read.
    QCOMPARE(world.state.settings.calculation.offsets.asr, 4);
}

// nuvar-cli changes six settings while the window is open; OK on another tab keeps all six and
// stores the one edit the window made.
void SettingsWindowTest::aStoreKeepsWhatWasChangedElsewhere() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    // Six settings from four different tabs.
    const QList<QPair<QString, QVariant>> elsewhere{
        {QStringLiteral("method"), QStringLiteral("isna")},
        {QStringLiteral("offsetisha"), 7},
        {QStringLiteral("adan"), QStringLiteral("mine.wav")},
        {QStringLiteral("warningminutes"), 3},
        {QStringLiteral("hijriadjust"), 1},
        {QStringLiteral("twilightanglefajr"), 15},
    };
    // Each is written straight into the registry file while the window is open.
    for (const auto& [name, value] : elsewhere)
        QCOMPARE(storeSetting(*world.utility, *world.paths, name, value), SingleSettingStore::Stored);
    // The window's own edit.
    control<QSlider>(window, "sliTransparency")->setValue(77);
    // OK on the Calculation tab stores the window's edit.
    click(window, "cmdOK_2");
    QTRY_VERIFY(window.isNull());

    // Read back after the window is gone.
    const SettingsRecord stored = world.stored();
    QCOMPARE(stored.calculation.method, std::string("isna"));
    QCOMPARE(stored.calculation.offsets.isha, 7);
    QCOMPARE(stored.adan, std::string("mine.wav"));
    QCOMPARE(stored.warningminutes, 3);
    QCOMPARE(stored.calculation.hijriAdjustment, 1);
    QCOMPARE(stored.twilightanglefajr, 15);
    QCOMPARE(stored.transparency, 77);
    // The settings in force match the stored ones.
    QCOMPARE(world.state.settings, stored); // what is in force is what is stored
}

// The Startup tab opens from the login entry as registered, and its Apply changes that entry.
void SettingsWindowTest::startupTabShowsTheLoginStateAndKeepsIt() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    // Registered at login, minimised, before any window opens.
    world.registration->applyStartupTab(true, true);
    // Reads the Run value from the registry file each time it is called.
    const auto runValue = [&] {
        return world.utility->ReadRegValue(StartupRegistration::kRunKey, StartupRegistration::kValueName)
            .toString();
    };
    {
        QPointer<SettingsWindow> window = new SettingsWindow(world.services());
        window->show();
        // The text of the first startup box.
        QCOMPARE(control<QCheckBox>(window, "chkStartup_0")->text(), QStringLiteral("Start at login?"));
        QVERIFY(control<QCheckBox>(window, "chkStartup_0")->isChecked());
        // The second box opens ticked as well.
        QVERIFY(control<QCheckBox>(window, "chkStartup_1")->isChecked());
        click(window, "cmdOK_5"); // nothing changed: nothing asked, the entry stays
        QTRY_VERIFY(window.isNull());
        QVERIFY(MessageBox::answered().isEmpty());
        // The entry is still the minimised command.
        QCOMPARE(runValue(), world.registration->minimisedCommand());
    }
    SettingsWindow window(world.services());
    // Clearing minimised leaves a pending change.
    control<QCheckBox>(&window, "chkStartup_1")->setChecked(false);
    QVERIFY(window.hasUnappliedChanges());
    click(&window, "cmdApply_1"); // any tab's Apply
    // Now the plain command.
    QCOMPARE(runValue(), world.registration->plainCommand());
    // Clearing start at login as well.
    control<QCheckBox>(&window, "chkStartup_0")->setChecked(false);
    click(&window, "cmdApply_5");
    // The value is gone.
    QVERIFY(runValue().isEmpty());
    // The registration reports that the user declined.
    QVERIFY(world.registration->declined());
    SettingsWindow reopened(world.services());
    // A new window opens with start at login clear.
    QVERIFY(!control<QCheckBox>(&reopened, "chkStartup_0")->isChecked());
}

// Columns: the box, the refused text, the English name of the tab that should come forward, and
// the exact message expected.
void SettingsWindowTest::aRefusedBoxStopsEveryApply_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("message");
    QTest::newRow("warning minutes 300")
        << "Text2"
        << "300"
        << "Sounds"
        << "Warning Minutes before Adan takes a whole number from 0 to 255. Nothing was stored.";
    // Twenty nines in the latitude's decimal box.
    QTest::newRow("latitude of twenty digits")
        << "Text1_2"
        << "99999999999999999999"
        << "Location"
        << "Latitude takes a number of degrees from -90 to 90. Nothing was stored.";
    // Longitude degrees beyond 180.
    QTest::newRow("longitude degrees 200")
        << "Text1_5"
        << "200"
        << "Location"
        << "Longitude takes a number of degrees from -180 to 180. Nothing was stored.";
    QTest::newRow("time zone abc")
        << "txtTimezone"
        << "abc"
        << "Location"
        << "Time Zone takes a number of hours from -12 to 14 or a time zone name such as Asia/Karachi. "
           "Nothing was stored.";
    // 15 is above the highest offset, 14.
    QTest::newRow("time zone 15") << "txtTimezone"
                                  << "15"
                                  << "Location"
                                  << "Time Zone takes a number of hours from -12 to 14 or a time zone name "
                                     "such as Asia/Karachi. Nothing was stored.";
    // 10000 metres is above 9000.
    QTest::newRow("height 10000")
        << "txtMSL"
        << "10000"
        << "Location"
        << "Height in metres above sea level takes a number of metres from -500 to 9000. Nothing was stored.";
}

// A refused box anywhere stops the Apply of every tab: one message, its tab brought forward with
// the box focused, nothing stored, and memory still what was accepted last.
void SettingsWindowTest::aRefusedBoxStopsEveryApply() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, tab);
    QFETCH(QString, message);
    World world;
    world.addCurrentCity(21.5, 39.25);
    // The stored settings, the CurrentLoc row and the state are all captured before any edit.
    const SettingsRecord storedBefore = world.stored();
    const CityRecord rowBefore = world.db.store().getcity(7, QStringLiteral("CurrentLoc"));
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    // Captured after opening, since opening loads the settings.
    const SettingsRecord inForce = world.state.settings;
    const CityRecord cityBefore = world.state.currentCity;
    control<QSlider>(window, "sliTransparency")->setValue(99); // a good edit beside the bad one
    type(window, box.toLatin1().constData(), text);
    MessageBox::clearAnswered();
    // OK on the Calculation tab, which is not the refused box's tab.
    click(window, "cmdOK_2");
    // One message, even though two tabs hold edits.
    QCOMPARE(MessageBox::answered().size(), 1);
    QCOMPARE(MessageBox::answered().first().text, message);
    // A refused Apply keeps the window open.
    QVERIFY(window && window->isVisible());
    QCOMPARE(
        control<QTabWidget>(window, "SSTab1")->tabText(control<QTabWidget>(window, "SSTab1")->currentIndex()),
        tab);
    // A refused longitude degree box brings the focus to Text1_3, the decimal longitude box; every
    // other box takes the focus itself.
    QCOMPARE(window->focusWidget(),
             control(window, box == "Text1_5" ? "Text1_3" : box.toLatin1().constData()));
    QCOMPARE(world.stored(), storedBefore);
    // The database row is unchanged.
    QCOMPARE(world.db.store().getcity(7, QStringLiteral("CurrentLoc")), rowBefore);
    // The refused warning minutes did not take effect.
    QCOMPARE(world.state.settings.warningminutes, inForce.warningminutes);
    // The refused height did not reach the current city.
    QCOMPARE(world.state.currentCity.MSL, cityBefore.MSL);
    QVERIFY(!window->applied());

    // Closing asks, as the edits were not applied; a corrected box lets the Apply through.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    // The pending edits make closing ask; answering Cancel keeps the window.
    window->close();
    QVERIFY(window);
    // The answer for the OK below, should a question come.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // 5 passes every row's rule: 5 minutes, 5 degrees, 5 hours or 5 metres.
    type(window, box.toLatin1().constData(), QStringLiteral("5"));
    // OK now applies and closes.
    click(window, "cmdOK_2");
    QTRY_VERIFY(window.isNull());
    // The slider edit made before the refusal is stored.
    QCOMPARE(world.stored().transparency, 99);
}

// Typed key by key, "300" passes through 3 and 30, which are accepted and take effect; 300 is
// refused and leaves them in force. Refused boxes elsewhere leave the location copy as it was last
// accepted. Switching tabs, Apply and closing store none of it; the boxes keep showing the refusal.
void SettingsWindowTest::aRefusedBoxLeavesMemoryAtTheLastAcceptedValue() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    // Everything is captured before typing, so each later check compares with the start.
    const SettingsRecord storedBefore = world.stored();
    const CityRecord rowBefore = world.db.store().getcity(7, QStringLiteral("CurrentLoc"));
    const CityRecord cityBefore = world.state.currentCity;
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    // The window's location copy as it opened.
    const CityRecord copyBefore = window->locationCopy();

    // "3" and "30" are accepted; "300" is refused.
    typeKeys(window, "Text2", QStringLiteral("300"));
    // "a", "ab" and "abc" are all refused, so the time zone never changes.
    typeKeys(window, "txtTimezone", QStringLiteral("abc"));
    // "9" is accepted; "95" is refused because it is above 90.
    typeKeys(window, "Text1_2", QStringLiteral("95"));
    // 30, the last accepted value, is in force.
    QCOMPARE(world.state.settings.warningminutes, 30);
    QCOMPARE(window->locationCopy().TimeZone, copyBefore.TimeZone);
    // The copy holds 9, the last accepted latitude.
    QCOMPARE(window->locationCopy().Latitude, 9.0);

    auto* tabs = control<QTabWidget>(window, "SSTab1");
    // True only while each box still shows its refused text, carries the refused property, and has
    // a tooltip that explains the range.
    const auto refusalsShown = [&] {
        for (const auto& [name, text] :
             {std::pair{"Text2", "300"}, std::pair{"txtTimezone", "abc"}, std::pair{"Text1_2", "95"}}) {
            QLineEdit* box = control(window, name);
            if (box->text() != QLatin1String(text) || !box->property("refused").toBool() ||
                !box->toolTip().contains(QLatin1String(" takes ")))
                return false;
        }
        return true;
    };
    // Tabs other than the refused boxes' own tabs.
    for (const char* tab : {"Interface", "Sounds", "Clock"}) {
        // Found by name, so the index is known without counting.
        tabs->setCurrentIndex(SettingsWindow::tabIndex(QString::fromLatin1(tab)));
        QCoreApplication::processEvents();
        // The Apply of whichever tab is showing.
        click(window, QStringLiteral("cmdApply_%1").arg(tabs->currentIndex()).toLatin1().constData());
        // Every Apply is stopped.
        QVERIFY(!window->applied());
        // Neither switching tabs nor a stopped Apply clears the refusals.
        QVERIFY(refusalsShown());
    }
    // One message per Apply.
    QCOMPARE(MessageBox::answered().size(), 3);
    // Nothing stored.
    QCOMPARE(world.stored(), storedBefore);
    QCOMPARE(world.state.settings.warningminutes, 30);

    // Only the closing question is counted from here on.
    MessageBox::clearAnswered();
    window->close(); // "This will cancel all setting changes!" answered OK
    QTRY_VERIFY(window.isNull());
    // Closing asked once, because the edits were not applied.
    QCOMPARE(MessageBox::answered().size(), 1);
    QCOMPARE(world.stored(), storedBefore);
    QCOMPARE(world.db.store().getcity(7, QStringLiteral("CurrentLoc")), rowBefore);
    // The current city is untouched.
    QCOMPARE(world.state.currentCity, cityBefore);
    // The accepted 30 stays in force after the window is gone.
    QCOMPARE(world.state.settings.warningminutes, 30);
}

// A refused Method box that the chosen method no longer uses goes back to the value in force, so
// the Apply that now stores shows nothing it did not store.
void SettingsWindowTest::aRefusedBoxThatStopsCountingShowsTheValueInForce() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    const SettingsRecord storedBefore = world.stored();
    SettingsWindow window(world.services());
    // The method list.
    auto* list = control<QComboBox>(&window, "cmbMethod");
    list->setCurrentIndex(list->findData(QStringLiteral("custom")));
    // 0.5 is below 1, so the box is refused.
    typeKeys(&window, "txtCustomFajr", QStringLiteral("0.5"));
    QVERIFY(control(&window, "txtCustomFajr")->property("refused").toBool());
    // mwl does not use the custom angle.
    list->setCurrentIndex(list->findData(QStringLiteral("mwl")));

    QLineEdit* box = control(&window, "txtCustomFajr");
    // Disabled, because the box no longer counts.
    QVERIFY(!box->isEnabled());
    // It now shows the value in force, which is the stored one, formatted the same way.
    QCOMPARE(box->text(), QString::number(storedBefore.calculation.customFajrAngle));
    // The refusal is cleared.
    QVERIFY(!box->property("refused").toBool());
    // With no refused box left, Apply stores.
    click(&window, "cmdApply_6");
    QVERIFY(MessageBox::answered().isEmpty());
    QCOMPARE(world.stored().calculation.method, std::string("mwl"));
    // The refused angle was never stored.
    QCOMPARE(world.stored().calculation.customFajrAngle, storedBefore.calculation.customFajrAngle);
    // The box shows what was stored.
    QCOMPARE(box->text(), QString::number(world.stored().calculation.customFajrAngle));
}

// Escape closes an unchanged window without a question; Return in a box presses the shown tab's
// OK.
void SettingsWindowTest::enterEscapeAndPages() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    {
        // Escape on a window where nothing changed closes it without a question.
        QPointer<SettingsWindow> window = new SettingsWindow(world.services());
        // Shown, so key events reach it.
        window->show();
        // Escape is pressed inside a box, not on the window itself.
        QTest::keyClick(control(window, "Text3"), Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
        // No question was asked.
        QVERIFY(MessageBox::answered().isEmpty());
    }
    // Enter in a box is the shown tab's OK.
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    // Opens the Sounds tab by its name.
    window->showPage(QStringLiteral("Sounds"));
    QCOMPARE(control<QTabWidget>(window, "SSTab1")->currentIndex(),
             SettingsWindow::tabIndex(QStringLiteral("Sounds")));
    // The shown tab's OK is the default button.
    QVERIFY(control<QPushButton>(window, "cmdOK_1")->isDefault());
    control(window, "Text2")->setFocus();
    // Sets the warning minutes to 7.
    type(window, "Text2", QStringLiteral("7"));
    // Return in the box presses the default button, OK, which applies and closes.
    QTest::keyClick(control(window, "Text2"), Qt::Key_Return);
    QTRY_VERIFY(window.isNull());
    // The typed value is stored.
    QCOMPARE(world.stored().warningminutes, 7);
}

// A play button starts a preview, stops it on the next click, and the preview stops when the
// window closes.
void SettingsWindowTest::playButtonsToggleAndStopWithTheWindow() {
    World world;
    world.addCurrentCity(21.5, 39.25);
    QPointer<SettingsWindow> window = new SettingsWindow(world.services());
    window->show();
    // The Adhan play button.
    auto* play = control<QPushButton>(window, "cmdPlayAdan");
    // The first click plays.
    play->click();
    QCOMPARE(world.player.played.size(), std::size_t(1));
    // While playing, the button offers Stop.
    QCOMPARE(play->toolTip(), QStringLiteral("Stop"));
    play->click(); // stops; does not start the sound again
    QCOMPARE(world.player.played.size(), std::size_t(1));
    // The second click calls stop once.
    QCOMPARE(world.player.stops, 1);
    // The button offers Play again.
    QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    // A third click starts a new preview.
    play->click();
    QCOMPARE(world.player.played.size(), std::size_t(2));
    window->close(); // nothing changed: no question
    QTRY_VERIFY(window.isNull());
    // Closing the window called stop, making two calls in all.
    QCOMPARE(world.player.stops, 2);
    // Nothing is left playing.
    QVERIFY(!world.player.playing);
}

} // namespace nuvar

// Creates the application and runs every private slot of the class. The .moc file is included
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(nuvar::SettingsWindowTest)
#include "settings_window_test.moc"
