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
 * checksum and costs only itself: the reading resumes at the next sound record, and the numbers missing
 * before it are counted as lost. The log keeps, in the same transaction as the events it takes, the journal's
 * id and the number of the last event taken: a journal read again after the window ended halfway is never
 * written twice.
 *
 * The file is the window's own: made exclusively by it, or found as one it made (a regular file of this
 * user with no other link, holding the journal's header), opened once and never through a link. Anything
 * else under the name is refused and left as it is, neither written, truncated nor moved (see refused()),
 * and the name is looked at again at the next hold. What another program does to the name afterwards (a
 * link put in its place, the file renamed) changes nothing of what is written or read. It is read in
 * pieces and never past kMaxBytes, and takes no record beyond that size.
 *
 * Not thread-safe: the event store calls it under its writers' lock.
 */
class HeldEventJournal
{
public:
    /// The size the journal does not grow past (some thousands of events); beyond it append() refuses.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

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

    HeldEventJournal() = default;
    ~HeldEventJournal();
    HeldEventJournal(const HeldEventJournal &) = delete;
    HeldEventJournal &operator=(const HeldEventJournal &) = delete;

    /// The journal of the event log at @p logPath: "EventLog.held" beside "EventLog.db".
    static QString pathFor(const QString &logPath);

    /// Uses @p path from now on: the file there is opened (when it is one this journal may use) and its id
    /// read from a sound header.
    void setPath(const QString &path);
    QString path() const { return m_path; }
    QByteArray id() const { return m_id; }
    /// Something stands under the journal's name that this journal did not make (a link, a folder, a pipe,
    /// another user's file, a file of the user's): it is neither read nor written, and events are kept
    /// elsewhere until it is gone.
    bool refused() const { return m_refused; }

    /// Whether a file is open: one this journal made, or found under the name.
    bool isOpen() const { return m_fd >= 0; }
    /// Opens the file under the name now, when it is one this journal may use (as setPath() does); false
    /// when nothing is there or it is refused.
    bool openFound()
    {
        openExisting();
        return isOpen();
    }

    /// What the file holds now (its first kMaxBytes).
    Contents read() const;
    /**
     * Appends @p number with @p record and flushes it to the disk; false when it could not (the disk is
     * full, the folder read-only, the journal refused or at its size bound): the event is then not kept
     * beyond the window.
     */
    bool append(quint64 number, const _EVENTLOG_DATA &record);
    /// Writes @p entries under the journal's id again, dropping what was damaged (atomically).
    bool rewrite(const QList<Entry> &entries);
    /// Empties the file and gives it a new id: what it held is in the log.
    bool reset();
    /// Moves an unreadable file aside ("EventLog.held.damaged-<time>") so that a new one can start.
    QString setAside();

private:
    /// Opens the file under the name when it is one this journal made (isOwnJournal) and takes its id; sets
    /// m_refused otherwise, and when nothing is there clears it.
    void openExisting();
    /// Whether @p fd is a journal file this window made: a regular file of this user with no other link,
    /// empty, or starting with the journal's header (whose id goes to @p id) or with a damaged header
    /// before a sound first record.
    static bool isOwnJournal(int fd, QByteArray *id);
    /// Makes a new file at @p path (never over anything there) holding @p bytes, synced; -1 on failure.
    static int createWith(const QString &path, const QByteArray &bytes);
    /// Whether the name still leads to the open file.
    bool nameIsOurs() const;
    void closeFile();

    QString m_path;
    QByteArray m_id;
    int m_fd = -1;
    bool m_refused = false;
};
