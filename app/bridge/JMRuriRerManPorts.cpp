// Disk-slot and RAID-slot reads, S.M.A.R.T. and temperature.
#include "JMRuriRerMan.h"

#include "JMCommands.h"
#include "Logger.h"

#include <cstring>

using namespace JMBridgeState;

namespace {

/// Opens the controller's device and checks its mailbox sector against @p minimum.
bool openMailbox(int slot, JMRawDevice &device, std::uint32_t minimum, int pauseMs = 100)
{
    // Indexes g_slots directly, so the caller must have checked the slot. If the sector is too low
    // the device is already open and remains with the caller's object.
    if (!device.open(g_slots[slot].devicePath, 5, pauseMs))
        return false;
    return g_slots[slot].sector >= minimum;
}

} // namespace

// Combines two replies, the table of all ports and the record of one port, and needs both. The
// caller's structure is filled only after both have arrived, so a failure leaves it as it was.
bool JMRuriRerMan::getSataPortInfo(unsigned char port, _SATA_PORT *info)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || port > 4 || !info)
        return false;
    // Declared before the device so that it is destroyed after it: the device goes first on every
    // return path.
    JMControllerAccess access(slot);
    JMRawDevice device;
    if (!access.ok() || !openMailbox(slot, device, 11))
        return false;
    unsigned char all[JMCommands::kAllSataLength];
    unsigned char one[JMCommands::kSataPortLength];
    std::uint32_t *signature = &g_slots[slot].signature;
    const int sector = int(g_slots[slot].sector);
    if (!JMCommands::_GetAllSataInfo(device.fd(), sector, signature, all)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetSataPortInfo _GetAllSataInfo failed");
        return false;
    }
    if (!JMCommands::_GetSataPortInfo(device.fd(), sector, signature, port, one)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetSataPortInfo _GetSataPortInfo failed");
        return false;
    }
    // Both replies are in local buffers by now, so the device can be closed before they are
    // decoded.
    device.close();
    JMRecords::fillSataPort(all, one, port, info, false);
    return true;
}

// Resolves the current controller and passes the call on; the overload below checks the index and
// the pointer.
bool JMRuriRerMan::getRaidPortInfo(unsigned char raidIndex, _RAID_PORT *info)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    return getRaidPortInfo(slot, raidIndex, info);
}

bool JMRuriRerMan::getRaidPortInfo(int controller, unsigned char raidIndex, _RAID_PORT *info)
{
    if (raidIndex > 4 || controller < 0 || controller >= kSlots || !info)
        return false;
    JMControllerAccess access(controller);
    JMRawDevice device;
    if (!access.ok() || !openMailbox(controller, device, 11))
        return false;
    // Cleared only once the device is ready: earlier failures leave the caller's data alone, while
    // a failed query leaves it zeroed.
    std::memset(static_cast<void *>(info), 0, sizeof *info);
    unsigned char reply[JMCommands::kRaidPortLength];
    if (!JMCommands::_GetRaidPortInfo(device.fd(), int(g_slots[controller].sector),
                                      &g_slots[controller].signature, raidIndex, reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetRaidPortInfo _GetRaidPortInfo failed");
        return false;
    }
    device.close();
    JMRecords::fillRaidPort(reply, info);
    return true;
}

bool JMRuriRerMan::getDiskSmartInfo(unsigned char port, _SMART_INFO *info)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !info || port > 4)
        return false;
    QCOMMON_LOG(Debug, "[RURIRer] GetDiskSmartInfo enter");
    JMControllerAccess access(slot);
    JMRawDevice device;
    if (!access.ok() || !openMailbox(slot, device, 11))
        return false;
    // Values and thresholds are both collected before anything is written to info, so a failure in
    // either pass leaves it unchanged.
    unsigned char data[2][362];
    for (int pass = 0; pass < 2; ++pass) {
        unsigned char buffer[JMCommands::kFisLength];
        // The reply comes back in the same buffer from byte 16 on, so the command has to be
        // rebuilt for each pass.
        std::memset(buffer, 0, sizeof buffer);
        buffer[2] = pass == 0 ? 0xD0 : 0xD1; // SMART READ DATA / READ THRESHOLDS
        // 0x4F and 0xC2 are the signature ATA requires in the LBA mid and high registers for
        // SMART, and 0xB0 is the SMART command itself.
        buffer[8] = 0x4F;
        buffer[10] = 0xC2;
        buffer[12] = 0xA0;
        buffer[14] = 0xB0;
        if (!JMCommands::_SentFisCmd(device.fd(), int(g_slots[slot].sector), buffer, port,
                                     &g_slots[slot].signature)) {
            if (pass == 0)
                QCOMMON_LOG(Debug, "[RURIRer] GetDiskSmartInfo _SentFisCmd failed");
            return false;
        }
        // 362 bytes hold a two-byte header and thirty 12-byte entries, which limits how many
        // attributes the loop below may read.
        std::memcpy(data[pass], buffer + 16, 362);
    }
    const unsigned char *d = data[0];
    const unsigned char *t = data[1];
    for (int i = 0; i < RuriRer::kSmartAttributes; ++i) {
        _SMART_ATTRIBUTE &a = info->attributes[i];
        // Entry i starts at byte 2 + 12 * i: for i = 1 the id is at 14, the raw value at 19 to 24
        // and the threshold at 15 of the second table. Thresholds are paired by position; the ids
        // are not compared.
        a.id = d[2 + 12 * i];
        a.flags = std::uint16_t(d[3 + 12 * i] | d[4 + 12 * i] << 8);
        a.current = d[5 + 12 * i];
        a.worst = d[6 + 12 * i];
        std::memcpy(a.raw, d + 7 + 12 * i, 6);
        a.threshold = t[3 + 12 * i];
    }
    QCOMMON_LOG(Debug, "[RURIRer] GetDiskSmartInfo exit");
    return true;
}

// Reads the temperatures with one command and picks the byte at 60 + port, so port 2 comes from
// reply[62]. It needs sector 28 or higher and opens the device with a 500 ms pause instead of 100.
// The output is written only on success.
bool JMRuriRerMan::getDiskTemperature(unsigned char port, unsigned int *celsius)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !celsius)
        return false;
    JMControllerAccess access(slot);
    JMRawDevice device;
    if (!access.ok() || !openMailbox(slot, device, 28, 500))
        return false;
    const unsigned char command[2] = { 6, 0x0F };
    unsigned char reply[512];
    if (!JMCommands::invoke(device.fd(), int(g_slots[slot].sector), &g_slots[slot].signature, command, 2,
                            reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] getDiskTemperature _InvokeCommand failed");
        return false;
    }
    // The controller reports four disk temperatures; slot 4 has none.
    if (port > 3)
        return false;
    *celsius = reply[60 + port];
    return true;
}
