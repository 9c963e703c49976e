/*
 * Prepares, binds, steps and finalizes SQL on a borrowed connection that is never closed here.
 * Values travel as a QVariantList through bindValues into a prepared statement, which
 * stepWithRetry drives until the expected result or a final error. Inserts and trims also record
 * their last result code, from which refusedByLock and callerTellsLock decide whether a failure is
 * logged here or left to the caller. A row count is cached beside the table: inserts raise it,
 * while creation and the deletions that recount read it afresh. One static mutex covers inserts
 * and the cached count statement across all table objects.
 */
#include "RURIRerDBTableBase.h"

#include "Logger.h"
#include "SqliteStatement.h"

#include "Clock.h"

#include <QMutexLocker>

#include <sqlite3.h>

// Shared by every table object, so an insert that waits for a lock also holds up inserts and
// counts on other tables. It is not recursive: code that holds it must not call GetRecordNumber or
// UpdateRecordNum.
QMutex CRURIRerDBTableBase::m_Mutex;

CRURIRerDBTableBase::CRURIRerDBTableBase(sqlite3 *connection, const QString &tableName)
    : m_pDBHandle(connection)
    , m_tableName(tableName)
    , m_tableNameUtf8(tableName.toUtf8())
{
}

CRURIRerDBTableBase::~CRURIRerDBTableBase()
{
    // Statements belong to the connection and are finalized by UnInitialize(); a table
    // deleted without it must not leave one behind either.
    if (m_countStatement)
        sqlite3_finalize(m_countStatement);
}

bool CRURIRerDBTableBase::Initialize()
{
    return true;
}

// Must run before the connection is closed, because SQLite refuses to close one that still has
// open statements. Clearing the pointer makes a second call harmless and lets a later count
// prepare the statement again.
void CRURIRerDBTableBase::UnInitialize()
{
    QMutexLocker lock(&m_Mutex);
    sqlite3_finalize(m_countStatement);
    m_countStatement = nullptr;
}

qint64 CRURIRerDBTableBase::InsertDataAtTail(const void *)
{
    return -1;
}

qint64 CRURIRerDBTableBase::InsertDataAtTail(const void *, unsigned int)
{
    return -1;
}

int CRURIRerDBTableBase::GetDataAtHead(void *, bool &, bool)
{
    return -1;
}

bool CRURIRerDBTableBase::UpdateRecordByID(unsigned int, const void *, unsigned int)
{
    return false;
}

bool CRURIRerDBTableBase::IsTableExist(bool &)
{
    return false;
}

// SQLite keeps only the latest error of a connection, so this has to run before another call on it
// replaces the message.
void CRURIRerDBTableBase::printError(sqlite3 *connection)
{
    QCOMMON_LOG(Error, "[RURIRer] DureRavDB::PrintError (%s)(%d)",
                connection ? sqlite3_errmsg(connection) : "", connection ? sqlite3_errcode(connection) : 0);
}

void CRURIRerDBTableBase::printError() const
{
    printError(m_pDBHandle);
}

