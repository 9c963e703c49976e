// halvdesk-bridge-sim: emulated bridge enclosures for halvdesk.
//   make DIR --enclosure KV-73:4[:gpt][:jms562] ...   writes the images and the host tree
//   serve DIR --socket PATH                            serves DIR's images to DIR's owner
//   unplug DIR INDEX, replug DIR INDEX                 pulls or puts back an enclosure's cable
//   unplug-when-configured DIR INDEX                   pulls it right after its controller took the next RAID
//                                                      configuration block, before the host sees the new
//                                                      groups
//   stop-service-when-configured DIR INDEX             the service stops once the host's worker handed over
//                                                      the enclosure's next RAID configuration
//   mount DIR INDEX SLOT, unmount DIR INDEX SLOT       shows a RAID group's volume mounted on the host, or
//   not
//   pull-disk DIR INDEX BAY                            pulls the disk out of a bay (a failed one is
//                                                      thrown away)
//   fail-disk DIR INDEX BAY                            the disk in a bay fails
//   insert-disk DIR INDEX BAY                          puts the pulled disk back into its bay, or a new one
//   swap-disk DIR INDEX BAY                            pulls the disk and puts it back at once (the host
//                                                      sees it stay)
//   replace-disk DIR INDEX BAY                         pulls the disk and puts a new one in at once
//   pull-disk-when-configured DIR INDEX BAY            pulls the disk right after the controller made the
//                                                      groups of its next RAID configuration block
//   pull-disk-mid-look DIR INDEX BAY                   pulls the disk right after the controller answered the
//                                                      host's next read of its chip state, the first piece of
//                                                      each look (insert-disk-mid-look puts one in so)
//   hold-rebuilds DIR INDEX                            keeps the enclosure's rebuilds where they are, running
//   end-rebuilds-at-once DIR INDEX                     ends them as they start (the host never sees one run)
//   pace-rebuilds-by-host DIR INDEX                    lets them go on again by an eighth each time the host
//                                                      takes in their progress (the default)
//   end-running-rebuilds DIR INDEX                     ends the rebuilds running now and holds those the
//                                                      controller starts next
// A redundant group that loses a disk is degraded and takes an enclosure spare if it has one; a disk put
// back that its degraded group counts on is rebuilt (see BridgeSim::insertDisk).
// While serving, SIGUSR1 switches every enclosure off and on (see BridgeSim::powerCycle);
// DIR/power-cycles.txt counts the cycles done. The other words leave a request in DIR/control (the user
// may not signal the root service); the service takes it within 20 ms.
// DIR/configuration-blocks.txt gets a line for every RAID configuration block a controller takes.
#include "BridgeSim.h"
#include "BridgeSimService.h"
#include "SimControlFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *kSpecFile = "/enclosures.txt";
const char *kControlFolder = "/control";
constexpr int kPowerOffMs = 1500;

