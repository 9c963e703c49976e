/*
 * Plays the service end of the IPC link for tests: it connects to a local server, records each
 * request and answers in the way the current mode asks for. The public object stays on the test's
 * thread, while the Endpoint with its socket lives on a worker thread, and calls reach it through
 * invokeMethod. Requests are shared under a mutex; mode and batch size are read anew for each
 * request, so a test can change them while connected. start() only queues the connection attempt,
 * whereas releasing replies, disconnecting and destruction wait until the worker is done, so they
 * must not be called from the handler.
 */
#include "FakeIpcService.h"

#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCReadWrite.h"

#include <QLocalSocket>
#include <QThread>
#include <QTimer>

class FakeIpcService::Endpoint : public QObject
{
public:
    Endpoint(FakeIpcService *owner, const QString &path, Handler handler)
        : m_owner(owner)
        , m_path(path)
        , m_handler(std::move(handler))
    {
    }

    void connectToServer()
    {
        // The socket is made here and not in the constructor, which still runs on the caller's
        // thread; a socket has to be used on the thread it belongs to.
        if (!m_socket) {
            m_socket = new QLocalSocket(this);
            connect(m_socket, &QLocalSocket::readyRead, this, [this] { serve(); });
            connect(m_socket, &QLocalSocket::disconnected, this, [this] { m_owner->m_connected = false; });
        }
        m_socket->connectToServer(m_path);
        // Only a connection that stands when the call returns is counted. Otherwise the attempt is
        // dropped and repeated after 5 ms, so the service may be started before the server
        // listens. A connection lost later is not renewed until start() is called again.
        if (m_socket->state() == QLocalSocket::ConnectedState) {
            m_owner->m_connected = true;
            ++m_owner->m_connections;
            return;
        }
        m_socket->abort();
        QTimer::singleShot(5, this, [this] { connectToServer(); });
    }

    void releaseHeld()
    {
        writeReplies(m_held);
        m_held.clear();
    }

    void disconnectFromServer()
    {
        if (m_socket)
            m_socket->abort();
        m_owner->m_connected = false;
    }

private:
    static QByteArray frame(quint32 seq, quint32 cmd, const QByteArray &payload)
    {
        QIPCNode node;
        node.setSeqNum(seq);
        node.setCmdId(cmd);
        node.setData(payload);
        return QIPCReadWrite::encode(node);
    }

    void writeReplies(const QList<QByteArray> &frames)
    {
        // All frames go out in one write, so the reader may find several replies waiting at once.
        QByteArray bytes;
        for (const QByteArray &f : frames)
            bytes += f;
        if (m_socket && !bytes.isEmpty()) {
            m_socket->write(bytes);
            m_socket->flush();
        }
    }

    void serve()
    {
        QIPCNode node;
        // One readyRead can cover several requests, so reading goes on until no further one can be
        // taken.
        while (QIPCReadWrite::read(*m_socket, node)) {
            const Request request { node.getSeqNum(), node.getCmdId(), node.getData() };
            {
                // The lock ends before the handler is called, so a handler may itself call
                // requests() without a deadlock.
                QMutexLocker locker(&m_owner->m_mutex);
                m_owner->m_requests << request;
            }
            // The handler runs on the worker thread and in every mode, even where its payload is
            // not sent. Without one, data "abc" is answered with "reply:abc".
            const QByteArray payload = m_handler ? m_handler(request) : QByteArray("reply:") + request.data;
            switch (m_owner->m_mode.load()) {
            case Mode::Blank:
                writeReplies({ frame(QIPC_INVALID_ID, QIPC_INVALID_ID, QByteArray()) });
                break;
            case Mode::Garbage:
                // A 16-bit length that disagrees with the 32-bit count.
                writeReplies({ QByteArray::fromHex("0000000100000001"
                                                   "0005"
                                                   "00000009") });
                break;
            case Mode::Hold:
                m_held << frame(request.seq, request.cmd, payload);
                break;
            case Mode::Answer:
                // Newest first: with a batch size of 3, requests 1, 2 and 3 are answered together
                // as 3, 2, 1, so the client has to match replies by sequence number. Until the
                // batch is full nothing is sent; a size of 1 answers at once.
                m_batch.prepend(frame(request.seq, request.cmd, payload));
                if (m_batch.size() >= m_owner->m_batchSize.load()) {
                    writeReplies(m_batch);
                    m_batch.clear();
                }
                break;
            }
        }
    }

    FakeIpcService *m_owner;
    QString m_path;
    Handler m_handler;
    QLocalSocket *m_socket = nullptr;
    QList<QByteArray> m_held;
    QList<QByteArray> m_batch;
};

FakeIpcService::FakeIpcService(const QString &serverPath, Handler handler)
    : m_thread(new QThread)
    , m_endpoint(new Endpoint(this, serverPath, std::move(handler)))
{
    // The endpoint has no parent, which moveToThread() requires.
    m_endpoint->moveToThread(m_thread);
    m_thread->start();
}

FakeIpcService::~FakeIpcService()
{
    // The socket must be destroyed on its own thread, and the wait makes sure this has happened
    // before the event loop is told to quit.
    QMetaObject::invokeMethod(
        m_endpoint, [this] { delete m_endpoint; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void FakeIpcService::start()
{
    QMetaObject::invokeMethod(m_endpoint, [this] { m_endpoint->connectToServer(); });
}

QList<FakeIpcService::Request> FakeIpcService::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void FakeIpcService::releaseHeld()
{
    // Held replies have been written to the socket by the time this returns, in the order their
    // requests came in.
    QMetaObject::invokeMethod(
        m_endpoint, [this] { m_endpoint->releaseHeld(); }, Qt::BlockingQueuedConnection);
}

void FakeIpcService::disconnectFromServer()
{
    QMetaObject::invokeMethod(
        m_endpoint, [this] { m_endpoint->disconnectFromServer(); }, Qt::BlockingQueuedConnection);
}
