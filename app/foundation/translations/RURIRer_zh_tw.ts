<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>您的使用者 %1 無法開啟 %2，即存取橋接晶片所用的裝置：只有 root 和「%3」群組的成員可以開啟它。請將您的使用者加入該群組並重新登入：
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>您的使用者 %1 無法開啟 %2，即存取橋接晶片所用的裝置：只有 %3 可以開啟它。請確認您的使用者可以開啟 /dev/sg 裝置。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor 無法存取機殼的橋接晶片。%1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor 無法存取機殼的橋接晶片：SCSI 通用驅動程式 (sg) 無法使用。請載入核心模組「sg」，並確認您的使用者可以開啟 /dev/sg 裝置。</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 拒絕了新的警示音設定。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>若要在此畫面設定提示音，裝置的硬體提示音開關必須設為「On」。</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>開啟或關閉提示音。</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>編輯提示音設定</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>兩台裝置以同一機殼的身分回應</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>網路連線 %1 上的一台裝置以網路連線 %3 上機殼的身分（MAC 位址 %2）回應。Zelk Halvenor 會繼續使用 %3 上的機殼，不會將該裝置視為此機殼。請檢查 %1 上連接了什麼。</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>網路連線 %1 上的一台裝置以網路連線 %3 上機殼的身分（序號 %2）回應。Zelk Halvenor 會繼續使用 %3 上的機殼，不會將該裝置視為此機殼。請檢查 %1 上連接了什麼。</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID 群組</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>未加密的 HTTP 僅用於本電腦。</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>未設定更新伺服器。</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>回應大於 %n 位元組。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>只有一顆磁碟時可選擇單磁碟。單磁碟模式不是 RAID，不提供任何磁碟故障保護。
此 RAID 類型應搭配資料備份計畫使用。</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>有兩顆以上磁碟時可選擇 RAID 0。可使用全部磁碟容量，但不提供任何磁碟故障保護。</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>有兩顆磁碟時可選擇 RAID 1。可防護一顆磁碟故障。
只有兩顆磁碟時應使用 RAID 1。</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>有兩顆以上磁碟時可選擇 JBOD。可使用全部磁碟容量，但不提供磁碟故障保護，也不提升效能。</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>有三顆磁碟時可選擇 RAID 5。可防護一顆磁碟故障。
建議將 RAID 5 用於備份。它兼具磁碟故障保護、大容量與較高的讀取效能。</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>有四顆磁碟時可選擇 RAID 6。可防護兩顆磁碟故障。
 建議將 RAID 6 用於企業與一般儲存。它提供很高的磁碟故障保護與讀取效能。</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>有 4 顆磁碟時可選擇 RAID 10。每兩顆磁碟以 RAID 1 配對以防護故障。
