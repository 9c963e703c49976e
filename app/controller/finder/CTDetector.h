#pragma once

#include "DeviceRecords.h"
#include "FindCT.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

/// The facade's table of discovered controller enclosures, keyed by IPv4 address.
using CTAddressMap = QMap<QString, CTDEVICEINFO>;
Q_DECLARE_METATYPE(CTAddressMap)
Q_DECLARE_METATYPE(QList<CTDevInfo>)

class LinkWatcher;
class QThread;
class QTimer;

/**
 * Watches the enclosure links (the USB network links of controller enclosures
 * and the links named with --ct-link) and reports the controller enclosures
 * found on them: one FindCTWorker on its own thread per link still searched; a
 * link's worker goes once its enclosure is found, and one whose listening period
 * ended without a find goes on asking slowly; a link that comes up or changes
 * its address is given a new period. An enclosure is its link's: the same MAC
 * answering on another link is told once (identityClash) and not taken while the
 * enclosure holding it is listed; once that one left, the other link is searched
 * again and what answers there is taken. The complete list goes out a settle time after
 * the last change while links are still searched, and at once when none is left.
 * Lives on the GUI thread.
 */
class CTDetector : public QObject
{
    Q_OBJECT
public:
    using CTDevInfo = ::CTDevInfo;
    using LinkProvider = std::function<QStringList()>;
    using WorkerFactory = std::function<FindCTWorker *(const QString &link)>;

    explicit CTDetector(LinkProvider links = {}, WorkerFactory factory = {}, QObject *parent = nullptr);
    ~CTDetector() override;

    /// The default links: the USB enclosure links and @p extraLinks.
    static LinkProvider defaultLinks(const QStringList &extraLinks);
    /// The facade's table of discovered enclosures, keyed by address.
    static CTAddressMap toAddressMap(const QList<CTDevInfo> &found);

    /// The settle time before a list goes out while links are still searched (10 s).
    void setReportDelayMs(int ms) { m_reportDelayMs = ms; }
    /// How often the links are looked at again besides the kernel's link messages.
    void setLinkPollMs(int ms);
    /// How a link's state is looked up (the system's interface list by default).
    void setLinkLookup(FindCT::LinkLookup lookup);

    /**
     * Searches every enclosure link anew (start-up and the user's rediscovery): the running
     * searches end and the enclosures found so far are forgotten without a report; the next
     * list names only what answers again (a copy met on a link still up stays held off). From then on links
     * that come and go are followed.
     */
    void discoverCTDev();
    /// Whether some link is still searched (a worker whose thread runs).
    bool duringDiscovering() const;
    /// The enclosures found, in enclosure-MAC order.
    QList<CTDevInfo> getCurrentCTDev() const;
    /// The enclosure links of the host.
    QStringList findCTUSBNetworkInterface() const;
    bool checkIsCTInterface(const QString &name) const;
    /// Starts a search on @p name, or a new listening period of the one there; every search listens (again)
    /// a full period.
    void addCTNetworkInterface(const QString &name);
    /// The link went away: its search ends and its enclosure leaves the list.
    void rmCTNetworkInterface(const QString &name);
    void rmFindCTWorker(const QString &name);
    /// Ends every search and forgets every enclosure, without a report.
    void clearWorkerThread();
    /// Reports the list after the settle time while links are searched, else at once.
    void emitDevChangeSig();
    /// Stops following the links and ends every search (exit).
    void stop();

    /// Real time a stop waits, for all the searches together, before it leaves one still ending to end
    /// alone.
    static constexpr int kStopWaitMs = 1000;

    /// The box that tells of @p otherLink answering with the identity of the enclosure on @p ownerLink.
    static QString clashTitle();
    static QString clashText(const QString &enclosureMac, const QString &ownerLink, const QString &otherLink);
    /// The same for a device with its own MAC that answers with the serial number @p serial of the enclosure
    /// on @p ownerLink.
    static QString serialClashText(const QString &serial, const QString &ownerLink, const QString &otherLink);

public slots:
    void slotConfigurationAdded(const QString &name);
    void slotConfigurationRemoved(const QString &name);
    void slotCTProfileReceived(const QString &networkInterfacename, const CTDevInfo &info);

signals:
    /// The complete current list (not a difference), in enclosure-MAC order.
    void ruriRerDeviceChange(QList<CTDevInfo> currentCTDevInfo);
    /// A device on @p otherLink answered with the MAC of the enclosure found on @p ownerLink: it is not
    /// taken for it. Told once, until @p otherLink goes.
    void identityClash(QString enclosureMac, QString ownerLink, QString otherLink);

private slots:
    void slotDeviceChangeTimerTick();
    void slotRMFindCTWorker();

private:
    /// One link's search: its thread and the link, read here without touching the worker on its thread.
    struct Search
    {
        QThread *thread = nullptr;
        QString link;
    };

    FindCTWorker *workerOf(const QString &name) const;
    /// Ends the searches of @p workers: all are told to stop first, then waited for together.
    void teardown(const QList<FindCTWorker *> &workers);
    /// The enclosure links that are up and running now, each with what identifies its state (addresses,
    /// MAC): a link whose state changed is searched anew.
    QMap<QString, QString> runningLinks() const;
    void pollLinks();
    /// Takes the find of @p info on @p link unless another link holds its identity (told then).
    bool takeFind(const QString &link, const CTDevInfo &info);
    /// @p link went: a copy met on it is forgotten (what answers there when it comes back is asked anew), and
    /// so is a clash with what it held.
    void forgetClashesOf(const QString &link);
    /// The enclosures of @p macs are no longer listed: the links held off for them are searched again.
    void releaseHeldOff(const QStringList &macs);

    LinkProvider m_links;
    WorkerFactory m_factory;
    FindCT::LinkLookup m_linkLookup { &CTLink::fromSystem };
    QMap<FindCTWorker *, Search> m_workers;
    QMap<QString, CTDevInfo> m_devices; ///< by enclosure MAC
    QMap<QString, QString> m_runningLinks; ///< as the last look at the links saw them, with their states
    QMultiMap<QString, QString>
        m_heldOff; ///< link -> each MAC it answered with that another listed link holds
    QSet<QString> m_toldClashes; ///< "MAC owner other", told once
    QTimer *m_reportTimer = nullptr;
    QTimer *m_linkTimer = nullptr;
    LinkWatcher *m_watcher = nullptr;
    int m_reportDelayMs = 10000;
};
