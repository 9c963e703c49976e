#pragma once

#include "DeviceRecords.h"
#include "RuriRerFrameDialog.h"

class QLabel;
class QTableWidget;
class QWidget;

namespace Qcommon {
class PushButton;
}

/// Verdicts of the S.M.A.R.T. rules.
enum SmartVerdict : int {
    kSmartGood = 0,
    kSmartWarning = 1,
    kSmartError = 2,
};

/// Flag bits the S.M.A.R.T. rules report.
enum SmartFlag : int {
    kSmartFlagTemperatureError = 1,
    kSmartFlagTemperatureWarning = 2,
    kSmartFlagPendingSectors = 4, ///< attribute 197 has a non-zero raw value
    kSmartFlagUncorrectable = 8, ///< attribute 198 has a non-zero raw value
    kSmartFlagFailedThreshold = 16, ///< an error verdict without any of the bits above
};

/**
 * The modal "S.M.A.R.T. Information" dialog of one disk slot: temperature,
 * access history, link speed and firmware cards, the attribute table with a
 * verdict per attribute, and an error banner. It is built once from the
 * opener's snapshot and talks to no device.
 *
 * The class also carries the verdict rules as pure static functions, which any
 * thread may call; the disk icons of the whole application use them.
 */
class SMARTInfo : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    enum Column {
        ColumnId,
        ColumnDescription,
        ColumnCurrent,
        ColumnWorst,
        ColumnThreshold,
        ColumnRaw,
        ColumnStatus,
        ColumnCount
    };

    /// @p temperatureWarning: the opener judged the disk flagged for its temperature alone.
    SMARTInfo(const QString &title, _CONTROLLER_INFO *info, int slot, bool temperatureWarning,
              QWidget *parent = nullptr);

    /// Verdict of one attribute entry of a disk of @p kind, also judging @p temperature (0: none).
    /// @p flags, when given, receives the flag bits (assigned).
    static int getSMARTAttriStatus(const _SMART_ATTRIBUTE *entry, RURIRER_VENDOR_PRODUCT kind,
                                   unsigned char temperature, int *flags);
    /// Level of a temperature alone; its bit is ORed into @p flags.
    static unsigned char getTemperatureStatus(int celsius, RURIRER_VENDOR_PRODUCT kind, int *flags);
    static bool isTemperatureAttribute(unsigned char id);

    /// The Celsius value the temperature card shows, 0 for none.
    static int cardTemperature(const _CONTROLLER_INFO &info, int slot);

    QTableWidget *table() const { return m_table; }
    QLabel *temperatureLabel() const { return m_temperature; }
    QLabel *accessHistoryLabel() const { return m_accessHistory; }
    QLabel *speedLabel() const { return m_speed; }
    QLabel *firmwareLabel() const { return m_firmware; }
    /// Null when the disk reports no error outside its access history.
    QWidget *errorBanner() const { return m_banner; }
    Qcommon::PushButton *closeButton() const { return m_close; }
    bool temperatureWarning() const { return m_temperatureWarning; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildCards(const _CONTROLLER_INFO &info, int slot);
    void buildTable(const _CONTROLLER_INFO &info, int slot);
    QWidget *buildBanner();

    Qcommon::PushButton *m_close = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_temperature = nullptr;
    QLabel *m_accessHistory = nullptr;
    QLabel *m_speed = nullptr;
    QLabel *m_firmware = nullptr;
    QWidget *m_banner = nullptr;
    bool m_temperatureWarning = false;
};
