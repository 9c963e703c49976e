<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>您的用户 %1 无法打开 %2，即访问桥接芯片所用的设备：只有 root 和“%3”组的成员可以打开它。请将您的用户添加到该组并重新登录：
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>您的用户 %1 无法打开 %2，即访问桥接芯片所用的设备：只有 %3 可以打开它。请确认您的用户可以打开 /dev/sg 设备。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor 无法访问机箱的桥接芯片。%1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor 无法访问机箱的桥接芯片：SCSI 通用驱动程序 (sg) 不可用。请加载内核模块“sg”，并确保您的用户可以打开 /dev/sg 设备。</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 拒绝了新的警报音设置。</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>要在此界面配置提示音，设备的硬件提示音开关必须设为“On”。</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>打开或关闭提示音。</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>编辑提示音设置</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>两台设备以同一机箱的身份应答</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>网络连接 %1 上的一台设备以网络连接 %3 上机箱的身份（MAC 地址 %2）应答。Zelk Halvenor 继续使用 %3 上的机箱，不会将该设备当作此机箱。请检查 %1 上连接了什么。</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>网络连接 %1 上的一台设备以网络连接 %3 上机箱的身份（序列号 %2）应答。Zelk Halvenor 继续使用 %3 上的机箱，不会将该设备当作此机箱。请检查 %1 上连接了什么。</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID 组</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>未加密的 HTTP 仅用于本计算机。</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>未配置更新服务器。</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>响应大于 %n 字节。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>仅有一块磁盘时可选择单磁盘。单磁盘模式不是 RAID，不提供任何磁盘故障保护。
此 RAID 类型应配合数据备份方案使用。</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>有两块或以上磁盘时可选择 RAID 0。可使用全部磁盘容量，但不提供任何磁盘故障保护。</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>有两块磁盘时可选择 RAID 1。可防护一块磁盘故障。
仅有两块磁盘时应使用 RAID 1。</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>有两块或以上磁盘时可选择 JBOD。可使用全部磁盘容量，但不提供磁盘故障保护，也不提升性能。</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>有三块磁盘时可选择 RAID 5。可防护一块磁盘故障。
推荐将 RAID 5 用于备份。它兼具磁盘故障保护、大容量和较高的读取性能。</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>有四块磁盘时可选择 RAID 6。可防护两块磁盘故障。
 推荐将 RAID 6 用于企业和一般存储。它提供很高的磁盘故障保护和读取性能。</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>有 4 块磁盘时可选择 RAID 10。每两块磁盘以 RAID 1 配对以防护故障。
