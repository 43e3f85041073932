#pragma once

// Tells the first running instance of the program from later ones: the first holds a lock file
// in the user's runtime folder for as long as it runs.

#include <QLockFile>
#include <QString>

#include <memory>

namespace nuvar {

// A file of the running program in the user's runtime folder ($XDG_RUNTIME_DIR, Qt's runtime
// location), or in the temporary folder without one.
QString runtimeFile(const QString& name);

class InstanceLock {
public:
    // The lock file in $XDG_RUNTIME_DIR (Qt's runtime location).
    InstanceLock();
    explicit InstanceLock(const QString& lockFile);

    // True when this process now holds the lock; false when another live instance does.
    // A lock left behind by a process that is gone is taken over.
    bool acquire();
    bool anotherInstanceRuns() const { return m_another; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_another = false;
};

} // namespace nuvar
