/*
 * Turns libusb events into deviceArrived and deviceLeft signals. start() settles on one of three
 * modes: socket notifiers on the library's descriptors, event handling on a timer when it lists
 * none, or comparing device lists when it has no hotplug support. The first two go through
 * handleEvents(), during which the library's callbacks reach onHotplug(); the third calls
 * onHotplug() from pollDevices(). m_running keeps these paths off the library before start() and
 * after shutdown().
 */
#include "LibusbHotplugSource.h"

#include "HostLog.h"
#include "LibusbBackend.h"
#include "Logger.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <functional>
#include <poll.h>

LibusbHotplugSource::LibusbHotplugSource(QObject *parent)
    : LibusbHotplugSource(systemLibusb(), parent)
{
}

LibusbHotplugSource::LibusbHotplugSource(std::unique_ptr<LibusbBackend> libusb, QObject *parent)
    : UsbHotplugSource(parent)
    , m_libusb(std::move(libusb))
{
    m_poll.setInterval(kFallbackPollMs);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &LibusbHotplugSource::handleEvents);
}

LibusbHotplugSource::~LibusbHotplugSource()
{
    shutdown();
}

bool LibusbHotplugSource::start()
{
    if (m_running)
        return true;
    if (!m_libusb->init()) {
        qCDebug(lcHostPlatform) << "libusb could not be initialised; USB arrivals are not watched";
        return false;
    }
    // Set before the callback is registered, because shutdown() ends the library only while this
    // is true and the failure path below relies on that.
    m_running = true;
    if (!m_libusb->hasHotplug()) {
        qCDebug(lcHostPlatform) << "libusb offers no hotplug notification; USB devices are polled";
        // This is the baseline of the poll: devices already attached are not reported as arrivals
        // by its first look.
        m_lastSeen = m_libusb->devices();
        connect(&m_poll, &QTimer::timeout, this, &LibusbHotplugSource::pollDevices);
        m_poll.start();
        return true;
    }
    if (!m_libusb->registerHotplug([this](bool arrived, const UsbDeviceInfo &device, bool described) {
            onHotplug(arrived, device, described);
        })) {
        QCOMMON_LOG(Error,
                    "[RURIRer] LibusbHotplugSource libusb took no hotplug callback; USB arrivals are "
                    "not watched");
        // The library is ended here and never touched again.
        shutdown();
        return false;
    }
    // The library may add or remove descriptors from its own threads: those changes are made here.
    QPointer<LibusbHotplugSource> self(this);
    // Runs a change at once when the notification comes on this object's thread and queues it
    // otherwise, since socket notifiers belong to the thread that created them. The pointer is
    // tested again when the queued call runs, as the source may be gone by then.
    auto onOwnThread = [self](std::function<void(LibusbHotplugSource *)> change) {
        if (self && QThread::currentThread() == self->thread())
            change(self);
        else if (self)
            QMetaObject::invokeMethod(
                self,
                [self, change] {
                    if (self)
                        change(self);
                },
                Qt::QueuedConnection);
    };
    // Installed before the current set is read, so a descriptor added between the two steps is not
    // missed; one seen twice does no harm, because watch() replaces the earlier entry.
    m_libusb->setPollFdNotifiers(
        [onOwnThread](int fd, short events) {
            onOwnThread([fd, events](LibusbHotplugSource *source) { source->watch(fd, events); });
        },
        [onOwnThread](int fd) { onOwnThread([fd](LibusbHotplugSource *source) { source->unwatch(fd); }); });
    const QList<LibusbBackend::PollFd> fds = m_libusb->pollFds();
    for (const LibusbBackend::PollFd &fd : fds)
        watch(fd.fd, fd.events);
    if (fds.isEmpty()) {
        // No descriptors to watch on this platform: handle events on the poll's beat instead.
        connect(&m_poll, &QTimer::timeout, this, &LibusbHotplugSource::handleEvents);
        m_poll.start();
    }
    armTimeout();
    return true;
}

