#include "RURIRerDBLogEventInfoTable.h"

#include "Logger.h"
#include "SqliteStatement.h"

#include "Clock.h"

#include <QHash>
#include <QLocale>
#include <QMutexLocker>

#include <limits>

#include <sqlite3.h>

namespace {
const QString kTableName = QStringLiteral("LogEventInfo");

const char kCreateStatement[] = "CREATE TABLE IF NOT EXISTS LogEventInfo("
                                " File_ID\t\tINTEGER\tPRIMARY KEY,"
                                "\tEventType\tINTEGER,"
                                "\tMsgID\t\tINTEGER,"
                                "\tSlotID\t\tINTEGER,"
                                "\tRAIDSlotID\tINTEGER,"
                                "\tRAIDName\tTEXT,"
                                "\tDiskName\tTEXT,"
                                "\tControllerSN\tTEXT,"
                                "\tDeviceName\tTEXT,"
                                "\tControllerID\tINTEGER,"
                                "\tDateTime\tDATETIME\tDEFAULT CURRENT_TIMESTAMP,"
                                "\tRAIDType\tTEXT,"
                                "\tthreshold\tINTEGER,"
                                "\tReserved\tTEXT,"
                                "\tExtIntegerData1\tINTEGER"
                                ");";

/// SQL condition of an EVENTLOGTYPE filter value; empty for "all" and unknown values.
QString levelCondition(int type, QVariantList &bindings)
{
    int level;
    switch (type) {
    case 1:
        level = 0; // Information
        break;
    case 2:
        level = 2; // Error
        break;
    case 3:
        level = 1; // Warning
        break;
    default:
        return QString();
    }
    bindings << QVariant(static_cast<qlonglong>(level));
    return QStringLiteral(" WHERE EventType = ?");
}

/// Column @p column of type @p type (not NULL) as an integer.
int integerOf(sqlite3_stmt *statement, int column, int type)
{
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int(statement, column);
    // Anything else is read as decimal text: a value that is not a number reads as 0.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? QByteArray(text).trimmed().toInt() : 0;
}

/// A stored "yyyy-MM-dd hh:mm:ss" as UTC; invalid for any other text.
QDateTime parseUtc(const char *text, int length)
{
    // Parsed by hand: QDateTime::fromString() would ask for the local offset of every row.
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    if (!text || length != 19)
        return QDateTime();
    for (int i = 0; i < 19; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return QDateTime();
    }
    const auto number = [text](int at, int digits) {
        int value = 0;
        for (int i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

/**
 * Converts stored UTC times to local time. Asking the system for the local offset
 * of every row costs a time-zone lookup each; offsets only change on quarter
 * hours, so one lookup per quarter hour of UTC serves the neighbouring rows.
 */
class LocalTimeConverter
{
public:
    QDateTime toLocal(const QDateTime &utc)
    {
        const qint64 msecs = utc.toMSecsSinceEpoch();
        const qint64 quarter = msecs / (15 * 60 * 1000) - (msecs < 0 ? 1 : 0);
        if (quarter != m_quarter) {
            m_quarter = quarter;
            m_offset = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).offsetFromUtc();
        }
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, m_offset);
    }

private:
    qint64 m_quarter = std::numeric_limits<qint64>::min();
    int m_offset = 0;
};

/// The record field each result column fills, found once per statement by column name.
class RowDecoder
{
public:
    /// With @p keepTexts a NULL or empty text leaves the record's field as it was.
    RowDecoder(sqlite3_stmt *statement, bool keepTexts)
        : m_statement(statement)
        , m_keepTexts(keepTexts)
    {
        static const QHash<QByteArray, Field> fields = {
            { "EventType", EventType },       { "MsgID", MsgID },           { "SlotID", SlotID },
            { "RAIDSlotID", RAIDSlotID },     { "RAIDName", RAIDName },     { "DiskName", DiskName },
            { "ControllerSN", ControllerSN }, { "DeviceName", DeviceName }, { "RAIDType", RAIDType },
            { "ControllerID", ControllerID }, { "threshold", Threshold },   { "DateTime", DateTime },
            { "ExtIntegerData1", Extra },
        };
        const int count = sqlite3_column_count(statement);
        for (int c = 0; c < count; ++c)
            m_columns.append(fields.value(QByteArray(sqlite3_column_name(statement, c)), Ignored));
    }

    /// Fills @p record from the current row; NULL columns are skipped.
    void decode(_EVENTLOG_DATA &record)
    {
        int extra = 0;
        bool hasExtra = false;
        for (int c = 0; c < m_columns.size(); ++c) {
            const Field field = m_columns.at(c);
            if (field == Ignored)
                continue;
            const int type = sqlite3_column_type(m_statement, c);
            if (type == SQLITE_NULL)
                continue;
            switch (field) {
            case EventType:
                record.EventType = static_cast<std::uint8_t>(integerOf(m_statement, c, type));
                break;
            case MsgID:
                record.MsgID = integerOf(m_statement, c, type);
                break;
            case SlotID:
                record.SlotID = static_cast<std::uint8_t>(integerOf(m_statement, c, type));
                break;
            case RAIDSlotID:
                record.RAIDSlotID = static_cast<std::uint8_t>(integerOf(m_statement, c, type));
                break;
            case ControllerID:
                record.ControllerID = static_cast<std::uint8_t>(integerOf(m_statement, c, type));
                break;
            case Threshold:
                record.threshold = integerOf(m_statement, c, type);
                break;
            case RAIDName:
                setText(record.RAIDName, c);
                break;
            case DiskName:
                setText(record.DiskName, c);
                break;
            case ControllerSN:
                setText(record.ControllerSN, c);
                break;
            case DeviceName:
                setText(record.DeviceName, c);
                break;
            case RAIDType:
                setText(record.RAIDType, c);
                break;
            case DateTime: {
                const QDateTime utc
                    = parseUtc(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, c)),
                               sqlite3_column_bytes(m_statement, c));
                record.DateTime = utc.isValid() ? m_times.toLocal(utc) : QDateTime();
                break;
            }
            case Extra:
                extra = integerOf(m_statement, c, type);
                hasExtra = true;
                break;
            case Ignored:
                break;
            }
        }
        // The row's own event code says which field the extra integer belongs to.
        if (hasExtra) {
            if (auto field = CRURIRerDBLogEventInfoTable::extraIntegerField(record.MsgID))
                record.*field = extra;
        }
    }

private:
    enum Field {
        Ignored,
        EventType,
        MsgID,
        SlotID,
        RAIDSlotID,
        RAIDName,
        DiskName,
        ControllerSN,
        DeviceName,
        ControllerID,
        DateTime,
        RAIDType,
        Threshold,
        Extra,
    };

