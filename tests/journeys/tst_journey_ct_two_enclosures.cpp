// Two controller enclosures, each on a link of its own, as a user with two enclosures on two USB network
// adapters has them: the window starts and lists both under their own names and numbers, keeps what it
// tells of each (a pulled disk, a spare applied while the other's link is lost) under that enclosure's
// name, logs the other's return once, and ends at once with both searches stopped.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "CZELKRaidAPI.h"
#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "EnclosureRequests.h"
#include "FreezeWatch.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PrioritySetting.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RuriRerDialog.h"
#include "SpareSettingPage.h"
#include "StateMonitorThread.h"
#include "TwoEnclosures.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>

#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

constexpr int kLongMs = 60000;
/// An enclosure that answers nothing costs the passes before it is told not answering their requests'
/// time-outs (seconds each).
constexpr int kSilentMs = 5 * kLongMs;
constexpr int kConnected = 1;
constexpr int kDisconnected = 2;
constexpr int kConnectedOverBus = 3;
constexpr int kNotAnswering = 124;
constexpr int kAnsweringAgain = 125;
constexpr int kDiskGone = 28;
/// The request that sets a group's resync priority.
const QString kRebuildSpeed = QStringLiteral("raid_set_config_parameters");

/// The rows after the first @p from that name @p enclosure by its id (with @p code, or any).
QVector<_EVENTLOG_DATA> rowsOf(JourneyApp &app, const LoopbackController &enclosure, int from, int code = -1)
{
    QVector<_EVENTLOG_DATA> rows;
    for (const _EVENTLOG_DATA &row : app.loggedRows(from)) {
        if (row.ControllerSN == enclosure.serial() && (code < 0 || row.MsgID == code))
            rows << row;
    }
    return rows;
}

/// The window's place of @p enclosure in its table; -1 while it does not list it.
int placeOf(JourneyApp &app, const LoopbackController &enclosure)
{
    for (int i = 0; i < app.window()->deviceCount(); ++i) {
        if (QString::fromLatin1(app.window()->deviceInfo(i).deviceId) == enclosure.serial())
            return i;
    }
    return -1;
}

/// Every row after the first @p from that names an enclosure's id shows that enclosure's own name.
bool rowsNameTheirOwn(JourneyApp &app, const QList<const LoopbackController *> &enclosures, int from)
{
    for (const _EVENTLOG_DATA &row : app.loggedRows(from)) {
        for (const LoopbackController *enclosure : enclosures) {
            if (row.ControllerSN == enclosure->serial()
                && !row.DeviceName.startsWith(enclosure->name() + QStringLiteral(" #"))) {
                qWarning("a row of %s names %s", qPrintable(enclosure->serial()), qPrintable(row.DeviceName));
                return false;
            }
        }
    }
    return true;
}

/// No call on another thread reaches what @p context's connections note under @p mutex from now on: they are
/// dropped, and a call under way has ended (one that has not taken @p mutex yet holds what it notes alive).
void endCalls(QObject &context, QMutex &mutex)
{
    QObject::disconnect(&context, nullptr, nullptr, nullptr);
    QMutexLocker lock(&mutex);
}

/// What the poller had done when it posted each report that changed whether the window lists an enclosure:
/// the passes it had begun and the requests a silent enclosure had taken by then. Noted on the poller's
/// thread as it posts the report, whatever the window makes of it later.
class ListingWatch
{
public:
    struct Mark
    {
        quint64 passes = 0;
        int asked = 0;
    };

