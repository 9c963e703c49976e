#pragma once

#include "RuriRerUtilsMac.h"

#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <functional>

class RuriRerDialog;

/**
 * Unmounts an enclosure's volumes on the user's request, and checks every second
 * (while enclosures are listed) whether an enclosure asks for it. Reads the
 * window's published table copy; reports only through the window's signals.
 */
class CheckEjectThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kCheckPeriodMs = 1000;
    /// Capability bits: the application may eject the volumes; the manager is asked on every check.
    static constexpr std::uint32_t kCapEjectable = 1u << 2;
    static constexpr std::uint32_t kCapAsksForEject = 1u << 12;
    static constexpr int kRetryMs = 10;
    static constexpr int kRetriesBeforeWaiting = 100;
    /// What the user is told when the enclosure's volumes could not all be unmounted.
    static QString unmountFailureText(const RuriRerUtilsMac::UnmountFailure &failure);

    explicit CheckEjectThread(RuriRerDialog *window);

    void setEvent();
    /// Stores a user request unless one is pending, and wakes the thread.
    void addEjectDevice(const QString &deviceId);
    QString pendingRequest() const;
    void stop();

protected:
    void run() override;

private:
    bool stopping() const;
    void ejectPass(const QString &request, bool &waitingShown);

    RuriRerDialog *m_window;
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    QString m_ejectRequest;
    /// Enclosures ejected on their own request whose button is still held: one notice per press.
    QSet<QString> m_answeredAsks;
    std::atomic<bool> m_stop { false };
};

/// Refreshes the S.M.A.R.T. data of the enclosures its timers queue, one job per device id.
class SmartInfoThread : public QThread
{
    Q_OBJECT

public:
    explicit SmartInfoThread(QObject *parent = nullptr);

    /// Queues @p deviceId unless it is queued, and wakes the thread.
    void addJob(const QString &deviceId);
    void setEvent();
    QStringList jobs() const;
    void stop();

signals:
    void updateSmartInfo(QString deviceId, bool changed);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    QStringList m_jobs;
    std::atomic<bool> m_stop { false };
};

/// Zips and empties the log file every 15 minutes once it grows beyond 10 MiB.
class ArchiveDebugLogThread : public QThread
{
    Q_OBJECT

public:
    static constexpr qint64 kPeriodMs = 900000;

    /// @p folder: the data folder holding "RuriRerLog.log".
    ArchiveDebugLogThread(const QString &folder, qint64 threshold, QObject *parent = nullptr);

    void requestStop();
    /// One check: archives the log when it is larger than the threshold; true when it did.
    bool checkOnce();

protected:
    void run() override;

private:
    const QString m_folder;
    const qint64 m_threshold;
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_stop { false };
};
