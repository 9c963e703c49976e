/*
 * Answers questions about one enclosure through the facade, and fails or returns empty while there
 * is no facade. Only the record is kept, either copied from the caller's at construction or
 * fetched at the first record() call. Name, disk roles and settings are asked anew at each call.
 */
#include "LiveEnclosureReader.h"

#include "CZELKRaidAPI.h"

LiveEnclosureReader::LiveEnclosureReader(const QString &deviceId, const _CONTROLLER_INFO *listed)
    : m_deviceId(deviceId)
    , m_record(listed ? std::make_unique<_CONTROLLER_INFO>(*listed) : nullptr)
    , m_recordRead(listed != nullptr)
{
}

const _CONTROLLER_INFO *LiveEnclosureReader::record()
{
    if (!m_recordRead) {
        // Set before the read, so a failed one is not tried again: record() then stays null for
        // this reader's life.
        m_recordRead = true;
        m_record = std::make_unique<_CONTROLLER_INFO>();
        if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getControllerInfo(m_deviceId, *m_record))
            m_record.reset();
    }
    return m_record.get();
}

QString LiveEnclosureReader::name()
{
    return g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(m_deviceId) : QString();
}

bool LiveEnclosureReader::diskRole(int diskSlot, RURIRER_DISKTYPE &type, int &raidSlot)
{
    // 0xff, passed on as 255, remains if the facade succeeds without filling in a slot.
    uchar slot = 0xff;
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getDiskType(m_deviceId, uchar(diskSlot), type, &slot))
        return false;
    raidSlot = slot;
    return true;
}

bool LiveEnclosureReader::audioAlert(bool &on)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->getBuzzerSetting(m_deviceId, on);
}

bool LiveEnclosureReader::fanMode(RURIRER_FAN_MODE &mode)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->getEnclosureFanMode(m_deviceId, mode);
}

bool LiveEnclosureReader::warningTemperature(uchar &celsius)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->getTemperatureAlertValue(m_deviceId, celsius);
}

bool LiveEnclosureReader::scrubbingSchedule(_RAID_SCRUBBING_TIME &schedule)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->getRaidScrubbingScheduleTime(m_deviceId, schedule);
}
