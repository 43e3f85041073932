#pragma once

// The sound output that the adhan and the speech play on. Qt's FFmpeg back end and its flite
// speech engine both write into the output they open without looking whether it opened, and the
// program dies when it did not: with no sound server, or one it cannot reach (under a memory
// limit the sound server's shared buffers cannot be mapped). Opened here first, a failure is an
// answer, and the program goes on without sound.

#include "core/failure.h"

#include <QAudioDevice>
#include <QString>

#include <optional>

namespace nuvar {

// Says once that there is no sound (noSoundNotice), whichever part finds it first:
// the adhan player and the speaker share one, so one cause gives one notice.
class NoSoundNotice {
public:
    // Without a sink nothing is said.
    explicit NoSoundNotice(FailureSink* sink) : m_sink(sink) {}
    void report(const QString& reason);

private:
    FailureSink* m_sink;
    bool m_given = false;
};

// The default sound output, opened and closed again; nothing when there is none or it does not
// open, with the reason. Needs the media back end loaded (QtSoundPlayer sees to that).
std::optional<QAudioDevice> openableSoundOutput(QString& reason);

// The notice that nothing will be heard, with its reason.
QString noSoundNotice(const QString& reason);

} // namespace nuvar
