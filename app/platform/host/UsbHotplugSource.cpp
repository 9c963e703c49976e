/*
 * Registers UsbDeviceInfo by name, so queued signal connections can carry it.
 */
#include "UsbHotplugSource.h"

UsbHotplugSource::UsbHotplugSource(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<UsbDeviceInfo>("UsbDeviceInfo");
}

UsbHotplugSource::~UsbHotplugSource() = default;
