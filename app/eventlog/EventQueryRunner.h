#pragma once

#include "GetLogWorker.h"

#include <QObject>

class QThread;

/**
 * Owns the viewer's query worker and its thread for as long as the viewer lives, and
 * numbers what it posts to it. Each query supersedes the ones before it: only the
 * result of the latest comes out of resultReady(); every query, taken or dropped,
 * ends with queryEnded() in the order posted. Lives on the GUI thread.
 */
class EventQueryRunner : public QObject
{
    Q_OBJECT

public:
    /// @p store and @p texts must outlive the runner.
    EventQueryRunner(EventStore &store, const EventTextSource &texts, QObject *parent = nullptr);
    /// Stops a search in progress and waits for the worker's thread to end.
    ~EventQueryRunner() override;

    /// Posts @p request; returns its number.
    quint64 query(const _GETLOG_PARAM &request);
    /// Posts an export of @p request's rows to @p chosenPath; returns its number.
    quint64 exportLog(const _GETLOG_PARAM &request, const QString &chosenPath);

    /// The number of the last query that has ended (0 before any).
    quint64 lastEnded() const { return m_lastEnded; }
    /// The number of the last query posted (0 before any).
    quint64 lastPosted() const { return m_lastPosted; }
    /// Waits, processing events, until query @p requestId has ended.
    void waitFor(quint64 requestId);

signals:
    void resultReady(const EventQueryResult &result);
    void queryEnded(quint64 requestId);
    void exportFinished(const EventExportResult &result);

    // To the worker, queued.
    void postQuery(const EventQueryRequest &request);
    void postExport(const EventExportRequest &request);

private:
    void takeResult(const EventQueryResult &result);

    QThread *m_thread;
    GetLogWorker *m_worker;
    quint64 m_lastPosted = 0;
    quint64 m_lastEnded = 0;
    quint64 m_lastExport = 0;
};
