// The shared snapshots and the fake main window that the page tests stand on.
#include "TestMain.h"
#include "device/FakeDeviceManager.h"
#include "device/FakePageHost.h"
#include "device/SnapshotBuilder.h"

#include "RuriRerUtils.h"

#include <QDialog>

#include <memory>

using namespace halvdesk::test;

// Checks the shared snapshots through the RuriRer helpers that read them, so that a preset whose
// ports, groups and members disagree fails here rather than in a page test. The tests work on
// snapshot values alone, without a fake enclosure or window.
class RaidFixturesTest : public QObject
{
    Q_OBJECT

private slots:
    void presetsAreConsistent_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("controllerType");
        QTest::newRow("KV-71") << 0 << 1 << int(RURIRER_CONTROLLERTYPE_BRIDGE);
        QTest::newRow("KV-73 degraded+rebuilding") << 1 << 2 << int(RURIRER_CONTROLLERTYPE_BRIDGE);
        QTest::newRow("KV-516CT") << 2 << 1 << int(RURIRER_CONTROLLERTYPE_CONTROLLER);
        QTest::newRow("KV-518CT rebuilding") << 3 << 1 << int(RURIRER_CONTROLLERTYPE_CONTROLLER);
    }
    void presetsAreConsistent()
    {
        QFETCH(int, which);
        QFETCH(int, groups);
        QFETCH(int, controllerType);
        // The "which" column indexes this array, 0 to 3, so its order and the rows must change
        // together.
        const _CONTROLLER_INFO presets[] = { Snapshots::kv71Normal(), Snapshots::kv73DegradedAndRebuilding(),
                                             Snapshots::kv516ctNormal(), Snapshots::kv518ctRebuilding() };
        _CONTROLLER_INFO info = presets[which];
        QCOMPARE(RuriRerUtils::getInstance()->getRAIDCount(info), groups);
        QCOMPARE(val(info.controllerType), controllerType);
        // Every listed member is a present disk of that group.
        for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
            const _RAID_PORT &raid = info.raidPorts[slot];
            if (raid.valid != 1)
                continue;
            for (int i = 0; i < raid.diskCount; ++i) {
                RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
                // Starts at a value that is no group slot, so an index the lookup left unset could
                // not pass for slot 0.
                unsigned char index = 0xFF;
                QVERIFY(RuriRer::diskTypeOf(info, raid.disks[i].port, type, &index));
                QCOMPARE(int(index), slot);
            }
        }
    }

    void spareKinds()
    {
        const _CONTROLLER_INFO enclosureSpare = Snapshots::kv516ctNormal();
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        QVERIFY(RuriRer::diskTypeOf(enclosureSpare, 5, type));
        QCOMPARE(type, RURIRER_DISKTYPE_ENCLOSURE_SPARE);
        const _CONTROLLER_INFO dedicated = Snapshots::kv518ctRebuilding();
        // The variable still holds the enclosure spare from the first lookup, so the comparison
        // below passes only if this call wrote it.
        QVERIFY(RuriRer::diskTypeOf(dedicated, 7, type));
        QCOMPARE(type, RURIRER_DISKTYPE_DEDICATED_SPARE);
    }

    // The loss of one disk is recorded in three places that have to agree: the disk port's state,
    // the member's present flag and the group's status.
    void degradedGroupLosesItsMember()
    {
        const _CONTROLLER_INFO info = Snapshots::kv73DegradedAndRebuilding();
        QCOMPARE(int(info.sataPorts[1].state), 0);
        QCOMPARE(int(info.raidPorts[0].members[1].present), 0);
        QCOMPARE(int(info.raidPorts[0].status), int(RURIRER_RAIDSTATUS_DEGRADED));
    }
};

HALVDESK_TEST_MAIN(RaidFixturesTest)
#include "tst_raid_fixtures.moc"
