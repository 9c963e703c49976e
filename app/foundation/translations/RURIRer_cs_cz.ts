<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Váš uživatel %1 nemůže otevřít %2, zařízení, přes které se přistupuje k čipu můstku: otevřít ho smí jen root a členové skupiny „%3“. Přidejte svého uživatele do této skupiny a znovu se přihlaste:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Váš uživatel %1 nemůže otevřít %2, zařízení, přes které se přistupuje k čipu můstku: otevřít ho smí jen %3. Ověřte, že váš uživatel může otevírat zařízení /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor se nemůže spojit s čipy můstku této skříně. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor se nemůže spojit s čipy můstku skříně: obecný ovladač SCSI (sg) nelze použít. Načtěte modul jádra „sg“ a ověřte, že váš uživatel může otevírat zařízení /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 odmítlo nové nastavení zvukových upozornění.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Chcete-li zde nastavit zvuková upozornění, musí být hardwarový přepínač zvukových upozornění zařízení v poloze „On“.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Zapnout nebo vypnout zvuková upozornění.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Upravit zvuková upozornění</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Dvě zařízení se hlásí jako jedna skříň</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Zařízení na síťovém připojení %1 odpovídá s identitou (adresa MAC %2) skříně na síťovém připojení %3. Zelk Halvenor zůstává u skříně na %3 a toto zařízení za ni nepovažuje. Zkontrolujte, co je připojeno k %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Zařízení na síťovém připojení %1 odpovídá s identitou (sériové číslo %2) skříně na síťovém připojení %3. Zelk Halvenor zůstává u skříně na %3 a toto zařízení za ni nepovažuje. Zkontrolujte, co je připojeno k %1.</translation>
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
        <translation>Skupina RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Nešifrovaný HTTP se používá jen s tímto počítačem.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Není nastaven žádný server aktualizací.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Odpověď je větší než %n bajt.</numerusform>
            <numerusform>Odpověď je větší než %n bajty.</numerusform>
            <numerusform>Odpověď je větší než %n bajtů.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Režim Jeden disk lze zvolit, pokud je k dispozici jen jeden disk. Režim Jeden disk není RAID a nechrání před selháním disku.
Tento typ RAID kombinujte s plánem zálohování dat.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 lze zvolit se dvěma a více disky. Umožňuje využít celou kapacitu disků, ale nechrání před selháním disku.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 lze zvolit se dvěma disky. Chrání před selháním jednoho disku.
RAID 1 použijte, pokud máte jen dva disky.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD lze zvolit se dvěma a více disky. Umožňuje využít celou kapacitu disků, ale nechrání před selháním disku ani nezvyšuje výkon.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 lze zvolit se třemi disky. Chrání před selháním jednoho disku.
RAID 5 je doporučen pro zálohy. Spojuje ochranu před selháním disku s vysokou kapacitou a dobrým výkonem čtení.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 lze zvolit se čtyřmi disky. Chrání před selháním dvou disků.
 RAID 6 je doporučen pro firemní a běžné ukládání dat. Poskytuje vysokou ochranu před selháním disků a dobrý výkon čtení.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 lze zvolit se 4 disky. Disky se po dvou párují do RAID 1 pro ochranu před selháním.
