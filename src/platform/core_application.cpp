/*
 * Makes a QCoreApplication once, only when none exists, with static argc and argv that live as
 * long as it does.
 */
#include "platform/core_application.h"

#include <QCoreApplication>

namespace nuvar {

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "nuvar";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace nuvar
