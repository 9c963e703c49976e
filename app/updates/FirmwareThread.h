#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QThread>

#include <atomic>

/// Flashes a list of component images into one enclosure while holding the facade's busy token.
class FirmwareThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kEmptyList = 19;

    explicit FirmwareThread(QObject *parent = nullptr);
    ~FirmwareThread() override;

    /// Called on the GUI thread before start().
    void doUpdate(QList<_UPDATE_FW_FILE_INFO> *list, const QString &deviceId);
    /// Ends a wait for the busy token (application exit); the result is then -1.
    void stop() { m_stop.store(true); }
    /// Flashes under way in the process, each from its start until its outcome was handled
    /// (outcomeHandled()): the program's end waits for them, never cutting one.
    static int flashesRunning();
    /// GUI thread, once the outcome UpdateFinish brought is handled (logged, told): the flash is over.
    void outcomeHandled();

signals:
    void UpdateFinish(int bResult);

protected:
    void run() override;

private:
    QString m_deviceId;
    QList<_UPDATE_FW_FILE_INFO> m_list;
    std::atomic_bool m_stop { false };
    /// Counted in flashesRunning() until its outcome is handled.
    std::atomic_bool m_counted { false };
};
