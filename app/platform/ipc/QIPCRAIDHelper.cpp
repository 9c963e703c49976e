/*
 * Turns disk, ARP and route operations into request and reply exchanges with a privileged service,
 * and settles which socket name to listen on. An operation serialises its arguments into a
 * payload, passes it through exchange() to the QIPCClient, and decodes an int32 result that may be
 * followed by sector data or a failure message. Commands that need no more than the result go
 * through command(), while open, read and the combined sector exchange decode their longer replies
 * themselves. The start-up wait runs in the constructor or on a thread of its own, which the
 * destructor joins before the client goes.
 */
#include "QIPCRAIDHelper.h"

#include "IpcLog.h"
#include "QIPCClient.h"
#include "QIPCCmdId.h"
#include "QIPCPeerPolicy.h"
#include "QIPCSocketNames.h"
#include "QIPCStream.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Starts out null and the constructors do not set it, so whoever creates the helper has to store
// it here.
QIPCRAIDHelper *pIPCHelper = nullptr;

namespace {

/// Reads the failure message of a reply: a byte block (raw-device commands) or a text (host commands).
template<typename Message> QByteArray failureMessage(QIPCPayloadReader &reader)
{
    Message message;
    reader >> message;
    // Both kinds end up as bytes for a %s log: text is converted to UTF-8, a byte block is passed
    // on as it came.
    if constexpr (std::is_same_v<Message, QString>)
        return message.toUtf8();
    else
        return message;
}

/**
 * The content of the configuration file at @p path when it is a regular file of @p uid's or root's
 * that no one else may write. False for a missing file (no @p refusal) and for one that does not
 * count (why in @p refusal).
 */
bool readConfigFile(const QString &path, uid_t uid, QByteArray *content, QString *refusal)
{
    // Opened once without following a link; every check is made on what was opened.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A missing file leaves the refusal empty, which is how configuredServerName() tells a file
    // that is absent, and needs no log line, from one that was rejected.
    if (fd < 0) {
        if (errno != ENOENT)
            *refusal = errno == ELOOP ? QStringLiteral("it is a symbolic link")
                                      : QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0) {
        *refusal = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // A FIFO gets as far as this check because O_NONBLOCK keeps open() from waiting for a writer.
    if (!S_ISREG(info.st_mode)) {
        *refusal = QStringLiteral("not a regular file");
        return false;
    }
    // With uid 1000, a file of uid 1000 or 0 passes and one of uid 1001 is refused.
    if (info.st_uid != uid && info.st_uid != 0) {
        *refusal = QStringLiteral("owned by uid %1, not by uid %2 or root").arg(info.st_uid).arg(uid);
        return false;
    }
    // Mode 0644 passes; 0664 has the group write bit (0020) and is refused.
    if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        *refusal = QStringLiteral("others may write it");
        return false;
    }
    if (info.st_size > QIPCRAIDHelper::MaxConfigFileBytes) {
        *refusal = QStringLiteral("larger than %1 bytes").arg(QIPCRAIDHelper::MaxConfigFileBytes);
        return false;
    }
    // QFile does not take ownership of a descriptor opened this way, so closeFile closes it. Being
    // declared later, the QFile is destroyed first, while the descriptor is still open.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly)) {
        *refusal = file.errorString();
        return false;
    }
    *content = file.read(QIPCRAIDHelper::MaxConfigFileBytes);
    return true;
}

} // namespace

QIPCRAIDHelper::QIPCRAIDHelper(Startup startup)
    : QIPCRAIDHelper(configuredServerName(QDir::currentPath()), StartupWaitMs, 0, startup)
{
}

// The thread starts as the last step, because startup() uses m_client and the atomic flags from
// the moment it runs. With Startup::Wait the constructor itself may block for up to waitMs, plus
// the time of any greeting.
QIPCRAIDHelper::QIPCRAIDHelper(const QString &serverName, quint32 waitMs, uid_t trustedPeerUid,
                               Startup startup)
    : m_client(new QIPCClient(serverName, nullptr, trustedPeerUid))
{
    if (startup == Startup::Wait) {
        this->startup(waitMs);
        return;
    }
    m_startupThread.reset(QThread::create([this, waitMs] { this->startup(waitMs); }));
    m_startupThread->setObjectName(QStringLiteral("zelk.ipc.startup"));
    m_startupThread->start();
}

