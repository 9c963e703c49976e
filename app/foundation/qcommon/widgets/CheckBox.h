#pragma once

#include <QCheckBox>
#include <QRadioButton>

class QHBoxLayout;
class QLabel;

namespace Qcommon {

/**
 * A check box whose text sits in an inner word-wrapping label, so that long texts
 * wrap; the button paints only its indicator, level with the first text line,
 * and a click anywhere on the widget toggles it.
 */
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    QLabel *label() const { return m_label; }

    /// Invalid: the parent layout goes by the inner layout's sizes.
    QSize sizeHint() const override;
    /// The inner layout's minimum, so the box never collapses below its text.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
};

/**
 * The radio-button counterpart of CheckBox, whose label colour follows the
 * button's state: checked, unchecked or disabled.
 */
class RadioBox : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    /// Colours used from the next toggle or change of the enabled state on.
    void setTextColor(const QString &checked, const QString &unchecked, const QString &disabled);
    QLabel *label() const { return m_label; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void updateStyleSheetSig();

public slots:
    void updateStyleSheet();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_label = nullptr;
    QString m_checkedColor = QStringLiteral("#2f2f2f");
    QString m_disabledColor = QStringLiteral("#2f2f2f");
    QString m_uncheckedColor = QStringLiteral("#777777");
    int m_fontSize = 13;
};

} // namespace Qcommon
