// Bridge enclosures on the real window: the disk-access service stops and comes back, also
// while a RAID group is being created or removed.
// The emulator's service runs in a process of its own, as root, as halvdeskService does.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "CZELKRaidAPI.h"
#include "CountingBridgeFamily.h"
#include "CreateRAID.h"
#include "EventStore.h"
#include "JourneyApp.h"
#include "Logger.h"
#include "MainPage.h"
#include "NoDevicePage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"
#include "QIPCServiceInUse.h"
#include "RURIRerMessageBox.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;

QString joined(const QList<int> &codes)
{
    QStringList text;
    for (int code : codes)
        text << QString::number(code);
    return text.join(QLatin1Char(' '));
}

/// The rows of the RAID page that show a group.
int groupRows(RaidConfigPage *raid)
{
    static const QRegularExpression group(QStringLiteral("^(JBOD|RAID \\d+) \\(Disk "));
    int rows = 0;
    for (int row = 0; raid && row < raid->table()->rowCount(); ++row)
        rows += group.match(shownCellText(raid->table(), row, RaidColumn::Configuration)).hasMatch() ? 1 : 0;
    return rows;
}

int firstGroupRow(RaidConfigPage *raid)
{
    static const QRegularExpression group(QStringLiteral("^(JBOD|RAID \\d+) \\(Disk "));
    for (int row = 0; raid && row < raid->table()->rowCount(); ++row) {
        if (group.match(shownCellText(raid->table(), row, RaidColumn::Configuration)).hasMatch())
            return row;
    }
    return -1;
}

/// The dashboard's RAID page of the enclosure in front, once it shows.
/// Does @p meanwhile between two of the poller's passes: the window holds the enclosures as a long
/// operation does, so that no pass runs until it is done.
bool betweenTwoPasses(JourneyApp &app, const std::function<bool()> &meanwhile)
{
    // Taken between two passes, which follow each other closely on the program's clock.
    QDeadlineTimer bound(kLongMs);
    bool held = false;
    while (!(held = app.api()->lockHandle(true)) && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (!held)
        return false;
    const bool done = meanwhile();
    app.api()->lockHandle(false);
    return done;
}

RaidConfigPage *raidPage(JourneyApp &app)
{
    if (!app.showsDashboard(1))
        return nullptr;
    MainPage *page = app.mainPage();
    auto *raid = qobject_cast<RaidConfigPage *>(page->subPage(MainPage::PageRaid));
    if (page->currentSubPage() != raid)
        page->tabButton(MainPage::PageRaid)->click();
    return raid && page->currentSubPage() == raid ? raid : nullptr;
}

} // namespace

