/*
 * Sends finder queries over UDP and passes the replies on. Open binds one receiving socket, whose
 * readyRead leads to processPendingDatagrams, which filters what came in and emits DataArrival. A
 * query without multicast takes another path: writeDatagram looks the named link up again in mode
 * 1, then sends from one short-lived socket per local address, so each copy carries that address
 * as its source. Both paths share m_link, which the query renews and the receiving side only
 * reads. Mode, name and Open may come in any order, as each of them ends in tieToLink.
 */
#include "ServerSocket.h"

#include "FinderLog.h"
#include "Logger.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QUdpSocket>
#include <QWriteLocker>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>

CTLink CTLink::fromSystem(const QString &name)
{
    CTLink link;
    link.name = name;
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(name);
    // An unknown name returns with index 0, running false and no addresses, so holdsHost refuses
    // every host on such a link.
    if (!iface.isValid())
        return link;
    link.index = iface.index();
    link.hostMac = iface.hardwareAddress();
    link.running = iface.flags().testFlag(QNetworkInterface::IsUp)
        && iface.flags().testFlag(QNetworkInterface::IsRunning);
    for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
            link.ipv4.append(entry);
    }
    // A loopback link (tests) keeps its own addresses.
    if (link.ipv4.isEmpty()) {
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                link.ipv4.append(entry);
        }
    }
    return link;
}

bool CTLink::holdsHost(quint32 address) const
{
    for (const QNetworkAddressEntry &entry : ipv4) {
        const quint32 mask = entry.netmask().toIPv4Address();
        const quint32 own = entry.ip().toIPv4Address();
        // A zero mask would match every address, so such an entry is passed over. A mismatch only
        // moves on, because a later entry of the link may still hold the address.
        if (mask == 0 || ((own ^ address) & mask) != 0)
            continue;
        const quint32 host = address & ~mask;
        // Neither the subnet's own address nor its broadcast, nor the link's own address.
        if (host == 0 || host == (~mask) || address == own)
            continue;
        return true;
    }
    return false;
}

namespace Qcommon {

QList<QNetworkAddressEntry> HostIPList::m_currentIPList;
QReadWriteLock HostIPList::m_currentIPListLock;

QList<QNetworkAddressEntry> HostIPList::current()
{
    // The copy is made before the lock is released, so the caller can walk it while a query
    // rebuilds the list.
    QReadLocker lock(&m_currentIPListLock);
    return m_currentIPList;
}

namespace {
// Used for the receiving socket and for the senders alike, so that several sockets can hold one
// port; writeMulticastDatagram binds its senders to the given port too.
constexpr auto kShared = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;

bool upAndRunning(const QNetworkInterface &iface)
{
    return iface.flags().testFlag(QNetworkInterface::IsUp)
        && iface.flags().testFlag(QNetworkInterface::IsRunning);
}

bool sendsFrom(const QNetworkAddressEntry &entry)
{
    const QHostAddress ip = entry.ip();
    return ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.toString().isEmpty()
        && ip != QHostAddress(QHostAddress::LocalHost);
}

/// The IPv4 addresses of every up and running interface, in the system's order.
QList<QNetworkAddressEntry> allSendingEntries()
{
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!upAndRunning(iface))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (sendsFrom(entry))
                entries.append(entry);
        }
    }
    return entries;
}

QByteArray utf8(const QHostAddress &address)
{
    return address.toString().toUtf8();
}
} // namespace

ServerSocket::ServerSocket(bool multicast, SOCKET_MODE mode)
    : m_multicast(multicast)
    , m_mode(mode)
    , m_lookup(&CTLink::fromSystem)
{
}

ServerSocket::~ServerSocket()
{
    Close();
}

bool ServerSocket::Open(unsigned short port)
{
    return Open(QHostAddress(QStringLiteral("224.0.0.251")), port);
}

bool ServerSocket::Open(const QHostAddress &group, unsigned short port)
{
    if (m_socket)
        Close();
    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy); // the finder speaks to its own links only
    if (m_multicast) {
        qCDebug(lcFinder) << "Open Multicast Socket on " << port;
        QCOMMON_LOG(Debug, "[ServerSocket] Open multicast Socket on %d", int(port));
    } else {
        qCDebug(lcFinder) << "Open Socket on " << port;
        QCOMMON_LOG(Debug, "[ServerSocket] Open Socket on %d", int(port));
    }
    if (!m_socket->bind(QHostAddress::AnyIPv4, port, kShared)) {
        // The text is copied out first, since the socket it comes from is deleted below. After a
        // failure m_socket is null again and isOpen reports false.
        const QByteArray error = m_socket->errorString().toUtf8();
        QCOMMON_LOG(Debug, "[ServerSocket] Failed to open Socket for %d : %s", int(port), error.constData());
        qCDebug(lcFinder).noquote() << QStringLiteral("[ServerSocket] Failed to open Socket for %1:%2 : %3")
                                           .arg(group.toString(), QString::number(port),
                                                QString::fromUtf8(error));
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    QCOMMON_LOG(Debug, "[ServerSocket] Open Socket on  %d successful", int(port));
    if (m_multicast) {
        m_group = group;
        // A refused join is only logged; Open still returns true and the socket goes on receiving.
        qCDebug(lcFinder) << "joinMulticastGroup result:"
                          << (m_socket->joinMulticastGroup(group) ? "true" : "false");
    }
    connect(m_socket, &QUdpSocket::readyRead, this, [this] { processPendingDatagrams(); });
    // Must follow bind, as the socket has no descriptor before it. A name or mode set while closed
    // takes effect here.
    tieToLink();
    return true;
}

