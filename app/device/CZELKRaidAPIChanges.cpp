// Change detection, snapshot operations of the pages and host volume names.

#include "CZELKRaidAPI_p.h"

#include "DeviceFamilies.h"
#include "HostVolumeLookup.h"
#include "RuriRerUtils.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t kCapSecondFan = 1u << 7;
constexpr std::uint32_t kCapFanModeSwitch = 1u << 8;
constexpr std::uint32_t kCapExtraFaults = 1u << 10;
constexpr std::uint32_t kCapBadBlockScan = 1u << 17;
constexpr std::uint32_t kCapThirdFan = 1u << 22;
constexpr std::uint32_t kCapCpuFan = 1u << 26;
constexpr std::uint32_t kHealthReportAnyChange = 1u << 3;

// Change-report bits of the fault comparison.
uint faultReport(const _RURIRER_SYSTEM_INFO &before, const _RURIRER_SYSTEM_INFO &now, std::uint32_t caps)
{
    // A fault word that is not positive can only bring "normal again" reports.
    const bool raisable = static_cast<std::int32_t>(now.faultBits) > 0;
    auto rose
        = [&](std::uint32_t bit) { return raisable && (now.faultBits & bit) && !(before.faultBits & bit); };
    auto fell = [&](std::uint32_t bit) { return !(now.faultBits & bit) && (before.faultBits & bit); };

    uint report = 0;
    auto pair = [&](std::uint32_t fault, uint raised, uint cleared, std::uint32_t capability) {
        if (capability && !(caps & capability))
            return;
        if (rose(fault))
            report |= raised;
        if (fell(fault))
            report |= cleared;
    };
    pair(1u << 0, 0x1, 0x20, 0);
    pair(1u << 3, 0x8, 0x40, kCapSecondFan);
    pair(1u << 4, 0x10, 0x80, kCapThirdFan);
    pair(1u << 15, 0x8000, 0x10000, kCapCpuFan);
    pair(1u << 9, 0x200, 0x400, kCapExtraFaults);
    pair(1u << 11, 0x800, 0x1000, kCapExtraFaults);

    constexpr std::uint32_t kUpper = 1u << 1;
    constexpr std::uint32_t kWarning = 1u << 2;
    if (rose(kUpper))
        report |= 0x2;
    else if (rose(kWarning))
        report |= 0x4;
    else if (!(now.faultBits & (kUpper | kWarning)) && (before.faultBits & (kUpper | kWarning)))
        report |= 0x100;

    if ((caps & kCapFanModeSwitch) && now.fanMode != 0 && before.fanMode != 0
        && now.fanMode != before.fanMode)
        report |= 0x4000;
    return report;
}

bool sameSystemInfo(const _RURIRER_SYSTEM_INFO &a, const _RURIRER_SYSTEM_INFO &b)
{
    // Field by field by value: the record is packed, so no reference into it may be formed.
    for (int fan = 0; fan < 3; ++fan) {
        if (a.fanSpeeds[fan] != b.fanSpeeds[fan])
            return false;
    }
    return a.valid == b.valid && a.faultBits == b.faultBits && a.temperature == b.temperature
        && a.cpuFanSpeed == b.cpuFanSpeed && a.fanMode == b.fanMode;
}

