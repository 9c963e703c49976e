// Bridge enclosures on the real window: groups of every level each model offers created and
// removed (the RAID page and the disks page agree on them), and a disk's S.M.A.R.T. dialog
// showing what the enclosure reports. One window for the whole program, on a KV-73 with four
// disks and a KV-71 with two; the emulator's service runs in a process of its own, as root.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "BridgeEnclosures.h"
#include "CreateRAID.h"
#include "DiskComboBox.h"
#include "DiskInfoPage.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "RuriRerDialog.h"
#include "SMARTInfo.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QThread>

#include <atomic>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;
constexpr int kKv73 = 0;
/// The two groups made side by side on the KV-73, as their configuration cells start.
const QString kFirstGroup = QStringLiteral("RAID 0 (Disk 1, 2)");
const QString kSecondGroup = QStringLiteral("RAID 1 (Disk 3, 4)");
constexpr int kKv71 = 1;
const QStringList kEnclosureNames { QStringLiteral("KV-73 #1"), QStringLiteral("KV-71 #1") };

/// What the disks page says of each disk, in disk order: "Disk N: " and its "RAID Group / Spare" cell.
QString disksPageGroups(DiskInfoPage *page)
{
    QMap<int, QString> groups;
    QTableWidget *table = page->fullTable();
    if (table->isHidden())
        return QStringLiteral("the disks page shows no groups");
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString disk = shownCellText(table, row, 0);
        if (disk.startsWith(QStringLiteral("Disk ")))
            groups.insert(disk.section(QLatin1Char(' '), 1, 1).toInt(), shownCellText(table, row, 3));
    }
    QStringList lines;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        lines << QStringLiteral("Disk %1: %2").arg(it.key()).arg(it.value());
    return lines.join(QStringLiteral("; "));
}

