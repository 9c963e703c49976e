// The controller-enclosure manager against the emulated enclosure on loopback.

#include "CTManagerTables.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "EnclosureSim.h"
#include "FakeClock.h"
#include "FirmwareResult.h"
#include "RuriRerUtilsServices.h"
#include "SerialHolders.h"
#include "SetUpResult.h"
#include "TestMain.h"
#include "ZELKRuriRerMan.h"
#include "device/FakeDeviceManager.h"
#include "zelkCTManager.h"

#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

using namespace EnclosureSimulation;

namespace {
const QString kLoopback = QStringLiteral("127.0.0.1");
const QString kMac = QStringLiteral("02-5A-4C-4B-00-01");
const QString kHostMac = QStringLiteral("02:5a:4c:4b:00:02");

using Registry = QMap<QString, _RURIRER_CONTROLLER_INFO>;

void freeRegistry(Registry &registry)
{
    for (auto &entry : registry) {
        delete entry.manager;
        delete entry.info;
    }
    registry.clear();
}

/// What discovery found of an enclosure answering on @p port over @p link with @p mac.
CTDEVICEINFO discoveredDevice(quint16 port, const QString &link, const QString &mac, bool initialised = true)
{
    CTDEVICEINFO device;
    device.port = port;
    device.initialised = initialised;
    device.interfaceName = link;
    device.enclosureMac = mac;
    device.hostInterfaceMac = kHostMac;
    return device;
}

QMap<QString, CTDEVICEINFO> discovered(quint16 port, bool initialised = true,
                                       const QString &link = QStringLiteral("ct0"))
{
    return { { kLoopback, discoveredDevice(port, link, kMac, initialised) } };
}

/// One registered enclosure: the emulator, the registry built for it and its manager.
struct Registered
{
    /// @p prepare arranges the emulator before the enclosure is registered.
    explicit Registered(const SimConfig &config = SimConfig(), bool initialised = true,
                        const std::function<void(EnclosureSim &)> &prepare = {})
        : server(config)
    {
        if (prepare)
            server.sim()->withState(prepare);
        CTManagerTables::instance().reset();
        ZELKRuriRerMan::initAllController(registry, discovered(server.port(), initialised));
    }
    ~Registered() { freeRegistry(registry); }
    ZELKRuriRerMan *manager() const
    {
        return registry.isEmpty() ? nullptr : static_cast<ZELKRuriRerMan *>(registry.first().manager);
    }
    const _CONTROLLER_INFO *info() const { return registry.isEmpty() ? nullptr : registry.first().info; }
    EnclosureSim *sim() const { return server.sim(); }

    EnclosureSimThread server;
    Registry registry;
};

/// Virtual time that calls onOverrun once the waits made on it pass a bound.
class BoundedClock : public halvdesk::test::FakeClock
{
public:
    explicit BoundedClock(qint64 boundMs)
        : m_boundMs(boundMs)
    {
    }
    void sleepMs(qint64 ms) override
    {
        FakeClock::sleepMs(ms);
        if (!m_overran && sleptMs() > m_boundMs) {
            m_overran = true;
            if (onOverrun)
                onOverrun();
        }
    }
    bool overran() const { return m_overran; }
    std::function<void()> onOverrun;

private:
    qint64 m_boundMs;
    bool m_overran = false;
};

SimConfig freeDisks(int count = 4)
{
    SimConfig config;
    config.disks = count;
    config.withGroup = false;
    return config;
}

QList<int> codesOf(const _EVENT_TYPE *events, int count)
{
    QList<int> codes;
    for (int i = 0; i < count; ++i)
        codes.append(int(events[i].code)); // a copy: the record is packed, its field misaligned
    return codes;
}

/// One step of a group's life and the event codes the next pass reports for it.
struct GroupStep
{
    GroupStep(std::function<bool(Registered &)> a, QList<int> c, QList<int> eventSlots = {})
        : act(std::move(a))
        , codes(std::move(c))
        , raidSlots(std::move(eventSlots))
    {
    }
    std::function<bool(Registered &)> act;
    QList<int> codes;
    QList<int> raidSlots; ///< of the group events; empty: all of slot 0
};
using GroupSteps = QList<GroupStep>;
} // namespace

Q_DECLARE_METATYPE(GroupSteps)

class TestCtManager : public QObject
{
    Q_OBJECT

private slots:
    void productIds_data();
    void productIds();
    void registersAnsweringEnclosure();
    void versionThatIsNoVersionIsUnknown();
    void skipsEmptyAddressAndSilentEnclosure();
    void unknownModelIsNotRegistered();
    void registryRoom_data();
    void registryRoom();
    void uninitialisedEnclosureRegistersIdentity_data();
    void uninitialisedEnclosureRegistersIdentity();
    void setUpLosesNoGroupItNeverShowed();
    void reprobedEnclosureKeepsItsLink();
    void sameSerialOnAnotherLinkIsNotTaken();
    void serialIsHeldWhileItsHolderIsListed_data();
    void serialIsHeldWhileItsHolderIsListed();
    void failedLookKeepsOnlyTheDeviceLastRead_data();
    void failedLookKeepsOnlyTheDeviceLastRead();
    void recordStaysReadableDuringARebuild();
    void previousSnapshotsFollowTheRegistry();
    void snapshotMapsGroupAndDisks();
    void pulledAndReturnedDiskEvents();
    void enclosureSpareMadeElsewhereIsReported();
    void reportedAnewIsToldOnce_data();
    void reportedAnewIsToldOnce();
    void renameDuringAPassIsKept();
    void surplusEventsComeNextPass();
    void groupTaskEvents_data();
    void groupTaskEvents();
    void groupFailureIsToldOnce_data();
    void groupFailureIsToldOnce();
    void degradedAndRebuildingIsOneEvent_data();
    void degradedAndRebuildingIsOneEvent();
    void groupOfUnknownStateIsShownUnknown_data();
    void groupOfUnknownStateIsShownUnknown();
    void settingsMapOntoTheEnclosure();
    void locateIsSentOnce();
    void scanStopIsRemembered();
    void raidOperations();
    void spareRecordKeepsItsOwnCount();
    void firmwareImageTrailer();
    void trailerFieldsThatAreNoText_data();
    void trailerFieldsThatAreNoText();
    void firmwareUpdateRestarts();
    void firmwareUpdateFails_data();
    void firmwareUpdateFails();
    void firmwareAnswerLost_data();
    void firmwareAnswerLost();
    void followingAFirmwareUpdate_data();
    void followingAFirmwareUpdate();
    void initialisationRuns();
    void backendParsesLinks();
    void initialisationEnds_data();
    void initialisationEnds();
    void initialisationHasADeadline_data();
    void initialisationHasADeadline();
    void recoveryEnds_data();
    void recoveryEnds();
    void setUpAnswerLost_data();
    void setUpAnswerLost();
    void followingASetUp_data();
    void followingASetUp();
    void unansweredRestoreQuestion();
    void plannerWorkedNumbers_data();
    void plannerWorkedNumbers();
    void plannedGroupIsTheGroupMade_data();
    void plannedGroupIsTheGroupMade();
    void plannerCallsBackPerDisk();
    void eventPassOutlastsWaitingWriter();
    void fansSetCapabilities_data();
    void fansSetCapabilities();
    void smartRawBytes();
};

/// Gives a manager made without an enclosure a stored snapshot.
class ZELKRuriRerManTest
{
public:
    static void adopt(ZELKRuriRerMan &manager, const QString &id, const CTControllerRecord &record)
    {
        manager.m_id = id;
        manager.m_productId = record.info.productId;
        CTManagerTables::instance().setController(id, record);
    }
    /// What the window's rename leaves in the manager once the enclosure took the name.
    static void renamedByTheWindow(ZELKRuriRerMan &manager, const QString &name) { manager.setName(name); }
};

void TestCtManager::productIds_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("id");
    QTest::newRow("514") << "KV-514CT" << 0x200;
    QTest::newRow("516") << "KV-516CT" << 0x201;
    QTest::newRow("518") << "KV-518CT" << 0x202;
    QTest::newRow("518DT") << "KV-518DT" << 0x203;
    QTest::newRow("case") << "kv-514ct" << 0;
    QTest::newRow("other") << "KV-XX" << 0;
}

void TestCtManager::productIds()
{
    QFETCH(QString, model);
    QFETCH(int, id);
    QCOMPARE(int(ZELKRuriRerMan::getProductIDbyName(model)), id);
}

void TestCtManager::registersAnsweringEnclosure()
{
    Registered enclosure;
    QCOMPARE(enclosure.registry.size(), 1);
    const _CONTROLLER_INFO *info = enclosure.info();
    QVERIFY(info);
    QCOMPARE(enclosure.registry.firstKey(), QStringLiteral("Q23CT0001"));
    QCOMPARE(int(info->productId), 0x202);
    QCOMPARE(info->controllerType, int(RURIRER_CONTROLLERTYPE_CONTROLLER));
    QCOMPARE(info->busType, int(RURIRER_BUS_USB));
    QCOMPARE(int(info->bayCount), 8);
    QCOMPARE(RuriRer::textOf(info->ipAddress, sizeof info->ipAddress), kLoopback);
    QCOMPARE(RuriRer::textOf(info->macAddress, sizeof info->macAddress), kMac);
    QCOMPARE(info->port, int(enclosure.server.port()));
    QVERIFY(info->raidPorts[0].valid);
    QCOMPARE(int(info->raidPorts[0].memberCount), 8);
    QCOMPARE(info->capabilities, 0x071FE9FEu); // two fans
    ZELKRuriRerMan *manager = enclosure.manager();
    QCOMPARE(manager->getModelName(), QStringLiteral("KV-518CT"));
    QCOMPARE(manager->getFWVersion(nullptr), QStringLiteral("5.1.0.2301"));
    QCOMPARE(manager->getFWVersion(), QString());
    QCOMPARE(manager->compareFWVersion(QStringLiteral("5.1.0.2301"), FW_FILE_CONTROLLER_IMAGE), 0);
    QCOMPARE(manager->compareFWVersion(QStringLiteral("5.2.0.1"), FW_FILE_CONTROLLER_IMAGE), -1);
    QCOMPARE(manager->compareFWVersion(QStringLiteral("5.1.0.2301"), FW_FILE_JMB393), -2);
    QVERIFY(CTManagerTables::instance().hasController(QStringLiteral("Q23CT0001")));
    QVERIFY(CTManagerTables::instance().previous(QStringLiteral("Q23CT0001"), nullptr));
    // The host name went to the enclosure.
    QVERIFY(!enclosure.sim()->requestsTo(QStringLiteral("external_jbod_mgmt")).isEmpty());
}

// An erased version field reads "ÿÿÿÿÿÿ": the enclosure's version is unknown, and compares with nothing.
void TestCtManager::versionThatIsNoVersionIsUnknown()
{
    Registered enclosure(SimConfig(), true, [](EnclosureSim &sim) { sim.erasedFirmwareVersion = true; });
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    QCOMPARE(manager->getFWVersion(nullptr), QString());
    QCOMPARE(manager->compareFWVersion(QStringLiteral("5.2.0.2402"), FW_FILE_CONTROLLER_IMAGE), -2);
    // The enclosure is shown all the same.
    QCOMPARE(RuriRer::textOf(enclosure.info()->deviceId, sizeof enclosure.info()->deviceId),
             QStringLiteral("Q23CT0001"));
}

void TestCtManager::skipsEmptyAddressAndSilentEnclosure()
{
    CTManagerTables::instance().reset();
    Registry registry;
    QMap<QString, CTDEVICEINFO> map;
    CTDEVICEINFO zeroPort;
    map.insert(QStringLiteral("127.0.0.1"), zeroPort);
    CTDEVICEINFO closed;
    closed.port = 1; // nothing listens there
    closed.initialised = true;
    closed.interfaceName = QStringLiteral("ct0");
    map.insert(QStringLiteral("127.0.0.2"), closed);
    QCOMPARE(ZELKRuriRerMan::initAllController(registry, map), 0);
    QVERIFY(registry.isEmpty());
}

