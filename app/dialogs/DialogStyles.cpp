/*
 * Builds the style sheets and small widgets that give the option dialogs their common dark look.
 * The string functions return a sheet for the caller to set, while styleComboBox(), label() and
 * remindRow() work on widgets directly and leave placing them to the caller.
 */
#include "DialogStyles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPixmap>

namespace DialogStyles {

QString lineEdit(bool valid, int px)
{
    // The first arg() fills the size and the second the colour, so their order matters:
    // lineEdit(false) gives "font-size: 14px;color: red".
    return QStringLiteral("QLineEdit {padding-left: 2px;padding-right: 2px;font-size: %1px;color: %2;"
                          "background-color: #222222;border: 1px solid white}")
        .arg(px)
        .arg(valid ? QStringLiteral("white") : QStringLiteral("red"));
}

QString comboBox(int px)
{
    return QStringLiteral("QComboBox {border: 1px solid #848484; border-radius: 4px; color: white; "
                          "background-color: #313131;"
                          " font-size: %1px; padding-left: 8px;}"
                          "QComboBox::drop-down {border: none; width: 24px;}"
                          "QComboBox::down-arrow {image: url(:/images/ic_downlist_down.png);}"
                          "QComboBox QAbstractItemView {color: white; background-color: #313131; border: 1px "
                          "solid #848484;"
                          " selection-background-color: #525252; outline: 0px;}"
                          "QComboBox QAbstractItemView::item {min-height: 25px;}")
        .arg(px);
}

void styleComboBox(QComboBox *box, int px)
{
    // Replaces the box's list view. A delegate or event filter set on the previous view would be
    // lost with it, so install those after this call, as FWSwitch does.
    auto *view = new QListView(box);
    box->setView(view);
    box->setStyleSheet(comboBox(px));
    view->setStyleSheet(
        QStringLiteral("QListView {color: white; background-color: #313131; border: 1px solid #848484;"
                       " font-size: %1px; outline: 0px;}"
                       // Qt applies an item's padding only to a rule that also gives a border or
                       // background; without one the current entry alone was indented.
                       "QListView::item {min-height: 25px; padding-left: 6px; border: 0px;}"
                       "QListView::item:selected {background-color: #525252; color: white;}")
            .arg(px));
}

QString radioButton()
{
    // A checked button that is disabled matches two of the image rules. They are equally specific,
    // so the later one wins; keep the disabled rule last.
    return QStringLiteral("QRadioButton {color: white; spacing: 8px;}"
                          "QRadioButton::indicator {width: 16px; height: 16px;}"
                          "QRadioButton::indicator:unchecked {image: url(:/images/btn_radio_off.png);}"
                          "QRadioButton::indicator:checked {image: url(:/images/btn_radio_on.png);}"
                          "QRadioButton::indicator:disabled {image: url(:/images/btn_radio_disable.png);}");
}

QLabel *label(const QString &text, const QString &style, QWidget *parent, bool wrap)
{
    // The label detects markup by itself. For text that comes from a device, the caller should set
    // the plain text format, as DeviceNaming does.
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setWordWrap(wrap);
    return label;
}

QHBoxLayout *remindRow(QLabel *text, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/ic_remind.png")));
    icon->setAlignment(Qt::AlignTop);
    icon->setStyleSheet(QStringLiteral("padding-top: 2px;"));
    // The row has no parent and belongs to nobody until the caller adds it to a layout.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(10);
    // The stretch gives the text the remaining width, and the top alignment keeps the icon beside
    // the first line when the text wraps.
    row->addWidget(text, 1);
    return row;
}

} // namespace DialogStyles
