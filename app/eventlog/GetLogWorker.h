#pragma once

#include "EventLogRecord.h"

#include <QObject>
#include <QString>

class EventStore;
class EventTextSource;

/// What one query of the event log found; handed across threads by value.
struct EventQueryResult
{
    quint64 requestId = 0;
    /// Rows of the selected type, or keyword matches when a keyword was given.
    int total = 0;
    /// The rows of the requested window (every row or match with get-all), newest first.
    EventRecordList rows;
};
Q_DECLARE_METATYPE(EventQueryResult)

/// What one CSV export did; handed across threads by value.
struct EventExportResult
{
    quint64 requestId = 0;
    bool ok = false;
    QString filePath; ///< the file written (".csv" appended when missing)
    int rowsWritten = 0;
    QString errorString; ///< why it failed
};
Q_DECLARE_METATYPE(EventExportResult)

namespace eventlog {

/**
 * Runs @p request against @p store: one page of rows, or with a keyword every row
 * of the type, numbered and filtered by the keyword as the viewer shows them.
 */
EventQueryResult runQuery(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request);

/// The export file name: @p chosen with ".csv" appended unless it already ends so (any case).
QString exportFilePath(const QString &chosen);

/**
 * Writes @p request's rows (get-all is forced) as CSV to exportFilePath(@p chosenPath):
 * no header, one line per event, newest first, UTF-8. The file is replaced only when
 * the whole export succeeded.
 */
EventExportResult exportCsv(EventStore &store, const EventTextSource &texts, _GETLOG_PARAM request,
                            const QString &chosenPath);

/// Registers the value types that cross threads.
void registerMetaTypes();

} // namespace eventlog

/**
 * Carries out one query of the event log on its own thread and reports the result
 * as a value through a queued signal. Started by the thread's started() signal;
 * emits updateResult() and then finished(), each once.
 */
class GetLogWorker : public QObject
{
    Q_OBJECT
public:
    GetLogWorker(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request,
                 quint64 requestId);

public slots:
    void process();

signals:
    void updateResult(const EventQueryResult &result);
    void finished();

private:
    EventStore &m_store;
    const EventTextSource &m_texts;
    const _GETLOG_PARAM m_request;
    const quint64 m_requestId;
};

/**
 * Exports the event log to a CSV file on its own thread. It reads its own rows,
 * so a query started meanwhile changes nothing of what it writes.
 */
class EventExportWorker : public QObject
{
    Q_OBJECT
public:
    EventExportWorker(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request,
                      const QString &chosenPath, quint64 requestId);

public slots:
    void process();

signals:
    void exportDone(const EventExportResult &result);
    void finished();

private:
    EventStore &m_store;
    const EventTextSource &m_texts;
    const _GETLOG_PARAM m_request;
    const QString m_chosenPath;
    const quint64 m_requestId;
};
