// System information, temperature warning, host-link relink and the device-log download.

#include "CtClock.h"
#include "CtLog.h"
#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>

namespace {

/// Host devices seen through sysfs: NVMe controllers and USB devices with
/// their model and serial texts (Linux stands in for the IOKit registry).
struct HostDevice
{
    QString model;
    QString serial;
};

QString readSysfs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

QList<HostDevice> devicesUnder(const QString &root, const char *modelFile, const char *serialFile)
{
    QList<HostDevice> devices;
    const QDir dir(root);
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = dir.filePath(entry) + QLatin1Char('/');
        HostDevice device { readSysfs(base + QLatin1String(modelFile)),
                            readSysfs(base + QLatin1String(serialFile)) };
        if (!device.model.isEmpty())
            devices.append(device);
    }
    return devices;
}

/// The maker's enclosure: "ZELK", the series word "KV" and "CT" or the
/// second eight-bay variant's "DT".
bool enclosureModel(const QString &model)
{
    return model.contains(QLatin1String("ZELK")) && model.contains(QLatin1String("KV"))
        && (model.contains(QLatin1String("CT")) || model.contains(QLatin1String("518DT")));
}

bool anyMatches(const QList<HostDevice> &devices, const QString &prefix)
{
    for (const HostDevice &device : devices) {
        if (enclosureModel(device.model) && !device.serial.isEmpty()
            && device.serial.toUpper().startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

int zelkCTManager::readSystemInfoPage(const std::function<bool(CtXmlReader &)> &onElement)
{
    Request r = request(QString::fromLatin1(CtPath::ManaRequest), 60000, QStringLiteral("GET"));
    r.configGuard = false;
    r.strict = true;
    r.var(QStringLiteral("subfunc"), QStringLiteral("sysinfo")).withSid();
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int auth = -1;
    return vouched(walkReply(body, onElement, &auth), auth);
}

int zelkCTManager::getSystemInformation(QSystemInfo &info)
{
    OperationLock lock(&m_operationMutex);
    static const QHash<QString, int QSystemInfo::*> ints = {
        { QStringLiteral("nic_cnt"), &QSystemInfo::nic_cnt },
        { QStringLiteral("rx_packet1"), &QSystemInfo::rx_packet1 },
        { QStringLiteral("tx_packet1"), &QSystemInfo::tx_packet1 },
        { QStringLiteral("err_packet1"), &QSystemInfo::err_packet1 },
        { QStringLiteral("eth_status1"), &QSystemInfo::eth_status1 },
        { QStringLiteral("uptime_day"), &QSystemInfo::uptime_day },
        { QStringLiteral("uptime_hour"), &QSystemInfo::uptime_hour },
        { QStringLiteral("uptime_min"), &QSystemInfo::uptime_min },
        { QStringLiteral("disk_num"), &QSystemInfo::disk_num },
        { QStringLiteral("tempc1"), &QSystemInfo::tempc1 },
        { QStringLiteral("tempf1"), &QSystemInfo::tempf1 },
        { QStringLiteral("tempc2"), &QSystemInfo::tempc2 },
        { QStringLiteral("tempf2"), &QSystemInfo::tempf2 },
        { QStringLiteral("tempc3"), &QSystemInfo::tempc3 },
        { QStringLiteral("tempf3"), &QSystemInfo::tempf3 },
        { QStringLiteral("tempc4"), &QSystemInfo::tempc4 },
        { QStringLiteral("tempf4"), &QSystemInfo::tempf4 },
        { QStringLiteral("HDTempWarnT"), &QSystemInfo::HDTempWarnT },
        { QStringLiteral("HDTempErrT"), &QSystemInfo::HDTempErrT },
        { QStringLiteral("cpu_tempc"), &QSystemInfo::cpu_tempc },
        { QStringLiteral("cpu_tempf"), &QSystemInfo::cpu_tempf },
        { QStringLiteral("CPUTempWarnT"), &QSystemInfo::CPUTempWarnT },
        { QStringLiteral("CPUTempErrT"), &QSystemInfo::CPUTempErrT },
        { QStringLiteral("sys_tempc"), &QSystemInfo::sys_tempc },
        { QStringLiteral("sys_tempf"), &QSystemInfo::sys_tempf },
        { QStringLiteral("SysTempWarnT"), &QSystemInfo::SysTempWarnT },
        { QStringLiteral("SysTempErrT"), &QSystemInfo::SysTempErrT },
        { QStringLiteral("sysfan1"), &QSystemInfo::sysfan1 },
        { QStringLiteral("sysfan2"), &QSystemInfo::sysfan2 },
    };
    static const QHash<QString, QString QSystemInfo::*> texts = {
        { QStringLiteral("cpu_usage"), &QSystemInfo::cpu_usage },
        { QStringLiteral("eth_mac1"), &QSystemInfo::eth_mac1 },
        { QStringLiteral("eth_ip1"), &QSystemInfo::eth_ip1 },
        { QStringLiteral("serial_number"), &QSystemInfo::serial_number },
        { QStringLiteral("server_name"), &QSystemInfo::server_name },
    };
    return readSystemInfoPage([&info](CtXmlReader &r) {
        if (!r.is("root"))
            return true;
        while (r.nextChild()) {
            const QString name = r.name().toString();
            if (const auto i = ints.constFind(name); i != ints.constEnd())
                info.*(i.value()) = r.intText();
            else if (const auto t = texts.constFind(name); t != texts.constEnd())
                info.*(t.value()) = r.text();
            else if (name == QLatin1String("total_memory"))
                info.total_memory = float(r.doubleText());
            else if (name == QLatin1String("free_memory"))
                info.free_memory = float(r.doubleText());
            else
                r.skip();
        }
        return true;
    });
}

int zelkCTManager::setWarnTemperature(int temperature)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::SysRequest));
    r.configGuard = false;
    r.strict = true;
    r.var(QStringLiteral("subfunc"), QStringLiteral("hardware"))
        .withSid()
        .var(QStringLiteral("apply"), 1)
        .var(QStringLiteral("kvct_systempwarnt"), temperature);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int auth = -1;
    bool confirmed = false;
    const int result = vouched(walkReply(
                                   body,
                                   [&](CtXmlReader &r) {
                                       if (r.is("Smart_Fan")) {
                                           while (r.nextChild()) {
                                               if (r.is("SysTempWarnT"))
                                                   confirmed = r.intText() == temperature;
                                               else
                                                   r.skip();
                                           }
                                       }
                                       return true;
                                   },
                                   &auth),
                               auth);
    return (result == Success && !confirmed) ? UnexpectedReply : result;
}

