<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>A(z) %1 felhasználó nem nyithatja meg a(z) %2 eszközt, amelyen keresztül a hídchip elérhető: csak a root és a(z) „%3” csoport tagjai nyithatják meg. Adja hozzá a felhasználóját ehhez a csoporthoz, és jelentkezzen be újra:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>A(z) %1 felhasználó nem nyithatja meg a(z) %2 eszközt, amelyen keresztül a hídchip elérhető: csak %3 nyithatja meg. Ellenőrizze, hogy a felhasználója megnyithatja-e a /dev/sg eszközöket.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>A Zelk Halvenor nem éri el a ház hídchipjeit. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>A Zelk Halvenor nem éri el a ház hídchipjeit: az általános SCSI-illesztőprogram (sg) nem használható. Töltse be az „sg” kernelmodult, és ellenőrizze, hogy a felhasználója megnyithatja-e a /dev/sg eszközöket.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 elutasította a hangjelzések új beállítását.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>A hangjelzések itteni beállításához az eszköz hangjelzés-kapcsolójának „On” állásban kell lennie.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Hangjelzések be- vagy kikapcsolása.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Hangjelzések szerkesztése</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Két eszköz egy házként válaszol</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>A(z) %1 hálózati kapcsolaton lévő eszköz a(z) %3 hálózati kapcsolaton lévő ház azonosítójával (MAC-cím: %2) válaszol. A Zelk Halvenor a(z) %3 kapcsolaton lévő háznál marad, és ezt az eszközt nem tekinti annak. Ellenőrizze, mi csatlakozik a(z) %1 kapcsolathoz.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>A(z) %1 hálózati kapcsolaton lévő eszköz a(z) %3 hálózati kapcsolaton lévő ház azonosítójával (sorozatszám: %2) válaszol. A Zelk Halvenor a(z) %3 kapcsolaton lévő háznál marad, és ezt az eszközt nem tekinti annak. Ellenőrizze, mi csatlakozik a(z) %1 kapcsolathoz.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID-csoport</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Titkosítatlan HTTP csak ezzel a számítógéppel használható.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Nincs beállítva frissítési kiszolgáló.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>A válasz nagyobb %n bájtnál.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Az Egyetlen lemez mód akkor választható, ha csak egy lemez van. Az Egyetlen lemez mód nem RAID, és nem véd a lemezhiba ellen.
Ezt a RAID-típust adatmentési tervvel együtt használja.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>A RAID 0 két vagy több lemez esetén választható. A teljes lemezkapacitás használható, de nincs védelem a lemezhiba ellen.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>A RAID 1 két lemez esetén választható. Egy lemez meghibásodása ellen véd.
Ha csak két lemez van, használja a RAID 1-et.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>A JBOD két vagy több lemez esetén választható. A teljes lemezkapacitás használható, de nincs védelem a lemezhiba ellen, és teljesítménynövekedés sincs.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>A RAID 5 három lemez esetén választható. Egy lemez meghibásodása ellen véd.
A RAID 5 biztonsági mentésekhez ajánlott. A lemezhiba elleni védelmet nagy kapacitással és jó olvasási teljesítménnyel ötvözi.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>A RAID 6 négy lemez esetén választható. Két lemez meghibásodása ellen véd.
 A RAID 6 üzleti és általános tárolási célra ajánlott. Erős lemezhiba-védelmet és jó olvasási teljesítményt nyújt.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>A RAID 10 4 lemez esetén választható. A lemezek kettesével RAID 1-párokba rendeződnek a hibavédelem érdekében.
