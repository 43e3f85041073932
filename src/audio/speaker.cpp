#include "audio/speaker.h"

#include "audio/sound_output.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <utility>

namespace nuvar {

namespace {
const QString kFlite = QStringLiteral("flite");
const QString kSpeechDispatcher = QStringLiteral("speechd");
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
    // The program's translation changing (QCoreApplication is told) may ask for another voice.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void QtSpeaker::findEngine() {
    if (m_enginesListed)
        return;
    m_enginesListed = true;
    m_engines = QTextToSpeech::availableEngines();
}

QtSpeaker::~QtSpeaker() {
    shutDown();
}

void QtSpeaker::shutDown() {
    if (m_opener) {
        // Opening cannot be broken off; it ends within seconds.
        m_opener->disconnect(this);
        m_opener->wait();
        delete m_opener;
        m_opener = nullptr;
        delete std::exchange(m_openedByOpener, nullptr);
    }
    m_releaseTimer.stop();
    m_startTimer.stop();
    m_queue.clear();
    m_outputChecked = false;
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

QStringList QtSpeaker::engineOrder(const QStringList& availableEngines, bool english) {
    QStringList order;
    for (const QString& name :
         english ? QStringList{kFlite, kSpeechDispatcher} : QStringList{kSpeechDispatcher, kFlite})
        if (availableEngines.contains(name))
            order.append(name);
    for (const QString& name : availableEngines)
        if (!order.contains(name))
            order.append(name);
    return order;
}

std::optional<QLocale> QtSpeaker::voiceFor(const QList<QLocale>& offered, const QLocale& language) {
    if (offered.contains(language))
        return language;
    const QLocale main(language.language());
    if (offered.contains(main))
        return main;
    for (const QLocale& locale : offered)
        if (locale.language() == language.language())
            return locale;
    return std::nullopt;
}

QLocale QtSpeaker::language() const {
    return m_language ? m_language() : QLocale(QLocale::English, QLocale::UnitedStates);
}

bool QtSpeaker::inEnglish() const {
    const QLocale::Language spoken = language().language();
    return spoken == QLocale::English || spoken == QLocale::C;
}

QTextToSpeech* QtSpeaker::openEngine(const QString& name) {
    auto* speech = new QTextToSpeech(name, this);
    if (speech->state() == QTextToSpeech::Error) {
        delete speech;
        return nullptr;
    }
    return speech;
}

void QtSpeaker::openInBackground() {
    QThread* home = thread();
    m_opener = QThread::create([this, home] {
        auto* speech = new QTextToSpeech(kSpeechDispatcher);
        if (speech->state() == QTextToSpeech::Error) {
            delete speech;
            return;
        }
        speech->moveToThread(home);
        m_openedByOpener = speech;
    });
    connect(m_opener, &QThread::finished, this, &QtSpeaker::openedInBackground);
    m_opener->start();
}

void QtSpeaker::openedInBackground() {
    m_opener->wait();
    delete std::exchange(m_opener, nullptr);
    QTextToSpeech* speech = std::exchange(m_openedByOpener, nullptr);
    if (speech)
        speech->setParent(this);
    chooseEngine(speech);
    speakNext();
}

void QtSpeaker::chooseEngine(std::optional<QTextToSpeech*> speechDispatcher) {
    m_engineChosen = true;
    m_chosenFor = language();
    m_engineName.clear();
    m_languageVoice.reset();
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    // Opening speech-dispatcher lists every voice it has, so an engine opened for the language is
    // kept for the English round too.
    QList<std::pair<QString, QTextToSpeech*>> opened;
    if (speechDispatcher)
        opened.append({kSpeechDispatcher, *speechDispatcher});
    auto open = [&](const QString& name) {
        for (const auto& [openedName, speech] : std::as_const(opened))
            if (openedName == name)
                return speech;
        QTextToSpeech* speech = openEngine(name);
        opened.append({name, speech});
        return speech;
    };
    struct Found {
        QString name;
        QTextToSpeech* speech;
        std::optional<QLocale> voice;
    };
    // The first engine that starts and has a voice for `wanted`; for English the first that starts.
    auto find = [&](const QLocale& wanted, bool forEnglish) -> std::optional<Found> {
        for (const QString& name : engineOrder(m_engines, forEnglish)) {
            if (QTextToSpeech* speech = open(name)) {
                std::optional<QLocale> voice = voiceFor(speech->availableLocales(), wanted);
                if (voice || forEnglish)
                    return Found{name, speech, voice};
            }
        }
        return std::nullopt;
    };
    std::optional<Found> found = inEnglish() ? std::nullopt : find(m_chosenFor, false);
    if (found)
        m_languageVoice = found->voice;
    else
        found = find(english, true);
    if (found) {
        adopt(found->speech);
        m_engineName = found->name;
        m_englishVoice = voiceFor(m_speech->availableLocales(), english)
                             .value_or(found->voice.value_or(m_speech->locale()));
    }
    for (const auto& [name, speech] : std::as_const(opened))
        if (speech != m_speech)
            delete speech;
}

void QtSpeaker::adopt(QTextToSpeech* speech) {
    m_speech = speech;
    if (!m_speech)
        return;
    connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeaker::onStateChanged);
    connect(m_speech, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString& description) { onError(description); });
}

