#pragma once

#include "DeviceRecords.h"

#include <QHash>
#include <QPair>
#include <QString>

/**
 * The S.M.A.R.T. state a disk slot showed last and the verdict bits behind it,
 * kept per enclosure and slot: the next verdict of that very disk is softened
 * against it, whatever enclosure was shown in between.
 */
class SmartStateMemory
{
public:
    struct Entry
    {
        DISK_STATUS_ICON shown = DISK_STATUS_ICON_NO_DISK;
        int bits = 0;
    };

    Entry get(const QString &deviceId, int slot) const { return m_entries.value(qMakePair(deviceId, slot)); }
    void set(const QString &deviceId, int slot, const Entry &entry)
    {
        m_entries.insert(qMakePair(deviceId, slot), entry);
    }
    void clear() { m_entries.clear(); }

    /**
     * Runs the display rule for @p slot of @p info against the remembered state,
     * stores the new state and returns it; @p diskState receives the disk icon.
     */
    Entry update(_CONTROLLER_INFO &info, int slot, DISK_STATUS_ICON &diskState);

private:
    QHash<QPair<QString, int>, Entry> m_entries;
};
