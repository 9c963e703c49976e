#include "Switch.h"

#include "ImageBlur.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

namespace {
constexpr qreal kShadowRadius = 14.5;
constexpr qreal kShadowElevation = 2.0;
constexpr qreal kThumbDiameter = 23.0;
constexpr qreal kTrackRadius = 12.0;
} // namespace

Animator::Animator(QObject *target, QObject *parent)
    : QVariantAnimation(parent)
    , m_target(target)
{
}

Animator::~Animator()
{
    stop();
    m_target.clear();
}

void Animator::setTargetObject(QObject *target)
{
    if (m_target == target)
        return;
    if (state() != QAbstractAnimation::Stopped) {
        qWarning("Animation::setTargetObject: you can't change the target of a running animation");
        return;
    }
    m_target = target;
}

void Animator::setup(int durationMs, const QEasingCurve &easing)
{
    setDuration(durationMs);
    setEasingCurve(easing);
}

void Animator::interpolate(const QVariant &from, const QVariant &to)
{
    setStartValue(from);
    setEndValue(to);
    start();
}

void Animator::updateCurrentValue(const QVariant &)
{
    if (!m_target)
        return;
    // A visible widget accepts the update and repaints; a hidden or minimised one
    // leaves it unaccepted, and there is nothing to animate any more.
    QEvent update(QEvent::StyleAnimationUpdate);
    update.setAccepted(false);
    QCoreApplication::sendEvent(m_target, &update);
    if (!update.isAccepted())
        stop();
}

void Animator::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    if (!m_target && oldState == QAbstractAnimation::Stopped) {
        qWarning("Animation::updateState: Changing state of an animation without target");
        return;
    }
    QVariantAnimation::updateState(newState, oldState);
    if (!endValue().isValid() && direction() == QAbstractAnimation::Forward)
        qWarning("Animation::updateState (%s): starting an animation without end value",
                 m_target ? m_target->metaObject()->className() : "");
}

SelectionControl::SelectionControl(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("SelectionControl"));
    setCheckable(true);
}

Qt::CheckState SelectionControl::checkState() const
{
    return isChecked() ? Qt::Checked : Qt::Unchecked;
}

void SelectionControl::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void SelectionControl::checkStateSet()
{
    // Runs for every programmatic set, also to the state the control already has.
    const Qt::CheckState state = checkState();
    emit stateChanged(state);
    toggle(state);
}

void SelectionControl::nextCheckState()
{
    QAbstractButton::nextCheckState();
    const Qt::CheckState state = checkState();
    emit stateChanged(state);
    toggle(state);
}

Switch::Switch(QWidget *parent)
    : SelectionControl(parent)
{
    setUp();
}

Switch::Switch(const QString &text, QWidget *parent)
    : Switch(parent)
{
    setText(text);
}

Switch::Switch(const QString &text, const QBrush &brush, QWidget *parent)
    : Switch(text, parent)
{
    m_style.thumbOnColour = brush.color();
    m_style.trackOnColour = brush.color();
}

void Switch::setUp()
{
    setFont(m_style.font);
    setObjectName(QStringLiteral("Switch"));

    m_thumbPosition = new Animator(this, this);
    m_thumbPosition->setup(m_style.thumbPositionDurationMs, m_style.thumbPositionEasing);
    m_thumbColour = new Animator(this, this);
    m_thumbColour->setup(m_style.thumbColourDurationMs, m_style.thumbColourEasing);
    // Both ends are the off colour, so the thumb shows it until the first toggle.
    const QColor off = withOpacity(m_style.thumbOffColour, m_style.thumbOffOpacity);
    m_thumbColour->setStartValue(off);
    m_thumbColour->setEndValue(off);

    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, m_style.textColour);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, m_style.textColour);
    setPalette(p);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QColor Switch::withOpacity(QColor colour, qreal opacity)
{
    colour.setAlpha(int(opacity * 255));
    return colour;
}

