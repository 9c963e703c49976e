/*
 * Settles what became of a change sent to an enclosure when its outcome was hidden, and turns that
 * into log rows and a notice for the user. ChangeKind::of() picks one shared object per kind of
 * change; its judge() reads the enclosure through an EnclosureReader and returns a ChangeOutcome,
 * which then goes to writeRows() and notice(). Both depend on that outcome, so judge() has to come
 * first. The objects keep nothing of a single change: the CutChange carries what was asked, and
 * the ChangeOutcome what was found, such as the slot and a copy of the group. An outcome can be
 * made, not made or unknown, and notice() words the unknown one itself, so the kinds' told()
 * methods only tell the other two.
 */
#include "ChangeKinds.h"

#include "PlainText.h"
#include "RaidChangeOutcome.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using Kind = CutChange::Kind;
using Shown = CutChange::Shown;
using Hidden = ChangeKind::Hidden;

// For something that was really read. Where nothing could be read, the judge() methods leave
// ChangeOutcome::shown alone, so that the outcome stays unknown and does not count as not made.
Shown shownIf(bool made)
{
    return made ? Shown::Made : Shown::NotMade;
}

/// A name from a device or the user, as text inside a box's rich text.
QString named(const QString &name)
{
    // The notices pass through Qcommon::richText(), where an angle bracket or an ampersand in a
    // name would be read as markup and could swallow part of the sentence.
    return name.toHtmlEscaped();
}

/// How the next start says what the enclosure shows of a change that is no change of its RAID groups.
struct Words
{
    // Both texts are kept untranslated and looked up at each of(), so a static Words stays right
    // when the language changes while the program runs.
    const char *made;
    const char *notMade;

    QString of(bool isMade) const
    {
        // The context must be the one given to QT_TRANSLATE_NOOP where the texts are written. With
        // another one the lookup finds nothing and the English source text is shown.
        return QCoreApplication::translate("CutChange", isMade ? made : notMade);
    }
};

/// The words of an outcome by what hid it: the program's end, told at the next start, or an enclosure that
/// answered only after the change's own wait gave up on it, told in the run that sent it.
const Words &wordsFor(Hidden hidden, const Words &ended, const Words &answeredAgain)
{
    // Only AnswerAwaited picks the second set; any other cause gets the first. The result refers
    // to one of the arguments, so both have to outlive its use, as the callers' static tables and
    // members do.
    return hidden == Hidden::AnswerAwaited ? answeredAgain : ended;
}

// This text and the next three serve an outcome that stays unknown. ChangeKind::notice() picks
// among them by changesGroups() and by what hid the outcome, and fills %1 with the enclosure's
// name.
const char *const kNotKnown = QT_TRANSLATE_NOOP(
    "CutChange",
    "Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the "
    "enclosure took them is not known: look at its settings.");

const char *const kGroupsNotKnown = QT_TRANSLATE_NOOP(
    "CutChange",
    "Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made "
    "the change is not known: look at its RAID groups.");

const char *const kNotKnownOnceAnswered = QT_TRANSLATE_NOOP(
    "CutChange",
    "%1 answers again, but whether it took the new settings is not known: look at its settings.");

const char *const kGroupsNotKnownOnceAnswered = QT_TRANSLATE_NOOP(
    "CutChange", "%1 answers again, but whether it made the change is not known: look at its RAID groups.");

// Told while the answer is still missing, before anything is judged; awaitedText() and
// awaitedNotice() use it, notice() does not.
const char *const kAwaited = QT_TRANSLATE_NOOP(
    "CutChange",
    "%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the "
    "enclosure answers again.");

// The flag chooses only the icon: an unknown or awaited outcome passes false and so gets the
// warning. The text is taken as rich text, so names in it must have gone through named() before.
ChangeNotice noticeOf(const QString &text, bool made, const QString &title = QStringLiteral("Zelk Halvenor"))
{
    return { title, Qcommon::richText(text), made ? QMessageBox::Information : QMessageBox::Warning };
}

/// A change whose outcome the enclosure cannot show: the settings it did not answer for, or a RAID
/// configuration other than a creation or removal.
class NotShown : public ChangeKind
{
public:
    // Within this file the flag decides which of the not-known texts notice() takes, the one that
    // points to the RAID groups or the one that points to the settings.
    explicit NotShown(bool ofGroups)
        : m_ofGroups(ofGroups)
    {
    }
    bool isRead() const override { return false; }
    bool changesGroups() const override { return m_ofGroups; }
    // An outcome left as constructed is unknown, which makes notice() use its general text.
    ChangeOutcome judge(const CutChange &, EnclosureReader &) const override { return {}; }

protected:
    // notice() calls told() for known outcomes only, and judge() above gives none, so this empty
    // notice does not reach the user by that way.
    ChangeNotice told(const CutChange &, const ChangeOutcome &, Hidden) const override { return {}; }

private:
    bool m_ofGroups;
};

