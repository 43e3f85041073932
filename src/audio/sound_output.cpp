#include "audio/sound_output.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

namespace nuvar {

void NoSoundNotice::report(const QString& reason) {
    if (m_given || !m_sink)
        return;
    m_given = true;
    m_sink->reportFailure(noSoundNotice(reason).toStdString());
}

std::optional<QAudioDevice> openableSoundOutput(QString& reason) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        reason = QCoreApplication::translate("SoundOutput", "no sound output was found");
        return std::nullopt;
    }
    QAudioSink sink(device, device.preferredFormat());
    if (!sink.start()) {
        //: %1 is the name of the sound card or sound server's output.
        reason = QCoreApplication::translate("SoundOutput", "the sound output \"%1\" cannot be opened")
                     .arg(device.description());
        return std::nullopt;
    }
    sink.stop();
    return device;
}

QString noSoundNotice(const QString& reason) {
    //: %1 says why: "no sound output was found", "the sound back end ... is not installed".
    return QCoreApplication::translate("SoundOutput", "No sound: %1").arg(reason);
}

} // namespace nuvar
