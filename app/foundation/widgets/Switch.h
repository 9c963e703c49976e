#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>

/**
 * A variant animation that repaints a target widget while it runs and stops by
 * itself once the target no longer takes the updates (hidden or minimised).
 */
class Animator : public QVariantAnimation
{
    Q_OBJECT
    Q_PROPERTY(QObject *targetObject READ targetObject WRITE setTargetObject)

public:
    Animator(QObject *target, QObject *parent = nullptr);
    ~Animator() override;

    QObject *targetObject() const { return m_target; }
    void setTargetObject(QObject *target);

    void setup(int durationMs, const QEasingCurve &easing);
    /// Sets the start and end values and starts the animation.
    void interpolate(const QVariant &start, const QVariant &end);
    /// The value the target shows: the current one while running, else the end value.
    QVariant shownValue() const;

protected:
    void updateCurrentValue(const QVariant &value) override;
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

private:
    QPointer<QObject> m_target;
};

/// A checkable button that turns every change of its checked state into toggle().
class SelectionControl : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SelectionControl(QWidget *parent = nullptr);

    Qt::CheckState checkState() const;

signals:
    void stateChanged(int state);

protected:
    void enterEvent(QEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    virtual void toggle(Qt::CheckState state) = 0;
};

/// The on/off toggle of the dialogs: a pill track with a sliding round thumb.
class Switch : public SelectionControl
{
    Q_OBJECT

public:
    explicit Switch(QWidget *parent = nullptr);
    Switch(const QString &text, QWidget *parent = nullptr);
    Switch(const QString &text, const QBrush &brush, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QRect indicatorRect() const;
    QRect textRect() const;

    /// Where the thumb's centre is drawn now.
    QPointF thumbCentre() const;
    /// The thumb colour drawn now.
    QColor thumbColour() const;
    /// The track colour drawn now.
    QColor trackColour() const;
    const QPixmap &shadow() const { return m_shadow; }
    Animator *positionAnimator() const { return m_thumbPosition; }
    Animator *colourAnimator() const { return m_thumbColour; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void toggle(Qt::CheckState state) override;

private:
    struct Style
    {
        int height = 24;
        int indicatorWidth = 54;
        QFont font = QFont(QStringLiteral("Roboto medium"), 13);
        int indicatorMarginLeft = 14;
        int indicatorMarginTop = 14;
        int indicatorMarginRight = 14;
        int indicatorMarginBottom = 14;
        QColor thumbOnColour = QColor(QStringLiteral("#FFFFFF"));
        qreal thumbOnOpacity = 1.0;
        QColor trackOnColour = QColor(QStringLiteral("#20CB05"));
        QColor thumbOffColour = QColor(QStringLiteral("#fafafa"));
        qreal thumbOffOpacity = 1.0;
        QColor trackOffColour = QColor(QStringLiteral("#707070"));
        QColor thumbDisabledColour = QColor(QStringLiteral("#AFAFAF"));
        QColor trackDisabledColour = QColor(QStringLiteral("#707070"));
        qreal trackDisabledOpacity = 1.0;
        QColor textColour = QColor(QStringLiteral("#FFFFFF"));
        qreal disabledTextOpacity = 0.26;
        int thumbColourDurationMs = 150;
        QEasingCurve thumbColourEasing = QEasingCurve(QEasingCurve::Linear);
        int thumbPositionDurationMs = 150;
        QEasingCurve thumbPositionEasing = QEasingCurve(QEasingCurve::InOutQuad);
    };

    void setUp();
    int checkedPosition() const;
    static QColor withOpacity(QColor colour, qreal opacity);

    Style m_style;
    QPixmap m_shadow;
    QPointer<Animator> m_thumbColour;
    QPointer<Animator> m_thumbPosition;
};