void TestCtManager::unknownModelIsNotRegistered()
{
    SimConfig config;
    config.model = QStringLiteral("KV-XX");
    Registered enclosure(config);
    QVERIFY(enclosure.registry.isEmpty());
}

void TestCtManager::registryRoom_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("taken");
    QTest::newRow("7") << 7 << true;
    QTest::newRow("11") << 11 << true;
    QTest::newRow("12") << 12 << false;
}

void TestCtManager::registryRoom()
{
    QFETCH(int, held);
    QFETCH(bool, taken);
    EnclosureSimThread server;
    CTManagerTables::instance().reset();
    Registry registry;
    for (int i = 0; i < held; ++i)
        registry.insert(QStringLiteral("bridge%1").arg(i), _RURIRER_CONTROLLER_INFO {});
    ZELKRuriRerMan::initAllController(registry, discovered(server.port()));
    QCOMPARE(registry.contains(QStringLiteral("Q23CT0001")), taken);
    QCOMPARE(CTManagerTables::instance().hasController(QStringLiteral("Q23CT0001")), taken);
    freeRegistry(registry);
}

void TestCtManager::uninitialisedEnclosureRegistersIdentity_data()
{
    QTest::addColumn<bool>("applying");
    QTest::addColumn<int>("state");
    QTest::newRow("new") << false << int(RURIRER_INIT_STATE_NOT_INITIALISED);
    QTest::newRow("applying") << true << int(RURIRER_INIT_STATE_INITIALISING);
}

void TestCtManager::uninitialisedEnclosureRegistersIdentity()
{
    QFETCH(bool, applying);
    QFETCH(int, state);
    Registered enclosure(SimConfig(), false, [&](EnclosureSim &sim) {
        if (applying)
            sim.quick.setApplyState(StorageSim::QuickSetupMachine::Apply::ApplyingExt);
    });
    QCOMPARE(enclosure.registry.size(), 1);
    const _CONTROLLER_INFO *info = enclosure.info();
    QCOMPARE(int(enclosure.manager()->getDeviceInitState()), state);
    QCOMPARE(int(info->productId), 0x202);
    QCOMPARE(info->capabilities, 0x071FE97Eu);
    QCOMPARE(int(info->bayCount), 0);
    QCOMPARE(int(info->initialised), 0);
}

void TestCtManager::setUpLosesNoGroupItNeverShowed()
{
    // A new enclosure whose disks still carry an old group: until its set-up it shows its identity
    // only, so the group the set-up clears was never shown and nobody removed it, and the disks
    // shown after it were not connected by anyone.
    SimConfig config;
    config.initialised = false;
    Registered enclosure(config, false);
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    const QString id = enclosure.registry.firstKey();
    _EVENT_TYPE events[10];
    int count = -1;
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    auto stored = std::make_unique<CTControllerRecord>();
    QVERIFY(CTManagerTables::instance().controller(id, stored.get()));
    QCOMPARE(int(stored->info.bayCount), 0);
    for (const _RAID_PORT &group : stored->info.raidPorts)
        QVERIFY(!group.valid);

    // The set-up starts from empty disks; the enclosure comes back set up and is registered anew.
    enclosure.sim()->withState([](EnclosureSim &sim) {
        sim.storage.pools.clear();
        sim.storage.luns.clear();
        sim.initialised = true;
    });
    Registry again;
    ZELKRuriRerMan::initAllController(again, discovered(enclosure.server.port()));
    QCOMPARE(again.size(), 1);
    count = -1;
    static_cast<ZELKRuriRerMan *>(again.first().manager)
        ->controllerEvent(nullptr, nullptr, nullptr, events, &count, true);
    const QList<int> codes = codesOf(events, qMax(count, 0));
    freeRegistry(again);
    QString text;
    for (int code : codes)
        text += QString::number(code) + QLatin1Char(' ');
    // Neither a removed group nor disks connected: the set-up enclosure's first snapshot is its start.
    QVERIFY2(codes.isEmpty(), qPrintable(QStringLiteral("events: ") + text));
}

void TestCtManager::failedLookKeepsOnlyTheDeviceLastRead_data()
{
    QTest::addColumn<QString>("request"); ///< the request that fails
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("kept");
    const QString summary = QStringLiteral("summary");
    // Asked right after the enclosure told who it is: it may restart, or its link go, between the two.
    const QString iscsi = QStringLiteral("iscsi_portal_setting.cgi extra_get");
    const QString other = QStringLiteral("02-5A-4C-4B-00-09");
    QTest::newRow("look lost, the device last read there") << summary << int(Fault::Dropped) << kMac << true;
    QTest::newRow("look lost, another device at its address")
        << summary << int(Fault::Dropped) << other << false;
    QTest::newRow("iSCSI check lost, the device last read there")
        << iscsi << int(Fault::Dropped) << kMac << true;
    QTest::newRow("iSCSI check lost, another device at its address")
        << iscsi << int(Fault::Dropped) << other << false;
    QTest::newRow("iSCSI check refused") << iscsi << int(Fault::Status) << kMac << false;
}

// A rebuild keeps an enclosure whose look fails with the record last read at its address, but only while
// discovery lists the device it read there: another device at that address is not taken for it. An
// enclosure that refuses its iSCSI service, which it answers, is not taken.
void TestCtManager::failedLookKeepsOnlyTheDeviceLastRead()
{
    QFETCH(QString, request);
    QFETCH(int, fault);
    QFETCH(QString, mac);
    QFETCH(bool, kept);
    Registered enclosure;
    QVERIFY(enclosure.info());
    const QString id = RuriRer::textOf(enclosure.info()->deviceId, sizeof enclosure.info()->deviceId);
    enclosure.sim()->injectFault(Fault(Fault::Kind(fault), fault == Fault::Status ? 503 : 0, request, -1));
    freeRegistry(enclosure.registry);
    ZELKRuriRerMan::initAllController(
        enclosure.registry,
        { { kLoopback, discoveredDevice(enclosure.server.port(), QStringLiteral("ct0"), mac) } });
    QCOMPARE(enclosure.registry.contains(id), kept);
}

void TestCtManager::recordStaysReadableDuringARebuild()
{
    Registered enclosure;
    const QString id = enclosure.registry.firstKey();
    QVERIFY(CTManagerTables::instance().hasController(id));
    // The rebuild's first question waits for its answer; meanwhile the registry in use
    // still reads its record.
    enclosure.sim()->injectFault(Fault(Fault::Delay, 400));
    Registry fresh;
    std::thread rebuild(
        [&] { ZELKRuriRerMan::initAllController(fresh, discovered(enclosure.server.port())); });
    struct Join
    {
        std::thread &thread;
        ~Join()
        {
            if (thread.joinable())
                thread.join();
        }
    } join { rebuild }; // also when a check below fails
    QTRY_VERIFY([&] {
        int waiting = 0;
        enclosure.sim()->withState([&](EnclosureSim &sim) { waiting = sim.inFlight; });
        return waiting > 0;
    }());
    QVERIFY(CTManagerTables::instance().hasController(id));
    QCOMPARE(enclosure.manager()->getFWVersion(nullptr), QStringLiteral("5.1.0.2301"));
    rebuild.join();
    QCOMPARE(fresh.size(), 1);
    QVERIFY(CTManagerTables::instance().hasController(id));
    freeRegistry(fresh);

    // An enclosure that no longer answers loses its record at the end of the rebuild.
    Registry empty;
    ZELKRuriRerMan::initAllController(empty, {});
    QVERIFY(!CTManagerTables::instance().hasController(id));
}

void TestCtManager::reprobedEnclosureKeepsItsLink()
{
    Registered enclosure;
    freeRegistry(enclosure.registry);
    // The facade's re-probe knows only the address, port and enclosure MAC.
    CTDEVICEINFO device;
    device.port = enclosure.server.port();
    device.initialised = true;
    device.enclosureMac = kMac;
    ZELKRuriRerMan::initAllController(enclosure.registry, { { kLoopback, device } });
    QCOMPARE(enclosure.registry.size(), 1);
    QCOMPARE(enclosure.info()->busType, int(RURIRER_BUS_USB));
    QVERIFY(enclosure.manager()->isEjectable());
}

void TestCtManager::serialIsHeldWhileItsHolderIsListed_data()
{
    QTest::addColumn<QString>("listedAt"); // what discovery lists at the holder's address ("-": nothing)
    QTest::addColumn<bool>("held");
    const QString holderMac = QStringLiteral("02-5A-4C-4B-00-01");
    QTest::newRow("the holder, its MAC") << holderMac << true;
    QTest::newRow("the holder, its MAC in other letters") << QStringLiteral("02-5a-4c-4b-00-01") << true;
    QTest::newRow("the holder's address, no MAC to tell by") << QString() << true;
    QTest::newRow("another board at its address") << QStringLiteral("02-5A-4C-4B-00-07") << false;
    QTest::newRow("its address no longer listed") << QStringLiteral("-") << false;
}

// A serial is held by the device registered under it only while discovery lists that device: a device with
// the serial and a MAC of its own is held off beside it, and taken once the holder is gone, as a device of
// its own (takenAnew), whatever held the serial in that run before.
void TestCtManager::serialIsHeldWhileItsHolderIsListed()
{
    QFETCH(QString, listedAt);
    QFETCH(bool, held);
    const QString serial = QStringLiteral("Q23CT0001");
    const QString holderAt = QStringLiteral("169.254.7.2");
    const QString otherAt = QStringLiteral("169.254.8.2");
    const QString otherMac = QStringLiteral("02-5A-4C-4B-00-09");
    SerialHolders holders;
    QMap<QString, CTDEVICEINFO> listed;
    listed.insert(holderAt, discoveredDevice(80, QStringLiteral("ct0"), kMac));
    holders.beginPass(listed);
    QVERIFY(holders.take(serial, holderAt, kMac));
    holders.endPass();
    QVERIFY(holders.takenAnew().isEmpty());

    if (listedAt == QLatin1String("-"))
        listed.remove(holderAt);
    else
        listed[holderAt].enclosureMac = listedAt;
    listed.insert(otherAt, discoveredDevice(80, QStringLiteral("ct1"), otherMac));
    for (int pass = 0; pass < 2; ++pass) {
        holders.beginPass(listed);
        QCOMPARE(holders.isKnownCopy(otherAt, otherMac), held && pass > 0);
        if (pass == 0)
            QCOMPARE(holders.take(serial, otherAt, otherMac), !held);
        holders.endPass();
        QCOMPARE(holders.heldOff(), held ? QStringList { otherAt } : QStringList());
        // The serial changed hands in the pass that let it go, and only then.
        QCOMPARE(holders.takenAnew(), !held && pass == 0 ? QSet<QString> { serial } : QSet<QString>());
        const QList<IdentityClash> told = holders.takeNews();
        QCOMPARE(told.size(), held && pass == 0 ? 1 : 0);
        if (!told.isEmpty()) {
            // Both links named are there: the holder's and the one held off.
            QCOMPARE(told.first().ownerLink, QStringLiteral("ct0"));
            QCOMPARE(told.first().otherLink, QStringLiteral("ct1"));
        }
    }
    // The device before, back while the other holds the serial, is the one held off.
    if (!held) {
        listed.insert(holderAt, discoveredDevice(80, QStringLiteral("ct0"), kMac));
        holders.beginPass(listed);
        QVERIFY(holders.take(serial, otherAt, otherMac));
        QVERIFY(!holders.take(serial, holderAt, kMac));
        holders.endPass();
        QCOMPARE(holders.heldOff(), QStringList { holderAt });
        const QList<IdentityClash> told = holders.takeNews();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().ownerLink, QStringLiteral("ct1"));
        QCOMPARE(told.first().otherLink, QStringLiteral("ct0"));
    }
}

