#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace Qcommon {

/**
 * Thin store over one settings file, named after an organisation and an
 * application: on Linux the XDG configuration location
 * (e.g. ~/.config/Zelk/Zelk Halvenor.conf). It knows no keys of its own.
 *
 * Several stores of one process bound to the same file see one another's
 * writes at once (QSettings shares its cache per file).
 *
 * Key rules: "\\" and "/" are refused; an empty key stands for "Default".
 *
 * One store may be used from several threads: each call holds the store's own
 * mutex. The current group (beginGroup/endGroup) belongs to the caller that
 * opened it.
 */
class Settings : public QObject
{
    Q_OBJECT
public:
    /// Kind of a written value; accepted and passed through, never interpreted.
    enum SettingsValue {
        ValueText = 1,
        ValueNumber = 2,
        ValueBinary = 3,
        ValueAny = 4,
    };
    /// What a removal targets; accepted and passed through, never interpreted.
    enum SettingsType {
        TypeKey = 1,
        TypeGroup = 2,
    };

    /// Bound to the file of the running application's organisation and application names.
    Settings();
    Settings(const QString &organization, const QString &application);
    ~Settings() override;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool setValue(const QString &key, const QVariant &value, const SettingsValue &kind = ValueAny);
    bool remove(const QString &key, SettingsType type = TypeKey);
    bool contains(const QString &key) const;
    QStringList childKeys() const;
    QStringList childGroups() const;
    void beginGroup(const QString &prefix);
    void endGroup();
    /// Writes what was changed to the file; false when the file takes no writes (read-only, a full disk).
    bool sync();

    QString filePath() const { return m_filePath; }
    /// Where this store kept the file it found unusable (too large, not text, no file, not parsed) before
    /// starting from the defaults; empty when it found none.
    QString keptAside() const { return m_keptAside; }
    bool isRegistered() const { return !m_registerPath.isEmpty(); }

    /// Path of the settings file for the given names.
    static QString settingsFilePath(const QString &organization, const QString &application);

private:
    void createConfFile();
    void complain(const char *message) const;
    static bool isRefusedKey(const QString &key);
    static QString effectiveKey(const QString &key);

    QString m_organization;
    QString m_application;
    QString m_filePath;
    QString m_keptAside;
    QString m_registerPath;
    std::unique_ptr<QSettings> m_settings;
    mutable QMutex m_mutex;
};

} // namespace Qcommon
