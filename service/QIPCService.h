#pragma once

#include "QIPCPeerPolicy.h"
#include "QIPCReadWrite.h"
#include "QIPCServiceInUse.h"
#include "RawDeviceTable.h"
#include "RepeatedCauses.h"
#include "ServiceClock.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <sys/types.h>

class QIPCNode;
class QLocalSocketWrapper;
class QTimer;

/// A snapshot's opens follow one another within milliseconds; polls come seconds apart.
constexpr int DefaultKeepClosedDevicesMs = 500;
/// The application writes each request whole: one left half-sent this long is not coming, and
/// while the service waits for it no other user is served.
constexpr int DefaultFrameDeadlineMs = 5000;
/// The application reads each reply as it comes: one left unread this long is not wanted.
constexpr int DefaultReplyDeadlineMs = 5000;

/// What the service may touch and how it reconnects; the defaults are the product's.
struct QIPCServiceOptions
{
    QIPCPeerPolicy policy
        = QIPCPeerPolicy::fromConfigFile(QString::fromLatin1(QIPCPeerPolicy::DefaultConfigPath));
    /// Folders of disk-image files served besides block devices (tests only).
    QStringList imageDirectories;
    int reconnectIntervalMs = 3000;
    /// How long a raw device the peer closed stays open for its next open (0: closed at once).
    int keepClosedDevicesMs = DefaultKeepClosedDevicesMs;
    /// Sector I/O of opened devices (null: descriptor I/O; emulators give their own).
    std::shared_ptr<RawDeviceBackend> backend;
    /// The waits between the attempts of a sector exchange (null: the real clock).
    std::shared_ptr<ServiceClock> clock;
    /// How long a request frame may stay incomplete before its connection is ended.
    int frameDeadlineMs = DefaultFrameDeadlineMs;
    /// How long a reply may stay unread by the peer before its connection is ended.
    int replyDeadlineMs = DefaultReplyDeadlineMs;
    /// Runs with the socket's path between its check and the connect (tests: a name swapped there).
    std::function<void(const QString &path)> beforeConnect;
};

/**
 * The service's end of the IPC channel: connects to the application's socket,
 * serves only a peer the policy allows, answers each whole request frame in
 * order, and retries the connection after a failure or a loss.
 *
 * A server name ending in "/" is a folder of users' sockets (QIPCSocketNames):
 * the service makes it when it is missing and tries the sockets in it, newest
 * first, serving one application at a time. The peer found behind a name must
 * be the user the name claims: the uid in a folder's socket name, else the
 * owner of the socket file. While it serves one, the applications waiting in
 * the folder are told only that (QIPCServiceInUse).
 */
class QIPCService : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *DefaultServerName = "/run/halvdesk/";
    /// Reply bytes a peer may leave unread (in the socket and queued behind it); past them its
    /// connection is ended.
    static constexpr qint64 MaxUnsentReplyBytes = 1 << 20;
    /// Requests read ahead: room for two of the largest frames.
    static constexpr qint64 ReadBufferBytes
        = 2 * (QIPCReadWrite::HeaderSize + qint64(QIPCReadWrite::MaxPayloadSize));

    QIPCService(const QString &serverName, QObject *parent = nullptr, const QIPCServiceOptions &options = {});
    ~QIPCService() override;

    bool setReconnectInterval(int ms);
    int getReconnectInterval() const { return m_reconnectIntervalMs; }
    void waitQIPCSocketCreate() { }
    void startReconnectTimer(bool start);

    /// Path of the socket file for @p serverName: the name itself when absolute, else in the temporary
    /// folder.
    static QString socketPath(const QString &serverName);
    /// True for a server name that is a folder of users' sockets.
    static bool isSocketFolder(const QString &serverName) { return serverName.endsWith(QLatin1Char('/')); }
    /**
     * The sockets to try, in order: the one of a plain server name; in a socket folder, each
     * "qipc-<uid>-<tag>.key" (or "qipc-<uid>.key") socket owned by that uid and the policy allows,
     * newest first. None when the folder is not a directory of root's.
     */
    QStringList socketCandidates() const;
    bool isConnected() const;

public slots:
    void connectToIPCClient();
    void onSocketConnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketReadyRead(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketError(QLocalSocketWrapper *pLocalSocketWrapper, QLocalSocket::LocalSocketError socketError);

private:
    void dropConnection();
    /// After a failed or refused connection: the next socket of this round now, else a later round.
    void connectionFailed();
    void serve(QIPCNode &request);
    /// The user a socket that passed its path check claims to be (its name's uid in a folder, else
    /// the file's owner @p owner); false when a folder's name and owner disagree.
    bool claimedUser(const QString &path, uid_t owner, uid_t *claimed) const;
    /// Whether the peer @p uid found on the current socket is the one its name claims.
    bool peerMatchesClaim(uid_t uid) const;
    /// A request frame stayed incomplete past the deadline: ends the connection, goes on with the round.
    void frameDeadlinePassed();
    /// Reply bytes written to the current peer that it has not read yet, queued ones included.
    qint64 unreadReplyBytes() const;
    /// unreadReplyBytes(), noting whether the peer has read anything since the last look.
    qint64 lookAtPeerReading();
    /// Ends the connection of a peer that leaves more than the bound unread; else watches the reply.
    bool checkUnreadReplies();
    /// The reply deadline passed: ends the connection if replies wait and the peer read none of them
    /// meanwhile.
    void replyDeadlinePassed();
    void removeStaleSocketFile();
    /// The folder of a socket-folder server name.
    QString socketFolder() const;
    /// Makes the socket folder (root's, the first allowed group's, 1770) when it is missing.
    void makeSocketFolder();
    /// Closes the kept raw devices that are due and arms the timer for the next.
    void closeDueDevices();
    /// Writes @p line unless it is what was last written about @p subject (a socket path): the
    /// reconnect loop meets the same refusal every round.
    void logOnce(QtMsgType type, const QString &subject, const QString &line);

    QString m_serverName;
    QIPCPeerPolicy m_policy;
    RawDeviceTable m_devices;
    std::shared_ptr<ServiceClock> m_clock;
    QPointer<QLocalSocketWrapper> m_connection;
    QString m_connectionPath; ///< the socket of m_connection
    uid_t m_claimedUid = uid_t(-1); ///< the user m_connectionPath claims
    QStringList m_candidates; ///< sockets left to try in this round
    bool m_peerVerified = false;
    bool m_peerIsRoot = false;
    std::unique_ptr<QIPCServiceInUse::Marker> m_inUse; ///< its in-use file, in a folder of users' sockets
    bool m_markedInUse = false; ///< the folder's in-use file is this connection's
    QTimer *m_reconnectTimer = nullptr;
    int m_reconnectIntervalMs;
    QTimer *m_keptDevicesTimer = nullptr;
    int m_keepClosedDevicesMs;
    QTimer *m_frameTimer = nullptr; ///< runs while a request frame is incomplete
    int m_frameDeadlineMs;
    QTimer *m_replyTimer = nullptr; ///< runs while a reply is unread
    int m_replyDeadlineMs;
    qint64 m_pendingAtLastLook = 0; ///< unreadReplyBytes() when last looked at
    bool m_peerReadSinceWatch = false; ///< the peer took in a reply since m_replyTimer started
    std::function<void(const QString &)> m_beforeConnect;
    RepeatedCauses m_causes; ///< what was last logged about each socket
};
