<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>%1 kullanıcınız, köprü yongasına erişilen aygıt olan %2 aygıtını açamaz: bu aygıtı yalnızca root ve &quot;%3&quot; grubunun üyeleri açabilir. Kullanıcınızı bu gruba ekleyin ve yeniden oturum açın:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>%1 kullanıcınız, köprü yongasına erişilen aygıt olan %2 aygıtını açamaz: bu aygıtı yalnızca %3 açabilir. Kullanıcınızın /dev/sg aygıtlarını açabildiğinden emin olun.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor, kasanın köprü yongalarına erişemiyor. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor kasanın köprü yongalarına erişemiyor: SCSI genel sürücüsü (sg) kullanılamıyor. &quot;sg&quot; çekirdek modülünü yükleyin ve kullanıcınızın /dev/sg aygıtlarını açabildiğinden emin olun.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 yeni sesli uyarı ayarını reddetti.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Sesli uyarıları bu ekrandan yapılandırmak için cihazın donanım sesli uyarı anahtarı &quot;On&quot; konumunda olmalıdır.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Sesli uyarıları açın veya kapatın.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Sesli uyarı ayarlarını düzenle</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>İki aygıt tek bir kasa olarak yanıt veriyor</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>%1 ağ bağlantısındaki bir aygıt, %3 ağ bağlantısındaki kasanın kimliğiyle (MAC adresi %2) yanıt veriyor. Zelk Halvenor %3 üzerindeki kasayla çalışmayı sürdürür ve bu aygıtı o kasa olarak kabul etmez. %1 bağlantısına neyin bağlı olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>%1 ağ bağlantısındaki bir aygıt, %3 ağ bağlantısındaki kasanın kimliğiyle (seri numarası %2) yanıt veriyor. Zelk Halvenor %3 üzerindeki kasayla çalışmayı sürdürür ve bu aygıtı o kasa olarak kabul etmez. %1 bağlantısına neyin bağlı olduğunu denetleyin.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID grubu</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Şifrelenmemiş HTTP yalnızca bu bilgisayarla kullanılır.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Yapılandırılmış bir güncelleme sunucusu yok.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Yanıt %n bayttan büyük.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Yalnızca bir disk olduğunda Tek disk seçilebilir. Tek disk modu RAID değildir ve disk arızasına karşı koruma sağlamaz.
Bu RAID türünü bir veri yedekleme planıyla birlikte kullanın.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>İki veya daha fazla disk olduğunda RAID 0 seçilebilir. Disk kapasitesinin tamamı kullanılabilir ancak disk arızasına karşı koruma sağlamaz.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>İki disk olduğunda RAID 1 seçilebilir. Bir disk arızasına karşı korur.
Yalnızca iki disk varsa RAID 1 kullanın.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>İki veya daha fazla disk olduğunda JBOD seçilebilir. Disk kapasitesinin tamamı kullanılabilir ancak disk arızasına karşı koruma ve performans artışı sağlamaz.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>Üç disk olduğunda RAID 5 seçilebilir. Bir disk arızasına karşı korur.
RAID 5 yedeklemeler için önerilir. Disk arızası korumasını yüksek kapasite ve iyi okuma performansıyla birleştirir.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>Dört disk olduğunda RAID 6 seçilebilir. İki disk arızasına karşı korur.
 RAID 6 iş ve genel depolama kullanımı için önerilir. Yüksek disk arızası koruması ve okuma performansı sağlar.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>4 disk olduğunda RAID 10 seçilebilir. Diskler arıza koruması için ikişer ikişer RAID 1 ile eşlenir.
