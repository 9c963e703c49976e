#pragma once

#include <QDialog>

class QLabel;

/**
 * The hint pop-up: a short explanation of a setting at a screen position,
 * with the link to the mode-switch help when the caller asks for it.
 */
class KavoToolTip : public QDialog
{
    Q_OBJECT

public:
    explicit KavoToolTip(QWidget *parent);

    QLabel *textLabel() const { return m_text; }
    QLabel *linkLabel() const { return m_link; }
    int modeSwitchFlag() const { return m_modeSwitch; }

public slots:
    /// Shows @p text (translated by the caller) with its top-left corner at @p pos; flag 1 adds the link.
    void slotShowUI(const QString &text, int flag, const QPoint &pos);

signals:
    /// The mode-switch link was followed; the window shows the mode-switch help.
    void showHWSwitch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void showHyperlinkAction(const QString &link);
    void hideUI();

private:
    QLabel *m_text = nullptr;
    QLabel *m_link = nullptr;
    int m_modeSwitch = 0;
};
