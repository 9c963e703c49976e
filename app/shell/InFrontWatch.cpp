#include "InFrontWatch.h"

#include <QEvent>
#include <QWidget>

#include <utility>

InFrontWatch::InFrontWatch(QWidget *front, QObject *context)
    : QObject(context)
    , m_front(front)
{
    // Hidden covers a dialog's end (done() hides it before it finishes), a close and a window kept for
    // later; destroyed covers one deleted while shown.
    front->installEventFilter(this);
    connect(front, &QObject::destroyed, this, &InFrontWatch::tell);
}

void InFrontWatch::whenGone(QWidget *front, QObject *context, std::function<void()> gone)
{
    if (!front || !context || !gone)
        return;
    // One watch a window: the waiting are told in the order they began to wait.
    InFrontWatch *watch = nullptr;
    for (InFrontWatch *existing :
         context->findChildren<InFrontWatch *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (existing->m_front == front && !existing->m_waiting.isEmpty())
            watch = existing;
    }
    if (!watch)
        watch = new InFrontWatch(front, context);
    watch->m_waiting.append(std::move(gone));
}

bool InFrontWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_front && event->type() == QEvent::Hide)
        tell();
    return QObject::eventFilter(watched, event);
}

void InFrontWatch::tell()
{
    if (m_waiting.isEmpty())
        return;
    const QList<std::function<void()>> waiting = std::exchange(m_waiting, {});
    if (m_front) {
        m_front->removeEventFilter(this);
        disconnect(m_front, nullptr, this, nullptr);
    }
    deleteLater();
    for (const std::function<void()> &gone : waiting)
        gone();
}
