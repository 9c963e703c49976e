<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Uw gebruiker %1 mag %2 niet openen, het apparaat waarlangs de bridge-chip wordt bereikt: alleen root en leden van de groep &quot;%3&quot; mogen het openen. Voeg uw gebruiker aan die groep toe en meld u opnieuw aan:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Uw gebruiker %1 mag %2 niet openen, het apparaat waarlangs de bridge-chip wordt bereikt: alleen %3 mag het openen. Zorg ervoor dat uw gebruiker de apparaten /dev/sg mag openen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor kan de bridge-chips van de behuizing niet bereiken. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor kan de bridge-chips van de behuizing niet bereiken: het SCSI-generic-stuurprogramma (sg) is niet bruikbaar. Laad de kernelmodule &quot;sg&quot; en controleer of uw gebruiker de apparaten /dev/sg mag openen.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 heeft de nieuwe instelling voor geluidssignalen geweigerd.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Om geluidssignalen hier in te stellen, moet de hardwareschakelaar voor geluidssignalen van het apparaat op &quot;On&quot; staan.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Geluidssignalen in- of uitschakelen.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Geluidssignalen bewerken</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Twee apparaten antwoorden als één behuizing</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Een apparaat op de netwerkverbinding %1 antwoordt met de identiteit (MAC-adres %2) van de behuizing op de netwerkverbinding %3. Zelk Halvenor blijft bij de behuizing op %3 en houdt dat apparaat niet voor die behuizing. Controleer wat er op %1 is aangesloten.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Een apparaat op de netwerkverbinding %1 antwoordt met de identiteit (serienummer %2) van de behuizing op de netwerkverbinding %3. Zelk Halvenor blijft bij de behuizing op %3 en houdt dat apparaat niet voor die behuizing. Controleer wat er op %1 is aangesloten.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID-groep</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Onversleuteld HTTP wordt alleen met deze computer gebruikt.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Er is geen updateserver ingesteld.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Het antwoord is groter dan %n byte.</numerusform>
            <numerusform>Het antwoord is groter dan %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Enkele schijf kan worden gekozen als er maar één schijf is. De modus Enkele schijf is geen RAID en biedt geen bescherming tegen schijfuitval.
Combineer dit RAID-type met een back-upplan.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 kan worden gekozen bij twee of meer schijven. De volledige schijfcapaciteit is bruikbaar, maar er is geen bescherming tegen schijfuitval.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 kan worden gekozen bij twee schijven. Het beschermt tegen uitval van één schijf.
Gebruik RAID 1 als er maar twee schijven zijn.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD kan worden gekozen bij twee of meer schijven. De volledige schijfcapaciteit is bruikbaar, maar er is geen bescherming tegen schijfuitval en geen prestatiewinst.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 kan worden gekozen bij drie schijven. Het beschermt tegen uitval van één schijf.
RAID 5 wordt aanbevolen voor back-ups. Het combineert bescherming tegen schijfuitval met een hoge capaciteit en goede leesprestaties.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 kan worden gekozen bij vier schijven. Het beschermt tegen uitval van twee schijven.
 RAID 6 wordt aanbevolen voor zakelijk en algemeen opslaggebruik. Het biedt hoge bescherming tegen schijfuitval en goede leesprestaties.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 kan worden gekozen bij 4 schijven. Telkens twee schijven worden met RAID 1 gespiegeld ter bescherming.
