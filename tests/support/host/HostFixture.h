#pragma once

#include "HostRoot.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace halvdesk::test {

/**
 * A fake host tree (sysfs, /dev, /proc, udev links) that HostRoot points at for the
 * fixture's lifetime. The emulators also write their trees with it, into a folder of theirs.
 */
class HostFixture
{
public:
    /// A temporary tree, set as the host root.
    HostFixture();
    /// A tree in @p existingRoot, set as the host root only when @p setHostRoot.
    HostFixture(const QString &existingRoot, bool setHostRoot);
    ~HostFixture();
    HostFixture(const HostFixture &) = delete;
    HostFixture &operator=(const HostFixture &) = delete;

    QString root() const { return m_rootPath; }
    /// Writes @p content to the rooted @p path, making its folders.
    void write(const QString &path, const QByteArray &content);
    void remove(const QString &path);
    /// Makes the rooted symbolic link @p link to the rooted @p target.
    void link(const QString &link, const QString &target);
    void mkdir(const QString &path);

    struct Usb
    {
        QString sysName; ///< "2-1.4"
        quint16 vendorId = 0;
        quint16 productId = 0;
        QString product;
        QString serial;
    };
    /// A USB device; returns its rooted-relative folder.
    QString addUsbDevice(const Usb &usb);

    struct Disk
    {
        QString name; ///< "sdb"
        QString devNumber; ///< "8:16"
        QString vendor;
        QString model;
        QString usbSysName; ///< empty: a disk on no USB device
        QString scsiAddress = QStringLiteral("6:0:0:0");
        QList<QPair<QString, QString>> partitions; ///< name and dev number; numbered 1, 2, ...
        bool withBlock = true; ///< false: a SCSI unit without a disk yet
    };
    /// A SCSI disk with its partitions and /dev nodes; returns the folder of its SCSI unit.
    QString addDisk(const Disk &disk);
    /// Removes a disk's /sys/block link and /dev nodes (its unit folder stays).
    void removeDisk(const QString &name);
    /// A device-mapper disk @p holder stacked on @p device ("sdb" or "sdb1").
    void addHolder(const QString &device, const QString &holder, const QString &devNumber);

    /// /proc/self/mountinfo lines for {device name, dev number, mount point, fs type}.
    struct Mount
    {
        QString device;
        QString devNumber;
        QString mountPoint;
        QString fsType;
    };
    void setMounts(const QList<Mount> &mounts);
    void setUdev(const QString &devNumber, const QByteArray &properties);
    void addLabel(const QString &label, const QString &device);
    /// The SCSI disk @p disk ("sdb" to "sdz") with one partition per name, each labelled with
    /// its name and mounted at /media/<name>.
    void addMountedVolumes(const QString &disk, const QStringList &names);

    /// Sysfs folder (rooted-relative) of a block device, whole or partition.
    QString blockFolder(const QString &device) const;

private:
    void makeSkeleton();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_rootPath;
    std::unique_ptr<HostPlatform::ScopedHostRoot> m_root;
};

} // namespace halvdesk::test
