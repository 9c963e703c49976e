#include "QIPCClientWorker.h"

#include "Clock.h"
#include "IpcLog.h"
#include "QIPCNode.h"
#include "QIPCReadWrite.h"
#include "QLocalSocketWrapper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

QIPCClientWorker::QIPCClientWorker(const QString &serverName, uid_t trustedPeerUid)
    : m_trustedPeerUid(trustedPeerUid)
{
    if (serverName.isEmpty())
        IPC_LOG("QIPCClient::QIPCClient: serverName is empty");
    else
        m_serverName = serverName;
}

QIPCClientWorker::~QIPCClientWorker()
{
    closeWriteDescriptor();
    if (m_connection) {
        IPC_LOG("QIPCClient::~QIPCClient: delete LocalSocketWrapper");
        delete m_connection;
        m_connection = nullptr;
    }
    if (m_server) {
        IPC_LOG("QIPCClient::~QIPCClient: delete LocalServer");
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    m_connected = false;
    m_listening = false;
}

QString QIPCClientWorker::listenError() const
{
    QMutexLocker locker(&m_errorMutex);
    return m_listenError;
}

void QIPCClientWorker::initIPCClient()
{
    // Whichever way the set-up ends, callers may tell "not listening" from "not yet".
    const auto ended = qScopeGuard([this] {
        m_setUp = true;
        emit setUpEnded(m_listening.load());
    });
    if (m_serverName.isEmpty())
        return;
    m_server = new QLocalServer(this);
    // Only this user (and root, which the service is) may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    IPC_LOG("QIPCClient: socket options %d", int(m_server->socketOptions()));
    // Listening puts the socket in place by renaming it over the name: whatever is there (a user's
    // file that qipc.conf named, another user's socket) would be gone, so only a socket of ours
    // left by an earlier run is cleared first; anything else makes listening fail.
    QString refusal;
    const bool nameFree = clearSocketName(&refusal);
    if (!nameFree) {
        IPC_LOG("QIPCClient: not able to start the server => %s", qUtf8Printable(m_serverName));
        IPC_LOG("QIPCClient: Remove server also failure: %s", qUtf8Printable(refusal));
    }
    if (!nameFree || (!m_server->listen(m_serverName) && !listenAgain())) {
        const QString error = nameFree ? m_server->errorString() : refusal;
        // The user learns it on the no-device page; the log keeps the system's words.
        QCOMMON_LOG(Error, "[IPC] cannot make the service's socket %s: %s", qUtf8Printable(m_serverName),
                    qUtf8Printable(error));
        {
            QMutexLocker locker(&m_errorMutex);
            m_listenError = error;
        }
        delete m_server;
        m_server = nullptr;
        return;
    }
    IPC_LOG("QIPCClient: serverName => %s", qUtf8Printable(m_serverName));
    connect(m_server, &QLocalServer::newConnection, this, &QIPCClientWorker::onSocketNewConnection);
    m_listening = true;
}

bool QIPCClientWorker::clearSocketName(QString *refusal)
{
    const QByteArray path = QFile::encodeName(socketFilePath(m_serverName));
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) != 0)
        return true;
    if (!S_ISSOCK(info.st_mode))
        *refusal = QStringLiteral("%1 is there and is not a socket").arg(QFile::decodeName(path));
    else if (info.st_uid != ::geteuid())
        *refusal = QStringLiteral("%1 is the socket of uid %2")
                       .arg(QFile::decodeName(path), QString::number(info.st_uid));
    else if (::unlink(path.constData()) != 0 && errno != ENOENT)
        *refusal = QString::fromLocal8Bit(strerror(errno));
    else
        return true;
    return false;
}

