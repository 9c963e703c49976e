// Cost of the mailbox protocol: one controller snapshot against the sector operations it makes.
#include "HostRoot.h"
#include "JMRuriRerMan.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

quint64 emulatorCount(const QString &dir)
{
    QFile file(dir + QStringLiteral("/requests.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toULongLong() : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Snapshots to time."),
                                          QStringLiteral("n"), QStringLiteral("30"));
    parser.addOption(roundsOption);
    parser.process(app);
    const int rounds = qMax(1, parser.value(roundsOption).toInt());

    // Images on a memory file system, as a device's cache would serve them: the figures are the
    // protocol's, not the build machine's disk.
    const QString memory = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(memory).isDir() ? memory + QStringLiteral("/bench_mailbox-XXXXXX")
                                                : QString());
    const QString simDir = dir.path() + QStringLiteral("/sim");
    const QString sim = QCoreApplication::applicationDirPath() + QStringLiteral("/halvdesk-bridge-sim");
    if (QProcess::execute(
            sim, { QStringLiteral("make"), simDir, QStringLiteral("--enclosure"), QStringLiteral("KV-73:4") })
        != 0) {
        std::fprintf(stderr, "bench_mailbox: halvdesk-bridge-sim make failed\n");
        return 1;
    }
    const QString plain = simDir + QStringLiteral("/plain.img");
    {
        QFile image(plain);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(1024 * 1024))
            return 1;
    }
    const QString socket = dir.path() + QStringLiteral("/qipc.key");
    QProcess serve;
    serve.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serve.setStandardOutputFile(QProcess::nullDevice());
    serve.start(sim, { QStringLiteral("serve"), simDir, QStringLiteral("--socket"), socket });
    if (!serve.waitForStarted())
        return 1;
    // This benchmark trusts its own user as the service: it needs no root.
    pIPCHelper = new QIPCRAIDHelper(socket, 10000, geteuid());
    if (!pIPCHelper->client()->isServiceConnected()) {
        std::fprintf(stderr, "bench_mailbox: the emulator did not connect\n");
        return 1;
    }
    int error = 0;
    const int fd = pIPCHelper->opendev(plain, 18, &error);
    if (fd < 0) {
        std::fprintf(stderr, "bench_mailbox: plain image refused (%d)\n", error);
        return 1;
    }
    HostPlatform::HostRoot::setRoot(simDir + QStringLiteral("/root"));
    QMap<QString, _RURIRER_CONTROLLER_INFO> map;
    bool failed = false;
    if (JMRuriRerMan::initAllController(map, false, failed) != 1) {
        std::fprintf(stderr, "bench_mailbox: no enclosure discovered\n");
        return 1;
    }
    auto *manager = static_cast<JMRuriRerMan *>(map.first().manager);
    auto info = std::make_unique<_CONTROLLER_INFO>();
    QVector<double> snapshots, sectors;
    quint64 sectorOperations = 0;
    quint32 serviceRequests = 0;
    unsigned char sector[512];
    for (int i = 0; i < rounds; ++i) {
        const quint64 before = emulatorCount(simDir);
        const quint32 firstRequest = pIPCHelper->client()->getSeqNum();
        QElapsedTimer timer;
        timer.start();
        if (!manager->getControllerInfo(info.get())) {
            std::fprintf(stderr, "bench_mailbox: snapshot failed\n");
            return 1;
        }
        snapshots << timer.nsecsElapsed() / 1e6;
        // The emulator writes its count at each close; the snapshot ends with one. Later rounds
        // would also count the previous round's bare reads.
        if (i == 0) {
            sectorOperations = emulatorCount(simDir) - before;
            serviceRequests = (pIPCHelper->client()->getSeqNum() + QIPCClient::SequenceModulus - firstRequest)
                % QIPCClient::SequenceModulus;
        }
        for (int k = 0; k < 48; ++k) {
            timer.restart();
            if (pIPCHelper->readdev(fd, sector, k) != 512)
                return 1;
            sectors << timer.nsecsElapsed() / 1e3;
        }
    }
    pIPCHelper->closedev(fd);
    const double snapshotMs = median(snapshots);
    const double sectorUs = median(sectors);
    std::printf("snapshot_ms: %.3f ms\n", snapshotMs);
    std::printf("snapshot_roundtrips: %u count\n", serviceRequests);
    std::printf("sector_roundtrip_us: %.1f us\n", sectorUs);
    // What the snapshot does on the images (opens, closes, sector reads and writes, counted by the
    // emulator) against what it asks of the service: a mailbox command is one request for two.
    std::printf("sector_operations: %llu count\n", static_cast<unsigned long long>(sectorOperations));
    std::printf("service_requests: %u count\n", serviceRequests);
    // Below 1: the snapshot costs less than its operations done one by one as bare round trips.
    const double ratio = (sectorOperations && sectorUs > 0)
        ? snapshotMs * 1000.0 / (double(sectorOperations) * sectorUs)
        : 0;
    std::printf("mailbox_overhead_ratio: %.3f ratio\n", ratio);
    for (auto &entry : map) {
        delete entry.manager;
        delete entry.info;
    }
    delete pIPCHelper;
    pIPCHelper = nullptr;
    serve.terminate();
    serve.waitForFinished(5000);
    return 0;
}
