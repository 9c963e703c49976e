#include "OwnedQuestion.h"

#include "DialogPresenter.h"
#include "RURIRerMessageBox.h"

#include <QDialog>
#include <QTimer>

namespace OwnedQuestion {

namespace {
/// How often a question asked for a page looks whether the page still shows what it asks about.
constexpr int kLookMs = 250;

void closeAsNo(RURIRerMessageBox &box)
{
    box.clickedButton = QMessageBox::No;
    box.done(QDialog::Rejected);
}
} // namespace

int ask(QDialog *owner, const QString &title, const QString &text, QMessageBox::Icon icon)
{
    RURIRerMessageBox box(title, text, QMessageBox::Yes | QMessageBox::No, icon);
    const QMetaObject::Connection gone
        = QObject::connect(owner, &QDialog::finished, &box, [&box] { closeAsNo(box); });
    Qcommon::DialogPresenter::exec(&box);
    QObject::disconnect(gone);
    return box.clickedButton;
}

int askWhile(const std::function<bool()> &stillShown, const QString &title, const QString &text,
             QMessageBox::Icon icon)
{
    RURIRerMessageBox box(title, text, QMessageBox::Yes | QMessageBox::No, icon);
    QTimer look;
    look.setInterval(kLookMs);
    QObject::connect(&look, &QTimer::timeout, &box, [&box, &look, &stillShown] {
        if (stillShown())
            return;
        look.stop();
        closeAsNo(box);
    });
    look.start();
    Qcommon::DialogPresenter::exec(&box);
    return stillShown() ? box.clickedButton : int(QMessageBox::No);
}

} // namespace OwnedQuestion
