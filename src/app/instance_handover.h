#pragma once

// A later start of the program hands over to the running one: it asks over a local socket in
// the user's runtime folder for the window, and the running program shows and raises it.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace nuvar {

class InstanceHandOver : public QObject {
    Q_OBJECT
public:
    // The socket in $XDG_RUNTIME_DIR (Qt's runtime location), beside the instance lock.
    static QString defaultSocket();

    explicit InstanceHandOver(QString socket = defaultSocket(), QObject* parent = nullptr);

    // The running program takes requests. Only the holder of the instance lock listens, so a
    // socket left behind by a program that is gone is removed first. False when it cannot.
    bool listen();

    // A later start asks the running program for its window, waiting up to timeoutMs while that
    // one may still be starting. True when the request was delivered.
    static bool requestWindow(const QString& socket, int timeoutMs);

signals:
    void windowRequested();

private:
    void accept();

    QString m_socket;
    QLocalServer m_server;
};

} // namespace nuvar
