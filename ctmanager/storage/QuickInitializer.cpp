#include "QuickInitializer.h"

#include "CtPaths.h"
#include "CtXml.h"
#include "HttpRequestInput.h"
#include "HttpRequestWorker.h"
#include "StorageSupport.h"
#include "zelkCTManager.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <memory>

namespace {
// Set per request, not per sequence: checkAndInit() can send seven requests, one state query and
// six steps, each with its own 30 s.
constexpr int QuickTimeoutMs = 30000;

// Leaves state untouched for an unknown code. Two spellings, "-112" and "FW00012", lead to the
// same state.
bool isDiskError(const QString &code, int &state)
{
    if (code == QLatin1String("-110")) {
        state = QuickInitializer::DiskError110;
        return true;
    }
    if (code == QLatin1String("-112") || code == QLatin1String("FW00012")) {
        state = QuickInitializer::DiskError112;
        return true;
    }
    return false;
}

/// The "DiskErrorCode" rule of both state queries: false for a missing or
/// unknown code; a disk error sets @p state, "none" leaves it alone.
bool readDiskError(const QString &code, int &state)
{
    // lastTexts() stores nothing for an absent element, so looking it up in the hash yields a null
    // string.
    if (code.isNull())
        return false;
    return code == QLatin1String("none") || isDiskError(code, state);
}

/// Recovery state of a reply without a disk error; -1 when it names none.
int recoveryStateOf(const QString &recoveryError, const QString &recoveryStatus)
{
    // An error code outranks the status: "FW00007" with status "start" gives RecoveryFail. An
    // unknown code gives -1 even if the status is readable.
    if (!recoveryError.isNull() && recoveryError != QLatin1String("none")) {
        if (recoveryError == QLatin1String("FW00007"))
            return QuickInitializer::RecoveryFail;
        if (recoveryError == QLatin1String("FW00011"))
            return QuickInitializer::RecoveryError11;
        return -1;
    }
    if (recoveryStatus == QLatin1String("none"))
        return QuickInitializer::RecoveryNone;
    if (recoveryStatus == QLatin1String("start"))
        return QuickInitializer::RecoveryStart;
    if (recoveryStatus == QLatin1String("fail"))
        return QuickInitializer::RecoveryFail;
    if (recoveryStatus == QLatin1String("reboot"))
        return QuickInitializer::RecoveryReboot;
    return -1;
}

/// The text of the last element of each of @p names, anywhere in @p body; a
/// null text for an element the reply lacks.
QHash<QString, QString> lastTexts(const QByteArray &body, const QStringList &names)
{
    QHash<QString, QString> texts;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        // Copied before text() moves the reader on, as name() refers to the current element. A
        // repeated element replaces the earlier text in the hash.
        const QString name = reader.name().toString();
        if (names.contains(name))
            texts.insert(name, reader.text());
    }
    return texts;
}

// The position in the list is the state value, so the order has to match the state constants that
// checkAndInit() compares with: "do_init" gives 5, "no_apply" 6, "applying" 7. Inserting a name in
// the middle shifts all later ones. Unknown or missing text gives -1.
int applyStateOf(const QString &nasStatus)
{
    static const QStringList names
        = { QStringLiteral("model_migrate"),      QStringLiteral("migrate_applying"),
            QStringLiteral("migrate_mount_fail"), QStringLiteral("migrate_failed"),
            QStringLiteral("migrate_finish"),     QStringLiteral("do_init"),
            QStringLiteral("no_apply"),           QStringLiteral("applying"),
            QStringLiteral("applying_ext"),       QStringLiteral("apply_finish") };
    return names.indexOf(nasStatus);
}
} // namespace

QuickInitializer::QuickInitializer(const QString &host, int port, bool https, const QString &agent)
    : m_host(host)
    , m_agent(agent.isEmpty() ? QStringLiteral("Zelk Tovric Manager") : agent)
    , m_port(port)
    , m_https(https)
{
}

QString QuickInitializer::getURL(const QString &pathFormat) const
{
    // The three-argument arg() fills %1 to %3 in one pass, so a percent sequence inside the host
    // is not replaced again.
    return QString(pathFormat)
        .arg(m_https ? QStringLiteral("https://") : QStringLiteral("http://"), m_host,
             QString::number(m_port));
}

