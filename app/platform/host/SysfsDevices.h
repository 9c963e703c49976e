#pragma once

#include "MountTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace HostPlatform {

/// One partition of a whole disk.
struct BlockPartition
{
    QString name; ///< kernel name, "sdb1"
    int number = 0; ///< partition number, 1 for "sdb1"; 0 for the whole disk in BlockDisk::devices()
    QString devNumber; ///< "major:minor"
    QString sysPath; ///< rooted folder of the device

    bool operator==(const BlockPartition &other) const
    {
        return name == other.name && number == other.number && devNumber == other.devNumber
            && sysPath == other.sysPath;
    }
};

/// A whole disk as sysfs shows it.
struct BlockDisk
{
    QString name; ///< kernel name, "sdb"
    int diskNumber = -1; ///< the application's disk number (DiskNumbering)
    QString sysPath; ///< device folder, rooted, canonical below the root
    QString devNumber; ///< "major:minor"
    QList<BlockPartition> partitions; ///< in partition-number order
    QString scsiVendor; ///< trimmed, empty for a non-SCSI disk
    QString scsiModel; ///< trimmed
    QString scsiDevicePath; ///< rooted folder of the SCSI unit, empty for a non-SCSI disk
    int lun = -1;

    /// The whole disk (number 0) followed by its partitions.
    QList<BlockPartition> devices() const;
    /// "VENDOR MODEL", the text a disk is recognised by.
    QString mediaName() const;
    /// Kernel names of the devices stacked on this disk or its partitions (dm-0, md1), in order.
    QStringList holders() const;
};

/// A USB device folder of sysfs (not an interface).
struct UsbDeviceNode
{
    QString sysPath; ///< rooted, canonical below the root
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString product;
    QString manufacturer;
    QString serial;
    int busNumber = -1;
    int deviceNumber = -1; ///< the bus's number for this attachment: a new one at each plug
    QVector<int> ports; ///< port path from the root hub, empty for a root hub
};

/**
 * Reads block and USB devices from sysfs under HostRoot. Nothing is cached:
 * every call reads afresh, as devices come and go at any time.
 */
class SysfsDevices
{
public:
    /**
     * While one lives on a thread, disk() and diskByNumber() on that thread answer each disk from
     * its first reading: one view of the disks for a run of look-ups that reads every disk several
     * times (a controller snapshot maps its slots, then asks for each slot's disk again). The
     * mount table and each folder's holders are read once in a scope too. Scopes nest; the
     * readings are dropped when the outermost one ends.
     */
    class DiskReadScope
    {
    public:
        DiskReadScope();
        ~DiskReadScope();
        /// In a scope on this thread, the table @p readFresh gave the first time; else readFresh().
        static QList<MountEntry> mountTable(const std::function<QList<MountEntry>()> &readFresh);
        /// In a scope on this thread, later readings of disk @p disk answer it: a reading from
        /// before that the caller has checked to be still true. Outside a scope it does nothing.
        static void remember(const BlockDisk &disk);
        DiskReadScope(const DiskReadScope &) = delete;
        DiskReadScope &operator=(const DiskReadScope &) = delete;
    };

    /// The canonical form of @p path (the path itself when it does not exist).
    static QString canonicalPath(const QString &path);
    /**
     * The path of entry @p name of @p folder with the entry's own links followed: canonical below
     * the host root when @p folder is a real folder, as sysfs's class, bus and block folders are,
     * and far cheaper than canonicalPath().
     */
    static QString entryPath(const QString &folder, const QString &name);
    /// One attribute file without its final line feed; empty when missing.
    static QString readAttribute(const QString &folder, const QString &name);
    /// The whole disks of /sys/block with a known disk number, in disk-number order.
    static QList<BlockDisk> disks();
    /// The whole disk @p name ("sdb"); false when it does not exist.
    static bool disk(const QString &name, BlockDisk *out);
    /// The whole disk of a disk number; false when it does not exist.
    static bool diskByNumber(int diskNumber, BlockDisk *out);
    enum class EntryKind { All, RealFolders };
    /// The entry names of @p folder, sorted, without "." and ".." (and hidden ones); empty when unreadable.
    static QStringList entries(const QString &folder, EntryKind kind = EntryKind::All);
    /// The partitions in a whole disk's device folder, in partition-number order, as disk() reads them.
    static QList<BlockPartition> partitionsOf(const QString &diskFolder);
    /// Holder names of one block device folder (its "holders" subfolder), sorted.
    static QStringList holdersOf(const QString &blockFolder);
    /**
     * Where the host's disks are: each block device of /sys/block with the device folder its link
     * names, then the SCSI units. Two equal stamps mean that no disk or unit came, went or moved in
     * between (a disk's holders are not in it). Far cheaper than reading the disks.
     */
    static QStringList diskPlacesStamp();

    /// Reads a USB device folder; false when it is not one (no idVendor).
    static bool usbDevice(const QString &folder, UsbDeviceNode *out);
    /// The USB device at or above @p folder; false when there is none.
    static bool usbAncestor(const QString &folder, UsbDeviceNode *out);
    /// Accepts a USB device by its vendor and product ids.
    using UsbIdFilter = std::function<bool(quint16 vendorId, quint16 productId)>;
    /// Every USB device of /sys/bus/usb/devices (interfaces skipped), sorted by path; with @p accept,
    /// only those it accepts, the others' attributes beyond the ids not read.
    static QList<UsbDeviceNode> usbDevices(const UsbIdFilter &accept = {});
    /// Sysfs name of a USB device from its bus and port path ("2-1.4"; "usb2" for a root hub).
    static QString usbSysName(int busNumber, const QVector<int> &ports);

    /**
     * The 32-bit USB location the application uses as an enclosure's location:
     * the bus number in the top byte, then one hex digit per port from the root.
     */
    static quint32 locationId(int busNumber, const QVector<int> &ports);

    /// True when @p path is @p ancestor or lies below it.
    static bool isUnder(const QString &path, const QString &ancestor);

private:
    static bool readDisk(const QString &name, BlockDisk *out);
    /// usbDevice() on a folder that is already canonical.
    static bool readUsbDevice(const QString &folder, UsbDeviceNode *out);
};

} // namespace HostPlatform
