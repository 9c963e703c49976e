#include "QIPCService.h"

#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCReadWrite.h"
#include "QLocalSocketWrapper.h"
#include "qipccmd.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <memory>
#include <unistd.h>

QIPCService::QIPCService(const QString &serverName, QObject *parent, const QIPCServiceOptions &options)
    : QObject(parent)
    , m_policy(options.policy)
    , m_devices(options.imageDirectories, options.backend)
    , m_clock(options.clock)
    , m_reconnectIntervalMs(options.reconnectIntervalMs > 0 ? options.reconnectIntervalMs
                                                            : QIPCServiceOptions().reconnectIntervalMs)
    , m_keepClosedDevicesMs(qMax(0, options.keepClosedDevicesMs))
{
    qDebug() << "QIPCService::QIPCService";
    m_devices.setKeepClosed(m_keepClosedDevicesMs > 0);
    m_keptDevicesTimer = new QTimer(this);
    m_keptDevicesTimer->setSingleShot(true);
    connect(m_keptDevicesTimer, &QTimer::timeout, this, &QIPCService::closeDueDevices);
    if (serverName.isEmpty()) {
        qDebug() << "QIPCService: serverName is invalid !!";
        return;
    }
    m_serverName = serverName;
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setSingleShot(true);
    connectToIPCClient();
}

QIPCService::~QIPCService() = default;

QString QIPCService::socketPath(const QString &serverName)
{
    if (serverName.startsWith(QLatin1Char('/')))
        return serverName;
    return QDir::tempPath() + QLatin1Char('/') + serverName;
}

bool QIPCService::setReconnectInterval(int ms)
{
    if (ms <= 0)
        return false;
    m_reconnectIntervalMs = ms;
    return true;
}

bool QIPCService::isConnected() const
{
    return m_connection && m_peerVerified;
}

void QIPCService::startReconnectTimer(bool start)
{
    qDebug() << "startReconnectTimer begin";
    if (!m_reconnectTimer)
        return;
    if (start) {
        qDebug() << "waitQIPCSocketCreate after";
        disconnect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
        connect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
        m_reconnectTimer->start(m_reconnectIntervalMs);
    } else {
        disconnect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
        m_reconnectTimer->stop();
    }
    qDebug() << "startReconnectTimer end";
}

void QIPCService::dropConnection()
{
    if (m_connection)
        m_connection->deleteLater();
    m_connection = nullptr;
    m_peerVerified = false;
    // A peer's kept devices are never handed to the next one.
    m_devices.closeKept(0);
}

void QIPCService::closeDueDevices()
{
    const qint64 next = m_devices.closeKept(m_keepClosedDevicesMs);
    if (next >= 0)
        m_keptDevicesTimer->start(int(next));
}

void QIPCService::connectToIPCClient()
{
    qDebug() << "QIPCService::connectToIPCClient";
    startReconnectTimer(false);
    dropConnection();

    const QString path = socketPath(m_serverName);
    const QIPCPeerPolicy::PathVerdict verdict = m_policy.checkSocketPath(path);
    if (verdict != QIPCPeerPolicy::PathVerdict::Usable) {
        qDebug().noquote() << "QIPCService: not connecting," << path << "is"
                           << QIPCPeerPolicy::verdictText(verdict);
        startReconnectTimer(true);
        return;
    }

    auto *socket = new QLocalSocket(this);
    auto *wrapper = new QLocalSocketWrapper(socket, this);
    m_connection = wrapper;
    connect(wrapper, &QLocalSocketWrapper::connected, this, &QIPCService::onSocketConnected);
    connect(wrapper, &QLocalSocketWrapper::disconnected, this, &QIPCService::onSocketDisconnected);
    connect(wrapper, &QLocalSocketWrapper::readyRead, this, &QIPCService::onSocketReadyRead);
    connect(wrapper, &QLocalSocketWrapper::error, this, &QIPCService::onSocketError);
    // A peer that sends without reading its replies is served only as fast as it reads:
    // requests wait in a bounded buffer (room for the largest frame) while replies are queued,
    // and reading resumes as the replies drain.
    socket->setReadBufferSize(ReadBufferBytes);
    QPointer<QLocalSocketWrapper> guarded(wrapper);
    connect(socket, &QLocalSocket::bytesWritten, this, [this, guarded] {
        if (guarded)
            onSocketReadyRead(guarded);
    });
    socket->connectToServer(path, QIODevice::ReadWrite);
}

