/*
 * Holds the services in force in one atomic pointer, so lookups from any thread read it whole.
 */
#include "MainWindowPageServices.h"

#include <atomic>

namespace {
std::atomic<MainWindowPageServices *> installedServices { nullptr };
}

MainWindowPageServices *MainWindowPageServices::instance()
{
    return installedServices.load();
}

void MainWindowPageServices::setInstance(MainWindowPageServices *services)
{
    installedServices.store(services);
}
