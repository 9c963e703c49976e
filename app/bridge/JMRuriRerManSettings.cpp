// Vendor settings (buzzer, LEDs, limits, RAID mode), RAID parameters and enclosure health.
#include "JMRuriRerMan.h"

#include "JMCommands.h"
#include "Logger.h"
#include "MailboxTransport.h"
#include "QIPCRAIDHelper.h"

#include <cstring>

using namespace JMBridgeState;

namespace {

// Reads and changes the controller's own settings by commands sent through its mailbox sector,
// copying bytes between fixed places in a settings block and the caller's structure. An operation
// finds its slot and builds a Mailbox, which holds the controller's access and the open device
// until it goes out of scope. The minimum sector is 28 for the buzzer, LEDs, limits and RAID mode,
// and 11 for the rebuild settings and system information. Reading the RAID mode also stores it in
// the live controller record, and the int form of getRAIDMode judges from that record without
// asking the device.
constexpr int kBlock = 251;

bool isEnclosureProduct(std::uint16_t productId)
{
    switch (productId) {
    case 0x0012:
    case 0xE013:
    case 0x0013:
    case 0xE014:
    case 0x0014:
    case 0xE015:
        return true;
    default:
        return false;
    }
}

/// The controller's device for one operation: the controller's access is taken first, then
/// the device opened with its mailbox checked against a minimum sector. The device closes
/// before the access is given back.
class Mailbox
{
public:
    Mailbox(int slot, int pauseMs, std::uint32_t minimumSector)
        : m_slot(slot)
        , m_access(slot)
    {
        // Tested left to right: without the access the device is not opened. A sector below the
        // minimum leaves ok() false, so callers test ok() before they send a command.
        m_ok = m_access.ok() && m_device.open(g_slots[slot].devicePath, 5, pauseMs)
            && g_slots[slot].sector >= minimumSector;
    }
    bool ok() const { return m_ok; }
    int fd() const { return m_device.fd(); }
    int sector() const { return int(g_slots[m_slot].sector); }
    // Points at the slot's own signature, not a copy, so successive operations on one controller
    // work with the same value.
    std::uint32_t *signature() { return &g_slots[m_slot].signature; }
    /// Vendor-settings read of @p id into a 512-byte buffer (block at offset 0).
    bool read(unsigned char id, unsigned char *block)
    {
        // Reads and writes share the leading 6 and differ in the id: the buzzer is read with 3 and
        // written with 4, the LEDs with 0 and 1. After a failed read the block must not be used.
        const unsigned char command[2] = { 6, id };
        return JMCommands::invoke(fd(), sector(), signature(), command, 2, block);
    }
    bool write(unsigned char id, const unsigned char *block, const char *failLine)
    {
        // Two header bytes and the 251-byte block make a 253-byte command. The reply is received
        // but not looked at; success is what invoke returns.
        unsigned char command[2 + kBlock] = { 6, id };
        std::memcpy(command + 2, block, kBlock);
        unsigned char reply[512];
        if (JMCommands::invoke(fd(), sector(), signature(), command, sizeof command, reply))
            return true;
        QCOMMON_LOG(Debug, "[RURIRer] _vendorSetSettings _InvokeCommand failed");
        QCOMMON_LOG(Debug, "%s", failLine);
        return false;
    }
    void close() { m_device.close(); }

private:
    int m_slot;
    // Must stay declared before m_device: members are destroyed in reverse order, which closes the
    // device while the access is still held.
    JMControllerAccess m_access;
    JMRawDevice m_device;
    bool m_ok = false;
};

} // namespace

bool JMRuriRerMan::getVendorSetBuzzer(BUZZER_STATUS &status)
{
    // Set before the checks, so the caller has a defined value even when the call fails.
    status = BUZZER_SILENT;
    const int slot = getCtrlIndex();
    if (!isEnclosureProduct(m_productId) || slot < 0)
        return false;
    Mailbox box(slot, 500, 28);
    unsigned char block[512];
    // An unreadable buzzer is reported as a failure, not as a silent one.
    if (!box.ok() || !box.read(3, block))
        return false;
    if (block[2] != 0)
        status = BUZZER_SOUNDING;
    return true;
}

bool JMRuriRerMan::setVendorSetBuzzer(BUZZER_STATUS status)
{
    const int slot = getCtrlIndex();
    if (!isEnclosureProduct(m_productId) || slot < 0)
        return false;
    Mailbox box(slot, 500, 28);
    if (!box.ok())
        return false;
    unsigned char block[kBlock] = {};
    // The flag goes into two places of the block, while the read above looks at byte 2.
    block[2] = block[42] = status == BUZZER_SOUNDING ? 1 : 0;
    return box.write(4, block, "[RURIRer] SetVendorSetBuzzer _vendorSetSettings failed");
}

