/*
 * Answers host-disk queries by passing each call straight to the static functions of
 * RuriRerUtilsMac; it keeps no state, and getDiskInformation() hands on its two reference
 * arguments for the results.
 */
#include "HostUtilsServices.h"

#include "RuriRerUtilsMac.h"

QList<CTHostDisk> HostUtilsServices::getAllZELKCTDisk() const
{
    return RuriRerUtilsMac::getAllZELKCTDisk();
}

QString HostUtilsServices::transferNGUIDtoUUID(const QString &nguid) const
{
    return RuriRerUtilsMac::transferNGUIDtoUUID(nguid);
}

void HostUtilsServices::getDiskInformation(int diskNumber, int &state, unsigned long long &used) const
{
    RuriRerUtilsMac::getDiskInformation(diskNumber, state, used);
}

BridgeChipAccess HostUtilsServices::bridgeChipAccess() const
{
    return RuriRerUtilsMac::bridgeChipAccess();
}
