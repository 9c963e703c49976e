#pragma once

#include <QByteArray>
#include <QString>

class QIPCNode;
class RawDeviceTable;
class ServiceClock;

/**
 * One request, executed by the command family of its code. execute() fills
 * @p reply and returns Handled; it leaves the reply blank and returns
 * NotHandled for a code its family does not know.
 */
class qipccmd
{
public:
    enum ExecuteResult { Handled = 0, NoRequest = 1, NotHandled = 2 };

    explicit qipccmd(QIPCNode *request);
    virtual ~qipccmd();

    qipccmd(const qipccmd &) = delete;
    qipccmd &operator=(const qipccmd &) = delete;

    virtual int execute(QIPCNode &reply) = 0;

    /// Longest name a peer sent that goes whole into the log.
    static constexpr int MaxLoggedNameLength = 200;
    /// @p name fit for the log: a longer one is cut and its length given.
    static QString loggedName(const QString &name);

protected:
    /// Gives @p reply the request's identifiers and @p payload.
    void answer(QIPCNode &reply, const QByteArray &payload) const;

    QIPCNode *m_request;
};

/// Echo and quit. Quit ends the service only for a root peer; any other peer is answered "REFUSED".
class qipcsyscmd : public qipccmd
{
public:
    explicit qipcsyscmd(QIPCNode *request, bool peerIsRoot = false)
        : qipccmd(request)
        , m_peerIsRoot(peerIsRoot)
    {
    }
    int execute(QIPCNode &reply) override;
    /// Ends the service once the current request is answered, for a root peer only; false when refused.
    bool quitService();

private:
    void rwTestAck(QIPCNode &reply);

    bool m_peerIsRoot;
};

/// Disk usage, host route, ARP entry.
class qipcoscmd : public qipccmd
{
public:
    /// @p devices: whose rule says which disks are answered for (none: no disk is).
    explicit qipcoscmd(QIPCNode *request, const RawDeviceTable *devices = nullptr)
        : qipccmd(request)
        , m_devices(devices)
    {
    }
    int execute(QIPCNode &reply) override;
    /// No request reaches these: the service never restarts or stops the host. They do nothing.
    void reboot(QIPCNode &reply) { Q_UNUSED(reply) }
    void shutdown(QIPCNode &reply) { Q_UNUSED(reply) }

    /// True when a df/fdisk output @p line names @p devicePath itself or one of its partitions.
    static bool lineNamesDevice(const QString &line, const QString &devicePath);
    /// Sum of the used-space column (index 2) of the df lines of @p devicePath.
    static qint64 usedSpaceFromDf(const QByteArray &output, const QString &devicePath);
    /// 0 without partition lines of @p devicePath, 2 when the last one's type is "unknown", else 1.
    static int partitionStateFromFdisk(const QByteArray &output, const QString &devicePath);
    /// A disk name the service accepts (a whole disk of the block layer), or empty.
    static QString validatedDiskName(const QByteArray &requested);
    /// A network interface name that exists, or empty.
    static QString validatedInterfaceName(const QString &requested);
    static QString dottedAddress(quint32 ipv4);
    /// The payload of a host-route request: an IPv4 address and an interface name, nothing more.
    static bool decodeRouteRequest(const QByteArray &payload, quint32 *ipv4, QString *interfaceName);
    /// The payload of an ARP-entry deletion: one IPv4 address, nothing more.
    static bool decodeArpRequest(const QByteArray &payload, quint32 *ipv4);

    /// One IPv4 address of a host interface.
    struct LinkAddress
    {
        QString interfaceName;
        quint32 address = 0;
        quint32 netmask = 0;
        bool up = true; ///< the link is up and has its carrier
    };
    /// The host's IPv4 interface addresses (loopback left out).
    static QList<LinkAddress> hostLinkAddresses();
    /// Not 0.0.0.0/8, loopback, multicast or the limited broadcast.
    static bool isUnicastHost(quint32 ipv4);
    /// The up links of @p links whose subnet holds @p ipv4 as a host (not its subnet or broadcast address,
    /// nor an address of the host's own).
    static QStringList interfacesHolding(quint32 ipv4, const QList<LinkAddress> &links);

private:
    void getDiskInformation(QIPCNode &reply);
    void addIPtoRoute(QIPCNode &reply);
    void arpDelete(QIPCNode &reply);
    void answerFailure(QIPCNode &reply, const QString &message) const;

    const RawDeviceTable *m_devices;
};

/// Raw sector access through the service's own table of open devices.
class qipcraidcmd : public qipccmd
{
public:
    /// @p clock: the exchange's retry pauses.
    qipcraidcmd(QIPCNode *request, RawDeviceTable &devices, ServiceClock &clock);
    int execute(QIPCNode &reply) override;

private:
    void raidOpendev(QIPCNode &reply);
    void raidClosedev(QIPCNode &reply);
    void raidPRead(QIPCNode &reply);
    void raidPWrite(QIPCNode &reply);
    void raidCloseAll(QIPCNode &reply);
    void raidReprobe(QIPCNode &reply);
    /// One command sector written and its reply read back, retried as the mailbox protocol says.
    void raidPExchange(QIPCNode &reply);

    RawDeviceTable &m_devices;
    ServiceClock &m_clock;
};