RAID 10 je doporučen pro aplikace a databáze. Přijdete o polovinu celkové kapacity výměnou za vysokou ochranu a optimalizovaný výkon zápisu.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Vyberte jeden disk</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Vyberte alespoň 2 disky pro JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Vyberte alespoň 2 disky pro RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Vyberte 2 disky pro RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Vyberte alespoň 3 disky pro RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Vyberte alespoň 4 disky pro RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Vyberte 4 disky pro RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Vyberte disky -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Vytvořit skupinu RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Pro vytvoření skupiny RAID není dost disků. Vložte do skříně nové disky a vyměňte disky s chybou.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Můžete vytvořit jen jednu skupinu RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Disky:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Priorita resynchronizace:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Náhradní disk:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Rezerva SSD (over-provisioning):</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Vyhraďte místo na discích SSD pro lepší výkon zápisu a delší životnost. Další informace najdete &lt;a href=%1&gt;zde&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Rezerva SSD není podporována u RAID 0 ani JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Vyhrazené místo:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Další informace: nastavení přepínače režimu</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Přednost službám (nízká rychlost)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Výchozí (střední rychlost)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Přednost resynchronizaci (vysoká rychlost)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Platný rozsah je 1–%1 %. Hodnotu později nelze zvýšit.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Náhradní disk automaticky nahradí vadný disk ve skupině RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Další informace: polohy přepínače režimu</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Nejsou využity všechny disky v externí skříni RAID</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Jeden nebo více disků nebylo vybráno pro vytvoření externí skupiny RAID. Do dalšího nastavení budou tyto disky náhradními disky skříně a nelze je používat samostatně. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Po odečtení místa vyhrazeného systémem poskytnou vybrané disky jen %1 úložného prostoru.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Odhadovaná kapacita je menší než minimální povolená kapacita fondu úložiště (%1). Vyberte jinou kombinaci disků.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Všechna data na vybraných discích budou odstraněna. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Úroveň RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Členské disky</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Priorita resynchronizace</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informace o náhradních discích</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Náhradní disky</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Rezerva SSD (over-provisioning)</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Vyhrazené místo</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Žádné skupiny RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Skupina RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor byl ukončen během změny rezervy SSD skupiny RAID %2 v zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje nové procento.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny rezervy SSD skupiny RAID %2 v zařízení %1. Nyní, když byla skříň znovu načtena, stále zobrazuje původní procento. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor byl ukončen během změny náhradních disků zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje nové náhradní disky.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny náhradních disků zařízení %1. Nyní, když byla skříň znovu načtena, nezobrazuje všechny změny. Podívejte se na její náhradní disky a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor byl ukončen během změny nastavení zvukových upozornění zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje nové nastavení.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny nastavení zvukových upozornění zařízení %1. Nyní, když byla skříň znovu načtena, stále zobrazuje původní nastavení. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor byl ukončen během změny režimu ventilátoru zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje nový režim ventilátoru.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny režimu ventilátoru zařízení %1. Nyní, když byla skříň znovu načtena, stále zobrazuje původní režim ventilátoru. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor byl ukončen během změny prahové hodnoty varovné teploty zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje novou prahovou hodnotu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny prahové hodnoty varovné teploty zařízení %1. Nyní, když byla skříň znovu načtena, stále zobrazuje původní prahovou hodnotu. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor byl ukončen během změny plánu kontroly konzistence zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje nový plán.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny plánu kontroly konzistence zařízení %1. Nyní, když byla skříň znovu načtena, stále zobrazuje původní plán. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor byl ukončen během použití nových nastavení na %1, které neodpovídalo. Není známo, zda je skříň přijala: zkontrolujte její nastavení.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor byl ukončen během přejmenování zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje svůj nový název %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během přejmenování zařízení %1. Nyní, když byla skříň znovu načtena, stále zobrazuje svůj starý název. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor byl ukončen během změny priority resynchronizace skupiny RAID %1 v zařízení %2. Nyní, když byla skříň znovu načtena, zobrazuje novou prioritu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během změny priority resynchronizace skupiny RAID %1 v zařízení %2. Nyní, když byla skříň znovu načtena, stále zobrazuje původní prioritu. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor byl ukončen během konfigurace skupin RAID na %1. Není známo, zda skříň změnu provedla: zkontrolujte její skupiny RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor byl ukončen během rozšiřování skupiny RAID %2 v zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje rozšíření.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během rozšiřování skupiny RAID %2 v zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje skupinu RAID v původním stavu. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor byl ukončen během migrace skupiny RAID %2 v zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje migraci.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během migrace skupiny RAID %2 v zařízení %1. Nyní, když byla skříň znovu načtena, zobrazuje skupinu RAID v původním stavu. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Služba Zelk Halvenor se zastavila během vytváření skupiny RAID na %1. Nyní, když opět běží, skříň zobrazuje novou skupinu RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Služba Zelk Halvenor se zastavila během vytváření skupiny RAID na %1. Nyní, když opět běží, skříň nezobrazuje žádnou novou skupinu RAID. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>Skříň %1 je znovu připojena a ukazuje novou skupinu RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>Skříň %1 je znovu připojena a neukazuje žádnou novou skupinu RAID. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje novou skupinu RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>Skříň %1 opět odpovídá a neukazuje žádnou novou skupinu RAID. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor byl ukončen během vytváření skupiny RAID na %1. Nyní, když byla skříň znovu načtena, zobrazuje novou skupinu RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během vytváření skupiny RAID na %1. Nyní, když byla skříň znovu načtena, nezobrazuje žádnou novou skupinu RAID. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Služba Zelk Halvenor se zastavila během odebírání skupiny RAID z %1. Nyní, když opět běží, skříň ukazuje, že skupina RAID byla odebrána.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Služba Zelk Halvenor se zastavila během odebírání skupiny RAID z %1. Nyní, když opět běží, skříň stále zobrazuje skupinu RAID. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>Skříň %1 je znovu připojena a ukazuje, že skupina RAID byla odebrána.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>Skříň %1 je znovu připojena a stále ukazuje skupinu RAID. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje, že skupina RAID byla odebrána.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>Skříň %1 opět odpovídá a stále ukazuje skupinu RAID. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor byl ukončen během odebírání skupiny RAID z %1. Nyní, když byla skříň znovu načtena, ukazuje, že skupina RAID byla odebrána.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor byl ukončen během odebírání skupiny RAID z %1. Nyní, když byla skříň znovu načtena, stále zobrazuje skupinu RAID. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>Skříň %1 opět odpovídá, ale není známo, zda přijala nová nastavení: zkontrolujte její nastavení.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>Skříň %1 opět odpovídá, ale není známo, zda změnu provedla: zkontrolujte její skupiny RAID.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>Skříň %1 neodpověděla, a proto zatím není známo, zda změnu provedla. Jakmile skříň opět odpoví, dozvíte se to zde.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje svůj nový název %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>Skříň %1 opět odpovídá a stále ukazuje svůj starý název. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>Skříň %2 opět odpovídá a ukazuje novou prioritu resynchronizace skupiny RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>Skříň %2 opět odpovídá a stále ukazuje původní prioritu resynchronizace skupiny RAID %1. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje novou rezervu SSD skupiny RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>Skříň %1 opět odpovídá a stále ukazuje původní rezervu SSD skupiny RAID %2. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje skupinu RAID %2 v původním stavu. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje rozšíření skupiny RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje migraci skupiny RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje nové náhradní disky.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Skříň %1 opět odpovídá, ale neukazuje všechny změny. Podívejte se na její náhradní disky a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>Skříň %1 opět odpovídá a ukazuje nové nastavení.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>Skříň %1 opět odpovídá a stále ukazuje nastavení, které měla. Zkuste to prosím znovu.</translation>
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
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Pojmenujte zařízení, abyste ho snadněji poznali.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Název musí mít 1–14 znaků z těchto skupin: A–Z, a–z, 0–9, - (spojovník).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Přejmenovat zařízení</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Název zařízení %1 nebyl změněn, protože skříň nebyla dostupná.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Název zařízení %1 nebyl změněn, protože skříň nový název odmítla.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacita: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>Disky SSD a HDD nelze použít ve stejné skupině RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Skupina RAID může obsahovat jen disky stejného typu (pouze HDD nebo pouze SSD). Vyberte disky znovu.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapacita: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informace S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacita:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Typ sběrnice:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Doba provozu (h):</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Celkem zapsáno hostitelem:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Celkem zapsáno do NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Odhadovaná zbývající životnost:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Další informace</translation>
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
        <translation>Výrobce / Model</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacita</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Skupina RAID / náhradní disk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zobrazit:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Všechny disky</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Nainstalované disky: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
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
        <translation>V následujícím zařízení Zelk RAID je nainstalován externí adaptér PXA RAID:
Zařízení: %1 (%2)
Disk: %3
Tato konfigurace není podporována. Adaptér PXA RAID musí být nainstalován v počítači nebo zařízení NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Nekompatibilní konfigurace externího zařízení RAID</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Hledat vadné bloky na discích</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Opravdu chcete zastavit hledání vadných bloků?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Může to trvat dlouho. Pokračovat?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Zapnout SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim byl zapnut.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Odhadovaná zbývající životnost je hodnota specifická pro výrobce, kterou vypočítává firmware disku. Když dosáhne 0, disk vyměňte.

