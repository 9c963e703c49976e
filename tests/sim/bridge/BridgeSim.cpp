#include "BridgeSim.h"

#include "BridgeModels.h"
#include "ControllerConstants.h"
#include "HostFixture.h"
#include "MailboxCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <fcntl.h>
#include <linux/falloc.h>
#include <unistd.h>

using namespace MailboxCodec;

namespace {

constexpr qint64 kImageBytes = 64ll * 1024 * 1024;
constexpr qint64 kDataStart = 1024 * 1024; ///< where the data of the disk's groups begins in its image
constexpr int kPorts = 5;
constexpr std::uint16_t kIoErrors = 0x0004; ///< the error word's bit for failed reads and writes
constexpr std::uint32_t kRebuildReads = 8; ///< the host's acknowledgements (1/3) until a rebuild is done

struct DiskPreset
{
    const char *model;
    bool ssd;
};
constexpr DiskPreset kDiskPresets[kPorts] = { { "ST4000DM004", false },
                                              { "WDC WD40EFRX-68N32N0", false },
                                              { "TS512GSSD370S", true },
                                              { "Crucial_CT500MX200SSD1", true },
                                              { "HGST HUS726T4TALA6L4", false } };

std::uint16_t productIdOf(const QString &model)
{
    if (model == QLatin1String("KV-71"))
        return 0x0012;
    if (model == QLatin1String("KV-73R"))
        return 0x0014;
    if (model == QLatin1String("PXA-B7KR"))
        return 0x0100;
    return 0x0013;
}

/// Text into an ATA-order field (byte pairs swapped), space-padded.
void putAta(unsigned char *to, const QByteArray &text, int length)
{
    QByteArray padded = text.left(length).leftJustified(length, ' ');
    for (int i = 0; i + 1 < length; i += 2) {
        to[i] = uchar(padded[i + 1]);
        to[i + 1] = uchar(padded[i]);
    }
}

/// A disk's node and its partitions' with the user's access.
void grantNodes(const DeviceNodeAccess &access, const QString &root,
                const halvdesk::test::HostFixture::Disk &disk)
{
    access.grant(root + QStringLiteral("/dev/") + disk.name);
    for (const auto &partition : disk.partitions)
        access.grant(root + QStringLiteral("/dev/") + partition.first);
}

QString key(const QString &path, qint32 sector)
{
    return path + QLatin1Char('#') + QString::number(sector);
}

/// A group whose level keeps its data without one member: types 1 (RAID 1 and 10), 3 and 5.
bool redundant(const BridgeSim::Raid &raid)
{
    return raid.type == 1 || raid.type == 3 || raid.type == 5;
}

/// Where a bridge image keeps its four version bytes, and where they end.
constexpr int kBridgeVersionAt = 0x80;
constexpr int kBridgeVersionEnd = kBridgeVersionAt + 4;

/// The bridge chip's state file @p state (one key=value a line, the library rereads it on every request)
/// once the chip restarted from its serial flash @p flash: the version of the image programmed there, or
/// as it was when none ever was.
QByteArray restartedChipState(const QByteArray &state, const QByteArray &flash)
{
    if (flash.size() < kBridgeVersionEnd || flash.left(4) == QByteArray(4, char(0xFF)))
        return state; // never programmed
    const auto *version = reinterpret_cast<const unsigned char *>(flash.constData() + kBridgeVersionAt);
    const quint32 word = (quint32(version[0]) << 24) | (quint32(version[1]) << 16)
        | (quint32(version[2]) << 8) | quint32(version[3]);
    const QByteArray line = "fwver=0x" + QByteArray::number(word, 16);
    QList<QByteArray> lines = state.split('\n');
    bool replaced = false;
    for (QByteArray &each : lines) {
        if (each.startsWith("fwver=")) {
            each = line;
            replaced = true;
        }
    }
    if (!replaced)
        lines.insert(0, line);
    return lines.join('\n');
}

/// Whether a group keeps its data without the members marked in @p lacking: a redundant one without one of
/// them, a RAID 10 (type 1 of four members, the mirrors of members 0 and 1, 2 and 3) while each mirror
/// keeps one of its disks; any other group only whole.
bool keepsData(const BridgeSim::Raid &raid, const QVector<bool> &lacking)
{
    const int count = int(lacking.count(true));
    if (count == 0)
        return true;
    if (raid.type == 1 && raid.members.size() == 4)
        return !(lacking.at(0) && lacking.at(1)) && !(lacking.at(2) && lacking.at(3));
    return redundant(raid) && count == 1;
}

} // namespace

struct BridgeSim::Controller
{
    EnclosureSetup setup;
    QString deviceId;
    std::uint16_t productId = 0;
    std::uint32_t signature = 0;
    std::uint16_t number = 0;
    unsigned char notifications[10] = {};
    Disk disks[kPorts];
    Raid raids[kPorts];
    Fault fault = Fault::None;
    unsigned char settings[251] = {};
    unsigned char autoRebuild = 0;
    QByteArray flashes[2] = { QByteArray(0x50000, char(0xFF)), QByteArray(0x50000, char(0xFF)) };
    int busy[2] = { 0, 0 }; ///< status reads left with the busy bit set
    bool busyForever = false;
    bool writeProtected[2] = { false, false };
    int stuckErases = 0; ///< whole-chip erases still to keep their busy bit
    unsigned char runningFlash = 0;
    std::uint16_t versionWord = 0x0110; ///< of the running controller firmware
    std::uint16_t buildWord = 0x0913;
    int spiRequests[2] = { 0, 0 }; ///< program and erase requests per flash
    bool configured = false; ///< a 3/4 block made groups since the host last reprobed
    bool plugged = true;
    int usbNumber = 0; ///< its device number on the bus, given at each plug
    /// The cable goes right after the controller took the next configuration.
    bool unplugWhenConfigured = false;
    int pullWhenConfigured = -1; ///< the bay whose disk goes once the next block's groups are made
    bool stopServiceWhenConfigured = false; ///< see BridgeSim::stopServiceWhenConfigured
    /// See BridgeSim::changeBayAfterCommand: the bay (-1 none), the change and the command it follows.
    int bayChangePort = -1;
    BayChange bayChange = BayChange::Pull;
    unsigned char bayChangeAfter[2] = {};
    QByteArray unpluggedChip; ///< the chip's state and serial flash while unplugged
    QByteArray unpluggedFlash;
    QSet<QString> armed;
    QHash<QString, int> handshakeProgress;
    QSet<QString> pendingReplies;
    int readFaultsAfterSectorZero = 0; ///< armed by failReadsAfterPartitionTable()
    int readFaults = 0; ///< reads still to fail
    QSet<int> mountedGroups; ///< RAID slots whose volume the host shows mounted
    QHash<int, Disk> pulled; ///< disks pulled from their bays, by bay, to be put back
    int rebuilding[kPorts] = { -1, -1, -1, -1, -1 }; ///< per RAID slot, the member index being rebuilt
    RebuildPace rebuildPace = RebuildPace::Host;
};

BridgeSim::BridgeSim(const QString &folder)
    : m_folder(QFileInfo(folder).absoluteFilePath())
{
    QDir().mkpath(m_folder + QStringLiteral("/root"));
    m_folder = QFileInfo(m_folder).canonicalFilePath();
    m_access = DeviceNodeAccess(m_folder);
    m_tree = std::make_unique<halvdesk::test::HostFixture>(root(), false);
}

BridgeSim::~BridgeSim()
{
    if (m_countFd >= 0)
        ::close(m_countFd);
}

QString BridgeSim::root() const
{
    return m_folder + QStringLiteral("/root");
}

QString BridgeSim::blockName(int enclosure, int port) const
{
    return QStringLiteral("sd") + QChar('b' + enclosure * kPorts + port);
}

