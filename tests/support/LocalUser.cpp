#include "LocalUser.h"

#include <cerrno>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halvdesk::test {

LocalUser LocalUser::nobody(const char *group)
{
    LocalUser user;
    const struct passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return user;
    user.uid = nobody->pw_uid;
    user.gid = nobody->pw_gid;
    if (group) {
        const struct group *extra = ::getgrnam(group);
        if (!extra)
            return user;
        user.groups << extra->gr_gid;
    }
    user.found = true;
    return user;
}

int LocalUser::run(const std::function<int()> &work) const
{
    const pid_t child = ::fork();
    if (child < 0)
        return kNoExitCode;
    if (child == 0) {
        // Groups first, the user last; getting root back must then be impossible.
        if (::setgroups(size_t(groups.size()), groups.constData()) != 0 || ::setgid(gid) != 0
            || ::setuid(uid) != 0 || ::setuid(0) == 0 || ::geteuid() != uid || ::getegid() != gid)
            ::_exit(kStillPrivileged);
        ::_exit(work());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return kNoExitCode;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kNoExitCode;
}

} // namespace halvdesk::test
