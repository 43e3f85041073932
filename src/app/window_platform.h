#pragma once

// The window system the desktop program runs on. In a Wayland session a program may not place
// its windows, keep them on top, cut them to an outline or make them translucent; through
// Xwayland all of that works. So when the session also offers an X display, the program asks
// Qt for its X11 platform, unless the user chose a platform.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvar {

// The variables of the session that decide, as read before the application object exists.
struct SessionEnvironment {
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM, the user's choice

    static SessionEnvironment current();
};

// The platforms the program asks Qt for, in Qt's order of trying: "xcb;wayland" in a Wayland
// session with an X display (Xwayland first, natively when it does not answer), "wayland" in one
// without, else empty (Qt's own choice stands). The arguments are the whole command line; a
// "-platform" among them, like QT_QPA_PLATFORM, is the user's choice.
QByteArray platformToRequest(const SessionEnvironment& environment, const QStringList& arguments);

// The command line handed to the application object: the original one, with "-platform NAME"
// after the program's name when a platform is to be requested. Qt keeps pointers into it, so it
// must live as long as the application object.
class PlatformCommandLine {
public:
    PlatformCommandLine(int argc, char** argv, const QByteArray& platform);

    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }

private:
    QByteArray m_option = "-platform";
    QByteArray m_platform;
    std::vector<char*> m_pointers;
    int m_argc = 0;
};

// The note for the status bar when the program runs natively on Wayland: which of its window
// features the session does not allow. Empty on other platforms.
QString sessionLimitsNote(const QString& platformName);

} // namespace nuvar