建議將 RAID 10 用於應用程式或資料庫儲存。您將失去一半的總儲存空間，換取很高的故障保護與最佳化的寫入效能。</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>選擇一顆磁碟</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>為 JBOD 至少選擇 2 顆磁碟</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>為 RAID 0 至少選擇 2 顆磁碟</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>為 RAID 1 選擇 2 顆磁碟</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>為 RAID 5 至少選擇 3 顆磁碟</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>為 RAID 6 至少選擇 4 顆磁碟</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>為 RAID 10 選擇 4 顆磁碟</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- 選擇磁碟 -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>建立 RAID 群組</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>磁碟數量不足，無法建立 RAID 群組。請在機殼中加入新磁碟並更換異常磁碟。</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>只能建立一個 RAID 群組。</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID 類型：</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>磁碟：</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>重新同步優先順序：</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>備用磁碟：</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD 預留空間：</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>在 SSD 上預留空間可提升寫入效能並延長磁碟壽命。如需詳細資訊，請按一下&lt;a href=%1&gt;這裡&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>RAID 0 或 JBOD 不支援 SSD 預留空間。</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>預留空間：</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>深入瞭解：模式開關設定</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>服務優先（低速）</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>預設（中速）</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>重新同步優先（高速）</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>有效範圍為 1-%1%。此值之後無法調高。</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>備用磁碟會自動取代 RAID 群組中的故障磁碟。</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>深入瞭解：模式開關位置</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>外接 RAID 機殼中的磁碟未全部使用</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>有一顆或多顆磁碟未選入外接 RAID 群組。在重新設定之前，這些磁碟將設為機殼備用磁碟，無法單獨使用。是否繼續？</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>扣除系統預留空間後，所選磁碟只能提供 %1 的儲存空間。</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>預估容量小於儲存集區允許的最小容量（%1）。請選擇其他磁碟組合。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>所選磁碟上的所有資料都將被刪除。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID 等級</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>成員磁碟</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>重新同步優先順序</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>備用磁碟資訊</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>備用磁碟</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD 預留空間</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>預留空間</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>沒有 RAID 群組</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID 群組</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>變更 %1 上 RAID 群組 %2 的 SSD 預留空間期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示新的百分比。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>變更 %1 上 RAID 群組 %2 的 SSD 預留空間期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示原來的百分比。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>變更 %1 的備用磁碟期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示新的備用磁碟。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>變更 %1 的備用磁碟期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼未顯示全部變更。請查看其備用磁碟並再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>變更 %1 的警示音設定期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示新的設定。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>變更 %1 的警示音設定期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示原來的設定。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>變更 %1 的風扇模式期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示新的風扇模式。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>變更 %1 的風扇模式期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示原來的風扇模式。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>變更 %1 的警告溫度臨界值期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示新的臨界值。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>變更 %1 的警告溫度臨界值期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示原來的臨界值。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>變更 %1 的一致性檢查排程期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示新的排程。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>變更 %1 的一致性檢查排程期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示原來的排程。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor 在向 %1 套用新設定時結束，而該裝置沒有回應。不確定機殼是否已接受這些設定：請查看其設定。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>重新命名 %1 期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示其新名稱 %2。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>重新命名 %1 期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示其舊名稱。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>變更 %2 上 RAID 群組 %1 的重新同步優先順序期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示了新的優先順序。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>變更 %2 上 RAID 群組 %1 的重新同步優先順序期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示原來的優先順序。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor 在設定 %1 的 RAID 群組時結束。不確定機箱是否已完成變更：請檢查其 RAID 群組。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>擴充 %1 上的 RAID 群組 %2期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示該擴充。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>擴充 %1 上的 RAID 群組 %2期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼顯示的 RAID 群組仍是原樣。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>移轉 %1 上的 RAID 群組 %2期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示該移轉。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>移轉 %1 上的 RAID 群組 %2期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼顯示的 RAID 群組仍是原樣。請再試一次。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>在 %1 上建立 RAID 群組期間 Zelk Halvenor 服務已停止。服務現已重新執行，機殼顯示了新的 RAID 群組。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>在 %1 上建立 RAID 群組期間 Zelk Halvenor 服務已停止。服務現已重新執行，但機殼未顯示新的 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 已重新連接，顯示新的 RAID 群組。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 已重新連接，但未顯示新的 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 已重新回應，顯示新的 RAID 群組。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 已重新回應，但未顯示新的 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>在 %1 上建立 RAID 群組期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示了新的 RAID 群組。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>在 %1 上建立 RAID 群組期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼未顯示新的 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>移除 %1 的 RAID 群組期間 Zelk Halvenor 服務已停止。服務現已重新執行，機殼顯示該 RAID 群組已移除。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>移除 %1 的 RAID 群組期間 Zelk Halvenor 服務已停止。服務現已重新執行，但機殼仍顯示該 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 已重新連接，顯示 RAID 群組已被移除。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 已重新連接，但仍顯示該 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 已重新回應，顯示 RAID 群組已被移除。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 已重新回應，但仍顯示該 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>移除 %1 的 RAID 群組期間 Zelk Halvenor 已結束。現已重新讀取機殼，機殼顯示該 RAID 群組已移除。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>移除 %1 的 RAID 群組期間 Zelk Halvenor 已結束。現已重新讀取機殼，但機殼仍顯示該 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 已重新回應，但不確定它是否已接受新設定：請查看其設定。</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 已重新回應，但不確定它是否已完成變更：請檢查其 RAID 群組。</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 沒有回應，因此尚不確定它是否已完成變更。機殼重新回應後，會立即在此告知您。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 已重新回應，顯示其新名稱 %2。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 已重新回應，但仍顯示其舊名稱。請再試一次。</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 已重新回應，顯示 RAID 群組 %1 的新重新同步優先順序。</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 已重新回應，但仍顯示 RAID 群組 %1 原來的重新同步優先順序。請再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 已重新回應，顯示 RAID 群組 %2 的新 SSD 預留空間。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 已重新回應，但仍顯示 RAID 群組 %2 原來的 SSD 預留空間。請再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 已重新回應，但顯示的 RAID 群組 %2 仍是原樣。請再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 已重新回應，顯示 RAID 群組 %2 的擴充。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 已重新回應，顯示 RAID 群組 %2 的移轉。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 已重新回應，顯示新的備用磁碟。</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 已重新回應，但未顯示全部變更。請查看其備用磁碟並再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 已重新回應，顯示新的設定。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 已重新回應，但仍顯示原來的設定。請再試一次。</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>型號：</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>為裝置設定自訂名稱，方便辨識。</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>名稱須由下列字元組成，長度為 1-14 個字元：A-Z、a-z、0-9、-（連字號）。</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>重新命名裝置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>由於無法連線到機箱，%1 的名稱未變更。</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>由於機箱拒絕了新名稱，%1 的名稱未變更。</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>容量：%1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD 與 HDD 不能用於同一個 RAID 群組</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>RAID 群組只能包含同一類型的磁碟（全部為 HDD 或全部為 SSD）。請重新選擇磁碟。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> （容量：%1）</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 資訊：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>匯流排類型：</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>通電時數：</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>主機總寫入量：</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>NAND 總寫入量：</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>預估剩餘壽命：</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>更多資訊</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>製造商 / 型號</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID 群組 / 備用磁碟</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>顯示：</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>所有磁碟</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>已安裝磁碟：&lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>下列 Zelk RAID 裝置中安裝了 PXA 外接 RAID 介面卡：
裝置：%1（%2）
磁碟：%3
不支援此設定。PXA RAID 介面卡必須安裝在電腦或 NAS 中。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>外接 RAID 裝置設定不相容</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>掃描磁碟壞軌</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>確定要停止掃描磁碟壞軌嗎？</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>這可能需要很長時間。是否繼續？</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>啟用 SSD Trim？</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>已啟用 SSD Trim。</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>預估剩餘壽命是由磁碟韌體依製造商方法計算的數值。當數值降至 0 時，應更換磁碟。

