// Vendor settings, RAID parameters and enclosure health against the emulator.
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "BridgeSimHarness.h"
#include "FakeClock.h"

#include <QThread>

#include <cstring>

#include <atomic>
#include <memory>

// Runs the manager against an emulated controller and checks settings from both ends: what the
// manager reads back and which bytes the emulator holds. init() and cleanup() run around every
// test function and data row, so stored settings, RAID records and injected faults do not carry
// over. A test that talks to the controller calls start() first; firmwareInfoMatch() and
// preferredLanguages() work on plain buffers and do not need it.
class TestBridgeSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BridgeBench> bench;

    BridgeSim &sim() { return bench->sim(); }
    JMRuriRerMan *start(const QString &model = QStringLiteral("KV-73")) { return bench->start(model); }

private slots:
    void init() { bench = std::make_unique<BridgeBench>(); }
    void cleanup() { bench.reset(); }

    void buzzer()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // Starts at the value that is not expected, so a getter that returned true without writing
        // status would fail the comparison.
        BUZZER_STATUS status = BUZZER_SOUNDING;
        QVERIFY(manager->getVendorSetBuzzer(status));
        QCOMPARE(status, BUZZER_SILENT);
        QVERIFY(manager->setVendorSetBuzzer(BUZZER_SOUNDING));
        // Byte 42 of the vendor settings carries the buzzer: BUZZER_SOUNDING is stored as 1.
        QCOMPARE(int(bench->sim().vendorSettings(0).at(42)), 1);
        QVERIFY(manager->getVendorSetBuzzer(status));
        QCOMPARE(status, BUZZER_SOUNDING);
        // An unreadable buzzer is a failure, not a silent buzzer.
        bench->sim().setFault(0, BridgeSim::Fault::BadStatus);
        QVERIFY(!manager->getVendorSetBuzzer(status));
    }

    void locatePattern_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("bytes"); // LED bytes set for phase 1
        QTest::newRow("KV-73R") << "KV-73R" << QList<int> { 0, 2, 4, 6, 8, 9, 21 };
        QTest::newRow("KV-71") << "KV-71" << QList<int> { 0, 8, 12, 13, 21 };
    }

    void locatePattern()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, bytes);
        JMRuriRerMan *manager = start(model);
        QVERIFY(manager);
        QVERIFY(manager->setVendorLEDSettings(LED_LOCATE_1));
        unsigned char led[22] = {};
        QVERIFY(manager->getVendorLEDSettings(led));
        // Only the positions of non-zero bytes are compared, in ascending order, so the expected
        // lists must be sorted and the values in those bytes are left open.
        QList<int> set;
        for (int i = 0; i < 22; ++i) {
            if (led[i])
                set << i;
        }
        QCOMPARE(set, bytes);
        QVERIFY(manager->setVendorLEDSettings(LED_OFF));
        QVERIFY(manager->getVendorLEDSettings(led));
        QCOMPARE(int(led[0]), 0);
        // Already off: nothing is written, still true.
        bench->sim().resetCounters();
        QVERIFY(manager->setVendorLEDSettings(LED_OFF));
    }

    void limitsModeAndHealth()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        _RURIRER_VENDOR_LIMITS limits {};
        QVERIFY(manager->getVendorLimitInfo(&limits));
        QCOMPARE(int(limits.temperatureAlert), 50);
        RAID_MODE mode = RAID_MODE_NOT_READ;
        QVERIFY(manager->getRAIDMode(mode));
        QCOMPARE(mode, RAID_MODE_SOFTWARE);
        QCOMPARE(manager->getRAIDMode(), int(RAID_MODE_SOFTWARE));
        _RURIRER_SYSTEM_INFO health {};
        QVERIFY(manager->getSystemInfo(&health));
        QCOMPARE(int(health.valid), 1);
        QCOMPARE(health.faultBits, 1u); // fan fault bit from chip byte 85 bit 5
        QCOMPARE(health.fanSpeeds[0], 1000);
        QCOMPARE(health.fanSpeeds[1], 0);
        QCOMPARE(int(health.temperature), 40);
    }

    // Drives one manager from two threads: 20 LED commands on the blinker against 20 notification
    // polls here. Both reach the same controller, so their command and reply exchanges must not
    // interleave; replyOverwritten() has to be false at the end.
    void ledCallsDuringPollsOverwriteNoReply()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        bench->sim().resetCounters();
        std::atomic<bool> ok { true };
        QThread *blinker = QThread::create([&] {
            // setVendorLEDSettings stands before && ok, so a failed round does not stop later ones
            // from being sent, and a single failure keeps ok false to the end.
            for (int i = 0; i < 20; ++i)
                ok = manager->setVendorLEDSettings(i % 2 ? LED_LOCATE_1 : LED_LOCATE_2) && ok;
        });
        blinker->start();
        for (int i = 0; i < 20; ++i) {
            _NOTIFICATION_GROUP group;
            bench->sim().setNotification(0, 5, 0x01);
            manager->getNotificationFlag(&group);
        }
        // The thread must have ended before it is deleted and before the checks below, which can
        // return early and end the life of ok, captured by reference.
        blinker->wait();
        delete blinker;
        QVERIFY(ok);
        QVERIFY(!bench->sim().replyOverwritten());
    }

    void raidParametersAndSmallSettings()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        BridgeSim::Raid raid;
        raid.valid = 1;
        raid.name = "G";
        raid.members = { { 0, 0, 0, 100 }, { 1, 0, 0, 100 } };
        sim().setRaid(0, 0, raid);
        // One buffer serves both calls: the password fills bytes 0 to 7 and the name starts at
        // byte 8. The remaining bytes are zero, which ends the seven-letter name.
        unsigned char parameter[72] = { 'p', 'a', 's', 's', 'w', 'o', 'r', 'd' };
        std::memcpy(parameter + 8, "Archive", 7);
        QVERIFY(JMRuriRerMan::_ModifyRaidPassword(0, 0, parameter));
        QVERIFY(JMRuriRerMan::_ModifyRaidModelName(0, 0, parameter));
        QVERIFY(JMRuriRerMan::_SetStandbyTimer(0, 0, 30));
        QCOMPARE(sim().raid(0, 0).password, QByteArray("password"));
        QCOMPARE(sim().raid(0, 0).name, QByteArray("Archive"));
        QCOMPARE(int(sim().raid(0, 0).standbyTimer), 30);
        _RAID_PORT port;
        QVERIFY(manager->getRaidPortInfo(0, &port));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(port.raidData), 8), QByteArray("password"));
        QVERIFY(JMRuriRerMan::_SetAlarmMute(0));
        QVERIFY(!JMRuriRerMan::_SetAlarmMute(3)); // no controller there
        _RURIRER_VENDOR_LIMITS limits {};
        limits.temperatureAlert = 55;
        QVERIFY(manager->setVendorLimitInfo(&limits));
        QCOMPARE(int(uchar(sim().vendorSettings(0).at(32))), 55);
        const unsigned char ports[] = { 1, 2 };
        QVERIFY(JMRuriRerMan::_IdentifyDisk(true, 0, ports, 2));
        QVERIFY(JMRuriRerMan::_IdentifyDisk(false, 0, nullptr, 0));
        QVERIFY(!JMRuriRerMan::_DuringConfigRAID());
    }

    // Bytes 12 to 43 of the info structure must equal bytes 96 to 127 of the buffer. The first
    // call sees 0x5A against zeros and fails; filling those 32 buffer bytes makes the match.
    void firmwareInfoMatch()
    {
        _JM_FIRMWARE_INFO info {};
        std::memset(reinterpret_cast<unsigned char *>(&info) + 12, 0x5A, 32);
        unsigned char buffer[128] = {};
        QVERIFY(!JMRuriRerMan::_IsFirmwareInfoMatched(&info, buffer));
        std::memset(buffer + 96, 0x5A, 32);
        QVERIFY(JMRuriRerMan::_IsFirmwareInfoMatched(&info, buffer));
    }

    void preferredLanguages_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("present");
        const QString zhCn = QStringLiteral("zh_CN"), zhTw = QStringLiteral("zh_TW");
        // The result tells whether the list held an entry, not whether a slot was filled: an empty
        // list gives false, while "C" gives true with no language stored.
        QTest::newRow("none") << QStringList() << QStringList() << false;
        QTest::newRow("C") << QStringList { QStringLiteral("C") } << QStringList() << true;
        QTest::newRow("German with its longer forms")
            << QStringList { QStringLiteral("de"), QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE") }
            << QStringList { QStringLiteral("de") } << true;
        // zh-TW and zh-Hant-TW share one slot, zh and zh-Hans-CN the next, and zh-HK falls under
        // zh_TW, which is already there. Order follows first appearance.
        QTest::newRow("Chinese by script")
            << QStringList { QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW"), QStringLiteral("zh"),
                             QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-HK") }
            << QStringList { zhTw, zhCn } << true;
        // Eight languages meet seven slots: ru, the last, is dropped, and pt-BR is shortened to
        // pt.
        QTest::newRow("seven of eight in order") << QStringList {
            QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ja"),    QStringLiteral("ko"),
            QStringLiteral("es"), QStringLiteral("nl"), QStringLiteral("pt-BR"), QStringLiteral("ru")
        } << QStringList { QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ja"),
                           QStringLiteral("ko"), QStringLiteral("es"), QStringLiteral("nl"),
                           QStringLiteral("pt") } << true;
    }

    void preferredLanguages()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, expected);
        QFETCH(bool, present);
        char got[7][16];
        // Filled with 'x' so that an unwritten slot shows: its last byte would not be zero, and an
        // unused slot would turn up as a name.
        std::memset(got, 'x', sizeof got);
        QCOMPARE(JMRuriRerMan::_CheckLanguage(preferred, got), present);
        QStringList names;
        for (const auto &slot : got) {
            QCOMPARE(slot[15], '\0');
            if (slot[0])
                names << QString::fromLatin1(slot);
        }
        QCOMPARE(names, expected);
    }

    void rebuildPriority()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        BridgeSim::Raid raid;
        raid.valid = 1;
        raid.name = "G";
        raid.members = { { 0, 0, 0, 100 }, { 1, 0, 0, 100 } };
        bench->sim().setRaid(0, 0, raid);
        QVERIFY(manager->setRebuildPriority(0, 2));
        // Priority 2 is kept as the bit pattern 0x0400 in the RAID record, and getRaidPortInfo
        // turns it back into 2.
        QCOMPARE(int(bench->sim().raid(0, 0).priorityBits), 0x0400);
        _RAID_PORT port;
        QVERIFY(manager->getRaidPortInfo(0, &port));
        QCOMPARE(int(port.resyncPriority), 2);
        // 6 is accepted too but clears the pattern set by 2, from 0x0400 to 0.
        QVERIFY(manager->setRebuildPriority(0, 6));
        QCOMPARE(int(bench->sim().raid(0, 0).priorityBits), 0);
        QVERIFY(manager->setAutoRebuildFlag(1));
    }
};

HALVDESK_TEST_MAIN(TestBridgeSettings)
#include "tst_bridge_settings.moc"
