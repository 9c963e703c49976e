/*
 * Re-emits a socket's signals with the wrapper's own pointer added. The constructor takes the
 * socket over and connects its signals to slots here, which pass them on and trace all but
 * readyRead. No data is read or buffered on the way: receivers fetch the socket through
 * getLocalSocket() and read from it themselves. On destruction the socket is silenced, then
 * aborted, then left to the event loop to delete.
 */
#include "QLocalSocketWrapper.h"

#include <QDebug>
#include <QLoggingCategory>

// Each connection's trace, in halvdesk and in the service (whose reconnect loop makes a connection every
// few seconds): shown only when QT_LOGGING_RULES asks for "halvdesk.ipc.socket.debug=true".
Q_LOGGING_CATEGORY(lcSocketWrapper, "halvdesk.ipc.socket", QtInfoMsg)

QLocalSocketWrapper::QLocalSocketWrapper(QLocalSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    qCDebug(lcSocketWrapper) << "QLocalSocketWrapper::QLocalSocketWrapper";
    // Without a socket nothing is connected, and getLocalSocket() returns null.
    if (!socket)
        return;
    // Ownership moves here, so a former parent no longer deletes the socket.
    if (socket->parent() != this)
        socket->setParent(this);
    connect(socket, &QLocalSocket::connected, this, &QLocalSocketWrapper::onSocketConnected);
    connect(socket, &QLocalSocket::disconnected, this, &QLocalSocketWrapper::onSocketDisconnected);
    connect(socket, &QLocalSocket::readyRead, this, &QLocalSocketWrapper::onSocketReadyRead);
    connect(socket, &QLocalSocket::errorOccurred, this, &QLocalSocketWrapper::onSocketError);
}

QLocalSocketWrapper::~QLocalSocketWrapper()
{
    qCDebug(lcSocketWrapper) << "QLocalSocketWrapper::~QLocalSocketWrapper: delete LocalSocket";
    // Also null when the socket was deleted elsewhere first, as QPointer clears itself.
    if (!m_socket)
        return;
    QLocalSocket *socket = m_socket;
    m_socket = nullptr;
    // Silence the socket first: its abort must not reach receivers through a half-destroyed wrapper.
    socket->disconnect(this);
    socket->abort();
    // Detached so that the QObject destructor does not delete it at once as a child; deleteLater()
    // waits for the event loop, since this destructor may run inside one of the socket's own
    // signals.
    socket->setParent(nullptr);
    socket->deleteLater();
}

const char *QLocalSocketWrapper::errorName(QLocalSocket::LocalSocketError socketError)
{
    switch (socketError) {
    case QLocalSocket::ConnectionRefusedError:
        return "ConnectionRefusedError";
    case QLocalSocket::PeerClosedError:
        return "PeerClosedError";
    case QLocalSocket::ServerNotFoundError:
        return "ServerNotFoundError";
    case QLocalSocket::SocketAccessError:
        return "SocketAccessError";
    case QLocalSocket::SocketResourceError:
        return "SocketResourceError";
    case QLocalSocket::SocketTimeoutError:
        return "SocketTimeoutError";
    case QLocalSocket::DatagramTooLargeError:
        return "DatagramTooLargeError";
    case QLocalSocket::ConnectionError:
        return "ConnectionError";
    case QLocalSocket::OperationError:
        return "OperationError";
    // UnsupportedSocketOperationError ends up under this name too.
    default:
        return "UnknownSocketError";
    }
}

void QLocalSocketWrapper::onSocketConnected()
{
    qCDebug(lcSocketWrapper) << "QLocalSocketWrapper::onSocketConnected";
    emit connected(this);
}

void QLocalSocketWrapper::onSocketDisconnected()
{
    qCDebug(lcSocketWrapper) << "QLocalSocketWrapper::onSocketDisconnected";
    emit disconnected(this);
}

void QLocalSocketWrapper::onSocketReadyRead()
{
    emit readyRead(this);
}

void QLocalSocketWrapper::onSocketError(QLocalSocket::LocalSocketError socketError)
{
    qCDebug(lcSocketWrapper).nospace().noquote()
        << "QLocalSocketWrapper::onSocketError: socketError = " << errorName(socketError);
    emit error(this, socketError);
}