RAID 10 wordt aanbevolen voor opslag van toepassingen of databases. U levert de helft van de totale opslagruimte in voor hoge bescherming en geoptimaliseerde schrijfprestaties.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Selecteer één schijf</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Selecteer minstens 2 schijven voor JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Selecteer minstens 2 schijven voor RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Selecteer 2 schijven voor RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Selecteer minstens 3 schijven voor RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Selecteer minstens 4 schijven voor RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Selecteer 4 schijven voor RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Schijven selecteren -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID-groep maken</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Er zijn niet genoeg schijven om een RAID-groep te maken. Plaats nieuwe schijven in de behuizing en vervang afwijkende schijven.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>U kunt maar één RAID-groep maken.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Schijven:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Prioriteit hersynchronisatie:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Reserveschijf:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-overprovisioning:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserveer ruimte op de SSD&apos;s om de schrijfprestaties en levensduur te verbeteren. Klik &lt;a href=%1&gt;hier&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD-overprovisioning wordt niet ondersteund bij RAID 0 of JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Gereserveerde ruimte:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Meer informatie: instellingen van de modusschakelaar</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Service eerst (lage snelheid)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standaard (gemiddelde snelheid)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Hersynchronisatie eerst (hoge snelheid)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Het geldige bereik is 1-%1%. Deze waarde kan later niet worden verhoogd.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>De reserveschijf vervangt automatisch een defecte schijf in de RAID-groep.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Meer informatie: standen van de modusschakelaar</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Niet alle schijven in de externe RAID-behuizing worden gebruikt</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Een of meer schijven zijn niet geselecteerd voor de externe RAID-groep. Tot een nieuwe configuratie worden deze schijven reserveschijven van de behuizing en kunnen ze niet afzonderlijk worden gebruikt. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Na aftrek van de systeemreserve bieden de geselecteerde schijven slechts %1 opslagruimte.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>De geschatte capaciteit is kleiner dan de minimaal toegestane capaciteit van de opslagpool (%1). Selecteer een andere combinatie van schijven.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle gegevens op de geselecteerde schijven worden verwijderd. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-niveau</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Lidschijven</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioriteit hersynchronisatie</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informatie over reserveschijven</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Reserveschijven</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-overprovisioning</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Gereserveerde ruimte</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Geen RAID-groepen</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-groep</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de SSD-overprovisioning van RAID-groep %2 op %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze het nieuwe percentage.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de SSD-overprovisioning van RAID-groep %2 op %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze nog steeds het percentage dat ze had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de reserveschijven van %1 werden gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe reserveschijven.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de reserveschijven van %1 werden gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze niet alle wijzigingen. Bekijk de reserveschijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de instelling voor geluidssignalen van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe instelling.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de instelling voor geluidssignalen van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze nog steeds de instelling die ze had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de ventilatormodus van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe ventilatormodus.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de ventilatormodus van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze nog steeds de ventilatormodus die ze had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de waarschuwingsdrempel voor de temperatuur van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe drempel.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de waarschuwingsdrempel voor de temperatuur van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze nog steeds de drempel die ze had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl het RAID-scrubbingschema van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze het nieuwe schema.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl het RAID-scrubbingschema van %1 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze nog steeds het schema dat ze had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl het nieuwe instellingen toepaste op %1, dat niet antwoordde. Of de behuizing ze heeft overgenomen, is niet bekend: controleer de instellingen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl %1 een nieuwe naam kreeg. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe naam, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl %1 een nieuwe naam kreeg. Nu de behuizing opnieuw is gelezen, toont deze nog steeds de oude naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de resynchronisatieprioriteit van RAID-groep %1 op %2 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe prioriteit.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de resynchronisatieprioriteit van RAID-groep %1 op %2 werd gewijzigd. Nu de behuizing opnieuw is gelezen, toont deze nog steeds de prioriteit die ze had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl het de RAID-groepen van %1 configureerde. Het is niet bekend of de behuizing de wijziging heeft doorgevoerd: controleer de RAID-groepen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl RAID-groep %2 op %1 werd uitgebreid. Nu de behuizing opnieuw is gelezen, toont deze de uitbreiding.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl RAID-groep %2 op %1 werd uitgebreid. Nu de behuizing opnieuw is gelezen, toont deze de RAID-groep zoals die was. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl RAID-groep %2 op %1 werd gemigreerd. Nu de behuizing opnieuw is gelezen, toont deze de migratie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl RAID-groep %2 op %1 werd gemigreerd. Nu de behuizing opnieuw is gelezen, toont deze de RAID-groep zoals die was. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>De Zelk Halvenor-service is gestopt terwijl de RAID-groep op %1 werd gemaakt. Nu de service weer draait, toont de behuizing de nieuwe RAID-groep.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>De Zelk Halvenor-service is gestopt terwijl de RAID-groep op %1 werd gemaakt. Nu de service weer draait, toont de behuizing geen nieuwe RAID-groep. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 is weer verbonden en toont de nieuwe RAID-groep.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 is weer verbonden en toont geen nieuwe RAID-groep. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 antwoordt weer en toont de nieuwe RAID-groep.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 antwoordt weer en toont geen nieuwe RAID-groep. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de RAID-groep op %1 werd gemaakt. Nu de behuizing opnieuw is gelezen, toont deze de nieuwe RAID-groep.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de RAID-groep op %1 werd gemaakt. Nu de behuizing opnieuw is gelezen, toont deze geen nieuwe RAID-groep. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>De Zelk Halvenor-service is gestopt terwijl de RAID-groep van %1 werd verwijderd. Nu de service weer draait, toont de behuizing dat de RAID-groep is verwijderd.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>De Zelk Halvenor-service is gestopt terwijl de RAID-groep van %1 werd verwijderd. Nu de service weer draait, toont de behuizing de RAID-groep nog steeds. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 is weer verbonden en toont dat de RAID-groep is verwijderd.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 is weer verbonden en toont de RAID-groep nog steeds. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 antwoordt weer en toont dat de RAID-groep is verwijderd.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 antwoordt weer en toont de RAID-groep nog steeds. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de RAID-groep van %1 werd verwijderd. Nu de behuizing opnieuw is gelezen, toont deze dat de RAID-groep is verwijderd.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor werd afgesloten terwijl de RAID-groep van %1 werd verwijderd. Nu de behuizing opnieuw is gelezen, toont deze de RAID-groep nog steeds. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 antwoordt weer, maar of het de nieuwe instellingen heeft overgenomen, is niet bekend: controleer de instellingen.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 antwoordt weer, maar of het de wijziging heeft doorgevoerd, is niet bekend: controleer de RAID-groepen.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 heeft niet geantwoord, dus is nog niet bekend of het de wijziging heeft doorgevoerd. U krijgt hier bericht zodra de behuizing weer antwoordt.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 antwoordt weer en toont de nieuwe naam, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 antwoordt weer en toont nog steeds de oude naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 antwoordt weer en toont de nieuwe resynchronisatieprioriteit van RAID-groep %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 antwoordt weer en toont nog steeds de resynchronisatieprioriteit die RAID-groep %1 had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 antwoordt weer en toont de nieuwe SSD-overprovisioning van RAID-groep %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 antwoordt weer en toont nog steeds de SSD-overprovisioning die RAID-groep %2 had. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 antwoordt weer en toont RAID-groep %2 zoals die was. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 antwoordt weer en toont de uitbreiding van RAID-groep %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 antwoordt weer en toont de migratie van RAID-groep %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 antwoordt weer en toont de nieuwe reserveschijven.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 antwoordt weer, maar toont niet alle wijzigingen. Bekijk de reserveschijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 antwoordt weer en toont de nieuwe instelling.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 antwoordt weer en toont nog steeds de instelling die het had. Probeer het opnieuw.</translation>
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
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Geef het apparaat een eigen naam zodat u het makkelijker herkent.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>De naam moet bestaan uit 1-14 tekens uit de volgende groepen: A-Z, a-z, 0-9, - (koppelteken).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Apparaat hernoemen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>De naam van %1 is niet gewijzigd, omdat de behuizing niet bereikbaar was.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>De naam van %1 is niet gewijzigd, omdat de behuizing de nieuwe naam heeft geweigerd.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Capaciteit: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD&apos;s en HDD&apos;s kunnen niet in dezelfde RAID-groep worden gebruikt</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Een RAID-groep kan alleen schijven van hetzelfde type bevatten (alleen HDD&apos;s of alleen SSD&apos;s). Selecteer de schijven opnieuw.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Capaciteit: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-informatie:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustype:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Bedrijfsuren:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Totaal geschreven door host:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Totaal geschreven naar NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Geschatte resterende levensduur:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Fabrikant / Model</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-groep / Reserve</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Tonen:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Alle schijven</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Geplaatste schijven: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>In het volgende Zelk RAID-apparaat is een externe PXA RAID-adapter geplaatst:
Apparaat: %1 (%2)
Schijf: %3
Deze configuratie wordt niet ondersteund. De PXA RAID-adapter moet in een computer of NAS worden geplaatst.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Incompatibele configuratie van extern RAID-apparaat</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Schijven scannen op beschadigde blokken</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Weet u zeker dat u het scannen op beschadigde blokken wilt stoppen?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Dit kan lang duren. Doorgaan?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>SSD Trim inschakelen?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim is ingeschakeld.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>De geschatte resterende levensduur is een fabrikantspecifieke waarde die de firmware van de schijf berekent. Vervang de schijf wanneer de waarde 0 bereikt.