void TestCtManager::sameSerialOnAnotherLinkIsNotTaken()
{
    // Two devices answer with one serial, each with its own MAC on its own link: discovery lists both.
    SimConfig ownerConfig;
    ownerConfig.listenAddress = QStringLiteral("127.0.0.2");
    SimConfig copyConfig;
    copyConfig.listenAddress = QStringLiteral("127.0.0.3");
    EnclosureSimThread owner(ownerConfig);
    EnclosureSimThread copy(copyConfig);
    const QMap<QString, CTDEVICEINFO> ownerOnly {
        { ownerConfig.listenAddress, discoveredDevice(owner.port(), QStringLiteral("ct0"), kMac) }
    };
    QMap<QString, CTDEVICEINFO> both = ownerOnly;
    both.insert(copyConfig.listenAddress,
                discoveredDevice(copy.port(), QStringLiteral("ct1"), QStringLiteral("02-5A-4C-4B-00-09")));
    const QString id = QStringLiteral("Q23CT0001");
    const auto addressOf = [&id](const Registry &registry) {
        const _CONTROLLER_INFO *info = registry.value(id).info;
        return info ? RuriRer::textOf(info->ipAddress, sizeof info->ipAddress) : QString();
    };
    const auto pass = [&](const QMap<QString, CTDEVICEINFO> &discovered, SerialHolders &holders) {
        Registry registry;
        ZELKRuriRerMan::initAllController(registry, discovered, nullptr, nullptr, &holders);
        const QString address = addressOf(registry);
        freeRegistry(registry);
        return address;
    };
    CTManagerTables::instance().reset();
    SerialHolders holders;

    const QMap<QString, CTDEVICEINFO> copyOnly { { copyConfig.listenAddress,
                                                   both.value(copyConfig.listenAddress) } };
    // What @p device was asked beyond the sign-in and the enclosure block that names its serial, after its
    // first @p from requests.
    const auto beyondTellingApart = [](const EnclosureSimThread &device, int from = 0) {
        QStringList beyond;
        for (const EnclosureSimulation::RecordedRequest &request : device.sim()->requests().mid(from)) {
            const bool tellsApart = request.path == QLatin1String("/cgi-bin/authLogin.cgi")
                || (request.var(QStringLiteral("Enclosure_Info")) == QLatin1String("1")
                    && request.var(QStringLiteral("Raid_Info")).isEmpty());
            if (!tellsApart)
                beyond << request.key();
        }
        return beyond;
    };

    // Found first, the enclosure keeps its serial: the copy, listed first in the same pass or later, never
    // replaces it, and the clash is handed on once, naming both links.
    QCOMPARE(pass(ownerOnly, holders), ownerConfig.listenAddress);
    QVERIFY(holders.takeNews().isEmpty());
    QCOMPARE(pass(both, holders), ownerConfig.listenAddress);
    const QList<IdentityClash> told = holders.takeNews();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().identity, id);
    QCOMPARE(told.first().ownerLink, QStringLiteral("ct0"));
    QCOMPARE(told.first().otherLink, QStringLiteral("ct1"));
    QCOMPARE(holders.heldOff(), QStringList { copyConfig.listenAddress });
    // Told apart once, the copy is asked nothing more while it is listed.
    const int askedOnce = copy.sim()->requests().size();
    QVERIFY(askedOnce > 0);
    QCOMPARE(pass(both, holders), ownerConfig.listenAddress);
    QVERIFY(holders.takeNews().isEmpty());
    QCOMPARE(copy.sim()->requests().size(), askedOnce);
    QVERIFY2(beyondTellingApart(copy).isEmpty(),
             qPrintable(beyondTellingApart(copy).join(QStringLiteral(" | "))));

    // Its link loses it: the serial is free, and the copy, still listed, is taken under it as a device of its
    // own (nothing read of the enclosure is compared with it); nothing is told.
    QCOMPARE(pass(copyOnly, holders), copyConfig.listenAddress);
    QCOMPARE(holders.takenAnew(), QSet<QString> { id });
    QVERIFY(holders.heldOff().isEmpty());
    QVERIFY(holders.takeNews().isEmpty());
    QCOMPARE(pass(copyOnly, holders), copyConfig.listenAddress);
    QVERIFY(holders.takenAnew().isEmpty());

    // The enclosure, back while the other is listed, is the one held off, told naming both links, and asked
    // only what tells it apart; it is taken as soon as the other leaves.
    const int ownerAsked = owner.sim()->requests().size();
    QCOMPARE(pass(both, holders), copyConfig.listenAddress);
    const QList<IdentityClash> reversed = holders.takeNews();
    QCOMPARE(reversed.size(), 1);
    QCOMPARE(reversed.first().ownerLink, QStringLiteral("ct1"));
    QCOMPARE(reversed.first().otherLink, QStringLiteral("ct0"));
    QCOMPARE(holders.heldOff(), QStringList { ownerConfig.listenAddress });
    QVERIFY2(beyondTellingApart(owner, ownerAsked).isEmpty(),
             qPrintable(beyondTellingApart(owner, ownerAsked).join(QStringLiteral(" | "))));
    QCOMPARE(pass(ownerOnly, holders), ownerConfig.listenAddress);
    QCOMPARE(holders.takenAnew(), QSet<QString> { id });

    // Listed anew beside it, the copy is told apart once more (and told), is not taken, and is sent nothing
    // beyond that.
    const int copyAsked = copy.sim()->requests().size();
    QCOMPARE(pass(both, holders), ownerConfig.listenAddress);
    QCOMPARE(holders.takeNews().size(), 1);
    QVERIFY(copy.sim()->requests().size() > copyAsked);
    QVERIFY2(beyondTellingApart(copy, copyAsked).isEmpty(),
             qPrintable(beyondTellingApart(copy, copyAsked).join(QStringLiteral(" | "))));

    // A new window: the first device it finds holds the serial.
    holders.reset();
    QCOMPARE(pass(copyOnly, holders), copyConfig.listenAddress);
}

void TestCtManager::previousSnapshotsFollowTheRegistry()
{
    Registered enclosure;
    const QString id = QStringLiteral("Q23CT0001");
    freeRegistry(enclosure.registry);
    ZELKRuriRerMan::initAllController(enclosure.registry, {});
    QVERIFY(!CTManagerTables::instance().hasController(id));
    QVERIFY(!CTManagerTables::instance().previous(id, nullptr));
}

void TestCtManager::snapshotMapsGroupAndDisks()
{
    Registered enclosure;
    const _CONTROLLER_INFO *info = enclosure.info();
    const _RAID_PORT &group = info->raidPorts[0];
    QCOMPARE(int(group.status), int(RURIRER_RAIDSTATUS_NORMAL));
    QCOMPARE(int(group.diskCount), 8);
    QCOMPARE(RuriRer::textOf(group.serial, sizeof group.serial).size(), 20);
    for (int port = 0; port < 8; ++port) {
        QCOMPARE(int(info->sataPorts[port].state), 2);
        QCOMPARE(int(info->sataPorts[port].raidIndex), 0);
        QCOMPARE(int(info->sataPorts[port].hostDiskNumber), -1);
    }
    RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
    unsigned char slot = 9;
    QVERIFY(enclosure.manager()->getDiskType(0, type, &slot));
    QCOMPARE(int(type), int(RURIRER_DISKTYPE_RAID_MEMBER));
    QCOMPARE(int(slot), 0);
    QCOMPARE(info->smartPollingTime, 30);
}

void TestCtManager::pulledAndReturnedDiskEvents()
{
    Registered enclosure(freeDisks(4));
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    _EVENT_TYPE events[10];
    int count = -1;
    auto previous = std::make_unique<_CONTROLLER_INFO>();
    auto fresh = std::make_unique<_CONTROLLER_INFO>();
    QCOMPARE(manager->controllerEvent(previous.get(), fresh.get(), nullptr, events, &count, true), 0);
    QCOMPARE(count, 0);

    SimDisk pulled;
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        pulled = sim.disks.takeAt(1);
        sim.storage.disks.remove(2);
    });
    QCOMPARE(manager->controllerEvent(previous.get(), fresh.get(), nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 28 });
    QCOMPARE(int(events[0].port), 1);
    QCOMPARE(QString::fromLatin1(events[0].deviceId), QStringLiteral("Q23CT0001"));
    QCOMPARE(int(previous->sataPorts[1].state), 1);
    QCOMPARE(int(fresh->sataPorts[1].state), 0);

    enclosure.sim()->withState([&](EnclosureSim &sim) {
        sim.disks.insert(1, pulled);
        StorageSim::StorageModel::Disk disk;
        disk.slot = 2;
        disk.capacityBytes = 1000 * StorageSim::StorageModel::GiB;
        sim.storage.disks.insert(2, disk);
    });
    QCOMPARE(manager->controllerEvent(previous.get(), fresh.get(), nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 27 });
}

// A free disk made the enclosure's spare by another client, then given back: each is an event, so that
// the window follows it.
void TestCtManager::enclosureSpareMadeElsewhereIsReported()
{
    Registered enclosure(freeDisks(4));
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    _EVENT_TYPE events[10];
    int count = -1;
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.disks[3].globalSpare = true; });
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 38 });
    QCOMPARE(int(events[0].port), 2);
    enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.disks[3].globalSpare = false; });
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 39 });
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
}

// What the enclosure reports of itself changed (renamed by another client, restarted running another
// image, its version field erased): one pass tells that it changed, so that the window reads it again, and
// the manager names it and gives its version as it reports them now.
void TestCtManager::reportedAnewIsToldOnce_data()
{
    QTest::addColumn<QString>("name"); ///< its new name; empty: not renamed
    QTest::addColumn<QString>("version"); ///< its new version; empty: not changed; "erased"
    QTest::addColumn<QString>("named"); ///< the name the manager gives then
    QTest::addColumn<QString>("running"); ///< the version the manager gives then
    const QString name = QStringLiteral("KV-518CT-Office");
    const QString cjk = QStringLiteral("\u6771\u4eac\u30b5\u30fc\u30d0\u5ba4 \u30e9\u30c3\u30af3");
    QTest::newRow("nothing changed") << QString() << QString() << name << "5.1.0.2301";
    QTest::newRow("another version") << QString() << "5.3.0" << name << "5.3.0.2301";
    QTest::newRow("version erased") << QString() << "erased" << name << "";
    QTest::newRow("renamed") << cjk << QString() << cjk << "5.1.0.2301";
    QTest::newRow("renamed with markup") << "<b>Lab</b> & 2" << QString() << "<b>Lab</b> & 2"
                                         << "5.1.0.2301";
    // A long name whole (the record's field keeps fifteen characters; the window's widgets elide the name
    // with a mark and show it whole in a tool tip); one past any enclosure's is cut on a character and
    // marked.
    const QString longName
        = QStringLiteral("Caf\u00e9 Z\u00fcrich \u00d8rsted \u6771\u4eac\u30b5\u30fc\u30d0\u5ba4");
    QTest::newRow("renamed at length") << longName << QString() << longName << "5.1.0.2301";
    const QString endless = QString(70, QChar(0x00d8));
    QTest::newRow("renamed past any length")
        << endless << QString() << QString(62, QChar(0x00d8)) + QChar(0x2026) << "5.1.0.2301";
}

void TestCtManager::reportedAnewIsToldOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, named);
    QFETCH(QString, running);
    Registered enclosure;
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    _EVENT_TYPE events[10];
    int count = -1;
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        if (!name.isEmpty())
            sim.hostName = name;
        sim.erasedFirmwareVersion = version == QLatin1String("erased");
        if (!version.isEmpty() && !sim.erasedFirmwareVersion)
            sim.firmwareVersion = version;
    });
    const bool changed = !name.isEmpty() || !version.isEmpty();
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), changed ? 1 : 0);
    QCOMPARE(codesOf(events, count), changed ? QList<int> { 51 } : QList<int>());
    QCOMPARE(manager->getEnclosureName(), named);
    QCOMPARE(manager->getFWVersion(nullptr), running);
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
}