此資訊僅適用於 SSD。</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim 會清理磁碟上已刪除的資料區塊，以維持 SSD 的寫入效能。</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>停止掃描</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>掃描壞軌</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T. 輪詢時間：%n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID 群組 %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>專用備用磁碟</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>機殼備用磁碟</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>磁碟 %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>正在掃描壞軌...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. 輪詢時間</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3，共 %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>下載已停滯。</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>下載位址並未指向本程式可用的檔案。</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>下載使用 HTTPS。</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>下載已取消。</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>無法寫入下載的檔案。</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>伺服器回應 %1。</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>下載的檔案大小不正確。</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下載的檔案已損毀。</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>無法儲存 %1。</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>下載已停止，未完成的檔案已刪除：檔案大於 %1，而沒有任何套件有這麼大。</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>下載已停止，未完成的檔案已刪除：伺服器傳送的資料超過了它宣告的長度。</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>伺服器以未要求的編碼 (%1) 傳送了檔案。</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>磁碟 %1：錯誤</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>磁碟 %1：警告</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>磁碟 %1：良好</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>磁碟 %1：空</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>磁碟插槽</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>機殼</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>機殼資訊</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>系統記錄</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>沒有可顯示的資料</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>頁</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>顯示項目：%1-%2，總計：%3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>無法將事件記錄儲存至 %1。
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>無法清除系統記錄。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>無法取得最新韌體版本。</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>無法檢查韌體更新。沒有可用的網路連線。</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>請連上網際網路以檢查最新韌體，或使用本機檔案手動更新。</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>有新韌體可用。</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>卸載磁碟區並重新啟動機殼以完成更新</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>正在檢查最新韌體版本...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>已安裝最新韌體版本。</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>目前韌體版本：</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>最新韌體版本：</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>更新方式：</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>自動安裝最新韌體版本</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>選擇本機韌體檔案：</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>下載偵錯記錄</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>請前往 </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> 手動下載韌體更新</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>選擇韌體檔案</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>韌體檔案 (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>無法開啟韌體檔案。</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>無法降級韌體。</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>新韌體已寫入機殼。若要啟動新韌體，請卸載所有磁碟區，然後重新啟動機殼。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>韌體檔案</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>無法連線至更新伺服器。</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>更新伺服器：%1。您可以使用本機檔案手動更新。</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>無法將已安裝的韌體版本與最新發行的版本進行比較。</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>檔案名稱「%1」與 %2 不相符。韌體檔案的名稱包含其適用的型號；請使用發佈時的原始檔案名稱。</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>下載的韌體不是更新伺服器列出的最新版本。未安裝任何內容。</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>此韌體檔案適用於 %1，無法安裝到 %2 上。未傳送任何內容至機殼。</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>無法讀取已安裝韌體的版本。</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>無法檢查最新韌體版本。</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>請重新檢查，或使用本機檔案手動更新。</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>尚未檢查最新韌體版本。</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>請立即檢查，或使用本機檔案手動更新。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>此機殼上次的韌體更新未完成。</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>更新韌體時機殼已中斷連線。請重新更新韌體。</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 系列</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>如需詳細資訊，請從 %1 下載使用者指南。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型號：</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>選擇外接 RAID 裝置型號以檢視其所有模式開關位置。</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>模式開關位置</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>您要安裝的韌體比目前安裝的版本舊。降級韌體可能導致資料遺失或損毀，部分功能可能無法使用。

降級前請務必備份裝置上的所有資料。Zelk 對此操作造成的任何資料遺失或其他損害概不負責。</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>我已閱讀以上內容，並瞭解降級韌體的風險。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>韌體降級警告</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 拒絕了新的風扇模式。</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>風扇模式：</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>設為自動時，風扇轉速會依裝置內部溫度自動調整。</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>設定風扇模式</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID 群組已降級：其中一顆磁碟遺失或失效。請在該位置裝入一顆正常的磁碟，等待 RAID 群組重建完成後再試一次。</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID 群組正在重建。請等待重建完成後再試一次。</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID 群組已失效：無法再變更。</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>所選 RAID 群組的工作仍在執行中。請等待工作完成後再試一次。</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>機殼回報了 Zelk Halvenor 無法識別的 RAID 群組狀態：在其狀態重新得知之前，無法變更此群組。</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>裝置初始化可能需要很長時間，實際時間取決於所安裝磁碟的大小。</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>部分磁碟先前安裝在 KV-CT 中：
- 按一下「初始化裝置」可將 KV-CT 重設為預設值並刪除磁碟上的所有資料。
- 按一下「還原儲存設定」可還原儲存設定（不含裝置設定），且不刪除磁碟上的資料。</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>初始化失敗。請再試一次。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>未偵測到磁碟。請安裝一顆或多顆磁碟以初始化裝置。</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>初始化裝置</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>還原儲存設定</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>按一下「初始化裝置」開始使用 %1。</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>機殼未初始化</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 未回答其磁碟上的儲存設定能否還原。Zelk Halvenor 會再次詢問。
- 按一下「初始化裝置」可將 KV-CT 重設為預設值並刪除磁碟上的所有資料。
- 按一下「還原儲存設定」可還原儲存設定（不含裝置設定），且不刪除磁碟上的資料。</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;深入瞭解：模式開關位置&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>製造商 / 型號：</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>磁碟類型：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID 群組：</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 資訊：</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>匯流排類型：</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>預估剩餘壽命：</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>磁碟 %1 資訊</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;錯誤&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;警告&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;良好&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 轉/分</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>機殼健康狀態：</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>製造商：</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>機殼型號：</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序號：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>匯流排類型：</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>系統溫度：</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>系統風扇轉速：</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>系統風扇 %1 轉速：</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU 風扇轉速：</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>風扇模式：</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 資訊</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>中文(繁體)</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>zh_TW</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>正在定位機殼</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>正在定位 %1（序號 %2）...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>在您按下「停止」之前，磁碟機指示燈會閃爍，機殼會發出嗶聲。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>選擇裝置：</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 連線</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID 概覽</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>您可以按一下「 + Storage」建立 RAID 群組，或將單一磁碟格式化後作為儲存空間使用。</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID
設定</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>磁碟
資訊</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>備用磁碟
設定</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>韌體
資訊</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>開放原始碼 &amp;&amp; 第三方軟體</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>快速入門</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>模式開關位置</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>序號：%1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 群組 %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>磁碟概覽</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>單一磁碟 %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>編輯警示</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>卸載磁碟區</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>關於 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失效</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>降級</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>無法辨識</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>外接 RAID 裝置包含兩個已降級的 RAID 1 群組。若要重建其中一個群組，請中斷 RAID 裝置的連線，然後將其中一部磁碟機更換為新的磁碟機。</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>如果主機裝置停止為 %1 供電，RAID 重建將暫停，直到恢復供電。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>當 USB 線從機殼上拔除，或主機進入休眠、待命或睡眠狀態時，%1 將進入睡眠模式並暫停 RAID 重建。
%1 結束睡眠模式後將繼續 RAID 重建。</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 重建</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>機殼</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔線</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>無回應</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 群組 %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>開放原始碼 &amp;&amp; 第三方軟體</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>快速入門</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>模式開關位置</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>使用者指南</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>找不到裝置</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>請確認外接儲存裝置已開機並連接到電腦。如果電腦無法偵測到裝置，請中斷裝置與電腦的連線後再重新連接。您也可以關閉裝置電源，拔除並重新插上裝置的電源線，然後再次開機。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor 服務已停止，因此無法存取透過 USB 連接的機殼。服務恢復執行後，它們會重新顯示。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor 無法為其服務建立連線（%1），因此無法存取透過 USB 連接的機殼。請檢查服務是否已安裝，以及您是否為「%2」群組的成員（加入該群組後請登出並重新登入），然後重新啟動 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>您的使用者帳戶無權使用 Zelk Halvenor 服務，因此無法存取透過 USB 連接的機殼。請要求管理員將您加入「%1」群組，然後登出並重新登入。</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>具有自身控制器的機殼（KV-514CT、KV-516CT、KV-518CT、KV-518DT）會透過其網路連線被找到：請檢查與其相連的 Thunderbolt 或 USB 網路連線是否已啟用，以及防火牆是否允許該連線上 UDP 連接埠 8097 的傳入流量。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor 服務正由另一位使用者的 Zelk Halvenor 使用中，因此暫時無法存取透過 USB 連接的機殼。服務空閒後，它們會立即顯示。</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>一個具有自身控制器的機殼在 %1 回應，但拒絕了 Zelk Halvenor 的密碼，因此無法顯示。%2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>正在讀取透過 USB 連接的機殼...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>無法連線到 %1，因此不知道它是否已套用新設定。</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>重新同步優先順序</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>重新同步優先順序：</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>服務優先（低速）</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>預設（中速）</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>重新同步優先（高速）</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>由於無法連線到機箱，%2 上 RAID 群組 %1 的重新同步優先順序未變更。</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>由於機箱拒絕了變更，%2 上 RAID 群組 %1 的重新同步優先順序未變更。</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>在此程序完成之前，請勿關閉或中斷裝置、關閉主機或結束 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>正在更新韌體...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>正在移除 RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>正在建立 RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>此程序可能需要一些時間，實際時間取決於所建立 RAID 群組的大小。在此程序完成之前，請勿關閉或中斷裝置、關閉主機或結束 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>正在還原...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>初始化裝置失敗</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>還原儲存設定失敗</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>還原儲存設定</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>初始化裝置</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>韌體套件不適用於 %1，因此未寫入任何內容。機殼保留其目前的韌體，可以像以前一樣使用和重新啟動。</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 拒絕了韌體映像，因此未寫入任何內容。機殼保留其目前的韌體，可以像以前一樣使用和重新啟動。</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>韌體映像在向 %1 寫入任何內容之前即被拒絕。機殼保留其目前的韌體，可以像以前一樣使用和重新啟動。</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>%1 的韌體更新失敗。您必須重新更新韌體。在韌體成功更新之前，請勿重新啟動裝置。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor 無法存取 %1 的橋接晶片，因此未寫入任何內容。請確認機殼已連接，並且您的使用者可以開啟 /dev/sg 裝置（「disk」群組），然後再試一次。機殼保留其目前的韌體，可以像以前一樣使用和重新啟動。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>還原儲存設定期間，Zelk Halvenor 與 %1 的連線已中斷。機殼現已重新回應，顯示其儲存設定已還原。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>初始化期間，Zelk Halvenor 與 %1 的連線已中斷。機殼現已重新回應，顯示其已初始化。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>還原儲存設定期間，Zelk Halvenor 與 %1 的連線已中斷，因此尚不知道是否已還原。請確認機殼已連接並已開機，然後按一下「重新載入」重新尋找。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>初始化期間，Zelk Halvenor 與 %1 的連線已中斷，因此尚不知道是否已初始化。請確認機殼已連接並已開機，然後按一下「重新載入」重新尋找。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>還原儲存設定期間，Zelk Halvenor 與 %1 的連線已中斷。機殼現已重新回應，顯示其儲存設定未還原。請再試一次。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>初始化期間，Zelk Halvenor 與 %1 的連線已中斷。機殼現已重新回應，顯示其未初始化。請再試一次。</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 無法還原其儲存設定。請重新啟動機殼，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>無法初始化 %1。請檢查其磁碟狀態，取出異常磁碟，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 已重新回應，但新韌體未安裝：機殼保留其目前的韌體，可以像以前一樣使用和重新啟動。請重新更新韌體。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>更新韌體期間，Zelk Halvenor 與 %1 的連線已中斷，因此尚不知道新韌體是否已安裝。請確認機殼已連接並已開機，然後按一下「重新載入」：韌體頁面會顯示它執行的版本。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>更新韌體期間，Zelk Halvenor 與 %1 的連線已中斷。機殼現已重新回應，顯示新韌體已安裝。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>更新韌體期間，Zelk Halvenor 與 %1 的連線已中斷。機殼現已重新回應，正在執行新韌體 %2。</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>%1 的韌體已更新。</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>%1 的韌體已更新。它現在執行韌體 %2。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor 無法存取 %1 的橋接晶片，因此未寫入任何內容：機殼保留其目前的韌體，可以像以前一樣使用和重新啟動。%2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 在韌體更新後重新回應，但拒絕了 Zelk Halvenor 的密碼，因此 Zelk Halvenor 無法確定它執行的是哪個韌體。%2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 已還原儲存設定並重新啟動，但拒絕了 Zelk Halvenor 的密碼，因此 Zelk Halvenor 無法檢查或管理它。%2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 已初始化並重新啟動，但拒絕了 Zelk Halvenor 的密碼，因此 Zelk Halvenor 無法檢查或管理它。%2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>其管理員密碼已在別處變更。請使用變更密碼的工具將其改回，或參閱機殼的使用者指南了解如何重設其密碼，然後按一下「重新載入」。</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>無法連線 %1。Zelk Halvenor 正在等待它再次回應，之後會告知結果。</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>更新韌體時 %1 已中斷連線。更新已停止。</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>更新韌體時 %1 已中斷連線，因此更新未完成。請重新連接機殼：其韌體頁面將再次提供更新。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>正在重建...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <translation>RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>JBOD</source>
        <translation>JBOD</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 50</source>
        <translation>RAID 50</translation>
    </message>
    <message>
        <source>RAID 60</source>
        <translation>RAID 60</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單磁碟</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 連線</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>多個 Thunderbolt 連線</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>磁碟 %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>正在擴充...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>正在檢查一致性...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>正在移轉...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>正在同步...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>位元組</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>位元組</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>外接 RAID 裝置已連接。裝置：%1。</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>外接 RAID 裝置已中斷連線。裝置：%1。</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translation>Thunderbolt</translation>
    </message>
    <message>
        <source>Connected using bus type &quot;%2&quot;. Device: %1.</source>
        <translation>已透過匯流排類型「%2」連接。裝置：%1。</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>已開始更新外接 RAID 裝置韌體。裝置：%1。</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>外接 RAID 裝置韌體更新完成。裝置：%1，舊版本：%2，新版本：%3。</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>外接 RAID 裝置韌體更新完成。裝置：%1。</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>外接 RAID 裝置韌體更新失敗。裝置：%1，舊版本：%2，新版本：%3。</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>外接 RAID 裝置韌體更新失敗。裝置：%1。</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外接 RAID 群組重建完成。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>已開始重建外接 RAID 群組。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>外接 RAID 群組已失效。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>外接 RAID 群組重建失敗。RAID 群組：%1，裝置：%2。請檢查裝置與所有成員磁碟的狀態。</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>外接 RAID 群組已降級。RAID 群組：%1，裝置：%2。請檢查所有成員磁碟的狀態。</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>外接 RAID 群組已降級。RAID 群組：%1，裝置：%2。正在嘗試重建 RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>磁碟已連接。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>磁碟已中斷連線。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>磁碟故障。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>偵測到損壞的磁碟。請檢查磁碟錯誤。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>已開始建立外接 RAID 群組。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外接 RAID 群組建立完成。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>外接 RAID 群組建立失敗。RAID 群組：%1，裝置：%2。請檢查裝置與所有成員磁碟的狀態。</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>已開始移除外接 RAID 群組。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外接 RAID 群組移除完成。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外接 RAID 群組移除失敗。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>已為 RAID 群組指定專用備用磁碟。RAID 群組：%1，磁碟：%2，裝置：%3。</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>已取消 RAID 群組的專用備用磁碟指定。RAID 群組：%1，磁碟：%2，裝置：%3。</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>為 RAID 群組指定專用備用磁碟失敗。RAID 群組：%1，磁碟：%2，裝置：%3。</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>取消 RAID 群組的專用備用磁碟指定失敗。RAID 群組：%1，磁碟：%2，裝置：%3。</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>已開始掃描壞軌。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>掃描壞軌失敗。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>壞軌掃描完成。磁碟：%1，裝置：%3，偵測到的壞軌：%2。</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>已停止掃描壞軌。掃描已由使用者停止。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>已停止掃描壞軌。掃描已由使用者停止。磁碟：%1，裝置：%3，偵測到的壞軌：%2。</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>已變更外接 RAID 群組的重新同步優先順序。RAID 群組：%1，裝置：%2，新優先順序：%3。</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>磁碟狀態已恢復正常。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T. 輪詢時偵測到磁碟錯誤。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>磁碟溫度已低於警告門檻。磁碟：%2，裝置：%1。</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>磁碟溫度警告。磁碟：%2，裝置：%1，目前溫度：%3，警告門檻：%4。</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>已將警告溫度門檻設為 %1。裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>設定警告溫度門檻失敗。裝置：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>已將風扇轉速設為自動。裝置：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>已將風扇轉速設為高。裝置：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>已將風扇轉速設為低。裝置：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>已將風扇轉速設為中。裝置：%1。</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>設定風扇轉速失敗。裝置：%1。</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>已開始初始化外接 RAID 裝置。裝置：%1。</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>外接 RAID 裝置初始化完成。裝置：%1。</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>外接 RAID 裝置初始化失敗。裝置：%1。</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>已開始還原外接 RAID 裝置的儲存設定。裝置：%1。</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>外接 RAID 裝置的儲存設定還原完成。裝置：%1。</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>還原外接 RAID 裝置的儲存設定失敗。裝置：%1。</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>已啟用外接 RAID 機殼提示音。機殼：%1。</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>已停用外接 RAID 機殼提示音。機殼：%1。</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>已設定外接 RAID 機殼的自訂名稱。機殼：%1。</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>設定外接 RAID 機殼的自訂名稱失敗。機殼：%1。</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID 群組移轉完成。RAID 群組：%1，裝置：%2，新 RAID 類型：%3。</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>已開始移轉 RAID 群組。RAID 群組：%1，裝置：%2，新 RAID 類型：%3。</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>RAID 群組移轉失敗。RAID 群組：%1。裝置：%2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 群組擴充完成。RAID 群組：%1。裝置：%2。</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>已開始擴充 RAID 群組。RAID 群組：%1。裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 群組擴充失敗。RAID 群組：%1。裝置：%2。</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>已開始以逐一更換磁碟的方式擴充 RAID 群組。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>以逐一更換磁碟的方式擴充 RAID 群組失敗。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>以逐一更換磁碟的方式擴充 RAID 群組完成。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>已開始 RAID 群組一致性檢查。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>RAID 群組一致性檢查完成。RAID 群組：%1，已修復區塊：%2，裝置：%3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>已停止 RAID 群組一致性檢查。工作已由使用者停止。RAID 群組：%1，裝置：%2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 群組一致性檢查失敗。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>已開始復原 %1。RAID 群組：%2，裝置：%3。</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>%1 復原完成。RAID 群組：%2，裝置：%3。</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>復原 %1 失敗。RAID 群組：%2，裝置：%3。請檢查裝置與所有成員磁碟的狀態。</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>系統風扇錯誤。風扇：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>CPU 風扇錯誤。風扇：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>系統風扇運作正常。風扇：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU 風扇運作正常。風扇：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>外接 RAID 裝置溫度警告。溫度已超過門檻。裝置：%1，門檻：%2。</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>外接 RAID 裝置溫度已低於警告門檻。裝置：%1，門檻：%2。</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>風扇轉速已由硬體開關設為 %1。裝置：%2。</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>磁碟 %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>所有事件類型</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>輸入關鍵字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件類型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>清除系統記錄</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>確定要清除所有記錄訊息嗎？</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- 選擇磁碟 -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>設定 RAID 前請停止所有存取</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>建立或移除 RAID 群組時，外接 RAID 機殼會暫時中斷並重新連線。執行這些動作前，請停止對機殼的所有讀寫存取。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>若要使用 Zelk Halvenor 設定 RAID，請將裝置背面的模式開關設為「Software Control」。</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID 群組：</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID 群組</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID 一致性檢查</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>已用/總容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>單一磁碟：</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>無法辨識</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>下載成功</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>已成功下載偵錯記錄。</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>下載偵錯記錄失敗。請再試一次。</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>磁碟區已卸載</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>已安全卸載磁碟區 %1。</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>卸載磁碟區失敗</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>磁碟區「%1」正在使用中。請停止所有正在使用此磁碟區的程序，然後再試一次。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失效</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>降級</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>檢查 SATA 連接埠倍增器</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>若要在單一模式下偵測到介面卡的兩部磁碟機，主機的 SATA 控制器必須支援連接埠倍增器。您可能需要更新 SATA 控制器的驅動程式。</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>啟用 Zelk Halvenor 服務</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor 服務無法開啟機殼的磁碟。此服務僅為以 root 身分或以 /etc/zelk/halvdeskService.conf 中「AllowedGroups」所列群組（未設定時為「disk」）之一執行的程式提供服務。請將您的使用者加入此類群組，重新登入並重新啟動 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 更新</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>下載檔案失敗。</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID 正常)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID 失效)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID 降級)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID 正在重建...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>磁碟區 %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>開啟磁碟區：%1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>偵測到磁碟區 %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>正在下載 %1 裝置韌體</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>初始化裝置</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>還原儲存設定</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>磁碟上的所有資料都將被刪除。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>裝置將還原在磁碟上偵測到的儲存設定（不含裝置設定），且不刪除使用者資料。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>格式化 RAID 群組</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>已建立 RAID 群組「%1」。若要將此 RAID 群組格式化為磁碟，請使用桌面的&lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] 無法在此電腦上讀取資料</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>不明的檔案系統。