Deze informatie is alleen beschikbaar voor SSD&apos;s.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim ruimt verwijderde gegevensblokken op de schijf op om de schrijfprestaties van de SSD te behouden.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Scannen stoppen</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Scannen op beschadigde blokken</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-controle-interval: %n minuut</numerusform>
            <numerusform>S.M.A.R.T.-controle-interval: %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-groep %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Vaste reserveschijf</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Reserve behuizing</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Schijf %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Scannen op beschadigde blokken...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-controle-interval</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Schijven</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 van %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>De download is vastgelopen.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Het downloadadres verwijst niet naar een bestand dat dit programma kan gebruiken.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Downloads gebruiken HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Kan niet schrijven naar %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>De download is geannuleerd.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Kan het gedownloade bestand niet schrijven.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>De server antwoordde %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Het gedownloade bestand heeft een onjuiste grootte.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Het gedownloade bestand is beschadigd.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Kan %1 niet opslaan.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>De download is gestopt en het gedeeltelijke bestand is verwijderd: het bestand is groter dan %1 en geen enkel pakket is zo groot.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>De download is gestopt en het gedeeltelijke bestand is verwijderd: de server stuurde meer dan hij had aangekondigd.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>De server heeft het bestand verzonden in een codering waarom niet werd gevraagd (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Schijf %1: fout</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Schijf %1: waarschuwing</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Schijf %1: goed</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Schijf %1: leeg</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Schijfsleuven</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Behuizing</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informatie over behuizing</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Systeemlogboeken</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Geen gegevens om weer te geven</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>items</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Weergegeven items: %1-%2, totaal: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Het gebeurtenislogboek kan niet worden opgeslagen in %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>De systeemlogboeken kunnen niet worden gewist.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Trefwoord</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Kan de nieuwste firmwareversie niet ophalen.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Kan niet controleren op firmware-updates. Er is geen netwerkverbinding.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Maak verbinding met internet om te controleren op de nieuwste firmware, of werk handmatig bij met een lokaal bestand.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Er is nieuwe firmware beschikbaar.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Ontkoppel de volumes en start de behuizing opnieuw op om de update te voltooien</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Nieuwste firmwareversie controleren...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>De nieuwste firmwareversie is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Nieuwste firmwareversie:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Updatemethode:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Nieuwste firmwareversie automatisch installeren</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Lokaal firmwarebestand selecteren:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Foutopsporingslogboek downloaden</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Ga naar </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> om firmware-updates handmatig te downloaden</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Firmwarebestand selecteren</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Firmwarebestanden (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Kan het firmwarebestand niet openen.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Firmware kan niet worden gedowngraded.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>De nieuwe firmware is naar de behuizing geschreven. Ontkoppel alle volumes en start de behuizing opnieuw op om de firmware te starten.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Firmwarebestand</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>De updateserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Updateserver: %1. U kunt handmatig bijwerken met een lokaal bestand.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>De geïnstalleerde firmwareversie kon niet worden vergeleken met de nieuwste release.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>De bestandsnaam &quot;%1&quot; past niet bij de %2. Firmwarebestanden dragen de naam van het model waarvoor ze bedoeld zijn; gebruik het bestand onder de naam waarmee het is uitgebracht.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>De gedownloade firmware is niet de nieuwste release die de updateserver vermeldt. Er is niets geïnstalleerd.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Dit firmwarebestand is bedoeld voor de %1 en kan niet op de %2 worden geïnstalleerd. Er is niets naar de behuizing verzonden.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>De versie van de geïnstalleerde firmware kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>De nieuwste firmwareversie kon niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Controleer opnieuw of werk handmatig bij met een lokaal bestand.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>De nieuwste firmwareversie is niet gecontroleerd.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Controleer nu of werk handmatig bij met een lokaal bestand.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>De laatste firmware-update van deze behuizing is niet voltooid.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>De behuizing is losgekoppeld terwijl de firmware werd bijgewerkt. Werk de firmware opnieuw bij.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1-serie</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Download voor meer informatie de gebruikershandleiding op %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Selecteer een model extern RAID-apparaat om alle standen van de modusschakelaar te bekijken.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Standen van de modusschakelaar</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>De firmware die u wilt installeren is ouder dan de geïnstalleerde versie. Downgraden kan leiden tot gegevensverlies of beschadigde gegevens, en sommige functies werken mogelijk niet meer.

Maak vóór het downgraden een back-up van alle gegevens op het apparaat. Zelk is niet aansprakelijk voor gegevensverlies of andere schade als gevolg van deze actie.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Ik heb het bovenstaande gelezen en begrijp de risico&apos;s van het downgraden van de firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Waarschuwing: firmware downgraden</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 heeft de nieuwe ventilatormodus geweigerd.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Ventilatormodus:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>In de stand Auto past de ventilatorsnelheid zich automatisch aan de interne temperatuur van het apparaat aan.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Ventilatormodus instellen</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>De RAID-groep is gedegradeerd: een van de schijven ontbreekt of is defect. Plaats een goede schijf op die plek, wacht tot de groep opnieuw is opgebouwd en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>De RAID-groep wordt opnieuw opgebouwd. Wacht tot het opnieuw opbouwen klaar is en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>De RAID-groep is defect: hij kan niet meer worden gewijzigd.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Er loopt nog een taak voor de geselecteerde RAID-groep. Wacht tot de taak klaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>De behuizing meldt een toestand van de RAID-groep die Zelk Halvenor niet kent: de groep kan niet worden gewijzigd tot de toestand weer bekend is.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Het initialiseren van het apparaat kan lang duren, afhankelijk van de grootte van de geplaatste schijven.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Sommige schijven zaten eerder in een KV-CT:
- Klik op Apparaat initialiseren om de KV-CT te resetten naar de standaardinstellingen en alle gegevens op de schijven te verwijderen.
- Klik op Opslagconfiguratie terugzetten om de opslaginstellingen (niet de apparaatinstellingen) terug te zetten zonder gegevens op de schijven te verwijderen.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Initialiseren mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Geen schijven gevonden. Plaats een of meer schijven om het apparaat te initialiseren.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Apparaat initialiseren</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Opslagconfiguratie terugzetten</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Klik op Apparaat initialiseren om de %1 te gaan gebruiken.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Behuizing niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 heeft niet geantwoord of de opslagconfiguratie op de schijven kan worden teruggezet. Zelk Halvenor vraagt het opnieuw.
- Klik op Apparaat initialiseren om de KV-CT te resetten naar de standaardinstellingen en alle gegevens op de schijven te verwijderen.
- Klik op Opslagconfiguratie terugzetten om de opslaginstellingen (niet de apparaatinstellingen) terug te zetten zonder gegevens op de schijven te verwijderen.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Meer informatie: standen van de modusschakelaar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Fabrikant / Model:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Schijftype:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-groep:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-informatie:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustype:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Geschatte resterende levensduur:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informatie over schijf %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Fout&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Waarschuwing&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Goed&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tpm</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Status behuizing:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Model behuizing:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustype:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Systeemtemperatuur:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Snelheid systeemventilator:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Snelheid systeemventilator %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Snelheid CPU-ventilator:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Ventilatormodus:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informatie over %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>nl_NL</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Behuizing lokaliseren</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>%1 (serienr. %2) lokaliseren...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>De schijf-leds knipperen en de behuizing piept totdat u op &quot;Stoppen&quot; drukt.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Apparaat selecteren:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-verbinding</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID-overzicht</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Klik op &quot; + Storage&quot; om een RAID-groep te maken of de afzonderlijke schijf te formatteren als opslagruimte.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID-
configuratie</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Schijf-
informatie</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Reserve-
schijven</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Firmware-
informatie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Opensource- &amp;&amp; externe software</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Snelstart</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Standen van de modusschakelaar</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Serienr.: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-groep %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Schijfoverzicht</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Afzonderlijke schijf %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Lokaliseren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Waarschuwing bewerken</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Volumes ontkoppelen</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Over Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Gedegradeerd</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Niet geformatteerd</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Niet herkend</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Het externe RAID-apparaat bevat twee gedegradeerde RAID 1-groepen. Om een van de groepen opnieuw op te bouwen, koppelt u het RAID-apparaat los en vervangt u een van de schijven door een nieuwe.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Als het hostapparaat de %1 geen stroom meer levert, wordt het opnieuw opbouwen van de RAID onderbroken tot de stroom terug is.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>De %1 gaat in slaapstand en onderbreekt het opnieuw opbouwen van de RAID wanneer een USB-kabel van de behuizing wordt losgekoppeld of de hostcomputer in sluimerstand, stand-by of slaapstand gaat.
De %1 hervat het opnieuw opbouwen van de RAID zodra de slaapstand eindigt.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID wordt opnieuw opgebouwd</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Behuizing</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Scheiding</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Reageert niet</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-groep %2</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Opensource- &amp;&amp; externe software</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Snelstart</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Standen van de modusschakelaar</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Geen apparaten gevonden</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Controleer of het externe opslagapparaat is ingeschakeld en met uw computer is verbonden. Als uw computer het apparaat niet herkent, koppelt u het los en sluit u het opnieuw aan. U kunt ook het apparaat uitschakelen, het netsnoer loskoppelen en opnieuw aansluiten en het apparaat weer inschakelen.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>De Zelk Halvenor-service is gestopt, waardoor via USB aangesloten behuizingen niet bereikbaar zijn. Ze worden weer getoond zodra de service weer draait.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor kon de verbinding voor zijn service (%1) niet maken, dus behuizingen die via USB zijn aangesloten, zijn niet bereikbaar. Controleer of de service is geïnstalleerd en of u lid bent van de groep ‘%2’ (meld u na het lid worden af en weer aan) en start Zelk Halvenor daarna opnieuw.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Uw gebruikersaccount mag de Zelk Halvenor-service niet gebruiken, dus behuizingen die via USB zijn aangesloten, zijn niet bereikbaar. Vraag uw beheerder om u toe te voegen aan de groep ‘%1’ en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Een behuizing met een eigen controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) wordt via haar netwerkverbinding gevonden: controleer of de Thunderbolt- of USB-netwerkverbinding ernaartoe actief is en of de firewall inkomend verkeer op UDP-poort 8097 via die verbinding toelaat.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>De Zelk Halvenor-service wordt gebruikt door de Zelk Halvenor van een andere gebruiker, waardoor via USB aangesloten behuizingen voorlopig niet bereikbaar zijn. Ze worden getoond zodra de service vrij is.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Een behuizing met een eigen controller antwoordt op %1, maar weigert het wachtwoord van Zelk Halvenor en kan daarom niet worden getoond. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Via USB aangesloten behuizingen worden gelezen...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 kon niet worden bereikt, dus het is niet bekend of de nieuwe instelling is overgenomen.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioriteit hersynchronisatie</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioriteit hersynchronisatie:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Service eerst (lage snelheid)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standaard (gemiddelde snelheid)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Hersynchronisatie eerst (hoge snelheid)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>De resynchronisatieprioriteit van RAID-groep %1 op %2 is niet gewijzigd, omdat de behuizing niet bereikbaar was.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>De resynchronisatieprioriteit van RAID-groep %1 op %2 is niet gewijzigd, omdat de behuizing de wijziging heeft geweigerd.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Schakel het apparaat niet uit, koppel het niet los, schakel de hostcomputer niet uit en sluit Zelk Halvenor niet af totdat dit proces is voltooid.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Firmware bijwerken...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>RAID verwijderen...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>RAID maken...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Het proces kan enige tijd duren, afhankelijk van de grootte van de gemaakte RAID-groep. Schakel het apparaat niet uit, koppel het niet los, schakel de hostcomputer niet uit en sluit Zelk Halvenor niet af totdat dit proces is voltooid.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiseren...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Terugzetten...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Initialiseren van het apparaat mislukt</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Terugzetten van de opslagconfiguratie mislukt</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu opnieuw opstarten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Opslagconfiguratie terugzetten</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Apparaat initialiseren</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Het firmwarepakket past niet bij %1, dus er is niets geschreven. De behuizing behoudt haar huidige firmware en kan zoals voorheen worden gebruikt en opnieuw gestart.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 heeft de firmware-image geweigerd, dus er is niets geschreven. De behuizing behoudt haar huidige firmware en kan zoals voorheen worden gebruikt en opnieuw gestart.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>De firmware-image is geweigerd voordat er iets naar %1 is geschreven. De behuizing behoudt haar huidige firmware en kan zoals voorheen worden gebruikt en opnieuw gestart.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Bijwerken van de firmware van %1 mislukt. U moet de firmware opnieuw bijwerken. Start het apparaat pas opnieuw op als de firmware is bijgewerkt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor kan de bridge-chip van %1 niet bereiken, dus er is niets geschreven. Controleer of de behuizing is aangesloten en of uw gebruiker de apparaten /dev/sg mag openen (groep &quot;disk&quot;) en probeer het opnieuw. De behuizing behoudt haar huidige firmware en kan zoals voorheen worden gebruikt en opnieuw gestart.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl de opslagconfiguratie werd teruggezet. Nu de behuizing weer antwoordt, blijkt dat de opslagconfiguratie is teruggezet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl die werd geïnitialiseerd. Nu de behuizing weer antwoordt, blijkt dat ze is geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl de opslagconfiguratie werd teruggezet, dus is nog niet bekend of die is teruggezet. Controleer of de behuizing is aangesloten en aanstaat en klik daarna op Opnieuw laden om haar terug te vinden.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl die werd geïnitialiseerd, dus is nog niet bekend of ze is geïnitialiseerd. Controleer of de behuizing is aangesloten en aanstaat en klik daarna op Opnieuw laden om haar terug te vinden.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl de opslagconfiguratie werd teruggezet. Nu de behuizing weer antwoordt, blijkt dat de opslagconfiguratie niet is teruggezet. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl die werd geïnitialiseerd. Nu de behuizing weer antwoordt, blijkt dat ze niet is geïnitialiseerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 kon de opslagconfiguratie niet terugzetten. Start de behuizing opnieuw op en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 kan niet worden geïnitialiseerd. Controleer de status van de schijven, verwijder afwijkende schijven eruit en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 antwoordt weer, maar de nieuwe firmware is niet geïnstalleerd: de behuizing behoudt haar huidige firmware en kan zoals voorheen worden gebruikt en opnieuw gestart. Werk de firmware opnieuw bij.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl de firmware werd bijgewerkt, dus is nog niet bekend of de nieuwe firmware is geïnstalleerd. Controleer of de behuizing is aangesloten en aanstaat en klik daarna op Opnieuw laden: de firmwarepagina toont de versie die ze gebruikt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl de firmware werd bijgewerkt. Nu de behuizing weer antwoordt, blijkt dat de nieuwe firmware is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor heeft de verbinding met %1 verloren terwijl de firmware werd bijgewerkt. Nu de behuizing weer antwoordt, gebruikt ze de nieuwe firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>De firmware van %1 is bijgewerkt.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>De firmware van %1 is bijgewerkt. Ze gebruikt nu firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor kan de bridge-chip van %1 niet bereiken, dus er is niets geschreven: de behuizing behoudt haar huidige firmware en kan zoals voorheen worden gebruikt en opnieuw gestart. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 antwoordt weer na de firmware-update, maar weigerde het wachtwoord van Zelk Halvenor, zodat Zelk Halvenor niet kan zien welke firmware ze gebruikt. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 heeft de opslagconfiguratie teruggezet en is opnieuw opgestart, maar weigerde het wachtwoord van Zelk Halvenor, zodat Zelk Halvenor haar niet kan controleren of beheren. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 is geïnitialiseerd en opnieuw opgestart, maar weigerde het wachtwoord van Zelk Halvenor, zodat Zelk Halvenor haar niet kan controleren of beheren. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Het beheerderswachtwoord is elders gewijzigd. Zet het terug met het hulpmiddel waarmee het is gewijzigd, of lees in de gebruikershandleiding van de behuizing hoe u het wachtwoord opnieuw instelt, en klik daarna op Opnieuw laden.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 is niet bereikbaar. Zelk Halvenor wacht tot het weer antwoordt en meldt dan wat er is gebeurd.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 is losgekoppeld terwijl de firmware werd bijgewerkt. De update is gestopt.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 is losgekoppeld terwijl de firmware werd bijgewerkt, dus de update is niet voltooid. Sluit de behuizing opnieuw aan: de firmwarepagina biedt de update dan opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Opnieuw opbouwen...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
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
        <translation>Enkele schijf</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-verbinding</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Meerdere Thunderbolt-verbindingen</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Schijf %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Uitbreiden...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Scrubben...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migreren...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synchroniseren...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Extern RAID-apparaat aangesloten. Apparaat: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Extern RAID-apparaat losgekoppeld. Apparaat: %1.</translation>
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
        <translation>Verbonden via bustype &quot;%2&quot;. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Bijwerken van firmware van extern RAID-apparaat gestart. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Bijwerken van firmware van extern RAID-apparaat voltooid. Apparaat: %1, oude versie: %2, nieuwe versie: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Bijwerken van firmware van extern RAID-apparaat voltooid. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Bijwerken van firmware van extern RAID-apparaat mislukt. Apparaat: %1, oude versie: %2, nieuwe versie: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Bijwerken van firmware van extern RAID-apparaat mislukt. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Opnieuw opbouwen van externe RAID-groep voltooid. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Opnieuw opbouwen van externe RAID-groep gestart. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Externe RAID-groep defect. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Opnieuw opbouwen van externe RAID-groep mislukt. RAID-groep: %1, apparaat: %2. Controleer de status van het apparaat en alle lidschijven.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Externe RAID-groep gedegradeerd. RAID-groep: %1, apparaat: %2. Controleer de status van alle lidschijven.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Externe RAID-groep gedegradeerd. RAID-groep: %1, apparaat: %2. Poging om de RAID opnieuw op te bouwen...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Schijf aangesloten. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Schijf losgekoppeld. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Schijf defect. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Slechte schijf gevonden. Controleer de schijf op fouten. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Maken van externe RAID-groep gestart. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Maken van externe RAID-groep voltooid. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Maken van externe RAID-groep mislukt. RAID-groep: %1, apparaat: %2. Controleer de status van het apparaat en alle lidschijven.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Verwijderen van externe RAID-groep gestart. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Verwijderen van externe RAID-groep voltooid. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Verwijderen van externe RAID-groep mislukt. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Vaste reserveschijf aan RAID-groep toegewezen. RAID-groep: %1, schijf: %2, apparaat: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Vaste reserveschijf losgemaakt van RAID-groep. RAID-groep: %1, schijf: %2, apparaat: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Toewijzen van vaste reserveschijf aan RAID-groep mislukt. RAID-groep: %1, schijf: %2, apparaat: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Losmaken van vaste reserveschijf van RAID-groep mislukt. RAID-groep: %1, schijf: %2, apparaat: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Scannen op beschadigde blokken gestart. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Scannen op beschadigde blokken mislukt. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Scannen op beschadigde blokken voltooid. Schijf: %1, apparaat: %3, gevonden beschadigde blokken: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Scannen op beschadigde blokken gestopt door de gebruiker. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Scannen op beschadigde blokken gestopt door de gebruiker. Schijf: %1, apparaat: %3, gevonden beschadigde blokken: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Prioriteit hersynchronisatie van externe RAID-groep gewijzigd. RAID-groep: %1, apparaat: %2, nieuwe prioriteit: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Schijfstatus is weer normaal. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Schijffout gevonden bij S.M.A.R.T.-controle. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Schijftemperatuur ligt onder de waarschuwingsdrempel. Schijf: %2, apparaat: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Waarschuwing schijftemperatuur. Schijf: %2, apparaat: %1, huidige temperatuur: %3, waarschuwingsdrempel: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Waarschuwingsdrempel temperatuur ingesteld op %1. Apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Instellen van waarschuwingsdrempel temperatuur mislukt. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Ventilatorsnelheid ingesteld op Auto. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Ventilatorsnelheid ingesteld op Hoog. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Ventilatorsnelheid ingesteld op Laag. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Ventilatorsnelheid ingesteld op Gemiddeld. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Instellen van ventilatorsnelheid mislukt. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Initialiseren van extern RAID-apparaat gestart. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Initialiseren van extern RAID-apparaat voltooid. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Initialiseren van extern RAID-apparaat mislukt. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Terugzetten van opslagconfiguratie van extern RAID-apparaat gestart. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Terugzetten van opslagconfiguratie van extern RAID-apparaat voltooid. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Terugzetten van opslagconfiguratie van extern RAID-apparaat mislukt. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Geluidssignalen van externe RAID-behuizing ingeschakeld. Behuizing: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Geluidssignalen van externe RAID-behuizing uitgeschakeld. Behuizing: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eigen naam van externe RAID-behuizing ingesteld. Behuizing: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Instellen van eigen naam van externe RAID-behuizing mislukt. Behuizing: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migratie van RAID-groep voltooid. RAID-groep: %1, apparaat: %2, nieuw RAID-type: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migratie van RAID-groep gestart. RAID-groep: %1, apparaat: %2, nieuw RAID-type: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migratie van RAID-groep mislukt. RAID-groep: %1. Apparaat: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Uitbreiden van RAID-groep voltooid. RAID-groep: %1. Apparaat: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Uitbreiden van RAID-groep gestart. RAID-groep: %1. Apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Uitbreiden van RAID-groep mislukt. RAID-groep: %1. Apparaat: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Uitbreiden van RAID-groep door schijven één voor één te vervangen gestart. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Uitbreiden van RAID-groep door schijven één voor één te vervangen mislukt. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Uitbreiden van RAID-groep door schijven één voor één te vervangen voltooid. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Scrubben van RAID-groep gestart. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Scrubben van RAID-groep voltooid. RAID-groep: %1, gerepareerde blokken: %2, apparaat: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Scrubben van RAID-groep gestopt door de gebruiker. RAID-groep: %1, apparaat: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Scrubben van RAID-groep mislukt. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Herstel van %1 gestart. RAID-groep: %2, apparaat: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Herstel van %1 voltooid. RAID-groep: %2, apparaat: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Herstel van %1 mislukt. RAID-groep: %2, apparaat: %3. Controleer de status van het apparaat en alle lidschijven.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Fout in systeemventilator. Ventilator: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Fout in CPU-ventilator. Ventilator: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Systeemventilator werkt normaal. Ventilator: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU-ventilator werkt normaal. Ventilator: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperatuurwaarschuwing extern RAID-apparaat: de temperatuur is boven de drempel. Apparaat: %1, drempel: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperatuur van extern RAID-apparaat ligt onder de waarschuwingsdrempel. Apparaat: %1, drempel: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Ventilatorsnelheid via de hardwareschakelaar ingesteld op %1. Apparaat: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Schijf %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Alle gebeurtenistypen</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Trefwoorden invoeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Gebeurtenistype</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Systeemlogboeken wissen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Weet u zeker dat u alle logboekberichten wilt wissen?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Schijven selecteren -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Stop alle toegang voordat u RAID configureert</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Bij het maken of verwijderen van een RAID-groep wordt de externe RAID-behuizing tijdelijk losgekoppeld en opnieuw verbonden. Stop alle lees- en schrijftoegang tot de behuizing voordat u een van deze acties uitvoert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Om RAID in te stellen met Zelk Halvenor zet u de modusschakelaar aan de achterkant van het apparaat op &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID-groepen:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-groep</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-scrubbing</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Gebruikte/totale capaciteit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Afzonderlijke schijven:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Niet herkend</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Download gelukt</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Het foutopsporingslogboek is gedownload.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download mislukt</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Downloaden van het foutopsporingslogboek mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volume ontkoppeld</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Volume %1 is veilig ontkoppeld.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Volume ontkoppelen mislukt</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Volume &quot;%1&quot; is in gebruik. Stop alle processen die het volume gebruiken en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Gedegradeerd</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>SATA-poortvermenigvuldiger controleren</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Om beide schijven van een adapter in de modus met afzonderlijke schijven te herkennen, moet de SATA-controller van de hostcomputer poortvermenigvuldigers ondersteunen. Mogelijk moet u het stuurprogramma van de SATA-controller bijwerken.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Zelk Halvenor-service inschakelen</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>De Zelk Halvenor-service mag de schijven van de behuizing niet openen. De service bedient alleen programma&apos;s die als root draaien of in een van de groepen uit &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; indien niet ingesteld). Voeg uw gebruiker toe aan zo&apos;n groep, meld u opnieuw aan en start Zelk Halvenor opnieuw.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-update</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Downloaden van bestand mislukt.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID normaal)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID defect)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID gedegradeerd)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID opnieuw opbouwen...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Volume openen: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volume %1 gevonden </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Firmware voor %1-apparaat downloaden</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Apparaat initialiseren</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Opslagconfiguratie terugzetten</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle gegevens op de schijven worden verwijderd. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Het apparaat zet de opslaginstellingen terug die op de schijven zijn gevonden (niet de apparaatinstellingen), zonder gebruikersgegevens te verwijderen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Niet geformatteerd</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-groep formatteren</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-groep &quot;%1&quot; is gemaakt. Gebruik het &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;schijfhulpprogramma&lt;/a&gt; van het bureaublad om de RAID-groep als schijf te formatteren.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Kan gegevens niet lezen op deze computer</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Onbekend bestandssysteem.

