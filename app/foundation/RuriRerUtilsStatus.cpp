// Disk states, S.M.A.R.T. attribute names and disk model names.
#include "RuriRerUtils.h"

#include <QHash>

#include <cstring>

namespace {
// The two temperature levels are separate bits, so several attributes can be ORed into one mask. A
// mask of exactly 1 or 2 then means that nothing but that one level was reported, while 3 means
// both.
constexpr int kLevelTemperatureError = 1;
constexpr int kLevelTemperatureWarning = 2;

// The range check has to come before diskPort is used as an index, since the same number indexes
// both sataPorts and smart.disks.
bool validDiskPort(int port)
{
    return port >= 0 && port < RuriRer::kDiskSlots;
}
} // namespace

// Works in stages: presence, then activity, then error bits, then the attribute scan, with the
// disk's own warning flag last. The first attribute with status 1 or 2 ends the scan. Levels found
// on the way are ORed into *levels, which is not cleared here, so the caller must start it at 0.
void RuriRerUtils::getDiskStatusIconType(_CONTROLLER_INFO *info, int diskPort, DISK_STATUS_ICON &diskState,
                                         DISK_STATUS_ICON &smartState, bool showSecondActivity,
                                         int *levels) const
{
    // Both outputs are set before any check, so each early return leaves them defined.
    diskState = DISK_STATUS_ICON_NO_DISK;
    smartState = DISK_STATUS_ICON_NO_DISK;
    if (!info || !validDiskPort(diskPort))
        return;
    const _SATA_PORT &slot = info->sataPorts[diskPort];
    if (!RuriRer::isDiskPresent(slot.state))
        return;
    // Bit 0 is tested before bit 1, so an activity value of 3 shows as scanning. In both activity
    // cases smartState stays at NO_DISK because the attributes are not looked at.
    if (slot.activity & 0x1) {
        diskState = DISK_STATUS_ICON_SCANNING;
        return;
    }
    if (showSecondActivity && (slot.activity & 0x2)) {
        diskState = DISK_STATUS_ICON_SECOND_ACTIVITY;
        return;
    }
    // This is the starting verdict that the scan may worsen; a return that sets nothing else
    // leaves it standing.
    smartState = DISK_STATUS_ICON_NORMAL;
    diskState = slot.errorBits != 0 ? DISK_STATUS_ICON_ERROR : DISK_STATUS_ICON_NORMAL;

    const RuriRerUtilsServices *services = RuriRerUtilsServices::instance();
    const auto kind = RURIRER_VENDOR_PRODUCT(slot.mediaKind);
    // Enclosures without a reading store -1 (or 0) in the field: no temperature rather than 255 degrees.
    const auto celsius = static_cast<std::int32_t>(slot.temperature);
    // The clamp comes before the narrowing cast: -1 becomes 0 and 300 becomes 255, where a bare
    // cast would turn 300 into 44.
    const auto temperature = static_cast<unsigned char>(qBound(0, celsius, 255));
    for (const _SMART_ATTRIBUTE &entry : info->smart.disks[diskPort].attributes) {
        // An id of 0 marks an unused entry. It is skipped rather than taken as the end, so entries
        // after a gap are still judged.
        if (entry.id == 0)
            continue;
        int level = 0;
        const int status = services->smartAttributeStatus(entry, kind, temperature, &level);
        // Leaving the loop instead of the method keeps the smartWarning check below in effect.
        if (status < 0)
            break; // no rule installed: the attributes give no verdict
        // The level is collected before the status is acted on, so the entry that ends the scan is
        // included in the mask.
        if (levels && level != 0)
            *levels |= level;
        if (status == 1) {
            // A temperature warning alone is shown one step milder.
            if (level != kLevelTemperatureWarning)
                smartState = DISK_STATUS_ICON_WARNING;
            return;
        }
        // A status of 2 gives an error, except at level 1, where it is lowered to a warning.
        if (status == 2) {
            smartState = level == kLevelTemperatureError ? DISK_STATUS_ICON_WARNING : DISK_STATUS_ICON_ERROR;
            return;
        }
    }
    // Every entry passed (or the table is empty): the disk's own S.M.A.R.T. warning still counts.
    if (slot.smartWarning != 0)
        smartState = DISK_STATUS_ICON_WARNING;
}

