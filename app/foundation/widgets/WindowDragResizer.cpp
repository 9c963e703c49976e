/*
 * Turns forwarded mouse events into moves and resizes of one window. press() records the starting
 * geometry and the region under the cursor, move() then resizes, moves or merely updates the
 * cursor, and release() returns to the idle state. Once a drag has become a resize or a move it
 * stays one until release(), wherever the cursor goes. Positions named position are relative to
 * the window, and screenPosition is global.
 */
#include "WindowDragResizer.h"

#include <QWidget>

// The window is held by a plain pointer and not owned, so it must outlive the forwarding of events
// to this object.
WindowDragResizer::WindowDragResizer(QWidget *window, int margin)
    : m_window(window)
    , m_margin(margin)
{
}

// The top and bottom bands are tested first and split into corners by the left and right flags.
// Both limits are inclusive: in a 400x300 window with margin 5, (3, 2) is TopLeft and (395, 150)
// is Right, since 395 >= 400 - 5. In a window too narrow for both margins, left wins.
WindowDragResizer::ResizeRegion WindowDragResizer::regionAt(const QPoint &point, const QSize &size,
                                                            int margin)
{
    const int x = point.x();
    const int y = point.y();
    const bool left = x <= margin;
    const bool right = x >= size.width() - margin;
    if (y <= margin)
        return left ? TopLeft : right ? TopRight : Top;
    if (y >= size.height() - margin)
        return left ? BottomLeft : right ? BottomRight : Bottom;
    return left ? Left : right ? Right : Inside;
}

Qt::CursorShape WindowDragResizer::cursorFor(ResizeRegion region)
{
    switch (region) {
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    // Serves TopRight and BottomLeft. Inside would land here too, but move() asks only for points
    // in the edge ring.
    default:
        return Qt::SizeBDiagCursor;
    }
}

void WindowDragResizer::press(Qt::MouseButton button, const QPoint &position, const QPoint &screenPosition)
{
    // Other buttons leave the recorded state alone, so they cannot disturb a drag in progress.
    if (button != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPosition = position;
    m_pressScreenPosition = screenPosition;
    m_rectAtPress = QRect(0, 0, m_window->width(), m_window->height());
    m_positionAtPress = m_window->pos();
    m_region = regionAt(position, m_window->size(), m_margin);
}

void WindowDragResizer::move(const QPoint &position, const QPoint &screenPosition, Qt::MouseButtons buttons)
{
    // The buttons are not checked again on this path, so the resize lasts until release() is
    // called.
    if (m_region != Inside) {
        handleResize(screenPosition);
        return;
    }
    if (m_moving) {
        // Subtracting the grab point keeps it under the cursor: grabbed at (40, 10) with the
        // cursor now at screen (500, 300), the window goes to (460, 290).
        m_window->move(screenPosition - m_pressPosition);
        return;
    }
    const QRect outer(0, 0, m_window->width(), m_window->height());
    const QRect inner = outer.adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const bool dragging = m_pressed && (buttons & Qt::LeftButton);
    if (outer.contains(position) && !inner.contains(position)) {
        const ResizeRegion region = regionAt(position, m_window->size(), m_margin);
        m_window->setCursor(cursorFor(region));
        // Reached when a press began inside but its first move already lands in the ring: the drag
        // becomes a resize, not a move.
        if (dragging) {
            m_region = region;
            handleResize(screenPosition);
        }
        return;
    }
    m_window->setCursor(Qt::ArrowCursor);
    if (dragging) {
        // From here on the early branch above handles each move, so crossing the edge ring no
        // longer starts a resize.
        m_moving = true;
        m_window->move(screenPosition - m_pressPosition);
    }
}

void WindowDragResizer::release()
{
    m_pressed = false;
    m_moving = false;
    m_region = Inside;
    m_window->setCursor(Qt::ArrowCursor);
}

void WindowDragResizer::handleResize(const QPoint &screenPosition)
{
    // Offsets are taken from the press, not from the previous event, so clamping at the minimum
    // size does not add up over a drag.
    const int dx = screenPosition.x() - m_pressScreenPosition.x();
    const int dy = screenPosition.y() - m_pressScreenPosition.y();
    const int pressWidth = m_rectAtPress.width();
    const int pressHeight = m_rectAtPress.height();
    const QSize minimum = m_window->minimumSize();
    const int width = m_window->width();
    const int height = m_window->height();
    // A dragged left or top edge follows the cursor until the window reaches its minimum size.
    const auto followX = [&] { return m_window->width() > minimum.width(); };
    // Both checks are lambdas because they must read the size after resize() has clamped it to the
    // minimum.
    const auto followY = [&] { return m_window->height() > minimum.height(); };

    switch (m_region) {
    case Top:
    case TopRight:
        m_window->resize(m_region == Top ? width : pressWidth + dx, pressHeight - dy);
        // The press y plus dy is the cursor's current y, so the top edge lands there while the
        // height changes by the opposite amount: dy = -20 turns 300 into 320.
        m_window->move(followY() ? QPoint(m_window->x(), m_pressScreenPosition.y() + dy) : m_positionAtPress);
        break;
    case Right:
        m_window->resize(pressWidth + dx, height);
        break;
    case BottomRight:
        m_window->resize(pressWidth + dx, pressHeight + dy);
        break;
    case Bottom:
        m_window->resize(width, pressHeight + dy);
        break;
    case BottomLeft:
    case Left:
        // Width grows as the cursor goes left: dx = -15 turns 400 into 415, and the left edge is
        // then placed at the cursor's x.
        m_window->resize(pressWidth - dx, m_region == Left ? height : pressHeight + dy);
        m_window->move(followX() ? QPoint(m_pressScreenPosition.x() + dx, m_window->y()) : m_positionAtPress);
        break;
    case TopLeft: {
        m_window->resize(pressWidth - dx, pressHeight - dy);
        const int sx = followX() ? dx : 0;
        const int sy = followY() ? dy : 0;
        m_window->move(sx || sy ? m_pressScreenPosition + QPoint(sx, sy) : m_positionAtPress);
        break;
    }
    case Inside:
        break;
    }
}
