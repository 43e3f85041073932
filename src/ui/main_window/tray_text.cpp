#include "ui/main_window/tray_text.h"

namespace nuvar {

QString trayTooltip(const QString& countdown) {
    const QChar cr(13);
    const QString tip = QStringLiteral(" ") + cr + countdown + cr + cr + QStringLiteral("  ");
    return tip.left(kTrayTipLength).leftJustified(kTrayTipLength, QLatin1Char(' '));
}

TrayAction TrayClickReader::read(QSystemTrayIcon::ActivationReason reason, qint64 atMs) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        return TrayAction::Restore;
    case QSystemTrayIcon::Context:
        if (m_lastContextMs >= 0 && atMs - m_lastContextMs <= m_doubleClickMs) {
            m_lastContextMs = -1;
            return TrayAction::HideWindows;
        }
        m_lastContextMs = atMs;
        return TrayAction::PopupMenu;
    default:
        return TrayAction::None;
    }
}

} // namespace nuvar
