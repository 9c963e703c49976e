#pragma once

#include <QCoreApplication>
#include <QString>

/**
 * Whether this process may reach the bridge chips of the bridge enclosures, whose commands go through
 * the SCSI generic node ("sg") of each bridge's disk, and if not, what keeps them out of reach as far as
 * the host can tell: the driver, a missing node, or a node this user may not open.
 */
struct BridgeChipAccess
{
    Q_DECLARE_TR_FUNCTIONS(BridgeChipAccess)

public:
    enum Cause {
        Reachable,
        NoDriver, ///< the SCSI generic driver is not loaded
        NoNode, ///< a bridge disk's SCSI generic node is there but cannot be opened, not for want of leave
        NotAllowed, ///< a node is there, but this user may not open it for reading and writing
    };
    Cause cause = Reachable;
    QString node; ///< NotAllowed: the node
    QString owner; ///< NotAllowed: the node's owner
    QString group; ///< NotAllowed: the group whose members may open the node; empty when only its owner may
    QString user; ///< NotAllowed: this process's user

    /// NotAllowed: why, and what the user can do about it; empty otherwise. For a message box: the names
    /// in it are escaped for rich text.
    QString reason() const;
    /// The text of the message box that tells, once enclosures are found, that their chips are out of reach.
    QString startUpText() const;
};