int BridgeSim::addEnclosure(const EnclosureSetup &setup)
{
    QMutexLocker lock(&m_mutex);
    auto c = std::make_shared<Controller>();
    const int index = m_controllers.size();
    c->setup = setup;
    c->productId = productIdOf(setup.model);
    c->signature = setup.family == Family::JMB393 ? BridgeFirmware::kSignatureJMB393
                                                  : BridgeFirmware::kSignatureJMS500;
    c->deviceId = setup.serial.isEmpty() ? QStringLiteral("ZK%1S%2")
                                               .arg(QString(setup.model).remove(QLatin1Char('-')))
                                               .arg(index + 1, 4, 10, QLatin1Char('0'))
                                         : setup.serial;
    for (int p = 0; p < bayCount(setup.model) && p < setup.disks; ++p) {
        Disk &d = c->disks[p];
        d.present = true;
        d.state = 1;
        d.model = kDiskPresets[p].model;
        d.ssd = kDiskPresets[p].ssd;
        d.serial = QByteArray("SIM") + QByteArray::number(index) + QByteArray::number(p) + "00042";
        d.capacity = 29808 + std::uint32_t(p) * 16; // about 1 TB, slightly different sizes
        d.temperature = std::uint8_t(33 + p);
    }
    c->settings[32] = 50; // temperature alert threshold
    m_controllers.append(c);
    c->usbNumber = nextUsbNumber();
    writeTree(index);
    return index;
}

int BridgeSim::enclosureCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.size();
}

QString BridgeSim::deviceId(int enclosure) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.value(enclosure) ? m_controllers.at(enclosure)->deviceId : QString();
}

QString BridgeSim::imagePath(int enclosure, int port) const
{
    return root() + QStringLiteral("/dev/") + blockName(enclosure, port);
}

void BridgeSim::writeTree(int enclosure)
{
    Controller &c = *m_controllers.at(enclosure);
    if (c.productId == 0x0100) {
        writeAdapterTree(enclosure);
        return;
    }
    halvdesk::test::HostFixture::Usb usb;
    usb.sysName = QStringLiteral("2-%1").arg(enclosure + 1);
    usb.vendorId = HostPlatform::kZelkUsbVendorId;
    usb.productId = c.productId;
    usb.product = c.setup.model;
    usb.serial = QString::fromLatin1(c.deviceId.toLatin1().toHex().toUpper());
    const QString usbFolder = m_tree->addUsbDevice(usb);
    m_tree->write(usbFolder + QStringLiteral("/devnum"), QByteArray::number(c.usbNumber) + '\n');
    writeChip(enclosure, usbFolder);
    for (int p = 0; p < kPorts; ++p) {
        const QString name = blockName(enclosure, p);
        const int minor = 16 * (1 + enclosure * kPorts + p);
        halvdesk::test::HostFixture::Disk disk;
        disk.name = name;
        disk.devNumber = QStringLiteral("8:%1").arg(minor);
        disk.vendor = QStringLiteral("ZELK");
        disk.model = QStringLiteral("%1 DISK%2").arg(c.setup.model).arg(p, 2, 10, QLatin1Char('0'));
        disk.usbSysName = usb.sysName;
        disk.scsiAddress = QStringLiteral("%1:0:0:%2").arg(6 + enclosure).arg(p);
        disk.withBlock = c.disks[p].present;
        if (c.setup.layout != Layout::Blank)
            disk.partitions = { { name + QLatin1Char('1'), QStringLiteral("8:%1").arg(minor + 1) } };
        writeSgNode(m_tree->addDisk(disk), enclosure, p);
        if (!disk.withBlock)
            continue;
        const QString image = imagePath(enclosure, p);
        if (QFileInfo(image).size() != kImageBytes)
            writeImage(image, c.setup.layout);
        grantNodes(m_access, root(), disk);
        m_units.insert(QFileInfo(image).canonicalFilePath(), { enclosure, p });
    }
}

void BridgeSim::writeAdapterTree(int enclosure)
{
    Controller &c = *m_controllers.at(enclosure);
    // The adapter keeps its serial in the controller's flash; it has no USB identity.
    QByteArray block(20, '\0');
    block.replace(0, qMin(20, c.deviceId.size()), c.deviceId.toLatin1().left(20));
    c.flashes[0].replace(0x44000 + 64, 20, block);
    for (int p = 0; p < kPorts; ++p) {
        if (!c.disks[p].present)
            continue;
        const QString name = blockName(enclosure, p);
        const int minor = 16 * (1 + enclosure * kPorts + p);
        halvdesk::test::HostFixture::Disk disk;
        disk.name = name;
        disk.devNumber = QStringLiteral("8:%1").arg(minor);
        disk.vendor = QStringLiteral("ZELK");
        disk.model = c.setup.model;
        disk.scsiAddress = QStringLiteral("%1:0:0:%2").arg(6 + enclosure).arg(p);
        writeSgNode(m_tree->addDisk(disk), enclosure, p);
        const QString image = imagePath(enclosure, p);
        if (QFileInfo(image).size() != kImageBytes)
            writeImage(image, c.setup.layout);
        grantNodes(m_access, root(), disk);
        m_units.insert(QFileInfo(image).canonicalFilePath(), { enclosure, p });
    }
}

void BridgeSim::writeSgNode(const QString &unit, int enclosure, int port)
{
    // Like a host with the SCSI generic driver loaded: each unit has its sg node (sg0 is the
    // system disk's), so the window finds the bridge chips reachable.
    const QString name = QStringLiteral("sg%1").arg(1 + enclosure * kPorts + port);
    const QString node = unit + QStringLiteral("/scsi_generic/") + name;
    m_tree->mkdir(node);
    m_tree->link(node + QStringLiteral("/device"), unit);
    m_tree->link(QStringLiteral("/sys/class/scsi_generic/") + name, node);
    if (!QFileInfo::exists(root() + QStringLiteral("/dev/") + name))
        m_tree->write(QStringLiteral("/dev/") + name, QByteArray());
    m_access.grant(root() + QStringLiteral("/dev/") + name);
}

void BridgeSim::writeChip(int enclosure, const QString &usbFolder)
{
    const QString chip = root() + usbFolder;
    // The chip keeps its state across re-probes.
    if (!QFileInfo::exists(chip + QStringLiteral("/zelk-chip")))
        writeChipState(enclosure, usbFolder);
    // The chip library takes the lock beside the state and writes the state anew: the user needs
    // the folder, the lock and both files.
    if (!QFileInfo::exists(chip + QStringLiteral("/zelk-chip.lock")))
        m_tree->write(usbFolder + QStringLiteral("/zelk-chip.lock"), QByteArray());
    for (const char *name : { "", "/zelk-chip", "/zelk-chip.lock", "/zelk-flash" })
        m_access.grant(chip + QLatin1String(name));
}

void BridgeSim::writeChipState(int enclosure, const QString &usbFolder)
{
    const Controller &c = *m_controllers.at(enclosure);
    // The four-bay models carry a JMS576, the two-bay model a JMS580.
    const bool twoBay = c.setup.model == QLatin1String("KV-71");
    QByteArray state;
    state += "chip=" + QByteArray(twoBay ? "580" : "576") + "\n";
    state += "rev=1\nbank=0\nfwready=1\nfwver=0x01020304\nflashsize=0x40000\n";
    m_tree->write(usbFolder + QStringLiteral("/zelk-chip"), state);
    // Serial flash: erased, with the NVRAM block holding the enclosure's serial.
    QByteArray flash(0x40000, char(0xFF));
    const int base = twoBay ? 0x11000 : 0xD000;
    QByteArray block(512, '\0');
    const QByteArray serial = c.deviceId.toLatin1().toHex().toUpper().left(30);
    block[0x54] = char(2 * serial.size() + 2);
    block.replace(0x56, serial.size(), serial);
    flash.replace(base, 512, block);
    m_tree->write(usbFolder + QStringLiteral("/zelk-flash"), flash);
}

