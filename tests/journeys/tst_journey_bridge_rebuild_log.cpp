// Bridge enclosures on the real window: a disk put back into a degraded group, in each way a user does
// it, is logged once, with the code of what happened. Each row makes its group through the window on a
// fresh emulator, then walks its steps through the emulator's command line, each step once the window
// took in the one before. The enclosure's rebuilds are held, so that the window sees each one run,
// whatever the machine's pace.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "CZELKRaidAPI.h"
#include "CreateRAID.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QThread>

#include <atomic>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;
/// A flow on the poller's real pace (its passes seconds apart, as the program polls) on a loaded machine.
constexpr int kRealPaceMs = 5 * kLongMs;

/// One thing the user does to a bay, what the RAID page's group then shows and the codes it logs.
struct Step
{
    enum Action { Pull, Insert, Fail, SwapBack, SwapNew };
    Action action;
    int bay;
    QString shows; ///< how the group's status starts
    QList<int> logged;
};

Step pull(int bay, const QString &shows, const QList<int> &logged)
{
    return { Step::Pull, bay, shows, logged };
}
Step insert(int bay, const QString &shows, const QList<int> &logged)
{
    return { Step::Insert, bay, shows, logged };
}
Step fail(int bay, const QString &shows, const QList<int> &logged)
{
    return { Step::Fail, bay, shows, logged };
}
/// The disk pulled and put back at once, between two polls.
Step swapBack(int bay, const QString &shows, const QList<int> &logged)
{
    return { Step::SwapBack, bay, shows, logged };
}
/// A new disk put into the bay (the one pulled from it, if any, is put aside), at once.
Step swapNew(int bay, const QString &shows, const QList<int> &logged)
{
    return { Step::SwapNew, bay, shows, logged };
}

