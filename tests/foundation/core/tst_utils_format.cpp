/*
 * Checks the text-producing and lookup helpers of the shared RuriRerUtils object: sizes, versions,
 * names, paths, disk models, RAID slots and layout clearing. Table-driven tests come in pairs: a
 * _data slot declares columns and rows, then the slot with the matching name fetches one row,
 * calls the helper and compares the result with the expected column. Release lists and
 * translations reach the helpers through process-wide hooks, so a test installs them just before
 * the call and takes them out before comparing. Other input, such as a controller snapshot or a
 * widget tree, is built by hand inside the test.
 */
#include "IsolatedEnvironment.h"
#include "RuriRerUtils.h"
#include "TestMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {
// Fetches the shared instance at each call; the tests neither own nor delete it.
RuriRerUtils *utils()
{
    return RuriRerUtils::getInstance();
}

/// Release lists of a fake main window; component versions compare as plain text.
class FakeReleases : public RuriRerUtilsServices
{
public:
    // QMap::value returns an empty list for a model without an entry and, unlike operator[],
    // inserts nothing, so it works in a const method.
    QVector<FIRMWARE> firmwareReleases(const QString &model) const override { return lists.value(model); }
    // Only equality has a meaning here: any difference yields 1, whichever version is newer, and
    // the component type is ignored. A test that depends on older or newer needs a different fake.
    int compareFirmwareVersions(const QString &a, const QString &b, _FW_FILE_TYPE_) const override
    {
        return a == b ? 0 : 1;
    }
    // Keyed by model name, such as KV-73. The test fills it before a lookup runs.
    QMap<QString, QVector<FIRMWARE>> lists;
};

FIRMWARE release(const QString &version, const QMap<_FW_FILE_TYPE_, QString> &components)
{
    FIRMWARE entry;
    entry.version = version;
    entry.componentVersions = components;
    return entry;
}
} // namespace

// Qt Test finds these slots by name at run time and does not run a _data slot as a test of its
// own. Renaming only one slot of a pair leaves QFETCH without the data it asks for.
class TestUtilsFormat : public QObject
{
    Q_OBJECT

private slots:
    void shortSize_data();
    void shortSize();
    void capacityInGB_data();
    void capacityInGB();
    void sizeUnitsInTheLanguage_data();
    void sizeUnitsInTheLanguage();
    void versionCompare_data();
    void versionCompare();
    void raidNames_data();
    void raidNames();
    void productAndCodeNames();
    void reverseString_data();
    void reverseString();
    void paths_data();
    void paths();
    void modelName_data();
    void modelName();
    void smartAttributeNames_data();
    void smartAttributeNames();
    void diskModelWithVendor_data();
    void diskModelWithVendor();
    void packageVersionOfComponents_data();
    void packageVersionOfComponents();
    void raidSlotsOfASnapshot();
    void clearLayout_data();
    void clearLayout();
};

