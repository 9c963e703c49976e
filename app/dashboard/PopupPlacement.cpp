/*
 * Shows a pop-up at a wanted point and then shifts it so that it stays within the usable area of
 * that point's screen.
 */
#include "PopupPlacement.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

void PopupPlacement::showAt(QWidget *popup, const QPoint &topLeft)
{
    popup->move(topLeft);
    popup->show();
    // The size must be settled before the edges are compared below, which use the widget's width
    // and height.
    popup->adjustSize();
    QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QPoint place = topLeft;
    // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, a pop-up
    // 300 wide at x 1700 would end at 2000, so it moves to 1620.
    if (place.x() + popup->width() > area.right() + 1)
        place.setX(area.right() + 1 - popup->width());
    if (place.y() + popup->height() > area.bottom() + 1)
        place.setY(area.bottom() + 1 - popup->height());
    // Done last so that a pop-up larger than the area keeps its top left corner visible and
    // overflows on the far side.
    place.setX(qMax(place.x(), area.left()));
    place.setY(qMax(place.y(), area.top()));
    if (place != topLeft)
        popup->move(place);
}
