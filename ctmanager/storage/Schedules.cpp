// Scrubbing and SSD-trim schedules of an enclosure.

#include "zelkCTManager.h"

#include "CtPaths.h"
#include "CtXml.h"

namespace {
/// Fields shared by the scrubbing and the trim schedule records.
template<typename Schedule> void readScheduleField(CtXmlReader &reader, Schedule &schedule)
{
    // An element that matches none of these names leaves the record as it was, so a field the
    // reply omits keeps the value the caller preset.
    if (reader.is("enable"))
        schedule.enable = reader.intText() != 0;
    else if (reader.is("schedule_type"))
        schedule.scheduleType = reader.intText();
    else if (reader.is("month"))
        schedule.month = reader.intText();
    else if (reader.is("week"))
        schedule.week = reader.intText();
    else if (reader.is("hour"))
        schedule.hour = reader.intText();
    else if (reader.is("minute"))
        schedule.minute = reader.intText();
}

// The enable flag is left out on purpose of this list, because the two setters convey it
// differently: the trim setter through set_reclaim_schedule, the scrubbing setter through the
// schedule type alone.
template<typename Schedule> QList<QPair<QString, QString>> scheduleVars(const Schedule &schedule)
{
    return { { QStringLiteral("schedule_type"), QString::number(schedule.scheduleType) },
             { QStringLiteral("month"), QString::number(schedule.month) },
             { QStringLiteral("week"), QString::number(schedule.week) },
             { QStringLiteral("hour"), QString::number(schedule.hour) },
             { QStringLiteral("minute"), QString::number(schedule.minute) } };
}

// Only -1 counts as "not given". A real 0, such as hour 0 or week 0, passes through unchanged.
int orDefault(int value, int fallback)
{
    return value == -1 ? fallback : value;
}

// Starting record for the trim calls. setEnclosureSSDTrim sends the whole record back, so a field
// missing from the reply goes out with the value set here, for example hour 2 and minute 0.
QSSDTrimInfo presetTrimSchedule()
{
    QSSDTrimInfo schedule;
    schedule.enable = false;
    schedule.scheduleType = 0;
    schedule.month = 1;
    schedule.week = 0;
    schedule.hour = 2;
    schedule.minute = 0;
    return schedule;
}
} // namespace

/// Reads one schedule reply by the enclosure-error rule, copying the schedule
/// fields into @p schedule as they come; @p lost tells that the session ended.
template<typename Schedule>
static int scheduleQuery(const QByteArray &body, Schedule *schedule, int &enclosureError, bool &lost)
{
    // A reply without a result element keeps this value, even if schedule fields were read from
    // it.
    int result = zelkCTManager::UnexpectedReply;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("authPassed")) {
            if (reader.intText() == 0) {
                // This function has no manager object to act on, so it only raises the flag;
                // readSchedule then clears the session.
                lost = true;
                return zelkCTManager::NotAuthenticated;
            }
        } else if (reader.is("result")) {
            const int value = reader.resultText();
            // Only a refusal is stored. A result of 0 leaves enclosureError as the caller set it,
            // so the caller should initialise it.
            if (value != 0)
                enclosureError = value;
            result = value == 0 ? zelkCTManager::Success : zelkCTManager::UnexpectedReply;
        } else if (schedule) {
            // Fields are copied before the verdict is known, so a refused reply may still have
            // changed the record. The callers that need an untouched output read into a local
            // record first.
            readScheduleField(reader, *schedule);
        }
    }
    return result;
}

template<typename Schedule>
int zelkCTManager::readSchedule(const QString &func, const QString &key, const QString &value,
                                Schedule &schedule, int &enclosureError)
{
    // The key and value pair picks the query within func: "action" with "get" for scrubbing,
    // "get_reclaim_schedule" with "1" for trim.
    Request r = request(QLatin1String(CtPath::DiskManage), 30000);
    r.withSid().var(QStringLiteral("func"), func).var(key, value);
    QByteArray body;
    const int sent = send(r, body);
    // When sending fails, nothing is parsed, and both the schedule and enclosureError stay as they
    // were.
    if (sent != Success)
        return sent;
    bool lost = false;
    const int result = scheduleQuery(body, &schedule, enclosureError, lost);
    if (lost)
        clearSession();
    return result;
}

int zelkCTManager::getScrubbingGlobalSchedule(QScrubbingScheduleInfo &schedule, int &enclosureError)
{
    return readSchedule(QStringLiteral("scrubbing_global_schedule"), QStringLiteral("action"),
                        QStringLiteral("get"), schedule, enclosureError);
}

int zelkCTManager::setScrubbingGlobalSchedule(QScrubbingScheduleInfo schedule, int &enclosureError)
{
    // Reading and writing share one func and differ only in the action. The enable field of the
    // record is not sent.
    QList<QPair<QString, QString>> vars
        = { { QStringLiteral("func"), QStringLiteral("scrubbing_global_schedule") },
            { QStringLiteral("action"), QStringLiteral("set") } };
    vars += scheduleVars(schedule);
    return sendChange({ QLatin1String(CtPath::DiskManage), vars }, ResultRule::ExactZero, &enclosureError);
}

