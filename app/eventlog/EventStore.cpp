#include "EventStore.h"

#include "Clock.h"
#include "DureRavDB.h"
#include "Logger.h"
#include "RURIRerDBLogEventInfoTable.h"
#include "SqliteStatement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QReadLocker>
#include <QStandardPaths>
#include <QWriteLocker>

#include <sqlite3.h>

#include <utility>

EventStore::EventStore()
    : m_database(std::make_unique<DureRavDB>())
{
}

EventStore::~EventStore()
{
    close();
}

QString EventStore::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return QString();
    return QStringLiteral("%1/%2").arg(folder, QStringLiteral("EventLog.db"));
}

namespace {

// A free name beside @p path for a damaged log: "EventLog.damaged-<time>.db".
QString setAsideName(const QString &path)
{
    const QFileInfo info(path);
    const QString stamp
        = Qcommon::Clock::instance()->currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("%1/%2.damaged-%3.%4")
                       .arg(info.absolutePath(), info.completeBaseName(), stamp, info.suffix());
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1/%2.damaged-%3-%4.%5")
                   .arg(info.absolutePath(), info.completeBaseName(), stamp, QString::number(n),
                        info.suffix());
    return name;
}

} // namespace

bool EventStore::isDamaged(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    sqlite3 *connection = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return false; // refused or busy: not a judgement on the file's content
    }
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    QByteArray verdict;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            verdict = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return true;
    return rc == SQLITE_ROW && verdict != "ok";
}

QString EventStore::path() const
{
    QReadLocker lock(&m_lock);
    return m_path;
}

QString EventStore::setAsidePath() const
{
    QReadLocker lock(&m_lock);
    return m_setAsidePath;
}

QStringList EventStore::takeSetAsidePaths()
{
    QWriteLocker lock(&m_lock);
    return std::exchange(m_setAsideUntold, {});
}

bool EventStore::open(const QString &path)
{
    QMutexLocker writers(&m_writersMutex);
    const QString journal = path.isEmpty() ? QString() : HeldEventJournal::pathFor(path);
    if (journal != m_journal.path())
        loadJournal(journal);
    const bool opened = openFile(path, Reopening::None);
    // What a window that ended left held goes in now, before anything of this run.
    if (opened && hasHeld())
        writeHeldLocked(nullptr);
    return opened;
}

void EventStore::loadJournal(const QString &path)
{
    m_journal.setPath(path);
    m_refusalNoted = false;
    noteRefusal();
    m_unjournaled.clear();
    m_journaled = 0;
    m_nextNumber = 1;
    const HeldEventJournal::Contents contents = m_journal.read();
    if (countLost(contents)) {
        // What was sound is kept alone, so that what is appended next is not read as part of the damage.
        if (contents.id.isEmpty())
            m_journal.setAside();
        else
            m_journal.rewrite(contents.entries);
    }
    m_journaled = contents.entries.size();
    if (!contents.entries.isEmpty())
        m_nextNumber = contents.entries.last().number + 1;
}

bool EventStore::countLost(const HeldEventJournal::Contents &contents)
{
    if (contents.lost <= 0)
        return false;
    QCOMMON_LOG(Error, "[RURIRer] EventStore %d held event(s) lost from the damaged journal(%s)",
                contents.lost, qUtf8Printable(m_journal.path()));
    addLost(contents.lost, contents.lostSince);
    return true;
}

void EventStore::addLost(int count, const QDateTime &since)
{
    if (count <= 0)
        return;
    if (m_lost.count == 0 || (since.isValid() && since < m_lost.since))
        m_lost.since = since;
    m_lost.count += count;
}

EventStore::LostEvents EventStore::takeLostEvents()
{
    QMutexLocker writers(&m_writersMutex);
    return std::exchange(m_lost, {});
}

void EventStore::noteRefusal()
{
    if (!m_journal.refused())
        m_refusalNoted = false; // gone from the name: whatever stands there next is told again
    else if (!std::exchange(m_refusalNoted, true))
        m_refusalUntold = m_journal.path();
}

QString EventStore::takeRefusedJournal()
{
    QMutexLocker writers(&m_writersMutex);
    return std::exchange(m_refusalUntold, {});
}

