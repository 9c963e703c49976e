/*
 * Passes each list of enclosures from the detector on to the facade, asks for a rescan and then
 * signals the count. Starting and stopping are forwarded to the detector.
 */
#include "ControllerDiscovery.h"

#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "Logger.h"

ControllerDiscovery::ControllerDiscovery(std::function<void()> rescan, CTDetector *detector, QObject *parent)
    : QObject(parent)
    , m_rescan(std::move(rescan))
    , m_detector(detector ? detector : ControllerBackend::createDetector())
{
    // From here the detector is deleted with this object, whether it was passed in or made by
    // default.
    m_detector->setParent(this);
    connect(m_detector, &CTDetector::ruriRerDeviceChange, this, [this](const QList<CTDevInfo> &found) {
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        if (logger->isEnabled(Qcommon::Logger::Debug)) {
            logger->printLog(Qcommon::Logger::Debug, "[slotCTDeviceChange] current CT devs:");
            for (const CTDevInfo &device : found)
                logger->printLog(Qcommon::Logger::Debug, "IP: %s, port: %d, mac: %s, init=%d",
                                 qPrintable(device.address), device.port, qPrintable(device.enclosureMac),
                                 int(device.initialised));
        }
        // The facade keys the enclosures by address.
        const CTAddressMap enclosures = CTDetector::toAddressMap(found);
        if (g_ZELKRaidAPI)
            g_ZELKRaidAPI->updateCTDevIPPortInfo(enclosures);
        // The rescan comes after the facade's table is updated; the other way round it could work
        // from the previous list.
        if (m_rescan)
            m_rescan();
        emit enclosuresReported(enclosures.size());
    });
}

ControllerDiscovery::~ControllerDiscovery()
{
    // Stops the detector while m_rescan still exists; the QObject destructor deletes it only after
    // the members are gone.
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
