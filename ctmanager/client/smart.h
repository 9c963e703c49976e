#pragma once

#include "CtParseRecords.h"
#include "zelkctmanager_global.h"

/**
 * SSD wear rules: recognise a disk's controller family from its model text and
 * the ordered S.M.A.R.T. attribute ids, then derive vendor-independent wear
 * values (host and NAND writes, erase count, life left, host reads).
 */
class ZELKCTMANAGER_EXPORT SMART
{
public:
    static void CheckSsdSupport(QDiskSMARTInfo &info);
    /// Vendor code of a family; empty for a family outside the table.
    static QString vendorCode(int family);

    static bool isSSDOld(QDiskSMARTInfo &info);
    static bool isSSDMtron(QDiskSMARTInfo &info);
    static bool isSSDJMicron60x(QDiskSMARTInfo &info);
    static bool isSSDJMicron61x(QDiskSMARTInfo &info);
    static bool isSSDIndlinx(QDiskSMARTInfo &info);
    static bool isSSDIntel(QDiskSMARTInfo &info);
    static bool isSSDSamsung(QDiskSMARTInfo &info);
    static bool isSSDMicronMU02(QDiskSMARTInfo &info);
    static bool isSSDMicron(QDiskSMARTInfo &info);
    static bool isSSDSandForce(QDiskSMARTInfo &info);
    static bool isSSDOcz(QDiskSMARTInfo &info);
    static bool isSSDOczVector(QDiskSMARTInfo &info);
    static bool isSSDPlextor(QDiskSMARTInfo &info);
    static bool isSSDSanDisk(QDiskSMARTInfo &info);
    static bool isSSDKingston(QDiskSMARTInfo &info);
    static bool isSSDRealtek(QDiskSMARTInfo &info);

private:
    static void applyAttributes(QDiskSMARTInfo &info);
};
