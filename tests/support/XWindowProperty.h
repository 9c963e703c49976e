#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>

namespace halvdesk::test {

/// The value of the property @p name of @p window as the X server holds it; empty when it has none.
inline QByteArray windowProperty(xcb_connection_t *connection, xcb_window_t window, const char *name)
{
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, quint16(qstrlen(name)), name), nullptr);
    if (!atom)
        return {};
    const xcb_atom_t id = atom->atom;
    std::free(atom);
    if (id == XCB_ATOM_NONE)
        return {};
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, id, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

} // namespace halvdesk::test
