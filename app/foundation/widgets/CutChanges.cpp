#include "CutChanges.h"

#include "DeviceRecords.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "RuriRerSettings.h"

#include <QMap>
#include <QMutex>
#include <QUuid>
#include <QVariantMap>

#include <algorithm>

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

/// Writes the changes under way to disk: @p others (those of earlier runs not taken yet), then this run's
/// (under underWayMutex).
void storeUnderWay(QVariantList others)
{
    for (auto change = underWayChanges.cbegin(); change != underWayChanges.cend(); ++change) {
        QVariantMap map = change.value().toVariant().toMap();
        map.insert(kRunField, thisRun());
        map.insert(kTicketField, change.key());
        others << map;
    }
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
    return map;
}

CutChange CutChange::fromVariant(const QVariant &value, bool *ok)
{
    const QVariantMap map = value.toMap();
    CutChange change;
    bool known = false;
    const int kind = map.value(QStringLiteral("kind")).toInt(&known);
    known = known && kind >= int(Kind::Settings) && kind <= int(Kind::OverProvisioning);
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
    // Earlier versions kept none.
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
        const QStringList names = settings->value(key).toStringList();
        if (names.isEmpty())
            continue;
        settings->remove(key);
        for (const QString &name : names) {
            CutChange change;
            change.kind = kind;
            change.name = name;
            changes << change;
        }
    }
    // Those left under way by an earlier run (one killed or cut by a power loss, or one that ended), as they
    // were sent; none still under way in this one.
    {
        QMutexLocker lock(&underWayMutex);
        const QVariantList underWay = settings->value(kUnderWayKey).toList();
        for (const QVariant &value : underWay) {
            bool ok = false;
            const CutChange change = CutChange::fromVariant(value, &ok);
            if (ok && !isUnderWayHere(value))
                changes << change;
        }
        underWayNoted = false;
        if (!underWay.isEmpty())
            storeUnderWay({});
    }
    const QVariantList judged = settings->value(kCutChangesKey).toList();
    if (!judged.isEmpty()) {
        settings->remove(kCutChangesKey);
        for (const QVariant &value : judged) {
            bool ok = false;
            const CutChange change = CutChange::fromVariant(value, &ok);
            if (ok)
                changes << change;
        }
    }
    return changes;
}

void CutChanges::keep(const QList<CutChange> &changes)
{
    QVariantList judged;
    for (const CutChange &change : changes) {
        if (change.isJudged())
            judged << change.toVariant();
    }
    RuriRerSettings::getInstance()->storeNow(kCutChangesKey, judged);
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
