// Client core: construction, the request sequence, result mapping and the session.

#include "zelkCTManager.h"

#include "CtLog.h"
#include "CtPaths.h"
#include "CtXml.h"
#include "HttpRequestWorker.h"

Q_LOGGING_CATEGORY(lcCtClient, "zelk.ctmanager", QtWarningMsg)

namespace {
const QString DefaultAgent = QStringLiteral("Zelk Tovric Manager");
const QString DefaultUser = QStringLiteral("admin");
} // namespace

zelkCTManager::Request &zelkCTManager::Request::var(const QString &name, const QString &value)
{
    // A null value is the session placeholder; keep real values non-null.
    vars.append(qMakePair(name, value.isNull() ? QStringLiteral("") : value));
    return *this;
}

zelkCTManager::Request &zelkCTManager::Request::var(const QString &name, int value)
{
    return var(name, QString::number(value));
}

// The null value is filled in by send() after any sign-in on demand, so a request built without a
// session still carries the new id.
zelkCTManager::Request &zelkCTManager::Request::withSid()
{
    vars.append(qMakePair(QStringLiteral("sid"), QString()));
    return *this;
}

zelkCTManager::Request zelkCTManager::request(const QString &pathFormat, int timeoutMs, const QString &method)
{
    Request r;
    r.pathFormat = pathFormat;
    r.timeoutMs = timeoutMs;
    r.method = method;
    return r;
}

zelkCTManager::zelkCTManager(const QString &host, int port, const QString &mac, bool https,
                             const QString &agent)
    : zelkCTManager(host, DefaultUser, getDefaultPassword(), port, mac, https, agent)
{
}

zelkCTManager::zelkCTManager(const QString &host, const QString &user, const QString &password, int port,
                             const QString &mac, bool https, const QString &agent)
    : m_host(host)
    , m_mac(mac)
    , m_user(user)
    , m_password(password)
    , m_agent(agent.isEmpty() ? DefaultAgent : agent)
    , m_port(port)
    , m_https(https)
{
    // Registration lets these types be passed through queued signal connections.
    qRegisterMetaType<EnclosureInfo>();
    qRegisterMetaType<DiskInfo>();
    qRegisterMetaType<RAIDInfo>();
}

zelkCTManager::~zelkCTManager() = default;

QString zelkCTManager::getDefaultUsername()
{
    return DefaultUser;
}

QString zelkCTManager::getDefaultPassword()
{
    return QString::fromLatin1(DefaultPassword);
}

void zelkCTManager::setPassword(const QString &password)
{
    OperationLock lock(&m_operationMutex);
    // Only a different password lifts the refusal; setting the same one again would just repeat a
    // failed sign-in.
    if (password != m_password)
        m_signInRefused = false;
    m_password = password;
}

QString zelkCTManager::getURL(const QString &pathFormat) const
{
    // The three-argument form of arg() replaces all markers in one pass, so a percent sequence
    // inside the host name is not expanded.
    return QString(pathFormat)
        .arg(m_https ? QStringLiteral("https://") : QStringLiteral("http://"), m_host,
             QString::number(m_port));
}

// Pads the slot to four digits behind a fixed "0000": slot 3 gives "00000003" and slot 12 gives
// "00000012". A slot above 9999 makes the id longer.
QString zelkCTManager::diskId(int slot)
{
    return QStringLiteral("0000%1").arg(slot, 4, 10, QLatin1Char('0'));
}

QString zelkCTManager::sessionId() const
{
    OperationLock lock(&m_operationMutex);
    return m_sid;
}

// An empty id is also what makes the next request with signInOnDemand sign in first.
void zelkCTManager::clearSession()
{
    m_sid.clear();
}

// In strict mode a 200 that came with a network error is no success: error 5 gives NetworkError,
// whereas without strict it is ignored. Errors outside 1 to 99 end as HttpError.
int zelkCTManager::mapStatus(int httpStatus, int networkError, bool strict) const
{
    if (httpStatus == 200 && (!strict || networkError == 0))
        return Success;
    switch (httpStatus) {
    case 302:
        return Redirected;
    case 407:
        return ProxyAuthRequired;
    case 503:
        return ServiceUnavailable;
    default:
        return (networkError >= 1 && networkError <= 99) ? NetworkError : HttpError;
    }
}

