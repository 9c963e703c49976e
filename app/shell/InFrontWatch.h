#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

/**
 * Tells that a window standing in front has gone from the screen, however it goes: a dialog
 * finished, a window hidden to be shown again later (the progress window of each long operation),
 * closed, or destroyed (the program's end among them). What waited for it takes its turn then, in
 * the order it began to wait, and looks again at what stands in front.
 *
 * GUI thread only. A watch lives as a child of its context: nothing is told once the context is gone.
 */
class InFrontWatch : public QObject
{
    Q_OBJECT

public:
    /// Calls @p gone once, when @p front is hidden, closed or destroyed.
    static void whenGone(QWidget *front, QObject *context, std::function<void()> gone);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InFrontWatch(QWidget *front, QObject *context);
    void tell();

    QPointer<QWidget> m_front;
    QList<std::function<void()>> m_waiting;
};
