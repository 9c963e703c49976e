// The spare-disk page of a controller enclosure on the real window: a group's members are shown
// as its members, apart from its dedicated spares; the page fits the window with Apply and Cancel
// in sight; a dedicated spare's event names the group as the pages do. A change is logged and told as
// it turned out, also when its answer was lost on the way; a question about an enclosure that left
// closes, and nothing is sent. And the window needs no scroll bar of its own after a group was removed.
#include "TestMain.h"

#include "ApplyHelper.h"
#include "BlockedWindowClose.h"
#include "CZELKRaidAPI.h"
#include "CutChanges.h"
#include "DialogPresenter.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RuriRerSettings.h"
#include "SpareSettingPage.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <memory>

#include <xcb/xcb.h>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;
using EnclosureSimulation::Fault;

namespace {

constexpr int kLongMs = 60000;
// The window's size at its first start on a 1280 x 800 screen.
const QSize kFirstSize(1075, 655);

EnclosureSimulation::SimConfig hddEnclosure(bool withGroup)
{
    EnclosureSimulation::SimConfig config;
    config.media = QStringLiteral("HDD");
    config.withGroup = withGroup;
    return config;
}

/// Disk numbers of the cards inside @p box, ascending.
QList<int> cardDisks(const QWidget *box)
{
    QList<int> disks;
    for (const QWidget *card : box->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^card_\\d$"))))
        disks << card->objectName().mid(5).toInt() + 1;
    std::sort(disks.begin(), disks.end());
    return disks;
}

/// Whether @p widget is shown whole inside the window, without the window scrolling.
bool inSight(JourneyApp &app, const QWidget *widget)
{
    const QRect rect(widget->mapTo(app.window(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && app.window()->rect().contains(rect)
        && !app.window()->scrollArea()->verticalScrollBar()->isVisible();
}

/// An enclosure with a RAID 5 on disks 1, 3 and 5; disks 2, 4, 6, 7 and 8 free.
std::unique_ptr<LoopbackController> raid5Enclosure()
{
    auto enclosure = std::make_unique<LoopbackController>(hddEnclosure(false));
    enclosure->sim()->withState([](EnclosureSim &sim) {
        sim.storage.addPool(0, { 8 });
        sim.storage.pools.removeFirst();
        const int pool = sim.storage.addPool(5, { 1, 3, 5 });
        sim.storage.addLun(pool, QStringLiteral("LUN_2"), 500);
    });
    return enclosure;
}

bool isEnclosureSpare(LoopbackController &enclosure, int disk)
{
    bool spare = false;
    enclosure.sim()->withState([&](EnclosureSim &sim) { spare = sim.storage.disks.value(disk).globalSpare; });
    return spare;
}

const QString kGlobalSpare = QStringLiteral("raid_enable_global_spare");

} // namespace

Q_DECLARE_METATYPE(EnclosureSimulation::Fault)

class TestJourneyCtSpares : public QObject
{
    Q_OBJECT

    static SpareSettingPage *showSpares(JourneyApp &app)
    {
        app.mainPage()->tabButton(MainPage::PageSpare)->click();
        auto *spares = qobject_cast<SpareSettingPage *>(app.mainPage()->subPage(MainPage::PageSpare));
        return spares && app.mainPage()->currentSubPage() == spares ? spares : nullptr;
    }

    /// Once the window shows the group, the spare page with "Enclosure Spare" chosen for free disk @p disk;
    /// null when it is not ready for Apply.
    static SpareSettingPage *enclosureSpareChosen(JourneyApp &app, int disk)
    {
        SpareSettingPage *spares = nullptr;
        QWidget *card = nullptr;
        if (!app.reachedWhileWorking([&] {
                return raidPageShown(app) && (spares = showSpares(app)) && spares->raidBlocks().size() == 1
                    && (card = spares->availableBlock()->findChild<QWidget *>(
                            QStringLiteral("card_%1").arg(disk - 1)));
            }))
            return nullptr;
        auto *setAs = card->findChild<Qcommon::PushButton *>("setAs");
        if (!setAs || !setAs->menu())
            return nullptr;
        for (QAction *action : setAs->menu()->actions()) {
            if (action->text() == QLatin1String("Enclosure Spare")) {
                action->trigger();
                return spares->applyButton()->isEnabled() ? spares : nullptr;
            }
        }
        return nullptr;
    }

    /// An answer for what follows Apply's question: the waiting dialog is waited out while @p app works
    /// (what it says under its line goes to @p notes), a box's texts go to @p texts.
    static DialogAnswerer::Answer waitOrKeep(JourneyApp &app, QStringList *texts, QStringList *notes)
    {
        return [&app, texts, notes](QDialog *dialog) {
            if (auto *waiting = qobject_cast<ApplyWaitingDialog *>(dialog)) {
                const bool released = app.reachedWhileWorking([waiting, notes] {
                    if (!waiting->note().isEmpty() && !notes->contains(waiting->note()))
                        *notes << waiting->note();
                    return waiting->isReleased();
                });
                return int(released ? QDialog::Rejected : QDialog::Accepted);
            }
            return JourneyApp::keepTexts(texts)(dialog);
        };
    }

private slots:
    void spareChangeIsToldAsItTurnedOut_data()
    {
        QTest::addColumn<Fault>("lost"); // how the answer is lost
        QTest::addColumn<bool>("linkGoes"); // and the enclosure never answers again
        QTest::addColumn<bool>("spare"); // what the enclosure holds in the end
        QTest::addColumn<int>("code"); // the row logged, 0 none
        QTest::addColumn<QString>("told");
        // The connection closes after the enclosure made the change, or before (also the one the network
        // stack opens to send it again); or the answer is held back and the link goes.
        QTest::newRow("taken, its answer lost")
            << Fault(Fault::Dropped, 1, kGlobalSpare) << false << true << 38
            << QStringLiteral("The enclosure answers again: it took the new settings.");
        QTest::newRow("not taken, its answer lost")
            << Fault(Fault::Dropped, 0, kGlobalSpare, -1) << false << false << 40
            << QStringLiteral("did not take the new spare disk settings.");
        QTest::newRow("silent past its wait")
            << Fault(Fault::Delay, 600000, kGlobalSpare) << true << true << 0
            << QStringLiteral("did not answer, so whether it made the change is not known yet.");
        // Another client makes disk 4 a spare as the request arrives, link up: the enclosure refuses, and
        // the refusal is told and logged as one, though the disk is a spare now.
        QTest::newRow("refused, another client made it a spare")
            << Fault(Fault::Before, 0, kGlobalSpare) << false << true << 40
            << QStringLiteral("did not take the new spare disk settings.");
    }

    // Disk 4 becomes an enclosure spare and the answer of the enclosure is lost on its way: what it
    // holds is read once it answers again, logged and told as it turned out; one silent past the change's
    // own wait is told not known yet, its departure logged, and told and logged as it turned out once it
    // answers after all. A refusal is no lost answer: it is told and logged as refused, and the page shows
    // what the enclosure keeps.
    void spareChangeIsToldAsItTurnedOut()
    {
        QFETCH(Fault, lost);
        QFETCH(bool, linkGoes);
        QFETCH(bool, spare);
        QFETCH(int, code);
        QFETCH(QString, told);
        const auto held = raid5Enclosure();
        LoopbackController &enclosure = *held;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        SpareSettingPage *spares = enclosureSpareChosen(app, 4);
        QVERIFY(spares);
        const int from = app.loggedCodes().size();

        if (lost.kind == Fault::Before)
            lost.action = [&enclosure] {
                enclosure.sim()->withState(
                    [](EnclosureSim &sim) { sim.storage.disks[4].globalSpare = true; });
            };
        enclosure.sim()->injectFault(lost);
        QObject context;
        if (linkGoes)
            connect(enclosure.sim(), &EnclosureSim::requestReceived, &context, [&](const QString &key) {
                if (key.contains(kGlobalSpare))
                    enclosure.setPlugged(false);
            });
        QStringList texts;
        QStringList notes;
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        app.answers().enqueue(waitOrKeep(app, &texts, &notes));
        app.answers().enqueue(waitOrKeep(app, &texts, &notes));
        app.answers().enqueue(waitOrKeep(app, &texts, &notes));
        spares->applyButton()->click();
        JOURNEY_VERIFY(app, !texts.isEmpty());
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(told), qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(isEnclosureSpare(enclosure, 4), spare);
        const QList<int> codes = app.loggedCodes(from);
        QCOMPARE(codes.count(38), code == 38 ? 1 : 0);
        QCOMPARE(codes.count(40), code == 40 ? 1 : 0);
        // The wait said what it waited for while the enclosure could not be reached.
        const QString awaited
            = QStringLiteral("KV-518CT-Office #1 cannot be reached. Zelk Halvenor waits for it "
                             "to answer again and then tells what happened.");
        QCOMPARE(notes, linkGoes ? QStringList { awaited } : QStringList {});
        if (linkGoes) {
            JOURNEY_VERIFY(app, app.loggedCodes(from).contains(2));
            // Back, what it holds is told and logged once.
            enclosure.setPlugged(true);
            JOURNEY_VERIFY(app,
                           texts.contains(QStringLiteral(
                               "KV-518CT-Office #1 answers again, and it shows the new spare disks.")));
            JOURNEY_POLLS(app, 2);
            QCOMPARE(app.loggedCodes(from).count(38), 1);
            QCOMPARE(texts.filter(QStringLiteral("answers again, and it")).size(), 1);
        } else // the page shows the role the enclosure keeps
            JOURNEY_COMPARE(app, cardDisks(spares->enclosureBlock()),
                            spare ? QList<int> { 4 } : QList<int> {});
        app.answers().clearAnswers();
    }

    // The question of Apply stands open when the enclosure's link goes: it closes as the page does, says
    // that the enclosure left, and whatever is clicked, nothing is sent nor logged.
    void questionClosesWithItsEnclosure()
    {
        const auto held = raid5Enclosure();
        LoopbackController &enclosure = *held;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        SpareSettingPage *spares = enclosureSpareChosen(app, 4);
        QVERIFY(spares);

        bool closedItself = false;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *box = qobject_cast<MessageBoxBase *>(dialog);
            enclosure.setPlugged(false);
            closedItself
                = box && app.reachedWhileWorking([box] { return box->clickedButton == QMessageBox::No; });
            // Yes, clicked the moment the enclosure left: nothing comes of it.
            return JourneyApp::clickButton(QStringLiteral("Yes"))(dialog);
        });
        QStringList texts;
        app.answers().enqueue(JourneyApp::keepTexts(&texts));
        const int from = app.loggedCodes().size();
        spares->applyButton()->click();
        QVERIFY(closedItself);
        QVERIFY2(texts.join(QLatin1Char(' '))
                     .contains(QStringLiteral(
                         "KV-518CT-Office #1 is no longer connected, so nothing was changed.")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        JOURNEY_VERIFY(app, app.loggedCodes(from).contains(2));
        QVERIFY(enclosure.sim()->requestsTo(kGlobalSpare).isEmpty());
        QVERIFY(!app.loggedCodes(from).contains(40) && !app.loggedCodes(from).contains(38));
    }

    void groupMembersAreNoDedicatedSpares()
    {
        LoopbackController enclosure(hddEnclosure(false));
        // RAID 5 on disks 1, 3 and 5 after an earlier group was removed: RAID id 2, RAID slot 1, and
        // "RAID Group 1" on every page.
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addPool(0, { 8 });
            sim.storage.pools.removeFirst();
            const int pool = sim.storage.addPool(5, { 1, 3, 5 });
            sim.storage.addLun(pool, QStringLiteral("LUN_2"), 500);
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        app.window()->resize(kFirstSize);
        JOURNEY_VERIFY(app, raidPageShown(app));
        QCOMPARE(app.window()->deviceInfo(0).raidPorts[1].valid, 1);
        SpareSettingPage *spares = nullptr;
        JOURNEY_VERIFY(app, (spares = showSpares(app)) && spares->raidBlocks().size() == 1);
        QCOMPARE(spares->findChild<QComboBox *>()->itemText(1), QStringLiteral("RAID Group 1"));

        // The group's block: no dedicated spare, and its members as members.
        QGroupBox *block = spares->raidBlocks().first();
        auto *dedicated = block->findChild<QWidget *>(QStringLiteral("dedicatedRow"));
        auto *members = block->findChild<QWidget *>(QStringLiteral("memberStrip"));
        QVERIFY(dedicated && members);
        QCOMPARE(cardDisks(dedicated), QList<int> {});
        QVERIFY(dedicated->findChild<QLabel *>(QStringLiteral("noDedicatedSpares"))->isVisible());
        QCOMPARE(cardDisks(members), (QList<int> { 1, 3, 5 }));
        QCOMPARE(block->findChild<QLabel *>(QStringLiteral("membersCaption"))->text(),
                 QStringLiteral("Member Disks"));
        // The page fits the window: Apply and Cancel in sight, the tabs never scrolled away (once the
        // window's layout has settled).
        QTest::qWait(300);
        QVERIFY(inSight(app, spares->applyButton()));
        QVERIFY(inSight(app, spares->cancelButton()));

        // Disk 7 becomes the group's dedicated spare; the event names the group as the pages do.
        QAction *toGroup = nullptr;
        JOURNEY_VERIFY(app, (toGroup = spareChoice(spares, 7, QStringLiteral("Dedicated: RAID Group 1"))));
        toGroup->trigger();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        spares->applyButton()->click();
        QList<int> spareSlots;
        enclosure.sim()->withState(
            [&](EnclosureSim &sim) { spareSlots = sim.storage.pools.first().members.first().spareSlots; });
        QCOMPARE(spareSlots, QList<int> { 7 });
        QVector<_EVENTLOG_DATA> rows;
        app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        int logged = -1;
        for (const _EVENTLOG_DATA &row : rows)
            logged = row.MsgID == 42 && logged < 0 ? row.RAIDSlotID : logged;
        QCOMPARE(logged, 1);
        JOURNEY_VERIFY(app,
                       spares->raidBlocks().size() == 1
                           && cardDisks(spares->raidBlocks().first()->findChild<QWidget *>(
                                  QStringLiteral("dedicatedRow")))
                               == QList<int> { 7 });
        QCOMPARE(cardDisks(spares->raidBlocks().first()->findChild<QWidget *>(QStringLiteral("memberStrip"))),
                 (QList<int> { 1, 3, 5 }));
    }

    void windowNeedsNoScrollBarAfterARemoval()
    {
        LoopbackController enclosure(hddEnclosure(true));
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        app.window()->resize(kFirstSize);
        JOURNEY_VERIFY(app, raidPageShown(app));
        QScrollBar *bar = app.window()->scrollArea()->verticalScrollBar();
        QTest::qWait(300);
        QVERIFY(!bar->isVisible());
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        QWidget *empty = app.mainPage()->subPage(MainPage::PageRaid, true);
        JOURNEY_VERIFY(app,
                       app.mainPage()->currentSubPage() == empty && !app.window()->isProgressWindowVisible());
        // The page with wrapped text in front: the window still fits, as it did with the group.
        JOURNEY_VERIFY(app, empty->isVisible());
        QTest::qWait(300);
        QVERIFY(!bar->isVisible());
        QVERIFY(inSight(app, app.mainPage()->tabButton(MainPage::PageRaid)));
    }

    // The user quits while the window waits for an enclosure that took a spare change and no longer
    // answers: the wait ends within seconds, not when the enclosure's minutes are up. A change still running
    // then is noted for the next start. Whichever way the user asks: the Exit, a close of the box or of the
    // window.
    void quitDuringTheWaitEndsItWithinSeconds_data()
    {
        QTest::addColumn<QString>("quitBy");
        // The tray's Exit, SIGTERM, log-out.
        QTest::newRow("exit") << "exit";
        // The window manager's close of the box (no tray icon here: the program ends).
        QTest::newRow("box closed") << "box";
        // The window manager's close of the window the box blocks, which Qt drops on its own.
        QTest::newRow("window closed") << "window";
    }

    void quitDuringTheWaitEndsItWithinSeconds()
    {
        QFETCH(QString, quitBy);
        const auto held = raid5Enclosure();
        LoopbackController &enclosure = *held;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        SpareSettingPage *spares = enclosureSpareChosen(app, 4);
        QVERIFY(spares);
        // Its answer held back, as by an enclosure whose link went without a word: the request waits for the
        // client's time-out, a minute.
        enclosure.sim()->injectFault(Fault(Fault::Delay, 600000, kGlobalSpare));
        QElapsedTimer waited;
        qint64 quitAt = -1; // on the application's clock
        bool quit = false;
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        app.answers().enqueue([&](QDialog *dialog) {
            ApplyWaitingDialog *waiting = JourneyApp::waitingBoxShown(dialog);
            if (!waiting)
                return int(QDialog::Rejected);
            QTimer::singleShot(500, app.window(), [&, waiting] {
                waited.start();
                // Each thread's step at most 10 ms from here on, so that the clock tells the exit's own time.
                app.clock().setMaxStepMs(10);
                quitAt = app.clock().monotonicMs();
                if (quitBy == QLatin1String("exit")) {
                    app.window()->doExit();
                } else if (quitBy == QLatin1String("box")) {
                    waiting->close();
                } else {
                    // As the X server hands it over: the window's close, while the box blocks it.
                    const quint32 protocols = 301, deletion = 302;
                    RuriRerDialog *window = app.window();
                    BlockedWindowClose filter(
                        window, [window] { window->closeByUser(); }, protocols, deletion);
                    xcb_client_message_event_t request {};
                    request.response_type = XCB_CLIENT_MESSAGE;
                    request.format = 32;
                    request.window = quint32(window->winId());
                    request.type = protocols;
                    request.data.data32[0] = deletion;
                    long result = 0;
                    QAbstractEventDispatcher::instance()->filterNativeEvent(
                        QByteArrayLiteral("xcb_generic_event_t"), &request, &result);
                    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
                }
                quit = Qcommon::DialogPresenter::exitBegun();
            });
            const bool ended
                = app.reachedWhileWorking([&] { return quit || waiting->isReleased(); }, 5 * kLongMs);
            return int(ended ? QDialog::Rejected : QDialog::Accepted);
        });
        const auto restore = qScopeGuard([&] {
            Qcommon::DialogPresenter::setExitBegun(false);
            app.answers().clearAnswers();
            // The exit quit the application: without a turn of its loop every later event loop, the next
            // row's too, would end at once.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        });
        spares->applyButton()->click();
        const qint64 took = app.clock().monotonicMs() - quitAt;
        QVERIFY(quit);
        // Seconds, where the enclosure's answer would have been waited for two minutes or more.
        QVERIFY2(waited.elapsed() < 30000, qPrintable(QString::number(waited.elapsed())));
        // The exit's waits ran against its one deadline: two seconds at most (and the last step of each
        // thread that waited meanwhile), whatever its bounds.
        QVERIFY2(took <= 2000 + 100, qPrintable(QString::number(took)));
        QVERIFY(!app.window()->isVisible());
        // The change was cut as it waited for its answer: the next start reads disk 4's role from the
        // enclosure.
        const QList<CutChange> noted = CutChanges::take();
        QCOMPARE(noted.size(), 1);
        QCOMPARE(noted.first().kind, CutChange::Kind::Spares);
        QCOMPARE(noted.first().name, QStringLiteral("KV-518CT-Office #1"));
        QCOMPARE(noted.first().spares().size(), 1);
        QCOMPARE(noted.first().spares().first().code, 38u);
        QCOMPARE(noted.first().spares().first().diskSlot, 3);
        // Told: it stays on disk no longer, and the next row's start finds none.
        CutChanges::keep({});
        // Its request was cut by the exit, not left to its minute's time-out: the change's thread ends now,
        // and the window can be taken down.
        JOURNEY_COMPARE(app, ApplyHelper::abandonedRuns(), 0);
        enclosure.sim()->clearFaults();
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtSpares)
#include "tst_journey_ct_spares.moc"
