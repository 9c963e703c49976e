/*
 * Checks how RAID groups of a device get their numbers, and how a serial number leads back to its
 * group and disk number. The tests plant groups as raw keys through a separate store, call the
 * settings singleton, then read its answers or the raw keys again. Both sides work on the same
 * settings data, so what one writes the other must see. Qt Test runs init() before each test
 * function, which is why the tests can count from number 1.
 */
#include "SettingsFixture.h"
#include "TestMain.h"

using Qcommon::Settings;

namespace {
const QString kDevice = QStringLiteral("ENC-1");

// Builds the raw key of one value of a group. The device name goes through deviceKey() first, so a
// key typed with the plain name would miss the group. The three-argument arg() fills the places in
// one pass, so a percent sign inside a value is not taken for another place.
QString groupKey(const QString &device, const QString &group, const QString &leaf)
{
    return QStringLiteral("Devices/%1/RAIDGroupIndex/%2/%3")
        .arg(RuriRerSettings::deviceKey(device), group, leaf);
}

/// Seeds group @p name holding @p serial (and @p disk when not -1) directly in the store.
void seed(const QString &name, const QString &serial, int disk = -1, const QString &device = kDevice)
{
    // Writes past the singleton, so a test can plant states such as two groups with one serial,
    // which setRAIDGroupIndex() would not make.
    Settings store;
    store.setValue(groupKey(device, name, QStringLiteral("SerialNumber")), serial);
    // With -1 the key is left out altogether, which is not the same as a stored 0: a group without
    // the key still takes a disk number later.
    if (disk != -1)
        store.setValue(groupKey(device, name, QStringLiteral("DiskNumber")), disk);
}

QString storedSerial(const QString &name, const QString &device = kDevice)
{
    return Settings().value(groupKey(device, name, QStringLiteral("SerialNumber"))).toString();
}

// The default of -1 tells a missing disk number from a stored 0.
int storedDisk(const QString &name, const QString &device = kDevice)
{
    return Settings().value(groupKey(device, name, QStringLiteral("DiskNumber")), -1).toInt();
}
} // namespace

class TestRaidNumbering : public QObject
{
    Q_OBJECT

private slots:
    void init() { halvdesk::test::resetApplicationSettings(); }
    // Drops the singleton while the test program is still running, not during the teardown of
    // static objects.
    void cleanupTestCase() { RuriRerSettings::destroyInstance(); }

    void newSerialsAreNumberedFromOne();
    void freedNumbersAreReusedSmallestFirst();
    void knownSerialKeepsItsNumberAndDiskNumber();
    void firstOfTwoGroupsWithOneSerialWins();
    void newGroupNeverOverwritesAnExistingNumber();
    void lookupOfUnnumberedSerialLeavesOutput();
    void wildcardRemovesEveryDiskNumber();
    void leadingZeroNames();
    void keepExistingNumbersAllListedSerials();
    void removeWholeGroup();
    void settingsMadeBeforeTheApplicationIsNamedNumberInTheOneFile();
};

// Follows an empty device: the next free number is 1, S1 and S2 take 1 and 2, then the next is 3.
void TestRaidNumbering::newSerialsAreNumberedFromOne()
{
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    int avail = 0;
    s->getAvailRAIDGroupIndex(kDevice, &avail);
    QCOMPARE(avail, 1);
    // Starting at -7, a number no group gets, shows that the call itself filled the output.
    int first = -7, second = -7;
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("S1"), 4, &first));
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("S2"), 5, &second));
    QCOMPARE(first, 1);
    QCOMPARE(second, 2);
    QCOMPARE(storedDisk(QStringLiteral("2")), 5);
    s->getAvailRAIDGroupIndex(kDevice, &avail);
    QCOMPARE(avail, 3);
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("S1")), 4);
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("none")), -1);
    // Numbers belong to one device: S1 is known under kDevice, yet asking for it under another
    // name gives -1.
    QCOMPARE(s->getRAIDGroupDiskID(QStringLiteral("other"), QStringLiteral("S1")), -1);
}

