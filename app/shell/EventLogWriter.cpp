/*
 * Turns one device event code into a log row and into what the user should be told about it.
 * build() filters the code, fills the fields common to the rows, and then lets a second switch add
 * what the code needs from the current record, the previous one or the callbacks in the context.
 * It does not store the row or show a box; the Result carries both to the caller. Record fields
 * change meaning with MsgID: RAIDName may hold a serial, a firmware version, error bits or a
 * reading. smartTransitionCodes() derives codes from a change of disk health, and readingRank()
 * puts codes in order from cause to outcome.
 */
#include "EventLogWriter.h"

#include "LanguageSupport.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QCoreApplication>
#include <QSet>

namespace {

/// The last event code: 119, an enclosure that refuses the program's password, 120, a group of a state
/// the program does not know, 121 to 123, the outcomes of an over-provisioning change, and 124 and 125, an
/// enclosure that no longer answers and answers again, follow the device events.
constexpr uint kLastEventCode = 125;

// A device field may fill its array without a closing zero, so the length search stops at the
// field's size. Padding at either end is trimmed away.
QString text(const char *field, int size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, size))).trimmed();
}

/// The vendor temperature threshold, 55 when the enclosure reports none.
int temperatureThreshold(const _RURIRER_VENDOR_LIMITS &limits)
{
    return limits.temperatureAlert == 0 ? 55 : int(limits.temperatureAlert);
}

int fanLimit(const _RURIRER_VENDOR_LIMITS &limits)
{
    // Only the lower 16 bits hold the limit: 0x000104B0 gives 0x04B0, which is 1200.
    return int(limits.managerValues[0] & 0xFFFF);
}

} // namespace

QString EventLogWriter::deviceId(const _CONTROLLER_INFO &info)
{
    // Unlike text(), this does not trim: the id is a key for the settings and callbacks and is
    // compared between records, so it must stay exactly as reported.
    return QString::fromUtf8(info.deviceId, int(qstrnlen(info.deviceId, sizeof info.deviceId)));
}

QString EventLogWriter::raidSerial(const _RAID_PORT &raid)
{
    return RuriRerUtils::getInstance()->raidSerial(raid);
}

// Gives "reading:threshold" from the first attribute numbered 194 or 190, in table order, or an
// empty string when the disk has neither. The port must be a valid bay index, since it is used
// unchecked.
QString EventLogWriter::diskTemperatureText(const _CONTROLLER_INFO &info, int port, bool high)
{
    const _SATA_PORT &disk = info.sataPorts[port];
    for (const _SMART_ATTRIBUTE &entry : info.smart.disks[port].attributes) {
        if (entry.id != 194 && entry.id != 190)
            continue;
        const bool solidState = disk.mediaKind == 1 || disk.mediaKind == 2;
        // Fixed thresholds by media kind and level, not the vendor's limit. A solid state disk
        // with a first raw byte of 72 and high set gives "72:70"; any other media kind would give
        // "72:60".
        const int threshold = solidState ? (high ? 70 : 65) : (high ? 60 : 55);
        return QStringLiteral("%1:%2").arg(int(entry.raw[0])).arg(threshold);
    }
    return QString();
}

QString EventLogWriter::groupTitle(const QString &enclosure, int number)
{
    return QCoreApplication::translate("RuriRerDialog", "%1 RAID Group %2")
        .arg(enclosure, QString::number(number));
}