請使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟工具&lt;/a&gt;格式化磁碟。
警告：格式化將清除所有資料。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>外接 RAID 裝置設定不相容</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>下列 Zelk RAID 裝置中安裝了 PXA 外接 RAID 介面卡：
裝置：%1（%2）
磁碟：%3
不支援此設定。PXA RAID 介面卡必須安裝在電腦或 NAS 中。</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>偵測到尚未設定的外接 RAID 機殼</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>單一模式不具備 RAID 的磁碟故障保護與穩定性。是否立即在機殼上建立 RAID 群組？</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>格式化磁碟</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>若要使用此磁碟，必須使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟工具&lt;/a&gt;將其格式化。</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>已將磁碟指定為機殼備用磁碟。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>已取消磁碟的機殼備用磁碟指定。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>將磁碟指定為機殼備用磁碟失敗。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>取消磁碟的機殼備用磁碟指定失敗。磁碟：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>控制模式資訊</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID 群組</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>編輯 SSD 預留空間</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 的新版本已下載並驗證：
%2

要在資料夾中顯示此套件嗎？請使用系統的套件安裝程式安裝，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>外部 RAID 裝置拒絕了 Zelk Halvenor 的密碼。裝置：%1。</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>外接 RAID 群組回報了 Zelk Halvenor 無法識別的狀態。RAID 群組：%1，裝置：%2，狀態：%3。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID 狀態未知)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 的新版本已下載：
%2
無法驗證：版本說明既未提供其大小，也未提供其檢查碼。

