#pragma once

#include "EventLogRecord.h"
#include "RURIRerDBTableBase.h"

#include <QMap>
#include <QStringList>

/**
 * The event table LogEventInfo: creates it and upgrades older files to schema
 * version 2, stores one event record per row and reads rows back page by page,
 * filtered by level and ordered by time.
 */
class CRURIRerDBLogEventInfoTable : public CRURIRerDBTableBase
{
public:
    static constexpr int kSchemaVersion = 2;

    explicit CRURIRerDBLogEventInfoTable(sqlite3 *connection);
    ~CRURIRerDBLogEventInfoTable() override;

    using CRURIRerDBTableBase::GetDataAtHead;
    using CRURIRerDBTableBase::GetRecordNumber;
    using CRURIRerDBTableBase::Initialize;
    using CRURIRerDBTableBase::InsertDataAtTail;

    /// Creates or verifies the table and brings its schema to version 2; refuses newer files.
    bool Initialize() override;
    void UnInitialize() override;
    /// Inserts one _EVENTLOG_DATA; the new File_ID, or -1.
    qint64 InsertDataAtTail(const void *record) override;
    /// Reads the oldest row into an _EVENTLOG_DATA; its File_ID, 0 when empty, -1 on failure.
    int GetDataAtHead(void *record, bool &empty, bool flag) override;

    qint64 InsertDataAtTail(const _EVENTLOG_DATA &record) { return InsertDataAtTail(&record); }

    /// Adds each column (name -> SQL type), in ascending order of name.
    bool Upgrade(const QMap<QString, QString> &columns);
    /// Column list, placeholder list and values of the insert of @p record.
    bool GetDBString(const _EVENTLOG_DATA *record, QString &columns, QString &placeholders,
                     QVariantList &values);
    /// Runs a count statement with its bindings.
    bool GetRecordNumber(const QString &countStatement, const QVariantList &bindings, unsigned int &count);
    /**
     * Reads rows @p lower to @p upper (1-based, inclusive) of the rows of @p type,
     * newest first unless @p ascending. With @p all, or a non-empty @p keyword (which
     * the caller matches itself), every row of the type comes back. @p orderColumn
     * must be empty or one of columns(); @p total is the number of rows of the type.
     */
    bool GetDataInfo(QVector<_EVENTLOG_DATA> &rows, int lower, int upper, bool all, const QString &keyword,
                     int type, const QString &orderColumn, bool ascending, unsigned int &total);

    /**
     * The MsgID of the newest row among @p codes about the RAID group @p groupSerial (RAIDName; none for
     * an empty serial) of the enclosure @p deviceId (ControllerSN): 0 when there is none. One read, never a
     * wait: false when the file does not answer at once (another program holds it).
     */
    bool NewestGroupEvent(const QString &deviceId, const QString &groupSerial, const QList<int> &codes,
                          int &msgId);
    /// The same of any row of the enclosure @p deviceId among @p codes, whatever group it names.
    bool NewestEnclosureEvent(const QString &deviceId, const QList<int> &codes, int &msgId);
    /// The same of the disk in bay @p port (SlotID) of the enclosure @p deviceId.
    bool NewestDiskEvent(const QString &deviceId, int port, const QList<int> &codes, int &msgId);

    /// The table's columns, in order.
    static const QStringList &columns();
    /// The columns a page can be ordered by through an index of its own.
    static const QStringList &sortColumns();
    /// The record field stored in ExtIntegerData1 for @p msgId, or null for none.
    static std::int32_t _EVENTLOG_DATA::*extraIntegerField(int msgId);

private:
    /// NewestGroupEvent, NewestEnclosureEvent and NewestDiskEvent: rows of @p deviceId among @p codes whose
    /// @p column (a name of this table, never outside text) holds @p value; any such row when @p column is
    /// empty.
    bool NewestEvent(const QString &deviceId, const char *column, const QVariant &value,
                     const QList<int> &codes, int &msgId);
    /// Creates the indexes of the page queries and counts where they are missing.
    void createIndexes();

    sqlite3_stmt *m_headStatement = nullptr;
};
