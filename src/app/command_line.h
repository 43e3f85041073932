#pragma once

#include <QStringList>

namespace nuvar {

// Whether the program starts minimised into the tray: a lower-case "m" anywhere in the
// arguments (without the program's path) that Qt has left after taking its own options, so
// "-m" does and "-platform xcb" does not.
bool startsMinimised(const QStringList& argumentsAfterQt);

} // namespace nuvar