bool QIPCClientWorker::listenAgain()
{
    IPC_LOG("QIPCClient: not able to start the server => %s", qUtf8Printable(m_serverName));
    // A socket of ours that appeared meanwhile is removed once; anything else stays, and so does
    // the failure.
    QString refusal;
    if (!clearSocketName(&refusal)) {
        IPC_LOG("QIPCClient: Remove server also failure: %s", qUtf8Printable(refusal));
        return false;
    }
    if (m_server->listen(m_serverName))
        return true;
    IPC_LOG("QIPCClient: start server failure again: %s", qUtf8Printable(m_server->errorString()));
    return false;
}

QString QIPCClientWorker::socketFilePath(const QString &serverName)
{
    // Where QLocalServer puts the socket of a name.
    if (serverName.startsWith(QLatin1Char('/')))
        return serverName;
    return QDir::tempPath() + QLatin1Char('/') + serverName;
}

bool QIPCClientWorker::isTrustedPeer(QLocalSocket *socket) const
{
    struct ucred credentials
    {
    };
    socklen_t length = sizeof(credentials);
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return false;
    if (credentials.uid != m_trustedPeerUid) {
        IPC_LOG("QIPCClientWorker: refusing peer pid %d uid %u", int(credentials.pid),
                unsigned(credentials.uid));
        return false;
    }
    return true;
}

void QIPCClientWorker::onSocketNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            return;
        if (!isTrustedPeer(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_connection) {
            IPC_LOG("QIPCClientWorker: deleteLater LocalSocketWrapper");
            dropConnection();
        }
        IPC_LOG("QIPCClientWorker: new LocalSocketWrapper");
        setConnection(new QLocalSocketWrapper(socket, this));
    }
}

void QIPCClientWorker::setConnection(QLocalSocketWrapper *wrapper)
{
    m_connection = wrapper;
    {
        // A descriptor of our own: the socket may close its one before we hear of it.
        QMutexLocker locker(&m_writeMutex);
        const int fd = int(wrapper->getLocalSocket()->socketDescriptor());
        m_writeFd = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    }
    connect(wrapper, &QLocalSocketWrapper::disconnected, this, &QIPCClientWorker::onSocketDisconnected);
    connect(wrapper, &QLocalSocketWrapper::readyRead, this, &QIPCClientWorker::onSocketReadyRead);
    connect(wrapper, &QLocalSocketWrapper::error, this, &QIPCClientWorker::onSocketError);
    {
        QMutexLocker locker(&m_connectedMutex);
        m_connected = true;
    }
    m_connectedChanged.wakeAll();
    emit serviceConnectionChanged(true);
    // Bytes that came with the connection would not signal again.
    if (wrapper->getLocalSocket()->bytesAvailable() > 0)
        onSocketReadyRead(wrapper);
}

void QIPCClientWorker::dropConnection()
{
    m_connected = false;
    {
        // Requests in flight can no longer be answered: they fail now, not at their time-out.
        QMutexLocker locker(&m_mutex);
        for (QIPCNode *pending : qAsConst(m_pending)) {
            if (!pending->isWoken())
                pending->fail();
        }
    }
    // A requester may hold the write lock while it waits for room on a connection that a
    // stalled service no longer reads: shutting the socket down ends that wait at once, so
    // the worker never waits for it. Only this thread changes m_writeFd, so reading it
    // without the lock is safe.
    if (m_writeFd >= 0)
        ::shutdown(m_writeFd, SHUT_RDWR);
    closeWriteDescriptor();
    if (!m_connection)
        return;
    QLocalSocketWrapper *old = m_connection;
    m_connection = nullptr;
    old->disconnect(this);
    old->deleteLater();
}

void QIPCClientWorker::closeWriteDescriptor()
{
    QMutexLocker locker(&m_writeMutex);
    if (m_writeFd >= 0)
        ::close(m_writeFd);
    m_writeFd = -1;
}