// Runs getDiskStatusIconType for the fresh state, then weighs the S.M.A.R.T. result against the
// recorded one. diskState is passed through unchanged, and the last parameter is ignored.
void RuriRerUtils::getDiskDisplayStatusIconType(_CONTROLLER_INFO *info, int diskPort,
                                                DISK_STATUS_ICON &diskState,
                                                DISK_STATUS_ICON &shownSmartState,
                                                DISK_STATUS_ICON recordedSmartState, bool showSecondActivity,
                                                int *levels, int) const
{
    // The mask is needed below even when the caller passes no levels. A caller that does pass one
    // must set it to 0 first, because leftover bits would defeat the exact comparisons.
    int localLevels = 0;
    int *collected = levels ? levels : &localLevels;
    DISK_STATUS_ICON computed = DISK_STATUS_ICON_NO_DISK;
    getDiskStatusIconType(info, diskPort, diskState, computed, showSecondActivity, collected);
    // The branches compare raw enum numbers, so changing the order of DISK_STATUS_ICON changes
    // their meaning.
    const int R = recordedSmartState;
    // The fresh state is the default, and it stands whenever no branch below applies, for instance
    // when the recorded number is negative.
    shownSmartState = computed;
    // Agreement is settled first, so a recorded warning that matches a fresh one stays a warning
    // whatever the mask holds.
    if (computed == R) {
        shownSmartState = recordedSmartState;
    } else if (computed == DISK_STATUS_ICON_WARNING && (R == 0 || R == 1)) {
        // The whole mask is compared, not one bit: 2 gives NORMAL, but 3 gives WARNING because
        // another level was reported too.
        shownSmartState
            = *collected == kLevelTemperatureWarning ? DISK_STATUS_ICON_NORMAL : DISK_STATUS_ICON_WARNING;
    } else if (computed == DISK_STATUS_ICON_ERROR && R >= 0 && R <= 2) {
        // Likewise a mask of exactly 1 lowers the error to a warning, while 0 or 3 keeps it.
        shownSmartState
            = *collected == kLevelTemperatureError ? DISK_STATUS_ICON_WARNING : DISK_STATUS_ICON_ERROR;
    }
}

// ---------------------------------------------------------------- S.M.A.R.T. names

