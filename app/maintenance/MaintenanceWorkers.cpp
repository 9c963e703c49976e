#include "MaintenanceWorkers.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"

#include <QThread>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

// ---------------------------------------------------------------------------

QString MaintenanceRecords::raidSerial(const QString &deviceId, int slot)
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    auto info = std::make_unique<_CONTROLLER_INFO>();
    if (!api || slot < 0 || slot >= RuriRer::kRaidSlots || !api->getControllerInfo(deviceId, *info))
        return QString();
    const _RAID_PORT &raid = info->raidPorts[slot];
    return raid.valid == 1 ? RuriRer::trimmedText(raid.serial, sizeof raid.serial) : QString();
}

int MaintenanceRecords::currentRaidSlot(const QString &deviceId, const QString &raidSerial, int shownSlot)
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api || raidSerial.isEmpty())
        return -1;
    auto info = std::make_unique<_CONTROLLER_INFO>();
    if (!api->getControllerInfo(deviceId, *info))
        return shownSlot;
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        const _RAID_PORT &raid = info->raidPorts[slot];
        if (RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed() == raidSerial)
            return slot;
    }
    return -1;
}

// ---------------------------------------------------------------------------

UpdateSpareWorker::UpdateSpareWorker(const QString &deviceId,
                                     const QMap<int, QList<_SPARE_DISK_INFO>> &dedicated,
                                     const QList<_SPARE_DISK_INFO> &enclosure)
    : ApplyWorker(deviceId, true, "[RURIRer] UpdateSpareWorker::process")
{
    m_lists.dedicated = dedicated;
    m_lists.enclosure = enclosure;
    m_calls = SpareChangePlan::calls(m_lists);
}

CutChange UpdateSpareWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::Spares, deviceId());
    // Each disk's row as it is logged once made.
    const QList<bool> made = QVector<bool>(m_calls.size(), true).toList();
    for (const SpareRecord &record : SpareChangePlan::records(m_lists, m_calls, made))
        change.addSpare({ record.code, record.raidSlot, record.diskSlot });
    return change;
}

bool UpdateSpareWorker::apply()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    bool any = false;
    m_results.clear();
    QList<bool> unanswered;
    for (const SpareCall &call : qAsConst(m_calls)) {
        _SPARE_DISK_INFO buffer[RuriRer::kDiskSlots];
        std::memset(buffer, 0, sizeof buffer);
        const int count = std::min<int>(call.entries.size(), RuriRer::kDiskSlots);
        for (int i = 0; i < count; ++i)
            buffer[i] = call.entries.at(i);
        const bool enclosure = call.raidSlot < 0;
        bool lost = false;
        const bool ok = api
            && api->setSpareDisk(
                deviceId(), uchar(count), buffer, uchar(enclosure ? 0 : call.raidSlot),
                enclosure ? RURIRER_DISKTYPE_ENCLOSURE_SPARE : RURIRER_DISKTYPE_DEDICATED_SPARE, &lost);
        m_results.append(ok);
        unanswered.append(!ok && lost);
        any = any || ok;
    }
    m_records = SpareChangePlan::records(m_lists, m_calls, m_results);
    bool refused = false;
    for (int i = 0; i < m_results.size(); ++i)
        refused = refused || (!m_results.at(i) && !unanswered.at(i));
    const auto ofUnanswered = [&](const SpareRecord &record) {
        const int call = SpareChangePlan::callOf(record, m_calls);
        return call >= 0 && unanswered.at(call);
    };
    m_verdict = refused ? Verdict::NotTaken : Verdict::Taken;
    if (!unanswered.contains(true)) {
        // Answered, a refusal too: wait here, off the GUI thread, until the poller has read the roles the
        // enclosure keeps.
        if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
            host->refreshDeviceNoWaiting();
        return any;
    }
    // Only a call whose answer was lost is followed to its outcome: a refusal stays one, whatever role
    // its disk holds meanwhile (another client may have given it).
    if (!followUntilAnswered()) {
        // Not known yet: nothing is logged as done or failed for it; the window tells it once the enclosure
        // answers (its disks only, those answered are logged now).
        m_verdict = Verdict::Unreachable;
        CutChange awaited = sent();
        awaited.request.clear();
        for (const CutChange::Spare &spare : sent().spares()) {
            if (ofUnanswered({ spare.code, quint8(spare.raidSlot), quint8(spare.diskSlot) }))
                awaited.addSpare(spare);
        }
        if (!QThread::currentThread()->isInterruptionRequested())
            leaveUnanswered(awaited);
        m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                       [&](const SpareRecord &r) {
                                           return SpareChangePlan::isFailure(r.code) && ofUnanswered(r);
                                       }),
                        m_records.end());
        return any;
    }
    if (!refused)
        m_verdict = Verdict::TakenOnceBack;
    for (SpareRecord &record : m_records) {
        if (!SpareChangePlan::isFailure(record.code) || !ofUnanswered(record))
            continue;
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        uchar raidSlot = 0xff;
        if (!api || !api->getDiskType(deviceId(), record.diskSlot, type, &raidSlot))
            type = RURIRER_DISKTYPE_NONE;
        record = SpareChangePlan::settled(record, type, raidSlot);
        if (SpareChangePlan::isFailure(record.code))
            m_verdict = Verdict::NotTaken;
    }
    return any;
}

