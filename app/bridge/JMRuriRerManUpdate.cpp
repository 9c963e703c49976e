// Firmware update of bridge enclosures: the RAID controller's flashes and the bridge chip.
#include "JMRuriRerMan.h"

#include "FirmwareResult.h"
#include "JMChipLibrary.h"
#include "JMCommands.h"
#include "JMControllerFlash.h"
#include "JMFlashProgramming.h"
#include "JMFlashProgress.h"
#include "Logger.h"
#include "MailboxTransport.h"
#include "QIPCRAIDHelper.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace JMBridgeState;
using namespace JMControllerFlash;

namespace {

constexpr int kMinimumControllerImage = 256; // the header the checks read, and bytes 248 to 251
constexpr int kAttempts = 5;

/// Opens the slot's mailbox for a flash operation, re-opening the mailbox when the controller lost it.
struct FlashSession
{
    JMRawDevice device;
    Session session { -1, 0, nullptr };
    unsigned char chip[JMCommands::kChipInfoLength] = {};

    /// How one caller opens: its messages and its tries at reading the re-found mailbox sector.
    struct Lines
    {
        const char *chipUnanswered;
        const char *openGaveUp = nullptr; ///< with the device path, after the last failed open
        const char *sectorUnread = nullptr;
        int sectorReads = 1; ///< 100 ms apart
        const char *openFailed = nullptr; ///< with the device path, after each failed open
        const char *openRetry = nullptr; ///< with the device path, after the pause that follows it
        const char *lockSector = nullptr; ///< with the mailbox sector, when it is no usable one
    };

    bool openDevice(const QString &path, int pauseMs, const Lines &lines)
    {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (device.open(path))
                return true;
            if (lines.openFailed)
                QCOMMON_LOG(Debug, lines.openFailed, qPrintable(path));
            // A caller that logs its retries pauses after every failure, the last one too.
            if (lines.openRetry || attempt + 1 < kAttempts)
                MailboxTransport::_Wait(pauseMs);
            if (lines.openRetry)
                QCOMMON_LOG(Debug, lines.openRetry, qPrintable(path));
        }
        if (lines.openGaveUp)
            QCOMMON_LOG(Debug, lines.openGaveUp, qPrintable(path));
        return false;
    }

    bool open(int slot, int pauseMs, const Lines &lines)
    {
        JMControllerSlot &s = g_slots[slot];
        if (!openDevice(s.devicePath, pauseMs, lines))
            return false;
        if (s.sector <= 10) {
            if (lines.lockSector)
                QCOMMON_LOG(Debug, lines.lockSector, int(s.sector));
            return false;
        }
        session = { device.fd(), int(s.sector), &s.signature };
        if (JMCommands::_GetChipInfo(session.fd, session.sector, session.signature, chip))
            return true;
        QCOMMON_LOG(Debug, "%s", lines.chipUnanswered);
        const int sector = JMRuriRerMan::_FindUnusedSector(session.fd);
        if (sector <= 10)
            return false;
        if (std::uint32_t(sector) != s.sector)
            s.sector = std::uint32_t(sector);
        session.sector = sector;
        unsigned char kept[512];
        for (int read = 1; pIPCHelper->readdev(session.fd, kept, sector) != 512; ++read) {
            if (read >= lines.sectorReads) {
                if (lines.sectorUnread)
                    QCOMMON_LOG(Debug, "%s", lines.sectorUnread);
                return false;
            }
            MailboxTransport::_Wait(100);
        }
        if (!MailboxTransport::writeHandshake(session.fd, sector))
            return false;
        if (!JMCommands::_GetChipInfo(session.fd, sector, session.signature, chip))
            return false;
        MailboxTransport::restoreKeptSector(session.fd, kept, sector);
        return true;
    }
};

FlashSession::Lines serialBlockLines(const char *chipUnanswered)
{
    return { chipUnanswered, "[RURIRer] _ReadSector CreateFileA failed(%s)", nullptr, kAttempts };
}

