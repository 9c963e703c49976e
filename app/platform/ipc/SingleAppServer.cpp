#include "SingleAppServer.h"

#include "IpcLog.h"

#include <QLocalSocket>

SingleAppServer::SingleAppServer(const QString &name, QObject *parent)
    : QObject(parent)
{
    // A socket file left by a crashed instance must not block listening.
    QLocalServer::removeServer(name);
    if (!m_server.listen(name))
        IPC_LOG("Unable to start the local server: %s", qUtf8Printable(m_server.errorString()));
    connect(&m_server, &QLocalServer::newConnection, this, &SingleAppServer::onNewConnection);
}

void SingleAppServer::onNewConnection()
{
    while (QLocalSocket *connection = m_server.nextPendingConnection()) {
        emit sigShowWindowReq();
        // The connection itself is the whole request.
        connection->abort();
        connection->deleteLater();
    }
}

SingleAppClient::SingleAppClient(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

void SingleAppClient::sendShowWindowReq()
{
    m_socket.connectToServer(m_name, QIODevice::ReadWrite);
}
