#pragma once

// The adhan player: one QMediaPlayer, so a new sound cuts the one playing. It plays what a user's
// own adhan may come as (WAV, MP3, Ogg Vorbis, Opus, FLAC). Playing is asynchronous; a file that
// is missing or cannot be read plays nothing and reports nothing.

#include "scheduler/alerts.h"

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace nuvar {

class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    enum Status { Null, Loading, Ready, Error };

    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const std::string& path) override;
    void stop() override;

    // The file being played or loaded; empty when nothing is.
    QString currentFile() const;
    // Loading, Ready once the file is decoded, Error when it cannot be.
    Status status() const;

    // The sound extensions the player is meant for, with their dot, in lower case.
    static const QStringList& playableExtensions();

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    // The back end may clear its error when play() follows at once; the file's failure stays here.
    bool m_failed = false;
};

} // namespace nuvar