// With false as the last argument, groups whose serial is not listed give up their number. B is
// missing from the list, so 2 becomes free; A and C stay at 1 and 3, and D takes 2 instead of 4.
void TestRaidNumbering::freedNumbersAreReusedSmallestFirst()
{
    seed(QStringLiteral("1"), QStringLiteral("A"), 1);
    seed(QStringLiteral("2"), QStringLiteral("B"), 2);
    seed(QStringLiteral("3"), QStringLiteral("C"), 3);
    // The two lists are matched by position: D is third, so it gets the third disk number, 9.
    QStringList serials { QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D") };
    QStringList disks { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("9") };
    RuriRerSettings::getInstance()->updateRAIDGroupIndex(kDevice, serials, disks, false);
    QCOMPARE(storedSerial(QStringLiteral("1")), QStringLiteral("A"));
    QCOMPARE(storedSerial(QStringLiteral("2")), QStringLiteral("D"));
    QCOMPARE(storedDisk(QStringLiteral("2")), 9);
    QCOMPARE(storedSerial(QStringLiteral("3")), QStringLiteral("C"));
}

// A disk number is only filled in, not replaced: A holds 6 and keeps it although 8 is passed,
// while B has none and takes 8. The lookup also accepts a null output for callers that only ask
// whether the serial is known.
void TestRaidNumbering::knownSerialKeepsItsNumberAndDiskNumber()
{
    seed(QStringLiteral("1"), QStringLiteral("A"), 6);
    seed(QStringLiteral("2"), QStringLiteral("B")); // no disk number yet
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    int number = 0;
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("A"), 8, &number));
    QCOMPARE(number, 1);
    QCOMPARE(storedDisk(QStringLiteral("1")), 6);
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("B"), 8, &number));
    QCOMPARE(number, 2);
    QCOMPARE(storedDisk(QStringLiteral("2")), 8);
    QVERIFY(s->getRAIDGroupIndex(kDevice, QStringLiteral("B"), &number));
    QCOMPARE(number, 2);
    // Serials compare exactly, letter case included.
    QVERIFY(!s->getRAIDGroupIndex(kDevice, QStringLiteral("b"), nullptr));
}

void TestRaidNumbering::firstOfTwoGroupsWithOneSerialWins()
{
    seed(QStringLiteral("1"), QStringLiteral("X"), 1);
    seed(QStringLiteral("2"), QStringLiteral("X"), 2);
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    int number = 0;
    QVERIFY(s->getRAIDGroupIndex(kDevice, QStringLiteral("X"), &number));
    QCOMPARE(number, 1);
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("X")), 1);
    // Setting the shared serial again finds group 1 and makes no third group.
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("X"), 9, &number));
    QCOMPARE(number, 1);
}

void TestRaidNumbering::newGroupNeverOverwritesAnExistingNumber()
{
    // Two numbered groups share one serial; a new serial still gets a free number.
    seed(QStringLiteral("1"), QStringLiteral("X"), 1);
    seed(QStringLiteral("2"), QStringLiteral("X"), 2);
    // A group with an empty serial still occupies its number. With 1, 2 and 3 taken, N gets 4;
    // counting distinct serials instead of groups would give a number already in use.
    seed(QStringLiteral("3"), QString());
    int number = 0;
    QVERIFY(RuriRerSettings::getInstance()->setRAIDGroupIndex(kDevice, QStringLiteral("N"), 5, &number));
    QCOMPARE(number, 4);
    QCOMPARE(storedSerial(QStringLiteral("1")), QStringLiteral("X"));
}

void TestRaidNumbering::lookupOfUnnumberedSerialLeavesOutput()
{
    // A failed lookup must leave the caller's variable alone, so 77 has to survive it.
    int number = 77;
    QVERIFY(!RuriRerSettings::getInstance()->getRAIDGroupIndex(kDevice, QStringLiteral("none"), &number));
    QCOMPARE(number, 77);
    QVERIFY(!RuriRerSettings::getInstance()->getRAIDGroupIndex(kDevice, QString(), &number));
}

