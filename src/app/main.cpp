#include "app/guarded_application.h"
#include "app/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    nuvar::GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nuvar"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(NUVAR_VERSION_MAJOR)
                                            .arg(NUVAR_VERSION_MINOR)
                                            .arg(NUVAR_VERSION_PATCH));
    QApplication::setDesktopFileName(QStringLiteral("nuvar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nuvar/icon.svg")));
    // The program lives on in the tray while its window is hidden; it ends through its own commands.
    QApplication::setQuitOnLastWindowClosed(false);

    // arguments() holds what Qt left after taking its own options (-platform, -display ...).
    nuvar::Program program(QApplication::arguments().mid(1));
    if (!program.startUp())
        return 0; // another instance runs: end at once, as it is
    return QApplication::exec();
}
