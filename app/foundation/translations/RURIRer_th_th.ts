<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>ผู้ใช้ %1 ของคุณเปิด %2 ซึ่งเป็นอุปกรณ์ที่ใช้เข้าถึงชิปบริดจ์ไม่ได้ เฉพาะ root และสมาชิกของกลุ่ม &quot;%3&quot; เท่านั้นที่เปิดได้ โปรดเพิ่มผู้ใช้ของคุณเข้าในกลุ่มนั้นแล้วเข้าสู่ระบบใหม่:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>ผู้ใช้ %1 ของคุณเปิด %2 ซึ่งเป็นอุปกรณ์ที่ใช้เข้าถึงชิปบริดจ์ไม่ได้ เฉพาะ %3 เท่านั้นที่เปิดได้ โปรดตรวจสอบว่าผู้ใช้ของคุณเปิดอุปกรณ์ /dev/sg ได้</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor เข้าถึงชิปบริดจ์ของตัวเครื่องไม่ได้ %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor เข้าถึงชิปบริดจ์ของตัวเครื่องไม่ได้: ไดรเวอร์ SCSI generic (sg) ใช้งานไม่ได้ โปรดโหลดโมดูลเคอร์เนล &quot;sg&quot; และตรวจสอบว่าผู้ใช้ของคุณเปิดอุปกรณ์ /dev/sg ได้</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 ปฏิเสธการตั้งค่าเสียงเตือนใหม่</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>หากต้องการตั้งค่าเสียงเตือนในหน้าจอนี้ ต้องตั้งสวิตช์เสียงเตือนของอุปกรณ์เป็น &quot;On&quot;</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>เปิดหรือปิดเสียงเตือน</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>แก้ไขการตั้งค่าเสียงเตือน</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>อุปกรณ์สองเครื่องตอบกลับเป็นตัวเครื่องเดียวกัน</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>อุปกรณ์บนการเชื่อมต่อเครือข่าย %1 ตอบกลับด้วยข้อมูลระบุตัวตน (ที่อยู่ MAC %2) ของตัวเครื่องบนการเชื่อมต่อเครือข่าย %3 Zelk Halvenor จะใช้ตัวเครื่องบน %3 ต่อไปและไม่ถือว่าอุปกรณ์นั้นเป็นตัวเครื่องดังกล่าว โปรดตรวจสอบสิ่งที่เชื่อมต่ออยู่กับ %1</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>อุปกรณ์บนการเชื่อมต่อเครือข่าย %1 ตอบกลับด้วยข้อมูลระบุตัวตน (หมายเลขซีเรียล %2) ของตัวเครื่องบนการเชื่อมต่อเครือข่าย %3 Zelk Halvenor จะใช้ตัวเครื่องบน %3 ต่อไปและไม่ถือว่าอุปกรณ์นั้นเป็นตัวเครื่องดังกล่าว โปรดตรวจสอบสิ่งที่เชื่อมต่ออยู่กับ %1</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>กลุ่ม RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>HTTP แบบไม่เข้ารหัสใช้กับคอมพิวเตอร์เครื่องนี้เท่านั้น</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>ไม่ได้กำหนดเซิร์ฟเวอร์อัปเดต</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>คำตอบใหญ่กว่า %n ไบต์</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>เลือกดิสก์เดี่ยวได้เมื่อมีดิสก์เพียงลูกเดียว โหมดดิสก์เดี่ยวไม่ใช่ RAID และไม่ป้องกันดิสก์เสีย
ควรใช้ RAID ประเภทนี้ร่วมกับแผนสำรองข้อมูล</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>เลือก RAID 0 ได้เมื่อมีดิสก์ตั้งแต่สองลูกขึ้นไป ใช้ความจุดิสก์ได้ทั้งหมดแต่ไม่ป้องกันดิสก์เสีย</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>เลือก RAID 1 ได้เมื่อมีดิสก์สองลูก ป้องกันดิสก์เสียได้หนึ่งลูก
ควรใช้ RAID 1 เมื่อมีดิสก์เพียงสองลูก</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>เลือก JBOD ได้เมื่อมีดิสก์ตั้งแต่สองลูกขึ้นไป ใช้ความจุดิสก์ได้ทั้งหมดแต่ไม่ป้องกันดิสก์เสียและไม่เพิ่มประสิทธิภาพ</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>เลือก RAID 5 ได้เมื่อมีดิสก์สามลูก ป้องกันดิสก์เสียได้หนึ่งลูก
แนะนำ RAID 5 สำหรับการสำรองข้อมูล เพราะรวมการป้องกันดิสก์เสียเข้ากับความจุสูงและประสิทธิภาพการอ่านที่ดี</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>เลือก RAID 6 ได้เมื่อมีดิสก์สี่ลูก ป้องกันดิสก์เสียได้สองลูก
 แนะนำ RAID 6 สำหรับธุรกิจและการจัดเก็บข้อมูลทั่วไป ให้การป้องกันดิสก์เสียสูงและประสิทธิภาพการอ่านที่ดี</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>เลือก RAID 10 ได้เมื่อมีดิสก์ 4 ลูก ดิสก์จะจับคู่กันทีละสองลูกด้วย RAID 1 เพื่อป้องกันความเสียหาย
