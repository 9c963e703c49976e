#pragma once

#include "Settings.h"

#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

/// Organisation and application names under which the settings file lives.
namespace RuriRerNames {
inline const QString organization()
{
    return QStringLiteral("Zelk");
}
inline const QString application()
{
    return QStringLiteral("Zelk Halvenor");
}
} // namespace RuriRerNames

class RuriRerSettingsBase;

/**
 * The application's settings object: one per process, reached through
 * getInstance(). Caches the values read often, writes them through to the
 * store, and keeps the persistent RAID group numbers.
 *
 * Per-enclosure keys live under the device key: the lower-case hexadecimal
 * text of the device id's UTF-8 bytes ("Z" gives "5a").
 */
class RuriRerSettings : public QObject
{
    Q_OBJECT
public:
    ~RuriRerSettings() override;

    virtual unsigned int getDeviceSMARTPollingTime(const QString &deviceId) = 0;
    virtual bool setDeviceSMARTPollingTime(const QString &deviceId, unsigned int minutes) = 0;
    virtual bool setRAIDGroupIndex(const QString &deviceId, const QString &raidSerial, int diskNumber,
                                   int *groupNumber)
        = 0;
    virtual bool getRAIDGroupIndex(const QString &deviceId, const QString &raidSerial, int *groupNumber) = 0;
    virtual bool removeRAIDGroupIndex(const QString &deviceId, const QString &raidSerial) = 0;
    virtual bool removeRAIDGroupDiskID(const QString &deviceId, const QString &raidSerial) = 0;
    virtual void updateRAIDGroupIndex(const QString &deviceId, QStringList &raidSerials,
                                      QStringList &diskNumbers, bool keepExisting)
        = 0;
    virtual bool setFWUpdateTime(const QDateTime &time) = 0;
    virtual bool setCheckforUpdate(bool enabled) = 0;
    /// @p region is a RURIRER_REGION: 0 not chosen, 1 global, 2 China.
    virtual bool setRegion(int region) = 0;
    virtual QString getLanguage() = 0;
    /// Stores @p value under @p key and writes the file at once (fileNotWritten() when it takes no writes):
    /// every setting is something a next start reads. Whether the store took it.
    virtual bool setValue(const QString &key, const QVariant &value,
                          const Qcommon::Settings::SettingsValue &kind = Qcommon::Settings::ValueAny)
        = 0;
    virtual QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) = 0;
    virtual void getSoftwareInfoHost(QString &host, QString &path, bool &ssl) = 0;
    virtual void getFWInfoHost(QString &host, QString &path, bool &ssl) = 0;
    virtual void loadSettings() = 0;
    virtual bool remove(const QString &key, Qcommon::Settings::SettingsType type = Qcommon::Settings::TypeKey)
        = 0;
    virtual void getAvailRAIDGroupIndex(const QString &deviceId, int *groupNumber) = 0;
    /// Writes what was changed to the file now (the program may end without destroying the object);
    /// fileNotWritten() when the file takes no writes.
    virtual void sync() { }
    virtual int getRAIDGroupDiskID(const QString &deviceId, const QString &raidSerial) = 0;
    /// The number a RAID group is shown under everywhere: its stored number, else its slot + 1
    /// (0 for no slot).
    int shownRAIDGroupNumber(const QString &deviceId, const QString &raidSerial, int slot);

    /// The one instance (a MacRuriRerSettings), made on the first call and not loaded.
    static RuriRerSettingsBase *getInstance();
    static void destroyInstance();

    /// Lower-case hexadecimal text of the UTF-8 bytes of @p deviceId.
    static QString deviceKey(const QString &deviceId);

signals:
    /// The settings file at @p path took no writes at a sync(): what a next start reads is not kept.
    /// Emitted on the thread that synced.
    void fileNotWritten(const QString &path);

protected:
    explicit RuriRerSettings(QObject *parent = nullptr);

private:
    static RuriRerSettingsBase *settings;
};

class RuriRerSettingsBase : public RuriRerSettings
{
    Q_OBJECT
public:
    RuriRerSettingsBase();

