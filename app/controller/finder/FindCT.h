#pragma once

#include "FinderPacket.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QTimer;
class QUdpSocket;
class zelkCTManager;

/// One host network link the finder searches on.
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

/// One found controller enclosure as the detector reports it.
struct CTDevInfo
{
    QString enclosureMac;
    QString hostMac;
    QString address;
    int port = 0;
    bool initialised = false;
    QString interfaceName;
};
Q_DECLARE_METATYPE(CTDevInfo)

/**
 * Searches one link for the controller enclosure behind it: broadcasts a finder
 * query a second from each of the link's IPv4 addresses, takes a reply only
 * when it came in on this link from a host of its subnet, names model "KV-XX"
 * and a MAC that pairs with the link's own, then repairs a stale ARP entry,
 * pings the enclosure and probes its HTTP interface before reporting it.
 * Lives on a thread of its own; stopListen() may be called from any thread.
 */
class FindCTWorker : public QObject
{
    Q_OBJECT
public:
    using LinkLookup = std::function<CTLink(const QString &)>;

    FindCTWorker(const QString &link, quint16 port = Qcommon::kFinderPort, LinkLookup lookup = {});
    ~FindCTWorker() override;

    /// Where queries go (the limited broadcast; tests aim at a loopback responder).
    void setQueryTarget(const QHostAddress &target) { m_target = target; }
    void setListenTimeMs(int ms) { m_listenMs = ms; }
    /// Ping before the probe (off where ICMP is not allowed, e.g. in tests).
    void setPingEnabled(bool on) { m_ping = on; }
    /// Ends the listening period, the wait for the link and a running probe soon.
    void stopListen();
    bool isStopped() const { return m_stopped.load(); }
    QString linkName() const { return m_link; }
    /// The pairing rule: the host MAC equals the enclosure's or exceeds it by 1 or 2.
    static bool macsPair(const QString &hostMac, const QString &enclosureMac);

public slots:
    void startListen();

signals:
    void CTProfileReceived(QString networkInterfacename, CTDevInfo info);
    /// The listening period is over (found, stopped, timed out or unable to listen).
    void finished(QString networkInterfacename);

private:
    void sendQuery();
    void readDatagrams();
    bool accept(const QByteArray &datagram, const QHostAddress &sender, int interfaceIndex, CTDevInfo &info);
    bool probe(const CTDevInfo &info);
    /// Whether another up link's subnet also holds @p address.
    bool otherLinkHolds(const QString &address) const;
    void endPeriod();
    bool openSocket();

    QString m_link;
    quint16 m_port;
    LinkLookup m_lookup;
    CTLink m_current;
    QHostAddress m_target { QHostAddress::Broadcast };
    int m_listenMs = 300000;
    qint64 m_deadline = 0;
    bool m_ping = true;
    bool m_arpDone = false;
    QUdpSocket *m_socket = nullptr;
    QTimer *m_timer = nullptr;
    std::atomic<bool> m_stopped { false };
    std::atomic<zelkCTManager *> m_probeClient { nullptr };
};
