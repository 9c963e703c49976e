/*
 * Plays a storage enclosure's HTTP interface on a real TCP port, for a client to be tried against.
 * Bytes from each connection are buffered, cut into requests and logged; the first fault that
 * matches may bend the answer, and otherwise dispatch picks a handler by path and the reply is
 * written back on the kept-open connection. The handlers share the session ids, settings, disks
 * and storage model, which m_mutex guards: the accessors for other threads lock it, while dispatch
 * and what it calls expect it held. Most handlers need a sid from an earlier sign-in.
 * EnclosureSimThread runs the whole on a thread of its own.
 */
#include "EnclosureSim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace EnclosureSimulation {

using StorageSim::formValue;
using StorageSim::hasFormVar;
using StorageSim::XmlReply;

namespace {

// dispatch compares these paths whole, after onReadyRead has cut the query off. A path that is
// none of them is offered to the storage model before it gets a 404.
const QString Login = QStringLiteral("/cgi-bin/authLogin.cgi");
const QString Logout = QStringLiteral("/cgi-bin/authLogout.cgi");
const QString DiskManage = QStringLiteral("/cgi-bin/disk/disk_manage.cgi");
const QString Portal = QStringLiteral("/cgi-bin/disk/iscsi_portal_setting.cgi");
const QString Qsmart = QStringLiteral("/cgi-bin/disk/qsmart.cgi");
const QString SysRequest = QStringLiteral("/cgi-bin/sys/sysRequest.cgi");
const QString ManaRequest = QStringLiteral("/cgi-bin/management/manaRequest.cgi");
const QString KvctTbt = QStringLiteral("/cgi-bin/management/kvct_tbt.cgi");
const QString DumpLog = QStringLiteral("/cgi-bin/hwtest/dvk_dump_log.cgi");
const QString QuickSetup = QStringLiteral("/cgi-bin/quick/quick.cgi");
const QString TimeZones = QStringLiteral("/apps/systemPreferences/default-tz-list.json");

// Decodes a query or form body into name and value pairs, in their order and with duplicates kept:
// "a=1&b" gives ("a", "1") and ("b", ""). The splitting comes before the percent-decoding, so an
// encoded "%26" or "%3D" stays part of its value. A "+" is left as it is.
FormVars parseVars(const QByteArray &encoded)
{
    FormVars vars;
    // Splitting an empty array gives one empty piece, which would become a nameless variable;
    // authLogin tells its plain query by the list being empty.
    if (encoded.isEmpty())
        return vars;
    for (const QByteArray &pair : encoded.split('&')) {
        // Only the first "=" separates, so base64 padding survives: "pwd=YWI=" has the value
        // "YWI=".
        const int eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        vars.append(qMakePair(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                              QString::fromUtf8(QByteArray::fromPercentEncoding(value))));
    }
    return vars;
}

// Returns the quoted text after NAME= in a part's headers, or a null string when there is none.
// The semicolon or space required in front keeps a search for "name" from finding the end of
// "filename".
QString quotedParameter(const QByteArray &header, const QByteArray &name)
{
    const QRegularExpression re(QStringLiteral("[; ]%1=\"([^\"]*)\"").arg(QString::fromLatin1(name)));
    const auto match = re.match(QString::fromUtf8(header));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Splits a form body at its boundary: parts with a file name fill uploadName and uploadData (a
// later file replaces an earlier one), the others join the request's variables. A body that breaks
// off keeps the parts read until then, and a content type without a boundary adds nothing.
void parseMultipart(RecordedRequest &request, const QByteArray &contentType, const QByteArray &body)
{
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return;
    // 9 is the length of "boundary=". The body puts two dashes in front of the declared word, so
    // "boundary=abc" is looked for as "--abc".
    const QByteArray boundary = "--" + contentType.mid(at + 9).trimmed();
    int pos = body.indexOf(boundary);
    while (pos >= 0) {
        pos += boundary.size();
        // Two more dashes after the boundary mark the end of the whole body.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const int headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            break;
        const QByteArray headers = body.mid(pos, headerEnd - pos);
        // The line break before the next boundary belongs to the boundary, not to the content.
        // Leaving it out keeps an uploaded image exact to the byte, which matters because
        // hasSignature counts back from its end.
        const int next = body.indexOf("\r\n" + boundary, headerEnd + 4);
        if (next < 0)
            break;
        const QByteArray content = body.mid(headerEnd + 4, next - headerEnd - 4);
        const QString name = quotedParameter(headers, "name");
        const QString fileName = quotedParameter(headers, "filename");
        // The header's presence decides, not its value: a file sent with an empty name is still an
        // upload and not a variable.
        if (headers.contains("filename=")) {
            request.uploadName = fileName;
            request.uploadData = content;
        } else {
            request.vars.append(qMakePair(name, QString::fromUtf8(content)));
        }
        // Steps over the line break only, so that the next turn starts on the boundary itself and
        // skips it at the top of the loop.
        pos = next + 2;
    }
}

// Gives the phrase for the status line. A Status fault may set a number not listed here, which
// then goes out with "Error".
const char *reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 407:
        return "Proxy Authentication Required";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

// A lost session is told in the XML alone: the callers leave the HTTP status at 200.
QByteArray sessionLostReply()
{
    return XmlReply(false).finish();
}

} // namespace

// Tells whether a fault's match words fit this request. They fit if they stand in the key as one
// piece, or if each word by itself is found. With func=locate_disk and diskID=3, "locate_disk 3"
// fits by the second way: the first word is part of the key, the second equals a value. A variable
// must equal the word, while in the key a part is enough.
bool RecordedRequest::matches(const QString &words) const
{
    const QString whole = key();
    if (whole.contains(words))
        return true;
    // Each word is a parameter's name or value, as the printed request shows them, or part of the key.
    const QStringList parts = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // all_of is true for an empty list, so words made of nothing but spaces need the check in
    // front.
    return !parts.isEmpty() && std::all_of(parts.cbegin(), parts.cend(), [&](const QString &word) {
        return whole.contains(word) || std::any_of(vars.cbegin(), vars.cend(), [&](const auto &var) {
                   return var.first == word || var.second == word;
               });
    });
}

// Keeps the order of sending, with a name that was sent twice listed twice.
QStringList RecordedRequest::varNames() const
{
    QStringList names;
    for (const auto &var : vars)
        names.append(var.first);
    return names;
}

// Builds the short name by which requests are logged and matched: the path, a space, the step, and
// what is applied or uploaded. With subfunc=sys_setting and apply=sys_servname the key ends in
// "sys_setting sys_servname"; a request without a step ends in the bare space.
QString RecordedRequest::key() const
{
    // The set-up interface names its step "todo" where the others say "func" or "subfunc".
    QString selector = var(QStringLiteral("func"));
    for (const char *name : { "subfunc", "todo" }) {
        if (selector.isEmpty())
            selector = var(QLatin1String(name));
    }
    // A setting of the system step is told apart from the others by what it applies ("sys_servname", the
    // enclosure's name).
    const QString applied = var(QStringLiteral("apply"));
    if (!applied.isEmpty())
        selector += QLatin1Char(' ') + applied;
    // A file sent to it (a firmware image) is told apart from the status queries of the same step.
    if (!uploadName.isEmpty() || !uploadData.isEmpty())
        selector += QLatin1String(" upload");
    return path + QLatin1Char(' ') + selector;
}

// Describes the bays 1 to count, odd ones with an SSD and even ones with an HDD. Bay 3 gets serial
// ZSN00003 and 33 degrees. The constructor relies on this order when it takes one sample of each
// kind from defaultDisks(2). A count of 0 gives an empty list.
QList<SimDisk> defaultDisks(int count)
{
    QList<SimDisk> disks;
    for (int slot = 1; slot <= count; ++slot) {
        SimDisk d;
        d.slot = slot;
        d.serial = QStringLiteral("ZSN%1").arg(slot, 5, 10, QLatin1Char('0'));
        d.temperature = 30 + slot;
        if (slot % 2) {
            d.vendor = QStringLiteral("SAMSUNG");
            d.model = QStringLiteral("MZ-7L3960");
            d.mediaType = QStringLiteral("SSD");
            // Pairs of attribute number and raw value, which qsmart sends as AttrID and RawValue.
            // The cast makes the last product 64 bits wide; as an int it would overflow from slot
            // 512 on, since 4194304 * 512 is 2^31.
            d.attributes = { { 5, 0 },   { 9, 1200 + slot },
                             { 12, 40 }, { 177, 12 },
                             { 179, 0 }, { 181, 0 },
                             { 182, 0 }, { 183, 0 },
                             { 187, 0 }, { 190, 33 },
                             { 195, 0 }, { 199, 0 },
                             { 235, 7 }, { 241, 4194304 * qint64(slot) } };
        } else {
            d.model = QStringLiteral("ZH-8000");
            d.mediaType = QStringLiteral("HDD");
            d.attributes
                = { { 1, 0 },  { 3, 6000 }, { 4, 20 },          { 5, 0 },   { 7, 0 },   { 9, 3000 + slot },
                    { 10, 0 }, { 12, 20 },  { 194, 30 + slot }, { 197, 0 }, { 198, 0 }, { 199, 0 } };
        }
        disks.append(d);
    }
    return disks;
}

// Fills the bays, the RAID groups and the settings from the configuration. A diskBytes of 0 stands
// for 1000 GiB a disk. The storage model and the disks list both describe the bays and are joined
// by slot number, so they start from the same count.
EnclosureSim::EnclosureSim(const SimConfig &cfg, QObject *parent)
    : QObject(parent)
    , config(cfg)
    , storage(cfg.disks, cfg.diskBytes ? cfg.diskBytes : 1000 * StorageSim::StorageModel::GiB)
    , initialised(cfg.initialised)
    , disks(defaultDisks(cfg.disks))
{
    if (!cfg.media.isEmpty()) {
        // One media for every bay: the first SSD's or HDD's description for all.
        const QList<SimDisk> samples = defaultDisks(2);
        // Any other text than "SSD" takes the HDD sample. Slot, serial and temperature stay those
        // of each bay; the attributes become the same for all.
        const SimDisk &sample = cfg.media == QLatin1String("SSD") ? samples.at(0) : samples.at(1);
        for (SimDisk &d : disks) {
            d.vendor = sample.vendor;
            d.model = sample.model;
            d.mediaType = sample.mediaType;
            d.attributes = sample.attributes;
        }
    }
    // Without a disk there is nothing to split, and the bounds below would have their maximum
    // under their minimum.
    if (cfg.withGroup && cfg.disks > 0) {
        // The disks in order, split as evenly as they go (the first groups take one more).
        const int groups = qBound(1, cfg.groups, cfg.disks);
        int slot = 1;
        for (int g = 0; g < groups; ++g) {
            QList<int> members;
            // With 7 disks in 3 groups the quotient is 2 and the remainder 1: sizes 3, 2 and 2,
            // which take the slots 1-3, 4-5 and 6-7.
            const int size = cfg.disks / groups + (g < cfg.disks % groups ? 1 : 0);
            for (int k = 0; k < size; ++k)
                members.append(slot++);
            // The level follows from the size: three disks or more make RAID 5, two a mirror (1),
            // a single one level 0. The 7 disks above become levels 5, 1 and 1.
            const int level = size >= 3 ? 5 : (size == 2 ? 1 : 0);
            const int pool = storage.addPool(level, members);
            storage.addLun(pool, QStringLiteral("LUN_%1").arg(g + 1), 500);
        }
    }
    // The settings under the names the hardware reply gives them: what stands before a slash
    // becomes the enclosing element, what follows it the element inside. A key changed here must
    // be changed in hardwareRequest's table and in manaRequest too.
    hardware = {
        { QStringLiteral("reset/enable"), QStringLiteral("1") },
        { QStringLiteral("standby/enable"), QStringLiteral("1") },
        { QStringLiteral("standby/timeInterval"), QStringLiteral("30") },
        { QStringLiteral("freesizeAlert/enable"), QStringLiteral("1") },
        { QStringLiteral("freesizeAlert/size"), QStringLiteral("15") },
        { QStringLiteral("writeCache/enable"), QStringLiteral("1") },
        { QStringLiteral("buzzer_quiet/enable"), QStringLiteral("1") },
        { QStringLiteral("buzzer/enable"), QStringLiteral("1") },
        { QStringLiteral("buzzer_voice_enablded"), QStringLiteral("0") },
        { QStringLiteral("buzzer_voice"), QStringLiteral("beep") },
        { QStringLiteral("buzzer_voice_volume"), QStringLiteral("4") },
        { QStringLiteral("ledlogoModel"), QStringLiteral("1") },
        { QStringLiteral("Smart_Fan/Fan_Mode"), QStringLiteral("1") },
        { QStringLiteral("Smart_Fan/Fan_Speed"), QStringLiteral("60") },
        { QStringLiteral("Smart_Fan/tfan_mode"), QStringLiteral("0") },
        { QStringLiteral("Smart_Fan/HDTempWarnT"), QStringLiteral("55") },
        { QStringLiteral("Smart_Fan/HDTempErrT"), QStringLiteral("65") },
        { QStringLiteral("Smart_Fan/SysTempWarnT"), QStringLiteral("58") },
        { QStringLiteral("Smart_Fan/SysTemErrT"), QStringLiteral("70") },
        { QStringLiteral("led_night_mode/led_enable"), QStringLiteral("1") },
        { QStringLiteral("led_night_mode/led_brightness"), QStringLiteral("70") },
        { QStringLiteral("led_night_mode/led_period"), QStringLiteral("0") },
    };
    QJsonArray zones;
    const QList<QPair<QString, int>> offsets = { { QStringLiteral("(GMT) London"), 0 },
                                                 { QStringLiteral("(GMT+01:00) Berlin"), 60 },
                                                 { QStringLiteral("(GMT+01:00) Paris"), 60 },
                                                 { QStringLiteral("(GMT+09:00) Tokyo"), 540 } };
    int value = 10;
    for (const auto &zone : offsets) {
        // A braced list is evaluated from left to right, so tzPath sees the number already raised:
        // the first zone has listValue 10 and tzPath Etc/Zone11.
        zones.append(QJsonObject { { QStringLiteral("listName"), zone.first },
                                   { QStringLiteral("listValue"), value++ },
                                   { QStringLiteral("tzPath"), QStringLiteral("Etc/Zone%1").arg(value) },
                                   { QStringLiteral("offset"), zone.second },
                                   { QStringLiteral("tzName"), zone.first } });
    }
    timeZoneJson = QJsonDocument(QJsonObject { { QStringLiteral("timezoneList"), zones } }).toJson();
    // Uptime counts from here until restart starts it anew.
    m_uptime.start();
}

EnclosureSim::~EnclosureSim() = default;

// Starts accepting connections; port 0 lets the system choose one, which port() then tells. Call
// it on the thread this object lives on, for the server is made here and belongs to that thread.
// On failure m_port keeps its earlier value.
bool EnclosureSim::listen(quint16 port)
{
    // The server is made and connected once, so that listening again after close() doesn't have
    // each connection handled twice.
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &EnclosureSim::onNewConnection);
    }
    if (!m_server->listen(QHostAddress(config.listenAddress), port))
        return false;
    QMutexLocker lock(&m_mutex);
    m_port = m_server->serverPort();
    return true;
}

