#include "CTDetector.h"

#include "FinderLog.h"
#include "LinkWatcher.h"
#include "Logger.h"
#include "RuriRerUtilsMac.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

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

QMap<QString, QString> CTDetector::runningLinks() const
{
    QMap<QString, QString> running;
    for (const QString &name : findCTUSBNetworkInterface()) {
        const CTLink link = m_linkLookup(name);
        if (!link.running)
            continue;
        QStringList state { QString::number(link.index), link.hostMac };
        for (const QNetworkAddressEntry &entry : link.ipv4)
            state << entry.ip().toString() + QLatin1Char('/') + QString::number(entry.prefixLength());
        running.insert(name, state.join(QLatin1Char(' ')));
    }
    return running;
}

void CTDetector::discoverCTDev()
{
    clearWorkerThread();
    const QStringList links = findCTUSBNetworkInterface();
    m_runningLinks = runningLinks();
    // Every link answers anew, and nothing is listed to hold another off until it has; a clash told stays
    // told while both its links stay.
    m_heldOff.clear();
    for (auto it = m_toldClashes.begin(); it != m_toldClashes.end();) {
        const QStringList parts = it->split(QLatin1Char(' '));
        if (m_runningLinks.contains(parts.value(1)) && m_runningLinks.contains(parts.value(2)))
            ++it;
        else
            it = m_toldClashes.erase(it);
    }
    for (const QString &link : links)
        addCTNetworkInterface(link);
    m_linkTimer->start();
}

bool CTDetector::duringDiscovering() const
{
    for (const Search &search : m_workers) {
        if (search.thread && !search.thread->isFinished())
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
        if (it->link == name)
            return it.key();
    }
    return nullptr;
}

void CTDetector::addCTNetworkInterface(const QString &name)
{
    if (FindCTWorker *searching = workerOf(name)) {
        // The link came (back) up or changed: its search asks a full period again, whatever it was doing.
        QMetaObject::invokeMethod(searching, &FindCTWorker::startListen, Qt::QueuedConnection);
        return;
    }
    FindCTWorker *worker = m_factory(name);
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("zelk.finder.") + name);
    m_workers.insert(worker, { thread, name });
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

void CTDetector::teardown(const QList<FindCTWorker *> &workers)
{
    // Every search is told at once and all are waited for together: a stop costs one bound, not one a
    // link. The worker is not touched after its thread was told to quit: it goes with that thread's last
    // events, on that thread.
    QList<Search> ending;
    for (FindCTWorker *worker : workers) {
        const Search search = m_workers.take(worker);
        worker->stopListen();
        disconnect(worker, &FindCTWorker::CTProfileReceived, this, &CTDetector::slotCTProfileReceived);
        disconnect(search.thread, &QThread::finished, this, &CTDetector::slotRMFindCTWorker);
        ending.append(search);
    }
    for (const Search &search : qAsConst(ending))
        search.thread->quit();
    // A search's thread only waits in its own loop, which a flood of replies leaves between two deliveries;
    // its end waits for a probe in flight, which the stop cuts short.
    const QDeadlineTimer deadline(kStopWaitMs);
    for (const Search &search : qAsConst(ending)) {
        if (search.thread->wait(deadline)) {
            delete search.thread; // the worker went with the thread's last events
            continue;
        }
        // Still busy (a ping in flight): let it end on its own rather than destroy a running thread.
        qWarning("finder thread of %s did not end in time", qPrintable(search.link));
        connect(search.thread, &QThread::finished, search.thread, &QObject::deleteLater);
    }
}

void CTDetector::rmFindCTWorker(const QString &name)
{
    if (FindCTWorker *worker = workerOf(name))
        teardown({ worker });
}

