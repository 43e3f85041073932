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

// Where the icon sits. An XEmbed tray passes the clicks on as they come; a StatusNotifier host
// (KDE, GNOME's AppIndicator extension) reports only activate, secondary activate and a request
// for the menu, which it mostly shows by itself.
enum class TrayKind { XEmbed, StatusNotifier };

// Qt reports a left release (Trigger), a left double-click and a right press (Context), but no
// right double-click: in an XEmbed tray a second Context within the double-click interval stands
// for it. A StatusNotifier host has no right double-click to report, and every menu request is
// one: its secondary activate (a middle click) hides the windows instead.
class TrayClickReader {
public:
    explicit TrayClickReader(int doubleClickMs, TrayKind kind = TrayKind::XEmbed)
        : m_doubleClickMs(doubleClickMs), m_kind(kind) {}
    TrayAction read(QSystemTrayIcon::ActivationReason reason, qint64 atMs);
    TrayKind kind() const { return m_kind; }

private:
    int m_doubleClickMs;
    TrayKind m_kind;
    qint64 m_lastContextMs = -1;
};

// Whether Qt puts the tray icon on a StatusNotifier host: a watcher on the session bus that
// has a host registered. Asked once, before the first tray icon exists, as Qt does.
TrayKind sessionTrayKind();

} // namespace nuvar