推荐将 RAID 10 用于应用程序或数据库存储。您将损失一半的总存储空间，换取很高的故障保护和优化的写入性能。</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>选择一块磁盘</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>为 JBOD 至少选择 2 块磁盘</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>为 RAID 0 至少选择 2 块磁盘</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>为 RAID 1 选择 2 块磁盘</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>为 RAID 5 至少选择 3 块磁盘</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>为 RAID 6 至少选择 4 块磁盘</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>为 RAID 10 选择 4 块磁盘</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- 选择磁盘 -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>创建 RAID 组</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>磁盘数量不足，无法创建 RAID 组。请在机箱中添加新磁盘并更换异常磁盘。</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>只能创建一个 RAID 组。</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID 类型：</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>磁盘：</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>重新同步优先级：</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>备用磁盘：</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD 预留空间：</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>在 SSD 上预留空间可提升写入性能并延长磁盘寿命。有关详细信息，请单击&lt;a href=%1&gt;此处&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>RAID 0 或 JBOD 不支持 SSD 预留空间。</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>预留空间：</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>了解更多：模式开关设置</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>服务优先（低速）</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>默认（中速）</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>重新同步优先（高速）</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>有效范围为 1-%1%。此值以后无法增大。</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>备用磁盘将自动替换 RAID 组中的故障磁盘。</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>了解更多：模式开关位置</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>外置 RAID 机箱中的磁盘未全部使用</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>有一块或多块磁盘未被选入外置 RAID 组。在重新配置之前，这些磁盘将被设为机箱备用磁盘，无法单独使用。是否继续？</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>扣除系统预留空间后，所选磁盘只能提供 %1 的存储空间。</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>估计容量小于存储池允许的最小容量（%1）。请选择其他磁盘组合。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>所选磁盘上的所有数据都将被删除。确定要继续吗？</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID 级别</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>成员磁盘</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>重新同步优先级</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>备用磁盘信息</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>备用磁盘</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD 预留空间</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>预留空间</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>没有 RAID 组</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID 组</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>更改 %1 上 RAID 组 %2 的 SSD 预留空间期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示新的百分比。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>更改 %1 上 RAID 组 %2 的 SSD 预留空间期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示原来的百分比。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>更改 %1 的备用磁盘期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示新的备用磁盘。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>更改 %1 的备用磁盘期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱未显示全部更改。请查看其备用磁盘并重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>更改 %1 的警报音设置期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示新的设置。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>更改 %1 的警报音设置期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示原来的设置。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>更改 %1 的风扇模式期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示新的风扇模式。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>更改 %1 的风扇模式期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示原来的风扇模式。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>更改 %1 的警告温度阈值期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示新的阈值。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>更改 %1 的警告温度阈值期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示原来的阈值。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>更改 %1 的一致性检查计划期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示新的计划。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>更改 %1 的一致性检查计划期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示原来的计划。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor 在向 %1 应用新设置时结束，而该设备没有响应。不知道机箱是否已接受这些设置：请查看其设置。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>重命名 %1 期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示其新名称 %2。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>重命名 %1 期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示其旧名称。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>更改 %2 上 RAID 组 %1 的重新同步优先级期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示了新的优先级。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>更改 %2 上 RAID 组 %1 的重新同步优先级期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示原来的优先级。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor 在配置 %1 的 RAID 组时结束。不知道机箱是否已完成更改：请查看其 RAID 组。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>扩展 %1 上的 RAID 组 %2期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示该扩展。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>扩展 %1 上的 RAID 组 %2期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱显示的 RAID 组仍是原样。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>迁移 %1 上的 RAID 组 %2期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示该迁移。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>迁移 %1 上的 RAID 组 %2期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱显示的 RAID 组仍是原样。请重试。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>在 %1 上创建 RAID 组期间 Zelk Halvenor 服务已停止。服务现已重新运行，机箱显示了新的 RAID 组。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>在 %1 上创建 RAID 组期间 Zelk Halvenor 服务已停止。服务现已重新运行，但机箱未显示新的 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 已重新连接，显示新的 RAID 组。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 已重新连接，但未显示新的 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 已重新响应，显示新的 RAID 组。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 已重新响应，但未显示新的 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>在 %1 上创建 RAID 组期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示了新的 RAID 组。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>在 %1 上创建 RAID 组期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱未显示新的 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>删除 %1 的 RAID 组期间 Zelk Halvenor 服务已停止。服务现已重新运行，机箱显示该 RAID 组已删除。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>删除 %1 的 RAID 组期间 Zelk Halvenor 服务已停止。服务现已重新运行，但机箱仍显示该 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 已重新连接，显示 RAID 组已被移除。</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 已重新连接，但仍显示该 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 已重新响应，显示 RAID 组已被移除。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 已重新响应，但仍显示该 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>删除 %1 的 RAID 组期间 Zelk Halvenor 已结束。现已重新读取机箱，机箱显示该 RAID 组已删除。</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>删除 %1 的 RAID 组期间 Zelk Halvenor 已结束。现已重新读取机箱，但机箱仍显示该 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 已重新响应，但不知道它是否已接受新设置：请查看其设置。</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 已重新响应，但不知道它是否已完成更改：请查看其 RAID 组。</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 未响应，因此尚不知道它是否已完成更改。机箱重新响应后，会立即在此处告知您。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 已重新响应，显示其新名称 %2。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 已重新响应，但仍显示其旧名称。请重试。</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 已重新响应，显示 RAID 组 %1 的新重新同步优先级。</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 已重新响应，但仍显示 RAID 组 %1 原来的重新同步优先级。请重试。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 已重新响应，显示 RAID 组 %2 的新 SSD 预留空间。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 已重新响应，但仍显示 RAID 组 %2 原来的 SSD 预留空间。请重试。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 已重新响应，但显示的 RAID 组 %2 仍是原样。请重试。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 已重新响应，显示 RAID 组 %2 的扩展。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 已重新响应，显示 RAID 组 %2 的迁移。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 已重新响应，显示新的备用磁盘。</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 已重新响应，但未显示全部更改。请查看其备用磁盘并重试。</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 已重新响应，显示新的设置。</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 已重新响应，但仍显示原来的设置。请重试。</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>为设备设置自定义名称，便于识别。</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>名称须由以下字符组成，长度为 1-14 个字符：A-Z、a-z、0-9、-（连字符）。</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>重命名设备</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>由于无法连接到机箱，%1 的名称未更改。</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>由于机箱拒绝了新名称，%1 的名称未更改。</translation>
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
        <translation>SSD 和 HDD 不能用于同一个 RAID 组</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>RAID 组只能包含同一类型的磁盘（全部为 HDD 或全部为 SSD）。请重新选择磁盘。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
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
        <translation>S.M.A.R.T. 信息：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>总线类型：</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>通电时间：</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>主机总写入量：</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>NAND 总写入量：</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>预计剩余寿命：</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>更多信息</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>制造商 / 型号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID 组 / 备用磁盘</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>所有磁盘</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>已安装磁盘：&lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>以下 Zelk RAID 设备中安装了 PXA 外置 RAID 适配器：
设备：%1（%2）
磁盘：%3
不支持此配置。PXA RAID 适配器必须安装在计算机或 NAS 中。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>外置 RAID 设备配置不兼容</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>扫描磁盘坏块</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>确定要停止扫描磁盘坏块吗？</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>这可能需要很长时间。是否继续？</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>启用 SSD Trim？</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>已启用 SSD Trim。</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>预计剩余寿命是由磁盘固件按制造商方法计算的值。当该值降至 0 时，应更换磁盘。

