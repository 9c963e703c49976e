/*
 * Keeps the installed host in one atomic pointer, null until setInstance() stores one.
 */
#include "MainPageHost.h"

#include <atomic>

namespace {
std::atomic<MainPageHost *> g_host { nullptr };
}

MainPageHost *MainPageHost::instance()
{
    return g_host.load();
}

void MainPageHost::setInstance(MainPageHost *host)
{
    g_host.store(host);
}
