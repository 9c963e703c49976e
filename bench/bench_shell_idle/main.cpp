// bench_shell_idle: the idle cost of the main window over four fake enclosures
// (two bridge, two controller snapshots) against the facade and poller alone,
// with the real clock. Prints "name: value unit" lines.
#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "EventLogWriter.h"
#include "IsolatedEnvironment.h"
#include "RuriRerDialog.h"
#include "StateMonitorThread.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace halvdesk::test;

namespace {

double cpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// With BENCH_SHELL_CALLS set, lists the device requests of a phase by operation.
void printCalls(const char *phase, const QList<FakeEnclosurePtr> &enclosures)
{
    if (!qEnvironmentVariableIsSet("BENCH_SHELL_CALLS"))
        return;
    QMap<QString, int> names;
    for (const FakeEnclosurePtr &enclosure : enclosures)
        for (const QString &call : enclosure->calls())
            ++names[call.section(QLatin1Char('('), 0, 0)];
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        std::printf("# %s %s %d\n", phase, qUtf8Printable(it.key()), it.value());
}

// With BENCH_SHELL_CALLS set, counts the GUI thread's timer and paint events by receiver class.
class EventCounter : public QObject
{
public:
    QMap<QString, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer || event->type() == QEvent::Paint
            || event->type() == QEvent::MetaCall)
            ++counts[QStringLiteral("%1 %2")
                         .arg(int(event->type()))
                         .arg(QString::fromLatin1(watched->metaObject()->className()))];
        return false;
    }
};

// Nanoseconds on a CPU per thread name, from /proc/self/task/*/schedstat.
QMap<QString, qint64> threadCpuNs()
{
    QMap<QString, qint64> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        times[QString::fromUtf8(comm.readAll().trimmed())] += stat.readAll().split(' ').value(0).toLongLong();
    }
    return times;
}

// With BENCH_SHELL_CALLS set, lists the CPU time of each thread between two readings.
void printThreads(const char *phase, const QMap<QString, qint64> &before, const QMap<QString, qint64> &after)
{
    if (!qEnvironmentVariableIsSet("BENCH_SHELL_CALLS"))
        return;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        std::printf("# %s thread %s %.1f ms\n", phase, qUtf8Printable(it.key()),
                    double(it.value() - before.value(it.key())) / 1e6);
}

int totalCalls(const QList<FakeEnclosurePtr> &enclosures)
{
    int calls = 0;
    for (const FakeEnclosurePtr &enclosure : enclosures)
        calls += enclosure->calls().size();
    return calls;
}

// The first pass after a start rescans by design, and the window then reconciles, fills its
// pages and sets the enclosures' clocks: start-up work, not idling. Waits until that pass has
// reported and the window had two seconds to take it in; returns the device requests it made.
int settle(const StateMonitorThread &poller, const QList<FakeEnclosurePtr> &enclosures)
{
    for (const FakeEnclosurePtr &enclosure : enclosures)
        enclosure->clearCalls();
    QElapsedTimer waited;
    waited.start();
    while (!poller.isRescanDone() && waited.elapsed() < 30000)
        run(20);
    run(2000);
    const int calls = totalCalls(enclosures);
    for (const FakeEnclosurePtr &enclosure : enclosures)
        enclosure->clearCalls();
    return calls;
}

} // namespace

int main(int argc, char *argv[])
{
    IsolatedEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("Idle time measured per phase."), QStringLiteral("s"),
                                     QStringLiteral("60"));
    parser.addOption(seconds);
    parser.addHelpOption();
    parser.process(app);
    const int idleMs = qMax(1, parser.value(seconds).toInt()) * 1000;

    DialogAnswerer answerer;
    FakeBridgeFamily bridge;
    QList<FakeEnclosurePtr> enclosures;
    for (const _CONTROLLER_INFO &info : { Snapshots::kv71Normal(), Snapshots::kv73Raid5AndFreeDisk(),
                                          Snapshots::kv516ctNormal(), Snapshots::kv518ctScrubbing() }) {
        auto enclosure = FakeEnclosurePtr::create(
            EventLogWriter::deviceId(info), RURIRER_CONTROLLERTYPE(info.controllerType), info.productId);
        enclosure->setSnapshot(info);
        enclosures << enclosure;
    }
    bridge.setEnclosures(enclosures);

    // Facade and poller alone.
    g_ZELKRaidAPI = new CZELKRaidAPI;
    g_ZELKRaidAPI->initializeAllControllerInfo();
    g_ZELKRaidAPI->setInitState(true);
    double pollerCpu = 0;
    double pollerCalls = 0;
    int pollerFirstPass = 0;
    {
        StateMonitorThread poller;
        poller.start();
        pollerFirstPass = settle(poller, enclosures);
        const QMap<QString, qint64> threadsBefore = threadCpuNs();
        const double start = cpuSeconds();
        run(idleMs);
        pollerCpu = cpuSeconds() - start;
        printThreads("poller", threadsBefore, threadCpuNs());
        printCalls("poller", enclosures);
        pollerCalls = double(totalCalls(enclosures)) / qMax(1.0, double(idleMs) / poller.pollInterval());
        poller.stop();
        poller.wait();
    }
    delete g_ZELKRaidAPI;

    // The whole window.
    g_ZELKRaidAPI = new CZELKRaidAPI;
    ShellOptions options;
    options.hostDetection = false;
    options.controllerDiscovery = false;
    // Start-up as a user sees it is bench_startup's: this builds the window without the waits.
    auto *window = new RuriRerDialog(nullptr, options);
    window->slotInitContinue();
    QCoreApplication::processEvents();
    const int shellFirstPass = settle(window->stateMonitor(), enclosures);
    const QMap<QString, qint64> threadsBefore = threadCpuNs();
    EventCounter events;
    if (qEnvironmentVariableIsSet("BENCH_SHELL_CALLS"))
        app.installEventFilter(&events);
    const double start = cpuSeconds();
    run(idleMs);
    const double shellCpu = cpuSeconds() - start;
    app.removeEventFilter(&events);
    for (auto it = events.counts.cbegin(); it != events.counts.cend(); ++it)
        std::printf("# window event %s %d\n", qUtf8Printable(it.key()), it.value());
    printThreads("window", threadsBefore, threadCpuNs());
    printCalls("window", enclosures);
    const double shellCalls
        = double(totalCalls(enclosures)) / qMax(1.0, double(idleMs) / window->stateMonitor().pollInterval());
    window->stopWorkers();
    delete window;
    delete g_ZELKRaidAPI;
    g_ZELKRaidAPI = nullptr;

    const double perMinute = 60000.0 / idleMs;
    std::printf("shell_idle_cpu_s_per_min: %.3f s\n", shellCpu * perMinute);
    std::printf("poller_only_cpu_s_per_min: %.3f s\n", pollerCpu * perMinute);
    std::printf("shell_overhead_ratio: %.2f\n", pollerCpu > 0 ? shellCpu / pollerCpu : 0.0);
    std::printf("device_requests_per_pass: %.1f requests (poller alone %.1f, window-made %.1f)\n", shellCalls,
                pollerCalls, shellCalls - pollerCalls);
    std::printf("first_pass_requests: %d requests (poller alone %d, window-made %d)\n", shellFirstPass,
                pollerFirstPass, shellFirstPass - pollerFirstPass);
    return 0;
}