// Stops at the first value that cannot be bound. More values than placeholders fail, while
// placeholders without a value stay NULL.
bool CRURIRerDBTableBase::bindValues(sqlite3_stmt *statement, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int rc;
        if (value.type() == QVariant::String) {
            // A null QByteArray's data is still "", so an empty text binds as '' and never as NULL.
            const QByteArray text = value.toString().toUtf8();
            // SQLite parameters count from 1, the list from 0. SQLITE_TRANSIENT makes SQLite copy
            // the bytes, which is needed because the array is gone before the statement is
            // stepped.
            rc = sqlite3_bind_text(statement, i + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
        } else if (!value.isValid()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else {
            // Every other type goes in as a 64-bit integer, so a double would lose its fraction.
            rc = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

// Only a busy database is tried again. With five steps and 200 ms after each busy one, the last
// included, a caller can wait about a second beyond the steps themselves before SQLITE_BUSY comes
// back. A step count of zero returns SQLITE_ERROR without touching the statement.
int CRURIRerDBTableBase::stepWithRetry(sqlite3_stmt *statement, int expected, int maxSteps,
                                       const char *stepMessage) const
{
    int rc = SQLITE_ERROR;
    for (int step = 0; step < maxSteps; ++step) {
        rc = sqlite3_step(statement);
        if (rc == expected)
            return rc;
        // A single try is made where no one may wait: what it leaves is its caller's to hold and tell.
        const bool waits = maxSteps > 1;
        if (rc != SQLITE_BUSY || waits) {
            QCOMMON_LOG(Error, stepMessage, m_tableNameUtf8.constData());
            printError();
        }
        // Any other result ends the loop, even one that is no error: a SELECT run where
        // SQLITE_DONE is expected gives SQLITE_ROW and so counts as failed.
        if (rc != SQLITE_BUSY || !waits)
            return rc;
        Qcommon::Clock::instance()->sleepMs(kBusyRetryMs);
    }
    return rc;
}

// Uses up to five steps whatever setWriteSteps says, and leaves m_lastWriteResult alone, so
// refusedByLock tells nothing about a statement run here. It does not take m_Mutex either.
bool CRURIRerDBTableBase::ExecuteSQL(const QString &statement, const QVariantList &bindings)
{
    if (statement.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::ExecuteSQL SQL string Empty (failed)");
        return false;
    }
    eventlog::Statement prepared(m_pDBHandle, statement);
    if (!prepared || !bindValues(prepared, bindings)) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::ExecuteSQL sqlite3_prepare_v2 (table=%s) failed",
                    m_tableNameUtf8.constData());
        printError();
        return false;
    }
    return stepWithRetry(prepared, SQLITE_DONE, 5,
                         "[RURIRer] CRURIRerDBTableBase::ExecuteSQL sqlite3_step (table=%s) failed (nRetry)")
        == SQLITE_DONE;
}

qint64 CRURIRerDBTableBase::InsertDataAtTail(const QString &statement, const QVariantList &bindings)
{
    qint64 rowId = -1;
    {
        // Held from preparing to reading the row id, since the id belongs to the connection and an
        // insert through another table object could replace it in between. The block ends before
        // the closing log line.
        QMutexLocker lock(&m_Mutex);
        if (statement.isEmpty()) {
            QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::InsertDataAtTail SQL string Empty (failed)");
        } else {
            eventlog::Statement prepared(m_pDBHandle, statement);
            if (!prepared || !bindValues(prepared, bindings)) {
                // Taken before anything else uses the connection, so that refusedByLock can also
                // recognise a lock met before the first step.
                m_lastWriteResult = sqlite3_errcode(m_pDBHandle);
                QCOMMON_LOG(Error,
                            "[RURIRer] CRURIRerDBTableBase::InsertDataAtTail sqlite3_prepare_v2 (insert "
                            "table %s record) "
                            "failed",
                            m_tableNameUtf8.constData());
                printError();
            } else if ((m_lastWriteResult = stepWithRetry(
                            prepared, SQLITE_DONE, m_writeSteps,
                            "[RURIRer] CRURIRerDBTableBase::InsertDataAtTail sqlite3_step (get table %s "
                            "record) failed (nRetry)"))
                       == SQLITE_DONE) {
                rowId = sqlite3_last_insert_rowid(m_pDBHandle);
                // Counting the table after every insert would scan it each time.
                ++m_cachedCount;
            }
        }
    }
    // Another program's lock met by a single try is its caller's to hold and tell, once for the spell.
    if (rowId <= 0 && !callerTellsLock())
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::InsertDataAtTail table (%s) failed(RowID=%lld)",
                    m_tableNameUtf8.constData(), static_cast<long long>(rowId));
    return rowId;
}

// Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff gives 5, which is SQLITE_BUSY. Before the first write the stored result is 0, so the
// answer is false.
bool CRURIRerDBTableBase::refusedByLock() const
{
    const int primary = m_lastWriteResult & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The statement is prepared on the first call and kept for later ones until UnInitialize. It is
// shared state, hence the lock over the whole use.
bool CRURIRerDBTableBase::GetRecordNumber(unsigned int &count)
{
    if (!m_pDBHandle) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::GetRecordNumber invalid parameter");
        return false;
    }
    QMutexLocker lock(&m_Mutex);
    if (m_countStatement) {
        sqlite3_reset(m_countStatement);
    } else {
        const QByteArray sql = QStringLiteral("SELECT Count(*) FROM %1").arg(m_tableName).toUtf8();
        if (sqlite3_prepare_v2(m_pDBHandle, sql.constData(), -1, &m_countStatement, nullptr) != SQLITE_OK) {
            QCOMMON_LOG(Error,
                        "[RURIRer] CRURIRerDBTableBase::GetRecordNumber sqlite3_prepare_v2 (get table record "
                        "count) failed");
            printError();
            // Back to null after a failed prepare, so the next call tries to prepare again instead
            // of stepping an unusable statement.
            sqlite3_finalize(m_countStatement);
            m_countStatement = nullptr;
            return false;
        }
    }
    const bool ok
        = stepWithRetry(m_countStatement, SQLITE_ROW, 3,
                        "[RURIRer] CRURIRerDBTableBase::GetRecordNumber sqlite3_step (get table %s record "
                        "count) failed")
        == SQLITE_ROW;
    if (ok)
        count = static_cast<unsigned int>(sqlite3_column_int64(m_countStatement, 0));
    // The column has to be read before this reset. Without it the open SELECT would keep its read
    // lock on the file and could stand in the way of writers.
    sqlite3_reset(m_countStatement);
    return ok;
}

// An empty table and a failed read both give 0; a caller that must tell them apart needs the
// overload with the bool result.
unsigned int CRURIRerDBTableBase::GetRecordNumber()
{
    unsigned int count = 0;
    return GetRecordNumber(count) ? count : 0;
}

// The cached number does not see rows written or removed by other connections, nor those removed
// by TrimOldestRecords, until the next UpdateRecordNum.
unsigned int CRURIRerDBTableBase::GetRecordNumber(bool fresh)
{
    return fresh ? GetRecordNumber() : m_cachedCount;
}

// A failed read leaves the previous cached count in place, because GetRecordNumber writes its
// argument only on success.
void CRURIRerDBTableBase::UpdateRecordNum()
{
    GetRecordNumber(m_cachedCount);
}

bool CRURIRerDBTableBase::DeleteRecordAtHead()
{
    return DeleteOldestRecords(1);
}

// Deleting no rows still counts as success and still recounts; only a failed trim returns early,
// with the cached count unchanged.
bool CRURIRerDBTableBase::DeleteOldestRecords(unsigned int count)
{
    if (TrimOldestRecords(count) < 0)
        return false;
    UpdateRecordNum();
    return true;
}

// With File_IDs 3, 5, 9 and 12 and a count of 2, the offset is 1, the subquery yields 5, and rows
// 3 and 5 go. When the table has fewer rows than the count, the subquery yields NULL, the
// comparison matches no row and the result is 0. The cached count is not adjusted, so a caller
// that relies on it refreshes it.
int CRURIRerDBTableBase::TrimOldestRecords(unsigned int count)
{
    if (!m_pDBHandle) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::DeleteRecordAtHead invalid parameter");
        return -1;
    }
    // Zero has to leave here: it would bind an offset of -1, which SQLite treats as 0, and the
    // oldest row would be deleted.
    if (count == 0)
        return 0;
    // The oldest rows are those with keys up to the count-th smallest, whatever order a
    // scan meets them in; the range delete walks the key and touches no other row.
    eventlog::Statement trim(
        m_pDBHandle,
        QStringLiteral("DELETE FROM %1 WHERE File_ID <= (SELECT File_ID FROM %1 ORDER BY File_ID "
                       "LIMIT 1 OFFSET ?)")
            .arg(m_tableName));
    if (!trim || !bindValues(trim, { QVariant(static_cast<qlonglong>(count) - 1) })
        || (m_lastWriteResult = stepWithRetry(
                trim, SQLITE_DONE, m_writeSteps,
                "[RURIRer] CRURIRerDBTableBase::DeleteRecordAtHead sqlite3_step (table=%s) failed (nRetry)"))
            != SQLITE_DONE) {
        if (!callerTellsLock()) {
            QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::DeleteRecordAtHead ExecuteSQL(%s)failed",
                        m_tableNameUtf8.constData());
            printError();
        }
        return -1;
    }
    // Counts the rows of the connection's latest write, so no other statement may modify data
    // before it is read.
    return sqlite3_changes(m_pDBHandle);
}

