#include "CTDetector.h"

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
    m_reportTimer = new QTimer(this);
    m_reportTimer->setSingleShot(true);
    connect(m_reportTimer, &QTimer::timeout, this, &CTDetector::report);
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

CTAddressMap CTDetector::toAddressMap(const QMap<QString, CTDevInfo> &found)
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

void CTDetector::start()
{
    m_knownLinks = m_links();
    for (const QString &link : qAsConst(m_knownLinks)) {
        if (m_workers.contains(link) || !CTLink::fromSystem(link).running)
            continue;
        Search search;
        search.thread = new QThread(this);
        search.thread->setObjectName(QStringLiteral("zelk.finder.") + link);
        search.worker = m_factory(link);
        search.worker->moveToThread(search.thread);
        connect(search.thread, &QThread::finished, search.worker, &QObject::deleteLater);
        connect(search.worker, &FindCTWorker::CTProfileReceived, this, &CTDetector::onFound,
                Qt::QueuedConnection);
        connect(search.worker, &FindCTWorker::finished, this, &CTDetector::onFinished, Qt::QueuedConnection);
        connect(search.thread, &QThread::started, search.worker, &FindCTWorker::startListen,
                Qt::UniqueConnection);
        m_workers.insert(link, search);
        search.thread->start();
    }
    m_linkTimer->start();
    if (m_workers.isEmpty())
        report();
}

void CTDetector::discoverCTDev()
{
    stop();
    m_found.clear();
    start();
}

void CTDetector::endSearch(const QString &link)
{
    const Search search = m_workers.take(link);
    if (!search.thread)
        return;
    search.worker->stopListen();
    search.thread->quit();
    // A probe in flight is aborted; the thread ends within seconds at most, so exit never hangs.
    if (search.thread->wait(kThreadStopWaitMs)) {
        delete search.thread;
        return;
    }
    // Still busy: let it end on its own rather than destroy a running thread.
    qWarning("finder thread of %s did not end in time", qPrintable(link));
    search.thread->setParent(nullptr);
    connect(search.thread, &QThread::finished, search.thread, &QObject::deleteLater);
}

void CTDetector::stop()
{
    m_linkTimer->stop();
    m_reportTimer->stop();
    const QStringList links = m_workers.keys();
    for (const QString &link : links)
        endSearch(link);
}

void CTDetector::onFound(const QString &link, const CTDevInfo &info)
{
    if (!m_knownLinks.contains(link))
        return;
    m_found.insert(info.enclosureMac, info);
    m_reportTimer->start(m_reportDelayMs);
}

void CTDetector::onFinished(const QString &link)
{
    endSearch(link);
    if (m_workers.isEmpty()) {
        m_reportTimer->stop();
        report();
    }
}

void CTDetector::pollLinks()
{
    const QStringList now = m_links();
    bool changed = false;
    for (const QString &link : qAsConst(m_knownLinks)) {
        const bool gone = !now.contains(link) || !CTLink::fromSystem(link).running;
        if (!gone)
            continue;
        endSearch(link);
        for (auto it = m_found.begin(); it != m_found.end();) {
            if (it->interfaceName == link) {
                it = m_found.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    QStringList fresh;
    for (const QString &link : now) {
        if (CTLink::fromSystem(link).running)
            fresh.append(link);
    }
    m_knownLinks = fresh;
    // A link that came (back) and has no enclosure yet is searched.
    for (const QString &link : qAsConst(fresh)) {
        bool hasEnclosure = false;
        for (const CTDevInfo &info : qAsConst(m_found))
            hasEnclosure = hasEnclosure || info.interfaceName == link;
        if (!hasEnclosure && !m_workers.contains(link) && CTLink::fromSystem(link).running) {
            start();
            break;
        }
    }
    if (changed)
        report();
}

void CTDetector::report()
{
    emit ruriRerDeviceChange(toAddressMap(m_found));
}
