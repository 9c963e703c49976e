#pragma once

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "SpareChangePlan.h"

#include <QList>
#include <QString>

#include <atomic>

/**
 * Sends the spare changes of one apply: removals before assignments, enclosure
 * spares before dedicated ones, one call per phase and target, then waits for
 * the poller's next pass. Bracketed: the tray's exit action is off meanwhile.
 * Keeps one result per call, so every event record takes its own call's outcome.
 * A refused call is recorded as failed. Only a call whose answer was lost on the
 * way is followed: its changes are read back from the enclosure once it answers
 * again, and recorded as they turned out.
 */
class UpdateSpareWorker : public ApplyWorker
{
    Q_OBJECT

public:
    /// How an apply turned out, for the box that tells it.
    enum class Verdict {
        Taken, ///< every call was answered as done
        TakenOnceBack, ///< a call's answer was lost, but the enclosure read back holds every change
        NotTaken, ///< the enclosure refused a change, or read back lacks one
        /// A call's answer was lost and the enclosure did not answer again within the follow: the window
        /// tells what it holds of those calls once it does (ApplyHelper::handOverUnanswered).
        Unreachable,
    };
    /// How long the enclosure of a call whose answer was lost has to answer again before it counts as out
    /// of reach.
    static constexpr qint64 kFollowMs = CZELKRaidAPI::kFollowAnswerMs;

    UpdateSpareWorker(const QString &deviceId, const QMap<int, QList<_SPARE_DISK_INFO>> &dedicated,
                      const QList<_SPARE_DISK_INFO> &enclosure);

    /// The disks' roles asked for, which the enclosure's record shows.
    CutChange cutChange() const override;
    const SpareChangeLists &lists() const { return m_lists; }
    const QList<SpareCall> &calls() const { return m_calls; }
    /// One result per call, in the order of calls(); read after the thread has finished.
    QList<bool> results() const { return m_results; }
    /// Read after the thread has finished: the event records, settled by what the enclosure holds, none for
    /// a change whose outcome is not known (the departure of its enclosure is logged instead).
    QList<SpareRecord> records() const { return m_records; }
    Verdict verdict() const { return m_verdict; }

protected:
    bool apply() override;
    void logOutcome(bool) const override { }

private:
    /// Waits until the enclosure answers again (at most kFollowMs), then for the poller to read it anew.
    bool followUntilAnswered();

    SpareChangeLists m_lists;
    QList<SpareCall> m_calls;
    QList<bool> m_results;
    QList<SpareRecord> m_records;
    Verdict m_verdict = Verdict::Taken;
};

/// Lowers the SSD over-provisioning percentage of a RAID group.
class UpdateSSDOPWorker : public ApplyWorker
{
    Q_OBJECT

public:
    UpdateSSDOPWorker(STORAGE_TYPE type, const QString &deviceId, quint8 index, quint32 percent);

    /// A group's percentage, which its record shows.
    CutChange cutChange() const override;

protected:
    bool apply() override;

private:
    const STORAGE_TYPE m_type;
    const quint8 m_index;
    const quint32 m_percent;
};

/// Writes the scrubbing schedule (operation mode 2).
class UpdateTimeWorker : public ApplyWorker
{
    Q_OBJECT

public:
    static constexpr int kModeScrubbingSchedule = 2;

    UpdateTimeWorker(const QString &deviceId, int mode, const _RAID_SCRUBBING_TIME &schedule);

    /// The scrubbing schedule, which the enclosure reports.
    CutChange cutChange() const override;

protected:
    bool apply() override;

private:
    const int m_mode;
    const _RAID_SCRUBBING_TIME m_schedule;
};

/**
 * Adds free disks to a RAID group, keeping its type (expansion, kind 1) or
 * changing it (migration, kind 0). Bracketed; on failure it writes event 88 or
 * 84 for the group's RAID slot itself. The dialog logs the failure.
 */
class UpgradeRaidWorker : public ApplyWorker
{
    Q_OBJECT

public:
    enum Kind { Migration = 0, Expansion = 1 };

    /// @p shownSlot: the group's RAID slot as the dialog showed it when the user asked.
    UpgradeRaidWorker(const QString &deviceId, const QString &raidSerial, int shownSlot,
                      const QList<unsigned char> &ports, int raidType, int kind);

    /// The group's expansion or migration, which its record shows.
    CutChange cutChange() const override;

protected:
    bool apply() override;
    void logOutcome(bool) const override { }

private:
    const QString m_raidSerial;
    const int m_shownSlot;
    const QList<unsigned char> m_ports;
    const int m_raidType;
    const int m_kind;
};

/**
 * Expands a RAID group in place after its disks were replaced one by one, marks
 * the enclosure's one-by-one flag where the expansion may run, writes event 89 or
 * 90 and keeps the waiting dialog up for five seconds on the application's clock.
 * One whose answer was lost is read once the enclosure answers again, and told by
 * the window (its row with it).
 */
class raidExpandWorker : public ApplyWorker
{
    Q_OBJECT

public:
    static constexpr int kPauseSteps = 5;
    static constexpr int kPauseStepMs = 1000;

    /// @p shownSlot: the group's RAID slot as the dialog showed it when the user asked; @p capacity: the
    /// group's capacity then.
    raidExpandWorker(const QString &deviceId, const QString &raidSerial, int shownSlot, quint32 capacity);

    /// The group's expansion in place, which its record shows.
    CutChange cutChange() const override;

protected:
    bool apply() override;

private:
    const QString m_raidSerial;
    const int m_shownSlot;
    const quint32 m_capacity;
};

namespace MaintenanceRecords {
/// The RAID slot whose serial (read at its field width) equals @p raidSerial in the enclosure's current
/// record; -1 when no slot holds it. When the record cannot be read (the enclosure left), @p shownSlot, the
/// slot the user acted on: an outcome is logged whether or not its enclosure is still there.
int currentRaidSlot(const QString &deviceId, const QString &raidSerial, int shownSlot);
/// The serial of the group in RAID slot @p slot of the enclosure's current record; empty when none is there.
QString raidSerial(const QString &deviceId, int slot);
} // namespace MaintenanceRecords