// Copies the host-volume fields that a volume scan rebuilds, counts kept in range: the volume list and
// each disk's and group's host disk, its format state and its used bytes (a volume mounted since the
// last rescan shows its size and format without a Reload).
void copyVolumeFields(_CONTROLLER_INFO &to, const _CONTROLLER_INFO &from)
{
    for (int p = 0; p < RuriRer::kDiskSlots; ++p) {
        to.sataPorts[p].hostDiskNumber = from.sataPorts[p].hostDiskNumber;
        to.sataPorts[p].hostDiskState = from.sataPorts[p].hostDiskState;
        to.sataPorts[p].hostDiskUsed = from.sataPorts[p].hostDiskUsed;
    }
    for (int r = 0; r < RuriRer::kRaidSlots; ++r) {
        to.raidPorts[r].hostDiskNumber = from.raidPorts[r].hostDiskNumber;
        to.raidPorts[r].hostDiskState = from.raidPorts[r].hostDiskState;
        to.raidPorts[r].hostDiskUsed = from.raidPorts[r].hostDiskUsed;
    }
    const int disks = std::clamp(int(from.raidHostDiskCount), 0, RuriRer::kVolumeEntries);
    const int volumes = std::clamp(int(from.volumeCount), 0, RuriRer::kVolumeEntries);
    to.raidHostDiskCount = disks;
    std::memcpy(to.raidHostDisks, from.raidHostDisks, static_cast<std::size_t>(disks));
    to.volumeCount = volumes;
    to.mountedCount = from.mountedCount;
    for (int i = 0; i < volumes; ++i) {
        std::memcpy(to.volumeNames[i], from.volumeNames[i], RuriRer::kVolumeNameBytes);
        to.volumeMounted[i] = from.volumeMounted[i];
    }
}

/// Whether the pages would show the disks and groups of @p a and @p b alike: their states and what names
/// them. Figures that move on their own (a task's progress, temperatures, counters) are left out: the pages
/// read them from the record, which follows every pass.
bool sameStateShown(const _CONTROLLER_INFO &a, const _CONTROLLER_INFO &b)
{
    for (int p = 0; p < RuriRer::kDiskSlots; ++p) {
        const _SATA_PORT &x = a.sataPorts[p];
        const _SATA_PORT &y = b.sataPorts[p];
        if (x.state != y.state || x.role != y.role || x.raidIndex != y.raidIndex || x.errorBits != y.errorBits
            || x.smartWarning != y.smartWarning || x.capacity != y.capacity
            || std::memcmp(x.serial, y.serial, sizeof x.serial) != 0)
            return false;
    }
    for (int r = 0; r < RuriRer::kRaidSlots; ++r) {
        const _RAID_PORT &x = a.raidPorts[r];
        const _RAID_PORT &y = b.raidPorts[r];
        if (x.valid != y.valid)
            return false;
        if (!x.valid)
            continue;
        if (x.status != y.status || x.raidType != y.raidType || x.memberCount != y.memberCount
            || x.capacity != y.capacity || std::memcmp(x.raidData, y.raidData, sizeof x.raidData) != 0
            || std::memcmp(x.name, y.name, sizeof x.name) != 0
            || std::memcmp(x.serial, y.serial, sizeof x.serial) != 0)
            return false;
        for (int m = 0; m < RuriRer::kRaidMembers; ++m) {
            if (x.members[m].present != y.members[m].present || x.members[m].port != y.members[m].port)
                return false;
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Change detection
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::isSystemInfoFaultChange(int deviceIndex, uint *report)
{
    if (deviceIndex < 0 || deviceIndex >= RuriRer::kMaxEnclosures)
        return false;
    const QString id = getDeviceSN(deviceIndex);
    if (id.isEmpty())
        return false;

    _RURIRER_SYSTEM_INFO before;
    _RURIRER_SYSTEM_INFO now;
    std::memset(&before, 0, sizeof before);
    std::memset(&now, 0, sizeof now);
    bool read = false;
    bool hadPrevious = false;
    bool reportAnyChange = false;
    std::uint32_t caps = 0;
    uint bits = 0;
    if (const EntryRef entry = entryRef(id)) {
        read = mayAsk(*entry, id) && entry->manager->getSystemInfo(&now);
        QMutexLocker data(&m_dataMutex);
        caps = entry->info->capabilities;
        reportAnyChange = entry->info->healthMask & kHealthReportAnyChange;
    }
    {
        QMutexLocker data(&m_dataMutex);
        const auto cached = m_systemInfo.constFind(id);
        if (cached != m_systemInfo.constEnd()) {
            before = cached.value();
            hadPrevious = read;
        }
        if (read) {
            bits = faultReport(before, now, caps);
            // Keep the last good fan speeds in the cache: a stopped reading is not a stopped fan.
            _RURIRER_SYSTEM_INFO stored = now;
            if (cached != m_systemInfo.constEnd()) {
                if (stored.fanSpeeds[0] == 0 && !(now.faultBits & 0x1) && before.fanSpeeds[0] != 0)
                    stored.fanSpeeds[0] = before.fanSpeeds[0];
                if ((caps & kCapSecondFan) && !(now.faultBits & 0x8) && stored.fanSpeeds[1] == 0)
                    stored.fanSpeeds[1]
                        = before.fanSpeeds[1] != 0 ? before.fanSpeeds[1] : stored.fanSpeeds[0];
            }
            m_systemInfo.insert(id, stored);
        }
    }
    if (report)
        *report = bits;
    if (bits != 0)
        return true;
    return hadPrevious && read && reportAnyChange && !sameSystemInfo(before, now);
}

bool CZELKRaidAPI::isControllerChanged()
{
    BridgeFamily *bridge = DeviceFamilies::bridge();
    if (bridge && bridge->getControllerChanged())
        return true;
    ControllerFamily *controller = DeviceFamilies::controller();
    return controller && controller->getControllerChanged();
}

bool CZELKRaidAPI::isDiskOrRaidStatusChanged(QString id, _NOTIFICATION_GROUP *group)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        return entry.manager->getNotificationFlag(group);
    });
}

