#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

/// "https://host:port/path" (or http), the port from the setting @p portKey, else 443 or 80.
QString updateEndpointUrl(const QString &host, const QString &path, bool ssl, const QString &portKey);

/// One request of an update check: address, method, variables, headers, time-out.
class CheckUpdateRequestInput
{
public:
    enum VariableLayout { Undecided = 0, InQuery = 1, InFormBody = 2 };

    CheckUpdateRequestInput(QString url, QString method, bool ssl, QEventLoop *loop);

    void initialize();
    void add_var(const QString &name, const QString &value);
    void add_raw_header(const QString &name, const QString &value);
    void set_agent_name(const QString &name);
    /// Only a positive value replaces the time-out; -1 (the default) waits for ever.
    void set_timeout_msec(int milliseconds);

    bool ssl = false;
    QString url;
    QString method;
    QString agentName;
    int variableLayout = Undecided;
    QMap<QString, QString> variables;
    QMap<QString, QString> rawHeaders;
    QEventLoop *eventLoop = nullptr;
    int timeoutMs = -1;
    /// A release description is a few kilobytes: a longer answer is refused before it
    /// fills the memory or the cache.
    static constexpr qint64 DefaultReplyLimit = 4 * 1024 * 1024;
    qint64 replyLimit = DefaultReplyLimit;
};

/**
 * Sends one update-check request and waits for its answer in a local event loop on the
 * calling thread (always a check's own thread, never the GUI thread).
 *
 * TLS is always verified, at TLS 1.2 or later: a certificate the system does not trust
 * fails with QNetworkReply::SslHandshakeFailedError. Plain HTTP is allowed only to this
 * computer (the test server); elsewhere it fails without sending anything.
 */
class CheckUpdateWorker : public QObject
{
    Q_OBJECT

public:
    /// Error of an answer longer than the input's replyLimit.
    static constexpr int ReplyTooLarge = 98;
    /// How often a waiting request looks whether its thread was interrupted.
    static constexpr int kInterruptionPollMs = 50;

    explicit CheckUpdateWorker(QObject *parent = nullptr);

    /// Sends the request and waits; returns the QNetworkReply error, 0 for success.
    int execute(CheckUpdateRequestInput *input);
    int wait_for_finished(QNetworkReply *reply, int timeout, qint64 replyLimit = 0);

    QByteArray response;
    int error = 0;
    QString errorText;
    int httpStatus = 200;
    /// For the log after "failed(N)", where N alone does not say what happened (": the answer passed
    /// its bound of N bytes"); empty otherwise.
    QString logNote;

    /// Whether a request to @p url may leave the program: https anywhere, http only to loopback.
    static bool isAllowedUrl(const QUrl &url);
    /// The calling thread was asked to stop (QThread::requestInterruption(): the program ends); a
    /// request then ends at once with QNetworkReply::OperationCanceledError.
    static bool isInterrupted();
    /// Hosts under ".invalid" name no server: the update servers before they are configured.
    /// They fail at once, without asking the name service.
    static bool isUnconfiguredHost(const QString &host);

private:
    QNetworkAccessManager *manager = nullptr;
    QNetworkReply *currentReply = nullptr;
};
