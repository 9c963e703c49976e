#pragma once

#include "ChangeKinds.h"
#include "CutChanges.h"

#include <QString>

/**
 * A RAID creation or removal whose result the run did not see: the disk-access service went while the
 * window waited for it, or the enclosure itself, and with them the requests in flight and the enclosure's
 * snapshots the change would have shown in. The change (with the enclosure's record from before) waits
 * here, with what hid it, until the enclosure can be read again; its kind then reads, logs and says what
 * took effect.
 */
class UnseenRaidOutcome
{
public:
    using Cause = ChangeKind::Hidden;

    UnseenRaidOutcome() = default;
    UnseenRaidOutcome(const CutChange &change, Cause cause)
        : m_change(change)
        , m_cause(cause)
    {
    }

    bool isPending() const
    {
        return m_change.kind == CutChange::Kind::RaidCreation
            || m_change.kind == CutChange::Kind::RaidRemoval;
    }
    Cause cause() const { return m_cause; }
    const CutChange &change() const { return m_change; }
    QString deviceId() const { return isPending() ? m_change.deviceId : QString(); }
    /// The change, its enclosure named @p name.
    CutChange changeNamed(const QString &name) const
    {
        CutChange named = m_change;
        named.name = name;
        return named;
    }

    /// The rescan asked for once what hid the result is over (the service came back, the enclosure answers
    /// again); 0 until then. Until that rescan has answered, the enclosure is listed as the window read it
    /// before, which tells nothing of the change.
    quint64 rescanOnceBack() const { return m_rescanOnceBack; }
    void setRescanOnceBack(quint64 request) { m_rescanOnceBack = request; }

private:
    CutChange m_change;
    Cause m_cause = Cause::ServiceWent;
    quint64 m_rescanOnceBack = 0;
};
