#pragma once

#include "EventStore.h"
#include "EventTextSource.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace eventlogtest {

/// Event texts without the facade: the source is the device text, or a two-line disk
/// text when the record names a disk; the message is the record's RAIDName, or "Event <code>".
class FakeTextSource : public EventTextSource
{
public:
    QString issuedModule(const _EVENTLOG_DATA &record, const QString &deviceText) const override
    {
        if (!record.DiskName.isEmpty())
            return QStringLiteral("Disk %1\n(%2)").arg(record.SlotID + 1).arg(record.DiskName);
        return deviceText;
    }
    QString message(const _EVENTLOG_DATA &record) const override
    {
        return record.RAIDName.isEmpty() ? QStringLiteral("Event %1").arg(record.MsgID) : record.RAIDName;
    }
};

/// A second connection to a database file, for fixtures and for holding locks.
class RawConnection
{
public:
    explicit RawConnection(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
            != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
    }
    ~RawConnection() { close(); }
    /// Closes the connection, releasing every lock it holds.
    void close()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    sqlite3 *handle() const { return m_db; }

    /// Runs @p sql (several statements allowed); true on success.
    bool exec(const QString &sql)
    {
        char *error = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK)
            qWarning("sqlite: %s", error ? error : "?");
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    /// The first column of the first row of @p sql as text; a null string for no row or NULL.
    QString scalar(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        QString value;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    }

    /// Inserts @p count rows with levels cycling through @p levels, one second apart from
    /// @p firstUtc on; MsgID is the row's 1-based number. One transaction.
    bool insertRows(int count, const QList<int> &levels = { 0 }, const QDateTime &firstUtc = defaultStart())
    {
        if (!exec(QStringLiteral("BEGIN")))
            return false;
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(
            m_db,
            "INSERT INTO LogEventInfo(EventType, MsgID, SlotID, RAIDSlotID, ControllerID, threshold, "
            "DeviceName, ControllerSN, DateTime) VALUES(?,?,0,0,0,0,'Box','SN1',?)",
            -1, &statement, nullptr);
        bool ok = statement != nullptr;
        for (int i = 0; ok && i < count; ++i) {
            const QByteArray when
                = firstUtc.addSecs(i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
            sqlite3_bind_int(statement, 1, levels.at(i % levels.size()));
            sqlite3_bind_int(statement, 2, i + 1);
            sqlite3_bind_text(statement, 3, when.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        return exec(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok;
    }

    static QDateTime defaultStart() { return QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC); }

private:
    sqlite3 *m_db = nullptr;
};

/// The table as an older version of the program made it: no ExtIntegerData1.
inline const char *oldSchemaStatement()
{
    return "CREATE TABLE LogEventInfo(File_ID INTEGER PRIMARY KEY, EventType INTEGER, MsgID INTEGER, "
           "SlotID INTEGER, RAIDSlotID INTEGER, RAIDName TEXT, DiskName TEXT, ControllerSN TEXT, DeviceName "
           "TEXT, "
           "ControllerID INTEGER, DateTime DATETIME DEFAULT CURRENT_TIMESTAMP, RAIDType TEXT, threshold "
           "INTEGER, "
           "Reserved TEXT)";
}

inline _EVENTLOG_DATA makeEvent(int msgId, int level = 0)
{
    _EVENTLOG_DATA record;
    record.DateTime = QDateTime::currentDateTime();
    record.MsgID = msgId;
    record.EventType = static_cast<std::uint8_t>(level);
    record.DeviceName = QStringLiteral("Box");
    record.ControllerSN = QStringLiteral("SN1");
    return record;
}

} // namespace eventlogtest
