#pragma once

#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

/**
 * Base of every table object of the event database: the table's name and the
 * connection, statement execution with retries while the database is busy,
 * row counting through a cached statement, deletion of the oldest and of all
 * rows, the schema version kept in the file's user_version, and the builders of
 * INSERT column lists.
 *
 * The program's values never enter SQL text: its builders add a "?" placeholder
 * and the value is bound when the statement runs. Only the fixed table name and
 * column names are written into its statements. The text builders below, which
 * write values into SQL, are for statements written by hand: each quoted text has
 * its single quotes doubled.
 */
class CRURIRerDBTableBase
{
public:
    CRURIRerDBTableBase(sqlite3 *connection, const QString &tableName);
    virtual ~CRURIRerDBTableBase();

    CRURIRerDBTableBase(const CRURIRerDBTableBase &) = delete;
    CRURIRerDBTableBase &operator=(const CRURIRerDBTableBase &) = delete;

    virtual bool Initialize();
    virtual void UnInitialize();
    virtual qint64 InsertDataAtTail(const void *record);
    virtual qint64 InsertDataAtTail(const void *record, unsigned int flags);
    virtual int GetDataAtHead(void *record, bool &empty, bool flag);
    virtual bool UpdateRecordByID(unsigned int id, const void *record, unsigned int flags);
    /// Fresh count; @p count is written only when the count was read.
    virtual bool GetRecordNumber(unsigned int &count);
    /// Fresh count, 0 on failure.
    virtual unsigned int GetRecordNumber();
    virtual bool IsTableExist(bool &exists);
    virtual bool DeleteAllRecord();
    virtual bool UpdateUserVersion(int version);
    virtual bool GetUserVersion(int &version);
    /// A fresh count, or the count cached at creation and deletion and kept by inserts.
    virtual unsigned int GetRecordNumber(bool fresh);
    /// Whether @p column can be selected from the table.
    virtual bool IsFieldExist(const QString &column);

    /// Runs @p createStatement once (no retry) and refreshes the cached count.
    bool Initialize(const QString &createStatement);
    /// Runs the first statement of @p statement with @p bindings; fails on a statement that yields rows.
    bool ExecuteSQL(const QString &statement, const QVariantList &bindings = QVariantList());
    /// Inserts with @p statement and @p bindings; the new row id, or -1.
    qint64 InsertDataAtTail(const QString &statement, const QVariantList &bindings);
    /// Deletes the row with the smallest File_ID; an empty table succeeds.
    bool DeleteRecordAtHead();
    /// Deletes the @p count rows with the smallest File_IDs in one statement.
    bool DeleteOldestRecords(unsigned int count);
    /**
     * Deletes the @p count rows with the smallest File_IDs by key threshold, without
     * counting the table afterwards. The number of rows deleted, or -1 on failure.
     */
    int TrimOldestRecords(unsigned int count);
    /// The connection's PRAGMA data_version: it changes when another connection commits.
    bool GetDataVersion(qint64 &version);
    /// Refreshes the cached count.
    void UpdateRecordNum();
    /**
     * How often an insert or a trim is stepped while another connection holds the write lock (5 by
     * default, kBusyRetryMs apart). A caller that must not wait (the window's thread) sets 1 and keeps
     * what was not written for later.
     */
    void setWriteSteps(int steps) { m_writeSteps = steps; }
    /// The result code of the last insert's or trim's final step (SQLITE_DONE when it went in).
    int lastWriteResult() const { return m_lastWriteResult; }
    /// Whether the last insert or trim met another connection's lock (SQLITE_BUSY or SQLITE_LOCKED).
    bool refusedByLock() const;
    /// Whether a write refused by another program's lock is its caller's to tell (a single try).
    bool callerTellsLock() const { return m_writeSteps == 1 && refusedByLock(); }

    /// Appends @p column and a placeholder for @p value (bound as text, never NULL).
    static bool MakeInsertDBString(QString &columns, QString &placeholders, QVariantList &values,
                                   const QString &value, const QString &column);
    /// Appends @p column and a placeholder for @p value (bound as integer).
    static bool MakeInsertDBString(QString &columns, QString &placeholders, QVariantList &values, int value,
                                   const QString &column);

    // ---- text builders: values written into the SQL text ----
    /// Appends @p column and @p value: in single quotes when @p quoted, else bare, as an SQL
    /// expression of the caller's own (never a text from outside).
    static bool MakeInsertDBString(bool quoted, QString &columns, QString &values, const QString &value,
                                   const QString &column);
    /// Appends @p column and @p value as a decimal number.
    static bool MakeInsertDBString(QString &columns, QString &values, unsigned short value,
                                   const QString &column);
    static bool MakeInsertDBString(QString &columns, QString &values, unsigned int value,
                                   const QString &column);
    static bool MakeInsertDBString(QString &columns, QString &values, long long value, const QString &column);
    /// Appends @p column and "strftime('value')"; nothing unless both are given.
    static bool MakeInsertDBDateTime(QString &columns, QString &values, const QString &value,
                                     const QString &column);
    /// Appends "column='value'" to the SET list @p items.
    static bool MakeUpdateDBString(QString &items, const QString &value, const QString &column);
    /// Appends "column=strftime('value')" to the SET list @p items; nothing unless both are given.
    static bool MakeUpdateDBDateTime(QString &items, const QString &value, const QString &column);
    /// @p out: @p text with every single quote doubled. True when @p text is not empty; @p flag has no
    /// effect.
    static bool TranslateDBString(const QString &text, QString &out, bool flag = false);

    QString tableName() const { return m_tableName; }
    /// Logs the connection's last error message and code.
    static void printError(sqlite3 *connection);

    /// Sleep between two steps of a busy statement.
    static constexpr int kBusyRetryMs = 200;

protected:
    /// Binds @p values to the statement's parameters, in order.
    static bool bindValues(sqlite3_stmt *statement, const QVariantList &values);
    /**
     * Steps @p statement up to @p maxSteps times until it gives @p expected,
     * sleeping kBusyRetryMs (through the clock seam) after each SQLITE_BUSY.
     * @p stepMessage is logged with the table name after each other result. A single step
     * (@p maxSteps 1) neither sleeps nor logs on SQLITE_BUSY: its caller holds what was not written.
     * Returns the last result code.
     */
    int stepWithRetry(sqlite3_stmt *statement, int expected, int maxSteps, const char *stepMessage) const;
    void printError() const;

    sqlite3 *m_pDBHandle = nullptr;
    QString m_tableName;
    QByteArray m_tableNameUtf8; ///< for log lines
    unsigned int m_cachedCount = 0;

    /// Guards the cached statements and keeps an insert with its row id; never held while taken again.
    static QMutex m_Mutex;

private:
    sqlite3_stmt *m_countStatement = nullptr;
    int m_writeSteps = 5;
    int m_lastWriteResult = 0; ///< under m_Mutex for inserts; trims are the store's writers' own

    friend class DureRavDB;
};