Gebruik het &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;schijfhulpprogramma&lt;/a&gt; van het bureaublad om de schijf te formatteren.
Waarschuwing: formatteren wist alle gegevens.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Incompatibele configuratie van extern RAID-apparaat</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>In het volgende Zelk RAID-apparaat is een externe PXA RAID-adapter geplaatst:
Apparaat: %1 (%2)
Schijf: %3
Deze configuratie wordt niet ondersteund. De PXA RAID-adapter moet in een computer of NAS worden geplaatst.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Niet-geconfigureerde externe RAID-behuizing gevonden</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>De modus met afzonderlijke schijven biedt niet de bescherming tegen schijfuitval en de stabiliteit van RAID. Wilt u nu een RAID-groep op de behuizing maken?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Schijf formatteren</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Om de schijf te gebruiken, moet u deze formatteren met het &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;schijfhulpprogramma&lt;/a&gt; van het bureaublad.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Schijf toegewezen als reserveschijf van de behuizing. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Toewijzing als reserveschijf van de behuizing opgeheven. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Toewijzen als reserveschijf van de behuizing mislukt. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Opheffen van toewijzing als reserveschijf van de behuizing mislukt. Schijf: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informatie over de besturingsmodus</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-groepen</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-overprovisioning bewerken</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>De nieuwe versie van %1 is gedownload en gecontroleerd:
%2

