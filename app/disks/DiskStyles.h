#pragma once

#include "DarkTheme.h"

#include <QString>

/// Style sheet pieces shared by the disks page and the S.M.A.R.T. dialog.
namespace DiskStyles {

/// Slim scroll bars: a #777777 handle on a transparent track, no arrows.
inline QString scrollBars()
{
    return DarkTheme::scrollBarStyle();
}

/// The dark table header with the sort arrows.
inline QString tableHeader(int paddingLeft, int pixelSize = 14)
{
    return QStringLiteral(
               "QHeaderView {background-color: #353535; border: none;}"
               "QHeaderView::section {background-color: #353535; color: #D3D3D3; font-size: %2px; border: "
               "none;"
               " padding-left: %1px;}"
               "QHeaderView::down-arrow {image: url(:/images/ic_downlist_down.png); padding-right: 6px;}"
               "QHeaderView::up-arrow {image: url(:/images/ic_downlist_up.png); padding-right: 6px;}"
               "QTableCornerButton::section {background-color: #353535; border: none;}")
        .arg(paddingLeft)
        .arg(pixelSize);
}

} // namespace DiskStyles
