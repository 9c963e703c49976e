#pragma once

#include "DeviceRecords.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

/**
 * The member disks each RAID group was seen with, so that a group that lost members names the disks
 * it lost: those it had when last seen whole, and those it took in since, until it is whole again.
 * A disk is gone from its group while its bay no longer holds it; a group's record alone cannot say
 * which (a controller enclosure lists only the members it still has).
 *
 * GUI thread only; no widgets, so it is tested without the window.
 */
class GroupMembersSeen
{
public:
    /// A member disk as its group last held it.
    struct Disk
    {
        int port = 0;
        QString model;
        QString serial;
    };
    /// A group of an enclosure: its device id and its serial.
    using GroupKey = QPair<QString, QString>;

    /// Takes in the groups of the table's first @p count enclosures; those of an enclosure listed that
    /// it no longer lists are forgotten, those of an enclosure away kept.
    void follow(const _CONTROLLER_INFO *table, int count);
    /// The disks of @p group, a group of @p info, gone from it and not back, by bay.
    QList<Disk> gone(const _CONTROLLER_INFO &info, const _RAID_PORT &group) const;
    /// The same as the explanations name them: "bay (model)".
    QStringList goneNames(const _CONTROLLER_INFO &info, const _RAID_PORT &group) const;

private:
    static GroupKey keyOf(const _CONTROLLER_INFO &info, const _RAID_PORT &group);
    /// The bays of @p info whose disks are in @p group now, with those disks.
    static QMap<int, Disk> membersNow(const _CONTROLLER_INFO &info, const _RAID_PORT &group);
    /// How many members @p group counts on: its member entries, or the data disks its record lists (a
    /// controller enclosure's entries are the members it still has).
    static int membersCountedOn(const _RAID_PORT &group);

    QHash<GroupKey, QMap<int, Disk>> m_members;
};
