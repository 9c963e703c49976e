#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "FakeClock.h"
#include "StateMonitorThread.h"
#include "Wait.h"
#include "device/FakeDeviceManager.h"

#include <algorithm>
#include <atomic>
#include <memory>

using namespace halvdesk::test;

namespace {

struct StateReport
{
    bool update = false;
    RuriRerEventInfoList entries;
    int count = 0;

    int firstCode() const { return entries.isEmpty() ? 0 : entries.first().events[0].code; }
};

} // namespace

/// Collects the poller's queued signals on the test thread.
class Recorder : public QObject
{
    Q_OBJECT

public:
    QList<StateReport> states;
    QList<QPair<QString, int>> raidProgress;
    QList<QPair<QString, uint>> patrolProgress;
    QList<QPair<int, uint>> faults;
    int systemInfoChanged = 0;
    QList<QStringList> driveLetters;

    int statesWithCode(int code) const
    {
        int n = 0;
        for (const StateReport &state : states)
            n += state.firstCode() == code;
        return n;
    }

public slots:
    void onState(bool update, RuriRerEventInfoList entries, int count)
    {
        states.append({ update, entries, count });
    }
    void onRaid(QString id, uchar raid, int code)
    {
        Q_UNUSED(code)
        raidProgress.append({ id, raid });
    }
    void onPatrol(QString id, uint port) { patrolProgress.append({ id, port }); }
    void onFault(uchar index, uint word) { faults.append({ index, word }); }
    void onSystemInfoChanged() { ++systemInfoChanged; }
    void onDrives(QStringList drives) { driveLetters.append(drives); }
};

