#pragma once

#include <QString>

namespace HostPlatform {

/**
 * The directory under which every host lookup reads sysfs, /dev, /proc and the
 * udev links. It is "/" in the product; tests point it at a fixture tree that
 * mimics those folders, so disk, volume, USB and network rules run on fixtures.
 */
class HostRoot
{
public:
    /// @p absolutePath ("/sys/block") resolved under the current root.
    static QString path(const QString &absolutePath);
    /// The current root without a trailing slash ("" for the real system).
    static QString root();
    /// Strips the root from a path made by path(); other paths come back unchanged.
    static QString strip(const QString &rootedPath);
    /// Sets the root; an empty text or "/" restores the real system.
    static void setRoot(const QString &root);
};

/// Sets a root for its lifetime and restores the previous one (tests).
class ScopedHostRoot
{
public:
    explicit ScopedHostRoot(const QString &root);
    ~ScopedHostRoot();
    ScopedHostRoot(const ScopedHostRoot &) = delete;
    ScopedHostRoot &operator=(const ScopedHostRoot &) = delete;

private:
    QString m_previous;
};

} // namespace HostPlatform
