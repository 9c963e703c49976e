// The HTTP worker, the streamed transfers, the wear rules and the text helpers.

#include "CtTestSupport.h"
#include "HttpRequestWorker.h"
#include "TestMain.h"
#include "smart.h"

#include <QNetworkReply>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

/// A TLS server with a self-signed certificate answering every request with 200.
class SelfSignedServer : public QTcpServer
{
public:
    SelfSignedServer(const QSslCertificate &certificate, const QSslKey &key)
        : m_certificate(certificate)
        , m_key(key)
    {
    }

protected:
    // Takes the raw descriptor itself, so the connection becomes a TLS socket instead of the plain
    // one QTcpServer would queue. The socket is a child of the server and is freed with it at the
    // latest.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        // Certificate and key have to be in place before startServerEncryption, which begins the
        // handshake with them.
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The signal reports decrypted data, so this answer goes out only to a client that
        // completed the handshake and sent its request.
        connect(socket, &QSslSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 22\r\n\r\n<r><model>x</model></r>");
        });
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace

using namespace EnclosureSimulation;

// The network tests each start their own simulated enclosure on the loopback address, send
// requests through a worker, and check both ends: what the worker reports and what the enclosure
// recorded. The remaining tests call conversion and rule functions directly and need no server. A
// slot ending in _data fills the table for the slot of the same name.
class TestCtHttp : public QObject
{
    Q_OBJECT

private slots:
    void queryAndFormEncoding();
    void timeoutGives408();
    void abortIsNeverParsed();
    void replyPastItsBoundFails();
    void unannouncedReplyIsReadOnlyToItsBound_data();
    void unannouncedReplyIsReadOnlyToItsBound();
    void drippingReplyEndsAtTheTotalDeadline_data();
    void drippingReplyEndsAtTheTotalDeadline();
    void multipartBodyCarriesVarsThenFiles();
    void streamedUpload();
    void uploadWithoutFileSendsNothing();
    void progressCallbacks();
    void httpsRejectsSelfSignedCertificate();
    void upFileStreamsHeadPartAndTail();
    void chunkLimitOfLargeFile();
    void downloadReplacesOnlyOnSuccess();
    void downloadLargerThanReadBuffer();
    void proxyRecord_data();
    void proxyRecord();
    void watchdogVerdict_data();
    void watchdogVerdict();
    void midnightReference();
    void maskSecrets_data();
    void maskSecrets();
    void wearRules_data();
    void wearRules();
    void vendorCodeIsBoundsChecked();
    void textConversions();

private:
    QString url(const EnclosureSimThread &server, const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(QLatin1String(path));
    }
    /// Sends one request to the sign-in page as @p transfer ("execute", "upload" or "download").
    int runTransfer(HttpRequestWorker &worker, const EnclosureSimThread &server, const QString &transfer,
                    int timeoutMs, const QTemporaryDir &dir) const;
};

namespace {
/// The most a TCP socket's buffer of @p kind ("tcp_rmem", "tcp_wmem") grows to here: the last of its three
/// figures; 32 MiB where it cannot be read.
qint64 socketBufferMax(const char *kind)
{
    QFile file(QStringLiteral("/proc/sys/net/ipv4/") + QLatin1String(kind));
    const QList<QByteArray> figures
        = file.open(QIODevice::ReadOnly) ? file.readAll().simplified().split(' ') : QList<QByteArray>();
    bool ok = false;
    // ok stays false when the file cannot be opened, does not hold three figures or ends in
    // something other than a number; each of these leads to the fallback below.
    const qint64 most = figures.size() == 3 ? figures.last().toLongLong(&ok) : 0;
    return ok ? most : qint64(32) << 20;
}
} // namespace

// Sends the same request by each of the three ways, so that the tests of shared limits differ in
// nothing but the transfer. A name other than "upload" or "download" runs execute. It returns the
// worker's result, or -1 when the file to upload cannot be written.
int TestCtHttp::runTransfer(HttpRequestWorker &worker, const EnclosureSimThread &server,
                            const QString &transfer, int timeoutMs, const QTemporaryDir &dir) const
{
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    // The row without a time-out passes -1, which is also what a new input holds.
    input.set_timeout_msec(timeoutMs);
    if (transfer == QLatin1String("upload")) {
        QFile file(dir.filePath(QStringLiteral("image.img")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(1000, 'i')) != 1000)
            return -1;
        // Closing flushes the 1000 bytes to disk before the worker opens the file by its name.
        file.close();
        input.add_file(QStringLiteral("f"), file.fileName(), QString(), QString(), 1000, 0, false);
        return worker.upload(&input, QStringLiteral("s"), false);
    }
    if (transfer == QLatin1String("download"))
        return worker.download(&input, 0, 0, nullptr, nullptr, dir.filePath(QStringLiteral("answer.xml")));
    return worker.execute(&input);
}

