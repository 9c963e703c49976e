#include "CTDetector.h"

#include "FinderLog.h"
#include "LinkWatcher.h"
#include "RuriRerUtilsMac.h"

#include <QThread>
#include <QTimer>

namespace {
constexpr int kThreadStopWaitMs = 3000;
}

CTDetector::CTDetector(LinkProvider links, WorkerFactory factory, QObject *parent)
    : QObject(parent)
    , m_links(links ? std::move(links) : defaultLinks({}))
    , m_factory(factory ? std::move(factory)
                        : WorkerFactory([](const QString &link) { return new FindCTWorker(link); }))
{
    qRegisterMetaType<CTAddressMap>("CTAddressMap");
    qRegisterMetaType<QList<CTDevInfo>>("QList<CTDevInfo>");
    m_reportTimer = new QTimer(this);
    m_reportTimer->setSingleShot(true);
    connect(m_reportTimer, &QTimer::timeout, this, &CTDetector::slotDeviceChangeTimerTick);
    m_linkTimer = new QTimer(this);
    connect(m_linkTimer, &QTimer::timeout, this, &CTDetector::pollLinks);
    m_linkTimer->setInterval(10000);
    // Plugging and unplugging reach the detector at once through the kernel's link messages.
    m_watcher = new LinkWatcher(this);
    connect(m_watcher, &LinkWatcher::linksChanged, this, [this]() {
        if (m_linkTimer->isActive())
            pollLinks();
    });
}

CTDetector::~CTDetector()
{
    stop();
}

CTDetector::LinkProvider CTDetector::defaultLinks(const QStringList &extraLinks)
{
    return [extraLinks]() {
        QStringList links = RuriRerUtilsMac::getCTUSBNetworkInterfaceList();
        for (const QString &link : extraLinks) {
            if (!links.contains(link))
                links.append(link);
        }
        links.removeDuplicates();
        return links;
    };
}

CTAddressMap CTDetector::toAddressMap(const QList<CTDevInfo> &found)
{
    CTAddressMap map;
    for (const CTDevInfo &info : found) {
        CTDEVICEINFO device;
        device.port = info.port;
        device.initialised = info.initialised;
        device.interfaceName = info.interfaceName;
        device.enclosureMac = info.enclosureMac;
        device.hostInterfaceMac = info.hostMac;
        map.insert(info.address, device);
    }
    return map;
}

void CTDetector::setLinkPollMs(int ms)
{
    m_linkTimer->setInterval(ms);
}

void CTDetector::setLinkLookup(FindCT::LinkLookup lookup)
{
    m_linkLookup = lookup ? std::move(lookup) : FindCT::LinkLookup(&CTLink::fromSystem);
}

QStringList CTDetector::findCTUSBNetworkInterface() const
{
    return m_links();
}

bool CTDetector::checkIsCTInterface(const QString &name) const
{
    return findCTUSBNetworkInterface().contains(name);
}

QStringList CTDetector::runningLinks() const
{
    QStringList running;
    for (const QString &link : findCTUSBNetworkInterface()) {
        if (m_linkLookup(link).running)
            running.append(link);
    }
    return running;
}

void CTDetector::discoverCTDev()
{
    clearWorkerThread();
    const QStringList links = findCTUSBNetworkInterface();
    m_runningLinks = runningLinks();
    for (const QString &link : links)
        addCTNetworkInterface(link);
    m_linkTimer->start();
}

bool CTDetector::duringDiscovering() const
{
    for (QThread *thread : m_workers) {
        if (thread && !thread->isFinished())
            return true;
    }
    return false;
}

QList<CTDevInfo> CTDetector::getCurrentCTDev() const
{
    return m_devices.values();
}

FindCTWorker *CTDetector::workerOf(const QString &name) const
{
    for (auto it = m_workers.cbegin(); it != m_workers.cend(); ++it) {
        if (it.key()->linkName() == name)
            return it.key();
    }
    return nullptr;
}

void CTDetector::addCTNetworkInterface(const QString &name)
{
    if (workerOf(name))
        return;
    FindCTWorker *worker = m_factory(name);
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("zelk.finder.") + name);
    m_workers.insert(worker, thread);
    worker->moveToThread(thread);
    // The worker goes with its thread's last events, also when the thread is left to end alone.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &FindCTWorker::CTProfileReceived, this, &CTDetector::slotCTProfileReceived);
    connect(thread, &QThread::finished, this, &CTDetector::slotRMFindCTWorker);
    thread->start();
    // Every worker listens again, each by a call of its own: an idle one starts a listening period, one still
    // in its period listens a full period from now.
    for (FindCTWorker *each : m_workers.keys())
        QMetaObject::invokeMethod(each, &FindCTWorker::startListen, Qt::QueuedConnection);
}