要在資料夾中顯示此套件嗎？請使用系統的套件安裝程式安裝，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>變更外接 RAID 群組的 SSD 預留空間失敗。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>已將外接 RAID 群組的 SSD 預留空間變更為 %3%。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>已將外接 RAID 群組的 SSD 預留空間變更為 %3%，但釋出的空間無法加入其磁碟區。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 的新版本已下載：
%2
僅檢查了其大小，與版本說明一致。版本說明未提供檢查碼，因此無法驗證套件本身。

要在資料夾中顯示此套件嗎？請使用系統的套件安裝程式安裝，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>外部 RAID 裝置沒有回應。在它再次回應之前，其狀態不明。裝置：%1。</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>外部 RAID 裝置已再次回應。裝置：%1。</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>未回報</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>未回報名稱</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>未回報序號</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>未回報型號</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>已連接。未回報匯流排類型。裝置：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>風扇轉速已變更。未回報新的轉速。裝置：%1。</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>已開始復原 RAID 群組。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 群組復原完成。RAID 群組：%1，裝置：%2。</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>復原 RAID 群組失敗。RAID 群組：%1，裝置：%2。請檢查裝置與所有成員磁碟的狀態。</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>風扇轉速已由硬體開關變更。未回報新的轉速。裝置：%1。</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>機殼回報了事件 %1，此版本的 Zelk Halvenor 沒有它的說明。裝置：%2。</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>歡迎使用 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor 可協助您在電腦上管理 Zelk 外接 RAID 機殼。使用此工具，您可以設定 RAID 並監控磁碟，確保資料受到保護。</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID 設定</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>若要建立 RAID 群組，請按一下「+ RAID 群組」，然後選擇 RAID 類型與磁碟。KV-71/73 裝置的模式開關必須設為 Software Control 模式。RAID 群組設定可能因裝置型號而異。</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>注意：如果外接 RAID 裝置不支援 Software Control 模式，將不會顯示「+ RAID 群組」按鈕。</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>磁碟資訊</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>備用磁碟設定</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>您可以將磁碟指定為所有 RAID 群組的機殼備用磁碟，或指定為特定 RAID 群組的專用備用磁碟。如果 RAID 群組中的磁碟故障，系統會自動使用備用磁碟重建 RAID 群組。</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>注意：備用磁碟設定可能因裝置型號而異。</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>韌體資訊</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>此畫面顯示裝置上目前安裝的韌體版本。您可以選擇透過網際網路自動更新韌體，或手動更新。手動更新時，需從 Zelk 網站下載新的韌體檔案，然後上傳至 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>系統記錄</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>系統記錄會記下外接 RAID 機殼上發生的所有事件，協助疑難排解。您可以篩選與搜尋記錄訊息，並將所有訊息匯出為 CSV 檔案。</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>在此畫面中，您可以檢視磁碟基本資訊與每顆磁碟的狀態。按一下磁碟狀態可檢視更多詳細資訊，包括 S.M.A.R.T. 資訊。</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>快速入門</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>下次執行 %1 時是否顯示快速入門指南？</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>建立 RAID 群組</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>移除 RAID 群組</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID 擴充</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID 移轉</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>無法在 %1 上建立 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>無法從 %1 移除 RAID 群組。請再試一次。</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 未擴充 RAID 群組「%2」。請確認所選磁碟仍在機殼中、未被使用且狀態良好，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 未將 RAID 群組「%2」移轉為 %3。請確認所選磁碟仍在機殼中、未被使用且狀態良好，然後再試一次。</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>未建立 RAID 群組：%1 已有其 RAID 群組，而您只能建立一個 RAID 群組。</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>移除 RAID 群組時 %1 已中斷連線。請重新連接並檢查其 RAID 群組。</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>建立 RAID 群組時 %1 已中斷連線。請重新連接並檢查其 RAID 群組。</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor 未看到移除結束，但 %1 現在的 RAID 群組數量已改變。使用前請檢查其 RAID 群組。</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>格式化 RAID 群組</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>已在 %2 上建立 RAID 群組「%1」。若要將此 RAID 群組格式化為磁碟，請使用&lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟&lt;/a&gt;工具。</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 未將 RAID 群組「%2」移轉為 %3。</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 未擴充 RAID 群組「%2」。</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>在「Hardware Control」模式下，RAID 設定由裝置背面的模式開關決定。若要使用 Zelk Halvenor 設定 RAID 群組，請將模式開關設為「Software Control」。</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>在「Software Control」模式下，您可以使用 Zelk Halvenor 或 Kavo 設定 RAID。</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>格式化 RAID 群組</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>已建立 RAID 群組「%1」。若要將此 RAID 群組格式化為磁碟，請使用桌面的&lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] 無法讀取資料</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>不明的檔案系統。

