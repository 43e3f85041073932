#include "desktop/clock_jump_watch.h"

#include <QDBusConnection>

namespace nuvar {

ClockJumpWatch::ClockJumpWatch(const Clock& utcClock, const Clock& cycleClock,
                               std::function<void(const ClockJump&)> onJump, QObject* parent)
    : QObject(parent), m_utcClock(utcClock), m_cycleClock(cycleClock), m_onJump(std::move(onJump)) {
    // CLOCK_MONOTONIC: it does not count the time the machine sleeps.
    m_monotonic.start();
    check();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(onPrepareForSleep(bool)));
}

void ClockJumpWatch::check() {
    const double utc = m_utcClock.now();
    if (const auto jump = m_detector.sample(utc, static_cast<double>(m_monotonic.nsecsElapsed()) / 1e9)) {
        const double offset = m_cycleClock.now() - utc;
        m_onJump({jump->before + offset, jump->after + offset});
    }
}

void ClockJumpWatch::onPrepareForSleep(bool) {
    // Going to sleep, the last moment before it is noted; on waking the timers may not have run
    // yet, and the display and the alerts learn of the jump at once rather than at the next tick.
    check();
}

} // namespace nuvar