    /// With @p silent, what that enclosure is asked is counted too.
    ListingWatch(JourneyApp &app, const LoopbackController &watched,
                 const LoopbackController *silent = nullptr)
        : m_poller(&app.window()->stateMonitor())
    {
        StateMonitorThread *poller = m_poller;
        CZELKRaidAPI *api = app.api();
        const QString serial = watched.serial();
        // What the calls on the other threads touch lives as long as the last of them.
        const std::shared_ptr<State> state = m_state;
        if (silent) {
            QObject::connect(
                silent->sim(), &EnclosureSim::requestReceived, &m_context,
                [state, poller](const QString &key) {
                    const quint64 pass = poller->passesBegun();
                    QMutexLocker lock(&state->mutex);
                    ++state->asked;
                    state->asks << QStringLiteral("%1 in pass %2").arg(key).arg(pass);
                    state->askedIn << pass;
                },
                Qt::DirectConnection);
        }
        QObject::connect(
            poller, &StateMonitorThread::controllerStateChanged, &m_context,
            [state, poller, api, serial] {
                const bool listed = api->isDeviceExisted(serial);
                QMutexLocker lock(&state->mutex);
                if (listed != state->listed) {
                    state->listed = listed;
                    state->changes.append(Mark { poller->passesBegun(), state->asked.load() });
                }
            },
            Qt::DirectConnection);
    }
    ~ListingWatch() { endCalls(m_context, m_state->mutex); }
    ListingWatch(const ListingWatch &) = delete;
    ListingWatch &operator=(const ListingWatch &) = delete;

    /// Now, as the poller and the silent enclosure stand.
    Mark now() const { return Mark { m_poller->passesBegun(), m_state->asked.load() }; }
    /// The report that told the watched enclosure gone or back after @p since; false while none came.
    bool changeAfter(const Mark &since, Mark *change) const
    {
        QMutexLocker lock(&m_state->mutex);
        for (const Mark &mark : qAsConst(m_state->changes)) {
            if (mark.passes >= since.passes) {
                *change = mark;
                return true;
            }
        }
        return false;
    }

    /// What the silent enclosure was asked after the first @p from requests, and in which pass.
    QStringList asks(int from) const
    {
        QMutexLocker lock(&m_state->mutex);
        return m_state->asks.mid(from);
    }
    /// The most requests the silent enclosure took in one pass so far.
    int mostAsksInAPass() const
    {
        QMutexLocker lock(&m_state->mutex);
        QHash<quint64, int> perPass;
        int most = 0;
        for (quint64 pass : qAsConst(m_state->askedIn))
            most = std::max(most, ++perPass[pass]);
        return most;
    }

private:
    struct State
    {
        std::atomic<int> asked { 0 };
        QMutex mutex;
        bool listed = true; // under mutex
        QVector<Mark> changes; // under mutex
        QStringList asks; // under mutex
        QVector<quint64> askedIn; // under mutex: the pass of each request
    };
    StateMonitorThread *m_poller;
    const std::shared_ptr<State> m_state = std::make_shared<State>();
    /// Last: the connections go before anything they reach.
    QObject m_context;
};

/// Requests that enclosure took, as its own requests tell them: a sign-in (credentials sent), the host name
/// written, and a registration's question alone (whether its iSCSI service is on).
struct Taken
{
    int signIns = 0;
    int hostNames = 0;
    int registrations = 0;

    static Taken of(const LoopbackController &enclosure)
    {
        Taken taken;
        for (const EnclosureSimulation::RecordedRequest &request : enclosure.sim()->requests()) {
            if (request.path.endsWith(QLatin1String("authLogin.cgi"))
                && !request.var(QStringLiteral("user")).isEmpty())
                ++taken.signIns;
            else if (request.var(QStringLiteral("func")) == QLatin1String("external_jbod_mgmt")
                     && request.var(QStringLiteral("set")) == QLatin1String("1")
                     && !request.var(QStringLiteral("enclName")).isEmpty())
                ++taken.hostNames;
            else if (request.var(QStringLiteral("iSCSI_portal")) == QLatin1String("1"))
                ++taken.registrations;
        }
        return taken;
    }
    Taken since(const Taken &before) const
    {
        return Taken { signIns - before.signIns, hostNames - before.hostNames,
                       registrations - before.registrations };
    }
    QString text() const
    {
        return QStringLiteral("%1 sign-ins, %2 host names, %3 registrations")
            .arg(signIns)
            .arg(hostNames)
            .arg(registrations);
    }
};