namespace {
// Pairs an attribute id with its name; the names are string literals, so a pointer to one stays
// valid for the whole run.
struct AttributeName
{
    unsigned char id;
    const char *name;
};

// This table is searched last, so an entry here is hidden when an SSD table names the same id. Id
// 5, for example, is "Retired_Block_Count" here but "Reallocated_Sectors_Count" for the vendor SSD
// kind.
const AttributeName kCommonNames[] = {
    { 1, "Raw_Read_Error_Rate" },
    { 2, "Throughput_Performance" },
    { 3, "Spin_Up_Time" },
    { 4, "Start_Stop_Count" },
    { 5, "Retired_Block_Count" },
    { 6, "Read_Channel_Margin" },
    { 7, "Seek_Error_Rate" },
    { 8, "Seek_Time_Performance" },
    { 9, "Power-On_Hours" },
    { 10, "Spin_Retry_Count" },
    { 11, "Calibration_Retry_Count" },
    { 12, "Power_Cycle_Count" },
    { 13, "Soft_Read_Error_Rate" },
    { 16, "Gas_Gauge" },
    { 100, "Gigabytes_Erased" },
    { 170, "Reserve_Block_Count" },
    { 171, "Program_Fail_Count" },
    { 172, "Erase_Fail_Count" },
    { 174, "Unexpected_Power_Loss" },
    { 175, "Program_Fail_Count_Chip" },
    { 176, "Erase_Fail_Count_Chip" },
    { 177, "Wear_Range_Delta" },
    { 178, "Used_Rsvd_Blk_Cnt_Chip" },
    { 179, "Used_Rsvd_Blk_Cnt_Tot" },
    { 180, "Unused_Rsvd_Blk_Cnt_Tot" },
    { 181, "Program_Fail_Count" },
    { 182, "Erase_Fail_Count" },
    { 183, "Runtime_Bad_Block" },
    { 184, "End-to-End_Error" },
    { 187, "Reported_Uncorrect_Error" },
    { 188, "Command_Timeout" },
    { 189, "High_Fly_Writes" },
    { 190, "Airflow_Temperature_Cel" },
    { 191, "G-Sense_Error_Rate" },
    { 192, "Power-Off_Retract_Count" },
    { 193, "Load_Cycle_Count" },
    { 194, "Temperature_Celsius" },
    { 195, "ECC_On-The-Fly_Error" },
    { 196, "Reallocated_Event_Count" },
    { 197, "Current_Pending_Sector" },
    { 198, "Uncorrectable_Sector_Count" },
    { 199, "SATA_R-Error_Count" },
    { 200, "Multi_Zone_Error_Rate" },
    { 201, "Soft_Read_Error_Rate" },
    { 202, "Data_Address_Mark_Errs" },
    { 203, "Run_Out_Cancel" },
    { 204, "Soft_ECC_Correction" },
    { 205, "Thermal_Asperity_Rate" },
    { 206, "Flying_Height" },
    { 207, "Spin_High_Current" },
    { 208, "Spin_Buzz" },
    { 209, "Offline_Seek_Performnce" },
    { 220, "Disk_Shift" },
    { 221, "G-Sense_Error_Rate" },
    { 222, "Loaded_Hours" },
    { 223, "Load_Retry_Count" },
    { 224, "Load_Friction" },
    { 225, "Load_Cycle_Count" },
    { 226, "Load-in_Time" },
    { 227, "Torq-amp_Count" },
    { 228, "Power-off_Retract_Count" },
    { 230, "Drive_Protection_Status" },
    { 231, "SSD_Life_Left" },
    { 232, "Available_Reservd_Space" },
    { 233, "Media_Wearout_Indicator" },
    { 235, "Power_Fail_Backup_Health" },
    { 240, "Head_Flying_Hours" },
    { 241, "Total_LBA_Written" },
    { 242, "Total_LBA_Read" },
    { 250, "Read_Error_Retry_Rate" },
    { 254, "Free_Fall_Sensor" },
};

// The vendor's own SSD kind names these ids differently.
const AttributeName kVendorSsdNames[] = {
    { 1, "Read_Error_Rate" },
    { 5, "Reallocated_Sectors_Count" },
    { 175, "Program_Fail_Count_In_Worst_Die" },
    { 176, "Erase_Fail_Count_In_Worst_Die" },
    { 177, "Total_Wear_Level_Count" },
    { 178, "Runtime_Invalid_Block_Count" },
    { 181, "Total_Program_Fail_Count" },
    { 182, "Total_Erase_Fail_Count" },
    { 187, "Uncorrectable_Error_Count" },
    { 194, "Controlled_Temperature" },
    { 195, "Hardware_ECC_Recovered" },
    { 197, "Current_Pending_Sector_Count" },
    { 198, "Uncorrectable_Error_Count_Off-Line" },
    { 199, "Ultra_Dma_CRC_Error_Count" },
    { 225, "Total_LBAs_Written_(32MB)" },
    { 241, "Total_LBA_Written_(32MB)" },
    { 242, "Total_LBA_Read_(32MB)" },
    // named for the vendor's SSD kind only
    { 160, "Uncorrectable_Sectors_Count_When_Read/Write" },
    { 161, "Number_Of_Valid_Spare_Blocks" },
    { 163, "Number_Of_Initial_Invalid_Blocks" },
    { 164, "Total_Erase_Count" },
    { 165, "Maximum_Erase_Count" },
    { 166, "Minimum_Erase_Count" },
    { 167, "Average_Erase_Count" },
    { 168, "Max_Erase_Count_Of_Spec" },
    { 169, "Remain_Life_(percentage)" },
    { 245, "Flash_Write_Sector_Count" },
    { 234, "Vendor_Specific" },
};

// Named for both SSD kinds only.
const AttributeName kSsdNames[] = {
    { 173, "SSD_Wear_Leveling_Count" }, { 210, "Successful_RAIN_Recovery_Count" },
    { 243, "Total_Bytes_Written" },     { 246, "Cumulative_Host_Sectors_Written" },
    { 247, "Host_Program_Page_Count" }, { 248, "FTL_Program_Page_Count" },
    { 249, "Total_NAND_Writes" },       { 252, "Newly_Added_Bad_Flash_Block" },
};

// Id 234 has a different name for each SSD kind and is absent from the common table, so other
// kinds get "Unknown_Attribute" for it.
const AttributeName kGenericSsdNames[] = { { 234, "Thermal_Throttle_Status" } };

// Scans linearly and returns the first match, so a repeated id within one table would never be
// reached. A null result tells the caller to try the next table.
template<size_t N> const char *lookup(const AttributeName (&table)[N], unsigned char id)
{
    for (const AttributeName &entry : table) {
        if (entry.id == id)
            return entry.name;
    }
    return nullptr;
}
} // namespace

