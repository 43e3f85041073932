#pragma once

// Speech through Qt TextToSpeech. Texts queue up and are spoken one after the other (the engine
// itself would cut a text short for the next one). The engine is chosen for the language of the
// program's texts: for a language other than English, speech-dispatcher where it has a voice for
// it; otherwise the offline "flite" engine, which speaks English only. A text with words in the
// language is said by the language's voice, a text in English (untranslated, or with no voice for
// the language) by an English one. Without any engine, say() throws, so the caller reports it.
// The engine is made when there is something to say (after the window shows: the first text
// waits for the event loop), and made again for a new language. speech-dispatcher opens on a
// thread of its own: opening it lists every voice it has (seconds with espeak-ng's variants), and
// the window must not stand still. flite is let go a little after the queue runs dry: an idle
// flite keeps a worker thread and an audio stream busy, and the program mostly waits. Without a
// sound output to speak on, texts are dropped and that is said once.

#include "audio/sound_output.h"
#include "core/failure.h"
#include "scheduler/alerts.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <functional>
#include <optional>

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
    // Whether there is a sound output to speak on, and why not (openableSoundOutput's answer);
    // asked when the queue starts from idle, not before each text.
    using OutputCheck = std::function<bool(QString& reason)>;
    void setOutputCheck(OutputCheck check) { m_outputCheck = std::move(check); }

    // The language the texts are in (SpokenText::text), asked when the engine is chosen and after
    // the program's translation changes; English without it.
    void setLanguage(std::function<QLocale()> language) { m_language = std::move(language); }

    // The engines to try for a language, best first: speech-dispatcher then flite for a
    // language other than English, the other way round for English, then any other engine.
    static QStringList engineOrder(const QStringList& availableEngines, bool english);
    // Of the locales an engine offers, the one that speaks `language`: the same locale, else the
    // language's main one, else any of the language.
    static std::optional<QLocale> voiceFor(const QList<QLocale>& offered, const QLocale& language);

    // Throws FailureError(NoSpeechEngine) when there is no engine to speak with.
    void say(const SpokenText& text) override;
    void stopSpeaking();
    // Stops what is being said and lets the engine go while the audio back end still runs: the
    // engine's worker deletes its audio stream on the way out, and that must not race the
    // program's end. Safe to call more than once; say() afterwards makes a new engine.
    void shutDown();

    // Looks for the engines on first use (Qt lists them once per process).
    bool hasEngine();
    // The engine chosen; empty until the first text is spoken.
    QString engineName() const { return m_engineName; }
    // Texts waiting for the one being spoken.
    qsizetype pendingTexts() const { return m_queue.size(); }
    // A text is being said (or waits for the engine to load, or for resume()).
    bool isSpeaking() const {
        return m_speaking || m_startTimer.isActive() || m_opener || (m_held && !m_queue.isEmpty());
    }
    // Texts said from now on wait in the queue, no engine is loaded, until resume(): the program
    // holds them while it starts, so loading the engine does not compete with its window showing.
    void hold() { m_held = true; }
    void resume();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findEngine();
    QLocale language() const;
    bool inEnglish() const;
    QTextToSpeech* openEngine(const QString& name);
    void openInBackground();
    void openedInBackground();
    // speechDispatcher: speech-dispatcher opened already (nullptr: it did not start); nothing:
    // it is opened here where it is needed.
    void chooseEngine(std::optional<QTextToSpeech*> speechDispatcher = std::nullopt);
    void adopt(QTextToSpeech* speech);
    QTextToSpeech* engine();
    void dropEngine();
    void releaseEngine();
    // The queue's first text goes to the engine, or waits for the event loop while none is loaded.
    void startQueue();
    void speakNext();
    void onStateChanged(QTextToSpeech::State state);
    void onError(const QString& description);

    FailureSink& m_failures;
    std::function<QLocale()> m_language;
    QStringList m_engines;
    bool m_enginesListed = false;
    bool m_engineChosen = false;
    bool m_languageChanged = false; // the program's translation changed since the engine was chosen
    QLocale m_chosenFor;            // the language the engine was chosen for
    QString m_engineName;
    std::optional<QLocale> m_languageVoice; // none: the engine has no voice for the language
    QLocale m_englishVoice;
    QTextToSpeech* m_speech = nullptr;
    QThread* m_opener = nullptr;               // opens speech-dispatcher
    QTextToSpeech* m_openedByOpener = nullptr; // its result, read once it has finished
    QTimer m_releaseTimer;
    QTimer m_startTimer;
    QList<SpokenText> m_queue;
    bool m_speaking = false;
    bool m_stopAsked = false; // the engine was told to stop the text it says
    OutputCheck m_outputCheck = [](QString& reason) { return openableSoundOutput(reason).has_value(); };
    bool m_outputChecked = false; // since the queue last started from idle
    bool m_held = false;          // see hold()
    NoSoundNotice m_ownNotice{&m_failures};
    NoSoundNotice* m_noSound = &m_ownNotice;
};

} // namespace nuvar
