#pragma once

#include "DeviceFamilies.h"

#include <atomic>

namespace halvdesk::test {

/**
 * Stands in front of the installed bridge family for its lifetime and counts its
 * discoveries: how often the window looked for bridge enclosures. Build it once the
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

    void initialize() override { m_inner->initialize(); }
    void unInitialize() override { m_inner->unInitialize(); }
    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool configuring,
                          bool &diskAccessFailed) override
    {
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
    BridgeFamily *m_inner;
    std::atomic<int> m_discoveries { 0 };
};

} // namespace halvdesk::test
