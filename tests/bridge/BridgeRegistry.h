#pragma once

#include "JMRuriRerMan.h"

#include <QMap>

/// The registry map a discovery fills, owning its entries as the facade would.
struct BridgeRegistry
{
    QMap<QString, _RURIRER_CONTROLLER_INFO> map;
    ~BridgeRegistry() { clear(); }
    void clear()
    {
        for (auto &entry : map) {
            delete entry.manager;
            delete entry.info;
        }
        map.clear();
    }
    /// Runs a discovery into a fresh map; returns the number found.
    int discover(bool *accessFailed = nullptr)
    {
        clear();
        bool failed = false;
        const int count = JMRuriRerMan::initAllController(map, false, failed);
        if (accessFailed)
            *accessFailed = failed;
        return count;
    }
    JMRuriRerMan *manager(const QString &id) const { return static_cast<JMRuriRerMan *>(map.value(id).manager); }
};