// Builds the sentence for a failed (0) or degraded (1) group; any other status gives an empty
// string. The most specific cause wins: failed disks first, then the disks in goneDisks for a
// degraded group, then a general sentence. A failed group does not use goneDisks.
QString EventLogWriter::raidErrorMessage(_CONTROLLER_INFO &info, const _RAID_PORT &raid, int status,
                                         const QStringList &goneDisks)
{
    if (status != 0 && status != 1)
        return QString();
    QStringList failed;
    bool missing = false;
    // The count comes from the record and is capped at the size of the member array.
    const int members = qMin<int>(raid.memberCount, RuriRer::kRaidMembers);
    for (int m = 0; m < members; ++m) {
        const _RAID_MEMBER &member = raid.members[m];
        // An absent member has no disk to check. It is only remembered, for the sentence of a
        // failed group without failed disks.
        if (member.present != 1) {
            missing = true;
            continue;
        }
        const int port = member.port;
        // A bay number beyond the table would index past the disk records, so such a member is
        // left out of the list.
        if (port >= RuriRer::kDiskSlots)
            continue;
        DISK_STATUS_ICON diskState = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON smartState = DISK_STATUS_ICON_NO_DISK;
        int levels = 0;
        RuriRerUtils::getInstance()->getDiskStatusIconType(&info, port, diskState, smartState, false,
                                                           &levels);
        // Either sign is enough: the disk's own state or its SMART state.
        if (diskState == DISK_STATUS_ICON_ERROR || smartState == DISK_STATUS_ICON_ERROR)
            // The sentence says "Disk": the list names the bay and the model ("Disk 2 (WDC …) has failed").
            failed << QStringLiteral("%1 (%2)").arg(port + 1).arg(
                text(info.sataPorts[port].model, sizeof info.sataPorts[port].model));
    }
    // value(0) gives an empty string for an empty list. With bays 2 and 3 failed, the result is "2
    // (A), 3 (B)".
    QString joined = failed.value(0);
    for (int i = 1; i < failed.size(); ++i)
        joined += QStringLiteral(", %1").arg(failed.at(i));
    if (status == 1) {
        if (!failed.isEmpty())
            return QCoreApplication::translate("RuriRerDialog",
                                               "RAID group degraded. Disk %1 has failed. Replace the disk "
                                               "with a new disk of the same "
                                               "model and "
                                               "capacity to rebuild the group.")
                .arg(joined);
        if (goneDisks.size() == 1)
            return QCoreApplication::translate("RuriRerDialog",
                                               "RAID group degraded. Disk %1 is disconnected. Reconnect the "
                                               "disk to rebuild the group.")
                .arg(goneDisks.first());
        if (goneDisks.size() > 1)
            return QCoreApplication::translate(
                       "RuriRerDialog",
                       "RAID group degraded. Disks %1 are disconnected. Reconnect the "
                       "disks to rebuild the group.")
                .arg(LanguageSupport::listText(goneDisks));
        return QCoreApplication::translate(
            "RuriRerDialog",
            "RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild "
            "the group.");
    }
    if (!failed.isEmpty())
        return QCoreApplication::translate(
                   "RuriRerDialog",
                   "RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.")
            .arg(joined);
    if (missing)
        return QCoreApplication::translate(
            "RuriRerDialog",
            "RAID group failed. One or more disks are disconnected. Install new disks to create a new "
            "RAID group.");
    return QCoreApplication::translate("RuriRerDialog",
                                       "RAID group failed. Install new disks to create a new RAID group.");
}

