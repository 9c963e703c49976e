/*
 * Runs the query worker on a thread of its own and exchanges requests and results with it through
 * queued signals. query() numbers and posts a request, takeResult() drops stale results and
 * reports the end, and waitFor() builds its wait on that report. Exports are numbered apart and
 * supersede nothing.
 */
#include "EventQueryRunner.h"

#include <QEventLoop>
#include <QThread>

#include <limits>

EventQueryRunner::EventQueryRunner(EventStore &store, const EventTextSource &texts, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(new GetLogWorker(store, texts))
{
    m_thread->setObjectName(QStringLiteral("EventLogQuery"));
    m_worker->moveToThread(m_thread);
    connect(this, &EventQueryRunner::postQuery, m_worker, &GetLogWorker::process, Qt::QueuedConnection);
    connect(this, &EventQueryRunner::postExport, m_worker, &GetLogWorker::exportLog, Qt::QueuedConnection);
    connect(m_worker, &GetLogWorker::updateResult, this, &EventQueryRunner::takeResult, Qt::QueuedConnection);
    connect(m_worker, &GetLogWorker::exportDone, this, &EventQueryRunner::exportFinished,
            Qt::QueuedConnection);
    m_thread->start();
}

EventQueryRunner::~EventQueryRunner()
{
    // The highest number there is marks a search in progress as superseded, so that wait() need
    // not sit through it.
    m_worker->supersede(std::numeric_limits<quint64>::max());
    m_thread->quit();
    m_thread->wait();
    // The thread has ended, so the worker can go from here.
    delete m_worker;
    delete m_thread;
}

quint64 EventQueryRunner::query(const _GETLOG_PARAM &request)
{
    const quint64 id = ++m_lastPosted;
    // Called directly from this thread: queued, it would wait behind the very query it is to stop.
    m_worker->supersede(id);
    emit postQuery({ id, request });
    return id;
}

quint64 EventQueryRunner::exportLog(const _GETLOG_PARAM &request, const QString &chosenPath)
{
    const quint64 id = ++m_lastExport;
    emit postExport({ id, request, chosenPath });
    return id;
}

void EventQueryRunner::takeResult(const EventQueryResult &result)
{
    // Results arrive in the order posted, so this one ends every query up to it.
    m_lastEnded = result.requestId;
    // Query 4 may finish just before 5 is posted: its result is not marked superseded, but 4 is
    // not 5, so it is dropped.
    if (!result.superseded && result.requestId == m_lastPosted)
        emit resultReady(result);
    emit queryEnded(result.requestId);
}

void EventQueryRunner::waitFor(quint64 requestId)
{
    if (m_lastEnded >= requestId)
        return;
    // Results reach this thread through its event loop, so none can slip in between the check
    // above and exec().
    QEventLoop loop;
    connect(this, &EventQueryRunner::queryEnded, &loop, [&loop, requestId](quint64 ended) {
        if (ended >= requestId)
            loop.quit();
    });
    loop.exec();
}
