// bench_download: a large installer over loopback HTTPS through the verified download
// path, against a plain QNetworkAccessManager GET streamed to a file in the same run.
// Prints download_ms, bare_qnam_ms, download_ratio and peak_rss_growth_mib.
#include "DownloadManager.h"
#include "UpdateServerSim.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Returns the number after the label: a line such as "VmRSS:   5120 kB" gives 5120. The field must
// include its colon, since the rest of the line is parsed as it stands. An unreadable file or an
// absent field gives 0.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Blocks in a local event loop until the reply finishes and returns the elapsed milliseconds, or
// -1 on a network error. A transfer under one millisecond returns 0.
qint64 bareDownload(const QUrl &url, const QString &path)
{
    QNetworkAccessManager network;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { file.write(reply->readAll()); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Takes whatever is still buffered in the reply, so the last bytes are written before the
    // clock is read.
    file.write(reply->readAll());
    const qint64 ms = timer.elapsed();
    // Deletion is only queued here, so reply->error() can still be read below.
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int mib = 256;
    const QStringList args = app.arguments();
    const int sizeAt = args.indexOf(QStringLiteral("--mib"));
    // indexOf gives -1 when the option is absent; without a value after it the default of 256
    // stays.
    if (sizeAt > 0 && sizeAt + 1 < args.size())
        mib = args.at(sizeAt + 1).toInt();

    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("root"));
    QDir(work.path()).mkpath(QStringLiteral("downloads"));
    const QString installer = work.filePath(QStringLiteral("root/halvdesk_1.3.8.deb"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    {
        // The inner scope closes the file, which flushes it to disk before the server has to serve
        // it.
        QFile file(installer);
        file.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < mib; ++i) {
            // j is a multiple of 4096, so its low byte is 0 and char(i + j) keeps the low byte of
            // i: block 3 holds 3 at offsets 0, 4096, 8192 and so on.
            for (int j = 0; j < block.size(); j += 4096)
                block[j] = char(i + j);
            file.write(block);
            hash.addData(block);
        }
    }

    QSslCertificate certificate;
    QSslKey key;
    QString error;
    if (!UpdateSim::makeTestCertificate(work.path(), certificate, key, &error)) {
        out << "bench_download: " << error << Qt::endl;
        return 1;
    }
    // Requests without a configuration of their own use the default one, so the test certificate
    // must be added before the first request.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    // The server is a child process, so its memory is not counted here.
    QProcess server;
    server.start(QCoreApplication::applicationDirPath() + QStringLiteral("/halvdesk-update-sim"),
                 { QStringLiteral("--root"), work.filePath(QStringLiteral("root")), QStringLiteral("--tls"),
                   work.filePath(QStringLiteral("server.crt")) + QLatin1Char(',')
                       + work.filePath(QStringLiteral("server.key")) });
    // The first output doubles as the ready signal, and its line carries the address to download
    // from.
    if (!server.waitForReadyRead(120000)) {
        out << "bench_download: the update server did not start" << Qt::endl;
        return 1;
    }
    const QString line = QString::fromUtf8(server.readLine()).trimmed();
    // The last space-separated word is the base URL. Its host becomes localhost, the name TLS then
    // checks against the certificate.
    const QString base = line.section(QLatin1Char(' '), -1)
                             .replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    const QUrl url(base + QStringLiteral("/halvdesk_1.3.8.deb"));

    const qint64 rssBefore = statusKb("VmRSS:");
    DownloadManager manager;
    DownloadRequest request;
    request.url = url;
    request.folder = work.filePath(QStringLiteral("downloads"));
    request.expectedSuffix = QStringLiteral(".deb");
    // Widened before the shift, because 2048 << 20 would already overflow an int.
    request.expectedSize = qint64(mib) << 20;
    request.sha256 = QString::fromLatin1(hash.result().toHex());
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(&manager, &DownloadManager::downloadCompleted, &loop, &QEventLoop::quit);
    manager.doDownload(request);
    // A download that ended inside doDownload has already emitted its signal, and the loop would
    // then wait forever.
    if (!manager.isDone())
        loop.exec();
    const qint64 downloadMs = timer.elapsed();
    // VmHWM is the process's peak resident size, so it is read before the bare download can raise
    // it.
    const qint64 peakGrowthKb = statusKb("VmHWM:") - rssBefore;
    if (manager.resultPath().isEmpty()) {
        out << "bench_download: download failed: " << manager.errorText() << Qt::endl;
        return 1;
    }

    const qint64 bareMs = bareDownload(url, work.filePath(QStringLiteral("bare.deb")));
    server.kill();
    server.waitForFinished();
    // Zero is refused as well as -1, since bareMs is the divisor of the ratio.
    if (bareMs <= 0) {
        out << "bench_download: the plain download failed" << Qt::endl;
        return 1;
    }

    out << "download_ms: " << downloadMs << " ms" << Qt::endl;
    out << "bare_qnam_ms: " << bareMs << " ms" << Qt::endl;
    out << "download_ratio: " << QString::number(double(downloadMs) / double(bareMs), 'f', 2) << " x"
        << Qt::endl;
    out << "peak_rss_growth_mib: " << QString::number(peakGrowthKb / 1024.0, 'f', 1) << " MiB" << Qt::endl;
    return 0;
}
