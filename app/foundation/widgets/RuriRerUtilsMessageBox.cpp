// RuriRerUtils::showMessageBox lives with the message boxes it builds.
#include "RURIRerMessageBox.h"
#include "RuriRerUtils.h"

#include "DialogPresenter.h"

int RuriRerUtils::showMessageBox(const QString &title, const QString &text,
                                 QFlags<QMessageBox::StandardButton> buttons, QMessageBox::Icon icon,
                                 const QString &linkText, int action, const QString &checkBoxText,
                                 QWidget *parent) const
{
    RURIRerMessageBox box(title, text, buttons, icon, linkText, static_cast<RURIRerMessageBoxAction>(action),
                          checkBoxText, 0, parent);
    Qcommon::DialogPresenter::exec(&box);
    return box.clickedButton;
}
