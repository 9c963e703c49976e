#include "QIPCService.h"

#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCReadWrite.h"
#include "QIPCServiceInUse.h"
#include "QIPCSocketNames.h"
#include "QLocalSocketWrapper.h"
#include "qipccmd.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <linux/sockios.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// The reconnect loop's trace: a round every few seconds for as long as the service runs, so these
// show only with QT_LOGGING_RULES="halvdesk.service.connection.debug=true".
Q_LOGGING_CATEGORY(lcConnection, "halvdesk.service.connection", QtInfoMsg)

QIPCService::QIPCService(const QString &serverName, QObject *parent, const QIPCServiceOptions &options)
    : QObject(parent)
    , m_policy(options.policy)
    , m_devices(options.imageDirectories, options.backend)
    , m_clock(options.clock)
    , m_reconnectIntervalMs(options.reconnectIntervalMs > 0 ? options.reconnectIntervalMs
                                                            : QIPCServiceOptions().reconnectIntervalMs)
    , m_keepClosedDevicesMs(qMax(0, options.keepClosedDevicesMs))
    , m_frameDeadlineMs(options.frameDeadlineMs > 0 ? options.frameDeadlineMs : DefaultFrameDeadlineMs)
    , m_replyDeadlineMs(options.replyDeadlineMs > 0 ? options.replyDeadlineMs : DefaultReplyDeadlineMs)
    , m_beforeConnect(options.beforeConnect)
{
    qDebug() << "QIPCService::QIPCService";
    m_devices.setKeepClosed(m_keepClosedDevicesMs > 0);
    m_keptDevicesTimer = new QTimer(this);
    m_keptDevicesTimer->setSingleShot(true);
    connect(m_keptDevicesTimer, &QTimer::timeout, this, &QIPCService::closeDueDevices);
    m_frameTimer = new QTimer(this);
    m_frameTimer->setSingleShot(true);
    connect(m_frameTimer, &QTimer::timeout, this, &QIPCService::frameDeadlinePassed);
    m_replyTimer = new QTimer(this);
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, &QIPCService::replyDeadlinePassed);
    if (serverName.isEmpty()) {
        qDebug() << "QIPCService: serverName is invalid !!";
        return;
    }
    m_serverName = serverName;
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setSingleShot(true);
    if (isSocketFolder(m_serverName)) {
        makeSocketFolder();
        // The in-use file is this service's from now on (one left by a service that ended while serving
        // goes), so that it can mark.
        m_inUse = std::make_unique<QIPCServiceInUse::Marker>(socketFolder());
        if (!m_inUse->setServing(false))
            qWarning().noquote() << "QIPCService: cannot keep the in-use file in" << socketFolder()
                                 << strerror(errno);
    }
    connectToIPCClient();
}

QString QIPCService::socketFolder() const
{
    return socketPath(m_serverName.chopped(1));
}

void QIPCService::makeSocketFolder()
{
    const QByteArray folder = QFile::encodeName(socketFolder());
    if (::mkdir(folder.constData(), 0700) != 0) {
        if (errno != EEXIST)
            qWarning().noquote() << "QIPCService: cannot make" << QFile::decodeName(folder)
                                 << strerror(errno);
        return;
    }
    // Members of the first allowed group make their sockets in it; the sticky bit keeps each
    // user's socket from every other user.
    const QVector<gid_t> gids = m_policy.allowedGids();
    const gid_t group = gids.isEmpty() ? 0 : gids.first();
    if (::chown(folder.constData(), 0, group) != 0 || ::chmod(folder.constData(), 01770) != 0)
        qWarning().noquote() << "QIPCService: cannot give" << QFile::decodeName(folder) << "to its group"
                             << strerror(errno);
}

QStringList QIPCService::socketCandidates() const
{
    if (!isSocketFolder(m_serverName))
        return { socketPath(m_serverName) };
    const QString folder = socketFolder();
    struct stat folderInfo
    {
    };
    // Only a folder of root's: a user who could rename entries in it could hand us any socket.
    if (::lstat(QFile::encodeName(folder).constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode)
        || folderInfo.st_uid != 0
        || ((folderInfo.st_mode & (S_IWGRP | S_IWOTH)) && !(folderInfo.st_mode & S_ISVTX)))
        return {};
    QList<QPair<qint64, QString>> found;
    const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        uid_t uid = 0;
        if (!QIPCSocketNames::uidOfSocketName(name, &uid))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        struct stat info
        {
        };
        // A socket named for another user is someone's squatting on that user's name: passed over.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISSOCK(info.st_mode)
            || info.st_uid != uid || m_policy.checkSocketPath(path) != QIPCPeerPolicy::PathVerdict::Usable)
            continue;
        found.append({ qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, path });
    }
    // The application started last is most likely the one of the user at the screen.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList paths;
    for (const auto &entry : qAsConst(found))
        paths << entry.second;
    return paths;
}