// The window renames the enclosure while a pass reads it: the name the pass read is older than the
// window's and is not taken over it. Before, the pages showed the old name again until a later pass.
void TestCtManager::renameDuringAPassIsKept()
{
    Registered enclosure;
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    _EVENT_TYPE events[10];
    int count = -1;
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    const QString renamed = QStringLiteral("Lab-2");
    bool landed = false;
    // The reply to the pass's enclosure document is written with the old name before the rename lands.
    const QMetaObject::Connection hook = QObject::connect(
        enclosure.sim(), &EnclosureSim::requestReceived, enclosure.sim(),
        [&](const QString &) {
            if (landed
                || enclosure.sim()->requests().constLast().var(QStringLiteral("Enclosure_Info"))
                    != QLatin1String("1"))
                return;
            landed = true;
            enclosure.sim()->withState([&](EnclosureSim &sim) { sim.hostName = renamed; });
            ZELKRuriRerManTest::renamedByTheWindow(*manager, renamed);
        },
        Qt::DirectConnection);
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    QObject::disconnect(hook);
    QVERIFY(landed);
    QCOMPARE(manager->getEnclosureName(), renamed);
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    QCOMPARE(manager->getEnclosureName(), renamed);
}

void TestCtManager::surplusEventsComeNextPass()
{
    Registered enclosure(freeDisks(8));
    ZELKRuriRerMan *manager = enclosure.manager();
    _EVENT_TYPE events[10];
    int count = 0;
    // Eight scans start and four disks report errors in one pass: twelve events, ten now and two next pass.
    enclosure.sim()->withState([](EnclosureSim &sim) {
        for (int i = 0; i < 8; ++i)
            sim.storage.disks[i + 1].scanning = true;
        for (int i = 0; i < 4; ++i)
            sim.disks[i].hdStatus = -9;
        sim.storage.scanMsPerPercent = 0;
    });
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 10);
    QCOMPARE(count, 10);
    QCOMPARE(events[0].code, 29);
    enclosure.sim()->withState([](EnclosureSim &sim) {
        for (int i = 0; i < 8; ++i)
            sim.storage.disks[i + 1].scanning = false;
    });
    // The two held back lead the next pass, before its own eight scan ends.
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 10);
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
}

void TestCtManager::groupTaskEvents_data()
{
    // A RAID 5 group over ports 0-2 (slot 0), free disks on ports 3-5; tasks move only when a step
    // advances them.
    QTest::addColumn<GroupSteps>("steps");
    // Whether the first group's LUN grew: a pool that grew gives what it grew by to its LUN, and
    // never the space it had before.
    QTest::addColumn<bool>("lunGrows");
    auto serial = [](Registered &e) { return RuriRer::textOf(e.info()->raidPorts[0].serial, 21).trimmed(); };
    auto advance = [](int percent) {
        return [percent](Registered &e) {
            e.sim()->withState([&](EnclosureSim &sim) { sim.storage.advanceTasks(percent); });
            return true;
        };
    };
    auto scrub
        = [](bool start) { return [start](Registered &e) { return e.manager()->scrubbingRAID(0, start); }; };
    auto create = [](Registered &e) {
        _RAID_VOLUME group;
        std::memset(&group, 0, sizeof group);
        group.raidType = RURIRER_RAIDTYPE_RAID5;
        group.diskCount = 3;
        for (int i = 0; i < 3; ++i)
            group.ports[i] = static_cast<unsigned char>(3 + i);
        bool configuring = false;
        QString configuringId;
        return e.manager()->configRaid(configuring, configuringId, 1, &group, 0, nullptr, 1);
    };
    const QList<unsigned char> added { 3 };

    QTest::newRow("a new group is a creation")
        << GroupSteps { { create, { 33, 33, 33 } }, { advance(100), {} } } << false;
    QTest::newRow("a free disk joining a group is an expansion")
        << GroupSteps { { [=](Registered &e) { return e.manager()->expandRAID(serial(e), added); }, { 87 } },
                        { advance(40), { 86 } },
                        { advance(100), { 85 } } }
        << true;
    // A rescan registers the enclosure anew (a new manager) while the expansion runs.
    auto registerAgain = [](Registered &e) {
        freeRegistry(e.registry);
        ZELKRuriRerMan::initAllController(e.registry, discovered(e.server.port()));
        return e.manager() != nullptr;
    };
    QTest::newRow("an expansion outlives a rescan")
        << GroupSteps { { [=](Registered &e) { return e.manager()->expandRAID(serial(e), added); }, { 87 } },
                        { [=](Registered &e) { return registerAgain(e) && advance(40)(e); }, { 86 } },
                        { advance(100), { 85 } } }
        << true;
    // A RAID 6 of four holds what the RAID 5 of three held: its pool did not grow, nor does its LUN.
    QTest::newRow("joining with another level is a migration") << GroupSteps {
        { [=](Registered &e) { return e.manager()->migrateRAID(serial(e), RURIRER_RAIDTYPE_RAID6, added); },
          { 83 } },
        { advance(40), { 82 } },
        { advance(100), { 81 } }
    } << false;
    // A synchronisation the enclosure runs of its own later is no second end of that expansion.
    auto synchronising = [](bool on) {
        return [on](Registered &e) {
            e.sim()->withState([&](EnclosureSim &sim) {
                sim.storage.pools.first().members.first().status
                    = on ? StorageSim::StorageModel::kStatusSynchronizing : 0;
            });
            return true;
        };
    };
    QTest::newRow("an expansion over between two passes") << GroupSteps {
        { [=](Registered &e) { return e.manager()->expandRAID(serial(e), added) && advance(100)(e); },
          { 87, 85 } },
        { synchronising(true), { 80 } },
        { synchronising(false), { 78 } }
    } << true;
    // The enclosure's member list changes while the group stays Normal and runs no task: nothing
    // ran, nothing is logged, nothing is written to the enclosure.
    auto listed = [](const QString &members) {
        return [members](Registered &e) {
            e.sim()->withState([&](EnclosureSim &sim) { sim.rawPdList = members; });
            return true;
        };
    };
    QTest::newRow("a member list that changes is no expansion")
        << GroupSteps { { listed(QStringLiteral("1,2,3,4,5,6")), {} } } << false;
    QTest::newRow("scrubbing runs to its end")
        << GroupSteps { { scrub(true), { 93 } }, { advance(40), { 92 } }, { advance(100), { 94 } } } << false;
    QTest::newRow("scrubbing stopped by the user") << GroupSteps {
        { scrub(true), { 93 } }, { scrub(false), { 95 } }, { scrub(true), { 93 } }, { advance(100), { 94 } }
    } << false;
    // Two groups leave scrubbing in one pass, one stopped by the user: the first in slot order
    // carries the stop.
    auto secondGroup = [](Registered &e) {
        e.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(5, { 4, 5, 6 }), QStringLiteral("LUN_2"), 100);
        });
        return true;
    };
    QTest::newRow("two groups leave scrubbing at once") << GroupSteps {
        { secondGroup, { 33, 33, 33 }, {} },
        { [=](Registered &e) { return scrub(true)(e) && e.manager()->scrubbingRAID(1, true); },
          { 93, 93 },
          { 0, 1 } },
        { [=](Registered &e) { return e.manager()->scrubbingRAID(1, false) && advance(100)(e); },
          { 95, 94 },
          { 0, 1 } }
    } << false;
}

void TestCtManager::groupTaskEvents()
{
    QFETCH(GroupSteps, steps);
    halvdesk::test::FakeClock clock; // the link refresh after an expansion polls for seconds
    Registered enclosure(freeDisks(6), true, [](EnclosureSim &sim) {
        sim.storage.taskMsPerPercent = 0;
        const int pool = sim.storage.addPool(5, { 1, 2, 3 });
        sim.storage.addLun(pool, QStringLiteral("LUN_1"), 100);
    });
    QVERIFY(enclosure.manager());
    _EVENT_TYPE events[10];
    int count = 0;
    QCOMPARE(enclosure.manager()->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    auto firstPool = [&](quint64 &lun, quint64 &free) {
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            lun = sim.storage.luns.first().bytes;
            free = sim.storage.poolFreeBytes(sim.storage.pools.first());
        });
    };
    quint64 lunBefore = 0;
    quint64 freeBefore = 0;
    firstPool(lunBefore, freeBefore);
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY2(steps.at(i).act(enclosure), qPrintable(QStringLiteral("step %1").arg(i)));
        enclosure.manager()->controllerEvent(nullptr, nullptr, nullptr, events, &count, true);
        QStringList codes;
        for (int code : codesOf(events, count))
            codes << QString::number(code);
        QVERIFY2(codesOf(events, count) == steps.at(i).codes,
                 qPrintable(QStringLiteral("step %1: %2").arg(i).arg(codes.join(QLatin1Char(' ')))));
        for (int e = 0; e < count; ++e) {
            if (events[e].code != 33)
                QCOMPARE(int(events[e].raidIndex), steps.at(i).raidSlots.value(e, 0));
        }
    }
    QFETCH(bool, lunGrows);
    quint64 lun = 0;
    quint64 free = 0;
    firstPool(lun, free);
    QCOMPARE(lun > lunBefore, lunGrows);
    // The space the pool had besides its LUN stays free (to the GiB the LUN's size is rounded to).
    const quint64 apart = free > freeBefore ? free - freeBefore : freeBefore - free;
    QVERIFY2(apart < StorageSim::StorageModel::GiB,
             qPrintable(QStringLiteral("free %1, before %2").arg(free).arg(freeBefore)));
}

// However a group fails, its failure is told once, as a failure: from Normal, from degraded (a degraded
// mirror lists one member), while it is rebuilt, or by the enclosure's own word with every disk in its bay.
// Only a group that is one disk by its kind goes as its disk does.
void TestCtManager::groupFailureIsToldOnce_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<GroupSteps>("steps");
    auto pull = [](QList<int> bays) {
        return [bays](Registered &e) {
            e.sim()->withState([&](EnclosureSim &sim) {
                for (int bay : bays)
                    sim.pullDisk(bay);
            });
            return true;
        };
    };
    auto insert = [](int slot) {
        return [slot](Registered &e) {
            e.sim()->withState([&](EnclosureSim &sim) {
                sim.insertDisk(slot, QStringLiteral("NEW%1").arg(slot), 1000 * StorageSim::StorageModel::GiB,
                               QStringLiteral("HDD"));
            });
            return true;
        };
    };
    auto failedByItsWord = [](Registered &e) {
        e.sim()->withState([](EnclosureSim &sim) {
            sim.storage.pools[0].members[0].status = StorageSim::StorageModel::kStatusFailed;
        });
        return true;
    };
    QTest::newRow("RAID 1 from Normal, both members at once")
        << 1 << QList<int> { 1, 2 } << GroupSteps { { pull({ 1, 2 }), { 15, 28 } }, { pull({}), {} } };
    QTest::newRow("RAID 1 from degraded")
        << 1 << QList<int> { 1, 2 } << GroupSteps { { pull({ 1 }), { 18 } }, { pull({ 2 }), { 15 } } };
    QTest::newRow("RAID 5 from degraded")
        << 5 << QList<int> { 1, 2, 3 } << GroupSteps { { pull({ 3 }), { 18 } }, { pull({ 2 }), { 15 } } };
    QTest::newRow("RAID 0 from Normal") << 0 << QList<int> { 1, 2 } << GroupSteps { { pull({ 2 }), { 15 } } };
    QTest::newRow("RAID 1 while rebuilt")
        << 1 << QList<int> { 1, 2 }
        << GroupSteps { { pull({ 2 }), { 18 } }, { insert(2), { 20 } }, { pull({ 1 }), { 16 } } };
    QTest::newRow("failed by the enclosure's word")
        << 1 << QList<int> { 1, 2 } << GroupSteps { { failedByItsWord, { 13 } }, { pull({}), {} } };
    QTest::newRow("a single disk goes as a disk")
        << 1 << QList<int> { 1 } << GroupSteps { { pull({ 1 }), { 28 } } };
}

void TestCtManager::groupFailureIsToldOnce()
{
    QFETCH(int, level);
    QFETCH(QList<int>, members);
    QFETCH(GroupSteps, steps);
    Registered enclosure(freeDisks(4), true, [&](EnclosureSim &sim) {
        sim.storage.taskMsPerPercent = 0;
        sim.storage.addLun(sim.storage.addPool(level, members), QStringLiteral("LUN_1"), 100);
    });
    QVERIFY(enclosure.manager());
    _EVENT_TYPE events[10];
    int count = 0;
    QCOMPARE(enclosure.manager()->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY(steps.at(i).act(enclosure));
        enclosure.manager()->controllerEvent(nullptr, nullptr, nullptr, events, &count, true);
        QCOMPARE(codesOf(events, count), steps.at(i).codes);
    }
}

