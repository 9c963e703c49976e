#pragma once

#include "ChangeKinds.h"

#include <memory>

/**
 * An enclosure as the disk-access facade reads it now. Its record is the one the window listed where it
 * is given one, else the one the facade holds. Its settings are asked of the enclosure: read them off the
 * GUI thread.
 */
class LiveEnclosureReader : public EnclosureReader
{
public:
    explicit LiveEnclosureReader(const QString &deviceId, const _CONTROLLER_INFO *listed = nullptr);

    const _CONTROLLER_INFO *record() override;
    QString name() override;
    bool diskRole(int diskSlot, RURIRER_DISKTYPE &type, int &raidSlot) override;
    bool audioAlert(bool &on) override;
    bool fanMode(RURIRER_FAN_MODE &mode) override;
    bool warningTemperature(uchar &celsius) override;
    bool scrubbingSchedule(_RAID_SCRUBBING_TIME &schedule) override;

private:
    QString m_deviceId;
    std::unique_ptr<_CONTROLLER_INFO> m_record;
    bool m_recordRead = false;
};