// Does nothing when already closed, so the destructor and a reopening may both call it. Mode, name
// and link state are kept, and the next Open ties the new socket by them.
void ServerSocket::Close()
{
    if (!m_socket)
        return;
    qCDebug(lcFinder) << "Close Socket";
    QCOMMON_LOG(Debug, "[ServerSocket]Close UDP socket");
    disconnect(m_socket, &QUdpSocket::readyRead, this, nullptr);
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
    m_tied = false;
}

// Leaving mode 1 while tied also goes through tieToLink, which then lifts the tie so that
// datagrams from other links arrive again.
void ServerSocket::setMode(SOCKET_MODE mode)
{
    m_mode = mode;
    tieToLink();
}

void ServerSocket::setNICName(const QString &name)
{
    m_nicName = name;
    lookUpLink();
    tieToLink();
}

void ServerSocket::setLinkLookup(LinkLookup lookup)
{
    // An empty function falls back to the system look-up, so m_lookup can be called without a
    // test.
    m_lookup = lookup ? std::move(lookup) : LinkLookup(&CTLink::fromSystem);
    lookUpLink();
}

void ServerSocket::lookUpLink()
{
    // Without a name the link is a default CTLink, which is not running: mode 1 then sends from no
    // address.
    m_link = m_nicName.isEmpty() ? CTLink() : m_lookup(m_nicName);
}

void ServerSocket::setLink(const CTLink &link)
{
    // Compared before m_link is overwritten. Index 4 followed by 7 under one name ties anew; 4
    // followed by 4 only updates addresses and state.
    const bool madeAnew = link.index > 0 && m_link.index > 0 && link.index != m_link.index;
    m_link = link;
    // A tie holds the interface index it was made with: a link made anew under the name is another.
    if (madeAnew)
        tieToLink();
}

void ServerSocket::tieToLink()
{
    if (!m_socket)
        return;
    const bool wanted = m_mode == OneInterface && !m_nicName.isEmpty();
    // Returns early only when there is no tie to make or lift. A socket already tied is tied
    // again, which setLink relies on when the interface index has changed.
    if (!wanted && !m_tied)
        return;
    // On Linux an empty device name removes the binding, so one call serves both to tie and to
    // untie.
    const QByteArray device = wanted ? m_nicName.toLocal8Bit() : QByteArray();
    if (::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                     socklen_t(device.size()))
        == 0) {
        m_tied = wanted;
        return;
    }
    // Saved at once, because later calls may overwrite errno before the message is built.
    const int error = errno;
    m_tied = false;
    // Kernels before 5.7 keep the option to privileged users: the link and subnet checks of every
    // datagram still hold, though another link's finder may then take this link's replies.
    QCOMMON_LOG(
        Info,
        "[FindCT] the finder socket cannot be tied to %s (%s); replies are taken by link and subnet only",
        device.constData(), error == EPERM ? "not permitted" : std::strerror(error));
}

QList<QNetworkAddressEntry> ServerSocket::sendingEntries() const
{
    if (m_mode == AllInterfaces)
        return allSendingEntries();
    // In mode 1 this is the state of the last look-up, so writeDatagram must renew m_link before
    // asking. A link that is down gives an empty list and nothing is sent.
    return m_link.running ? m_link.ipv4 : QList<QNetworkAddressEntry>();
}

