#include "MainWindowWidgetServices.h"

#include <atomic>

namespace {
std::atomic<MainWindowWidgetServices *> installedServices{nullptr};
}

MainWindowWidgetServices *MainWindowWidgetServices::instance()
{
    return installedServices.load();
}

void MainWindowWidgetServices::setInstance(MainWindowWidgetServices *services)
{
    installedServices.store(services);
}