此信息仅适用于 SSD。</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim 会清理磁盘上已删除的数据块，以保持 SSD 的写入性能。</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>扫描坏块</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T. 轮询时间：%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>RAID 组 %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>专用备用磁盘</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>机箱备用磁盘</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>磁盘 %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>正在扫描坏块...(%1%)</translation>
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
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. 轮询时间</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>取消选择</translation>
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
        <translation>下载已停滞。</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>下载地址未指向本程序可用的文件。</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>下载使用 HTTPS。</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>无法写入下载的文件。</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>服务器返回 %1。</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>下载的文件大小不正确。</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>下载的文件已损坏。</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>无法保存 %1。</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>下载已停止，未完成的文件已删除：文件大于 %1，而没有任何软件包有这么大。</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>下载已停止，未完成的文件已删除：服务器发送的数据超过了它声明的长度。</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>服务器以未请求的编码 (%1) 发送了文件。</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>磁盘 %1：错误</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>磁盘 %1：警告</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>磁盘 %1：良好</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>磁盘 %1：空</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>磁盘插槽</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>机箱</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>机箱信息</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>没有可显示的数据</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>条</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>显示条目：%1-%2，总计：%3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>无法将事件日志保存到 %1。
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>无法清除系统日志。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>无法获取最新固件版本。</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>无法检查固件更新。没有可用的网络连接。</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>请连接互联网以检查最新固件，或使用本地文件手动更新。</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>有新固件可用。</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>卸载卷并重新启动机箱以完成更新</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>正在检查最新固件版本...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>已安装最新固件版本。</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>当前固件版本：</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>最新固件版本：</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>更新方式：</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>自动安装最新固件版本</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>选择本地固件文件：</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>下载调试日志</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>请访问 </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> 手动下载固件更新</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>选择固件文件</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>固件文件 (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>无法打开固件文件。</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>无法降级固件。</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>新固件已写入机箱。要启动新固件，请卸载所有卷，然后重新启动机箱。</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>固件文件</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>无法连接更新服务器。</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>更新服务器：%1。您可以使用本地文件手动更新。</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>无法将已安装的固件版本与最新发布的版本进行比较。</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>文件名“%1”与 %2 不匹配。固件文件的名称中包含其适用的型号；请使用发布时的原始文件名。</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>下载的固件不是更新服务器列出的最新版本。未安装任何内容。</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>此固件文件适用于 %1，无法安装到 %2 上。未向机箱发送任何内容。</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>无法读取已安装固件的版本。</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>无法检查最新固件版本。</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>请重新检查，或使用本地文件手动更新。</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>尚未检查最新固件版本。</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>请立即检查，或使用本地文件手动更新。</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>此机箱上次的固件更新未完成。</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>更新固件时机箱已断开连接。请重新更新固件。</translation>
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
        <translation>有关详细信息，请从 %1 下载用户指南。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>选择外置 RAID 设备型号以查看其所有模式开关位置。</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>模式开关位置</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>您要安装的固件比当前安装的版本旧。降级固件可能导致数据丢失或损坏，某些功能可能无法使用。

降级前请务必备份设备上的所有数据。Zelk 对此操作造成的任何数据丢失或其他损害概不负责。</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>我已阅读以上内容，并了解降级固件的风险。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>固件降级警告</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 拒绝了新的风扇模式。</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>风扇模式：</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>设为自动时，风扇转速会根据设备内部温度自动调整。</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>配置风扇模式</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID 组已降级：其中一块磁盘缺失或失效。请在该位置装入一块正常的磁盘，等待 RAID 组重建完成后重试。</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID 组正在重建。请等待重建完成后重试。</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID 组已失效：无法再更改。</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>所选 RAID 组的任务仍在运行。请等待任务完成后重试。</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>机箱报告了 Zelk Halvenor 无法识别的 RAID 组状态：在其状态重新可知之前，无法更改该组。</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>设备初始化可能需要很长时间，具体取决于所安装磁盘的大小。</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>部分磁盘之前安装在 KV-CT 中：
- 单击“初始化设备”可将 KV-CT 恢复为默认设置并删除磁盘上的所有数据。
- 单击“恢复存储配置”可恢复存储设置（不含设备设置），且不删除磁盘上的数据。</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>初始化失败。请重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>未检测到磁盘。请安装一块或多块磁盘以初始化设备。</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>初始化设备</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>恢复存储配置</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>单击“初始化设备”开始使用 %1。</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>机箱未初始化</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 未回答其磁盘上的存储配置能否恢复。Zelk Halvenor 会再次询问。
- 单击“初始化设备”可将 KV-CT 恢复为默认设置并删除磁盘上的所有数据。
- 单击“恢复存储配置”可恢复存储设置（不含设备设置），且不删除磁盘上的数据。</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;了解更多：模式开关位置&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>制造商 / 型号：</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>磁盘类型：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID 组：</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. 信息：</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>总线类型：</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>预计剩余寿命：</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>磁盘 %1 信息</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;错误&lt;/u&gt;</translation>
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
        <translation>磁盘 %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 转/分</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>机箱健康状况：</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>制造商：</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>机箱型号：</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>总线类型：</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>系统温度：</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>系统风扇转速：</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>系统风扇 %1 转速：</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU 风扇转速：</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>风扇模式：</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>zh_CN</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>正在定位机箱</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>正在定位 %1（序列号 %2）...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>在您按下“停止”之前，驱动器指示灯将闪烁，机箱将发出蜂鸣声。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>选择设备：</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 连接</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID 概览</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>您可以单击“ + Storage”创建 RAID 组，或将单个磁盘格式化后用作存储空间。</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID
配置</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>磁盘
信息</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>备用磁盘
设置</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>固件
信息</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>开源 &amp;&amp; 第三方软件</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>快速入门</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>模式开关位置</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>序列号：%1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 组 %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>磁盘概览</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>单独磁盘 %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>编辑警报</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>卸载卷</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>关于 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失效</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>无法识别</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>外置 RAID 设备包含两个已降级的 RAID 1 组。要重建其中一个组，请断开 RAID 设备，然后将其中一个驱动器更换为新驱动器。</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>如果主机设备停止为 %1 供电，RAID 重建将暂停，直至恢复供电。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>当 USB 线缆从机箱上断开，或主机进入休眠、待机或睡眠状态时，%1 将进入睡眠模式并暂停 RAID 重建。
%1 退出睡眠模式后将继续 RAID 重建。</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 重建</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>机箱</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>无响应</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 组 %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>开源 &amp;&amp; 第三方软件</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>快速入门</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>模式开关位置</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>请确保外置存储设备已开机并连接到计算机。如果计算机无法检测到设备，请断开设备与计算机的连接后再重新连接。也可以关闭设备电源，拔下并重新插上设备的电源线，然后再次开机。</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor 服务已停止，因此无法访问通过 USB 连接的机箱。服务恢复运行后，它们将重新显示。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor 无法为其服务创建连接（%1），因此无法访问通过 USB 连接的机箱。请检查服务是否已安装，以及您是否为“%2”组的成员（加入该组后请注销并重新登录），然后重新启动 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>您的用户帐户无权使用 Zelk Halvenor 服务，因此无法访问通过 USB 连接的机箱。请让管理员将您加入“%1”组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>带有自身控制器的机箱（KV-514CT、KV-516CT、KV-518CT、KV-518DT）通过其网络连接被发现：请检查与其相连的 Thunderbolt 或 USB 网络连接是否已启用，以及防火墙是否允许该连接上 UDP 端口 8097 的传入流量。</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor 服务正被另一位用户的 Zelk Halvenor 使用，因此暂时无法访问通过 USB 连接的机箱。服务空闲后，它们将立即显示。</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>一个带有自身控制器的机箱在 %1 响应，但拒绝了 Zelk Halvenor 的密码，因此无法显示。%2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>正在读取通过 USB 连接的机箱...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>无法连接到 %1，因此不知道它是否已应用新设置。</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>重新同步优先级</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>重新同步优先级：</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>服务优先（低速）</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>默认（中速）</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>重新同步优先（高速）</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>由于无法连接到机箱，%2 上 RAID 组 %1 的重新同步优先级未更改。</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>由于机箱拒绝了更改，%2 上 RAID 组 %1 的重新同步优先级未更改。</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>在此过程完成之前，请勿关闭或断开设备、关闭主机或退出 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>正在更新固件...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>正在删除 RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>正在创建 RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>此过程可能需要一些时间，具体取决于所创建 RAID 组的大小。在此过程完成之前，请勿关闭或断开设备、关闭主机或退出 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>正在恢复...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>初始化设备失败</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>恢复存储配置失败</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>恢复存储配置</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>初始化设备</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>固件包不适用于 %1，因此未写入任何内容。机箱保留其当前固件，可以像以前一样使用和重新启动。</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 拒绝了固件映像，因此未写入任何内容。机箱保留其当前固件，可以像以前一样使用和重新启动。</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>固件映像在向 %1 写入任何内容之前即被拒绝。机箱保留其当前固件，可以像以前一样使用和重新启动。</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>%1 的固件更新失败。您必须重新更新固件。在固件成功更新之前，请勿重新启动设备。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor 无法访问 %1 的桥接芯片，因此未写入任何内容。请确认机箱已连接，并且您的用户可以打开 /dev/sg 设备（“disk”组），然后重试。机箱保留其当前固件，可以像以前一样使用和重新启动。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>恢复存储配置期间，Zelk Halvenor 与 %1 的连接已断开。机箱现已重新响应，显示其存储配置已恢复。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>初始化期间，Zelk Halvenor 与 %1 的连接已断开。机箱现已重新响应，显示其已初始化。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>恢复存储配置期间，Zelk Halvenor 与 %1 的连接已断开，因此尚不知道是否已恢复。请确认机箱已连接并已开机，然后单击“重新加载”重新查找。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>初始化期间，Zelk Halvenor 与 %1 的连接已断开，因此尚不知道是否已初始化。请确认机箱已连接并已开机，然后单击“重新加载”重新查找。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>恢复存储配置期间，Zelk Halvenor 与 %1 的连接已断开。机箱现已重新响应，显示其存储配置未恢复。请重试。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>初始化期间，Zelk Halvenor 与 %1 的连接已断开。机箱现已重新响应，显示其未初始化。请重试。</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 无法恢复其存储配置。请重新启动机箱，然后重试。</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>无法初始化 %1。请检查其磁盘状态，取出异常磁盘，然后重试。</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 已重新响应，但新固件未安装：机箱保留其当前固件，可以像以前一样使用和重新启动。请重新更新固件。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>更新固件期间，Zelk Halvenor 与 %1 的连接已断开，因此尚不知道新固件是否已安装。请确认机箱已连接并已开机，然后单击“重新加载”：固件页面会显示它运行的版本。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>更新固件期间，Zelk Halvenor 与 %1 的连接已断开。机箱现已重新响应，显示新固件已安装。</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>更新固件期间，Zelk Halvenor 与 %1 的连接已断开。机箱现已重新响应，正在运行新固件 %2。</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>%1 的固件已更新。</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>%1 的固件已更新。它现在运行固件 %2。</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor 无法访问 %1 的桥接芯片，因此未写入任何内容：机箱保留其当前固件，可以像以前一样使用和重新启动。%2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 在固件更新后重新响应，但拒绝了 Zelk Halvenor 的密码，因此 Zelk Halvenor 无法确定它运行的是哪个固件。%2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 已恢复存储配置并重新启动，但拒绝了 Zelk Halvenor 的密码，因此 Zelk Halvenor 无法检查或管理它。%2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 已初始化并重新启动，但拒绝了 Zelk Halvenor 的密码，因此 Zelk Halvenor 无法检查或管理它。%2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>其管理员密码已在别处更改。请使用更改密码的工具将其改回，或参阅机箱的用户指南了解如何重置其密码，然后单击“重新加载”。</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>无法连接 %1。Zelk Halvenor 正在等待它再次响应，之后会告知结果。</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>更新固件时 %1 已断开连接。更新已停止。</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>更新固件时 %1 已断开连接，因此更新未完成。请重新连接机箱：其固件页面将再次提供更新。</translation>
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
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>单磁盘</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>%1 连接</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>多个 Thunderbolt 连接</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>磁盘 %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>正在扩展...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>正在检查一致性...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>正在迁移...(%1%)</translation>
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
        <translation>字节</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>外置 RAID 设备已连接。设备：%1。</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>外置 RAID 设备已断开连接。设备：%1。</translation>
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
        <translation>已通过总线类型“%2”连接。设备：%1。</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>已开始更新外置 RAID 设备固件。设备：%1。</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>外置 RAID 设备固件更新完成。设备：%1，旧版本：%2，新版本：%3。</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>外置 RAID 设备固件更新完成。设备：%1。</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>外置 RAID 设备固件更新失败。设备：%1，旧版本：%2，新版本：%3。</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>外置 RAID 设备固件更新失败。设备：%1。</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外置 RAID 组重建完成。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>已开始重建外置 RAID 组。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>外置 RAID 组已失效。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>外置 RAID 组重建失败。RAID 组：%1，设备：%2。请检查设备和所有成员磁盘的状态。</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>外置 RAID 组已降级。RAID 组：%1，设备：%2。请检查所有成员磁盘的状态。</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>外置 RAID 组已降级。RAID 组：%1，设备：%2。正在尝试重建 RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>磁盘已连接。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>磁盘已断开连接。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>磁盘故障。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>检测到坏磁盘。请检查磁盘错误。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>已开始创建外置 RAID 组。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外置 RAID 组创建完成。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>外置 RAID 组创建失败。RAID 组：%1，设备：%2。请检查设备和所有成员磁盘的状态。</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>已开始删除外置 RAID 组。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外置 RAID 组删除完成。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>外置 RAID 组删除失败。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>已为 RAID 组指定专用备用磁盘。RAID 组：%1，磁盘：%2，设备：%3。</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>已取消 RAID 组的专用备用磁盘指定。RAID 组：%1，磁盘：%2，设备：%3。</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>为 RAID 组指定专用备用磁盘失败。RAID 组：%1，磁盘：%2，设备：%3。</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>取消 RAID 组的专用备用磁盘指定失败。RAID 组：%1，磁盘：%2，设备：%3。</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>已开始扫描坏块。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>扫描坏块失败。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>坏块扫描完成。磁盘：%1，设备：%3，检测到的坏块：%2。</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>已停止扫描坏块。扫描已被用户停止。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>已停止扫描坏块。扫描已被用户停止。磁盘：%1，设备：%3，检测到的坏块：%2。</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>已更改外置 RAID 组的重新同步优先级。RAID 组：%1，设备：%2，新优先级：%3。</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>磁盘状态已恢复正常。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T. 轮询时检测到磁盘错误。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>磁盘温度已低于警告阈值。磁盘：%2，设备：%1。</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>磁盘温度警告。磁盘：%2，设备：%1，当前温度：%3，警告阈值：%4。</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>已将警告温度阈值设为 %1。设备：%2。</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>设置警告温度阈值失败。设备：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>已将风扇转速设为自动。设备：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>已将风扇转速设为高。设备：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>已将风扇转速设为低。设备：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>已将风扇转速设为中。设备：%1。</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>设置风扇转速失败。设备：%1。</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>已开始初始化外置 RAID 设备。设备：%1。</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>外置 RAID 设备初始化完成。设备：%1。</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>外置 RAID 设备初始化失败。设备：%1。</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>已开始恢复外置 RAID 设备的存储配置。设备：%1。</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>外置 RAID 设备的存储配置恢复完成。设备：%1。</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>恢复外置 RAID 设备的存储配置失败。设备：%1。</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>已启用外置 RAID 机箱提示音。机箱：%1。</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>已禁用外置 RAID 机箱提示音。机箱：%1。</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>已设置外置 RAID 机箱的自定义名称。机箱：%1。</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>设置外置 RAID 机箱的自定义名称失败。机箱：%1。</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID 组迁移完成。RAID 组：%1，设备：%2，新 RAID 类型：%3。</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>已开始迁移 RAID 组。RAID 组：%1，设备：%2，新 RAID 类型：%3。</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>RAID 组迁移失败。RAID 组：%1。设备：%2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 组扩展完成。RAID 组：%1。设备：%2。</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>已开始扩展 RAID 组。RAID 组：%1。设备：%2。</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID 组扩展失败。RAID 组：%1。设备：%2。</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>已开始通过逐一更换磁盘扩展 RAID 组。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>通过逐一更换磁盘扩展 RAID 组失败。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>通过逐一更换磁盘扩展 RAID 组完成。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>已开始 RAID 组一致性检查。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>RAID 组一致性检查完成。RAID 组：%1，已修复块：%2，设备：%3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>已停止 RAID 组一致性检查。任务已被用户停止。RAID 组：%1，设备：%2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 组一致性检查失败。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>已开始恢复 %1。RAID 组：%2，设备：%3。</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>%1 恢复完成。RAID 组：%2，设备：%3。</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>恢复 %1 失败。RAID 组：%2，设备：%3。请检查设备和所有成员磁盘的状态。</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>系统风扇错误。风扇：%1，设备：%2。</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>CPU 风扇错误。风扇：%1，设备：%2。</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>系统风扇运行正常。风扇：%1，设备：%2。</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU 风扇运行正常。风扇：%1，设备：%2。</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>外置 RAID 设备温度警告。温度已超过阈值。设备：%1，阈值：%2。</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>外置 RAID 设备温度已低于警告阈值。设备：%1，阈值：%2。</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>风扇转速已由硬件开关设为 %1。设备：%2。</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>磁盘 %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>所有事件类型</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>清除系统日志</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>确定要清除所有日志消息吗？</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- 选择磁盘 -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>配置 RAID 前请停止所有访问</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>创建或删除 RAID 组时，外置 RAID 机箱会暂时断开并重新连接。执行这些操作前，请停止对机箱的所有读写访问。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>要使用 Zelk Halvenor 配置 RAID，请将设备背面的模式开关设为“Software Control”。</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID 组：</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID 组</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID 一致性检查</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>已用/总容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>单独磁盘：</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>无法识别</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>下载成功</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>已成功下载调试日志。</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>下载调试日志失败。请重试。</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>卷已卸载</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>已安全卸载卷 %1。</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>卸载卷失败</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>卷“%1”正在使用中。请停止所有正在使用该卷的进程，然后重试。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失效</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>检查 SATA 端口倍增器</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>要在单独模式下检测到适配器的两个驱动器，主机的 SATA 控制器必须支持端口倍增器。您可能需要更新 SATA 控制器的驱动程序。</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>启用 Zelk Halvenor 服务</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor 服务不能打开机箱的磁盘。它只为以 root 身份或以 /etc/zelk/halvdeskService.conf 中“AllowedGroups”所列组（未设置时为“disk”）之一运行的程序提供服务。请将您的用户添加到此类组，重新登录并重新启动 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 更新</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>下载文件失败。</translation>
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
(RAID 降级)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID 正在重建...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>卷 %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>打开卷：%1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>检测到卷 %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>正在下载 %1 设备固件</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>初始化设备</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>恢复存储配置</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>磁盘上的所有数据都将被删除。确定要继续吗？</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>设备将恢复在磁盘上检测到的存储设置（不含设备设置），且不删除用户数据。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>格式化 RAID 组</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>已创建 RAID 组“%1”。要将该 RAID 组格式化为磁盘，请使用桌面的&lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] 无法在此计算机上读取数据</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>未知文件系统。

