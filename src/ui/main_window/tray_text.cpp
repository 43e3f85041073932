/*
 * Builds the tray tooltip, turns Qt's tray activations into actions, and detects once per run
 * whether the session has a StatusNotifier host. TrayClickReader keeps the time of the last right
 * press so that a second one soon after counts as a right double-click.
 */
#include "ui/main_window/tray_text.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QGuiApplication>

namespace nuvar {

QString trayTooltip(const QString& countdown) {
    const QChar cr(13);
    const QString tip = QStringLiteral(" ") + cr + countdown + cr + cr + QStringLiteral("  ");
    // For example, "5 Minutes for ASR" makes a 23-character tip padded with 41 blanks.
    return tip.left(kTrayTipLength).leftJustified(kTrayTipLength, QLatin1Char(' '));
}

TrayAction TrayClickReader::read(QSystemTrayIcon::ActivationReason reason, qint64 atMs) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        return TrayAction::Restore;
    case QSystemTrayIcon::Context:
        if (m_kind == TrayKind::StatusNotifier)
            return TrayAction::PopupMenu;
        // Resetting to -1 makes a third quick press open the menu again rather than hide twice.
        if (m_lastContextMs >= 0 && atMs - m_lastContextMs <= m_doubleClickMs) {
            m_lastContextMs = -1;
            return TrayAction::HideWindows;
        }
        m_lastContextMs = atMs;
        return TrayAction::PopupMenu;
    case QSystemTrayIcon::MiddleClick:
        return m_kind == TrayKind::StatusNotifier ? TrayAction::HideWindows : TrayAction::None;
    default:
        return TrayAction::None;
    }
}

TrayKind sessionTrayKind() {
    // Evaluated on the first call only; later changes on the bus are not seen.
    static const TrayKind kind = [] {
        // Only the desktop platforms put a tray icon on the bus; elsewhere (offscreen) a
        // watcher of the session the program happens to run in must not change its clicks.
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
            return TrayKind::XEmbed;
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher))
            return TrayKind::XEmbed;
        QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
        // An unreadable property gives an invalid value whose toBool is false, so XEmbed.
        return host.property("IsStatusNotifierHostRegistered").toBool() ? TrayKind::StatusNotifier
                                                                        : TrayKind::XEmbed;
    }();
    return kind;
}

} // namespace nuvar
