#pragma once

#include "JMFlashProgramming.h"

#include <QList>

#include <functional>

/**
 * The progress of a bridge enclosure's firmware update over its images, as a percentage: each
 * image counts for its size, and within it for the share of the work its programming reports
 * (bytes written, then read back, on each flash it writes). Published as 0 at the start, then
 * only when it rises, never beyond 99: the update's outcome, not its last byte, ends the bar.
 */
class JMFlashProgress
{
public:
    using Publish = std::function<void(int percent)>;

    JMFlashProgress(const QList<quint64> &imageSizes, Publish publish);

    /// The work of image @p index starts: the sink reports it from now on.
    void beginImage(int index);
    /// What the programming routines report to (valid while this object lives).
    const JMFlashProgressSink *sink() const { return &m_sink; }
    void reached(quint64 done, quint64 total);
    int percent() const { return m_percent; }

private:
    static void forward(void *context, unsigned int done, unsigned int total);

    QList<quint64> m_sizes;
    quint64 m_all = 0;
    quint64 m_before = 0; ///< the sizes of the images before the current one
    int m_current = -1;
    int m_percent = 0;
    Publish m_publish;
    JMFlashProgressSink m_sink;
};