// A new name of the enclosure itself. CutChange::target is the name asked for and CutChange::name
// the one the texts call the enclosure by; the comparison is exact, case included.
class Rename : public ChangeKind
{
public:
    bool followsLostAnswer() const override { return true; }
    ChangeOutcome judge(const CutChange &change, EnclosureReader &enclosure) const override
    {
        ChangeOutcome outcome;
        // An empty name counts as no answer. Comparing it would report the rename as not made
        // although nothing was read.
        const QString name = enclosure.name();
        if (!name.isEmpty())
            outcome.shown = shownIf(name == change.target);
        return outcome;
    }

protected:
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        static const Words ended {
            QT_TRANSLATE_NOOP("CutChange",
                              "Zelk Halvenor ended while %1 was being renamed. Now that it has been read "
                              "again, the enclosure shows its new name, %2."),
            QT_TRANSLATE_NOOP("CutChange",
                              "Zelk Halvenor ended while %1 was being renamed. Now that it has been read "
                              "again, the enclosure still shows its old name. Please try again."),
        };
        static const Words answeredAgain {
            QT_TRANSLATE_NOOP("CutChange", "%1 answers again, and it shows its new name, %2."),
            QT_TRANSLATE_NOOP("CutChange",
                              "%1 answers again, and it still shows its old name. Please try again."),
        };
        const Words &words = wordsFor(hidden, ended, answeredAgain);
        // The two texts take different numbers of arguments: only the made one has a %2, and
        // QString::arg() warns about an argument without a place. Both names go in with one call,
        // so a %2 inside the enclosure's name is not replaced by the new name.
        const QString text = outcome.isMade() ? words.of(true).arg(named(change.name), named(change.target))
                                              : words.of(false).arg(named(change.name));
        // The title is looked up in the DeviceNaming context, unlike the text. Changing the
        // context here without the translations would show it in English.
        return noticeOf(text, outcome.isMade(), QCoreApplication::translate("DeviceNaming", "Rename Device"));
    }
};

/// A change of one group (by its serial, the change's target), read from the group as the enclosure's
/// record lists it; nothing is read of a group gone meanwhile.
class OfGroup : public ChangeKind
{
public:
    bool followsLostAnswer() const override { return true; }
    ChangeOutcome judge(const CutChange &change, EnclosureReader &enclosure) const override
    {
        ChangeOutcome outcome;
        const _CONTROLLER_INFO *now = enclosure.record();
        // The outcome stays unknown in three cases: no record, an empty target, or no valid group
        // with that serial. The empty target is kept out because it would match a valid group
        // whose serial is blank.
        for (int slot = 0; now && slot < RuriRer::kRaidSlots && !change.target.isEmpty(); ++slot) {
            // Groups are found by serial and not by a remembered slot, so a group listed in
            // another slot than before is still found. The serial is trimmed before it is
            // compared, so the target has to be trimmed as well.
            const _RAID_PORT &group = now->raidPorts[slot];
            if (group.valid == 1
                && RuriRer::trimmedText(group.serial, sizeof group.serial) == change.target) {
                // Slot and group are kept whether or not the change holds: the row and notice
                // methods get no reader and work from this copy.
                outcome.groupSlot = slot;
                outcome.group = group;
                outcome.shown = shownIf(holds(change, group));
                break;
            }
        }
        return outcome;
    }

protected:
    /// Whether @p group shows the change.
    virtual bool holds(const CutChange &change, const _RAID_PORT &group) const = 0;
    /// The number the window shows the group by.
    static QString groupOf(const CutChange &change, const ChangeOutcome &outcome)
    {
        // The slot is a place in the enclosure's record, not the number the user knows; the
        // settings turn device, serial and slot into that number. The slot is set only where the
        // group was found, which holds in told(), as it is called for known outcomes only.
        return QString::number(RuriRerSettings::getInstance()->shownRAIDGroupNumber(
            change.deviceId, change.target, outcome.groupSlot));
    }
};

// A new resync priority of one group. CutChange::value holds it in the terms of
// RuriRer::resyncPriorityOf(), not as the byte in the enclosure's record.
class ResyncPriority : public OfGroup
{
public:
    void rowsOf(const CutChange &, const ChangeOutcome &outcome, Hidden, ChangeRows &rows) const override
    {
        // The row takes the byte as the enclosure reports it, not the converted value that holds()
        // compares.
        if (outcome.isMade())
            rows.log(53, outcome.groupSlot, outcome.group.resyncPriority);
    }

protected:
    bool holds(const CutChange &change, const _RAID_PORT &group) const override
    {
        // The conversion has to come first: a raw byte set against change.value could report a
        // priority the enclosure took as not made.
        return RuriRer::resyncPriorityOf(group.resyncPriority) == change.value;
    }
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        static const Words ended {
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being "
                "changed. Now that it has been read again, the enclosure shows the new priority."),
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now "
                "that it has been read again, the enclosure still shows the priority it had. Please try "
                "again."),
        };
        static const Words answeredAgain {
            QT_TRANSLATE_NOOP("CutChange",
                              "%2 answers again, and it shows the new resync priority of RAID Group %1."),
            QT_TRANSLATE_NOOP("CutChange",
                              "%2 answers again, and it still shows the resync priority RAID Group %1 had. "
                              "Please try again."),
        };
        // In these texts %1 is the group and %2 the enclosure, the other way round than in the
        // texts of the other group changes. The order of the arguments follows that, so do not
        // copy it from there.
        return noticeOf(wordsFor(hidden, ended, answeredAgain)
                            .of(outcome.isMade())
                            .arg(named(groupOf(change, outcome)), named(change.name)),
                        outcome.isMade(), QCoreApplication::translate("PrioritySetting", "Resync Priority"));
    }
};

