#pragma once

#include "DeviceRecords.h"

#include <cstring>
#include <memory>

namespace halvdesk::test {

/// One S.M.A.R.T. entry; @p raw is spread over the six raw bytes, least significant first.
inline _SMART_ATTRIBUTE smartEntry(int id, int current, int threshold, quint64 raw, int worst = 100)
{
    _SMART_ATTRIBUTE e {};
    e.id = static_cast<unsigned char>(id);
    e.current = static_cast<unsigned char>(current);
    e.worst = static_cast<unsigned char>(worst);
    e.threshold = static_cast<unsigned char>(threshold);
    for (int i = 0; i < 6; ++i)
        e.raw[i] = static_cast<unsigned char>(raw >> (8 * i));
    return e;
}

/// A zeroed snapshot on the heap (the record is large).
inline std::unique_ptr<_CONTROLLER_INFO> zeroedSnapshot()
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    return info;
}

} // namespace halvdesk::test
