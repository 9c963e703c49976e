/*
 * Answers event-text requests through g_ZELKRaidAPI, falling back to the bare device text or an
 * empty message while that pointer is null.
 */
#include "FacadeEventTextSource.h"

#include "CZELKRaidAPI.h"

QString FacadeEventTextSource::issuedModule(const _EVENTLOG_DATA &record, const QString &deviceText) const
{
    if (!g_ZELKRaidAPI)
        return deviceText;
    _EVENTLOG_DATA copy = record; // the catalogue takes a pointer but only reads it
    return g_ZELKRaidAPI->translateEventIssuedModule(&copy, deviceText);
}

QString FacadeEventTextSource::message(const _EVENTLOG_DATA &record) const
{
    if (!g_ZELKRaidAPI)
        return QString();
    _EVENTLOG_DATA copy = record;
    QString text;
    QString extra;
    // The call also takes extra, which is dropped here.
    g_ZELKRaidAPI->translateEventMessage(&copy, text, extra);
    return text;
}
