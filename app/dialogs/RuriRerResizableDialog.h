#pragma once

#include "RuriRerFrameDialog.h"
#include "WindowDragResizer.h"

/**
 * The frame with the system's customised window frame that the user resizes by
 * its edges and corners (5 px margin) and moves by any free part. Minimum size
 * 900 x 600 and a size grip.
 */
class RuriRerResizableDialog : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 900;
    static constexpr int kMinimumHeight = 600;

    explicit RuriRerResizableDialog(Placement placement, QWidget *parent = nullptr);

    const WindowDragResizer &resizer() const { return m_resizer; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    WindowDragResizer m_resizer;
};
