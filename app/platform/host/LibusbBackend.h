#pragma once

#include "UsbHotplugSource.h"

#include <QList>

#include <functional>
#include <memory>

/**
 * The few libusb calls the hotplug source makes, on one private context. The
 * product uses systemLibusb(); tests drive a fake to play the library's side
 * (descriptors coming and going, events pending, time-outs).
 */
class LibusbBackend
{
public:
    struct PollFd
    {
        int fd = -1;
        short events = 0; ///< poll() events: POLLIN, POLLOUT
    };
    /// An arrival (true) or a removal, delivered while events are handled; @p described is false
    /// when the device's descriptor could not be read (its ids are then 0).
    using HotplugHandler = std::function<void(bool arrived, const UsbDeviceInfo &device, bool described)>;
    using PollFdAdded = std::function<void(int fd, short events)>;
    using PollFdRemoved = std::function<void(int fd)>;

    virtual ~LibusbBackend() = default;

    /// Opens the context; false when the library cannot run.
    virtual bool init() = 0;
    /// Ends the context: deregisters, clears the notifiers, closes the library.
    virtual void exit() = 0;
    virtual bool hasHotplug() const = 0;
    /// Registers @p handler for arrivals and removals (devices present now give none).
    virtual bool registerHotplug(HotplugHandler handler) = 0;
    /// The devices attached now.
    virtual QList<UsbDeviceInfo> devices() = 0;

    /// The descriptors to watch now; an empty list when the library cannot tell.
    virtual QList<PollFd> pollFds() = 0;
    /// Told of descriptors the library adds and removes later (possibly on another thread).
    virtual void setPollFdNotifiers(PollFdAdded added, PollFdRemoved removed) = 0;
    /// Handles whatever is pending without blocking.
    virtual void handleEventsNow() = 0;
    /// True when the library's time-outs show up on its own descriptors (timerfd).
    virtual bool handlesTimeoutsOnDescriptors() const = 0;
    /// Milliseconds until the library's next time-out, or -1 when none is pending.
    virtual int nextTimeoutMs() = 0;
};

/// The real library.
std::unique_ptr<LibusbBackend> systemLibusb();
