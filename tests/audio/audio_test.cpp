// The real sound player and speaker: they must survive what the desktop may lack (a sound file,
// a speech engine) without crashing, and report only what the program reports.

#include "audio/sound_paths.h"
#include "audio/sound_player.h"
#include "audio/speaker.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace nuvar {

class AudioTest : public QObject {
    Q_OBJECT

private slots:
    void soundPlayerSurvivesMissingAndUnreadableFiles();
    void newSoundReplacesTheOneBefore();
    void soundSettingsBecomeFiles_data();
    void soundSettingsBecomeFiles();
    void speakerQueuesTheRepeatedText();
    void heldSpeakerLoadsNoEngineUntilResumed();
    void speakerDropsTextsWithoutSoundOutput();

private:
    static QString stagedSound(const QString& name) {
        return QStringLiteral(NUVAR_BINARY_DIR "/bin/adan/") + name;
    }
};

void AudioTest::soundPlayerSurvivesMissingAndUnreadableFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString notSound = dir.filePath(QStringLiteral("notes.wav"));
    QFile file(notSound);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no wave file");
    file.close();

    QtSoundPlayer player;
    player.play(stagedSound(QStringLiteral("adan.wav")).toStdString());
    player.play(dir.filePath(QStringLiteral("missing.wav")).toStdString());
    // The missing file cut the sound before it and left nothing to play.
    QVERIFY(player.currentFile().isEmpty());

    player.play(notSound.toStdString());
    QCOMPARE(player.currentFile(), notSound);
    QTRY_COMPARE(player.status(), QtSoundPlayer::Error);
    player.stop();
}

void AudioTest::newSoundReplacesTheOneBefore() {
    QtSoundPlayer player;
    player.play(stagedSound(QStringLiteral("adan.wav")).toStdString());
    QCOMPARE(player.currentFile(), stagedSound(QStringLiteral("adan.wav")));
    player.play(stagedSound(QStringLiteral("fajradan.wav")).toStdString());
    QCOMPARE(player.currentFile(), stagedSound(QStringLiteral("fajradan.wav")));
    // The generated file is a wave that Qt decodes.
    QTRY_COMPARE(player.status(), QtSoundPlayer::Ready);
    player.stop();
}

void AudioTest::soundSettingsBecomeFiles_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("file");
    QTest::newRow("bare name") << "adan.wav"
                               << "/opt/nuvar/adan/adan.wav";
    QTest::newRow("full path") << "/home/user/call.wav"
                               << "/home/user/call.wav";
    QTest::newRow("stored drive path") << "C:\\nuvar\\adan\\adan.wav"
                                       << "C:\\nuvar\\adan\\adan.wav";
}

void AudioTest::soundSettingsBecomeFiles() {
    QFETCH(QString, setting);
    QFETCH(QString, file);
    qputenv("NUVAR_PROGRAM_DIR", "/opt/nuvar");
    const ProgramSoundPaths paths(ProgramPaths::forExecutable(QStringLiteral("/opt/nuvar/nuvar")));
    qunsetenv("NUVAR_PROGRAM_DIR");
    QCOMPARE(QString::fromStdString(paths.soundFile(setting.toStdString())), file);
}

void AudioTest::speakerQueuesTheRepeatedText() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QSKIP("the flite speech engine is not installed");
    RecordingFailureSink failures;
    auto speaker = std::make_unique<QtSpeaker>(failures);
    readIt(*speaker, failures, "Bismilla");
    // The first text waits for the event loop (the engine loads there), the repetition for the
    // first to end.
    QCOMPARE(speaker->pendingTexts(), 2);
    QVERIFY(speaker->isSpeaking());
    QTRY_VERIFY_WITH_TIMEOUT(speaker->pendingTexts() == 0 && !speaker->isSpeaking(), 15000);
    QCOMPARE(failures.texts, std::vector<std::string>{});
    // English, as the program speaks without a translation: flite, whatever else is installed.
    QCOMPARE(speaker->engineName(), QStringLiteral("flite"));

    // Stopped just as the repetition starts, then deleted while the engine's worker still holds
    // its audio sink: the stop reaches the worker once (twice deleted that sink in its thread).
    readIt(*speaker, failures, "Bismilla");
    QTRY_COMPARE_WITH_TIMEOUT(speaker->pendingTexts(), 0, 15000);
    speaker->stopSpeaking();
    speaker.reset();
    QCOMPARE(failures.texts, std::vector<std::string>{});
}

// The program holds the greeting while its window comes up: nothing loads, nothing is lost.
void AudioTest::heldSpeakerLoadsNoEngineUntilResumed() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QSKIP("the flite speech engine is not installed");
    RecordingFailureSink failures;
    QtSpeaker speaker(failures);
    speaker.hold();
    readIt(speaker, failures, "Bismilla");
    QTest::qWait(200);
    QCOMPARE(speaker.pendingTexts(), 2);
    QVERIFY(speaker.isSpeaking());
    QVERIFY(speaker.engineName().isEmpty());
    speaker.resume();
    QTRY_VERIFY_WITH_TIMEOUT(speaker.pendingTexts() == 0 && !speaker.isSpeaking(), 15000);
    QCOMPARE(speaker.engineName(), QStringLiteral("flite"));
    QCOMPARE(failures.texts, std::vector<std::string>{});
}

void AudioTest::speakerDropsTextsWithoutSoundOutput() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QSKIP("the flite speech engine is not installed");
    RecordingFailureSink failures;
    QtSpeaker speaker(failures);
    readIt(speaker, failures, "Bismilla");
    QTRY_COMPARE_WITH_TIMEOUT(speaker.pendingTexts(), 0, 15000);
    // Run without a sound server (see CMakeLists.txt): flite would write into an output that never
    // opened, so the texts are dropped and that is said once.
    QCOMPARE(failures.texts, std::vector<std::string>{"No sound: no sound output was found"});
    readIt(speaker, failures, "Bismilla");
    QTRY_COMPARE(speaker.pendingTexts(), 0);
    QCOMPARE(failures.texts.size(), std::size_t(1));
    QVERIFY(!speaker.isSpeaking());

    // The adhan player and the speaker share the program's notice: the output that is missing for
    // both is one notice, whichever finds it first.
    RecordingFailureSink shared;
    NoSoundNotice notice(&shared);
    QtSoundPlayer player(&shared);
    player.shareNoSoundNotice(notice);
    QtSpeaker sharing(shared);
    sharing.shareNoSoundNotice(notice);
    player.play(stagedSound(QStringLiteral("adan.wav")).toStdString());
    QCOMPARE(player.status(), QtSoundPlayer::NoBackEnd);
    readIt(sharing, shared, "Bismilla");
    QTRY_COMPARE_WITH_TIMEOUT(sharing.pendingTexts(), 0, 15000);
    QCOMPARE(shared.texts, std::vector<std::string>{"No sound: no sound output was found"});
}

} // namespace nuvar

QTEST_MAIN(nuvar::AudioTest)
#include "audio_test.moc"