// A member gone and a spare its group held taken in to rebuild in its place, read in one pass, are one
// change: the group degraded and rebuilding, told once by the disk taken in (20), never also as a group
// rebuilding without it (21), whichever of the two disks the pass looks at first. Every other member that
// left in the same pass is told as one leaving a degraded group (18, which the window tells as a disk gone
// once the group was told degraded), by its bay: however many changes one pass reads, none is lost.
void TestCtManager::degradedAndRebuildingIsOneEvent_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<int>("spare"); ///< the group's dedicated spare; 0: none
    QTest::addColumn<QList<int>>("pulled");
    QTest::addColumn<int>("newDisk"); ///< the bay a new disk is put in in the same pass; 0: none
    QTest::addColumn<QStringList>("told"); ///< "code/bay" of the group's rows, in their order
    QTest::newRow("a member swapped for a new disk")
        << 5 << QList<int> { 1, 2, 3 } << 0 << QList<int> { 1 } << 1 << QStringList { "20/1", "18/1" };
    QTest::newRow("a spare looked at after the member")
        << 5 << QList<int> { 1, 2, 3 } << 4 << QList<int> { 1 } << 0 << QStringList { "20/4" };
    QTest::newRow("a spare looked at before the member")
        << 5 << QList<int> { 2, 3, 4 } << 1 << QList<int> { 2 } << 0 << QStringList { "20/1" };
    QTest::newRow("RAID 6: two members pulled and a new disk in the first's bay")
        << 6 << QList<int> { 1, 2, 3, 4 } << 0 << QList<int> { 1, 3 } << 1
        << QStringList { "20/1", "18/1", "18/3" };
    QTest::newRow("RAID 6: two members pulled, a spare taken in")
        << 6 << QList<int> { 1, 2, 3, 4 } << 5 << QList<int> { 1, 3 } << 0 << QStringList { "20/5", "18/3" };
}

void TestCtManager::degradedAndRebuildingIsOneEvent()
{
    QFETCH(int, level);
    QFETCH(QList<int>, members);
    QFETCH(int, spare);
    QFETCH(QList<int>, pulled);
    QFETCH(int, newDisk);
    QFETCH(QStringList, told);
    Registered enclosure(freeDisks(5), true, [&](EnclosureSim &sim) {
        sim.storage.taskMsPerPercent = 0;
        const int pool = sim.storage.addPool(level, members);
        if (spare)
            sim.storage.pools.last().members.first().spareSlots = { spare };
        sim.storage.addLun(pool, QStringLiteral("LUN_1"), 100);
    });
    QVERIFY(enclosure.manager());
    _EVENT_TYPE events[10];
    int count = 0;
    QCOMPARE(enclosure.manager()->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        for (int bay : qAsConst(pulled))
            sim.pullDisk(bay);
        if (newDisk)
            sim.insertDisk(newDisk, QStringLiteral("NEW%1").arg(newDisk),
                           1000 * StorageSim::StorageModel::GiB, QStringLiteral("HDD"));
    });
    enclosure.manager()->controllerEvent(nullptr, nullptr, nullptr, events, &count, true);
    // The rebuild's start (11) is the group's own row.
    QStringList rows;
    for (int i = 0; i < count; ++i) {
        if (events[i].code >= 18 && events[i].code <= 21)
            rows << QStringLiteral("%1/%2").arg(events[i].code).arg(events[i].port + 1);
    }
    QCOMPARE(rows, told);
}

// A group whose status or id the program does not know is shown of unknown state, with the value the
// enclosure reported, its disks still its members: it is never taken for Normal, nor for a group removed.
void TestCtManager::groupOfUnknownStateIsShownUnknown_data()
{
    QTest::addColumn<QString>("status"); ///< what the enclosure reports as its status; empty: its own
    QTest::addColumn<QString>("id"); ///< what its record names it by; empty: its own id
    QTest::addColumn<QString>("value"); ///< the value kept for the logs
    QTest::newRow("a status out of range") << "77" << QString() << "77";
    QTest::newRow("a status that is no number") << "busy?" << QString() << "busy?";
    QTest::newRow("a status the library reads as 11") << "4" << QString() << "4";
    QTest::newRow("an id that is no number") << QString() << "r1"
                                             << "id r1";
}

void TestCtManager::groupOfUnknownStateIsShownUnknown()
{
    QFETCH(QString, status);
    QFETCH(QString, id);
    QFETCH(QString, value);
    halvdesk::test::FakeClock clock; // a group known by another id refreshes the link
    Registered enclosure(freeDisks(4), true, [&](EnclosureSim &sim) {
        sim.storage.addLun(sim.storage.addPool(1, { 1, 2 }), QStringLiteral("LUN_1"), 100);
    });
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    _EVENT_TYPE events[10];
    int count = 0;
    // Whatever the pass tells of it (a group known by another id is another group to the program), it
    // tells nothing removed, left or failed.
    auto toldNothingGone = [&] {
        for (int code : codesOf(events, count)) {
            if (code == 28 || code == 36 || RuriRer::isGroupFailedEvent(code))
                return false;
        }
        return true;
    };
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 0);
    QVERIFY(enclosure.sim()
                ->withGroup(QStringLiteral("1"),
                            [&](StorageSim::StorageModel::RaidGroup &group) {
                                group.reportedStatus = status;
                                group.reportedId = id;
                            })
                .isEmpty());
    auto fresh = std::make_unique<_CONTROLLER_INFO>();
    // Its disks stay its members: nothing was removed, nothing failed.
    manager->controllerEvent(nullptr, fresh.get(), nullptr, events, &count, true);
    QVERIFY(toldNothingGone());
    QCOMPARE(codesOf(events, count).isEmpty(), id.isEmpty());
    const _RAID_PORT &group = fresh->raidPorts[0];
    QCOMPARE(int(group.valid), 1);
    QCOMPARE(int(group.status), int(RURIRER_RAIDSTATUS_UNKNOWN));
    QCOMPARE(RuriRer::unknownStatusValue(group), value);
    for (int port : { 0, 1 }) {
        QCOMPARE(int(fresh->sataPorts[port].state), 2);
        QCOMPARE(int(fresh->sataPorts[port].raidIndex), 0);
    }
    QCOMPARE(int(group.memberCount), 2);
    // Known again: Normal, and still no event.
    QVERIFY(enclosure.sim()
                ->withGroup(QStringLiteral("1"),
                            [&](StorageSim::StorageModel::RaidGroup &g) {
                                g.reportedStatus.clear();
                                g.reportedId.clear();
                            })
                .isEmpty());
    manager->controllerEvent(nullptr, fresh.get(), nullptr, events, &count, true);
    QVERIFY(toldNothingGone());
    QCOMPARE(int(fresh->raidPorts[0].status), int(RURIRER_RAIDSTATUS_NORMAL));
}

void TestCtManager::settingsMapOntoTheEnclosure()
{
    Registered enclosure;
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager->setEnclosureFanMode(RURIRER_FAN_MODE_HIGH));
    RURIRER_FAN_MODE mode = RURIRER_FAN_MODE_NONE;
    QVERIFY(manager->getEnclosureFanMode(mode));
    QCOMPARE(int(mode), int(RURIRER_FAN_MODE_HIGH));
    QVERIFY(manager->setEnclosureFanMode(RURIRER_FAN_MODE_MEDIUM));
    QVERIFY(manager->getEnclosureFanMode(mode));
    QCOMPARE(int(mode), int(RURIRER_FAN_MODE_MEDIUM));
    enclosure.sim()->clearRequests();
    QVERIFY(!manager->setEnclosureFanMode(RURIRER_FAN_MODE(5)));
    QVERIFY(enclosure.sim()->requests().isEmpty());

    _RAID_SCRUBBING_TIME schedule { 1, 2, 15, -1, 3, 30 };
    QVERIFY(manager->setRaidScrubbingScheduleTime(schedule));
    _RAID_SCRUBBING_TIME read { 0, 9, 0, 0, 0, 0 };
    QVERIFY(manager->getRaidScrubbingScheduleTime(read));
    QCOMPARE(int(read.frequency), 2);
    QCOMPARE(int(read.monthDay), 15);

    QCOMPARE(manager->setEnclosureSSDTrim(SSDTRIM_ENABLED), int(SSDTRIM_ENABLED));
    SSDTRIM_STATUS trim = SSDTRIM_NOT_SUPPORTED;
    QVERIFY(manager->getEnclosureSSDTrim(trim));
    QCOMPARE(int(trim), int(SSDTRIM_ENABLED));

    QVERIFY(manager->setEnclosureName(QStringLiteral("Studio")));
    QCOMPARE(manager->getEnclosureName(), QStringLiteral("Studio"));
    QVERIFY(!manager->setHostName(QStringLiteral("x")));

    QVERIFY(manager->setDeviceSMARTPollingTime(45));
    QCOMPARE(manager->getDeviceSMARTPollingTime(), 45u);

    _RURIRER_SYSTEM_INFO system;
    QVERIFY(manager->getSystemInfo(&system));
    QCOMPARE(int(system.valid), 1);
    _RURIRER_VENDOR_LIMITS limits;
    std::memset(&limits, 0, sizeof limits);
    QVERIFY(manager->getVendorLimitInfo(&limits));
    QVERIFY(limits.temperatureAlert != 0);
}

void TestCtManager::locateIsSentOnce()
{
    Registered enclosure;
    ZELKRuriRerMan *manager = enclosure.manager();
    enclosure.sim()->clearRequests();
    QVERIFY(manager->setVendorSetBuzzer(BUZZER_SOUNDING));
    QVERIFY(!manager->setVendorSetBuzzer(BUZZER_SOUNDING));
    QVERIFY(manager->setVendorLEDSettings(LED_OFF));
    QVERIFY(!manager->setVendorSetBuzzer(BUZZER_SILENT));
    QCOMPARE(enclosure.sim()->requestsTo(QStringLiteral("hardware")).size(), 2);
}

void TestCtManager::scanStopIsRemembered()
{
    Registered enclosure(freeDisks(4));
    ZELKRuriRerMan *manager = enclosure.manager();
    const QString serial = RuriRer::textOf(enclosure.info()->sataPorts[2].serial, 21);
    _EVENT_TYPE events[10];
    int count = 0;
    QVERIFY(manager->setDiskMediaPatrolling(serial, true));
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 46 });
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 50 });
    QVERIFY(manager->setDiskMediaPatrolling(serial, false));
    QCOMPARE(manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true), 1);
    QCOMPARE(codesOf(events, count), QList<int> { 49 });
    QCOMPARE(int(events[0].port), 2);
    QVERIFY(!manager->setDiskMediaPatrolling(QStringLiteral("no-such-disk"), true));
}

void TestCtManager::raidOperations()
{
    Registered enclosure(freeDisks(4));
    ZELKRuriRerMan *manager = enclosure.manager();
    unsigned char types[8] = {};
    QCOMPARE(manager->getSupportedRaidType(types), 7);
    QCOMPARE(int(types[0]), int(RURIRER_RAIDTYPE_SINGLE));
    QVector<unsigned char> targets;
    QVERIFY(manager->getMigrateRAIDType(RURIRER_RAIDTYPE_RAID5, &targets));
    QCOMPARE(targets, (QVector<unsigned char> { RURIRER_RAIDTYPE_RAID5, RURIRER_RAIDTYPE_RAID6 }));

    _DISK_SPACE space;
    QCOMPARE(manager->getAvailableFreeDisks(nullptr, &space, false), 4);

    _RAID_VOLUME group;
    std::memset(&group, 0, sizeof group);
    group.raidType = RURIRER_RAIDTYPE_RAID5;
    group.diskCount = 3;
    group.ports[0] = 0;
    group.ports[1] = 1;
    group.ports[2] = 2;
    bool configuring = false;
    QString configuringId;
    QVERIFY(manager->configRaid(configuring, configuringId, 1, &group, 0, nullptr, 1));
    QVERIFY(configuring);
    QVERIFY(configuringId.isEmpty());
    int pools = 0;
    enclosure.sim()->withState([&](EnclosureSim &sim) { pools = sim.storage.pools.size(); });
    QCOMPARE(pools, 1);

    std::memset(&group, 0, sizeof group);
    group.raidType = RURIRER_RAIDTYPE_RAID50;
    QVERIFY(!manager->configRaid(configuring, configuringId, 1, &group, 0, nullptr, 1));
    QVERIFY(!manager->configRaid(configuring, configuringId, 0, &group, 0, nullptr, 1));
    QVERIFY(!manager->setRebuildPriority(0, 5));
}

