#include "platform/system_clock.h"

#include "core/datetime.h"

#include <QDateTime>

namespace nuvar {

double SystemClock::now() const {
    // Read once, so the date and the time of day belong to the same moment.
    const QDateTime local = QDateTime::currentDateTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return toDateValue(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()) +
           time.msec() / 86'400'000.0;
}

} // namespace nuvar
