#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;

/**
 * A question asked on behalf of an open dialog about what it shows: should the dialog close
 * while the question is open (what it asks about is gone), the question closes with it,
 * answered as by No, and nothing is done. A question left open after its dialog went would
 * start a change the user can no longer see.
 */
namespace OwnedQuestion {

/// Asks @p text under @p title with Yes and No for @p owner; the button clicked, or No.
int ask(QDialog *owner, const QString &title, const QString &text, QMessageBox::Icon icon);

/// Whether @p box is a question ask() asks for @p owner: it closes with @p owner.
bool isAskedFor(const QDialog *box, const QDialog *owner);

} // namespace OwnedQuestion
