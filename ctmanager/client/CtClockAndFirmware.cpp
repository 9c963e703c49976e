// Enclosure clock, time zones, S.M.A.R.T. interval, firmware update and restart.

#include "CtClock.h"
#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

/// A text field of a JSON entry: absent keeps @p out; anything but a string is false.
bool readJsonText(const QJsonObject &entry, const QString &key, QString &out)
{
    const QJsonValue value = entry.value(key);
    if (value.isUndefined())
        return true;
    // A JSON null is refused too: it is present but not a string. On failure the output is left as
    // it was.
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

/// A whole-number field of a JSON entry: absent keeps @p out; anything but a whole number in
/// int's range is false.
bool readJsonInt(const QJsonObject &entry, const QString &key, int &out)
{
    const QJsonValue value = entry.value(key);
    if (value.isUndefined())
        return true;
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return false;
    out = int(number);
    return true;
}

/// Zones a list may hold: real lists have a few hundred; far more is not an enclosure's list.
constexpr int MaxTimeZones = 10000;

/// Pause before an empty firmware status reply is asked again.
constexpr qint64 EmptyStatusPauseMs = 200;
// Fifty pauses of 200 ms make about 10 seconds of waiting, besides the time the requests take.
constexpr int EmptyStatusRetries = 50;

/// The enclosure's clock reads 1..12 with an afternoon marker; 12 noon and
/// midnight both read 12 (or 0), so the hour is taken modulo 12 first.
int hour24(int hour, int dn)
{
    // 12 with the marker set gives 0 + 12 = 12, 12 without it gives 0, and 3 with it gives 15.
    const int base = hour % 12;
    return dn > 0 ? base + 12 : base;
}

} // namespace

int zelkCTManager::getEnclosureTimeInfo(QEnclosureTimeInfo &info, int &)
{
    // getEnclosureTime() calls this method with the lock already held, and setEnclosureTime() does
    // the like with its helpers, so the mutex has to allow the same thread to lock it again.
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest), 30000, QStringLiteral("GET"));
    r.withSid().var(QStringLiteral("subfunc"), QStringLiteral("sys_setting"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // Stays in force unless the reply has an authPassed element that does not report a lost
    // session.
    int result = UnexpectedReply;
    CtXmlReader reader(body);
    bool inTime = false;
    // Reads in two phases: up to dateandtime only the login state matters, after it the clock
    // fields do. Fields the reply leaves out keep the value the caller passed in.
    while (reader.nextStart()) {
        if (!inTime) {
            if (reader.is("authPassed")) {
                if (sessionLost(reader))
                    return NotAuthenticated;
                result = Success;
            } else if (reader.is("dateandtime")) {
                inTime = true;
            }
            continue;
        }
        // The clock fields end here, so elements further on cannot overwrite them, even under the
        // same names.
        if (reader.is("NTP"))
            break;
        if (reader.is("timezone"))
            info.timezone = reader.text();
        else if (reader.is("year"))
            info.year = reader.intText();
        else if (reader.is("month"))
            info.month = reader.intText();
        else if (reader.is("day"))
            info.day = reader.intText();
        else if (reader.is("hour"))
            info.hour = reader.intText();
        else if (reader.is("minute"))
            info.minute = reader.intText();
        else if (reader.is("second"))
            info.second = reader.intText();
        else if (reader.is("dn"))
            info.dn = reader.intText();
        else if (reader.is("dateformatindex"))
            info.dateformatindex = reader.intText();
        else if (reader.is("timeformat"))
            info.timeformat = reader.intText();
    }
    return result;
}

int zelkCTManager::getEnclosureTime(EnclosureTimeInfo &time)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    QEnclosureTimeInfo info;
    int unused = 0;
    const int result = getEnclosureTimeInfo(info, unused);
    if (result != Success)
        return result;
    // Written only after a successful read, so on an error the caller's structure is untouched.
    time.year = info.year;
    time.month = info.month;
    time.day = info.day;
    // A missing afternoon marker (-1) adds nothing.
    time.hour = hour24(info.hour, info.dn);
    time.minute = info.minute;
    time.second = info.second;
    // The zone text in the reply is not turned into an offset. setEnclosureTime() takes -1 as
    // "send no zone", so a time read here can be written back without naming one.
    time.timeZone = -1;
    return Success;
}