bool EventStore::openFile(const QString &path, Reopening reopening)
{
    QWriteLocker lock(&m_lock);
    m_path = path;
    m_available = false;
    m_rowsKnown = false;
    m_setAsidePath.clear();
    ++m_generation; // another file, or the same one after others wrote to it
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opened again (after a write failed, or another file took the log's name): the old connection and its
    // table go before the file is judged. SQLite shares the locks of one file among the connections of the
    // process, but a look at another file under the same name would open and close the journal files the
    // old connection holds, and closing a descriptor drops every lock the process holds on that file.
    // A log damaged under the open connection is kept aside first, whatever a fresh look makes of it: that
    // connection, once closed, would otherwise write what it holds back into it.
    const auto disconnect = [this] {
        m_database->DBDisconnect();
        m_table = nullptr;
    };
    // SQLite does not copy the journal of a file that left its name into it at close, and leaves the
    // journal under that name, where the file now there would take its pages for its own.
    if (reopening == Reopening::Moved && !m_database->checkpoint())
        QCOMMON_LOG(Error, "[RURIRer] EventStore::open the journal of the replaced log was not emptied(%s)",
                    qUtf8Printable(path));
    const bool damagedWhileOpen = reopening == Reopening::Damaged;
    if (!damagedWhileOpen)
        disconnect();
    if (damagedWhileOpen || isDamaged(path)) {
        // The user may still want what it holds: it is kept under a new name, with its
        // journal files, and the log starts afresh so that events are recorded again.
        const QString aside = setAsideName(path);
        if (QFile::rename(path, aside)) {
            for (const char *journal : { "-wal", "-shm" })
                QFile::rename(path + QLatin1String(journal), aside + QLatin1String(journal));
            m_setAsidePath = aside;
            m_setAsideUntold << aside;
            QCOMMON_LOG(Error, "[RURIRer] EventStore::open damaged log kept as(%s)", qUtf8Printable(aside));
        } else {
            QCOMMON_LOG(Error, "[RURIRer] EventStore::open damaged log could not be moved(%s)",
                        qUtf8Printable(path));
        }
    }
    disconnect();
    CRURIRerDBTableBase *table = nullptr;
    const bool ok = m_database->DBConnect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 1, nullptr)
        && m_database->OpenTable(DureRavDB::LogEventInfoTable, &table) && table->Initialize();
    if (!ok) {
        // A refused or broken file is left untouched; the log is simply unavailable.
        m_database->DBDisconnect();
        m_table = nullptr;
        return false;
    }
    m_table = static_cast<CRURIRerDBLogEventInfoTable *>(table);
    // Written from the window's thread: an insert or trim another program's lock refuses is not waited
    // for. The event stays held, and a refused trim is made up with the next event.
    m_table->setWriteSteps(1);
    m_available = true;
    // SQLite falls back to reading a file it may not write, without a word.
    m_readOnly = sqlite3_db_readonly(m_database->connection(), "main") == 1;
    if (m_readOnly)
        QCOMMON_LOG(Error, "[RURIRer] EventStore::open read-only(%s)", qUtf8Printable(path));
    return true;
}

void EventStore::close()
{
    {
        QMutexLocker writers(&m_writersMutex);
        // A last try; what stays held is in the journal, and the next start writes it.
        if (hasHeld() && !path().isEmpty())
            writeHeldLocked(nullptr);
        if (!m_unjournaled.isEmpty())
            QCOMMON_LOG(Error, "[RURIRer] EventStore::close %d held event(s) could not be kept and are lost",
                        m_unjournaled.size());
        m_unjournaled.clear();
        m_journaled = 0;
        m_journal.setPath(QString());
    }
    QWriteLocker lock(&m_lock);
    m_path.clear(); // closed on purpose: writes no longer open it again
    if (m_table) {
        CRURIRerDBTableBase *table = m_table;
        m_database->CloseTable(&table);
        m_table = nullptr;
    }
    if (m_available) {
        m_database->DBDisconnect();
        m_available = false;
    }
}

bool EventStore::isAvailable() const
{
    QReadLocker lock(&m_lock);
    return m_available;
}

