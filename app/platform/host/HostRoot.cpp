/*
 * Keeps one process-wide path prefix behind a read-write lock and adds it to or strips it from
 * absolute paths.
 */
#include "HostRoot.h"

#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

namespace HostPlatform {

namespace {
QReadWriteLock rootLock;
QString currentRoot; // guarded by rootLock; "" is the real system
} // namespace

QString HostRoot::root()
{
    QReadLocker lock(&rootLock);
    return currentRoot;
}

QString HostRoot::path(const QString &absolutePath)
{
    return root() + absolutePath;
}

QString HostRoot::strip(const QString &rootedPath)
{
    const QString r = root();
    // Requiring the slash keeps "/tmp/rootx" whole when the root is "/tmp/root".
    if (!r.isEmpty() && rootedPath.startsWith(r + QLatin1Char('/')))
        return rootedPath.mid(r.size());
    return rootedPath;
}

void HostRoot::setRoot(const QString &root)
{
    QString cleaned = root;
    // Trailing slashes go because path() appends text that starts with one; "/" becomes the empty
    // root.
    while (cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    QWriteLocker lock(&rootLock);
    currentRoot = cleaned;
}

ScopedHostRoot::ScopedHostRoot(const QString &root)
    : m_previous(HostRoot::root())
{
    HostRoot::setRoot(root);
}

ScopedHostRoot::~ScopedHostRoot()
{
    // Nested scopes must end in reverse order to restore the right root.
    HostRoot::setRoot(m_previous);
}

} // namespace HostPlatform
