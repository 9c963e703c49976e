#pragma once

#include "DialogPresenter.h"

#include <QDialog>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace halvdesk::test {

/**
 * Answers the application's modal dialogs and file dialogs in tests, in place of
 * a user. Installs its handlers for its lifetime. A dialog with no queued answer
 * is rejected and recorded, so an unexpected dialog never blocks a test.
 */
class DialogAnswerer
{
public:
    /// An answer receives the dialog (to inspect or click in) and returns its result code.
    using Answer = std::function<int(QDialog *dialog)>;

    DialogAnswerer();
    ~DialogAnswerer();

    void enqueue(Answer answer);
    void enqueueResult(int result);
    void enqueueFile(const QString &path);
    /// Drops the answers not used (a test's own, whose captures end with it).
    void clearAnswers() { m_answers.clear(); }
    /// While on, a waiting box (a change that takes a moment, shown or not depending on the machine's
    /// speed) is passed, counted in waitsPassed() but not among presented(), without taking an answer meant
    /// for the dialogs that come after it.
    void setPassingWaits(bool passing) { m_passingWaits = passing; }
    int waitsPassed() const { return m_waitsPassed; }

    /// What the program asked of a file dialog.
    struct FileDialog
    {
        Qcommon::DialogPresenter::FileDialogKind kind;
        QString caption;
        QString directory;
        QString filter;
    };

    /// Class names and window titles of every modal dialog presented, in order.
    QStringList presented() const { return m_presented; }
    /// Widgets shown through DialogPresenter::show().
    QList<QPointer<QWidget>> shown() const { return m_shown; }
    int unanswered() const { return m_unanswered; }
    /// Every file dialog asked for, in order.
    QList<FileDialog> fileDialogs() const { return m_fileDialogs; }

private:
    QQueue<Answer> m_answers;
    QQueue<QString> m_files;
    QStringList m_presented;
    QList<QPointer<QWidget>> m_shown;
    QList<FileDialog> m_fileDialogs;
    int m_unanswered = 0;
    bool m_passingWaits = false;
    int m_waitsPassed = 0;
};

} // namespace halvdesk::test
