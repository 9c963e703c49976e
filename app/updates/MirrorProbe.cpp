/*
 * Races TCP connections to the listed mirrors and returns the URL whose host answers first,
 * whatever its place in the list. choose() starts one socket for each usable URL, then runs a
 * local event loop that ends on a connection, the last failure, a cancel or the deadline.
 */
#include "MirrorProbe.h"

#include "CheckUpdateRequest.h"
#include "Logger.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace {
std::atomic<MirrorProbe *> installedProbe { nullptr };
}

MirrorProbe *MirrorProbe::instance()
{
    static MirrorProbe tcpProbe;
    MirrorProbe *probe = installedProbe.load();
    return probe ? probe : &tcpProbe;
}

void MirrorProbe::setInstance(MirrorProbe *probe)
{
    installedProbe.store(probe);
}

QString MirrorProbe::choose(const QStringList &urls, const std::atomic_bool &cancelled)
{
    if (urls.isEmpty())
        return QString();

    QString chosen;
    int pending = 0;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QEventLoop loop;
    for (const QString &text : urls) {
        if (!text.contains(QLatin1String("://")))
            continue; // never chosen by the probe, but still usable as the last resort
        const QUrl url(text, QUrl::TolerantMode);
        if (CheckUpdateWorker::isUnconfiguredHost(url.host()))
            continue;
        // A port given in the URL wins; without one, https gets 443 and anything else 80.
        const int port
            = url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket *raw = socket.get();
        ++pending;
        QObject::connect(raw, &QTcpSocket::connected, &loop, [&chosen, &loop, text] {
            if (chosen.isEmpty())
                chosen = text;
            loop.quit();
        });
        QObject::connect(raw, &QAbstractSocket::errorOccurred, &loop, [&pending, &loop] {
            if (--pending == 0)
                loop.quit();
        });
        raw->connectToHost(url.host(), static_cast<quint16>(port));
        sockets.push_back(std::move(socket));
    }

    QElapsedTimer elapsed;
    elapsed.start();
    QTimer tick;
    tick.setInterval(100);
    // Polled at 100 ms intervals, so a cancel or the 3000 ms limit takes effect up to about one
    // tick late.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (cancelled.load() || elapsed.elapsed() >= kConnectTimeoutMs)
            loop.quit();
    });
    tick.start();
    // With no attempt pending, only the timeout or a cancel would end the loop, so it is skipped.
    if (pending > 0)
        loop.exec();
    for (auto &socket : sockets)
        socket->abort();

    // Also reached after a cancel without a connection: the result is then the last URL, so the
    // caller has to look at the flag itself.
    if (chosen.isEmpty())
        chosen = urls.last();
    QCOMMON_LOG(Debug, "[RURIRer] _GetDownloadURL URL (%s)", qPrintable(chosen));
    return chosen;
}
