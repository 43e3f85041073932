/*
 * Carries a show-window request from a later start to the running program over a local socket. The
 * running program makes an InstanceHandOver and calls listen. Each connection it accepts is read
 * up to one line, and a line equal to "show\n" emits windowRequested. A later start calls the
 * static requestWindow, which retries the connection until its deadline, writes that line and
 * disconnects.
 */
#include "app/instance_handover.h"

#include "app/instance_lock.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace nuvar {

namespace {
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// A request is one short line; anything longer is no request of ours.
constexpr qint64 kLongestRequest = 64;
} // namespace

QString InstanceHandOver::defaultSocket() {
    return runtimeFile(QStringLiteral("nuvar.socket"));
}

InstanceHandOver::InstanceHandOver(QString socket, QObject* parent)
    : QObject(parent), m_socket(std::move(socket)) {
    // Limits the socket's access to the user who runs the program.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceHandOver::accept);
}

bool InstanceHandOver::listen() {
    QLocalServer::removeServer(m_socket);
    return m_server.listen(m_socket);
}

void InstanceHandOver::accept() {
    while (QLocalSocket* connection = m_server.nextPendingConnection()) {
        const auto read = [this, connection] {
            if (!connection->canReadLine()) {
                // With no full line yet, more than 64 waiting bytes ends the connection. Fewer
                // bytes wait for the next readyRead.
                if (connection->bytesAvailable() > kLongestRequest)
                    connection->abort();
                return;
            }
            // Reads at most 64 bytes, so a longer line is cut off and can never equal the request.
            const QByteArray request = connection->readLine(kLongestRequest + 1);
            // One line per connection: disconnecting makes the disconnected signal delete the
            // socket through deleteLater.
            connection->disconnectFromServer();
            if (request == kShowRequest)
                emit windowRequested();
        };
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, read);
        read(); // the request may have come with the connection
    }
}

bool InstanceHandOver::requestWindow(const QString& socket, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket connection;
    // The running program may still be starting and not listen yet.
    for (;;) {
        connection.connectToServer(socket);
        // The wait is never below 1 ms, so even when the deadline has nearly passed there is one
        // short attempt.
        if (connection.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        // Waits 100 ms between attempts until the deadline passes.
        QThread::msleep(100);
    }
    connection.write(kShowRequest);
    const bool sent =
        connection.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    connection.disconnectFromServer();
    // disconnectFromServer closes only after pending data is written, so a socket still connected
    // is given up to a second more.
    if (connection.state() != QLocalSocket::UnconnectedState)
        connection.waitForDisconnected(1000);
    // True means the line was written. It does not say whether the running program acted on it.
    return sent;
}

} // namespace nuvar