int CZELKRaidAPI::getControllerEvent(QString id, _CONTROLLER_INFO *snapshot, _NOTIFICATION_GROUP *group,
                                     _EVENT_TYPE *events, int *count, bool refresh, bool *stateChanged)
{
    if (stateChanged)
        *stateChanged = false;
    return route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        auto fresh = std::make_unique<_CONTROLLER_INFO>();
        std::memset(fresh.get(), 0, sizeof(_CONTROLLER_INFO));
        // One that went unanswered is looked at only once its probe is answered.
        const int result = mayAsk(entry, id)
            ? entry.manager->controllerEvent(snapshot, fresh.get(), group, events, count, refresh)
            : 0;
        // A pass that read the enclosure hands out what it read, whether or not it made an event of it: a
        // change no event names (a status the program does not know, one back from it) is the enclosure's
        // state all the same. A pass that read nothing leaves the record as it was.
        // A pass without events gives its disks and groups only: the rest of the record (its address, its
        // set-up state) is the registration's, and the host's volumes are the volume scan's.
        LookWatch::Change answering = LookWatch::Change::None;
        if (fresh->deviceId[0] != '\0') {
            {
                QMutexLocker data(&m_dataMutex);
                if (stateChanged)
                    *stateChanged = !sameStateShown(*entry.info, *fresh);
                if (result > 0) {
                    std::memcpy(entry.info, fresh.get(), RuriRer::kSnapshotHeadBytes);
                } else {
                    copyVolumeFields(*fresh, *entry.info);
                    std::memcpy(entry.info->sataPorts, fresh->sataPorts, sizeof fresh->sataPorts);
                    std::memcpy(entry.info->raidPorts, fresh->raidPorts, sizeof fresh->raidPorts);
                }
            }
            answering = m_looks.lookAnswered(id);
            {
                QMutexLocker data(&m_dataMutex);
                m_recordsUnread.remove(id);
            }
        } else if (!isFirmwareUpdate() && entry.manager->getDeviceInitState() == RURIRER_INIT_STATE_READY) {
            // A look that failed is no news of the enclosure; once they fail past the bound, the window is
            // told that it does not answer, with the record as last read. One waiting to be set up answers
            // only its set-up's questions: its looks are refused by design, which is no silence.
            answering = m_looks.lookFailed(id);
            if (answering != LookWatch::Change::None && snapshot) {
                QMutexLocker data(&m_dataMutex);
                std::memcpy(snapshot, entry.info, sizeof(_CONTROLLER_INFO));
            }
        }
        if (answering != LookWatch::Change::None && stateChanged)
            *stateChanged = true;
        return result;
    });
}

