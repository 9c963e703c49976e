#pragma once

#include <QVector>

#include <functional>

#include <sys/types.h>

namespace halvdesk::test {

/**
 * A local user whom a test hands a piece of work, run in a child process that gives up root for that
 * user for good (root only: tests skip otherwise). For checks meant for an unprivileged user, as root
 * may open any file.
 */
struct LocalUser
{
    uid_t uid = 0;
    gid_t gid = 0;
    QVector<gid_t> groups; ///< the groups beside its own
    bool found = false;

    /// What run() answers when the child could not give up root, or ended without an exit code.
    static constexpr int kStillPrivileged = 200;
    static constexpr int kNoExitCode = 201;

    /// The user "nobody" in its own group only, or also in @p group (e.g. "disk") when given; not found
    /// when either is missing.
    static LocalUser nobody(const char *group = nullptr);
    /// Runs @p work in a child that became this user; the work's exit code (0 to 199).
    int run(const std::function<int()> &work) const;
};

} // namespace halvdesk::test
