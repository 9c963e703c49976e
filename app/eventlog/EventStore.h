#pragma once

#include "DureRavDB.h"
#include "EventLogRecord.h"
#include "HeldEventJournal.h"

#include <QList>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;
class CRURIRerDBLogEventInfoTable;

/**
 * The application's event log: owns the event database and its event table.
 *
 * The main window opens it at start-up, writes every event through writeEvent()
 * (from the GUI thread or a worker of a long device operation), and closes it at
 * exit; the viewer's workers read pages with getLogEvent(). Opening and closing
 * take the store's lock for writing, every other operation for reading, so a
 * query on a worker thread never meets a closed table.
 */
class EventStore
{
public:
    /// Rows kept after each event.
    static constexpr unsigned int kMaxRows = 50000;

    EventStore();
    ~EventStore();

    EventStore(const EventStore &) = delete;
    EventStore &operator=(const EventStore &) = delete;

    /// "EventLog.db" in the application data folder.
    static QString defaultPath();

    /**
     * Connects to @p path (created when missing), opens the event table and
     * initialises it. False, with the store closed, when any step fails, also for a
     * file of a newer schema. A file that is not a sound database (garbled, cut
     * short) is first renamed aside, never deleted, and a new log is started in its
     * place: setAsidePath() tells where it went.
     */
    bool open(const QString &path);
    /// The file of the last open(), also when it failed (writes try it again); empty once closed.
    QString path() const;
    /// Where the last open() kept a damaged log, empty when it found none.
    QString setAsidePath() const;
    /// Where damaged logs were kept since the last call, oldest first: found at start-up, or when a
    /// write opened the file again. Each is given once, so that the user is told of it once.
    QStringList takeSetAsidePaths();
    /// Whether @p path is a file SQLite finds garbled or cut short (false for a sound,
    /// missing, busy or unreadable file).
    static bool isDamaged(const QString &path);
    /// Closes the table and the connection.
    void close();
    /// Whether events can be written and read.
    bool isAvailable() const;
    /// Whether the open database takes no writes (a read-only file or folder): its events
    /// are read, new ones are not kept.
    bool isReadOnly() const;

    /**
     * Inserts @p record and then deletes the oldest rows while the table holds more
     * than the row limit. Returns the new row id, or -1 when nothing was stored. The
     * row count is kept across inserts and only taken again after another connection
     * has written to the file. A file found damaged while open (overwritten: its beginning no longer
     * SQLite's, or a write failed on it) is kept aside as at start, and the event goes to a new log; a
     * file replaced, renamed or deleted while open is left as it is, and the file under the log's name
     * (or a new one) is opened as at start.
     */
    qint64 writeEvent(const _EVENTLOG_DATA &record);
    /**
     * Events that could not be written yet (another program holds the write lock, the file could not be
     * opened or written), oldest first. Each is kept in the journal beside the log (HeldEventJournal) as
     * it is held, so that it outlives the window; the next open() of the log writes what a window that
     * ended left there. Each later writeEvent() opens the file again when it has to and writes these first,
     * all in one transaction, each at its own time. Only those the journal could not take either (a full
     * disk) wait in memory, and past kMaxHeldEvents of those the oldest are dropped (see takeLostEvents()).
     */
    int heldEvents() const;
    static constexpr int kMaxHeldEvents = 1000;
    /// Events lost for good: their journal was found damaged, or they could be kept nowhere.
    struct LostEvents
    {
        int count = 0;
        QDateTime since; ///< about when the first of them happened
    };
    /// The events lost since the last call (found at open(), or dropped in this run); each told once.
    LostEvents takeLostEvents();
    /// The journal's path, once, when something under its name is not a regular file of this user: it is
    /// not used, and held events wait in memory only (see HeldEventJournal::refused()).
    QString takeRefusedJournal();
    /// Why events are held.
    enum class WriteFault {
        None, ///< nothing is held
        InUse, ///< another program holds the log's write lock: the events go in once it lets go
        CannotWrite, ///< the file could not be opened or written (a full disk, a read-only file or folder)
    };
    /// Why the events held now are held. The store never waits for another program's lock: the window's
    /// thread writes it, and would stand still meanwhile.
    WriteFault writeFault() const;
    /// Writes the held events, oldest first, as the next writeEvent() would before its own: the last row
    /// id, 0 when none was held, -1 while any is still held.
    qint64 writeHeld();
    /**
     * One page of events, newest first: rows @p first to @p last of the rows of @p type
     * (an EVENTLOGTYPE value), or every row with @p all or a non-empty @p keyword
     * (which the caller matches). Returns the number of rows of the type; 0 without a
     * query when the store is closed or the window is empty.
     */
    int getLogEvent(unsigned int first, unsigned int last, bool all, const QString &keyword, int type,
                    QVector<_EVENTLOG_DATA> &rows);
    /**
     * The code of the newest event among @p codes written of the RAID group @p groupSerial of the enclosure
     * @p deviceId (0 when none, also for an empty @p groupSerial), so that what the log already tells of it
     * is not told again; -1 when the log cannot be read now (closed, or held by another program: this never
     * waits for it).
     */
    int newestGroupEvent(const QString &deviceId, const QString &groupSerial, const QList<int> &codes);
    /// The same of any event of the enclosure @p deviceId among @p codes, whatever group it names.
    int newestEnclosureEvent(const QString &deviceId, const QList<int> &codes);
    /// The same of the disk in bay @p port of the enclosure @p deviceId.
    int newestDiskEvent(const QString &deviceId, int port, const QList<int> &codes);
    /// Deletes every event.
    bool clear();
    /// Number of rows, 0 when closed or on failure.
    unsigned int count();
    /**
     * A number that changes whenever rows are written, trimmed or cleared, through this
     * store or by another connection to the file; equal numbers mean the same rows. Read
     * it before the rows it describes, so a write in between only makes it older.
     */
    quint64 generation();

