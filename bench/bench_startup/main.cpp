// bench_startup: how long a user waits for halvdesk. Starts the real build/bin/halvdesk as a
// user would (fresh home, region chosen) on a private Xvfb display and times, from the launch,
// the first window mapped (first_window_ms), the main window mapped (main_window_ms) and the
// first enclosure on screen (enclosure_shown_ms, from the program's log), in three settings:
//   a: no service, no enclosure
//   b: the service with an emulated bridge enclosure (halvdesk-bridge-sim)
//   c: an emulated controller enclosure behind a veth link in a private network namespace
// beside bare_window_ms, a bare Qt dialog mapped by this program started the same way.
// b and c need root. Prints "name: value unit" lines (medians over --runs, then the worst).
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// Compared with the width a window has when it is mapped, in MapWatcher::firstWide().
constexpr int kMainWindowMinWidth = 850; // the main window's minimum; splash and guide are narrower
// The limit for one timed start. report() also prints it for a setting in which a run never
// reached its mark.
constexpr int kGiveUpMs = 30000;
// Given both to the namespace end of the veth link and to the emulator's --mac, so that the
// address on the wire and the one in its answers agree.
constexpr char kEnclosureMac[] = "02:5a:4c:4b:00:11";

// The folder of this executable. halvdesk and the emulators are started from here, so they must be
// built beside it. Needs the application object to exist.
QString binDir()
{
    return QCoreApplication::applicationDirPath();
}

/// Processes events until @p done or @p timeoutMs; true when done.
template<typename Predicate> bool waitFor(Predicate done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // Checked only after done() has said no, so done() runs at least once. A slow done() can
        // overrun the limit by its own length.
        if (timer.elapsed() > timeoutMs)
            return false;
        // QProcess states and the socket notifier of MapWatcher only advance while events are
        // processed.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Keeps the loop from taking a whole core from the program being timed, at the price of a
        // few milliseconds of resolution.
        QThread::msleep(2);
    }
    return true;
}

/// A private Xvfb server.
class Display
{
public:
    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output once it is ready, so no number has to be guessed and a running X server
        // is not disturbed.
        m_server.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                                QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        m_server.start();
        // An early exit of Xvfb also ends the wait. The second canReadLine() then tells a server
        // that answered from one that died.
        if (!waitFor([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
                     10000)
            || !m_server.canReadLine())
            return false;
        // The line holds the bare number: "99" becomes the display name ":99".
        m_name = QStringLiteral(":") + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }
    ~Display()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

/// Watches the display's top-level windows being mapped.
class MapWatcher : public QObject
{
public:
    struct Mapped
    {
        // Milliseconds since the last restart().
        qint64 atMs;
        int width;
        int height;
    };

    // On a failed connection the constructor returns before the notifier is made, and ok() reports
    // just that. Check ok() before using the other methods.
    explicit MapWatcher(const QString &display)
    {
        m_connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // On the root window this mask reports the mapping of its direct children, which are the
        // top-level windows.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // xcb buffers requests. Unflushed, the mask might reach the server only after a program
        // had mapped its first window.
        xcb_flush(m_connection);
        m_notifier
            = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { drain(); });
    }
    ~MapWatcher() override
    {
        // The notifier goes first, because disconnecting closes the descriptor it watches.
        m_notifier.reset();
        xcb_disconnect(m_connection);
    }
    bool ok() const { return m_notifier != nullptr; }

