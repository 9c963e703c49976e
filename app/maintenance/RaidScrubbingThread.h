#pragma once

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class CZELKRaidAPI;

/**
 * Sets the clocks of the controller enclosures queued to it to the host's local
 * time, one batch under one holding of the facade's handle flag, and reports
 * each outcome through updateScrubTimer(). The main window owns it, queues an
 * enclosure when it first sees it and every seven days after a success.
 *
 * The thread sleeps on its wait condition while the queue is empty. Its owner
 * ends it with requestStop() and wait() (the destructor does both): the stop is
 * seen after every wake-up, between enclosures and in the handle-flag retry,
 * and the thread never leaves while holding the handle flag.
 */
class RaidScrubbingThread : public QThread
{
    Q_OBJECT

public:
    /// Pause between two attempts to take the facade's handle flag.
    static constexpr int kHandleRetryMs = 10;

    /// @p api is the facade to use; null means g_ZELKRaidAPI.
    explicit RaidScrubbingThread(QObject *parent = nullptr, CZELKRaidAPI *api = nullptr);
    ~RaidScrubbingThread() override;

    /// Queues the enclosure @p serial (its device id) unless it is queued already, and wakes the thread.
    /// Any thread.
    void addJob(QString serial);
    /// Asks the thread to end at its next check and wakes it. Any thread.
    void requestStop();
    bool isStopRequested() const { return m_stopRequested.load(); }

signals:
    /// The clock of @p deviceId was set (@p ok) or could not be set.
    void updateScrubTimer(QString deviceId, bool ok);

protected:
    void run() override;

private:
    /// Blocks until a job is queued; false when a stop was requested instead.
    bool waitForJob();
    /// Takes the facade's handle flag, retrying; false when a stop was requested first.
    bool takeHandle();
    /// The next queued id (removed from the queue); false when the queue is empty.
    bool takeJob(QString &deviceId);
    void syncClock(const QString &deviceId);
    CZELKRaidAPI *facade() const;

    CZELKRaidAPI *m_api;
    mutable QMutex m_mutex; // guards m_queue
    QWaitCondition m_condition;
    QStringList m_queue;
    std::atomic<bool> m_stopRequested { false };
};