/// The poller's pass in which each report that carries events of @p enclosure was posted, noted on the
/// poller's thread as it posts it.
class NewsWatch
{
public:
    NewsWatch(JourneyApp &app, const LoopbackController &enclosure)
    {
        StateMonitorThread *poller = &app.window()->stateMonitor();
        const QString serial = enclosure.serial();
        const std::shared_ptr<State> state = m_state;
        QObject::connect(
            poller, &StateMonitorThread::controllerStateChanged, &m_context,
            [state, poller, serial](bool, const RuriRerEventInfoList &report) {
                for (const _RURIRER_EVENTINFO &entry : report) {
                    if (entry.eventCount > 0
                        && RuriRer::textOf(entry.info.deviceId, sizeof entry.info.deviceId) == serial) {
                        QMutexLocker lock(&state->mutex);
                        state->passes << poller->passesBegun();
                    }
                }
            },
            Qt::DirectConnection);
    }
    ~NewsWatch() { endCalls(m_context, m_state->mutex); }
    NewsWatch(const NewsWatch &) = delete;
    NewsWatch &operator=(const NewsWatch &) = delete;

    /// The pass of the first report at or after pass @p since; false while none came.
    bool after(quint64 since, quint64 *pass) const
    {
        QMutexLocker lock(&m_state->mutex);
        for (quint64 at : qAsConst(m_state->passes)) {
            if (at >= since) {
                *pass = at;
                return true;
            }
        }
        return false;
    }

private:
    struct State
    {
        QMutex mutex;
        QVector<quint64> passes; // under mutex
    };
    const std::shared_ptr<State> m_state = std::make_shared<State>();
    /// Last: the connections go before anything they reach.
    QObject m_context;
};

} // namespace