int zelkCTManager::getEnclosureSSDTrimInfo(QSSDTrimInfo &schedule, int &enclosureError)
{
    return readSchedule(QStringLiteral("volume_mgmt"), QStringLiteral("get_reclaim_schedule"),
                        QStringLiteral("1"), schedule, enclosureError);
}

int zelkCTManager::setEnclosureSSDTrimInfo(QSSDTrimInfo schedule, int &enclosureError)
{
    // The value of set_reclaim_schedule is the on/off state itself. Switching off therefore still
    // sends a complete timetable along with the 0.
    QList<QPair<QString, QString>> vars = { { QStringLiteral("func"), QStringLiteral("volume_mgmt") },
                                            { QStringLiteral("set_reclaim_schedule"),
                                              schedule.enable ? QStringLiteral("1") : QStringLiteral("0") } };
    vars += scheduleVars(schedule);
    return sendChange({ QLatin1String(CtPath::DiskManage), vars }, ResultRule::ExactZero, &enclosureError);
}

int zelkCTManager::getScrubbingSchedule(ScrubbingScheduleInfo &schedule)
{
    if (isAborted())
        return Aborted;
    QScrubbingScheduleInfo read;
    read.enable = false;
    read.scheduleType = 0;
    // Presetting -1 makes an absent element visible to the caller, and setScrubbingSchedule
    // understands the same marker through orDefault.
    read.month = read.week = read.hour = read.minute = -1;
    int enclosureError = 0;
    const int result = getScrubbingGlobalSchedule(read, enclosureError);
    // The caller's record is written only after this check, so a failed read leaves it intact.
    if (result != Success)
        return result;
    schedule.enabled = read.enable;
    // Types 1 to 3 are kept and anything else becomes 0: a 2 stays 2, a 7 turns into 0.
    // setScrubbingSchedule refuses an enabled schedule whose type is 0.
    schedule.scheduleType = (read.scheduleType >= 1 && read.scheduleType <= 3) ? read.scheduleType : 0;
    schedule.monthDay = read.month;
    schedule.weekDay = read.week;
    schedule.hour = read.hour;
    schedule.minute = read.minute;
    return Success;
}

int zelkCTManager::setScrubbingSchedule(ScrubbingScheduleInfo schedule)
{
    if (isAborted())
        return Aborted;
    QScrubbingScheduleInfo sent;
    sent.enable = false; // the schedule type carries the state
    // Type 0 is what switches scrubbing off, whatever type the caller passed. The time fields are
    // still sent, with -1 replaced by a usable value.
    if (!schedule.enabled) {
        sent.scheduleType = 0;
        sent.month = orDefault(schedule.monthDay, 1);
        sent.week = orDefault(schedule.weekDay, 0);
        sent.hour = orDefault(schedule.hour, 0);
        sent.minute = orDefault(schedule.minute, 0);
    } else {
        switch (schedule.scheduleType) {
        // A daily run needs only a time, so the two day fields may be left at -1: they go out as
        // month 1 and week 0. Hour and minute are passed on as given and must be filled in by the
        // caller.
        case 1: // daily
            sent.month = orDefault(schedule.monthDay, 1);
            sent.week = orDefault(schedule.weekDay, 0);
            sent.hour = schedule.hour;
            sent.minute = schedule.minute;
            break;
        case 2: // weekly
            sent.month = schedule.monthDay;
            sent.week = schedule.weekDay;
            sent.hour = schedule.hour;
            sent.minute = orDefault(schedule.minute, 1);
            break;
        case 3: // monthly
            sent.month = schedule.monthDay;
            sent.week = orDefault(schedule.weekDay, 0);
            sent.hour = schedule.hour;
            sent.minute = schedule.minute;
            break;
        default:
            // An enabled schedule of unknown type ends here, before anything is sent.
            return InvalidArgument;
        }
        sent.scheduleType = schedule.scheduleType;
    }
    int enclosureError = 0;
    return setScrubbingGlobalSchedule(sent, enclosureError);
}

int zelkCTManager::getEnclosureSSDTrim(bool &enabled)
{
    if (isAborted())
        return Aborted;
    QSSDTrimInfo schedule = presetTrimSchedule();
    int enclosureError = 0;
    const int result = getEnclosureSSDTrimInfo(schedule, enclosureError);
    // On failure the caller's flag is left alone rather than set to the preset false.
    if (result == Success)
        enabled = schedule.enable;
    return result;
}

int zelkCTManager::setEnclosureSSDTrim(bool enabled)
{
    if (isAborted())
        return Aborted;
    // The lock spans both the read and the write, so no other holder of it can change the schedule
    // between them.
    OperationLock lock(operationMutex());
    QSSDTrimInfo schedule = presetTrimSchedule();
    int enclosureError = 0;
    const int result = getEnclosureSSDTrimInfo(schedule, enclosureError);
    if (result != Success)
        return result;
    // The state already matches, so no change request is sent.
    if (schedule.enable == enabled)
        return Success;
    // Only the flag is altered; the type and times just read are sent back, which keeps the
    // existing timetable.
    schedule.enable = enabled;
    return setEnclosureSSDTrimInfo(schedule, enclosureError);
}
