/*
 * Passes what a change's outcome has to tell on to the window, its event store and g_ZELKRaidAPI.
 * Rows go out through the window's log writers, questions about earlier events go to its store,
 * and notes on group tasks go to the API. It keeps no state beyond the window and an index, so the
 * table must hold the same enclosure at that index while it is in use.
 */
#pragma once

#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "EventLogWriter.h"
#include "RuriRerDialog.h"

/// The rows of a change's outcome, in the event log of the enclosure at one index of the table.
class RuriRerDialog::OutcomeRows : public ChangeRows
{
public:
    OutcomeRows(RuriRerDialog &window, int index)
        : m_window(window)
        , m_index(index)
    {
    }
    void log(uint code, int first, int second) override
    {
        // The two values become slot and port, cut to 0–255; writeLog may still drop the row, or
        // queue it when called off the window's thread.
        m_window.writeLog(code, uchar(m_index), uchar(first), uchar(second));
    }
    void logAsBefore(const CutChange &change, uint code, int raidSlot) override
    {
        m_window.writeOutcomeLog(change, code, m_index, raidSlot);
    }
    int newestEnclosureEvent(const QList<int> &codes) override
    {
        return m_window.m_eventStore.newestEnclosureEvent(id(), codes);
    }
    int newestGroupEvent(const QString &serial, const QList<int> &codes) override
    {
        return m_window.m_eventStore.newestGroupEvent(id(), serial, codes);
    }
    void tellStateOfMadeGroup(int raidSlot) override { m_window.tellStateOfMadeGroup(m_index, raidSlot); }
    void remindToFormat(int raidSlot) override
    {
        // Kept until slotShowWnd shows it after the progress closes; the next
        // slotShowProgressMessage clears the list.
        m_window.m_pendingFormatReminders << qMakePair(
            id(), EventLogWriter::raidSerial(m_window.m_deviceTable[m_index].raidPorts[raidSlot]));
    }
    bool removalNotToldYet(const _RAID_PORT &before) override
    {
        return m_window.removalNotToldYet(id(), before);
    }
    void taskStartLogged(int raidSlot) override
    {
        const QString key = taskKey(id(), raidSlot);
        // With the key present, slotUpdateRaidProgress writes no second start row, such as 11 for
        // progress code 22.
        if (!m_window.m_loggedRaidTasks.contains(key))
            m_window.m_loggedRaidTasks << key;
    }

    void handOverTask(const QString &serial, int startCode, quint64 poolBytesBefore) override
    {
        g_ZELKRaidAPI->noteGroupTask(id(), serial, startCode, poolBytesBefore);
    }
    bool takeOverSentTask(const QString &serial) override
    {
        return g_ZELKRaidAPI->takeOverSentGroupTask(id(), serial);
    }
    void forgetSentTask(const QString &serial) override { g_ZELKRaidAPI->forgetGroupTask(id(), serial); }
    void inPlaceExpansionRuns() override { g_ZELKRaidAPI->setReplaceOnebyOneStatus(id(), true); }

private:
    // Read afresh at each call, without a range check on the index.
    QString id() const { return EventLogWriter::deviceId(m_window.m_deviceTable[m_index]); }

    RuriRerDialog &m_window;
    int m_index;
};