void CZELKRaidAPI::markStatesUnread(_CONTROLLER_INFO &record) const
{
    if (isAnswering(RuriRer::textOf(record.deviceId, sizeof record.deviceId)))
        return;
    for (_RAID_PORT &group : record.raidPorts) {
        if (group.valid != 1)
            continue;
        group.status = RURIRER_RAIDSTATUS_UNKNOWN;
        RuriRer::setUnknownStatusValue(group, QString());
    }
}

bool CZELKRaidAPI::setNotificationFlag(bool on)
{
    return RuriRerManBase::setNotifyFlag(on);
}

// ---------------------------------------------------------------------------
// Snapshot operations
// ---------------------------------------------------------------------------

void CZELKRaidAPI::setCurrentControllerInfo(uchar *deviceIndex, uchar *raidSlot)
{
    constexpr uchar kNoSlot = 127;
    if (!deviceIndex || !raidSlot)
        return;
    if (*deviceIndex >= RuriRer::kMaxEnclosures)
        *deviceIndex = 0;

    // The device index counts every registered id, as getDeviceSN() does.
    EntryRef entry;
    {
        RegistryReadLocker lock(this);
        const QList<EntryRef> entries = m_registry.values();
        if (*deviceIndex < entries.size())
            entry = entries.at(*deviceIndex);
    }
    const _CONTROLLER_INFO *record = entry ? entry->info : nullptr;
    if (!record) {
        *raidSlot = kNoSlot; // no enclosure at that index
        return;
    }
    QMutexLocker data(&m_dataMutex);
    if (*raidSlot > 7 && *raidSlot == kNoSlot)
        return;
    if (*raidSlot <= 7 && record->raidPorts[*raidSlot].valid == 1)
        return;
    uchar chosen = kNoSlot;
    for (uchar slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        if (record->raidPorts[slot].valid == 1 && record->raidPorts[slot].memberCount > 1) {
            chosen = slot;
            break;
        }
    }
    *raidSlot = chosen;
}

bool CZELKRaidAPI::getAvailRaidPort(QString id, uchar &raidSlot)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        QMutexLocker data(&m_dataMutex);
        bool found = false;
        for (uchar slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
            if (entry.info->raidPorts[slot].valid != 1) {
                raidSlot = slot;
                found = true;
            }
        }
        return found;
    });
}

bool CZELKRaidAPI::isSupportDeleteAllRaid(_CONTROLLER_INFO *info, int *indexes, int count, bool *result,
                                          uchar *out)
{
    if (!info)
        return false;
    const QByteArray raw(info->deviceId, int(qstrnlen(info->deviceId, sizeof info->deviceId)));
    return route(QString::fromUtf8(raw), false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        return entry.manager->isSupportDeleteAllRaid(indexes, count, result, out);
    });
}

bool CZELKRaidAPI::updateCtrDiskFormatType(_CONTROLLER_INFO *copy)
{
    if (!copy)
        return false;
    const QString id = RuriRer::textOf(copy->deviceId, sizeof copy->deviceId);
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The manager works on a private copy; the registry record changes under the data mutex only.
        const auto work = recordCopy(entry);
        const bool result = entry.manager->updateDiskFormatType(work.get());
        QMutexLocker data(&m_dataMutex);
        copyVolumeFields(*entry.info, *work);
        copyVolumeFields(*copy, *entry.info);
        return result;
    });
}

bool CZELKRaidAPI::updateCtrDiskFormatType()
{
    bool any = false;
    const QStringList ids = getDeviceSNList();
    for (const QString &id : ids) {
        auto copy = std::make_unique<_CONTROLLER_INFO>();
        if (getControllerInfo(id, *copy) && updateCtrDiskFormatType(copy.get()))
            any = true;
    }
    return any;
}

bool CZELKRaidAPI::setDiskMediaPatrolling(QString id, QString disk, bool start, bool *unanswered)
{
    if (unanswered)
        *unanswered = true;
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        if (unanswered)
            *unanswered = false;
        return hasCapability(entry, kCapBadBlockScan)
            && entry.manager->setDiskMediaPatrolling(disk, start, unanswered);
    });
}

// ---------------------------------------------------------------------------
// Host volume names
// ---------------------------------------------------------------------------