// A new over-provisioning percentage of one group, compared and logged as it stands, without the
// conversion that the resync priority needs.
class OverProvisioning : public OfGroup
{
public:
    void rowsOf(const CutChange &change, const ChangeOutcome &outcome, Hidden,
                ChangeRows &rows) const override
    {
        // For a made change the value asked for is also what the enclosure shows, as holds() found
        // the two equal; either could be logged.
        if (outcome.isMade())
            rows.log(121, outcome.groupSlot, change.value);
    }

protected:
    bool holds(const CutChange &change, const _RAID_PORT &group) const override
    {
        return group.overProvisioning == change.value;
    }
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        static const Words ended {
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was "
                "being changed. Now that it has been read again, the enclosure shows the new "
                "percentage."),
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was "
                "being changed. Now that it has been read again, the enclosure still shows the "
                "percentage it had. Please try again."),
        };
        static const Words answeredAgain {
            QT_TRANSLATE_NOOP(
                "CutChange",
                "%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2."),
            QT_TRANSLATE_NOOP("CutChange",
                              "%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 "
                              "had. Please try again."),
        };
        return noticeOf(wordsFor(hidden, ended, answeredAgain)
                            .of(outcome.isMade())
                            .arg(named(change.name), named(groupOf(change, outcome))),
                        outcome.isMade());
    }
};

/// An expansion or migration: shown where the group runs it, or holds every disk added (and, migrated, has
/// the RAID type asked for).
class GroupTask : public OfGroup
{
public:
    // True for an expansion, false for a migration. The flag selects the running status, the row
    // codes, the words and the title.
    explicit GroupTask(bool expansion)
        : m_expansion(expansion)
    {
    }
    bool changesGroups() const override { return true; }
    void rowsOf(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden,
                ChangeRows &rows) const override
    {
        // This call does more than test: for a change this run sent, it also forgets the task when
        // it was read as not made. It must therefore stay ahead of everything else, even where no
        // row follows.
        if (!isMade(change, outcome, hidden, rows))
            return;
        // Sent by this run: a pass that saw it run and end told it whole already.
        const bool sentHere = hidden == Hidden::AnswerAwaited;
        if (sentHere && !rows.takeOverSentTask(change.target))
            return;
        // Its start is logged by a pass that sees the group run it, in this run or the one cut: once, and no
        // pass of this run logs it again.
        if (rows.newestGroupEvent(change.target, codes()) != codes().first()) {
            // For an expansion the codes are 87, 85 and 88. With 87 as the newest of them the
            // start is in the log and nothing is written; with 85 or 88 as the newest, 87 is
            // written. The last value is the RAID type for a migration and 0 for an expansion.
            rows.log(uint(codes().first()), outcome.groupSlot, m_expansion ? 0 : outcome.group.raidType);
            // The group need not be running its task any more: holds() also accepts one whose
            // members are all there with the task over. Only a group still in a task status has
            // its start marked as logged.
            if (RuriRer::isTaskStatus(outcome.group.status))
                rows.taskStartLogged(outcome.groupSlot);
        }
        // A task of this run was taken over above and must not be handed over a second time. Any
        // other goes over with the code of its start and the pool size from before the change.
        if (!sentHere)
            rows.handOverTask(change.target, codes().first(), change.poolBytesBefore);
    }
    // Reached in place of rowsOf() when the change is already concluded, and writes no row. A
    // migration, for example, is handed over while 83 is its newest row and left alone once that
    // is 81 or 84.
    void rowsOnceConcluded(const CutChange &change, const ChangeOutcome &outcome,
                           ChangeRows &rows) const override
    {
        // Its start is logged; its end too where the start is not the newest. The library of this run is
        // told of a task not ended.
        if (outcome.isMade() && rows.newestGroupEvent(change.target, codes()) == codes().first())
            rows.handOverTask(change.target, codes().first(), change.poolBytesBefore);
    }

protected:
    /// Whether @p outcome is made. One this run sent, its answer lost (its sender left it to the window, as
    /// an enclosure out of reach might yet show it made), read not made is forgotten as sent.
    static bool isMade(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden, ChangeRows &rows)
    {
        // An unknown outcome must not end up here: if the enclosure could not be read, the task
        // stays noted as sent, since a later reading can still show it made.
        if (!outcome.isMade() && outcome.isKnown() && hidden == Hidden::AnswerAwaited)
            rows.forgetSentTask(change.target);
        return outcome.isMade();
    }
    bool holds(const CutChange &change, const _RAID_PORT &group) const override
    {
        // While the task runs, its status settles the question, and neither the disks nor the RAID
        // type are looked at.
        if (group.status == (m_expansion ? RURIRER_RAIDSTATUS_EXPANDING : RURIRER_RAIDSTATUS_MIGRATING))
            return true;
        // Without the running status the result itself has to show. A migration with value 5 and
        // request bytes 3 and 4 holds only where the group has RAID type 5 and present members on
        // ports 3 and 4; for an expansion the type is not compared.
        return (m_expansion || group.raidType == change.value) && holdsAll(group, change.request);
    }
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        static const Words expanded {
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has "
                "been read again, the enclosure shows the expansion."),
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has "
                "been read again, the enclosure shows the RAID group as it was. Please try again."),
        };
        static const Words migrated {
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has "
                "been read again, the enclosure shows the migration."),
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has "
                "been read again, the enclosure shows the RAID group as it was. Please try again."),
        };
        // One text for both tables: a task that was not made leaves the same thing to say whether
        // it was an expansion or a migration.
        static const char *const asItWas = QT_TRANSLATE_NOOP(
            "CutChange", "%1 answers again, and it shows RAID Group %2 as it was. Please try again.");
        static const Words expandedOnceAnswered {
            QT_TRANSLATE_NOOP("CutChange", "%1 answers again, and it shows the expansion of RAID Group %2."),
            asItWas,
        };
        static const Words migratedOnceAnswered {
            QT_TRANSLATE_NOOP("CutChange", "%1 answers again, and it shows the migration of RAID Group %2."),
            asItWas,
        };
        const Words &words = m_expansion ? wordsFor(hidden, expanded, expandedOnceAnswered)
                                         : wordsFor(hidden, migrated, migratedOnceAnswered);
        return noticeOf(words.of(outcome.isMade()).arg(named(change.name), named(groupOf(change, outcome))),
                        outcome.isMade(),
                        RaidChangeOutcome::titleOf(m_expansion ? RaidChangeOutcome::Change::Expansion
                                                               : RaidChangeOutcome::Change::Migration));
    }