void TestCtHttp::queryAndFormEncoding()
{
    EnclosureSimThread server;
    HttpRequestInput get(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("GET"), false);
    get.add_var(QStringLiteral("a"), QStringLiteral("x y"));
    get.add_var(QStringLiteral("b"), QStringLiteral("1&2"));
    HttpRequestWorker worker;
    QCOMPARE(worker.execute(&get), 0);
    // execute writes the finished query back into the input's url. The ampersand inside the value
    // becomes %26, so b=1%262 reads as "1&2" and not as the start of another variable.
    QVERIFY(get.url.endsWith(QLatin1String("?a=x%20y&b=1%262")));
    const RecordedRequest sent = server.sim()->requests().last();
    // The enclosure's decoded view has to give back the values as they were added, which shows
    // that both sides agree on the encoding.
    QCOMPARE(sent.var(QStringLiteral("a")), QStringLiteral("x y"));
    QCOMPARE(sent.var(QStringLiteral("b")), QStringLiteral("1&2"));

    HttpRequestInput plain(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("GET"), false);
    worker.execute(&plain);
    // Without variables, no bare question mark is left at the end of the address.
    QVERIFY(!plain.url.contains(QLatin1Char('?')));

    HttpRequestInput post(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    QCOMPARE(worker.execute(&post), 0);
    // A POST without variables still announces a length of 0 and the form type, instead of leaving
    // the headers out.
    const RecordedRequest empty = server.sim()->requests().last();
    QCOMPARE(empty.headers.value("content-length"), QByteArray("0"));
    QCOMPARE(empty.headers.value("content-type"),
             QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
    QCOMPARE(empty.headers.value("user-agent"), QByteArray("Zelk Marlet"));
    // The worker is reused, and its result fields describe the latest request, here the empty
    // POST.
    QCOMPARE(worker.http_status, 200);
    QVERIFY(worker.response_body.contains("<model>"));
}

void TestCtHttp::timeoutGives408()
{
    EnclosureSimThread server;
    server.sim()->injectFault({ Fault::Silence, 0, QString(), 1 });
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    input.set_timeout_msec(0); // ignored
    // Zero does not overwrite the field; it keeps the -1 that stands for no time-out.
    QCOMPARE(input.timeout_msec, -1);
    input.set_timeout_msec(200);
    HttpRequestWorker worker;
    // The returned code is the worker's own, while http_status is set to 408 although the silent
    // enclosure sent no status at all. A caller looking at either one sees the time-out.
    QCOMPARE(worker.execute(&input), int(HttpRequestWorker::TimeoutError));
    QCOMPARE(worker.http_status, 408);
    QVERIFY(worker.response_body.isEmpty());
}

void TestCtHttp::abortIsNeverParsed()
{
    EnclosureSimThread server;
    // The two-second delay keeps the answer well behind the abort at 100 ms, so the request is
    // still waiting when it is cancelled.
    server.sim()->injectFault({ Fault::Delay, 2000, QString(), 1 });
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    HttpRequestWorker worker;
    // Armed before execute, which blocks until the request ends; the timer fires from the event
    // loop that execute runs while it waits.
    QTimer::singleShot(100, &worker, &HttpRequestWorker::abort);
    QCOMPARE(worker.execute(&input), int(HttpRequestWorker::CancelledError));
    // A cancelled request leaves status 0, which tells it from a time-out with its 408.
    QCOMPARE(worker.http_status, 0);
    QVERIFY(worker.response_body.isEmpty());
}

void TestCtHttp::replyPastItsBoundFails()
{
    // A peer's answer is held only up to the request's bound: past it the request fails
    // and keeps nothing, whether the answer is read into memory or into a file.
    EnclosureSimThread server;
    const int padding = int(HttpRequestWorker::DefaultReplyLimit);
    // Spaces as many as the limit has bytes are put before the closing tag. With the original text
    // added, the body is certain to exceed the limit, yet it stays well-formed XML, so its size is
    // the one reason to refuse it.
    Fault padded = Fault::rewrite(QStringLiteral("</QDocRoot>"),
                                  QString(padding, QLatin1Char(' ')) + QStringLiteral("</QDocRoot>"),
                                  QStringLiteral("authLogin"));
    // Two replies are padded: one for the request that must fail and one for the request with the
    // raised limit.
    padded.count = 2;
    server.sim()->injectFault(padded);
    HttpRequestWorker worker;
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    QCOMPARE(worker.execute(&input), int(HttpRequestWorker::ReplyTooLarge));
    QCOMPARE(worker.http_status, 0);
    QVERIFY(worker.response_body.isEmpty());
    QVERIFY(worker.error_text.contains(QString::number(HttpRequestWorker::DefaultReplyLimit)));

    HttpRequestInput roomy(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    // The limit belongs to the worker, not to the request, and holds until it is set again.
    // Doubled, it has room for the padding and the original body together.
    worker.reply_limit = 2 * HttpRequestWorker::DefaultReplyLimit;
    QCOMPARE(worker.execute(&roomy), 0);
    QVERIFY(worker.response_body.size() > padding);

    server.sim()->withState([&](EnclosureSim &s) { s.deviceLog = QByteArray(1 << 20, 'L'); });
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("log.zip"));
    HttpRequestInput log(url(server, "/cgi-bin/hwtest/dvk_dump_log.cgi"), QStringLiteral("GET"), false);
    // This page wants credentials; without them it answers 401, as the download test shows, and
    // the limit would not be put to the test.
    log.set_auth_basic(QStringLiteral("admin"), QStringLiteral("vomtelik"));
    // 64 KiB against a log of 1 MiB, so the limit is passed after a sixteenth of the body.
    worker.reply_limit = 65536;
    QCOMPARE(worker.download(&log, 0, 0, nullptr, nullptr, target), int(HttpRequestWorker::ReplyTooLarge));
    // The directory has to be empty: neither the target nor a partly written temporary file may
    // stay behind.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestCtHttp::unannouncedReplyIsReadOnlyToItsBound_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::newRow("in memory") << "execute";
    QTest::newRow("upload's answer") << "upload";
    QTest::newRow("into a file") << "download";
}

void TestCtHttp::unannouncedReplyIsReadOnlyToItsBound()
{
    // A chunked answer announces no length: the bound holds by what is read, so the enclosure
    // gets little more than the bound through the connection before the request fails.
    QFETCH(QString, transfer);
    EnclosureSimThread server;
    server.sim()->injectFault({ Fault::Flood, 256, QStringLiteral("authLogin"), 1 });
    // Qt takes a reply's read buffer size only once its request has started, from the client's event loop:
    // until then its network thread reads whatever comes. The padding follows once that loop has turned
    // (the second hop runs behind what the request posted), so what went out does not depend on how soon
    // this thread ran again.
    server.sim()->withState([](EnclosureSim &s) { s.floodsHeld = true; });
    // Queued before the transfer starts, because runTransfer blocks; both hops are run by the
    // event loop inside it. Without the release the padding would stay held back.
    QMetaObject::invokeMethod(
        this,
        [this, &server] {
            QMetaObject::invokeMethod(
                this, [&server] { server.sim()->releaseFloods(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTemporaryDir dir;
    HttpRequestWorker worker;
    worker.reply_limit = 1 << 20;
    // The 20-second time-out is only a backstop. The limit of 1 MiB has to end the request, and a
    // time-out would show up as a different code.
    QCOMPARE(runTransfer(worker, server, transfer, 20000, dir), int(HttpRequestWorker::ReplyTooLarge));
    QCOMPARE(worker.http_status, 0);
    QVERIFY(worker.response_body.isEmpty());
    // Only the download writes this file; for the other two transfers the check holds by itself.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("answer.xml"))));
    qint64 sent = 0;
    server.sim()->withState([&](EnclosureSim &s) { sent = s.floodSent; });
    // The bound, the reply's read buffer, and the most the kernel buffers on either side of the connection
    // (its receive and send buffers grow with the pace, up to these); the whole answer is 256 MiB.
    const qint64 allowed = worker.reply_limit + HttpRequestWorker::ReadBufferBytes
        + socketBufferMax("tcp_rmem") + socketBufferMax("tcp_wmem") + (qint64(4) << 20);
    // If neither kernel figure can be read, each counts as 32 MiB. The allowance is then 1 + 32 +
    // 32 + 4 = 69 MiB plus the read buffer, still far below the whole answer, so a worker that
    // read everything would be caught.
    QVERIFY2(sent < allowed,
             qPrintable(QStringLiteral("%1 bytes went out, %2 allowed").arg(sent).arg(allowed)));
}

void TestCtHttp::drippingReplyEndsAtTheTotalDeadline_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("in memory, no time-out") << "execute" << -1;
    // The time-out of silence is 10 seconds and the bytes come much closer together, so it cannot
    // be what ends the transfer.
    QTest::newRow("upload, time-out of silence") << "upload" << 10000;
    QTest::newRow("download, time-out of silence") << "download" << 10000;
}

void TestCtHttp::drippingReplyEndsAtTheTotalDeadline()
{
    // A byte every half second is never silent for long, yet the request ends at its total deadline,
    // not a minute later with the whole answer.
    QFETCH(QString, transfer);
    QFETCH(int, timeoutMs);
    EnclosureSimThread server;
    server.sim()->injectFault({ Fault::Slow, 2, QStringLiteral("authLogin"), 1 });
    QTemporaryDir dir;
    HttpRequestWorker worker;
    // This deadline runs from the start of the request and is not extended by arriving bytes,
    // unlike the time-out of silence.
    worker.total_deadline_msec = 300;
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(runTransfer(worker, server, transfer, timeoutMs, dir), int(HttpRequestWorker::TimeoutError));
    // Deliberately loose, so that a loaded machine passes, but shorter than the minute the whole
    // answer would take.
    QVERIFY2(elapsed.elapsed() < 30000, qPrintable(QString::number(elapsed.elapsed())));
    // Running past the total deadline is reported just as silence is, with the same code and
    // status, and the bytes received so far are dropped.
    QCOMPARE(worker.http_status, 408);
    QVERIFY(worker.response_body.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("answer.xml"))));
}

void TestCtHttp::multipartBodyCarriesVarsThenFiles()
{
    EnclosureSimThread server;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("payload");
    file.close();
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    input.add_var(QStringLiteral("first"), QStringLiteral("1"));
    input.add_var(QStringLiteral("second"), QStringLiteral("two"));
    // The quote and the line break in the display name would end the quoted file name or start a
    // new header line within the part. They are removed, and x"\r\ny.bin arrives as xy.bin.
    input.add_file(QStringLiteral("f"), file.fileName(), QStringLiteral("x\"\r\ny.bin"), QString(), 7, 0,
                   false);
    // A file that does not exist is left out of the body and does not fail the request: the call
    // below still returns 0. The upload method is stricter and refuses an unusable file.
    input.add_file(QStringLiteral("g"), dir.filePath(QStringLiteral("missing")), QString(), QString(), 0, 0,
                   false);
    HttpRequestWorker worker;
    QCOMPARE(worker.execute(&input), 0);
    // The test does not choose the layout; it is set while the request is built, because files
    // were added.
    QCOMPARE(input.body_layout, int(HttpRequestInput::LayoutMultipart));
    const RecordedRequest sent = server.sim()->requests().last();
    // The whole list is compared, so the order of the variables counts, and a trace of the missing
    // file among them would fail the test.
    QCOMPARE(sent.varNames(), (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
    QCOMPARE(sent.uploadName, QStringLiteral("xy.bin"));
    QCOMPARE(sent.uploadData, QByteArray("payload"));
}

void TestCtHttp::streamedUpload()
{
    EnclosureSimThread server;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("image.img")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10, 'q'));
    file.close();
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    input.add_var(QStringLiteral("sid"), QStringLiteral("abc"));
    input.add_var(QStringLiteral("apply"), QStringLiteral("1"));
    input.add_file(QStringLiteral("fileToUpload"), file.fileName(), QString(),
                   QStringLiteral("application/octet-stream"), 10, 0, false);
    HttpRequestWorker worker;
    // The second argument names a closing form field, which the enclosure receives with the value
    // "Submit Query". It may equal the name of the file field, as it does here.
    QCOMPARE(worker.upload(&input, QStringLiteral("fileToUpload"), false), 0);
    // Unlike execute with its multipart body, upload puts the variables into the query, in the
    // order they were added.
    QVERIFY(input.url.endsWith(QLatin1String("?sid=abc&apply=1")));
    const RecordedRequest sent = server.sim()->requests().last();
    // No display name was given, so the last part of the file's path is used.
    QCOMPARE(sent.uploadName, QStringLiteral("image.img"));
    QCOMPARE(sent.uploadData, QByteArray(10, 'q'));
    QCOMPARE(sent.var(QStringLiteral("fileToUpload")), QStringLiteral("Submit Query"));
    QCOMPARE(worker.stop_reason, 0u);
}

void TestCtHttp::httpsRejectsSelfSignedCertificate()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // The test depends on the machine: without TLS in Qt or without the tool it is skipped, not
    // failed.
    if (openssl.isEmpty() || !QSslSocket::supportsSsl())
        QSKIP("no TLS support or no openssl tool to make a certificate");
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    QProcess tool;
    // The certificate is made afresh for the run and goes with the temporary directory. The option
    // -nodes leaves the key without a passphrase, so that QSslKey can read it below.
    tool.start(openssl,
               { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath,
                 QStringLiteral("-out"), certPath, QStringLiteral("-days"), QStringLiteral("1"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1") });
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        QSKIP("openssl could not make a certificate");
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    // Both constructors read from the open files, and the server keeps its own copies, so the
    // files are not needed after this.
    SelfSignedServer server(QSslCertificate(&certFile, QSsl::Pem), QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    QVERIFY(server.listen(QHostAddress::LocalHost));

    HttpRequestInput input(
        QStringLiteral("https://127.0.0.1:%1/cgi-bin/authLogin.cgi").arg(server.serverPort()),
        QStringLiteral("POST"), true);
    input.set_timeout_msec(10000);
    HttpRequestWorker worker;
    // Here the result is Qt's own error code, passed on unchanged. The status stays 0 because the
    // handshake fails before any HTTP is exchanged.
    QCOMPARE(worker.execute(&input), int(QNetworkReply::SslHandshakeFailedError));
    QCOMPARE(worker.http_status, 0);

    // The same server is tried through the client library, which reports the refused certificate
    // as its general network error.
    zelkCTManager client(QStringLiteral("127.0.0.1"), server.serverPort(), QString(), true, QString());
    QCOMPARE(client.checkAlive(10000), int(zelkCTManager::NetworkError));
}

namespace {
// Receives what the callback sees and tells it how to answer, so one callback serves both the
// accepting and the refusing upload.
struct ProgressLog
{
    QList<QPair<uint, uint>> calls; ///< (running, starting)
    // Returned from the starting call; 0 lets the upload go on, and any other value stops it.
    uint refuseStart = 0;
};

unsigned int logProgress(qint64, qint64, qint64, qint64, unsigned int running, unsigned int starting, void *,
                         void *, const void *user)
{
    // The worker passes the pointer through as const. Casting that away is valid because the logs
    // in the test are not const objects themselves.
    auto *log = static_cast<ProgressLog *>(const_cast<void *>(user));
    log->calls.append(qMakePair(running, starting));
    return starting ? log->refuseStart : 0;
}
} // namespace

void TestCtHttp::progressCallbacks()
{
    EnclosureSimThread server;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("image.img")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'p'));
    file.close();
    // Builds a new input for each upload, because a request writes its finished address back into
    // the one it is given.
    auto input = [&] {
        HttpRequestInput in(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
        in.add_file(QStringLiteral("f"), file.fileName(), QString(), QString(), 4096, 0, false);
        return in;
    };
    ProgressLog log;
    HttpRequestWorker worker;
    HttpRequestInput first = input();
    QCOMPARE(worker.upload(&first, QStringLiteral("s"), false, &logProgress, &log), 0);
    // Just the opening and the closing call are certain. How many come between depends on how the
    // data is sent, so the test sets no exact count.
    QVERIFY(log.calls.size() >= 2);
    // The first call has both flags set and the last has neither, so a callback can open its
    // display on the first and close it on the last.
    QCOMPARE(log.calls.first(), qMakePair(1u, 1u));
    QCOMPARE(log.calls.last(), qMakePair(0u, 0u));

    // A starting call that refuses stops the upload before anything is sent.
    server.sim()->clearRequests();
    ProgressLog refusing;
    refusing.refuseStart = 9;
    HttpRequestInput second = input();
    QCOMPARE(worker.upload(&second, QStringLiteral("s"), false, &logProgress, &refusing),
             int(HttpRequestWorker::CancelledError));
    // The callback's own value is kept in stop_reason, so the caller can tell why it stopped,
    // while the return value says only that the upload was cancelled.
    QCOMPARE(worker.stop_reason, 9u);
    QVERIFY(server.sim()->requests().isEmpty());
}

void TestCtHttp::uploadWithoutFileSendsNothing()
{
    EnclosureSimThread server;
    HttpRequestInput input(url(server, "/cgi-bin/authLogin.cgi"), QStringLiteral("POST"), false);
    HttpRequestWorker worker;
    // No file and an unreadable file have separate codes. Both are found before a connection is
    // made, as the empty list of requests at the end confirms.
    QCOMPARE(worker.upload(&input, QStringLiteral("s"), false), int(HttpRequestWorker::UnusableRequest));
    input.add_file(QStringLiteral("f"), QStringLiteral("/nonexistent/file"), QString(), QString(), 1, 0,
                   false);
    QCOMPARE(worker.upload(&input, QStringLiteral("s"), false), int(HttpRequestWorker::UnusableFile));
    // The field repeats the returned code, so a caller that kept only the worker can still find
    // the cause.
    QCOMPARE(worker.network_error, int(HttpRequestWorker::UnusableFile));
    QCOMPARE(worker.http_status, 0);
    QVERIFY(server.sim()->requests().isEmpty());
}

void TestCtHttp::upFileStreamsHeadPartAndTail()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("part.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    QUpFile stream(file.fileName(), "HEAD", "TAIL", false);
    QVERIFY(stream.openFile());
    QVERIFY(stream.seekFileStartPosition(4));
    // Skipping 4 of the 10 bytes leaves "456789", so the stream is 4 bytes of head, 6 of file and
    // 4 of tail, 14 in all.
    QCOMPARE(stream.size(), qint64(4 + 6 + 4));
    QByteArray all;
    char piece[3];
    // Pieces of three bytes do not line up with the four-byte head or the tail, so reads meet the
    // seams in mid-piece. The loop accepts short reads and stops at 0 or an error.
    for (qint64 n; (n = stream.read(piece, sizeof piece)) > 0;)
        all.append(piece, int(n));
    QCOMPARE(all, QByteArray("HEAD456789TAIL"));
    // The network stack rewinds the body to resend it.
    QVERIFY(stream.seek(2));
    QCOMPARE(stream.readAll(), QByteArray("AD456789TAIL"));
    // Positions count over the joined stream, not the file: 0 to 3 are the head and 4 to 9 the
    // file part, so 9 is its last byte, followed by the tail.
    QVERIFY(stream.seek(9));
    QCOMPARE(stream.readAll(), QByteArray("9TAIL"));
}

void TestCtHttp::chunkLimitOfLargeFile()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.img")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // resize extends the file without writing its 3 GiB, so on a file system with sparse files it
    // takes hardly any space. The qint64 matters, because 3 << 30 does not fit in an int.
    if (!file.resize(qint64(3) << 30))
        QSKIP("no sparse 3 GiB file on this file system");
    file.close();
    QUpFile stream(file.fileName(), QByteArray(5, 'h'), QByteArray(3, 't'), false);
    QVERIFY(stream.openFile());
    QCOMPARE(stream.filesize(), qint64(3) << 30);
    stream.setEnabledChunkUploadContinue(true);
    // With chunked upload switched on, filesize gives what this chunk will carry and no longer the
    // length of the file.
    QCOMPARE(stream.filesize(), QUpFile::ChunkLimit);
    // The limit covers the file part alone; the 5 bytes of head and 3 of tail come on top.
    QCOMPARE(stream.size(), QUpFile::ChunkLimit + 8);
    // From 2684354560 of 3221225472 bytes, 536870912 remain. That is less than the chunk limit, so
    // the last chunk is as long as the rest of the file.
    QVERIFY(stream.seekFileStartPosition(qint64(5) << 29)); // 2.5 GiB in: half a GiB left
    QCOMPARE(stream.filesize(), qint64(1) << 29);
}

void TestCtHttp::downloadReplacesOnlyOnSuccess()
{
    EnclosureSimThread server;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("log.zip"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();

    HttpRequestWorker worker;
    HttpRequestInput refused(url(server, "/cgi-bin/hwtest/dvk_dump_log.cgi"), QStringLiteral("GET"), false);
    worker.download(&refused, 0, 0, nullptr, nullptr, target);
    // The refusal has a body too, but under status 401 it must not replace the file that is
    // already there.
    QCOMPARE(worker.http_status, 401);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous"));
    old.close();

    HttpRequestInput input(url(server, "/cgi-bin/hwtest/dvk_dump_log.cgi"), QStringLiteral("GET"), false);
    input.set_auth_basic(QStringLiteral("admin"), QStringLiteral("vomtelik"));
    QCOMPARE(worker.download(&input, 1073741824, 0, nullptr, nullptr, target), 0);
    QCOMPARE(worker.http_status, 200);
    // The file is opened anew by its path after each download, so the check reads whatever now
    // stands under that name, even if the file was replaced as a whole.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QByteArray expected;
    server.sim()->withState([&](EnclosureSim &s) { expected = s.deviceLog; });
    QCOMPARE(old.readAll(), expected);
    old.close();
    // A single entry shows that no temporary file is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("log.zip") });

    // A body cut short under status 200 is a network error, not a download; the file stays.
    server.sim()->injectFault({ Fault::CutShort, 4, QStringLiteral("dvk_dump_log"), 1 });
    HttpRequestInput cut(url(server, "/cgi-bin/hwtest/dvk_dump_log.cgi"), QStringLiteral("GET"), false);
    cut.set_auth_basic(QStringLiteral("admin"), QStringLiteral("vomtelik"));
    // The status line arrived before the connection broke, so http_status still says 200. A caller
    // has to look at the returned code as well before it relies on the file.
    QCOMPARE(worker.download(&cut, 0, 0, nullptr, nullptr, target),
             int(QNetworkReply::RemoteHostClosedError));
    QCOMPARE(worker.http_status, 200);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), expected);
    old.close();

    // A silent enclosure ends the download after the inactivity time-out; the file stays.
    server.sim()->injectFault({ Fault::Silence, 0, QStringLiteral("dvk_dump_log"), 1 });
    HttpRequestInput silent(url(server, "/cgi-bin/hwtest/dvk_dump_log.cgi"), QStringLiteral("GET"), false);
    silent.set_auth_basic(QStringLiteral("admin"), QStringLiteral("vomtelik"));
    // Counts the time without data, so it has to be set on each input that needs it; the worker
    // carries none over from the request before.
    silent.set_timeout_msec(200);
    QCOMPARE(worker.download(&silent, 0, 0, nullptr, nullptr, target), int(HttpRequestWorker::TimeoutError));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), expected);
    old.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("log.zip") });
}

