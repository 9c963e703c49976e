// The title-bar hints: the colour's theme variant and KDE scheme, and both properties as an X
// server holds them on a real window (a private Xvfb).
#include "TestMain.h"

#include "PrivateXServer.h"
#include "XWindowProperty.h"

#include "TitleBarColor.h"

#include <QFile>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <memory>

class TestHostTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void themeVariantFollowsTheColour_data()
    {
        QTest::addColumn<double>("grey");
        QTest::addColumn<QByteArray>("variant");
        // 28/255 is about 0.11, near the dark end, so the row stands for an ordinary dark window
        // and not only for the extreme of 0.0.
        QTest::newRow("the window's grey") << 28.0 / 255.0 << QByteArray("dark");
        QTest::newRow("black") << 0.0 << QByteArray("dark");
        QTest::newRow("white") << 1.0 << QByteArray("light");
    }

    void themeVariantFollowsTheColour()
    {
        QFETCH(double, grey);
        QTEST(TitleBarColor::themeVariant(grey, grey, grey), "variant");
    }

    void kdeSchemeColoursTheWindowManagerPart()
    {
        // The channels go in as fractions and must come out as whole numbers from 0 to 255: 28/255
        // has to be written as 28 again, not as 27 through truncation. On so dark a background the
        // foreground is expected to be pure white.
        const QByteArray scheme = TitleBarColor::kdeColorScheme(28.0 / 255.0, 28.0 / 255.0, 28.0 / 255.0);
        QVERIFY(scheme.contains("[WM]\n"));
        QVERIFY(scheme.contains("activeBackground=28,28,28\n"));
        QVERIFY(scheme.contains("inactiveBackground=28,28,28\n"));
        QVERIFY(scheme.contains("activeForeground=255,255,255\n"));
    }

    void nullWindowDoesNothing()
    {
        // Must neither crash nor reach for a display.
        changeTitleBarColor(0, 0.1, 0.1, 0.1);
    }

    void propertiesSetOnAnX11Window()
    {
        using halvdesk::test::PrivateXServer;
        using halvdesk::test::windowProperty;
        if (!PrivateXServer::available())
            QSKIP("Xvfb is not installed");
        // Declared before the connection is opened, so the server is still running when the
        // connection is closed at the end of the test.
        PrivateXServer server;
        QVERIFY2(server.start(QStringLiteral("64x64x24")), "Xvfb gave no display number");
        const QByteArray display = server.display();

        xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(connection));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // xcb only queues requests. applyOnX11 is given a display name and not this connection, so
        // without the flush the server might not know the window yet when the properties are set.
        xcb_flush(connection);

        QTemporaryDir folder;
        // The temporary folder starts out empty, so the cache subfolder does not exist. Opening
        // the file below succeeds only if applyOnX11 has created the folder as well as the file.
        const QString schemePath = folder.filePath(QStringLiteral("cache/TitleBar.colors"));
        QVERIFY(TitleBarColor::applyOnX11(display.constData(), window, 28.0 / 255.0, 28.0 / 255.0,
                                          28.0 / 255.0, schemePath));
        QCOMPARE(windowProperty(connection, window, "_GTK_THEME_VARIANT"), QByteArray("dark"));
        // The KDE property holds the path of the scheme file in the file system's encoding. The
        // colours themselves are only in that file, which is why it is read separately.
        QCOMPARE(windowProperty(connection, window, "_KDE_NET_WM_COLOR_SCHEME"),
                 QFile::encodeName(schemePath));
        QFile scheme(schemePath);
        QVERIFY(scheme.open(QIODevice::ReadOnly));
        QVERIFY(scheme.readAll().contains("activeBackground=28,28,28"));

        xcb_disconnect(connection);
    }

    void unreachableDisplayIsReported()
    {
        // No server answers at this display number, so the call has to report false instead of
        // waiting or ending the process. The window id 1 is never put to use.
        QVERIFY(!TitleBarColor::applyOnX11(":987654", 1, 0.1, 0.1, 0.1, QString()));
    }
};

HALVDESK_TEST_MAIN(TestHostTitleBar)
#include "tst_host_title_bar.moc"
