/*
 * Takes the lock in one non-blocking attempt and keeps the open descriptor as the proof of holding
 * it: m_fd is set only after every check and flock() have succeeded, and closing it lets the lock
 * go.
 */
#include "InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &path)
    : m_path(path)
{
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::State InstanceLock::tryTake()
{
    if (m_fd >= 0)
        return State::Taken;
    m_error.clear();
    // Close-on-exec: a program started later must not keep the lock after this process ends.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return State::Failed;
    }
    struct stat status
    {
    };
    // Checked on the open descriptor, not the path, so the answer concerns the very file that gets
    // locked.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        m_error = QStringLiteral("not a file of this user");
        return State::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return State::HeldElsewhere;
        m_error = QString::fromLocal8Bit(std::strerror(error));
        return State::Failed;
    }
    m_fd = fd;
    return State::Taken;
}
