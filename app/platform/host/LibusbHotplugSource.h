#pragma once

#include "UsbHotplugSource.h"

#include <QHash>
#include <QTimer>

#include <memory>

class LibusbBackend;
class QSocketNotifier;

/**
 * USB arrival and removal through libusb's hotplug callbacks on a private
 * context. libusb delivers callbacks only while its events are handled: the
 * library's descriptors are watched on the owner's event loop (the set follows
 * the library's added and removed notifications), and events are handled with a
 * zero time-out as soon as one is ready, so an arrival is reported at once and
 * nothing ever blocks. Library time-outs not kept on a descriptor get a
 * single-shot timer. Where libusb has no hotplug support, a poll compares the
 * attached devices every kFallbackPollMs instead.
 */
class LibusbHotplugSource : public UsbHotplugSource
{
    Q_OBJECT
public:
    explicit LibusbHotplugSource(QObject *parent = nullptr);
    /// Runs on @p libusb (tests give a fake).
    explicit LibusbHotplugSource(std::unique_ptr<LibusbBackend> libusb, QObject *parent = nullptr);
    ~LibusbHotplugSource() override;

    bool start() override;
    QList<UsbDeviceInfo> presentDevices() override;

    /// Interval of the poll where libusb cannot report arrivals itself.
    static constexpr int kFallbackPollMs = 2000;

    /// The library descriptors watched now, sorted.
    QList<int> watchedDescriptors() const;
    /// True while the fallback poll runs.
    bool isPolling() const { return m_poll.isActive(); }
    /// The pending library time-out's timer (inactive when none is due).
    const QTimer &timeoutTimer() const { return m_timeout; }

public slots:
    /// One look of the fallback poll: reports what came and went since the last one.
    void pollDevices();

private:
    void onHotplug(bool arrived, const UsbDeviceInfo &device, bool described);
    void watch(int fd, short events);
    void unwatch(int fd);
    void handleEvents();
    void armTimeout();
    void shutdown();

    std::unique_ptr<LibusbBackend> m_libusb;
    bool m_running = false;
    QHash<int, QList<QSocketNotifier *>> m_notifiers; ///< per descriptor: read and/or write
    QTimer m_poll;
    QTimer m_timeout;
    QList<UsbDeviceInfo> m_lastSeen; ///< the fallback poll's last look
};