// Joining here, in the body, comes before any member is destroyed: startup() still writes
// m_startupDone, and a QThread must not be deleted while it runs.
QIPCRAIDHelper::~QIPCRAIDHelper()
{
    // The wait is bounded; the channel it greets must outlive it.
    if (m_startupThread)
        m_startupThread->wait();
}

QString QIPCRAIDHelper::configuredServerName(const QString &folder, uid_t uid)
{
    const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(ConfigFileName));
    QByteArray content;
    QString refusal;
    if (!readConfigFile(path, uid, &content, &refusal)) {
        if (!refusal.isEmpty())
            QCOMMON_LOG(Error, "[IPC] ignoring %s: %s", qUtf8Printable(path), qUtf8Printable(refusal));
        return defaultServerName();
    }
    // What was checked is what is read: a private copy, not the name someone may swap meanwhile.
    QTemporaryFile copy;
    // The flush matters because QSettings opens the copy by name and would not see bytes still
    // held in this object's buffer.
    if (!copy.open() || copy.write(content) != content.size() || !copy.flush())
        return defaultServerName();
    QSettings settings(copy.fileName(), QSettings::NativeFormat);
    return settings.value(QStringLiteral("QIPCKey"), defaultServerName()).toString();
}

QString QIPCRAIDHelper::defaultServerName()
{
    return QIPCSocketNames::newSocketPath(::getuid());
}

bool QIPCRAIDHelper::userMayUseService(QStringList *groups)
{
    const QIPCPeerPolicy policy
        = QIPCPeerPolicy::fromConfigFile(QString::fromLatin1(QIPCPeerPolicy::DefaultConfigPath));
    // Filled in whatever the verdict, so a refused user can be told which groups are allowed.
    if (groups)
        *groups = policy.allowedGroups();
    return policy.isAllowedUid(::getuid(), ::getgid());
}

void QIPCRAIDHelper::startup(quint32 waitMs)
{
    // The destructor sets the flag on each way out of startup(), the early return included, so
    // startupDone() cannot stay false once this has ended.
    struct Done
    {
        std::atomic<bool> &flag;
        ~Done() { flag.store(true); }
    } done { m_startupDone };
    if (m_client->waitServiceConnected(waitMs) || m_startupAbandoned.load()) {
        IPC_LOG("Fail to startIPCClient waitServiceConnected !!");
        return;
    }
    static const char echo[] = "test echo";
    QByteArray reply;
    // The terminating NUL is not sent: sizeof(echo) is 10, the payload 9 bytes.
    m_client->queryService(QIPC_CMD_ECHO, echo, quint16(sizeof(echo) - 1), reply, LongTimeoutMs);
    IPC_LOG("%s", reply.constData());
    // Descriptors an earlier run left open in the service are closed now.
    closealldev();
}

void QIPCRAIDHelper::abandonStartup()
{
    // The flag is set before the waits are cancelled, since a woken startup() may test it straight
    // away.
    m_startupAbandoned = true;
    m_client->cancelConnectionWaits();
}

bool QIPCRAIDHelper::exchange(quint32 cmdId, const QByteArray &payload, unsigned long timeoutMs,
                              QByteArray &reply)
{
    // The length travels as a quint16: 65535 bytes still fit, while 65536 would be cut to 0.
    if (payload.size() > 0xFFFF)
        return false;
    const int rc = m_client->queryService(cmdId, payload.isNull() ? nullptr : payload.constData(),
                                          quint16(payload.size()), reply, timeoutMs);
    // An empty reply counts as a failure, but a non-empty one may still be too short, so callers
    // check the reader's status after decoding.
    return rc >= 0 && !reply.isEmpty();
}

