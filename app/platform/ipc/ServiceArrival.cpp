#include "ServiceArrival.h"

#include <QTimer>

ServiceArrival::ServiceArrival(QObject *parent, int boundMs)
    : QObject(parent)
    , m_bound(new QTimer(this))
    , m_look(new QTimer(this))
{
    m_bound->setSingleShot(true);
    m_bound->setInterval(boundMs);
    connect(m_bound, &QTimer::timeout, this, [this] { setArriving(false); });
    m_look->setInterval(kLookMs);
    connect(m_look, &QTimer::timeout, this, &ServiceArrival::look);
}

void ServiceArrival::serviceFreed()
{
    if (m_connected)
        return; // its scan decides
    m_bound->start();
    setArriving(true);
}

void ServiceArrival::serviceConnected(std::function<bool()> scanDone)
{
    m_connected = true;
    m_bound->stop();
    m_scanDone = std::move(scanDone);
    m_look->start();
    setArriving(true);
}

void ServiceArrival::serviceLost()
{
    m_connected = false;
    m_bound->stop();
    m_look->stop();
    m_scanDone = nullptr;
    setArriving(false);
}

void ServiceArrival::look()
{
    if (!m_scanDone || !m_scanDone())
        return;
    m_look->stop();
    m_scanDone = nullptr;
    // Behind what the scan's end already posted: its report is taken in (the enclosures shown) first.
    QMetaObject::invokeMethod(
        this, [this] { setArriving(m_look->isActive()); }, Qt::QueuedConnection);
}

void ServiceArrival::setArriving(bool arriving)
{
    if (m_arriving == arriving)
        return;
    m_arriving = arriving;
    emit arrivingChanged(arriving);
}