// Stops listening and cuts the open connections. m_port is left as it was, so a caller can listen
// on the same port again, as when a cable is put back.
void EnclosureSim::close()
{
    if (!m_server)
        return;
    m_server->close();
    // As a pulled cable: the connections kept open end too, and no answer in flight arrives.
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>())
        socket->abort();
}

quint16 EnclosureSim::port() const
{
    QMutexLocker lock(&m_mutex);
    return m_port;
}

// Faults wait in the order they were added, and serve takes the first that matches: a broad one
// added early hides a narrower one behind it.
void EnclosureSim::injectFault(const Fault &fault)
{
    QMutexLocker lock(&m_mutex);
    m_faults.append(fault);
}

void EnclosureSim::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

int EnclosureSim::faultsLeft() const
{
    QMutexLocker lock(&m_mutex);
    return m_faults.size();
}

// Hands out a copy made under the lock, so a caller can go through it while further requests come
// in.
QList<RecordedRequest> EnclosureSim::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

// Looks for the text in the key only. Unlike RecordedRequest::matches, it does not compare single
// words with the variables.
QList<RecordedRequest> EnclosureSim::requestsTo(const QString &keyPart) const
{
    QMutexLocker lock(&m_mutex);
    QList<RecordedRequest> matching;
    for (const auto &request : m_requests) {
        if (request.key().contains(keyPart))
            matching.append(request);
    }
    return matching;
}

void EnclosureSim::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

// Runs the change on the caller's thread with the mutex held, so no request is carried out halfway
// through it. pullDisk, insertDisk, powerCycle and the like take no lock themselves and are meant
// for such a place; the accessors that lock are not.
void EnclosureSim::withState(const std::function<void(EnclosureSim &)> &change)
{
    QMutexLocker lock(&m_mutex);
    change(*this);
}

// Finds a RAID group by its place, counted from 1 across all pools, and changes it under the lock.
// With two pools of one group each, "2" is the group of the second pool. Returns the reason when
// there is no such group, or an empty string once the change was made.
QString EnclosureSim::withGroup(const QString &ordinal,
                                const std::function<void(StorageSim::StorageModel::RaidGroup &)> &change)
{
    bool ok = false;
    const int wanted = ordinal.toInt(&ok);
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (StorageSim::StorageModel::Pool &pool : storage.pools) {
        for (StorageSim::StorageModel::RaidGroup &group : pool.members) {
            // A text that is no number leaves ok false and never counts, and 0 or less is never
            // reached; both end in the message below.
            if (ok && ++n == wanted) {
                change(group);
                return QString();
            }
        }
    }
    return QStringLiteral("no RAID group %1").arg(ordinal);
}

