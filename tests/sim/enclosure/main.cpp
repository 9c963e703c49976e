// halvdesk-enclosure-sim: the emulated controller enclosure as a program of its own.
//   halvdesk-enclosure-sim [OPTIONS]          serves the enclosure (--help lists the options)
//   halvdesk-enclosure-sim tell DIR WORD ...  tells the emulator started with --control DIR what to do
//                                             (--help lists the words)

#include "ControlWords.h"
#include "EnclosureSim.h"
#include "FinderResponder.h"
#include "SimControlFolder.h"

#include "HttpRequestInput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

using namespace EnclosureSimulation;

namespace {

/// "tell DIR WORD ...": leaves the words for the emulator serving DIR.
int tell(const QStringList &arguments)
{
    // The arguments start with "tell" itself, so the folder is at index 1 and the words begin at
    // index 2. A missing folder gives an empty string here, and the size check below turns that
    // into the usage message.
    const QString folder = QFileInfo(arguments.value(1)).absoluteFilePath();
    // An empty error with too few arguments selects the usage text; otherwise the checker's own
    // message is shown. The words are checked before they are left in the folder, so rejected ones
    // never reach the emulator, and the caller gets exit code 1.
    QString error = arguments.size() < 3 ? QString() : checkControlWords(arguments.mid(2));
    if (arguments.size() < 3 || !error.isEmpty()
        || SimControlFolder::request(folder, arguments.mid(2), &error) != 0) {
        QTextStream(stderr) << "halvdesk-enclosure-sim tell: "
                            << (error.isEmpty() ? QStringLiteral("usage: tell DIR WORD [ARGUMENTS]") : error)
                            << '\n';
        return 1;
    }
    return 0;
}

/// Takes the words left in @p folder every 20 ms and carries them out.
void serveControlFolder(const QString &folder, EnclosureSim &sim, QTextStream &out)
{
    // The timer belongs to the simulator and stops with it. Its handler copies the folder name but
    // refers to the simulator and the stream, so both must last as long as the event loop runs.
    auto *timer = new QTimer(&sim);
    QObject::connect(timer, &QTimer::timeout, &sim, [folder, &sim, &out] {
        const QList<QStringList> requests = SimControlFolder::take(folder);
        for (const QStringList &words : requests) {
            // An empty result means the words were carried out; any other text is the reason they
            // were refused, and it is printed in brackets. Qt::endl flushes each line, so a
            // program reading the output through a pipe sees it at once.
            const QString refused = applyControlWords(sim, words);
            out << (refused.isEmpty() ? QStringLiteral("told: ")
                                      : QStringLiteral("refused (%1): ").arg(refused))
                << words.join(QLatin1Char(' ')) << Qt::endl;
        }
    });
    timer->start(20);
}

} // namespace

