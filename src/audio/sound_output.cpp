#include "audio/sound_output.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace nuvar {

std::optional<QAudioDevice> openableSoundOutput(QString& reason) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        reason = QStringLiteral("no sound output was found");
        return std::nullopt;
    }
    QAudioSink sink(device, device.preferredFormat());
    if (!sink.start()) {
        reason = QStringLiteral("the sound output \"%1\" cannot be opened").arg(device.description());
        return std::nullopt;
    }
    sink.stop();
    return device;
}

} // namespace nuvar