// Ends the sessions of every client at once. The next request with an old sid gets the
// session-lost reply until the client signs in again.
void EnclosureSim::expireSession()
{
    QMutexLocker lock(&m_mutex);
    m_sid.clear();
    m_sessions.clear();
}

QString EnclosureSim::currentSid() const
{
    QMutexLocker lock(&m_mutex);
    return m_sid;
}

void EnclosureSim::onNewConnection()
{
    // Several connections can be waiting by the time the signal is handled, so all of them are
    // fetched.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Deletion has to wait for the event loop: abort() can emit disconnected from within
        // serve, and both serve and onReadyRead still use the socket afterwards.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer goes with the socket, never while a request of it is served.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

// Gathers what has arrived and serves each complete request in it, in order. A request may come in
// pieces, or several at once: whatever is incomplete stays in the socket's buffer until the next
// readyRead.
void EnclosureSim::onReadyRead(QTcpSocket *socket)
{
#ifdef TCP_QUICKACK
    // Acknowledge at once: a client that writes a request's head and body
    // separately on a kept-alive connection would otherwise wait for the
    // delayed acknowledgement (about 40 ms) on every request.
    const int one = 1;
    ::setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
#endif
    m_buffers[socket] += socket->readAll();
    // Serving a request may have cut the connection; what is left in the buffer is then not
    // served.
    while (socket->state() == QAbstractSocket::ConnectedState) {
        // Looked up anew for each request, since serve runs actions and signal handlers in
        // between, and a reference kept across it might no longer be good.
        QByteArray &buffer = m_buffers[socket];
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        RecordedRequest request;
        // Splitting at the line feed leaves a carriage return at the end, which trimmed() takes
        // off. The method and the target are needed; the HTTP version after them is not looked at.
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() < 2) {
            socket->abort();
            return;
        }
        // Header names are not case-sensitive in HTTP, so they are stored in lower case and must
        // be looked up that way. Only the first colon separates: "Host: nas:8080" keeps its port.
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                       lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing length, or one that is no number, counts as 0: no body.
        const int length = request.headers.value("content-length", "0").toInt();
        // With headerEnd at 100 and a length of 20, the request is complete at 124 bytes, the 4
        // being the empty line that ends the head.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        // The request leaves the buffer before it is served, so the next turn begins at the head
        // of the following one.
        buffer.remove(0, headerEnd + 4 + length);

        request.method = QString::fromLatin1(requestLine.at(0));
        const QByteArray target = requestLine.at(1);
        const int question = target.indexOf('?');
        // Variables from the target come first and those from the body are added after them, in
        // one list: the handlers need not know which way a value was sent.
        request.path = QString::fromLatin1(question < 0 ? target : target.left(question));
        if (question >= 0)
            request.vars = parseVars(target.mid(question + 1));
        const QByteArray contentType = request.headers.value("content-type");
        if (contentType.startsWith("multipart/form-data"))
            parseMultipart(request, contentType, body);
        else if (!body.isEmpty())
            request.vars += parseVars(body);
        serve(socket, request);
    }
}

// True for restartSilenceMs after a restart. The timer is not valid before the first restart, so a
// newly made emulator answers at once.
bool EnclosureSim::silent() const
{
    return m_silence.isValid() && m_silence.elapsed() < restartSilenceMs;
}

// Takes one request from the log to its answer in two stages. With the mutex held it records the
// request, picks a fault and has dispatch make the reply. With the mutex released it runs the
// fault's action, emits requestReceived and writes, so that actions and signal handlers may use
// the methods that lock. Requests left silent or dropped stand in the log but emit no signal.
void EnclosureSim::serve(QTcpSocket *socket, RecordedRequest request)
{
    int status = 200;
    QByteArray contentType = "text/xml";
    QByteArray body;
    int delayMs = 0;
    int sentBytes = -1;
    int trickleRate = 0;
    qint64 floodPadding = 0;
    std::function<void()> actionFirst;
    std::function<void()> actionAfter;
    std::function<void()> actionDropped;
    {
        QMutexLocker lock(&m_mutex);
        // Logged before the silence is checked, so a client's attempts during a restart can be
        // seen too.
        m_requests.append(request);
        if (silent()) {
            socket->abort(); // restarting: the enclosure drops every connection
            return;
        }
        // Counts the requests begun and not yet answered, and remembers the peak. respond and
        // flood lower it again, as do the Silence and Dropped branches, which never reach those
        // two. A new branch that returns early must do the same.
        maxInFlight = qMax(maxInFlight, ++inFlight);
        // A sign-in is a login request that names a user. A fault without match words is meant for
        // it; the login page's other uses don't set it off.
        const bool signIn = request.path == Login && request.vars.isEmpty() == false
            && hasFormVar(request.vars, QStringLiteral("user"));
        std::optional<Fault> fault;
        for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
            if (it->match.isEmpty() ? signIn : !request.matches(it->match))
                continue;
            if (!it->method.isEmpty() && it->method != request.method)
                continue;
            // Copied, because the entry may be erased on the next lines while its action and value
            // are still needed below.
            fault = *it;
            // A count of 2 goes to 1 on the first hit and is erased on the second. A count of 0 or
            // less never runs out. The erased iterator must not be advanced, which the break sees
            // to.
            if (it->count > 0 && --it->count == 0)
                m_faults.erase(it);
            break;
        }
        if (!fault) {
            body = dispatch(request, status, contentType);
        } else {
            switch (fault->kind) {
            // All sessions end and the request is not carried out, so the client has to sign in
            // and send it again.
            case Fault::SessionExpired:
                m_sid.clear();
                m_sessions.clear();
                body = sessionLostReply();
                break;
            case Fault::Status:
                status = fault->value;
                body = "<html><body>error</body></html>";
                contentType = "text/html";
                break;
            // Status 200 with a length of 0; the request is not carried out.
            case Fault::EmptyBody:
                break;
            case Fault::MalformedBody:
                body = "<?xml version=\"1.0\"?><QDocRoot><authPassed>1</authPassed><row><unclosed>";
                break;
            // Nothing is written and the connection stays open, so the client waits until its own
            // time limit. The request is not carried out.
            case Fault::Silence:
                --inFlight;
                return;
            // The request is carried out further down, after the action, so the reply shows what
            // the action changed.
            case Fault::Before:
                actionFirst = fault->action;
                break;
            // The reply is made first and so still shows the state from before the action.
            case Fault::After:
                body = dispatch(request, status, contentType);
                actionAfter = fault->action;
                break;
            // With value 1 the request takes effect and only its answer is lost; otherwise it is
            // never carried out. The client can't tell the two apart, which is what its retry has
            // to cope with.
            case Fault::Dropped:
                if (fault->value == 1)
                    dispatch(request, status, contentType);
                --inFlight;
                // An action may need the mutex, so both it and the abort wait until the lock is
                // released.
                if (fault->action) {
                    actionDropped = fault->action;
                    break;
                }
                socket->abort();
                return;
            case Fault::CutShort:
                body = dispatch(request, status, contentType);
                // At least one byte is held back from a body that has any: 100 bytes and a value
                // of 500 send 99. respond still announces the full length.
                sentBytes = qBound(0, fault->value, qMax(0, body.size() - 1));
                break;
            case Fault::Slow:
                body = dispatch(request, status, contentType);
                // trickle divides by the rate, so it must not be 0.
                trickleRate = qMax(1, fault->value);
                break;
            case Fault::Flood:
                body = dispatch(request, status, contentType);
                // The value counts MiB: 3 gives 3145728 bytes. Widening comes before the shift, as
                // an int would overflow from 2048 on. A value of 0 or less leaves no padding, and
                // the reply goes out in the ordinary way.
                floodPadding = qint64(qMax(0, fault->value)) << 20;
                break;
            case Fault::Rewrite:
                // The request takes effect as usual; then every place in the answer's text that
                // fits the pattern is replaced.
                body = QString::fromUtf8(dispatch(request, status, contentType))
                           .replace(QRegularExpression(fault->pattern), fault->replacement)
                           .toUtf8();
                break;
            case Fault::NoAuthPassed:
            case Fault::Delay:
                body = dispatch(request, status, contentType);
                // Both kinds carry the request out. One takes the authPassed element out of the
                // reply, the other keeps the reply whole and holds it back.
                if (fault->kind == Fault::NoAuthPassed)
                    body = QString::fromUtf8(body)
                               .remove(QRegularExpression(QStringLiteral("<authPassed>[^<]*</authPassed>")))
                               .toUtf8();
                else
                    delayMs = fault->value;
                break;
            }
        }
    }
    if (actionDropped) {
        // Before the connection closes: the client's retry finds what the action left (the link down).
        actionDropped();
        socket->abort();
        return;
    }
    if (actionFirst) {
        actionFirst();
        // Locked only after the action has returned, since the action may lock the mutex itself.
        QMutexLocker lock(&m_mutex);
        body = dispatch(request, status, contentType);
    }
    if (actionAfter)
        actionAfter();
    // Its connection went meanwhile (the link cut, the enclosure restarted): taken, never answered.
    if ((actionFirst || actionAfter) && socket->state() != QAbstractSocket::ConnectedState) {
        {
            QMutexLocker lock(&m_mutex);
            // respond, which lowers the count otherwise, is not reached on this way.
            --inFlight;
        }
        emit requestReceived(request.key());
        return;
    }
    // Emitted before the answer is written and without the lock, so a directly connected slot runs
    // ahead of the client's next step and can read requests().
    emit requestReceived(request.key());
    if (delayMs > 0) {
        // The client may hang up while the answer waits, and the socket is then deleted; the
        // guarded pointer turns null and nothing is written. The reply was made before the wait,
        // so it shows the state at the request's arrival.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(delayMs, this, [this, guarded, status, body, contentType] {
            if (guarded)
                respond(guarded, status, body, contentType);
        });
        return;
    }
    if (floodPadding > 0) {
        flood(socket, body, floodPadding);
        return;
    }
    respond(socket, status, body, contentType, sentBytes, trickleRate);
}