    void setText(QString &field, int column)
    {
        const QString text = internedText(column);
        if (!m_keepTexts || !text.isEmpty())
            field = text;
    }

    /**
     * The text of @p column, shared with earlier rows that held the same bytes. A log
     * repeats a few device names, serials, levels and disk models over thousands of
     * rows, so a full read (export, keyword search) allocates each of them once.
     */
    QString internedText(int column)
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        if (!bytes)
            return QString();
        const int length = sqlite3_column_bytes(m_statement, column);
        const auto found = m_texts.constFind(QByteArray::fromRawData(bytes, length));
        if (found != m_texts.constEnd())
            return found.value();
        const QString text = QString::fromUtf8(bytes, length);
        if (m_texts.size() < kMaxInternedTexts)
            m_texts.insert(QByteArray(bytes, length), text);
        return text;
    }

    /// Bounds the memory of the shared texts when a log holds many different ones.
    static constexpr int kMaxInternedTexts = 4096;

    sqlite3_stmt *m_statement;
    bool m_keepTexts;
    QVector<Field> m_columns;
    LocalTimeConverter m_times;
    QHash<QByteArray, QString> m_texts;
};
} // namespace

CRURIRerDBLogEventInfoTable::CRURIRerDBLogEventInfoTable(sqlite3 *connection)
    : CRURIRerDBTableBase(connection, kTableName)
{
}

