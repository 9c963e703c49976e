#pragma once

#include "RuriRerFrameDialog.h"

namespace Qcommon {
class RadioBox;
}

/**
 * Turns an enclosure's audio alerts on or off. Writes event 74 or 75 when the
 * enclosure took the setting (Accepted); a refusal writes nothing (Rejected).
 */
class BuzzerSetting : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    explicit BuzzerSetting(const QString &deviceId, QWidget *parent = nullptr);

    Qcommon::RadioBox *onChoice() const { return m_on; }
    Qcommon::RadioBox *offChoice() const { return m_off; }

public slots:
    void slotUpdateClicked();
    void applyClicked();

private:
    void updateLayout();

    const QString m_deviceId;
    Qcommon::RadioBox *m_on = nullptr;
    Qcommon::RadioBox *m_off = nullptr;
};