private:
    /// The rows of its start, its end and its failure.
    QList<int> codes() const { return m_expansion ? QList<int> { 87, 85, 88 } : QList<int> { 83, 81, 84 }; }
    /// Whether every disk slot in @p added is a member of @p group.
    static bool holdsAll(const _RAID_PORT &group, const QByteArray &added)
    {
        // The count comes from the enclosure's record. Capping it at the size of the member array
        // keeps the loop below inside that array whatever the record says.
        const int members = std::min<int>(group.memberCount, RuriRer::kRaidMembers);
        for (const char slot : added) {
            bool held = false;
            // The cast matters where char is signed: a slot byte of 200 would otherwise compare as
            // -56 and match no port. The loop stops at the first member that fits.
            for (int m = 0; m < members && !held; ++m)
                held = group.members[m].present == 1 && group.members[m].port == uchar(slot);
            if (!held)
                return false;
        }
        // With no disk listed the loop has checked nothing. Returning true then would make an
        // expansion without disks count as made at once.
        return !added.isEmpty();
    }

    bool m_expansion;
};

/// An expansion in place, once every disk of the group was replaced by a larger one: shown where the group
/// runs it, or holds more than it did (CutChange::value, its capacity before). It runs as a synchronisation:
/// no pass logs its start, so its row is written here, once, and the library ends it.
class InPlaceExpansion : public GroupTask
{
public:
    // Words, title and the handling of a sent task are those of an ordinary expansion; holds() and
    // both row methods are replaced below.
    InPlaceExpansion()
        : GroupTask(true)
    {
    }
    void rowsOf(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden,
                ChangeRows &rows) const override
    {
        if (!isMade(change, outcome, hidden, rows))
            return;
        // The result of takeOverSentTask() is left unused, unlike in GroupTask::rowsOf(), since
        // the row below is due either way. The hand-over passes 0 where GroupTask passes the code
        // of the logged start.
        if (hidden == Hidden::AnswerAwaited)
            rows.takeOverSentTask(change.target);
        else
            rows.handOverTask(change.target, 0, change.poolBytesBefore);
        // Known made only now (its sender marks only one it saw made): a synchronisation still to end tells
        // its end. One over already ends none, and a mark would take a later one for it.
        if (outcome.group.status == RURIRER_RAIDSTATUS_SYNCHRONIZING)
            rows.inPlaceExpansionRuns();
        // Nothing here looks whether the row exists already, so each call for a made change writes
        // one. Calling this twice for the same change would log it twice.
        rows.log(89, outcome.groupSlot, 0);
    }
    // The inherited method hands the task over when row 87 is the newest. This kind writes 89
    // instead, so an 87 found there would not be its own, and nothing is done.
    void rowsOnceConcluded(const CutChange &, const ChangeOutcome &, ChangeRows &) const override { }

protected:
    // Either status is enough; otherwise the capacity decides. With 4000 before and 8000 now the
    // change is made, with 4000 in both it is not. A value of 0 gives no capacity to compare with
    // and is excluded, as a group of any size would be larger; a negative one would turn into a
    // huge number in the cast.
    bool holds(const CutChange &change, const _RAID_PORT &group) const override
    {
        // Asked of a Normal group: one that runs a task now runs this one.
        return group.status == RURIRER_RAIDSTATUS_EXPANDING
            || group.status == RURIRER_RAIDSTATUS_SYNCHRONIZING
            || (change.value > 0 && group.capacity > quint32(change.value));
    }
};

