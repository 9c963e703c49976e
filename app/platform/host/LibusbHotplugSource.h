#pragma once

#include "UsbHotplugSource.h"

#include <QTimer>

#include <libusb.h>

/**
 * USB arrival and removal through libusb's hotplug callbacks on a private
 * context. libusb delivers callbacks only while its events are handled, which a
 * 2-second timer does with a zero time-out on the owner's thread, so nothing
 * ever blocks there.
 */
class LibusbHotplugSource : public UsbHotplugSource
{
    Q_OBJECT
public:
    explicit LibusbHotplugSource(QObject *parent = nullptr);
    ~LibusbHotplugSource() override;

    bool start() override;
    QList<UsbDeviceInfo> presentDevices() override;

    /// Interval of the event pump.
    static constexpr int kPumpIntervalMs = 2000;

private:
    static int LIBUSB_CALL hotplugCallback(libusb_context *context, libusb_device *device,
                                           libusb_hotplug_event event, void *userData);
    static bool describe(libusb_device *device, UsbDeviceInfo *info);
    bool registerCallback(libusb_hotplug_event event, int *handle, bool *registered);
    void pumpEvents();
    void shutdown();

    libusb_context *m_context = nullptr;
    int m_arrivedHandle = 0;
    int m_leftHandle = 0;
    bool m_arrivedRegistered = false;
    bool m_leftRegistered = false;
    QTimer m_pump;
};
