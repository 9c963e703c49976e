#pragma once

#include "DeviceRecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

/**
 * A change the window sent to an enclosure whose outcome it had not told when the program's exit began.
 * The exit keeps it in the settings; the next start reads the enclosure and says what it shows of it.
 */
struct CutChange
{
    Q_DECLARE_TR_FUNCTIONS(CutChange)

public:
    enum class Kind {
        Settings, ///< an option or maintenance change the enclosure cannot show: its outcome is not known
        RaidGroups, ///< a RAID configuration other than a creation or removal: its outcome is not known
        Rename,
        ResyncPriority,
        RaidCreation,
        RaidRemoval,
        // Stored by their number: later kinds only ever go after these.
        Expansion,
        Migration,
        OverProvisioning,
        Spares,
        AudioAlert,
        FanMode,
        WarningTemperature,
        ScrubbingSchedule,
    };

    /// What an enclosure's record shows of a change.
    enum class Shown {
        Made,
        NotMade,
        Unreadable, ///< a kind the record cannot show, a group gone, or a RAID creation or removal (judged
                    ///< by the shell, from the record before it)
    };

    Kind kind = Kind::Settings;
    QString deviceId;
    /// The enclosure as the window named it when the change was sent.
    QString name;
    /// Rename: the new name. ResyncPriority, Expansion, Migration, OverProvisioning: the group's serial.
    QString target;
    /// ResyncPriority: the priority asked for (2 low, 3 medium, 4 high). Migration: the RAID type asked for
    /// (RURIRER_RAIDTYPE). OverProvisioning: the percentage asked for.
    int value = 0;
    /// RaidCreation, RaidRemoval: the enclosure's record (_CONTROLLER_INFO) when the change began.
    QByteArray before;
    /// RaidCreation: the _RAID_VOLUME asked for; RaidRemoval: the _RAID_DELETEINFO. Expansion, Migration:
    /// the disk slots added, one byte each. Spares: each disk's row as made (see spares()), three bytes
    /// each. AudioAlert, FanMode, WarningTemperature, ScrubbingSchedule: the setting asked for (settingOf()).
    QByteArray request;
    /// Expansion, Migration: the capacity of the group's pool before it (0: not known), so that the volume
    /// takes what the pool grew by however late the task ends.
    quint64 poolBytesBefore = 0;
    /// A start concluded it (its rows are written) and ended before it told it: the next tells it without
    /// writing them again.
    bool concluded = false;
    /// RaidRemoval: the number the window named each group removed by (by its serial) as it was sent, so
    /// that its rows name it so however late they come.
    QMap<QString, int> groupNumbers;

    /// One disk's spare change as the event row that logs it made: 38 or 39 an enclosure spare set or unset,
    /// 42 or 43 a dedicated spare of the group in RAID slot @p raidSlot set or unset.
    struct Spare
    {
        uint code = 0;
        int raidSlot = 0;
        int diskSlot = 0;
    };
    /// A disk's role as the enclosure shows it, and for a dedicated spare its group's RAID slot; false where
    /// it cannot be read.
    using RoleOf = std::function<bool(int diskSlot, RURIRER_DISKTYPE &type, int &raidSlot)>;

