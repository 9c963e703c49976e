#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;

/// Looks shared by the option dialogs.
namespace DialogStyles {

/// The dark input field, white text when @p valid, red otherwise.
QString lineEdit(bool valid, int px = 14);
/// The dark drop-down list of the option dialogs.
QString comboBox(int px = 14);
/// Gives @p box that style, its pop-up list included (the list is a window of its own).
void styleComboBox(QComboBox *box, int px = 14);
/// The radio button with the application's indicator images.
QString radioButton();
/// A label with @p style, word-wrapped when @p wrap.
QLabel *label(const QString &text, const QString &style, QWidget *parent, bool wrap = true);
/// The reminder icon and, 10 px to its right, @p text.
QHBoxLayout *remindRow(QLabel *text, QWidget *parent);

} // namespace DialogStyles
