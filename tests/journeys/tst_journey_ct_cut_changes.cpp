// A change of a controller enclosure cut by its link or its restart, on the real window: the link goes as the
// enclosure takes the change (its answer lost) or right after it answered, or the enclosure restarts as it
// takes it, and it is back after 5, 20 or 60 seconds of the poller's. Whatever report reads the enclosure
// again, the change is judged by what it lists then: the progress closes at once with the outcome, and its
// row is written once, beside the enclosure's departure and return.
#include "CTManagerTables.h"
#include "TestMain.h"

#include "ApplyHelper.h"
#include "BuzzerSetting.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "DeviceNaming.h"
#include "DiskInfoPage.h"
#include "DiskWorker.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PrioritySetting.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "RuriRerSettings.h"
#include "StateMonitorThread.h"
#include "TempAlertSetting.h"
#include "UpgradeRaid.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

/// Real time the poller's thread is held at most for the test's own step (see ComesBack): a hold, not a
/// verdict.
constexpr int kHoldMs = 60000;
constexpr int kConnected = 1;
constexpr int kDisconnected = 2;
constexpr int kNotAnswering = 124;

/// What cuts a change: the link going as the enclosure takes it (its answer lost), once it answered, or once
/// the window shows it running (a task); or the enclosure's restart as it takes it; or the link going as the
/// request arrives, before the enclosure takes it.
enum Cut { AnswerLost, Answered, ShownRunning, EndedAway, Restart, NotTaken };
const char *const kCutNames[]
    = { "answer lost", "answered", "shown running", "ended while away", "restart", "not taken" };

/// Ends what cut an enclosure off (its link brought back, its restart over) once the poller has waited
/// @p seconds of its clock since it began, and holds the poller then until the program can find the enclosure
/// again: the seconds are the poller's own (a rescan's retries wait one each), whatever the machine's speed.
/// Where @p until is given, the poller is held before that until it is true (bounded): its waits do not move
/// the clock on meanwhile.
class ComesBack
{
public:
    ComesBack(JourneyApp &app, LoopbackController &enclosure, Cut cut, int seconds,
              const std::atomic<bool> *until = nullptr)
        : m_app(app)
    {
        auto waited = std::make_shared<std::atomic<qint64>>(0);
        auto back = std::make_shared<std::atomic<bool>>(false);
        CZELKRaidAPI *api = app.api();
        const qint64 due = qint64(seconds) * 1000;
        const bool restart = cut == Restart;
        app.clock().watchThread(
            &app.window()->stateMonitor(),
            [&enclosure, api, waited, back, due, restart, until, beforeBack = m_whileAway](qint64 ms) {
                const bool away = restart ? enclosure.isRestarting() : !enclosure.isPlugged();
                if ((!away && waited->load() == 0) || back->load())
                    return;
                *waited += ms;
                if (waited->load() < due)
                    return;
                *back = true;
                QElapsedTimer held;
                held.start();
                while (until && !until->load() && held.elapsed() < kHoldMs)
                    QThread::msleep(5);
                if (*beforeBack)
                    (*beforeBack)();
                if (restart) {
                    enclosure.endRestart();
                    return;
                }
                enclosure.setPlugged(true);
                // Found on its link again before the poller looks next; bounded, so that a fault shows as a
                // failed check, not a hang.
                for (int i = 0; i < 3000 && !api->getCTDevIPPortInfo().contains(enclosure.address()); ++i)
                    QThread::msleep(10);
            });
        switch (cut) {
        case Restart:
            m_cut = [&enclosure](const QString &key) { enclosure.restartAt(key); };
            m_over = [&enclosure] { return enclosure.timesRestarted() == 1 && !enclosure.isRestarting(); };
            break;
        case ShownRunning:
        case EndedAway:
            m_over = [&enclosure] { return enclosure.timesUnplugged() == 1 && enclosure.isPlugged(); };
            break;
        default:
            m_cut = [&enclosure, cut](const QString &key) {
                enclosure.cutLinkAt(key,
                                    cut == AnswerLost     ? LoopbackController::Cut::AnswerLost
                                        : cut == NotTaken ? LoopbackController::Cut::BeforeItIsTaken
                                                          : LoopbackController::Cut::AfterTheAnswer);
            };
            m_over = [&enclosure] { return enclosure.timesUnplugged() == 1 && enclosure.isPlugged(); };
            break;
        }
    }
    ~ComesBack() { m_app.clock().watchThread(nullptr, nullptr); }
    ComesBack(const ComesBack &) = delete;
    ComesBack &operator=(const ComesBack &) = delete;

    /// Cuts the next request whose key contains @p key (not for a cut once a task is shown running).
    void cutAt(const QString &key) const
    {
        if (m_cut)
            m_cut(key);
    }
    /// The enclosure was cut off and is back.
    bool over() const { return m_over(); }
    /// @p change is made on the enclosure just before it is back (what went on while it was away).
    void whileAway(std::function<void()> change) { *m_whileAway = std::move(change); }

private:
    std::shared_ptr<std::function<void()>> m_whileAway = std::make_shared<std::function<void()>>();
    JourneyApp &m_app;
    std::function<void(const QString &)> m_cut;
    std::function<bool()> m_over;
};