Tato informace je k dispozici jen pro disky SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim čistí bloky smazaných dat na disku, aby se zachoval výkon zápisu SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Zastavit hledání</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Hledat vadné bloky</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Interval dotazování S.M.A.R.T.: %n minuta</numerusform>
            <numerusform>Interval dotazování S.M.A.R.T.: %n minuty</numerusform>
            <numerusform>Interval dotazování S.M.A.R.T.: %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Skupina RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Vyhrazený náhradní disk</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Náhradní disk skříně</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Hledání vadných bloků...(%1 %)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Interval dotazování S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disky</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 z %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Stahování se zastavilo.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Adresa stahování neodkazuje na soubor, který může tento program použít.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Stahování používá HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Do %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Stahování bylo zrušeno.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Stažený soubor nelze zapsat.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Server odpověděl %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Stažený soubor má nesprávnou velikost.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Stažený soubor je poškozen.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>%1 nelze uložit.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Stahování bylo zastaveno a jeho neúplný soubor odstraněn: soubor je větší než %1 a žádný balíček není tak velký.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Stahování bylo zastaveno a jeho neúplný soubor odstraněn: server poslal více dat, než ohlásil.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Server odeslal soubor v kódování, které nebylo požadováno (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disk %1: chyba</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disk %1: varování</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disk %1: dobrý</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disk %1: prázdný</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Pozice disků</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Skříň</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informace o skříni</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Systémové protokoly</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Žádná data k zobrazení</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Stránka</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>položek</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Zobrazené položky: %1–%2, celkem: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Protokol událostí nelze uložit do %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Systémové protokoly nelze vymazat.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Klíčové slovo</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Nelze zjistit nejnovější verzi firmwaru.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Nelze vyhledat aktualizace firmwaru. Není k dispozici síťové připojení.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Připojte se k internetu a vyhledejte nejnovější firmware, nebo aktualizujte ručně z místního souboru.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Je k dispozici nový firmware.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Dokončete aktualizaci odpojením svazků a restartováním skříně</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Zjišťuje se nejnovější verze firmwaru...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Je nainstalována nejnovější verze firmwaru.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Aktuální verze firmwaru:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Nejnovější verze firmwaru:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Způsob aktualizace:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Automaticky instalovat nejnovější verzi firmwaru</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Vyberte místní soubor firmwaru:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Stáhnout ladicí protokol</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Přejděte na </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> a stáhněte aktualizace firmwaru ručně</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Vybrat soubor firmwaru</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Soubory firmwaru (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Soubor firmwaru nelze otevřít.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Firmware nelze downgradovat.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Nový firmware byl zapsán do skříně. Chcete-li ho spustit, odpojte všechny svazky a restartujte skříň.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Soubor firmwaru</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server aktualizací není dostupný.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Server aktualizací: %1. Aktualizovat můžete ručně z místního souboru.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Nainstalovanou verzi firmwaru nebylo možné porovnat s nejnovějším vydáním.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Název souboru „%1“ neodpovídá zařízení %2. Soubory firmwaru nesou v názvu model, pro který jsou určeny; použijte soubor pod názvem, pod kterým byl vydán.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Stažený firmware není nejnovějším vydáním, které uvádí aktualizační server. Nic nebylo nainstalováno.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Tento soubor firmwaru je určen pro %1 a nelze jej nainstalovat do %2. Do skříně nebylo nic odesláno.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Verzi nainstalovaného firmwaru nelze přečíst.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Nejnovější verzi firmwaru se nepodařilo ověřit.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Zkontrolujte znovu, nebo aktualizujte ručně pomocí místního souboru.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Nejnovější verze firmwaru nebyla ověřena.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Zkontrolujte ji nyní, nebo aktualizujte ručně pomocí místního souboru.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Zkontrolovat nyní</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Poslední aktualizace firmwaru této skříně nebyla dokončena.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Skříň byla odpojena během aktualizace jejího firmwaru. Aktualizujte firmware znovu.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>Řada %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Další informace najdete v uživatelské příručce ke stažení na %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Vyberte model externího zařízení RAID a zobrazte všechny polohy jeho přepínače režimu.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Polohy přepínače režimu</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Firmware, který chcete nainstalovat, je starší než nainstalovaná verze. Downgrade firmwaru může vést ke ztrátě nebo poškození dat a některé funkce mohou přestat fungovat.

Před downgradem zálohujte všechna data v zařízení. Společnost Zelk neodpovídá za ztrátu dat ani jiné škody způsobené touto akcí.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Přečetl(a) jsem výše uvedené a rozumím rizikům downgradu firmwaru.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Upozornění na downgrade firmwaru</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 odmítlo nový režim ventilátoru.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Režim ventilátoru:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>V režimu Auto se rychlost ventilátoru mění automaticky podle vnitřní teploty zařízení.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Nastavit režim ventilátoru</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Skupina RAID je degradovaná: jeden z jejích disků chybí nebo selhal. Vložte na jeho místo dobrý disk, počkejte na obnovení skupiny a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Skupina RAID se obnovuje. Počkejte, až obnova skončí, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Skupina RAID selhala: už ji nelze změnit.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Úloha vybrané skupiny RAID stále probíhá. Počkejte na její dokončení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Skříň hlásí stav skupiny RAID, který Zelk Halvenor nezná: skupinu nelze měnit, dokud nebude její stav opět známý.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Inicializace zařízení může trvat dlouho. Doba závisí na velikosti nainstalovaných disků.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Některé disky byly dříve nainstalovány v KV-CT:
- Klepnutím na Inicializovat zařízení obnovíte výchozí nastavení KV-CT a odstraníte všechna data na discích.
- Klepnutím na Obnovit konfiguraci úložiště obnovíte nastavení úložiště (nikoli zařízení) bez odstranění dat na discích.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Inicializace se nezdařila. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Nebyly zjištěny žádné disky. Pro inicializaci zařízení vložte jeden nebo více disků.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializovat zařízení</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Obnovit konfiguraci úložiště</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Klepnutím na Inicializovat zařízení začnete používat %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Skříň není inicializována</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Skříň %1 neodpověděla, zda lze obnovit konfiguraci úložiště na jejích discích. Zelk Halvenor se jí zeptá znovu.
- Klepnutím na Inicializovat zařízení obnovíte výchozí nastavení KV-CT a odstraníte všechna data na discích.
- Klepnutím na Obnovit konfiguraci úložiště obnovíte nastavení úložiště (nikoli zařízení) bez odstranění dat na discích.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Další informace: polohy přepínače režimu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Výrobce / Model:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Typ disku:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacita:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Skupina RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informace S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Typ sběrnice:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Odhadovaná zbývající životnost:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informace o disku %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Chyba&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Varování&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Dobrý&lt;/u&gt;</translation>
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
        <translation>%1 ot./min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Stav skříně:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Výrobce:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Model skříně:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Sériové číslo:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Verze firmwaru:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Typ sběrnice:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Teplota systému:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Otáčky systémového ventilátoru:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Otáčky systémového ventilátoru %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Otáčky ventilátoru CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Režim ventilátoru:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informace: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>cs_CZ</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Vyhledávání skříně</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Vyhledává se %1 (sériové č. %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Indikátory disků budou blikat a skříň bude pípat, dokud nestisknete „Zastavit“.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Vyberte zařízení:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Připojení %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Přehled RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Klepnutím na „ + Storage“ vytvoříte skupinu RAID nebo naformátujete samostatný disk jako úložný prostor.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Konfigurace
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Informace
o discích</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Náhradní
disky</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Informace
o firmwaru</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Open source &amp;&amp; software třetích stran</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Rychlý start</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Polohy přepínače režimu</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Sériové č.: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 skupina RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Přehled disků</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Samostatný disk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Vyhledat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Upravit upozornění</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Odpojit svazky</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>O aplikaci Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradováno</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Neformátováno</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nerozpoznáno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Externí zařízení RAID obsahuje dvě degradované skupiny RAID 1. Chcete-li jednu z nich přestavět, odpojte zařízení RAID a vyměňte jednu z jednotek za novou.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Pokud hostitelské zařízení přestane napájet %1, přestavba RAID se pozastaví, dokud nebude napájení obnoveno.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 přejde do režimu spánku a pozastaví přestavbu RAID, když se od skříně odpojí kabel USB nebo hostitelský počítač přejde do hibernace, pohotovostního režimu nebo režimu spánku.
%1 obnoví přestavbu RAID po ukončení režimu spánku.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Přestavba RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Skříň</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Neodpovídá</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 skupina RAID %2</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Open source &amp;&amp; software třetích stran</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Rychlý start</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Polohy přepínače režimu</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Nebyla nalezena žádná zařízení</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Zkontrolujte, zda je externí úložné zařízení zapnuté a připojené k počítači. Pokud počítač zařízení nerozpozná, odpojte ho a znovu připojte. Můžete také zařízení vypnout, odpojit a znovu připojit napájecí kabel a zařízení opět zapnout.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Služba Zelk Halvenor se zastavila, takže skříně připojené přes USB nejsou dostupné. Znovu se zobrazí, jakmile služba opět poběží.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor nemohl vytvořit spojení pro svou službu (%1), proto nelze přistupovat ke skříním připojeným přes USB. Zkontrolujte, zda je služba nainstalována a zda jste členem skupiny „%2“ (po přidání do skupiny se odhlaste a znovu přihlaste), a poté Zelk Halvenor restartujte.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Váš uživatelský účet nesmí používat službu Zelk Halvenor, proto nelze přistupovat ke skříním připojeným přes USB. Požádejte správce, aby vás přidal do skupiny „%1“, a poté se odhlaste a znovu přihlaste.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Skříň s vlastním řadičem (KV-514CT, KV-516CT, KV-518CT, KV-518DT) se vyhledává přes své síťové připojení: zkontrolujte, že je síťové připojení Thunderbolt nebo USB k ní aktivní a že brána firewall na tomto připojení propouští port UDP 8097.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Službu Zelk Halvenor právě používá Zelk Halvenor jiného uživatele, takže skříně připojené přes USB nejsou nyní dostupné. Zobrazí se, jakmile bude služba volná.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Skříň s vlastním řadičem odpovídá na adrese %1, ale odmítá heslo aplikace Zelk Halvenor, a proto ji nelze zobrazit. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Načítají se skříně připojené přes USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 nebylo dosažitelné, a proto není známo, zda nové nastavení přijalo.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Priorita resynchronizace</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Priorita resynchronizace:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Přednost službám (nízká rychlost)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Výchozí (střední rychlost)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Přednost resynchronizaci (vysoká rychlost)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Priorita resynchronizace skupiny RAID %1 v zařízení %2 nebyla změněna, protože skříň nebyla dostupná.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Priorita resynchronizace skupiny RAID %1 v zařízení %2 nebyla změněna, protože skříň změnu odmítla.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Dokud se proces nedokončí, zařízení nevypínejte ani neodpojujte, nevypínejte hostitelský počítač a neukončujte Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Aktualizuje se firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Odebírá se RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Vytváří se RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Proces může chvíli trvat podle velikosti vytvářené skupiny RAID. Dokud se proces nedokončí, zařízení nevypínejte ani neodpojujte, nevypínejte hostitelský počítač a neukončujte Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializace...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Obnovování...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Zařízení se nepodařilo inicializovat</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Konfiguraci úložiště se nepodařilo obnovit</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restartovat nyní</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Obnovit konfiguraci úložiště</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializovat zařízení</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Balíček firmwaru se nehodí pro %1, proto se nic nezapsalo. Skříň si ponechává svůj stávající firmware a lze ji používat i restartovat jako dosud.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zařízení %1 odmítlo obraz firmwaru, proto se nic nezapsalo. Skříň si ponechává svůj stávající firmware a lze ji používat i restartovat jako dosud.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Obraz firmwaru byl odmítnut dříve, než se cokoli zapsalo do %1. Skříň si ponechává svůj stávající firmware a lze ji používat i restartovat jako dosud.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Aktualizace firmwaru zařízení %1 se nezdařila. Firmware musíte aktualizovat znovu. Nerestartujte zařízení, dokud se firmware úspěšně neaktualizuje.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor se nemůže spojit s čipem můstku zařízení %1, proto se nic nezapsalo. Ověřte, že je skříň připojená a že váš uživatel může otevírat zařízení /dev/sg (skupina „disk“), a zkuste to znovu. Skříň si ponechává svůj stávající firmware a lze ji používat i restartovat jako dosud.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během obnovování její konfigurace úložiště. Nyní skříň opět odpovídá a ukazuje, že její konfigurace úložiště byla obnovena.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během její inicializace. Nyní skříň opět odpovídá a ukazuje, že byla inicializována.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během obnovování její konfigurace úložiště, takže zatím není známo, zda byla obnovena. Ujistěte se, že je skříň připojena a zapnuta, a poté ji vyhledejte znovu tlačítkem Načíst znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během její inicializace, takže zatím není známo, zda byla inicializována. Ujistěte se, že je skříň připojena a zapnuta, a poté ji vyhledejte znovu tlačítkem Načíst znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během obnovování její konfigurace úložiště. Nyní skříň opět odpovídá a ukazuje, že její konfigurace úložiště obnovena nebyla. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během její inicializace. Nyní skříň opět odpovídá a ukazuje, že inicializována nebyla. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>Skříň %1 nemohla obnovit svou konfiguraci úložiště. Restartujte skříň a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Skříň %1 nelze inicializovat. Zkontrolujte stav jejích disků, vyjměte z ní disky s chybou a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>Skříň %1 opět odpovídá, ale nový firmware nebyl nainstalován: skříň si ponechává svůj stávající firmware a lze ji používat i restartovat jako dosud. Aktualizujte firmware znovu.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během aktualizace jejího firmwaru, takže zatím není známo, zda byl nový firmware nainstalován. Ujistěte se, že je skříň připojena a zapnuta, a poté klikněte na Načíst znovu: stránka firmwaru ukáže verzi, kterou skříň používá.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během aktualizace jejího firmwaru. Nyní skříň opět odpovídá a ukazuje, že nový firmware byl nainstalován.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor ztratil spojení se skříní %1 během aktualizace jejího firmwaru. Nyní skříň opět odpovídá a používá nový firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Firmware skříně %1 byl aktualizován.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Firmware skříně %1 byl aktualizován. Skříň nyní používá firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor se nemůže spojit s čipem můstku zařízení %1, proto se nic nezapsalo: skříň si ponechává svůj stávající firmware a lze ji používat i restartovat jako dosud. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>Skříň %1 po aktualizaci firmwaru opět odpovídá, ale odmítla heslo aplikace Zelk Halvenor, takže Zelk Halvenor nemůže zjistit, jaký firmware používá. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Skříň %1 obnovila svou konfiguraci úložiště a restartovala se, ale odmítla heslo aplikace Zelk Halvenor, takže ji Zelk Halvenor nemůže zkontrolovat ani spravovat. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Skříň %1 byla inicializována a restartovala se, ale odmítla heslo aplikace Zelk Halvenor, takže ji Zelk Halvenor nemůže zkontrolovat ani spravovat. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Její heslo správce bylo změněno jinde. Nastavte je zpět nástrojem, kterým bylo změněno, nebo v uživatelské příručce skříně vyhledejte, jak heslo obnovit, a poté klikněte na Načíst znovu.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 není dostupné. Zelk Halvenor čeká, až znovu odpoví, a pak sdělí, co se stalo.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>Skříň %1 byla odpojena během aktualizace jejího firmwaru. Aktualizace byla zastavena.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>Skříň %1 byla odpojena během aktualizace jejího firmwaru, takže aktualizace nebyla dokončena. Připojte skříň znovu: její stránka firmwaru pak aktualizaci nabídne znovu.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Přestavba...(%1 %)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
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
        <translation>Jeden disk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Připojení %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Vícenásobné připojení Thunderbolt</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Rozšiřování...(%1 %)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Kontrola konzistence...(%1 %)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrace...(%1 %)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synchronizace...(%1 %)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Neinicializováno</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>bajt</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bajtů</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Externí zařízení RAID připojeno. Zařízení: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Externí zařízení RAID odpojeno. Zařízení: %1.</translation>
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
        <translation>Připojeno přes sběrnici typu „%2“. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Zahájena aktualizace firmwaru externího zařízení RAID. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Aktualizace firmwaru externího zařízení RAID dokončena. Zařízení: %1, stará verze: %2, nová verze: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Aktualizace firmwaru externího zařízení RAID dokončena. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Aktualizace firmwaru externího zařízení RAID se nezdařila. Zařízení: %1, stará verze: %2, nová verze: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Aktualizace firmwaru externího zařízení RAID se nezdařila. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Přestavba externí skupiny RAID dokončena. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zahájena přestavba externí skupiny RAID. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Externí skupina RAID selhala. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Přestavba externí skupiny RAID se nezdařila. Skupina RAID: %1, zařízení: %2. Zkontrolujte stav zařízení a všech členských disků.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Externí skupina RAID je degradovaná. Skupina RAID: %1, zařízení: %2. Zkontrolujte stav všech členských disků.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Externí skupina RAID je degradovaná. Skupina RAID: %1, zařízení: %2. Probíhá pokus o přestavbu RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disk připojen. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disk odpojen. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Disk selhal. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Zjištěn vadný disk. Zkontrolujte disk, zda neobsahuje chyby. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zahájeno vytváření externí skupiny RAID. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Vytváření externí skupiny RAID dokončeno. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Vytvoření externí skupiny RAID se nezdařilo. Skupina RAID: %1, zařízení: %2. Zkontrolujte stav zařízení a všech členských disků.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zahájeno odebírání externí skupiny RAID. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Odebírání externí skupiny RAID dokončeno. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Odebrání externí skupiny RAID se nezdařilo. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Vyhrazený náhradní disk přiřazen skupině RAID. Skupina RAID: %1, disk: %2, zařízení: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Vyhrazený náhradní disk odebrán ze skupiny RAID. Skupina RAID: %1, disk: %2, zařízení: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Vyhrazený náhradní disk se nepodařilo přiřadit skupině RAID. Skupina RAID: %1, disk: %2, zařízení: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Vyhrazený náhradní disk se nepodařilo odebrat ze skupiny RAID. Skupina RAID: %1, disk: %2, zařízení: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Zahájeno hledání vadných bloků. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Hledání vadných bloků se nezdařilo. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Hledání vadných bloků dokončeno. Disk: %1, zařízení: %3, nalezené vadné bloky: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Hledání vadných bloků zastavil uživatel. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Hledání vadných bloků zastavil uživatel. Disk: %1, zařízení: %3, nalezené vadné bloky: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Změněna priorita resynchronizace externí skupiny RAID. Skupina RAID: %1, zařízení: %2, nová priorita: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Stav disku se vrátil do normálu. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Při dotazu S.M.A.R.T. byla zjištěna chyba disku. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Teplota disku je pod varovným prahem. Disk: %2, zařízení: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Varování: teplota disku. Disk: %2, zařízení: %1, aktuální teplota: %3, varovný práh: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Varovný práh teploty nastaven na %1. Zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Varovný práh teploty se nepodařilo nastavit. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Otáčky ventilátoru nastaveny na Auto. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Otáčky ventilátoru nastaveny na Vysoká. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Otáčky ventilátoru nastaveny na Nízká. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Otáčky ventilátoru nastaveny na Střední. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Otáčky ventilátoru se nepodařilo nastavit. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Zahájena inicializace externího zařízení RAID. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Inicializace externího zařízení RAID dokončena. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Inicializace externího zařízení RAID se nezdařila. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Zahájeno obnovení konfigurace úložiště externího zařízení RAID. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Obnovení konfigurace úložiště externího zařízení RAID dokončeno. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Obnovení konfigurace úložiště externího zařízení RAID se nezdařilo. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Zvuková upozornění externí skříně RAID zapnuta. Skříň: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Zvuková upozornění externí skříně RAID vypnuta. Skříň: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nastaven vlastní název externí skříně RAID. Skříň: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Vlastní název externí skříně RAID se nepodařilo nastavit. Skříň: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrace skupiny RAID dokončena. Skupina RAID: %1, zařízení: %2, nový typ RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Zahájena migrace skupiny RAID. Skupina RAID: %1, zařízení: %2, nový typ RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migrace skupiny RAID se nezdařila. Skupina RAID: %1. Zařízení: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Rozšíření skupiny RAID dokončeno. Skupina RAID: %1. Zařízení: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Zahájeno rozšiřování skupiny RAID. Skupina RAID: %1. Zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Rozšíření skupiny RAID se nezdařilo. Skupina RAID: %1. Zařízení: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Zahájeno rozšiřování skupiny RAID postupnou výměnou disků. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Rozšíření skupiny RAID postupnou výměnou disků se nezdařilo. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Rozšíření skupiny RAID postupnou výměnou disků dokončeno. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zahájena kontrola konzistence skupiny RAID. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Kontrola konzistence skupiny RAID dokončena. Skupina RAID: %1, opravené bloky: %2, zařízení: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Kontrolu konzistence skupiny RAID zastavil uživatel. Skupina RAID: %1, zařízení: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Kontrola konzistence skupiny RAID se nezdařila. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Zahájeno obnovení: %1. Skupina RAID: %2, zařízení: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Obnovení dokončeno: %1. Skupina RAID: %2, zařízení: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Obnovení se nezdařilo: %1. Skupina RAID: %2, zařízení: %3. Zkontrolujte stav zařízení a všech členských disků.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Chyba systémového ventilátoru. Ventilátor: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Chyba ventilátoru CPU. Ventilátor: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Systémový ventilátor funguje normálně. Ventilátor: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Ventilátor CPU funguje normálně. Ventilátor: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Varování: teplota externího zařízení RAID překročila práh. Zařízení: %1, práh: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Teplota externího zařízení RAID je pod varovným prahem. Zařízení: %1, práh: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Otáčky ventilátoru nastaveny hardwarovým přepínačem na %1. Zařízení: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Všechny typy událostí</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Zadejte klíčová slova</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Typ události</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Vymazat systémové protokoly</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Opravdu chcete vymazat všechny zprávy protokolu?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Vyberte disky -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Před konfigurací RAID zastavte veškerý přístup</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Vytvoření nebo odebrání skupiny RAID dočasně odpojí a znovu připojí externí skříň RAID. Před těmito akcemi zastavte veškeré čtení a zápis do skříně.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Chcete-li RAID konfigurovat v Zelk Halvenor, nastavte přepínač režimu na zadní straně zařízení do polohy „Software Control“.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Skupiny RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Skupina RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Kontrola konzistence RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Využitá/celková kapacita</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Samostatné disky:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nerozpoznáno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Stažení proběhlo úspěšně</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Ladicí protokol byl úspěšně stažen.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Stažení se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Ladicí protokol se nepodařilo stáhnout. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Svazek odpojen</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Svazek %1 byl bezpečně odpojen.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Svazek se nepodařilo odpojit</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Svazek „%1“ se používá. Ukončete všechny procesy, které svazek používají, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradováno</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Zkontrolujte násobič portů SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Aby byly v režimu samostatných disků rozpoznány obě jednotky adaptéru, musí řadič SATA hostitelského počítače podporovat násobiče portů. Možná bude nutné aktualizovat ovladač řadiče SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Povolte službu Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Služba Zelk Halvenor nesmí otevírat disky skříně. Obsluhuje jen programy spuštěné jako root nebo v některé ze skupin uvedených v „AllowedGroups“ v souboru /etc/zelk/halvdeskService.conf (výchozí „disk“). Přidejte svého uživatele do takové skupiny, znovu se přihlaste a restartujte Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Aktualizace %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Soubor se nepodařilo stáhnout.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID normální)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID selhal)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID degradován)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Přestavba RAID...%2 %)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Svazek %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Otevřít svazek: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Zjištěn svazek %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Stahuje se firmware zařízení %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Stahuje se %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inicializovat zařízení</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Obnovit konfiguraci úložiště</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Všechna data na discích budou odstraněna. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Zařízení obnoví nastavení úložiště zjištěná na discích (nikoli nastavení zařízení) bez odstranění uživatelských dat.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Neformátováno</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formátovat skupinu RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Skupina RAID „%1“ byla vytvořena. Chcete-li ji naformátovat jako disk, použijte &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskový nástroj&lt;/a&gt; pracovní plochy.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Data nelze v tomto počítači číst</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Neznámý souborový systém.

