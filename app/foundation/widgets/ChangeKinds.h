#pragma once

#include "ChangeNotice.h"
#include "CutChanges.h"
#include "DeviceRecords.h"

#include <QList>
#include <QString>

/**
 * What the window can read of one enclosure to tell a change's outcome: what it listed of it, and what it
 * asks it. Every read says false (or gives nothing) where it cannot be read.
 */
class EnclosureReader
{
public:
    virtual ~EnclosureReader() = default;
    /// The enclosure's record; none where it is not read.
    virtual const _CONTROLLER_INFO *record() = 0;
    /// The name the enclosure reports; empty where it is not read.
    virtual QString name() = 0;
    /// A disk's role as the enclosure shows it, and for a dedicated spare its group's RAID slot.
    virtual bool diskRole(int diskSlot, RURIRER_DISKTYPE &type, int &raidSlot) = 0;
    virtual bool audioAlert(bool &on) = 0;
    virtual bool fanMode(RURIRER_FAN_MODE &mode) = 0;
    virtual bool warningTemperature(uchar &celsius) = 0;
    virtual bool scrubbingSchedule(_RAID_SCRUBBING_TIME &schedule) = 0;
};

/// What an enclosure shows of a change, and the parts of it the change's rows name.
struct ChangeOutcome
{
    CutChange::Shown shown = CutChange::Shown::Unreadable;
    /// A change of one group: its RAID slot now, and the group as it reads now.
    int groupSlot = -1;
    _RAID_PORT group {};
    /// A creation: the RAID slots (now) of the groups over the requested disks. A removal: the RAID slots
    /// (before) of the listed groups gone, and of those still there (notDone).
    QList<int> done;
    QList<int> notDone;
    /// A spare change: the disks that hold the role asked for.
    QList<CutChange::Spare> held;

    bool isMade() const { return shown == CutChange::Shown::Made; }
    bool isKnown() const { return shown != CutChange::Shown::Unreadable; }
};

/// Where the rows of a change's outcome go: the event log of the enclosure it was read from (GUI thread).
class ChangeRows
{
public:
    virtual ~ChangeRows() = default;
    /// A row of @p code with its two values (a RAID slot, a disk slot, a setting).
    virtual void log(uint code, int first, int second) = 0;
    /// A row of a RAID creation or removal, naming its groups as the record before the change held them.
    virtual void logAsBefore(const CutChange &change, uint code, int raidSlot) = 0;
    /// The newest of @p codes the enclosure's, or its group's (by serial), rows hold; 0 where none.
    virtual int newestEnclosureEvent(const QList<int> &codes) = 0;
    virtual int newestGroupEvent(const QString &serial, const QList<int> &codes) = 0;
    /// The group created in @p raidSlot: its state is told, where a member went since.
    virtual void tellStateOfMadeGroup(int raidSlot) = 0;
    /// The group created in @p raidSlot is to be formatted: the reminder follows the box.
    virtual void remindToFormat(int raidSlot) = 0;
    /// Whether no row told yet that the group @p before (as the record before the change held it) went.
    virtual bool removalNotToldYet(const _RAID_PORT &before) = 0;
    /// The task started in @p raidSlot is logged: no pass of this run logs its start again.
    virtual void taskStartLogged(int raidSlot) = 0;
    /// The task the change started in the group @p serial is the library's to end, whether it is over
    /// already or not: it logs the end of the task begun by @p startCode and grows the volume by what the
    /// pool grew from @p poolBytesBefore.
    virtual void handOverTask(const QString &serial, int startCode, quint64 poolBytesBefore) = 0;
    /// The task this run sent to the group @p serial, its answer lost, is made: true where its end is not
    /// told yet, and the library ends it then (CZELKRaidAPI::takeOverSentGroupTask).
    virtual bool takeOverSentTask(const QString &serial) = 0;
    /// The task this run sent to the group @p serial, its answer lost, is not made: what was noted of it as
    /// sent goes (CZELKRaidAPI::forgetGroupTask), so that no later task of the enclosure's own is told as it.
    virtual void forgetSentTask(const QString &serial) = 0;
    /// The enclosure runs an expansion in place (its group's disks replaced one by one): the end of the
    /// synchronisation it runs as is logged as that expansion's.
    virtual void inPlaceExpansionRuns() = 0;
};

/**
 * How a kind of change is concluded once its outcome was hidden from the window: how it is read from the
 * enclosure, the rows that log it, and the words that say it. One for each CutChange::Kind.
 */
class ChangeKind
{
public:
    /// What hid the outcome: the program's end (told at the next start), the disk-access service that went,
    /// the enclosure that left, or one that answered nothing until the change's own wait (its progress, or
    /// the follow of its lost answer) gave up on it.
    enum class Hidden { ServiceWent, EnclosureLeft, AnswerAwaited, ProgramEnded };

    virtual ~ChangeKind() = default;
    static const ChangeKind &of(CutChange::Kind kind);

    /// Whether the enclosure shows its outcome at all (else it is told not known, with what to look at).
    virtual bool isRead() const { return true; }
    /// Whether it is read by asking the enclosure (off the GUI thread), not from the record the window
    /// listed.
    virtual bool asksEnclosure() const { return false; }
    /// A change of the enclosure's RAID groups: read once no RAID change of the run awaits its own reading.
    virtual bool changesGroups() const { return false; }
    /// Whether a call of it whose answer was lost is followed until the enclosure answers again, and read
    /// then (ApplyHelper::followLostAnswer): one read from the record and name alone.
    virtual bool followsLostAnswer() const { return false; }

    /// What the enclosure shows of @p change.
    virtual ChangeOutcome judge(const CutChange &change, EnclosureReader &enclosure) const = 0;
    /// Writes the rows of @p outcome, once: none again of a change a start concluded before it was cut
    /// (CutChange::concluded), but what that start could not end.
    void writeRows(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden,
                   ChangeRows &rows) const;
    /// The box that tells @p outcome: made, not made, or not known and what to look at.
    ChangeNotice notice(const CutChange &change, const ChangeOutcome &outcome,
                        Hidden hidden = Hidden::ProgramEnded) const;
    /// The box's markup while a change waits for its enclosure @p enclosure (its name as shown, as markup) to
    /// answer past its own wait: its outcome is told (Hidden::AnswerAwaited) once the enclosure answers
    /// again.
    static QString awaitedText(const QString &enclosure);
    /// That box, titled @p title, for the enclosure named @p enclosure as the window shows it.
    static ChangeNotice awaitedNotice(const QString &title, const QString &enclosure);

protected:
    /// The rows of @p outcome of a change not concluded before.
    virtual void rowsOf(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden,
                        ChangeRows &rows) const;
    /// What a change concluded before still asks of the rows.
    virtual void rowsOnceConcluded(const CutChange &change, const ChangeOutcome &outcome,
                                   ChangeRows &rows) const;
    /// The box of an outcome read.
    virtual ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const = 0;
};
