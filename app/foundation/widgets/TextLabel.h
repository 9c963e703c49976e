#pragma once

#include <QLabel>

/**
 * A label that can draw a full text elided to its width and can act as a link
 * (pointing-hand cursor and clicked()) once its owner sets `clickable`.
 */
class TextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TextLabel(bool elide, QWidget *parent = nullptr);
    TextLabel(const QString &text, bool elide, QWidget *parent = nullptr);

    /// Sets the text drawn elided; the label's own text is left alone.
    void SetText(const QString &text);
    QString fullText() const { return m_fullText; }
    /// The full text as drawn at the label's current width.
    QString elidedText() const;
    bool isHovered() const { return m_hovered; }

    /// Written directly by the owner, which then connects clicked().
    bool clickable = false;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_fullText;
    bool m_hovered = false;
    bool m_elide = false;
};

/// A label that shows a pointing hand while the mouse is over it and reports presses.
class HoverLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HoverLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void labelClick();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

/// A label showing a picture whose size is its size hint and whose aspect it keeps.
class ImageLabel : public QLabel
{
    Q_OBJECT

public:
    ImageLabel();

    void setPixmap(const QPixmap &pixmap);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    /// Fixed in both directions with height for width, picture scaled to the contents.
    void setSizePolicy();
    int getWidth() const { return m_pixmapSize.width(); }
    int getHeight() const { return m_pixmapSize.height(); }

private:
    QSize m_pixmapSize = QSize(-1, -1);
};
