// Locate, hardware settings, buzzer, fans, naming and the health record.

#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

#include <QHash>

namespace {

using HW = QEnclosureHardwareInfo;

/// Children of "ownContent" (and of its groups) that fill the settings record.
void readOwnContent(CtXmlReader &r, HW &hw, const QString &group)
{
    static const QHash<QString, int HW::*> ints = {
        { QStringLiteral("standby/timeInterval"), &HW::standbyTime },
        { QStringLiteral("freesizeAlert/size"), &HW::freeSizeAlertSize },
        { QStringLiteral("buzzer_voice_volume"), &HW::buzzerVoiceVolume },
        { QStringLiteral("Smart_Fan/Fan_Mode"), &HW::fanMode },
        { QStringLiteral("Smart_Fan/Smart_Type"), &HW::smartType },
        { QStringLiteral("Smart_Fan/Low_Temp"), &HW::lowTemp },
        { QStringLiteral("Smart_Fan/High_Temp"), &HW::highTemp },
        { QStringLiteral("Smart_Fan/Stop_Temp"), &HW::stopTemp },
        { QStringLiteral("Smart_Fan/Fan_Speed"), &HW::fanSpeed },
        { QStringLiteral("Smart_Fan/HDTempNormT"), &HW::HDTempNormT },
        { QStringLiteral("Smart_Fan/HDTempWarnT"), &HW::HDTempWarnT },
        { QStringLiteral("Smart_Fan/HDTempErrT"), &HW::HDTempErrT },
        { QStringLiteral("Smart_Fan/CPUTempNormT"), &HW::CPUTempNormT },
        { QStringLiteral("Smart_Fan/CPUTempWarnT"), &HW::CPUTempWarnT },
        { QStringLiteral("Smart_Fan/CPUTempErrT"), &HW::CPUTempErrT },
        { QStringLiteral("Smart_Fan/SysTempNormT"), &HW::SysTempNormT },
        { QStringLiteral("Smart_Fan/SysTempWarnT"), &HW::SysTempWarnT },
        { QStringLiteral("Smart_Fan/SysTemErrT"), &HW::SysTempErrT },
        { QStringLiteral("Smart_Fan/SSDTempNormT"), &HW::SSDTempNormT },
        { QStringLiteral("Smart_Fan/SSDTempWarnT"), &HW::SSDTempWarnT },
        { QStringLiteral("Smart_Fan/SSDTempErrT"), &HW::SSDTempErrT },
        { QStringLiteral("led_night_mode/led_type"), &HW::ledType },
        { QStringLiteral("led_night_mode/led_brightness"), &HW::ledBrightness },
        { QStringLiteral("led_night_mode/led_start_hour"), &HW::ledStartHour },
        { QStringLiteral("led_night_mode/led_start_minute"), &HW::ledStartMinute },
        { QStringLiteral("led_night_mode/led_end_hour"), &HW::ledEndHour },
        { QStringLiteral("led_night_mode/led_end_minute"), &HW::ledEndMinute },
    };
    static const QHash<QString, bool HW::*> ones = {
        { QStringLiteral("supportredunant_powerModel"), &HW::redundantPowerSupported },
        { QStringLiteral("autorunEnable"), &HW::autorunEnabled },
        { QStringLiteral("reset/enable"), &HW::resetEnabled },
        { QStringLiteral("standby/enable"), &HW::standbyEnabled },
        { QStringLiteral("freesizeAlert/enable"), &HW::freeSizeAlertEnabled },
        { QStringLiteral("powerRecovery/enable"), &HW::powerRecoveryEnabled },
        { QStringLiteral("writeCache/enable"), &HW::writeCacheEnabled },
        { QStringLiteral("RedundantPower/enable"), &HW::redundantPowerEnabled },
        { QStringLiteral("tagSMARTFanControlSupport"), &HW::smartFanControlSupported },
        { QStringLiteral("buzzer_quiet/enable"), &HW::buzzerQuiet },
        { QStringLiteral("buzzer/enable"), &HW::buzzerEnabled },
        { QStringLiteral("buzzer_voice_support"), &HW::buzzerVoiceSupported },
        { QStringLiteral("buzzer_voice_enablded"), &HW::buzzerVoiceEnabled },
        { QStringLiteral("Smart_Fan/fan_num_support"), &HW::fanNumSupported },
        { QStringLiteral("Smart_Fan/fixed_with_scrollbar"), &HW::fixedWithScrollbar },
        { QStringLiteral("led_night_mode/led_scrollbar"), &HW::ledScrollbar },
        { QStringLiteral("led_night_mode/led_enable"), &HW::ledEnabled },
        { QStringLiteral("led_night_mode/led_period"), &HW::ledPeriodEnabled },
        { QStringLiteral("gpu_support/dgpu_support"), &HW::dgpuSupported },
        { QStringLiteral("gpu_support/dgpu_restart"), &HW::dgpuRestart },
    };
    while (r.nextChild()) {
        const QString path = group.isEmpty() ? r.name().toString() : group + QLatin1Char('/') + r.name();
        if (const auto it = ints.constFind(path); it != ints.constEnd()) {
            hw.*(it.value()) = r.intText();
        } else if (const auto one = ones.constFind(path); one != ones.constEnd()) {
            hw.*(one.value()) = r.oneText();
        } else if (path == QLatin1String("supportledlogoModel")) {
            hw.ledLogoSupported = r.text() == QLatin1String("yes");
        } else if (path == QLatin1String("ledlogoModel")) {
            hw.ledLogoMode = r.intText() == 1 ? 1 : 0;
        } else if (path == QLatin1String("buzzer_voice")) {
            hw.buzzerVoice = r.text();
        } else if (path == QLatin1String("Smart_Fan/tfan_mode")) {
            hw.tfanMode = r.intText() != 0;
        } else if (path == QLatin1String("Smart_Fan/Temp_Type")) {
            hw.tempType = r.intText() != 0;
        } else if (group.isEmpty()) {
            readOwnContent(r, hw, path); // a group such as "Smart_Fan": its children in turn
        } else {
            r.skip();
        }
    }
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

int zelkCTManager::locateEnclosure(bool on)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    return locateEnclosure(on, true, true, 0);
}

int zelkCTManager::locateEnclosure(bool on, bool led, bool buzzer, int timeout)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest), 30000);
    r.withSid()
        .var(QStringLiteral("subfunc"), QStringLiteral("hardware"))
        .var(QStringLiteral("action"), QStringLiteral("locate_nas"));
    if (on) {
        r.var(QStringLiteral("hd_led_locate"), flag(led))
            .var(QStringLiteral("buzzer_locate"), flag(buzzer))
            .var(QStringLiteral("timeout_locate"), (timeout == 1 || timeout == 2) ? timeout : 0);
    }
    r.var(QStringLiteral("apply"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    return locateVerdict(body);
}

int zelkCTManager::locateVerdict(const QByteArray &body)
{
    // Judged by the session rule: only a whole reply that vouches for the session is a
    // success; an empty or cut-short one may come from an enclosure that did nothing.
    int auth = -1;
    bool refused = false;
    const int walked = walkReply(
        body,
        [&refused](CtXmlReader &r) {
            if (r.is("result"))
                refused = r.resultText() < 0; // an unknown disk, for one
            return true;
        },
        &auth);
    const int verdict = vouched(walked, auth);
    return verdict == Success && refused ? UnexpectedReply : verdict;
}

int zelkCTManager::locateDisk(int slot, bool on)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::DiskManage), 30000);
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("locate_disk"))
        .var(QStringLiteral("diskID"), diskId(slot))
        .var(QStringLiteral("enable"), flag(on));
    QByteArray body;
    const int sent = send(r, body);
    return sent != Success ? sent : locateVerdict(body);
}

