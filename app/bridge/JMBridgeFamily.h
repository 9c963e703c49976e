#pragma once

#include "DeviceFamilies.h"

/**
 * The bridge-enclosure family of the facade: discovery through JMRuriRerMan.
 * install() sets it up once at start-up, before the facade is built.
 */
class JMBridgeFamily : public BridgeFamily
{
public:
    void initialize() override;
    void unInitialize() override;
    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool configuring,
                          bool &diskAccessFailed) override;
    bool getControllerChanged() override;
    bool isConfiguredEnclosureUnplugged(const QString &deviceId) const override;
    bool setSerialNumber(const char *current, const char *serial) override;
    bool getSerialNumber(const char *current, char *serial) override;

    /**
     * Installs the family with DeviceFamilies::setBridge and applies the start-up
     * variable HALVDESK_HOST_ROOT (the root of sysfs and /dev lookups, for the emulator).
     */
    static void install();
    /// The host root named by HALVDESK_HOST_ROOT in @p environmentValue; empty for none.
    static QString hostRootFromEnvironment(const QByteArray &environmentValue);
};