// Only useful compared with an earlier value from the same connection, whose own commits do not
// change it. A single step without retry or log; on failure the argument keeps its value.
bool CRURIRerDBTableBase::GetDataVersion(qint64 &version)
{
    eventlog::Statement pragma(m_pDBHandle, QStringLiteral("PRAGMA data_version"));
    if (!pragma || sqlite3_step(pragma) != SQLITE_ROW)
        return false;
    version = sqlite3_column_int64(pragma, 0);
    return true;
}

// Empties the table but keeps its definition. The recount follows only a successful delete.
bool CRURIRerDBTableBase::DeleteAllRecord()
{
    if (!m_pDBHandle || m_tableName.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::DeleteAllRecord invalid parameter");
        return false;
    }
    if (!ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(m_tableName))) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::DeleteAllRecord ExecuteSQL(%s)failed",
                    m_tableNameUtf8.constData());
        return false;
    }
    UpdateRecordNum();
    return true;
}

// The number belongs to the database file, so tables in one file share it; the table name serves
// only the log. A file on which it was never set reads 0, and so does a failed read, which makes
// the return value the only way to tell them apart.
bool CRURIRerDBTableBase::GetUserVersion(int &version)
{
    if (!m_pDBHandle || m_tableName.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::GetSchemaVersion invalid parameter");
        return false;
    }
    version = 0;
    eventlog::Statement prepared(m_pDBHandle, QStringLiteral("PRAGMA user_version"));
    if (!prepared) {
        QCOMMON_LOG(Error,
                    "[RURIRer] CRURIRerDBTableBase::GetSchemaVersion sqlite3_prepare_v2 (get table record "
                    "count) failed");
        printError();
        return false;
    }
    if (stepWithRetry(
            prepared, SQLITE_ROW, 3,
            "[RURIRer] CRURIRerDBTableBase::GetSchemaVersion sqlite3_step (get table %s record count) failed")
        != SQLITE_ROW)
        return false;
    version = sqlite3_column_int(prepared, 0);
    return true;
}