// Works in two stages. The first drops codes without a row and answers those that leave only a
// debug line; the second builds the record and, for some group events, the text of a box. An index
// outside the table or a missing table returns the Result unfilled.
EventLogWriter::Result EventLogWriter::build(const Context &context, uint code, uchar index, uchar slot,
                                             uchar port)
{
    Result result;
    if (index >= RuriRer::kMaxEnclosures || !context.table)
        return result;
    // These codes leave neither a row nor a debug line. The set is built once and shared by later
    // calls.
    static const QSet<uint> ignored
        = { 8,  10, 22, 24, 25, 26, 30, 31, 50,  51,  52,  59,  64,  65,  72,  73,
            74, 75, 78, 79, 80, 82, 86, 92, 105, 110, 111, 112, 113, 114, 116, 117 };
    if (code < 1 || code > kLastEventCode || ignored.contains(code))
        return result;
    // The codes handled here return before store is set to true, so their outcome is the debug
    // line alone.
    switch (code) {
    case 7:
        // A disk came in and its group is sound (or keeps its backup state): nothing failed.
        result.logLine = QStringLiteral("[RURIRer] RuriRerDialog::writeLog(RAIDSTATE_NORMAL_PLUGIN)");
        result.logLineIsError = false;
        return result;
    case 12:
        result.logLine = QStringLiteral("[RURIRer] RuriRerDialog::writeLog(RAIDSTATE_BROKEN_PLUGIN)");
        return result;
    case 17:
        result.logLine = QStringLiteral("[RURIRer] RuriRerDialog::writeLog(RAIDSTATE_DEGRADE_PLUGIN)");
        return result;
    case 23:
        result.logLine = QStringLiteral("[RURIRer] RuriRerDialog::writeLog(RAIDSTATE_BACKUP_PLUGIN)");
        result.logLineIsError = false;
        return result;
    case 100:
        result.logLine = QStringLiteral("[RURIRer] RuriRerDialog::writeLog(SYSTEMINFO_FAULT_VOLTAGE)");
        return result;
    default:
        break;
    }

    // The table entry is copied: the helpers of the utilities take non-const records.
    _CONTROLLER_INFO entry = context.table[index];
    // Without a previous table a zeroed record stands in, so the code below can read it without
    // testing the pointer again.
    const _CONTROLLER_INFO previousEntry = context.previous ? context.previous[index] : _CONTROLLER_INFO {};
    const QString id = deviceId(entry);
    _EVENTLOG_DATA &record = result.record;
    record.DateTime = QDateTime::currentDateTime();
    record.ControllerSN = id;
    if (entry.productId != 0 && context.deviceName)
        record.DeviceName = context.deviceName(id);
    record.MsgID = int(code);
    record.ControllerID = index;
    record.EventType = RURIRER_EVENT_INFORMATION;
    // Set for every code that gets this far; the second switch takes it back where no row is
    // wanted.
    result.store = true;

    RuriRerUtils *utils = RuriRerUtils::getInstance();
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    // The clamped copies serve only as array indexes. The raw slot and port are kept because some
    // codes carry other values in them, such as a fan mode, a threshold, a count or a percentage.
    const int raidSlot = slot < RuriRer::kRaidSlots ? slot : 0;
    const int diskPort = port < RuriRer::kDiskSlots ? port : 0;

    auto setDisk = [&](const _CONTROLLER_INFO &source) {
        record.DiskName = text(source.sataPorts[diskPort].model, sizeof source.sataPorts[diskPort].model);
        // The row keeps the port as reported, while the model is read through the clamped index.
        record.SlotID = port;
    };
    // A disk the bay no longer holds is named as the record before held it: a disk that failed and was
    // pulled within one look is still the disk the row is about.
    const bool bayEmptied = deviceId(previousEntry) == id
        && RuriRer::isDiskPresent(previousEntry.sataPorts[diskPort].state)
        && !RuriRer::isDiskPresent(entry.sataPorts[diskPort].state);
    // The ids are compared as well as the bay, because the same table position may have held
    // another enclosure before. The reference points at one of the two local copies, which live
    // until build() returns.
    const _CONTROLLER_INFO &holding = bayEmptied ? previousEntry : entry;
    // A member that left is named as its bay held it before: a disk there now came after it.
    auto setDepartedDisk = [&]() {
        const bool left = deviceId(previousEntry) == id
            && RuriRer::diskLeftBay(previousEntry.sataPorts[diskPort], entry.sataPorts[diskPort]);
        setDisk(left ? previousEntry : entry);
    };
    // The group's number: settings first, then the groups that left in this pass, else slot + 1.
    auto groupNumber = [&](const QString &serial, bool forget) {
        // A stored number counts only when it is above zero. A group in slot 2 that is known to
        // neither source becomes number 3.
        int number = 0;
        if (!serial.isEmpty() && settings->getRAIDGroupIndex(id, serial, &number) && number > 0)
            return number;
        if (context.rememberedRaidNumbers && context.rememberedRaidNumbers->contains(serial)) {
            number = context.rememberedRaidNumbers->value(serial);
            // With forget set, the remembered number is used up by this event, so a later lookup
            // of the same serial no longer finds it there.
            if (forget)
                context.rememberedRaidNumbers->remove(serial);
            return number;
        }
        return int(slot) + 1;
    };
    auto setRaid = [&](const _CONTROLLER_INFO &source) {
        const _RAID_PORT &raid = source.raidPorts[raidSlot];
        const QString serial = raidSerial(raid);
        record.RAIDName = serial;
        // Looks the number up without forgetting it, so other events of the same group can still
        // find it.
        record.RAIDSlotID = quint8(groupNumber(serial, false));
        record.RAIDType = utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(source.controllerType),
                                                   raid.raidType, raid.memberCount);
    };
    _RURIRER_SYSTEM_INFO system {};
    _RURIRER_VENDOR_LIMITS limits {};
    // Only cases from 101 on read these two records, so the callbacks are spared for lower codes.
    // Where a callback is absent the zeros stay, which gives a temperature threshold of 55 and a
    // fan limit of 0.
    if (code >= 101) {
        if (context.systemInfo)
            context.systemInfo(id, system);
        if (context.vendorLimits)
            context.vendorLimits(id, limits);
    }
    // Both describe the group as it is now. Codes about a removed group read the previous record
    // themselves.
    const _RAID_PORT &group = entry.raidPorts[raidSlot];
    const QString serial = raidSerial(group);
    auto remember = [&](Pending list) {
        // Used in place of explain() while the window is hidden: the caller gets the list and the
        // serial instead of a finished text. A serial already set is not overwritten.
        if (result.pendingSerial.isEmpty()) {
            result.pending = list;
            result.pendingSerial = serial;
        }
    };
    using Kind = ExplanationTurn::Kind;
    // Taken from the group's present status and not from the event code, so a report about a state
    // that has since passed does not bring up a box for it.
    const Kind groupKind = ExplanationTurn::kindOf(group.status);
    // The failed or degraded box of the group as it is now; none for another state.
    auto explain = [&]() {
        // Call setRaid() first: the title uses the group number it puts in the record.
        if (groupKind != Kind::Failed && groupKind != Kind::Degraded)
            return;
        result.explanationTitle = groupTitle(record.DeviceName, record.RAIDSlotID);
        result.explanationText = raidErrorMessage(entry, group, groupKind == Kind::Failed ? 0 : 1);
        result.explanationIcon = groupKind == Kind::Failed ? 3 : 2;
        result.explanationKind = groupKind;
        result.explanationGroup = serial;
    };

    switch (code) {
    case 1:
    case 66:
    case 67:
    case 69:
    case 70:
    case 4:
    case 76:
    case 125:
        // The common fields are enough here: time, enclosure, code and the information type.
        break;
    case 2:
        record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 3:
        // The event's text names only these two buses; any other (a drive adapter reports SATA)
        // would leave an event without a message on every connection.
        if (slot != RURIRER_BUS_USB && slot != RURIRER_BUS_THUNDERBOLT) {
            result.store = false;
            return result;
        }
        record.ConnectionType = slot;
        break;
    case 5:
    case 6:
        // Firmware rows borrow two name fields: RAIDName carries the old version and DiskName the
        // new one.
        record.RAIDName = context.oldFWVersion;
        record.DiskName = context.newFWVersion;
        if (code == 6)
            record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 9:
        setRaid(entry);
        break;
    case 11:
        setRaid(entry);
        result.attention = true;
        break;
    case 13:
    case 15:
        setRaid(entry);
        setDepartedDisk();
        record.EventType = RURIRER_EVENT_ERROR;
        // The row is written as an error either way, but a box and attention are asked for only if
        // the group is still failed.
        if (groupKind == Kind::Failed) {
            if (context.windowVisible)
                explain();
            else
                remember(Pending::Failed);
            result.attention = true;
        }
        break;
    case 14:
    case 16:
    case 19:
        setRaid(entry);
        setDepartedDisk();
        record.EventType = RURIRER_EVENT_ERROR;
        // Attention is asked for whatever the group's state. With the window hidden, 14 is kept as
        // failed and 19 as degraded, while 16 is kept in neither list.
        if (context.windowVisible)
            explain();
        else if (code == 14)
            remember(Pending::Failed);
        else if (code == 19)
            remember(Pending::Degraded);
        result.attention = true;
        break;
    case 18:
        setRaid(entry);
        setDepartedDisk();
        record.EventType = RURIRER_EVENT_WARNING;
        // The same rule as for 13 and 15, for a group that is still degraded.
        if (groupKind == Kind::Degraded) {
            if (context.windowVisible)
                explain();
            else
                remember(Pending::Degraded);
            result.attention = true;
        }
        break;
    case 20:
    case 21:
        setRaid(entry);
        // The disk taken in (20) came; the member whose departure a rebuild follows (21) left.
        if (code == 20)
            setDisk(entry); // the disk that came
        else
            setDepartedDisk();
        record.EventType = RURIRER_EVENT_WARNING;
        // When isRebuildOffline() is true the row is written without a box. Otherwise the text is
        // filled in whether or not the window is visible, unlike the failed and degraded boxes.
        if (code == 20 && !utils->isRebuildOffline(entry)) {
            result.attention = true;
            result.explanationTitle = QCoreApplication::translate("RuriRerDialog", "RAID Rebuilding: %1")
                                          .arg(groupTitle(record.DeviceName, record.RAIDSlotID));
            result.explanationIcon = 2;
            result.explanationKind = Kind::Rebuilding;
            result.explanationGroup = serial;
            const QString &name = record.DeviceName; // plain, as every group box's text
            // These two products get the sentence about host power, all others the one about sleep
            // mode. There, one arg() fills both places marked %1.
            if (entry.productId == 0x100 || entry.productId == 0x101)
                result.explanationText
                    = QCoreApplication::translate(
                          "RuriRerDialog",
                          "If the host device stops supplying power to the %1, RAID rebuilding "
                          "will pause until power is restored.")
                          .arg(name);
            else
                result.explanationText = QCoreApplication::translate(
                                             "RuriRerDialog",
                                             "The %1 will enter sleep mode and pause RAID rebuilding when a "
                                             "USB cable is disconnected "
                                             "from the enclosure, or the host computer enters hibernation, "
                                             "standby, or sleep mode.\nThe "
                                             "%1 will resume RAID rebuilding when it exits sleep mode.")
                                             .arg(name);
        }
        break;
    case 27: {
        setDisk(holding);
        const int bits = holding.sataPorts[diskPort].errorBits;
        // A disk that arrives with error bits turns the row into an error, and the bits are
        // written in decimal: a value of 5 becomes "5". Without bits it stays information.
        if (bits != 0) {
            record.EventType = RURIRER_EVENT_ERROR;
            record.RAIDName = QString::number(bits);
        }
        break;
    }
    case 28:
        // The disk has left, so its name can come only from the record before.
        setDisk(previousEntry);
        record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 29:
        setDisk(holding);
        // Unlike 27, the bits are written even when they are 0.
        record.RAIDName = QString::number(holding.sataPorts[diskPort].errorBits);
        record.EventType = RURIRER_EVENT_ERROR;
        // Beside its row, as the disk fails, naming the disk.
        result.logLine = QStringLiteral("[RURIRer] Disk: [%1 %2: Disk %3 (%4)] Error(%5)")
                             .arg(record.DeviceName, record.ControllerSN, QString::number(diskPort + 1),
                                  record.DiskName, record.RAIDName);
        break;
    case 32:
    case 34: {
        // The number comes from the settings' next available index and not from a serial, with 1
        // as the starting value. The type comes from the creation request, since the row is about
        // that request, and stays unset without one.
        int number = 1;
        settings->getAvailRAIDGroupIndex(id, &number);
        record.RAIDSlotID = quint8(number);
        if (context.creating)
            record.RAIDType
                = utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(entry.controllerType),
                                           context.creating->raidType, context.creating->diskCount);
        if (code == 34)
            record.EventType = RURIRER_EVENT_ERROR;
        break;
    }
    case 33:
        // Uses up the remembered number, if the settings have none for this serial.
        record.RAIDSlotID = quint8(groupNumber(serial, true));
        if (context.creating)
            record.RAIDType
                = utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(entry.controllerType),
                                           context.creating->raidType, context.creating->diskCount);
        break;
    case 35:
    case 36:
    case 37: {
        // 35 reads the group from the current record, while 36 and 37 take it from the previous
        // one. Only the latter two forget the remembered number, so 35 leaves it for them.
        const QString removed = code == 35 ? serial : raidSerial(previousEntry.raidPorts[raidSlot]);
        record.RAIDSlotID = quint8(groupNumber(removed, code != 35));
        // The group of this window's removal; else (another client removed it) the group as it was listed.
        const bool asked = context.deleting && context.deleting->count > 0;
        // Starts with the slot of the event; a removal asked for by this window names its own
        // group instead. A requested index beyond the table falls back to 0.
        int first = raidSlot;
        if (asked)
            first = context.deleting->raidIndexes[0] < RuriRer::kRaidSlots ? context.deleting->raidIndexes[0]
                                                                           : 0;
        const _RAID_PORT &listed = (code == 35 ? entry : previousEntry).raidPorts[first];
        // Without a request the listed entry must be valid, or the row would name the type of an
        // empty slot.
        if (asked || listed.valid == 1)
            record.RAIDType = utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(entry.controllerType),
                                                       listed.raidType, listed.memberCount);
        if (code == 37)
            record.EventType = RURIRER_EVENT_ERROR;
        break;
    }
    case 38:
    case 39:
        setDisk(holding);
        break;
    case 40:
    case 41:
        setDisk(holding);
        record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 42:
    case 43:
    case 44:
    case 45:
        setDisk(holding);
        // Named as the pages and the other group events name the group, not by its slot.
        record.RAIDSlotID = quint8(groupNumber(serial, false));
        if (code >= 44)
            record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 46:
    case 54:
    case 56:
        setDisk(holding);
        break;
    case 47:
        setDisk(holding);
        record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 48:
    case 49:
        setDisk(holding);
        // The slot argument carries the block count here. It is a uchar, so 255 is the largest
        // value.
        record.BadBlocks = slot;
        if (code == 49)
            record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 53:
        record.RAIDSlotID = quint8(groupNumber(serial, false));
        // The port argument carries the new priority here, not a bay, so no disk is named.
        record.SlotID = port;
        break;
    case 55:
        setDisk(holding);
        record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 57:
    case 58:
        setDisk(holding);
        // 57 is paired with the higher threshold and 58 with the lower one; the text holds reading
        // and threshold together.
        record.RAIDName = diskTemperatureText(holding, diskPort, code == 57);
        record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 60:
        // The slot argument is itself the threshold.
        record.threshold = slot;
        break;
    case 61:
    case 63:
    case 68:
    case 71:
    case 77:
        record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 62:
        record.FanMode = slot;
        break;
    case 81:
    case 83:
    case 85:
    case 87:
    case 89:
    case 91:
    case 93:
    case 97:
    case 98:
    case 99:
        setRaid(entry);
        break;
    case 84:
    case 88:
    case 90:
    case 96:
        setRaid(entry);
        record.EventType = RURIRER_EVENT_ERROR;
        break;
    case 94:
        setRaid(entry);
        // The group's own value field supplies the count of repaired blocks.
        record.RepairedBlocks = group.groupValue;
        break;
    case 95:
        setRaid(entry);
        record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 101:
    case 103:
        record.EventType = RURIRER_EVENT_WARNING;
        // The reading goes into RAIDName as text and the limit into threshold, so the row holds
        // both sides of the comparison.
        record.RAIDName = QString::number(system.fanSpeeds[0]);
        record.threshold = fanLimit(limits);
        break;
    case 102:
        record.EventType = RURIRER_EVENT_WARNING;
        record.RAIDName = QString::number(uint(system.temperature));
        record.threshold = temperatureThreshold(limits);
        break;
    case 104:
        record.EventType = RURIRER_EVENT_WARNING;
        record.RAIDName = QString::number(system.cpuFanSpeed);
        break;
    case 124:
        record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 118:
    case 119:
        record.EventType = RURIRER_EVENT_WARNING;
        record.threshold = temperatureThreshold(limits);
        break;
    case 120:
        setRaid(entry);
        // DiskName carries the unknown status value, so the row shows what was reported.
        record.DiskName = RuriRer::unknownStatusValue(group);
        record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 121: // over-provisioning changed
    case 122: // not changed
    case 123: // changed, but the volume did not take the space set free
        setRaid(entry);
        record.SlotID = port; // the percentage asked for, as 53 keeps the new priority
        if (code == 122)
            record.EventType = RURIRER_EVENT_ERROR;
        else if (code == 123)
            record.EventType = RURIRER_EVENT_WARNING;
        break;
    case 106:
    case 108:
        // Only the limit is recorded and the type stays information, unlike the fan warnings 101
        // and 103.
        record.threshold = fanLimit(limits);
        break;
    case 107:
    case 109:
        record.threshold = temperatureThreshold(limits);
        break;
    case 115:
        // The mode comes from the system record and is stored as its display text, in DiskName.
        record.DiskName = utils->getFANModeString(system.fanMode);
        break;
    default:
        // Codes with a catalogue text but no record here.
        result.store = false;
        break;
    }
    return result;
}

