#pragma once

#include "ChildProcess.h"
#include "DeviceRecords.h"
#include "RuriRerUtilsServices.h"

#include <QFlags>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>

class QLayout;
class QWidget;

/**
 * The application's stateless utilities: display names of device codes,
 * capacity and version formats, disk and enclosure status rules, S.M.A.R.T.
 * attribute names, host utilities (ping, log archive, host disk numbers) and
 * the common message box. Callers reach the one instance through getInstance();
 * everything but showMessageBox() and clearLayout() may run on any thread.
 */
class RuriRerUtils
{
public:
    static RuriRerUtils *getInstance();

    // ---- names and codes
    QString getProductName(unsigned short productId) const;
    /// Whether @p model is the model name of a product this program serves (exact case).
    bool isProductName(const QString &model) const;
    QString getRAIDNamebyType(RURIRER_CONTROLLERTYPE controllerType, int raidType, int memberCount) const;
    QString getDiskBusTypeName(RURIRER_INTERFACE_TYPE type) const;
    QString getDiskVendorProductName(RURIRER_VENDOR_PRODUCT kind) const;
    QString sataPortSpeedToString(unsigned char speed) const;
    unsigned char sataPortSpeedToChar(const QString &speed) const;
    QString getFANModeString(RURIRER_FAN_MODE mode) const;
    bool supportSpareRAIDType(int raidType) const;
    bool supportRebuildRAID(unsigned char raidType) const;
    void getBusTypeInfo(RURIRER_BUS_TYPE busType, QString &name, QString &toolTip, QString &iconPath) const;
    QString getRaidInProgressString(const QString &deviceId, unsigned char raidSlot, unsigned char status,
                                    int percent) const;
    void getLogDiskName(const QString &first, const QString &second, int index, QString &out) const;
    QString getVolumeFormatType(const QString &volume) const;

    // ---- RAID slots of a snapshot
    int getRAIDCount(_CONTROLLER_INFO &info) const;
    int getRAIDPortID(_CONTROLLER_INFO *info, const QString &serial) const;
    QString getRAIDLevel(_CONTROLLER_INFO &info, unsigned char diskPort) const;
    bool getEnclosureSupportedRAIDType(_CONTROLLER_INFO *info, QList<RURIRER_RAIDTYPE> *types) const;

    // ---- fixed-width fields, paths, files
    void getReverseString(unsigned char *field, QString &out, unsigned char length) const;
    /// A RAID group's serial as text, trimmed: what names the group in the log and in kept changes.
    QString raidSerial(const _RAID_PORT &group) const;
    QString getFileNameFromPath(const QString &path) const;
    QString getFolderNameFromPath(const QString &path) const;
    QString getFWFilePath(QMap<_FW_FILE_TYPE_, QString> &files, _FW_FILE_TYPE_ kind) const;
    bool getFileSizeEx(const QString &path, long long &size) const;

    // ---- settings
    bool getCheckforUpdate() const;
    RURIRER_REGION getRegion() const;

    // ---- validation, capacities, versions
    bool isValidModelName(const QString &name) const;
    void getShortSizeString(QString &value, QString &unit, long long bytes, bool atLeastOneKB) const;
    int getCapacityInGB(bool inSectors, unsigned long value, QString &text) const;
    void getDiskCapacityInfo(_CONTROLLER_INFO &info, int diskPort, QString *capacityText, QString *usedText,
                             unsigned int *usedPercent) const;
    /// -1, 0 or 1; components compared as numbers, missing components count as 0.
    int versionCmp(const QString &first, const QString &second) const;
    QString getFWVersion(const QString &serial, unsigned short productId) const;
    QString getFWVersion(unsigned short productId, const QString &jmb393, const QString &jms576,
                         const QString &jms576b, const QString &jms562, const QString &jms580,
                         const QString &controllerImage) const;
    bool isRebuildOffline(_CONTROLLER_INFO &info) const;

    // ---- disk status, health, S.M.A.R.T. names
    void getDiskStatusIconType(_CONTROLLER_INFO *info, int diskPort, DISK_STATUS_ICON &diskState,
                               DISK_STATUS_ICON &smartState, bool showSecondActivity, int *levels) const;
    void getDiskDisplayStatusIconType(_CONTROLLER_INFO *info, int diskPort, DISK_STATUS_ICON &diskState,
                                      DISK_STATUS_ICON &shownSmartState, DISK_STATUS_ICON recordedSmartState,
                                      bool showSecondActivity, int *levels, int unused = 0) const;
    void getDeviceHealth(_CONTROLLER_INFO &info, QString &iconPath, QString &text) const;
    bool getSupportedRAIDType(_CONTROLLER_INFO *info, QList<RURIRER_RAIDTYPE> *types) const;
    QString getSMARTAttrName(unsigned char id, RURIRER_VENDOR_PRODUCT kind) const;
    void getDiskModelName(char *model, unsigned char *out, int width) const;

    // ---- host utilities
    /// One echo request; true only when ping ends normally with exit code 0.
    bool ping(const QString &host, int unused, int timeoutMs) const;
    /// Whether the update server of the current region answers (1 s, 2 s, then 3 s).
    bool isNetworkAlive() const;
    /// Zips "RuriRerLog.log" of the data folder; false when any step failed.
    bool zipLogFiles(QString &zipPath) const;
    bool setTrimEnable(const QString &serial, bool enable) const;
    bool isTrimEnabled(const QString &serial, bool &enabled) const;
    void getDiskInformation(int diskNumber, int &state, unsigned long long &used) const;
    int getDiskNumber(const QString &volumeId) const;
    QList<CTHostDisk> getZELKCTDisk() const;
    /// An enclosure's default password from its network address: the address without its '-' and
    /// ':' separators, in upper case.
    static QString macAddrtoDefaultPassword(const QString &mac);

    /// Host name of the update server of @p region (2 China, else global). These names never
    /// resolve until the maker's servers are configured; the "FWInfoHost" and
    /// "SoftwareInfoHost" settings point the checks elsewhere.
    static QString updateServerHost(int region);
    /// The maker's web pages the dialogs link to.
    enum class MakerPage { Home, Downloads, RegionInfo };
    static QUrl makerPage(MakerPage page);
    /// True for a host name or an IP address literal that is safe to hand to ping.
    static bool isValidHost(const QString &host);

    // ---- widgets (GUI thread only)
    /// Empties @p layout recursively; widgets are deleted later when @p deleteWidgets is set.
    void clearLayout(QLayout *layout, bool deleteWidgets) const;
    /**
     * Runs a RURIRerMessageBox modally (through the dialog seam) and returns the
     * clicked standard button; Cancel when it was closed another way.
     * @p action is a RURIRerMessageBoxAction (0 none, 1 mode-switch help, 2 link, 3 AppleScript).
     */
    int showMessageBox(const QString &title, const QString &text,
                       QFlags<QMessageBox::StandardButton> buttons = QMessageBox::Ok,
                       QMessageBox::Icon icon = QMessageBox::Information, const QString &linkText = QString(),
                       int action = 0, const QString &checkBoxText = QString(),
                       QWidget *parent = nullptr) const;

    /// Result of one child process run, as ping() judges it.
    using ProcessResult = Qcommon::ChildProcessResult;
    /// Runs @p program with @p arguments (never through a shell), waiting up to @p timeoutMs.
    using ProcessRunner
        = std::function<ProcessResult(const QString &program, const QStringList &arguments, int timeoutMs)>;
    /// Test seam: replaces the child-process runner; an empty runner restores Qcommon::ChildProcess.
    static void setProcessRunner(ProcessRunner runner);

private:
    RuriRerUtils() = default;
};