void TestUtilsFormat::shortSize_data()
{
    QTest::addColumn<qlonglong>("bytes");
    QTest::addColumn<bool>("atLeastOneKB");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    // With atLeastOneKB set, small counts are not divided: 0 stays 0, and a single byte is shown
    // as 1 KB rather than as 0.00 KB.
    QTest::newRow("0, at least 1 KB") << 0LL << true << "0"
                                      << "KB";
    QTest::newRow("1 byte, at least 1 KB") << 1LL << true << "1"
                                           << "KB";
    // Without the minimum, counts below 1,000 keep their own unit, and that unit has a singular
    // and a plural form.
    QTest::newRow("1 byte") << 1LL << false << "1"
                            << "Byte";
    QTest::newRow("999 bytes") << 999LL << false << "999"
                               << "Bytes";
    // Units are decimal, and normally three digits are kept in total: 1,234 / 1,000 = 1.234 gives
    // 1.23, while 12,345,678 gives 12.345678 and so 12.3.
    QTest::newRow("1,234") << 1234LL << false << "1.23"
                           << "KB";
    QTest::newRow("12,345,678") << 12345678LL << false << "12.3"
                                << "MB";
    // The first dropped digit decides the rounding, and not in the usual half-up way: 1.239 drops
    // a 9 and becomes 1.24, but 1.235 drops a 5 and stays 1.23.
    QTest::newRow("following 9 rounds up") << 1239000LL << false << "1.24"
                                           << "MB";
    QTest::newRow("following 5 does not") << 1235000LL << false << "1.23"
                                          << "MB";
    // 19.96 keeps one decimal and drops a 6, so 19.9 is raised to 20.0 and the carry has to run
    // through into the whole part.
    QTest::newRow("carry into the tens") << 19960000000LL << false << "20.0"
                                         << "GB";
    // 9.996 starts with one whole digit and therefore has two decimals. They are kept after the
    // carry, giving 10.00 and not 10.0.
    QTest::newRow("carry adds a digit") << 9996000000LL << false << "10.00"
                                        << "GB";
    // With three whole digits the fraction is cut off and not rounded: 123.7 gives 123, not 124.
    QTest::newRow("three-digit whole part") << 123700000LL << false << "123"
                                            << "MB";
    // A 15-digit count is the exception to the three-digit rule: it keeps two decimals although
    // its whole part already has three digits.
    QTest::newRow("15 digits") << 160000000000000LL << false << "160.00"
                               << "TB";
    // Just under a unit boundary the quotient formats as 1000.000: next unit.
    QTest::newRow("999,999,999") << 999999999LL << false << "1.00"
                                 << "GB";
    QTest::newRow("999,999,999,999") << 999999999999LL << false << "1.00"
                                     << "TB";
    // 999.999 still fits in three decimals, so it does not turn into 1000.000 and the unit stays.
    // The fraction is then cut as for other three-digit whole parts.
    QTest::newRow("999,999 stays KB") << 999999LL << false << "999"
                                      << "KB";
}

void TestUtilsFormat::shortSize()
{
    QFETCH(qlonglong, bytes);
    QFETCH(bool, atLeastOneKB);
    QString value, unit;
    utils()->getShortSizeString(value, unit, bytes, atLeastOneKB);
    QTEST(value, "value");
    QTEST(unit, "unit");
}

void TestUtilsFormat::capacityInGB_data()
{
    QTest::addColumn<bool>("inSectors");
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<QString>("text");
    // A unit is 32 MiB: 29,802 x 33,554,432 = 999,989,182,464 bytes, shown as 999.99 GB. One more
    // unit makes 1,000,022,736,896 bytes, which crosses into TB.
    QTest::newRow("29,802 units") << false << 29802ULL << "999.99 GB";
    QTest::newRow("29,803 units") << false << 29803ULL << "1.00 TB";
    QTest::newRow("zero") << false << 0ULL << "0.00 GB";
    // Sectors count 512 bytes: 1,953,125 x 512 = 1,000,000,000, exactly 1.00 GB.
    QTest::newRow("sectors") << true << 1953125ULL << "1.00 GB";
}

void TestUtilsFormat::capacityInGB()
{
    QFETCH(bool, inSectors);
    QFETCH(qulonglong, count);
    QFETCH(QString, text);
    QString out;
    // The return value is the length of the text written to out, so both have to agree with the
    // same expected string.
    QCOMPARE(utils()->getCapacityInGB(inSectors, static_cast<unsigned long>(count), out), text.size());
    QCOMPARE(out, text);
}

