// Discovery of the bridge controllers: numbering, slots, registration.
#include "JMRuriRerMan.h"

#include "BridgeModels.h"
#include "DiskNumbering.h"
#include "HostRoot.h"
#include "JMCommands.h"
#include "Logger.h"
#include "MailboxSectorChooser.h"
#include "MailboxTransport.h"
#include "OSXJMDetector.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerUtilsMac.h"
#include "SysfsDevices.h"

#include <QSet>

#include <cstring>
#include <memory>

using namespace JMBridgeState;

namespace {

// One discovery builds its result here. g_numbers and the kept controller records take it over at
// the end of initAllController, while g_slots is written directly during the passes.
struct WorkingState
{
    _JMCONTROLLER records[kSlots];
    JMNumberRecord numbers[kSlots];
    /// The enclosures the last discovery registered: the window shows them.
    QSet<QString> stayed;
    /// Per slot, what the registry shows where it is not the record read (null: the record read).
    std::unique_ptr<_CONTROLLER_INFO> shown[kSlots];
};

/// The disk or group record @p shown with the host's disk of @p now (its node and use).
template<typename Record> Record withHostDiskOf(Record shown, const Record &now)
{
    // The record arrives by value, so the caller's stored view stays as it was and only the
    // returned copy carries the fresh host fields.
    shown.hostDiskState = now.hostDiskState;
    shown.hostDiskNumber = now.hostDiskNumber;
    shown.hostDiskUsed = now.hostDiskUsed;
    return shown;
}

/// @p read with the disks and groups of @p shown, each with the host's disk of now.
void showDisksAndGroupsOf(const _CONTROLLER_INFO &shown, _CONTROLLER_INFO &read)
{
    for (int p = 0; p < RuriRer::kDiskSlots; ++p)
        read.sataPorts[p] = withHostDiskOf(shown.sataPorts[p], read.sataPorts[p]);
    for (int r = 0; r < RuriRer::kRaidSlots; ++r)
        read.raidPorts[r] = withHostDiskOf(shown.raidPorts[r], read.raidPorts[r]);
}

/// The sector's content read before the handshake, written back on every path after.
class KeptSector
{
public:
    KeptSector(int fd, int sector)
        : m_fd(fd)
        , m_sector(sector)
    {
    }
    bool read()
    {
        // Only a full 512-byte read counts. After a short one m_kept stays false and the
        // destructor writes nothing, so a half-filled buffer never lands on the disk.
        m_kept = pIPCHelper && pIPCHelper->readdev(m_fd, m_data, m_sector) == 512;
        return m_kept;
    }
    ~KeptSector()
    {
        if (m_kept)
            MailboxTransport::restoreKeptSector(m_fd, m_data, m_sector);
    }

private:
    int m_fd;
    int m_sector;
    bool m_kept = false;
    unsigned char m_data[512] = {};
};

// Reset gives each controller that answers the number 1, which Probe takes as "no slot yet" and
// replaces with a slot's number. Without a Reset pass, Probe finds the numbers given earlier and
// keeps the slots.
enum class Pass { Reset, Probe };

// Gives 0 when the disk is not found, which probeName reads as "not an adapter".
std::uint16_t adapterProductId(int diskNumber)
{
    HostPlatform::BlockDisk disk;
    if (!HostPlatform::SysfsDevices::diskByNumber(diskNumber, &disk))
        return 0;
    return HostPlatform::driveAdapterProductId(disk.mediaName());
}

// Talks to the controller behind one disk node and, in the Probe pass, ties it to a slot. Several
// disks of one enclosure may come through here: the first fills the slot's identity, the later
// ones only renew the path and sector.
void probeName(Pass pass, int diskNumber, const QString &name, WorkingState &work, bool &diskAccessFailed)
{
    const QString path = HostPlatform::HostRoot::path(QStringLiteral("/dev/") + name);
    const QByteArray pathText = path.toUtf8();
    JMRawDevice device;
    if (!device.open(path)) {
        QCOMMON_LOG(Debug, "[RURIRer] InitAllController opendev %s fail: %d", pathText.constData(),
                    device.lastError());
        // Only a refusal for lack of rights raises the flag; a node that fails to open for another
        // reason is just skipped.
        if (pass == Pass::Reset && (device.lastError() == EPERM || device.lastError() == EACCES))
            diskAccessFailed = true;
        return;
    }
    const int fd = device.fd();
    const int sector = JMRuriRerMan::_FindUnusedSector(fd);
    // Sector numbers up to 10 are refused before anything is written to the disk.
    // updateFirmwareInfo applies the same limit to the stored sector.
    if (sector <= 10)
        return;
    // Declared after the device, so it is destroyed first: on each return below, the sector is put
    // back while the descriptor is still open.
    KeptSector kept(fd, sector);
    if (!kept.read()) {
        if (pass == Pass::Probe)
            QCOMMON_LOG(Debug, "[RURIRer] InitAllController %s pread fail", pathText.constData());
        return;
    }
    // Must come after the read above, or the bytes kept for restoring would be the mailbox's own
    // and the disk's content would be lost.
    MailboxTransport::writeHandshake(fd, sector);
    std::uint32_t signature = 0;
    unsigned char chip[JMCommands::kChipInfoLength];
    // This doubles as the test for a controller: a disk that gives no chip information is left
    // here without a slot. It also fills the signature that assignNumber needs.
    if (!JMCommands::_GetChipInfo(fd, sector, &signature, chip)) {
        if (pass == Pass::Probe)
            QCOMMON_LOG(Debug, "[RURIRer] InitAllController %s handshake fail", pathText.constData());
        return;
    }
    if (pass == Pass::Reset) {
        JMCommands::assignNumber(fd, sector, &signature, 1);
        return;
    }

    const int number = MailboxCodec::readLe16(chip + JMCommands::kControllerNumberOffset);
    int slot = -1;
    // An unnumbered controller takes the lowest free slot. With slots 0 and 1 in use it gets slot
    // 2 and the number kFirstNumber + 2; another disk of the same enclosure that then reports this
    // number goes through the next branch to the same slot.
    if (number == 0 || number == 1) {
        for (int k = 0; k < kSlots; ++k) {
            if (!work.numbers[k].inUse) {
                slot = k;
                break;
            }
        }
        if (slot < 0) {
            QCOMMON_LOG(Debug, "[RURIRer] InitAllController %s no free controller slot",
                        pathText.constData());
            return;
        }
        work.numbers[slot] = { true, g_numbers[slot].number };
        JMCommands::assignNumber(fd, sector, &signature, g_numbers[slot].number);
    } else if (number >= kFirstNumber && number < kFirstNumber + kSlots) {
        // The reverse of the numbering in initAllController: kFirstNumber + 2 leads back to slot
        // 2.
        slot = number - kFirstNumber;
        // A slot another enclosure took in this discovery is not mixed with this controller.
        if (work.numbers[slot].inUse && g_slots[slot].signature != 0) {
            JMBridgeUsbIdentity identity;
            // Signatures are zeroed before the Probe pass, so a nonzero one was set by an earlier
            // disk of this pass. The same location text means another disk of the same enclosure,
            // which may go on; otherwise the slot stays with its first owner.
            if (!OSXJMDetector::JMControllerInfoFromDriveNumEx(diskNumber, identity)
                || identity.locationText != g_slots[slot].locationText) {
                QCOMMON_LOG(Debug, "[RURIRer] InitAllController %s number %d is taken", pathText.constData(),
                            number);
                return;
            }
        }
        work.numbers[slot] = { true, std::uint16_t(number) };
    } else {
        QCOMMON_LOG(Debug, "[RURIRer] InitAllController %s unexpected number %d", pathText.constData(),
                    number);
        return;
    }

    JMControllerSlot &target = g_slots[slot];
    // Both fields are zero until a disk of this pass has identified the slot, so the identity
    // comes from the first disk that can give one.
    if (target.productId == 0 || target.signature == 0) {
        JMBridgeUsbIdentity identity;
        if (OSXJMDetector::JMControllerInfoFromDriveNumEx(diskNumber, identity)) {
            target.productId = identity.productId;
            target.signature = identity.vendorId;
            target.diskNumber = diskNumber;
            target.locationText = identity.locationText;
            // The byte array may hold a terminator before its end, so the text stops there. It is
            // cut to kDeviceIdChars because getCtrlIndex compares a serial cut to the same length.
            target.deviceId
                = QString::fromUtf8(identity.deviceId.constData(),
                                    int(qstrnlen(identity.deviceId.constData(), identity.deviceId.size())))
                      .left(kDeviceIdChars);
        } else if (const std::uint16_t adapter = adapterProductId(diskNumber)) {
            // A drive adapter has no USB identity: its id comes from the controller's flash later.
            target.productId = adapter;
            // No USB vendor id exists here, so the signature from the handshake fills the field
            // that marks the slot as identified.
            target.signature = signature;
            target.diskNumber = diskNumber;
            // Slots outlive a discovery, so the texts of an earlier occupant are removed. The
            // empty device id is also what makes finishSlot read the flash.
            target.locationText.clear();
            target.deviceId.clear();
        } else {
            // Gives back the slot claimed above, so that a later disk can take it.
            work.numbers[slot].inUse = false;
            QCOMMON_LOG(Debug, "[RURIRer] InitAllController %s JMControllerInfoFromDriveNum fail",
                        pathText.constData());
            return;
        }
    }
    if (work.numbers[slot].inUse) {
        // Sector and path are written together because the sector was chosen on this very node;
        // later mailbox commands open the path and use the sector with it.
        target.sector = std::uint32_t(sector);
        target.devicePath = path.left(128);
    }
}

void runPass(Pass pass, const QMap<int, QStringList> &disks, WorkingState &work, bool &diskAccessFailed)
{
    for (auto it = disks.constBegin(); it != disks.constEnd(); ++it) {
        if (it.key() == 0)
            continue;
        if (pass == Pass::Reset)
            QCOMMON_LOG(Debug, "[RURIRer] InitAllController drive %d", it.key());
        // Only the whole disk carries a mailbox: a partition's sectors belong to its file system.
        const QString whole = HostPlatform::DiskNumbering::deviceName(it.key());
        for (const QString &name : it.value()) {
            if (name == whole)
                probeName(pass, it.key(), name, work, diskAccessFailed);
        }
    }
}

/// Fills the descriptor fields and, on later discoveries, the change-detection snapshot. False: not
/// registered.
bool finishSlot(int k, WorkingState &work)
{
    _JMCONTROLLER &record = work.records[k];
    const std::uint16_t productId = g_slots[k].productId;
    // These two product ids are the ones whose device id probeName may have left empty. The id is
    // taken from bytes 64 to 83 of the flash block, 20 characters at most.
    if ((productId == 0x0100 || productId == 0x0101) && g_slots[k].deviceId.isEmpty()) {
        unsigned char block[256] = {};
        // Only printable text counts as an id: an erased block reads 0xFF.
        bool printable = JMRuriRerMan::_ReadControllerFlash(k, sizeof block, block) == 0 && block[64] != 0;
        // Stops at the terminator or at the first unprintable byte. "AB12" followed by 0 passes,
        // while 0xFF in byte 64 fails at once and the device id stays empty.
        for (int i = 64; printable && i < 84 && block[i] != 0; ++i)
            printable = block[i] >= 0x20 && block[i] < 0x7F;
        if (printable)
            g_slots[k].deviceId
                = QString::fromLatin1(reinterpret_cast<const char *>(block + 64),
                                      int(qstrnlen(reinterpret_cast<const char *>(block + 64), 20)))
                      .trimmed();
        else
            QCOMMON_LOG(Debug, "[RURIRer] InitAllController PXA-B7KR _GetDeviceSerialNumber failure");
    }
    if (!JMRuriRerMan::_GetControllerInfo(k, &record)) {
        // Registered under an empty serial, its manager would never find its slot.
        work.numbers[k].inUse = false;
        return false;
    }
    _CONTROLLER_INFO &info = record.info;
    JMRecords::applyProductDescriptor(g_slots[k].productId, &info);
    std::memset(record.locationText, 0, sizeof record.locationText);
    qstrncpy(record.locationText, g_slots[k].locationText.toLatin1().constData(), sizeof record.locationText);
    // The first discovery has no earlier state to compare with: kept records are dropped, and the
    // slot skips the registration and the shown view below.
    if (g_discoveryCount == 0) {
        clearControllerRecords();
        return true;
    }
    const QString deviceId = QString::fromUtf8(info.deviceId);
    bool pending = true; // an unreadable state counts as changed
    JMRawDevice device;
    if (!device.open(g_slots[k].devicePath)) {
        QCOMMON_LOG(Debug, "[RURIRer] InitAllController opendev %s fail: %d",
                    g_slots[k].devicePath.toUtf8().constData(), device.lastError());
    } else {
        unsigned char chip[JMCommands::kChipInfoLength];
        if (JMCommands::_GetChipInfo(device.fd(), int(g_slots[k].sector), &g_slots[k].signature, chip)) {
            const unsigned char *n = chip + JMCommands::kNotificationOffset;
            // Only the low six bits of the first byte and the low five of the fifth count. A first
            // byte of 0x40 alone gives no pending change, a fifth byte of 0x10 does.
            pending = (n[0] & 0x3F) || (n[4] & 0x1F);
        }
        device.close();
    }
    // An enclosure the window shows already is told its disks' and groups' changes by a poll, which
    // compares them with the record it told, once and with their events: a rescan that read them anew (a
    // disk's node went or came) keeps showing what the window was shown, and the next poll looks at it.
    const bool stayed = work.stayed.contains(deviceId.left(kDeviceIdChars));
    auto shown = std::make_unique<_CONTROLLER_INFO>();
    // The order matters: registerController has to run for new enclosures too, so it stands first,
    // and lastShown is asked only for one that stayed.
    if (registerController(deviceId, record, pending || stayed) && stayed
        && lastShown(deviceId, shown.get())) {
        // Starts from the fresh reading, so the controller's own fields are current and only disks
        // and groups go back to the shown state. work.records keeps the reading unchanged.
        work.shown[k] = std::make_unique<_CONTROLLER_INFO>(info);
        showDisksAndGroupsOf(*shown, *work.shown[k]);
        markLookDue(deviceId);
    } else {
        // With no earlier view to hold on to, what was just read becomes the view later changes
        // are measured against.
        setLastShown(deviceId, info);
    }
    return true;
}

} // namespace

