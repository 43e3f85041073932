#include "desktop/alert_notifications.h"

#include <QCoreApplication>

namespace nuvar {

namespace {

const QString kAdhanTag = QStringLiteral("adhan");
const QString kWarningTag = QStringLiteral("warning");
const QString kStopAdhan = QStringLiteral("stop-adhan");

} // namespace

AlertNotifications::AlertNotifications(SoundPlayer& player, Notifier& notifier, std::function<bool()> enabled)
    : m_realPlayer(player), m_notifier(notifier), m_enabled(std::move(enabled)) {
    m_notifier.setActionHandler([this](const QString& tag, const QString& key) {
        if (tag == kAdhanTag && key == kStopAdhan)
            m_player.stop();
    });
}

void AlertNotifications::NotifyingPlayer::play(const std::string& path) {
    // Told before the sound starts: a file that cannot be played still leaves the notice.
    if (m_owner.m_enabled())
        m_owner.m_notifier.notify(
            kAdhanTag, QStringLiteral("nuvar"),
            //: The notification at the prayer's time; Adan is the call to prayer.
            QCoreApplication::translate("AlertNotifications", "It is time for Adan."),
            //: The notification's button that stops the call to prayer being played.
            {{kStopAdhan, QCoreApplication::translate("AlertNotifications", "Stop adhan")}});
    m_owner.m_realPlayer.play(path);
}

void AlertNotifications::NotifyingPlayer::stop() {
    m_owner.m_realPlayer.stop();
    m_owner.m_notifier.withdraw(kAdhanTag);
}

void AlertNotifications::notifyWarning(const std::string& text) {
    if (m_enabled())
        m_notifier.notify(kWarningTag, QStringLiteral("nuvar"), QString::fromStdString(text), {});
}

} // namespace nuvar
