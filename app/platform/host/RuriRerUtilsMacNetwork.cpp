#include "RuriRerUtilsMac.h"

#include "BridgeModels.h"
#include "DesktopLauncher.h"
#include "HostLog.h"
#include "HostRoot.h"
#include "SysfsDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace HostPlatform;

namespace {

// The Realtek USB network adapter inside the controller enclosures.
constexpr quint16 kCtNetworkVendorId = 0x0BDA;
constexpr quint16 kCtNetworkProductId = 0x8152;

/// A user's name, or its number when it has none.
QString userName(uid_t uid)
{
    const struct passwd *user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

} // namespace

bool RuriRerUtilsMac::isCurrentARPCorrect(const QString &ip, const QString &interfaceName)
{
    qCDebug(lcHostPlatform) << "[isCurrentARPCorrect]" << ip << interfaceName;
    QFile table(HostRoot::path(QStringLiteral("/proc/net/arp")));
    // A table that cannot be read is taken as correct, so no entry is deleted on a guess.
    if (!table.open(QIODevice::ReadOnly))
        return true;

    // "IP address  HW type  Flags  HW address  Mask  Device"; fields are compared whole,
    // so 10.0.0.1 never matches 10.0.0.10 and en7 never matches en71.
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields
            = QString::fromLatin1(lines.at(i)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 6 || fields.first() != ip)
            continue;
        if (fields.last() == interfaceName)
            return true;
    }
    return false;
}

QStringList RuriRerUtilsMac::getCTUSBNetworkInterfaceList()
{
    QStringList names;
    const QString base = HostRoot::path(QStringLiteral("/sys/class/net"));
    for (const QString &name :
         QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString device = base + QLatin1Char('/') + name + QStringLiteral("/device");
        if (!QFileInfo::exists(device))
            continue; // virtual interfaces have no device
        UsbDeviceNode usb;
        if (SysfsDevices::usbAncestor(device, &usb) && usb.vendorId == kCtNetworkVendorId
            && usb.productId == kCtNetworkProductId)
            names.append(name);
    }
    return names;
}

bool RuriRerUtilsMac::isKEXTLoaded()
{
    return bridgeChipAccess().cause == BridgeChipAccess::Reachable;
}

BridgeChipAccess RuriRerUtilsMac::bridgeChipAccess()
{
    // The bridge chips are reached through SG_IO on the SCSI generic nodes: the driver must be present
    // and each bridge disk's node readable and writable by this process. Only what stays is told: a disk
    // whose node is not there (its cable pulled, its node gone with it, or not yet made) says nothing of
    // the driver, and a box about the driver would go ahead of the one that tells the enclosure left.
    BridgeChipAccess access;
    if (!QFileInfo(HostRoot::path(QStringLiteral("/sys/class/scsi_generic"))).isDir()) {
        access.cause = BridgeChipAccess::NoDriver;
        return access;
    }
    for (const BlockDisk &disk : SysfsDevices::disks()) {
        if (disk.scsiDevicePath.isEmpty() || !isBridgeMediaName(disk.mediaName()))
            continue;
        const QStringList nodes = QDir(disk.scsiDevicePath + QStringLiteral("/scsi_generic"))
                                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        const QString node
            = nodes.isEmpty() ? QString() : HostRoot::path(QStringLiteral("/dev/")) + nodes.first();
        const QByteArray path = QFile::encodeName(node);
        if (!node.isEmpty() && ::access(path.constData(), R_OK | W_OK) == 0)
            continue;
        const int refused = errno;
        struct stat info
        {
        };
        if (node.isEmpty() || ::stat(path.constData(), &info) != 0)
            continue;
        if (refused != EACCES && refused != EPERM) {
            access.cause = BridgeChipAccess::NoNode;
            return access;
        }
        access.cause = BridgeChipAccess::NotAllowed;
        access.node = QStringLiteral("/dev/") + nodes.first();
        access.owner = userName(info.st_uid);
        // Only a group that may read and write it lets its members in.
        if ((info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) {
            const struct group *owners = ::getgrgid(info.st_gid);
            access.group = owners ? QString::fromLocal8Bit(owners->gr_name) : QString::number(info.st_gid);
        }
        access.user = userName(::getuid());
        return access;
    }
    return access;
}

void RuriRerUtilsMac::showInFinder(const QString &path)
{
    // Links leave the program through the desktop launcher, which tests replace.
    if (!Qcommon::DesktopLauncher::instance()->revealInFileManager(path))
        qCDebug(lcHostPlatform) << "showInFinder: the file manager could not show" << path;
}