bool CRURIRerDBTableBase::UpdateUserVersion(int version)
{
    if (version <= 0)
        return false;
    if (!m_pDBHandle || m_tableName.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::UpdateSchemaVersion invalid parameter");
        return false;
    }
    // A pragma takes no bound parameters; the version is a number formatted here.
    const bool ok = ExecuteSQL(QStringLiteral("PRAGMA user_version = %1").arg(version));
    if (!ok)
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::UpdateSchemaVersion ExecuteSQL(%s)failed",
                    m_tableNameUtf8.constData());
    return ok;
}

// False means either that the column is missing or that the question failed. The name is compared
// case-sensitively, although SQLite itself ignores case in column names, so it must be spelled as
// in the table definition.
bool CRURIRerDBTableBase::IsFieldExist(const QString &column)
{
    if (!m_pDBHandle || m_tableName.isEmpty() || column.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::IsFieldExist invalid parameter");
        return false;
    }
    // Asked of the schema rather than by selecting, so a column name is never run as SQL.
    eventlog::Statement info(m_pDBHandle,
                             QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"));
    if (!info || !bindValues(info, { m_tableName, column }))
        return false;
    return sqlite3_step(info) == SQLITE_ROW;
}

// A CREATE TABLE without IF NOT EXISTS already fails at the prepare when the table is there.
// Success depends on the creation alone: if the count afterwards fails, the result is still true.
bool CRURIRerDBTableBase::Initialize(const QString &createStatement)
{
    if (createStatement.isEmpty())
        return false;
    if (!m_pDBHandle) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::Initialize invalid parameter(m_pDBHandle)");
        return false;
    }
    eventlog::Statement prepared(m_pDBHandle, createStatement);
    if (!prepared) {
        QCOMMON_LOG(Error,
                    "[RURIRer] CRURIRerDBTableBase::Initialize sqlite3_prepare_v2 (create table %s) failed",
                    m_tableNameUtf8.constData());
        printError();
        return false;
    }
    if (sqlite3_step(prepared) != SQLITE_DONE) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::Initialize sqlite3_step (create table %s) failed",
                    m_tableNameUtf8.constData());
        printError();
        return false;
    }
    QCOMMON_LOG(Debug, "[RURIRer] CRURIRerDBTableBase::Initialize sqlite3_step (create table %s) success",
                m_tableNameUtf8.constData());
    // Finalized ahead of the end of scope so that the creation statement is no longer open while
    // the count runs.
    prepared.finalize();
    UpdateRecordNum();
    return true;
}

namespace {
/// Appends @p column and one placeholder, with a comma before each but the first.
bool appendColumn(QString &columns, QString &placeholders, const QString &column)
{
    // Refused before anything is appended, so columns, placeholders and values keep the same
    // length. Two columns A and B give "A,B" and "?,?".
    if (column.isEmpty())
        return false;
    if (!columns.isEmpty()) {
        columns += QLatin1Char(',');
        placeholders += QLatin1Char(',');
    }
    columns += column;
    placeholders += QLatin1Char('?');
    return true;
}
} // namespace

