// A change the window sends is kept, from its sending until it is told, as the next start needs it: on disk
// at once (a run killed or cut by a power loss leaves it), and read back with what earlier versions kept.
// Each kind, through the one interface every conclusion goes by, reads what the enclosure shows of it (made,
// not made, or nothing it can read), writes its rows and says it.
#include "../core/SettingsFixture.h"
#include "TestMain.h"

#include "ChangeKinds.h"
#include "CutChanges.h"
#include "DeviceRecords.h"

#include <QPair>
#include <QSet>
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

/// An enclosure as a test sets it: what is not set cannot be read.
class FakeEnclosure : public EnclosureReader
{
public:
    std::unique_ptr<_CONTROLLER_INFO> listed;
    QString reportedName;
    /// Each disk's role and, for a dedicated spare, its group's RAID slot.
    QMap<int, QPair<RURIRER_DISKTYPE, int>> roles;
    /// The setting an option reads back (CutChange::settingOf()).
    QByteArray setting;

    const _CONTROLLER_INFO *record() override { return listed.get(); }
    QString name() override { return reportedName; }
    bool diskRole(int diskSlot, RURIRER_DISKTYPE &type, int &raidSlot) override
    {
        if (!roles.contains(diskSlot))
            return false;
        type = roles.value(diskSlot).first;
        raidSlot = roles.value(diskSlot).second;
        return true;
    }
    bool audioAlert(bool &on) override { return read(on); }
    bool fanMode(RURIRER_FAN_MODE &mode) override { return read(mode); }
    bool warningTemperature(uchar &celsius) override { return read(celsius); }
    bool scrubbingSchedule(_RAID_SCRUBBING_TIME &schedule) override { return read(schedule); }

private:
    template<class Setting> bool read(Setting &value) const
    {
        if (setting.size() != int(sizeof value))
            return false;
        std::memcpy(&value, setting.constData(), sizeof value);
        return true;
    }
};

/// The rows a kind writes, each as "code first second", and what else it asks of the log.
class FakeRows : public ChangeRows
{
public:
    QStringList written;
    /// The newest row of the change's codes the log holds.
    int newest = 0;

    void log(uint code, int first, int second) override
    {
        written << QStringLiteral("%1 %2 %3").arg(code).arg(first).arg(second);
    }
    void logAsBefore(const CutChange &, uint code, int raidSlot) override
    {
        written << QStringLiteral("%1 group %2").arg(code).arg(raidSlot);
    }
    int newestEnclosureEvent(const QList<int> &) override { return newest; }
    int newestGroupEvent(const QString &, const QList<int> &) override { return newest; }
    void tellStateOfMadeGroup(int raidSlot) override { written << QStringLiteral("state %1").arg(raidSlot); }
    void remindToFormat(int raidSlot) override { written << QStringLiteral("format %1").arg(raidSlot); }
    bool removalNotToldYet(const _RAID_PORT &) override { return true; }
    void taskStartLogged(int raidSlot) override { written << QStringLiteral("task %1").arg(raidSlot); }
    void handOverTask(const QString &serial, int startCode, quint64 poolBytesBefore) override
    {
        written << QStringLiteral("hand over %1 %2 %3").arg(serial).arg(startCode).arg(poolBytesBefore);
    }
    /// Whether the task this run sent is not ended yet.
    bool sentTaskNoted = true;
    bool takeOverSentTask(const QString &serial) override
    {
        written << QStringLiteral("take over %1").arg(serial);
        return sentTaskNoted;
    }
    void forgetSentTask(const QString &serial) override
    {
        written << QStringLiteral("forget %1").arg(serial);
    }
    void inPlaceExpansionRuns() override { written << QStringLiteral("one by one"); }
};

/// The status of a group that runs the task of @p kind: a controller enclosure runs an expansion in place as
/// a synchronisation.
unsigned char runningStatus(CutChange::Kind kind)
{
    switch (kind) {
    case CutChange::Kind::Migration:
        return RURIRER_RAIDSTATUS_MIGRATING;
    case CutChange::Kind::InPlaceExpansion:
        return RURIRER_RAIDSTATUS_SYNCHRONIZING;
    default:
        return RURIRER_RAIDSTATUS_EXPANDING;
    }
}

CutChange::Shown judged(const CutChange &change, EnclosureReader &enclosure)
{
    return ChangeKind::of(change.kind).judge(change, enclosure).shown;
}

/// A group in @p slot named @p name with serial @p serial over @p ports.
void putGroup(_CONTROLLER_INFO &info, int slot, const char *name, const char *serial, const QList<int> &ports)
{
    _RAID_PORT &group = info.raidPorts[slot];
    group.valid = 1;
    qstrncpy(group.name, name, sizeof group.name);
    qstrncpy(group.serial, serial, sizeof group.serial);
    group.memberCount = uchar(ports.size());
    for (int m = 0; m < ports.size(); ++m) {
        group.members[m].present = 1;
        group.members[m].port = uchar(ports.at(m));
    }
}

/// An enclosure with five disks in their bays, named as a creation's or removal's record names it.
std::unique_ptr<_CONTROLLER_INFO> enclosureRecord()
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    std::memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    qstrncpy(info->deviceId, kDevice.toLatin1().constData(), sizeof info->deviceId);
    for (int port = 0; port < 5; ++port)
        info->sataPorts[port].state = 1;
    return info;
}

} // namespace

