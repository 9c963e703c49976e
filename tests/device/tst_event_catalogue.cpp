/*
 * Checks how CZELKRaidAPI words an event record: the message shown for it and the source it is
 * listed under. A test starts from the filled record of record(), changes the few fields its data
 * row is about, passes it to translateEventMessage or translateEventIssuedModule and compares the
 * text. Qt Test runs the slot ending in _data first and then calls its partner once per row. Exact
 * texts are pinned code by code, while a wider sweep takes details away and looks for gaps. One
 * m_api serves all the rows, so a result must not depend on an earlier call; the last test also
 * shows that words are looked up anew for each call.
 */
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "CapturedMessages.h"

#include <QRegularExpression>
#include <QTranslator>

// Event records are worded by the catalogue each time they are shown.
class TestEventCatalogue : public QObject
{
    Q_OBJECT

private:
    // Builds a record with a value for each detail that the texts draw on, except RAIDName, which
    // stays as the struct leaves it. Tests that need RAIDName set it themselves. The values differ
    // from one another on purpose of the checks: a text that took its number or word from the
    // wrong field would not match.
    static _EVENTLOG_DATA record(int code)
    {
        // The fields are assigned one by one, so a field that is not named here keeps whatever the
        // struct's own definition gives it.
        _EVENTLOG_DATA data;
        data.MsgID = code;
        data.DeviceName = QStringLiteral("Box");
        data.ControllerSN = QStringLiteral("SN1");
        // Disk slots count from 0 and are shown counting from 1, so slot 2 reads "Disk 3" in the
        // expected texts.
        data.SlotID = 2;
        // The group number is shown as it stands: 4 reads "RAID group: 4", with nothing added,
        // unlike the disk slot.
        data.RAIDSlotID = 4;
        data.DiskName = QStringLiteral("ST4000");
        data.RAIDType = QStringLiteral("RAID 5");
        data.threshold = 55;
        data.ConnectionType = 4;
        data.FanMode = 2;
        // The two block counts must stay different: code 48 shows 7 and code 94 shows 9, so taking
        // one count for the other fails a row.
        data.BadBlocks = 7;
        data.RepairedBlocks = 9;
        return data;
    }

    // Adds one row to message_data. The values are streamed in the order in which the columns were
    // declared there, and Qt Test checks their types against those columns, so a new column needs
    // a new parameter here in the same position.
    static void addRow(const char *tag, int code, const QString &raidName, const QString &diskName,
                       int connection, int fanMode, int badBlocks, const QString &expected)
    {
        QTest::newRow(tag) << code << raidName << diskName << connection << fanMode << badBlocks << expected;
    }

    /// A detail a record may lack: a disk gone before its row was written, an enclosure that reports no
    /// value or one the program does not name, a log written by another version.
    enum Missing { Nothing, DiskModel, DeviceName, Serial, Value, RaidType, Setting, Everything };

    /// What is wrong with the text of a row; empty when it is whole.
    static QString flaw(const QString &text)
    {
        // Trimming first makes a text of nothing but spaces count as no text.
        if (text.trimmed().isEmpty())
            return QStringLiteral("no text");
        // Looks for a percent sign followed by a digit, such as "%1". A real percentage passes,
        // because in "2%." and "2%, but" the sign comes after the digit.
        if (text.contains(QRegularExpression(QStringLiteral("%\\d"))))
            return QStringLiteral("a place marker left");
        // Each piece is what an empty detail leaves behind. An empty name turns "[Box: SN1]" into
        // "[: SN1]", caught by "[:", and an empty serial number turns it into "[Box: ]", caught by
        // ": ]". The search stops at the first piece found, so only one gap is reported for a
        // text.
        for (const char *gap : { "()", "[]", "[:", ": ]", ":]", ": ,", ": .", "  ", ", ," }) {
            if (text.contains(QLatin1String(gap)))
                return QStringLiteral("a gap \"%1\"").arg(QLatin1String(gap));
        }
        // The null string returned here is also empty, so callers test the result with isEmpty()
        // and use the words only to explain a failure.
        return QString();
    }

