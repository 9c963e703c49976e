#pragma once

#include "DeviceRecords.h"
#include "VersionRules.h"

#include <QString>

/**
 * Firmware release checks. Every place that decides whether a firmware version is
 * older, equal or newer asks `_CompareVersionStrings`, which picks the rule by the
 * firmware component: the RAID controller chip has its own written form, everything
 * else is dotted.
 */
class FWUpdateNotification
{
public:
    static int _CompareVersionStrings(QString a, QString b, _FW_FILE_TYPE_ kind)
    {
        return kind == FW_FILE_JMB393 ? jm393VersionCompare(a, b) : versionCompare(a, b);
    }
    static int jm393VersionCompare(QString a, QString b) { return VersionRules::raidController(a, b); }
    static int versionCompare(QString a, QString b) { return VersionRules::dotted(a, b); }
    static int _CompareBuildNumberStrings(QString a, QString b) { return VersionRules::buildNumber(a, b); }
};
