#include "CutChanges.h"

#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "PlainText.h"
#include "RuriRerSettings.h"

#include <QMap>
#include <QMutex>
#include <QUuid>
#include <QVariantMap>

#include <algorithm>
#include <cstring>

namespace {

/// Changes whose outcome the next start cannot read: the names of their enclosures, as earlier versions
/// kept them.
const QString kUnknownOutcomesKey = QStringLiteral("UnknownOutcomes");
const QString kUnknownRaidOutcomesKey = QStringLiteral("UnknownRaidOutcomes");
/// Changes the next start reads from the enclosure.
const QString kCutChangesKey = QStringLiteral("CutChanges");
/// The changes under way, each from its sending until it is told, with the run that sent it: a run killed
/// or cut by a power loss leaves them to the next start.
const QString kUnderWayKey = QStringLiteral("ChangesUnderWay");
const QString kRunField = QStringLiteral("run");
const QString kTicketField = QStringLiteral("ticket");

QMutex underWayMutex;
QMap<int, CutChange> underWayChanges; ///< under underWayMutex
int lastTicket = 0; ///< under underWayMutex
/// Under underWayMutex: the exit noted them, and they stay on disk as they are until the next start takes
/// them.
bool underWayNoted = false;

/// This run, as its changes under way are marked on disk.
const QString &thisRun()
{
    static const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return run;
}

/// Whether @p stored is a change of this run still under way (under underWayMutex).
bool isUnderWayHere(const QVariant &stored)
{
    const QVariantMap map = stored.toMap();
    return map.value(kRunField).toString() == thisRun()
        && underWayChanges.contains(map.value(kTicketField).toInt());
}

/// @p change under way with @p ticket, as this run keeps it on disk.
QVariant underWayEntry(const CutChange &change, int ticket)
{
    QVariantMap map = change.toVariant().toMap();
    map.insert(kRunField, thisRun());
    map.insert(kTicketField, ticket);
    return map;
}

/// Writes the changes under way to disk: @p others (those of earlier runs not taken yet), then this run's
/// (under underWayMutex).
void storeUnderWay(QVariantList others)
{
    for (auto change = underWayChanges.cbegin(); change != underWayChanges.cend(); ++change)
        others << underWayEntry(change.value(), change.key());
    RuriRerSettings::getInstance()->storeNow(kUnderWayKey, others);
}

/// The changes under way on disk that are not this run's (under underWayMutex).
QVariantList earlierUnderWay()
{
    QVariantList others;
    for (const QVariant &value : RuriRerSettings::getInstance()->value(kUnderWayKey).toList()) {
        if (value.toMap().value(kRunField).toString() != thisRun())
            others << value;
    }
    return others;
}

const QString &nameKeyOf(const CutChange &change)
{
    return change.isRaidChange() ? kUnknownRaidOutcomesKey : kUnknownOutcomesKey;
}

/// Whether every disk slot in @p added is a member of @p group.
bool holdsAll(const _RAID_PORT &group, const QByteArray &added)
{
    const int members = std::min<int>(group.memberCount, RuriRer::kRaidMembers);
    for (const char slot : added) {
        bool held = false;
        for (int m = 0; m < members && !held; ++m)
            held = group.members[m].present == 1 && group.members[m].port == uchar(slot);
        if (!held)
            return false;
    }
    return !added.isEmpty();
}

CutChange::Shown shownIf(bool made)
{
    return made ? CutChange::Shown::Made : CutChange::Shown::NotMade;
}

/// Whether two scrubbing schedules run the scrub at the same times: the fields a schedule does not use are
/// left as the enclosure keeps them.
bool sameSchedule(const QByteArray &a, const QByteArray &b)
{
    _RAID_SCRUBBING_TIME x {};
    _RAID_SCRUBBING_TIME y {};
    if (a.size() != int(sizeof x) || b.size() != int(sizeof y))
        return false;
    std::memcpy(&x, a.constData(), sizeof x);
    std::memcpy(&y, b.constData(), sizeof y);
    if (x.enabled != y.enabled || !x.enabled)
        return x.enabled == y.enabled;
    return x.frequency == y.frequency && x.hour == y.hour && x.minute == y.minute
        && (x.frequency != 0 || x.weekDay == y.weekDay) && (x.frequency != 2 || x.monthDay == y.monthDay);
}

/// How the next start says what the enclosure shows of a change it reads: made, or not.
struct ToldText
{
    CutChange::Kind kind;
    bool ofGroup; ///< %2 names the group, %1 the enclosure
    const char *made;
    const char *notMade;
};

const ToldText kToldTexts[] = {
    { CutChange::Kind::Expansion, true,
      QT_TRANSLATE_NOOP("CutChange",
                        "Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that "
                        "it has been read again, the enclosure shows the expansion."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been "
          "read again, the enclosure shows the RAID group as it was. Please try again.") },
    { CutChange::Kind::Migration, true,
      QT_TRANSLATE_NOOP("CutChange",
                        "Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that "
                        "it has been read again, the enclosure shows the migration."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been "
          "read again, the enclosure shows the RAID group as it was. Please try again.") },
    { CutChange::Kind::OverProvisioning, true,
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being "
          "changed. Now that it has been read again, the enclosure shows the new percentage."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being "
          "changed. Now that it has been read again, the enclosure still shows the percentage it "
          "had. Please try again.") },
    { CutChange::Kind::Spares, false,
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been "
          "read again, the enclosure shows the new spare disks."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been "
          "read again, the enclosure does not show all of the changes. Look at its spare disks "
          "and try again.") },
    { CutChange::Kind::AudioAlert, false,
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it "
          "has been read again, the enclosure shows the new setting."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it "
          "has been read again, the enclosure still shows the setting it had. Please try again.") },
    { CutChange::Kind::FanMode, false,
      QT_TRANSLATE_NOOP("CutChange",
                        "Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it "
                        "has been read again, the enclosure shows the new fan mode."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been "
          "read again, the enclosure still shows the fan mode it had. Please try again.") },
    { CutChange::Kind::WarningTemperature, false,
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now "
          "that it has been read again, the enclosure shows the new threshold."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now "
          "that it has been read again, the enclosure still shows the threshold it had. Please "
          "try again.") },
    { CutChange::Kind::ScrubbingSchedule, false,
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it "
          "has been read again, the enclosure shows the new schedule."),
      QT_TRANSLATE_NOOP(
          "CutChange",
          "Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it "
          "has been read again, the enclosure still shows the schedule it had. Please try "
          "again.") },
};
} // namespace

