#include "HostLog.h"

Q_LOGGING_CATEGORY(lcHostPlatform, "halvdesk.platform.host")
