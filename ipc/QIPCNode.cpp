#include "QIPCNode.h"

QIPCNode::QIPCNode(QObject *parent)
    : QObject(parent)
{
}

void QIPCNode::setData(const char *data, int length)
{
    if (!data || length <= 0)
        return;
    m_data = QByteArray(data, length);
}

bool QIPCNode::wait(unsigned long timeoutMs)
{
    // The event tests its signalled state under its own mutex, so an early wake is kept.
    m_event.setTimeout(timeoutMs);
    return m_event.wait();
}

void QIPCNode::wake()
{
    m_event.wake();
}

bool QIPCNode::isEqualTo(const QIPCNode *other) const
{
    return other && other->m_seqNum == m_seqNum && other->m_cmdId == m_cmdId;
}