// Holds the operation lock for the whole exchange, so requests on one object run one after
// another. It is re-entered when a sign-in on demand sends its own request, so the lock must allow
// the same thread to take it again. The body is filled only on Success, and resent stays untouched
// if no exchange took place.
int zelkCTManager::send(Request r, QByteArray &body, bool *resent)
{
    OperationLock lock(&m_operationMutex);
    body.clear();
    if (cutOff())
        return Aborted;
    if (r.configGuard && !isConfigured())
        return NotConfigured;
    // The outcome is ignored on purpose of the flow: the request goes out either way and its own
    // answer decides. The refusal flag stops rejected credentials from being sent again with each
    // request.
    if (r.signInOnDemand && m_sid.isEmpty() && !m_signInRefused)
        signInLocked();
    // Tested again because the sign-in may have taken long enough for an abort to arrive.
    if (cutOff())
        return Aborted;

    HttpRequestInput input(getURL(r.pathFormat), r.method, m_https);
    for (const auto &var : r.vars)
        input.add_var(var.first, var.second.isNull() ? m_sid : var.second);
    input.set_agent_name(m_agent);
    // The read timeout is an upper limit. With a limit of 10000, a request asking for 30000 or for
    // 0 gets 10000, while one asking for 5000 keeps it.
    if (m_readTimeoutMs > 0 && (r.timeoutMs <= 0 || r.timeoutMs > m_readTimeoutMs)) {
        input.set_timeout_msec(m_readTimeoutMs);
        input.timeout_on_clock = true;
    } else {
        input.set_timeout_msec(r.timeoutMs);
    }
    if (r.basicAuth)
        input.set_auth_basic(m_user, m_password);
    for (const auto &file : r.files)
        input.file_elements.append(file);

    qCDebug(lcCtClient) << "request" << input.maskedDescription();
    const Exchange reply = exchange(input, r);
    if (reply.refused != Success)
        return reply.refused;
    if (resent)
        *resent = reply.resent;
    qCDebug(lcCtClient) << "reply" << reply.httpStatus << reply.networkError;

    // Both conditions are needed: a reply that finished before the cut-off still counts, and a
    // cancellation without a cut-off is mapped like other errors.
    if (cutOff() && reply.networkError == HttpRequestWorker::CancelledError)
        return Aborted;
    const int result = mapStatus(reply.httpStatus, reply.networkError, r.strict);
    if (result == Success)
        body = reply.body;
    return result;
}

zelkCTManager::Exchange zelkCTManager::exchange(HttpRequestInput &input, const Request &r)
{
    Exchange reply;
    // The custom deleter hands the worker back through freeInstance() on every return path.
    std::unique_ptr<HttpRequestWorker, void (*)(HttpRequestWorker *)> worker(
        HttpRequestWorker::getInstance(), &HttpRequestWorker::freeInstance);
    if (!worker) {
        reply.refused = NoHttpWorker;
        return reply;
    }
    if (r.abortLink) {
        connect(this, &zelkCTManager::abortHTTP, worker.get(), &HttpRequestWorker::abort);
        // abort() may have run between the first test and the link.
        if (cutOff()) {
            reply.refused = Aborted;
            return reply;
        }
    }
    if (!r.files.isEmpty()) {
        connect(worker.get(), &HttpRequestWorker::uploadProgressChanged, this,
                [this](qlonglong sent, qlonglong total) {
                    // The total can be zero or negative while the size is unknown, and dividing by
                    // it must be avoided. 512 of 2048 bytes gives 25.
                    if (total > 0)
                        emit uploadPercentageChanged(int(sent * 100 / total));
                });
    }
    // Files to upload take precedence over a download path. The result fields are read straight
    // after the call, so the worker has to be finished when it returns.
    if (!r.files.isEmpty())
        worker->upload(&input, r.submitName.isEmpty() ? QStringLiteral("Submit") : r.submitName, false);
    else if (!r.downloadPath.isEmpty())
        worker->download(&input, 0x40000000, 0, nullptr, nullptr, r.downloadPath);
    else
        worker->execute(&input);
    reply.httpStatus = worker->http_status;
    reply.networkError = worker->network_error;
    reply.body = worker->response_body;
    reply.resent = worker->resent;
    return reply;
}

// Handles "authPassed" itself and hands the other elements to onElement in document order. When
// onElement returns false the walk ends with Success at once, so broken XML further on goes
// unnoticed.
int zelkCTManager::walkReply(const QByteArray &body, const std::function<bool(CtXmlReader &)> &onElement,
                             int *authValue)
{
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("authPassed")) {
            const int session = readAuthPassed(reader, authValue);
            if (session != Success)
                return session;
        } else if (!onElement(reader)) {
            return Success;
        }
    }
    return reader.hasError() ? XmlError : Success;
}

