/*
 * Turns one colour into two window properties and sets them over a short-lived xcb connection of
 * its own, apart from Qt's. changeTitleBarColor() checks the platform and picks a path in the
 * cache folder; applyOnX11() then connects, sets the GTK variant, writes the scheme file and
 * points the KDE property at it. The file is committed before the property names it, so whoever
 * reads the property finds a complete file.
 */
#include "TitleBarColor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace {

int component(double value)
{
    // Rounded first, then clamped: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and so 255.
    return qBound(0, qRound(value * 255.0), 255);
}

QByteArray rgb(double red, double green, double blue)
{
    return QByteArray::number(component(red)) + ',' + QByteArray::number(component(green)) + ','
        + QByteArray::number(component(blue));
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The caller owns an xcb reply; free() also accepts the null left by a failed request.
    free(reply);
    return result;
}

void setText(xcb_connection_t *connection, xcb_window_t window, const char *name, const QByteArray &value)
{
    const xcb_atom_t property = atom(connection, name);
    const xcb_atom_t type = atom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8, quint32(value.size()),
                        value.constData());
}

} // namespace

namespace TitleBarColor {

QByteArray themeVariant(double red, double green, double blue)
{
    // Relative luminance (Rec. 709) decides which of GTK's two variants fits.
    const double luminance = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    // Pure red weighs 0.2126 and is dark, pure green 0.7152 and is light; exactly 0.5 counts as
    // light.
    return luminance < 0.5 ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
}

QByteArray kdeColorScheme(double red, double green, double blue)
{
    const QByteArray background = rgb(red, green, blue);
    const bool dark = themeVariant(red, green, blue) == "dark";
    const QByteArray text = dark ? QByteArrayLiteral("255,255,255") : QByteArrayLiteral("0,0,0");
    const QByteArray inactiveText = dark ? QByteArrayLiteral("160,160,160") : QByteArrayLiteral("96,96,96");
    return QByteArrayLiteral("[General]\nName=Zelk Halvenor\n\n[WM]\n") + "activeBackground=" + background
        + "\nactiveBlend=" + background + "\nactiveForeground=" + text + "\ninactiveBackground=" + background
        + "\ninactiveBlend=" + background + "\ninactiveForeground=" + inactiveText + '\n';
}

bool applyOnX11(const char *display, quint32 window, double red, double green, double blue,
                const QString &schemePath)
{
    xcb_connection_t *connection = xcb_connect(display, nullptr);
    // xcb_connect() returns an object even when it fails, so the error must be asked for and the
    // object still released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    setText(connection, window, "_GTK_THEME_VARIANT", themeVariant(red, green, blue));
    if (!schemePath.isEmpty()) {
        QDir().mkpath(QFileInfo(schemePath).absolutePath());
        QSaveFile scheme(schemePath);
        // QSaveFile puts the file in place only at commit(). If a step fails, the KDE property
        // keeps its former value, yet the GTK hint stands and the result is still true.
        if (scheme.open(QIODevice::WriteOnly) && scheme.write(kdeColorScheme(red, green, blue)) >= 0
            && scheme.commit())
            setText(connection, window, "_KDE_NET_WM_COLOR_SCHEME", QFile::encodeName(schemePath));
    }
    // A round trip: the server has taken the properties before this connection goes.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return true;
}

} // namespace TitleBarColor

void changeTitleBarColor(WId id, double red, double green, double blue)
{
    if (id == 0 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache folder the path stays empty, which makes applyOnX11() skip the KDE part and
    // set the GTK hint alone.
    const QString scheme = cache.isEmpty() ? QString() : cache + QStringLiteral("/TitleBar.colors");
    TitleBarColor::applyOnX11(nullptr, quint32(id), red, green, blue, scheme);
}
