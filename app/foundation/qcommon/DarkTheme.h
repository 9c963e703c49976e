#pragma once

#include <QPalette>
#include <QString>

/// The one dark look of menus, drop-down lists and Qt's own dialogs, shared by every page and dialog.
namespace DarkTheme {

/// Style sheet of a drop-down or context menu (sub-menus inherit it) at @p pixelSize.
QString menuStyle(int pixelSize = 13);

/// Style sheet of a combo box's pop-up list (`QAbstractItemView`) at @p pixelSize.
QString listStyle(int pixelSize = 13);

/// Slim scroll bars: a #777777 handle on a transparent track, no arrows.
QString scrollBarStyle();

/// Dark colours for widgets that Qt draws from the palette (its own file dialog).
QPalette palette();

/// Style sheet that keeps Qt's own dialogs (file dialog) dark in every child.
QString dialogStyle();

} // namespace DarkTheme
