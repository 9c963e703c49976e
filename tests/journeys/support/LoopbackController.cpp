#include "LoopbackController.h"

#include "CTDetector.h"
#include "FindCT.h"

#include <QCoreApplication>

#include <unistd.h>

namespace halvdesk::test {

const QString LoopbackController::Address = QStringLiteral("127.0.0.2");

namespace {

EnclosureSimulation::SimConfig onLoopback(EnclosureSimulation::SimConfig config)
{
    config.listenAddress = LoopbackController::Address;
    return config;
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

LoopbackController::LoopbackController(const EnclosureSimulation::SimConfig &config)
    : m_http(onLoopback(config))
    , m_plugged(std::make_shared<std::atomic<bool>>(true))
    // A finder port of this process: tests running side by side do not hear each other.
    , m_finderPort(quint16(20000 + (::getpid() % 20000)))
{
    m_finderThread.start();
    m_finder.moveToThread(&m_finderThread);
    EnclosureSimulation::FinderResponder::Settings settings;
    settings.httpPort = m_http.port();
    settings.replyPort = m_finderPort;
    settings.initialised = config.initialised;
    m_finder.setSettings(settings);
    bool listening = false;
    QMetaObject::invokeMethod(
        &m_finder, [this, &listening] { listening = m_finder.listen(Address, m_finderPort); },
        Qt::BlockingQueuedConnection);
    if (!listening)
        qWarning("the emulated enclosure's finder cannot listen on %s:%u", qPrintable(Address), m_finderPort);
    // After its set-up the enclosure announces itself initialised.
    QObject::connect(
        sim(), &EnclosureSimulation::EnclosureSim::setupStateChanged, &m_finder,
        [this](bool initialised) {
            EnclosureSimulation::FinderResponder::Settings current = m_finder.settings();
            current.initialised = initialised;
            m_finder.setSettings(current);
        },
        Qt::DirectConnection);
}

LoopbackController::~LoopbackController()
{
    QObject::disconnect(sim(), nullptr, &m_finder, nullptr);
    QMetaObject::invokeMethod(
        &m_finder, [this] { m_finder.moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
    m_finderThread.quit();
    m_finderThread.wait();
}

CTDetector *LoopbackController::makeDetector() const
{
    const std::shared_ptr<std::atomic<bool>> plugged = m_plugged;
    const quint16 port = m_finderPort;
    auto *detector = new CTDetector(
        [plugged] { return plugged->load() ? QStringList { QStringLiteral("lo") } : QStringList(); },
        [port](const QString &) {
            auto *worker = new FindCTWorker(QStringLiteral("lo"), port, [](const QString &) {
                CTLink link = CTLink::fromSystem(QStringLiteral("lo"));
                link.hostMac = QStringLiteral("02:5a:4c:4b:00:02");
                link.running = true;
                return link;
            });
            worker->setQueryTarget(QHostAddress(Address));
            // The program's own listening period (its default): it runs on the program's clock, which every
            // thread's waits move on, so a short one could end before a loaded machine has carried the
            // answer to the first query. A worker that finds the enclosure ends at once anyway.
            worker->setPingEnabled(false);
            return worker;
        });
    detector->setReportDelayMs(100);
    detector->setLinkPollMs(200);
    return detector;
}

void LoopbackController::setPlugged(bool plugged)
{
    m_plugged->store(plugged);
    auto *s = sim();
    if (plugged)
        QMetaObject::invokeMethod(
            s, [s] { s->listen(s->port()); }, Qt::BlockingQueuedConnection);
    else
        QMetaObject::invokeMethod(s, &EnclosureSimulation::EnclosureSim::close, Qt::BlockingQueuedConnection);
    EnclosureSimulation::FinderResponder::Settings settings = m_finder.settings();
    settings.silent = !plugged;
    m_finder.setSettings(settings);
}

} // namespace halvdesk::test
