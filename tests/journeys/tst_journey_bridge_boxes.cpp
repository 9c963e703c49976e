// The boxes a KV-73's groups raise on the real window while the user leaves another box open: a group's
// box that no longer holds is closed and replaced by what holds now, and a failed or degraded group's box
// never waits behind a box that only reminds or tells (the reminder to format a group just made). The
// emulator's service runs in a process of its own, as root, as halvdeskService does; its rebuilds are
// held where a box must find one running, whatever the machine's pace.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "BridgeEnclosures.h"
#include "CZELKRaidAPI.h"
#include "CreateRAID.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "PrioritySetting.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "RuriRerDialog.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTableWidget>

#include <optional>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;
/// What one test function's waits may take together: a hung step ends it well before Qt's 300 s.
constexpr qint64 kFunctionBudgetMs = 240000;
constexpr int kKv73 = 0;

const QString kDegraded = QStringLiteral("RAID group degraded.");
const QString kFailed = QStringLiteral("RAID group failed.");
const QString kRebuilding = QStringLiteral("RAID Rebuilding");
const QString kReminder = QStringLiteral("Format RAID Group");

/// What happens to a disk of the enclosure: pulled out of its bay, or failed in it.
enum class Loss { Pulled, Failed };

} // namespace

Q_DECLARE_METATYPE(Loss)

class TestJourneyBridgeBoxes : public QObject
{
    Q_OBJECT

    std::unique_ptr<BridgeEnclosures> m_enclosures;
    std::unique_ptr<JourneyApp> m_app;
    QDeadlineTimer m_budget;
    /// The disks a test function took from the enclosure, put back by cleanup().
    QMap<int, Loss> m_lost;
    /// The first step of a test function's walk that did not come about, with what the page showed.
    QString m_failedStep;

    /// Notes the step @p name unless an earlier one failed; true while none has.
    bool see(const char *name, bool ok)
    {
        if (m_failedStep.isEmpty() && !ok)
            m_failedStep
                = QString::fromLatin1(name) + QStringLiteral(" (page: ") + raidRows() + QLatin1Char(')');
        return m_failedStep.isEmpty();
    }

    /// A wait's bound: kLongMs, or what is left of the test function's budget.
    int waitMs() const { return int(qBound<qint64>(0, m_budget.remainingTime(), kLongMs)); }

    MainPage *page() const { return m_app->mainPage(); }

    RaidConfigPage *raidPage()
    {
        if (!m_app->showsDashboard(1))
            return nullptr;
        if (page()->currentSubPage() != page()->subPage(MainPage::PageRaid))
            page()->tabButton(MainPage::PageRaid)->click();
        auto *raid = qobject_cast<RaidConfigPage *>(page()->subPage(MainPage::PageRaid));
        return page()->currentSubPage() == raid ? raid : nullptr;
    }

    /// The RAID page's rows: "configuration, status" a row ("-" an individual disk); its first the group.
    QString raidRows()
    {
        RaidConfigPage *raid = raidPage();
        if (!raid)
            return QStringLiteral("no RAID page");
        QStringList lines;
        for (int row = 0; row < raid->table()->rowCount(); ++row)
            lines << shownCellText(raid->table(), row, RaidColumn::Configuration) + QStringLiteral(", ")
                    + shownCellText(raid->table(), row, RaidColumn::Status);
        return lines.join(QStringLiteral("; "));
    }

    bool groupShows(const QString &status)
    {
        return QTest::qWaitFor(
            [&] {
                return raidRows()
                    .section(QLatin1Char(';'), 0, 0)
                    .section(QStringLiteral(", "), -1)
                    .startsWith(status);
            },
            waitMs());
    }

    /// Waits until the event log has one of @p codes after its first @p from events.
    bool logged(int from, const QList<int> &codes)
    {
        return QTest::qWaitFor(
            [&] {
                const QList<int> now = m_app->loggedCodes(from);
                return std::any_of(codes.cbegin(), codes.cend(),
                                   [&](int code) { return now.contains(code); });
            },
            waitMs());
    }

