#include "QIPCServiceInUse.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QIPCServiceInUse {

namespace {

constexpr int kAttempts = 8;
constexpr int kRandomDigits = 16;
const char kTemporarySuffix[] = ".new";

/// A name no one holds yet (the odds of another's taking it first are nil), as the service names its file.
QByteArray freshName()
{
    return QByteArray(MarkerName) + '.'
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(kRandomDigits, '0');
}

bool isMarkerName(const char *name)
{
    const QByteArray text(name);
    const QByteArray prefix = QByteArray(MarkerName) + '.';
    if (text == MarkerName)
        return true;
    if (!text.startsWith(prefix) || text.size() != prefix.size() + kRandomDigits)
        return false;
    return std::all_of(text.begin() + prefix.size(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// A file only root can have made in the folder and only root can write, as the service writes its own:
/// a user can neither make a file of root's nor, with one name only, lend one of root's from elsewhere;
/// and one that others may write (a file of root's anyone may write, linked in and left with one name)
/// says whatever a user writes into it. An access list's entries count in the group bits (its mask).
bool isRootsOwn(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == 0 && info.st_nlink == 1
        && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// Calls @p visit with each name in the folder @p dir (a descriptor, left open).
template<typename Visit> void forEachName(int dir, Visit visit)
{
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(entries))
        visit(entry->d_name);
    ::closedir(entries);
}

/// Removes the files earlier services left in the folder @p dir (their in-use files, and files they
/// were writing when they ended): files of root's whose name begins as theirs do, and nothing else.
void removeLeftovers(int dir)
{
    forEachName(dir, [dir](const char *name) {
        struct stat info
        {
        };
        // In the sticky folder no user can swap a file of root's for something else between the look
        // and the removal.
        if (std::strncmp(name, MarkerName, std::strlen(MarkerName)) == 0
            && ::fstatat(dir, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && isRootsOwn(info))
            ::unlinkat(dir, name, 0);
    });
}

/// Writes @p content whole into a new file of root's under a fresh name in @p dir; the name, or
/// empty on failure.
QByteArray writeFresh(int dir, const QByteArray &content)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QByteArray name = freshName() + kTemporarySuffix;
        const int fd
            = ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = ::fchmod(fd, 0644) == 0
            && ::write(fd, content.constData(), size_t(content.size())) == content.size();
        const int writeError = errno;
        const bool closed = ::close(fd) == 0;
        if (!closed || !written) {
            const int saved = written ? errno : writeError;
            ::unlinkat(dir, name.constData(), 0);
            errno = saved;
            return {};
        }
        return name;
    }
    errno = EEXIST;
    return {};
}

} // namespace

QStringList markers(const QString &folder)
{
    QStringList found;
    const int dir
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return found;
    forEachName(dir, [&](const char *name) {
        struct stat info
        {
        };
        if (isMarkerName(name) && ::fstatat(dir, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && isRootsOwn(info))
            found << folder + QLatin1Char('/') + QFile::decodeName(name);
    });
    ::close(dir);
    return found;
}

bool serving(const QString &folder)
{
    const QStringList files = markers(folder);
    return std::any_of(files.begin(), files.end(), [](const QString &path) {
        const int fd
            = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat info
        {
        };
        char text[24] = {};
        const ssize_t size
            = ::fstat(fd, &info) == 0 && isRootsOwn(info) ? ::read(fd, text, sizeof text - 1) : -1;
        ::close(fd);
        if (size <= 0)
            return false;
        bool ok = false;
        const qint64 pid = QByteArray(text, int(size)).trimmed().toLongLong(&ok);
        if (!ok || pid <= 1 || pid > INT_MAX)
            return false;
        // A process of root's: one that runs answers "not permitted" to a user.
        return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
    });
}

Marker::Marker(const QString &folder)
    : m_folder(folder)
{
}

bool Marker::setServing(bool serving)
{
    const int dir
        = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return false;
    if (m_name.isEmpty())
        removeLeftovers(dir);
    const QByteArray fresh
        = writeFresh(dir, serving ? QByteArray::number(qint64(::getpid())) + '\n' : QByteArray());
    bool done = false;
    int saved = errno;
    if (!fresh.isEmpty()) {
        if (!m_name.isEmpty()) {
            // Its own file, which no user can remove or replace: renamed over at once.
            done = ::renameat(dir, fresh.constData(), dir, m_name.constData()) == 0;
            saved = errno;
        } else {
            for (int attempt = 0; attempt < kAttempts && !done; ++attempt) {
                const QByteArray name = freshName();
                done = ::renameat2(dir, fresh.constData(), dir, name.constData(), RENAME_NOREPLACE) == 0;
                saved = errno;
                if (done)
                    m_name = name;
                else if (saved != EEXIST)
                    break;
            }
        }
        if (!done)
            ::unlinkat(dir, fresh.constData(), 0);
    }
    ::close(dir);
    errno = done ? 0 : saved;
    return done;
}

QString Marker::path() const
{
    return m_name.isEmpty() ? QString() : m_folder + QLatin1Char('/') + QFile::decodeName(m_name);
}

} // namespace QIPCServiceInUse
