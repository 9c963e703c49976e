#pragma once

#include <QLocalSocket>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <sys/types.h>

class QIPCNode;
class QLocalServer;
class QLocalSocketWrapper;

/**
 * Lives on the IPC worker thread: owns the listening server, the one current
 * connection to the service (the newest accepted one), reads the replies and
 * wakes the requests waiting for them.
 *
 * Requesters write their frames themselves, whole and under a lock, on a
 * duplicate of the connection's descriptor: that saves a thread hop per
 * request. The worker never writes on the connection; it closes the duplicate
 * under the same lock when the connection goes.
 *
 * Only a peer running as the trusted uid (root) is accepted as the service;
 * the socket is created with user-only access.
 */
class QIPCClientWorker : public QObject
{
    Q_OBJECT
public:
    explicit QIPCClientWorker(const QString &serverName, uid_t trustedPeerUid = 0);
    ~QIPCClientWorker() override;

    /// Any thread: a service connection exists.
    bool isServiceConnected() const { return m_connected.load(); }
    /// Any thread: waits up to @p ms (on the application clock) until a service connection
    /// exists; woken the moment one is made, or the waits are cancelled. True when connected.
    bool waitConnected(qint64 ms);
    /// Any thread: every wait for a connection, now and later, ends at once (the program ends).
    void cancelConnectionWaits();
    /// Any thread: the server listens.
    bool isListening() const { return m_listening.load(); }
    /// True once initIPCClient() has run to its end, listening or not.
    bool isSetUp() const { return m_setUp.load(); }
    /// Once set up without listening: why the socket could not be made (the system's words).
    QString listenError() const;
    QString serverName() const { return m_serverName; }
    /**
     * Any thread: enters @p ipcNode in the pending table and writes its frame.
     * False, with the entry removed again, when there is no connection or the
     * frame could not be written within @p timeoutMs.
     */
    bool sendRequest(QIPCNode *ipcNode, unsigned long timeoutMs);
    /// Any thread: drops the pending entry; once it returns the worker can no longer reach the node.
    void removeQIPCNode(quint32 seqNum);

signals:
    /// A service connection was made (true) or the current one went (false).
    void serviceConnectionChanged(bool connected);
    /// The set-up ended: the server listens, or its socket could not be made (listenError()).
    void setUpEnded(bool listening);

public slots:
    void initIPCClient();
    void onSocketNewConnection();
    void onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketReadyRead(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketError(QLocalSocketWrapper *pLocalSocketWrapper, QLocalSocket::LocalSocketError socketError);

    /// The file QLocalServer makes for @p serverName: the name itself when absolute, else in the
    /// temporary folder.
    static QString socketFilePath(const QString &serverName);

private:
    /**
     * Makes way for the socket: removes a socket of this user's left under the name. False, with
     * why in @p refusal and the failure traced, when anything else is there: it is not ours to remove.
     */
    bool clearSocketName(QString *refusal);
    /// After a failed listen: clears the name as above and listens once more.
    bool listenAgain();
    bool isTrustedPeer(QLocalSocket *socket) const;
    bool writeFrame(const QByteArray &frame, unsigned long timeoutMs);
    void closeWriteDescriptor();
    void setConnection(QLocalSocketWrapper *wrapper);
    void dropConnection();

    QString m_serverName;
    uid_t m_trustedPeerUid;
    QLocalServer *m_server = nullptr;
    QLocalSocketWrapper *m_connection = nullptr;
    QMap<quint32, QIPCNode *> m_pending;
    QMutex m_mutex; ///< guards m_pending and every delivery of a reply
    QMutex m_writeMutex; ///< guards m_writeFd and keeps frames whole
    int m_writeFd = -1; ///< our duplicate of the current connection's descriptor, -1 without one
    std::atomic<bool> m_connected { false };
    QMutex m_connectedMutex; ///< pairs with m_connectedChanged
    QWaitCondition m_connectedChanged; ///< signalled when a connection is made, or the waits are cancelled
    std::atomic<bool> m_waitsCancelled { false };
    std::atomic<bool> m_listening { false };
    std::atomic<bool> m_setUp { false };
    mutable QMutex m_errorMutex; ///< guards m_listenError
    QString m_listenError;
};
