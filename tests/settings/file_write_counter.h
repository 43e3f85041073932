#pragma once

// Counts the writes and reads of one file as the kernel reports them (inotify on its folder): a
// file closed after writing, or another file renamed onto it, is one write; a file closed without
// writing is one read.

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <array>
#include <cstddef>
#include <sys/inotify.h>
#include <unistd.h>

namespace nuvar::test {

class FileWriteCounter {
public:
    explicit FileWriteCounter(const QString& file)
        : m_name(QFileInfo(file).fileName().toLocal8Bit()), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFileInfo(file).absolutePath().toLocal8Bit().constData(),
                              IN_CLOSE_WRITE | IN_MOVED_TO | IN_CLOSE_NOWRITE);
    }
    ~FileWriteCounter() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    bool watching() const { return m_fd >= 0; }

    // The writes since the counter was made.
    int writes() {
        drain();
        return m_writes;
    }
    // The reads since the counter was made.
    int reads() {
        drain();
        return m_reads;
    }

private:
    void drain() {
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer.data(), buffer.size());
            if (length <= 0)
                break;
            for (std::size_t at = 0; at < std::size_t(length);) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && m_name == QByteArray(event->name))
                    ++((event->mask & IN_CLOSE_NOWRITE) ? m_reads : m_writes);
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    QByteArray m_name;
    int m_fd;
    int m_writes = 0;
    int m_reads = 0;
};

} // namespace nuvar::test
