/*
 * Builds the dark look in two forms, style sheet strings and a palette. Each function is
 * independent and returns a new value, so callers must apply the result themselves. The same
 * colours are written out in several of them, such as #1E7CEB for selections, so a change of
 * colour has to be made in each place.
 */
#include "DarkTheme.h"

#include <QColor>

namespace DarkTheme {

QString menuStyle(int pixelSize)
{
    // The %1 marker takes the pixel size, so 13 gives "font-size: 13px". Only the font follows it;
    // paddings and margins are fixed.
    return QStringLiteral("QMenu {background-color: #1A1A1A; color: white; font-size: %1px;"
                          " border: 1px solid #4A4A4A; padding: 4px 0px;}"
                          "QMenu::item {padding: 6px 24px 6px 28px; background-color: transparent;}"
                          "QMenu::item:selected {background-color: #1E7CEB; color: white;}"
                          "QMenu::item:disabled {color: #7A7A7A;}"
                          "QMenu::separator {height: 1px; background-color: #4A4A4A; margin: 4px 8px;}"
                          "QMenu::icon {padding-left: 6px;}")
        .arg(pixelSize);
}

QString listStyle(int pixelSize)
{
    return QStringLiteral("QAbstractItemView {background-color: #1A1A1A; color: white; font-size: %1px;"
                          " border: 1px solid #4A4A4A; outline: 0px;"
                          " selection-background-color: #1E7CEB; selection-color: white;}")
        .arg(pixelSize);
}

QString scrollBarStyle()
{
    // The handle's margins make it slimmer than its track: 15px less 4px on either side leaves
    // 7px. Giving the add-line and sub-line parts no size removes the arrow buttons.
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

QPalette palette()
{
    QPalette p;
    const QColor window(QStringLiteral("#262626"));
    const QColor base(QStringLiteral("#1A1A1A"));
    const QColor text(Qt::white);
    const QColor muted(QStringLiteral("#7A7A7A"));
    // Setting a role without naming a colour group sets it for the active, inactive and disabled
    // groups alike.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(QStringLiteral("#222222")));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(QStringLiteral("#313131")));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, text);
    p.setColor(QPalette::Light, QColor(QStringLiteral("#4A4A4A")));
    p.setColor(QPalette::Midlight, QColor(QStringLiteral("#3A3A3A")));
    p.setColor(QPalette::Mid, QColor(QStringLiteral("#2E2E2E")));
    p.setColor(QPalette::Dark, QColor(QStringLiteral("#121212")));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(QStringLiteral("#1E7CEB")));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::ToolTipBase, Qt::black);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(QStringLiteral("#68BDFF")));
    p.setColor(QPalette::PlaceholderText, muted);
    // This must follow the general settings above, which would otherwise overwrite the muted
    // disabled text with white.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

QString dialogStyle()
{
    // The menu and list rules are appended so that pop-ups inside the dialog are covered too. A
    // QAbstractItemView rule also matches its subclasses, so the dialog's tree and list views take
    // the 13px font and the border from it.
    return QStringLiteral(
               "QDialog {background-color: #262626; color: white;}"
               "QLabel {color: white;}"
               "QTreeView, QListView, QLineEdit, QComboBox {background-color: #1A1A1A; color: white;"
               " selection-background-color: #1E7CEB; selection-color: white;}"
               "QHeaderView::section {background-color: #313131; color: white; border: 0px;"
               " padding: 4px;}")
        + menuStyle(13) + listStyle(13);
}

} // namespace DarkTheme
