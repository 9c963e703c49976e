#include "SingleAppServer.h"

#include "IpcLog.h"

#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Whether the other end of @p connection runs as this process's user, as the kernel recorded it.
bool isSameUserPeer(const QLocalSocket *connection)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    const int fd = int(connection->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

} // namespace

SingleAppServer::SingleAppServer(const QString &name, QObject *parent)
    : QObject(parent)
{
    // A socket file left by a crashed instance must not block listening.
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name))
        IPC_LOG("Unable to start the local server: %s", qUtf8Printable(m_server.errorString()));
    connect(&m_server, &QLocalServer::newConnection, this, &SingleAppServer::onNewConnection);
}

void SingleAppServer::onNewConnection()
{
    while (QLocalSocket *connection = m_server.nextPendingConnection()) {
        // The connection itself is the whole request: nothing is read from it. Only a process of
        // the same user may ask this instance to show its window.
        if (isSameUserPeer(connection))
            emit sigShowWindowReq();
        else
            IPC_LOG("Ignoring a show request of another user");
        connection->abort();
        connection->deleteLater();
    }
}

SingleAppClient::SingleAppClient(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

bool SingleAppClient::sendShowWindowReq()
{
    m_socket.connectToServer(m_name, QIODevice::ReadWrite);
    if (m_socket.state() != QLocalSocket::ConnectedState)
        return false;
    // A socket another user made is not the user's running instance.
    if (!isSameUserPeer(&m_socket)) {
        IPC_LOG("The show-window socket %s belongs to another user", qUtf8Printable(m_name));
        m_socket.abort();
        return false;
    }
    return true;
}
