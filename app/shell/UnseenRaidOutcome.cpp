#include "UnseenRaidOutcome.h"

#include "EventLogWriter.h"

#include <QSet>

namespace {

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
            for (const _RAID_PORT &group : now.raidPorts)
                present = present || sameGroup(group, name, serial);
            int slot = m_removal.raidIndexes[g];
            // The slot it had before, where the request's own number is out of range.
            for (int s = 0; s < RuriRer::kRaidSlots && (slot < 0 || slot >= RuriRer::kRaidSlots); ++s) {
                if (sameGroup(m_before.raidPorts[s], name, serial))
                    slot = s;
            }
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