int zelkCTManager::getEnclosureHardwareInformation(QEnclosureHardwareInfo &info)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest));
    r.withSid().var(QStringLiteral("subfunc"), QStringLiteral("hardware"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    return walkReply(body, [&info](CtXmlReader &r) {
        if (r.is("sleepSupport")) {
            info.sleepSupported = r.oneText();
        } else if (r.is("func")) {
            while (r.nextChild()) {
                if (r.is("ownContent"))
                    readOwnContent(r, info, QString());
                else
                    r.skip();
            }
        }
        return true;
    });
}

int zelkCTManager::setEnclosureHardware(QEnclosureHardwareInfo info)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest));
    // Every field goes back as the enclosure reported it; one still unknown
    // (-1) is left out rather than sent as "-1", which would reset it.
    auto number = [&r](const char *name, int value) {
        if (value != -1)
            r.var(QLatin1String(name), value);
    };
    r.withSid().var(QStringLiteral("subfunc"), QStringLiteral("hardware")).var(QStringLiteral("apply"), 1);
    r.var(QStringLiteral("reset_en"), flag(info.resetEnabled))
        .var(QStringLiteral("syb_en"), flag(info.standbyEnabled));
    number("syb_time", info.standbyTime);
    number("falert_size", info.freeSizeAlertSize);
    number("setlogoledmode", info.ledLogoMode);
    r.var(QStringLiteral("write_cache_en"), flag(info.writeCacheEnabled))
        .var(QStringLiteral("led_night_en"), flag(info.ledEnabled))
        .var(QStringLiteral("ext-comp-1399"), 100)
        .var(QStringLiteral("led_night_period_en"), flag(info.ledPeriodEnabled));
    number("led_brightness", info.ledBrightness);
    if (info.buzzerQuiet)
        r.var(QStringLiteral("buzzer_quiet"), 1);
    if (info.buzzerEnabled)
        r.var(QStringLiteral("buzzer_en"), 1);
    r.var(QStringLiteral("enable_buzzer_voice"), flag(info.buzzerVoiceEnabled))
        .var(QStringLiteral("buzzer_voice"), info.buzzerVoice);
    number("buzzer_voice_volume", info.buzzerVoiceVolume);
    number("Fan_type", info.fanMode);
    r.var(QStringLiteral("Fan_actions"), 0);
    number("Fan_speed", info.fanSpeed);
    r.var(QStringLiteral("tfan_mode"), flag(info.tfanMode))
        .var(QStringLiteral("falert_en"), flag(info.freeSizeAlertEnabled))
        .var(QStringLiteral("set_bbu_schedule"), 0);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int result = UnexpectedReply;
    const int walked = walkReply(body, [&result](CtXmlReader &r) {
        if (r.is("func") && r.nextChild() && r.is("name"))
            result = r.text() == QLatin1String("Hardware") ? Success : UnexpectedReply;
        return true;
    });
    return walked == NotAuthenticated ? NotAuthenticated : result;
}

