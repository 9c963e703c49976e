#pragma once

#include "DeviceRecords.h"
#include "FindCT.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

/// The facade's table of discovered controller enclosures, keyed by IPv4 address.
using CTAddressMap = QMap<QString, CTDEVICEINFO>;
Q_DECLARE_METATYPE(CTAddressMap)

class LinkWatcher;
class QThread;
class QTimer;

/**
 * Watches the enclosure links (the USB network links of controller enclosures
 * and the links named with --ct-link) and reports the controller enclosures
 * found on them: one FindCTWorker on its own thread per link; the list goes out
 * a settle time after the last change while links are still searched, and at
 * once when none is left. Lives on the GUI thread.
 */
class CTDetector : public QObject
{
    Q_OBJECT
public:
    using LinkProvider = std::function<QStringList()>;
    using WorkerFactory = std::function<FindCTWorker *(const QString &link)>;

    explicit CTDetector(LinkProvider links = {}, WorkerFactory factory = {}, QObject *parent = nullptr);
    ~CTDetector() override;

    /// The default links: the USB enclosure links and @p extraLinks.
    static LinkProvider defaultLinks(const QStringList &extraLinks);
    /// The facade's table of discovered enclosures, keyed by address.
    static CTAddressMap toAddressMap(const QMap<QString, CTDevInfo> &found);

    void setReportDelayMs(int ms) { m_reportDelayMs = ms; }
    /// How often the link list is looked at again besides the kernel's link messages.
    void setLinkPollMs(int ms);
    QMap<QString, CTDevInfo> found() const { return m_found; }
    int activeWorkers() const { return m_workers.size(); }

public slots:
    /// Starts searching every link that has no search running.
    void start();
    /**
     * Searches every link anew (start-up and the user's rediscovery): the running searches
     * end and the enclosures found so far are forgotten without a report; the next list
     * names only what answers again.
     */
    void discoverCTDev();
    /// Stops every search; waits a few seconds at most for the threads.
    void stop();

signals:
    void ruriRerDeviceChange(CTAddressMap enclosures);

private:
    struct Search
    {
        QThread *thread = nullptr;
        FindCTWorker *worker = nullptr;
    };
    void onFound(const QString &link, const CTDevInfo &info);
    void onFinished(const QString &link);
    void pollLinks();
    void report();
    void endSearch(const QString &link);

    LinkProvider m_links;
    WorkerFactory m_factory;
    QMap<QString, Search> m_workers;
    QMap<QString, CTDevInfo> m_found; ///< by enclosure MAC
    QStringList m_knownLinks;
    QTimer *m_reportTimer = nullptr;
    QTimer *m_linkTimer = nullptr;
    LinkWatcher *m_watcher = nullptr;
    int m_reportDelayMs = 10000;
};
