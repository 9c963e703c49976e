#pragma once

#include <QDialog>

class QBoxLayout;
class QLabel;

namespace Qcommon {
class PushButton;
}

/**
 * What the disk and enclosure pop-ups share: a frameless translucent pop-up
 * with a close button, a bold title and a form of caption and value rows,
 * painted as a dark panel with an arrow on one edge.
 */
class InfoPopupFrame : public QDialog
{
    Q_OBJECT

public:
    enum class Arrow { Top, Left };

    InfoPopupFrame(Arrow arrow, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }

signals:
    /// The close button hid the pop-up.
    void hideTooltip();

protected:
    void paintEvent(QPaintEvent *event) override;

    /// A caption or plain value label in the pop-up's 13-pixel white.
    QLabel *makeLabel(const QString &text = QString());
    /// A value box of icon, 5 pixels, @p value and a stretch.
    static QBoxLayout *iconRow(QWidget *icon, QWidget *value);
    Qcommon::PushButton *closeButton() const { return m_close; }

private slots:
    void hideUI();

private:
    Arrow m_arrow;
    QLabel *m_title = nullptr;
    Qcommon::PushButton *m_close = nullptr;
};
