#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

/**
 * Moves a frameless window by dragging any free part of it and resizes it by
 * dragging an edge or a corner within a margin, showing the matching resize
 * cursor over that margin. The window forwards its own mouse events; events
 * that a child widget takes never arrive.
 */
class WindowDragResizer
{
public:
    enum ResizeRegion { Inside = 0, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };

    explicit WindowDragResizer(QWidget *window, int margin = 5);

    /// Region of @p point (window coordinates) in a window of @p size.
    static ResizeRegion regionAt(const QPoint &point, const QSize &size, int margin);
    /// The cursor shown over @p region.
    static Qt::CursorShape cursorFor(ResizeRegion region);

    void press(Qt::MouseButton button, const QPoint &position, const QPoint &screenPosition);
    void move(const QPoint &position, const QPoint &screenPosition, Qt::MouseButtons buttons);
    void release();

    bool isPressed() const { return m_pressed; }
    bool isMoving() const { return m_moving; }
    ResizeRegion region() const { return m_region; }

private:
    void handleResize(const QPoint &screenPosition);

    QWidget *m_window;
    bool m_pressed = false;
    bool m_moving = false;
    QPoint m_pressPosition;
    QPoint m_pressScreenPosition;
    QPoint m_positionAtPress;
    int m_margin;
    ResizeRegion m_region = Inside;
    QRect m_rectAtPress;
};
