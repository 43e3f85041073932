#include "audio/speaker.h"

namespace nuvar {

namespace {
const QString kPreferredEngine = QStringLiteral("flite");
} // namespace

QtSpeaker::QtSpeaker(FailureSink& failures, QObject* parent) : QObject(parent), m_failures(failures) {
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty())
        return;
    m_speech = new QTextToSpeech(chooseEngine(engines), this);
    connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeaker::onStateChanged);
    connect(m_speech, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString& description) { onError(description); });
}

QString QtSpeaker::chooseEngine(const QStringList& availableEngines) {
    return availableEngines.contains(kPreferredEngine) ? kPreferredEngine : QString();
}

bool QtSpeaker::hasEngine() const {
    // A playback error (no audio device yet) may pass; an engine that failed to start will not.
    return m_speech && !(m_speech->state() == QTextToSpeech::Error &&
                         m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization);
}

QString QtSpeaker::engineName() const {
    return m_speech ? m_speech->engine() : QString();
}

void QtSpeaker::say(const std::string& text) {
    if (!hasEngine())
        raise(ErrorNumber::NoSpeechEngine);
    if (text.empty())
        return; // the engine would not change state for it, and the queue would wait forever
    m_queue.append(QString::fromStdString(text));
    if (!m_speaking)
        speakNext();
}

void QtSpeaker::stopSpeaking() {
    m_queue.clear();
    if (m_speech)
        m_speech->stop();
}

void QtSpeaker::speakNext() {
    if (m_queue.isEmpty() || !m_speech)
        return;
    // Marked before the call: the state change may come at once or only from the event loop.
    m_speaking = true;
    m_speech->say(m_queue.takeFirst());
}

void QtSpeaker::onStateChanged(QTextToSpeech::State state) {
    switch (state) {
    case QTextToSpeech::Ready:
        m_speaking = false;
        speakNext();
        break;
    case QTextToSpeech::Error:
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
    m_queue.clear();
    const std::string text = description.isEmpty() ? std::string(describe(ErrorNumber::NoSpeechEngine))
                                                   : description.toStdString();
    m_failures.reportFailure(
        formatFailure(kReadItFailureStyle, Failure{static_cast<int>(ErrorNumber::NoSpeechEngine), text}));
}

} // namespace nuvar