CRURIRerDBLogEventInfoTable::~CRURIRerDBLogEventInfoTable()
{
    if (m_headStatement)
        sqlite3_finalize(m_headStatement);
}

const QStringList &CRURIRerDBLogEventInfoTable::columns()
{
    static const QStringList names = {
        QStringLiteral("File_ID"),      QStringLiteral("EventType"),    QStringLiteral("MsgID"),
        QStringLiteral("SlotID"),       QStringLiteral("RAIDSlotID"),   QStringLiteral("RAIDName"),
        QStringLiteral("DiskName"),     QStringLiteral("ControllerSN"), QStringLiteral("DeviceName"),
        QStringLiteral("ControllerID"), QStringLiteral("DateTime"),     QStringLiteral("RAIDType"),
        QStringLiteral("threshold"),    QStringLiteral("Reserved"),     QStringLiteral("ExtIntegerData1"),
    };
    return names;
}

const QStringList &CRURIRerDBLogEventInfoTable::sortColumns()
{
    // The viewer's level, source and message; its time column is the default order.
    static const QStringList names
        = { QStringLiteral("EventType"), QStringLiteral("DeviceName"), QStringLiteral("MsgID") };
    return names;
}

void CRURIRerDBLogEventInfoTable::createIndexes()
{
    // Without them every page sorts the whole table and every count scans it. They change
    // neither the table nor the schema version, so older programs still read the file; a
    // file that cannot take them (read-only) is read without them.
    QStringList statements = {
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS LogEventInfo_Time ON LogEventInfo(datetime(DateTime), File_ID)"),
        // A page of one level: its rows in time order, without sorting the level's rows.
        QStringLiteral("CREATE INDEX IF NOT EXISTS LogEventInfo_LevelTime ON LogEventInfo(EventType, "
                       "datetime(DateTime), File_ID)"),
    };
    for (const QString &column : sortColumns())
        statements
            << QStringLiteral("CREATE INDEX IF NOT EXISTS LogEventInfo_%1 ON LogEventInfo(%1)").arg(column);
    for (const QString &statement : qAsConst(statements)) {
        if (!ExecuteSQL(statement))
            QCOMMON_LOG(Warning, "[RURIRer] CRURIRerDBLogEventInfoTable::Initialize index not created (%s)",
                        qUtf8Printable(statement));
    }
}

std::int32_t _EVENTLOG_DATA::*CRURIRerDBLogEventInfoTable::extraIntegerField(int msgId)
{
    switch (msgId) {
    case 3:
        return &_EVENTLOG_DATA::ConnectionType;
    case 48:
    case 49:
        return &_EVENTLOG_DATA::BadBlocks;
    case 62:
        return &_EVENTLOG_DATA::FanMode;
    case 94:
        return &_EVENTLOG_DATA::RepairedBlocks;
    default:
        return nullptr;
    }
}

bool CRURIRerDBLogEventInfoTable::Initialize()
{
    if (!CRURIRerDBTableBase::Initialize(QString::fromLatin1(kCreateStatement))) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::Initialize failed");
        return false;
    }
    int version = 0;
    if (!GetUserVersion(version))
        return true;
    if (version > kSchemaVersion) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::Initialize failed(version(%d) not match)",
                    version);
        return false;
    }
    if (version == kSchemaVersion) {
        createIndexes();
        return true;
    }

    QMap<QString, QString> missing;
    if (!IsFieldExist(QStringLiteral("ExtIntegerData1")))
        missing.insert(QStringLiteral("ExtIntegerData1"), QStringLiteral("INTEGER"));
    if (!missing.isEmpty() && !Upgrade(missing)) {
        QCOMMON_LOG(Error, "CMarletFileUpdateLogTable::Initialize Upgrade failed");
        return false;
    }
    UpdateUserVersion(kSchemaVersion);
    createIndexes();
    return true;
}

void CRURIRerDBLogEventInfoTable::UnInitialize()
{
    CRURIRerDBTableBase::UnInitialize();
    QMutexLocker lock(&m_Mutex);
    sqlite3_finalize(m_headStatement);
    m_headStatement = nullptr;
}

