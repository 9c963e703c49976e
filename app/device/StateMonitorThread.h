#pragma once

#include "DeviceRecords.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <limits>

class CZELKRaidAPI;
class MainWindowServices;

/**
 * Keeps the application's picture of the attached enclosures current: wakes
 * every few seconds or on setEvent(), takes the facade's handle flag, rescans
 * when due, collects fault changes and events of every enclosure, and reports
 * through queued signals. Every signal carries copies (registered value types),
 * never pointers into buffers the poller reuses.
 *
 * All waits go through Qcommon::Clock. The thread ends at its next check after
 * the main window's exit flag (or stop()) is set.
 */
class StateMonitorThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kInitialIntervalMs = 5000;
    static constexpr int kIdleIntervalMs = 15000;
    /// How long a pass waits for the window to read the last report's records (a window held up elsewhere).
    static constexpr int kWindowReadMs = 10000;

    /// @p api is the facade to poll; null means g_ZELKRaidAPI.
    explicit StateMonitorThread(QObject *parent = nullptr, CZELKRaidAPI *api = nullptr);
    ~StateMonitorThread() override;

    /// The main window services the passes ask (not owned); may stay null.
    void setMainWindow(MainWindowServices *mainWindow);

    /// Wakes the loop; @p rescan asks for a registry rebuild, @p retry for retried rescans.
    void setEvent(bool rescan, bool retry);
    /// True at the first registered enclosure that does not answer within 3 s.
    bool checkInvalidEnclosure();

    /// The main window clears it to ask for a rescan and waits until it is set again.
    bool isRescanDone() const { return m_rescanDone.load(); }
    void clearRescanDone() { m_rescanDone.store(false); }
    /// A rescan was asked for and the loop has not taken it yet; any thread.
    bool isRescanPending() const { return m_rescanRequested.load(); }
    /// How many rescans were asked for through setEvent() so far; any thread.
    quint64 rescanRequests() const { return m_rescanRequests.load(); }
    /// True once a finished rescan took every request up to the @p request -th; any thread.
    bool isRescanAnswered(quint64 request) const { return m_rescansAnswered.load() >= request; }
    /// True once a rescan that took every request up to the @p request -th has found the enclosures: the
    /// facade lists what it found, and its report is on its way to the window. Any thread.
    bool isRescanFound(quint64 request) const { return m_rescansFound.load() >= request; }
    /// The loop holds the handle flag and is polling; cleared before each wait. Any thread.
    bool isPassRunning() const { return m_passRunning.load(); }
    /// How many passes the loop has begun so far (each with the handle flag taken); any thread.
    quint64 passesBegun() const { return m_passesBegun.load(); }
    /// How many passes have run to their end so far, each having read every enclosure's changes and posted
    /// what it found: once it exceeds passesBegun() as read at a moment, a pass that began after that moment
    /// has looked at the enclosures (a pass cut short to rescan first is not counted). Any thread.
    quint64 passesEnded() const { return m_passesEnded.load(); }
    /// How many state reports (controllerStateChanged) the loop has posted so far; any thread.
    quint64 reportsPosted() const { return m_reportsPosted.load(); }
    /// The loop waits for the window to read the records of the reports it posted before it changes any
    /// (see awaitWindowRead()); any thread.
    bool isAwaitingWindow() const { return m_awaitingWindow.load(); }
    /// The poll interval in force (ms).
    int pollInterval() const { return m_interval.load(); }
    /// Ends the loop at its next check, like the main window's exit flag.
    void stop();

signals:
    void controllerStateChanged(bool bUpdate, RuriRerEventInfoList eventsInfo, int nEvent);
    void RaidProgressChanged(QString deviceSN, uchar nRaidPort, int eventID);
    void DiskMediaPatrolProgressChanged(QString deviceSN, uint diskPort);
    void SystemInfoFault(uchar nControllerID, uint nFault);
    void SystemInfoChanged();
    void driveLetterChange(QStringList driveLetters);
    void updateDeviceFinished();

protected:
    void run() override;

private:
    enum class PassEnd { Continue, Restart, Stop };

    PassEnd runPass(bool event, bool rescanDue, bool retry, bool configuringBefore);
    void rescan(bool retry);
    /// Waits, at most kWindowReadMs on the clock, until the window has read the enclosures' records for every
    /// state report posted: a pass changes them, and each row the window writes is built from the record the
    /// pass that told it compared, never from a later pass's.
    void awaitWindowRead();
    void emitControllerChange(bool update, int code);
    bool exiting() const;
    void sleepMs(int ms);
    CZELKRaidAPI *facade() const;

    CZELKRaidAPI *m_api;
    std::atomic<MainWindowServices *> m_mainWindow { nullptr };

    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_eventPending { false };
    std::atomic<bool> m_rescanRequested { false };
    std::atomic<bool> m_retry { false };
    std::atomic<bool> m_rescanDone { false };
    std::atomic<bool> m_stopRequested { false };
    std::atomic<bool> m_passRunning { false };
    std::atomic<int> m_interval { kInitialIntervalMs };
    std::atomic<quint64> m_rescanRequests { 0 };
    std::atomic<quint64> m_rescansAnswered { 0 };
    std::atomic<quint64> m_rescansFound { 0 };
    /// The requests the running pass's rescan takes; 0 when it was due none (poller thread only).
    quint64 m_answering = 0;
    std::atomic<quint64> m_passesBegun { 0 };
    std::atomic<quint64> m_passesEnded { 0 };
    std::atomic<quint64> m_reportsPosted { 0 };
    std::atomic<bool> m_awaitingWindow { false };
    bool m_holdingHandle = false;
    /// The enclosures refusing the sign-in that a discovery was last asked for (poller thread only).
    QStringList m_refusalsLookedFor;
    /// When the enclosures discovery lists but the registry lacks were last asked again (Clock ms; poller
    /// thread only).
    qint64 m_unregisteredLookedFor = std::numeric_limits<qint64>::min() / 2;
};