bool UpdateSpareWorker::followUntilAnswered()
{
    return ApplyHelper::followUntilAnswered(deviceId(),
                                            [this](bool awaited) { emit enclosureAwaited(awaited); });
}

// ---------------------------------------------------------------------------

UpdateSSDOPWorker::UpdateSSDOPWorker(STORAGE_TYPE type, const QString &deviceId, quint8 index,
                                     quint32 percent)
    : ApplyWorker(deviceId, false, "[RURIRer] UpdateSSDOPWorker::process() updateSSDOverPrivisionPercentage")
    , m_type(type)
    , m_index(index)
    , m_percent(percent)
{
}

CutChange UpdateSSDOPWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::OverProvisioning, deviceId());
    change.target = MaintenanceRecords::raidSerial(deviceId(), m_index);
    change.value = int(m_percent);
    return change;
}

bool UpdateSSDOPWorker::apply()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (api && api->updateSSDOverPrivisionPercentage(deviceId(), m_type, m_index, m_percent))
        return true;
    // Its answer lost on its way: the percentage the enclosure holds once it answers again tells.
    return api && !api->isReachable(deviceId()) && madeOnceAnswered();
}

// ---------------------------------------------------------------------------

UpdateTimeWorker::UpdateTimeWorker(const QString &deviceId, int mode, const _RAID_SCRUBBING_TIME &schedule)
    : ApplyWorker(deviceId, false, "[RURIRer] UpdateTimeWorker::process setRaidScrubbingScheduleTime")
    , m_mode(mode)
    , m_schedule(schedule)
{
}

CutChange UpdateTimeWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::ScrubbingSchedule, deviceId());
    change.request = CutChange::settingOf(m_schedule);
    return change;
}

bool UpdateTimeWorker::apply()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (deviceId().isEmpty() || !api || m_mode != kModeScrubbingSchedule)
        return false;
    if (api->setRaidScrubbingScheduleTime(deviceId(), m_schedule))
        return true;
    // Its answer lost on its way: the schedule the enclosure holds once it answers again tells.
    return !api->isReachable(deviceId()) && madeOnceAnswered();
}

// ---------------------------------------------------------------------------

UpgradeRaidWorker::UpgradeRaidWorker(const QString &deviceId, const QString &raidSerial, int shownSlot,
                                     const QList<unsigned char> &ports, int raidType, int kind)
    : ApplyWorker(deviceId, true, "[RURIRer] UpgradeRaidWorker::process")
    , m_raidSerial(raidSerial)
    , m_shownSlot(shownSlot)
    , m_ports(ports)
    , m_raidType(raidType)
    , m_kind(kind)
{
}