// Stricter than walkReply(), which accepts any non-zero number: here a 2, or an answer without the
// element, becomes UnexpectedReply.
int zelkCTManager::vouched(int walked, const int &authValue)
{
    if (walked != Success)
        return walked;
    return authValue == 1 ? Success : UnexpectedReply;
}

int zelkCTManager::readAuthPassed(CtXmlReader &reader, int *authValue)
{
    // Text where the number stands is a garbled answer, not a lost session: signing in
    // again would not mend it.
    bool ok = false;
    const int value = reader.text().trimmed().toInt(&ok);
    if (!ok) {
        if (authValue)
            *authValue = kUnreadableAuth;
        return XmlError;
    }
    if (authValue)
        *authValue = value;
    if (value != 0)
        return Success;
    // Dropping the id lets a later request sign in afresh instead of repeating a dead session.
    clearSession();
    return NotAuthenticated;
}

// Unreadable text gives false here, because only a clear 0 means that the session has ended.
bool zelkCTManager::sessionLost(CtXmlReader &reader, int *authValue)
{
    return readAuthPassed(reader, authValue) == NotAuthenticated;
}

// Without a "result" element the answer is UnexpectedReply. With several, the last one counts: 0
// followed by -3 fails and leaves -3 in lastResult.
int zelkCTManager::readResultCheck(const QByteArray &body, int *lastResult)
{
    int result = UnexpectedReply;
    int auth = -1;
    const int walked = walkReply(
        body,
        [&](CtXmlReader &r) {
            if (r.is("result")) {
                const int value = r.resultText();
                if (lastResult)
                    *lastResult = value;
                result = value >= 0 ? Success : UnexpectedReply;
            }
            return true;
        },
        &auth);
    // XML faults are not judged here: the last "result" read decides. A session answer that is
    // not a number is, as it leaves the session's state unknown.
    return walked == NotAuthenticated || auth == kUnreadableAuth ? walked : result;
}

// ---- session -----------------------------------------------------------------

zelkCTManager::Request zelkCTManager::sessionRequest(const char *pathFormat, int timeoutMs)
{
    // Without this, send() would call signInLocked() for the very request that signs in, and
    // recurse. It also keeps probes and the sign-out from opening a session.
    Request r = request(QString::fromLatin1(pathFormat), timeoutMs);
    r.signInOnDemand = false;
    return r;
}

int zelkCTManager::signInCT()
{
    OperationLock lock(&m_operationMutex);
    return signInLocked();
}

// The caller must hold the operation lock. A transport failure returns early and leaves both the
// session and the refusal flag as they were.
int zelkCTManager::signInLocked()
{
    Request r = sessionRequest(CtPath::AuthLogin, 30000);
    r.var(QStringLiteral("user"), m_user)
        .var(QStringLiteral("pwd"), QString::fromLatin1(m_password.toUtf8().toBase64()));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int signedIn = UnexpectedReply;
    const int walked = walkReply(body, [this, &signedIn](CtXmlReader &reader) {
        if (!reader.is("authSid"))
            return true;
        const QString sid = reader.text();
        // A sign-in counts only with a session id to use.
        if (!sid.isEmpty()) {
            m_sid = sid;
            signedIn = Success;
        }
        // Stops at the first "authSid"; a refusal is noticed only if "authPassed" comes before it.
        return false;
    });
    if (walked == XmlError)
        clearSession();
    // A refusal or an XML fault found during the walk outranks the default UnexpectedReply.
    const int result = walked != Success ? walked : signedIn;
    // Only an answer that refuses the credentials counts, not a lost connection.
    if (result == Success || result == NotAuthenticated)
        m_signInRefused = result == NotAuthenticated;
    return result;
}

int zelkCTManager::signIn()
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    const int signedIn = signInLocked();
    if (signedIn != Success)
        return signedIn;
    return ensureISCSIService();
}

int zelkCTManager::ensureISCSIService()
{
    OperationLock lock(&m_operationMutex);
    // A lost answer says nothing of the service: the caller tells it from a refusal.
    const auto failure = [](int result) { return isAnswerLost(result) ? result : int(ISCSIServiceError); };
    // Starts at 0, so an answer that does not mention the service leads to switching it on.
    int enabled = 0;
    if (const int checked = checkiSCSIService(enabled); checked != Success)
        return failure(checked);
    if (enabled != 0)
        return Success;
    const int switched = enableiSCSIService();
    return switched == Success ? Success : failure(switched);
}

