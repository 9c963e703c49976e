#pragma once

#include "EventLogRecord.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class EventStore;
class EventTextSource;

/// One query of the event log, posted to the viewer's worker by value.
struct EventQueryRequest
{
    quint64 requestId = 0;
    _GETLOG_PARAM param;
};
Q_DECLARE_METATYPE(EventQueryRequest)

/// What one query of the event log found; handed across threads by value.
struct EventQueryResult
{
    quint64 requestId = 0;
    /// Rows of the selected type, or keyword matches when a keyword was given.
    int total = 0;
    /// The rows of the requested window (every row or match with get-all), newest first.
    EventRecordList rows;
    /// A later query came first: this one was not run (or not finished) and says nothing.
    bool superseded = false;
    /// The keyword matches came from the worker's cache rather than a read of the log.
    bool fromCache = false;
};
Q_DECLARE_METATYPE(EventQueryResult)

/// One CSV export, posted to the viewer's worker by value.
struct EventExportRequest
{
    quint64 requestId = 0;
    _GETLOG_PARAM param;
    QString chosenPath; ///< as the user chose it; ".csv" is added when missing
};
Q_DECLARE_METATYPE(EventExportRequest)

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

/**
 * The keyword matches of the last search: every record of one type whose texts hold
 * the keyword, newest first, for one generation of the log (EventStore::generation()).
 * Paging through a search then slices the kept matches instead of reading and wording
 * the whole log again; any write to the log makes the next lookup miss.
 */
class KeywordMatchCache
{
public:
    struct Key
    {
        QString keyword;
        int eventType = 0;
        quint64 generation = 0;
        bool operator==(const Key &other) const
        {
            return keyword == other.keyword && eventType == other.eventType && generation == other.generation;
        }
    };

    /// The matches kept for @p key, or null.
    const EventRecordList *find(const Key &key) const
    {
        return m_valid && m_key == key ? &m_matches : nullptr;
    }
    void store(const Key &key, const EventRecordList &matches);
    void clear();

private:
    bool m_valid = false;
    Key m_key;
    EventRecordList m_matches;
};

namespace eventlog {

/// Tells a long query that a later one has made it pointless.
using StopCheck = std::function<bool()>;

/**
 * Runs @p request against @p store: one page of rows, or with a keyword every row
 * of the type, numbered and filtered by the keyword as the viewer shows them. With a
 * @p cache, the keyword matches of the log's current generation are taken from it or
 * kept in it. A keyword search that @p stop ends early comes back superseded.
 */
EventQueryResult runQuery(EventStore &store, const EventTextSource &texts, const _GETLOG_PARAM &request,
                          KeywordMatchCache *cache = nullptr, const StopCheck &stop = StopCheck());

/// The export file name: @p chosen with ".csv" appended unless it already ends so (any case).
QString exportFilePath(const QString &chosen);

/**
 * Writes @p request's rows (get-all is forced) as CSV to exportFilePath(@p chosenPath):
 * no header, one line per event, newest first, UTF-8. The file is replaced only when
 * the whole export succeeded.
 */
EventExportResult exportCsv(EventStore &store, const EventTextSource &texts, _GETLOG_PARAM request,
                            const QString &chosenPath, KeywordMatchCache *cache = nullptr);

/// Registers the value types that cross threads.
void registerMetaTypes();

} // namespace eventlog

/**
 * The viewer's query worker: lives on one thread for as long as the viewer and runs
 * the queries and exports posted to it, in order, each reported once as a value
 * through a queued signal. It keeps the keyword matches of the last search.
 *
 * supersede() may be called from any thread: queries numbered below its argument are
 * then skipped, and a keyword search in progress stops, each reported as superseded.
 */
class GetLogWorker : public QObject
{
    Q_OBJECT
public:
    GetLogWorker(EventStore &store, const EventTextSource &texts);

    /// Queries numbered below @p requestId are no longer wanted.
    void supersede(quint64 requestId) { m_wantedFrom.store(requestId); }

public slots:
    void process(const EventQueryRequest &request);
    void exportLog(const EventExportRequest &request);

signals:
    void updateResult(const EventQueryResult &result);
    void exportDone(const EventExportResult &result);

private:
    EventStore &m_store;
    const EventTextSource &m_texts;
    KeywordMatchCache m_cache;
    std::atomic<quint64> m_wantedFrom { 0 };
};
