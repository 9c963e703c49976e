#pragma once

#include "JMControllerState.h"
#include "RuriRerMan.h"

#include <QString>
#include <QStringList>

struct JMFlashProgressSink;

/// A disk's bar in the RAID creation dialog: the capacity and four consecutive pieces (32 MiB units).
struct _DISKCAPACITY
{
    qint64 total;
    qint64 first; ///< first segment
    qint64 gap;
    qint64 second; ///< second segment
    qint64 rest;
    int widths[4]; ///< pixel widths of the pieces
};

/**
 * Device manager of the bridge enclosures: talks to the enclosure's RAID controller
 * through the mailbox sector of a member disk and to its USB bridge chips through
 * vendor SCSI commands. One object per discovered controller; it holds only the
 * controller's serial and finds the controller's slot again for every operation.
 */
class JMRuriRerMan : public RuriRerManBase
{
public:
    JMRuriRerMan();
    ~JMRuriRerMan() override;

    QString serial() const { return m_serial; }
    void setSerial(const QString &serial) { m_serial = serial; }
    std::uint16_t productId() const { return m_productId; }
    void setProductId(std::uint16_t productId) { m_productId = productId; }

    // --- discovery -------------------------------------------------------------
    static void initialize() { }
    static void unInitialize() { }
    /// Finds every bridge controller, numbers it and adds {snapshot, manager} to @p map.
    static int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool keepNumbers,
                                 bool &diskAccessFailed);
    static bool getControllerChanged() { return false; }
    /// The mailbox sector for an opened raw device.
    static int _FindUnusedSector(int fd);
    /// This object's controller slot, or -1.
    int getCtrlIndex() const;
    /// Clears the configuring record.
    static void _ConfigRAIDFinished();
    /// False only while another enclosure's configuration is marked.
    static bool _DeviceConfigComplete(const QString &id);

    // --- snapshot ----------------------------------------------------------------
    /// Reads the whole state of the controller in @p slot; false (out untouched) on any failure.
    static bool _GetControllerInfo(int slot, _JMCONTROLLER *out);

    // --- manager interface -------------------------------------------------------
    bool getDiskSmartInfo(unsigned char port, _SMART_INFO *info) override;
    bool getDiskTemperature(unsigned char port, unsigned int *celsius) override;
    bool getControllerInfo(_CONTROLLER_INFO *info) override;
    RURIRER_CONTROLLERTYPE getControllerType() override { return RURIRER_CONTROLLERTYPE_BRIDGE; }
    bool getNotificationFlag(_NOTIFICATION_GROUP *group) override;
    int controllerEvent(_CONTROLLER_INFO *previousOut, _CONTROLLER_INFO *currentOut,
                        _NOTIFICATION_GROUP *group, _EVENT_TYPE *events, int *count, bool refresh) override;
    bool updateDiskFormatType(_CONTROLLER_INFO *info) override;
    bool getSataPortInfo(unsigned char port, _SATA_PORT *info) override;
    bool getRaidPortInfo(unsigned char raidIndex, _RAID_PORT *info) override;
    static bool getRaidPortInfo(int controller, unsigned char raidIndex, _RAID_PORT *info);

    // Vendor settings and enclosure health.
    bool getVendorSetBuzzer(BUZZER_STATUS &status) override;
    bool setVendorSetBuzzer(BUZZER_STATUS status) override;
    bool setVendorLEDSettings(LED_STATUS status) override;
    bool getVendorLEDSettings(unsigned char settings[22]);
    bool setVendorLEDSettings(const unsigned char settings[22]);
    bool getRAIDMode(RAID_MODE &mode) override;
    int getRAIDMode() override;
    bool setRebuildPriority(unsigned char raidIndex, unsigned char priority) override;
    bool setAutoRebuildFlag(unsigned char flag) override;
    bool getSystemInfo(_RURIRER_SYSTEM_INFO *info) override;
    bool getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits) override;
    bool setVendorLimitInfo(const _RURIRER_VENDOR_LIMITS *limits);
    // RAID parameters (3/6) by change mask; @p parameter: password (8 bytes) then name area (64).
    static bool _ModifyRaidPassword(int controller, unsigned char raidSlot, const unsigned char *parameter);
    static bool _ModifyRaidModelName(int controller, unsigned char raidSlot, const unsigned char *parameter);
    static bool _SetStandbyTimer(int controller, unsigned char raidSlot, std::uint16_t timer);
    static bool _SetAlarmMute(int controller);
    /// Disk-slot LEDs of @p ports: start the identify pattern or restore the kept values.
    static bool _IdentifyDisk(bool start, int controller, const unsigned char *ports, int count);
    /// The bridge chip of a device handle: 0 JMS576, 1 JMS580, 4 other.
    static int _JM_GetChipID(std::uint32_t handle);
    static bool _IsFirmwareInfoMatched(const _JM_FIRMWARE_INFO *info, const unsigned char *buffer);
    static bool _DuringConfigRAID() { return JMBridgeState::g_configuring; }
    static void _SetVendorID(unsigned int) { }
    /**
     * The user's preferred languages (the system locale's list) as up to seven canonical
     * identifiers of at most 15 characters, Chinese as "zh_CN" or "zh_TW" by its script.
     * True when the list is not empty; unused slots are left empty.
     */
    static bool _CheckLanguage(char (*languages)[16]);
    static bool _CheckLanguage(const QStringList &preferred, char (*languages)[16]);
    // Disk space and spares, from the kept controller record.
    std::uint64_t getDiskFreeCapacity(unsigned char port) override;
    std::uint64_t getDiskFreeCapacity(unsigned char port, unsigned char *flags, unsigned long *taken,
                                      unsigned long *offset, unsigned char *raidSlot,
                                      unsigned char *memberIndex);
    std::uint64_t getDiskActualCapacity(unsigned char port) override;
    std::uint64_t getDiskActualCapacity(unsigned char port, int *flags, unsigned char *raidSlot);
    bool getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidSlot) override;
    int getAvailableFreeDisks(_CONTROLLER_INFO *info, _DISK_SPACE *out, bool includeForeign) override;
    int getAvailFreeDisksForSpare(unsigned char raidIndex, _DISK_SPACE *out) override;
    std::uint64_t getSpareDiskSize(unsigned char raidIndex) override;
    int getGlobalSpareDisks(_DISK_SPACE *out) override;
    int getAvailSpareDisks(_DISK_SPACE *out) override;
    int getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *out) override;
    int getAvailSpareRaids(_RURIRER_AVAIL_RAID_INFO *out) override;
    static bool _IsDiskInRAID(const _CONTROLLER_INFO *info, unsigned char port, unsigned char *raidSlot);
    /// Free space of a disk in @p info with the segments it uses (bit 0 first, bit 1 second).
    static std::uint32_t _GetDiskFreeSpace(const _CONTROLLER_INFO &info, int port, unsigned char *segments);

    // RAID creation planner.
    void updateCreateRAIDInfo(int *preSel, int preSelCount, int *newSel, int newSelCount,
                              _RAID_VOLUME &volume, int oldPercent, int newPercent,
                              RURIRER_DISK_CALLBACK diskReport, RURIRER_VOLUME_CALLBACK volumeReport,
                              void *context) override;
    std::uint64_t calculateRaidSize(_RAID_VOLUME *volume) override;
    int getSupportedRaidType(unsigned char *types) override;
    bool isSupportDeleteAllRaid(int *raidSlots, int count, bool *hasPassword,
                                unsigned char *password) override;
    /// Tidies a disk chart in place: no negative pieces, the undrawn unit and too small pieces taken off.
    static bool doDiskChartCapacityParser(_DISKCAPACITY *capacity, bool flag, int width, int minimum);
    unsigned int getDeviceSMARTPollingTime() override;
    bool setDeviceSMARTPollingTime(unsigned int minutes) override;

    // Firmware versions.
    bool updateFirmwareInfo() override;
    int compareFWVersion(QString version, _FW_FILE_TYPE_ kind) override;
    QString getFWVersion(QVector<FIRMWARE> *releases) override;
    QMap<_FW_FILE_TYPE_, QString> getFWComponentVersions() override;
    using RuriRerManBase::getFWVersion;

    // Firmware update: controller images through the mailbox, bridge images through the chip library.
    int firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images) override;
    bool leftHost() override;
    /// Writes one image; its programming reports its work to @p progress (may be null).
    int firmwareUpdate(unsigned long size, unsigned char *image, RURIRER_FWUPDATETYPE type,
                       const JMFlashProgressSink *progress = nullptr);
    /// Writes a controller image (layout 1: one flash, 2: two); a result of JMControllerFlash::Result.
    int firmwareUpdate(int layout, unsigned long size, unsigned char *image,
                       const JMFlashProgressSink *progress = nullptr);
    /// Whether a controller image may be written with @p layout: the checks of firmwareUpdate(layout, ...)
    /// before anything is erased, with the controller's chip information; nothing is written.
    int checkControllerImage(int layout, unsigned long size, const unsigned char *image);
    /// Whether the bridge routine of @p type would take the image: 0, FirmwareResult::DoesNotFit, or -1
    /// when the enclosure's bridge is not found.
    int checkBridgeImage(RURIRER_FWUPDATETYPE type, unsigned int size, const unsigned char *image);
    /// Whether the image of @p type fits this enclosure: 0, FirmwareResult::DoesNotFit, or the code of
    /// an enclosure that could not be reached or whose image layout is unknown. Writes nothing.
    int checkImage(RURIRER_FWUPDATETYPE type, const QByteArray &image);
    /// The controller image layout @p type is written with on this enclosure.
    int controllerLayout(RURIRER_FWUPDATETYPE type);
    /// Reads @p length bytes of flash 0 from the adapter's serial block; 0 when read, else 1.
    static int _ReadControllerFlash(int slot, int length, unsigned char *out);
    /// The adapter's serial block into @p out (its first 8 bytes cleared first); 0 when read, else 1.
    static int getPXASerialNumber(int slot, unsigned char, int length, unsigned char *out, unsigned short);
    /// Replaces the adapter's serial number in its serial block; 0 when written, else 1.
    static int setPXASerialNumber(int slot, const char *serial);
    int firmware576Update(int slot, unsigned int size, unsigned char *image,
                          const JMFlashProgressSink *progress = nullptr);
    int firmware576BUpdate(int slot, unsigned int size, unsigned char *image,
                           const JMFlashProgressSink *progress = nullptr);
    int firmware580Update(int slot, unsigned int size, unsigned char *image,
                          const JMFlashProgressSink *progress = nullptr);

    // RAID configuration, progress and eject.
    bool configRaid(bool &configuring, QString &configuringId, int groupCount, _RAID_VOLUME *groups,
                    int spareCount, _RAID_VOLUME *spares, unsigned char kind,
                    bool *unanswered = nullptr) override;
    int getRaidPercentage(unsigned char raidIndex) override;
    bool ejectDevice(bool unmountOnly, bool &allUnmounted) override;
    /// Builds the 480-byte configuration block of @p action (1 create, 2 remove); false when it does not fit.
    static bool buildRaidConfigBlock(unsigned char action, int count, const _RAID_VOLUME *volumes,
                                     const _CONTROLLER_INFO &fresh, unsigned char block[480]);
    /// After a configuration block whose write reported a failure: whether the controller now holds
    /// @p groupCount groups more (@p kind 1) or fewer (2) than @p before.
    static bool configurationTookEffect(int slot, unsigned char kind, int groupCount,
                                        const _CONTROLLER_INFO &before);
    /// True once the USB device of the enclosure @p deviceId, which the last configuration went to, is
    /// gone (its cable pulled); false while it is attached, or when the enclosure has no USB identity.
    static bool isConfiguredEnclosureUnplugged(const QString &deviceId);

    // Bridge chips by USB location.
    struct VendorRequest
    {
        const std::uint8_t *cdb = nullptr;
        int cdbLength = 0;
        int direction = 0; ///< 0 none, 1 from the device, 2 to the device
        std::uint8_t *data = nullptr;
        int dataLength = 0;
        std::uint8_t *sense = nullptr;
        int senseLength = 0;
        std::uint8_t status = 0;
        int result = 0;
    };
    /// Runs one vendor command on the bridge at @p location; 0 when it ran with good status, else -1.
    static int _Invoke5xxVendorCommand(const QString &location, VendorRequest &request);
    /// Refreshes the kept bridge device list; @p count receives the number of bridges. The library's result.
    static int UpdateDeviceList(int *count);
    /// The kept bridge device list (handles up to the first 0).
    static QVector<std::uint32_t> deviceList();
    static bool getSerialNumber(const char *location, char *serial);
    static bool setSerialNumber(const char *location, const char *serial);
    /// The decimal USB location of a bridge handle, or an empty text.
    static QString locationOfHandle(std::uint32_t handle);

    // Names, pictures and firmware file names, by product id alone.
    QString getEnclosureName() override;
    QString getProductName() override;
    QString getSeriesModelName() override;
    QString getDiskIconPath(int port, bool highlighted, DISK_STATUS_ICON icon) override;
    bool checkFWFileNameFormat(QString fileName) override;