void TestCtHttp::downloadLargerThanReadBuffer()
{
    // A body beyond the limited read buffer completes because it is written as it arrives.
    EnclosureSimThread server;
    // One MiB more than the buffer holds. A download that waited for the end before reading would
    // stall with the buffer full, and the time-out below would turn that into a failure.
    const QByteArray log(HttpRequestWorker::DownloadBufferLimit + 1048576, 'L');
    server.sim()->withState([&](EnclosureSim &s) { s.deviceLog = log; });
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("big.zip"));
    HttpRequestInput input(url(server, "/cgi-bin/hwtest/dvk_dump_log.cgi"), QStringLiteral("GET"), false);
    input.set_auth_basic(QStringLiteral("admin"), QStringLiteral("vomtelik"));
    input.set_timeout_msec(10000);
    HttpRequestWorker worker;
    QCOMPARE(worker.download(&input, 1073741824, 0, nullptr, nullptr, target), 0);
    QCOMPARE(worker.http_status, 200);
    // The body went to the file as it came; nothing of it is kept in memory as a second copy.
    QVERIFY(worker.response_body.isEmpty());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == log);
}

void TestCtHttp::proxyRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hostPort");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("http proxy") << 2 << "10.0.0.1:3128" << int(QNetworkProxy::HttpProxy) << "10.0.0.1"
                                << 3128;
    // Everything before the last colon is the host, so "proxy.lan:8:80" gives host "proxy.lan:8"
    // and port 80.
    QTest::newRow("split at the last colon")
        << 2 << "proxy.lan:8:80" << int(QNetworkProxy::HttpProxy) << "proxy.lan:8" << 80;
    QTest::newRow("no port") << 2 << "proxy.lan" << int(QNetworkProxy::HttpProxy) << "proxy.lan" << 0;
    // 99999 is above 65535, the highest port there is. The port becomes 0, but the host is kept.
    QTest::newRow("bad port") << 2 << "proxy.lan:99999" << int(QNetworkProxy::HttpProxy) << "proxy.lan" << 0;
    // For a type other than the HTTP one the address is ignored, even a well-formed one, and the
    // default proxy is returned.
    QTest::newRow("other type: default")
        << 0 << "10.0.0.1:3128" << int(QNetworkProxy::DefaultProxy) << "" << 0;
}

