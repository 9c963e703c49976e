#pragma once

#include "RuriRerUtilsServices.h"

/**
 * The host-disk answers of RuriRerUtilsServices, taken from RuriRerUtilsMac.
 * The main window's implementation of the seam derives from it and adds the rest.
 */
class HostUtilsServices : public RuriRerUtilsServices
{
public:
    QList<CTHostDisk> getAllZELKCTDisk() const override;
    QString transferNGUIDtoUUID(const QString &nguid) const override;
    void getDiskInformation(int diskNumber, int &state, unsigned long long &used) const override;
    BridgeChipAccess bridgeChipAccess() const override;
};
