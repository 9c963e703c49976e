// Smaller controller settings: RAID parameters, standby timer, alarm mute, limits, identify LEDs, chip ids,
// the user's preferred languages.
#include "JMRuriRerMan.h"

#include "JMChipLibrary.h"
#include "JMCommands.h"
#include "Logger.h"

#include <QLocale>

#include <cstring>

using namespace JMBridgeState;

namespace {

/// Runs @p command on a controller's mailbox (open, sector check, send, close); false on any failure.
bool sendTo(int controller, const unsigned char *command, int length, unsigned char *reply512,
            const char *failLine, std::uint32_t minimumSector = 11)
{
    // Rejects a bad index before it can reach g_slots, which the rest of the function indexes
    // without another check.
    if (controller < 0 || controller >= kSlots)
        return false;
    JMControllerAccess access(controller);
    JMRawDevice device;
    // The tests short-circuit in this order: access first, then the device open, and the slot's
    // sector only once the open has succeeded.
    if (!access.ok() || !device.open(g_slots[controller].devicePath, 5, 100)
        || g_slots[controller].sector < minimumSector)
        return false;
    // The exchange gets a 512-byte reply buffer even when the caller passes null because it has no
    // use for the answer.
    unsigned char scratch[512];
    if (!JMCommands::invoke(device.fd(), int(g_slots[controller].sector), &g_slots[controller].signature,
                            command, length, reply512 ? reply512 : scratch)) {
        // Only a failed exchange writes failLine to the log; a bad index, refused access, failed
        // open or low sector returns false silently.
        QCOMMON_LOG(Debug, "%s", failLine);
        return false;
    }
    return true;
}

// Builds one 82-byte command: two leading bytes, then an 80-byte block. The mask names the single
// field being changed: 1 for the name, 2 for the password, 8 for the timer. Fields not supplied
// stay zero.
bool modifyRaidParam(int controller, unsigned char raidSlot, unsigned char mask,
                     const unsigned char *password, const unsigned char *name, std::uint16_t timer,
                     const char *failLine)
{
    unsigned char command[82] = { 3, 6 };
    unsigned char *block = command + 2;
    block[0] = raidSlot;
    block[1] = mask;
    // Copies a fixed 64 bytes into block 4 to 67, whatever the text length, so the caller's buffer
    // must be readable that far. The password below fills 68 to 75 in the same way.
    if (name)
        std::memcpy(block + 4, name, 64);
    if (password)
        std::memcpy(block + 68, password, 8);
    // Low byte first: a timer of 300 (0x012C) is stored as 0x2C, then 0x01.
    block[78] = std::uint8_t(timer);
    block[79] = std::uint8_t(timer >> 8);
    return sendTo(controller, command, sizeof command, nullptr, failLine);
}

} // namespace

// Sends the first eight bytes of the parameter as the password. A null parameter returns false
// before any device is touched.
bool JMRuriRerMan::_ModifyRaidPassword(int controller, unsigned char raidSlot, const unsigned char *parameter)
{
    return parameter
        && modifyRaidParam(controller, raidSlot, 2, parameter, nullptr, 0,
                           "[RURIRer] ModifyRaidPassword _ModifyRaidParam failed");
}

// The name starts eight bytes into the parameter, after the space a password would take, so the
// caller must supply at least 72 readable bytes.
bool JMRuriRerMan::_ModifyRaidModelName(int controller, unsigned char raidSlot,
                                        const unsigned char *parameter)
{
    return parameter
        && modifyRaidParam(controller, raidSlot, 1, nullptr, parameter + 8, 0,
                           "[RURIRer] ModifyRaidModelName _ModifyRaidParam failed");
}

bool JMRuriRerMan::_SetStandbyTimer(int controller, unsigned char raidSlot, std::uint16_t timer)
{
    return modifyRaidParam(controller, raidSlot, 8, nullptr, nullptr, timer,
                           "[RURIRer] _SetStandbyTimer _ModifyRaidParam failed");
}

bool JMRuriRerMan::_SetAlarmMute(int controller)
{
    const unsigned char command[2] = { 1, 6 };
    return sendTo(controller, command, 2, nullptr, "[RURIRer] _SetAlarmMute _InvokeCommand failed");
}

// Copies four bytes of the structure into a zeroed 251-byte payload: bytes 0 and 2 go to payload 0
// and 1, bytes 3 and 4 to payload 32 and 33. The mapping works on raw offsets, so changing the
// structure's layout changes what is sent. This command asks for sector 28 or higher instead of
// the default 11.
bool JMRuriRerMan::setVendorLimitInfo(const _RURIRER_VENDOR_LIMITS *limits)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !limits)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(limits);
    unsigned char command[2 + 251] = { 6, 0x0E };
    command[2 + 0] = bytes[0];
    command[2 + 1] = bytes[2];
    command[2 + 32] = bytes[3];
    command[2 + 33] = bytes[4];
    return sendTo(slot, command, sizeof command, nullptr,
                  "[RURIRer] SetVendorLimitInfo _vendorSetSettings failed", 28);
}