QString BridgeSim::chipFolder(int enclosure) const
{
    return root() + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb2/2-%1").arg(enclosure + 1);
}

void BridgeSim::writeImage(const QString &path, Layout layout)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate) || !file.resize(kImageBytes))
        return;
    QByteArray s0(512, '\0'), s1(512, '\0'), s2(512, '\0');
    auto u = [](QByteArray &s) { return reinterpret_cast<unsigned char *>(s.data()); };
    auto be32 = [](unsigned char *p, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            p[i] = std::uint8_t(v >> (24 - 8 * i));
    };
    switch (layout) {
    case Layout::Blank:
        return;
    case Layout::Mbr:
        s0[446 + 4] = char(0x83);
        writeLe32(u(s0) + 446 + 8, 2048);
        writeLe32(u(s0) + 446 + 12, 100000);
        s0[510] = char(0x55);
        s0[511] = char(0xAA);
        break;
    case Layout::Gpt:
        s0[450] = char(0xEE);
        s0[454] = 1;
        writeLe32(u(s0) + 458, 0xFFFFFFFF);
        s0[510] = char(0x55);
        s0[511] = char(0xAA);
        s1.replace(0, 8, "EFI PART");
        writeLe32(u(s1) + 72, 2);
        writeLe32(u(s1) + 80, 128);
        writeLe32(u(s1) + 84, 128);
        s2[0] = char(0xAF); // a type GUID
        writeLe32(u(s2) + 32, 2048);
        writeLe32(u(s2) + 40, 100000);
        break;
    case Layout::Apm:
        s0[0] = 'E';
        s0[1] = 'R';
        s0[2] = 2;
        s1[0] = 'P';
        s1[1] = 'M';
        be32(u(s1) + 4, 2);
        be32(u(s1) + 8, 1);
        be32(u(s1) + 12, 63);
        s2[0] = 'P';
        s2[1] = 'M';
        be32(u(s2) + 4, 2);
        be32(u(s2) + 8, 64);
        break;
    }
    file.seek(0);
    file.write(s0 + s1 + s2);
}

// --- controls ------------------------------------------------------------------

void BridgeSim::insertDisk(int enclosure, int port)
{
    QMutexLocker lock(&m_mutex);
    insertDiskLocked(enclosure, port);
}

void BridgeSim::swapDisk(int enclosure, int port, Swap swap)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    if (port < 0 || port >= bayCount(c.setup.model))
        return;
    removeDiskLocked(enclosure, port);
    if (swap == Swap::NewDisk && c.pulled.remove(port) > 0)
        QFile::remove(pulledImagePath(enclosure, port));
    insertDiskLocked(enclosure, port);
}

void BridgeSim::insertDiskLocked(int enclosure, int port)
{
    Controller &c = *m_controllers.at(enclosure);
    if (port < 0 || port >= bayCount(c.setup.model) || c.disks[port].present)
        return; // no bay to put it in, or a disk in it already
    Disk &d = c.disks[port];
    if (c.pulled.contains(port)) {
        // The disk pulled from this bay comes back with its data; a group still missing it takes it
        // back and rebuilds it, otherwise its old membership is stale and it comes back free.
        d = c.pulled.take(port);
        QFile::rename(pulledImagePath(enclosure, port), imagePath(enclosure, port));
        const bool wanted = rejoinGroup(c, port);
        if (!wanted) {
            std::memset(d.membership, 0, sizeof d.membership);
            d.state = 1;
        }
    } else {
        d = Disk();
        d.present = true;
        d.state = 1;
        d.model = kDiskPresets[port].model;
        d.ssd = kDiskPresets[port].ssd;
        d.serial = QByteArray("SIMNEW") + QByteArray::number(enclosure) + QByteArray::number(port);
        d.capacity = 29808;
        d.temperature = std::uint8_t(33 + port);
    }
    reserveEnclosureSpares(c);
    takeOverBySpares(c);
    c.notifications[0] |= 0x01;
    writeTree(enclosure);
}

void BridgeSim::removeDisk(int enclosure, int port)
{
    QMutexLocker lock(&m_mutex);
    removeDiskLocked(enclosure, port);
}

void BridgeSim::pullDiskWhenConfigured(int enclosure, int port)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->pullWhenConfigured = port;
}

void BridgeSim::changeBayAfterCommand(int enclosure, int port, BayChange change, unsigned char group,
                                      unsigned char id)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    c.bayChangePort = port;
    c.bayChange = change;
    c.bayChangeAfter[0] = group;
    c.bayChangeAfter[1] = id;
}

void BridgeSim::changeBayMidLook(int enclosure, int port, BayChange change)
{
    constexpr unsigned char kChipStateGroup = 1;
    constexpr unsigned char kChipStateId = 1;
    changeBayAfterCommand(enclosure, port, change, kChipStateGroup, kChipStateId);
}

void BridgeSim::removeDiskLocked(int enclosure, int port)
{
    Controller &c = *m_controllers.at(enclosure);
    if (port < 0 || port >= kPorts || !c.disks[port].present)
        return;
    // The disk keeps its data out of the bay, to be put back; a failed disk pulled is thrown away,
    // and a new one goes into its bay.
    const bool failed = c.disks[port].state == 4;
    if (!failed)
        c.pulled.insert(port, c.disks[port]);
    c.disks[port] = Disk();
    const QString image = imagePath(enclosure, port);
    m_units.remove(QFileInfo(image).canonicalFilePath());
    QDir().mkpath(root() + QStringLiteral("/pulled-disks"));
    QFile::remove(pulledImagePath(enclosure, port));
    if (failed)
        QFile::remove(image);
    else
        QFile::rename(image, pulledImagePath(enclosure, port));
    m_tree->removeDisk(blockName(enclosure, port));
    c.notifications[0] |= 0x01;
    memberLost(c, port);
}

void BridgeSim::failDisk(int enclosure, int port)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    if (port < 0 || port >= kPorts || !c.disks[port].present || c.disks[port].state == 4)
        return;
    // The controller stops using it after its reads and writes failed: it says so in its error word.
    c.disks[port].state = 4;
    c.disks[port].errors |= kIoErrors;
    c.notifications[2] |= std::uint8_t(1u << port);
    memberLost(c, port);
}

QString BridgeSim::pulledImagePath(int enclosure, int port) const
{
    return root() + QStringLiteral("/pulled-disks/") + blockName(enclosure, port);
}

bool BridgeSim::memberMissing(const Controller &c, int slot, int index)
{
    const RaidMember &member = c.raids[slot].members.at(index);
    const Disk &d = c.disks[member.port % kPorts];
    const unsigned char *m = d.membership[member.segment & 1];
    return !d.present || d.state == 4 || m[0] != 1 || m[1] != slot || m[2] != index;
}

QVector<bool> BridgeSim::membersLacking(const Controller &c, int slot)
{
    const Raid &raid = c.raids[slot];
    QVector<bool> lacking(raid.members.size());
    // A member being rebuilt, or whose rebuild broke off, holds only part of its share.
    for (int m = 0; m < raid.members.size(); ++m)
        lacking[m] = !raid.members.at(m).whole || memberMissing(c, slot, m);
    return lacking;
}

void BridgeSim::memberLost(Controller &c, int port)
{
    for (int slot = 0; slot < kPorts; ++slot) {
        Raid &raid = c.raids[slot];
        bool holds = false;
        for (RaidMember &member : raid.members) {
            if (member.port != port)
                continue;
            holds = true;
            member.whole = false;
        }
        if (!raid.valid || !holds)
            continue;
        // A group that keeps a copy of what it lacks gets on degraded; otherwise its data is gone.
        raid.status = keepsData(raid, membersLacking(c, slot)) ? 1 : 0;
        raid.progress = 0;
        c.rebuilding[slot] = -1;
        c.notifications[4] |= 0x01;
    }
    takeOverBySpares(c);
}

