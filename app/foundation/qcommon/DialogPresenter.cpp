#include "DialogPresenter.h"

#include "DarkTheme.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QScopeGuard>
#include <QTreeView>

namespace Qcommon {

namespace {
struct Handlers
{
    QMutex mutex;
    DialogPresenter::ExecHandler exec;
    DialogPresenter::ShowHandler show;
    DialogPresenter::FileHandler file;
    bool exitBegun = false;
    /// The modal dialogs presented now, innermost last (GUI thread only).
    QList<QPointer<QDialog>> presented;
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
    DialogPresenter::prepareFileDialog(dialog, kind);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

void DialogPresenter::prepareFileDialog(QFileDialog &dialog, FileDialogKind kind)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setPalette(DarkTheme::palette());
    dialog.setStyleSheet(DarkTheme::dialogStyle());
    switch (kind) {
    case FileDialogKind::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogKind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogKind::ExistingDirectory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // The detail list keeps Qt's fixed widths, which the dark style's larger font overflows: sizes read
    // "18.…KiB" and dates lose their time. Those columns follow their texts; the name takes the rest.
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(dialog.size().expandedTo(QSize(800, 460)));
}

namespace {

/**
 * A box that lies inside its parent's window (it has no window type of its own) is modal only in
 * name: Qt keeps a modal window's input from the other windows, never from the rest of the window a
 * box lies in. Left usable, that window opens a dialog in front of the box, which then comes out once
 * the dialog closes, telling of what held long before. While such a box runs, the rest of its window
 * takes no input: keys go to the box, clicks nowhere. Other windows keep theirs, as Qt rules them.
 */
class InsideBoxInput : public QObject
{
public:
    static int run(QDialog *box)
    {
        static InsideBoxInput guard;
        if (guard.m_boxes.isEmpty())
            qApp->installEventFilter(&guard);
        guard.m_boxes.append(box);
        const int result = box->exec();
        guard.m_boxes.removeAll(box);
        guard.m_boxes.removeAll(nullptr);
        if (guard.m_boxes.isEmpty())
            qApp->removeEventFilter(&guard);
        return result;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isInput(event->type()) || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // The newest box first: one opened over another takes the input of both.
        for (int i = m_boxes.size() - 1; i >= 0; --i) {
            QDialog *box = m_boxes.at(i);
            if (!box || !box->isVisible())
                continue;
            if (widget == box || box->isAncestorOf(widget))
                return false;
            if (widget->window() != box->window())
                continue;
            // Keys are the box's (Escape, Enter): the window's focus may have stayed where it was. One the
            // box leaves unused goes on to its parent, the window: it ends there.
            if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && !m_forwarding) {
                m_forwarding = true;
                QCoreApplication::sendEvent(box, event);
                m_forwarding = false;
            }
            return true;
        }
        return false;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    QList<QPointer<QDialog>> m_boxes;
    bool m_forwarding = false;
};

} // namespace

int DialogPresenter::exec(QDialog *dialog)
{
    if (!dialog || exitBegun())
        return QDialog::Rejected;
    QList<QPointer<QDialog>> &presented = handlers().presented;
    presented.append(QPointer<QDialog>(dialog));
    const auto done = qScopeGuard([&presented] { presented.removeLast(); });
    if (auto handler = current(&Handlers::exec))
        return handler(dialog);
    if (dialog->isWindow())
        return dialog->exec();
    return InsideBoxInput::run(dialog);
}

int DialogPresenter::presentedCount()
{
    return handlers().presented.size();
}

QDialog *DialogPresenter::presentedAt(int index)
{
    const QList<QPointer<QDialog>> &presented = handlers().presented;
    return index >= 0 && index < presented.size() ? presented.at(index).data() : nullptr;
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
