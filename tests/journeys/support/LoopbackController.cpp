/*
 * Emulates enclosures on loopback addresses and builds the detector through which a window finds
 * them. Each controller pairs an HTTP emulator with a finder responder that runs on a thread of
 * its own, both at the address its number gives. The detector's callbacks hold copies of the links
 * plus shared flags, so that plugging and unplugging reach detectors already made. Faults injected
 * into the emulator cut the link or restart the enclosure at a chosen request. Two process-wide
 * counters follow the search workers.
 */
#include "LoopbackController.h"

#include "CTDetector.h"
#include "FindCT.h"

#include <QCoreApplication>

#include <limits>

#include <unistd.h>

namespace halvdesk::test {

const QString LoopbackController::Address = QStringLiteral("127.0.0.2");

namespace {

// Atomic because a worker is counted off on whichever thread destroys it, and its period on
// whichever thread emits finished.
std::atomic<int> g_searches { 0 };
std::atomic<int> g_periodsEnded { 0 };

QString addressOf(int number)
{
    return QStringLiteral("127.0.0.%1").arg(number + 2);
}

EnclosureSimulation::SimConfig onLoopback(EnclosureSimulation::SimConfig config, int number)
{
    config.listenAddress = addressOf(number);
    return config;
}

/// The enclosure's MAC (@p last 1) or the host link's that pairs with it (@p last 2).
QString macOf(int number, int last)
{
    // Both numbers are written as two hex digits: number 10 with last 2 ends in 0a:02.
    return QStringLiteral("02:5a:4c:4b:%1:%2")
        .arg(number, 2, 16, QLatin1Char('0'))
        .arg(last, 2, 16, QLatin1Char('0'));
}

} // namespace

EnclosureSimulation::SimConfig LoopbackController::freeHdds(int disks)
{
    EnclosureSimulation::SimConfig config;
    config.media = QStringLiteral("HDD");
    config.disks = disks;
    config.withGroup = false;
    return config;
}

// Process 45123 gets finder port 20000 + 5123 = 25123 for number 0 and 25124 for number 1. The
// link is "lo" for number 0 and "lo-2" for number 1.
LoopbackController::LoopbackController(const EnclosureSimulation::SimConfig &config, int number)
    : m_http(onLoopback(config, number))
    , m_plugged(std::make_shared<std::atomic<bool>>(true))
    , m_seenUnplugged(std::make_shared<std::atomic<int>>(0))
    , m_named(std::make_shared<std::atomic<bool>>(false))
    , m_number(number)
    , m_address(addressOf(number))
    , m_link(number == 0 ? QStringLiteral("lo") : QStringLiteral("lo-%1").arg(number + 1))
    , m_hostMac(macOf(number, 2))
    // A finder port of this process and enclosure: tests running side by side do not hear each other, nor
    // does one enclosure's search take another's replies.
    , m_finderPort(quint16(20000 + (::getpid() % 20000) + number))
{
    // Number 0 keeps the serial number and host name the emulator starts with; number 1 becomes
    // Q23CT0002 and KV-518CT-Lab-2, so that a window can tell them apart.
    if (number > 0) {
        const QString serial = this->serial();
        const QString name = this->name();
        sim()->withState([serial, name](EnclosureSimulation::EnclosureSim &sim) {
            sim.serialNumber = serial;
            sim.hostName = name;
        });
    }
    // The thread must be running before the blocking call below, which would otherwise wait for
    // ever.
    m_finderThread.start();
    m_finder.moveToThread(&m_finderThread);
    EnclosureSimulation::FinderResponder::Settings settings;
    settings.mac = QByteArray::fromHex(macOf(number, 1).remove(QLatin1Char(':')).toLatin1());
    settings.adapterMac = settings.mac;
    settings.serverName = name();
    settings.httpPort = m_http.port();
    settings.replyPort = m_finderPort;
    settings.initialised = config.initialised;
    m_finder.setSettings(settings);
    bool listening = false;
    // Listening starts on the finder's own thread, once its settings are in place. The call
    // blocks, so the reference to the local result is still valid when it is written.
    QMetaObject::invokeMethod(
        &m_finder, [this, &listening] { listening = m_finder.listen(m_address, m_finderPort); },
        Qt::BlockingQueuedConnection);
    if (!listening)
        qWarning("the emulated enclosure's finder cannot listen on %s:%u", qPrintable(m_address),
                 m_finderPort);
    // After its set-up the enclosure announces itself initialised.
    QObject::connect(
        sim(), &EnclosureSimulation::EnclosureSim::setupStateChanged, &m_finder,
        [this](bool initialised) {
            // Reads the present settings and changes one field, so that a MAC set since by
            // copyIdentityOf() or swapBoard() is kept.
            EnclosureSimulation::FinderResponder::Settings current = m_finder.settings();
            current.initialised = initialised;
            m_finder.setSettings(current);
        },
        Qt::DirectConnection);
    QObject::connect(
        sim(), &EnclosureSimulation::EnclosureSim::finderSilenceChanged, &m_finder,
        [this](bool silent) { setAnswering(!silent); }, Qt::DirectConnection);
}

LoopbackController::~LoopbackController()
{
    // First of all, so that no signal of the emulator reaches the finder while it changes threads.
    QObject::disconnect(sim(), nullptr, &m_finder, nullptr);
    // An object can be moved away only from the thread it lives in, so the move runs there, and
    // before quit() ends the loop that carries it out. The finder is then destroyed without
    // belonging to a finished thread.
    QMetaObject::invokeMethod(
        &m_finder, [this] { m_finder.moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
    m_finderThread.quit();
    m_finderThread.wait();
}

QString LoopbackController::serial() const
{
    return QStringLiteral("Q23CT%1").arg(m_number + 1, 4, 10, QLatin1Char('0'));
}

QString LoopbackController::name() const
{
    // Names fit the enclosure's 15 characters.
    return m_number == 0 ? QStringLiteral("KV-518CT-Office")
                         : QStringLiteral("KV-518CT-Lab-%1").arg(m_number + 1);
}

CTDetector *LoopbackController::makeDetector() const
{
    return makeDetector({ this });
}

CTDetector *LoopbackController::makeDetector(const QList<const LoopbackController *> &enclosures)
{
    // What the callbacks need of an enclosure, without a pointer to it. The flags are shared and
    // stay current; the host MAC is a copy, so copyIdentityOf() must come before the detector is
    // made to show in its lookups.
    struct Link
    {
        QString name;
        QString hostMac;
        QString address;
        quint16 port;
        std::shared_ptr<std::atomic<bool>> plugged;
        std::shared_ptr<std::atomic<int>> seenUnplugged;
        std::shared_ptr<std::atomic<bool>> named;
    };
    QList<Link> links;
    for (const LoopbackController *enclosure : enclosures)
        links.append({ enclosure->m_link, enclosure->m_hostMac, enclosure->m_address, enclosure->m_finderPort,
                       enclosure->m_plugged, enclosure->m_seenUnplugged, enclosure->m_named });
    // A link as the host shows it: the loopback link's addresses, with its own MAC, there while plugged in.
    const auto lookup = [links](const QString &name) {
        // Starts from the real loopback link but not running, which is also the answer for a name
        // that is not in the list.
        CTLink link = CTLink::fromSystem(QStringLiteral("lo"));
        link.running = false;
        for (const Link &each : links) {
            if (each.name == name) {
                link.hostMac = each.hostMac;
                link.running = each.plugged->load();
            }
        }
        return link;
    };
    auto *detector = new CTDetector(
        [links] {
            QStringList plugged;
            for (const Link &each : links) {
                // An unplugged link that is still named stays in this list, while the lookup
                // reports it as not running.
                if (each.plugged->load() || each.named->load())
                    plugged.append(each.name);
                // Counts each listing that meets the link unplugged, named or not, so a test can
                // tell that the detector has looked since the cut.
                if (!each.plugged->load())
                    ++*each.seenUnplugged;
            }
            return plugged;
        },
        [links, lookup](const QString &name) {
            const Link *found = nullptr;
            for (const Link &each : links) {
                if (each.name == name)
                    found = &each;
            }
            auto *worker = new FindCTWorker(name, found ? found->port : 0, lookup);
            // Up at creation and down at destruction: the count is of workers that exist now, not
            // of searches made so far.
            ++g_searches;
            QObject::connect(worker, &QObject::destroyed, [] { --g_searches; });
            // Direct, so that the end is counted as it is emitted, without waiting for an event
            // loop to turn.
            QObject::connect(
                worker, &FindCTWorker::finished, worker, [] { ++g_periodsEnded; }, Qt::DirectConnection);
            if (found)
                worker->setQueryTarget(QHostAddress(found->address));
            // The program's own listening period (its default): it runs on the program's clock, which every
            // thread's waits move on, so a short one could end before a loaded machine has carried the
            // answer to the first query. A worker that finds the enclosure ends at once anyway.
            worker->setPingEnabled(false);
            return worker;
        });
    detector->setLinkLookup(lookup);
    detector->setReportDelayMs(100);
    detector->setLinkPollMs(200);
    return detector;
}

void LoopbackController::setPlugged(bool plugged)
{
    // Only a change from plugged to unplugged counts; unplugging twice in a row adds one.
    if (!plugged && m_plugged->load())
        ++m_timesUnplugged;
    m_plugged->store(plugged);
    auto *s = sim();
    // On the emulator's own thread (a cut made as a request arrives) at once, before it answers anything.
    const Qt::ConnectionType call
        = QThread::currentThread() == s->thread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    if (plugged)
        QMetaObject::invokeMethod(
            s, [s] { s->listen(s->port()); }, call);
    else
        QMetaObject::invokeMethod(s, &EnclosureSimulation::EnclosureSim::close, call);
    EnclosureSimulation::FinderResponder::Settings settings = m_finder.settings();
    // Plugging in does not undo setAnswering(false): the HTTP side listens again while the finder
    // stays silent.
    settings.silent = !plugged || !m_answering;
    m_finder.setSettings(settings);
}

void LoopbackController::cutLinkAt(const QString &key, Cut cut)
{
    // The key picks the request at which the fault strikes. Its action captures this controller,
    // which must still exist when that request comes.
    EnclosureSimulation::Fault fault(cut == Cut::BeforeItIsTaken ? EnclosureSimulation::Fault::Dropped
                                                                 : EnclosureSimulation::Fault::Before,
                                     0, key);
    if (cut != Cut::AfterTheAnswer) {
        fault.action = [this] { setPlugged(false); };
    } else {
        // Every request's key names its path under cgi-bin.
        fault.action = [this] {
            // The request that matches the key only arms this second fault, and the link is cut at
            // the next request, whatever it asks. If none follows, the link stays plugged.
            EnclosureSimulation::Fault next(EnclosureSimulation::Fault::Before, 0, QStringLiteral("cgi-bin"));
            next.action = [this] { setPlugged(false); };
            sim()->injectFault(next);
        };
    }
    sim()->injectFault(fault);
}

void LoopbackController::restartAt(const QString &key)
{
    EnclosureSimulation::Fault fault(EnclosureSimulation::Fault::After, 0, key);
    fault.action = [this] {
        auto *s = sim();
        s->withState([](EnclosureSimulation::EnclosureSim &state) {
            // About 24.8 days, in effect until endRestart(), so that the test and not a timer
            // decides when the enclosure is back. Set before the power cycle, which is then made
            // with this silence in force.
            state.restartSilenceMs = std::numeric_limits<int>::max();
            state.powerCycle();
        });
        // Its connections end with it (this request's among them); it is found again as it comes back.
        s->close();
        s->listen(s->port());
        // Stays set until endRestart(), while the count beside it keeps growing with each restart.
        m_restarting = true;
        ++m_timesRestarted;
    };
    sim()->injectFault(fault);
}

void LoopbackController::endRestart()
{
    sim()->withState([](EnclosureSimulation::EnclosureSim &state) { state.restartSilenceMs = 0; });
    m_restarting = false;
}

void LoopbackController::setAnswering(bool answering)
{
    // Remembered even while unplugged, when the finder is silent anyway; setPlugged(true) then
    // applies it.
    m_answering = answering;
    EnclosureSimulation::FinderResponder::Settings settings = m_finder.settings();
    settings.silent = !m_plugged->load() || !m_answering;
    m_finder.setSettings(settings);
}

void LoopbackController::copyIdentityOf(const LoopbackController &other)
{
    // Only the MACs are taken over: the finder keeps its own name, address and ports, so two
    // enclosures answer under one identity.
    EnclosureSimulation::FinderResponder::Settings settings = m_finder.settings();
    settings.mac = other.m_finder.settings().mac;
    settings.adapterMac = settings.mac;
    m_finder.setSettings(settings);
    m_hostMac = other.m_hostMac;
}

void LoopbackController::swapBoard()
{
    EnclosureSimulation::FinderResponder::Settings settings = m_finder.settings();
    // Ends in 00 where the constructor's ends in 01, so the enclosure answers with a new MAC while
    // its serial number, name and host link stay. A second swap gives the same MAC again.
    settings.mac = QByteArray::fromHex(macOf(m_number, 0).remove(QLatin1Char(':')).toLatin1());
    settings.adapterMac = settings.mac;
    m_finder.setSettings(settings);
}

void LoopbackController::setNamed(bool named)
{
    // Makes a difference only while the link is unplugged, since a plugged one is listed anyway.
    m_named->store(named);
}

int LoopbackController::searches()
{
    // Covers the workers of every detector made here in this process, so enclosures and journeys
    // share the number.
    return g_searches.load();
}

int LoopbackController::periodsEnded()
{
    // Never reset here: compare it with a value read earlier to see that a period has ended since.
    return g_periodsEnded.load();
}

} // namespace halvdesk::test
