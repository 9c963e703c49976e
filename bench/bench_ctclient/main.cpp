// Times getEnclosureInfo (about 30 exchanges) against the same number of bare
// QNetworkAccessManager POSTs to the same emulated enclosure in the same run, the two in alternating
// rounds; the ratio reported is the median of the rounds' ratios.

#include "../support/Rounds.h"
#include "EnclosureSim.h"
#include "zelkCTManager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextStream>
#include <QUrlQuery>

#include <algorithm>
#include <vector>

using namespace EnclosureSimulation;

namespace {

// Rebuilds the form body of a recorded request. Names and values are encoded separately, so an "&"
// inside a value goes out as "%26" and cannot be taken for a separator.
QByteArray encode(const FormVars &vars)
{
    QByteArray body;
    for (const auto &var : vars) {
        if (!body.isEmpty())
            body += '&';
        body += var.first.toUtf8().toPercentEncoding() + '=' + var.second.toUtf8().toPercentEncoding();
    }
    return body;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Rounds, each timing both kinds once."),
                                        QStringLiteral("n"), QStringLiteral("31"));
    parser.addOption(runsOption);
    parser.addHelpOption();
    parser.process(app);
    // Text that is no number reads as 0 and is raised to 1. The minima at the end dereference
    // min_element's result, which needs at least one sample.
    const int runs = qMax(1, parser.value(runsOption).toInt());

    SimConfig config;
    config.disks = 8;
    EnclosureSimThread server(config);
    if (server.port() == 0) {
        QTextStream(stderr) << "cannot start the emulated enclosure\n";
        return 1;
    }
    zelkCTManager client(QStringLiteral("127.0.0.1"), server.port(), QString(), false, QString());
    client.setPassword(config.password);
    // Done before clearRequests(), so the sign-in exchanges are not among those replayed.
    if (client.signInCT() != zelkCTManager::Success) {
        QTextStream(stderr) << "sign-in failed\n";
        return 1;
    }

    // Warm-up, and the exchanges one record takes, replayed below as bare POSTs.
    server.sim()->clearRequests();
    EnclosureInfo warm;
    // The 8 repeats config.disks; change both together. A shorter record would give both sides
    // less work than intended.
    if (client.getEnclosureInfo(warm) != zelkCTManager::Success || warm.disks.size() != 8) {
        QTextStream(stderr) << "enclosure record failed\n";
        return 1;
    }
    // Held as a copy, so requests made later to the same server do not lengthen the list being
    // replayed.
    const QList<RecordedRequest> exchanges = server.sim()->requests();

    QNetworkAccessManager manager;
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    // Sends the recorded requests one at a time, waiting for each reply, so a round's time is the
    // sum of its exchanges with no overlap.
    auto bareRun = [&] {
        for (const RecordedRequest &exchange : exchanges) {
            QNetworkRequest request(QUrl(base + exchange.path));
            request.setRawHeader("Content-Type", "application/x-www-form-urlencoded;charset=UTF-8");
            QNetworkReply *reply = manager.post(request, encode(exchange.vars));
            QEventLoop loop;
            // finished() is emitted after a network error too, so a failed request also ends the
            // wait.
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            reply->readAll();
            reply->deleteLater();
        }
    };
    // An untimed round lets the manager do its first-use work, such as connecting, before timing
    // starts, as the warm-up record did for the client.
    bareRun();
    // Returns milliseconds with their fraction: 1500000 ns gives 1.5.
    const auto timed = [](const auto &run) {
        QElapsedTimer timer;
        timer.start();
        run();
        return timer.nsecsElapsed() / 1e6;
    };
    // The first callable fills rounds.program and the second rounds.baseline; swapping them would
    // invert the ratio.
    const bench::Rounds rounds = bench::interleave(
        runs,
        [&] {
            return timed([&] {
                EnclosureInfo info;
                client.getEnclosureInfo(info);
            });
        },
        [&] { return timed(bareRun); });

    QTextStream out(stdout);
    out << "exchanges: " << exchanges.size() << " requests\n";
    out << "enclosure_record_ms: " << QString::number(rounds.programMedian(), 'f', 2) << " ms\n";
    out << "bare_requests_ms: " << QString::number(rounds.baselineMedian(), 'f', 2) << " ms\n";
    // This need not equal the quotient of the two medians above. Rounds of 10/5, 12/4 and 20/10 ms
    // have a median ratio of 2, while their medians give 12/5 = 2.4.
    out << "client_overhead_ratio: " << QString::number(rounds.ratioMedian(), 'f', 2) << "\n";
    // The fastest runs show the cost without the noise of a busy machine.
    const double recordMin = *std::min_element(rounds.program.cbegin(), rounds.program.cend());
    const double bareMin = *std::min_element(rounds.baseline.cbegin(), rounds.baseline.cend());
    out << "enclosure_record_min_ms: " << QString::number(recordMin, 'f', 2) << " ms\n";
    out << "bare_requests_min_ms: " << QString::number(bareMin, 'f', 2) << " ms\n";
    // The two minima may come from different rounds: in the same example it is 10/4 = 2.5, a ratio
    // no single round had.
    out << "client_overhead_ratio_min: " << QString::number(recordMin / bareMin, 'f', 2) << "\n";
    return 0;
}