/// The work of one flash among the @p passes an image needs: its bytes written, then read back, each
/// byte counted by what it costs (kWrittenWeight, kReadBackWeight).
struct PassProgress
{
    const JMFlashProgressSink *sink = nullptr;
    unsigned passes = 1;
    unsigned pass = 0;
    unsigned long size = 0;

    void written(unsigned long bytes) const { report(bytes * kWrittenWeight); }
    void readBack(unsigned long bytes) const { report(size * kWrittenWeight + bytes * kReadBackWeight); }

private:
    void report(unsigned long doneInPass) const
    {
        const unsigned long perPass = size * (kWrittenWeight + kReadBackWeight);
        if (sink && sink->reached)
            sink->reached(sink->context, unsigned(pass * perPass + doneInPass), unsigned(passes * perPass));
    }
};

/**
 * The support log's lines of one attempt, each written where its condition occurs. The time-out and
 * error lines take the flash and the attempt index. The two procedures word some lines apart (and
 * the dual one with two blanks), as support has always read them.
 */
struct AttemptLines
{
    const char *eraseTimeout;
    const char *programNotSent; ///< nullptr: none
    const char *programStatusUnread;
    const char *programTimeout;
    const char *readBackFailed;
    const char *differs;
};

const AttemptLines kSingleLines {
    "[RURIRer] FirmwareUpdate _Flash erase timeout(%d), retry(%d)",
    nullptr,
    "[RURIRer] FirmwareUpdate _FlashReadStatus failed",
    "[RURIRer] FirmwareUpdate Flash write error(%d), retry(%d)",
    "[RURIRer] FirmwareUpdate _FlashReadData failed",
    "[RURIRer] FirmwareUpdate Verify error",
};

const AttemptLines kDualLines {
    "[RURIRer] FirmwareUpdate  Flash erase timeout(%d), retry(%d)",
    "[RURIRer] FirmwareUpdate  _FlashWriteData failed",
    "[RURIRer] FirmwareUpdate  _FlashReadStatus failed",
    "[RURIRer] FirmwareUpdate  Flash write error(%d), retey(%d)",
    "[RURIRer] FirmwareUpdate  _FlashReadData failed",
    "[RURIRer] FirmwareUpdate  Flash compare error(%d), retry(%d)",
};

constexpr const char *kStatusUnread = "[RURIRer] FirmwareUpdate _FlashReadStatus failed";

/// Attempt @p attempt of writing @p image to @p flash: clear status, erase, program, verify.
int writeFlash(const Session &s, int flash, int attempt, const AttemptLines &lines, unsigned long size,
               const unsigned char *image, const PassProgress &progress)
{
    progress.written(0);
    _FlashClearStatus(s, flash);
    switch (busyWait(s, flash, 200)) {
    case Wait::TimedOut:
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Flash clear status timeout(%d), retry(%d)", flash,
                    attempt);
        return StillBusy;
    case Wait::ReadFailed:
        QCOMMON_LOG(Debug, "%s", kStatusUnread);
        return StatusReadFailed;
    case Wait::Ready:
        break;
    }
    if (!_FlashErase(s, flash)) {
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate _FlashErase failed");
        return EraseFailed;
    }
    switch (busyWait(s, flash, 200)) {
    case Wait::TimedOut:
        QCOMMON_LOG(Debug, lines.eraseTimeout, flash, attempt);
        return EraseFailed;
    case Wait::ReadFailed:
        QCOMMON_LOG(Debug, "%s", kStatusUnread);
        return StatusReadFailed;
    case Wait::Ready:
        break;
    }
    for (unsigned long position = 0; position < size; position += kPiece) {
        const int piece = int(qMin<unsigned long>(kPiece, size - position));
        if (!_FlashWriteData(s, flash, piece, std::uint32_t(position), image + position)) {
            if (lines.programNotSent)
                QCOMMON_LOG(Debug, "%s", lines.programNotSent);
            return ProgramFailed;
        }
        MailboxTransport::_Wait(100);
        switch (busyWait(s, flash, 100)) {
        case Wait::TimedOut:
            QCOMMON_LOG(Debug, lines.programTimeout, flash, attempt);
            return ProgramFailed;
        case Wait::ReadFailed:
            QCOMMON_LOG(Debug, "%s", lines.programStatusUnread);
            return StatusReadFailed;
        case Wait::Ready:
            break;
        }
        progress.written(position + piece);
    }
    unsigned char back[kPiece];
    for (unsigned long position = 0; position < size; position += kPiece) {
        const int piece = int(qMin<unsigned long>(kPiece, size - position));
        if (!_FlashReadData(s, flash, piece, std::uint32_t(position), back)) {
            QCOMMON_LOG(Debug, "%s", lines.readBackFailed);
            return ReadBackFailed;
        }
        if (std::memcmp(back, image + position, size_t(piece)) != 0) {
            QCOMMON_LOG(Debug, lines.differs, flash, attempt);
            return VerifyFailed;
        }
        progress.readBack(position + piece);
    }
    return Flashed;
}

