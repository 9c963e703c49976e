#pragma once

#include <QLoggingCategory>

/// Diagnostics of the host platform layer (Qt's debug output, never shown to the user).
Q_DECLARE_LOGGING_CATEGORY(lcHostPlatform)
