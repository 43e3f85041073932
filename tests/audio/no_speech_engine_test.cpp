// A desktop without any speech engine: speaking is a reported failure, never a crash. A program
// of its own, because Qt looks for speech engines once per process.

#include "audio/speaker.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace nuvar {

class NoSpeechEngineTest : public QObject {
    Q_OBJECT

private slots:
    void speakingIsAReportedFailure() {
        // With no plug-in folder to look in, Qt finds no speech engine at all.
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QCoreApplication::setLibraryPaths({empty.path()});
        QVERIFY(QTextToSpeech::availableEngines().isEmpty());

        RecordingFailureSink failures;
        QtSpeaker speaker(failures);
        QVERIFY(!speaker.hasEngine());
        readIt(speaker, failures, "Bismilla");
        readIt(speaker, failures, "Bismilla");
        const std::string expected = "In read it No speech engine is available 8020";
        QCOMPARE(failures.texts, (std::vector<std::string>{expected, expected}));
    }
};

} // namespace nuvar

QTEST_MAIN(nuvar::NoSpeechEngineTest)
#include "no_speech_engine_test.moc"
