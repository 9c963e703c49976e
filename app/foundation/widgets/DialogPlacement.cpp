#include "DialogPlacement.h"

#include "MainWindowWidgetServices.h"

#include <QWidget>

namespace DialogPlacement {

QWidget *mainWindow()
{
    MainWindowWidgetServices *services = MainWindowWidgetServices::instance();
    return services ? services->mainWindowWidget() : nullptr;
}

void centreOnMainWindowFrame(QWidget *dialog)
{
    QWidget *main = mainWindow();
    if (!dialog || !main || main->isHidden())
        return;
    const QRect frame = main->frameGeometry();
    dialog->move(frame.left() + (main->width() - 1) / 2 - (dialog->width() - 1) / 2,
                 frame.top() + (main->height() - 1) / 2 - (dialog->height() - 1) / 2);
}

void centreOnMainWindow(QWidget *dialog)
{
    QWidget *main = mainWindow();
    if (!dialog || !main)
        return;
    dialog->move(main->x() + main->width() / 2 - dialog->width() / 2,
                 main->y() + main->height() / 2 - dialog->height() / 2);
}

} // namespace DialogPlacement
