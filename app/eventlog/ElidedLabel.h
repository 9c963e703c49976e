#pragma once

#include <QFrame>
#include <QString>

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

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_elided = false;
    QString m_content;
};