bool QIPCClientWorker::waitConnected(qint64 ms)
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + ms;
    QMutexLocker locker(&m_connectedMutex);
    while (!m_connected.load() && !m_waitsCancelled.load()) {
        const qint64 left = deadline - clock->monotonicMs();
        if (left <= 0)
            break;
        clock->wait(m_connectedChanged, m_connectedMutex, left);
    }
    return m_connected.load();
}

void QIPCClientWorker::cancelConnectionWaits()
{
    {
        QMutexLocker locker(&m_connectedMutex);
        m_waitsCancelled = true;
    }
    m_connectedChanged.wakeAll();
}

bool QIPCClientWorker::sendRequest(QIPCNode *ipcNode, unsigned long timeoutMs)
{
    const quint32 seqNum = ipcNode->getSeqNum();
    {
        QMutexLocker locker(&m_mutex);
        if (m_pending.contains(seqNum))
            IPC_LOG("QIPCClientWorker::writeQIPCNode error >>> exist seqNum: %u", seqNum);
        m_pending.insert(seqNum, ipcNode);
    }
    if (writeFrame(QIPCReadWrite::encode(*ipcNode), timeoutMs))
        return true;
    removeQIPCNode(seqNum);
    return false;
}

bool QIPCClientWorker::writeFrame(const QByteArray &frame, unsigned long timeoutMs)
{
    QMutexLocker locker(&m_writeMutex);
    if (m_writeFd < 0)
        return false;
    const QDeadlineTimer deadline(qint64(qMin<unsigned long>(timeoutMs, 60000)));
    qint64 sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(m_writeFd, frame.constData() + sent, size_t(frame.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd writable { m_writeFd, POLLOUT, 0 };
            const qint64 left = deadline.remainingTime();
            if (left > 0 && ::poll(&writable, 1, int(left)) >= 0)
                continue;
        }
        // Part of a frame may have gone out: the stream is unusable, let the worker see it end.
        if (sent > 0)
            ::shutdown(m_writeFd, SHUT_RDWR);
        IPC_LOG("QIPCClientWorker: writing a request failed (errno %d)", errno);
        return false;
    }
    return true;
}

void QIPCClientWorker::removeQIPCNode(quint32 seqNum)
{
    QMutexLocker locker(&m_mutex);
    m_pending.remove(seqNum);
}

void QIPCClientWorker::onSocketReadyRead(QLocalSocketWrapper *pLocalSocketWrapper)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    QLocalSocket *socket = pLocalSocketWrapper->getLocalSocket();
    // Every whole frame in the buffer is delivered now; a partial one waits for its rest.
    QIPCNode reply;
    while (socket && m_connection == pLocalSocketWrapper) {
        const QIPCReadWrite::ReadStatus status = QIPCReadWrite::readFrame(*socket, reply);
        if (status == QIPCReadWrite::ReadStatus::Incomplete)
            return;
        if (status == QIPCReadWrite::ReadStatus::Corrupt) {
            IPC_LOG("QIPCClientWorker: corrupt frame from the service, dropping the connection");
            dropConnection();
            return;
        }
        QMutexLocker locker(&m_mutex);
        QIPCNode *pending = m_pending.value(reply.getSeqNum(), nullptr);
        // A late reply or the service's blank reply has no pending entry and is dropped.
        if (!pending || pending->isWoken())
            continue;
        pending->setResultData(reply.getData());
        pending->wake();
    }
}

void QIPCClientWorker::onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper)
{
    IPC_LOG("QIPCClientWorker::onSocketDisconnected");
    if (pLocalSocketWrapper != m_connection)
        return;
    dropConnection();
    emit serviceConnectionChanged(false);
}

void QIPCClientWorker::onSocketError(QLocalSocketWrapper *pLocalSocketWrapper,
                                     QLocalSocket::LocalSocketError socketError)
{
    IPC_LOG("QIPCClientWorker::onSocketError %d", int(socketError));
    if (pLocalSocketWrapper != m_connection)
        return;
    dropConnection();
    emit serviceConnectionChanged(false);
}
