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
        for (const K kind : { K::Settings, K::RaidGroups, K::RaidCreation, K::RaidRemoval })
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

    // The next start takes what a killed run left under way, and what earlier versions kept at their exit;
    // a change under way in this run is neither taken nor dropped from the file.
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
        QVERIFY(CutChanges::take().isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestCutChanges)
#include "tst_cut_changes.moc"
