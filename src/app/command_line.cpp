/*
 * Joins the arguments with spaces and looks for a lower-case m.
 */
#include "app/command_line.h"

namespace nuvar {

bool startsMinimised(const QStringList& argumentsAfterQt) {
    return argumentsAfterQt.join(QLatin1Char(' ')).contains(QLatin1Char('m'), Qt::CaseSensitive);
}

} // namespace nuvar
