#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

/**
 * One USB device as the hotplug layer reports it, copied out of libusb while
 * the library still holds the device, so no libusb pointer outlives its callback.
 */
struct UsbDeviceInfo
{
    int busNumber = -1;
    int address = -1; ///< bus address; a re-plugged device gets a new one
    QVector<int> ports; ///< port path from the root hub
    quint16 vendorId = 0;
    quint16 productId = 0;

    /// The same attached device (bus and address identify it while it is attached).
    bool sameDevice(const UsbDeviceInfo &other) const
    {
        return busNumber == other.busNumber && address == other.address;
    }
};
Q_DECLARE_METATYPE(UsbDeviceInfo)

/**
 * Where arrivals and removals of USB devices come from. The product uses
 * LibusbHotplugSource; tests drive a fake.
 */
class UsbHotplugSource : public QObject
{
    Q_OBJECT
public:
    explicit UsbHotplugSource(QObject *parent = nullptr);
    ~UsbHotplugSource() override;

    /// Starts reporting; false when the source cannot run (it then reports nothing and holds no resources).
    virtual bool start() = 0;
    /// The devices attached now (no signals for them).
    virtual QList<UsbDeviceInfo> presentDevices() = 0;

signals:
    void deviceArrived(UsbDeviceInfo device);
    void deviceLeft(UsbDeviceInfo device);
};