int zelkCTManager::checkiSCSIService(int &enabled)
{
    Request r = request(QString::fromLatin1(CtPath::IscsiPortal), 30000);
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("iSCSI_portal"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // If the portal element is absent, enabled keeps the caller's value and the call still
    // succeeds.
    return walkReply(body, [&enabled](CtXmlReader &r) {
        if (r.is("iSCSIPortal")) {
            while (r.nextChild()) {
                if (r.is("bServiceEnable"))
                    enabled = r.intText();
                else
                    r.skip();
            }
        }
        return true;
    });
}

int zelkCTManager::enableiSCSIService()
{
    Request r = request(QString::fromLatin1(CtPath::IscsiPortal), 30000);
    // The null QString for ISNSIP is made non-null by var(); otherwise send() would put the
    // session id in its place.
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("set"))
        .var(QStringLiteral("ISNSIP"), QString())
        .var(QStringLiteral("bServiceEnable"), 1)
        .var(QStringLiteral("biSNSEnable"), 0)
        .var(QStringLiteral("servicePort"), 3260);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // An answer without "result" counts as success. If there is one, the first decides and only 0
    // passes, unlike readResultCheck(), which accepts any value from 0 up.
    int result = Success;
    const int walked = walkReply(body, [&result](CtXmlReader &r) {
        if (!r.is("result"))
            return true;
        result = r.resultText() == 0 ? Success : UnexpectedReply;
        return false;
    });
    return walked != Success ? walked : result;
}

int zelkCTManager::signOutCT()
{
    OperationLock lock(&m_operationMutex);
    Request r = sessionRequest(CtPath::AuthLogout, 30000);
    r.withSid().var(QStringLiteral("logout"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        // The element's value does not matter here: its presence ends the local session. Without
        // it the id is kept.
        if (reader.is("authPassed")) {
            clearSession();
            return Success;
        }
    }
    return reader.hasError() ? XmlError : Success;
}

int zelkCTManager::signOut()
{
    return signOutCT();
}

int zelkCTManager::checkAlive(int ms)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    if (ms <= 0)
        ms = 15000;
    // Without a session only reachability is tested and no sign-in is tried. With one, a lost
    // session is renewed at once and the sign-in result is returned.
    if (m_sid.isEmpty())
        return checkIPAlive(ms);
    const int result = checkSIDAlive(ms);
    return result == NotAuthenticated ? signInLocked() : result;
}

int zelkCTManager::checkIPAlive(int ms)
{
    Request r = sessionRequest(CtPath::AuthLogin, ms);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        // Any "model" element proves that the device answered, so the rest of the reply is not
        // read.
        if (reader.is("model"))
            return Success;
    }
    return reader.hasError() ? XmlError : UnexpectedReply;
}

int zelkCTManager::checkSIDAlive(int ms)
{
    OperationLock lock(&m_operationMutex);
    Request r = sessionRequest(CtPath::AuthLogin, ms);
    r.withSid();
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // The last "authPassed" decides: 1 keeps the session alive, 0 ends it.
    int auth = -1;
    const int walked = walkReply(
        body, [](CtXmlReader &) { return true; }, &auth);
    // After an unreadable answer the state of the session is unknown, so the id is dropped.
    if (walked == XmlError)
        clearSession();
    return vouched(walked, auth);
}

bool zelkCTManager::testLoginNAS()
{
    QByteArray body;
    // Shows only that the login path answers: no user or password variables are added and the body
    // is not examined.
    return send(sessionRequest(CtPath::AuthLogin, 30000), body) == Success;
}

// Takes no lock, since send() holds it during the exchange and waiting would defeat the purpose.
// The flag is set before the signal: exchange() links first and tests the flag afterwards, so an
// abort is caught one way or the other.
void zelkCTManager::abort()
{
    m_aborted = true;
    emit abortHTTP();
}

void zelkCTManager::serveOnlyCallingThread()
{
    // Stored before the signal for the same reason as in abort(): a request on another thread sees
    // either the signal or the new owner.
    m_onlyThread.store(QThread::currentThread());
    emit abortHTTP();
}

bool zelkCTManager::cutOff() const
{
    // Null means that no thread restriction is in force.
    const QThread *only = m_onlyThread.load();
    return m_aborted.load() || (only && only != QThread::currentThread());
}