/// Whether the enclosure of @p slot left the host.
bool slotLeftHost(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return false;
    QString location;
    QString path;
    {
        QReadLocker lock(&moduleLock());
        location = g_slots[slot].locationText;
        path = g_slots[slot].devicePath;
    }
    return JMBridgeState::leftHost(location, path);
}

/// Up to five attempts, 2 s apart, none more once the enclosure left (@p left); @p fifth tells whether
/// the fifth was needed.
int pass(const Session &s, int flash, bool dual, unsigned long size, const unsigned char *image,
         const PassProgress &progress, const std::function<bool()> &left, bool *fifth = nullptr)
{
    int result = Flashed;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0 && left())
            return result;
        if (attempt > 0)
            MailboxTransport::_Wait(2000);
        if (dual)
            QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Flash upgrade(%d), retry(%d)", flash, attempt);
        result = writeFlash(s, flash, attempt, dual ? kDualLines : kSingleLines, size, image, progress);
        if (result == Flashed) {
            if (fifth)
                *fifth = attempt == kAttempts - 1;
            return Flashed;
        }
    }
    return result;
}

bool isAdapter(std::uint16_t productId)
{
    return productId == 0x0100 || productId == 0x0101;
}

} // namespace

namespace {

FlashSession::Lines controllerImageLines()
{
    FlashSession::Lines lines {
        "[RURIRer] FirmwareUpdate _InvokeCommand(CMD_GROUP_AP)(CMD_ID_GET_CHIP_INFO) failed",
        "[RURIRer] FirmwareUpdate retry opendev too many times(%s)", "[RURIRer] FirmwareUpdate pread failed"
    };
    lines.openFailed = "[RURIRer] FirmwareUpdate opendev failed(%s)";
    lines.openRetry = "[RURIRer] FirmwareUpdate retry opendev(%s)";
    lines.lockSector = "[RURIRer] FirmwareUpdate Invalid LockSector(%d)";
    return lines;
}

/// The controller of a slot opened for one controller image, held while the caller needs it.
struct ControllerImageTarget
{
    std::unique_ptr<JMControllerAccess> access;
    FlashSession flash;

    /// Flashed when the image may be written with @p layout; the refusals come before anything is erased,
    /// as these images would leave the controller without firmware.
    int open(int slot, int layout, unsigned long size, const unsigned char *image)
    {
        if (slot < 0)
            return NoController;
        if (slot >= kSlots)
            return NoMailbox;
        if (!image || size < kMinimumControllerImage)
            return ImageTooShort;
        const std::uint16_t vendor = MailboxCodec::readLe16(image);
        if (vendor != 0x197B) {
            QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate invalid vendor ID(%x)", unsigned(vendor));
            return WrongVendor;
        }
        access = std::make_unique<JMControllerAccess>(slot);
        if (!access->ok() || !flash.open(slot, 100, controllerImageLines()))
            return NoMailbox;
        if (image[2] != flash.chip[0]) {
            QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Invalid chip version(%x)", unsigned(image[2]));
            return WrongChipVersion;
        }
        return layout == 1 || layout == 2 ? Flashed : BadLayout;
    }
};

} // namespace

