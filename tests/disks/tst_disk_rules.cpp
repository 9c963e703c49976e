/*
 * Checks the decision and text functions behind the disks page by calling them directly, without a
 * page or an enclosure. Table-driven tests pass a row's inputs to one function and compare its
 * result; the others make a sequence of direct calls. In the sorting tests the order of calls
 * matters, because sortDisks reorders the list it is given and can update the SavedSort passed
 * with it, so one call's outcome is the next call's starting point. Texts are compared in their
 * untranslated English form.
 */
#include "DiskPageRules.h"
#include "TestMain.h"

#include <QFontMetrics>

using namespace DiskPageRules;

namespace {
// Builds a disk from the fields that the sorting tests vary. The sort key is derived from the
// slot, which gives a list its slot order when no column decides.
DiskColumnInfo disk(int slot, const QString &model, const QString &capacity = QStringLiteral("4.00 TB"),
                    const QString &status = QStringLiteral("Good"))
{
    DiskColumnInfo d;
    d.slot = slot;
    d.sortKey = sortKey(slot, false);
    d.model = model;
    d.capacity = capacity;
    d.raidText = QStringLiteral("--");
    d.statusText = status;
    return d;
}

// Reduces a list to its slot numbers, so an expected order can be written as a short list such as
// { 2, 0, 1 }.
QList<int> slotOrder(const QList<DiskColumnInfo> &disks)
{
    QList<int> order;
    for (const DiskColumnInfo &d : disks)
        order << d.slot;
    return order;
}
} // namespace

class TestDiskRules : public QObject
{
    Q_OBJECT

private slots:
    void statusDecision_data();
    void statusDecision();
    void clickKinds();
    void temperatureWarningFlag();
    void raidTexts_data();
    void raidTexts();
    void sorting();
    void savedSortFallback();
    void compactSortsStatusAndSavesNothing();
    void modelElision();
    void capacityColouring();
    void detailNames_data();
    void detailNames();
    void panelTexts();
};

// Disk status 3, S.M.A.R.T. value 3 and an adapter in a bay each lead to "Error" on their own.
// S.M.A.R.T. value 2 gives "Warning" unless the disk status is already 3. The hdd flag shows up in
// the name of the selector icon.
void TestDiskRules::statusDecision_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("smart");
    QTest::addColumn<bool>("hdd");
    QTest::addColumn<bool>("adapter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("selector");
    // While scanning, status and selector share one animated image, and the 45 passed by
    // statusDecision appears in the text.
    QTest::newRow("scan") << 4 << 0 << true << false << "Scanning for Bad Blocks...(45%)"
                          << "white"
                          << ":/images/gif_loading_12x12.gif"
                          << ":/images/gif_loading_12x12.gif";
    QTest::newRow("disk error") << 3 << 1 << true << false << "Error"
                                << "#FF4545"
                                << ":/images/ic_error_20.png"
                                << ":/images/ic_disk_menu_hdd_e.png";
    QTest::newRow("smart error ssd") << 1 << 3 << false << false << "Error"
                                     << "#FF4545"
                                     << ":/images/ic_error_20.png"
                                     << ":/images/ic_disk_menu_ssd_e.png";
    QTest::newRow("adapter in a bay") << 1 << 1 << false << true << "Error"
                                      << "#FF4545"
                                      << ":/images/ic_error_20.png"
                                      << ":/images/ic_disk_menu_ssd_e.png";
    QTest::newRow("error beats warning") << 3 << 2 << true << false << "Error"
                                         << "#FF4545"
                                         << ":/images/ic_error_20.png"
                                         << ":/images/ic_disk_menu_hdd_e.png";
    QTest::newRow("smart warning") << 1 << 2 << true << false << "Warning"
                                   << "#F9962D"
                                   << ":/images/ic_warn_20.png"
                                   << ":/images/ic_disk_menu_hdd_w.png";
    QTest::newRow("good ssd") << 1 << 1 << false << false << "Good"
                              << "#39DC58"
                              << ":/images/ic_ok_20.png"
                              << ":/images/ic_disk_menu_ssd_n.png";
}

