/*
 * Watches the application's native X11 events for a close request to one window while a different
 * window is modal, and queues the caller's handler for it. forPlatform looks up the two atoms and
 * builds the object, whose constructor registers it as an event filter; nativeEventFilter then
 * recognises requests through isCloseRequest. The filter only observes: it returns false on every
 * path, so Qt still processes the event itself.
 */
#include "BlockedWindowClose.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

quint32 internAtom(xcb_connection_t *connection, const char *name)
{
    // The 1 is only_if_exists: a name the server has never interned gives XCB_ATOM_NONE instead of
    // creating an atom.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, quint16(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 atom = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    // The reply belongs to the caller; free accepts the null of a failed request.
    std::free(reply);
    return atom;
}

} // namespace

BlockedWindowClose::BlockedWindowClose(QWidget *window, std::function<void()> onClose, quint32 protocolsAtom,
                                       quint32 deleteAtom)
    : m_window(window)
    , m_onClose(std::move(onClose))
    , m_protocolsAtom(protocolsAtom)
    , m_deleteAtom(deleteAtom)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedWindowClose::~BlockedWindowClose()
{
    // instance() is null once the application object has been destroyed.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

std::unique_ptr<BlockedWindowClose> BlockedWindowClose::forPlatform(QWidget *window,
                                                                    std::function<void()> onClose)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    // Atoms are the server's: looked up on a connection of this filter's own, valid on Qt's.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    quint32 protocols = XCB_ATOM_NONE;
    quint32 deletion = XCB_ATOM_NONE;
    if (!xcb_connection_has_error(connection)) {
        protocols = internAtom(connection, "WM_PROTOCOLS");
        deletion = internAtom(connection, "WM_DELETE_WINDOW");
    }
    // xcb_connect returns an object even when connecting fails, so it is released on both paths.
    xcb_disconnect(connection);
    if (protocols == XCB_ATOM_NONE || deletion == XCB_ATOM_NONE) {
        QCOMMON_LOG(Error, "[RURIRer] BlockedWindowClose the X server's close atoms are not known");
        return nullptr;
    }
    return std::make_unique<BlockedWindowClose>(window, std::move(onClose), protocols, deletion);
}

bool BlockedWindowClose::isCloseRequest(const void *event, quint32 window, quint32 protocolsAtom,
                                        quint32 deleteAtom)
{
    const auto *generic = static_cast<const xcb_generic_event_t *>(event);
    // The top bit marks an event sent by another client, such as a window manager, and is masked
    // off before comparing.
    if (!generic || (generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *message = static_cast<const xcb_client_message_event_t *>(event);
    return message->window == window && message->format == 32 && message->type == protocolsAtom
        && message->data.data32[0] == deleteAtom;
}

bool BlockedWindowClose::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
    if (eventType != "xcb_generic_event_t" || !m_window || !m_window->internalWinId())
        return false;
    if (!isCloseRequest(message, quint32(m_window->internalWinId()), m_protocolsAtom, m_deleteAtom))
        return false;
    // A window no box blocks takes its close from Qt.
    QWindow *handle = m_window->windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    if (!handle || !modal || modal == handle)
        return false;
    QCOMMON_LOG(Info, "[RURIRer] BlockedWindowClose the window's close was asked while a box is open");
    // Queued, so the handler runs after this filter returns; with the window as context, the call
    // is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(m_window.data(), m_onClose, Qt::QueuedConnection);
    return false;
}
