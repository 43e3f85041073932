// The speaker picks its engine and voice for the language of the texts. Two engines built into
// this program stand in for speech-dispatcher and flite (the installed ones are hidden): each
// offers the voices a case gives it, or fails to start, and logs what it is asked to say.

#include "audio/speaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QtPlugin>
#include <QtTest>

namespace nuvar {
namespace {

// What an engine offers in a case: its voices' locales, or nothing when it fails to start.
struct FakeEngineSetup {
    bool starts = true;
    QList<QLocale> locales;
};
QHash<QString, FakeEngineSetup> g_setup;

struct Utterance {
    QString engine;
    QLocale voice;
    QString text;
    bool operator==(const Utterance&) const = default;
};
QList<Utterance> g_said;

class FakeEngine : public QTextToSpeechEngine {
public:
    FakeEngine(QString name, FakeEngineSetup setup, QObject* parent)
        : QTextToSpeechEngine(parent), m_name(std::move(name)), m_setup(std::move(setup)),
          m_state(m_setup.starts ? QTextToSpeech::Ready : QTextToSpeech::Error) {}

    QList<QLocale> availableLocales() const override { return m_setup.locales; }
    QList<QVoice> availableVoices() const override { return {}; }
    void say(const QString& text) override {
        g_said.append({m_name, m_locale, text});
        setState(QTextToSpeech::Speaking);
        // Told from the main thread: an engine opened on a thread of its own stays with it.
        QTimer::singleShot(0, QCoreApplication::instance(), [engine = QPointer<FakeEngine>(this)] {
            if (engine)
                engine->setState(QTextToSpeech::Ready);
        });
    }
    void stop(QTextToSpeech::BoundaryHint) override { setState(QTextToSpeech::Ready); }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale& locale) override {
        if (!m_setup.locales.contains(locale))
            return false;
        m_locale = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice&) override { return false; }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override {
        return m_setup.starts ? QTextToSpeech::ErrorReason::NoError
                              : QTextToSpeech::ErrorReason::Initialization;
    }
    QString errorString() const override { return m_setup.starts ? QString() : QStringLiteral("no service"); }

private:
    void setState(QTextToSpeech::State state) {
        m_state = state;
        emit stateChanged(state);
    }

    QString m_name;
    FakeEngineSetup m_setup;
    QTextToSpeech::State m_state;
    // An engine starts with the C locale's voice, as speech-dispatcher does, until one is chosen.
    QLocale m_locale = QLocale::c();
};

QTextToSpeechEngine* makeFakeEngine(const QString& name, QObject* parent) {
    return new FakeEngine(name, g_setup.value(name), parent);
}

} // namespace
} // namespace nuvar

// The plug-ins stand outside the namespace: Q_IMPORT_PLUGIN names them bare.
class FakeEnginePlugin : public QObject, public QTextToSpeechPlugin {
public:
    explicit FakeEnginePlugin(const char* engine) : m_engine(QString::fromLatin1(engine)) {}
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override {
        return nuvar::makeFakeEngine(m_engine, parent);
    }

private:
    QString m_engine;
};

class FakeSpeechDispatcherPlugin : public FakeEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "fake_speechd.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    FakeSpeechDispatcherPlugin() : FakeEnginePlugin("speechd") {}
};

class FakeFlitePlugin : public FakeEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "fake_flite.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    FakeFlitePlugin() : FakeEnginePlugin("flite") {}
};