bool BridgeSim::rejoinGroup(Controller &c, int port)
{
    Disk &d = c.disks[port];
    for (int segment = 0; segment < 2; ++segment) {
        const unsigned char *m = d.membership[segment];
        if (m[0] != 1 || m[1] >= kPorts)
            continue;
        Raid &raid = c.raids[m[1]];
        const RaidMember member = raid.members.value(m[2]);
        // Its group still counts on it in that bay, and is degraded without it.
        if (!raid.valid || raid.status != 1 || member.port != port || member.segment != segment)
            continue;
        rebuildMember(c, m[1], m[2]);
        return true;
    }
    return false;
}

void BridgeSim::rebuildMember(Controller &c, int slot, int member)
{
    Raid &raid = c.raids[slot];
    c.disks[raid.members.at(member).port % kPorts].state = 2;
    raid.members[member].whole = false;
    raid.status = 2;
    raid.progress = 0;
    c.rebuilding[slot] = member;
    c.notifications[4] |= 0x01;
    c.notifications[5] |= 0x01;
    if (c.rebuildPace == RebuildPace::AtOnce)
        rebuildEnded(c, slot);
}

void BridgeSim::takeOverBySpares(Controller &c)
{
    for (int slot = 0; slot < kPorts; ++slot) {
        Raid &raid = c.raids[slot];
        if (!raid.valid || raid.status != 1)
            continue;
        auto holds = [&c](int port, const RaidMember &member) {
            const Disk &d = c.disks[port];
            return d.present && d.state == 1 && d.membership[0][0] == 3
                && d.capacity >= member.offset + member.size;
        };
        QVector<int> missing;
        for (int m = 0; m < raid.members.size(); ++m) {
            if (memberMissing(c, slot, m))
                missing << m;
        }
        // A spare put into the bay a member left takes that member's place; one in a bay no member of the
        // group left takes the first member missing: a spare never stands for a member whose bay is
        // elsewhere.
        auto leftBay = [&](int port) {
            for (int other : qAsConst(missing)) {
                if (raid.members.at(other).port == port)
                    return true;
            }
            return false;
        };
        int m = -1;
        int spare = kPorts;
        for (int candidate : qAsConst(missing)) {
            const int own = raid.members.at(candidate).port % kPorts;
            if (holds(own, raid.members.at(candidate))) {
                m = candidate;
                spare = own;
                break;
            }
        }
        for (int port = 0; m < 0 && !missing.isEmpty() && port < kPorts; ++port) {
            if (!leftBay(port) && holds(port, raid.members.at(missing.first()))) {
                m = missing.first();
                spare = port;
            }
        }
        if (m >= 0) {
            RaidMember &member = raid.members[m];
            Disk &lost = c.disks[member.port % kPorts];
            if (lost.present)
                std::memset(lost.membership[member.segment & 1], 0, 3);
            Disk &d = c.disks[spare];
            d.membership[0][0] = 1;
            d.membership[0][1] = std::uint8_t(slot);
            d.membership[0][2] = std::uint8_t(m);
            member.port = std::uint8_t(spare);
            member.segment = 0;
            rebuildMember(c, slot, m);
            c.notifications[0] |= 0x01;
        }
    }
}

void BridgeSim::rebuildStep(Controller &c, int slot)
{
    Raid &raid = c.raids[slot];
    // The rebuild goes on at the pace the host takes in what changed: an eighth of it each time.
    const bool stripedMirror = raid.type == 1 && raid.members.size() == 4;
    const std::uint32_t whole = stripedMirror ? raid.capacity / 2 : raid.capacity;
    raid.progress += std::max<std::uint32_t>(1, whole / kRebuildReads);
    if (raid.progress < whole) {
        c.notifications[5] |= 0x01;
        return;
    }
    rebuildEnded(c, slot);
}

void BridgeSim::rebuildEnded(Controller &c, int slot)
{
    Raid &raid = c.raids[slot];
    if (c.rebuilding[slot] >= 0 && c.rebuilding[slot] < raid.members.size())
        raid.members[c.rebuilding[slot]].whole = true;
    c.rebuilding[slot] = -1;
    raid.progress = 0;
    c.notifications[4] |= 0x01;
    // Whole again, or still degraded while another member is missing (a RAID 10 that lost a disk of each
    // mirror): that member's place is taken next.
    if (!membersLacking(c, slot).contains(true)) {
        raid.status = 3;
        return;
    }
    raid.status = 1;
    takeOverBySpares(c);
}

void BridgeSim::startRebuild(int enclosure, int slot, std::uint32_t progress)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    c.raids[slot].status = 2;
    c.raids[slot].progress = progress;
    c.notifications[5] |= 0x01;
}

void BridgeSim::setRebuildPace(int enclosure, RebuildPace pace)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    c.rebuildPace = pace;
    for (int slot = 0; slot < kPorts; ++slot) {
        if (!c.raids[slot].valid || c.raids[slot].status != 2 || c.rebuilding[slot] < 0)
            continue;
        if (pace == RebuildPace::AtOnce)
            rebuildEnded(c, slot);
        else if (pace == RebuildPace::Host)
            c.notifications[5] |= 0x01; // the host's next look at its progress moves it on
    }
}

void BridgeSim::endRunningRebuilds(int enclosure)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    c.rebuildPace = RebuildPace::Held;
    for (int slot = 0; slot < kPorts; ++slot) {
        if (c.raids[slot].valid && c.raids[slot].status == 2 && c.rebuilding[slot] >= 0)
            rebuildEnded(c, slot);
    }
}

void BridgeSim::loseMailbox(int enclosure)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->armed.clear();
}

void BridgeSim::failReadsAfterPartitionTable(int enclosure, int count)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->readFaultsAfterSectorZero = count;
}

int BridgeSim::bayCount(const QString &model)
{
    return model == QLatin1String("KV-71") || model == QLatin1String("PXA-B7KR") ? 2 : 4;
}

int BridgeSim::nextUsbNumber()
{
    // The kernel gives a device the bus's next free number at each plug (a power cycle too): one switched
    // off and on is another attachment. Numbers run 2 to 127, as a bus's addresses do.
    return 2 + m_plugs++ % 126;
}

void BridgeSim::unplug(int enclosure)
{
    QMutexLocker lock(&m_mutex);
    unplugLocked(enclosure);
}

void BridgeSim::unplugWhenConfigured(int enclosure)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->unplugWhenConfigured = true;
}

void BridgeSim::stopServiceWhenConfigured(int enclosure)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->stopServiceWhenConfigured = true;
}

void BridgeSim::unplugLocked(int enclosure)
{
    Controller &c = *m_controllers.at(enclosure);
    if (!c.plugged)
        return;
    c.plugged = false;
    c.armed.clear();
    c.handshakeProgress.clear();
    c.pendingReplies.clear();
    for (auto it = m_units.begin(); it != m_units.end();) {
        if (it->enclosure == enclosure)
            it = m_units.erase(it);
        else
            ++it;
    }
    // Sysfs first, then the nodes: the host's /dev watcher looks at sysfs when /dev changes.
    const QString usbFolder = chipFolder(enclosure);
    QFile chip(usbFolder + QStringLiteral("/zelk-chip"));
    if (chip.open(QIODevice::ReadOnly))
        c.unpluggedChip = chip.readAll();
    QFile flash(usbFolder + QStringLiteral("/zelk-flash"));
    if (flash.open(QIODevice::ReadOnly))
        c.unpluggedFlash = flash.readAll();
    for (int p = 0; p < kPorts; ++p) {
        const QString sg = QStringLiteral("sg%1").arg(1 + enclosure * kPorts + p);
        m_tree->remove(QStringLiteral("/sys/class/scsi_generic/") + sg);
        m_tree->remove(QStringLiteral("/sys/bus/scsi/devices/%1:0:0:%2").arg(6 + enclosure).arg(p));
        m_tree->remove(QStringLiteral("/sys/block/") + blockName(enclosure, p));
    }
    m_tree->remove(QStringLiteral("/sys/bus/usb/devices/2-%1").arg(enclosure + 1));
    QDir(usbFolder).removeRecursively();
    // The disks keep their data while the cable is out: their images wait outside the host's tree.
    QDir().mkpath(unpluggedFolder());
    for (int p = 0; p < kPorts; ++p) {
        QFile::rename(imagePath(enclosure, p), unpluggedImagePath(enclosure, p));
        m_tree->removeDisk(blockName(enclosure, p));
        m_tree->remove(QStringLiteral("/dev/sg%1").arg(1 + enclosure * kPorts + p));
    }
}