请使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘工具&lt;/a&gt;格式化磁盘。
警告：格式化将清除所有数据。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>外置 RAID 设备配置不兼容</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>以下 Zelk RAID 设备中安装了 PXA 外置 RAID 适配器：
设备：%1（%2）
磁盘：%3
不支持此配置。PXA RAID 适配器必须安装在计算机或 NAS 中。</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>检测到未配置的外置 RAID 机箱</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>单独模式不具备 RAID 的磁盘故障保护和稳定性。是否立即在机箱上创建 RAID 组？</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>格式化磁盘</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>要使用该磁盘，必须使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘工具&lt;/a&gt;将其格式化。</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>已将磁盘指定为机箱备用磁盘。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>已取消磁盘的机箱备用磁盘指定。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>将磁盘指定为机箱备用磁盘失败。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>取消磁盘的机箱备用磁盘指定失败。磁盘：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>控制模式信息</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID 组</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>编辑 SSD 预留空间</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 的新版本已下载并验证：
%2

要在文件夹中显示该安装包吗？请使用系统的软件包安装程序安装，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>外部 RAID 设备拒绝了 Zelk Halvenor 的密码。设备：%1。</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>外置 RAID 组报告了 Zelk Halvenor 无法识别的状态。RAID 组：%1，设备：%2，状态：%3。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID 状态未知)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 的新版本已下载：
%2
无法验证：版本说明既未给出其大小，也未给出其校验和。

