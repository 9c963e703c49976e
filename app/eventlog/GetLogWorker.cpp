#include "GetLogWorker.h"

#include "EventStore.h"
#include "EventTextSource.h"
#include "ReplacingSaveFile.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTextStream>

void KeywordMatchCache::store(const Key &key, const EventRecordList &matches)
{
    m_key = key;
    m_matches = matches;
    m_valid = true;
}

void KeywordMatchCache::clear()
{
    m_valid = false;
    m_matches.clear();
}

namespace eventlog {

namespace {
/// The matches numbered @p request's window, counting on from its match count.
void takeWindow(EventQueryResult &result, const EventRecordList &matches, const _GETLOG_PARAM &request)
{
    result.total = request.matchCount + matches.size();
    if (request.getAll) {
        result.rows = matches;
        return;
    }
    // Match i (0-based) is numbered matchCount + i + 1.
    const int first = qMax(0, request.firstRow - request.matchCount - 1);
    const int last = qMin(matches.size() - 1, request.lastRow - request.matchCount - 1);
    if (first <= last)
        result.rows = matches.mid(first, last - first + 1);
}
} // namespace

EventQueryResult runQuery(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request,
                          KeywordMatchCache *cache, const StopCheck &stop)
{
    EventQueryResult result;
    if (request.keyword.isEmpty()) {
        result.total = store.getLogEvent(static_cast<unsigned int>(qMax(0, request.firstRow)),
                                         static_cast<unsigned int>(qMax(0, request.lastRow)), request.getAll,
                                         QString(), request.eventType, result.rows);
        return result;
    }

    // The generation is read before the rows, so a write in between only makes the kept
    // matches look older than they are.
    const KeywordMatchCache::Key key { request.keyword, request.eventType, cache ? store.generation() : 0 };
    if (cache) {
        if (const EventRecordList *kept = cache->find(key)) {
            takeWindow(result, *kept, request);
            result.fromCache = true;
            return result;
        }
    }
    // A keyword search reads every row of the type whatever page is shown, so its
    // matches do not depend on how many rows the type has beyond the page.
    EventRecordList fetched;
    const int total = store.getLogEvent(0, 0, true, request.keyword, request.eventType, fetched);
    if (total <= 0) {
        result.total = total;
        return result;
    }
    // The keyword is matched as typed against the texts the viewer shows; it never reaches SQL.
    const EventTextFormatter formatter(texts);
    EventRecordList matches;
    for (int i = 0; i < fetched.size(); ++i) {
        if (stop && i % 256 == 0 && stop()) {
            result.superseded = true;
            return result;
        }
        if (formatter.matches(fetched.at(i), request.keyword))
            matches.append(fetched.at(i));
    }
    // Rows counted but not read mean the read failed: such an answer is not kept.
    if (cache && !fetched.isEmpty())
        cache->store(key, matches);
    takeWindow(result, matches, request);
    return result;
}

QString exportFilePath(const QString &chosen)
{
    if (chosen.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(".csv");
}

EventExportResult exportCsv(EventStore &store, const EventTextSource &texts, _GETLOG_PARAM request,
                            const QString &chosenPath, KeywordMatchCache *cache)
{
    EventExportResult result;
    result.filePath = exportFilePath(chosenPath);
    request.getAll = true;
    const EventQueryResult rows = runQuery(store, texts, request, cache);

    // Written beside the target and renamed at the end: a failed export leaves any
    // earlier file as it was, and a link at the chosen name is replaced, never written through.
    ReplacingSaveFile file(result.filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.errorString = file.errorString();
        return result;
    }
    {
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream.setGenerateByteOrderMark(false);
        const EventTextFormatter formatter(texts);
        // Lines are gathered in blocks so the stream converts large pieces at a time.
        QString block;
        for (int i = 0; i < rows.rows.size(); ++i) {
            formatter.appendCsvLine(block, rows.rows.at(i));
            if (block.size() > 64 * 1024 || i + 1 == rows.rows.size()) {
                stream << block;
                block.resize(0); // keeps the buffer
            }
        }
        stream.flush();
        if (stream.status() != QTextStream::Ok) {
            file.cancelWriting();
            result.errorString = file.errorString();
            return result;
        }
    }
    if (!file.commit()) {
        result.errorString = file.errorString();
        return result;
    }
    result.ok = true;
    result.rowsWritten = rows.rows.size();
    return result;
}

void registerMetaTypes()
{
    qRegisterMetaType<_EVENTLOG_DATA>();
    qRegisterMetaType<EventQueryRequest>();
    qRegisterMetaType<EventQueryResult>();
    qRegisterMetaType<EventExportRequest>();
    qRegisterMetaType<EventExportResult>();
}

} // namespace eventlog

GetLogWorker::GetLogWorker(EventStore &store, const EventTextSource &texts)
    : m_store(store)
    , m_texts(texts)
{
    eventlog::registerMetaTypes();
}

void GetLogWorker::process(const EventQueryRequest &request)
{
    const quint64 id = request.requestId;
    EventQueryResult result;
    if (id < m_wantedFrom.load())
        result.superseded = true; // queued behind a later query: not worth running
    else
        result = eventlog::runQuery(m_store, m_texts, request.param, &m_cache,
                                    [this, id] { return id < m_wantedFrom.load(); });
    result.requestId = id;
    emit updateResult(result);
}

void GetLogWorker::exportLog(const EventExportRequest &request)
{
    EventExportResult result
        = eventlog::exportCsv(m_store, m_texts, request.param, request.chosenPath, &m_cache);
    result.requestId = request.requestId;
    emit exportDone(result);
}
