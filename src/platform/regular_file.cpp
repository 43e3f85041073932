#include "platform/regular_file.h"

#include "core/failure.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace nuvar {

namespace {

std::string nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

ErrorNumber numberForErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrorNumber::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return ErrorNumber::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return ErrorNumber::PathNotFound;
    default:
        return ErrorNumber::PathFileAccessError;
    }
}

[[noreturn]] void failWithErrno(const QString& path, int error) {
    const ErrorNumber number = numberForErrno(error);
    throw FailureError(static_cast<int>(number), std::string(describe(number)) + " (" + nativePath(path) +
                                                     ": " + std::strerror(error) + ")");
}

// A failure whose detail a window words in its language: after the path, the pattern filled
// with the values.
[[noreturn]] void fail(ErrorNumber number, const QString& path, const char* pattern,
                       std::vector<std::string> values = {}, int count = -1) {
    throw FailureError(
        number, FailureDetail{"RegularFile", pattern, std::move(values), nativePath(path) + ": ", count});
}

// What stands at a path that is no regular file, in words.
const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a symbolic link, which the program does not follow");
    if (S_ISFIFO(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a FIFO, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a device, not a regular file");
    if (S_ISDIR(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a folder, not a regular file");
    if (S_ISSOCK(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a socket, not a regular file");
    return QT_TRANSLATE_NOOP("RegularFile", "not a regular file");
}

[[noreturn]] void failNotRegular(const QString& path, mode_t mode) {
    fail(ErrorNumber::PathFileAccessError, path, kindOf(mode));
}

// The open failed: a link (O_NOFOLLOW gives ELOOP) is named as such, the rest by its errno.
[[noreturn]] void failOpen(const QString& path, int error) {
    struct stat status {};
    if (error == ELOOP && ::lstat(nativePath(path).c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        failNotRegular(path, status.st_mode);
    failWithErrno(path, error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    // Closes now and gives close's own result, which reports late write errors on some file systems.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

void writeAll(int fd, const char* data, qint64 left, const QString& path) {
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(path, errno);
        }
        data += written;
        left -= written;
    }
}

// The status of the regular file at the path, nullopt when nothing is there; anything else
// there (a link included) is refused.
std::optional<struct stat> regularFileStatus(const QString& path) {
    struct stat status {};
    if (::lstat(nativePath(path).c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            failNotRegular(path, status.st_mode);
        return status;
    }
    if (errno == ENOENT)
        return std::nullopt;
    failWithErrno(path, errno);
}

// A name beside the file that no other writer uses: the process id and a counter.
QString temporaryNameFor(const QString& path) {
    static std::atomic<unsigned> counter{0};
    return path + QStringLiteral(".%1.%2.new").arg(::getpid()).arg(counter.fetch_add(1));
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    const std::string native = nativePath(path);
    // No waiting for a writer on a FIFO; a regular file reads as usual.
    const Descriptor fd(::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) // no file, or no folder to hold it
            return std::nullopt;
        failOpen(path, errno);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        failWithErrno(path, errno);
    if (!S_ISREG(status.st_mode))
        failNotRegular(path, status.st_mode);
    const auto tooLarge = [&] {
        fail(ErrorNumber::InvalidFileFormat, path,
             //: %1 is the largest size the program reads, in megabytes.
             QT_TRANSLATE_NOOP("RegularFile", "larger than %1 MB, not read"),
             {std::to_string(maxBytes / (1024 * 1024))});
    };
    if (status.st_size > maxBytes)
        tooLarge();

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(path, errno);
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > maxBytes)
            tooLarge();
    }
    return bytes;
}

bool regularFileExists(const QString& path) {
    return regularFileStatus(path).has_value();
}

bool writeRegularFile(const QString& path, ExistingFile existing,
                      const std::function<void(const FileWriter&)>& fill) {
    const std::string native = nativePath(path);
    const std::optional<struct stat> before = regularFileStatus(path);
    if (before && existing == ExistingFile::Keep)
        return false;

    const QString temporary = temporaryNameFor(path);
    const std::string nativeTemporary = nativePath(temporary);
    // 0666 less the user's umask for a new file, as any other program's new file.
    Descriptor fd(
        ::open(nativeTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        failWithErrno(path, errno);
    bool placed = true;
    try {
        if (before)
            ::fchmod(fd.get(), before->st_mode & 07777);
        fill([&](const char* data, qint64 size) { writeAll(fd.get(), data, size, path); });
        if (::fsync(fd.get()) != 0)
            failWithErrno(path, errno);
        if (fd.close() != 0)
            failWithErrno(path, errno);
        if (existing == ExistingFile::Keep) {
            // No-replace rename: a file put there meanwhile (another process's copy) stays.
            int moved =
                ::renameat2(AT_FDCWD, nativeTemporary.c_str(), AT_FDCWD, native.c_str(), RENAME_NOREPLACE);
            if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
                // A file system without it: a hard link fails just as well when the name is taken.
                moved = ::link(nativeTemporary.c_str(), native.c_str());
                if (moved == 0)
                    ::unlink(nativeTemporary.c_str());
            }
            if (moved != 0) {
                if (errno != EEXIST)
                    failWithErrno(path, errno);
                placed = false;
                ::unlink(nativeTemporary.c_str());
            }
        } else {
            // Looked at again: what was put there since the first look is held to the same rule.
            regularFileExists(path);
            // rename replaces the directory entry itself: a link put there in the last moment is
            // replaced, and the file it pointed to is left alone.
            if (::rename(nativeTemporary.c_str(), native.c_str()) != 0)
                failWithErrno(path, errno);
        }
    } catch (...) {
        ::unlink(nativeTemporary.c_str());
        throw;
    }
    return placed;
}

void replaceRegularFile(const QString& path, const QByteArray& bytes) {
    writeRegularFile(path, ExistingFile::Replace,
                     [&](const FileWriter& write) { write(bytes.constData(), bytes.size()); });
}

void reportFileSizeLimitAsFailure() {
    std::signal(SIGXFSZ, SIG_IGN);
}

FileLock::FileLock(const QString& path, int waitMs) : m_path(path) {
    const std::string native = nativePath(path);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0)
            failOpen(path, errno);
        Descriptor descriptor(fd);
        struct stat held {};
        if (::fstat(fd, &held) != 0)
            failWithErrno(path, errno);
        if (!S_ISREG(held.st_mode))
            failNotRegular(path, held.st_mode);

        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us removes the file as it lets go; a lock on a file that is no
            // longer at the path guards nothing, so take the one that is there now.
            struct stat current {};
            if (::stat(native.c_str(), &current) == 0 && current.st_dev == held.st_dev &&
                current.st_ino == held.st_ino) {
                m_fd = descriptor.release();
                return;
            }
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            failWithErrno(path, errno);
        if (std::chrono::steady_clock::now() >= deadline)
            fail(ErrorNumber::PathFileAccessError, path,
                 //: %n is a number of seconds.
                 QT_TRANSLATE_N_NOOP("RegularFile", "another program has held the lock for %n s"), {},
                 waitMs / 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FileLock::~FileLock() {
    if (m_fd < 0)
        return;
    // Removed while still held, so a waiter that then gets the old file sees it is gone.
    ::unlink(nativePath(m_path).c_str());
    ::close(m_fd);
}

} // namespace nuvar
