// Which disks the replace-one-by-one guide may ask the user to pull: only those the group can spare
// while every member is there, per level, without widgets.
#include "TestMain.h"

#include "DeviceRecords.h"
#include "RemovalRule.h"

using RemovalRule::Verdict;

namespace {

/// "+" a present member, "-" a missing one, in the group's order.
QVector<bool> members(const QString &text)
{
    QVector<bool> present;
    for (QChar c : text)
        present << (c == QLatin1Char('+'));
    return present;
}

/// One letter per member: R replaceable, I insert a new disk, N no redundancy left, O one at a time,
/// X the level keeps no redundancy.
QString letters(const QVector<Verdict> &verdicts)
{
    QString text;
    for (Verdict verdict : verdicts) {
        switch (verdict) {
        case Verdict::Replaceable:
            text += QLatin1Char('R');
            break;
        case Verdict::InsertNewDisk:
            text += QLatin1Char('I');
            break;
        case Verdict::NoRedundancyLeft:
            text += QLatin1Char('N');
            break;
        case Verdict::OneAtATime:
            text += QLatin1Char('O');
            break;
        case Verdict::NoRedundancy:
            text += QLatin1Char('X');
            break;
        }
    }
    return text;
}

} // namespace

class TestRemovalRule : public QObject
{
    Q_OBJECT

private slots:
    void verdictsPerLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("members");
        QTest::addColumn<int>("left"); ///< redundancy left
        QTest::addColumn<QString>("verdicts");
        const int normal = RURIRER_RAIDSTATUS_NORMAL;
        const int degraded = RURIRER_RAIDSTATUS_DEGRADED;
        QTest::newRow("RAID 1 whole") << int(RURIRER_RAIDTYPE_RAID1) << normal << "++" << 1 << "RR";
        QTest::newRow("RAID 1 that lost a disk")
            << int(RURIRER_RAIDTYPE_RAID1) << degraded << "+-" << 0 << "NI";
        QTest::newRow("RAID 1 of three that lost a disk")
            << int(RURIRER_RAIDTYPE_RAID1) << degraded << "-++" << 1 << "IOO";
        QTest::newRow("RAID 5 whole") << int(RURIRER_RAIDTYPE_RAID5) << normal << "+++" << 1 << "RRR";
        QTest::newRow("RAID 5 that lost a disk")
            << int(RURIRER_RAIDTYPE_RAID5) << degraded << "++-" << 0 << "NNI";
        QTest::newRow("RAID 5 that lost two")
            << int(RURIRER_RAIDTYPE_RAID5) << int(RURIRER_RAIDSTATUS_FAILED_OTHER) << "+--" << -1 << "NII";
        QTest::newRow("RAID 6 whole") << int(RURIRER_RAIDTYPE_RAID6) << normal << "++++" << 2 << "RRRR";
        QTest::newRow("RAID 6 that lost a disk: one at a time")
            << int(RURIRER_RAIDTYPE_RAID6) << degraded << "+-++" << 1 << "OIOO";
        QTest::newRow("RAID 6 that lost two")
            << int(RURIRER_RAIDTYPE_RAID6) << degraded << "+--+" << 0 << "NIIN";
        QTest::newRow("RAID 10 whole") << int(RURIRER_RAIDTYPE_RAID10) << normal << "++++" << 1 << "RRRR";
        // The lost disk's mirror partner is its data's only copy; the other mirror could spare one.
        QTest::newRow("RAID 10 that lost a disk")
            << int(RURIRER_RAIDTYPE_RAID10) << degraded << "++-+" << 0 << "OOIN";
        QTest::newRow("RAID 10 that lost one of each mirror")
            << int(RURIRER_RAIDTYPE_RAID10) << degraded << "-+-+" << 0 << "ININ";
        QTest::newRow("RAID 0") << int(RURIRER_RAIDTYPE_RAID0) << normal << "++" << 0 << "XX";
        QTest::newRow("JBOD") << int(RURIRER_RAIDTYPE_JBOD) << normal << "+++" << 0 << "XXX";
        QTest::newRow("single disk") << int(RURIRER_RAIDTYPE_SINGLE) << normal << "+" << 0 << "X";
        QTest::newRow("RAID 1 of one disk") << int(RURIRER_RAIDTYPE_RAID1) << normal << "+" << 0 << "X";
        // The enclosure lacks a member these rows do not show, or has failed: none can be spared.
        QTest::newRow("RAID 5 degraded, every row present")
            << int(RURIRER_RAIDTYPE_RAID5) << degraded << "+++" << 1 << "NNN";
        QTest::newRow("RAID 5 rebuilding onto a spare")
            << int(RURIRER_RAIDTYPE_RAID5) << int(RURIRER_RAIDSTATUS_REBUILDING) << "+++" << 1 << "NNN";
        QTest::newRow("RAID 6 failed")
            << int(RURIRER_RAIDTYPE_RAID6) << int(RURIRER_RAIDSTATUS_FAILED) << "++++" << 2 << "NNNN";
        // A healthy group under another task keeps the guide's usual choice.
        QTest::newRow("RAID 5 scrubbing")
            << int(RURIRER_RAIDTYPE_RAID5) << int(RURIRER_RAIDSTATUS_SCRUBBING) << "+++" << 1 << "RRR";
    }
    void verdictsPerLevel()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(QString, members);
        QTEST(RemovalRule::redundancyLeft(type, ::members(members)), "left");
        QTEST(letters(RemovalRule::verdicts(type, status, ::members(members))), "verdicts");
    }
};

HALVDESK_TEST_MAIN(TestRemovalRule)
#include "tst_removal_rule.moc"
