#pragma once

#include "DeviceRecords.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>

#pragma pack(push, 1)
/// The cached snapshot of one controller enclosure: its full firmware version, then the record.
struct CTControllerRecord
{
    char16_t firmwareVersion[20];
    _CONTROLLER_INFO info;
};

/// What registration learned about the enclosure behind one host interface; laid out
/// exactly as the network block of _CONTROLLER_INFO so the snapshot copies it whole.
struct CTInterfaceIPInfo
{
    char ipAddress[20];
    char macAddress[17]; // may fill the field without a terminator
    std::int32_t port;
    unsigned char initialised;
};
#pragma pack(pop)

/// Names the enclosure in @p info: what fits of at most 15 whole characters of @p name in its field of a
/// few bytes. Returns the name the enclosure is shown by: @p name whole, or, past 63 characters, its first
/// ones with an ellipsis.
QString keepEnclosureName(_CONTROLLER_INFO &info, const QString &name);

static_assert(sizeof(CTInterfaceIPInfo)
                  == offsetof(_CONTROLLER_INFO, smartPollingTime) - offsetof(_CONTROLLER_INFO, ipAddress),
              "interface block mirrors the snapshot's network block");

/**
 * The controller back end's process-wide tables: interface -> network block,
 * device id -> current snapshot, device id -> previous snapshot (for event
 * detection), device id -> one-by-one replacement flag and device id -> running
 * group tasks. One mutex guards all five; every access is one short lookup or replacement, never held
 * across a request to an enclosure.
 */
class CTManagerTables
{
public:
    static CTManagerTables &instance();

    // interfaceIPInfoMap
    void setInterface(const QString &interfaceName, const CTInterfaceIPInfo &info,
                      const QString &hostMac = QString());
    /// The host interface MAC registration last saw on @p interfaceName.
    QString hostMacOf(const QString &interfaceName) const;
    bool interfaceInfo(const QString &interfaceName, CTInterfaceIPInfo *info) const;
    /// The interface whose entry holds @p address (empty when none).
    QString interfaceOfAddress(const QString &address) const;

    // ctControllerInfoMap
    void clearControllers();
    /// Drops the records whose id is not in @p keep (the end of a rebuild).
    void retainControllers(const QSet<QString> &keep);
    void setController(const QString &id, const CTControllerRecord &record);
    bool controller(const QString &id, CTControllerRecord *record) const;
    bool hasController(const QString &id) const;
    QStringList controllerIds() const;
    /// The record of the enclosure last read at @p address; false when none is kept.
    bool controllerAt(const QString &address, CTControllerRecord *record) const;
    /// The name the enclosure @p id is shown by, as last read or given (kept with its record).
    void setControllerName(const QString &id, const QString &name);
    QString controllerName(const QString &id) const;
    /// Runs @p edit on the stored record under the lock; false when there is none.
    bool editController(const QString &id, const std::function<void(CTControllerRecord &)> &edit);

    // preCTControllerList
    bool previous(const QString &id, CTControllerRecord *record) const;
    /// Drops previous records whose id is not in @p keep; returns the dropped ids.
    QStringList prunePrevious(const QSet<QString> &keep);
    /// Seeds a previous record for every current one that has none, or only the identity of a
    /// new enclosure that is set up now; returns the seeded ids.
    QStringList seedPrevious();
    /**
     * One event pass's swap: when a previous record exists it goes to @p previous
     * and both tables get @p fresh. False (nothing changed) when there is none.
     */
    bool advance(const QString &id, const CTControllerRecord &fresh, CTControllerRecord *previous);

    // replaceOnebyOneMap
    void setOneByOne(const QString &id, bool on);
    bool oneByOne(const QString &id) const;

    // Expansions and migrations that an enclosure runs as a synchronisation, by group (its name
    // and serial): their start event code (87 or 83) and the capacity its pool had before, so that
    // its LUN takes only what the pool grew by. Kept here, not in a manager, so that a registry
    // rebuild during the task does not forget it.
    struct GroupTask
    {
        static constexpr int kExpansionStarted = 87;
        static constexpr int kMigrationStarted = 83;
        int startCode = 0; ///< 0: none known (an expansion in place the window sent has none)
        quint64 poolBytesBefore = 0; ///< 0: not known, the LUN is left as it is
        /// A pass saw it run, or the next start found it made: once the group is Normal again it ended. One
        /// the window sent is noted before it is sent, and a pass that reads the group before the enclosure
        /// began it must not forget it.
        bool seenRunning = false;
        /// Sent by this run, its answer lost: a pass does not tell it ended from its disks alone, as it
        /// cannot tell that from a task over while the enclosure was away; the window, once it found it made,
        /// hands it on (seenRunning) with its start logged.
        bool answerLost = false;
    };
    /// How the tasks know a group: its name and serial (without their terminators' places).
    static QByteArray groupKey(const _RAID_PORT &group);
    /// The task running on @p group of enclosure @p id.
    GroupTask groupTask(const QString &id, const QByteArray &group) const;
    /// Notes (a start code or a pool capacity) or forgets (neither) the task of @p group.
    void setGroupTask(const QString &id, const QByteArray &group, const GroupTask &task);
    /// Forgets the tasks of @p id on groups not in @p groups.
    void retainGroupTasks(const QString &id, const QSet<QByteArray> &groups);

    /// Empties everything (tests).
    void reset();

private:
    CTManagerTables() = default;
    mutable QMutex m_mutex;
    QMap<QString, CTInterfaceIPInfo> m_interfaces;
    QMap<QString, QString> m_hostMacs;
    QMap<QString, CTControllerRecord> m_controllers;
    QMap<QString, QString> m_names;
    QMap<QString, CTControllerRecord> m_previous;
    QMap<QString, bool> m_oneByOne;
    QMap<QString, QHash<QByteArray, GroupTask>> m_groupTasks;
};
