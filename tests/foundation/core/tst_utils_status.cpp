/*
 * Checks how RuriRerUtils turns one slot of a controller snapshot into a disk icon, a SMART icon
 * and a level value. Each test registers rules with scripted verdicts through setInstance(),
 * builds a snapshot whose disk sits in slot 2, calls the utility and compares the results as plain
 * numbers. The rules must be registered before the call, because the utility takes its verdicts
 * from them. The _data() functions hold the inputs and the expected numbers.
 */
#include "RuriRerUtils.h"
#include "TestMain.h"

#include <cstring>
#include <memory>

namespace {
struct Verdict
{
    int status; // 0 ok, 1 warning, 2 error
    int level;
};

/// S.M.A.R.T. rules that answer each attribute id with a verdict the test chose.
class ScriptedSmartRules : public RuriRerUtilsServices
{
public:
    int smartAttributeStatus(const _SMART_ATTRIBUTE &entry, RURIRER_VENDOR_PRODUCT, unsigned char,
                             int *level) const override
    {
        // Counted before the lookup, so an id without a scripted verdict counts as judged too.
        ++judged;
        // An unscripted id passes with status 0 and level 0, which is why rows using 9 or 12 need
        // no entry in the rules.
        const Verdict verdict = verdicts.value(entry.id, Verdict { 0, 0 });
        if (level)
            *level = verdict.level;
        return verdict.status;
    }
    QMap<int, Verdict> verdicts;
    mutable int judged = 0;
};

// Puts the ids into consecutive attribute entries of slot 2, in the given order. The count is not
// checked, so the list must fit the attribute table.
std::unique_ptr<_CONTROLLER_INFO> snapshotWithDisk(unsigned char state, const QList<int> &attributeIds)
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    // Entries not filled below keep id 0, the value the rows treat as an empty entry.
    memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    info->sataPorts[2].state = state;
    int index = 0;
    for (const int id : attributeIds)
        info->smart.disks[2].attributes[index++].id = static_cast<unsigned char>(id);
    return info;
}
} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestUtilsStatus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, failed ones included. The rules are locals of the
    // test function, so their registered pointer must not stay behind for the next row.
    void cleanup() { RuriRerUtilsServices::setInstance(nullptr); }

    void diskStates_data();
    void diskStates();
    void walkStopsAtTheFirstVerdict();
    void shownSmartState_data();
    void shownSmartState();
};

void TestUtilsStatus::diskStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("activity");
    QTest::addColumn<bool>("secondActivity");
    QTest::addColumn<int>("errorBits");
    QTest::addColumn<int>("smartWarning");
    QTest::addColumn<QList<int>>("attributes"); // ids; 190 warns by temperature alone, 191 errs by
                                                // temperature alone, 197 warns, 5 errs
    QTest::addColumn<int>("diskState");
    QTest::addColumn<int>("smartState");
    QTest::addColumn<int>("levels");

    // Values follow the column order: six inputs, then the three expected results. Id 5 would give
    // SMART state 3 and level 16, so the zeros show that a missing disk hides its attributes.
    QTest::newRow("no disk whatever the table")
        << 0 << 0 << false << 0 << 0 << QList<int> { 5 } << 0 << 0 << 0;
    QTest::newRow("state 3 is no disk") << 3 << 0 << false << 0 << 0 << QList<int> { 5 } << 0 << 0 << 0;
    QTest::newRow("bad-block scan") << 1 << 1 << false << 0 << 0 << QList<int> { 5 } << 4 << 0 << 0;
    QTest::newRow("second activity shown") << 2 << 2 << true << 0 << 0 << QList<int> {} << 5 << 0 << 0;
    QTest::newRow("second activity not asked for")
        << 2 << 2 << false << 0 << 0 << QList<int> {} << 1 << 1 << 0;
    QTest::newRow("healthy") << 4 << 0 << false << 0 << 0 << QList<int> { 9, 12 } << 1 << 1 << 0;
    QTest::newRow("errors reported") << 1 << 0 << false << 3 << 0 << QList<int> {} << 3 << 1 << 0;
    // The verdict for 190 is status 1 with level 2: the level is still reported, but the SMART
    // state stays 1.
    QTest::newRow("temperature warning alone stays normal")
        << 1 << 0 << false << 0 << 0 << QList<int> { 190 } << 1 << 1 << 2;
    QTest::newRow("temperature error alone is a warning")
        << 1 << 0 << false << 0 << 0 << QList<int> { 191 } << 1 << 2 << 1;
    QTest::newRow("pending sectors warn") << 1 << 0 << false << 0 << 0 << QList<int> { 197 } << 1 << 2 << 4;
    QTest::newRow("failed threshold is an error")
        << 1 << 0 << false << 0 << 0 << QList<int> { 5 } << 1 << 3 << 16;
    // Order decides, not severity: 197 comes first and gives state 2 with level 4, though 5 alone
    // would give 3 and 16.
    QTest::newRow("earlier warning decides")
        << 1 << 0 << false << 0 << 0 << QList<int> { 197, 5 } << 1 << 2 << 4;
    QTest::newRow("empty entries are skipped")
        << 1 << 0 << false << 0 << 0 << QList<int> { 0, 0, 5 } << 1 << 3 << 16;
    // No attribute has a verdict here, so the flag alone lifts the SMART state from 1 to 2 and the
    // level stays 0.
    QTest::newRow("passing entries with a warning flag")
        << 1 << 0 << false << 0 << 1 << QList<int> { 9 } << 1 << 2 << 0;
    QTest::newRow("empty table with a warning flag")
        << 1 << 0 << false << 0 << 1 << QList<int> {} << 1 << 2 << 0;
}

