/*
 * Checks the rules that turn SMART attributes and temperatures into a level (0 passing, 1 warning,
 * 2 failing) and a set of cause bits, then checks that they reach the disk icons. The table-driven
 * tests call SMARTInfo directly. The last two fill a zeroed _CONTROLLER_INFO and go through
 * RuriRerUtils, whose verdict depends on the RuriRerUtilsServices instance installed at that
 * moment. That instance is shared by the whole process, so it is reset after each test.
 */
#include "RuriRerUtils.h"
#include "SMARTInfo.h"
#include "SmartVerdictServices.h"
#include "TestMain.h"
#include "device/DiskSnapshots.h"

#include <cstring>
#include <memory>

using halvdesk::test::smartEntry;

class TestSmartRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even a failed one. The installed services are
    // locals of the tests, so without the reset the next test would find a dangling pointer.
    void cleanup() { RuriRerUtilsServices::setInstance(nullptr); }

    void attributeVerdict_data();
    void attributeVerdict();
    void flagBytesAndWorstStayOut();
    void temperatureStatus_data();
    void temperatureStatus();
    void servicesJudgeEveryDiskIcon();
    void missingTemperatureIsNotHot();
};

// In the flags column, 16 marks a threshold failure, 4 and 8 a nonzero raw count of attributes 197
// and 198, 2 a warm disk and 1 a hot one.
void TestSmartRules::attributeVerdict_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<qulonglong>("raw");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("flags");

    const int hdd = RURIRER_VENDOR_PRODUCT_HDD, ssd = RURIRER_VENDOR_PRODUCT_SSD;
    // Threshold 0 switches the comparison off; otherwise 0 against 0 would fail like 36 against 36
    // below.
    QTest::newRow("threshold 0 passes") << 5 << 0 << 0 << 0ull << hdd << 0 << 0 << 0;
    // 254 switches it off as well, though 1 is far below it.
    QTest::newRow("threshold 254 passes") << 5 << 1 << 254 << 0ull << hdd << 0 << 0 << 0;
    QTest::newRow("current above threshold") << 5 << 37 << 36 << 0ull << hdd << 0 << 0 << 0;
    QTest::newRow("current at threshold fails") << 5 << 36 << 36 << 0ull << hdd << 0 << 2 << 16;
    QTest::newRow("197 raw 1 passing") << 197 << 100 << 0 << 1ull << hdd << 0 << 1 << 4;
    // 5 against 10 fails, so the verdict is 2, but the flags stay 4 and not 20: a more specific
    // bit takes the place of 16.
    QTest::newRow("197 raw 1 failing keeps its bit") << 197 << 5 << 10 << 1ull << hdd << 0 << 2 << 4;
    // Bit 40 lies in the sixth raw byte, so the test for a nonzero count has to cover the upper
    // bytes too.
    QTest::newRow("198 raw in the high byte") << 198 << 100 << 0 << (1ull << 40) << hdd << 0 << 1 << 8;
    QTest::newRow("197 raw 0") << 197 << 100 << 0 << 0ull << hdd << 0 << 0 << 0;
    QTest::newRow("raw counts elsewhere are not warnings") << 5 << 100 << 10 << 500ull << hdd << 0 << 0 << 0;
    QTest::newRow("194 HDD 55") << 194 << 100 << 0 << 55ull << hdd << 0 << 0 << 0;
    QTest::newRow("194 HDD 58") << 194 << 100 << 0 << 58ull << hdd << 0 << 1 << 2;
    QTest::newRow("194 HDD 60") << 194 << 100 << 0 << 60ull << hdd << 0 << 2 << 1;
    // The low byte is 0x25, or 37 degrees, and passes; the 0x3A (58) in the fifth byte would warn
    // if it were read.
    QTest::newRow("194 low raw byte only") << 194 << 100 << 0 << 0x3A00000025ull << hdd << 0 << 0 << 0;
    // SSD limits are higher: 65 passes, 66 warns and 70 fails, against 55, 56 and 60 for an HDD.
    QTest::newRow("190 SSD 65") << 190 << 100 << 0 << 65ull << ssd << 0 << 0 << 0;
    QTest::newRow("194 SSD 66") << 194 << 100 << 0 << 66ull << ssd << 0 << 1 << 2;
    QTest::newRow("194 SSD 70") << 194 << 100 << 0 << 70ull << ssd << 0 << 2 << 1;
    QTest::newRow("194 vendor SSD 69")
        << 194 << 100 << 0 << 69ull << int(RURIRER_VENDOR_PRODUCT_VENDOR_SSD) << 0 << 1 << 2;
    QTest::newRow("temperature failing threshold, cool") << 194 << 20 << 30 << 40ull << hdd << 0 << 2 << 16;
    // 20 against 30 fails whatever the temperature. At 57 the warm bit 2 replaces the 16 that the
    // cool row above reports.
    QTest::newRow("temperature failing threshold, warm") << 194 << 20 << 30 << 57ull << hdd << 0 << 2 << 2;
    // A temperature attribute is judged by its own raw value: 30 passes although the argument, 61,
    // would be hot for an HDD.
    QTest::newRow("temperature attribute ignores the argument")
        << 194 << 100 << 0 << 30ull << hdd << 61 << 0 << 0;
    // Other attributes are judged by the temperature argument as well, so a healthy one still
    // fails on a hot disk.
    QTest::newRow("other attribute at 61 on an HDD") << 9 << 100 << 0 << 0ull << hdd << 61 << 2 << 1;
    QTest::newRow("other attribute at 57 on an HDD") << 9 << 100 << 0 << 0ull << hdd << 57 << 1 << 2;
    QTest::newRow("other attribute at 61 on an SSD") << 9 << 100 << 0 << 0ull << ssd << 61 << 0 << 0;
    QTest::newRow("failing attribute at 61 keeps error") << 9 << 1 << 10 << 0ull << hdd << 61 << 2 << 1;
    // Warning bits add up: 4 for the raw count and 2 for 58 degrees give 6.
    QTest::newRow("197 raw 1 at 58") << 197 << 100 << 0 << 1ull << hdd << 58 << 1 << 6;
    QTest::newRow("media kind 0 takes HDD limits") << 194 << 100 << 0 << 56ull << 0 << 0 << 1 << 2;
    QTest::newRow("media kind 0, argument 60") << 12 << 100 << 0 << 0ull << 0 << 60 << 2 << 1;
}