แนะนำ RAID 10 สำหรับแอปพลิเคชันหรือฐานข้อมูล คุณจะเสียพื้นที่ครึ่งหนึ่งของทั้งหมดเพื่อแลกกับการป้องกันที่สูงและประสิทธิภาพการเขียนที่เหมาะสม</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>เลือกดิสก์หนึ่งลูก</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>เลือกดิสก์อย่างน้อย 2 ลูกสำหรับ JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>เลือกดิสก์อย่างน้อย 2 ลูกสำหรับ RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>เลือกดิสก์ 2 ลูกสำหรับ RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>เลือกดิสก์อย่างน้อย 3 ลูกสำหรับ RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>เลือกดิสก์อย่างน้อย 4 ลูกสำหรับ RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>เลือกดิสก์ 4 ลูกสำหรับ RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- เลือกดิสก์ -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>สร้างกลุ่ม RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>ดิสก์ไม่พอสำหรับสร้างกลุ่ม RAID โปรดใส่ดิสก์ใหม่ในตัวเครื่องและเปลี่ยนดิสก์ที่ผิดปกติ</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>คุณสร้างกลุ่ม RAID ได้เพียงกลุ่มเดียว</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>ประเภท RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>ดิสก์:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>ลำดับความสำคัญการซิงค์ใหม่:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>ดิสก์สำรอง:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD Over-Provisioning:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>กันพื้นที่บน SSD ไว้เพื่อเพิ่มประสิทธิภาพการเขียนและอายุการใช้งานของดิสก์ ดูข้อมูลเพิ่มเติม&lt;a href=%1&gt;ที่นี่&lt;/a&gt;</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>ไม่รองรับ SSD Over-Provisioning เมื่อใช้ RAID 0 หรือ JBOD</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>พื้นที่ที่กันไว้:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>ดูเพิ่มเติม: การตั้งค่าสวิตช์โหมด</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>เน้นการให้บริการ (ความเร็วต่ำ)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>ค่าเริ่มต้น (ความเร็วปานกลาง)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>เน้นการซิงค์ใหม่ (ความเร็วสูง)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>ช่วงที่ใช้ได้คือ 1-%1% ไม่สามารถเพิ่มค่านี้ในภายหลัง</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>ดิสก์สำรองจะแทนที่ดิสก์ที่เสียในกลุ่ม RAID โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>ดูเพิ่มเติม: ตำแหน่งสวิตช์โหมด</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>ยังใช้ดิสก์ในตัวเครื่อง RAID ภายนอกไม่ครบทุกลูก</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>มีดิสก์อย่างน้อยหนึ่งลูกที่ไม่ได้เลือกไว้สร้างกลุ่ม RAID ภายนอก ดิสก์เหล่านั้นจะถูกตั้งเป็นดิสก์สำรองของตัวเครื่องจนกว่าจะตั้งค่าใหม่ และใช้งานแยกไม่ได้ ต้องการดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>หลังหักพื้นที่สำรองของระบบแล้ว ดิสก์ที่เลือกให้พื้นที่จัดเก็บได้เพียง %1</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>ความจุโดยประมาณน้อยกว่าความจุขั้นต่ำของพูลจัดเก็บ (%1) โปรดเลือกชุดดิสก์อื่น</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>ข้อมูลทั้งหมดบนดิสก์ที่เลือกจะถูกลบ แน่ใจหรือไม่ว่าต้องการดำเนินการต่อ</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>ระดับ RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>ดิสก์สมาชิก</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>ลำดับความสำคัญการซิงค์ใหม่</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>ข้อมูลดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>ดิสก์สำรอง</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD Over-Provisioning</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>พื้นที่ที่กันไว้</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>ไม่มีกลุ่ม RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>กลุ่ม RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยน SSD Over-Provisioning ของกลุ่ม RAID %2 บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงเปอร์เซ็นต์ใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยน SSD Over-Provisioning ของกลุ่ม RAID %2 บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงเปอร์เซ็นต์เดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนดิสก์สำรองของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงดิสก์สำรองใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนดิสก์สำรองของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องไม่ได้แสดงการเปลี่ยนแปลงทั้งหมด โปรดตรวจสอบดิสก์สำรองของตัวเครื่องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนการตั้งค่าเสียงเตือนของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงการตั้งค่าใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนการตั้งค่าเสียงเตือนของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงการตั้งค่าเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนโหมดพัดลมของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงโหมดพัดลมใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนโหมดพัดลมของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงโหมดพัดลมเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนเกณฑ์อุณหภูมิเตือนของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงเกณฑ์ใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนเกณฑ์อุณหภูมิเตือนของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงเกณฑ์เดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนกำหนดเวลาการตรวจสอบข้อมูลของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงกำหนดเวลาใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนกำหนดเวลาการตรวจสอบข้อมูลของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงกำหนดเวลาเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor ปิดลงขณะที่กำลังใช้การตั้งค่าใหม่กับ %1 ซึ่งไม่ตอบสนอง ไม่ทราบว่าตัวเครื่องรับการตั้งค่านั้นหรือไม่: โปรดตรวจสอบการตั้งค่า</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนชื่อ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงชื่อใหม่ %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนชื่อ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงชื่อเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนลำดับความสำคัญการซิงค์ใหม่ของกลุ่ม RAID %1 บน %2 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงลำดับความสำคัญใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังเปลี่ยนลำดับความสำคัญการซิงค์ใหม่ของกลุ่ม RAID %1 บน %2 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงลำดับความสำคัญเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor ปิดลงขณะที่กำลังกำหนดค่ากลุ่ม RAID ของ %1 ไม่ทราบว่าตัวเครื่องได้ทำการเปลี่ยนแปลงหรือไม่: โปรดตรวจสอบกลุ่ม RAID ของตัวเครื่อง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังขยายกลุ่ม RAID %2 บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงการขยาย</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังขยายกลุ่ม RAID %2 บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องแสดงกลุ่ม RAID ตามเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังย้ายกลุ่ม RAID %2 บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงการย้าย</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังย้ายกลุ่ม RAID %2 บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องแสดงกลุ่ม RAID ตามเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>บริการ Zelk Halvenor หยุดทำงานขณะกำลังสร้างกลุ่ม RAID บน %1 ตอนนี้บริการทำงานอีกครั้งแล้ว และตัวเครื่องแสดงกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>บริการ Zelk Halvenor หยุดทำงานขณะกำลังสร้างกลุ่ม RAID บน %1 ตอนนี้บริการทำงานอีกครั้งแล้ว แต่ตัวเครื่องไม่แสดงกลุ่ม RAID ใหม่ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 เชื่อมต่ออีกครั้งแล้ว และแสดงกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 เชื่อมต่ออีกครั้งแล้ว แต่ไม่แสดงกลุ่ม RAID ใหม่ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ไม่แสดงกลุ่ม RAID ใหม่ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังสร้างกลุ่ม RAID บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังสร้างกลุ่ม RAID บน %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องไม่แสดงกลุ่ม RAID ใหม่ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>บริการ Zelk Halvenor หยุดทำงานขณะกำลังลบกลุ่ม RAID ของ %1 ตอนนี้บริการทำงานอีกครั้งแล้ว และตัวเครื่องแสดงว่าลบกลุ่ม RAID แล้ว</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>บริการ Zelk Halvenor หยุดทำงานขณะกำลังลบกลุ่ม RAID ของ %1 ตอนนี้บริการทำงานอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงกลุ่ม RAID โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 เชื่อมต่ออีกครั้งแล้ว และแสดงว่ากลุ่ม RAID ถูกลบออกแล้ว</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 เชื่อมต่ออีกครั้งแล้ว แต่ยังคงแสดงกลุ่ม RAID อยู่ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงว่ากลุ่ม RAID ถูกลบออกแล้ว</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ยังคงแสดงกลุ่ม RAID อยู่ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังลบกลุ่ม RAID ของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว และตัวเครื่องแสดงว่าลบกลุ่ม RAID แล้ว</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor ปิดลงขณะกำลังลบกลุ่ม RAID ของ %1 ตอนนี้อ่านตัวเครื่องอีกครั้งแล้ว แต่ตัวเครื่องยังคงแสดงกลุ่ม RAID โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ไม่ทราบว่าตัวเครื่องรับการตั้งค่าใหม่หรือไม่: โปรดตรวจสอบการตั้งค่า</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ไม่ทราบว่าตัวเครื่องได้ทำการเปลี่ยนแปลงหรือไม่: โปรดตรวจสอบกลุ่ม RAID ของตัวเครื่อง</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 ไม่ตอบกลับ จึงยังไม่ทราบว่าตัวเครื่องได้ทำการเปลี่ยนแปลงหรือไม่ ระบบจะแจ้งให้ทราบที่นี่ทันทีที่ตัวเครื่องตอบกลับอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงชื่อใหม่ %2</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ยังคงแสดงชื่อเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 ตอบกลับอีกครั้งแล้ว และแสดงลำดับความสำคัญใหม่ของการซิงค์ใหม่ของกลุ่ม RAID %1</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 ตอบกลับอีกครั้งแล้ว แต่ยังคงแสดงลำดับความสำคัญเดิมของการซิงค์ใหม่ของกลุ่ม RAID %1 โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดง SSD Over-Provisioning ใหม่ของกลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ยังคงแสดง SSD Over-Provisioning เดิมของกลุ่ม RAID %2 โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่แสดงกลุ่ม RAID %2 ตามเดิม โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงการขยายกลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงการย้ายกลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงดิสก์สำรองใหม่</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ไม่ได้แสดงการเปลี่ยนแปลงทั้งหมด โปรดตรวจสอบดิสก์สำรองของตัวเครื่องแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว และแสดงการตั้งค่าใหม่</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ยังคงแสดงการตั้งค่าเดิม โปรดลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>รุ่น:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>ตั้งชื่ออุปกรณ์เพื่อให้จำได้ง่ายขึ้น</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>ชื่อต้องมี 1-14 ตัวอักษรจากกลุ่มต่อไปนี้: A-Z, a-z, 0-9, - (ขีดกลาง)</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>เปลี่ยนชื่ออุปกรณ์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>ไม่ได้เปลี่ยนชื่อของ %1 เนื่องจากไม่สามารถติดต่อกล่องได้</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>ไม่ได้เปลี่ยนชื่อของ %1 เนื่องจากกล่องปฏิเสธชื่อใหม่</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>ความจุ: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>ใช้ SSD และ HDD ในกลุ่ม RAID เดียวกันไม่ได้</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>กลุ่ม RAID มีได้เฉพาะดิสก์ประเภทเดียวกัน (HDD ทั้งหมดหรือ SSD ทั้งหมด) โปรดเลือกดิสก์ใหม่</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (ความจุ: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>ข้อมูล S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>ความจุ:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>ประเภทบัส:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>ชั่วโมงการทำงาน:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>ปริมาณเขียนจากโฮสต์ทั้งหมด:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>ปริมาณเขียน NAND ทั้งหมด:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>อายุการใช้งานที่เหลือโดยประมาณ:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>ข้อมูลเพิ่มเติม</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>ผู้ผลิต / รุ่น</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>ความจุ</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>กลุ่ม RAID / สำรอง</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>แสดง:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>ดิสก์ทั้งหมด</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>ดิสก์ที่ติดตั้ง: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>มีอะแดปเตอร์ RAID ภายนอก PXA ติดตั้งอยู่ในอุปกรณ์ Zelk RAID ต่อไปนี้:
อุปกรณ์: %1 (%2)
ดิสก์: %3
ไม่รองรับการกำหนดค่านี้ ต้องติดตั้งอะแดปเตอร์ RAID PXA ในคอมพิวเตอร์หรือ NAS</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>การกำหนดค่าอุปกรณ์ RAID ภายนอกไม่เข้ากัน</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>สแกนหาบล็อกเสียในดิสก์</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการหยุดสแกนหาบล็อกเสียในดิสก์</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>อาจใช้เวลานาน ดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>เปิดใช้งาน SSD Trim หรือไม่</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>เปิดใช้งาน SSD Trim แล้ว</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>อายุการใช้งานที่เหลือโดยประมาณเป็นค่าเฉพาะของผู้ผลิตที่เฟิร์มแวร์ของดิสก์คำนวณ เมื่อค่าถึง 0 ควรเปลี่ยนดิสก์

ข้อมูลนี้มีเฉพาะสำหรับ SSD</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim ล้างบล็อกข้อมูลที่ลบแล้วบนดิสก์เพื่อรักษาประสิทธิภาพการเขียนของ SSD</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>หยุดสแกน</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>สแกนหาบล็อกเสีย</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>ระยะเวลาตรวจ S.M.A.R.T.: %n นาที</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>กลุ่ม RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>ดิสก์สำรองเฉพาะ</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>สำรองของตัวเครื่อง</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>ดิสก์ %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>กำลังสแกนหาบล็อกเสีย...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n วัน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>ระยะเวลาตรวจ S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ยกเลิกการเลือก</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 จาก %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>การดาวน์โหลดหยุดชะงัก</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>ที่อยู่ดาวน์โหลดไม่ได้ระบุไฟล์ที่โปรแกรมนี้ใช้ได้</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>การดาวน์โหลดใช้ HTTPS</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>ไม่สามารถเขียนลงใน %1</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>ยกเลิกการดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>ไม่สามารถเขียนไฟล์ที่ดาวน์โหลด</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>เซิร์ฟเวอร์ตอบกลับ %1</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>ไฟล์ที่ดาวน์โหลดมีขนาดไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>ไฟล์ที่ดาวน์โหลดเสียหาย</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>ไม่สามารถบันทึก %1</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>หยุดการดาวน์โหลดและลบไฟล์ที่ดาวน์โหลดไม่ครบแล้ว: ไฟล์มีขนาดใหญ่กว่า %1 และไม่มีแพ็กเกจใดที่ใหญ่ขนาดนั้น</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>หยุดการดาวน์โหลดและลบไฟล์ที่ดาวน์โหลดไม่ครบแล้ว: เซิร์ฟเวอร์ส่งข้อมูลมากกว่าที่แจ้งไว้</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>เซิร์ฟเวอร์ส่งไฟล์มาในการเข้ารหัสที่ไม่ได้ร้องขอ (%1)</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>ดิสก์ %1: ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>ดิสก์ %1: คำเตือน</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>ดิสก์ %1: ปกติ</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>ดิสก์ %1: ว่าง</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>ช่องใส่ดิสก์</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>ตัวเครื่อง</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>ข้อมูลตัวเครื่อง</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>บันทึกระบบ</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>ไม่มีข้อมูลที่จะแสดง</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>หน้า</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>แสดงรายการ: %1-%2, ทั้งหมด: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>ไม่สามารถบันทึกบันทึกเหตุการณ์ลงใน %1
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>ไม่สามารถล้างบันทึกระบบ</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>คำค้นหา</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>หน้าก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>หน้าถัดไป</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ไฟล์ CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>ไม่สามารถดึงเวอร์ชันเฟิร์มแวร์ล่าสุด</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>ไม่สามารถตรวจหาอัปเดตเฟิร์มแวร์ ไม่มีการเชื่อมต่อเครือข่าย</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>เชื่อมต่ออินเทอร์เน็ตเพื่อตรวจหาเฟิร์มแวร์ล่าสุด หรืออัปเดตด้วยตนเองจากไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>มีเฟิร์มแวร์ใหม่</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>ยกเลิกการเมานต์วอลุ่มและรีสตาร์ตตัวเครื่องเพื่อให้การอัปเดตเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>กำลังตรวจสอบเวอร์ชันเฟิร์มแวร์ล่าสุด...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>ติดตั้งเฟิร์มแวร์เวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>เวอร์ชันเฟิร์มแวร์ปัจจุบัน:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>เวอร์ชันเฟิร์มแวร์ล่าสุด:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>วิธีอัปเดต:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>ติดตั้งเฟิร์มแวร์เวอร์ชันล่าสุดโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>เลือกไฟล์เฟิร์มแวร์ในเครื่อง:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>ดาวน์โหลดบันทึกดีบัก</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>ไปที่ </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> เพื่อดาวน์โหลดอัปเดตเฟิร์มแวร์ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>เลือกไฟล์เฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>ไฟล์เฟิร์มแวร์ (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>ไม่สามารถเปิดไฟล์เฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>ไม่สามารถดาวน์เกรดเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>เขียนเฟิร์มแวร์ใหม่ลงในตัวเครื่องแล้ว หากต้องการเริ่มใช้งาน ให้ยกเลิกการเมานต์วอลุ่มทั้งหมดแล้วรีสตาร์ตตัวเครื่อง</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>ไฟล์เฟิร์มแวร์</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์อัปเดต</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>เซิร์ฟเวอร์อัปเดต: %1 คุณสามารถอัปเดตด้วยตนเองจากไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>ไม่สามารถเปรียบเทียบเวอร์ชันเฟิร์มแวร์ที่ติดตั้งกับรุ่นล่าสุดที่เผยแพร่ได้</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>ชื่อไฟล์ &quot;%1&quot; ไม่ตรงกับ %2 ไฟล์เฟิร์มแวร์จะมีชื่อรุ่นที่ไฟล์นั้นใช้ด้วยอยู่ในชื่อ โปรดใช้ไฟล์ตามชื่อที่เผยแพร่</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>เฟิร์มแวร์ที่ดาวน์โหลดไม่ใช่รุ่นล่าสุดที่เซิร์ฟเวอร์อัปเดตระบุไว้ ไม่มีการติดตั้งใดๆ</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>ไฟล์เฟิร์มแวร์นี้สำหรับ %1 และไม่สามารถติดตั้งบน %2 ได้ ไม่มีการส่งข้อมูลใดไปยังตัวเครื่อง</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>ไม่สามารถอ่านเวอร์ชันของเฟิร์มแวร์ที่ติดตั้งอยู่ได้</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>ไม่สามารถตรวจสอบเวอร์ชันเฟิร์มแวร์ล่าสุดได้</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>ตรวจสอบอีกครั้ง หรืออัปเดตด้วยตนเองโดยใช้ไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>ตรวจสอบอีกครั้ง</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>ยังไม่ได้ตรวจสอบเวอร์ชันเฟิร์มแวร์ล่าสุด</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>ตรวจสอบตอนนี้ หรืออัปเดตด้วยตนเองโดยใช้ไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>ตรวจสอบตอนนี้</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>การอัปเดตเฟิร์มแวร์ครั้งล่าสุดของกล่องนี้ไม่เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>กล่องถูกตัดการเชื่อมต่อขณะกำลังอัปเดตเฟิร์มแวร์ โปรดอัปเดตเฟิร์มแวร์อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>ซีรีส์ %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>ดูข้อมูลเพิ่มเติมได้ในคู่มือผู้ใช้ที่ %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>รุ่น:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>เลือกรุ่นอุปกรณ์ RAID ภายนอกเพื่อดูตำแหน่งสวิตช์โหมดทั้งหมด</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>ตำแหน่งสวิตช์โหมด</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>เฟิร์มแวร์ที่คุณกำลังจะติดตั้งเก่ากว่าเวอร์ชันที่ติดตั้งอยู่ การดาวน์เกรดเฟิร์มแวร์อาจทำให้ข้อมูลสูญหายหรือเสียหาย และบางฟังก์ชันอาจทำงานไม่ได้

โปรดสำรองข้อมูลทั้งหมดบนอุปกรณ์ก่อนดาวน์เกรด Zelk ไม่รับผิดชอบต่อข้อมูลสูญหายหรือความเสียหายอื่นที่เกิดจากการกระทำนี้</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>ฉันได้อ่านข้อความข้างต้นและเข้าใจความเสี่ยงของการดาวน์เกรดเฟิร์มแวร์แล้ว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>คำเตือนการดาวน์เกรดเฟิร์มแวร์</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 ปฏิเสธโหมดพัดลมใหม่</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>โหมดพัดลม:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>เมื่อตั้งเป็นอัตโนมัติ ความเร็วพัดลมจะเปลี่ยนตามอุณหภูมิภายในอุปกรณ์</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>ตั้งค่าโหมดพัดลม</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>กลุ่ม RAID เสื่อมสภาพ: ดิสก์ตัวหนึ่งหายไปหรือเสีย ใส่ดิสก์ที่ดีแทนที่ รอจนกลุ่มสร้างใหม่เสร็จ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>กลุ่ม RAID กำลังสร้างใหม่ รอจนการสร้างใหม่เสร็จ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>กลุ่ม RAID เสีย: ไม่สามารถเปลี่ยนแปลงได้อีก</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>งานของกลุ่ม RAID ที่เลือกยังทำงานอยู่ โปรดรอจนงานเสร็จแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>ตัวเครื่องรายงานสถานะของกลุ่ม RAID ที่ Zelk Halvenor ไม่รู้จัก จะเปลี่ยนแปลงกลุ่มไม่ได้จนกว่าจะทราบสถานะอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>การเริ่มต้นอุปกรณ์อาจใช้เวลานาน ขึ้นอยู่กับขนาดของดิสก์ที่ติดตั้ง</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>ดิสก์บางลูกเคยติดตั้งใน KV-CT มาก่อน:
- คลิก เริ่มต้นอุปกรณ์ เพื่อรีเซ็ต KV-CT เป็นค่าเริ่มต้นและลบข้อมูลทั้งหมดบนดิสก์
- คลิก กู้คืนการกำหนดค่าพื้นที่จัดเก็บ เพื่อกู้คืนการตั้งค่าพื้นที่จัดเก็บ (ไม่รวมการตั้งค่าอุปกรณ์) โดยไม่ลบข้อมูลบนดิสก์</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>เริ่มต้นไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองใหม่</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>ไม่พบดิสก์ โปรดติดตั้งดิสก์อย่างน้อยหนึ่งลูกเพื่อเริ่มต้นอุปกรณ์</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>เริ่มต้นอุปกรณ์</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>กู้คืนการกำหนดค่าพื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>คลิก เริ่มต้นอุปกรณ์ เพื่อเริ่มใช้ %1</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>ตัวเครื่องยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 ไม่ได้ตอบว่าสามารถกู้คืนการกำหนดค่าพื้นที่จัดเก็บบนดิสก์ได้หรือไม่ Zelk Halvenor จะถามอีกครั้ง
- คลิก เริ่มต้นอุปกรณ์ เพื่อรีเซ็ต KV-CT เป็นค่าเริ่มต้นและลบข้อมูลทั้งหมดบนดิสก์
- คลิก กู้คืนการกำหนดค่าพื้นที่จัดเก็บ เพื่อกู้คืนการตั้งค่าพื้นที่จัดเก็บ (ไม่รวมการตั้งค่าอุปกรณ์) โดยไม่ลบข้อมูลบนดิสก์</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;ดูเพิ่มเติม: ตำแหน่งสวิตช์โหมด&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>ผู้ผลิต / รุ่น:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>ประเภทดิสก์:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>ความจุ:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>กลุ่ม RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>ข้อมูล S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>ประเภทบัส:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>อายุการใช้งานที่เหลือโดยประมาณ:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>ข้อมูลดิสก์ %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;ข้อผิดพลาด&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;คำเตือน&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;ปกติ&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 รอบ/นาที</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>สถานะตัวเครื่อง:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>ผู้ผลิต:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>รุ่นตัวเครื่อง:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>หมายเลขซีเรียล:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>เวอร์ชันเฟิร์มแวร์:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>ประเภทบัส:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>อุณหภูมิระบบ:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>ความเร็วพัดลมระบบ:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>ความเร็วพัดลมระบบ %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>ความเร็วพัดลม CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>โหมดพัดลม:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>ข้อมูล %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>th_TH</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>กำลังระบุตำแหน่งตัวเครื่อง</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>กำลังระบุตำแหน่ง %1 (หมายเลขซีเรียล %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>ไฟ LED ของไดรฟ์จะกะพริบและตัวเครื่องจะส่งเสียงบี๊บจนกว่าคุณจะกด &quot;หยุด&quot;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>เลือกอุปกรณ์:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>การเชื่อมต่อ %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>ภาพรวม RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>คลิก &quot; + Storage&quot; เพื่อสร้างกลุ่ม RAID หรือฟอร์แมตดิสก์เดี่ยวเพื่อใช้เป็นพื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>การกำหนดค่า
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>ข้อมูล
ดิสก์</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>การตั้งค่า
ดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>ข้อมูล
เฟิร์มแวร์</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>เกี่ยวกับ %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>ซอฟต์แวร์โอเพนซอร์ส &amp;&amp; บุคคลที่สาม</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>เริ่มต้นใช้งานฉบับย่อ</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>คู่มือผู้ใช้</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>ตำแหน่งสวิตช์โหมด</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>หมายเลขซีเรียล: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 กลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>ภาพรวมดิสก์</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>ดิสก์เดี่ยว %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>ระบุตำแหน่ง</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>แก้ไขการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>ยกเลิกการเมานต์วอลุ่ม</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>เกี่ยวกับ Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>เสีย</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>เสื่อมสภาพ</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>ยังไม่ได้ฟอร์แมต</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>อุปกรณ์ RAID ภายนอกมีกลุ่ม RAID 1 ที่เสื่อมสภาพสองกลุ่ม หากต้องการสร้างกลุ่มใดกลุ่มหนึ่งใหม่ ให้ถอดอุปกรณ์ RAID แล้วเปลี่ยนไดรฟ์ลูกหนึ่งเป็นไดรฟ์ใหม่</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>หากอุปกรณ์โฮสต์หยุดจ่ายไฟให้ %1 การสร้าง RAID ใหม่จะหยุดชั่วคราวจนกว่าไฟจะกลับมา</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 จะเข้าสู่โหมดพักและหยุดการสร้าง RAID ใหม่ชั่วคราวเมื่อถอดสาย USB ออกจากตัวเครื่อง หรือคอมพิวเตอร์โฮสต์เข้าสู่โหมดไฮเบอร์เนต สแตนด์บาย หรือสลีป
%1 จะสร้าง RAID ใหม่ต่อเมื่อออกจากโหมดพัก</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>กำลังสร้าง RAID ใหม่</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>ตัวเครื่อง</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>ตัวคั่น</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>ไม่ตอบสนอง</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 กลุ่ม RAID %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>คำถาม</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>เกี่ยวกับ %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>ซอฟต์แวร์โอเพนซอร์ส &amp;&amp; บุคคลที่สาม</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>เริ่มต้นใช้งานฉบับย่อ</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>ตำแหน่งสวิตช์โหมด</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>คู่มือผู้ใช้</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>ไม่พบอุปกรณ์</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>ตรวจสอบว่าอุปกรณ์จัดเก็บข้อมูลภายนอกเปิดอยู่และเชื่อมต่อกับคอมพิวเตอร์ หากคอมพิวเตอร์ตรวจไม่พบอุปกรณ์ ให้ถอดแล้วเชื่อมต่ออุปกรณ์กับคอมพิวเตอร์อีกครั้ง หรือปิดอุปกรณ์ ถอดแล้วเสียบสายไฟของอุปกรณ์ใหม่ แล้วเปิดอุปกรณ์อีกครั้ง</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>บริการ Zelk Halvenor หยุดทำงาน จึงเข้าถึงตัวเครื่องที่เชื่อมต่อผ่าน USB ไม่ได้ ตัวเครื่องจะแสดงอีกครั้งเมื่อบริการกลับมาทำงาน</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor ไม่สามารถสร้างการเชื่อมต่อสำหรับบริการของตน (%1) จึงไม่สามารถเข้าถึงตู้ที่เชื่อมต่อผ่าน USB ได้ ตรวจสอบว่าได้ติดตั้งบริการแล้ว และคุณเป็นสมาชิกของกลุ่ม &quot;%2&quot; (หลังจากเข้าร่วมกลุ่มแล้ว ให้ออกจากระบบแล้วเข้าสู่ระบบใหม่) จากนั้นเริ่ม Zelk Halvenor ใหม่</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>บัญชีผู้ใช้ของคุณไม่ได้รับอนุญาตให้ใช้บริการ Zelk Halvenor จึงไม่สามารถเข้าถึงตู้ที่เชื่อมต่อผ่าน USB ได้ ขอให้ผู้ดูแลระบบเพิ่มคุณเข้าในกลุ่ม &quot;%1&quot; จากนั้นออกจากระบบแล้วเข้าสู่ระบบใหม่</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>ตัวเครื่องที่มีตัวควบคุมของตัวเอง (KV-514CT, KV-516CT, KV-518CT, KV-518DT) จะถูกค้นพบผ่านการเชื่อมต่อเครือข่ายของตัวเครื่อง ตรวจสอบว่าการเชื่อมต่อเครือข่าย Thunderbolt หรือ USB ไปยังตัวเครื่องทำงานอยู่ และไฟร์วอลล์อนุญาตให้พอร์ต UDP 8097 ขาเข้าบนการเชื่อมต่อนั้น</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>บริการ Zelk Halvenor กำลังถูกใช้งานโดย Zelk Halvenor ของผู้ใช้อื่น จึงยังเข้าถึงตัวเครื่องที่เชื่อมต่อผ่าน USB ไม่ได้ในขณะนี้ ตัวเครื่องจะแสดงทันทีที่บริการว่าง</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>ตัวเครื่องที่มีตัวควบคุมของตัวเองตอบสนองที่ %1 แต่ปฏิเสธรหัสผ่านของ Zelk Halvenor จึงไม่สามารถแสดงได้ %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>กำลังอ่านตัวเครื่องที่เชื่อมต่อผ่าน USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>ไม่สามารถติดต่อ %1 ได้ จึงไม่ทราบว่าได้นำการตั้งค่าใหม่ไปใช้หรือไม่</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>ลำดับความสำคัญการซิงค์ใหม่</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>ลำดับความสำคัญการซิงค์ใหม่:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>เน้นการให้บริการ (ความเร็วต่ำ)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>ค่าเริ่มต้น (ความเร็วปานกลาง)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>เน้นการซิงค์ใหม่ (ความเร็วสูง)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>ไม่ได้เปลี่ยนลำดับความสำคัญการซิงค์ใหม่ของกลุ่ม RAID %1 บน %2 เนื่องจากไม่สามารถติดต่อกล่องได้</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>ไม่ได้เปลี่ยนลำดับความสำคัญการซิงค์ใหม่ของกลุ่ม RAID %1 บน %2 เนื่องจากกล่องปฏิเสธการเปลี่ยนแปลง</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>ห้ามปิดหรือถอดอุปกรณ์ ปิดคอมพิวเตอร์โฮสต์ หรือออกจาก Zelk Halvenor จนกว่ากระบวนการนี้จะเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>กำลังอัปเดตเฟิร์มแวร์...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>กำลังลบ RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>กำลังสร้าง RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>กระบวนการอาจใช้เวลาสักครู่ ขึ้นอยู่กับขนาดของกลุ่ม RAID ที่สร้าง ห้ามปิดหรือถอดอุปกรณ์ ปิดคอมพิวเตอร์โฮสต์ หรือออกจาก Zelk Halvenor จนกว่ากระบวนการนี้จะเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>กำลังเริ่มต้น...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>กำลังกู้คืน...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>เริ่มต้นอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>กู้คืนการกำหนดค่าพื้นที่จัดเก็บไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>รีสตาร์ตทันที</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>กู้คืนการกำหนดค่าพื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>เริ่มต้นอุปกรณ์</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>แพ็กเกจเฟิร์มแวร์ไม่ตรงกับ %1 จึงไม่มีการเขียนข้อมูลใดๆ ตัวเครื่องยังคงใช้เฟิร์มแวร์ปัจจุบันและสามารถใช้งานและรีสตาร์ทได้ตามเดิม</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 ปฏิเสธอิมเมจเฟิร์มแวร์ จึงไม่มีการเขียนข้อมูลใดๆ ตัวเครื่องยังคงใช้เฟิร์มแวร์ปัจจุบันและสามารถใช้งานและรีสตาร์ทได้ตามเดิม</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>อิมเมจเฟิร์มแวร์ถูกปฏิเสธก่อนที่จะมีการเขียนข้อมูลใดๆ ลงใน %1 ตัวเครื่องยังคงใช้เฟิร์มแวร์ปัจจุบันและสามารถใช้งานและรีสตาร์ทได้ตามเดิม</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>อัปเดตเฟิร์มแวร์ของ %1 ไม่สำเร็จ คุณต้องอัปเดตเฟิร์มแวร์อีกครั้ง ห้ามรีสตาร์ตอุปกรณ์จนกว่าจะอัปเดตเฟิร์มแวร์สำเร็จ</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor เข้าถึงชิปบริดจ์ของ %1 ไม่ได้ จึงไม่มีการเขียนข้อมูลใดๆ โปรดตรวจสอบว่าตัวเครื่องเชื่อมต่ออยู่ และผู้ใช้ของคุณเปิดอุปกรณ์ /dev/sg ได้ (กลุ่ม &quot;disk&quot;) แล้วลองอีกครั้ง ตัวเครื่องยังคงใช้เฟิร์มแวร์ปัจจุบันและสามารถใช้งานและรีสตาร์ทได้ตามเดิม</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังกู้คืนการกำหนดค่าพื้นที่จัดเก็บ ตอนนี้ตัวเครื่องตอบกลับอีกครั้งและแสดงว่ากู้คืนการกำหนดค่าพื้นที่จัดเก็บแล้ว</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังเริ่มต้นอุปกรณ์ ตอนนี้ตัวเครื่องตอบกลับอีกครั้งและแสดงว่าเริ่มต้นอุปกรณ์แล้ว</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังกู้คืนการกำหนดค่าพื้นที่จัดเก็บ จึงยังไม่ทราบว่ากู้คืนสำเร็จหรือไม่ ตรวจสอบว่าตัวเครื่องเชื่อมต่ออยู่และเปิดเครื่องแล้ว จากนั้นคลิก โหลดใหม่ เพื่อค้นหาอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังเริ่มต้นอุปกรณ์ จึงยังไม่ทราบว่าเริ่มต้นอุปกรณ์สำเร็จหรือไม่ ตรวจสอบว่าตัวเครื่องเชื่อมต่ออยู่และเปิดเครื่องแล้ว จากนั้นคลิก โหลดใหม่ เพื่อค้นหาอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังกู้คืนการกำหนดค่าพื้นที่จัดเก็บ ตอนนี้ตัวเครื่องตอบกลับอีกครั้งและแสดงว่าไม่ได้กู้คืนการกำหนดค่าพื้นที่จัดเก็บ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังเริ่มต้นอุปกรณ์ ตอนนี้ตัวเครื่องตอบกลับอีกครั้งและแสดงว่ายังไม่ได้เริ่มต้นอุปกรณ์ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 ไม่สามารถกู้คืนการกำหนดค่าพื้นที่จัดเก็บได้ รีสตาร์ทตัวเครื่อง แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>ไม่สามารถเริ่มต้นอุปกรณ์ %1 ได้ ตรวจสอบสถานะของดิสก์ นำดิสก์ที่ผิดปกติออก แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 ตอบกลับอีกครั้งแล้ว แต่ไม่ได้ติดตั้งเฟิร์มแวร์ใหม่ ตัวเครื่องยังคงใช้เฟิร์มแวร์ปัจจุบันและสามารถใช้งานและรีสตาร์ทได้ตามเดิม โปรดอัปเดตเฟิร์มแวร์อีกครั้ง</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังอัปเดตเฟิร์มแวร์ จึงยังไม่ทราบว่าติดตั้งเฟิร์มแวร์ใหม่แล้วหรือไม่ ตรวจสอบว่าตัวเครื่องเชื่อมต่ออยู่และเปิดเครื่องแล้ว จากนั้นคลิก โหลดใหม่ หน้าเฟิร์มแวร์จะแสดงเวอร์ชันที่ตัวเครื่องใช้อยู่</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังอัปเดตเฟิร์มแวร์ ตอนนี้ตัวเครื่องตอบกลับอีกครั้งและแสดงว่าติดตั้งเฟิร์มแวร์ใหม่แล้ว</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor ขาดการเชื่อมต่อกับ %1 ขณะกำลังอัปเดตเฟิร์มแวร์ ตอนนี้ตัวเครื่องตอบกลับอีกครั้งและใช้เฟิร์มแวร์ใหม่ %2 อยู่</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>อัปเดตเฟิร์มแวร์ของ %1 แล้ว</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>อัปเดตเฟิร์มแวร์ของ %1 แล้ว ตอนนี้ตัวเครื่องใช้เฟิร์มแวร์ %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor เข้าถึงชิปบริดจ์ของ %1 ไม่ได้ จึงไม่มีการเขียนข้อมูลใดๆ ตัวเครื่องยังคงใช้เฟิร์มแวร์ปัจจุบันและสามารถใช้งานและรีสตาร์ทได้ตามเดิม %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 ตอบกลับอีกครั้งหลังการอัปเดตเฟิร์มแวร์ แต่ปฏิเสธรหัสผ่านของ Zelk Halvenor ดังนั้น Zelk Halvenor จึงไม่สามารถทราบได้ว่าตัวเครื่องใช้เฟิร์มแวร์ใดอยู่ %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 กู้คืนการกำหนดค่าพื้นที่จัดเก็บและรีสตาร์ทแล้ว แต่ปฏิเสธรหัสผ่านของ Zelk Halvenor ดังนั้น Zelk Halvenor จึงไม่สามารถตรวจสอบหรือจัดการตัวเครื่องได้ %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 เริ่มต้นอุปกรณ์และรีสตาร์ทแล้ว แต่ปฏิเสธรหัสผ่านของ Zelk Halvenor ดังนั้น Zelk Halvenor จึงไม่สามารถตรวจสอบหรือจัดการตัวเครื่องได้ %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>รหัสผ่านผู้ดูแลระบบของตัวเครื่องถูกเปลี่ยนจากที่อื่น ให้เปลี่ยนกลับด้วยเครื่องมือที่ใช้เปลี่ยน หรือดูวิธีรีเซ็ตรหัสผ่านในคู่มือผู้ใช้ของตัวเครื่อง จากนั้นคลิก โหลดใหม่</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>ไม่สามารถติดต่อ %1 ได้ Zelk Halvenor จะรอจนกว่าจะตอบกลับอีกครั้ง แล้วจึงแจ้งว่าเกิดอะไรขึ้น</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 ถูกตัดการเชื่อมต่อขณะกำลังอัปเดตเฟิร์มแวร์ การอัปเดตหยุดแล้ว</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 ถูกตัดการเชื่อมต่อขณะกำลังอัปเดตเฟิร์มแวร์ การอัปเดตจึงไม่เสร็จสมบูรณ์ โปรดเชื่อมต่อกล่องอีกครั้ง แล้วหน้าเฟิร์มแวร์ของกล่องจะเสนอการอัปเดตอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>กำลังสร้างใหม่...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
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
        <translation>ดิสก์เดี่ยว</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ปานกลาง</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>การเชื่อมต่อ %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>การเชื่อมต่อ Thunderbolt หลายช่อง</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>ดิสก์ %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>กำลังขยาย...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>กำลังตรวจสอบข้อมูล...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>กำลังย้าย...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>กำลังซิงค์...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>ยังไม่ได้เริ่มต้น</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>ไบต์</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>ไบต์</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>เชื่อมต่ออุปกรณ์ RAID ภายนอกแล้ว อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>ตัดการเชื่อมต่ออุปกรณ์ RAID ภายนอกแล้ว อุปกรณ์: %1</translation>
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
        <translation>เชื่อมต่อผ่านบัสประเภท &quot;%2&quot; อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>เริ่มอัปเดตเฟิร์มแวร์อุปกรณ์ RAID ภายนอก อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>อัปเดตเฟิร์มแวร์อุปกรณ์ RAID ภายนอกเสร็จสิ้น อุปกรณ์: %1, เวอร์ชันเดิม: %2, เวอร์ชันใหม่: %3</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>อัปเดตเฟิร์มแวร์อุปกรณ์ RAID ภายนอกเสร็จสิ้น อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>อัปเดตเฟิร์มแวร์อุปกรณ์ RAID ภายนอกไม่สำเร็จ อุปกรณ์: %1, เวอร์ชันเดิม: %2, เวอร์ชันใหม่: %3</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>อัปเดตเฟิร์มแวร์อุปกรณ์ RAID ภายนอกไม่สำเร็จ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>สร้างกลุ่ม RAID ภายนอกใหม่เสร็จสิ้น กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>เริ่มสร้างกลุ่ม RAID ภายนอกใหม่ กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>กลุ่ม RAID ภายนอกเสีย กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>สร้างกลุ่ม RAID ภายนอกใหม่ไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2 โปรดตรวจสอบสถานะของอุปกรณ์และดิสก์สมาชิกทั้งหมด</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>กลุ่ม RAID ภายนอกเสื่อมสภาพ กลุ่ม RAID: %1, อุปกรณ์: %2 โปรดตรวจสอบสถานะของดิสก์สมาชิกทั้งหมด</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>กลุ่ม RAID ภายนอกเสื่อมสภาพ กลุ่ม RAID: %1, อุปกรณ์: %2 กำลังพยายามสร้าง RAID ใหม่...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>เชื่อมต่อดิสก์แล้ว ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>ตัดการเชื่อมต่อดิสก์แล้ว ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>ดิสก์เสีย ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>พบดิสก์ที่ผิดปกติ โปรดตรวจหาข้อผิดพลาดของดิสก์ ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>เริ่มสร้างกลุ่ม RAID ภายนอก กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>สร้างกลุ่ม RAID ภายนอกเสร็จสิ้น กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>สร้างกลุ่ม RAID ภายนอกไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2 โปรดตรวจสอบสถานะของอุปกรณ์และดิสก์สมาชิกทั้งหมด</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>เริ่มลบกลุ่ม RAID ภายนอก กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>ลบกลุ่ม RAID ภายนอกเสร็จสิ้น กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>ลบกลุ่ม RAID ภายนอกไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>กำหนดดิสก์สำรองเฉพาะให้กลุ่ม RAID แล้ว กลุ่ม RAID: %1, ดิสก์: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>ยกเลิกการกำหนดดิสก์สำรองเฉพาะจากกลุ่ม RAID แล้ว กลุ่ม RAID: %1, ดิสก์: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>กำหนดดิสก์สำรองเฉพาะให้กลุ่ม RAID ไม่สำเร็จ กลุ่ม RAID: %1, ดิสก์: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>ยกเลิกการกำหนดดิสก์สำรองเฉพาะจากกลุ่ม RAID ไม่สำเร็จ กลุ่ม RAID: %1, ดิสก์: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>เริ่มสแกนหาบล็อกเสีย ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>สแกนหาบล็อกเสียไม่สำเร็จ ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>สแกนหาบล็อกเสียเสร็จสิ้น ดิสก์: %1, อุปกรณ์: %3, พบบล็อกเสีย: %2</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>หยุดสแกนหาบล็อกเสีย ผู้ใช้หยุดการสแกน ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>หยุดสแกนหาบล็อกเสีย ผู้ใช้หยุดการสแกน ดิสก์: %1, อุปกรณ์: %3, พบบล็อกเสีย: %2</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>เปลี่ยนลำดับความสำคัญการซิงค์ใหม่ของกลุ่ม RAID ภายนอกแล้ว กลุ่ม RAID: %1, อุปกรณ์: %2, ลำดับความสำคัญใหม่: %3</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>สถานะดิสก์กลับเป็นปกติแล้ว ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>พบข้อผิดพลาดของดิสก์ระหว่างการตรวจ S.M.A.R.T. ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>อุณหภูมิดิสก์ต่ำกว่าเกณฑ์เตือนแล้ว ดิสก์: %2, อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>คำเตือนอุณหภูมิดิสก์ ดิสก์: %2, อุปกรณ์: %1, อุณหภูมิปัจจุบัน: %3, เกณฑ์เตือน: %4</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>ตั้งเกณฑ์เตือนอุณหภูมิเป็น %1 แล้ว อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>ตั้งเกณฑ์เตือนอุณหภูมิไม่สำเร็จ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>ตั้งความเร็วพัดลมเป็นอัตโนมัติแล้ว อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>ตั้งความเร็วพัดลมเป็นสูงแล้ว อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>ตั้งความเร็วพัดลมเป็นต่ำแล้ว อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>ตั้งความเร็วพัดลมเป็นปานกลางแล้ว อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>ตั้งความเร็วพัดลมไม่สำเร็จ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>เริ่มต้นอุปกรณ์ RAID ภายนอก อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>เริ่มต้นอุปกรณ์ RAID ภายนอกเสร็จสิ้น อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>เริ่มต้นอุปกรณ์ RAID ภายนอกไม่สำเร็จ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>เริ่มกู้คืนการกำหนดค่าพื้นที่จัดเก็บของอุปกรณ์ RAID ภายนอก อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>กู้คืนการกำหนดค่าพื้นที่จัดเก็บของอุปกรณ์ RAID ภายนอกเสร็จสิ้น อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>กู้คืนการกำหนดค่าพื้นที่จัดเก็บของอุปกรณ์ RAID ภายนอกไม่สำเร็จ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>เปิดเสียงเตือนของตัวเครื่อง RAID ภายนอกแล้ว ตัวเครื่อง: %1</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>ปิดเสียงเตือนของตัวเครื่อง RAID ภายนอกแล้ว ตัวเครื่อง: %1</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>ตั้งชื่อตัวเครื่อง RAID ภายนอกแล้ว ตัวเครื่อง: %1</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>ตั้งชื่อตัวเครื่อง RAID ภายนอกไม่สำเร็จ ตัวเครื่อง: %1</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>ย้ายกลุ่ม RAID เสร็จสิ้น กลุ่ม RAID: %1, อุปกรณ์: %2, ประเภท RAID ใหม่: %3</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>เริ่มย้ายกลุ่ม RAID กลุ่ม RAID: %1, อุปกรณ์: %2, ประเภท RAID ใหม่: %3</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>ย้ายกลุ่ม RAID ไม่สำเร็จ กลุ่ม RAID: %1 อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>ขยายกลุ่ม RAID เสร็จสิ้น กลุ่ม RAID: %1 อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>เริ่มขยายกลุ่ม RAID กลุ่ม RAID: %1 อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>ขยายกลุ่ม RAID ไม่สำเร็จ กลุ่ม RAID: %1 อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>เริ่มขยายกลุ่ม RAID โดยเปลี่ยนดิสก์ทีละลูก กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>ขยายกลุ่ม RAID โดยเปลี่ยนดิสก์ทีละลูกไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>ขยายกลุ่ม RAID โดยเปลี่ยนดิสก์ทีละลูกเสร็จสิ้น กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>เริ่มตรวจสอบข้อมูลกลุ่ม RAID กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>ตรวจสอบข้อมูลกลุ่ม RAID เสร็จสิ้น กลุ่ม RAID: %1, บล็อกที่ซ่อมแล้ว: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>หยุดตรวจสอบข้อมูลกลุ่ม RAID ผู้ใช้หยุดงาน กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>ตรวจสอบข้อมูลกลุ่ม RAID ไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>เริ่มกู้คืน %1 กลุ่ม RAID: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>กู้คืน %1 เสร็จสิ้น กลุ่ม RAID: %2, อุปกรณ์: %3</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>กู้คืน %1 ไม่สำเร็จ กลุ่ม RAID: %2, อุปกรณ์: %3 โปรดตรวจสอบสถานะของอุปกรณ์และดิสก์สมาชิกทั้งหมด</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>พัดลมระบบผิดพลาด พัดลม: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>พัดลม CPU ผิดพลาด พัดลม: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>พัดลมระบบทำงานปกติ พัดลม: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>พัดลม CPU ทำงานปกติ พัดลม: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>คำเตือนอุณหภูมิอุปกรณ์ RAID ภายนอก อุณหภูมิเกินเกณฑ์ อุปกรณ์: %1, เกณฑ์: %2</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>อุณหภูมิอุปกรณ์ RAID ภายนอกต่ำกว่าเกณฑ์เตือนแล้ว อุปกรณ์: %1, เกณฑ์: %2</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>ตั้งความเร็วพัดลมเป็น %1 จากสวิตช์ความเร็วพัดลม อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>ดิสก์ %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>เหตุการณ์ทุกประเภท</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>ป้อนคำค้นหา</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>ประเภทเหตุการณ์</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>แหล่งที่มา</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>ล้างบันทึกระบบ</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการล้างข้อความบันทึกทั้งหมด</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- เลือกดิสก์ -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>หยุดการเข้าถึงทั้งหมดก่อนกำหนดค่า RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>การสร้างหรือลบกลุ่ม RAID จะตัดการเชื่อมต่อตัวเครื่อง RAID ภายนอกชั่วคราวแล้วเชื่อมต่อใหม่ โปรดหยุดการอ่านและเขียนทั้งหมดบนตัวเครื่องก่อนดำเนินการ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>หากต้องการกำหนดค่า RAID ด้วย Zelk Halvenor ให้ตั้งสวิตช์โหมดที่ด้านหลังอุปกรณ์เป็น &quot;Software Control&quot;</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>กลุ่ม RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>กลุ่ม RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>การตรวจสอบข้อมูล RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>ความจุที่ใช้/ทั้งหมด</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>ดิสก์เดี่ยว:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>ดาวน์โหลดสำเร็จ</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>ดาวน์โหลดบันทึกดีบักสำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>ดาวน์โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>ดาวน์โหลดบันทึกดีบักไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>ยกเลิกการเมานต์วอลุ่มแล้ว</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>ยกเลิกการเมานต์วอลุ่ม %1 อย่างปลอดภัยแล้ว</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>ยกเลิกการเมานต์วอลุ่มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>วอลุ่ม &quot;%1&quot; กำลังใช้งานอยู่ โปรดหยุดกระบวนการทั้งหมดที่ใช้วอลุ่มแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>เสีย</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>เสื่อมสภาพ</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>ตรวจสอบ SATA Port Multiplier</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>หากต้องการตรวจพบไดรฟ์ทั้งสองของอะแดปเตอร์ในโหมดดิสก์เดี่ยว ตัวควบคุม SATA ของคอมพิวเตอร์โฮสต์ต้องรองรับ Port Multiplier คุณอาจต้องอัปเดตไดรเวอร์ของตัวควบคุม SATA</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>ไม่ต้องแสดงข้อความนี้อีก</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>เปิดใช้งานบริการ Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>บริการ Zelk Halvenor ไม่ได้รับอนุญาตให้เปิดดิสก์ของตัวเครื่อง บริการนี้ให้บริการเฉพาะโปรแกรมที่ทำงานในฐานะ root หรือในกลุ่มที่ระบุใน &quot;AllowedGroups&quot; ของ /etc/zelk/halvdeskService.conf (&quot;disk&quot; หากไม่ได้ตั้งค่า) โปรดเพิ่มผู้ใช้ของคุณในกลุ่มดังกล่าว เข้าสู่ระบบใหม่ และรีสตาร์ต Zelk Halvenor</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>อัปเดต %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>ดาวน์โหลดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID ปกติ)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID เสีย)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID เสื่อมสภาพ)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(กำลังสร้าง RAID ใหม่...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>วอลุ่ม %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>เปิดวอลุ่ม: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>พบวอลุ่ม %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>กำลังดาวน์โหลดเฟิร์มแวร์อุปกรณ์ %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>กำลังดาวน์โหลด %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>เริ่มต้นอุปกรณ์</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>กู้คืนการกำหนดค่าพื้นที่จัดเก็บ</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>ข้อมูลทั้งหมดบนดิสก์จะถูกลบ แน่ใจหรือไม่ว่าต้องการดำเนินการต่อ</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>อุปกรณ์จะกู้คืนการตั้งค่าพื้นที่จัดเก็บที่ตรวจพบบนดิสก์ (ไม่รวมการตั้งค่าอุปกรณ์) โดยไม่ลบข้อมูลผู้ใช้</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>ยังไม่ได้ฟอร์แมต</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>ฟอร์แมตกลุ่ม RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>สร้างกลุ่ม RAID &quot;%1&quot; แล้ว หากต้องการฟอร์แมตกลุ่ม RAID เป็นดิสก์ ให้ใช้&lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;เครื่องมือดิสก์&lt;/a&gt;ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] ไม่สามารถอ่านข้อมูลบนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>ไม่รู้จักระบบไฟล์