/// A spare change: made where every disk holds the role asked for; nothing is read where a disk is gone.
class Spares : public ChangeKind
{
public:
    ChangeOutcome judge(const CutChange &change, EnclosureReader &enclosure) const override
    {
        ChangeOutcome outcome;
        const QList<CutChange::Spare> asked = change.spares();
        bool all = true;
        for (const CutChange::Spare &spare : asked) {
            RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
            int slot = -1;
            // One disk that cannot be read makes the whole outcome unknown. The disks collected so
            // far are dropped with it, so rowsOf() logs none of them.
            if (!enclosure.diskRole(spare.diskSlot, type, slot))
                return {};
            if (!CutChange::holdsAsAsked(spare, type, slot))
                all = false;
            else
                outcome.held << spare;
        }
        // With no disk asked for, the flag is still true from its start, and the change would
        // count as made without anything having been read.
        if (!asked.isEmpty())
            outcome.shown = shownIf(all);
        return outcome;
    }
    // Goes by the disks held and not by isMade(), so rows can follow an outcome that is not made.
    // Of three disks asked for with two in their new role, the outcome is not made, yet those two
    // get their rows.
    void rowsOf(const CutChange &, const ChangeOutcome &outcome, Hidden, ChangeRows &rows) const override
    {
        // The run that sent the change logged none of its disks: those that took the role are logged now.
        for (const CutChange::Spare &spare : outcome.held)
            rows.log(spare.code, spare.raidSlot, spare.diskSlot);
    }

protected:
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        static const Words ended {
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it "
                "has been read again, the enclosure shows the new spare disks."),
            QT_TRANSLATE_NOOP(
                "CutChange",
                "Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it "
                "has been read again, the enclosure does not show all of the changes. Look at "
                "its spare disks and try again."),
        };
        static const Words answeredAgain {
            QT_TRANSLATE_NOOP("CutChange", "%1 answers again, and it shows the new spare disks."),
            QT_TRANSLATE_NOOP("CutChange",
                              "%1 answers again, and it does not show all of the changes. Look at its spare "
                              "disks and try again."),
        };
        return noticeOf(wordsFor(hidden, ended, answeredAgain).of(outcome.isMade()).arg(named(change.name)),
                        outcome.isMade());
    }
};

/// An option the enclosure is asked for again (off the GUI thread): made where it reports the setting
/// asked for (CutChange::settingOf()).
class Option : public ChangeKind
{
public:
    /// The setting as the enclosure reports it; empty where it does not answer.
    using Read = QByteArray (*)(EnclosureReader &);
    // A row code of 0 means that no row is written. The words are those for the program's end; the
    // ones for an enclosure that answers again are the same for all options and stand in told().
    Option(Read read, uint rowCode, Words words)
        : m_read(read)
        , m_rowCode(rowCode)
        , m_words(words)
    {
    }
    bool asksEnclosure() const override { return true; }
    bool followsLostAnswer() const override { return true; }
    ChangeOutcome judge(const CutChange &change, EnclosureReader &enclosure) const override
    {
        ChangeOutcome outcome;
        // Empty bytes are the sign for no answer and leave the outcome unknown.
        // CutChange::settingOf() must therefore not give an empty result for a real setting, not
        // even for one that is off or zero.
        const QByteArray now = m_read(enclosure);
        if (!now.isEmpty())
            outcome.shown = shownIf(same(now, change.request));
        return outcome;
    }
    // The row takes CutChange::value, while judge() compared CutChange::request: the two carry the
    // setting in different forms, and both have to be filled for a kind that has a row.
    void rowsOf(const CutChange &change, const ChangeOutcome &outcome, Hidden,
                ChangeRows &rows) const override
    {
        // The audio alert and the scrubbing schedule have none.
        if (outcome.isMade() && m_rowCode != 0)
            rows.log(m_rowCode, change.value, 0);
    }

    // Turns a typed getter of EnclosureReader into the plain function pointer that the constructor
    // takes. Type and getter are template arguments, so the instance needs no state. The bytes
    // come from CutChange::settingOf(), and the request must be written in that same form for
    // same() to find them equal.
    template<class Setting, bool (EnclosureReader::*get)(Setting &)>
    static QByteArray read(EnclosureReader &enclosure)
    {
        // Zeroed first, so that a field the getter leaves alone does not bring a random value into
        // the comparison.
        Setting setting {};
        return (enclosure.*get)(setting) ? CutChange::settingOf(setting) : QByteArray();
    }

protected:
    // Compares byte for byte, which suits a setting whose every byte counts. A type with fields
    // that may differ without meaning needs its own version, as Schedule has.
    virtual bool same(const QByteArray &now, const QByteArray &asked) const { return now == asked; }
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        static const Words answeredAgain {
            QT_TRANSLATE_NOOP("CutChange", "%1 answers again, and it shows the new setting."),
            QT_TRANSLATE_NOOP("CutChange",
                              "%1 answers again, and it still shows the setting it had. Please try again."),
        };
        return noticeOf(wordsFor(hidden, m_words, answeredAgain).of(outcome.isMade()).arg(named(change.name)),
                        outcome.isMade());
    }

private:
    Read m_read;
    uint m_rowCode;
    // A copy, as the constructor is given a temporary; wordsFor() hands out a reference to this
    // member.
    Words m_words;
};

/// A scrubbing schedule: the same where it runs the scrub at the same times, the fields it does not use
/// left as the enclosure keeps them.
class Schedule : public Option
{
public:
    using Option::Option;

protected:
    bool same(const QByteArray &a, const QByteArray &b) const override
    {
        _RAID_SCRUBBING_TIME x {};
        _RAID_SCRUBBING_TIME y {};
        // Must stay ahead of the copying: from a shorter array memcpy() would read past the end.
        // Bytes of another size are not taken for a schedule and count as different.
        if (a.size() != int(sizeof x) || b.size() != int(sizeof y))
            return false;
        // Copied out and not cast, since the bytes of a QByteArray need not be aligned for the
        // struct.
        std::memcpy(&x, a.constData(), sizeof x);
        std::memcpy(&y, b.constData(), sizeof y);
        // Two schedules that are both off are the same whatever times they hold, and one on and
        // one off differ. Past this point both are on.
        if (x.enabled != y.enabled || !x.enabled)
            return x.enabled == y.enabled;
        // The weekday counts only at frequency 0 and the day of the month only at 2. Two schedules
        // for 03:00 on weekday 1 with month days 1 and 15 are the same at frequency 0 but differ
        // at frequency 2.
        return x.frequency == y.frequency && x.hour == y.hour && x.minute == y.minute
            && (x.frequency != 0 || x.weekDay == y.weekDay) && (x.frequency != 2 || x.monthDay == y.monthDay);
    }
};

