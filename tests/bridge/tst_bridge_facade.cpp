// The facade routes emulated bridge enclosures through JMBridgeFamily: rebuild, snapshot, poll, events.
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "CZELKRaidAPI.h"
#include "DeviceFamilies.h"
#include "DiskNumbering.h"
#include "HostFixture.h"
#include "JMBridgeFamily.h"
#include "JMHostDiskView.h"
#include "MountTable.h"

#include <QThreadPool>

#include <cstring>
#include <memory>
#include <sched.h>

// Runs emulated enclosures through the facade and the registry, from discovery to the records a
// caller reads, and checks the thread use of the host disk reading. The first test follows one
// pulled disk through the notification, the event and the refreshed record. The second compares
// each enclosure's slots with the host's disk names, mounts and labels. The tests set process-wide
// state (the registered family, the usage probe, the global pool's thread limit) and put it back
// at their end, as later tests share it.
class TestBridgeFacade : public QObject
{
    Q_OBJECT

private slots:
    void facadeRebuildsPollsAndReportsEvents()
    {
        BridgeBench bench;
        bench.sim().addEnclosure({});
        QVERIFY(bench.harness.start());
        JMBridgeFamily family;
        // The family is registered by address and lives on this stack. The inner block therefore
        // ends the facade first, and the registration is cleared before the family goes out of
        // scope.
        DeviceFamilies::setBridge(&family);
        {
            CZELKRaidAPI api;
            QCOMPARE(api.initializeAllControllerInfo(), 1);
            const QString id = bench.sim().deviceId(0);
            RURIRER_CONTROLLERTYPE type = RURIRER_CONTROLLERTYPE_UNKNOWN;
            QVERIFY(api.getControllerType(id, type));
            QCOMPARE(type, RURIRER_CONTROLLERTYPE_BRIDGE);
            auto info = std::make_unique<_CONTROLLER_INFO>();
            QVERIFY(api.getControllerInfo(id, *info));
            QCOMPARE(int(info->bayCount), 4);
            // The second rebuild keeps the snapshot that change detection compares with.
            QCOMPARE(api.initializeAllControllerInfo(), 1);

            bench.sim().removeDisk(0, 2);
            _NOTIFICATION_GROUP group;
            std::memset(&group, 0, sizeof group);
            // The call fills the group that getControllerEvent takes next, so the two must run in
            // this order.
            QVERIFY(api.isDiskOrRaidStatusChanged(id, &group));
            _EVENT_TYPE events[10];
            std::memset(events, 0, sizeof events);
            int count = 0;
            auto snapshot = std::make_unique<_CONTROLLER_INFO>();
            QVERIFY(api.getControllerEvent(id, snapshot.get(), &group, events, &count, false) > 0);
            QCOMPARE(count, 1);
            QCOMPARE(events[0].code, 28);
            QCOMPARE(int(events[0].port), 2);
            // Asked again after the event: the facade's own record must show bay 2 empty, not just
            // the snapshot handed to the poll.
            QVERIFY(api.getControllerInfo(id, *info));
            QCOMPARE(int(info->sataPorts[2].state), 0);
        }
        DeviceFamilies::setBridge(nullptr);
    }

    void snapshotCarriesTheHostDisksOfItsOwnSlots()
    {
        // Two enclosures on one host: partitioned disks with one mounted volume, and blank disks.
        BridgeBench bench;
        BridgeSim::EnclosureSetup partitioned;
        partitioned.layout = BridgeSim::Layout::Mbr;
        bench.sim().addEnclosure(partitioned);
        bench.sim().addEnclosure({});
        halvdesk::test::HostFixture host(bench.sim().root(), false);
        // sdc1 is device 8:33, as each sd disk takes 16 minor numbers: sdc starts at 32, and its
        // first partition adds 1.
        host.setMounts({ { QStringLiteral("sdc1"), QStringLiteral("8:33"), QStringLiteral("/media/Photos"),
                           QStringLiteral("ext4") } });
        host.addLabel(QStringLiteral("Photos"), QStringLiteral("sdc1"));
        // A fixed figure stands in for real file system usage, so the used bytes can be compared
        // exactly.
        HostPlatform::MountTable::setUsageProbe([](const QString &) { return quint64(123456789); });
        QVERIFY(bench.harness.start());
        QCOMPARE(bench.registry.discover(), 2);

        for (int e = 0; e < 2; ++e) {
            auto info = std::make_unique<_CONTROLLER_INFO>();
            QVERIFY(bench.registry.manager(bench.sim().deviceId(e))->getControllerInfo(info.get()));
            QCOMPARE(int(info->raidHostDiskCount), 4);
            for (int p = 0; p < 4; ++p) {
                // Each enclosure takes five letters, four of them for its disks: the first has sdb
                // to sde, the second sdg to sdj. The mounted sdc is thus slot 1 of enclosure 0.
                const QString name = QStringLiteral("sd") + QChar('b' + e * 5 + p);
                const _SATA_PORT &port = info->sataPorts[p];
                const bool mounted = e == 0 && p == 1;
                QCOMPARE(int(port.hostDiskNumber), HostPlatform::DiskNumbering::numberOf(name));
                QCOMPARE(int(info->raidHostDisks[p]), int(port.hostDiskNumber));
                // 1: a usable volume, 2: partitioned without one, 0: blank.
                QCOMPARE(int(port.hostDiskState), mounted ? 1 : e == 0 ? 2 : 0);
                QCOMPARE(quint64(port.hostDiskUsed), mounted ? quint64(123456789) : quint64(0));
            }
            // The slot after the four disks must read -1, so that it can't pass for a host disk
            // number.
            QCOMPARE(int(info->sataPorts[4].hostDiskNumber), -1);
            QCOMPARE(int(info->volumeCount), e == 0 ? 1 : 0);
            QCOMPARE(int(info->mountedCount), e == 0 ? 1 : 0);
            if (e == 0)
                QCOMPARE(QByteArray(info->volumeNames[0]), QByteArray("Photos"));
        }
        HostPlatform::MountTable::setUsageProbe({});
    }

    void hostViewReadingGivesItsThreadBackAllCpus()
    {
        // The reading keeps off the requester's CPU; the pool's thread must not stay confined.
        cpu_set_t all;
        QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
        if (CPU_COUNT(&all) < 2)
            QSKIP("one CPU: nothing to keep off");
        halvdesk::test::HostFixture fx;
        QThreadPool *pool = QThreadPool::globalInstance();
        QVERIFY(pool->waitForDone(10000)); // ends the pool's threads: the next one serves both tasks
        const int threads = pool->maxThreadCount();
        // With a single thread allowed, the affinity check below runs on the thread that did the
        // reading.
        pool->setMaxThreadCount(1);
        QVERIFY(JMHostDiskView::readInBackground(0x02100000u).get().slotDisks().isEmpty());
        cpu_set_t after;
        // Cleared first, so a failed affinity query leaves an empty mask that can't equal the full
        // one.
        CPU_ZERO(&after);
        pool->start([&after] { sched_getaffinity(0, sizeof after, &after); });
        // The task writes to a local by reference, so it must have ended before the mask is
        // compared.
        QVERIFY(pool->waitForDone(10000));
        pool->setMaxThreadCount(threads);
        QVERIFY(CPU_EQUAL(&after, &all));
    }
};

HALVDESK_TEST_MAIN(TestBridgeFacade)
#include "tst_bridge_facade.moc"
