/*
 * Forwards each attribute to SMARTInfo's verdict rule; level receives the rule's flag bits, not
 * its verdict.
 */
#include "SmartVerdictServices.h"

#include "SMARTInfo.h"

int SmartVerdictServices::smartAttributeStatus(const _SMART_ATTRIBUTE &entry, RURIRER_VENDOR_PRODUCT kind,
                                               unsigned char temperature, int *level) const
{
    return SMARTInfo::getSMARTAttriStatus(&entry, kind, temperature, level);
}
