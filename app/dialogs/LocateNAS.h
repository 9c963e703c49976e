#pragma once

#include "RuriRerFrameDialog.h"

class QTimer;

/**
 * Makes an enclosure blink its drive LEDs and sound its buzzer, one command pair
 * a second, until stopped by "Stop", the header close button, Escape or any
 * other close; every stop returns the LEDs and buzzer to normal and enables the
 * tray's exit action again. The blink phase is shared by every locate dialog of
 * the run.
 */
class LocateNAS : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;

    LocateNAS(const QString &deviceId, const QString &displayName, ushort productId,
              QWidget *parent = nullptr);
    ~LocateNAS() override;

    /// Test seam: a shorter tick.
    void setTickInterval(int ms);
    bool isStopped() const { return m_stopped; }
    ushort productId() const { return m_productId; }
    /// The process-wide blink phase (true: the next tick sends LED state 2).
    static bool blinkPhase();

public slots:
    void locateDevice();
    void clickStopSlot();
    void clickCloseSlot();
    /// Escape and close requests stop locating first.
    void reject() override;

private:
    const QString m_deviceId;
    const ushort m_productId;
    QTimer *m_timer = nullptr;
    bool m_stopped = false;
};