    unsigned int getDeviceSMARTPollingTime(const QString &deviceId) override;
    bool setDeviceSMARTPollingTime(const QString &deviceId, unsigned int minutes) override;
    bool setRAIDGroupIndex(const QString &deviceId, const QString &raidSerial, int diskNumber,
                           int *groupNumber) override;
    bool getRAIDGroupIndex(const QString &deviceId, const QString &raidSerial, int *groupNumber) override;
    bool removeRAIDGroupIndex(const QString &deviceId, const QString &raidSerial) override;
    bool removeRAIDGroupDiskID(const QString &deviceId, const QString &raidSerial) override;
    void updateRAIDGroupIndex(const QString &deviceId, QStringList &raidSerials, QStringList &diskNumbers,
                              bool keepExisting) override;
    bool setFWUpdateTime(const QDateTime &time) override;
    bool setCheckforUpdate(bool enabled) override;
    bool setRegion(int region) override;
    QString getLanguage() override;
    bool setValue(const QString &key, const QVariant &value,
                  const Qcommon::Settings::SettingsValue &kind = Qcommon::Settings::ValueAny) override;
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) override;
    void getSoftwareInfoHost(QString &host, QString &path, bool &ssl) override;
    void getFWInfoHost(QString &host, QString &path, bool &ssl) override;
    void loadSettings() override;
    bool remove(const QString &key,
                Qcommon::Settings::SettingsType type = Qcommon::Settings::TypeKey) override;
    void getAvailRAIDGroupIndex(const QString &deviceId, int *groupNumber) override;
    int getRAIDGroupDiskID(const QString &deviceId, const QString &raidSerial) override;
    /// Stores @p value under @p key without writing the file yet: one of several values written together by
    /// sync() or storeNow(). Whether the store took it.
    bool stageValue(const QString &key, const QVariant &value);
    /// Stores the list or map @p value under @p key, or removes the key once it holds nothing, and writes the
    /// file now (with whatever was staged): what a next start reads, however this one ends.
    void storeNow(const QString &key, const QVariant &value);
    void sync() override
    {
        if (!settingsStore.sync())
            emit fileNotWritten(settingsStore.filePath());
    }

    /**
     * Administrator password with which the application signs in to controller
     * enclosures and which it gives a newly set-up enclosure. A setting
     * ("CTAdminPassword") whose default is the enclosures' factory password, so a
     * site that changed it on its enclosures can follow. Never logged.
     */
    QString enclosureAdminPassword();
    static QString defaultEnclosureAdminPassword();
    /// Where the settings file found unusable at the start was kept (the settings start from their
    /// defaults), once, so that the user is told of it once; empty when none was.
    QString takeKeptAside();

    // Public caches, read directly by other classes on the GUI thread.
    /// The one settings file, by the program's own names as every other store of it names it: never by
    /// whatever names the application held when the settings object was made.
    Qcommon::Settings settingsStore { RuriRerNames::organization(), RuriRerNames::application() };
    int region = 0; // RURIRER_REGION
    int checkforUpdate = -1; // -1 not chosen (counts as on), 0 off, 1 on
    bool notShowQuickStart = false;
    QDateTime fwUpdateTime;
    QMap<QString, unsigned int> smartPollingTimes;

private:
    struct RaidGroup
    {
        QString name; // child group name, the number in decimal
        QString serial; // stored "SerialNumber", empty when absent
    };
    QList<RaidGroup> raidGroups(const QString &deviceId) const;
    static QString raidGroupPath(const QString &deviceId, const QString &group);
    void applyEndpointOverrides(const char *sslKey, const char *hostKey, const char *pathKey, QString &host,
                                QString &path, bool &ssl);

    // Guards smartPollingTimes against the worker threads that read polling times.
    QMutex m_pollingLock;
    QString m_keptAsideUntold; ///< GUI thread
};

/// The class that getInstance() makes; adds nothing.
class MacRuriRerSettings : public RuriRerSettingsBase
{
};