int QIPCRAIDHelper::opendev(const QString &path, int flags, int *error)
{
    QByteArray payload, reply;
    QIPCPayloadWriter writer(&payload);
    writer << path << qint32(flags);
    if (!exchange(QIPC_CMD_RAID_OPEN, payload, LongTimeoutMs, reply))
        return -1;
    QIPCPayloadReader reader(reply);
    qint32 fd = -1;
    reader >> fd;
    if (reader.status() != QDataStream::Ok)
        return -1;
    // On failure the errno comes before the message, so it has to be read even when the caller
    // passed no error pointer. When the exchange itself fails, *error is left untouched.
    if (fd < 0) {
        qint32 errorNumber = 0;
        reader >> errorNumber;
        if (error && reader.status() == QDataStream::Ok)
            *error = errorNumber;
        IPC_LOG("ipc_open fail: %s, message: %s", qUtf8Printable(path),
                failureMessage<QByteArray>(reader).constData());
    }
    return fd;
}

int QIPCRAIDHelper::readdev(int fd, unsigned char *buffer, int sector)
{
    QByteArray payload, reply;
    QIPCPayloadWriter(&payload) << qint32(fd) << qint32(sector);
    if (!buffer || !exchange(QIPC_CMD_RAID_READ, payload, ShortTimeoutMs, reply))
        return -1;
    QIPCPayloadReader reader(reply);
    qint32 count = -1;
    reader >> count;
    if (reader.status() != QDataStream::Ok)
        return -1;
    if (count < 0) {
        IPC_LOG("ipc_read fail: %s", failureMessage<QByteArray>(reader).constData());
        return count;
    }
    // The sector follows as 512 raw bytes; a reply without them is not a read.
    QByteArray sectorData;
    if (!reader.readRaw(sectorData, QIPC_SECTOR_SIZE)) {
        IPC_LOG("ipc_read fail: short reply");
        return -1;
    }
    // Copied only once the whole sector has arrived, which keeps the caller's buffer unchanged on
    // failure.
    std::memcpy(buffer, sectorData.constData(), QIPC_SECTOR_SIZE);
    return count;
}

int QIPCRAIDHelper::writedev(int fd, unsigned char *buffer, int sector)
{
    if (!buffer)
        return -1;
    QByteArray payload;
    QIPCPayloadWriter writer(&payload);
    writer << qint32(fd);
    // The sector's bytes go between the descriptor and the sector number; the service decodes by
    // position, so this order is part of the protocol.
    writer.writeRaw(QByteArray(reinterpret_cast<const char *>(buffer), QIPC_SECTOR_SIZE));
    writer << qint32(sector);
    return command<QByteArray>(QIPC_CMD_RAID_WRITE, payload, ShortTimeoutMs, FailsBelow::Zero,
                               "ipc_write fail: ");
}

int QIPCRAIDHelper::exchangedev(int fd, const unsigned char *command, unsigned char *reply, int sector,
                                int attempts, int *attemptsUsed)
{
    // Zeroed first so that each early return below reports no attempts.
    if (attemptsUsed)
        *attemptsUsed = 0;
    if (!command || !reply || attempts < 1 || attempts > QIPC_EXCHANGE_MAX_ATTEMPTS)
        return -1;
    QByteArray payload, answer;
    QIPCPayloadWriter writer(&payload);
    writer << qint32(fd);
    writer.writeRaw(QByteArray(reinterpret_cast<const char *>(command), QIPC_SECTOR_SIZE));
    writer << qint32(sector) << qint32(attempts);
    // Each attempt may take a write and a read of their own time-outs, and a pause.
    const unsigned long timeoutMs
        = (2 * ShortTimeoutMs + QIPC_EXCHANGE_RETRY_PAUSE_MS) * static_cast<unsigned long>(attempts);
    // For three attempts the time-out is 3 × (2 × 5000) = 30000 ms plus three pauses.
    if (!exchange(QIPC_CMD_RAID_EXCHANGE, payload, timeoutMs, answer))
        return -1;
    QIPCPayloadReader reader(answer);
    qint32 result = -1;
    qint32 used = 0;
    reader >> result >> used;
    // The counter must fit the request: with attempts 3, a count of 4 is malformed, and so is a
    // full sector reported after 0 attempts.
    if (reader.status() != QDataStream::Ok || used < 0 || used > attempts
        || (result == QIPC_SECTOR_SIZE && used < 1))
        return -1;
    // The service answered but no attempt succeeded, so the count is still handed out along with
    // -1.
    if (result != QIPC_SECTOR_SIZE) {
        IPC_LOG("ipc_exchange fail: %s", failureMessage<QByteArray>(reader).constData());
        if (attemptsUsed)
            *attemptsUsed = used;
        return -1;
    }
    QByteArray sectorData;
    if (!reader.readRaw(sectorData, QIPC_SECTOR_SIZE)) {
        IPC_LOG("ipc_exchange fail: short reply");
        return -1;
    }
    std::memcpy(reply, sectorData.constData(), QIPC_SECTOR_SIZE);
    if (attemptsUsed)
        *attemptsUsed = used;
    return result;
}