void TestCtManager::spareRecordKeepsItsOwnCount()
{
    // Three data disks and one dedicated spare: the spare record is read with its own count.
    Registered enclosure(freeDisks(4));
    ZELKRuriRerMan *manager = enclosure.manager();
    _RAID_VOLUME group;
    std::memset(&group, 0, sizeof group);
    group.raidType = RURIRER_RAIDTYPE_RAID5;
    group.diskCount = 3;
    group.ports[0] = 0;
    group.ports[1] = 1;
    group.ports[2] = 2;
    _RAID_VOLUME spare;
    std::memset(&spare, 0, sizeof spare);
    spare.diskCount = 1;
    spare.ports[0] = 3;
    bool configuring = false;
    QString configuringId;
    QVERIFY(manager->configRaid(configuring, configuringId, 1, &group, 1, &spare, 1));
    QList<int> dataSlots;
    QList<int> spareSlots;
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        if (!sim.storage.pools.isEmpty()) {
            dataSlots = sim.storage.pools.first().members.first().dataSlots;
            spareSlots = sim.storage.pools.first().members.first().spareSlots;
        }
    });
    QCOMPARE(dataSlots, (QList<int> { 1, 2, 3 }));
    QCOMPARE(spareSlots, QList<int> { 4 });
}

void TestCtManager::firmwareImageTrailer()
{
    QTemporaryDir dir;
    auto write = [&](const QString &name, const QByteArray &data) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    QByteArray trailer(74, '\0');
    trailer.replace(0, 6, "vurnas");
    trailer.replace(10, 6, "NS-Y23");
    trailer.replace(26, 5, "5.2.1");
    trailer.replace(58, 4, "2402");
    write(QStringLiteral("KV-fw-5.2.1.2402.img"), QByteArray(100, 'x') + trailer);
    write(QStringLiteral("short.img"), trailer.left(73));
    write(QStringLiteral("abc.img"), trailer);

    QString model, version, build, further, last;
    int error = 1;
    QVERIFY(ZELKRuriRerMan::getFirmwareInfo(dir.filePath(QStringLiteral("KV-fw-5.2.1.2402.img")), model,
                                            version, build, further, last, &error));
    QCOMPARE(model, QStringLiteral("NS-Y21+"));
    QCOMPARE(version, QStringLiteral("5.2.1"));
    QCOMPARE(build, QStringLiteral("2402"));
    QCOMPARE(last, QStringLiteral("2402"));
    QCOMPARE(error, 0);
    QVERIFY(!ZELKRuriRerMan::getFirmwareInfo(dir.filePath(QStringLiteral("short.img")), model, version, build,
                                             further, last, &error));
    QCOMPARE(error, -3);
    last.clear();
    QVERIFY(ZELKRuriRerMan::getFirmwareInfo(dir.filePath(QStringLiteral("abc.img")), model, version, build,
                                            further, last, &error));
    QVERIFY(last.isEmpty());

    ZELKRuriRerMan manager(nullptr, RURIRER_INIT_STATE_READY, QString());
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> images;
    QString path;
    QVERIFY(!manager.getFWFileInfo(0x100, dir.filePath(QStringLiteral("abc.img")), path, images));
    QVERIFY(manager.getFWFileInfo(0x203, dir.filePath(QStringLiteral("abc.img")), path, images));
    QCOMPARE(images.value(FW_FILE_CONTROLLER_IMAGE).version, QStringLiteral("5.2.1.2402"));
    QCOMPARE(images.value(FW_FILE_PACKAGE), images.value(FW_FILE_CONTROLLER_IMAGE));
    QVERIFY(!manager.checkFWFileNameFormat(QStringLiteral("kv-fw.img")));
    QVERIFY(manager.checkFWFileNameFormat(QStringLiteral("fw-KV.img")));
}

// A version made of bytes that are no text is unknown (empty): never shown as raw bytes, never
// compared as half a version.
void TestCtManager::trailerFieldsThatAreNoText_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("build");
    QTest::addColumn<QString>("read");
    QTest::newRow("text") << QByteArray("5.2.1") << QByteArray("2402") << "5.2.1.2402";
    QTest::newRow("UTF-8 text") << QByteArray("5.2.1-\xc3\xa9") << QByteArray("2402") << "5.2.1-\u00e9.2402";
    QTest::newRow("version of 0xFF bytes") << QByteArray(16, char(0xFF)) << QByteArray("2402") << QString();
    QTest::newRow("version with control bytes")
        << QByteArray("5.2\x01\x02") << QByteArray("2402") << QString();
    QTest::newRow("build that is no UTF-8") << QByteArray("5.2.1") << QByteArray("\xfe\xfe") << QString();
}

void TestCtManager::trailerFieldsThatAreNoText()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, build);
    QFETCH(QString, read);
    QTemporaryDir dir;
    QByteArray trailer(74, '\0');
    trailer.replace(0, 6, "vurnas");
    trailer.replace(10, 8, "KV-518CT");
    trailer.replace(26, version.size(), version);
    trailer.replace(58, build.size(), build);
    QFile file(dir.filePath(QStringLiteral("KV-518CT.img")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x') + trailer);
    file.close();

    ZELKRuriRerMan manager(nullptr, RURIRER_INIT_STATE_READY, QString());
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> images;
    QString path;
    QVERIFY(manager.getFWFileInfo(0x202, file.fileName(), path, images));
    QCOMPARE(images.value(FW_FILE_CONTROLLER_IMAGE).version, read);
    QCOMPARE(images.value(FW_FILE_PACKAGE).version, read);
    QCOMPARE(images.value(FW_FILE_CONTROLLER_IMAGE).model, QStringLiteral("KV-518CT"));
}

void TestCtManager::firmwareUpdateRestarts()
{
    halvdesk::test::FakeClock clock;
    Registered enclosure;
    QTemporaryDir dir;
    QFile image(dir.filePath(QStringLiteral("KV-5.2.1.2402.img")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(200, 'x'));
    image.close();
    QList<_UPDATE_FW_FILE_INFO> list { { image.fileName(), RURIRER_FWUPDATE_CONTROLLER_IMAGE } };
    QCOMPARE(enclosure.manager()->firmwareUpdate(&list), 0);
    QVERIFY(!enclosure.manager()->isFirmwareUpdating());
    QVERIFY(ZELKRuriRerMan::progress() <= 90);
    QVERIFY(!enclosure.sim()->requestsTo(QStringLiteral("power_mgmt")).isEmpty());
    QList<_UPDATE_FW_FILE_INFO> two = list + list;
    QCOMPARE(enclosure.manager()->firmwareUpdate(&two), 19);
}

void TestCtManager::firmwareUpdateFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expected");
    QTest::newRow("restart never seen") << "restart" << 19;
    QTest::newRow("stuck") << "stuck" << 19;
    // Its address went (the link): the install may go on while it is away.
    QTest::newRow("aborted") << "abort" << FirmwareResult::AnswerLost;
}

void TestCtManager::firmwareUpdateFails()
{
    QFETCH(QString, fault);
    QFETCH(int, expected);
    halvdesk::test::FakeClock clock;
    Registered enclosure;
    QTemporaryDir dir;
    QFile image(dir.filePath(QStringLiteral("KV-5.2.1.2402.img")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(200, 'x'));
    image.close();
    Fault rewrite;
    if (fault == QLatin1String("restart")) {
        // The enclosure takes the restart but keeps running: its uptime never drops.
        rewrite = Fault::rewrite(QStringLiteral("(?s)<uptime_day>.*</uptime_sec>"),
                                 QStringLiteral("<uptime_day>90</uptime_day><uptime_hour>5</uptime_hour>"
                                                "<uptime_min>0</uptime_min><uptime_sec>0</uptime_sec>"),
                                 QStringLiteral("sysinfo"));
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.restartSilenceMs = 0; });
    } else {
        // The update never leaves its first stage.
        rewrite
            = Fault::rewrite(QStringLiteral("<updateStatus>\\d+</updateStatus>"),
                             QStringLiteral("<updateStatus>0</updateStatus>"), QStringLiteral("firm_update"));
    }
    rewrite.count = -1;
    enclosure.sim()->injectFault(rewrite);
    ZELKRuriRerMan *manager = enclosure.manager();
    QList<_UPDATE_FW_FILE_INFO> list { { image.fileName(), RURIRER_FWUPDATE_CONTROLLER_IMAGE } };
    std::atomic<int> result { -1 };
    std::thread worker([&] { result = manager->firmwareUpdate(&list); });
    if (fault == QLatin1String("abort")) {
        QTRY_VERIFY(enclosure.sim()->requestsTo(QStringLiteral("firm_update")).size() >= 3);
        manager->abort();
    }
    worker.join();
    QCOMPARE(result.load(), expected);
    QVERIFY(!manager->isFirmwareUpdating());
    QVERIFY(ZELKRuriRerMan::progress() <= 90);
}

// An upload, status query or restart request without an answer is not a failure: whether the enclosure
// installs the image is not known yet. A refusal is its answer.
void TestCtManager::firmwareAnswerLost_data()
{
    QTest::addColumn<QString>("match"); ///< the requests whose connection closes unanswered
    QTest::addColumn<QByteArray>("model"); ///< of the image
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("pending"); ///< what the enclosure installs afterwards
    QTest::newRow("upload taken, answer lost")
        << "upload" << QByteArray("KV-518CT") << FirmwareResult::AnswerLost << "5.2.1";
    QTest::newRow("upload refused") << "" << QByteArray("KV-514CT") << FirmwareResult::UploadRefused << "";
    QTest::newRow("restart request unanswered")
        << "power_mgmt" << QByteArray("KV-518CT") << FirmwareResult::AnswerLost << "";
}

