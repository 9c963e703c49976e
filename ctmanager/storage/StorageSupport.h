#pragma once

// Helpers shared by the storage operations of the client (library internal).

#include "CtXml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class zelkCTManager;

namespace ZelkCT::Storage {

/// The disk-list join: ids simplified, every ":" removed, joined by ",".
QString joinDiskList(const QStringList &ids);
/// Disk ids ("0000" + slot in four digits) of @p slotList, in their order.
QStringList diskIdsFromSlots(const QList<int> &slotList);

/// Every "result" of a reply in order, read at any depth; reading stops at an
/// "authPassed" of 0 (sessionLost).
struct ResultScan
{
    bool sessionLost = false;
    QList<int> results;
};
ResultScan scanResults(const QByteArray &body);

/// Reads each child of the current element named @p name with @p read; the
/// other children are skipped whole.
template<typename Read> void readEach(CtXmlReader &reader, const char *name, Read read)
{
    while (reader.nextChild()) {
        if (reader.is(name))
            read();
        else
            reader.skip();
    }
}

/// How one wait of a storage operation ended.
enum class PollEnd { Ready, Exhausted, Aborted };

/**
 * Bounded poll: calls @p attempt until it reports ready, at most @p maxTries
 * times, sleeping @p intervalMs through CtClock between tries. It also ends
 * when the client is aborted or when the next try would start after
 * @p deadlineMs (CtClock monotonic time from the first try), so a slow
 * enclosure cannot stretch the wait without limit.
 */
PollEnd pollBounded(const zelkCTManager &client, const std::function<bool()> &attempt, int maxTries,
                    qint64 intervalMs, qint64 deadlineMs);

/// The wait of the pool operations for the enclosure to settle: up to 32
/// tries a second apart, at most three minutes in all.
PollEnd pollPoolWait(const zelkCTManager &client, const std::function<bool()> &attempt);

} // namespace ZelkCT::Storage
