/*
 * Keeps a list of stop events per device id; one mutex, held through each method, guards them.
 */
#include "stopEventTracker.h"

#include <QMutexLocker>

void stopEventTracker::addStopEvent(const QString &deviceId, const StoppingEvent &event)
{
    QMutexLocker lock(&m_mutex);
    // A device's first event creates its list; duplicates are kept until removeEvent() drops them
    // together.
    m_events[deviceId].append(event);
}

bool stopEventTracker::isEventExist(const QString &deviceId, const StoppingEvent &event) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_events.constFind(deviceId);
    return it != m_events.constEnd() && it->contains(event);
}

void stopEventTracker::removeEvent(const QString &deviceId, const StoppingEvent &event)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_events.find(deviceId);
    if (it != m_events.end())
        it->removeAll(event);
}