/// A RAID creation or removal, read from the groups the enclosure lists against its record from before
/// the change (CutChange::before) and the request.
class GroupsMadeOrRemoved : public ChangeKind
{
public:
    // True for a creation, false for a removal. The flag selects how the records are compared,
    // which rows are written and which table of words is used.
    explicit GroupsMadeOrRemoved(bool creation)
        : m_creation(creation)
    {
    }
    bool changesGroups() const override { return true; }
    ChangeOutcome judge(const CutChange &change, EnclosureReader &enclosure) const override
    {
        const _CONTROLLER_INFO *now = enclosure.record();
        const auto before = std::make_unique<_CONTROLLER_INFO>();
        // A record that is not whole shows nothing.
        if (!now || !change.recordBefore(*before))
            return {};
        return m_creation ? created(change, *before, *now) : removed(change, *before, *now);
    }
    void rowsOf(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden,
                ChangeRows &rows) const override
    {
        // An unknown outcome gets no row at all, not even one of failure.
        if (!outcome.isKnown())
            return;
        // The exit may have logged the outcome as it waited for a pass: the newest of the change's rows is
        // its start where it did not. Of the enclosure's: a group made had no serial when its start was
        // written.
        const QList<int> codes = m_creation ? QList<int> { 32, 33, 34 } : QList<int> { 35, 36, 37 };
        // The part after the first code holds the two outcome rows. For a creation after the
        // program's end, 32 as the newest row lets the outcome be logged, while 33 or 34 shows it
        // is in the log already. With any other cause the log is not asked and the rows are
        // written.
        const bool log
            = hidden != Hidden::ProgramEnded || !codes.mid(1).contains(rows.newestEnclosureEvent(codes));
        if (m_creation) {
            // No group was made, so there is no slot to name, and the single row for the failure
            // carries 0.
            if (log && outcome.done.isEmpty())
                rows.logAsBefore(change, 34, 0);
            for (int slot : outcome.done) {
                if (log) {
                    rows.logAsBefore(change, 33, slot);
                    rows.tellStateOfMadeGroup(slot);
                }
                // Stands outside the test for logging: a new group needs the reminder even where
                // its rows were written before.
                rows.remindToFormat(slot);
            }
            return;
        }
        const auto before = std::make_unique<_CONTROLLER_INFO>();
        // The rows of a removal need the earlier record, as the removed groups are no longer in
        // the present one. Without it none are written, not even for groups still there.
        if (!log || !change.recordBefore(*before))
            return;
        for (int slot : outcome.done) {
            // Asks about the group as it was before the change, since its slot may now be empty or
            // hold another group.
            if (rows.removalNotToldYet(before->raidPorts[slot]))
                rows.logAsBefore(change, 36, slot);
        }
        // Each group is told by itself: with three to remove and one still there, that one gets
        // 37, and the other two get 36 unless their removal was told before.
        for (int slot : outcome.notDone)
            rows.logAsBefore(change, 37, slot);
    }

protected:
    ChangeNotice told(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const override
    {
        // By what hid the outcome (ChangeKind::Hidden, in its order).
        static const Words created[] = {
            { QT_TRANSLATE_NOOP("CutChange",
                                "The Zelk Halvenor service stopped while the RAID group was being created on "
                                "%1. Now that it runs again, the enclosure shows the new RAID group."),
              QT_TRANSLATE_NOOP(
                  "CutChange",
                  "The Zelk Halvenor service stopped while the RAID group was being created on "
                  "%1. Now that it runs again, the enclosure shows no new RAID group. Please try "
                  "again.") },
            { QT_TRANSLATE_NOOP("CutChange", "%1 is connected again, and it shows the new RAID group."),
              QT_TRANSLATE_NOOP("CutChange",
                                "%1 is connected again, and it shows no new RAID group. Please try again.") },
            { QT_TRANSLATE_NOOP("CutChange", "%1 answers again, and it shows the new RAID group."),
              QT_TRANSLATE_NOOP("CutChange",
                                "%1 answers again, and it shows no new RAID group. Please try again.") },
            { QT_TRANSLATE_NOOP(
                  "CutChange",
                  "Zelk Halvenor ended while the RAID group was being created on %1. Now that it "
                  "has been read again, the enclosure shows the new RAID group."),
              QT_TRANSLATE_NOOP(
                  "CutChange",
                  "Zelk Halvenor ended while the RAID group was being created on %1. Now that it "
                  "has been read again, the enclosure shows no new RAID group. Please try again.") },
        };
        static const Words removed[] = {
            { QT_TRANSLATE_NOOP(
                  "CutChange",
                  "The Zelk Halvenor service stopped while the RAID group of %1 was being removed. "
                  "Now that it runs again, the enclosure shows that the RAID group was removed."),
              QT_TRANSLATE_NOOP(
                  "CutChange",
                  "The Zelk Halvenor service stopped while the RAID group of %1 was being removed. "
                  "Now that it runs again, the enclosure still shows the RAID group. Please try "
                  "again.") },
            { QT_TRANSLATE_NOOP("CutChange",
                                "%1 is connected again, and it shows that the RAID group was removed."),
              QT_TRANSLATE_NOOP(
                  "CutChange",
                  "%1 is connected again, and it still shows the RAID group. Please try again.") },
            { QT_TRANSLATE_NOOP("CutChange",
                                "%1 answers again, and it shows that the RAID group was removed."),
              QT_TRANSLATE_NOOP("CutChange",
                                "%1 answers again, and it still shows the RAID group. Please try again.") },
            { QT_TRANSLATE_NOOP(
                  "CutChange",
                  "Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has "
                  "been read again, the enclosure shows that the RAID group was removed."),
              QT_TRANSLATE_NOOP(
                  "CutChange",
                  "Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has "
                  "been read again, the enclosure still shows the RAID group. Please try again.") },
        };
        const bool made = outcome.isMade();
        // An enclosure that left said so when it left; a group it made once back is told by the reminder to
        // format it.
        if (m_creation && made && (hidden == Hidden::EnclosureLeft || hidden == Hidden::AnswerAwaited))
            return {};
        // The cause is used directly as the index. Both tables need one entry for each value of
        // Hidden in the order of the enum, so a value added or moved there has to be added or
        // moved in both; otherwise wrong words are shown or the index runs past the end.
        const Words &words = (m_creation ? created : removed)[int(hidden)];
        return noticeOf(words.of(made).arg(named(change.name)), made,
                        RaidChangeOutcome::titleOf(m_creation ? RaidChangeOutcome::Change::Creation
                                                              : RaidChangeOutcome::Change::Removal));
    }

private:
    // Name and serial both have to match, in a slot that is in use. The group's texts are trimmed
    // here, so the caller has to pass trimmed ones too.
    static bool sameGroup(const _RAID_PORT &group, const QString &name, const QString &serial)
    {
        return group.valid == 1 && RuriRer::trimmedText(group.name, sizeof group.name) == name
            && RuriRer::trimmedText(group.serial, sizeof group.serial) == serial;
    }
    /// A group that was not there before, over every requested disk.
    static ChangeOutcome created(const CutChange &change, const _CONTROLLER_INFO &before,
                                 const _CONTROLLER_INFO &now)
    {
        ChangeOutcome outcome;
        _RAID_VOLUME request {};
        // Without a readable request there is nothing to look for, so the outcome stays unknown.
        if (!change.creationRequest(request))
            return outcome;
        // New groups are told from old ones by serial and not by slot, since a slot can be freed
        // and filled again between the two records.
        QSet<QString> earlier;
        for (const _RAID_PORT &group : before.raidPorts) {
            if (group.valid == 1)
                earlier.insert(RuriRerUtils::getInstance()->raidSerial(group));
        }
        // Both tests are needed: the disks tie the group to this request, and the serial keeps out
        // one that was already there. If serials A and B were listed before and A, B and C are
        // now, only C can count, and only if it is made from the requested disks.
        for (int s = 0; s < RuriRer::kRaidSlots; ++s) {
            if (RuriRer::isMadeFrom(now, s, request)
                && !earlier.contains(RuriRerUtils::getInstance()->raidSerial(now.raidPorts[s])))
                outcome.done << s;
        }
        // Both records and the request could be read by now, so finding no group is an answer in
        // itself: not made, and not unknown.
        outcome.shown = shownIf(!outcome.done.isEmpty());
        return outcome;
    }

    /// Each listed group gone, or still there, by the slot it had before.
    static ChangeOutcome removed(const CutChange &change, const _CONTROLLER_INFO &before,
                                 const _CONTROLLER_INFO &now)
    {
        ChangeOutcome outcome;
        _RAID_DELETEINFO request {};
        if (!change.removalRequest(request))
            return outcome;
        // The count is taken from the stored request and capped, so that the loop does not index
        // its arrays beyond the number of slots.
        const int groups = qMin<int>(request.count, RuriRer::kRaidSlots);
        for (int g = 0; g < groups; ++g) {
            const QString name = RuriRer::trimmedText(request.names[g], sizeof request.names[g]);
            const QString serial = RuriRer::trimmedText(request.serials[g], sizeof request.serials[g]);
            // Looks through every slot of the present record, not only the one the group had, so a
            // group that is listed elsewhere now still counts as present.
            bool present = false;
            for (const _RAID_PORT &group : now.raidPorts)
                present = present || sameGroup(group, name, serial);
            int slot = request.raidIndexes[g];
            // The slot it had before, where the request's own number is out of range.
            for (int s = 0; s < RuriRer::kRaidSlots && (slot < 0 || slot >= RuriRer::kRaidSlots); ++s) {
                // Runs only while the slot is out of range and ends as soon as one is found. If
                // the request gives -1 and the group was in slot 1 of the earlier record, slot
                // becomes 1 and the loop stops.
                if (sameGroup(before.raidPorts[s], name, serial))
                    slot = s;
            }
            // A group without a usable slot goes into neither list: the rows are written by slot,
            // and rowsOf() also uses it as an index into the earlier record.
            if (slot < 0 || slot >= RuriRer::kRaidSlots)
                continue;
            (present ? outcome.notDone : outcome.done) << slot;
        }
        // Made only when at least one group is gone and none is left. With two gone and one still
        // there the outcome is not made, while the lists keep the three apart for the rows.
        outcome.shown = shownIf(!outcome.done.isEmpty() && outcome.notDone.isEmpty());
        return outcome;
    }

    bool m_creation;
};

} // namespace