int zelkCTManager::setEnclosureTimeInfo(QEnclosureTimeInfo info, int &returnValue)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest), 30000);
    // The hour goes out as given, without an afternoon marker; it is not converted as it is on
    // reading.
    r.withSid()
        .var(QStringLiteral("subfunc"), QStringLiteral("sys_setting"))
        .var(QStringLiteral("apply"), QStringLiteral("sys_time"))
        .var(QStringLiteral("nodst"), 1)
        .var(QStringLiteral("year"), info.year)
        .var(QStringLiteral("month"), info.month)
        .var(QStringLiteral("day"), info.day)
        .var(QStringLiteral("hour"), info.hour)
        .var(QStringLiteral("min"), info.minute)
        .var(QStringLiteral("sec"), info.second);
    // Without a name the field is left out altogether and not sent empty.
    if (!info.timezone.isEmpty())
        r.var(QStringLiteral("timezone"), info.timezone);
    r.var(QStringLiteral("time_mode"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int result = UnexpectedReply;
    // The first return element decides: the callback answers true to go on and false once it has
    // the value. A reply without one stays UnexpectedReply.
    const int walked = walkReply(body, [&](CtXmlReader &r) {
        if (!r.is("return"))
            return true;
        const int value = r.intText();
        result = value == 0 ? Success : UnexpectedReply;
        // Only a code other than 0 is handed out, so the caller should set the variable to 0
        // beforehand, as setEnclosureTime() does.
        if (value != 0)
            returnValue = value;
        return false;
    });
    // Of the walk's own results only a lost session overrides what the return element said.
    return walked == NotAuthenticated ? NotAuthenticated : result;
}

int zelkCTManager::setEnclosureTime(EnclosureTimeInfo time)
{
    OperationLock lock(&m_operationMutex);
    // Checked before the zone list is fetched, so an aborted manager sends nothing here.
    if (m_aborted)
        return Aborted;
    QEnclosureTimeInfo info;
    info.year = time.year;
    info.month = time.month;
    info.day = time.day;
    info.hour = time.hour;
    info.minute = time.minute;
    info.second = time.second;
    // The caller gives the zone as an offset but the enclosure wants its list value, so the list
    // is fetched first. If that fails, the time is not set either.
    if (time.timeZone != -1) {
        QList<QTimeZoneInfo> zones;
        const int listed = getTimeZoneList(zones);
        if (listed != Success)
            return listed;
        for (const QTimeZoneInfo &zone : qAsConst(zones)) {
            // Several zones can share an offset; the first in the enclosure's order is taken.
            if (zone.offset == time.timeZone) {
                info.timezone = QString::number(zone.listValue);
                break;
            }
        }
    }
    int returnValue = 0;
    // The enclosure's own code is dropped here; the caller only gets the general result.
    return setEnclosureTimeInfo(info, returnValue);
}

int zelkCTManager::getTimeZoneList(QList<QTimeZoneInfo> &zones)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::TimeZoneList), 60000, QStringLiteral("GET"));
    r.configGuard = false;
    r.strict = true;
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return XmlError;
    if (!document.isObject())
        return UnexpectedReply;
    const QJsonValue list = document.object().value(QStringLiteral("timezoneList"));
    // A missing list is accepted and reads as no zones. One that is present but not an array is an
    // error.
    if (!list.isUndefined() && !list.isArray())
        return XmlError;
    const QJsonArray entries = list.toArray();
    // Checked before any entry is read, so an absurdly long reply costs no further work.
    if (entries.size() > MaxTimeZones)
        return XmlError;
    // A field of the wrong type, or a zone without its name or offset, makes the whole list
    // unreadable: a zone read as 0 or empty would set the enclosure's clock to the wrong zone.
    QList<QTimeZoneInfo> read;
    for (const QJsonValue &value : entries) {
        if (!value.isObject())
            return XmlError;
        const QJsonObject entry = value.toObject();
        // Only these two fields are required. listValue, tzPath and tzName may be absent and then
        // keep the defaults of QTimeZoneInfo.
        if (!entry.contains(QStringLiteral("listName")) || !entry.contains(QStringLiteral("offset")))
            return XmlError;
        QTimeZoneInfo zone;
        if (!readJsonText(entry, QStringLiteral("listName"), zone.listName)
            || !readJsonInt(entry, QStringLiteral("listValue"), zone.listValue)
            || !readJsonText(entry, QStringLiteral("tzPath"), zone.tzPath)
            || !readJsonInt(entry, QStringLiteral("offset"), zone.offset)
            || !readJsonText(entry, QStringLiteral("tzName"), zone.tzName))
            return XmlError;
        read.append(zone);
    }
    // Reached only when every entry was readable, so a failure adds nothing. The zones are
    // appended, so entries already in the caller's list stay.
    zones.append(read);
    return Success;
}

int zelkCTManager::getEnclosureSmartIntervalTime(int &minutes)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("smart_interval_option"))
        .var(QStringLiteral("get"), 1);
    QByteArray body;
    const int sent = send(r, body);
    // minutes is changed only when the reply reports success and names an interval.
    return sent != Success ? sent : readIntervalReply(body, &minutes);
}