    /// Test and benchmark seam: the row limit (kMaxRows by default).
    void setRowLimit(unsigned int limit) { m_rowLimit = limit; }
    /// Test and benchmark seam: the open connection, null when closed.
    sqlite3 *connection() const;

private:
    /// Why the open connection makes way for another.
    enum class Reopening {
        None, ///< a first open, or a write that failed
        Damaged, ///< the file is kept aside as damaged, whatever a fresh look finds
        Moved, ///< another file, or none, is under the log's name; the connection's file keeps what it holds
    };
    /// open(), after the connection in place (if any) made way as @p reopening says.
    bool openFile(const QString &path, Reopening reopening);
    /// What the open connection's files hold now; nothing else of the program opens them while it is open.
    DureRavDB::FileState fileState() const;
    /// Counts the rows when the count is unknown or another connection has committed since.
    void syncRowCount();
    /// Inserts one record and trims; -1 when it was not stored, with m_lastInsertFailure saying why.
    qint64 insert(const _EVENTLOG_DATA &record);
    /// insert() with the store's lock and the write mutex already taken.
    qint64 insertLocked(const _EVENTLOG_DATA &record);
    /**
     * Writes the held events and then @p fresh (if any) in order (under m_writersMutex), opening the file
     * again where it has to; @p fresh is held when it could not be written.
     */
    qint64 writeHeldLocked(const _EVENTLOG_DATA *fresh);
    /// One attempt: every held event and @p fresh in one transaction; SQLite's primary result code.
    int writePending(const _EVENTLOG_DATA *fresh, qint64 &rowId, int &written);
    /// Keeps @p record in the journal (or in memory when the journal takes nothing), in order.
    void hold(const _EVENTLOG_DATA &record);
    /// Holds again, in a journal of this run's, what the journal found under the name holds that the log
    /// lacks.
    void takeInFoundJournal();
    /// Reads the journal beside the log at @p path: what a window that ended left there is held.
    void loadJournal(const QString &path);
    /// Counts as lost the records of @p contents that were damaged or missing; whether there were any.
    bool countLost(const HeldEventJournal::Contents &contents);
    void addLost(int count, const QDateTime &since);
    /// Notes a journal refused since the last loadJournal(), to be told once.
    void noteRefusal();
    bool hasHeld() const { return m_journaled > 0 || !m_unjournaled.isEmpty(); }

    mutable QReadWriteLock m_lock;
    /// One writeEvent() at a time: its held events and its reopening of the file. Taken before m_lock.
    mutable QMutex m_writersMutex;
    // The held events, under m_writersMutex: m_journaled of them in m_journal, then those it did not take.
    HeldEventJournal m_journal;
    int m_journaled = 0;
    QList<HeldEventJournal::Entry> m_unjournaled;
    quint64 m_nextNumber = 1; ///< of the next event held
    bool m_journalFailLogged = false;
    LostEvents m_lost;
    bool m_refusalNoted = false; ///< under m_writersMutex
    QString m_refusalUntold; ///< under m_writersMutex
    bool m_dropLogged = false; ///< under m_writersMutex
    WriteFault m_writeFault = WriteFault::None; ///< under m_writersMutex
    int m_lastInsertFailure = 0; ///< SQLite's primary result code; under m_writersMutex
    QString m_path; ///< of the last open(), empty once closed; under m_lock
    QMutex m_writeMutex; ///< keeps each insert with its trim, so concurrent writers never overshoot
    // The row count, kept by the writers under m_writeMutex so an insert scans nothing.
    unsigned int m_rows = 0;
    bool m_rowsKnown = false;
    qint64 m_dataVersion = 0; ///< of the connection when m_rows was counted
    quint64 m_generation = 0; ///< see generation(); under m_writeMutex
    qint64 m_generationDataVersion = -1; ///< data_version seen by generation()
    std::unique_ptr<DureRavDB> m_database;
    QString m_setAsidePath;
    QStringList m_setAsideUntold; ///< under m_lock
    CRURIRerDBLogEventInfoTable *m_table = nullptr; ///< owned by m_database
    bool m_available = false;
    bool m_readOnly = false;
    unsigned int m_rowLimit = kMaxRows;
};