int JMRuriRerMan::_FindUnusedSector(int fd)
{
    // The chooser sees the disk only through this read function, which reports a short read or an
    // absent helper as a failure.
    MailboxSectorChooser chooser([fd](int sector, unsigned char *out) {
        return pIPCHelper && pIPCHelper->readdev(fd, out, sector) == 512;
    });
    return chooser.choose();
}

// Finds the enclosures, fills the map with a manager and a record for each, and returns how many
// were found. The write lock is held throughout, so getCtrlIndex waits until the slots are
// consistent again. Entries of the map whose serial is not found this time are left as they are.
int JMRuriRerMan::initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool keepNumbers,
                                    bool &diskAccessFailed)
{
    QWriteLocker lock(&moduleLock());
    const QMap<int, QStringList> disks = RuriRerUtilsMac::getJMDisks();
    diskAccessFailed = false;
    WorkingState work;
    std::memset(static_cast<void *>(work.records), 0, sizeof work.records);
    // Has to be collected before the passes, which overwrite the slots' device ids.
    for (int k = 0; k < kSlots && g_discoveryCount > 0; ++k) {
        if (g_numbers[k].inUse && !g_slots[k].deviceId.isEmpty())
            work.stayed.insert(g_slots[k].deviceId);
    }
    if (g_discoveryCount == 0) {
        for (int k = 0; k < kSlots; ++k) {
            g_slots[k] = JMControllerSlot();
            // Slot k keeps the number kFirstNumber + k from here on; later discoveries change only
            // inUse.
            g_numbers[k] = { false, std::uint16_t(kFirstNumber + k) };
        }
        g_configuringId.clear();
    }
    MailboxCodec::_CrcInit();
    if (!keepNumbers || g_discoveryCount == 0)
        runPass(Pass::Reset, disks, work, diskAccessFailed);
    // Cleared between the passes because probeName takes nonzero values as set by this Probe pass.
    // Left over from the last discovery, they would keep an old identity in the slot.
    for (JMControllerSlot &slot : g_slots) {
        slot.productId = 0;
        slot.signature = 0;
    }
    runPass(Pass::Probe, disks, work, diskAccessFailed);
    // The result needs no check here: a slot that fails has its inUse cleared, and the next loop
    // passes over it.
    for (int k = 0; k < kSlots; ++k) {
        if (work.numbers[k].inUse)
            finishSlot(k, work);
    }
    for (int k = 0; k < kSlots; ++k) {
        if (!work.numbers[k].inUse)
            continue;
        const _CONTROLLER_INFO &info = work.records[k].info;
        const QString serial = QString::fromUtf8(info.deviceId);
        auto *manager = new JMRuriRerMan;
        manager->setSerial(serial);
        manager->setProductId(info.productId);
        // The map entry owns this copy and the manager; both live until a later discovery finds
        // the same serial.
        auto *copy = new _CONTROLLER_INFO(work.shown[k] ? *work.shown[k] : info);
        const auto previous = map.value(serial);
        if (previous.manager) {
            // Pointers taken from the old entry end here, so nobody may hold them across a
            // discovery.
            delete previous.manager;
            delete previous.info;
        }
        _RURIRER_CONTROLLER_INFO entry;
        entry.info = copy;
        entry.manager = manager;
        map.insert(serial, entry);
    }
    ++g_discoveryCount;
    int count = 0;
    for (int k = 0; k < kSlots; ++k) {
        g_numbers[k].inUse = work.numbers[k].inUse;
        if (work.numbers[k].inUse)
            ++count;
    }
    // Slots are searched among the first controller-count slots: keep the found ones there.
    g_controllerCount = 0;
    // The count reaches up to the highest used slot, gaps included: with slots 0 and 2 in use it
    // is 3, while the function returns 2. Unused slots lose their device id so that no serial
    // matches them.
    for (int k = 0; k < kSlots; ++k) {
        if (work.numbers[k].inUse)
            g_controllerCount = k + 1;
        else
            g_slots[k].deviceId.clear();
    }
    // The records as read are stored, not the views in work.shown.
    setControllerRecords(work.records);
    return count;
}

// Finds the slot by serial on each call, since a discovery may move an enclosure to another slot.
// Gives -1 for an empty or unknown serial.
int JMRuriRerMan::getCtrlIndex() const
{
    if (m_serial.isEmpty())
        return -1;
    QReadLocker lock(&moduleLock());
    for (int k = 0; k < g_controllerCount && k < kSlots; ++k) {
        if (g_numbers[k].inUse && g_slots[k].deviceId == m_serial.left(kDeviceIdChars))
            return k;
    }
    return -1;
}

void JMRuriRerMan::_ConfigRAIDFinished()
{
    g_configuring = false;
    g_configuringId.clear();
}

bool JMRuriRerMan::_DeviceConfigComplete(const QString &id)
{
    // False only while a different enclosure is being configured. The enclosure under
    // configuration itself gets true, and so does everyone when no id is recorded.
    if (g_configuring && !g_configuringId.isEmpty()
        && g_configuringId.left(kDeviceIdChars) != id.left(kDeviceIdChars))
        return false;
    return true;
}
