// The event-message catalogue: turns an event-log record into its message and
// source text in the language in force. Texts are never stored with the record.

#include "CZELKRaidAPI.h"

#include <QCoreApplication>

namespace {

// Looks a text up under the "QObject" translation context. The texts passed in are variables by
// the time they reach this call, so the translation tools find them only through the
// QT_TRANSLATE_NOOP("QObject", ...) mark at the place where the literal is written. That context
// must match the one used here; otherwise the lookup misses and Qt gives back the source text
// unchanged.
QString tq(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

/// A resync priority as the user chose it in the priority dialog.
QString priorityName(int priority)
{
    // The wordings sit under the "PrioritySetting" context, so a change to one of these literals
    // also needs its translation entry there. Only 2, 3 and 4 have names. Another value is shown
    // as its plain number, so a priority of 5 reads "5" and the row still says what the record
    // held.
    switch (priority) {
    case 2:
        return QCoreApplication::translate("PrioritySetting", "Service First (Low speed)");
    case 3:
        return QCoreApplication::translate("PrioritySetting", "Default (Medium speed)");
    case 4:
        return QCoreApplication::translate("PrioritySetting", "Resync First (High speed)");
    default:
        return QString::number(priority);
    }
}

// Built from the code point, so the result does not depend on how the source file is encoded.
QString degreeSign()
{
    return QString(QChar(0x00B0));
}

// This word is looked up under "CZELKRaidAPI", not under the "QObject" context of tq(), so it
// needs its own entry there.
QString wordDisk()
{
    return QCoreApplication::translate("CZELKRaidAPI", "Disk");
}

/// @p value, or the words @p missing where the record lacks it: a row never shows a gap for a detail it
/// was not told (a disk gone before its row was written, an enclosure that reports no value).
QString known(const QString &value, const char *missing)
{
    // Trimming serves only the test: a value of blanks counts as missing, while a present value is
    // returned with its own spacing. The replacement words are translated at this point, so
    // callers pass the marked literal and not a text that is already translated.
    return value.trimmed().isEmpty() ? tq(missing) : value;
}

// The general form of known(), for values that have no more exact wording of their own, such as a
// RAID level, a temperature or a group state.
QString valueOrNotReported(const QString &value)
{
    return known(value, QT_TRANSLATE_NOOP("QObject", "not reported"));
}

// The pieces that fill the templates. Every template is filled in one pass (multi-argument
// arg()), so a name or serial that holds a place marker such as "%1" is shown as written.
struct Pieces
{
    // Keeps a reference and copies nothing, so the record must outlive this object. Both users
    // hold it as a local variable while the caller's record is still in scope. The constructor is
    // explicit, so a record never turns into Pieces unnoticed in a call.
    explicit Pieces(const _EVENTLOG_DATA &r)
        : record(r)
    {
    }
    const _EVENTLOG_DATA &record;

    // Name and serial number are checked separately, so one can be missing while the other still
    // shows. A record with the name "Box" and no serial number gives "[Box: serial number not
    // reported]".
    QString device() const
    {
        return QStringLiteral("[%1: %2]")
            .arg(known(record.DeviceName, QT_TRANSLATE_NOOP("QObject", "name not reported")),
                 known(record.ControllerSN, QT_TRANSLATE_NOOP("QObject", "serial number not reported")));
    }
    QString diskName() const
    {
        return known(record.DiskName, QT_TRANSLATE_NOOP("QObject", "model not reported"));
    }
    // The multi-argument arg() hands its values to the place markers in rising order of their
    // numbers, whatever number comes first. Here %3 takes the word, %4 the number and %5 the
    // model, so slot 0 with the model "ABC" gives "[Disk 1: ABC]" in English.
    QString disk() const { return QStringLiteral("[%3 %4: %5]").arg(wordDisk(), diskNumber(), diskName()); }
    // Shown without adding one, unlike the disk slot: the record already holds the group number in
    // the form the user sees.
    QString group() const { return QString::number(record.RAIDSlotID); }
    // The record counts slots from 0 and the user counts from 1, so slot 0 reads "1". The sum is
    // done in int, so slot 255 gives 256 and does not wrap to 0. Use this only for codes whose
    // SlotID really is a slot; codes 53, 121 and 123 keep other values in that field.
    QString diskNumber() const { return QString::number(int(record.SlotID) + 1); }
    // A threshold of 60 gives "60°C". The number and the sign go in together in one call, and the
    // letter C is part of the pattern.
    QString thresholdC() const
    {
        return QStringLiteral("%3%4C").arg(QString::number(record.threshold), degreeSign());
    }
    // Takes text, not a number, because the disk temperature codes carry their readings inside a
    // string. An empty part becomes the "not reported" words without a degree sign, and "45"
    // becomes "45°". The caller trims first, since a part made of blanks would not count as empty
    // in this test.
    static QString degrees(const QString &value)
    {
        return value.isEmpty() ? valueOrNotReported(value) : QStringLiteral("%1%2").arg(value, degreeSign());
    }
};

// Fixes the argument order for the templates that use it: %1 is the group and %2 the enclosure. A
// translation may move the markers around but must keep both. Since values go to the markers by
// rank, dropping %1 would put the group number where %2 stands.
QString groupAndDevice(const char *text, const Pieces &p)
{
    return tq(text).arg(p.group(), p.device());
}

/// A group's event with one value of its own as %3.
QString groupDeviceAndValue(const char *text, const Pieces &p, const QString &value)
{
    // The extra value comes last, so it is %3 even where the sentence names it first, as the
    // over-provisioning texts do.
    return tq(text).arg(p.group(), p.device(), value);
}

// Here the enclosure is %1 and the disk %2, although the English sentences name the disk first.
// The disk piece includes the model, which suits events about the disk itself.
QString deviceAndDisk(const char *text, const Pieces &p)
{
    return tq(text).arg(p.device(), p.disk());
}

// Gives the bare disk number without the model, and in the opposite order to deviceAndDisk(): %1
// is the disk and %2 the enclosure. A template moved from one helper to the other needs its
// markers swapped.
QString diskNumberAndDevice(const char *text, const Pieces &p)
{
    return tq(text).arg(p.diskNumber(), p.device());
}

QString deviceOnly(const char *text, const Pieces &p)
{
    return tq(text).arg(p.device());
}

// The fan number is a literal from the caller, because the record has no field for it: the event
// code alone tells which fan is meant.
QString fanAndDevice(const char *text, const char *fan, const Pieces &p)
{
    return tq(text).arg(QLatin1String(fan), p.device());
}

// Picks the template by event code and fills it from the record. Several fields change their
// meaning with the code, so a branch must read only what its own code stores there: RAIDName may
// be a firmware version or a pair of temperatures, and SlotID a disk, a priority or a percentage.
// A code added here also needs a look at sourceOf(), which decides separately what the source
// column shows.
QString messageOf(const _EVENTLOG_DATA &r)
{
    const Pieces p(r);
    switch (r.MsgID) {
    case 1:
        return deviceOnly(QT_TRANSLATE_NOOP("QObject", "External RAID device connected. Device: %1."), p);
    case 2:
        return deviceOnly(QT_TRANSLATE_NOOP("QObject", "External RAID device disconnected. Device: %1."), p);
    case 3: {
        // Only the values 1 and 4 have a bus name. Another value, including the 0 of a record
        // where it was never set, leaves through the else branch with a sentence of its own, so
        // the quoted bus name is never empty.
        QString bus;
        if (r.ConnectionType == 1)
            bus = tq(QT_TRANSLATE_NOOP("QObject", "USB"));
        else if (r.ConnectionType == 4)
            bus = tq(QT_TRANSLATE_NOOP("QObject", "Thunderbolt"));
        else
            return deviceOnly(
                QT_TRANSLATE_NOOP("QObject", "Connected. The bus type was not reported. Device: %1."), p);
        return tq(QT_TRANSLATE_NOOP("QObject", "Connected using bus type \"%2\". Device: %1."))
            .arg(p.device(), bus);
    }
    case 4:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Started updating external RAID device firmware. Device: %1."), p);
    case 5:
        // For this code RAIDName holds the old firmware version and DiskName the new one. Both
        // must be present for the longer sentence; with only one of them the short sentence is
        // used, so a version is never shown beside a blank.
        if (!r.RAIDName.isEmpty() && !r.DiskName.isEmpty())
            return tq(QT_TRANSLATE_NOOP("QObject",
                                        "Finished updating external RAID device firmware. Device: %1, Old "
                                        "version: %2, New Version: %3."))
                .arg(p.device(), r.RAIDName, r.DiskName);
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Finished updating external RAID device firmware. Device: %1."), p);
    case 6:
        // The same field use and the same both-or-neither rule as for code 5.
        if (!r.RAIDName.isEmpty() && !r.DiskName.isEmpty())
            return tq(QT_TRANSLATE_NOOP("QObject",
                                        "Failed to update external RAID device firmware. Device: %1, Old "
                                        "version: %2, New Version: %3."))
                .arg(p.device(), r.RAIDName, r.DiskName);
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Failed to update external RAID device firmware. Device: %1."), p);
    case 9:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject",
                              "Finished rebuilding external RAID group. RAID group: %1, Device: %2."),
            p);
    case 11:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject",
                              "Started rebuilding external RAID group. RAID group: %1, Device: %2."),
            p);
    case 13:
    case 15:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "External RAID group failed. RAID group: %1, Device: %2."), p);
    // Three codes share one wording, so the message text alone does not tell which of them was
    // recorded.
    case 14:
    case 16:
    case 19:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Failed to rebuild external RAID group. RAID group: %1, "
                                                "Device: %2. Check the status of the device and all member "
                                                "disks."),
                              p);
    // This degraded state asks the user to check the disks, whereas codes 20 and 21 report the
    // same state with a rebuild being attempted. Keep them apart, as the user is told something
    // different.
    case 18:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "External RAID group degraded. RAID group: %1, Device: %2. "
                                                "Check the status of all member disks."),
                              p);
    case 20:
    case 21:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "External RAID group degraded. RAID group: %1, Device: %2. "
                                                "Attempting to rebuild RAID..."),
                              p);
    case 27:
        return deviceAndDisk(QT_TRANSLATE_NOOP("QObject", "Disk connected. Disk: %2, Device: %1."), p);
    case 28:
        return deviceAndDisk(QT_TRANSLATE_NOOP("QObject", "Disk disconnected. Disk: %2, Device: %1."), p);
    // The failure is told whether or not the disk reported an error word: the text names no reason.
    case 29:
        return deviceAndDisk(QT_TRANSLATE_NOOP("QObject", "Disk failed. Disk: %2, Device: %1."), p);
    case 30:
        return deviceAndDisk(
            QT_TRANSLATE_NOOP("QObject",
                              "A bad disk detected. Check the disk for errors. Disk: %2, Device: %1."),
            p);
    case 32:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Started creating external RAID group. RAID group: %1, Device: %2."),
            p);
    case 33:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject",
                              "Finished creating external RAID group. RAID group: %1, Device: %2."),
            p);
    case 34:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Failed to create external RAID group. RAID group: %1, "
                                                "Device: %2. Check the status of the device and all member "
                                                "disks."),
                              p);
    case 35:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Started removing external RAID group. RAID group: %1, Device: %2."),
            p);
    case 36:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject",
                              "Finished removing external RAID group. RAID group: %1, Device: %2."),
            p);
    case 37:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Failed to remove external RAID group. RAID group: %1, Device: %2."),
            p);
    case 38:
        return diskNumberAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Assigned disk as an enclosure spare disk. Disk: %1, Device: %2."),
            p);
    case 39:
        return diskNumberAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2."),
            p);
    case 40:
        return diskNumberAndDevice(
            QT_TRANSLATE_NOOP("QObject",
                              "Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2."),
            p);
    case 41:
        return diskNumberAndDevice(
            QT_TRANSLATE_NOOP("QObject",
                              "Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2."),
            p);
    // Codes 42 to 45 name both a group and a disk, so they fill three markers directly: group,
    // disk number, enclosure. sourceOf() still counts them as disk events, so their source column
    // shows the disk.
    case 42:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, "
                                    "Device:%3."))
            .arg(p.group(), p.diskNumber(), p.device());
    case 43:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: "
                                    "%2, Device: %3."))
            .arg(p.group(), p.diskNumber(), p.device());
    case 44:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Failed to assign dedicated spare disk to RAID group. RAID group: %1, "
                                    "Disk: %2, Device:%3."))
            .arg(p.group(), p.diskNumber(), p.device());
    case 45:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Failed to unassign dedicated spare disk from RAID group. RAID group: "
                                    "%1, Disk: %2, Device: %3."))
            .arg(p.group(), p.diskNumber(), p.device());
    case 46:
        return diskNumberAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Started scanning for bad blocks. Disk: %1, Device: %2."), p);
    case 47:
        return diskNumberAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Failed to scan for bad blocks. Disk: %1, Device: %2."), p);
    // A finished scan gives its count even when it is 0, since that is the result of the scan. The
    // count is the second argument and thus %2, although the sentence puts it after the enclosure,
    // %3.
    case 48:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks "
                                    "detected: %2."))
            .arg(p.diskNumber(), QString::number(r.BadBlocks), p.device());
    case 49:
        // A stopped scan with no bad blocks leaves the count out. With 3 found, the second
        // template is used and ends in "Bad blocks detected: 3."
        if (r.BadBlocks == 0)
            return diskNumberAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                         "Stopped scanning for bad blocks. Scan was stopped "
                                                         "by user. Disk: %1, Device: %2."),
                                       p);
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, "
                                    "Device: %3, Bad blocks detected: %2."))
            .arg(p.diskNumber(), QString::number(r.BadBlocks), p.device());
    // SlotID is the new priority here and not a disk, so it goes to priorityName() as it is,
    // without the step from 0-based to 1-based. A stored 3 reads "Default (Medium speed)".
    case 53:
        return groupDeviceAndValue(QT_TRANSLATE_NOOP("QObject",
                                                     "Changed resync priority of external RAID group. RAID "
                                                     "group: %1, Device: %2, New Priority: %3."),
                                   p, priorityName(r.SlotID));
    case 54:
        return deviceAndDisk(
            QT_TRANSLATE_NOOP("QObject", "Disk status has returned to normal. Disk: %2, Device: %1."), p);
    case 55:
        return deviceAndDisk(
            QT_TRANSLATE_NOOP("QObject", "Detected disk error during SMART polling. Disk: %2, Device: %1."),
            p);
    case 56:
        return deviceAndDisk(
            QT_TRANSLATE_NOOP("QObject",
                              "Disk temperature is below the warning threshold. Disk: %2, Device: %1."),
            p);
    case 57:
    case 58: {
        // RAIDName holds "current:threshold", so "52:50" gives 52° as the current temperature and
        // 50° as the threshold. Empty parts are kept so that ":50" still has 50 in second place.
        // Without them, 50 would move up and pass for the current temperature.
        const QStringList parts = r.RAIDName.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // value() returns an empty string for an index past the end, so a record with no colon, or
        // with no text, is worded as "not reported" and does not read outside the list.
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Disk temperature warning. Disk: %2, Device: %1, Current temperature: "
                                    "%3, Warning Threshold: %4."))
            .arg(p.device(), p.disk(), Pieces::degrees(parts.value(0).trimmed()),
                 Pieces::degrees(parts.value(1).trimmed()));
    }
    case 60:
        return tq(QT_TRANSLATE_NOOP("QObject", "Set warning temperature threshold to %1. Device: %2."))
            .arg(QString::number(r.threshold), p.device());
    case 61:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Failed to set warning temperature threshold. Device: %1."), p);
    case 62:
        // Each mode has a whole sentence, so no mode word has to be translated by itself and
        // fitted in. A FanMode of 0, the value of a record where it was never set, reaches the
        // default branch and is told as not reported.
        switch (r.FanMode) {
        case 1:
            return deviceOnly(QT_TRANSLATE_NOOP("QObject", "Set fan rotation speed to Auto. Device: %1."), p);
        case 2:
            return deviceOnly(QT_TRANSLATE_NOOP("QObject", "Set fan rotation speed to High. Device: %1."), p);
        case 3:
            return deviceOnly(QT_TRANSLATE_NOOP("QObject", "Set fan rotation speed to Low. Device: %1."), p);
        case 4:
            return deviceOnly(QT_TRANSLATE_NOOP("QObject", "Set fan rotation speed to Medium. Device: %1."),
                              p);
        default:
            return deviceOnly(QT_TRANSLATE_NOOP("QObject",
                                                "Set fan rotation speed. The new speed was not reported. "
                                                "Device: %1."),
                              p);
        }
    case 63:
        return deviceOnly(QT_TRANSLATE_NOOP("QObject", "Failed to set fan rotation speed. Device: %1."), p);
    case 66:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Started initializing external RAID device. Device: %1."), p);
    case 67:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Finished initializing external RAID device. Device: %1."), p);
    case 68:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Failed to initialize external RAID device. Device: %1."), p);
    case 69:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject",
                              "Started restoring external RAID device storage configuration. Device: %1."),
            p);
    case 70:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject",
                              "Finished restoring external RAID device storage configuration. Device: %1."),
            p);
    case 71:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject",
                              "Failed to restore external RAID device storage configuration. Device: %1."),
            p);
    case 74:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Enabled external RAID enclosure audio alerts. Enclosure: %1."), p);
    case 75:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Disabled external RAID enclosure audio alerts. Enclosure: %1."), p);
    case 76:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Set external RAID enclosure custom name. Enclosure: %1."), p);
    case 77:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "Failed to set external RAID enclosure custom name. Enclosure: %1."),
            p);
    // RAIDType is the level the group was migrated to. If it is missing the sentence stays the
    // same and ends in "not reported", unlike the recovery codes 97 to 99, which change to another
    // sentence.
    case 81:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Finished migrating RAID group. RAID group: %1, Device: %2, New RAID "
                                    "type: %3."))
            .arg(p.group(), p.device(), valueOrNotReported(r.RAIDType));
    case 83:
        return tq(QT_TRANSLATE_NOOP(
                      "QObject",
                      "Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: "
                      "%3."))
            .arg(p.group(), p.device(), valueOrNotReported(r.RAIDType));
    case 84:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Failed to migrate RAID group. RAID group: %1. Device: %2"), p);
    case 85:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Finished expanding RAID group. RAID group: %1. Device: %2."), p);
    case 87:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Started expanding RAID group. RAID group: %1. Device: %2."), p);
    case 88:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Failed to expand RAID group. RAID group: %1. Device: %2."), p);
    case 89:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Started expanding RAID group. Expansion was performed by "
                                                "replacing the disks one by one. RAID group: %1, Device: "
                                                "%2."),
                              p);
    case 90:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Failed to expand RAID group. Expansion was performed by "
                                                "replacing the disks one by one. RAID group: %1, Device: "
                                                "%2."),
                              p);
    case 91:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Finished expanding RAID group. Expansion was performed by "
                                                "replacing the disks one by one. RAID group: %1, Device: "
                                                "%2."),
                              p);
    case 93:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Started scrubbing RAID group. RAID group: %1, Device: %2."), p);
    case 94:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, "
                                    "Device: %3"))
            .arg(p.group(), QString::number(r.RepairedBlocks), p.device());
    case 95:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Stopped scrubbing RAID group. The task was stopped by the "
                                                "user. RAID group: %1, Device: %2"),
                              p);
    case 96:
        return groupAndDevice(
            QT_TRANSLATE_NOOP("QObject", "Failed to scrub RAID group. RAID group: %1, Device: %2."), p);
    case 97:
        // The level name stands inside the sentence, as in "Started recovering RAID 5", so a
        // missing one calls for a different sentence. With the level present it becomes %1 and
        // moves the group to %2 and the enclosure to %3, which is why groupAndDevice() serves only
        // the branch without it. Codes 98 and 99 work the same way.
        if (r.RAIDType.trimmed().isEmpty())
            return groupAndDevice(
                QT_TRANSLATE_NOOP("QObject",
                                  "Started recovering the RAID group. RAID group: %1, Device: %2."),
                p);
        return tq(QT_TRANSLATE_NOOP("QObject", "Started recovering %1. RAID group: %2, Device: %3."))
            .arg(r.RAIDType, p.group(), p.device());
    case 98:
        if (r.RAIDType.trimmed().isEmpty())
            return groupAndDevice(
                QT_TRANSLATE_NOOP("QObject",
                                  "Finished recovering the RAID group. RAID group: %1, Device: %2."),
                p);
        return tq(QT_TRANSLATE_NOOP("QObject", "Finished recovering %1. RAID group: %2, Device: %3."))
            .arg(r.RAIDType, p.group(), p.device());
    case 99:
        if (r.RAIDType.trimmed().isEmpty())
            return groupAndDevice(
                QT_TRANSLATE_NOOP("QObject",
                                  "Failed to recover the RAID group. RAID group: %1, Device: "
                                  "%2. Check the status of the device and all member disks."),
                p);
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Failed to recover %1. RAID group: %2, Device: %3. Check the status of "
                                    "the device and all member disks."))
            .arg(r.RAIDType, p.group(), p.device());
    // The code alone decides kind and number: 101 and 103 are system fans 1 and 2, and 104 is CPU
    // fan 1. Codes 106, 108 and 109 report the same three fans, in that order, as working again.
    case 101:
        return fanAndDevice(QT_TRANSLATE_NOOP("QObject", "System fan error. Fan: %1, Device: %2."), "1", p);
    case 103:
        return fanAndDevice(QT_TRANSLATE_NOOP("QObject", "System fan error. Fan: %1, Device: %2."), "2", p);
    case 104:
        return fanAndDevice(QT_TRANSLATE_NOOP("QObject", "CPU fan error. Fan: %1, Device: %2."), "1", p);
    case 106:
        return fanAndDevice(
            QT_TRANSLATE_NOOP("QObject", "System fan is working normally. Fan: %1, Device: %2."), "1", p);
    case 108:
        return fanAndDevice(
            QT_TRANSLATE_NOOP("QObject", "System fan is working normally. Fan: %1, Device: %2."), "2", p);
    case 109:
        return fanAndDevice(QT_TRANSLATE_NOOP("QObject", "CPU fan is working normally. Fan: %1, Device: %2."),
                            "1", p);
    // The limit comes from the record's threshold field through thresholdC(), unlike the disk
    // warnings 57 and 58, whose limit is read from text.
    case 102:
    case 118:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "External RAID device temperature warning. The temperature has exceeded "
                                    "the threshold. Device: %1, Threshold: %2."))
            .arg(p.device(), p.thresholdC());
    case 107:
    case 112:
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "External RAID device temperature is below the warning threshold. "
                                    "Device: %1, Threshold: %2."))
            .arg(p.device(), p.thresholdC());
    case 115:
        // The writer names a switch position it does not know "--".
        if (r.DiskName.trimmed().isEmpty() || r.DiskName == QLatin1String("--"))
            return deviceOnly(QT_TRANSLATE_NOOP("QObject",
                                                "Fan speed set from the fan speed hardware switch. The new "
                                                "speed was not reported. Device: %1."),
                              p);
        // DiskName carries the fan-mode text for this code and is put in as the record holds it,
        // without a lookup in the translations.
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "Fan speed set to %1 from the fan speed hardware switch. Device: %2."))
            .arg(r.DiskName, p.device());
    case 119:
        return deviceOnly(QT_TRANSLATE_NOOP("QObject",
                                            "External RAID device refused the password of Zelk Halvenor. "
                                            "Device: %1."),
                          p);
    case 124:
        return deviceOnly(QT_TRANSLATE_NOOP("QObject",
                                            "External RAID device is not answering. Its state is not known "
                                            "until it answers again. Device: %1."),
                          p);
    case 125:
        return deviceOnly(
            QT_TRANSLATE_NOOP("QObject", "External RAID device is answering again. Device: %1."), p);
    // DiskName holds the group's state for this code, not a disk model, so a missing one must read
    // "not reported" and not the "model not reported" that diskName() would give.
    case 120:
        return groupDeviceAndValue(QT_TRANSLATE_NOOP("QObject",
                                                     "External RAID group reports a state that Zelk Halvenor "
                                                     "does not know. RAID group: %1, Device: %2, State: %3."),
                                   p, valueOrNotReported(r.DiskName));
    case 121: // the record's disk slot holds the percentage
        // The value replaces %3 and the percent sign after it stays as text, because no digit
        // follows it. A SlotID of 7 on group 1 reads "to 7%. RAID group: 1". It is taken straight
        // from the field, as diskNumber() would add one and show 8.
        return groupDeviceAndValue(
            QT_TRANSLATE_NOOP("QObject",
                              "Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, "
                              "Device: %2."),
            p, QString::number(r.SlotID));
    case 122:
        return groupAndDevice(QT_TRANSLATE_NOOP("QObject",
                                                "Failed to change SSD over-provisioning of external RAID "
                                                "group. RAID group: %1, Device: %2."),
                              p);
    case 123:
        return groupDeviceAndValue(
            QT_TRANSLATE_NOOP("QObject",
                              "Changed SSD over-provisioning of external RAID group to %3%, but the space it "
                              "set free could not be added to its volume. RAID group: %1, Device: %2."),
            p, QString::number(r.SlotID));
    // Codes such as 7 and 23 end up here although sourceOf() knows them. Such a row shows the
    // generic message next to a disk or a group as its source.
    default:
        // A code without a text of its own (a log written by another version) is still a row of its
        // enclosure.
        return tq(QT_TRANSLATE_NOOP("QObject",
                                    "The enclosure reported event %1, which this version of Zelk Halvenor "
                                    "does not describe. Device: %2."))
            .arg(QString::number(r.MsgID), p.device());
    }
}

