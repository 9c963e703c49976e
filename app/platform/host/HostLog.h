#pragma once

#include <QLoggingCategory>

/// Diagnostics of the host platform layer: its debug lines show only with
/// QT_LOGGING_RULES="halvdesk.platform.host.debug=true", its warnings always.
Q_DECLARE_LOGGING_CATEGORY(lcHostPlatform)
/// A line per disk a poll reads: every enclosure's poll reads its disks, so these show only with
/// QT_LOGGING_RULES="halvdesk.platform.host.disks.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcHostDiskReads)
