// bench_ctpoll: CPU and wall time of the controller back end's event pass.
// N emulated enclosures run as child processes on 127.0.0.1..N, so this process's
// CPU time is the back end's and the library's own. At N = 12 the passes alternate with rounds of the
// same library calls made directly, and the overhead ratio is the median of the rounds' ratios.

#include "../support/Rounds.h"
#include "CTManagerTables.h"
#include "ZELKRuriRerMan.h"
#include "zelkCTManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <ctime>
#include <memory>
#include <vector>

namespace {
double cpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct Child
{
    std::unique_ptr<QProcess> process;
    QString address;
    int port = 0;
    QString logPath;
    qint64 counted = 0; ///< request lines of the log already counted
};

bool startChild(Child &child, const QString &program, int index, const QString &folder)
{
    child.address = QStringLiteral("127.0.0.%1").arg(index);
    child.process = std::make_unique<QProcess>();
    child.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The request log goes to a file: output on a pipe would wake every nested event loop of the
    // library in this process and bill its reading to the back end.
    child.logPath = QStringLiteral("%1/enclosure-%2.log").arg(folder).arg(index);
    child.process->setStandardOutputFile(child.logPath);
    child.process->start(program,
                         { QStringLiteral("--listen"), child.address, QStringLiteral("--port"),
                           QStringLiteral("0"), QStringLiteral("--disks"), QStringLiteral("8"),
                           QStringLiteral("--serial"),
                           QStringLiteral("Q23CT%1").arg(index, 4, 10, QLatin1Char('0')) });
    if (!child.process->waitForStarted(10000))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QFile log(child.logPath);
        if (log.open(QIODevice::ReadOnly)) {
            const QString first = QString::fromUtf8(log.readLine());
            const QRegularExpressionMatch match
                = QRegularExpression(QStringLiteral(":(\\d+)\\s*$")).match(first);
            if (match.hasMatch()) {
                child.port = match.captured(1).toInt();
                return child.port > 0;
            }
        }
        QThread::msleep(20);
    }
    return false;
}

