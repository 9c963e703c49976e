#pragma once

#include "Logger.h"

/// Diagnostics of the IPC channel: the application log at Debug level.
#define IPC_LOG(...) QCOMMON_LOG(Debug, __VA_ARGS__)
