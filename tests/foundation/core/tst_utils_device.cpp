// RuriRerUtils operations that ask the facade, against scripted fake managers.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "GroupChangeRule.h"
#include "RaidStatusLook.h"
#include "RuriRerUtils.h"
#include "device/FakeDeviceManager.h"

#include <cstring>
#include <memory>

using namespace halvdesk::test;

Q_DECLARE_METATYPE(QList<int>)

namespace {
const QString kDevice = QStringLiteral("ENC-7");

/// What the scripted manager answers, beyond the shared fake.
struct Script
{
    QList<int> raidTypes;
    QList<int> freePorts;
    int initState = 0;
    bool trimRead = true;
    int trimStatus = SSDTRIM_DISABLED;
    int trimSetResult = SSDTRIM_ENABLED;
    int lastTrimSet = -1;
    RURIRER_DISKTYPE diskType = RURIRER_DISKTYPE_RAID_MEMBER;
    quint64 actualCapacity = 0;
    quint64 freeCapacity = 0;
    int releasesSeen = -1; // size of the release list the manager was handed
};

class ScriptedManager : public FakeDeviceManager
{
public:
    ScriptedManager(FakeEnclosurePtr enclosure, Script *script)
        : FakeDeviceManager(std::move(enclosure))
        , m_script(script)
    {
    }
    using FakeDeviceManager::getFWVersion;

    int getSupportedRaidType(unsigned char *types) override
    {
        for (int i = 0; i < m_script->raidTypes.size(); ++i)
            types[i] = static_cast<unsigned char>(m_script->raidTypes.at(i));
        return m_script->raidTypes.size();
    }
    int getAvailableFreeDisks(_CONTROLLER_INFO *, _DISK_SPACE *disks, bool) override
    {
        for (int i = 0; i < m_script->freePorts.size(); ++i)
            disks->ports[i] = static_cast<unsigned char>(m_script->freePorts.at(i));
        return m_script->freePorts.size();
    }
    RURIRER_INIT_STATE getDeviceInitState() override { return RURIRER_INIT_STATE(m_script->initState); }
    bool getEnclosureSSDTrim(SSDTRIM_STATUS &status) override
    {
        status = SSDTRIM_STATUS(m_script->trimStatus);
        return m_script->trimRead;
    }
    int setEnclosureSSDTrim(SSDTRIM_STATUS status) override
    {
        m_script->lastTrimSet = status;
        return m_script->trimSetResult;
    }
    bool getDiskType(unsigned char, RURIRER_DISKTYPE &type, unsigned char *) override
    {
        type = m_script->diskType;
        return true;
    }
    std::uint64_t getDiskActualCapacity(unsigned char) override { return m_script->actualCapacity; }
    std::uint64_t getDiskFreeCapacity(unsigned char) override { return m_script->freeCapacity; }
    QString getFWVersion(QVector<FIRMWARE> *releases) override
    {
        m_script->releasesSeen = releases ? releases->size() : -1;
        return releases && !releases->isEmpty() ? releases->first().version : QString();
    }

private:
    Script *m_script;
};

/// Finds one scripted enclosure.
class ScriptedFamily : public BridgeFamily
{
public:
    ScriptedFamily(FakeEnclosurePtr enclosure, Script *script)
        : m_enclosure(std::move(enclosure))
        , m_script(script)
    {
        DeviceFamilies::setBridge(this);
    }
    ~ScriptedFamily() override { DeviceFamilies::setBridge(nullptr); }
    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool, bool &diskAccessFailed) override
    {
        diskAccessFailed = false;
        map.insert(
            m_enclosure->deviceId(),
            { new _CONTROLLER_INFO(m_enclosure->snapshot()), new ScriptedManager(m_enclosure, m_script) });
        return 1;
    }

private:
    FakeEnclosurePtr m_enclosure;
    Script *m_script;
};

/// Release lists of a fake main window.
class FakeReleases : public RuriRerUtilsServices
{
public:
    bool isFirmwareListLoaded(const QString &model) const override { return loaded.contains(model); }
    QVector<FIRMWARE> firmwareReleases(const QString &model) const override { return lists.value(model); }
    QStringList loaded;
    QMap<QString, QVector<FIRMWARE>> lists;
};