// Writes the answer in one of three ways: bit by bit when bytesPerSecond is above 0, whole when
// sentBytes is negative, or else cut after sentBytes of the body.
void EnclosureSim::respond(QTcpSocket *socket, int status, const QByteArray &body,
                           const QByteArray &contentType, int sentBytes, int bytesPerSecond)
{
    {
        // Lowered before anything is written, so whoever has received the answer finds its request
        // no longer counted.
        QMutexLocker lock(&m_mutex);
        --inFlight;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    // The length is that of the whole body even when less is sent, which is how the client can
    // tell a cut answer.
    head += "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: keep-alive\r\n";
    if (status == 302)
        head += "Location: /\r\n";
    if (bytesPerSecond > 0) {
        trickle(socket, head + "\r\n" + body, bytesPerSecond);
        return;
    }
    if (sentBytes < 0) {
        socket->write(head + "\r\n" + body);
        return;
    }
    socket->write(head + "\r\n" + body.left(sentBytes));
    // The connection has to end here: on one kept open the client would go on waiting for the
    // missing bytes.
    socket->disconnectFromHost(); // after what was written has gone out
}

// Sends the reply, head included, in small pieces from a timer and returns at once.
void EnclosureSim::trickle(QTcpSocket *socket, const QByteArray &reply, int bytesPerSecond)
{
    // At most 100 writes a second; the timer goes with the connection.
    const int intervalMs = qMax(10, 1000 / bytesPerSecond);
    // 5000 bytes a second give 10 ms and 50 bytes, 1 byte a second gives 1000 ms and 1 byte.
    // Whole-number division rounds down, so 150 a second becomes 1 byte every 10 ms, or 100 a
    // second.
    const int chunk = qMax(1, bytesPerSecond * intervalMs / 1000);
    auto *timer = new QTimer(socket);
    // Shared, because it must outlive this function and be the same for each run of the timer's
    // function.
    auto offset = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, reply, chunk, offset] {
        socket->write(reply.mid(*offset, chunk));
        *offset += chunk;
        // deleteLater, since the timer can't be destroyed inside its own signal. Should it fire
        // once more, mid() past the end gives nothing to write.
        if (*offset >= reply.size())
            timer->deleteLater();
    });
    timer->start(intervalMs);
}

// Sends the body followed by padding in spaces, as a chunked answer whose full size is not told in
// advance. The count in floodSent starts from 0 with each flood.
void EnclosureSim::flood(QTcpSocket *socket, const QByteArray &body, qint64 padding)
{
    {
        QMutexLocker lock(&m_mutex);
        --inFlight;
        floodSent = 0;
    }
    // A chunk is its size in hex, a line break, the data and another line break: "abc" becomes a
    // 3, the line break, then abc. A chunk of size 0 ends the answer.
    auto chunk
        = [](const QByteArray &data) { return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"; };
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n"
                  "Connection: keep-alive\r\n\r\n"
                  + chunk(body));
    const int pieceBytes = 64 * 1024;
    const QByteArray piece = chunk(QByteArray(pieceBytes, ' '));
    // The padding comes in whole MiB, each 16 pieces of 64 KiB, so the count down lands exactly on
    // 0. Another piece size has to divide a MiB too, or the closing chunk would never be sent.
    auto left = std::make_shared<qint64>(padding);
    // Only a little waits in the socket's own buffer: what goes out is what the client's side
    // of the connection takes, so floodSent shows how much the client let in.
    auto pump = [this, socket, left, piece] {
        // Stops as soon as a full piece is waiting to go out; the next bytesWritten signal calls
        // it again. The mutex is held for the counter only, not while writing.
        while (*left > 0 && socket->bytesToWrite() < piece.size()) {
            socket->write(piece);
            *left -= pieceBytes;
            QMutexLocker lock(&m_mutex);
            floodSent += pieceBytes;
        }
        if (*left == 0) {
            // The -1 set next marks the flood as ended, so later bytesWritten signals don't send
            // the closing chunk again.
            socket->write("0\r\n\r\n");
            *left = -1;
        }
    };
    const auto start = [socket, pump] {
        // The socket is the signal's context, so the connection ends with it and pump never runs
        // on a deleted socket.
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        pump();
    };
    {
        QMutexLocker lock(&m_mutex);
        // While floods are held, the head and the body have already gone out and only the padding
        // waits for releaseFloods. The guard is needed because the client may leave in the
        // meantime.
        if (floodsHeld) {
            m_heldFloods << [socket = QPointer<QTcpSocket>(socket), start] {
                if (socket)
                    start();
            };
            return;
        }
    }
    start();
}

// Lets the held floods go on. Sockets may be used only from their own thread, so the work is
// passed to it; called from another thread, this returns before the padding flows.
void EnclosureSim::releaseFloods()
{
    QMetaObject::invokeMethod(this, [this] {
        QList<std::function<void()>> held;
        {
            QMutexLocker lock(&m_mutex);
            floodsHeld = false;
            // Taken out under the same lock that ends the holding, so no flood is added in between
            // and forgotten. They start without the lock because pump takes it.
            held.swap(m_heldFloods);
        }
        for (const std::function<void()> &start : held)
            start();
    });
}

// Any session still in the set will do, not just the latest. Expects the mutex held, like the
// other functions that dispatch calls.
bool EnclosureSim::sessionValid(const RecordedRequest &request) const
{
    return m_sessions.contains(request.var(QStringLiteral("sid")));
}

// The base lets the emulator claim to have run longer than it has; a restart sets it to 0.
qint64 EnclosureSim::uptimeSecs() const
{
    return uptimeBaseSecs + m_uptime.elapsed() / 1000;
}

// Empties the bay but keeps its row, so the slot is still listed, now without type, model and
// serial. The storage model is told too, because the two lists must agree on what is in a slot.
void EnclosureSim::pullDisk(int slot)
{
    for (SimDisk &d : disks) {
        if (d.slot == slot) {
            d.mediaType.clear();
            d.model.clear();
            d.serial.clear();
        }
    }
    locating.remove(slot);
    storage.pullDisk(slot);
}

// Puts a disk into a bay, adding the bay if it is new. The bay's temperature and attributes stay
// as they were. Any media but "SSD" gets the HDD's model name.
void EnclosureSim::insertDisk(int slot, const QString &serial, quint64 capacityBytes, const QString &media)
{
    // A bay the enclosure started without has no row yet.
    const auto at
        = std::find_if(disks.begin(), disks.end(), [slot](const SimDisk &d) { return d.slot >= slot; });
    // The list stays in slot order: with rows 1, 2 and 4, slot 3 finds row 4 and goes in before
    // it; slot 5 finds the end and is appended.
    if (at == disks.end() || at->slot != slot) {
        SimDisk bay;
        bay.slot = slot;
        disks.insert(at, bay);
    }
    for (SimDisk &d : disks) {
        if (d.slot == slot) {
            // A disk of the enclosure's maker, whose model number names it (the maker of the disk pulled
            // from the bay is not this one's).
            d.vendor = QStringLiteral("ZELK");
            d.mediaType = media;
            d.serial = serial;
            d.model = media == QLatin1String("SSD") ? QStringLiteral("ZELK SSD Z1")
                                                    : QStringLiteral("ZELK HDD H8");
        }
    }
    storage.insertDisk(slot, capacityBytes);
}

// Points into the list, so the result is good only until a bay is added. Null means that there is
// no such bay; an emptied one is still found.
const SimDisk *EnclosureSim::disk(int slot) const
{
    for (const SimDisk &d : disks) {
        if (d.slot == slot)
            return &d;
    }
    return nullptr;
}

