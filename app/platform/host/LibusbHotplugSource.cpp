#include "LibusbHotplugSource.h"

#include "HostLog.h"
#include "Logger.h"

#include <cstdio>

LibusbHotplugSource::LibusbHotplugSource(QObject *parent)
    : UsbHotplugSource(parent)
{
    m_pump.setInterval(kPumpIntervalMs);
    connect(&m_pump, &QTimer::timeout, this, &LibusbHotplugSource::pumpEvents);
}

LibusbHotplugSource::~LibusbHotplugSource()
{
    shutdown();
}

bool LibusbHotplugSource::start()
{
    if (m_context)
        return true;
    if (libusb_init(&m_context) != LIBUSB_SUCCESS) {
        m_context = nullptr;
        qCDebug(lcHostPlatform) << "libusb could not be initialised; USB arrivals are not watched";
        return false;
    }
    if (!libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG)) {
        qCDebug(lcHostPlatform) << "libusb offers no hotplug notification; USB arrivals are not watched";
        shutdown();
        return false;
    }
    if (!registerCallback(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED, &m_arrivedHandle, &m_arrivedRegistered)) {
        std::fputs("Error registering callback 0\n", stderr);
        shutdown();
        return false;
    }
    if (!registerCallback(LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, &m_leftHandle, &m_leftRegistered)) {
        std::fputs("Error registering callback 1\n", stderr);
        // The library is ended here and never touched again: the pump does not start.
        shutdown();
        return false;
    }
    m_pump.start();
    return true;
}

bool LibusbHotplugSource::registerCallback(libusb_hotplug_event event, int *handle, bool *registered)
{
    // No enumerate flag: devices already present produce no callback.
    libusb_hotplug_callback_handle h {};
    if (libusb_hotplug_register_callback(m_context, event, LIBUSB_HOTPLUG_NO_FLAGS, LIBUSB_HOTPLUG_MATCH_ANY,
                                         LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                         &LibusbHotplugSource::hotplugCallback, this, &h)
        != LIBUSB_SUCCESS)
        return false;
    *handle = h;
    *registered = true;
    return true;
}

void LibusbHotplugSource::shutdown()
{
    m_pump.stop();
    if (!m_context)
        return;
    if (m_arrivedRegistered)
        libusb_hotplug_deregister_callback(m_context, m_arrivedHandle);
    if (m_leftRegistered)
        libusb_hotplug_deregister_callback(m_context, m_leftHandle);
    m_arrivedRegistered = m_leftRegistered = false;
    libusb_exit(m_context);
    m_context = nullptr;
}

QList<UsbDeviceInfo> LibusbHotplugSource::presentDevices()
{
    QList<UsbDeviceInfo> devices;
    if (!m_context)
        return devices;
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &list);
    for (ssize_t i = 0; i < count; ++i) {
        UsbDeviceInfo info;
        if (describe(list[i], &info))
            devices.append(info);
    }
    if (list)
        libusb_free_device_list(list, 1);
    return devices;
}

bool LibusbHotplugSource::describe(libusb_device *device, UsbDeviceInfo *info)
{
    libusb_device_descriptor descriptor {};
    const bool haveDescriptor = libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS;
    info->busNumber = libusb_get_bus_number(device);
    info->address = libusb_get_device_address(device);
    uint8_t ports[8] = {};
    const int depth = libusb_get_port_numbers(device, ports, int(sizeof ports));
    info->ports.clear();
    for (int i = 0; i < depth; ++i)
        info->ports.append(ports[i]);
    if (haveDescriptor) {
        info->vendorId = descriptor.idVendor;
        info->productId = descriptor.idProduct;
    }
    return haveDescriptor;
}

int LibusbHotplugSource::hotplugCallback(libusb_context *, libusb_device *device, libusb_hotplug_event event,
                                         void *userData)
{
    auto *self = static_cast<LibusbHotplugSource *>(userData);
    // Hold the device while it is read; nothing of it is kept once the callback returns.
    libusb_ref_device(device);
    UsbDeviceInfo info;
    const bool haveDescriptor = describe(device, &info);
    libusb_unref_device(device);

    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED) {
        if (!haveDescriptor) {
            std::fputs("Error getting device descriptor\n", stderr);
            QCOMMON_LOG(Error, "Error getting device descriptor");
        } else {
            QCOMMON_LOG(Debug, "Device attached: %04x:%04x", info.vendorId, info.productId);
        }
        emit self->deviceArrived(info);
    } else {
        QCOMMON_LOG(Debug, "Device detached");
        emit self->deviceLeft(info);
    }
    return 0; // stay registered
}

void LibusbHotplugSource::pumpEvents()
{
    if (!m_context)
        return;
    timeval zero { 0, 0 };
    libusb_handle_events_timeout_completed(m_context, &zero, nullptr);
}
