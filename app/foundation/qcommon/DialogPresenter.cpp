#include "DialogPresenter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMutex>
#include <QMutexLocker>

namespace Qcommon {

namespace {
struct Handlers
{
    QMutex mutex;
    DialogPresenter::ExecHandler exec;
    DialogPresenter::ShowHandler show;
    DialogPresenter::FileHandler file;
};

Handlers &handlers()
{
    static Handlers h;
    return h;
}

template<typename T> T current(T Handlers::*member)
{
    QMutexLocker lock(&handlers().mutex);
    return handlers().*member;
}

QString askFile(DialogPresenter::FileDialogKind kind, QWidget *parent, const QString &caption,
                const QString &directory, const QString &filter)
{
    if (auto handler = current(&Handlers::file))
        return handler(kind, caption, directory, filter);
    switch (kind) {
    case DialogPresenter::FileDialogKind::OpenFile:
        return QFileDialog::getOpenFileName(parent, caption, directory, filter);
    case DialogPresenter::FileDialogKind::SaveFile:
        return QFileDialog::getSaveFileName(parent, caption, directory, filter);
    case DialogPresenter::FileDialogKind::ExistingDirectory:
        return QFileDialog::getExistingDirectory(parent, caption, directory);
    }
    return QString();
}
} // namespace

int DialogPresenter::exec(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (auto handler = current(&Handlers::exec))
        return handler(dialog);
    return dialog->exec();
}

void DialogPresenter::show(QWidget *widget)
{
    if (!widget)
        return;
    widget->show();
    if (auto handler = current(&Handlers::show))
        handler(widget);
}

QString DialogPresenter::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter)
{
    return askFile(FileDialogKind::OpenFile, parent, caption, directory, filter);
}

QString DialogPresenter::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter)
{
    return askFile(FileDialogKind::SaveFile, parent, caption, directory, filter);
}

QString DialogPresenter::getExistingDirectory(QWidget *parent, const QString &caption,
                                              const QString &directory)
{
    return askFile(FileDialogKind::ExistingDirectory, parent, caption, directory, QString());
}

void DialogPresenter::setExecHandler(ExecHandler handler)
{
    QMutexLocker lock(&handlers().mutex);
    handlers().exec = std::move(handler);
}

void DialogPresenter::setShowHandler(ShowHandler handler)
{
    QMutexLocker lock(&handlers().mutex);
    handlers().show = std::move(handler);
}

void DialogPresenter::setFileHandler(FileHandler handler)
{
    QMutexLocker lock(&handlers().mutex);
    handlers().file = std::move(handler);
}

} // namespace Qcommon