int JMRuriRerMan::checkControllerImage(int layout, unsigned long size, const unsigned char *image)
{
    ControllerImageTarget target;
    return target.open(getCtrlIndex(), layout, size, image);
}

int JMRuriRerMan::firmwareUpdate(int layout, unsigned long size, unsigned char *image,
                                 const JMFlashProgressSink *progress)
{
    ControllerImageTarget target;
    const int refused = target.open(getCtrlIndex(), layout, size, image);
    if (refused != Flashed)
        return refused;
    FlashSession &flash = target.flash;
    const unsigned char *chip = flash.chip;
    const unsigned bound = (MailboxCodec::readLe32(chip + 4) & 3) | 0x0C;
    if (image[4] != bound)
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Invalid bound information(%x)", bound);
    if (image[5] != 0 || image[6] != 0 || image[7] != 0x8F)
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Invalid data(%x)(%x)(%x)", unsigned(image[5]),
                    unsigned(image[6]), unsigned(image[7]));
    if (image[11] != 0xE0)
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Invalid Flag(%x)", unsigned(image[11]));
    if (MailboxCodec::readLe16(image + 14) != 0)
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareUpdate Invalid Code base(%d)",
                    int(MailboxCodec::readLe16(image + 14)));
    std::memcpy(image + 248, chip + 160, 4);
    const unsigned char running = _AccessChipCmd(flash.session);
    const int slot = getCtrlIndex();
    const auto left = [slot] { return slotLeftHost(slot); };
    if (layout == 1)
        return pass(flash.session, 0, false, size, image, { progress, 1, 0, size }, left);
    // An unknown running flash is no flash select: write flash 0, then flash 1.
    const int first = running == 0 ? 1 : 0;
    const int second = running == 127 ? 1 : int(running);
    const unsigned passes = first == second ? 1 : 2;
    bool fifth = false;
    const int result
        = pass(flash.session, first, true, size, image, { progress, passes, 0, size }, left, &fifth);
    if (result != Flashed || fifth || first == second)
        return result;
    return pass(flash.session, second, true, size, image, { progress, passes, 1, size }, left);
}

int JMRuriRerMan::_ReadControllerFlash(int slot, int length, unsigned char *out)
{
    if (slot < 0 || slot >= kSlots || length < 0 || !out)
        return 1;
    FlashSession flash;
    if (!flash.open(slot, 500, serialBlockLines("[RURIRer] _ReadControllerFlash _GetChipInfo failed")))
        return 1;
    _AccessChipCmd(flash.session);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            MailboxTransport::_Wait(2000);
        _FlashClearStatus(flash.session, 0);
        unsigned char status = 0;
        _FlashReadStatus(flash.session, 0, &status);
        MailboxTransport::_Wait(200);
        bool ok = true;
        for (int position = 0; ok && position < length; position += kPiece) {
            const int piece = qMin(kPiece, length - position);
            ok = _FlashReadData(flash.session, 0, piece, kSerialBlockAddress + std::uint32_t(position),
                                out + position);
        }
        if (ok)
            return 0;
    }
    return 1;
}

int JMRuriRerMan::getPXASerialNumber(int slot, unsigned char, int length, unsigned char *out, unsigned short)
{
    if (!out || length < 0)
        return 1;
    std::memset(out, 0, size_t(qMin(8, length)));
    return _ReadControllerFlash(slot, length, out);
}