請使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟工具&lt;/a&gt;格式化磁碟。
警告：格式化將清除所有資料。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>外接 RAID 裝置設定不相容</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>下列 Zelk RAID 裝置中安裝了 PXA 外接 RAID 介面卡：
裝置：%1（%2）
磁碟：%3
不支援此設定。PXA RAID 介面卡必須安裝在電腦或 NAS 中。</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>編輯 SSD 預留空間</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>移除 RAID 群組</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>深入瞭解：模式開關位置</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>注意：如果移除 RAID 群組後磁碟未自動從電腦系統中移除，請中斷外接 RAID 機殼的連線，然後重新連接。</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>我已閱讀以上內容，並瞭解磁碟上的所有資料都將被刪除。</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>移除 RAID 群組「%1」失敗。</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>格式化磁碟</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>若要使用此磁碟，必須使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁碟工具&lt;/a&gt;將其格式化。</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>偵測到尚未設定的外接 RAID 機殼</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>單一模式不具備 RAID 的磁碟故障保護與穩定性。是否立即在機殼上建立 RAID 群組？</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>開始 RAID 一致性檢查</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID 一致性檢查需要很長時間，執行期間儲存效能可能下降。此檢查可能會發現長期使用造成的磁碟問題。繼續之前，應備妥資料備份計畫。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 重建</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>如果主機裝置停止為 %1 供電，RAID 重建將暫停，直到恢復供電。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>當 USB 線從機殼上拔除，或主機進入休眠、待命或睡眠狀態時，%1 將進入睡眠模式並暫停 RAID 重建。</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 結束睡眠模式後將繼續 RAID 重建。</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>編輯重新同步優先順序</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID 擴充/移轉</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>指定備用磁碟</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>逐一更換磁碟</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>停止 RAID 一致性檢查</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID 一致性檢查</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID 群組 %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 群組 %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1（磁碟 %2）</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>備用碟：磁碟 %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>單一磁碟 %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>單一
磁碟 %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>單磁碟（磁碟 %1）</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>確定要移除 RAID 群組「%1」嗎？
RAID 群組中的所有資料都將被刪除。</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID 一致性檢查會掃描 RAID 5 或 RAID 6 群組的磁區，並自動嘗試修復故障磁區。</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID 一致性檢查排程</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>設定 RAID 一致性檢查排程</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>設定 RAID 一致性檢查排程失敗。請再試一次。</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>您可以依排程對所有 RAID 5 與 RAID 6 群組執行 RAID 一致性檢查。</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>您可以將成員磁碟更換為更大容量的磁碟，以提高 RAID 群組的最大儲存容量。</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID 群組：</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 類型：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1（磁碟 %2）</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>擴充容量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>逐一更換磁碟</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>製造商 / 型號</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>匯流排類型</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>正在重建...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>正在掃描壞軌...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>您可以更換此磁碟。</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>定位磁碟</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>請插入新磁碟。</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>請移除此磁碟。</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>無法對磁碟執行任何操作，或磁碟忙碌中。</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>取消更換磁碟</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>更換磁碟</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>磁碟指示燈正在閃爍。</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>停止閃爍</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>定位磁碟失敗。請再試一次。</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>擴充 RAID 群組容量可能需要很長時間。是否繼續？</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>成員磁碟</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>請保留此磁碟：RAID 群組已沒有備援。</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>請先更換已移除的磁碟。</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>此 RAID 群組沒有備援：其磁碟無法更換。</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一個資料夾。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 屬於其他使用者，無法取代。</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>儲存已取消。</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] 無法在此電腦上讀取資料</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>開放原始碼 &amp; 第三方軟體</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2：有新的韌體版本 (%1) 可用。</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 群組 %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>%3 有新版本 (%1.%2) 可用。</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>無法檢查更新。</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>磁碟區已卸載</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>外接 RAID 機殼「%1」上的所有磁碟區均已安全卸載。</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>卸載磁碟區失敗</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>一個或多個磁碟區正在使用中。請停止所有正在使用這些磁碟區的程序，然後再試一次。</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID 群組已降級。磁碟 %1 故障。請更換為相同型號與容量的新磁碟以重建群組。</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID 群組已降級。一顆或多顆磁碟已中斷連線。請重新連接磁碟以重建群組。</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID 群組已失效。磁碟 %1 故障。請更換磁碟以建立新的 RAID 群組。</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID 群組已失效。一顆或多顆磁碟已中斷連線。請安裝新磁碟以建立新的 RAID 群組。</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID 群組已失效。請安裝新磁碟以建立新的 RAID 群組。</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>如果主機裝置停止為 %1 供電，RAID 重建將暫停，直到恢復供電。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>當 USB 線從機殼上拔除，或主機進入休眠、待命或睡眠狀態時，%1 將進入睡眠模式並暫停 RAID 重建。
%1 結束睡眠模式後將繼續 RAID 重建。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>無法讀取事件記錄。已將其保留為
%1
並開始新的事件記錄。</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>另一個程式正在使用事件記錄
%1
使 Zelk Halvenor 無法寫入。新事件會被保留，並在該程式釋放記錄後立即寫入。</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>部分事件不在事件記錄中：在無法寫入記錄期間保存這些事件的檔案已損毀，或磁碟已滿。
遺失的事件：%1
其中第一個：%2 或之後</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>聯絡 Zelk 支援</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>無法連線至更新伺服器。</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>沒有可用的網路連線。</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>資料未儲存</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>無法卸載磁碟區「%1」：%2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor 無法在以下位置儲存記錄：
%1
磁碟可能已滿，或該資料夾或其中的某個檔案為唯讀。在問題解決之前，新的日誌行將會遺失；新的事件會保留在記憶體中，一有空間便立即儲存，除非 Zelk Halvenor 在此之前結束。先前已儲存的內容維持不變。</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>無法將偵錯記錄儲存為 %1。
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>此版本未提供適用於本系統的安裝程式。</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID 重建：%1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID 群組已降級。磁碟 %1 已中斷連線。請重新連接該磁碟以重建群組。</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID 群組已降級。磁碟 %1 已中斷連線。請重新連接這些磁碟以重建群組。</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>正在進行的韌體更新完成後，Zelk Halvenor 將會關閉。在此期間請勿關閉或拔除機箱。</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>%1 的韌體更新在機殼中斷連線前剛剛完成。機殼重新啟動後，新韌體才會執行。</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>在無法寫入事件記錄期間，Zelk Halvenor 不使用
%1
保存事件：該檔案並非 Zelk Halvenor 建立，因此保持原樣。在移除該檔案之前，此類事件僅在 Zelk Halvenor 執行期間保留。</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>設定未儲存</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor 無法寫入其設定檔
%1
該檔案或其資料夾可能為唯讀，或磁碟已滿。在此問題解決之前，現在變更的設定會在 Zelk Halvenor 結束時遺失，而下次啟動時將無法得知結束時正在進行的機殼變更。</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor 無法讀取其設定檔
%1
該檔案已保存為
%2
設定將從預設值重新開始。</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>開啟 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>結束 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>卸載磁碟區</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>開啟磁碟區</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>開啟磁碟</translation>
    </message>
