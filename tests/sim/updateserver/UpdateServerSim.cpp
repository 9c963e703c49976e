#include "UpdateServerSim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutexLocker>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <zlib.h>

namespace UpdateSim {

namespace {

/// The content type a file at @p path is served with.
QByteArray contentTypeOf(const QString &path)
{
    return path.endsWith(QLatin1String(".xml")) ? QByteArray("application/xml") : Route().contentType;
}

} // namespace

UpdateServerSim::UpdateServerSim(QObject *parent)
    : QTcpServer(parent)
{
}

bool UpdateServerSim::start(quint16 port)
{
    return listen(QHostAddress::LocalHost, port);
}

void UpdateServerSim::setTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

void UpdateServerSim::setRoute(const QString &path, const Route &route)
{
    QMutexLocker locker(&m_lock);
    m_routes.insert(path, route);
}

void UpdateServerSim::setFile(const QString &path, const QByteArray &body, int status)
{
    Route route;
    route.status = status;
    route.body = body;
    route.contentType = contentTypeOf(path);
    setRoute(path, route);
}

void UpdateServerSim::serveFolder(const QString &folder)
{
    QMutexLocker locker(&m_lock);
    m_folder = QDir(folder).absolutePath();
}

bool UpdateServerSim::readFolderFile(const QString &folder, const QString &path, QByteArray &body)
{
    if (folder.isEmpty())
        return false;
    const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
    const QString file = QDir::cleanPath(folder + QLatin1Char('/') + decoded);
    if (!file.startsWith(folder + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return false;
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    body = source.readAll();
    return true;
}

QString UpdateServerSim::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls() ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(serverPort());
}

QList<RecordedRequest> UpdateServerSim::requests() const
{
    QMutexLocker locker(&m_lock);
    return m_requests;
}

int UpdateServerSim::requestCount(const QString &path) const
{
    int count = 0;
    for (const RecordedRequest &request : requests())
        count += request.path == path.toUtf8() ? 1 : 0;
    return count;
}

qint64 UpdateServerSim::generatedBytesSent(const QString &path) const
{
    QMutexLocker locker(&m_lock);
    return m_generatedSent.value(path);
}

int UpdateServerSim::closedByClient(const QString &path) const
{
    QMutexLocker locker(&m_lock);
    return m_closedByClient.value(path);
}

void UpdateServerSim::sendGenerated(QTcpSocket *socket, const QByteArray &head, const Route &route,
                                    const QString &path)
{
    const bool endless = route.generatedBytes == kEndless;
    const bool chunked = endless || route.fault == Fault::Chunked;
    const QByteArray announced = chunked && route.announcedBytes >= 0
        ? "Content-Length: " + QByteArray::number(route.announcedBytes) + "\r\n"
        : QByteArray();
    socket->write(head + announced
                  + (chunked ? QByteArray("Transfer-Encoding: chunked\r\n\r\n")
                             : "Content-Length: " + QByteArray::number(route.generatedBytes) + "\r\n\r\n"));
    auto left = std::make_shared<qint64>(route.generatedBytes);
    auto done = std::make_shared<bool>(false);
    auto sent = std::make_shared<qint64>(0);
    // Whatever ends the connection before the body's end is the client's doing: this side only
    // closes after the last piece.
    connect(socket, &QTcpSocket::disconnected, this, [this, done, sent, path] {
        if (*done)
            return;
        *done = true;
        {
            QMutexLocker locker(&m_lock);
            ++m_closedByClient[path];
        }
        emit clientClosed(path, *sent);
    });
    // Only a little waits in the socket's own buffers, so what went out is what the client took.
    // Over TLS that includes what is encrypted and not yet handed to the connection: a TLS socket
    // reports its plain bytes written as soon as it has encrypted them.
    auto *secure = qobject_cast<QSslSocket *>(socket);
    auto waiting = [socket, secure] {
        return socket->bytesToWrite() + (secure ? secure->encryptedBytesToWrite() : 0);
    };
    auto pump = [this, socket, left, done, sent, endless, chunked, path, waiting] {
        constexpr int kPiece = 64 * 1024;
        if (*done || socket->state() != QAbstractSocket::ConnectedState)
            return;
        while ((endless || *left > 0) && waiting() < kPiece) {
            const QByteArray data(int(endless ? kPiece : qMin<qint64>(kPiece, *left)), 'g');
            socket->write(chunked ? QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n" : data);
            if (!endless)
                *left -= data.size();
            *sent += data.size();
            QMutexLocker locker(&m_lock);
            m_generatedSent[path] += data.size();
        }
        if (!endless && *left == 0) {
            *done = true;
            if (chunked)
                socket->write("0\r\n\r\n");
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    if (secure)
        connect(secure, &QSslSocket::encryptedBytesWritten, socket, pump);
    pump();
}

UpdateServerThread::UpdateServerThread(const QSslCertificate &certificate, const QSslKey &key, quint16 port)
    : m_server(new UpdateServerSim)
{
    if (!certificate.isNull())
        m_server->setTls(certificate, key);
    m_server->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_server, [this, port] { m_started = m_server->start(port); }, Qt::BlockingQueuedConnection);
}

UpdateServerThread::~UpdateServerThread()
{
    QMetaObject::invokeMethod(
        m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void UpdateServerSim::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (tls()) {
        auto *secure = new QSslSocket(this);
        if (!secure->setSocketDescriptor(descriptor)) {
            delete secure;
            return;
        }
        secure->setLocalCertificate(m_certificate);
        secure->setPrivateKey(m_key);
        secure->setPeerVerifyMode(QSslSocket::VerifyNone);
        secure->startServerEncryption();
        socket = secure;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }
    auto *buffer = new QByteArray;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (buffer->contains("\r\n\r\n") && !buffer->isEmpty()) {
            const QByteArray request = *buffer;
            buffer->clear();
            answer(socket, request);
        }
    });
}

Route UpdateServerSim::takeRoute(const QByteArray &path)
{
    const QString key = QString::fromUtf8(path);
    Route route;
    bool routed = false;
    QString folder;
    {
        QMutexLocker locker(&m_lock);
        folder = m_folder;
        auto it = m_routes.find(key);
        if (it != m_routes.end()) {
            routed = true;
            route = *it;
            if (it->silentFirst > 0) {
                --it->silentFirst;
                route.fault = Fault::Silence;
            }
        }
    }
    // Files are read unlocked: a large one holds up no other connection, nor the test's tables.
    if (!routed) {
        if (readFolderFile(folder, key, route.body)) {
            route.contentType = contentTypeOf(key);
            return route;
        }
        Route missing;
        missing.status = 404;
        missing.body = "not found";
        return missing;
    }
    if (!route.folderFile.isEmpty() && !readFolderFile(folder, route.folderFile, route.body))
        route.body.clear();
    return route;
}

void UpdateServerSim::answer(QTcpSocket *socket, const QByteArray &request)
{
    const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    RecordedRequest recorded;
    recorded.method = first.value(0);
    recorded.path = first.value(1);
    const int query = recorded.path.indexOf('?');
    const QByteArray routePath = query >= 0 ? recorded.path.left(query) : recorded.path;
    for (int index = 1; index < lines.size(); ++index) {
        const int colon = lines.at(index).indexOf(':');
        if (colon > 0)
            recorded.headers.insert(lines.at(index).left(colon).trimmed().toLower(),
                                    lines.at(index).mid(colon + 1).trimmed());
    }
    {
        QMutexLocker locker(&m_lock);
        m_requests.append(recorded);
    }

    const Route route = takeRoute(routePath);
    if (route.fault == Fault::Silence)
        return;
    if (route.fault == Fault::Close) {
        socket->disconnectFromHost();
        return;
    }

    auto send = [this, socket, route, head = recorded.method == "HEAD", path = QString::fromUtf8(routePath)] {
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status)
            + " Status\r\nContent-Type: " + route.contentType + "\r\nConnection: close\r\n";
        if ((route.generatedBytes > 0 || route.generatedBytes == kEndless) && !head) {
            sendGenerated(socket, reply, route, path);
            return;
        }
        const QByteArray body = head ? QByteArray() : route.body;
        if (route.fault == Fault::Chunked) {
            reply += "Transfer-Encoding: chunked\r\n\r\n";
            if (!body.isEmpty())
                reply += QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
            reply += "0\r\n\r\n";
            socket->write(reply);
            socket->disconnectFromHost();
            return;
        }
        if (route.fault == Fault::Gzip || route.fault == Fault::GzipUnsaid) {
            const QByteArray packed = gzip(body);
            if (route.fault == Fault::Gzip)
                reply += "Content-Encoding: gzip\r\n";
            socket->write(reply + "Content-Length: " + QByteArray::number(packed.size()) + "\r\n\r\n"
                          + packed);
            socket->disconnectFromHost();
            return;
        }
        reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n\r\n";
        if (route.fault == Fault::Drip) {
            socket->write(reply);
            auto *pace = new QTimer(socket);
            pace->setInterval(qMax(1, 1000 / qMax(1, route.dripBytesPerSecond)));
            auto sent = std::make_shared<int>(0);
            QObject::connect(pace, &QTimer::timeout, socket, [socket, pace, body, sent] {
                if (*sent >= body.size()) {
                    pace->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid((*sent)++, 1));
            });
            pace->start();
            return;
        }
        if (route.fault == Fault::Truncate || route.fault == Fault::Stall) {
            socket->write(reply + body.left(body.size() / 2));
            if (route.fault == Fault::Truncate)
                socket->disconnectFromHost();
            return;
        }
        socket->write(reply + body);
        socket->disconnectFromHost();
    };
    if (route.fault == Fault::Delay)
        QTimer::singleShot(route.delayMs, socket, send);
    else
        send();
}

QByteArray gzip(const QByteArray &data)
{
    z_stream stream {};
    // 15 bits of window, +16: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray packed(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = uInt(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(done ? int(stream.total_out) : 0);
    deflateEnd(&stream);
    return packed;
}

bool makeTestCertificate(const QString &folder, QSslCertificate &certificate, QSslKey &key, QString *error)
{
    const QString certPath = folder + QStringLiteral("/server.crt");
    const QString keyPath = folder + QStringLiteral("/server.key");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                    QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"),
                    QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath });
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("openssl failed: %1")
                         .arg(QString::fromLocal8Bit(openssl.readAllStandardError()));
        return false;
    }
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the made certificate");
        return false;
    }
    certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    return !certificate.isNull() && !key.isNull();
}

} // namespace UpdateSim
