/*
 * Keeps the two installed family pointers in atomics, so one thread may install while another
 * looks them up; a getter returns null until one is stored.
 */
#include "DeviceFamilies.h"

#include <atomic>

namespace {
std::atomic<BridgeFamily *> installedBridge { nullptr };
std::atomic<ControllerFamily *> installedController { nullptr };
} // namespace

BridgeFamily *DeviceFamilies::bridge()
{
    return installedBridge.load();
}

ControllerFamily *DeviceFamilies::controller()
{
    return installedController.load();
}

void DeviceFamilies::setBridge(BridgeFamily *family)
{
    installedBridge.store(family);
}

void DeviceFamilies::setController(ControllerFamily *family)
{
    installedController.store(family);
}