void ChangeKind::writeRows(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden,
                           ChangeRows &rows) const
{
    // Only one of the two methods runs. A kind that writes its rows in rowsOf() alone therefore
    // writes nothing for a concluded change.
    if (change.concluded)
        rowsOnceConcluded(change, outcome, rows);
    else
        rowsOf(change, outcome, hidden, rows);
}

// For kinds without a row of their own; Rename and NotShown keep this default.
void ChangeKind::rowsOf(const CutChange &, const ChangeOutcome &, Hidden, ChangeRows &) const { }

// For kinds that leave nothing running once they are concluded. Of those here, only GroupTask
// still has something to hand over.
void ChangeKind::rowsOnceConcluded(const CutChange &, const ChangeOutcome &, ChangeRows &) const { }

ChangeNotice ChangeKind::notice(const CutChange &change, const ChangeOutcome &outcome, Hidden hidden) const
{
    if (outcome.isKnown())
        return told(change, outcome, hidden);
    // What to look at, where the enclosure shows nothing of it.
    const bool answeredAgain = hidden == Hidden::AnswerAwaited;
    // Chosen by two questions: whether RAID groups or settings are to be looked at, and whether
    // the enclosure has answered again or the program had ended.
    const char *text = changesGroups() ? (answeredAgain ? kGroupsNotKnownOnceAnswered : kGroupsNotKnown)
                                       : (answeredAgain ? kNotKnownOnceAnswered : kNotKnown);
    // Passing false gives the warning icon here; it does not say that the change failed.
    return noticeOf(QCoreApplication::translate("CutChange", text).arg(named(change.name)), false);
}