int zelkCTManager::getEnclosureBuzzer(bool &on)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    on = false;
    QEnclosureHardwareInfo hw;
    const int result = getEnclosureHardwareInformation(hw);
    on = result == Success && hw.buzzerQuiet && hw.buzzerEnabled;
    return result;
}

int zelkCTManager::editHardwareSettings(const std::function<bool(QEnclosureHardwareInfo &)> &edit)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    QEnclosureHardwareInfo hw;
    const int result = getEnclosureHardwareInformation(hw);
    if (result != Success)
        return result;
    if (!edit(hw))
        return InvalidArgument;
    return setEnclosureHardware(hw);
}

int zelkCTManager::setEnclosureBuzzer(bool on)
{
    return editHardwareSettings([on](QEnclosureHardwareInfo &hw) {
        hw.buzzerQuiet = on;
        hw.buzzerEnabled = on;
        return true;
    });
}

int zelkCTManager::getEnclosureFanSpeedMode(int &mode)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    mode = -1;
    QEnclosureHardwareInfo hw;
    const int result = getEnclosureHardwareInformation(hw);
    if (result != Success)
        return result;
    if (hw.fanMode == 1)
        mode = 0;
    else if (hw.fanSpeed == 30)
        mode = 1;
    else if (hw.fanSpeed == 60)
        mode = 2;
    else if (hw.fanSpeed == 100)
        mode = 3;
    return result;
}

int zelkCTManager::setEnclosureFanSpeedMode(int mode)
{
    return editHardwareSettings([mode](QEnclosureHardwareInfo &hw) {
        static const int speeds[] = { 0, 30, 60, 100 };
        if (mode < 0 || mode > 3)
            return false;
        if (mode == 0) {
            hw.fanMode = 1;
        } else {
            hw.fanMode = 0;
            hw.fanSpeed = speeds[mode];
        }
        return true;
    });
}

int zelkCTManager::getEnclosureName(QString &name)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest), 30000, QStringLiteral("GET"));
    r.withSid().var(QStringLiteral("subfunc"), QStringLiteral("sys_setting"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int auth = -1;
    bool named = false;
    const int walked = walkReply(
        body,
        [&](CtXmlReader &r) {
            if (r.is("hostname")) {
                name = r.text();
                named = true;
            }
            return true;
        },
        &auth);
    const int verdict = vouched(walked, auth);
    return verdict == Success && !named ? UnexpectedReply : verdict;
}

int zelkCTManager::setEnclosureName(QString name)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    if (!isConfigured())
        return NotConfigured;
    if (name.isNull() || name.trimmed().isEmpty())
        return InvalidArgument;
    Request r = request(QString::fromLatin1(CtPath::SysRequest), 30000);
    r.withSid()
        .var(QStringLiteral("subfunc"), QStringLiteral("sys_setting"))
        .var(QStringLiteral("apply"), QStringLiteral("sys_servname"))
        .var(QStringLiteral("serv_name"), name);
    QByteArray body;
    const int sent = send(r, body);
    if (sent == NetworkError) {
        // The enclosure may apply the name and drop the connection: read it back.
        QString current;
        return (getEnclosureName(current) == Success && current == name) ? Success : NetworkError;
    }
    if (sent != Success)
        return sent;
    int auth = -1;
    const int walked = walkReply(
        body, [](CtXmlReader &) { return true; }, &auth);
    return vouched(walked, auth);
}