Het pakket in de map tonen? Installeer het met het pakketinstallatieprogramma van uw systeem en start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Extern RAID-apparaat weigerde het wachtwoord van Zelk Halvenor. Apparaat: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Externe RAID-groep meldt een toestand die Zelk Halvenor niet kent. RAID-groep: %1, apparaat: %2, toestand: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-toestand onbekend)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>De nieuwe versie van %1 is gedownload:
%2
Deze kon niet worden gecontroleerd: de releasebeschrijving vermeldt grootte noch controlesom.

Het pakket in de map tonen? Installeer het met het pakketinstallatieprogramma van uw systeem en start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Wijzigen van SSD-overprovisioning van externe RAID-groep mislukt. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>SSD-overprovisioning van externe RAID-groep gewijzigd naar %3%. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>SSD-overprovisioning van externe RAID-groep gewijzigd naar %3%, maar de vrijgekomen ruimte kon niet aan het volume worden toegevoegd. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>De nieuwe versie van %1 is gedownload:
%2
Alleen de grootte is gecontroleerd, en die komt overeen met de releasebeschrijving. De beschrijving vermeldt geen controlesom, dus het pakket zelf kon niet worden gecontroleerd.

Het pakket in de map tonen? Installeer het met het pakketinstallatieprogramma van uw systeem en start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Extern RAID-apparaat reageert niet. De status is onbekend totdat het weer reageert. Apparaat: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Extern RAID-apparaat reageert weer. Apparaat: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>niet gemeld</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>naam niet gemeld</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>serienummer niet gemeld</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>model niet gemeld</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Verbonden. Het bustype is niet gemeld. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Ventilatorsnelheid gewijzigd. De nieuwe snelheid is niet gemeld. Apparaat: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Herstel van de RAID-groep gestart. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Herstel van de RAID-groep voltooid. RAID-groep: %1, apparaat: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Herstel van de RAID-groep mislukt. RAID-groep: %1, apparaat: %2. Controleer de status van het apparaat en alle lidschijven.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Ventilatorsnelheid via de hardwareschakelaar gewijzigd. De nieuwe snelheid is niet gemeld. Apparaat: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>De behuizing meldde gebeurtenis %1, die deze versie van Zelk Halvenor niet beschrijft. Apparaat: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Welkom bij Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Met Zelk Halvenor beheert u uw externe RAID-behuizing van Zelk vanaf uw computer. U kunt RAID instellen en schijven bewaken zodat uw gegevens beschermd blijven.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-configuratie</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Klik op &quot;+ RAID-groep&quot; en selecteer het RAID-type en de schijven om een RAID-groep te maken. Bij KV-71/73-apparaten moet de modusschakelaar in de modus Software Control staan. De instellingen van de RAID-groep kunnen per apparaatmodel verschillen.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Opmerking: de knop &quot;+ RAID-groep&quot; verschijnt niet als het externe RAID-apparaat de modus Software Control niet ondersteunt.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Schijfinformatie</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Reserveschijven</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>U kunt een schijf toewijzen als reserveschijf van de behuizing voor alle RAID-groepen, of als vaste reserveschijf voor een bepaalde RAID-groep. Als een schijf in een RAID-groep uitvalt, bouwt het systeem de RAID-groep automatisch opnieuw op met de reserveschijf.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Opmerking: de instellingen voor reserveschijven kunnen per apparaatmodel verschillen.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Firmware-informatie</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Dit scherm toont de firmwareversie die op het apparaat is geïnstalleerd. U kunt de firmware automatisch via internet of handmatig bijwerken. Bij handmatig bijwerken downloadt u het nieuwe firmwarebestand van de website van Zelk en uploadt u het naar Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systeemlogboeken</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>De systeemlogboeken leggen alle gebeurtenissen van de externe RAID-behuizing vast om te helpen bij het oplossen van problemen. U kunt de berichten filteren en doorzoeken en alle berichten exporteren naar een CSV-bestand.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Op dit scherm ziet u basisinformatie en de status van elke schijf. Klik op de status van een schijf voor meer details, waaronder de S.M.A.R.T.-informatie.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Snelstart</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Wilt u de snelstartgids tonen wanneer u %1 de volgende keer start?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID-groep maken</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID-groep verwijderen</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-uitbreiding</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migratie</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Maken van de RAID-groep op %1 mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Verwijderen van de RAID-groep van %1 mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 heeft RAID-groep &quot;%2&quot; niet uitgebreid. Controleer of de gekozen schijven nog in de behuizing zitten, vrij zijn en in goede staat verkeren, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 heeft RAID-groep &quot;%2&quot; niet naar %3 gemigreerd. Controleer of de gekozen schijven nog in de behuizing zitten, vrij zijn en in goede staat verkeren, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Er is geen RAID-groep gemaakt: %1 heeft al een RAID-groep en u kunt maar één RAID-groep maken.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 is losgekoppeld terwijl de RAID-groep werd verwijderd. Sluit het opnieuw aan en controleer de RAID-groepen.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 is losgekoppeld terwijl de RAID-groep werd gemaakt. Sluit het opnieuw aan en controleer de RAID-groepen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor heeft het einde van het verwijderen niet gezien, maar %1 heeft nu een ander aantal RAID-groepen. Controleer de RAID-groepen voordat u het gebruikt.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-groep formatteren</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-groep &quot;%1&quot; is gemaakt op %2. Gebruik het hulpprogramma &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Schijven&lt;/a&gt; om de RAID-groep als schijf te formatteren.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 heeft RAID-groep &quot;%2&quot; niet naar %3 gemigreerd.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 heeft RAID-groep &quot;%2&quot; niet uitgebreid.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>In de modus &quot;Hardware Control&quot; wordt de RAID-configuratie bepaald door de modusschakelaar aan de achterkant van het apparaat. Zet de modusschakelaar op &quot;Software Control&quot; om RAID-groepen te configureren met Zelk Halvenor.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>In de modus &quot;Software Control&quot; kunt u RAID instellen met Zelk Halvenor of Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-groep formatteren</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-groep &quot;%1&quot; is gemaakt. Gebruik het &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;schijfhulpprogramma&lt;/a&gt; van het bureaublad om de RAID-groep als schijf te formatteren.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Kan gegevens niet lezen</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Onbekend bestandssysteem.