int CutChange::groupSlotIn(const _CONTROLLER_INFO &now) const
{
    for (int slot = 0; slot < RuriRer::kRaidSlots && !target.isEmpty(); ++slot) {
        const _RAID_PORT &group = now.raidPorts[slot];
        if (group.valid == 1 && RuriRer::trimmedText(group.serial, sizeof group.serial) == target)
            return slot;
    }
    return -1;
}

CutChange::Shown CutChange::shownIn(const _CONTROLLER_INFO &now, const QString &enclosureName) const
{
    if (kind == Kind::Rename)
        return enclosureName.isEmpty() ? Shown::Unreadable : shownIf(enclosureName == target);
    if (!isShown())
        return Shown::Unreadable;
    const int slot = groupSlotIn(now);
    // A group gone meanwhile shows nothing of it.
    if (slot < 0)
        return Shown::Unreadable;
    const _RAID_PORT &group = now.raidPorts[slot];
    switch (kind) {
    case Kind::ResyncPriority:
        return shownIf(RuriRer::resyncPriorityOf(group.resyncPriority) == value);
    case Kind::OverProvisioning:
        return shownIf(group.overProvisioning == value);
    case Kind::Expansion:
        return shownIf(group.status == RURIRER_RAIDSTATUS_EXPANDING || holdsAll(group, request));
    case Kind::Migration:
        return shownIf(group.status == RURIRER_RAIDSTATUS_MIGRATING
                       || (group.raidType == value && holdsAll(group, request)));
    default:
        return Shown::Unreadable;
    }
}

CutChange::Shown CutChange::settingShown(const QByteArray &now) const
{
    if (!isReadBack() || now.isEmpty())
        return Shown::Unreadable;
    return shownIf(kind == Kind::ScrubbingSchedule ? sameSchedule(now, request) : now == request);
}

QList<CutChange::Spare> CutChange::spares() const
{
    QList<Spare> list;
    for (int at = 0; kind == Kind::Spares && at + 2 < request.size(); at += 3)
        list << Spare { uchar(request.at(at)), uchar(request.at(at + 1)), uchar(request.at(at + 2)) };
    return list;
}

void CutChange::addSpare(const Spare &spare)
{
    request.append(char(spare.code)).append(char(spare.raidSlot)).append(char(spare.diskSlot));
}

bool CutChange::holdsAsAsked(const Spare &spare, RURIRER_DISKTYPE type, int typeSlot)
{
    const bool dedicated = spare.code >= 42;
    const bool assign = spare.code == 38 || spare.code == 40 || spare.code == 42 || spare.code == 44;
    const bool holds = dedicated ? type == RURIRER_DISKTYPE_DEDICATED_SPARE && typeSlot == spare.raidSlot
                                 : type == RURIRER_DISKTYPE_ENCLOSURE_SPARE;
    return holds == assign;
}

