#include "SingleAppServer.h"

#include "IpcLog.h"

#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Only a process of the same user may ask this instance to show its window.
bool isSameUserPeer(const QLocalSocket *connection)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    const int fd = int(connection->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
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
        // The connection itself is the whole request: nothing is read from it.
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
    return m_socket.state() == QLocalSocket::ConnectedState;
}