要在文件夹中显示该安装包吗？请使用系统的软件包安装程序安装，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>更改外置 RAID 组的 SSD 预留空间失败。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>已将外置 RAID 组的 SSD 预留空间更改为 %3%。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>已将外置 RAID 组的 SSD 预留空间更改为 %3%，但释放出的空间未能添加到其卷中。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 的新版本已下载：
%2
仅检查了其大小，与版本说明一致。版本说明未给出校验和，因此无法验证安装包本身。

要在文件夹中显示该安装包吗？请使用系统的软件包安装程序安装，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>外部 RAID 设备没有响应。在它再次响应之前，其状态未知。设备：%1。</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>外部 RAID 设备已再次响应。设备：%1。</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>未报告</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>未报告名称</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>未报告序列号</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>未报告型号</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>已连接。未报告总线类型。设备：%1。</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>风扇转速已更改。未报告新的转速。设备：%1。</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>已开始恢复 RAID 组。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID 组恢复完成。RAID 组：%1，设备：%2。</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>恢复 RAID 组失败。RAID 组：%1，设备：%2。请检查设备和所有成员磁盘的状态。</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>风扇转速已由硬件开关更改。未报告新的转速。设备：%1。</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>机箱报告了事件 %1，此版本的 Zelk Halvenor 没有对它的说明。设备：%2。</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>欢迎使用 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor 可帮助您在计算机上管理 Zelk 外置 RAID 机箱。使用此工具，您可以配置 RAID 并监控磁盘，确保数据受到保护。</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID 配置</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>要创建 RAID 组，请单击“+ RAID 组”，然后选择 RAID 类型和磁盘。对于 KV-71/73 设备，模式开关必须设为 Software Control 模式。RAID 组设置可能因设备型号而异。</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>注意：如果外置 RAID 设备不支持 Software Control 模式，将不会显示“+ RAID 组”按钮。</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>磁盘信息</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>备用磁盘设置</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>您可以将磁盘指定为所有 RAID 组的机箱备用磁盘，或指定为特定 RAID 组的专用备用磁盘。如果 RAID 组中的磁盘发生故障，系统会自动使用备用磁盘重建该 RAID 组。</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>注意：备用磁盘设置可能因设备型号而异。</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>固件信息</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>此界面显示设备上当前安装的固件版本。您可以选择通过互联网自动更新固件，或手动更新。手动更新时，需从 Zelk 网站下载新固件文件，然后上传到 Zelk Halvenor。</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>系统日志记录外置 RAID 机箱上发生的所有事件，以便排查问题。您可以筛选和搜索日志消息，并将所有消息导出为 CSV 文件。</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>在此界面中，您可以查看磁盘基本信息和每块磁盘的状态。单击磁盘状态可查看更多详细信息，包括 S.M.A.R.T. 信息。</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>快速入门</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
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
        <translation>下次运行 %1 时是否显示快速入门指南？</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>创建 RAID 组</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>删除 RAID 组</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID 扩展</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID 迁移</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>无法在 %1 上创建 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>无法从 %1 删除 RAID 组。请重试。</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 未扩展 RAID 组“%2”。请确认所选磁盘仍在机箱中、空闲且状态良好，然后重试。</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 未将 RAID 组“%2”迁移到 %3。请确认所选磁盘仍在机箱中、空闲且状态良好，然后重试。</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>未创建 RAID 组：%1 已有其 RAID 组，而您只能创建一个 RAID 组。</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>删除 RAID 组时 %1 已断开连接。请重新连接并检查其 RAID 组。</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>创建 RAID 组时 %1 已断开连接。请重新连接并检查其 RAID 组。</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor 未看到删除结束，但 %1 现在的 RAID 组数量已改变。使用前请检查其 RAID 组。</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>格式化 RAID 组</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>已在 %2 上创建 RAID 组“%1”。要将该 RAID 组格式化为磁盘，请使用&lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘&lt;/a&gt;工具。</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 未将 RAID 组“%2”迁移到 %3。</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 未扩展 RAID 组“%2”。</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>在“Hardware Control”模式下，RAID 配置由设备背面的模式开关设定。要使用 Zelk Halvenor 配置 RAID 组，请将模式开关设为“Software Control”。</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>在“Software Control”模式下，您可以使用 Zelk Halvenor 或 Kavo 配置 RAID。</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>格式化 RAID 组</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>已创建 RAID 组“%1”。要将该 RAID 组格式化为磁盘，请使用桌面的&lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘工具&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] 无法读取数据</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>未知文件系统。

