#pragma once

// The adhan and the warnings as desktop notifications besides the sound and the speech: the
// adhan's notification carries a "Stop adhan" action that stops the sound. The alerts are given
// the player below in place of the real one, which it passes everything on to, and this as their
// warning notifier. A setting turns the notifications off; the sound and the speech stay as they
// are.

#include "desktop/notifier.h"
#include "scheduler/alerts.h"

#include <functional>
#include <string>

namespace nuvar {

class AlertNotifications : public WarningNotifier {
public:
    AlertNotifications(SoundPlayer& player, Notifier& notifier, std::function<bool()> enabled);

    SoundPlayer& player() { return m_player; }
    // A warning, once as it is given (it is spoken twice).
    void notifyWarning(const std::string& text) override;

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

    SoundPlayer& m_realPlayer;
    Notifier& m_notifier;
    std::function<bool()> m_enabled;
    NotifyingPlayer m_player{*this};
};

} // namespace nuvar
