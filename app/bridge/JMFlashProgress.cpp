#include "JMFlashProgress.h"

#include <algorithm>

JMFlashProgress::JMFlashProgress(const QList<quint64> &imageSizes, Publish publish)
    : m_sizes(imageSizes)
    , m_publish(std::move(publish))
    , m_sink { &JMFlashProgress::forward, this }
{
    for (quint64 size : m_sizes)
        m_all += size;
    if (m_publish)
        m_publish(0);
}

void JMFlashProgress::beginImage(int index)
{
    m_before = 0;
    for (int i = 0; i < index && i < m_sizes.size(); ++i)
        m_before += m_sizes.at(i);
    m_current = index;
}

void JMFlashProgress::reached(quint64 done, quint64 total)
{
    if (m_current < 0 || m_current >= m_sizes.size() || total == 0 || m_all == 0)
        return;
    const quint64 share = m_sizes.at(m_current);
    const quint64 within = share * std::min(done, total) / total;
    const int percent = int(std::min<quint64>(99, (m_before + within) * 100 / m_all));
    if (percent <= m_percent)
        return; // a retry starting over leaves the bar where it was
    m_percent = percent;
    if (m_publish)
        m_publish(percent);
}

void JMFlashProgress::forward(void *context, unsigned int done, unsigned int total)
{
    static_cast<JMFlashProgress *>(context)->reached(done, total);
}