// Goes from the most specific table to the most general. Id 173 with the generic SSD kind misses
// in kGenericSsdNames and is found in kSsdNames; with a kind that is not an SSD it ends as
// "Unknown_Attribute".
QString RuriRerUtils::getSMARTAttrName(unsigned char id, RURIRER_VENDOR_PRODUCT kind) const
{
    const char *name = nullptr;
    if (kind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD)
        name = lookup(kVendorSsdNames, id);
    else if (kind == RURIRER_VENDOR_PRODUCT_SSD)
        name = lookup(kGenericSsdNames, id);
    // The shared SSD names are tried only after the kind's own table has missed, so they cannot
    // override it.
    if (!name && (kind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD || kind == RURIRER_VENDOR_PRODUCT_SSD))
        name = lookup(kSsdNames, id);
    if (!name)
        name = lookup(kCommonNames, id);
    return QString::fromLatin1(name ? name : "Unknown_Attribute");
}

// Writes at most width - 1 characters of the model, with a vendor name in front when the first two
// characters are a known prefix. The out buffer must hold at least width bytes.
void RuriRerUtils::getDiskModelName(char *model, unsigned char *out, int width) const
{
    if (!out || width <= 0)
        return;
    // Clearing the whole buffer gives an empty string for a missing model and supplies the
    // terminator for the copy below.
    memset(out, 0, size_t(width));
    if (!model || model[0] == '\0')
        return;
    static const QHash<QByteArray, QByteArray> vendors = {
        { "CT", "Crucial" }, { "DK", "Hitachi" }, { "HD", "Hitachi" },   { "HT", "Hitachi" },
        { "IC", "Hitachi" }, { "ST", "Seagate" }, { "TS", "Transcend" },
    };
    // The length is found by scanning for the terminator, so model must be null-terminated.
    QByteArray text(model);
    const QByteArray vendor = vendors.value(text.left(2));
    // A known prefix keeps its place in the text: "ST1000" becomes "Seagate ST1000". Otherwise the
    // underscore at index 7 of "Crucial_" turns into a space.
    if (!vendor.isEmpty())
        text = vendor + ' ' + text;
    else if (text.startsWith("Crucial_"))
        text[7] = ' ';
    // One byte is held back for the terminator: with a width of 8, "Seagate ST1000" is cut to
    // "Seagate".
    const int length = qMin(text.size(), width - 1);
    memcpy(out, text.constData(), size_t(length));
}
