#pragma once

#include "QIPCPeerPolicy.h"
#include "QIPCReadWrite.h"
#include "RawDeviceTable.h"
#include "ServiceClock.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>

class QIPCNode;
class QLocalSocketWrapper;
class QTimer;

/// A snapshot's opens follow one another within milliseconds; polls come seconds apart.
constexpr int DefaultKeepClosedDevicesMs = 500;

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
};

/**
 * The service's end of the IPC channel: connects to the application's socket,
 * serves only a peer the policy allows, answers each whole request frame in
 * order, and retries the connection after a failure or a loss.
 */
class QIPCService : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *DefaultServerName = "/tmp/zelk.halvdesk.qipc.key";
    /// Replies queued for a peer beyond which no further request is read until it reads some.
    static constexpr qint64 MaxUnsentReplyBytes = 4 << 20;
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
    bool isConnected() const;

public slots:
    void connectToIPCClient();
    void onSocketConnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketDisconnected(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketReadyRead(QLocalSocketWrapper *pLocalSocketWrapper);
    void onSocketError(QLocalSocketWrapper *pLocalSocketWrapper, QLocalSocket::LocalSocketError socketError);

private:
    void dropConnection();
    void serve(QIPCNode &request);
    void removeStaleSocketFile();
    /// Closes the kept raw devices that are due and arms the timer for the next.
    void closeDueDevices();

    QString m_serverName;
    QIPCPeerPolicy m_policy;
    RawDeviceTable m_devices;
    std::shared_ptr<ServiceClock> m_clock;
    QPointer<QLocalSocketWrapper> m_connection;
    bool m_peerVerified = false;
    QTimer *m_reconnectTimer = nullptr;
    int m_reconnectIntervalMs;
    QTimer *m_keptDevicesTimer = nullptr;
    int m_keepClosedDevicesMs;
};
