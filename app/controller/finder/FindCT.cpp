#include "FindCT.h"

#include "Clock.h"
#include "Logger.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "zelkCTManager.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

#include <cerrno>

#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kQueryIntervalMs = 1000;
constexpr int kAttempts = 10;
constexpr int kPingPort = 8080; // the enclosure's management port, whatever HTTP port the reply names
const QString kEnclosureModel = QStringLiteral("KV-XX");

quint64 macValue(QString text)
{
    text.remove(QLatin1Char(':'));
    text.remove(QLatin1Char('-'));
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 16);
    return ok ? value : 0;
}
} // namespace

CTLink CTLink::fromSystem(const QString &name)
{
    CTLink link;
    link.name = name;
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(name);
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

FindCTWorker::FindCTWorker(const QString &link, quint16 port, LinkLookup lookup)
    : m_link(link)
    , m_port(port)
    , m_lookup(lookup ? std::move(lookup) : LinkLookup(&CTLink::fromSystem))
{
    qRegisterMetaType<CTDevInfo>();
}

FindCTWorker::~FindCTWorker()
{
    m_stopped.store(true);
}

bool FindCTWorker::macsPair(const QString &hostMac, const QString &enclosureMac)
{
    const quint64 host = macValue(hostMac);
    const quint64 enclosure = macValue(enclosureMac);
    return host != 0 && enclosure != 0 && host - enclosure <= 2;
}

void FindCTWorker::stopListen()
{
    m_stopped.store(true);
    if (zelkCTManager *client = m_probeClient.load())
        client->abort();
    QMetaObject::invokeMethod(
        this, [this]() { endPeriod(); }, Qt::QueuedConnection);
}

bool FindCTWorker::openSocket()
{
    // Tied to the link before it binds: Linux hands a unicast datagram on a shared port to
    // one socket only, so each link's socket must be the one its datagrams go to.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int one = 1;
    const QByteArray device = m_link.toLocal8Bit();
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0
        || ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0) {
        ::close(fd);
        return false;
    }
    if (::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size())) != 0) {
        // Kernels before 5.7 keep the option to privileged users: the link and subnet checks of
        // every reply still hold, though another link's finder may then take this link's replies.
        if (errno != EPERM) {
            ::close(fd);
            return false;
        }
        QCOMMON_LOG(Info,
                    "[FindCT] the finder socket cannot be tied to %s (not permitted); replies are "
                    "taken by link and subnet only",
                    m_link.toUtf8().constData());
    }
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy); // the finder speaks to its own link only
    if (!m_socket->setSocketDescriptor(fd, QAbstractSocket::BoundState, QIODevice::ReadWrite)) {
        ::close(fd);
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &FindCTWorker::readDatagrams);
    return true;
}

void FindCTWorker::startListen()
{
    if (m_socket || m_stopped.load())
        return;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    m_deadline = clock->monotonicMs() + m_listenMs;
    qDebug().noquote() << "[discover] enter" << m_link;
    m_current = m_lookup(m_link);
    // Wait for the link to show its MAC; stopListen() ends the wait.
    while (m_current.hostMac.isEmpty() && !m_stopped.load() && clock->monotonicMs() < m_deadline) {
        for (int i = 0; i < 10 && !m_stopped.load(); ++i)
            clock->sleepMs(500);
        m_current = m_lookup(m_link);
    }
    qDebug().noquote() << "[discover] m_strHostMacAddr" << m_current.hostMac;
    if (m_current.hostMac.isEmpty() || m_stopped.load()) {
        emit finished(m_link);
        return;
    }
    if (!openSocket()) {
        QCOMMON_LOG(Error, "[FindCT] cannot listen on UDP %d on %s", m_port, m_link.toUtf8().constData());
        emit finished(m_link);
        return;
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &FindCTWorker::sendQuery);
    m_timer->start(kQueryIntervalMs);
    sendQuery();
}

void FindCTWorker::sendQuery()
{
    if (m_stopped.load() || Qcommon::Clock::instance()->monotonicMs() >= m_deadline) {
        endPeriod();
        return;
    }
    m_current = m_lookup(m_link);
    const QByteArray query = Qcommon::ServerSearcher::query();
    for (const QNetworkAddressEntry &entry : qAsConst(m_current.ipv4)) {
        QUdpSocket sender;
        sender.setProxy(QNetworkProxy::NoProxy);
        if (!sender.bind(entry.ip(), 0, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
            QCOMMON_LOG(Debug, "[ServerSocket] fail to bind  %s, error string: %s",
                        entry.ip().toString().toUtf8().constData(),
                        sender.errorString().toUtf8().constData());
            continue;
        }
        if (sender.writeDatagram(query, m_target, m_port) != query.size())
            QCOMMON_LOG(Debug, "[ServerSocket] Send data error to  %s, error string: %s",
                        entry.ip().toString().toUtf8().constData(),
                        sender.errorString().toUtf8().constData());
    }
}

void FindCTWorker::readDatagrams()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (m_stopped.load())
            continue; // read and drop: an unread datagram would stop readyRead
        CTDevInfo info;
        if (!accept(datagram.data(), datagram.senderAddress(), datagram.interfaceIndex(), info))
            continue;
        if (probe(info)) {
            m_stopped.store(true);
            emit CTProfileReceived(m_link, info);
            endPeriod();
            return;
        }
    }
}

