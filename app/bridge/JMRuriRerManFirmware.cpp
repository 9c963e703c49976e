// Firmware versions of the RAID controller and the bridge chip, and their comparison with releases.
#include "JMRuriRerMan.h"

#include "FWUpdateNotification.h"
#include "JMCommands.h"
#include "Logger.h"
#include "MailboxCodec.h"
#include "RuriRerUtils.h"

#include <cstring>

using namespace JMBridgeState;

namespace JMRecords {

// Needs at least 160 bytes of chip information, as the last read covers bytes 156 to 159.
// bridgeInfo is not touched: it comes from a separate vendor command.
void fillFirmwareInfo(const unsigned char *chip, _JM_FIRMWARE_INFO *firmware)
{
    firmware->versionWord = MailboxCodec::readLe16(chip + 2);
    // Bit 1 wins over bit 0: a byte of 3 gives 2, 1 gives 1, and 4 gives 0.
    firmware->imageLayout = (chip[1] & 2) ? 2 : (chip[1] & 1) ? 1 : 0;
    firmware->chipVersion = chip[0];
    firmware->capabilities = MailboxCodec::readLe32(chip + 4);
    firmware->reserved = 0;
    std::memcpy(firmware->identification, chip + 20, sizeof firmware->identification);
    firmware->buildWord = std::uint16_t(MailboxCodec::readLe32(chip + 156) & 0xFFFF);
}

QString componentVersion(const _JM_FIRMWARE_INFO &f, _FW_FILE_TYPE_ kind)
{
    // All zeros is no version a chip gives: its read failed or never ran (the bridge's sg node out of
    // the user's reach, say). Unknown, never "0.00.00.00" to be shown, compared or logged.
    const unsigned high = f.versionWord >> 8, low = f.versionWord & 0xFF;
    switch (kind) {
    case FW_FILE_JMB393:
        if (f.versionWord == 0)
            return QString();
        // Hexadecimal digits: version word 0x1234 with build word 0x0A05 reads "1.234-a05".
        return QString::asprintf("%x.%x%x-%x%02x", high >> 4, high & 0xF, low, unsigned(f.buildWord >> 8),
                                 unsigned(f.buildWord & 0xFF));
    case FW_FILE_JMS562:
        if (f.versionWord == 0)
            return QString();
        return QString::asprintf("%d.%02d.%02d.%02d", int(high), int(low), int(f.imageLayout),
                                 int(f.chipVersion));
    case FW_FILE_JMS576:
    case FW_FILE_JMS580:
    case FW_FILE_JMS576B:
    case FW_FILE_JMS580B:
        if ((f.bridgeInfo[4] | f.bridgeInfo[5] | f.bridgeInfo[6] | f.bridgeInfo[7]) == 0)
            return QString();
        return QString::asprintf("%d.%02d.%02d.%02d", f.bridgeInfo[4], f.bridgeInfo[5], f.bridgeInfo[6],
                                 f.bridgeInfo[7]);
    default:
        return QString();
    }
}

// Tells which firmware kinds a product carries. FW_FILE_PACKAGE stands for "no such chip": an
// unknown product gets it for both, and callers must test for it before using a kind.
void productComponents(std::uint16_t productId, _FW_FILE_TYPE_ *controller, _FW_FILE_TYPE_ *bridge)
{
    *controller = *bridge = FW_FILE_PACKAGE;
    switch (productId) {
    case 0x0012:
        *controller = FW_FILE_JMS562, *bridge = FW_FILE_JMS580;
        break;
    case 0xE013:
        *controller = FW_FILE_JMS562, *bridge = FW_FILE_JMS580B;
        break;
    case 0x0013:
    case 0x0014:
        *controller = FW_FILE_JMB393, *bridge = FW_FILE_JMS576;
        break;
    case 0xE014:
    case 0xE015:
        *controller = FW_FILE_JMB393, *bridge = FW_FILE_JMS576B;
        break;
    // Only the controller is set; the bridge stays at FW_FILE_PACKAGE and is left out of the
    // version list.
    case 0x0100:
    case 0x0101:
        *controller = FW_FILE_JMS562;
        break;
    default:
        break;
    }
}

} // namespace JMRecords