int JMRuriRerMan::setPXASerialNumber(int slot, const char *serial)
{
    // The erase takes the whole 4 KiB sector: read all of it, so nothing but the serial changes.
    QByteArray sector(kSectorBytes, '\0');
    if (!serial
        || _ReadControllerFlash(slot, kSectorBytes, reinterpret_cast<unsigned char *>(sector.data())) != 0)
        return 1;
    char field[20] = {};
    std::memcpy(field, serial, qMin<size_t>(20, qstrnlen(serial, 20)));
    sector.replace(64, 20, field, 20);
    FlashSession flash;
    if (!flash.open(slot, 500, serialBlockLines("[RURIRer] setPXASerialNumber _GetChipInfo failed")))
        return 1;
    _AccessChipCmd(flash.session);
    const auto *data = reinterpret_cast<const unsigned char *>(sector.constData());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            MailboxTransport::_Wait(2000);
        _FlashClearStatus(flash.session, 0);
        if (busyWait(flash.session, 0, 200) != Wait::Ready)
            continue;
        if (!_FlashSectorErase(flash.session, kSerialBlockAddress)
            || busyWait(flash.session, 0, 200) != Wait::Ready)
            continue;
        bool ok = true;
        for (int position = 0; ok && position < kSectorBytes; position += kPiece) {
            ok = _FlashWriteData(flash.session, 0, kPiece, kSerialBlockAddress + std::uint32_t(position),
                                 data + position);
            if (ok) {
                MailboxTransport::_Wait(100);
                ok = busyWait(flash.session, 0, 100) == Wait::Ready;
            }
        }
        if (ok)
            return 0;
    }
    return 1;
}

namespace {

/// The bridge of a slot and its coarse chip type; 0 when none. A bridge this process could not open is
/// found too, so that what keeps it out of reach can be told.
std::uint32_t bridgeOf(int slot, int *coarse)
{
    if (slot < 0 || slot >= kSlots || g_slots[slot].locationText.isEmpty()
        || g_slots[slot].deviceId.isEmpty())
        return 0;
    int count = 0;
    if (JMRuriRerMan::UpdateDeviceList(&count) == 0 || count < 1)
        return 0;
    std::uint32_t listed[256] = {};
    int found = 0;
    JMS5xxGetDeviceList(listed, &found);
    for (int i = 0; i < found && i < 256; ++i) {
        if (JMRuriRerMan::locationOfHandle(listed[i]) == g_slots[slot].locationText) {
            GetJMChipType(listed[i], coarse);
            return listed[i];
        }
    }
    return 0;
}

using Programming = int (*)(std::uint32_t, const unsigned char *, unsigned int, const JMFlashProgressSink *);

/// Programs a bridge image; three tries in all, stopping at the first success, and once the enclosure of
/// @p slot left the host.
bool program(Programming fn, int slot, std::uint32_t handle, const unsigned char *image, unsigned int size,
             const JMFlashProgressSink *progress)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0 && slotLeftHost(slot))
            return false;
        if (fn(handle, image, size, progress))
            return true;
    }
    return false;
}

/// The chip library's check of a bridge image, as its programming function of @p type would apply it.
int bridgeImageFits(RURIRER_FWUPDATETYPE type, std::uint32_t handle, const unsigned char *image,
                    unsigned int size)
{
    switch (type) {
    case RURIRER_FWUPDATE_JMS576:
        return JMS576SerialFlashImageFits(handle, image, size);
    case RURIRER_FWUPDATE_JMS576B:
        return JMS576BNewBondingSerialFlashImageFits(handle, image, size);
    default:
        return JMS580SerialFlashImageFits(handle, image, size);
    }
}

/// The coarse chip types (GetJMChipType) the bridge routine of @p type writes.
bool bridgeTakes(RURIRER_FWUPDATETYPE type, int coarse)
{
    switch (type) {
    case RURIRER_FWUPDATE_JMS576:
        return coarse == 0;
    case RURIRER_FWUPDATE_JMS576B:
        return coarse == 3;
    default:
        return coarse == 1 || coarse == 2;
    }
}

} // namespace