QString diskList(const QList<int> &ports)
{
    QStringList numbers;
    for (int port : ports)
        numbers << QString::number(port + 1);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

class TestJourneyBridgeStorage : public QObject
{
    Q_OBJECT

    std::unique_ptr<BridgeEnclosures> m_enclosures;
    std::unique_ptr<JourneyApp> m_app;

    MainPage *page() const { return m_app->mainPage(); }

    /// The dashboard of enclosure @p index with the sub-page @p type in front.
    bool show(int index, MainPage::SubPageType type)
    {
        if (!m_app->showsDashboard(2))
            return false;
        QComboBox *selector = page()->deviceSelector();
        const int item = selector->findText(kEnclosureNames.at(index));
        if (item < 0)
            return false;
        if (selector->currentIndex() != item)
            selector->setCurrentIndex(item);
        if (page()->currentSubPage() != page()->subPage(type)
            && page()->currentSubPage() != page()->subPage(type, true))
            page()->tabButton(type)->click();
        return page()->currentSubPage() == page()->subPage(type)
            || page()->currentSubPage() == page()->subPage(type, true);
    }

    /// What the window shows, for a failure message.
    QString shown() const
    {
        if (!m_app->mainPage())
            return QStringLiteral("page %1").arg(m_app->window()->getCurrentPageType());
        QStringList items;
        for (int i = 0; i < page()->deviceSelector()->count(); ++i)
            items << page()->deviceSelector()->itemText(i);
        QWidget *current = page()->currentSubPage();
        QString text = items.join(QLatin1Char('/')) + QStringLiteral(": ")
            + (current ? QString::fromLatin1(current->metaObject()->className()) : QStringLiteral("none"));
        for (int row = 0; raidPage() && row < raidPage()->table()->rowCount(); ++row)
            text
                += QStringLiteral(" | ") + shownCellText(raidPage()->table(), row, RaidColumn::Configuration);
        return text;
    }

    /// The reminders to format a created group shown so far.
    int reminders() const
    {
        return m_app->answers().presented().filter(QStringLiteral(":Format RAID Group")).size();
    }

    /// The RAID page of the enclosure in front: groups and individual disks, and Create.
    RaidConfigPage *raidPage() const
    {
        auto *raid = qobject_cast<RaidConfigPage *>(page()->subPage(MainPage::PageRaid));
        return raid && page()->currentSubPage() == raid ? raid : nullptr;
    }

    /// The row of the RAID page showing a group (its configuration names a level and its disks), or -1.
    static int groupRow(RaidConfigPage *raid)
    {
        static const QRegularExpression group(QStringLiteral("^(JBOD|RAID \\d+) \\(Disk "));
        for (int row = 0; raid && row < raid->table()->rowCount(); ++row) {
            if (group.match(shownCellText(raid->table(), row, RaidColumn::Configuration)).hasMatch())
                return row;
        }
        return -1;
    }

    /// The row of the RAID page whose configuration starts with @p configuration, or -1.
    static int rowOf(RaidConfigPage *raid, const QString &configuration)
    {
        for (int row = 0; raid && row < raid->table()->rowCount(); ++row) {
            if (shownCellText(raid->table(), row, RaidColumn::Configuration).startsWith(configuration))
                return row;
        }
        return -1;
    }

    /// Creates a group of @p level on @p ports of the KV-73 as a user does (a group beside @p another
    /// one first asks to stop all access to the enclosure); true once the page shows it.
    bool createOnKv73(int level, const QList<int> &ports, const QString &configuration, bool another)
    {
        return createOn(kKv73, level, ports, configuration, another);
    }

    /// The same on enclosure @p enclosure; @p spares: the disks left out become enclosure spares, which the
    /// user is asked about first.
    bool createOn(int enclosure, int level, const QList<int> &ports, const QString &configuration,
                  bool another, bool spares = false)
    {
        if (!show(enclosure, MainPage::PageRaid) || !raidPage())
            return false;
        app().answers().enqueue([this, level, ports, another, spares](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !chooseGroup(create, level, ports))
                return int(QDialog::Rejected);
            if (another)
                app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK")));
            if (spares)
                app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            create->createButton()->click();
            return create->result();
        });
        const int remindersBefore = reminders();
        raidPage()->createButton()->click();
        // The reminder to format the new group follows its creation: the next step waits for it.
        return QTest::qWaitFor([&] { return raidPage() && rowOf(raidPage(), configuration) >= 0; }, kLongMs)
            && QTest::qWaitFor([&] { return reminders() == remindersBefore + 1; }, kLongMs);
    }

    /// A RAID 0 on disks 1 and 2 (first) and a RAID 1 on disks 3 and 4 (second) made on the KV-73 without
    /// groups, as a user does; true once the page shows both.
    bool twoGroupsOnKv73()
    {
        return QTest::qWaitFor(
                   [&] {
                       return show(kKv73, MainPage::PageRaid) && raidPage() && groupRow(raidPage()) < 0
                           && raidPage()->createButton()->isEnabled();
                   },
                   kLongMs)
            && createOnKv73(int(RURIRER_RAIDTYPE_RAID0), { 0, 1 }, kFirstGroup, false)
            && createOnKv73(int(RURIRER_RAIDTYPE_RAID1), { 2, 3 }, kSecondGroup, true)
            && QTest::qWaitFor(
                   [&] {
                       return rowOf(raidPage(), kFirstGroup) >= 0 && rowOf(raidPage(), kSecondGroup) >= 0;
                   },
                   kLongMs);
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
        m_enclosures = std::make_unique<BridgeEnclosures>(
            QStringList { QStringLiteral("KV-73:4"), QStringLiteral("KV-71:2") });
        QVERIFY(m_enclosures->isReady());
        m_app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
        // The poller's and the workers' waits cost 5 ms of real time each rather than 20: the program
        // takes seconds less, and the poller still leaves the GUI thread room.
        m_app->clock().setRealWaitCapMs(5);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(2), kLongMs);
    }

    // The window is shared: answers a failed function left queued (their captures gone with its frame)
    // answer no dialog of the next one.
    void cleanup()
    {
        if (m_app)
            m_app->answers().clearAnswers();
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_enclosures.reset();
    }

    void groupCreatedAndRemoved_data()
    {
        QTest::addColumn<int>("enclosure");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QList<int>>("spares"); ///< the disks left out that the enclosure keeps as spares
        // What each model offers: the four-bay KV-73 every level, the KV-71 its two-disk ones.
        QTest::newRow("KV-73 JBOD of 4")
            << kKv73 << int(RURIRER_RAIDTYPE_JBOD) << QList<int> { 0, 1, 2, 3 } << QList<int> {};
        QTest::newRow("KV-73 RAID 0 of 2")
            << kKv73 << int(RURIRER_RAIDTYPE_RAID0) << QList<int> { 0, 1 } << QList<int> {};
        QTest::newRow("KV-73 RAID 1 of 2")
            << kKv73 << int(RURIRER_RAIDTYPE_RAID1) << QList<int> { 0, 1 } << QList<int> { 2, 3 };
        QTest::newRow("KV-73 RAID 5 of 3")
            << kKv73 << int(RURIRER_RAIDTYPE_RAID5) << QList<int> { 1, 2, 3 } << QList<int> { 0 };
        QTest::newRow("KV-73 RAID 10 of 4")
            << kKv73 << int(RURIRER_RAIDTYPE_RAID10) << QList<int> { 0, 1, 2, 3 } << QList<int> {};
        QTest::newRow("KV-71 JBOD of 2")
            << kKv71 << int(RURIRER_RAIDTYPE_JBOD) << QList<int> { 0, 1 } << QList<int> {};
        QTest::newRow("KV-71 RAID 0 of 2")
            << kKv71 << int(RURIRER_RAIDTYPE_RAID0) << QList<int> { 0, 1 } << QList<int> {};
        QTest::newRow("KV-71 RAID 1 of 2")
            << kKv71 << int(RURIRER_RAIDTYPE_RAID1) << QList<int> { 0, 1 } << QList<int> {};
    }
    void groupCreatedAndRemoved()
    {
        QFETCH(int, enclosure);
        QFETCH(int, level);
        QFETCH(QList<int>, ports);
        QFETCH(QList<int>, spares);
        QTRY_VERIFY2_WITH_TIMEOUT(show(enclosure, MainPage::PageRaid) && raidPage()
                                      && groupRow(raidPage()) < 0 && raidPage()->createButton()->isEnabled(),
                                  qPrintable(shown()), kLongMs);

        // Create: the dialog offers the model's levels; the confirmations are answered as a user does.
        QStringList offered;
        QStringList boxes;
        QStringList capacities;
        app().answers().enqueue([&](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !awaitOffer(create, level, ports))
                return int(QDialog::Rejected);
            for (int i = 0; i < create->levelList()->count(); ++i)
                offered << create->levelList()->itemText(i);
            if (!create->selectLevel(level))
                return int(QDialog::Rejected);
            capacities = chooseMembersNotingCapacities(create, ports);
            if (!spares.isEmpty())
                app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), &boxes));
            app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), &boxes));
            create->createButton()->click();
            return create->result();
        });
        const int remindersBefore = reminders();
        raidPage()->createButton()->click();
        const QStringList levels = enclosure == kKv73
            ? QStringList { QStringLiteral("JBOD"), QStringLiteral("RAID 0"), QStringLiteral("RAID 1"),
                            QStringLiteral("RAID 5"), QStringLiteral("RAID 10") }
            : QStringList { QStringLiteral("JBOD"), QStringLiteral("RAID 0"), QStringLiteral("RAID 1") };
        std::sort(offered.begin(), offered.end());
        QStringList sortedLevels = levels;
        std::sort(sortedLevels.begin(), sortedLevels.end());
        QCOMPARE(offered, sortedLevels);
        QCOMPARE(boxes.filter(QStringLiteral("will be set as enclosure spares")).size(),
                 spares.isEmpty() ? 0 : 1);
        QVERIFY(
            !boxes.filter(QStringLiteral("All of the data on the selected disks will be deleted")).isEmpty());

        // The RAID page shows the group with its disks, and the reminder to format it follows its creation...
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && groupRow(raidPage()) >= 0, qPrintable(shown()), kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(reminders(), remindersBefore + 1, kLongMs);
        RaidConfigPage *raid = raidPage();
        const int row = groupRow(raid);
        const QString levelName = levels.at(
            QList<int> { int(RURIRER_RAIDTYPE_JBOD), int(RURIRER_RAIDTYPE_RAID0), int(RURIRER_RAIDTYPE_RAID1),
                         int(RURIRER_RAIDTYPE_RAID5), int(RURIRER_RAIDTYPE_RAID10) }
                .indexOf(level));
        const QString configuration = shownCellText(raid->table(), row, RaidColumn::Configuration);
        QVERIFY2(configuration.startsWith(QStringLiteral("%1 (Disk %2)").arg(levelName, diskList(ports))),
                 qPrintable(configuration));
        const QString name = QRegularExpression(QStringLiteral("RAID Group \\d+"))
                                 .match(shownCellText(raid->table(), row, RaidColumn::Name))
                                 .captured();
        QVERIFY2(!name.isEmpty(), qPrintable(shownCellText(raid->table(), row, RaidColumn::Name)));
        // Every capacity the dialog showed is the one the group got.
        const QString onPage = shownCellText(raid->table(), row, RaidColumn::Capacity);
        const QString made = capacityFigure(onPage);
        for (const QString &figure : qAsConst(capacities))
            QVERIFY2(
                !made.isEmpty() && figure.endsWith(QStringLiteral(": Capacity: ") + made),
                qPrintable(capacities.join(QStringLiteral(" | ")) + QStringLiteral(" / page ") + onPage));
        // ...and the disks page the same members, the spares the enclosure keeps, and the others free.
        QTRY_VERIFY_WITH_TIMEOUT(show(enclosure, MainPage::PageDisk), kLongMs);
        auto *disks = qobject_cast<DiskInfoPage *>(page()->subPage(MainPage::PageDisk));
        QVERIFY(disks);
        const int bays = enclosure == kKv73 ? 4 : 2;
        QStringList expected;
        QStringList free;
        for (int port = 0; port < bays; ++port) {
            const QString disk = QStringLiteral("Disk %1: ").arg(port + 1);
            expected << disk
                    + (ports.contains(port)        ? name + QStringLiteral(" --")
                           : spares.contains(port) ? QStringLiteral("-- Enclosure Spare")
                                                   : QStringLiteral("--"));
            free << disk + QStringLiteral("--");
        }
        QTRY_COMPARE_WITH_TIMEOUT(disksPageGroups(disks), expected.join(QStringLiteral("; ")), kLongMs);

        // Remove it: the RAID page lists individual disks again, the disks page free disks.
        QTRY_VERIFY_WITH_TIMEOUT(
            show(enclosure, MainPage::PageRaid) && raidPage() && groupRow(raidPage()) >= 0, kLongMs);
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPage(), groupRow(raidPage()), QStringLiteral("Remove RAID Group")));
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && groupRow(raidPage()) < 0, qPrintable(shown()), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(show(enclosure, MainPage::PageDisk), kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(disksPageGroups(disks), free.join(QStringLiteral("; ")), kLongMs);
    }

    // Two groups on the KV-73; the second removed: the first stays, with its data, and the page
    // shows the second's disks as individual disks.
    void secondOfTwoGroupsRemoved()
    {
        QVERIFY2(twoGroupsOnKv73(), qPrintable(shown()));

        // What each group holds: a marker in the data of disk 1 (the first group) and disk 3 (the second).
        const auto image = [&](int port) {
            return m_enclosures->folder() + QStringLiteral("/root/dev/sd") + QChar('b' + kKv73 * 5 + port);
        };
        const qint64 at = 2 << 20;
        const auto marker = [&](int port) {
            QFile file(image(port));
            return file.open(QIODevice::ReadOnly) && file.seek(at) ? file.read(8) : QByteArray();
        };
        for (int port : { 0, 2 }) {
            QFile file(image(port));
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(at));
            QCOMPARE(file.write("marker " + QByteArray::number(port)), 8);
        }

        // Remove the second: the box names it alone.
        const QString secondName
            = QRegularExpression(QStringLiteral("RAID Group \\d+"))
                  .match(
                      shownCellText(raidPage()->table(), rowOf(raidPage(), kSecondGroup), RaidColumn::Name))
                  .captured();
        QStringList texts;
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"))); // stop all access
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), &texts, true));
        QVERIFY(chooseRaidAction(raidPage(), rowOf(raidPage(), kSecondGroup),
                                 QStringLiteral("Remove RAID Group")));
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && rowOf(raidPage(), kSecondGroup) < 0, qPrintable(shown()),
                                  kLongMs);
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(secondName), qPrintable(texts.join(QLatin1Char(' '))));
        // The first group is still there, with its data; the second's disks are individual disks.
        QTRY_VERIFY2_WITH_TIMEOUT(rowOf(raidPage(), QStringLiteral("-")) >= 0, qPrintable(shown()), kLongMs);
        QVERIFY2(rowOf(raidPage(), kFirstGroup) >= 0, qPrintable(shown()));
        QCOMPARE(raidPage()->table()->rowCount(), 3);
        QCOMPARE(marker(0), QByteArray("marker 0"));
        QCOMPARE(marker(2), QByteArray(8, '\0'));

        // Leave the enclosure without groups.
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPage(), rowOf(raidPage(), kFirstGroup),
                                 QStringLiteral("Remove RAID Group")));
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && groupRow(raidPage()) < 0, qPrintable(shown()), kLongMs);
    }

    void smartDialogShowsWhatTheDiskReports()
    {
        QTRY_VERIFY_WITH_TIMEOUT(show(kKv73, MainPage::PageDisk), kLongMs);
        auto *disks = qobject_cast<DiskInfoPage *>(page()->subPage(MainPage::PageDisk));
        QVERIFY(disks);
        QTableWidget *table = disks->fullTable();
        int row = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (row = 0; row < table->rowCount(); ++row) {
                    if (shownCellText(table, row, 0).startsWith(QStringLiteral("Disk 3")))
                        return true;
                }
                return false;
            }(),
            kLongMs);
        // The emulated disk 3 reports 35 degrees (attribute 194), 10 power-on hours (9), 20 reallocated (5).
        QString temperature;
        QString firmware;
        QMap<int, QString> raw;
        app().answers().enqueue([&](QDialog *dialog) {
            if (auto *smart = qobject_cast<SMARTInfo *>(dialog)) {
                temperature = smart->temperatureLabel()->text();
                firmware = smart->firmwareLabel()->text();
                for (int r = 0; r < smart->table()->rowCount(); ++r)
                    raw.insert(smart->table()->item(r, 0)->text().toInt(),
                               smart->table()->item(r, 5)->text());
            }
            return int(QDialog::Rejected);
        });
        auto *status = table->cellWidget(row, 4)->findChild<TextLabel *>();
        QVERIFY(status);
        QTest::mouseClick(status, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!temperature.isEmpty(), kLongMs);
        QVERIFY2(temperature.contains(QStringLiteral("35%1C").arg(QChar(0x00B0))), qPrintable(temperature));
        QCOMPARE(firmware, QStringLiteral("FW1.0"));
        QCOMPARE(raw,
                 (QMap<int, QString> { { 194, QStringLiteral("35") },
                                       { 9, QStringLiteral("10") },
                                       { 5, QStringLiteral("20") } }));
    }

    // A RAID 1 on the KV-73 whose first disk is pulled as soon as the enclosure made the group, while the
    // window waits to see it: the creation has one outcome, told once from what the enclosure holds. The
    // group was made (an enclosure spare takes the pulled disk's place): "created" once in the log and the
    // reminder to format it; no "failed to create", in the log or in a box.
    void creationThatLostADiskIsToldOnceAsMade()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(show(kKv73, MainPage::PageRaid) && raidPage() && groupRow(raidPage()) < 0
                                      && raidPage()->createButton()->isEnabled(),
                                  qPrintable(shown()), kLongMs);
        const int before = app().loggedCodes().size();
        const int boxesBefore = app().answers().presented().size();
        QVERIFY(m_enclosures->pullDiskWhenConfigured(kKv73, 0));
        const QString mirror = QStringLiteral("RAID 1 (Disk ");
        auto told = [&] {
            QStringList text;
            for (int code : app().loggedCodes(before))
                text << QString::number(code);
            return shown() + QStringLiteral("; logged ") + text.join(QLatin1Char(' '));
        };
        QVERIFY2(createOn(kKv73, int(RURIRER_RAIDTYPE_RAID1), { 0, 1 }, mirror, false, true),
                 qPrintable(told()));
        const QList<int> logged = app().loggedCodes(before);
        QVERIFY2(logged.count(32) == 1 && logged.count(33) == 1 && !logged.contains(34), qPrintable(told()));
        // The one box titled as the creation is the question before it: none told it failed.
        const QStringList boxes = app().answers().presented().mid(boxesBefore);
        QVERIFY2(boxes.filter(QStringLiteral("MessageBox:Create RAID Group")).size() == 1,
                 qPrintable(boxes.join('\n')));

        // Leave the enclosure as the journeys after this one find it: without groups, its four disks in.
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPage(), rowOf(raidPage(), mirror), QStringLiteral("Remove RAID Group")));
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && groupRow(raidPage()) < 0, qPrintable(shown()), kLongMs);
        QVERIFY(m_enclosures->insertDisk(kKv73, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(show(kKv73, MainPage::PageRaid) && raidPage()
                                      && raidPage()->table()->rowCount() == 4 && groupRow(raidPage()) < 0,
                                  qPrintable(shown()), kLongMs);
    }

    // A RAID 1 on disks 1 and 2 of the KV-73: disk 2 is pulled while the question about the disks left
    // out is open, and the window has taken that in when the user answers Yes twice. Nothing is sent to
    // the enclosure, and the box names the disk that went.
    void creationNamingADiskThatWentSendsNothing()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(show(kKv73, MainPage::PageRaid) && raidPage() && groupRow(raidPage()) < 0
                                      && raidPage()->createButton()->isEnabled()
                                      && raidPage()->table()->rowCount() == 4,
                                  qPrintable(shown()), kLongMs);
        const auto blocks = [&] {
            QFile file(m_enclosures->folder() + QStringLiteral("/configuration-blocks.txt"));
            return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
        };
        const int blocksBefore = blocks();
        const int before = app().loggedCodes().size();
        bool pulled = false;
        QStringList told;
        app().answers().enqueue([&](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !chooseGroup(create, int(RURIRER_RAIDTYPE_RAID1), { 0, 1 }))
                return int(QDialog::Rejected);
            app().answers().enqueue([&](QDialog *question) {
                // The page behind lists the disks left once the window took the pull in.
                pulled = m_enclosures->pullDisk(kKv73, 1)
                    && QTest::qWaitFor([&] { return raidPage() && raidPage()->table()->rowCount() == 3; },
                                       kLongMs);
                return JourneyApp::clickButton(QStringLiteral("Yes"))(question);
            });
            app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"), &told));
            create->createButton()->click();
            return create->result();
        });
        raidPage()->createButton()->click();
        QTRY_VERIFY2_WITH_TIMEOUT(!told.isEmpty(), qPrintable(shown()), kLongMs);
        QVERIFY2(pulled, qPrintable(shown()));
        QVERIFY2(told.join(QLatin1Char(' '))
                     .contains(QStringLiteral("Disk 2, which you chose, is no longer in the enclosure")),
                 qPrintable(told.join(QLatin1Char(' '))));
        QCOMPARE(blocks(), blocksBefore);
        QVERIFY2(raidPage() && groupRow(raidPage()) < 0, qPrintable(shown()));
        const QList<int> logged = app().loggedCodes(before);
        QVERIFY(!logged.contains(32) && !logged.contains(33) && !logged.contains(34));

        QVERIFY(m_enclosures->insertDisk(kKv73, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(show(kKv73, MainPage::PageRaid) && raidPage()
                                      && raidPage()->table()->rowCount() == 4 && groupRow(raidPage()) < 0,
                                  qPrintable(shown()), kLongMs);
    }

    // A RAID 1 on the KV-71 loses one disk, then the other, and the enclosure leaves the host with its
    // last disk; both disks are put back, and it comes back with the group failed. Its failure is logged
    // and boxed as failed; nothing is logged removed, as nobody removed it.
    void mirrorThatFailedAwayIsToldFailedNotRemoved()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(show(kKv71, MainPage::PageRaid) && raidPage() && groupRow(raidPage()) < 0
                                      && raidPage()->createButton()->isEnabled(),
                                  qPrintable(shown()), kLongMs);
        const QString mirror = QStringLiteral("RAID 1 (Disk 1, 2)");
        QVERIFY2(createOn(kKv71, int(RURIRER_RAIDTYPE_RAID1), { 0, 1 }, mirror, false), qPrintable(shown()));
        auto status = [&] {
            return show(kKv71, MainPage::PageRaid) && raidPage() && rowOf(raidPage(), mirror) >= 0
                ? shownCellText(raidPage()->table(), rowOf(raidPage(), mirror), RaidColumn::Status)
                : QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("Normal")), qPrintable(shown()),
                                  kLongMs);
        const int before = app().loggedCodes().size();
        QStringList boxes;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            app().answers().enqueue(answer);
            QStringList texts;
            const int result = JourneyApp::keepTexts(&texts)(dialog);
            boxes << texts.join(QLatin1Char(' '));
            return result;
        };
        app().answers().enqueue(answer);
        QVERIFY(m_enclosures->pullDisk(kKv71, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("Degraded")), qPrintable(shown()),
                                  kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.filter(QStringLiteral("RAID group degraded.")).size(), 1, kLongMs);
        // Its last disk pulled, the enclosure leaves the host.
        QVERIFY(m_enclosures->pullDisk(kKv71, 1));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(1), kLongMs);
        QVERIFY(m_enclosures->insertDisk(kKv71, 0));
        QVERIFY(m_enclosures->insertDisk(kKv71, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(status().startsWith(QStringLiteral("Failed")), qPrintable(shown()),
                                  kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.filter(QStringLiteral("RAID group failed.")).size(), 1, kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(app().loggedCodes(before).contains(13), kLongMs);
        const QList<int> logged = app().loggedCodes(before);
        QStringList text;
        for (int code : logged)
            text << QString::number(code);
        QVERIFY2(!logged.contains(36) && logged.count(13) == 1, qPrintable(text.join(QLatin1Char(' '))));
        app().answers().clearAnswers();
    }

    // Last, as it leaves a group failed: a RAID 0 on disks 1 and 2 and a RAID 1 on disks 3 and 4; the second
    // is removed, and disk 1 is pulled while the removal's progress window stands (the journey holds its
    // ticker). The first group's failed box waits behind the progress window and comes once it closes, named.
    void boxRaisedBehindTheRemovalsProgressWindow()
    {
        std::atomic<bool> held { false };
        const auto release = qScopeGuard([&] {
            held.store(false);
            m_app->clock().watchThread(nullptr, {});
        });
        QVERIFY2(twoGroupsOnKv73(), qPrintable(shown()));
        const QString number
            = shownCellText(raidPage()->table(), rowOf(raidPage(), kFirstGroup), RaidColumn::Name)
                  .simplified()
                  .section(QLatin1Char(' '), -1);
        const QString named = kEnclosureNames.at(kKv73) + QStringLiteral(" RAID Group ") + number;

        held.store(true);
        m_app->clock().watchThread(m_app->window()->progressWindow()->progressMessage()->timerThread(),
                                   [&held](qint64) {
                                       while (held.load())
                                           QThread::msleep(5);
                                   });
        const int before = m_app->loggedCodes().size();
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"))); // stop all access
        app().answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPage(), rowOf(raidPage(), kSecondGroup),
                                 QStringLiteral("Remove RAID Group")));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->loggedCodes(before).contains(36), kLongMs);
        QVERIFY(m_app->window()->isProgressWindowVisible());

        BoxRecorder boxes(*m_app);
        const int logged = m_app->loggedCodes().size();
        QVERIFY(m_enclosures->pullDisk(kKv73, 0));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_app->loggedCodes(logged).contains(13) || m_app->loggedCodes(logged).contains(15), kLongMs);
        QVERIFY(m_app->window()->isProgressWindowVisible());
        QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.boxes().join(QStringLiteral(" | "))));

        held.store(false);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->window()->isProgressWindowVisible(), kLongMs);
        const QString failed = QStringLiteral("RAID group failed.");
        QTRY_VERIFY2_WITH_TIMEOUT(boxes.saying(failed).size() == 1,
                                  qPrintable(boxes.boxes().join(QStringLiteral(" | "))), kLongMs);
        QVERIFY2(boxes.saying(failed).first().startsWith(named),
                 qPrintable(boxes.saying(failed).first() + QStringLiteral(" / ") + named));
    }

private:
    JourneyApp &app() { return *m_app; }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeStorage)
#include "tst_journey_bridge_storage.moc"
