// A change the window sends is kept, from its sending until it is told, as the next start needs it: on disk
// at once (a run killed or cut by a power loss leaves it), and read back with what earlier versions kept.
// Each kind says what an enclosure's record shows of it: made, not made, or nothing it can read.
#include "../core/SettingsFixture.h"
#include "TestMain.h"

#include "CutChanges.h"
#include "DeviceRecords.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

using namespace halvdesk::test;

namespace {

const QString kDevice = QStringLiteral("CT-1");
const QString kSerial = QStringLiteral("RAID-7");

/// An enclosure's record with one RAID 5 group (kSerial) over disks 1-3 in slot 2: normal, medium resync
/// priority, 10 % over-provisioning.
std::unique_ptr<_CONTROLLER_INFO> recordWithGroup()
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    std::memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    _RAID_PORT &group = info->raidPorts[2];
    group.valid = 1;
    group.status = RURIRER_RAIDSTATUS_NORMAL;
    group.raidType = RURIRER_RAIDTYPE_RAID5;
    std::memcpy(group.serial, kSerial.toLatin1().constData(), size_t(kSerial.size()));
    group.resyncPriority = 3;
    group.overProvisioning = 10;
    group.memberCount = 3;
    for (int m = 0; m < 3; ++m) {
        group.members[m].present = 1;
        group.members[m].port = uchar(m);
    }
    return info;
}

CutChange changeOf(CutChange::Kind kind, const QString &target, int value, const QByteArray &request = {})
{
    CutChange change;
    change.kind = kind;
    change.deviceId = kDevice;
    change.name = QStringLiteral("KV-518CT #1");
    change.target = target;
    change.value = value;
    change.request = request;
    return change;
}

/// The changes the settings file holds under @p key as a kill leaves it: read from a copy of the file,
/// which no store of this process shares a cache with.
QVariantList onDisk(const QString &key)
{
    QTemporaryDir copy;
    const QString path = copy.filePath(QStringLiteral("copy.conf"));
    if (!QFile::copy(RuriRerSettings::getInstance()->settingsStore.filePath(), path))
        return {};
    return QSettings(path, QSettings::IniFormat).value(key).toList();
}

} // namespace

Q_DECLARE_METATYPE(CutChange::Kind)
Q_DECLARE_METATYPE(CutChange::Shown)