Q_DECLARE_METATYPE(CutChange::Kind)
Q_DECLARE_METATYPE(CutChange::Shown)
Q_DECLARE_METATYPE(ChangeKind::Hidden)

class TestCutChanges : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetApplicationSettings(); }
    void cleanupTestCase() { RuriRerSettings::destroyInstance(); }

    // Every kind read from the enclosure's record and name: the change made, not made, or its group gone
    // (nothing to read). The kinds read otherwise read nothing of a record alone.
    void recordKindsAreJudged_data()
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
        // An expansion in place, by the group's capacity when it was sent (the grown group's 1032).
        const int capacity = 1000;
        QTest::newRow("expansion in place, not made")
            << K::InPlaceExpansion << kSerial << capacity << QByteArray() << 0 << S::NotMade;
        QTest::newRow("expansion in place, running")
            << K::InPlaceExpansion << kSerial << capacity << QByteArray() << 4 << S::Made;
        QTest::newRow("expansion in place, synchronising")
            << K::InPlaceExpansion << kSerial << capacity << QByteArray() << 7 << S::Made;
        QTest::newRow("expansion in place, grown")
            << K::InPlaceExpansion << kSerial << capacity << QByteArray() << 8 << S::Made;
        QTest::newRow("expansion in place, group gone")
            << K::InPlaceExpansion << kSerial << capacity << QByteArray() << 2 << S::Unreadable;
        for (const K kind : { K::Settings, K::RaidGroups, K::RaidCreation, K::RaidRemoval, K::Spares,
                              K::AudioAlert, K::FanMode, K::WarningTemperature, K::ScrubbingSchedule })
            QTest::addRow("kind %d, nothing of it in the record", int(kind))
                << kind << kSerial << 0 << QByteArray() << 1 << S::Unreadable;
    }
    void recordKindsAreJudged()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(QString, target);
        QFETCH(int, value);
        QFETCH(QByteArray, request);
        QFETCH(int, edit);
        QFETCH(CutChange::Shown, shown);
        const CutChange change = changeOf(kind, target, value, request);
        FakeEnclosure enclosure;
        enclosure.listed = recordWithGroup();
        enclosure.reportedName = QStringLiteral("Desk-A");
        _RAID_PORT &group = enclosure.listed->raidPorts[2];
        const auto takeDisk4 = [&group] {
            group.members[3].present = 1;
            group.members[3].port = 3;
            group.memberCount = 4;
        };
        switch (edit) {
        case 1: // as each kind's change leaves the group
            enclosure.reportedName = QStringLiteral("Desk-B");
            group.resyncPriority = 4;
            group.overProvisioning = 5;
            group.raidType = RURIRER_RAIDTYPE_RAID6;
            takeDisk4();
            break;
        case 2:
            group.valid = 0;
            break;
        case 3:
            enclosure.reportedName.clear();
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
        case 7:
            group.status = RURIRER_RAIDSTATUS_SYNCHRONIZING;
            break;
        case 8:
            group.capacity = 1032;
            break;
        }
        const ChangeOutcome outcome = ChangeKind::of(kind).judge(change, enclosure);
        QCOMPARE(outcome.shown, shown);
        const bool ofGroup = kind == CutChange::Kind::ResyncPriority || kind == CutChange::Kind::Expansion
            || kind == CutChange::Kind::Migration || kind == CutChange::Kind::OverProvisioning
            || kind == CutChange::Kind::InPlaceExpansion;
        QCOMPARE(outcome.groupSlot, ofGroup && edit != 2 ? 2 : -1);
        // A lost answer is followed where the record and name show it, or the option asked again.
        const bool option = kind >= CutChange::Kind::AudioAlert;
        QCOMPARE(ChangeKind::of(kind).followsLostAnswer(),
                 ofGroup || option || kind == CutChange::Kind::Rename);
    }

    // An option's change, judged by the setting its enclosure reports at the next start: the one asked for,
    // another, or none (it did not answer). A scrubbing schedule is the same where the fields it does not
    // use differ.
    void optionsAreJudged_data()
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
    void optionsAreJudged()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, now);
        QFETCH(CutChange::Shown, shown);
        const CutChange change = changeOf(kind, QString(), 0, asked);
        FakeEnclosure enclosure;
        enclosure.setting = now;
        QCOMPARE(judged(change, enclosure), shown);
        QCOMPARE(ChangeKind::of(kind).asksEnclosure(), kind != CutChange::Kind::Spares);
    }

    // A spare change, judged by each disk's role at the next start: made where every disk took the role
    // asked for, and logged for each one that did; nothing read where a disk is not there.
    void sparesAreJudged_data()
    {
        QTest::addColumn<QList<int>>("rows"); ///< code, RAID slot and disk slot of each disk's change
        QTest::addColumn<QList<int>>("roles"); ///< RURIRER_DISKTYPE and RAID slot of disks 0..3 (-1: gone)
        QTest::addColumn<CutChange::Shown>("shown");
        QTest::addColumn<QStringList>("logged"); ///< the rows of the disks held as asked
        using S = CutChange::Shown;
        const int free = RURIRER_DISKTYPE_FREE;
        const int enclosure = RURIRER_DISKTYPE_ENCLOSURE_SPARE;
        const int dedicated = RURIRER_DISKTYPE_DEDICATED_SPARE;
        QTest::newRow("enclosure spare set, made")
            << QList<int> { 38, 0, 3 } << QList<int> { free, 0, free, 0, free, 0, enclosure, 0 } << S::Made
            << QStringList { QStringLiteral("38 0 3") };
        QTest::newRow("enclosure spare set, not made")
            << QList<int> { 38, 0, 3 } << QList<int> { free, 0, free, 0, free, 0, free, 0 } << S::NotMade
            << QStringList {};
        QTest::newRow("dedicated spare moved, made")
            << QList<int> { 39, 0, 2, 42, 1, 2 } << QList<int> { free, 0, free, 0, dedicated, 1, free, 0 }
            << S::Made << QStringList { QStringLiteral("39 0 2"), QStringLiteral("42 1 2") };
        QTest::newRow("dedicated spare of another group, not made")
            << QList<int> { 42, 1, 2 } << QList<int> { free, 0, free, 0, dedicated, 2, free, 0 } << S::NotMade
            << QStringList {};
        QTest::newRow("one of two unset, not made")
            << QList<int> { 39, 0, 1, 43, 1, 2 } << QList<int> { free, 0, free, 0, dedicated, 1, free, 0 }
            << S::NotMade << QStringList { QStringLiteral("39 0 1") };
        QTest::newRow("disk gone, not read")
            << QList<int> { 38, 0, 3 } << QList<int> { free, 0, free, 0, free, 0, -1, 0 } << S::Unreadable
            << QStringList {};
    }
    void sparesAreJudged()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, roles);
        QFETCH(CutChange::Shown, shown);
        QFETCH(QStringList, logged);
        CutChange change = changeOf(CutChange::Kind::Spares, QString(), 0);
        for (int at = 0; at + 2 < rows.size(); at += 3)
            change.addSpare({ uint(rows.at(at)), rows.at(at + 1), rows.at(at + 2) });
        // As the settings file keeps it.
        change = CutChange::fromVariant(change.toVariant());
        QCOMPARE(change.spares().size(), rows.size() / 3);
        FakeEnclosure enclosure;
        for (int disk = 0; 2 * disk < roles.size(); ++disk) {
            if (roles.at(2 * disk) >= 0)
                enclosure.roles.insert(disk,
                                       { RURIRER_DISKTYPE(roles.at(2 * disk)), roles.at(2 * disk + 1) });
        }
        const ChangeKind &kind = ChangeKind::of(change.kind);
        const ChangeOutcome outcome = kind.judge(change, enclosure);
        QCOMPARE(outcome.shown, shown);
        FakeRows written;
        kind.writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, written);
        QCOMPARE(written.written, logged);
    }

    // A RAID removal, judged by the groups listed for removal that are gone: made where all are.
    void raidRemovalIsJudged_data()
    {
        QTest::addColumn<QList<int>>("listed"); ///< slots of the groups to remove
        QTest::addColumn<QList<int>>("left"); ///< slots of those groups still there afterwards
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<QList<int>>("notDone");
        QTest::addColumn<CutChange::Shown>("shown");
        QTest::addColumn<QStringList>("rows");
        using S = CutChange::Shown;
        QTest::newRow("the group gone")
            << QList<int> { 1 } << QList<int> {} << QList<int> { 1 } << QList<int> {} << S::Made
            << QStringList { QStringLiteral("36 group 1") };
        QTest::newRow("the group still there")
            << QList<int> { 1 } << QList<int> { 1 } << QList<int> {} << QList<int> { 1 } << S::NotMade
            << QStringList { QStringLiteral("37 group 1") };
        QTest::newRow("one of two gone")
            << QList<int> { 0, 1 } << QList<int> { 0 } << QList<int> { 1 } << QList<int> { 0 } << S::NotMade
            << QStringList { QStringLiteral("36 group 1"), QStringLiteral("37 group 0") };
    }
    void raidRemovalIsJudged()
    {
        QFETCH(QList<int>, listed);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, done);
        QFETCH(QList<int>, notDone);
        QFETCH(CutChange::Shown, shown);
        QFETCH(QStringList, rows);
        const auto before = enclosureRecord();
        putGroup(*before, 0, "Group A", "SER-A", { 0, 1 });
        putGroup(*before, 1, "Group B", "SER-B", { 2, 3 });
        _RAID_DELETEINFO request {};
        request.count = uchar(listed.size());
        for (int g = 0; g < listed.size(); ++g) {
            const _RAID_PORT &group = before->raidPorts[listed.at(g)];
            std::memcpy(request.names[g], group.name, sizeof request.names[g]);
            std::memcpy(request.serials[g], group.serial, sizeof request.serials[g]);
            request.raidIndexes[g] = uchar(listed.at(g));
        }
        // Afterwards: the groups not listed stay, those left stay; the enclosure may number them anew.
        FakeEnclosure enclosure;
        enclosure.listed = enclosureRecord();
        int next = 0;
        for (int s = 0; s < 2; ++s) {
            if (!listed.contains(s) || left.contains(s))
                enclosure.listed->raidPorts[next++] = before->raidPorts[s];
        }
        // As the settings file keeps it.
        const CutChange change = CutChange::fromVariant(
            CutChange::removal(QStringLiteral("KV-73 #1"), *before, request, {}).toVariant());
        QCOMPARE(change.deviceId, kDevice);
        const ChangeKind &kind = ChangeKind::of(change.kind);
        const ChangeOutcome outcome = kind.judge(change, enclosure);
        QCOMPARE(outcome.done, done);
        QCOMPARE(outcome.notDone, notDone);
        QCOMPARE(outcome.shown, shown);
        // Logged once: not where the exit logged the outcome already.
        FakeRows written;
        written.newest = 35;
        kind.writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, written);
        QCOMPARE(written.written, rows);
        FakeRows loggedBefore;
        loggedBefore.newest = 36;
        kind.writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, loggedBefore);
        QVERIFY(loggedBefore.written.isEmpty());
    }

    // A RAID creation, judged by a group new since it began over the requested disks.
    void raidCreationIsJudged_data()
    {
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<QList<int>>("foundOver"); ///< the disks of a new group afterwards; empty: none
        QTest::addColumn<QList<int>>("gone"); ///< bays empty afterwards
        QTest::addColumn<CutChange::Shown>("shown");
        using S = CutChange::Shown;
        QTest::newRow("the group over the disks")
            << QList<int> { 2, 3 } << QList<int> { 2, 3 } << QList<int> {} << S::Made;
        QTest::newRow("no new group") << QList<int> { 2, 3 } << QList<int> {} << QList<int> {} << S::NotMade;
        QTest::newRow("a new group over other disks")
            << QList<int> { 2, 3 } << QList<int> { 3, 4 } << QList<int> {} << S::NotMade;
        // Made, and a member pulled since: made all the same (and degraded).
        QTest::newRow("the group, a member gone since")
            << QList<int> { 2, 3 } << QList<int> { 2 } << QList<int> { 3 } << S::Made;
        QTest::newRow("no group, a requested disk gone")
            << QList<int> { 2, 3 } << QList<int> {} << QList<int> { 3 } << S::NotMade;
    }
    void raidCreationIsJudged()
    {
        QFETCH(QList<int>, requested);
        QFETCH(QList<int>, foundOver);
        QFETCH(QList<int>, gone);
        QFETCH(CutChange::Shown, shown);
        const auto before = enclosureRecord();
        // A group that was there before over the requested disks does not count as created.
        putGroup(*before, 0, "Group A", "SER-A", { 0, 1, 2, 3 });
        _RAID_VOLUME request {};
        request.diskCount = uchar(requested.size());
        for (int k = 0; k < requested.size(); ++k)
            request.ports[k] = uchar(requested.at(k));
        FakeEnclosure enclosure;
        enclosure.listed = std::make_unique<_CONTROLLER_INFO>(*before);
        if (!foundOver.isEmpty())
            putGroup(*enclosure.listed, 3, "Group C", "SER-C", foundOver);
        for (int port : gone)
            enclosure.listed->sataPorts[port].state = 0;
        const CutChange change = CutChange::fromVariant(
            CutChange::creation(QStringLiteral("KV-73 #1"), *before, request).toVariant());
        const ChangeKind &kind = ChangeKind::of(change.kind);
        const ChangeOutcome outcome = kind.judge(change, enclosure);
        QCOMPARE(outcome.shown, shown);
        const bool made = shown == CutChange::Shown::Made;
        QCOMPARE(outcome.done, made ? QList<int> { 3 } : QList<int> {});
        // The group made is logged, its state told and reminded of; none made is logged so. Once the run
        // that ended logged it, only the reminder is left.
        FakeRows written;
        written.newest = 32;
        kind.writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, written);
        const QStringList madeRows { QStringLiteral("33 group 3"), QStringLiteral("state 3"),
                                     QStringLiteral("format 3") };
        QCOMPARE(written.written, made ? madeRows : QStringList { QStringLiteral("34 group 0") });
        FakeRows loggedBefore;
        loggedBefore.newest = made ? 33 : 34;
        kind.writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, loggedBefore);
        QCOMPARE(loggedBefore.written, made ? QStringList { QStringLiteral("format 3") } : QStringList {});
        // A record that is not whole (or of another enclosure) shows nothing.
        CutChange broken = change;
        broken.before.chop(1);
        QCOMPARE(judged(broken, enclosure), CutChange::Shown::Unreadable);
        broken = change;
        broken.deviceId = QStringLiteral("CT-2");
        QCOMPARE(judged(broken, enclosure), CutChange::Shown::Unreadable);
    }

    // Each kind that reads its outcome writes its row once it is made, and none of a change not made; a
    // task's start is not logged twice.
    void eachKindWritesItsRows_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("newest"); ///< the newest of the change's rows in the log
        QTest::addColumn<QStringList>("rows");
        using K = CutChange::Kind;
        QTest::newRow("resync priority")
            << K::ResyncPriority << 4 << 0 << QStringList { QStringLiteral("53 2 4") };
        QTest::newRow("over-provisioning")
            << K::OverProvisioning << 5 << 0 << QStringList { QStringLiteral("121 2 5") };
        // An expansion's or migration's end is the library's, with the pool's capacity before it.
        const QString expansionHandedOver = QStringLiteral("hand over RAID-7 87 3000592982016");
        QTest::newRow("expansion") << K::Expansion << int(RURIRER_RAIDTYPE_RAID5) << 0
                                   << QStringList { QStringLiteral("87 2 0"), QStringLiteral("task 2"),
                                                    expansionHandedOver };
        QTest::newRow("expansion, its start logged")
            << K::Expansion << int(RURIRER_RAIDTYPE_RAID5) << 87 << QStringList { expansionHandedOver };
        QTest::newRow("migration") << K::Migration << int(RURIRER_RAIDTYPE_RAID6) << 0
                                   << QStringList { QStringLiteral("83 2 6"), QStringLiteral("task 2"),
                                                    QStringLiteral("hand over RAID-7 83 3000592982016") };
        // One in place runs as a synchronisation: no pass logs its start.
        QTest::newRow("expansion in place")
            << K::InPlaceExpansion << 0 << 0
            << QStringList { QStringLiteral("hand over RAID-7 0 3000592982016"), QStringLiteral("one by one"),
                             QStringLiteral("89 2 0") };
        QTest::newRow("fan mode") << K::FanMode << int(RURIRER_FAN_MODE_LOW) << 0
                                  << QStringList { QStringLiteral("62 %1 0").arg(int(RURIRER_FAN_MODE_LOW)) };
        QTest::newRow("warning temperature")
            << K::WarningTemperature << 55 << 0 << QStringList { QStringLiteral("60 55 0") };
        QTest::newRow("audio alert") << K::AudioAlert << 1 << 0 << QStringList {};
        QTest::newRow("scrubbing schedule") << K::ScrubbingSchedule << 0 << 0 << QStringList {};
        QTest::newRow("rename") << K::Rename << 0 << 0 << QStringList {};
    }
    void eachKindWritesItsRows()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(int, value);
        QFETCH(int, newest);
        QFETCH(QStringList, rows);
        CutChange change = changeOf(kind, kSerial, value);
        change.poolBytesBefore = 3000592982016;
        ChangeOutcome outcome;
        outcome.groupSlot = 2;
        outcome.group = recordWithGroup()->raidPorts[2];
        outcome.group.resyncPriority = 4;
        outcome.group.raidType = RURIRER_RAIDTYPE_RAID6;
        outcome.group.status = runningStatus(kind);
        const ChangeKind &of = ChangeKind::of(kind);
        for (const CutChange::Shown shown : { CutChange::Shown::NotMade, CutChange::Shown::Made }) {
            outcome.shown = shown;
            FakeRows written;
            written.newest = newest;
            of.writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, written);
            QCOMPARE(written.written, shown == CutChange::Shown::Made ? rows : QStringList {});
        }
    }

    // An expansion or migration this run sent, its answer lost and then read made, takes over the task noted
    // as it was sent: its start is logged unless a pass that saw it run logged it, and nothing at all where a
    // pass told its end already (its start with it); the library ends it, so it is not handed over again.
    void taskSentHereIsTakenOver_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<int>("newest"); ///< the newest of the change's rows in the log
        QTest::addColumn<bool>("noted"); ///< no pass told its end yet
        QTest::addColumn<QStringList>("rows");
        using K = CutChange::Kind;
        const QString takenOver = QStringLiteral("take over RAID-7");
        QTest::newRow("expansion, not seen")
            << K::Expansion << 0 << true
            << QStringList { takenOver, QStringLiteral("87 2 0"), QStringLiteral("task 2") };
        QTest::newRow("expansion, seen running") << K::Expansion << 87 << true << QStringList { takenOver };
        QTest::newRow("expansion, its end told") << K::Expansion << 85 << false << QStringList { takenOver };
        QTest::newRow("migration, not seen")
            << K::Migration << 81 << true
            << QStringList { takenOver, QStringLiteral("83 2 6"), QStringLiteral("task 2") };
        QTest::newRow("expansion in place")
            << K::InPlaceExpansion << 0 << true
            << QStringList { takenOver, QStringLiteral("one by one"), QStringLiteral("89 2 0") };
    }
    void taskSentHereIsTakenOver()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(int, newest);
        QFETCH(bool, noted);
        QFETCH(QStringList, rows);
        CutChange change = changeOf(kind, kSerial, int(RURIRER_RAIDTYPE_RAID6));
        change.poolBytesBefore = 3000592982016;
        ChangeOutcome outcome;
        outcome.shown = CutChange::Shown::Made;
        outcome.groupSlot = 2;
        outcome.group = recordWithGroup()->raidPorts[2];
        outcome.group.raidType = RURIRER_RAIDTYPE_RAID6;
        outcome.group.status = runningStatus(kind);
        FakeRows written;
        written.newest = newest;
        written.sentTaskNoted = noted;
        ChangeKind::of(kind).writeRows(change, outcome, ChangeKind::Hidden::AnswerAwaited, written);
        QCOMPARE(written.written, rows);
    }

    // An expansion or migration this run sent, its answer lost and then read not made, is forgotten as sent,
    // and writes no row; one not read, or not sent by this run, is left as it is.
    void taskSentHereReadNotMadeIsForgotten_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<CutChange::Shown>("shown");
        QTest::addColumn<ChangeKind::Hidden>("hidden");
        QTest::addColumn<QStringList>("rows");
        using K = CutChange::Kind;
        using S = CutChange::Shown;
        using H = ChangeKind::Hidden;
        const QStringList forgotten { QStringLiteral("forget RAID-7") };
        for (const K kind : { K::Expansion, K::Migration, K::InPlaceExpansion }) {
            QTest::addRow("kind %d, not made", int(kind))
                << kind << S::NotMade << H::AnswerAwaited << forgotten;
            QTest::addRow("kind %d, not read", int(kind))
                << kind << S::Unreadable << H::AnswerAwaited << QStringList {};
            QTest::addRow("kind %d, not made, sent by a run before", int(kind))
                << kind << S::NotMade << H::ProgramEnded << QStringList {};
        }
    }
    void taskSentHereReadNotMadeIsForgotten()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(CutChange::Shown, shown);
        QFETCH(ChangeKind::Hidden, hidden);
        QFETCH(QStringList, rows);
        const CutChange change = changeOf(kind, kSerial, int(RURIRER_RAIDTYPE_RAID6));
        ChangeOutcome outcome;
        outcome.shown = shown;
        outcome.groupSlot = 2;
        outcome.group = recordWithGroup()->raidPorts[2];
        FakeRows written;
        ChangeKind::of(kind).writeRows(change, outcome, hidden, written);
        QCOMPARE(written.written, rows);
    }

    // An expansion in place read made marks the enclosure's expansion by disks replaced one by one while
    // its synchronisation runs, so that its end is logged as the expansion's; one not made, or over already,
    // marks nothing, so that a later synchronisation of the enclosure's own is not taken for its end.
    void inPlaceExpansionIsMarkedOnlyWhileItRuns_data()
    {
        QTest::addColumn<CutChange::Shown>("shown");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("marked");
        using S = CutChange::Shown;
        QTest::newRow("made, running") << S::Made << int(RURIRER_RAIDSTATUS_SYNCHRONIZING) << true;
        QTest::newRow("made, over") << S::Made << int(RURIRER_RAIDSTATUS_NORMAL) << false;
        QTest::newRow("not made") << S::NotMade << int(RURIRER_RAIDSTATUS_NORMAL) << false;
        QTest::newRow("not made, synchronising")
            << S::NotMade << int(RURIRER_RAIDSTATUS_SYNCHRONIZING) << false;
        QTest::newRow("not read") << S::Unreadable << 0 << false;
    }
    void inPlaceExpansionIsMarkedOnlyWhileItRuns()
    {
        QFETCH(CutChange::Shown, shown);
        QFETCH(int, status);
        QFETCH(bool, marked);
        const CutChange change = changeOf(CutChange::Kind::InPlaceExpansion, kSerial, 0);
        ChangeOutcome outcome;
        outcome.shown = shown;
        outcome.groupSlot = 2;
        outcome.group = recordWithGroup()->raidPorts[2];
        outcome.group.status = uchar(status);
        for (const ChangeKind::Hidden hidden :
             { ChangeKind::Hidden::AnswerAwaited, ChangeKind::Hidden::ProgramEnded }) {
            FakeRows written;
            ChangeKind::of(change.kind).writeRows(change, outcome, hidden, written);
            QCOMPARE(written.written.contains(QStringLiteral("one by one")), marked);
        }
    }

    // A change a start concluded before it was cut writes none of its rows again at the next: an expansion
    // or migration whose end is not logged yet is only handed to the library again.
    void concludedChangeWritesNoRowsAgain_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<int>("newest"); ///< the newest of the change's rows in the log
        QTest::addColumn<QStringList>("rows");
        using K = CutChange::Kind;
        for (const K kind : { K::ResyncPriority, K::OverProvisioning, K::FanMode, K::WarningTemperature,
                              K::Spares, K::RaidCreation, K::RaidRemoval })
            QTest::addRow("kind %d", int(kind)) << kind << 0 << QStringList {};
        QTest::newRow("expansion, running")
            << K::Expansion << 87 << QStringList { QStringLiteral("hand over RAID-7 87 3000592982016") };
        QTest::newRow("expansion, ended") << K::Expansion << 85 << QStringList {};
        QTest::newRow("migration, running")
            << K::Migration << 83 << QStringList { QStringLiteral("hand over RAID-7 83 3000592982016") };
    }
    void concludedChangeWritesNoRowsAgain()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(int, newest);
        QFETCH(QStringList, rows);
        CutChange change = changeOf(kind, kSerial, 4);
        change.poolBytesBefore = 3000592982016;
        change.addSpare({ 38, 0, 3 });
        // As the settings file keeps it.
        change.concluded = true;
        change = CutChange::fromVariant(change.toVariant());
        ChangeOutcome outcome;
        outcome.shown = CutChange::Shown::Made;
        outcome.groupSlot = 2;
        outcome.done = { 3 };
        outcome.held = change.spares();
        FakeRows written;
        written.newest = newest;
        ChangeKind::of(kind).writeRows(change, outcome, ChangeKind::Hidden::ProgramEnded, written);
        QCOMPARE(written.written, rows);
    }

    // Every kind says its outcome in its own words, naming the enclosure: made and not made each in a text
    // of their own, and "not known" only where nothing of it could be read, with what to look at (the RAID
    // groups for a change of them).
    void eachKindSaysItsOutcome_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<QString>("title");
        for (int kind = int(CutChange::Kind::Settings); kind <= int(CutChange::Kind::InPlaceExpansion);
             ++kind) {
            QString title = QStringLiteral("Zelk Halvenor");
            switch (CutChange::Kind(kind)) {
            case CutChange::Kind::Rename:
                title = QStringLiteral("Rename Device");
                break;
            case CutChange::Kind::ResyncPriority:
                title = QStringLiteral("Resync Priority");
                break;
            case CutChange::Kind::RaidCreation:
                title = QStringLiteral("Create RAID Group");
                break;
            case CutChange::Kind::RaidRemoval:
                title = QStringLiteral("Remove RAID Group");
                break;
            case CutChange::Kind::Expansion:
            case CutChange::Kind::InPlaceExpansion:
                title = QStringLiteral("RAID Expansion");
                break;
            case CutChange::Kind::Migration:
                title = QStringLiteral("RAID Migration");
                break;
            default:
                break;
            }
            QTest::addRow("kind %d", kind) << CutChange::Kind(kind) << title;
        }
    }
    void eachKindSaysItsOutcome()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(QString, title);
        const CutChange change = changeOf(kind, kSerial, 0);
        const ChangeKind &of = ChangeKind::of(kind);
        ChangeOutcome outcome;
        outcome.groupSlot = 0;
        const ChangeNotice unknown = of.notice(change, outcome);
        QCOMPARE(unknown.title, QStringLiteral("Zelk Halvenor"));
        QCOMPARE(unknown.icon, QMessageBox::Warning);
        QVERIFY2(unknown.text.contains(QStringLiteral("is not known: look at its %1")
                                           .arg(of.changesGroups() ? QStringLiteral("RAID groups")
                                                                   : QStringLiteral("settings"))),
                 qPrintable(unknown.text));
        QVERIFY(unknown.text.contains(QStringLiteral("KV-518CT #1")));
        if (!of.isRead())
            return;
        QStringList said;
        for (const CutChange::Shown shown : { CutChange::Shown::Made, CutChange::Shown::NotMade }) {
            outcome.shown = shown;
            const ChangeNotice notice = of.notice(change, outcome);
            QCOMPARE(notice.title, title);
            QCOMPARE(notice.icon,
                     shown == CutChange::Shown::Made ? QMessageBox::Information : QMessageBox::Warning);
            QVERIFY2(notice.text.contains(QStringLiteral("Zelk Halvenor ended while")),
                     qPrintable(notice.text));
            QVERIFY(notice.text.contains(QStringLiteral("KV-518CT #1")));
            QVERIFY(!notice.text.contains(QStringLiteral("is not known")));
            said << notice.text;
        }
        QVERIFY(said.first() != said.last());
    }

    // A change whose lost answer its enclosure left unanswered past the change's own wait is told in the run
    // that sent it, once the enclosure answers again: in words of its own (never as though the program had
    // ended), made, not made, or not known with what to look at. Only the kinds followed so are said so.
    void followedKindsSayWhatTheEnclosureShowsOnceItAnswers_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        for (int kind = int(CutChange::Kind::Settings); kind <= int(CutChange::Kind::InPlaceExpansion);
             ++kind) {
            if (ChangeKind::of(CutChange::Kind(kind)).followsLostAnswer()
                || CutChange::Kind(kind) == CutChange::Kind::Spares)
                QTest::addRow("kind %d", kind) << CutChange::Kind(kind);
        }
    }
    void followedKindsSayWhatTheEnclosureShowsOnceItAnswers()
    {
        QFETCH(CutChange::Kind, kind);
        const CutChange change = changeOf(kind, kSerial, 0);
        const ChangeKind &of = ChangeKind::of(kind);
        QStringList said;
        for (const CutChange::Shown shown :
             { CutChange::Shown::Made, CutChange::Shown::NotMade, CutChange::Shown::Unreadable }) {
            ChangeOutcome outcome;
            outcome.groupSlot = 0;
            outcome.shown = shown;
            const ChangeNotice notice = of.notice(change, outcome, ChangeKind::Hidden::AnswerAwaited);
            QVERIFY2(notice.text.startsWith(QStringLiteral("<span>KV-518CT #1 answers again, ")),
                     qPrintable(notice.text));
            QVERIFY2(!notice.text.contains(QStringLiteral("ended")), qPrintable(notice.text));
            QCOMPARE(notice.text.contains(QStringLiteral("is not known: look at its")),
                     shown == CutChange::Shown::Unreadable);
            QCOMPARE(notice.text.contains(QStringLiteral("try again")), shown == CutChange::Shown::NotMade);
            QCOMPARE(notice.icon,
                     shown == CutChange::Shown::Made ? QMessageBox::Information : QMessageBox::Warning);
            said << notice.text;
        }
        QCOMPARE(QSet<QString>(said.cbegin(), said.cend()).size(), 3);
        // What the box says while it waits names the enclosure as given (markup).
        QCOMPARE(
            ChangeKind::awaitedText(QStringLiteral("A &amp; B")),
            QStringLiteral("A &amp; B did not answer, so whether it made the change is not known yet. You "
                           "are told here as soon as the enclosure answers again."));
    }

    // A creation or removal the run did not see is said as what hid it: the service, the enclosure that
    // left or answered nothing. A group made once the enclosure is back is said by the reminder to format it.
    void raidChangesSayWhatHidThem_data()
    {
        QTest::addColumn<CutChange::Kind>("kind");
        QTest::addColumn<ChangeKind::Hidden>("hidden");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("text");
        using K = CutChange::Kind;
        using H = ChangeKind::Hidden;
        QTest::newRow("creation, service")
            << K::RaidCreation << H::ServiceWent << true
            << QStringLiteral("The Zelk Halvenor service stopped while the RAID "
                              "group was being created on KV-518CT #1. Now that it "
                              "runs again, the enclosure shows the new RAID group.");
        QTest::newRow("removal, left, not made")
            << K::RaidRemoval << H::EnclosureLeft << false
            << QStringLiteral(
                   "KV-518CT #1 is connected again, and it still shows the RAID group. Please try again.");
        QTest::newRow("removal, answering, made")
            << K::RaidRemoval << H::AnswerAwaited << true
            << QStringLiteral("KV-518CT #1 answers again, and it shows that the "
                              "RAID group was removed.");
        QTest::newRow("creation, left, made") << K::RaidCreation << H::EnclosureLeft << true << QString();
        QTest::newRow("creation, answering, not made")
            << K::RaidCreation << H::AnswerAwaited << false
            << QStringLiteral("KV-518CT #1 answers again, and it shows no new RAID group. Please try again.");
    }
    void raidChangesSayWhatHidThem()
    {
        QFETCH(CutChange::Kind, kind);
        QFETCH(ChangeKind::Hidden, hidden);
        QFETCH(bool, made);
        QFETCH(QString, text);
        ChangeOutcome outcome;
        outcome.shown = made ? CutChange::Shown::Made : CutChange::Shown::NotMade;
        const ChangeNotice notice
            = ChangeKind::of(kind).notice(changeOf(kind, QString(), 0), outcome, hidden);
        QCOMPARE(notice.text, text.isEmpty() ? text : QStringLiteral("<span>%1</span>").arg(text));
    }

    // A removal noted for the next start keeps the number the window named each group by as it was sent
    // (its rows name the group so once the settings forgot it); one an earlier version noted reads as
    // naming none.
    void removalKeepsTheGroupNumbersAsSent()
    {
        const auto before = enclosureRecord();
        putGroup(*before, 3, "RAID5", "SER-4", { 0, 1, 2 });
        _RAID_DELETEINFO request {};
        request.count = 1;
        request.raidIndexes[0] = 3;
        const QVariant noted = CutChange::removal(QStringLiteral("KV-73 #1"), *before, request,
                                                  { { QStringLiteral("SER-4"), 1 } })
                                   .toVariant();
        const CutChange read = CutChange::fromVariant(noted);
        QCOMPARE(read.kind, CutChange::Kind::RaidRemoval);
        QCOMPARE(read.groupNumbers, (QMap<QString, int> { { QStringLiteral("SER-4"), 1 } }));
        _RAID_DELETEINFO kept {};
        QVERIFY(read.removalRequest(kept));
        QCOMPARE(int(kept.raidIndexes[0]), 3);
        QVariantMap earlier = noted.toMap();
        earlier.remove(QStringLiteral("numbers"));
        const CutChange old = CutChange::fromVariant(earlier);
        QVERIFY(old.removalRequest(kept));
        QVERIFY(old.groupNumbers.isEmpty());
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

    // A change handed over for a later look while still under way (the exit began, or a kill came before it
    // stopped being under way) is kept under both keys, and twice where a run kept it again: the next start
    // takes it once, by the run and ticket it was sent under; other changes, and those of earlier versions
    // that name no ticket, each once as kept.
    void changeKeptUnderBothKeysIsTakenOnce_data()
    {
        QTest::addColumn<QString>("handedOverAs"); ///< the one the window kept for a later look is sent as
        QTest::addColumn<int>("copies"); ///< kept for a later look so often
        QTest::addColumn<int>("taken");
        QTest::newRow("the same change") << QStringLiteral("a run killed/3") << 1 << 1;
        QTest::newRow("the same change, kept twice") << QStringLiteral("a run killed/3") << 2 << 1;
        QTest::newRow("another ticket") << QStringLiteral("a run killed/4") << 1 << 2;
        QTest::newRow("no ticket") << QString() << 1 << 2;
    }
    void changeKeptUnderBothKeysIsTakenOnce()
    {
        QFETCH(QString, handedOverAs);
        QFETCH(int, copies);
        QFETCH(int, taken);
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        CutChange change = changeOf(CutChange::Kind::Expansion, kSerial, 0);
        QVariantMap underWay = change.toVariant().toMap();
        underWay.insert(QStringLiteral("run"), QStringLiteral("a run killed"));
        underWay.insert(QStringLiteral("ticket"), 3);
        underWay.insert(QStringLiteral("sentAs"), QStringLiteral("a run killed/3"));
        settings->setValue(QStringLiteral("ChangesUnderWay"), QVariantList { underWay });
        change.sentAs = handedOverAs;
        QVariantList kept;
        for (int i = 0; i < copies; ++i)
            kept << change.toVariant();
        settings->setValue(QStringLiteral("CutChanges"), kept);

        QCOMPARE(CutChanges::take().size(), taken);
        // As many on disk, for a start cut before it told them.
        QCOMPARE(onDisk(QStringLiteral("CutChanges")).size(), taken);
        QVERIFY(onDisk(QStringLiteral("ChangesUnderWay")).isEmpty());
        QCOMPARE(CutChanges::take().size(), taken);
    }

    // A change sent under a ticket is kept under it on disk, also once amended, and known so wherever it is
    // kept.
    void changeUnderWayIsKnownByItsTicket()
    {
        const ChangeUnderWay underWay(changeOf(CutChange::Kind::Rename, QStringLiteral("Desk-B"), 0));
        CutChanges::amend(underWay.ticket(), changeOf(CutChange::Kind::Rename, QStringLiteral("Desk-C"), 0));
        const QVariantList kept = onDisk(QStringLiteral("ChangesUnderWay"));
        QCOMPARE(kept.size(), 1);
        const CutChange sent = CutChange::fromVariant(kept.first());
        QCOMPARE(sent.target, QStringLiteral("Desk-C"));
        QVERIFY(!sent.sentAs.isEmpty());
        QCOMPARE(sent.sentAs, CutChanges::sentAs(underWay.ticket()));
        QVERIFY(CutChanges::sentAs(underWay.ticket() + 1) != sent.sentAs);
    }
};

HALVDESK_TEST_MAIN(TestCutChanges)
#include "tst_cut_changes.moc"
