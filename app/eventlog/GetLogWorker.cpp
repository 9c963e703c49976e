#include "GetLogWorker.h"

#include "EventStore.h"
#include "EventTextSource.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace eventlog {

EventQueryResult runQuery(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request)
{
    EventQueryResult result;
    EventRecordList fetched;
    // A keyword search reads every row of the type whatever page is shown, so its
    // matches do not depend on how many rows the type has beyond the page.
    const bool everyRow = request.getAll || !request.keyword.isEmpty();
    const int total = store.getLogEvent(static_cast<unsigned int>(qMax(0, request.firstRow)),
                                        static_cast<unsigned int>(qMax(0, request.lastRow)), everyRow,
                                        request.keyword, request.eventType, fetched);
    if (total <= 0 || request.keyword.isEmpty()) {
        result.total = total;
        result.rows = fetched;
        return result;
    }
    // The keyword is matched as typed against the texts the viewer shows; it never reaches SQL.
    const EventTextFormatter formatter(texts);
    int matches = request.matchCount;
    for (const _EVENTLOG_DATA &record : qAsConst(fetched)) {
        if (!formatter.matches(record, request.keyword))
            continue;
        ++matches;
        if (request.getAll || (request.firstRow <= matches && matches <= request.lastRow))
            result.rows.append(record);
    }
    result.total = matches;
    return result;
}

QString exportFilePath(const QString &chosen)
{
    if (chosen.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(".csv");
}

EventExportResult exportCsv(EventStore &store, const EventTextSource &texts, _GETLOG_PARAM request,
                            const QString &chosenPath)
{
    EventExportResult result;
    result.filePath = exportFilePath(chosenPath);
    request.getAll = true;
    const EventQueryResult rows = runQuery(store, texts, request);

    // Written beside the target and renamed at the end: a failed export leaves any
    // earlier file as it was.
    QSaveFile file(result.filePath);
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
    qRegisterMetaType<EventQueryResult>();
    qRegisterMetaType<EventExportResult>();
}

} // namespace eventlog

GetLogWorker::GetLogWorker(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request,
                           quint64 requestId)
    : m_store(store)
    , m_texts(texts)
    , m_request(request)
    , m_requestId(requestId)
{
    eventlog::registerMetaTypes();
}

void GetLogWorker::process()
{
    EventQueryResult result = eventlog::runQuery(m_store, m_texts, m_request);
    result.requestId = m_requestId;
    emit updateResult(result);
    emit finished();
}

EventExportWorker::EventExportWorker(EventStore &store, const EventTextSource &texts,
                                     const _GETLOG_PARAM &request, const QString &chosenPath,
                                     quint64 requestId)
    : m_store(store)
    , m_texts(texts)
    , m_request(request)
    , m_chosenPath(chosenPath)
    , m_requestId(requestId)
{
    eventlog::registerMetaTypes();
}

void EventExportWorker::process()
{
    EventExportResult result = eventlog::exportCsv(m_store, m_texts, m_request, m_chosenPath);
    result.requestId = m_requestId;
    emit exportDone(result);
    emit finished();
}
