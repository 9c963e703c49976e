#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

class QIPCClient;
class QThread;

/**
 * Typed front of the IPC channel to the privileged service: each operation
 * builds one command's payload, sends it with the command's time-out, decodes
 * the reply and returns one int: -1 when the exchange failed (no service, no
 * reply in time, empty or malformed reply), else the result the service sent.
 *
 * Operations may be called from any thread, several at once.
 */
class QIPCRAIDHelper
{
public:
    static constexpr const char *ConfigFileName = "qipc.conf";
    static constexpr unsigned long LongTimeoutMs = 60000; ///< echo, open, close, close-all
    static constexpr unsigned long ShortTimeoutMs = 5000; ///< sector read and write, ARP, route
    static constexpr quint32 StartupWaitMs = 5000;

    /// Where the start-up wait for the service runs: on the caller's thread, or on one of its own
    /// while the caller goes on (startupDone() tells when it is over).
    enum class Startup { Wait, InBackground };

    /// Listens on the configured socket name and waits for the service (see startup()).
    explicit QIPCRAIDHelper(Startup startup = Startup::Wait);
    /// Listens on @p serverName and waits up to @p waitMs for a service running as @p trustedPeerUid.
    explicit QIPCRAIDHelper(const QString &serverName, quint32 waitMs = StartupWaitMs,
                            uid_t trustedPeerUid = 0, Startup startup = Startup::Wait);
    ~QIPCRAIDHelper();

    QIPCRAIDHelper(const QIPCRAIDHelper &) = delete;
    QIPCRAIDHelper &operator=(const QIPCRAIDHelper &) = delete;

    /// Longest "qipc.conf" read; a socket name fits many times over.
    static constexpr qint64 MaxConfigFileBytes = 64 * 1024;

    /**
     * The socket name: key QIPCKey of "qipc.conf" in @p folder, else the default. The file counts
     * only when it is a regular file of user @p uid's or root's that no one else may write: any
     * user may leave one in a folder another starts halvdesk in. A file that does not count is
     * logged and passed over.
     */
    static QString configuredServerName(const QString &folder, uid_t uid = ::getuid());
    /// A fresh socket path of this user's in the folder the service looks in (QIPCSocketNames).
    static QString defaultServerName();
    /**
     * Whether the service's policy (its root-owned configuration, as the service reads it) lets
     * this process's user use it; @p groups: the groups it allows.
     */
    static bool userMayUseService(QStringList *groups = nullptr);

    int opendev(const QString &path, int flags, int *error = nullptr);
    int closedev(int fd);
    /// Reads sector @p sector into the 512 bytes at @p buffer; the buffer is left as it was on failure.
    int readdev(int fd, unsigned char *buffer, int sector);
    int writedev(int fd, unsigned char *buffer, int sector);
    /**
     * Writes the 512 bytes at @p command to sector @p sector and reads the sector back into
     * @p reply, in one request: the service retries up to @p attempts times (at most
     * QIPC_EXCHANGE_MAX_ATTEMPTS), pausing after each failed attempt, until the sector reads
     * back answered. 512 with the answered sector in @p reply (left as it was otherwise), or -1.
     * @p attemptsUsed: the attempts the service made, each failed one already paused for; 0
     * when the exchange itself failed (no service, no reply in time, malformed reply).
     */
    int exchangedev(int fd, const unsigned char *command, unsigned char *reply, int sector, int attempts,
                    int *attemptsUsed);
    int closealldev();
    /// Asks the service to re-probe the whole disk of @p fd (SCSI rescan, partition table).
    int reprobedev(int fd);
    /// @p ipv4 with the first dotted octet in the most significant byte.
    int arpDelete(quint32 ipv4);
    int addIPtoRoute(quint32 ipv4, const QString &interfaceName);

    QIPCClient *client() const { return m_client.get(); }
    /// Any thread: the start-up wait is over (the service connected and was greeted, or the wait ended).
    bool startupDone() const { return m_startupDone.load(); }
    /// The program's exit: the start-up waits no longer for the service, nor greets one that comes now
    /// (startupDone() follows at once, or once a greeting under way is answered).
    void abandonStartup();

private:
    static constexpr int ExchangeFailed = -1;
    /// Results below this value report a failure, followed by the service's message.
    enum class FailsBelow { Zero = 0, One = 1 };

    void startup(quint32 waitMs);
    /// One command whose reply is an int32 result, then a failure message of type Message.
    template<typename Message>
    int command(quint32 cmdId, const QByteArray &payload, unsigned long timeoutMs, FailsBelow threshold,
                const char *failurePrefix);
    /// Sends @p payload; false (and a failure) when the exchange failed or the reply was empty.
    bool exchange(quint32 cmdId, const QByteArray &payload, unsigned long timeoutMs, QByteArray &reply);

    std::unique_ptr<QIPCClient> m_client;
    std::unique_ptr<QThread> m_startupThread;
    std::atomic<bool> m_startupDone { false };
    std::atomic<bool> m_startupAbandoned { false };
};

/// The application's one helper, created at start-up before the device facade.
extern QIPCRAIDHelper *pIPCHelper;
