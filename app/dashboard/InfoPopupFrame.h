#pragma once

#include <QDialog>

class QBoxLayout;
class QFormLayout;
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
    /// The row of the close button: stretch, button, 4 pixels.
    QBoxLayout *closeRow() const;
    /// The caption and value form, left-aligned, rows never wrapped.
    static QFormLayout *makeForm(int horizontalSpacing);
    /// A value widget holding @p icon, 5 pixels and @p value.
    QWidget *iconRow(QWidget *icon, QWidget *value);
    /**
     * Puts into @p form, in order, the rows whose caption is not hidden: a hidden row
     * left in a form still takes its spacing.
     */
    static void refillForm(QFormLayout *form, const QList<QWidget *> &captions,
                           const QList<QWidget *> &fields);
    Qcommon::PushButton *closeButton() const { return m_close; }

private slots:
    void hideUI();

private:
    Arrow m_arrow;
    QLabel *m_title = nullptr;
    Qcommon::PushButton *m_close = nullptr;
};