RAID 10 uygulama veya veritabanı depolaması için önerilir. Yüksek arıza koruması ve optimize edilmiş yazma performansı karşılığında toplam alanın yarısını kaybedersiniz.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Bir disk seçin</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>JBOD için en az 2 disk seçin</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>RAID 0 için en az 2 disk seçin</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>RAID 1 için 2 disk seçin</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>RAID 5 için en az 3 disk seçin</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>RAID 6 için en az 4 disk seçin</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>RAID 10 için 4 disk seçin</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Disk seçin -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID grubu oluştur</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>RAID grubu oluşturmak için yeterli disk yok. Kasaya yeni diskler ekleyin ve anormal diskleri değiştirin.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Yalnızca bir RAID grubu oluşturabilirsiniz.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID türü:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Diskler:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Yeniden eşitleme önceliği:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Yedek disk:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD aşırı provizyonlama:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Yazma performansını ve disk ömrünü artırmak için SSD&apos;lerde alan ayırın. Daha fazla bilgi için &lt;a href=%1&gt;buraya&lt;/a&gt; tıklayın.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD aşırı provizyonlama RAID 0 veya JBOD ile desteklenmez.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Ayrılan alan:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Daha fazla bilgi: Mod anahtarı ayarları</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Önce hizmet (düşük hız)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Varsayılan (orta hız)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Önce yeniden eşitleme (yüksek hız)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Geçerli aralık 1-%1% arasıdır. Bu değer daha sonra artırılamaz.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Yedek disk, RAID grubundaki arızalı bir diskin yerini otomatik olarak alır.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Daha fazla bilgi: Mod anahtarı konumları</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Harici RAID kasasındaki disklerin tümü kullanılmıyor</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Bir veya daha fazla disk harici RAID grubu için seçilmedi. Bu diskler yeniden yapılandırılana kadar kasa yedek diski olarak ayarlanır ve ayrı olarak kullanılamaz. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Sistem için ayrılan alan düşüldükten sonra seçilen diskler yalnızca %1 depolama alanı sağlar.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Tahmini kapasite, depolama havuzunun izin verilen en düşük kapasitesinden (%1) küçük. Başka bir disk birleşimi seçin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Seçilen disklerdeki tüm veriler silinecek. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID düzeyi</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Üye diskler</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Yeniden eşitleme önceliği</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Yedek disk bilgileri</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Yedek diskler</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD aşırı provizyonlama</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Ayrılan alan</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>RAID grubu yok</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID grubu</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID Grubu %2 için SSD aşırı provizyonlama değiştirilirken kapandı. Kasa yeniden okundu; yeni yüzdeyi gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID Grubu %2 için SSD aşırı provizyonlama değiştirilirken kapandı. Kasa yeniden okundu; hâlâ önceki yüzdesini gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor, %1 için yedek diskler değiştirilirken kapandı. Kasa yeniden okundu; yeni yedek diskleri gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor, %1 için yedek diskler değiştirilirken kapandı. Kasa yeniden okundu; değişikliklerin hepsini göstermiyor. Yedek disklerine bakın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor, %1 için sesli uyarı ayarı değiştirilirken kapandı. Kasa yeniden okundu; yeni ayarı gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor, %1 için sesli uyarı ayarı değiştirilirken kapandı. Kasa yeniden okundu; hâlâ önceki ayarını gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor, %1 için fan modu değiştirilirken kapandı. Kasa yeniden okundu; yeni fan modunu gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor, %1 için fan modu değiştirilirken kapandı. Kasa yeniden okundu; hâlâ önceki fan modunu gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor, %1 için sıcaklık uyarı eşiği değiştirilirken kapandı. Kasa yeniden okundu; yeni eşiği gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor, %1 için sıcaklık uyarı eşiği değiştirilirken kapandı. Kasa yeniden okundu; hâlâ önceki eşiğini gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor, %1 için tutarlılık denetimi zamanlaması değiştirilirken kapandı. Kasa yeniden okundu; yeni zamanlamayı gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor, %1 için tutarlılık denetimi zamanlaması değiştirilirken kapandı. Kasa yeniden okundu; hâlâ önceki zamanlamasını gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor, yanıt vermeyen %1 aygıtına yeni ayarları uygularken kapandı. Kasanın ayarları alıp almadığı bilinmiyor: ayarlarına bakın.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor, %1 yeniden adlandırılırken kapandı. Kasa yeniden okundu; yeni adını gösteriyor: %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor, %1 yeniden adlandırılırken kapandı. Kasa yeniden okundu; hâlâ eski adını gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor, %2 üzerindeki RAID Grubu %1 için yeniden eşitleme önceliği değiştirilirken kapandı. Kasa yeniden okundu; yeni önceliği gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor, %2 üzerindeki RAID Grubu %1 için yeniden eşitleme önceliği değiştirilirken kapandı. Kasa yeniden okundu; hâlâ önceki önceliğini gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor, %1 cihazının RAID gruplarını yapılandırırken kapandı. Kasanın değişikliği yapıp yapmadığı bilinmiyor: RAID gruplarını kontrol edin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID Grubu %2 genişletilirken kapandı. Kasa yeniden okundu; genişletmeyi gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID Grubu %2 genişletilirken kapandı. Kasa yeniden okundu; RAID grubunu önceki hâliyle gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID Grubu %2 taşınırken kapandı. Kasa yeniden okundu; taşımayı gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID Grubu %2 taşınırken kapandı. Kasa yeniden okundu; RAID grubunu önceki hâliyle gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor hizmeti, %1 üzerinde RAID grubu oluşturulurken durdu. Hizmet yeniden çalıştığına göre kasa yeni RAID grubunu gösteriyor.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor hizmeti, %1 üzerinde RAID grubu oluşturulurken durdu. Hizmet yeniden çalıştığına göre kasa yeni bir RAID grubu göstermiyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 kasası yeniden bağlandı ve yeni RAID grubunu gösteriyor.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 kasası yeniden bağlandı ancak yeni bir RAID grubu göstermiyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve yeni RAID grubunu gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak yeni bir RAID grubu göstermiyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor, %1 üzerinde RAID grubu oluşturulurken kapandı. Kasa yeniden okundu; yeni RAID grubunu gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor, %1 üzerinde RAID grubu oluşturulurken kapandı. Kasa yeniden okundu; yeni bir RAID grubu göstermiyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor hizmeti, %1 üzerindeki RAID grubu kaldırılırken durdu. Hizmet yeniden çalıştığına göre kasa, RAID grubunun kaldırıldığını gösteriyor.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor hizmeti, %1 üzerindeki RAID grubu kaldırılırken durdu. Hizmet yeniden çalıştığına göre kasa RAID grubunu hâlâ gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 kasası yeniden bağlandı ve RAID grubunun kaldırıldığını gösteriyor.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 kasası yeniden bağlandı ve RAID grubunu hâlâ gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve RAID grubunun kaldırıldığını gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve RAID grubunu hâlâ gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID grubu kaldırılırken kapandı. Kasa yeniden okundu; RAID grubunun kaldırıldığını gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor, %1 üzerindeki RAID grubu kaldırılırken kapandı. Kasa yeniden okundu; RAID grubunu hâlâ gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak yeni ayarları alıp almadığı bilinmiyor: ayarlarına bakın.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak değişikliği yapıp yapmadığı bilinmiyor: RAID gruplarını kontrol edin.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 kasası yanıt vermedi; bu nedenle değişikliği yapıp yapmadığı henüz bilinmiyor. Kasa yeniden yanıt verir vermez sonuç burada bildirilecek.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve yeni adını gösteriyor: %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak hâlâ eski adını gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 kasası yeniden yanıt veriyor ve RAID Grubu %1 için yeni yeniden eşitleme önceliğini gösteriyor.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 kasası yeniden yanıt veriyor ancak RAID Grubu %1 için hâlâ önceki yeniden eşitleme önceliğini gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve RAID Grubu %2 için yeni SSD aşırı provizyonlama ayarını gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak RAID Grubu %2 için hâlâ önceki SSD aşırı provizyonlama ayarını gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak RAID Grubu %2 önceki hâliyle görünüyor. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve RAID Grubu %2 için genişletmeyi gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve RAID Grubu %2 için taşımayı gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve yeni yedek diskleri gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak değişikliklerin hepsini göstermiyor. Yedek disklerine bakın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 kasası yeniden yanıt veriyor ve yeni ayarı gösteriyor.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 kasası yeniden yanıt veriyor ancak hâlâ önceki ayarını gösteriyor. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Cihaz adı:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Cihazı daha kolay tanımak için ona özel bir ad verin.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Ad, şu gruplardan 1-14 karakterden oluşmalıdır: A-Z, a-z, 0-9, - (kısa çizgi).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Cihazı yeniden adlandır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Kasaya ulaşılamadığı için %1 cihazının adı değiştirilmedi.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Kasa yeni adı reddettiği için %1 cihazının adı değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasite: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD ve HDD&apos;ler aynı RAID grubunda kullanılamaz</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Bir RAID grubu yalnızca aynı türdeki diskleri (tümü HDD veya tümü SSD) içerebilir. Diskleri yeniden seçin.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapasite: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. bilgileri:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasite:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Veri yolu türü:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Çalışma saati:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Toplam ana bilgisayar yazması:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Toplam NAND yazması:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Tahmini kalan ömür:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Daha fazla bilgi</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Üretici / Model</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasite</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID grubu / Yedek disk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Göster:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Tüm diskler</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Takılı diskler: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Aşağıdaki Zelk RAID cihazına harici bir PXA RAID bağdaştırıcısı takılı:
Cihaz: %1 (%2)
Disk: %3
Bu yapılandırma desteklenmez. PXA RAID bağdaştırıcısı bir bilgisayara veya NAS&apos;a takılmalıdır.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Uyumsuz harici RAID cihazı yapılandırması</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Disklerde bozuk blok tara</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Disklerde bozuk blok taramasını durdurmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Bu işlem uzun sürebilir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>SSD Trim etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim etkinleştirildi.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Tahmini kalan ömür, diskin ürün yazılımının üreticiye özgü yöntemle hesapladığı bir değerdir. Değer 0 olduğunda diski değiştirmelisiniz.