    /// Creates a group of @p level on @p ports as a user does (the disks left out become enclosure spares
    /// when @p spares); @p created runs once the user has answered the creation's questions. Just after the
    /// enclosure came back (a group's removal makes it re-enumerate) the page can offer the creation before
    /// the program has taken the enclosure in again: the button then opens nothing, and the user clicks it
    /// once more. True once the page shows the group.
    bool create(int level, const QList<int> &ports, bool spares, const std::function<void()> &created = {})
    {
        bool opened = false;
        const int presentedBefore = m_app->answers().presented().size();
        // What the user was asked meanwhile, for a failure's message.
        const auto asked = qScopeGuard([&] {
            if (!raidRows().startsWith(QStringLiteral("RAID "))
                && !raidRows().startsWith(QStringLiteral("JBOD")))
                qInfo("creation not shown; boxes since the click: %s",
                      qPrintable(
                          m_app->answers().presented().mid(presentedBefore).join(QStringLiteral(" | "))));
        });
        while (!opened) {
            if (!QTest::qWaitFor(
                    [&] {
                        return raidPage() && raidPage()->createButton()->isEnabled()
                            && raidPage()->table()->rowCount() == 4
                            && !raidRows().contains(QLatin1String("(Disk "));
                    },
                    waitMs()))
                return false;
            m_app->answers().clearAnswers();
            m_app->answers().enqueue([=, &opened](QDialog *dialog) {
                auto *create = qobject_cast<CreateRAID *>(dialog);
                if (!create || !chooseGroup(create, level, ports))
                    return int(QDialog::Rejected);
                opened = true;
                if (spares)
                    m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
                m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"))); // the data goes
                create->createButton()->click();
                if (created)
                    created();
                return create->result();
            });
            raidPage()->createButton()->click();
            // The dialog runs within the click. This wait only decides whether to click again.
            if (!opened && !QTest::qWaitFor([&] { return opened; }, 1000)) {
                if (waitMs() == 0)
                    return false;
                qInfo("the creation's button opened no dialog; clicked again");
            }
        }
        // Bound by the real time in which the program does not work at the creation: a loaded machine
        // takes longer over each step, never more steps.
        QElapsedTimer idle;
        idle.start();
        const auto shown = [this] {
            return raidRows().startsWith(QStringLiteral("RAID "))
                || raidRows().startsWith(QStringLiteral("JBOD"));
        };
        while (!shown()) {
            if (m_app->api()->isRaidConfigure() || m_app->window()->isProgressWindowVisible())
                idle.restart();
            else if (idle.elapsed() > kLongMs)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    /// Removes the group the page shows, as a user does. Just after its enclosure came back the page can show
    /// the group before the program has taken the enclosure in again: the action then does nothing (it finds
    /// no such enclosure), and the user chooses it once more. True once the shown page has no group.
    bool removeShownGroup()
    {
        const auto questions = [this] {
            return m_app->answers().presented().filter(QStringLiteral(":Remove RAID Group")).size();
        };
        // On the page itself: while the window rebuilds its pages there is no row to read at all.
        const auto gone = [this] { return raidPage() && !raidRows().contains(QLatin1String("(Disk ")); };
        while (waitMs() > 0) {
            const int asked = questions();
            m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
            if (!raidPage() || !chooseRaidAction(raidPage(), 0, QStringLiteral("Remove RAID Group")))
                return false;
            // The action runs queued. This wait only decides whether to choose it again, never the outcome.
            if (QTest::qWaitFor([&] { return questions() > asked || gone(); }, 1000))
                return QTest::qWaitFor(gone, waitMs());
            m_app->answers().clearAnswers();
        }
        return false;
    }

    bool lose(int bay, Loss loss)
    {
        m_lost.insert(bay, loss);
        return loss == Loss::Pulled ? m_enclosures->pullDisk(kKv73, bay) : m_enclosures->failDisk(kKv73, bay);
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

    void init()
    {
        m_budget.setRemainingTime(kFunctionBudgetMs);
        m_lost.clear();
        m_failedStep.clear();
    }

    // The enclosure as the next test function finds it: no group, its four disks in.
    void cleanup()
    {
        if (!m_app)
            return;
        m_app->answers().clearAnswers();
        m_budget.setRemainingTime(kFunctionBudgetMs);
        QVERIFY(m_enclosures->setRebuildPace(kKv73, BridgeEnclosures::RebuildPace::ByHost));
        if (raidPage() && !raidRows().startsWith(QLatin1String("-"))) {
            QVERIFY2(removeShownGroup(),
                     qPrintable(raidRows() + QStringLiteral("; boxes: ")
                                + m_app->answers().presented().join(QStringLiteral(" | "))));
        }
        for (auto it = m_lost.cbegin(); it != m_lost.cend(); ++it) {
            // A failed disk is thrown away once the window has seen its bay empty; a new one goes in.
            if (it.value() == Loss::Failed) {
                QVERIFY(m_enclosures->pullDisk(kKv73, it.key()));
                QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && raidPage()->table()->rowCount() == 3,
                                          qPrintable(raidRows()), waitMs());
            }
            QVERIFY(m_enclosures->insertDisk(kKv73, it.key()));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && raidPage()->table()->rowCount() == 4
                                      && !raidRows().contains(QLatin1String("(Disk ")),
                                  qPrintable(raidRows()), waitMs());
        m_app->answers().clearAnswers();
    }

    // The enclosure leaves as a new resync priority is sent: the dialog closes with a box saying that the
    // priority was not changed, and why, naming the group and its enclosure; nothing is logged.
    void priorityNotChangedIsBoxed()
    {
        const int reminders = m_app->answers().presented().filter(QLatin1Char(':') + kReminder).size();
        QVERIFY2(create(int(RURIRER_RAIDTYPE_RAID1), { 0, 1 }, true), qPrintable(raidRows()));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->answers().presented().filter(QLatin1Char(':') + kReminder).size(),
                                  reminders + 1, waitMs());
        QVERIFY2(groupShows(QStringLiteral("Normal")), qPrintable(raidRows()));
        const int from = m_app->loggedCodes().size();
        bool unplugged = false;
        // The change to the enclosure unplugged takes a moment: its waiting box comes before the outcome.
        m_app->answers().setPassingWaits(true);
        const auto waits = qScopeGuard([this] { m_app->answers().setPassingWaits(false); });
        m_app->answers().enqueue([&](QDialog *dialog) {
            auto *priority = qobject_cast<PrioritySetting *>(dialog);
            if (!priority)
                return int(QDialog::Rejected);
            priority->priorityList()->setCurrentIndex(2); // "Resync First (High speed)"
            unplugged = m_enclosures->unplug(kKv73);
            priority->applyButton()->click();
            if (!QTest::qWaitFor([priority] { return !priority->isUpdating(); }, waitMs()))
                return int(QDialog::Rejected);
            return priority->result();
        });
        QStringList said;
        m_app->answers().enqueue(JourneyApp::keepTexts(&said));
        // Put back whatever a check below finds, so that the next function finds the enclosure.
        auto replug = qScopeGuard([this] { m_enclosures->replug(kKv73); });
        QVERIFY(chooseRaidAction(raidPage(), 0, QStringLiteral("Edit Resync Priority")));
        QTRY_VERIFY_WITH_TIMEOUT(unplugged, waitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), waitMs());
        const QString text = said.join(QLatin1Char('\n'));
        // Whether the window had seen the enclosure leave when the priority went out is the machine's pace:
        // seen, the priority was not sent; not yet, the send failed with the enclosure listed, and what it
        // took is not known until it answers again. Each is told so, and nothing is logged.
        const bool notSent
            = text.contains(QStringLiteral("The resync priority of RAID Group 1 on KV-73 #1 was not changed "
                                           "because the enclosure could not be "
                                           "reached."));
        const bool awaited = text.contains(
            QStringLiteral("KV-73 #1 did not answer, so whether it made the change is not known yet."));
        QVERIFY2(notSent != awaited, qPrintable(text));
        QVERIFY(!m_app->loggedCodes(from).contains(53));

        // Back as it was, its group with it; an awaited priority is then told as the enclosure shows it.
        QStringList toldBack;
        if (awaited)
            m_app->answers().enqueue(JourneyApp::keepTexts(&toldBack));
        replug.dismiss();
        QVERIFY(m_enclosures->replug(kKv73));
        QTRY_VERIFY2_WITH_TIMEOUT(raidPage() && raidRows().startsWith(QStringLiteral("RAID 1")),
                                  qPrintable(raidRows()), waitMs());
        if (awaited) {
            QTRY_VERIFY_WITH_TIMEOUT(!toldBack.isEmpty(), waitMs());
            QVERIFY2(toldBack.join(QLatin1Char('\n'))
                         .contains(QStringLiteral("KV-73 #1 answers again, and it still shows the resync "
                                                  "priority RAID Group 1 had. Please try again.")),
                     qPrintable(toldBack.join(QLatin1Char('\n'))));
        }
        QVERIFY(!m_app->loggedCodes(from).contains(53));
    }