int JMRuriRerMan::checkBridgeImage(RURIRER_FWUPDATETYPE type, unsigned int size, const unsigned char *image)
{
    int coarse = -1;
    const std::uint32_t handle = bridgeOf(getCtrlIndex(), &coarse);
    if (!handle)
        return -1;
    // A chip that does not answer is not one the image does not fit; one whose device this user may not
    // open is told as such.
    uint8_t info[16] = {};
    if (!JM_GetChipInfo(handle, info, sizeof info)) {
        const int refused = JMChipNodeAccess(handle);
        return refused == EACCES || refused == EPERM ? FirmwareResult::ChipNotAllowed
                                                     : FirmwareResult::ChipUnreachable;
    }
    if (!bridgeTakes(type, coarse) || !bridgeImageFits(type, handle, image, size))
        return FirmwareResult::DoesNotFit;
    return 0;
}

int JMRuriRerMan::firmware576Update(int slot, unsigned int size, unsigned char *image,
                                    const JMFlashProgressSink *progress)
{
    int coarse = -1;
    const std::uint32_t handle = bridgeOf(slot, &coarse);
    if (!handle || coarse != 0)
        return -1;
    char serial[64] = {};
    if (!getSerialNumber(g_slots[slot].locationText.toLatin1().constData(), serial)) {
        QCOMMON_LOG(Debug, "[RURIRer] Firmware576Update GetSerialNumber Fail!");
        return 21;
    }
    if (!program(JMS576SerialFlashProgramming, slot, handle, image, size, progress)) {
        QCOMMON_LOG(Debug, "[RURIRer] Firmware576Update Update JMS576 Flash Fail!");
        return 12;
    }
    QCOMMON_LOG(Debug, "[RURIRer] Firmware576Update Update JMS576 Flash Successfully!");
    QCOMMON_LOG(Debug,
                "[RURIRer] Firmware576Update Need to Reboot Device and Restart ZIVevUruRezeVudariv Tool!");
    if (!SetSN(handle, serial)) {
        QCOMMON_LOG(Debug, "[RURIRer] SetSerialNumber pJMGetSNEx failed(%d)", 0);
        return 20;
    }
    return 1;
}

int JMRuriRerMan::firmware576BUpdate(int slot, unsigned int size, unsigned char *image,
                                     const JMFlashProgressSink *progress)
{
    int coarse = -1;
    const std::uint32_t handle = bridgeOf(slot, &coarse);
    if (!handle || coarse != 3)
        return -1;
    char serial[64] = {};
    if (!getSerialNumber(g_slots[slot].locationText.toLatin1().constData(), serial)) {
        QCOMMON_LOG(Debug, "[RURIRer] Firmware576BUpdate GetSerialNumber Fail!");
        return 21;
    }
    if (!program(JMS576BNewBondingSerialFlashProgramming, slot, handle, image, size, progress)) {
        QCOMMON_LOG(Debug, "[RURIRer] Firmware576BUpdate Update JMS576B Flash Fail!");
        return 12;
    }
    QCOMMON_LOG(Debug, "[RURIRer] Firmware576BUpdate Update JMS576B Flash Successfully!");
    QCOMMON_LOG(Debug,
                "[RURIRer] Firmware576BUpdate Need to Reboot Device and Restart ZIVevUruRezeVudariv Tool!");
    if (!SetSN(handle, serial)) {
        QCOMMON_LOG(Debug, "[RURIRer] SetSerialNumber pJMGetSNEx failed(%d)", 0);
        return 20;
    }
    return 1;
}