void CTDetector::clearWorkerThread()
{
    teardown(m_workers.keys());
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
        if (it->thread == thread) {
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
    QStringList gone;
    for (auto it = m_devices.begin(); it != m_devices.end();) {
        if (it->interfaceName == name) {
            gone.append(it.key());
            it = m_devices.erase(it);
        } else {
            ++it;
        }
    }
    forgetClashesOf(name);
    releaseHeldOff(gone);
    if (!gone.isEmpty())
        emitDevChangeSig();
}

void CTDetector::forgetClashesOf(const QString &link)
{
    // What answered on this link is gone with it, and so is the clash of another link with what it held.
    m_heldOff.remove(link);
    for (auto it = m_toldClashes.begin(); it != m_toldClashes.end();) {
        if (it->split(QLatin1Char(' ')).mid(1).contains(link))
            it = m_toldClashes.erase(it);
        else
            ++it;
    }
}

void CTDetector::releaseHeldOff(const QStringList &macs)
{
    // Held off only while the enclosure holding its identity is listed: what answers there is an arrival of
    // its own now, found without waiting for its link to go down and up.
    QStringList again;
    for (auto it = m_heldOff.begin(); it != m_heldOff.end();) {
        if (macs.contains(it.value()) && !m_devices.contains(it.value())) {
            again.append(it.key());
            it = m_heldOff.erase(it);
        } else {
            ++it;
        }
    }
    again.removeDuplicates();
    for (const QString &link : qAsConst(again)) {
        if (m_runningLinks.contains(link))
            addCTNetworkInterface(link);
    }
}

QString CTDetector::clashTitle()
{
    return tr("Two devices answer as one enclosure");
}

QString CTDetector::clashText(const QString &enclosureMac, const QString &ownerLink, const QString &otherLink)
{
    return tr("A device on the network link %1 answers with the identity (MAC address %2) of the enclosure "
              "on "
              "the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device "
              "for it. Check what is connected to %1.")
        .arg(otherLink, enclosureMac, ownerLink);
}

QString CTDetector::serialClashText(const QString &serial, const QString &ownerLink, const QString &otherLink)
{
    return tr("A device on the network link %1 answers with the identity (serial number %2) of the enclosure "
              "on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that "
              "device for it. Check what is connected to %1.")
        .arg(otherLink, serial, ownerLink);
}

bool CTDetector::takeFind(const QString &link, const CTDevInfo &info)
{
    // Held off while the enclosure holding the identity is listed on another link, and only then.
    const auto owner = m_devices.constFind(info.enclosureMac);
    if (owner == m_devices.constEnd() || owner->interfaceName == link) {
        m_heldOff.remove(link, info.enclosureMac);
        return true;
    }
    if (!m_heldOff.contains(link, info.enclosureMac))
        m_heldOff.insert(link, info.enclosureMac);
    const QString clash
        = QStringList { info.enclosureMac, owner->interfaceName, link }.join(QLatin1Char(' '));
    if (m_toldClashes.contains(clash))
        return false;
    m_toldClashes.insert(clash);
    QCOMMON_LOG(Error,
                "[CTDetector] a device at %s on %s answers with the MAC %s of the enclosure on %s: not taken",
                info.address.toUtf8().constData(), link.toUtf8().constData(),
                info.enclosureMac.toUtf8().constData(), owner->interfaceName.toUtf8().constData());
    emit identityClash(info.enclosureMac, owner->interfaceName, link);
    return false;
}

void CTDetector::slotCTProfileReceived(const QString &networkInterfacename, const CTDevInfo &info)
{
    qCDebug(lcFinder) << "[CTDetector] slotCTProfileReceived IP: " << info.address << ", port: " << info.port;
    // A find queued before its link was removed or searched anew belongs to no search any more.
    if (!workerOf(networkInterfacename))
        return;
    rmFindCTWorker(networkInterfacename);
    if (!takeFind(networkInterfacename, info)) {
        // A list held back for the searches still goes out once none is left.
        if (m_workers.isEmpty() && m_reportTimer->isActive())
            emitDevChangeSig();
        return;
    }
    auto it = m_devices.find(info.enclosureMac);
    if (it == m_devices.end()) {
        // Another device answers where one was found before on this link (a board swapped): that one is gone.
        QStringList replaced;
        for (auto before = m_devices.begin(); before != m_devices.end();) {
            if (before->interfaceName == networkInterfacename && before->address == info.address) {
                replaced.append(before.key());
                before = m_devices.erase(before);
            } else {
                ++before;
            }
        }
        CTDevInfo entry = info;
        entry.interfaceName = networkInterfacename;
        m_devices.insert(entry.enclosureMac, entry);
        releaseHeldOff(replaced);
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
    const QMap<QString, QString> now = runningLinks();
    const QMap<QString, QString> before = m_runningLinks;
    m_runningLinks = now;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()))
            slotConfigurationRemoved(it.key());
    }
    // A link that came up, or came back under its name as another link, or with other addresses, is
    // searched a full period again: whatever answers behind it may be new.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            slotConfigurationAdded(it.key());
    }
}
