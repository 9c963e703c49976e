#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

namespace UpdateSim {

/// How the server misbehaves on one path.
enum class Fault {
    None,
    Silence, ///< reads the request, never answers
    Delay, ///< answers after delayMs
    Truncate, ///< promises the whole body, sends half, closes
    Stall, ///< promises the whole body, sends half, then nothing
    Chunked, ///< no length: chunked transfer
    Close, ///< closes the connection without answering
};

struct Route
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/octet-stream";
    Fault fault = Fault::None;
    int delayMs = 0;
    /// Answers this many requests with status 408-like silence (Fault::Silence) before
    /// answering normally: a time-out, then success.
    int silentFirst = 0;
};

struct RecordedRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; ///< names in lower case
};

/**
 * A small HTTP/1.1 (optionally HTTPS) server on loopback that serves release
 * descriptions, packages and installers from a table of paths, records every request
 * and injects faults per path. One connection answers one request.
 */
class UpdateServerSim : public QTcpServer
{
    Q_OBJECT

public:
    explicit UpdateServerSim(QObject *parent = nullptr);

    /// Listens on 127.0.0.1; port 0 picks a free one.
    bool start(quint16 port = 0);
    void setTls(const QSslCertificate &certificate, const QSslKey &key);
    bool tls() const { return !m_certificate.isNull(); }

    void setRoute(const QString &path, const Route &route);
    void setFile(const QString &path, const QByteArray &body, int status = 200);
    /// Serves every file below @p folder under its relative path.
    void serveFolder(const QString &folder);

    QString baseUrl() const;
    QList<RecordedRequest> requests() const;
    int requestCount(const QString &path) const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void answer(class QTcpSocket *socket, const QByteArray &request);
    Route takeRoute(const QByteArray &path);

    mutable QMutex m_lock;
    QMap<QString, Route> m_routes;
    QList<RecordedRequest> m_requests;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

/// Makes a self-signed certificate for "localhost" and 127.0.0.1 with the openssl tool.
/// Returns false (with @p error) when openssl is missing or fails.
bool makeTestCertificate(const QString &folder, QSslCertificate &certificate, QSslKey &key, QString *error);

} // namespace UpdateSim