// Every capacity text names its unit as the language does, through the built translations.
void TestUtilsFormat::sizeUnitsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qlonglong>("bytes");
    QTest::addColumn<QString>("shortSize");
    QTest::addColumn<QString>("capacity"); // of the same bytes in 32 MiB units
    const struct
    {
        const char *language;
        const char *kb, *mb, *gb, *tb;
    } languages[] = { { "en_us", "KB", "MB", "GB", "TB" },
                      { "fr_fr", "Ko", "Mo", "Go", "To" },
                      { "ru_ru", "КБ", "МБ", "ГБ", "ТБ" } };
    for (const auto &l : languages) {
        const QString name = QLatin1String(l.language);
        // The Russian units are Cyrillic letters stored as UTF-8, which a Latin-1 conversion would
        // garble.
        const auto unit = [](const char *text) { return QString::fromUtf8(text); };
        QTest::newRow(qPrintable(name + QStringLiteral(" 1,234 bytes")))
            << name << 1234LL << QStringLiteral("1.23 ") + unit(l.kb) << QStringLiteral("0.00 ") + unit(l.gb);
        QTest::newRow(qPrintable(name + QStringLiteral(" 12,345,678 bytes")))
            << name << 12345678LL << QStringLiteral("12.3 ") + unit(l.mb)
            << QStringLiteral("0.00 ") + unit(l.gb);
        // 536,870,912,000 bytes are exactly 16,000 units of 32 MiB. The short size cuts 536.87 to
        // 536, while the capacity text keeps two decimals.
        QTest::newRow(qPrintable(name + QStringLiteral(" 500 GiB")))
            << name << 536870912000LL << QStringLiteral("536 ") + unit(l.gb)
            << QStringLiteral("536.87 ") + unit(l.gb);
        // 4 TB is not a whole number of units: 119,209 units remain, or 3,999,990,284,288 bytes.
        // That must round to 4.00, as cutting would give 3.99.
        QTest::newRow(qPrintable(name + QStringLiteral(" 4 TB")))
            << name << 4000000000000LL << QStringLiteral("4.00 ") + unit(l.tb)
            << QStringLiteral("4.00 ") + unit(l.tb);
    }
}

void TestUtilsFormat::sizeUnitsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(qlonglong, bytes);
    QTranslator translator;
    // Needs the .qm files in the build folder. A missing file stops the row here instead of
    // letting it compare untranslated text.
    QVERIFY(translator.load(halvdesk::test::buildDir()
                            + QStringLiteral("/translations/RURIRer_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QString value, unit, capacity;
    utils()->getShortSizeString(value, unit, bytes, true);
    // Shifting by 25 divides by 32 MiB and rounds down, so 12,345,678 bytes become 0 units and
    // read 0.00 GB.
    utils()->getCapacityInGB(false, static_cast<unsigned long>(bytes >> 25), capacity);
    // Both texts are already made, so the language can go before the comparisons, which leave the
    // function when they fail.
    QCoreApplication::removeTranslator(&translator);
    QTEST(value + QLatin1Char(' ') + unit, "shortSize");
    QTEST(capacity, "capacity");
}

void TestUtilsFormat::versionCompare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("result");
    QTest::newRow("patch newer") << "1.0.3"
                                 << "1.0.2" << 1;
    // Components compare as numbers: 2 is less than 10, although as text "10" sorts before "2".
    QTest::newRow("numeric, not text") << "1.0.2"
                                       << "1.0.10" << -1;
    // An empty first version counts as older even when the second is empty too. Two empty strings
    // are thus not reported as equal, and swapping them still gives -1.
    QTest::newRow("both empty") << ""
                                << "" << -1;
    QTest::newRow("second empty") << "1.1"
                                  << "" << 1;
    QTest::newRow("first empty") << ""
                                 << "1.1" << -1;
    // The shorter version is filled up with zeros, so 1.0 equals 1.0.0, whereas 1.2 against 1.2.1
    // compares 0 with 1 in the last place and is older.
    QTest::newRow("missing component is 0") << "1.0"
                                            << "1.0.0" << 0;
    QTest::newRow("missing component is 0, reversed") << "1.0.0"
                                                      << "1.0" << 0;
    QTest::newRow("shorter is older") << "1.2"
                                      << "1.2.1" << -1;
    QTest::newRow("longer is newer") << "1.2.1"
                                     << "1.2" << 1;
    QTest::newRow("leading zeros") << "1.02"
                                   << "1.2" << 0;
    QTest::newRow("equal") << "2.4.1"
                           << "2.4.1" << 0;
    QTest::newRow("major wins") << "2.0"
                                << "1.99.99" << 1;
}

void TestUtilsFormat::versionCompare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTEST(utils()->versionCmp(first, second), "result");
}