CutChange::Shown CutChange::sparesShown(const RoleOf &roleOf, QList<Spare> *made) const
{
    const QList<Spare> asked = spares();
    bool all = true;
    for (const Spare &spare : asked) {
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        int slot = -1;
        // A disk gone meanwhile shows nothing of it.
        if (!roleOf(spare.diskSlot, type, slot))
            return Shown::Unreadable;
        if (!holdsAsAsked(spare, type, slot))
            all = false;
        else if (made)
            *made << spare;
    }
    return asked.isEmpty() ? Shown::Unreadable : shownIf(all);
}

QString CutChange::programEndedTitle() const
{
    switch (kind) {
    case Kind::Expansion:
        return QCoreApplication::translate("RaidChangeOutcome", "RAID Expansion");
    case Kind::Migration:
        return QCoreApplication::translate("RaidChangeOutcome", "RAID Migration");
    default:
        return QStringLiteral("Zelk Halvenor");
    }
}

QString CutChange::programEndedText(bool made, const QString &group) const
{
    for (const ToldText &told : kToldTexts) {
        if (told.kind != kind)
            continue;
        const QString text = tr(made ? told.made : told.notMade);
        // A group's change names its group; the others, the enclosure alone.
        return Qcommon::richText(told.ofGroup ? text.arg(name.toHtmlEscaped(), group.toHtmlEscaped())
                                              : text.arg(name.toHtmlEscaped()));
    }
    return QString();
}

CutChange CutChange::of(Kind kind, const QString &deviceId)
{
    CutChange change;
    change.kind = kind;
    change.deviceId = deviceId;
    change.name = MainWindowWidgetServices::deviceNameOf(deviceId);
    return change;
}

QVariant CutChange::toVariant() const
{
    QVariantMap map;
    map.insert(QStringLiteral("kind"), int(kind));
    map.insert(QStringLiteral("device"), deviceId);
    map.insert(QStringLiteral("name"), name);
    map.insert(QStringLiteral("target"), target);
    map.insert(QStringLiteral("value"), value);
    map.insert(QStringLiteral("before"), QString::fromLatin1(before.toBase64()));
    map.insert(QStringLiteral("request"), QString::fromLatin1(request.toBase64()));
    QVariantMap numbers;
    for (auto number = groupNumbers.cbegin(); number != groupNumbers.cend(); ++number)
        numbers.insert(number.key(), number.value());
    map.insert(QStringLiteral("numbers"), numbers);
    map.insert(QStringLiteral("poolBefore"), QString::number(poolBytesBefore));
    map.insert(QStringLiteral("concluded"), concluded);
    return map;
}

CutChange CutChange::fromVariant(const QVariant &value, bool *ok)
{
    const QVariantMap map = value.toMap();
    CutChange change;
    bool known = false;
    const int kind = map.value(QStringLiteral("kind")).toInt(&known);
    known = known && kind >= int(Kind::Settings) && kind <= int(Kind::ScrubbingSchedule);
    change.deviceId = map.value(QStringLiteral("device")).toString();
    if (!known || change.deviceId.isEmpty()) {
        if (ok)
            *ok = false;
        return CutChange();
    }
    change.kind = Kind(kind);
    change.name = map.value(QStringLiteral("name")).toString();
    change.target = map.value(QStringLiteral("target")).toString();
    change.value = map.value(QStringLiteral("value")).toInt();
    change.before = QByteArray::fromBase64(map.value(QStringLiteral("before")).toString().toLatin1());
    change.request = QByteArray::fromBase64(map.value(QStringLiteral("request")).toString().toLatin1());
    // Earlier versions kept none of these.
    change.poolBytesBefore = map.value(QStringLiteral("poolBefore")).toULongLong();
    change.concluded = map.value(QStringLiteral("concluded")).toBool();
    const QVariantMap numbers = map.value(QStringLiteral("numbers")).toMap();
    for (auto number = numbers.cbegin(); number != numbers.cend(); ++number)
        change.groupNumbers.insert(number.key(), number.value().toInt());
    if (ok)
        *ok = true;
    return change;
}

int CutChanges::begin(const CutChange &change)
{
    QMutexLocker lock(&underWayMutex);
    underWayChanges.insert(++lastTicket, change);
    if (!underWayNoted)
        storeUnderWay(earlierUnderWay());
    return lastTicket;
}

