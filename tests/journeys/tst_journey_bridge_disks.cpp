// Bridge enclosures on the real window while disks fail, go and come back, driven through the
// emulator's command line as a person walks it with scripts/run-bridge-sim: a member of a RAID 5
// fails and the enclosure spare takes its place; with no spare left a pulled member leaves the group
// degraded until it is put back and rebuilt; a new disk put in becomes the enclosure spare.
// The emulator's service runs in a process of its own, as root, as halvdeskService does. Where what a
// box says depends on whether the window saw a rebuild run, the emulator holds its rebuilds or ends
// them as they start, so that each case is walked, whatever the machine's pace.
// Every wait is bounded, and so is each test function as a whole (kFunctionBudgetMs), well within
// Qt's limit on a loaded machine.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "BridgeEnclosures.h"
#include "CreateRAID.h"
#include "DiskInfoPage.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTableWidget>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;
/// What one test function's waits may take together: a hung step ends it well before Qt's 300 s.
constexpr qint64 kFunctionBudgetMs = 200000;

/// What a page's table shows, one "first column: column" line a row, for comparisons and failures.
QString rows(QTableWidget *table, int column)
{
    QStringList lines;
    for (int row = 0; row < table->rowCount(); ++row)
        lines << shownCellText(table, row, 0).replace(QLatin1Char('\n'), QLatin1Char(' '))
                + QStringLiteral(": ")
                + shownCellText(table, row, column).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return lines.join(QStringLiteral("; "));
}

} // namespace

class TestJourneyBridgeDisks : public QObject
{
    Q_OBJECT

    std::unique_ptr<BridgeEnclosures> m_enclosures;
    std::unique_ptr<JourneyApp> m_app;
    QDeadlineTimer m_budget;

    /// A wait's bound: kLongMs, or what is left of the test function's budget.
    int waitMs() const { return int(qBound<qint64>(0, m_budget.remainingTime(), kLongMs)); }

    MainPage *page() const { return m_app->mainPage(); }

    bool show(MainPage::SubPageType type)
    {
        if (!m_app->showsDashboard(1))
            return false;
        if (page()->currentSubPage() != page()->subPage(type))
            page()->tabButton(type)->click();
        return page()->currentSubPage() == page()->subPage(type);
    }

    /// The RAID page's groups and individual disks: "configuration, status" a row ("-" an individual disk).
    QString raidRows()
    {
        if (!show(MainPage::PageRaid))
            return QStringLiteral("no RAID page");
        QTableWidget *table = qobject_cast<RaidConfigPage *>(page()->subPage(MainPage::PageRaid))->table();
        QStringList lines;
        for (int row = 0; row < table->rowCount(); ++row)
            lines << shownCellText(table, row, RaidColumn::Configuration) + QStringLiteral(", ")
                    + shownCellText(table, row, RaidColumn::Status);
        return lines.join(QStringLiteral("; "));
    }

    /// The disks page: "Disk N: group / spare cell" a row, then the status column.
    QString diskRows()
    {
        if (!show(MainPage::PageDisk))
            return QStringLiteral("no disks page");
        QTableWidget *table = qobject_cast<DiskInfoPage *>(page()->subPage(MainPage::PageDisk))->fullTable();
        return rows(table, 3) + QStringLiteral(" | ") + rows(table, 4);
    }

    /// Waits until the RAID page's group (its first row) has the status @p expected begins with.
    bool groupShows(const QString &expected)
    {
        return QTest::qWaitFor(
            [&] {
                return raidRows()
                    .section(QLatin1Char(';'), 0, 0)
                    .section(QStringLiteral(", "), -1)
                    .startsWith(expected);
            },
            waitMs());
    }

    /// Waits until the RAID page shows @p expected; what it shows otherwise.
    bool raidPageShows(const QString &expected)
    {
        return QTest::qWaitFor([&] { return raidRows() == expected; }, waitMs());
    }

