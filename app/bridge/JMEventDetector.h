#pragma once

#include "DeviceRecords.h"

#include <QVector>

/**
 * Turns the difference between two snapshots of a bridge enclosure into event
 * records: disks that came, left, moved or changed their RAID membership, RAID
 * groups that finished or continue rebuilding, and failed disk slots. Pure: the
 * RAID-parameter check that reads the device is the caller's.
 */
class JMEventDetector
{
public:
    struct Event
    {
        int code = 0;
        unsigned char raid = 0;
        unsigned char port = 0;
    };

    JMEventDetector(const _CONTROLLER_INFO &previous, const _CONTROLLER_INFO &current);
    /// The records for notification @p group (may turn group 4 into 5 and set its failed-slot byte).
    QVector<Event> detect(unsigned char &group, unsigned char &failedSlots);

private:
    bool holdsDisk(const _SATA_PORT &d) const { return d.state == 1 || d.state == 2; }
    bool sameDisk(const _SATA_PORT &a, const _SATA_PORT &b) const;
    static bool sameGroup(const _RAID_PORT &a, const _RAID_PORT &b);
    static bool sameGroupName(const _RAID_PORT &r, const char *name, const char *serial);
    unsigned char membershipMask(const _CONTROLLER_INFO &s, int slot) const;
    int raidByName(const _CONTROLLER_INFO &s, const char *name, const char *serial) const;
    bool isMember(const _CONTROLLER_INFO &s, int slot, int membership, int minimumMembers) const;
    bool isMember(const _CONTROLLER_INFO &s, int slot, int membership) const;
    /// Up to two outcomes of the RAID-update rule, 0 for none.
    void raidUpdate(int i, int j, int &first, int &firstRaid, int &second) const;
    void sameSlot(int i);
    void moved(int i, int j);
    void newDisk(int i, unsigned char &group, unsigned char &failedSlots);
    void left(int j);
    /// Groups failed since the previous snapshot that no record of this pass told as failed.
    void failedGroups();
    /// Whether a group rebuilding at both reads rebuilds another member, or its rebuild began anew, since.
    static bool rebuildStartedAgain(const _RAID_PORT &before, const _RAID_PORT &now);
    /// Whether a record of this pass about RAID slot @p raid has a code that @p tells.
    bool told(int raid, bool (*tells)(int code)) const;
    /// Whether a record of this pass tells that the group in RAID slot @p raid failed.
    bool toldFailed(int raid) const;
    /// Disk slot @p port's disk, a spare the enclosure held or a disk new to it, is taken in to rebuild
    /// the group in N's RAID slot @p raid.
    void takenIn(int raid, int port, bool spare);
    /// Tells the members that left groups now rebuilding, beside the disks taken in.
    void settleDepartures();
    void add(int code, int raid, int port);

    /// A disk taken in to rebuild a group (told 20).
    struct TakenIn
    {
        int raid; ///< N's RAID slot
        int port;
        bool spare;
        bool standsFor; ///< it stands for a member that left, told by it
    };
    /// A member that left a group now rebuilding.
    struct Departure
    {
        int was; ///< O's RAID slot of its group
        int raid; ///< N's
        int port; ///< its bay
        int member; ///< its place among the group's members
        bool wasRebuilding; ///< the group was rebuilding before it left
    };

    const _CONTROLLER_INFO &O;
    const _CONTROLLER_INFO &N;
    QVector<Event> m_events;
    QVector<TakenIn> m_takenIn;
    QVector<Departure> m_departures;
};
