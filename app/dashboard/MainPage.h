#pragma once

#include "DeviceItem.h"
#include "DeviceRecords.h"
#include "OverviewBlock.h"

#include <QMutex>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <functional>

class CreateRAIDPage;
class DiskInfoPage;
class FWInfoPage;
class RaidConfigPage;
class SpareSettingPage;
class EnclosurePicture;
class HoverLabel;
class InitInfoPage;
class QAction;
class QActionGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;

namespace Qcommon {
class PushButton;
}

/**
 * The dashboard: the enclosure selector, the picture with its disk slots, the
 * RAID or disk overview and the "Action" menu on the left; the tabs, header
 * buttons and the six sub pages on the right. It keeps its own copy of the
 * window's device table and tells the sub pages through its signals.
 */
class MainPage : public QWidget
{
    Q_OBJECT

public:
    /// Marks the menu's "Check for Updates" entry while a newer version of the program is known.
    void setUpdateAvailable(bool available);
    QAction *checkUpdateAction() const { return m_checkUpdateAction; }
    enum SubPageType {
        PageNone = 0,
        PageRaid = 1,
        PageDisk = 2,
        PageFirmware = 3,
        PageSpare = 4,
        PageInit = 5
    };

    /// The enclosure dialogs the "Action" menu opens; an empty one disables its entry.
    struct ActionDialogs
    {
        std::function<void(const QString &deviceId, const QString &name, quint16 productId)> locate;
        /// True when the enclosure now carries the entered name.
        std::function<bool(const QString &deviceId)> rename;
        std::function<void(const QString &deviceId)> buzzer;
    };

    explicit MainPage(QWidget *parent = nullptr);
    ~MainPage() override;

    /// Set by the window before the first refresh.
    ActionDialogs actionDialogs;

    // --- pages and tabs
    void switchFirstPage();
    SubPageType getCurrentPageType() const;
    int getStorageNum() const;
    void enableTabButton(bool enable);
    void updateActionStyle(int pageFlags, int initState);
    void sizeChange();
    void updatePagesSize();
    void mouseButtonPress();
    void mouseButtonRelease();

    // --- the selection
    void updateDialog();
    void deviceUpdate(const QByteArray &key);
    QString getSelDeviceSN() const;
    bool deviceExisted(const QString &serial) const;
    unsigned short getCurDeviceType() const;
    /// Refreshes the host-volume fields of the page's copies; any thread.
    bool updateCtrDiskFormatType();
    bool showSataPortMultiRemind() const;

    // --- menus
    void updateActionMenu();
    void updateActionMenu(int capabilities, bool mounted);

    // --- progress of the enclosure shown
    void raidProgressChanged(unsigned char deviceIndex, unsigned char raidSlot, _RAID_PORT *raid);
    void diskMediaPatrolChanged(unsigned char deviceIndex, unsigned int diskPort, _SATA_PORT *disk);

    // --- for tests and the window
    QComboBox *deviceSelector() const { return m_selector; }
    EnclosurePicture *picture() const { return m_picture; }
    QGroupBox *overviewBox(int index) const;
    QLabel *overviewTitle() const { return m_overviewTitle; }
    QScrollArea *overviewList() const { return m_overviewArea; }
    QLabel *serialLabel() const { return m_serialLabel; }
    Qcommon::PushButton *actionButton() const { return m_actionButton; }
    QMenu *actionMenu() const { return m_actionMenu; }
    QMenu *moreMenu() const { return m_moreMenu; }
    QMenu *languageMenu() const { return m_languageMenu; }
    Qcommon::PushButton *reloadButton() const { return m_reloadButton; }
    Qcommon::PushButton *tabButton(SubPageType page) const;
    HoverLabel *tabLabel(SubPageType page) const;
    QWidget *currentSubPage() const;
    InitInfoPage *initPage() const { return m_initPage; }
    QWidget *subPage(SubPageType page, bool noRaidForm = false) const;
    int overviewCount() const { return m_overviewCount; }
    const DeviceItem *selectedItem() const;

public slots:
    void switchPageSlot(int pageType);
    void slotUpdateFWStatusIcon(bool newFirmware);
    void slotShowSparePage(const QString &raidSN);
    void slotRefreshGUIData();
    void slotSwitchDevice(const QString &serial);
    void slotUpdateSelectedInfo(const QByteArray &) { }
    void slotUpdateRaidSetting() { }
    void slotRefreshFWInfo() { }
    void updateLanguage();
    void slotRefreshBtnEnabled(bool enable);
    void slotDuringGetFWInfo();
    void slotUpdateEnclosureStatus();
    void slotUpdateEnclosureStatus(uchar, uint);
    void unHighlight();

signals:
    /// The window's InfoChanged() and updateLanguageSignal(), passed on to the sub pages.
    void windowInfoChanged();
    void windowLanguageChanged();
    // to the sub pages
    void deviceUpdate(int index);
    void deviceChange(CONTROLLER_INFO &info);
    void duringGetFWInfo();
    void updateRaidProgress(const QString &deviceId, unsigned char raidSlot, _RAID_PORT *raid);
    void updateDiskMediaPatrolProgress(const QString &deviceId, unsigned int diskPort, _SATA_PORT *disk);
    void clearInfo();
    void showCreateRAID();
    // to the main window
    void refreshDevice();
    void ejectDevice(const QString &deviceId);
    void showDeviceInfoTip(CONTROLLER_INFO info, QPoint pos, QString name);
    void showDiskInfoTip(CONTROLLER_INFO info, int port, QPoint pos);
    void showSATAPortMultiplierRemind();
    void showLog();
    void showMore();
    void checkForUpdate(bool checked);
    void about(bool checked);
    void licenseInfo(bool checked);
    void quickStart(bool checked);
    void userManual(bool checked);
    void fwSwitchSetting(bool checked);
    void settings(bool checked);
    void languageChanged(QAction *action);
    void showInitProcess();
    void showRecoverProcess();
    void closeProgressMessage(bool success, int result);
    /// The poller should read the enclosures again (after an initialisation).
    void deviceChangeRequested();
    /// Forwarded to the init page: the window's restart and recover requests.
    void restart();
    void recover();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void slotDeviceChanged(int index);
    void raidConfigClick() { switchPageSlot(PageRaid); }
    void diskInfoClick() { switchPageSlot(PageDisk); }
    void spareInfoClick() { switchPageSlot(PageSpare); }
    void fwInfoClick() { switchPageSlot(PageFirmware); }
    void slotLocateDevice();
    void slotDeviceNaming();
    void slotDeviceBuzz();
    void slotEjectDevice();
    void slotRefreshDevice();
    void showDevicenfo();
    void diskClicked(const QString &mapping);
    void itemClicked(const QString &linkText);

private:
    struct Tab
    {
        Qcommon::PushButton *button = nullptr;
        HoverLabel *label = nullptr;
        const char *normal = nullptr;
        const char *hover = nullptr;
        const char *disabled = nullptr;
    };