QString BridgeSim::unpluggedFolder() const
{
    return root() + QStringLiteral("/unplugged-disks");
}

QString BridgeSim::unpluggedImagePath(int enclosure, int port) const
{
    return unpluggedFolder() + QLatin1Char('/') + blockName(enclosure, port);
}

void BridgeSim::replug(int enclosure)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    if (c.plugged)
        return;
    c.plugged = true;
    c.usbNumber = nextUsbNumber();
    const QString usbFolder = chipFolder(enclosure).mid(root().size());
    if (!c.unpluggedChip.isEmpty())
        m_tree->write(usbFolder + QStringLiteral("/zelk-chip"), c.unpluggedChip);
    if (!c.unpluggedFlash.isEmpty())
        m_tree->write(usbFolder + QStringLiteral("/zelk-flash"), c.unpluggedFlash);
    for (int p = 0; p < kPorts; ++p)
        QFile::rename(unpluggedImagePath(enclosure, p), imagePath(enclosure, p));
    writeTree(enclosure);
}

bool BridgeSim::isPlugged(int enclosure) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.at(enclosure)->plugged;
}

void BridgeSim::setFault(int enclosure, Fault fault)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->fault = fault;
}

void BridgeSim::setNotification(int enclosure, int byte, unsigned char bits)
{
    QMutexLocker lock(&m_mutex);
    if (byte >= 0 && byte < 10)
        m_controllers.at(enclosure)->notifications[byte] = bits;
}

void BridgeSim::setRaid(int enclosure, int slot, const Raid &raid)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    c.raids[slot] = raid;
    for (int m = 0; m < raid.members.size(); ++m) {
        Disk &d = c.disks[raid.members.at(m).port];
        const int segment = raid.members.at(m).segment;
        d.state = 2;
        d.membership[segment][0] = 1;
        d.membership[segment][1] = std::uint8_t(slot);
        d.membership[segment][2] = std::uint8_t(m);
    }
    c.rebuilding[slot] = -1;
    reserveEnclosureSpares(c); // as a group the controller made
}

void BridgeSim::setGroupMounted(int enclosure, int slot, bool mounted)
{
    QMutexLocker lock(&m_mutex);
    Controller &c = *m_controllers.at(enclosure);
    if (mounted)
        c.mountedGroups.insert(slot);
    else
        c.mountedGroups.remove(slot);
    writeMounts();
}

void BridgeSim::writeMounts()
{
    QList<halvdesk::test::HostFixture::Mount> mounts;
    for (int e = 0; e < m_controllers.size(); ++e) {
        const Controller &c = *m_controllers.at(e);
        for (int slot = 0; slot < kPorts; ++slot) {
            const Raid &raid = c.raids[slot];
            if (!c.mountedGroups.contains(slot) || !raid.valid || raid.members.isEmpty())
                continue;
            const int port = raid.members.first().port;
            const bool partitioned = c.setup.layout != Layout::Blank;
            const int minor = 16 * (1 + e * kPorts + port) + (partitioned ? 1 : 0);
            const QString name
                = raid.name.isEmpty() ? QStringLiteral("RAID%1").arg(slot) : QString::fromLatin1(raid.name);
            mounts.append({ blockName(e, port) + (partitioned ? QStringLiteral("1") : QString()),
                            QStringLiteral("8:%1").arg(minor), QStringLiteral("/media/") + name,
                            QStringLiteral("ext4") });
        }
    }
    m_tree->setMounts(mounts);
}

BridgeSim::Disk BridgeSim::disk(int enclosure, int port) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.at(enclosure)->disks[port];
}

BridgeSim::Raid BridgeSim::raid(int enclosure, int slot) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.at(enclosure)->raids[slot];
}

std::uint16_t BridgeSim::controllerNumber(int enclosure) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.at(enclosure)->number;
}

QByteArray BridgeSim::controllerFlash(int enclosure, int flash) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.at(enclosure)->flashes[flash & 1];
}

void BridgeSim::setControllerFlash(int enclosure, int flash, int address, const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->flashes[flash & 1].replace(address, bytes.size(), bytes);
}

void BridgeSim::setRunningFlash(int enclosure, unsigned char flash)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->runningFlash = flash;
}

void BridgeSim::powerCycle(int enclosure)
{
    QString chip;
    {
        QMutexLocker lock(&m_mutex);
        Controller &c = *m_controllers.at(enclosure);
        c.armed.clear();
        const QByteArray &image = c.flashes[c.runningFlash & 1];
        const auto *bytes = reinterpret_cast<const unsigned char *>(image.constData());
        if (readLe16(bytes) == 0x197B) {
            c.versionWord = readLe16(bytes + 8);
            c.buildWord = readLe16(bytes + 12);
        }
        if (!c.plugged) {
            // Its chip's files wait for the plug with it: the host sees only the firmware it restarted with.
            c.unpluggedChip = restartedChipState(c.unpluggedChip, c.unpluggedFlash);
            return;
        }
        chip = chipFolder(enclosure);
    }
    QFile flash(chip + QStringLiteral("/zelk-flash"));
    if (!flash.open(QIODevice::ReadOnly))
        return;
    const QByteArray head = flash.read(kBridgeVersionEnd);
    flash.close();
    QFile state(chip + QStringLiteral("/zelk-chip"));
    if (!state.open(QIODevice::ReadOnly))
        return;
    const QByteArray before = state.readAll();
    state.close();
    const QByteArray after = restartedChipState(before, head);
    if (after != before && state.open(QIODevice::WriteOnly | QIODevice::Truncate))
        state.write(after);
}

void BridgeSim::setFlashBusyForever(int enclosure, bool stuck)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->busyForever = stuck;
}

void BridgeSim::setStuckErases(int enclosure, int count)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->stuckErases = count;
}

void BridgeSim::setFlashWriteProtected(int enclosure, int flash, bool protectedFlash)
{
    QMutexLocker lock(&m_mutex);
    m_controllers.at(enclosure)->writeProtected[flash & 1] = protectedFlash;
}

int BridgeSim::flashWrites(int enclosure, int flash) const
{
    QMutexLocker lock(&m_mutex);
    return m_controllers.at(enclosure)->spiRequests[flash & 1];
}

QByteArray BridgeSim::vendorSettings(int enclosure) const
{
    QMutexLocker lock(&m_mutex);
    return QByteArray(reinterpret_cast<const char *>(m_controllers.at(enclosure)->settings), 251);
}

void BridgeSim::setVendorSetting(int enclosure, int offset, unsigned char value)
{
    QMutexLocker lock(&m_mutex);
    if (offset >= 0 && offset < 251)
        m_controllers.at(enclosure)->settings[offset] = value;
}

QByteArray BridgeSim::notifications(int enclosure) const
{
    QMutexLocker lock(&m_mutex);
    return QByteArray(reinterpret_cast<const char *>(m_controllers.at(enclosure)->notifications), 10);
}

