#include "DureRavDB.h"

#include "Logger.h"
#include "RURIRerDBLogEventInfoTable.h"
#include "SqliteStatement.h"

#include "Clock.h"

#include <sqlite3.h>

namespace {
/// Runs a pragma to its end; pragmas that report their new value yield a row first.
bool runPragma(sqlite3 *connection, const char *sql)
{
    eventlog::Statement statement(connection, QString::fromLatin1(sql));
    if (!statement)
        return false;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) { }
    return rc == SQLITE_DONE;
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
        if (!runPragma(m_connection, "PRAGMA journal_mode=WAL")
            || !runPragma(m_connection, "PRAGMA synchronous=NORMAL"))
            CRURIRerDBTableBase::printError(m_connection);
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
