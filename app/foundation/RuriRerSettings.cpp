#include "RuriRerSettings.h"

#include "Logger.h"
#include "zelkCTManager.h"

#include <limits>
#include <utility>

namespace {
constexpr unsigned int kDefaultPollingMinutes = 5;

QString regionKey()
{
    return QStringLiteral("%1/%2").arg(QStringLiteral("Settings"), QStringLiteral("Region"));
}
QString checkForUpdateKey()
{
    return QStringLiteral("%1/%2").arg(QStringLiteral("Settings"), QStringLiteral("EnableCheckforUpdate"));
}
QString pollingKey(const QString &deviceKey)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QStringLiteral("Devices"), deviceKey, QStringLiteral("SmartPollingTime"));
}

/**
 * An integer read from the store. The settings file keeps text only, so a
 * bool written by an earlier run ("EnableCheckforUpdate", "NotShowQuickStart")
 * comes back as "true" or "false", which a plain number conversion reads as 0.
 */
int storedInteger(const QVariant &value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return number;
    return value.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}
} // namespace

RuriRerSettingsBase *RuriRerSettings::settings = nullptr;

RuriRerSettings::RuriRerSettings(QObject *parent)
    : QObject(parent)
{
}

RuriRerSettings::~RuriRerSettings() = default;

RuriRerSettingsBase *RuriRerSettings::getInstance()
{
    // Made on the GUI thread during start-up, before any other thread asks.
    if (!settings)
        settings = new MacRuriRerSettings;
    return settings;
}

void RuriRerSettings::destroyInstance()
{
    delete settings;
    settings = nullptr;
}

QString RuriRerSettings::deviceKey(const QString &deviceId)
{
    return QString::fromLatin1(deviceId.toUtf8().toHex());
}

RuriRerSettingsBase::RuriRerSettingsBase()
    : m_keptAsideUntold(settingsStore.keptAside())
{
}

void RuriRerSettingsBase::loadSettings()
{
    QMap<QString, unsigned int> polling;
    {
        Qcommon::Settings store(RuriRerNames::organization(), RuriRerNames::application());
        store.beginGroup(QStringLiteral("Devices"));
        const QStringList devices = store.childGroups();
        for (const QString &device : devices)
            polling.insert(
                device,
                store.value(device + QStringLiteral("/SmartPollingTime"), kDefaultPollingMinutes).toUInt());
        store.endGroup();
    }
    {
        QMutexLocker locker(&m_pollingLock);
        smartPollingTimes = polling;
    }

    region = storedInteger(settingsStore.value(regionKey(), 0));
    checkforUpdate = storedInteger(settingsStore.value(checkForUpdateKey(), -1));
    notShowQuickStart = storedInteger(settingsStore.value(QStringLiteral("NotShowQuickStart"), 0)) != 0;
    const qint64 seconds = settingsStore.value(QStringLiteral("FWUpdateTime"), 0).toLongLong();
    if (seconds > 0)
        fwUpdateTime = QDateTime::fromSecsSinceEpoch(static_cast<quint32>(seconds));
}

unsigned int RuriRerSettingsBase::getDeviceSMARTPollingTime(const QString &deviceId)
{
    if (deviceId.isEmpty())
        return kDefaultPollingMinutes;
    QMutexLocker locker(&m_pollingLock);
    return smartPollingTimes.value(deviceKey(deviceId), kDefaultPollingMinutes);
}

bool RuriRerSettingsBase::setDeviceSMARTPollingTime(const QString &deviceId, unsigned int minutes)
{
    const QString key = deviceKey(deviceId);
    const bool written = setValue(pollingKey(key), minutes);
    QMutexLocker locker(&m_pollingLock);
    smartPollingTimes.insert(key, minutes);
    return written;
}

bool RuriRerSettingsBase::setRegion(int newRegion)
{
    region = newRegion;
    return setValue(regionKey(), newRegion);
}

