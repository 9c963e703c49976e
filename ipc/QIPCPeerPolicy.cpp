/*
 * Decides whether a local user may be served, or may own the socket to connect to, by checking the
 * user against a list of group ids. The list is built once from group names, given directly or
 * read by fromConfigFile; trustUid can add one extra uid. isAllowedPeer asks the kernel who is at
 * the other end of a connected socket, checkSocketPath looks at the socket file before connecting,
 * and both leave the decision on the user to isAllowedUid.
 */
#include "QIPCPeerPolicy.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

bool lookupGroup(const QString &name, gid_t *gid)
{
    std::vector<char> buffer(16384);
    struct group entry
    {
    };
    struct group *found = nullptr;
    const QByteArray encoded = name.toLocal8Bit();
    if (getgrnam_r(encoded.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    *gid = found->gr_gid;
    return true;
}

/// Groups of user @p uid from the user database (primary first); empty for an unknown user.
QVector<gid_t> groupsOfUser(uid_t uid)
{
    std::vector<char> buffer(16384);
    struct passwd entry
    {
    };
    struct passwd *found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    int count = 64;
    std::vector<gid_t> groups(count);
    while (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        // On a short array getgrouplist stores the needed number in count: 100 groups against 64
        // slots resize to 100 and fit on the next call. Doubling covers a count that did not grow.
        groups.resize(count > int(groups.size()) ? count : groups.size() * 2);
        count = int(groups.size());
    }
    return QVector<gid_t>(groups.begin(), groups.begin() + count);
}

} // namespace

QIPCPeerPolicy::QIPCPeerPolicy(const QStringList &groupNames)
{
    for (const QString &raw : groupNames) {
        const QString name = raw.trimmed();
        if (name.isEmpty() || m_groupNames.contains(name))
            continue;
        gid_t gid = 0;
        if (!lookupGroup(name, &gid)) {
            qWarning() << "QIPCPeerPolicy: unknown group" << name;
            continue;
        }
        // Names and ids are appended together, so a skipped name leaves the two lists in step.
        m_groupNames << name;
        m_gids << gid;
    }
}

QIPCPeerPolicy QIPCPeerPolicy::fromConfigFile(const QString &path)
{
    struct stat info
    {
    };
    const QByteArray encoded = QFile::encodeName(path);
    if (lstat(encoded.constData(), &info) != 0)
        return QIPCPeerPolicy();
    // lstat does not follow links, so a symbolic link fails the regular-file test; mode 0644
    // passes, 0664 does not.
    if (!S_ISREG(info.st_mode) || info.st_uid != 0 || (info.st_mode & (S_IWGRP | S_IWOTH))) {
        qWarning() << "QIPCPeerPolicy: ignoring" << path << "(not a root-owned file writable by root alone)";
        return QIPCPeerPolicy();
    }
    QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("AllowedGroups"));
    // Only an absent key gives the default here; a key whose names are all empty or unknown gives
    // a policy without groups.
    if (!value.isValid())
        return QIPCPeerPolicy();
    // QSettings splits a comma-separated value into a list already.
    QStringList names = value.toStringList();
    // A quoted "disk, wheel" arrives as one string; the constructor trims the parts.
    if (names.size() == 1)
        names = names.first().split(QLatin1Char(','));
    return QIPCPeerPolicy(names);
}

bool QIPCPeerPolicy::isAllowedUid(uid_t uid, gid_t primaryGid) const
{
    if (uid == 0 || (m_hasTrustedUid && uid == m_trustedUid))
        return true;
    if (m_gids.contains(primaryGid))
        return true;
    // The caller knows the primary group at most, so the supplementary ones come from the user
    // database.
    const QVector<gid_t> groups = groupsOfUser(uid);
    for (gid_t gid : groups) {
        if (m_gids.contains(gid))
            return true;
    }
    return false;
}

QIPCPeerPolicy::PathVerdict QIPCPeerPolicy::checkSocketPath(const QString &path, uid_t *owner) const
{
    struct stat info
    {
    };
    const QByteArray encoded = QFile::encodeName(path);
    if (lstat(encoded.constData(), &info) != 0)
        return PathVerdict::Missing;
    if (owner)
        *owner = info.st_uid;
    if (S_ISLNK(info.st_mode))
        return PathVerdict::Symlink;
    if (!S_ISSOCK(info.st_mode))
        return PathVerdict::NotSocket;
    // The file does not tell its owner's primary group, so -1 stands in and the owner's groups are
    // found by the database lookup.
    if (!isAllowedUid(info.st_uid, gid_t(-1)))
        return PathVerdict::UntrustedOwner;
    return PathVerdict::Usable;
}

bool QIPCPeerPolicy::isAllowedPeer(int fd, QString *who, uid_t *uid) const
{
    struct ucred credentials
    {
    };
    // Set first, so a failed query does not leave the caller with an old uid.
    if (uid)
        *uid = uid_t(-1);
    socklen_t length = sizeof(credentials);
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials)) {
        if (who)
            *who = QStringLiteral("unknown peer");
        return false;
    }
    if (uid)
        *uid = credentials.uid;
    if (who)
        *who = QStringLiteral("pid %1 uid %2 gid %3")
                   .arg(credentials.pid)
                   .arg(credentials.uid)
                   .arg(credentials.gid);
    return isAllowedUid(credentials.uid, credentials.gid);
}

QString QIPCPeerPolicy::verdictText(PathVerdict verdict)
{
    switch (verdict) {
    case PathVerdict::Usable:
        return QStringLiteral("usable");
    case PathVerdict::Missing:
        return QStringLiteral("missing");
    case PathVerdict::Symlink:
        return QStringLiteral("a symbolic link");
    case PathVerdict::NotSocket:
        return QStringLiteral("not a socket");
    case PathVerdict::UntrustedOwner:
        return QStringLiteral("owned by a user that is not allowed");
    }
    return QString();
}
