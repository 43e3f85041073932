#pragma once

// Watches the machine's clock for jumps: a resume from sleep (logind's PrepareForSleep on the
// system bus, where there is one) and, everywhere, a UTC clock that moves away from the monotonic
// clock (sleep, a clock set by hand or by the network). The jump is told on the cycle's clock,
// the location's own. A change of location or offset moves that clock too, but is no jump: the
// prayers of the new place come at their times.
//
// A change of the machine's time zone is told the same way, at once: the machine's local time
// moves (and with it the cycle's clock for a location without a zone of its own). It is seen in
// the zone file (/etc/localtime, a link into the time-zone data, replaced or rewritten) and in
// timedated's PropertiesChanged on the system bus, where it runs.

#include "core/clock.h"
#include "scheduler/clock_jumps.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>

namespace nuvar {

class ClockJumpWatch : public QObject {
    Q_OBJECT
public:
    // The zone file that sets the machine's local time; empty while TZ overrides it for this
    // program, whose local time then cannot change.
    static QString machineZoneFile();

    // zoneFile: the file whose change is a change of zone (machineZoneFile; tests give another).
    ClockJumpWatch(const Clock& utcClock, const Clock& cycleClock,
                   std::function<void(const ClockJump&)> onJump, QObject* parent = nullptr,
                   const QString& zoneFile = machineZoneFile());

    // Reads both clocks once; call it before every use of the clock that a jump would mislead.
    void check();

private slots:
    void onPrepareForSleep(bool goingToSleep);
    // Looks at the zone file again; tells a jump when its zone is not the one seen before.
    void checkZone();

private:
    void watchZoneFile();

    const Clock& m_utcClock;
    const Clock& m_cycleClock;
    std::function<void(const ClockJump&)> m_onJump;
    QElapsedTimer m_monotonic;
    ClockJumpDetector m_detector;
    // The cycle's clock less UTC at the last reading: where the cycle stood before a zone change.
    double m_cycleOffset = 0.0;
    QString m_zoneFile;
    QByteArray m_zone; // the zone file's content, as last seen
    QFileSystemWatcher m_zoneWatcher;
};

} // namespace nuvar