RuriRerUtils *utils()
{
    return RuriRerUtils::getInstance();
}
} // namespace

class TestUtilsDevice : public QObject
{
    Q_OBJECT

private:
    Script m_script;
    FakeEnclosurePtr m_enclosure;
    std::unique_ptr<ScriptedFamily> m_family;
    std::unique_ptr<CZELKRaidAPI> m_api;

    /// Registers the enclosure with @p product and the snapshot edits made so far.
    _CONTROLLER_INFO registerEnclosure()
    {
        m_api = std::make_unique<CZELKRaidAPI>();
        g_ZELKRaidAPI = m_api.get();
        m_api->initializeAllControllerInfo();
        m_api->updateSystemInfo();
        return m_enclosure->snapshot();
    }

private slots:
    void init()
    {
        m_script = Script();
        m_enclosure = FakeEnclosurePtr::create(kDevice, RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
        m_enclosure->editSnapshot([](_CONTROLLER_INFO &info) {
            for (_SATA_PORT &port : info.sataPorts)
                port = _SATA_PORT();
            for (_RAID_PORT &raid : info.raidPorts)
                raid = _RAID_PORT();
        });
        m_family = std::make_unique<ScriptedFamily>(m_enclosure, &m_script);
    }
    void cleanup()
    {
        g_ZELKRaidAPI = nullptr;
        m_api.reset();
        m_family.reset();
        RuriRerUtilsServices::setInstance(nullptr);
    }

    void enclosureHealth_data();
    void enclosureHealth();
    void unknownEnclosureIsGood();
    void raidTypesForCreation_data();
    void raidTypesForCreation();
    void raidTypesOfTheEnclosure();
    void diskCapacity_data();
    void diskCapacity();
    void packageVersionAndOfflineRebuild_data();
    void packageVersionAndOfflineRebuild();
    void ssdTrim_data();
    void ssdTrim();
    void progressTexts();
    void groupStatusLookAndHold_data();
    void groupStatusLookAndHold();
};

void TestUtilsDevice::enclosureHealth_data()
{
    QTest::addColumn<int>("initState");
    QTest::addColumn<int>("raidStatus"); // -1: no RAID group
    QTest::addColumn<int>("diskErrorBits");
    QTest::addColumn<int>("smartWarning");
    QTest::addColumn<uint>("faultBits");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("text");

    const QString ok = QStringLiteral(":/images/ic_ok_14.png"),
                  warn = QStringLiteral(":/images/ic_warn_14.png"),
                  error = QStringLiteral(":/images/ic_error_14.png"),
                  hot = QStringLiteral(":/images/ic_err_14.png");
    QTest::newRow("not initialised") << 1 << 3 << 0 << 0 << 0u
                                     << QStringLiteral(":/images/ic_no_initialize_14.png") << "No initialize";
    QTest::newRow("healthy") << 0 << 3 << 0 << 0 << 0u << ok << "Good";
    QTest::newRow("degraded group and hot: warning") << 0 << 1 << 0 << 0 << 0x2u << warn << "Warning";
    QTest::newRow("hot alone: error") << 0 << 3 << 0 << 0 << 0x2u << hot << "Error";
    QTest::newRow("system fan 3 alone: good") << 0 << 3 << 0 << 0 << 0x10u << ok << "Good";
    QTest::newRow("fan 1: warning") << 0 << -1 << 0 << 0 << 0x1u << warn << "Warning";
    QTest::newRow("bit 15: warning") << 0 << 3 << 0 << 0 << 0x8000u << warn << "Warning";
    QTest::newRow("failed group") << 0 << 0 << 0 << 0 << 0u << error << "Error";
    QTest::newRow("failed group (11)") << 0 << 11 << 0 << 0 << 0u << error << "Error";
    QTest::newRow("rebuilding group") << 0 << 2 << 0 << 0 << 0u << warn << "Warning";
    QTest::newRow("group of unknown state")
        << 0 << int(RURIRER_RAIDSTATUS_UNKNOWN) << 0 << 0 << 0u << warn << "Warning";
    QTest::newRow("disk errors") << 0 << 3 << 4 << 0 << 0u << error << "Error";
    QTest::newRow("disk S.M.A.R.T. warning") << 0 << 3 << 0 << 1 << 0u << warn << "Warning";
}

void TestUtilsDevice::enclosureHealth()
{
    QFETCH(int, initState);
    QFETCH(int, raidStatus);
    QFETCH(int, diskErrorBits);
    QFETCH(int, smartWarning);
    QFETCH(uint, faultBits);
    m_script.initState = initState;
    m_enclosure->editSnapshot([&](_CONTROLLER_INFO &info) {
        if (raidStatus >= 0) {
            info.raidPorts[1].valid = 1;
            info.raidPorts[1].status = static_cast<unsigned char>(raidStatus);
        }
        info.sataPorts[4].state = 2;
        info.sataPorts[4].errorBits = static_cast<quint16>(diskErrorBits);
        info.sataPorts[4].smartWarning = static_cast<quint16>(smartWarning);
        info.smart.disks[4].attributes[0].id = 9;
    });
    _RURIRER_SYSTEM_INFO system {};
    system.valid = 1;
    system.faultBits = faultBits;
    m_enclosure->setSystemInfo(system);
    _CONTROLLER_INFO info = registerEnclosure();

    QString icon, text;
    utils()->getDeviceHealth(info, icon, text);
    QTEST(icon, "icon");
    QTEST(text, "text");
}

void TestUtilsDevice::unknownEnclosureIsGood()
{
    _CONTROLLER_INFO info = registerEnclosure();
    RuriRer::setText(info.deviceId, sizeof info.deviceId, QStringLiteral("NOT-REGISTERED"));
    info.raidPorts[0].valid = 1;
    info.raidPorts[0].status = 0;
    QString icon, text;
    utils()->getDeviceHealth(info, icon, text);
    QCOMPARE(text, QStringLiteral("Good"));
}

void TestUtilsDevice::raidTypesForCreation_data()
{
    QTest::addColumn<int>("healthyDisks");
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("result");

    QTest::newRow("two disks") << 2 << QList<int> { 0, 1, 2, 5, 10 } << QList<int> { 10, 0, 1, 2 } << true;
    QTest::newRow("one disk, Single offered") << 1 << QList<int> { 0, 1, 10 } << QList<int> { 10 } << true;
    QTest::newRow("one disk, no Single") << 1 << QList<int> { 0, 1 } << QList<int> {} << false;
    QTest::newRow("three disks") << 3 << QList<int> { 0, 5, 6, 7, 10 } << QList<int> { 10, 0, 5 } << true;
    QTest::newRow("four disks") << 4 << QList<int> { 0, 5, 6, 7, 10 } << QList<int> { 10, 0, 5, 6, 7 }
                                << true;
    QTest::newRow("no healthy disk") << 0 << QList<int> { 0, 10 } << QList<int> {} << false;
}

void TestUtilsDevice::raidTypesForCreation()
{
    QFETCH(int, healthyDisks);
    QFETCH(QList<int>, offered);
    QFETCH(QList<int>, expected);
    m_script.raidTypes = offered;
    m_enclosure->editSnapshot([&](_CONTROLLER_INFO &info) {
        for (int port = 0; port < 5; ++port)
            info.sataPorts[port].state = 1;
        info.sataPorts[4].errorBits = 1; // free but unhealthy: never counts
    });
    for (int port = 0; port < healthyDisks; ++port)
        m_script.freePorts << port;
    m_script.freePorts << 4;
    _CONTROLLER_INFO info = registerEnclosure();

    QList<RURIRER_RAIDTYPE> types { RURIRER_RAIDTYPE_JBOD };
    QTEST(utils()->getSupportedRAIDType(&info, &types), "result");
    QList<int> codes;
    for (const RURIRER_RAIDTYPE type : types)
        codes << type;
    QCOMPARE(codes, expected);
}

void TestUtilsDevice::raidTypesOfTheEnclosure()
{
    m_script.raidTypes = { 0, 10, 1 };
    _CONTROLLER_INFO info = registerEnclosure();
    QList<RURIRER_RAIDTYPE> types;
    QVERIFY(utils()->getEnclosureSupportedRAIDType(&info, &types));
    QCOMPARE(types,
             (QList<RURIRER_RAIDTYPE> { RURIRER_RAIDTYPE_SINGLE, RURIRER_RAIDTYPE_RAID0,
                                        RURIRER_RAIDTYPE_RAID1 }));

    RuriRer::setText(info.deviceId, sizeof info.deviceId, QStringLiteral("OTHER"));
    QVERIFY(!utils()->getEnclosureSupportedRAIDType(&info, &types));
    QVERIFY(types.isEmpty());
    QVERIFY(!utils()->getSupportedRAIDType(nullptr, &types));
}

void TestUtilsDevice::diskCapacity_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qulonglong>("actual");
    QTest::addColumn<qulonglong>("free");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("used");
    QTest::addColumn<uint>("percent");

