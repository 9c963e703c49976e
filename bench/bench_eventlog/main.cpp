// Event log benchmark: inserts through the store's insert-and-trim path, the first
// page query (and, against the same page by key, its ratio in every order a page can
// take), a keyword search and its next page as the viewer runs them (its query worker,
// keyword-match cache and page model), and a full CSV export, each through the
// project's own code, printed as "name: value unit" lines.

#include "CZELKRaidAPI.h"
#include "DureRavDB.h"
#include "EventLogModel.h"
#include "EventQueryRunner.h"
#include "EventStore.h"
#include "FacadeEventTextSource.h"
#include "GetLogWorker.h"
#include "RURIRerDBLogEventInfoTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

namespace {
_EVENTLOG_DATA syntheticEvent(int i)
{
    static const char *const models[] = { "WDC WD40EFRX", "ST8000VN004", "Samsung SSD 870" };
    _EVENTLOG_DATA record;
    record.DateTime = QDateTime::currentDateTime();
    record.MsgID = 1 + i % 118;
    record.EventType = static_cast<std::uint8_t>(i % 3);
    record.SlotID = static_cast<std::uint8_t>(i % 8);
    record.RAIDSlotID = static_cast<std::uint8_t>(i % 4);
    record.RAIDName = QStringLiteral("Group %1").arg(i % 4);
    record.RAIDType = QStringLiteral("RAID 5");
    record.DiskName = QString::fromLatin1(models[i % 3]);
    record.ControllerSN = QStringLiteral("ZK%1").arg(1000 + i % 3);
    record.DeviceName = QStringLiteral("KV-514CT, bay %1").arg(i % 3);
    record.threshold = 55;
    record.FanMode = 1 + i % 4;
    record.BadBlocks = i % 17;
    return record;
}

void print(const char *name, double value, const char *unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

/// Median time of the first page of 100 rows, newest first, ordered by @p column (empty: the default).
double firstPageMs(CRURIRerDBLogEventInfoTable &table, const QString &column)
{
    QVector<double> times;
    QVector<_EVENTLOG_DATA> rows;
    unsigned int total = 0;
    QElapsedTimer timer;
    for (int run = 0; run < 9; ++run) {
        timer.start();
        table.GetDataInfo(rows, 1, 100, false, QString(), EVENTLOG_ALL, column, false, total);
        times << msSince(timer);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

/**
 * The first page in the default order and by each sortable column against the floor: the
 * same page by key, the least a page can cost through the same statement code. Prints
 * each ratio and the worst as page_ratio.
 */
bool printPageRatios(const QString &dbPath)
{
    DureRavDB database;
    CRURIRerDBTableBase *opened = nullptr;
    if (!database.DBConnect(dbPath, SQLITE_OPEN_READWRITE, 1, nullptr)
        || !database.OpenTable(DureRavDB::LogEventInfoTable, &opened) || !opened->Initialize()) {
        QTextStream(stderr) << "cannot read the event database " << dbPath << "\n";
        return false;
    }
    auto &table = *static_cast<CRURIRerDBLogEventInfoTable *>(opened);
    const double floor = firstPageMs(table, QStringLiteral("File_ID"));
    print("page_floor_ms", floor, "ms");
    double worst = 0;
    for (const QString &column : QStringList { QString() } + CRURIRerDBLogEventInfoTable::sortColumns()) {
        const double ratio = firstPageMs(table, column) / floor;
        const QByteArray name
            = "page_ratio_" + (column.isEmpty() ? QByteArray("default") : column.toLatin1());
        print(name.constData(), ratio, "x");
        worst = std::max(worst, ratio);
    }
    print("page_ratio", worst, "x");
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Event log benchmark"));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("db"), QStringLiteral("Event database to open or create."),
                       QStringLiteral("path") });
    parser.addOption({ QStringLiteral("events"), QStringLiteral("Events to insert."), QStringLiteral("count"),
                       QStringLiteral("10000") });
    parser.addOption(
        { QStringLiteral("export"), QStringLiteral("CSV file to export to."), QStringLiteral("path") });
    parser.addOption({ QStringLiteral("keyword"), QStringLiteral("Keyword of the search."),
                       QStringLiteral("text"), QStringLiteral("bay 1") });
    parser.process(app);
    const QString dbPath = parser.value(QStringLiteral("db"));
    const QString csvPath = parser.value(QStringLiteral("export"));
    bool countOk = false;
    const int events = parser.value(QStringLiteral("events")).toInt(&countOk);
    if (dbPath.isEmpty() || csvPath.isEmpty() || !countOk || events < 0) {
        QTextStream(stderr) << "usage: bench_eventlog --db PATH --events N --export CSVPATH\n";
        return 2;
    }

    CZELKRaidAPI facade; // the event-message catalogue words each event
    g_ZELKRaidAPI = &facade;
    const FacadeEventTextSource texts;

    EventStore store;
    if (!store.open(dbPath)) {
        QTextStream(stderr) << "cannot open the event database " << dbPath << "\n";
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    int failed = 0;
    for (int i = 0; i < events; ++i) {
        if (store.writeEvent(syntheticEvent(i)) == -1)
            ++failed;
    }
    const double insertMs = msSince(timer);
    print("insert_per_s", insertMs > 0 ? events * 1000.0 / insertMs : 0.0, "events/s");
    if (failed)
        QTextStream(stderr) << failed << " inserts failed\n";

    // The first page as the viewer asks for it: 100 rows, newest first. Median of 9.
    QVector<double> pageTimes;
    QVector<_EVENTLOG_DATA> rows;
    for (int run = 0; run < 9; ++run) {
        timer.restart();
        store.getLogEvent(1, 100, false, QString(), EVENTLOG_ALL, rows);
        pageTimes << msSince(timer);
    }
    std::sort(pageTimes.begin(), pageTimes.end());
    const double pageQueryMs = pageTimes.at(pageTimes.size() / 2);
    print("page_query_ms", pageQueryMs, "ms");
    if (!printPageRatios(dbPath))
        return 1;

    // As the viewer pages: a query posted to its worker, the result back through the queue
    // and set into the page model.
    EventQueryRunner runner(store, texts);
    EventLogModel model(texts);
    EventQueryResult shown;
    QObject::connect(&runner, &EventQueryRunner::resultReady, [&](const EventQueryResult &result) {
        shown = result;
        model.setRecords(result.rows);
    });
    const auto viewerPage = [&](const _GETLOG_PARAM &request) { runner.waitFor(runner.query(request)); };
    const auto medianOf9 = [&](const _GETLOG_PARAM &request) {
        QVector<double> times;
        for (int run = 0; run < 9; ++run) {
            timer.restart();
            viewerPage(request);
            times << msSince(timer);
        }
        std::sort(times.begin(), times.end());
        return times.at(times.size() / 2);
    };

    _GETLOG_PARAM page;
    page.firstRow = 1;
    page.lastRow = 100;
    print("page_view_ms", medianOf9(page), "ms");

    _GETLOG_PARAM search = page;
    search.keyword = parser.value(QStringLiteral("keyword"));
    timer.restart();
    viewerPage(search);
    print("keyword_search_ms", msSince(timer), "ms");
    const int matches = shown.total;
    // Paging on through the same search, as the viewer's next-page button does.
    search.firstRow = 101;
    search.lastRow = 200;
    const double keywordPageMs = medianOf9(search);
    print("keyword_page_ms", keywordPageMs, "ms");
    print("keyword_page_ratio", pageQueryMs > 0 ? keywordPageMs / pageQueryMs : 0.0, "x");
    if (shown.rows.size() != qMin(100, qMax(0, matches - 100)) || model.rowCount() != shown.rows.size())
        QTextStream(stderr) << "keyword page has " << model.rowCount() << " rows\n";
    // The same page without the kept matches: the whole log read and worded again.
    timer.restart();
    eventlog::runQuery(store, texts, search);
    print("keyword_page_uncached_ms", msSince(timer), "ms");

    timer.restart();
    const EventExportResult exported = eventlog::exportCsv(store, texts, _GETLOG_PARAM(), csvPath);
    print("export_ms", msSince(timer), "ms");

    print("rows", store.count(), "rows");
    print("keyword_matches", matches, "rows");
    g_ZELKRaidAPI = nullptr;
    if (!exported.ok) {
        QTextStream(stderr) << "export failed: " << exported.errorString << "\n";
        return 1;
    }
    return 0;
}