int QIPCRAIDHelper::closedev(int fd)
{
    QByteArray payload;
    QIPCPayloadWriter(&payload) << qint32(fd);
    // FailsBelow::One makes a result of 0 a logged failure here, whereas closealldev() accepts 0,
    // as when nothing was open.
    const int result = command<QByteArray>(QIPC_CMD_RAID_CLOSE, payload, LongTimeoutMs, FailsBelow::One,
                                           "ipc_close fail: ");
    if (result == ExchangeFailed)
        IPC_LOG("[closedev] close fd %d fail", fd);
    return result;
}

int QIPCRAIDHelper::reprobedev(int fd)
{
    QByteArray payload;
    QIPCPayloadWriter(&payload) << qint32(fd);
    return command<QByteArray>(QIPC_CMD_RAID_REPROBE, payload, LongTimeoutMs, FailsBelow::One,
                               "ipc_reprobe fail: ");
}

int QIPCRAIDHelper::closealldev()
{
    const int result = command<QByteArray>(QIPC_CMD_RAID_CLOSE_ALL, QByteArray(), LongTimeoutMs,
                                           FailsBelow::Zero, "ipc_close fail: ");
    if (result == ExchangeFailed)
        IPC_LOG("[closedev] close all fd fail");
    return result;
}

int QIPCRAIDHelper::arpDelete(quint32 ipv4)
{
    QByteArray payload;
    QIPCPayloadWriter(&payload) << ipv4;
    // Host commands send their failure message as a QString, hence a different Message type from
    // the device commands; the wrong one would misread the reply.
    return command<QString>(QIPC_CMD_ARP_DELETE, payload, ShortTimeoutMs, FailsBelow::One,
                            "arpDelete fail: ");
}

int QIPCRAIDHelper::addIPtoRoute(quint32 ipv4, const QString &interfaceName)
{
    QByteArray payload;
    QIPCPayloadWriter writer(&payload);
    writer << ipv4 << interfaceName;
    return command<QString>(QIPC_CMD_ADD_ROUTE, payload, ShortTimeoutMs, FailsBelow::One,
                            "addIPtoRoute fail: ");
}

// The definition can stay in this source file because the member is private and its instantiations
// are all here.
template<typename Message>
int QIPCRAIDHelper::command(quint32 cmdId, const QByteArray &payload, unsigned long timeoutMs,
                            FailsBelow threshold, const char *failurePrefix)
{
    QByteArray reply;
    if (!exchange(cmdId, payload, timeoutMs, reply))
        return ExchangeFailed;
    QIPCPayloadReader reader(reply);
    qint32 result = -1;
    reader >> result;
    if (reader.status() != QDataStream::Ok)
        return ExchangeFailed;
    // The threshold decides only whether the message is read and logged; the result is returned
    // unchanged. A 0 under FailsBelow::One is therefore logged and still returned as 0, so callers
    // must not test for negative values alone.
    if (result < int(threshold))
        IPC_LOG("%s%s", failurePrefix, failureMessage<Message>(reader).constData());
    return result;
}
