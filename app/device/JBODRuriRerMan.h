#pragma once

#include "RuriRerMan.h"

#include <QMap>
#include <QString>

/**
 * Manager of plain JBOD enclosures (controller type 4): every operation answers "not supported" with a
 * constant. No enclosure of this family is ever found, so no manager of it is made; the facade only
 * calls its initialize() and unInitialize(), which do nothing.
 */
class JBODRuriRerMan : public RuriRerManBase
{
public:
    bool getDiskSmartInfo(unsigned char, _SMART_INFO *) override { return false; }
    bool getDiskTemperature(unsigned char, unsigned int *) override { return false; }
    bool getControllerInfo(_CONTROLLER_INFO *) override { return false; }
    RURIRER_CONTROLLERTYPE getControllerType() override { return RURIRER_CONTROLLERTYPE_JBOD; }
    bool ejectDevice(bool, bool &) override { return false; }
    bool updateDiskFormatType(_CONTROLLER_INFO *) override { return false; }
    bool getVendorSetBuzzer(BUZZER_STATUS &) override { return false; }
    bool setVendorSetBuzzer(BUZZER_STATUS) override { return false; }
    bool setVendorLEDSettings(LED_STATUS) override { return false; }
    bool setLocateDiskLEDSetting(int, bool) override { return false; }
    bool getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *) override { return false; }
    bool getSataPortInfo(unsigned char, _SATA_PORT *) override { return false; }
    std::uint64_t getDiskFreeCapacity(unsigned char) override { return 0; }
    std::uint64_t getDiskActualCapacity(unsigned char) override { return 0; }
    bool getSystemInfo(_RURIRER_SYSTEM_INFO *) override { return false; }
    QString getEnclosureName() override { return m_name; }
    QString getProductName() override { return QString(); }
    QString getDiskIconPath(int, bool, DISK_STATUS_ICON) override { return QString(); }
    bool getEnclosureFanMode(RURIRER_FAN_MODE &) override { return false; }
    bool getSWFanMode(RURIRER_FAN_MODE &) override { return false; }

    // The settings of a JBOD enclosure's own.
    using RuriRerManBase::getTemperatureAlertValue;
    using RuriRerManBase::setSWFanMode;
    using RuriRerManBase::setTemperatureAlertValue;
    virtual bool getStandbyModeTime(unsigned int &) { return false; }
    virtual bool setStandbyModeTime(unsigned int) { return false; }
    virtual bool getTemperatureAlertValue(unsigned int &) { return false; }
    virtual bool setTemperatureAlertValue(unsigned int) { return false; }
    virtual bool setSWFanMode(RURIRER_FAN_MODE &) { return false; }

    static void initialize() { }
    static void unInitialize() { }
    /// Finds nothing.
    static bool initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &, bool) { return false; }
    static bool getControllerChanged() { return false; }

private:
    QString m_name;
};
