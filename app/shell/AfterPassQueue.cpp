#include "AfterPassQueue.h"

#include <QMetaObject>

AfterPassQueue::AfterPassQueue(QObject *parent)
    : QObject(parent)
{
}

void AfterPassQueue::add(Action action, Lane lane)
{
    laneOf(lane).append(std::move(action));
    schedule();
}

void AfterPassQueue::addFirst(Action action, Lane lane)
{
    laneOf(lane).prepend(std::move(action));
    schedule();
}

void AfterPassQueue::schedule()
{
    if (m_passes > 0 || m_running || m_scheduled || waiting() == 0)
        return;
    // Queued, never at once: whoever asked (a writer inside a page's or a worker's call) finishes first.
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &AfterPassQueue::runWaiting, Qt::QueuedConnection);
}

void AfterPassQueue::runWaiting()
{
    m_scheduled = false;
    if (m_passes > 0 || m_running)
        return;
    m_running = true;
    // A box's event loop may let a pass in; what it asks is run here, after the box, and a pass
    // running meanwhile holds the rest until it ends.
    while (waiting() > 0 && m_passes == 0) {
        const Action action = m_urgent.isEmpty() ? m_actions.takeFirst() : m_urgent.takeFirst();
        action();
    }
    m_running = false;
    schedule();
}

AfterPassQueue::PassScope::PassScope(AfterPassQueue &queue)
    : m_queue(queue)
{
    ++m_queue.m_passes;
}

AfterPassQueue::PassScope::~PassScope()
{
    --m_queue.m_passes;
    m_queue.schedule();
}