class TestCutChanges : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetApplicationSettings(); }
    void cleanupTestCase() { RuriRerSettings::destroyInstance(); }

    // Every kind, judged from the record as the enclosure shows it: the change made, not made, or its
    // group gone (nothing to read). Kinds the record cannot show are never judged made or not.
    void shownInTellsEachKind_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("edit"); ///< 0: the record as made; 1: the change made; 2: the group gone
        QTest::addColumn<CutChange::Shown>("shown");
        using K = CutChange::Kind;
        using S = CutChange::Shown;
        const QByteArray disk4("\x03", 1);
        struct Row
        {
            const char *name;
            K kind;
            QString target;
            int value;
            QByteArray request;
        };
        const Row rows[] = {
            { "rename", K::Rename, QStringLiteral("Desk-B"), 0, {} },
            { "resync priority", K::ResyncPriority, kSerial, 4, {} },
            { "expansion", K::Expansion, kSerial, RURIRER_RAIDTYPE_RAID5, disk4 },
            { "migration", K::Migration, kSerial, RURIRER_RAIDTYPE_RAID6, disk4 },
            { "over-provisioning", K::OverProvisioning, kSerial, 5, {} },
        };
        for (const Row &row : rows) {
            QTest::addRow("%s, not made", row.name)
                << row.kind << row.target << row.value << row.request << 0 << S::NotMade;
            QTest::addRow("%s, made", row.name)
                << row.kind << row.target << row.value << row.request << 1 << S::Made;
            if (row.kind != K::Rename)
                QTest::addRow("%s, group gone", row.name)
                    << row.kind << row.target << row.value << row.request << 2 << S::Unreadable;
        }
        QTest::newRow("rename, name not read")
            << K::Rename << QStringLiteral("Desk-B") << 0 << QByteArray() << 3 << S::Unreadable;
        QTest::newRow("expansion, running")
            << K::Expansion << kSerial << int(RURIRER_RAIDTYPE_RAID5) << disk4 << 4 << S::Made;
        QTest::newRow("migration, running")
            << K::Migration << kSerial << int(RURIRER_RAIDTYPE_RAID6) << disk4 << 5 << S::Made;
        QTest::newRow("migration, disk taken, level not")
            << K::Migration << kSerial << int(RURIRER_RAIDTYPE_RAID6) << disk4 << 6 << S::NotMade;
        for (const K kind : { K::Settings, K::RaidGroups, K::RaidCreation, K::RaidRemoval, K::Spares,
                              K::AudioAlert, K::FanMode, K::WarningTemperature, K::ScrubbingSchedule })
            QTest::addRow("kind %d, never shown", int(kind))
                << kind << kSerial << 0 << QByteArray() << 1 << S::Unreadable;
    }
    void shownInTellsEachKind()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(QString, target);
        QFETCH(int, value);
        QFETCH(QByteArray, request);
        QFETCH(int, edit);
        QFETCH(CutChange::Shown, shown);
        const CutChange change = changeOf(kind, target, value, request);
        const auto record = recordWithGroup();
        _RAID_PORT &group = record->raidPorts[2];
        QString name = QStringLiteral("Desk-A");
        const auto takeDisk4 = [&group] {
            group.members[3].present = 1;
            group.members[3].port = 3;
            group.memberCount = 4;
        };
        switch (edit) {
        case 1: // as each kind's change leaves the group
            name = QStringLiteral("Desk-B");
            group.resyncPriority = 4;
            group.overProvisioning = 5;
            group.raidType = RURIRER_RAIDTYPE_RAID6;
            takeDisk4();
            break;
        case 2:
            group.valid = 0;
            break;
        case 3:
            name.clear();
            break;
        case 4:
            group.status = RURIRER_RAIDSTATUS_EXPANDING;
            break;
        case 5:
            group.status = RURIRER_RAIDSTATUS_MIGRATING;
            break;
        case 6:
            takeDisk4();
            break;
        }
        QCOMPARE(change.shownIn(*record, name), shown);
        QCOMPARE(change.groupSlotIn(*record), kind == CutChange::Kind::Rename || edit == 2 ? -1 : 2);
    }

    // An option's change, judged by the setting its enclosure reports at the next start: the one asked for,
    // another, or none (it did not answer). A scrubbing schedule is the same where the fields it does not
    // use differ.
    void settingShownTellsEachOption_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<CutChange::Shown>("shown");
        using K = CutChange::Kind;
        using S = CutChange::Shown;
        _RAID_SCRUBBING_TIME weekly {};
        weekly.enabled = 1;
        weekly.frequency = 0;
        weekly.weekDay = 3;
        weekly.monthDay = -1;
        weekly.hour = 2;
        _RAID_SCRUBBING_TIME sameTimes = weekly;
        sameTimes.monthDay = 12;
        _RAID_SCRUBBING_TIME otherDay = weekly;
        otherDay.weekDay = 4;
        _RAID_SCRUBBING_TIME off {};
        _RAID_SCRUBBING_TIME offAsKept = weekly;
        offAsKept.enabled = 0;
        struct Row
        {
            const char *name;
            K kind;
            QByteArray asked;
            QByteArray other;
        };
        const Row rows[] = {
            { "audio alert", K::AudioAlert, CutChange::settingOf(true), CutChange::settingOf(false) },
            { "fan mode", K::FanMode, CutChange::settingOf(RURIRER_FAN_MODE_LOW),
              CutChange::settingOf(RURIRER_FAN_MODE_AUTO) },
            { "warning temperature", K::WarningTemperature, CutChange::settingOf(uchar(55)),
              CutChange::settingOf(uchar(60)) },
            { "scrubbing schedule", K::ScrubbingSchedule, CutChange::settingOf(weekly),
              CutChange::settingOf(otherDay) },
        };
        for (const Row &row : rows) {
            QTest::addRow("%s, made", row.name) << row.kind << row.asked << row.asked << S::Made;
            QTest::addRow("%s, not made", row.name) << row.kind << row.asked << row.other << S::NotMade;
            QTest::addRow("%s, not read", row.name) << row.kind << row.asked << QByteArray() << S::Unreadable;
        }
        QTest::newRow("scrubbing schedule, unused fields differ")
            << K::ScrubbingSchedule << CutChange::settingOf(weekly) << CutChange::settingOf(sameTimes)
            << S::Made;
        QTest::newRow("scrubbing schedule off, times kept")
            << K::ScrubbingSchedule << CutChange::settingOf(off) << CutChange::settingOf(offAsKept)
            << S::Made;
        QTest::newRow("scrubbing schedule on, read off")
            << K::ScrubbingSchedule << CutChange::settingOf(weekly) << CutChange::settingOf(offAsKept)
            << S::NotMade;
        QTest::newRow("spares are no setting")
            << K::Spares << CutChange::settingOf(true) << CutChange::settingOf(true) << S::Unreadable;
    }
    void settingShownTellsEachOption()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, now);
        QFETCH(CutChange::Shown, shown);
        const CutChange change = changeOf(kind, QString(), 0, asked);
        QCOMPARE(change.settingShown(now), shown);
    }

    // A spare change, judged by each disk's role at the next start: made where every disk took the role
    // asked for, and logged for each one that did; nothing read where a disk is not there.
    void sparesShownTellsEachDisk_data()
    {
        QTest::addColumn<QList<int>>("rows"); ///< code, RAID slot and disk slot of each disk's change
        QTest::addColumn<QList<int>>("roles"); ///< RURIRER_DISKTYPE and RAID slot of disks 0..3 (-1: gone)
        QTest::addColumn<CutChange::Shown>("shown");
        QTest::addColumn<QList<int>>("logged"); ///< the disk slots held as asked
        using S = CutChange::Shown;
        const int free = RURIRER_DISKTYPE_FREE;
        const int enclosure = RURIRER_DISKTYPE_ENCLOSURE_SPARE;
        const int dedicated = RURIRER_DISKTYPE_DEDICATED_SPARE;
        QTest::newRow("enclosure spare set, made")
            << QList<int> { 38, 0, 3 } << QList<int> { free, 0, free, 0, free, 0, enclosure, 0 } << S::Made
            << QList<int> { 3 };
        QTest::newRow("enclosure spare set, not made")
            << QList<int> { 38, 0, 3 } << QList<int> { free, 0, free, 0, free, 0, free, 0 } << S::NotMade
            << QList<int> {};
        QTest::newRow("dedicated spare moved, made")
            << QList<int> { 39, 0, 2, 42, 1, 2 } << QList<int> { free, 0, free, 0, dedicated, 1, free, 0 }
            << S::Made << QList<int> { 2, 2 };
        QTest::newRow("dedicated spare of another group, not made")
            << QList<int> { 42, 1, 2 } << QList<int> { free, 0, free, 0, dedicated, 2, free, 0 } << S::NotMade
            << QList<int> {};
        QTest::newRow("one of two unset, not made")
            << QList<int> { 39, 0, 1, 43, 1, 2 } << QList<int> { free, 0, free, 0, dedicated, 1, free, 0 }
            << S::NotMade << QList<int> { 1 };
        QTest::newRow("disk gone, not read")
            << QList<int> { 38, 0, 3 } << QList<int> { free, 0, free, 0, free, 0, -1, 0 } << S::Unreadable
            << QList<int> {};
    }
    void sparesShownTellsEachDisk()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, roles);
        QFETCH(CutChange::Shown, shown);
        QFETCH(QList<int>, logged);
        CutChange change = changeOf(CutChange::Kind::Spares, QString(), 0);
        for (int at = 0; at + 2 < rows.size(); at += 3)
            change.addSpare({ uint(rows.at(at)), rows.at(at + 1), rows.at(at + 2) });
        // As the settings file keeps it.
        change = CutChange::fromVariant(change.toVariant());
        QCOMPARE(change.spares().size(), rows.size() / 3);
        QList<CutChange::Spare> held;
        const CutChange::Shown judged = change.sparesShown(
            [&roles](int disk, RURIRER_DISKTYPE &type, int &raidSlot) {
                if (roles.value(2 * disk, -1) < 0)
                    return false;
                type = RURIRER_DISKTYPE(roles.at(2 * disk));
                raidSlot = roles.at(2 * disk + 1);
                return true;
            },
            &held);
        QCOMPARE(judged, shown);
        QList<int> heldDisks;
        for (const CutChange::Spare &spare : held)
            heldDisks << spare.diskSlot;
        if (shown != CutChange::Shown::Unreadable)
            QCOMPARE(heldDisks, logged);
    }

    // A change is on disk as soon as it is sent, as a kill would leave the file, and gone once told.
    void changeUnderWayIsOnDiskFromItsSending()
    {
        const CutChange change = changeOf(CutChange::Kind::ResyncPriority, kSerial, 4);
        {
            const ChangeUnderWay underWay(change);
            const QVariantList kept = onDisk(QStringLiteral("ChangesUnderWay"));
            QCOMPARE(kept.size(), 1);
            bool ok = false;
            const CutChange read = CutChange::fromVariant(kept.first(), &ok);
            QVERIFY(ok);
            QCOMPARE(int(read.kind), int(change.kind));
            QCOMPARE(read.target, kSerial);
            QCOMPARE(read.value, 4);
        }
        QVERIFY(onDisk(QStringLiteral("ChangesUnderWay")).isEmpty());
        QVERIFY(CutChanges::take().isEmpty());
    }

    // An expansion's thread learns the pool's capacity before it as it sends it: the change is on disk as
    // amended, also where the exit began and noted it meanwhile. A record of an earlier version, which kept
    // no capacity, reads as one whose capacity is not known.
    void amendedChangeIsOnDiskAsAmended_data()
    {
        QTest::addColumn<bool>("exitBegun");
        QTest::newRow("under way") << false;
        QTest::newRow("noted by the exit") << true;
    }
    void amendedChangeIsOnDiskAsAmended()
    {
        QFETCH(bool, exitBegun);
        CutChange change
            = changeOf(CutChange::Kind::Expansion, kSerial, RURIRER_RAIDTYPE_RAID5, QByteArray(1, 4));
        const ChangeUnderWay underWay(change);
        if (exitBegun)
            CutChanges::noteUnderWay();
        change.poolBytesBefore = 3000592982016; // past 32 bits
        CutChanges::amend(underWay.ticket(), change);
        const QVariantList kept = onDisk(QStringLiteral("ChangesUnderWay"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(CutChange::fromVariant(kept.first()).poolBytesBefore, change.poolBytesBefore);
        QVariantMap earlier = kept.first().toMap();
        earlier.remove(QStringLiteral("poolBefore"));
        bool ok = false;
        const CutChange read = CutChange::fromVariant(earlier, &ok);
        QVERIFY(ok);
        QCOMPARE(read.poolBytesBefore, quint64(0));
        QCOMPARE(read.target, kSerial);
        // No exit left noted for the next test.
        CutChanges::take();
    }

    // The next start takes what a killed run left under way, and what earlier versions kept at their exit;
    // a change under way in this run is neither taken nor dropped from the file. What it takes stays on disk
    // until told, as a start cut now would leave it to the next.
    void nextStartTakesWhatEarlierRunsLeft()
    {
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        QVariantMap killed
            = changeOf(CutChange::Kind::Rename, QStringLiteral("Desk-B"), 0).toVariant().toMap();
        killed.insert(QStringLiteral("run"), QStringLiteral("a run killed"));
        killed.insert(QStringLiteral("ticket"), 1);
        settings->setValue(QStringLiteral("ChangesUnderWay"), QVariantList { killed });
        settings->setValue(
            QStringLiteral("CutChanges"),
            QVariantList { changeOf(CutChange::Kind::ResyncPriority, kSerial, 2).toVariant() });
        settings->setValue(QStringLiteral("UnknownOutcomes"), QStringList { QStringLiteral("KV-516CT #1") });
        settings->setValue(QStringLiteral("UnknownRaidOutcomes"),
                           QStringList { QStringLiteral("KV-518CT #2") });
        const ChangeUnderWay underWay(changeOf(CutChange::Kind::OverProvisioning, kSerial, 5));

        QStringList taken;
        for (const CutChange &change : CutChanges::take())
            taken << QStringLiteral("%1 %2 %3").arg(int(change.kind)).arg(change.name, change.target);
        taken.sort();
        QCOMPARE(
            taken,
            (QStringList { QStringLiteral("0 KV-516CT #1 "), QStringLiteral("1 KV-518CT #2 "),
                           QStringLiteral("2 KV-518CT #1 Desk-B"), QStringLiteral("3 KV-518CT #1 RAID-7") }));
        const QVariantList left = onDisk(QStringLiteral("ChangesUnderWay"));
        QCOMPARE(left.size(), 1);
        QCOMPARE(CutChange::fromVariant(left.first()).kind, CutChange::Kind::OverProvisioning);
        QCOMPARE(onDisk(QStringLiteral("CutChanges")).size(), 2);
        const QList<CutChange> again = CutChanges::take();
        QCOMPARE(again.size(), 4);
        // One not told yet stays, whatever its kind; none once all are told.
        CutChanges::keep(again.mid(0, 1));
        const QList<CutChange> untold = CutChanges::take();
        QCOMPARE(untold.size(), 1);
        QCOMPARE(untold.first().name, QStringLiteral("KV-516CT #1"));
        CutChanges::keep({});
        QVERIFY(CutChanges::take().isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestCutChanges)
#include "tst_cut_changes.moc"
