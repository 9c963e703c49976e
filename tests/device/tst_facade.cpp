/*
 * Runs the CZELKRaidAPI facade against fake enclosures and checks its registry, its routing by
 * device id, its cached records and its long waits. A typical test sets up a fake, has
 * initializeAllControllerInfo build the registry from it, changes the fake and then compares what
 * the facade caches, returns or passes on to the manager. An edit of a fake reaches the facade's
 * cached record only through a rebuild or one of the refresh calls, so the order of those steps is
 * what many tests are about. Tests of locking run the facade on their own threads with a time
 * limit, and tests of restarts and time stamps run on a fake clock. The facade and the two
 * enclosure families are shared by all tests as members, but made anew for each.
 */
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "FakeClock.h"
#include "FirmwareResult.h"
#include "RuriRerUtilsServices.h"
#include "Wait.h"
#include "device/FakeDeviceManager.h"

#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <csignal>
#include <sys/resource.h>

using namespace halvdesk::test;

namespace {

constexpr std::uint16_t kBridgeProduct = 0x0013;
constexpr std::uint16_t kControllerProduct = 0x0200;

// Bridge fakes carry no address: they enter the registry through FakeBridgeFamily::setEnclosures
// alone. A controller fake has to be added to its family under an address and that address also
// has to be in the facade's list.
FakeEnclosurePtr bridgeEnclosure(const QString &id, std::uint16_t product = kBridgeProduct)
{
    return FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_BRIDGE, product);
}

// The address goes into the record that the facade caches, and tests pass the same one to
// addEnclosure and updateCTDevIPPortInfo. The facade can then match a vanished address to the
// enclosure. The MAC and port set here are the ones lostControllerEnclosureIsReprobed expects back
// from the record.
FakeEnclosurePtr controllerEnclosure(const QString &id, const QString &address)
{
    auto enclosure = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_CONTROLLER, kControllerProduct);
    enclosure->editSnapshot([&](_CONTROLLER_INFO &info) {
        RuriRer::setText(info.ipAddress, sizeof info.ipAddress, address);
        RuriRer::setFullText(info.macAddress, sizeof info.macAddress, QStringLiteral("00:11:22:33:44:55"));
        info.port = 80;
    });
    return enclosure;
}

// Stands for an entry that discovery made. It names an interface but sets no enclosure MAC, which
// is how a test can tell it from an entry the rebuild writes, where it is the other way round.
CTDEVICEINFO device(int port)
{
    CTDEVICEINFO info;
    info.port = port;
    info.interfaceName = QStringLiteral("eth1");
    return info;
}

// Puts the ids into consecutive places with a current value of 100. The rest stays zero, and an id
// of 0 ends the list, so { 1, 0, 194 } gives a table whose third entry lies behind its end. There
// is no bound check: the caller must not pass more ids than the table has attributes.
_SMART_INFO smartTable(std::initializer_list<unsigned char> ids)
{
    _SMART_INFO table;
    std::memset(&table, 0, sizeof table);
    int k = 0;
    for (unsigned char id : ids) {
        table.attributes[k].id = id;
        table.attributes[k].current = 100;
        ++k;
    }
    return table;
}

/// Host disk states for the volume scan.
class FakeUtilsServices : public RuriRerUtilsServices
{
public:
    // Installs itself for as long as the object lives, so a test declares it as a local before the
    // scan it is meant for. Two at once would disturb each other, since the first one destroyed
    // clears the instance.
    FakeUtilsServices() { RuriRerUtilsServices::setInstance(this); }
    ~FakeUtilsServices() override { RuriRerUtilsServices::setInstance(nullptr); }
    // A disk number without an entry in states reads as state 0, so a test lists only the disks
    // that matter to it. Both outputs are written on every call.
    void getDiskInformation(int diskNumber, int &state, unsigned long long &used) const override
    {
        state = states.value(diskNumber, 0);
        used = 0;
    }
    // Host disk number to state; tests assign it directly.
    QMap<int, int> states;
};

} // namespace

// Qt Test runs the private slots, calling init before and cleanup after each of them and each data
// row. A slot ending in _data only supplies the rows for the slot of the same name. Helpers must
// stay outside the slots section or they would be run as tests.
class TestFacade : public QObject
{
    Q_OBJECT

private:
    // The facade is declared last so that even the implicit destruction, which goes in reverse
    // order, removes it before the families.
    std::unique_ptr<FakeBridgeFamily> m_bridge;
    std::unique_ptr<FakeControllerFamily> m_controller;
    std::unique_ptr<CZELKRaidAPI> m_api;

    // Replaces the bridge family's list and rebuilds the registry. The comparison expects the
    // bridges to be the only enclosures, so it fails if a controller enclosure is registered as
    // well. A failed QCOMPARE leaves only this helper, not the calling test.
    void registerBridges(const QList<FakeEnclosurePtr> &enclosures)
    {
        m_bridge->setEnclosures(enclosures);
        QCOMPARE(m_api->initializeAllControllerInfo(), enclosures.size());
    }

private slots:
    // The facade is not handed the families, so they are made first and are there by the time it
    // looks for enclosures.
    void init()
    {
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_controller = std::make_unique<FakeControllerFamily>();
        m_api = std::make_unique<CZELKRaidAPI>();
    }

    // Reverse order of init: the facade lets go of its managers while both families still exist.
    void cleanup()
    {
        m_api.reset();
        m_controller.reset();
        m_bridge.reset();
    }

    // --- registry ---

    void rebuildOrdersByIdAndReplacesEverything()
    {
        // Registered as Q1, A9 on purpose: the ids have to come out sorted, so A9 gets index 0 and
        // Q1 index 1 whatever order the family gives.
        auto q1 = bridgeEnclosure(QStringLiteral("Q1"));
        auto a9 = bridgeEnclosure(QStringLiteral("A9"));
        registerBridges({ q1, a9 });

        QCOMPARE(m_api->getDeviceSNList(), QStringList({ QStringLiteral("A9"), QStringLiteral("Q1") }));
        QCOMPARE(m_api->getCurrentControllerID(QStringLiteral("A9")), 0);
        QCOMPARE(m_api->getCurrentControllerID(QStringLiteral("Q1")), 1);
        QCOMPARE(m_api->getCurrentControllerID(QStringLiteral("Z")), -1);
        // With two enclosures the valid indexes are 0 and 1, so -1 and 2 are the nearest ones
        // outside on either side. Both give an empty id.
        QCOMPARE(m_api->getDeviceSN(-1), QString());
        QCOMPARE(m_api->getDeviceSN(2), QString());

        _CONTROLLER_INFO list[3];
        // A null list gives 0 although it claims room for three. With room for one, only the first
        // of the two records is copied and the return value is the number copied, not the number
        // registered.
        QCOMPARE(m_api->getControllerInfoList(nullptr, 3), 0);
        QCOMPARE(m_api->getControllerInfoList(list, 1), 1);
        QCOMPARE(RuriRer::textOf(list[0].deviceId, sizeof list[0].deviceId), QStringLiteral("A9"));

        // Every rebuild makes new managers and deletes the old ones.
        registerBridges({ q1 });
        QCOMPARE(q1->managersMade.load(), 2);
        QCOMPARE(q1->managersDeleted.load(), 1);
        QCOMPARE(a9->managersDeleted.load(), 1);
        QVERIFY(!m_api->isDeviceExisted(QStringLiteral("A9")));

        registerBridges({});
        QCOMPARE(m_api->getControllerNumber(), 0);
        QCOMPARE(m_api->getDeviceSN(0), QString());
        _RURIRER_SYSTEM_INFO info;
        QVERIFY(!m_api->getSystemInfo(QStringLiteral("Q1"), info));

        _CONTROLLER_INFO record;
        // The pattern shows that a failed lookup clears the caller's record: had it been left
        // alone, the id and product number would still hold 0xAB bytes.
        std::memset(&record, 0xAB, sizeof record);
        QVERIFY(!m_api->getControllerInfo(QStringLiteral("Q1"), record));
        QCOMPARE(RuriRer::textOf(record.deviceId, sizeof record.deviceId), QString());
        QCOMPARE(val(record.productId), std::uint16_t(0));
    }

