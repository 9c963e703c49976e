#include "HalvdeskResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerImageResources()
{
    Q_INIT_RESOURCE(halvdesk_images);
}

namespace Qcommon {

void initResources()
{
    static std::once_flag once;
    std::call_once(once, registerImageResources);
}

} // namespace Qcommon
