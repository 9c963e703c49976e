#pragma once

#include "DeviceRecords.h"
#include "InitDeviceThread.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace Qcommon {
class PushButton;
}

/**
 * The page of a controller enclosure that is not initialised yet: explains the
 * choice, asks, and runs the initialisation or the storage restore on its worker
 * while the window's progress dialog shows the progress.
 */
class InitInfoPage : public QWidget
{
    Q_OBJECT

public:
    explicit InitInfoPage(QWidget *parent = nullptr);
    ~InitInfoPage() override;

    InitDeviceThread *worker() { return &m_worker; }
    int stateCode() const { return m_state; }
    bool recoverable() const { return m_recoverable; }
    /// The enclosure did not answer whether its disks' configuration can be restored: both choices
    /// stay offered and the question is asked again.
    bool recoverabilityUnknown() const { return m_recoverabilityUnknown; }
    /// How long after an unanswered question it is asked again.
    static constexpr int kRecoverabilityRetryMs = 5000;
    QLabel *titleLabel() const { return m_title; }
    QLabel *noteLabel() const { return m_note; }
    Qcommon::PushButton *initButton() const { return m_initButton; }
    Qcommon::PushButton *restoreButton() const { return m_restoreButton; }
    Qcommon::PushButton *picture() const { return m_picture; }

public slots:
    void slotDeviceChanged(_CONTROLLER_INFO &info);
    void slotDeviceUpdate(int index);
    void slotRefreshDevice();
    void updateLanguage();
    void slotUpdateFinish(bool isSuccess, int result);
    void slotRestart();
    void slotRecover();

signals:
    void showInitDeviceProgress();
    void showRecoveDeviceProgress();
    /// To the window: close the progress dialog with the run's outcome.
    void closeProgressMessage(bool success, int result);
    /// To the window: rescan the enclosures.
    void refreshDevice();
    /// To the window: the poller reads the enclosures again after a run.
    void deviceChangeRequested();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void slotApply();
    void slotRecoveryApply();

private:
    void updateLayout();
    void updateString();
    /// The title of the choice the page offers: with Restore (its answer known or not), or without.
    void setUpTitle();
    QString recoverableTitle() const;
    QString unansweredRecoverabilityTitle() const;
    /// Asks the enclosure whether its disks' configuration can be restored and shows the choices that
    /// follow, worded; an unanswered question keeps Restore offered and is asked again.
    void refreshRecoverability();
    void askRecoverability();
    void showRecoverability();
    bool preCheck();
    void startRun(bool recover);
    QString deviceId() const;

    InitDeviceThread m_worker;
    _CONTROLLER_INFO m_info;
    int m_state = 0;
    bool m_recoverable = false;
    bool m_recoverabilityUnknown = false;
    QTimer *m_recoverabilityRetry = nullptr;
    Qcommon::PushButton *m_picture = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_note = nullptr;
    Qcommon::PushButton *m_initButton = nullptr;
    Qcommon::PushButton *m_restoreButton = nullptr;
};