// The notifiers are deleted before the library is ended, while their descriptors are still open.
// Disconnecting m_poll matters for a later start(), which would otherwise add a second connection
// to it.
void LibusbHotplugSource::shutdown()
{
    m_poll.stop();
    m_timeout.stop();
    m_poll.disconnect(this);
    for (const QList<QSocketNotifier *> &notifiers : qAsConst(m_notifiers))
        qDeleteAll(notifiers);
    m_notifiers.clear();
    if (m_running)
        m_libusb->exit();
    m_running = false;
}

QList<UsbDeviceInfo> LibusbHotplugSource::presentDevices()
{
    return m_running ? m_libusb->devices() : QList<UsbDeviceInfo>();
}

QList<int> LibusbHotplugSource::watchedDescriptors() const
{
    QList<int> fds = m_notifiers.keys();
    std::sort(fds.begin(), fds.end());
    return fds;
}

// Creates one notifier per direction, as a QSocketNotifier watches a single type: POLLIN | POLLOUT
// gives two, both leading to handleEvents().
void LibusbHotplugSource::watch(int fd, short events)
{
    if (!m_running || fd < 0)
        return;
    unwatch(fd);
    QList<QSocketNotifier *> notifiers;
    if (events & POLLIN)
        notifiers.append(new QSocketNotifier(fd, QSocketNotifier::Read, this));
    if (events & POLLOUT)
        notifiers.append(new QSocketNotifier(fd, QSocketNotifier::Write, this));
    for (QSocketNotifier *notifier : qAsConst(notifiers))
        connect(notifier, &QSocketNotifier::activated, this, &LibusbHotplugSource::handleEvents);
    m_notifiers.insert(fd, notifiers);
}

void LibusbHotplugSource::unwatch(int fd)
{
    const QList<QSocketNotifier *> notifiers = m_notifiers.take(fd);
    for (QSocketNotifier *notifier : notifiers) {
        // Deletion waits for the event loop, so the notifier is disabled now to keep it from
        // firing on a descriptor that is no longer the library's.
        notifier->setEnabled(false);
        notifier->deleteLater(); // it may be the one whose activation is being handled
    }
}

void LibusbHotplugSource::handleEvents()
{
    if (!m_running)
        return;
    m_libusb->handleEventsNow();
    armTimeout();
}

void LibusbHotplugSource::armTimeout()
{
    if (!m_running || m_libusb->handlesTimeoutsOnDescriptors())
        return;
    // A result of 0 means the time-out is already due; the timer then fires on the next pass of
    // the event loop instead of handling events from here.
    const int dueMs = m_libusb->nextTimeoutMs();
    if (dueMs < 0)
        m_timeout.stop();
    else
        m_timeout.start(dueMs);
}

void LibusbHotplugSource::onHotplug(bool arrived, const UsbDeviceInfo &device, bool described)
{
    if (arrived) {
        if (!described) {
            QCOMMON_LOG(Error, "Error getting device descriptor");
        } else {
            QCOMMON_LOG(Debug, "Device attached: %04x:%04x", device.vendorId, device.productId);
        }
        emit deviceArrived(device);
    } else {
        QCOMMON_LOG(Debug, "Device detached");
        emit deviceLeft(device);
    }
}

void LibusbHotplugSource::pollDevices()
{
    if (!m_running)
        return;
    const QList<UsbDeviceInfo> now = m_libusb->devices();
    auto contains = [](const QList<UsbDeviceInfo> &list, const UsbDeviceInfo &device) {
        return std::any_of(list.begin(), list.end(),
                           [&device](const UsbDeviceInfo &other) { return other.sameDevice(device); });
    };
    const QList<UsbDeviceInfo> before = m_lastSeen;
    // Stored before any signal goes out, so a slot that calls pollDevices() again compares with
    // the new list and does not repeat these reports. Removals go first: from {A, B} to {B, C}, A
    // leaves and then C arrives.
    m_lastSeen = now;
    for (const UsbDeviceInfo &device : before) {
        if (!contains(now, device))
            onHotplug(false, device, true);
    }
    for (const UsbDeviceInfo &device : now) {
        if (!contains(before, device))
            onHotplug(true, device, true);
    }
}