int Switch::checkedPosition() const
{
    return 2 * (m_style.indicatorMarginLeft + m_style.indicatorMarginRight) + 4;
}

QSize Switch::sizeHint() const
{
    return QSize(m_style.height + m_style.indicatorMarginLeft + m_style.indicatorMarginRight
                     + fontMetrics().horizontalAdvance(text()),
                 m_style.height);
}

QRect Switch::indicatorRect() const
{
    return QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, m_style.indicatorWidth, m_style.height));
}

QRect Switch::textRect() const
{
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(QPoint(m_style.indicatorWidth, 0), QPoint(width() - 1, height() - 1)));
}

QVariant Animator::shownValue() const
{
    // An animation stopped early because its target was hidden has not reached its
    // end; what the target shows from then on is that end.
    if (state() == QAbstractAnimation::Stopped && endValue().isValid())
        return endValue();
    return currentValue();
}

QPointF Switch::thumbCentre() const
{
    qreal position = 0;
    if (isEnabled())
        position = m_thumbPosition ? m_thumbPosition->shownValue().toReal() : 0;
    else
        position = isChecked() ? checkedPosition() : 0;
    const QRect indicator = indicatorRect();
    return QPointF(indicator.left()
                       + (m_style.indicatorWidth + position - m_style.indicatorMarginLeft
                          - m_style.indicatorMarginRight - 2)
                           / 2.0,
                   m_style.height / 2.0);
}

QColor Switch::thumbColour() const
{
    if (!isEnabled())
        return m_style.thumbDisabledColour;
    const QVariant value = m_thumbColour ? m_thumbColour->shownValue() : QVariant();
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

QColor Switch::trackColour() const
{
    if (!isEnabled())
        return m_style.trackDisabledColour;
    return isChecked() ? m_style.trackOnColour : m_style.trackOffColour;
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setOpacity(isEnabled() ? 1.0 : m_style.trackDisabledOpacity);
    painter.setBrush(trackColour());
    painter.drawRoundedRect(indicatorRect(), kTrackRadius, kTrackRadius);

    const QPointF centre = thumbCentre();
    painter.setOpacity(1.0);
    if (!m_shadow.isNull())
        painter.drawPixmap(QPointF(centre.x() - 14.5, centre.y() - 13.5), m_shadow);

    painter.setBrush(thumbColour());
    const qreal half = kThumbDiameter / 2;
    painter.drawEllipse(QRectF(centre.x() - half, centre.y() - half, kThumbDiameter, kThumbDiameter));

    if (text().isEmpty())
        return;
    painter.setOpacity(isEnabled() ? 1.0 : m_style.disabledTextOpacity);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void Switch::resizeEvent(QResizeEvent *event)
{
    // A soft round shadow under the thumb, blurred once per size.
    const int side = int(2 * kShadowRadius);
    QPixmap disc(side, side);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        const qreal radius = kShadowRadius - kShadowElevation;
        painter.drawEllipse(QRectF(side / 2 - radius, side / 2 - radius, 2 * radius, 2 * radius));
    }
    QImage image = disc.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(disc.devicePixelRatio());
    blurImage(image, 4 * kShadowElevation);
    m_shadow = QPixmap::fromImage(image);
    SelectionControl::resizeEvent(event);
}

void Switch::toggle(Qt::CheckState state)
{
    const QColor on = withOpacity(m_style.thumbOnColour, m_style.thumbOnOpacity);
    const QColor off = withOpacity(m_style.thumbOffColour, m_style.thumbOffOpacity);
    if (state == Qt::Checked) {
        // Always from the far left, even when stopped half-way.
        m_thumbPosition->interpolate(0.0, qreal(checkedPosition()));
        m_thumbColour->interpolate(off, on);
    } else {
        m_thumbPosition->interpolate(m_thumbPosition->shownValue().toReal(), 0.0);
        m_thumbColour->interpolate(on, off);
    }
}
