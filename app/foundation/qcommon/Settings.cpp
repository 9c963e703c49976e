#include "Settings.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDecoder>

namespace Qcommon {

namespace {

// A settings file is a few KiB. One far larger, or one that is not text, is not the program's:
// it is kept aside whole, unread, and the defaults are used, so its size costs no memory.
constexpr qint64 kMaxSettingsFileBytes = 4 * 1024 * 1024;

/// "<file>.unreadable", numbered from the second on.
QString unreadableName(const QString &path, int n)
{
    return path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
}

/// Whether @p file holds UTF-8 text with no control bytes but tabs and line ends; read in pieces.
bool isSettingsText(QFile &file)
{
    QTextDecoder decoder(QTextCodec::codecForName("UTF-8"));
    while (!file.atEnd()) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty())
            return !file.error();
        for (const char byte : piece) {
            const auto c = static_cast<unsigned char>(byte);
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
        }
        decoder.toUnicode(piece);
        if (decoder.hasFailure())
            return false;
    }
    return true;
}

/// Moves a settings file that is too large, not text or not a regular file (a FIFO, whose open
/// would wait for a writer for ever; a folder) out of the store's way, as it is; where it went, if anywhere.
QString setAsideIfNotSettings(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    const char *kind = nullptr;
    if (!info.isFile()) {
        kind = "non-regular";
    } else if (info.size() > kMaxSettingsFileBytes) {
        kind = "oversized";
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // Passed over: the defaults are used, and the file is left as it is.
            QCOMMON_LOG(Error, "[Template] Settings cannot read the settings file(%s): %s",
                        qUtf8Printable(path), qUtf8Printable(file.errorString()));
            return QString();
        }
        if (isSettingsText(file))
            return QString();
        kind = "binary";
    }
    for (int n = 1;; ++n) {
        const QString aside = unreadableName(path, n);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        // Renamed, never copied: a FIFO's content would be waited for.
        if (QDir().rename(path, aside)) {
            QCOMMON_LOG(Error, "[Template] Settings %s settings file kept as(%s)", kind,
                        qUtf8Printable(aside));
            return aside;
        }
        QCOMMON_LOG(Error, "[Template] Settings cannot keep the unusable settings file(%s)",
                    qUtf8Printable(path));
        return QString();
    }
}

// Keeps the bytes of a settings file the store could not parse beside it, as
// "<file>.unreadable" (numbered when another copy differs), before the store writes over them; where they
// are kept, if anywhere.
QString keepUnreadableCopy(const QString &path)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        QCOMMON_LOG(Error, "[Template] Settings cannot read the settings file(%s)", qUtf8Printable(path));
        return QString();
    }
    const QByteArray content = original.readAll();
    for (int n = 1;; ++n) {
        const QString copy = unreadableName(path, n);
        QFile kept(copy);
        if (kept.exists()) {
            if (kept.size() == content.size() && kept.open(QIODevice::ReadOnly) && kept.readAll() == content)
                return copy; // another store of this process kept it already
            continue;
        }
        if (!kept.open(QIODevice::WriteOnly | QIODevice::NewOnly) || kept.write(content) != content.size()) {
            QCOMMON_LOG(Error, "[Template] Settings cannot keep the unreadable settings file(%s)",
                        qUtf8Printable(copy));
            return QString();
        }
        QCOMMON_LOG(Error, "[Template] Settings unreadable settings file kept as(%s)", qUtf8Printable(copy));
        return copy;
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
    m_keptAside = setAsideIfNotSettings(m_filePath);
    // The native format on Linux is the INI file at this very path; naming the
    // path keeps every store of the process on one shared cache.
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    // The store writes back only what it could parse: the rest would be lost.
    if (m_settings->status() == QSettings::FormatError)
        m_keptAside = keepUnreadableCopy(m_filePath);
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

bool Settings::sync()
{
    QMutexLocker locker(&m_mutex);
    m_settings->sync();
    return m_settings->isWritable() && m_settings->status() == QSettings::NoError;
}

} // namespace Qcommon