void TestUtilsFormat::raidNames_data()
{
    QTest::addColumn<int>("controller");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("name");
    // The member count changes the name on a bridge (controller type 1): type 1 over four disks is
    // called RAID 10. Controller type 3 keeps RAID 1 for the same count.
    QTest::newRow("bridge RAID 1 of 4 disks") << 1 << 1 << 4 << "RAID 10";
    QTest::newRow("bridge RAID 1 of 2 disks") << 1 << 1 << 2 << "RAID 1";
    QTest::newRow("controller RAID 1 of 4 disks") << 3 << 1 << 4 << "RAID 1";
    QTest::newRow("JBOD") << 3 << 2 << 2 << "JBOD";
    QTest::newRow("RAID 60") << 3 << 9 << 8 << "RAID 60";
    QTest::newRow("Single") << 3 << 10 << 1 << "Single";
    // A type without a name gives an empty string, not a placeholder, whichever of the two
    // controllers it is on.
    QTest::newRow("type 3 unnamed") << 3 << 3 << 2 << "";
    QTest::newRow("type 4 unnamed") << 1 << 4 << 2 << "";
}

void TestUtilsFormat::raidNames()
{
    QFETCH(int, controller);
    QFETCH(int, type);
    QFETCH(int, members);
    QTEST(utils()->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(controller), type, members), "name");
}

void TestUtilsFormat::productAndCodeNames()
{
    QCOMPARE(utils()->getProductName(0xE013), QStringLiteral("KV-71"));
    QCOMPARE(utils()->getProductName(0x0203), QStringLiteral("KV-518DT"));
    // Fallbacks for unknown codes differ by helper, and callers must test for the right one: an
    // empty string for a product, "0" for a port speed, "--" for a bus type.
    QCOMPARE(utils()->getProductName(0x9999), QString());
    QCOMPARE(utils()->sataPortSpeedToString(1), QStringLiteral("1.5"));
    QCOMPARE(utils()->sataPortSpeedToString(9), QStringLiteral("0"));
    // The cast makes the comparison, and a failure message, use a number instead of a character.
    // Text that is not recognised, here "6.0", maps to 0.
    QCOMPARE(int(utils()->sataPortSpeedToChar(QStringLiteral("12"))), 4);
    QCOMPARE(int(utils()->sataPortSpeedToChar(QStringLiteral("6.0"))), 0);
    QCOMPARE(utils()->getDiskBusTypeName(RURIRER_INTERFACE_TYPE(99)), QStringLiteral("--"));
    QCOMPARE(utils()->getFANModeString(RURIRER_FAN_MODE_MEDIUM), QStringLiteral("Medium"));
    // Rebuild and spare support are separate questions: RAID 50 qualifies for the first and not
    // for the second.
    QVERIFY(utils()->supportRebuildRAID(RURIRER_RAIDTYPE_RAID50));
    QVERIFY(!utils()->supportSpareRAIDType(RURIRER_RAIDTYPE_RAID50));

    QString name, tip, icon;
    utils()->getBusTypeInfo(RURIRER_BUS_THUNDERBOLT, name, tip, icon);
    QCOMPARE(tip, QStringLiteral("Thunderbolt Connection"));
    QCOMPARE(icon, QStringLiteral(":/images/ic_thunderbolt.png"));
    // The three strings still hold the Thunderbolt texts, so the empty icon below proves that an
    // unknown bus overwrites old output instead of leaving it.
    utils()->getBusTypeInfo(RURIRER_BUS_TYPE(42), name, tip, icon);
    QCOMPARE(name, QStringLiteral("--"));
    QCOMPARE(tip, QStringLiteral("-- Connection"));
    QVERIFY(icon.isEmpty());
}