CutChange UpgradeRaidWorker::cutChange() const
{
    CutChange change = CutChange::of(
        m_kind == Expansion ? CutChange::Kind::Expansion : CutChange::Kind::Migration, deviceId());
    change.target = m_raidSerial;
    change.value = m_raidType;
    for (const uchar port : m_ports)
        change.request.append(char(port));
    return change;
}

bool UpgradeRaidWorker::apply()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api || m_raidType < 0 || m_ports.isEmpty() || m_raidSerial.isEmpty())
        return false;
    // Should the program end before the task does, the next start grows the volume by what the pool grew by.
    CutChange change = sent();
    change.poolBytesBefore = api->groupPoolBytes(deviceId(), m_raidSerial);
    amendSent(change);
    bool ok = m_kind == Expansion ? api->expandRAID(deviceId(), m_raidSerial, m_ports)
                                  : api->migrateRAID(deviceId(), m_raidSerial, m_raidType, m_ports);
    // Its answer lost on its way: what the enclosure shows of the group once it answers again tells.
    if (!ok && !api->isReachable(deviceId())) {
        ok = madeOnceAnswered();
        // Told by the window with its start, its end and the volume's growth, as the rows of a task whose
        // start no pass may have seen (it may have ended while the enclosure was away).
        if (ok)
            leaveToWindow();
        // Read back as not made (an enclosure still out of reach may yet show it made).
        if (!ok && api->isReachable(deviceId()))
            api->forgetGroupTask(deviceId(), m_raidSerial);
    }
    if (!ok && !isUnanswered()) {
        const int slot = MaintenanceRecords::currentRaidSlot(deviceId(), m_raidSerial, m_shownSlot);
        if (slot >= 0)
            ApplyHelper::writeLog(deviceId(), m_kind == Expansion ? 88 : 84, quint8(slot), 0);
    }
    return ok;
}

// ---------------------------------------------------------------------------

raidExpandWorker::raidExpandWorker(const QString &deviceId, const QString &raidSerial, int shownSlot,
                                   quint32 capacity)
    : ApplyWorker(deviceId, false, "[RURIRer] raidExpandWorker::process")
    , m_raidSerial(raidSerial)
    , m_shownSlot(shownSlot)
    , m_capacity(capacity)
{
}

CutChange raidExpandWorker::cutChange() const
{
    CutChange change = CutChange::of(CutChange::Kind::InPlaceExpansion, deviceId());
    change.target = m_raidSerial;
    change.value = int(qMin<quint32>(m_capacity, quint32(std::numeric_limits<int>::max())));
    return change;
}

bool raidExpandWorker::apply()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api || m_raidSerial.isEmpty())
        return false;
    CutChange change = sent();
    change.poolBytesBefore = api->groupPoolBytes(deviceId(), m_raidSerial);
    amendSent(change);
    bool ok = api->expandRAID(deviceId(), m_raidSerial, {});
    bool toWindow = false;
    // Its answer lost on its way: what the enclosure shows of the group once it answers again tells, and the
    // window tells it with its row.
    if (!ok && !api->isReachable(deviceId())) {
        ok = madeOnceAnswered();
        toWindow = ok;
        if (ok)
            leaveToWindow();
        if (!ok && api->isReachable(deviceId()))
            api->forgetGroupTask(deviceId(), m_raidSerial);
    }
    // The pass that sees its synchronisation end tells the expansion's end. One whose outcome the window
    // follows is marked by the window, once it reads it made: marked now, a later synchronisation of the
    // enclosure's own would be told as its end where it was not made.
    if (ok)
        api->setReplaceOnebyOneStatus(deviceId(), true);
    const int slot = MaintenanceRecords::currentRaidSlot(deviceId(), m_raidSerial, m_shownSlot);
    if (slot >= 0 && !toWindow && !isUnanswered())
        ApplyHelper::writeLog(deviceId(), ok ? 89 : 90, quint8(slot), 0);
    // The enclosure needs a moment before the poller sees the expansion start; the program's exit does not.
    for (int i = 0; ok && i < kPauseSteps && !QThread::currentThread()->isInterruptionRequested(); ++i)
        Qcommon::Clock::instance()->sleepMs(kPauseStepMs);
    return ok;
}
