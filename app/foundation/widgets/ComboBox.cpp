/*
 * Emits the combo box's signals after the base class has acted, and sizes a blank page as it
 * paints.
 */
#include "ComboBox.h"

#include "DialogPlacement.h"

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    emit signalPopupShown();
}

void ComboBox::hidePopup()
{
    QComboBox::hidePopup();
    emit signalPopupHidden();
}

// A main window 1000 pixels wide gives a page of 726.
void EmptyPage::paintEvent(QPaintEvent *event)
{
    // The main window's side bar takes 274 pixels.
    if (QWidget *main = DialogPlacement::mainWindow())
        resize(main->width() - 274, height());
    QWidget::paintEvent(event);
}
