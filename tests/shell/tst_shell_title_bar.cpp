// The main window asks for its dark title bar once it is shown: the real program on a private
// Xvfb, its top-level window's hints read from the X server.
#include "TestMain.h"

#include "PrivateXServer.h"
#include "XWindowProperty.h"

#include "IsolatedEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace halvdesk::test;

namespace {

/// The main window is the one top-level window this wide; the splash and the guide are narrower.
constexpr int MainWindowMinWidth = 850;
// An upper bound in milliseconds for the polling below, which ends as soon as a theme variant is
// read.
constexpr int GiveUpMs = 60000;

/// The mapped top-level windows of the screen at least @p minWidth wide.
QList<xcb_window_t> wideMappedWindows(xcb_connection_t *connection, xcb_window_t root, int minWidth)
{
    // An empty list stands both for no match and for a failed query, so a polling caller simply
    // asks again.
    QList<xcb_window_t> found;
    xcb_query_tree_reply_t *tree
        = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return found;
    // The array lies inside the tree reply, so the tree may be freed only after the loop.
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        // A window can be destroyed after the tree was read. Its reply is then null, which the
        // condition below checks before use and free() accepts.
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        xcb_get_geometry_reply_t *geometry
            = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
        // Viewable means that the window and its ancestors are mapped. Override-redirect windows,
        // such as menus and tooltips, bypass the window manager and are left out. With a minimum
        // of 850, a width of 850 counts and 849 does not.
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && !attributes->override_redirect && geometry->width >= minWidth)
            found << children[i];
        free(attributes);
        free(geometry);
    }
    free(tree);
    return found;
}

} // namespace

class TestShellTitleBar : public QObject
{
    Q_OBJECT

private slots:
    // Runs the program as a separate process and polls its windows over a connection of the test's
    // own, so the hints are those a window manager would see.
    void mainWindowAsksForTheDarkTitleBar()
    {
        if (!PrivateXServer::available())
            QSKIP("Xvfb is not installed");
        PrivateXServer server;
        QVERIFY2(server.start(QStringLiteral("1600x1000x24")), "Xvfb gave no display number");
        const QByteArray display = server.display();

        // A user's first start but for the region, chosen already; its socket in a folder of its own.
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".config/Zelk"))));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("run"))));
        // The runtime folder must be accessible to its owner alone, while mkpath() leaves the mode
        // to the umask.
        QVERIFY(
            QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile settings(home.filePath(QStringLiteral(".config/Zelk/Zelk Halvenor.conf")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\nRegion=1\n");
        settings.close();
        QFile conf(home.filePath(QStringLiteral("qipc.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("QIPCKey=" + QFile::encodeName(home.filePath(QStringLiteral("qipc.key"))) + "\n");
        conf.close();
        QVERIFY(conf.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        // Starts from the runner's environment, then redirects each per-user folder into the
        // temporary home, so neither real settings nor an old cache can affect the result.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        // Forces X11 even where the runner's own session is Wayland; otherwise the window could
        // open outside the private display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("HALVDESK_HOST_ROOT"));
        // Declared after the home and the server, so when a failed check returns early the process
        // is destroyed, and thereby killed, before either of them.
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(binaryDir() + QStringLiteral("/halvdesk"), QStringList());
        QVERIFY(program.waitForStarted());

        xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
        // xcb_connect() does not return null on failure, so the error state has to be checked
        // before the setup is read.
        QVERIFY(!xcb_connection_has_error(connection));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        QByteArray variant;
        QByteArray scheme;
        bool shown = false;
        QElapsedTimer timer;
        timer.start();
        while (variant.isEmpty() && program.state() == QProcess::Running && timer.elapsed() < GiveUpMs) {
            const QList<xcb_window_t> windows = wideMappedWindows(connection, root, MainWindowMinWidth);
            // Stays true once a window was seen, which tells a window without the hint from one
            // that never appeared.
            shown = shown || !windows.isEmpty();
            for (xcb_window_t window : windows) {
                variant = windowProperty(connection, window, "_GTK_THEME_VARIANT");
                scheme = windowProperty(connection, window, "_KDE_NET_WM_COLOR_SCHEME");
                // Stops here so that a further wide window without the hint cannot overwrite the
                // value. The scheme kept is the one read from this same window in this pass.
                if (!variant.isEmpty())
                    break;
            }
            // At 50 ms a pass, the 60000 ms limit allows at most about 1200 passes.
            QThread::msleep(50);
        }
        // The shutdown comes before the final checks, because a failing check returns from the
        // function at once.
        xcb_disconnect(connection);
        program.terminate();
        // A program that ignores the polite request for 20 seconds is killed.
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished(5000);
        }

        QVERIFY2(shown, "the main window was never shown");
        QCOMPARE(variant, QByteArray("dark"));
        // KDE's window manager reads the colours from a scheme file of the user's cache.
        QCOMPARE(scheme,
                 QFile::encodeName(home.filePath(QStringLiteral(".cache")))
                     + "/Zelk/Zelk Halvenor/TitleBar.colors");
    }
};

HALVDESK_TEST_MAIN(TestShellTitleBar)
#include "tst_shell_title_bar.moc"