void TestUtilsStatus::diskStates()
{
    QFETCH(int, state);
    QFETCH(int, activity);
    QFETCH(bool, secondActivity);
    QFETCH(int, errorBits);
    QFETCH(int, smartWarning);
    QFETCH(QList<int>, attributes);

    ScriptedSmartRules rules;
    rules.verdicts = { { 190, { 1, 2 } }, { 191, { 2, 1 } }, { 197, { 1, 4 } }, { 5, { 2, 16 } } };
    RuriRerUtilsServices::setInstance(&rules);

    auto info = snapshotWithDisk(static_cast<unsigned char>(state), attributes);
    info->sataPorts[2].activity = static_cast<unsigned char>(activity);
    info->sataPorts[2].errorBits = static_cast<quint16>(errorBits);
    info->sataPorts[2].smartWarning = static_cast<quint16>(smartWarning);

    // Both start as the error icon, so an output left unset fails the rows that expect another
    // value.
    DISK_STATUS_ICON disk = DISK_STATUS_ICON_ERROR, smart = DISK_STATUS_ICON_ERROR;
    int levels = 0;
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 2, disk, smart, secondActivity, &levels);
    QTEST(int(disk), "diskState");
    QTEST(int(smart), "smartState");
    QTEST(levels, "levels");

    // A slot outside the eight gives no disk rather than reading past the table.
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 8, disk, smart, secondActivity, nullptr);
    QCOMPARE(int(disk), 0);
    QCOMPARE(int(smart), 0);
}

void TestUtilsStatus::walkStopsAtTheFirstVerdict()
{
    ScriptedSmartRules rules;
    rules.verdicts = { { 190, { 1, 2 } }, { 5, { 2, 16 } } };
    RuriRerUtilsServices::setInstance(&rules);
    // Id 9 passes and 190 gives the first verdict, which makes two judged entries. Reaching 5
    // would make three.
    auto info = snapshotWithDisk(1, { 9, 190, 5 });
    DISK_STATUS_ICON disk, smart;
    RuriRerUtils::getInstance()->getDiskStatusIconType(info.get(), 2, disk, smart, false, nullptr);
    QCOMPARE(rules.judged, 2); // the entry after the temperature warning is never judged
    QCOMPARE(int(smart), 1);
}

void TestUtilsStatus::shownSmartState_data()
{
    QTest::addColumn<int>("attribute"); // decides the computed state
    QTest::addColumn<int>("smartWarning");
    QTest::addColumn<int>("presetLevels");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<int>("shown");
    // Id 193 has status 0 and level 2, so the computed 2 comes from the warning flag. With levels
    // at exactly 2 it is shown as 1.
    QTest::newRow("computed 2 with levels exactly 2 shows 1") << 193 << 1 << 0 << 1 << 1;
    QTest::newRow("computed 2 by another cause") << 197 << 0 << 0 << 1 << 2;
    QTest::newRow("recorded 3, computed 2") << 197 << 0 << 0 << 3 << 2;
    // The verdict for 194 has level 0, so the 1 in levels is the preset one. It lowers the
    // computed 3 to 2.
    QTest::newRow("computed 3 with levels exactly 1 shows 2") << 194 << 0 << 1 << 2 << 2;
    QTest::newRow("recorded 2, computed 3") << 5 << 0 << 0 << 2 << 3;
    QTest::newRow("recorded equals computed") << 197 << 0 << 0 << 2 << 2;
    QTest::newRow("recorded 0, computed 1") << 9 << 0 << 0 << 0 << 1;
}

void TestUtilsStatus::shownSmartState()
{
    QFETCH(int, attribute);
    QFETCH(int, smartWarning);
    QFETCH(int, presetLevels);
    QFETCH(int, recorded);
    ScriptedSmartRules rules;
    rules.verdicts = { { 193, { 0, 2 } }, { 194, { 2, 0 } }, { 197, { 1, 4 } }, { 5, { 2, 16 } } };
    RuriRerUtilsServices::setInstance(&rules);
    auto info = snapshotWithDisk(1, { attribute });
    info->sataPorts[2].smartWarning = static_cast<quint16>(smartWarning);
    DISK_STATUS_ICON disk, shown;
    // Passed in already filled: the value set here takes part in choosing the shown icon.
    int levels = presetLevels;
    RuriRerUtils::getInstance()->getDiskDisplayStatusIconType(info.get(), 2, disk, shown,
                                                              DISK_STATUS_ICON(recorded), false, &levels);
    QTEST(int(shown), "shown");
}

HALVDESK_TEST_MAIN(TestUtilsStatus)
#include "tst_utils_status.moc"