void CTDetector::teardown(FindCTWorker *worker)
{
    QThread *thread = m_workers.take(worker);
    worker->stopListen();
    disconnect(worker, &FindCTWorker::CTProfileReceived, this, &CTDetector::slotCTProfileReceived);
    disconnect(thread, &QThread::finished, this, &CTDetector::slotRMFindCTWorker);
    const QString link = worker->linkName();
    thread->quit();
    // The search's thread only waits in its own loop; its end waits for a probe in flight, which the stop
    // cuts short (at most a ping's second), so exit never hangs.
    if (thread->wait(kThreadStopWaitMs)) {
        delete thread; // the worker went with the thread's last events
        return;
    }
    // Still busy: let it end on its own rather than destroy a running thread.
    qWarning("finder thread of %s did not end in time", qPrintable(link));
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

void CTDetector::rmFindCTWorker(const QString &name)
{
    if (FindCTWorker *worker = workerOf(name))
        teardown(worker);
}

void CTDetector::clearWorkerThread()
{
    while (!m_workers.isEmpty())
        teardown(m_workers.firstKey());
    m_devices.clear();
}

void CTDetector::stop()
{
    m_linkTimer->stop();
    m_reportTimer->stop();
    clearWorkerThread();
}

void CTDetector::slotRMFindCTWorker()
{
    // A thread that ended on its own took its worker with its last events: only the pair goes.
    auto *thread = qobject_cast<QThread *>(sender());
    for (auto it = m_workers.begin(); it != m_workers.end(); ++it) {
        if (it.value() == thread) {
            m_workers.erase(it);
            thread->deleteLater();
            return;
        }
    }
}

void CTDetector::slotConfigurationAdded(const QString &name)
{
    qCDebug(lcFinder) << "[CTDetector] slotConfigurationAdded: " << name;
    if (!name.isEmpty() && checkIsCTInterface(name))
        addCTNetworkInterface(name);
}

void CTDetector::slotConfigurationRemoved(const QString &name)
{
    qCDebug(lcFinder) << "[CTDetector] slotConfigurationRemoved: " << name;
    if (!name.isEmpty())
        rmCTNetworkInterface(name);
}

void CTDetector::rmCTNetworkInterface(const QString &name)
{
    if (name.isEmpty())
        return;
    rmFindCTWorker(name);
    // Whatever was found behind the link is gone with it.
    bool removed = false;
    for (auto it = m_devices.begin(); it != m_devices.end();) {
        if (it->interfaceName == name) {
            it = m_devices.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        emitDevChangeSig();
}

void CTDetector::slotCTProfileReceived(const QString &networkInterfacename, const CTDevInfo &info)
{
    qCDebug(lcFinder) << "[CTDetector] slotCTProfileReceived IP: " << info.address << ", port: " << info.port;
    // A find queued before its link was removed or searched anew belongs to no search any more.
    if (!workerOf(networkInterfacename))
        return;
    rmFindCTWorker(networkInterfacename);
    auto it = m_devices.find(info.enclosureMac);
    if (it == m_devices.end()) {
        CTDevInfo entry = info;
        entry.interfaceName = networkInterfacename;
        m_devices.insert(entry.enclosureMac, entry);
        emitDevChangeSig();
        return;
    }
    // Only a new address or port is news; the rest is updated for the next list.
    const bool changed = it->address != info.address || it->port != info.port;
    it->address = info.address;
    it->port = info.port;
    it->initialised = info.initialised;
    it->interfaceName = networkInterfacename;
    it->hostMac = info.hostMac;
    // A list held back for the searches goes out once none is left, news or not.
    if (changed || (m_workers.isEmpty() && m_reportTimer->isActive()))
        emitDevChangeSig();
}

void CTDetector::emitDevChangeSig()
{
    if (!m_workers.isEmpty()) {
        m_reportTimer->start(m_reportDelayMs);
        return;
    }
    m_reportTimer->stop();
    slotDeviceChangeTimerTick();
}

void CTDetector::slotDeviceChangeTimerTick()
{
    const QList<CTDevInfo> list = getCurrentCTDev();
    qCDebug(lcFinder) << "[CTDetector] emitDevChangeSig ctlist size: " << list.size();
    emit ruriRerDeviceChange(list);
}

void CTDetector::pollLinks()
{
    // The host's link list stands in for network configurations: a link counts while it is up and
    // running.
    const QStringList now = runningLinks();
    const QStringList before = m_runningLinks;
    m_runningLinks = now;
    for (const QString &link : before) {
        if (!now.contains(link))
            slotConfigurationRemoved(link);
    }
    for (const QString &link : now) {
        if (!before.contains(link))
            slotConfigurationAdded(link);
    }
}
