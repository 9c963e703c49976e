#pragma once

#include <QLocalSocket>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <sys/types.h>

class QIPCNode;
class QLocalServer;
class QLocalSocketWrapper;

/**
 * Lives on the IPC worker thread: owns the listening server, the one current
 * connection to the service (the newest accepted one) and the table of
 * requests waiting for their replies.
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
    /// Any thread: the server listens.
    bool isListening() const { return m_listening.load(); }
    QString serverName() const { return m_serverName; }

public slots:
    void initIPCClient();
    void writeQIPCNode(QIPCNode *ipcNode);
    void removeQIPCNode(quint32 seqNum);
    void onSocketNewConnection();
    void onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketReadyRead(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketError(QLocalSocketWrapper *pLocalSocketWrapper, QLocalSocket::LocalSocketError socketError);

private:
    bool isTrustedPeer(QLocalSocket *socket) const;
    void setConnection(QLocalSocketWrapper *wrapper);
    void dropConnection();

    QString m_serverName;
    uid_t m_trustedPeerUid;
    QLocalServer *m_server = nullptr;
    QLocalSocketWrapper *m_connection = nullptr;
    QMap<quint32, QIPCNode *> m_pending;
    QMutex m_mutex;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_listening{false};
};
