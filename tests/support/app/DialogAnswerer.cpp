#include "DialogAnswerer.h"

#include <QWidget>

namespace halvdesk::test {

using Qcommon::DialogPresenter;

DialogAnswerer::DialogAnswerer()
{
    // A window of an earlier test case may have begun its exit.
    DialogPresenter::setExitBegun(false);
    DialogPresenter::setExecHandler([this](QDialog *dialog) {
        if (m_passingWaits && dialog->objectName() == QLatin1String("WaitingDialog")) {
            ++m_waitsPassed;
            return int(QDialog::Rejected);
        }
        m_presented << QString::fromLatin1(dialog->metaObject()->className()) + QLatin1Char(':')
                + dialog->windowTitle();
        if (m_answers.isEmpty()) {
            ++m_unanswered;
            return int(QDialog::Rejected);
        }
        return m_answers.dequeue()(dialog);
    });
    DialogPresenter::setShowHandler([this](QWidget *widget) { m_shown << QPointer<QWidget>(widget); });
    DialogPresenter::setFileHandler([this](DialogPresenter::FileDialogKind kind, const QString &caption,
                                           const QString &directory, const QString &filter) {
        m_fileDialogs << FileDialog { kind, caption, directory, filter };
        return m_files.isEmpty() ? QString() : m_files.dequeue();
    });
}

DialogAnswerer::~DialogAnswerer()
{
    DialogPresenter::setExecHandler({});
    DialogPresenter::setShowHandler({});
    DialogPresenter::setFileHandler({});
}

void DialogAnswerer::enqueue(Answer answer)
{
    m_answers.enqueue(std::move(answer));
}

void DialogAnswerer::enqueueResult(int result)
{
    enqueue([result](QDialog *) { return result; });
}

void DialogAnswerer::enqueueFile(const QString &path)
{
    m_files.enqueue(path);
}

} // namespace halvdesk::test
