#pragma once

#include "DeviceRecords.h"

#include <QMap>
#include <QString>
#include <QStringList>

/// Two devices on two links answering as one enclosure (@p identity: its serial number): the one on
/// @p ownerLink, found first, keeps it; the one on @p otherLink is not taken.
struct IdentityClash
{
    QString identity;
    QString ownerLink;
    QString otherLink;
};

/**
 * The discovery routines of the two manager families. The bridge-enclosure and
 * controller-enclosure back ends implement these and install them once at
 * start-up; until then a family finds nothing. Tests install fakes.
 *
 * Every entry a routine adds holds a newly allocated _CONTROLLER_INFO and a newly
 * allocated manager; both belong to the holder of the map from then on.
 */
class BridgeFamily
{
public:
    virtual ~BridgeFamily() = default;

    virtual void initialize() { }
    virtual void unInitialize() { }
    /// Adds one entry per bridge enclosure found; clears @p diskAccessFailed first and sets
    /// it when the privileged service may not open a member disk. Returns the number added.
    virtual int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool configuring,
                                  bool &diskAccessFailed)
        = 0;
    /// The family's controllers-changed flag; reading clears it.
    virtual bool getControllerChanged() { return false; }
    /// True once the enclosure @p deviceId, which a RAID configuration went to, is known to be
    /// unplugged; false while it is attached or when the family cannot tell.
    virtual bool isConfiguredEnclosureUnplugged(const QString &deviceId) const
    {
        Q_UNUSED(deviceId)
        return false;
    }
    /// Serial-number write and read of a bridge chip (@p serial: a 64-byte buffer).
    virtual bool setSerialNumber(const char *current, const char *serial)
    {
        Q_UNUSED(current)
        Q_UNUSED(serial)
        return false;
    }
    virtual bool getSerialNumber(const char *current, char *serial)
    {
        Q_UNUSED(current)
        Q_UNUSED(serial)
        return false;
    }
};

class ControllerFamily
{
public:
    virtual ~ControllerFamily() = default;

    /// Adds one entry per controller enclosure of @p addresses that answers. Returns the number added.
    virtual int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map,
                                  QMap<QString, CTDEVICEINFO> addresses)
        = 0;
    virtual bool getControllerChanged() { return false; }
    /// The addresses of the set-up enclosures that answered the last initAllController() but refused
    /// this program's password.
    virtual QStringList signInRefused() const { return {}; }
    /// The enclosures are searched anew (Reload): those that refused the password are asked at once.
    virtual void askRefusedAgain() { }
    /// The devices found since the last call that answer with the serial number of an enclosure listed on
    /// another link, and so were not taken; each clash once.
    virtual QList<IdentityClash> takeIdentityClashes() { return {}; }
    /// The addresses the last initAllController() did not take because another address holds their
    /// enclosure's serial number.
    virtual QStringList identityHeldOff() const { return {}; }
};

/// Where the facade finds the installed discovery routines (not owned).
class DeviceFamilies
{
public:
    static BridgeFamily *bridge();
    static ControllerFamily *controller();
    static void setBridge(BridgeFamily *family);
    static void setController(ControllerFamily *family);
};