void CutChanges::end(int ticket)
{
    QMutexLocker lock(&underWayMutex);
    if (underWayChanges.remove(ticket) > 0 && !underWayNoted)
        storeUnderWay(earlierUnderWay());
}

void CutChanges::amend(int ticket, const CutChange &change)
{
    QMutexLocker lock(&underWayMutex);
    const auto underWay = underWayChanges.find(ticket);
    if (underWay != underWayChanges.end())
        *underWay = change;
    // Noted by the exit, it stays on disk as this run left it: it is amended there.
    QVariantList stored = RuriRerSettings::getInstance()->value(kUnderWayKey).toList();
    bool found = false;
    for (QVariant &value : stored) {
        const QVariantMap map = value.toMap();
        if (map.value(kRunField).toString() == thisRun() && map.value(kTicketField).toInt() == ticket) {
            value = underWayEntry(change, ticket);
            found = true;
        }
    }
    if (found)
        RuriRerSettings::getInstance()->storeNow(kUnderWayKey, stored);
}

void CutChanges::noteUnderWay()
{
    QMutexLocker lock(&underWayMutex);
    if (underWayNoted)
        return;
    // On disk since they were sent: the next start takes them, whatever ends this run.
    for (const CutChange &change : qAsConst(underWayChanges))
        QCOMMON_LOG(Error, "[RURIRer] CutChanges the program ends while a change to %s is under way",
                    qUtf8Printable(change.name));
    underWayChanges.clear();
    underWayNoted = true;
}

void CutChanges::note(const CutChange &change)
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    if (change.isJudged()) {
        QVariantList changes = settings->value(kCutChangesKey).toList();
        changes << change.toVariant();
        settings->setValue(kCutChangesKey, changes);
    } else {
        const QString &key = nameKeyOf(change);
        QStringList names = settings->value(key).toStringList();
        names << change.name;
        settings->setValue(key, names);
    }
    // The program may end without its teardown: what the next start needs is on disk now.
    settings->sync();
}

QList<CutChange> CutChanges::take()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    QList<CutChange> changes;
    for (const CutChange::Kind kind : { CutChange::Kind::Settings, CutChange::Kind::RaidGroups }) {
        const QString &key
            = kind == CutChange::Kind::RaidGroups ? kUnknownRaidOutcomesKey : kUnknownOutcomesKey;
        for (const QString &name : settings->value(key).toStringList()) {
            CutChange change;
            change.kind = kind;
            change.name = name;
            changes << change;
        }
    }
    QVariantList judged = settings->value(kCutChangesKey).toList();
    // Those left under way by an earlier run (one killed or cut by a power loss, or one that ended), as they
    // were sent; none still under way in this one. They join the others on disk in one write.
    QMutexLocker lock(&underWayMutex);
    const QVariantList underWay = settings->value(kUnderWayKey).toList();
    for (const QVariant &value : underWay) {
        if (!isUnderWayHere(value))
            judged << value;
    }
    underWayNoted = false;
    if (!underWay.isEmpty()) {
        settings->setValue(kCutChangesKey, judged);
        storeUnderWay({});
    }
    for (const QVariant &value : qAsConst(judged)) {
        bool ok = false;
        const CutChange change = CutChange::fromVariant(value, &ok);
        if (ok)
            changes << change;
    }
    return changes;
}

void CutChanges::keep(const QList<CutChange> &changes)
{
    QVariantList judged;
    QMap<QString, QStringList> names { { kUnknownOutcomesKey, {} }, { kUnknownRaidOutcomesKey, {} } };
    for (const CutChange &change : changes) {
        if (change.isJudged())
            judged << change.toVariant();
        else
            names[nameKeyOf(change)] << change.name;
    }
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    for (auto kept = names.cbegin(); kept != names.cend(); ++kept) {
        if (kept.value().isEmpty())
            settings->remove(kept.key());
        else
            settings->setValue(kept.key(), kept.value());
    }
    // One write for all.
    settings->storeNow(kCutChangesKey, judged);
}

int CutChanges::underWay()
{
    QMutexLocker lock(&underWayMutex);
    return underWayChanges.size();
}

ChangeUnderWay::ChangeUnderWay(const CutChange &change)
    : m_ticket(change.deviceId.isEmpty() ? 0 : CutChanges::begin(change))
{
}

ChangeUnderWay::~ChangeUnderWay()
{
    told();
}

void ChangeUnderWay::told()
{
    if (m_ticket == 0)
        return;
    CutChanges::end(m_ticket);
    m_ticket = 0;
}