QIPCService::~QIPCService()
{
    if (m_markedInUse)
        m_inUse->setServing(false);
}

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
    qCDebug(lcConnection) << "startReconnectTimer begin";
    if (!m_reconnectTimer)
        return;
    if (start) {
        qCDebug(lcConnection) << "waitQIPCSocketCreate after";
        disconnect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
        connect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
        m_reconnectTimer->start(m_reconnectIntervalMs);
    } else {
        disconnect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
        m_reconnectTimer->stop();
    }
    qCDebug(lcConnection) << "startReconnectTimer end";
}

void QIPCService::dropConnection()
{
    if (m_connection)
        m_connection->deleteLater();
    m_connection = nullptr;
    m_peerVerified = false;
    m_peerIsRoot = false;
    if (m_markedInUse)
        m_inUse->setServing(false);
    m_markedInUse = false;
    m_frameTimer->stop();
    m_replyTimer->stop();
    m_pendingAtLastLook = 0;
    m_peerReadSinceWatch = false;
    // However the connection ended, nothing it opened is handed to the next peer: its handles, kept
    // ones too, are closed before another is served, and any number of theirs is unknown from now.
    m_devices.closeAll();
}

void QIPCService::closeDueDevices()
{
    const qint64 next = m_devices.closeKept(m_keepClosedDevicesMs);
    if (next >= 0)
        m_keptDevicesTimer->start(int(next));
}

void QIPCService::connectToIPCClient()
{
    qCDebug(lcConnection) << "QIPCService::connectToIPCClient";
    startReconnectTimer(false);
    dropConnection();

    if (m_candidates.isEmpty()) {
        m_candidates = socketCandidates();
        // A socket gone from the folder is news again should it come back.
        m_causes.keepOnly(m_candidates);
    }
    QString path;
    uid_t claimed = uid_t(-1);
    while (path.isEmpty() && !m_candidates.isEmpty()) {
        const QString candidate = m_candidates.takeFirst();
        uid_t owner = uid_t(-1);
        const QIPCPeerPolicy::PathVerdict verdict = m_policy.checkSocketPath(candidate, &owner);
        if (verdict != QIPCPeerPolicy::PathVerdict::Usable)
            logOnce(QtDebugMsg, candidate,
                    QStringLiteral("QIPCService: not connecting, %1 is %2")
                        .arg(candidate, QIPCPeerPolicy::verdictText(verdict)));
        else if (!claimedUser(candidate, owner, &claimed))
            logOnce(QtDebugMsg, candidate,
                    QStringLiteral("QIPCService: not connecting, %1 is not owned by the user its name gives")
                        .arg(candidate));
        else
            path = candidate;
    }
    if (path.isEmpty()) {
        startReconnectTimer(true);
        return;
    }
    m_connectionPath = path;
    m_claimedUid = claimed;
    if (m_beforeConnect)
        m_beforeConnect(path);

    auto *socket = new QLocalSocket(this);
    auto *wrapper = new QLocalSocketWrapper(socket, this);
    m_connection = wrapper;
    connect(wrapper, &QLocalSocketWrapper::connected, this, &QIPCService::onSocketConnected);
    connect(wrapper, &QLocalSocketWrapper::disconnected, this, &QIPCService::onSocketDisconnected);
    connect(wrapper, &QLocalSocketWrapper::readyRead, this, &QIPCService::onSocketReadyRead);
    connect(wrapper, &QLocalSocketWrapper::error, this, &QIPCService::onSocketError);
    // Requests wait in a bounded buffer (room for the largest frames); a peer that leaves its
    // replies unread past a bound or a deadline loses its connection (checkUnreadReplies()).
    socket->setReadBufferSize(ReadBufferBytes);
    socket->connectToServer(path, QIODevice::ReadWrite);
}

