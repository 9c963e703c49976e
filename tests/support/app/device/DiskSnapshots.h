#pragma once

#include "DeviceRecords.h"

#include <QList>

namespace halvdesk::test {

/// One S.M.A.R.T. entry; @p raw is spread over the six raw bytes, least significant first.
_SMART_ATTRIBUTE smartEntry(int id, int current, int threshold, quint64 raw, int worst = 100);
/// Puts @p entries into the S.M.A.R.T. table of @p port, in order, clearing the rest.
void setSmartTable(_CONTROLLER_INFO &info, int port, const QList<_SMART_ATTRIBUTE> &entries);
/// A healthy table of a disk of @p media kind at @p celsius (attribute 194; none when 0).
QList<_SMART_ATTRIBUTE> healthySmartTable(int media, int celsius);
/// A full table of 30 entries.
QList<_SMART_ATTRIBUTE> fullSmartTable(int media, int celsius);

/**
 * Snapshots of the disks page shared by its tests and the gallery (built on
 * SnapshotBuilder). Every disk carries a S.M.A.R.T. table; SSDs support trim.
 */
namespace DiskSnapshots {
/// KV-73 with four healthy HDDs: a RAID 5 of disks 1-3 and a free disk 4.
_CONTROLLER_INFO kv73FourHdds();
/**
 * KV-518CT with eight mixed disks and a RAID 5 of slots 0-3 with a dedicated spare:
 *  0 HDD good; 1 HDD with error bits 0x0001; 2 HDD with attribute 197 raw 1;
 *  3 HDD at 58 degrees (194); 4 SSD enclosure spare with attribute 5 at its threshold;
 *  5 SSD dedicated spare without a temperature reading (-1); 6 SSD scanning at 45 %;
 *  7 HDD at 61 degrees (194).
 */
_CONTROLLER_INFO kv518ctMixed();
/// KV-71 with two HDDs in a RAID 1.
_CONTROLLER_INFO kv71TwoHdds();
/// KV-73 with a drive adapter in bay 2 (host-disk state 1) beside two HDDs.
_CONTROLLER_INFO kv73AdapterInBay();
/// KV-518CT without disks.
_CONTROLLER_INFO kv518ctEmpty();
/// KV-518CT: a failing SSD in slot 2 (error bits 0x0001, 71 degrees, 30 attributes) beside a healthy HDD in
/// 0.
_CONTROLLER_INFO kv518ctFailingSsd();
} // namespace DiskSnapshots

} // namespace halvdesk::test