class TestJourneyCtTwoEnclosures : public QObject
{
    Q_OBJECT

private slots:
    void twoEnclosuresOnTwoLinks()
    {
        FreezeWatch watch("the window waited with two enclosures");
        std::unique_ptr<LoopbackController> first = mirroredEnclosure(0);
        std::unique_ptr<LoopbackController> second = mirroredEnclosure(1);
        const QList<const LoopbackController *> both { first.get(), second.get() };
        QElapsedTimer leaving;
        {
            JourneyApp app(JourneyApp::controllerOptions(both));
            // Both listed, each under its own name and number.
            JOURNEY_VERIFY(app, app.showsDashboard(2));
            QVERIFY(selectorItemOf(app, *first) >= 0 && selectorItemOf(app, *second) >= 0);
            QVERIFY(placeOf(app, *first) >= 0 && placeOf(app, *second) >= 0);

            // A disk pulled from the second is told under its name.
            auto pull = [&app](LoopbackController &enclosure) {
                BoxRecorder boxes(app);
                const int before = app.loggedRows().size();
                const bool told = tell(enclosure, { { QStringLiteral("pull"), QStringLiteral("1") } })
                    && app.reachedWhileWorking([&] { return !rowsOf(app, enclosure, before).isEmpty(); })
                    && app.reachedWhileWorking([&] { return !boxes.saying(enclosure.name()).isEmpty(); });
                if (!told)
                    qWarning("boxes: %s", qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
                app.answers().clearAnswers();
                return told;
            };
            QVERIFY(pull(*second));

            // The second's spare page is open when the first's link goes; Apply there is the second's.
            QComboBox *selector = app.mainPage()->deviceSelector();
            selector->setCurrentIndex(selectorItemOf(app, *second));
            JOURNEY_VERIFY(app, raidPageShown(app));
            SpareSettingPage *spares = nullptr;
            JOURNEY_VERIFY(
                app,
                (app.mainPage()->tabButton(MainPage::PageSpare)->click(),
                 spares = qobject_cast<SpareSettingPage *>(app.mainPage()->subPage(MainPage::PageSpare)))
                    && app.mainPage()->currentSubPage() == spares && spares->raidBlocks().size() == 1);
            QAction *toGroup = nullptr;
            JOURNEY_VERIFY(app,
                           (toGroup = spareChoice(spares, 3, QStringLiteral("Dedicated: RAID Group 1"))));
            toGroup->trigger();
            const int beforeLoss = app.loggedRows().size();
            first->setPlugged(false);
            JOURNEY_VERIFY(app, !app.api()->isDeviceExisted(first->serial()));
            QCOMPARE(app.mainPage()->currentSubPage(), spares);
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            spares->applyButton()->click();
            const QVector<_EVENTLOG_DATA> applied = rowsOf(app, *second, beforeLoss, 42);
            QCOMPARE(applied.size(), 1);
            QCOMPARE(applied.first().DeviceName, selector->itemText(selectorItemOf(app, *second)));
            QCOMPARE(int(applied.first().ControllerID), placeOf(app, *second));
            app.answers().clearAnswers();

            // The first is back: its arrival is logged once; then a disk pulled from it is told under its
            // name.
            first->setPlugged(true);
            JOURNEY_VERIFY(app, app.api()->isDeviceExisted(first->serial()) && app.showsDashboard(2));
            QVERIFY(twoMorePasses(*first));
            QCOMPARE(rowsOf(app, *first, beforeLoss, kConnected).size(), 1);
            QVERIFY(rowsOf(app, *second, beforeLoss, kConnected).isEmpty());

            // The first's resync priority is open when the first leaves again (the page behind moves to the
            // second): Apply says that the first left and nothing was changed, and sends nothing to either.
            selector->setCurrentIndex(selectorItemOf(app, *first));
            RaidConfigPage *raid = nullptr;
            JOURNEY_VERIFY(
                app,
                (app.mainPage()->tabButton(MainPage::PageRaid)->click(),
                 (raid = raidPageShown(app))
                     && app.mainPage()->deviceSelector()->currentIndex() == selectorItemOf(app, *first)));
            const QString firstName = selector->itemText(selectorItemOf(app, *first));
            const int speedsBefore = first->sim()->requestsTo(kRebuildSpeed).size()
                + second->sim()->requestsTo(kRebuildSpeed).size();
            bool priorityApplied = false;
            QStringList told;
            app.answers().enqueue([&](QDialog *dialog) {
                auto *priority = qobject_cast<PrioritySetting *>(dialog);
                if (!priority)
                    return int(QDialog::Rejected);
                first->setPlugged(false);
                if (!app.reachedWhileWorking([&] { return !app.api()->isDeviceExisted(first->serial()); }))
                    return int(QDialog::Rejected);
                priority->priorityList()->setCurrentIndex(priority->priorityList()->currentIndex() == 0 ? 1
                                                                                                        : 0);
                priority->applyButton()->click();
                priorityApplied = true;
                return priority->result();
            });
            app.answers().enqueue(JourneyApp::keepTexts(&told));
            QVERIFY(chooseRaidAction(raid, 0, QStringLiteral("Edit Resync Priority")));
            JOURNEY_VERIFY(app, priorityApplied && !told.isEmpty());
            QVERIFY2(told.join(QLatin1Char(' '))
                         .contains(firstName.toHtmlEscaped()
                                   + QStringLiteral(" is no longer connected, so nothing was changed.")),
                     qPrintable(told.join(QLatin1Char('|'))));
            QCOMPARE(first->sim()->requestsTo(kRebuildSpeed).size()
                         + second->sim()->requestsTo(kRebuildSpeed).size(),
                     speedsBefore);
            app.answers().clearAnswers();
            first->setPlugged(true);
            JOURNEY_VERIFY(app, app.api()->isDeviceExisted(first->serial()) && app.showsDashboard(2));
            QVERIFY(pull(*first));
            QVERIFY(rowsNameTheirOwn(app, both, 0));

            // Both links are searched when the window is closed: it ends at once, and so do both searches.
            const int firstSeen = first->seenUnplugged();
            const int secondSeen = second->seenUnplugged();
            for (LoopbackController *enclosure : { first.get(), second.get() }) {
                enclosure->setAnswering(false);
                enclosure->setPlugged(false);
            }
            JOURNEY_VERIFY(app,
                           app.window()->deviceCount() == 0 && first->seenUnplugged() > firstSeen
                               && second->seenUnplugged() > secondSeen);
            for (LoopbackController *enclosure : { first.get(), second.get() })
                enclosure->setPlugged(true);
            JOURNEY_VERIFY(app, LoopbackController::searches() == 2);
            leaving.start();
        }
        QVERIFY(leaving.elapsed() < JourneyApp::kExitBoundMs);
        QCOMPARE(LoopbackController::searches(), 0);
    }

    // A RAID creation on the first, or a removal, waits for it as its link goes while the enclosure takes the
    // change; meanwhile a disk of the second is pulled. The first is told gone within two passes of discovery
    // dropping it, the pull within two passes of its own; the second is not registered again while
    // discovery's listing stays as it is, nor signed in or sent the host name again while it stays listed.
    void waitedEnclosureCutCostsTheOtherNothing_data()
    {
        QTest::addColumn<bool>("creation");
        QTest::newRow("creation") << true;
        QTest::newRow("removal") << false;
    }
    void waitedEnclosureCutCostsTheOtherNothing()
    {
        QFETCH(bool, creation);
        FreezeWatch watch("the window waited for a cut enclosure");
        std::unique_ptr<LoopbackController> first = creation
            ? std::make_unique<LoopbackController>(LoopbackController::freeHdds(4), 0)
            : mirroredEnclosure(0);
        std::unique_ptr<LoopbackController> second = mirroredEnclosure(1);
        JourneyApp app(JourneyApp::controllerOptions({ first.get(), second.get() }));
        JOURNEY_VERIFY(app, app.showsDashboard(2));
        QVERIFY(twoMorePasses(*second));
        QComboBox *selector = app.mainPage()->deviceSelector();
        selector->setCurrentIndex(selectorItemOf(app, *first));
        app.mainPage()->tabButton(MainPage::PageRaid)->click();
        const int before = app.loggedRows().size();

        ListingWatch listing(app, *first);
        NewsWatch news(app, *second);
        StateMonitorThread &poller = app.window()->stateMonitor();
        const Taken taken = Taken::of(*second);
        const quint64 rescansAsked = poller.rescanRequests();
        first->cutLinkAt(creation ? QStringLiteral("pool_mgmt_set") : QStringLiteral("pool_roaming"),
                         LoopbackController::Cut::AnswerLost);
        if (creation) {
            CreateRAIDPage *empty = nullptr;
            JOURNEY_VERIFY(
                app,
                (empty = qobject_cast<CreateRAIDPage *>(app.mainPage()->subPage(MainPage::PageRaid, true)))
                    && app.mainPage()->currentSubPage() == empty);
            app.answers().enqueue([&app](QDialog *dialog) {
                auto *create = qobject_cast<CreateRAID *>(dialog);
                if (!create || !chooseGroup(create, RURIRER_RAIDTYPE_RAID1, { 0, 1 }))
                    return int(QDialog::Rejected);
                app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
                create->createButton()->click();
                return create->result();
            });
            empty->createButton()->click();
        } else {
            RaidConfigPage *raid = nullptr;
            JOURNEY_VERIFY(app, (raid = raidPageShown(app)));
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
            QVERIFY(chooseRaidAction(raid, 0, QStringLiteral("Remove RAID Group")));
        }
        QStringList boxes;
        for (int i = 0; i < 6; ++i)
            app.answers().enqueue(JourneyApp::keepTexts(&boxes));
        JOURNEY_VERIFY(app, !first->isPlugged());
        JOURNEY_VERIFY(app, !app.api()->getCTDevIPPortInfo().contains(first->address()));
        const ListingWatch::Mark dropped = listing.now();
        ListingWatch::Mark gone;
        JOURNEY_VERIFY(app, listing.changeAfter(dropped, &gone));
        QVERIFY2(gone.passes - dropped.passes <= 2,
                 qPrintable(QStringLiteral("told gone %1 passes after discovery dropped it")
                                .arg(gone.passes - dropped.passes)));
        JOURNEY_VERIFY(app, !rowsOf(app, *first, before, kDisconnected).isEmpty());

        // A disk of the second pulled while the first is away.
        const quint64 pulled = poller.passesBegun();
        QVERIFY(tell(*second, { { QStringLiteral("pull"), QStringLiteral("4") } }));
        quint64 told = 0;
        JOURNEY_VERIFY(app, news.after(pulled, &told));
        QVERIFY2(told - pulled <= 2,
                 qPrintable(QStringLiteral("pull told %1 passes after").arg(told - pulled)));
        JOURNEY_VERIFY(app, !rowsOf(app, *second, before, kDiskGone).isEmpty());
        // Two passes more. The second was registered again once for each rescan asked (the window's, and the
        // one that found the first gone), never again while nothing changed; its session went on.
        JOURNEY_POLLS(app, 2);
        const Taken away = Taken::of(*second).since(taken);
        const quint64 asked = poller.rescanRequests() - rescansAsked;
        QVERIFY2(away.signIns == 0 && away.hostNames == 0 && away.registrations <= int(asked) + 1,
                 qPrintable(QStringLiteral("%1, %2 rescans asked").arg(away.text()).arg(asked)));

        // The first is back: it arrives, signed in and sent the host name once; the second no more.
        const Taken firstBefore = Taken::of(*first);
        first->setPlugged(true);
        JOURNEY_VERIFY(app, app.api()->isDeviceExisted(first->serial()) && app.showsDashboard(2));
        QVERIFY(twoMorePasses(*first));
        const Taken arrival = Taken::of(*first).since(firstBefore);
        QVERIFY2(arrival.signIns == 1 && arrival.hostNames == 1, qPrintable(arrival.text()));
        const Taken all = Taken::of(*second).since(taken);
        QVERIFY2(all.signIns == 0 && all.hostNames == 0, qPrintable(all.text()));
        QVERIFY2(rowsOf(app, *first, before, kDisconnected).size() == 1
                     && rowsOf(app, *first, before, kConnected).size() == 1,
                 qPrintable(JourneyApp::codesText(app.loggedCodes(before))));
        app.answers().clearAnswers();
    }

    // The first holds back every answer (its link up, it answers discovery); the second's link goes and comes
    // back. The window tells the second gone (2), then back (1, and its bus, 3), each within the pass that
    // finds the change or the next, as beside a healthy enclosure: each pass asks the silent one a single
    // probe, and none waits out a look of it.
    void silentEnclosureHoldsBackNoNewsOfAnother()
    {
        FreezeWatch watch("the window waited with a silent enclosure");
        std::unique_ptr<LoopbackController> first = mirroredEnclosure(0);
        std::unique_ptr<LoopbackController> second = mirroredEnclosure(1);
        JourneyApp app(JourneyApp::controllerOptions({ first.get(), second.get() }));
        JOURNEY_VERIFY(app, app.showsDashboard(2));
        QVERIFY(twoMorePasses(*second));
        const int before = app.loggedRows().size();
        QVERIFY(tell(*first, { { QStringLiteral("hold"), QStringLiteral("/"), QStringLiteral("600000") } }));
        JOURNEY_VERIFY2_STILL(app, !rowsOf(app, *first, before, kNotAnswering).isEmpty(), QString(),
                              kSilentMs);

        ListingWatch listing(app, *second, first.get());
        // Each change counted from the moment the program has it: discovery has dropped or found the link.
        auto toldWithin = [&](bool plugged, const char *what) {
            second->setPlugged(plugged);
            if (!app.reachedWhileWorking(
                    [&] { return app.api()->getCTDevIPPortInfo().contains(second->address()) == plugged; })) {
                qWarning("%s: discovery never saw it", what);
                return false;
            }
            const ListingWatch::Mark known = listing.now();
            ListingWatch::Mark told;
            if (!app.reachedWhileWorking([&] { return listing.changeAfter(known, &told); }, kSilentMs)) {
                qWarning("%s: never reported", what);
                return false;
            }
            const quint64 passes = told.passes - known.passes;
            const int asked = told.asked - known.asked;
            // The pass under way when discovery changed may have missed it; the next one tells it. The silent
            // one is probed once in each, and the pass under way may have begun its probe.
            if (passes > 2 || asked > int(passes) + 1) {
                qWarning("%s: told after %llu more passes from pass %llu, the silent enclosure asked %s",
                         what, passes, known.passes,
                         qPrintable(listing.asks(known.asked).join(QLatin1String(", "))));
                return false;
            }
            return true;
        };
        QVERIFY(toldWithin(false, "gone"));
        JOURNEY_VERIFY(app, !rowsOf(app, *second, before, kDisconnected).isEmpty());
        QVERIFY(toldWithin(true, "back"));
        // Whatever else a pass does (a rebuild, its refill of the enclosures' states), it asks the silent one
        // its probe alone, never a look or another alive check.
        QVERIFY2(listing.mostAsksInAPass() == 1, qPrintable(listing.asks(0).join(QLatin1String(", "))));
        JOURNEY_VERIFY(app,
                       !rowsOf(app, *second, before, kConnected).isEmpty()
                           && !rowsOf(app, *second, before, kConnectedOverBus).isEmpty());
        QCOMPARE(rowsOf(app, *second, before, kDisconnected).size(), 1);
        QCOMPARE(rowsOf(app, *second, before, kConnected).size(), 1);

        // A cut of the second so short that discovery drops its link and finds it again while the poller
        // waits between two looks, no rebuild in between: told all the same, gone and back.
        const int beforeShortCut = app.loggedRows().size();
        auto cutShort = std::make_shared<std::atomic<int>>(0);
        CZELKRaidAPI *api = app.api();
        LoopbackController *cut = second.get();
        app.clock().watchThread(&app.window()->stateMonitor(), [cutShort, cut, api](qint64) {
            if (cutShort->exchange(1) != 0)
                return;
            // Bounded, so that a fault shows as a failed check, not a hang; discovery is slow on a loaded
            // machine, and the window, its poller held here, stands still meanwhile.
            auto listed = [&](bool is) {
                QElapsedTimer waited;
                waited.start();
                while (api->getCTDevIPPortInfo().contains(cut->address()) != is
                       && waited.elapsed() < kSilentMs / 2)
                    QThread::msleep(10);
                return api->getCTDevIPPortInfo().contains(cut->address()) == is;
            };
            cut->setPlugged(false);
            const bool dropped = listed(false);
            cut->setPlugged(true);
            *cutShort = dropped && listed(true) ? 2 : 3;
        });
        JOURNEY_VERIFY2_STILL(app, cutShort->load() >= 2, QString(), kSilentMs);
        app.clock().watchThread(nullptr, nullptr);
        QCOMPARE(cutShort->load(), 2);
        JOURNEY_VERIFY2(app,
                        !rowsOf(app, *second, beforeShortCut, kDisconnected).isEmpty()
                            && !rowsOf(app, *second, beforeShortCut, kConnected).isEmpty()
                            && !rowsOf(app, *second, beforeShortCut, kConnectedOverBus).isEmpty(),
                        JourneyApp::codesText(app.loggedCodes(beforeShortCut)));
        // The silent one is listed all along, and never told gone; once it answers its probe, its full look
        // resumes and tells it answering again.
        QVERIFY(rowsOf(app, *first, before, kDisconnected).isEmpty());
        QVERIFY(app.api()->isDeviceExisted(first->serial()));
        QVERIFY(tell(*first, { { QStringLiteral("clear") } }));
        JOURNEY_VERIFY(app, !rowsOf(app, *first, before, kAnsweringAgain).isEmpty());
        JOURNEY_VERIFY(app, app.api()->isAnswering(first->serial()));

        // Silent again when the program ends: the exit asks it nothing (its LED and buzzer are out of reach),
        // neither a sign-in nor a switch-off; what reaches it is the poller's probe alone.
        const int beforeEnd = app.loggedRows().size();
        QVERIFY(tell(*first, { { QStringLiteral("hold"), QStringLiteral("/"), QStringLiteral("600000") } }));
        JOURNEY_VERIFY2_STILL(app, !rowsOf(app, *first, beforeEnd, kNotAnswering).isEmpty(), QString(),
                              kSilentMs);
        const int askedBeforeEnd = first->sim()->requests().size();
        app.shutDown();
        for (const EnclosureSimulation::RecordedRequest &request :
             first->sim()->requests().mid(askedBeforeEnd)) {
            QVERIFY2(request.path.endsWith(QLatin1String("authLogin.cgi"))
                         && request.var(QStringLiteral("user")).isEmpty(),
                     qPrintable(request.key()));
        }
    }

    // A device on the second link starts answering with the first enclosure's identity: the window keeps to
    // the enclosure on its own link, tells the clash once in a box naming both links, and what happens in
    // the enclosure is still told under its name.
    void copiedIdentityOnAnotherLink()
    {
        std::unique_ptr<LoopbackController> first = mirroredEnclosure(0);
        std::unique_ptr<LoopbackController> copy = mirroredEnclosure(1);
        copy->copyIdentityOf(*first);
        copy->setAnswering(false);
        // A third answers with the first's serial number, with a MAC of its own.
        std::unique_ptr<LoopbackController> twin = mirroredEnclosure(2);
        const QString serial = first->serial();
        twin->sim()->withState([serial](EnclosureSim &sim) { sim.serialNumber = serial; });
        twin->setAnswering(false);
        JourneyApp app(JourneyApp::controllerOptions({ first.get(), copy.get(), twin.get() }));
        BoxRecorder boxes(app);
        JOURNEY_VERIFY(app, app.showsDashboard(1) && placeOf(app, *first) >= 0);
        copy->setAnswering(true);
        const QString link = QStringLiteral("network link %1");
        JOURNEY_VERIFY(app, !boxes.saying(link.arg(QStringLiteral("lo-2"))).isEmpty());
        QVERIFY(twoMorePasses(*first));
        QVERIFY(twoMorePasses(*first));
        const QStringList told = boxes.saying(link.arg(QStringLiteral("lo-2")));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(link.arg(QStringLiteral("lo"))), qPrintable(told.first()));
        QVERIFY(app.showsDashboard(1));
        QCOMPARE(placeOf(app, *copy), -1);
        QVERIFY(app.api()->getCTDevIPPortInfo().contains(first->address()));
        QVERIFY(!app.api()->getCTDevIPPortInfo().contains(copy->address()));

        // The twin is found beside it (its own MAC), but the window keeps to the first under that serial,
        // and says so once, naming both links.
        twin->setAnswering(true);
        JOURNEY_VERIFY(app, app.api()->getCTDevIPPortInfo().contains(twin->address()));
        JOURNEY_VERIFY(app, !boxes.saying(link.arg(QStringLiteral("lo-3"))).isEmpty());
        QVERIFY(twoMorePasses(*first));
        QVERIFY(twoMorePasses(*first));
        const QStringList twinTold = boxes.saying(link.arg(QStringLiteral("lo-3")));
        QCOMPARE(twinTold.size(), 1);
        QVERIFY2(twinTold.first().contains(link.arg(QStringLiteral("lo")))
                     && twinTold.first().contains(QStringLiteral("serial number %1").arg(serial)),
                 qPrintable(twinTold.first()));
        _CONTROLLER_INFO shown {};
        QVERIFY(app.api()->getControllerInfo(serial, shown));
        QCOMPARE(RuriRer::textOf(shown.ipAddress, sizeof shown.ipAddress), first->address());
        QVERIFY(app.showsDashboard(1));

        const int before = app.loggedRows().size();
        QVERIFY(tell(*first, { { QStringLiteral("pull"), QStringLiteral("1") } }));
        JOURNEY_VERIFY(app, !rowsOf(app, *first, before).isEmpty());
        QVERIFY(rowsNameTheirOwn(app, { first.get() }, 0));
        app.answers().clearAnswers();
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtTwoEnclosures)
#include "tst_journey_ct_two_enclosures.moc"