class TestStatePoller : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeBridgeFamily> m_bridge;
    std::unique_ptr<FakeControllerFamily> m_controller;
    std::unique_ptr<CZELKRaidAPI> m_api;
    std::unique_ptr<FakeMainWindow> m_window;
    std::unique_ptr<StateMonitorThread> m_poller;
    std::unique_ptr<Recorder> m_recorder;

    void startPoller()
    {
        m_poller = std::make_unique<StateMonitorThread>(nullptr, m_api.get());
        m_poller->setMainWindow(m_window.get());
        Recorder *r = m_recorder.get();
        StateMonitorThread *p = m_poller.get();
        connect(p, &StateMonitorThread::controllerStateChanged, r, &Recorder::onState, Qt::QueuedConnection);
        connect(p, &StateMonitorThread::RaidProgressChanged, r, &Recorder::onRaid, Qt::QueuedConnection);
        connect(p, &StateMonitorThread::DiskMediaPatrolProgressChanged, r, &Recorder::onPatrol,
                Qt::QueuedConnection);
        connect(p, &StateMonitorThread::SystemInfoFault, r, &Recorder::onFault, Qt::QueuedConnection);
        connect(p, &StateMonitorThread::SystemInfoChanged, r, &Recorder::onSystemInfoChanged,
                Qt::QueuedConnection);
        connect(p, &StateMonitorThread::driveLetterChange, r, &Recorder::onDrives, Qt::QueuedConnection);
        m_poller->start();
    }

    bool waitForStates(int count)
    {
        return waitUntil([&] { return m_recorder->states.size() >= count; });
    }

    /// Lets at least @p passes more bridge discoveries happen (one per rescan).
    bool waitForDiscoveries(int passes)
    {
        const int target = m_bridge->discoveries() + passes;
        return waitUntil([&] { return m_bridge->discoveries() >= target; });
    }

    FakeEnclosurePtr bridgeEnclosure(const QString &id)
    {
        return FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_controller = std::make_unique<FakeControllerFamily>();
        m_api = std::make_unique<CZELKRaidAPI>();
        m_window = std::make_unique<FakeMainWindow>();
        m_recorder = std::make_unique<Recorder>();
    }

    void cleanup()
    {
        if (m_poller) {
            m_poller->stop();
            QVERIFY(m_poller->wait(5000));
        }
        m_poller.reset();
        m_recorder.reset();
        m_window.reset();
        m_api.reset();
        m_controller.reset();
        m_bridge.reset();
        m_clock.reset();
    }

    void withoutEnclosuresThePollerSlowsDownUntilOneArrives()
    {
        startPoller();
        QVERIFY(waitForStates(1));
        QCOMPARE(m_recorder->states.first().update, false);
        QCOMPARE(m_recorder->states.first().firstCode(), 51);
        QCOMPARE(m_recorder->states.first().count, 1);
        QVERIFY(waitForDiscoveries(3));
        QCOMPARE(m_poller->pollInterval(), StateMonitorThread::kIdleIntervalMs);
        QCOMPARE(m_recorder->states.size(), 1); // end-of-pass rescans that find nothing stay silent

        const FakeEnclosurePtr box = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ box });
        QVERIFY(waitForStates(2));
        QCOMPARE(m_recorder->states.at(1).update, true);
        QCOMPARE(m_recorder->states.at(1).firstCode(), 51);
        QVERIFY(
            waitUntil([&] { return m_poller->pollInterval() == StateMonitorThread::kInitialIntervalMs; }));
        QVERIFY(m_poller->isRescanDone());
    }

    void passesFollowThePollInterval_data()
    {
        QTest::addColumn<bool>("withEnclosure");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("without enclosures every 15 s") << false << qint64(15000);
        QTest::newRow("with an enclosure every 5 s") << true << qint64(5000);
    }

    void passesFollowThePollInterval()
    {
        QFETCH(bool, withEnclosure);
        QFETCH(qint64, interval);
        const FakeEnclosurePtr box = bridgeEnclosure(QStringLiteral("B1"));
        if (withEnclosure)
            m_bridge->setEnclosures({ box });
        startPoller();

        // The virtual moments at which passes poll: the end-of-pass rescans while no enclosure is
        // attached, the liveness checks of a registered one. The wait is the only time a quiet pass takes.
        auto moments = [&] {
            QList<qint64> times = withEnclosure ? box->callTimes(QStringLiteral("checkIsAlive(3000)"))
                                                : m_bridge->discoveryTimes();
            times.erase(std::unique(times.begin(), times.end()), times.end());
            return times;
        };
        QVERIFY(waitUntil([&] { return moments().size() >= 6; }));
        const QList<qint64> times = moments();
        for (int i = times.size() - 3; i < times.size(); ++i)
            QCOMPARE(times.at(i) - times.at(i - 1), interval);
    }

    void setEventWakesTheLoopForARescan()
    {
        const FakeEnclosurePtr box = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ box });
        startPoller();
        QVERIFY(waitForStates(1));
        QCOMPARE(m_recorder->states.first().update, true);

        // Waits are long in virtual time; the wake-up must not be lost.
        m_clock->setRealWaitCapMs(200);
        m_poller->clearRescanDone();
        m_poller->setEvent(true, false);
        QVERIFY(waitForStates(2));
        QCOMPARE(m_recorder->states.at(1).firstCode(), 51);
        QVERIFY(waitUntil([&] { return m_poller->isRescanDone(); }));

        // The enclosure goes away: the next requested rescan reports an empty registry.
        m_bridge->setEnclosures({});
        m_poller->setEvent(true, true);
        QVERIFY(waitForStates(3));
        QCOMPARE(m_recorder->states.at(2).update, false);
        QCOMPARE(m_api->getControllerNumber(), 0);
    }

    void hostVolumeAndFormatChangesAreReported()
    {
        const FakeEnclosurePtr box = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ box });
        startPoller();
        QVERIFY(waitForStates(1));

        m_window->formatChanged = true;
        m_poller->setEvent(false, true);
        QVERIFY(waitUntil([&] { return m_recorder->statesWithCode(59) == 1; }));
        QCOMPARE(m_recorder->statesWithCode(51), 1); // no rescan for a plain event

        m_window->setTrayVolumes({ QStringLiteral("sdz1") });
        m_poller->setEvent(false, true);
        QVERIFY(waitUntil([&] { return !m_recorder->driveLetters.isEmpty(); }));
        QCOMPARE(m_recorder->driveLetters.first(), QStringList());
    }

    void aWakeUpRightAfterTheWaitIsNotLost()
    {
        const FakeEnclosurePtr box = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ box });
        // Asks for a host check at the first exit check after a wait: between the end of the wait
        // and the pass taking the flags over. Only waits move virtual time in a quiet pass.
        struct Trigger
        {
            std::atomic<bool> armed { false };
            std::atomic<qint64> armedAt { 0 };
            std::atomic<bool> fired { false };
        };
        auto trigger = std::make_shared<Trigger>();
        m_window->onExitCheck = [this, trigger] {
            if (trigger->armed && m_clock->sleptMs() > trigger->armedAt && !trigger->fired.exchange(true))
                m_poller->setEvent(false, false);
        };
        startPoller();
        QVERIFY(waitForStates(1));
        const int checks = box->callCount(QStringLiteral("checkIsAlive(3000)"));
        QVERIFY(
            waitUntil([&] { return box->callCount(QStringLiteral("checkIsAlive(3000)")) >= checks + 6; }));

        m_window->formatChanged = true;
        trigger->armedAt = m_clock->sleptMs();
        trigger->armed = true;
        QVERIFY(waitUntil([&] { return trigger->fired.load(); }));
        QVERIFY(waitUntil([&] { return m_recorder->statesWithCode(59) == 1; }));
    }

    void progressOnlyPassesReportProgress()
    {
        auto box = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ box });
        startPoller();
        QVERIFY(waitForStates(1));

        box->raidPercent = 44;
        box->queueEvents(2, { box->event(22, 1, 0), box->event(50, 0, 3) });
        QVERIFY(waitUntil([&] { return !m_recorder->patrolProgress.isEmpty(); }));
        QCOMPARE(m_recorder->raidProgress.first(), qMakePair(QStringLiteral("B1"), 1));
        QCOMPARE(m_recorder->patrolProgress.first(), qMakePair(QStringLiteral("B1"), 3u));
        _RAID_PORT raid;
        m_api->getRAIDInfo(QStringLiteral("B1"), 1, &raid);
        QCOMPARE(val(raid.progress), 44);
        QCOMPARE(m_recorder->states.size(), 1);

        // One event of another kind turns the pass into a state report, with copies of the entries.
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.sataPorts[2].state = 1; });
        box->queueEvents(2, { box->event(22, 1, 0), box->event(27, 0, 2) });
        QVERIFY(waitForStates(2));
        const StateReport report = m_recorder->states.at(1);
        QVERIFY(report.update);
        QCOMPARE(report.count, 1);
        QCOMPARE(report.entries.size(), 1);
        QCOMPARE(val(report.entries.first().eventCount), 2);
        QCOMPARE(val(report.entries.first().events[1].code), 27);
        QCOMPARE(int(report.entries.first().info.sataPorts[2].state), 1);
        QCOMPARE(RuriRer::textOf(report.entries.first().info.deviceId, 65), QStringLiteral("B1"));
        QCOMPARE(m_recorder->raidProgress.size(), 1);
    }

    // A pass counts as ended once it has read every enclosure's changes and posted its report, not while its
    // look runs: once the passes ended reach those begun as a look ran, that look's change is told.
    void aPassEndedAfterAChangeHasToldIt()
    {
        auto box = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ box });
        startPoller();
        QVERIFY(waitForStates(1));
        for (int change = 1; change <= 3; ++change) {
            box->pollGate.hold(QStringLiteral("controllerEvent"));
            const auto open = qScopeGuard([&box] { box->pollGate.release(); }); // also when a check fails
            box->queueEvents(2, { box->event(27, 0, 2) });
            QVERIFY(box->pollGate.waitHeld());
            // The pass held in its look has begun, not ended.
            const quint64 begun = m_poller->passesBegun();
            QVERIFY(m_poller->passesEnded() < begun);
            box->pollGate.release();
            QVERIFY(waitUntil([&] { return m_poller->passesEnded() >= begun; }));
            QCoreApplication::processEvents();
            QCOMPARE(m_recorder->states.size(), 1 + change);
        }
    }

    void anEnclosureThatCollectsNoEventsTurnsProgressIntoAReport()
    {
        auto quiet = bridgeEnclosure(QStringLiteral("A1"));
        auto busy = bridgeEnclosure(QStringLiteral("B1"));
        m_bridge->setEnclosures({ quiet, busy });
        startPoller();
        QVERIFY(waitForStates(1));

        // Both reports must land in one pass: queue them while holding the busy token.
        QVERIFY(waitUntil([&] { return m_api->lockHandle(true); }));
        quiet->queueEvents(3, {});
        busy->queueEvents(2, { busy->event(22, 0, 0) });
        m_api->lockHandle(false);
        QVERIFY(waitForStates(2));
        QCOMPARE(m_recorder->states.at(1).firstCode(), 22);
        QVERIFY(m_recorder->raidProgress.isEmpty());
    }

    void faultChangesAreReported()
    {
        auto box = bridgeEnclosure(QStringLiteral("B1"));
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.healthMask = 1u << 3; });
        _RURIRER_SYSTEM_INFO health {};
        health.valid = 1;
        health.temperature = 40;
        box->setSystemInfo(health);
        m_bridge->setEnclosures({ box });
        startPoller();
        QVERIFY(waitForStates(1));

        health.faultBits = 0x1;
        box->setSystemInfo(health);
        QVERIFY(waitUntil([&] { return !m_recorder->faults.isEmpty(); }));
        QCOMPARE(m_recorder->faults.first(), qMakePair(0, 0x10000001u));
        QCOMPARE(m_recorder->faults.size(), 1); // edge-triggered

        health.temperature = 45; // no fault, but this enclosure asks for every change
        box->setSystemInfo(health);
        QVERIFY(waitUntil([&] { return m_recorder->systemInfoChanged > 0; }));
    }

    // A controller enclosure that stops answering while discovery lists it (its link up) stays listed: it is
    // not answering, which its looks tell, and no rescan drops it. Once discovery no longer lists it, it is
    // dropped.
    void anEnclosureThatStopsAnsweringIsDroppedOnceOffItsLink()
    {
        const QString address = QStringLiteral("10.0.0.5");
        auto ct = FakeEnclosurePtr::create(QStringLiteral("CT"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x0200);
        m_controller->addEnclosure(address, ct);
        CTDEVICEINFO device;
        device.port = 80;
        m_api->updateCTDevIPPortInfo({ { address, device } });
        startPoller();
        QVERIFY(waitForStates(1));
        QCOMPARE(m_recorder->states.first().update, true);

        ct->alive = false;
        const quint64 passes = m_poller->passesBegun();
        QVERIFY(waitUntil([&] { return m_poller->passesBegun() >= passes + 3; }));
        QCOMPARE(m_recorder->states.size(), 1);
        QCOMPARE(m_api->getControllerNumber(), 1);

        m_api->updateCTDevIPPortInfo({});
        QVERIFY(waitForStates(2));
        QCOMPARE(m_recorder->states.at(1).update, false);
        QCOMPARE(m_api->getControllerNumber(), 0);
    }

    // Beside another, an enclosure discovery lists that did not answer its registration (busy for a moment,
    // or its cable out too briefly for its link to be seen going) is listed once it answers: no discovery
    // change would ever bring it back.
    void anEnclosureThatAnswersAgainBesideAnotherIsListedAgain()
    {
        const QString firstAddress = QStringLiteral("10.0.0.5");
        const QString secondAddress = QStringLiteral("10.0.0.6");
        auto first
            = FakeEnclosurePtr::create(QStringLiteral("CT1"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x0200);
        auto second
            = FakeEnclosurePtr::create(QStringLiteral("CT2"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x0200);
        m_controller->addEnclosure(firstAddress, first);
        m_controller->addEnclosure(secondAddress, second);
        CTDEVICEINFO device;
        device.port = 80;
        m_api->updateCTDevIPPortInfo({ { firstAddress, device }, { secondAddress, device } });
        first->alive = false;
        startPoller();
        QVERIFY(waitUntil([&] { return m_api->getControllerNumber() == 1; }));
        QVERIFY(waitForStates(1));
        QCOMPARE(m_api->unregisteredControllerAddresses(), QStringList { firstAddress });
        const int reports = m_recorder->states.size();
        first->alive = true;
        // Only a hang fails: the look comes a number of passes later on the fake clock.
        QVERIFY(waitUntil([&] { return m_api->isDeviceExisted(QStringLiteral("CT1")); }, 60000));
        QVERIFY(waitUntil([&] {
            return m_recorder->states.size() > reports && m_recorder->states.last().update
                && m_recorder->states.last().firstCode() == 51;
        }));
        QVERIFY(m_api->unregisteredControllerAddresses().isEmpty());
    }

    void retriedRescans_data()
    {
        QTest::addColumn<bool>("configuring");
        QTest::addColumn<bool>("deletingBroken");
        QTest::addColumn<bool>("progressWindow");
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<int>("tries");
        QTest::newRow("creating a RAID group") << true << false << false << false << 30;
        QTest::newRow("removing a failed group") << true << true << false << false << 12;
        QTest::newRow("progress window only") << false << false << true << false << 3;
        // Its USB device missing at two looks a second apart: the cable was pulled.
        QTest::newRow("creating, the cable pulled") << true << false << false << true << 1;
        QTest::newRow("removing a failed group, the cable pulled") << true << true << false << true << 1;
    }

    void retriedRescans()
    {
        QFETCH(bool, configuring);
        QFETCH(bool, deletingBroken);
        QFETCH(bool, progressWindow);
        QFETCH(bool, unplugged);
        QFETCH(int, tries);
        std::atomic<int> atEmission { -1 };
        const QString id = QStringLiteral("BRIDGE-1");
        if (unplugged)
            m_bridge->setEnclosures({ bridgeEnclosure(id) });
        startPoller();
        QVERIFY(waitForStates(1));
        if (unplugged) {
            // The configuration went to the enclosure, whose cable is pulled right after.
            _RAID_VOLUME group {};
            QVERIFY(m_api->configureRaid(id, 1, &group, 0, nullptr, 1));
            QCOMPARE(m_api->configuringDeviceId(), id);
            m_bridge->setEnclosures({});
            m_bridge->setUnplugged({ id });
        }
        connect(
            m_poller.get(), &StateMonitorThread::controllerStateChanged, this,
            [&] { atEmission = m_bridge->discoveries(); }, Qt::DirectConnection);

        m_api->setRaidConfigureChange(configuring);
        m_window->deletingBrokenRaid = deletingBroken;
        m_window->progressVisible = progressWindow;
        // Hold the busy token so the request lands between passes.
        QVERIFY(waitUntil([&] { return m_api->lockHandle(true); }));
        const int before = m_bridge->discoveries();
        m_poller->setEvent(true, true);
        m_api->lockHandle(false);
        QVERIFY(waitUntil([&] { return atEmission.load() >= 0; }));
        // The requested rescan and its retries; a pass already waiting for the token may add its
        // own end-of-pass rescan first.
        const int rescans = atEmission.load() - before;
        QVERIFY2(rescans == tries + 1 || rescans == tries + 2, qPrintable(QString::number(rescans)));
    }

    // A device change told while a worker holds the busy token (an enclosure unplugged during its
    // configuration) is rescanned by the pass that waited for the token, before that pass asks any
    // enclosure for its events: one that has left would keep it waiting for an answer.
    void deviceChangeWhileTheTokenIsHeldIsRescannedFirst()
    {
        FakeEnclosurePtr box = bridgeEnclosure(QStringLiteral("BRIDGE-1"));
        // Shared with the poller's thread, which may still look after this test's end.
        auto reads = std::make_shared<std::atomic<int>>(0);
        box->duringSystemInfo = [reads] { ++*reads; };
        m_bridge->setEnclosures({ box });
        startPoller();
        QVERIFY(waitForStates(1));
        QVERIFY(waitUntil([&] { return m_api->lockHandle(true); }));
        // The next pass reads its flags and waits for the token, a fake second at a time.
        const qint64 slept = m_clock->sleptMs();
        QVERIFY(waitUntil([&] { return m_clock->sleptMs() >= slept + 20000; }));

        const int readsBefore = reads->load();
        auto readsAtDiscovery = std::make_shared<std::atomic<int>>(-1);
        m_bridge->onDiscovery = [reads, readsAtDiscovery] {
            int unset = -1;
            readsAtDiscovery->compare_exchange_strong(unset, reads->load());
        };
        m_poller->setEvent(true, true);
        m_api->lockHandle(false);
        QVERIFY(waitUntil([&] { return readsAtDiscovery->load() >= 0; }));
        QCOMPARE(readsAtDiscovery->load(), readsBefore);
    }

    void exitFlagEndsTheThread_data()
    {
        QTest::addColumn<bool>("tokenHeldElsewhere");
        QTest::newRow("between passes") << false;
        QTest::newRow("while a worker keeps the busy token") << true;
    }

    void exitFlagEndsTheThread()
    {
        QFETCH(bool, tokenHeldElsewhere);
        startPoller();
        QVERIFY(waitForStates(1));
        if (tokenHeldElsewhere)
            QVERIFY(waitUntil([&] { return m_api->lockHandle(true); }));
        m_window->exiting = true;
        QVERIFY(m_poller->wait(5000));
        QCOMPARE(m_api->isHandleLocked(),
                 tokenHeldElsewhere); // the poller never releases a flag it did not take
    }
};

HALVDESK_TEST_MAIN(TestStatePoller)
#include "tst_state_poller.moc"
