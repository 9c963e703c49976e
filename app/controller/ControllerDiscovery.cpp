#include "ControllerDiscovery.h"

#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"

ControllerDiscovery::ControllerDiscovery(std::function<void()> rescan, CTDetector *detector, QObject *parent)
    : QObject(parent)
    , m_rescan(std::move(rescan))
    , m_detector(detector ? detector : ControllerBackend::createDetector())
{
    m_detector->setParent(this);
    connect(m_detector, &CTDetector::ruriRerDeviceChange, this, [this](const QList<CTDevInfo> &found) {
        // The facade keys the enclosures by address.
        const CTAddressMap enclosures = CTDetector::toAddressMap(found);
        if (g_ZELKRaidAPI)
            g_ZELKRaidAPI->updateCTDevIPPortInfo(enclosures);
        if (m_rescan)
            m_rescan();
        emit enclosuresReported(enclosures.size());
    });
}

ControllerDiscovery::~ControllerDiscovery()
{
    stop();
}

void ControllerDiscovery::start()
{
    m_detector->discoverCTDev();
}

void ControllerDiscovery::stop()
{
    m_detector->stop();
}