bool RuriRerSettingsBase::setCheckforUpdate(bool enabled)
{
    checkforUpdate = enabled ? 1 : 0;
    return setValue(checkForUpdateKey(), enabled);
}

QString RuriRerSettingsBase::takeKeptAside()
{
    return std::exchange(m_keptAsideUntold, QString());
}

bool RuriRerSettingsBase::setFWUpdateTime(const QDateTime &time)
{
    constexpr quint32 kInvalid = std::numeric_limits<quint32>::max();
    const quint32 seconds = time.isValid() ? static_cast<quint32>(time.toSecsSinceEpoch()) : kInvalid;
    if (seconds == 0 || seconds == kInvalid)
        return false;
    // The next start reads it to know when to look for firmware again.
    const bool written = setValue(QStringLiteral("FWUpdateTime"), static_cast<quint64>(seconds));
    fwUpdateTime = time;
    return written;
}

QString RuriRerSettingsBase::getLanguage()
{
    return settingsStore.value(QStringLiteral("LanguageId"), QString()).toString();
}

bool RuriRerSettingsBase::setValue(const QString &key, const QVariant &value,
                                   const Qcommon::Settings::SettingsValue &kind)
{
    const bool taken = settingsStore.setValue(key, value, kind);
    // Written at once: a file that takes no writes is told now, not lost at the end of the run unsaid.
    sync();
    return taken;
}

bool RuriRerSettingsBase::stageValue(const QString &key, const QVariant &value)
{
    return settingsStore.setValue(key, value, Qcommon::Settings::ValueAny);
}

void RuriRerSettingsBase::storeNow(const QString &key, const QVariant &value)
{
    if (value.toList().isEmpty() && value.toMap().isEmpty())
        remove(key);
    else
        stageValue(key, value);
    sync();
}

QVariant RuriRerSettingsBase::value(const QString &key, const QVariant &defaultValue)
{
    return settingsStore.value(key, defaultValue);
}

bool RuriRerSettingsBase::remove(const QString &key, Qcommon::Settings::SettingsType type)
{
    if (key.isEmpty())
        return false;
    if (settingsStore.remove(key, type))
        return true;
    QCOMMON_LOG(Error, "[RURIRer] MarletSettingsBase::removeValue Fail to delete %s", qUtf8Printable(key));
    return false;
}

void RuriRerSettingsBase::applyEndpointOverrides(const char *sslKey, const char *hostKey, const char *pathKey,
                                                 QString &host, QString &path, bool &ssl)
{
    const Qcommon::Settings probe(RuriRerNames::organization(), RuriRerNames::application());
    const QString ssl_ = QString::fromLatin1(sslKey);
    const QString host_ = QString::fromLatin1(hostKey);
    const QString path_ = QString::fromLatin1(pathKey);
    if (probe.contains(ssl_))
        ssl = settingsStore.value(ssl_).toBool();
    if (probe.contains(host_)) {
        host = settingsStore.value(host_).toString();
        if (probe.contains(path_))
            path = settingsStore.value(path_).toString();
    }
}

void RuriRerSettingsBase::getFWInfoHost(QString &host, QString &path, bool &ssl)
{
    applyEndpointOverrides("FWInfoSSL", "FWInfoHost", "FWInfoPath", host, path, ssl);
}

QString RuriRerSettingsBase::defaultEnclosureAdminPassword()
{
    // The library's constant, so the setting starts from the password the library signs in with.
    return QString::fromLatin1(zelkCTManager::DefaultPassword);
}

QString RuriRerSettingsBase::enclosureAdminPassword()
{
    const QString stored = settingsStore.value(QStringLiteral("CTAdminPassword")).toString();
    return stored.isEmpty() ? defaultEnclosureAdminPassword() : stored;
}

void RuriRerSettingsBase::getSoftwareInfoHost(QString &host, QString &path, bool &ssl)
{
    applyEndpointOverrides("SoftwareInfoSSL", "SoftwareInfoHost", "SoftwareInfoPath", host, path, ssl);
}