    QTest::newRow("member disk") << int(RURIRER_DISKTYPE_RAID_MEMBER) << 1000ULL << 250ULL << "33.55 GB"
                                 << "25.17 GB" << 75u;
    QTest::newRow("free disk counts as unused") << int(RURIRER_DISKTYPE_FREE) << 1000ULL << 0ULL << "33.55 GB"
                                                << "0.00 GB" << 0u;
    QTest::newRow("spare disk counts as unused")
        << int(RURIRER_DISKTYPE_ENCLOSURE_SPARE) << 29803ULL << 0ULL << "1.00 TB"
        << "0.00 GB" << 0u;
    QTest::newRow("free above capacity does not wrap")
        << int(RURIRER_DISKTYPE_RAID_MEMBER) << 100ULL << 300ULL << "3.36 GB"
        << "0.00 GB" << 0u;
    QTest::newRow("no capacity") << int(RURIRER_DISKTYPE_RAID_MEMBER) << 0ULL << 0ULL << "0.00 GB"
                                 << "0.00 GB" << 0u;
}

void TestUtilsDevice::diskCapacity()
{
    QFETCH(int, type);
    QFETCH(qulonglong, actual);
    QFETCH(qulonglong, free);
    m_script.diskType = RURIRER_DISKTYPE(type);
    m_script.actualCapacity = actual;
    m_script.freeCapacity = free;
    _CONTROLLER_INFO info = registerEnclosure();
    QString capacity = QStringLiteral("x"), used = QStringLiteral("x");
    unsigned int percent = 99;
    utils()->getDiskCapacityInfo(info, 2, &capacity, &used, &percent);
    QTEST(capacity, "capacity");
    QTEST(used, "used");
    QTEST(percent, "percent");
    utils()->getDiskCapacityInfo(info, 2, nullptr, nullptr, nullptr); // every output is optional
}