bool FindCTWorker::accept(const QByteArray &datagram, const QHostAddress &sender, int interfaceIndex,
                          CTDevInfo &info)
{
    bool ok = false;
    const quint32 source = sender.toIPv4Address(&ok);
    // Only datagrams that came in on this link from a host of its subnet.
    if (!ok || (interfaceIndex > 0 && m_current.index > 0 && interfaceIndex != m_current.index)
        || !m_current.holdsHost(source))
        return false;
    if (!Qcommon::ServerPacketParser::isValidPacket(datagram)
        || Qcommon::ServerPacketParser::command(datagram) != 1)
        return false;
    Qcommon::ServerProfile profile;
    if (Qcommon::ServerSearcher::checkAndParseRecvServerData(source, datagram, &profile) != 1)
        return false;
    if (profile.modelName != kEnclosureModel || !macsPair(m_current.hostMac, profile.macText))
        return false;
    const quint32 address = QHostAddress(profile.addressText).toIPv4Address();
    if (address != source && !m_current.holdsHost(address)) {
        QCOMMON_LOG(Debug, "[FindCT] reply of %s names %s outside the link's subnet: dropped",
                    sender.toString().toUtf8().constData(), profile.addressText.toUtf8().constData());
        return false;
    }
    if (profile.port == 0)
        return false;
    profile.serverType = Qcommon::ServerTypeController;
    info.enclosureMac = profile.macText;
    info.hostMac = m_current.hostMac;
    info.address = profile.addressText;
    info.port = profile.port;
    info.initialised = profile.initialised != 0;
    info.interfaceName = m_link;
    return true;
}

bool FindCTWorker::otherLinkHolds(const QString &address) const
{
    const quint32 ipv4 = QHostAddress(address).toIPv4Address();
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (iface.name() == m_link || !iface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        CTLink other = CTLink::fromSystem(iface.name());
        if (!iface.flags().testFlag(QNetworkInterface::IsLoopBack) && other.holdsHost(ipv4))
            return true;
    }
    return false;
}

bool FindCTWorker::probe(const CTDevInfo &info)
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    if (!m_arpDone) {
        m_arpDone = true;
        // A stale entry on another link is flushed once; the service checks the subnet again.
        if (!RuriRerUtilsMac::isCurrentARPCorrect(info.address, m_link) && pIPCHelper)
            pIPCHelper->arpDelete(QHostAddress(info.address).toIPv4Address());
        // Two links in one subnet: a host route keeps this enclosure's traffic on its own link.
        if (otherLinkHolds(info.address)) {
            if (pIPCHelper)
                pIPCHelper->addIPtoRoute(QHostAddress(info.address).toIPv4Address(), m_link);
            else
                QCOMMON_LOG(Info,
                            "[FindCT] %s shares its subnet with another link; no service for a host route",
                            m_link.toUtf8().constData());
        }
    }
    if (m_ping) {
        int attempt = 0;
        while (!RuriRerUtils::getInstance()->ping(info.address, kPingPort, 1000)) {
            if (++attempt >= kAttempts || m_stopped.load()) {
                QCOMMON_LOG(Debug, "[FindCT] slotServerProfileReceived IP %s is not pingable.",
                            info.address.toUtf8().constData());
                return false;
            }
            clock->sleepMs(1000);
        }
    }
    zelkCTManager client(info.address, info.port, info.enclosureMac, false, QString());
    m_probeClient.store(&client);
    bool alive = false;
    for (int attempt = 0; attempt < kAttempts && !m_stopped.load(); ++attempt) {
        if (client.checkAlive(3000) == zelkCTManager::Success) {
            alive = true;
            break;
        }
        clock->sleepMs(1000);
    }
    m_probeClient.store(nullptr);
    if (!alive)
        QCOMMON_LOG(Debug, "[FindCT] slotServerProfileReceived IP %s checkAlive fail.",
                    info.address.toUtf8().constData());
    return alive;
}

void FindCTWorker::endPeriod()
{
    if (!m_socket && !m_timer)
        return;
    delete m_timer;
    m_timer = nullptr;
    if (m_socket) {
        m_socket->close();
        delete m_socket;
        m_socket = nullptr;
    }
    emit finished(m_link);
}