void TestSmartRules::attributeVerdict()
{
    QFETCH(int, id);
    QFETCH(int, current);
    QFETCH(int, threshold);
    QFETCH(qulonglong, raw);
    QFETCH(int, kind);
    QFETCH(int, temperature);

    const _SMART_ATTRIBUTE e = smartEntry(id, current, threshold, raw);
    int flags = 0x55; // assigned, never combined
    const int verdict = SMARTInfo::getSMARTAttriStatus(&e, RURIRER_VENDOR_PRODUCT(kind),
                                                       static_cast<unsigned char>(temperature), &flags);
    QTEST(verdict, "verdict");
    QTEST(flags, "flags");
    // The flags pointer is optional, and leaving it out must not change the verdict.
    QCOMPARE(SMARTInfo::getSMARTAttriStatus(&e, RURIRER_VENDOR_PRODUCT(kind),
                                            static_cast<unsigned char>(temperature), nullptr),
             verdict);
}

void TestSmartRules::flagBytesAndWorstStayOut()
{
    // Controller enclosures keep their health code in the flag bytes; a worst value below the
    // threshold is history, not a failure.
    _SMART_ATTRIBUTE e = smartEntry(5, 100, 10, 0, 3);
    e.flags = 0xFFFF;
    // Starting at -1 makes the 0 below proof that the flags were written.
    int flags = -1;
    QCOMPARE(SMARTInfo::getSMARTAttriStatus(&e, RURIRER_VENDOR_PRODUCT_HDD, 0, &flags), 0);
    QCOMPARE(flags, 0);
    // A null attribute counts as passing.
    QCOMPARE(SMARTInfo::getSMARTAttriStatus(nullptr, RURIRER_VENDOR_PRODUCT_HDD, 0, &flags), 0);
}

