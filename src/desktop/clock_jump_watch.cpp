#include "desktop/clock_jump_watch.h"

#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>

namespace nuvar {

namespace {

// A zone file is a few kilobytes; anything far larger is no zone and is not read whole.
constexpr qint64 kLargestZoneFile = 1 << 20;

// The zone's rules, read through the link: what the local time follows. Two names of one zone
// (a link set to an alias, a link made a copy) are no change; new rules under the link are.
QByteArray zoneOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kLargestZoneFile) : QByteArray();
}

} // namespace

QString ClockJumpWatch::machineZoneFile() {
    return qEnvironmentVariableIsSet("TZ") ? QString() : QStringLiteral("/etc/localtime");
}

ClockJumpWatch::ClockJumpWatch(const Clock& utcClock, const Clock& cycleClock,
                               std::function<void(const ClockJump&)> onJump, QObject* parent,
                               const QString& zoneFile)
    : QObject(parent), m_utcClock(utcClock), m_cycleClock(cycleClock), m_onJump(std::move(onJump)),
      m_zoneFile(zoneFile) {
    // CLOCK_MONOTONIC: it does not count the time the machine sleeps.
    m_monotonic.start();
    check();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(onPrepareForSleep(bool)));
    if (m_zoneFile.isEmpty())
        return;
    m_zone = zoneOf(m_zoneFile);
    // The folder tells of a file replaced or a link set anew (timedated, tzdata's configuration);
    // the file itself of one rewritten in place.
    m_zoneWatcher.addPath(QFileInfo(m_zoneFile).absolutePath());
    watchZoneFile();
    connect(&m_zoneWatcher, &QFileSystemWatcher::directoryChanged, this, &ClockJumpWatch::checkZone);
    connect(&m_zoneWatcher, &QFileSystemWatcher::fileChanged, this, &ClockJumpWatch::checkZone);
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                    this, SLOT(checkZone()));
}

void ClockJumpWatch::watchZoneFile() {
    // The watch follows the link to the file it pointed at when it was set; after the link or the
    // file was replaced, it is the new one that must be watched.
    if (!m_zoneWatcher.files().isEmpty())
        m_zoneWatcher.removePaths(m_zoneWatcher.files());
    if (QFileInfo::exists(m_zoneFile))
        m_zoneWatcher.addPath(m_zoneFile);
}

void ClockJumpWatch::check() {
    const double utc = m_utcClock.now();
    const double cycle = m_cycleClock.now();
    if (const auto jump = m_detector.sample(utc, static_cast<double>(m_monotonic.nsecsElapsed()) / 1e9)) {
        const double offset = cycle - utc;
        m_onJump({jump->before + offset, jump->after + offset});
    }
    m_cycleOffset = cycle - utc;
}

void ClockJumpWatch::checkZone() {
    watchZoneFile();
    QByteArray zone = zoneOf(m_zoneFile);
    if (zone == m_zone)
        return; // another file of the folder, or the same zone set again
    m_zone = std::move(zone);
    const double utc = m_utcClock.now();
    const double before = utc + m_cycleOffset;
    m_cycleOffset = m_cycleClock.now() - utc;
    m_onJump({before, utc + m_cycleOffset});
}

void ClockJumpWatch::onPrepareForSleep(bool) {
    // Going to sleep, the last moment before it is noted; on waking the timers may not have run
    // yet, and the display and the alerts learn of the jump at once rather than at the next tick.
    check();
}

} // namespace nuvar
