#include "UserRuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UserRuntimeFolder {

namespace {

bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// The checks of isPrivate on a status already read (lstat or fstat); @p path only names it.
bool isPrivateStatus(const struct stat &status, const QString &path, QString *why)
{
    if (S_ISLNK(status.st_mode))
        return fail(why, QStringLiteral("%1 is a link").arg(path));
    if (!S_ISDIR(status.st_mode))
        return fail(why, QStringLiteral("%1 is not a folder").arg(path));
    if (status.st_uid != ::geteuid())
        return fail(why, QStringLiteral("%1 belongs to another user").arg(path));
    if ((status.st_mode & 077) != 0)
        return fail(why, QStringLiteral("%1 is open to other users").arg(path));
    return true;
}

} // namespace

bool isPrivate(const QString &path, QString *why)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return fail(why, QStringLiteral("no absolute folder path"));
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return fail(why, QStringLiteral("%1: %2").arg(path, systemError(errno)));
    return isPrivateStatus(status, path, why);
}

bool makePrivate(const QString &path, QString *why)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return fail(why, QStringLiteral("no absolute folder path"));
    const QByteArray name = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).path());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return fail(why, QStringLiteral("%1: %2").arg(path, systemError(errno)));
    // Opened without following a link, so the checks and the change of rights hit the same folder.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return fail(why, QStringLiteral("%1 is a link").arg(path));
        if (error == ENOTDIR)
            return fail(why, QStringLiteral("%1 is not a folder").arg(path));
        return fail(why, QStringLiteral("%1: %2").arg(path, systemError(error)));
    }
    struct stat status
    {
    };
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (status.st_uid == ::geteuid() && (status.st_mode & 077) != 0
             && (::fchmod(fd, 0700) != 0 || ::fstat(fd, &status) != 0))
        error = errno;
    ::close(fd);
    if (error != 0)
        return fail(why, QStringLiteral("%1: %2").arg(path, systemError(error)));
    return isPrivateStatus(status, path, why);
}

QString find(QString *problem)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A runtime folder that is not the user's alone (one carried over from another user by
    // su or sudo, say) is passed over.
    if (isPrivate(runtime))
        return QDir::cleanPath(runtime);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        fail(problem, QStringLiteral("no runtime folder and no cache folder"));
        return QString();
    }
    const QString fallback = QDir::cleanPath(cache + QLatin1Char('/') + QLatin1String(FallbackName));
    if (!makePrivate(fallback, problem))
        return QString();
    return fallback;
}

} // namespace UserRuntimeFolder