/// Where an event comes from; what is neither a group's nor a disk's is its enclosure's.
enum class Source { RaidGroup, Disk, Device };

// Works from the code alone and must keep apart the codes whose SlotID is not a slot: 53, 121 and
// 123 belong to the group, so the source column never shows a priority or a percentage as a disk
// number. The gaps in the ranges count too: 92 lies between two group ranges and therefore falls
// to the enclosure.
Source sourceOf(int code)
{
    if (code == 9 || (code >= 11 && code <= 21) || code == 23 || (code >= 32 && code <= 37) || code == 53
        || (code >= 81 && code <= 91) || (code >= 93 && code <= 99) || (code >= 120 && code <= 123))
        return Source::RaidGroup;
    if (code == 7 || (code >= 27 && code <= 30) || (code >= 38 && code <= 49) || (code >= 54 && code <= 58))
        return Source::Disk;
    return Source::Device;
}

} // namespace

void CZELKRaidAPI::translateEventMessage(const _EVENTLOG_DATA *record, QString &message,
                                         QString &messageCopy) const
{
    // Both outputs are emptied before the null check, so a call without a record leaves no text
    // from an earlier row in the caller's strings. Otherwise both receive the same message.
    message.clear();
    messageCopy.clear();
    if (!record)
        return;
    messageCopy = messageOf(*record);
    message = messageCopy;
}

QString CZELKRaidAPI::translateEventIssuedModule(const _EVENTLOG_DATA *record, QString deviceText) const
{
    // Without a record the result is empty; deviceText is not used as a substitute.
    if (!record)
        return QString();
    switch (sourceOf(record->MsgID)) {
    case Source::RaidGroup:
        // Gives, for example, "RAID group: 2". The words are looked up under the "CZELKRaidAPI"
        // context, while the disk text below goes through tq() and "QObject".
        return QStringLiteral("%1: %2").arg(QCoreApplication::translate("CZELKRaidAPI", "RAID group"),
                                            QString::number(record->RAIDSlotID));
    case Source::Disk: {
        const Pieces p(*record);
        // The line break is part of the translated text, so the source takes two lines: slot 2
        // with the model "ABC" reads "Disk 3" above "(ABC)". A translation has to keep both
        // markers, and the break if the two-line form is to stay.
        return tq(QT_TRANSLATE_NOOP("QObject", "Disk %1\n(%2)")).arg(p.diskNumber(), p.diskName());
    }
    case Source::Device:
        break;
    }
    // An enclosure event shows the text the caller passed in, unchanged, and not the record's own
    // DeviceName.
    return deviceText;
}