void TestCtHttp::proxyRecord()
{
    QFETCH(int, type);
    QFETCH(QString, hostPort);
    QFETCH(int, proxyType);
    QFETCH(QString, host);
    QFETCH(int, port);
    HttpProxy record;
    record.type = type;
    record.host_port = hostPort;
    record.user = QStringLiteral("u");
    record.password = QStringLiteral("p");
    const QNetworkProxy proxy = HttpRequestWorker::networkProxyOf(record);
    QCOMPARE(int(proxy.type()), proxyType);
    QCOMPARE(proxy.hostName(), host);
    QCOMPARE(int(proxy.port()), port);
    // User and password are compared only for the HTTP proxy, the one kind for which the record
    // has to be carried over.
    if (proxyType == QNetworkProxy::HttpProxy) {
        QCOMPARE(proxy.user(), QStringLiteral("u"));
        QCOMPARE(proxy.password(), QStringLiteral("p"));
    }
}

// Both figures are milliseconds to midnight. Being 300 apart is ordinary drift, and at 1500 the
// watchdog is armed again. With the fresh figure 3000 higher, midnight is farther off than
// counted, so the clock was set back; 10000 lower means it was set forward. The rows lie between
// the thresholds and do not pin their exact values.
void TestCtHttp::watchdogVerdict_data()
{
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<qint64>("fresh");
    QTest::addColumn<int>("verdict");
    QTest::newRow("steady") << qint64(40000000) << qint64(40000300) << int(HttpRequestWorker::WatchdogIdle);
    QTest::newRow("small step") << qint64(40000000) << qint64(40001500)
                                << int(HttpRequestWorker::WatchdogRearm);
    QTest::newRow("clock set back") << qint64(40000000) << qint64(40003000)
                                    << int(HttpRequestWorker::WatchdogStop);
    QTest::newRow("clock set forward")
        << qint64(40000000) << qint64(39990000) << int(HttpRequestWorker::WatchdogStop);
}

