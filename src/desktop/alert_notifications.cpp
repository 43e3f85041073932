#include "desktop/alert_notifications.h"

#include <QCoreApplication>

namespace nuvar {

namespace {

const QString kAdhanTag = QStringLiteral("adhan");
const QString kWarningTag = QStringLiteral("warning");
const QString kStopAdhan = QStringLiteral("stop-adhan");
// Every text is spoken twice in a row; the second saying is no new warning.
constexpr qint64 kRepeatWithinMs = 60'000;

} // namespace

AlertNotifications::AlertNotifications(SoundPlayer& player, Speaker& speaker, Notifier& notifier,
                                       std::function<bool()> enabled)
    : m_realPlayer(player), m_realSpeaker(speaker), m_notifier(notifier), m_enabled(std::move(enabled)) {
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

void AlertNotifications::NotifyingSpeaker::say(const SpokenText& text) {
    const bool repeated =
        text.text == m_lastText && m_sinceLastText.isValid() && m_sinceLastText.elapsed() < kRepeatWithinMs;
    // Shown in the user's language whatever the voice speaks.
    if (!repeated && m_owner.m_enabled())
        m_owner.m_notifier.notify(kWarningTag, QStringLiteral("nuvar"), QString::fromStdString(text.text),
                                  {});
    m_lastText = text.text;
    m_sinceLastText.start();
    m_owner.m_realSpeaker.say(text);
}

} // namespace nuvar
