#pragma once

// Speech through Qt TextToSpeech. Texts queue up and are spoken one after the other (the engine
// itself would cut a text short for the next one). The offline "flite" engine is preferred when
// it is installed; without any engine, say() throws, so the caller reports it. The engine is
// made when there is something to say and let go a little after the queue runs dry: an idle
// engine keeps a worker thread and an audio stream busy, and the program mostly waits. Without a
// sound output to speak on, texts are dropped and that is said once.

#include "audio/sound_output.h"
#include "core/failure.h"
#include "scheduler/alerts.h"

#include <QObject>
#include <QStringList>
#include <QTextToSpeech>
#include <QTimer>

namespace nuvar {

class QtSpeaker : public QObject, public Speaker {
    Q_OBJECT

public:
    // Errors that the engine raises later, while it speaks, go to `failures` in readIt's style.
    explicit QtSpeaker(FailureSink& failures, QObject* parent = nullptr);
    // Shuts the engine down (see shutDown).
    ~QtSpeaker() override;
    // Says "No sound" through a notice shared with the adhan player instead.
    void shareNoSoundNotice(NoSoundNotice& notice) { m_noSound = &notice; }

    // "flite" when it is among the engines, else the empty name (Qt's default engine).
    static QString chooseEngine(const QStringList& availableEngines);

    // Throws FailureError(NoSpeechEngine) when there is no engine to speak with.
    void say(const std::string& text) override;
    void stopSpeaking();
    // Stops what is being said and lets the engine go while the audio back end still runs: the
    // engine's worker deletes its audio stream on the way out, and that must not race the
    // program's end. Safe to call more than once; say() afterwards makes a new engine.
    void shutDown();

    // Both look for the engines on first use (Qt lists them once per process).
    bool hasEngine();
    QString engineName();
    // Texts waiting for the one being spoken.
    qsizetype pendingTexts() const { return m_queue.size(); }
    // A text is being said (or the engine is loading to say it).
    bool isSpeaking() const { return m_speaking || m_startTimer.isActive(); }

private:
    void findEngine();
    QTextToSpeech* engine();
    void releaseEngine();
    void speakNext();
    void onStateChanged(QTextToSpeech::State state);
    void onError(const QString& description);

    FailureSink& m_failures;
    bool m_enginesListed = false;
    bool m_engineInstalled = false;
    QString m_engineName;
    QTextToSpeech* m_speech = nullptr;
    QTimer m_releaseTimer;
    QTimer m_startTimer;
    QStringList m_queue;
    bool m_speaking = false;
    bool m_stopAsked = false; // the engine was told to stop the text it says
    NoSoundNotice m_ownNotice{&m_failures};
    NoSoundNotice* m_noSound = &m_ownNotice;
};

} // namespace nuvar