void TestCtHttp::watchdogVerdict()
{
    QFETCH(qint64, remaining);
    QFETCH(qint64, fresh);
    QFETCH(int, verdict);
    QCOMPARE(int(HttpRequestWorker::watchdogVerdict(remaining, fresh)), verdict);
}

void TestCtHttp::midnightReference()
{
    const QDateTime lateEvening(QDate(2026, 12, 12), QTime(23, 59, 30));
    // From 23:59:30 it is 30 seconds to midnight, hence 30000.
    QCOMPARE(HttpRequestWorker::msecsToNextMidnight(lateEvening), qint64(30000));
    // Just after midnight the reference is a whole day away again, so a
    // transfer across midnight is not taken for a clock jump.
    const QDateTime afterMidnight(QDate(2026, 12, 13), QTime(0, 0, 1));
    // A day has 86400000 ms, and one second of it has passed.
    QCOMPARE(HttpRequestWorker::msecsToNextMidnight(afterMidnight), qint64(86399000));
}

// A secret ends at the next ampersand, at the end of the line or at the end of the text, and
// whatever follows it is kept. The key counts at the very start of the text as well as after a
// separator, but not as the tail of a longer name such as subsid.
void TestCtHttp::maskSecrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::newRow("query") << "GET http://h:80/a.cgi?subfunc=sysinfo&sid=abc123"
                           << "GET http://h:80/a.cgi?subfunc=sysinfo&sid=***";
    QTest::newRow("form") << "user=admin&pwd=dm9tdGVsaWs="
                          << "user=admin&pwd=***";
    QTest::newRow("first") << "sid=s1&func=x"
                           << "sid=***&func=x";
    QTest::newRow("header") << "Authorization: Basic YWRtaW46eA==\r\nHost: h"
                            << "Authorization: ***\r\nHost: h";
    QTest::newRow("lookalike kept") << "subsid=1&xpwd=2"
                                    << "subsid=1&xpwd=2";
}

