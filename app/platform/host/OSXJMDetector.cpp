#include "OSXJMDetector.h"

#include "BridgeModels.h"
#include "Clock.h"
#include "HostLog.h"
#include "HostRoot.h"
#include "LibusbHotplugSource.h"
#include "Logger.h"
#include "MountTable.h"
#include "SysfsDevices.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

using namespace HostPlatform;

OSXJMDetector *g_JMDetector = nullptr;

namespace {
// Longest single timer step while a volume change settles; the clock seam decides when it has.
constexpr int kSettleStepMs = 250;
} // namespace

OSXJMDetector::OSXJMDetector(QObject *parent, UsbHotplugSource *usbSource)
    : QObject(parent)
    , m_usbSource(usbSource ? usbSource : new LibusbHotplugSource)
{
    qRegisterMetaType<UsbDeviceInfo>("UsbDeviceInfo");
    m_usbSource->setParent(nullptr);

    // Arrivals are examined after libusb's event handling has returned; a removal only drops a value.
    connect(m_usbSource.get(), &UsbHotplugSource::deviceArrived, this, &OSXJMDetector::newPluginUSBDeviceSig);
    connect(m_usbSource.get(), &UsbHotplugSource::deviceLeft, this, &OSXJMDetector::unpluginUSBDeviceSig);
    connect(this, &OSXJMDetector::newPluginUSBDeviceSig, this, &OSXJMDetector::slotNewUSBDevice,
            Qt::QueuedConnection);
    connect(this, &OSXJMDetector::unpluginUSBDeviceSig, this, &OSXJMDetector::slotRemoveUSBDevice);

    // A source that failed to start holds nothing and is not used again; the media channel
    // below still sees enclosures arrive through their disks.
    m_usbWatched = m_usbSource->start();
    if (m_usbWatched) {
        for (const UsbDeviceInfo &device : m_usbSource->presentDevices()) {
            if (checkPluggedJMDevice(device))
                m_plugged.append(device);
        }
    }

    m_bridgeMedia = bridgeMedia();
    m_devWatcher.addPath(HostRoot::path(QStringLiteral("/dev")));
    connect(&m_devWatcher, &QFileSystemWatcher::directoryChanged, this, &OSXJMDetector::slotDevChanged);
    m_mediaRecheck.setSingleShot(true);
    m_mediaRecheck.setInterval(kMediaRecheckMs);
    connect(&m_mediaRecheck, &QTimer::timeout, this, &OSXJMDetector::compareBridgeMedia);

    // A named child, so a test can tell when the settle check has looked at the clock.
    m_volumeSettle.setParent(this);
    m_volumeSettle.setObjectName(QStringLiteral("volumeSettleTimer"));
    m_volumeSettle.setSingleShot(true);
    connect(&m_volumeSettle, &QTimer::timeout, this, &OSXJMDetector::checkVolumeSettled);
    watchMountTable();
}

OSXJMDetector::~OSXJMDetector()
{
    if (g_JMDetector == this)
        g_JMDetector = nullptr;
    m_usbSource.reset();
    delete m_mountNotifier;
    if (m_mountFd >= 0)
        ::close(m_mountFd);
}

void OSXJMDetector::watchMountTable()
{
    const QString path = MountTable::mountInfoPath();
    // The kernel's mount table signals changes by poll() priority events, which inotify does not
    // see; a plain file (a fixture) is watched by the file watcher. Each does nothing for the other.
    m_mountFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_mountFd >= 0) {
        m_mountNotifier = new QSocketNotifier(m_mountFd, QSocketNotifier::Exception);
        connect(m_mountNotifier, &QSocketNotifier::activated, this,
                [this, path] { slotVolumeChanged(path); });
    }
    m_volumeWatcher.addPath(path);
    connect(&m_volumeWatcher, &QFileSystemWatcher::fileChanged, this, &OSXJMDetector::slotVolumeChanged);
}

bool OSXJMDetector::checkPluggedJMDevice(const UsbDeviceInfo &device) const
{
    if (!isBridgeUsbId(device.vendorId, device.productId))
        return false;
    // Opening the device for its string descriptors needs root; sysfs has them for everyone.
    const QString folder = HostRoot::path(QStringLiteral("/sys/bus/usb/devices/"))
        + SysfsDevices::usbSysName(device.busNumber, device.ports);
    UsbDeviceNode node;
    if (SysfsDevices::usbDevice(folder, &node)) {
        if (!node.serial.isEmpty())
            qCDebug(lcHostPlatform) << "Serial Number:" << node.serial;
        QCOMMON_LOG(Debug, "Device Manufacturer Name: %s", node.manufacturer.toUtf8().constData());
        QCOMMON_LOG(Debug, "Device Product Name: %s", node.product.toUtf8().constData());
    }
    return true;
}

void OSXJMDetector::slotNewUSBDevice(UsbDeviceInfo device)
{
    if (!checkPluggedJMDevice(device))
        return;
    m_plugged.append(device);
    emit JMDeviceChangeSig(1);
}

void OSXJMDetector::slotRemoveUSBDevice(UsbDeviceInfo device)
{
    const int before = m_plugged.size();
    m_plugged.erase(std::remove_if(m_plugged.begin(), m_plugged.end(),
                                   [&device](const UsbDeviceInfo &d) { return d.sameDevice(device); }),
                    m_plugged.end());
    if (m_plugged.size() != before)
        emit JMDeviceChangeSig(-1);
}

QSet<QString> OSXJMDetector::bridgeMedia()
{
    // Each disk with the attachment of its USB device: an enclosure switched off and on between two
    // looks comes back under the same disk names, but on a new attachment (the bus numbers each plug anew).
    QSet<QString> media;
    for (const BlockDisk &disk : SysfsDevices::disks()) {
        if (!isBridgeMediaName(disk.mediaName()))
            continue;
        UsbDeviceNode usb;
        const bool attached = SysfsDevices::usbAncestor(disk.sysPath, &usb) && usb.deviceNumber >= 0;
        media.insert(attached
                         ? QStringLiteral("%1@%2-%3").arg(disk.name).arg(usb.busNumber).arg(usb.deviceNumber)
                         : disk.name);
    }
    return media;
}

void OSXJMDetector::slotDevChanged(QString)
{
    emit DevChangeSig();
    compareBridgeMedia();
    m_mediaRecheck.start();
}

void OSXJMDetector::compareBridgeMedia()
{
    // A bridge enclosure's disks coming or going, or coming back on another attachment, is its arrival or
    // removal, whatever USB reported.
    const QSet<QString> now = bridgeMedia();
    const bool removed = !(m_bridgeMedia - now).isEmpty();
    const bool added = !(now - m_bridgeMedia).isEmpty();
    m_bridgeMedia = now;
    if (removed)
        emit JMDeviceChangeSig(-1);
    if (added)
        emit JMDeviceChangeSig(1);
}

void OSXJMDetector::slotVolumeChanged(QString)
{
    // Mounts come in bursts; the signal follows once the table has been quiet for the settle time.
    m_volumeDeadlineMs = Qcommon::Clock::instance()->monotonicMs() + kVolumeSettleMs;
    if (!m_volumeSettle.isActive())
        m_volumeSettle.start(kSettleStepMs);
}

void OSXJMDetector::checkVolumeSettled()
{
    const qint64 remaining = m_volumeDeadlineMs - Qcommon::Clock::instance()->monotonicMs();
    if (remaining > 0) {
        m_volumeSettle.start(int(qMin<qint64>(remaining, kSettleStepMs)));
        return;
    }
    emit VolumeChangeSig();
}