// Answers a step of the first set-up and restarts the enclosure once its end has been reported.
QByteArray EnclosureSim::quickSetup(const RecordedRequest &request)
{
    using Machine = StorageSim::QuickSetupMachine;
    // One enclosure, one serial: before and after its set-up.
    quick.serialNumber = serialNumber;
    quick.displayModelName = config.model;
    const QString todo = request.var(QStringLiteral("todo"));
    // The state is read before handle() gets the request, as the restart depends on what was
    // reached when the client asked.
    const bool initFinished
        = todo == QLatin1String("get_apply_status") && quick.applyState() == Machine::Apply::ApplyFinish;
    const bool recoveryFinished
        = todo == QLatin1String("get_recovery_status") && quick.recoveryState() == Machine::Recovery::Reboot;
    const QByteArray reply = quick.handle(request.vars);
    // The finished set-up is reported once; then the enclosure restarts as a set-up one.
    if ((initFinished || recoveryFinished) && !initialised)
        restartSetUp(initFinished);
    // The reply still goes out, although the restart has begun: serve checks the silence before
    // dispatch, so only later requests are dropped.
    return reply;
}

// Turns a new enclosure into a set-up one. By way of quickSetup it runs while serve holds the
// mutex, so a slot connected directly to setupStateChanged must not lock it again.
void EnclosureSim::restartSetUp(bool initialisation)
{
    // An initialisation starts from empty disks, a recovery keeps the storage found on them.
    if (initialisation) {
        storage.pools.clear();
        storage.luns.clear();
        // The subsystems themselves stay; only the namespaces in them go.
        for (StorageSim::StorageModel::Subsystem &subsystem : storage.subsystems)
            subsystem.namespaces.clear();
        for (StorageSim::StorageModel::Disk &disk : storage.disks)
            disk.globalSpare = false;
    }
    initialised = true;
    restart();
    emit setupStateChanged(true);
}

// Jumps to the end of a set-up or a recovery under way, without the client's polling. Returns
// false when the enclosure is set up already or nothing has been started.
bool EnclosureSim::finishSetUp()
{
    using Machine = StorageSim::QuickSetupMachine;
    if (initialised)
        return false;
    const Machine::Apply apply = quick.applyState();
    if (apply == Machine::Apply::Applying || apply == Machine::Apply::ApplyingExt
        || apply == Machine::Apply::ApplyFinish) {
        quick.setApplyState(Machine::Apply::ApplyFinish);
        restartSetUp(true);
        return true;
    }
    const Machine::Recovery recovery = quick.recoveryState();
    if (recovery == Machine::Recovery::Start || recovery == Machine::Recovery::Reboot) {
        quick.setRecoveryState(Machine::Recovery::Reboot);
        restartSetUp(false);
        return true;
    }
    return false;
}

// Takes effect at once and ends all sessions, so clients must sign in with the new password.
void EnclosureSim::changePassword(const QString &password)
{
    config.password = password;
    m_sid.clear();
    m_sessions.clear();
}

// Makes the enclosure a new one again. The set-up starts from its first state, but its pace,
// stepsPerState, is carried over.
void EnclosureSim::restartNotSetUp()
{
    const int steps = quick.stepsPerState;
    quick = StorageSim::QuickSetupMachine();
    quick.stepsPerState = steps;
    initialised = false;
    restart();
    emit setupStateChanged(false);
}

// Restarts, and runs a firmware whose installation is done. An update still running is not
// touched. An image without a readable version leaves the pending one empty, and the running
// version then stays.
void EnclosureSim::powerCycle()
{
    restart();
    if (update == Update::Done) {
        update = Update::Idle;
        if (!pendingFirmwareVersion.isEmpty()) {
            firmwareVersion = pendingFirmwareVersion;
            firmwareNumber = pendingFirmwareNumber;
            pendingFirmwareVersion.clear();
            erasedFirmwareVersion = false;
        }
    }
}

// Completes an update without the status queries that would move it on, and restarts into it.
// Returns false when none is running or done.
bool EnclosureSim::finishInstall()
{
    if (update != Update::Running && update != Update::Done)
        return false;
    update = Update::Done;
    powerCycle();
    return true;
}

void EnclosureSim::restart()
{
    // A restart ends every session.
    m_sid.clear();
    m_sessions.clear();
    // Used for one restart: it is cleared so that a password changed afterwards outlives the next
    // one.
    if (!passwordAtRestart.isEmpty()) {
        config.password = passwordAtRestart;
        passwordAtRestart.clear();
    }
    // From now on serve drops what comes in until the silence is over. Open connections are not
    // cut here but at their next request.
    m_silence.start();
    m_uptime.start();
    uptimeBaseSecs = 0;
}

// Picks the handler by path and returns the body; status and contentType are changed only where
// they differ from 200 and XML. The order matters: what stands above the session check is reached
// without a sid. Expects the mutex held.
QByteArray EnclosureSim::dispatch(const RecordedRequest &request, int &status, QByteArray &contentType)
{
    const QString &path = request.path;
    if (path == Login)
        return authLogin(request);
    if (path == TimeZones) {
        contentType = "application/json";
        return timeZoneJson;
    }
    if (path == DumpLog) {
        // The log download takes the administrator's password in the request's header instead of a
        // sid, and always the current one.
        const QByteArray expected
            = "Basic " + (QStringLiteral("admin:") + config.password).toLocal8Bit().toBase64();
        if (request.headers.value("authorization") != expected) {
            status = 401;
            return QByteArray();
        }
        contentType = "application/zip";
        return deviceLog;
    }
    if (path == Logout) {
        // Read before the removal, or the reply could never say that the session was good.
        const bool valid = sessionValid(request);
        m_sessions.remove(request.var(QStringLiteral("sid")));
        // Another client may have signed in since; its newer id stays the current one.
        if (request.var(QStringLiteral("sid")) == m_sid)
            m_sid.clear();
        return XmlReply(valid).finish();
    }
    if (path == QuickSetup)
        return quickSetup(request);
    if (!sessionValid(request))
        return sessionLostReply();
    if (path == DiskManage)
        return diskManage(request, status);
    if (path == Portal)
        return portal(request, status);
    if (path == Qsmart)
        return qsmart(request);
    if (path == SysRequest)
        return sysRequest(request);
    if (path == ManaRequest)
        return manaRequest(request);
    if (path == KvctTbt)
        return StorageSim::resultReply(0);
    // Paths without a handler here belong to the storage model. It returns false for what it does
    // not know, which becomes the 404.
    QByteArray reply;
    if (storage.handle(path, request.vars, reply))
        return reply;
    status = 404;
    contentType = "text/html";
    return "<html>not found</html>";
}

// Serves three uses of one path: without variables it tells model and host name, with a user it
// signs in, and with anything else it says whether the sid is still good.
QByteArray EnclosureSim::authLogin(const RecordedRequest &request)
{
    if (request.vars.isEmpty()) {
        return XmlReply(false)
            .element(QStringLiteral("model"), config.model)
            .element(QStringLiteral("hostname"), hostName)
            .finish();
    }
    if (hasFormVar(request.vars, QStringLiteral("user"))) {
        // A new enclosure has no administrator yet: its normal interface opens after the set-up.
        if (!initialised)
            return XmlReply(false).element(QStringLiteral("errorValue"), -1).finish();
        // The password arrives as base64 of its UTF-8 text: "YWI=" is "ab".
        const QString pwd
            = QString::fromUtf8(QByteArray::fromBase64(request.var(QStringLiteral("pwd")).toLatin1()));
        if (request.var(QStringLiteral("user")) != QLatin1String("admin") || pwd != config.password)
            return XmlReply(false).element(QStringLiteral("errorValue"), -1).finish();
        // The counter makes each id different, even for the same password: the third sign-in gets
        // "s3x" and a number below 9973.
        m_sid = QStringLiteral("s%1x%2").arg(++m_sidCounter).arg(qHash(pwd) % 9973);
        // Every signed-in client keeps its session (the program has several at once).
        m_sessions.insert(m_sid);
        // With emptyAuthSid the reply reports success but no id, although the session has been
        // made.
        return XmlReply(true).element(QStringLiteral("authSid"), emptyAuthSid ? QString() : m_sid).finish();
    }
    return XmlReply(sessionValid(request)).finish();
}

// Reports or switches the iSCSI service. In a "set", anything but "1" turns it off, a missing
// value too. The port reported stays 3260 whatever was sent.
QByteArray EnclosureSim::portal(const RecordedRequest &request, int &status)
{
    if (request.var(QStringLiteral("iSCSI_portal")) == QLatin1String("1")) {
        return XmlReply()
            .begin(QStringLiteral("iSCSIPortal"))
            .element(QStringLiteral("bServiceEnable"), iscsiEnabled ? 1 : 0)
            .element(QStringLiteral("servicePort"), 3260)
            .end()
            .finish();
    }
    if (request.var(QStringLiteral("func")) == QLatin1String("set")) {
        iscsiEnabled = request.var(QStringLiteral("bServiceEnable")) == QLatin1String("1");
        return StorageSim::resultReply(0);
    }
    return storageOrNotFound(request, status);
}

// For the paths that have a handler here but share some steps with the storage model. What neither
// knows gets a 404 with an empty body.
QByteArray EnclosureSim::storageOrNotFound(const RecordedRequest &request, int &status)
{
    QByteArray reply;
    if (storage.handle(request.path, request.vars, reply))
        return reply;
    status = 404;
    return QByteArray();
}

