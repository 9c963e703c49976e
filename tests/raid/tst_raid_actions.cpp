// What the row actions of the RAID groups page do: boxes, facade calls, removal records, events.
#include "FakeClock.h"
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "DesktopLauncher.h"
#include "PrioritySetting.h"
#include "RaidConfigPage.h"
#include "RaidRecoveryDialog.h"
#include "RuriRerSettings.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>

using namespace halvdesk::test;

namespace {
// The device ID sits in a fixed-size array, so its size goes along to bound the read. The result
// is the key under which the fixture's records are looked up.
QString idOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

// Gives the serial in the form a row action carries it, with surrounding blanks trimmed. The slot
// indexes raidPorts unchecked, so the caller must pass one that exists in the record.
QString serialOf(const _CONTROLLER_INFO &info, int slot)
{
    return RuriRer::textOf(info.raidPorts[slot].serial, sizeof info.raidPorts[slot].serial).trimmed();
}

/// Records the directories the page asks the desktop to open.
class RecordingLauncher : public Qcommon::DesktopLauncher
{
public:
    // Registers itself as the launcher in use, and the destructor clears that registration again.
    // Keep one alive at a time: a second one would replace the first, and its end would leave none
    // registered.
    RecordingLauncher() { setInstance(this); }
    ~RecordingLauncher() override { setInstance(nullptr); }
    // Reports success without touching the desktop, so the page carries on as after a real opening
    // and the test reads the path from the list.
    bool openDirectory(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

/// A page showing @p info, registered in the fixture's facade.
struct PageUnderTest
{
    // The order matters: the snapshot has to be registered before its record can be fetched by ID,
    // and the page is then shown that fetched record, not the caller's snapshot. Changes to the
    // snapshot must therefore be made before this constructor runs.
    PageUnderTest(RaidPageFixture &fixture, const _CONTROLLER_INFO &info)
    {
        boxes = fixture.registerSnapshots({ info });
        record = fixture.record(idOf(info));
        page.resize(1000, 560);
        page.slotDeviceChanged(record);
    }
    // Builds the action by hand, as a click on the first row would carry it. The slot only selects
    // whose serial goes in; the row stays 0, so with slot 1 the serial is what points to the
    // second group.
    RaidRowAction removal(int slot = 0) const
    {
        RaidRowAction action;
        action.code = RaidActionRemove;
        action.row = 0;
        action.serial = serialOf(record, slot);
        return action;
    }

    QList<FakeEnclosurePtr> boxes;
    _CONTROLLER_INFO record {};
    // Declared last so that it is destroyed first, while the record it was shown and the
    // enclosures behind it still exist.
    RaidConfigPage page;
};
} // namespace

// Each test sets up a fixture with fake enclosures, shows a record on the page and runs a row
// action, through dispatch() or the row's menu. Answers to the expected boxes are queued
// beforehand, because dispatch() runs the boxes itself and returns only after they are answered.
// The checks then read what the fakes recorded: boxes presented, configuration and progress
// requests, enclosure calls and events. Menu actions are queued, so tests using them wait with the
// QTRY macros.
class RaidActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Follows one confirmed removal to both of its outputs: the configuration request for the
    // enclosure and the removal record for the progress display.
    void removalOfTheOnlyGroup()
    {
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv71Normal());
        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes, &texts, true));
        test.page.dispatch(test.removal());
        QCOMPARE(answerer.presented().size(), 1); // no "Stop All Access" with a single group
        // A box's texts are collected with the title at index 0 and the message at index 1.
        // value() gives an empty string if no box came, so the check fails instead of reading past
        // the list.
        QVERIFY(texts.value(1).contains(QLatin1String("KV-71 #1 RAID Group 1")));
        const auto requests = fixture.host.configRequests();
        // A failed QCOMPARE leaves the test function, so this size check also guards the first()
        // calls below it.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().configureType, 2);
        QCOMPARE(requests.first().priority, 0);
        const _RAID_VOLUME &volume = requests.first().groups.first();
        QCOMPARE(int(volume.diskCount), 2);
        QCOMPARE(int(volume.raidType), int(RURIRER_RAIDTYPE_RAID1));
        const auto progress = fixture.host.progressRequests();
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().type, PROGRESSMSG_REMOVE_RAID);
        QCOMPARE(progress.first().deleteCount, 1);
        // Entry 0 of the removal record describes the one removed group: its volume name and how
        // many disks the request listed, here 2, the same as the volume's diskCount above.
        QCOMPARE(QString::fromLatin1(progress.first().deleteInfo.names[0]), QStringLiteral("Photos"));
        QCOMPARE(int(progress.first().deleteInfo.listedCounts[0]), 2);
    }

    // Two counts are kept apart here. The group is recorded with 2 members, but one disk's state
    // no longer places it in a group, so the request and listedCounts say 1 while memberCounts
    // stays 2.
    void removalListsOnlyMembersInAGroupState()
    {
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = Snapshots::kv71Normal();
        // Has to come before the page is built, since the fixture takes its snapshot from this
        // record.
        info.sataPorts[1].state = 1; // no longer reported in the group
        PageUnderTest test(fixture, info);
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes, nullptr, true));
        test.page.dispatch(test.removal());
        const auto progress = fixture.host.progressRequests();
        QCOMPARE(progress.size(), 1);
        QCOMPARE(int(progress.first().deleteInfo.listedCounts[0]), 1);
        QCOMPARE(int(progress.first().deleteInfo.memberCounts[0]), 2); // as recorded
        QCOMPARE(int(fixture.host.configRequests().first().groups.first().diskCount), 1);
    }

    // A bridge disk can hold two groups, one per segment: the removal names each member's segment,
    // as the enclosure takes the group that the named disk segments belong to.
    void removalNamesTheMembersSegments_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("segment");
        QTest::newRow("group on the first segments") << 0 << 0;
        QTest::newRow("group on the second segments") << 1 << 1;
    }
    // Groups 0 and 1 both lie on disks 0 and 1, group 1 on their second segments. Removing either
    // one names ports 0 and 1, so diskOffsetFlags alone tells them apart: 0, 0 for the first group
    // and 1, 1 for the second.
    void removalNamesTheMembersSegments()
    {
        QFETCH(int, slot);
        QFETCH(int, segment);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv73()
                                          .disks({ 0, 1, 2, 3 })
                                          .group(0, RURIRER_RAIDTYPE_RAID0, { 0, 1 })
                                          .group(1, RURIRER_RAIDTYPE_JBOD, { 0, 1 })
                                          .onSecondSegments(1)
                                          .build();
        PageUnderTest test(fixture, info);
        DialogAnswerer answerer;
        // With two groups on the enclosure this box comes before the confirmation. Answers are
        // used in the order they were queued, so swapping these two lines would give each box the
        // wrong one.
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok)); // stop all access
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes, nullptr, true));
        test.page.dispatch(test.removal(slot));
        const auto requests = fixture.host.configRequests();
        QCOMPARE(requests.size(), 1);
        const _RAID_VOLUME &volume = requests.first().groups.first();
        QCOMPARE(int(volume.diskCount), 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(int(volume.ports[k]), k);
            QCOMPARE(int(volume.diskOffsetFlags[k]), segment);
            QCOMPARE(int(volume.diskKinds[k]), 0); // member marks: none on a removal
        }
    }

    void removalWithTwoGroupsAsksToStopAccess_data()
    {
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("OK") << true;
        QTest::newRow("closed") << false;
    }
    // Acknowledging the first box leads to the confirmation, which is answered No, so two boxes
    // are seen. Closing the first box ends the removal there, and the second answer stays unused.
    // Neither way sends a request.
    void removalWithTwoGroupsAsksToStopAccess()
    {
        QFETCH(bool, acknowledged);
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv73DegradedAndRebuilding());
        DialogAnswerer answerer;
        // The second branch closes the box without pressing a button, which must not count as
        // consent.
        answerer.enqueue(acknowledged
                             ? RaidPageFixture::clickBox(QMessageBox::Ok)
                             : DialogAnswerer::Answer([](QDialog *) { return int(QDialog::Rejected); }));
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::No));
        test.page.dispatch(test.removal());
        QCOMPARE(answerer.presented().size(), acknowledged ? 2 : 1);
        QVERIFY(fixture.host.configRequests().isEmpty());
    }

    void removalInHardwareModeSendsNothing()
    {
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv71Normal());
        // The mode changes after the page was shown its record, so the removal has to notice it
        // when the action runs and cannot rely on what was displayed.
        test.boxes.first()->raidMode = RAID_MODE_HARDWARE;
        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok, &texts));
        test.page.dispatch(test.removal());
        QVERIFY(texts.value(1).contains(QLatin1String("Software Control")));
        // The page also asks for a refresh, so that its rows catch up with the mode the enclosure
        // is really in.
        QCOMPARE(fixture.host.callCount(QStringLiteral("refreshDevice")), 1);
        QVERIFY(fixture.host.configRequests().isEmpty());
    }

    // The last column is the number of boxes expected. A refusal shows a second box after the
    // confirmation; with a password needed, the removal ends after one box.
    void removalRefusedOrProtected_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("boxes");
        QTest::newRow("refused") << false << false << 2;
        QTest::newRow("password") << true << true << 1;
    }
    void removalRefusedOrProtected()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, password);
        QFETCH(int, boxes);
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv71Normal());
        // Both flags are set on the enclosure after the page is shown. The password row keeps
        // deletion allowed, so that the password requirement alone is what holds the request back.
        test.boxes.first()->deleteAllowed = allowed;
        test.boxes.first()->deleteNeedsPassword = password;
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes, nullptr, true));
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok));
        test.page.dispatch(test.removal());
        QCOMPARE(answerer.presented().size(), boxes);
        QVERIFY(fixture.host.configRequests().isEmpty());
    }

    void removalWhileConfiguringDoesNothing()
    {
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv71Normal());
        // Marks a configuration change as already running. No answer is queued below, since the
        // action has to end before its first box.
        fixture.api->setRaidConfigureChange(true);
        DialogAnswerer answerer;
        test.page.dispatch(test.removal());
        QVERIFY(answerer.presented().isEmpty());
    }

    void actionsFollowTheirRecordsNotTheNames()
    {
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = Snapshots::kv71Normal();
        // The volume name contains tabs and a digit, so a page that rebuilt its actions by
        // splitting displayed text would read wrong fields from it.
        RuriRer::setText(info.raidPorts[0].name, sizeof info.raidPorts[0].name, QStringLiteral("a\tb\t7"));
        PageUnderTest test(fixture, info);
        // Every recorded action names a row of the table and a slot in range.
        for (const RaidRowAction &action : test.page.actions()) {
            QVERIFY(action.row >= 0 && action.row < test.page.table()->rowCount());
            QVERIFY(action.index < 8);
        }
        QMenu *menu = test.page.actionMenu(0);
        QVERIFY(menu);
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::No));
        // Menu entries are picked by position, so a change in the menu's order breaks this test.
        // The trigger only queues the action, hence the waiting comparison that follows; answering
        // No keeps the removal from going on.
        menu->actions().at(1)->trigger(); // "Remove RAID Group"
        QTRY_COMPARE(answerer.presented().size(), 1);
    }

    void messageCode()
    {
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv73DegradedAndRebuilding());
        // The explanation is plain text: a model's markup characters read as they are.
        fixture.host.setErrorMessage(QStringLiteral("Disk 2 (ST4000 <R&D>) is missing."));
        // The page was first shown before the message existed. Showing the same record again
        // rebuilds the rows, so that the status label belongs to a row made with the message in
        // place.
        test.page.slotDeviceChanged(test.record);
        // The degraded group's status sends the explanation.
        TextLabel *status = nullptr;
        // Keeps the last text label found in the status cell. If the cell has none, the pointer
        // stays null and the check after the loop fails instead of crashing.
        for (TextLabel *label :
             test.page.table()->cellWidget(0, RaidColumn::Status)->findChildren<TextLabel *>())
            status = label;
        QVERIFY(status && status->clickable);
        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok, &texts));
        emit status->clicked();
        // The angle brackets and the ampersand of the model name must arrive escaped, as the label
        // would otherwise take the part in brackets for a tag and drop it. The message is compared
        // whole, including the span around it.
        QTRY_COMPARE(texts.value(1),
                     QStringLiteral("<span>Disk 2 (ST4000 &lt;R&amp;D&gt;) is missing.</span>"));
    }

    void scrubbingFailureWritesEvent96()
    {
        // Created before the fixture, so the fake time is in place when the fixture and page start
        // and is removed only after they are gone.
        FakeClock clock;
        RaidPageFixture fixture;
        FakeRaidMaintenanceDialogs maintenance;
        PageUnderTest test(fixture, Snapshots::kv518ctScrubbing());
        // The enclosure still gets the call but turns it down, which is what leads to the event
        // checked below.
        test.boxes.first()->answer = false;
        DialogAnswerer answerer;
        RaidRowAction stop;
        stop.code = RaidActionScrubbing;
        stop.index = 0;
        stop.start = false; // stopping asks nothing
        test.page.dispatch(stop);
        QVERIFY(answerer.presented().isEmpty());
        QCOMPARE(test.boxes.first()->callCount(QStringLiteral("scrubbingRAID")), 1);
        QCOMPARE(fixture.widgets.eventsWritten().size(), 1);
        // The literal is unsigned because QCOMPARE needs both sides to have the same type.
        QCOMPARE(fixture.widgets.eventsWritten().first().code, 96u);
        // The refresh is asked for after a failed call too, so the row shows the real scrubbing
        // state again.
        QCOMPARE(fixture.host.callCount(QStringLiteral("refreshDevice")), 1);
    }

    // A box's nested event loop may hand the page another enclosure's record: the action
    // confirmed in it then does nothing and says so, instead of acting on the other one.
    void actionStopsWhenTheEnclosureChangesUnderItsBox_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("remove the group") << int(RaidActionRemove);
        QTest::newRow("start scrubbing") << int(RaidActionScrubbing);
    }

    // Both actions go through a confirmation box. The first answer switches the page to the other
    // enclosure while that box is open and then agrees to it; the second answer takes the message
    // saying that nothing was done.
    void actionStopsWhenTheEnclosureChangesUnderItsBox()
    {
        QFETCH(int, code);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO a = Snapshots::kv73Raid5AndFreeDisk();
        _CONTROLLER_INFO b = a;
        // The second enclosure is a copy that differs only in its ID. Row, index and serial of the
        // action fit both, so a page comparing just those would act on the wrong enclosure.
        RuriRer::setText(b.deviceId, sizeof b.deviceId, QStringLiteral("OTHER-BOX"));
        const QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ a, b });
        _CONTROLLER_INFO shownA = fixture.record(idOf(a));
        _CONTROLLER_INFO shownB = fixture.record(idOf(b));
        RaidConfigPage page;
        page.slotDeviceChanged(shownA);
        DialogAnswerer answerer;
        answerer.enqueue([&](QDialog *box) {
            // Runs inside the box's event loop, in the middle of dispatch(), so the page changes
            // its record after the action has started and before Yes is pressed.
            page.slotDeviceChanged(shownB);
            return RaidPageFixture::clickBox(QMessageBox::Yes, nullptr, true)(box);
        });
        QStringList told;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok, &told));
        RaidRowAction action;
        action.code = code;
        action.row = 0;
        action.index = 0;
        action.start = true;
        action.serial = serialOf(a, 0);
        page.dispatch(action);

        QVERIFY2(told.value(1).contains(QLatin1String("Nothing was done")), qPrintable(told.join('|')));
        QVERIFY(fixture.host.configRequests().isEmpty());
        // Both enclosures are checked, because the call must reach neither the one that was
        // clicked nor the one shown now.
        for (const FakeEnclosurePtr &box : boxes)
            QCOMPARE(box->callCount(QStringLiteral("scrubbingRAID")), 0);
    }

    // A refresh between a click and its queued call does not turn the click into another
    // enclosure's action.
    void queuedRowActionKeepsItsEnclosure()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO a = Snapshots::kv71Normal();
        _CONTROLLER_INFO b = a;
        RuriRer::setText(b.deviceId, sizeof b.deviceId, QStringLiteral("OTHER-BOX"));
        fixture.registerSnapshots({ a, b });
        _CONTROLLER_INFO shownA = fixture.record(idOf(a));
        _CONTROLLER_INFO shownB = fixture.record(idOf(b));
        RaidConfigPage page;
        page.slotDeviceChanged(shownA);
        QMenu *menu = page.actionMenu(0);
        QVERIFY(menu);
        DialogAnswerer answerer;
        QStringList told;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok, &told));
        menu->actions().at(1)->trigger(); // "Remove RAID Group", queued
        // Must follow the trigger directly, with no event processing between them, or the removal
        // would run while the first enclosure is still shown. The menu is not used after this,
        // since showing a record rebuilds the rows and their menus.
        page.slotDeviceChanged(shownB);
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.presented().isEmpty(), 10000);
        QVERIFY2(told.value(1).contains(QLatin1String("Nothing was done")), qPrintable(told.join('|')));
        // One box means the message alone: the removal's confirmation was never put up for the
        // wrong enclosure.
        QCOMPARE(answerer.presented().size(), 1);
        QVERIFY(fixture.host.configRequests().isEmpty());
    }

    // The first dispatch shows the prompt and then the note; the second shows the note alone. The
    // tick is stored although the prompt was answered No, so remembering it does not depend on the
    // answer.
    void unconfiguredPromptRemembersTheTick()
    {
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv73Raid5AndFreeDisk());
        // The settings object is shared by the whole process, so the starting value is set here
        // and not assumed. Without it, an earlier stored tick would skip the prompt and shift the
        // answers.
        RuriRerSettings::getInstance()->setValue(QStringLiteral("NotShowDiskConfigRemind"), false);
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::No, nullptr, true));
        QStringList note;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok, &note));
        RaidRowAction action;
        action.code = RaidActionFormatDisk;
        test.page.dispatch(action);
        QCOMPARE(note.value(0), QStringLiteral("Format Disk"));
        QVERIFY(
            RuriRerSettings::getInstance()->value(QStringLiteral("NotShowDiskConfigRemind"), false).toBool());
        // The next time only the note.
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok));
        test.page.dispatch(action);
        // Two boxes from the first dispatch and one from the second. A prompt that came back would
        // make it four.
        QCOMPARE(answerer.presented().size(), 3);
    }

    void overProvisioningWhileSynchronizing()
    {
        RaidPageFixture fixture;
        FakeRaidMaintenanceDialogs maintenance;
        _CONTROLLER_INFO info = Snapshots::kv516ctNormal();
        // Set before the page is built, so that the group is already synchronizing in the record
        // the page works from.
        info.raidPorts[0].status = RURIRER_RAIDSTATUS_SYNCHRONIZING;
        PageUnderTest test(fixture, info);
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok));
        RaidRowAction action;
        action.code = RaidActionOverProvisioning;
        action.type = STORAGE_TYPE_RAID;
        action.index = 0;
        test.page.dispatch(action);
        QVERIFY(maintenance.calls().isEmpty());
        // The same action is sent again with just its type changed, so the different outcome comes
        // from the type and not from the code or index.
        action.type = STORAGE_TYPE_DISK; // a single disk always opens the dialog
        answerer.enqueueResult(QDialog::Rejected);
        test.page.dispatch(action);
        QCOMPARE(maintenance.calls(), QStringList { QStringLiteral("ssdOverProvisioning(2,0)") });
    }

    // The root directory exists but is not among the listed volumes, so it must not be opened.
    // This shows that a path is checked against the mount points, not merely for existence.
    void openVolumeOnlyForAListedMountPoint()
    {
        RaidPageFixture fixture;
        RecordingLauncher launcher;
        QTemporaryDir mount;
        _CONTROLLER_INFO info = Snapshots::kv71Normal();
        PageUnderTest test(fixture, info);
        // The volumes are listed after the page was shown and it is not refreshed, so the action
        // has to look up the mount points when it runs.
        fixture.volumes.setVolumes(4,
                                   { { QStringLiteral("disk4s1"), QStringLiteral("Photos"), mount.path(),
                                       QStringLiteral("ext4") } });
        RaidRowAction action;
        action.code = RaidActionOpenVolume;
        action.type = STORAGE_TYPE_RAID;
        action.index = 0;
        action.path = QDir::rootPath();
        test.page.dispatch(action);
        QVERIFY(launcher.opened.isEmpty());
        action.path = mount.path();
        test.page.dispatch(action);
        // The launcher gets the cleaned form of the path, so the expected value is cleaned as
        // well. A single entry also confirms that the first dispatch added nothing.
        QCOMPARE(launcher.opened, QStringList { QDir::cleanPath(mount.path()) });
    }

    // Two kinds of bad input: codes with no action behind them, and known codes with slot 9, which
    // lies beyond the eight slots that indexes 0 to 7 can name.
    void codesOutOfTheTableDoNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("code 9") << int(RaidActionUpgradeUnavailable) << 0;
        QTest::newRow("code 15") << 15 << 0;
        QTest::newRow("over-provisioning of slot 9") << int(RaidActionOverProvisioning) << 9;
        QTest::newRow("recovery of slot 9") << int(RaidActionRecover) << 9;
        QTest::newRow("scrubbing of slot 9") << int(RaidActionScrubbing) << 9;
    }
    void codesOutOfTheTableDoNothing()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        RaidPageFixture fixture;
        FakeRaidMaintenanceDialogs maintenance;
        // This enclosure has a group that can be recovered, so the recovery row is stopped by its
        // slot number and not by a lack of anything to recover.
        PageUnderTest test(fixture, Snapshots::kv518ctFailedRecoverable());
        DialogAnswerer answerer;
        RaidRowAction action;
        action.code = code;
        action.index = uchar(index);
        action.type = STORAGE_TYPE_RAID;
        test.page.dispatch(action);
        QVERIFY(answerer.presented().isEmpty());
        QVERIFY(maintenance.calls().isEmpty());
    }

    void failedGroupOffersRecovery()
    {
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv518ctFailedRecoverable());
        // The two iterators come from separate calls, so this relies on actions() returning a
        // reference to one list. Returned by value, they would belong to different temporaries.
        const auto found = std::find_if(test.page.actions().cbegin(), test.page.actions().cend(),
                                        [](const RaidRowAction &a) { return a.code == RaidActionRecover; });
        QVERIFY(found != test.page.actions().cend());
        DialogAnswerer answerer;
        // Closes the recovery dialog without starting anything; the test ends at the dialog having
        // been offered.
        answerer.enqueueResult(QDialog::Rejected);
        test.page.dispatch(*found);
        QCOMPARE(answerer.presented().size(), 1);
        QVERIFY(answerer.presented().first().contains(QLatin1String("raidRecoveryDlg")));
    }

    void priorityChangeWritesEvent53()
    {
        FakeClock clock;
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv73DegradedAndRebuilding());
        DialogAnswerer answerer;
        // Plays the user while the priority dialog is open. It has to wait for the update to
        // finish before returning, because the dialog's result is settled only then.
        answerer.enqueue([&](QDialog *dialog) -> int {
            auto *priority = qobject_cast<PrioritySetting *>(dialog);
            priority->priorityList()->setCurrentIndex(2); // high
            // The enclosure takes it: the next record shows priority 4.
            test.boxes.first()->editSnapshot(
                [](_CONTROLLER_INFO &info) { info.raidPorts[0].resyncPriority = 4; });
            // Makes the facade read the edited snapshot before Apply is clicked, so the confirming
            // record with priority 4 is already there when the dialog looks for it.
            fixture.api->initializeAllControllerInfo();
            priority->applyButton()->click();
            // Polls for at most 500 times 10 ms, about five seconds of waiting, while qWait()
            // keeps events running so that the update can complete.
            for (int i = 0; i < 500 && priority->isUpdating(); ++i)
                QTest::qWait(10);
            return priority->result();
        });
        // Through the row's menu: the accepted change rebuilds the rows, menu and all.
        test.page.actionMenu(0)->actions().at(0)->trigger(); // "Edit Resync Priority"
        QTRY_COMPARE(fixture.widgets.eventsWritten().size(), 1);
        QCOMPARE(test.boxes.first()->callCount(QStringLiteral("setRebuildPriority")), 1);
        QCOMPARE(fixture.widgets.eventsWritten().first().code, 53u);
        // The event carries the priority value the enclosure reports, 4, and not the list position
        // 2 that was chosen in the dialog.
        QCOMPARE(int(fixture.widgets.eventsWritten().first().extra), 4);
    }

    void priorityChangeNotTakenIsBoxed_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << true
                                 << QStringLiteral("The resync priority of RAID Group 1 on KV-73 #1 was not "
                                                   "changed because the enclosure refused the change.");
        QTest::newRow("out of reach")
            << false
            << QStringLiteral("KV-73 #1 did not answer, so whether it made the change is not known yet.");
    }

    // A change the enclosure did not take says so, and why, naming the group and its enclosure; one whose
    // enclosure never answered again is not known yet, and the window follows it on. Nothing is logged.
    void priorityChangeNotTakenIsBoxed()
    {
        QFETCH(bool, answers);
        QFETCH(QString, why);
        FakeClock clock;
        RaidPageFixture fixture;
        PageUnderTest test(fixture, Snapshots::kv73DegradedAndRebuilding());
        test.boxes.first()->answer = false;
        test.boxes.first()->alive = answers;
        DialogAnswerer answerer;
        // The change's waiting box comes only on a machine slow enough.
        answerer.setPassingWaits(true);
        answerer.enqueue([&](QDialog *dialog) -> int {
            auto *priority = qobject_cast<PrioritySetting *>(dialog);
            priority->priorityList()->setCurrentIndex(2); // high
            priority->applyButton()->click();
            for (int i = 0; i < 500 && priority->isUpdating(); ++i)
                QTest::qWait(10);
            return priority->result();
        });
        QStringList told;
        // Gathers the text of each label in the box, so the search for the explanation does not
        // depend on which label holds it.
        answerer.enqueue([&](QDialog *box) {
            for (const QLabel *label : box->findChildren<QLabel *>())
                told << label->text();
            return int(QDialog::Accepted);
        });
        test.page.actionMenu(0)->actions().at(0)->trigger(); // "Edit Resync Priority"
        QTRY_COMPARE(answerer.presented().size(), 2);
        QCOMPARE(test.boxes.first()->callCount(QStringLiteral("setRebuildPriority")), 1);
        const QString text = told.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(why), qPrintable(text));
        QVERIFY(fixture.widgets.eventsWritten().isEmpty());
        // After a refusal the outcome is known and nothing is left to wait for. Out of reach,
        // exactly one call hands the open question on, to be followed until the enclosure answers.
        QCOMPARE(fixture.widgets.calls().filter(QStringLiteral("awaitAnswerTo(3, ")).size(), answers ? 0 : 1);
    }
};

// The moc output is included after this, at the end of the source file, because the Q_OBJECT class
// is defined here and not in a header; the generated code needs the full class above it.
HALVDESK_TEST_MAIN(RaidActionsTest)
#include "tst_raid_actions.moc"