void TestCtHttp::maskSecrets()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(ZelkCT::maskSecrets(text), masked);
}

// Each row describes a drive by its model and attributes; ids and raws are parallel lists and must
// have the same length. The row then gives the expected family number and one field to compare.
void TestCtHttp::wearRules_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("ssd");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<qint64>>("raws");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");

    const QList<int> micron = { 1, 5, 9, 12, 170, 171, 172, 173, 174, 181, 183, 246 };
    // 4194304 sectors of 512 bytes are 2 GiB, so 2097152 raw units make one.
    QTest::newRow("micron host writes")
        << "M500" << true << micron << QList<qint64> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4194304 } << 8
        << "host" << 2;
    // The same attributes as above, with the raw value under attribute 173 instead; it is taken as
    // it is.
    QTest::newRow("micron erase count")
        << "M500" << true << micron << QList<qint64> { 0, 0, 0, 0, 0, 0, 0, 57, 0, 0, 0, 0 } << 8 << "erase"
        << 57;
    // The raw value counts larger units here: 3200 of them give 100 GiB, so 32 make one.
    QTest::newRow("intel host writes")
        << "INTEL SSDSC2" << true << QList<int> { 3, 4, 5, 9, 12, 192, 225, 226 }
        << QList<qint64> { 0, 0, 0, 0, 0, 0, 3200, 0 } << 5 << "host" << 100;
    const QList<int> realtek = { 1, 5, 9, 12, 161, 162, 163, 164, 166, 167, 249, 250 };
    // Attribute 249 sets the figure and 250 adds to it: 10 + 5 = 15.
    QTest::newRow("realtek nand 249 then 250")
        << "RTL" << true << realtek << QList<qint64> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 5 } << 20 << "nand"
        << 15;
    // The same two values in the other order give 10, because 249 sets the figure and so replaces
    // the 5 that 250 had put there. The result depends on the order in which a drive lists its
    // attributes.
    QTest::newRow("realtek nand 250 then 249")
        << "RTL" << true << QList<int> { 1, 5, 9, 12, 161, 162, 163, 164, 166, 167, 250, 249 }
        << QList<qint64> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 10 } << 20 << "nand" << 10;
    // The 100 is not in the row: it is the normalized value that the test gives to each attribute.
    // The raw value here is 0.
    QTest::newRow("mtron single attribute")
        << "" << false << QList<int> { 187 } << QList<qint64> { 0 } << 2 << "life" << 100;
    // A second attribute is enough to rule the family out, so the family stays 0 and no remaining
    // life is set.
    QTest::newRow("two attributes never mtron")
        << "" << false << QList<int> { 187, 9 } << QList<qint64> { 0, 0 } << 0 << "life" << 0;
    QTest::newRow("samsung needs capitals")
        << "Samsung SSD" << true << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }
        << QList<qint64> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } << 0 << "host" << 0;
    // 6291456 / 2097152 = 3, the same unit as in the Micron row.
    QTest::newRow("samsung capitals")
        << "SAMSUNG SSD" << true << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 241 }
        << QList<qint64> { 0, 0, 0, 0, 0, 0, 0, 0, 0, 6291456 } << 6 << "host" << 3;
}

