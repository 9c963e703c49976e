// halvdesk-enclosure-sim: the emulated controller enclosure as a program of its own.

#include "EnclosureSim.h"
#include "FinderResponder.h"

#include "HttpRequestInput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace EnclosureSimulation;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvdesk-enclosure-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated controller enclosure on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (0: any free)."),
                                        QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption modelOption(QStringLiteral("model"), QStringLiteral("Model name."),
                                         QStringLiteral("model"), QStringLiteral("KV-518CT"));
    const QCommandLineOption disksOption(QStringLiteral("disks"), QStringLiteral("Number of disks (0-8)."),
                                         QStringLiteral("count"), QStringLiteral("8"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
                                            QStringLiteral("Administrator password."),
                                            QStringLiteral("password"), QStringLiteral("vomtelik"));
    const QCommandLineOption noGroupOption(QStringLiteral("no-group"),
                                           QStringLiteral("Start without a RAID group."));
    const QCommandLineOption groupsOption(
        QStringLiteral("groups"), QStringLiteral("RAID groups to start with, the disks split between them."),
        QStringLiteral("count"), QStringLiteral("1"));
    const QCommandLineOption listenOption(QStringLiteral("listen"), QStringLiteral("Address to listen on."),
                                          QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption finderOption(QStringLiteral("finder"),
                                          QStringLiteral("Answer finder queries on UDP 8097."));
    const QCommandLineOption macOption(QStringLiteral("mac"),
                                       QStringLiteral("Enclosure MAC for the finder (aa:bb:..)."),
                                       QStringLiteral("mac"), QStringLiteral("02:5a:4c:4b:00:01"));
    const QCommandLineOption uninitialisedOption(QStringLiteral("uninitialised"),
                                                 QStringLiteral("Announce a new, not yet set-up enclosure."));
    const QCommandLineOption finderInterfaceOption(
        QStringLiteral("finder-interface"), QStringLiteral("Answer only queries arriving on this interface."),
        QStringLiteral("interface"));
    parser.addOption(finderInterfaceOption);
    const QCommandLineOption serialOption(
        QStringLiteral("serial"), QStringLiteral("Enclosure serial number."), QStringLiteral("serial"));
    const QCommandLineOption diskSizeOption(QStringLiteral("disk-size"),
                                            QStringLiteral("Capacity of every disk in GiB."),
                                            QStringLiteral("gib"), QStringLiteral("1000"));
    const QCommandLineOption mediaOption(
        QStringLiteral("media"), QStringLiteral("Media of every disk: ssd, hdd or mixed (odd slots SSDs)."),
        QStringLiteral("media"), QStringLiteral("mixed"));
    parser.addOption(serialOption);
    parser.addOptions({ diskSizeOption, mediaOption, groupsOption });
    parser.addOptions({ portOption, modelOption, disksOption, passwordOption, noGroupOption, listenOption,
                        finderOption, macOption, uninitialisedOption });
    parser.process(app);

    SimConfig config;
    config.model = parser.value(modelOption);
    config.disks = qBound(0, parser.value(disksOption).toInt(), 8);
    config.password = parser.value(passwordOption);
    config.withGroup = !parser.isSet(noGroupOption);
    config.groups = qBound(1, parser.value(groupsOption).toInt(), 8);
    config.listenAddress = parser.value(listenOption);
    config.diskBytes = qBound<quint64>(1, parser.value(diskSizeOption).toULongLong(), 1u << 20)
        * StorageSim::StorageModel::GiB;
    const QString media = parser.value(mediaOption).toLower();
    if (media == QLatin1String("ssd") || media == QLatin1String("hdd"))
        config.media = media.toUpper();
    config.initialised = !parser.isSet(uninitialisedOption);

    EnclosureSim sim(config);
    if (parser.isSet(serialOption))
        sim.serialNumber = parser.value(serialOption);
    QTextStream out(stdout);
    if (!sim.listen(quint16(parser.value(portOption).toUInt()))) {
        QTextStream(stderr) << "cannot listen on port " << parser.value(portOption) << '\n';
        return 1;
    }
    out << "enclosure " << config.model << " listening on " << config.listenAddress << ':' << sim.port()
        << Qt::endl;
    FinderResponder finder;
    if (parser.isSet(finderOption)) {
        FinderResponder::Settings settings;
        const QByteArray mac = QByteArray::fromHex(
            parser.value(macOption).remove(QLatin1Char(':')).remove(QLatin1Char('-')).toLatin1());
        if (mac.size() != 6) {
            QTextStream(stderr) << "bad --mac\n";
            return 1;
        }
        settings.mac = mac;
        settings.httpPort = sim.port();
        settings.initialised = config.initialised;
        settings.serverName = config.model;
        finder.setSettings(settings);
        // Any address: the finder query is a limited broadcast.
        if (!finder.listen(QStringLiteral("0.0.0.0"), 8097, parser.value(finderInterfaceOption))) {
            QTextStream(stderr) << "cannot listen on UDP 8097\n";
            return 1;
        }
        out << "finder answering on UDP 8097" << Qt::endl;
        // After its set-up the enclosure announces itself initialised.
        QObject::connect(&sim, &EnclosureSim::setupStateChanged, &finder, [&finder](bool initialised) {
            FinderResponder::Settings current = finder.settings();
            current.initialised = initialised;
            finder.setSettings(current);
        });
    }
    QObject::connect(&sim, &EnclosureSim::requestReceived, &app, [&sim, &out](const QString &) {
        const RecordedRequest request = sim.requests().constLast();
        QStringList vars;
        for (const auto &var : request.vars)
            vars.append(var.first + QLatin1Char('=') + var.second);
        // Secrets (session id, password) never reach the output.
        out << ZelkCT::maskSecrets(request.method + QLatin1Char(' ') + request.path + QLatin1Char('?')
                                   + vars.join(QLatin1Char('&')))
            << Qt::endl;
    });
    return app.exec();
}