private:
    /// Enclosure spares (@p enclosureSpares) or the disks that could become spares.
    int spareList(_DISK_SPACE *out, bool enclosureSpares);

    QString m_serial;
    std::uint16_t m_productId = 0;
};

/// Helpers of the snapshot and port records, shared by the operations.
namespace JMRecords {
/// Text in ATA order (byte pairs swapped) into a NUL-terminated field of @p length + 1 bytes.
void ataText(const unsigned char *from, int length, char *to);
/// The model with a maker prefix, cut to 40 characters.
void addMakerPrefix(char model[41]);
/// Fills a disk-slot record from entry @p port of 2/1 and the 2/2 reply (snapshot fields included when @p
/// snapshot).
void fillSataPort(const unsigned char *all, const unsigned char *port, int slot, _SATA_PORT *out,
                  bool snapshot);
/// Fills a RAID-slot record from a 3/2 reply.
void fillRaidPort(const unsigned char *reply, _RAID_PORT *out);
/// The rebuild priority of the priority bits.
unsigned char priorityOf(std::uint16_t bits);
/// The rebuild percentage of a rebuilding RAID slot.
int rebuildPercent(const _RAID_PORT &raid);
/// Fills the controller fields of the firmware information from a chip-information reply.
void fillFirmwareInfo(const unsigned char *chip, _JM_FIRMWARE_INFO *firmware);
/// The enclosure's version string of a firmware component.
QString componentVersion(const _JM_FIRMWARE_INFO &firmware, _FW_FILE_TYPE_ kind);
/// The controller and bridge components of a product (FW_FILE_PACKAGE for none).
void productComponents(std::uint16_t productId, _FW_FILE_TYPE_ *controller, _FW_FILE_TYPE_ *bridge);
/// Fan speeds in RPM from the fan settings block (6), or from the chip information (1/1) when
/// @p fanSettings is null (the block could not be read).
void fanSpeeds(const unsigned char *chip, const unsigned char *fanSettings, std::uint32_t *fan1,
               std::uint32_t *fan2);
/// Fills the descriptor fields of a snapshot from the product id.
void applyProductDescriptor(std::uint16_t productId, _CONTROLLER_INFO *info);
} // namespace JMRecords
