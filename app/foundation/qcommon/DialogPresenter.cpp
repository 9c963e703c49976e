#include "DialogPresenter.h"

#include "DarkTheme.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
    bool exitBegun = false;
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

/// Where a file dialog opens: the folder asked for (or the one holding a proposed file name)
/// when it exists, else the home folder.
QString startPlace(const QString &directory)
{
    if (directory.isEmpty())
        return QDir::homePath();
    const QFileInfo asked(directory);
    if (asked.isDir())
        return directory;
    return asked.dir().exists() && asked.dir().path() != QStringLiteral(".") ? directory : QDir::homePath();
}

QString askFile(DialogPresenter::FileDialogKind kind, QWidget *parent, const QString &caption,
                const QString &directory, const QString &filter)
{
    if (DialogPresenter::exitBegun())
        return QString();
    const QString start = startPlace(directory);
    if (auto handler = current(&Handlers::file))
        return handler(kind, caption, start, filter);
    // Qt's own dialog: the desktop's native one would be light whatever the program looks like.
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setPalette(DarkTheme::palette());
    dialog.setStyleSheet(DarkTheme::dialogStyle());
    switch (kind) {
    case DialogPresenter::FileDialogKind::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case DialogPresenter::FileDialogKind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case DialogPresenter::FileDialogKind::ExistingDirectory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
} // namespace

int DialogPresenter::exec(QDialog *dialog)
{
    if (!dialog || exitBegun())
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

void DialogPresenter::setExitBegun(bool begun)
{
    QMutexLocker lock(&handlers().mutex);
    handlers().exitBegun = begun;
}

bool DialogPresenter::exitBegun()
{
    return current(&Handlers::exitBegun);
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