// The value's place in the list must match its placeholder, because bindValues goes by position
// alone. The three lists should therefore grow only through these builders. The column name enters
// the SQL unescaped.
bool CRURIRerDBTableBase::MakeInsertDBString(QString &columns, QString &placeholders, QVariantList &values,
                                             const QString &value, const QString &column)
{
    if (!appendColumn(columns, placeholders, column))
        return false;
    // An empty value is stored as an empty text, not NULL.
    values << QVariant(value);
    return true;
}

// Widened to qlonglong, which bindValues sends down its integer branch.
bool CRURIRerDBTableBase::MakeInsertDBString(QString &columns, QString &placeholders, QVariantList &values,
                                             int value, const QString &column)
{
    if (!appendColumn(columns, placeholders, column))
        return false;
    values << QVariant(static_cast<qlonglong>(value));
    return true;
}

namespace {
/// Appends @p item to the comma-separated @p list.
void appendItem(QString &list, const QString &item)
{
    if (!list.isEmpty())
        list += QLatin1Char(',');
    list += item;
}

/// @p text as an SQL text literal.
QString quotedText(const QString &text)
{
    // The text it's becomes 'it''s', and an empty text becomes ''. The false that
    // TranslateDBString returns for empty text does not matter here.
    QString doubled;
    CRURIRerDBTableBase::TranslateDBString(text, doubled);
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

/// Appends @p column to @p columns and @p value to @p values.
bool appendColumnValue(QString &columns, QString &values, const QString &column, const QString &value)
{
    // Checked before either list changes, so that each column keeps its value at the same
    // position.
    if (column.isEmpty())
        return false;
    appendItem(columns, column);
    appendItem(values, value);
    return true;
}
} // namespace

bool CRURIRerDBTableBase::MakeInsertDBString(bool quoted, QString &columns, QString &values,
                                             const QString &value, const QString &column)
{
    return appendColumnValue(columns, values, column, quoted ? quotedText(value) : value);
}

bool CRURIRerDBTableBase::MakeInsertDBString(QString &columns, QString &values, unsigned short value,
                                             const QString &column)
{
    return appendColumnValue(columns, values, column, QString::number(value));
}

bool CRURIRerDBTableBase::MakeInsertDBString(QString &columns, QString &values, unsigned int value,
                                             const QString &column)
{
    return appendColumnValue(columns, values, column, QString::number(value));
}

// QString::number formats without regard to the user's locale, so no group separator can slip a
// comma into the value list.
bool CRURIRerDBTableBase::MakeInsertDBString(QString &columns, QString &values, long long value,
                                             const QString &column)
{
    return appendColumnValue(columns, values, column, QString::number(value));
}

bool CRURIRerDBTableBase::MakeInsertDBDateTime(QString &columns, QString &values, const QString &value,
                                               const QString &column)
{
    // Leaves both lists untouched, so a caller may skip an absent time and go on with the next
    // column.
    if (value.isEmpty())
        return false;
    return appendColumnValue(columns, values, column, QStringLiteral("strftime(%1)").arg(quotedText(value)));
}

// Appending x to column A and then it's to column B gives "A='x',B='it''s'". The WHERE clause is
// up to the caller, and without one an UPDATE changes every row.
bool CRURIRerDBTableBase::MakeUpdateDBString(QString &items, const QString &value, const QString &column)
{
    if (column.isEmpty())
        return false;
    appendItem(items, column + QLatin1Char('=') + quotedText(value));
    return true;
}

bool CRURIRerDBTableBase::MakeUpdateDBDateTime(QString &items, const QString &value, const QString &column)
{
    if (column.isEmpty() || value.isEmpty())
        return false;
    appendItem(items, column + QStringLiteral("=strftime(%1)").arg(quotedText(value)));
    return true;
}

// Doubling the single quote is enough inside an SQLite text literal, which knows no backslash
// escapes. The output is set for empty text too; the false returned then reports emptiness, not an
// error.
bool CRURIRerDBTableBase::TranslateDBString(const QString &text, QString &out, bool flag)
{
    Q_UNUSED(flag)
    out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return !text.isEmpty();
}
