/*
 * Checks the device layer from plain records up to the worker that changes a RAID configuration.
 * The record helpers are fed zeroed structures with a few fields set, and the managers' default
 * answers are read through small subclasses. The worker tests share one order: create the fake
 * families and the API, register an enclosure, run the discovery, hand over the job with
 * doConfigure, then start the thread and wait for it. What reached the enclosure is read from the
 * fake's list of calls, and the state left behind from the API's busy token and configuring flag.
 * Tests that depend on time use a fake clock, which is created before the object that reads it.
 */
#include "TestMain.h"

#include <QSignalSpy>

#include "CZELKRaidAPI.h"
#include "ConfigureRaidThread.h"
#include "FakeClock.h"
#include "JBODRuriRerMan.h"
#include "LookWatch.h"
#include "MVLRuriRerMan.h"
#include "Wait.h"
#include "device/FakeDeviceManager.h"
#include "stopEventTracker.h"

#include <cstring>
#include <functional>
#include <memory>

using namespace halvdesk::test;

namespace {

/// A manager that implements only what every family must: everything else is the interface's default.
class DefaultsManager : public RuriRerManBase
{
public:
    using RuriRerManBase::getDeviceSMARTPollingTime;
    using RuriRerManBase::setDeviceSMARTPollingTime;

    // The overrides answer false, zero or empty, so a telling answer in the tests below comes from
    // the base class.
    bool getDiskSmartInfo(unsigned char, _SMART_INFO *) override { return false; }
    bool getDiskTemperature(unsigned char, unsigned int *) override { return false; }
    bool getControllerInfo(_CONTROLLER_INFO *) override { return false; }
    RURIRER_CONTROLLERTYPE getControllerType() override { return RURIRER_CONTROLLERTYPE_BRIDGE; }
    bool updateDiskFormatType(_CONTROLLER_INFO *) override { return false; }
    bool getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *) override { return false; }
    bool getSataPortInfo(unsigned char, _SATA_PORT *) override { return false; }
    std::uint64_t getDiskFreeCapacity(unsigned char) override { return 0; }
    std::uint64_t getDiskActualCapacity(unsigned char) override { return 0; }
    QString getSeriesModelName() override { return {}; }
    // The one telling text here: notSupportedDefaults expects the model name to be this one, which
    // shows that the default model name falls back on the enclosure's.
    QString getEnclosureName() override { return QStringLiteral("Name"); }
    QString getProductName() override { return {}; }
    QString getDiskIconPath(int, bool, DISK_STATUS_ICON) override { return {}; }
    unsigned int getDeviceSMARTPollingTime() override
    {
        // Passes on to the base class's form that takes a device key. Overriding the form without
        // a key would hide it, which is why the using declarations above bring both names back in.
        // The key "dev" is the one smartPollingTimeIsKeptPerDevice relies on.
        return getDeviceSMARTPollingTime(QStringLiteral("dev"));
    }
    bool setDeviceSMARTPollingTime(unsigned int minutes) override
    {
        return setDeviceSMARTPollingTime(QStringLiteral("dev"), minutes);
    }
};

/// The JBOD manager with what it leaves to a family: its series name and S.M.A.R.T. polling time.
class JbodManager : public JBODRuriRerMan
{
public:
    QString getSeriesModelName() override { return {}; }
    unsigned int getDeviceSMARTPollingTime() override { return 0; }
    bool setDeviceSMARTPollingTime(unsigned int) override { return false; }
};

/// What a family's statics answer: the discovery's result, the changed flag, the entries it added.
template<typename Family> QString familyStatics()
{
    Family::initialize();
    Family::unInitialize();
    // Starts empty, so its size afterwards is the number of entries the discovery added.
    QMap<QString, _RURIRER_CONTROLLER_INFO> map;
    const bool found = Family::initAllController(map, false);
    // The two-string arg() fills %1 and %2 in one step and leaves %3 for the count. A family that
    // finds nothing, reports no change and adds nothing gives "false false 0".
    return QStringLiteral("%1 %2 %3")
        .arg(QVariant(found).toString(), QVariant(Family::getControllerChanged()).toString())
        .arg(map.size());
}

_CONTROLLER_INFO emptySnapshot()
{
    _CONTROLLER_INFO info;
    // All bytes zero means that no group is valid and every port is in state 0, so a test sets
    // just the slots it needs.
    std::memset(&info, 0, sizeof info);
    return info;
}

} // namespace

class TestDeviceModel : public QObject
{
    Q_OBJECT

private slots:
    // --- records ---