    /// A change of the enclosure @p deviceId named as the window names it now.
    static CutChange of(Kind kind, const QString &deviceId);
    /// A setting as an option's change keeps it in request, and as its read back is compared.
    template<class Setting> static QByteArray settingOf(const Setting &setting)
    {
        return QByteArray(reinterpret_cast<const char *>(&setting), int(sizeof setting));
    }
    /// Whether the next start reads its outcome from the enclosure (else it says it is not known).
    bool isJudged() const { return kind != Kind::Settings && kind != Kind::RaidGroups; }
    /// A change of the enclosure's RAID groups (the next start names it so where it is not judged).
    bool isRaidChange() const { return kind == Kind::RaidGroups; }
    /// A change of the groups themselves: judged from the record once no RAID change of the run is pending.
    bool changesGroups() const
    {
        return kind == Kind::RaidCreation || kind == Kind::RaidRemoval || kind == Kind::Expansion
            || kind == Kind::Migration;
    }
    /// An option whose outcome the next start asks the enclosure for (off the GUI thread): settingShown().
    bool isReadBack() const { return kind >= Kind::AudioAlert && kind <= Kind::ScrubbingSchedule; }
    /// Whether shownIn() can read its outcome from the enclosure's record and name.
    bool isShown() const
    {
        return kind == Kind::Rename || kind == Kind::ResyncPriority || kind == Kind::Expansion
            || kind == Kind::Migration || kind == Kind::OverProvisioning;
    }
    /// The RAID slot of the group the change was made for (by its serial, target) in @p now; -1 where it is
    /// not listed.
    int groupSlotIn(const _CONTROLLER_INFO &now) const;
    /// What the enclosure shows of the change in its record @p now and under its name @p enclosureName.
    Shown shownIn(const _CONTROLLER_INFO &now, const QString &enclosureName) const;
    /// What the enclosure shows of an option's change in the setting it reads back, @p now (settingOf(),
    /// empty where it could not be read).
    Shown settingShown(const QByteArray &now) const;
    /// The disks of a spare change.
    QList<Spare> spares() const;
    void addSpare(const Spare &spare);
    /// Whether the disk of @p spare holds the role it asks for, as @p type (of the group in RAID slot
    /// @p typeSlot, for a dedicated spare). Its code may be the row of a change not made (40, 41, 44, 45).
    static bool holdsAsAsked(const Spare &spare, RURIRER_DISKTYPE type, int typeSlot);
    /// What the enclosure shows of a spare change, its disks' roles read by @p roleOf: made where every disk
    /// holds the role asked for; @p made (where given) receives those that do.
    Shown sparesShown(const RoleOf &roleOf, QList<Spare> *made = nullptr) const;
    /// The box's title and text at the next start of a change it reads (not Rename, ResyncPriority,
    /// RaidCreation, RaidRemoval, which say it in their dialogs' words): @p group names its RAID group.
    QString programEndedTitle() const;
    QString programEndedText(bool made, const QString &group) const;

    QVariant toVariant() const;
    /// Null kind (Settings with no device) for a value that is no cut change.
    static CutChange fromVariant(const QVariant &value, bool *ok = nullptr);
};

/**
 * The changes under way: each one the window sent and whose outcome it has not told yet (GUI thread).
 * The exit notes every one still under way, whatever its worker made of the exit meanwhile, so that a
 * change whose thread ended just before or just after the exit began is noted all the same.
 */
class CutChanges
{
public:
    /// @p change is sent; it is under way until end(). Returns its ticket.
    static int begin(const CutChange &change);
    /// The change of @p ticket was told (or never sent).
    static void end(int ticket);
    /// The exit: notes each change still under way for the next start, once (later calls note nothing
    /// more of them).
    static void noteUnderWay();
    /// The change of @p ticket as sent is @p change: what it is kept as on disk (also once the exit noted
    /// it).
    static void amend(int ticket, const CutChange &change);
    /// Notes @p change for the next start.
    static void note(const CutChange &change);
    /// The next start: the changes earlier runs left, taken over by this one. They stay on disk until
    /// told (keep()), those left under way with the others.
    static QList<CutChange> take();
    /// The changes taken that are not told yet (not read from their enclosures, or their boxes not shown):
    /// noted in place of those kept before, for a later look in this run or the next.
    static void keep(const QList<CutChange> &changes);
    /// Tests: the changes under way.
    static int underWay();
};

/// A change under way for as long as it lives, or until told(); none for a change of no enclosure.
class ChangeUnderWay
{
public:
    explicit ChangeUnderWay(const CutChange &change);
    ~ChangeUnderWay();
    ChangeUnderWay(const ChangeUnderWay &) = delete;
    ChangeUnderWay &operator=(const ChangeUnderWay &) = delete;

    void told();
    /// Its ticket (CutChanges::amend), 0 for none.
    int ticket() const { return m_ticket; }

private:
    int m_ticket;
};
