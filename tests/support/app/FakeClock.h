#pragma once

#include "Clock.h"

#include <QByteArray>
#include <QMutex>
#include <atomic>
#include <functional>

class QThread;

namespace halvdesk::test {

/**
 * A clock whose time moves only when told to, or by the waits made on it:
 * sleepMs() and a timed-out wait() advance virtual time by the full amount
 * while costing at most realWaitCapMs() of real time. Installs itself for its
 * lifetime.
 */
class FakeClock : public Qcommon::Clock
{
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 1, 15), QTime(10, 0)));
    ~FakeClock() override;

    QDateTime currentDateTime() const override;
    qint64 monotonicMs() const override;
    void sleepMs(qint64 ms) override;
    bool wait(QWaitCondition &condition, QMutex &mutex, qint64 ms) override;

    void advance(qint64 ms);
    void setCurrentDateTime(const QDateTime &dateTime);

    /// Real time a single wait may take at most (default 2 ms).
    void setRealWaitCapMs(int ms) { m_realWaitCapMs = ms; }
    int realWaitCapMs() const { return m_realWaitCapMs; }
    /// Real time a single wait of a thread whose class inherits @p className may take at most, in
    /// place of realWaitCapMs(). A thread that gives up after a number of its own waits, while what it
    /// waits for is real work (another thread's or process's), would otherwise give up after however
    /// few real seconds those waits cost, and a loaded machine's work would come too late.
    void setRealWaitCapFor(const QByteArray &className, int ms);
    /// Virtual time one wait or sleep moves on at most (0, the default: its whole length). Where
    /// many threads wait, as in the whole program, their long waits would otherwise run the
    /// virtual time far ahead of the short waits of the flow under test.
    void setMaxStepMs(qint64 ms) { m_maxStepMs = ms; }
    /// Total virtual time spent in sleepMs() and wait().
    qint64 sleptMs() const { return m_slept.load(); }
    /// @p observer is called on @p thread with the virtual time each of its sleeps and timed-out waits
    /// moves on, from now on (null: none). It sees one thread's own steps, in the order it takes them,
    /// however the others' waits and the real time between them run. It may hold the thread a while: it
    /// runs with no mutex of a timed-out wait held.
    void watchThread(const QThread *thread, std::function<void(qint64 ms)> observer);

private:
    mutable QMutex m_mutex;
    QDateTime m_wallStart;
    std::atomic<qint64> m_elapsed { 0 };
    std::atomic<qint64> m_slept { 0 };
    std::atomic<int> m_realWaitCapMs { 2 };
    std::atomic<qint64> m_maxStepMs { 0 };
    mutable QMutex m_capMutex;
    QByteArray m_pacedClass; // under m_capMutex
    int m_pacedCapMs = 0; // under m_capMutex
    mutable QMutex m_watchMutex;
    const QThread *m_watched = nullptr; // under m_watchMutex
    std::function<void(qint64)> m_watcher; // under m_watchMutex

    /// Real time the calling thread's wait of @p ms takes.
    qint64 realWaitMs(qint64 ms) const;
    /// Moves the clock on by the @p ms the calling thread waited.
    void spend(qint64 ms);

    qint64 step(qint64 ms) const
    {
        const qint64 limit = m_maxStepMs.load();
        return limit > 0 && ms > limit ? limit : ms;
    }
};

} // namespace halvdesk::test