void TestUtilsDevice::packageVersionAndOfflineRebuild_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("release");
    QTest::addColumn<bool>("listLoaded");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("offline");

    QTest::newRow("KV-73, list loaded") << 0x0013 << "1.1.0" << true << "1.1.0" << true;
    QTest::newRow("KV-73, list not loaded") << 0x0013 << "1.1.0" << false << "" << false;
    QTest::newRow("KV-73R below 1.0.3") << 0x0014 << "1.0.2" << true << "1.0.2" << false;
    QTest::newRow("KV-71 at 1.0.2") << 0xE013 << "1.0.2" << true << "1.0.2" << true;
    QTest::newRow("controller enclosure, list always used") << 0x0200 << "5.0" << false << "5.0" << true;
    QTest::newRow("drive adapter never rebuilds offline") << 0x0100 << "9.9" << true << "9.9" << false;
    QTest::newRow("unknown product") << 0x4242 << "1.0" << true << "" << false;
}

void TestUtilsDevice::packageVersionAndOfflineRebuild()
{
    QFETCH(int, product);
    QFETCH(QString, release);
    QFETCH(bool, listLoaded);
    m_enclosure->editSnapshot(
        [&](_CONTROLLER_INFO &info) { info.productId = static_cast<quint16>(product); });
    _CONTROLLER_INFO info = registerEnclosure();

    FakeReleases releases;
    const QString model = utils()->getProductName(static_cast<unsigned short>(product));
    FIRMWARE entry;
    entry.version = release;
    releases.lists[model] = { entry };
    if (listLoaded)
        releases.loaded << model;
    RuriRerUtilsServices::setInstance(&releases);

    QTEST(utils()->getFWVersion(kDevice, static_cast<unsigned short>(product)), "version");
    QTEST(utils()->isRebuildOffline(info), "offline");
}

