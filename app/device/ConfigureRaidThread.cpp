#include "ConfigureRaidThread.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"

#include <algorithm>
#include <cstring>

ConfigureRaidThread::ConfigureRaidThread(QObject *parent, CZELKRaidAPI *api)
    : QThread(parent)
    , m_api(api)
{
    std::memset(&m_info, 0, sizeof m_info);
    std::memset(m_groups, 0, sizeof m_groups);
    std::memset(m_spares, 0, sizeof m_spares);
}

CZELKRaidAPI *ConfigureRaidThread::facade() const
{
    return m_api ? m_api : g_ZELKRaidAPI;
}

void ConfigureRaidThread::doConfigure(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount,
                                      _RAID_VOLUME *spares, int spareCount, int kind)
{
    std::memcpy(&m_info, &info, sizeof m_info);
    std::memset(m_groups, 0, sizeof m_groups);
    std::memset(m_spares, 0, sizeof m_spares);
    // The arrays hold 8 records; a larger count is cut so nothing is read or written past them.
    m_groupCount = std::clamp(groupCount, 0, 8);
    if (m_groupCount > 0 && groups)
        std::memcpy(m_groups, groups, sizeof(_RAID_VOLUME) * std::size_t(m_groupCount));
    m_spareCount = std::clamp(spareCount, 0, 8);
    if (m_spareCount > 0 && spares)
        std::memcpy(m_spares, spares, sizeof(_RAID_VOLUME) * std::size_t(m_spareCount));
    m_kind = kind;
}

void ConfigureRaidThread::run()
{
    CZELKRaidAPI *api = facade();
    if (!api) {
        emit configureResult(false, m_kind, Refused);
        return;
    }
    const QString id = RuriRer::textOf(m_info.deviceId, sizeof m_info.deviceId);
    // Another client may have made the enclosure's group since the dialog was filled in: asked now, just
    // before, the enclosure gets no second one.
    if (m_kind == 1 && m_info.controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER
        && api->isRAIDCntReachLimitNow(id)) {
        emit configureResult(false, m_kind, GroupAlreadyThere);
        return;
    }
    // A bridge-enclosure configuration must not overlap a poll pass or another device operation.
    const bool needsHandle = m_info.controllerType != RURIRER_CONTROLLERTYPE_CONTROLLER;
    if (needsHandle) {
        for (;;) {
            if (!api->isHandleLocked() && api->lockHandle(true))
                break;
            // The program ends before the configuration began: nothing is changed.
            if (isInterruptionRequested())
                return;
            Qcommon::Clock::instance()->sleepMs(10);
        }
    }
    api->setRaidConfigureChange(true);
    bool unanswered = false;
    const bool accepted = (m_kind == 1 || m_kind == 2)
        && api->configureRaid(id, m_groupCount, m_groups, m_spareCount, m_spares, static_cast<uchar>(m_kind),
                              &unanswered);
    // A refused change leaves the enclosure as it was: nothing will end the configuration but this. One
    // whose answer was lost may have been taken: the poller still waits for the enclosure to come back.
    if (!accepted && !unanswered)
        api->setRaidConfigureChange(false);
    if (needsHandle)
        api->lockHandle(false);
    emit configureResult(accepted, m_kind, unanswered ? AnswerLost : Refused);
}