    void updateLayout();
    QWidget *createLeftBlock();
    /// "Serial No.: %1" under the picture.
    void showSerial(const QString &serial);
    QWidget *createHeader();
    void createMoreMenu(Qcommon::PushButton *moreButton);
    void createLanguageMenu();
    void buildTab(Tab &tab, const char *text, const char *normal, const char *hover, const char *disabled);
    void sizeTab(Tab &tab, bool enabled);
    /// Names the picture-only controls for assistive technology (again after a language change).
    void nameControls();
    Tab *tabOf(SubPageType page);
    const Tab *tabOf(SubPageType page) const;

    void setRaidConfigPage(bool show);
    void setCreateRAIDPage(bool show);
    void setDiskInfoPage(bool show);
    void setFWInfoPage(bool show);
    void setSpareInfoPage(bool show);
    void setInitDevicePage(bool show);
    bool addPage(QWidget *page);
    void updateReloadState();
    bool firmwareCheckRunning() const;

    void clearPreviousEnclosure();
    void hideOverview();
    void fillOverview(int deviceIndex, const DeviceItem &item);
    void fillHostVolumes(_CONTROLLER_INFO &record, QStringList &openVolumes);
    void showConnection(int busType);
    QFont windowFont(int px) const;
    QString deviceName(const QString &deviceId) const;
    QByteArray keyFromRememberedSelection() const;
    int recordIndexOf(const QString &serial) const;
    /// The enclosure's index in the main window's table as it is now (the page's copy may be older); -1 if
    /// it is not listed.
    int currentIndexOf(const QString &serial) const;
    _CONTROLLER_INFO *selectedRecord();
    void releaseItems(const QVector<DeviceItem *> &items);
    void applyHostVolumes(const QVector<_CONTROLLER_INFO> &fresh);

    // left column
    QComboBox *m_selector = nullptr;
    QLabel *m_selectorTitle = nullptr;
    EnclosurePicture *m_picture = nullptr;
    QLabel *m_serialLabel = nullptr;
    QLabel *m_connectionLabel = nullptr;
    Qcommon::PushButton *m_connectionIcon = nullptr;
    Qcommon::PushButton *m_actionButton = nullptr;
    QMenu *m_actionMenu = nullptr;
    QAction *m_locateAction = nullptr;
    QAction *m_ejectAction = nullptr;
    QWidget *m_hintRow = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_overviewTitle = nullptr;
    QScrollArea *m_overviewArea = nullptr;
    QGroupBox *m_boxes[8] = {};

    // header
    QGridLayout *m_headerGrid = nullptr;
    QWidget *m_header = nullptr;
    Tab m_tabs[4]; // RAID, disk, spare, firmware
    Qcommon::PushButton *m_separators[3] = {};
    Qcommon::PushButton *m_hintIcon = nullptr;
    Qcommon::PushButton *m_logButton = nullptr;
    Qcommon::PushButton *m_moreButton = nullptr;
    Qcommon::PushButton *m_reloadButton = nullptr;
    QMenu *m_moreMenu = nullptr;
    QMenu *m_aboutMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_checkUpdateAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_licenseAction = nullptr;
    QAction *m_quickStartAction = nullptr;
    QAction *m_userGuideAction = nullptr;
    QAction *m_modeSwitchAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QActionGroup *m_languageGroup = nullptr;

    // sub pages
    QStackedWidget *m_stack = nullptr;
    RaidConfigPage *m_raidPage = nullptr;
    CreateRAIDPage *m_noRaidPage = nullptr;
    DiskInfoPage *m_diskPage = nullptr;
    FWInfoPage *m_fwPage = nullptr;
    SpareSettingPage *m_sparePage = nullptr;
    InitInfoPage *m_initPage = nullptr;

    // state
    QByteArray m_key;
    /// Taken by the GUI thread while it writes the table copy and by the poller while it reads it.
    mutable QMutex m_tableMutex;
    int m_count = 0;
    _CONTROLLER_INFO m_table[12];
    QVector<DeviceItem *> m_items;
    QString m_selectedSerial;
    bool m_multiplierReminderPending = false;
    int m_shownPageFlags = 0;
    bool m_refreshing = false;
    int m_overviewCount = 0;
};
