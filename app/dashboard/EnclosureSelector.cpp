#include "EnclosureSelector.h"

#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
/// What a current item's icon takes from the text, as the style lays the label out.
constexpr int kIconGap = 4;
/// The dashboard's style sheet draws the arrow 3 px into the field: the text keeps clear of it.
constexpr int kArrowOverlap = 6;
} // namespace

EnclosureSelector::EnclosureSelector(QWidget *parent)
    : QComboBox(parent)
{
}

QString EnclosureSelector::fitted(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const int mark = text.lastIndexOf(QLatin1String(" #"));
    if (mark > 0) {
        const QString number = text.mid(mark);
        const QString name
            = metrics.elidedText(text.left(mark), Qt::ElideRight, width - metrics.horizontalAdvance(number));
        if (!name.isEmpty() && metrics.horizontalAdvance(name + number) <= width)
            return name + number;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

int EnclosureSelector::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return field.width() - kArrowOverlap
        - (option.currentIcon.isNull() ? 0 : option.iconSize.width() + kIconGap);
}

QString EnclosureSelector::shownText() const
{
    return fitted(currentText(), fontMetrics(), textRoom());
}

void EnclosureSelector::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