bool CRURIRerDBLogEventInfoTable::Upgrade(const QMap<QString, QString> &columnTypes)
{
    if (!m_pDBHandle || m_tableName.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBTableBase::Upgrade invalid parameter");
        return false;
    }
    for (auto it = columnTypes.constBegin(); it != columnTypes.constEnd(); ++it) {
        eventlog::Statement alter(
            m_pDBHandle, QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(m_tableName, it.key(), it.value()));
        if (!alter) {
            QCOMMON_LOG(Error,
                        "[RURIRer] CRURIRerDBTableBase::Upgrade sqlite3_prepare_v2 (alter table failed)");
            printError();
            return false;
        }
        if (sqlite3_step(alter) != SQLITE_DONE) {
            QCOMMON_LOG(
                Error,
                "[RURIRer] CRURIRerDBTableBase::Upgrade sqlite3_step (delete table %s record) failed (retry)",
                m_tableNameUtf8.constData());
            printError();
            return false;
        }
    }
    return true;
}

bool CRURIRerDBLogEventInfoTable::GetDBString(const _EVENTLOG_DATA *record, QString &columnList,
                                              QString &placeholders, QVariantList &values)
{
    columnList.clear();
    placeholders.clear();
    values.clear();
    const auto fail = [](const char *step) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::GetDBString MakeInsertDBString(%s) failed",
                    step);
        return false;
    };
    const struct
    {
        const char *name;
        int value;
    } integers[] = {
        { "EventType", record->EventType },
        { "MsgID", record->MsgID },
        { "SlotID", record->SlotID },
        { "RAIDSlotID", record->RAIDSlotID },
        { "ControllerID", record->ControllerID },
        { "threshold", record->threshold },
    };
    for (const auto &item : integers) {
        if (!MakeInsertDBString(columnList, placeholders, values, item.value, QString::fromLatin1(item.name)))
            return fail(item.name);
    }
    // Stored in UTC in the column default's form, which the reader parses and the order sorts by;
    // a record without a time is stamped by that default at its insert.
    if (record->DateTime.isValid()
        && !MakeInsertDBString(
            columnList, placeholders, values,
            QLocale::c().toString(record->DateTime.toUTC(), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            QStringLiteral("DateTime")))
        return fail("DateTime");
    const struct
    {
        const char *name;
        const QString &value;
    } texts[] = {
        { "RAIDName", record->RAIDName },         { "DeviceName", record->DeviceName },
        { "RAIDType", record->RAIDType },         { "DiskName", record->DiskName },
        { "ControllerSN", record->ControllerSN },
    };
    for (const auto &item : texts) {
        if (item.value.isEmpty())
            continue; // stays NULL
        if (!MakeInsertDBString(columnList, placeholders, values, item.value, QString::fromLatin1(item.name)))
            return fail(item.name);
    }
    if (auto field = extraIntegerField(record->MsgID)) {
        if (!MakeInsertDBString(columnList, placeholders, values, record->*field,
                                QStringLiteral("ExtIntegerData1")))
            return fail("ExtIntegerData1");
    }
    return true;
}

qint64 CRURIRerDBLogEventInfoTable::InsertDataAtTail(const void *untyped)
{
    const auto *record = static_cast<const _EVENTLOG_DATA *>(untyped);
    if (!m_pDBHandle || !record) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::InsertDataAtTail invalid parameter");
        return -1;
    }
    QString columnList, placeholders, statement;
    QVariantList values;
    if (GetDBString(record, columnList, placeholders, values))
        statement = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(kTableName, columnList, placeholders);
    else
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::InsertDataAtTail GetDBString failed");
    const qint64 rowId = CRURIRerDBTableBase::InsertDataAtTail(statement, values);
    if (rowId == -1 && !callerTellsLock())
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::InsertDataAtTail failed");
    return rowId;
}

