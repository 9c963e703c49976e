#pragma once

#include <QString>

#include <sys/types.h>

/**
 * Where halvdesk listens for the service: one socket per application in a folder
 * the system makes at boot (root's, writable by the service's allowed group,
 * sticky: no user can remove or rename another user's socket, and users outside
 * the group cannot create one at all). Each application's name carries its
 * user's uid and a part chosen at random, so no one can take a name before the
 * application makes it, and two sessions of one user do not collide. qipc.conf
 * may name another path.
 */
namespace QIPCSocketNames {

/// The folder of the users' sockets; the service looks for them there.
constexpr const char *DefaultFolder = "/run/halvdesk";
/// Longest random part a name may carry.
constexpr int MaxTagLength = 32;

/// The socket name of user @p uid inside the folder: "qipc-<uid>-<tag>.key", or "qipc-<uid>.key"
/// without a tag.
QString userSocketName(uid_t uid, const QString &tag = QString());
/// The user a socket name of the folder was made for; false for any other name.
bool uidOfSocketName(const QString &name, uid_t *uid);
/// A fresh socket path of user @p uid in the folder, its random part from the system's generator.
QString newSocketPath(uid_t uid);

} // namespace QIPCSocketNames