    /// Starts the clock: maps are timed from here.
    void restart()
    {
        // Maps still queued from the previous program are read and thrown away before the clock
        // starts, so they cannot count for the next one.
        drain();
        m_mapped.clear();
        m_clock.start();
    }
    qint64 elapsed() const { return m_clock.elapsed(); }
    std::optional<qint64> first() const
    {
        if (m_mapped.isEmpty())
            return std::nullopt;
        return m_mapped.first().atMs;
    }
    // The first map wide enough to be the main window: a 600 pixel wide window is passed over, a
    // 1075 pixel wide one counts.
    std::optional<qint64> firstWide() const
    {
        for (const Mapped &mapped : m_mapped) {
            if (mapped.width >= kMainWindowMinWidth)
                return mapped.atMs;
        }
        return std::nullopt;
    }
    void drain()
    {
        // Reads until the queue is empty. This also picks up events that xcb read from the socket
        // while waiting for a geometry reply, for which the notifier would not fire again.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit of response_type only marks events sent by another client, so it is
            // masked off before comparing.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Taken before the geometry request, whose round trip to the server would
                // otherwise be added to the time. Before the first restart() the clock is not
                // valid and the time is 0.
                const qint64 at = m_clock.isValid() ? m_clock.elapsed() : 0;
                // The reply is null when the window has already gone; such a window is not
                // recorded.
                xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
                    m_connection, xcb_get_geometry(m_connection, map->window), nullptr);
                // Override-redirect windows, such as tooltips and menus, bypass the window manager
                // and are not counted as windows the user waits for.
                if (geometry && !map->override_redirect)
                    m_mapped.append({ at, geometry->width, geometry->height });
                // xcb hands over replies and events as malloc'ed memory that the caller frees.
                free(geometry);
            }
            free(event);
        }
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QElapsedTimer m_clock;
    QList<Mapped> m_mapped;
};

// Milliseconds from the launch. A value stays empty when its mark was not reached before the wait
// ended.
struct Timings
{
    std::optional<qint64> firstWindow;
    std::optional<qint64> mainWindow;
    std::optional<qint64> enclosureShown;
};