</context>
<context>
    <name>RuriRerUtils</name>
    <message>
        <source>KB</source>
        <comment>size unit: 1000 bytes</comment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>size unit: 1000 KB</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>size unit: 1000 MB</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>size unit: 1000 GB</comment>
        <translation>TB</translation>
    </message>
</context>
<context>
    <name>SMARTInfo</name>
    <message>
        <source>S.M.A.R.T. Information</source>
        <translation>S.M.A.R.T. 資訊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>磁碟存取記錄 (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>目前速度</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前值</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>門檻</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>偵測到磁碟錯誤。應更換為相同型號與容量的新磁碟。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T. 屬性</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>在 SSD 上預留空間可提升寫入效能並延長磁碟壽命。如需詳細資訊，請按一下&lt;a href=%1&gt;這裡&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>總容量：</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>預留空間：</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>預留空間量之後無法調高。</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>編輯 SSD 預留空間</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>變更 SSD 預留空間失敗。請再試一次。</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>預留空間</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>%1 的 SSD 預留空間現為 %2%。</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>%1 的 SSD 預留空間現為 %2%，但釋出的空間無法加入其磁碟區。</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>變更 %1 的 SSD 預留空間失敗。%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>全球</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>深入瞭解</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>自動檢查工具程式與韌體更新</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>為遵守各地區的網際網路服務法規，Zelk 會依您所在的地區設定服務。請選擇您所在的地區，以確保良好的網際網路連線品質。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>選擇您所在的地區。</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>版本更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. 輪詢時間</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>指定檢查磁碟 S.M.A.R.T. 錯誤的頻率（分鐘）。允許的值：1-60。頻繁輪詢可能影響磁碟效能。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T. 輪詢時間：</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 已不再連線，因此未變更任何內容。</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID 群組 %1 已不在 %2 上，因此未變更任何內容。</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>開啟期間顯示的機殼或 RAID 群組已變更。未執行任何動作；請再試一次。</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>開啟期間 RAID 群組已變更，因此未執行任何動作。%1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>您選擇的磁碟 %1 已不在機殼中，因此未執行任何動作。請重新選擇磁碟。</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>您選擇的磁碟 %1 已不在機殼中，因此未執行任何動作。請重新選擇磁碟。</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>沒有可用的磁碟</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>沒有機殼備用磁碟</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>可用磁碟：%1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>機殼備用磁碟</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>將磁碟指定為所有 RAID 群組的機殼備用磁碟，或指定為特定 RAID 群組的專用備用磁碟。</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID 群組：</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>所有 RAID 群組</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID 群組 %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>專用備用磁碟</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 類型：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>設為</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>機殼備用磁碟</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>專用於 RAID 群組 %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>套用備用磁碟設定</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>沒有專用備用磁碟</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>成員磁碟</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>%1 對新備用磁碟設定的回應在途中遺失。機箱已再次回應：它已套用新設定。</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 未套用新的備用磁碟設定。備用磁碟頁面會顯示機箱保留的設定。</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>%1 的新備用磁碟設定未套用：已選取其他機殼。</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>確定要將新的 RAID 備用磁碟設定套用到 %1 嗎？</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>保護資料，擴充儲存</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 拒絕了新的警告溫度臨界值。</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>門檻必須介於 55%1C 與 69%1C 之間。</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>溫度門檻 (%1C)：</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>為裝置指定溫度門檻。溫度超過門檻時，裝置會發出嗶聲，健康狀態會變為「警告」。</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>裝置溫度門檻</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>警告溫度</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 更新</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>加入磁碟以擴充 RAID 群組容量，或移轉至其他 RAID 類型。</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>目前設定：</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>單磁碟（磁碟 %1）</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1（磁碟 %2）</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1（磁碟 %2）+ 專用備用磁碟（磁碟 %3）</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>容量：%1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>步驟 1。</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>步驟 2。</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>加入磁碟：</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>選擇 RAID 類型：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>之前：</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>之後：</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID 擴充/移轉</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID 擴充</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID 移轉</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>所選磁碟上的所有資料都將被刪除。此程序可能需要很長時間。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>要加入的磁碟</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>正在卸載...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在重新整理...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜尋...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>請稍候...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID 群組復原</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 已失效。如果磁碟被意外拔除，請重新插入磁碟，確認已偵測到，然後按一下「復原」。</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>如果磁碟故障且無法偵測或修復，則無法復原 RAID 群組。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>復原 RAID 群組失敗。請再次嘗試 RAID 復原，或安裝新磁碟以建立新的 RAID 群組。</translation>
    </message>
</context>
</TS>
