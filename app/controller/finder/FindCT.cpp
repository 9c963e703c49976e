#include "FindCT.h"

#include "Clock.h"
#include "FinderLog.h"
#include "Logger.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "zelkCTManager.h"

#include <QEventLoop>
#include <QNetworkInterface>
#include <QReadLocker>
#include <QTimer>
#include <QWriteLocker>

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

FindCT::FindCT(quint16 port, LinkLookup lookup, QObject *parent)
    : Qcommon::ServerSearcher(port, false, parent)
    , m_lookup(lookup ? std::move(lookup) : LinkLookup(&CTLink::fromSystem))
{
}

FindCT::~FindCT()
{
    onAbortListen();
}

bool FindCT::macsPair(const QString &hostMac, const QString &enclosureMac)
{
    const quint64 host = macValue(hostMac);
    const quint64 enclosure = macValue(enclosureMac);
    return host != 0 && enclosure != 0 && host - enclosure <= 2;
}

void FindCT::onAbortListen()
{
    m_abort.store(true);
    emit abortListen();
}

int FindCT::remainingMs() const
{
    QReadLocker lock(&m_lock);
    return int(qBound<qint64>(-1, m_deadline - Qcommon::Clock::instance()->monotonicMs(), m_timeoutMs));
}

int FindCT::getTimeElapsed() const
{
    QReadLocker lock(&m_lock);
    return m_timeoutMs
        - int(qBound<qint64>(0, m_deadline - Qcommon::Clock::instance()->monotonicMs(), m_timeoutMs));
}

void FindCT::lookUpHostMac()
{
    const CTLink link = m_lookup(m_nic);
    if (link.running && !link.hostMac.isEmpty())
        m_strHostMacAddr = link.hostMac;
    qCDebug(lcFinder).noquote() << "[discover] m_strHostMacAddr " + m_strHostMacAddr;
}

bool FindCT::discover(const QString &nic, int timeoutMs)
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    {
        QWriteLocker lock(&m_lock);
        m_timeoutMs = timeoutMs;
        m_deadline = clock->monotonicMs() + timeoutMs;
    }
    m_nic = nic;
    qCDebug(lcFinder).noquote() << "[discover] enter " + nic;
    lookUpHostMac();
    // Wait for the link to show its MAC; an abort ends the wait.
    while (m_strHostMacAddr.isEmpty() && !m_abort.load() && remainingMs() >= 0) {
        for (int i = 0; i < 10 && !m_abort.load(); ++i)
            clock->sleepMs(500);
        lookUpHostMac();
    }
    if (m_strHostMacAddr.isEmpty() || m_abort.load())
        return true;
    initNet();
    Qcommon::ServerSocket *finderSocket = socket();
    if (!finderSocket) {
        QCOMMON_LOG(Error, "[FindCT] cannot listen on UDP %d on %s", listenPort(), nic.toUtf8().constData());
        return false;
    }
    finderSocket->setLinkLookup(m_lookup);
    finderSocket->setMode(Qcommon::ServerSocket::OneInterface);
    finderSocket->setNICName(nic);
    finderSocket->setHostMacAddr(m_strHostMacAddr);
    while (remainingMs() >= 0 && !m_abort.load()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &FindCT::abortListen, &loop, &QEventLoop::quit);
        if (m_abort.load())
            break; // an abort before the connection above would not reach the loop
        searchServer();
        timer.start(kQueryIntervalMs);
        loop.exec();
    }
    uninitNet();
    return true;
}

void FindCT::doTaskAndEmitEvent(Qcommon::ServerProfile *profile)
{
    if (profile->modelName != kEnclosureModel)
        return;
    profile->serverType = Qcommon::ServerTypeController;
    if (!macsPair(m_strHostMacAddr, profile->macText))
        return;
    // The address to use must be on this link, whoever sent the reply.
    if (!m_lookup(m_nic).holdsHost(QHostAddress(profile->addressText).toIPv4Address())) {
        QCOMMON_LOG(Debug, "[FindCT] reply of %s names %s outside the link's subnet: dropped",
                    profile->macText.toUtf8().constData(), profile->addressText.toUtf8().constData());
        return;
    }
    if (profile->port == 0)
        return;
    emit serverProfileReceived(Qcommon::ServerTypeController, *profile);
}

FindCTWorker::FindCTWorker(const QString &link, quint16 port, LinkLookup lookup)
    : m_link(link)
    , m_finder(new FindCT(port, std::move(lookup), this))
{
    qRegisterMetaType<CTDevInfo>();
    // Direct: the abort flag is set at once, whatever the finder's thread is doing.
    connect(this, &FindCTWorker::abortListen, m_finder, &FindCT::onAbortListen, Qt::DirectConnection);
    connect(m_finder, &FindCT::serverProfileReceived, this, &FindCTWorker::slotServerProfileReceived);
}

FindCTWorker::~FindCTWorker()
{
    m_stopped.store(true);
    disconnect(m_finder, &FindCT::serverProfileReceived, this, &FindCTWorker::slotServerProfileReceived);
    delete m_finder;
}

void FindCTWorker::stopListen()
{
    m_stopped.store(true);
    if (zelkCTManager *client = m_probeClient.load())
        client->abort();
    emit abortListen();
}

void FindCTWorker::startListen()
{
    if (m_stopped.load())
        return;
    m_finder->discover(m_link, m_listenMs);
    emit finished(m_link);
}

void FindCTWorker::slotServerProfileReceived(Qcommon::ServerType nType, const Qcommon::ServerProfile &profile)
{
    if (nType != Qcommon::ServerTypeController || m_stopped.load())
        return;
    CTDevInfo info;
    info.enclosureMac = profile.macText;
    info.hostMac = profile.hostMacText;
    info.address = profile.addressText;
    info.port = profile.port;
    info.initialised = profile.initialised != 0;
    info.interfaceName = m_link;
    if (!probe(info))
        return;
    m_stopped.store(true);
    emit CTProfileReceived(m_link, info);
    m_finder->onAbortListen();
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