// Compares two health states of a disk and lists the codes to record. Icon 1 is the good state, 2
// and 3 are the bad ones; a change from or to any other icon gives no code. Flag values from 4 up
// stand for disk health, the two lowest bits for temperature. Going from icon 1 to icon 2 with
// flags 5 gives 55 and 57.
QList<uint> EventLogWriter::smartTransitionCodes(int oldIcon, int oldFlags, int newIcon, int newFlags,
                                                 bool polled)
{
    QList<uint> codes;
    const bool wasBad = oldIcon == 2 || oldIcon == 3;
    const bool isBad = newIcon == 2 || newIcon == 3;
    if (wasBad && newIcon == 1) {
        // On recovery the old flags decide, since they tell which warnings are now over: flags 6
        // give both 54 and 56.
        if (oldFlags >= 4)
            codes << 54;
        if (oldFlags & 3)
            codes << 56;
    } else if (oldIcon == 1 && isBad) {
        if (newFlags >= 4)
            codes << 55;
        // The higher temperature level hides the lower one: flags 3 give 57 alone.
        if (newFlags & 1)
            codes << 57;
        // The refresh also records the lower temperature threshold, as the start-up check does for
        // the same state: its return is recorded as 56, so without this the warning itself would be
        // the one change of the pair missing from the log.
        else if (polled && (newFlags & 2))
            codes << 58;
    } else if (oldIcon == 2 && newIcon == 3 && (newFlags & 1)) {
        // The disk was already bad, so only the higher temperature level is news; any other step
        // from 2 to 3 gives no code.
        codes << 57;
    }
    return codes;
}

