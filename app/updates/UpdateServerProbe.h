#pragma once

#include <QDateTime>
#include <QObject>
#include <QTcpSocket>

#include <memory>

/**
 * Whether the firmware update server can be reached: a TCP connection to its endpoint,
 * made without blocking the GUI thread. The answer is kept for a minute; answered()
 * tells listeners when a fresh one arrives. Tests install their own.
 */
class UpdateServerProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kKeepMs = 60000;
    static constexpr int kTimeoutMs = 3000;

    /// The last answer (true before the first); starts a new probe when it is stale.
    virtual bool isReachable();

    static UpdateServerProbe *instance();
    /// Installs @p probe (not owned); nullptr restores the TCP probe.
    static void setInstance(UpdateServerProbe *probe);

signals:
    void answered(bool reachable);

protected:
    void start();

private:
    bool m_reachable = true;
    qint64 m_answeredAt = -1;
    std::unique_ptr<QTcpSocket> m_socket;
};
