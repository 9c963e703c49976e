// Takes a picture of the whole display, for a look at a running halvdesk under Xvfb:
//   xvfb-run ... sh -c 'build/bin/halvdesk & sleep 20; build/tests/dashboard_screen_grab shot.png'
#include <QApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (argc != 2 || !screen)
        return 2;
    return screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
