/*
 * Hands the notice's title, text and icon to the shared message box.
 */
#include "ChangeNotice.h"

#include "RuriRerUtils.h"

void ChangeNotice::show() const
{
    RuriRerUtils::getInstance()->showMessageBox(title, text, QMessageBox::Ok, icon);
}