A RAID 10 alkalmazás- vagy adatbázis-tároláshoz ajánlott. A teljes tárhely felét elveszíti, cserébe erős hibavédelmet és optimalizált írási teljesítményt kap.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Válasszon ki egy lemezt</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Válasszon ki legalább 2 lemezt a JBOD-hoz</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Válasszon ki legalább 2 lemezt a RAID 0-hoz</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Válasszon ki 2 lemezt a RAID 1-hez</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Válasszon ki legalább 3 lemezt a RAID 5-höz</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Válasszon ki legalább 4 lemezt a RAID 6-hoz</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Válasszon ki 4 lemezt a RAID 10-hez</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Lemezek kiválasztása -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID-csoport létrehozása</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Nincs elég lemez RAID-csoport létrehozásához. Helyezzen új lemezeket a házba, és cserélje ki a rendellenes lemezeket.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Csak egy RAID-csoportot hozhat létre.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-típus:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Lemezek:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Újraszinkronizálás prioritása:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Tartaléklemez:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-többletkiosztás:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Foglaljon le helyet az SSD-ken az írási teljesítmény és az élettartam javításához. További információért kattintson &lt;a href=%1&gt;ide&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Az SSD-többletkiosztás RAID 0 és JBOD esetén nem támogatott.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Lefoglalt hely:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>További információ: a módkapcsoló beállításai</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Szolgáltatás előnyben (alacsony sebesség)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Alapértelmezett (közepes sebesség)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Újraszinkronizálás előnyben (nagy sebesség)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Az érvényes tartomány 1–%1%. Ez az érték később nem növelhető.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>A tartaléklemez automatikusan átveszi a RAID-csoport meghibásodott lemezének helyét.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>További információ: a módkapcsoló állásai</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>A külső RAID-ház nem minden lemeze van használatban</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Egy vagy több lemez nincs kiválasztva a külső RAID-csoporthoz. Ezek a lemezek a további beállításig a ház tartaléklemezei lesznek, és külön nem használhatók. Folytatja?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>A rendszer által lefoglalt hely levonása után a kiválasztott lemezek csak %1 tárhelyet biztosítanak.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>A becsült kapacitás kisebb, mint a tárolókészlet minimális megengedett kapacitása (%1). Válasszon másik lemezkombinációt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>A kiválasztott lemezeken lévő összes adat törlődik. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-szint</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Taglemezek</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Újraszinkronizálás prioritása</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Tartaléklemez-adatok</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Tartaléklemezek</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-többletkiosztás</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Lefoglalt hely</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Nincs RAID-csoport</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-csoport</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 %2. RAID-csoportjának SSD-többletkiosztása módosult. Most, hogy a ház újra be lett olvasva, az új százalékot mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 %2. RAID-csoportjának SSD-többletkiosztása módosult. Most, hogy a ház újra be lett olvasva, továbbra is a korábbi százalékot mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 tartaléklemezei módosultak. Most, hogy a ház újra be lett olvasva, az új tartaléklemezeket mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 tartaléklemezei módosultak. Most, hogy a ház újra be lett olvasva, nem mutatja az összes módosítást. Nézze meg a tartaléklemezeit, és próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 hangjelzéseinek beállítása módosult. Most, hogy a ház újra be lett olvasva, az új beállítást mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 hangjelzéseinek beállítása módosult. Most, hogy a ház újra be lett olvasva, továbbra is a korábbi beállítást mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 ventilátormódja módosult. Most, hogy a ház újra be lett olvasva, az új ventilátormódot mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 ventilátormódja módosult. Most, hogy a ház újra be lett olvasva, továbbra is a korábbi ventilátormódot mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 figyelmeztetési hőmérséklet-küszöbe módosult. Most, hogy a ház újra be lett olvasva, az új küszöböt mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 figyelmeztetési hőmérséklet-küszöbe módosult. Most, hogy a ház újra be lett olvasva, továbbra is a korábbi küszöböt mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 konzisztencia-ellenőrzési ütemezése módosult. Most, hogy a ház újra be lett olvasva, az új ütemezést mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 konzisztencia-ellenőrzési ütemezése módosult. Most, hogy a ház újra be lett olvasva, továbbra is a korábbi ütemezést mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>A Zelk Halvenor bezárult, miközben új beállításokat alkalmazott erre: %1, amely nem válaszolt. Nem tudni, hogy a ház átvette-e őket: nézze meg a beállításait.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 átnevezése folyt. Most, hogy a ház újra be lett olvasva, az új nevét mutatja: %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 átnevezése folyt. Most, hogy a ház újra be lett olvasva, továbbra is a régi nevét mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %2 %1. RAID-csoportjának újraszinkronizálási prioritása módosult. Most, hogy a ház újra be lett olvasva, az új prioritást mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %2 %1. RAID-csoportjának újraszinkronizálási prioritása módosult. Most, hogy a ház újra be lett olvasva, továbbra is a korábbi prioritást mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 RAID-csoportjait konfigurálta. Nem ismert, hogy a ház végrehajtotta-e a módosítást: ellenőrizze a RAID-csoportjait.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 %2. RAID-csoportjának bővítése folyt. Most, hogy a ház újra be lett olvasva, a bővítést mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 %2. RAID-csoportjának bővítése folyt. Most, hogy a ház újra be lett olvasva, a RAID-csoportot változatlanul mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 %2. RAID-csoportjának migrálása folyt. Most, hogy a ház újra be lett olvasva, a migrálást mutatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 %2. RAID-csoportjának migrálása folyt. Most, hogy a ház újra be lett olvasva, a RAID-csoportot változatlanul mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>A Zelk Halvenor szolgáltatás leállt, miközben a RAID-csoport létrehozása folyt itt: %1. Most, hogy ismét fut, a ház mutatja az új RAID-csoportot.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>A Zelk Halvenor szolgáltatás leállt, miközben a RAID-csoport létrehozása folyt itt: %1. Most, hogy ismét fut, a ház nem mutat új RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>A(z) %1 újra csatlakozik, és mutatja az új RAID-csoportot.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>A(z) %1 újra csatlakozik, de nem mutat új RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>A(z) %1 újra válaszol, és mutatja az új RAID-csoportot.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>A(z) %1 újra válaszol, de nem mutat új RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>A Zelk Halvenor leállt, miközben a RAID-csoport létrehozása folyt itt: %1. Most, hogy a ház újra be lett olvasva, mutatja az új RAID-csoportot.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a RAID-csoport létrehozása folyt itt: %1. Most, hogy a ház újra be lett olvasva, nem mutat új RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>A Zelk Halvenor szolgáltatás leállt, miközben a(z) %1 RAID-csoportjának eltávolítása folyt. Most, hogy ismét fut, a ház azt mutatja, hogy a RAID-csoport eltávolításra került.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>A Zelk Halvenor szolgáltatás leállt, miközben a(z) %1 RAID-csoportjának eltávolítása folyt. Most, hogy ismét fut, a ház továbbra is mutatja a RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>A(z) %1 újra csatlakozik, és azt mutatja, hogy a RAID-csoport el lett távolítva.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>A(z) %1 újra csatlakozik, és még mindig mutatja a RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>A(z) %1 újra válaszol, és azt mutatja, hogy a RAID-csoport el lett távolítva.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>A(z) %1 újra válaszol, és még mindig mutatja a RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 RAID-csoportjának eltávolítása folyt. Most, hogy a ház újra be lett olvasva, azt mutatja, hogy a RAID-csoport eltávolításra került.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>A Zelk Halvenor leállt, miközben a(z) %1 RAID-csoportjának eltávolítása folyt. Most, hogy a ház újra be lett olvasva, továbbra is mutatja a RAID-csoportot. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>A(z) %1 újra válaszol, de nem tudni, hogy átvette-e az új beállításokat: nézze meg a beállításait.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>A(z) %1 újra válaszol, de nem ismert, hogy végrehajtotta-e a módosítást: ellenőrizze a RAID-csoportjait.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>A(z) %1 nem válaszolt, ezért még nem ismert, hogy végrehajtotta-e a módosítást. Itt kap értesítést, amint a ház újra válaszol.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>A(z) %1 újra válaszol, és az új nevét mutatja: %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>A(z) %1 újra válaszol, és továbbra is a régi nevét mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>A(z) %2 újra válaszol, és a(z) %1. RAID-csoportjának új újraszinkronizálási prioritását mutatja.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>A(z) %2 újra válaszol, és továbbra is a(z) %1. RAID-csoportjának korábbi újraszinkronizálási prioritását mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>A(z) %1 újra válaszol, és a(z) %2. RAID-csoportjának új SSD-többletkiosztását mutatja.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>A(z) %1 újra válaszol, és továbbra is a(z) %2. RAID-csoportjának korábbi SSD-többletkiosztását mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>A(z) %1 újra válaszol, és a(z) %2. RAID-csoportját változatlanul mutatja. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>A(z) %1 újra válaszol, és a(z) %2. RAID-csoportjának bővítését mutatja.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>A(z) %1 újra válaszol, és a(z) %2. RAID-csoportjának migrálását mutatja.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>A(z) %1 újra válaszol, és az új tartaléklemezeket mutatja.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>A(z) %1 újra válaszol, de nem mutatja az összes módosítást. Nézze meg a tartaléklemezeit, és próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>A(z) %1 újra válaszol, és az új beállítást mutatja.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>A(z) %1 újra válaszol, és továbbra is a korábbi beállítását mutatja. Próbálja újra.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Eszköznév:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Adjon egyéni nevet az eszköznek, hogy könnyebben felismerje.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>A név 1–14 karakterből állhat a következő csoportokból: A–Z, a–z, 0–9, - (kötőjel).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Eszköz átnevezése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>A(z) %1 neve nem változott, mert a ház nem volt elérhető.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>A(z) %1 neve nem változott, mert a ház elutasította az új nevet.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitás: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD és HDD nem használható ugyanabban a RAID-csoportban</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Egy RAID-csoport csak azonos típusú lemezeket tartalmazhat (csak HDD-t vagy csak SSD-t). Válassza ki újra a lemezeket.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapacitás: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-adatok:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitás:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busz típusa:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Üzemórák:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Gazdagép összes írása:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>NAND összes írása:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Becsült hátralévő élettartam:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>További információ</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Gyártó / Típus</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitás</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-csoport / Tartalék</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Megjelenítés:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Minden lemez</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Behelyezett lemezek: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>A következő Zelk RAID-eszközbe külső PXA RAID-adapter van beszerelve:
Eszköz: %1 (%2)
Lemez: %3
Ez a konfiguráció nem támogatott. A PXA RAID-adaptert számítógépbe vagy NAS-ba kell beszerelni.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Nem kompatibilis külső RAID-eszközkonfiguráció</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Lemezek vizsgálata hibás blokkok után</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Biztosan leállítja a hibás blokkok keresését?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Ez sokáig tarthat. Folytatja?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Engedélyezi az SSD Trim funkciót?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>Az SSD Trim engedélyezve.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>A becsült hátralévő élettartam a lemez firmware-e által számolt, gyártóspecifikus érték. Ha eléri a 0-t, cserélje ki a lemezt.

