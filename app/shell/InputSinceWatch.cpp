/*
 * Filters the events of the whole application, since a press goes to the child widget under it
 * first; m_seen holds the callback and also marks the watch as armed.
 */
#include "InputSinceWatch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

InputSinceWatch::InputSinceWatch(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

void InputSinceWatch::arm(std::function<void()> seen)
{
    // Checked before m_seen is replaced: arming again swaps only the callback.
    if (!m_seen)
        qApp->installEventFilter(this);
    m_seen = std::move(seen);
}

void InputSinceWatch::disarm()
{
    if (m_seen)
        qApp->removeEventFilter(this);
    m_seen = nullptr;
}

bool InputSinceWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // A dialog over the window is read with it; other windows are not.
    const bool inWindow = widget && m_window
        && (widget->window() == m_window || widget->window()->parentWidget() == m_window.data());
    if (!inWindow)
        return false;
    const std::function<void()> seen = std::move(m_seen);
    disarm();
    // Called from the local copy, so the callback may arm the watch again.
    if (seen)
        seen();
    return false;
}
