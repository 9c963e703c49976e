/*
 * Works out a disk slot's S.M.A.R.T. display state from the one remembered for the same enclosure
 * and slot, then remembers the result for the next call.
 */
#include "SmartStateMemory.h"

#include "DashboardRecord.h"
#include "RuriRerUtils.h"

SmartStateMemory::Entry SmartStateMemory::update(_CONTROLLER_INFO &info, int slot,
                                                 DISK_STATUS_ICON &diskState)
{
    const QString deviceId = Dashboard::deviceIdOf(info);
    // Must be read before the new entry is stored under the same key. A slot not seen before gives
    // the default entry: no disk and no bits.
    const Entry last = get(deviceId, slot);
    Entry next;
    int bits = 0;
    diskState = DISK_STATUS_ICON_NO_DISK;
    RuriRerUtils::getInstance()->getDiskDisplayStatusIconType(&info, slot, diskState, next.shown, last.shown,
                                                              false, &bits, last.bits);
    next.bits = bits;
    set(deviceId, slot, next);
    return next;
}
