#include "file_write_counter.h"
#include "settings/program_paths.h"
#include "settings/settings_model.h"
#include "settings/settings_store.h"
#include "settings/utility.h"
#include "test_home.h"

#include <QSignalSpy>
#include <QTest>

namespace nuvar {

// A program's settings in a temporary HOME, read once as the program starts.
struct SettingsWorld {
    test::TemporaryHome home;
    ProgramPaths paths;
    std::unique_ptr<Utility> utility;
    ProgramState state;
    RecordingFailureSink failures;
    std::unique_ptr<SettingsModel> model;

    SettingsWorld() {
        home.environment().set("NUVAR_PROGRAM_DIR", "/opt/nuvar");
        home.environment().set("NUVAR_REGISTRY_FILE", home.file(QStringLiteral("config/registry.ini")));
        paths = ProgramPaths::forExecutable("/opt/nuvar/nuvar");
        utility = std::make_unique<Utility>(paths.registryFile());
        model = std::make_unique<SettingsModel>(state.settings, *utility, paths, failures);
        model->load();
    }
};

class SettingsModelTest : public QObject {
    Q_OBJECT

private slots:
    void loadPutsTheStoredSettingsInForce() {
        SettingsWorld world;
        QCOMPARE(world.state.settings, firstRunSettings(world.paths));
        QCOMPARE(int(world.state.settings.transparency), 128);
        QVERIFY(world.failures.texts.empty());
    }

    void storingSeveralChangesWritesTheFileOnceAndSignalsEachField() {
        SettingsWorld world;
        test::FileWriteCounter writes(world.paths.registryFile());
        QVERIFY(writes.watching());
        QSignalSpy changed(world.model.get(), &SettingsModel::changed);
        QSignalSpy batches(world.model.get(), &SettingsModel::settingsChanged);

        world.model->storeChanges({{QStringLiteral("transparency"), 200},
                                   {QStringLiteral("warningminutes"), 5},
                                   {QStringLiteral("method"), QStringLiteral("mwl")}});

        QCOMPARE(writes.writes(), 1);
        QStringList names;
        for (const QList<QVariant>& signal : changed)
            names << signal.at(0).toString();
        QCOMPARE(names, QStringList({"warningminutes", "transparency", "method"}));
        QCOMPARE(batches.count(), 1);
        QCOMPARE(int(world.state.settings.transparency), 200);
        QCOMPARE(world.state.settings.calculation.method, std::string("mwl"));

        // Nothing changed: nothing is written and nothing signalled.
        world.model->storeChanges({});
        QCOMPARE(writes.writes(), 1);
        QCOMPARE(batches.count(), 1);
    }

    // The program knows what it wrote: the file is read once, under the write's lock, and the
    // follower takes the write for one already seen (no second signal). An edit in force made
    // just after it stays.
    void ownWriteIsNotReadBack() {
        SettingsWorld world;
        world.model->watchFile();
        test::FileWriteCounter access(world.paths.registryFile());
        QVERIFY(access.watching());
        QSignalSpy changed(world.model.get(), &SettingsModel::changed);

        world.model->storeChanges({{QStringLiteral("transparency"), 200}});
        world.state.settings.warningminutes = 3;
        QTest::qWait(300);
        QCOMPARE(access.writes(), 1);
        QCOMPARE(access.reads(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(int(world.state.settings.transparency), 200);
        QCOMPARE(int(world.state.settings.warningminutes), 3);
    }

    // Another program (the command line) replaces the file by a rename: the model reads it again
    // and signals what changed, keeping the edits in force that were not stored.
    void anotherProgramsWriteIsFollowed() {
        SettingsWorld world;
        world.model->watchFile();
        world.state.settings.warningminutes = 3; // an edit in force, not stored
        QSignalSpy changed(world.model.get(), &SettingsModel::changed);

        Utility other(world.paths.registryFile());
        storeSetting(other, world.paths, QStringLiteral("transparency"), 200);
        QTRY_COMPARE_WITH_TIMEOUT(int(world.state.settings.transparency), 200, 2000);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("transparency"));
        QCOMPARE(int(world.state.settings.warningminutes), 3);
        QCOMPARE(int(world.model->stored().warningminutes), 10);

        // The watch survives the rename: a second change is seen too.
        storeSetting(other, world.paths, QStringLiteral("method"), QStringLiteral("mwl"));
        QTRY_COMPARE_WITH_TIMEOUT(world.state.settings.calculation.method, std::string("mwl"), 2000);
        QCOMPARE(changed.count(), 2);
    }
};

} // namespace nuvar

QTEST_GUILESS_MAIN(nuvar::SettingsModelTest)
#include "settings_model_test.moc"
