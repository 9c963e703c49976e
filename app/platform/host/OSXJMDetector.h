#pragma once

#include "UsbHotplugSource.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSocketNotifier;

/// One host disk of a bridge slot.
struct JMDiskMapEntry
{
    int diskNumber = -1; ///< N of the host disk "diskN"
    int apfs = 0; ///< 1 when the number is that of a device stacked on the unit's disk (older lookup only)
};

/// The USB identity of the bridge enclosure behind a host disk.
struct JMBridgeUsbIdentity
{
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString locationText; ///< the USB location as an unsigned decimal number
    QByteArray deviceId; ///< the decoded USB serial number, 65 bytes, zero-padded
};

/**
 * Watches for bridge enclosures arriving and leaving and for device-node and
 * mount changes, and tells the main window by signals:
 *  - USB: arrivals and removals from a UsbHotplugSource (libusb hotplug),
 *    filtered to the maker's bridge ids;
 *  - media: when /dev changes, the bridge disks of sysfs are compared with the
 *    last look, and an enclosure's disks coming or going count as its arrival
 *    or removal;
 *  - /dev changes (DevChangeSig) and mount-table changes (VolumeChangeSig,
 *    3 s after the mounts settle, timed by the clock seam).
 *
 * It also maps bridge enclosures to their host disks (the drive-mapping
 * lookups), which use none of its state and may run on any thread.
 * Everything else runs on the thread that owns it (the GUI thread).
 */
class OSXJMDetector : public QObject
{
    Q_OBJECT
public:
    /// Builds and starts every channel. @p usbSource (owned) replaces the libusb source (tests).
    explicit OSXJMDetector(QObject *parent = nullptr, UsbHotplugSource *usbSource = nullptr);
    ~OSXJMDetector() override;

    /// True when the device is a bridge enclosure (the maker's vendor id with a bridge product id).
    bool checkPluggedJMDevice(const UsbDeviceInfo &device) const;
    /// Report @p device as arrived or left, as the USB source does.
    void emitPluginUSBDevice(const UsbDeviceInfo &device) { emit newPluginUSBDeviceSig(device); }
    void emitUnpluginUSBDevice(const UsbDeviceInfo &device) { emit unpluginUSBDeviceSig(device); }
    /// Whether the USB channel runs (false after its source failed to start).
    bool isUsbWatched() const { return m_usbWatched; }
    /// The bridge USB devices seen as plugged.
    QList<UsbDeviceInfo> pluggedDevices() const { return m_plugged; }

    /// Pause between a mount change and VolumeChangeSig.
    static constexpr qint64 kVolumeSettleMs = 3000;
    /// Clock time (monotonicMs) at which the pending mount change is signalled; -1 when none is pending.
    qint64 volumeSettleDeadlineMs() const { return m_volumeSettle.isActive() ? m_volumeDeadlineMs : -1; }
    /// Second look at the bridge disks after a /dev change: the kernel drops a disk's node
    /// before its sysfs folder, so the first look can still see a departing disk.
    static constexpr int kMediaRecheckMs = 500;

    // --- drive mapping -----------------------------------------------------
    /// Sysfs folders of the attached bridge USB devices: KV-73 first, then KV-73R, then KV-71.
    static QStringList searchJMUSBDev();
    /// True when host disk @p diskNumber is a unit of a bridge enclosure; then @p identity is filled.
    static bool JMControllerInfoFromDriveNumEx(int diskNumber, JMBridgeUsbIdentity &identity);
    /// Slot number -> host disks (stacked devices first, the unit's own disk last) of the enclosure at @p
    /// locationID.
    static QMap<int, QList<JMDiskMapEntry>> JMSatatoDiskMapFromLocIDEx(unsigned locationID);
    // The older lookups, which nothing calls: down from each bridge USB device to its units.
    /// Appends the first disk of each bridge enclosure; true when any was appended.
    static bool enumJMDrives(QList<int> &diskNumbers);
    /// The same answer as JMControllerInfoFromDriveNumEx().
    static bool JMControllerInfoFromDriveNum(int diskNumber, JMBridgeUsbIdentity &identity);
    /// Slot number -> the one host disk of each slot with a disk: a device stacked on the unit's disk
    /// (apfs 1) in place of the unit's own disk.
    static QMap<int, JMDiskMapEntry> JMSatatoDiskMapFromLocID(unsigned locationID);
    /// False once no bridge USB device is attached at the USB location @p locationID: the enclosure there
    /// was unplugged. A bridge whose location cannot be read counts as attached there.
    static bool isBridgeAttachedAt(unsigned locationID);
    /// The USB location of a sysfs device folder or its nearest USB ancestor.
    static bool locationIDFromIOService(const QString &sysfsFolder, unsigned *locationID);
    /// The attached bridge enclosures by device id (their decoded USB serial, without its padding), each with
    /// its attachment on the bus ("bus-device"): an enclosure that went and came back is attached anew.
    static QHash<QString, QString> bridgeAttachments();
    /// Decodes a USB serial text of hex pairs (spaces and other characters skipped) into a 65-byte device id.
    static QByteArray decodeSerialNumber(const QString &serial);

signals:
    void newPluginUSBDeviceSig(UsbDeviceInfo device);
    void unpluginUSBDeviceSig(UsbDeviceInfo device);
    void JMDeviceChangeSig(int nChanged);
    void VolumeChangeSig();
    void DevChangeSig();

private slots:
    void slotNewUSBDevice(UsbDeviceInfo device);
    void slotRemoveUSBDevice(UsbDeviceInfo device);
    void slotVolumeChanged(QString path);
    void slotDevChanged(QString path);

private:
    /// The bridge enclosures' disks, each as "name@bus-device" of its USB attachment (its name alone on
    /// none).
    static QSet<QString> bridgeMedia();
    void compareBridgeMedia();
    void watchMountTable();
    void checkVolumeSettled();

    QList<UsbDeviceInfo> m_plugged;
    std::unique_ptr<UsbHotplugSource> m_usbSource;
    bool m_usbWatched = false;
    QFileSystemWatcher m_volumeWatcher;
    QFileSystemWatcher m_devWatcher;
    QSocketNotifier *m_mountNotifier = nullptr;
    int m_mountFd = -1;
    QSet<QString> m_bridgeMedia;
    QTimer m_mediaRecheck;
    QTimer m_volumeSettle;
    qint64 m_volumeDeadlineMs = 0;
};

/// The one detector, set by the main window after construction.
extern OSXJMDetector *g_JMDetector;
