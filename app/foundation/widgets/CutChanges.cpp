#include "CutChanges.h"

#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "RuriRerSettings.h"

#include <QMap>
#include <QMutex>
#include <QVariantMap>

namespace {

/// Changes whose outcome the next start cannot read: the names of their enclosures, as earlier versions
/// kept them.
const QString kUnknownOutcomesKey = QStringLiteral("UnknownOutcomes");
const QString kUnknownRaidOutcomesKey = QStringLiteral("UnknownRaidOutcomes");
/// Changes the next start reads from the enclosure.
const QString kCutChangesKey = QStringLiteral("CutChanges");

QMutex underWayMutex;
QMap<int, CutChange> underWayChanges; ///< under underWayMutex
int lastTicket = 0; ///< under underWayMutex

const QString &nameKeyOf(CutChange::Kind kind)
{
    return kind == CutChange::Kind::RaidGroups ? kUnknownRaidOutcomesKey : kUnknownOutcomesKey;
}

} // namespace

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
    return map;
}

CutChange CutChange::fromVariant(const QVariant &value, bool *ok)
{
    const QVariantMap map = value.toMap();
    CutChange change;
    bool known = false;
    const int kind = map.value(QStringLiteral("kind")).toInt(&known);
    known = known && kind >= int(Kind::Settings) && kind <= int(Kind::RaidRemoval);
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
    if (ok)
        *ok = true;
    return change;
}

int CutChanges::begin(const CutChange &change)
{
    QMutexLocker lock(&underWayMutex);
    underWayChanges.insert(++lastTicket, change);
    return lastTicket;
}

void CutChanges::end(int ticket)
{
    QMutexLocker lock(&underWayMutex);
    underWayChanges.remove(ticket);
}

void CutChanges::noteUnderWay()
{
    QList<CutChange> cut;
    {
        QMutexLocker lock(&underWayMutex);
        cut = underWayChanges.values();
        underWayChanges.clear();
    }
    for (const CutChange &change : qAsConst(cut)) {
        QCOMMON_LOG(Error, "[RURIRer] CutChanges the program ends while a change to %s is under way",
                    qUtf8Printable(change.name));
        note(change);
    }
}

void CutChanges::note(const CutChange &change)
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    if (change.isJudged()) {
        QVariantList changes = settings->value(kCutChangesKey).toList();
        changes << change.toVariant();
        settings->setValue(kCutChangesKey, changes);
    } else {
        const QString &key = nameKeyOf(change.kind);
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
        const QString &key = nameKeyOf(kind);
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
