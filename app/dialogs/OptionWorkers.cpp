#include "OptionWorkers.h"

#include "CZELKRaidAPI.h"
#include "Logger.h"

bool OptionWorker::unreachableNow(const QString &deviceId)
{
    return !g_ZELKRaidAPI || !g_ZELKRaidAPI->isReachable(deviceId);
}

bool OptionWorker::apply()
{
    if (change())
        return true;
    // Asked here, off the GUI thread: the box tells a refusal from an enclosure out of reach.
    if (!unreachableNow(deviceId()))
        return false;
    // Its answer may be lost on its way: what the enclosure shows once it answers again tells.
    const CutChange::Shown shown = shownOnceAnswered();
    if (shown == CutChange::Shown::Made)
        return true;
    // Read again, it shows the setting it had: known, not out of reach.
    m_notMadeOnceAnswered.store(shown == CutChange::Shown::NotMade);
    m_unreachable.store(shown != CutChange::Shown::NotMade);
    return false;
}

UpdateModelNameWorker::UpdateModelNameWorker(const QString &deviceId, const QString &name)
    : OptionWorker(deviceId, true, "[RIZOVar] UpdateModelNameWorker::process setEnclosureName")
    , m_name(name)
{
}

CutChange UpdateModelNameWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::Rename, deviceId());
    change.target = m_name;
    return change;
}

bool UpdateModelNameWorker::change()
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->setEnclosureName(deviceId(), m_name);
}

void UpdateModelNameWorker::logOutcome(bool success) const
{
    if (success)
        QCOMMON_LOG(Debug, "%s success(%s)", logName(), m_name.toUtf8().constData());
    else
        QCOMMON_LOG(Error, "%s failed", logName());
}

UpdateBuzzerWorker::UpdateBuzzerWorker(const QString &deviceId, bool on)
    : OptionWorker(deviceId, true, "[RURIRer] UpdateBuzzerWorker::process setBuzzerSetting")
    , m_on(on)
{
}

CutChange UpdateBuzzerWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::AudioAlert, deviceId());
    change.value = m_on ? 1 : 0;
    change.request = CutChange::settingOf(m_on);
    return change;
}

bool UpdateBuzzerWorker::change()
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->setBuzzerSetting(deviceId(), m_on);
}

UpdateFanModeWorker::UpdateFanModeWorker(const QString &deviceId, RURIRER_FAN_MODE mode)
    : OptionWorker(deviceId, true, "[RIZOVar] UpdateFanModeWorker::process setEnclosureFanMode")
    , m_mode(mode)
{
}

CutChange UpdateFanModeWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::FanMode, deviceId());
    change.value = int(m_mode);
    change.request = CutChange::settingOf(m_mode);
    return change;
}

bool UpdateFanModeWorker::change()
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->setEnclosureFanMode(deviceId(), m_mode);
}

void UpdateFanModeWorker::logOutcome(bool success) const
{
    // Both outcomes at Debug: a refused mode is an answer of the enclosure, not a fault here.
    QCOMMON_LOG(Debug, "%s %s(%d)", logName(), success ? "success" : "failed", int(m_mode));
}

TempAlertSettingWorker::TempAlertSettingWorker(const QString &deviceId, uint value)
    : OptionWorker(deviceId, false, "[RURIRer] TempAlertSettingWorker::process setTemperatureAlertValue")
    , m_value(value)
{
}

CutChange TempAlertSettingWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::WarningTemperature, deviceId());
    change.value = int(m_value);
    change.request = CutChange::settingOf(uchar(m_value));
    return change;
}

bool TempAlertSettingWorker::change()
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->setTemperatureAlertValue(deviceId(), uchar(m_value));
}