Bu bilgi yalnızca SSD&apos;ler için kullanılabilir.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim, SSD yazma performansını korumak için diskteki silinmiş veri bloklarını temizler.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Taramayı durdur</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Bozuk blok tara</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T. yoklama süresi: %n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID grubu %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Özel yedek disk</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kasa yedek diski</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Bozuk blok taranıyor...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. yoklama süresi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Diskler</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>İşlemler</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 / %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>İndirme durdu.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>İndirme adresi bu programın kullanabileceği bir dosyayı göstermiyor.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>İndirmeler HTTPS kullanır.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>%1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>İndirilen dosya yazılamadı.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Sunucu yanıtı: %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>İndirilen dosyanın boyutu yanlış.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>İndirilen dosya bozuk.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>%1 kaydedilemedi.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>İndirme durduruldu ve yarım kalan dosya silindi: dosya %1 boyutundan büyük ve hiçbir paket bu kadar büyük değil.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>İndirme durduruldu ve yarım kalan dosya silindi: sunucu bildirdiğinden daha fazla veri gönderdi.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Sunucu dosyayı istenmeyen bir kodlamayla gönderdi (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disk %1: Hata</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disk %1: Uyarı</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disk %1: İyi</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disk %1: Boş</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Disk yuvaları</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Kasa bilgileri</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Sistem günlükleri</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Görüntülenecek veri yok</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>öğe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Gösterilen öğeler: %1-%2, toplam: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Olay günlüğü %1 konumuna kaydedilemedi.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Sistem günlükleri temizlenemedi.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Anahtar sözcük</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>En son ürün yazılımı sürümü alınamıyor.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Ürün yazılımı güncellemeleri denetlenemiyor. Kullanılabilir ağ bağlantısı yok.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>En son ürün yazılımını denetlemek için internete bağlanın veya yerel bir dosyayla elle güncelleyin.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Yeni ürün yazılımı kullanılabilir.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Güncellemeyi tamamlamak için birimleri ayırın ve kasayı yeniden başlatın</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>En son ürün yazılımı sürümü denetleniyor...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>En son ürün yazılımı sürümü yüklü.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Ürün yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Geçerli ürün yazılımı sürümü:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>En son ürün yazılımı sürümü:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Güncelleme yöntemi:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>En son ürün yazılımı sürümünü otomatik olarak yükle</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Yerel bir ürün yazılımı dosyası seçin:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Ürün yazılımını güncelle</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Hata ayıklama günlüğünü indir</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Ürün yazılımı güncellemelerini elle indirmek için şu adrese gidin: </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> </translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Ürün yazılımı dosyasını seç</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Ürün yazılımı dosyaları (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Ürün yazılımı dosyası açılamadı.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Ürün yazılımı eski sürüme düşürülemez.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Yeni ürün yazılımı kasaya yazıldı. Başlatmak için tüm birimleri ayırın ve kasayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Ürün yazılımı dosyası</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Güncelleme sunucusu: %1. Yerel bir dosyayla elle güncelleyebilirsiniz.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Yüklü ürün yazılımı sürümü en son yayımlanan sürümle karşılaştırılamadı.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>&quot;%1&quot; dosya adı %2 ile eşleşmiyor. Ürün yazılımı dosyalarının adında, hazırlandıkları model yer alır; dosyayı yayımlandığı adla kullanın.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>İndirilen ürün yazılımı, güncelleme sunucusunun bildirdiği en son sürüm değil. Hiçbir şey yüklenmedi.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Bu ürün yazılımı dosyası %1 içindir ve %2 cihazına yüklenemez. Kasaya hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Yüklü ürün yazılımı sürümü okunamıyor.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>En son ürün yazılımı sürümü denetlenemedi.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Yeniden denetleyin veya yerel bir dosya kullanarak el ile güncelleyin.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>En son ürün yazılımı sürümü denetlenmedi.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Şimdi denetleyin veya yerel bir dosya kullanarak el ile güncelleyin.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Bu kasanın son ürün yazılımı güncellemesi tamamlanmadı.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Kasanın ürün yazılımı güncellenirken bağlantısı kesildi. Ürün yazılımını yeniden güncelleyin.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 Serisi</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Daha fazla bilgi için kullanım kılavuzunu %1 adresinden indirin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Mod anahtarının tüm konumlarını görmek için bir harici RAID cihazı modeli seçin.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Mod anahtarı konumları</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Yüklemeye çalıştığınız ürün yazılımı, yüklü sürümden daha eski. Ürün yazılımını eski sürüme düşürmek veri kaybına veya veri bozulmasına yol açabilir ve bazı özellikler çalışmayabilir.

Eski sürüme düşürmeden önce cihazdaki tüm verileri yedekleyin. Zelk, bu işlemden kaynaklanan veri kaybı veya diğer zararlardan sorumlu değildir.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Yukarıdakileri okudum ve ürün yazılımını eski sürüme düşürmenin risklerini anlıyorum.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Ürün yazılımı sürüm düşürme uyarısı</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 yeni fan modunu reddetti.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Fan modu:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Otomatik olarak ayarlandığında fan hızı, cihazın iç sıcaklığına göre otomatik olarak değişir.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Fan modunu yapılandır</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID grubu zayıflamış: disklerinden biri eksik ya da arızalı. Yerine sağlam bir disk takın, grubun yeniden oluşturulmasını bekleyin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID grubu yeniden oluşturuluyor. Yeniden oluşturma bitene kadar bekleyin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID grubu arızalı: artık değiştirilemez.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Seçilen RAID grubuyla ilgili bir görev hâlâ çalışıyor. Görev bitene kadar bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Kasa, RAID grubunun Zelk Halvenor&apos;un tanımadığı bir durumunu bildiriyor: durumu yeniden bilinene kadar grupta değişiklik yapılamaz.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Cihazın başlatılması uzun sürebilir. Süre, takılı disklerin boyutuna bağlıdır.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Disklerin bazıları daha önce bir KV-CT&apos;ye takılıydı:
- KV-CT&apos;yi varsayılan ayarlarına sıfırlamak ve disklerdeki tüm verileri silmek için Cihazı başlat&apos;a tıklayın.
- Disklerdeki verileri silmeden depolama ayarlarını (cihaz ayarlarını değil) geri yüklemek için Depolama yapılandırmasını geri yükle&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Başlatma başarısız oldu. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Disk algılanmadı. Cihazı başlatmak için bir veya daha fazla disk takın.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Cihazı başlat</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Depolama yapılandırmasını geri yükle</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>%1 cihazını kullanmaya başlamak için Cihazı başlat&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Kasa başlatılmadı</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 kasası, disklerindeki depolama yapılandırmasının geri yüklenip yüklenemeyeceğini yanıtlamadı. Zelk Halvenor yeniden soruyor.
- KV-CT&apos;yi varsayılan ayarlarına sıfırlamak ve disklerdeki tüm verileri silmek için Cihazı başlat&apos;a tıklayın.
- Disklerdeki verileri silmeden depolama ayarlarını (cihaz ayarlarını değil) geri yüklemek için Depolama yapılandırmasını geri yükle&apos;ye tıklayın.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Daha fazla bilgi: Mod anahtarı konumları&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Üretici / Model:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Disk türü:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasite:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID grubu:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T. bilgileri:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Veri yolu türü:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Tahmini kalan ömür:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Disk %1 bilgileri</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Hata&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Uyarı&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;İyi&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 dev/dk</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Kasa durumu:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Üretici:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Kasa modeli:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Ürün yazılımı sürümü:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Veri yolu türü:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Sistem sıcaklığı:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Sistem fanı hızı:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>%1 numaralı sistem fanının hızı:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU fanı hızı:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Fan modu:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 bilgileri</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>tr_TR</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Kasa bulunuyor</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>%1 bulunuyor (Seri No. %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>&quot;Durdur&quot;a basana kadar sürücü LED&apos;leri yanıp söner ve kasa bip sesi çıkarır.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Cihaz seçin:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 bağlantısı</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID özeti</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>RAID grubu oluşturmak veya tek diski depolama alanı olarak biçimlendirmek için &quot; + Storage&quot; düğmesine tıklayabilirsiniz.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID
yapılandırması</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Disk
bilgileri</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Yedek disk
ayarları</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Ürün yazılımı
bilgileri</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Açık kaynak &amp;&amp; üçüncü taraf yazılımlar</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Hızlı başlangıç</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Mod anahtarı konumları</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Seri No.: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID grubu %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Disk özeti</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Tek disk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Uyarıyı düzenle</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Birimleri ayır</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Zelk Halvenor hakkında</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Arızalı</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Zayıflamış</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Biçimlendirilmemiş</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Tanınmıyor</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Harici RAID cihazında zayıflamış iki RAID 1 grubu var. Gruplardan birini yeniden oluşturmak için RAID cihazını çıkarın ve sürücülerden birini yeni bir sürücüyle değiştirin.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Ana cihaz %1 cihazına güç vermeyi keserse RAID yeniden oluşturma işlemi güç geri gelene kadar duraklatılır.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Kasadan bir USB kablosu çıkarıldığında veya ana bilgisayar hazırda bekletme, bekleme ya da uyku moduna geçtiğinde %1 uyku moduna girer ve RAID yeniden oluşturmayı duraklatır.
%1 uyku modundan çıktığında RAID yeniden oluşturmaya devam eder.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID yeniden oluşturuluyor</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Yanıt vermiyor</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID grubu %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Açık kaynak &amp;&amp; üçüncü taraf yazılımlar</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Hızlı başlangıç</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Mod anahtarı konumları</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Kullanım kılavuzu</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Cihaz bulunamadı</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Harici depolama cihazının açık ve bilgisayarınıza bağlı olduğundan emin olun. Bilgisayarınız cihazı algılamıyorsa cihazı bilgisayardan çıkarıp yeniden bağlayın. Alternatif olarak cihazı kapatın, güç kablosunu çıkarıp yeniden takın ve cihazı tekrar açın.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor hizmeti durdu, bu nedenle USB ile bağlı kasalara erişilemiyor. Hizmet yeniden çalıştığında tekrar gösterilirler.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor, hizmeti için bağlantıyı (%1) oluşturamadı; bu nedenle USB ile bağlı kasalara erişilemiyor. Hizmetin kurulu olduğunu ve &quot;%2&quot; grubunun üyesi olduğunuzu denetleyin (gruba katıldıktan sonra oturumu kapatıp yeniden açın), ardından Zelk Halvenor’u yeniden başlatın.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Kullanıcı hesabınızın Zelk Halvenor hizmetini kullanma izni yok; bu nedenle USB ile bağlı kasalara erişilemiyor. Yöneticinizden sizi &quot;%1&quot; grubuna eklemesini isteyin, ardından oturumu kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Kendi denetleyicisi olan bir kasa (KV-514CT, KV-516CT, KV-518CT, KV-518DT) ağ bağlantısı üzerinden bulunur: kasaya giden Thunderbolt veya USB ağ bağlantısının etkin olduğunu ve güvenlik duvarının bu bağlantıda UDP 8097 numaralı bağlantı noktasına gelen trafiğe izin verdiğini denetleyin.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor hizmeti başka bir kullanıcının Zelk Halvenor programı tarafından kullanılıyor, bu nedenle USB ile bağlı kasalara şimdilik erişilemiyor. Hizmet boşalır boşalmaz gösterilirler.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Kendi denetleyicisi olan bir kasa %1 adresinde yanıt veriyor ancak Zelk Halvenor parolasını reddediyor, bu nedenle gösterilemiyor. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>USB ile bağlı kasalar okunuyor...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 ile bağlantı kurulamadı, bu nedenle yeni ayarı uygulayıp uygulamadığı bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Yeniden eşitleme önceliği</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Yeniden eşitleme önceliği:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Önce hizmet (düşük hız)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Varsayılan (orta hız)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Önce yeniden eşitleme (yüksek hız)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Kasaya ulaşılamadığı için %2 üzerindeki RAID Grubu %1 için yeniden eşitleme önceliği değiştirilmedi.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Kasa değişikliği reddettiği için %2 üzerindeki RAID Grubu %1 için yeniden eşitleme önceliği değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Bu işlem bitene kadar cihazı kapatmayın veya çıkarmayın, ana bilgisayarı kapatmayın ve Zelk Halvenor&apos;dan çıkmayın.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Ürün yazılımı güncelleniyor...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>RAID kaldırılıyor...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>RAID oluşturuluyor...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>İşlem, oluşturulan RAID grubunun boyutuna bağlı olarak biraz zaman alabilir. Bu işlem bitene kadar cihazı kapatmayın veya çıkarmayın, ana bilgisayarı kapatmayın ve Zelk Halvenor&apos;dan çıkmayın.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Geri yükleniyor...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Ürün yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Cihaz başlatılamadı</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Depolama yapılandırması geri yüklenemedi</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Depolama yapılandırmasını geri yükle</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Cihazı başlat</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Ürün yazılımı paketi %1 için uygun değil, bu nedenle hiçbir şey yazılmadı. Kasa mevcut ürün yazılımını korur ve önceden olduğu gibi kullanılabilir ve yeniden başlatılabilir.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 kasası ürün yazılımı görüntüsünü reddetti, bu nedenle hiçbir şey yazılmadı. Kasa mevcut ürün yazılımını korur ve önceden olduğu gibi kullanılabilir ve yeniden başlatılabilir.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Ürün yazılımı görüntüsü, %1 üzerine hiçbir şey yazılmadan önce reddedildi. Kasa mevcut ürün yazılımını korur ve önceden olduğu gibi kullanılabilir ve yeniden başlatılabilir.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>%1 kasasının ürün yazılımı güncellenemedi. Ürün yazılımını yeniden güncellemeniz gerekir. Ürün yazılımı başarıyla güncellenene kadar cihazı yeniden başlatmayın.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor, %1 kasasının köprü yongasına erişemiyor, bu nedenle hiçbir şey yazılmadı. Kasanın bağlı olduğundan ve kullanıcınızın /dev/sg aygıtlarını açabildiğinden (&quot;disk&quot; grubu) emin olun, ardından yeniden deneyin. Kasa mevcut ürün yazılımını korur ve önceden olduğu gibi kullanılabilir ve yeniden başlatılabilir.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor, %1 kasasının depolama yapılandırması geri yüklenirken kasayla bağlantısını kaybetti. Kasa artık yeniden yanıt veriyor ve depolama yapılandırmasının geri yüklendiğini gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor, %1 kasası başlatılırken kasayla bağlantısını kaybetti. Kasa artık yeniden yanıt veriyor ve başlatıldığını gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor, %1 kasasının depolama yapılandırması geri yüklenirken kasayla bağlantısını kaybetti; bu nedenle geri yüklenip yüklenmediği henüz bilinmiyor. Kasanın bağlı ve açık olduğundan emin olun, ardından yeniden bulmak için Yeniden yükle&apos;yi tıklatın.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor, %1 kasası başlatılırken kasayla bağlantısını kaybetti; bu nedenle başlatılıp başlatılmadığı henüz bilinmiyor. Kasanın bağlı ve açık olduğundan emin olun, ardından yeniden bulmak için Yeniden yükle&apos;yi tıklatın.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor, %1 kasasının depolama yapılandırması geri yüklenirken kasayla bağlantısını kaybetti. Kasa artık yeniden yanıt veriyor ve depolama yapılandırmasının geri yüklenmediğini gösteriyor. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor, %1 kasası başlatılırken kasayla bağlantısını kaybetti. Kasa artık yeniden yanıt veriyor ve başlatılmadığını gösteriyor. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 kasası depolama yapılandırmasını geri yükleyemedi. Kasayı yeniden başlatın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 kasası başlatılamadı. Disklerinin durumunu denetleyin, anormal diskleri kasadan çıkarın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 yeniden yanıt veriyor ancak yeni ürün yazılımı yüklenmedi: kasa mevcut ürün yazılımını korur ve önceden olduğu gibi kullanılabilir ve yeniden başlatılabilir. Ürün yazılımını yeniden güncelleyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor, %1 kasasının ürün yazılımı güncellenirken kasayla bağlantısını kaybetti; bu nedenle yeni ürün yazılımının yüklenip yüklenmediği henüz bilinmiyor. Kasanın bağlı ve açık olduğundan emin olun, ardından Yeniden yükle&apos;yi tıklatın: ürün yazılımı sayfası, kasanın çalıştırdığı sürümü gösterir.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor, %1 kasasının ürün yazılımı güncellenirken kasayla bağlantısını kaybetti. Kasa artık yeniden yanıt veriyor ve yeni ürün yazılımının yüklendiğini gösteriyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor, %1 kasasının ürün yazılımı güncellenirken kasayla bağlantısını kaybetti. Kasa artık yeniden yanıt veriyor ve yeni %2 ürün yazılımını çalıştırıyor.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>%1 kasasının ürün yazılımı güncellendi.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>%1 kasasının ürün yazılımı güncellendi. Kasa artık %2 ürün yazılımını çalıştırıyor.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor, %1 kasasının köprü yongasına erişemiyor, bu nedenle hiçbir şey yazılmadı: kasa mevcut ürün yazılımını korur ve önceden olduğu gibi kullanılabilir ve yeniden başlatılabilir. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1, ürün yazılımı güncellemesinden sonra yeniden yanıt veriyor ancak Zelk Halvenor parolasını reddetti, bu nedenle Zelk Halvenor kasanın hangi ürün yazılımını çalıştırdığını belirleyemez. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 kasası depolama yapılandırmasını geri yükledi ve yeniden başladı ancak Zelk Halvenor parolasını reddetti, bu nedenle Zelk Halvenor kasayı denetleyemez ve yönetemez. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 kasası başlatıldı ve yeniden başladı ancak Zelk Halvenor parolasını reddetti, bu nedenle Zelk Halvenor kasayı denetleyemez ve yönetemez. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Yönetici parolası başka bir yerde değiştirildi. Parolayı değiştiren araçla eski haline getirin veya parolanın nasıl sıfırlanacağını kasanın kullanım kılavuzunda öğrenin, ardından Yeniden yükle&apos;yi tıklatın.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 cihazına ulaşılamıyor. Zelk Halvenor yeniden yanıt vermesini bekliyor ve ardından ne olduğunu bildirecek.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 kasasının bağlantısı, ürün yazılımı güncellenirken kesildi. Güncelleme durdu.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 kasasının bağlantısı, ürün yazılımı güncellenirken kesildiği için güncelleme tamamlanmadı. Kasayı yeniden bağlayın: ürün yazılımı sayfası güncellemeyi yeniden sunar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Yeniden oluşturuluyor...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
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
        <translation>Tek disk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1 bağlantısı</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Çoklu Thunderbolt bağlantısı</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Genişletiliyor...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Tutarlılık denetleniyor...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Taşınıyor...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Eşitleniyor...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Başlatılmadı</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>bayt</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bayt</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Harici RAID cihazı bağlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Harici RAID cihazının bağlantısı kesildi. Cihaz: %1.</translation>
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
        <translation>&quot;%2&quot; veri yolu türüyle bağlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Harici RAID cihazının ürün yazılımı güncellemesi başladı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Harici RAID cihazının ürün yazılımı güncellemesi tamamlandı. Cihaz: %1, eski sürüm: %2, yeni sürüm: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Harici RAID cihazının ürün yazılımı güncellemesi tamamlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Harici RAID cihazının ürün yazılımı güncellenemedi. Cihaz: %1, eski sürüm: %2, yeni sürüm: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Harici RAID cihazının ürün yazılımı güncellenemedi. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubunun yeniden oluşturulması tamamlandı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubunun yeniden oluşturulması başladı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubu arızalandı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Harici RAID grubu yeniden oluşturulamadı. RAID grubu: %1, cihaz: %2. Cihazın ve tüm üye disklerin durumunu denetleyin.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Harici RAID grubu zayıflamış durumda. RAID grubu: %1, cihaz: %2. Tüm üye disklerin durumunu denetleyin.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Harici RAID grubu zayıflamış durumda. RAID grubu: %1, cihaz: %2. RAID yeniden oluşturulmaya çalışılıyor...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disk bağlandı. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disk bağlantısı kesildi. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Disk arızalandı. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Bozuk bir disk algılandı. Diskte hata olup olmadığını denetleyin. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubu oluşturma başladı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubu oluşturma tamamlandı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Harici RAID grubu oluşturulamadı. RAID grubu: %1, cihaz: %2. Cihazın ve tüm üye disklerin durumunu denetleyin.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubu kaldırma başladı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubu kaldırma tamamlandı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubu kaldırılamadı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>RAID grubuna özel yedek disk atandı. RAID grubu: %1, disk: %2, cihaz: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>RAID grubunun özel yedek disk ataması kaldırıldı. RAID grubu: %1, disk: %2, cihaz: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>RAID grubuna özel yedek disk atanamadı. RAID grubu: %1, disk: %2, cihaz: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>RAID grubunun özel yedek disk ataması kaldırılamadı. RAID grubu: %1, disk: %2, cihaz: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Bozuk blok taraması başladı. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Bozuk blok taraması başarısız oldu. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Bozuk blok taraması tamamlandı. Disk: %1, cihaz: %3, algılanan bozuk blok: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Bozuk blok taraması kullanıcı tarafından durduruldu. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Bozuk blok taraması kullanıcı tarafından durduruldu. Disk: %1, cihaz: %3, algılanan bozuk blok: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Harici RAID grubunun yeniden eşitleme önceliği değiştirildi. RAID grubu: %1, cihaz: %2, yeni öncelik: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Disk durumu normale döndü. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T. yoklaması sırasında disk hatası algılandı. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Disk sıcaklığı uyarı eşiğinin altına düştü. Disk: %2, cihaz: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Disk sıcaklığı uyarısı. Disk: %2, cihaz: %1, geçerli sıcaklık: %3, uyarı eşiği: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Uyarı sıcaklığı eşiği %1 olarak ayarlandı. Cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Uyarı sıcaklığı eşiği ayarlanamadı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Fan hızı Otomatik olarak ayarlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Fan hızı Yüksek olarak ayarlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Fan hızı Düşük olarak ayarlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Fan hızı Orta olarak ayarlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Fan hızı ayarlanamadı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Harici RAID cihazının başlatılması başladı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Harici RAID cihazının başlatılması tamamlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Harici RAID cihazı başlatılamadı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Harici RAID cihazının depolama yapılandırmasını geri yükleme başladı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Harici RAID cihazının depolama yapılandırmasını geri yükleme tamamlandı. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Harici RAID cihazının depolama yapılandırması geri yüklenemedi. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Harici RAID kasasının sesli uyarıları etkinleştirildi. Kasa: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Harici RAID kasasının sesli uyarıları devre dışı bırakıldı. Kasa: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Harici RAID kasasının özel adı ayarlandı. Kasa: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Harici RAID kasasının özel adı ayarlanamadı. Kasa: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID grubu taşıma tamamlandı. RAID grubu: %1, cihaz: %2, yeni RAID türü: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID grubu taşıma başladı. RAID grubu: %1, cihaz: %2, yeni RAID türü: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>RAID grubu taşınamadı. RAID grubu: %1. Cihaz: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID grubu genişletme tamamlandı. RAID grubu: %1. Cihaz: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID grubu genişletme başladı. RAID grubu: %1. Cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID grubu genişletilemedi. RAID grubu: %1. Cihaz: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Diskler tek tek değiştirilerek RAID grubu genişletme başladı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Diskler tek tek değiştirilerek RAID grubu genişletilemedi. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Diskler tek tek değiştirilerek RAID grubu genişletme tamamlandı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID grubu tutarlılık denetimi başladı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>RAID grubu tutarlılık denetimi tamamlandı. RAID grubu: %1, onarılan blok: %2, cihaz: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>RAID grubu tutarlılık denetimi kullanıcı tarafından durduruldu. RAID grubu: %1, cihaz: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID grubu tutarlılık denetimi başarısız oldu. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Kurtarma başladı: %1. RAID grubu: %2, cihaz: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Kurtarma tamamlandı: %1. RAID grubu: %2, cihaz: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Kurtarma başarısız oldu: %1. RAID grubu: %2, cihaz: %3. Cihazın ve tüm üye disklerin durumunu denetleyin.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Sistem fanı hatası. Fan: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>CPU fanı hatası. Fan: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Sistem fanı normal çalışıyor. Fan: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU fanı normal çalışıyor. Fan: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Harici RAID cihazı sıcaklık uyarısı: Sıcaklık eşiği aştı. Cihaz: %1, eşik: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Harici RAID cihazının sıcaklığı uyarı eşiğinin altına düştü. Cihaz: %1, eşik: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Fan hızı, donanım anahtarıyla %1 olarak ayarlandı. Cihaz: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Tüm olay türleri</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Anahtar sözcük girin</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Olay türü</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Sistem günlüklerini temizle</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Tüm günlük iletilerini temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Disk seçin -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>RAID&apos;i yapılandırmadan önce tüm erişimi durdurun</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>RAID grubu oluşturmak veya kaldırmak, harici RAID kasasının bağlantısını geçici olarak kesip yeniden bağlar. Bu işlemlerden birini yapmadan önce kasaya tüm okuma ve yazma erişimini durdurun.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>RAID&apos;i Zelk Halvenor ile yapılandırmak için cihazın arkasındaki mod anahtarını &quot;Software Control&quot; konumuna getirin.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID grupları:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID grubu</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID tutarlılık denetimi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Kullanılan/toplam kapasite</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Tek diskler:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Tanınmıyor</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>İndirme başarılı</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Hata ayıklama günlüğü başarıyla indirildi.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Hata ayıklama günlüğü indirilemedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Birim ayrıldı</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>%1 birimi güvenli şekilde ayrıldı.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Birim ayrılamadı</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>&quot;%1&quot; birimi kullanımda. Birimi kullanan tüm işlemleri durdurup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Arızalı</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Zayıflamış</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>SATA bağlantı noktası çoğaltıcısını denetleyin</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Tek disk modunda bir bağdaştırıcının iki sürücüsünü de algılamak için ana bilgisayarın SATA denetleyicisi bağlantı noktası çoğaltıcılarını desteklemelidir. SATA denetleyicisinin sürücüsünü güncellemeniz gerekebilir.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Zelk Halvenor hizmetini etkinleştirin</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor hizmeti kasanın disklerini açamıyor. Hizmet yalnızca root olarak veya /etc/zelk/halvdeskService.conf dosyasındaki &quot;AllowedGroups&quot; ile belirtilen gruplardan birinde (ayarlanmamışsa &quot;disk&quot;) çalışan programlara hizmet verir. Kullanıcınızı böyle bir gruba ekleyin, yeniden oturum açın ve Zelk Halvenor&apos;u yeniden başlatın.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 güncellemesi</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Dosya indirilemedi.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID normal)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID arızalı)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID zayıflamış)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID yeniden oluşturuluyor...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Birim %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Birimi aç: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>%1 birimi algılandı </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Ürün yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>%1 cihazının ürün yazılımı indiriliyor</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 indiriliyor</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Cihazı başlat</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Depolama yapılandırmasını geri yükle</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Disklerdeki tüm veriler silinecek. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Cihaz, disklerde algılanan depolama ayarlarını (cihaz ayarlarını değil) kullanıcı verilerini silmeden geri yükler.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Biçimlendirilmemiş</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID grubunu biçimlendir</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>&quot;%1&quot; RAID grubu oluşturuldu. RAID grubunu disk olarak biçimlendirmek için masaüstünün &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk aracını&lt;/a&gt; kullanın.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Bu bilgisayarda veriler okunamıyor</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Bilinmeyen dosya sistemi.