void TestCtHttp::wearRules()
{
    QFETCH(QString, model);
    QFETCH(bool, ssd);
    QFETCH(QList<int>, ids);
    QFETCH(QList<qint64>, raws);
    QFETCH(int, family);
    QFETCH(QString, field);
    QFETCH(int, value);

    QDiskSMARTInfo info;
    info.model = model;
    info.isSsd = ssd;
    // Attributes are appended in the order of the row, which matters because some rules depend on
    // position and sequence.
    for (int i = 0; i < ids.size(); ++i) {
        QDiskSMARTInfo::AttrInfo attr;
        attr.attrID = ids.at(i);
        attr.rawValue = raws.at(i);
        attr.value = 100;
        info.attrs.append(attr);
    }
    SMART::CheckSsdSupport(info);
    QCOMPARE(info.vendorFamily, family);
    // Maps the field named in the row to the result. An unknown name reads as 0, so a new row has
    // to use one of these four keys.
    const QHash<QString, int> fields = { { QStringLiteral("host"), info.hostWritesGiB },
                                         { QStringLiteral("nand"), info.nandWritesGiB },
                                         { QStringLiteral("erase"), info.eraseCount },
                                         { QStringLiteral("life"), info.lifeLeftPercent } };
    QCOMPARE(fields.value(field), value);
}

