#include "OwnedQuestion.h"

#include "DialogPresenter.h"
#include "RURIRerMessageBox.h"

#include <QDialog>

namespace OwnedQuestion {

int ask(QDialog *owner, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    RURIRerMessageBox box(title, text, QMessageBox::Yes | QMessageBox::No, icon);
    const QMetaObject::Connection gone = QObject::connect(owner, &QDialog::finished, &box, [&box] {
        box.clickedButton = QMessageBox::No;
        box.done(QDialog::Rejected);
    });
    Qcommon::DialogPresenter::exec(&box);
    QObject::disconnect(gone);
    return box.clickedButton;
}

} // namespace OwnedQuestion