bool JMRuriRerMan::getVendorLEDSettings(unsigned char settings[22])
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !settings)
        return false;
    Mailbox box(slot, 500, 28);
    unsigned char block[512];
    if (!box.ok() || !box.read(0, block))
        return false;
    // The 22 bytes come from two runs: settings 0 to 10 from block 44 to 54, settings 11 to 20
    // from block 96 to 105. Setting 21 is block byte 55, the one right after the first run. The
    // setter below uses the same layout and must change with it.
    std::memcpy(settings, block + 44, 11);
    std::memcpy(settings + 11, block + 96, 10);
    settings[21] = block[55];
    return true;
}

bool JMRuriRerMan::setVendorLEDSettings(const unsigned char settings[22])
{
    const int slot = getCtrlIndex();
    if (!isEnclosureProduct(m_productId) || slot < 0 || !settings)
        return false;
    Mailbox box(slot, 500, 28);
    if (!box.ok())
        return false;
    unsigned char block[kBlock] = {};
    std::memcpy(block + 44, settings, 11);
    std::memcpy(block + 96, settings + 11, 10);
    block[55] = settings[21];
    return box.write(1, block, "[RURIRer] SetVendorLEDSettings _vendorSetSettings failed");
}

// Turns a status into the 22-byte layout and passes it to the array overload. The range test
// relies on LED_OFF being the lowest and LED_LOCATE_2 the highest accepted value.
bool JMRuriRerMan::setVendorLEDSettings(LED_STATUS status)
{
    if (!isEnclosureProduct(m_productId) || status < LED_OFF || status > LED_LOCATE_2)
        return false;
    unsigned char led[22] = {};
    if (status == LED_OFF) {
        // Switching off sends the all-zero settings just when the current first byte is non-zero.
        // The read has given the access back before the write takes it again.
        unsigned char current[22] = {};
        if (!getVendorLEDSettings(current) || current[0] == 0)
            return true;
        return setVendorLEDSettings(static_cast<const unsigned char *>(led));
    }
    led[0] = led[21] = 1;
    // These two products use the second run: LED_LOCATE_2 sets settings 11 and 15, which land in
    // block bytes 96 and 100.
    if (m_productId == 0x0012 || m_productId == 0xE013) {
        led[8] = 1;
        if (status == LED_LOCATE_2)
            led[11] = led[15] = 1;
        else
            led[12] = led[13] = 1;
    } else {
        led[9] = 1;
        // Four alternate bytes are set: 1, 3, 5, 7 for LED_LOCATE_2, and 2, 4, 6, 8 for the other
        // lit states.
        const int first = status == LED_LOCATE_2 ? 1 : 2;
        for (int b = first; b <= first + 6; b += 2)
            led[b] = 1;
    }
    return setVendorLEDSettings(static_cast<const unsigned char *>(led));
}

bool JMRuriRerMan::getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !limits)
        return false;
    // Cleared ahead of the exchange, so a failed read leaves zeros rather than old limits.
    std::memset(limits, 0, 9);
    Mailbox box(slot, 100, 28);
    unsigned char block[512];
    if (!box.ok())
        return false;
    if (!box.read(0x0D, block)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetVendorLimitInfo _InvokeCommand failed");
        return false;
    }
    std::memcpy(limits, block + 32, 9);
    return true;
}

bool JMRuriRerMan::getRAIDMode(RAID_MODE &mode)
{
    mode = RAID_MODE_NOT_READ;
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    Mailbox box(slot, 100, 28);
    if (!box.ok())
        return false;
    // The handshake writes to the mailbox sector, so its content is kept first and put back at the
    // end whether or not the mode was read. If it cannot be kept, nothing is written.
    unsigned char kept[512];
    if (pIPCHelper->readdev(box.fd(), kept, box.sector()) != 512)
        return false;
    bool ok = false;
    if (MailboxTransport::writeHandshake(box.fd(), box.sector())) {
        unsigned char block[JMCommands::kRaidModeLength];
        ok = JMCommands::_GetRaidModeFromVendorSettings(box.fd(), box.sector(), box.signature(), block);
        if (ok) {
            QMutexLocker record(&recordLock(slot));
            _JMCONTROLLER &live = g_JMControllers[slot];
            live.raidMode = block[84];
            live.raidModeValue = std::uint16_t(block[85] | block[86] << 8);
            // Software needs bytes 84, 85 and 86 all non-zero. With 1, 1, 0 the mode is hardware.
            mode = (block[84] && block[85] && block[86]) ? RAID_MODE_SOFTWARE : RAID_MODE_HARDWARE;
        } else {
            QCOMMON_LOG(Debug, "[RURIRer] GetRAIDMode _GetRaidMode failed");
        }
    }
    MailboxTransport::restoreKeptSector(box.fd(), kept, box.sector());
    return ok;
}

