#pragma once

// The adhan and the warnings as desktop notifications besides the sound and the speech: the
// adhan's notification carries a "Stop adhan" action that stops the sound. The alerts are given
// the player and the speaker below in place of the real ones, which they pass everything on to.
// A setting turns the notifications off; the sound and the speech stay as they are.

#include "desktop/notifier.h"
#include "scheduler/alerts.h"

#include <QElapsedTimer>

#include <functional>
#include <string>

namespace nuvar {

class AlertNotifications {
public:
    AlertNotifications(SoundPlayer& player, Speaker& speaker, Notifier& notifier,
                       std::function<bool()> enabled);

    SoundPlayer& player() { return m_player; }
    Speaker& speaker() { return m_speaker; }

private:
    class NotifyingPlayer : public SoundPlayer {
    public:
        explicit NotifyingPlayer(AlertNotifications& owner) : m_owner(owner) {}
        void play(const std::string& path) override;
        void stop() override;
        bool isPlaying() const override { return m_owner.m_realPlayer.isPlaying(); }

    private:
        AlertNotifications& m_owner;
    };
    class NotifyingSpeaker : public Speaker {
    public:
        explicit NotifyingSpeaker(AlertNotifications& owner) : m_owner(owner) {}
        void say(const SpokenText& text) override;

    private:
        AlertNotifications& m_owner;
        std::string m_lastText;
        QElapsedTimer m_sinceLastText;
    };

    SoundPlayer& m_realPlayer;
    Speaker& m_realSpeaker;
    Notifier& m_notifier;
    std::function<bool()> m_enabled;
    NotifyingPlayer m_player{*this};
    NotifyingSpeaker m_speaker{*this};
};

} // namespace nuvar