void QIPCService::onSocketConnected(QLocalSocketWrapper *pLocalSocketWrapper)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    QString who;
    if (!m_policy.isAllowedPeer(int(pLocalSocketWrapper->getLocalSocket()->socketDescriptor()), &who)) {
        qDebug().noquote() << "QIPCService: refusing peer" << who;
        dropConnection();
        startReconnectTimer(true);
        return;
    }
    qDebug().noquote() << "QIPCService: connected to" << who;
    m_peerVerified = true;
    // Requests may have arrived together with the connection.
    onSocketReadyRead(pLocalSocketWrapper);
}

void QIPCService::onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    qDebug() << "onSocketDisconnected";
    dropConnection();
    startReconnectTimer(true);
}

void QIPCService::onSocketError(QLocalSocketWrapper *pLocalSocketWrapper,
                                QLocalSocket::LocalSocketError socketError)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    if (socketError == QLocalSocket::ConnectionRefusedError)
        removeStaleSocketFile();
    dropConnection();
    startReconnectTimer(true);
}

void QIPCService::removeStaleSocketFile()
{
    // Nobody listens on it: remove it only if it is still a socket of a trusted owner.
    const QString path = socketPath(m_serverName);
    if (m_policy.checkSocketPath(path) != QIPCPeerPolicy::PathVerdict::Usable)
        return;
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        qDebug().noquote() << "QIPCService: removed stale socket file" << path;
}

void QIPCService::onSocketReadyRead(QLocalSocketWrapper *pLocalSocketWrapper)
{
    if (pLocalSocketWrapper != m_connection || !m_peerVerified)
        return;
    QLocalSocket *socket = pLocalSocketWrapper->getLocalSocket();
    QIPCNode request;
    while (m_connection == pLocalSocketWrapper && socket) {
        if (socket->bytesToWrite() > MaxUnsentReplyBytes)
            return; // resumed by bytesWritten
        const QIPCReadWrite::ReadStatus status = QIPCReadWrite::readFrame(*socket, request);
        if (status == QIPCReadWrite::ReadStatus::Incomplete) {
            // The socket stops reading at a full buffer and may not start again by itself
            // once it is consumed; setting the limit again re-arms it.
            socket->setReadBufferSize(0);
            socket->setReadBufferSize(ReadBufferBytes);
            return;
        }
        if (status == QIPCReadWrite::ReadStatus::Corrupt) {
            qDebug() << "QIPCService: corrupt frame, dropping the connection";
            dropConnection();
            startReconnectTimer(true);
            return;
        }
        serve(request);
    }
}

void QIPCService::serve(QIPCNode &request)
{
    const quint32 code = request.getCmdId();
    std::unique_ptr<qipccmd> command;
    switch (qipcCommandFamily(code)) {
    case QIPCCommandFamily::System:
        command = std::make_unique<qipcsyscmd>(&request);
        break;
    case QIPCCommandFamily::Host:
        command = std::make_unique<qipcoscmd>(&request);
        break;
    case QIPCCommandFamily::RawDevice:
        command
            = std::make_unique<qipcraidcmd>(&request, m_devices, m_clock ? *m_clock : ServiceClock::system());
        break;
    case QIPCCommandFamily::None:
        qDebug().nospace() << "Unknown cmd id:" << code;
        return;
    }
    QIPCNode reply;
    command->execute(reply);
    if (m_devices.keptCount() > 0 && !m_keptDevicesTimer->isActive())
        closeDueDevices();
    if (m_connection && m_connection->getLocalSocket()
        && !QIPCReadWrite::write(*m_connection->getLocalSocket(), reply)) {
        // The application would read half a frame: start over with a new connection.
        qDebug() << "Writing a reply failed; dropping the connection";
        dropConnection();
        startReconnectTimer(true);
    }
}