请使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘工具&lt;/a&gt;格式化磁盘。
警告：格式化将清除所有数据。</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>外置 RAID 设备配置不兼容</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>以下 Zelk RAID 设备中安装了 PXA 外置 RAID 适配器：
设备：%1（%2）
磁盘：%3
不支持此配置。PXA RAID 适配器必须安装在计算机或 NAS 中。</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>编辑 SSD 预留空间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>删除 RAID 组</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>了解更多：模式开关位置</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>注意：如果删除 RAID 组后磁盘未自动从计算机系统中移除，请断开外置 RAID 机箱，然后重新连接。</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>我已阅读以上内容，并了解磁盘上的所有数据都将被删除。</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>删除 RAID 组“%1”失败。</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>格式化磁盘</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>要使用该磁盘，必须使用桌面的&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;磁盘工具&lt;/a&gt;将其格式化。</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>检测到未配置的外置 RAID 机箱</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>单独模式不具备 RAID 的磁盘故障保护和稳定性。是否立即在机箱上创建 RAID 组？</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>开始 RAID 一致性检查</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID 一致性检查需要很长时间，运行期间存储性能可能会下降。此检查可能会发现长期使用导致的磁盘问题。继续之前，应准备好数据备份方案。确定要继续吗？</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID 重建</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>如果主机设备停止为 %1 供电，RAID 重建将暂停，直至恢复供电。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>当 USB 线缆从机箱上断开，或主机进入休眠、待机或睡眠状态时，%1 将进入睡眠模式并暂停 RAID 重建。</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 退出睡眠模式后将继续 RAID 重建。</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>编辑重新同步优先级</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID 扩展/迁移</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>指定备用磁盘</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>逐一更换磁盘</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>停止 RAID 一致性检查</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID 一致性检查</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID 组 %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 组 %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1（磁盘 %2）</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>备用盘：磁盘 %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>单独磁盘 %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>单独
磁盘 %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>单磁盘（磁盘 %1）</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>确定要删除 RAID 组“%1”吗？
RAID 组中的所有数据都将被删除。</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID 一致性检查会扫描 RAID 5 或 RAID 6 组的扇区，并自动尝试修复故障扇区。</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID 一致性检查计划</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>配置 RAID 一致性检查计划</translation>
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
        <translation>设置 RAID 一致性检查计划失败。请重试。</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>您可以按计划对所有 RAID 5 和 RAID 6 组运行 RAID 一致性检查。</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>您可以通过将成员磁盘更换为更大容量的磁盘来提高 RAID 组的最大存储容量。</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID 组：</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 类型：</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1（磁盘 %2）</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>扩展容量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>逐一更换磁盘</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>制造商 / 型号</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>总线类型</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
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
        <translation>正在扫描坏块...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>可以更换此磁盘。</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>定位磁盘</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>请插入新磁盘。</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>请移除此磁盘。</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>无法对磁盘执行任何操作，或磁盘正忙。</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>取消更换磁盘</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>更换磁盘</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>磁盘指示灯正在闪烁。</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>停止闪烁</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>定位磁盘失败。请重试。</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>扩展 RAID 组容量可能需要很长时间。是否继续？</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>成员磁盘</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>请保留此磁盘：RAID 组已没有冗余。</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>请先更换已移除的磁盘。</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>此 RAID 组没有冗余：其磁盘无法更换。</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一个文件夹。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 属于其他用户，无法替换。</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>保存已取消。</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] 无法在此计算机上读取数据</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>开源 &amp; 第三方软件</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2：有新的固件版本 (%1) 可用。</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID 组 %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>%3 有新版本 (%1.%2) 可用。</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>卷已卸载</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>外置 RAID 机箱“%1”上的所有卷均已安全卸载。</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>卸载卷失败</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>一个或多个卷正在使用中。请停止所有正在使用这些卷的进程，然后重试。</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID 组已降级。磁盘 %1 发生故障。请更换为相同型号和容量的新磁盘以重建该组。</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID 组已降级。一块或多块磁盘已断开连接。请重新连接磁盘以重建该组。</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID 组已失效。磁盘 %1 发生故障。请更换磁盘以创建新的 RAID 组。</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID 组已失效。一块或多块磁盘已断开连接。请安装新磁盘以创建新的 RAID 组。</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID 组已失效。请安装新磁盘以创建新的 RAID 组。</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>如果主机设备停止为 %1 供电，RAID 重建将暂停，直至恢复供电。</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>当 USB 线缆从机箱上断开，或主机进入休眠、待机或睡眠状态时，%1 将进入睡眠模式并暂停 RAID 重建。