int zelkCTManager::setEnclosureSmartIntervalTime(int minutes)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("smart_interval_option"))
        .var(QStringLiteral("set"), 1)
        .var(QStringLiteral("interval_mins"), minutes)
        .var(QStringLiteral("enable"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // The null pointer says that no interval is expected back, so the result element alone
    // decides.
    return readIntervalReply(body, nullptr);
}

// Serves both the reading and the setting of the interval. A reply without a result element is
// UnexpectedReply, and a lost session comes before anything else the reply says.
int zelkCTManager::readIntervalReply(const QByteArray &body, int *minutes)
{
    int result = UnexpectedReply;
    int interval = -1;
    const int walked = walkReply(body, [&](CtXmlReader &r) {
        if (r.is("result"))
            result = r.resultText() == 0 ? Success : UnexpectedReply; // the last one decides
        else if (r.is("interval_mins"))
            interval = r.resultText(); // text that is not a number reads as -1
        return true;
    });
    if (walked == NotAuthenticated)
        return NotAuthenticated;
    // Setting ends here, and so does a failed read, before minutes is touched.
    if (result != Success || !minutes)
        return result;
    // A read that names no interval read nothing, even when the result says 0.
    if (interval < 0)
        return UnexpectedReply;
    *minutes = interval;
    return Success;
}

// The part common to the upload, the consent to a downgrade and the status read; each caller adds
// the fields that tell its request apart.
zelkCTManager::Request zelkCTManager::firmwareUpdateRequest()
{
    Request r = request(QString::fromLatin1(CtPath::SysRequest));
    r.configGuard = false;
    r.strict = true;
    r.withSid().var(QStringLiteral("subfunc"), QStringLiteral("firm_update"));
    return r;
}

int zelkCTManager::uploadFirmware(const QString &path)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    // Refused before a request is built, so nothing reaches the enclosure.
    if (path.isEmpty())
        return InvalidArgument;
    Request r = firmwareUpdateRequest();
    r.abortLink = false;
    r.var(QStringLiteral("update_check"), 1).var(QStringLiteral("apply"), 1);
    HttpRequestInputFileElement file;
    file.field_name = QStringLiteral("fileToUpload");
    file.local_path = path;
    // Only the file's name is announced to the enclosure, not the local folder it comes from.
    file.upload_name = QFileInfo(path).fileName();
    file.content_type = QStringLiteral("application/octet-stream");
    file.file_size = QFileInfo(path).size();
    r.files.append(file);
    r.submitName = QStringLiteral("fileToUpload");
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // Both start at -1, so a reply that says nothing about the login or the result cannot pass for
    // a good one.
    int auth = -1;
    int retValue = -1;
    bool haveRet = false;
    // The whole reply is walked, so with several retValue elements the last one counts. The login
    // result gathered in auth is then weighed together with the walk's own result, and only
    // Success goes on to the return value.
    const int result = vouched(walkReply(
                                   body,
                                   [&](CtXmlReader &r) {
                                       if (r.is("retValue")) {
                                           retValue = r.intText();
                                           haveRet = true;
                                       }
                                       return true;
                                   },
                                   &auth),
                               auth);
    if (result != Success)
        return result;
    // An absent return value counts as a refusal.
    return (haveRet && retValue == 0) ? Success : UnexpectedReply;
}

