// Event queries with keyword matching, the CSV export and the workers that run them.

#include "EventLogFixture.h"
#include "GetLogWorker.h"
#include "TestMain.h"
#include "Wait.h"

#include <QFile>
#include <QSignalSpy>
#include <QThread>

using namespace eventlogtest;

// Runs event queries and CSV exports against a real EventStore in a temporary folder and compares
// the returned rows, totals and file bytes. Each test starts on a new database: init() opens it,
// writeRows() or direct writeEvent() calls fill it from oldest to newest, and a _GETLOG_PARAM then
// goes to eventlog::runQuery() or eventlog::exportCsv(). Results come back newest first, so
// expected lists run opposite to the order of writing. The cache tests pass one KeywordMatchCache
// through several calls and read fromCache to see whether a search was repeated. The last test
// sends a request through GetLogWorker on a second thread.
struct Row
{
    int level;
    QString device;
    QString message;
    QString disk;
};
// QList<Row> is a column type in the keyword test, and QTest keeps column values as metatypes.
// Declaring Row is enough for Qt to accept the list of it as well.
Q_DECLARE_METATYPE(Row)

class TestEventQuery : public QObject
{
    Q_OBJECT

private:
    // Holds the database and the files the exports write. It is declared before m_store, so it is
    // destroyed after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    EventStore m_store;
    FakeTextSource m_texts;

    /// Writes @p rows oldest first (the last one is the newest).
    void writeRows(const QList<Row> &rows)
    {
        // Ids restart at 1 with each call, so a test that calls this twice stores repeated ids.
        // The tests therefore tell rows apart by message text.
        int msgId = 1;
        for (const Row &row : rows) {
            _EVENTLOG_DATA record = makeEvent(msgId++, row.level);
            record.DeviceName = row.device;
            record.RAIDName = row.message;
            record.DiskName = row.disk;
            // A failing QVERIFY returns from this helper only. The calling test is marked failed
            // but still runs on, with fewer rows than it expects.
            QVERIFY(m_store.writeEvent(record) > 0);
        }
    }