/// A RAID 6 group over bays 1-4 with its volume, beside free disks.
void makeRaid6(LoopbackController &enclosure)
{
    enclosure.sim()->withState([](EnclosureSim &sim) {
        sim.storage.addLun(sim.storage.addPool(6, { 1, 2, 3, 4 }), QStringLiteral("LUN_1"), 500);
    });
}

/// Whether the progress of a RAID change cut by @p cut for @p seconds tells the enclosure disconnected: it
/// waits 30 s for an enclosure gone from its link. A restarting one stays on its link and listed by
/// discovery: it is not answering, not gone, and its change is told as it lists it once it answers again.
bool toldDisconnected(Cut cut, int seconds)
{
    return cut != Restart && seconds >= 30;
}

int pools(LoopbackController &enclosure)
{
    int count = 0;
    enclosure.sim()->withState([&](EnclosureSim &sim) { count = sim.storage.pools.size(); });
    return count;
}

/// @p codes without the enclosure's departure and return. Those come as a pair, in that order, where the
/// program missed the enclosure (@p missed: a rebuild of its registry did not find it, however soon one found
/// it again), and not at all where it never did (a look the link cut after the enclosure answered its
/// registration keeps it registered as last read); their place depends on where the link is cut. @p paired
/// tells which.
QList<int> withoutAway(const QList<int> &codes, bool missed, bool *paired)
{
    QList<int> rest;
    QList<int> away;
    for (int code : codes)
        (code == kConnected || code == kDisconnected ? away : rest) << code;
    *paired = away == (missed ? QList<int> { kDisconnected, kConnected } : QList<int>());
    return rest;
}

/// Answers the boxes the window shows from now on: a message box's texts kept in @p boxes, a waiting box left
/// open until its work ends; @p awaitedTold once it said that it waits for the enclosure to answer again.
DialogAnswerer::Answer keepOrWaitOut(JourneyApp &app, QStringList *boxes, std::atomic<bool> *awaitedTold)
{
    return [&app, boxes, awaitedTold](QDialog *dialog) {
        if (ApplyWaitingDialog *waiting = JourneyApp::waitingBoxShown(dialog)) {
            // Not released while the window works on: the test's own checks then fail on what was (not) told.
            const bool released = app.reachedWhileWorking([waiting, awaitedTold] {
                if (waiting->note()
                    == QStringLiteral("KV-518CT-Office #1 cannot be reached. Zelk Halvenor waits for it "
                                      "to answer again and then tells what happened."))
                    *awaitedTold = true;
                return waiting->isReleased();
            });
            return int(released ? QDialog::Rejected : QDialog::Accepted);
        }
        return JourneyApp::keepTexts(boxes)(dialog);
    };
}

/// What a box says of a change whose outcome waits for its enclosure to answer again.
QString awaitedWords()
{
    return QStringLiteral("did not answer, so whether it made the change is not known yet");
}

/// Answers the boxes the window shows from now on as keepOrWaitOut() does; @p waitedOut once one said that
/// the change's outcome waits for its enclosure, @p onWaitedOut run just before.
void keepUntilWaitedOut(JourneyApp &app, QStringList *boxes, std::atomic<bool> *awaitedTold,
                        std::atomic<bool> *waitedOut, const std::function<void()> &onWaitedOut = {})
{
    for (int i = 0; i < 8; ++i) {
        app.answers().enqueue([&app, boxes, awaitedTold, waitedOut, onWaitedOut](QDialog *dialog) {
            const int result = keepOrWaitOut(app, boxes, awaitedTold)(dialog);
            if (!*waitedOut && !boxes->filter(awaitedWords()).isEmpty()) {
                if (onWaitedOut)
                    onWaitedOut();
                *waitedOut = true;
            }
            return result;
        });
    }
}

/// The group a change of it is made on: RAID 5 over bays 1-3 to be migrated to RAID 6 by disks 4 and 5,
/// else RAID 6 over bays 1-4, to be expanded by disk 5 or, its members larger than it was built for, in place
/// ("replace one by one"). Its tasks move on only when told.
void makeGroupFor(LoopbackController &enclosure, const QString &change)
{
    if (change == QLatin1String("migration"))
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(5, { 1, 2, 3 }), QStringLiteral("LUN_1"), 500);
        });
    else
        makeRaid6(enclosure);
    enclosure.sim()->withState([&change](EnclosureSim &sim) {
        if (change == QLatin1String("replace one by one"))
            sim.storage.pools.first().members.first().sizedBytes /= 2;
        sim.storage.taskMsPerPercent = 0;
    });
}

/// The RAID page's action that opens the dialog sending the group's @p change.
QString actionOf(const QString &change)
{
    return change == QLatin1String("replace one by one") ? QStringLiteral("Replace Disks One by One")
                                                         : QStringLiteral("RAID Expand/Migrate");
}