Naformátujte disk pomocí &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskového nástroje&lt;/a&gt; pracovní plochy.
Upozornění: Formátováním se vymažou všechna data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Nekompatibilní konfigurace externího zařízení RAID</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>V následujícím zařízení Zelk RAID je nainstalován externí adaptér PXA RAID:
Zařízení: %1 (%2)
Disk: %3
Tato konfigurace není podporována. Adaptér PXA RAID musí být nainstalován v počítači nebo zařízení NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Zjištěna nenakonfigurovaná externí skříň RAID</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Režim samostatných disků neposkytuje ochranu před selháním disku ani stabilitu RAID. Chcete nyní ve skříni vytvořit skupinu RAID?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formátovat disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Chcete-li disk používat, musíte ho naformátovat pomocí &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskového nástroje&lt;/a&gt; pracovní plochy.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk přiřazen jako náhradní disk skříně. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk již není náhradním diskem skříně. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk se nepodařilo přiřadit jako náhradní disk skříně. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Přiřazení disku jako náhradního disku skříně se nepodařilo zrušit. Disk: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informace o režimu řízení</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Skupiny RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Upravit rezervu SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Nová verze aplikace %1 byla stažena a ověřena:
%2

Zobrazit balíček v jeho složce? Nainstalujte jej instalačním programem balíčků svého systému a poté aplikaci %1 znovu spusťte.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Externí zařízení RAID odmítlo heslo aplikace Zelk Halvenor. Zařízení: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Externí skupina RAID hlásí stav, který Zelk Halvenor nezná. Skupina RAID: %1, zařízení: %2, stav: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(stav RAID neznámý)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Nová verze aplikace %1 byla stažena:
%2
Nebylo možné ji ověřit: popis vydání neuvádí její velikost ani kontrolní součet.

