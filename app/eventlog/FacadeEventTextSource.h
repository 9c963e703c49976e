#pragma once

#include "EventTextSource.h"

/// Event texts from the facade's event-message catalogue (g_ZELKRaidAPI).
class FacadeEventTextSource : public EventTextSource
{
public:
    QString issuedModule(const _EVENTLOG_DATA &record, const QString &deviceText) const override;
    QString message(const _EVENTLOG_DATA &record) const override;
};
