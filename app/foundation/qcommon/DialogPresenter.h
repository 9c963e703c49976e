#pragma once

#include <QString>

#include <functional>

class QDialog;
class QFileDialog;
class QWidget;

namespace Qcommon {

/**
 * Presents every modal box, waiting dialog and file dialog of the application.
 *
 * The product path runs the real dialog. Tests install handlers that answer in
 * place of a user, so no test ever blocks in a nested event loop.
 */
class DialogPresenter
{
public:
    enum class FileDialogKind { OpenFile, SaveFile, ExistingDirectory };

    /// Answers a modal dialog; returns what exec() would have returned.
    using ExecHandler = std::function<int(QDialog *dialog)>;
    /// Told of a non-modal dialog being shown (waiting dialogs, progress dialogs).
    using ShowHandler = std::function<void(QWidget *widget)>;
    /// Answers a file dialog; an empty string means cancelled.
    using FileHandler = std::function<QString(FileDialogKind kind, const QString &caption,
                                              const QString &directory, const QString &filter)>;

    /// Runs a modal dialog; once the exit has begun none opens and the answer is Rejected.
    static int exec(QDialog *dialog);
    static void show(QWidget *widget);

    static QString getOpenFileName(QWidget *parent, const QString &caption,
                                   const QString &directory = QString(), const QString &filter = QString());
    static QString getSaveFileName(QWidget *parent, const QString &caption,
                                   const QString &directory = QString(), const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption,
                                        const QString &directory = QString());

    /// Readies Qt's own file dialog as the program shows it: its dark look, @p kind's mode, and a file
    /// list whose size and date columns fit their texts.
    static void prepareFileDialog(QFileDialog &dialog, FileDialogKind kind);

    /// Marks the program's exit as begun (or, for a window made anew, not begun). A box that would
    /// open during the exit would wait for a click nobody gives: the exit would never end.
    static void setExitBegun(bool begun);
    static bool exitBegun();

    /// How many modal dialogs are presented now, one inside the other (GUI thread).
    static int presentedCount();
    /// The modal dialog presented at nesting @p index (0 the outermost), or null; the last is the one the
    /// user answers.
    static QDialog *presentedAt(int index);

    /// Test seam: an empty handler restores the real dialogs.
    static void setExecHandler(ExecHandler handler);
    static void setShowHandler(ShowHandler handler);
    static void setFileHandler(FileHandler handler);
};

} // namespace Qcommon
