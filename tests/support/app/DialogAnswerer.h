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

    /// Class names and window titles of every modal dialog presented, in order.
    QStringList presented() const { return m_presented; }
    /// Widgets shown through DialogPresenter::show().
    QList<QPointer<QWidget>> shown() const { return m_shown; }
    int unanswered() const { return m_unanswered; }

private:
    QQueue<Answer> m_answers;
    QQueue<QString> m_files;
    QStringList m_presented;
    QList<QPointer<QWidget>> m_shown;
    int m_unanswered = 0;
};

} // namespace halvdesk::test