ใช้&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;เครื่องมือดิสก์&lt;/a&gt;ของเดสก์ท็อปเพื่อฟอร์แมตดิสก์
คำเตือน: การฟอร์แมตจะลบข้อมูลทั้งหมด</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>การกำหนดค่าอุปกรณ์ RAID ภายนอกไม่เข้ากัน</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>มีอะแดปเตอร์ RAID ภายนอก PXA ติดตั้งอยู่ในอุปกรณ์ Zelk RAID ต่อไปนี้:
อุปกรณ์: %1 (%2)
ดิสก์: %3
ไม่รองรับการกำหนดค่านี้ ต้องติดตั้งอะแดปเตอร์ RAID PXA ในคอมพิวเตอร์หรือ NAS</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>พบตัวเครื่อง RAID ภายนอกที่ยังไม่ได้กำหนดค่า</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>โหมดดิสก์เดี่ยวไม่มีการป้องกันดิสก์เสียและความเสถียรแบบ RAID ต้องการสร้างกลุ่ม RAID บนตัวเครื่องตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>ฟอร์แมตดิสก์</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>หากต้องการใช้ดิสก์ คุณต้องฟอร์แมตด้วย&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;เครื่องมือดิสก์&lt;/a&gt;ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>กำหนดดิสก์เป็นดิสก์สำรองของตัวเครื่องแล้ว ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>ยกเลิกการกำหนดดิสก์สำรองของตัวเครื่องแล้ว ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>กำหนดดิสก์เป็นดิสก์สำรองของตัวเครื่องไม่สำเร็จ ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>ยกเลิกการกำหนดดิสก์สำรองของตัวเครื่องไม่สำเร็จ ดิสก์: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>ข้อมูลโหมดการควบคุม</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>กลุ่ม RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>แก้ไข SSD Over-Provisioning</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>ดาวน์โหลดและตรวจสอบ %1 เวอร์ชันใหม่แล้ว:
%2

