#pragma once

#include <QString>

/// Style sheet pieces shared by the disks page and the S.M.A.R.T. dialog.
namespace DiskStyles {

/// Slim scroll bars: a #777777 handle on a transparent track, no arrows.
inline QString scrollBars()
{
    return QStringLiteral(
        "QScrollBar:vertical {background: transparent; width: 15px; margin: 0px; border: none;}"
        "QScrollBar:horizontal {background: transparent; height: 15px; margin: 0px; border: none;}"
        "QScrollBar::handle:vertical {background: #777777; min-height: 30px; border-radius: 3px; margin: 2px "
        "4px;}"
        "QScrollBar::handle:horizontal {background: #777777; min-width: 30px; border-radius: 3px; margin: "
        "4px 2px;}"
        "QScrollBar::add-line, QScrollBar::sub-line {width: 0px; height: 0px; border: none; background: "
        "none;}"
        "QScrollBar::add-page, QScrollBar::sub-page {background: none;}");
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
