#include "WindowPositionGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <xcb/xcb.h>

WindowPositionGuard::WindowPositionGuard(PositionSource source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
}

std::unique_ptr<WindowPositionGuard> WindowPositionGuard::forPlatform()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return std::make_unique<WindowPositionGuard>([](const QWidget *window) -> std::optional<QPoint> {
        QWindow *handle = window->windowHandle();
        if (!handle)
            return std::nullopt;
        const std::optional<QPoint> native = xServerPosition(nullptr, quint32(handle->winId()));
        if (!native)
            return std::nullopt;
        // The X server counts device pixels; Qt's places are scaled by the window's ratio.
        const qreal ratio = handle->devicePixelRatio();
        return QPoint(qRound(native->x() / ratio), qRound(native->y() / ratio));
    });
}

std::optional<QPoint> WindowPositionGuard::xServerPosition(const char *display, quint32 id)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display, &screenNumber);
    std::optional<QPoint> position;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem > 0) {
            const xcb_translate_coordinates_cookie_t cookie
                = xcb_translate_coordinates(connection, id, screens.data->root, 0, 0);
            xcb_translate_coordinates_reply_t *reply
                = xcb_translate_coordinates_reply(connection, cookie, nullptr);
            if (reply)
                position = QPoint(reply->dst_x, reply->dst_y);
            free(reply);
        }
    }
    xcb_disconnect(connection);
    return position;
}

bool WindowPositionGuard::check(QWidget *window) const
{
    // A maximised or full-screen window is placed by the manager alone; a move would undo that.
    if (!m_source || !window || !window->isWindow() || !window->isVisible()
        || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return false;
    const std::optional<QPoint> actual = m_source(window);
    const QPoint believed = window->geometry().topLeft();
    if (!actual || *actual == believed)
        return false;
    // Qt's own request for the place it stands in already: the manager keeps it there and confirms it.
    window->move(window->pos() + (*actual - believed));
    return true;
}

bool WindowPositionGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Pop-ups place themselves from their owner's place; they are not placed by the manager.
        if (widget->isWindow() && !(widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            && widget->testAttribute(Qt::WA_WState_Created))
            check(widget);
    }
    return QObject::eventFilter(watched, event);
}
