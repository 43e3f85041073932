// A desktop whose sound back end cannot be loaded: Qt would end the program at the first player,
// so the player finds out first, plays nothing and says so once. A program of its own, because Qt
// chooses its media back end once per process.

#include "audio/sound_player.h"

#include <QCoreApplication>
#include <QtTest>

namespace nuvar {

class NoSoundBackEndTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingBackEndIsSaidOnceAndPlaysNothing() {
        qputenv("QT_MEDIA_BACKEND", "missing");
        RecordingFailureSink notices;
        QtSoundPlayer player(&notices);
        QVERIFY(!player.checkBackEnd());
        const std::string adan = NUVAR_BINARY_DIR "/bin/adan/adan.wav";
        player.play(adan);
        player.play(adan);
        player.stop();
        QCOMPARE(player.status(), QtSoundPlayer::NoBackEnd);
        QVERIFY(player.currentFile().isEmpty());
        QCOMPARE(notices.texts,
                 std::vector<std::string>{"No sound: the sound back end \"missing\" is not installed"});
    }

    void withoutPlugInsTheDefaultBackEndIsMissingToo() {
        qunsetenv("QT_MEDIA_BACKEND");
        QCoreApplication::setLibraryPaths({QCoreApplication::applicationDirPath() + "/no-plugins-here"});
        RecordingFailureSink notices;
        QtSoundPlayer player(&notices);
        player.play(NUVAR_BINARY_DIR "/bin/adan/adan.wav");
        QCOMPARE(player.status(), QtSoundPlayer::NoBackEnd);
        QCOMPARE(notices.texts,
                 std::vector<std::string>{"No sound: the sound back end \"ffmpeg\" is not installed"});
    }
};

} // namespace nuvar

QTEST_MAIN(nuvar::NoSoundBackEndTest)
#include "no_sound_back_end_test.moc"