int JMRuriRerMan::getRAIDMode()
{
    const int slot = getCtrlIndex();
    if (!isEnclosureProduct(m_productId) || slot < 0)
        return RAID_MODE_NOT_READ;
    QReadLocker lock(&moduleLock());
    QMutexLocker record(&recordLock(slot));
    const _JMCONTROLLER &live = g_JMControllers[slot];
    // The same three-byte test on the record: the low half of raidModeValue is byte 85, the high
    // half byte 86.
    const bool software = live.raidMode && (live.raidModeValue & 0xFF) && (live.raidModeValue >> 8);
    return software ? RAID_MODE_SOFTWARE : RAID_MODE_HARDWARE;
}

bool JMRuriRerMan::setRebuildPriority(unsigned char raidIndex, unsigned char priority)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    Mailbox box(slot, 100, 11);
    if (!box.ok())
        return false;
    static const std::uint16_t counts[] = { 0, 0x1000, 0x0400, 0x0100, 0x0040, 0x0004 };
    // Priorities 1 to 5 give falling counts, 0x1000 down to 4; 0 and values above 5 give 0.
    const std::uint16_t count = priority <= 5 ? counts[priority] : 0;
    QCOMMON_LOG(Debug, "SetRebuildPriority wPriorityCnt(%d)", int(count));
    unsigned char command[82] = { 3, 6 };
    command[2] = raidIndex;
    command[3] = 4;
    // Low byte first: priority 2 gives 0x0400, sent as 0x00 then 0x04.
    command[2 + 76] = std::uint8_t(count);
    command[2 + 77] = std::uint8_t(count >> 8);
    unsigned char reply[512];
    if (!JMCommands::invoke(box.fd(), box.sector(), box.signature(), command, sizeof command, reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] _ModifyRaidParam _InvokeCommand failed");
        QCOMMON_LOG(Debug, "[RURIRer] SetRebuildPriority _ModifyRaidParam failed");
        return false;
    }
    return true;
}

bool JMRuriRerMan::setAutoRebuildFlag(unsigned char flag)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    Mailbox box(slot, 500, 11);
    if (!box.ok())
        return false;
    const unsigned char command[3] = { 1, 7, flag };
    unsigned char reply[512];
    if (!JMCommands::invoke(box.fd(), box.sector(), box.signature(), command, 3, reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] SetAutoRebuildFlag _InvokeCommand failed");
        return false;
    }
    return true;
}

bool JMRuriRerMan::getSystemInfo(_RURIRER_SYSTEM_INFO *info)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    Mailbox box(slot, 100, 11);
    if (!box.ok())
        return false;
    unsigned char chip[JMCommands::kChipInfoLength];
    if (!JMCommands::_GetChipInfo(box.fd(), box.sector(), box.signature(), chip)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetHwMonitorInfo _InvokeCommand failed");
        return false;
    }
    unsigned char valid = 0, faults = 0, byte94 = 0;
    std::uint32_t fan1 = 0, fan2 = 0;
    // With byte 84 at zero the readings stay 0 and the call still succeeds, so callers look at
    // valid as well as the result.
    if (chip[84] != 0) {
        valid = 1;
        // Bits 5, 6 and 7 move to bits 0, 2 and 3: 0xA0 becomes 0x09. Product 0x0014 reports 0x09;
        // the other enclosure products report 0x01, as bit 3 is masked off for them.
        faults = std::uint8_t(((chip[85] >> 5) & 1) | (((chip[85] >> 6) & 1) << 2)
                              | (((chip[85] >> 7) & 1) << 3));
        byte94 = chip[94];
        unsigned char block[512];
        const bool fanSettingsRead = box.read(6, block);
        // Unread fan settings do not fail the call: fanSpeeds then gets a null block and works
        // from the chip data.
        if (!fanSettingsRead)
            QCOMMON_LOG(Debug, "[RURIRer] _vendorGetFANSettings _InvokeCommand failed");
        JMRecords::fanSpeeds(chip, fanSettingsRead ? block : nullptr, &fan1, &fan2);
    }
    box.close();
    if (!info)
        return true;
    std::memset(static_cast<void *>(info), 0, sizeof *info);
    info->valid = valid;
    info->temperature = byte94;
    info->fanSpeeds[0] = std::int32_t(fan1);
    info->fanSpeeds[1] = std::int32_t(fan2);
    if (isEnclosureProduct(m_productId)) {
        info->faultBits = faults & 0x5;
        if (m_productId == 0x0014)
            info->faultBits |= faults & 0x8;
    }
    return true;
}