bool EventStore::isReadOnly() const
{
    QReadLocker lock(&m_lock);
    return m_available && m_readOnly;
}

qint64 EventStore::writeEvent(const _EVENTLOG_DATA &record)
{
    QMutexLocker writers(&m_writersMutex);
    if (path().isEmpty())
        return -1; // never opened, or closed: nothing to keep the event for
    // Stamped now: an event held while the file takes no writes keeps the time it happened.
    _EVENTLOG_DATA stamped = record;
    if (!stamped.DateTime.isValid())
        stamped.DateTime = Qcommon::Clock::instance()->currentDateTime();
    return writeHeldLocked(&stamped);
}

qint64 EventStore::writeHeld()
{
    QMutexLocker writers(&m_writersMutex);
    if (!hasHeld())
        return 0;
    return writeHeldLocked(nullptr);
}

EventStore::WriteFault EventStore::writeFault() const
{
    QMutexLocker writers(&m_writersMutex);
    return m_writeFault;
}

namespace {

/// Runs @p sql once, never waiting for another program's lock; SQLite's primary result code.
int runOnce(sqlite3 *connection, const char *sql)
{
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) & 0xff;
}

// Which held events of a journal the log has taken: written in the transaction that takes them, so that a
// journal the window could not empty afterwards (it ended) is not written twice.
const char kCreateHeldTable[]
    = "CREATE TABLE IF NOT EXISTS HeldEventJournal(Journal BLOB PRIMARY KEY, Written INTEGER)";

/// The number of the last event of journal @p id that the log took (0 for none) into @p taken; SQLite's
/// primary result code. The table is made by the first transaction that takes held events.
int writtenOf(sqlite3 *connection, const QByteArray &id, quint64 &taken)
{
    taken = 0;
    eventlog::Statement select(connection,
                               QStringLiteral("SELECT Written FROM HeldEventJournal WHERE Journal = ?"));
    if (!select)
        return sqlite3_errcode(connection) & 0xff;
    sqlite3_bind_blob(select, 1, id.constData(), id.size(), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW)
        taken = quint64(sqlite3_column_int64(select, 0));
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc & 0xff;
}

} // namespace

void EventStore::takeInFoundJournal()
{
    const HeldEventJournal::Contents found = m_journal.read();
    // What its damage cost is told as a journal found at the start tells it.
    countLost(found);
    quint64 taken = 0;
    {
        QReadLocker lock(&m_lock);
        QMutexLocker write(&m_writeMutex);
        // Unknown (no log to read): all of it is held again; twice in the log is better than lost.
        if (m_available && m_table)
            writtenOf(m_database->connection(), found.id, taken);
    }
    QList<HeldEventJournal::Entry> held;
    for (const HeldEventJournal::Entry &entry : found.entries) {
        if (entry.number > taken)
            held << entry;
    }
    QCOMMON_LOG(Error,
                "[RURIRer] EventStore::writeEvent a journal of held events was put under its name: %d of its "
                "%d event(s) not in the log are held(%s)",
                held.size(), found.entries.size(), qUtf8Printable(m_journal.path()));
    // Into a journal of this run's, numbered anew in order: numbers of this run's never meet the copy's, nor
    // what the log took of it.
    m_journal.reset();
    held += m_unjournaled;
    for (HeldEventJournal::Entry &entry : held)
        entry.number = m_nextNumber++;
    m_unjournaled = held;
}

