// Where the X server has a window (also one a window manager has put into a frame of its own), and
// Qt's idea of a window's place set to it when they differ.
#include "TestMain.h"

#include "PrivateXServer.h"

#include "WindowPositionGuard.h"

#include <QWidget>

#include <xcb/xcb.h>

class TestHostWindowPosition : public QObject
{
    Q_OBJECT

private slots:
    void placeAsTheXServerHasIt()
    {
        using halvdesk::test::PrivateXServer;
        if (!PrivateXServer::available())
            QSKIP("Xvfb is not installed");
        PrivateXServer server;
        QVERIFY2(server.start(QStringLiteral("800x600x24")), "Xvfb gave no display number");
        const QByteArray display = server.display();

        xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(connection));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const auto makeWindow = [&](xcb_window_t parent, qint16 x, qint16 y) {
            const xcb_window_t window = xcb_generate_id(connection);
            xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parent, x, y, 100, 80, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            return window;
        };
        // A window on its own, and one a manager has reparented into its frame (1 px border, 20 px
        // title), as openbox does.
        const xcb_window_t alone = makeWindow(screen->root, 40, 50);
        const xcb_window_t frame = makeWindow(screen->root, 261, 140);
        const xcb_window_t framed = makeWindow(frame, 1, 20);
        xcb_flush(connection);

        QCOMPARE(WindowPositionGuard::xServerPosition(display.constData(), alone),
                 std::optional(QPoint(40, 50)));
        QCOMPARE(WindowPositionGuard::xServerPosition(display.constData(), framed),
                 std::optional(QPoint(262, 160)));
        // Gone, or no such server: unknown.
        xcb_destroy_window(connection, alone);
        xcb_flush(connection);
        QCOMPARE(WindowPositionGuard::xServerPosition(display.constData(), alone), std::optional<QPoint>());
        QCOMPARE(WindowPositionGuard::xServerPosition(":65000", framed), std::optional<QPoint>());
        xcb_disconnect(connection);
    }

    void qtsPlaceFollowsTheWindowSystem_data()
    {
        QTest::addColumn<QPoint>("believed");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("believed near the top left, stands elsewhere")
            << QPoint(20, 30) << true << QPoint(491, 347);
        QTest::newRow("where it stands") << QPoint(491, 347) << true << QPoint(491, 347);
        QTest::newRow("not known") << QPoint(20, 30) << false << QPoint(20, 30);
    }

    void qtsPlaceFollowsTheWindowSystem()
    {
        QFETCH(QPoint, believed);
        QFETCH(bool, known);
        QFETCH(QPoint, expected);
        QWidget window;
        window.setGeometry(QRect(believed, QSize(200, 100)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WindowPositionGuard guard([known](const QWidget *) {
            return known ? std::optional(QPoint(491, 347)) : std::optional<QPoint>();
        });
        QCOMPARE(guard.check(&window), expected != believed);
        QCOMPARE(window.geometry().topLeft(), expected);
        // Pop-ups place themselves from their owner: the guard leaves them where Qt put them.
        QWidget popup(nullptr, Qt::Popup);
        popup.setGeometry(10, 10, 50, 50);
        popup.show();
        qApp->installEventFilter(&guard);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&popup, &activate);
        qApp->removeEventFilter(&guard);
        QCOMPARE(popup.geometry().topLeft(), QPoint(10, 10));
        popup.hide();
    }
};

HALVDESK_TEST_MAIN(TestHostWindowPosition)
#include "tst_host_window_position.moc"