แสดงแพ็กเกจในโฟลเดอร์หรือไม่ ติดตั้งด้วยโปรแกรมติดตั้งแพ็กเกจของระบบ แล้วเริ่ม %1 ใหม่</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>อุปกรณ์ RAID ภายนอกปฏิเสธรหัสผ่านของ Zelk Halvenor อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>กลุ่ม RAID ภายนอกรายงานสถานะที่ Zelk Halvenor ไม่รู้จัก กลุ่ม RAID: %1, อุปกรณ์: %2, สถานะ: %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(ไม่ทราบสถานะ RAID)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>ดาวน์โหลด %1 เวอร์ชันใหม่แล้ว:
%2
ตรวจสอบไม่ได้ เนื่องจากคำอธิบายรุ่นไม่ได้ระบุทั้งขนาดและเช็กซัม

แสดงแพ็กเกจในโฟลเดอร์หรือไม่ ติดตั้งด้วยโปรแกรมติดตั้งแพ็กเกจของระบบ แล้วเริ่ม %1 ใหม่</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>เปลี่ยน SSD Over-Provisioning ของกลุ่ม RAID ภายนอกไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>เปลี่ยน SSD Over-Provisioning ของกลุ่ม RAID ภายนอกเป็น %3% แล้ว กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>เปลี่ยน SSD Over-Provisioning ของกลุ่ม RAID ภายนอกเป็น %3% แล้ว แต่ไม่สามารถเพิ่มพื้นที่ที่ว่างลงในไดรฟ์ข้อมูลได้ กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>ดาวน์โหลด %1 เวอร์ชันใหม่แล้ว:
%2
ตรวจสอบได้เฉพาะขนาด ซึ่งตรงกับคำอธิบายรุ่น แต่คำอธิบายรุ่นไม่ได้ระบุเช็กซัม จึงตรวจสอบตัวแพ็กเกจไม่ได้