bool CRURIRerDBLogEventInfoTable::GetRecordNumber(const QString &countStatement, const QVariantList &bindings,
                                                  unsigned int &count)
{
    if (!m_pDBHandle || countStatement.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::GetRecordNumber invalid parameter");
        return false;
    }
    count = 0;
    eventlog::Statement statement(m_pDBHandle, countStatement);
    if (!statement || !bindValues(statement, bindings)) {
        QCOMMON_LOG(Error,
                    "[RURIRer] CRURIRerDBLogEventInfoTable::GetRecordNumber sqlite3_prepare_v2 (get table "
                    "record count) "
                    "failed");
        printError();
        return false;
    }
    if (stepWithRetry(
            statement, SQLITE_ROW, 3,
            "[RURIRer] CRURIRerDBLogEventInfoTable::GetRecordNumber sqlite3_step (get table %s record count) "
            "failed")
        != SQLITE_ROW)
        return false;
    count = static_cast<unsigned int>(sqlite3_column_int64(statement, 0));
    return true;
}

bool CRURIRerDBLogEventInfoTable::NewestGroupEvent(const QString &deviceId, const QString &groupSerial,
                                                   const QList<int> &codes, int &msgId)
{
    // No group is named by an empty serial: none of its rows is another group's.
    if (groupSerial.isEmpty()) {
        msgId = 0;
        return m_pDBHandle != nullptr;
    }
    return NewestEvent(deviceId, "RAIDName", groupSerial, codes, msgId);
}

bool CRURIRerDBLogEventInfoTable::NewestEnclosureEvent(const QString &deviceId, const QList<int> &codes,
                                                       int &msgId)
{
    return NewestEvent(deviceId, nullptr, QVariant(), codes, msgId);
}

bool CRURIRerDBLogEventInfoTable::NewestDiskEvent(const QString &deviceId, int port, const QList<int> &codes,
                                                  int &msgId)
{
    return NewestEvent(deviceId, "SlotID", QVariant(static_cast<qlonglong>(port)), codes, msgId);
}

bool CRURIRerDBLogEventInfoTable::NewestEvent(const QString &deviceId, const char *column,
                                              const QVariant &value, const QList<int> &codes, int &msgId)
{
    msgId = 0;
    if (!m_pDBHandle || codes.isEmpty())
        return false;
    QVariantList bindings { deviceId };
    if (column)
        bindings << value;
    QStringList placeholders;
    for (int code : codes) {
        placeholders << QStringLiteral("?");
        bindings << QVariant(static_cast<qlonglong>(code));
    }
    const QString query
        = QStringLiteral(
              "SELECT MsgID FROM %1 WHERE ControllerSN = ? %2AND MsgID IN (%3) ORDER BY File_ID DESC "
              "LIMIT 1")
              .arg(kTableName, column ? QStringLiteral("AND %1 = ? ").arg(QLatin1String(column)) : QString(),
                   placeholders.join(QLatin1Char(',')));
    eventlog::Statement statement(m_pDBHandle, query);
    if (!statement || !bindValues(statement, bindings))
        return false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        msgId = sqlite3_column_int(statement, 0);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool CRURIRerDBLogEventInfoTable::GetDataInfo(QVector<_EVENTLOG_DATA> &rows, int lower, int upper, bool all,
                                              const QString &keyword, int type, const QString &orderColumn,
                                              bool ascending, unsigned int &total)
{
    // The order column is spliced into SQL, so only the table's own column names pass.
    if (!m_pDBHandle || lower < 0 || upper < 0
        || (!orderColumn.isEmpty() && !columns().contains(orderColumn))) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataInfo invalid parameter");
        return false;
    }
    total = 0;
    rows.clear();

    const QString direction = ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Rows stamped in the same second keep their insertion order through the key.
    const QString order
        = QStringLiteral(" ORDER BY %1 %2, File_ID %2")
              .arg(orderColumn.isEmpty() ? QStringLiteral("datetime(DateTime)") : orderColumn, direction);
    QVariantList bindings;
    const QString condition = levelCondition(type, bindings);

    if (!GetRecordNumber(QStringLiteral("SELECT Count(*) FROM %1").arg(kTableName) + condition, bindings,
                         total)) {
        QCOMMON_LOG(Error, "[RURIRer] MarletFileUpdateLogTable::GetDataInfo GetRecordNumber failed");
        return false;
    }
    if (static_cast<unsigned int>(upper) > total)
        upper = static_cast<int>(total);
    if (!all && (total < static_cast<unsigned int>(lower) || upper < lower)) {
        // A page past the last one is normal use (a filter shrank the rows): the viewer
        // clamps to the last page and asks again.
        if (total != 0)
            QCOMMON_LOG(
                Debug,
                "[MarletApp] MarletFileUpdateLogTable::GetDataInfo invalid number unTotalNum(%u) nLower(%d) "
                "nUpper(%d)",
                total, lower, upper);
        return true;
    }

    QString query = QStringLiteral("SELECT * FROM %1").arg(kTableName) + condition + order;
    if (keyword.isEmpty() && !all) {
        query += QStringLiteral(" LIMIT ? OFFSET ?");
        bindings << QVariant(static_cast<qlonglong>(upper - lower + 1))
                 << QVariant(static_cast<qlonglong>(lower - 1));
    }
    eventlog::Statement statement(m_pDBHandle, query);
    if (!statement || !bindValues(statement, bindings)) {
        QCOMMON_LOG(
            Error,
            "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataInfo sqlite3_prepare_v2 or bind failed(res=%d)",
            statement.prepareResult());
        printError();
        return false;
    }
    int rc;
    RowDecoder decoder(statement, false);
    rows.reserve(
        static_cast<int>(qMin<unsigned int>(total, keyword.isEmpty() && !all ? upper - lower + 1 : total)));
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.append(_EVENTLOG_DATA());
        decoder.decode(rows.last());
    }
    if (rc != SQLITE_DONE) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataInfo sqlite3_step failed(res=%d)",
                    rc);
        printError();
        rows.clear();
        return false;
    }
    return true;
}

