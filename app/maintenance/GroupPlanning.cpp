/*
 * Selects a RAID group's usable data disks from a controller record and runs the RAID library's
 * planner over them. planPresentDisks() takes its disk list from dataPorts(), so the preview
 * counts exactly the disks that pass that filter, and the record itself is left unchanged.
 */
#include "GroupPlanning.h"

#include "CZELKRaidAPI.h"

#include <algorithm>
#include <cstring>

namespace GroupPlanning {

QList<unsigned char> dataPorts(const _CONTROLLER_INFO &info, int raidSlot)
{
    QList<unsigned char> ports;
    if (raidSlot < 0 || raidSlot >= RuriRer::kRaidSlots)
        return ports;
    const _RAID_PORT &raid = info.raidPorts[raidSlot];
    // A count above the table's size is bad device data: only the eight entries exist.
    const int members = std::min<int>(raid.memberCount, RuriRer::kRaidMembers);
    for (int i = 0; i < members; ++i) {
        const unsigned char port = raid.members[i].port;
        // The port is range-checked before it indexes sataPorts, so the order of these tests
        // matters. Present members on ports 2, 2 and 5, with disk 5 in role 3, give just 2.
        if (raid.members[i].present == 1 && port < RuriRer::kDiskSlots && info.sataPorts[port].role != 3
            && !ports.contains(port))
            ports << port;
    }
    return ports;
}

_RAID_VOLUME planPresentDisks(const _CONTROLLER_INFO &info, int raidSlot, int percent)
{
    _RAID_VOLUME volume;
    std::memset(&volume, 0, sizeof volume);
    if (raidSlot < 0 || raidSlot >= RuriRer::kRaidSlots)
        return volume;
    const _RAID_PORT &raid = info.raidPorts[raidSlot];
    if (percent < 0)
        percent = raid.overProvisioning;
    // dataPorts() returns at most kRaidMembers ports, so n cannot run past this array.
    int ports[RuriRer::kRaidMembers] = {};
    int n = 0;
    for (unsigned char port : dataPorts(info, raidSlot))
        ports[n++] = port;
    volume.raidType = raid.raidType;
    // A value that is negative as a signed 32-bit number counts as none: 0xFFFFFFFF reads as -1
    // and becomes 0.
    volume.overProvisioning = quint32(std::max<std::int32_t>(std::int32_t(raid.overProvisioning), 0));
    // Without the library the volume carries only the type and percentage set above.
    if (CZELKRaidAPI *api = g_ZELKRaidAPI)
        api->updateCreateRAIDInfo(RuriRer::textOf(info.deviceId, sizeof info.deviceId), ports, n, ports, n,
                                  volume, percent, percent, nullptr, nullptr, nullptr);
    return volume;
}

} // namespace GroupPlanning
