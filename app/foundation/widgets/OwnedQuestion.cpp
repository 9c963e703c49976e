/*
 * Asks a modal Yes/No question tied to its owner dialog: the owner's finished() signal ends the
 * box as No, and a property on the box lets isAskedFor() recognise it.
 */
#include "OwnedQuestion.h"

#include "DialogPresenter.h"
#include "RURIRerMessageBox.h"

#include <QDialog>
#include <QVariant>

namespace OwnedQuestion {

namespace {
/// The dialog a question is asked for.
constexpr char kOwnerProperty[] = "halvdeskQuestionOwner";

void closeAsNo(RURIRerMessageBox &box)
{
    // Set before closing, because ask() returns this field and not the result of done().
    box.clickedButton = QMessageBox::No;
    box.done(QDialog::Rejected);
}
} // namespace

int ask(QDialog *owner, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    RURIRerMessageBox box(title, text, QMessageBox::Yes | QMessageBox::No, icon);
    // Stored as QObject *, the same type isAskedFor() reads back.
    box.setProperty(kOwnerProperty, QVariant::fromValue<QObject *>(owner));
    const QMetaObject::Connection gone
        = QObject::connect(owner, &QDialog::finished, &box, [&box] { closeAsNo(box); });
    Qcommon::DialogPresenter::exec(&box);
    QObject::disconnect(gone);
    return box.clickedButton;
}

bool isAskedFor(const QDialog *box, const QDialog *owner)
{
    return box && owner && box->property(kOwnerProperty).value<QObject *>() == owner;
}

} // namespace OwnedQuestion
