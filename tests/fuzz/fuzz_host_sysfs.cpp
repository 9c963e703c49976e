// The host's sysfs attribute readers and the ARP table, on a fixture tree under the host
// root: one USB device, one SCSI disk with a partition and one NVMe controller. The input,
// split at NUL bytes, gives the ARP table, the attribute files and the names looked up.
#include "DiskNumbering.h"
#include "HostRoot.h"
#include "RuriRerUtilsMac.h"
#include "SysfsDevices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace HostPlatform;

namespace {

// Builds a small host tree once, then for each input rewrites its attribute files and runs the
// lookups against it. The input is split at NUL bytes and this enum gives each piece its position:
// those before QueriedAddress become file contents, the rest are arguments to the lookups. The
// tree and the host root setting last for the whole process, so the files must be rewritten before
// any lookup reads them.
enum Field {
    ArpTable,
    UsbVendor,
    UsbProduct,
    UsbBus,
    UsbPortPath,
    UsbProductName,
    PartitionNumber,
    ScsiVendor,
    ScsiModel,
    SerialPage,
    NvmeModel,
    NvmeNguid,
    QueriedAddress,
    QueriedInterface,
    QueriedName,
};

// Indexed by Field, so the order must match the enum up to NvmeNguid; the queried fields after it
// have no file.
const char *const Files[] = {
    "proc/net/arp",
    "sys/bus/usb/devices/2-1/idVendor",
    "sys/bus/usb/devices/2-1/idProduct",
    "sys/bus/usb/devices/2-1/busnum",
    "sys/bus/usb/devices/2-1/devpath",
    "sys/bus/usb/devices/2-1/product",
    "sys/block/sdb/sdb1/partition",
    "sys/devices/host4/4:0:0:0/vendor",
    "sys/devices/host4/4:0:0:0/model",
    "sys/devices/host4/4:0:0:0/vpd_pg80",
    "sys/class/nvme/nvme0/model",
    "sys/class/nvme/nvme0/nvme0n1/nguid",
};

// The directory is static because it is deleted when its object is destroyed, while the returned
// path is used for the whole process.
QString makeTree()
{
    static QTemporaryDir root;
    const QDir dir(root.path());
    for (const char *folder : { "proc/net", "sys/bus/usb/devices/2-1/2-1:1.0", "sys/block/sdb/sdb1",
                                "sys/devices/host4/4:0:0:0", "sys/class/nvme/nvme0/nvme0n1" })
        dir.mkpath(QLatin1String(folder));
    // The first argument is the target and the second the link, so sdb/device leads to the SCSI
    // attributes.
    QFile::link(dir.filePath(QStringLiteral("sys/devices/host4/4:0:0:0")),
                dir.filePath(QStringLiteral("sys/block/sdb/device")));
    return root.path();
}

// Truncates, so nothing of a longer earlier input remains, and aborts on a short write rather than
// run on stale content.
void write(const QString &root, const char *file, const QByteArray &content)
{
    QFile out(root + QLatin1Char('/') + QLatin1String(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = makeTree();
    static const ScopedHostRoot hostRoot(root);
    // The lookups' debug lines would only slow the fuzzer down.
    static const QtMessageHandler quiet
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Q_UNUSED(quiet)
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\0');
    // A missing piece yields an empty array: the input "a", NUL, "b" fills the ARP table and
    // idVendor and leaves the other ten files empty.
    for (int field = ArpTable; field < QueriedAddress; ++field)
        write(root, Files[field], fields.value(field));

    const QString address = QString::fromLatin1(fields.value(QueriedAddress));
    const QString interfaceName = QString::fromLatin1(fields.value(QueriedInterface));
    RuriRerUtilsMac::isCurrentARPCorrect(address, interfaceName);

    UsbDeviceNode node;
    // Starts at the interface directory, one level below the device whose attributes were written;
    // node is used only on success.
    if (SysfsDevices::usbAncestor(root + QStringLiteral("/sys/bus/usb/devices/2-1/2-1:1.0"), &node)) {
        SysfsDevices::locationId(node.busNumber, node.ports);
        SysfsDevices::usbSysName(node.busNumber, node.ports);
    }
    SysfsDevices::usbDevices();

    for (const BlockDisk &disk : SysfsDevices::disks()) {
        disk.mediaName();
        disk.holders();
    }
    RuriRerUtilsMac::getJMDisks();
    RuriRerUtilsMac::getAllZELKCTDisk();
    // The same piece was written to the nguid file; here it goes in directly, whatever the disk
    // listing made of it.
    RuriRerUtilsMac::transferNGUIDtoUUID(QString::fromLatin1(fields.value(NvmeNguid)));

    const QString name = QString::fromLatin1(fields.value(QueriedName));
    DiskNumbering::deviceName(DiskNumbering::numberOf(name));
    int diskNumber = 0;
    int partition = 0;
    // The numbers themselves are not used; only a name that parses goes on to the second
    // conversion.
    if (DiskNumbering::parseBsdName(name, &diskNumber, &partition))
        DiskNumbering::deviceNameOfBsdName(name);
    return 0;
}