/// Answers the dialog of the group's @p change (as makeGroupFor() made the group) by sending it (@p sending
/// the dialog, @p sent then), and its question with Yes.
void sendGroupChange(JourneyApp &app, const QString &change, QPointer<QDialog> *sending, bool *sent)
{
    if (change == QLatin1String("replace one by one")) {
        app.answers().enqueue([sending, sent](QDialog *dialog) {
            auto *replace = qobject_cast<ReplaceDisksOneByOneDlg *>(dialog);
            if (!replace || !replace->expandButton()->isEnabled())
                return int(QDialog::Rejected);
            *sending = dialog;
            *sent = true;
            replace->expandButton()->click();
            return replace->result();
        });
    } else {
        const bool migration = change == QLatin1String("migration");
        app.answers().enqueue([sending, sent, migration](QDialog *dialog) {
            auto *upgrade = qobject_cast<UpgradeRaid *>(dialog);
            if (!upgrade || !chooseAddedDisks(upgrade, migration ? QList<int> { 3, 4 } : QList<int> { 4 }))
                return int(QDialog::Rejected);
            for (Qcommon::RadioBox *choice : upgrade->choices()) {
                if (migration && upgrade->choiceType(choice) == RURIRER_RAIDTYPE_RAID6)
                    choice->click();
            }
            *sending = dialog;
            *sent = true;
            upgrade->applyButton()->click();
            return upgrade->result();
        });
    }
    app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
}

/// The kinds of the changes the settings file keeps for a later look or the next start, as a kill leaves
/// it: read from a copy, which no store of this process shares a cache with.
QList<int> keptKinds()
{
    QTemporaryDir copy;
    const QString path = copy.filePath(QStringLiteral("copy.conf"));
    QList<int> kinds;
    if (!QFile::copy(RuriRerSettings::getInstance()->settingsStore.filePath(), path))
        return kinds;
    for (const QVariant &kept :
         QSettings(path, QSettings::IniFormat).value(QStringLiteral("CutChanges")).toList())
        kinds << int(CutChange::fromVariant(kept).kind);
    return kinds;
}

} // namespace

class TestJourneyCtCutChanges : public QObject
{
    Q_OBJECT

    static void cuts()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("seconds");
        for (int seconds : { 5, 20, 60 }) {
            for (int cut : { AnswerLost, Answered, Restart })
                QTest::addRow("%s, back after %d s", kCutNames[cut], seconds) << cut << seconds;
        }
    }

    /// Keeps the title and texts of every box the window shows from now on in @p boxes. A box that says the
    /// enclosure was disconnected waits for it: it is left open, as by a user away from the desk, until the
    /// window closes it (bounded), which @p gaveWay tells.
    static void keepBoxes(JourneyApp &app, QStringList *boxes, bool *gaveWay = nullptr)
    {
        for (int i = 0; i < 8; ++i) {
            app.answers().enqueue([&app, boxes, gaveWay](QDialog *dialog) {
                const int from = boxes->size();
                const int clicked = JourneyApp::keepTexts(boxes)(dialog);
                if (!gaveWay || boxes->mid(from).filter(QStringLiteral(" was disconnected while ")).isEmpty())
                    return clicked;
                bool closed = false;
                const QMetaObject::Connection done
                    = QObject::connect(dialog, &QDialog::finished, [&closed] { closed = true; });
                *gaveWay = app.reachedWhileWorking([&closed] { return closed; });
                QObject::disconnect(done);
                return *gaveWay ? dialog->result() : clicked;
            });
        }
    }

    /// Whether @p boxes, as kept, told @p texts and nothing else, in that order.
    static bool toldOnly(const QStringList &boxes, const QStringList &texts)
    {
        // A box's sentences, not its title.
        QStringList told;
        for (const QString &text : boxes) {
            if (text.contains(QLatin1Char('.')))
                told << text;
        }
        if (told.size() != texts.size())
            return false;
        for (int i = 0; i < told.size(); ++i) {
            if (!told.at(i).contains(texts.at(i)))
                return false;
        }
        return true;
    }

    /// The change whose rows are @p codes (its start, done, failed) ended done, told once in the rows after
    /// the first @p from and by the boxes @p texts alone (kept in @p boxes), also after the poller's next
    /// passes.
    static void expectToldOnce(JourneyApp &app, LoopbackController &enclosure, const QStringList &boxes,
                               const QStringList &texts, const QList<int> &codes, int from)
    {
        JOURNEY_VERIFY2(app, app.showsDashboard(1) && toldOnly(boxes, texts), boxes.join(QLatin1Char('|')));
        JOURNEY_POLLS(app, 2);
        const QList<int> logged
            = app.loggedCodesAmong(QList<int> { kConnected, kDisconnected } + codes, from);
        const bool missed = app.api()->timesAway(enclosure.serial()) > 0;
        bool paired = false;
        QVERIFY2(withoutAway(logged, missed, &paired) == codes.mid(0, 2) && paired,
                 qPrintable(JourneyApp::codesText(logged) + (missed ? " (missed)" : "")));
        QVERIFY2(toldOnly(boxes, texts), qPrintable(boxes.join(QLatin1Char('|'))));
    }

    /// A restart long enough to cross the looks' bound is told not answering (124), never disconnected: the
    /// enclosure stayed on its link.
    static void expectNotAnsweringOnRestart(JourneyApp &app, Cut cut, int seconds, int from)
    {
        if (cut != Restart)
            return;
        const QList<int> logged = app.loggedCodes(from);
        QVERIFY2(!logged.contains(kDisconnected), qPrintable(JourneyApp::codesText(logged)));
        if (seconds >= 30)
            QVERIFY2(logged.contains(kNotAnswering), qPrintable(JourneyApp::codesText(logged)));
    }