// Runs the simulator, the control folder's timer and the finder in one thread, all driven by the
// event loop at the end. The HTTP server has to listen before the finder is set up, because the
// finder announces the port actually bound.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvdesk-enclosure-sim"));
    const QStringList arguments = app.arguments().mid(1);
    // Checked before the option parser exists, so the words after "tell" are not read as options
    // of the emulator.
    if (arguments.value(0) == QLatin1String("tell"))
        return tell(arguments);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Emulated controller enclosure on 127.0.0.1.\n"
                       "While it runs with --control DIR, `halvdesk-enclosure-sim tell DIR WORD [ARGUMENTS]` "
                       "tells it:\n")
        + controlWordsUsage());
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
    // Has no default value, like the name and control options, so the code below asks isSet()
    // before using it. The finder interface has none either, but its empty value is passed on and
    // means any interface.
    const QCommandLineOption serialOption(
        QStringLiteral("serial"), QStringLiteral("Enclosure serial number."), QStringLiteral("serial"));
    const QCommandLineOption diskSizeOption(QStringLiteral("disk-size"),
                                            QStringLiteral("Capacity of every disk in GiB."),
                                            QStringLiteral("gib"), QStringLiteral("1000"));
    const QCommandLineOption mediaOption(
        QStringLiteral("media"), QStringLiteral("Media of every disk: ssd, hdd or mixed (odd slots SSDs)."),
        QStringLiteral("media"), QStringLiteral("mixed"));
    parser.addOption(serialOption);
    const QCommandLineOption nameOption(QStringLiteral("name"),
                                        QStringLiteral("Enclosure name (its host name, KV-518CT-Office)."),
                                        QStringLiteral("name"));
    parser.addOption(nameOption);
    const QCommandLineOption controlOption(
        QStringLiteral("control"),
        QStringLiteral("Take words from `tell` left in this folder (made if missing)."),
        QStringLiteral("dir"));
    parser.addOptions({ diskSizeOption, mediaOption, groupsOption, controlOption });
    parser.addOptions({ portOption, modelOption, disksOption, passwordOption, noGroupOption, listenOption,
                        finderOption, macOption, uninitialisedOption });
    // Ends the program itself after --help or an unknown option, so all options must be added
    // before this call.
    parser.process(app);

    SimConfig config;
    config.model = parser.value(modelOption);
    // Text that is no number converts to 0 and so gives an enclosure without disks; 12 is cut to
    // 8.
    config.disks = qBound(0, parser.value(disksOption).toInt(), 8);
    config.password = parser.value(passwordOption);
    config.withGroup = !parser.isSet(noGroupOption);
    config.groups = qBound(1, parser.value(groupsOption).toInt(), 8);
    config.listenAddress = parser.value(listenOption);
    // The lower bound also catches text that is no number: it converts to 0 and becomes 1 GiB. A 0
    // must not get through, since diskBytes 0 selects the storage model's default size. The upper
    // bound is 1048576 GiB.
    config.diskBytes = qBound<quint64>(1, parser.value(diskSizeOption).toULongLong(), 1u << 20)
        * StorageSim::StorageModel::GiB;
    const QString media = parser.value(mediaOption).toLower();
    // Anything else, "mixed" included, leaves the media empty, which gives SSDs in odd slots and
    // HDDs in even ones.
    if (media == QLatin1String("ssd") || media == QLatin1String("hdd"))
        config.media = media.toUpper();
    config.initialised = !parser.isSet(uninitialisedOption);

    EnclosureSim sim(config);
    // Written directly instead of through withState(), which is possible because the server is not
    // listening yet and no request can be reading the state.
    if (parser.isSet(serialOption))
        sim.serialNumber = parser.value(serialOption);
    if (parser.isSet(nameOption))
        sim.hostName = parser.value(nameOption);
    QTextStream out(stdout);
    if (!sim.listen(quint16(parser.value(portOption).toUInt()))) {
        QTextStream(stderr) << "cannot listen on port " << parser.value(portOption) << '\n';
        return 1;
    }
    // Prints the bound port, not the option's text, because with --port 0 this line is where the
    // caller learns which port was picked.
    out << "enclosure " << config.model << " listening on " << config.listenAddress << ':' << sim.port()
        << Qt::endl;
    if (parser.isSet(controlOption)) {
        const QString folder = QFileInfo(parser.value(controlOption)).absoluteFilePath();
        // mkpath() also succeeds when the folder already exists, so a restarted emulator can use
        // the same one.
        if (!QDir().mkpath(folder)) {
            QTextStream(stderr) << "cannot make the control folder " << folder << '\n';
            return 1;
        }
        serveControlFolder(folder, sim, out);
        out << "taking words in " << folder << Qt::endl;
    }
    // Declared outside the condition so that it lives until the event loop ends. Without --finder
    // it never opens a socket and answers nothing.
    FinderResponder finder;
    if (parser.isSet(finderOption)) {
        FinderResponder::Settings settings;
        // "02:5a:4c:4b:00:01" becomes "025a4c4b0001" and then six bytes; an address with only five
        // pairs gives five bytes and is refused below.
        const QByteArray mac = QByteArray::fromHex(
            parser.value(macOption).remove(QLatin1Char(':')).remove(QLatin1Char('-')).toLatin1());
        if (mac.size() != 6) {
            QTextStream(stderr) << "bad --mac\n";
            return 1;
        }
        // The enclosure's adapter is the one it answers from: two enclosures never name the same MAC.
        settings.mac = mac;
        settings.adapterMac = mac;
        settings.httpPort = sim.port();
        settings.initialised = config.initialised;
        settings.serverName = config.model;
        // Set before listening, so even the first query is answered with this enclosure's values
        // and not the defaults.
        finder.setSettings(settings);
        // Any address: the finder query is a limited broadcast.
        if (!finder.listen(QStringLiteral("0.0.0.0"), 8097, parser.value(finderInterfaceOption))) {
            QTextStream(stderr) << "cannot listen on UDP 8097\n";
            return 1;
        }
        out << "finder answering on UDP 8097" << Qt::endl;
        // After its set-up the enclosure announces itself initialised.
        QObject::connect(&sim, &EnclosureSim::setupStateChanged, &finder, [&finder](bool initialised) {
            // Runs while the simulator holds its state lock, so it must not call simulator methods
            // that take that lock: QMutex is not recursive, and the thread would wait for itself.
            // Only the finder's own mutex is used here. Changing one field of a copy keeps the
            // others, such as a silence set meanwhile.
            FinderResponder::Settings current = finder.settings();
            current.initialised = initialised;
            finder.setSettings(current);
        });
        // Silences discovery alone: the finder's socket stays open and goes on counting queries,
        // and the HTTP server is not touched.
        QObject::connect(&sim, &EnclosureSim::finderSilenceChanged, &finder, [&finder](bool silent) {
            FinderResponder::Settings current = finder.settings();
            current.silent = silent;
            finder.setSettings(current);
        });
    }
    QObject::connect(&sim, &EnclosureSim::requestReceived, &app, [&sim, &out](const QString &) {
        // The signal carries only the request's key, so the full request is read back as the
        // newest recorded one. This needs the request to be recorded before the signal is emitted,
        // as constLast() must not be called on an empty list.
        const RecordedRequest request = sim.requests().constLast();
        // Query and body variables are joined alike, so a POST is also printed in the form
        // path?a=1&b=2.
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
