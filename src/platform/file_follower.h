#pragma once

// Follows a file that other programs write. A write shows as several events (the folder, the file
// gone, the new file put in its place by a rename): they are gathered into one changed(), and the
// file put in place is followed again.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace nuvar {

class FileFollower : public QObject {
    Q_OBJECT
public:
    explicit FileFollower(QObject* parent = nullptr);

    // Follows the file and its folder (where a file replaced, or not there yet, shows).
    void follow(const QString& file);

signals:
    void changed();

private:
    void watchFile();

    QString m_file;
    QFileSystemWatcher m_watcher;
    QTimer m_gather;
};

} // namespace nuvar