class TestJourneyBridgeService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    // The service stops and comes back, twice: the enclosure never left the host, and the log says
    // nothing of it leaving or coming.
    void serviceStopsAndComesBack()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        const int before = app.loggedCodes().size();

        // Without the service the enclosure cannot be reached, and the window says why.
        QVERIFY(enclosures.stopService());
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        QVERIFY(app.noDeviceAdvice().contains(QStringLiteral("service has stopped")));
        QVERIFY(enclosures.startService());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        QVERIFY(!app.noDeviceAdvice().contains(QStringLiteral("service has stopped")));

        QVERIFY(enclosures.stopService());
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        QVERIFY(enclosures.startService());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        const quint64 shownIn = app.window()->stateMonitor().passesBegun();
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->stateMonitor().passesBegun() >= shownIn + 2, kLongMs);
        QCOMPARE(joined(app.loggedCodes(before)), QString());
    }

    // Two enclosures; the service stops, enclosures are unplugged meanwhile, and the service comes back: once
    // the window has read what the service lists, each it lists no more is logged gone, once, as it was
    // named; one still there never left the host and is logged neither gone nor back.
    void enclosureUnpluggedWhileTheServiceIsAwayIsLoggedGone_data()
    {
        QTest::addColumn<QList<int>>("unplugged");
        QTest::addColumn<QStringList>("gone"); ///< "device id, display name" of each row
        QTest::newRow("one of two") << QList<int> { 1 }
                                    << QStringList { QStringLiteral("ZKKV73S0002, KV-73 #2") };
        QTest::newRow("both") << QList<int> { 0, 1 }
                              << QStringList { QStringLiteral("ZKKV73S0001, KV-73 #1"),
                                               QStringLiteral("ZKKV73S0002, KV-73 #2") };
    }

    void enclosureUnpluggedWhileTheServiceIsAwayIsLoggedGone()
    {
        QFETCH(QList<int>, unplugged);
        QFETCH(QStringList, gone);
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4"), QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(2), kLongMs);
        const int before = app.loggedCodes().size();
        QVERIFY(enclosures.stopService());
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        QVERIFY(enclosures.startServiceUnplugged(unplugged));
        const auto rows = [&] {
            QStringList told;
            for (const _EVENTLOG_DATA &row : app.loggedRows(before))
                told << QStringLiteral("%1: %2, %3").arg(row.MsgID).arg(row.ControllerSN, row.DeviceName);
            std::sort(told.begin(), told.end());
            return told;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(rows().size() >= gone.size(),
                                  qPrintable(rows().join(QStringLiteral(" | "))), kLongMs);
        const quint64 passes = app.window()->stateMonitor().passesBegun();
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->stateMonitor().passesBegun() >= passes + 2, kLongMs);
        QStringList expected;
        for (const QString &enclosure : qAsConst(gone))
            expected << QStringLiteral("2: ") + enclosure;
        QCOMPARE(rows(), expected);
        if (gone.size() == 2)
            QCOMPARE(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        else
            QVERIFY(app.showsDashboard(1));
    }

    // The enclosure is switched off and on while no pass runs (a long operation holds the enclosures):
    // the pass after it finds the same enclosure, yet it left the bus and came back, and the log says so,
    // with the faults it reports (the emulated fan's) logged for that arrival as at start.
    void powerCycleBetweenTwoPassesIsLogged()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        QList<int> faultCodes;
        for (int code = 101; code <= 118; ++code)
            faultCodes << code;
        // The start's rows are all in (the faults come after the enclosure is shown) before the cycle.
        const int passes = int(app.window()->stateMonitor().passesBegun());
        QTRY_VERIFY_WITH_TIMEOUT(int(app.window()->stateMonitor().passesBegun()) >= passes + 2, kLongMs);
        const int before = app.loggedCodes().size();
        QVERIFY(betweenTwoPasses(app, [&] { return enclosures.powerCycle(); }));
        // Gone and back, then each fault the enclosure reports (the emulated fan's) once, as at any arrival.
        const auto toldAsAnArrival = [&] {
            const QList<int> codes = app.loggedCodes(before);
            const QList<int> faults = app.loggedCodesAmong(faultCodes, before);
            return codes.mid(0, 3) == QList<int> { 2, 1, 3 } && !faults.isEmpty()
                && codes.size() == 3 + faults.size()
                && QSet<int>(faults.cbegin(), faults.cend()).size() == faults.size();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(toldAsAnArrival(), qPrintable(joined(app.loggedCodes(before))), kLongMs);
        QVERIFY(app.showsDashboard(1));
        const QList<int> told = app.loggedCodes(before);
        const quint64 after = app.window()->stateMonitor().passesBegun();
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->stateMonitor().passesBegun() >= after + 2, kLongMs);
        QCOMPARE(app.loggedCodes(before), told);
    }

    // A RAID 5's member is pulled and the enclosure switched off and on, both between two passes: the
    // enclosure is logged gone and back, and its group degraded once, though the enclosure's return and
    // the rescan that reads it again each compare the group with what it was.
    void powerCycleTellsADegradationOnce()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(raidPage(app) && raidPage(app)->createButton()->isEnabled(), kLongMs);
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            app.answers().enqueue(answer);
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create)
                return JourneyApp::clickButton(QStringLiteral("Yes"))(dialog);
            // Every disk, so that none is left to be a spare.
            if (!chooseGroup(create, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2, 3 }))
                return int(QDialog::Rejected);
            create->createButton()->click();
            return create->result();
        };
        app.answers().enqueue(answer);
        raidPage(app)->createButton()->click();
        const auto groupShows = [&](const QString &status) {
            RaidConfigPage *page = raidPage(app);
            return page && page->table()->rowCount() > 0
                && shownCellText(page->table(), 0, RaidColumn::Status).startsWith(status);
        };
        // Made and told: its progress closed, its creation logged.
        QTRY_VERIFY_WITH_TIMEOUT(groupShows(QStringLiteral("Normal")) && app.loggedCodes().contains(33)
                                     && !app.window()->isProgressWindowVisible(),
                                 kLongMs);

        const int before = app.loggedCodes().size();
        QVERIFY(betweenTwoPasses(app, [&] { return enclosures.pullDisk(0, 1) && enclosures.powerCycle(); }));
        const auto statusShown = [&] {
            RaidConfigPage *page = raidPage(app);
            return page && page->table()->rowCount() > 0
                ? shownCellText(page->table(), 0, RaidColumn::Configuration) + QStringLiteral(", ")
                    + shownCellText(page->table(), 0, RaidColumn::Status)
                : QStringLiteral("no group");
        };
        QTRY_VERIFY2_WITH_TIMEOUT(groupShows(QStringLiteral("Degraded")), qPrintable(statusShown()), kLongMs);
        QTRY_VERIFY2_WITH_TIMEOUT(app.loggedCodes(before).contains(18),
                                  qPrintable(joined(app.loggedCodes(before))), kLongMs);
        const quint64 passes = app.window()->stateMonitor().passesBegun();
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->stateMonitor().passesBegun() >= passes + 2, kLongMs);
        const QList<int> codes = app.loggedCodes(before);
        QVERIFY2(codes.mid(0, 3) == (QList<int> { 2, 1, 3 }) && codes.count(18) == 1,
                 qPrintable(joined(codes)));
    }

    // A window waits while the service serves another user's: the page says the service is in use.
    // The other window lets it go and the service comes to this one: until its enclosures are shown
    // the page says they are being read, never that the cables may be at fault.
    void handoverSaysTheEnclosuresAreRead()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        QVERIFY(enclosures.stopService());
        // As the service marks its socket folder while it serves another window.
        const QString folder = QFileInfo(pIPCHelper->client()->serverName()).path();
        QIPCServiceInUse::Marker otherService(folder);
        QVERIFY(otherService.setServing(true));
        JourneyApp app(BridgeEnclosures::windowOptions());
        const QString inUse = QStringLiteral("in use by another user's Zelk Halvenor");
        QTRY_VERIFY2_WITH_TIMEOUT(app.window()->startupFinished()
                                      && app.window()->getCurrentPageType() == RuriRerPage::NoDevicePageType
                                      && app.noDeviceAdvice().contains(inUse),
                                  qPrintable(app.noDeviceAdvice()), kLongMs);

        // Every text the page shows from here on, until the enclosure is shown.
        QStringList shown { app.noDeviceAdvice() };
        const auto follow = [&] {
            if (app.window()->getCurrentPageType() == RuriRerPage::NoDevicePageType
                && app.noDeviceAdvice() != shown.last())
                shown << app.noDeviceAdvice();
            return app.showsDashboard(1);
        };
        QVERIFY(otherService.setServing(false));
        QVERIFY(enclosures.startService());
        QVERIFY2(QTest::qWaitFor(follow, kLongMs), qPrintable(shown.join(QStringLiteral(" | "))));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last(), QStringLiteral("Reading the enclosures connected by USB..."));
    }

    // A box left open while the poller goes on (here the reminder to format a new JBOD group, as a user
    // leaves it to read): the window reads its service's replies all the while, so the service never
    // drops the connection for replies left unread.
    void serviceIsReadWhileABoxIsOpen()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        app.clock().setRealWaitCapMs(5);
        QTRY_VERIFY_WITH_TIMEOUT(raidPage(app) && raidPage(app)->createButton()->isEnabled(), kLongMs);
        QSignalSpy connection(pIPCHelper->client(), &QIPCClient::serviceConnectionChanged);
        quint64 passesWhileOpen = 0;
        bool held = false;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (create) {
                app.answers().enqueue(answer);
                if (!chooseGroup(create, RURIRER_RAIDTYPE_JBOD, { 0, 1 }))
                    return int(QDialog::Rejected);
                create->createButton()->click();
                return create->result();
            }
            const QStringList texts = [&] {
                QStringList all;
                for (const QLabel *label : dialog->findChildren<QLabel *>())
                    all << label->text();
                return all;
            }();
            if (texts.filter(QStringLiteral("Format RAID Group")).isEmpty()) {
                app.answers().enqueue(answer);
                return JourneyApp::clickButton(QStringLiteral("Yes"))(dialog);
            }
            // The box stays up in its own loop, as a user leaves it, over three of the poller's passes and
            // longer than the service waits for its replies to be read (5 s of real time).
            const quint64 before = app.window()->stateMonitor().passesBegun();
            QElapsedTimer open;
            open.start();
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, dialog, [&] {
                passesWhileOpen = app.window()->stateMonitor().passesBegun() - before;
                if ((passesWhileOpen >= 3 && open.elapsed() > 6000) || open.elapsed() > kLongMs)
                    dialog->done(QDialog::Accepted);
            });
            look.start(50);
            const int result = dialog->exec();
            held = true;
            return result;
        };
        app.answers().enqueue(answer);
        raidPage(app)->createButton()->click();
        QTRY_VERIFY2_WITH_TIMEOUT(held, qPrintable(app.answers().presented().join(QLatin1String(" | "))),
                                  kLongMs);
        QVERIFY2(passesWhileOpen >= 3, qPrintable(QString::number(passesWhileOpen)));
        QVERIFY2(connection.isEmpty(), "the service dropped the connection while the box was open");
        QVERIFY(pIPCHelper->client()->isServiceConnected());
    }

    // The disk the window reads the enclosure through is pulled: the service is asked for it no more, and
    // the window goes on reading the enclosure through the disks it still has.
    void aPulledDiskIsAskedForNoMore()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        const Qcommon::Logger::LogLevels levels = logger->logLevel();
        const auto restore = qScopeGuard([&] { logger->setLogLevel(levels); });
        QMutex linesLock;
        QStringList lines;
        QObject listener;
        QObject::connect(
            logger, &Qcommon::Logger::updateLog, &listener,
            [&](const QString &line) {
                QMutexLocker locker(&linesLock);
                lines << line;
            },
            Qt::DirectConnection);
        const auto logged = [&](const QString &text, int from = 0) {
            QMutexLocker locker(&linesLock);
            return lines.mid(from).filter(text);
        };
        JourneyApp app(BridgeEnclosures::windowOptions());
        app.clock().setRealWaitCapMs(5);
        // Every line, the service's requests among them (the window sets the levels as it starts).
        logger->setLogLevel(Qcommon::Logger::All);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        // The disk the window's reads go through, as they name it.
        const QString enter = QStringLiteral("_GetControllerInfo enter (");
        QTRY_VERIFY_WITH_TIMEOUT(!logged(enter).isEmpty(), kLongMs);
        const QString path = logged(enter).last().section(enter, 1).section(QLatin1Char(')'), 0, 0);
        const int bay = path.isEmpty() ? -1 : path.at(path.size() - 1).unicode() - 'b';
        QVERIFY2(bay >= 0 && bay < 4, qPrintable(path));

        const int from = [&] {
            QMutexLocker locker(&linesLock);
            return lines.size();
        }();
        QVERIFY(enclosures.pullDisk(0, bay));
        // Read again, through another disk, over several passes.
        const auto throughAnother = [&] {
            const QStringList reads = logged(enter, from);
            return std::any_of(reads.cbegin(), reads.cend(), [&](const QString &line) {
                return !line.contains(enter + path + QLatin1Char(')'));
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(throughAnother(), kLongMs);
        const quint64 passes = app.window()->stateMonitor().passesBegun();
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->stateMonitor().passesBegun() >= passes + 3, kLongMs);
        QVERIFY(app.showsDashboard(1));
        // An open that found the node just before it went may still reach the service (a slow machine
        // widens that moment); none after it. Asked for as the node went missing, it was refused about a
        // dozen times.
        const QStringList asked = logged(QStringLiteral("ipc_open fail: ") + path, from);
        QVERIFY2(asked.size() <= 1, qPrintable(asked.join(QLatin1Char('\n'))));
    }

    // A RAID 1 group created (its format reminder follows its own creation), then removed; the
    // service stops the moment the removal was taken and comes back a moment later. The progress
    // ends without waiting for its time-out, and once the service is back the window reads the
    // enclosure's groups, says what it found and records it; the creation's reminder is not shown
    // again.
    void serviceGoesDuringRemoval_data()
    {
        QTest::addColumn<bool>("pollerFirst");
        QTest::newRow("the window hears of it first") << false;
        // A rescan that failed with the service reports the enclosure missing before the window
        // hears that the service went.
        QTest::newRow("the poller's report comes first") << true;
    }
    void serviceGoesDuringRemoval()
    {
        QFETCH(bool, pollerFirst);
        BridgeEnclosures enclosures({ QStringLiteral("KV-73R:4") });
        QVERIFY(enclosures.isReady());
        std::optional<CountingBridgeFamily> looks;
        JourneyApp app(BridgeEnclosures::windowOptions());
        app.clock().setRealWaitCapMs(5);
        QTRY_VERIFY_WITH_TIMEOUT(raidPage(app) && raidPage(app)->createButton()->isEnabled(), kLongMs);
        looks.emplace();

        // Create RAID 1 over the first two disks: the reminder to format it follows at once.
        app.answers().enqueue([&app](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !chooseGroup(create, RURIRER_RAIDTYPE_RAID1, { 0, 1 }))
                return int(QDialog::Rejected);
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"))); // spares
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            create->createButton()->click();
            return create->result();
        });
        QStringList reminder;
        raidPage(app)->createButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(raidPage(app) && groupRows(raidPage(app)) == 1, kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->isProgressWindowVisible(), kLongMs);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !app.answers().presented().filter(QStringLiteral(":Format RAID Group")).isEmpty(),
            qPrintable(app.answers().presented().join(QLatin1String(" | "))), kLongMs);
        const int presentedAfterCreation = app.answers().presented().size();

        // Remove it; the service stops once the window's worker has handed the removal over, before
        // the window can see the group gone.
        const int loggedBefore = app.loggedCodes().size();
        auto accepted = std::make_shared<std::atomic<int>>(-1);
        QObject::connect(
            &app.window()->configureRaidThread(), &ConfigureRaidThread::configureResult,
            &app.window()->configureRaidThread(),
            [accepted](bool taken, int) { accepted->store(taken ? 1 : 0); }, Qt::DirectConnection);
        QVERIFY(enclosures.stopServiceWhenConfigured(0));
        // Once the service has gone, the poller finds nothing new: the enclosure stays listed as it was
        // before the removal, as it is until a discovery after the service went has ended.
        looks->holdDiscoveriesWhile(enclosures.serviceEnded());
        const auto letGo = qScopeGuard([&looks] { looks->release(); }); // also where a check fails
        QStringList said;
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        app.answers().enqueue(JourneyApp::keepTexts(&said));
        QVERIFY(chooseRaidAction(raidPage(app), firstGroupRow(raidPage(app)),
                                 QStringLiteral("Remove RAID Group")));
        if (pollerFirst) {
            // Once the worker runs, the window's events no longer do: its news of the service waits
            // behind the report.
            QDeadlineTimer started(kLongMs);
            while (!app.api()->isRaidConfigure() && accepted->load() < 0 && !started.hasExpired()) {
                QCoreApplication::processEvents();
                QThread::msleep(1);
            }
            const QIPCClient *client = pIPCHelper->client();
            QDeadlineTimer noticed(kLongMs);
            while ((accepted->load() < 0 || client->isServiceConnected()) && !noticed.hasExpired())
                QThread::msleep(5);
            QCOMPARE(accepted->load(), 1);
            QVERIFY(!client->isServiceConnected());
            RuriRerEventInfoList report(1);
            std::memset(report.data(), 0, sizeof(_RURIRER_EVENTINFO));
            report[0].events[0].code = 51; // a rescan that found no enclosure
            report[0].eventCount = 1;
            app.window()->slotUpdateControllerState(false, report, 1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(accepted->load(), 1, kLongMs);
        QVERIFY(enclosures.stopService()); // ended by itself: only reaped here
        // The progress ends: the job is lost with the service.
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->isProgressWindowVisible(), kLongMs);
        // A pass that lists the enclosure as it was read before the service went tells nothing of the
        // removal: before, it was judged from that record and said the group was still there.
        const QString id = app.api()->getDeviceSNList().value(0);
        QVERIFY(!id.isEmpty());
        app.window()->slotUpdateControllerState(true, RuriRerEventInfoList(), 0);
        QVERIFY(app.window()->getControllerIndex(id) >= 0);
        QCoreApplication::processEvents();
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        looks->release();
        QVERIFY(enclosures.startService());

        // Once it is back, the window tells what the enclosure holds now, and records it.
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), kLongMs);
        const QString text = said.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("Remove RAID Group")), qPrintable(text));
        // It names the enclosure: with several, it may come over another one's page.
        QVERIFY2(text.contains(
                     QStringLiteral("service stopped while the RAID group of KV-73R #1 was being removed")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("the enclosure shows that the RAID group was removed.")),
                 qPrintable(text));
        QTRY_VERIFY_WITH_TIMEOUT(raidPage(app) && groupRows(raidPage(app)) == 0, kLongMs);
        const QList<int> codes = app.loggedCodes(loggedBefore);
        QVERIFY2(codes.contains(35) && codes.contains(36) && !codes.contains(37), qPrintable(joined(codes)));
        // The removal's message alone: no reminder of the earlier creation.
        const QStringList later = app.answers().presented().mid(presentedAfterCreation);
        QVERIFY2(later.filter(QStringLiteral(":Format RAID Group")).isEmpty(),
                 qPrintable(later.join(QLatin1String(" | "))));
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeService)
#include "tst_journey_bridge_service.moc"