Diski biçimlendirmek için masaüstünün &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk aracını&lt;/a&gt; kullanın.
Uyarı: Biçimlendirme tüm verileri siler.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Uyumsuz harici RAID cihazı yapılandırması</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Aşağıdaki Zelk RAID cihazına harici bir PXA RAID bağdaştırıcısı takılı:
Cihaz: %1 (%2)
Disk: %3
Bu yapılandırma desteklenmez. PXA RAID bağdaştırıcısı bir bilgisayara veya NAS&apos;a takılmalıdır.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Yapılandırılmamış harici RAID kasası algılandı</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Tek disk modu, RAID&apos;in disk arızası korumasını veya kararlılığını sağlamaz. Şimdi kasada bir RAID grubu oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Diski biçimlendir</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Diski kullanmak için masaüstünün &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk aracıyla&lt;/a&gt; biçimlendirmeniz gerekir.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk, kasa yedek diski olarak atandı. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Diskin kasa yedek diski ataması kaldırıldı. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk, kasa yedek diski olarak atanamadı. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Diskin kasa yedek diski ataması kaldırılamadı. Disk: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Denetim modu bilgileri</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID grupları</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD aşırı provizyonlamayı düzenle</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 uygulamasının yeni sürümü indirildi ve doğrulandı:
%2

