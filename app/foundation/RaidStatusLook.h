#pragma once

#include <QString>

/// How a RAID group's status is shown in the tables and the overview: icon, colour and text.
struct RaidStatusLook
{
    QString icon;
    QString colour;
    QString text;

    /// The look of @p status (RURIRER_RAIDSTATUS) for a group the host sees as @p hostView
    /// (2: unrecognised file system); tasks in progress read their text from the facade.
    static RaidStatusLook of(unsigned char status, int hostView, int progress, const QString &deviceId,
                             unsigned char raidSlot);
};