    // A group just made loses a member while the reminder to format it is open: its failed or degraded box
    // comes at once (the reminder closes), and the reminder comes back after it only while the group can
    // still be formatted (a failed one cannot).
    void groupBoxDoesNotWaitBehindTheFormatReminder_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<int>("bay");
        QTest::addColumn<Loss>("loss");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("remindedAgain");
        QTest::newRow("RAID 0 failed") << int(RURIRER_RAIDTYPE_RAID0) << QList<int> { 0, 1 } << 1
                                       << Loss::Pulled << QStringLiteral("Failed") << kFailed << false;
        QTest::newRow("JBOD failed") << int(RURIRER_RAIDTYPE_JBOD) << QList<int> { 0, 1 } << 0 << Loss::Pulled
                                     << QStringLiteral("Failed") << kFailed << false;
        QTest::newRow("RAID 5 degraded") << int(RURIRER_RAIDTYPE_RAID5) << QList<int> { 0, 1, 2, 3 } << 2
                                         << Loss::Pulled << QStringLiteral("Degraded") << kDegraded << true;
    }

    void groupBoxDoesNotWaitBehindTheFormatReminder()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, ports);
        QFETCH(int, bay);
        QFETCH(Loss, loss);
        QFETCH(QString, status);
        QFETCH(QString, said);
        QFETCH(bool, remindedAgain);
        const int presentedBefore = m_app->answers().presented().size();
        std::optional<BoxRecorder> boxes;
        bool released = false;
        QVERIFY2(create(level, ports, false,
                        [&] {
                            // The next box is the reminder: it stays open while the group loses a member.
                            boxes.emplace(*m_app, [&] {
                                const int before = m_app->loggedCodes().size();
                                see("member lost", lose(bay, loss))
                                    && see(qPrintable(status), groupShows(status))
                                    && see("logged", logged(before, { 13, 14, 15, 18, 19 }));
                                released = true;
                            });
                        }),
                 qPrintable(raidRows()));
        QTRY_VERIFY2_WITH_TIMEOUT(released, qPrintable(raidRows()), waitMs());
        QVERIFY2(m_failedStep.isEmpty(), qPrintable(m_failedStep));
        QVERIFY2(boxes->boxes().first().startsWith(kReminder), qPrintable(boxes->boxes().first()));
        QVERIFY2(boxes->firstClosedWhileOpen(), qPrintable(boxes->boxes().join(QStringLiteral(" | "))));
        QTRY_VERIFY2_WITH_TIMEOUT(boxes->saying(said).size() == 1,
                                  qPrintable(boxes->boxes().join(QStringLiteral(" | "))), waitMs());
        QVERIFY2(boxes->boxes().at(1).contains(said), qPrintable(boxes->boxes().join(QStringLiteral(" | "))));

        // A reminder given back comes right after the group's box, before what the user does next.
        m_app->answers().clearAnswers();
        QStringList removal;
        m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), &removal, true));
        QVERIFY(chooseRaidAction(raidPage(), 0, QStringLiteral("Remove RAID Group")));
        QTRY_VERIFY2_WITH_TIMEOUT(!removal.isEmpty(), qPrintable(raidRows()), waitMs());
        const QStringList presented = m_app->answers().presented().mid(presentedBefore);
        QVERIFY2(presented.filter(QLatin1Char(':') + kReminder).size() == (remindedAgain ? 2 : 1),
                 qPrintable(presented.join(QStringLiteral(" | "))));
        if (remindedAgain)
            QVERIFY2(boxes->boxes().size() == 3 && boxes->boxes().at(2).startsWith(kReminder),
                     qPrintable(boxes->boxes().join(QStringLiteral(" | "))));
    }

    // A RAID 10 loses one disk of each mirror and stays degraded: each disk that left is logged once, the
    // second as the disk it is (its group was told degraded already: no second identical degradation), and
    // the group's degraded box comes again, naming the disks now gone.
    void furtherMemberOfADegradedGroupIsToldGone()
    {
        const int reminders = m_app->answers().presented().filter(QLatin1Char(':') + kReminder).size();
        QVERIFY2(create(int(RURIRER_RAIDTYPE_RAID10), { 0, 1, 2, 3 }, false), qPrintable(raidRows()));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->answers().presented().filter(QLatin1Char(':') + kReminder).size(),
                                  reminders + 1, waitMs());
        QVERIFY2(groupShows(QStringLiteral("Normal")), qPrintable(raidRows()));
        BoxRecorder boxes(*m_app);
        const int before = m_app->loggedCodes().size();
        QVERIFY(lose(0, Loss::Pulled));
        QVERIFY2(groupShows(QStringLiteral("Degraded")), qPrintable(raidRows()));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.saying(kDegraded).size(), 1, waitMs());
        QVERIFY(lose(2, Loss::Pulled));
        QTRY_VERIFY2_WITH_TIMEOUT(boxes.saying(kDegraded).size() == 2,
                                  qPrintable(boxes.boxes().join(QStringLiteral(" | "))), waitMs());
        const quint64 passes = m_app->window()->stateMonitor().passesBegun();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->window()->stateMonitor().passesBegun() >= passes + 2, waitMs());
        QVERIFY2(groupShows(QStringLiteral("Degraded")), qPrintable(raidRows()));
        // A rescan (the host saw the disk's node go) that reads the group degraded before a pass compares it
        // tells the degradation; the pass then tells the disk gone.
        QStringList told = m_app->loggedDisksGone(before);
        told.removeOne(QStringLiteral("28/1"));
        QCOMPARE(told.join(QLatin1Char(' ')), QStringLiteral("18 28/3"));
        QVERIFY(!m_app->loggedRows(before).constLast().DiskName.isEmpty());
        const QString again = boxes.saying(kDegraded).last();
        QVERIFY2(again.contains(QStringLiteral("Disks 1 (")) && again.contains(QStringLiteral(" and 3 (")),
                 qPrintable(again));
        QCOMPARE(boxes.boxes().size(), 2);
    }

    // A group rebuilt onto its enclosure spare, the rebuild held so that the window finds it running, fails
    // while the user leaves its "RAID Rebuilding" box open: a RAID 5 loses a second member, a mirror's
    // last whole member fails. The rebuilding box is closed as the window sees the failure, and the failed
    // box comes next.
    void rebuildingBoxIsReplacedByTheFailedBox_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<int>("firstBay"); ///< pulled: the spare takes its place
        QTest::addColumn<int>("secondBay");
        QTest::addColumn<Loss>("second");
        QTest::newRow("RAID 5, two members pulled")
            << int(RURIRER_RAIDTYPE_RAID5) << QList<int> { 0, 1, 2 } << 0 << 1 << Loss::Pulled;
        QTest::newRow("RAID 1, its source failed")
            << int(RURIRER_RAIDTYPE_RAID1) << QList<int> { 0, 1 } << 0 << 1 << Loss::Failed;
    }

    void rebuildingBoxIsReplacedByTheFailedBox()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, ports);
        QFETCH(int, firstBay);
        QFETCH(int, secondBay);
        QFETCH(Loss, second);
        const int reminders = m_app->answers().presented().filter(QLatin1Char(':') + kReminder).size();
        QVERIFY2(create(level, ports, true), qPrintable(raidRows()));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->answers().presented().filter(QLatin1Char(':') + kReminder).size(),
                                  reminders + 1, waitMs());
        QVERIFY2(groupShows(QStringLiteral("Normal")), qPrintable(raidRows()));
        QVERIFY(m_enclosures->setRebuildPace(kKv73, BridgeEnclosures::RebuildPace::Held));
        bool released = false;
        BoxRecorder boxes(*m_app, [&] {
            const int before = m_app->loggedCodes().size();
            see("second member lost", lose(secondBay, second))
                && see("failed", groupShows(QStringLiteral("Failed")))
                && see("logged", logged(before, { 13, 14, 15 }));
            released = true;
        });
        QVERIFY(lose(firstBay, Loss::Pulled));
        QTRY_VERIFY2_WITH_TIMEOUT(released, qPrintable(raidRows()), waitMs());
        QVERIFY2(m_failedStep.isEmpty(), qPrintable(m_failedStep));
        QVERIFY2(boxes.boxes().first().contains(kRebuilding), qPrintable(boxes.boxes().first()));
        QVERIFY2(boxes.firstClosedWhileOpen(), qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
        QTRY_VERIFY2_WITH_TIMEOUT(boxes.boxes().size() >= 2,
                                  qPrintable(boxes.boxes().join(QStringLiteral(" | "))), waitMs());
        QVERIFY2(boxes.boxes().at(1).contains(kFailed),
                 qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeBoxes)
#include "tst_journey_bridge_boxes.moc"
