#pragma once

#include "QIPCCmdId.h"
#include "QIPCEvent.h"

#include <QByteArray>
#include <QObject>

/**
 * One IPC request or reply: identifiers, the payload that travels in its
 * frame, the reply payload handed back to the requester, and the one-shot
 * wait object on which the requester blocks.
 */
class QIPCNode : public QObject
{
    Q_OBJECT
public:
    explicit QIPCNode(QObject *parent = nullptr);

    void setSeqNum(quint32 seqNum) { m_seqNum = seqNum; }
    quint32 getSeqNum() const { return m_seqNum; }
    void setCmdId(quint32 cmdId) { m_cmdId = cmdId; }
    quint32 getCmdId() const { return m_cmdId; }

    void setData(const QByteArray &data) { m_data = data; }
    /// Copies @p length bytes; a null pointer or a length of 0 or less keeps the data.
    void setData(const char *data, int length);
    QByteArray getData() const { return m_data; }

    void setResultData(const QByteArray &data) { m_resultData = data; }
    QByteArray getResultData() const { return m_resultData; }

    /// True once woken (at once when woken before), false when @p timeoutMs ran out.
    bool wait(unsigned long timeoutMs);
    void wake();
    bool isWoken() const { return m_event.isSignalled(); }
    /// Wakes the waiter with no answer: the connection carrying the request is gone.
    void fail()
    {
        m_failed = true;
        wake();
    }
    bool hasFailed() const { return m_failed; }

    /// True for a non-null node with the same sequence number and command code.
    bool isEqualTo(const QIPCNode *other) const;

private:
    quint32 m_seqNum = QIPC_INVALID_ID;
    quint32 m_cmdId = QIPC_INVALID_ID;
    QByteArray m_data;
    QByteArray m_resultData;
    QIPCEvent m_event;
    bool m_failed = false; ///< set before the wake, read after it
};
