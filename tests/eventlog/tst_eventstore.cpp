// The event database: connection, table base, event table and the store's insert-and-trim.

#include "DureRavDB.h"
#include "EventLogFixture.h"
#include "EventStore.h"
#include "FakeClock.h"
#include "HeldEventJournal.h"
#include "Logger.h"
#include "RURIRerDBLogEventInfoTable.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace eventlogtest;

namespace {
/// A fake clock that runs @p action at the n-th sleep (to release a lock mid-retry).
class ScriptedClock : public halvdesk::test::FakeClock
{
public:
    void sleepMs(qint64 ms) override
    {
        FakeClock::sleepMs(ms);
        ++m_sleeps;
        if (m_sleeps == m_actionAt && m_action)
            m_action();
    }
    void atSleep(int n, std::function<void()> action)
    {
        m_actionAt = n;
        m_action = std::move(action);
    }
    int sleeps() const { return m_sleeps; }

private:
    int m_sleeps = 0;
    int m_actionAt = 0;
    std::function<void()> m_action;
};
/// A file of the user's in @p folder, holding kUsersNotes, which a link may lead to; empty on failure.
const QByteArray kUsersNotes = QByteArrayLiteral("the user's own notes\n");
QString usersNotes(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(kUsersNotes) != kUsersNotes.size())
        return QString();
    return path;
}

/// The bytes of the file at @p path.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What stands under @p path, as another program would find it: its kind, owner, links and content.
QByteArray standing(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArrayLiteral("nothing");
    QByteArray what = QByteArray::number(st.st_mode & S_IFMT, 8) + ' ' + QByteArray::number(st.st_uid) + ' '
        + QByteArray::number(qulonglong(st.st_nlink));
    if (S_ISREG(st.st_mode))
        what += ' ' + contentOf(path);
    return what;
}

/// Puts @p kind under @p path where the journal would be: a thing no event may be written into.
bool plant(const QString &kind, const QString &path, const QString &victim)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("hard link"))
        return ::link(QFile::encodeName(victim).constData(), name.constData()) == 0;
    if (kind == QLatin1String("hard link to a journal's copy")) {
        // A journal the user keeps elsewhere, linked under the name: still not the window's own file.
        const QString copy = victim + QStringLiteral(".held-copy");
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("ZHHELD1\n0123456789abcdef");
        file.close();
        return ::link(QFile::encodeName(copy).constData(), name.constData()) == 0;
    }
    if (kind == QLatin1String("symlink"))
        return QFile::link(victim, path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == QLatin1String("file of the user's")) {
        file.write("the user's own list\n");
        return true;
    }
    // A journal's header, as a copy of another user's journal would begin.
    file.write("ZHHELD1\n0123456789abcdef");
    file.close();
    return kind == QLatin1String("another user's journal") && ::chown(name.constData(), 65534, 65534) == 0;
}
} // namespace

class TestEventStore : public QObject
{
    Q_OBJECT

private:
    QString dbPath() const { return m_dir->filePath(QStringLiteral("EventLog.db")); }

    CRURIRerDBLogEventInfoTable *table() { return m_table; }