QTextToSpeech* QtSpeaker::engine() {
    if (m_opener)
        return nullptr; // speech-dispatcher is opening; the texts wait for it
    // A new language may want another engine; the engine is idle whenever this is asked.
    if (std::exchange(m_languageChanged, false) && m_engineChosen && language() != m_chosenFor) {
        dropEngine();
        m_engineChosen = false;
    }
    if (m_speech)
        return m_speech;
    if (m_engineChosen && m_engineName != kSpeechDispatcher) {
        if (!m_engineName.isEmpty())
            adopt(openEngine(m_engineName));
    } else if (engineOrder(m_engines, inEnglish()).value(0) == kSpeechDispatcher) {
        openInBackground();
    } else {
        chooseEngine();
    }
    return m_speech;
}

bool QtSpeaker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        m_languageChanged = true;
    return QObject::eventFilter(watched, event);
}

void QtSpeaker::dropEngine() {
    if (!m_speech)
        return;
    // Possibly inside one of its own signals: it goes once that has returned.
    m_speech->disconnect(this);
    m_speech->deleteLater();
    m_speech = nullptr;
}

void QtSpeaker::releaseEngine() {
    // speech-dispatcher stays: opening it again would cost seconds at every warning, and idle it
    // only holds a connection to its service.
    if (m_speaking || !m_queue.isEmpty() || m_engineName == kSpeechDispatcher)
        return;
    dropEngine();
}

bool QtSpeaker::hasEngine() {
    findEngine();
    // None started when they were tried; a playback error (no audio device yet) may pass, an
    // engine that failed to start will not.
    return !m_engines.isEmpty() && !(m_engineChosen && m_engineName.isEmpty()) &&
           !(m_speech && m_speech->state() == QTextToSpeech::Error &&
             m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization);
}

void QtSpeaker::say(const SpokenText& text) {
    if (!hasEngine())
        raise(ErrorNumber::NoSpeechEngine);
    if (text.text.empty() || text.english.empty())
        return; // the engine would not change state for it, and the queue would wait forever
    m_releaseTimer.stop();
    m_queue.append(text);
    if (!m_held)
        startQueue();
}

void QtSpeaker::resume() {
    if (std::exchange(m_held, false) && !m_queue.isEmpty())
        startQueue();
}

void QtSpeaker::startQueue() {
    if (!m_speaking && !m_speech)
        m_startTimer.start();
    else if (!m_speaking)
        speakNext();
}

void QtSpeaker::stopSpeaking() {
    m_startTimer.stop();
    m_queue.clear();
    m_outputChecked = false;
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
        m_outputChecked = false;
        m_releaseTimer.start();
        return;
    }
    // flite plays through a sound output of Qt's, which must open first (see sound_output.h);
    // speech-dispatcher plays on the same sound server, so without one nothing would be heard.
    // Opening a test output costs a stream on the sound server: once for a queue, not per text.
    if (!m_outputChecked) {
        QString reason;
        if (!m_outputCheck(reason)) {
            m_queue.clear();
            m_noSound->report(reason);
            return;
        }
        m_outputChecked = true;
    }
    QTextToSpeech* speech = engine();
    if (!speech) {
        if (!m_opener)
            onError(QString()); // no engine started: the texts go, and that is reported
        return;
    }
    // The language's voice for words in the language, else an English one for the English words.
    const SpokenText next = m_queue.takeFirst();
    const bool inLanguage = m_languageVoice && next.text != next.english;
    const QLocale& voice = inLanguage ? *m_languageVoice : m_englishVoice;
    if (speech->locale() != voice)
        speech->setLocale(voice);
    // Marked before the call: the state change may come at once or only from the event loop.
    m_speaking = true;
    speech->say(QString::fromStdString(inLanguage ? next.text : next.english));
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
    m_outputChecked = false;
    const std::string text = description.isEmpty() ? std::string(describe(ErrorNumber::NoSpeechEngine))
                                                   : description.toStdString();
    m_failures.reportStepFailure(kReadItFailureStyle,
                                 Failure{static_cast<int>(ErrorNumber::NoSpeechEngine), text});
}

} // namespace nuvar
