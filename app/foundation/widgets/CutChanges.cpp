#include "CutChanges.h"

#include "ChangeKinds.h"

#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "RuriRerSettings.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QUuid>
#include <QVariantMap>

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
    CutChange sent = change;
    sent.sentAs = CutChanges::sentAs(ticket);
    QVariantMap map = sent.toVariant().toMap();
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
    return ChangeKind::of(change.kind).changesGroups() ? kUnknownRaidOutcomesKey : kUnknownOutcomesKey;
}

template<typename Record> QByteArray bytesOf(const Record &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

template<typename Record> bool readBytes(const QByteArray &bytes, Record &record)
{
    if (bytes.size() != int(sizeof record))
        return false;
    std::memcpy(&record, bytes.constData(), sizeof record);
    return true;
}

QString deviceIdOf(const _CONTROLLER_INFO &info)
{
    return QString::fromUtf8(info.deviceId, int(qstrnlen(info.deviceId, sizeof info.deviceId)));
}

} // namespace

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

CutChange CutChange::creation(const QString &name, const _CONTROLLER_INFO &before,
                              const _RAID_VOLUME &request)
{
    return ofRecord(Kind::RaidCreation, name, before, bytesOf(request));
}

CutChange CutChange::removal(const QString &name, const _CONTROLLER_INFO &before,
                             const _RAID_DELETEINFO &request, const QMap<QString, int> &groupNumbers)
{
    CutChange change = ofRecord(Kind::RaidRemoval, name, before, bytesOf(request));
    change.groupNumbers = groupNumbers;
    return change;
}

CutChange CutChange::ofRecord(Kind kind, const QString &name, const _CONTROLLER_INFO &before,
                              const QByteArray &request)
{
    CutChange change;
    change.kind = kind;
    change.deviceId = deviceIdOf(before);
    change.name = name;
    change.before = bytesOf(before);
    change.request = request;
    return change;
}

bool CutChange::recordBefore(_CONTROLLER_INFO &record) const
{
    return (kind == Kind::RaidCreation || kind == Kind::RaidRemoval) && readBytes(before, record)
        && deviceIdOf(record) == deviceId;
}

bool CutChange::creationRequest(_RAID_VOLUME &volume) const
{
    return kind == Kind::RaidCreation && readBytes(request, volume);
}

bool CutChange::removalRequest(_RAID_DELETEINFO &info) const
{
    return kind == Kind::RaidRemoval && readBytes(request, info);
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
    map.insert(QStringLiteral("sentAs"), sentAs);
    return map;
}

CutChange CutChange::fromVariant(const QVariant &value, bool *ok)
{
    const QVariantMap map = value.toMap();
    CutChange change;
    bool known = false;
    const int kind = map.value(QStringLiteral("kind")).toInt(&known);
    known = known && kind >= int(Kind::Settings) && kind <= int(Kind::InPlaceExpansion);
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
    change.sentAs = map.value(QStringLiteral("sentAs")).toString();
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

QString CutChanges::sentAs(int ticket)
{
    return ticket == 0 ? QString() : thisRun() + QLatin1Char('/') + QString::number(ticket);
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
    if (ChangeKind::of(change.kind).isRead()) {
        QVariantList changes = settings->value(kCutChangesKey).toList();
        changes << change.toVariant();
        settings->stageValue(kCutChangesKey, changes);
    } else {
        const QString &key = nameKeyOf(change);
        QStringList names = settings->value(key).toStringList();
        names << change.name;
        settings->stageValue(key, names);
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
    // One change once, wherever it was kept: a run that handed it over for a later look (its exit, or a kill
    // before it stopped being under way) leaves it under both keys.
    QSet<QString> sent;
    QVariantList judged;
    const auto once = [&sent, &judged](const QVariant &value) {
        const QString key = CutChange::fromVariant(value).sentAs;
        if (!key.isEmpty() && sent.contains(key))
            return false;
        sent.insert(key);
        judged << value;
        return true;
    };
    bool merged = false;
    for (const QVariant &value : settings->value(kCutChangesKey).toList())
        merged = !once(value) || merged;
    // Those left under way by an earlier run (one killed or cut by a power loss, or one that ended), as they
    // were sent; none still under way in this one. They join the others on disk in one write.
    QMutexLocker lock(&underWayMutex);
    const QVariantList underWay = settings->value(kUnderWayKey).toList();
    for (const QVariant &value : underWay) {
        if (!isUnderWayHere(value))
            once(value);
    }
    underWayNoted = false;
    if (!underWay.isEmpty() || merged) {
        settings->stageValue(kCutChangesKey, judged);
        if (!underWay.isEmpty())
            storeUnderWay({});
        else
            settings->sync();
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
        if (ChangeKind::of(change.kind).isRead())
            judged << change.toVariant();
        else
            names[nameKeyOf(change)] << change.name;
    }
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    for (auto kept = names.cbegin(); kept != names.cend(); ++kept) {
        if (kept.value().isEmpty())
            settings->remove(kept.key());
        else
            settings->stageValue(kept.key(), kept.value());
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