    bool openTable()
    {
        CRURIRerDBTableBase *table = nullptr;
        if (!m_db.DBConnect(dbPath(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 1, nullptr)
            || !m_db.OpenTable(DureRavDB::LogEventInfoTable, &table) || !table->Initialize())
            return false;
        m_table = static_cast<CRURIRerDBLogEventInfoTable *>(table);
        return true;
    }

    QStringList msgIds(const QVector<_EVENTLOG_DATA> &rows)
    {
        QStringList ids;
        for (const auto &row : rows)
            ids << QString::number(row.MsgID);
        return ids;
    }

    /// Makes scans without an ORDER BY meet rows in reverse, so a trim that relies on
    /// the scan order instead of the key deletes the wrong rows.
    static bool reverseUnorderedScans(sqlite3 *connection)
    {
        return connection
            && sqlite3_exec(connection, "PRAGMA reverse_unordered_selects=ON", nullptr, nullptr, nullptr)
            == SQLITE_OK;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    DureRavDB m_db;
    CRURIRerDBLogEventInfoTable *m_table = nullptr;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_table = nullptr;
    }

    void cleanup()
    {
        QVERIFY(m_db.DBDisconnect());
        m_dir.reset();
    }

    void pagePastTheLastIsNotAnError()
    {
        QVERIFY(openTable());
        QVERIFY(RawConnection(dbPath()).insertRows(5));
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        logger->setLogLevel(Qcommon::Logger::All);
        QSignalSpy lines(logger, &Qcommon::Logger::updateLog);
        QVector<_EVENTLOG_DATA> rows;
        unsigned int total = 0;
        // Page 2 of 10 rows when a filter has left 5: the viewer clamps to page 1 and asks again.
        const bool ok = table()->GetDataInfo(rows, 11, 20, false, QString(), 0, QString(), false, total);
        logger->setLogLevel(Qcommon::Logger::Error);
        QVERIFY(ok);
        QCOMPARE(total, 5u);
        QVERIFY(rows.isEmpty());
        QStringList said;
        for (const QList<QVariant> &line : qAsConst(lines))
            said << line.first().toString();
        QCOMPARE(said.filter(QStringLiteral("invalid number")).size(), 1);
        QVERIFY2(said.filter(QStringLiteral("[Error]")).isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    }

    void newFileGetsCurrentSchemaInWalMode()
    {
        QVERIFY(openTable());
        RawConnection raw(dbPath());
        QStringList columns;
        for (int i = 0; i < 15; ++i)
            columns << raw.scalar(
                QStringLiteral("SELECT name FROM pragma_table_info('LogEventInfo') WHERE cid = %1").arg(i));
        QCOMPARE(columns, CRURIRerDBLogEventInfoTable::columns());
        QCOMPARE(raw.scalar(
                     QStringLiteral("SELECT pk FROM pragma_table_info('LogEventInfo') WHERE name='File_ID'")),
                 QStringLiteral("1"));
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    }

    void existingSchemaIsUpgradedOrRefused_data()
    {
        QTest::addColumn<int>("userVersion");
        QTest::addColumn<bool>("hasExtraColumn");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("versionAfter");

        QTest::newRow("version 0 without the extra column") << 0 << false << true << 2;
        QTest::newRow("version 1 with the extra column") << 1 << true << true << 2;
        QTest::newRow("version 2 is current") << 2 << true << true << 2;
        QTest::newRow("version 3 is newer") << 3 << false << false << 3;
    }

    void existingSchemaIsUpgradedOrRefused()
    {
        QFETCH(int, userVersion);
        QFETCH(bool, hasExtraColumn);
        QFETCH(bool, opens);
        QFETCH(int, versionAfter);
        {
            RawConnection fixture(dbPath());
            QVERIFY(fixture.exec(QString::fromLatin1(oldSchemaStatement())));
            if (hasExtraColumn)
                QVERIFY(fixture.exec(QStringLiteral("ALTER TABLE LogEventInfo ADD ExtIntegerData1 INTEGER")));
            QVERIFY(fixture.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion)));
            // An old fan-mode event: it has no extra integer to read back.
            QVERIFY(fixture.exec(
                QStringLiteral("INSERT INTO LogEventInfo(EventType, MsgID, DeviceName, DateTime) "
                               "VALUES(1, 62, 'Old box', '2025-01-01 10:00:00')")));
        }
        EventStore store;
        QCOMPARE(store.open(dbPath()), opens);
        QCOMPARE(store.isAvailable(), opens);

        RawConnection raw(dbPath());
        QCOMPARE(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(), versionAfter);
        // Older files gain the page indexes; a refused newer file is left alone.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                           "AND tbl_name = 'LogEventInfo'"))
                     .toInt(),
                 opens ? CRURIRerDBLogEventInfoTable::sortColumns().size() + 2 : 0);
        const bool extraColumnAfter = opens || hasExtraColumn;
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('LogEventInfo') "
                                           "WHERE name = 'ExtIntegerData1'")),
                 extraColumnAfter ? QStringLiteral("1") : QStringLiteral("0"));
        if (!opens) {
            QCOMPARE(store.writeEvent(makeEvent(1)), qint64(-1));
            return;
        }
        QVector<_EVENTLOG_DATA> rows;
        QCOMPARE(store.getLogEvent(1, 10, false, QString(), EVENTLOG_ALL, rows), 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].DeviceName, QStringLiteral("Old box"));
        QCOMPARE(rows[0].FanMode, 0);
        QVERIFY(store.writeEvent(makeEvent(62)) > 0);
    }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("msgId");
        QTest::addColumn<QString>("raidName");
        QTest::addColumn<QString>("storedExtra");
        QTest::addColumn<QString>("storedRaidName");

        // FanMode 2, ConnectionType 4, BadBlocks 7, RepairedBlocks 9 are set on every record.
        QTest::newRow("fan mode event keeps FanMode") << 62 << ""
                                                      << "2" << QString();
        QTest::newRow("connection event keeps ConnectionType") << 3 << ""
                                                               << "4" << QString();
        QTest::newRow("bad blocks found") << 48 << ""
                                          << "7" << QString();
        QTest::newRow("bad blocks repaired list") << 49 << ""
                                                  << "7" << QString();
        QTest::newRow("scrubbing keeps RepairedBlocks") << 94 << ""
                                                        << "9" << QString();
        QTest::newRow("other events store no extra") << 5 << "" << QString() << QString();
        QTest::newRow("quotes stored unchanged")
            << 9 << "O'Brien's \"big\" group" << QString() << "O'Brien's \"big\" group";
        QTest::newRow("placeholders stored unchanged") << 9 << "%1 and %2" << QString() << "%1 and %2";
        QTest::newRow("SQL text is only text")
            << 9 << "x'); DROP TABLE LogEventInfo; --" << QString() << "x'); DROP TABLE LogEventInfo; --";
    }

    void recordRoundTrip()
    {
        QFETCH(int, msgId);
        QFETCH(QString, raidName);
        QFETCH(QString, storedExtra);
        QFETCH(QString, storedRaidName);
        QVERIFY(openTable());

        _EVENTLOG_DATA record = makeEvent(msgId, 1);
        record.SlotID = 3;
        record.RAIDSlotID = 2;
        record.ControllerID = 4;
        record.threshold = 55;
        record.RAIDName = raidName;
        record.DiskName = QStringLiteral("WDC WD40");
        record.FanMode = 2;
        record.ConnectionType = 4;
        record.BadBlocks = 7;
        record.RepairedBlocks = 9;
        const qint64 rowId = table()->InsertDataAtTail(record);
        QVERIFY(rowId > 0);
        QCOMPARE(table()->GetRecordNumber(false), 1u);

        RawConnection raw(dbPath());
        const QString where = QStringLiteral(" FROM LogEventInfo WHERE File_ID = %1").arg(rowId);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT ExtIntegerData1") + where), storedExtra);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT RAIDName") + where), storedRaidName);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT RAIDType") + where), QString()); // empty text stays NULL
        QVERIFY(!raw.scalar(QStringLiteral("SELECT DateTime") + where).isEmpty());

        QVector<_EVENTLOG_DATA> rows;
        unsigned int total = 0;
        QVERIFY(table()->GetDataInfo(rows, 1, 10, false, QString(), EVENTLOG_ALL, QString(), false, total));
        QCOMPARE(total, 1u);
        QCOMPARE(rows.size(), 1);
        const _EVENTLOG_DATA &back = rows[0];
        QCOMPARE(back.MsgID, msgId);
        QCOMPARE(int(back.EventType), 1);
        QCOMPARE(int(back.SlotID), 3);
        QCOMPARE(int(back.RAIDSlotID), 2);
        QCOMPARE(int(back.ControllerID), 4);
        QCOMPARE(back.threshold, 55);
        QCOMPARE(back.RAIDName, raidName);
        QVERIFY(back.RAIDType.isEmpty());
        QCOMPARE(back.DiskName, QStringLiteral("WDC WD40"));
        QCOMPARE(back.DeviceName, QStringLiteral("Box"));
        QCOMPARE(back.ControllerSN, QStringLiteral("SN1"));
        QVERIFY(back.DateTime.isValid());
        // The moment comes back as it was written, to the second.
        const QString second = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        QCOMPARE(back.DateTime.toString(second), record.DateTime.toString(second));
        // Only the field that belongs to the code comes back.
        QCOMPARE(back.FanMode, msgId == 62 ? 2 : 0);
        QCOMPARE(back.ConnectionType, msgId == 3 ? 4 : 0);
        QCOMPARE(back.BadBlocks, (msgId == 48 || msgId == 49) ? 7 : 0);
        QCOMPARE(back.RepairedBlocks, msgId == 94 ? 9 : 0);
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM LogEventInfo")), QStringLiteral("1"));
    }

    void storedUtcReadsAsLocalTime()
    {
        QVERIFY(openTable());
        RawConnection raw(dbPath());
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO LogEventInfo(EventType, MsgID, DateTime) VALUES"
                                        "(0, 1, '2026-03-01 12:00:00'), (0, 2, 'not a date')")));
        QVector<_EVENTLOG_DATA> rows;
        unsigned int total = 0;
        QVERIFY(table()->GetDataInfo(rows, 1, 10, true, QString(), EVENTLOG_ALL, QStringLiteral("MsgID"),
                                     true, total));
        QCOMPARE(rows.size(), 2);
        const QDateTime stored(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QCOMPARE(rows[0].DateTime.toUTC(), stored);
        // Shown as the local wall-clock time of that instant.
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        QCOMPARE(rows[0].DateTime.toString(format), stored.toLocalTime().toString(format));
        QCOMPARE(rows[0].DateTime.offsetFromUtc(), stored.toLocalTime().offsetFromUtc());
        QVERIFY(!rows[1].DateTime.isValid());
    }

    void pageQuery_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("firstMsgId");
        QTest::addColumn<int>("lastMsgId");

        const QList<int> info { 0 };
        const QList<int> mixed { 0, 1, 2 };
        // 250 rows, one second apart: MsgID 250 is the newest.
        QTest::newRow("first page, newest first")
            << info << 1 << 100 << false << "" << 0 << 250 << 100 << 250 << 151;
        QTest::newRow("last page is short") << info << 201 << 300 << false << "" << 0 << 250 << 50 << 50 << 1;
        QTest::newRow("beyond the end") << info << 300 << 400 << false << "" << 0 << 250 << 0 << 0 << 0;
        QTest::newRow("all ignores the window")
            << info << 0 << 0 << true << "" << 0 << 250 << 250 << 250 << 1;
        QTest::newRow("keyword reads every row")
            << info << 1 << 10 << false << "x" << 0 << 250 << 250 << 250 << 1;
        QTest::newRow("information only") << mixed << 1 << 100 << false << "" << 1 << 84 << 84 << 250 << 1;
        QTest::newRow("warnings only") << mixed << 1 << 10 << false << "" << 3 << 83 << 10 << 248 << 221;
        QTest::newRow("errors only, second page")
            << mixed << 11 << 20 << false << "" << 2 << 83 << 10 << 219 << 192;
        QTest::newRow("no warnings stored") << info << 1 << 100 << false << "" << 3 << 0 << 0 << 0 << 0;
        QTest::newRow("unknown type filters nothing")
            << mixed << 1 << 5 << false << "" << 9 << 250 << 5 << 250 << 246;
    }

    void pageQuery()
    {
        QFETCH(QList<int>, levels);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(bool, all);
        QFETCH(QString, keyword);
        QFETCH(int, type);
        QFETCH(int, total);
        QFETCH(int, rowCount);
        QFETCH(int, firstMsgId);
        QFETCH(int, lastMsgId);
        QVERIFY(openTable());
        QVERIFY(RawConnection(dbPath()).insertRows(250, levels));

        QVector<_EVENTLOG_DATA> rows;
        unsigned int count = 12345;
        QVERIFY(table()->GetDataInfo(rows, lower, upper, all, keyword, type, QString(), false, count));
        QCOMPARE(int(count), total);
        QCOMPARE(rows.size(), rowCount);
        if (rowCount == 0)
            return;
        QCOMPARE(rows.first().MsgID, firstMsgId);
        QCOMPARE(rows.last().MsgID, lastMsgId);
        const int level = type == 1 ? 0 : type == 2 ? 2 : type == 3 ? 1 : -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (level >= 0)
                QCOMPARE(int(rows[i].EventType), level);
            if (i > 0)
                QVERIFY(rows[i - 1].DateTime > rows[i].DateTime);
        }
    }

    void pagesAndCountsUseIndexes()
    {
        QVERIFY(openTable());
        QVERIFY(RawConnection(dbPath()).insertRows(3, { 0, 1, 2 }));
        QStringList statements;
        const auto trace = [](unsigned, void *context, void *, void *sql) {
            static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)));
            return 0;
        };
        sqlite3_trace_v2(m_db.connection(), SQLITE_TRACE_STMT, trace, &statements);
        QVector<_EVENTLOG_DATA> rows;
        unsigned int total = 0;
        for (const QString &column : QStringList { QString() } + CRURIRerDBLogEventInfoTable::sortColumns()) {
            QVERIFY(table()->GetDataInfo(rows, 1, 100, false, QString(), EVENTLOG_ALL, column, false, total));
            QVERIFY(table()->GetDataInfo(rows, 1, 100, false, QString(), EVENTLOG_ALL, column, true, total));
        }
        QVERIFY(
            table()->GetDataInfo(rows, 1, 100, false, QString(), EVENTLOG_ERROR, QString(), false, total));
        sqlite3_trace_v2(m_db.connection(), 0, nullptr, nullptr);
        QCOMPARE(statements.size(),
                 2 * (2 * CRURIRerDBLogEventInfoTable::sortColumns().size() + 3)); // a count and a page each

        RawConnection raw(dbPath());
        for (const QString &sql : qAsConst(statements)) {
            sqlite3_stmt *explain = nullptr;
            QVERIFY(sqlite3_prepare_v2(raw.handle(), ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1,
                                       &explain, nullptr)
                    == SQLITE_OK);
            QStringList details;
            while (sqlite3_step(explain) == SQLITE_ROW)
                details << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(explain, 3)));
            sqlite3_finalize(explain);
            const QString joined = details.join(QLatin1String("; "));
            // Every step reads an index; none sorts the rows or scans the table itself.
            QVERIFY2(!joined.contains(QLatin1String("TEMP B-TREE")), qPrintable(sql + " -> " + joined));
            for (const QString &step : qAsConst(details))
                QVERIFY2(step.contains(QLatin1String("INDEX")), qPrintable(sql + " -> " + joined));
        }
    }

    void eventsOfOneSecondKeepTheirOrder()
    {
        QVERIFY(openTable());
        for (int msgId = 1; msgId <= 30; ++msgId)
            QVERIFY(table()->InsertDataAtTail(makeEvent(msgId)) > 0);
        QVector<_EVENTLOG_DATA> rows;
        unsigned int total = 0;
        QVERIFY(table()->GetDataInfo(rows, 1, 30, false, QString(), EVENTLOG_ALL, QString(), false, total));
        QStringList expected;
        for (int msgId = 30; msgId >= 1; --msgId)
            expected << QString::number(msgId);
        QCOMPARE(msgIds(rows), expected);
    }

    void badQueryArguments_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("orderColumn");

        QTest::newRow("negative lower") << -1 << 10 << QString();
        QTest::newRow("negative upper") << 1 << -1 << QString();
        QTest::newRow("order column not of the table") << 1 << 10 << "MsgID; DROP TABLE LogEventInfo";
        QTest::newRow("order expression") << 1 << 10 << "random()";
    }

    void badQueryArguments()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, orderColumn);
        QVERIFY(openTable());
        QVERIFY(RawConnection(dbPath()).insertRows(3));
        QVector<_EVENTLOG_DATA> rows(2);
        unsigned int total = 77;
        QVERIFY(!table()->GetDataInfo(rows, lower, upper, false, QString(), EVENTLOG_ALL, orderColumn, false,
                                      total));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(total, 77u);
        QCOMPARE(table()->GetRecordNumber(), 3u);
    }

    void orderByColumnAscending()
    {
        QVERIFY(openTable());
        RawConnection raw(dbPath());
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO LogEventInfo(MsgID, SlotID, DateTime) VALUES"
                                        "(1, 2, '2026-01-01 00:00:03'), (2, 0, '2026-01-01 00:00:01'),"
                                        "(3, 1, '2026-01-01 00:00:02')")));
        QVector<_EVENTLOG_DATA> rows;
        unsigned int total = 0;
        QVERIFY(table()->GetDataInfo(rows, 1, 3, false, QString(), EVENTLOG_ALL, QStringLiteral("SlotID"),
                                     true, total));
        QCOMPARE(msgIds(rows), QStringList({ "2", "3", "1" }));
        QVERIFY(table()->GetDataInfo(rows, 1, 3, false, QString(), EVENTLOG_ALL, QString(), true, total));
        QCOMPARE(msgIds(rows), QStringList({ "2", "3", "1" }));
        QVERIFY(table()->GetDataInfo(rows, 1, 3, false, QString(), EVENTLOG_ALL, QString(), false, total));
        QCOMPARE(msgIds(rows), QStringList({ "1", "3", "2" }));
    }

    void deleteHeadRemovesSmallestKey()
    {
        QVERIFY(openTable());
        QVERIFY(reverseUnorderedScans(m_db.connection()));
        QVERIFY(table()->DeleteRecordAtHead()); // empty table
        RawConnection raw(dbPath());
        QVERIFY(raw.exec(
            QStringLiteral("INSERT INTO LogEventInfo(File_ID, MsgID) VALUES(10, 1), (5, 2), (7, 3)")));
        QVERIFY(table()->DeleteRecordAtHead());
        QCOMPARE(
            raw.scalar(QStringLiteral("SELECT group_concat(File_ID) FROM (SELECT File_ID FROM LogEventInfo "
                                      "ORDER BY File_ID)")),
            QStringLiteral("7,10"));
        QCOMPARE(table()->GetRecordNumber(false), 2u);

        _EVENTLOG_DATA head;
        head.RAIDName = QStringLiteral("kept");
        bool empty = true;
        QCOMPARE(table()->GetDataAtHead(&head, empty, false), 7);
        QVERIFY(!empty);
        QCOMPARE(head.MsgID, 3);
        QCOMPARE(head.RAIDName, QStringLiteral("kept")); // a NULL text leaves the field alone

        QVERIFY(table()->DeleteAllRecord());
        QCOMPARE(table()->GetRecordNumber(false), 0u);
        QCOMPARE(table()->GetDataAtHead(&head, empty, false), 0);
        QVERIFY(empty);
    }

    void connectionAndTableEdgeCases()
    {
        QVERIFY(!m_db.DBConnect(QString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 1, nullptr));
        QVERIFY(!m_db.isConnected());
        QVERIFY(m_db.DBDisconnect());
        CRURIRerDBTableBase *table = nullptr;
        QVERIFY(!m_db.OpenTable(DureRavDB::LogEventInfoTable, &table)); // not connected

        QVERIFY(openTable());
        table = m_table;
        QVERIFY(!m_db.OpenTable(2, &table));
        QVERIFY(table == nullptr); // the open table was closed first

        QVERIFY(m_db.OpenTable(DureRavDB::LogEventInfoTable, &table));
        CRURIRerDBLogEventInfoTable foreign(m_db.connection());
        CRURIRerDBTableBase *foreignPointer = &foreign;
        QVERIFY(!m_db.CloseTable(&foreignPointer));
        QCOMPARE(foreignPointer, static_cast<CRURIRerDBTableBase *>(&foreign));
        QVERIFY(table->Initialize());

        QVERIFY(!table->ExecuteSQL(QString()));
        QVERIFY(!table->ExecuteSQL(QStringLiteral("SELECT 1")));
        QVERIFY(table->ExecuteSQL(QStringLiteral("INSERT INTO LogEventInfo(MsgID) VALUES(1); "
                                                 "INSERT INTO LogEventInfo(MsgID) VALUES(2)")));
        QCOMPARE(table->GetRecordNumber(), 1u); // only the first statement runs
        QVERIFY(!table->UpdateUserVersion(0));
        int version = 0;
        QVERIFY(table->GetUserVersion(version));
        QCOMPARE(version, 2);
        QVERIFY(table->IsFieldExist(QStringLiteral("ExtIntegerData1")));
        QVERIFY(!table->IsFieldExist(QStringLiteral("NoSuchColumn")));

        // Reconnecting drops the old tables and connection.
        QVERIFY(m_db.DBConnect(dbPath(), SQLITE_OPEN_READWRITE, 1, nullptr));
        m_table = nullptr;
        QVERIFY(!m_db.CloseTable(&table));
    }

    void sqlTextBuilders_data()
    {
        // Each builder starts from lists that already hold one item: "MsgID" and "1", or "MsgID=1".
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("columns"); // the SET list for the update builders, the text for Translate
        QTest::addColumn<QString>("values");
        QTest::newRow("quoted text") << "quoted"
                                     << "O'Brien"
                                     << "RAIDName" << true << "MsgID,RAIDName"
                                     << "1,'O''Brien'";
        QTest::newRow("text that would end the statement") << "quoted"
                                                           << "x'); DROP TABLE LogEventInfo; --"
                                                           << "RAIDName" << true << "MsgID,RAIDName"
                                                           << "1,'x''); DROP TABLE LogEventInfo; --'";
        QTest::newRow("empty text") << "quoted"
                                    << ""
                                    << "RAIDName" << true << "MsgID,RAIDName"
                                    << "1,''";
        QTest::newRow("bare expression") << "bare"
                                         << "datetime('now')"
                                         << "DateTime" << true << "MsgID,DateTime"
                                         << "1,datetime('now')";
        QTest::newRow("no column") << "quoted"
                                   << "x"
                                   << "" << false << "MsgID"
                                   << "1";
        QTest::newRow("unsigned short") << "unsigned short"
                                        << "65535"
                                        << "SlotID" << true << "MsgID,SlotID"
                                        << "1,65535";
        QTest::newRow("unsigned int") << "unsigned int"
                                      << "4294967295"
                                      << "threshold" << true << "MsgID,threshold"
                                      << "1,4294967295";
        QTest::newRow("long long") << "long long"
                                   << "-9000000000"
                                   << "threshold" << true << "MsgID,threshold"
                                   << "1,-9000000000";
        QTest::newRow("date-time") << "date-time"
                                   << "2024-05-01 12:00:00"
                                   << "DateTime" << true << "MsgID,DateTime"
                                   << "1,strftime('2024-05-01 12:00:00')";
        QTest::newRow("date-time without a value") << "date-time"
                                                   << ""
                                                   << "DateTime" << false << "MsgID"
                                                   << "1";
        QTest::newRow("update text") << "update"
                                     << "it's"
                                     << "RAIDName" << true << "MsgID=1,RAIDName='it''s'"
                                     << "";
        QTest::newRow("update without a column") << "update"
                                                 << "x"
                                                 << "" << false << "MsgID=1"
                                                 << "";
        QTest::newRow("update date-time")
            << "update date-time"
            << "2024-05-01 12:00:00"
            << "DateTime" << true << "MsgID=1,DateTime=strftime('2024-05-01 12:00:00')"
            << "";
        QTest::newRow("translate") << "translate"
                                   << "a'b''c"
                                   << "" << true << "a''b''''c"
                                   << "";
        QTest::newRow("translate nothing") << "translate"
                                           << ""
                                           << "" << false << ""
                                           << "";
    }

    void sqlTextBuilders()
    {
        QFETCH(QString, builder);
        QFETCH(QString, value);
        QFETCH(QString, column);
        QFETCH(bool, accepted);
        QFETCH(QString, columns);
        QFETCH(QString, values);

        QString first = builder.startsWith(QLatin1String("update")) ? QStringLiteral("MsgID=1")
            : builder == QLatin1String("translate")                 ? QString()
                                                                    : QStringLiteral("MsgID");
        QString second = first == QLatin1String("MsgID") ? QStringLiteral("1") : QString();
        bool ok = false;
        if (builder == QLatin1String("quoted") || builder == QLatin1String("bare"))
            ok = CRURIRerDBTableBase::MakeInsertDBString(builder == QLatin1String("quoted"), first, second,
                                                         value, column);
        else if (builder == QLatin1String("unsigned short"))
            ok = CRURIRerDBTableBase::MakeInsertDBString(first, second, value.toUShort(), column);
        else if (builder == QLatin1String("unsigned int"))
            ok = CRURIRerDBTableBase::MakeInsertDBString(first, second, value.toUInt(), column);
        else if (builder == QLatin1String("long long"))
            ok = CRURIRerDBTableBase::MakeInsertDBString(first, second, value.toLongLong(), column);
        else if (builder == QLatin1String("date-time"))
            ok = CRURIRerDBTableBase::MakeInsertDBDateTime(first, second, value, column);
        else if (builder == QLatin1String("update"))
            ok = CRURIRerDBTableBase::MakeUpdateDBString(first, value, column);
        else if (builder == QLatin1String("update date-time"))
            ok = CRURIRerDBTableBase::MakeUpdateDBDateTime(first, value, column);
        else
            ok = CRURIRerDBTableBase::TranslateDBString(value, first);
        QCOMPARE(ok, accepted);
        QCOMPARE(first, columns);
        QCOMPARE(second, values);

        // A quoted text is stored as it was, whatever quotes it holds.
        if (builder == QLatin1String("quoted") && accepted) {
            QVERIFY(openTable());
            QVERIFY(table()->ExecuteSQL(
                QStringLiteral("INSERT INTO LogEventInfo(%1) VALUES(%2)").arg(first, second)));
            RawConnection raw(dbPath());
            QCOMPARE(raw.scalar(QStringLiteral("SELECT RAIDName FROM LogEventInfo")), value);
        }
    }

    void busyInsertIsRetried_data()
    {
        QTest::addColumn<int>("releaseAtSleep");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("sleeps");

        QTest::newRow("gives up after five steps") << 0 << false << 5;
        QTest::newRow("succeeds once the lock goes") << 2 << true << 2;
    }

    void busyInsertIsRetried()
    {
        QFETCH(int, releaseAtSleep);
        QFETCH(bool, succeeds);
        QFETCH(int, sleeps);
        QVERIFY(openTable());
        QVERIFY(table()->InsertDataAtTail(makeEvent(1)) > 0);

        ScriptedClock clock;
        RawConnection other(dbPath());
        // Another writer holds the write lock (readers go on in WAL mode).
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO LogEventInfo(MsgID) VALUES(99)")));
        if (releaseAtSleep > 0)
            clock.atSleep(releaseAtSleep, [&] { other.close(); });

        QCOMPARE(table()->InsertDataAtTail(makeEvent(2)) > 0, succeeds);
        QCOMPARE(clock.sleeps(), sleeps);
        QCOMPARE(clock.sleptMs(), qint64(sleeps) * CRURIRerDBTableBase::kBusyRetryMs);
        other.close();
        QCOMPARE(table()->GetRecordNumber(), succeeds ? 2u : 1u);
    }

    void busyCountIsRetried_data()
    {
        QTest::addColumn<int>("releaseAtSleep");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("sleeps");

        QTest::newRow("gives up after three steps") << 0 << false << 3;
        QTest::newRow("succeeds once the lock goes") << 1 << true << 1;
    }

    void busyCountIsRetried()
    {
        QFETCH(int, releaseAtSleep);
        QFETCH(bool, succeeds);
        QFETCH(int, sleeps);
        // Readers only wait for a writer in rollback-journal mode: the other connection
        // holds a write lock while this one connects, so the file cannot switch to WAL.
        RawConnection other(dbPath());
        QVERIFY(other.exec(QString::fromLatin1(oldSchemaStatement())));
        QVERIFY(other.exec(QStringLiteral("INSERT INTO LogEventInfo(MsgID) VALUES(1); BEGIN IMMEDIATE")));
        CRURIRerDBTableBase *table = nullptr;
        QVERIFY(m_db.DBConnect(dbPath(), SQLITE_OPEN_READWRITE, 1, nullptr));
        QVERIFY(m_db.OpenTable(DureRavDB::LogEventInfoTable, &table));
        QCOMPARE(table->GetRecordNumber(), 1u);
        // Now shut readers out too.
        QVERIFY(other.exec(QStringLiteral("COMMIT; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                          "INSERT INTO LogEventInfo(MsgID) VALUES(2)")));

        ScriptedClock clock;
        if (releaseAtSleep > 0)
            clock.atSleep(releaseAtSleep, [&] { other.close(); });
        unsigned int count = 77;
        QCOMPARE(table->GetRecordNumber(count), succeeds);
        QCOMPARE(count, succeeds ? 1u : 77u);
        QCOMPARE(clock.sleeps(), sleeps);
    }

    void storeTrimsToRowLimit()
    {
        EventStore store;
        QVERIFY(store.open(dbPath()));
        QVERIFY(reverseUnorderedScans(store.connection()));
        QVERIFY(RawConnection(dbPath()).insertRows(int(EventStore::kMaxRows)));
        QCOMPARE(store.count(), EventStore::kMaxRows);

        for (int i = 0; i < 3; ++i)
            QVERIFY(store.writeEvent(makeEvent(100000 + i)) > 0);

        RawConnection raw(dbPath());
        QCOMPARE(store.count(), EventStore::kMaxRows);
        // The three oldest rows went, and only they.
        QCOMPARE(raw.scalar(QStringLiteral("SELECT min(MsgID) FROM LogEventInfo WHERE MsgID < 100000")),
                 QStringLiteral("4"));
        QCOMPARE(raw.scalar(QStringLiteral("SELECT count(*) FROM LogEventInfo WHERE MsgID >= 100000")),
                 QStringLiteral("3"));
    }

    void insertsKeepTheCountWithoutScanning()
    {
        EventStore store;
        QVERIFY(store.open(dbPath()));
        QVERIFY(reverseUnorderedScans(store.connection()));
        store.setRowLimit(5);
        QVERIFY(store.writeEvent(makeEvent(1)) > 0); // counts once

        QStringList statements;
        const auto trace = [](unsigned, void *context, void *, void *sql) {
            static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)));
            return 0;
        };
        sqlite3_trace_v2(store.connection(), SQLITE_TRACE_STMT, trace, &statements);
        for (int i = 2; i <= 12; ++i)
            QVERIFY(store.writeEvent(makeEvent(i)) > 0);
        sqlite3_trace_v2(store.connection(), 0, nullptr, nullptr);
        QVERIFY(!statements.isEmpty());
        for (const QString &sql : qAsConst(statements))
            QVERIFY2(!sql.contains(QLatin1String("count("), Qt::CaseInsensitive), qPrintable(sql));

        RawConnection raw(dbPath());
        QCOMPARE(raw.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("8,9,10,11,12"));
        // Rows another connection wrote are counted before the next trim.
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO LogEventInfo(MsgID) VALUES(13), (14), (15)")));
        QVERIFY(store.writeEvent(makeEvent(16)) > 0);
        QCOMPARE(raw.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("12,13,14,15,16"));
        QVERIFY(store.clear());
        QVERIFY(store.writeEvent(makeEvent(17)) > 0);
        QCOMPARE(store.count(), 1u);
    }

    void concurrentWritersNeverOvershoot()
    {
        EventStore store;
        QVERIFY(store.open(dbPath()));
        store.setRowLimit(150);
        std::atomic<int> failures { 0 };
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&store, &failures, t] {
                for (int i = 0; i < 100; ++i) {
                    if (store.writeEvent(makeEvent(t * 1000 + i)) <= 0)
                        ++failures;
                }
            });
            threads.last()->start();
        }
        QVector<_EVENTLOG_DATA> rows;
        for (int i = 0; i < 20; ++i)
            QVERIFY(store.getLogEvent(1, 50, false, QString(), EVENTLOG_ALL, rows) <= 151);
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        QCOMPARE(failures.load(), 0);
        QCOMPARE(store.count(), 150u);
    }

    void closedStoreDoesNothing()
    {
        EventStore store;
        QVERIFY(!store.isAvailable());
        QCOMPARE(store.writeEvent(makeEvent(1)), qint64(-1));
        QVector<_EVENTLOG_DATA> rows(3);
        QCOMPARE(store.getLogEvent(1, 10, false, QString(), EVENTLOG_ALL, rows), 0);
        QVERIFY(rows.isEmpty());
        QVERIFY(!store.clear());
        QVERIFY(!store.open(QString()));

        QVERIFY(store.open(dbPath()));
        QVERIFY(store.writeEvent(makeEvent(1)) > 0);
        // A window that names no row runs no query.
        QCOMPARE(store.getLogEvent(0, 10, false, QString(), EVENTLOG_ALL, rows), 0);
        QCOMPARE(store.getLogEvent(5, 4, false, QString(), EVENTLOG_ALL, rows), 0);
        QCOMPARE(store.getLogEvent(1, 1, false, QString(), EVENTLOG_ALL, rows), 1);
        store.close();
        QVERIFY(!store.isAvailable());
        QCOMPARE(store.getLogEvent(1, 1, false, QString(), EVENTLOG_ALL, rows), 0);
    }

    // The newest of a group's rows is read of that group alone: an empty serial names no group (a row of
    // another group is never taken for it); the enclosure's newest row is asked for as such.
    void newestEventOfAGroupIsItsOwn_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("enclosure");
        QTest::newRow("the group's own") << QStringLiteral("G-1") << 35 << 36;
        QTest::newRow("another group's") << QStringLiteral("G-2") << 36 << 36;
        QTest::newRow("no serial") << QString() << 0 << 36;
        QTest::newRow("a serial no row names") << QStringLiteral("G-3") << 0 << 36;
    }
    void newestEventOfAGroupIsItsOwn()
    {
        QFETCH(QString, serial);
        QFETCH(int, group);
        QFETCH(int, enclosure);
        EventStore store;
        QVERIFY(store.open(dbPath()));
        _EVENTLOG_DATA start = makeEvent(35);
        start.RAIDName = QStringLiteral("G-1");
        QVERIFY(store.writeEvent(start) > 0);
        _EVENTLOG_DATA other = makeEvent(36);
        other.RAIDName = QStringLiteral("G-2");
        other.DateTime = start.DateTime.addSecs(1);
        QVERIFY(store.writeEvent(other) > 0);
        QCOMPARE(store.newestGroupEvent(QStringLiteral("SN1"), serial, { 35, 36, 37 }), group);
        QCOMPARE(store.newestEnclosureEvent(QStringLiteral("SN1"), { 35, 36, 37 }), enclosure);
        QCOMPARE(store.newestEnclosureEvent(QStringLiteral("SN2"), { 35, 36, 37 }), 0);
        store.close();
    }

    void eventsWaitForAFileThatCanBeWritten()
    {
        // A folder where the file should be: it cannot be opened, as on a full disk.
        QVERIFY(QDir().mkpath(dbPath()));
        halvdesk::test::FakeClock clock;
        EventStore store;
        QVERIFY(!store.open(dbPath()));
        // Each held event keeps the time it happened: its own, or the store's clock when it has none.
        _EVENTLOG_DATA first = makeEvent(1);
        first.DateTime = clock.currentDateTime().toUTC().addSecs(-30);
        QCOMPARE(store.writeEvent(first), qint64(-1));
        clock.advance(84000);
        _EVENTLOG_DATA second = makeEvent(2);
        second.DateTime = QDateTime();
        const QDateTime secondTime = clock.currentDateTime();
        QCOMPARE(store.writeEvent(second), qint64(-1));
        QCOMPARE(store.heldEvents(), 2);

        // Room again: the next event opens the file and goes in after the ones held, in order.
        QVERIFY(QDir(dbPath()).removeRecursively());
        clock.advance(5000);
        _EVENTLOG_DATA third = makeEvent(3);
        third.DateTime = clock.currentDateTime().toUTC();
        QVERIFY(store.writeEvent(third) > 0);
        QCOMPARE(store.heldEvents(), 0);
        QVERIFY(store.isAvailable());
        RawConnection raw(dbPath());
        QCOMPARE(raw.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("1,2,3"));
        QVector<_EVENTLOG_DATA> rows(3);
        QCOMPARE(store.getLogEvent(1, 3, false, QString(), EVENTLOG_ALL, rows), 3);
        QCOMPARE(rows.size(), 3); // newest first
        QCOMPARE(rows.at(2).DateTime.toUTC(), first.DateTime);
        QCOMPARE(rows.at(1).DateTime.toUTC().toSecsSinceEpoch(), secondTime.toUTC().toSecsSinceEpoch());
        QCOMPARE(rows.at(0).DateTime.toUTC(), third.DateTime);
    }

    void anotherProgramsLockIsNotWaitedFor_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::addColumn<int>("fault");
        // Another program in the middle of a write (a repair tool, a script left open).
        QTest::newRow("write lock") << "BEGIN IMMEDIATE" << int(EventStore::WriteFault::InUse);
        QTest::newRow("exclusive lock") << "BEGIN EXCLUSIVE" << int(EventStore::WriteFault::InUse);
        // The file takes no writes at all: that is no lock to wait out.
        QTest::newRow("no writes taken") << QString() << int(EventStore::WriteFault::CannotWrite);
    }

    void anotherProgramsLockIsNotWaitedFor()
    {
        QFETCH(QString, hold);
        QFETCH(int, fault);
        ScriptedClock clock;
        EventStore store;
        QVERIFY(store.open(dbPath()));
        QVERIFY(store.writeEvent(makeEvent(1)) > 0);
        RawConnection other(dbPath());
        if (hold.isEmpty())
            QCOMPARE(sqlite3_exec(store.connection(), "PRAGMA query_only = 1", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        else
            QVERIFY(other.exec(hold));

        // The window's thread writes the log: it must not stand still for the other program.
        QCOMPARE(store.writeEvent(makeEvent(2)), qint64(-1));
        QCOMPARE(store.writeEvent(makeEvent(3)), qint64(-1));
        QCOMPARE(clock.sleeps(), 0);
        QCOMPARE(int(store.writeFault()), fault);
        QCOMPARE(store.heldEvents(), 2);
        QCOMPARE(store.writeHeld(), qint64(-1));

        // Let go: what was held goes in, in order, without another event.
        if (hold.isEmpty())
            QCOMPARE(sqlite3_exec(store.connection(), "PRAGMA query_only = 0", nullptr, nullptr, nullptr),
                     SQLITE_OK);
        else
            QVERIFY(other.exec(QStringLiteral("COMMIT")));
        QVERIFY(store.writeHeld() > 0);
        QCOMPARE(int(store.writeFault()), int(EventStore::WriteFault::None));
        QCOMPARE(store.heldEvents(), 0);
        QCOMPARE(store.writeHeld(), qint64(0));
        QCOMPARE(other.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("1,2,3"));
        QVERIFY(store.setAsidePath().isEmpty());
    }

    void heldEventsAreBounded()
    {
        // Neither the log nor the journal beside it can be written (a full disk): the events wait in memory,
        // a bounded number of them, and those dropped are counted as lost, from the time of the first.
        QVERIFY(QDir().mkpath(dbPath()));
        QVERIFY(QDir().mkpath(HeldEventJournal::pathFor(dbPath())));
        EventStore store;
        QVERIFY(!store.open(dbPath()));
        const int written = EventStore::kMaxHeldEvents + 5;
        QDateTime firstTime;
        for (int i = 1; i <= written; ++i) {
            _EVENTLOG_DATA event = makeEvent(i);
            event.DateTime = QDateTime::fromSecsSinceEpoch(1700000000 + i, Qt::UTC);
            if (i == 1)
                firstTime = event.DateTime;
            QCOMPARE(store.writeEvent(event), qint64(-1));
        }
        QCOMPARE(store.heldEvents(), EventStore::kMaxHeldEvents);
        const EventStore::LostEvents lost = store.takeLostEvents();
        QCOMPARE(lost.count, 5);
        QCOMPARE(lost.since.toUTC(), firstTime);
        QCOMPARE(store.takeLostEvents().count, 0); // told once

        QVERIFY(QDir(dbPath()).removeRecursively());
        QVERIFY(store.writeEvent(makeEvent(written + 1)) > 0);
        // The oldest went first: the newest are all there.
        RawConnection raw(dbPath());
        QCOMPARE(store.count(), unsigned(EventStore::kMaxHeldEvents + 1));
        QCOMPARE(raw.scalar(QStringLiteral("SELECT max(MsgID) FROM LogEventInfo")),
                 QString::number(written + 1));
        QCOMPARE(raw.scalar(QStringLiteral("SELECT min(MsgID) FROM LogEventInfo")), QStringLiteral("6"));
    }

    void heldEventsOutliveTheWindow_data()
    {
        QTest::addColumn<bool>("closed");
        // The window quits while the log is held, or is killed (its store never closes).
        QTest::newRow("quit") << true;
        QTest::newRow("killed") << false;
    }

    void heldEventsOutliveTheWindow()
    {
        // Another program holds the log; two events come; the window ends. The next start writes both, once,
        // each at its own time, before its own events.
        QFETCH(bool, closed);
        auto first = std::make_unique<EventStore>();
        QVERIFY(first->open(dbPath()));
        QVERIFY(first->writeEvent(makeEvent(1)) > 0);
        RawConnection other(dbPath());
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        _EVENTLOG_DATA a = makeEvent(27);
        a.DateTime = QDateTime::fromSecsSinceEpoch(1700000100, Qt::UTC);
        _EVENTLOG_DATA b = makeEvent(28);
        b.DateTime = QDateTime::fromSecsSinceEpoch(1700000200, Qt::UTC);
        QCOMPARE(first->writeEvent(a), qint64(-1));
        QCOMPARE(first->writeEvent(b), qint64(-1));
        QCOMPARE(first->heldEvents(), 2);
        QVERIFY(QFileInfo::exists(HeldEventJournal::pathFor(dbPath())));
        if (closed)
            first.reset(); // the lock still held: they stay in the journal
        QVERIFY(other.exec(QStringLiteral("COMMIT")));

        EventStore next;
        QVERIFY(next.open(dbPath()));
        QCOMPARE(next.heldEvents(), 0);
        QVERIFY(next.writeEvent(makeEvent(2)) > 0);
        QCOMPARE(other.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("1,27,28,2"));
        QCOMPARE(other.scalar(QStringLiteral("SELECT DateTime FROM LogEventInfo WHERE MsgID = 27")),
                 QStringLiteral("2023-11-14 22:15:00"));
        QCOMPARE(other.scalar(QStringLiteral("SELECT DateTime FROM LogEventInfo WHERE MsgID = 28")),
                 QStringLiteral("2023-11-14 22:16:40"));
        QVERIFY(!QFileInfo::exists(HeldEventJournal::pathFor(dbPath())));
        QCOMPARE(next.takeLostEvents().count, 0);
        // A killed window's store, were it to come back to life, finds nothing left to write.
        first.reset();
        QCOMPARE(other.scalar(QStringLiteral("SELECT Count(*) FROM LogEventInfo")), QStringLiteral("4"));
    }

    void journalTakenButNotEmptiedIsNotWrittenTwice()
    {
        // The window ends between the transaction that took the held events and the journal's removal.
        const QString journal = HeldEventJournal::pathFor(dbPath());
        const QString copy = journal + QStringLiteral(".copy");
        {
            EventStore store;
            QVERIFY(store.open(dbPath()));
            RawConnection other(dbPath());
            QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QCOMPARE(store.writeEvent(makeEvent(27)), qint64(-1));
            QCOMPARE(store.writeEvent(makeEvent(28)), qint64(-1));
            QVERIFY(QFile::copy(journal, copy));
            QVERIFY(other.exec(QStringLiteral("COMMIT")));
            QVERIFY(store.writeHeld() > 0);
            // Held again, into a journal of its own, after what the copy holds.
            QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QCOMPARE(store.writeEvent(makeEvent(29)), qint64(-1));
            QVERIFY(other.exec(QStringLiteral("COMMIT")));
        }
        QVERIFY(QFile::rename(copy, journal));
        EventStore next;
        QVERIFY(next.open(dbPath()));
        QCOMPARE(next.heldEvents(), 0);
        RawConnection raw(dbPath());
        QCOMPARE(raw.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("27,28,29"));
        QVERIFY(!QFileInfo::exists(journal));
    }

    void journalPutBackUnderItsNameLosesNothing()
    {
        // A copy of the window's journal put back under its name while nothing is held (a backup restored):
        // the events held next are kept apart from what the log took of it, and the next start after a kill
        // writes each once and counts none lost.
        const QString journal = HeldEventJournal::pathFor(dbPath());
        const QString copy = journal + QStringLiteral(".copy");
        std::optional<EventStore> store(std::in_place);
        QVERIFY(store->open(dbPath()));
        RawConnection other(dbPath());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(store->writeEvent(makeEvent(27)), qint64(-1));
        QVERIFY(QFile::copy(journal, copy));
        QCOMPARE(store->writeEvent(makeEvent(28)), qint64(-1));
        QCOMPARE(store->writeEvent(makeEvent(29)), qint64(-1));
        QVERIFY(other.exec(QStringLiteral("COMMIT")));
        QVERIFY(store->writeHeld() > 0);
        QVERIFY(!QFileInfo::exists(journal));
        QVERIFY(QFile::rename(copy, journal));

        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int code : { 30, 31, 32 })
            QCOMPARE(store->writeEvent(makeEvent(code)), qint64(-1));
        QCOMPARE(store->heldEvents(), 3);
        store.reset(); // as a kill leaves it: the log is still held, the journal keeps the events
        QVERIFY(QFileInfo::exists(journal));
        QVERIFY(other.exec(QStringLiteral("COMMIT")));

        EventStore next;
        QVERIFY(next.open(dbPath()));
        QCOMPARE(next.heldEvents(), 0);
        QCOMPARE(next.takeLostEvents().count, 0);
        RawConnection raw(dbPath());
        QCOMPARE(raw.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("27,28,29,30,31,32"));
    }

    void cutJournalPutBackWhileRunningIsToldWhatItLost()
    {
        // A journal of another run, cut in the middle of its last record, is put under the name while this
        // store runs and holds none: what it holds sound goes in, and the cut record is told lost, as the
        // same file found at an open is.
        QTemporaryDir elsewhere;
        const QString otherLog = elsewhere.filePath(QStringLiteral("EventLog.db"));
        QMap<int, QDateTime> times;
        QList<qint64> ends; // the journal's size after each event
        const QString cut = elsewhere.filePath(QStringLiteral("cut.held"));
        {
            EventStore earlier;
            QVERIFY(earlier.open(otherLog));
            RawConnection holder(otherLog);
            QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
            for (int code = 1; code <= 7; ++code) {
                _EVENTLOG_DATA event = makeEvent(code);
                event.DateTime = QDateTime::fromSecsSinceEpoch(1700000000 + code * 60, Qt::UTC);
                times[code] = event.DateTime;
                QCOMPARE(earlier.writeEvent(event), qint64(-1));
                ends << QFileInfo(HeldEventJournal::pathFor(otherLog)).size();
            }
            QVERIFY(QFile::copy(HeldEventJournal::pathFor(otherLog), cut));
            QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
        }
        QVERIFY(QFile::resize(cut, ends.at(5) + (ends.at(6) - ends.at(5)) / 2));

        EventStore store;
        QVERIFY(store.open(dbPath()));
        QCOMPARE(store.takeLostEvents().count, 0);
        QVERIFY(QFile::rename(cut, HeldEventJournal::pathFor(dbPath())));
        RawConnection other(dbPath());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(store.writeEvent(makeEvent(8)), qint64(-1));
        QCOMPARE(store.heldEvents(), 7);
        const EventStore::LostEvents lost = store.takeLostEvents();
        QCOMPARE(lost.count, 1);
        QCOMPARE(lost.since.toUTC(), times.value(6));
        QVERIFY(other.exec(QStringLiteral("COMMIT")));
        QVERIFY(store.writeHeld() > 0);
        QCOMPARE(other.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("1,2,3,4,5,6,8"));
        QCOMPARE(store.takeLostEvents().count, 0); // told once
    }

    void damagedJournalIsToldHowManyAndFromWhen_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("since"); ///< the MsgID whose time the loss is told from
        // The window died while it appended the last event.
        QTest::newRow("torn tail") << "tail"
                                   << "27,28" << 1 << 28;
        // One record's bytes changed on the disk: the others are read past it.
        QTest::newRow("record garbled") << "middle"
                                        << "27,29" << 1 << 27;
        // Nothing of it can be read: its events are lost, at least one.
        QTest::newRow("header garbled") << "header"
                                        << "" << 1 << 0;
    }

    void damagedJournalIsToldHowManyAndFromWhen()
    {
        QFETCH(QString, damage);
        QFETCH(QString, written);
        QFETCH(int, lost);
        QFETCH(int, since);
        const QString journal = HeldEventJournal::pathFor(dbPath());
        QMap<int, QDateTime> times;
        {
            EventStore store;
            QVERIFY(store.open(dbPath()));
            RawConnection other(dbPath());
            QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
            for (int code : { 27, 28, 29 }) {
                _EVENTLOG_DATA event = makeEvent(code);
                event.DateTime = QDateTime::fromSecsSinceEpoch(1700000000 + code * 60, Qt::UTC);
                times[code] = event.DateTime;
                QCOMPARE(store.writeEvent(event), qint64(-1));
            }
            QFile file(journal);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            if (damage == QLatin1String("tail"))
                bytes.chop(7);
            else if (damage == QLatin1String("middle"))
                bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5a);
            else
                bytes[2] = 'x';
            QVERIFY(file.resize(0));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
            file.close();
            QVERIFY(other.exec(QStringLiteral("COMMIT")));
            // Killed: this store is never asked again. The next one reads the damaged file.
            EventStore next;
            QVERIFY(next.open(dbPath()));
            const EventStore::LostEvents told = next.takeLostEvents();
            QCOMPARE(told.count, lost);
            if (since)
                QCOMPARE(told.since.toUTC(), times.value(since));
            else
                QVERIFY(told.since.isValid());
            QCOMPARE(next.heldEvents(), 0);
            QCOMPARE(other.scalar(QStringLiteral("SELECT group_concat(MsgID) FROM (SELECT MsgID FROM "
                                                 "LogEventInfo ORDER BY File_ID)")),
                     written.isEmpty() ? QString() : written);
            // A damaged file is moved aside, never deleted.
            if (damage == QLatin1String("header"))
                QCOMPARE(QDir(m_dir->path()).entryList({ QStringLiteral("EventLog.held.damaged-*") }).size(),
                         1);
            // The store of the killed window: what it held is in the log, not written again.
            store.close();
            QCOMPARE(other.scalar(QStringLiteral("SELECT Count(*) FROM LogEventInfo")),
                     QString::number(written.isEmpty() ? 0 : written.count(QLatin1Char(',')) + 1));
        }
    }

    void disturbedJournalCostsOnlyWhatItTook_data()
    {
        QTest::addColumn<QString>("disturbance");
        QTest::addColumn<QString>("written"); ///< the events in the log at the lock's end, in order
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("since"); ///< the event whose time the loss is told from
        QTest::addColumn<bool>("refused"); ///< the journal's name is told not to be the window's own
        // Another program holds the log while eight events come; after the fourth, something else acts on
        // the journal beside the log. Whatever it did, the sound events go in once, at their times, and
        // what it took is counted and told.
        QTest::newRow("truncated") << "truncate"
                                   << "1,2,3,5,6,7,8" << 1 << 3 << false;
        QTest::newRow("garbage in one record") << "garbage"
                                               << "1,3,4,5,6,7,8" << 1 << 1 << false;
        // The window's own file is written and read: the link and the file it leads to are left alone.
        QTest::newRow("symlink") << "symlink"
                                 << "1,2,3,4,5,6,7,8" << 0 << 0 << true;
        // Blown up to 4 GiB: read no further than the journal grows, the events past its bound kept in
        // memory.
        QTest::newRow("huge") << "huge"
                              << "1,2,3,4,5,6,7,8" << 0 << 0 << false;
        // Its name holds something no event can be written to: told, and the events kept in memory.
        QTest::newRow("not writable") << "folder"
                                      << "1,2,3,4,5,6,7,8" << 0 << 0 << true;
        // Put under the name while the window's own file is open (which keeps them): once that file is
        // taken and gone, what stands there is refused, told, and neither written, emptied nor moved.
        QTest::newRow("hard link to a file of the user's") << "hard link"
                                                           << "1,2,3,4,5,6,7,8" << 0 << 0 << true;
        QTest::newRow("pipe") << "pipe"
                              << "1,2,3,4,5,6,7,8" << 0 << 0 << true;
        QTest::newRow("another user's journal") << "another user's journal"
                                                << "1,2,3,4,5,6,7,8" << 0 << 0 << true;
    }

    void disturbedJournalCostsOnlyWhatItTook()
    {
        QFETCH(QString, disturbance);
        QFETCH(QString, written);
        QFETCH(int, lost);
        QFETCH(int, since);
        QFETCH(bool, refused);
        const QString journal = HeldEventJournal::pathFor(dbPath());
        // Another folder of the user's, which a link may point into: nothing of the window lands there.
        QTemporaryDir elsewhere;
        const QString victim = usersNotes(elsewhere);
        QVERIFY(!victim.isEmpty());
        if (disturbance == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(journal));

        EventStore store;
        QVERIFY(store.open(dbPath()));
        RawConnection other(dbPath());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QMap<int, QDateTime> times;
        QList<qint64> ends; // the journal's size after each event
        const auto hold = [&](int code) {
            _EVENTLOG_DATA event = makeEvent(code);
            event.DateTime = QDateTime::fromSecsSinceEpoch(1700000000 + code * 60, Qt::UTC);
            times[code] = event.DateTime;
            const qint64 rowId = store.writeEvent(event);
            ends << QFileInfo(journal).size();
            return rowId;
        };
        for (int code = 1; code <= 4; ++code)
            QCOMPARE(hold(code), qint64(-1));
        if (disturbance == QLatin1String("truncate")) {
            // Cut in the middle of the fourth record, as a crashed copy or a full disk leaves it.
            QVERIFY(QFile::resize(journal, ends.at(2) + (ends.at(3) - ends.at(2)) / 2));
        } else if (disturbance == QLatin1String("garbage")) {
            // The second record's length and checksum overwritten.
            QFile file(journal);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(ends.at(0)));
            QCOMPARE(file.write(QByteArray(8, char(0xff))), qint64(8));
        } else if (disturbance == QLatin1String("symlink")) {
            QVERIFY(QFile::remove(journal));
            QVERIFY(QFile::link(victim, journal));
        } else if (disturbance == QLatin1String("huge")) {
            QVERIFY(QFile::resize(journal, qint64(4) << 30));
        } else if (disturbance != QLatin1String("folder")) {
            if (disturbance == QLatin1String("another user's journal") && ::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            QVERIFY(QFile::remove(journal));
            QVERIFY(plant(disturbance, journal, victim));
        }
        // What another program put under the name stays as it is.
        const bool planted = refused && disturbance != QLatin1String("symlink");
        const QByteArray found = standing(journal);
        for (int code = 5; code <= 8; ++code)
            QCOMPARE(hold(code), qint64(-1));
        QCOMPARE(store.heldEvents(), 8);

        QVERIFY(other.exec(QStringLiteral("COMMIT")));
        QVERIFY(store.writeHeld() > 0);
        QCOMPARE(store.heldEvents(), 0);
        QStringList expected;
        for (const QString &code : written.split(QLatin1Char(',')))
            expected << code + QLatin1Char('@')
                    + times.value(code.toInt()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(
            other.scalar(QStringLiteral("SELECT group_concat(MsgID || '@' || DateTime) FROM (SELECT MsgID, "
                                        "DateTime FROM LogEventInfo ORDER BY File_ID)")),
            expected.join(QLatin1Char(',')));
        // Told as the lock ends, not at some later start.
        const EventStore::LostEvents told = store.takeLostEvents();
        QCOMPARE(told.count, lost);
        if (lost > 0)
            QCOMPARE(told.since.toUTC(), times.value(since));

        // Held again after the lock's end: a name that is not the window's own is refused and told, never
        // written through.
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(hold(9), qint64(-1));
        QCOMPARE(store.takeRefusedJournal(), refused ? journal : QString());
        QCOMPARE(store.takeRefusedJournal(), QString()); // told once
        QVERIFY(other.exec(QStringLiteral("COMMIT")));
        QVERIFY(store.writeHeld() > 0);
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM LogEventInfo WHERE MsgID = 9")),
                 QStringLiteral("1"));
        QCOMPARE(contentOf(victim), kUsersNotes);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList { QStringLiteral("notes.txt") });
        if (planted)
            QCOMPARE(standing(journal), found);
    }

    void plantedJournalIsLeftAloneAndTriedAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("hard link to a file of the user's") << "hard link";
        QTest::newRow("hard link to a journal's copy") << "hard link to a journal's copy";
        QTest::newRow("symlink") << "symlink";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("file of the user's") << "file of the user's";
        QTest::newRow("another user's journal") << "another user's journal";
    }

    void plantedJournalIsLeftAloneAndTriedAgain()
    {
        // Something not made by the window stands under the journal's name at start: it is told, never
        // taken for a damaged journal, and left where and as it is. Once it is removed, the next held
        // event is kept on disk again, as the box promised, and outlives a window that is killed.
        QFETCH(QString, kind);
        if (kind == QLatin1String("another user's journal") && ::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        const QString journal = HeldEventJournal::pathFor(dbPath());
        QTemporaryDir elsewhere;
        const QString victim = usersNotes(elsewhere);
        QVERIFY(!victim.isEmpty());
        QVERIFY(plant(kind, journal, victim));
        const QByteArray found = standing(journal);

        auto store = std::make_unique<EventStore>();
        QVERIFY(store->open(dbPath()));
        QCOMPARE(store->takeRefusedJournal(), journal);
        QCOMPARE(store->takeLostEvents().count, 0);
        QCOMPARE(store->takeSetAsidePaths(), QStringList());
        RawConnection other(dbPath());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int code = 1; code <= 4; ++code)
            QCOMPARE(store->writeEvent(makeEvent(code)), qint64(-1));
        QCOMPARE(standing(journal), found);
        QCOMPARE(QDir(m_dir->path())
                     .entryList({ QStringLiteral("EventLog.held*") },
                                QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList { QStringLiteral("EventLog.held") });

        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(journal).removeRecursively());
        else
            QVERIFY(QFile::remove(journal));
        for (int code = 5; code <= 8; ++code)
            QCOMPARE(store->writeEvent(makeEvent(code)), qint64(-1));
        QCOMPARE(store->takeRefusedJournal(), QString());
        // Killed while the log is still held: its store is never asked again, only what is on disk is left.
        QVERIFY(other.exec(QStringLiteral("COMMIT")));

        EventStore next;
        QVERIFY(next.open(dbPath()));
        QCOMPARE(next.takeLostEvents().count, 0);
        QCOMPARE(other.scalar(QStringLiteral(
                     "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)")),
                 QStringLiteral("1,2,3,4,5,6,7,8"));
        QCOMPARE(contentOf(victim), kUsersNotes);
        // The killed window's store, were it to come back to life, finds nothing left to write.
        store.reset();
        QCOMPARE(other.scalar(QStringLiteral("SELECT Count(*) FROM LogEventInfo")), QStringLiteral("8"));
    }

    void closedStoreKeepsNothing()
    {
        EventStore store;
        QVERIFY(store.open(dbPath()));
        store.close();
        QCOMPARE(store.writeEvent(makeEvent(1)), qint64(-1));
        QCOMPARE(store.heldEvents(), 0);
        QVERIFY(!store.isAvailable());
    }

    void damagedLogIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<bool>("garbled");
        QTest::newRow("garbled file") << true;
        QTest::newRow("file cut short") << false;
    }

    void damagedLogIsKeptAsideAndReplaced()
    {
        QFETCH(bool, garbled);
        {
            QFile file(dbPath());
            if (garbled) {
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(65536, 'x'));
            } else {
                RawConnection fixture(dbPath());
                QVERIFY(fixture.exec(QString::fromLatin1(oldSchemaStatement())));
                QVERIFY(fixture.insertRows(3000));
                fixture.close();
                QVERIFY(file.resize(file.size() / 2));
            }
        }
        const QByteArray damaged = [&] {
            QFile file(dbPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(EventStore::isDamaged(dbPath()));

        EventStore store;
        QVERIFY(store.open(dbPath()));
        const QString aside = store.setAsidePath();
        QVERIFY(!aside.isEmpty());
        QCOMPARE(QFileInfo(aside).absolutePath(), QFileInfo(dbPath()).absolutePath());
        QVERIFY(QFileInfo(aside).fileName().startsWith(QLatin1String("EventLog.damaged-")));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        // The new log records events at once.
        QVERIFY(store.writeEvent(makeEvent(7)) > 0);
        QCOMPARE(store.count(), 1u);
        // Where it went is handed on once, to be told once.
        QCOMPARE(store.takeSetAsidePaths(), QStringList { aside });
        QVERIFY(store.takeSetAsidePaths().isEmpty());

        // A sound log is never moved.
        store.close();
        QVERIFY(store.open(dbPath()));
        QVERIFY(store.setAsidePath().isEmpty());
        QVERIFY(store.takeSetAsidePaths().isEmpty());
        QCOMPARE(store.count(), 1u);
        QCOMPARE(QDir(m_dir->path()).entryList({ QStringLiteral("EventLog.damaged-*") }, QDir::Files).size(),
                 1);
    }

    // The file could not be opened for a while (a folder in its place, as on a full disk); what is found
    // there when a write opens it again is damaged: it is kept aside, the events go to a new log, and where
    // it went is handed on once.
    void logFoundDamagedByAWriteIsKeptAside()
    {
        QVERIFY(QDir().mkpath(dbPath()));
        EventStore store;
        QVERIFY(!store.open(dbPath()));
        QCOMPARE(store.writeEvent(makeEvent(1)), qint64(-1));
        QVERIFY(QDir(dbPath()).removeRecursively());
        {
            QFile file(dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(65536, 'x'));
        }
        QVERIFY(store.writeEvent(makeEvent(2)) > 0);
        QCOMPARE(store.count(), 2u);
        const QStringList kept = store.takeSetAsidePaths();
        QCOMPARE(kept.size(), 1);
        QVERIFY(QFileInfo(kept.first()).fileName().startsWith(QLatin1String("EventLog.damaged-")));
        QVERIFY(QFileInfo::exists(kept.first()));
        QVERIFY(store.writeEvent(makeEvent(3)) > 0);
        QVERIFY(store.takeSetAsidePaths().isEmpty());
    }

    // The file and its journal are overwritten while the log is open and written to: the write that fails
    // on it opens it again, which keeps it aside, and the events go to a new log; nothing is held back.
    void logDamagedWhileOpenIsKeptAside()
    {
        EventStore store;
        QVERIFY(store.open(dbPath()));
        QVERIFY(store.writeEvent(makeEvent(1)) > 0);
        QByteArray noise(65536, '\0');
        for (char &byte : noise)
            byte = char(QRandomGenerator::global()->bounded(256));
        for (const char *part : { "", "-wal" }) {
            QFile file(dbPath() + QLatin1String(part));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(noise), noise.size());
        }

        QVERIFY(store.writeEvent(makeEvent(2)) > 0);
        QVERIFY(store.writeEvent(makeEvent(3)) > 0);
        QCOMPARE(store.heldEvents(), 0);
        QCOMPARE(store.count(), 2u);
        const QStringList kept = store.takeSetAsidePaths();
        QCOMPARE(kept.size(), 1);
        QFile aside(kept.first());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), noise);
        QVERIFY(!EventStore::isDamaged(dbPath()));
        QVERIFY(store.takeSetAsidePaths().isEmpty());
        // On disk, not only in the connection's memory.
        store.close();
        QVERIFY(store.open(dbPath()));
        QVERIFY(store.setAsidePath().isEmpty());
        QCOMPARE(store.count(), 2u);
    }

    // Another file takes the log's name while it is open (a backup put back, a file renamed over it), or the
    // name goes: the connection's file is no longer the log anyone reads, so the next event goes to the file
    // now under the name, judged as at start; the file that left keeps what it held.
    void logReplacedWhileOpen_data()
    {
        QTest::addColumn<QString>("replacement"); ///< "log", "noise" or "" for none
        QTest::addColumn<QString>("logged"); ///< the codes under the log's name at the end, oldest first
        QTest::addColumn<bool>("keptAside");
        QTest::newRow("another log put in its place") << "log"
                                                      << "50,2,3" << false;
        QTest::newRow("noise put in its place") << "noise"
                                                << "2,3" << true;
        QTest::newRow("renamed away") << ""
                                      << "2,3" << false;
    }
    void logReplacedWhileOpen()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, logged);
        QFETCH(bool, keptAside);
        const QString other = m_dir->filePath(QStringLiteral("other.db"));
        if (replacement == QLatin1String("log")) {
            EventStore log;
            QVERIFY(log.open(other));
            QVERIFY(log.writeEvent(makeEvent(50)) > 0);
        } else if (replacement == QLatin1String("noise")) {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(QByteArray(8192, '#')), qint64(8192));
        }
        EventStore store;
        QVERIFY(store.open(dbPath()));
        QVERIFY(store.writeEvent(makeEvent(1)) > 0);
        const QString away = m_dir->filePath(QStringLiteral("away.db"));
        QCOMPARE(::rename(QFile::encodeName(replacement.isEmpty() ? dbPath() : other).constData(),
                          QFile::encodeName(replacement.isEmpty() ? away : dbPath()).constData()),
                 0);

        QVERIFY(store.writeEvent(makeEvent(2)) > 0);
        QVERIFY(store.writeEvent(makeEvent(3)) > 0);
        QCOMPARE(store.heldEvents(), 0);
        QCOMPARE(store.takeSetAsidePaths().size(), keptAside ? 1 : 0);
        store.close();
        const QString codes = QStringLiteral(
            "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)");
        QCOMPARE(RawConnection(dbPath()).scalar(codes), logged);
        if (replacement.isEmpty())
            QCOMPARE(RawConnection(away).scalar(codes), QStringLiteral("1"));
    }

    void defaultPathIsInTheDataFolder()
    {
        const QString path = EventStore::defaultPath();
        QVERIFY(path.endsWith(QLatin1String("/EventLog.db")));
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    }
};

HALVDESK_TEST_MAIN(TestEventStore)
#include "tst_eventstore.moc"