void TestUtilsFormat::reverseString_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    // Despite the helper's name the bytes keep their order. At most 20 characters are taken, so
    // the X in position 21 is lost.
    QTest::newRow("21st byte dropped") << QByteArray("ABCDEFGHIJKLMNOPQRSTX") << 21 << "ABCDEFGHIJKLMNOPQRST";
    // The explicit size keeps the NUL inside the array; a plain C string constructor would stop in
    // front of it.
    QTest::newRow("blanks trimmed") << QByteArray("  AB  \0", 7) << 7 << "AB";
    QTest::newRow("up to the first NUL") << QByteArray("AB\0CD\0", 6) << 6 << "AB";
    // The field holds 50 bytes, more than the 42 announced, so a helper that did read them would
    // stay inside the buffer.
    QTest::newRow("42 or more is empty") << QByteArray(50, 'A') << 42 << "";
}

void TestUtilsFormat::reverseString()
{
    QFETCH(QByteArray, field);
    QFETCH(int, length);
    // Starts non-empty so that the row expecting an empty text fails if the helper returns without
    // touching its output.
    QString out = QStringLiteral("stale");
    utils()->getReverseString(reinterpret_cast<unsigned char *>(field.data()), out,
                              static_cast<unsigned char>(length));
    QTEST(out, "text");
}

void TestUtilsFormat::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    // A trailing slash is dropped before splitting, so the last folder counts as the file name:
    // /a/b/ gives b and /a.
    QTest::newRow("trailing slash") << "/a/b/"
                                    << "b"
                                    << "/a";
    // Without a separator there is nothing to split, and both helpers return the whole input.
    QTest::newRow("no separator") << "abc"
                                  << "abc"
                                  << "abc";
    // If a backslash is present, the last one is the split point, even with a slash after it. The
    // slash then stays in the file name, x/y.
    QTest::newRow("backslashes first") << "C:\\dir\\x/y"
                                       << "x/y"
                                       << "C:\\dir";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestUtilsFormat::paths()
{
    QFETCH(QString, path);
    QTEST(utils()->getFileNameFromPath(path), "file");
    QTEST(utils()->getFolderNameFromPath(path), "folder");
}

void TestUtilsFormat::modelName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letters digits hyphen") << "My-Box01" << true;
    QTest::newRow("blank") << "My Box" << false;
    // The limit is 14 characters, so this name is one too long and the next one just fits. Empty
    // is valid too, so callers that require a name must check for that themselves.
    QTest::newRow("15 characters") << "abcdefghijklmno" << false;
    QTest::newRow("14 characters") << "abcdefghijklmn" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("non-ASCII letter") << QStringLiteral("Box\u00e9") << false;
    // Guards against checking after lower-casing or without regard to case: the sign would then
    // pass as a plain k.
    QTest::newRow("Kelvin sign, lower-cases to k") << QStringLiteral("Box\u212A") << false;
    QTest::newRow("underscore") << "My_Box" << false;
}

void TestUtilsFormat::modelName()
{
    QFETCH(QString, name);
    QTEST(utils()->isValidModelName(name), "valid");
}

void TestUtilsFormat::smartAttributeNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The same attribute number can mean different things, so the kind (1 vendor SSD, 2 SSD, 3
    // HDD) is part of the lookup. For 194 just the vendor SSD has its own name.
    QTest::newRow("194 vendor SSD") << 194 << 1 << "Controlled_Temperature";
    QTest::newRow("194 SSD") << 194 << 2 << "Temperature_Celsius";
    QTest::newRow("194 HDD") << 194 << 3 << "Temperature_Celsius";
    QTest::newRow("173 HDD") << 173 << 3 << "Unknown_Attribute";
    QTest::newRow("173 SSD") << 173 << 2 << "SSD_Wear_Leveling_Count";
    QTest::newRow("234 vendor SSD") << 234 << 1 << "Vendor_Specific";
    QTest::newRow("234 SSD") << 234 << 2 << "Thermal_Throttle_Status";
    // A number known for one kind is not borrowed by another: 169 has a name for kind 1 but is
    // unknown for kind 2.
    QTest::newRow("169 vendor SSD only") << 169 << 2 << "Unknown_Attribute";
    QTest::newRow("169 vendor SSD") << 169 << 1 << "Remain_Life_(percentage)";
    QTest::newRow("0") << 0 << 1 << "Unknown_Attribute";
    QTest::newRow("unknown kind uses the common name") << 9 << 0 << "Power-On_Hours";
}

