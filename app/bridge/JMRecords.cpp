// Disk-slot and RAID-slot records from the controller's replies.
#include "JMRuriRerMan.h"

#include "MailboxCodec.h"

#include <cstring>

using MailboxCodec::readLe16;
using MailboxCodec::readLe32;

namespace JMRecords {

// The text comes with the two bytes of each 16-bit word swapped: iDks becomes Disk. Padding is
// kept, and to needs length + 1 bytes for the terminator; length is expected to be even.
void ataText(const unsigned char *from, int length, char *to)
{
    for (int i = 0; i + 1 < length; i += 2) {
        to[i] = char(from[i + 1]);
        to[i + 1] = char(from[i]);
    }
    to[length] = '\0';
}

void addMakerPrefix(char model[41])
{
    const QByteArray text(model);
    QByteArray result = text;
    if (text.startsWith("IC") || text.startsWith("HT") || text.startsWith("HD") || text.startsWith("DK"))
        result = "Hitachi " + text;
    else if (text.startsWith("ST"))
        result = "Seagate " + text;
    else if (text.startsWith("TS"))
        result = "Transcend " + text;
    else if (text.startsWith("Crucial_"))
        result[7] = ' ';
    // A prefix can push a long model past the field, so the end is cut at 40 characters. The
    // memset then supplies the zero that ends the text.
    result = result.left(40);
    std::memset(model, 0, 41);
    std::memcpy(model, result.constData(), size_t(result.size()));
}

// all holds an 80-byte entry for each slot, so slot 2 starts at byte 160, while port is the block
// of this one slot. Without snapshot, portInfo and the two owner flags keep what out held before.
void fillSataPort(const unsigned char *all, const unsigned char *port, int slot, _SATA_PORT *out,
                  bool snapshot)
{
    const unsigned char *e = all + 80 * slot;
    ataText(e, 40, out->model);
    ataText(e + 40, 20, out->serial);
    ataText(port + 68, 8, out->firmware);
    out->capacity = readLe32(e + 60);
    out->portWord = readLe16(e + 78);
    out->state = e[72];
    out->linkSpeed = e[74];
    out->activity = 0;
    out->role = e[65];
    out->raidIndex = e[66];
    out->memberPosition = e[67];
    out->portBytes[0] = e[69];
    out->portBytes[1] = e[70];
    out->portBytes[2] = e[71];
    ataText(port + 132, 40, out->ownerName);
    ataText(port + 172, 20, out->ownerSerial);
    ataText(port + 260, 40, out->secondOwnerName);
    ataText(port + 300, 20, out->secondOwnerSerial);
    out->ownerValue = readLe32(port + 204);
    out->ownerCapacity = readLe32(port + 208);
    out->secondOwnerValue = readLe32(port + 332);
    out->secondOwnerCapacity = readLe32(port + 336);
    out->portFlag = e[76] & 1;
    // Six bits of byte 75 with byte 77 above them: 0xC1 and 0x02 give 0x01 | 0x80 = 0x81.
    out->errorBits = std::uint16_t((e[75] & 0x3F) | (e[77] << 6));
    if (snapshot) {
        out->portInfo = e[73];
        out->ownerFlag = port[198] & 1;
        out->secondOwnerFlag = port[326] & 1;
    }
}

// The bits are tried from the top and the first group that is set decides, so 0x1040 gives 3 and
// its 0x0040 is not looked at. 0 means that none of the tested bits is set.
unsigned char priorityOf(std::uint16_t bits)
{
    if (bits & 0x3800)
        return (bits & 0x2000) ? 2 : (bits & 0x1000) ? 3 : 4;
    if (bits & 0x0400)
        return 2;
    if (bits & 0x0100)
        return 3;
    if (bits & 0x0040)
        return 4;
    if (bits & 0x0004)
        return 5;
    return 0;
}

void fillRaidPort(const unsigned char *r, _RAID_PORT *out)
{
    out->raidByte = r[1];
    out->raidWord = readLe16(r + 2);
    ataText(r + 4, 40, out->name);
    ataText(r + 44, 20, out->serial);
    out->capacity = readLe32(r + 64);
    out->valid = r[68];
    out->status = r[70];
    out->raidType = r[84];
    out->memberCount = r[85];
    const std::uint16_t flags = readLe16(r + 90);
    out->raidFlag = flags & 1;
    // Status 2 with both flag bits set, as in 0xA0, is kept as 5. The event detector accepts 5
    // beside 2 as the state before a finished rebuild.
    if (out->status == 2 && (flags & 0x80) && (flags & 0x20))
        out->status = 5;
    out->raidBytes[0] = r[92];
    out->raidBytes[1] = r[93];
    out->raidValue = readLe32(r + 96);
    out->resyncPriority = priorityOf(readLe16(r + 100));
    out->priorityWord = readLe16(r + 102);
    std::memcpy(out->raidData, r + 124, 8);
    // r must reach at least 308 bytes: the fifth member entry starts at 292 and is read up to byte
    // 307.
    for (int m = 0; m < 5; ++m) {
        const unsigned char *entry = r + 164 + 32 * m;
        _RAID_MEMBER &member = out->members[m];
        member.present = entry[0];
        member.memberByte = entry[4];
        member.memberKind = entry[6];
        member.port = entry[7];
        member.memberValue = readLe32(entry + 8);
        member.capacity = readLe32(entry + 12);
    }
}

int rebuildPercent(const _RAID_PORT &raid)
{
    std::uint64_t c = raid.capacity;
    // Type 1 with four members is measured against half the capacity: 1000 gives 500, so a
    // raidValue of 250 is 50 percent. The product is taken in 64 bits so that it cannot overflow.
    if (raid.raidType == 1 && raid.memberCount == 4)
        c /= 2;
    if (c == 0)
        return 0;
    return int(qMin<std::uint64_t>(std::uint64_t(raid.raidValue) * 100 / c, 100));
}

void fanSpeeds(const unsigned char *chip, const unsigned char *fanSettings, std::uint32_t *fan1,
               std::uint32_t *fan2)
{
    *fan1 = *fan2 = 0;
    // With fanSettings given, chip is not read. A count of 1000 gives 1500, and a count of zero
    // gives 0 instead of a division by it.
    if (fanSettings) {
        const std::uint16_t count1 = readLe16(fanSettings + 6);
        const std::uint16_t count2 = readLe16(fanSettings + 132);
        *fan1 = count1 ? 1500000u / count1 : 0;
        *fan2 = count2 ? 1500000u / count2 : 0;
        return;
    }
    // Fan 1 alone is set from here on: exponent 9 and 2 pulses give 1350000 / (512 * 2) = 1318.
    const int exponent = chip[117];
    const int pulses = chip[118];
    // The exponent comes from the device: keep the shift inside the word.
    if (pulses != 0 && pulses != 0xFF && exponent != 0 && exponent <= 16)
        *fan1 = 1350000u / ((2u << (exponent - 1)) * unsigned(pulses));
}

// The fields set before the switch are shared by the products; an id without a case of its own
// gets the default's five bays on USB.
void applyProductDescriptor(std::uint16_t productId, _CONTROLLER_INFO *info)
{
    info->productId = productId;
    info->controllerType = RURIRER_CONTROLLERTYPE_BRIDGE;
    info->diskListStyle = 1;
    info->healthMask = 7;
    info->diskPageFlags = 1;
    info->displayFlags = 63;
    switch (productId) {
    case 0x0012:
    case 0xE013:
        info->capabilities = 0x107F, info->enclosureKind = 1, info->bayCount = 2,
        info->busType = RURIRER_BUS_USB;
        break;
    case 0x0013:
    case 0xE014:
    case 0xE015:
        info->capabilities = 0x107F, info->enclosureKind = 1, info->bayCount = 4,
        info->busType = RURIRER_BUS_USB;
        break;
    case 0x0014:
        info->capabilities = 0x00FF, info->enclosureKind = 1, info->bayCount = 4,
        info->busType = RURIRER_BUS_USB;
        break;
    case 0x0100:
    case 0x0101:
        info->capabilities = 0x0018, info->enclosureKind = 2, info->bayCount = 2,
        info->busType = RURIRER_BUS_SATA;
        break;
    default:
        info->capabilities = 0x0018, info->enclosureKind = 2, info->bayCount = 5,
        info->busType = RURIRER_BUS_USB;
        break;
    }
}

} // namespace JMRecords