void TestUtilsDevice::ssdTrim_data()
{
    QTest::addColumn<bool>("readOk");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true << 1 << true << true;
    QTest::newRow("disabled") << true << 0 << true << false;
    QTest::newRow("not supported") << true << 2 << false << false;
    QTest::newRow("read failed") << false << 1 << false << false;
}

void TestUtilsDevice::ssdTrim()
{
    QFETCH(bool, readOk);
    QFETCH(int, status);
    m_script.trimRead = readOk;
    m_script.trimStatus = status;
    registerEnclosure();
    bool enabled = true;
    QTEST(utils()->isTrimEnabled(kDevice, enabled), "result");
    QTEST(enabled, "enabled");

    m_script.trimSetResult = SSDTRIM_DISABLED;
    QVERIFY(utils()->setTrimEnable(kDevice, true));
    QCOMPARE(m_script.lastTrimSet, int(SSDTRIM_ENABLED));
    m_script.trimSetResult = SSDTRIM_NOT_SUPPORTED;
    QVERIFY(!utils()->setTrimEnable(kDevice, true));
    QVERIFY(!utils()->setTrimEnable(QStringLiteral("unknown"), true));
    QVERIFY(!utils()->isTrimEnabled(QStringLiteral("unknown"), enabled));
}

void TestUtilsDevice::progressTexts()
{
    registerEnclosure();
    QCOMPARE(utils()->getRaidInProgressString(kDevice, 1, RURIRER_RAIDSTATUS_REBUILDING, 42),
             m_api->getRebuildingString(kDevice, 1, 42));
    QVERIFY(!utils()->getRaidInProgressString(kDevice, 1, RURIRER_RAIDSTATUS_REBUILDING, 42).isEmpty());
    QCOMPARE(utils()->getRaidInProgressString(kDevice, 1, RURIRER_RAIDSTATUS_EXPANDING, 37),
             QStringLiteral("Expanding...(37%)"));
    QCOMPARE(utils()->getRaidInProgressString(kDevice, 1, RURIRER_RAIDSTATUS_SYNCHRONIZING, 5),
             QStringLiteral("Synchronizing...(5%)"));
    QCOMPARE(utils()->getRaidInProgressString(kDevice, 1, RURIRER_RAIDSTATUS_NORMAL, 5), QString());
}

// How a group's status is shown and whether it takes a change: a state the program does not know is shown as
// unknown, never as Normal or Failed, and the group takes no change.
void TestUtilsDevice::groupStatusLookAndHold_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("hold"); ///< GroupChangeRule::forMembers
    using Hold = GroupChangeRule::Hold;
    QTest::newRow("normal") << int(RURIRER_RAIDSTATUS_NORMAL) << "Normal"
                            << ":/images/ic_ok_20.png" << int(Hold::None);
    QTest::newRow("degraded") << int(RURIRER_RAIDSTATUS_DEGRADED) << "Degraded"
                              << ":/images/ic_warn_20.png" << int(Hold::Degraded);
    QTest::newRow("failed") << int(RURIRER_RAIDSTATUS_FAILED) << "Failed"
                            << ":/images/ic_error_20.png" << int(Hold::Failed);
    QTest::newRow("failed (controller)") << int(RURIRER_RAIDSTATUS_FAILED_OTHER) << "Failed"
                                         << ":/images/ic_error_20.png" << int(Hold::Failed);
    QTest::newRow("unknown") << int(RURIRER_RAIDSTATUS_UNKNOWN) << "Unknown"
                             << ":/images/ic_unknown_20.png" << int(Hold::Unknown);
}

void TestUtilsDevice::groupStatusLookAndHold()
{
    QFETCH(int, status);
    QFETCH(int, hold);
    const RaidStatusLook look = RaidStatusLook::of(uchar(status), 1, 0, QString(), 0);
    QTEST(look.text, "text");
    QTEST(look.icon, "icon");
    QCOMPARE(int(GroupChangeRule::forMembers(uchar(status))), hold);
    if (hold == int(GroupChangeRule::Hold::Unknown)) {
        QCOMPARE(int(GroupChangeRule::forOverProvisioning(uchar(status))), hold);
        QVERIFY(!GroupChangeRule::reason(GroupChangeRule::Hold::Unknown).isEmpty());
    }
}

HALVDESK_TEST_MAIN(TestUtilsDevice)
#include "tst_utils_device.moc"
