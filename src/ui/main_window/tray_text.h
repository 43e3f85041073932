#pragma once

// The tray icon's tooltip and the reading of its mouse actions.

#include <QString>
#include <QSystemTrayIcon>

namespace nuvar {

inline constexpr int kTrayTipLength = 64;

// " " CR countdown CR CR "  ", left-aligned in a 64-character field: padded with blanks when
// shorter, cut at 64 characters when longer.
QString trayTooltip(const QString& countdown);

// What a mouse action on the tray icon asks for.
enum class TrayAction { None, Restore, PopupMenu, HideWindows };

// Qt reports a left release (Trigger), a left double-click and a right press (Context), but no
// right double-click: a second Context within the double-click interval stands for it.
class TrayClickReader {
public:
    explicit TrayClickReader(int doubleClickMs) : m_doubleClickMs(doubleClickMs) {}
    TrayAction read(QSystemTrayIcon::ActivationReason reason, qint64 atMs);

private:
    int m_doubleClickMs;
    qint64 m_lastContextMs = -1;
};

} // namespace nuvar
