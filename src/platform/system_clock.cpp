#include "platform/system_clock.h"

#include "core/datetime.h"

#include <QDateTime>

namespace nuvar {

namespace {

double dateValueOf(const QDateTime& moment) {
    // Read once, so the date and the time of day belong to the same moment.
    const QDate date = moment.date();
    const QTime time = moment.time();
    return toDateValue(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()) +
           time.msec() / 86'400'000.0;
}

} // namespace

double SystemClock::now() const {
    return dateValueOf(QDateTime::currentDateTime());
}

double SystemUtcClock::now() const {
    return dateValueOf(QDateTime::currentDateTimeUtc());
}

} // namespace nuvar
