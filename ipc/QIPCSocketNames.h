#pragma once

#include <QString>

#include <sys/types.h>

/**
 * Where halvdesk listens for the service: one socket per user in a folder the
 * system makes at boot (root's, writable by the service's allowed group, sticky:
 * no user can remove or rename another user's socket, and users outside the
 * group cannot create one at all). qipc.conf may name another path.
 */
namespace QIPCSocketNames {

/// The folder of the users' sockets; the service looks for them there.
constexpr const char *DefaultFolder = "/run/halvdesk";

/// The socket name of user @p uid inside the folder: "qipc-<uid>.key".
QString userSocketName(uid_t uid);
/// The user a socket name of the folder was made for; false for any other name.
bool uidOfSocketName(const QString &name, uid_t *uid);
/// The default socket path of user @p uid.
QString defaultSocketPath(uid_t uid);

} // namespace QIPCSocketNames
