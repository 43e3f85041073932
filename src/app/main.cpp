#include "app/guarded_application.h"
#include "app/program.h"
#include "app/window_platform.h"
#include "cli/help_text.h"
#include "platform/regular_file.h"
#include "settings/program_paths.h"
#include "ui/common/right_to_left.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

// Without a session bus address the D-Bus library starts a bus of its own (through dbus-launch on
// the X display) the first time Qt asks for one, which costs the start and leaves a daemon
// behind. Where no session bus runs, the program goes without: the tray falls back to XEmbed and
// notifications to nothing, as they do on any desktop without a bus.
void noSessionBusStart() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return; // the user's bus, which the library finds there by itself
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// Qt on X11 hands its windows' pixels to the server in shared memory, and before it paints a
// window again it waits for the server to have read them: a round trip that wakes the program
// twice at every frame of the tray icon's animation. The few small pictures this program paints
// go over the X connection instead. True when it was switched off here.
bool noSharedMemoryImages() {
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return false;
    qputenv("QT_XCB_NO_MITSHM", "1");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work on a bare terminal too.
    if (const auto asked =
            nuvar::cli::answerDesktopInformationRequest({argv + (argc > 0 ? 1 : 0), argv + argc});
        asked.handled)
        return asked.status;
    noSessionBusStart();
    nuvar::reportFileSizeLimitAsFailure();
    if (const QString problem = nuvar::ProgramPaths::missingHomeFolder(); !problem.isEmpty()) {
        std::fprintf(stderr, "nuvar: %s\n", qPrintable(problem));
        return 1;
    }
    // The window system is chosen before the application object exists: it connects at once.
    QStringList commandLine;
    for (int i = 0; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    nuvar::PlatformCommandLine platformCommandLine(
        argc, argv, nuvar::platformToRequest(nuvar::SessionEnvironment::current(), commandLine));
    const bool sharedMemoryOff = noSharedMemoryImages();
    nuvar::GuardedApplication application(platformCommandLine.argc(), platformCommandLine.argv());
    if (sharedMemoryOff)
        qunsetenv("QT_XCB_NO_MITSHM"); // read at the connection; the programs it opens keep theirs
    QApplication::setApplicationName(QStringLiteral("nuvar"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(NUVAR_VERSION_MAJOR)
                                            .arg(NUVAR_VERSION_MINOR)
                                            .arg(NUVAR_VERSION_PATCH));
    QApplication::setDesktopFileName(QStringLiteral("nuvar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nuvar/icon.svg")));
    // The program lives on in the tray while its window is hidden; it ends through its own commands.
    QApplication::setQuitOnLastWindowClosed(false);
    // Right to left, the dialogs' hand-placed controls change sides as Qt's layouts do.
    application.installEventFilter(new nuvar::HandPlacedMirror(&application));

    // arguments() holds what Qt left after taking its own options (-platform, -display ...).
    nuvar::Program program(QApplication::arguments().mid(1));
    if (!program.startUp())
        return 0; // another instance runs: end at once, as it is
    return QApplication::exec();
}
