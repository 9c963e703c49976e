/*
 * Defines both logging categories, with info as their default minimum level.
 */
#include "HostLog.h"

Q_LOGGING_CATEGORY(lcHostPlatform, "halvdesk.platform.host", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHostDiskReads, "halvdesk.platform.host.disks", QtInfoMsg)
