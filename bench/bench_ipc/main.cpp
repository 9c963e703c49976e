// IPC benchmark: the median round trip of a sector read through QIPCRAIDHelper and the
// real halvdeskService (image file), against a bare QLocalSocket ping-pong with frames of
// the same sizes, printed as "name: value unit" lines.

#include "QIPCClient.h"
#include "QIPCCmdId.h"
#include "QIPCRAIDHelper.h"
#include "QIPCReadWrite.h"

#include <QAbstractSocket>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// A read request frame: header and two int32; its reply: header, int32 count and the sector.
constexpr int RequestFrameSize = QIPCReadWrite::HeaderSize + 8;
constexpr int ReplyFrameSize = QIPCReadWrite::HeaderSize + 4 + QIPC_SECTOR_SIZE;
constexpr int ImageSectors = 2048;
constexpr int WarmUp = 200;
constexpr int Block = 500;

void print(const char *name, double value, const char *unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

double medianUs(std::vector<qint64> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds[nanoseconds.size() / 2] / 1000.0;
}

/// Times @p count round trips into @p samples (nanoseconds each); false when one failed.
template<typename RoundTrip>
bool measure(int first, int count, std::vector<qint64> &samples, RoundTrip roundTrip)
{
    QElapsedTimer timer;
    for (int i = first; i < first + count; ++i) {
        timer.start();
        if (!roundTrip(i))
            return false;
        samples.push_back(timer.nsecsElapsed());
    }
    return true;
}

/// Answers every request-sized message with a reply-sized one, blocking, on its own thread.
class PingPongServer : public QThread
{
public:
    explicit PingPongServer(const QString &name)
        : m_name(name)
    {
    }
    QString fullName() const { return m_fullName; }
    bool waitListening()
    {
        while (m_fullName.isEmpty() && isRunning())
            QThread::msleep(1);
        return !m_fullName.isEmpty();
    }

protected:
    void run() override
    {
        QLocalServer server;
        if (!server.listen(m_name))
            return;
        m_fullName = server.fullServerName();
        if (!server.waitForNewConnection(10000))
            return;
        QLocalSocket *peer = server.nextPendingConnection();
        const QByteArray reply(ReplyFrameSize, 'r');
        QByteArray pending;
        while (peer->state() == QLocalSocket::ConnectedState) {
            if (peer->bytesAvailable() < RequestFrameSize && !peer->waitForReadyRead(10000))
                break;
            while (peer->bytesAvailable() >= RequestFrameSize) {
                peer->read(RequestFrameSize);
                peer->write(reply);
                peer->flush();
            }
        }
    }

private:
    QString m_name;
    QString m_fullName;
};

/// The client end of the bare ping-pong.
class PingPongClient
{
public:
    bool connectTo(const QString &name)
    {
        m_socket.connectToServer(name);
        return m_socket.waitForConnected(5000);
    }
    bool roundTrip()
    {
        m_socket.write(m_request);
        m_socket.flush();
        while (m_socket.bytesAvailable() < ReplyFrameSize) {
            if (!m_socket.waitForReadyRead(5000))
                return false;
        }
        m_socket.read(ReplyFrameSize);
        return true;
    }
    void close() { m_socket.disconnectFromServer(); }

private:
    QLocalSocket m_socket;
    const QByteArray m_request = QByteArray(RequestFrameSize, 'q');
};

/**
 * Runs the bare client on a thread of its own, one block at a time: a thread's
 * earlier use of the processor changes how promptly the scheduler wakes it, so
 * the two kinds of round trip must not share the requester thread.
 */
class PingPongClientThread : public QThread
{
public:
    ~PingPongClientThread() override
    {
        if (isRunning())
            finish();
    }
    bool connectToServer(const QString &name)
    {
        m_name = name;
        start();
        m_done.acquire();
        return m_ok;
    }
    /// Times @p count round trips into @p samples; false when one failed.
    bool measureBlock(int count, std::vector<qint64> &samples)
    {
        m_count = count;
        m_samples = &samples;
        m_go.release();
        m_done.acquire();
        return m_ok;
    }
    void finish()
    {
        m_count = -1;
        m_go.release();
        wait();
    }

protected:
    void run() override
    {
        PingPongClient client;
        m_ok = client.connectTo(m_name);
        m_done.release();
        while (m_ok) {
            m_go.acquire();
            if (m_count < 0)
                break;
            m_ok = measure(0, m_count, *m_samples, [&](int) { return client.roundTrip(); });
            m_done.release();
        }
        client.close();
    }

private:
    QString m_name;
    QSemaphore m_go;
    QSemaphore m_done;
    int m_count = 0;
    std::vector<qint64> *m_samples = nullptr;
    bool m_ok = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("IPC channel benchmark"));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("requests"), QStringLiteral("Timed read requests."),
                       QStringLiteral("count"), QStringLiteral("10000") });
    parser.process(app);
    const int requests = qMax(1, parser.value(QStringLiteral("requests")).toInt());

    if (geteuid() != 0) {
        std::fprintf(stderr, "bench_ipc: the service's test options need root\n");
        return 1;
    }
    qRegisterMetaType<QAbstractSocket::SocketState>();
    // The image lives in memory where possible: the figure is the channel's cost, not the disk's.
    const QString base
        = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/bench_ipc-XXXXXX"));
    const QString images = dir.filePath(QStringLiteral("images"));
    QDir().mkpath(images);
    QFile image(images + QStringLiteral("/disk.img"));
    if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(ImageSectors) * QIPC_SECTOR_SIZE)) {
        std::fprintf(stderr, "bench_ipc: cannot make the image file\n");
        return 1;
    }
    image.close();

    const QString socketPath = dir.filePath(QStringLiteral("qipc.key"));
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    service.setStandardErrorFile(QProcess::nullDevice());
    service.start(QCoreApplication::applicationDirPath() + QStringLiteral("/halvdeskService"),
                  { QStringLiteral("--socket"), socketPath, QStringLiteral("--image-dir"), images,
                    QStringLiteral("--reconnect-interval"), QStringLiteral("20") });
    if (!service.waitForStarted(5000)) {
        std::fprintf(stderr, "bench_ipc: cannot start halvdeskService\n");
        return 1;
    }

    PingPongServer pingPong(dir.filePath(QStringLiteral("pingpong")));
    pingPong.start();
    PingPongClientThread bare;
    if (!pingPong.waitListening() || !bare.connectToServer(pingPong.fullName())) {
        std::fprintf(stderr, "bench_ipc: the bare ping-pong did not connect\n");
        service.kill();
        service.waitForFinished(5000);
        pingPong.wait();
        return 1;
    }

    std::vector<qint64> sectorSamples, bareSamples;
    sectorSamples.reserve(size_t(requests));
    bareSamples.reserve(size_t(requests));
    bool ok = true;
    {
        QIPCRAIDHelper helper(socketPath);
        const int fd = helper.opendev(image.fileName(), QIPC_OPEN_FLAGS_RDWR_SHARED);
        if (fd < 0)
            std::fprintf(stderr, "bench_ipc: the service did not open the image\n");
        unsigned char sector[QIPC_SECTOR_SIZE];
        auto readSector
            = [&](int i) { return helper.readdev(fd, sector, i % ImageSectors) == QIPC_SECTOR_SIZE; };
        std::vector<qint64> warmUp;
        ok = fd >= 0 && measure(0, WarmUp, warmUp, readSector) && bare.measureBlock(WarmUp, warmUp);
        // Both kinds in alternating blocks, so a change of machine load hits both alike.
        for (int done = 0; ok && done < requests; done += Block) {
            const int count = qMin(Block, requests - done);
            ok = measure(done, count, sectorSamples, readSector) && bare.measureBlock(count, bareSamples);
        }
        if (fd >= 0)
            helper.closedev(fd);
    }
    bare.finish();
    pingPong.wait();
    service.kill();
    service.waitForFinished(5000);

    if (!ok) {
        std::fprintf(stderr, "bench_ipc: a round trip failed\n");
        return 1;
    }
    const double sectorUs = medianUs(sectorSamples);
    const double bareUs = medianUs(bareSamples);
    print("sector_roundtrip_us", sectorUs, "us");
    print("bare_localsocket_roundtrip_us", bareUs, "us");
    print("ipc_overhead_ratio", sectorUs / bareUs, "x");
    return 0;
}
