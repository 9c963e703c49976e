<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>ελληνικά</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update firmware. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove RAID group. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create RAID group. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the status of the disks, remove any abnormal disks from the device, and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to restore settings. Please restart your KV device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelk Halvenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected using bus type &quot;%2&quot;. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned disk as a enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned disk as a enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to assign disk as a enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unassign disk as a enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
