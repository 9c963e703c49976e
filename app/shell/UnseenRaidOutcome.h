#pragma once

#include "CutChanges.h"
#include "DeviceRecords.h"

#include <QList>
#include <QMap>
#include <QString>

/**
 * A RAID creation or removal whose result was never seen: the disk-access service went while
 * the window waited for it, or the enclosure itself, and with them the requests in flight and the
 * enclosure's snapshots the change would have shown in. The request and the enclosure's record from
 * before are kept; the enclosure's groups, read again once it is back, tell what took effect.
 */
class UnseenRaidOutcome
{
public:
    enum class Kind { None, Creation, Removal };
    /// What hid the result: the service, the enclosure that left (whose box was told already), the
    /// enclosure that answered nothing until the progress gave up on it (its box told already too), or the
    /// program's end (told at the next start).
    enum class Cause { ServiceWent, EnclosureLeft, AnswerAwaited, ProgramEnded };

    struct Judgement
    {
        /// Creation: the RAID slots (in the record read again) of the groups over the requested
        /// disks. Removal: the RAID slots (in the record from before) of the listed groups now gone.
        QList<int> done;
        /// Removal: the RAID slots (in the record from before) of the listed groups still there.
        QList<int> notDone;
        bool tookEffect() const { return !done.isEmpty() && notDone.isEmpty(); }
    };

    UnseenRaidOutcome() = default;
    static UnseenRaidOutcome creation(const _CONTROLLER_INFO &before, const _RAID_VOLUME &request,
                                      Cause cause = Cause::ServiceWent);
    static UnseenRaidOutcome removal(const _CONTROLLER_INFO &before, const _RAID_DELETEINFO &request,
                                     Cause cause = Cause::ServiceWent);

    Kind kind() const { return m_kind; }
    Cause cause() const { return m_cause; }
    bool isPending() const { return m_kind != Kind::None; }
    QString deviceId() const;
    const _CONTROLLER_INFO &before() const { return m_before; }
    const _RAID_VOLUME &creationRequest() const { return m_creation; }
    const _RAID_DELETEINFO &removalRequest() const { return m_removal; }

    /// Removal: the number the window named each group by (by serial) when the change was sent.
    const QMap<QString, int> &groupNumbers() const { return m_groupNumbers; }
    void setGroupNumbers(const QMap<QString, int> &numbers) { m_groupNumbers = numbers; }

    /// What the enclosure's record @p now shows of the request.
    Judgement judge(const _CONTROLLER_INFO &now) const;

    /// The change as the program's exit notes it for the next start, the enclosure named @p name.
    CutChange cutChange(const QString &name) const;
    /// The change a program's exit noted; none for another kind of change or a record that is not whole.
    static UnseenRaidOutcome ofCutChange(const CutChange &change);

    /// The rescan asked for once what hid the result is over (the service came back, the enclosure answers
    /// again); 0 until then. Until that rescan has answered, the enclosure is listed as the window read it
    /// before, which tells nothing of the change.
    quint64 rescanOnceBack() const { return m_rescanOnceBack; }
    void setRescanOnceBack(quint64 request) { m_rescanOnceBack = request; }

private:
    Kind m_kind = Kind::None;
    Cause m_cause = Cause::ServiceWent;
    _CONTROLLER_INFO m_before {};
    _RAID_VOLUME m_creation {};
    _RAID_DELETEINFO m_removal {};
    QMap<QString, int> m_groupNumbers;
    quint64 m_rescanOnceBack = 0;
};
