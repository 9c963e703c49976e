#pragma once

// What the dashboard reads of an enclosure record, in one place: the page-flags
// word, the pop-up row mask, the capability bits and the texts of the record.

#include "DeviceRecords.h"

#include <QString>

namespace Dashboard {

/// Bits of an enclosure's page-flags word: which tabs and pages it offers.
enum PageFlag : quint32 {
    PageRaid = 0x1,
    PageDisk = 0x2,
    PageFirmware = 0x4,
    PageSpare = 0x10,
    PageMayNeedInit = 0x20,
    PageNoRaidWithoutStorage = 0x40,
};

/// Capability bits the dashboard reads.
enum Capability : quint32 {
    CapLocate = 0x2,
    CapUnmount = 0x4,
    CapOverview = 0x8,
    CapTwoFans = 0x80,
    CapFanMode = 0x100,
    CapTemperatureAlert = 0x800,
    CapRename = 0x40000,
    CapAudioAlert = 0x80000,
    CapThirdFan = 0x400000,
    CapCpuFan = 0x4000000,
    /// Locate, unmount, rename, audio alert: the enclosure has an "Action" menu.
    CapActionMenu = 0xC0006,
};

/// The record's page-flags word (0x7 bridge enclosures, 0x77 controller enclosures).
inline quint32 pageFlagsOf(const _CONTROLLER_INFO &info)
{
    return info.healthMask;
}

/// The record's disk pop-up row mask (0x3F bridge enclosures and adapters, 0xFF controller enclosures).
inline quint32 diskPopupRowsOf(const _CONTROLLER_INFO &info)
{
    return info.displayFlags;
}

/// Free disks without a host disk are left out of the disk overview (bridge and controller enclosures).
inline bool hidesDisksWithoutHostDisk(const _CONTROLLER_INFO &info)
{
    return info.enclosureKind & 1;
}

inline QString deviceIdOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

inline bool isAdapter(quint16 productId)
{
    return RuriRer::isDriveAdapterProduct(productId);
}

/// The tooltip rule of every dashboard widget.
inline QString toolTipRule()
{
    return QStringLiteral(
        "QToolTip {border: 1px solid #626262;color: white; background-color: black;font-size: 13px;}");
}

} // namespace Dashboard
