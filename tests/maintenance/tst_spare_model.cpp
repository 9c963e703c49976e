/*
 * Checks the spare-disk model against a made-up controller record, and the plan that turns its
 * pending role changes into device calls and event records. Model tests feed tab-separated action
 * strings to the model and compare the views, pending map, pages and offers that come out. Plan
 * tests bypass the model: hand-made reported and pending items go through build, calls and
 * records, and the results are compared as short strings or code lists. A changed record reaches
 * the model through takeRecord followed by rebuild, so a test that edits the fixture refreshes
 * before it looks. Disks are identified by serial throughout, and ports serve as the readable form
 * in the test rows.
 */
#include "TestMain.h"

#include "MaintenanceFixture.h"
#include "RuriRerSettings.h"
#include "SpareChangePlan.h"
#include "SpareSettingModel.h"

#include <cstring>

using namespace halvdesk::test;

// plan_data has columns of QList<SPARE_ITEM_INFO>, and Qt Test can store a column only if its type
// is known to the meta-type system. Declaring the element type is enough, since Qt then handles
// the QList of it by itself.
Q_DECLARE_METATYPE(SPARE_ITEM_INFO)

namespace {

// KV-518CT: RAID 5 in slot 0 over disks 0-2 with dedicated spare 3, enclosure spare 4, free disks 5-7
// (7 an SSD).
_CONTROLLER_INFO baseSnapshot()
{
    // Every free disk matters to some test: 5 and 6 are moved into spare roles, and 7 is the one
    // disk whose kind differs from the group's members. Changing a role here shifts the expected
    // port lists in nearly all the rows below.
    return SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
        .disks({ 0, 1, 2, 3, 4, 5, 6 }, SnapshotBuilder::kHdd4TB)
        .disk(7, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
        .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
        .spare(3, 0)
        .spare(4)
        .build();
}

// The model's views and its pending map use the disk serial as key, so tests get from a port to an
// entry through this. The field's size is passed along because the serial sits in a fixed-size
// array of the record.
QString serialOfPort(const _CONTROLLER_INFO &info, int port)
{
    return serialText(info.sataPorts[port].serial, sizeof info.sataPorts[port].serial);
}

QString raidSerial(const _CONTROLLER_INFO &info, int slot)
{
    return serialText(info.raidPorts[slot].serial, sizeof info.raidPorts[slot].serial);
}

// Joins the fields of an action with the separator handleAction expects. An empty or missing field
// changes the field count, which the model takes as a reason to ignore the action.
QString tab(const QStringList &fields)
{
    return fields.join(QLatin1Char('\t'));
}

// The serial is derived from the port alone, so a reported and a pending item for port 5 both
// become "D5" and meet under one key in plan(). The group stays empty for roles that belong to no
// group.
SPARE_ITEM_INFO item(quint8 port, RURIRER_DISKTYPE type, const QString &raid = QString())
{
    SPARE_ITEM_INFO i;
    i.diskPort = port;
    i.diskType = type;
    i.diskSN = QStringLiteral("D%1").arg(port);
    i.raidSN = raid;
    return i;
}

// Action 1 assigns the disk and action 2 takes its role away. The braces zero whatever other
// fields the entry has.
_SPARE_DISK_INFO entry(quint8 port, quint8 action)
{
    _SPARE_DISK_INFO e {};
    e.port = port;
    e.action = action;
    return e;
}

// Gives "port:action" pairs in list order, so "5:2 6:2" means that disks 5 and 6 both lose their
// role.
QString describe(const QList<_SPARE_DISK_INFO> &list)
{
    QStringList parts;
    for (const _SPARE_DISK_INFO &e : list)
        parts << QStringLiteral("%1:%2").arg(e.port).arg(e.action);
    return parts.join(QLatin1Char(' '));
}

// The enclosure part is printed even when empty, while a group's part appears only if its slot has
// a key in the map. "E[]" therefore means that nothing was queued, and a slot left behind with an
// empty list would show up as "R0[]" and fail the comparison.
QString describe(const SpareChangeLists &lists)
{
    QStringList parts { QStringLiteral("E[%1]").arg(describe(lists.enclosure)) };
    for (auto it = lists.dedicated.cbegin(); it != lists.dedicated.cend(); ++it)
        parts << QStringLiteral("R%1[%2]").arg(it.key()).arg(describe(it.value()));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestSpareModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MaintenanceFixture> m_fixture;
    std::unique_ptr<SpareSettingModel> m_model;
    // The record each test starts from. Tests use it to look up serials and make their changes
    // through the fixture's edit().
    _CONTROLLER_INFO m_info {};

    // Pending changes are not touched here, so calling this after an action shows how the model
    // lays them over a newly taken record.
    void refresh()
    {
        m_model->takeRecord(m_fixture->snapshot());
        m_model->rebuild();
    }
    // Serials of the groups the model lists now, taken from the second half of its slot and serial
    // pairs. handleAction gets them as the groups an action may name, which is why "NOPE" is
    // turned away.
    QSet<QString> blocks() const
    {
        QSet<QString> set;
        for (const auto &g : m_model->raidGroups())
            set.insert(g.second);
        return set;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no row sees the pending
    // changes or pages of another. The fixture must exist before refresh(), which reads its
    // snapshot.
    void init()
    {
        m_info = baseSnapshot();
        m_fixture = std::make_unique<MaintenanceFixture>(m_info);
        m_model = std::make_unique<SpareSettingModel>();
        refresh();
    }

    // Runs after each row, in the reverse order of init(), so the model is gone before the fixture
    // it was fed from.
    void cleanup()
    {
        m_model.reset();
        m_fixture.reset();
    }

    // The RAID view holds members and dedicated spares together: disks 0, 1 and 2 plus spare 3
    // make four. Disk 4 is alone in the enclosure view, and 5, 6 and 7 are left as available.
    void reportedRolesFromTheRecord()
    {
        const QString group = raidSerial(m_info, 0);
        QCOMPARE(m_model->raidView().size(), 4);
        QCOMPARE(m_model->raidView().value(serialOfPort(m_info, 3)).diskType,
                 RURIRER_DISKTYPE_DEDICATED_SPARE);
        QCOMPARE(m_model->raidView().value(serialOfPort(m_info, 3)).raidSN, group);
        QCOMPARE(m_model->raidView().value(serialOfPort(m_info, 0)).diskType, RURIRER_DISKTYPE_RAID_MEMBER);
        QCOMPARE(m_model->enclosureView().keys(), QStringList { serialOfPort(m_info, 4) });
        QCOMPARE(m_model->availableView().size(), 3);
        const SPARE_ITEM_INFO ssd = m_model->availableView().value(serialOfPort(m_info, 7));
        QVERIFY(ssd.isSSD);
        QCOMPARE(ssd.status, 1u);
        QCOMPARE(ssd.capacity, QStringLiteral("999.99 GB"));
        QCOMPARE(m_model->raidGroups().size(), 1);
        QCOMPARE(m_model->raidGroups().first(), qMakePair(0, group));
    }

    void badDeviceDataIsSkipped()
    {
        // Both values come from the device, so the model has to bound them itself. The view must
        // still have four entries: no read past the member table, and no entry for port 9.
        m_fixture->edit([](_CONTROLLER_INFO &info) {
            info.raidPorts[0].memberCount = 200; // more than the table holds
            info.raidPorts[0].members[7].port = 9; // outside the bays
            info.raidPorts[0].members[7].present = 1;
        });
        refresh();
        QCOMPARE(m_model->raidView().size(), 4);
    }

    void actions_data()
    {
        // The first field of an action names the list it comes from: 5 the available disks, 4 the
        // enclosure spares, 6 a group's dedicated spares. The second is what to do: 3 removes a
        // spare, 4 sets a disk as one, with the group's serial or -1 for the enclosure as third
        // field. The disk's serial comes last.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<QList<int>>("enclosure");
        QTest::addColumn<QList<int>>("dedicated");
        QTest::addColumn<int>("pending");

        // Fields use "P<n>" for the serial of port n and "G" for the group's serial.
        QTest::newRow("free -> enclosure spare")
            << QStringList { "5\t4\t-1\tP5" } << true << QList<int> { 6, 7 } << QList<int> { 4, 5 }
            << QList<int> { 3 } << 1;
        QTest::newRow("free -> dedicated spare")
            << QStringList { "5\t4\tG\tP6" } << true << QList<int> { 5, 7 } << QList<int> { 4 }
            << QList<int> { 3, 6 } << 1;
        QTest::newRow("remove enclosure spare")
            << QStringList { "4\t3\tP4" } << true << QList<int> { 4, 5, 6, 7 } << QList<int> {}
            << QList<int> { 3 } << 1;
        QTest::newRow("remove dedicated spare")
            << QStringList { "6\t3\tP3" } << true << QList<int> { 3, 5, 6, 7 } << QList<int> { 4 }
            << QList<int> {} << 1;
        // The second action finds disk 5 among the enclosure spares because the first one put it
        // there. The disk is back in the available list, yet its entry stays in the pending map,
        // which holds one entry per serial and so counts 1 and not 2.
        QTest::newRow("undone change stays pending")
            << QStringList { "5\t4\t-1\tP5", "4\t3\tP5" } << true << QList<int> { 5, 6, 7 }
            << QList<int> { 4 } << QList<int> { 3 } << 1;
        QTest::newRow("unknown group is ignored")
            << QStringList { "5\t4\tNOPE\tP5" } << false << QList<int> { 5, 6, 7 } << QList<int> { 4 }
            << QList<int> { 3 } << 0;
        // Disk 5 is free, so a removal aimed at the enclosure spares finds no such serial there.
        QTest::newRow("disk not in the view is ignored")
            << QStringList { "4\t3\tP5" } << false << QList<int> { 5, 6, 7 } << QList<int> { 4 }
            << QList<int> { 3 } << 0;
        // Four short actions are sent in one row. A role change by a single one of them would turn
        // the collected result true and fail it.
        QTest::newRow("wrong field count is ignored")
            << QStringList { "5\t4\t-1", "6\t3", "9\t1", "" } << false << QList<int> { 5, 6, 7 }
            << QList<int> { 4 } << QList<int> { 3 } << 0;
    }

    void actions()
    {
        QFETCH(QStringList, actions);
        QFETCH(bool, changed);
        QFETCH(QList<int>, available);
        QFETCH(QList<int>, enclosure);
        QFETCH(QList<int>, dedicated);
        QFETCH(int, pending);

        bool anyChange = false;
        for (QString action : actions) {
            // Ports are replaced before the group, so the group's serial is never searched for
            // "P<n>". A disk serial that itself held a P followed by a digit up to 7 could be
            // altered by a later pass, so the builder's serials must not.
            for (int port = 0; port < 8; ++port)
                action.replace(QStringLiteral("P%1").arg(port), serialOfPort(m_info, port));
            // Matched with a tab on both sides so that only a whole field counts, not a G inside a
            // serial.
            action.replace(QStringLiteral("\tG\t"),
                           QLatin1Char('\t') + raidSerial(m_info, 0) + QLatin1Char('\t'));
            // Collected over the whole sequence, with the groups read anew for each action. One
            // change anywhere makes the row count as changed.
            anyChange |= m_model->handleAction(action, blocks()).roleChanged;
        }
        QCOMPARE(anyChange, changed);
        // Sorting by port gives an order the rows can state, as the map itself goes by serial.
        // RURIRER_DISKTYPE_NONE means no filter; the RAID view needs one because its members would
        // otherwise be listed with the dedicated spares.
        auto ports = [](const SpareItemMap &view, RURIRER_DISKTYPE only) {
            QList<int> list;
            for (const SPARE_ITEM_INFO &i : SpareSettingModel::sortedByPort(view)) {
                if (only == RURIRER_DISKTYPE_NONE || i.diskType == only)
                    list << i.diskPort;
            }
            return list;
        };
        QCOMPARE(ports(m_model->availableView(), RURIRER_DISKTYPE_NONE), available);
        QCOMPARE(ports(m_model->enclosureView(), RURIRER_DISKTYPE_NONE), enclosure);
        QCOMPARE(ports(m_model->raidView(), RURIRER_DISKTYPE_DEDICATED_SPARE), dedicated);
        QCOMPARE(m_model->pending().size(), pending);
    }

    // The fixture's record still reports disk 5 as free, so its place among the enclosure spares
    // after the refresh can come only from the pending change.
    void pendingChangesSurviveARefresh()
    {
        m_model->handleAction(tab({ "5", "4", "-1", serialOfPort(m_info, 5) }), blocks());
        refresh();
        QVERIFY(m_model->enclosureView().contains(serialOfPort(m_info, 5)));
        QCOMPARE(m_model->pending().size(), 1);
    }

    // Two changes are pending when the group goes: disk 5 as its dedicated spare and disk 6 for
    // the enclosure. Only the first depends on the group, so disk 5 returns to the available list
    // and disk 6 keeps its change.
    void pendingDedicatedSpareOfAVanishedGroupIsDropped()
    {
        m_model->handleAction(tab({ "5", "4", raidSerial(m_info, 0), serialOfPort(m_info, 5) }), blocks());
        m_model->handleAction(tab({ "5", "4", "-1", serialOfPort(m_info, 6) }), blocks());
        m_fixture->edit([](_CONTROLLER_INFO &info) { info.raidPorts[0].valid = 0; });
        refresh();
        QCOMPARE(m_model->pending().keys(), QStringList { serialOfPort(m_info, 6) });
        QVERIFY(m_model->availableView().contains(serialOfPort(m_info, 5)));
    }

    void pendingChangeOfAVanishedDiskIsDropped()
    {
        m_model->handleAction(tab({ "5", "4", "-1", serialOfPort(m_info, 5) }), blocks());
        // Clearing the whole bay entry removes the serial as well, so the pending change no longer
        // has a disk to belong to.
        m_fixture->edit(
            [](_CONTROLLER_INFO &info) { std::memset(&info.sataPorts[5], 0, sizeof info.sataPorts[5]); });
        refresh();
        QVERIFY(m_model->pending().isEmpty());
    }

    void paging_data()
    {
        // Pages hold five disks: first is page * 5, last is the smaller of first + 4 and count -
        // 1, and pages is the count divided by five, rounded up.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored"); // -1: no key
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("pages");
        QTest::newRow("five, one page") << 5 << 0 << 0 << 0 << 4 << 1;
        QTest::newRow("six, first page") << 6 << 0 << 0 << 0 << 4 << 2;
        QTest::newRow("six, second page") << 6 << 1 << 1 << 5 << 5 << 2;
        // Eleven disks fill three pages, so a stored page 7 is cut to page 2, which holds the
        // single index 10.
        QTest::newRow("beyond the last page") << 11 << 7 << 2 << 10 << 10 << 3;
        QTest::newRow("no stored page") << 3 << -1 << 0 << 0 << 2 << 1;
    }

    void paging()
    {
        QFETCH(int, count);
        QFETCH(int, stored);
        const QString key = QStringLiteral("FreeSpareDisk");
        // The page is stored the way a user gets there: a reset to 0, then one step forward per
        // arrow action. The arrows don't know the list's length, so 7 can be stored and the limit
        // is applied in pageInfo(). The key has to be the one that list 5 steps.
        if (stored >= 0) {
            m_model->resetPage(key);
            for (int i = 0; i < stored; ++i)
                m_model->handleAction(QStringLiteral("5\t2"), {});
        }
        const SparePageInfo info = m_model->pageInfo(count, key);
        QTEST(int(info.page), "page");
        QTEST(int(info.first), "first");
        QTEST(int(info.last), "last");
        QTEST(int(info.pages), "pages");
    }

    // Second field 1 steps back and 2 steps forward. A step counts only for a list whose page was
    // set by resetPage() before, and the result tells which list it concerned.
    void arrowsStepWithinBoundsAndOnlyForKnownLists()
    {
        QVERIFY(!m_model->handleAction(QStringLiteral("5\t2"), {}).available); // no key yet
        m_model->resetPage(SpareSettingModel::kAvailableKey);
        QVERIFY(m_model->handleAction(QStringLiteral("5\t1"), {}).available); // stays 0
        QCOMPARE(int(m_model->pageInfo(6, SpareSettingModel::kAvailableKey).page), 0);
        QVERIFY(m_model->handleAction(QStringLiteral("5\t2"), {}).available);
        QCOMPARE(int(m_model->pageInfo(6, SpareSettingModel::kAvailableKey).page), 1);
        // A later layout that no arrow caused shows the first page again.
        m_model->resetPage(SpareSettingModel::kAvailableKey);
        QCOMPARE(int(m_model->pageInfo(6, SpareSettingModel::kAvailableKey).page), 0);
        const QString group = raidSerial(m_info, 0);
        // A group's spare list has its own page under the group's serial plus the suffix, so
        // several groups can be paged apart.
        m_model->resetPage(group + SpareSettingModel::kDedicatedSuffix);
        QCOMPARE(m_model->handleAction(tab({ "6", "2", group }), {}).raidBlocks, QStringList { group });
        // The same group named through list 3, for which no page was set, must report no block.
        QVERIFY(m_model->handleAction(tab({ "3", "2", group }), {}).raidBlocks.isEmpty());
    }

    void offers_data()
    {
        QTest::addColumn<int>("raidType");
        QTest::addColumn<int>("disk");
        QTest::addColumn<qulonglong>("spareSize"); // 0: the fake's default (smallest member)
        QTest::addColumn<bool>("offered");
        QTest::newRow("RAID 5, same kind, large enough") << int(RURIRER_RAIDTYPE_RAID5) << 5 << 0ull << true;
        QTest::newRow("SSD for an HDD group") << int(RURIRER_RAIDTYPE_RAID5) << 7 << 0ull << false;
        QTest::newRow("RAID 0") << int(RURIRER_RAIDTYPE_RAID0) << 5 << 0ull << false;
        QTest::newRow("JBOD") << int(RURIRER_RAIDTYPE_JBOD) << 5 << 0ull << false;
        QTest::newRow("Single") << int(RURIRER_RAIDTYPE_SINGLE) << 5 << 0ull << false;
        // The low 32 bits of this size are 0, which counts as unknown. Comparing it as a size
        // would let every disk pass.
        QTest::newRow("spare size unknown")
            << int(RURIRER_RAIDTYPE_RAID1) << 5 << 0xFFFFFFFF00000000ull << false;
        // One unit above the disk's own capacity, the smallest shortfall there is.
        QTest::newRow("disk too small")
            << int(RURIRER_RAIDTYPE_RAID6) << 5 << qulonglong(SnapshotBuilder::kHdd4TB + 1) << false;
        // The low half is 1000, far below the disk's capacity, so the set bit above it must not
        // count.
        QTest::newRow("only the low 32 bits count")
            << int(RURIRER_RAIDTYPE_RAID10) << 5 << (0x100000000ull | 1000u) << true;
    }

    void offers()
    {
        QFETCH(int, raidType);
        QFETCH(int, disk);
        QFETCH(qulonglong, spareSize);
        // init() has already refreshed with RAID 5, so the type of this row reaches the model
        // through the refresh below.
        m_fixture->edit([&](_CONTROLLER_INFO &info) { info.raidPorts[0].raidType = quint8(raidType); });
        if (spareSize)
            m_fixture->enclosure->maintenance.setSpareDiskSize(0, spareSize);
        refresh();
        // Rows must name a free disk. value() returns a default-made item for a serial that isn't
        // in the view, and a row expecting no offer could then pass without testing anything.
        const QList<SpareOffer> offers
            = m_model->offersFor(m_model->availableView().value(serialOfPort(m_info, disk)));
        QTEST(!offers.isEmpty(), "offered");
    }

    // "OTHER" takes number 1 first, so the group asking for 1 is given 2. The model must show the
    // stored number without a refresh in between, both by itself and in the offers it makes.
    void groupNumberIsStoredNumberElseSlotPlusOne()
    {
        const QString group = raidSerial(m_info, 0);
        QCOMPARE(m_model->groupNumber(group), 1); // nothing stored: slot 0 + 1
        int number = 0;
        QVERIFY(RuriRerSettings::getInstance()->setRAIDGroupIndex(m_fixture->deviceId(),
                                                                  QStringLiteral("OTHER"), 1, &number));
        QVERIFY(RuriRerSettings::getInstance()->setRAIDGroupIndex(m_fixture->deviceId(), group, 1, &number));
        QCOMPARE(number, 2);
        QCOMPARE(m_model->groupNumber(group), 2);
        QCOMPARE(
            m_model->offersFor(m_model->availableView().value(serialOfPort(m_info, 5))).first().groupNumber,
            2);
    }

    // --- pending changes -> calls -> records ---

    void plan_data()
    {
        // A call is written as action@slot[ports], with slot -1 for the enclosure: "2@-1[5]
        // 1@0[5]" first takes disk 5 from the enclosure spares, then assigns it to slot 0. Groups
        // "A" and "B" stand for slots 0 and 1.
        QTest::addColumn<QList<SPARE_ITEM_INFO>>("reported");
        QTest::addColumn<QList<SPARE_ITEM_INFO>>("pending");
        QTest::addColumn<QString>("lists");
        QTest::addColumn<QString>("calls");

        const auto free5 = item(5, RURIRER_DISKTYPE_FREE);
        const auto enc5 = item(5, RURIRER_DISKTYPE_ENCLOSURE_SPARE);
        const auto dedA5 = item(5, RURIRER_DISKTYPE_DEDICATED_SPARE, "A");
        const auto dedB5 = item(5, RURIRER_DISKTYPE_DEDICATED_SPARE, "B");
        QTest::newRow("undone change sends nothing")
            << QList<SPARE_ITEM_INFO> { free5 } << QList<SPARE_ITEM_INFO> { free5 } << "E[]"
            << "";
        // A change of role needs an entry in each list, and the removal is called first so that
        // the disk is free when the assignment arrives.
        QTest::newRow("enclosure spare made dedicated")
            << QList<SPARE_ITEM_INFO> { enc5 } << QList<SPARE_ITEM_INFO> { dedA5 } << "E[5:2] R0[5:1]"
            << "2@-1[5] 1@0[5]";
        QTest::newRow("dedicated made enclosure spare")
            << QList<SPARE_ITEM_INFO> { dedA5 } << QList<SPARE_ITEM_INFO> { enc5 } << "E[5:1] R0[5:2]"
            << "2@0[5] 1@-1[5]";
        // Entries of one list with the same action share a call, so two disks cost one call.
        QTest::newRow("two enclosure spares removed")
            << QList<SPARE_ITEM_INFO> { enc5, item(6, RURIRER_DISKTYPE_ENCLOSURE_SPARE) }
            << QList<SPARE_ITEM_INFO> { free5, item(6, RURIRER_DISKTYPE_FREE) } << "E[5:2 6:2]"
            << "2@-1[5 6]";
        QTest::newRow("moved from group A to group B")
            << QList<SPARE_ITEM_INFO> { dedA5 } << QList<SPARE_ITEM_INFO> { dedB5 } << "E[] R0[5:2] R1[5:1]"
            << "2@0[5] 1@1[5]";
        // Unlike a disk that is free before and after, a pending spare role equal to the reported
        // one still gives an assignment, with no removal ahead of it.
        QTest::newRow("existing assignment is sent again")
            << QList<SPARE_ITEM_INFO> { enc5 } << QList<SPARE_ITEM_INFO> { enc5 } << "E[5:1]"
            << "1@-1[5]";
        // "X" resolves to slot -1. That value also marks an enclosure call, so queueing the disk
        // under it would give it the wrong role.
        QTest::newRow("group without slot is not queued")
            << QList<SPARE_ITEM_INFO> { free5 }
            << QList<SPARE_ITEM_INFO> { item(5, RURIRER_DISKTYPE_DEDICATED_SPARE, "X") } << "E[]"
            << "";
        QTest::newRow("port outside the bays is skipped")
            << QList<SPARE_ITEM_INFO> {}
            << QList<SPARE_ITEM_INFO> { item(9, RURIRER_DISKTYPE_ENCLOSURE_SPARE) } << "E[]"
            << "";
    }

    void plan()
    {
        QFETCH(QList<SPARE_ITEM_INFO>, reported);
        QFETCH(QList<SPARE_ITEM_INFO>, pending);
        SpareItemMap r;
        SpareItemMap p;
        for (const auto &i : reported)
            r.insert(i.diskSN, i);
        for (const auto &i : pending)
            p.insert(i.diskSN, i);
        // Stands in for the model's lookup from serial to slot, with -1 for a group that has none.
        const auto slotOf = [](const QString &s) { return s == "A" ? 0 : s == "B" ? 1 : -1; };
        const SpareChangeLists lists = SpareChangePlan::build(p, r, slotOf);
        QTEST(describe(lists), "lists");
        QStringList calls;
        for (const SpareCall &c : SpareChangePlan::calls(lists)) {
            QStringList ports;
            for (const auto &e : c.entries)
                ports << QString::number(e.port);
            calls << QStringLiteral("%1@%2[%3]").arg(c.action).arg(c.raidSlot).arg(ports.join(' '));
        }
        QTEST(calls.join(' '), "calls");
    }

    void recordsTakeTheirOwnCallsResult_data()
    {
        // Codes come in pairs of success and failure: enclosure removal 39 or 41, enclosure
        // assignment 38 or 40, dedicated assignment 42 or 44, dedicated removal 43 or 45.
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QList<uint>>("codes");
        // Lists: enclosure {4 unassign, 5 assign}, slot 0 {6 assign}, slot 1 {7 unassign}.
        // Calls in order: 2@-1, 2@1, 1@-1, 1@0.
        QTest::newRow("all succeed") << QList<bool> { true, true, true, true }
                                     << QList<uint> { 39, 38, 42, 43 };
        QTest::newRow("all fail") << QList<bool> { false, false, false, false }
                                  << QList<uint> { 41, 40, 44, 45 };
        // Call 0 worked, so disk 4 gets 39. Disk 5 went with call 2, which failed: 40. Disk 6 went
        // with call 3, which worked: 42. Disk 7 went with call 1, which failed: 45.
        QTest::newRow("mixed") << QList<bool> { true, false, false, true } << QList<uint> { 39, 40, 42, 45 };
    }

    void recordsTakeTheirOwnCallsResult()
    {
        QFETCH(QList<bool>, results);
        SpareChangeLists lists;
        lists.enclosure = { entry(4, 2), entry(5, 1) };
        lists.dedicated[0] = { entry(6, 1) };
        lists.dedicated[1] = { entry(7, 2) };
        const QList<SpareCall> calls = SpareChangePlan::calls(lists);
        QCOMPARE(calls.size(), 4);
        // The removal for slot 1 comes before the enclosure assignment: all removals go out ahead
        // of the first assignment, whichever list they are from.
        QCOMPARE(calls.at(1).raidSlot, 1);
        QCOMPARE(calls.at(1).action, quint8(2));
        const QList<SpareRecord> records = SpareChangePlan::records(lists, calls, results);
        QList<uint> codes;
        for (const SpareRecord &r : records)
            codes << r.code;
        QTEST(codes, "codes");
        QCOMPARE(records.at(2).raidSlot, quint8(0));
        QCOMPARE(records.at(3).raidSlot, quint8(1));
        QCOMPARE(records.at(3).diskSlot, quint8(7));
        // Each record leads back to the call that carried it, whatever came of it: only a call whose
        // answer was lost has its records read back.
        QList<int> carriers;
        for (const SpareRecord &r : records)
            carriers << SpareChangePlan::callOf(r, calls);
        // Records follow the lists while calls follow the action, hence 0, 2, 3, 1. The extra
        // parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(carriers, (QList<int> { 0, 2, 3, 1 }));
    }

    void modelBuildsListsFromItsPendingChanges()
    {
        // Disk 4 has to be removed first because the second action takes it from the available
        // list. Only the final role is pending; both entries come from comparing it with the
        // reported enclosure spare.
        m_model->handleAction(tab({ "4", "3", serialOfPort(m_info, 4) }), blocks());
        m_model->handleAction(tab({ "5", "4", raidSerial(m_info, 0), serialOfPort(m_info, 4) }), blocks());
        QCOMPARE(describe(m_model->changeLists()), QStringLiteral("E[4:2] R0[4:1]"));
    }
};

HALVDESK_TEST_MAIN(TestSpareModel)
#include "tst_spare_model.moc"