void EventStore::hold(const _EVENTLOG_DATA &record)
{
    // This run removed its journal once the log took it, or found none at its start: a journal under the
    // name now is a copy of an earlier one (restored from a backup, put back by hand).
    if (!m_journal.isOpen() && m_journal.openFound() && !m_journal.id().isEmpty())
        takeInFoundJournal();
    // In order: while one waits in memory, the later ones wait behind it.
    while (!m_unjournaled.isEmpty()
           && m_journal.append(m_unjournaled.first().number, m_unjournaled.first().record)) {
        m_unjournaled.removeFirst();
        ++m_journaled;
    }
    const quint64 number = m_nextNumber++;
    if (m_unjournaled.isEmpty() && m_journal.append(number, record)) {
        ++m_journaled;
        m_journalFailLogged = false;
        noteRefusal();
        return;
    }
    noteRefusal();
    // Said once per run of failures, not once per event.
    if (!std::exchange(m_journalFailLogged, true))
        QCOMMON_LOG(Error, "[RURIRer] EventStore::writeEvent held events cannot be kept on disk(%s)",
                    qUtf8Printable(m_journal.path()));
    m_unjournaled.append({ number, record });
    if (m_unjournaled.size() > kMaxHeldEvents) {
        if (!m_dropLogged)
            QCOMMON_LOG(Error,
                        "[RURIRer] EventStore::writeEvent cannot write: the oldest held events are dropped");
        m_dropLogged = true;
        addLost(1, m_unjournaled.first().record.DateTime);
        m_unjournaled.removeFirst();
    }
}

