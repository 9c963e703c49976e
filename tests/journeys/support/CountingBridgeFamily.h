#pragma once

#include "DeviceFamilies.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>

namespace halvdesk::test {

/**
 * Stands in front of the installed bridge family for its lifetime and counts its
 * discoveries: how often the window looked for bridge enclosures. It can hold them, so that
 * the enclosures stay listed as the last discovery found them. Build it once the
 * window is up and let it go after the window, whose threads use it: hold it in a
 * std::optional declared ahead of the window.
 */
class CountingBridgeFamily : public BridgeFamily
{
public:
    CountingBridgeFamily()
        : m_inner(DeviceFamilies::bridge())
    {
        DeviceFamilies::setBridge(this);
    }
    ~CountingBridgeFamily() override { DeviceFamilies::setBridge(m_inner); }
    CountingBridgeFamily(const CountingBridgeFamily &) = delete;
    CountingBridgeFamily &operator=(const CountingBridgeFamily &) = delete;

    int discoveries() const { return m_discoveries.load(); }

    /// From now on each discovery waits before it looks, while @p held answers true (asked in the
    /// poller's thread), until release().
    void holdDiscoveriesWhile(std::function<bool()> held)
    {
        QMutexLocker lock(&m_holdMutex);
        m_held = std::move(held);
        m_released.store(false);
    }
    void release() { m_released.store(true); }

    void initialize() override { m_inner->initialize(); }
    void unInitialize() override { m_inner->unInitialize(); }
    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool configuring,
                          bool &diskAccessFailed) override
    {
        while (!m_released.load() && isHeld())
            QThread::msleep(2);
        ++m_discoveries;
        return m_inner->initAllController(map, configuring, diskAccessFailed);
    }
    bool getControllerChanged() override { return m_inner->getControllerChanged(); }
    bool isConfiguredEnclosureUnplugged(const QString &deviceId) const override
    {
        return m_inner->isConfiguredEnclosureUnplugged(deviceId);
    }
    bool setSerialNumber(const char *current, const char *serial) override
    {
        return m_inner->setSerialNumber(current, serial);
    }
    bool getSerialNumber(const char *current, char *serial) override
    {
        return m_inner->getSerialNumber(current, serial);
    }

private:
    bool isHeld()
    {
        QMutexLocker lock(&m_holdMutex);
        return m_held && m_held();
    }

    BridgeFamily *m_inner;
    std::atomic<int> m_discoveries { 0 };
    QMutex m_holdMutex;
    std::function<bool()> m_held;
    std::atomic<bool> m_released { true };
};

} // namespace halvdesk::test