void TestCtHttp::vendorCodeIsBoundsChecked()
{
    // 19 is the highest valid index. The checks at 20 and -1 lie outside the table on either side
    // and have to give an empty text.
    QCOMPARE(SMART::vendorCode(19), QStringLiteral("nv"));
    QCOMPARE(SMART::vendorCode(6), QStringLiteral("sg"));
    QVERIFY(SMART::vendorCode(20).isEmpty());
    QVERIFY(SMART::vendorCode(-1).isEmpty());
    QDiskSMARTInfo empty;
    // A drive without attributes must pass through the rules, which look at attributes by
    // position, and come out without a table name.
    SMART::CheckSsdSupport(empty);
    QVERIFY(empty.smartTableName.isEmpty());
}

void TestCtHttp::textConversions()
{
    // The comparison minds capitals, and several words can share a number: "Normal" and "warning"
    // both give 2. A word it does not know, such as "GOOD", gives 0.
    QCOMPARE(zelkCTManager::getHealthFromStr(QStringLiteral("ok")), 1);
    QCOMPARE(zelkCTManager::getHealthFromStr(QStringLiteral("Normal")), 2);
    QCOMPARE(zelkCTManager::getHealthFromStr(QStringLiteral("warning")), 2);
    QCOMPARE(zelkCTManager::getHealthFromStr(QStringLiteral("abnormal")), 3);
    QCOMPARE(zelkCTManager::getHealthFromStr(QStringLiteral("GOOD")), 0);
    // Brackets and percent sign are stripped before the number is read, and a text without a
    // number counts as no progress.
    QCOMPARE(zelkCTManager::getProgressFromStr(QStringLiteral("(45.5%)")), 45.5f);
    QCOMPARE(zelkCTManager::getProgressFromStr(QStringLiteral("100%")), 100.0f);
    QCOMPARE(zelkCTManager::getProgressFromStr(QString()), 0.0f);
    // The number is padded with zeros to eight digits.
    QCOMPARE(zelkCTManager::diskId(12), QStringLiteral("00000012"));
    // The same cleaning that the multipart test sees on the wire: the quote and the line break go,
    // and the rest of the name closes up.
    QCOMPARE(ZelkCT::sanitizedUploadName(QStringLiteral("a\"b\r\nc.img")), QStringLiteral("abc.img"));
}

HALVDESK_TEST_MAIN(TestCtHttp)
#include "tst_cthttp.moc"