// Answers the steps that concern the enclosure and its bays; the remaining ones go to the storage
// model. The query for the enclosure's data is tested first, so it wins if extra_enc_index is sent
// along with it.
QByteArray EnclosureSim::diskManage(const RecordedRequest &request, int &status)
{
    const QString func = request.var(QStringLiteral("func"));
    if (func == QLatin1String("extra_get")
        && request.var(QStringLiteral("Enclosure_Info")) == QLatin1String("1"))
        return enclosureDocument(request.var(QStringLiteral("Raid_Info")) == QLatin1String("1"));
    if (func == QLatin1String("extra_get") && hasFormVar(request.vars, QStringLiteral("extra_enc_index")))
        return XmlReply()
            .element(QStringLiteral("enc_count"), 1)
            .element(QStringLiteral("result"), 0)
            .finish();
    if (func == QLatin1String("smart_interval_option")) {
        // Setting and reading share the reply, so a write gets the new interval back. A text that
        // is no number is stored as 0.
        if (request.var(QStringLiteral("set")) == QLatin1String("1"))
            smartIntervalMinutes = request.var(QStringLiteral("interval_mins")).toInt();
        return XmlReply()
            .element(QStringLiteral("interval_mins"), smartIntervalMinutes)
            .element(QStringLiteral("result"), 0)
            .finish();
    }
    if (func == QLatin1String("locate_disk")) {
        // A missing or unreadable diskID becomes 0, a number defaultDisks gives to no bay.
        const int slot = request.var(QStringLiteral("diskID")).toInt();
        if (!disk(slot))
            return StorageSim::resultReply(-1);
        locating.insert(slot, request.var(QStringLiteral("enable")) == QLatin1String("1"));
        return StorageSim::resultReply(0);
    }
    if (func == QLatin1String("external_jbod_mgmt"))
        return StorageSim::resultReply(0);
    return storageOrNotFound(request, status);
}

// Builds the main status document, with the RAID groups only when asked for. Two sources are
// joined by slot: model, serial and temperature come from disks, while capacity, spare and scan
// come from storage.
QByteArray EnclosureSim::enclosureDocument(bool withRaid)
{
    // Brought up to date first, because the rows below read the scans and rebuilds from the model.
    storage.refreshScans();
    storage.refreshTasks();
    XmlReply reply;
    reply.begin(QStringLiteral("model"))
        .element(QStringLiteral("modelName"), config.model)
        .element(QStringLiteral("internalModelName"), config.internalModel)
        .element(QStringLiteral("displayModelName"), config.model)
        .element(QStringLiteral("storage_v2"), 1)
        .end();
    // An erased version field's bytes (0xFF) as its firmware sends them: each taken for the character
    // of that number, in UTF-8.
    reply.begin(QStringLiteral("firmware"))
        .element(QStringLiteral("version"), erasedFirmwareVersion ? QString(6, QChar(0xFF)) : firmwareVersion)
        .element(QStringLiteral("number"), firmwareNumber)
        .element(QStringLiteral("build"), 20230101)
        .end();
    reply.element(QStringLiteral("hostname"), hostName);
    reply.begin(QStringLiteral("Enclosure_Info"))
        .element(QStringLiteral("enclosureID"), 0)
        .element(QStringLiteral("enclName"), hostName)
        .element(QStringLiteral("serialNum"), serialNumber)
        .element(QStringLiteral("CPUTemp"), 48)
        .element(QStringLiteral("SystemTemp"), 41)
        .element(QStringLiteral("SysTempWarnT"), 58)
        .element(QStringLiteral("SysTempErrT"), 70)
        .element(QStringLiteral("Power1Temp"), 39);
    for (int fan = 1; fan <= fanCount; ++fan) {
        reply.element(QStringLiteral("FanStatus%1").arg(fan), 0)
            .element(QStringLiteral("FanRPM%1").arg(fan), 1200 + 100 * fan);
    }
    reply.element(QStringLiteral("CpuFanStatus1"), 0)
        .element(QStringLiteral("CpuFanRPM1"), 2100)
        .element(QStringLiteral("PowerFanStatus1"), 0)
        .element(QStringLiteral("Power1Status"), 0);
    reply.begin(QStringLiteral("Disk_Info"));
    for (const SimDisk &d : qAsConst(disks)) {
        const auto stored = storage.disks.value(d.slot);
        // A rebuild wins over the bay's own state: hd_status is 6 for as long as it lasts. For a
        // slot the storage model lacks, value() gave a default entry, so the row is still
        // complete.
        reply.begin(QStringLiteral("row"))
            .element(QStringLiteral("hd_no"), QStringLiteral("0:%1").arg(d.slot))
            .element(QStringLiteral("pd_type"), QStringLiteral("SATA"))
            .element(QStringLiteral("vendor_name"), d.vendor)
            .element(QStringLiteral("hd_model_number"), d.model)
            .element(QStringLiteral("capacity_bytes"), qint64(stored.capacityBytes))
            .element(QStringLiteral("hd_status"), storage.isRebuilding(d.slot) ? 6 : d.hdStatus)
            .element(QStringLiteral("hd_global_spare"), stored.globalSpare ? 1 : 0)
            .begin(QStringLiteral("hd_blockscan"))
            .element(QStringLiteral("percent"), QStringLiteral("%1%").arg(stored.scanPercent))
            .element(QStringLiteral("scanstatus"), stored.scanning ? 1 : 0)
            .element(QStringLiteral("badblocks"), qint64(stored.badBlocks))
            .element(QStringLiteral("btnenable"), QStringLiteral("enabled"))
            .end()
            .element(QStringLiteral("hd_temp"), d.temperature)
            .element(QStringLiteral("hd_capability_erc"), 1)
            .element(QStringLiteral("hd_capability_trim"), d.mediaType == QLatin1String("SSD") ? 1 : 0)
            .element(QStringLiteral("hd_speed"), QStringLiteral("6Gbps"))
            .element(QStringLiteral("hd_maxspeed"), QStringLiteral("6Gbps"))
            .element(QStringLiteral("hdd_type"), d.mediaType)
            .end();
    }
    // Closes Disk_Info and then Enclosure_Info, so that Raid_Info stands beside them and not
    // inside.
    reply.end().end();
    if (withRaid) {
        reply.begin(QStringLiteral("Raid_Info"));
        for (const auto &pool : qAsConst(storage.pools)) {
            for (const auto &group : pool.members) {
                QStringList data;
                QStringList spares;
                for (int slot : group.dataSlots)
                    data.append(QString::number(slot));
                for (int slot : group.spareSlots)
                    spares.append(QString::number(slot));
                // The replacement text applies to the groups of the first pool only. The pool is
                // recognised by its address, so the loop must go over the pools by reference; a
                // copy would never be equal.
                const bool raw = !rawPdList.isEmpty() && &pool == &storage.pools.first();
                reply.begin(QStringLiteral("row"))
                    .element(QStringLiteral("raidID"),
                             group.reportedId.isEmpty() ? QString::number(group.raidId) : group.reportedId)
                    .element(QStringLiteral("raid_level"), group.level)
                    .element(QStringLiteral("pd_list"), raw ? rawPdList : data.join(QLatin1Char(',')))
                    .element(QStringLiteral("spare_hd_list"), spares.join(QLatin1Char(',')))
                    .end();
            }
        }
        reply.end();
    }
    return reply.finish();
}

// Answers for one disk: identity, health summary or attribute list. An unknown dev_id gets a
// document without details instead of an error, and so does an unknown func.
QByteArray EnclosureSim::qsmart(const RecordedRequest &request)
{
    const QString func = request.var(QStringLiteral("func"));
    const int slot = request.var(QStringLiteral("dev_id")).toInt();
    const SimDisk *d = disk(slot);
    XmlReply reply;
    if (!d)
        return reply.finish();
    if (func == QLatin1String("driveinfo")) {
        reply.begin(QStringLiteral("DriveInfo"))
            .element(QStringLiteral("Model"), d->vendor + QLatin1Char(' ') + d->model)
            .element(QStringLiteral("Serial"), d->serial)
            .element(QStringLiteral("FirmVersion"), d->firmware)
            .element(QStringLiteral("Exists"), QStringLiteral("yes"))
            .end();
    } else if (func == QLatin1String("summary")) {
        // A pulled disk has no media type and is therefore reported like an HDD.
        const bool ssd = d->mediaType == QLatin1String("SSD");
        reply.begin(QStringLiteral("Summary"))
            .element(QStringLiteral("HDNo"), slot)
            .element(QStringLiteral("io_health"), QStringLiteral("OK"))
            .element(QStringLiteral("smart_health"), QStringLiteral("OK"))
            .element(QStringLiteral("temp_health"), QStringLiteral("Normal"))
            .element(QStringLiteral("SumHealth"), QStringLiteral("OK"))
            .element(QStringLiteral("Temperature"), d->temperature)
            .element(QStringLiteral("SSD_lift_support"), ssd ? 1 : 0)
            .element(QStringLiteral("SSD_lift_percentage"), ssd ? 97 : 100)
            .element(QStringLiteral("power_on_hours"), 1200 + slot)
            .end();
    } else if (func == QLatin1String("smartinfo")) {
        reply.begin(QStringLiteral("SmartAttrs"));
        for (const auto &attr : d->attributes) {
            reply.begin(QStringLiteral("Attrs"))
                .element(QStringLiteral("AttrID"), attr.first)
                .element(QStringLiteral("AttrName"), QStringLiteral("Attribute %1").arg(attr.first))
                .element(QStringLiteral("RawValue"), attr.second)
                .element(QStringLiteral("Value"), 100)
                .element(QStringLiteral("WorstValue"), 99)
                .element(QStringLiteral("Threshold"), 10)
                .element(QStringLiteral("Status"), QStringLiteral("OK"))
                .element(QStringLiteral("Exists"), QStringLiteral("yes"))
                .end();
        }
        reply.end();
    }
    return reply.finish();
}

