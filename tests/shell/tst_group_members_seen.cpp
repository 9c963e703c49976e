// A group that lost disks names them: the disks it had when last seen whole that their bays no longer hold.
#include "TestMain.h"

#include "GroupMembersSeen.h"

#include <memory>

namespace {

struct Enclosure
{
    std::unique_ptr<_CONTROLLER_INFO> info = std::make_unique<_CONTROLLER_INFO>();

    Enclosure()
    {
        RuriRer::setText(info->deviceId, sizeof info->deviceId, QStringLiteral("E1"));
        _RAID_PORT &group = info->raidPorts[0];
        group.valid = 1;
        RuriRer::setText(group.serial, sizeof group.serial, QStringLiteral("G1"));
        group.memberCount = 4;
        for (int bay = 0; bay < 4; ++bay) {
            group.members[bay].present = 1;
            group.members[bay].port = uchar(bay);
            put(bay, 2, QStringLiteral("S%1").arg(bay));
        }
    }
    /// Bay @p bay holds the disk @p serial in @p state (0 none, 1 free, 2 in a group, 4 failed).
    void put(int bay, unsigned char state, const QString &serial = QString())
    {
        _SATA_PORT &disk = info->sataPorts[bay];
        disk.state = state;
        RuriRer::setText(disk.serial, sizeof disk.serial, serial);
        RuriRer::setText(disk.model, sizeof disk.model, QStringLiteral("Model %1").arg(serial));
    }
    void status(unsigned char value) { info->raidPorts[0].status = value; }
};

} // namespace

class TestGroupMembersSeen : public QObject
{
    Q_OBJECT

private slots:
    void groupNamesTheDisksItLost()
    {
        Enclosure enclosure;
        GroupMembersSeen seen;
        auto gone = [&] {
            seen.follow(enclosure.info.get(), 1);
            return seen.goneNames(*enclosure.info, enclosure.info->raidPorts[0]).join(QLatin1Char('|'));
        };
        enclosure.status(RURIRER_RAIDSTATUS_NORMAL);
        QCOMPARE(gone(), QString());

        // Read whole before the disk that went (its status comes in another request) it still had it.
        enclosure.put(2, 0);
        enclosure.info->raidPorts[0].members[2].present = 0;
        enclosure.info->raidPorts[0].diskCount = 4;
        QCOMPARE(gone(), QStringLiteral("3 (Model S2)"));
        enclosure.status(RURIRER_RAIDSTATUS_DEGRADED);
        QCOMPARE(gone(), QStringLiteral("3 (Model S2)"));
        // Another disk put into its bay, not taken in, is not the disk it lost.
        enclosure.put(2, 1, QStringLiteral("NEW"));
        QCOMPARE(gone(), QStringLiteral("3 (Model S2)"));

        // A further disk gone; a disk failed in its bay is not gone.
        enclosure.put(0, 0);
        enclosure.put(1, 4, QStringLiteral("S1"));
        QCOMPARE(gone(), QStringLiteral("1 (Model S0)|3 (Model S2)"));

        // Back and rebuilt, a disk is no longer gone; whole again, the group has lost nothing.
        enclosure.put(0, 2, QStringLiteral("S0"));
        enclosure.status(RURIRER_RAIDSTATUS_REBUILDING);
        QCOMPARE(gone(), QStringLiteral("3 (Model S2)"));
        enclosure.put(2, 2, QStringLiteral("NEW"));
        enclosure.put(1, 2, QStringLiteral("S1"));
        enclosure.info->raidPorts[0].members[2].present = 1;
        enclosure.status(RURIRER_RAIDSTATUS_NORMAL);
        QCOMPARE(gone(), QString());
    }
};

HALVDESK_TEST_MAIN(TestGroupMembersSeen)
#include "tst_group_members_seen.moc"
