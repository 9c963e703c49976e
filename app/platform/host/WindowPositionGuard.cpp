#include "WindowPositionGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <xcb/xcb.h>

namespace {

/// A connection to the X server, open for its owner's lifetime; a broken one knows no place.
class XServerConnection
{
public:
    explicit XServerConnection(const char *display)
    {
        int screenNumber = 0;
        m_connection = xcb_connect(display, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem > 0)
            m_root = screens.data->root;
    }
    ~XServerConnection() { xcb_disconnect(m_connection); }
    XServerConnection(const XServerConnection &) = delete;
    XServerConnection &operator=(const XServerConnection &) = delete;

    /// Where window @p id stands on the root window.
    std::optional<QPoint> position(quint32 id) const
    {
        if (m_root == XCB_NONE || xcb_connection_has_error(m_connection))
            return std::nullopt;
        const xcb_translate_coordinates_cookie_t cookie
            = xcb_translate_coordinates(m_connection, id, m_root, 0, 0);
        // An error (a window gone meanwhile) is taken here: on a connection kept open, one left to the
        // event queue would stay there unread.
        xcb_generic_error_t *error = nullptr;
        xcb_translate_coordinates_reply_t *reply
            = xcb_translate_coordinates_reply(m_connection, cookie, &error);
        std::optional<QPoint> position;
        if (reply)
            position = QPoint(reply->dst_x, reply->dst_y);
        free(reply);
        free(error);
        return position;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

} // namespace

WindowPositionGuard::WindowPositionGuard(PositionSource source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
}

std::unique_ptr<WindowPositionGuard> WindowPositionGuard::forPlatform()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    // Asked at every activation, on the GUI thread: one connection, closed with the guard.
    auto server = std::make_shared<const XServerConnection>(nullptr);
    return std::make_unique<WindowPositionGuard>([server](const QWidget *window) -> std::optional<QPoint> {
        QWindow *handle = window->windowHandle();
        if (!handle)
            return std::nullopt;
        const std::optional<QPoint> native = server->position(quint32(handle->winId()));
        if (!native)
            return std::nullopt;
        // The X server counts device pixels; Qt's places are scaled by the window's ratio.
        const qreal ratio = handle->devicePixelRatio();
        return QPoint(qRound(native->x() / ratio), qRound(native->y() / ratio));
    });
}

std::optional<QPoint> WindowPositionGuard::xServerPosition(const char *display, quint32 id)
{
    return XServerConnection(display).position(id);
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
