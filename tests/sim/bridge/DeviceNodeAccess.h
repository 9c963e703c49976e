#pragma once

#include <QString>

#include <sys/types.h>

/**
 * The owner, group and mode that the host's device manager gives a disk's nodes, given to every
 * node and chip file the bridge emulator makes: the emulator folder's owner (the user who made it,
 * whom the emulator serves), the group "disk" and mode 0660 (0775 for a chip's folder, where the
 * chip library keeps its lock and writes its state anew). The same whoever makes them, the user's
 * "make" or the root service after an unplug or a power cycle, so the user keeps reaching them.
 */
class DeviceNodeAccess
{
public:
    DeviceNodeAccess() = default;
    /// Nodes for the owner of @p folder.
    explicit DeviceNodeAccess(const QString &folder);

    /// Gives @p path (a file, or a chip's folder) its owner, group and mode; a process that may not
    /// hand it over (a user outside "disk") keeps it its own, with the mode.
    void grant(const QString &path) const;

private:
    uid_t m_owner = uid_t(-1);
    gid_t m_group = gid_t(-1);
};
