#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <sys/types.h>

class QIPCClientWorker;
class QIPCNode;
class QThread;

/**
 * The application's end of the IPC channel to halvdeskService: listens on
 * the socket and gives any thread one blocking call, queryService(), that
 * sends a request frame and waits for the reply with the same sequence number.
 *
 * Replies are read on a worker thread of its own, which never waits for a
 * requester, so one slow request never holds up another. queryService() must
 * not be called on that thread.
 */
class QIPCClient : public QObject
{
    Q_OBJECT
public:
    /// Sequence numbers run 1 .. 9999, then 0, 1, ...
    static constexpr quint32 SequenceModulus = 10000;

    explicit QIPCClient(const QString &serverName, QObject *parent = nullptr, uid_t trustedPeerUid = 0);
    ~QIPCClient() override;

    /**
     * Sends command @p cmdId with @p length bytes of @p data and waits up to
     * @p timeoutMs for the reply. 0 with the reply payload in @p result; -1 at
     * once when no service is connected (@p result untouched), or -1 with
     * @p result cleared when no reply came in time.
     */
    int queryService(quint32 cmdId, const char *data, quint16 length, QByteArray &result,
                     unsigned long timeoutMs);
    int queryService(quint32 cmdId, QByteArray &result, unsigned long timeoutMs);

    /// Waits up to @p maxMs in steps of 100 ms for the service; true when it did NOT connect.
    bool waitServiceConnected(quint32 maxMs);
    /// Any thread: the waits for the service end at once, now and later (the program ends).
    void cancelConnectionWaits();
    bool isServiceConnected() const;
    bool isListening() const;
    /// True once the worker's set-up has ended (listening or not).
    bool isSetUp() const;
    /// The socket it listens on (or tried to).
    QString serverName() const;
    /// The sequence number the next request will take.
    quint32 getSeqNum() const;

signals:
    /// From the IPC worker thread: the service connected (true) or its connection went (false).
    /// Requests in flight have already failed when false arrives.
    void serviceConnectionChanged(bool connected);
    /// From the IPC worker thread: the set-up ended; false when the socket could not be made.
    void setUpEnded(bool listening);

private:
    quint32 nextSeqNum();

    QIPCClientWorker *m_worker;
    QThread *m_thread;
    mutable QMutex m_seqMutex;
    quint32 m_lastSeqNum = 0;
};