int EventStore::writePending(const _EVENTLOG_DATA *fresh, qint64 &rowId, int &written)
{
    rowId = 0;
    written = 0;
    if (!hasHeld()) {
        if (!fresh)
            return SQLITE_OK;
        rowId = insert(*fresh);
        return rowId == -1 ? m_lastInsertFailure : SQLITE_OK;
    }
    QReadLocker lock(&m_lock);
    if (!m_available || !m_table || m_readOnly)
        return SQLITE_CANTOPEN;
    QMutexLocker write(&m_writeMutex);
    sqlite3 *connection = m_database->connection();
    // All or nothing: a window that ends halfway leaves them held, none written.
    int rc = runOnce(connection, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        return rc;
    const auto rollBack = [&](int failure) {
        runOnce(connection, "ROLLBACK");
        m_rowsKnown = false;
        rowId = 0;
        written = 0;
        return failure;
    };
    const HeldEventJournal::Contents journal
        = m_journaled > 0 ? m_journal.read() : HeldEventJournal::Contents();
    quint64 taken = 0;
    if (!journal.id.isEmpty()) {
        if ((rc = runOnce(connection, kCreateHeldTable)) != SQLITE_OK
            || (rc = writtenOf(connection, journal.id, taken)) != SQLITE_OK)
            return rollBack(rc);
    }
    QList<const _EVENTLOG_DATA *> records;
    quint64 last = taken;
    for (const HeldEventJournal::Entry &entry : journal.entries) {
        if (entry.number <= taken)
            continue; // in the log already: the window ended before it emptied the journal
        records << &entry.record;
        last = entry.number;
    }
    for (const HeldEventJournal::Entry &entry : qAsConst(m_unjournaled))
        records << &entry.record;
    if (fresh)
        records << fresh;
    for (const _EVENTLOG_DATA *record : qAsConst(records)) {
        rowId = insertLocked(*record);
        if (rowId == -1)
            return rollBack(m_lastInsertFailure);
    }
    if (!journal.id.isEmpty() && last > taken) {
        eventlog::Statement mark(
            connection,
            QStringLiteral("INSERT OR REPLACE INTO HeldEventJournal(Journal, Written) VALUES(?, ?)"));
        if (!mark)
            return rollBack(sqlite3_errcode(connection) & 0xff);
        sqlite3_bind_blob(mark, 1, journal.id.constData(), journal.id.size(), SQLITE_TRANSIENT);
        sqlite3_bind_int64(mark, 2, qint64(last));
        if ((rc = sqlite3_step(mark)) != SQLITE_DONE)
            return rollBack(rc & 0xff);
    }
    if ((rc = runOnce(connection, "COMMIT")) != SQLITE_OK)
        return rollBack(rc);
    // What the journal should have held and did not is lost: told now, as a damaged journal at start is.
    if (const int missing = m_journaled - journal.entries.size(); missing > 0) {
        QCOMMON_LOG(Error,
                    "[RURIRer] EventStore::writeEvent %d held event(s) lost from the damaged journal(%s)",
                    missing, qUtf8Printable(m_journal.path()));
        QDateTime since = journal.lostSince;
        if (!since.isValid())
            since = journal.entries.isEmpty() ? Qcommon::Clock::instance()->currentDateTime()
                                              : journal.entries.last().record.DateTime;
        addLost(missing, since);
    }
    written = records.size() - (fresh ? 1 : 0);
    m_unjournaled.clear();
    m_journaled = 0;
    m_dropLogged = false;
    if (!m_journal.reset())
        QCOMMON_LOG(Error, "[RURIRer] EventStore::writeEvent the held events' journal was not emptied(%s)",
                    qUtf8Printable(m_journal.path()));
    return SQLITE_OK;
}

qint64 EventStore::writeHeldLocked(const _EVENTLOG_DATA *fresh)
{
    QString path;
    bool writable = false;
    {
        QReadLocker lock(&m_lock);
        path = m_path;
        writable = m_available && m_table && !m_readOnly;
    }
    if (path.isEmpty()) {
        m_writeFault = WriteFault::None;
        return -1; // closed meanwhile: the journal keeps what is held for the next start
    }
    const auto keepFresh = [&] {
        if (fresh)
            hold(*fresh);
        return qint64(-1);
    };
    // Whatever stops the events below, the file takes no writes; another program's lock says so itself.
    const WriteFault before = std::exchange(m_writeFault, WriteFault::CannotWrite);
    // A file that could not be opened or written (a full disk, a read-only folder) is tried
    // again whenever an event has to be written.
    if (!writable && openFile(path, Reopening::None) && !isReadOnly())
        QCOMMON_LOG(Info, "[RURIRer] EventStore::writeEvent the event log can be written again(%s)",
                    qUtf8Printable(path));
    // A log overwritten under the open connection: SQLite writes on into it from what it holds in memory,
    // and what it wrote is lost with it. Kept aside as at start, the events go to a new log; a write that
    // fails on a file found damaged does the same.
    bool openedAgain = !writable;
    const auto startAgain = [&] {
        openedAgain = true;
        QCOMMON_LOG(Error, "[RURIRer] EventStore::writeEvent the event log was damaged while open(%s)",
                    qUtf8Printable(path));
        return openFile(path, Reopening::Damaged) && !isReadOnly();
    };
    if (!openedAgain) {
        switch (fileState()) {
        case DureRavDB::FileState::Sound:
            break;
        case DureRavDB::FileState::Overwritten:
            if (!startAgain())
                return keepFresh();
            break;
        case DureRavDB::FileState::Moved:
            // Another file under the log's name, or none: the connection's own is no longer the log that
            // anyone reads. The file now there is judged as at start.
            openedAgain = true;
            QCOMMON_LOG(Error, "[RURIRer] EventStore::writeEvent the event log was replaced while open(%s)",
                        qUtf8Printable(path));
            if (!openFile(path, Reopening::Moved) || isReadOnly())
                return keepFresh();
            break;
        }
    }
    qint64 rowId = -1;
    int written = 0;
    for (;;) {
        const int rc = writePending(fresh, rowId, written);
        if (rc == SQLITE_OK)
            break;
        // Another program in the middle of a write: the file is sound and no look at it would say
        // more. A second connection's check would only meet the same lock.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            keepFresh();
            // Once when the spell begins, and once when it ends: not once per try.
            if (before != WriteFault::InUse)
                QCOMMON_LOG(Error,
                            "[RURIRer] EventStore::writeEvent another program holds the event log: %d "
                            "event(s) held(%s)",
                            m_journaled + m_unjournaled.size(), qUtf8Printable(path));
            m_writeFault = WriteFault::InUse;
            return -1;
        }
        if (openedAgain || !isDamaged(path) || !startAgain())
            return keepFresh();
    }
    if (before == WriteFault::InUse)
        QCOMMON_LOG(
            Info,
            "[RURIRer] EventStore::writeEvent the event log takes writes again: %d held event(s) written(%s)",
            written, qUtf8Printable(path));
    m_writeFault = WriteFault::None;
    return rowId;
}

int EventStore::heldEvents() const
{
    QMutexLocker writers(&m_writersMutex);
    return m_journaled + m_unjournaled.size();
}

qint64 EventStore::insert(const _EVENTLOG_DATA &record)
{
    QReadLocker lock(&m_lock);
    m_lastInsertFailure = SQLITE_CANTOPEN;
    if (!m_available || !m_table || m_readOnly)
        return -1;
    QMutexLocker write(&m_writeMutex);
    return insertLocked(record);
}