    void textFields()
    {
        // Eight bytes hold seven characters and the terminator, so the ten letters are cut to
        // "ABCDEFG" and byte 7 must be 0.
        char field[8];
        RuriRer::setText(field, sizeof field, QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(RuriRer::textOf(field, sizeof field), QStringLiteral("ABCDEFG"));
        QCOMPARE(field[7], '\0');
        // A cut never splits a multi-byte character.
        RuriRer::setText(field, sizeof field, QString::fromUtf8("abcdef\xC3\xA9"));
        QCOMPARE(QString::fromUtf8(field), QStringLiteral("abcdef"));
        // The address is 17 characters long and fills the field, leaving no room for a terminator.
        // It must therefore be read with textOf and the field's size, never as a C string.
        char mac[17];
        RuriRer::setFullText(mac, sizeof mac, QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(RuriRer::textOf(mac, sizeof mac), QStringLiteral("00:11:22:33:44:55"));
    }

    // A cut after whole characters: an emoji (two UTF-16 units) or a letter with its accent is kept or
    // left out whole.
    void leftCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("left");
        QTest::newRow("shorter") << QStringLiteral("Lab") << 15 << QStringLiteral("Lab");
        // Counts characters, not bytes: "Café-Müller-" is 12, and the next three make 15, so the
        // last two are dropped.
        QTest::newRow("scripts") << QStringLiteral("Café-Müller-倉庫データ") << 15
                                 << QStringLiteral("Café-Müller-倉庫デ");
        // Three characters but four UTF-16 units. Cutting by units would leave half a surrogate
        // pair.
        QTest::newRow("emoji") << QStringLiteral("ab\U0001F600cd") << 3 << QStringLiteral("ab\U0001F600");
        // The e and its combining accent count as one, so four characters are five units here.
        QTest::newRow("combining accent")
            << QStringLiteral("Cafe\u0301s") << 4 << QStringLiteral("Cafe\u0301");
    }
    void leftCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, left);
        QCOMPARE(RuriRer::leftCharacters(text, count), left);
    }

    void overProvisioningLimit_data()
    {
        QTest::addColumn<uint>("planned");
        QTest::addColumn<uint>("limit");
        // Zero is a case of its own: it gives the full limit of 60, while a small count such as
        // 100 gives 0.
        QTest::newRow("nothing planned") << 0u << 60u;
        // 4608 units for 144 GiB make a unit 32 MiB. This is the point up to which a planned size
        // leaves nothing to set aside.
        QTest::newRow("144 GiB") << 4608u << 0u;
        // The counts are unsigned, so 100 - 4608 would wrap to a huge number and end at the cap of
        // 60 instead of 0.
        QTest::newRow("below 144 GiB never goes negative") << 100u << 0u;
        // 5000 is 392 above 4608, and 392 * 100 / 5000 is 7.84, which is cut to 7. By the same sum
        // 100000 would give 95 and is held at 60.
        QTest::newRow("just above") << 5000u << 7u;
        QTest::newRow("large") << 100000u << 60u;
        // Multiplied by 100 this count no longer fits 32 bits, so the sum needs a wider type to
        // reach the cap.
        QTest::newRow("largest count does not overflow") << 0xFFFFFFFFu << 60u;
    }

    void overProvisioningLimit()
    {
        QFETCH(uint, planned);
        QFETCH(uint, limit);
        QCOMPARE(RuriRer::overProvisioningLimit(planned), limit);
    }

    // Whether a rebuild that left its group no longer rebuilding ran to its end (finished, 9) or stopped
    // short (19): judged from the group's members in the record before and the record now.
    void rebuildRanToEnd_data()
    {
        QTest::addColumn<int>("kind"); ///< RURIRER_CONTROLLERTYPE
        QTest::addColumn<int>("markedBefore"); ///< member whose disk was marked rebuilding before, -1: none
        QTest::addColumn<QString>("change"); ///< what befell member 0's disk since
        QTest::addColumn<bool>("ranToEnd");
        const int controller = RURIRER_CONTROLLERTYPE_CONTROLLER;
        const int bridge = RURIRER_CONTROLLERTYPE_BRIDGE;
        QTest::newRow("controller, rebuilt disk done") << controller << 0 << "" << true;
        // A controller marks the disk it rebuilds. Without a mark in the earlier record nothing
        // shows which disk was being rebuilt, so the answer is false.
        QTest::newRow("controller, none marked before") << controller << -1 << "" << false;
        QTest::newRow("controller, still marked") << controller << 0 << "marked" << false;
        QTest::newRow("controller, rebuilt disk pulled") << controller << 0 << "pulled" << false;
        QTest::newRow("controller, rebuilt disk swapped") << controller << 0 << "swapped" << false;
        QTest::newRow("controller, rebuilt disk failing") << controller << 0 << "error" << false;
        // A bridge never marks a disk in these rows, so a lacking mark says nothing against it.
        // There the members being present and unchanged decides.
        QTest::newRow("bridge, marks no disk") << bridge << -1 << "" << true;
        QTest::newRow("bridge, rebuilt disk pulled") << bridge << -1 << "pulled" << false;
    }

    void rebuildRanToEnd()
    {
        QFETCH(int, kind);
        QFETCH(int, markedBefore);
        QFETCH(QString, change);
        QFETCH(bool, ranToEnd);
        // A group of three whose third member is missing (still degraded once the rebuild ends).
        _CONTROLLER_INFO was;
        // Zeroed so that the other group slots are not valid; the check of slot 1 at the end
        // depends on it.
        std::memset(&was, 0, sizeof was);
        was.controllerType = RURIRER_CONTROLLERTYPE(kind);
        _RAID_PORT &group = was.raidPorts[0];
        group.valid = 1;
        group.memberCount = 3;
        for (int m = 0; m < 3; ++m) {
            // Members 0 and 1 are present and member 2 is not. The group thus stays degraded after
            // a rebuild that ended well, and being degraded alone must not count as having stopped
            // short.
            group.members[m].present = m < 2 ? 1 : 0;
            group.members[m].port = static_cast<unsigned char>(m);
            _SATA_PORT &disk = was.sataPorts[m];
            disk.state = m < 2 ? 2 : 0;
            // Each disk gets its own serial, SN0 to SN2, which is how a swapped disk can be told
            // from the one that was there.
            qstrncpy(disk.serial, qPrintable(QStringLiteral("SN%1").arg(m)), sizeof disk.serial);
        }
        if (markedBefore >= 0)
            was.sataPorts[markedBefore].activity = 2;
        // Copied after the mark is set, so the two records differ just in what follows. Clearing
        // the activity of disk 0 is how a normal end looks, and the change then alters one more
        // thing.
        _CONTROLLER_INFO now = was;
        now.sataPorts[0].activity = 0;
        if (change == QLatin1String("marked"))
            now.sataPorts[0].activity = 2;
        else if (change == QLatin1String("pulled"))
            now.sataPorts[0].state = 0;
        else if (change == QLatin1String("swapped"))
            qstrncpy(now.sataPorts[0].serial, "SN9", sizeof now.sataPorts[0].serial);
        else if (change == QLatin1String("error"))
            now.sataPorts[0].errorBits = 1;
        QCOMPARE(RuriRer::rebuildRanToEnd(was, 0, now), ranToEnd);
        // A negative slot and a slot without a valid group must both answer false, although the
        // records are otherwise those of the row.
        QVERIFY(!RuriRer::rebuildRanToEnd(was, -1, now));
        QVERIFY(!RuriRer::rebuildRanToEnd(was, 1, now)); // no group there
    }

    void bridgeRaidSize_data()
    {
        QTest::addColumn<int>("raidType");
        QTest::addColumn<int>("members");
        QTest::addColumn<qulonglong>("size");
        // Member capacities 100, 200, 300, ...
        QTest::newRow("RAID 0") << int(RURIRER_RAIDTYPE_RAID0) << 3 << 300ull;
        QTest::newRow("RAID 1") << int(RURIRER_RAIDTYPE_RAID1) << 2 << 100ull;
        QTest::newRow("type 4") << int(RURIRER_RAIDTYPE_4) << 2 << 100ull;
        // JBOD takes every member whole: 100 + 200 + 300 = 600.
        QTest::newRow("JBOD sums") << int(RURIRER_RAIDTYPE_JBOD) << 3 << 600ull;
        // One member's worth goes to parity: (4 - 1) * 100 = 300. Two members are too few and give
        // 0.
        QTest::newRow("RAID 5") << int(RURIRER_RAIDTYPE_RAID5) << 4 << 300ull;
        QTest::newRow("RAID 5 with two") << int(RURIRER_RAIDTYPE_RAID5) << 2 << 0ull;
        QTest::newRow("type 3") << int(RURIRER_RAIDTYPE_3) << 3 << 200ull;
        // Five members form two pairs and the odd one is left out, so the size is 2 * 100 = 200.
        // Three members make just one pair, which gives 0.
        QTest::newRow("RAID 10") << int(RURIRER_RAIDTYPE_RAID10) << 5 << 200ull;
        QTest::newRow("RAID 10 with three") << int(RURIRER_RAIDTYPE_RAID10) << 3 << 0ull;
        QTest::newRow("one member") << int(RURIRER_RAIDTYPE_RAID0) << 1 << 0ull;
        QTest::newRow("RAID 6 is not a bridge level") << int(RURIRER_RAIDTYPE_RAID6) << 4 << 0ull;
        // The record has eight capacities. A count of 200 must stop there: 100 + 200 + ... + 800 =
        // 3600.
        QTest::newRow("count past the array") << int(RURIRER_RAIDTYPE_JBOD) << 200 << 3600ull;
    }

    void bridgeRaidSize()
    {
        QFETCH(int, raidType);
        QFETCH(int, members);
        QFETCH(qulonglong, size);
        _RAID_VOLUME volume;
        std::memset(&volume, 0, sizeof volume);
        volume.raidType = static_cast<unsigned char>(raidType);
        volume.diskCount = static_cast<unsigned char>(members);
        for (int i = 0; i < 8; ++i)
            volume.diskCapacities[i] = std::uint32_t(100 * (i + 1));
        QCOMPARE(qulonglong(RuriRer::bridgeRaidSize(volume)), size);
    }

    void diskTypes_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("type");
        // Role 3 is a spare in both rows. Whether a group lists the port makes the difference
        // between a spare for the enclosure and one dedicated to that group.
        QTest::newRow("enclosure spare") << 1 << 3 << false << true << int(RURIRER_DISKTYPE_ENCLOSURE_SPARE);
        QTest::newRow("dedicated spare") << 2 << 3 << true << true << int(RURIRER_DISKTYPE_DEDICATED_SPARE);
        QTest::newRow("member") << 2 << 2 << true << true << int(RURIRER_DISKTYPE_RAID_MEMBER);
        QTest::newRow("free") << 1 << 2 << false << true << int(RURIRER_DISKTYPE_FREE);
        QTest::newRow("empty slot") << 0 << 0 << false << false << 0;
        // Being listed by a group is not enough: state 4 gives no type, and the group number is
        // not filled in either.
        QTest::newRow("state 4 has no type") << 4 << 0 << true << false << 0;
    }

    void diskTypes()
    {
        QFETCH(int, state);
        QFETCH(int, role);
        QFETCH(bool, listed);
        QFETCH(bool, known);
        QFETCH(int, type);
        _CONTROLLER_INFO info = emptySnapshot();
        info.sataPorts[4].state = static_cast<unsigned char>(state);
        info.sataPorts[4].role = static_cast<unsigned char>(role);
        // The disk sits at port 4 and the group in slot 6, so an answer that mixes up the two
        // numbers shows.
        info.raidPorts[6].valid = 1;
        info.raidPorts[6].diskCount = 2;
        info.raidPorts[6].disks[0].port = 1;
        // The group has two disks either way. An unlisted disk differs only in that the second
        // entry points at port 2.
        info.raidPorts[6].disks[1].port = listed ? 4 : 2;
        RURIRER_DISKTYPE got = RURIRER_DISKTYPE_NONE;
        // Starts at 0xFF so that an untouched value can be recognised. It becomes 6 for a disk
        // that has a type and is listed, and stays 0xFF otherwise.
        unsigned char raid = 0xFF;
        QCOMPARE(RuriRer::diskTypeOf(info, 4, got, &raid), known);
        QCOMPARE(int(got), type);
        QCOMPARE(int(raid), known && listed ? 6 : 0xFF);
        // Port 8 is one past the last and must be refused. The call also leaves out the group
        // number, which is optional.
        QVERIFY(!RuriRer::diskTypeOf(info, 8, got));
    }

    // --- manager interface defaults ---

    void raidSlotLists()
    {
        DefaultsManager manager;
        _CONTROLLER_INFO info = emptySnapshot();
        info.raidPorts[1].valid = 1;
        info.raidPorts[5].valid = 1;
        // The slots found are written from the front without gaps: groups in slots 1 and 5 give
        // the entries 1 and 5 and the count 2.
        char indexes[8] = {};
        QCOMPARE(manager.getAvailableRaids(&info, indexes), 2);
        QCOMPARE(int(indexes[0]), 1);
        QCOMPARE(int(indexes[1]), 5);
        // Without an array the count alone is returned.
        QCOMPARE(manager.getAvailableRaids(&info, nullptr), 2);

        info = emptySnapshot();
        info.raidPorts[0].valid = 1;
        // Slot 0 is left out because its host disk state is not 0. Slot 2 keeps the zero from the
        // cleared record and is the one listed.
        info.raidPorts[0].hostDiskState = 1;
        info.raidPorts[2].valid = 1;
        info.raidPorts[3].hostDiskState = 0; // not valid: never listed
        // Clears the entries of the call above, so that the 2 read below must come from this one.
        std::memset(indexes, 0, sizeof indexes);
        QCOMPARE(manager.getUnformattedRaidList(&info, indexes), 1);
        QCOMPARE(int(indexes[0]), 2);
    }

    void sharedFirmwarePercentage()
    {
        // Two managers show that the percentage is one value for all of them: what the first sets,
        // the second reads.
        DefaultsManager first;
        DefaultsManager second;
        first.setFirmwarePercentage(100);
        QCOMPARE(second.getFirmwareUpdatePercentage(), 100);
        // Values outside 0 to 100 are ignored rather than clamped. After -1 the percentage is
        // still 100, where clamping would have made it 0.
        first.setFirmwarePercentage(101);
        first.setFirmwarePercentage(-1);
        QCOMPARE(second.getFirmwareUpdatePercentage(), 100);
        // Zero is a valid value and is taken, unlike -1. It also leaves the shared value at 0 for
        // the tests that follow.
        second.setFirmwarePercentage(0);
        QCOMPARE(first.getFirmwareUpdatePercentage(), 0);
    }

    void notSupportedDefaults()
    {
        DefaultsManager manager;
        // Starts as enabled, so the check below proves that the call wrote its answer. The call
        // itself returns true; "not supported" is told through the reference.
        SSDTRIM_STATUS trim = SSDTRIM_ENABLED;
        QVERIFY(manager.getEnclosureSSDTrim(trim));
        QCOMPARE(trim, SSDTRIM_NOT_SUPPORTED);
        QCOMPARE(manager.setEnclosureSSDTrim(SSDTRIM_ENABLED), 2);
        QCOMPARE(manager.runInitDevice(), 4);
        QCOMPARE(manager.runRecoverDevice(), 4);
        QCOMPARE(manager.preInitDeviceCheck(), 4);
        QCOMPARE(manager.firmwareUpdate(nullptr), -1);
        QVERIFY(manager.isEjectable());
        QVERIFY(manager.checkIsAlive(1));
        QVERIFY(manager.agreeFirmwareDowngrade());
        QCOMPARE(manager.getModelName(), QStringLiteral("Name"));
        // The first argument does not show in the text; the second is the percentage.
        QCOMPARE(manager.getRebuildingString(3, 45), QStringLiteral("Rebuilding...(45%)"));
        QVERIFY(RuriRerManBase::setNotifyFlag(true));
        QVERIFY(RuriRerManBase::notifyFlag());
    }

    void smartPollingTimeIsKeptPerDevice()
    {
        DefaultsManager manager;
        // Five is the answer for a device whose time was never set. After 7 is stored for "dev",
        // another key still answers 5, so the time belongs to the key and not to the class.
        QCOMPARE(manager.getDeviceSMARTPollingTime(), 5u);
        QVERIFY(manager.setDeviceSMARTPollingTime(7));
        QCOMPARE(manager.getDeviceSMARTPollingTime(), 7u);
        QCOMPARE(RuriRerManBase::getDeviceSMARTPollingTime(QStringLiteral("other")), 5u);
    }

    void familiesThatAnswerConstants_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("answer");
        // The first text of a row names an entry in the table of functions in
        // familiesThatAnswerConstants, so both must be spelled alike. The second is the expected
        // answer as text; where an operation makes two calls, it holds both answers with a space
        // between.
        const char *rows[][2] = {
            { "JBOD controller type", "4" },
            { "JBOD disk S.M.A.R.T.", "false" },
            { "JBOD disk temperature", "false" },
            { "JBOD controller record", "false" },
            { "JBOD eject", "false" },
            { "JBOD disk formats", "false" },
            { "JBOD buzzer", "false false" },
            { "JBOD LEDs", "false false" },
            { "JBOD limits", "false" },
            { "JBOD port", "false" },
            { "JBOD capacities", "0 0" },
            { "JBOD system record", "false" },
            { "JBOD names", "||" },
            { "JBOD fan modes", "false false" },
            { "JBOD standby time", "false false" },
            { "JBOD temperature alert", "false false" },
            { "JBOD software fan mode", "false" },
            { "JBOD statics", "false false 0" },
            { "MVL statics", "false false 0" },
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    void familiesThatAnswerConstants()
    {
        QFETCH(QString, operation);
        QFETCH(QString, answer);
        JbodManager jbod;
        const auto text = [](bool value) { return QVariant(value).toString(); };
        // Each function turns its answers into text, so calls with different signatures and types
        // fit one table. The table is built for every row, but only the function named by the row
        // is run. Null records are passed on purpose, since these calls answer without needing
        // one.
        const QHash<QByteArray, std::function<QString()>> operations {
            { "JBOD controller type", [&] { return QString::number(jbod.getControllerType()); } },
            { "JBOD disk S.M.A.R.T.", [&] { return text(jbod.getDiskSmartInfo(0, nullptr)); } },
            { "JBOD disk temperature", [&] { return text(jbod.getDiskTemperature(0, nullptr)); } },
            { "JBOD controller record", [&] { return text(jbod.getControllerInfo(nullptr)); } },
            { "JBOD eject",
              [&] {
                  bool result = true;
                  return text(jbod.ejectDevice(true, result));
              } },
            { "JBOD disk formats", [&] { return text(jbod.updateDiskFormatType(nullptr)); } },
            { "JBOD buzzer",
              [&] {
                  BUZZER_STATUS status {};
                  return text(jbod.getVendorSetBuzzer(status)) + ' ' + text(jbod.setVendorSetBuzzer(status));
              } },
            { "JBOD LEDs",
              [&] {
                  return text(jbod.setVendorLEDSettings(LED_STATUS {})) + ' '
                      + text(jbod.setLocateDiskLEDSetting(1, true));
              } },
            { "JBOD limits", [&] { return text(jbod.getVendorLimitInfo(nullptr)); } },
            { "JBOD port", [&] { return text(jbod.getSataPortInfo(0, nullptr)); } },
            { "JBOD capacities",
              [&] {
                  return QStringLiteral("%1 %2")
                      .arg(jbod.getDiskFreeCapacity(0))
                      .arg(jbod.getDiskActualCapacity(0));
              } },
            { "JBOD system record", [&] { return text(jbod.getSystemInfo(nullptr)); } },
            { "JBOD names",
              [&] {
                  // The bars keep the three names apart: three empty names give "||", and a name
                  // that is not empty shows where it came from.
                  return jbod.getEnclosureName() + '|' + jbod.getProductName() + '|'
                      + jbod.getDiskIconPath(0, false, DISK_STATUS_ICON {});
              } },
            { "JBOD fan modes",
              [&] {
                  RURIRER_FAN_MODE mode {};
                  return text(jbod.getEnclosureFanMode(mode)) + ' ' + text(jbod.getSWFanMode(mode));
              } },
            { "JBOD standby time",
              [&] {
                  unsigned int minutes = 0;
                  return text(jbod.getStandbyModeTime(minutes)) + ' ' + text(jbod.setStandbyModeTime(10));
              } },
            { "JBOD temperature alert",
              [&] {
                  unsigned int celsius = 0;
                  return text(jbod.getTemperatureAlertValue(celsius)) + ' '
                      + text(jbod.setTemperatureAlertValue(50u));
              } },
            { "JBOD software fan mode",
              [&] {
                  // Beside the interface's form by value, so an lvalue names the form it means.
                  bool (JBODRuriRerMan::*byReference)(RURIRER_FAN_MODE &) = &JBODRuriRerMan::setSWFanMode;
                  RURIRER_FAN_MODE mode {};
                  return text((jbod.*byReference)(mode));
              } },
            { "JBOD statics", [] { return familyStatics<JBODRuriRerMan>(); } },
            { "MVL statics", [] { return familyStatics<MVLRuriRerMan>(); } },
        };
        // Checked first because value() gives an empty function for an unknown name, and calling
        // that would throw.
        QVERIFY2(operations.contains(operation.toLatin1()), qPrintable(operation));
        QCOMPARE(operations.value(operation.toLatin1())(), answer);
    }

    // --- stop-event tracker ---

    void stopEvents()
    {
        stopEventTracker tracker;
        const QString id = QStringLiteral("CT");
        // The events differ in one number at a time, which shows that a match takes all of them:
        // scrub1 differs from scrub0 only in the second.
        const stopEventTracker::StoppingEvent scrub0 { 95, 0, 0 };
        const stopEventTracker::StoppingEvent scrub1 { 95, 1, 0 };
        const stopEventTracker::StoppingEvent scan2 { 49, 0, 2 };

        QVERIFY(!tracker.isEventExist(id, scrub0));
        tracker.removeEvent(id, scrub0); // unknown device: nothing happens

        tracker.addStopEvent(id, scrub0);
        QVERIFY(tracker.isEventExist(id, scrub0));
        QVERIFY(!tracker.isEventExist(id, scrub1)); // slot 1 finishing by itself is "finished"
        // The device id is compared with its case, so "ct" is another device than "CT".
        QVERIFY(!tracker.isEventExist(QStringLiteral("ct"), scrub0));

        tracker.addStopEvent(id, scan2);
        // Added twice on purpose. The single removal below must take both, and must leave the
        // other event of the same device in place.
        tracker.addStopEvent(id, scan2);
        tracker.removeEvent(id, scan2); // both duplicates go at once
        QVERIFY(!tracker.isEventExist(id, scan2));
        QVERIFY(tracker.isEventExist(id, scrub0));
    }

    // --- configuration worker ---

    void controllerEnclosureConfigurationIgnoresTheBusyToken()
    {
        FakeBridgeFamily bridge;
        FakeControllerFamily controller;
        CZELKRaidAPI api;
        auto ct = FakeEnclosurePtr::create(QStringLiteral("CT"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x0200);
        controller.addEnclosure(QStringLiteral("10.0.0.2"), ct);
        CTDEVICEINFO device;
        device.port = 80;
        // Tells the API at which address to look for the controller enclosure. It must match the
        // address given to the fake family, or the discovery below would not count 1.
        api.updateCTDevIPPortInfo({ { QStringLiteral("10.0.0.2"), device } });
        QCOMPARE(api.initializeAllControllerInfo(), 1);

        // Held until the end of the test. A worker that waited for the token would not finish, and
        // wait() below would return false after five seconds.
        QVERIFY(api.lockHandle(true)); // held by someone else
        ConfigureRaidThread worker(nullptr, &api);
        _CONTROLLER_INFO info = ct->snapshot();
        _RAID_VOLUME group {};
        group.raidIndex = 0;
        worker.doConfigure(info, &group, 1, nullptr, 0, 2);
        worker.start();
        QVERIFY(worker.wait(5000));
        QCOMPARE(ct->callCount(QStringLiteral("configRaid")), 1);
        // The last number is the job handed to doConfigure, here 2.
        QCOMPARE(ct->calls().last(), QStringLiteral("configRaid(1,0,0,2)"));
        // The token still belongs to its holder: the worker must not release what it did not take.
        QVERIFY(api.isHandleLocked());
    }

    void bridgeConfigurationWaitsForTheBusyToken()
    {
        // The worker's waiting is counted by this clock, so the test can see that it waits without
        // measuring real time.
        FakeClock clock;
        FakeBridgeFamily bridge;
        CZELKRaidAPI api;
        auto box = FakeEnclosurePtr::create(QStringLiteral("B"), RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
        box->answer = false; // the creation fails
        bridge.setEnclosures({ box });
        QCOMPARE(api.initializeAllControllerInfo(), 1);

        QVERIFY(api.lockHandle(true)); // a poll pass runs
        ConfigureRaidThread worker(nullptr, &api);
        _CONTROLLER_INFO info = box->snapshot();
        _RAID_VOLUME groups[2] = {};
        worker.doConfigure(info, groups, 1, nullptr, 0, 1);
        worker.start();
        // Fifty milliseconds of sleep on the clock prove that the worker has started and is
        // waiting. Checking the calls sooner could pass merely because the thread had not begun.
        QVERIFY(waitUntil([&] { return clock.sleptMs() >= 50; }));
        QCOMPARE(box->callCount(QStringLiteral("configRaid")), 0);

        // Handing back the token lets the worker go on. It then takes the token itself, makes the
        // change and gives it back.
        api.lockHandle(false);
        QVERIFY(worker.wait(5000));
        QCOMPARE(box->calls().last(), QStringLiteral("configRaid(1,0,0,1)"));
        QVERIFY(!api.isHandleLocked()); // released whatever the result
        QVERIFY(!api.isRaidConfigure()); // a refused change ends the configuration at once
    }

    void workerReportsWhetherTheChangeWasAccepted_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void workerReportsWhetherTheChangeWasAccepted()
    {
        QFETCH(bool, accepted);
        FakeBridgeFamily bridge;
        CZELKRaidAPI api;
        auto box = FakeEnclosurePtr::create(QStringLiteral("B"), RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
        // The fake's answer stands for the enclosure accepting or refusing the change, and has to
        // come through as the first argument of the signal.
        box->answer = accepted;
        bridge.setEnclosures({ box });
        QCOMPARE(api.initializeAllControllerInfo(), 1);
        ConfigureRaidThread worker(nullptr, &api);
        // Set up before the thread starts, so the result cannot be sent before anyone listens.
        QSignalSpy results(&worker, &ConfigureRaidThread::configureResult);
        _CONTROLLER_INFO info = box->snapshot();
        _RAID_VOLUME group {};
        worker.doConfigure(info, &group, 1, nullptr, 0, 2);
        worker.start();
        QVERIFY(worker.wait(5000));
        // Retries with the event loop running, because a signal sent from the worker's thread may
        // be delivered only after wait() has returned.
        QTRY_COMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toBool(), accepted);
        // The second argument is the job number given to doConfigure, by which a receiver can tell
        // which job the result belongs to.
        QCOMPARE(results.first().at(1).toInt(), 2);
        // An accepted change stays "configuring" until the poller sees it.
        QCOMPARE(api.isRaidConfigure(), accepted);
    }

    void unknownJobConfiguresNothing()
    {
        FakeBridgeFamily bridge;
        CZELKRaidAPI api;
        auto box = FakeEnclosurePtr::create(QStringLiteral("B"), RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
        bridge.setEnclosures({ box });
        QCOMPARE(api.initializeAllControllerInfo(), 1);
        ConfigureRaidThread worker(nullptr, &api);
        _CONTROLLER_INFO info = box->snapshot();
        _RAID_VOLUME many[8] = {};
        // Job 3 is not a known job, so no call may reach the enclosure. Both the configuring flag
        // and the token must be free afterwards, or later work would find the API busy.
        worker.doConfigure(info, many, 20, many, 20, 3); // counts are cut to the arrays
        worker.start();
        QVERIFY(worker.wait(5000));
        QCOMPARE(box->callCount(QStringLiteral("configRaid")), 0);
        QVERIFY(!api.isRaidConfigure());
        QVERIFY(!api.isHandleLocked());
    }

    // A failed look tells nothing: the enclosure counts as not answering only past the bound, a few looks in
    // a row or seconds on the clock since the first, told once; one answered look ends it, told once too.
    void lookWatchBound_data()
    {
        QTest::addColumn<QList<int>>("gapsMs"); ///< before each failed look, from the first
        QTest::addColumn<int>("toldAt"); ///< the failed look (from 1) that crosses the bound; 0: none
        QTest::newRow("one failed look") << QList<int> { 0 } << 0;
        // Five seconds between two failed looks are too little, while the 30 seconds in the last
        // row are enough for the second to cross the bound.
        QTest::newRow("two quick failed looks") << QList<int> { 0, 5000 } << 0;
        // The third look crosses the bound by number, though just 20 ms have passed. The fourth is
        // there to show that it is not told again.
        QTest::newRow("three quick failed looks") << QList<int> { 0, 10, 10, 10 } << 3;
        QTest::newRow("two failed looks far apart") << QList<int> { 0, 30000, 5000 } << 2;
    }

    void lookWatchBound()
    {
        QFETCH(QList<int>, gapsMs);
        QFETCH(int, toldAt);
        FakeClock clock;
        LookWatch looks;
        const QString id = QStringLiteral("Q23CT0001");
        int told = 0;
        for (int look = 1; look <= gapsMs.size(); ++look) {
            // Each gap is added before its look, so the gaps add up to the time since the first
            // one.
            clock.advance(gapsMs.at(look - 1));
            if (looks.lookFailed(id) == LookWatch::Change::NotAnswering) {
                // Fails on a second message, since told already holds the number of the look that
                // gave the first.
                QCOMPARE(told, 0);
                told = look;
            }
        }
        QCOMPARE(told, toldAt);
        QCOMPARE(looks.isAnswering(id), toldAt == 0);
        // Looks are counted by enclosure, so one that was never looked at counts as answering
        // whatever happened to the other.
        QCOMPARE(looks.isAnswering(QStringLiteral("Q23CT0002")), true);
        // The return is told only if the silence was. Failed looks that stayed below the bound end
        // without a word.
        QCOMPARE(looks.lookAnswered(id),
                 toldAt == 0 ? LookWatch::Change::None : LookWatch::Change::AnsweringAgain);
        QVERIFY(looks.isAnswering(id));
        // Counted anew after an answered look.
        QCOMPARE(looks.lookFailed(id), LookWatch::Change::None);
    }

    // An enclosure that went unanswered is asked nothing in a pass but one probe, until a look is answered:
    // what the poller may ask it after each step (a pass begun "|", a look failed "F" or answered "A", a
    // probe or alive check answered "P+" or not "P-"): "a" anything, "s" nothing more this pass, "p" a probe
    // first.
    void lookWatchProbes_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("admitted");
        QTest::newRow("answered looks") << "A | A"
                                        << "a a a";
        QTest::newRow("a failed look, then a pass") << "F | |"
                                                    << "s p p";
        // The failed look closes the rest of the pass, the new pass allows a probe, and its answer
        // opens the pass. Another failed look closes it again at once.
        QTest::newRow("its probe answered") << "F | P+ F"
                                            << "s p a s";
        // An unanswered probe uses up the pass. Only the next pass allows another.
        QTest::newRow("its probe unanswered") << "F | P- |"
                                              << "s p s p";
        // No look has failed here: the unanswered check alone is enough to close the pass and to
        // require a probe in the next one.
        QTest::newRow("an alive check unanswered") << "| P- | P+"
                                                   << "a s p a";
        QTest::newRow("an answered look ends the probes") << "F | P+ A |"
                                                          << "s p a a a";
        // The answered probe opens one pass only. As no look was answered in it, the following
        // pass begins with a probe again, whereas the row before ends with "a".
        QTest::newRow("an answered probe is no answered look") << "F | P+ |"
                                                               << "s p a p";
    }

    void lookWatchProbes()
    {
        QFETCH(QString, steps);
        QFETCH(QString, admitted);
        FakeClock clock;
        LookWatch looks;
        const QString id = QStringLiteral("Q23CT0001");
        QStringList seen;
        // One letter is recorded after each step, so the two strings of a row have equally many
        // entries.
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("|"))
                looks.beginPass();
            else if (step == QLatin1String("F"))
                looks.lookFailed(id);
            else if (step == QLatin1String("A"))
                looks.lookAnswered(id);
            else
                looks.probed(id, step == QLatin1String("P+"));
            const LookWatch::Admission admission = looks.admit(id);
            seen << (admission == LookWatch::Admission::Ask        ? QStringLiteral("a")
                         : admission == LookWatch::Admission::Skip ? QStringLiteral("s")
                                                                   : QStringLiteral("p"));
            // Asked after every step, so neither a new pass nor the other enclosure's failures may
            // hold back one that has not failed.
            QCOMPARE(looks.admit(QStringLiteral("Q23CT0002")), LookWatch::Admission::Ask);
        }
        QCOMPARE(seen.join(QLatin1Char(' ')), admitted);
    }
};

// As in the other test, the moc output for the Q_OBJECT class above has to follow it in the same
// .cpp file.
HALVDESK_TEST_MAIN(TestDeviceModel)
#include "tst_device_model.moc"