void TestRaidNumbering::wildcardRemovesEveryDiskNumber()
{
    seed(QStringLiteral("1"), QStringLiteral("A"), 1);
    seed(QStringLiteral("2"), QStringLiteral("B"), 2);
    seed(QStringLiteral("1"), QStringLiteral("C"), 3, QStringLiteral("ENC-2"));
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    // The wildcard call returns false although the disk numbers are gone afterwards, so its result
    // does not tell whether something was removed.
    QVERIFY(!s->removeRAIDGroupDiskID(QStringLiteral("*"), QStringLiteral("*")));
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("A")), -1);
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("B")), -1);
    QCOMPARE(s->getRAIDGroupDiskID(QStringLiteral("ENC-2"), QStringLiteral("C")), -1);
    int number = 0;
    // Only the disk number goes; the group keeps its serial and its number.
    QVERIFY(s->getRAIDGroupIndex(QStringLiteral("ENC-2"), QStringLiteral("C"), &number));
    QCOMPARE(number, 1);

    // Re-numbering writes the disk number again; a single device removes one group's.
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("A"), 4, &number));
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("A")), 4);
    QVERIFY(s->removeRAIDGroupDiskID(kDevice, QStringLiteral("A")));
    QCOMPARE(s->getRAIDGroupDiskID(kDevice, QStringLiteral("A")), -1);
    QVERIFY(!s->removeRAIDGroupDiskID(kDevice, QStringLiteral("missing")));
}

// The two ways to find a number treat the name "01" differently. The query looks for the text "1",
// does not find it and answers 1; setting a group reads "01" as the number 1 and moves on to 2.
void TestRaidNumbering::leadingZeroNames()
{
    seed(QStringLiteral("01"), QStringLiteral("A"));
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    int avail = 0;
    s->getAvailRAIDGroupIndex(kDevice, &avail);
    QCOMPARE(avail, 1); // names compare as text
    int number = 0;
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("B"), 0, &number));
    QCOMPARE(number, 2); // numbers compare as numbers
}

// With true as the last argument, unlisted serials keep their groups: Gone stays at 1 and A at 2,
// so New gets 3.
void TestRaidNumbering::keepExistingNumbersAllListedSerials()
{
    seed(QStringLiteral("1"), QStringLiteral("Gone"), 1);
    seed(QStringLiteral("2"), QStringLiteral("A"), 2);
    QStringList serials { QStringLiteral("A"), QStringLiteral("New") };
    QStringList disks { QStringLiteral("2") }; // shorter list: the missing entry reads as 0
    RuriRerSettings::getInstance()->updateRAIDGroupIndex(kDevice, serials, disks, true);
    QCOMPARE(storedSerial(QStringLiteral("1")), QStringLiteral("Gone"));
    QCOMPARE(storedSerial(QStringLiteral("3")), QStringLiteral("New"));
    QCOMPARE(storedDisk(QStringLiteral("3")), 0);
}

void TestRaidNumbering::removeWholeGroup()
{
    seed(QStringLiteral("1"), QStringLiteral("A"), 1);
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    QVERIFY(!s->removeRAIDGroupIndex(kDevice, QStringLiteral("B")));
    QVERIFY(s->removeRAIDGroupIndex(kDevice, QStringLiteral("A")));
    // The disk number must go along with the serial, otherwise the remains of group 1 could keep
    // its number taken.
    QVERIFY(!Settings().contains(groupKey(kDevice, QStringLiteral("1"), QStringLiteral("DiskNumber"))));
    int avail = 0;
    s->getAvailRAIDGroupIndex(kDevice, &avail);
    QCOMPARE(avail, 1);
}

// The settings object made before the application has its names (as a test fixture or an early helper
// may make it) numbers the groups in the one settings file every other store reads: two new groups get two
// numbers, not one each.
void TestRaidNumbering::settingsMadeBeforeTheApplicationIsNamedNumberInTheOneFile()
{
    // An instance that already exists would be handed out again, so it is dropped before the names
    // are cleared; the next getInstance() then builds one without them.
    RuriRerSettings::destroyInstance();
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QString());
    RuriRerSettingsBase *s = RuriRerSettings::getInstance();
    int first = 0;
    int second = 0;
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("SER-A"), 0, &first));
    QVERIFY(s->setRAIDGroupIndex(kDevice, QStringLiteral("SER-B"), 1, &second));
    QCOMPARE(first, 1);
    QCOMPARE(second, 2);
    QCOMPARE(s->settingsStore.filePath(),
             Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application()));
    // Leaves no instance behind that was built while the application had no names.
    RuriRerSettings::destroyInstance();
}

HALVDESK_TEST_MAIN(TestRaidNumbering)
#include "tst_raid_numbering.moc"