แสดงแพ็กเกจในโฟลเดอร์หรือไม่ ติดตั้งด้วยโปรแกรมติดตั้งแพ็กเกจของระบบ แล้วเริ่ม %1 ใหม่</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>อุปกรณ์ RAID ภายนอกไม่ตอบสนอง ไม่ทราบสถานะจนกว่าจะตอบสนองอีกครั้ง อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>อุปกรณ์ RAID ภายนอกตอบสนองอีกครั้ง อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>ไม่มีการรายงาน</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>ไม่มีการรายงานชื่อ</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>ไม่มีการรายงานหมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>ไม่มีการรายงานรุ่น</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>เชื่อมต่อแล้ว ไม่มีการรายงานประเภทบัส อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>เปลี่ยนความเร็วพัดลมแล้ว ไม่มีการรายงานความเร็วใหม่ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>เริ่มกู้คืนกลุ่ม RAID กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>กู้คืนกลุ่ม RAID เสร็จสิ้น กลุ่ม RAID: %1, อุปกรณ์: %2</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>กู้คืนกลุ่ม RAID ไม่สำเร็จ กลุ่ม RAID: %1, อุปกรณ์: %2 โปรดตรวจสอบสถานะของอุปกรณ์และดิสก์สมาชิกทั้งหมด</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>เปลี่ยนความเร็วพัดลมจากสวิตช์ความเร็วพัดลมแล้ว ไม่มีการรายงานความเร็วใหม่ อุปกรณ์: %1</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>ตัวเครื่องรายงานเหตุการณ์ %1 ซึ่ง Zelk Halvenor รุ่นนี้ไม่มีคำอธิบาย อุปกรณ์: %2</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>ยินดีต้อนรับสู่ Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor ช่วยให้คุณจัดการตัวเครื่อง RAID ภายนอกของ Zelk จากคอมพิวเตอร์ได้ คุณสามารถกำหนดค่า RAID และตรวจสอบดิสก์เพื่อให้ข้อมูลของคุณปลอดภัย</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>การกำหนดค่า RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>หากต้องการสร้างกลุ่ม RAID ให้คลิก &quot;+ กลุ่ม RAID&quot; แล้วเลือกประเภท RAID และดิสก์ สำหรับอุปกรณ์ KV-71/73 ต้องตั้งสวิตช์โหมดเป็นโหมด Software Control การตั้งค่ากลุ่ม RAID อาจแตกต่างกันตามรุ่นอุปกรณ์</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>หมายเหตุ: ปุ่ม &quot;+ กลุ่ม RAID&quot; จะไม่ปรากฏหากอุปกรณ์ RAID ภายนอกไม่รองรับโหมด Software Control</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>ข้อมูลดิสก์</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>การตั้งค่าดิสก์สำรอง</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>คุณสามารถกำหนดดิสก์เป็นดิสก์สำรองของตัวเครื่องสำหรับทุกกลุ่ม RAID หรือเป็นดิสก์สำรองเฉพาะสำหรับกลุ่ม RAID ใดกลุ่มหนึ่ง หากดิสก์ในกลุ่ม RAID เสีย ระบบจะใช้ดิสก์สำรองสร้างกลุ่ม RAID ใหม่โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>หมายเหตุ: การตั้งค่าดิสก์สำรองอาจแตกต่างกันตามรุ่นอุปกรณ์</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>ข้อมูลเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>หน้าจอนี้แสดงเวอร์ชันเฟิร์มแวร์ปัจจุบันที่ติดตั้งบนอุปกรณ์ คุณสามารถอัปเดตเฟิร์มแวร์โดยอัตโนมัติผ่านอินเทอร์เน็ตหรืออัปเดตด้วยตนเอง สำหรับการอัปเดตด้วยตนเอง ให้ดาวน์โหลดไฟล์เฟิร์มแวร์ใหม่จากเว็บไซต์ Zelk แล้วอัปโหลดไฟล์ไปยัง Zelk Halvenor</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>บันทึกระบบ</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>บันทึกระบบจะบันทึกเหตุการณ์ทั้งหมดที่เกิดขึ้นบนตัวเครื่อง RAID ภายนอกเพื่อช่วยในการแก้ไขปัญหา คุณสามารถกรองและค้นหาข้อความบันทึก และส่งออกข้อความทั้งหมดเป็นไฟล์ CSV</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>หน้าจอนี้แสดงข้อมูลพื้นฐานและสถานะของดิสก์แต่ละลูก คลิกสถานะดิสก์เพื่อดูรายละเอียดเพิ่มเติม รวมถึง ข้อมูล S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>เริ่มต้นใช้งานฉบับย่อ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>ต้องการดูคู่มือเริ่มต้นใช้งานฉบับย่อเมื่อเปิด %1 ครั้งถัดไปหรือไม่</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>สร้างกลุ่ม RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>ลบกลุ่ม RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>การขยาย RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>การย้าย RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>สร้างกลุ่ม RAID บน %1 ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>ลบกลุ่ม RAID ออกจาก %1 ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 ไม่ได้ขยายกลุ่ม RAID &quot;%2&quot; ตรวจสอบว่าดิสก์ที่คุณเลือกยังอยู่ในตัวเครื่อง ว่าง และอยู่ในสภาพดี แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 ไม่ได้ย้ายกลุ่ม RAID &quot;%2&quot; เป็น %3 ตรวจสอบว่าดิสก์ที่คุณเลือกยังอยู่ในตัวเครื่อง ว่าง และอยู่ในสภาพดี แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>ไม่ได้สร้างกลุ่ม RAID: %1 มีกลุ่ม RAID อยู่แล้ว และคุณสร้างกลุ่ม RAID ได้เพียงกลุ่มเดียว</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 ถูกตัดการเชื่อมต่อขณะกำลังลบกลุ่ม RAID เชื่อมต่ออีกครั้งแล้วตรวจสอบกลุ่ม RAID</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 ถูกตัดการเชื่อมต่อขณะกำลังสร้างกลุ่ม RAID เชื่อมต่ออีกครั้งแล้วตรวจสอบกลุ่ม RAID</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor ไม่เห็นการลบเสร็จสิ้น แต่ตอนนี้ %1 มีจำนวนกลุ่ม RAID เปลี่ยนไป ตรวจสอบกลุ่ม RAID ก่อนใช้งาน</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>ฟอร์แมตกลุ่ม RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>สร้างกลุ่ม RAID &quot;%1&quot; บน %2 แล้ว หากต้องการฟอร์แมตกลุ่ม RAID เป็นดิสก์ ให้ใช้เครื่องมือ&lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;ดิสก์&lt;/a&gt;</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 ไม่ได้ย้ายกลุ่ม RAID &quot;%2&quot; เป็น %3</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 ไม่ได้ขยายกลุ่ม RAID &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>ในโหมด &quot;Hardware Control&quot; การกำหนดค่า RAID จะตั้งด้วยสวิตช์โหมดที่ด้านหลังอุปกรณ์ หากต้องการกำหนดค่ากลุ่ม RAID ด้วย Zelk Halvenor ให้ตั้งสวิตช์โหมดเป็น &quot;Software Control&quot;</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>ในโหมด &quot;Software Control&quot; คุณสามารถกำหนดค่า RAID ด้วย Zelk Halvenor หรือ Kavo</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>ฟอร์แมตกลุ่ม RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>สร้างกลุ่ม RAID &quot;%1&quot; แล้ว หากต้องการฟอร์แมตกลุ่ม RAID เป็นดิสก์ ให้ใช้&lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;เครื่องมือดิสก์&lt;/a&gt;ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] ไม่สามารถอ่านข้อมูล</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>ไม่รู้จักระบบไฟล์

