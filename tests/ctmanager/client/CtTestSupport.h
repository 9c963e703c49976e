#pragma once

#include "CtClock.h"
#include "EnclosureSim.h"
#include "zelkCTManager.h"

#include <QMutex>
#include <QVector>

#include <memory>

namespace halvdesk::test {

/// Records every pause of the library instead of sleeping.
class RecordingCtClock : public ZelkCT::CtClock
{
public:
    RecordingCtClock() { ZelkCT::CtClock::setInstance(this); }
    ~RecordingCtClock() override { ZelkCT::CtClock::setInstance(nullptr); }
    qint64 monotonicMs() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_now;
    }
    void sleepMs(qint64 ms) override
    {
        QMutexLocker lock(&m_mutex);
        m_sleeps.append(ms);
        m_now += ms;
    }
    QVector<qint64> sleeps() const
    {
        QMutexLocker lock(&m_mutex);
        return m_sleeps;
    }
    /// Time passes without a sleep of the library (another thread's wait).
    void advance(qint64 ms)
    {
        QMutexLocker lock(&m_mutex);
        m_now += ms;
    }

private:
    mutable QMutex m_mutex;
    QVector<qint64> m_sleeps;
    qint64 m_now = 0;
};

/// A client of an emulated enclosure running in its own thread.
struct EnclosureFixture
{
    explicit EnclosureFixture(const EnclosureSimulation::SimConfig &config = EnclosureSimulation::SimConfig())
        : server(config)
        , client(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("00:08:9b:aa:bb:cc"), false,
                 QString())
    {
        client.setPassword(config.password);
    }
    EnclosureSimulation::EnclosureSim *sim() const { return server.sim(); }

    EnclosureSimulation::EnclosureSimThread server;
    zelkCTManager client;
};

} // namespace halvdesk::test
