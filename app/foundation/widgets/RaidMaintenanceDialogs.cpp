#include "RaidMaintenanceDialogs.h"

#include <atomic>

namespace {
std::atomic<RaidMaintenanceDialogs *> installedDialogs { nullptr };
}

RaidMaintenanceDialogs *RaidMaintenanceDialogs::instance()
{
    return installedDialogs.load();
}

void RaidMaintenanceDialogs::setInstance(RaidMaintenanceDialogs *dialogs)
{
    installedDialogs.store(dialogs);
}