/// Request lines the children logged since the last call.
qint64 drainRequests(std::vector<Child> &children)
{
    qint64 total = 0;
    for (Child &child : children) {
        QFile log(child.logPath);
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const qint64 lines = log.readAll().count('\n');
        total += lines - child.counted;
        child.counted = lines;
    }
    return total;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 20;
    const QStringList arguments = app.arguments();
    const int runsAt = arguments.indexOf(QStringLiteral("--runs"));
    if (runsAt > 0 && runsAt + 1 < arguments.size())
        runs = qMax(1, arguments.at(runsAt + 1).toInt());
    const QString program
        = QCoreApplication::applicationDirPath() + QStringLiteral("/halvdesk-enclosure-sim");
    QTextStream out(stdout);

    QTemporaryDir logs;
    double wallAtOne = 0;
    // A first round at N = 1 warms the process up (allocator, Qt's network caches) and is not printed:
    // a cold first round would make N = 1 look cheaper than every later one.
    bool warmUp = true;
    for (int n : { 1, 1, 4, 12 }) {
        std::vector<Child> children(n);
        for (int i = 0; i < n; ++i) {
            if (!startChild(children[i], program, i + 1, logs.path())) {
                QTextStream(stderr) << "cannot start " << program << '\n';
                return 1;
            }
        }
        CTManagerTables::instance().reset();
        QMap<QString, _RURIRER_CONTROLLER_INFO> registry;
        QMap<QString, CTDEVICEINFO> discovered;
        for (int i = 0; i < n; ++i) {
            CTDEVICEINFO device;
            device.port = children[i].port;
            device.initialised = true;
            device.interfaceName = QStringLiteral("ct%1").arg(i); // one enclosure per link
            device.enclosureMac = QStringLiteral("02-5A-4C-4B-00-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            discovered.insert(children[i].address, device);
        }
        ZELKRuriRerMan::initAllController(registry, discovered);
        if (registry.size() != n) {
            QTextStream(stderr) << "registered " << registry.size() << " of " << n << '\n';
            return 1;
        }
        std::vector<ZELKRuriRerMan *> managers;
        for (auto &entry : registry)
            managers.push_back(static_cast<ZELKRuriRerMan *>(entry.manager));

        auto pass = [&]() {
            _EVENT_TYPE events[10];
            int count = 0;
            for (ZELKRuriRerMan *manager : managers)
                manager->controllerEvent(nullptr, nullptr, nullptr, events, &count, true);
        };
        pass();
        drainRequests(children);
        std::vector<double> wall;
        qint64 requests = 0;
        // One pass: its CPU time, its wall time kept aside.
        auto timedPass = [&] {
            QElapsedTimer timer;
            timer.start();
            const double before = cpuMs();
            pass();
            const double spent = cpuMs() - before;
            wall.push_back(timer.nsecsElapsed() / 1e6);
            requests += drainRequests(children);
            return spent;
        };
        std::vector<double> cpu;
        // At N = 12, the same library calls made directly: alive check, enclosure record, S.M.A.R.T.
        // interval.
        std::vector<std::unique_ptr<zelkCTManager>> clients;
        bench::Rounds rounds;
        if (n == 12 && !warmUp) {
            for (const Child &child : children) {
                clients.push_back(
                    std::make_unique<zelkCTManager>(child.address, child.port, QString(), false, QString()));
                clients.back()->setPassword(QStringLiteral("vomtelik"));
                clients.back()->signIn();
            }
            auto libraryRound = [&] {
                const double before = cpuMs();
                for (auto &client : clients) {
                    client->checkAlive(3000);
                    EnclosureInfo info;
                    client->getEnclosureInfo(info);
                    int minutes = 0;
                    client->getEnclosureSmartIntervalTime(minutes);
                }
                const double spent = cpuMs() - before;
                drainRequests(children);
                return spent;
            };
            rounds = bench::interleave(runs, timedPass, libraryRound);
            cpu = rounds.program;
            for (auto &client : clients)
                client->signOut();
        } else {
            for (int r = 0; r < runs; ++r)
                cpu.push_back(timedPass());
        }
        const double wallMs = bench::median(wall);
        const double cpuPass = bench::median(cpu);
        if (warmUp) {
            warmUp = false;
            for (auto &entry : registry) {
                delete entry.manager;
                delete entry.info;
            }
            for (Child &child : children) {
                child.process->terminate();
                child.process->waitForFinished(3000);
            }
            continue;
        }
        out << "pass_wall_ms_n" << n << ": " << wallMs << " ms" << Qt::endl;
        out << "pass_cpu_ms_n" << n << ": " << cpuPass << " ms" << Qt::endl;
        out << "requests_per_enclosure_n" << n << ": "
            << double(requests) / runs / qMax<size_t>(1, managers.size()) << " requests" << Qt::endl;
        if (n == 1)
            wallAtOne = wallMs;

        if (n == 12) {
            const double libraryPerEnclosure = rounds.baselineMedian() / n;
            out << "library_cpu_ms_per_enclosure: " << libraryPerEnclosure << " ms" << Qt::endl;
            out << "backend_cpu_ms_per_enclosure: " << cpuPass / n - libraryPerEnclosure << " ms" << Qt::endl;
            out << "backend_overhead_ratio: " << rounds.ratioMedian() << Qt::endl;
            out << "wall_ratio_12_vs_12x1: " << (wallAtOne > 0 ? wallMs / (12 * wallAtOne) : 0) << Qt::endl;
        }
        for (auto &entry : registry) {
            delete entry.manager;
            delete entry.info;
        }
        for (Child &child : children) {
            child.process->terminate();
            child.process->waitForFinished(3000);
        }
    }
    return 0;
}
