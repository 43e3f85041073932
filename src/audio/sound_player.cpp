#include "audio/sound_player.h"

#include "audio/sound_output.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QPluginLoader>
#include <QUrl>

namespace nuvar {

namespace {

// Qt 6.4 on Debian picks its GStreamer back end, which cannot even read a wave file without
// plug-ins that Debian ships apart; its FFmpeg back end decodes every format above and plays
// through Qt's own audio output. The choice is made once per process, when the first player is
// made, so it is set here unless the user chose a back end.
QString chosenBackEnd() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return qEnvironmentVariable("QT_MEDIA_BACKEND");
}

// The plug-in files that offer a media back end by this name, from what they declare (nothing is
// loaded to find them).
QStringList pluginsOffering(const QString& name) {
    QStringList found;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir plugins(folder + QStringLiteral("/multimedia"));
        for (const QString& file : plugins.entryList(QDir::Files)) {
            const QString path = plugins.filePath(file);
            const QJsonObject data = QPluginLoader(path).metaData();
            if (data.value(QStringLiteral("MetaData"))
                    .toObject()
                    .value(QStringLiteral("Keys"))
                    .toArray()
                    .contains(name))
                found << path;
        }
    }
    return found;
}

QString notInstalled(const QString& backEnd) {
    //: %1 is the media back end's name ("ffmpeg").
    return QtSoundPlayer::tr("\"%1\" is not installed").arg(backEnd);
}

} // namespace

QtSoundPlayer::QtSoundPlayer(FailureSink* notices, QObject* parent) : QObject(parent), m_ownNotice(notices) {}

QtSoundPlayer::~QtSoundPlayer() {
    if (m_player)
        m_player->stop();
}

const QStringList& QtSoundPlayer::playableExtensions() {
    static const QStringList extensions{QStringLiteral(".wav"), QStringLiteral(".mp3"),
                                        QStringLiteral(".ogg"), QStringLiteral(".opus"),
                                        QStringLiteral(".flac")};
    return extensions;
}

const QStringList& QtSoundPlayer::backEndPlugins() {
    // Listed at start (checkBackEnd) and used at the first sound: read from the folders once.
    if (!m_backEndPlugins)
        m_backEndPlugins = pluginsOffering(chosenBackEnd());
    return *m_backEndPlugins;
}

bool QtSoundPlayer::checkBackEnd() {
    if (m_noBackEnd)
        return false;
    if (backEndPlugins().isEmpty()) {
        reportNoBackEnd(notInstalled(chosenBackEnd()));
        return false;
    }
    return true;
}

QMediaPlayer* QtSoundPlayer::player() {
    if (m_player || m_noBackEnd)
        return m_player;
    const QString name = chosenBackEnd();
    QString reason = notInstalled(name);
    bool loaded = false;
    for (const QString& path : backEndPlugins()) {
        // Loaded here, where a failure can be caught; Qt finds it loaded and uses it.
        QPluginLoader plugin(path);
        loaded = plugin.load();
        if (loaded)
            break;
        //: %1 is the media back end's name ("ffmpeg"), %2 why its library does not load.
        reason = tr("\"%1\" cannot be loaded (%2)").arg(name, plugin.errorString());
    }
    if (!loaded) {
        reportNoBackEnd(reason);
        return nullptr;
    }
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError)
            return;
        m_failed = true;
        m_player->stop();
    });
    return m_player;
}

void QtSoundPlayer::reportNoBackEnd(const QString& reason) {
    m_noBackEnd = true;
    //: %1 says what became of the back end that decodes and plays sounds ("ffmpeg" is not installed).
    m_noSound->report(tr("the sound back end %1").arg(reason));
}

void QtSoundPlayer::play(const std::string& path) {
    if (m_player)
        m_player->stop();
    m_failed = false;
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) {
        // Nothing to play; dropping the old source also keeps a later play() from reviving it.
        if (m_player)
            m_player->setSource(QUrl());
        return;
    }
    QMediaPlayer* media = player();
    if (!media)
        return;
    // Asked at every sound: a sound server that was away may be back.
    QString reason;
    const std::optional<QAudioDevice> output = openableSoundOutput(reason);
    m_noOutput = !output;
    if (!output) {
        media->setSource(QUrl());
        m_noSound->report(reason);
        return;
    }
    m_output->setDevice(*output);
    media->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // A sound still loading starts as soon as it is loaded.
    media->play();
}

void QtSoundPlayer::stop() {
    if (m_player)
        m_player->stop();
}

bool QtSoundPlayer::isPlaying() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

QString QtSoundPlayer::currentFile() const {
    return m_player ? m_player->source().toLocalFile() : QString();
}

QtSoundPlayer::Status QtSoundPlayer::status() const {
    if (m_noBackEnd || m_noOutput)
        return NoBackEnd;
    if (!m_player)
        return Null;
    if (m_failed || m_player->error() != QMediaPlayer::NoError)
        return Error;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
        return Null;
    case QMediaPlayer::LoadingMedia:
        return Loading;
    case QMediaPlayer::InvalidMedia:
        return Error;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return Ready;
    }
    return Null;
}

} // namespace nuvar
