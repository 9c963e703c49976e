#pragma once

#include "ServerSearcher.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QWaitCondition>

#include <atomic>

class QThread;
class QTimer;
class zelkCTManager;

/// One found controller enclosure as the detector reports it.
struct CTDevInfo
{
    QString enclosureMac;
    QString hostMac;
    QString address;
    int port = 0;
    bool initialised = false;
    QString interfaceName;
};
Q_DECLARE_METATYPE(CTDevInfo)

/**
 * The finder client on one host link: learns the link's MAC, broadcasts a query a second
 * from the link's IPv4 addresses for a listening period, then one every few seconds until
 * stopped, and reports only replies that came in on this link from a host of its subnet,
 * name model "KV-XX" and a MAC that pairs with the link's own; the address reported is the
 * sender's, whatever the reply names. A listening period is driven by its thread's own
 * event loop and a timer, never by a loop of its own, so nothing that thread runs can enter
 * it twice. Lives on its worker's thread; onAbortListen() may be called from any thread.
 */
class FindCT : public Qcommon::ServerSearcher
{
    Q_OBJECT
public:
    using LinkLookup = Qcommon::ServerSocket::LinkLookup;

    explicit FindCT(quint16 port = Qcommon::kFinderPort, LinkLookup lookup = {}, QObject *parent = nullptr);
    ~FindCT() override;

    /**
     * Starts a listening period on @p nic (a query a second), or makes a running one last @p timeoutMs from
     * now; listeningEnded() tells its end. After it the link is still asked, a query every few seconds,
     * until onAbortListen(). False when the finder socket could not be opened (the search has ended then).
     */
    bool discover(const QString &nic, int timeoutMs);
    /// Whether the link is asked (in a listening period or after one), until stopped.
    bool isListening() const { return m_listening; }
    /// Whether a listening period runs (a query a second).
    bool inPeriod() const { return m_inPeriod; }
    /// Milliseconds of the current (or last) listening period that have passed.
    int getTimeElapsed() const;
    QString hostMac() const { return m_strHostMacAddr; }
    bool isAborted() const { return m_abort.load(); }
    /// The pairing rule: the host MAC equals the enclosure's or exceeds it by 1 or 2.
    static bool macsPair(const QString &hostMac, const QString &enclosureMac);

public slots:
    /// Ends the listening period soon, from the finder's own thread's loop.
    void onAbortListen();

signals:
    /// The listening period is over (timed out, aborted or unable to listen).
    void listeningEnded();

protected:
    void doTaskAndEmitEvent(Qcommon::ServerProfile *profile) override;

private:
    /// One step of the period: waits for the link's MAC, opens the socket, queries or ends.
    void tick();
    void endListening();
    bool openSocket();
    int remainingMs() const;

    LinkLookup m_lookup;
    QTimer *m_ticker = nullptr;
    QString m_nic;
    QString m_strHostMacAddr;
    CTLink m_link; ///< the link as the last query (or the wait for it) saw it
    bool m_listening = false; ///< asking: in a period, or slowly after one, until stopped
    bool m_inPeriod = false;
    bool m_cannotListen = false;
    int m_timeoutMs = 0;
    qint64 m_deadline = 0;
    std::atomic<bool> m_abort { false };
    mutable QReadWriteLock m_lock;
};

/**
 * Runs one FindCT on a thread of its own for the detector: a reply the finder accepts is
 * checked further (a stale ARP entry repaired, the address pinged, the HTTP interface
 * probed) on a probe thread before the enclosure is reported, as those checks wait in
 * loops and sleeps of their own the search's thread must not run. stopListen() may be
 * called from any thread; the worker's end waits for its probe, which a stop cuts short.
 */
class FindCTWorker : public QObject
{
    Q_OBJECT
public:
    using LinkLookup = FindCT::LinkLookup;

    FindCTWorker(const QString &link, quint16 port = Qcommon::kFinderPort, LinkLookup lookup = {});
    ~FindCTWorker() override;

    /// Where queries go (the limited broadcast; tests aim at a loopback responder).
    void setQueryTarget(const QHostAddress &target) { m_finder->setQueryTarget(target); }
    void setListenTimeMs(int ms) { m_listenMs = ms; }
    /// Ping before the probe (off where ICMP is not allowed, e.g. in tests).
    void setPingEnabled(bool on) { m_ping = on; }
    /// Ends the listening period, the wait for the link and a running probe soon.
    void stopListen();
    bool isStopped() const { return m_stopped.load(); }
    QString linkName() const { return m_link; }
    int getTimeElapsed() const { return m_finder->getTimeElapsed(); }

public slots:
    /// Starts a listening period, or lets a running one last a full period from now.
    void startListen();
    void slotServerProfileReceived(Qcommon::ServerType nType, const Qcommon::ServerProfile &profile);

signals:
    void CTProfileReceived(QString networkInterfacename, CTDevInfo info);
    /// The listening period is over (found, stopped, timed out or unable to listen).
    void finished(QString networkInterfacename);

private:
    /// Takes the outcome of the probe of @p info (on the worker's thread).
    void probed(const CTDevInfo &info, bool alive);
    /// Runs on the probe thread.
    bool probe(const CTDevInfo &info);
    /// Waits @p ms on the probe thread unless stopped; false once stopped.
    bool pause(int ms);
    void endProbeThread();
    /// Whether another up link's subnet also holds @p address.
    bool otherLinkHolds(const QString &address) const;

    QString m_link;
    FindCT *m_finder;
    QThread *m_probeThread = nullptr;
    int m_listenMs = 300000;
    bool m_ping = true;
    bool m_arpDone = false;
    bool m_probing = false;
    std::atomic<bool> m_stopped { false };
    QMutex m_stopLock; ///< guards m_probeClient and the stop's wake-up
    QWaitCondition m_stopCondition;
    zelkCTManager *m_probeClient = nullptr;
};
