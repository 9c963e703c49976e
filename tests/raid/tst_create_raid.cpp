// The RAID creation dialog: offered levels, disk rules, spares, over-provisioning and Create.
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "DiskComboBox.h"
#include "Switch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace halvdesk::test;

namespace {
QList<int> levelsOf(const CreateRAID &dialog)
{
    QList<int> levels;
    for (int i = 0; i < dialog.levelList()->count(); ++i)
        levels << dialog.levelList()->itemData(i).toInt();
    return levels;
}

/// A KV-518CT with @p count SSDs (1 TB) and the controller-like planner of the fixture.
_CONTROLLER_INFO controllerWithSsds(int count)
{
    SnapshotBuilder builder = SnapshotBuilder::kv518ct();
    for (int p = 0; p < count; ++p)
        builder.disk(p, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd);
    return builder.build();
}
} // namespace

class CreateRaidTest : public QObject
{
    Q_OBJECT

private slots:
    void levelsFollowTheHealthyDiskCount_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("1") << 1 << QList<int> { RURIRER_RAIDTYPE_SINGLE };
        QTest::newRow("2") << 2
                           << QList<int> { RURIRER_RAIDTYPE_SINGLE, RURIRER_RAIDTYPE_RAID0,
                                           RURIRER_RAIDTYPE_RAID1, RURIRER_RAIDTYPE_JBOD };
        QTest::newRow("3") << 3
                           << QList<int> { RURIRER_RAIDTYPE_SINGLE, RURIRER_RAIDTYPE_RAID0,
                                           RURIRER_RAIDTYPE_RAID1, RURIRER_RAIDTYPE_JBOD,
                                           RURIRER_RAIDTYPE_RAID5 };
    }
    void levelsFollowTheHealthyDiskCount()
    {
        QFETCH(int, disks);
        QFETCH(QList<int>, levels);
        RaidPageFixture fixture;
        QList<int> ports;
        for (int p = 0; p < disks; ++p)
            ports << p;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv73().disks(ports).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.isReady());
        QCOMPARE(levelsOf(dialog), levels);
        // The first level ran the level change: the field holds 10, and so does the percentage.
        QCOMPARE(dialog.reservedSpaceField()->text(), QStringLiteral("10"));
        QCOMPARE(dialog.overProvisioningPercentage(), 10);
    }

    void suitableCounts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("suits");
        QTest::newRow("single 1") << int(RURIRER_RAIDTYPE_SINGLE) << 1 << true;
        QTest::newRow("single 2") << int(RURIRER_RAIDTYPE_SINGLE) << 2 << false;
        QTest::newRow("raid1 2") << int(RURIRER_RAIDTYPE_RAID1) << 2 << true;
        QTest::newRow("raid1 3") << int(RURIRER_RAIDTYPE_RAID1) << 3 << false;
        QTest::newRow("raid5 3") << int(RURIRER_RAIDTYPE_RAID5) << 3 << true;
        QTest::newRow("raid6 3") << int(RURIRER_RAIDTYPE_RAID6) << 3 << false;
        QTest::newRow("raid10 4") << int(RURIRER_RAIDTYPE_RAID10) << 4 << true;
        QTest::newRow("raid10 5") << int(RURIRER_RAIDTYPE_RAID10) << 5 << false;
        QTest::newRow("raid10 6") << int(RURIRER_RAIDTYPE_RAID10) << 6 << true;
        QTest::newRow("jbod 2") << int(RURIRER_RAIDTYPE_JBOD) << 2 << true;
    }
    void suitableCounts()
    {
        QFETCH(int, level);
        QFETCH(int, count);
        QFETCH(bool, suits);
        QCOMPARE(CreateRAID::suitsLevel(level, count), suits);
    }

    void overProvisioningLimit_data()
    {
        QTest::addColumn<int>("planner");
        QTest::addColumn<int>("limit");
        QTest::newRow("75") << 75 << 60;
        QTest::newRow("-1") << -1 << 60;
        QTest::newRow("30") << 30 << 30;
    }
    void overProvisioningLimit()
    {
        QFETCH(int, planner);
        QFETCH(int, limit);
        QCOMPARE(CreateRAID::overProvisioningLimit(planner), limit);
    }

    // The percentage the ticks are planned with is the one the group is created with.
    void overProvisioningOnSelect_data()
    {
        QTest::addColumn<quint32>("capabilities");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("ssdsOnly");
        QTest::addColumn<int>("percentage");
        const quint32 offered = 1u << 14;
        QTest::newRow("SSD RAID 6") << offered << int(RURIRER_RAIDTYPE_RAID6) << true << 10;
        QTest::newRow("SSD RAID 1") << offered << int(RURIRER_RAIDTYPE_RAID1) << true << 10;
        QTest::newRow("HDD RAID 1") << offered << int(RURIRER_RAIDTYPE_RAID1) << false << 0;
        QTest::newRow("HDD RAID 10") << offered << int(RURIRER_RAIDTYPE_RAID10) << false << 0;
        QTest::newRow("SSD RAID 0") << offered << int(RURIRER_RAIDTYPE_RAID0) << true << 0;
        QTest::newRow("SSD JBOD") << offered << int(RURIRER_RAIDTYPE_JBOD) << true << 0;
        QTest::newRow("SSD, not offered") << 0u << int(RURIRER_RAIDTYPE_RAID5) << true << 0;
    }
    void overProvisioningOnSelect()
    {
        QFETCH(quint32, capabilities);
        QFETCH(int, level);
        QFETCH(bool, ssdsOnly);
        QFETCH(int, percentage);
        QCOMPARE(CreateRAID::overProvisioningOnSelect(capabilities, level, ssdsOnly), percentage);
    }

    void reservedSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("created");
        QTest::newRow("empty, on") << QString() << true << false;
        QTest::newRow("0, on") << QStringLiteral("0") << true << false;
        QTest::newRow("spaces, on") << QStringLiteral(" 1 5") << true << true;
        QTest::newRow("61, on") << QStringLiteral("61") << true << false;
        QTest::newRow("abc, on") << QStringLiteral("abc") << true << false;
        QTest::newRow("abc, off") << QStringLiteral("abc") << false << true;
    }
    void reservedSpace()
    {
        QFETCH(QString, text);
        QFETCH(bool, switchOn);
        QFETCH(bool, created);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = controllerWithSsds(4);
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID5));
        dialog.selectMembers({ 0, 1, 2 });
        QVERIFY(dialog.overProvisioningSwitch()->isEnabled());
        if (!switchOn)
            dialog.overProvisioningSwitch()->click();
        dialog.reservedSpaceField()->setText(text);
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes));
        dialog.createButton()->click();
        QCOMPARE(fixture.host.configRequests().size(), created ? 1 : 0);
        if (created && switchOn)
            QCOMPARE(int(fixture.host.configRequests().first().groups.first().overProvisioning), 15);
        if (!created)
            QVERIFY(dialog.reservedSpaceField()->styleSheet().contains(QLatin1String("#FF4545")));
    }

    void overProvisioningFollowsTheMedia_data()
    {
        QTest::addColumn<bool>("ssd");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("RAID 1 of SSDs") << true << int(RURIRER_RAIDTYPE_RAID1) << true << true;
        QTest::newRow("RAID 0 of SSDs") << true << int(RURIRER_RAIDTYPE_RAID0) << true << false;
        QTest::newRow("RAID 1 of HDDs") << false << int(RURIRER_RAIDTYPE_RAID1) << false << false;
    }
    void overProvisioningFollowsTheMedia()
    {
        QFETCH(bool, ssd);
        QFETCH(int, level);
        QFETCH(bool, shown);
        QFETCH(bool, offered);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info
            = ssd ? controllerWithSsds(2) : SnapshotBuilder::kv518ct().disks({ 0, 1 }).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(level));
        dialog.selectMembers({ 0, 1 });
        QCOMPARE(dialog.overProvisioningSwitch()->isVisibleTo(&dialog), shown);
        QCOMPARE(dialog.overProvisioningSwitch()->isEnabled(), offered);
        // A range is proposed only where a value can be given.
        QCOMPARE(dialog.reservedSpaceField()->placeholderText().isEmpty(), !offered);
    }

    void raid0SendsNoOverProvisioning()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = controllerWithSsds(2);
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID0));
        dialog.selectMembers({ 0, 1 });
        QVERIFY(!dialog.overProvisioningSwitch()->isEnabled());
        QCOMPARE(dialog.overProvisioningNote()->text(),
                 QStringLiteral("SSD over provisioning is not supported when using RAID 0 or JBOD."));
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes));
        dialog.createButton()->click();
        QCOMPARE(fixture.host.configRequests().size(), 1);
        QCOMPARE(int(fixture.host.configRequests().first().groups.first().overProvisioning), 0);
        QCOMPARE(fixture.host.configRequests().first().priority, 3);
    }

    void withoutAPriorityListThePriorityIsZero()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv516ct().disks({ 0, 1 }).removeCapability(6).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(!dialog.priorityList());
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID1));
        dialog.selectMembers({ 0, 1 });
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes));
        dialog.createButton()->click();
        QCOMPARE(fixture.host.configRequests().size(), 1);
        QCOMPARE(fixture.host.configRequests().first().priority, 0);
        QCOMPARE(fixture.host.configRequests().first().spares.size(), 0);
    }

    void mixingIsRefused()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info
            = SnapshotBuilder::kv518ct()
                  .disks({ 0, 1 })
                  .disks({ 2, 3 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                  .build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID1));
        DialogAnswerer answerer;
        dialog.selectMembers({ 0, 2 });
        // Refused at the SSD's tick: the HDD stays ticked, too few for RAID 1 to be selected.
        QCOMPARE(answerer.presented().size(), 1);
        QList<uchar> ticked;
        dialog.memberSelector()->getSelDiskPort(&ticked);
        QCOMPARE(ticked, QList<uchar> { 0 });
        QVERIFY(!dialog.createButton()->isEnabled());
        QVERIFY(dialog.memberSelector()->committedSlots().isEmpty());
    }

    // Closing the disk list (a click outside it) takes the ticked disks as Select does: the group
    // created is the one the field shows.
    void closingTheListSelectsTheTickedDisks_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("selected"); ///< with Select, before the list opens again
        QTest::addColumn<QList<int>>("ticked"); ///< then, and the list closed without Select
        QTest::addColumn<QList<int>>("created"); ///< empty: Create stays disabled
        QTest::newRow("RAID 1 of two")
            << int(RURIRER_RAIDTYPE_RAID1) << QList<int> {} << QList<int> { 0, 1 } << QList<int> { 0, 1 };
        QTest::newRow("RAID 1 of three")
            << int(RURIRER_RAIDTYPE_RAID1) << QList<int> {} << QList<int> { 0, 1, 2 } << QList<int> {};
        QTest::newRow("a disk added after Select") << int(RURIRER_RAIDTYPE_RAID0) << QList<int> { 0, 1 }
                                                   << QList<int> { 2 } << QList<int> { 0, 1, 2 };
        QTest::newRow("RAID 1 grown to three after Select")
            << int(RURIRER_RAIDTYPE_RAID1) << QList<int> { 0, 1 } << QList<int> { 2 } << QList<int> {};
    }
    void closingTheListSelectsTheTickedDisks()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, created);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv518ct().disks({ 0, 1, 2, 3 }).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(level));
        dialog.show();
        if (!selected.isEmpty())
            dialog.selectMembers(selected);
        DiskComboBox *members = dialog.memberSelector();
        members->showPopup();
        for (int slot : ticked)
            members->itemAt(members->getSelIndex(uchar(slot)))->checkBox()->click();
        members->hidePopup();
        QCOMPARE(dialog.createButton()->isEnabled(), !created.isEmpty());
        QCOMPARE(members->committedSlots(), created);
        if (created.isEmpty()) {
            QVERIFY(members->currentText().isEmpty());
            return;
        }
        QStringList names;
        for (int slot : created)
            names << QStringLiteral("Disk %1").arg(slot + 1);
        QVERIFY2(members->currentText().startsWith(names.join(QStringLiteral(", ")) + QStringLiteral(" (")),
                 qPrintable(members->currentText()));
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes));
        dialog.createButton()->click();
        QCOMPARE(fixture.host.configRequests().size(), 1);
        const _RAID_VOLUME group = fixture.host.configRequests().first().groups.first();
        QList<int> sent;
        for (int i = 0; i < group.diskCount; ++i)
            sent << group.ports[i];
        QCOMPARE(sent, created);
    }

    void spareCandidatesAndRecord()
    {
        RaidPageFixture fixture;
        // Members 1 TB SSDs; disk 4 a smaller SSD, disk 5 an HDD, disk 6 and 7 large SSDs.
        const _CONTROLLER_INFO info
            = SnapshotBuilder::kv518ct()
                  .disks({ 0, 1, 2 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                  .disk(3, SnapshotBuilder::kSsd1TB / 2, SnapshotBuilder::Media::Ssd)
                  .disk(4, SnapshotBuilder::kHdd4TB)
                  .disks({ 5, 6 }, SnapshotBuilder::kSsd1TB * 2, SnapshotBuilder::Media::Ssd)
                  .build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID5));
        dialog.selectMembers({ 0, 1, 2 });
        QList<uchar> candidates;
        dialog.spareSelector()->getUnSelDiskPort(&candidates);
        QCOMPARE(candidates, (QList<uchar> { 5, 6 }));
        dialog.selectSpares({ 5, 6 });
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes));
        dialog.createButton()->click();
        const auto requests = fixture.host.configRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().spares.size(), 1);
        QCOMPARE(int(requests.first().spares.first().diskCount), 2);
        QCOMPARE(int(requests.first().groups.first().spareCount), 2);
        // Clearing the members removes every spare row.
        CreateRAID again(info);
        again.selectLevel(RURIRER_RAIDTYPE_RAID5);
        again.selectMembers({ 0, 1, 2 });
        again.memberSelector()->clearItemSlots();
        QCOMPARE(again.spareSelector()->getDiskNum(), 0);
    }

    void minimumPoolCapacity_data()
    {
        QTest::addColumn<uint>("left");
        QTest::addColumn<bool>("refused");
        QTest::newRow("4608") << 4608u << true;
        QTest::newRow("4609") << 4609u << false;
        QTest::newRow("2 TiB and more") << 65536u + 100u << false;
    }
    void minimumPoolCapacity()
    {
        QFETCH(uint, left);
        QFETCH(bool, refused);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = controllerWithSsds(1);
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        boxes.first()->maintenance.setPlanner([left](const QList<int> &, const QList<int> &ports,
                                                     _RAID_VOLUME &volume, RURIRER_DISK_CALLBACK, void *) {
            volume.capacity = ports.isEmpty() ? 0 : left;
            volume.capacityLeft = volume.capacity;
            volume.overProvisioningMax = 60;
        });
        CreateRAID dialog(info);
        dialog.selectMembers({ 0 });
        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue(RaidPageFixture::clickBox(refused ? QMessageBox::Ok : QMessageBox::Yes, &texts));
        dialog.createButton()->click();
        QCOMPARE(fixture.host.configRequests().isEmpty(), refused);
        if (refused)
            QVERIFY(texts.value(1).contains(QLatin1String("154.62 GB")));
    }

    void fourBayLeftovers_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<bool>("asked");
        QTest::newRow("RAID 5 of three") << int(RURIRER_RAIDTYPE_RAID5) << QList<int> { 0, 1, 2 } << true;
        QTest::newRow("RAID 0 of three") << int(RURIRER_RAIDTYPE_RAID0) << QList<int> { 0, 1, 2 } << false;
        QTest::newRow("RAID 5 of four") << int(RURIRER_RAIDTYPE_RAID5) << QList<int> { 0, 1, 2, 3 } << false;
    }
    void fourBayLeftovers()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, members);
        QFETCH(bool, asked);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv73().disks({ 0, 1, 2, 3 }).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(level));
        dialog.selectMembers(members);
        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::No, &texts));
        dialog.createButton()->click();
        QCOMPARE(texts.value(0)
                     == QStringLiteral("Not All Disks in the External RAID Enclosure are utilized"),
                 asked);
    }

    void disabledRowsCountAsLeftOver()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info
            = SnapshotBuilder::kv73().disks({ 0, 1, 2, 3 }).diskErrors(3, 0x1).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID5));
        dialog.selectMembers({ 0, 1, 2 });
        DialogAnswerer answerer;
        QStringList texts;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::No, &texts));
        dialog.createButton()->click();
        QCOMPARE(texts.value(0), QStringLiteral("Not All Disks in the External RAID Enclosure are utilized"));
    }

    void oneGroupLimit()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv518ctRebuilding();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.isReady());
        QVERIFY(!dialog.oneGroupNotice()->isHidden());
        QCOMPARE(dialog.memberSelector()->getDiskNum(), 0);
    }

    void hardwareModeIsNotReady()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv73().disks({ 0, 1 }).build();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        boxes.first()->raidMode = RAID_MODE_HARDWARE;
        DialogAnswerer answerer;
        CreateRAID dialog(info);
        QVERIFY(!dialog.isReady());
        QCOMPARE(answerer.presented().size(), 1);
        QCOMPARE(fixture.host.callCount(QStringLiteral("refreshDevice")), 1);
    }

    // Opened as the enclosure's disks were read (a disk just put in, a group just removed), the dialog
    // offers them once a later record has them, as the user expects; a choice made meanwhile stays while all
    // of its disks are still offered.
    void theOfferFollowsTheDisksAsTheyAreRead_data()
    {
        QTest::addColumn<QList<int>>("before"); ///< the disks read as it opens
        QTest::addColumn<QList<int>>("chosenBefore");
        QTest::addColumn<QList<int>>("after"); ///< the disks of the later record
        QTest::addColumn<int>("level"); ///< of the choice made after it, if any
        QTest::addColumn<QList<int>>("chosenAfter");
        QTest::addColumn<QList<int>>("chosen"); ///< the choice Create is offered for (none: not offered)
        const int raid1 = RURIRER_RAIDTYPE_RAID1;
        const int raid5 = RURIRER_RAIDTYPE_RAID5;
        QTest::newRow("no disk read yet") << QList<int>() << QList<int>() << QList<int> { 0, 1, 2, 3 }
                                          << raid5 << QList<int> { 0, 1, 2 } << QList<int> { 0, 1, 2 };
        QTest::newRow("two disks read yet")
            << QList<int> { 0, 1 } << QList<int>() << QList<int> { 0, 1, 2, 3 } << raid5
            << QList<int> { 1, 2, 3 } << QList<int> { 1, 2, 3 };
        QTest::newRow("a disk read beside the choice")
            << QList<int> { 0, 1, 2 } << QList<int> { 0, 1 } << QList<int> { 0, 1, 2, 3 } << raid1
            << QList<int>() << QList<int> { 0, 1 };
        QTest::newRow("a chosen disk went")
            << QList<int> { 0, 1, 2, 3 } << QList<int> { 0, 1 } << QList<int> { 0, 2, 3 } << raid1
            << QList<int>() << QList<int>();
    }
    void theOfferFollowsTheDisksAsTheyAreRead()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, chosenBefore);
        QFETCH(QList<int>, after);
        QFETCH(int, level);
        QFETCH(QList<int>, chosenAfter);
        QFETCH(QList<int>, chosen);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO opened = SnapshotBuilder::kv73().disks(before).build();
        const QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ opened });
        const QString id = RuriRer::textOf(opened.deviceId, sizeof opened.deviceId);
        CreateRAID dialog(fixture.record(id));
        QVERIFY(dialog.isReady());
        QCOMPARE(dialog.memberSelector()->getDiskNum(), before.size());
        if (!chosenBefore.isEmpty()) {
            QVERIFY(dialog.selectLevel(level));
            dialog.selectMembers(chosenBefore);
            QVERIFY(dialog.createButton()->isEnabled());
        }

        boxes.first()->setSnapshot(SnapshotBuilder::kv73().disks(after).build());
        fixture.api->initializeAllControllerInfo();
        dialog.enclosureChanged(fixture.record(id));
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.memberSelector()->getDiskNum(), after.size());
        QVERIFY(dialog.notEnoughDisksNotice()->isHidden());
        QVERIFY(dialog.levelList()->isEnabled());
        if (!chosenAfter.isEmpty()) {
            QVERIFY(dialog.selectLevel(level));
            dialog.selectMembers(chosenAfter);
        }
        QCOMPARE(dialog.memberSelector()->committedSlots(), chosen);
        QCOMPARE(dialog.createButton()->isEnabled(), !chosen.isEmpty());
        QCOMPARE(dialog.levelList()->currentData().toInt(), level);
    }

    // A disk pulled while Create asks its last question is named, and nothing is sent: the rows and the
    // choice stay as the user made them while Create runs, however the enclosure's records follow.
    void aDiskGoneWhileCreateAsksIsNamed()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO opened = SnapshotBuilder::kv73().disks({ 0, 1, 2, 3 }).build();
        const QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ opened });
        const QString id = RuriRer::textOf(opened.deviceId, sizeof opened.deviceId);
        CreateRAID dialog(fixture.record(id));
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_JBOD));
        dialog.selectMembers({ 0, 1, 2, 3 });
        DialogAnswerer answerer;
        QStringList told;
        answerer.enqueue([&](QDialog *question) {
            boxes.first()->setSnapshot(SnapshotBuilder::kv73().disks({ 0, 2, 3 }).build());
            fixture.api->initializeAllControllerInfo();
            dialog.enclosureChanged(fixture.record(id));
            return RaidPageFixture::clickBox(QMessageBox::Yes)(question);
        });
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Ok, &told));
        dialog.createButton()->click();
        QCOMPARE(fixture.host.callCount(QStringLiteral("runConfigRAIDThread")), 0);
        QVERIFY2(
            told.join(QLatin1Char(' ')).contains(QStringLiteral("Disk 2, which you chose, is no longer")),
            qPrintable(told.join(QLatin1Char(' '))));
    }

    void noRaidPageWithAZeroSnapshot()
    {
        RaidPageFixture fixture;
        fixture.registerSnapshots({ Snapshots::kv73Empty() });
        CreateRAIDPage page;
        DialogAnswerer answerer;
        page.createButton()->click(); // nothing arrived yet: a zero record, no dialog
        QVERIFY(answerer.presented().isEmpty());
        _CONTROLLER_INFO info = fixture.record(QStringLiteral("KV73-0000-5A03"));
        page.slotDeviceChanged(info);
        answerer.enqueueResult(QDialog::Rejected);
        page.createButton()->click();
        QCOMPARE(answerer.presented().size(), 1);
        // After a scan that found nothing the next record is ignored.
        fixture.api->setInitState(false);
        page.slotDeviceChanged(info);
        QCOMPARE(std::uint16_t(page.snapshot().productId), std::uint16_t(0));
    }
};

HALVDESK_TEST_MAIN(CreateRaidTest)
#include "tst_create_raid.moc"