void TestDiskRules::statusDecision()
{
    QFETCH(int, status);
    QFETCH(int, smart);
    QFETCH(bool, hdd);
    QFETCH(bool, adapter);
    const StatusLook look = statusLook(status, smart, hdd, adapter, 45);
    QTEST(look.text, "text");
    QTEST(look.colour, "colour");
    QTEST(look.statusIcon, "icon");
    QTEST(look.selectorIcon, "selector");
    // Status 4, the scan, is the one that asks for an animation; the other rows must leave it off.
    QCOMPARE(look.animated, status == 4);
}

void TestDiskRules::clickKinds()
{
    // With the second argument true, the first selects kind 1, 2 or 3. With false, the same first
    // argument that gave 3 gives 0.
    QCOMPARE(clickKind(2, true), 1);
    QCOMPARE(clickKind(0, true), 2);
    QCOMPARE(clickKind(1, true), 3);
    QCOMPARE(clickKind(1, false), 0);
    // The adapter's name is matched as a case-sensitive part of the model text, so words around it
    // do not matter. A first argument of 0x100 is excluded even when the name matches.
    QVERIFY(isAdapterInBay(0x13, QStringLiteral("PXA-B7KR RAID")));
    QVERIFY(isAdapterInBay(0x202, QStringLiteral("x PXA-B7MKR")));
    QVERIFY(!isAdapterInBay(0x100, QStringLiteral("PXA-B7KR RAID"))); // the adapter itself
    QVERIFY(!isAdapterInBay(0x13, QStringLiteral("pxa-b7kr")));
}

void TestDiskRules::temperatureWarningFlag()
{
    // In the tested cases the flag needs a first argument of 2 or 3 together with a second of 1 or
    // 2: (2, 3) fails on the second, (1, 2) on the first.
    QVERIFY(temperatureWarning(2, 2));
    QVERIFY(temperatureWarning(2, 1));
    QVERIFY(temperatureWarning(3, 1));
    QVERIFY(!temperatureWarning(2, 3));
    QVERIFY(!temperatureWarning(2, 4));
    QVERIFY(!temperatureWarning(1, 2));
}

// The first line names the group and the second the role. Group 0 means no group, so an enclosure
// spare reads "--" above its role, and a free disk has a single "--".
void TestDiskRules::raidTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::newRow("member") << 3 << 2 << "RAID Group 2\n--";
    QTest::newRow("dedicated spare") << 6 << 1 << "RAID Group 1\nDedicated Spare";
    QTest::newRow("enclosure spare") << 4 << 0 << "--\nEnclosure Spare";
    QTest::newRow("free") << 5 << 0 << "--";
    // A member keeps both lines even when neither has anything to say, unlike the free disk above.
    QTest::newRow("member without a number") << 3 << 0 << "--\n--";
}

void TestDiskRules::raidTexts()
{
    QFETCH(int, type);
    QFETCH(int, group);
    QTEST(raidText(type, group), "text");
}

void TestDiskRules::sorting()
{
    // Models B, C, A sit on slots 0, 1, 2, so ascending order A, B, C means slots 2, 0, 1, and
    // descending order means 1, 0, 2.
    QList<DiskColumnInfo> disks = { disk(0, "B"), disk(1, "C"), disk(2, "A") };
    SavedSort saved;
    // Column 6 lies past the six columns 0 to 5, so it names nothing to sort by: the list stays in
    // slot order and nothing is saved.
    sortDisks(disks, 6, Qt::AscendingOrder, 6, false, saved); // fresh header: slot order
    QCOMPARE(slotOrder(disks), (QList<int> { 0, 1, 2 }));
    QCOMPARE(saved.column, -1);
    sortDisks(disks, 1, Qt::AscendingOrder, 6, false, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 2, 0, 1 }));
    // A column that decides the order is remembered together with its direction, and later calls
    // can fall back on it.
    QCOMPARE(saved.column, 1);
    sortDisks(disks, 1, Qt::DescendingOrder, 6, false, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 1, 0, 2 }));
    QCOMPARE(saved.order, int(Qt::DescendingOrder));

    // Capacities compare as text: 10.00 TB before 4.00 TB.
    QList<DiskColumnInfo> sizes = { disk(0, "A", "4.00 TB"), disk(1, "A", "10.00 TB") };
    // Text comparison is settled by the first character here: "1" sorts before "4".
    sortDisks(sizes, 2, Qt::AscendingOrder, 6, false, saved);
    QCOMPARE(slotOrder(sizes), (QList<int> { 1, 0 }));
}

