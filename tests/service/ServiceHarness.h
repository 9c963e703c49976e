#pragma once
// The real halvdeskService started against a listening test socket, with the test as its peer.

#include "IsolatedEnvironment.h"
#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCReadWrite.h"
#include "QIPCStream.h"
#include "ServiceTestFiles.h"
#include "TestChildProcess.h"
#include "Wait.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace servicetest {

using halvdesk::test::binaryDir;
using halvdesk::test::waitUntil;

constexpr int ReplyWaitMs = 10000;

/// One request frame as the application writes it.
inline QByteArray frame(quint32 seq, quint32 cmd, const QByteArray &payload)
{
    QIPCNode node;
    node.setSeqNum(seq);
    node.setCmdId(cmd);
    node.setData(payload);
    return QIPCReadWrite::encode(node);
}

/**
 * The application's end of a connection the service made: requests as the application sends
 * them, each answered in turn.
 */
class ServicePeer
{
public:
    explicit ServicePeer(QLocalSocket *connection = nullptr)
        : m_connection(connection)
    {
    }

    QLocalSocket *connection() const { return m_connection; }

    void send(quint32 seq, quint32 cmd, const QByteArray &payload)
    {
        m_connection->write(frame(seq, cmd, payload));
        m_connection->flush();
    }

    /// The next reply frame, or a node with the invalid sequence number when none came.
    bool receive(QIPCNode &reply, int timeoutMs = ReplyWaitMs)
    {
        return waitUntil([&] { return m_connection && QIPCReadWrite::read(*m_connection, reply); },
                         timeoutMs);
    }

    QByteArray exchange(quint32 cmd, const QByteArray &payload)
    {
        const quint32 seq = ++m_seq;
        send(seq, cmd, payload);
        QIPCNode reply;
        if (!receive(reply) || reply.getSeqNum() != seq || reply.getCmdId() != cmd)
            return QByteArray("no reply");
        return reply.getData();
    }

    int open(const QString &path, int flags = 18, qint32 *error = nullptr)
    {
        QByteArray payload;
        QIPCPayloadWriter writer(&payload);
        writer << path << qint32(flags);
        QIPCPayloadReader reply(exchange(QIPC_CMD_RAID_OPEN, payload));
        qint32 fd = -1, errorNumber = 0;
        reply >> fd;
        if (fd < 0)
            reply >> errorNumber;
        if (error)
            *error = errorNumber;
        return fd;
    }

    qint32 read(int fd, int sector, QByteArray *data, QByteArray *message = nullptr)
    {
        QByteArray payload;
        QIPCPayloadWriter(&payload) << qint32(fd) << qint32(sector);
        QIPCPayloadReader reply(exchange(QIPC_CMD_RAID_READ, payload));
        qint32 count = -2;
        reply >> count;
        QByteArray failure;
        if (count >= 0)
            reply.readRaw(*data, Sector);
        else
            reply >> failure;
        if (message)
            *message = failure;
        return reply.status() == QDataStream::Ok && reply.consumedExactly() ? count : -2;
    }

    qint32 write(int fd, int sector, const QByteArray &data)
    {
        QByteArray payload;
        QIPCPayloadWriter(&payload) << qint32(fd);
        QIPCPayloadWriter(&payload).writeRaw(data);
        QIPCPayloadWriter(&payload) << qint32(sector);
        QIPCPayloadReader reply(exchange(QIPC_CMD_RAID_WRITE, payload));
        qint32 count = -2;
        reply >> count;
        return count;
    }

    qint32 simple(quint32 cmd, const QByteArray &payload)
    {
        QIPCPayloadReader reply(exchange(cmd, payload));
        qint32 result = -2;
        reply >> result;
        return result;
    }

    qint32 close(int fd)
    {
        QByteArray payload;
        QIPCPayloadWriter(&payload) << qint32(fd);
        return simple(QIPC_CMD_RAID_CLOSE, payload);
    }

protected:
    QPointer<QLocalSocket> m_connection;

private:
    quint32 m_seq = 0;
};

/**
 * A listening test socket with the service connected to it. The service runs
 * with a short reconnect interval so reconnection tests take milliseconds.
 */
class ServiceHarness : public ServicePeer
{
public:
    explicit ServiceHarness(const QStringList &wrapper = {})
        : m_socketPath(m_runtime.filePath(QStringLiteral("qipc.key")))
        , m_images(m_runtime.filePath(QStringLiteral("images")))
        , m_wrapper(wrapper)
    {
        QDir().mkpath(m_images);
    }

    ~ServiceHarness()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString socketPath() const { return m_socketPath; }
    QString imagePath(const QString &name) const { return m_images + QLatin1Char('/') + name; }
    QProcess &process() { return m_process; }
    QLocalServer &server() { return m_server; }

    QString makeImage(const QString &name, int sectors)
    {
        return servicetest::makeImage(m_images, name, sectors);
    }

    bool listen() { return m_server.listen(m_socketPath); }

    /**
     * Listens on the socket as the process @p uid with group @p gid shows to the service: the
     * peer credentials it reads are those of the listen() call. The file stays root's.
     */
    bool listenAs(uid_t uid, gid_t gid)
    {
        const int fd = bindSocket(m_socketPath);
        if (fd < 0)
            return false;
        bool listening = false;
        if (::setegid(gid) == 0 && ::seteuid(uid) == 0)
            listening = ::listen(fd, 8) == 0;
        const bool restored = ::seteuid(0) == 0 && ::setegid(0) == 0;
        if (!listening || !restored || !m_server.listen(fd)) {
            ::close(fd);
            return false;
        }
        return true;
    }

    void startService(const QString &socketPath = QString())
    {
        QStringList arguments { QStringLiteral("--socket"),
                                socketPath.isEmpty() ? m_socketPath : socketPath,
                                QStringLiteral("--image-dir"),
                                m_images,
                                QStringLiteral("--reconnect-interval"),
                                QStringLiteral("50") };
        const QString service = binaryDir() + QStringLiteral("/halvdeskService");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (m_wrapper.isEmpty()) {
            m_process.start(service, arguments);
        } else {
            m_process.start(m_wrapper.first(), m_wrapper.mid(1) + QStringList { service } + arguments);
        }
    }

    /// Waits for the service's next connection and makes it current.
    bool acceptConnection(int timeoutMs = ReplyWaitMs)
    {
        if (!waitUntil([&] { return m_server.hasPendingConnections(); }, timeoutMs))
            return false;
        m_connection = m_server.nextPendingConnection();
        return m_connection != nullptr;
    }

    bool start()
    {
        if (!listen())
            return false;
        startService();
        return acceptConnection();
    }

private:
    QTemporaryDir m_runtime { QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))
                              + QStringLiteral("/svc-XXXXXX") };
    QString m_socketPath;
    QString m_images;
    QStringList m_wrapper;
    QLocalServer m_server;
    halvdesk::test::TestChildProcess m_process;
};

} // namespace servicetest