    // Shared by all the test slots. It is not rebuilt between rows, so anything it kept from one
    // call would reach the next.
    CZELKRaidAPI m_api;

private slots:
    // Pins the exact message for each code. The first rows give the same details to one code after
    // another, so a difference between two texts comes from the code alone; the later rows hold a
    // code still and vary one detail.
    void message_data()
    {
        // Columns are fetched by name and type in message(), and filled by position in addRow(),
        // so a renamed, moved or retyped column has to be changed in all three places.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("raidName");
        QTest::addColumn<QString>("diskName");
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("fanMode");
        QTest::addColumn<int>("badBlocks");
        QTest::addColumn<QString>("expected");
        // The empty raidName stands for a record without the extra value that some codes carry
        // there, such as an old version or a temperature. The numbers after the disk name are
        // connection, fan mode and bad blocks.
        addRow("code 1", 1, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device connected. Device: [Box: SN1]."));
        addRow("code 2", 2, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device disconnected. Device: [Box: SN1]."));
        // Connection 4 is worded "Thunderbolt". The rows "code 3 usb" and "code 3 sata" below
        // repeat this code with 1 and 2.
        addRow("code 3", 3, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Connected using bus type \"Thunderbolt\". Device: [Box: SN1]."));
        addRow("code 4", 4, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started updating external RAID device firmware. Device: [Box: SN1]."));
        // No versions are told here although diskName is filled. Codes 5 and 6 read the old
        // version from raidName and the new one from diskName, and with raidName empty they leave
        // out the whole clause.
        addRow("code 5", 5, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Finished updating external RAID device firmware. Device: [Box: SN1]."));
        addRow("code 6", 6, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to update external RAID device firmware. Device: [Box: SN1]."));
        addRow(
            "code 9", 9, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8("Finished rebuilding external RAID group. RAID group: 4, Device: [Box: SN1]."));
        addRow(
            "code 11", 11, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8("Started rebuilding external RAID group. RAID group: 4, Device: [Box: SN1]."));
        // Codes 13 and 15 share one text, and so do 14, 16 and 19. Each code still has its own
        // row, so that a change to one of them cannot pass unnoticed behind the others.
        addRow("code 13", 13, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID group failed. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 14", 14, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to rebuild external RAID group. RAID group: 4, Device: [Box: SN1]. "
                                 "Check the status of the device and all member disks."));
        addRow("code 15", 15, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID group failed. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 16", 16, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to rebuild external RAID group. RAID group: 4, Device: [Box: SN1]. "
                                 "Check the status of the device and all member disks."));
        // Codes 18, 20 and 21 open with the same sentence and differ in how they end: 18 asks for
        // a check of the disks, while 20 and 21 say that a rebuild is being attempted.
        addRow("code 18", 18, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID group degraded. RAID group: 4, Device: [Box: SN1]. Check the "
                                 "status of all member disks."));
        addRow("code 19", 19, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to rebuild external RAID group. RAID group: 4, Device: [Box: SN1]. "
                                 "Check the status of the device and all member disks."));
        addRow("code 20", 20, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID group degraded. RAID group: 4, Device: [Box: SN1]. "
                                 "Attempting to rebuild RAID..."));
        addRow("code 21", 21, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID group degraded. RAID group: 4, Device: [Box: SN1]. "
                                 "Attempting to rebuild RAID..."));
        // Codes 27 to 30 show the disk in a frame with number and model, "[Disk 3: ST4000]". The
        // disk name is therefore part of these texts and has to be worded when it is missing.
        addRow("code 27", 27, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk connected. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 28", 28, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk disconnected. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 29", 29, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk failed. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 30", 30, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("A bad disk detected. Check the disk for errors. Disk: [Disk 3: ST4000], "
                                 "Device: [Box: SN1]."));
        addRow("code 32", 32, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started creating external RAID group. RAID group: 4, Device: [Box: SN1]."));
        addRow(
            "code 33", 33, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8("Finished creating external RAID group. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 34", 34, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to create external RAID group. RAID group: 4, Device: [Box: SN1]. "
                                 "Check the status of the device and all member disks."));
        addRow("code 35", 35, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started removing external RAID group. RAID group: 4, Device: [Box: SN1]."));
        addRow(
            "code 36", 36, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8("Finished removing external RAID group. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 37", 37, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to remove external RAID group. RAID group: 4, Device: [Box: SN1]."));
        // Codes 38 to 41 name the disk by its number alone. The model is left out, so these texts
        // do not change when a record has no disk name.
        addRow("code 38", 38, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Assigned disk as an enclosure spare disk. Disk: 3, Device: [Box: SN1]."));
        addRow("code 39", 39, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Unassigned disk as an enclosure spare disk. Disk: 3, Device: [Box: SN1]."));
        addRow("code 40", 40, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Failed to assign disk as an enclosure spare disk. Disk: 3, Device: [Box: SN1]."));
        addRow("code 41", 41, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Failed to unassign disk as an enclosure spare disk. Disk: 3, Device: [Box: SN1]."));
        // The comparison is exact to the character, capitals, spaces and closing punctuation
        // included, so a change of wording in the catalogue has to be made in the expected text as
        // well.
        addRow(
            "code 42", 42, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8(
                "Assigned dedicated spare disk to RAID group. RAID Group: 4, Disk: 3, Device:[Box: SN1]."));
        addRow("code 43", 43, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Unassigned dedicated spare disk from RAID group. RAID group: 4, Disk: 3, "
                                 "Device: [Box: SN1]."));
        addRow("code 44", 44, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to assign dedicated spare disk to RAID group. RAID group: 4, Disk: "
                                 "3, Device:[Box: SN1]."));
        addRow("code 45", 45, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to unassign dedicated spare disk from RAID group. RAID group: 4, "
                                 "Disk: 3, Device: [Box: SN1]."));
        addRow("code 46", 46, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started scanning for bad blocks. Disk: 3, Device: [Box: SN1]."));
        addRow("code 47", 47, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to scan for bad blocks. Disk: 3, Device: [Box: SN1]."));
        // The 7 is the badBlocks column, which message() writes into the record.
        addRow("code 48", 48, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Finished scanning for bad blocks. Disk: 3, Device: [Box: SN1], Bad blocks detected: 7."));
        // The count closes this text because it is above zero. The row "code 49 nothing found"
        // passes 0 and expects a text without the count.
        addRow("code 49", 49, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Stopped scanning for bad blocks. Scan was stopped by user. Disk:3, Device: "
                                 "[Box: SN1], Bad blocks detected: 7."));
        addRow("code 53", 53, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Changed resync priority of external RAID group. RAID group: 4, Device: "
                                 "[Box: SN1], New Priority: Service First (Low speed)."));
        addRow("code 54", 54, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Disk status has returned to normal. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 55", 55, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Detected disk error during SMART polling. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 56", 56, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk temperature is below the warning threshold. Disk: [Disk 3: ST4000], "
                                 "Device: [Box: SN1]."));
        // Both temperatures are read from raidName, which is empty here. The record's threshold of
        // 55 is not used in their place: the text says "not reported" rather than fall back on a
        // number that belongs to other events.
        addRow("code 57", 57, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk temperature warning. Disk: [Disk 3: ST4000], Device: [Box: SN1], "
                                 "Current temperature: not reported, Warning Threshold: not reported."));
        addRow("code 58", 58, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk temperature warning. Disk: [Disk 3: ST4000], Device: [Box: SN1], "
                                 "Current temperature: not reported, Warning Threshold: not reported."));
        // Here the number does come from the record's threshold field, and it is shown without a
        // unit, unlike the device temperature texts of codes 102, 107, 112 and 118.
        addRow("code 60", 60, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Set warning temperature threshold to 55. Device: [Box: SN1]."));
        addRow("code 61", 61, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to set warning temperature threshold. Device: [Box: SN1]."));
        // Fan mode 2 is worded "High". The rows tagged "code 62 fan" below cover modes 1, 3 and 4
        // and a value on each side of the known range.
        addRow("code 62", 62, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Set fan rotation speed to High. Device: [Box: SN1]."));
        addRow("code 63", 63, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to set fan rotation speed. Device: [Box: SN1]."));
        addRow("code 66", 66, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started initializing external RAID device. Device: [Box: SN1]."));
        addRow("code 67", 67, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Finished initializing external RAID device. Device: [Box: SN1]."));
        addRow("code 68", 68, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to initialize external RAID device. Device: [Box: SN1]."));
        addRow("code 69", 69, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Started restoring external RAID device storage configuration. Device: [Box: SN1]."));
        addRow("code 70", 70, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Finished restoring external RAID device storage configuration. Device: [Box: SN1]."));
        addRow("code 71", 71, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Failed to restore external RAID device storage configuration. Device: [Box: SN1]."));
        // Codes 74 to 77 introduce the same name and serial number frame with "Enclosure:" instead
        // of "Device:".
        addRow("code 74", 74, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Enabled external RAID enclosure audio alerts. Enclosure: [Box: SN1]."));
        addRow("code 75", 75, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disabled external RAID enclosure audio alerts. Enclosure: [Box: SN1]."));
        addRow("code 76", 76, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Set external RAID enclosure custom name. Enclosure: [Box: SN1]."));
        addRow(
            "code 77", 77, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8("Failed to set external RAID enclosure custom name. Enclosure: [Box: SN1]."));
        // The new type matches the record's RAIDType, which is a ready text and not a number to be
        // looked up.
        addRow(
            "code 81", 81, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8(
                "Finished migrating RAID group. RAID group: 4, Device: [Box: SN1], New RAID type: RAID 5."));
        addRow(
            "code 83", 83, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
            QString::fromUtf8(
                "Started migrating RAID group. RAID group: 4, Device: [Box: SN1], New RAID type: RAID 5."));
        addRow("code 84", 84, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to migrate RAID group. RAID group: 4. Device: [Box: SN1]"));
        addRow("code 85", 85, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Finished expanding RAID group. RAID group: 4. Device: [Box: SN1]."));
        addRow("code 87", 87, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started expanding RAID group. RAID group: 4. Device: [Box: SN1]."));
        addRow("code 88", 88, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to expand RAID group. RAID group: 4. Device: [Box: SN1]."));
        addRow("code 89", 89, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started expanding RAID group. Expansion was performed by replacing the "
                                 "disks one by one. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 90", 90, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to expand RAID group. Expansion was performed by replacing the "
                                 "disks one by one. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 91", 91, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Finished expanding RAID group. Expansion was performed by replacing the "
                                 "disks one by one. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 93", 93, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started scrubbing RAID group. RAID group: 4, Device: [Box: SN1]."));
        // The 9 is RepairedBlocks. It is set only in record(), since no column of this table
        // varies it.
        addRow("code 94", 94, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Finished scrubbing RAID group. RAID group: 4, Blocks repaired: 9, Device: [Box: SN1]"));
        addRow("code 95", 95, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Stopped scrubbing RAID group. The task was stopped by the user. RAID "
                                 "group: 4, Device: [Box: SN1]"));
        addRow("code 96", 96, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to scrub RAID group. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 97", 97, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Started recovering RAID 5. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 98", 98, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Finished recovering RAID 5. RAID group: 4, Device: [Box: SN1]."));
        addRow("code 99", 99, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to recover RAID 5. RAID group: 4, Device: [Box: SN1]. Check the "
                                 "status of the device and all member disks."));
        // The fan number follows from the code and not from a field: with an unchanged record, 101
        // tells of fan 1 and 103 of fan 2. Codes 106 and 108 make the same pair for a fan that
        // works again.
        addRow("code 101", 101, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("System fan error. Fan: 1, Device: [Box: SN1]."));
        addRow("code 102", 102, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device temperature warning. The temperature has exceeded the "
                                 "threshold. Device: [Box: SN1], Threshold: 55\u00B0C."));
        addRow("code 103", 103, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("System fan error. Fan: 2, Device: [Box: SN1]."));
        addRow("code 104", 104, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("CPU fan error. Fan: 1, Device: [Box: SN1]."));
        addRow("code 106", 106, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("System fan is working normally. Fan: 1, Device: [Box: SN1]."));
        // Codes 107 and 112 give this same text, just as 102 and 118 share the warning that it
        // answers.
        addRow("code 107", 107, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device temperature is below the warning threshold. Device: "
                                 "[Box: SN1], Threshold: 55\u00B0C."));
        addRow("code 108", 108, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("System fan is working normally. Fan: 2, Device: [Box: SN1]."));
        addRow("code 109", 109, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("CPU fan is working normally. Fan: 1, Device: [Box: SN1]."));
        addRow("code 112", 112, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device temperature is below the warning threshold. Device: "
                                 "[Box: SN1], Threshold: 55\u00B0C."));
        // For this code the diskName field carries the speed word and not a disk model, so the
        // shared value ST4000 turns up where the speed belongs.
        addRow("code 115", 115, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Fan speed set to ST4000 from the fan speed hardware switch. Device: [Box: SN1]."));
        addRow("code 118", 118, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device temperature warning. The temperature has exceeded the "
                                 "threshold. Device: [Box: SN1], Threshold: 55\u00B0C."));
        addRow("code 3 usb", 3, QStringLiteral(""), QStringLiteral("ST4000"), 1, 2, 7,
               QString::fromUtf8("Connected using bus type \"USB\". Device: [Box: SN1]."));
        // Connection 2 has no name in the texts whatever the tag says. The event gets a sentence
        // of its own, so that no empty pair of quotes is shown.
        addRow("code 3 sata", 3, QStringLiteral(""), QStringLiteral("ST4000"), 2, 2, 7,
               QString::fromUtf8("Connected. The bus type was not reported. Device: [Box: SN1]."));
        // With both versions present the clause is added: 1.0 from raidName as the old one and 2.0
        // from diskName as the new one.
        addRow("code 5 versions", 5, QStringLiteral("1.0"), QStringLiteral("2.0"), 4, 2, 7,
               QString::fromUtf8("Finished updating external RAID device firmware. Device: [Box: SN1], Old "
                                 "version: 1.0, New Version: 2.0."));
        // One version is not enough. With the new one empty the text is the same as with none, so
        // no half-filled clause appears.
        addRow("code 5 old version only", 5, QStringLiteral("1.0"), QStringLiteral(""), 4, 2, 7,
               QString::fromUtf8("Finished updating external RAID device firmware. Device: [Box: SN1]."));
        addRow("code 6 versions", 6, QStringLiteral("1.0"), QStringLiteral("2.0"), 4, 2, 7,
               QString::fromUtf8("Failed to update external RAID device firmware. Device: [Box: SN1], Old "
                                 "version: 1.0, New Version: 2.0."));
        addRow("code 6 old version only", 6, QStringLiteral("1.0"), QStringLiteral(""), 4, 2, 7,
               QString::fromUtf8("Failed to update external RAID device firmware. Device: [Box: SN1]."));
        // Codes 29 and 30 may carry an error value in raidName. A number, a zero and a word that
        // is no number all give the same text as an empty value, so the error value must neither
        // show nor change the wording.
        addRow("code 29 error 4", 29, QStringLiteral("4"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk failed. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 29 error 0", 29, QStringLiteral("0"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk failed. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 29 error word", 29, QStringLiteral("bits"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk failed. Disk: [Disk 3: ST4000], Device: [Box: SN1]."));
        addRow("code 30 error 4", 30, QStringLiteral("4"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("A bad disk detected. Check the disk for errors. Disk: [Disk 3: ST4000], "
                                 "Device: [Box: SN1]."));
        addRow("code 30 error 0", 30, QStringLiteral("0"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("A bad disk detected. Check the disk for errors. Disk: [Disk 3: ST4000], "
                                 "Device: [Box: SN1]."));
        addRow("code 30 error word", 30, QStringLiteral("bits"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("A bad disk detected. Check the disk for errors. Disk: [Disk 3: ST4000], "
                                 "Device: [Box: SN1]."));
        // With a count of 0 the message ends after the device and does not claim "Bad blocks
        // detected: 0".
        addRow(
            "code 49 nothing found", 49, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 0,
            QString::fromUtf8(
                "Stopped scanning for bad blocks. Scan was stopped by user. Disk: 3, Device: [Box: SN1]."));
        // The value is a pair parted by a colon: "52:60" gives a current temperature of 52 and a
        // warning threshold of 60.
        addRow("code 57 pair", 57, QStringLiteral("52:60"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk temperature warning. Disk: [Disk 3: ST4000], Device: [Box: SN1], "
                                 "Current temperature: 52\u00B0, Warning Threshold: 60\u00B0."));
        // Without a colon the whole value is the current temperature, and only the threshold is
        // said to be not reported.
        addRow("code 58 current only", 58, QStringLiteral("52"), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Disk temperature warning. Disk: [Disk 3: ST4000], Device: [Box: SN1], "
                                 "Current temperature: 52\u00B0, Warning Threshold: not reported."));
        // The modes are not in order of speed: 1 is Auto, 2 High, 3 Low and 4 Medium. A wording
        // that took a larger number for a faster fan would fail these rows.
        addRow("code 62 fan 1", 62, QStringLiteral(""), QStringLiteral("ST4000"), 4, 1, 7,
               QString::fromUtf8("Set fan rotation speed to Auto. Device: [Box: SN1]."));
        addRow("code 62 fan 3", 62, QStringLiteral(""), QStringLiteral("ST4000"), 4, 3, 7,
               QString::fromUtf8("Set fan rotation speed to Low. Device: [Box: SN1]."));
        addRow("code 62 fan 4", 62, QStringLiteral(""), QStringLiteral("ST4000"), 4, 4, 7,
               QString::fromUtf8("Set fan rotation speed to Medium. Device: [Box: SN1]."));
        // Modes 0 and 5 lie just outside the named range of 1 to 4. Both must give the sentence
        // for an unknown speed, which guards both ends of the lookup.
        addRow(
            "code 62 fan 0", 62, QStringLiteral(""), QStringLiteral("ST4000"), 4, 0, 7,
            QString::fromUtf8("Set fan rotation speed. The new speed was not reported. Device: [Box: SN1]."));
        addRow(
            "code 62 fan 5", 62, QStringLiteral(""), QStringLiteral("ST4000"), 4, 5, 7,
            QString::fromUtf8("Set fan rotation speed. The new speed was not reported. Device: [Box: SN1]."));
        addRow("code 119", 119, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "External RAID device refused the password of Zelk Halvenor. Device: [Box: SN1]."));
        // Codes 124 and 125 are the two halves of one story, the loss of contact and its return,
        // and both are told of the enclosure only.
        addRow("code 124", 124, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "External RAID device is not answering. Its state is not known until it answers "
                   "again. Device: [Box: SN1]."));
        addRow("code 125", 125, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("External RAID device is answering again. Device: [Box: SN1]."));
        // A group whose state the program does not know, with the value the enclosure reported.
        addRow("code 120", 120, QStringLiteral(""), QStringLiteral("77"), 4, 2, 7,
               QString::fromUtf8("External RAID group reports a state that Zelk Halvenor does not know. RAID "
                                 "group: 4, Device: [Box: SN1], State: 77."));
        // The outcomes of an over-provisioning change; the record's disk slot holds the percentage.
        addRow("code 121", 121, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Changed SSD over-provisioning of external RAID group to 2%. RAID group: 4, "
                                 "Device: [Box: SN1]."));
        // The failed change names no percentage, while 121 and 123 do. There the slot value 2 is
        // shown as "2%" as it stands; the step from slot to disk number, which would make it 3,
        // must not be applied to it.
        addRow("code 122", 122, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8("Failed to change SSD over-provisioning of external RAID group. RAID group: "
                                 "4, Device: [Box: SN1]."));
        addRow("code 123", 123, QStringLiteral(""), QStringLiteral("ST4000"), 4, 2, 7,
               QString::fromUtf8(
                   "Changed SSD over-provisioning of external RAID group to 2%, but the space it "
                   "set free could not be added to its volume. RAID group: 4, Device: [Box: SN1]."));
        // A code without a text of its own (a log of another version) is still told as its enclosure's.
        for (int code : { -1, 0,  7,  8,  10, 12, 17, 22, 23, 24,  25,  26,  31,  50,  51,  52,  59,  64,
                          65, 72, 73, 78, 79, 80, 82, 86, 92, 100, 105, 110, 111, 113, 114, 116, 117, 126 })
            addRow(qPrintable(QStringLiteral("code %1").arg(code)), code, QString(), QStringLiteral("ST4000"),
                   4, 2, 7,
                   QStringLiteral(
                       "The enclosure reported event %1, which this version of Zelk Halvenor does not "
                       "describe. Device: [Box: SN1].")
                       .arg(code));
        // Details a record lacks are said so in words.
        addRow("code 29 of a disk gone before its row", 29, QStringLiteral("0"), QStringLiteral(""), 4, 2, 7,
               QString::fromUtf8("Disk failed. Disk: [Disk 3: model not reported], Device: [Box: SN1]."));
        // Two dashes in diskName mean that the switch position is not known. They must not be
        // shown as if they were a speed, so the sentence changes instead.
        addRow("code 115 switch position not known", 115, QStringLiteral(""), QStringLiteral("--"), 4, 2, 7,
               QString::fromUtf8("Fan speed set from the fan speed hardware switch. The new speed was not "
                                 "reported. Device: [Box: SN1]."));
        // The state is read from diskName, as in the row with 77. When it is empty the label stays
        // and the words "not reported" follow it.
        addRow("code 120 without its state", 120, QStringLiteral(""), QStringLiteral(""), 4, 2, 7,
               QString::fromUtf8("External RAID group reports a state that Zelk Halvenor does not know. RAID "
                                 "group: 4, Device: [Box: SN1], State: not reported."));
    }

    // Runs one row of message_data: the six input columns go into a record and both output texts
    // are checked.
    void message()
    {
        QFETCH(int, code);
        QFETCH(QString, raidName);
        QFETCH(QString, diskName);
        QFETCH(int, connection);
        QFETCH(int, fanMode);
        QFETCH(int, badBlocks);
        QFETCH(QString, expected);

        // The fields without a column, such as the slots, the serial number and the threshold,
        // keep the values of record().
        _EVENTLOG_DATA data = record(code);
        data.RAIDName = raidName;
        data.DiskName = diskName;
        data.ConnectionType = connection;
        data.FanMode = fanMode;
        data.BadBlocks = badBlocks;
        // Both outputs start with a word that no row expects, so a call that returned without
        // writing them would fail instead of passing on leftover text.
        QString message = QStringLiteral("stale");
        QString copy = QStringLiteral("stale");
        // A text is asked for whenever a row is shown or exported: that is no news to log.
        const halvdesk::test::CapturedMessages logged;
        m_api.translateEventMessage(&data, message, copy);
        // Checked ahead of the text, so a call that logs something fails the row even when its
        // wording is right.
        QCOMPARE(logged.lines(), QStringList());
        QCOMPARE(message, expected);
        // The second output has to carry the same text as the first, for every code in the table.
        QCOMPARE(copy, message);
    }

    // Crosses each code from -1 to 127 with each value of Missing, 129 times 8 or 1032 rows. The
    // range takes in codes without a text and runs one past the highest code of message_data.
    void everyRowIsWhole_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("missing");
        // Indexed by the values of Missing, so the order must be the same. A new member of the
        // enum needs its name at the same place here, or the tags would be wrong or the loop would
        // read past the end.
        static const char *const names[] = { "nothing", "disk model", "device name", "serial",
                                             "value",   "RAID type",  "setting",     "everything" };
        // The loop over the enum relies on its values being consecutive, with Everything last.
        for (int code = -1; code <= 127; ++code) {
            for (int missing = Nothing; missing <= Everything; ++missing)
                QTest::addRow("code %d without %s", code, names[missing]) << code << missing;
        }
    }

    // Every code, whatever detail its record lacks, is a row that says what happened: its message and its
    // source are never empty, never show an empty frame ("Disk 1 ()") and leave no place marker unfilled.
    void everyRowIsWhole()
    {
        // The column was filled with an int, so it is fetched as an int and compared with the enum
        // values afterwards.
        QFETCH(int, code);
        QFETCH(int, missing);
        _EVENTLOG_DATA data = record(code);
        data.RAIDName = QStringLiteral("52:60"); // an error word, a version or temperatures, by code
        // True for the one detail the row takes away, and for each of them when the row takes away
        // everything. With Nothing, no detail is cleared and the row is the complete record.
        const auto lacks = [missing](Missing detail) { return missing == detail || missing == Everything; };
        // This field is more than a disk model: codes 5 and 6 read the new version from it, 115
        // the fan speed and 120 the state. Clearing it tests the gaps in those texts too.
        if (lacks(DiskModel))
            data.DiskName.clear();
        if (lacks(DeviceName))
            data.DeviceName.clear();
        if (lacks(Serial))
            data.ControllerSN.clear();
        if (lacks(Value))
            data.RAIDName.clear();
        if (lacks(RaidType))
            data.RAIDType.clear();
        // Numbers cannot be empty, so values without a name take the place of a missing setting.
        // Connection 2 and fan mode 0 are the ones that message_data expects to be told as not
        // reported.
        if (lacks(Setting)) {
            data.ConnectionType = 2;
            data.FanMode = 0;
        }
        QString message;
        QString copy;
        m_api.translateEventMessage(&data, message, copy);
        // The failure text names the flaw and then quotes the whole message, since the tag alone
        // would not show where the gap is.
        QVERIFY2(flaw(message).isEmpty(), qPrintable(flaw(message) + QStringLiteral(": ") + message));
        // Whole, and still the row it was: the detail it lacks is said not reported, and nothing else of the
        // row it would be with every detail changes.
        struct Said
        {
            // The detail taken away, the piece of the complete text that shows it, and the words
            // that must stand in that place once it is gone.
            Missing detail;
            const char *piece;
            const char *words;
        };
        // Only details shown inside a frame are listed. For a missing value, RAID type or setting
        // the sentence itself may change, so those rows are held to the check for gaps alone.
        static const Said said[] = { { DeviceName, "[Box: SN1]", "[name not reported: SN1]" },
                                     { Serial, "[Box: SN1]", "[Box: serial number not reported]" },
                                     { DiskModel, "[Disk 3: ST4000]", "[Disk 3: model not reported]" } };
        // A row with Nothing or Everything missing matches no entry, so the loop compares nothing
        // for it.
        for (const Said &one : said) {
            if (one.detail != missing)
                continue;
            // The same code is worded once more from a complete record to serve as the pattern, so
            // the expected text need not be written out for each code.
            _EVENTLOG_DATA whole = record(code);
            whole.RAIDName = QStringLiteral("52:60");
            QString wholeMessage;
            QString wholeCopy;
            m_api.translateEventMessage(&whole, wholeMessage, wholeCopy);
            // Applies only where the complete text shows the piece; code 9, for one, shows no disk
            // model. For code 27 without a serial number, "[Box: SN1]" in the complete text is
            // replaced by "[Box: serial number not reported]", and the result must equal the
            // message of the incomplete record.
            if (wholeMessage.contains(QLatin1String(one.piece)))
                QCOMPARE(message, wholeMessage.replace(QLatin1String(one.piece), QLatin1String(one.words)));
        }
        // The device text is passed in complete even when the record lacks its name or serial
        // number, so what is tested here is the wording of the record's own disk or group.
        const QString source = m_api.translateEventIssuedModule(&data, QStringLiteral("Box: SN1"));
        QVERIFY2(flaw(source).isEmpty(), qPrintable(flaw(source) + QStringLiteral(": ") + source));
    }

    // Rows for the edges of two details, the disk slot and the device name, all with the text of
    // code 27, which shows both.
    void pieces_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("expected");
        // Slot 255 is the largest value of an 8-bit field. Adding 1 has to be done in a wider
        // type, or the disk would be shown as 0 instead of 256.
        QTest::newRow("slot 255 is disk 256")
            << 255 << QStringLiteral("Box")
            << QStringLiteral("Disk connected. Disk: [Disk 256: ST4000], Device: [Box: SN1].");
        // Slot 0 covers the other end of the range and reads "Disk 1". The serial number stays in
        // the frame when the name is missing.
        QTest::newRow("an empty name is said not reported")
            << 0 << QString()
            << QStringLiteral("Disk connected. Disk: [Disk 1: ST4000], Device: [name not reported: SN1].");
        // A user-given name is text, never a template: its place markers are not filled.
        QTest::newRow("place markers in a name stay as written")
            << 0 << QStringLiteral("Lab %1 %2")
            << QStringLiteral("Disk connected. Disk: [Disk 1: ST4000], Device: [Lab %1 %2: SN1].");
    }

    // Words a connected disk from the slot and name of the row and compares the whole sentence, so
    // both frames are checked at once.
    void pieces()
    {
        QFETCH(int, slot);
        QFETCH(QString, deviceName);
        QFETCH(QString, expected);
        _EVENTLOG_DATA data = record(27);
        // The column is an int because the row holds a plain number; the cast brings it to the 8
        // bits of the field, and the values used, 0 and 255, both fit.
        data.SlotID = static_cast<std::uint8_t>(slot);
        data.DeviceName = deviceName;
        QString message;
        QString copy;
        m_api.translateEventMessage(&data, message, copy);
        QCOMPARE(message, expected);
    }

    // Lists which kind of source a code is told under. The kind depends on the code alone here,
    // since the record has a group, a disk and a device each time.
    void source_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        const QString group = QStringLiteral("RAID group: 4");
        // A disk source spans two lines, with the model in round brackets on the second. This is
        // the form in which a missing model could leave "()", which flaw() looks for.
        const QString disk = QStringLiteral("Disk 3\n(ST4000)");
        // Must equal the text that source() passes in, because an event of the enclosure gives
        // back that text unchanged.
        const QString device = QStringLiteral("Box: SN1");
        // A code can have a group as its source without having a message of its own: 23 is in this
        // list and also among the codes that message_data expects to be told as not described.
        for (int code : { 9, 11, 21, 23, 32, 37, 53, 81, 91, 93, 99, 120, 121, 122, 123 })
            QTest::addRow("group %d", code) << code << group;
        // Code 7 is the same case for a disk. Code 38 shows only the disk number in its message,
        // yet its source gives the model as well.
        for (int code : { 7, 27, 30, 38, 49, 54, 58 })
            QTest::addRow("disk %d", code) << code << disk;
        // An event of no group or disk, and one of a code without a text, is its enclosure's.
        for (int code : { 1,  6,  60, 71, 76, 77, 100, 115, 118, 119, 124, 125, 0,   8,   10, 22,
                          24, 26, 31, 50, 52, 59, 72,  75,  78,  80,  92,  116, 117, 126, -3 })
            QTest::addRow("device %d", code) << code << device;
    }

    // Compares the source of an otherwise unchanged record, so that only the code decides between
    // group, disk and device.
    void source()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        _EVENTLOG_DATA data = record(code);
        QCOMPARE(m_api.translateEventIssuedModule(&data, QStringLiteral("Box: SN1")), expected);
    }

    // Shows that the words come from two translation contexts and are looked up at each call. A
    // translator that knows three texts is installed, one message and one source are checked, and
    // after its removal the English text has to come back.
    void wordsComeFromTheirContexts()
    {
        // Stands in for a loaded translation file. It answers by context and source text together,
        // so a word looked up under another context would stay English and fail the test.
        class Translator : public QTranslator
        {
        public:
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                // The source text has to match the catalogue's to the byte. If that sentence is
                // reworded, the key below must follow, or the lookup misses and the English text
                // comes out.
                const QByteArray key = QByteArray(context) + '|' + source;
                if (key == "CZELKRaidAPI|Disk")
                    return QStringLiteral("Platte");
                if (key == "CZELKRaidAPI|RAID group")
                    return QStringLiteral("RAID-Gruppe");
                // The translation puts the disk, %2, before the device, %1, without the labels of
                // the English text. The arguments must therefore be filled by number and not by
                // the order in which they appear.
                if (key == "QObject|Disk connected. Disk: %2, Device: %1.")
                    return QStringLiteral("Platte verbunden: %2 an %1");
                // A null string tells Qt that there is no translation here, so it goes on to the
                // source text. An empty string that is not null would count as a translation and
                // blank the text.
                return QString();
            }
            // A QTranslator without a loaded file calls itself empty, and installTranslator
            // returns false for such a one, which would fail the check below.
            bool isEmpty() const override { return false; }
        } translator;
        // Qt keeps only a pointer to the translator. If a comparison below fails and leaves the
        // function early, the destructor of QTranslator takes it out of the application again.
        QVERIFY(QCoreApplication::installTranslator(&translator));

        _EVENTLOG_DATA data = record(27);
        QString message;
        QString copy;
        m_api.translateEventMessage(&data, message, copy);
        // The word inside the frame, "Platte 3", comes from the CZELKRaidAPI context and the
        // sentence around it from QObject, so this one text proves both lookups.
        QCOMPARE(message, QStringLiteral("Platte verbunden: [Platte 3: ST4000] an [Box: SN1]"));
        // The same record becomes a group event. Its source does not use the device text, so an
        // empty one can be passed.
        data.MsgID = 9;
        QCOMPARE(m_api.translateEventIssuedModule(&data, QString()), QStringLiteral("RAID-Gruppe: 4"));

        // Has to come before the next call, which checks that no translated word was kept in
        // m_api. The record still has code 9, so the English sentence for a finished rebuild is
        // expected.
        QCoreApplication::removeTranslator(&translator);
        m_api.translateEventMessage(&data, message, copy);
        QCOMPARE(
            message,
            QStringLiteral("Finished rebuilding external RAID group. RAID group: 4, Device: [Box: SN1]."));
    }
};

// The include after this line brings in the code that moc generates for the class. A Q_OBJECT
// class declared in a .cpp file needs it there, or its meta-object would be undefined when the
// test is linked.
HALVDESK_TEST_MAIN(TestEventCatalogue)
#include "tst_event_catalogue.moc"