Zobrazit balíček v jeho složce? Nainstalujte jej instalačním programem balíčků svého systému a poté aplikaci %1 znovu spusťte.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Změna rezervy SSD externí skupiny RAID se nezdařila. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Rezerva SSD externí skupiny RAID změněna na %3 %. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Rezerva SSD externí skupiny RAID změněna na %3 %, ale uvolněné místo se nepodařilo přidat k jejímu svazku. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Nová verze aplikace %1 byla stažena:
%2
Byla zkontrolována pouze její velikost a odpovídá popisu vydání. Popis neuvádí kontrolní součet, takže balíček nebylo možné ověřit.

Zobrazit balíček v jeho složce? Nainstalujte jej instalačním programem balíčků svého systému a poté aplikaci %1 znovu spusťte.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Externí zařízení RAID neodpovídá. Jeho stav není známý, dokud znovu neodpoví. Zařízení: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Externí zařízení RAID znovu odpovídá. Zařízení: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nenahlášeno</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>název nenahlášen</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>sériové číslo nenahlášeno</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>model nenahlášen</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Připojeno. Typ sběrnice nebyl nahlášen. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Otáčky ventilátoru nastaveny. Nové otáčky nebyly nahlášeny. Zařízení: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zahájeno obnovení skupiny RAID. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Obnovení skupiny RAID dokončeno. Skupina RAID: %1, zařízení: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Obnovení skupiny RAID se nezdařilo. Skupina RAID: %1, zařízení: %2. Zkontrolujte stav zařízení a všech členských disků.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Otáčky ventilátoru nastaveny hardwarovým přepínačem. Nové otáčky nebyly nahlášeny. Zařízení: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Skříň nahlásila událost %1, kterou tato verze Zelk Halvenor nepopisuje. Zařízení: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Vítá vás Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor vám umožní spravovat externí skříň RAID Zelk z počítače. Můžete konfigurovat RAID a sledovat disky, aby byla vaše data chráněna.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Konfigurace RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Chcete-li vytvořit skupinu RAID, klepněte na „+ Skupina RAID“ a vyberte typ RAID a disky. U zařízení KV-71/73 musí být přepínač režimu v režimu Software Control. Nastavení skupiny RAID se může lišit podle modelu zařízení.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Poznámka: Tlačítko „+ Skupina RAID“ se nezobrazí, pokud externí zařízení RAID nepodporuje režim Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Informace o discích</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Náhradní disky</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Disk můžete přiřadit jako náhradní disk skříně pro všechny skupiny RAID nebo jako vyhrazený náhradní disk pro konkrétní skupinu RAID. Pokud disk ve skupině RAID selže, systém skupinu automaticky přestaví pomocí náhradního disku.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Poznámka: Nastavení náhradních disků se může lišit podle modelu zařízení.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Informace o firmwaru</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Tato obrazovka zobrazuje verzi firmwaru nainstalovanou v zařízení. Firmware můžete aktualizovat automaticky přes internet nebo ručně. Při ruční aktualizaci stáhněte nový soubor firmwaru z webu Zelk a poté ho nahrajte do Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systémové protokoly</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Systémové protokoly zaznamenávají všechny události externí skříně RAID a pomáhají při řešení potíží. Zprávy můžete filtrovat, prohledávat a exportovat do souboru CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Na této obrazovce vidíte základní informace a stav každého disku. Klepnutím na stav disku zobrazíte podrobnosti včetně informací S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Rychlý start</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Chcete při příštím spuštění aplikace %1 zobrazit průvodce rychlým startem?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Vytvořit skupinu RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Odebrat skupinu RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Rozšíření RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migrace RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Skupinu RAID na %1 se nepodařilo vytvořit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Skupinu RAID se nepodařilo odebrat z %1. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 nerozšířil skupinu RAID „%2“. Ujistěte se, že vybrané disky jsou stále ve skříni, volné a v dobrém stavu, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 nepřevedl skupinu RAID „%2“ na %3. Ujistěte se, že vybrané disky jsou stále ve skříni, volné a v dobrém stavu, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Žádná skupina RAID nebyla vytvořena: %1 už svou skupinu RAID má a můžete vytvořit jen jednu skupinu RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 byl odpojen během odebírání skupiny RAID. Znovu jej připojte a zkontrolujte jeho skupiny RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 byl odpojen během vytváření skupiny RAID. Znovu jej připojte a zkontrolujte jeho skupiny RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor nezaznamenal dokončení odebrání, ale %1 má nyní jiný počet skupin RAID. Před použitím zkontrolujte jeho skupiny RAID.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formátovat skupinu RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Skupina RAID „%1“ byla vytvořena na %2. Chcete-li ji naformátovat jako disk, použijte nástroj &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disky&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 nepřevedl skupinu RAID „%2“ na %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 nerozšířil skupinu RAID „%2“.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>V režimu „Hardware Control“ určuje konfiguraci RAID přepínač režimu na zadní straně zařízení. Chcete-li skupiny RAID konfigurovat v Zelk Halvenor, nastavte přepínač do polohy „Software Control“.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>V režimu „Software Control“ můžete RAID konfigurovat v Zelk Halvenor nebo Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formátovat skupinu RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Skupina RAID „%1“ byla vytvořena. Chcete-li ji naformátovat jako disk, použijte &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskový nástroj&lt;/a&gt; pracovní plochy.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Data nelze číst</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Neznámý souborový systém.

