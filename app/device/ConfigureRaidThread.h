#pragma once

#include "DeviceRecords.h"

#include <QThread>

class CZELKRaidAPI;

/**
 * Runs one RAID creation or removal off the interface thread. The main window
 * owns one worker for its life: doConfigure() stores the request while the
 * worker is idle, start() runs it. A change the back end accepted shows in the
 * next snapshots; configureResult() reports at once whether it was accepted, so
 * a refused change (e.g. a volume that would not unmount) ends the progress
 * without waiting for its time-out.
 */
class ConfigureRaidThread : public QThread
{
    Q_OBJECT

public:
    /// @p api is the facade to configure through; null means g_ZELKRaidAPI.
    explicit ConfigureRaidThread(QObject *parent = nullptr, CZELKRaidAPI *api = nullptr);

    /// Stores the request; at most 8 records of each kind are taken.
    void doConfigure(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount, _RAID_VOLUME *spares,
                     int spareCount, int kind);

    /// Why a change was refused.
    enum Refusal {
        Refused = 0, ///< by the enclosure or its back end
        GroupAlreadyThere = 1, ///< a creation on a controller enclosure that holds its group already
        AnswerLost = 2, ///< not refused: sent, but its answer lost, so what the enclosure holds is read again
    };

signals:
    /// Emitted from the worker thread at the end of run(): false when not seen done, then with its
    /// @p refusal.
    void configureResult(bool success, int kind, int refusal);

protected:
    void run() override;

private:
    CZELKRaidAPI *facade() const;

    CZELKRaidAPI *m_api;
    _CONTROLLER_INFO m_info;
    _RAID_VOLUME m_groups[8];
    _RAID_VOLUME m_spares[8];
    int m_kind = 0;
    int m_groupCount = 0;
    int m_spareCount = 0;
};