/// Leaves a request ("unplug N", "mount N SLOT", "pull-disk N BAY", ...) for the serving emulator and
/// waits until it took it.
int request(const QString &dir, const QString &command, const QStringList &numbers)
{
    for (const QString &number : numbers) {
        bool ok = false;
        if (number.toInt(&ok) < 0 || !ok) {
            std::fprintf(stderr, "halvdesk-bridge-sim: bad number %s\n", qPrintable(number));
            return 2;
        }
    }
    QString error;
    if (SimControlFolder::request(dir + QLatin1String(kControlFolder), QStringList { command } + numbers,
                                  &error)
        != 0) {
        std::fprintf(stderr, "halvdesk-bridge-sim: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

/// The serving side: carries out the requests left in the control folder.
void takeRequests(const QString &dir, BridgeSim &sim)
{
    const QList<QStringList> requests = SimControlFolder::take(dir + QLatin1String(kControlFolder));
    for (const QStringList &words : requests) {
        bool ok = false;
        const int enclosure = words.value(1).toInt(&ok);
        if (words.size() < 2 || !ok || enclosure < 0 || enclosure >= sim.enclosureCount())
            continue;
        const int slot = words.value(2).toInt(&ok);
        const bool slotGiven = words.size() == 3 && ok && slot >= 0 && slot < 5; // a RAID slot, or a bay
        const QString &word = words.at(0);
        if (words.size() == 2 && word == QLatin1String("unplug"))
            sim.unplug(enclosure);
        else if (words.size() == 2 && word == QLatin1String("unplug-when-configured"))
            sim.unplugWhenConfigured(enclosure);
        else if (words.size() == 2 && word == QLatin1String("stop-service-when-configured"))
            sim.stopServiceWhenConfigured(enclosure);
        else if (words.size() == 2 && word == QLatin1String("replug"))
            sim.replug(enclosure);
        else if (words.size() == 2 && word == QLatin1String("hold-rebuilds"))
            sim.setRebuildPace(enclosure, BridgeSim::RebuildPace::Held);
        else if (words.size() == 2 && word == QLatin1String("end-rebuilds-at-once"))
            sim.setRebuildPace(enclosure, BridgeSim::RebuildPace::AtOnce);
        else if (words.size() == 2 && word == QLatin1String("pace-rebuilds-by-host"))
            sim.setRebuildPace(enclosure, BridgeSim::RebuildPace::Host);
        else if (words.size() == 2 && word == QLatin1String("end-running-rebuilds"))
            sim.endRunningRebuilds(enclosure);
        else if (slotGiven && (word == QLatin1String("mount") || word == QLatin1String("unmount")))
            sim.setGroupMounted(enclosure, slot, word == QLatin1String("mount"));
        else if (slotGiven && word == QLatin1String("pull-disk"))
            sim.removeDisk(enclosure, slot);
        else if (slotGiven && word == QLatin1String("fail-disk"))
            sim.failDisk(enclosure, slot);
        else if (slotGiven && word == QLatin1String("insert-disk"))
            sim.insertDisk(enclosure, slot);
        else if (slotGiven && word == QLatin1String("swap-disk"))
            sim.swapDisk(enclosure, slot, BridgeSim::Swap::SameDisk);
        else if (slotGiven && word == QLatin1String("replace-disk"))
            sim.swapDisk(enclosure, slot, BridgeSim::Swap::NewDisk);
        else if (slotGiven && word == QLatin1String("pull-disk-when-configured"))
            sim.pullDiskWhenConfigured(enclosure, slot);
        else if (slotGiven && word == QLatin1String("pull-disk-mid-look"))
            sim.changeBayMidLook(enclosure, slot, BridgeSim::BayChange::Pull);
        else if (slotGiven && word == QLatin1String("insert-disk-mid-look"))
            sim.changeBayMidLook(enclosure, slot, BridgeSim::BayChange::Insert);
    }
}

bool parseSetup(const QString &text, BridgeSim::EnclosureSetup *setup, QString *error = nullptr)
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
    if (setup->disks > BridgeSim::bayCount(setup->model)) {
        if (error)
            *error
                = QStringLiteral("a %1 has %2 bays").arg(setup->model).arg(BridgeSim::bayCount(setup->model));
        return false;
    }
    return true;
}

QStringList loadSpecs(const QString &dir)
{
    QFile file(dir + QLatin1String(kSpecFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("make, serve, unplug, unplug-when-configured, "
                       "stop-service-when-configured, replug, mount, unmount, "
                       "pull-disk, fail-disk, insert-disk, swap-disk, replace-disk, "
                       "pull-disk-when-configured, pull-disk-mid-look, insert-disk-mid-look, "
                       "hold-rebuilds, end-rebuilds-at-once, pace-rebuilds-by-host or "
                       "end-running-rebuilds"));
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
    static const QStringList enclosureWords = { QStringLiteral("unplug"),
                                                QStringLiteral("replug"),
                                                QStringLiteral("unplug-when-configured"),
                                                QStringLiteral("stop-service-when-configured"),
                                                QStringLiteral("hold-rebuilds"),
                                                QStringLiteral("end-rebuilds-at-once"),
                                                QStringLiteral("pace-rebuilds-by-host"),
                                                QStringLiteral("end-running-rebuilds") };
    if (args.size() == 3 && enclosureWords.contains(args.at(0)))
        return request(QFileInfo(args.at(1)).absoluteFilePath(), args.at(0), args.mid(2));
    static const QStringList slotWords = { QStringLiteral("mount"),
                                           QStringLiteral("unmount"),
                                           QStringLiteral("pull-disk"),
                                           QStringLiteral("fail-disk"),
                                           QStringLiteral("insert-disk"),
                                           QStringLiteral("swap-disk"),
                                           QStringLiteral("replace-disk"),
                                           QStringLiteral("pull-disk-when-configured"),
                                           QStringLiteral("pull-disk-mid-look"),
                                           QStringLiteral("insert-disk-mid-look") };
    if (args.size() == 4 && slotWords.contains(args.at(0)))
        return request(QFileInfo(args.at(1)).absoluteFilePath(), args.at(0), args.mid(2));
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
        QDir().mkpath(dir + QLatin1String(kControlFolder));
        QFile file(dir + QLatin1String(kSpecFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        for (const QString &text : specs) {
            BridgeSim::EnclosureSetup setup;
            QString error;
            if (!parseSetup(text, &setup, &error)) {
                std::fprintf(stderr, "halvdesk-bridge-sim: bad --enclosure %s%s%s\n", qPrintable(text),
                             error.isEmpty() ? "" : ": ", qPrintable(error));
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
        // At once, replying to nothing more, as a killed service does.
        sim.setServiceStop([] { std::_Exit(0); });
        // Words left while no emulator served (a cable pulled while the service was away) are carried out
        // before it serves.
        takeRequests(dir, sim);
        // Only the folder's owner is served: halvdesk runs as that user.
        BridgeSimService service(&sim, parser.value(socketOption), info.st_uid, 1000);
        service.start();
        std::signal(SIGINT, quitOnSignal);
        std::signal(SIGTERM, quitOnSignal);
        std::signal(SIGUSR1, requestPowerCycle);
        int cycles = 0;
        QTimer powerSwitch;
        QObject::connect(&powerSwitch, &QTimer::timeout, [&] {
            takeRequests(dir, sim);
            if (!g_powerCycleRequested)
                return;
            g_powerCycleRequested = 0;
            // Switched off, the enclosure leaves the host as if unplugged; it comes back a moment later,
            // long enough for the host's watchers to see it gone.
            for (int enclosure = 0; enclosure < sim.enclosureCount(); ++enclosure)
                sim.unplug(enclosure);
            QTimer::singleShot(kPowerOffMs, &app, [&] {
                // Switched on, each runs what its flashes hold before the host can see it again.
                for (int enclosure = 0; enclosure < sim.enclosureCount(); ++enclosure) {
                    sim.powerCycle(enclosure);
                    sim.replug(enclosure);
                }
                QFile count(dir + QStringLiteral("/power-cycles.txt"));
                if (count.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    count.write(QByteArray::number(++cycles));
            });
        });
        powerSwitch.start(20);
        const int rc = app.exec();
        service.stop();
        return rc;
    }
    parser.showHelp(2);
}
