#include "app/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace nuvar {

QString runtimeFile(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name);
}

InstanceLock::InstanceLock() : InstanceLock(runtimeFile(QStringLiteral("nuvar.lock"))) {}

InstanceLock::InstanceLock(const QString& lockFile) : m_lock(std::make_unique<QLockFile>(lockFile)) {
    // A running instance holds the lock however long it runs; only a dead owner makes it stale.
    m_lock->setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    if (m_lock->isLocked())
        return true;
    const bool locked = m_lock->tryLock(0);
    m_another = !locked && m_lock->error() == QLockFile::LockFailedError;
    return locked;
}

} // namespace nuvar