// Fills body on status 200 and leaves it empty on every other outcome, so callers parse it after
// Success only.
int QuickInitializer::exchange(const QString &todo, const Vars &vars, QByteArray &body) const
{
    body.clear();
    if (m_host.isEmpty() || m_port < 1)
        return zelkCTManager::NotConfigured;
    HttpRequestInput input(getURL(QLatin1String(CtPath::Quick)), QStringLiteral("GET"), m_https);
    input.add_var(QStringLiteral("todo"), todo);
    for (const auto &var : vars)
        input.add_var(var.first, var.second);
    input.set_agent_name(m_agent);
    input.set_timeout_msec(QuickTimeoutMs);

    // The deleter hands the worker back through freeInstance() on each return path; the body is
    // copied out before that happens.
    std::unique_ptr<HttpRequestWorker, void (*)(HttpRequestWorker *)> worker(
        HttpRequestWorker::getInstance(), &HttpRequestWorker::freeInstance);
    if (!worker)
        return zelkCTManager::NoHttpWorker;
    worker->execute(&input);
    switch (worker->http_status) {
    case 200:
        body = worker->response_body;
        return zelkCTManager::Success;
    case 302:
        return zelkCTManager::Redirected;
    case 407:
        return zelkCTManager::ProxyAuthRequired;
    case 503:
        return zelkCTManager::ServiceUnavailable;
    default:
        // Network error codes 1 to 99 count as a connection problem, the rest as an HTTP one:
        // status 404 with network error 203 gives HttpError.
        return (worker->network_error >= 1 && worker->network_error <= 99) ? zelkCTManager::NetworkError
                                                                           : zelkCTManager::HttpError;
    }
}

// The first "Result" element decides, and its text has to be exactly "success"; a reply without
// one is a failure.
int QuickInitializer::resultRequest(const QString &todo, const Vars &vars) const
{
    QByteArray body;
    const int sent = exchange(todo, vars, body);
    if (sent != zelkCTManager::Success)
        return sent;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("Result"))
            return reader.text() == QLatin1String("success") ? zelkCTManager::Success
                                                             : zelkCTManager::UnexpectedReply;
    }
    return zelkCTManager::UnexpectedReply;
}

// ---- time zone ----

QString QuickInitializer::timeZoneSearchText(int standardOffsetSeconds)
{
    QString text = QStringLiteral("GMT");
    if (standardOffsetSeconds != 0) {
        // The sign is taken off before dividing and put back as a character. 19800 s is 330
        // minutes and gives "(GMT+05:30)"; -12600 s is 210 minutes and gives "(GMT-03:30)"; 0
        // gives "(GMT)".
        const int minutes = qAbs(standardOffsetSeconds) / 60;
        text += QStringLiteral("%1%2:%3")
                    .arg(standardOffsetSeconds > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    // The closing bracket matters to the search: "(GMT)" does not match an entry with
    // "(GMT+01:00)".
    return QLatin1Char('(') + text + QLatin1Char(')');
}

// Several zones can share an offset; the first in list order wins. No match gives 0, the same as a
// match on the first entry, so callers cannot tell them apart.
int QuickInitializer::timeZoneIndex(const QStringList &zones, const QString &searchText)
{
    for (int i = 0; i < zones.size(); ++i) {
        if (zones.at(i).contains(searchText))
            return i;
    }
    return 0;
}

int QuickInitializer::hostStandardOffsetSeconds()
{
    // Daylight saving is left out: a computer on Central European time gives 3600 in summer too,
    // not 7200.
    return QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTime());
}

// ---- state queries ----

int QuickInitializer::getQuickAll(QuickInitConfig *config)
{
    // Expects a config with an empty disk list, since rows are appended to it. Success means the
    // request went through; text fields whose element is absent keep their value.
    QByteArray body;
    const int sent = exchange(QStringLiteral("get_all"), {}, body);
    if (sent != zelkCTManager::Success)
        return sent;

    QStringList zones;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("timezone_list")) {
            while (reader.nextChild()) {
                // Each option is appended, even an empty one, because its position is later sent
                // back as the time zone number.
                if (reader.name().startsWith(QLatin1String("option")))
                    zones.append(reader.text());
                else
                    reader.skip();
            }
        } else if (reader.is("diskinfo")) {
            ZelkCT::Storage::readEach(reader, "row", [&] {
                // A row without its state is not taken for a free disk.
                QuickInitDiskInfo disk;
                disk.diskState = -1;
                while (reader.nextChild()) {
                    if (reader.is("hdno"))
                        disk.diskNumber = reader.intText();
                    else if (reader.is("enc_id"))
                        disk.enclosureId = reader.intText();
                    else if (reader.is("port_id"))
                        disk.portId = reader.intText();
                    else if (reader.is("hdstatus"))
                        disk.diskState = reader.intText();
                    else
                        reader.skip();
                }
                config->disks.append(disk);
            });
        } else if (reader.is("servername")) {
            config->serverName = reader.text();
        } else if (reader.is("serialnumber")) {
            config->serialNumber = reader.text();
        } else if (reader.is("displayModelName")) {
            config->displayModelName = reader.text();
        }
    }
    // Worked out after the walk, when the zone list is complete.
    config->timeZoneIndex = timeZoneIndex(zones, timeZoneSearchText(hostStandardOffsetSeconds()));
    return zelkCTManager::Success;
}