qint64 ServerSocket::writeDatagram(const char *data, qint64 length, const QHostAddress &address,
                                   unsigned short port)
{
    if (m_multicast)
        return writeMulticastDatagram(data, length, address, port);
    // In mode 0 one copy also leaves through the receiving socket, with its bound port as source
    // port and the route left to the kernel. A failed send returns -1, which counts as too short.
    if (m_mode == AllInterfaces && m_socket
        && m_socket->writeDatagram(data, length, address, port) < length) {
        qCDebug(lcFinder) << "Send data error to " << address;
        QCOMMON_LOG(Debug, "[ServerSocket] Send data error to %s", utf8(address).constData());
    }
    if (m_mode == OneInterface)
        setLink(m_lookup(m_nicName));
    const QList<QNetworkAddressEntry> entries = sendingEntries();
    // Bound to a link's address alone, a broadcast leaves through whichever link the kernel finds
    // holding that address first: a second link with the same address would take every query.
    const int linkIndex = m_mode == OneInterface ? QNetworkInterface::interfaceIndexFromName(m_nicName) : 0;
    {
        // Locked for the clearing and for each append, not for the whole loop, so readers do not
        // wait for the sending. A reader may meanwhile see only the first part of the list.
        QWriteLocker lock(&HostIPList::m_currentIPListLock);
        HostIPList::m_currentIPList.clear();
    }
    for (const QNetworkAddressEntry &entry : entries) {
        QUdpSocket sender(this);
        sender.setProxy(QNetworkProxy::NoProxy);
        {
            QWriteLocker lock(&HostIPList::m_currentIPListLock);
            HostIPList::m_currentIPList.append(entry);
        }
        // Port 0 lets the kernel pick a free port. An address that cannot be bound is logged and
        // skipped, though it is already in HostIPList.
        if (!sender.bind(entry.ip(), 0, kShared)) {
            qCDebug(lcFinder) << "fail to bind " << entry.ip() << ", error string:" << sender.errorString();
            QCOMMON_LOG(Debug, "[ServerSocket] fail to bind  %s, error string: %s",
                        utf8(entry.ip()).constData(), sender.errorString().toUtf8().constData());
            continue;
        }
        QNetworkDatagram datagram(QByteArray(data, int(length)), address, port);
        if (linkIndex > 0)
            datagram.setInterfaceIndex(uint(linkIndex));
        if (sender.writeDatagram(datagram) < length) {
            qCDebug(lcFinder) << "Send data error to " << entry.ip();
            QCOMMON_LOG(Debug, "[ServerSocket] Send data error to  %s, error string: %s",
                        utf8(entry.ip()).constData(), sender.errorString().toUtf8().constData());
        }
    }
    return 0;
}

qint64 ServerSocket::writeMulticastDatagram(const char *data, qint64 length, const QHostAddress &address,
                                            unsigned short port)
{
    // Takes the addresses of all running interfaces whatever the mode, and leaves HostIPList
    // untouched.
    for (const QNetworkAddressEntry &entry : allSendingEntries()) {
        QUdpSocket sender(this);
        sender.setProxy(QNetworkProxy::NoProxy);
        sender.setSocketOption(QAbstractSocket::MulticastTtlOption, 2);
        if (!sender.bind(entry.ip(), port, kShared))
            continue;
        if (sender.writeDatagram(data, length, address, port) == length)
            qCDebug(lcFinder) << "Send data done through " << entry.ip();
        else
            qCDebug(lcFinder) << "Send data error to " << address;
    }
    return 0;
}

int ServerSocket::processPendingDatagrams()
{
    // Bounded work: a flood leaves the rest to the next delivery, after the loop's other events; a stop
    // is seen between two datagrams. The link is the one looked up with the last query.
    int taken = 0;
    // m_socket is tested on each pass because a slot of DataArrival may call Close. With 100
    // datagrams waiting, one call takes 64 and leaves 36.
    while (taken < kDatagramsPerDelivery && m_socket && m_socket->hasPendingDatagrams()
           && (!m_keepReading || m_keepReading())) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // Counted before the filters, so dropped datagrams use up the limit too.
        ++taken;
        bool ok = false;
        const quint32 sender = datagram.senderAddress().toIPv4Address(&ok);
        if (!ok)
            continue;
        if (m_mode == AllInterfaces) {
            if (m_multicast)
                qCDebug(lcFinder) << "get packet through multicast from " << datagram.senderAddress();
            emit DataArrival(sender, datagram.data(), QString());
            continue;
        }
        if (m_nicName.isEmpty())
            continue;
        // Only datagrams that came in on the named link from a host of its subnet.
        const CTLink &link = m_link;
        // Index 0 means the arrival link is unknown; the subnet check then decides alone. With
        // both known, arrival on 3 for a link with index 2 is dropped.
        const int arrivedOn = datagram.interfaceIndex();
        if (!link.running || (arrivedOn > 0 && link.index > 0 && arrivedOn != link.index)
            || !link.holdsHost(sender))
            continue;
        if (m_multicast)
            qCDebug(lcFinder) << "get packet through multicast from " << datagram.senderAddress();
        // A MAC given through setHostMacAddr takes precedence over the link's own.
        emit DataArrival(sender, datagram.data(), m_hostMac.isEmpty() ? link.hostMac : m_hostMac);
    }
    return taken;
}

} // namespace Qcommon
