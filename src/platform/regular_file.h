#pragma once

// Every file the program writes (the registry file, its lock, the copy of a damaged registry,
// the autostart entry, reports, the user's copy of the database), and the files it reads back,
// are handled only as regular files.
//
// A symbolic link, a FIFO, a device or a folder in the place of one of them is refused with a
// report, never followed or waited on: a link planted at ~/.config/brenlo/registry.ini must not
// make the program overwrite the file it points to (as root, a system file), a report named
// after a device must not become a regular file in its place, and a FIFO or /dev/zero must not
// hang the program or fill its memory. Failures are thrown as FailureError whose description
// names the file and what is wrong with it.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace nuvar {

// The whole file, or nullopt when there is none. Refuses anything but a regular file, and a
// file larger than maxBytes (InvalidFileFormat).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// Whether a regular file stands at the path (false: nothing does). Anything else there, a link
// included, is refused.
bool regularFileExists(const QString& path);

// What writeRegularFile does when a regular file is already at the path.
enum class ExistingFile {
    Replace, // the new file takes its place (it keeps the old one's permissions)
    Keep,    // the old one stays and the new one is dropped
};

// Hands each piece of a file's bytes to the file being written.
using FileWriter = std::function<void(const char* data, qint64 size)>;

// The one way the program writes a file: `fill` writes the bytes through the writer into a new
// file beside the path, which is flushed to the disk and only then renamed into place, so a
// crash, a full disk or a file-size limit leaves the old file or the new one, whole, and never
// a temporary file. The rename happens only when the path holds nothing or a regular file (not
// a link); anything else is refused, before and again just before the rename. A failure of
// `fill` itself is passed on the same way. Returns false when Keep found a file already there.
bool writeRegularFile(const QString& path, ExistingFile existing,
                      const std::function<void(const FileWriter&)>& fill);

// writeRegularFile with the whole content at hand, replacing what is there.
void replaceRegularFile(const QString& path, const QByteArray& bytes);

// Makes the file-size limit (ulimit -f) a failed write (EFBIG) instead of a signal that ends
// the program on the spot. Called once at the start of each program.
void reportFileSizeLimitAsFailure();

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
