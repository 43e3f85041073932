#pragma once

// Follows a file that other programs write. A write shows as several events (the folder, the file
// gone, the new file put in its place by a rename): they are gathered into one changed(), and the
// file put in place is followed again. Events that leave the file as it was last seen (a lock or
// journal file beside it, the program's own write) are no change.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace nuvar {

class FileFollower : public QObject {
    Q_OBJECT
public:
    explicit FileFollower(QObject* parent = nullptr);

    // Follows the file and its folder (where a file replaced, or not there yet, shows).
    void follow(const QString& file);
    // The program has just written the file itself and knows what it holds: the events of that
    // write bring nothing to follow. A later write by anyone else still does.
    void noteOwnWrite();

signals:
    void changed();

private:
    // What tells one version of the file from another without reading it: a write by rename
    // gives another inode, one in place another size or modification time.
    struct FileState {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        bool operator==(const FileState&) const = default;
    };
    FileState stateNow() const;
    void watchFile();

    QString m_file;
    QFileSystemWatcher m_watcher;
    QTimer m_gather;
    FileState m_seen; // the file as last read or written by the program
};

} // namespace nuvar