void TestDiskRules::savedSortFallback()
{
    QList<DiskColumnInfo> disks
        = { disk(0, "Same", "1", "Good"), disk(1, "Same", "3", "Good"), disk(2, "Same", "2", "Good") };
    SavedSort saved;
    // Capacities 3, 2, 1 belong to slots 1, 2, 0. This call also saves column 2, descending, for
    // the steps below.
    sortDisks(disks, 2, Qt::DescendingOrder, 6, false, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 1, 2, 0 }));
    // All models agree: the saved sort (capacity, descending) stays.
    std::reverse(disks.begin(), disks.end());
    // The reversal has put the slots in the order 0, 2, 1, so the expected order can come from
    // sorting by the saved column but not from leaving the list alone.
    sortDisks(disks, 1, Qt::AscendingOrder, 6, false, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 1, 2, 0 }));
    // The model column decided nothing and must not replace the saved one.
    QCOMPARE(saved.column, 2);
    // The menu column has no key: the saved sort again.
    sortDisks(disks, 5, Qt::AscendingOrder, 6, false, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 1, 2, 0 }));
    // Without a saved sort the list keeps slot order.
    SavedSort none;
    QList<DiskColumnInfo> fresh = { disk(0, "Same"), disk(1, "Same") };
    // Descending order is requested but has no effect, because the models are equal and nothing
    // was saved.
    sortDisks(fresh, 1, Qt::DescendingOrder, 6, false, none);
    QCOMPARE(slotOrder(fresh), (QList<int> { 0, 1 }));
}

void TestDiskRules::compactSortsStatusAndSavesNothing()
{
    QList<DiskColumnInfo> disks
        = { disk(0, "A", "1", "Warning"), disk(1, "A", "1", "Error"), disk(2, "A", "1", "Good") };
    SavedSort saved;
    // Statuses compare as text, not by severity: Error, Good, Warning gives slots 1, 2, 0.
    sortDisks(disks, 3, Qt::AscendingOrder, 4, true, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 1, 2, 0 }));
    // The compact list, selected by the true argument, leaves the saved sort untouched even though
    // its column decided the order.
    QCOMPARE(saved.column, -1);
    // Column 4 lies past the compact list's columns 0 to 3, so slot order returns.
    sortDisks(disks, 4, Qt::AscendingOrder, 4, true, saved);
    QCOMPARE(slotOrder(disks), (QList<int> { 0, 1, 2 }));
}

void TestDiskRules::modelElision()
{
    QFont font;
    // The widths narrow and tight further down are derived from this font's metrics, so they scale
    // with whatever font is installed.
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    // In the model column the last word goes on a line of its own even when there is plenty of
    // room.
    QCOMPARE(elideCell(1, "Samsung SSD 870", metrics, 1000), QStringLiteral("Samsung SSD\n870"));
    const QString word = QStringLiteral("ST4000VN008-2DR166ST4000VN008-2DR166");
    // Without a space there is no place to break, so the text stays on one line and is cut with an
    // ellipsis (U+2026).
    const QString elided = elideCell(1, word, metrics, 80);
    QVERIFY(!elided.contains(QLatin1Char('\n')));
    QVERIFY(elided.endsWith(QChar(0x2026)));
    // Texts in columns 0 and 3 bring their own line break, which is kept when the lines fit.
    QCOMPARE(elideCell(0, "Disk 1\nHDD", metrics, 1000), QStringLiteral("Disk 1\nHDD"));
    QCOMPARE(elideCell(3, "RAID Group 1\nDedicated Spare", metrics, 1000),
             QStringLiteral("RAID Group 1\nDedicated Spare"));
    // A status too wide for its column keeps a progress figure in view.
    const QString scanning = scanningText(37);
    // Two thirds of the full width: too narrow for the whole text, but enough for shortened words
    // and the figure.
    const int narrow = metrics.horizontalAdvance(scanning) * 2 / 3;
    QVERIFY(elideStatus(scanning, metrics, narrow).endsWith(QLatin1String("(37%)")));
    QVERIFY(elideStatus(scanning, metrics, narrow).contains(QChar(0x2026)));
    // Also where little more than the figure fits.
    const int tight = metrics.horizontalAdvance(QStringLiteral("(37%)")) * 2;
    // The ellipsis stands directly before the figure, because the words are cut and the percentage
    // is not.
    QVERIFY(elideStatus(scanning, metrics, tight).endsWith(QStringLiteral("\u2026(37%)")));
    // A text without a progress figure is cut at its end instead.
    QVERIFY(
        elideStatus(QStringLiteral("Normal, but a long explanation"), metrics, 60).endsWith(QChar(0x2026)));
    // Short of room for one line, a progress text breaks before its figure; narrower still, it is elided.
    const QString words = QStringLiteral("Scanning for Bad Blocks...");
    QCOMPARE(fitStatus(scanning, metrics, metrics.horizontalAdvance(scanning)), scanning);
    // Exactly as wide as the words, so the figure has to move to a second line.
    QCOMPARE(fitStatus(scanning, metrics, metrics.horizontalAdvance(words)),
             words + QStringLiteral("\n(37%)"));
    QCOMPARE(fitStatus(scanning, metrics, narrow), elideStatus(scanning, metrics, narrow));
    QCOMPARE(fitStatus(QStringLiteral("Good"), metrics, 10),
             elideStatus(QStringLiteral("Good"), metrics, 10));
    QCOMPARE(statusLines(QStringLiteral("Warning")), QStringList { QStringLiteral("Warning") });
}