// Starting takes two exchanges: the first, with a zero payload, fetches the current state, and the
// second sends the changed one. Stopping is a single exchange that restores the saved bytes, so it
// relies on an earlier successful start for the same controller.
bool JMRuriRerMan::_IdentifyDisk(bool start, int controller, const unsigned char *ports, int count)
{
    // Static, so the saved bytes outlive the call and are shared by all instances, with one row
    // per controller.
    static unsigned char kept[kSlots][6];
    if (controller < 0 || controller >= kSlots || count < 0 || (count > 0 && !ports))
        return false;
    unsigned char command[66] = { 2, 6 };
    unsigned char *payload = command + 2;
    const char *fail = "[RURIRer] _IdentifyDisk _InvokeCommand failed";
    if (start) {
        unsigned char reply[512];
        if (!sendTo(controller, command, sizeof command, reply, fail))
            return false;
        std::memcpy(kept[controller], reply + 32, 6);
        for (int i = 0; i < count; ++i) {
            // The payload has two halves of 32 bytes, so larger port numbers are skipped. Port 2
            // sets payload[2] to 4 and payload[34] to 10.
            if (ports[i] < 32) {
                payload[ports[i]] = 4;
                payload[32 + ports[i]] = 10;
            }
        }
    } else {
        // Restores all six saved positions and ignores ports and count, so a stop covers more than
        // the disks named in the call.
        for (int p = 0; p < 6; ++p) {
            payload[p] = 4;
            payload[32 + p] = kept[controller][p];
        }
    }
    return sendTo(controller, command, sizeof command, nullptr, fail);
}

int JMRuriRerMan::_JM_GetChipID(std::uint32_t handle)
{
    uint8_t info[16] = {};
    const char *tag = nullptr;
    char inquiry[40] = {};
    // The inquiry is tried only when chip info fails or lacks the two expected lead bytes. Once
    // chip info is accepted its tag is final, even if it names neither known chip.
    if (JM_GetChipInfo(handle, info, sizeof info) && info[0] == 0xF4 && info[1] == 0xE7) {
        tag = reinterpret_cast<const char *>(info + 8);
    } else if (JM_Inquiry(handle, reinterpret_cast<uint8_t *>(inquiry), sizeof inquiry)) {
        tag = inquiry + 37; // "j576": the digits behind the letter
    }
    if (tag && std::strncmp(tag, "576", 3) == 0) {
        QCOMMON_LOG(Debug, "[RURIRer] _JM_GetChipIDEx JMicron JMS576 SuperSpeed USB to SATA III 6.0G Bridge");
        return 0;
    }
    if (tag && std::strncmp(tag, "580", 3) == 0) {
        QCOMMON_LOG(Debug, "[RURIRer] _JM_GetChipIDEx JMicron JMS580 SuperSpeed USB to SATA III 6.0G Bridge");
        return 1;
    }
    QCOMMON_LOG(Debug, "[RURIRer] _JM_GetChipIDEx UNKNOWN CHIP");
    return 4;
}

bool JMRuriRerMan::_IsFirmwareInfoMatched(const _JM_FIRMWARE_INFO *info, const unsigned char *buffer)
{
    if (!info || !buffer)
        return false;
    // Compares bytes 96 to 127 of the buffer with bytes 12 to 43 of the structure, so both layouts
    // must keep these offsets.
    return std::memcmp(buffer + 96, reinterpret_cast<const unsigned char *>(info) + 12, 32) == 0;
}

bool JMRuriRerMan::_CheckLanguage(char (*languages)[16])
{
    // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG: the user's ordered preference on Linux.
    return _CheckLanguage(QLocale::system().uiLanguages(), languages);
}

bool JMRuriRerMan::_CheckLanguage(const QStringList &preferred, char (*languages)[16])
{
    // The pointer carries no array length, so callers must provide seven 16-byte entries; the
    // memset below clears them all.
    constexpr int kSlotCount = 7;
    constexpr int kSlotBytes = 16;
    if (languages)
        std::memset(languages, 0, kSlotCount * kSlotBytes);
    // The system list also names each language's longer forms ("de", "de-DE", "de-Latn-DE"):
    // a language is kept once, in its shortest canonical form.
    QStringList canonical;
    for (const QString &entry : preferred) {
        const QLocale locale(entry);
        QString id;
        // Chinese is reduced to two ids by script, not region: "zh-Hant-HK" becomes zh_TW, and
        // anything not in Traditional Han becomes zh_CN.
        if (locale.language() == QLocale::Chinese)
            id = QLocale(entry).script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                                          : QStringLiteral("zh_CN");
        else if (locale.language() != QLocale::C)
            id = locale.bcp47Name();
        if (!id.isEmpty() && !canonical.contains(id))
            canonical << id;
    }
    if (languages) {
        for (int i = 0; i < qMin(kSlotCount, canonical.size()); ++i) {
            // At most 15 bytes are copied, so the zero left by the memset ends each string.
            // Languages after the seventh are dropped.
            const QByteArray bytes = canonical.at(i).toLatin1().left(kSlotBytes - 1);
            std::memcpy(languages[i], bytes.constData(), size_t(bytes.size()));
        }
    }
    // Reports whether any preference was supplied, not whether one was recognised, and does so
    // even when languages is null.
    return !preferred.isEmpty();
}