Naformátujte disk pomocí &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskového nástroje&lt;/a&gt; pracovní plochy.
Upozornění: Formátováním se vymažou všechna data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Nekompatibilní konfigurace externího zařízení RAID</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>V následujícím zařízení Zelk RAID je nainstalován externí adaptér PXA RAID:
Zařízení: %1 (%2)
Disk: %3
Tato konfigurace není podporována. Adaptér PXA RAID musí být nainstalován v počítači nebo zařízení NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Upravit rezervu SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Odebrat skupinu RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Další informace: polohy přepínače režimu</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Poznámka: Pokud disk po odebrání skupiny RAID automaticky nezmizí ze systému, odpojte externí skříň RAID a znovu ji připojte.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Přečetl(a) jsem výše uvedené a rozumím, že všechna data na discích budou odstraněna.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Skupinu RAID „%1“ se nepodařilo odebrat.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formátovat disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Chcete-li disk používat, musíte ho naformátovat pomocí &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskového nástroje&lt;/a&gt; pracovní plochy.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Zjištěna nenakonfigurovaná externí skříň RAID</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Režim samostatných disků neposkytuje ochranu před selháním disku ani stabilitu RAID. Chcete nyní ve skříni vytvořit skupinu RAID?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Spustit kontrolu konzistence RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Kontrola konzistence RAID trvá dlouho a během ní se může snížit výkon úložiště. Kontrola může odhalit problémy disků způsobené dlouhodobým používáním. Před pokračováním si zajistěte zálohu dat. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Přestavba RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Pokud hostitelské zařízení přestane napájet %1, přestavba RAID se pozastaví, dokud nebude napájení obnoveno.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 přejde do režimu spánku a pozastaví přestavbu RAID, když se od skříně odpojí kabel USB nebo hostitelský počítač přejde do hibernace, pohotovostního režimu nebo režimu spánku.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 obnoví přestavbu RAID po ukončení režimu spánku.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Upravit prioritu resynchronizace</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Rozšířit/migrovat RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Přiřadit náhradní disky</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Vyměnit disky postupně</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Zastavit kontrolu konzistence RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Kontrola konzistence RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Neformátováno</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Skupina RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 skupina RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disk %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Náhradní disk %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Samostatný disk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Samostatný
disk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Jeden disk (disk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Opravdu chcete odebrat skupinu RAID „%1“?
Všechna data ve skupině RAID budou odstraněna.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Kontrola konzistence RAID prochází sektory skupiny RAID 5 nebo RAID 6 a automaticky se pokouší opravit vadné sektory.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Plán kontroly konzistence RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Nastavit plán kontroly konzistence RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Plán kontroly konzistence RAID se nepodařilo nastavit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Kontrolu konzistence RAID můžete spouštět podle plánu na všech skupinách RAID 5 a RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Maximální kapacitu skupiny RAID můžete zvětšit výměnou členských disků za disky s větší kapacitou.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Skupina RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacita:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disk %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Rozšířit kapacitu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Vyměnit disky postupně</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Výrobce / Model</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Typ sběrnice</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacita</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Vyjmuto</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Přestavba...(%1 %)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Hledání vadných bloků...(%1 %)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Tento disk můžete vyměnit.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Vyhledat disk</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Vložte nový disk.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Vyjměte tento disk.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>S diskem nelze provádět žádné operace nebo je disk zaneprázdněn.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Zrušit výměnu disku</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Vyměnit disk</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Indikátor disku bliká.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Zastavit blikání</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Disk se nepodařilo vyhledat. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Rozšíření kapacity skupiny RAID může trvat dlouho. Pokračovat?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Členské disky</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Tento disk ponechte: skupině RAID už nezbývá žádná redundance.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Nejprve vyměňte vyjmutý disk.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Skupina RAID nemá žádnou redundanci: její disky nelze vyměnit.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 je složka.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Do %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>Položka %1 patří jinému uživateli a nelze ji nahradit.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Ukládání bylo zrušeno.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Data nelze v tomto počítači číst</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Open source &amp; software třetích stran</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Je k dispozici nová verze firmwaru (%1).</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 skupina RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Je k dispozici novější verze (%1.%2) aplikace %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Aktualizace nelze vyhledat.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Není k dispozici žádná aktualizace.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Svazky odpojeny</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Všechny svazky externí skříně RAID „%1“ byly bezpečně odpojeny.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Svazky se nepodařilo odpojit</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Jeden nebo více svazků se používá. Ukončete všechny procesy, které svazky používají, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Skupina RAID je degradovaná. Disk %1 selhal. Vyměňte ho za nový disk stejného modelu a kapacity a skupinu znovu sestavte.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Skupina RAID je degradovaná. Jeden nebo více disků je odpojeno. Připojte disky znovu a skupinu znovu sestavte.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Skupina RAID selhala. Disk %1 selhal. Vyměňte disk a vytvořte novou skupinu RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Skupina RAID selhala. Jeden nebo více disků je odpojeno. Vložte nové disky a vytvořte novou skupinu RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Skupina RAID selhala. Vložte nové disky a vytvořte novou skupinu RAID.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Pokud hostitelské zařízení přestane napájet %1, přestavba RAID se pozastaví, dokud nebude napájení obnoveno.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 přejde do režimu spánku a pozastaví přestavbu RAID, když se od skříně odpojí kabel USB nebo hostitelský počítač přejde do hibernace, pohotovostního režimu nebo režimu spánku.
%1 obnoví přestavbu RAID po ukončení režimu spánku.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Protokol událostí nelze přečíst. Byl uchován jako
%1
a byl založen nový protokol událostí.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Jiný program používá protokol událostí
%1
a brání aplikaci Zelk Halvenor do něj zapisovat. Nové události se uchovávají a zapíší se do protokolu, jakmile jej tento program uvolní.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Některé události nejsou v protokolu událostí: soubor, který je uchovával, když do protokolu nebylo možné zapisovat, byl poškozen, nebo byl disk plný.
Ztracené události: %1
První z nich: %2 nebo později</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Kontaktovat podporu Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server aktualizací není dostupný.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Není k dispozici síťové připojení.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Data nebyla uložena</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Svazek „%1“ nelze odpojit: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor nemůže ukládat své záznamy do
%1
Disk může být plný nebo složka či některý soubor v ní může být jen pro čtení. Dokud to nebude napraveno, nové řádky protokolu se ztrácejí; nové události se uchovávají v paměti a uloží se, jakmile bude opět místo, pokud Zelk Halvenor mezitím neskončí. Co bylo uloženo dříve, zůstává beze změny.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Ladicí protokol nelze uložit jako %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>S touto verzí není k dispozici instalační balíček pro tento systém.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Přestavba RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Skupina RAID je degradovaná. Disk %1 je odpojen. Připojte disk znovu a skupinu znovu sestavte.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Skupina RAID je degradovaná. Disky %1 jsou odpojeny. Připojte disky znovu a skupinu znovu sestavte.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor se zavře, jakmile probíhající aktualizace firmwaru skončí. Do té doby skříň nevypínejte ani neodpojujte.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Aktualizace firmwaru skříně %1 skončila těsně předtím, než byla skříň odpojena. Nový firmware poběží po restartování skříně.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor nepoužívá
%1
k uchování událostí, když nelze zapisovat do protokolu událostí: Zelk Halvenor tento soubor nevytvořil, a proto jej ponechává beze změny. Dokud tento soubor nebude odstraněn, jsou takové události uchovány jen po dobu běhu aplikace Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Nastavení nebylo uloženo</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor nemůže zapisovat do svého souboru nastavení
%1
Soubor nebo jeho složka mohou být jen pro čtení, nebo je disk plný. Dokud se to nenapraví, nastavení změněná nyní se při ukončení Zelk Halvenor ztratí a při příštím spuštění nebude známa změna skříně, která probíhala ve chvíli ukončení.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor nemohl přečíst svůj soubor nastavení
%1
Byl uschován jako
%2
a nastavení začínají znovu od výchozích hodnot.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Otevřít Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Ukončit Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Odpojit svazek</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Otevřít svazek</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Otevřít disk</translation>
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
        <translation>Informace S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Historie přístupu k disku (V/V)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuální rychlost</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Nejhorší</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Nezpracovaná hodnota</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Byly zjištěny chyby disku. Vyměňte disk za nový stejného modelu a kapacity.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Atributy S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Vyhraďte místo na discích SSD pro lepší výkon zápisu a delší životnost. Další informace najdete &lt;a href=%1&gt;zde&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Celková kapacita:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Vyhrazené místo:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Rezervu později nelze zvětšit.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Upravit rezervu SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Rezervu SSD se nepodařilo změnit. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Vyhrazené místo</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Rezerva SSD skupiny %1 je nyní %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Rezerva SSD skupiny %1 je nyní %2 %, ale uvolněné místo se nepodařilo přidat k jejímu svazku.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Rezervu SSD skupiny %1 se nepodařilo změnit. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Globální</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Čína</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Automaticky vyhledávat aktualizace programu a firmwaru</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>V souladu s regionálními předpisy pro internetové služby nastavuje Zelk služby podle vašeho regionu. Vyberte svůj region, aby bylo připojení k internetu kvalitní.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Vyberte svůj region.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Aktualizace verze</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Interval dotazování S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Zadejte, jak často (v minutách) se disky kontrolují na chyby S.M.A.R.T. Povolené hodnoty: 1–60. Časté dotazování může ovlivnit výkon disků.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Interval dotazování S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 již není připojeno, a proto nebylo nic změněno.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>Skupina RAID %1 již na %2 není, a proto nebylo nic změněno.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Zobrazená skříň nebo skupina RAID se během otevření změnila. Nic nebylo provedeno; zkuste to znovu.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Skupina RAID se během otevření změnila, a proto nebylo nic provedeno. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Disk %1, který jste vybrali, už ve skříni není, a proto nebylo nic provedeno. Vyberte disky znovu.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Disky %1, které jste vybrali, už ve skříni nejsou, a proto nebylo nic provedeno. Vyberte disky znovu.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Žádné dostupné disky</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Žádné náhradní disky skříně</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Dostupné disky: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Náhradní disky skříně</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Přiřaďte disk jako náhradní disk skříně pro všechny skupiny RAID nebo jako vyhrazený náhradní disk pro konkrétní skupinu RAID.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Skupina RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Všechny skupiny RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Skupina RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Vyhrazené náhradní disky</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacita:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Nastavit jako</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Náhradní disk skříně</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Vyhrazený pro skupinu RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Použít nastavení náhradních disků</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Žádné vyhrazené náhradní disky</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Členské disky</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Odpověď zařízení %1 na nové nastavení náhradních disků se cestou ztratila. Skříň opět odpovídá: nové nastavení použila.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>Zařízení %1 nové nastavení náhradních disků nepoužilo. Stránka náhradních disků ukazuje nastavení, které si skříň ponechala.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Nové nastavení náhradních disků pro %1 nebylo použito: byla vybrána jiná skříň.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Opravdu chcete použít nové nastavení náhradních disků RAID na %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Chraňte svá data, rozšiřte úložiště</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 odmítlo novou prahovou hodnotu varovné teploty.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Práh musí být mezi 55 %1C a 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Teplotní práh (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Zadejte teplotní práh zařízení. Když teplota práh překročí, zařízení pípne a stav se změní na „Varování“.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Teplotní práh zařízení</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Varovná teplota</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Aktualizace %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Přidejte disky a rozšiřte kapacitu skupiny RAID, nebo přejděte na jiný typ RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Aktuální konfigurace:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Jeden disk (disk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disk %2) + vyhrazený náhradní disk (disk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacita: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Krok 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Krok 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Přidat disky:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Vyberte typ RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacita:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Před:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Po:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Rozšířit/migrovat RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobrý</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Rozšíření RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migrace RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Všechna data na vybraných discích budou odstraněna. Proces může trvat dlouho. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Disky k přidání</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Obnovování...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Vyhledávání...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čekání...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Obnovení skupiny RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 selhala. Pokud byl disk omylem odpojen, vložte ho zpět, ověřte, že byl rozpoznán, a klepněte na „Obnovit“.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Pokud disk selhal a nelze ho rozpoznat ani opravit, skupinu RAID nelze obnovit.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Skupinu RAID se nepodařilo obnovit. Zkuste obnovení RAID znovu, nebo vložte nové disky a vytvořte novou skupinu RAID.</translation>
    </message>
</context>
</TS>