    // One rebuild has to read the S.M.A.R.T. tables and the system information without any further
    // refresh call. Port 1 is given a disk state so that its table is read; 194 is the third id
    // and so ends up at index 2.
    void rebuildFillsSmartAndCaches()
    {
        auto box = bridgeEnclosure(QStringLiteral("B1"));
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.sataPorts[1].state = 1; });
        box->setSmart(1, smartTable({ 1, 5, 194 }));
        _RURIRER_SYSTEM_INFO health {};
        health.valid = 1;
        health.temperature = 41;
        box->setSystemInfo(health);
        // A failed reading of the system information does not keep an enclosure out of the
        // registry: both are counted, but getSystemInfo fails for B2 because nothing was cached
        // for it.
        auto silent = bridgeEnclosure(QStringLiteral("B2"));
        silent->systemInfoOk = false;
        registerBridges({ box, silent });

        _CONTROLLER_INFO record;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B1"), record));
        QCOMPARE(record.smart.disks[1].attributes[2].id, static_cast<unsigned char>(194));
        QCOMPARE(box->callCount(QStringLiteral("updateDiskFormatType")), 1);

        _RURIRER_SYSTEM_INFO cached;
        QVERIFY(m_api->getSystemInfo(QStringLiteral("B1"), cached));
        QCOMPARE(val(cached.temperature), static_cast<unsigned char>(41));
        QVERIFY(!m_api->getSystemInfo(QStringLiteral("B2"), cached));
    }

    void lostControllerEnclosureIsReprobed()
    {
        // The same address is used in the record, in the family and in the discovered list,
        // because the facade finds the lost enclosure again through the address in its record.
        const QString address = QStringLiteral("10.0.0.5");
        auto ct = controllerEnclosure(QStringLiteral("CT1"), address);
        m_controller->addEnclosure(address, ct);
        m_api->updateCTDevIPPortInfo({ { address, device(80) } });
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);

        // Discovery lost it: its running request is cut short, and the next rebuild asks it directly.
        m_api->updateCTDevIPPortInfo({});
        QCOMPARE(ct->callCount(QStringLiteral("abort")), 1);
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);
        // The list was empty before the rebuild, so this entry was written by the rebuild. Its
        // port and MAC come from the enclosure's record, and the interface name is empty because
        // only discovery supplied one.
        const QMap<QString, CTDEVICEINFO> addresses = m_api->getCTDevIPPortInfo();
        QVERIFY(addresses.contains(address));
        QCOMPARE(addresses.value(address).port, 80);
        QVERIFY(addresses.value(address).interfaceName.isEmpty());
        QCOMPARE(addresses.value(address).enclosureMac, QStringLiteral("00:11:22:33:44:55"));

        // One that no longer answers is left to discovery.
        m_api->clearCTDevIPPortInfo();
        ct->alive = false;
        QCOMPARE(m_api->initializeAllControllerInfo(), 0);
        QVERIFY(m_api->getCTDevIPPortInfo().isEmpty());
    }

    void silentEnclosureIsGoneOnlyOffItsLink_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("listedMac"); // discovery's MAC at its address; empty: not listed there
        QTest::addColumn<bool>("refuses");
        // Holds for the controller enclosure only. What is expected of the bridge follows from the
        // first column alone, as the test compares it with !answers.
        QTest::addColumn<bool>("gone");
        const QString own = QStringLiteral("00:11:22:33:44:55");
        QTest::newRow("answers") << true << own << false << false;
        QTest::newRow("silent on its link") << false << own << false << false;
        QTest::newRow("silent, its MAC written otherwise") << false << own.toLower() << false << false;
        QTest::newRow("silent, discovery lost it") << false << QString() << false << true;
        QTest::newRow("silent, another device at its address")
            << false << QStringLiteral("00:11:22:33:44:99") << false << true;
        QTest::newRow("refuses the password") << false << own << true << true;
    }

    // An enclosure that does not answer is gone once discovery no longer lists it where it was registered,
    // or when it refuses the password (the rebuild tells that); on its link, it is only not answering.
    void silentEnclosureIsGoneOnlyOffItsLink()
    {
        QFETCH(bool, answers);
        QFETCH(QString, listedMac);
        QFETCH(bool, refuses);
        QFETCH(bool, gone);
        // A bridge enclosure has no link: one that does not answer is gone.
        auto bridge = bridgeEnclosure(QStringLiteral("BR1"));
        registerBridges({ bridge });
        bridge->alive = answers;
        QCOMPARE(m_api->isGone(QStringLiteral("BR1"), 3000), !answers);
        // An id that was never registered counts as gone too, so a caller cannot wait for it.
        QVERIFY(m_api->isGone(QStringLiteral("nothing"), 3000));

        const QString address = QStringLiteral("10.0.0.5");
        auto ct = controllerEnclosure(QStringLiteral("CT1"), address);
        m_controller->addEnclosure(address, ct);
        CTDEVICEINFO found = device(80);
        found.enclosureMac = QStringLiteral("00:11:22:33:44:55");
        m_api->updateCTDevIPPortInfo({ { address, found } });
        // BR1 and CT1 make two, also in the rows where the bridge has stopped answering: the
        // rebuild still registers it. The controller enclosure is silenced only further down,
        // because it has to answer here to get registered.
        QCOMPARE(m_api->initializeAllControllerInfo(), 2);
        QMap<QString, CTDEVICEINFO> listed;
        // An empty MAC leaves the map empty, which is the case of discovery no longer listing the
        // address. Otherwise the same address stays listed with the MAC from the row.
        if (!listedMac.isEmpty()) {
            found.enclosureMac = listedMac;
            listed.insert(address, found);
        }
        m_api->updateCTDevIPPortInfo(listed);
        ct->alive = answers;
        ct->refusesSignIn = refuses;
        QCOMPARE(m_api->isGone(QStringLiteral("CT1"), 3000), gone);
    }

    void enclosureWithoutAddressIsNeverReprobed()
    {
        auto ct = controllerEnclosure(QStringLiteral("CT2"), QString());
        ct->registeredAtItsAddress = false;
        m_controller->addEnclosure(QStringLiteral("10.0.0.9"), ct);
        m_api->updateCTDevIPPortInfo({ { QStringLiteral("10.0.0.9"), device(80) } });
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);
        m_api->clearCTDevIPPortInfo();
        ct->clearCalls();
        QCOMPARE(m_api->initializeAllControllerInfo(), 0);
        QCOMPARE(ct->callCount(QStringLiteral("checkIsAlive(5000)")), 0);
    }

    // Both enclosures are registered and the second list leaves out only 10.0.0.1. CTA gets
    // exactly one abort, and CTB, whose address stays, must not have its running request cut
    // short.
    void abortOnlyReachesEnclosuresAtTheVanishedAddress()
    {
        auto a = controllerEnclosure(QStringLiteral("CTA"), QStringLiteral("10.0.0.1"));
        auto b = controllerEnclosure(QStringLiteral("CTB"), QStringLiteral("10.0.0.2"));
        m_controller->addEnclosure(QStringLiteral("10.0.0.1"), a);
        m_controller->addEnclosure(QStringLiteral("10.0.0.2"), b);
        m_api->updateCTDevIPPortInfo(
            { { QStringLiteral("10.0.0.1"), device(80) }, { QStringLiteral("10.0.0.2"), device(80) } });
        QCOMPARE(m_api->initializeAllControllerInfo(), 2);
        m_api->updateCTDevIPPortInfo({ { QStringLiteral("10.0.0.2"), device(80) } });
        QCOMPARE(a->callCount(QStringLiteral("abort")), 1);
        QCOMPARE(b->callCount(QStringLiteral("abort")), 0);
    }

    void rebuildEndsRaidConfigurationOfItsEnclosure()
    {
        auto box = bridgeEnclosure(QStringLiteral("X"));
        registerBridges({ box });
        _RAID_VOLUME group {};
        QVERIFY(m_api->configureRaid(QStringLiteral("X"), 1, &group, 0, nullptr, 1));
        QVERIFY(m_api->isRaidConfigure());
        QCOMPARE(m_api->configuringDeviceId(), QStringLiteral("X"));

        // A rebuild that does not find X keeps the configuration marked, as the enclosure may only
        // be away for the moment. The rebuild that registers X again clears both the flag and the
        // id.
        registerBridges({});
        QVERIFY(m_api->isRaidConfigure());
        registerBridges({ box });
        QVERIFY(!m_api->isRaidConfigure());
        QCOMPARE(m_api->configuringDeviceId(), QString());
    }

    // --- locks and flags ---

    void handleFlagIsATestAndSet()
    {
        // Taking the flag succeeds only while it is free, so the second attempt fails. Releasing
        // it returns true even when it is already free, which lets a caller release without asking
        // first.
        QVERIFY(m_api->lockHandle(true));
        QVERIFY(!m_api->lockHandle(true));
        QVERIFY(m_api->isHandleLocked());
        QVERIFY(m_api->lockHandle(false));
        QVERIFY(m_api->lockHandle(false));
        QVERIFY(!m_api->isHandleLocked());

        std::atomic<int> winners { 0 };
        std::atomic<bool> go { false };
        auto taker = [&] {
            // Both threads spin until go is set so that they reach the flag at nearly the same
            // time. Both may then see it free in isHandleLocked, so that check alone proves
            // nothing; lockHandle(true) has to test and set in one step to leave exactly one
            // winner.
            while (!go.load()) { }
            if (!m_api->isHandleLocked() && m_api->lockHandle(true))
                ++winners;
        };
        std::thread first(taker);
        std::thread second(taker);
        go = true;
        first.join();
        second.join();
        QCOMPARE(winners.load(), 1);
    }

    // With no configuration running, any id counts as completed, even an unregistered one.
    // Lowering the change flag ends isRaidConfigure but keeps the device id; setConfigRAIDFinish
    // is what clears the id as well.
    void configurationFlags()
    {
        QVERIFY(m_api->isDeviceConfigCompleted(QStringLiteral("anything")));
        auto box = bridgeEnclosure(QStringLiteral("X"));
        registerBridges({ box });
        _RAID_VOLUME group {};
        m_api->configureRaid(QStringLiteral("X"), 1, &group, 0, nullptr, 1);
        m_api->setRaidConfigureChange(false);
        QVERIFY(!m_api->isRaidConfigure());
        QCOMPARE(m_api->configuringDeviceId(), QStringLiteral("X"));
        m_api->setConfigRAIDFinish();
        QCOMPARE(m_api->configuringDeviceId(), QString());
        QVERIFY(!m_api->isDuringConfigRAID());
    }

    // --- routing ---

    void unregisteredIdsGetFixedAnswers()
    {
        // Each routed method has its own answer for an id without a manager, and the values
        // differ: 1 for the set-up calls, 2 for a trim change, -2 for the version comparison and
        // -1 for a firmware update. Callers compare with these numbers, so they must not be made
        // uniform.
        const QString id = QStringLiteral("nobody");
        QCOMPARE(m_api->preInitDeviceCheck(id), 1);
        QCOMPARE(m_api->setEnclosureSSDTrim(id, SSDTRIM_ENABLED), 2);
        QCOMPARE(m_api->compareFWVersion(id, QStringLiteral("1"), FW_FILE_JMB393), -2);
        QCOMPARE(m_api->updateFirmware(id, nullptr), -1);
        QCOMPARE(m_api->runInitDevice(id), 1);
        QCOMPARE(m_api->runRecoverDevice(id), 1);
        QCOMPARE(m_api->getDeviceInitState(id), 0);
        QVERIFY(!m_api->checkIsAlive(id, 10));
        QVERIFY(!m_api->isDevEjectable(id));
        QCOMPARE(m_api->getEnclosureName(id), QString());
        QCOMPARE(m_api->getDiskFreeCapacity(id, 0), 0u);

        // Output parameters are treated in two ways when the id is unknown. The trim status, the
        // port and the free disk list keep what the caller had in them, while the vendor limits
        // and the S.M.A.R.T. table are cleared. The 0x5A pattern makes the difference visible.
        SSDTRIM_STATUS trim = SSDTRIM_ENABLED;
        QVERIFY(!m_api->getEnclosureSSDTrim(id, trim));
        QCOMPARE(trim, SSDTRIM_ENABLED);
        _SATA_PORT slot;
        std::memset(&slot, 0x5A, sizeof slot);
        m_api->getSATAInfo(id, 0, &slot);
        QCOMPARE(slot.state, static_cast<unsigned char>(0x5A));
        _DISK_SPACE disks;
        std::memset(&disks, 0x5A, sizeof disks);
        QCOMPARE(m_api->getAvailFreeDisks(id, &disks, true), 0);
        QCOMPARE(disks.ports[0], static_cast<unsigned char>(0x5A));
        _RURIRER_VENDOR_LIMITS limits;
        std::memset(&limits, 0x5A, sizeof limits);
        QVERIFY(!m_api->getVendorLimitInfo(id, limits));
        QCOMPARE(limits.temperatureAlert, static_cast<unsigned char>(0));
        _DISK_SMART_INFO_TABLE table;
        std::memset(&table, 0x5A, sizeof table);
        // Starts as true so that the later check proves the facade wrote false.
        bool changed = true;
        QVERIFY(!m_api->getAllDiskSmartInfo(id, &table, &changed));
        QVERIFY(!changed);
        QCOMPARE(table.disks[7].attributes[29].id, static_cast<unsigned char>(0));
    }

    // The counterpart to the unregistered id: the same calls now reach a manager whose answers
    // were left at their defaults. The pre-check gives 4 instead of 1, and the trim query succeeds
    // and overwrites the caller's value with SSDTRIM_NOT_SUPPORTED instead of leaving it.
    void defaultsOfAFamilyPassThrough()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        registerBridges({ box });
        const QString id = QStringLiteral("B");
        QCOMPARE(m_api->preInitDeviceCheck(id), 4);
        QCOMPARE(m_api->setEnclosureSSDTrim(id, SSDTRIM_ENABLED), 2);
        SSDTRIM_STATUS trim = SSDTRIM_ENABLED;
        QVERIFY(m_api->getEnclosureSSDTrim(id, trim));
        QCOMPARE(trim, SSDTRIM_NOT_SUPPORTED);
        QCOMPARE(m_api->getDeviceInitState(id), 0);
        QVERIFY(m_api->checkIsAlive(id, 3000));
        QCOMPARE(m_api->getModelName(id), QStringLiteral("enclosure-B")); // the enclosure name by default
    }

    void recordWritesFollowAcceptedChanges_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    // Each setter passes its value to the manager and writes it into the cached record only if the
    // manager accepted it. Otherwise the cache would show a setting the enclosure does not have.
    void recordWritesFollowAcceptedChanges()
    {
        QFETCH(bool, accepted);
        auto box = bridgeEnclosure(QStringLiteral("B"));
        _RURIRER_VENDOR_LIMITS limits {};
        limits.temperatureAlert = 50;
        box->setLimits(limits);
        _RURIRER_SYSTEM_INFO health {};
        health.fanMode = RURIRER_FAN_MODE_AUTO;
        box->setSystemInfo(health);
        registerBridges({ box });
        // Fills the cached vendor limits with the alert value 50. It comes before box->answer is
        // set, so a refused row starts from known cached values: 50 for the alert and automatic
        // for the fan.
        m_api->updateVendorLimit();
        box->answer = accepted;
        const QString id = QStringLiteral("B");

        QCOMPARE(m_api->setRebuildPriority(id, 2, 4), accepted);
        QCOMPARE(m_api->updateSSDOverPrivisionPercentage(id, STORAGE_TYPE_RAID, 3, 20), accepted);
        QCOMPARE(m_api->setEnclosureFanMode(id, RURIRER_FAN_MODE_HIGH), accepted);
        QCOMPARE(m_api->setTemperatureAlertValue(id, 60), accepted);

        // Priority 4 was meant for slot 2 and 20 percent for slot 3, so the two writes are read
        // back from different slots. In the refused row both still hold the 0 of the snapshot.
        _RAID_PORT raid;
        m_api->getRAIDInfo(id, 2, &raid);
        QCOMPARE(raid.resyncPriority, static_cast<unsigned char>(accepted ? 4 : 0));
        m_api->getRAIDInfo(id, 3, &raid);
        QCOMPARE(val(raid.overProvisioning), accepted ? 20 : 0);
        _RURIRER_SYSTEM_INFO cached;
        QVERIFY(m_api->getSystemInfo(id, cached));
        QCOMPARE(val(cached.fanMode), accepted ? RURIRER_FAN_MODE_HIGH : RURIRER_FAN_MODE_AUTO);
        _RURIRER_VENDOR_LIMITS cachedLimits;
        QVERIFY(m_api->getVendorLimitInfo(id, cachedLimits));
        QCOMPARE(cachedLimits.temperatureAlert, static_cast<unsigned char>(accepted ? 60 : 50));
    }

    void progressIsWrittenIntoTheRecord()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        registerBridges({ box });
        box->raidPercent = 37;
        box->patrolPercent = 12;
        // The result says whether the manager answered; the percentage itself goes into the cached
        // record. That is why it is read back through getRAIDInfo and getSATAInfo: 37 in RAID slot
        // 1 and 12 in disk slot 6.
        QVERIFY(m_api->updateRaidProgress(QStringLiteral("B"), 1));
        QVERIFY(m_api->updateDiskMediaPatrolProgress(QStringLiteral("B"), 6));
        _RAID_PORT raid;
        m_api->getRAIDInfo(QStringLiteral("B"), 1, &raid);
        QCOMPARE(val(raid.progress), 37);
        _SATA_PORT disk;
        m_api->getSATAInfo(QStringLiteral("B"), 6, &disk);
        QCOMPARE(val(disk.scanProgress), 12);
        // Out-of-range slots reach the manager but never write past the record.
        QVERIFY(m_api->updateRaidProgress(QStringLiteral("B"), 200));
        QVERIFY(m_api->updateDiskMediaPatrolProgress(QStringLiteral("B"), 9));
    }

    // The bit number has two uses in the test: it picks the facade call to make, and it is shifted
    // into the capability word. For 16 that word is 0x10000.
    void capabilityBitsGateOperations_data()
    {
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("managerCall");
        QTest::newRow("scrubbing") << 16 << QStringLiteral("scrubbingRAID");
        QTest::newRow("audio alert") << 19 << QStringLiteral("getBuzzerSetting");
        QTest::newRow("bad-block scan") << 17 << QStringLiteral("setDiskMediaPatrolling");
    }

    void capabilityBitsGateOperations()
    {
        QFETCH(int, bit);
        QFETCH(QString, managerCall);
        // Falls through to the media patrol for bit 17. A new row with another bit number needs
        // its own branch here, or it would test that call as well.
        auto call = [&] {
            const QString id = QStringLiteral("C");
            if (bit == 16)
                return m_api->scrubbingRAID(id, 0, false);
            if (bit == 19) {
                bool on = false;
                return m_api->getBuzzerSetting(id, on);
            }
            return m_api->setDiskMediaPatrolling(id, QStringLiteral("S1"), true);
        };
        auto box = bridgeEnclosure(QStringLiteral("C"));
        registerBridges({ box });
        // The snapshot has no capability bits yet, so the facade must refuse by itself. The call
        // count of 0 shows that the manager was not even asked.
        QVERIFY(!call());
        QCOMPARE(box->callCount(managerCall), 0);

        // The facade checks the bits in its cached record, so the edited snapshot takes effect
        // only after the second registration.
        box->editSnapshot([&](_CONTROLLER_INFO &info) { info.capabilities = 1u << bit; });
        registerBridges({ box });
        QVERIFY(call());
        QCOMPARE(box->callCount(managerCall), 1);
    }

    void ejectableAndRaidLimitDependOnTheFamily()
    {
        auto ct = controllerEnclosure(QStringLiteral("CT"), QStringLiteral("10.0.0.3"));
        auto bridge = bridgeEnclosure(QStringLiteral("BR"));
        m_controller->addEnclosure(QStringLiteral("10.0.0.3"), ct);
        m_api->updateCTDevIPPortInfo({ { QStringLiteral("10.0.0.3"), device(80) } });
        m_bridge->setEnclosures({ bridge });
        QCOMPARE(m_api->initializeAllControllerInfo(), 2);

        QVERIFY(!m_api->isDevEjectable(QStringLiteral("CT")));
        QVERIFY(m_api->isDevEjectable(QStringLiteral("BR")));
        // No rebuild is needed after this change: for a bridge the answer comes from the manager
        // on each call, not from the cached record.
        bridge->ejectable = false;
        QVERIFY(!m_api->isDevEjectable(QStringLiteral("BR")));
        QVERIFY(!m_api->isRAIDCntReachLimit(QStringLiteral("CT")));

        // Marking slot 7 valid turns both answers for the controller enclosure around: it becomes
        // ejectable and reaches its RAID limit. The bridge gets the same record and still does not
        // report the limit, so the rule depends on the family.
        auto validLast = [](_CONTROLLER_INFO &info) { info.raidPorts[7].valid = 1; };
        ct->editSnapshot(validLast);
        bridge->editSnapshot(validLast);
        m_api->initializeAllControllerInfo();
        QVERIFY(m_api->isDevEjectable(QStringLiteral("CT")));
        QVERIFY(m_api->isRAIDCntReachLimit(QStringLiteral("CT")));
        QVERIFY(!m_api->isRAIDCntReachLimit(QStringLiteral("BR")));
    }

    // Slots 1 and 5 are valid but only slot 1 has a host disk state. The results are packed lists
    // whose indexes array names the original slot: among the available groups slot 5 is entry 1,
    // among the unformatted ones it is entry 0.
    void listsAndCapacities()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            info.raidPorts[1].valid = 1;
            info.raidPorts[1].hostDiskState = 1;
            info.raidPorts[5].valid = 1;
            info.raidPorts[5].capacity = 555;
        });
        registerBridges({ box });
        const QString id = QStringLiteral("B");
        QCOMPARE(m_api->getDiskFreeCapacity(id, 2), 7u); // the low 32 bits of the 64-bit count

        _RURIRER_AVAIL_RAID_INFO raids;
        std::memset(&raids, 0, sizeof raids);
        QCOMPARE(m_api->getAvailRaids(id, &raids), 2);
        QCOMPARE(raids.indexes[1], static_cast<unsigned char>(5));
        QCOMPARE(raids.raidPorts[1].capacity, 555u);
        // A null list is allowed and only counts. Slot 1 drops out because its host disk state is
        // set, which leaves slot 5.
        QCOMPARE(m_api->getUnformattedRaids(id, nullptr), 1);
        QCOMPARE(m_api->getUnformattedRaids(id, &raids), 1);
        QCOMPARE(raids.indexes[0], static_cast<unsigned char>(5));

        _DISK_SPACE disks;
        std::memset(&disks, 0x5A, sizeof disks);
        QCOMPARE(m_api->getAvailFreeDisks(id, &disks, true), 1);
        QCOMPARE(disks.ports[0], static_cast<unsigned char>(3));
        QCOMPARE(disks.ports[1], static_cast<unsigned char>(0)); // the facade's own list, zeroed
        QCOMPARE(box->calls().last(), QStringLiteral("getAvailableFreeDisks(B,1)"));

        // A start value other than the expected one, so that the check shows the slot was written.
        uchar slot = 99;
        QVERIFY(m_api->getAvailRaidPort(id, slot));
        QCOMPARE(slot, uchar(7));
    }

    void firmwareVersionFitsItsField()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            RuriRer::setText(info.enclosureName, sizeof info.enclosureName, QStringLiteral("Name"));
        });
        registerBridges({ box });
        _CONTROLLER_INFO record;

        // An enclosure that gives no version yields an empty string rather than an error.
        box->setFirmwareVersion(QString());
        QCOMPARE(m_api->updateFWVersion(QStringLiteral("B")), QString());
        box->setFirmwareVersion(QStringLiteral("1.2.3"));
        QCOMPARE(m_api->updateFWVersion(QStringLiteral("B")), QStringLiteral("1.2.3"));
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), record));
        QCOMPARE(RuriRer::textOf(record.firmwareVersion, sizeof record.firmwareVersion),
                 QStringLiteral("1.2.3"));

        // These 24 characters do not fit the record's field: the first 19 are kept. The enclosure
        // name was set at the start and is compared afterwards to show that the long text did not
        // run into another field.
        box->setFirmwareVersion(QStringLiteral("0123456789abcdefghijKLMN"));
        m_api->updateFWVersion(QStringLiteral("B"));
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), record));
        QCOMPARE(RuriRer::textOf(record.firmwareVersion, sizeof record.firmwareVersion),
                 QStringLiteral("0123456789abcdefghi"));
        QCOMPARE(RuriRer::textOf(record.enclosureName, sizeof record.enclosureName), QStringLiteral("Name"));
    }

    // --- S.M.A.R.T. ---

    void smartRefreshQueriesMissingTemperatures()
    {
        // States 1, 2 and 4 make ports 0 to 2 count as disks. Each of them covers one reason for
        // or against asking for the temperature separately, and port 3 must not be asked for
        // anything although it has a table.
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            info.sataPorts[0].state = 1;
            info.sataPorts[1].state = 2;
            info.sataPorts[2].state = 4;
            info.sataPorts[3].state = 3; // not a disk
        });
        box->setSmart(0, smartTable({ 1, 0, 194 })); // 194 after the end of the list
        box->setSmart(1, smartTable({ 1, 190, 0 })); // a temperature attribute
        box->setSmart(2, smartTable({}), false); // read fails
        box->setSmart(3, smartTable({ 194 }));
        // Port n reports 30 + n degrees, so a value can be traced to its port: the 32 read back
        // below can only have come from port 2.
        for (int port = 0; port < 4; ++port)
            box->setTemperature(port, 30 + port);
        registerBridges({ box });

        // Registration has already read the tables once. Without clearing, its calls would be
        // mixed with those of the refresh under test.
        box->clearCalls();
        _DISK_SMART_INFO_TABLE table;
        bool changed = true;
        QVERIFY(m_api->getAllDiskSmartInfo(QStringLiteral("B"), &table, &changed));
        // The refresh read the same tables that registration cached, so nothing counts as changed,
        // not even port 2 whose read fails.
        QVERIFY(!changed);
        const QStringList calls = box->calls();
        QVERIFY(calls.contains(QStringLiteral("getDiskTemperature(0)")));
        QVERIFY(!calls.contains(QStringLiteral("getDiskTemperature(1)")));
        QVERIFY(calls.contains(QStringLiteral("getDiskTemperature(2)")));
        QVERIFY(!calls.contains(QStringLiteral("getDiskSmartInfo(3)")));
        QVERIFY(!calls.contains(QStringLiteral("getDiskTemperature(3)")));
        _SATA_PORT disk;
        m_api->getSATAInfo(QStringLiteral("B"), 2, &disk);
        QCOMPARE(val(disk.temperature), 32u);

        _SMART_INFO newer = smartTable({ 1, 190, 0 });
        // One attribute value going from 100 to 99 is enough to count as a change, and the new
        // table has to reach the cached record as well as the caller's table.
        newer.attributes[0].current = 99;
        box->setSmart(1, newer);
        QVERIFY(m_api->getAllDiskSmartInfo(QStringLiteral("B"), &table, &changed));
        QVERIFY(changed);
        _CONTROLLER_INFO record;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), record));
        QCOMPARE(record.smart.disks[1].attributes[0].current, static_cast<unsigned char>(99));
    }

    // --- change detection ---

    void faultComparison_data()
    {
        // The first column is the fault word already cached and the second is the one read next.
        // The last is the word handed to the caller, which has bits of its own for recoveries, so
        // it is not simply the difference of the two.
        QTest::addColumn<uint>("before");
        QTest::addColumn<uint>("now");
        QTest::addColumn<uint>("capabilities");
        QTest::addColumn<int>("fanModeBefore");
        QTest::addColumn<int>("fanModeNow");
        QTest::addColumn<uint>("report");

        // Set in the fan mode rows so that a report of 0 cannot be blamed on a missing capability.
        // A mode change from 0 is silent because there was no known mode before.
        const uint allCaps = (1u << 7) | (1u << 8) | (1u << 10) | (1u << 22) | (1u << 26);
        QTest::newRow("fan 1 fails") << 0u << 0x1u << 0u << 0 << 0 << 0x1u;
        QTest::newRow("fan 1 still failed") << 0x1u << 0x1u << 0u << 0 << 0 << 0u;
        // A new fault is reported with its own bit, a recovery with another: fan 1 raises 0x1 and
        // recovers as 0x20. A fault present in both words is not reported again.
        QTest::newRow("fan 1 recovers") << 0x1u << 0u << 0u << 0 << 0 << 0x20u;
        // 0x8001 becomes 0x1: fan 1 is failed in both words and adds nothing, while the cleared
        // 0x8000 is reported as 0x10000. That needs capability bit 26.
        QTest::newRow("cpu fan recovers, fan 1 still failed")
            << 0x8001u << 0x1u << (1u << 26) << 0 << 0 << 0x10000u;
        QTest::newRow("fan 2 without its bit") << 0u << 0x8u << 0u << 0 << 0 << 0u;
        // The same fault word as in the row before; capability bit 7 alone decides whether it is
        // reported.
        QTest::newRow("fan 2 with its bit") << 0u << 0x8u << (1u << 7) << 0 << 0 << 0x8u;
        QTest::newRow("fan 3") << 0x10u << 0u << (1u << 22) << 0 << 0 << 0x80u;
        // Both directions in one comparison: 0x800 has cleared and is reported as 0x1000, while
        // 0x200 is new and is reported as itself, which gives 0x1200.
        QTest::newRow("faults 9 and 11") << 0x800u << 0x200u << (1u << 10) << 0 << 0 << (0x200u | 0x1000u);
        // 0x6 holds both temperature bits, and the upper one hides the lower, so only 0x2 is
        // reported. The lower is reported by itself only when it comes alone.
        QTest::newRow("both temperatures rise") << 0u << 0x6u << 0u << 0 << 0 << 0x2u;
        QTest::newRow("warning only") << 0u << 0x4u << 0u << 0 << 0 << 0x4u;
        // Falling from 0x6 to 0x4 is silent, as the temperature is not normal yet. The recovery
        // 0x100 is reported when neither bit is left, as in the next row.
        QTest::newRow("upper clears, warning stays") << 0x6u << 0x4u << 0u << 0 << 0 << 0u;
        QTest::newRow("temperature normal") << 0x4u << 0u << 0u << 0 << 0 << 0x100u;
        QTest::newRow("fan mode from 0") << 0u << 0u << allCaps << 0 << 2 << 0u;
        QTest::newRow("fan mode switched") << 0u << 0u << allCaps << 2 << 3 << 0x4000u;
        QTest::newRow("fan mode without its bit") << 0u << 0u << 0u << 2 << 3 << 0u;
        // Fan 1 fails here just as in the first row, but with the top bit set in the new word no
        // fault is raised.
        QTest::newRow("sign bit blocks raising") << 0u << 0x80000001u << 0u << 0 << 0 << 0u;
    }

    // Registration caches the old word and mode. The fake then gets the new ones without a
    // rebuild, so isSystemInfoFaultChange has to read them itself and compare them with the cache.
    void faultComparison()
    {
        QFETCH(uint, before);
        QFETCH(uint, now);
        QFETCH(uint, capabilities);
        QFETCH(int, fanModeBefore);
        QFETCH(int, fanModeNow);
        QFETCH(uint, report);

        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([&](_CONTROLLER_INFO &info) { info.capabilities = capabilities; });
        _RURIRER_SYSTEM_INFO health {};
        health.faultBits = before;
        health.fanMode = RURIRER_FAN_MODE(fanModeBefore);
        box->setSystemInfo(health);
        registerBridges({ box });

        health.faultBits = now;
        health.fanMode = RURIRER_FAN_MODE(fanModeNow);
        box->setSystemInfo(health);
        // A value that no row expects, so that the rows with report 0 also prove that the output
        // was written. The return value is true exactly when the word is not 0.
        uint bits = 0xDEAD;
        QCOMPARE(m_api->isSystemInfoFaultChange(0, &bits), report != 0);
        QCOMPARE(bits, report);
    }

    void faultComparisonKeepsFanSpeedsAndIndexes()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        // Bit 7 is the capability for the second fan; its speed is checked along with the first.
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.capabilities = 1u << 7; });
        _RURIRER_SYSTEM_INFO health {};
        health.fanSpeeds[0] = 1200;
        health.fanSpeeds[1] = 900;
        box->setSystemInfo(health);
        registerBridges({ box });

        // A reading of 0 with no fault keeps the last good speed; with the fault the 0 is kept.
        health.fanSpeeds[0] = 0;
        health.fanSpeeds[1] = 0;
        box->setSystemInfo(health);
        uint bits = 0;
        QVERIFY(!m_api->isSystemInfoFaultChange(0, &bits));
        _RURIRER_SYSTEM_INFO cached;
        QVERIFY(m_api->getSystemInfo(QStringLiteral("B"), cached));
        QCOMPARE(val(cached.fanSpeeds[0]), 1200);
        QCOMPARE(val(cached.fanSpeeds[1]), 900);

        health.faultBits = 0x1;
        box->setSystemInfo(health);
        QVERIFY(m_api->isSystemInfoFaultChange(0, &bits));
        QVERIFY(m_api->getSystemInfo(QStringLiteral("B"), cached));
        QCOMPARE(val(cached.fanSpeeds[0]), 0);

        // A failed reading changes nothing and reports 0.
        box->systemInfoOk = false;
        // If the failed reading were used, this would look like fan 1 recovering. The cached word
        // still being 0x1 shows that it was not taken over.
        health.faultBits = 0;
        box->setSystemInfo(health);
        bits = 0xDEAD;
        QVERIFY(!m_api->isSystemInfoFaultChange(0, &bits));
        QCOMPARE(bits, 0u);
        QVERIFY(m_api->getSystemInfo(QStringLiteral("B"), cached));
        QCOMPARE(val(cached.faultBits), 0x1u);

        // Only index 0 is registered, so 12 and 1 both lie outside. Here the output stays
        // untouched, whereas a failed reading of a registered enclosure sets it to 0.
        bits = 0xBEEF;
        QVERIFY(!m_api->isSystemInfoFaultChange(12, &bits));
        QVERIFY(!m_api->isSystemInfoFaultChange(1, &bits));
        QCOMPARE(bits, 0xBEEFu);
    }

    // Registration caches disk state 1 and the table with id 194. The fake is changed afterwards
    // without a rebuild, so whatever is new in the record at the end was brought in by the event
    // poll, and whatever is old was kept by it.
    void eventPollRefreshesTheLeadingPartOnly()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.sataPorts[0].state = 1; });
        box->setSmart(0, smartTable({ 1, 194 }));
        registerBridges({ box });

        // The enclosure now reports another disk state and no S.M.A.R.T. table of its own.
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            info.sataPorts[0].state = 2;
            info.mountedCount = 3;
        });
        box->queueEvents(2, { box->event(27, 0, 0) });
        _NOTIFICATION_GROUP group {};
        // This call only fetches the group to ask for, here 2. The same group is then passed to
        // getControllerEvent, which delivers the events and refreshes the cached record.
        QVERIFY(m_api->isDiskOrRaidStatusChanged(QStringLiteral("B"), &group));
        QCOMPARE(int(group.group), 2);
        auto snapshot = std::make_unique<_CONTROLLER_INFO>();
        _EVENT_TYPE events[10] = {};
        int count = 0;
        QCOMPARE(m_api->getControllerEvent(QStringLiteral("B"), snapshot.get(), &group, events, &count, true),
                 1);
        QCOMPARE(count, 1);
        QCOMPARE(events[0].code, 27);

        _CONTROLLER_INFO record;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), record));
        QCOMPARE(int(record.sataPorts[0].state), 2);
        QCOMPARE(record.smart.disks[0].attributes[1].id, static_cast<unsigned char>(194)); // kept
        QCOMPARE(val(record.mountedCount), 0); // after smart: kept until the next volume scan
        // For an unregistered id the return value is 0, in contrast to the 1 for the poll above.
        QCOMPARE(
            m_api->getControllerEvent(QStringLiteral("nobody"), snapshot.get(), &group, events, &count, true),
            0);
    }

    void specificRefreshRereadsTheWholeRecord()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.sataPorts[3].state = 1; });
        registerBridges({ box });
        // Both changes are made after registration, so they are visible below only if the refresh
        // reads the record and the S.M.A.R.T. tables again.
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.bayCount = 4; });
        box->setSmart(3, smartTable({ 9, 194 }));
        QVERIFY(m_api->getSpecificControllerInfo(QStringLiteral("B")));
        _CONTROLLER_INFO record;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), record));
        QCOMPARE(val(record.bayCount), std::uint16_t(4));
        QCOMPARE(record.smart.disks[3].attributes[0].id, static_cast<unsigned char>(9));

        box->answer = false; // the re-read fails: the record stays
        box->editSnapshot([](_CONTROLLER_INFO &info) { info.bayCount = 2; });
        QVERIFY(!m_api->getSpecificControllerInfo(QStringLiteral("B")));
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), record));
        QCOMPARE(val(record.bayCount), std::uint16_t(4));
    }

    // The test's record has two valid slots, 2 with one member and 5 with two. The expected values
    // are the device and slot left in the caller's variables after the facade has corrected them.
    void currentSelection_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("raid");
        QTest::addColumn<int>("expectedDevice");
        QTest::addColumn<int>("expectedRaid");
        // Index 15 falls back to enclosure 0, and slot 255 moves to slot 5 rather than to slot 2.
        // A free slot such as 3 moves to 5 in the same way.
        QTest::newRow("out of range, none chosen") << 15 << 255 << 0 << 5;
        // 127 means that no slot is chosen and is kept, although valid slots exist.
        QTest::newRow("no slot stays") << 0 << 127 << 0 << 127;
        QTest::newRow("valid slot stays") << 0 << 2 << 0 << 2;
        QTest::newRow("free slot moves") << 0 << 3 << 0 << 5;
        // Index 4 has no enclosure, but it is left as it is, unlike 15. Only the slot is reset, to
        // 127.
        QTest::newRow("no enclosure at index") << 4 << 2 << 4 << 127;
    }

    void currentSelection()
    {
        QFETCH(int, device);
        QFETCH(int, raid);
        QFETCH(int, expectedDevice);
        QFETCH(int, expectedRaid);
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            info.raidPorts[2].valid = 1;
            info.raidPorts[2].memberCount = 1;
            info.raidPorts[5].valid = 1;
            info.raidPorts[5].memberCount = 2;
        });
        registerBridges({ box });
        // The two are passed by address and corrected in place, so the rows must stay within 0 to
        // 255.
        uchar d = uchar(device);
        uchar r = uchar(raid);
        m_api->setCurrentControllerInfo(&d, &r);
        QCOMPARE(int(d), expectedDevice);
        QCOMPARE(int(r), expectedRaid);
    }

    // --- host volumes ---

    void hostVolumesOfRaidGroupsAndFreeDisks()
    {
        FakeUtilsServices utils;
        FakeHostVolumes volumes;
        m_api->setHostVolumeLookup(&volumes);
        volumes.setVolumes(
            5,
            { { QStringLiteral("disk5s1"), QStringLiteral("Data"), QStringLiteral("/media/Data"),
                QStringLiteral("ext4") },
              { QStringLiteral("disk5s2"), QStringLiteral("Spare"), QString(), QStringLiteral("ext4") } });
        volumes.setVolumes(
            6, { { QStringLiteral("disk6s1"), QStringLiteral("Six"), QStringLiteral("/m/6"), QString() } });
        volumes.setVolumes(7,
                           { { QStringLiteral("disk7s1"), QStringLiteral("Seven"), QString(), QString() } });
        // Disks 5, 6 and 7 have the state of a disk with volumes. Disk 8 has another state and no
        // entry in the lookup, so it must add nothing to the records.
        utils.states = { { 5, 1 }, { 6, 1 }, { 7, 1 }, { 8, 2 } };

        auto raidBox = bridgeEnclosure(QStringLiteral("R"));
        raidBox->editSnapshot([](_CONTROLLER_INFO &info) {
            info.raidPorts[0].valid = 1;
            info.raidPorts[0].hostDiskNumber = 5;
        });
        auto freeBox = bridgeEnclosure(QStringLiteral("S"));
        freeBox->editSnapshot([](_CONTROLLER_INFO &info) {
            info.raidPorts[0].valid = 1;
            info.raidPorts[0].hostDiskNumber = 8; // partitions but no recognised volume
            info.sataPorts[1].hostDiskNumber = 7;
            info.sataPorts[2].hostDiskNumber = 6;
        });
        // Slot 1 lies on host disk 7 and slot 2 on host disk 6. The record therefore lists 7
        // before 6: the order is that of the slots, not of the disk numbers.
        freeBox->setSpareDisks({ 1, 2, 4 }); // slot 4 has no host disk and is left out
        registerBridges({ raidBox, freeBox });

        QStringList mounted;
        m_api->getControllerMountVolumeNames(mounted);
        // Only volumes with a mount path are listed. disk5s2 and disk7s1 have none and are missing
        // here, though disk5s2 still counts towards the volumes of R.
        QCOMPARE(mounted, QStringList({ QStringLiteral("disk5s1"), QStringLiteral("disk6s1") }));

        _CONTROLLER_INFO record;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("R"), record));
        QCOMPARE(val(record.volumeCount), 2);
        QCOMPARE(val(record.mountedCount), 1);
        QCOMPARE(val(record.raidHostDiskCount), 1);
        QCOMPARE(int(record.raidHostDisks[0]), 5);
        QCOMPARE(RuriRer::textOf(record.volumeNames[1], 32), QStringLiteral("Spare"));
        QVERIFY(m_api->getControllerInfo(QStringLiteral("S"), record));
        // The two spare disks count, while the RAID group on disk 8 does not, since no volume was
        // recognised there. Of their volumes only disk6s1 is mounted.
        QCOMPARE(val(record.raidHostDiskCount), 2);
        QCOMPARE(int(record.raidHostDisks[0]), 7);
        QCOMPARE(int(record.raidHostDisks[1]), 6);
        QCOMPARE(val(record.mountedCount), 1);

        QStringList texts;
        m_api->getDiskMountVolumeNames(QStringLiteral("R"), 5, texts);
        // The text is put together in another order than the lookup's fields: name, mount path,
        // device, format.
        QCOMPARE(texts.first(), QStringLiteral("Data|/media/Data|disk5s1|ext4"));
        // The list still holds the texts of the call before, so its being empty shows that an
        // unknown id clears it.
        m_api->getDiskMountVolumeNames(QStringLiteral("nobody"), 5, texts);
        QVERIFY(texts.isEmpty());

        // The pieces are filled in one step: a marker in a volume's name is part of the name.
        volumes.setVolumes(9,
                           { { QStringLiteral("disk9s1"), QStringLiteral("A%3"), QStringLiteral("/m"),
                               QStringLiteral("apfs") } });
        m_api->getDiskMountVolumeNames(QStringLiteral("R"), 9, texts);
        QCOMPARE(texts, QStringList(QStringLiteral("A%3|/m|disk9s1|apfs")));
        // The facade lives on until cleanup, but the lookup is a local of this test, so the
        // pointer is taken back before the object goes.
        m_api->setHostVolumeLookup(nullptr);
    }

    void formatRefreshCopiesIntoTheCallersCopy()
    {
        auto box = bridgeEnclosure(QStringLiteral("B"));
        registerBridges({ box });
        // Made after registration, so the facade's record and the copy taken from it still show no
        // volumes. Only the refresh below may bring them in.
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            info.volumeCount = 1;
            RuriRer::setText(info.volumeNames[0], 32, QStringLiteral("Vol"));
            info.volumeMounted[0] = 1;
            info.mountedCount = 1;
            info.raidHostDiskCount = 1;
            info.raidHostDisks[0] = 4;
        });
        _CONTROLLER_INFO copy;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), copy));
        QCOMPARE(val(copy.volumeCount), 0);
        QCOMPARE(val(copy.raidPorts[0].hostDiskState), 0);
        // The group's volume is mounted since the last rescan: its format and size come with the volumes.
        box->editSnapshot([](_CONTROLLER_INFO &info) {
            info.raidPorts[0].hostDiskState = 1;
            info.raidPorts[0].hostDiskUsed = 188000000000ull;
            info.sataPorts[3].hostDiskState = 2;
        });
        // The refresh has to write to two places: the caller's copy, which it gets by pointer, and
        // the facade's own record. The loop below compares both with the same values.
        QVERIFY(m_api->updateCtrDiskFormatType(&copy));
        QCOMPARE(val(copy.volumeCount), 1);
        QCOMPARE(RuriRer::textOf(copy.volumeNames[0], 32), QStringLiteral("Vol"));
        QCOMPARE(int(copy.raidHostDisks[0]), 4);
        _CONTROLLER_INFO registry;
        QVERIFY(m_api->getControllerInfo(QStringLiteral("B"), registry));
        QCOMPARE(val(registry.mountedCount), 1);
        for (const _CONTROLLER_INFO *record : { &copy, &registry }) {
            QCOMPARE(val(record->raidPorts[0].hostDiskState), 1);
            QCOMPARE(val(record->raidPorts[0].hostDiskUsed), std::uint64_t(188000000000ull));
            QCOMPARE(val(record->sataPorts[3].hostDiskState), 2);
        }
    }

    void registryChangesDuringARoutedCall_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("onAnotherThread");
        const QStringList changes
            = { QStringLiteral("address list"),      QStringLiteral("address gone"),
                QStringLiteral("addresses cleared"), QStringLiteral("set-up state"),
                QStringLiteral("rebuild"),           QStringLiteral("system information"),
                QStringLiteral("vendor limits"),     QStringLiteral("registry freed") };
        // All eight changes run in a nested event loop on the calling thread. The two rows added
        // after the loop repeat a rebuild and a lost address from a second thread, where the lock
        // is contended in another way.
        for (const QString &change : changes)
            QTest::newRow(qPrintable(change + QStringLiteral(", nested event loop"))) << change << false;
        QTest::newRow("rebuild, another thread") << QStringLiteral("rebuild") << true;
        QTest::newRow("address gone, another thread") << QStringLiteral("address gone") << true;
    }

    // A routed call may wait on its enclosure in a nested event loop (a request's wait, a box's exec).
    // What that loop lets in on the same thread (discovery, link changes, a rebuild, a page's refresh), or
    // another thread meanwhile, changes the registry without waiting for the call, and the manager the call
    // is in lives until the call ends; the next registry maintenance frees it.
    void registryChangesDuringARoutedCall()
    {
        QFETCH(QString, change);
        QFETCH(bool, onAnotherThread);
        auto ct = controllerEnclosure(QStringLiteral("CT"), QStringLiteral("10.0.0.6"));
        m_controller->addEnclosure(QStringLiteral("10.0.0.6"), ct);
        const QMap<QString, CTDEVICEINFO> addresses { { QStringLiteral("10.0.0.6"), device(80) } };
        m_api->updateCTDevIPPortInfo(addresses);
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);

        // A plain pointer and copies are captured because the change may run on another thread
        // and, if it gets stuck, after this function has returned.
        CZELKRaidAPI *api = m_api.get();
        const std::function<void()> changeRegistry = [api, change, addresses] {
            if (change == QLatin1String("address list"))
                api->updateCTDevIPPortInfo(addresses);
            else if (change == QLatin1String("address gone"))
                api->updateCTDevIPPortInfo({});
            else if (change == QLatin1String("addresses cleared"))
                api->clearCTDevIPPortInfo();
            else if (change == QLatin1String("set-up state"))
                api->setCTDeviceInitialised(QStringLiteral("10.0.0.6"), false);
            else if (change == QLatin1String("rebuild"))
                api->initializeAllControllerInfo();
            else if (change == QLatin1String("system information"))
                api->updateSystemInfo();
            else if (change == QLatin1String("vendor limits"))
                api->updateVendorLimit();
            else
                api->freeControllerInfo();
        };

        // Taken after registration, so that the count read during the call can be compared with a
        // known start.
        const int deletedBefore = ct->managersDeleted.load();
        // These flags are shared pointers because a caller that never finishes is detached and may
        // still touch them after the test has returned.
        auto inCall = std::make_shared<std::atomic<bool>>(true); // the rebuild's fresh manager runs it too
        auto deletedInCall = std::make_shared<std::atomic<int>>(-1);
        auto changed = std::make_shared<std::atomic<bool>>(false);
        ct->duringFormatUpdate = [ct, inCall, deletedInCall, changed, changeRegistry, onAnotherThread] {
            // The exchange lets only the first run through. Otherwise a rebuild started by the
            // hook would run the hook again through the new manager and nest without end.
            if (!inCall->exchange(false))
                return;
            if (onAnotherThread) {
                // The routed call stays open while the other thread works, so the change can
                // finish only if it does not wait for the call to end.
                std::thread other([&] {
                    changeRegistry();
                    *changed = true;
                });
                waitUntil([&] { return changed->load(); });
                other.join();
            } else {
                QEventLoop loop;
                // The loop as context object makes the change run on the thread that is inside the
                // routed call, with that call still on the stack. This is the case in which a lock
                // held across the call would block its own thread.
                QTimer::singleShot(0, &loop, [&] {
                    changeRegistry();
                    *changed = true;
                    loop.quit();
                });
                loop.exec();
            }
            *deletedInCall = ct->managersDeleted.load();
        };
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The call runs on a thread of its own so that the test can give up after 60 seconds
        // instead of hanging with it.
        std::thread caller([api, ct, done] {
            _CONTROLLER_INFO copy = ct->snapshot();
            api->updateCtrDiskFormatType(&copy);
            *done = true;
        });
        if (!waitUntil([&] { return done->load(); }, 60000)) {
            // A stuck thread can be neither joined nor destroyed while joinable: the first would
            // hang and the second would end the program.
            caller.detach();
            QFAIL("the registry change waits for the routed call's read lock for ever");
        }
        caller.join();
        // The hook holds a copy of ct and is stored in ct, so leaving it there would keep the
        // enclosure alive through itself.
        ct->duringFormatUpdate = nullptr;
        QVERIFY(changed->load());
        // The count has not moved, so the manager was still there when the call came back from the
        // change, even if the registry had already dropped it.
        QCOMPARE(deletedInCall->load(), deletedBefore);
        // This is the maintenance that frees what was held back. Afterwards as many managers have
        // been deleted as were made, so none has leaked.
        m_api->freeControllerInfo();
        QCOMPARE(ct->managersDeleted.load(), ct->managersMade.load());
    }

    void managerCallingBackUnderTheWriteLock_data()
    {
        QTest::addColumn<bool>("inDestructor");
        QTest::newRow("cache refill asks the manager") << false;
        QTest::newRow("rebuild destroys the old manager") << true;
    }

    // A manager asked while the registry is locked for writing, or destroyed by a rebuild, may call
    // back into the facade without waiting for the lock for ever.
    void managerCallingBackUnderTheWriteLock()
    {
        QFETCH(bool, inDestructor);
        auto box = bridgeEnclosure(QStringLiteral("B"));
        registerBridges({ box });
        auto seen = std::make_shared<std::atomic<int>>(-1);
        CZELKRaidAPI *api = m_api.get();
        // getControllerNumber needs the registry, so it stands for any call back into the facade.
        // It is stored in the hook for the case under test: asked for system information, or being
        // deleted.
        const std::function<void()> callBack = [api, seen] { *seen = api->getControllerNumber(); };
        (inDestructor ? box->duringManagerDeletion : box->duringSystemInfo) = callBack;

        auto done = std::make_shared<std::atomic<bool>>(false);
        // A rebuild is what deletes the old manager, and updateSystemInfo is what asks the present
        // one; each sets off the hook stored for its row.
        std::thread worker([api, inDestructor, done] {
            if (inDestructor)
                api->initializeAllControllerInfo();
            else
                api->updateSystemInfo();
            *done = true;
        });
        const bool finished = waitUntil([&] { return done->load(); }, 60000);
        // Cleared before anything else can end the test: cleanup destroys the facade, and deleting
        // its manager would otherwise call back into it once more.
        box->duringManagerDeletion = nullptr;
        box->duringSystemInfo = nullptr;
        if (!finished) {
            worker.detach();
            QFAIL("the call back waits for the registry lock for ever");
        }
        worker.join();
        // The starting -1 has been replaced by 1, so the call back ran and saw the one registered
        // enclosure.
        QCOMPARE(seen->load(), 1);
    }

    // --- restart wait ---

    // A controller enclosure's firmware update is followed to the firmware the enclosure runs once it
    // answers again, looked for from the first second: back with the new version (after its restart, or
    // after a lost answer, also one followed to its end), back with the old one, refusing the password, or
    // never back.
    void firmwareOutcomeOnceTheEnclosureAnswers_data()
    {
        // managerResult is what the update call itself gives, back is what the enclosure shows
        // when it is looked for, and followed is what following the update gives. An empty back
        // means that it never returns.
        QTest::addColumn<int>("managerResult");
        QTest::addColumn<QString>("back");
        QTest::addColumn<int>("followed");
        QTest::addColumn<int>("expected");
        const int lost = FirmwareResult::AnswerLost;
        QTest::newRow("restarted, back with the new version") << 0 << "new" << 0 << 0;
        QTest::newRow("restarted, back with the old version")
            << 0 << "old" << 0 << FirmwareResult::NotInstalled;
        QTest::newRow("restarted, refuses the password")
            << 0 << "refuses" << 0 << FirmwareResult::SignInRefused;
        QTest::newRow("restarted, never back") << 0 << "" << 0 << FirmwareResult::NotSeenAgain;
        QTest::newRow("answer lost, back with the new version")
            << lost << "new" << 0 << FirmwareResult::InstalledOnceBack;
        QTest::newRow("answer lost, back running no update")
            << lost << "old" << FirmwareResult::NotUpdating << FirmwareResult::NotInstalled;
        // The enclosure comes back with the old version while still updating. Following it ends
        // with 0, and only then does the fake show the new version, so the outcome is an
        // installation. The next row ends with 19 instead, which is handed on unchanged.
        QTest::newRow("answer lost, followed to its end")
            << lost << "old" << 0 << FirmwareResult::InstalledOnceBack;
        QTest::newRow("answer lost, followed to its failure") << lost << "old" << 19 << 19;
        QTest::newRow("answer lost, never back") << lost << "" << 0 << FirmwareResult::NotSeenAgain;
    }

    void firmwareOutcomeOnceTheEnclosureAnswers()
    {
        QFETCH(int, managerResult);
        QFETCH(QString, back);
        QFETCH(int, followed);
        QFETCH(int, expected);
        FakeClock clock;
        // With real waiting capped at 0 the long waits pass on the fake clock alone, so the
        // durations below are fake time and the test itself is quick.
        clock.setRealWaitCapMs(0);
        FakeMainWindow window;
        m_api->setMainWindow(&window);
        const QString address = QStringLiteral("10.0.0.7");
        auto ct = controllerEnclosure(QStringLiteral("CT"), address);
        ct->setFirmwareVersion(QStringLiteral("5.1.0.2301"));
        ct->firmwareResult = managerResult;
        ct->followFirmwareResult = followed;
        m_controller->addEnclosure(address, ct);
        m_api->updateCTDevIPPortInfo({ { address, device(80) } });
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);

        // The enclosure answers again as soon as it is looked for; an update followed to its end leaves
        // it running the new firmware.
        bool absentMeanwhile = false;
        // Runs each time the facade asks the window for a discovery. It first notes whether CT was
        // out of the registry, since the facade must not go on using it during the restart. Then
        // it rebuilds, which is how the enclosure comes back; the row without a return leaves
        // before that.
        window.onDiscoveryRequest = [&] {
            absentMeanwhile = absentMeanwhile || !m_api->isDeviceExisted(QStringLiteral("CT"));
            if (back.isEmpty())
                return;
            if (back == QLatin1String("new") || ct->callCount(QStringLiteral("followFirmwareUpdate")) > 0)
                ct->setFirmwareVersion(QStringLiteral("5.2.0.2402"));
            ct->refusesSignIn = back == QLatin1String("refuses");
            m_api->initializeAllControllerInfo();
        };
        QVERIFY(m_api->lockHandle(true)); // the worker's busy token
        const qint64 started = clock.monotonicMs();
        QCOMPARE(m_api->updateFirmware(QStringLiteral("CT"), nullptr), expected);
        const qint64 took = clock.monotonicMs() - started;
        QVERIFY(absentMeanwhile);
        if (back.isEmpty()) {
            // Looked for every 15 s for the whole wait, about 11 minutes.
            QVERIFY2(took >= 661 * 1000, qPrintable(QString::number(took)));
            // The first look comes after about a second and 44 more follow at 15 second intervals:
            // 1 + 44 × 15 = 661 seconds for 45 requests.
            QCOMPARE(window.discoveryRequests.load(), 45);
        } else {
            // Told within seconds of its answer (and the bar's run to its end), not after a fixed wait.
            QVERIFY2(took <= 15000, qPrintable(QString::number(took)));
        }
        // Following is needed only when the answer was lost and the enclosure still shows the old
        // version. With the new version the outcome is already known.
        QCOMPARE(ct->callCount(QStringLiteral("followFirmwareUpdate")),
                 managerResult == FirmwareResult::AnswerLost && back == QLatin1String("old") ? 1 : 0);
        const bool installed = FirmwareResult::installed(expected);
        // The progress is run to its end only for an installed update; after a failure it must not
        // show 100.
        QCOMPARE(ct->callCount(QStringLiteral("finishProgress")), installed ? 1 : 0);
        if (installed)
            QCOMPARE(m_api->firmwareUpdateProgressPercentage(QStringLiteral("CT")), 100);
        QVERIFY(!m_api->lockHandle(true)); // handed back to the caller
        m_api->setMainWindow(nullptr);
    }

    void restartWaitEndsWithTheWindowsExit_data()
    {
        QTest::addColumn<bool>("exitingAtStart");
        // An exit that is already set allows no discovery and at most 2 seconds. In the other row
        // the first request sets the exit, so exactly one is made and the wait has to end within
        // 64 seconds.
        QTest::addColumn<int>("discoveries");
        QTest::addColumn<int>("maxWaitMs");
        QTest::newRow("exit before the wait") << true << 0 << 2000;
        QTest::newRow("exit while the enclosure is searched") << false << 1 << 64000;
    }

    void restartWaitEndsWithTheWindowsExit()
    {
        QFETCH(bool, exitingAtStart);
        QFETCH(int, discoveries);
        QFETCH(int, maxWaitMs);
        FakeClock clock;
        clock.setRealWaitCapMs(0);
        FakeMainWindow window;
        window.exiting = exitingAtStart;
        // Unlike in the other restart tests, the hook does not rebuild. CT therefore stays out of
        // the registry, and both rows end with kRestartNotFound.
        window.onDiscoveryRequest = [&window] { window.exiting = true; };
        m_api->setMainWindow(&window);
        const QString address = QStringLiteral("10.0.0.9");
        auto ct = controllerEnclosure(QStringLiteral("CT"), address);
        ct->initState = RURIRER_INIT_STATE_NOT_INITIALISED;
        m_controller->addEnclosure(address, ct);
        m_api->updateCTDevIPPortInfo({ { address, device(80) } });
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);

        // The exit joins the initialisation thread: the wait must not hold it for its 11 minutes.
        QVERIFY(m_api->lockHandle(true));
        const qint64 started = clock.monotonicMs();
        QCOMPARE(m_api->runInitDevice(QStringLiteral("CT")), CZELKRaidAPI::kRestartNotFound);
        QVERIFY2(clock.monotonicMs() - started <= maxWaitMs,
                 qPrintable(QString::number(clock.monotonicMs() - started)));
        QCOMPARE(window.discoveryRequests.load(), discoveries);
        QVERIFY(!m_api->lockHandle(true)); // handed back to the caller
        m_api->setMainWindow(nullptr);
    }

    // An initialisation or restore is followed to what the enclosure shows once it answers again,
    // looked for from the first second: set up, refusing the password, or not set up after a lost
    // answer. A failure the enclosure told while it could still be asked is its answer.
    void setUpOutcomeOnceTheEnclosureAnswers_data()
    {
        // The result of the set-up call, whether the enclosure can still be asked at that moment,
        // what it shows once back, and what following it gives. The 9 in followed matters only
        // where it comes back not set up, since the other rows never follow.
        QTest::addColumn<int>("managerResult");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("back");
        QTest::addColumn<int>("followed");
        QTest::addColumn<int>("expected");
        QTest::newRow("finished, back set up") << 0 << true << "set up" << 9 << 0;
        QTest::newRow("finished, refuses the password")
            << 0 << true << "refuses" << 9 << CZELKRaidAPI::kRestartSignInRefused;
        QTest::newRow("answer lost, back set up")
            << 8 << true << "set up" << 9 << CZELKRaidAPI::kSetUpSeenOnceBack;
        QTest::newRow("answer lost, refuses the password")
            << 8 << true << "refuses" << 9 << CZELKRaidAPI::kRestartSignInRefused;
        QTest::newRow("answer lost, back not set up")
            << 8 << true << "not set up" << 9 << CZELKRaidAPI::kSetUpNotTaken;
        // A follow result of 6 is handed on as it is, while the 9 of the row before becomes
        // kSetUpNotTaken.
        QTest::newRow("answer lost, followed to its failure") << 8 << true << "not set up" << 6 << 6;
        // The same failure 1 in two situations: out of reach, it is treated like a lost answer and
        // the enclosure is looked for; from an enclosure that answers, it is final and returned at
        // once.
        QTest::newRow("failure of an enclosure out of reach")
            << 1 << false << "set up" << 9 << CZELKRaidAPI::kSetUpSeenOnceBack;
        QTest::newRow("failure of an enclosure that answers") << 1 << true << "" << 9 << 1;
    }

    void setUpOutcomeOnceTheEnclosureAnswers()
    {
        QFETCH(int, managerResult);
        QFETCH(bool, reachable);
        QFETCH(QString, back);
        QFETCH(int, followed);
        QFETCH(int, expected);
        FakeClock clock;
        clock.setRealWaitCapMs(0);
        FakeMainWindow window;
        m_api->setMainWindow(&window);
        const QString address = QStringLiteral("10.0.0.10");
        auto ct = controllerEnclosure(QStringLiteral("CT"), address);
        ct->initState = RURIRER_INIT_STATE_NOT_INITIALISED;
        ct->initResult = managerResult;
        ct->followResult = followed;
        m_controller->addEnclosure(address, ct);
        m_api->updateCTDevIPPortInfo({ { address, device(80) } });
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);
        // Set only after the rebuild, because an enclosure that does not answer would not have
        // been registered.
        ct->alive = reachable;

        // The enclosure answers again as soon as it is looked for.
        window.onDiscoveryRequest = [&] {
            ct->alive = true;
            if (back == QLatin1String("set up"))
                ct->initState = RURIRER_INIT_STATE_READY;
            ct->refusesSignIn = back == QLatin1String("refuses");
            m_api->initializeAllControllerInfo();
        };
        // Near its end, so that the progress's run to 100 once it is back takes little time.
        m_api->setFirmwareProgressPercentage(QStringLiteral("CT"), 95);
        QVERIFY(m_api->lockHandle(true));
        const qint64 started = clock.monotonicMs();
        QCOMPARE(m_api->runRecoverDevice(QStringLiteral("CT")), expected);
        const qint64 took = clock.monotonicMs() - started;
        // The failure was final, so no discovery may have been requested. This row therefore never
        // runs the hook above.
        if (back.isEmpty()) {
            QCOMPARE(window.discoveryRequests.load(), 0);
        } else {
            // Told within seconds of its answer, not after a fixed wait.
            QCOMPARE(window.discoveryRequests.load(), 1);
            QVERIFY2(took <= 8000, qPrintable(QString::number(took)));
        }
        QCOMPARE(ct->callCount(QStringLiteral("followSetUp")), back == QLatin1String("not set up") ? 1 : 0);
        QVERIFY(!m_api->lockHandle(true)); // handed back to the caller
        m_api->setMainWindow(nullptr);
    }

    // Three calls that must return at once with the manager's own result: a bridge does not go
    // through the restart wait, whether it fails with 4 or succeeds with 0, and a controller
    // enclosure whose update failed with 19 has not restarted. No time may pass and both must
    // still be registered.
    void bridgeAndFailedRestartsDoNotWait()
    {
        FakeClock clock;
        auto box = bridgeEnclosure(QStringLiteral("B"));
        box->initResult = 4;
        box->firmwareResult = 0;
        auto ct = controllerEnclosure(QStringLiteral("CT"), QStringLiteral("10.0.0.4"));
        ct->firmwareResult = 19;
        m_controller->addEnclosure(QStringLiteral("10.0.0.4"), ct);
        m_api->updateCTDevIPPortInfo({ { QStringLiteral("10.0.0.4"), device(80) } });
        m_bridge->setEnclosures({ box });
        QCOMPARE(m_api->initializeAllControllerInfo(), 2);

        QCOMPARE(m_api->runInitDevice(QStringLiteral("B")), 4);
        QCOMPARE(m_api->updateFirmware(QStringLiteral("B"), nullptr), 0);
        QCOMPARE(m_api->updateFirmware(QStringLiteral("CT"), nullptr), 19);
        QCOMPARE(clock.sleptMs(), 0);
        QVERIFY(m_api->isDeviceExisted(QStringLiteral("B")));
        QVERIFY(m_api->isDeviceExisted(QStringLiteral("CT")));
    }

    // --- run time stamp ---

    void runTimeStampIsWrittenAtomically()
    {
        // Single-digit day, month and time parts show the padding with zeros, and the day comes
        // first. With true the stamp is written, with false it is read and compared with the
        // clock, which has not moved here.
        FakeClock clock(QDateTime(QDate(2026, 2, 1), QTime(9, 3, 7)));
        QVERIFY(m_api->isAPRunning(true));
        QFile file(CZELKRaidAPI::runTimeStampPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("CurrentDate=01.02.2026\nCurrentTime=09:03:07\n"));
        QVERIFY(m_api->isAPRunning(false));
    }

    void runTimeStampSurvivesAFullDisk()
    {
        // A stamp that cannot be written leaves the earlier one whole and says so.
        FakeClock clock(QDateTime(QDate(2026, 2, 1), QTime(9, 3, 7)));
        QVERIFY(m_api->isAPRunning(true));
        clock.setCurrentDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        // A file-size limit below the stamp's length refuses the write as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        // Going over the limit also raises SIGXFSZ, which would end the process by default. As it
        // is ignored, the write fails with an error that the facade can report.
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit tight = saved;
        // The stamp is 44 bytes long, 23 for the date line and 21 for the time line, so a limit of
        // 8 stops it part of the way.
        tight.rlim_cur = 8;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const bool written = m_api->isAPRunning(true);
        // The limit applies to the whole process, so it is lifted before the first check that
        // could leave the test. That is why the result is kept in a variable instead of being
        // checked directly.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!written);
        QFile file(CZELKRaidAPI::runTimeStampPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("CurrentDate=01.02.2026\nCurrentTime=09:03:07\n"));
    }

    void runTimeStampRead_data()
    {
        // The clock stands at 15.01.2026 10:00:00. A stamp later than that gives false, one at or
        // before it true. A stamp that cannot be read, like the empty file, also gives true.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("same second") << QByteArray("CurrentDate=15.01.2026\nCurrentTime=10:00:00\n") << true;
        QTest::newRow("a minute before")
            << QByteArray("CurrentDate=15.01.2026\nCurrentTime=09:59:00\n") << true;
        QTest::newRow("a minute after")
            << QByteArray("CurrentDate=15.01.2026\nCurrentTime=10:01:00\n") << false;
        QTest::newRow("other order, lower case")
            << QByteArray("currenttime=10:01:00\ncurrentdate=15.01.2026\n") << false;
        // The time alone would be a minute ahead, but with an unreadable date it is not used, so
        // the result is true and not false.
        QTest::newRow("bad date") << QByteArray("CurrentDate=2026-01-16\nCurrentTime=10:01:00\n") << true;
        // Any line whose key begins with CurrentTime is taken as the time. This one gives 10:01,
        // which is ahead of the clock.
        QTest::newRow("time zone line is a time line")
            << QByteArray("CurrentDate=15.01.2026\nCurrentTimeZone=10:01:00\n") << false;
        // Without a time line the stamp means 00:00 on the 16th, which is still 14 hours ahead of
        // the clock.
        QTest::newRow("date alone is midnight") << QByteArray("CurrentDate=16.01.2026\n") << false;
    }

    void runTimeStampRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        FakeClock clock; // 15.01.2026 10:00:00
        // The stamp lives at a fixed path, so one from an earlier test may still be there. A
        // missing file gives false, unlike an empty one, which gives true.
        QFile::remove(CZELKRaidAPI::runTimeStampPath());
        QVERIFY(!m_api->isAPRunning(false));
        QVERIFY(m_api->isAPRunning(true)); // makes the folder
        QFile file(CZELKRaidAPI::runTimeStampPath());
        // Replaces the stamp just written, so that only the row's bytes are read. The file is
        // closed before the check so that they have reached it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QCOMPARE(m_api->isAPRunning(false), expected);
    }
};

// The class with Q_OBJECT is defined in a source file, so the code moc makes for it has to be
// included here, after the class, or the test would not link.
HALVDESK_TEST_MAIN(TestFacade)
#include "tst_facade.moc"
