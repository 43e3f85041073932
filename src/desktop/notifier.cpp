/*
 * Shows notifications through the freedesktop service on the session bus, sending every call
 * asynchronously. Each tag is mapped to the id the service returned for it, so a second notify of
 * the tag asks the service to replace that notification and withdraw closes it by id. The
 * service's ActionInvoked and NotificationClosed signals are turned back into tags through the
 * same map. With no session bus, the constructor connects nothing and notify does nothing.
 */
#include "desktop/notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace nuvar {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

void FreedesktopNotifier::notify(const QString& tag, const QString& summary, const QString& body,
                                 const QList<NotificationAction>& actions) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QStringList actionList;
    for (const NotificationAction& action : actions)
        actionList << action.key << action.label;
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("nuvar"));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    QDBusMessage message = call(QStringLiteral("Notify"));
    // Notify takes its arguments in this order. The tag's shown id is the one to replace, and 0
    // asks for a new notification. The action list alternates key and label, and -1 leaves the
    // expiry to the service.
    message << QStringLiteral("nuvar") << m_shown.value(tag, 0u) << QStringLiteral("nuvar") << summary << body
            << actionList << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, tag](QDBusPendingCallWatcher* finished) {
                // The tag gets its id only when the reply comes back; a failed call leaves the map
                // as it was.
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isValid())
                    m_shown.insert(tag, reply.value());
                finished->deleteLater();
            });
}

void FreedesktopNotifier::withdraw(const QString& tag) {
    const auto shown = m_shown.constFind(tag);
    if (shown == m_shown.constEnd())
        return;
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << shown.value();
    // The id is forgotten before the call goes out, so the next notify of the tag starts a new
    // notification.
    m_shown.erase(shown);
    QDBusConnection::sessionBus().asyncCall(message);
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& key) {
    const QString tag = m_shown.key(id);
    if (!tag.isEmpty())
        actionPicked(tag, key);
}

void FreedesktopNotifier::onNotificationClosed(uint id, uint) {
    const QString tag = m_shown.key(id);
    if (!tag.isEmpty())
        m_shown.remove(tag);
}

} // namespace nuvar