// Reads both chips' versions into the slot's kept record, from which the functions below answer.
// Each failure before the store returns false and leaves the earlier record in place.
bool JMRuriRerMan::updateFirmwareInfo()
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    JMControllerAccess access(slot);
    if (!access.ok())
        return false;
    JMRawDevice device;
    if (!device.open(g_slots[slot].devicePath, 5, 100))
        return false;
    if (g_slots[slot].sector <= 10)
        return false;
    unsigned char chip[JMCommands::kChipInfoLength];
    if (!JMCommands::_GetChipInfo(device.fd(), int(g_slots[slot].sector), &g_slots[slot].signature, chip)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetFirmwareInfo _GetChipInfo failed");
        return false;
    }
    // Starts from the kept record, so if the vendor command fails, the bridge version read earlier
    // survives while the controller's part is renewed.
    _JM_FIRMWARE_INFO firmware = firmwareInfo(slot);
    // The nine bytes not listed are zero, and the full twelve are sent.
    const std::uint8_t cdb[12] = { 0xFF, 0x08, 0x03 };
    std::uint8_t data[12] = {};
    std::uint8_t sense[32] = {};
    VendorRequest request;
    request.cdb = cdb;
    request.cdbLength = 12;
    request.direction = 1;
    request.data = data;
    request.dataLength = sizeof data;
    request.sense = sense;
    request.senseLength = sizeof sense;
    // Zero means success; only then are the answer's bytes taken. A failure is logged and does not
    // fail the whole update.
    if (_Invoke5xxVendorCommand(g_slots[slot].locationText, request) == 0)
        std::memcpy(firmware.bridgeInfo, data, sizeof data);
    else
        QCOMMON_LOG(Debug, "[RURIRer] GetFirmwareInfo _Invoke5xxVendorCommand failed");
    device.close();
    JMRecords::fillFirmwareInfo(chip, &firmware);
    setFirmwareInfo(slot, firmware);
    return true;
}

// Compares the version last read by updateFirmwareInfo with the given one. -2 stands for "cannot
// be compared": no slot, a kind this product does not carry, or a version not read.
int JMRuriRerMan::compareFWVersion(QString version, _FW_FILE_TYPE_ kind)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return -2;
    _FW_FILE_TYPE_ controller, bridge;
    JMRecords::productComponents(m_productId, &controller, &bridge);
    // The package kind needs its own test, because it equals the filler productComponents leaves
    // for an absent chip and would pass the second one.
    if (kind == FW_FILE_PACKAGE || (kind != controller && kind != bridge))
        return -2;
    const QString current = JMRecords::componentVersion(firmwareInfo(slot), kind);
    // A version that could not be read is neither older nor newer than any.
    if (current.isEmpty())
        return -2;
    return FWUpdateNotification::_CompareVersionStrings(current, version, kind);
}

QMap<_FW_FILE_TYPE_, QString> JMRuriRerMan::getFWComponentVersions()
{
    const int slot = getCtrlIndex();
    _FW_FILE_TYPE_ controller, bridge;
    JMRecords::productComponents(m_productId, &controller, &bridge);
    QMap<_FW_FILE_TYPE_, QString> current;
    // An empty map tells the caller that the enclosure or its product is unknown, unlike a listed
    // chip with an empty version.
    if (slot < 0 || controller == FW_FILE_PACKAGE)
        return current;
    const _JM_FIRMWARE_INFO firmware = firmwareInfo(slot);
    // A chip whose version could not be read is listed with an empty one.
    for (_FW_FILE_TYPE_ kind : { controller, bridge }) {
        if (kind != FW_FILE_PACKAGE)
            current.insert(kind, JMRecords::componentVersion(firmware, kind));
    }
    return current;
}

// Names the release whose component versions all equal the installed ones. The first match in the
// list wins, and an empty string means none matched.
QString JMRuriRerMan::getFWVersion(QVector<FIRMWARE> *releases)
{
    const QMap<_FW_FILE_TYPE_, QString> current = getFWComponentVersions();
    // Without this test an empty map would leave the flag below true, and the first release would
    // be reported as installed.
    if (current.isEmpty() || !releases)
        return QString();
    for (FIRMWARE &release : *releases) {
        bool all = true;
        for (auto it = current.cbegin(); it != current.cend(); ++it) {
            const _FW_FILE_TYPE_ kind = it.key();
            const QString theirs
                = RuriRerUtils::getInstance()->getFWFilePath(release.componentVersions, kind);
            // A single unread chip rules out every release, since a partial match would not prove
            // which one is installed. After the first mismatch the remaining comparisons are
            // skipped.
            all = all && !current.value(kind).isEmpty()
                && FWUpdateNotification::_CompareVersionStrings(current.value(kind), theirs, kind) == 0;
        }
        if (all)
            return release.version;
    }
    return QString();
}
