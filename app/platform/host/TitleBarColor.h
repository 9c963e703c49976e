#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

/**
 * Asks the desktop for a title bar in the given colour (components from 0 to 1) on the window
 * behind @p id. Linux desktops draw the title bar themselves: on X11 the window gets the GTK
 * theme variant hint that GNOME's window manager reads ("dark" for a dark colour) and KDE's
 * colour-scheme hint, a small scheme file whose window-manager colours are the given one. Other
 * window managers keep their own title bar. A null id, or a platform other than X11, does nothing.
 */
void changeTitleBarColor(WId id, double red, double green, double blue);

namespace TitleBarColor {
/// The GTK theme variant for a title bar of this colour: "dark" or "light".
QByteArray themeVariant(double red, double green, double blue);
/// A KDE colour scheme whose window-manager colours are the given one.
QByteArray kdeColorScheme(double red, double green, double blue);
/**
 * Sets both hints on the X11 window @p window of the display @p display (null: $DISPLAY); the
 * scheme file is written to @p schemePath. False when the display cannot be reached.
 */
bool applyOnX11(const char *display, quint32 window, double red, double green, double blue,
                const QString &schemePath);
} // namespace TitleBarColor