void TestDiskRules::capacityColouring()
{
    // The leading number gets the colour while the unit stays outside the tag.
    QCOMPARE(colourCapacity("4.00 TB"), QStringLiteral("<font color=\"#68BDFF\">4.00</font> TB"));
    // Elision can remove the unit; the ellipsis in its place is not coloured as part of the
    // number.
    QCOMPARE(colourCapacity(QStringLiteral("4.0") + QChar(0x2026)),
             QStringLiteral("<font color=\"#68BDFF\">4.0</font>") + QChar(0x2026));
    // Text without a number gets no colour but is still escaped, since the result is rich text.
    QCOMPARE(colourCapacity("<b>"), QStringLiteral("&lt;b&gt;"));
}

// A last word of up to 14 characters is left alone, and a longer one is cut after every 14. The 30
// characters in the third row split into 14, 14 and 2.
void TestDiskRules::detailNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short last word") << "Samsung SSD 870 EVO 1TB"
                                     << "Samsung SSD 870 EVO 1TB";
    QTest::newRow("14 characters") << "WDC WD80EFZZ-68BTX"
                                   << "WDC WD80EFZZ-68BTX";
    QTest::newRow("30 characters") << "Vendor ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"
                                   << "Vendor ABCDEFGHIJKLMN\nOPQRSTUVWXYZ12\n34";
    // A single word of 18 characters: 14 on the first line and 4 on the second.
    QTest::newRow("one long word") << "ST4000VN008-2DR166"
                                   << "ST4000VN008-2D\nR166";
}

void TestDiskRules::detailNames()
{
    QFETCH(QString, model);
    QTEST(detailName(model), "shown");
}

void TestDiskRules::panelTexts()
{
    // Plural forms come from the translation; the source texts show the counts' forms.
    QCOMPARE(powerOnText(23), QStringLiteral("0 day(s), 23 hour(s)"));
    // 24 hours roll over into a full day, while the 23 above stay below it.
    QCOMPARE(powerOnText(24), QStringLiteral("1 day(s), 0 hour(s)"));
    // A negative amount means unknown and becomes the placeholder.
    QCOMPARE(writesText(-1), QStringLiteral("--"));
    QCOMPARE(writesText(1800), QStringLiteral("1800 GB"));
    // Life is a percentage: 0 and 100 are both valid, and the values just outside count as
    // unknown.
    QVERIFY(lifeKnown(100));
    QVERIFY(lifeKnown(0));
    QVERIFY(!lifeKnown(-1));
    QVERIFY(!lifeKnown(101));
}

HALVDESK_TEST_MAIN(TestDiskRules)
#include "tst_disk_rules.moc"