void CZELKRaidAPI::getDiskMountVolumeNames(QString id, uchar hostDisk, QStringList &out)
{
    out.clear();
    route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &) {
        HostVolumeLookup *lookup = m_hostVolumes.load();
        if (!lookup)
            return 0;
        const QList<MacVolumeInfo> volumes = lookup->controllerVolumeInfos(hostDisk);
        for (const MacVolumeInfo &volume : volumes) {
            // Filled in one step: a "%2" in a volume's name is part of the name.
            out.append(QStringLiteral("%1|%2|%3|%4")
                           .arg(volume.volumeName, volume.mountPath, volume.bsdName, volume.volumeType));
        }
        return 0;
    });
}

void CZELKRaidAPI::recordHostDisk(_CONTROLLER_INFO &record, int hostDisk, QStringList &mounted)
{
    if (record.raidHostDiskCount < RuriRer::kVolumeEntries)
        record.raidHostDisks[record.raidHostDiskCount++] = static_cast<unsigned char>(hostDisk);
    HostVolumeLookup *lookup = m_hostVolumes.load();
    if (!lookup)
        return;
    const QList<MacVolumeInfo> volumes = lookup->controllerVolumeInfos(hostDisk);
    for (const MacVolumeInfo &volume : volumes) {
        const bool isMounted = !volume.mountPath.isEmpty();
        if (isMounted)
            mounted.append(volume.bsdName);
        if (record.volumeCount >= RuriRer::kVolumeEntries)
            continue; // the record is full; the returned list is not limited
        const int index = record.volumeCount++;
        RuriRer::setText(record.volumeNames[index], RuriRer::kVolumeNameBytes, volume.volumeName);
        record.volumeMounted[index] = isMounted ? 1 : 0;
        if (isMounted)
            ++record.mountedCount;
    }
}

void CZELKRaidAPI::getControllerMountVolumeNames(QStringList &out)
{
    out.clear();
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    auto recognised = [utils](int hostDisk) {
        int state = 0;
        unsigned long long used = 0;
        utils->getDiskInformation(hostDisk, state, used);
        return state == 1;
    };

    auto work = std::make_unique<_CONTROLLER_INFO>();
    for (const auto &[id, entry] : entryRefs()) {
        Q_UNUSED(id)
        {
            QMutexLocker data(&m_dataMutex);
            std::memcpy(work.get(), entry->info, sizeof(_CONTROLLER_INFO));
        }
        _CONTROLLER_INFO &record = *work;
        record.raidHostDiskCount = 0;
        record.volumeCount = 0;
        record.mountedCount = 0;
        std::memset(record.volumeNames, 0, sizeof record.volumeNames);
        std::memset(record.volumeMounted, 0, sizeof record.volumeMounted);
        std::memset(record.raidHostDisks, 0, sizeof record.raidHostDisks);

        for (const _RAID_PORT &raid : record.raidPorts) {
            if (raid.hostDiskNumber > 0 && recognised(raid.hostDiskNumber))
                recordHostDisk(record, raid.hostDiskNumber, out);
        }
        if (record.raidHostDiskCount == 0) {
            // No RAID group shows a volume: look at the free disks, asked of the manager directly.
            _DISK_SPACE free;
            std::memset(&free, 0, sizeof free);
            const int count = std::clamp(entry->manager->getAvailSpareDisks(&free), 0, RuriRer::kDiskSlots);
            for (int k = 0; k < count; ++k) {
                const unsigned char port = free.ports[k];
                if (port >= RuriRer::kDiskSlots)
                    continue;
                const int hostDisk = record.sataPorts[port].hostDiskNumber;
                if (hostDisk == -1 && (record.enclosureKind & 1))
                    continue;
                if (recognised(hostDisk))
                    recordHostDisk(record, hostDisk, out);
            }
        }
        QMutexLocker data(&m_dataMutex);
        std::memset(entry->info->volumeNames, 0, sizeof entry->info->volumeNames);
        std::memset(entry->info->volumeMounted, 0, sizeof entry->info->volumeMounted);
        copyVolumeFields(*entry->info, record);
    }
}
