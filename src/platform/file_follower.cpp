/*
 * Watches a file and its folder, gathers each burst of watcher events with a single-shot timer,
 * and emits changed() only when a stat snapshot of the file differs from the one last recorded by
 * follow, noteOwnWrite or an earlier change.
 */
#include "platform/file_follower.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace nuvar {

namespace {
// Every event restarts the timer, so changed() comes at most once, 50 ms after the last event of a
// burst.
constexpr int kGatherMs = 50;

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}
} // namespace

FileFollower::FileFollower(QObject* parent) : QObject(parent) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(kGatherMs);
    connect(&m_gather, &QTimer::timeout, this, [this] {
        watchFile(); // a rename drops the watch on the file that was replaced
        const FileState now = stateNow();
        if (now == m_seen)
            return;
        m_seen = now;
        emit changed();
    });
    const auto touched = [this] { m_gather.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, touched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, touched);
}

void FileFollower::follow(const QString& file) {
    m_file = file;
    m_seen = stateNow();
    const QString folder = QFileInfo(file).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    watchFile();
}

void FileFollower::noteOwnWrite() {
    m_seen = stateNow();
}

FileFollower::FileState FileFollower::stateNow() const {
    struct stat info {};
    // An empty path or a failed stat gives the default state with exists false, so a file that
    // appears or disappears differs from what was seen.
    if (m_file.isEmpty() || ::stat(QFile::encodeName(m_file).constData(), &info) != 0)
        return {};
    return FileState{true,
                     static_cast<std::uint64_t>(info.st_dev),
                     static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size),
                     nanoseconds(info.st_mtim),
                     nanoseconds(info.st_ctim)};
}

void FileFollower::watchFile() {
    if (QFileInfo::exists(m_file) && !m_watcher.files().contains(m_file))
        m_watcher.addPath(m_file);
}

} // namespace nuvar