void TestUtilsFormat::smartAttributeNames()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    QTEST(utils()->getSMARTAttrName(static_cast<unsigned char>(id), RURIRER_VENDOR_PRODUCT(kind)), "name");
}

void TestUtilsFormat::diskModelWithVendor_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("Seagate") << QByteArray("ST4000") << 41 << QByteArray("Seagate ST4000");
    QTest::newRow("Crucial underscore") << QByteArray("Crucial_CT1") << 41 << QByteArray("Crucial CT1");
    QTest::newRow("unknown vendor") << QByteArray("WD40") << 41 << QByteArray("WD40");
    // The width includes the closing NUL: "Hitachi HD123" in 6 bytes leaves 5 characters, "Hitac".
    QTest::newRow("cut to width") << QByteArray("HD123") << 6 << QByteArray("Hitac");
}

void TestUtilsFormat::diskModelWithVendor()
{
    QFETCH(QByteArray, model);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    // Filled with Z so that a missing terminator shows up as trailing Zs in the result.
    QByteArray out(64, 'Z');
    utils()->getDiskModelName(model.data(), reinterpret_cast<unsigned char *>(out.data()), width);
    // Reading through constData() stops at the first NUL, giving the text as a C caller would see
    // it.
    QCOMPARE(QByteArray(out.constData()), expected);
    // The last byte of the width must be NUL for short texts as well: with width 41 and "WD40"
    // that is byte 40, far behind the text.
    QCOMPARE(out.at(width - 1), '\0');
}

void TestUtilsFormat::packageVersionOfComponents_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<QStringList>("texts"); // JMB393, JMS576, JMS576B, JMS562, JMS580/B, image
    QTest::addColumn<QString>("version");
    // A release matches when each component it lists equals the reported text: a and b fit 1.1.0,
    // a and c fit 1.2.0, and a and z fit neither, which gives an empty version.
    QTest::newRow("KV-73 match") << 0x0013 << QStringList { "a", "b", "", "", "", "" } << "1.1.0";
    QTest::newRow("KV-73 second entry") << 0x0013 << QStringList { "a", "c", "", "", "", "" } << "1.2.0";
    QTest::newRow("KV-73 no match") << 0x0013 << QStringList { "a", "z", "", "", "", "" } << "";
    // The JMS580 text f matches, but the release also lists JMS562 as e, so an empty text there
    // counts as a mismatch and not as a wildcard.
    QTest::newRow("KV-71 empty fourth text") << 0x0012 << QStringList { "", "", "", "", "f", "" } << "";
    QTest::newRow("KV-71 match") << 0x0012 << QStringList { "", "", "", "e", "f", "" } << "1.0.2";
    QTest::newRow("KV-514CT image") << 0x0200 << QStringList { "", "", "", "", "", "5.1" } << "5.1";
    QTest::newRow("unknown product") << 0 << QStringList { "a", "b", "", "", "", "" } << "";
}

void TestUtilsFormat::packageVersionOfComponents()
{
    QFETCH(int, productId);
    QFETCH(QStringList, texts);
    FakeReleases releases;
    // Both KV-73 releases share the first component, so the second one has to decide between them.
    releases.lists[QStringLiteral("KV-73")] = {
        release(QStringLiteral("1.1.0"),
                { { FW_FILE_JMB393, QStringLiteral("a") }, { FW_FILE_JMS576, QStringLiteral("b") } }),
        release(QStringLiteral("1.2.0"),
                { { FW_FILE_JMB393, QStringLiteral("a") }, { FW_FILE_JMS576, QStringLiteral("c") } }),
    };
    releases.lists[QStringLiteral("KV-71")] = {
        release(QStringLiteral("1.0.2"),
                { { FW_FILE_JMS562, QStringLiteral("e") }, { FW_FILE_JMS580, QStringLiteral("f") } }),
    };
    releases.lists[QStringLiteral("KV-514CT")] = {
        release(QStringLiteral("5.1"), { { FW_FILE_CONTROLLER_IMAGE, QStringLiteral("5.1") } }),
    };
    RuriRerUtilsServices::setInstance(&releases);
    // The six texts are passed by position, in the column's order. Each row must supply all six,
    // as indexing past the end of the list is not allowed.
    const QString version = utils()->getFWVersion(static_cast<unsigned short>(productId), texts[0], texts[1],
                                                  texts[2], texts[3], texts[4], texts[5]);
    // The fake is a local, so the global pointer must be cleared before QTEST, which returns on
    // failure and would leave it dangling.
    RuriRerUtilsServices::setInstance(nullptr);
    QTEST(version, "version");
}

