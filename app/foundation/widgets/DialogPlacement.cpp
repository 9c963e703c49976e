#include "DialogPlacement.h"

#include "MainWindowWidgetServices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace DialogPlacement {

namespace {

bool isShown(const QWidget *main)
{
    return main && main->isVisible() && !main->isMinimized();
}

/// A window to stand over: shown, or hidden where it stands on a screen (hidden to the tray);
/// not one still waiting off-screen for its first show.
bool canStandOver(const QWidget *main)
{
    return isShown(main) || (main && QGuiApplication::screenAt(main->geometry().center()));
}

QRect primaryArea()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

/// The area a box at @p box may use: the screen holding its centre, else the primary one.
QRect screenAreaFor(const QRect &box)
{
    QScreen *screen = QGuiApplication::screenAt(box.center());
    return screen ? screen->availableGeometry() : primaryArea();
}

} // namespace

QWidget *mainWindow()
{
    MainWindowWidgetServices *services = MainWindowWidgetServices::instance();
    return services ? services->mainWindowWidget() : nullptr;
}

void keepOnScreen(QWidget *dialog)
{
    if (!dialog)
        return;
    const QRect box(dialog->pos(), dialog->size());
    const QRect area = screenAreaFor(box);
    if (area.isEmpty())
        return;
    // Its top left corner stays on the screen when the box is larger than the screen.
    const int x = qMax(area.left(), qMin(box.left(), area.right() + 1 - box.width()));
    const int y = qMax(area.top(), qMin(box.top(), area.bottom() + 1 - box.height()));
    dialog->move(x, y);
}

void keepAboveMainWindow(QWidget *dialog)
{
    QWidget *main = mainWindow();
    if (!dialog || !main || main == dialog || dialog->parentWidget() || !main->windowHandle())
        return;
    if (QWindow *window = dialog->windowHandle())
        window->setTransientParent(main->windowHandle());
}

void centreOnMainWindowFrame(QWidget *dialog)
{
    QWidget *main = mainWindow();
    if (!dialog)
        return;
    keepAboveMainWindow(dialog);
    if (isShown(main)) {
        const QRect frame = main->frameGeometry();
        dialog->move(frame.left() + (main->width() - 1) / 2 - (dialog->width() - 1) / 2,
                     frame.top() + (main->height() - 1) / 2 - (dialog->height() - 1) / 2);
    }
    keepOnScreen(dialog);
}

void centreOnMainWindow(QWidget *dialog)
{
    QWidget *main = mainWindow();
    if (!dialog)
        return;
    keepAboveMainWindow(dialog);
    if (canStandOver(main)) {
        dialog->move(main->x() + main->width() / 2 - dialog->width() / 2,
                     main->y() + main->height() / 2 - dialog->height() / 2);
    } else {
        // No window to stand over yet (it waits off-screen until it is first shown): the screen's centre.
        QRect box(QPoint(), dialog->size());
        box.moveCenter(primaryArea().center());
        dialog->move(box.topLeft());
    }
    keepOnScreen(dialog);
}

} // namespace DialogPlacement