void QIPCService::onSocketConnected(QLocalSocketWrapper *pLocalSocketWrapper)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    QString who;
    uid_t uid = uid_t(-1);
    if (!m_policy.isAllowedPeer(int(pLocalSocketWrapper->getLocalSocket()->socketDescriptor()), &who, &uid)) {
        logOnce(QtWarningMsg, m_connectionPath,
                QStringLiteral("QIPCService: refusing peer %1 on %2").arg(who, m_connectionPath));
        connectionFailed();
        return;
    }
    // The connect followed whatever the name was by then: a name swapped after its check (a link
    // to another user's or root's socket) shows here, in who listens.
    if (!peerMatchesClaim(uid)) {
        logOnce(QtWarningMsg, m_connectionPath,
                QStringLiteral("QIPCService: refusing peer %1 on %2 (the socket is uid %3's)")
                    .arg(who, m_connectionPath, QString::number(m_claimedUid)));
        connectionFailed();
        return;
    }
    qDebug().noquote() << "QIPCService: connected to" << who << "on" << m_connectionPath;
    m_peerVerified = true;
    m_peerIsRoot = uid == 0;
    // The applications waiting in the folder learn that the service is busy, and nothing else.
    if (m_inUse) {
        m_markedInUse = m_inUse->setServing(true);
        if (!m_markedInUse)
            qWarning().noquote() << "QIPCService: cannot mark the service in use in" << socketFolder()
                                 << strerror(errno);
    }
    // Requests may have arrived together with the connection.
    onSocketReadyRead(pLocalSocketWrapper);
}

bool QIPCService::claimedUser(const QString &path, uid_t owner, uid_t *claimed) const
{
    if (!isSocketFolder(m_serverName)) {
        *claimed = owner;
        return true;
    }
    uid_t named = uid_t(-1);
    if (!QIPCSocketNames::uidOfSocketName(QFileInfo(path).fileName(), &named) || named != owner)
        return false;
    *claimed = named;
    return true;
}

bool QIPCService::peerMatchesClaim(uid_t uid) const
{
    if (uid == m_claimedUid)
        return true;
    // A plain path's file that root made may be listened on by a process that gave up root's
    // rights after binding (tests, emulators); the peer is then served with its own rights.
    return !isSocketFolder(m_serverName) && m_claimedUid == 0;
}

void QIPCService::frameDeadlinePassed()
{
    if (!m_connection)
        return;
    logOnce(
        QtWarningMsg, m_connectionPath,
        QStringLiteral("QIPCService: a request on %1 stayed incomplete for %2 ms; dropping the connection")
            .arg(m_connectionPath, QString::number(m_frameDeadlineMs)));
    // The rest of this round first: the other users' sockets are not kept waiting for this one.
    connectionFailed();
}

void QIPCService::onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    qCDebug(lcConnection) << "onSocketDisconnected";
    // A served peer that left: the next round looks at the folder afresh.
    const bool served = m_peerVerified;
    if (served) {
        m_causes.forget(m_connectionPath);
        m_candidates.clear();
    }
    dropConnection();
    if (served)
        startReconnectTimer(true);
    else
        connectionFailed();
}

void QIPCService::connectionFailed()
{
    dropConnection();
    if (m_candidates.isEmpty()) {
        startReconnectTimer(true);
        return;
    }
    // Queued: a failed connection may report itself from inside connectToServer().
    m_reconnectTimer->stop();
    disconnect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
    connect(m_reconnectTimer, &QTimer::timeout, this, &QIPCService::connectToIPCClient);
    m_reconnectTimer->start(0);
}

void QIPCService::onSocketError(QLocalSocketWrapper *pLocalSocketWrapper,
                                QLocalSocket::LocalSocketError socketError)
{
    if (pLocalSocketWrapper != m_connection)
        return;
    if (!m_peerVerified)
        logOnce(QtDebugMsg, m_connectionPath,
                QStringLiteral("QIPCService: cannot connect to %1: %2")
                    .arg(m_connectionPath, QLatin1String(QLocalSocketWrapper::errorName(socketError))));
    if (socketError == QLocalSocket::ConnectionRefusedError)
        removeStaleSocketFile();
    if (m_peerVerified) {
        if (socketError == QLocalSocket::PeerClosedError)
            m_causes.forget(m_connectionPath);
        m_candidates.clear();
        dropConnection();
        startReconnectTimer(true);
        return;
    }
    connectionFailed();
}

void QIPCService::removeStaleSocketFile()
{
    // Nobody listens on it: remove it only if it is still a socket of a trusted owner.
    const QString path = m_connectionPath;
    if (path.isEmpty() || m_policy.checkSocketPath(path) != QIPCPeerPolicy::PathVerdict::Usable)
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
        const QIPCReadWrite::ReadStatus status = QIPCReadWrite::readFrame(*socket, request);
        if (status == QIPCReadWrite::ReadStatus::Incomplete) {
            // Part of a frame is here: the rest has until the deadline, counted from its first bytes.
            if (socket->bytesAvailable() == 0)
                m_frameTimer->stop();
            else if (!m_frameTimer->isActive())
                m_frameTimer->start(m_frameDeadlineMs);
            // The socket stops reading at a full buffer and may not start again by itself
            // once it is consumed; setting the limit again re-arms it.
            socket->setReadBufferSize(0);
            socket->setReadBufferSize(ReadBufferBytes);
            return;
        }
        if (status == QIPCReadWrite::ReadStatus::Corrupt) {
            logOnce(QtDebugMsg, m_connectionPath,
                    QStringLiteral("QIPCService: corrupt frame on %1, dropping the connection")
                        .arg(m_connectionPath));
            dropConnection();
            startReconnectTimer(true);
            return;
        }
        m_frameTimer->stop();
        serve(request);
    }
}