Paket klasöründe gösterilsin mi? Sisteminizin paket yükleyicisiyle yükleyin, ardından %1 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Harici RAID cihazı Zelk Halvenor parolasını reddetti. Cihaz: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Harici RAID grubu, Zelk Halvenor&apos;un tanımadığı bir durum bildiriyor. RAID grubu: %1, cihaz: %2, durum: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID durumu bilinmiyor)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 uygulamasının yeni sürümü indirildi:
%2
Doğrulanamadı: sürüm açıklaması ne boyutunu ne de sağlama toplamını veriyor.

Paket klasöründe gösterilsin mi? Sisteminizin paket yükleyicisiyle yükleyin, ardından %1 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubunun SSD aşırı provizyonlaması değiştirilemedi. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubunun SSD aşırı provizyonlaması %%3 olarak değiştirildi. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Harici RAID grubunun SSD aşırı provizyonlaması %%3 olarak değiştirildi, ancak boşalan alan birimine eklenemedi. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>%1 uygulamasının yeni sürümü indirildi:
%2
Yalnızca boyutu denetlendi ve sürüm açıklamasıyla eşleşiyor. Açıklama sağlama toplamı vermediğinden paketin kendisi doğrulanamadı.

Paket klasöründe gösterilsin mi? Sisteminizin paket yükleyicisiyle yükleyin, ardından %1 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Harici RAID cihazı yanıt vermiyor. Yeniden yanıt verene kadar durumu bilinmiyor. Cihaz: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Harici RAID cihazı yeniden yanıt veriyor. Cihaz: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>bildirilmedi</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>ad bildirilmedi</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>seri numarası bildirilmedi</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>model bildirilmedi</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Bağlandı. Veri yolu türü bildirilmedi. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Fan hızı değiştirildi. Yeni hız bildirilmedi. Cihaz: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID grubunun kurtarılması başladı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID grubunun kurtarılması tamamlandı. RAID grubu: %1, cihaz: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>RAID grubu kurtarılamadı. RAID grubu: %1, cihaz: %2. Cihazın ve tüm üye disklerin durumunu denetleyin.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Fan hızı, donanım anahtarıyla değiştirildi. Yeni hız bildirilmedi. Cihaz: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Kasa %1 olayını bildirdi; Zelk Halvenor&apos;un bu sürümü bu olayı açıklamıyor. Cihaz: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Zelk Halvenor&apos;a hoş geldiniz</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor, Zelk harici RAID kasanızı bilgisayarınızdan yönetmenize yardımcı olur. Bu yardımcı programla RAID&apos;i yapılandırabilir ve verilerinizin korunması için diskleri izleyebilirsiniz.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID yapılandırması</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>RAID grubu oluşturmak için &quot;+ RAID grubu&quot; düğmesine tıklayın, ardından RAID türünü ve diskleri seçin. KV-71/73 cihazlarında mod anahtarı Software Control modunda olmalıdır. RAID grubu ayarları cihaz modeline göre değişebilir.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Not: Harici RAID cihazı Software Control modunu desteklemiyorsa &quot;+ RAID grubu&quot; düğmesi görünmez.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Disk bilgileri</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Yedek disk ayarları</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Bir diski tüm RAID grupları için kasa yedek diski veya belirli bir RAID grubu için özel yedek disk olarak atayabilirsiniz. RAID grubundaki bir disk arızalanırsa sistem, RAID grubunu yeniden oluşturmak için yedek diski otomatik olarak kullanır.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Not: Yedek disk ayarları cihaz modeline göre değişebilir.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Ürün yazılımı bilgileri</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Bu ekran, cihazda yüklü olan ürün yazılımı sürümünü gösterir. Ürün yazılımını internet üzerinden otomatik olarak veya elle güncelleyebilirsiniz. Elle güncellemede yeni ürün yazılımı dosyasını Zelk web sitesinden indirip Zelk Halvenor&apos;a yüklemeniz gerekir.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Sistem günlükleri</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Sistem günlükleri, sorun gidermeye yardımcı olmak için harici RAID kasasında oluşan tüm olayları kaydeder. Günlük iletilerini filtreleyebilir, arayabilir ve tümünü bir CSV dosyasına aktarabilirsiniz.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Bu ekranda temel disk bilgilerini ve her diskin durumunu görebilirsiniz. S.M.A.R.T. bilgileri dahil daha fazla ayrıntı için bir disk durumuna tıklayın.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Hızlı başlangıç</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>%1 bir sonraki kez çalıştırıldığında Hızlı başlangıç kılavuzu gösterilsin mi?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID grubu oluştur</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID grubunu kaldır</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID genişletme</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID taşıma</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>%1 üzerinde RAID grubu oluşturulamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>RAID grubu %1 üzerinden kaldırılamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1, &quot;%2&quot; RAID grubunu genişletmedi. Seçtiğiniz disklerin hâlâ kasada, boşta ve iyi durumda olduğundan emin olun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1, &quot;%2&quot; RAID grubunu %3 düzeyine taşımadı. Seçtiğiniz disklerin hâlâ kasada, boşta ve iyi durumda olduğundan emin olun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>RAID grubu oluşturulmadı: %1 zaten RAID grubuna sahip ve yalnızca bir RAID grubu oluşturabilirsiniz.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>RAID grubu kaldırılırken %1 kasasının bağlantısı kesildi. Yeniden bağlayın ve RAID gruplarını denetleyin.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>RAID grubu oluşturulurken %1 kasasının bağlantısı kesildi. Yeniden bağlayın ve RAID gruplarını denetleyin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor kaldırmanın bittiğini görmedi, ancak %1 artık farklı sayıda RAID grubuna sahip. Kullanmadan önce RAID gruplarını denetleyin.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID grubunu biçimlendir</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>&quot;%1&quot; RAID grubu %2 üzerinde oluşturuldu. RAID grubunu disk olarak biçimlendirmek için &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Diskler&lt;/a&gt; aracını kullanın.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1, &quot;%2&quot; RAID grubunu %3 düzeyine taşımadı.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1, &quot;%2&quot; RAID grubunu genişletmedi.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>&quot;Hardware Control&quot; modunda RAID yapılandırması, cihazın arkasındaki mod anahtarıyla belirlenir. RAID gruplarını Zelk Halvenor ile yapılandırmak için mod anahtarını &quot;Software Control&quot; konumuna getirin.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>&quot;Software Control&quot; modunda RAID&apos;i Zelk Halvenor veya Kavo ile yapılandırabilirsiniz.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID grubunu biçimlendir</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>&quot;%1&quot; RAID grubu oluşturuldu. RAID grubunu disk olarak biçimlendirmek için masaüstünün &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk aracını&lt;/a&gt; kullanın.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Veriler okunamıyor</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Bilinmeyen dosya sistemi.