    /// The codes of the events logged so far, oldest first.
    QList<int> eventCodes(QStringList *errors = nullptr)
    {
        QVector<_EVENTLOG_DATA> events;
        m_app->window()->eventStore().getLogEvent(0, 0, true, QString(), 0, events);
        QList<int> codes;
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            codes << it->MsgID;
            if (errors && it->MsgID == 29)
                *errors << it->RAIDName;
        }
        return codes;
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
        QVERIFY(startKv73Window(m_enclosures, m_app));
    }

    void cleanupTestCase()
    {
        m_app.reset();
        m_enclosures.reset();
    }

    void init() { m_budget.setRemainingTime(kFunctionBudgetMs); }

    void cleanup()
    {
        // No answer of a test function is left for what the window raises after it.
        if (m_app)
            m_app->answers().clearAnswers();
        if (m_enclosures)
            m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::ByHost);
    }

    void spareTakesOverThenAPulledMemberIsRebuilt()
    {
        // A RAID 5 of disks 1 to 3; disk 4 left out becomes the enclosure spare.
        QTRY_VERIFY_WITH_TIMEOUT(show(MainPage::PageRaid), waitMs());
        auto *raid = qobject_cast<RaidConfigPage *>(page()->subPage(MainPage::PageRaid));
        QTRY_VERIFY_WITH_TIMEOUT(raid->createButton()->isEnabled(), waitMs());
        m_app->answers().enqueue([this](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !chooseGroup(create, int(RURIRER_RAIDTYPE_RAID5), { 0, 1, 2 }))
                return int(QDialog::Rejected);
            m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"))); // the spare
            m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"))); // the data goes
            create->createButton()->click();
            return create->result();
        });
        raid->createButton()->click();
        const QString group = QStringLiteral("RAID 5 (Disk %1), %2");
        QVERIFY2(raidPageShows(group.arg(QStringLiteral("1, 2, 3"), QStringLiteral("Normal"))),
                 qPrintable(raidRows()));
        QTRY_VERIFY2_WITH_TIMEOUT(diskRows().contains(QStringLiteral("Disk 4 SSD: -- Enclosure Spare")),
                                  qPrintable(diskRows()), waitMs());

        // Disk 2 fails: the spare takes its place and the group is rebuilt onto it. The failed disk is
        // out of the group and shown failed on both pages, its failure logged with what the enclosure
        // reports of it. All of that is there when the first box about it comes, before the user
        // answers it: the user away from the desk comes back to the truth. The rebuild is held until
        // then, so the window sees it run at the box's turn: the "RAID Rebuilding" box must come.
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        const int loggedBefore = eventCodes().size();
        QList<int> loggedAtBox;
        QString disksAtBox;
        bool answered = false;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            // The creation's reminder to format the group may come first.
            if (dialog->windowTitle() == QStringLiteral("Format RAID Group")) {
                m_app->answers().enqueue(answer);
                return int(QDialog::Rejected);
            }
            loggedAtBox = eventCodes().mid(loggedBefore);
            disksAtBox = diskRows();
            answered = true;
            return int(QDialog::Accepted);
        };
        m_app->answers().enqueue(answer);
        QVERIFY(m_enclosures->failDisk(0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(answered, waitMs());
        m_app->answers().clearAnswers();
        QVERIFY2(!m_app->answers().presented().filter(QStringLiteral("RAID Rebuilding")).isEmpty(),
                 qPrintable(m_app->answers().presented().join(QStringLiteral(" | "))));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::ByHost));
        QStringList loggedAtBoxText;
        for (int code : qAsConst(loggedAtBox))
            loggedAtBoxText << QString::number(code);
        // The disk failed, then the spare taken in to rebuild the degraded group.
        QVERIFY2(loggedAtBox.contains(29) && loggedAtBox.contains(20)
                     && loggedAtBox.indexOf(29) < loggedAtBox.indexOf(20),
                 qPrintable(loggedAtBoxText.join(QLatin1Char(' '))));
        QVERIFY2(disksAtBox.contains(QStringLiteral("Disk 2 HDD: Error")), qPrintable(disksAtBox));
        const QString rebuilt
            = group.arg(QStringLiteral("1, 3, 4"), QStringLiteral("Normal")) + QStringLiteral("; -, Error");
        QVERIFY2(raidPageShows(rebuilt), qPrintable(raidRows()));
        QTRY_VERIFY2_WITH_TIMEOUT(diskRows().contains(QStringLiteral("Disk 2 HDD: Error")),
                                  qPrintable(diskRows()), waitMs());
        // The events are written as the window takes in the poll's report, which the pages may show first.
        QStringList errors;
        QList<int> codes;
        QStringList logged;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                errors.clear();
                codes = eventCodes(&errors);
                logged.clear();
                for (int code : qAsConst(codes))
                    logged << QString::number(code);
                return codes.contains(20) && codes.contains(9);
            }(),
            qPrintable(logged.join(QLatin1Char(' '))), waitMs());
        QVERIFY2(!errors.isEmpty() && !errors.contains(QStringLiteral("0")), qPrintable(errors.join(' ')));

        // The failed disk goes; then a member is pulled with no spare left: the group is degraded...
        QVERIFY(m_enclosures->pullDisk(0, 1));
        QVERIFY2(raidPageShows(group.arg(QStringLiteral("1, 3, 4"), QStringLiteral("Normal"))),
                 qPrintable(raidRows()));
        const int finished = eventCodes().count(9);
        QVERIFY(m_enclosures->pullDisk(0, 2));
        QVERIFY2(raidPageShows(group.arg(QStringLiteral("1, 3, 4"), QStringLiteral("Degraded"))),
                 qPrintable(raidRows()));
        // ...until it is put back: it is rebuilt, and the group is whole again.
        QVERIFY(m_enclosures->insertDisk(0, 2));
        QTRY_COMPARE_WITH_TIMEOUT(eventCodes().count(9), finished + 1, waitMs());
        QVERIFY2(raidPageShows(group.arg(QStringLiteral("1, 3, 4"), QStringLiteral("Normal"))),
                 qPrintable(raidRows()));

        // A new disk in the empty bay becomes the enclosure spare.
        QVERIFY(m_enclosures->insertDisk(0, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(diskRows().contains(QStringLiteral("Disk 2 HDD: -- Enclosure Spare")),
                                  qPrintable(diskRows()), waitMs());
    }

    // The RAID 5 of disks 1, 3 and 4 with disk 2 its enclosure spare loses disk 1 while the user has a
    // dialog open in front of the window. The spare's rebuild runs, held, and the window sees it (the
    // page says Rebuilding and the takeover is logged): its box is raised and waits behind the dialog.
    // The rebuild ends before the dialog goes: at its turn the box says nothing, so the first box is the
    // one of the next change, disk 3 pulled (degraded). Disk 3 and then disk 1 are put back: the group is
    // whole and disk 1 its spare.
    void aRebuildEndedBeforeItsTurnRaisesNoBox()
    {
        const QString degraded = QStringLiteral("RAID group degraded.");
        QVERIFY2(groupShows(QStringLiteral("Normal")), qPrintable(raidRows()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        BoxRecorder boxes(*m_app);
        const int loggedBefore = eventCodes().size();
        {
            QMessageBox inFront(QMessageBox::Information, QStringLiteral("A dialog of the user's"), QString(),
                                QMessageBox::Ok, m_app->window());
            inFront.setWindowModality(Qt::ApplicationModal);
            inFront.show();
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == &inFront, waitMs());
            QVERIFY(m_enclosures->pullDisk(0, 0));
            // The window saw the rebuild run: the page says so and the spare's takeover is logged.
            QVERIFY2(groupShows(QStringLiteral("Rebuilding")), qPrintable(raidRows()));
            QTRY_VERIFY_WITH_TIMEOUT(eventCodes().mid(loggedBefore).contains(20), waitMs());
            // It ends while the dialog is still open; the window sees that too. The rebuilds after
            // this one end as they start.
            QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::AtOnce));
            QVERIFY2(raidPageShows(QStringLiteral("RAID 5 (Disk 2, 3, 4), Normal")), qPrintable(raidRows()));
            QTRY_VERIFY_WITH_TIMEOUT(eventCodes().mid(loggedBefore).contains(9), waitMs());
            QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
        }
        QVERIFY(m_enclosures->pullDisk(0, 2));
        QVERIFY2(groupShows(QStringLiteral("Degraded")), qPrintable(raidRows()));
        QTRY_VERIFY2_WITH_TIMEOUT(!boxes.boxes().isEmpty(), qPrintable(raidRows()), waitMs());
        QVERIFY2(boxes.boxes().first().contains(degraded),
                 qPrintable(boxes.boxes().join(QStringLiteral(" | "))));

        QVERIFY(m_enclosures->insertDisk(0, 2));
        QVERIFY2(raidPageShows(QStringLiteral("RAID 5 (Disk 2, 3, 4), Normal")), qPrintable(raidRows()));
        QVERIFY(m_enclosures->insertDisk(0, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(diskRows().contains(QStringLiteral("Disk 1 HDD: -- Enclosure Spare")),
                                  qPrintable(diskRows()), waitMs());
        // The rebuild that ended while its box waited was never told.
        QCOMPARE(boxes.boxes().size(), 1);
    }

    // The RAID 5 of disks 2, 3 and 4 with disk 1 its enclosure spare loses disk 2: the spare takes its
    // place, its rebuild held while the window takes it in, and the user leaves the "RAID Rebuilding"
    // box open. Meanwhile the rebuild ends, disk 3 is pulled (degraded, no spare left), put back and
    // rebuilt. The boxes that waited say what holds once the box is closed: nothing. Then the group
    // loses two members: degraded, then failed, each with its box.
    void boxesThatWaitedSayWhatHolds()
    {
        const QString degraded = QStringLiteral("RAID group degraded.");
        const QString failed = QStringLiteral("RAID group failed.");
        const QString rebuilding = QStringLiteral("RAID Rebuilding");
        QVERIFY2(groupShows(QStringLiteral("Normal")), qPrintable(raidRows()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        QString step;
        bool released = false;
        auto see = [&](const char *name, bool ok) {
            if (step.isEmpty() && !ok)
                step = QString::fromLatin1(name) + QStringLiteral(" (page: ") + raidRows() + QLatin1Char(')');
            return step.isEmpty();
        };
        BoxRecorder boxes(*m_app, [&] {
            see("the rebuild let go", m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::ByHost))
                && see("the spare rebuilt", groupShows(QStringLiteral("Normal")))
                && see("disk 3 pulled", m_enclosures->pullDisk(0, 2))
                && see("degraded", groupShows(QStringLiteral("Degraded")))
                && see("disk 3 back", m_enclosures->insertDisk(0, 2))
                && see("rebuilt", groupShows(QStringLiteral("Normal")));
            released = true;
        });
        QVERIFY(m_enclosures->pullDisk(0, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(released, qPrintable(raidRows()), waitMs());
        QVERIFY2(step.isEmpty(), qPrintable(step));
        QVERIFY2(raidRows().startsWith(QStringLiteral("RAID 5 (Disk 1, 3, 4), Normal")),
                 qPrintable(raidRows()));
        QStringList told = boxes.boxes();
        QVERIFY2(told.size() == 1 && told.first().contains(rebuilding),
                 qPrintable(told.join(QStringLiteral(" | "))));

        QVERIFY(m_enclosures->pullDisk(0, 2));
        QVERIFY2(groupShows(QStringLiteral("Degraded")), qPrintable(raidRows()));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.saying(degraded, 1).size(), 1, waitMs());
        QVERIFY(m_enclosures->pullDisk(0, 3));
        QVERIFY2(groupShows(QStringLiteral("Failed")), qPrintable(raidRows()));
        QTRY_VERIFY2_WITH_TIMEOUT(boxes.saying(failed, 1).size() == 1,
                                  qPrintable(boxes.boxes().join(QStringLiteral(" | "))), waitMs());
        QCOMPARE(boxes.boxes().size(), 3);
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeDisks)
#include "tst_journey_bridge_disks.moc"
