/*
 * Declares the single object through which other parts of the program reach the main window, each
 * seeing only the interface it needs. The object has no state of its own beyond the window's
 * pointer, so two callers using different interfaces still act on the same window. Some methods
 * return before their work is done, because it is queued for the GUI thread; others answer at
 * once.
 */
#pragma once

#include "MainPageHost.h"
#include "MainWindowPageServices.h"
#include "MainWindowServices.h"
#include "MainWindowUpdateServices.h"
#include "MainWindowWidgetServices.h"
#include "SmartVerdictServices.h"

// A forward declaration is enough for the stored pointer, so users of this header do not pull in
// the window's own header.
class RuriRerDialog;

/**
 * The main window's answers to the seams of the facade, the poller, the shared
 * dialogs, the pages, the update flow and the utilities. A separate object so
 * that the window's signals of the same names stay plain signals. Calls from
 * worker threads read only the window's published copies or are posted to the
 * GUI thread.
 */
class ShellServices : public MainWindowServices,
                      public MainWindowWidgetServices,
                      public MainWindowPageServices,
                      public MainPageHost,
                      public MainWindowUpdateServices,
                      public SmartVerdictServices
{
public:
    // @p window must not be null and must outlive the calls made here; ownership stays with the
    // caller.
    explicit ShellServices(RuriRerDialog *window);

    // MainWindowServices (any thread)
    bool isExiting() const override;
    bool waitCTDiscover() const override;
    bool isDeletingBrokenRaid() const override;
    bool refreshing() const override;
    // Answered from a flag published by the window, not by asking the progress widget.
    bool isProgressWindowVisible() const override;
    QString configuringEnclosure() const override;
    // Always returns false; the page is refreshed and redrawn by a call run on the GUI thread.
    bool updateCtrDiskFormatType() override;
    bool mountDiskUpdate(const QStringList &mounted) override;
    // Always queued, so it returns before the discovery begins; discoverCTDevice() runs it at once
    // when called on the GUI thread.
    void requestControllerDiscovery() override;
    void showAllowServiceDiskAccessMessage() override;
    quint64 reportsRead() const override;

    // MainWindowWidgetServices
    QWidget *mainWindowWidget() const override;
    void showHWSwitch() override;
    void writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra) override;
    void writeLogFor(const QString &deviceId, uint code, quint8 slot, quint8 extra) override;
    void writeDepartedLog(const QString &deviceId, uint code) override;
    void writeDepartureDuringFirmwareUpdate(const QString &deviceId) override;
    void deviceChange(bool force) override;
    // May return before the window has handled the result, when called off the GUI thread.
    void configRAIDFinish(bool success) override;
    bool getCreatingRaidPort(uchar &slot) override;
    bool getDeletingRaidPort(uchar &slot) override;
    ListedOutcome endRaidChangeAtTimeOut() override;
    void tellOutcomeAwaited(const QString &deviceId, const ChangeNotice &box) override;
    QFont getFont(int px) const override;
    // The non-const overload: a non-const ShellServices picks this one, a const one the overload
    // for the pages. They differ on the GUI thread, where this one asks the window's live lookup.
    QString getDeviceName(const QString &id) override;
    QString getApVersion(bool full) const override;
    void enableCloseAction(bool enable, const QString &name) override;
    // Posted when called from a worker thread; refreshDeviceNoWaiting() is always a direct call.
    void refreshDevice() override;
    void closeWindow() override;
    void refreshDeviceNoWaiting() override;
    void awaitAnswerTo(const CutChange &change) override;
    void discoverCTDevice() override;
    void showWaitingDlg(int type) override;
    void checkAndDownloadDeviceLog() override;
    void resetLatestFWVersion() override;
    void restartUpdateChecks() override;
    QMap<QString, QString> languageTable() const override;
    // Empty when the current language is not in the table of installed names.
    QString currentLanguageName() const override;

    // MainWindowPageServices
    int deviceCount() const override;
    // The device half of rememberedSelection(), for callers that do not need the RAID slot.
    int currentDeviceIndex() const override;
    // False for an index outside the list, and @p info then keeps its old content.
    bool deviceInfo(int index, _CONTROLLER_INFO &info) const override;
    QString getDeviceName(const QString &deviceId) const override;
    void getRAIDStatusInfo(unsigned char status, int formatState, QString &icon, QString &colour,
                           QString &text, int percent, const QString &deviceId,
                           unsigned char raidSlot) const override;
    QString GetRAIDErrorMsg(const _CONTROLLER_INFO &info, const _RAID_PORT &raid, int kind) const override;
    void runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount,
                             _RAID_VOLUME *spares, int spareCount, int configureType, int priority) override;
    void slotShowProgressMessage(PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount,
                                 _RAID_DELETEINFO *deleteInfo, unsigned char configureType,
                                 const QString &deviceId) override;
    // Does nothing while the window has no main page.
    void showCreateRAID() override;
    void checkEventChange() override;
    void showTip(const QString &text, int flag, const QPoint &globalPos) override;
    void closeWaitingDlg(int kind, bool refresh) override;
    void updateSmartPollingTimer(const QString &deviceId, unsigned int minutes) override;

    // MainPageHost
    void rememberedSelection(int &deviceIndex, int &raidSlot) const override;
    void setRememberedSelection(int deviceIndex, int raidSlot) override;
    // The same answer as isFirmwareCheckRunning(), under the name the main page's interface uses.
    bool firmwareCheckRunning() const override;
    void startFirmwareCheck() override;
    void updateDeviceName(const QString &deviceId) override;
    void updateOpenDisk(const QStringList &volumes) override;
    bool multiplierReminderShown() const override;
    void showEventTimer(int action) override;
    void bringToFront() override;

    // MainWindowUpdateServices
    _FW_UPDTAE_NOTIFICATION_CTX_ firmwareReleaseInfo() const override;
    // Empty when no release is known for @p model. It reads the window's live release data, while
    // firmwareReleases() reads the published copy.
    QString getFWLatestVersion(const QString &model) const override;
    bool isFirmwareCheckRunning() const override;
    bool deviceFWUpdated(const QString &deviceId) const override;
    void addUpdatedFWDevice(const QString &deviceId, const QString &packageVersion,
                            const QMap<_FW_FILE_TYPE_, QString> &written) override;
    void forgetUpdatedFWDevice(const QString &deviceId) override;
    void setFirmwareEventVersions(const QString &oldVersion, const QString &newVersion) override;
    void closeProgressMessage(bool success, int code) override;

    // RuriRerUtilsServices
    QString applicationDataFolder() const override;
    // True once the published release data has an entry for @p model, that is, when
    // firmwareReleases() would not be empty.
    bool isFirmwareListLoaded(const QString &model) const override;
    // Newest entry first, as the latest release is put before the older ones; empty for an unknown
    // model.
    QVector<FIRMWARE> firmwareReleases(const QString &model) const override;

private:
    // Not owned and never tested for null. It is set once by the constructor and not changed
    // afterwards.
    RuriRerDialog *m_window;
};
