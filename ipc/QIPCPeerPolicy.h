#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <sys/types.h>

/**
 * Who the service may serve: root, or a user in one of the allowed groups
 * (default "disk", whose members may open raw disks anyway). The groups come
 * from a root-owned configuration file; a file anyone else could have written
 * is ignored.
 */
class QIPCPeerPolicy
{
public:
    static constexpr const char *DefaultConfigPath = "/etc/zelk/halvdeskService.conf";
    static constexpr const char *DefaultGroup = "disk";

    explicit QIPCPeerPolicy(const QStringList &groupNames = { QString::fromLatin1(DefaultGroup) });

    /**
     * The policy of the configuration file at @p path (key "AllowedGroups", a
     * comma-separated list). A missing file, or one that is not a regular file
     * owned by root and writable by root alone, gives the default policy.
     */
    static QIPCPeerPolicy fromConfigFile(const QString &path);

    QStringList allowedGroups() const { return m_groupNames; }
    /// The ids of allowedGroups(), in the same order.
    QVector<gid_t> allowedGids() const { return m_gids; }
    /// Also serves @p uid (emulators and tests serving their own user; never the product).
    void trustUid(uid_t uid)
    {
        m_trustedUid = uid;
        m_hasTrustedUid = true;
    }
    /// True for root and for members (primary or supplementary) of an allowed group.
    bool isAllowedUid(uid_t uid, gid_t primaryGid) const;

    enum class PathVerdict { Usable, Missing, Symlink, NotSocket, UntrustedOwner };
    /// lstat verdict on the listening socket's path, made before connecting to it; @p owner: the
    /// file's owner when there is a file.
    PathVerdict checkSocketPath(const QString &path, uid_t *owner = nullptr) const;
    /// True when the process at the other end of the connected socket @p fd may be served;
    /// @p uid: its user (uid_t(-1) when unknown).
    bool isAllowedPeer(int fd, QString *who = nullptr, uid_t *uid = nullptr) const;

    static QString verdictText(PathVerdict verdict);

private:
    QStringList m_groupNames;
    QVector<gid_t> m_gids;
    uid_t m_trustedUid = 0;
    bool m_hasTrustedUid = false;
};