int CRURIRerDBLogEventInfoTable::GetDataAtHead(void *untyped, bool &empty, bool)
{
    empty = false;
    auto *record = static_cast<_EVENTLOG_DATA *>(untyped);
    if (!m_pDBHandle || !record) {
        QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataAtHead invalid parameter");
        return -1;
    }
    int result = -1;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_headStatement) {
            sqlite3_reset(m_headStatement);
        } else {
            const QByteArray sql
                = QStringLiteral("SELECT * FROM %1 ORDER BY File_ID LIMIT 1").arg(kTableName).toUtf8();
            if (sqlite3_prepare_v2(m_pDBHandle, sql.constData(), -1, &m_headStatement, nullptr)
                != SQLITE_OK) {
                QCOMMON_LOG(
                    Error,
                    "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataAtHead sqlite3_prepare_v2 (get table "
                    "record failed)");
                printError();
                sqlite3_finalize(m_headStatement);
                m_headStatement = nullptr;
                return -1;
            }
        }
        for (int step = 0; step < 3; ++step) {
            const int rc = sqlite3_step(m_headStatement);
            if (rc == SQLITE_ROW) {
                RowDecoder(m_headStatement, true).decode(*record);
                result = sqlite3_column_int(m_headStatement, 0);
                QCOMMON_LOG(Debug,
                            "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataAtHead LogInformation File_ID=%d",
                            result);
                break;
            }
            if (rc == SQLITE_DONE) {
                QCOMMON_LOG(Error, "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataAtHead record is empty");
                empty = true;
                result = 0;
                break;
            }
            QCOMMON_LOG(Error,
                        "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataAtHead sqlite3_step (get table record "
                        "failed)(%d)",
                        rc);
            printError();
            if (rc != SQLITE_BUSY)
                break;
            QCOMMON_LOG(Error,
                        "[RURIRer] CRURIRerDBLogEventInfoTable::GetDataAtHead sqlite3_step (get table record "
                        "failed)(retry)");
            Qcommon::Clock::instance()->sleepMs(kBusyRetryMs);
        }
        sqlite3_reset(m_headStatement);
    }
    UpdateRecordNum();
    return result;
}