ใช้&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;เครื่องมือดิสก์&lt;/a&gt;ของเดสก์ท็อปเพื่อฟอร์แมตดิสก์
คำเตือน: การฟอร์แมตจะลบข้อมูลทั้งหมด</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>การกำหนดค่าอุปกรณ์ RAID ภายนอกไม่เข้ากัน</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>มีอะแดปเตอร์ RAID ภายนอก PXA ติดตั้งอยู่ในอุปกรณ์ Zelk RAID ต่อไปนี้:
อุปกรณ์: %1 (%2)
ดิสก์: %3
ไม่รองรับการกำหนดค่านี้ ต้องติดตั้งอะแดปเตอร์ RAID PXA ในคอมพิวเตอร์หรือ NAS</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>แก้ไข SSD Over-Provisioning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>ลบกลุ่ม RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>ดูเพิ่มเติม: ตำแหน่งสวิตช์โหมด</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>หมายเหตุ: หากดิสก์ไม่ถูกนำออกจากระบบคอมพิวเตอร์โดยอัตโนมัติหลังลบกลุ่ม RAID โปรดถอดตัวเครื่อง RAID ภายนอกแล้วเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>ฉันได้อ่านข้อความข้างต้นและเข้าใจว่าข้อมูลทั้งหมดบนดิสก์จะถูกลบ</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>ลบกลุ่ม RAID &quot;%1&quot; ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>ฟอร์แมตดิสก์</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>หากต้องการใช้ดิสก์ คุณต้องฟอร์แมตด้วย&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;เครื่องมือดิสก์&lt;/a&gt;ของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>พบตัวเครื่อง RAID ภายนอกที่ยังไม่ได้กำหนดค่า</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>โหมดดิสก์เดี่ยวไม่มีการป้องกันดิสก์เสียและความเสถียรแบบ RAID ต้องการสร้างกลุ่ม RAID บนตัวเครื่องตอนนี้หรือไม่</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>ไม่ต้องแสดงข้อความนี้อีก</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>เริ่มการตรวจสอบข้อมูล RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>การตรวจสอบข้อมูล RAID ใช้เวลานาน และประสิทธิภาพการจัดเก็บอาจลดลงระหว่างการทำงาน การตรวจสอบนี้อาจพบปัญหาดิสก์ที่เกิดจากการใช้งานเป็นเวลานาน คุณควรมีแผนสำรองข้อมูลก่อนดำเนินการต่อ แน่ใจหรือไม่ว่าต้องการดำเนินการต่อ</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>กำลังสร้าง RAID ใหม่</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>หากอุปกรณ์โฮสต์หยุดจ่ายไฟให้ %1 การสร้าง RAID ใหม่จะหยุดชั่วคราวจนกว่าไฟจะกลับมา</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 จะเข้าสู่โหมดพักและหยุดการสร้าง RAID ใหม่ชั่วคราวเมื่อถอดสาย USB ออกจากตัวเครื่อง หรือคอมพิวเตอร์โฮสต์เข้าสู่โหมดไฮเบอร์เนต สแตนด์บาย หรือสลีป</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 จะสร้าง RAID ใหม่ต่อเมื่อออกจากโหมดพัก</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>แก้ไขลำดับความสำคัญการซิงค์ใหม่</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>ขยาย/ย้าย RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>กำหนดดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>เปลี่ยนดิสก์ทีละลูก</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>หยุดการตรวจสอบข้อมูล RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>การตรวจสอบข้อมูล RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>ยังไม่ได้ฟอร์แมต</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
กลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 กลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (ดิสก์ %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>สำรอง: ดิสก์ %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>ดิสก์เดี่ยว %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>ดิสก์เดี่ยว
%1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>ดิสก์เดี่ยว (ดิสก์ %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบกลุ่ม RAID &quot;%1&quot;
ข้อมูลทั้งหมดในกลุ่ม RAID จะถูกลบ</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>การตรวจสอบข้อมูล RAID จะสแกนเซกเตอร์ของกลุ่ม RAID 5 หรือ RAID 6 และพยายามซ่อมเซกเตอร์ที่เสียโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>กำหนดเวลาการตรวจสอบข้อมูล RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>รายวัน</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>รายสัปดาห์</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>รายเดือน</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>ตั้งค่ากำหนดเวลาการตรวจสอบข้อมูล RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>ตั้งกำหนดเวลาการตรวจสอบข้อมูล RAID ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>คุณสามารถตั้งเวลาการตรวจสอบข้อมูล RAID สำหรับกลุ่ม RAID 5 และ RAID 6 ทั้งหมดได้</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>คุณสามารถเพิ่มความจุสูงสุดของกลุ่ม RAID ได้โดยเปลี่ยนดิสก์สมาชิกเป็นดิสก์ที่มีความจุสูงกว่า</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>กลุ่ม RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>ประเภท RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>ความจุ:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (ดิสก์ %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>ขยายความจุ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>เปลี่ยนดิสก์ทีละลูก</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ดิสก์</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>ผู้ผลิต / รุ่น</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>ประเภทบัส</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>ความจุ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>ถอดออกแล้ว</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>กำลังสร้างใหม่...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>กำลังสแกนหาบล็อกเสีย...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>คุณเปลี่ยนดิสก์นี้ได้</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>ระบุตำแหน่งดิสก์</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>โปรดใส่ดิสก์ใหม่</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>โปรดถอดดิสก์นี้ออก</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>ไม่สามารถดำเนินการกับดิสก์ได้ หรือดิสก์กำลังใช้งานอยู่</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>ยกเลิกการเปลี่ยนดิสก์</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>เปลี่ยนดิสก์</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>ไฟ LED ของดิสก์กำลังกะพริบ</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>หยุดกะพริบ</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>ระบุตำแหน่งดิสก์ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>การขยายความจุของกลุ่ม RAID อาจใช้เวลานาน ดำเนินการต่อหรือไม่</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>ดิสก์สมาชิก</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>อย่าถอดดิสก์นี้ เนื่องจากกลุ่ม RAID ไม่มีความซ้ำซ้อนเหลืออยู่</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>โปรดเปลี่ยนดิสก์ที่ถอดออกก่อน</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>กลุ่ม RAID นี้ไม่มีความซ้ำซ้อน จึงไม่สามารถเปลี่ยนดิสก์ได้</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 เป็นโฟลเดอร์</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>ไม่สามารถเขียนลงใน %1 ได้</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 เป็นของผู้ใช้อื่นและไม่สามารถแทนที่ได้</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>การบันทึกถูกยกเลิก</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>บันทึกไฟล์</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] ไม่สามารถอ่านข้อมูลบนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>ซอฟต์แวร์โอเพนซอร์ส &amp; บุคคลที่สาม</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: มีเฟิร์มแวร์เวอร์ชันใหม่ (%1)</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 กลุ่ม RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>มี %3 เวอร์ชันใหม่กว่า (%1.%2)</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>ไม่สามารถตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>ไม่มีอัปเดต</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>ยกเลิกการเมานต์วอลุ่มแล้ว</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>ยกเลิกการเมานต์วอลุ่มทั้งหมดบนตัวเครื่อง RAID ภายนอก &quot;%1&quot; อย่างปลอดภัยแล้ว</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>ยกเลิกการเมานต์วอลุ่มไม่สำเร็จ</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>มีวอลุ่มอย่างน้อยหนึ่งรายการที่กำลังใช้งานอยู่ โปรดหยุดกระบวนการทั้งหมดที่ใช้วอลุ่มแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>กลุ่ม RAID เสื่อมสภาพ ดิสก์ %1 เสีย โปรดเปลี่ยนเป็นดิสก์ใหม่รุ่นและความจุเดียวกันเพื่อสร้างกลุ่มใหม่</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>กลุ่ม RAID เสื่อมสภาพ ดิสก์อย่างน้อยหนึ่งลูกถูกตัดการเชื่อมต่อ โปรดเชื่อมต่อดิสก์อีกครั้งเพื่อสร้างกลุ่มใหม่</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>กลุ่ม RAID เสีย ดิสก์ %1 เสีย โปรดเปลี่ยนดิสก์เพื่อสร้างกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>กลุ่ม RAID เสีย ดิสก์อย่างน้อยหนึ่งลูกถูกตัดการเชื่อมต่อ โปรดติดตั้งดิสก์ใหม่เพื่อสร้างกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>กลุ่ม RAID เสีย โปรดติดตั้งดิสก์ใหม่เพื่อสร้างกลุ่ม RAID ใหม่</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>หากอุปกรณ์โฮสต์หยุดจ่ายไฟให้ %1 การสร้าง RAID ใหม่จะหยุดชั่วคราวจนกว่าไฟจะกลับมา</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 จะเข้าสู่โหมดพักและหยุดการสร้าง RAID ใหม่ชั่วคราวเมื่อถอดสาย USB ออกจากตัวเครื่อง หรือคอมพิวเตอร์โฮสต์เข้าสู่โหมดไฮเบอร์เนต สแตนด์บาย หรือสลีป
%1 จะสร้าง RAID ใหม่ต่อเมื่อออกจากโหมดพัก</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>ไม่สามารถอ่านบันทึกเหตุการณ์ได้ เก็บไว้เป็น
%1
และเริ่มบันทึกเหตุการณ์ใหม่แล้ว</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>โปรแกรมอื่นกำลังใช้บันทึกเหตุการณ์
%1
ทำให้ Zelk Halvenor เขียนลงไปไม่ได้ เหตุการณ์ใหม่จะถูกเก็บไว้และเขียนลงบันทึกทันทีที่โปรแกรมนั้นปล่อยบันทึก</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>เหตุการณ์บางรายการไม่อยู่ในบันทึกเหตุการณ์: ไฟล์ที่เก็บเหตุการณ์ไว้ระหว่างที่เขียนบันทึกไม่ได้เสียหาย หรือดิสก์เต็ม
เหตุการณ์ที่สูญหาย: %1
รายการแรก: %2 หรือหลังจากนั้น</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>ติดต่อฝ่ายสนับสนุนของ Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>ไม่สามารถเชื่อมต่อเซิร์ฟเวอร์อัปเดต</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>ไม่มีการเชื่อมต่อเครือข่าย</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>ไม่ได้บันทึกข้อมูล</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>ไม่สามารถยกเลิกการเมานต์วอลุ่ม &quot;%1&quot; ได้: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor ไม่สามารถบันทึกข้อมูลลงใน
%1
ดิสก์อาจเต็ม หรือโฟลเดอร์หรือไฟล์ในโฟลเดอร์นั้นอาจเป็นแบบอ่านอย่างเดียว จนกว่าจะแก้ไขปัญหานี้ บรรทัดบันทึกใหม่จะสูญหาย ส่วนเหตุการณ์ใหม่จะถูกเก็บไว้ในหน่วยความจำและบันทึกทันทีที่มีพื้นที่อีกครั้ง เว้นแต่ Zelk Halvenor จะปิดไปก่อน ข้อมูลที่บันทึกไว้ก่อนหน้านี้ยังคงอยู่เหมือนเดิม</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>ไม่สามารถบันทึกบันทึกดีบักเป็น %1 ได้
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>เวอร์ชันนี้ไม่มีตัวติดตั้งสำหรับระบบนี้</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>กำลังสร้าง RAID ใหม่: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>กลุ่ม RAID เสื่อมสภาพ ดิสก์ %1 ถูกตัดการเชื่อมต่อ โปรดเชื่อมต่อดิสก์อีกครั้งเพื่อสร้างกลุ่มใหม่</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>กลุ่ม RAID เสื่อมสภาพ ดิสก์ %1 ถูกตัดการเชื่อมต่อ โปรดเชื่อมต่อดิสก์เหล่านี้อีกครั้งเพื่อสร้างกลุ่มใหม่</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor จะปิดเมื่อการอัปเดตเฟิร์มแวร์ที่กำลังดำเนินอยู่เสร็จสิ้น ระหว่างนี้อย่าปิดหรือถอดสายตัวเครื่อง</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>การอัปเดตเฟิร์มแวร์ของ %1 เสร็จสิ้นก่อนที่กล่องจะถูกตัดการเชื่อมต่อเพียงเล็กน้อย เฟิร์มแวร์ใหม่จะทำงานเมื่อรีสตาร์ทกล่องแล้ว</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor ไม่ใช้
%1
เพื่อเก็บเหตุการณ์ขณะที่เขียนบันทึกเหตุการณ์ไม่ได้: Zelk Halvenor ไม่ได้สร้างไฟล์นี้ จึงปล่อยไว้ตามเดิม จนกว่าจะนำไฟล์นี้ออก เหตุการณ์ดังกล่าวจะถูกเก็บไว้เฉพาะขณะที่ Zelk Halvenor ทำงานอยู่เท่านั้น</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>ไม่ได้บันทึกการตั้งค่า</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor ไม่สามารถเขียนไฟล์การตั้งค่าได้
%1
ไฟล์หรือโฟลเดอร์อาจเป็นแบบอ่านอย่างเดียว หรือดิสก์เต็ม จนกว่าจะแก้ไขปัญหานี้ การตั้งค่าที่เปลี่ยนตอนนี้จะหายไปเมื่อปิด Zelk Halvenor และการเริ่มครั้งถัดไปจะไม่ทราบถึงการเปลี่ยนแปลงของตัวเครื่องที่กำลังดำเนินอยู่ขณะปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor ไม่สามารถอ่านไฟล์การตั้งค่าของตนได้
%1
ไฟล์นี้ถูกเก็บไว้เป็น
%2
และการตั้งค่าจะเริ่มใหม่จากค่าเริ่มต้น</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>เปิด Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>ออกจาก Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>ยกเลิกการเมานต์วอลุ่ม</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>เปิดวอลุ่ม</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>เปิดดิสก์</translation>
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
        <translation>ข้อมูล S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>ประวัติการเข้าถึงดิสก์ (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>ความเร็วปัจจุบัน</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>เวอร์ชันเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>ปัจจุบัน</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>แย่ที่สุด</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>เกณฑ์</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>ค่าดิบ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>พบข้อผิดพลาดของดิสก์ ควรเปลี่ยนเป็นดิสก์ใหม่รุ่นและความจุเดียวกัน</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>แอตทริบิวต์ S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>กันพื้นที่บน SSD ไว้เพื่อเพิ่มประสิทธิภาพการเขียนและอายุการใช้งานของดิสก์ ดูข้อมูลเพิ่มเติม&lt;a href=%1&gt;ที่นี่&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>ความจุทั้งหมด:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>พื้นที่ที่กันไว้:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>ไม่สามารถเพิ่มปริมาณ Over-Provisioning ในภายหลัง</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>แก้ไข SSD Over-Provisioning</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>เปลี่ยน SSD Over-Provisioning ไม่สำเร็จ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>พื้นที่ที่กันไว้</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>SSD Over-Provisioning ของ %1 เป็น %2% แล้ว</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>SSD Over-Provisioning ของ %1 เป็น %2% แล้ว แต่ไม่สามารถเพิ่มพื้นที่ที่ว่างลงในไดรฟ์ข้อมูลได้</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>เปลี่ยน SSD Over-Provisioning ของ %1 ไม่สำเร็จ %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>ทั่วโลก</translation>
    </message>
    <message>
        <source>China</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>ดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>ตรวจหาอัปเดตยูทิลิตีและเฟิร์มแวร์โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Zelk กำหนดค่าบริการตามภูมิภาคของคุณเพื่อให้เป็นไปตามข้อกำหนดบริการอินเทอร์เน็ตของแต่ละภูมิภาค โปรดเลือกภูมิภาคของคุณเพื่อให้การเชื่อมต่ออินเทอร์เน็ตมีคุณภาพดี</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>ภูมิภาค</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>เลือกภูมิภาคของคุณ</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>อัปเดตเวอร์ชัน</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>ระยะเวลาตรวจ S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>ระบุความถี่ในการตรวจหาข้อผิดพลาด S.M.A.R.T. ของดิสก์ เป็นนาที ค่าที่ใช้ได้: 1-60 การตรวจบ่อยอาจส่งผลต่อประสิทธิภาพดิสก์</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>ระยะเวลาตรวจ S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 ไม่ได้เชื่อมต่ออยู่แล้ว จึงไม่มีการเปลี่ยนแปลงใด ๆ</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>กลุ่ม RAID %1 ไม่อยู่บน %2 แล้ว จึงไม่มีการเปลี่ยนแปลงใด ๆ</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>ตัวเครื่องหรือกลุ่ม RAID ที่แสดงเปลี่ยนไประหว่างที่เปิดหน้านี้ ยังไม่ได้ดำเนินการใด ๆ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>กลุ่ม RAID เปลี่ยนไประหว่างที่เปิดหน้านี้ จึงยังไม่ได้ดำเนินการใด ๆ %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>ดิสก์ %1 ที่คุณเลือกไม่อยู่ในตัวเครื่องแล้ว จึงยังไม่ได้ดำเนินการใด ๆ โปรดเลือกดิสก์อีกครั้ง</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>ดิสก์ %1 ที่คุณเลือกไม่อยู่ในตัวเครื่องแล้ว จึงยังไม่ได้ดำเนินการใด ๆ โปรดเลือกดิสก์อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>ไม่มีดิสก์ที่ใช้ได้</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>ไม่มีดิสก์สำรองของตัวเครื่อง</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>ดิสก์ที่ใช้ได้: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>ดิสก์สำรองของตัวเครื่อง</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>กำหนดดิสก์เป็นดิสก์สำรองของตัวเครื่องสำหรับทุกกลุ่ม RAID หรือเป็นดิสก์สำรองเฉพาะสำหรับกลุ่ม RAID ใดกลุ่มหนึ่ง</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>กลุ่ม RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>กลุ่ม RAID ทั้งหมด</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>กลุ่ม RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>ดิสก์สำรองเฉพาะ</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>ประเภท RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>ความจุ:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>ตั้งเป็น</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>สำรองของตัวเครื่อง</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>เฉพาะ: กลุ่ม RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>นำการตั้งค่าดิสก์สำรองไปใช้</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>หน้าก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>หน้าถัดไป</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>ไม่มีดิสก์สำรองเฉพาะ</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>ดิสก์สมาชิก</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>คำตอบของ %1 ต่อการตั้งค่าดิสก์สำรองใหม่สูญหายระหว่างทาง กล่องตอบสนองอีกครั้งแล้ว: กล่องใช้การตั้งค่าใหม่แล้ว</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 ไม่ได้ใช้การตั้งค่าดิสก์สำรองใหม่ หน้าดิสก์สำรองแสดงการตั้งค่าที่กล่องเก็บไว้</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>ไม่ได้นำการตั้งค่าดิสก์สำรองใหม่ของ %1 ไปใช้ เนื่องจากมีการเลือกตัวเครื่องอื่น</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการนำการตั้งค่าดิสก์สำรอง RAID ใหม่ไปใช้กับ %1</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>ปกป้องข้อมูลของคุณ ขยายพื้นที่จัดเก็บ</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 ปฏิเสธเกณฑ์อุณหภูมิเตือนใหม่</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>เกณฑ์ต้องอยู่ระหว่าง 55%1C ถึง 69%1C</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>เกณฑ์อุณหภูมิ (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>ระบุเกณฑ์อุณหภูมิของอุปกรณ์ เมื่ออุณหภูมิเกินเกณฑ์ อุปกรณ์จะส่งเสียงบี๊บและสถานะจะเปลี่ยนเป็น &quot;คำเตือน&quot;</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>เกณฑ์อุณหภูมิของอุปกรณ์</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>อุณหภูมิเตือน</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>อัปเดต %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>เพิ่มดิสก์เพื่อขยายความจุของกลุ่ม RAID หรือย้ายไปใช้ RAID ประเภทอื่น</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>การกำหนดค่าปัจจุบัน:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>ดิสก์เดี่ยว (ดิสก์ %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (ดิสก์ %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (ดิสก์ %2) + ดิสก์สำรองเฉพาะ (ดิสก์ %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>ความจุ: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>ขั้นตอนที่ 1</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>ขั้นตอนที่ 2</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>เพิ่มดิสก์:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>เลือกประเภท RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>ความจุ:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>ก่อน:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>หลัง:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>ขยาย/ย้าย RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>การขยาย RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>การย้าย RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>ข้อมูลทั้งหมดบนดิสก์ที่เลือกจะถูกลบ กระบวนการนี้อาจใช้เวลานาน แน่ใจหรือไม่ว่าต้องการดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>ดิสก์ที่จะเพิ่ม</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>กำลังยกเลิกการเมานต์...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>กำลังรีเฟรช...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>กำลังค้นหา...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>โปรดรอสักครู่...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>กู้คืนกลุ่ม RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 เสีย หากดิสก์ถูกถอดออกโดยไม่ตั้งใจ ให้ใส่ดิสก์กลับเข้าไป ตรวจสอบว่าระบบตรวจพบแล้ว จากนั้นคลิก &quot;กู้คืน&quot;</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>หากดิสก์เสียและตรวจไม่พบหรือซ่อมไม่ได้ จะไม่สามารถกู้คืนกลุ่ม RAID ได้</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>กู้คืนกลุ่ม RAID ไม่สำเร็จ โปรดลองกู้คืน RAID อีกครั้ง หรือติดตั้งดิสก์ใหม่เพื่อสร้างกลุ่ม RAID ใหม่</translation>
    </message>
</context>
</TS>
