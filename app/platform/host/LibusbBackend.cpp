/*
 * Wraps one private libusb context behind the LibusbBackend interface. init() opens the context
 * that the other calls rely on; the library then calls back through static functions, which
 * recover the object from the user-data pointer and forward to the stored handlers. Hotplug
 * callbacks arrive while handleEventsNow() runs, so the owner has to call it when a descriptor is
 * ready or a time-out is due. Devices leave here as plain UsbDeviceInfo values, not as libusb
 * references.
 */
#include "LibusbBackend.h"

#include <libusb.h>

namespace {

// Fills in the bus number, address and port path even when the descriptor cannot be read, so a
// caller can still tell where the device sits; the ids then stay as the caller initialised them.
// The result tells only whether the descriptor was read.
bool describe(libusb_device *device, UsbDeviceInfo *info)
{
    libusb_device_descriptor descriptor {};
    const bool haveDescriptor = libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS;
    info->busNumber = libusb_get_bus_number(device);
    info->address = libusb_get_device_address(device);
    uint8_t ports[8] = {};
    const int depth = libusb_get_port_numbers(device, ports, int(sizeof ports));
    info->ports.clear();
    // A libusb error gives a negative depth, which runs the loop zero times and leaves the port
    // list empty.
    for (int i = 0; i < depth; ++i)
        info->ports.append(ports[i]);
    if (haveDescriptor) {
        info->vendorId = descriptor.idVendor;
        info->productId = descriptor.idProduct;
    }
    return haveDescriptor;
}

class SystemLibusb : public LibusbBackend
{
public:
    ~SystemLibusb() override { exit(); }

    bool init() override
    {
        if (m_context)
            return true;
        if (libusb_init(&m_context) != LIBUSB_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        return true;
    }

    // The callbacks are deregistered and the notifiers cleared while the context still exists, so
    // the library's shutdown does not report its own descriptors to an owner that is going away.
    // The null context makes a second call, such as the destructor's, do nothing.
    void exit() override
    {
        if (!m_context)
            return;
        for (int handle : m_handles)
            libusb_hotplug_deregister_callback(m_context, handle);
        m_handles.clear();
        libusb_set_pollfd_notifiers(m_context, nullptr, nullptr, nullptr);
        libusb_exit(m_context);
        m_context = nullptr;
    }

    bool hasHotplug() const override { return libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0; }

    bool registerHotplug(HotplugHandler handler) override
    {
        m_hotplug = std::move(handler);
        // If the second registration fails, the first handle stays in m_handles and is
        // deregistered by exit().
        for (libusb_hotplug_event event :
             { LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT }) {
            // No enumerate flag: devices already present produce no callback.
            libusb_hotplug_callback_handle handle {};
            if (libusb_hotplug_register_callback(m_context, event, LIBUSB_HOTPLUG_NO_FLAGS,
                                                 LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                                 LIBUSB_HOTPLUG_MATCH_ANY, &SystemLibusb::hotplugCallback,
                                                 this, &handle)
                != LIBUSB_SUCCESS)
                return false;
            m_handles.append(handle);
        }
        return true;
    }

    QList<UsbDeviceInfo> devices() override
    {
        QList<UsbDeviceInfo> found;
        libusb_device **list = nullptr;
        const ssize_t count = m_context ? libusb_get_device_list(m_context, &list) : 0;
        for (ssize_t i = 0; i < count; ++i) {
            UsbDeviceInfo info;
            // A device whose descriptor cannot be read is left out here, whereas the hotplug
            // callback reports it with described set to false.
            if (describe(list[i], &info))
                found.append(info);
        }
        // The 1 also drops the reference the list holds on each device; the copies in found do not
        // need it.
        if (list)
            libusb_free_device_list(list, 1);
        return found;
    }

    QList<PollFd> pollFds() override
    {
        QList<PollFd> fds;
        const libusb_pollfd **list = m_context ? libusb_get_pollfds(m_context) : nullptr;
        for (int i = 0; list && list[i]; ++i)
            fds.append({ list[i]->fd, list[i]->events });
        libusb_free_pollfds(list);
        return fds;
    }

    void setPollFdNotifiers(PollFdAdded added, PollFdRemoved removed) override
    {
        m_added = std::move(added);
        m_removed = std::move(removed);
        if (m_context)
            libusb_set_pollfd_notifiers(m_context, &SystemLibusb::fdAdded, &SystemLibusb::fdRemoved, this);
    }

    void handleEventsNow() override
    {
        timeval zero { 0, 0 };
        if (m_context)
            libusb_handle_events_timeout_completed(m_context, &zero, nullptr);
    }

    bool handlesTimeoutsOnDescriptors() const override
    {
        return m_context && libusb_pollfds_handle_timeouts(m_context) != 0;
    }

    int nextTimeoutMs() override
    {
        timeval due {};
        if (!m_context || libusb_get_next_timeout(m_context, &due) != 1)
            return -1;
        // Rounds up to whole milliseconds: 1500 microseconds give (1500 + 999) / 1000 = 2.
        // Rounding down would wake the owner before the time-out is due.
        return int(due.tv_sec * 1000 + (due.tv_usec + 999) / 1000);
    }

private:
    static int LIBUSB_CALL hotplugCallback(libusb_context *, libusb_device *device,
                                           libusb_hotplug_event event, void *userData)
    {
        auto *self = static_cast<SystemLibusb *>(userData);
        // Hold the device while it is read; nothing of it is kept once the callback returns.
        libusb_ref_device(device);
        UsbDeviceInfo info;
        const bool described = describe(device, &info);
        libusb_unref_device(device);
        if (self->m_hotplug)
            self->m_hotplug(event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED, info, described);
        return 0; // stay registered
    }

    static void LIBUSB_CALL fdAdded(int fd, short events, void *userData)
    {
        auto *self = static_cast<SystemLibusb *>(userData);
        if (self->m_added)
            self->m_added(fd, events);
    }

    static void LIBUSB_CALL fdRemoved(int fd, void *userData)
    {
        auto *self = static_cast<SystemLibusb *>(userData);
        if (self->m_removed)
            self->m_removed(fd);
    }

    libusb_context *m_context = nullptr;
    QList<int> m_handles;
    HotplugHandler m_hotplug;
    PollFdAdded m_added;
    PollFdRemoved m_removed;
};

} // namespace

std::unique_ptr<LibusbBackend> systemLibusb()
{
    return std::make_unique<SystemLibusb>();
}
