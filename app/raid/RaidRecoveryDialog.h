#pragma once

#include "DeviceRecords.h"
#include "RuriRerFrameDialog.h"

#include <QObject>
#include <QString>

#include <atomic>

class QLabel;

/// Asks the enclosure to recover a failed group, on its own thread, with events 97 and 98 or 99.
class raidRecoveryWorker : public QObject
{
    Q_OBJECT

public:
    raidRecoveryWorker(const QString &deviceSN, unsigned int slot, const _RAID_PORT &port);

    bool getRecoverResult() const { return m_result.load(); }

public slots:
    void startRecover();

signals:
    void finishRecover(bool isSuccess);

private:
    QString m_deviceId;
    unsigned int m_slot;
    std::atomic<bool> m_result { false };
    _RAID_PORT m_port;
};

/**
 * "RAID Group Recovery": explains how a failed group can come back and offers
 * "Recover" only while every disk of the group is present. Follows the page's
 * snapshots through raidChangedSlot().
 */
class raidRecoveryDlg : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    raidRecoveryDlg(const QString &deviceSN, const QString &groupName, const _RAID_PORT &port,
                    unsigned char slot, QWidget *parent = nullptr);

    /// Whether every disk the group recorded is a present member again.
    static bool disksPresent(const _RAID_PORT &port);

    Qcommon::PushButton *recoverButton() const { return applyButton(); }
    QLabel *textLabel() const { return m_text; }

public slots:
    void raidChangedSlot(_CONTROLLER_INFO *ctrlInfo);

private slots:
    void applyClicked();

private:
    QString m_deviceId;
    QString m_groupName;
    unsigned char m_slot;
    _RAID_PORT m_port;
    QLabel *m_text = nullptr;
};
