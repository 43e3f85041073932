#include "app/window_platform.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace nuvar {

SessionEnvironment SessionEnvironment::current() {
    return {qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
}

QByteArray platformToRequest(const SessionEnvironment& environment, const QStringList& arguments) {
    if (!environment.qpaPlatform.isEmpty())
        return {};
    // Qt reads "--platform" as "-platform"; the program's own name is no option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return {};
    }
    if (environment.waylandDisplay.isEmpty())
        return {};
    // Without Xwayland the session's own protocol: Qt would otherwise try X11 first on some
    // desktops and end for want of a display. With it, Qt falls back to the session's protocol
    // when the X display does not answer.
    return environment.display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb;wayland");
}

PlatformCommandLine::PlatformCommandLine(int argc, char** argv, const QByteArray& platform)
    : m_platform(platform) {
    for (int i = 0; i < argc; ++i) {
        m_pointers.push_back(argv[i]);
        if (i == 0 && !m_platform.isEmpty()) {
            m_pointers.push_back(m_option.data());
            m_pointers.push_back(m_platform.data());
        }
    }
    m_argc = static_cast<int>(m_pointers.size());
    m_pointers.push_back(nullptr); // argv[argc] is null, as the C runtime leaves it
}

QString sessionLimitsNote(const QString& platformName) {
    if (!platformName.startsWith(QLatin1String("wayland")))
        return {};
    return QCoreApplication::translate("WindowPlatform",
                                       "This Wayland session does not let nuvar shape, place or keep its "
                                       "windows on top, nor make them translucent; with Xwayland it can.");
}

} // namespace nuvar
