#pragma once

#include <QFrame>
#include <QString>

class QPainter;

/**
 * Shows a text over as many lines as its height allows, the last visible line
 * elided at the right.
 */
class ElidedLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isElided READ isElided)

public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_content; }
    bool isElided() const { return m_elided; }

    /**
     * Paints @p text into @p rect with @p painter's font as this label does: whole lines
     * while one more fits below them, then the rest elided at the right. With
     * Qt::AlignVCenter in @p alignment the lines are centred vertically, otherwise they
     * start at the top. Returns whether text was left out.
     */
    static bool paintText(QPainter &painter, const QRect &rect, const QString &text,
                          Qt::Alignment alignment = Qt::AlignTop);

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_elided = false;
    QString m_content;
};
