#include "QIPCClient.h"

#include "Clock.h"
#include "IpcLog.h"
#include "QIPCClientWorker.h"
#include "QIPCNode.h"

#include <QThread>

QIPCClient::QIPCClient(const QString &serverName, QObject *parent, uid_t trustedPeerUid)
    : QObject(parent)
    , m_worker(new QIPCClientWorker(serverName, trustedPeerUid))
    , m_thread(new QThread)
{
    IPC_LOG("QIPCClient::QIPCClient");
    m_thread->setObjectName(QStringLiteral("zelk.ipc.client"));
    connect(m_thread, &QThread::started, m_worker, &QIPCClientWorker::initIPCClient);
    // The worker, its server and its socket end on their own thread as it finishes: destroyed from
    // another, a closing socket queued its state change to a thread that no longer ran ("Cannot
    // queue arguments of type 'QAbstractSocket::SocketState'" at every exit). Connected before the
    // thread starts, so that no connection is ever made while the thread emits finished().
    QIPCClientWorker *worker = m_worker;
    connect(
        m_thread, &QThread::finished, m_thread, [worker] { delete worker; }, Qt::DirectConnection);
    connect(m_worker, &QIPCClientWorker::serviceConnectionChanged, this,
            &QIPCClient::serviceConnectionChanged, Qt::DirectConnection);
    connect(m_worker, &QIPCClientWorker::setUpEnded, this, &QIPCClient::setUpEnded, Qt::DirectConnection);
    m_worker->moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

QIPCClient::~QIPCClient()
{
    IPC_LOG("QIPCClient::~QIPCClient");
    m_worker = nullptr;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

quint32 QIPCClient::nextSeqNum()
{
    QMutexLocker locker(&m_seqMutex);
    m_lastSeqNum = (m_lastSeqNum + 1) % SequenceModulus;
    return m_lastSeqNum;
}

quint32 QIPCClient::getSeqNum() const
{
    QMutexLocker locker(&m_seqMutex);
    return (m_lastSeqNum + 1) % SequenceModulus;
}

bool QIPCClient::isServiceConnected() const
{
    return m_worker->isServiceConnected();
}

bool QIPCClient::isListening() const
{
    return m_worker->isListening();
}

bool QIPCClient::isSetUp() const
{
    return m_worker->isSetUp();
}

QString QIPCClient::serverName() const
{
    return m_worker->serverName();
}

int QIPCClient::queryService(quint32 cmdId, const char *data, quint16 length, QByteArray &result,
                             unsigned long timeoutMs)
{
    if (!m_worker->isServiceConnected())
        return -1;
    if (QThread::currentThread() == m_thread) {
        // A blocking call into its own thread would never return.
        IPC_LOG("QIPCClient::queryService called on the IPC thread");
        return -1;
    }
    QIPCNode node;
    const quint32 seqNum = nextSeqNum();
    node.setSeqNum(seqNum);
    node.setCmdId(cmdId);
    node.setData(data, int(length));

    const bool woken = m_worker->sendRequest(&node, timeoutMs) && node.wait(timeoutMs) && !node.hasFailed();
    if (woken) {
        result = node.getResultData();
    } else {
        IPC_LOG("ipcNode cmd: %u seq: %u timeout", cmdId, seqNum);
        result.clear();
    }
    // Deliveries happen under the table's lock: after this the worker cannot reach the node.
    m_worker->removeQIPCNode(seqNum);
    return woken ? 0 : -1;
}

int QIPCClient::queryService(quint32 cmdId, QByteArray &result, unsigned long timeoutMs)
{
    return queryService(cmdId, nullptr, 0, result, timeoutMs);
}

void QIPCClient::cancelConnectionWaits()
{
    m_worker->cancelConnectionWaits();
}

bool QIPCClient::waitServiceConnected(quint32 maxMs)
{
    IPC_LOG("waitServiceConnected maxms :%u", maxMs);
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 start = clock->monotonicMs();
    // Woken by the worker the moment the service connects; no polling.
    const bool connected = m_worker->waitConnected(maxMs);
    IPC_LOG("waitServiceConnected elapse :%lld", static_cast<long long>(clock->monotonicMs() - start));
    return !connected;
}
