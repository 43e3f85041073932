#include "audio/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace nuvar {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent), m_effect(new QSoundEffect(this)) {}

void QtSoundPlayer::play(const std::string& path) {
    m_effect->stop();
    const QString file = QString::fromStdString(path);
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable()) {
        // Nothing to play; dropping the old source also keeps a later play() from reviving it.
        m_effect->setSource(QUrl());
        return;
    }
    const QUrl source = QUrl::fromLocalFile(info.absoluteFilePath());
    m_effect->setSource(source);
    // A sound still loading starts as soon as it is loaded.
    m_effect->play();
}

void QtSoundPlayer::stop() {
    m_effect->stop();
}

QString QtSoundPlayer::currentFile() const {
    return m_effect->source().toLocalFile();
}

QSoundEffect::Status QtSoundPlayer::status() const {
    return m_effect->status();
}

} // namespace nuvar
