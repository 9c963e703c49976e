#pragma once

#include "HostUtilsServices.h"

/**
 * The utilities seam with the S.M.A.R.T. verdict rule of SMARTInfo, so every
 * disk icon of the application judges attributes as the S.M.A.R.T. dialog
 * does. The main window's services derive from this class; tests install it.
 */
class SmartVerdictServices : public HostUtilsServices
{
public:
    int smartAttributeStatus(const _SMART_ATTRIBUTE &entry, RURIRER_VENDOR_PRODUCT kind,
                             unsigned char temperature, int *level) const override;
    bool hasSmartVerdictRule() const override { return true; }
};
