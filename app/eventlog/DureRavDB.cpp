#include "DureRavDB.h"

#include "Logger.h"
#include "RURIRerDBLogEventInfoTable.h"
#include "SqliteStatement.h"

#include "Clock.h"

#include <sqlite3.h>

#include <cstring>
#include <initializer_list>

namespace {
/// Runs a pragma to its end; pragmas that report their new value yield a row first, whose text goes to
/// @p answer.
bool runPragma(sqlite3 *connection, const char *sql, QByteArray *answer = nullptr)
{
    eventlog::Statement statement(connection, QString::fromLatin1(sql));
    if (!statement)
        return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (answer)
            *answer = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
    }
    return rc == SQLITE_DONE;
}

/// The file of @p connection's main database that file control @p operation points at; null when it
/// is not open.
sqlite3_file *fileOf(sqlite3 *connection, int operation)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(connection, "main", operation, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

/// Whether @p file begins with one of @p magics (all of one length), read through SQLite's own
/// descriptor; a file too short or unreadable is no judgement.
bool beginsWithOneOf(sqlite3_file *file, std::initializer_list<const char *> magics, int length)
{
    char head[16];
    Q_ASSERT(length <= int(sizeof head));
    if (!file || file->pMethods->xRead(file, head, length, 0) != SQLITE_OK)
        return true;
    for (const char *magic : magics) {
        if (std::memcmp(head, magic, size_t(length)) == 0)
            return true;
    }
    return false;
}
} // namespace

DureRavDB::~DureRavDB()
{
    DBDisconnect();
}

bool DureRavDB::DBConnect(const QString &path, unsigned int flags, unsigned int, const char *vfs)
{
    if (path.isEmpty())
        return false;
    if (m_connection && !DBDisconnect())
        return false;
    const QByteArray file = path.toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &m_connection,
                                   static_cast<int>(flags) | SQLITE_OPEN_FULLMUTEX, vfs);
    if (rc == SQLITE_OK && m_connection) {
        // Durability is settled once here instead of per insert. A file that cannot switch
        // (read-only, busy) keeps working in its current journal mode.
        QByteArray journalMode;
        if (!runPragma(m_connection, "PRAGMA journal_mode=WAL", &journalMode)
            || !runPragma(m_connection, "PRAGMA synchronous=NORMAL"))
            CRURIRerDBTableBase::printError(m_connection);
        m_writeAheadLog = journalMode.compare("wal", Qt::CaseInsensitive) == 0;
        // A full log (50,000 rows, a few MiB) stays in the page cache, so the count after
        // every event does not read the file again.
        runPragma(m_connection, "PRAGMA cache_size=-16384");
        // Each event also writes a page of each of the table's five indexes, so the default
        // write-ahead log would fill, and checkpoint with its syncs, about six times as often
        // per event; a larger one (up to about 32 MiB) keeps the checkpoints near where they were.
        runPragma(m_connection, "PRAGMA wal_autocheckpoint=8000");
        return true;
    }
    QCOMMON_LOG(Error, "[RURIRer] MarletDB::DBConnect sqlite3_open_v2 failed(%d)(%s)", rc, file.constData());
    CRURIRerDBTableBase::printError(m_connection);
    return false;
}

DureRavDB::FileState DureRavDB::fileState() const
{
    if (!m_connection)
        return FileState::Sound;
    // Only through the connection's own descriptors: closing another descriptor of these files would drop
    // every POSIX lock this process holds on them, SQLite's included, and the next program to close the
    // log would take itself for its last user and delete the journal that holds the newest events.
    // The connection's mutex keeps its other threads' statements away from the descriptors meanwhile.
    sqlite3_mutex *mutex = sqlite3_db_mutex(m_connection);
    sqlite3_mutex_enter(mutex);
    FileState state = FileState::Sound;
    int moved = 0;
    if (sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        state = FileState::Moved;
    } else if (!beginsWithOneOf(fileOf(m_connection, SQLITE_FCNTL_FILE_POINTER), { "SQLite format 3" }, 16)
               || (m_writeAheadLog
                   && !beginsWithOneOf(fileOf(m_connection, SQLITE_FCNTL_JOURNAL_POINTER),
                                       { "\x37\x7f\x06\x82", "\x37\x7f\x06\x83" }, 4))) {
        state = FileState::Overwritten;
    }
    sqlite3_mutex_leave(mutex);
    return state;
}

bool DureRavDB::checkpoint()
{
    if (!m_connection || !m_writeAheadLog)
        return true;
    return sqlite3_wal_checkpoint_v2(m_connection, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr)
        == SQLITE_OK;
}

bool DureRavDB::DBDisconnect()
{
    if (!m_connection)
        return true;
    for (CRURIRerDBTableBase *table : qAsConst(m_tables)) {
        table->UnInitialize();
        delete table;
    }
    m_tables.clear();
    for (int attempt = 1;; ++attempt) {
        const int rc = sqlite3_close(m_connection);
        if (rc == SQLITE_OK)
            break;
        if (attempt == 6)
            return false;
        QCOMMON_LOG(Error, "[RURIRer] DureRavDB::DBDisconnect failed(%d)", rc);
        CRURIRerDBTableBase::printError(m_connection);
        Qcommon::Clock::instance()->sleepMs(kCloseRetryMs);
    }
    m_connection = nullptr;
    m_writeAheadLog = false;
    return true;
}

bool DureRavDB::OpenTable(unsigned int id, CRURIRerDBTableBase **table)
{
    if (!m_connection || !table)
        return false;
    if (*table)
        CloseTable(table);
    *table = nullptr;
    if (id != LogEventInfoTable)
        return false;
    *table = new CRURIRerDBLogEventInfoTable(m_connection);
    m_tables.append(*table);
    return true;
}

bool DureRavDB::CloseTable(CRURIRerDBTableBase **table)
{
    if (!table || m_tables.isEmpty() || !m_tables.contains(*table))
        return false;
    CRURIRerDBTableBase *object = *table;
    object->UnInitialize();
    m_tables.removeOne(object);
    delete object;
    *table = nullptr;
    return true;
}
