#pragma once

#include "DeviceRecords.h"
#include "EnclosureClaim.h"
#include "FirmwareThread.h"

#include <QMap>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace Qcommon {
class PushButton;
class RadioBox;
} // namespace Qcommon

/// The state of the firmware page's status line.
enum FWSTATUS {
    FWSTATUS_NO_INFO = 0,
    FWSTATUS_NO_NETWORK = 1,
    FWSTATUS_UP_TO_DATE = 2,
    FWSTATUS_NEW_FIRMWARE = 3,
    FWSTATUS_RESTART_NEEDED = 4,
    FWSTATUS_CHECKING = 5,
    FWSTATUS_NOT_COMPARABLE = 6,
    FWSTATUS_NOT_CHECKED = 7, ///< no check answered: the latest version is not known
    FWSTATUS_NOT_TRIED = 8, ///< no check was made (automatic checks are off, or none ran yet)
    FWSTATUS_UPDATE_UNFINISHED = 9, ///< the enclosure's last update stopped when it left the host
};

/**
 * The dashboard's firmware sub page: the selected enclosure's current and latest
 * firmware, a status line, and the update from the latest release (downloaded and
 * verified first) or from a local package. The page keeps a copy of the enclosure's
 * record and reaches the enclosure only through the facade.
 */
class FWInfoPage : public QWidget
{
    Q_OBJECT

public:
    explicit FWInfoPage(QWidget *parent = nullptr);
    ~FWInfoPage() override;

    FWSTATUS status() const { return m_status; }
    const CONTROLLER_INFO &record() const { return m_info; }
    /// True when @p path opens for reading and its first bytes can be read.
    static bool isValidFile(const QString &path);
    /// The latest version the release check found for the enclosure's product;
    /// false when the check listed nothing for it.
    bool hasNewerVersion(QString &latest) const;

    // Widgets, for the dashboard's layout and for tests.
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QLabel *currentVersionLabel() const { return m_currentValue; }
    QLabel *latestVersionLabel() const { return m_latestValue; }
    Qcommon::RadioBox *automaticButton() const { return m_autoRadio; }
    Qcommon::RadioBox *localFileButton() const { return m_localRadio; }
    QLineEdit *pathField() const { return m_pathEdit; }
    const EnclosureClaim &fileClaim() const { return m_fileClaim; }
    Qcommon::PushButton *updateButton() const { return m_updateButton; }
    Qcommon::PushButton *browseButton() const { return m_browseButton; }
    Qcommon::PushButton *debugLogButton() const { return m_debugLogButton; }
    Qcommon::PushButton *checkAgainButton() const { return m_checkAgainButton; }
    FirmwareThread &firmwareThread() { return m_thread; }

signals:
    void showProgressMessage(PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount,
                             _RAID_DELETEINFO *deleteInfo, unsigned char configureType, QString deviceId);
    void updateFWStatusIcon(bool newer);
    void setRefreshBtnEnabled(bool enabled);
    /// The user asks for the firmware release check again, as the page's reload button does.
    void checkAgainRequested();

public slots:
    void updateLanguage();
    void slotDeviceUpdate(int index);
    void slotDeviceChanged(CONTROLLER_INFO &info);
    void browseTriggered();
    void slotUpdateFinish(int code);
    void slotDuringGetFWInfo();
    void slotClearInfo();
    void updateFWLabelStatus(FWSTATUS requested);

private slots:
    void slotAutoUpdateClicked();
    void slotmanualUpdateClicked();
    void slotUpdateFWTriggered();
    void slotDownloadDebugLog();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void clearVersions();
    /// Empties the package field; a package the user chose for an enclosure that left is told as not used.
    void dropChosenFile();
    /// The page as it is while no enclosure is shown.
    void showNoEnclosure();
    void updateLayout();
    QGroupBox *createBlock();
    QString deviceId() const;
    QString currentVersion() const;
    /// The package to flash: the path field, or the download; empty when none (@p failure then says
    /// why the automatic download failed, or @p cancelled that the user cancelled it).
    QString choosePackage(bool automatic, QString *failure, bool *cancelled);
    /// Logs @p log and says "Failed to open the firmware file.".
    void failOpen(const QString &log);
    void refreshEnabledControls();

    CONTROLLER_INFO m_info {};
    /// The enclosure reports its own firmware version, and it reported none that reads as one.
    bool m_versionUnreadable = false;
    int m_methodChoice = -1;
    FWSTATUS m_status = FWSTATUS_NO_INFO;
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> m_package;
    QString m_startedPackageVersion;
    QMap<_FW_FILE_TYPE_, QString> m_startedVersions; ///< what the started update writes, by component
    QString m_flashingId; ///< the enclosure of the update started last
    QString m_startedPackagePath; ///< the local package flashing now; empty for the latest release
    /// Enclosures whose last update stopped when they left the host, with the local package it flashed
    /// (empty: the latest release): offered again once they are back.
    QMap<QString, QString> m_unfinished;
    FirmwareThread m_thread;

    QLabel *m_statusLabel = nullptr;
    Qcommon::PushButton *m_remindIcon = nullptr;
    QLabel *m_detailLabel = nullptr;
    QLabel *m_currentLabel = nullptr;
    QLabel *m_currentValue = nullptr;
    QLabel *m_latestLabel = nullptr;
    QLabel *m_latestValue = nullptr;
    Qcommon::PushButton *m_debugLogButton = nullptr;
    Qcommon::PushButton *m_checkAgainButton = nullptr;
    QLabel *m_methodLabel = nullptr;
    Qcommon::RadioBox *m_autoRadio = nullptr;
    Qcommon::RadioBox *m_localRadio = nullptr;
    QLineEdit *m_pathEdit = nullptr;
    /// The enclosure the user chose the package in the field for; not held for one the page filled in.
    EnclosureClaim m_fileClaim { this }; ///< a child: the window finds the choice it holds
    Qcommon::PushButton *m_browseButton = nullptr;
    QLabel *m_linkLabel = nullptr;
    Qcommon::PushButton *m_updateButton = nullptr;
};
