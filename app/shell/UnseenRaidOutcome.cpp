/*
 * Holds a RAID creation or removal together with the controller record taken before it, and later
 * reads from a newer record which slots show that it took effect. creation() and removal() each
 * fill one of two request structs, and m_kind tells which one counts. cutChange() flattens the
 * object to raw bytes, and ofCutChange() rebuilds it after checking sizes and the device id.
 * judge() changes nothing, so it can be asked again with each newer record.
 */
#include "UnseenRaidOutcome.h"

#include "EventLogWriter.h"

#include <QSet>

#include <cstring>

namespace {

// Callers pass @p name and @p serial already run through trimmedText(), so both sides are compared
// in the same form.
bool sameGroup(const _RAID_PORT &group, const QString &name, const QString &serial)
{
    return group.valid == 1 && RuriRer::trimmedText(group.name, sizeof group.name) == name
        && RuriRer::trimmedText(group.serial, sizeof group.serial) == serial;
}

} // namespace

UnseenRaidOutcome UnseenRaidOutcome::creation(const _CONTROLLER_INFO &before, const _RAID_VOLUME &request,
                                              Cause cause)
{
    UnseenRaidOutcome outcome;
    outcome.m_kind = Kind::Creation;
    outcome.m_cause = cause;
    outcome.m_before = before;
    outcome.m_creation = request;
    return outcome;
}

UnseenRaidOutcome UnseenRaidOutcome::removal(const _CONTROLLER_INFO &before, const _RAID_DELETEINFO &request,
                                             Cause cause)
{
    UnseenRaidOutcome outcome;
    outcome.m_kind = Kind::Removal;
    outcome.m_cause = cause;
    outcome.m_before = before;
    outcome.m_removal = request;
    return outcome;
}

namespace {

// Copies the struct's memory as it lies, padding included, so the bytes fit only a build with the
// same layout.
template<typename Record> QByteArray bytesOf(const Record &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// A size mismatch is refused with @p record untouched, so bytes from a struct of another size are
// not read as this one.
template<typename Record> bool readBytes(const QByteArray &bytes, Record &record)
{
    if (bytes.size() != int(sizeof record))
        return false;
    std::memcpy(&record, bytes.constData(), sizeof record);
    return true;
}

} // namespace

CutChange UnseenRaidOutcome::cutChange(const QString &name) const
{
    CutChange change;
    change.kind = m_kind == Kind::Creation ? CutChange::Kind::RaidCreation : CutChange::Kind::RaidRemoval;
    change.deviceId = deviceId();
    change.name = name;
    change.before = bytesOf(m_before);
    change.request = m_kind == Kind::Creation ? bytesOf(m_creation) : bytesOf(m_removal);
    change.groupNumbers = m_groupNumbers;
    return change;
}

UnseenRaidOutcome UnseenRaidOutcome::ofCutChange(const CutChange &change)
{
    UnseenRaidOutcome outcome;
    const bool creation = change.kind == CutChange::Kind::RaidCreation;
    // The order matters: m_before must be filled before its device id can be compared. A failure
    // at any step gives a default outcome, not a half-filled one.
    if ((!creation && change.kind != CutChange::Kind::RaidRemoval)
        || !readBytes(change.before, outcome.m_before)
        || EventLogWriter::deviceId(outcome.m_before) != change.deviceId
        || !(creation ? readBytes(change.request, outcome.m_creation)
                      : readBytes(change.request, outcome.m_removal)))
        return UnseenRaidOutcome();
    outcome.m_kind = creation ? Kind::Creation : Kind::Removal;
    // CutChange carries no cause, so whatever hid the result at first, a rebuilt outcome says
    // ProgramEnded.
    outcome.m_cause = Cause::ProgramEnded;
    outcome.m_groupNumbers = change.groupNumbers;
    return outcome;
}

QString UnseenRaidOutcome::deviceId() const
{
    return m_kind == Kind::None ? QString() : EventLogWriter::deviceId(m_before);
}

UnseenRaidOutcome::Judgement UnseenRaidOutcome::judge(const _CONTROLLER_INFO &now) const
{
    Judgement judgement;
    if (m_kind == Kind::Removal) {
        const int groups = qMin<int>(m_removal.count, RuriRer::kRaidSlots);
        for (int g = 0; g < groups; ++g) {
            const QString name = RuriRer::trimmedText(m_removal.names[g], sizeof m_removal.names[g]);
            const QString serial = RuriRer::trimmedText(m_removal.serials[g], sizeof m_removal.serials[g]);
            bool present = false;
            // All slots are searched, so a group now listed in another slot still counts as
            // present.
            for (const _RAID_PORT &group : now.raidPorts)
                present = present || sameGroup(group, name, serial);
            // A number within range is taken as it is. With -1 and a group that stood in slot 1
            // before, the loop sets 1 and its condition then ends it.
            int slot = m_removal.raidIndexes[g];
            // The slot it had before, where the request's own number is out of range.
            for (int s = 0; s < RuriRer::kRaidSlots && (slot < 0 || slot >= RuriRer::kRaidSlots); ++s) {
                if (sameGroup(m_before.raidPorts[s], name, serial))
                    slot = s;
            }
            // With no slot from either source, the group appears in neither list.
            if (slot < 0 || slot >= RuriRer::kRaidSlots)
                continue;
            (present ? judgement.notDone : judgement.done) << slot;
        }
        return judgement;
    }
    if (m_kind != Kind::Creation)
        return judgement;
    // A group that was not there before, over every requested disk.
    QSet<QString> earlier;
    // Serials are kept rather than slots, so an old group that moved to another slot is not taken
    // for the new one.
    for (const _RAID_PORT &group : m_before.raidPorts) {
        if (group.valid == 1)
            earlier.insert(EventLogWriter::raidSerial(group));
    }
    for (int s = 0; s < RuriRer::kRaidSlots; ++s) {
        const _RAID_PORT &group = now.raidPorts[s];
        if (RuriRer::isMadeFrom(now, s, m_creation) && !earlier.contains(EventLogWriter::raidSerial(group)))
            judgement.done << s;
    }
    return judgement;
}
