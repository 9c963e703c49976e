#include "GroupMembersSeen.h"

#include "EventLogWriter.h"
#include "ExplanationTurn.h"

#include <QSet>

GroupMembersSeen::GroupKey GroupMembersSeen::keyOf(const _CONTROLLER_INFO &info, const _RAID_PORT &group)
{
    return { EventLogWriter::deviceId(info), EventLogWriter::raidSerial(group) };
}

QMap<int, GroupMembersSeen::Disk> GroupMembersSeen::membersNow(const _CONTROLLER_INFO &info,
                                                               const _RAID_PORT &group)
{
    QMap<int, Disk> members;
    for (int m = 0; m < qMin<int>(group.memberCount, RuriRer::kRaidMembers); ++m) {
        const _RAID_MEMBER &member = group.members[m];
        if (member.present != 1 || member.port >= RuriRer::kDiskSlots)
            continue;
        // A disk in a group: another put into a member's bay is free until the group takes it in.
        const _SATA_PORT &disk = info.sataPorts[member.port];
        const QString serial = RuriRer::trimmedText(disk.serial, sizeof disk.serial);
        if (disk.state != 2 || serial.isEmpty())
            continue;
        members.insert(member.port,
                       { member.port, RuriRer::trimmedText(disk.model, sizeof disk.model), serial });
    }
    return members;
}

int GroupMembersSeen::membersCountedOn(const _RAID_PORT &group)
{
    int dataDisks = 0;
    for (int i = 0; i < qMin<int>(group.diskCount, RuriRer::kRaidDiskEntries); ++i)
        dataDisks += group.disks[i].spare == 0 ? 1 : 0;
    return qMax<int>(group.memberCount, dataDisks);
}

void GroupMembersSeen::follow(const _CONTROLLER_INFO *table, int count)
{
    QSet<QString> listed;
    QSet<GroupKey> present;
    for (int i = 0; i < count; ++i) {
        const _CONTROLLER_INFO &info = table[i];
        listed.insert(EventLogWriter::deviceId(info));
        for (const _RAID_PORT &group : info.raidPorts) {
            if (group.valid != 1)
                continue;
            const GroupKey key = keyOf(info, group);
            present.insert(key);
            QMap<int, Disk> &seen = m_members[key];
            // Whole, it is what it holds now; short of disks, it also had those it lost (a disk taken in
            // meanwhile takes its bay's place). A status read before a disk that went is no whole group.
            const QMap<int, Disk> now = membersNow(info, group);
            const bool whole = ExplanationTurn::kindOf(group.status) == ExplanationTurn::Kind::None
                && now.size() >= membersCountedOn(group);
            if (whole || seen.isEmpty()) {
                seen = now;
            } else {
                for (auto disk = now.cbegin(); disk != now.cend(); ++disk)
                    seen.insert(disk.key(), *disk);
            }
        }
    }
    for (auto it = m_members.begin(); it != m_members.end();) {
        if (listed.contains(it.key().first) && !present.contains(it.key()))
            it = m_members.erase(it);
        else
            ++it;
    }
}

QList<GroupMembersSeen::Disk> GroupMembersSeen::gone(const _CONTROLLER_INFO &info,
                                                     const _RAID_PORT &group) const
{
    QList<Disk> disks;
    for (const Disk &disk : m_members.value(keyOf(info, group))) {
        const _SATA_PORT &bay = info.sataPorts[disk.port];
        if (!RuriRer::isDiskPresent(bay.state)
            || RuriRer::trimmedText(bay.serial, sizeof bay.serial) != disk.serial)
            disks << disk;
    }
    return disks;
}

QStringList GroupMembersSeen::goneNames(const _CONTROLLER_INFO &info, const _RAID_PORT &group) const
{
    QStringList names;
    for (const Disk &disk : gone(info, group))
        names << QStringLiteral("%1 (%2)").arg(QString::number(disk.port + 1), disk.model);
    return names;
}