namespace nuvar {

class SpeakerLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt finds the engines in a plug-in folder that holds the sound back end and no engines,
        // and the two built in here.
        QVERIFY(m_plugins.isValid());
        const QString multimedia =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/multimedia");
        QVERIFY(QFile::link(multimedia, m_plugins.filePath(QStringLiteral("multimedia"))));
        QCoreApplication::setLibraryPaths({m_plugins.path()});
        QCOMPARE(QTextToSpeech::availableEngines().size(), 2);
    }

    void speaksTheLanguageWhereAVoiceDoesElseEnglish_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("speechdVoices"); // empty: speech-dispatcher does not start
        QTest::addColumn<QStringList>("fliteVoices");   // empty: flite does not start
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("languageVoice"); // empty: the words in the language are not said
        QTest::addColumn<QString>("englishVoice");

        const QStringList flite{"en_US"};
        QTest::newRow("German") << "de_DE" << QStringList{"en_US", "de_DE", "ar_EG"} << flite << "speechd"
                                << "de_DE"
                                << "en_US";
        QTest::newRow("Arabic of Saudi Arabia: the language's main voice")
            << "ar_SA" << QStringList{"ar_MR", "ar_EG", "en_US"} << flite << "speechd"
            << "ar_EG"
            << "en_US";
        QTest::newRow("Urdu without an Urdu voice: flite")
            << "ur_PK" << QStringList{"en_US", "de_DE"} << flite << "flite"
            << ""
            << "en_US";
        QTest::newRow("speech-dispatcher does not start: flite")
            << "de_DE" << QStringList{} << flite << "flite"
            << ""
            << "en_US";
        QTest::newRow("English: flite before speech-dispatcher")
            << "en_US" << QStringList{"en_US", "de_DE"} << flite << "flite"
            << ""
            << "en_US";
        QTest::newRow("the C locale reads as English")
            << "C" << QStringList{"en_US", "de_DE"} << flite << "flite"
            << ""
            << "en_US";
        QTest::newRow("English without flite: speech-dispatcher's English")
            << "en_US" << QStringList{"de_DE", "en_GB"} << QStringList{} << "speechd"
            << ""
            << "en_GB";
        QTest::newRow("Turkish with neither a Turkish voice nor flite")
            << "tr_TR" << QStringList{"en_US"} << QStringList{} << "speechd"
            << ""
            << "en_US";
    }

    void speaksTheLanguageWhereAVoiceDoesElseEnglish() {
        QFETCH(QString, language);
        QFETCH(QStringList, speechdVoices);
        QFETCH(QStringList, fliteVoices);
        QFETCH(QString, engine);
        QFETCH(QString, languageVoice);
        QFETCH(QString, englishVoice);
        offer(speechdVoices, fliteVoices);

        RecordingFailureSink failures;
        QtSpeaker speaker(failures);
        speaker.setLanguage([language] { return QLocale(language); });
        readIt(speaker, failures, SpokenText("in the language", "in English"));
        speaker.say(SpokenText("Bismilla")); // no translation: English words
        QTRY_VERIFY(speaker.pendingTexts() == 0 && !speaker.isSpeaking());

        QCOMPARE(speaker.engineName(), engine);
        const Utterance translated = languageVoice.isEmpty()
                                         ? Utterance{engine, QLocale(englishVoice), "in English"}
                                         : Utterance{engine, QLocale(languageVoice), "in the language"};
        QCOMPARE(g_said,
                 (QList<Utterance>{translated, translated, {engine, QLocale(englishVoice), "Bismilla"}}));
        QCOMPARE(failures.texts, std::vector<std::string>{});
    }

    void anotherLanguageChoosesAgain() {
        offer({"en_US", "de_DE"}, {"en_US"});
        QLocale language(QStringLiteral("de_DE"));
        RecordingFailureSink failures;
        QtSpeaker speaker(failures);
        speaker.setLanguage([&language] { return language; });
        const SpokenText text("Hallo", "Hello");
        speaker.say(text);
        QTRY_VERIFY(!speaker.isSpeaking());
        QCOMPARE(speaker.engineName(), QStringLiteral("speechd"));

        // The program installs the English translation: flite says the English from then on.
        language = QLocale(QStringLiteral("en_US"));
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
        speaker.say(text);
        QTRY_VERIFY(!speaker.isSpeaking());
        QCOMPARE(speaker.engineName(), QStringLiteral("flite"));
        QCOMPARE(g_said.last(), (Utterance{"flite", QLocale(QStringLiteral("en_US")), "Hello"}));
        QCOMPARE(failures.texts, std::vector<std::string>{});
    }

    void noEngineStartsIsReported() {
        offer({}, {});
        RecordingFailureSink failures;
        QtSpeaker speaker(failures);
        readIt(speaker, failures, SpokenText("Bismilla"));
        QTRY_VERIFY(speaker.pendingTexts() == 0 && !speaker.isSpeaking());
        QVERIFY(g_said.isEmpty());
        QCOMPARE(failures.texts, std::vector<std::string>{"In read it No speech engine is available 8020"});
        // From then on saying is refused at once.
        QVERIFY(!speaker.hasEngine());
    }

    // The sound output is tried once as a queue starts from idle, not before each of its texts;
    // without one the queue is dropped and that is said once.
    void theOutputIsCheckedWhenTheQueueStartsFromIdle() {
        offer({}, {"en_US"});
        RecordingFailureSink failures;
        QtSpeaker speaker(failures);
        int checks = 0;
        bool outputOpens = true;
        speaker.setOutputCheck([&](QString& reason) {
            ++checks;
            reason = QStringLiteral("the sound output \"test\" cannot be opened");
            return outputOpens;
        });
        for (const char* text : {"one", "two", "three"})
            speaker.say(SpokenText(text));
        QTRY_VERIFY(speaker.pendingTexts() == 0 && !speaker.isSpeaking());
        QCOMPARE(g_said.size(), 3);
        QCOMPARE(checks, 1);
        speaker.say(SpokenText("four"));
        QTRY_VERIFY(!speaker.isSpeaking());
        QCOMPARE(checks, 2);

        // Each text finds the queue dropped, so each tries the output again.
        outputOpens = false;
        speaker.say(SpokenText("five"));
        speaker.say(SpokenText("six"));
        QTRY_VERIFY(speaker.pendingTexts() == 0 && !speaker.isSpeaking());
        QCOMPARE(g_said.size(), 4);
        QCOMPARE(checks, 4);
        QCOMPARE(failures.texts,
                 std::vector<std::string>{"No sound: the sound output \"test\" cannot be opened"});
    }

private:
    // The voices each engine has; none: it does not start. Clears what was said before.
    static void offer(const QStringList& speechdVoices, const QStringList& fliteVoices) {
        const auto setup = [](const QStringList& voices) {
            FakeEngineSetup engine{!voices.isEmpty(), {}};
            for (const QString& name : voices)
                engine.locales.append(QLocale(name));
            return engine;
        };
        g_setup = {{QStringLiteral("speechd"), setup(speechdVoices)},
                   {QStringLiteral("flite"), setup(fliteVoices)}};
        g_said.clear();
    }

    QTemporaryDir m_plugins;
};

} // namespace nuvar

Q_IMPORT_PLUGIN(FakeSpeechDispatcherPlugin)
Q_IMPORT_PLUGIN(FakeFlitePlugin)

QTEST_MAIN(nuvar::SpeakerLanguageTest)
#include "speaker_language_test.moc"
