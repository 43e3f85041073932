#pragma once

// The program's own small files (the registry file, its lock, the copy of a damaged registry, the
// autostart entry), read and written only as regular files.
//
// A symbolic link, a FIFO, a device or a folder in the place of one of them is refused with a
// report, never followed or waited on: a link planted at ~/.config/brenlo/registry.ini must not
// make the program overwrite the file it points to (as root, a system file), and a FIFO or
// /dev/zero must not hang the program or fill its memory. Failures are thrown as FailureError
// whose description names the file and what is wrong with it.

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvar {

// The whole file, or nullopt when there is none. Refuses anything but a regular file, and a
// file larger than maxBytes (InvalidFileFormat).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// Replaces the file with the bytes in one rename: a new file beside it is written, flushed to
// the disk and renamed over it, so a crash or a full disk leaves the old file or the new one,
// whole. The file keeps its permissions. Refuses a path that holds anything but a regular file.
void replaceRegularFile(const QString& path, const QByteArray& bytes);

// An exclusive lock between processes, held while the object lives: a lock file that only
// exists while it is held (a process killed while holding it lets go with its descriptors).
class FileLock {
public:
    // Waits up to waitMs for another holder to let go; throws FailureError when the lock file
    // cannot be made (a link or a FIFO in its place, an unwritable folder) or the wait runs out.
    FileLock(const QString& path, int waitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace nuvar
