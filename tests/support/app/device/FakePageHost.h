#pragma once

#include "MainWindowPageServices.h"
#include "RaidMaintenanceDialogs.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QVector>

#include <functional>

namespace halvdesk::test {

/**
 * Main-window page services for tests: a settable device table, the status
 * texts of the product's rules, and every request recorded (as "name(args)")
 * with copies of the RAID records handed over. Installs itself for its lifetime.
 * Thread-safe.
 */
class FakePageHost : public MainWindowPageServices
{
public:
    FakePageHost();
    ~FakePageHost() override;

    /// Sets the device table and the current index (0 when not given).
    void setDevices(const QList<_CONTROLLER_INFO> &devices, int current = 0);
    /// Names enclosure @p deviceId "@p name #1" (else its model's name).
    void setDeviceName(const QString &deviceId, const QString &name);
    void setCurrentIndex(int index);
    /// Replaces the table entry that has the same device id (or appends it).
    void updateDevice(const _CONTROLLER_INFO &info);
    /// The explanation GetRAIDErrorMsg answers (default: "error %kind% of %name%").
    void setErrorMessage(const QString &text);

    QStringList calls() const;
    int callCount(const QString &name) const;
    void clearCalls();

    /// A configuration handed to runConfigRAIDThread.
    struct ConfigRequest
    {
        QString deviceId;
        QVector<_RAID_VOLUME> groups;
        QVector<_RAID_VOLUME> spares;
        int configureType = 0;
        int priority = 0;
    };
    QList<ConfigRequest> configRequests() const;

    /// A progress dialog asked for with slotShowProgressMessage.
    struct ProgressRequest
    {
        PROGRESSMSGTYPE type = PROGRESSMSG_FIRMWARE_UPDATE;
        bool hasVolume = false;
        _RAID_VOLUME volume {};
        int deleteCount = 0;
        bool hasDeleteInfo = false;
        _RAID_DELETEINFO deleteInfo {};
        unsigned char configureType = 0;
        QString deviceId;
    };
    QList<ProgressRequest> progressRequests() const;

    /// Runs on the calling thread inside runConfigRAIDThread (e.g. to start a real worker).
    std::function<void(const ConfigRequest &)> onConfigRequest;
    /// Runs inside slotShowProgressMessage.
    std::function<void(const ProgressRequest &)> onProgressRequest;

    int deviceCount() const override;
    int currentDeviceIndex() const override;
    bool deviceInfo(int index, _CONTROLLER_INFO &info) const override;
    QString getDeviceName(const QString &deviceId) const override;
    void getRAIDStatusInfo(unsigned char status, int formatState, QString &icon, QString &colour,
                           QString &text, int percent, const QString &deviceId,
                           unsigned char raidSlot) const override;
    QString GetRAIDErrorMsg(const _CONTROLLER_INFO &info, const _RAID_PORT &raid, int kind) const override;
    void runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount,
                             _RAID_VOLUME *spares, int spareCount, int configureType, int priority) override;
    void slotShowProgressMessage(PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount,
                                 _RAID_DELETEINFO *deleteInfo, unsigned char configureType,
                                 const QString &deviceId) override;
    void showCreateRAID() override;
    void checkEventChange() override;
    void refreshDevice() override;
    void showTip(const QString &text, int flag, const QPoint &globalPos) override;
    void showWaitingDlg(int kind) override;
    void closeWaitingDlg(int kind, bool refresh) override;
    void updateSmartPollingTimer(const QString &deviceId, unsigned int minutes) override;

private:
    void record(const QString &call);

    mutable QMutex m_mutex;
    QList<_CONTROLLER_INFO> m_devices;
    QMap<QString, QString> m_names;
    int m_current = 0;
    QString m_errorMessage;
    QStringList m_calls;
    QList<ConfigRequest> m_configRequests;
    QList<ProgressRequest> m_progressRequests;
};

/**
 * Maintenance dialogs for tests: each call records "name(index)" and returns an
 * empty QDialog titled with the name, which a DialogAnswerer then answers.
 * Installs itself for its lifetime. GUI thread only.
 */
class FakeRaidMaintenanceDialogs : public RaidMaintenanceDialogs
{
public:
    FakeRaidMaintenanceDialogs();
    ~FakeRaidMaintenanceDialogs() override;

    QStringList calls() const { return m_calls; }
    /// The object whose raidChanged signal the last replacement dialog follows.
    QObject *replacementUpdates() const { return m_updates; }

    QDialog *createScrubbingSchedule(const _CONTROLLER_INFO &info, QWidget *parent) override;
    QDialog *createReplaceDisksOneByOne(int raidIndex, const _CONTROLLER_INFO &info, QObject *updates,
                                        QWidget *parent) override;
    QDialog *createSSDOverProvisioning(STORAGE_TYPE kind, unsigned char index, const _CONTROLLER_INFO &info,
                                       QObject *updates, QWidget *parent) override;
    QDialog *createUpgradeRaid(unsigned char raidIndex, const _CONTROLLER_INFO &info, QObject *updates,
                               QWidget *parent) override;

private:
    QDialog *make(const QString &call, QWidget *parent);

    QStringList m_calls;
    QObject *m_updates = nullptr;
};

} // namespace halvdesk::test