QString ChangeKind::awaitedText(const QString &enclosure)
{
    // The name goes in as given. A caller who puts the text into rich text has to escape the name
    // first, as awaitedNotice() does.
    return QCoreApplication::translate("CutChange", kAwaited).arg(enclosure);
}

ChangeNotice ChangeKind::awaitedNotice(const QString &title, const QString &enclosure)
{
    return noticeOf(awaitedText(named(enclosure)), false, title);
}

// The objects are built on the first call and live until the program ends, so the reference may be
// kept. The language makes that first construction safe when threads call at once, and the objects
// hold only what their constructors set, so one object serves several changes.
const ChangeKind &ChangeKind::of(CutChange::Kind kind)
{
    static const NotShown settings(false);
    static const NotShown raidGroups(true);
    static const Rename rename;
    static const ResyncPriority resyncPriority;
    static const GroupsMadeOrRemoved raidCreation(true);
    static const GroupsMadeOrRemoved raidRemoval(false);
    static const GroupTask expansion(true);
    static const GroupTask migration(false);
    static const InPlaceExpansion inPlaceExpansion;
    static const OverProvisioning overProvisioning;
    static const Spares spares;
    // The template arguments pair a type with the getter that fills it, and a pair that does not
    // fit will not compile. The 0 is the row code, with which rowsOf() writes nothing.
    static const Option audioAlert(
        &Option::read<bool, &EnclosureReader::audioAlert>, 0,
        { QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now "
                            "that it has been read again, the enclosure shows the new setting."),
          QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now "
                            "that it has been read again, the enclosure still shows the setting it had. "
                            "Please try again.") });
    static const Option fanMode(
        &Option::read<RURIRER_FAN_MODE, &EnclosureReader::fanMode>, 62,
        { QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it "
                            "has been read again, the enclosure shows the new fan mode."),
          QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has "
                            "been read again, the enclosure still shows the fan mode it had. Please try "
                            "again.") });
    static const Option warningTemperature(
        &Option::read<uchar, &EnclosureReader::warningTemperature>, 60,
        { QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the warning temperature threshold of %1 was being "
                            "changed. Now that it has been read again, the enclosure shows the new "
                            "threshold."),
          QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the warning temperature threshold of %1 was being "
                            "changed. Now that it has been read again, the enclosure still shows the "
                            "threshold it had. Please try again.") });
    // A Schedule and not a plain Option: compared byte for byte, a difference in a field the
    // schedule does not use would make it look not taken.
    static const Schedule scrubbingSchedule(
        &Option::read<_RAID_SCRUBBING_TIME, &EnclosureReader::scrubbingSchedule>, 0,
        { QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now "
                            "that it has been read again, the enclosure shows the new schedule."),
          QT_TRANSLATE_NOOP("CutChange",
                            "Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now "
                            "that it has been read again, the enclosure still shows the schedule it had. "
                            "Please try again.") });
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind added without a case.
    switch (kind) {
    case Kind::Settings:
        return settings;
    case Kind::RaidGroups:
        return raidGroups;
    case Kind::Rename:
        return rename;
    case Kind::ResyncPriority:
        return resyncPriority;
    case Kind::RaidCreation:
        return raidCreation;
    case Kind::RaidRemoval:
        return raidRemoval;
    case Kind::Expansion:
        return expansion;
    case Kind::Migration:
        return migration;
    case Kind::OverProvisioning:
        return overProvisioning;
    case Kind::Spares:
        return spares;
    case Kind::AudioAlert:
        return audioAlert;
    case Kind::FanMode:
        return fanMode;
    case Kind::WarningTemperature:
        return warningTemperature;
    case Kind::ScrubbingSchedule:
        return scrubbingSchedule;
    case Kind::InPlaceExpansion:
        return inPlaceExpansion;
    }
    // Reached only by a value outside the cases above. It is treated as settings whose outcome
    // cannot be shown, so the user is told to look and nothing is logged.
    return settings;
}
