#pragma once

#include "DeviceRecords.h"
#include "RuriRerFrameDialog.h"

class QComboBox;

/**
 * Chooses how a controller enclosure drives its fan: Auto, High, Medium or Low.
 * Writes event 62 (Accepted, the device refreshed) or 63 (Rejected).
 */
class FanSetting : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    FanSetting(const QString &deviceId, RURIRER_FAN_MODE current, QWidget *parent = nullptr);

    /// The selected mode, 0 when the selection carries none.
    RURIRER_FAN_MODE getFanMode() const;
    QComboBox *modeList() const { return m_modes; }

public slots:
    void slotFanSettingChanged(int index);
    void applyClicked();

private:
    const QString m_deviceId;
    QComboBox *m_modes = nullptr;
};