int JMRuriRerMan::firmware580Update(int slot, unsigned int size, unsigned char *image,
                                    const JMFlashProgressSink *progress)
{
    int coarse = -1;
    const std::uint32_t handle = bridgeOf(slot, &coarse);
    if (!handle || (coarse != 1 && coarse != 2))
        return -1;
    // The serial lives in the NVRAM block the image replaces: keep it across the update.
    char serial[64] = {};
    if (!getSerialNumber(g_slots[slot].locationText.toLatin1().constData(), serial)) {
        QCOMMON_LOG(Debug, "[RURIRer] Firmware580Update GetSerialNumber Fail!");
        return 21;
    }
    if (!program(JMS580SerialFlashProgramming, slot, handle, image, size, progress)) {
        QCOMMON_LOG(Debug, "[RURIRer] Firmware580Update Update JMS580 Flash Fail!");
        return 12;
    }
    QCOMMON_LOG(Debug, "[RURIRer] Firmware580Update Update JMS580 Flash Successfully!");
    if (!SetSN(handle, serial)) {
        QCOMMON_LOG(Debug, "[RURIRer] SetSerialNumber pJMGetSNEx failed(%d)", 0);
        return 20;
    }
    return 1;
}

int JMRuriRerMan::firmwareUpdate(unsigned long size, unsigned char *image, RURIRER_FWUPDATETYPE type,
                                 const JMFlashProgressSink *progress)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return NoController;
    // Bridge routines: 1 written; -1 wrong or missing bridge, 12 programming failed, 20 serial not
    // written back, 21 serial unreadable (nothing written).
    auto bridgeResult = [](int routine) { return routine == 1 ? 0 : routine; };
    switch (type) {
    case RURIRER_FWUPDATE_JMB393: {
        QCOMMON_LOG(Debug, "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 393 FW");
        return firmwareUpdate(controllerLayout(type), size, image, progress);
    }
    case RURIRER_FWUPDATE_JMS562:
        if (isAdapter(m_productId)) {
            unsigned char block[256] = {};
            if (_ReadControllerFlash(slot, sizeof block, block) != 0) {
                QCOMMON_LOG(Error, "[RURIRer] JMRuriRerMan::firmwareUpdate GetPXASN failed");
                return 21; // nothing written: the serial could not be kept
            }
            QCOMMON_LOG(Debug, "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 562 FW");
            const int result = firmwareUpdate(1, size, image, progress);
            if (result != 0)
                return result;
            char serial[21] = {};
            std::memcpy(serial, block + 64, 20);
            if (setPXASerialNumber(slot, serial) != 0) {
                QCOMMON_LOG(Error, "[RURIRer] JMRuriRerMan::firmwareUpdate SetPXASerialNumber failed");
                return 20;
            }
            return 0;
        }
        QCOMMON_LOG(Debug, "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 562 FW");
        return firmwareUpdate(1, size, image, progress);
    case RURIRER_FWUPDATE_JMS576:
        QCOMMON_LOG(Debug, "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 576 FW");
        return bridgeResult(firmware576Update(slot, unsigned(size), image, progress));
    case RURIRER_FWUPDATE_JMS576B:
        QCOMMON_LOG(Debug, "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 576B FW");
        return bridgeResult(firmware576BUpdate(slot, unsigned(size), image, progress));
    case RURIRER_FWUPDATE_JMS580:
    case RURIRER_FWUPDATE_JMS580B:
        QCOMMON_LOG(Debug,
                    type == RURIRER_FWUPDATE_JMS580
                        ? "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 580 FW"
                        : "[RURIRer] JMRuriRerMan::firmwareUpdate Start to update 580B FW");
        return bridgeResult(firmware580Update(slot, unsigned(size), image, progress));
    default:
        return 0;
    }
}

bool JMRuriRerMan::leftHost()
{
    return slotLeftHost(getCtrlIndex());
}

int JMRuriRerMan::controllerLayout(RURIRER_FWUPDATETYPE type)
{
    const bool fourBay
        = m_productId == 0x0013 || m_productId == 0x0014 || m_productId == 0xE014 || m_productId == 0xE015;
    const int slot = getCtrlIndex();
    if (type == RURIRER_FWUPDATE_JMB393 && fourBay && slot >= 0)
        return firmwareInfo(slot).imageLayout;
    return 1;
}

