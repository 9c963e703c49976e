#pragma once

#include "DeviceRecords.h"
#include "EventLogData.h"
#include "ExplanationTurn.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * Turns one event code with its three small arguments into the event-log record
 * and the window's reaction (balloon level, explanation or pending RAID group,
 * attention). Pure logic over the window's tables, so it is tested without the
 * window; the window stores the record and shows what the result asks for.
 */
class EventLogWriter
{
public:
    /// What the writer reads of the main window (GUI thread).
    struct Context
    {
        const _CONTROLLER_INFO *table = nullptr; ///< the device table (12 entries)
        int count = 0;
        const _CONTROLLER_INFO *previous = nullptr; ///< the table before the current pass (12 entries)
        std::function<QString(const QString &)> deviceName;
        QMap<QString, int> *rememberedRaidNumbers = nullptr;
        const _RAID_VOLUME *creating = nullptr;
        const _RAID_DELETEINFO *deleting = nullptr;
        QString oldFWVersion;
        QString newFWVersion;
        bool windowVisible = true;
        /// System information and vendor limits of a device (the facade's caches); false when unknown.
        std::function<bool(const QString &, _RURIRER_SYSTEM_INFO &)> systemInfo;
        std::function<bool(const QString &, _RURIRER_VENDOR_LIMITS &)> vendorLimits;
    };

    enum class Pending { None, Failed, Degraded };

    struct Result
    {
        bool store = false; ///< a record was made
        _EVENTLOG_DATA record;
        QString logLine; ///< a log line written instead of a record
        bool logLineIsError = true; ///< false: an Info line, for a state where nothing failed
        bool attention = false;
        QString explanationTitle;
        QString explanationText;
        int explanationIcon = 0;
        /// What the explanation tells of which group, so that it says what holds when its turn comes.
        ExplanationTurn::Kind explanationKind = ExplanationTurn::Kind::None;
        QString explanationGroup;
        Pending pending = Pending::None;
        QString pendingSerial;
    };

    static Result build(const Context &context, uint code, uchar index, uchar slot, uchar port);

    /// The explanation of a failed (0) or degraded (1) group; empty for other states. Plain text: the disks'
    /// models stand in it as the disks report them, escaped by whoever shows it as markup. A degraded group
    /// without a failed disk names @p goneDisks ("bay (model)"), the disks it lost, where they are known.
    static QString raidErrorMessage(_CONTROLLER_INFO &info, const _RAID_PORT &raid, int status,
                                    const QStringList &goneDisks = {});
    /// A RAID group as its boxes name it: its enclosure's display name (@p enclosure, "KV-73 #1") and the
    /// group's number as the pages show it. Two enclosures of one model are told apart by it.
    static QString groupTitle(const QString &enclosure, int number);
    /// The serial text of a RAID slot as the settings key it.
    static QString raidSerial(const _RAID_PORT &raid);
    /// The temperature text "t:threshold" of code 57 (@p high) or 58; empty without a temperature entry.
    static QString diskTemperatureText(const _CONTROLLER_INFO &info, int port, bool high);
    /// The device id text of a record.
    static QString deviceId(const _CONTROLLER_INFO &info);

    /**
     * The events, in order, for a disk whose S.M.A.R.T. icon went from @p oldIcon to @p newIcon
     * (1 good, 2 warning, 3 error), with the attribute flags of each side (bits 0 and 1
     * temperature, 4 and more attribute errors). @p polled: the change was seen by the periodic
     * S.M.A.R.T. refresh rather than by a reconciliation pass.
     */
    static QList<uint> smartTransitionCodes(int oldIcon, int oldFlags, int newIcon, int newFlags,
                                            bool polled);

    /**
     * Where an event of one enclosure's report goes among the report's others, smallest first, so
     * that the log tells one change as it happened: a disk failed or left, its group failed or
     * degraded, a spare or the disk put back taken in and its rebuild begun, a task finished. A
     * report lists its events as the enclosure's slots come, which is not that order.
     */
    static int readingRank(int code);
    /**
     * The rank of @p report's event @p event: its code's, except that a rebuild's end read beside a disk
     * taken in to rebuild the same group again comes before that disk. The enclosure chained the second
     * rebuild onto the first, which ended first.
     */
    static int readingRank(const _RURIRER_EVENTINFO &report, int event);
};
