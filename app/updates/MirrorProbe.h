#pragma once

#include <QStringList>

#include <atomic>

/**
 * Chooses the mirror a download uses: the first whose host accepts a TCP connection
 * on the URL's port within three seconds (name lookup included), else the last URL of
 * the list. Runs on the download thread; tests install their own.
 */
class MirrorProbe
{
public:
    virtual ~MirrorProbe() = default;

    /// Blocks until a mirror answered, all failed, the time ran out or @p cancelled is set.
    virtual QString choose(const QStringList &urls, const std::atomic_bool &cancelled);

    static constexpr int kConnectTimeoutMs = 3000;

    static MirrorProbe *instance();
    /// Installs @p probe (not owned); nullptr restores the TCP probe.
    static void setInstance(MirrorProbe *probe);
};
