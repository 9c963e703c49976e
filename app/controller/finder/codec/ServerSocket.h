#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <functional>

class QUdpSocket;

/// One host network link as the finder sees it.
struct CTLink
{
    QString name;
    int index = 0; ///< kernel interface index; 0 when unknown
    QString hostMac; ///< the link's own MAC, "aa:bb:cc:dd:ee:ff"
    bool running = false; ///< up with carrier
    QList<QNetworkAddressEntry> ipv4;

    /// The link as the host shows it now (running false when it is gone).
    static CTLink fromSystem(const QString &name);
    /// Whether @p address lies in one of the link's IPv4 subnets and is a unicast host address there.
    bool holdsHost(quint32 address) const;
};

namespace Qcommon {

/// The local addresses the last finder query went out from (process-wide).
class HostIPList
{
public:
    static QList<QNetworkAddressEntry> m_currentIPList;
    static QReadWriteLock m_currentIPListLock;

    /// A copy of the list, read under its lock.
    static QList<QNetworkAddressEntry> current();
};

/**
 * The finder's UDP endpoint: one receiving socket on the finder port, queries sent from
 * every suitable local IPv4 address (mode 0) or only from the named link's and through that
 * link (mode 1).
 * In mode 1 a datagram is passed on only when it came in on that link from a host of its
 * subnet, and the receiving socket is tied to the link: Linux hands a unicast datagram on a
 * shared port to one of the sharing sockets only, so each link's finder must be the one its
 * replies go to. Lives on the thread that uses it.
 */
class ServerSocket : public QObject
{
    Q_OBJECT
public:
    enum SOCKET_MODE { AllInterfaces = 0, OneInterface = 1 };
    using LinkLookup = std::function<CTLink(const QString &)>;

    ServerSocket(bool multicast, SOCKET_MODE mode);
    ~ServerSocket() override;

    bool Open(unsigned short port);
    /// Binds AnyIPv4; @p group is the multicast group joined when multicast is on.
    bool Open(const QHostAddress &group, unsigned short port);
    void Close();
    bool isOpen() const { return m_socket != nullptr; }

    void setMode(SOCKET_MODE mode);
    /// The link of mode 1; looked up at once, and again with every query, never per datagram.
    void setNICName(const QString &name);
    /// Takes @p link as the named link's state (a query's own look-up); ties the socket anew when the
    /// link was made anew under its name.
    void setLink(const CTLink &link);
    const CTLink &link() const { return m_link; }
    void setHostMacAddr(const QString &mac) { m_hostMac = mac; }
    /// How the named link is looked up (the system's interface list by default).
    void setLinkLookup(LinkLookup lookup);
    /// Whether the receiving socket is tied to the named link (false when the kernel refused it).
    bool isTiedToLink() const { return m_tied; }
    /// Asked before each datagram is taken in: false stops the reading until it is true again (a stop
    /// requested from any thread is honoured between two datagrams).
    void setKeepReading(std::function<bool()> keepReading) { m_keepReading = std::move(keepReading); }

    /// Datagrams one delivery takes in at most: under a flood the thread's loop gets its turn (a stop,
    /// a quit) after as many.
    static constexpr int kDatagramsPerDelivery = 64;

    /// Takes in the datagrams waiting, kDatagramsPerDelivery at most; the number taken.
    int processPendingDatagrams();

    /// Sends one datagram as the mode says; always 0.
    qint64 writeDatagram(const char *data, qint64 length, const QHostAddress &address, unsigned short port);
    /// Sends one datagram to a multicast group out of every local IPv4 address; always 0.
    qint64 writeMulticastDatagram(const char *data, qint64 length, const QHostAddress &address,
                                  unsigned short port);

signals:
    /// One datagram passed on, from @p IPv4Address (host order), with the host link's MAC in mode 1.
    void DataArrival(quint32 IPv4Address, QByteArray datagram, QString hostMacAddr);

private:
    void tieToLink();
    void lookUpLink();
    /// The address entries a query goes out from, in the system's order.
    QList<QNetworkAddressEntry> sendingEntries() const;

    QHostAddress m_group;
    bool m_multicast;
    QUdpSocket *m_socket = nullptr;
    SOCKET_MODE m_mode;
    QString m_nicName;
    QString m_hostMac;
    LinkLookup m_lookup;
    CTLink m_link; ///< the named link as its last look-up saw it
    std::function<bool()> m_keepReading;
    bool m_tied = false;
};

} // namespace Qcommon