void TestSmartRules::temperatureStatus_data()
{
    QTest::addColumn<int>("celsius");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("bit");
    // The kinds are plain numbers here, cast to the enum in the test: 3 gets the HDD limits, 1 and
    // 2 the SSD limits. A temperature of -1 passes; cut to a byte it would be 255 and hot.
    QTest::newRow("-1 HDD") << -1 << 3 << 0 << 0;
    QTest::newRow("55 HDD") << 55 << 3 << 0 << 0;
    QTest::newRow("56 HDD") << 56 << 3 << 1 << 2;
    QTest::newRow("59 HDD") << 59 << 3 << 1 << 2;
    QTest::newRow("60 HDD") << 60 << 3 << 2 << 1;
    QTest::newRow("65 SSD") << 65 << 2 << 0 << 0;
    QTest::newRow("66 SSD") << 66 << 1 << 1 << 2;
    QTest::newRow("70 SSD") << 70 << 2 << 2 << 1;
    // 300 would shrink to 44 in a byte and pass, so the value has to be judged as a full int.
    QTest::newRow("300 unknown media") << 300 << 0 << 2 << 1;
}

void TestSmartRules::temperatureStatus()
{
    QFETCH(int, celsius);
    QFETCH(int, kind);
    int flags = 16; // combined with OR
    const int level = SMARTInfo::getTemperatureStatus(celsius, RURIRER_VENDOR_PRODUCT(kind), &flags);
    QTEST(level, "level");
    QFETCH(int, bit);
    // The earlier 16 must survive: 56 on an HDD gives 18, and 55 leaves 16. getSMARTAttriStatus,
    // by contrast, overwrites its flags.
    QCOMPARE(flags, 16 | bit);
}

void TestSmartRules::servicesJudgeEveryDiskIcon()
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    info->sataPorts[0].state = 1;
    info->sataPorts[0].mediaKind = RURIRER_VENDOR_PRODUCT_HDD;
    // Current equals threshold, so the rule gives level 2 with bit 16, the value expected at the
    // end of this test.
    info->smart.disks[0].attributes[0] = smartEntry(5, 10, 10, 0);

    DISK_STATUS_ICON disk, smart;
    // The neutral seam has no rule: no verdict, and it says so.
    QVERIFY(!RuriRerUtilsServices::instance()->hasSmartVerdictRule());
    // A nonzero start shows that the level is cleared even when there is no verdict.
    int unknownLevel = 5;
    QCOMPARE(RuriRerUtilsServices::instance()->smartAttributeStatus(
                 info->smart.disks[0].attributes[0], RURIRER_VENDOR_PRODUCT_HDD, 30, &unknownLevel),
             -1);
    QCOMPARE(unknownLevel, 0);
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 0, disk, smart, false, nullptr);
    // Without a rule the failing attribute leaves the icon at 1; the same data gives 3 once the
    // services are installed.
    QCOMPARE(int(smart), 1);

    SmartVerdictServices services;
    QVERIFY(services.hasSmartVerdictRule());
    RuriRerUtilsServices::setInstance(&services);
    int levels = 0;
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 0, disk, smart, false, &levels);
    QCOMPARE(int(smart), 3);
    QCOMPARE(levels, 16);
}

void TestSmartRules::missingTemperatureIsNotHot()
{
    // The controller back end stores -1 when a disk has no temperature.
    SmartVerdictServices services;
    RuriRerUtilsServices::setInstance(&services);
    auto info = std::make_unique<_CONTROLLER_INFO>();
    memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    info->sataPorts[1].state = 2;
    info->sataPorts[1].mediaKind = RURIRER_VENDOR_PRODUCT_SSD;
    // The field is unsigned, so -1 is held as 0xFFFFFFFF, which would be above every limit if
    // taken as a temperature.
    info->sataPorts[1].temperature = static_cast<std::uint32_t>(-1);
    // Threshold 0 and a raw count that is not a warning keep this attribute passing, so only the
    // temperature can change the levels.
    info->smart.disks[1].attributes[0] = smartEntry(9, 100, 0, 1234);
    DISK_STATUS_ICON disk, smart;
    int levels = 0;
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 1, disk, smart, false, &levels);
    QCOMPARE(int(disk), 1);
    QCOMPARE(int(smart), 1);
    QCOMPARE(levels, 0);

    // 71 is past the SSD limit of 70, so the hot bit 1 appears with nothing else changed.
    info->sataPorts[1].temperature = 71;
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 1, disk, smart, false, &levels);
    QCOMPARE(levels, 1);
}

HALVDESK_TEST_MAIN(TestSmartRules)
#include "tst_smart_rules.moc"
