#pragma once

#include "PushButton.h"

#include <QPoint>

class QMouseEvent;

/**
 * A header image that doubles as a drag handle: a left press in its upper band
 * starts a drag, and every move while pressed is reported with moveUI(). Press,
 * move and release stay unaccepted so that the window sees them too; the button
 * never emits clicked().
 */
class QMovePushButton : public Qcommon::PushButton
{
    Q_OBJECT

public:
    /// The height of the band (from the top) in which a press starts a drag.
    static constexpr int kDragBandBottom = 28;

    explicit QMovePushButton(QWidget *parent = nullptr);

    bool isPressed() const { return m_pressed; }
    QPoint pressPos() const { return m_pressPos; }

signals:
    void moveUI(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
    QPoint m_pressPos;
};