void TestCtManager::firmwareAnswerLost()
{
    QFETCH(QString, match);
    QFETCH(QByteArray, model);
    QFETCH(int, expected);
    QFETCH(QString, pending);
    halvdesk::test::FakeClock clock;
    Registered enclosure;
    QTemporaryDir dir;
    QFile image(dir.filePath(QStringLiteral("KV-518CT_5.2.1.2402.img")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(EnclosureSim::firmwareImage(model, "5.2.1", "2402"));
    image.close();
    // Taking effect, every one of them: the network stack sends a request whose connection closed
    // unanswered again.
    if (!match.isEmpty())
        enclosure.sim()->injectFault(Fault(Fault::Dropped, 1, match, -1));
    QList<_UPDATE_FW_FILE_INFO> list { { image.fileName(), RURIRER_FWUPDATE_CONTROLLER_IMAGE } };
    QCOMPARE(enclosure.manager()->firmwareUpdate(&list), expected);
    QVERIFY(!enclosure.manager()->isFirmwareUpdating());
    QString installing;
    enclosure.sim()->withState([&installing](EnclosureSim &sim) {
        installing = sim.update == EnclosureSim::Update::Idle ? QString() : sim.pendingFirmwareVersion;
    });
    QCOMPARE(installing, pending);
}

// A manager that did not upload the image follows the enclosure's update: to its end and restart, or
// says that it runs none.
void TestCtManager::followingAFirmwareUpdate_data()
{
    QTest::addColumn<int>("update");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("after");
    QTest::newRow("installing") << int(EnclosureSim::Update::Running) << 0 << "5.2.1.2402";
    QTest::newRow("installed, waiting for its restart")
        << int(EnclosureSim::Update::Done) << 0 << "5.2.1.2402";
    QTest::newRow("no update") << int(EnclosureSim::Update::Idle) << FirmwareResult::NotUpdating
                               << "5.1.0.2301";
    QTest::newRow("failed") << int(EnclosureSim::Update::Failed) << FirmwareResult::NotUpdating
                            << "5.1.0.2301";
}

void TestCtManager::followingAFirmwareUpdate()
{
    QFETCH(int, update);
    QFETCH(int, expected);
    QFETCH(QString, after);
    halvdesk::test::FakeClock clock;
    Registered enclosure(SimConfig(), true, [update](EnclosureSim &sim) {
        sim.update = EnclosureSim::Update(update);
        sim.pendingFirmwareVersion = QStringLiteral("5.2.1");
        sim.pendingFirmwareNumber = 2402;
    });
    QCOMPARE(enclosure.manager()->followFirmwareUpdate(), expected);
    QVERIFY(!enclosure.manager()->isFirmwareUpdating());
    QString running;
    enclosure.sim()->withState([&running](EnclosureSim &sim) {
        running = QStringLiteral("%1.%2").arg(sim.firmwareVersion).arg(sim.firmwareNumber);
    });
    QCOMPARE(running, after);
    // Nothing was sent to it.
    for (const RecordedRequest &request : enclosure.sim()->requestsTo(QStringLiteral("firm_update")))
        QVERIFY(request.uploadData.isEmpty());
}

void TestCtManager::initialisationRuns()
{
    halvdesk::test::FakeClock clock;
    {
        Registered enclosure(SimConfig(), false);
        QCOMPARE(enclosure.registry.size(), 1);
        RuriRerManBase *manager = enclosure.manager();
        QCOMPARE(manager->preInitDeviceCheck(), 0);
        QCOMPARE(manager->runInitDevice(), 0);
        // Raised a point per poll; the run on to 90 is the restart wait's, which looks for the
        // enclosure meanwhile.
        QVERIFY(ZELKRuriRerMan::progress() > 0 && ZELKRuriRerMan::progress() < 90);
    }

    ZELKRuriRerMan orphan(nullptr, RURIRER_INIT_STATE_NOT_INITIALISED, QString());
    QCOMPARE(orphan.runInitDevice(), 1);
    QCOMPARE(orphan.runRecoverDevice(), 1);
    QCOMPARE(orphan.preInitDeviceCheck(), 1);
    QVERIFY(!orphan.isDeviceRecoverable());
}

void TestCtManager::backendParsesLinks()
{
    const auto options = ControllerBackend::Options::fromArguments(
        { QStringLiteral("halvdesk"), QStringLiteral("--ct-link"), QStringLiteral("hdct0"),
          QStringLiteral("/hide"), QStringLiteral("--ct-link=usb0"), QStringLiteral("--ct-link"),
          QStringLiteral("../x") });
    QCOMPARE(options.extraLinks, (QStringList { QStringLiteral("hdct0"), QStringLiteral("usb0") }));
    ControllerBackend::install(options);
    QVERIFY(DeviceFamilies::controller());
    DeviceFamilies::setController(nullptr);
}

namespace {
/// A registered uninitialised enclosure whose set-up machine @p prepare arranges.
int runInit(const std::function<void(StorageSim::QuickSetupMachine &)> &prepare, bool recovery)
{
    Registered enclosure(SimConfig(), false);
    if (enclosure.registry.size() != 1)
        return -100;
    enclosure.sim()->withState([&](EnclosureSim &sim) { prepare(sim.quick); });
    return recovery ? enclosure.manager()->runRecoverDevice() : enclosure.manager()->runInitDevice();
}
} // namespace

void TestCtManager::initialisationEnds_data()
{
    QTest::addColumn<QString>("diskError");
    QTest::addColumn<int>("result");
    QTest::newRow("finished") << "none" << 0;
    QTest::newRow("disk fail") << "-110" << 5;
    QTest::newRow("disk abnormal") << "-112" << 6;
}

void TestCtManager::initialisationEnds()
{
    QFETCH(QString, diskError);
    QFETCH(int, result);
    halvdesk::test::FakeClock clock;
    // The set-up passes through "applying" (7) and "applying_ext" (8) before it ends.
    QCOMPARE(runInit(
                 [&](StorageSim::QuickSetupMachine &quick) {
                     quick.stepsPerState = 2;
                     quick.diskErrorCode = diskError;
                 },
                 false),
             result);
}

void TestCtManager::initialisationHasADeadline_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::newRow("set-up") << false;
    QTest::newRow("recovery") << true;
}

void TestCtManager::initialisationHasADeadline()
{
    QFETCH(bool, recovery);
    BoundedClock clock(2 * ZELKRuriRerMan::kLongPollLimitMs);
    Registered enclosure(SimConfig(), false);
    QCOMPARE(enclosure.registry.size(), 1);
    enclosure.sim()->withState([](EnclosureSim &sim) { sim.quick.stepsPerState = 1000000; });
    // Past the bound the enclosure finishes, so a wait that lost its deadline ends and fails here.
    clock.onOverrun
        = [&] { enclosure.sim()->withState([](EnclosureSim &sim) { sim.quick.stepsPerState = 1; }); };
    const int result
        = recovery ? enclosure.manager()->runRecoverDevice() : enclosure.manager()->runInitDevice();
    QVERIFY2(!clock.overran(), "the wait ran past its deadline");
    QCOMPARE(result, 1);
    QVERIFY(clock.sleptMs() >= ZELKRuriRerMan::kLongPollLimitMs);
}

void TestCtManager::recoveryEnds_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("result");
    QTest::newRow("restored") << false << 0;
    QTest::newRow("failed") << true << 1;
}

void TestCtManager::recoveryEnds()
{
    QFETCH(bool, fails);
    QFETCH(int, result);
    halvdesk::test::FakeClock clock;
    QCOMPARE(runInit(
                 [&](StorageSim::QuickSetupMachine &quick) {
                     quick.stepsPerState = 3;
                     quick.failRecovery = fails;
                 },
                 true),
             result);
}

void TestCtManager::setUpAnswerLost_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::newRow("initialisation") << false;
    QTest::newRow("recovery") << true;
}

// The enclosure stops answering while it sets itself up: not a failure, an answer lost.
void TestCtManager::setUpAnswerLost()
{
    QFETCH(bool, recovery);
    halvdesk::test::FakeClock clock;
    Registered enclosure(SimConfig(), false);
    QCOMPARE(enclosure.registry.size(), 1);
    const QString start = recovery ? QStringLiteral("do_recovery") : QStringLiteral("do_quick");
    const QString status
        = recovery ? QStringLiteral("get_recovery_status") : QStringLiteral("get_apply_status");
    enclosure.sim()->withState([](EnclosureSim &sim) { sim.quick.stepsPerState = 1000; });
    std::atomic<int> result { -1 };
    ZELKRuriRerMan *manager = enclosure.manager();
    std::thread worker([&] { result = recovery ? manager->runRecoverDevice() : manager->runInitDevice(); });
    QTRY_VERIFY(!enclosure.sim()->requestsTo(start).isEmpty());
    enclosure.sim()->injectFault(Fault(Fault::Dropped, 0, status, -1));
    worker.join();
    QCOMPARE(result.load(), int(SetUpResult::AnswerLost));
}

void TestCtManager::followingASetUp_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("result");
    QTest::newRow("initialisation running") << false << "running" << 0;
    QTest::newRow("initialisation finished") << false << "finished" << 0;
    QTest::newRow("no initialisation") << false << "none" << int(SetUpResult::NotStarted);
    QTest::newRow("initialisation, no answer") << false << "silent" << int(SetUpResult::AnswerLost);
    QTest::newRow("recovery running") << true << "running" << 0;
    QTest::newRow("recovery finished") << true << "finished" << 0;
    QTest::newRow("no recovery") << true << "none" << int(SetUpResult::NotStarted);
    QTest::newRow("recovery failing") << true << "failing" << 1;
}

// A set-up started through another manager (whose answer was lost) is followed, never started.
void TestCtManager::followingASetUp()
{
    QFETCH(bool, recovery);
    QFETCH(QString, state);
    QFETCH(int, result);
    using Machine = StorageSim::QuickSetupMachine;
    halvdesk::test::FakeClock clock;
    Registered enclosure(SimConfig(), false);
    QCOMPARE(enclosure.registry.size(), 1);
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        sim.quick.stepsPerState = 2;
        sim.quick.failRecovery = state == QLatin1String("failing");
        const bool running = state == QLatin1String("running") || state == QLatin1String("failing");
        if (recovery && running)
            sim.quick.setRecoveryState(Machine::Recovery::Start);
        else if (recovery && state == QLatin1String("finished"))
            sim.quick.setRecoveryState(Machine::Recovery::Reboot);
        else if (running)
            sim.quick.setApplyState(Machine::Apply::Applying);
        else if (state == QLatin1String("finished"))
            sim.quick.setApplyState(Machine::Apply::ApplyFinish);
    });
    if (state == QLatin1String("silent"))
        enclosure.sim()->injectFault(Fault(Fault::Dropped, 0, QStringLiteral("quick.cgi"), -1));
    QCOMPARE(enclosure.manager()->followSetUp(recovery), result);
    enclosure.sim()->withState([](EnclosureSim &sim) {
        QVERIFY(!sim.quick.requests.contains(QStringLiteral("do_quick")));
        QVERIFY(!sim.quick.requests.contains(QStringLiteral("do_recovery")));
    });
}

// Whether the disks' configuration can be restored: a question without an answer is told apart.
void TestCtManager::unansweredRestoreQuestion()
{
    halvdesk::test::FakeClock clock;
    Registered enclosure(SimConfig(), false);
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    QCOMPARE(manager->recoverability(), int(SetUpResult::Recoverable));
    enclosure.sim()->withState([](EnclosureSim &sim) { sim.quick.canRecover = false; });
    QCOMPARE(manager->recoverability(), int(SetUpResult::NotRecoverable));
    enclosure.sim()->injectFault(Fault(Fault::Dropped, 0, QStringLiteral("check_can_recovery"), -1));
    QCOMPARE(manager->recoverability(), int(SetUpResult::Unknown));
    // The plain question of the interface cannot tell it apart.
    QVERIFY(!manager->isDeviceRecoverable());
}

namespace {
CTControllerRecord plannerRecord(const QList<std::uint32_t> &capacities)
{
    CTControllerRecord record;
    std::memset(&record, 0, sizeof record);
    record.info.productId = 0x202;
    record.info.capabilities = 0x071FE97E;
    record.info.bayCount = 8;
    for (int port = 0; port < capacities.size(); ++port) {
        record.info.sataPorts[port].state = 1;
        record.info.sataPorts[port].role = 2;
        record.info.sataPorts[port].capacity = capacities.at(port);
    }
    return record;
}
} // namespace

void TestCtManager::plannerWorkedNumbers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<std::uint32_t>>("capacities");
    QTest::addColumn<int>("percent");
    QTest::addColumn<std::uint32_t>("usable");
    QTest::addColumn<std::uint32_t>("maximum");
    QTest::newRow("single 10%") << int(RURIRER_RAIDTYPE_SINGLE) << QList<std::uint32_t> { 100000 } << 10
                                << 86699u << 60u;
    QTest::newRow("raid5 x4") << int(RURIRER_RAIDTYPE_RAID5)
                              << QList<std::uint32_t> { 100000, 100000, 100000, 100000 } << 0 << 293966u
                              << 60u;
    QTest::newRow("reserve 460800") << int(RURIRER_RAIDTYPE_JBOD) << QList<std::uint32_t> { 461104 } << 0
                                    << 454061u << 0u;
    QTest::newRow("reserve 460801") << int(RURIRER_RAIDTYPE_JBOD) << QList<std::uint32_t> { 461105 } << 0
                                    << 456193u << 0u;
    QTest::newRow("reserve above") << int(RURIRER_RAIDTYPE_JBOD) << QList<std::uint32_t> { 2304 } << 0 << 0u
                                   << 0u;
    QTest::newRow("raid1 one disk") << int(RURIRER_RAIDTYPE_RAID1) << QList<std::uint32_t> { 100000 } << 0
                                    << 96568u << 0u;
    // A group below the largest reserve may not be over-provisioned (no wrapped 60 %).
    QTest::newRow("small single") << int(RURIRER_RAIDTYPE_SINGLE) << QList<std::uint32_t> { 4000 } << 0
                                  << 1528u << 0u;
    QTest::newRow("tiny disk") << int(RURIRER_RAIDTYPE_RAID0) << QList<std::uint32_t> { 200, 200 } << 0 << 0u
                               << 0u;
}

