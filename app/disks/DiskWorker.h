#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QObject>

#include <functional>

/**
 * One enclosure exchange on a thread of its own, behind the main window's
 * waiting box: process() opens the box, runs call(), closes the box and
 * reports. Controller enclosures answer over HTTP in up to a minute, so no such
 * call runs on the GUI thread.
 */
class DiskWorker : public QObject
{
    Q_OBJECT

public:
    /// @p call runs on the worker's thread; its result is reported by done().
    explicit DiskWorker(std::function<bool()> call = {}, bool waitingBox = true);

    /**
     * Moves @p worker to a new thread and starts it; @p onDone runs on @p receiver's
     * thread with the result unless @p receiver is gone by then. Worker and thread
     * delete themselves when the work is done.
     */
    static void start(DiskWorker *worker, QObject *receiver, std::function<void(bool)> onDone = {});
    /// Workers started and not yet finished.
    static int runningCount();

public slots:
    void process();

signals:
    void done(bool ok);
    void finished();

protected:
    virtual bool call();

private:
    std::function<bool()> m_call;
    bool m_waitingBox;
};

/// Starts or stops the bad-block scan of one disk; a refused start is recorded as event 47.
class ScanDiskWorker : public DiskWorker
{
    Q_OBJECT

public:
    /// @p shown: the enclosure as the page showed it when the user asked.
    ScanDiskWorker(const QString &deviceId, const QString &serial, bool start, const _CONTROLLER_INFO &shown);

protected:
    bool call() override;

private:
    /// The disk slots of @p info that hold the disk with @p serial.
    static QList<int> slotsOf(const _CONTROLLER_INFO &info, const QString &serial);
    /// Whether the enclosure, as read last, scans the disk or not as asked.
    bool scanningAsAsked() const;

    QString m_deviceId;
    QString m_serial;
    bool m_start;
    QList<int> m_shownSlots;
};