void QIPCService::serve(QIPCNode &request)
{
    const quint32 code = request.getCmdId();
    std::unique_ptr<qipccmd> command;
    switch (qipcCommandFamily(code)) {
    case QIPCCommandFamily::System:
        command = std::make_unique<qipcsyscmd>(&request, m_peerIsRoot);
        break;
    case QIPCCommandFamily::Host:
        command = std::make_unique<qipcoscmd>(&request, &m_devices);
        break;
    case QIPCCommandFamily::RawDevice:
        command
            = std::make_unique<qipcraidcmd>(&request, m_devices, m_clock ? *m_clock : ServiceClock::system());
        break;
    case QIPCCommandFamily::None:
        break;
    }
    QIPCNode reply;
    if (!command || command->execute(reply) != qipccmd::Handled
        || reply.getData().size() > QIPCReadWrite::MaxPayloadSize) {
        // Unknown, or an answer larger than a frame may be (a huge echo): the requester still gets
        // its own sequence number back, with no payload, which it reads as a failure.
        qDebug().nospace() << "Request " << request.getSeqNum() << " code " << code << " answered empty";
        reply.setSeqNum(request.getSeqNum());
        reply.setCmdId(code);
        reply.setData(QByteArray());
    }
    if (m_devices.keptCount() > 0 && !m_keptDevicesTimer->isActive())
        closeDueDevices();
    if (!m_connection || !m_connection->getLocalSocket())
        return;
    lookAtPeerReading();
    if (!QIPCReadWrite::write(*m_connection->getLocalSocket(), reply)) {
        // The application would read half a frame: start over with a new connection.
        qDebug() << "Writing a reply failed; dropping the connection";
        dropConnection();
        startReconnectTimer(true);
        return;
    }
    checkUnreadReplies();
}

qint64 QIPCService::unreadReplyBytes() const
{
    QLocalSocket *socket = m_connection ? m_connection->getLocalSocket() : nullptr;
    if (!socket)
        return 0;
    // What the kernel holds for the peer counts until the peer has read it.
    int inSocket = 0;
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || ::ioctl(fd, SIOCOUTQ, &inSocket) != 0)
        inSocket = 0;
    return qint64(inSocket) + socket->bytesToWrite();
}

qint64 QIPCService::lookAtPeerReading()
{
    // The kernel counts what waits for the peer with its buffers' overhead, and frees a buffer only
    // once the peer has taken all of it: the count says nothing exact about bytes, but it only
    // shrinks when the peer reads.
    const qint64 unread = unreadReplyBytes();
    if (unread < m_pendingAtLastLook)
        m_peerReadSinceWatch = true;
    m_pendingAtLastLook = unread;
    return unread;
}

bool QIPCService::checkUnreadReplies()
{
    const qint64 unread = lookAtPeerReading();
    if (unread > MaxUnsentReplyBytes) {
        // Requests sent while the replies are left unread: the root service would hold them all.
        logOnce(QtWarningMsg, m_connectionPath,
                QStringLiteral(
                    "QIPCService: the peer on %1 left %2 bytes of replies unread; dropping the connection")
                    .arg(m_connectionPath, QString::number(unread)));
        connectionFailed();
        return false;
    }
    if (unread > 0 && !m_replyTimer->isActive()) {
        m_peerReadSinceWatch = false;
        m_replyTimer->start(m_replyDeadlineMs);
    }
    return true;
}

void QIPCService::replyDeadlinePassed()
{
    if (!m_connection || !m_peerVerified)
        return;
    const qint64 unread = lookAtPeerReading();
    if (unread > 0 && !m_peerReadSinceWatch) {
        logOnce(QtWarningMsg, m_connectionPath,
                QStringLiteral(
                    "QIPCService: the peer on %1 has not read a reply for %2 ms; dropping the connection")
                    .arg(m_connectionPath, QString::number(m_replyDeadlineMs)));
        // The rest of this round first: the other users' sockets are not kept waiting for this one.
        connectionFailed();
        return;
    }
    // The peer reads: what waits now (a reply on its way, or one it is taking in) is watched from now.
    checkUnreadReplies();
}

void QIPCService::logOnce(QtMsgType type, const QString &subject, const QString &line)
{
    if (!m_causes.isNew(subject, line))
        return;
    if (type == QtWarningMsg)
        qWarning().noquote() << line;
    else
        qDebug().noquote() << line;
}