int zelkCTManager::NVMeRelinkCable(NVME_RELINK_TYPE kind)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::KvctTbt), 60000, QStringLiteral("GET"));
    r.abortLink = false;
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("relink_cable"))
        .var(QStringLiteral("id_index"), 2);
    if (kind == RelinkReset) {
        r.var(QStringLiteral("kv_func"), 0);
    } else if (kind == RelinkOn || kind == RelinkOff) {
        r.var(QStringLiteral("kv_func"), 1).var(QStringLiteral("enable"), kind == RelinkOff ? 1 : 0);
    }
    QByteArray body;
    const int sent = send(r, body);
    return sent != Success ? sent : readResultCheck(body);
}

int zelkCTManager::NVMeRelink(unsigned char connectionType, bool withUsb, int waitMs)
{
    OperationLock lock(&m_operationMutex);
    qCDebug(lcCtClient) << "NVMeRelink bConnectioninType " << connectionType << " isUsbNeed "
                        << (withUsb ? "true" : "false") << " waitms " << waitMs;
    if (m_aborted)
        return Aborted;
    int (zelkCTManager::*present)(bool &) = nullptr;
    if (connectionType == 4)
        present = &zelkCTManager::checkNVMeControllerExist;
    else if (connectionType == 1 && withUsb)
        present = &zelkCTManager::checkASMControllerExist;
    else if (connectionType == 1)
        return Success;
    else
        return UnexpectedReply;

    ZelkCT::CtClock *clock = ZelkCT::CtClock::instance();
    auto waitFor = [&](bool wanted) {
        bool seen = !wanted;
        for (int check = 0; check < 20 && seen != wanted; ++check) {
            clock->sleepMs(500);
            (this->*present)(seen);
        }
    };
    NVMeRelinkCable(RelinkOff);
    waitFor(false);
    NVMeRelinkCable(RelinkOn);
    waitFor(true);
    return Success;
}

bool zelkCTManager::enclosureDeviceUnder(const QString &sysfsDir, const char *modelAttribute)
{
    OperationLock lock(&m_operationMutex);
    // The serial carries the MAC without separators; the member keeps its form.
    QString serial = m_mac;
    serial.remove(QLatin1Char(':')).remove(QLatin1Char('-'));
    return anyMatches(devicesUnder(sysfsDir, modelAttribute, "serial"), serial.toUpper());
}

int zelkCTManager::checkNVMeControllerExist(bool &present)
{
    present = enclosureDeviceUnder(QStringLiteral("/sys/class/nvme"), "model");
    return Success;
}

int zelkCTManager::checkASMControllerExist(bool &present)
{
    present = enclosureDeviceUnder(QStringLiteral("/sys/bus/usb/devices"), "product");
    return Success;
}

int zelkCTManager::downloadLog(const QString &targetPath)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    if (!isConfigured())
        return NotConfigured;
    Request r = request(QString::fromLatin1(CtPath::DumpLog), 60000, QStringLiteral("GET"));
    r.signInOnDemand = false;
    r.basicAuth = true;
    // Only a transfer that completed and replaced the file counts: a status
    // 200 with a cut-short body or an unwritable target is a failure.
    r.strict = true;
    r.downloadPath = targetPath;
    QByteArray body;
    const int result = send(r, body);
    if (result == Aborted)
        return Aborted;
    return result == Success ? Success : UnexpectedReply;
}