bool QuickInitializer::isConfigDiskAvailable(const QuickInitConfig *config)
{
    for (const QuickInitDiskInfo &disk : config->disks) {
        if (disk.diskState == 0)
            return true;
    }
    return false;
}

// A disk error outranks Nas_Status: "-110" sets the state at once, while "none" leaves it at -1
// and the status text decides. applyState is written on success only.
int QuickInitializer::getApplyStatus(QuickInitConfig *config)
{
    QByteArray body;
    const int sent = exchange(QStringLiteral("get_apply_status"), {}, body);
    if (sent != zelkCTManager::Success)
        return sent;
    const auto texts = lastTexts(body, { QStringLiteral("Nas_Status"), QStringLiteral("DiskErrorCode") });
    const QString nasStatus = texts.value(QStringLiteral("Nas_Status"));
    const QString diskError = texts.value(QStringLiteral("DiskErrorCode"));
    // A missing or unknown state is a failure: nothing may act on a state not read.
    int state = -1;
    if (!readDiskError(diskError, state))
        return zelkCTManager::UnexpectedReply;
    if (state < 0)
        state = applyStateOf(nasStatus);
    if (state < 0)
        return zelkCTManager::UnexpectedReply;
    config->applyState = state;
    return zelkCTManager::Success;
}

// Follows the same order as getApplyStatus() and stores into the same applyState field, so the
// value has to be read against the query that ran last.
int QuickInitializer::getRecoveryStatus(QuickInitConfig *config)
{
    QByteArray body;
    const int sent = exchange(QStringLiteral("get_recovery_status"), {}, body);
    if (sent != zelkCTManager::Success)
        return sent;
    const auto texts = lastTexts(body,
                                 { QStringLiteral("DiskErrorCode"), QStringLiteral("RecoveryErrorCode"),
                                   QStringLiteral("RecoveryStatus") });
    const QString diskError = texts.value(QStringLiteral("DiskErrorCode"));
    const QString recoveryError = texts.value(QStringLiteral("RecoveryErrorCode"));
    const QString recoveryStatus = texts.value(QStringLiteral("RecoveryStatus"));
    int state = -1;
    if (!readDiskError(diskError, state))
        return zelkCTManager::UnexpectedReply;
    if (state < 0)
        state = recoveryStateOf(recoveryError, recoveryStatus);
    if (state < 0)
        return zelkCTManager::UnexpectedReply;
    config->applyState = state;
    return zelkCTManager::Success;
}

// A failed request leaves recoverable as the caller set it. Once a reply is there, any text but
// "true" means false, still with Success.
int QuickInitializer::isRecoverable(bool &recoverable)
{
    QByteArray body;
    const int sent = exchange(QStringLiteral("check_can_recovery"), {}, body);
    if (sent != zelkCTManager::Success)
        return sent;
    recoverable = false;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("Can_Recovery")) {
            recoverable = reader.text() == QLatin1String("true");
            return zelkCTManager::Success;
        }
    }
    return zelkCTManager::UnexpectedReply;
}

// ---- set-up requests ----

int QuickInitializer::setServerInfo(QuickInitConfig *config)
{
    return resultRequest(QStringLiteral("set_serverinfo"),
                         { { QStringLiteral("SERVER_NAME"), config->serverName },
                           { QStringLiteral("HOMEFEATURE"), QStringLiteral("no") } });
}