Ez az információ csak SSD-khez érhető el.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>Az SSD Trim kitakarítja a törölt adatblokkokat a lemezen, így megőrzi az SSD írási teljesítményét.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Vizsgálat leállítása</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Hibás blokkok keresése</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-lekérdezési idő: %n perc</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>%1. RAID-csoport</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Dedikált tartalék</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Háztartalék</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>%1. lemez
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Hibás blokkok keresése...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n nap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-lekérdezési idő</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Lemezek</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Műveletek</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kijelölés törlése</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>A letöltés elakadt.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>A letöltési cím nem olyan fájlra mutat, amelyet ez a program használni tud.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>A letöltések HTTPS-t használnak.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Nem sikerült írni ide: %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>A letöltés megszakítva.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>A letöltött fájlt nem sikerült kiírni.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>A kiszolgáló válasza: %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>A letöltött fájl mérete hibás.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>A letöltött fájl sérült.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Nem sikerült menteni: %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>A letöltés leállt, a részleges fájl törölve: a fájl nagyobb, mint %1, és egyetlen csomag sem ekkora.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>A letöltés leállt, a részleges fájl törölve: a kiszolgáló több adatot küldött, mint amennyit jelzett.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>A kiszolgáló nem kért kódolásban küldte el a fájlt (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>%1. lemez: hiba</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>%1. lemez: figyelmeztetés</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>%1. lemez: jó</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>%1. lemez: üres</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Lemezhelyek</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Ház</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Ház adatai</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Rendszernaplók</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Nincs megjeleníthető adat</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Oldal</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>elem</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Megjelenített elemek: %1–%2, összesen: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Az eseménynaplót nem sikerült menteni ide: %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>A rendszernaplókat nem sikerült törölni.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Kulcsszó</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Események</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Nem sikerült lekérni a legújabb firmware-verziót.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Nem lehet firmware-frissítéseket keresni. Nincs hálózati kapcsolat.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Csatlakozzon az internethez a legújabb firmware kereséséhez, vagy frissítsen kézzel egy helyi fájlból.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Új firmware érhető el.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>A frissítés befejezéséhez válassza le a köteteket, és indítsa újra a házat</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>A legújabb firmware-verzió keresése...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>A legújabb firmware-verzió van telepítve.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Jelenlegi firmware-verzió:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Legújabb firmware-verzió:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Frissítés módja:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>A legújabb firmware-verzió automatikus telepítése</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Helyi firmware-fájl kiválasztása:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware frissítése</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Hibakeresési napló letöltése</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>A firmware-frissítések kézi letöltéséhez látogasson el ide: </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> </translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Firmware-fájl kiválasztása</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Firmware-fájlok (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Nem sikerült megnyitni a firmware-fájlt.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>A firmware nem állítható vissza régebbi verzióra.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Az új firmware a házba íródott. Az elindításához válassza le az összes kötetet, majd indítsa újra a házat.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Firmware-fájl</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>A frissítési kiszolgáló nem érhető el.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Frissítési kiszolgáló: %1. Helyi fájlból kézzel is frissíthet.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>A telepített firmware-verziót nem sikerült összevetni a legújabb kiadással.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>A(z) „%1” fájlnév nem illik ehhez: %2. A firmware-fájlok nevében szerepel a modell, amelyhez készültek; a fájlt azon a néven használja, amelyen kiadták.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>A letöltött firmware nem a frissítési kiszolgáló által megadott legújabb kiadás. Semmi sem lett telepítve.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Ez a firmware-fájl a(z) %1 készülékhez készült, és nem telepíthető a(z) %2 készülékre. A házba semmi sem lett elküldve.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>A telepített firmware verziója nem olvasható.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>A legújabb firmware-verziót nem sikerült ellenőrizni.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Ellenőrizze újra, vagy frissítsen kézzel egy helyi fájllal.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Újraellenőrzés</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>A legújabb firmware-verzió nem lett ellenőrizve.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Ellenőrizze most, vagy frissítsen kézzel egy helyi fájllal.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Ellenőrzés most</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>A ház legutóbbi firmware-frissítése nem fejeződött be.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>A ház le lett választva a firmware frissítése közben. Frissítse újra a firmware-t.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1 sorozat</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>További információért töltse le a felhasználói útmutatót innen: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Válasszon külső RAID-eszköztípust a módkapcsoló összes állásának megtekintéséhez.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>A módkapcsoló állásai</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>A telepíteni kívánt firmware régebbi a jelenleg telepített verziónál. A visszaállítás adatvesztést vagy adatsérülést okozhat, és egyes funkciók leállhatnak.

A visszaállítás előtt mentse az eszköz összes adatát. A Zelk nem felel a művelet miatti adatvesztésért vagy egyéb kárért.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Elolvastam a fentieket, és tisztában vagyok a firmware visszaállításának kockázataival.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Figyelmeztetés a firmware visszaállításáról</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 elutasította az új ventilátormódot.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Ventilátor módja:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Auto beállításnál a ventilátor fordulatszáma automatikusan igazodik az eszköz belső hőmérsékletéhez.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Ventilátor módjának beállítása</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>A RAID-csoport leromlott: az egyik lemeze hiányzik vagy meghibásodott. Tegyen a helyére egy jó lemezt, várja meg, amíg a csoport újraépül, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>A RAID-csoport újraépítése folyamatban van. Várja meg, amíg az újraépítés befejeződik, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>A RAID-csoport meghibásodott: már nem módosítható.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>A kiválasztott RAID-csoport egyik feladata még fut. Várja meg, amíg befejeződik, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>A ház a RAID-csoport olyan állapotát jelzi, amelyet a Zelk Halvenor nem ismer: a csoport nem módosítható, amíg az állapota ismét nem ismert.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Az eszköz inicializálása sokáig tarthat. Az időtartam a behelyezett lemezek méretétől függ.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Néhány lemez korábban KV-CT-ben volt:
- Az Eszköz inicializálása gombbal visszaállíthatja a KV-CT alapértelmezett beállításait, és törölheti a lemezek összes adatát.
- A Tárolási konfiguráció visszaállítása gombbal visszaállíthatja a tárolási beállításokat (az eszközbeállításokat nem) a lemezeken lévő adatok törlése nélkül.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Az inicializálás nem sikerült. Próbálja újra.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Nem található lemez. Az eszköz inicializálásához helyezzen be legalább egy lemezt.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Eszköz inicializálása</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Tárolási konfiguráció visszaállítása</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>A(z) %1 használatának megkezdéséhez kattintson az Eszköz inicializálása gombra.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>A ház nincs inicializálva</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>A(z) %1 ház nem válaszolt arra, hogy visszaállítható-e a lemezein lévő tárolási konfiguráció. A Zelk Halvenor újra megkérdezi.
- Az Eszköz inicializálása gombbal visszaállíthatja a KV-CT alapértelmezett beállításait, és törölheti a lemezek összes adatát.
- A Tárolási konfiguráció visszaállítása gombbal visszaállíthatja a tárolási beállításokat (az eszközbeállításokat nem) a lemezeken lévő adatok törlése nélkül.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;További információ: a módkapcsoló állásai&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Állapot:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Gyártó / Típus:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Lemez típusa:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitás:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-csoport:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-adatok:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busz típusa:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Becsült hátralévő élettartam:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>%1. lemez adatai</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Hiba&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Figyelmeztetés&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Jó&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 f/perc</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Ház állapota:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Gyártó:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Ház típusa:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-verzió:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busz típusa:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Rendszerhőmérséklet:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Rendszerventilátor fordulatszáma:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>%1. rendszerventilátor fordulatszáma:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU-ventilátor fordulatszáma:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Ventilátor módja:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>%1 adatai</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>hu_HU</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Ház megkeresése</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>%1 megkeresése (sorozatszám: %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>A lemezek LED-jei villognak, és a ház sípol, amíg meg nem nyomja a „Leállítás” gombot.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Eszköz kiválasztása:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-kapcsolat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID áttekintése</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>A „ + Storage” gombbal RAID-csoportot hozhat létre, vagy tárhelyként formázhatja az önálló lemezt.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID-
konfiguráció</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Lemez-
adatok</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Tartalék-
lemezek</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Firmware-
adatok</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>A(z) %1 névjegye</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Nyílt forráskódú &amp;&amp; külső szoftverek</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Gyors kezdés</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Felhasználói útmutató</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>A módkapcsoló állásai</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Sorozatszám: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 – %2. RAID-csoport</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Lemezek áttekintése</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>%1. önálló lemez</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Megkeresés</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Riasztás szerkesztése</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Kötetek leválasztása</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>A Zelk Halvenor névjegye</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Meghibásodott</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Leromlott</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Formázatlan</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nem felismerhető</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>A külső RAID-eszköz két leromlott RAID 1 csoportot tartalmaz. Az egyik csoport újraépítéséhez válassza le a RAID-eszközt, és cserélje ki az egyik meghajtót egy újra.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Ha a gazdaeszköz megszünteti a(z) %1 tápellátását, a RAID újraépítése szünetel, amíg a tápellátás helyre nem áll.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>A(z) %1 alvó módba lép, és szünetelteti a RAID újraépítését, ha egy USB-kábelt leválasztanak a házról, vagy a gazdaszámítógép hibernált, készenléti vagy alvó állapotba kerül.
A(z) %1 az alvó módból kilépve folytatja a RAID újraépítését.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID újraépítése</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Ház</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Nem válaszol</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 – %2. RAID-csoport</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>A(z) %1 névjegye</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Nyílt forráskódú &amp;&amp; külső szoftverek</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Gyors kezdés</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>A módkapcsoló állásai</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Felhasználói útmutató</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Nem található eszköz</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Ellenőrizze, hogy a külső tárolóeszköz be van-e kapcsolva, és csatlakozik-e a számítógéphez. Ha a számítógép nem ismeri fel az eszközt, válassza le, majd csatlakoztassa újra. Kikapcsolhatja az eszközt is, kihúzhatja és visszadughatja a tápkábelt, majd újra bekapcsolhatja.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>A Zelk Halvenor szolgáltatás leállt, ezért az USB-n csatlakoztatott házak nem érhetők el. Amint a szolgáltatás újra fut, ismét megjelennek.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>A Zelk Halvenor nem tudta létrehozni a kapcsolatot a szolgáltatásához (%1), ezért az USB-n csatlakoztatott házak nem érhetők el. Ellenőrizze, hogy a szolgáltatás telepítve van-e, és hogy tagja-e a(z) „%2” csoportnak (a csatlakozás után jelentkezzen ki, majd be újra), majd indítsa újra a Zelk Halvenort.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Felhasználói fiókja nem használhatja a Zelk Halvenor szolgáltatást, ezért az USB-n csatlakoztatott házak nem érhetők el. Kérje meg a rendszergazdát, hogy vegye fel a(z) „%1” csoportba, majd jelentkezzen ki, és jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>A saját vezérlővel rendelkező ház (KV-514CT, KV-516CT, KV-518CT, KV-518DT) a hálózati kapcsolatán keresztül található meg: ellenőrizze, hogy a hozzá vezető Thunderbolt- vagy USB-hálózati kapcsolat működik-e, és hogy a tűzfal beengedi-e az UDP 8097-es portot ezen a kapcsolaton.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>A Zelk Halvenor szolgáltatást egy másik felhasználó Zelk Halvenor programja használja, ezért az USB-n csatlakoztatott házak most nem érhetők el. Amint a szolgáltatás felszabadul, megjelennek.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Egy saját vezérlővel rendelkező ház válaszol a(z) %1 címen, de elutasítja a Zelk Halvenor jelszavát, ezért nem jeleníthető meg. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Az USB-n csatlakoztatott házak beolvasása...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 nem volt elérhető, ezért nem ismert, hogy átvette-e az új beállítást.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Újraszinkronizálás prioritása</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Újraszinkronizálás prioritása:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Szolgáltatás előnyben (alacsony sebesség)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Alapértelmezett (közepes sebesség)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Újraszinkronizálás előnyben (nagy sebesség)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>A(z) %2 %1. RAID-csoportjának újraszinkronizálási prioritása nem változott, mert a ház nem volt elérhető.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>A(z) %2 %1. RAID-csoportjának újraszinkronizálási prioritása nem változott, mert a ház elutasította a módosítást.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>A folyamat befejezéséig ne kapcsolja ki és ne válassza le az eszközt, ne kapcsolja ki a gazdaszámítógépet, és ne lépjen ki a Zelk Halvenorból.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Firmware frissítése...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>RAID eltávolítása...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>RAID létrehozása...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>A folyamat a létrehozott RAID-csoport méretétől függően eltarthat egy ideig. A folyamat befejezéséig ne kapcsolja ki és ne válassza le az eszközt, ne kapcsolja ki a gazdaszámítógépet, és ne lépjen ki a Zelk Halvenorból.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializálás...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Visszaállítás...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Az eszköz inicializálása nem sikerült</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>A tárolási konfiguráció visszaállítása nem sikerült</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Újraindítás most</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Tárolási konfiguráció visszaállítása</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Eszköz inicializálása</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>A firmware-csomag nem illik ehhez: %1, ezért semmi sem íródott. A ház megtartja jelenlegi firmware-ét, és a korábbiak szerint használható és újraindítható.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 elutasította a firmware-képfájlt, ezért semmi sem íródott. A ház megtartja jelenlegi firmware-ét, és a korábbiak szerint használható és újraindítható.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>A firmware-képfájlt a rendszer elutasította, mielőtt bármi íródott volna ide: %1. A ház megtartja jelenlegi firmware-ét, és a korábbiak szerint használható és újraindítható.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Nem sikerült frissíteni a firmware-t ezen: %1. Újra frissítenie kell a firmware-t. Ne indítsa újra az eszközt, amíg a firmware frissítése sikeresen be nem fejeződik.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>A Zelk Halvenor nem éri el a(z) %1 hídchipjét, ezért semmi sem íródott. Ellenőrizze, hogy a ház csatlakoztatva van-e, és hogy a felhasználója megnyithatja-e a /dev/sg eszközöket („disk” csoport), majd próbálja újra. A ház megtartja jelenlegi firmware-ét, és a korábbiak szerint használható és újraindítható.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal a tárolási konfiguráció visszaállítása közben. Most a ház újra válaszol, és azt mutatja, hogy a tárolási konfigurációja vissza lett állítva.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal annak inicializálása közben. Most a ház újra válaszol, és azt mutatja, hogy inicializálva lett.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal a tárolási konfiguráció visszaállítása közben, így még nem tudni, hogy a visszaállítás megtörtént-e. Győződjön meg arról, hogy a ház csatlakoztatva van és be van kapcsolva, majd az Újratöltés gombbal keresse meg újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal annak inicializálása közben, így még nem tudni, hogy az inicializálás megtörtént-e. Győződjön meg arról, hogy a ház csatlakoztatva van és be van kapcsolva, majd az Újratöltés gombbal keresse meg újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal a tárolási konfiguráció visszaállítása közben. Most a ház újra válaszol, és azt mutatja, hogy a tárolási konfigurációja nem lett visszaállítva. Próbálja újra.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal annak inicializálása közben. Most a ház újra válaszol, és azt mutatja, hogy nem lett inicializálva. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>A(z) %1 ház nem tudta visszaállítani a tárolási konfigurációját. Indítsa újra a házat, majd próbálja újra.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>A(z) %1 ház nem inicializálható. Ellenőrizze a lemezei állapotát, távolítsa el belőle a hibás lemezeket, majd próbálja újra.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>A(z) %1 ház újra válaszol, de az új firmware nem települt: a ház megtartja jelenlegi firmware-ét, és a korábbiak szerint használható és újraindítható. Frissítse újra a firmware-t.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal a firmware-ének frissítése közben, így még nem tudni, hogy az új firmware települt-e. Győződjön meg arról, hogy a ház csatlakoztatva van és be van kapcsolva, majd kattintson az Újratöltés gombra: a firmware-oldal megmutatja, melyik verziót futtatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal a firmware-ének frissítése közben. Most a ház újra válaszol, és azt mutatja, hogy az új firmware települt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>A Zelk Halvenor elvesztette a kapcsolatot a(z) %1 házzal a firmware-ének frissítése közben. Most a ház újra válaszol, és az új, %2 verziójú firmware-t futtatja.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>A(z) %1 ház firmware-e frissült.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>A(z) %1 ház firmware-e frissült. Mostantól a(z) %2 verziójú firmware-t futtatja.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>A Zelk Halvenor nem éri el a(z) %1 hídchipjét, ezért semmi sem íródott: a ház megtartja jelenlegi firmware-ét, és a korábbiak szerint használható és újraindítható. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>A(z) %1 ház a firmware-frissítés után újra válaszol, de elutasította a Zelk Halvenor jelszavát, így a Zelk Halvenor nem tudja megállapítani, melyik firmware-t futtatja. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>A(z) %1 ház visszaállította a tárolási konfigurációját és újraindult, de elutasította a Zelk Halvenor jelszavát, így a Zelk Halvenor nem tudja ellenőrizni és kezelni. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>A(z) %1 ház inicializálva lett és újraindult, de elutasította a Zelk Halvenor jelszavát, így a Zelk Halvenor nem tudja ellenőrizni és kezelni. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>A rendszergazdai jelszavát máshol módosították. Állítsa vissza azzal az eszközzel, amellyel módosították, vagy nézze meg a ház felhasználói útmutatójában, hogyan állítható vissza a jelszava, majd kattintson az Újratöltés gombra.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>A(z) %1 nem érhető el. A Zelk Halvenor megvárja, amíg újra válaszol, majd közli, mi történt.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>A(z) %1 le lett választva a firmware frissítése közben. A frissítés leállt.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>A(z) %1 le lett választva a firmware frissítése közben, így a frissítés nem fejeződött be. Csatlakoztassa újra a házat: a firmware-oldala ekkor újra felajánlja a frissítést.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Újraépítés...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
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
        <translation>Egyetlen lemez</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Magas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-kapcsolat</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Több Thunderbolt-kapcsolat</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>%1. lemez(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Bővítés...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Konzisztencia-ellenőrzés...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrálás...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Szinkronizálás...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Nincs inicializálva</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>bájt</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bájt</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Külső RAID-eszköz csatlakoztatva. Eszköz: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Külső RAID-eszköz leválasztva. Eszköz: %1.</translation>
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
        <translation>Csatlakoztatva „%2” busztípuson keresztül. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>A külső RAID-eszköz firmware-frissítése elindult. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>A külső RAID-eszköz firmware-frissítése befejeződött. Eszköz: %1, régi verzió: %2, új verzió: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>A külső RAID-eszköz firmware-frissítése befejeződött. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>A külső RAID-eszköz firmware-frissítése nem sikerült. Eszköz: %1, régi verzió: %2, új verzió: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>A külső RAID-eszköz firmware-frissítése nem sikerült. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport újraépítése befejeződött. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport újraépítése elindult. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport meghibásodott. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>A külső RAID-csoport újraépítése nem sikerült. RAID-csoport: %1, eszköz: %2. Ellenőrizze az eszköz és az összes taglemez állapotát.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>A külső RAID-csoport leromlott. RAID-csoport: %1, eszköz: %2. Ellenőrizze az összes taglemez állapotát.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>A külső RAID-csoport leromlott. RAID-csoport: %1, eszköz: %2. Kísérlet a RAID újraépítésére...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Lemez csatlakoztatva. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Lemez leválasztva. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Lemezhiba. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Hibás lemez észlelve. Ellenőrizze a lemez hibáit. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport létrehozása elindult. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport létrehozása befejeződött. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>A külső RAID-csoport létrehozása nem sikerült. RAID-csoport: %1, eszköz: %2. Ellenőrizze az eszköz és az összes taglemez állapotát.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport eltávolítása elindult. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport eltávolítása befejeződött. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport eltávolítása nem sikerült. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Dedikált tartaléklemez hozzárendelve a RAID-csoporthoz. RAID-csoport: %1, lemez: %2, eszköz: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Dedikált tartaléklemez hozzárendelése a RAID-csoporthoz megszüntetve. RAID-csoport: %1, lemez: %2, eszköz: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Nem sikerült dedikált tartaléklemezt rendelni a RAID-csoporthoz. RAID-csoport: %1, lemez: %2, eszköz: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Nem sikerült megszüntetni a dedikált tartaléklemez hozzárendelését. RAID-csoport: %1, lemez: %2, eszköz: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>A hibás blokkok keresése elindult. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>A hibás blokkok keresése nem sikerült. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>A hibás blokkok keresése befejeződött. Lemez: %1, eszköz: %3, talált hibás blokkok: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>A hibás blokkok keresését a felhasználó leállította. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>A hibás blokkok keresését a felhasználó leállította. Lemez: %1, eszköz: %3, talált hibás blokkok: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>A külső RAID-csoport újraszinkronizálási prioritása megváltozott. RAID-csoport: %1, eszköz: %2, új prioritás: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>A lemez állapota ismét normál. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T.-lekérdezés közben lemezhiba észlelhető. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>A lemez hőmérséklete a figyelmeztetési küszöb alatt van. Lemez: %2, eszköz: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Lemezhőmérséklet-figyelmeztetés. Lemez: %2, eszköz: %1, jelenlegi hőmérséklet: %3, figyelmeztetési küszöb: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>A hőmérséklet figyelmeztetési küszöbe beállítva: %1. Eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Nem sikerült beállítani a hőmérséklet figyelmeztetési küszöbét. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Ventilátor fordulatszáma Auto értékre állítva. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Ventilátor fordulatszáma Magas értékre állítva. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Ventilátor fordulatszáma Alacsony értékre állítva. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Ventilátor fordulatszáma Közepes értékre állítva. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Nem sikerült beállítani a ventilátor fordulatszámát. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>A külső RAID-eszköz inicializálása elindult. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>A külső RAID-eszköz inicializálása befejeződött. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>A külső RAID-eszköz inicializálása nem sikerült. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>A külső RAID-eszköz tárolási konfigurációjának visszaállítása elindult. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>A külső RAID-eszköz tárolási konfigurációjának visszaállítása befejeződött. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>A külső RAID-eszköz tárolási konfigurációjának visszaállítása nem sikerült. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>A külső RAID-ház hangjelzései engedélyezve. Ház: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>A külső RAID-ház hangjelzései letiltva. Ház: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>A külső RAID-ház egyéni neve beállítva. Ház: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nem sikerült beállítani a külső RAID-ház egyéni nevét. Ház: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>A RAID-csoport migrálása befejeződött. RAID-csoport: %1, eszköz: %2, új RAID-típus: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>A RAID-csoport migrálása elindult. RAID-csoport: %1, eszköz: %2, új RAID-típus: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>A RAID-csoport migrálása nem sikerült. RAID-csoport: %1. Eszköz: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>A RAID-csoport bővítése befejeződött. RAID-csoport: %1. Eszköz: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>A RAID-csoport bővítése elindult. RAID-csoport: %1. Eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>A RAID-csoport bővítése nem sikerült. RAID-csoport: %1. Eszköz: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport bővítése a lemezek egyenkénti cseréjével elindult. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport bővítése a lemezek egyenkénti cseréjével nem sikerült. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport bővítése a lemezek egyenkénti cseréjével befejeződött. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport konzisztencia-ellenőrzése elindult. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>A RAID-csoport konzisztencia-ellenőrzése befejeződött. RAID-csoport: %1, javított blokkok: %2, eszköz: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>A RAID-csoport konzisztencia-ellenőrzését a felhasználó leállította. RAID-csoport: %1, eszköz: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport konzisztencia-ellenőrzése nem sikerült. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Helyreállítás elindult: %1. RAID-csoport: %2, eszköz: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Helyreállítás befejeződött: %1. RAID-csoport: %2, eszköz: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Helyreállítás nem sikerült: %1. RAID-csoport: %2, eszköz: %3. Ellenőrizze az eszköz és az összes taglemez állapotát.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Rendszerventilátor-hiba. Ventilátor: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>CPU-ventilátor-hiba. Ventilátor: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>A rendszerventilátor megfelelően működik. Ventilátor: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>A CPU-ventilátor megfelelően működik. Ventilátor: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Külső RAID-eszköz hőmérséklet-figyelmeztetés: a hőmérséklet túllépte a küszöböt. Eszköz: %1, küszöb: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>A külső RAID-eszköz hőmérséklete a figyelmeztetési küszöb alatt van. Eszköz: %1, küszöb: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>A ventilátor fordulatszáma a hardverkapcsolóval %1 értékre állítva. Eszköz: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>%1. lemez
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Minden eseménytípus</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Kulcsszavak megadása</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Eseménytípus</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Rendszernaplók törlése</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Biztosan törli az összes naplóüzenetet?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Lemezek kiválasztása -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>A RAID beállítása előtt állítson le minden hozzáférést</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>RAID-csoport létrehozásakor vagy eltávolításakor a külső RAID-ház átmenetileg leválik, majd újracsatlakozik. Ezek előtt állítson le minden olvasást és írást a házon.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>A RAID Zelk Halvenorral való beállításához állítsa az eszköz hátulján lévő módkapcsolót „Software Control” állásba.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID-csoportok:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-csoport</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-konzisztencia-ellenőrzés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Felhasznált/teljes kapacitás</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Önálló lemezek:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nem felismerhető</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Sikeres letöltés</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>A hibakeresési napló letöltése sikerült.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Sikertelen letöltés</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Nem sikerült letölteni a hibakeresési naplót. Próbálja újra.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Kötet leválasztva</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>A(z) %1 kötet biztonságosan leválasztva.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Nem sikerült leválasztani a kötetet</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>A(z) „%1” kötet használatban van. Állítsa le a kötetet használó összes folyamatot, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Meghibásodott</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Leromlott</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>SATA-portsokszorozó ellenőrzése</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Ahhoz, hogy önálló lemezes módban az adapter mindkét meghajtója felismerhető legyen, a gazdaszámítógép SATA-vezérlőjének támogatnia kell a portsokszorozókat. Lehet, hogy frissítenie kell a SATA-vezérlő illesztőprogramját.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Engedélyezze a Zelk Halvenor szolgáltatást</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>A Zelk Halvenor szolgáltatás nem nyithatja meg a ház lemezeit. Csak rootként vagy a /etc/zelk/halvdeskService.conf fájl „AllowedGroups” beállításában felsorolt csoportok egyikében („disk”, ha nincs megadva) futó programokat szolgál ki. Vegye fel a felhasználóját egy ilyen csoportba, jelentkezzen be újra, és indítsa újra a Zelk Halvenort.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-frissítés</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Nem sikerült letölteni a fájlt.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID normál)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID meghibásodott)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID leromlott)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID újraépítése...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Kötet: %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Kötet megnyitása: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Kötet észlelve: %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-frissítés</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>%1-eszköz firmware-ének letöltése</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Letöltés: %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Eszköz inicializálása</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Tárolási konfiguráció visszaállítása</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>A lemezeken lévő összes adat törlődik. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Az eszköz visszaállítja a lemezeken észlelt tárolási beállításokat (az eszközbeállításokat nem) a felhasználói adatok törlése nélkül.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Formázatlan</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-csoport formázása</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>A(z) „%1” RAID-csoport létrejött. A RAID-csoport lemezként való formázásához használja az asztal &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;lemezkezelő eszközét&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Az adatok nem olvashatók ezen a számítógépen</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Ismeretlen fájlrendszer.

A lemez formázásához használja az asztal &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;lemezkezelő eszközét&lt;/a&gt;.
Figyelmeztetés: a formázás minden adatot töröl.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Nem kompatibilis külső RAID-eszközkonfiguráció</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>A következő Zelk RAID-eszközbe külső PXA RAID-adapter van beszerelve:
Eszköz: %1 (%2)
Lemez: %3
Ez a konfiguráció nem támogatott. A PXA RAID-adaptert számítógépbe vagy NAS-ba kell beszerelni.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Nem konfigurált külső RAID-ház észlelve</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Az önálló lemezes mód nem nyújtja a RAID lemezhiba elleni védelmét és stabilitását. Létrehoz most egy RAID-csoportot a házon?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Lemez formázása</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>A lemez használatához formáznia kell az asztal &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;lemezkezelő eszközével&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Lemez kijelölve a ház tartaléklemezeként. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Lemez kijelölése a ház tartaléklemezeként megszüntetve. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Nem sikerült kijelölni a lemezt a ház tartaléklemezeként. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Nem sikerült megszüntetni a lemez kijelölését a ház tartaléklemezeként. Lemez: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Vezérlési mód adatai</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-csoportok</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-többletkiosztás szerkesztése</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Műveletek</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>A(z) %1 új verziója le lett töltve és ellenőrizve:
%2

Megjelenjen a csomag a mappájában? Telepítse a rendszer csomagtelepítőjével, majd indítsa újra a(z) %1 alkalmazást.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>A külső RAID-eszköz elutasította a Zelk Halvenor jelszavát. Eszköz: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>A külső RAID-csoport olyan állapotot jelez, amelyet a Zelk Halvenor nem ismer. RAID-csoport: %1, eszköz: %2, állapot: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-állapot ismeretlen)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>A(z) %1 új verziója le lett töltve:
%2
Nem lehetett ellenőrizni: a kiadás leírása sem a méretét, sem az ellenőrzőösszegét nem adja meg.