quint64 BridgeSim::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void BridgeSim::resetCounters()
{
    QMutexLocker lock(&m_mutex);
    m_requests = 0;
    m_overwritten = false;
}

bool BridgeSim::replyOverwritten() const
{
    QMutexLocker lock(&m_mutex);
    return m_overwritten;
}

// --- I/O -----------------------------------------------------------------------

void BridgeSim::opened(int fd, const QString &path)
{
    QMutexLocker lock(&m_mutex);
    ++m_requests;
    m_fdPaths.insert(fd, path); // the table hands over the resolved path
}

void BridgeSim::closing(int fd)
{
    QMutexLocker lock(&m_mutex);
    ++m_requests;
    m_fdPaths.remove(fd);
    if (fd == m_stopServiceAtClose && m_serviceStop)
        m_serviceStop();
    if (m_countFd >= 0) {
        // One write in place, padded to a fixed width: the benchmark times the closes that write it.
        const QByteArray text = QByteArray::number(m_requests).rightJustified(20, ' ') + '\n';
        if (::pwrite(m_countFd, text.constData(), size_t(text.size()), 0) != text.size())
            qWarning("BridgeSim: count file not written");
    }
}

void BridgeSim::setCountFile(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    if (m_countFd >= 0)
        ::close(m_countFd);
    m_countFd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool BridgeSim::applyConfig(Controller &c, const QByteArray &config)
{
    const auto *block = reinterpret_cast<const unsigned char *>(config.constData());
    // Removals, as the controller checks them before it changes anything: each entry names a disk
    // segment in a group, and the entries of one volume all name members of the same group. A block
    // that names a free segment, or members of two groups for one volume, is refused whole.
    QMap<int, int> removals; // volume index in the block -> RAID slot
    for (int e = 0; e < 20; ++e) {
        const unsigned char *entry = block + 16 * e;
        const unsigned char code = entry[0];
        if (code != 0xD8 && code != 0x98 && code != 0x99)
            continue;
        const int port = entry[4];
        const int segment = entry[5];
        int slot = -1;
        if (port < kPorts && segment < 2) {
            const unsigned char *member = c.disks[port].membership[segment];
            if (member[0] == 1 && member[1] < kPorts && c.raids[member[1]].valid)
                slot = member[1];
        }
        if (slot < 0 || removals.value(entry[1], slot) != slot) {
            qWarning("BridgeSim: configuration refused, entry %d names disk %d segment %d", e, port, segment);
            return false;
        }
        removals.insert(entry[1], slot);
    }
    // Creations: a bay with no disk, or a disk segment that already belongs to a group (one this
    // block does not remove), cannot join a group; such a block is refused whole too.
    for (int e = 0; e < 20; ++e) {
        const unsigned char *entry = block + 16 * e;
        if (entry[0] != 0xF4 && entry[0] != 0x04 && entry[0] != 0xB5)
            continue;
        const int port = entry[4];
        const int segment = entry[5] & 1;
        if (port >= kPorts)
            continue;
        if (!c.disks[port].present) {
            qWarning("BridgeSim: configuration refused, entry %d names disk %d, which is not there", e, port);
            return false;
        }
        const unsigned char *member = c.disks[port].membership[segment];
        if (member[0] == 1 && member[1] < kPorts && c.raids[member[1]].valid
            && !removals.values().contains(member[1])) {
            qWarning("BridgeSim: configuration refused, entry %d names disk %d segment %d of group %d", e,
                     port, segment, int(member[1]));
            return false;
        }
    }
    for (int slot : removals) {
        if (!c.raids[slot].valid)
            continue; // named by two volumes
        for (const RaidMember &m : c.raids[slot].members) {
            Disk &d = c.disks[m.port];
            std::memset(d.membership[m.segment], 0, 3);
            d.state = (d.membership[0][0] || d.membership[1][0]) ? 2 : 1;
            dropMemberData(c, m);
        }
        c.raids[slot] = Raid();
        c.rebuilding[slot] = -1;
    }
    for (int i = 0; i < 5; ++i) {
        const unsigned char *g = block + 320 + 32 * i;
        if (g[0] != 1)
            continue;
        int slot = 0;
        while (slot < kPorts && c.raids[slot].valid)
            ++slot;
        if (slot == kPorts)
            break;
        Raid raid;
        raid.valid = 1;
        raid.type = g[1];
        raid.capacity = readLe32(g + 12);
        raid.name = "RAID" + QByteArray::number(slot);
        raid.serial = "SIMRAID" + QByteArray::number(slot) + QByteArray::number(c.number);
        for (int e = 0; e < 20; ++e) {
            const unsigned char *entry = block + 16 * e;
            if ((entry[0] == 0xF4 || entry[0] == 0x04 || entry[0] == 0xB5) && entry[1] == i
                && entry[4] < kPorts)
                raid.members.append(
                    { entry[4], std::uint8_t(entry[5] & 1), readLe32(entry + 8), readLe32(entry + 12) });
        }
        c.raids[slot] = raid;
        c.rebuilding[slot] = -1;
        for (int m = 0; m < raid.members.size(); ++m) {
            Disk &d = c.disks[raid.members.at(m).port];
            unsigned char *ms = d.membership[raid.members.at(m).segment];
            ms[0] = 1;
            ms[1] = std::uint8_t(slot);
            ms[2] = std::uint8_t(m);
            if (d.state != 4)
                d.state = 2;
        }
        // A member that failed in its bay leaves the group made without it.
        const QVector<bool> lacking = membersLacking(c, slot);
        if (lacking.contains(true))
            c.raids[slot].status = keepsData(raid, lacking) ? 1 : 0;
    }
    reserveEnclosureSpares(c);
    c.notifications[4] |= 0x01;
    c.configured = true;
    return true;
}

void BridgeSim::dropMemberData(const Controller &c, const RaidMember &member)
{
    // The image is the disk scaled down: its first MiB holds the host's partition table and the
    // mailbox sectors, the rest the member's share of the disk in proportion to offset and size.
    int enclosure = 0;
    while (enclosure < m_controllers.size() && m_controllers.at(enclosure).get() != &c)
        ++enclosure;
    const Disk &d = c.disks[member.port];
    if (enclosure == m_controllers.size() || d.capacity == 0)
        return;
    const qint64 area = kImageBytes - kDataStart;
    const auto at
        = [&](qint64 units) { return kDataStart + area * qMin<qint64>(units, d.capacity) / d.capacity; };
    const qint64 from = at(member.offset);
    const qint64 to = at(qint64(member.offset) + member.size);
    const int fd
        = ::open(QFile::encodeName(imagePath(enclosure, member.port)).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    if (to > from && ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, from, to - from) != 0)
        qWarning("BridgeSim: the data of disk %d was not dropped", member.port);
    ::close(fd);
}

void BridgeSim::reserveEnclosureSpares(Controller &c)
{
    // The four-bay models keep the disks that a redundant group left out as enclosure spares, and
    // free them again once no such group remains.
    if (bayCount(c.setup.model) < 4)
        return;
    bool anyRedundant = false;
    for (const Raid &raid : c.raids)
        anyRedundant = anyRedundant || (raid.valid && redundant(raid));
    for (Disk &d : c.disks) {
        if (!d.present || d.state != 1)
            continue;
        if (anyRedundant && d.membership[0][0] == 0)
            d.membership[0][0] = 3;
        else if (!anyRedundant && d.membership[0][0] == 3)
            std::memset(d.membership[0], 0, 3);
    }
}

bool BridgeSim::reprobed(int fd)
{
    QMutexLocker lock(&m_mutex);
    ++m_requests;
    const Unit unit = m_units.value(m_fdPaths.value(fd), Unit());
    if (unit.enclosure < 0)
        return false;
    Controller &c = *m_controllers.at(unit.enclosure);
    const bool configured = std::exchange(c.configured, false);
    writeTree(unit.enclosure);
    if (configured && c.pullWhenConfigured >= 0) {
        removeDiskLocked(unit.enclosure, std::exchange(c.pullWhenConfigured, -1));
        writeTree(unit.enclosure);
    }
    if (configured && c.stopServiceWhenConfigured) {
        c.stopServiceWhenConfigured = false;
        m_stopServiceAtClose = fd;
    }
    return true;
}

bool BridgeSim::readFails(int fd, qint32 sector)
{
    QMutexLocker lock(&m_mutex);
    const Unit unit = m_units.value(m_fdPaths.value(fd));
    if (unit.enclosure < 0)
        return false;
    Controller &c = *m_controllers.at(unit.enclosure);
    if (c.readFaults > 0) {
        --c.readFaults;
        return true;
    }
    if (sector == 0 && c.readFaultsAfterSectorZero > 0) {
        c.readFaults = c.readFaultsAfterSectorZero;
        c.readFaultsAfterSectorZero = 0;
    }
    return false;
}

void BridgeSim::readSeen(int fd, qint32 sector)
{
    QMutexLocker lock(&m_mutex);
    ++m_requests;
    const QString path = m_fdPaths.value(fd);
    const Unit unit = m_units.value(path);
    if (unit.enclosure >= 0)
        m_controllers.at(unit.enclosure)->pendingReplies.remove(key(path, sector));
}

QByteArray BridgeSim::written(int fd, qint32 sector, const QByteArray &data)
{
    QMutexLocker lock(&m_mutex);
    ++m_requests;
    const QString path = m_fdPaths.value(fd);
    const Unit unit = m_units.value(path, Unit());
    if (unit.enclosure < 0 || data.size() != 512)
        return QByteArray();
    Controller &c = *m_controllers.at(unit.enclosure);
    if (!c.plugged)
        return QByteArray();
    const QString where = key(path, sector);
    if (c.pendingReplies.remove(where))
        m_overwritten = true;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const int type = handshakeType(bytes);
    if (type >= 0) {
        int &progress = c.handshakeProgress[where];
        if (type == BridgeFirmware::kHandshakeOrder[progress])
            ++progress;
        else
            progress = type == BridgeFirmware::kHandshakeOrder[0] ? 1 : 0;
        if (progress == 4) {
            c.armed.insert(where);
            progress = 0;
        }
        return QByteArray();
    }
    if (!c.armed.contains(where))
        return QByteArray();
    unsigned char plain[512];
    _Scrambling(bytes, plain, 512);
    if (readLe32(plain) != c.signature || readLe32(plain + 508) != sectorCrc(plain) || plain[11] != 0xFF)
        return QByteArray(); // not a command: plain data landing on the sector
    if (c.fault == Fault::Silence)
        return QByteArray();
    const QByteArray reply = answer(c, plain);
    if (c.bayChangePort >= 0 && plain[9] == c.bayChangeAfter[0] && plain[10] == c.bayChangeAfter[1]) {
        const int port = std::exchange(c.bayChangePort, -1);
        if (c.bayChange == BayChange::Pull)
            removeDiskLocked(unit.enclosure, port);
        else
            insertDiskLocked(unit.enclosure, port);
    }
    if (plain[9] == 3 && plain[10] == 4 && c.unplugWhenConfigured) {
        // The controller took the block and made its groups on its own power; the cable goes
        // while the host still waits for them, and the host never gets to see them.
        c.unplugWhenConfigured = false;
        c.configured = false;
        writeTree(unit.enclosure);
        unplugLocked(unit.enclosure);
        return QByteArray();
    }
    if (!reply.isEmpty())
        c.pendingReplies.insert(where);
    return reply;
}

bool BridgeSim::takeLostWriteAnswer()
{
    QMutexLocker lock(&m_mutex);
    const bool lost = m_loseWriteAnswer;
    m_loseWriteAnswer = false;
    return lost;
}

void BridgeSim::fillChipInfo(const Controller &c, unsigned char *data) const
{
    data[0] = c.setup.family == Family::JMB393 ? 0x93 : 0x62;
    data[1] = 0x01;
    writeLe16(data + 2, c.versionWord);
    // Levels the firmware offers: JBOD, RAID 0 and 1 everywhere; RAID 10 and 5 on the four-bay models.
    writeLe32(data + 4, bayCount(c.setup.model) >= 4 ? 0x00000007 : 0x00000001);
    std::memcpy(data + 20, "ZELK-SIM-CONTROLLER", 19);
    data[84] = 1;
    data[85] = 0x20; // fault bits: fan
    data[94] = 40; // enclosure temperature
    writeLe32(data + 156, c.buildWord);
    std::memcpy(data + 484, c.notifications, 10);
    writeLe16(data + 494, c.number);
}

QByteArray BridgeSim::answer(Controller &c, const unsigned char *plain)
{
    const unsigned char group = plain[9];
    const unsigned char id = plain[10];
    const std::uint32_t sequence = readLe32(plain + 4);
    if (group == 3 && id == 4) {
        // Taken as it comes, against the disks in the bays now: the host sees its groups (or the old
        // ones, where it was refused) once it reprobes.
        applyConfig(c, QByteArray(reinterpret_cast<const char *>(plain + 16), 480));
        if (c.fault == Fault::LostWriteAnswer) {
            c.fault = Fault::None;
            m_loseWriteAnswer = true;
        }
        // Counted where tests and users can see how often a configuration came.
        QFile count(m_folder + QStringLiteral("/configuration-blocks.txt"));
        if (count.open(QIODevice::Append))
            count.write("enclosure " + QByteArray::number(c.number) + '\n');
        return QByteArray(); // nothing to read back
    }

    unsigned char r[512];
    std::memset(r, 0, sizeof r);
    writeLe32(r, c.signature);
    writeLe32(r + 4, c.fault == Fault::StaleSequence ? sequence - 1 : sequence);
    r[9] = group;
    r[10] = id;
    r[11] = c.fault == Fault::BadStatus ? 1 : 0;
    unsigned char *data = r + replyDataOffset(group, id);

    if (group == 1 && id == 1) {
        fillChipInfo(c, data);
    } else if (group == 1 && id == 2) {
        c.number = readLe16(plain + 12);
        fillChipInfo(c, data);
    } else if (group == 1 && id == 3) {
        // The host took in a rebuild's progress: the rebuilds the controller started get on (one a test
        // put in place with startRebuild or setRaid stays where it was put). A device's rebuild takes
        // hours, so the host sees it run whoever else reads the enclosure meanwhile; here it goes on at
        // the pace of the host's poll, never of its other reads.
        const bool progressTaken = (c.notifications[5] & 0x01) && (plain[16 + 5] & 0x01);
        for (int i = 0; i < 10; ++i)
            c.notifications[i] &= std::uint8_t(~plain[16 + i]);
        for (int slot = 0; slot < kPorts && progressTaken && c.rebuildPace == RebuildPace::Host; ++slot) {
            if (c.raids[slot].valid && c.raids[slot].status == 2 && c.rebuilding[slot] >= 0)
                rebuildStep(c, slot);
        }
    } else if (group == 1 && id == 4) {
        data[1] = c.runningFlash;
    } else if (group == 4 && id == 1) {
        unsigned char record[480];
        std::memcpy(record, plain + 16, sizeof record);
        const int flash = record[3];
        const int length = qMin<int>(readLe16(record + 10), 256);
        const std::uint32_t address = readLe32(record + 12);
        if (flash > 1) {
            r[11] = 1; // no such flash
        } else {
            QByteArray &f = c.flashes[flash];
            const bool inside = int(address) + qMax(length, 1) <= f.size();
            const unsigned char cls = record[0], variant = record[1];
            if (cls == 0x31 && variant == 0x04) {
                c.busy[flash] = 0;
            } else if (cls == 0x31 && variant == 0x08) {
                record[16] = c.busy[flash] > 0 ? 1 : 0;
                if (c.busy[flash] > 0 && c.busy[flash] < 1000000)
                    --c.busy[flash];
            } else if (cls == 0x31 && variant == 0x00) {
                if (!c.writeProtected[flash])
                    f.fill(char(0xFF));
                // A stuck erase keeps its busy bit (until the status is cleared).
                c.busy[flash] = c.busyForever || c.stuckErases > 0 ? 1000000 : 3;
                if (c.stuckErases > 0)
                    --c.stuckErases;
                ++c.spiRequests[flash];
            } else if (cls == 0x31 && variant == 0x21 && inside) {
                const int start = int(address) / 4096 * 4096;
                if (!c.writeProtected[flash])
                    f.replace(start, 4096, QByteArray(4096, char(0xFF)));
                c.busy[flash] = 2;
                ++c.spiRequests[flash];
            } else if (cls == 0x33 && variant == 0xE5 && inside) {
                for (int i = 0; i < length && !c.writeProtected[flash]; ++i)
                    f[int(address) + i]
                        = char(uchar(f[int(address) + i]) & record[16 + i]); // flash bits only clear
                c.busy[flash] = 1;
                ++c.spiRequests[flash];
            } else if (cls == 0x33 && variant == 0xE9 && inside) {
                std::memcpy(record + 16, f.constData() + address, size_t(length));
            } else {
                r[11] = 1;
            }
        }
        std::memcpy(data, record, sizeof record);
    } else if (group == 2 && id == 1) {
        for (int p = 0; p < kPorts; ++p) {
            const Disk &d = c.disks[p];
            unsigned char *e = data + 80 * p;
            if (!d.present)
                continue;
            putAta(e, d.model, 40);
            putAta(e + 40, d.serial, 20);
            writeLe32(e + 60, d.capacity);
            std::memcpy(e + 65, d.membership[0], 3);
            std::memcpy(e + 69, d.membership[1], 3);
            e[72] = d.state;
            e[74] = 3;
            e[75] = std::uint8_t(d.errors & 0x3F);
            e[77] = std::uint8_t(d.errors >> 6);
            writeLe16(e + 78, 0x0200);
        }
    } else if (group == 2 && id == 2) {
        const int port = plain[12];
        if (port >= kPorts) {
            r[11] = 1;
        } else if (c.disks[port].present) {
            const Disk &d = c.disks[port];
            putAta(data + 68, d.firmware, 8);
            for (int k = 0; k < 2; ++k) {
                if (d.membership[k][0] == 0 || d.membership[k][0] == 3)
                    continue; // no group's member (an enclosure spare belongs to none)
                const Raid &raid = c.raids[d.membership[k][1] % kPorts];
                const RaidMember member = raid.members.value(d.membership[k][2]);
                putAta(data + 132 + 128 * k, raid.name, 40);
                putAta(data + 172 + 128 * k, raid.serial, 20);
                writeLe32(data + 204 + 128 * k, member.offset);
                writeLe32(data + 208 + 128 * k, member.size);
            }
        }
    } else if (group == 3 && id == 2) {
        const int slot = plain[12];
        if (slot >= kPorts) {
            r[11] = 1;
        } else if (c.raids[slot].valid) {
            const Raid &raid = c.raids[slot];
            putAta(data + 4, raid.name, 40);
            putAta(data + 44, raid.serial, 20);
            writeLe32(data + 64, raid.capacity);
            data[68] = raid.valid;
            data[70] = raid.status;
            data[84] = raid.type;
            data[85] = std::uint8_t(raid.members.size());
            writeLe16(data + 90, raid.flags);
            // The member being rebuilt: a rebuild chained onto another shows by it.
            data[93] = std::uint8_t(std::max(0, c.rebuilding[slot]));
            writeLe32(data + 96, raid.progress);
            writeLe16(data + 100, raid.priorityBits);
            std::memcpy(data + 124, raid.password.leftJustified(8, '\0').constData(), 8);
            for (int m = 0; m < raid.members.size() && m < kPorts; ++m) {
                unsigned char *entry = data + 164 + 32 * m;
                entry[0] = 1;
                entry[6] = raid.members.at(m).segment;
                entry[7] = raid.members.at(m).port;
                writeLe32(entry + 8, raid.members.at(m).offset);
                writeLe32(entry + 12, raid.members.at(m).size);
            }
        }
    } else if (group == 2 && id == 3) {
        const int port = plain[12];
        const std::uint16_t features = readLe16(plain + 18);
        const std::uint8_t command = std::uint8_t(readLe16(plain + 30));
        unsigned char *ata = data + 16;
        if (port >= kPorts || !c.disks[port].present) {
            r[11] = 1;
        } else if (command == 0xEC) {
            const Disk &d = c.disks[port];
            putAta(ata + 54, d.model, 40);
            writeLe16(ata + 434, d.ssd ? 1 : 7200);
        } else if (command == 0xB0 && features == 0xD0) {
            writeLe16(ata, 0x0010);
            const unsigned char attributes[3][2] = { { 194, 0 }, { 9, 1 }, { 5, 2 } };
            for (int i = 0; i < 3; ++i) {
                unsigned char *entry = ata + 2 + 12 * i;
                entry[0] = attributes[i][0];
                writeLe16(entry + 1, 0x0022);
                entry[3] = 100;
                entry[4] = 100;
                entry[5] = i == 0 ? c.disks[port].temperature : std::uint8_t(10 * i);
            }
        } else if (command == 0xB0 && features == 0xD1) {
            writeLe16(ata, 0x0010);
            for (int i = 0; i < 3; ++i) {
                ata[2 + 12 * i] = i == 0 ? 194 : 9;
                ata[3 + 12 * i] = std::uint8_t(10 + i);
            }
        }
    } else if (group == 6 && (id == 1 || id == 4 || id == 0x0E)) {
        const unsigned char *block = plain + 16;
        if (id == 4) {
            c.settings[2] = block[2];
            c.settings[42] = block[42];
        } else if (id == 1) {
            std::memcpy(c.settings + 44, block + 44, 12);
            std::memcpy(c.settings + 96, block + 96, 10);
        } else {
            c.settings[32] = block[0];
            c.settings[34] = block[1];
            c.settings[35] = block[32];
            c.settings[36] = block[33];
        }
    } else if (group == 6) {
        std::memcpy(data, c.settings, sizeof c.settings);
        if (id == 0x12) {
            data[84] = data[85] = data[86] = c.setup.family == Family::JMB393 ? 1 : 0;
        } else if (id == 0x0F) {
            for (int p = 0; p < 4; ++p)
                data[60 + p] = c.disks[p].present ? c.disks[p].temperature : 0;
        } else if (id == 6) {
            writeLe16(data + 6, 1500);
            writeLe16(data + 132, 0);
        }
    } else if (group == 3 && id == 6) {
        const int slot = plain[12];
        if (slot < kPorts) {
            Raid &raid = c.raids[slot];
            const unsigned char *block = plain + 12;
            if (block[1] & 1)
                raid.name
                    = QByteArray(reinterpret_cast<const char *>(block + 4), 40).replace('\0', "").left(40);
            if (block[1] & 2)
                raid.password = QByteArray(reinterpret_cast<const char *>(block + 68), 8);
            if (block[1] & 4)
                raid.priorityBits = readLe16(block + 76);
            if (block[1] & 8)
                raid.standbyTimer = readLe16(block + 78);
        }
    } else if (group == 1 && id == 7) {
        c.autoRebuild = plain[16];
    }

    unsigned char out[512];
    _Scrambling(r, out, 512);
    if (c.fault == Fault::CorruptReadBack)
        out[5] ^= 0x10;
    return QByteArray(reinterpret_cast<const char *>(out), 512);
}