void TestCtManager::plannerWorkedNumbers()
{
    QFETCH(int, type);
    QFETCH(QList<std::uint32_t>, capacities);
    QFETCH(int, percent);
    QFETCH(std::uint32_t, usable);
    QFETCH(std::uint32_t, maximum);
    CTManagerTables::instance().reset();
    ZELKRuriRerMan manager(nullptr, RURIRER_INIT_STATE_READY, QString());
    ZELKRuriRerManTest::adopt(manager, QStringLiteral("PLAN"), plannerRecord(capacities));
    int ports[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    _RAID_VOLUME volume;
    std::memset(&volume, 0, sizeof volume);
    volume.raidType = static_cast<unsigned char>(type);
    manager.updateCreateRAIDInfo(ports, 0, ports, capacities.size(), volume, -1, percent, nullptr, nullptr,
                                 nullptr);
    QCOMPARE(volume.capacity, usable);
    QCOMPARE(volume.overProvisioningMax, maximum);
    QCOMPARE(int(volume.raidType), type);
    QCOMPARE(volume.overProvisioning, std::uint32_t(percent));
}

void TestCtManager::plannedGroupIsTheGroupMade_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("disks");
    QTest::addColumn<QString>("media");
    QTest::addColumn<int>("percent");
    QTest::newRow("RAID 5 of 3 SSDs, 10 %") << int(RURIRER_RAIDTYPE_RAID5) << 3 << "SSD" << 10;
    QTest::newRow("RAID 5 of 3 HDDs") << int(RURIRER_RAIDTYPE_RAID5) << 3 << "HDD" << 0;
    QTest::newRow("RAID 1 of 2 HDDs") << int(RURIRER_RAIDTYPE_RAID1) << 2 << "HDD" << 0;
    QTest::newRow("RAID 1 of 2 SSDs, 20 %") << int(RURIRER_RAIDTYPE_RAID1) << 2 << "SSD" << 20;
    QTest::newRow("RAID 0 of 2") << int(RURIRER_RAIDTYPE_RAID0) << 2 << "HDD" << 0;
    QTest::newRow("RAID 6 of 4 SSDs, 5 %") << int(RURIRER_RAIDTYPE_RAID6) << 4 << "SSD" << 5;
    QTest::newRow("RAID 10 of 4") << int(RURIRER_RAIDTYPE_RAID10) << 4 << "HDD" << 0;
}

void TestCtManager::plannedGroupIsTheGroupMade()
{
    // What the creation dialog previews is what the RAID page and the over-provisioning dialog
    // then read of the group the enclosure made: its capacity, and the space kept free.
    QFETCH(int, type);
    QFETCH(int, disks);
    QFETCH(QString, media);
    QFETCH(int, percent);
    SimConfig config = freeDisks(disks);
    config.media = media;
    Registered enclosure(config);
    ZELKRuriRerMan *manager = enclosure.manager();
    QVERIFY(manager);
    int ports[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    _RAID_VOLUME planned;
    std::memset(&planned, 0, sizeof planned);
    planned.raidType = static_cast<unsigned char>(type);
    manager->updateCreateRAIDInfo(ports, 0, ports, disks, planned, percent, percent, nullptr, nullptr,
                                  nullptr);
    QVERIFY(planned.capacity > 0);
    planned.overProvisioning = std::uint32_t(percent);
    bool configuring = false;
    QString configuringId;
    QVERIFY(manager->configRaid(configuring, configuringId, 1, &planned, 0, nullptr, 1));

    Registry again;
    ZELKRuriRerMan::initAllController(again, discovered(enclosure.server.port()));
    QCOMPARE(again.size(), 1);
    const _RAID_PORT &made = again.first().info->raidPorts[0];
    QCOMPARE(int(made.valid), 1);
    QCOMPARE(std::uint32_t(made.capacity), planned.capacity);
    quint64 reservedBytes = 0;
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        const StorageSim::StorageModel::RaidGroup &group = sim.storage.pools.first().members.first();
        reservedBytes = StorageSim::StorageModel::reservedBytes(group.level, group.dataSlots,
                                                                sim.storage.disks, group.overProvisioning);
    });
    QCOMPARE(std::uint32_t(reservedBytes >> 25), planned.reserved);
    freeRegistry(again);
}

void TestCtManager::plannerCallsBackPerDisk()
{
    CTManagerTables::instance().reset();
    ZELKRuriRerMan manager(nullptr, RURIRER_INIT_STATE_READY, QString());
    ZELKRuriRerManTest::adopt(manager, QStringLiteral("PLAN"), plannerRecord({ 100000, 90000, 100000 }));
    struct Seen
    {
        QList<int> ports;
        QList<unsigned int> left;
        int volumes = 0;
    } seen;
    auto perDisk = [](void *context, int port, unsigned int left, unsigned int) {
        static_cast<Seen *>(context)->ports.append(port);
        static_cast<Seen *>(context)->left.append(left);
    };
    auto perVolume = [](void *context, _RAID_VOLUME *) { ++static_cast<Seen *>(context)->volumes; };
    int ports[3] = { 0, 1, 2 };
    _RAID_VOLUME volume;
    std::memset(&volume, 0, sizeof volume);
    volume.raidType = RURIRER_RAIDTYPE_RAID5;
    manager.updateCreateRAIDInfo(ports, 0, ports, 3, volume, 0, 0, perDisk, perVolume, &seen);
    QCOMPARE(seen.ports, (QList<int> { 0, 1, 2 }));
    QCOMPARE(seen.left, (QList<unsigned int> { 10000, 0, 10000 })); // raw minus the smallest member
    QCOMPARE(seen.volumes, 0); // equal percentages: no volume callback
    // Equal percentages and no new disks: only the old disks are reported, each with its capacity.
    seen = Seen();
    manager.updateCreateRAIDInfo(ports, 2, ports, 0, volume, 5, 5, perDisk, perVolume, &seen);
    QCOMPARE(seen.ports, (QList<int> { 0, 1 }));
    QCOMPARE(seen.left, (QList<unsigned int> { 100000, 90000 }));
}

namespace {
/// The host shows the enclosure's group as host disk 4 with one recognised volume.
class HostDiskServices : public RuriRerUtilsServices
{
public:
    QList<CTHostDisk> getAllZELKCTDisk() const override
    {
        return { CTHostDisk { QStringLiteral("abc"), 4, 0 } };
    }
    QString transferNGUIDtoUUID(const QString &nguid) const override
    {
        return nguid.isEmpty() ? QString() : QStringLiteral("ABC");
    }
    void getDiskInformation(int diskNumber, int &state, unsigned long long &used) const override
    {
        state = diskNumber == 4 ? 1 : 0;
        used = diskNumber == 4 ? 1234 : 0;
    }
};
} // namespace

void TestCtManager::eventPassOutlastsWaitingWriter()
{
    HostDiskServices services;
    RuriRerUtilsServices::setInstance(&services);
    halvdesk::test::FakeHostVolumes volumes;
    volumes.setVolumes(4,
                       { MacVolumeInfo { QStringLiteral("sdx1"), QStringLiteral("Media"),
                                         QStringLiteral("/media/m"), QStringLiteral("ext4") } });
    EnclosureSimThread server;
    CTManagerTables::instance().reset();
    ControllerBackend::install(ControllerBackend::Options());
    auto api = std::make_unique<CZELKRaidAPI>();
    g_ZELKRaidAPI = api.get();
    api->setHostVolumeLookup(&volumes);
    api->updateCTDevIPPortInfo(discovered(server.port()));
    QCOMPARE(api->initializeAllControllerInfo(), 1);
    const QString id = QStringLiteral("Q23CT0001");
    _CONTROLLER_INFO info;
    QVERIFY(api->getControllerInfo(id, info));
    QCOMPARE(int(info.raidPorts[0].hostDiskNumber), 4);
    // Before the swap the facade knows no volumes of an enclosure it has not registered yet.
    QCOMPARE(int(info.volumeCount), 0);

    // Every answer is slow; a registry writer comes to wait while the pass is inside the facade.
    Fault slow(Fault::Delay, 40);
    slow.count = -1;
    server.sim()->injectFault(slow);
    server.sim()->clearRequests();
    std::atomic<bool> passDone { false };
    std::thread pass([&] {
        _EVENT_TYPE events[10];
        int count = 0;
        _NOTIFICATION_GROUP group {};
        auto snapshot = std::make_unique<_CONTROLLER_INFO>();
        api->getControllerEvent(id, snapshot.get(), &group, events, &count, true);
        passDone = true;
    });
    // The pass is inside the facade once its first request has reached the enclosure.
    QVERIFY(QTest::qWaitFor([&] { return !server.sim()->requests().isEmpty(); }, 10000));
    std::thread writer([&] { api->updateSystemInfo(); });
    QTRY_VERIFY_WITH_TIMEOUT(passDone.load(), 30000);
    pass.join();
    writer.join();
    // The pass asked the facade for the volumes from inside it.
    auto stored = std::make_unique<CTControllerRecord>();
    QVERIFY(CTManagerTables::instance().controller(id, stored.get()));
    QCOMPARE(int(stored->info.volumeCount), 1);
    QCOMPARE(int(stored->info.mountedCount), 1);
    QCOMPARE(RuriRer::textOf(stored->info.volumeNames[0], RuriRer::kVolumeNameBytes), QStringLiteral("sdx1"));
    server.sim()->clearFaults();
    api->freeControllerInfo();
    g_ZELKRaidAPI = nullptr;
    DeviceFamilies::setController(nullptr);
    RuriRerUtilsServices::setInstance(nullptr);
}

void TestCtManager::fansSetCapabilities_data()
{
    QTest::addColumn<int>("fans");
    QTest::addColumn<quint32>("capabilities");
    QTest::newRow("1") << 1 << 0x071FE97Eu;
    QTest::newRow("2") << 2 << 0x071FE9FEu;
    QTest::newRow("3") << 3 << 0x075FE9FEu;
    QTest::newRow("4") << 4 << 0x075FE9FEu;
}

void TestCtManager::fansSetCapabilities()
{
    QFETCH(int, fans);
    QFETCH(quint32, capabilities);
    Registered enclosure(SimConfig(), true, [&](EnclosureSim &sim) { sim.fanCount = fans; });
    QCOMPARE(enclosure.registry.size(), 1);
    QCOMPARE(enclosure.info()->capabilities, capabilities);
}

void TestCtManager::smartRawBytes()
{
    Registered enclosure(freeDisks(2));
    enclosure.sim()->withState([](EnclosureSim &sim) {
        sim.disks[0].attributes = { { 9, 1029 }, { 12, 0 } };
    });
    _SMART_INFO table;
    std::memset(&table, 0xEE, sizeof table);
    QVERIFY(enclosure.manager()->getDiskSmartInfo(0, &table));
    QCOMPARE(int(table.attributes[0].id), 9);
    QCOMPARE(int(table.attributes[0].raw[0]), 0x05);
    QCOMPARE(int(table.attributes[0].raw[1]), 0x04);
    QCOMPARE(int(table.attributes[0].raw[2]), 0xEE); // bytes the value does not need stay as they were
    QCOMPARE(int(table.attributes[1].id), 12);
    QCOMPARE(int(table.attributes[1].raw[0]), 0xEE); // a raw value of 0 writes no byte
}

HALVDESK_TEST_MAIN(TestCtManager)
#include "tst_ctmanager.moc"