QString codesText(const QList<int> &codes)
{
    QStringList text;
    for (int code : codes)
        text << QString::number(code);
    return text.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestJourneyBridgeRebuildLog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BridgeEnclosures> m_enclosures;
    std::unique_ptr<JourneyApp> m_app;

    MainPage *page() const { return m_app->mainPage(); }

    RaidConfigPage *raidPage() const
    {
        if (!m_app->showsDashboard(1))
            return nullptr;
        if (page()->currentSubPage() != page()->subPage(MainPage::PageRaid))
            page()->tabButton(MainPage::PageRaid)->click();
        auto *raid = qobject_cast<RaidConfigPage *>(page()->subPage(MainPage::PageRaid));
        return raid && page()->currentSubPage() == raid ? raid : nullptr;
    }

    /// The status of the group (the RAID page's first row).
    QString groupStatus() const
    {
        RaidConfigPage *raid = raidPage();
        return raid && raid->table()->rowCount() > 0 ? shownCellText(raid->table(), 0, RaidColumn::Status)
                                                     : QStringLiteral("no group");
    }

    /// Makes a group of @p level on @p members as a user does; the disks left out become enclosure spares.
    bool create(int level, const QList<int> &members, bool spares)
    {
        if (!QTest::qWaitFor([&] { return raidPage() && raidPage()->createButton()->isEnabled(); }, kLongMs))
            return false;
        m_app->answers().enqueue([this, level, members, spares](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !chooseGroup(create, level, members))
                return int(QDialog::Rejected);
            if (spares)
                m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            m_app->answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"))); // the data goes
            create->createButton()->click();
            return create->result();
        });
        raidPage()->createButton()->click();
        // The reminder to format the new group follows its creation.
        return QTest::qWaitFor(
            [&] {
                return groupStatus().startsWith(QStringLiteral("Normal"))
                    && !m_app->answers().presented().filter(QStringLiteral(":Format RAID Group")).isEmpty();
            },
            kLongMs);
    }

    /// A window as the user starts it, on the emulator's enclosures.
    void startWindow()
    {
        m_app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
        m_app->clock().setRealWaitCapMs(5);
    }

    /// A window on a fresh four-bay enclosure whose disks are the members of a RAID 10 made as a user makes
    /// it.
    bool startWithRaid10()
    {
        m_enclosures = std::make_unique<BridgeEnclosures>(QStringList { QStringLiteral("KV-73:4") });
        if (!m_enclosures->isReady())
            return false;
        startWindow();
        return QTest::qWaitFor([this] { return m_app->showsDashboard(1); }, kLongMs)
            && create(int(RURIRER_RAIDTYPE_RAID10), { 0, 1, 2, 3 }, false);
    }

    /// The starts (11) and ends (9, 14, 16, 19) of rebuilds the log holds after its first @p from rows.
    QList<int> rebuilds(int from) const { return m_app->loggedCodesAmong({ 9, 11, 14, 16, 19 }, from); }

    /// Whether the window's table lists a disk in bay @p bay of the first enclosure.
    bool diskShown(int bay) const
    {
        return RuriRer::isDiskPresent(m_app->window()->deviceInfo(0).sataPorts[bay].state);
    }

    bool take(const Step &step)
    {
        switch (step.action) {
        case Step::Pull:
            return m_enclosures->pullDisk(0, step.bay);
        case Step::Insert:
            return m_enclosures->insertDisk(0, step.bay);
        case Step::Fail:
            return m_enclosures->failDisk(0, step.bay);
        case Step::SwapBack:
            return m_enclosures->swapDisk(0, step.bay, false);
        case Step::SwapNew:
            return m_enclosures->swapDisk(0, step.bay, true);
        }
        return false;
    }

    /// The model the window's table shows in bay @p bay of the first enclosure.
    QString modelShown(int bay) const
    {
        const _SATA_PORT &shown = m_app->window()->deviceInfo(0).sataPorts[bay];
        return QString::fromUtf8(shown.model, int(qstrnlen(shown.model, sizeof shown.model))).trimmed();
    }

    /// The failure rows (29) after the first @p from.
    QVector<_EVENTLOG_DATA> failureRows(int from) const
    {
        QVector<_EVENTLOG_DATA> rows;
        for (const _EVENTLOG_DATA &row : m_app->loggedRows(from)) {
            if (row.MsgID == 29)
                rows << row;
        }
        return rows;
    }

    /// Whether @p row names the disk in bay @p bay by @p model, and says so.
    void verifyNamesTheDisk(const _EVENTLOG_DATA &row, int bay, const QString &model) const
    {
        QCOMPARE(int(row.SlotID), bay);
        QCOMPARE(row.DiskName, model);
        QString message;
        QString copy;
        m_app->api()->translateEventMessage(&row, message, copy);
        QCOMPARE(message,
                 QStringLiteral("Disk failed. Disk: [Disk %1: %2], Device: [%3: %4].")
                     .arg(QString::number(bay + 1), model, row.DeviceName, row.ControllerSN));
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    void cleanup()
    {
        m_app.reset();
        m_enclosures.reset();
    }

    void diskPutBackIsLoggedOnce_data()
    {
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QList<Step>>("steps");
        const QString degraded = QStringLiteral("Degraded");
        const QString rebuilding = QStringLiteral("Rebuilding");
        const int raid1 = int(RURIRER_RAIDTYPE_RAID1);
        const int raid5 = int(RURIRER_RAIDTYPE_RAID5);
        const int raid10 = int(RURIRER_RAIDTYPE_RAID10);
        // Each way once, with a group of each redundant level: the disk that comes back, or a new one, is
        // told with the rebuild it begins (20), the pull before it as the group degraded (18).
        QTest::newRow("RAID 1 member pulled, put back")
            << QStringLiteral("KV-73:2") << raid1 << QList<int> { 0, 1 }
            << QList<Step> { pull(1, degraded, { 18 }), insert(1, rebuilding, { 20 }) };
        QTest::newRow("RAID 5 member pulled, put back")
            << QStringLiteral("KV-73:3") << raid5 << QList<int> { 0, 1, 2 }
            << QList<Step> { pull(2, degraded, { 18 }), insert(2, rebuilding, { 20 }) };
        QTest::newRow("RAID 10 member pulled, put back")
            << QStringLiteral("KV-73:4") << raid10 << QList<int> { 0, 1, 2, 3 }
            << QList<Step> { pull(0, degraded, { 18 }), insert(0, rebuilding, { 20 }) };
        QTest::newRow("RAID 1 member pulled, a new disk in its bay")
            << QStringLiteral("KV-73:2") << raid1 << QList<int> { 0, 1 }
            << QList<Step> { pull(1, degraded, { 18 }), swapNew(1, rebuilding, { 20 }) };
        // Between two polls: the same disk back stayed in its bay as the window sees it, so only the
        // group's rebuild shows (its progress and end are logged as they come); a new disk in its place is
        // the rebuild's disk, and the one it replaced is not told again in the same words.
        QTest::newRow("RAID 1 member pulled and put back between two polls")
            << QStringLiteral("KV-73:2") << raid1 << QList<int> { 0, 1 }
            << QList<Step> { swapBack(1, rebuilding, {}) };
        QTest::newRow("RAID 5 member swapped for a new disk between two polls")
            << QStringLiteral("KV-73:3") << raid5 << QList<int> { 0, 1, 2 }
            << QList<Step> { swapNew(1, rebuilding, { 20 }) };
        // The enclosure spare takes the pulled member's place: told once, by the spare; the member put back
        // meanwhile is a disk connected (it becomes the spare).
        QTest::newRow("RAID 5 member pulled, the spare takes over, the member put back meanwhile")
            << QStringLiteral("KV-73:4") << raid5 << QList<int> { 0, 1, 2 }
            << QList<Step> { pull(1, rebuilding, { 20 }), insert(1, rebuilding, { 27 }) };
        // A failed disk pulled is no disk that left (the enclosure told it failed); a new one goes in.
        QTest::newRow("RAID 5 member fails, replaced")
            << QStringLiteral("KV-73:3") << raid5 << QList<int> { 0, 1, 2 }
            << QList<Step> { fail(1, degraded, { 29, 18 }), pull(1, degraded, {}),
                             insert(1, rebuilding, { 20 }) };
    }

    void diskPutBackIsLoggedOnce()
    {
        QFETCH(QString, enclosure);
        QFETCH(int, level);
        QFETCH(QList<int>, members);
        QFETCH(QList<Step>, steps);
        m_enclosures = std::make_unique<BridgeEnclosures>(QStringList { enclosure });
        QVERIFY(m_enclosures->isReady());
        m_app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
        m_app->clock().setRealWaitCapMs(5);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(1), kLongMs);
        const bool spares = members.size() < enclosure.section(QLatin1Char(':'), 1).toInt();
        QVERIFY2(create(level, members, spares), qPrintable(groupStatus()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        // The codes logged since @p before was read: what the log holds beyond it, in the log's order. The
        // rebuild held runs on: its progress reports are not what a step tells.
        auto told = [this](const QList<int> &before) {
            QList<int> rest = before;
            QList<int> added;
            for (int code : m_app->loggedCodes()) {
                if (!rest.removeOne(code) && code != 22)
                    added << code;
            }
            return added;
        };
        // Each step logs the codes of its row, and the rebuild's line ("Attempting to rebuild RAID...",
        // codes 20 and 21) exactly as listed: once at most.
        auto rebuildLines = [](const QList<int> &codes) {
            QList<int> lines;
            for (int code : codes) {
                if (code == 20 || code == 21)
                    lines << code;
            }
            return lines;
        };
        for (const Step &step : qAsConst(steps)) {
            const QList<int> from = m_app->loggedCodes();
            QVERIFY(take(step));
            auto allLogged = [&] {
                const QList<int> logged = told(from);
                for (int code : step.logged) {
                    if (!logged.contains(code))
                        return false;
                }
                return true;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(
                groupStatus().startsWith(step.shows) && allLogged(),
                qPrintable(groupStatus() + QStringLiteral(", logged: ") + codesText(told(from))), kLongMs);
            QVERIFY2(rebuildLines(told(from)) == rebuildLines(step.logged),
                     qPrintable(QStringLiteral("step %1 of bay %2 logged %3 (the log: %4)")
                                    .arg(int(step.action))
                                    .arg(step.bay)
                                    .arg(codesText(told(from)), codesText(m_app->loggedCodes()))));
        }
    }

    // A member of a RAID 5 pulled and put back as a user does it, three times over, the rebuild it began
    // still running at the second and third time; each time the disk comes back as soon as the gap has passed
    // and a look of the window's poller begun after the pull has ended (the poller's passes paced on the real
    // clock here, as the program polls), so that the log has the departure to tell however short the gap: the
    // departure (18, or 19 where it broke off the rebuild) before the rebuild it causes (20), and the
    // rebuild's start (11) after both, each naming bay 0 and its disk. The rebuild's end is told once. A disk
    // back before any look saw it out is diskPutBackIsLoggedOnce's "between two polls".
    void pullAndReturnIsToldAsItHappened_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::newRow("0.5 s") << 500;
        QTest::newRow("1 s") << 1000;
        QTest::newRow("2 s") << 2000;
        QTest::newRow("5 s") << 5000;
    }

    void pullAndReturnIsToldAsItHappened()
    {
        QFETCH(int, gapMs);
        m_enclosures = std::make_unique<BridgeEnclosures>(QStringList { QStringLiteral("KV-73:4") });
        QVERIFY(m_enclosures->isReady());
        startWindow();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(1), kLongMs);
        QVERIFY2(create(int(RURIRER_RAIDTYPE_RAID5), { 0, 1, 2, 3 }, false), qPrintable(groupStatus()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        const _SATA_PORT &bay = m_app->window()->deviceInfo(0).sataPorts[0];
        const QString model
            = QString::fromUtf8(bay.model, int(qstrnlen(bay.model, sizeof bay.model))).trimmed();
        StateMonitorThread &poller = m_app->window()->stateMonitor();
        // The rows logged since @p from, rebuild progress left out.
        auto rows = [this](int from) {
            QVector<_EVENTLOG_DATA> told;
            for (const _EVENTLOG_DATA &row : m_app->loggedRows(from)) {
                if (row.MsgID != 22)
                    told << row;
            }
            return told;
        };
        auto codes = [&rows](int from) {
            QList<int> told;
            for (const _EVENTLOG_DATA &row : rows(from))
                told << row.MsgID;
            return told;
        };
        for (int time = 0; time < 3; ++time) {
            const int from = m_app->loggedRows().size();
            // The poller looks at once after the pull, on the clock's quick pace; then, on the program's own,
            // the disk stays out for the rest of the gap.
            QVERIFY(m_enclosures->pullDisk(0, 0));
            QElapsedTimer sincePull;
            sincePull.start();
            const quint64 begunAtPull = poller.passesBegun();
            QTRY_VERIFY_WITH_TIMEOUT(poller.passesEnded() > begunAtPull, kLongMs);
            m_app->clock().setRealWaitCapFor("StateMonitorThread", 5000);
            QTest::qWait(int(std::max<qint64>(0, gapMs - sincePull.elapsed())));
            QVERIFY(m_enclosures->insertDisk(0, 0));
            // Told through: the departure the look saw, then the rebuild's start.
            auto toldThrough = [&] {
                const QList<int> told = codes(from);
                const int departure = std::max(told.indexOf(18), told.indexOf(19));
                return departure >= 0 && told.lastIndexOf(11) > departure;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(
                toldThrough(),
                qPrintable(groupStatus() + QStringLiteral(", logged: ") + codesText(codes(from))),
                kRealPaceMs);
            // Whatever a pass still tells of the change comes within a whole pass begun since (on the clock's
            // quick pace again).
            m_app->clock().setRealWaitCapFor("StateMonitorThread", 5);
            const quint64 passes = poller.passesBegun();
            QTRY_VERIFY_WITH_TIMEOUT(poller.passesBegun() >= passes + 2, kLongMs);
            // Its report was posted before the next pass began.
            QCoreApplication::processEvents();
            const QString told = QStringLiteral("time %1: %2").arg(time + 1).arg(codesText(codes(from)));
            QVERIFY2(codes(from) == (time == 0 ? QList<int> { 18, 20, 11 } : QList<int> { 19, 20, 11 }),
                     qPrintable(told));
            for (const _EVENTLOG_DATA &row : rows(from)) {
                QVERIFY2(row.MsgID == 11 || (row.SlotID == 0 && row.DiskName == model),
                         qPrintable(told
                                    + QStringLiteral(": %1 names bay %2, %3")
                                          .arg(row.MsgID)
                                          .arg(int(row.SlotID) + 1)
                                          .arg(row.DiskName)));
            }
        }
        const int from = m_app->loggedRows().size();
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::AtOnce));
        QTRY_VERIFY2_WITH_TIMEOUT(
            groupStatus().startsWith(QStringLiteral("Normal")) && codes(from).contains(9),
            qPrintable(groupStatus() + QStringLiteral(", logged: ") + codesText(codes(from))), kLongMs);
        QCOMPARE(codes(from), QList<int> { 9 });
    }

    // A member of a RAID 10 fails and is pulled a moment later, on a busy machine: the window has not read
    // the report that told the failure when the poller's next look begins, and the pull lands between the
    // pieces of that look. The failure's row is built from the record the pass that told it compared: it
    // names the disk and its bay, carries its error word, and says that the disk failed.
    void failedDiskPulledMidLookIsToldByItsRow()
    {
        QVERIFY2(startWithRaid10(), qPrintable(groupStatus()));
        constexpr int kBay = 1;
        const QString model = modelShown(kBay);
        QVERIFY(!model.isEmpty());
        StateMonitorThread &poller = m_app->window()->stateMonitor();
        RuriRerDialog *window = m_app->window();
        // The pass that posted the failure's report, noted on the poller's thread as it posts it; the pull
        // is asked for there, before the poller's next look.
        std::atomic<quint64> toldIn { 0 };
        std::atomic<bool> pullAsked { false };
        // Once the poller waits for the window to read that report, it is kept waiting until the window has
        // read it, however the other threads run the fake clock on meanwhile.
        std::atomic<bool> awaited { false };
        m_app->clock().watchThread(&poller, [&](qint64) {
            if (toldIn.load() == 0 || !poller.isAwaitingWindow())
                return;
            awaited.store(true);
            QElapsedTimer bound;
            bound.start();
            while (window->reportsRead() < poller.reportsPosted() && bound.elapsed() < kLongMs)
                QThread::msleep(2);
        });
        const auto unwatched = qScopeGuard([&] { m_app->clock().watchThread(&poller, nullptr); });
        QObject context;
        QObject::connect(
            &poller, &StateMonitorThread::controllerStateChanged, &context,
            [&](bool, const RuriRerEventInfoList &reports, int count) {
                for (int r = 0; r < count && r < reports.size() && toldIn.load() == 0; ++r) {
                    for (int e = 0; e < reports.at(r).eventCount; ++e) {
                        if (reports.at(r).events[e].code != 29)
                            continue;
                        pullAsked.store(m_enclosures->pullDiskMidLook(0, kBay));
                        toldIn.store(poller.passesBegun());
                        break;
                    }
                }
            },
            Qt::DirectConnection);
        const int before = m_app->loggedRows().size();
        QVERIFY(m_enclosures->failDisk(0, kBay));
        // The window's thread is held from now on (its loop does not turn), as on a busy machine, until the
        // poller waits for the window to read the report, or a later look of the poller has read the bay
        // empty. Real time bounds only a hang.
        QElapsedTimer held;
        held.start();
        while (toldIn.load() == 0 && held.elapsed() < kLongMs)
            QThread::msleep(5);
        QVERIFY(toldIn.load() != 0);
        QVERIFY(pullAsked.load());
        const QString serial = m_app->api()->getDeviceSN(0);
        const auto looked = std::make_unique<_CONTROLLER_INFO>();
        auto lookReadThePull = [&] {
            return m_app->api()->getControllerInfo(serial, *looked)
                && !RuriRer::isDiskPresent(looked->sataPorts[kBay].state);
        };
        while (held.elapsed() < kLongMs && !awaited.load() && !lookReadThePull())
            QThread::msleep(5);
        QVERIFY(held.elapsed() < kLongMs);

        QTRY_VERIFY_WITH_TIMEOUT(!failureRows(before).isEmpty(), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(!diskShown(kBay), kLongMs);
        QCOMPARE(failureRows(before).size(), 1);
        const _EVENTLOG_DATA row = failureRows(before).first();
        verifyNamesTheDisk(row, kBay, model);
        QVERIFY2(row.RAIDName.toUInt() != 0, qPrintable(row.RAIDName));
    }

    // A member fails and is pulled in the one look that tells the failure (fail-disk, then pull-disk-mid-look
    // at once): that look's record no longer holds the disk, and the failure's row names it as the record
    // before held it, by its bay and its model.
    void failedDiskPulledInTheLookThatTellsItIsNamedByItsRow()
    {
        QVERIFY2(startWithRaid10(), qPrintable(groupStatus()));
        constexpr int kBay = 2;
        const QString model = modelShown(kBay);
        QVERIFY(!model.isEmpty());
        StateMonitorThread &poller = m_app->window()->stateMonitor();
        // Both asked for on the poller's thread while it waits between two passes: the next look sees the
        // failure and, half-way through, the bay emptied.
        std::atomic<int> asked { 0 }; // 1 once both were taken, -1 when the emulator refused one
        m_app->clock().watchThread(&poller, [&](qint64) {
            if (asked.load() != 0 || poller.isPassRunning() || poller.isAwaitingWindow())
                return;
            asked.store(m_enclosures->failDisk(0, kBay) && m_enclosures->pullDiskMidLook(0, kBay) ? 1 : -1);
        });
        const auto unwatched = qScopeGuard([&] { m_app->clock().watchThread(&poller, nullptr); });
        const int before = m_app->loggedRows().size();
        QTRY_VERIFY_WITH_TIMEOUT(asked.load() != 0 && !failureRows(before).isEmpty() && !diskShown(kBay),
                                 kLongMs);
        QCOMPARE(asked.load(), 1);
        QCOMPARE(failureRows(before).size(), 1);
        verifyNamesTheDisk(failureRows(before).first(), kBay, model);
    }

    // A rebuild under way when the window starts is shown, not logged as started again (its first progress
    // report is no start the window saw); its end is logged as it comes.
    void rebuildFoundRunningIsNotLoggedAsStarted()
    {
        m_enclosures = std::make_unique<BridgeEnclosures>(QStringList { QStringLiteral("KV-73:2") });
        QVERIFY(m_enclosures->isReady());
        auto startWindow = [this] {
            m_app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
            m_app->clock().setRealWaitCapMs(5);
        };
        startWindow();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(1), kLongMs);
        QVERIFY2(create(int(RURIRER_RAIDTYPE_RAID1), { 0, 1 }, false), qPrintable(groupStatus()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        QVERIFY(m_enclosures->pullDisk(0, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Degraded")),
                                  qPrintable(groupStatus()), kLongMs);
        const int pulled = m_app->loggedCodes().size();
        QVERIFY(m_enclosures->insertDisk(0, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Rebuilding")),
                                  qPrintable(groupStatus()), kLongMs);
        // Its start logged: the window may show the rebuild a moment before it writes the start (a report
        // still on its way), and a start no window wrote is logged by the next one as it finds the rebuild.
        QTRY_VERIFY2_WITH_TIMEOUT(m_app->loggedCodes(pulled).contains(11),
                                  qPrintable(codesText(m_app->loggedCodes(pulled))), kLongMs);

        // The window is quit and started again while the rebuild runs on.
        m_app.reset();
        m_enclosures->programEnded();
        startWindow();
        const int before = m_app->loggedCodes().size();
        QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Rebuilding")),
                                  qPrintable(groupStatus()), kLongMs);
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::ByHost));
        QTRY_VERIFY2_WITH_TIMEOUT(m_app->loggedCodes(before).contains(9),
                                  qPrintable(codesText(m_app->loggedCodes(before))), kLongMs);
        QVERIFY2(!m_app->loggedCodes(before).contains(11), qPrintable(codesText(m_app->loggedCodes(before))));
        QCOMPARE(m_app->loggedCodes(pulled).count(11), 1);
    }

    // A RAID 10 that lost a disk of each mirror gets one back: its rebuild runs to its end and the group
    // stays degraded, the other disk still out. That rebuild finished (not failed, nor left untold), and
    // the second disk put back rebuilds and finishes in its turn: each start with its one end.
    void rebuildOfAGroupStillDegradedIsLoggedFinished()
    {
        QVERIFY2(startWithRaid10(), qPrintable(groupStatus()));
        const int before = m_app->loggedCodes().size();
        QVERIFY(m_enclosures->pullDisk(0, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Degraded")),
                                  qPrintable(groupStatus()), kLongMs);
        QVERIFY(m_enclosures->pullDisk(0, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!diskShown(2), kLongMs);

        QVERIFY(m_enclosures->insertDisk(0, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(
            rebuilds(before) == (QList<int> { 11, 9 })
                && groupStatus().startsWith(QStringLiteral("Degraded")),
            qPrintable(groupStatus() + QStringLiteral(", logged: ") + codesText(m_app->loggedCodes(before))),
            kLongMs);
        QVERIFY(m_enclosures->insertDisk(0, 2));
        QTRY_VERIFY2_WITH_TIMEOUT(
            groupStatus().startsWith(QStringLiteral("Normal")) && rebuilds(before).size() >= 4,
            qPrintable(groupStatus() + QStringLiteral(", logged: ") + codesText(m_app->loggedCodes(before))),
            kLongMs);
        QCOMPARE(rebuilds(before), (QList<int> { 11, 9, 11, 9 }));
    }

    // A RAID 10 that lost a disk of each mirror gets the first back, and the second while the first is
    // rebuilt: the enclosure takes the second in as a spare and, in the step that ends the first rebuild,
    // starts the second onto it (the group rebuilding at both reads). Each rebuild is told on its own: the
    // first's end, the disk taken in, the second's start as it is first shown (held running, it has not
    // ended), then its end.
    void chainedRebuildsAreEachTold()
    {
        QVERIFY2(startWithRaid10(), qPrintable(groupStatus()));
        const int before = m_app->loggedCodes().size();
        auto told = [&] { return m_app->loggedCodesAmong({ 9, 11, 20 }, before); };
        auto shown = [&] {
            return groupStatus() + QStringLiteral(", logged: ") + codesText(m_app->loggedCodes(before));
        };
        QVERIFY(m_enclosures->pullDisk(0, 0));
        QVERIFY(m_enclosures->pullDisk(0, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!diskShown(0) && !diskShown(2), kLongMs);
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        QVERIFY(m_enclosures->insertDisk(0, 0));
        QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Rebuilding"))
                                      && told() == (QList<int> { 20, 11 }),
                                  qPrintable(shown()), kLongMs);
        QVERIFY(m_enclosures->insertDisk(0, 2));
        QTRY_VERIFY_WITH_TIMEOUT(diskShown(2), kLongMs);
        QVERIFY(m_enclosures->endRunningRebuilds(0));
        QTRY_VERIFY2_WITH_TIMEOUT(told().size() >= 5, qPrintable(shown()), kLongMs);
        QVERIFY2(told() == (QList<int> { 20, 11, 9, 20, 11 })
                     && groupStatus().startsWith(QStringLiteral("Rebuilding")),
                 qPrintable(shown()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::ByHost));
        QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Normal")) && told().size() >= 6,
                                  qPrintable(shown()), kLongMs);
        QVERIFY2(told() == (QList<int> { 20, 11, 9, 20, 11, 9 }), qPrintable(shown()));
    }

    // The enclosure's spare takes a pulled member's place and its rebuild is held at its start: the window
    // logs it started as it shows it, not at a progress that may be long to come. Quit and started again
    // twice while it runs, the window finds its start in the log and tells it no more; its end comes once.
    void rebuildShownIsLoggedStartedOnce()
    {
        m_enclosures = std::make_unique<BridgeEnclosures>(QStringList { QStringLiteral("KV-73:3") });
        QVERIFY(m_enclosures->isReady());
        startWindow();
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(1), kLongMs);
        QVERIFY2(create(int(RURIRER_RAIDTYPE_RAID1), { 0, 1 }, true), qPrintable(groupStatus()));
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::Held));
        const int before = m_app->loggedCodes().size();
        QVERIFY(m_enclosures->pullDisk(0, 1));
        QTRY_VERIFY2_WITH_TIMEOUT(
            groupStatus().startsWith(QStringLiteral("Rebuilding")) && rebuilds(before) == QList<int> { 11 },
            qPrintable(groupStatus() + QStringLiteral(", logged: ") + codesText(m_app->loggedCodes(before))),
            kLongMs);
        for (int restart = 0; restart < 2; ++restart) {
            m_app.reset();
            m_enclosures->programEnded();
            startWindow();
            QTRY_VERIFY2_WITH_TIMEOUT(groupStatus().startsWith(QStringLiteral("Rebuilding")),
                                      qPrintable(groupStatus()), kLongMs);
        }
        QVERIFY(m_enclosures->setRebuildPace(0, BridgeEnclosures::RebuildPace::ByHost));
        QTRY_VERIFY2_WITH_TIMEOUT(rebuilds(before).contains(9),
                                  qPrintable(codesText(m_app->loggedCodes(before))), kLongMs);
        QCOMPARE(rebuilds(before), (QList<int> { 11, 9 }));
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeRebuildLog)
#include "tst_journey_bridge_rebuild_log.moc"
