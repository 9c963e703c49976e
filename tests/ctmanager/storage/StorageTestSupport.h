#pragma once

// Shared fixture of the storage tests: an emulated enclosure in its own thread,
// a client of it, and virtual time for the library's waits.

#include "CtClock.h"
#include "EnclosureSim.h"
#include "zelkCTManager.h"

#include <QStringList>

#include <functional>

namespace StorageTest {

using StorageSim::FormVars;
using Model = StorageSim::StorageModel;

/// Virtual time: every sleep is recorded and moves the clock on at once.
class RecordingClock : public ZelkCT::CtClock
{
public:
    RecordingClock() { ZelkCT::CtClock::setInstance(this); }
    ~RecordingClock() override { ZelkCT::CtClock::setInstance(nullptr); }

    qint64 monotonicMs() const override { return m_now; }
    void sleepMs(qint64 ms) override
    {
        sleeps.append(ms);
        m_now += ms * stretch;
        if (m_limitMs > 0 && m_now > m_limitMs && !m_overran) {
            // A wait that has lost its deadline would poll forever: abort it so the test fails instead.
            m_overran = true;
            m_client->abort();
        }
        if (onSleep)
            onSleep();
    }

    /// Aborts @p client once more than @p limitMs of virtual time has passed.
    void limit(zelkCTManager &client, qint64 limitMs)
    {
        m_client = &client;
        m_limitMs = limitMs;
    }
    /// Whether a wait ran past the limit.
    bool overran() const { return m_overran; }

    QList<qint64> sleeps;
    qint64 stretch = 1; ///< virtual milliseconds per slept one (a slow enclosure)
    std::function<void()> onSleep;

private:
    qint64 m_now = 0;
    zelkCTManager *m_client = nullptr;
    qint64 m_limitMs = 0;
    bool m_overran = false;
};

/// "name=value" of each variable, in order.
inline QStringList varList(const FormVars &vars)
{
    QStringList list;
    for (const auto &var : vars)
        list.append(var.first + QLatin1Char('=') + var.second);
    return list;
}

/// The variables of a request without its session id.
inline QStringList varsWithoutSid(const FormVars &vars)
{
    QStringList list = varList(vars);
    if (!list.isEmpty() && list.first().startsWith(QLatin1String("sid=")))
        list.removeFirst();
    return list;
}

/// An emulated enclosure with free disks and no storage, and a client of it.
class Bench
{
public:
    explicit Bench(int disks = 8)
        : m_thread(config(disks))
        , client(QStringLiteral("127.0.0.1"), m_thread.port(), QStringLiteral("00:11:22:33:44:55"), false,
                 QString())
    {
        client.setPassword(QStringLiteral("vomtelik"));
        // The enclosure's own time stands still unless a test moves it; sizes count in whole GiB.
        storage([this](Model &m) {
            m.clock = [this] { return m_modelTimeMs; };
            m.plainSizes = true;
        });
    }

    EnclosureSimulation::EnclosureSim &sim() { return *m_thread.sim(); }

    /// Runs @p change on the storage model under the enclosure's lock.
    void storage(const std::function<void(Model &)> &change)
    {
        sim().withState([&](EnclosureSimulation::EnclosureSim &s) { change(s.storage); });
    }
    template<typename T> T read(const std::function<T(const Model &)> &get)
    {
        T value {};
        sim().withState([&](EnclosureSimulation::EnclosureSim &s) { value = get(s.storage); });
        return value;
    }
    /// Storage requests of @p operation, in order.
    QList<Model::Request> requests(const QString &operation)
    {
        return read<QList<Model::Request>>([&](const Model &m) { return m.requestsOf(operation); });
    }
    /// Operation keys of every storage request since the last clear.
    QStringList operations()
    {
        return read<QStringList>([](const Model &m) {
            QStringList keys;
            for (const auto &request : m.requests)
                keys.append(request.operation);
            return keys;
        });
    }
    void clearRequests()
    {
        storage([](Model &m) { m.requests.clear(); });
    }
    /// Moves the enclosure's own time (its running scans) on by @p ms.
    void passModelTime(qint64 ms)
    {
        storage([&](Model &) { m_modelTimeMs += ms; });
    }

private:
    static EnclosureSimulation::SimConfig config(int disks)
    {
        EnclosureSimulation::SimConfig c;
        c.disks = disks;
        c.withGroup = false;
        return c;
    }

    qint64 m_modelTimeMs = 0; ///< read on the enclosure's thread under its lock
    EnclosureSimulation::EnclosureSimThread m_thread;

public:
    zelkCTManager client;
};

} // namespace StorageTest