int JMRuriRerMan::checkImage(RURIRER_FWUPDATETYPE type, const QByteArray &bytes)
{
    const auto *image = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    switch (type) {
    case RURIRER_FWUPDATE_JMB393:
    case RURIRER_FWUPDATE_JMS562: {
        const int result = checkControllerImage(controllerLayout(type), size, image);
        // The controller or its mailbox out of reach, or its image layout unknown, is no fault of the image.
        if (result == NoController || result == NoMailbox || result == BadLayout || result == Flashed)
            return result;
        return FirmwareResult::DoesNotFit;
    }
    case RURIRER_FWUPDATE_JMS576:
    case RURIRER_FWUPDATE_JMS576B:
    case RURIRER_FWUPDATE_JMS580:
    case RURIRER_FWUPDATE_JMS580B:
        return checkBridgeImage(type, unsigned(size), image);
    default:
        return 0;
    }
}

int JMRuriRerMan::firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images)
{
    if (!images)
        return NoController;
    // Every image is read and checked against the enclosure before the first is written: one that
    // does not fit would otherwise stop the list after the images before it were written, and the
    // enclosure would run a pair of firmware no release has.
    QList<QByteArray> contents;
    for (const _UPDATE_FW_FILE_INFO &entry : *images) {
        const QByteArray path = entry.filePath.toUtf8();
        QFile file(entry.filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            QCOMMON_LOG(Error, "[RURIRer] FirmwareThread::run Open FW file failed(%s) type(%d)",
                        path.constData(), int(entry.updateType));
            return 18;
        }
        QByteArray bytes = file.readAll();
        if (bytes.size() != file.size()) {
            QCOMMON_LOG(Error, "[RURIRer] FirmwareThread::run read FW file failed(%s) type(%d)",
                        path.constData(), int(entry.updateType));
            return 18;
        }
        const int fits = checkImage(RURIRER_FWUPDATETYPE(entry.updateType), bytes);
        if (fits != 0) {
            QCOMMON_LOG(Error, "[RURIRer] FirmwareThread::run Check FW file failed (%s) type(%d) (%d)",
                        path.constData(), int(entry.updateType), fits);
            return fits;
        }
        contents << bytes;
    }
    QList<quint64> sizes;
    for (const QByteArray &bytes : contents)
        sizes << quint64(bytes.size());
    JMFlashProgress progress(sizes, [this](int percent) { setFirmwarePercentage(percent); });
    for (int i = 0; i < images->size(); ++i) {
        const _UPDATE_FW_FILE_INFO &entry = images->at(i);
        progress.beginImage(i);
        const QByteArray path = entry.filePath.toUtf8();
        QByteArray &bytes = contents[i];
        const int result = firmwareUpdate(static_cast<unsigned long>(bytes.size()),
                                          reinterpret_cast<unsigned char *>(bytes.data()),
                                          RURIRER_FWUPDATETYPE(entry.updateType), progress.sink());
        if (result != 0) {
            QCOMMON_LOG(Error, "[RURIRer] FirmwareThread::run Update FW failed (%s) type(%d) (%d)",
                        path.constData(), int(entry.updateType), result);
            // Whatever failed, it failed because the enclosure went: that is what there is to tell.
            if (leftHost()) {
                QCOMMON_LOG(Error, "[RURIRer] FirmwareThread::run the enclosure left the host");
                return FirmwareResult::EnclosureLeft;
            }
            // The images before it are written: the enclosure no longer runs one whole firmware.
            if (i > 0 && FirmwareResult::nothingWritten(result))
                return FirmwareResult::PartlyWritten;
            return result;
        }
        QCOMMON_LOG(Debug, "[RURIRer] FirmwareThread::run Update FW successfully (%s) type(%d)",
                    path.constData(), int(entry.updateType));
    }
    return 0;
}
