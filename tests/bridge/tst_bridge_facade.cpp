// The facade routes emulated bridge enclosures through JMBridgeFamily: rebuild, snapshot, poll, events.
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "CZELKRaidAPI.h"
#include "DeviceFamilies.h"
#include "JMBridgeFamily.h"

#include <cstring>
#include <memory>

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
            QVERIFY(api.isDiskOrRaidStatusChanged(id, &group));
            _EVENT_TYPE events[10];
            std::memset(events, 0, sizeof events);
            int count = 0;
            auto snapshot = std::make_unique<_CONTROLLER_INFO>();
            QVERIFY(api.getControllerEvent(id, snapshot.get(), &group, events, &count, false) > 0);
            QCOMPARE(count, 1);
            QCOMPARE(events[0].code, 28);
            QCOMPARE(int(events[0].port), 2);
            QVERIFY(api.getControllerInfo(id, *info));
            QCOMPARE(int(info->sataPorts[2].state), 0);
        }
        DeviceFamilies::setBridge(nullptr);
    }
};

HALVDESK_TEST_MAIN(TestBridgeFacade)
#include "tst_bridge_facade.moc"