QByteArray EnclosureSim::sysRequest(const RecordedRequest &request)
{
    const QString subfunc = request.var(QStringLiteral("subfunc"));
    if (subfunc == QLatin1String("hardware"))
        return hardwareRequest(request);
    if (subfunc == QLatin1String("sys_setting"))
        return sysSetting(request);
    if (subfunc == QLatin1String("firm_update"))
        return firmware(request);
    if (subfunc == QLatin1String("power_mgmt")
        && request.var(QStringLiteral("apply")) == QLatin1String("restart")) {
        // The answer to the restart request itself is still sent; the silence applies to the
        // requests after it.
        powerCycle();
        return XmlReply().finish();
    }
    return XmlReply().element(QStringLiteral("result"), -1).finish();
}

// Reads or writes the hardware settings. Apart from the request to locate the enclosure, which
// changes nothing here, each one is answered with all the settings as they are after the write.
QByteArray EnclosureSim::hardwareRequest(const RecordedRequest &request)
{
    if (request.var(QStringLiteral("action")) == QLatin1String("locate_nas"))
        return XmlReply().finish();
    if (hasFormVar(request.vars, QStringLiteral("kvct_systempwarnt")))
        hardware[QStringLiteral("Smart_Fan/SysTempWarnT")] = request.var(QStringLiteral("kvct_systempwarnt"));
    // The temperature threshold is written by a request of its own. Taken for a full write, it
    // would remove every setting it does not name.
    if (request.var(QStringLiteral("apply")) == QLatin1String("1")
        && !hasFormVar(request.vars, QStringLiteral("kvct_systempwarnt"))) {
        // The name of a field in a write, and the key it is kept under. Settings not listed here,
        // such as Smart_Fan/HDTempWarnT, are not touched by a full write.
        const QList<QPair<const char *, const char *>> written = {
            { "reset_en", "reset/enable" },
            { "syb_en", "standby/enable" },
            { "syb_time", "standby/timeInterval" },
            { "falert_en", "freesizeAlert/enable" },
            { "falert_size", "freesizeAlert/size" },
            { "write_cache_en", "writeCache/enable" },
            { "led_night_en", "led_night_mode/led_enable" },
            { "led_night_period_en", "led_night_mode/led_period" },
            { "led_brightness", "led_night_mode/led_brightness" },
            { "enable_buzzer_voice", "buzzer_voice_enablded" },
            { "buzzer_voice", "buzzer_voice" },
            { "buzzer_voice_volume", "buzzer_voice_volume" },
            { "Fan_type", "Smart_Fan/Fan_Mode" },
            { "Fan_speed", "Smart_Fan/Fan_Speed" },
            { "tfan_mode", "Smart_Fan/tfan_mode" },
            { "setlogoledmode", "ledlogoModel" },
        };
        for (const auto &field : written) {
            // A field left out of a write is reset, as the enclosure does.
            if (hasFormVar(request.vars, QLatin1String(field.first)))
                hardware[QLatin1String(field.second)] = request.var(QLatin1String(field.first));
            else
                hardware.remove(QLatin1String(field.second));
        }
        // Any text counts as on, "0" included; an empty or missing field is off.
        hardware[QStringLiteral("buzzer_quiet/enable")]
            = request.var(QStringLiteral("buzzer_quiet")).isEmpty() ? QStringLiteral("0")
                                                                    : QStringLiteral("1");
        hardware[QStringLiteral("buzzer/enable")]
            = request.var(QStringLiteral("buzzer_en")).isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    }
    // Reply: func > name "Hardware" > ownContent with the settings, nested by path.
    XmlReply reply;
    reply.begin(QStringLiteral("func")).element(QStringLiteral("name"), QStringLiteral("Hardware"));
    reply.begin(QStringLiteral("ownContent"));
    // Settings with a common first part must share one element, so they are collected before they
    // are written: "standby/enable" and "standby/timeInterval" become two entries inside one
    // "standby". Names without a slash are written directly.
    QMap<QString, QList<QPair<QString, QString>>> groups;
    for (auto it = hardware.cbegin(); it != hardware.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            reply.element(it.key(), it.value());
        else
            groups[it.key().left(slash)].append(qMakePair(it.key().mid(slash + 1), it.value()));
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        reply.begin(it.key());
        for (const auto &child : it.value())
            reply.element(child.first, child.second);
        reply.end();
    }
    reply.end().end().element(QStringLiteral("sleepSupport"), 1);
    return reply.finish();
}

// Sets the enclosure's name or its clock; with any other "apply", or none, it reports the name,
// the time and the time zone.
QByteArray EnclosureSim::sysSetting(const RecordedRequest &request)
{
    const QString apply = request.var(QStringLiteral("apply"));
    if (apply == QLatin1String("sys_servname")) {
        hostName = request.var(QStringLiteral("serv_name"));
        return XmlReply().finish();
    }
    if (apply == QLatin1String("sys_time")) {
        const QDateTime wanted(
            QDate(request.var(QStringLiteral("year")).toInt(), request.var(QStringLiteral("month")).toInt(),
                  request.var(QStringLiteral("day")).toInt()),
            QTime(request.var(QStringLiteral("hour")).toInt(), request.var(QStringLiteral("min")).toInt(),
                  request.var(QStringLiteral("sec")).toInt()));
        // A missing month or day becomes 0, which is no date: the clock stays as it was and the
        // reply says 5.
        if (!wanted.isValid())
            return XmlReply().element(QStringLiteral("return"), 5).finish();
        // The distance to the host's clock is kept, not the time itself, so the clock runs on: one
        // set an hour ahead has 3600 and stays an hour ahead.
        clockOffsetSecs = QDateTime::currentDateTime().secsTo(wanted);
        if (hasFormVar(request.vars, QStringLiteral("timezone")))
            timeZone = request.var(QStringLiteral("timezone"));
        return XmlReply().element(QStringLiteral("return"), 0).finish();
    }
    const QDateTime now = QDateTime::currentDateTime().addSecs(clockOffsetSecs);
    // The hour goes from 0 to 11 with dn as its half of the day: 15:20 is hour 3 with dn 1, 12:05
    // is hour 0 with dn 1, 00:05 is hour 0 with dn 0. A clockHour of 0 or more fixes both, and a
    // negative clockDn then leaves dn out of the reply.
    const int hour = clockHour >= 0 ? clockHour : now.time().hour() % 12;
    const int dn = clockHour >= 0 ? clockDn : (now.time().hour() >= 12 ? 1 : 0);
    XmlReply reply;
    reply.element(QStringLiteral("hostname"), hostName)
        .begin(QStringLiteral("dateandtime"))
        .element(QStringLiteral("timezone"), timeZone)
        .element(QStringLiteral("year"), now.date().year())
        .element(QStringLiteral("month"), now.date().month())
        .element(QStringLiteral("day"), now.date().day())
        .element(QStringLiteral("hour"), hour)
        .element(QStringLiteral("minute"), now.time().minute())
        .element(QStringLiteral("second"), now.time().second());
    if (dn >= 0)
        reply.element(QStringLiteral("dn"), dn);
    return reply.element(QStringLiteral("dateformatindex"), 1)
        .element(QStringLiteral("timeformat"), 12)
        .end()
        .element(QStringLiteral("NTP"), 0)
        .finish();
}

