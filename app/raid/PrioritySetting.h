#pragma once

#include "CutChanges.h"
#include "RuriRerFrameDialog.h"

#include <QString>
#include <QThread>

#include <memory>

class ApplyWaitingDialog;
class QComboBox;

/// Sets one RAID group's resync priority while holding the facade's busy token.
class UpdatePrioritySettingThread : public QThread
{
    Q_OBJECT

public:
    explicit UpdatePrioritySettingThread(QObject *parent = nullptr);

    /// @p change: the priority asked for (CutChange::Kind::ResyncPriority) of the group in @p raidSlot.
    void setRequest(const CutChange &change, unsigned char raidSlot);
    const CutChange &change() const { return m_change; }

signals:
    /// Bit value 2 set: the enclosure took the priority; bit value 4 set: it did not and could not be
    /// reached (else it refused); bit value 8 set: its answer was lost and it did not answer again within
    /// the follow, so the outcome is not known yet.
    void UpdateFinish(uchar nResult);
    /// Its answer lost, the enclosure cannot be reached now and the thread waits for it to answer again
    /// (@p awaited), or it answers.
    void enclosureAwaited(bool awaited);

protected:
    void run() override;

private:
    CutChange m_change;
    unsigned char m_slot = 0;
};

/**
 * "Resync Priority": how the enclosure weighs rebuilding against service for
 * one group. Ends Accepted only when the enclosure took a new priority. While
 * the update runs, Apply and Cancel are disabled and the dialog stays open; an
 * update that is not over within ApplyHelper::kQuietMs (it waits for the busy
 * token or for a slow enclosure) shows the apply's waiting box in front until it
 * is. It never ends with its thread still running.
 */
class PrioritySetting : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    PrioritySetting(const QString &deviceSN, const QString &raidSN, int priority, QWidget *parent = nullptr);
    ~PrioritySetting() override;

    /// Why a priority was not changed: the enclosure @p unreachable, or it refused; @p group is the group's
    /// number, @p enclosure its enclosure's name as markup.
    static QString failureText(bool unreachable, const QString &group, const QString &enclosure);
    /// The value a stored priority stands for: below 3 low (2), 3 medium, above 3 high (4).
    static int mappedPriority(int stored);

    QComboBox *priorityList() const { return m_list; }
    bool isUpdating() const { return m_thread.isRunning() || m_updating; }
    /// Once ended: why the enclosure did not take the priority chosen, empty when it was not sent or taken.
    QString failure() const { return m_failure; }
    /// Once ended: that the outcome waits for the enclosure to answer again (rich text), else empty.
    QString awaited() const { return m_awaitedText; }

public slots:
    void slotUpdateFinish(uchar nResult);
    void reject() override;

private slots:
    void applyClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setBusy(bool busy);
    /// The apply's waiting box, in front while the update still runs.
    void showWait();
    /// The waiting box says whether the change waits for its enclosure to answer again.
    void tellAwaited(bool awaited);

    QString m_deviceId;
    QString m_raidSerial;
    int m_priority;
    int m_slot = -1; ///< the group's RAID slot once sent
    QComboBox *m_list = nullptr;
    bool m_updating = false;
    QString m_failure;
    QString m_awaitedText;
    /// The change sent, under way while the dialog lives.
    std::unique_ptr<ChangeUnderWay> m_underWay;
    ApplyWaitingDialog *m_waiting = nullptr; ///< while showWait() presents it
    bool m_awaited = false; ///< the change waits for its enclosure to answer again
    bool m_promised = false; ///< the waiting box said the outcome is told once the enclosure answers again
    /// Owned; left to the program's end when it still waits for its enclosure then.
    UpdatePrioritySettingThread &m_thread;
};
