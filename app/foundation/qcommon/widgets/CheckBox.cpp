/*
 * Puts the text of check and radio buttons into a child label, and leaves the button itself to
 * paint just its indicator and focus frame. Both constructors build the label through
 * buildTextLabel() and both paint events end in paintIndicator(), so the two classes keep the same
 * geometry. The text is held twice, in the label for display and in the base class for text().
 * RadioBox also sends toggles and enabled changes into updateStyleSheet(), which recolours the
 * label.
 */
#include "CheckBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Qcommon {

namespace {

/// Gives @p button its inner text label and layout; returns the label.
QLabel *buildTextLabel(QAbstractButton *button, QSizePolicy::ControlType type, QHBoxLayout *&layout)
{
    button->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, type));
    button->setFocusPolicy(Qt::NoFocus);

    QStyleOptionButton option;
    option.initFrom(button);
    // The contents rectangle begins where the style would start the text, to the right of the
    // indicator. The label starts 4 px further on: a rectangle beginning at x = 20 gives a left
    // margin of 24.
    const QRect contents = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);

    auto *label = new QLabel(button);
    // Top-aligned, so the first line stays level with the indicator however tall the box grows.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMouseTracking(true);
    layout = new QHBoxLayout(button);
    layout->setContentsMargins(contents.left() + 4, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(label);
    return label;
}

/// Paints only the indicator, its top 2 px below the widget's top so it stays
/// next to the first line of a wrapped text.
void paintIndicator(QAbstractButton *button, const QStyleOptionButton &option, QStyle::SubElement indicator,
                    QStyle::PrimitiveElement primitive, QStyle::SubElement focus)
{
    QStylePainter painter(button);
    QStyleOptionButton indicatorOption = option;
    QRect rect = button->style()->subElementRect(indicator, &option, button);
    // moveTop() shifts the rectangle without resizing it. The 2 px equal the top margin of the
    // label's layout, so the two offsets must change together.
    rect.moveTop(2);
    indicatorOption.rect = rect;
    painter.drawPrimitive(primitive, indicatorOption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focusOption;
        // Takes over the common part of the option, such as state and palette; the rectangle is
        // then replaced by the style's focus area.
        focusOption.QStyleOption::operator=(option);
        focusOption.rect = button->style()->subElementRect(focus, &option, button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focusOption);
    }
}

} // namespace

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    m_label = buildTextLabel(this, QSizePolicy::CheckBox, m_layout);
}

// Hides the base setter, which is not virtual: called through a QAbstractButton pointer, setText()
// would leave the label with its old text.
void CheckBox::setText(const QString &text)
{
    m_label->setText(text);
    QCheckBox::setText(text);
}

QSize CheckBox::sizeHint() const
{
    return QSize(-1, -1);
}

QSize CheckBox::minimumSizeHint() const
{
    return m_layout->minimumSize();
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintIndicator(this, option, QStyle::SE_CheckBoxIndicator, QStyle::PE_IndicatorCheckBox,
                   QStyle::SE_CheckBoxFocusRect);
}

// The base class accepts just the style's click area; the whole rectangle is needed for clicks on
// the lower lines of a wrapped text.
bool CheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

RadioBox::RadioBox(QWidget *parent)
    : QRadioButton(parent)
{
    m_label = buildTextLabel(this, QSizePolicy::RadioButton, m_layout);
    // In an exclusive group the button that loses its check mark emits toggled() too, so both
    // labels are recoloured.
    connect(this, &QRadioButton::toggled, this, &RadioBox::updateStyleSheet);
    connect(this, &RadioBox::updateStyleSheetSig, this, &RadioBox::updateStyleSheet);
}

void RadioBox::setText(const QString &text)
{
    m_label->setText(text);
    QRadioButton::setText(text);
}

void RadioBox::setTextColor(const QString &checked, const QString &unchecked, const QString &disabled)
{
    m_checkedColor = checked;
    m_uncheckedColor = unchecked;
    m_disabledColor = disabled;
}

void RadioBox::updateStyleSheet()
{
    // Disabled wins over checked: a checked button that is disabled takes m_disabledColor. With
    // the default colours an enabled checked one yields "color: #2f2f2f;font-size:13px".
    const QString &colour = !isEnabled() ? m_disabledColor : isChecked() ? m_checkedColor : m_uncheckedColor;
    m_label->setStyleSheet(QStringLiteral("color: %1;font-size:%2px").arg(colour).arg(m_fontSize));
    repaint();
}

QSize RadioBox::sizeHint() const
{
    return QSize(-1, -1);
}

QSize RadioBox::minimumSizeHint() const
{
    return m_layout->minimumSize();
}

void RadioBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintIndicator(this, option, QStyle::SE_RadioButtonIndicator, QStyle::PE_IndicatorRadioButton,
                   QStyle::SE_RadioButtonFocusRect);
}

bool RadioBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void RadioBox::changeEvent(QEvent *event)
{
    // Qt sends this event after the flag has changed, so isEnabled() already gives the new state.
    // It also arrives when a parent is disabled or enabled.
    if (event->type() == QEvent::EnabledChange)
        emit updateStyleSheetSig();
    QRadioButton::changeEvent(event);
}

} // namespace Qcommon
