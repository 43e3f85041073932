#include "audio/sound_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace nuvar {

namespace {

// Qt 6.4 on Debian picks its GStreamer back end, which cannot even read a wave file without
// plug-ins that Debian ships apart; its FFmpeg back end decodes every format above and plays
// through Qt's own audio output. The choice is made once per process, when the first player is
// made, so it is set here unless the user chose a back end.
void preferFfmpegBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {
    preferFfmpegBackend();
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError)
            return;
        m_failed = true;
        m_player->stop();
    });
}

QtSoundPlayer::~QtSoundPlayer() {
    m_player->stop();
}

const QStringList& QtSoundPlayer::playableExtensions() {
    static const QStringList extensions{QStringLiteral(".wav"), QStringLiteral(".mp3"),
                                        QStringLiteral(".ogg"), QStringLiteral(".opus"),
                                        QStringLiteral(".flac")};
    return extensions;
}

void QtSoundPlayer::play(const std::string& path) {
    m_player->stop();
    m_failed = false;
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) {
        // Nothing to play; dropping the old source also keeps a later play() from reviving it.
        m_player->setSource(QUrl());
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // A sound still loading starts as soon as it is loaded.
    m_player->play();
}

void QtSoundPlayer::stop() {
    m_player->stop();
}

QString QtSoundPlayer::currentFile() const {
    return m_player->source().toLocalFile();
}

QtSoundPlayer::Status QtSoundPlayer::status() const {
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
