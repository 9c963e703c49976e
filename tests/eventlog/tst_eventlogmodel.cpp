// The viewer's page model, what its delegate shows of a cell, and the query runner that
// keeps one worker for every query and passes on only the latest result.

#include "EventLogDelegate.h"
#include "EventLogFixture.h"
#include "EventLogModel.h"
#include "EventQueryRunner.h"
#include "TestMain.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QSignalSpy>

using namespace eventlogtest;

// Checks the page model, the delegate's static text, colour and icon rules, and the query worker.
// The model slots feed a fixed three-row page through setRecords() and read it back by index and
// role, with a model tester attached. The delegate slots are data-driven and call its functions
// without painting. The query slots fill a store in a temporary directory; one goes through
// EventQueryRunner, and the other two call GetLogWorker::process() directly, so that the moment at
// which a request is superseded is fixed.
class TestEventLogModel : public QObject
{
    Q_OBJECT

private:
    // Being a member, it outlives the models, runners and workers that the slots create on the
    // stack.
    FakeTextSource m_texts;

    /// Three events of levels 0, 1 and 2, the newest (level 2) first, a minute apart.
    static EventRecordList page()
    {
        EventRecordList rows;
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
        for (int level = 2; level >= 0; --level) {
            // The number is 10 plus the level, so a row can still be told apart after it has
            // moved: level 2 is 12, level 0 is 10.
            _EVENTLOG_DATA record = makeEvent(10 + level, level);
            record.DateTime = start.addSecs(60 * level);
            // The letters run against time: level 2, the newest, gets 'c' - 2 = 'a' and level 0,
            // the oldest, gets 'c'. Oldest first by date is therefore descending by message.
            record.RAIDName = QStringLiteral("message %1").arg(QChar(QLatin1Char('c' - level)));
            rows << record;
        }
        return rows;
    }

    // Goes through index() and data() as a view does, so the list has the row order that a sort
    // leaves behind.
    static QStringList column(const EventLogModel &model, int column)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }

private slots:
    void rowsColumnsAndRoles()
    {
        EventLogModel model(m_texts);
        // Attached while the model is still empty, so that it also watches the changes made by
        // setRecords() and clear(). In QtTest mode a broken model contract fails the slot.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);
        model.setRecords(page());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(EventLogModel::MessageColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Message"));
        const QModelIndex level = model.index(0, EventLogModel::LevelColumn);
        QCOMPARE(level.data().toString(), QStringLiteral("Error"));
        // The role gives the bare number behind the word, so code that needs the level does not
        // have to parse a translated text.
        QCOMPARE(level.data(EventLogModel::LevelRole).toInt(), 2);
        // Row 0 has level 2: 08:00:00 plus 2 x 60 seconds.
        QCOMPARE(model.index(0, EventLogModel::DateColumn).data().toString(),
                 QStringLiteral("2026-03-01 08:02:00"));
        QCOMPARE(model.index(0, EventLogModel::SourceColumn).data().toString(), QStringLiteral("Box: SN1"));
        const QModelIndex message = model.index(0, EventLogModel::MessageColumn);
        QCOMPARE(message.data().toString(), QStringLiteral("message a"));
        QCOMPARE(message.data(Qt::ToolTipRole), message.data());
        // The last row is the level 0 event, numbered 10 + 0.
        QCOMPARE(model.record(2).MsgID, 10);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void sortingOrdersThePageByColumnText()
    {
        EventLogModel model(m_texts);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords(page());
        model.sort(EventLogModel::DateColumn, Qt::AscendingOrder);
        QCOMPARE(column(model, EventLogModel::LevelColumn),
                 QStringList({ "Information", "Warning", "Error" })); // oldest first
        model.sort(EventLogModel::MessageColumn, Qt::DescendingOrder);
        QCOMPARE(column(model, EventLogModel::MessageColumn),
                 QStringList({ "message c", "message b", "message a" }));
        // The order stays in force for the next page.
        EventRecordList next = page();
        next.first().RAIDName = QStringLiteral("message z");
        model.setRecords(next);
        QCOMPARE(column(model, EventLogModel::MessageColumn).first(), QStringLiteral("message z"));
        // No column: the query's order, newest first.
        model.sort(-1);
        QCOMPARE(column(model, EventLogModel::LevelColumn),
                 QStringList({ "Error", "Warning", "Information" }));
    }

    void cellsShowUpToTwoElidedLines_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown"); // "..." stands for an elided end

        QTest::newRow("one line") << int(EventLogModel::DateColumn) << "2026-03-01 08:00:00"
                                  << QStringList { "2026-03-01 08:00:00" };
        QTest::newRow("two lines") << int(EventLogModel::SourceColumn) << "Disk 2\n(WDC Blue)"
                                   << QStringList { "Disk 2", "(WDC Blue)" };
        QTest::newRow("third line left out")
            << int(EventLogModel::SourceColumn) << "one\ntwo\nthree" << QStringList { "one", "two" };
        // Without a line break the 200 letters are a single line, far wider than the 150 pixels
        // allowed, so exactly one elided line is expected.
        QTest::newRow("long line elided")
            << int(EventLogModel::SourceColumn) << QString(200, QLatin1Char('x')) << QStringList { "..." };
        QTest::newRow("level leaves room for its icon")
            << int(EventLogModel::LevelColumn) << QString(40, QLatin1Char('W')) << QStringList { "..." };
    }

    void cellsShowUpToTwoElidedLines()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFont font;
        // Text widths depend on the font, so the metrics must use the delegate's own pixel size
        // for the limits below to mean anything.
        font.setPixelSize(EventLogDelegate::kFontPixelSize);
        const QFontMetrics metrics(font);
        const int width = 150;
        // The shown lines come back joined by line breaks; a text without one splits into a single
        // entry.
        const QStringList lines
            = EventLogDelegate::shownText(column, text, metrics, width).split(QLatin1Char('\n'));
        // Compared before the loop because shown.at(i) is indexed by the number of actual lines; a
        // mismatch leaves the slot here.
        QCOMPARE(lines.size(), shown.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (shown.at(i) == QLatin1String("...")) {
                QVERIFY(lines.at(i).endsWith(QChar(0x2026)));
                // Usable width is the cell less its left margin, and in the level column also less
                // the icon and a gap of 2 pixels.
                const int room = width - EventLogDelegate::kLeftMargin
                    - (column == EventLogModel::LevelColumn ? EventLogDelegate::kIconSize + 2 : 0);
                QVERIFY(metrics.horizontalAdvance(lines.at(i)) <= room);
            } else {
                QCOMPARE(lines.at(i), shown.at(i));
            }
        }
    }

    void levelsHaveTheirColoursAndIcons_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("icon");
        QTest::newRow("information") << 0 << QColor(Qt::white) << ":/images/ic_info_14.png";
        QTest::newRow("warning") << 1 << QColor(0xF9, 0x96, 0x2D) << ":/images/ic_warn_14.png";
        QTest::newRow("error") << 2 << QColor(0xFF, 0x45, 0x45) << ":/images/ic_error_14.png";
        // A level outside 0 to 2 falls back to the white that information has.
        QTest::newRow("unknown") << 7 << QColor(Qt::white) << "";
    }

    void levelsHaveTheirColoursAndIcons()
    {
        QFETCH(int, level);
        QFETCH(QColor, colour);
        QFETCH(QString, icon);
        QCOMPARE(EventLogDelegate::levelColour(level), colour);
        QCOMPARE(EventLogDelegate::levelIcon(level), icon);
    }

    void onlyTheLatestResultIsTaken()
    {
        QTemporaryDir dir;
        EventStore store;
        QVERIFY(store.open(dir.filePath(QStringLiteral("EventLog.db"))));
        QVERIFY(RawConnection(dir.filePath(QStringLiteral("EventLog.db"))).insertRows(30));
        EventQueryRunner runner(store, m_texts);
        // Both spies are connected before the first query, so no signal can be missed.
        QSignalSpy results(&runner, &EventQueryRunner::resultReady);
        QSignalSpy ended(&runner, &EventQueryRunner::queryEnded);

        _GETLOG_PARAM first;
        first.firstRow = 1;
        first.lastRow = 10;
        // Copied so that the two requests differ in the keyword alone.
        _GETLOG_PARAM second = first;
        second.keyword = QStringLiteral("event 2");
        // The ids returned here are what tells the two queries apart in the signals below.
        const quint64 stale = runner.query(first);
        const quint64 latest = runner.query(second);
        runner.waitFor(latest);

        QCOMPARE(ended.size(), 2); // both end, in the order posted
        QCOMPARE(ended.at(0).at(0).value<quint64>(), stale);
        QCOMPARE(ended.at(1).at(0).value<quint64>(), latest);
        QCOMPARE(results.size(), 1);
        const auto result = results.first().first().value<EventQueryResult>();
        QCOMPARE(result.requestId, latest);
        // The total counts all matches, 1 + 10, although the request covers only rows 1 to 10.
        QCOMPARE(result.total, 11); // "Event 2", "Event 20" to "Event 29"
        QCOMPARE(runner.lastEnded(), latest);
    }

    void aSearchInProgressStopsForALaterQuery()
    {
        QTemporaryDir dir;
        EventStore store;
        QVERIFY(store.open(dir.filePath(QStringLiteral("EventLog.db"))));
        QVERIFY(RawConnection(dir.filePath(QStringLiteral("EventLog.db"))).insertRows(2000));
        /// Words events as the fake does; the first row it words brings a later query.
        class Interrupting : public FakeTextSource
        {
        public:
            QString message(const _EVENTLOG_DATA &record) const override
            {
                // Runs inside process(), on the same thread, so the later request 2 always arrives
                // while request 1 is under way. Only the first call does it; the rest just count.
                if (++worded == 1)
                    worker->supersede(2);
                return FakeTextSource::message(record);
            }
            // The worker needs the text source in its constructor, so this pointer can only be
            // filled in afterwards, and must be before process() words a row.
            GetLogWorker *worker = nullptr;
            // Mutable because message() is const and still has to count its calls.
            mutable int worded = 0;
        } texts;
        GetLogWorker worker(store, texts);
        texts.worker = &worker;
        QSignalSpy results(&worker, &GetLogWorker::updateResult);
        _GETLOG_PARAM request;
        request.firstRow = 1;
        request.lastRow = 10;
        // The keyword makes the worker word rows to look for matches, which is what triggers the
        // interruption.
        request.keyword = QStringLiteral("event");
        // A direct call returns when the request is finished, so the spy can be read without
        // waiting.
        worker.process({ 1, request });
        QCOMPARE(results.size(), 1);
        // An interrupted search still reports a result, marked as superseded.
        QVERIFY(results.first().first().value<EventQueryResult>().superseded);
        // The worker may go on for a while after being superseded, but for no more than 256 worded
        // rows: 2000 - 256 = 1744 stay untouched.
        QVERIFY2(texts.worded <= 256, qPrintable(QString::number(texts.worded))); // not the other 1,744 rows
    }

    void aQueryBehindALaterOneIsNotRun()
    {
        QTemporaryDir dir;
        EventStore store;
        QVERIFY(store.open(dir.filePath(QStringLiteral("EventLog.db"))));
        QVERIFY(store.writeEvent(makeEvent(1)) > 0);
        GetLogWorker worker(store, m_texts);
        QSignalSpy results(&worker, &GetLogWorker::updateResult);
        _GETLOG_PARAM request;
        request.firstRow = 1;
        request.lastRow = 10;
        // Announces request 8 before 7 has begun. Request 7 is then older than the latest and is
        // skipped, while 8 equals it and runs.
        worker.supersede(8);
        worker.process({ 7, request });
        worker.process({ 8, request });
        // One result for each request, the skipped one included, so whoever waits for request 7
        // still learns that it has ended.
        QCOMPARE(results.size(), 2);
        const auto skipped = results.at(0).at(0).value<EventQueryResult>();
        QVERIFY(skipped.superseded);
        QVERIFY(skipped.rows.isEmpty());
        const auto taken = results.at(1).at(0).value<EventQueryResult>();
        QVERIFY(!taken.superseded);
        QCOMPARE(taken.total, 1);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file, not in a header.
HALVDESK_TEST_MAIN(TestEventLogModel)
#include "tst_eventlogmodel.moc"