// Ranks run from cause to outcome: disks 0, group failures 1, work that starts 3, work that ends
// 4. Codes not listed get 2, between the failures and the work that follows.
int EventLogWriter::readingRank(int code)
{
    switch (code) {
    case 27: // a disk came
    case 28: // a disk left
    case 29: // a disk failed
    case 30: // a bad disk
        return 0;
    case 13: // the group failed
    case 14: // its rebuild failed
    case 15:
    case 16:
    case 18: // the group is degraded
    case 19:
        return 1;
    case 10: // a rebuild, migration, expansion or scrub begins
    case 11:
    case 20: // degraded, and a spare or the disk put back is taken in to rebuild
    case 21:
    case 22:
    case 80:
    case 83:
    case 87:
    case 93:
        return 3;
    case 9: // a task finished
    case 78:
    case 81:
    case 85:
    case 94:
    case 95:
        return 4;
    default:
        return 2;
    }
}

// Ranks an event within its report. Only code 9 depends on its neighbours: alone it ranks 4, but
// beside a 20 or 21 of the same group it ranks 2, just ahead of the rebuild at 3. The event index
// must lie within the report, as it is not checked here.
int EventLogWriter::readingRank(const _RURIRER_EVENTINFO &report, int event)
{
    const _EVENT_TYPE &told = report.events[event];
    if (told.code != 9)
        return readingRank(told.code);
    // The reported count is held between 0 and the array's size before it drives the loop.
    const int events = qBound(0, int(report.eventCount), RuriRer::kMaxEventsPerEnclosure);
    for (int e = 0; e < events; ++e) {
        const _EVENT_TYPE &other = report.events[e];
        // The group index must match too, so a rebuild in another group does not move this event
        // forward.
        if ((other.code == 20 || other.code == 21) && other.raidIndex == told.raidIndex)
            return readingRank(other.code) - 1;
    }
    return readingRank(told.code);
}
