#include "QIPCServiceInUse.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QIPCServiceInUse {

QString markerPath(const QString &folder)
{
    return folder + QLatin1Char('/') + QLatin1String(MarkerName);
}

namespace {

// What removing a planted folder may cost at most; what lies deeper or beyond stays under the name it
// was moved aside to, its planter's own.
constexpr int kMaxDepth = 16;
constexpr int kMaxEntries = 4096;
constexpr int kAttempts = 8;

/// A name in the socket folder no one holds yet, beginning with the marker's.
QByteArray freshName(const char *kind)
{
    return QByteArray(MarkerName) + '.' + kind + '-'
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

/**
 * Removes @p name in the folder @p dir and, for a folder, what it holds: every entry by its name in a
 * descriptor of its own folder, each folder opened without following a link, so that nothing outside
 * the tree is reached, whatever is swapped in meanwhile. Bounded in depth and in entries (@p budget).
 */
bool removeTree(int dir, const char *name, int depth, int &budget)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (::unlinkat(dir, name, 0) == 0 || errno == ENOENT)
            return true;
        if (errno != EISDIR || depth >= kMaxDepth)
            return false;
        const int fd = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // Swapped for something else meanwhile: unlinked as such on the next attempt.
            if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT)
                continue;
            return false;
        }
        DIR *entries = ::fdopendir(fd);
        if (!entries) {
            ::close(fd);
            return false;
        }
        bool emptied = true;
        while (const dirent *entry = ::readdir(entries)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            if (--budget < 0 || !removeTree(::dirfd(entries), entry->d_name, depth + 1, budget)) {
                emptied = false;
                break;
            }
        }
        ::closedir(entries);
        if (!emptied)
            return false;
        if (::unlinkat(dir, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
            return true;
        // Filled again meanwhile: emptied again.
        if (errno != ENOTEMPTY && errno != EEXIST && errno != ENOTDIR)
            return false;
    }
    return false;
}

/// A folder at the marker's name in @p dir is moved aside at once, whatever it holds, then removed.
bool clearFolder(int dir)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QByteArray aside = freshName("planted");
        if (::renameat2(dir, MarkerName, dir, aside.constData(), RENAME_NOREPLACE) != 0) {
            if (errno == ENOENT)
                return true;
            if (errno == EEXIST)
                continue;
            return false;
        }
        int budget = kMaxEntries;
        if (!removeTree(dir, aside.constData(), 0, budget))
            qWarning("QIPCServiceInUse: left part of what was planted at %s under %s", MarkerName,
                     aside.constData());
        return true;
    }
    return false;
}

/**
 * Puts a file of root's holding @p content at the marker's name in @p folder: written whole under a
 * fresh name, then renamed over whatever stands at the name. A rename replaces a file or a link itself,
 * never what a link names; a folder there is cleared first.
 */
bool hold(const QString &folder, const QByteArray &content)
{
    const int dir
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return false;
    bool held = false;
    int saved = 0;
    for (int attempt = 0; attempt < kAttempts && !held; ++attempt) {
        const QByteArray fresh = freshName("new");
        const int fd
            = ::openat(dir, fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            saved = errno;
            if (errno == EEXIST)
                continue;
            break;
        }
        const bool written = ::fchmod(fd, 0644) == 0
            && ::write(fd, content.constData(), size_t(content.size())) == content.size();
        if (::close(fd) != 0 || !written) {
            saved = errno;
            ::unlinkat(dir, fresh.constData(), 0);
            break;
        }
        held = ::renameat(dir, fresh.constData(), dir, MarkerName) == 0;
        saved = errno;
        if (held)
            break;
        ::unlinkat(dir, fresh.constData(), 0);
        if ((saved != EISDIR && saved != ENOTEMPTY && saved != EEXIST) || !clearFolder(dir))
            break;
    }
    ::close(dir);
    errno = held ? 0 : saved;
    return held;
}

} // namespace

bool mark(const QString &folder)
{
    return hold(folder, QByteArray::number(qint64(::getpid())) + '\n');
}

bool unmark(const QString &folder)
{
    return hold(folder, QByteArray());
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
