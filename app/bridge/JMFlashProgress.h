#pragma once

#include "JMFlashProgramming.h"

#include <QList>

#include <functional>

/**
 * The progress of a bridge enclosure's firmware update over its images, as a percentage. The last
 * image of several starts at 90: the images before it (the RAID controller's, written a few hundred
 * bytes per mailbox command) take far longer per byte than the bridge image behind them, so they
 * share 0 to 90 by their sizes and the last image 90 to 99. A single image spans 0 to 99. Within an
 * image the bar follows the share of the work its programming reports (bytes written, then read
 * back, on each flash it writes). Published as 0 at the start, then only when it rises, never
 * beyond 99: the update's outcome, not its last byte, ends the bar.
 */
class JMFlashProgress
{
public:
    using Publish = std::function<void(int percent)>;

    /// Where the last image of several starts.
    static constexpr int kLastImageStart = 90;

    JMFlashProgress(const QList<quint64> &imageSizes, Publish publish);

    /// The work of image @p index starts: the sink reports it from now on.
    void beginImage(int index);
    /// What the programming routines report to (valid while this object lives).
    const JMFlashProgressSink *sink() const { return &m_sink; }
    void reached(quint64 done, quint64 total);
    int percent() const { return m_percent; }

private:
    static void forward(void *context, unsigned int done, unsigned int total);
    void publish(int percent);

    QList<quint64> m_sizes;
    quint64 m_leading = 0; ///< the sizes of the images before the last (all of a single one)
    quint64 m_before = 0; ///< the sizes of the images before the current one
    int m_current = -1;
    int m_percent = 0;
    Publish m_publish;
    JMFlashProgressSink m_sink;
};
