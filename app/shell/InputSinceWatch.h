#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

/**
 * Tells once when the user next presses a key or a mouse button in a window: what the window showed
 * before could be read. Watches the application only while armed.
 */
class InputSinceWatch : public QObject
{
public:
    explicit InputSinceWatch(QWidget *window);

    /// From now on, @p seen runs at the next key or button pressed in the window (or a dialog over it).
    void arm(std::function<void()> seen);
    bool isArmed() const { return bool(m_seen); }
    void disarm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_seen;
};
