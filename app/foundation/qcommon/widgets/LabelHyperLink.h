#pragma once

#include <QLabel>

namespace Qcommon {

/// A label that acts as a link: pointing-hand cursor while hovered (when enabled),
/// `clicked()` on any mouse press; the text cannot be selected.
class LabelHyperLink : public QLabel
{
    Q_OBJECT

public:
    explicit LabelHyperLink(const QString &text, QWidget *parent = nullptr);

    bool isCursorSet() const { return m_cursorSet; }

signals:
    void clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_cursorSet = false;
};

/// A hyperlink label that reports the two numbers it was made with.
class ListLabelHyperLink : public QLabel
{
    Q_OBJECT

public:
    ListLabelHyperLink(const QString &text, int first, int second, QWidget *parent = nullptr);

    bool isCursorSet() const { return m_cursorSet; }

signals:
    void clicked(int first, int second);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_cursorSet = false;
    int m_first = 0;
    int m_second = 0;
};

} // namespace Qcommon