    // The message of a Row is stored in RAIDName, so that field alone identifies a result. The
    // order is kept, which makes each comparison check the sorting too.
    static QStringList messages(const EventRecordList &rows)
    {
        QStringList texts;
        for (const auto &row : rows)
            texts << row.RAIDName;
        return texts;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store.open(m_dir->filePath(QStringLiteral("EventLog.db"))));
    }

    void cleanup()
    {
        // The connection is closed before the folder goes, so the database file is not removed
        // under an open store.
        m_store.close();
        m_dir.reset();
    }

    void keywordIsMatchedAsTyped_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("found");

        // Levels are 0 for information, 1 for warning and 2 for error. The type column uses other
        // codes: 0 takes every level, 2 takes errors and 3 takes warnings. The found lists name
        // the later rows first.
        const QList<Row> mixed {
            { 0, "Box", "Disk FAILED in slot", "" },
            { 1, "Box", "it's hot", "" },
            { 1, "Box", "it''s doubled", "" },
            { 2, "Rack-A", "100% rebuilt", "" },
            { 0, "Box", "^% caret", "" },
            { 0, "Box", "plain", "WDC Blue" },
        };
        QTest::newRow("letter case is ignored")
            << mixed << "failed" << 0 << QStringList { "Disk FAILED in slot" };
        // The keyword must appear as one unbroken run of characters: "it's" is not part of "it''s
        // doubled", since the second quote stands between. This and the next case fail if quotes
        // are doubled or collapsed on the way to the comparison.
        QTest::newRow("a quote is a quote") << mixed << "it's" << 0 << QStringList { "it's hot" };
        QTest::newRow("two quotes are two quotes")
            << mixed << "it''s" << 0 << QStringList { "it''s doubled" };
        // As an SQL LIKE wildcard, "%" would match all six rows; as plain text it is found in two.
        // The caret row guards against an escape character being given a meaning of its own.
        QTest::newRow("percent alone") << mixed << "%" << 0 << QStringList { "^% caret", "100% rebuilt" };
        QTest::newRow("source text matches") << mixed << "rack-a" << 0 << QStringList { "100% rebuilt" };
        // The row's message is "plain" and its device is "Box", so only the disk name can match
        // here.
        QTest::newRow("two-line source matches") << mixed << "wdc blue" << 0 << QStringList { "plain" };
        // No stored text contains "warn". The match comes from the level's display name,
        // "Warning", which both level 1 rows share.
        QTest::newRow("level name matches")
            << mixed << "WARN" << 0 << QStringList { "it''s doubled", "it's hot" };
        QTest::newRow("within the type only")
            << mixed << "it" << 3 << QStringList { "it''s doubled", "it's hot" };
        // Two rows contain a percent sign, but "^% caret" has level 0, so the type filter leaves
        // the level 2 row alone.
        QTest::newRow("errors only") << mixed << "%" << 2 << QStringList { "100% rebuilt" };
        QTest::newRow("no match") << mixed << "absent" << 0 << QStringList {};
        // Spliced into a statement, this keyword would close the string and make the condition
        // true for every row. An empty result shows that it is only compared.
        QTest::newRow("SQL in the keyword is text") << mixed << "' OR 1=1 --" << 0 << QStringList {};
    }

    void keywordIsMatchedAsTyped()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, keyword);
        QFETCH(int, type);
        QFETCH(QStringList, found);
        writeRows(rows);

        _GETLOG_PARAM request;
        // Rows are numbered from 1 and both ends of the window count. 100 is far above the six
        // rows stored, so paging cannot hide a match and the total must equal the length of the
        // list.
        request.firstRow = 1;
        request.lastRow = 100;
        request.keyword = keyword;
        request.eventType = type;
        const EventQueryResult result = eventlog::runQuery(m_store, m_texts, request);
        QCOMPARE(messages(result.rows), found);
        QCOMPARE(result.total, found.size());
    }

    void keywordMatchesArePaged_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("newest");

        // 200 rows, every fourth one ("hit 3", "hit 7", ...) does not match: 150 matches.
        QTest::newRow("first page") << 1 << 100 << false << 100 << "hit 198";
        // Pages count matches, not stored rows. Matches 101 to 150 are the 50 oldest: numbers 0 to
        // 63 give 48 hits, then come 64 and 65, so the newest on this page is "hit 65".
        QTest::newRow("second page holds matches 101 to 150") << 101 << 200 << false << 50 << "hit 65";
        QTest::newRow("page beyond every row of the type") << 301 << 400 << false << 0 << "";
        // With getAll set the window is ignored, so 0 and 0 do not make an empty page. Row 199 is
        // a miss (199 % 4 is 3), which leaves "hit 198" as the newest.
        QTest::newRow("get-all keeps every match") << 0 << 0 << true << 150 << "hit 198";
    }

    void keywordMatchesArePaged()
    {
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(bool, all);
        QFETCH(int, rowCount);
        QFETCH(QString, newest);
        QList<Row> rows;
        for (int i = 0; i < 200; ++i)
            rows << Row { 0, "Box",
                          (i % 4 == 3 ? QStringLiteral("miss %1") : QStringLiteral("hit %1")).arg(i), "" };
        writeRows(rows);

        _GETLOG_PARAM request;
        request.firstRow = firstRow;
        request.lastRow = lastRow;
        request.getAll = all;
        request.keyword = QStringLiteral("HIT");
        const EventQueryResult result = eventlog::runQuery(m_store, m_texts, request);
        // The total covers the whole search whatever page is asked for, even one past the end that
        // returns no rows.
        QCOMPARE(result.total, 150);
        QCOMPARE(result.rows.size(), rowCount);
        // first() must not be called on an empty list, which the page beyond the end returns.
        if (rowCount > 0)
            QCOMPARE(result.rows.first().RAIDName, newest);
    }

    void pageWithoutKeywordReportsRowsOfType()
    {
        QList<Row> rows;
        for (int i = 0; i < 30; ++i)
            rows << Row { i % 3, "Box", QStringLiteral("m%1").arg(i), "" };
        writeRows(rows);
        _GETLOG_PARAM request;
        request.firstRow = 6;
        request.lastRow = 10;
        // This selects level 2, held by m2, m5 and so on up to m29: ten rows. Newest first, places
        // 6 to 10 are m14 down to m2, and the total is the ten rows of the type, not the 30
        // stored.
        request.eventType = EVENTLOG_ERROR;
        const EventQueryResult result = eventlog::runQuery(m_store, m_texts, request);
        QCOMPARE(result.total, 10);
        QCOMPARE(messages(result.rows), QStringList({ "m14", "m11", "m8", "m5", "m2" }));
    }

    // A field is quoted only when it holds a comma, a double quote, a line feed or a carriage
    // return, and quotes inside it are doubled: 12" drive becomes "12"" drive". Line breaks are
    // kept here; taking them out is a separate step of the export, checked in the tests below.
    void csvField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");

        QTest::newRow("plain") << "Disk 1 removed"
                               << "Disk 1 removed";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "Box, rack 2"
                               << "\"Box, rack 2\"";
        QTest::newRow("comma and quote") << "say \"hi\", then"
                                         << "\"say \"\"hi\"\", then\"";
        QTest::newRow("quote alone") << "12\" drive"
                                     << "\"12\"\" drive\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
    }

    void csvField()
    {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(EventTextFormatter::csvField(field), written);
    }

    void exportFilePath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");

        QTest::newRow("no extension") << "/tmp/log"
                                      << "/tmp/log.csv";
        QTest::newRow("csv") << "/tmp/log.csv"
                             << "/tmp/log.csv";
        QTest::newRow("capitals") << "/tmp/log.CSV"
                                  << "/tmp/log.CSV";
        // Only a .csv ending, in either letter case, is accepted as it stands. Another extension
        // stays part of the name, so choosing log.txt does not write to log.txt itself.
        QTest::newRow("other extension") << "/tmp/log.txt"
                                         << "/tmp/log.txt.csv";
    }

    void exportFilePath()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QCOMPARE(eventlog::exportFilePath(chosen), path);
    }

    void exportWritesMatchingRowsNewestFirst()
    {
        // Type and keyword must both hold: "fan ok" has the wrong level and "temperature" lacks
        // the keyword, which leaves three rows.
        writeRows({
            { 1, "Box", "fan, \"stuck\"", "" },
            { 0, "Box", "fan ok", "" },
            { 1, "Box", "fan slow in Gehäuse", "WDC" },
            { 1, "Box", "temperature", "" },
            { 1, "Box", "fan 2\r\nslow", "" },
        });
        _GETLOG_PARAM request;
        request.firstRow = 1;
        request.lastRow = 1; // an export ignores the window
        request.eventType = EVENTLOG_WARNING;
        request.keyword = QStringLiteral("fan");
        const QString chosen = m_dir->filePath(QStringLiteral("events"));
        const EventExportResult result = eventlog::exportCsv(m_store, m_texts, request, chosen);
        QVERIFY2(result.ok, qPrintable(result.errorString));
        QCOMPARE(result.filePath, chosen + QStringLiteral(".csv"));
        QCOMPARE(result.rowsWritten, 3);

        QFile file(result.filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = content.split('\n');
        QCOMPARE(lines.size(), 4); // three lines, each ending in a line feed
        QVERIFY(lines.last().isEmpty());
        // level, date, source (device name, line breaks removed), message
        QVERIFY(lines[0].startsWith("Warning,"));
        QVERIFY2(lines[0].endsWith(",Box,fan 2slow"), lines[0].constData());
        // The text is written as UTF-8, where the umlaut is the two bytes c3 a4. A row with a disk
        // name shows the disk as its source in place of the device.
        QVERIFY2(lines[1].endsWith(",Disk 1(WDC),fan slow in Geh\xc3\xa4use"), lines[1].constData());
        QVERIFY(lines[2].endsWith(",Box,\"fan, \"\"stuck\"\"\""));
        // Splitting at commas works for this line because none of its fields is quoted. The third
        // line has a comma inside its message and would give five parts.
        const QList<QByteArray> fields = lines[0].split(',');
        QCOMPARE(fields.size(), 4);
        QVERIFY(QDateTime::fromString(QString::fromLatin1(fields[1]), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    .isValid());
        QVERIFY(!content.contains("temperature"));
    }

    // The file that users' scripts read, byte for byte: the source names the enclosure alone (the viewer's
    // table adds its id), a line break in a source or a message is taken out, a field holding a comma or a
    // double quote is quoted.
    void exportFileIsWrittenAsScriptsReadIt()
    {
        struct Event
        {
            int level;
            QString device;
            QString serial;
            QString message;
            QString disk;
        };
        // The degree sign's literal ends before the C because a hex escape takes in every hex
        // digit that follows, and C is one. Joined, it would no longer be the byte b0.
        const QList<Event> events {
            { 1, "KV-518CT-Office #1", "Q23CT0001", "Device disconnected.", "" },
            { 2, "KV-518CT-Office #1", "Q23CT0001", "Disk removed.\nReplace it.", "WDC WD40EFRX" },
            { 0, "", "", "Event log kept aside.", "" },
            { 0, "Lab\nRack 2", "Q23CT0002", "Name\r\nset.", "" },
            { 2, "Lab, Rack 3", "Q23CT0003", "Fan 2, \"stuck\".", "" },
            { 1, "Lab \"East\"", "Q23CT0004",
              "Temperature 61 \xc2\xb0"
              "C.",
              "" },
        };
        // Fixed local times, one second apart, make the date column predictable. The export writes
        // local time as well, so the expected text does not depend on the machine's time zone.
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
        for (int i = 0; i < events.size(); ++i) {
            _EVENTLOG_DATA record = makeEvent(i + 1, events[i].level);
            record.DateTime = start.addSecs(i);
            record.DeviceName = events[i].device;
            record.ControllerSN = events[i].serial;
            record.RAIDName = events[i].message;
            record.DiskName = events[i].disk;
            // Slots are stored from 0 and shown from 1, so this gives "Disk 2" in the one row that
            // has a disk name.
            record.SlotID = 1;
            QVERIFY(m_store.writeEvent(record) > 0);
        }

        const EventExportResult result = eventlog::exportCsv(m_store, m_texts, _GETLOG_PARAM(),
                                                             m_dir->filePath(QStringLiteral("events")));
        QVERIFY2(result.ok, qPrintable(result.errorString));
        QFile file(result.filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString::fromUtf8("Warning,2026-03-01 08:00:05,\"Lab \"\"East\"\"\",Temperature 61 \xc2\xb0"
                                   "C.\n"
                                   "Error,2026-03-01 08:00:04,\"Lab, Rack 3\",\"Fan 2, \"\"stuck\"\".\"\n"
                                   "Information,2026-03-01 08:00:03,LabRack 2,Nameset.\n"
                                   "Information,2026-03-01 08:00:02,,Event log kept aside.\n"
                                   "Error,2026-03-01 08:00:01,Disk 2(WDC WD40EFRX),Disk removed.Replace it.\n"
                                   "Warning,2026-03-01 08:00:00,KV-518CT-Office #1,Device disconnected.\n"));

        // The viewer's table names the enclosure with its id.
        _GETLOG_PARAM oldest;
        // Six events are stored and row 1 is the newest, so row 6 alone is the first event
        // written.
        oldest.firstRow = oldest.lastRow = 6;
        const EventQueryResult shown = eventlog::runQuery(m_store, m_texts, oldest);
        QCOMPARE(shown.rows.size(), 1);
        QCOMPARE(EventTextFormatter(m_texts).displayTexts(shown.rows.first()).source,
                 QStringLiteral("KV-518CT-Office #1: Q23CT0001"));
    }

    void exportOfNothingWritesEmptyFile()
    {
        _GETLOG_PARAM request;
        request.keyword = QStringLiteral("nothing matches");
        writeRows({ { 0, "Box", "something", "" } });
        const EventExportResult result
            = eventlog::exportCsv(m_store, m_texts, request, m_dir->filePath(QStringLiteral("empty.csv")));
        // Finding nothing is a success, and the file has no heading line, so its size is zero.
        QVERIFY(result.ok);
        QCOMPARE(QFileInfo(result.filePath).size(), qint64(0));
    }

    // A link at the chosen name (another user's, aimed at the user's notes) is replaced by the
    // export; the notes stay as they were.
    void exportReplacesALinkAtTheName()
    {
        writeRows({ { 0, "Box", "one", "" } });
        const QString notes = m_dir->filePath(QStringLiteral("notes.txt"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's notes");
        // Closing flushes the text to disk before the export runs, and lets the same QFile be
        // opened again for reading afterwards.
        file.close();
        const QString chosen = m_dir->filePath(QStringLiteral("events.csv"));
        QVERIFY(QFile::link(notes, chosen));

        const EventExportResult result = eventlog::exportCsv(m_store, m_texts, _GETLOG_PARAM(), chosen);
        QVERIFY2(result.ok, qPrintable(result.errorString));
        // Opening the chosen path for writing would follow the link and overwrite the notes. The
        // name must now hold a regular file of its own.
        QVERIFY(!QFileInfo(chosen).isSymLink());
        QFile saved(chosen);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().endsWith(",Box,one\n"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's notes"));
    }

    void failedExportIsReported_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no-such-folder/events.csv";
        QTest::newRow("target is a folder") << "folder.csv";
    }

    void failedExportIsReported()
    {
        QFETCH(QString, target);
        writeRows({ { 0, "Box", "one", "" } });
        // Made for both cases, though only the second one aims at it. Neither failure may leave a
        // regular file at the target.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder.csv")));
        const QString path = m_dir->filePath(target);
        const EventExportResult result = eventlog::exportCsv(m_store, m_texts, _GETLOG_PARAM(), path);
        QVERIFY(!result.ok);
        QVERIFY(!result.errorString.isEmpty());
        QCOMPARE(result.filePath, path);
        QCOMPARE(QFileInfo(path).isFile(), false);
    }

    void keywordPagesComeFromTheCache()
    {
        // 300 rows, every second one a match: the newest match is "hit 300".
        for (int i = 1; i <= 300; ++i) {
            _EVENTLOG_DATA record = makeEvent(i, 0);
            record.RAIDName = i % 2 ? QStringLiteral("miss %1").arg(i) : QStringLiteral("hit %1").arg(i);
            QVERIFY(m_store.writeEvent(record) > 0);
        }
        KeywordMatchCache cache;
        _GETLOG_PARAM request;
        request.keyword = QStringLiteral("HIT");
        request.firstRow = 1;
        request.lastRow = 100;
        const EventQueryResult first = eventlog::runQuery(m_store, m_texts, request, &cache);
        QVERIFY(!first.fromCache);
        QCOMPARE(first.total, 150);
        QCOMPARE(first.rows.first().RAIDName, QStringLiteral("hit 300"));

        // Only the window changes, so the matches found for the first page can serve this one.
        // Match n is "hit" 302 - 2n, so match 101 is "hit 100" and match 150 is "hit 2".
        request.firstRow = 101;
        request.lastRow = 200;
        const EventQueryResult second = eventlog::runQuery(m_store, m_texts, request, &cache);
        QVERIFY(second.fromCache);
        const EventQueryResult uncached = eventlog::runQuery(m_store, m_texts, request);
        QCOMPARE(second.total, 150);
        QCOMPARE(messages(second.rows), messages(uncached.rows));
        QCOMPARE(second.rows.size(), 50);
        QCOMPARE(second.rows.first().RAIDName, QStringLiteral("hit 100"));
        QCOMPARE(second.rows.last().RAIDName, QStringLiteral("hit 2"));

        // An export of the same search takes the kept matches too.
        const QString path = m_dir->filePath(QStringLiteral("hits.csv"));
        // The request still asks for rows 101 to 200, yet all 150 matches are written, because an
        // export takes no notice of the window.
        const EventExportResult exported = eventlog::exportCsv(m_store, m_texts, request, path, &cache);
        QVERIFY(exported.ok);
        QCOMPARE(exported.rowsWritten, 150);
    }

    void aStoppedSearchKeepsNothing()
    {
        writeRows({ { 0, "Box", "hit one", "" }, { 0, "Box", "miss", "" } });
        KeywordMatchCache cache;
        _GETLOG_PARAM request;
        request.keyword = QStringLiteral("hit");
        request.firstRow = 1;
        request.lastRow = 10;
        const EventQueryResult stopped
            = eventlog::runQuery(m_store, m_texts, request, &cache, [] { return true; });
        QVERIFY(stopped.superseded);
        QVERIFY(stopped.rows.isEmpty());
        const EventQueryResult next = eventlog::runQuery(m_store, m_texts, request, &cache);
        QVERIFY(!next.fromCache);
        QCOMPARE(next.total, 1);
    }

    void keptMatchesGoWithAChangedLog_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("total"); // matches of "hit" after the change
        QTest::newRow("event written here") << "write" << 3;
        QTest::newRow("rows written by another connection") << "other" << 3;
        QTest::newRow("log cleared") << "clear" << 0;
        QTest::newRow("oldest row trimmed") << "trim" << 1;
        QTest::newRow("another type") << "type" << 0;
    }

    void keptMatchesGoWithAChangedLog()
    {
        QFETCH(QString, change);
        QFETCH(int, total);
        writeRows({ { 0, "Box", "hit one", "" }, { 0, "Box", "hit two", "" }, { 0, "Box", "miss", "" } });
        KeywordMatchCache cache;
        _GETLOG_PARAM request;
        request.keyword = QStringLiteral("hit");
        request.firstRow = 1;
        request.lastRow = 10;
        QCOMPARE(eventlog::runQuery(m_store, m_texts, request, &cache).total, 2);
        // Shows that the matches really were kept. Without this, the check after the change would
        // also pass with a cache that never holds anything.
        QVERIFY(eventlog::runQuery(m_store, m_texts, request, &cache).fromCache);

        if (change == QLatin1String("write")) {
            writeRows({ { 0, "Box", "hit three", "" } });
        } else if (change == QLatin1String("other")) {
            // This write bypasses m_store, so the change has to be noticed from the database
            // itself and not from the store's own calls.
            RawConnection other(m_dir->filePath(QStringLiteral("EventLog.db")));
            QVERIFY(
                other.exec(QStringLiteral("INSERT INTO LogEventInfo(EventType, MsgID, DeviceName, "
                                          "ControllerSN, RAIDName) VALUES(0, 9, 'Box', 'SN1', 'hit 3')")));
        } else if (change == QLatin1String("clear")) {
            QVERIFY(m_store.clear());
        } else if (change == QLatin1String("trim")) {
            // Three rows are stored already, so the next insert exceeds the limit and "hit two" is
            // the only match left.
            m_store.setRowLimit(3);
            writeRows({ { 0, "Box", "miss again", "" } }); // the oldest, "hit one", goes
        } else {
            request.eventType = EVENTLOG_WARNING;
        }
        const EventQueryResult after = eventlog::runQuery(m_store, m_texts, request, &cache);
        QVERIFY(!after.fromCache);
        QCOMPARE(after.total, total);
        // Whether an empty result is kept is left open, so reuse is required only in the cases
        // that still have matches.
        QVERIFY(eventlog::runQuery(m_store, m_texts, request, &cache).fromCache || total == 0);
    }

    void workersReportValuesOnTheReceiversThread()
    {
        writeRows({ { 0, "Box", "one", "" }, { 2, "Box", "two", "" } });
        _GETLOG_PARAM request;
        request.firstRow = 1;
        request.lastRow = 10;
        QThread thread;
        auto *worker = new GetLogWorker(m_store, m_texts);
        // An object with a parent cannot be moved to another thread, so the worker is created
        // without one and is deleted through the finished signal below.
        worker->moveToThread(&thread);
        QObject receiver;
        EventQueryResult received;
        QThread *deliveredOn = nullptr;
        // Naming receiver as the context makes Qt queue the call to the thread receiver lives in,
        // the test's own. Without it the lambda would run on the worker's thread and write these
        // locals from there.
        connect(worker, &GetLogWorker::updateResult, &receiver, [&](const EventQueryResult &result) {
            received = result;
            deliveredOn = QThread::currentThread();
        });
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        const EventQueryRequest posted { 42, request };
        // The queued call makes process() run in the worker's thread. A direct call would run it
        // here and prove nothing about threads.
        QMetaObject::invokeMethod(worker, "process", Qt::QueuedConnection, Q_ARG(EventQueryRequest, posted));
        QVERIFY(halvdesk::test::waitUntil([&] { return deliveredOn != nullptr; }));
        // The thread has to end before the local QThread is destroyed, since destroying one that
        // still runs aborts the program.
        thread.quit();
        QVERIFY(thread.wait(5000));
        QCOMPARE(deliveredOn, QThread::currentThread());
        QCOMPARE(received.requestId, quint64(42));
        QCOMPARE(received.total, 2);
        QCOMPARE(messages(received.rows), QStringList({ "two", "one" }));
    }
};

HALVDESK_TEST_MAIN(TestEventQuery)
#include "tst_eventquery.moc"
