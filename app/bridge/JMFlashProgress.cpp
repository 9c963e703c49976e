/*
 * Turns reports of work done on one firmware image into a single percentage over the whole update.
 * beginImage() has to name the image first, since reached() weighs a report by the current image
 * and drops it while there is none. Both go through publish(), which lets the figure only rise.
 */
#include "JMFlashProgress.h"

#include <algorithm>

namespace {
constexpr int kCeiling = 99;
} // namespace

JMFlashProgress::JMFlashProgress(const QList<quint64> &imageSizes, Publish publish)
    : m_sizes(imageSizes)
    , m_publish(std::move(publish))
    , m_sink { &JMFlashProgress::forward, this }
{
    const int leading = m_sizes.size() > 1 ? m_sizes.size() - 1 : m_sizes.size();
    for (int i = 0; i < leading; ++i)
        m_leading += m_sizes.at(i);
    if (m_publish)
        m_publish(0);
}

void JMFlashProgress::beginImage(int index)
{
    m_before = 0;
    for (int i = 0; i < index && i < m_sizes.size(); ++i)
        m_before += m_sizes.at(i);
    m_current = index;
    if (m_sizes.size() > 1 && index == m_sizes.size() - 1)
        publish(kLastImageStart);
}

void JMFlashProgress::reached(quint64 done, quint64 total)
{
    if (m_current < 0 || m_current >= m_sizes.size() || total == 0)
        return;
    const quint64 share = m_sizes.at(m_current);
    // With sizes 300 and 100, half of the first image gives 150 * 90 / 300 = 45, and half of the
    // last gives 90 + 50 * 9 / 100 = 94, rounded down.
    const quint64 within = share * std::min(done, total) / total;
    quint64 percent = 0;
    if (m_sizes.size() > 1 && m_current == m_sizes.size() - 1) {
        if (share == 0)
            return;
        percent = kLastImageStart + within * (kCeiling - kLastImageStart) / share;
    } else {
        if (m_leading == 0)
            return;
        const int span = m_sizes.size() > 1 ? kLastImageStart : 100;
        percent = (m_before + within) * span / m_leading;
    }
    publish(int(std::min<quint64>(kCeiling, percent)));
}

void JMFlashProgress::publish(int percent)
{
    if (percent <= m_percent)
        return; // a retry starting over leaves the bar where it was
    m_percent = percent;
    if (m_publish)
        m_publish(percent);
}

// The sink holds this object's address, so the object must not move while the sink is in use.
void JMFlashProgress::forward(void *context, unsigned int done, unsigned int total)
{
    static_cast<JMFlashProgress *>(context)->reached(done, total);
}
