#pragma once

#include "DeviceRecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

/**
 * A change the window sent to an enclosure, kept from its sending until its outcome is told: on disk, where
 * a run that ends first leaves it to the next start. Its kind (ChangeKind::of()) reads, logs and says its
 * outcome.
 */
struct CutChange
{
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
        InPlaceExpansion, ///< a group grown in place once its disks were replaced one by one
    };

    /// What an enclosure's record shows of a change.
    enum class Shown {
        Made,
        NotMade,
        Unreadable, ///< a kind the enclosure cannot show, or what would show it cannot be read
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
    /// The run and ticket it was sent under (CutChanges::sentAs()): one change however many places keep it,
    /// told once. Empty for one sent under none, or kept by an earlier version.
    QString sentAs;

    /// One disk's spare change as the event row that logs it made: 38 or 39 an enclosure spare set or unset,
    /// 42 or 43 a dedicated spare of the group in RAID slot @p raidSlot set or unset.
    struct Spare
    {
        uint code = 0;
        int raidSlot = 0;
        int diskSlot = 0;
    };

    /// A change of the enclosure @p deviceId named as the window names it now.
    static CutChange of(Kind kind, const QString &deviceId);
    /// A setting as an option's change keeps it in request, and as its read back is compared.
    template<class Setting> static QByteArray settingOf(const Setting &setting)
    {
        return QByteArray(reinterpret_cast<const char *>(&setting), int(sizeof setting));
    }
    /// The disks of a spare change.
    QList<Spare> spares() const;
    void addSpare(const Spare &spare);
    /// Whether the disk of @p spare holds the role it asks for, as @p type (of the group in RAID slot
    /// @p typeSlot, for a dedicated spare). Its code may be the row of a change not made (40, 41, 44, 45).
    static bool holdsAsAsked(const Spare &spare, RURIRER_DISKTYPE type, int typeSlot);
    /// A RAID creation or removal of the enclosure whose record was @p before when it was sent, named @p
    /// name.
    static CutChange creation(const QString &name, const _CONTROLLER_INFO &before,
                              const _RAID_VOLUME &request);
    static CutChange removal(const QString &name, const _CONTROLLER_INFO &before,
                             const _RAID_DELETEINFO &request, const QMap<QString, int> &groupNumbers);
    /// A RAID creation's or removal's record from before, and its request; false where the change kept none
    /// whole (or of another enclosure).
    bool recordBefore(_CONTROLLER_INFO &record) const;
    bool creationRequest(_RAID_VOLUME &request) const;
    bool removalRequest(_RAID_DELETEINFO &request) const;

    QVariant toVariant() const;
    /// Null kind (Settings with no device) for a value that is no cut change.
    static CutChange fromVariant(const QVariant &value, bool *ok = nullptr);

private:
    static CutChange ofRecord(Kind kind, const QString &name, const _CONTROLLER_INFO &before,
                              const QByteArray &request);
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
    /// What a change sent under @p ticket in this run is known by wherever it is kept (CutChange::sentAs).
    static QString sentAs(int ticket);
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
    /// The next start: the changes earlier runs left, taken over by this one, each once (by
    /// CutChange::sentAs, the one kept for a later look before the one left under way). They stay on disk
    /// until told (keep()), those left under way with the others.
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
