#pragma once

// Watches the machine's clock for jumps: a resume from sleep (logind's PrepareForSleep on the
// system bus, where there is one) and, everywhere, a UTC clock that moves away from the monotonic
// clock (sleep, a clock set by hand or by the network). The jump is told on the cycle's clock,
// the location's own. A change of location or offset moves that clock too, but is no jump: the
// prayers of the new place come at their times.

#include "core/clock.h"
#include "scheduler/clock_jumps.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

namespace nuvar {

class ClockJumpWatch : public QObject {
    Q_OBJECT
public:
    ClockJumpWatch(const Clock& utcClock, const Clock& cycleClock,
                   std::function<void(const ClockJump&)> onJump, QObject* parent = nullptr);

    // Reads both clocks once; call it before every use of the clock that a jump would mislead.
    void check();

private slots:
    void onPrepareForSleep(bool goingToSleep);

private:
    const Clock& m_utcClock;
    const Clock& m_cycleClock;
    std::function<void(const ClockJump&)> m_onJump;
    QElapsedTimer m_monotonic;
    ClockJumpDetector m_detector;
};

} // namespace nuvar
