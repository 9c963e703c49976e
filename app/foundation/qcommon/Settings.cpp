#include "Settings.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace Qcommon {

namespace {

// Keeps the bytes of a settings file the store could not parse beside it, as
// "<file>.unreadable" (numbered when another copy differs), before the store writes over them.
void keepUnreadableCopy(const QString &path)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        QCOMMON_LOG(Error, "[Template] Settings cannot read the settings file(%s)", qUtf8Printable(path));
        return;
    }
    const QByteArray content = original.readAll();
    for (int n = 1;; ++n) {
        const QString copy
            = path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        QFile kept(copy);
        if (kept.exists()) {
            if (kept.open(QIODevice::ReadOnly) && kept.readAll() == content)
                return; // another store of this process kept it already
            continue;
        }
        if (!kept.open(QIODevice::WriteOnly | QIODevice::NewOnly) || kept.write(content) != content.size())
            QCOMMON_LOG(Error, "[Template] Settings cannot keep the unreadable settings file(%s)",
                        qUtf8Printable(copy));
        else
            QCOMMON_LOG(Error, "[Template] Settings unreadable settings file kept as(%s)",
                        qUtf8Printable(copy));
        return;
    }
}

} // namespace

Settings::Settings()
    : Settings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
{
}

Settings::Settings(const QString &organization, const QString &application)
    : m_organization(organization)
    , m_application(application)
{
    if (!m_organization.isEmpty() && !m_application.isEmpty())
        m_registerPath = m_organization + QLatin1Char('/') + m_application;
    createConfFile();
}

Settings::~Settings() = default; // QSettings writes pending changes on destruction.

QString Settings::settingsFilePath(const QString &organization, const QString &application)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::toNativeSeparators(base + QLatin1Char('/') + organization + QLatin1Char('/') + application
                                    + QStringLiteral(".conf"));
}

void Settings::createConfFile()
{
    m_filePath = settingsFilePath(m_organization, m_application);
    // The native format on Linux is the INI file at this very path; naming the
    // path keeps every store of the process on one shared cache.
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    // The store writes back only what it could parse: the rest would be lost.
    if (m_settings->status() == QSettings::FormatError)
        keepUnreadableCopy(m_filePath);
}

void Settings::complain(const char *message) const
{
    Logger *logger = Logger::getInstance();
    if (logger->isEnabled(Logger::Error))
        logger->printLog(Logger::Error, "%s", message);
}

bool Settings::isRefusedKey(const QString &key)
{
    return key == QLatin1String("\\") || key == QLatin1String("/");
}

QString Settings::effectiveKey(const QString &key)
{
    return key.isEmpty() ? QStringLiteral("Default") : key;
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    if (m_registerPath.isEmpty())
        complain("[Template] Settings::value invalid parameter");
    if (isRefusedKey(key))
        return defaultValue;
    const QString k = effectiveKey(key);
    QMutexLocker locker(&m_mutex);
    return m_settings->contains(k) ? m_settings->value(k) : defaultValue;
}

bool Settings::setValue(const QString &key, const QVariant &value, const SettingsValue &)
{
    if (m_registerPath.isEmpty())
        complain("[Template] Settings::value invalid parameter");
    QMutexLocker locker(&m_mutex);
    if (isRefusedKey(key) || !m_settings->isWritable())
        return false;
    m_settings->setValue(effectiveKey(key), value);
    return true;
}

bool Settings::remove(const QString &key, SettingsType)
{
    if (m_registerPath.isEmpty())
        complain("[Template] Settings::value invalid parameter");
    QMutexLocker locker(&m_mutex);
    if (isRefusedKey(key) || !m_settings->isWritable())
        return false;
    m_settings->remove(effectiveKey(key));
    return !m_settings->contains(key);
}

bool Settings::contains(const QString &key) const
{
    if (isRefusedKey(key)) {
        complain("[Template] Settings::contains empty key value");
        return false;
    }
    if (m_registerPath.isEmpty()) {
        complain("[Template] Settings::contains empty register path");
        return false;
    }
    QMutexLocker locker(&m_mutex);
    return m_settings->contains(effectiveKey(key));
}

QStringList Settings::childKeys() const
{
    if (m_registerPath.isEmpty()) {
        complain("[Template] Settings::childKeys invalid parameter");
        return {};
    }
    QMutexLocker locker(&m_mutex);
    return m_settings->allKeys();
}

QStringList Settings::childGroups() const
{
    if (m_registerPath.isEmpty())
        return {};
    QMutexLocker locker(&m_mutex);
    return m_settings->childGroups();
}

void Settings::beginGroup(const QString &prefix)
{
    QMutexLocker locker(&m_mutex);
    m_settings->beginGroup(prefix);
}

void Settings::endGroup()
{
    QMutexLocker locker(&m_mutex);
    m_settings->endGroup();
}

void Settings::sync()
{
    QMutexLocker locker(&m_mutex);
    m_settings->sync();
}

} // namespace Qcommon