// Handles an update's three kinds of request: the status query, the consent to a downgrade and the
// image itself. An accepted image runs only after a restart, by way of powerCycle.
QByteArray EnclosureSim::firmware(const RecordedRequest &request)
{
    // Answers with a result code. As used below: 0 accepted, 1 older than the running version, 2
    // made for another model, 3 trailer unreadable, -1 no file sent.
    auto retValue = [](int value) {
        return XmlReply()
            .begin(QStringLiteral("func"))
            .element(QStringLiteral("name"), QStringLiteral("firm_update"))
            .begin(QStringLiteral("ownContent"))
            .element(QStringLiteral("retValue"), value)
            .end()
            .end()
            .finish();
    };
    if (request.var(QStringLiteral("getstatus")) == QLatin1String("1")) {
        if (emptyStatusReplies > 0) {
            --emptyStatusReplies;
            return QByteArray();
        }
        // The status queries themselves drive the update, not time: after an upload they report 0,
        // 1 and 2, and then 3 until the restart. 9 means that none is running, also after a failed
        // one, which the error code tells apart.
        int reported = 9;
        if (update == Update::Running) {
            reported = updateStage;
            if (++updateStage > 2)
                update = Update::Done;
        } else if (update == Update::Done) {
            reported = 3;
        }
        return XmlReply()
            .begin(QStringLiteral("func"))
            .begin(QStringLiteral("ownContent"))
            .element(QStringLiteral("updateStatus"), reported)
            .element(QStringLiteral("update_error_code"), update == Update::Failed ? 3 : 0)
            .end()
            .end()
            .finish();
    }
    if (request.var(QStringLiteral("agree_downgrade")) == QLatin1String("1")) {
        downgradeAgreed = true;
        return retValue(0);
    }
    if (request.uploadData.isEmpty())
        return retValue(-1);
    // An image with the enclosure's trailer runs its version after the restart; an older
    // one is refused until the downgrade is agreed, one made for another model at once.
    QString model, version;
    int number = 0;
    // An image without any signature is neither refused for its model nor for its version; it goes
    // through with no version to take over.
    const bool trailer = imageTrailer(request.uploadData, model, version, number);
    // A trailer whose fields are no text names nothing the enclosure could run: refused.
    if (!trailer && hasSignature(request.uploadData))
        return retValue(3);
    if (trailer && model != config.model && model != config.internalModel)
        return retValue(2);
    const bool older = trailer && olderThanRunning(version, number);
    // firmwareIsDowngrade treats any image as older, whatever its trailer says. The consent lifts
    // either refusal.
    if ((firmwareIsDowngrade || older) && !downgradeAgreed)
        return retValue(1);
    // The consent covers one accepted image. An upload refused before this point leaves it
    // standing.
    downgradeAgreed = false;
    // Left empty when the image names no version, which tells powerCycle to keep the running one.
    pendingFirmwareVersion = trailer ? version : QString();
    pendingFirmwareNumber = number;
    update = Update::Running;
    updateStage = 0;
    return retValue(0);
}

// Makes an image that imageTrailer can read: 4096 bytes of filling and a trailer of 74, 4170 in
// all. Model and version may have up to 16 bytes and the build up to 6, or the reader cuts them or
// finds them in the next field.
QByteArray EnclosureSim::firmwareImage(const QByteArray &model, const QByteArray &version,
                                       const QByteArray &build)
{
    // The zeros matter: they end each field that is shorter than its space.
    QByteArray trailer(74, '\0');
    trailer.replace(0, 6, "vurnas");
    trailer.replace(10, model.size(), model);
    trailer.replace(26, version.size(), version);
    trailer.replace(58, build.size(), build);
    QByteArray body(4096, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i * 31);
    return body + trailer;
}

// The size is checked first because right() returns the whole of a shorter array, and a short file
// that begins with the signature would pass.
bool EnclosureSim::hasSignature(const QByteArray &image)
{
    constexpr int kTrailerBytes = 74;
    return image.size() >= kTrailerBytes && image.right(kTrailerBytes).startsWith("vurnas");
}

// Reads model, version and build number from the last 74 bytes. Returns false without touching the
// results when there is no signature. With an unreadable field it returns false too, but the
// results have been written and must not be used.
bool EnclosureSim::imageTrailer(const QByteArray &image, QString &model, QString &version, int &number)
{
    constexpr int kTrailerBytes = 74;
    if (!hasSignature(image))
        return false;
    const QByteArray trailer = image.right(kTrailerBytes);
    bool text = true;
    // Returns the field up to its first zero byte, or its full width when there is none. One
    // unprintable character in any field makes "text" false for good.
    auto field = [&trailer, &text](int offset, int length) {
        const QByteArray bytes = trailer.mid(offset, length);
        const int end = bytes.indexOf('\0');
        const QByteArray value = end < 0 ? bytes : bytes.left(end);
        // The enclosure reads its fields as printable ASCII.
        for (const char c : value)
            text = text && c >= 0x20 && c < 0x7F;
        return QString::fromLatin1(value);
    };
    model = field(10, 16);
    version = field(26, 16);
    bool ok = false;
    number = field(58, 6).toInt(&ok);
    return text && !version.isEmpty() && ok;
}

// Compares part by part as numbers, so 5.10 is newer than 5.9, and a missing part counts as 0.
// With equal versions the build number decides; the same build is not older and can be installed
// again.
bool EnclosureSim::olderThanRunning(const QString &version, int number) const
{
    const QStringList mine = firmwareVersion.split(QLatin1Char('.'));
    const QStringList theirs = version.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(mine.size(), theirs.size()); ++i) {
        const int a = mine.value(i).toInt();
        const int b = theirs.value(i).toInt();
        if (a != b)
            return b < a;
    }
    return number < firmwareNumber;
}

// Reports load, memory, uptime and thresholds. The uptime is taken once and split up: 93784
// seconds are 1 day, 2 hours, 3 minutes and 4 seconds. disk_num counts bays, emptied ones
// included.
QByteArray EnclosureSim::manaRequest(const RecordedRequest &request)
{
    if (request.var(QStringLiteral("subfunc")) != QLatin1String("sysinfo"))
        return XmlReply().element(QStringLiteral("result"), -1).finish();
    const qint64 up = uptimeSecs();
    return XmlReply()
        .begin(QStringLiteral("func"))
        .element(QStringLiteral("name"), QStringLiteral("sysinfo"))
        .begin(QStringLiteral("ownContent"))
        .begin(QStringLiteral("root"))
        .element(QStringLiteral("cpu_usage"), QStringLiteral("3.5 %"))
        .element(QStringLiteral("total_memory"), QStringLiteral("3849.2"))
        .element(QStringLiteral("free_memory"), QStringLiteral("2712.4"))
        .element(QStringLiteral("nic_cnt"), 1)
        .element(QStringLiteral("eth_mac1"), QStringLiteral("00:08:9B:AA:BB:CC"))
        .element(QStringLiteral("uptime_day"), up / 86400)
        .element(QStringLiteral("uptime_hour"), (up / 3600) % 24)
        .element(QStringLiteral("uptime_min"), (up / 60) % 60)
        .element(QStringLiteral("uptime_sec"), up % 60)
        .element(QStringLiteral("disk_num"), disks.size())
        .element(QStringLiteral("HDTempWarnT"), hardware.value(QStringLiteral("Smart_Fan/HDTempWarnT")))
        .element(QStringLiteral("HDTempErrT"), hardware.value(QStringLiteral("Smart_Fan/HDTempErrT")))
        .element(QStringLiteral("cpu_tempc"), 48)
        .element(QStringLiteral("sys_tempc"), 41)
        .element(QStringLiteral("SysTempWarnT"), hardware.value(QStringLiteral("Smart_Fan/SysTempWarnT")))
        .element(QStringLiteral("SysTempErrT"), 70)
        .element(QStringLiteral("sysfan1"), 1300)
        .element(QStringLiteral("serial_number"), serialNumber)
        .element(QStringLiteral("server_name"), hostName)
        .end()
        .end()
        .end()
        .finish();
}

// ---- EnclosureSimThread ------------------------------------------------------

EnclosureSimThread::EnclosureSimThread(const SimConfig &config)
    : m_sim(new EnclosureSim(config))
{
    m_thread.setObjectName(QStringLiteral("enclosure-sim"));
    // Possible only for an object without a parent, which is why the emulator is made without one.
    m_sim->moveToThread(&m_thread);
    // Once it has been moved, the emulator must be deleted on its own thread; this happens as that
    // thread ends.
    QObject::connect(&m_thread, &QThread::finished, m_sim, &QObject::deleteLater);
    m_thread.start();
    bool listening = false;
    // The thread has to be running already, as this waits for it to carry the call out. Waiting
    // also keeps "listening" alive for the reference to it.
    QMetaObject::invokeMethod(
        m_sim, [this, &listening] { listening = m_sim->listen(0); }, Qt::BlockingQueuedConnection);
    // m_port keeps its initial value when listening failed.
    if (listening)
        m_port = m_sim->port();
}

// Closes the connections on the thread they belong to, then ends the thread. Waiting for it makes
// sure that the emulator is deleted before m_thread is.
EnclosureSimThread::~EnclosureSimThread()
{
    QMetaObject::invokeMethod(
        m_sim, [this] { m_sim->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

} // namespace EnclosureSimulation

namespace EnclosureSimulation {

// The flag is set before the signal, so a directly connected slot reads the new value. The signal
// is emitted even when nothing has changed.
void EnclosureSim::setFinderSilent(bool silent)
{
    finderSilent = silent;
    emit finderSilenceChanged(silent);
}

} // namespace EnclosureSimulation
