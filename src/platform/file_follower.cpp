#include "platform/file_follower.h"

#include <QFileInfo>

namespace nuvar {

namespace {
constexpr int kGatherMs = 50;
} // namespace

FileFollower::FileFollower(QObject* parent) : QObject(parent) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(kGatherMs);
    connect(&m_gather, &QTimer::timeout, this, [this] {
        watchFile(); // a rename drops the watch on the file that was replaced
        emit changed();
    });
    const auto touched = [this] { m_gather.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, touched);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, touched);
}

void FileFollower::follow(const QString& file) {
    m_file = file;
    const QString folder = QFileInfo(file).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    watchFile();
}

void FileFollower::watchFile() {
    if (QFileInfo::exists(m_file) && !m_watcher.files().contains(m_file))
        m_watcher.addPath(m_file);
}

} // namespace nuvar
