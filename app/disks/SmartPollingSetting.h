#pragma once

#include "RuriRerFrameDialog.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace Qcommon {
class PushButton;
}

/**
 * The modal "S.M.A.R.T. Polling Time" dialog of one enclosure: an entry of 1 to
 * 60 minutes checked as the user types. "Apply" hands the time to the facade on
 * a worker thread behind the waiting box; only an accepted time ends the dialog
 * as accepted, with pollingTime() holding it.
 */
class SmartPollingSetting : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr unsigned int kMinimum = 1;
    static constexpr unsigned int kMaximum = 60;

    /// @p minutes: the device's current polling time (see readPollingTime()).
    SmartPollingSetting(const QString &deviceId, unsigned int minutes, QWidget *parent = nullptr);

    /**
     * Reads the polling time of @p deviceId on a worker thread behind the waiting box and
     * passes it to @p onRead on @p receiver's thread. A device the facade does not know
     * gives the time stored in the settings.
     */
    static void readPollingTime(const QString &deviceId, QObject *receiver,
                                std::function<void(unsigned int minutes)> onRead);
    /// The facade's polling time of @p deviceId, else the stored one; blocks (worker threads).
    static unsigned int currentPollingTime(const QString &deviceId);

    /// The entry with its spaces removed, as a number; 0 when it is not one.
    static int entryValue(const QString &text);

    unsigned int pollingTime() const { return m_minutes; }
    QLineEdit *entry() const { return m_entry; }
    bool isApplying() const { return m_applying; }

public slots:
    void done(int result) override;

private slots:
    void pollingTimeChanged();
    void pollingTimeControlChanged();
    void applyClicked();

private:
    void finishApply(bool accepted, unsigned int minutes);
    static QString entrySheet(bool inRange, bool border);

    QString m_deviceId;
    unsigned int m_minutes;
    QLineEdit *m_entry = nullptr;
    Qcommon::PushButton *m_apply = nullptr;
    Qcommon::PushButton *m_cancel = nullptr;
    bool m_applying = false;
};
