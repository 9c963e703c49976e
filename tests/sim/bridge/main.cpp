// halvdesk-bridge-sim: emulated bridge enclosures for halvdesk.
//   make DIR --enclosure KV-73:4[:gpt][:jms562] ...   writes the images and the host tree
//   serve DIR --socket PATH                            serves DIR's images to DIR's owner
// While serving, SIGUSR1 switches every enclosure off and on (see BridgeSim::powerCycle);
// DIR/power-cycles.txt counts the cycles done.
#include "BridgeSim.h"
#include "BridgeSimService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *kSpecFile = "/enclosures.txt";

bool parseSetup(const QString &text, BridgeSim::EnclosureSetup *setup)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.isEmpty())
        return false;
    setup->model = parts.at(0);
    static const QStringList models = { QStringLiteral("KV-71"), QStringLiteral("KV-73"),
                                        QStringLiteral("KV-73R"), QStringLiteral("PXA-B7KR") };
    if (!models.contains(setup->model))
        return false;
    for (int i = 1; i < parts.size(); ++i) {
        const QString &p = parts.at(i);
        bool isNumber = false;
        const int disks = p.toInt(&isNumber);
        if (isNumber && disks >= 0 && disks <= 5)
            setup->disks = disks;
        else if (p == QLatin1String("mbr"))
            setup->layout = BridgeSim::Layout::Mbr;
        else if (p == QLatin1String("gpt"))
            setup->layout = BridgeSim::Layout::Gpt;
        else if (p == QLatin1String("apm"))
            setup->layout = BridgeSim::Layout::Apm;
        else if (p == QLatin1String("jms562"))
            setup->family = BridgeSim::Family::JMS562;
        else
            return false;
    }
    return true;
}

QStringList loadSpecs(const QString &dir)
{
    QFile file(dir + QLatin1String(kSpecFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), QString::SkipEmptyParts);
}

void quitOnSignal(int)
{
    QCoreApplication::quit();
}

volatile std::sig_atomic_t g_powerCycleRequested = 0;

void requestPowerCycle(int)
{
    g_powerCycleRequested = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated bridge enclosures for Zelk Halvenor"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("make or serve"));
    parser.addPositionalArgument(QStringLiteral("dir"), QStringLiteral("the emulator's folder"));
    const QCommandLineOption enclosureOption(
        QStringLiteral("enclosure"), QStringLiteral("An enclosure MODEL:DISKS[:mbr|gpt|apm][:jms562]."),
        QStringLiteral("setup"));
    const QCommandLineOption socketOption(QStringLiteral("socket"), QStringLiteral("halvdesk's socket."),
                                          QStringLiteral("path"));
    parser.addOption(enclosureOption);
    parser.addOption(socketOption);
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        parser.showHelp(2);
    const QString dir = QFileInfo(args.at(1)).absoluteFilePath();

    if (args.at(0) == QLatin1String("make")) {
        const QStringList specs = parser.values(enclosureOption);
        if (specs.isEmpty()) {
            std::fprintf(stderr, "halvdesk-bridge-sim: give at least one --enclosure\n");
            return 2;
        }
        BridgeSim sim(dir);
        QFile file(dir + QLatin1String(kSpecFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        for (const QString &text : specs) {
            BridgeSim::EnclosureSetup setup;
            if (!parseSetup(text, &setup)) {
                std::fprintf(stderr, "halvdesk-bridge-sim: bad --enclosure %s\n", qPrintable(text));
                return 2;
            }
            sim.addEnclosure(setup);
            file.write(text.toUtf8() + '\n');
        }
        std::printf("host root: %s\n", qPrintable(sim.root()));
        return 0;
    }
    if (args.at(0) == QLatin1String("serve")) {
        if (!parser.isSet(socketOption))
            parser.showHelp(2);
        struct stat info
        {
        };
        if (stat(QFile::encodeName(dir).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            std::fprintf(stderr, "halvdesk-bridge-sim: %s is no folder made by 'make'\n", qPrintable(dir));
            return 1;
        }
        BridgeSim sim(dir);
        for (const QString &text : loadSpecs(dir)) {
            BridgeSim::EnclosureSetup setup;
            if (parseSetup(text, &setup))
                sim.addEnclosure(setup);
        }
        sim.setCountFile(dir + QStringLiteral("/requests.txt"));
        // Only the folder's owner is served: halvdesk runs as that user.
        BridgeSimService service(&sim, parser.value(socketOption), info.st_uid, 1000);
        service.start();
        std::signal(SIGINT, quitOnSignal);
        std::signal(SIGTERM, quitOnSignal);
        std::signal(SIGUSR1, requestPowerCycle);
        int cycles = 0;
        QTimer powerSwitch;
        QObject::connect(&powerSwitch, &QTimer::timeout, [&] {
            if (!g_powerCycleRequested)
                return;
            g_powerCycleRequested = 0;
            for (int enclosure = 0; enclosure < sim.enclosureCount(); ++enclosure)
                sim.powerCycle(enclosure);
            QFile count(dir + QStringLiteral("/power-cycles.txt"));
            if (count.open(QIODevice::WriteOnly | QIODevice::Truncate))
                count.write(QByteArray::number(++cycles));
        });
        powerSwitch.start(20);
        const int rc = app.exec();
        service.stop();
        return rc;
    }
    parser.showHelp(2);
}
