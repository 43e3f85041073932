#pragma once

// The adhan player: one QSoundEffect, so a new sound cuts the one playing. Playing is
// asynchronous; a file that is missing or cannot be read plays nothing and reports nothing.

#include "scheduler/alerts.h"

#include <QObject>
#include <QSoundEffect>
#include <QString>

namespace nuvar {

class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject* parent = nullptr);

    void play(const std::string& path) override;
    void stop() override;

    // The file being played or loaded; empty when nothing is.
    QString currentFile() const;
    // Loading, Ready once the file is decoded, Error when it cannot be.
    QSoundEffect::Status status() const;

private:
    QSoundEffect* m_effect;
};

} // namespace nuvar