int zelkCTManager::setEnclosureHostName(QString hostName)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("external_jbod_mgmt"))
        .var(QStringLiteral("kvop_enc"), 1)
        .var(QStringLiteral("set"), 1)
        .var(QStringLiteral("enclosureID"), 0)
        .var(QStringLiteral("enclName"), hostName);
    QByteArray body;
    const int sent = send(r, body);
    return sent != Success ? sent : readResultCheck(body);
}

int zelkCTManager::getSystemTemperature(QSystemTemp &temp)
{
    OperationLock lock(&m_operationMutex);
    static const QHash<QString, int QSystemTemp::*> fields = {
        { QStringLiteral("tempc1"), &QSystemTemp::tempc1 },
        { QStringLiteral("tempf1"), &QSystemTemp::tempf1 },
        { QStringLiteral("tempc2"), &QSystemTemp::tempc2 },
        { QStringLiteral("tempf2"), &QSystemTemp::tempf2 },
        { QStringLiteral("tempc3"), &QSystemTemp::tempc3 },
        { QStringLiteral("tempf3"), &QSystemTemp::tempf3 },
        { QStringLiteral("tempc4"), &QSystemTemp::tempc4 },
        { QStringLiteral("tempf4"), &QSystemTemp::tempf4 },
        { QStringLiteral("HDTempWarnT"), &QSystemTemp::HDTempWarnT },
        { QStringLiteral("HDTempErrT"), &QSystemTemp::HDTempErrT },
        { QStringLiteral("cpu_tempc"), &QSystemTemp::cpu_tempc },
        { QStringLiteral("cpu_tempf"), &QSystemTemp::cpu_tempf },
        { QStringLiteral("CPUTempWarnT"), &QSystemTemp::CPUTempWarnT },
        { QStringLiteral("CPUTempErrT"), &QSystemTemp::CPUTempErrT },
        { QStringLiteral("sys_tempc"), &QSystemTemp::sys_tempc },
        { QStringLiteral("sys_tempf"), &QSystemTemp::sys_tempf },
        { QStringLiteral("SysTempWarnT"), &QSystemTemp::SysTempWarnT },
        { QStringLiteral("SysTempErrT"), &QSystemTemp::SysTempErrT },
    };
    return readSystemInfoPage([&temp](CtXmlReader &r) {
        if (r.is("root")) {
            while (r.nextChild()) {
                const auto it = fields.constFind(r.name().toString());
                if (it != fields.constEnd())
                    temp.*(it.value()) = r.intText();
                else
                    r.skip();
            }
        }
        return true;
    });
}

int zelkCTManager::getEnclosureHealthInfo(EnclosureHealthInfo &info)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    QEnclosureInfo enclosure;
    const int read = getEnclosureInformation(enclosure, false);
    if (read != Success)
        return read;
    QSystemTemp temps;
    if (getSystemTemperature(temps) == Success) {
        info.diskTempWarn = temps.HDTempWarnT;
        info.diskTempError = temps.HDTempErrT;
    }
    info.cpuTemperature = enclosure.cpuTemp;
    info.systemTemperature = enclosure.systemTemp;
    info.systemTempWarn = enclosure.sysTempWarnT;
    info.systemTempError = enclosure.sysTempErrT;
    QEnclosureHardwareInfo hw;
    const int result = getEnclosureHardwareInformation(hw);
    if (result == Success)
        info.systemTempWarn = hw.SysTempWarnT;
    for (int fan = 0; fan < qMin(enclosure.fanCount, 4); ++fan) {
        info.fanStatus.append(enclosure.fanStatus[fan] == 0 ? 1 : -2);
        info.fanRpm.append(enclosure.fanRPM[fan]);
    }
    info.cpuFanStatus = enclosure.cpuFanStatus1 == 0 ? 1 : -2;
    info.cpuFanRpm = enclosure.cpuFanRPM1;
    info.powerStatus = enclosure.power1Status == 0 ? 1 : -2;
    info.powerTemperature = enclosure.power1Temp;
    const int powerFan = enclosure.powerFanStatus1;
    if (powerFan == -1) {
        info.powerFanStatus = -1;
        info.powerFanRpm = -1;
    } else if (powerFan >= 0) {
        info.powerFanStatus = 1;
        info.powerFanRpm = powerFan;
    } else {
        info.powerStatus = -2;
        info.powerFanRpm = -1;
    }
    return result;
}
