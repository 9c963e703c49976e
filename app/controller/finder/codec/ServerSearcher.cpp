/*
 * Runs the client side of a finder exchange: it sends a query through one socket and turns the
 * replies into profiles for subscribers. initNet() has to succeed before searchServer(), since
 * without a socket the query is silently dropped. Each datagram then passes from
 * slotParseDatagram() through onRecvAcquireServerData() to the virtual doTaskAndEmitEvent(), which
 * emits the signal. The collector queue stands apart from that path and is emptied by each new
 * search.
 */
#include "ServerSearcher.h"

#include "Logger.h"

namespace Qcommon {

namespace {
void registerTypes()
{
    // Registration by name lets queued connections carry these signal arguments.
    qRegisterMetaType<Qcommon::ServerType>("Qcommon::ServerType");
    qRegisterMetaType<Qcommon::ServerProfile>("Qcommon::ServerProfile");
}
} // namespace

ServerSearcher::ServerSearcher(int port, bool multicast, QObject *parent)
    : QObject(parent)
    , m_listenPort(port)
    , m_multicast(multicast)
    , m_target(QHostAddress::AnyIPv4)
    , m_destinationPort(port)
{
    registerTypes();
}

ServerSearcher::ServerSearcher(int port, int destinationPort, const QHostAddress &group, bool flag,
                               QObject *parent)
    : QObject(parent)
    , m_listenPort(port)
    , m_multicast(true)
    , m_target(group)
    , m_destinationPort(destinationPort)
{
    Q_UNUSED(flag)
    registerTypes();
}

ServerSearcher::~ServerSearcher()
{
    // The owner ends the searcher outside the socket's delivery: the socket may go at once.
    if (m_socket) {
        disconnect(m_socket, &ServerSocket::DataArrival, this, &ServerSearcher::slotParseDatagram);
        delete m_socket;
    }
}

bool ServerSearcher::initNet()
{
    // Drops the previous socket first; overwriting the pointer would leak it and leave it
    // connected.
    uninitNet();
    m_socket = new ServerSocket(m_multicast, ServerSocket::AllInterfaces);
    if (m_socket->Open(m_target, quint16(m_listenPort))) {
        connect(m_socket, &ServerSocket::DataArrival, this, &ServerSearcher::slotParseDatagram);
    } else {
        // Nothing is connected yet, so immediate deletion suffices; the null pointer is what
        // isNetInited() reports as failure.
        delete m_socket;
        m_socket = nullptr;
    }
    return true;
}

bool ServerSearcher::uninitNet()
{
    if (m_socket) {
        // Called from a reply's handling too: the socket whose delivery runs below goes once it has returned,
        // and hands nothing more on meanwhile.
        disconnect(m_socket, &ServerSocket::DataArrival, this, &ServerSearcher::slotParseDatagram);
        m_socket->deleteLater();
        // Cleared at once, so initNet() can install a new socket while the old one still awaits
        // deletion.
        m_socket = nullptr;
    }
    return true;
}

bool ServerSearcher::isNetInited() const
{
    QCOMMON_LOG(Debug, "[ServerSearcher::isNetInited]");
    return m_socket != nullptr;
}

void ServerSearcher::searchServer()
{
    m_collector.clear();
    const QByteArray packet = query();
    broadcasting(packet.constData(), int(packet.size()));
}

void ServerSearcher::broadcasting(const char *data, int length)
{
    if (!m_socket)
        return;
    m_socket->writeDatagram(data, length, m_multicast ? m_target : m_queryTarget, quint16(m_destinationPort));
}

std::optional<ServerProfile> ServerSearcher::takeServerProfile()
{
    // takeFirst() requires a non-empty list.
    if (m_collector.isEmpty())
        return std::nullopt;
    return m_collector.takeFirst();
}

void ServerSearcher::slotParseDatagram(quint32 IPv4Address, const QByteArray &datagram,
                                       const QString &HostMacAddr)
{
    // A valid reply may also carry command 5; only command 1 goes on to parsing.
    if (ServerPacketParser::isValidPacket(datagram) && ServerPacketParser::command(datagram) == 1)
        onRecvAcquireServerData(IPv4Address, datagram, QString(), HostMacAddr);
}

int ServerSearcher::onRecvAcquireServerData(quint32 IPv4Address, const QByteArray &datagram,
                                            const QString &text, const QString &hostMac)
{
    Q_UNUSED(text)
    ServerProfile profile;
    // serverType() is virtual, so a subclass's type reaches the parser.
    const int result = checkAndParseRecvServerData(IPv4Address, datagram, &profile, serverType());
    if (result == 1) {
        // Both fields must be set before the hand-over, because receivers get a copy of the
        // profile as it stands then.
        profile.hostMacText = hostMac;
        profile.sourceAddress = IPv4Address;
        doTaskAndEmitEvent(&profile);
    } else {
        QCOMMON_LOG(Debug, "[ServerSearcher] ParseDatagram : ParseServerData error");
    }
    return result;
}

void ServerSearcher::doTaskAndEmitEvent(ServerProfile *profile)
{
    // Overwrites any parsed type so that the profile agrees with the signal's first argument.
    profile->serverType = ServerTypeUnknown;
    emit serverProfileReceived(ServerTypeUnknown, *profile);
}

} // namespace Qcommon
