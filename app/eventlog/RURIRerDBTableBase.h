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
 * Values never enter SQL text: the builders add a "?" placeholder and the value
 * is bound when the statement runs. Only the fixed table name and column names
 * are written into statements.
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

    /// Appends @p column and a placeholder for @p value (bound as text, never NULL).
    static bool MakeInsertDBString(QString &columns, QString &placeholders, QVariantList &values,
                                   const QString &value, const QString &column);
    /// Appends @p column and a placeholder for @p value (bound as integer).
    static bool MakeInsertDBString(QString &columns, QString &placeholders, QVariantList &values, int value,
                                   const QString &column);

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
     * @p stepMessage is logged with the table name after each other result.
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

    friend class DureRavDB;
};
