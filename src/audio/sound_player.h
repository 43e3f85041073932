#pragma once

// The adhan player: one QMediaPlayer, so a new sound cuts the one playing. It plays what a user's
// own adhan may come as (WAV, MP3, Ogg Vorbis, Opus, FLAC). Playing is asynchronous; a file that
// is missing or cannot be read plays nothing and reports nothing.
//
// The media back end (FFmpeg's libraries) is loaded when the first sound plays, not at start.
// Qt ends the program when its back end cannot be loaded, or when the sound output it opens does
// not open, so the player makes sure of both first; without them the program goes on without
// sound and says so once.

#include "audio/sound_output.h"
#include "core/failure.h"
#include "scheduler/alerts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QAudioOutput;
class QMediaPlayer;

namespace nuvar {

class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    enum Status { Null, Loading, Ready, Error, NoBackEnd };

    // `notices` (when given) hears once that there is no sound back end or no sound output.
    explicit QtSoundPlayer(FailureSink* notices = nullptr, QObject* parent = nullptr);
    ~QtSoundPlayer() override;
    // Says "No sound" through a notice shared with the speaker instead.
    void shareNoSoundNotice(NoSoundNotice& notice) { m_noSound = &notice; }

    void play(const std::string& path) override;
    void stop() override;
    bool isPlaying() const override;

    // Looks for the back end without loading it: says so at once when there is none to load.
    // Returns whether one was found.
    bool checkBackEnd();

    // The file being played or loaded; empty when nothing is.
    QString currentFile() const;
    // Loading, Ready once the file is decoded, Error when it cannot be, NoBackEnd without sound
    // (no back end, or the last sound found no output to play on).
    Status status() const;

    // The sound extensions the player is meant for, with their dot, in lower case.
    static const QStringList& playableExtensions();

private:
    // The player, made on first use; null without a back end.
    QMediaPlayer* player();
    // The plug-in files of the chosen back end, looked for once.
    const QStringList& backEndPlugins();
    void reportNoBackEnd(const QString& reason);

    NoSoundNotice m_ownNotice;
    NoSoundNotice* m_noSound = &m_ownNotice;
    std::optional<QStringList> m_backEndPlugins;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    bool m_noBackEnd = false;
    bool m_noOutput = false;
    // The back end may clear its error when play() follows at once; the file's failure stays here.
    bool m_failed = false;
};

} // namespace nuvar