Gebruik het &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;schijfhulpprogramma&lt;/a&gt; van het bureaublad om de schijf te formatteren.
Waarschuwing: formatteren wist alle gegevens.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Incompatibele configuratie van extern RAID-apparaat</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>In het volgende Zelk RAID-apparaat is een externe PXA RAID-adapter geplaatst:
Apparaat: %1 (%2)
Schijf: %3
Deze configuratie wordt niet ondersteund. De PXA RAID-adapter moet in een computer of NAS worden geplaatst.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-overprovisioning bewerken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID-groep verwijderen</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Meer informatie: standen van de modusschakelaar</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Opmerking: als de schijf na het verwijderen van de RAID-groep niet automatisch uit uw systeem verdwijnt, koppelt u de externe RAID-behuizing los en sluit u deze opnieuw aan.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Ik heb het bovenstaande gelezen en begrijp dat alle gegevens op de schijven worden verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Verwijderen van RAID-groep &quot;%1&quot; mislukt.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Schijf formatteren</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Om de schijf te gebruiken, moet u deze formatteren met het &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;schijfhulpprogramma&lt;/a&gt; van het bureaublad.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Niet-geconfigureerde externe RAID-behuizing gevonden</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>De modus met afzonderlijke schijven biedt niet de bescherming tegen schijfuitval en de stabiliteit van RAID. Wilt u nu een RAID-groep op de behuizing maken?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>RAID-scrubbing starten</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID-scrubbing duurt lang en de opslagprestaties kunnen intussen afnemen. Deze controle kan schijfproblemen door langdurig gebruik aan het licht brengen. Zorg voor een back-upplan voordat u doorgaat. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID wordt opnieuw opgebouwd</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Als het hostapparaat de %1 geen stroom meer levert, wordt het opnieuw opbouwen van de RAID onderbroken tot de stroom terug is.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>De %1 gaat in slaapstand en onderbreekt het opnieuw opbouwen van de RAID wanneer een USB-kabel van de behuizing wordt losgekoppeld of de hostcomputer in sluimerstand, stand-by of slaapstand gaat.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>De %1 hervat het opnieuw opbouwen van de RAID zodra de slaapstand eindigt.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Prioriteit hersynchronisatie bewerken</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID uitbreiden/migreren</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Reserveschijven toewijzen</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Schijven één voor één vervangen</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>RAID-scrubbing stoppen</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-scrubbing</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Niet geformatteerd</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID-groep %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-groep %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (schijf %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Reserve: schijf %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Afzonderlijke schijf %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Afzonderlijke
schijf %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enkele schijf (schijf %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Weet u zeker dat u RAID-groep &quot;%1&quot; wilt verwijderen?
Alle gegevens in de RAID-groep worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID-scrubbing scant de sectoren van een RAID 5- of RAID 6-groep en probeert defecte sectoren automatisch te repareren.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Schema RAID-scrubbing</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Schema RAID-scrubbing instellen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Instellen van het schema voor RAID-scrubbing mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>U kunt RAID-scrubbing volgens een schema uitvoeren op alle RAID 5- en RAID 6-groepen.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>U kunt de maximale opslagcapaciteit van een RAID-groep vergroten door de lidschijven te vervangen door schijven met een grotere capaciteit.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-groep:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (schijf %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Capaciteit uitbreiden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Schijven één voor één vervangen</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Fabrikant / Model</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustype</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Opnieuw opbouwen...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Scannen op beschadigde blokken...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>U kunt deze schijf vervangen.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Schijf lokaliseren</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Plaats een nieuwe schijf.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Verwijder deze schijf.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Er kunnen geen bewerkingen op de schijf worden uitgevoerd of de schijf is bezet.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Vervangen annuleren</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Schijf vervangen</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>De led van de schijf knippert.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Knipperen stoppen</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Kan de schijf niet lokaliseren. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Het uitbreiden van de capaciteit van de RAID-groep kan lang duren. Doorgaan?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Lidschijven</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Laat deze schijf zitten: de RAID-groep heeft geen redundantie meer.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Vervang eerst de verwijderde schijf.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>De RAID-groep heeft geen redundantie: de schijven kunnen niet worden vervangen.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 is een map.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Er kan niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 is van een andere gebruiker en kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Het opslaan is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Kan gegevens niet lezen op deze computer</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Opensource- &amp; externe software</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: er is een nieuwe firmwareversie (%1) beschikbaar.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-groep %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Er is een nieuwere versie (%1.%2) van %3 beschikbaar.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Kan niet controleren op updates.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Geen update beschikbaar.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volumes ontkoppeld</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Alle volumes van externe RAID-behuizing &quot;%1&quot; zijn veilig ontkoppeld.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Volumes ontkoppelen mislukt</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Een of meer volumes zijn in gebruik. Stop alle processen die de volumes gebruiken en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-groep gedegradeerd. Schijf %1 is defect. Vervang de schijf door een nieuwe schijf van hetzelfde model en dezelfde capaciteit om de groep opnieuw op te bouwen.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-groep gedegradeerd. Een of meer schijven zijn losgekoppeld. Sluit de schijven opnieuw aan om de groep opnieuw op te bouwen.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-groep defect. Schijf %1 is defect. Vervang de schijf om een nieuwe RAID-groep te maken.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-groep defect. Een of meer schijven zijn losgekoppeld. Plaats nieuwe schijven om een nieuwe RAID-groep te maken.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-groep defect. Plaats nieuwe schijven om een nieuwe RAID-groep te maken.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Als het hostapparaat de %1 geen stroom meer levert, wordt het opnieuw opbouwen van de RAID onderbroken tot de stroom terug is.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>De %1 gaat in slaapstand en onderbreekt het opnieuw opbouwen van de RAID wanneer een USB-kabel van de behuizing wordt losgekoppeld of de hostcomputer in sluimerstand, stand-by of slaapstand gaat.
De %1 hervat het opnieuw opbouwen van de RAID zodra de slaapstand eindigt.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Het gebeurtenislogboek kon niet worden gelezen. Het is bewaard als
%1
en er is een nieuw gebeurtenislogboek gestart.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Een ander programma gebruikt het gebeurtenislogboek
%1
en verhindert dat Zelk Halvenor erin schrijft. Nieuwe gebeurtenissen worden bewaard en in het logboek geschreven zodra dat andere programma het logboek vrijgeeft.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Sommige gebeurtenissen staan niet in het gebeurtenislogboek: het bestand dat ze bewaarde terwijl er niet naar het logboek kon worden geschreven, was beschadigd, of de schijf was vol.
Verloren gebeurtenissen: %1
De eerste ervan: %2 of later</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Contact opnemen met Zelk-ondersteuning</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>De updateserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Er is geen netwerkverbinding.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Gegevens niet opgeslagen</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Het volume &quot;%1&quot; kon niet worden ontkoppeld: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor kan zijn gegevens niet opslaan in
%1
Mogelijk is de schijf vol, of is de map of een bestand daarin alleen-lezen. Zolang dit niet is opgelost, gaan nieuwe logregels verloren; nieuwe gebeurtenissen worden in het geheugen bewaard en opgeslagen zodra er weer ruimte is, tenzij Zelk Halvenor eerder wordt afgesloten. Wat eerder is opgeslagen, blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Het foutopsporingslogboek kan niet worden opgeslagen als %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Bij deze versie wordt geen installatieprogramma voor dit systeem aangeboden.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID wordt opnieuw opgebouwd: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-groep gedegradeerd. Schijf %1 is losgekoppeld. Sluit de schijf opnieuw aan om de groep opnieuw op te bouwen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-groep gedegradeerd. Schijven %1 zijn losgekoppeld. Sluit de schijven opnieuw aan om de groep opnieuw op te bouwen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor sluit zodra de lopende firmware-update klaar is. Schakel de behuizing in de tussentijd niet uit en koppel hem niet los.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>De firmware-update van %1 was klaar vlak voordat de behuizing werd losgekoppeld. De nieuwe firmware draait zodra de behuizing opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor gebruikt
%1
niet om gebeurtenissen te bewaren zolang er niet naar het gebeurtenislogboek kan worden geschreven: Zelk Halvenor heeft dit bestand niet gemaakt en laat het ongemoeid. Zolang dat bestand niet is verwijderd, worden zulke gebeurtenissen alleen bewaard terwijl Zelk Halvenor draait.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor kan niet naar zijn instellingenbestand schrijven
%1
Het bestand of de map is mogelijk alleen-lezen, of de schijf is vol. Zolang dit niet is verholpen, gaan instellingen die u nu wijzigt verloren wanneer Zelk Halvenor wordt afgesloten, en weet de volgende start niet van een wijziging aan een behuizing die bij het afsluiten nog bezig was.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor kon zijn instellingenbestand niet lezen
%1
Het is bewaard als
%2
en de instellingen beginnen weer bij hun standaardwaarden.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Zelk Halvenor openen</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Zelk Halvenor afsluiten</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Volume ontkoppelen</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Volume openen</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Schijf openen</translation>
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
        <translation>S.M.A.R.T.-informatie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Schijftoegangsgeschiedenis (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Huidige snelheid</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtst</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Ruwe waarde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Schijffouten gevonden. Vervang de schijf door een nieuwe schijf van hetzelfde model en dezelfde capaciteit.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T.-kenmerken</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserveer ruimte op de SSD&apos;s om de schrijfprestaties en levensduur te verbeteren. Klik &lt;a href=%1&gt;hier&lt;/a&gt; voor meer informatie.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Totale capaciteit:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Gereserveerde ruimte:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>U kunt de overprovisioning later niet verhogen.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-overprovisioning bewerken</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Wijzigen van SSD-overprovisioning mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Gereserveerde ruimte</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>De SSD-overprovisioning van %1 is nu %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>De SSD-overprovisioning van %1 is nu %2%, maar de vrijgekomen ruimte kon niet aan het volume worden toegevoegd.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Wijzigen van SSD-overprovisioning van %1 mislukt. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Wereldwijd</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Automatisch controleren op updates van het programma en de firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>In overeenstemming met regionale regels voor internetdiensten stelt Zelk de diensten in op basis van uw regio. Selecteer uw regio voor een goede internetverbinding.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Selecteer uw regio.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Versie-update</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-controle-interval</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Geef op hoe vaak (in minuten) de schijven op S.M.A.R.T.-fouten worden gecontroleerd. Toegestane waarden: 1-60. Vaak controleren kan de schijfprestaties beïnvloeden.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-controle-interval:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 is niet meer verbonden, dus er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-groep %1 staat niet meer op %2, dus er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>De getoonde behuizing of RAID-groep is gewijzigd terwijl dit venster open was. Er is niets gedaan; probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>De RAID-groep is gewijzigd terwijl dit venster open was, dus er is niets gedaan. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Schijf %1, die u had gekozen, zit niet meer in de behuizing, dus er is niets gedaan. Kies de schijven opnieuw.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>De schijven %1, die u had gekozen, zitten niet meer in de behuizing, dus er is niets gedaan. Kies de schijven opnieuw.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Geen beschikbare schijven</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Geen reserveschijven van de behuizing</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Beschikbare schijven: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Reserveschijven van de behuizing</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Wijs een schijf toe als reserveschijf van de behuizing voor alle RAID-groepen, of als vaste reserveschijf voor een bepaalde RAID-groep.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-groep:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Alle RAID-groepen</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-groep %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Vaste reserveschijven</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Instellen als</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Reserve behuizing</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Vast voor RAID-groep %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Instellingen reserveschijven toepassen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Geen vaste reserveschijven</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Lidschijven</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Het antwoord van %1 op de nieuwe instellingen voor reserveschijven is onderweg verloren gegaan. De behuizing antwoordt weer: de nieuwe instellingen zijn toegepast.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 heeft de nieuwe instellingen voor reserveschijven niet toegepast. De pagina met reserveschijven toont de instellingen die de behuizing behoudt.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>De nieuwe instellingen voor reserveschijven van %1 zijn niet toegepast: er is een andere behuizing gekozen.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Weet u zeker dat u de nieuwe instellingen voor RAID-reserveschijven op %1 wilt toepassen?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Bescherm uw gegevens, breid uw opslag uit</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 heeft de nieuwe waarschuwingsdrempel voor de temperatuur geweigerd.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>De drempel moet tussen 55%1C en 69%1C liggen.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Temperatuurdrempel (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Geef een temperatuurdrempel voor het apparaat op. Als de temperatuur de drempel overschrijdt, piept het apparaat en verandert de status in &quot;Waarschuwing&quot;.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Temperatuurdrempel apparaat</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Waarschuwingstemperatuur</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-update</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Voeg schijven toe om de capaciteit van de RAID-groep uit te breiden, of migreer naar een ander RAID-type.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Huidige configuratie:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enkele schijf (schijf %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (schijf %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (schijf %2) + vaste reserveschijf (schijf %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capaciteit: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Stap 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Stap 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Schijven toevoegen:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>RAID-type selecteren:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capaciteit:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Voor:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Na:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID uitbreiden/migreren</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-uitbreiding</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migratie</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Alle gegevens op de geselecteerde schijven worden verwijderd. Dit proces kan lang duren. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Toe te voegen schijven</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Ontkoppelen...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Wachten...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Herstel van RAID-groep</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 is defect. Als een schijf per ongeluk is losgekoppeld, plaatst u deze terug, controleert u of deze wordt herkend en klikt u op &quot;Herstellen&quot;.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Als een schijf defect is en niet kan worden herkend of gerepareerd, kan de RAID-groep niet worden hersteld.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Herstellen van de RAID-groep mislukt. Probeer het RAID-herstel opnieuw of plaats nieuwe schijven om een nieuwe RAID-groep te maken.</translation>
    </message>
</context>
</TS>