private slots:
    // RAID 6 over bays 1-4 removed; back within the 30 s the poller waits for it, the progress ends as the
    // enclosure lists it; later, the departure was told, and its return concludes the removal: the box that
    // said it was disconnected, left open, closes by itself as that box takes its place.
    void removalCut_data() { cuts(); }
    void removalCut()
    {
        QFETCH(int, cut);
        QFETCH(int, seconds);
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        // The enclosure numbers it 4 (three groups were made and removed before); the window names it
        // RAID Group 1.
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.skipPoolIds(3); });
        makeRaid6(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const int before = app.loggedCodes().size();

        ComesBack back(app, enclosure, Cut(cut), seconds);
        back.cutAt(QStringLiteral("pool_roaming"));
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QStringList boxes;
        bool gaveWay = false;
        keepBoxes(app, &boxes, &gaveWay);
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        JOURNEY_VERIFY(app, back.over());
        QCOMPARE(pools(enclosure), 0);

        // Ended with the enclosure's list, never waiting out the progress's time-out (its ticks keep their
        // real pace: minutes).
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(36));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        const QStringList texts = !toldDisconnected(Cut(cut), seconds)
            ? QStringList()
            : QStringList {
                  QStringLiteral("KV-518CT-Office #1 was disconnected while the RAID group was being "
                                 "removed."),
                  QStringLiteral("KV-518CT-Office #1 is connected again, and it shows that the RAID "
                                 "group was removed.")
              };
        expectToldOnce(app, enclosure, boxes, texts, { 35, 36, 37 }, before);
        // The box that waited for the enclosure closed by itself as the outcome came.
        QCOMPARE(gaveWay, toldDisconnected(Cut(cut), seconds));
        expectNotAnsweringOnRestart(app, Cut(cut), seconds, before);
        // Its rows name the group as the window named it, however late the removal's end is read.
        for (const _EVENTLOG_DATA &row : app.loggedRows(before)) {
            if (row.MsgID == 35 || row.MsgID == 36)
                QVERIFY2(row.RAIDSlotID == 1,
                         qPrintable(QStringLiteral("%1: RAID Group %2").arg(row.MsgID).arg(row.RAIDSlotID)));
        }
    }

    // The removal's request is lost on its way (the connection drops before the enclosure takes it): the
    // group is still listed when the enclosure is read again, and the progress ends at once with that
    // outcome, not at its time-out. The enclosure never left: it is told answering again, not connected.
    void removalLostBeforeItWasTakenIsToldNotMade()
    {
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        makeRaid6(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const int before = app.loggedCodes().size();

        // Every try of it: the client sends a dropped request again.
        enclosure.sim()->injectFault(EnclosureSimulation::Fault(EnclosureSimulation::Fault::Dropped, 0,
                                                                QStringLiteral("pool_roaming"), -1));
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QStringList boxes;
        keepBoxes(app, &boxes);
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        JOURNEY_VERIFY(app, !enclosure.sim()->requestsTo(QStringLiteral("pool_roaming")).isEmpty());
        QCOMPARE(pools(enclosure), 1);

        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        JOURNEY_POLLS(app, 2);
        const QList<int> logged = app.loggedCodesAmong({ 35, 36, 37 }, before);
        QVERIFY2(logged == QList<int>({ 35, 37 }), qPrintable(JourneyApp::codesText(logged)));
        QVERIFY2(
            toldOnly(boxes,
                     { QStringLiteral("KV-518CT-Office #1 answers again, and it still shows the RAID group. "
                                      "Please try again.") }),
            qPrintable(boxes.join(QLatin1Char('|'))));
    }

    // RAID 5 over bays 1-3 created: the group the enclosure made is told made once, and reminded of; a box
    // that said it was disconnected, left open, closes by itself as the reminder comes.
    void creationCut_data() { cuts(); }
    void creationCut()
    {
        QFETCH(int, cut);
        QFETCH(int, seconds);
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard(1));
        MainPage *page = app.mainPage();
        auto *empty = qobject_cast<CreateRAIDPage *>(page->subPage(MainPage::PageRaid, true));
        JOURNEY_VERIFY(app, empty && page->currentSubPage() == empty);
        const int before = app.loggedCodes().size();

        ComesBack back(app, enclosure, Cut(cut), seconds);
        back.cutAt(QStringLiteral("pool_mgmt_set"));
        app.answers().enqueue([&app](QDialog *dialog) {
            auto *creation = qobject_cast<CreateRAID *>(dialog);
            if (!creation || !chooseGroup(creation, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }))
                return int(QDialog::Rejected);
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            creation->createButton()->click();
            return creation->result();
        });
        empty->createButton()->click();
        QStringList boxes;
        bool gaveWay = false;
        keepBoxes(app, &boxes, &gaveWay);
        JOURNEY_VERIFY(app, back.over());
        QCOMPARE(pools(enclosure), 1);

        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(33));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        QStringList texts;
        if (toldDisconnected(Cut(cut), seconds))
            texts << QStringLiteral(
                "KV-518CT-Office #1 was disconnected while the RAID group was being created.");
        texts << QStringLiteral(
            "Created RAID group \"KV-518CT-Office #1 RAID Group 1\" on KV-518CT-Office #1.");
        expectToldOnce(app, enclosure, boxes, texts, { 32, 33, 34 }, before);
        QCOMPARE(gaveWay, toldDisconnected(Cut(cut), seconds));
        expectNotAnsweringOnRestart(app, Cut(cut), seconds, before);
    }

    // A change sent from a dialog whose answer the link lost (back after 5 s of the poller's): once the
    // enclosure answers again, the change is read from it. Made, it is told as made (no failure box, the row
    // a success writes and no failure row), whatever the way the dialog sends it: an option's apply (rename),
    // the resync priority's own thread, a RAID group's maintenance apply (expansion by disk 5, its start
    // logged as the enclosure runs it; expansion in place, as the guide to replacing disks one by one sends
    // it). The waiting box says meanwhile that it waits for the enclosure and then tells what happened: the
    // enclosure comes back once it said so, its thread's waits kept at a real pace until then, so that the
    // box comes long before that thread gives up, and what it promised is told once. An enclosure that
    // stays silent past the change's own wait ("past its wait": back only once the box said the outcome waits
    // for it) is followed by the window on, and the change told then in words and rows, once; a loaded
    // machine may take any row that way, and it is told so all the same.
    void lostAnswerIsReadFromTheEnclosure_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("seconds"); ///< the link's cut
        /// How far its task runs while the enclosure is away (percent): 100 ends it there, unseen.
        QTest::addColumn<int>("awayPercent");
        QTest::addColumn<bool>("pastItsWait");
        for (const bool past : { false, true }) {
            const char *suffix = past ? ", past its wait" : "";
            QTest::addRow("rename%s", suffix)
                << QStringLiteral("rename") << QStringLiteral("sys_servname") << 5 << 0 << past;
            QTest::addRow("resync priority%s", suffix)
                << QStringLiteral("priority") << QStringLiteral("raid_set_config_parameters") << 5 << 0
                << past;
            for (const char *task : { "expansion", "migration", "replace one by one" })
                QTest::addRow("%s%s", task, suffix)
                    << QString::fromLatin1(task) << QStringLiteral("pool_mgmt_set") << 5 << 0 << past;
            // The enclosure's hardware apply.
            for (const char *option : { "audio alert", "warning temperature" })
                QTest::addRow("%s%s", option, suffix)
                    << QString::fromLatin1(option) << QStringLiteral("hardware 1") << 5 << 0 << past;
        }
        // Away long enough to be told gone: the look that finds it again has no earlier one to compare with.
        QTest::newRow("expansion, run while gone")
            << QStringLiteral("expansion") << QStringLiteral("pool_mgmt_set") << 20 << 40 << false;
        // Away past the look's bound, the dialog's own wait still running; the task over while it was away.
        for (const char *task : { "expansion", "migration" }) {
            for (const int percent : { 0, 100 })
                QTest::addRow("%s, back after 60 s%s", task, percent == 100 ? ", ended while gone" : "")
                    << QString::fromLatin1(task) << QStringLiteral("pool_mgmt_set") << 60 << percent << false;
        }
        for (const char *option : { "audio alert", "warning temperature" })
            QTest::addRow("%s, back after 60 s", option)
                << QString::fromLatin1(option) << QStringLiteral("hardware 1") << 60 << 0 << false;
    }
    void lostAnswerIsReadFromTheEnclosure()
    {
        QFETCH(QString, change);
        QFETCH(QString, request);
        QFETCH(int, seconds);
        QFETCH(int, awayPercent);
        QFETCH(bool, pastItsWait);
        const bool migration = change == QLatin1String("migration");
        // An expansion in place, once every member of the group is larger than it was built for.
        const bool inPlace = change == QLatin1String("replace one by one");
        const bool groupTask = migration || inPlace || change == QLatin1String("expansion");
        const bool alert = change == QLatin1String("audio alert");
        const bool temperature = change == QLatin1String("warning temperature");
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        makeGroupFor(enclosure, change);
        const PoolBytes bytesBefore = PoolBytes::of(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const QString id = enclosure.serial();
        const int before = app.loggedCodes().size();

        std::atomic<bool> awaitedTold { false };
        std::atomic<bool> waitedOut { false };
        const bool priority = change == QLatin1String("priority");
        // The thread that follows the lost answer waits at a real pace, so that the enclosure comes back long
        // before it gives up.
        if (priority)
            app.clock().setRealWaitCapFor("UpdatePrioritySettingThread", 100);
        else if (!pastItsWait)
            app.clock().setRealWaitCapFor("ApplyThread", 100);
        ComesBack back(app, enclosure, AnswerLost, seconds, pastItsWait ? &waitedOut : &awaitedTold);
        if (awayPercent > 0)
            back.whileAway([&enclosure, awayPercent] {
                enclosure.sim()->withState(
                    [awayPercent](EnclosureSim &sim) { sim.storage.advanceTasks(awayPercent); });
            });
        back.cutAt(request);
        // The dialog that sends it; its outcome is told before it goes.
        QPointer<QDialog> sending;
        bool sent = false;
        if (change == QLatin1String("rename")) {
            app.answers().enqueue([&sending, &sent](QDialog *dialog) {
                auto *naming = qobject_cast<DeviceNaming *>(dialog);
                if (!naming)
                    return int(QDialog::Rejected);
                naming->nameField()->setText(QStringLiteral("Desk-B"));
                sending = dialog;
                sent = true;
                naming->applyClicked();
                return naming->result();
            });
        } else if (change == QLatin1String("priority")) {
            app.answers().enqueue([&app, &sending, &sent](QDialog *dialog) {
                auto *setting = qobject_cast<PrioritySetting *>(dialog);
                if (!setting)
                    return int(QDialog::Rejected);
                setting->priorityList()->setCurrentIndex(2); // High
                sending = dialog;
                sent = true;
                setting->applyButton()->click();
                return app.reachedWhileWorking([setting] { return !setting->isUpdating(); })
                    ? setting->result()
                    : int(QDialog::Rejected);
            });
        } else if (alert || temperature) {
            app.answers().enqueue([&sending, &sent, alert](QDialog *dialog) {
                auto *setting = qobject_cast<RuriRerFrameDialog *>(dialog);
                if (auto *buzzer = qobject_cast<BuzzerSetting *>(dialog); buzzer && alert)
                    buzzer->offChoice()->click();
                else if (auto *threshold = qobject_cast<TempAlertSetting *>(dialog); threshold && !alert)
                    threshold->field()->setText(QStringLiteral("55"));
                else
                    return int(QDialog::Rejected);
                sending = dialog;
                sent = true;
                setting->applyButton()->click();
                return setting->result();
            });
        } else {
            sendGroupChange(app, change, &sending, &sent);
        }
        QStringList boxes;
        const CutChange::Kind kind = change == QLatin1String("rename") ? CutChange::Kind::Rename
            : priority                                                 ? CutChange::Kind::ResyncPriority
            : alert                                                    ? CutChange::Kind::AudioAlert
            : temperature                                              ? CutChange::Kind::WarningTemperature
            : migration                                                ? CutChange::Kind::Migration
            : inPlace                                                  ? CutChange::Kind::InPlaceExpansion
                                                                       : CutChange::Kind::Expansion;
        bool keptWhileAwaited = false;
        // A kill from now on leaves it to the next start.
        keepUntilWaitedOut(app, &boxes, &awaitedTold, &waitedOut,
                           [&keptWhileAwaited, kind] { keptWhileAwaited = keptKinds().contains(int(kind)); });
        if (change == QLatin1String("rename") || alert) {
            QVERIFY(
                chooseEnclosureAction(app, alert ? QStringLiteral("Edit Alert") : QStringLiteral("Rename")));
        } else if (temperature) {
            emit app.window()->tempAlertSetting(id);
        } else {
            QVERIFY(chooseRaidAction(raidPageShown(app), 0,
                                     priority ? QStringLiteral("Edit Resync Priority") : actionOf(change)));
        }
        JOURNEY_VERIFY(app, sent && back.over());
        // The waiting box said what it waited for, and so that it tells what happened.
        if (!pastItsWait)
            QVERIFY(awaitedTold);
        JOURNEY_VERIFY(app, !sending);

        // Made, as the enclosure shows it once it answers again.
        _CONTROLLER_INFO shown;
        if (change == QLatin1String("rename")) {
            JOURNEY_COMPARE(app, app.api()->getEnclosureName(id), QStringLiteral("Desk-B"));
        } else if (alert || temperature) {
            const QString key
                = alert ? QStringLiteral("buzzer/enable") : QStringLiteral("Smart_Fan/SysTempWarnT");
            QString held;
            enclosure.sim()->withState([&](EnclosureSim &sim) { held = sim.hardware.value(key); });
            QCOMPARE(held, alert ? QStringLiteral("0") : QStringLiteral("55"));
            // Its row, as the dialog writes it once the setting is taken (the audio alert's has none).
            if (temperature)
                JOURNEY_VERIFY(app, app.loggedCodes(before).contains(60));
        } else if (change == QLatin1String("priority")) {
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(53));
            QVERIFY(app.api()->getControllerInfo(id, shown));
            QCOMPARE(PrioritySetting::mappedPriority(shown.raidPorts[0].resyncPriority), 4);
        } else if (inPlace) {
            bool expanding = false;
            enclosure.sim()->withState([&](EnclosureSim &sim) {
                expanding = sim.storage.pools.first().members.first().task
                    == StorageSim::StorageModel::RaidGroup::Task::Expand;
            });
            QVERIFY(expanding);
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(89));
            // The end of the synchronisation it runs as is the expansion's.
            enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(100); });
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(91));
        } else {
            QList<int> members;
            enclosure.sim()->withState(
                [&](EnclosureSim &sim) { members = sim.storage.pools.first().members.first().dataSlots; });
            QCOMPARE(members, (QList<int> { 1, 2, 3, 4, 5 }));
            // Told as this task whether or not a look saw it begin, or it ended unseen: its start, and its
            // end.
            enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(40); });
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(migration ? 83 : 87));
            enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(60); });
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(migration ? 81 : 85));
            // The volume took what the pool grew by, in whole GiB as volumes are sized.
            JOURNEY_VERIFY(app, PoolBytes::of(enclosure).volume > bytesBefore.volume);
            QVERIFY(PoolBytes::of(enclosure).grewFrom(bytesBefore));
        }
        JOURNEY_VERIFY(app, app.showsDashboard(1));
        // Waited out, it was told made once the enclosure answered again.
        if (pastItsWait)
            QVERIFY(waitedOut);
        if (waitedOut)
            QVERIFY(keptWhileAwaited);
        // Found made once the enclosure answers, it is told as its waiting box said, whether or not the
        // dialog waited it out.
        JOURNEY_VERIFY(app, !boxes.filter(QStringLiteral("answers again, and it shows")).isEmpty());
        JOURNEY_POLLS(app, 2);
        // No box said it failed: one said at most that it waited for the enclosure, and then what it showed.
        QStringList failed = boxes.filter(QStringLiteral(" not "));
        failed.removeAll(boxes.filter(awaitedWords()).value(0));
        QVERIFY2(failed.isEmpty() && boxes.filter(QStringLiteral("still shows")).isEmpty()
                     && boxes.filter(awaitedWords()).size() == (waitedOut ? 1 : 0)
                     && boxes.filter(QStringLiteral("answers again, and it shows")).size() == 1,
                 qPrintable(boxes.join(QLatin1Char('|'))));
        const QList<int> logged
            = app.loggedCodesAmong({ 53, 60, 61, 81, 83, 84, 85, 87, 88, 89, 90, 91 }, before);
        const QList<int> expected = priority ? QList<int> { 53 }
            : temperature                    ? QList<int> { 60 }
            : inPlace                        ? QList<int> { 89, 91 }
            : migration                      ? QList<int> { 83, 81 }
            : groupTask                      ? QList<int> { 87, 85 }
                                             : QList<int>();
        QVERIFY2(logged == expected, qPrintable(JourneyApp::codesText(logged)));
    }

    // A change of a RAID group's task (an expansion in place as the guide to replacing disks one by one sends
    // it, an expansion by a disk, a migration) whose request is lost before the enclosure takes it, the link
    // going with it, and the enclosure back only past the change's own wait: once it answers again, the
    // window tells the group as it was, once, and writes no row of the change. A synchronisation the
    // enclosure runs later of its own accord is none of the change's: neither its start nor its end is.
    void groupTaskLostBeforeItWasTakenIsToldNotMade_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : { "replace one by one", "expansion", "migration" })
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void groupTaskLostBeforeItWasTakenIsToldNotMade()
    {
        QFETCH(QString, change);
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        makeGroupFor(enclosure, change);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const QString id = enclosure.serial();
        const int before = app.loggedCodes().size();

        std::atomic<bool> awaitedTold { false };
        std::atomic<bool> waitedOut { false };
        ComesBack back(app, enclosure, NotTaken, 5, &waitedOut);
        back.cutAt(QStringLiteral("pool_mgmt_set"));
        QPointer<QDialog> sending;
        bool sent = false;
        sendGroupChange(app, change, &sending, &sent);
        QStringList boxes;
        keepUntilWaitedOut(app, &boxes, &awaitedTold, &waitedOut);
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, actionOf(change)));
        JOURNEY_VERIFY(app, sent && back.over());
        JOURNEY_VERIFY(app, !sending);
        QVERIFY(!enclosure.sim()->requestsTo(QStringLiteral("pool_mgmt_set")).isEmpty());
        const auto groupTask = [&enclosure] {
            StorageSim::StorageModel::RaidGroup::Task task {};
            enclosure.sim()->withState(
                [&task](EnclosureSim &sim) { task = sim.storage.pools.first().members.first().task; });
            return task;
        };
        QVERIFY(groupTask() == StorageSim::StorageModel::RaidGroup::Task::None);

        JOURNEY_VERIFY(app, !boxes.filter(QStringLiteral("answers again, and it shows")).isEmpty());
        JOURNEY_POLLS(app, 2);
        // Said once that the outcome waits for it, once what it shows; nothing failed.
        QVERIFY2(
            boxes.filter(awaitedWords()).size() == 1
                && boxes.filter(QStringLiteral("answers again, and it shows"))
                    == QStringList { QStringLiteral("KV-518CT-Office #1 answers again, and it shows RAID "
                                                    "Group 1 as it was. Please try again.") }
                && boxes.filter(QStringLiteral("ailed")).isEmpty(),
            qPrintable(boxes.join(QLatin1Char('|'))));

        // The enclosure resynchronises the group of its own accord, as the window sees, until it ends.
        enclosure.sim()->withState(
            [](EnclosureSim &sim) { sim.storage.startResync(sim.storage.pools.first().members.first()); });
        JOURNEY_VERIFY(app,
                       app.window()->deviceInfo(0).raidPorts[0].status == RURIRER_RAIDSTATUS_SYNCHRONIZING);
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(100); });
        JOURNEY_VERIFY(app, app.window()->deviceInfo(0).raidPorts[0].status == RURIRER_RAIDSTATUS_NORMAL);
        JOURNEY_POLLS(app, 2);
        const QList<int> logged = app.loggedCodesAmong({ 81, 83, 84, 85, 87, 88, 89, 90, 91 }, before);
        QVERIFY2(logged.isEmpty(), qPrintable(JourneyApp::codesText(logged)));
        QVERIFY(!app.api()->isReplaceOnebyOne(id));
    }

    // A scrub of the RAID 6 group or a bad-block scan of disk 6 asked for, its link cut as the enclosure
    // takes it, once it answered, or once the window showed it running, or the enclosure restarting as it
    // takes it: logged started once (never failed), and ended once, whether it ends after the enclosure is
    // back or while it is away.
    void taskCut_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("seconds");
        for (const char *task : { "scrub", "scan" }) {
            for (int seconds : { 5, 20, 60 }) {
                for (int cut : { AnswerLost, Answered, ShownRunning, EndedAway, Restart })
                    QTest::addRow("%s, %s, back after %d s", task, kCutNames[cut], seconds)
                        << QString::fromLatin1(task) << cut << seconds;
            }
        }
    }
    void taskCut()
    {
        QFETCH(QString, task);
        QFETCH(int, cut);
        QFETCH(int, seconds);
        const bool scrub = task == QLatin1String("scrub");
        // The codes of its start, end, failure and stop by the user.
        const QList<int> codes = scrub ? QList<int> { 93, 94, 96, 95 } : QList<int> { 46, 48, 47, 49 };
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        makeRaid6(enclosure);
        // Tasks and scans move on only when told.
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.scanMsPerPercent = 0;
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const _CONTROLLER_INFO info = app.window()->deviceInfo(0);
        const QString serial
            = RuriRer::trimmedText(info.sataPorts[5].serial, sizeof info.sataPorts[5].serial);
        QVERIFY(!serial.isEmpty());
        const auto running = [&app, scrub] {
            const _CONTROLLER_INFO shown = app.window()->deviceInfo(0);
            return scrub ? shown.raidPorts[0].status == RURIRER_RAIDSTATUS_SCRUBBING
                         : (shown.sataPorts[5].activity & 1) != 0;
        };
        const int before = app.loggedCodes().size();

        ComesBack back(app, enclosure, Cut(cut), seconds);
        back.cutAt(scrub ? QStringLiteral("scrubbing_manual") : QStringLiteral("scan_bad_block"));
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        if (scrub) {
            QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("RAID Scrubbing")));
        } else {
            MainPage *page = app.mainPage();
            page->tabButton(MainPage::PageDisk)->click();
            auto *disks = qobject_cast<DiskInfoPage *>(page->subPage(MainPage::PageDisk));
            JOURNEY_VERIFY(app, disks && page->currentSubPage() == disks);
            disks->itemClicked(QStringLiteral("%1\t%2\t0").arg(int(DiskInfoPage::ActionScan)).arg(serial));
        }
        const auto endTask = [&enclosure] {
            enclosure.sim()->withState([](EnclosureSim &sim) {
                sim.storage.advanceTasks(100);
                sim.storage.advanceScans(100);
            });
        };
        if (cut == ShownRunning || cut == EndedAway) {
            JOURNEY_VERIFY(app, running());
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(codes[0]));
            enclosure.setPlugged(false);
            // Over while the enclosure is away: the record read on its return is the first to show it.
            if (cut == EndedAway)
                endTask();
        }
        JOURNEY_VERIFY(app, back.over());
        if (cut != EndedAway) {
            JOURNEY_VERIFY(app, app.showsDashboard(1) && running());
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(codes[0]));
            // Its worker has read the enclosure again (a scrub's is waited for by the action) before the
            // task, which would take hours, ends.
            JOURNEY_VERIFY(app, DiskWorker::runningCount() == 0);
            endTask();
        }
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(codes[1]));
        JOURNEY_POLLS(app, 2);
        const QList<int> logged
            = app.loggedCodesAmong(QList<int> { kConnected, kDisconnected } + codes, before);
        const bool missed = app.api()->timesAway(enclosure.serial()) > 0;
        bool paired = false;
        QVERIFY2(withoutAway(logged, missed, &paired) == (QList<int> { codes[0], codes[1] }) && paired,
                 qPrintable(JourneyApp::codesText(logged) + (missed ? " (missed)" : "")));
        // Seen started once the enclosure is back, where the link went before the window saw it running.
        if (cut != ShownRunning && cut != EndedAway && logged.contains(kConnected))
            QVERIFY2(logged.indexOf(kConnected) < logged.indexOf(codes[0]),
                     qPrintable(JourneyApp::codesText(logged)));
    }

    // A scrub runs when the program ends and ends before its next start: the next start logs its end once,
    // from what the enclosure shows and the log holds started.
    void scrubEndedWhileClosedIsToldAtTheNextStart()
    {
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        makeRaid6(enclosure);
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.taskMsPerPercent = 0; });
        int before = 0;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            JOURNEY_VERIFY(app, raidPageShown(app));
            before = app.loggedCodes().size();
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("RAID Scrubbing")));
            JOURNEY_VERIFY(app, app.loggedCodes(before).contains(93));
            JOURNEY_VERIFY(app, DiskWorker::runningCount() == 0);
        }
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(100); });

        // A program of its own: no snapshot of the last one's is left to compare with.
        CTManagerTables::instance().reset();
        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(again, again.loggedCodes(before).contains(94));
        JOURNEY_POLLS(again, 2);
        const QList<int> logged = again.loggedCodesAmong({ 93, 94, 95, 96 }, before);
        QVERIFY2(logged == (QList<int> { 93, 94 }), qPrintable(JourneyApp::codesText(logged)));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtCutChanges)
#include "tst_journey_ct_cut_changes.moc"