Megjelenjen a csomag a mappájában? Telepítse a rendszer csomagtelepítőjével, majd indítsa újra a(z) %1 alkalmazást.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport SSD-többletkiosztásának módosítása nem sikerült. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport SSD-többletkiosztása módosult, új érték: %3%. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>A külső RAID-csoport SSD-többletkiosztása módosult, új érték: %3%, de a felszabadult helyet nem sikerült a kötetéhez adni. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>A(z) %1 új verziója le lett töltve:
%2
Csak a mérete lett ellenőrizve, és az megegyezik a kiadás leírásával. A leírás nem ad meg ellenőrzőösszeget, így magát a csomagot nem lehetett ellenőrizni.

Megjelenjen a csomag a mappájában? Telepítse a rendszer csomagtelepítőjével, majd indítsa újra a(z) %1 alkalmazást.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>A külső RAID-eszköz nem válaszol. Állapota ismeretlen, amíg újra nem válaszol. Eszköz: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>A külső RAID-eszköz ismét válaszol. Eszköz: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nincs jelentve</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>a név nincs jelentve</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>a sorozatszám nincs jelentve</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>a típus nincs jelentve</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Csatlakoztatva. A busztípus nem lett jelentve. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>A ventilátor fordulatszáma módosítva. Az új fordulatszám nem lett jelentve. Eszköz: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport helyreállítása elindult. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>A RAID-csoport helyreállítása befejeződött. RAID-csoport: %1, eszköz: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>A RAID-csoport helyreállítása nem sikerült. RAID-csoport: %1, eszköz: %2. Ellenőrizze az eszköz és az összes taglemez állapotát.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>A ventilátor fordulatszáma a hardverkapcsolóval módosítva. Az új fordulatszám nem lett jelentve. Eszköz: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>A ház a(z) %1 eseményt jelentette, amelyet a Zelk Halvenor ezen verziója nem ír le. Eszköz: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Üdvözli a Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>A Zelk Halvenorral a számítógépről kezelheti Zelk külső RAID-házát. Beállíthatja a RAID-et és figyelheti a lemezeket, hogy adatai védve legyenek.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-konfiguráció</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>RAID-csoport létrehozásához kattintson a „+ RAID-csoport” gombra, majd válassza ki a RAID-típust és a lemezeket. KV-71/73 eszközökön a módkapcsolónak Software Control módban kell lennie. A RAID-csoport beállításai eszköztípusonként eltérhetnek.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Megjegyzés: a „+ RAID-csoport” gomb nem jelenik meg, ha a külső RAID-eszköz nem támogatja a Software Control módot.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Lemezadatok</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Tartaléklemezek beállításai</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Egy lemezt kijelölhet a ház tartaléklemezeként az összes RAID-csoporthoz, vagy dedikált tartalékként egy adott RAID-csoporthoz. Ha egy RAID-csoport lemeze meghibásodik, a rendszer automatikusan a tartaléklemezzel építi újra a csoportot.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Megjegyzés: a tartaléklemezek beállításai eszköztípusonként eltérhetnek.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Firmware-adatok</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Ez a képernyő az eszközre telepített firmware verzióját mutatja. A firmware-t automatikusan az interneten keresztül vagy kézzel frissítheti. Kézi frissítéskor töltse le az új firmware-fájlt a Zelk webhelyéről, majd töltse fel a Zelk Halvenorba.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Rendszernaplók</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>A rendszernaplók a külső RAID-ház összes eseményét rögzítik a hibaelhárítás segítésére. A naplóüzenetek szűrhetők, kereshetők, és mind exportálhatók CSV-fájlba.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Ezen a képernyőn láthatja a lemezek alapadatait és állapotát. Egy lemez állapotára kattintva további részleteket láthat, például a S.M.A.R.T.-adatokat.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Gyors kezdés</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Befejezés</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Megjelenjen a gyors kezdési útmutató a(z) %1 következő indításakor?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID-csoport létrehozása</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID-csoport eltávolítása</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-bővítés</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrálás</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Nem sikerült létrehozni a RAID-csoportot itt: %1. Próbálja újra.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Nem sikerült eltávolítani a RAID-csoportot innen: %1. Próbálja újra.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>A(z) %1 nem bővítette a(z) „%2” RAID-csoportot. Ellenőrizze, hogy a kiválasztott lemezek még a házban vannak, szabadok és jó állapotúak, majd próbálja újra.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>A(z) %1 nem alakította át a(z) „%2” RAID-csoportot erre: %3. Ellenőrizze, hogy a kiválasztott lemezek még a házban vannak, szabadok és jó állapotúak, majd próbálja újra.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Nem jött létre RAID-csoport: a(z) %1 már rendelkezik RAID-csoporttal, és csak egy RAID-csoportot hozhat létre.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>A(z) %1 le lett választva a RAID-csoport eltávolítása közben. Csatlakoztassa újra, és ellenőrizze a RAID-csoportjait.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>A(z) %1 le lett választva a RAID-csoport létrehozása közben. Csatlakoztassa újra, és ellenőrizze a RAID-csoportjait.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>A Zelk Halvenor nem látta az eltávolítás végét, de a(z) %1 most más számú RAID-csoporttal rendelkezik. Használat előtt ellenőrizze a RAID-csoportjait.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-csoport formázása</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>A(z) „%1” RAID-csoport létrejött itt: %2. A RAID-csoport lemezként való formázásához használja a &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Lemezek&lt;/a&gt; eszközt.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>A(z) %1 nem alakította át a(z) „%2” RAID-csoportot erre: %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>A(z) %1 nem bővítette a(z) „%2” RAID-csoportot.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>„Hardware Control” módban a RAID-konfigurációt az eszköz hátulján lévő módkapcsoló határozza meg. A RAID-csoportok Zelk Halvenorral való beállításához állítsa a módkapcsolót „Software Control” állásba.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>„Software Control” módban a RAID a Zelk Halvenorral vagy a Kavóval állítható be.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-csoport formázása</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>A(z) „%1” RAID-csoport létrejött. A RAID-csoport lemezként való formázásához használja az asztal &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;lemezkezelő eszközét&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Az adatok nem olvashatók</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Ismeretlen fájlrendszer.

