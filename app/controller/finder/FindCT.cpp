#include "FindCT.h"

#include "Clock.h"
#include "FinderLog.h"
#include "Logger.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "zelkCTManager.h"

#include <QNetworkInterface>
#include <QReadLocker>
#include <QThread>
#include <QTimer>
#include <QWriteLocker>

#include <utility>

namespace {
constexpr int kQueryIntervalMs = 1000;
constexpr int kWatchIntervalMs = 4000; // once a period is over: one small query a link every few seconds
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
    , m_ticker(new QTimer(this))
{
    m_ticker->setInterval(kQueryIntervalMs);
    connect(m_ticker, &QTimer::timeout, this, &FindCT::tick);
}

FindCT::~FindCT()
{
    m_abort.store(true);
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
    // Queued also on the finder's own thread: the caller may be inside the socket's delivery.
    QMetaObject::invokeMethod(this, &FindCT::tick, Qt::QueuedConnection);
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

bool FindCT::discover(const QString &nic, int timeoutMs)
{
    {
        QWriteLocker lock(&m_lock);
        m_timeoutMs = timeoutMs;
        m_deadline = Qcommon::Clock::instance()->monotonicMs() + timeoutMs;
    }
    const bool asking = m_listening;
    m_inPeriod = true;
    m_ticker->setInterval(kQueryIntervalMs);
    if (!asking) {
        m_nic = nic;
        m_listening = true;
        m_cannotListen = false;
        qCDebug(lcFinder).noquote() << "[discover] enter " + nic;
        m_ticker->start();
    }
    // A new period asks at once, also on a search that went on asking slowly from its own socket.
    tick();
    return !m_cannotListen;
}

bool FindCT::openSocket()
{
    initNet();
    Qcommon::ServerSocket *finderSocket = socket();
    if (!finderSocket) {
        QCOMMON_LOG(Error, "[FindCT] cannot listen on UDP %d on %s", listenPort(),
                    m_nic.toUtf8().constData());
        return false;
    }
    finderSocket->setLinkLookup(m_lookup);
    finderSocket->setMode(Qcommon::ServerSocket::OneInterface);
    finderSocket->setNICName(m_nic);
    finderSocket->setHostMacAddr(m_strHostMacAddr);
    finderSocket->setKeepReading([this] { return !m_abort.load(); });
    return true;
}

void FindCT::tick()
{
    if (!m_listening)
        return;
    if (m_abort.load()) {
        endListening();
        return;
    }
    if (m_inPeriod && remainingMs() < 0) {
        // The period is over: the link is still asked, at a pace that costs nothing, for an enclosure that
        // is switched on or starts answering later.
        m_inPeriod = false;
        m_ticker->setInterval(kWatchIntervalMs);
        emit listeningEnded();
    }
    if (!socket()) {
        // Waiting for the link to show its MAC; then the socket opens and the first query goes.
        m_link = m_lookup(m_nic);
        if (m_link.running && !m_link.hostMac.isEmpty())
            m_strHostMacAddr = m_link.hostMac;
        qCDebug(lcFinder).noquote() << "[discover] m_strHostMacAddr " + m_strHostMacAddr;
        if (m_strHostMacAddr.isEmpty())
            return;
        if (!openSocket()) {
            m_cannotListen = true;
            endListening();
            return;
        }
    }
    // The query looks the link up; its replies are taken by that look-up until the next query.
    searchServer();
    m_link = socket()->link();
    if (m_link.running && !m_link.hostMac.isEmpty() && m_link.hostMac != m_strHostMacAddr) {
        m_strHostMacAddr = m_link.hostMac; // another adapter under the link's name
        socket()->setHostMacAddr(m_strHostMacAddr);
    }
}

void FindCT::endListening()
{
    m_ticker->stop();
    m_listening = false;
    // The socket goes once the delivery that may have led here has returned.
    uninitNet();
    if (std::exchange(m_inPeriod, false))
        emit listeningEnded();
}

void FindCT::doTaskAndEmitEvent(Qcommon::ServerProfile *profile)
{
    if (profile->modelName != kEnclosureModel)
        return;
    profile->serverType = Qcommon::ServerTypeController;
    if (!macsPair(m_strHostMacAddr, profile->macText))
        return;
    // Only the host that answered is asked anything further: an address a reply names without answering
    // from it may be anyone's.
    const quint32 sender = profile->sourceAddress;
    if (!m_link.holdsHost(sender)) {
        QCOMMON_LOG(Debug, "[FindCT] reply of %s from %s outside the link's subnet: dropped",
                    profile->macText.toUtf8().constData(),
                    QHostAddress(sender).toString().toUtf8().constData());
        return;
    }
    if (profile->address != sender)
        QCOMMON_LOG(Debug, "[FindCT] reply of %s from %s names %s: only its sender is asked",
                    profile->macText.toUtf8().constData(),
                    QHostAddress(sender).toString().toUtf8().constData(),
                    profile->addressText.toUtf8().constData());
    profile->address = sender;
    profile->addressText = QHostAddress(sender).toString();
    if (profile->port == 0)
        return;
    emit serverProfileReceived(Qcommon::ServerTypeController, *profile);
}

FindCTWorker::FindCTWorker(const QString &link, quint16 port, LinkLookup lookup)
    : m_link(link)
    , m_finder(new FindCT(port, std::move(lookup), this))
{
    qRegisterMetaType<CTDevInfo>();
    connect(m_finder, &FindCT::serverProfileReceived, this, &FindCTWorker::slotServerProfileReceived);
    connect(m_finder, &FindCT::listeningEnded, this, [this] { emit finished(m_link); });
}

FindCTWorker::~FindCTWorker()
{
    stopListen();
    endProbeThread();
    disconnect(m_finder, nullptr, this, nullptr);
    delete m_finder;
}

void FindCTWorker::stopListen()
{
    {
        QMutexLocker lock(&m_stopLock);
        m_stopped.store(true);
        if (m_probeClient)
            m_probeClient->abort();
        m_stopCondition.wakeAll();
    }
    m_finder->onAbortListen();
}

void FindCTWorker::startListen()
{
    if (m_stopped.load())
        return;
    m_finder->discover(m_link, m_listenMs);
}

void FindCTWorker::slotServerProfileReceived(Qcommon::ServerType nType, const Qcommon::ServerProfile &profile)
{
    // One reply is checked at a time; the finder keeps asking meanwhile.
    if (nType != Qcommon::ServerTypeController || m_stopped.load() || m_probing)
        return;
    CTDevInfo info;
    info.enclosureMac = profile.macText;
    info.hostMac = profile.hostMacText;
    info.address = profile.addressText;
    info.port = profile.port;
    info.initialised = profile.initialised != 0;
    info.interfaceName = m_link;
    endProbeThread();
    m_probing = true;
    m_probeThread = QThread::create([this, info] {
        const bool alive = probe(info);
        QMetaObject::invokeMethod(
            this, [this, info, alive] { probed(info, alive); }, Qt::QueuedConnection);
    });
    m_probeThread->setObjectName(QStringLiteral("zelk.probe.") + m_link);
    m_probeThread->start();
}

void FindCTWorker::probed(const CTDevInfo &info, bool alive)
{
    m_probing = false;
    if (!alive || m_stopped.load())
        return;
    m_stopped.store(true);
    emit CTProfileReceived(m_link, info);
    m_finder->onAbortListen();
}

void FindCTWorker::endProbeThread()
{
    if (!m_probeThread)
        return;
    m_probeThread->wait();
    delete m_probeThread;
    m_probeThread = nullptr;
}

bool FindCTWorker::pause(int ms)
{
    QMutexLocker lock(&m_stopLock);
    if (!m_stopped.load())
        Qcommon::Clock::instance()->wait(m_stopCondition, m_stopLock, ms);
    return !m_stopped.load();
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
            if (++attempt >= kAttempts || !pause(1000)) {
                QCOMMON_LOG(Debug, "[FindCT] slotServerProfileReceived IP %s is not pingable.",
                            info.address.toUtf8().constData());
                return false;
            }
        }
    }
    zelkCTManager client(info.address, info.port, info.enclosureMac, false, QString());
    {
        QMutexLocker lock(&m_stopLock);
        if (m_stopped.load())
            return false;
        m_probeClient = &client;
    }
    bool alive = false;
    for (int attempt = 0; attempt < kAttempts && !m_stopped.load(); ++attempt) {
        if (client.checkAlive(3000) == zelkCTManager::Success) {
            alive = true;
            break;
        }
        if (!pause(1000))
            break;
    }
    {
        QMutexLocker lock(&m_stopLock);
        m_probeClient = nullptr;
    }
    if (!alive)
        QCOMMON_LOG(Debug, "[FindCT] slotServerProfileReceived IP %s checkAlive fail.",
                    info.address.toUtf8().constData());
    return alive;
}
