#pragma once

#include <QString>

namespace HostPlatform {

/**
 * The one mapping between the application's host disk numbers ("disk N", and
 * "diskNsM" for partition M) and Linux block devices.
 *
 * The number is computed from the kernel's name alone, so it is stable for as
 * long as the device keeps its name and needs no table: SCSI disks take the
 * small numbers (sda = 1, sdb = 2, ... sdz = 26, sdaa = 27), the other families
 * get a block of one million each. Number 0 is never given out: callers treat
 * disk 0 as the system disk and skip it.
 */
class DiskNumbering
{
public:
    /// Number of a whole-disk name ("sdb" -> 2); -1 for a name outside the known families.
    static int numberOf(const QString &wholeDiskName);
    /// Kernel name of a disk number (2 -> "sdb"); empty when the number belongs to no family.
    static QString deviceName(int diskNumber);
    /// Kernel name of partition @p partition of a whole disk ("sdb", 1 -> "sdb1"; "nvme0n1", 2 ->
    /// "nvme0n1p2").
    static QString partitionDeviceName(const QString &wholeDiskName, int partition);

    /// "disk2", or "disk2s1" for a partition number above 0.
    static QString bsdName(int diskNumber, int partition = 0);
    /**
     * Splits "diskN" or "diskNsM" into its numbers (partition 0 for a whole
     * disk). False for any other text, including "disk", "disk01" or "disk2s".
     */
    static bool parseBsdName(const QString &name, int *diskNumber, int *partition);
    /**
     * True when @p name is @p prefix itself or, for a whole-disk prefix, one of
     * its partitions: "disk1s2" belongs to "disk1", "disk10" and "disk10s1" do not.
     */
    static bool belongsTo(const QString &name, const QString &prefix);
    /// Kernel name ("sdb1") of a BSD-style name ("disk2s1"); empty when it maps to nothing.
    static QString deviceNameOfBsdName(const QString &name);
};

} // namespace HostPlatform
