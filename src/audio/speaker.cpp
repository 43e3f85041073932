#include "audio/speaker.h"

#include "audio/sound_output.h"

#include <QEventLoop>

namespace nuvar {

namespace {
const QString kPreferredEngine = QStringLiteral("flite");
constexpr int kReleaseAfterMs = 5000;
// How long shutDown waits for the engine to fall silent.
constexpr int kShutDownWaitMs = 3000;
} // namespace

QtSpeaker::QtSpeaker(FailureSink& failures, QObject* parent) : QObject(parent), m_failures(failures) {
    m_releaseTimer.setSingleShot(true);
    m_releaseTimer.setInterval(kReleaseAfterMs);
    connect(&m_releaseTimer, &QTimer::timeout, this, &QtSpeaker::releaseEngine);
    // The first text waits for the event loop: a text said while the program starts (the greeting)
    // then costs the start nothing, and the engine loads once the window is up.
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(0);
    connect(&m_startTimer, &QTimer::timeout, this, &QtSpeaker::speakNext);
}

void QtSpeaker::findEngine() {
    if (m_enginesListed)
        return;
    m_enginesListed = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    m_engineInstalled = !engines.isEmpty();
    if (m_engineInstalled)
        m_engineName = chooseEngine(engines);
}

QtSpeaker::~QtSpeaker() {
    shutDown();
}

void QtSpeaker::shutDown() {
    m_releaseTimer.stop();
    m_startTimer.stop();
    m_queue.clear();
    QTextToSpeech* speech = m_speech;
    const bool speaking = m_speaking;
    m_speech = nullptr;
    m_speaking = false;
    const bool stopAsked = m_stopAsked;
    m_stopAsked = false;
    if (!speech)
        return;
    speech->disconnect(this);
    if (speaking) {
        // The engine's worker takes say() and stop() in turn and reports back through the event
        // loop; once it reports that it is quiet its audio stream has been let go.
        QEventLoop quiet;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &quiet, &QEventLoop::quit);
        connect(speech, &QTextToSpeech::stateChanged, &quiet, [&quiet](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready || state == QTextToSpeech::Error)
                quiet.quit();
        });
        if (!stopAsked)
            speech->stop();
        limit.start(kShutDownWaitMs);
        quiet.exec();
    }
    delete speech;
}

QTextToSpeech* QtSpeaker::engine() {
    if (!m_speech && m_engineInstalled) {
        m_speech = new QTextToSpeech(m_engineName, this);
        connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeaker::onStateChanged);
        connect(m_speech, &QTextToSpeech::errorOccurred, this,
                [this](QTextToSpeech::ErrorReason, const QString& description) { onError(description); });
    }
    return m_speech;
}

void QtSpeaker::releaseEngine() {
    if (!m_speech || m_speaking || !m_queue.isEmpty())
        return;
    m_speech->disconnect(this);
    m_speech->deleteLater();
    m_speech = nullptr;
}

QString QtSpeaker::chooseEngine(const QStringList& availableEngines) {
    return availableEngines.contains(kPreferredEngine) ? kPreferredEngine : QString();
}

bool QtSpeaker::hasEngine() {
    findEngine();
    // A playback error (no audio device yet) may pass; an engine that failed to start will not.
    return m_engineInstalled && !(m_speech && m_speech->state() == QTextToSpeech::Error &&
                                  m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization);
}

QString QtSpeaker::engineName() {
    findEngine();
    return m_engineName;
}

void QtSpeaker::say(const std::string& text) {
    if (!hasEngine())
        raise(ErrorNumber::NoSpeechEngine);
    if (text.empty())
        return; // the engine would not change state for it, and the queue would wait forever
    m_releaseTimer.stop();
    m_queue.append(QString::fromStdString(text));
    if (!m_speaking && !m_speech)
        m_startTimer.start();
    else if (!m_speaking)
        speakNext();
}

void QtSpeaker::stopSpeaking() {
    m_startTimer.stop();
    m_queue.clear();
    // One stop per text: flite's worker deletes its audio sink on the first, and a second one that
    // reaches it meanwhile deletes that sink again (a crash in the worker's thread).
    if (m_speech && m_speaking && !m_stopAsked) {
        m_stopAsked = true;
        m_speech->stop();
    }
    m_releaseTimer.start();
}

void QtSpeaker::speakNext() {
    if (m_queue.isEmpty()) {
        m_releaseTimer.start();
        return;
    }
    // flite plays through a sound output of Qt's, which must open first (see sound_output.h); the
    // other engines play through a speech service of their own.
    QString reason;
    if (m_engineName == kPreferredEngine && !openableSoundOutput(reason)) {
        m_queue.clear();
        m_noSound->report(reason);
        return;
    }
    QTextToSpeech* speech = engine();
    if (!speech)
        return;
    // Marked before the call: the state change may come at once or only from the event loop.
    m_speaking = true;
    speech->say(m_queue.takeFirst());
}

void QtSpeaker::onStateChanged(QTextToSpeech::State state) {
    switch (state) {
    case QTextToSpeech::Ready:
        m_speaking = false;
        m_stopAsked = false;
        speakNext();
        break;
    case QTextToSpeech::Error:
        if (m_speech)
            onError(m_speech->errorString());
        break;
    case QTextToSpeech::Speaking:
    case QTextToSpeech::Paused:
        break;
    }
}

void QtSpeaker::onError(const QString& description) {
    if (!m_speaking && m_queue.isEmpty())
        return; // already reported: the error signal and the state change both arrive
    m_speaking = false;
    m_stopAsked = false;
    m_queue.clear();
    const std::string text = description.isEmpty() ? std::string(describe(ErrorNumber::NoSpeechEngine))
                                                   : description.toStdString();
    m_failures.reportStepFailure(kReadItFailureStyle,
                                 Failure{static_cast<int>(ErrorNumber::NoSpeechEngine), text});
}

} // namespace nuvar
