#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPoint>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Qcommon {
class PushButton;
}

/// What a click on a message box's link line does.
enum RURIRerMessageBoxAction {
    RURIRER_MSGBOX_ACTION_NONE = 0,
    /// The main window shows its mode-switch help.
    RURIRER_MSGBOX_ACTION_HW_SWITCH = 1,
    /// Opens the link: a web page, or the desktop's disk utility for a disk-utility link. The link text is
    /// markup, its names escaped once.
    RURIRER_MSGBOX_ACTION_OPEN_LINK = 2,
    /// Runs the box's script file (remind boxes only).
    RURIRER_MSGBOX_ACTION_RUN_SCRIPT = 3,
};

/**
 * What the three message boxes share: the dark frameless look, the header with
 * its close button, the icon, the title, text and link labels, the four
 * standard buttons, dragging, and the link actions. The answer is the standard
 * button clicked, kept in `clickedButton`; every button, and closing the box in
 * any other way, rejects the dialog (Cancel unless a button said otherwise).
 */
class MessageBoxBase : public QDialog
{
    Q_OBJECT

public:
    /// The standard button that answered; Cancel until a button is clicked.
    int clickedButton = QMessageBox::Cancel;

    Qcommon::PushButton *yesButton = nullptr;
    Qcommon::PushButton *noButton = nullptr;
    Qcommon::PushButton *okButton = nullptr;
    Qcommon::PushButton *cancelButton = nullptr;
    /// The header's close button.
    Qcommon::PushButton *closeButton = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *linkLabel = nullptr;
    Qcommon::PushButton *iconButton = nullptr;

    RURIRerMessageBoxAction action() const { return m_action; }
    bool isDragging() const { return m_dragging; }

    /// @p text as the link line shows it: links that cannot be opened here become plain text.
    static QString displayLinkText(const QString &text, RURIRerMessageBoxAction action);
    /// The picture of the icon button for a QMessageBox::Icon value; empty for none.
    static QString iconPath(int icon);
    /// The link by which a box's text opens the desktop's disk tool (never a link built from a device).
    static QString diskToolLink();

protected:
    MessageBoxBase(RURIRerMessageBoxAction action, QWidget *parent);

    /// Builds the header row; @p trailingSpace adds the 10 pixels after the stretch.
    QHBoxLayout *buildHeader(bool trailingSpace);
    Qcommon::PushButton *buildIcon(int icon);
    /// Title, text and link labels, each only for a non-empty text.
    void buildLabels(const QString &title, const QString &text, const QString &linkText, bool textTakesFocus);
    QCheckBox *buildCheckBox(const QString &text);
    /// The four standard buttons, hidden.
    void buildStandardButtons();
    Qcommon::PushButton *buildCustomButton(const QString &text, int answer);
    /// The button row: stretch, OK, 8, Cancel, 8, Yes, 8, No.
    QHBoxLayout *buildButtonRow();
    /// Puts the parts together as the box's layout.
    void assemble(QHBoxLayout *header, QWidget *icon, QCheckBox *checkBox, QHBoxLayout *buttons);
    /// Shows and names the buttons the flags ask for.
    void showRequestedButtons(QMessageBox::StandardButtons buttons);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void answer(int button);
    void openLink(const QString &link);

    QString m_scriptPath;

protected slots:
    void clickOKSlot();
    void clickCancelSlot();
    void clickYESSlot();
    void clickNOSlot();
    /// Link actions 1 and 2; a remind box adds 3.
    virtual void showHyperlinkAction(const QString &link);

private:
    RURIRerMessageBoxAction m_action;
    QPoint m_dragOrigin;
    bool m_dragging = false;
};

/**
 * The message box of every question and notice: title, text, optional link line
 * and optional confirmation check box that must be ticked before the
 * affirmative button works.
 */
class RURIRerMessageBox : public MessageBoxBase
{
    Q_OBJECT

public:
    /// The int argument is not used.
    RURIRerMessageBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                      QMessageBox::Icon icon, const QString &linkText = QString(),
                      RURIRerMessageBoxAction action = RURIRER_MSGBOX_ACTION_NONE,
                      const QString &checkboxText = QString(), int unused = 0, QWidget *parent = nullptr);

    /// Renames the button chosen by the first matching flag: Yes, No, Close/Cancel, Apply/Ok.
    void setButtonText(QMessageBox::StandardButtons which, const QString &text);

    QCheckBox *checkBox = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void checkboxClicked();

private:
    QWidget *m_parent = nullptr;
};

/**
 * The same look with a check box by which the user asks not to see a notice
 * again (it gates nothing), an optional custom OK button, and a link that can
 * run the box's script file.
 */
class RURIRerRemindMessageBox : public MessageBoxBase
{
    Q_OBJECT

public:
    RURIRerRemindMessageBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                            QMessageBox::Icon icon, const QString &remindText = QString(),
                            const QString &customOkText = QString(), const QString &linkText = QString(),
                            RURIRerMessageBoxAction action = RURIRER_MSGBOX_ACTION_NONE,
                            const QString &scriptPath = QString(), QWidget *parent = nullptr);

    /// True when there is no remind check box or it is not ticked: keep showing the notice.
    bool showRemindEnabled() const;

    QHBoxLayout *buttonLayout = nullptr;
    Qcommon::PushButton *customOkButton = nullptr;
    QCheckBox *remindCheckBox = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

protected slots:
    void showHyperlinkAction(const QString &link) override;
};

/// A remind box with one more custom button that answers Cancel.
class RURIRerCustomButtonMessageBox : public RURIRerRemindMessageBox
{
    Q_OBJECT

public:
    RURIRerCustomButtonMessageBox(const QString &title, const QString &text,
                                  QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                  const QString &remindText, const QString &customOkText,
                                  const QString &customCancelText, const QString &linkText = QString(),
                                  RURIRerMessageBoxAction action = RURIRER_MSGBOX_ACTION_NONE,
                                  const QString &scriptPath = QString(), QWidget *parent = nullptr);

    Qcommon::PushButton *customCancelButton = nullptr;
};
