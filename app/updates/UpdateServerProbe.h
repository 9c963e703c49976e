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

    /// What the last probe found.
    enum class Answer { Reachable, NoNetwork, ServerUnreachable };

    /// The last answer (true before the first); starts a new probe when it is stale.
    virtual bool isReachable();
    /// Why the server is not reachable (Reachable while it is), as of the last probe.
    virtual Answer answer() const;
    /// Takes what a release check just found of the server (a _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswer)
    /// as the answer, in place of an older one or one on its way: the page then tells what the check that
    /// gave it its latest versions found. A check that asked no server changes nothing.
    void takeCheckAnswer(unsigned char serverAnswer);
    /// The update server's host name.
    static QString serverHost();
    /// Whether this computer has a network: an interface that is up, not loopback, with an address.
    static bool networkAvailable();

    static UpdateServerProbe *instance();
    /// Installs @p probe (not owned); nullptr restores the TCP probe.
    static void setInstance(UpdateServerProbe *probe);

signals:
    void answered(bool reachable);

protected:
    void start();
    void takeAnswer(bool reachable);

private:
    bool m_reachable = true;
    qint64 m_answeredAt = -1;
    std::unique_ptr<QTcpSocket> m_socket;
};
