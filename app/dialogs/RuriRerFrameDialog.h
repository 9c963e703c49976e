#pragma once

#include <QDialog>
#include <QPoint>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QLabel;

namespace Qcommon {
class PushButton;
}

/**
 * The frame every option, maintenance and information dialog shares: frameless,
 * dark, a painted 28 px header band with a centred title, moved by dragging the
 * header band (or anywhere, for the locate dialog), placed when shown.
 *
 * A member builds its body in its constructor: headerRow() for the title (and
 * the header's close button), applyButtonRow() for "Apply" and "Cancel".
 * Dialogs are created without a parent and run with exec().
 */
class RuriRerFrameDialog : public QDialog
{
    Q_OBJECT

public:
    /// Where the dialog puts itself when shown.
    enum class Placement { Screen, MainWindow, NotMoved };
    /// Where a left press starts a drag.
    enum class DragArea { HeaderBand, Anywhere };

    static constexpr int kHeaderHeight = 28;

    explicit RuriRerFrameDialog(Placement placement, QWidget *parent = nullptr);

    /// True when a left press at @p pos starts a drag in a dialog of @p size.
    static bool startsDrag(const QPoint &pos, const QSize &size, DragArea area);
    /// The position that centres a dialog of @p size on the primary screen.
    static QPoint screenCentredPosition(const QSize &size);

    QLabel *titleLabel() const { return m_titleLabel; }
    Qcommon::PushButton *closeButton() const { return m_closeButton; }
    Qcommon::PushButton *applyButton() const { return m_applyButton; }
    Qcommon::PushButton *cancelButton() const { return m_cancelButton; }
    bool isDragging() const { return m_dragging; }

protected:
    /// Frameless dialog flags; @p titled adds a title hint. A dialog to the window manager, which then
    /// keeps it above the window it is transient for (DialogPlacement::keepAboveMainWindow).
    void setFrameFlags(bool titled);
    void setDragArea(DragArea area) { m_dragArea = area; }
    void setHeaderPainted(bool painted) { m_headerPainted = painted; }
    /// The header row: the title centred and, with @p withClose, the close button first.
    QHBoxLayout *headerRow(const QString &title, bool withClose);
    /**
     * The dialog's outer column: @p top px, the header row with @p title (and the close
     * button when @p withClose), @p gap px, then @p body. Returned for further rows.
     */
    QVBoxLayout *frameColumn(int top, const QString &title, bool withClose, int gap, QLayout *body);
    /// A button of the dialog preset ("Close", "Skip"...), named @p objectName.
    Qcommon::PushButton *dialogButton(const QString &text, const char *objectName);
    /// "Apply" (disabled) and "Cancel" at the right, 8 px apart; "Cancel" rejects.
    QHBoxLayout *applyButtonRow();
    /// Sets the width (fixed, or a minimum) and a height that fits the contents at that width.
    void fitToWidth(int width, bool fixedWidth);
    /// Swallows context-menu events of @p label (link labels of About, Settings, FWSwitch).
    void suppressContextMenu(QWidget *label);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Placement m_placement;
    DragArea m_dragArea = DragArea::HeaderBand;
    bool m_headerPainted = true;
    bool m_dragging = false;
    bool m_titleFollowsHeader = false;
    QPoint m_lastGlobal;
    QLabel *m_titleLabel = nullptr;
    Qcommon::PushButton *m_closeButton = nullptr;
    Qcommon::PushButton *m_applyButton = nullptr;
    Qcommon::PushButton *m_cancelButton = nullptr;
    QList<QWidget *> m_noContextMenu;
};