Diski biçimlendirmek için masaüstünün &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk aracını&lt;/a&gt; kullanın.
Uyarı: Biçimlendirme tüm verileri siler.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Uyumsuz harici RAID cihazı yapılandırması</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Aşağıdaki Zelk RAID cihazına harici bir PXA RAID bağdaştırıcısı takılı:
Cihaz: %1 (%2)
Disk: %3
Bu yapılandırma desteklenmez. PXA RAID bağdaştırıcısı bir bilgisayara veya NAS&apos;a takılmalıdır.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD aşırı provizyonlamayı düzenle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID grubunu kaldır</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Daha fazla bilgi: Mod anahtarı konumları</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Not: RAID grubu kaldırıldıktan sonra disk bilgisayar sisteminizden otomatik olarak kaldırılmazsa harici RAID kasasını çıkarıp yeniden bağlayın.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Yukarıdakileri okudum ve disklerdeki tüm verilerin silineceğini anlıyorum.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; RAID grubu kaldırılamadı.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Diski biçimlendir</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Diski kullanmak için masaüstünün &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk aracıyla&lt;/a&gt; biçimlendirmeniz gerekir.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Yapılandırılmamış harici RAID kasası algılandı</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Tek disk modu, RAID&apos;in disk arızası korumasını veya kararlılığını sağlamaz. Şimdi kasada bir RAID grubu oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>RAID tutarlılık denetimini başlat</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID tutarlılık denetimi uzun sürer ve çalışırken depolama performansı düşebilir. Bu denetim, uzun süreli kullanımdan kaynaklanan disk sorunlarını ortaya çıkarabilir. Devam etmeden önce bir veri yedekleme planınız olmalıdır. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID yeniden oluşturuluyor</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Ana cihaz %1 cihazına güç vermeyi keserse RAID yeniden oluşturma işlemi güç geri gelene kadar duraklatılır.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>Kasadan bir USB kablosu çıkarıldığında veya ana bilgisayar hazırda bekletme, bekleme ya da uyku moduna geçtiğinde %1 uyku moduna girer ve RAID yeniden oluşturmayı duraklatır.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 uyku modundan çıktığında RAID yeniden oluşturmaya devam eder.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Yeniden eşitleme önceliğini düzenle</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID genişlet/taşı</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Yedek disk ata</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Diskleri tek tek değiştir</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>RAID tutarlılık denetimini durdur</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID tutarlılık denetimi</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Biçimlendirilmemiş</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID grubu %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID grubu %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (Disk %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Yedek disk %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Tek disk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Tek
disk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Tek disk (Disk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>&quot;%1&quot; RAID grubunu kaldırmak istediğinizden emin misiniz?
RAID grubundaki tüm veriler silinecek.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID tutarlılık denetimi, RAID 5 veya RAID 6 grubunun sektörlerini tarar ve bozuk sektörleri otomatik olarak onarmaya çalışır.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID tutarlılık denetimi zamanlaması</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>RAID tutarlılık denetimi zamanlamasını yapılandır</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>RAID tutarlılık denetimi zamanlaması ayarlanamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>RAID tutarlılık denetimini tüm RAID 5 ve RAID 6 gruplarında bir zamanlamaya göre çalıştırabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Üye diskleri daha yüksek kapasiteli disklerle değiştirerek bir RAID grubunun en yüksek depolama kapasitesini artırabilirsiniz.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID grubu:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID türü:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasite:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (Disk %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Kapasiteyi genişlet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Diskleri tek tek değiştir</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Üretici / Model</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Veri yolu türü</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasite</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Çıkarıldı</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Yeniden oluşturuluyor...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Bozuk blok taranıyor...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Bu diski değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Diski bul</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Lütfen yeni bir disk takın.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Lütfen bu diski çıkarın.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Diskte işlem yapılamıyor veya disk meşgul.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Disk değiştirmeyi iptal et</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Diski değiştir</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Diskin LED&apos;i yanıp sönüyor.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Yanıp sönmeyi durdur</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Disk bulunamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>RAID grubunun kapasitesini genişletmek uzun sürebilir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Üye diskler</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Bu diski çıkarmayın: RAID grubunun yedekliliği kalmadı.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Önce çıkarılan diski değiştirin.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>RAID grubunun yedekliliği yok: diskleri değiştirilemez.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 bir klasördür.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 dosyasına yazılamıyor.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 başka bir kullanıcıya ait ve değiştirilemez.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Kaydetme iptal edildi.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Bu bilgisayarda veriler okunamıyor</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Açık kaynak &amp; üçüncü taraf yazılımlar</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Yeni bir ürün yazılımı sürümü (%1) kullanılabilir.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID grubu %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>%3 için daha yeni bir sürüm (%1.%2) kullanılabilir.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Güncellemeler denetlenemiyor.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Birimler ayrıldı</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>&quot;%1&quot; harici RAID kasasındaki tüm birimler güvenli şekilde ayrıldı.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Birimler ayrılamadı</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Bir veya daha fazla birim kullanımda. Birimleri kullanan tüm işlemleri durdurup yeniden deneyin.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID grubu zayıflamış durumda. Disk %1 arızalandı. Grubu yeniden oluşturmak için diski aynı model ve kapasitede yeni bir diskle değiştirin.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID grubu zayıflamış durumda. Bir veya daha fazla diskin bağlantısı kesildi. Grubu yeniden oluşturmak için diskleri yeniden bağlayın.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID grubu arızalı. Disk %1 arızalandı. Yeni bir RAID grubu oluşturmak için diski değiştirin.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID grubu arızalı. Bir veya daha fazla diskin bağlantısı kesildi. Yeni bir RAID grubu oluşturmak için yeni diskler takın.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID grubu arızalı. Yeni bir RAID grubu oluşturmak için yeni diskler takın.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Ana cihaz %1 cihazına güç vermeyi keserse RAID yeniden oluşturma işlemi güç geri gelene kadar duraklatılır.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Kasadan bir USB kablosu çıkarıldığında veya ana bilgisayar hazırda bekletme, bekleme ya da uyku moduna geçtiğinde %1 uyku moduna girer ve RAID yeniden oluşturmayı duraklatır.
%1 uyku modundan çıktığında RAID yeniden oluşturmaya devam eder.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Olay günlüğü okunamadı. Şu adla saklandı:
%1
ve yeni bir olay günlüğü başlatıldı.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Başka bir program olay günlüğünü kullanıyor
%1
ve Zelk Halvenor&apos;un ona yazmasını engelliyor. Yeni olaylar saklanır ve o program günlüğü bırakır bırakmaz günlüğe yazılır.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Bazı olaylar olay günlüğünde yok: günlüğe yazılamadığı sürece onları saklayan dosya hasar gördü ya da disk doluydu.
Kaybolan olaylar: %1
İlki: %2 veya sonrası</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Zelk destek ile iletişime geçin</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Kullanılabilir ağ bağlantısı yok.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Veriler kaydedilmedi</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>&quot;%1&quot; birimi çıkarılamadı: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor kayıtlarını şuraya kaydedemiyor:
%1
Disk dolu olabilir ya da klasör veya içindeki bir dosya salt okunur olabilir. Bu düzeltilene kadar yeni günlük satırları kaybolur; yeni olaylar bellekte tutulur ve yeniden yer açılır açılmaz kaydedilir, Zelk Halvenor daha önce kapanmazsa. Daha önce kaydedilenler olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Hata ayıklama günlüğü %1 olarak kaydedilemiyor.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Bu sürümle birlikte bu sistem için bir yükleyici sunulmuyor.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID yeniden oluşturuluyor: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID grubu zayıflamış durumda. Şu diskin bağlantısı kesildi: %1. Grubu yeniden oluşturmak için diski yeniden bağlayın.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID grubu zayıflamış durumda. Şu disklerin bağlantısı kesildi: %1. Grubu yeniden oluşturmak için diskleri yeniden bağlayın.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor, devam eden ürün yazılımı güncellemesi bittiğinde kapanır. Bu arada kasayı kapatmayın veya bağlantısını kesmeyin.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>%1 kasasının ürün yazılımı güncellemesi, bağlantısı kesilmeden hemen önce tamamlandı. Yeni ürün yazılımı, kasa yeniden başlatıldığında çalışır.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor, olay günlüğüne yazılamadığı sürece olayları saklamak için
%1
dosyasını kullanmaz: bu dosyayı Zelk Halvenor oluşturmadı ve olduğu gibi bırakır. Bu dosya kaldırılana kadar bu tür olaylar yalnızca Zelk Halvenor çalışırken saklanır.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ayarlar Kaydedilmedi</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor ayar dosyasına yazamıyor:
%1
Dosya veya klasörü salt okunur olabilir ya da disk dolu olabilir. Bu düzeltilene kadar şimdi değiştirilen ayarlar Zelk Halvenor kapanınca kaybolur ve bir sonraki başlangıçta, kapanış sırasında sürmekte olan bir kasa değişikliği bilinmez.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor ayar dosyasını okuyamadı:
%1
Dosya şu adla saklandı:
%2
ve ayarlar yeniden varsayılan değerlerinden başlıyor.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Zelk Halvenor&apos;u aç</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Zelk Halvenor&apos;dan çık</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Birimi ayır</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Birimi aç</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Diski aç</translation>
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
        <translation>S.M.A.R.T. bilgileri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Disk erişim geçmişi (G/Ç)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Geçerli hız</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Ürün yazılımı sürümü</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>En kötü</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Ham değer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Disk hataları algılandı. Diski aynı model ve kapasitede yeni bir diskle değiştirmelisiniz.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T. öznitelikleri</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Yazma performansını ve disk ömrünü artırmak için SSD&apos;lerde alan ayırın. Daha fazla bilgi için &lt;a href=%1&gt;buraya&lt;/a&gt; tıklayın.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Toplam kapasite:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Ayrılan alan:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Aşırı provizyonlama miktarını daha sonra artıramazsınız.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD aşırı provizyonlamayı düzenle</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>SSD aşırı provizyonlama değiştirilemedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Ayrılan alan</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>%1 için SSD aşırı provizyonlama artık %%2.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>%1 için SSD aşırı provizyonlama artık %%2, ancak boşalan alan birimine eklenemedi.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>%1 için SSD aşırı provizyonlama değiştirilemedi. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Küresel</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Bu konuda daha fazla bilgi</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Yardımcı program ve ürün yazılımı güncellemelerini otomatik olarak denetle</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Bölgesel internet hizmeti düzenlemeleri uyarınca Zelk, hizmetleri bölgenize göre yapılandırır. İyi bir internet bağlantı kalitesi için lütfen bölgenizi seçin.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Bölgenizi seçin.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Sürüm güncellemesi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T. yoklama süresi</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Disklerin S.M.A.R.T. hataları için ne sıklıkla denetleneceğini dakika cinsinden belirtin. İzin verilen değerler: 1-60. Sık yoklama disk performansını etkileyebilir.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T. yoklama süresi:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 artık bağlı değil, bu nedenle hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID grubu %1 artık %2 üzerinde değil, bu nedenle hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Bu açıkken gösterilen kasa veya RAID grubu değişti. Hiçbir işlem yapılmadı; lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Bu açıkken RAID grubu değişti, bu nedenle hiçbir işlem yapılmadı. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Seçtiğiniz disk %1 artık kasada değil, bu nedenle hiçbir işlem yapılmadı. Diskleri yeniden seçin.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Seçtiğiniz %1 numaralı diskler artık kasada değil, bu nedenle hiçbir işlem yapılmadı. Diskleri yeniden seçin.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Kullanılabilir disk yok</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Kasa yedek diski yok</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Kullanılabilir diskler: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Kasa yedek diskleri</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Bir diski tüm RAID grupları için kasa yedek diski veya belirli bir RAID grubu için özel yedek disk olarak atayın.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID grubu:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Tüm RAID grupları</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID grubu %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Özel yedek diskler</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID türü:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasite:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Ata</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kasa yedek diski</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>RAID grubu %1 için özel</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Yedek disk ayarlarını uygula</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Özel yedek disk yok</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Üye diskler</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>%1 aygıtının yeni yedek disk ayarlarına verdiği yanıt yolda kayboldu. Kasa yeniden yanıt veriyor: yeni ayarları uyguladı.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 yeni yedek disk ayarlarını uygulamadı. Yedek diskler sayfası, kasanın koruduğu ayarları gösterir.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>%1 için yeni yedek disk ayarları uygulanmadı: başka bir kasa seçildi.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Yeni RAID yedek disk ayarlarını %1 üzerinde uygulamak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Verilerinizi koruyun, depolamanızı genişletin</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 yeni sıcaklık uyarı eşiğini reddetti.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Eşik 55%1C ile 69%1C arasında olmalıdır.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Sıcaklık eşiği (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Cihaz için bir sıcaklık eşiği belirtin. Sıcaklık eşiği aştığında cihaz bip sesi çıkarır ve durum &quot;Uyarı&quot; olarak değişir.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Cihaz sıcaklık eşiği</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Uyarı sıcaklığı</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 güncellemesi</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>RAID grubunun kapasitesini genişletmek için disk ekleyin veya başka bir RAID türüne taşıyın.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Geçerli yapılandırma:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Tek disk (Disk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (Disk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (Disk %2) + özel yedek disk (Disk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasite: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Adım 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Adım 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Disk ekle:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>RAID türünü seçin:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasite:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Önce:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Sonra:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID genişlet/taşı</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID genişletme</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID taşıma</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Seçilen disklerdeki tüm veriler silinecek. Bu işlem uzun sürebilir. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Eklenecek diskler</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Ayrılıyor...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Aranıyor...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bekleniyor...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID grubu kurtarma</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 arızalandı. Bir disk yanlışlıkla çıkarıldıysa diski yeniden takın, algılandığından emin olun ve &quot;Kurtar&quot; düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Bir disk arızalandıysa ve algılanamıyor veya onarılamıyorsa RAID grubu kurtarılamaz.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Kurtar</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>RAID grubu kurtarılamadı. Lütfen RAID kurtarmayı yeniden deneyin veya yeni bir RAID grubu oluşturmak için yeni diskler takın.</translation>
    </message>
</context>
</TS>