%1 退出睡眠模式后将继续 RAID 重建。</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>无法读取事件日志。已将其保留为
%1
并开始了新的事件日志。</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>另一个程序正在使用事件日志
%1
使 Zelk Halvenor 无法写入。新事件会被保留，并在该程序释放日志后立即写入。</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>部分事件不在事件日志中：在无法写入日志期间保存这些事件的文件已损坏，或磁盘已满。
丢失的事件：%1
其中第一个：%2 或之后</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>联系 Zelk 支持</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>无法连接更新服务器。</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>没有可用的网络连接。</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>数据未保存</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>无法卸载卷“%1”：%2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor 无法在以下位置保存记录：
%1
磁盘可能已满，或者该文件夹或其中的某个文件为只读。在此问题解决之前，新的日志行将会丢失；新的事件保留在内存中，一旦有空间便立即保存，除非 Zelk Halvenor 在此之前退出。之前已保存的内容保持不变。</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>无法将调试日志保存为 %1。
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>此版本未提供适用于本系统的安装程序。</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID 重建：%1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID 组已降级。磁盘 %1 已断开连接。请重新连接该磁盘以重建该组。</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID 组已降级。磁盘 %1 已断开连接。请重新连接这些磁盘以重建该组。</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>正在进行的固件更新完成后，Zelk Halvenor 将关闭。在此期间请勿关闭或断开机箱。</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>%1 的固件更新在机箱断开连接前刚刚完成。机箱重新启动后，新固件才会运行。</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>在无法写入事件日志期间，Zelk Halvenor 不使用
%1
保存事件：该文件并非 Zelk Halvenor 创建，因此保持原样。在删除该文件之前，此类事件仅在 Zelk Halvenor 运行期间保留。</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor 无法写入其设置文件
%1
该文件或其文件夹可能为只读，或磁盘已满。在此问题解决之前，现在更改的设置会在 Zelk Halvenor 退出时丢失，并且下次启动时将无法得知退出时正在进行的机箱更改。</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor 无法读取其设置文件
%1
该文件已保存为
%2
设置将从默认值重新开始。</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>打开 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>退出 Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>卸载卷</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>打开卷</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>打开磁盘</translation>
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
        <translation>S.M.A.R.T. 信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>磁盘访问历史 (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>当前速度</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>检测到磁盘错误。应更换为相同型号和容量的新磁盘。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T. 属性</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>在 SSD 上预留空间可提升写入性能并延长磁盘寿命。有关详细信息，请单击&lt;a href=%1&gt;此处&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>总容量：</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>预留空间：</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>预留空间量以后无法增大。</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>编辑 SSD 预留空间</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>更改 SSD 预留空间失败。请重试。</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>预留空间</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>%1 的 SSD 预留空间现为 %2%。</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>%1 的 SSD 预留空间现为 %2%，但释放出的空间未能添加到其卷中。</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>更改 %1 的 SSD 预留空间失败。%2</translation>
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
        <translation>中国</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>了解详情</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>自动检查工具和固件更新</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>为遵守各地区的互联网服务法规，Zelk 会根据您所在的地区配置服务。请选择您所在的地区，以确保良好的互联网连接质量。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>选择您所在的地区。</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>版本更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. 轮询时间</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>指定检查磁盘 S.M.A.R.T. 错误的频率（分钟）。允许的值：1-60。频繁轮询可能影响磁盘性能。</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T. 轮询时间：</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 已不再连接，因此未更改任何内容。</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID 组 %1 已不在 %2 上，因此未更改任何内容。</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>打开期间所显示的机箱或 RAID 组已更改。未执行任何操作；请重试。</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>打开期间 RAID 组已更改，因此未执行任何操作。%1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>您选择的磁盘 %1 已不在机箱中，因此未执行任何操作。请重新选择磁盘。</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>您选择的磁盘 %1 已不在机箱中，因此未执行任何操作。请重新选择磁盘。</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>没有可用磁盘</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>没有机箱备用磁盘</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>可用磁盘：%1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>机箱备用磁盘</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>将磁盘指定为所有 RAID 组的机箱备用磁盘，或指定为特定 RAID 组的专用备用磁盘。</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID 组：</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>所有 RAID 组</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID 组 %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>专用备用磁盘</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 类型：</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>设为</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>机箱备用磁盘</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>专用于 RAID 组 %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>应用备用磁盘设置</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>没有专用备用磁盘</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>成员磁盘</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>%1 对新备用磁盘设置的应答在途中丢失。机箱已再次应答：它已采用新设置。</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 未采用新的备用磁盘设置。备用磁盘页面显示机箱保留的设置。</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>%1 的新备用磁盘设置未应用：已选择其他机箱。</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>确定要将新的 RAID 备用磁盘设置应用到 %1 吗？</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>保护数据，扩展存储</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 拒绝了新的警告温度阈值。</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>阈值必须介于 55%1C 和 69%1C 之间。</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>温度阈值 (%1C)：</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>为设备指定温度阈值。温度超过阈值时，设备将发出蜂鸣声，健康状态将变为“警告”。</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>设备温度阈值</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>警告温度</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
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
        <translation>添加磁盘以扩展 RAID 组容量，或迁移到其他 RAID 类型。</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>当前配置：</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>单磁盘（磁盘 %1）</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1（磁盘 %2）</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1（磁盘 %2）+ 专用备用磁盘（磁盘 %3）</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>容量：%1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>第 1 步。</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>第 2 步。</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>添加磁盘：</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>选择 RAID 类型：</translation>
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
        <translation>之后：</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID 扩展/迁移</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID 扩展</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID 迁移</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>所选磁盘上的所有数据都将被删除。此过程可能需要很长时间。确定要继续吗？</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>要添加的磁盘</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>正在卸载...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID 组恢复</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 已失效。如果磁盘被意外拔出，请重新插入磁盘，确认已被检测到，然后单击“恢复”。</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>如果磁盘发生故障且无法检测或修复，则无法恢复 RAID 组。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>恢复 RAID 组失败。请重试 RAID 恢复，或安装新磁盘以创建新的 RAID 组。</translation>
    </message>
</context>
</TS>