// Asks for the same checked update as uploadFirmware(), but without a file and with the consent
// added.
int zelkCTManager::agreeFirmwareDowngrade(int &retValue)
{
    OperationLock lock(&m_operationMutex);
    Request r = firmwareUpdateRequest();
    r.var(QStringLiteral("update_check"), 1)
        .var(QStringLiteral("apply"), 1)
        .var(QStringLiteral("agree_downgrade"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int result = UnexpectedReply;
    const int walked = walkReply(body, [&](CtXmlReader &r) {
        if (!r.is("retValue"))
            return true;
        // Handed out for a refusal as well, so the caller can see the enclosure's code. It is left
        // alone when the reply has none.
        retValue = r.intText();
        result = retValue == 0 ? Success : UnexpectedReply;
        return false;
    });
    // Stricter than setEnclosureTimeInfo(): any failure of the walk outweighs the value that was
    // read.
    return walked != Success ? walked : result;
}

int zelkCTManager::getFirmwareUpdateStatus(UpdateStatus *status, int *errorCode)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    // Reset before asking, so after a failed request the caller does not see the status of an
    // earlier poll. An abort returns before this and leaves it alone. Both pointers may be null.
    if (status)
        *status = UpdateNone;
    Request r = firmwareUpdateRequest();
    r.abortLink = false;
    r.var(QStringLiteral("apply"), 1).var(QStringLiteral("getstatus"), 1);
    QByteArray body;
    for (int attempt = 0;; ++attempt) {
        const int sent = send(r, body);
        if (sent != Success)
            return sent;
        // An empty body is asked for again; attempts run from 0 to 50, so at most 51 requests go
        // out. After the last one the empty body goes on to the reader below. The operation lock
        // is held throughout.
        if (!body.isEmpty() || attempt >= EmptyStatusRetries)
            break;
        // The enclosure answers empty while it is busy: give it a moment.
        ZelkCT::CtClock::instance()->sleepMs(EmptyStatusPauseMs);
    }
    int auth = -1;
    bool haveStatus = false;
    const int walked = walkReply(
        body,
        [&](CtXmlReader &r) {
            if (r.is("updateStatus")) {
                const int value = r.intText();
                // The enclosure's values are shifted up by one: 0 becomes UpdateStatus(1) and 3
                // becomes UpdateStatus(4). Anything else, such as 4 or -1, is reported as
                // UpdateFailed.
                if (status)
                    *status = (value >= 0 && value <= 3) ? UpdateStatus(value + 1) : UpdateFailed;
                haveStatus = true;
            } else if (r.is("update_error_code") && errorCode) {
                *errorCode = r.intText();
            }
            return true;
        },
        &auth);
    if (walked == NotAuthenticated)
        return NotAuthenticated;
    // Needs both a confirmed login and a status element; a status alone is not enough.
    if (auth == 1 && haveStatus)
        return Success; // a status read counts even when the document breaks later
    // Tells a reply that could not be parsed from one that was readable but lacked the login or
    // the status.
    return walked == XmlError ? XmlError : UnexpectedReply;
}

// Returns once the enclosure has answered the request; waitReboot() does the waiting for the
// restart itself.
int zelkCTManager::reboot()
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest));
    r.configGuard = false;
    r.strict = true;
    r.withSid()
        .var(QStringLiteral("subfunc"), QStringLiteral("power_mgmt"))
        .var(QStringLiteral("apply"), QStringLiteral("restart"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int auth = -1;
    // No element is looked for, so only the login and the walk through the reply decide the
    // result.
    return vouched(walkReply(
                       body, [](CtXmlReader &) { return true; }, &auth),
                   auth);
}

int zelkCTManager::getStartUpTime(int *days, int *hours, int *minutes, int *seconds)
{
    OperationLock lock(&m_operationMutex);
    return readSystemInfoPage([&](CtXmlReader &r) {
        // Picks the output that belongs to the element. Null is allowed for parts the caller does
        // not want, and an element missing from the reply leaves its output unchanged.
        int *part = r.is("uptime_day") ? days
            : r.is("uptime_hour")      ? hours
            : r.is("uptime_min")       ? minutes
            : r.is("uptime_sec")       ? seconds
                                       : nullptr;
        if (part)
            *part = r.intText();
        return true;
    });
}

// Recognises a restart by the uptime falling below the value read at the start. Returns nothing,
// so the caller cannot tell a restart from a timeout or an abort.
void zelkCTManager::waitReboot(int ms)
{
    auto uptime = [this](qint64 &secs) {
        // Set to 0 because getStartUpTime() leaves parts missing from the reply untouched.
        int d = 0, h = 0, m = 0, s = 0;
        const int result = getStartUpTime(&d, &h, &m, &s);
        // 1 day, 2 hours, 3 minutes and 4 seconds give 86400 + 7200 + 180 + 4 = 93784. Widening
        // first keeps a large day count from overflowing int.
        secs = qint64(d) * 86400 + qint64(h) * 3600 + qint64(m) * 60 + s;
        return result;
    };
    qint64 reference = 0;
    uptime(reference);
    ZelkCT::CtClock *clock = ZelkCT::CtClock::instance();
    const qint64 start = clock->monotonicMs();
    // The limit is tested only between rounds of about a minute. With ms = 90000 the uptime is
    // read at about 0 and 60 seconds, and the wait ends at about 120.
    while (clock->monotonicMs() - start < ms) {
        qint64 now = 0;
        const int result = uptime(now);
        // A refused session ends the wait as well. Other errors do not, since an enclosure in the
        // middle of restarting cannot be expected to answer.
        if (result == NotAuthenticated || (result == Success && now < reference))
            return;
        // 120 slices of 500 ms put about a minute between two reads, while an abort is noticed
        // within half a second.
        for (int slice = 0; slice < 120 && !m_aborted; ++slice) {
            clock->sleepMs(500);
            // Lets the calling thread handle its pending events between slices, so it is not
            // blocked for the whole wait.
            QEventLoop().processEvents();
        }
        if (m_aborted)
            return;
    }
}
