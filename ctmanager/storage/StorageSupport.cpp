/*
 * Provides the building blocks the storage operations share: disk lists, reply scanning, bounded
 * waits and the sending of changes. A change goes from sendChange through sendCollectingResults to
 * send, and its reply comes back through scanResults, which yields the result codes or a lost
 * session. Waits run through pollPoolWait into pollBounded, which takes its time from CtClock.
 * prepareStorageSession holds the operation mutex while it checks the state and signs in.
 */
#include "StorageSupport.h"

#include "CtClock.h"
#include "CtXml.h"
#include "zelkCTManager.h"

namespace ZelkCT::Storage {

QString joinDiskList(const QStringList &ids)
{
    QString joined;
    for (const QString &id : ids) {
        // The comma goes in only once something is joined, so "00:01" and " 02 " give "0001,02".
        if (!joined.isEmpty())
            joined += QLatin1Char(',');
        joined += id.simplified().remove(QLatin1Char(':'));
    }
    return joined;
}

QStringList diskIdsFromSlots(const QList<int> &slotList)
{
    QStringList ids;
    ids.reserve(slotList.size());
    for (int slot : slotList)
        ids.append(zelkCTManager::diskId(slot));
    return ids;
}

ResultScan scanResults(const QByteArray &body)
{
    ResultScan scan;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("authPassed")) {
            if (reader.intText() == 0) {
                // Results read before this point stay in the scan; sendCollectingResults does not
                // pass them on.
                scan.sessionLost = true;
                break;
            }
        } else if (reader.is("result")) {
            scan.results.append(reader.resultText());
        }
    }
    return scan;
}

PollEnd pollBounded(const zelkCTManager &client, const std::function<bool()> &attempt, int maxTries,
                    qint64 intervalMs, qint64 deadlineMs)
{
    CtClock *clock = CtClock::instance();
    const qint64 start = clock->monotonicMs();
    for (int tries = 1;; ++tries) {
        // The attempt comes before the abort and limit tests, so it runs at least once and a ready
        // answer wins over an abort.
        if (attempt())
            return PollEnd::Ready;
        if (client.isAborted())
            return PollEnd::Aborted;
        // The pause is counted before it is slept: with the pool limits, a try ending at 179,500
        // ms ends the wait, as 179,500 + 1,000 exceeds 180,000. A running attempt is not cut
        // short.
        if (tries >= maxTries || clock->monotonicMs() - start + intervalMs > deadlineMs)
            return PollEnd::Exhausted;
        clock->sleepMs(intervalMs);
    }
}

PollEnd pollPoolWait(const zelkCTManager &client, const std::function<bool()> &attempt)
{
    constexpr int PoolWaitTries = 32;
    constexpr qint64 PoolWaitIntervalMs = 1000;
    // Overall bound of one wait, on top of its number of tries.
    constexpr qint64 PoolWaitDeadlineMs = 180000;
    return pollBounded(client, attempt, PoolWaitTries, PoolWaitIntervalMs, PoolWaitDeadlineMs);
}

} // namespace ZelkCT::Storage

// ---- request helpers of the storage operations ----

int zelkCTManager::prepareStorageSession()
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    if (!isConfigured())
        return NotConfigured;
    // The outcome is not looked at: the next reply tells whether the session holds.
    if (m_sid.isEmpty())
        signInLocked();
    return Success;
}

int zelkCTManager::sendCollectingResults(const Request &r, QList<int> &results, bool *resent)
{
    QByteArray body;
    const int sent = send(r, body, resent);
    if (sent != Success)
        return sent;
    const ZelkCT::Storage::ResultScan scan = ZelkCT::Storage::scanResults(body);
    if (scan.sessionLost) {
        clearSession();
        return NotAuthenticated;
    }
    results = scan.results;
    return Success;
}

int zelkCTManager::sendChange(const ChangeRequest &change, ResultRule rule, int *enclosureError)
{
    Request r = request(change.pathFormat, change.timeoutMs, change.method);
    r.configGuard = change.configGuard;
    r.withSid();
    for (const auto &var : change.vars)
        r.var(var.first, var.second);
    QList<int> results;
    bool resent = false;
    const int sent = sendCollectingResults(r, results, &resent);
    if (sent != Success)
        return sent;

    // The last result decides, and a reply without any stays UnexpectedReply. Under NonNegative a
    // 3 is accepted; otherwise only 0 is.
    int result = UnexpectedReply;
    for (int value : qAsConst(results)) {
        const bool accepted = rule == ResultRule::NonNegative ? value >= 0 : value == 0;
        result = accepted ? Success : UnexpectedReply;
        if (!accepted && enclosureError)
            *enclosureError = value;
    }
    // The enclosure refused the repeat: whether it took the first is not known.
    return result == UnexpectedReply && resent ? NetworkError : result;
}