int QuickInitializer::setPassword(QuickInitConfig *config)
{
    // An empty password is treated as "keep the current one", so no empty password is sent.
    if (config->keepPassword == 1 || config->password.isEmpty())
        return resultRequest(QStringLiteral("set_password"),
                             { { QStringLiteral("NO_CHANGE"), QStringLiteral("YES") } });
    // Base64 is taken over the local 8-bit bytes, so "abc" is sent as "YWJj".
    return resultRequest(QStringLiteral("set_password"),
                         { { QStringLiteral("SEND_PASSWD"),
                             QString::fromLatin1(config->password.toLocal8Bit().toBase64()) } });
}

int QuickInitializer::setTimeInfo(QuickInitConfig *config)
{
    // Read once, so that all six fields belong to the same moment even if a minute or a day ends
    // meanwhile. The fields carry no leading zeros: 09:07:03 on 5 March is sent as 3, 5, 9, 7, 3
    // after the year.
    const QDateTime now = QDateTime::currentDateTime();
    return resultRequest(QStringLiteral("set_timeinfo"),
                         { { QStringLiteral("time_mode"), QStringLiteral("1") },
                           { QStringLiteral("TIMEZONE"), QString::number(config->timeZoneIndex) },
                           { QStringLiteral("YEAR"), now.toString(QStringLiteral("yyyy")) },
                           { QStringLiteral("MONTH"), now.toString(QStringLiteral("M")) },
                           { QStringLiteral("DAY"), now.toString(QStringLiteral("d")) },
                           { QStringLiteral("HOUR"), now.toString(QStringLiteral("h")) },
                           { QStringLiteral("MINUTE"), now.toString(QStringLiteral("m")) },
                           { QStringLiteral("SECOND"), now.toString(QStringLiteral("s")) } });
}

int QuickInitializer::setNetworkInfo()
{
    return resultRequest(QStringLiteral("set_networkinfo"),
                         { { QStringLiteral("LAN_USAGE"), QStringLiteral("DHCP") } });
}

int QuickInitializer::setServiceInfo()
{
    return resultRequest(QStringLiteral("set_serviceinfo"),
                         { { QStringLiteral("Samba_func"), QStringLiteral("0") },
                           { QStringLiteral("WebFileManager_func"), QStringLiteral("0") },
                           { QStringLiteral("FTP_func"), QStringLiteral("0") },
                           { QStringLiteral("Dorn_func"), QStringLiteral("0") } });
}

int QuickInitializer::doQuick()
{
    return resultRequest(QStringLiteral("do_quick"));
}

int QuickInitializer::doRecovery()
{
    return resultRequest(QStringLiteral("do_recovery"));
}

// ---- sequences ----

int QuickInitializer::runSequence(QuickInitConfig *config, bool recovery)
{
    // Tested before the first request, so a device without a free disk keeps its settings.
    if (!isConfigDiskAvailable(config))
        return NoFreeDisk;
    // The && chain fixes the order and stops at the first failure, so the run starts only after
    // all five settings were accepted. Settings already sent are not taken back, and StepFailed
    // does not tell which step it was.
    const bool done = setServerInfo(config) == zelkCTManager::Success
        && setPassword(config) == zelkCTManager::Success && setTimeInfo(config) == zelkCTManager::Success
        && setNetworkInfo() == zelkCTManager::Success && setServiceInfo() == zelkCTManager::Success
        && (recovery ? doRecovery() : doQuick()) == zelkCTManager::Success;
    // The casts give both branches one type, as the two constants come from different enums.
    return done ? int(zelkCTManager::Success) : int(StepFailed);
}

// Any failure of the state query, a network error included, is reported as UnexpectedReply. Only
// DoInit and NoApply lead on to the sequence, so a device in another state is not initialized
// again.
int QuickInitializer::checkAndInit(QuickInitConfig *config)
{
    if (getApplyStatus(config) != zelkCTManager::Success)
        return zelkCTManager::UnexpectedReply;
    if (config->applyState == Applying)
        return Busy;
    if (config->applyState != DoInit && config->applyState != NoApply)
        return zelkCTManager::UnexpectedReply;
    return runSequence(config, false);
}

// Mirrors checkAndInit() with the recovery state: RecoveryStart means one is already running, and
// only RecoveryNone may start one. isRecoverable() is not asked here; that is up to the caller.
int QuickInitializer::startRecovery(QuickInitConfig *config)
{
    if (getRecoveryStatus(config) != zelkCTManager::Success)
        return zelkCTManager::UnexpectedReply;
    if (config->applyState == RecoveryStart)
        return Busy;
    if (config->applyState != RecoveryNone)
        return zelkCTManager::UnexpectedReply;
    return runSequence(config, true);
}
