#pragma once

#include "FinderPacket.h"
#include "ServerSocket.h"

#include <QHostAddress>
#include <QList>
#include <QObject>

#include <optional>

namespace Qcommon {

/**
 * The client side of the finder protocol: owns one finder socket, broadcasts the query,
 * checks and parses every reply into a profile and hands each accepted one to
 * doTaskAndEmitEvent(), which a subclass overrides to filter and report it. Every
 * operation runs on the thread that uses the client; replies are handled while that
 * thread processes events. Profiles are values: the receiver keeps what it needs.
 */
class ServerSearcher : public QObject
{
    Q_OBJECT
public:
    /// Listens on and sends to @p port; the limited broadcast, or a multicast group when asked.
    ServerSearcher(int port, bool multicast, QObject *parent = nullptr);
    /// Listens on @p port and sends to @p group : @p destinationPort (multicast).
    ServerSearcher(int port, int destinationPort, const QHostAddress &group, bool flag,
                   QObject *parent = nullptr);
    ~ServerSearcher() override;

    /// Replaces the finder socket; true even when it cannot bind (isNetInited() tells).
    bool initNet();
    /// Lets the finder socket go (on its thread, once its current delivery has returned).
    bool uninitNet();
    bool isNetInited() const;
    /// The finder socket, null until initNet() bound one.
    ServerSocket *socket() const { return m_socket; }
    int listenPort() const { return m_listenPort; }

    /// Empties the collector and sends one query.
    void searchServer();
    void broadcasting(const char *data, int length);
    /// Where a broadcast query goes instead of the limited broadcast (a loopback responder in tests).
    void setQueryTarget(const QHostAddress &target) { m_queryTarget = target; }

    virtual ServerType serverType() const { return ServerTypeSearcher; }

    /// The collector: a queue a subclass may fill; this class adds nothing to it.
    bool isReadyTakeServerProfile() const { return !m_collector.isEmpty(); }
    std::optional<ServerProfile> takeServerProfile();
    void recycleServerCollector() { m_collector.clear(); }
    void clearServerSearchState() { }

    /// Parses one reply; 1 when it was accepted and handed to doTaskAndEmitEvent().
    int onRecvAcquireServerData(quint32 IPv4Address, const QByteArray &datagram, const QString &text,
                                const QString &hostMac);

    /**
     * Header (the 8 @p preamble bytes, command, sequence, parameter, marker) and @p payload into
     * @p out; the sequence advances (modulo 10000) for every command but 1. The length, or 0 when
     * @p out is too small.
     */
    static int makeServerCommandPacket(char *out, unsigned int outSize, const unsigned char *preamble,
                                       quint16 command, quint16 sequence, quint16 parameter,
                                       const char *payload, unsigned int payloadLength);
    /// The wire bytes of @p count tags into @p out; 0 when there are none or they do not all fit.
    static int tagsToPacket(const DATA_TAG *tags, int count, char *out, int outSize);
    /// The query: no MAC, "Cl", command 1, marker 0x0425, no tags.
    static QByteArray query();
    /**
     * Parses a reply from @p sourceAddress into @p profile with its MAC list and address text:
     * 1 accepted, 0 an all-zero MAC, -1 too short or rejected.
     */
    static int checkAndParseRecvServerData(quint32 sourceAddress, const QByteArray &datagram,
                                           ServerProfile *profile, ServerType type = ServerTypeSearcher);

signals:
    void serverProfileReceived(Qcommon::ServerType nType, const Qcommon::ServerProfile &profile);

public slots:
    void slotParseDatagram(quint32 IPv4Address, const QByteArray &datagram, const QString &HostMacAddr);

protected:
    /// Called for every accepted reply: reports it with type 0; a subclass filters and types it.
    virtual void doTaskAndEmitEvent(ServerProfile *profile);

    QList<ServerProfile> m_collector;

private:
    ServerSocket *m_socket = nullptr;
    int m_listenPort;
    bool m_multicast;
    QHostAddress m_target;
    int m_destinationPort;
    QHostAddress m_queryTarget { QHostAddress::Broadcast };
};

} // namespace Qcommon

Q_DECLARE_METATYPE(Qcommon::ServerType)