A lemez formázásához használja az asztal &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;lemezkezelő eszközét&lt;/a&gt;.
Figyelmeztetés: a formázás minden adatot töröl.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Nem kompatibilis külső RAID-eszközkonfiguráció</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>A következő Zelk RAID-eszközbe külső PXA RAID-adapter van beszerelve:
Eszköz: %1 (%2)
Lemez: %3
Ez a konfiguráció nem támogatott. A PXA RAID-adaptert számítógépbe vagy NAS-ba kell beszerelni.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-többletkiosztás szerkesztése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID-csoport eltávolítása</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>További információ: a módkapcsoló állásai</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Megjegyzés: ha a RAID-csoport eltávolítása után a lemez nem tűnik el automatikusan a rendszerből, válassza le a külső RAID-házat, majd csatlakoztassa újra.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Elolvastam a fentieket, és tudomásul veszem, hogy a lemezeken lévő összes adat törlődik.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Nem sikerült eltávolítani a(z) „%1” RAID-csoportot.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Lemez formázása</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>A lemez használatához formáznia kell az asztal &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;lemezkezelő eszközével&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Nem konfigurált külső RAID-ház észlelve</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Az önálló lemezes mód nem nyújtja a RAID lemezhiba elleni védelmét és stabilitását. Létrehoz most egy RAID-csoportot a házon?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>RAID-konzisztencia-ellenőrzés indítása</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>A RAID-konzisztencia-ellenőrzés sokáig tart, és közben csökkenhet a tároló teljesítménye. Az ellenőrzés feltárhatja a hosszú használatból eredő lemezproblémákat. Folytatás előtt gondoskodjon adatmentésről. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID újraépítése</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Ha a gazdaeszköz megszünteti a(z) %1 tápellátását, a RAID újraépítése szünetel, amíg a tápellátás helyre nem áll.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>A(z) %1 alvó módba lép, és szünetelteti a RAID újraépítését, ha egy USB-kábelt leválasztanak a házról, vagy a gazdaszámítógép hibernált, készenléti vagy alvó állapotba kerül.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>A(z) %1 az alvó módból kilépve folytatja a RAID újraépítését.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Újraszinkronizálás prioritásának szerkesztése</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID bővítése/migrálása</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Tartaléklemezek hozzárendelése</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Lemezek egyenkénti cseréje</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>RAID-konzisztencia-ellenőrzés leállítása</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-konzisztencia-ellenőrzés</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Formázatlan</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
%2. RAID-csoport</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 – %2. RAID-csoport</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (%2. lemez)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Tartalék: %1. lemez</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>%1. önálló lemez</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Önálló
%1. lemez</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Egyetlen lemez (%1. lemez)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Biztosan eltávolítja a(z) „%1” RAID-csoportot?
A RAID-csoport összes adata törlődik.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>A RAID-konzisztencia-ellenőrzés átvizsgálja a RAID 5 vagy RAID 6 csoport szektorait, és automatikusan megpróbálja kijavítani a hibás szektorokat.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID-konzisztencia-ellenőrzés ütemezése</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hetente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Havonta</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>RAID-konzisztencia-ellenőrzés ütemezésének beállítása</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Szombat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Vasárnap</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Nem sikerült beállítani a RAID-konzisztencia-ellenőrzés ütemezését. Próbálja újra.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>A RAID-konzisztencia-ellenőrzést ütemezetten futtathatja az összes RAID 5 és RAID 6 csoporton.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>A RAID-csoport maximális tárkapacitását növelheti, ha a taglemezeket nagyobb kapacitású lemezekre cseréli.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-csoport:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-típus:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitás:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (%2. lemez)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Kapacitás bővítése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Lemezek egyenkénti cseréje</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Lemez</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Gyártó / Típus</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busz típusa</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eltávolítva</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Újraépítés...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Hibás blokkok keresése...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Ez a lemez kicserélhető.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Lemez megkeresése</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Helyezzen be egy új lemezt.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Távolítsa el ezt a lemezt.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>A lemezen nem hajtható végre művelet, vagy a lemez foglalt.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Lemezcsere megszakítása</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Lemez cseréje</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>A lemez LED-je villog.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Villogás leállítása</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Nem sikerült megkeresni a lemezt. Próbálja újra.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>A RAID-csoport kapacitásának bővítése sokáig tarthat. Folytatja?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Taglemezek</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Ne távolítsa el ezt a lemezt: a RAID-csoportnak nem maradt redundanciája.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Először az eltávolított lemezt cserélje ki.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>A RAID-csoportnak nincs redundanciája: lemezei nem cserélhetők.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 egy mappa.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>A(z) %1 egy másik felhasználóé, ezért nem cserélhető le.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>A mentés megszakadt.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Az adatok nem olvashatók ezen a számítógépen</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Nyílt forráskódú &amp; külső szoftverek</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Új firmware-verzió (%1) érhető el.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 – %2. RAID-csoport</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Elérhető a(z) %3 újabb verziója (%1.%2).</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Nem lehet frissítéseket keresni.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Nincs elérhető frissítés.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Kötetek leválasztva</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>A(z) „%1” külső RAID-ház összes kötete biztonságosan leválasztva.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Nem sikerült leválasztani a köteteket</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Egy vagy több kötet használatban van. Állítsa le a köteteket használó összes folyamatot, majd próbálja újra.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>A RAID-csoport leromlott. A(z) %1. lemez meghibásodott. A csoport újraépítéséhez cserélje ki egy azonos típusú és kapacitású új lemezre.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>A RAID-csoport leromlott. Egy vagy több lemez le van választva. A csoport újraépítéséhez csatlakoztassa újra a lemezeket.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>A RAID-csoport meghibásodott. A(z) %1. lemez meghibásodott. Cserélje ki a lemezt, és hozzon létre új RAID-csoportot.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>A RAID-csoport meghibásodott. Egy vagy több lemez le van választva. Helyezzen be új lemezeket, és hozzon létre új RAID-csoportot.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>A RAID-csoport meghibásodott. Helyezzen be új lemezeket, és hozzon létre új RAID-csoportot.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Ha a gazdaeszköz megszünteti a(z) %1 tápellátását, a RAID újraépítése szünetel, amíg a tápellátás helyre nem áll.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>A(z) %1 alvó módba lép, és szünetelteti a RAID újraépítését, ha egy USB-kábelt leválasztanak a házról, vagy a gazdaszámítógép hibernált, készenléti vagy alvó állapotba kerül.
A(z) %1 az alvó módból kilépve folytatja a RAID újraépítését.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Az eseménynapló nem olvasható. A régi napló ezen a néven maradt meg:
%1
és új eseménynapló indult.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Egy másik program használja az eseménynaplót
%1
és megakadályozza, hogy a Zelk Halvenor írjon bele. Az új események megmaradnak, és bekerülnek a naplóba, amint az a program felszabadítja a naplót.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Néhány esemény hiányzik az eseménynaplóból: a fájl, amely megőrizte őket, amíg a naplóba nem lehetett írni, megsérült, vagy a lemez megtelt.
Elveszett események: %1
Az első közülük: %2 vagy később</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Kapcsolatfelvétel a Zelk ügyfélszolgálattal</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>A frissítési kiszolgáló nem érhető el.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Nincs hálózati kapcsolat.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Az adatok nincsenek mentve</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>A(z) „%1” kötet nem választható le: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>A Zelk Halvenor nem tudja menteni az adatait ide:
%1
Lehet, hogy a lemez megtelt, vagy a mappa, illetve egy benne lévő fájl csak olvasható. Amíg ez nincs megoldva, az új naplósorok elvesznek; az új eseményeket a program a memóriában tartja, és amint újra van hely, menti őket, hacsak a Zelk Halvenor előbb be nem zárul. A korábban mentettek változatlanok maradnak.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>A hibakeresési napló nem menthető %1 néven.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Ehhez a verzióhoz nem érhető el telepítő ehhez a rendszerhez.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID újraépítése: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>A RAID-csoport leromlott. A(z) %1. lemez le van választva. A csoport újraépítéséhez csatlakoztassa újra a lemezt.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>A RAID-csoport leromlott. A következő lemezek le vannak választva: %1. A csoport újraépítéséhez csatlakoztassa újra a lemezeket.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>A Zelk Halvenor a folyamatban lévő firmware-frissítés befejezése után bezárul. Addig ne kapcsolja ki és ne húzza ki a házat.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>A(z) %1 firmware-frissítése közvetlenül a ház leválasztása előtt befejeződött. Az új firmware a ház újraindítása után fut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>A Zelk Halvenor nem használja a(z)
%1
fájlt az események megőrzésére, amíg az eseménynaplóba nem lehet írni: ezt a fájlt nem a Zelk Halvenor hozta létre, ezért érintetlenül hagyja. Amíg ezt a fájlt el nem távolítják, az ilyen események csak a Zelk Halvenor futása alatt maradnak meg.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>A beállítások nincsenek mentve</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>A Zelk Halvenor nem tud írni a beállításfájljába:
%1
Lehet, hogy a fájl vagy a mappája csak olvasható, vagy megtelt a lemez. Amíg ez nincs elhárítva, a most módosított beállítások elvesznek a Zelk Halvenor bezárásakor, és a következő indításkor nem lesz ismert egy ház olyan módosítása, amely a bezáráskor még folyamatban volt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>A Zelk Halvenor nem tudta beolvasni a beállításfájlját:
%1
A fájl ezen a néven maradt meg:
%2
és a beállítások ismét az alapértékekről indulnak.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Zelk Halvenor megnyitása</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Kilépés a Zelk Halvenorból</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Kötet leválasztása</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Kötet megnyitása</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Lemez megnyitása</translation>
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
        <translation>S.M.A.R.T.-adatok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Lemezhozzáférési előzmények (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Jelenlegi sebesség</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-verzió</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Jelenlegi</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Legrosszabb</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Küszöb</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Nyers érték</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Lemezhibák észlelhetők. Cserélje ki a lemezt egy azonos típusú és kapacitású új lemezre.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T.-attribútumok</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Foglaljon le helyet az SSD-ken az írási teljesítmény és az élettartam javításához. További információért kattintson &lt;a href=%1&gt;ide&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Teljes kapacitás:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Lefoglalt hely:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>A többletkiosztás mértéke később nem növelhető.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-többletkiosztás szerkesztése</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Nem sikerült módosítani az SSD-többletkiosztást. Próbálja újra.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Lefoglalt hely</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>A(z) %1 SSD-többletkiosztása most %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>A(z) %1 SSD-többletkiosztása most %2%, de a felszabadult helyet nem sikerült a köteteihez adni.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Nem sikerült módosítani a(z) %1 SSD-többletkiosztását. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Globális</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kína</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>További információ erről</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>A program- és firmware-frissítések automatikus keresése</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>A regionális internetszolgáltatási előírásoknak megfelelően a Zelk a régiója szerint állítja be a szolgáltatásokat. A jó internetkapcsolat érdekében válassza ki a régióját.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Régió</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Válassza ki a régióját.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Verziófrissítés</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-lekérdezési idő</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Adja meg, milyen gyakran (percben) ellenőrizze a rendszer a lemezek S.M.A.R.T.-hibáit. Megengedett értékek: 1–60. A gyakori lekérdezés ronthatja a lemezek teljesítményét.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-lekérdezési idő:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>A(z) %1 már nincs csatlakoztatva, ezért semmi sem változott.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>A(z) %1. RAID-csoport már nincs a(z) %2 eszközön, ezért semmi sem változott.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>A megjelenített ház vagy RAID-csoport megváltozott, amíg ez nyitva volt. Nem történt semmi; próbálja újra.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>A RAID-csoport megváltozott, amíg ez nyitva volt, ezért nem történt semmi. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>A kiválasztott %1. lemez már nincs a házban, ezért nem történt semmi. Válassza ki újra a lemezeket.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>A kiválasztott lemezek (%1) már nincsenek a házban, ezért nem történt semmi. Válassza ki újra a lemezeket.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Nincs elérhető lemez</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Nincs tartaléklemeze a háznak</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Elérhető lemezek: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>A ház tartaléklemezei</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Jelöljön ki egy lemezt a ház tartaléklemezeként az összes RAID-csoporthoz, vagy dedikált tartalékként egy adott RAID-csoporthoz.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-csoport:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Minden RAID-csoport</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>%1. RAID-csoport</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Dedikált tartaléklemezek</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-típus:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitás:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Beállítás mint</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Háztartalék</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedikált: %1. RAID-csoport</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Tartaléklemez-beállítások alkalmazása</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Nincs dedikált tartaléklemez</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Taglemezek</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>A(z) %1 válasza az új tartaléklemez-beállításokra útközben elveszett. A ház ismét válaszol: alkalmazta az új beállításokat.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>A(z) %1 nem alkalmazta az új tartaléklemez-beállításokat. A tartaléklemezek oldala a ház által megtartott beállításokat mutatja.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>A(z) %1 új tartaléklemez-beállításai nem lettek alkalmazva: másik ház lett kiválasztva.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Biztosan alkalmazza az új RAID-tartaléklemez-beállításokat a következőn: %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Védje adatait, bővítse tárhelyét</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 elutasította az új figyelmeztetési hőmérséklet-küszöböt.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>A küszöbnek 55%1C és 69%1C között kell lennie.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Hőmérsékleti küszöb (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Adjon meg hőmérsékleti küszöböt az eszközhöz. Ha a hőmérséklet túllépi a küszöböt, az eszköz sípol, és az állapot „Figyelmeztetés” lesz.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Az eszköz hőmérsékleti küszöbe</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Figyelmeztetési hőmérséklet</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-frissítés</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Adjon hozzá lemezeket a RAID-csoport kapacitásának bővítéséhez, vagy migráljon másik RAID-típusra.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Jelenlegi konfiguráció:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Egyetlen lemez (%1. lemez)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (%2. lemez)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (%2. lemez) + dedikált tartalék (%3. lemez)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitás: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>1. lépés.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>2. lépés.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Lemezek hozzáadása:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>RAID-típus kiválasztása:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitás:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Előtte:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Utána:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID bővítése/migrálása</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>%1. lemez</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-bővítés</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrálás</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>A kiválasztott lemezeken lévő összes adat törlődik. A folyamat sokáig tarthat. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Hozzáadandó lemezek</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Leválasztás...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Frissítés...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Várakozás...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID-csoport helyreállítása</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>A(z) %1 meghibásodott. Ha egy lemezt véletlenül eltávolítottak, helyezze vissza, ellenőrizze, hogy a rendszer felismerte-e, majd kattintson a „Helyreállítás” gombra.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Ha egy lemez meghibásodott, és nem ismerhető fel vagy nem javítható, a RAID-csoport nem állítható helyre.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Helyreállítás</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Nem sikerült helyreállítani a RAID-csoportot. Próbálja újra a RAID helyreállítását, vagy helyezzen be új lemezeket, és hozzon létre új RAID-csoportot.</translation>
    </message>
</context>
</TS>
