#pragma once

#include "EventLogData.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

/**
 * The events the event log could not take yet (another program holds its write lock, the file cannot be
 * written), kept on disk beside it so that they outlive the window: a quit, a crash or a kill. Each event is
 * appended as it is held and flushed to the disk before append() returns.
 *
 * The file is a header (a mark and the journal's id) and one record per event: its length, a checksum and
 * the event with its number. A record cut short by a crash or damaged later is found by its length or its
 * checksum and counted as lost; so are numbers missing between two records (an event the disk had no room
 * for). The log keeps, in the same transaction as the events it takes, the journal's id and the number of
 * the last event taken: a journal read again after the window ended halfway is never written twice.
 *
 * Not thread-safe: the event store calls it under its writers' lock.
 */
class HeldEventJournal
{
public:
    struct Entry
    {
        quint64 number = 0; ///< 1, 2, ... in the order the events came, per journal id
        _EVENTLOG_DATA record;
    };
    struct Contents
    {
        QByteArray id; ///< empty when the file is missing or its header unreadable
        QList<Entry> entries; ///< in order
        int lost = 0; ///< records damaged or cut short, and numbers missing
        QDateTime lostSince; ///< the time of the event before the first lost one (or after it, or the file's)
    };

    /// The journal of the event log at @p logPath: "EventLog.held" beside "EventLog.db".
    static QString pathFor(const QString &logPath);

    /// Uses @p path from now on; its id is read from the file when it has a sound header.
    void setPath(const QString &path);
    QString path() const { return m_path; }
    QByteArray id() const { return m_id; }

    /// What the file holds now.
    Contents read() const;
    /**
     * Appends @p number with @p record and flushes it to the disk; false when it could not (the disk is
     * full, the folder read-only): the event is then not kept beyond the window.
     */
    bool append(quint64 number, const _EVENTLOG_DATA &record);
    /// Writes @p entries under the journal's id again, dropping what was damaged (atomically).
    bool rewrite(const QList<Entry> &entries);
    /// Empties the file and gives it a new id: what it held is in the log.
    bool reset();
    /// Moves an unreadable file aside ("EventLog.held.damaged-<time>") so that a new one can start.
    QString setAside();

private:
    bool writeHeader(const QByteArray &id);

    QString m_path;
    QByteArray m_id;
};