/// A fresh home with the region chosen, and a private service socket named in the working folder.
class FreshHome
{
public:
    FreshHome()
    {
        const QString home = m_dir.path();
        QDir().mkpath(home + QStringLiteral("/.config/Zelk"));
        QDir().mkpath(home + QStringLiteral("/run"));
        // A runtime directory must be accessible to its owner alone; Qt complains about one with
        // wider permissions.
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Written before the program first runs, so that it finds a region and does not stop to
        // ask for one.
        QFile settings(home + QStringLiteral("/.config/Zelk/Zelk Halvenor.conf"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[Settings]\nRegion=1\n");
        QFile conf(home + QStringLiteral("/qipc.conf"));
        // The same path goes to the emulated service as --socket, which is how program and service
        // meet. The file is found through the working directory, which main() sets to this folder.
        if (conf.open(QIODevice::WriteOnly))
            conf.write("QIPCKey=" + socket().toUtf8() + "\n");
        // Read only when no one but its user may write it, whatever the umask.
        conf.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString path() const { return m_dir.path(); }
    QString socket() const { return m_dir.path() + QStringLiteral("/qipc.key"); }
    // Lies under the XDG_DATA_HOME that environment() sets, so the two must be changed together.
    QString logFile() const
    {
        return m_dir.path() + QStringLiteral("/.local/share/Zelk/Zelk Halvenor/RuriRerLog.log");
    }
    QProcessEnvironment environment(const QString &display) const
    {
        // Starts from the caller's environment, so PATH and the like stay, and then overrides what
        // would lead to the user's real home or display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_dir.path();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.insert(QStringLiteral("DISPLAY"), display);
        // Under a Wayland session Qt could otherwise choose another platform and open its windows
        // where MapWatcher cannot see them.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // An inherited value must not leak into settings that have no bridge. Setting b inserts
        // its own after this call.
        env.remove(QStringLiteral("HALVDESK_HOST_ROOT"));
        return env;
    }

private:
    // Deletes the folder when the object goes, so whatever uses the folder should have ended by
    // then.
    QTemporaryDir m_dir;
};

/// Runs one program start and times it; @p program is stopped with SIGTERM afterwards.
Timings timeStart(MapWatcher &watcher, QProcess &program, const QString &logFile, bool expectEnclosure)
{
    Timings timings;
    // The clock starts before the process does, so the cost of launching it is part of each
    // figure.
    watcher.restart();
    program.start();
    // Reads the whole log anew on each call. A log that does not exist yet simply counts as not
    // shown.
    auto logShowsEnclosure = [&] {
        QFile log(logFile);
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("enclosure(s) shown");
    };
    waitFor(
        [&] {
            watcher.drain();
            // Once a time is stored the log is no longer read, so the first sighting is kept.
            if (!timings.enclosureShown && expectEnclosure && logShowsEnclosure())
                timings.enclosureShown = watcher.elapsed();
            timings.firstWindow = watcher.first();
            timings.mainWindow = watcher.firstWide();
            // Ends early when the program exits or fails to start, and otherwise when the main
            // window, and the enclosure if one is expected, have been seen. Marks not reached by
            // then stay empty.
            return program.state() == QProcess::NotRunning
                || (timings.mainWindow && (!expectEnclosure || timings.enclosureShown));
        },
        kGiveUpMs);
    program.terminate();
    // The program gets 20 seconds to close in order before it is killed, so that it is gone from
    // the display before the next start.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    return timings;
}

// True only when the command started, ended by itself within 30 seconds and returned 0. Its errors
// appear on this program's error output, while its normal output is dropped.
bool runQuiet(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

/// The controller enclosure emulator behind a veth link of its own, in a namespace of its own.
class ControllerEnclosure
{
public:
    bool start()
    {
        // The process id keeps the names of two runs apart. Id 123456 gives the tag 23456 and the
        // links hdb23456 and hdb23456p, well within the 15 characters Linux allows for an
        // interface name.
        const QString tag = QString::number(getpid() % 100000);
        m_namespace = QStringLiteral("hdbench") + tag;
        m_link = QStringLiteral("hdb") + tag;
        const QString peer = m_link + QStringLiteral("p");
        const int net = 100 + getpid() % 100;
        const QString hostIp = QStringLiteral("169.254.%1.1").arg(net);
        m_peerIp = QStringLiteral("169.254.%1.2").arg(net);
        // The finder checks the addresses the enclosure and the host link answer with.
        const QStringList setup = {
            QStringLiteral("netns add %1").arg(m_namespace),
            QStringLiteral("link add %1 type veth peer name %2").arg(m_link, peer),
            QStringLiteral("link set %1 netns %2").arg(peer, m_namespace),
            QStringLiteral("link set %1 address 02:5a:4c:4b:00:12").arg(m_link),
            QStringLiteral("addr add %1/24 dev %2").arg(hostIp, m_link),
            QStringLiteral("link set %1 up").arg(m_link),
            QStringLiteral("-n %1 link set %2 address %3")
                .arg(m_namespace, peer, QLatin1String(kEnclosureMac)),
            QStringLiteral("-n %1 addr add %2/24 dev %3").arg(m_namespace, m_peerIp, peer),
            QStringLiteral("-n %1 link set lo up").arg(m_namespace),
            QStringLiteral("-n %1 link set %2 up").arg(m_namespace, peer),
        };
        bool ok = true;
        // The steps depend on their order: the peer must have moved into the namespace before the
        // "-n" steps can find it there. After a failure the remaining steps are not run.
        for (const QString &step : setup)
            ok = ok && runQuiet(QStringLiteral("ip"), step.split(QLatin1Char(' ')));
        if (!ok)
            return false;
        m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sim.start(QStringLiteral("ip"),
                    { QStringLiteral("netns"), QStringLiteral("exec"), m_namespace,
                      binDir() + QStringLiteral("/halvdesk-enclosure-sim"), QStringLiteral("--finder"),
                      QStringLiteral("--listen"), m_peerIp, QStringLiteral("--port"), QStringLiteral("8080"),
                      QStringLiteral("--mac"), QLatin1String(kEnclosureMac) });
        // A started process does not yet listen, so connections are tried until one succeeds.
        // Setting c is therefore timed against an emulator that already answers.
        return waitFor(
            [this] {
                QTcpSocket probe;
                probe.connectToHost(m_peerIp, 8080);
                return probe.waitForConnected(200);
            },
            15000);
    }
    ~ControllerEnclosure()
    {
        // The emulator stops before its network is taken away. This also runs after a start() that
        // failed halfway; deleting something that was never created just fails, and the result is
        // ignored.
        m_sim.terminate();
        m_sim.waitForFinished(5000);
        // Deleting one end of a veth pair removes the other end as well.
        runQuiet(QStringLiteral("ip"), { QStringLiteral("link"), QStringLiteral("del"), m_link });
        runQuiet(QStringLiteral("ip"), { QStringLiteral("netns"), QStringLiteral("del"), m_namespace });
    }
    QString link() const { return m_link; }

private:
    QString m_namespace;
    QString m_link;
    QString m_peerIp;
    QProcess m_sim;
};

/// An emulated KV-73 with the service that serves it (halvdesk-bridge-sim serve, as root).
class BridgeEnclosure
{
public:
    bool start(const FreshHome &home)
    {
        m_folder = home.path() + QStringLiteral("/sim");
        // First "make" writes the emulated tree into the folder, then "serve" offers it on the
        // socket named in the home's qipc.conf. The second step needs the files of the first.
        if (!runQuiet(binDir() + QStringLiteral("/halvdesk-bridge-sim"),
                      { QStringLiteral("make"), m_folder, QStringLiteral("--enclosure"),
                        QStringLiteral("KV-73:4") }))
            return false;
        m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_service.start(binDir() + QStringLiteral("/halvdesk-bridge-sim"),
                        { QStringLiteral("serve"), m_folder, QStringLiteral("--socket"), home.socket() });
        // Waits for the process to run, not for its socket to answer.
        return m_service.waitForStarted(5000);
    }
    ~BridgeEnclosure()
    {
        m_service.terminate();
        m_service.waitForFinished(5000);
    }
    QString hostRoot() const { return m_folder + QStringLiteral("/root"); }

private:
    QString m_folder;
    QProcess m_service;
};

// Takes a copy because it sorts. An even count gives the upper of the two middle values, so 10,
// 20, 30, 40 gives 30; an empty list gives -1.
qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

void report(const QString &name, const QList<std::optional<qint64>> &runs)
{
    QList<qint64> values;
    for (const std::optional<qint64> &value : runs) {
        // A single run without a value turns the whole figure into "never", so a median over the
        // successful runs cannot hide a failed one.
        if (!value) {
            std::printf("%s: never (within %d ms) ms\n", qUtf8Printable(name), kGiveUpMs);
            return;
        }
        values << *value;
    }
    // Nothing was timed, for example because an emulator failed on the first run, so no line is
    // printed.
    if (values.isEmpty())
        return;
    std::printf("%s: %lld ms\n", qUtf8Printable(name), static_cast<long long>(median(values)));
    std::printf("%s_worst: %lld ms\n", qUtf8Printable(name),
                static_cast<long long>(*std::max_element(values.begin(), values.end())));
}

/// The baseline: this program, started again, showing an empty dialog the size of the main window.
int bareWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    // Wider than kMainWindowMinWidth, so firstWide() counts it as a main window.
    dialog.resize(1075, 654);
    dialog.show();
    // Closes the dialog by itself should nobody stop it; timeStart() normally ends it earlier.
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Looked for before any application object is made: the dialog needs a QApplication, and a
    // process may have only one application object. The parser below does not know this option.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--bare-window") == 0)
            return bareWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Starts timed per setting."),
                                        QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption casesOption(QStringLiteral("cases"),
                                         QStringLiteral("Settings to time (a, b, c)."),
                                         QStringLiteral("list"), QStringLiteral("a,b,c"));
    parser.addOption(runsOption);
    parser.addOption(casesOption);
    parser.addHelpOption();
    parser.process(app);
    // Text that is not a number reads as 0 and is raised to 1.
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const QStringList cases = parser.value(casesOption).split(QLatin1Char(','));
    const QString halvdesk = binDir() + QStringLiteral("/halvdesk");

    // Declared before the watcher, so the watcher disconnects before the server is stopped.
    Display display;
    if (!display.start()) {
        std::printf("bench_startup: Xvfb did not start\n");
        return 1;
    }
    MapWatcher watcher(display.name());
    if (!watcher.ok()) {
        std::printf("bench_startup: cannot watch display %s\n", qUtf8Printable(display.name()));
        return 1;
    }

    QList<std::optional<qint64>> bare;
    for (int run = 0; run < runs; ++run) {
        FreshHome home;
        QProcess program;
        program.setProgram(QCoreApplication::applicationFilePath());
        program.setArguments({ QStringLiteral("--bare-window") });
        program.setProcessEnvironment(home.environment(display.name()));
        // No enclosure is expected, so the start ends as soon as the dialog is mapped.
        bare << timeStart(watcher, program, home.logFile(), false).mainWindow;
    }
    report(QStringLiteral("bare_window_ms"), bare);

    const bool root = geteuid() == 0;
    for (const QString &setting : cases) {
        if ((setting == QLatin1String("b") || setting == QLatin1String("c")) && !root) {
            std::printf("# %s skipped: needs root (service, network namespace)\n", qUtf8Printable(setting));
            continue;
        }
        QList<std::optional<qint64>> first, main, shown;
        for (int run = 0; run < runs; ++run) {
            // A new home for each run, so no settings or caches carry over. It is declared first
            // and so destroyed last, after the bridge service whose files lie inside it.
            FreshHome home;
            QProcess program;
            program.setProgram(halvdesk);
            program.setWorkingDirectory(home.path());
            program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QProcessEnvironment env = home.environment(display.name());
            std::unique_ptr<BridgeEnclosure> bridge;
            std::unique_ptr<ControllerEnclosure> controller;
            if (setting == QLatin1String("b")) {
                bridge = std::make_unique<BridgeEnclosure>();
                if (!bridge->start(home)) {
                    // Ends the runs of this setting only. Runs already timed are still reported
                    // below, and the next setting follows.
                    std::printf("# b: the bridge emulator did not start\n");
                    break;
                }
                env.insert(QStringLiteral("HALVDESK_HOST_ROOT"), bridge->hostRoot());
                // Lets the program load its libraries from the lib/sim folder beside bin first.
                env.insert(QStringLiteral("LD_LIBRARY_PATH"),
                           QDir(binDir()).filePath(QStringLiteral("../lib/sim")));
            } else if (setting == QLatin1String("c")) {
                controller = std::make_unique<ControllerEnclosure>();
                if (!controller->start()) {
                    std::printf("# c: the controller emulator did not start\n");
                    break;
                }
                // Names the host end of the veth link that start() has just set up.
                program.setArguments({ QStringLiteral("--ct-link"), controller->link() });
            }
            // QProcess keeps a copy, so this has to come after setting b has added its variables.
            program.setProcessEnvironment(env);
            const Timings timings
                = timeStart(watcher, program, home.logFile(), setting != QLatin1String("a"));
            first << timings.firstWindow;
            main << timings.mainWindow;
            shown << timings.enclosureShown;
        }
        const QString prefix = setting + QLatin1Char('_');
        report(prefix + QStringLiteral("first_window_ms"), first);
        report(prefix + QStringLiteral("main_window_ms"), main);
        // Setting a has no enclosure to show, so its empty values would print as "never".
        if (setting != QLatin1String("a"))
            report(prefix + QStringLiteral("enclosure_shown_ms"), shown);
    }
    return 0;
}
