/*
 * Passes the progress dialog's and its timer thread's questions to the facade, keeping no state of
 * its own. Each method checks for the facade first and has a fallback.
 */
#include "ProgressDeviceAccess.h"

#include "CZELKRaidAPI.h"
#include "RuriRerUtils.h"

bool FacadeProgressDeviceAccess::isDeviceExisted(const QString &deviceId)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->isDeviceExisted(deviceId);
}

int FacadeProgressDeviceAccess::deviceIndex(const QString &deviceId)
{
    // ProgressMessage takes -1 as an enclosure no longer registered and logs its outcome as that
    // of a departed one.
    return g_ZELKRaidAPI ? g_ZELKRaidAPI->getCurrentControllerID(deviceId) : -1;
}

int FacadeProgressDeviceAccess::validRaidCount(const QString &deviceId)
{
    if (!g_ZELKRaidAPI)
        return 0;
    _CONTROLLER_INFO info {};
    g_ZELKRaidAPI->getControllerInfo(deviceId, info); // zeroed when unknown
    // The dialog compares this count with the one taken at a removal's start to judge a time-out.
    return RuriRerUtils::getInstance()->getRAIDCount(info);
}

bool FacadeProgressDeviceAccess::isAnswering(const QString &deviceId)
{
    // Without a facade this is true, unlike the other yes/no answers here: silence is reported
    // only when the facade says so.
    return !g_ZELKRaidAPI || g_ZELKRaidAPI->isAnswering(deviceId);
}

int FacadeProgressDeviceAccess::controllerType(const QString &deviceId)
{
    // Stays unknown when the facade is missing or does not set it.
    RURIRER_CONTROLLERTYPE type = RURIRER_CONTROLLERTYPE_UNKNOWN;
    if (g_ZELKRaidAPI)
        g_ZELKRaidAPI->getControllerType(deviceId, type);
    return type;
}

int FacadeProgressDeviceAccess::progressPercentage(const QString &deviceId)
{
    // The fallback is 0, not -1, which the timer thread takes as not yet published at first and as
    // the end later.
    return g_ZELKRaidAPI ? g_ZELKRaidAPI->firmwareUpdateProgressPercentage(deviceId) : 0;
}

void FacadeProgressDeviceAccess::setProgressPercentage(const QString &deviceId, int percent)
{
    if (g_ZELKRaidAPI)
        g_ZELKRaidAPI->setFirmwareProgressPercentage(deviceId, percent);
}

QString FacadeProgressDeviceAccess::firmwareVersion(const QString &deviceId)
{
    return g_ZELKRaidAPI ? g_ZELKRaidAPI->getFWVersion(deviceId, nullptr) : QString();
}

bool FacadeProgressDeviceAccess::awaitedUnreachable(const QString &deviceId)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->isAwaitedUnreachable(deviceId);
}

bool FacadeProgressDeviceAccess::leftHost(const QString &deviceId)
{
    return g_ZELKRaidAPI && g_ZELKRaidAPI->enclosureLeftHost(deviceId);
}