qint64 EventStore::insertLocked(const _EVENTLOG_DATA &record)
{
    syncRowCount();
    const qint64 rowId = m_table->InsertDataAtTail(record);
    m_lastInsertFailure = rowId == -1 ? m_table->lastWriteResult() & 0xff : SQLITE_OK;
    if (rowId != -1)
        ++m_generation;
    if (rowId == -1 || !m_rowsKnown)
        return rowId;
    // Writers are serialised here, so the kept count is exact until the trim; the rows
    // over the limit go in one statement rather than one by one.
    ++m_rows;
    if (m_rows > m_rowLimit) {
        const int deleted = m_table->TrimOldestRecords(m_rows - m_rowLimit);
        if (deleted < 0)
            m_rowsKnown = false;
        else
            m_rows -= qMin(m_rows, static_cast<unsigned int>(deleted));
    }
    return rowId;
}

void EventStore::syncRowCount()
{
    qint64 version = 0;
    const bool versionRead = m_table->GetDataVersion(version);
    if (m_rowsKnown && versionRead && version == m_dataVersion)
        return;
    m_rowsKnown = versionRead && m_table->GetRecordNumber(m_rows);
    m_dataVersion = version;
}

DureRavDB::FileState EventStore::fileState() const
{
    QReadLocker lock(&m_lock);
    return m_database->fileState();
}

sqlite3 *EventStore::connection() const
{
    QReadLocker lock(&m_lock);
    return m_available ? m_database->connection() : nullptr;
}

int EventStore::getLogEvent(unsigned int first, unsigned int last, bool all, const QString &keyword, int type,
                            QVector<_EVENTLOG_DATA> &rows)
{
    rows.clear();
    QReadLocker lock(&m_lock);
    if (!m_table || (!all && (first == 0 || last < first)))
        return 0;
    unsigned int total = 0;
    if (!m_table->GetDataInfo(rows, static_cast<int>(first), static_cast<int>(last), all, keyword, type,
                              QString(), false, total)) {
        QCOMMON_LOG(Error, "CDBLog::GetData GetDataInfo failed");
        rows.clear();
    }
    return static_cast<int>(total);
}

bool EventStore::clear()
{
    QReadLocker lock(&m_lock);
    if (!m_table)
        return false;
    QMutexLocker write(&m_writeMutex);
    m_rowsKnown = false;
    ++m_generation;
    return m_table->DeleteAllRecord();
}

int EventStore::newestGroupEvent(const QString &deviceId, const QString &groupSerial, const QList<int> &codes)
{
    QReadLocker lock(&m_lock);
    int msgId = 0;
    if (!m_table || !m_table->NewestGroupEvent(deviceId, groupSerial, codes, msgId))
        return -1;
    return msgId;
}

int EventStore::newestEnclosureEvent(const QString &deviceId, const QList<int> &codes)
{
    QReadLocker lock(&m_lock);
    int msgId = 0;
    if (!m_table || !m_table->NewestEnclosureEvent(deviceId, codes, msgId))
        return -1;
    return msgId;
}

int EventStore::newestDiskEvent(const QString &deviceId, int port, const QList<int> &codes)
{
    QReadLocker lock(&m_lock);
    int msgId = 0;
    if (!m_table || !m_table->NewestDiskEvent(deviceId, port, codes, msgId))
        return -1;
    return msgId;
}

unsigned int EventStore::count()
{
    QReadLocker lock(&m_lock);
    return m_table ? m_table->GetRecordNumber() : 0;
}

quint64 EventStore::generation()
{
    QReadLocker lock(&m_lock);
    QMutexLocker write(&m_writeMutex);
    if (!m_table)
        return m_generation;
    // This connection's own writes are counted above; data_version tells of the others'.
    qint64 version = 0;
    if (!m_table->GetDataVersion(version))
        return ++m_generation; // unknown: matches no earlier reading
    if (version != m_generationDataVersion) {
        m_generationDataVersion = version;
        ++m_generation;
    }
    return m_generation;
}
