#include "QIPCServiceInUse.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QIPCServiceInUse {

QString markerPath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(MarkerName);
}

bool mark(const QString &folder)
{
    const QByteArray path = QFile::encodeName(markerPath(folder));
    // Anything a user left at the name goes; the file is made new, never through a link.
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return false;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    const bool written = ::write(fd, pid.constData(), size_t(pid.size())) == pid.size();
    if (::close(fd) != 0 || !written) {
        ::unlink(path.constData());
        return false;
    }
    return true;
}

void unmark(const QString &folder)
{
    ::unlink(QFile::encodeName(markerPath(folder)).constData());
}

bool serving(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(markerPath(folder)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    char text[24] = {};
    const bool rootsFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == 0;
    const ssize_t size = rootsFile ? ::read(fd, text, sizeof text - 1) : -1;
    ::close(fd);
    if (size <= 0)
        return false;
    bool ok = false;
    const qint64 pid = QByteArray(text, int(size)).trimmed().toLongLong(&ok);
    if (!ok || pid <= 1 || pid > INT_MAX)
        return false;
    // A process of root's: one that runs answers "not permitted" to a user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace QIPCServiceInUse
