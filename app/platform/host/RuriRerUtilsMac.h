#pragma once

#include "BridgeChipAccess.h"
#include "DeviceRecords.h"
#include "HostVolumeLookup.h"
#include "RuriRerUtilsServices.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

/// Runs unmount commands on the owner's worker thread, one after the other.
class UnmountVolumeWorker : public QObject
{
    Q_OBJECT
public:
    explicit UnmountVolumeWorker(QObject *parent = nullptr);

signals:
    void unmountFinish(bool isSuccess);

private slots:
    void startUnmountbyVolumeName(QString volName);

private:
    friend class RuriRerUtilsMac;
    bool m_lastResult = false;
};

/**
 * The host's view of disks, volumes and network links, backed by sysfs,
 * /proc/self/mountinfo, the udev database and the standard tools (read under
 * HostPlatform::HostRoot so tests run on fixture trees).
 *
 * The static lookups share no state and may run on any thread. An instance
 * owns a worker thread for asynchronous unmounts.
 */
class RuriRerUtilsMac : public QObject
{
    Q_OBJECT
public:
    RuriRerUtilsMac();
    ~RuriRerUtilsMac() override;

    // --- disks and volumes -------------------------------------------------
    /// Volumes of disk N ("diskN" and its partitions only) and of the devices stacked on it.
    static QList<MacVolumeInfo> controllerVolumeInfos(int diskNumber);
    /// Volumes of a device named "diskN" or "diskNsM", and of the devices stacked on it.
    static QList<MacVolumeInfo> volumeInfos(const QString &bsdName);
    static QString getVolumeName(const QString &bsdName);
    static QString getMountPoint(const QString &bsdName);
    /**
     * @p state: 0 no partition and no volume; 1 a usable volume or a stacked
     * device (LUKS, LVM, md) on it; 2 partitions or volumes, but only unnamed
     * ones or "EFI"/"Boot OS X". @p usedBytes: bytes in use on its mounted
     * volumes, stacked devices included.
     */
    static void getDiskInformation(int diskNumber, int &state, unsigned long long &usedBytes);
    /// Disks of bridge enclosures: disk number -> kernel names of the disk and its partitions ("sdb",
    /// "sdb1").
    static QMap<int, QStringList> getJMDisks();
    /// Every whole disk: disk number -> kernel names of the disk and its partitions.
    static QMap<int, QStringList> getRawDisks();
    /// The bridge disk whose slot is the port of one of the first @p count members; -1 when none.
    static int getJMDiskNumber(unsigned char count, const _RAID_MEMBER *members);
    /// The bridge disk of slot @p port; -1 when none.
    static int getJMDiskNumber(int port);
    /**
     * Where the device @p name ("disk3s1" or "/dev/disk3s1") is mounted (empty when it is not) and
     * its volume name (empty without a file system). False, the texts unchanged, for no such device.
     */
    static bool getMountPointVolumeName(const QString &name, QString &mountPoint, QString &volumeName);
    /// The same, and the volume's file system ("ext4"; empty without one).
    static bool getVolumeInformation(const QString &name, QString &mountPoint, QString &volumeName,
                                     QString &fileSystem);
    /// Names of the mounted volumes of disk N itself and its partitions.
    static QStringList controllerMountVolumeName(int diskNumber);
    /**
     * The same names, one a line, as NUL-terminated UTF-8 in @p buffer of @p size bytes. False, and
     * an empty text, when they do not fit whole.
     */
    static bool controllerMountVolumeName(int diskNumber, char *buffer, int size);
    /// Appends the names of the volumes of disk N and its partitions, mounted or not, but for EFI and
    /// Apple boot partitions; true when any was appended.
    static bool controllerVolumeNames(int diskNumber, QStringList &names);
    static QList<CTHostDisk> getAllZELKCTDisk();
    static QList<CTHostDisk> getAllZELKKVCTNVMeDisk();
    static QList<CTHostDisk> getAllZELKKVCTUSBDisk();
    /// The 16-hex-digit id under which the host lists a namespace, from the NGUID the enclosure reports.
    static QString transferNGUIDtoUUID(QString nguid);

    // --- unmounting ----------------------------------------------------------
    /**
     * Unmounts a volume named by its device ("disk3s1", "/dev/sdb1"), its mount
     * path or its volume name as controllerVolumeInfos() shows it; waits up to 30 s. True only when the tool
     * finished with exit code 0; false at once for a name that matches no mounted volume.
     */
    static bool unmountbyVolumeName(QString name);
    /// Why the calling thread's last unmount failed; empty after one that succeeded.
    struct UnmountFailure
    {
        QString volume;
        QString reason; ///< the tool's own words, or that no such volume is mounted
        bool inUse = false; ///< the volume is busy: something still uses it
    };
    static UnmountFailure lastUnmountFailure();
    /// The same on this object's worker thread; the result arrives through asyncFinish and asyncResult.
    void unmountbyVolumeNameAsync(QString name);

    /// Result of the last asynchronous unmount: invalid while none has finished, else a bool.
    QVariant asyncResult;

    // --- network and system ------------------------------------------------
    /// True when the ARP table's entry for @p ip goes through @p interfaceName (or the table cannot be read).
    static bool isCurrentARPCorrect(const QString &ip, const QString &interfaceName);
    /// Network interfaces that are controller enclosures' USB network links.
    static QStringList getCTUSBNetworkInterfaceList();
    /// True when the vendor-SCSI layer (the SCSI generic driver and the bridge disks' nodes) is usable.
    static bool isKEXTLoaded();
    /// Whether this process may reach the bridge chips through the bridge disks' SCSI generic nodes, and if
    /// not, the first cause found: no driver, a node missing, or a node this user may not open.
    static BridgeChipAccess bridgeChipAccess();
    /// Shows the file in the desktop's file manager (through Qcommon::DesktopLauncher).
    static void showInFinder(const QString &path);

signals:
    void unmountbyVolumeNameSig(QString volName);
    void asyncFinish(QVariant asyncResult);

private slots:
    void slotUnmountFinished(bool isSuccess);

private:
    UnmountVolumeWorker m_worker;
    QThread m_thread;
};

/// Bytes in use on the file system holding @p path (total minus available); 0 for an empty path or one
/// whose file system does not answer.
unsigned long long getVolumeCapacityUsage(const QString &path);