void TestUtilsFormat::raidSlotsOfASnapshot()
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    // Zeroing marks each slot as not valid and each member as not present, so just the fields set
    // below matter.
    memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    info->controllerType = RURIRER_CONTROLLERTYPE_BRIDGE;
    _RAID_PORT &raid = info->raidPorts[3];
    raid.valid = 1;
    raid.raidType = RURIRER_RAIDTYPE_RAID1;
    raid.memberCount = 4;
    // The blanks around the serial check that it is trimmed before it is compared with SER-9.
    strcpy(raid.serial, "  SER-9 ");
    for (int m = 0; m < 4; ++m) {
        raid.members[m].present = 1;
        // Members 0 to 3 sit on ports 2 to 5, so a port number cannot be mistaken for a member
        // index.
        raid.members[m].port = static_cast<unsigned char>(m + 2);
    }
    // A stale slot with the same serial: it must not be counted, and the search must still give
    // slot 3.
    info->raidPorts[5].valid = 0;
    strcpy(info->raidPorts[5].serial, "SER-9");

    QCOMPARE(utils()->getRAIDCount(*info), 1);
    QCOMPARE(utils()->getRAIDPortID(info.get(), QStringLiteral("SER-9")), 3);
    // An empty serial is refused, since it would otherwise equal the empty serials of unused
    // slots.
    QCOMPARE(utils()->getRAIDPortID(info.get(), QString()), -1);
    QCOMPARE(utils()->getRAIDPortID(nullptr, QStringLiteral("SER-9")), -1);
    // 5 is a disk port here, not a slot: it belongs to the last member of slot 3, while slot 5 is
    // invalid. Four members on a bridge turn RAID 1 into RAID 10. Port 1 belongs to no member,
    // hence the empty text.
    QCOMPARE(utils()->getRAIDLevel(*info, 5), QStringLiteral("RAID 10"));
    QCOMPARE(utils()->getRAIDLevel(*info, 1), QString());
}

void TestUtilsFormat::clearLayout_data()
{
    QTest::addColumn<bool>("deleteWidgets");
    QTest::newRow("delete widgets") << true;
    QTest::newRow("keep widgets") << false;
}

void TestUtilsFormat::clearLayout()
{
    QFETCH(bool, deleteWidgets);
    QWidget host;
    auto *outer = new QVBoxLayout(&host);
    // QPointer turns null when its label is destroyed, which lets the test ask about a widget that
    // may be gone. The labels are children of host, so kept ones are freed with it.
    QPointer<QLabel> top = new QLabel(&host);
    outer->addWidget(top);
    auto *inner = new QHBoxLayout;
    QPointer<QLabel> nested = new QLabel(&host);
    inner->addWidget(nested);
    outer->addLayout(inner);

    utils()->clearLayout(outer, deleteWidgets);
    QCOMPARE(outer->count(), 0);
    // No event loop runs here, so widgets handed to deleteLater() would still exist. This carries
    // out such pending deletions before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(top.isNull(), deleteWidgets);
    // The nested label must share the fate of the outer one, which shows that clearing descends
    // into child layouts.
    QCOMPARE(nested.isNull(), deleteWidgets);
}

HALVDESK_TEST_MAIN(TestUtilsFormat)
#include "tst_utils_format.moc"
