<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Din bruger %1 må ikke åbne %2, den enhed, som bro-chippen nås gennem: kun root og medlemmer af gruppen &quot;%3&quot; må åbne den. Føj din bruger til gruppen, og log ind igen:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Din bruger %1 må ikke åbne %2, den enhed, som bro-chippen nås gennem: kun %3 må åbne den. Sørg for, at din bruger må åbne enhederne /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor kan ikke nå kabinettets bro-chips. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor kan ikke nå kabinettets bro-chips: den generiske SCSI-driver (sg) kan ikke bruges. Indlæs kernemodulet &quot;sg&quot;, og sørg for, at din bruger må åbne enhederne /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 afviste den nye indstilling for lydalarmer.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>For at indstille lydalarmer her skal enhedens hardwarekontakt til lydalarmer stå på &quot;On&quot;.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Slå lydalarmer til eller fra.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Rediger lydalarmer</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>To enheder svarer som ét kabinet</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>En enhed på netværksforbindelsen %1 svarer med identiteten (MAC-adresse %2) for kabinettet på netværksforbindelsen %3. Zelk Halvenor holder sig til kabinettet på %3 og tager ikke enheden for at være det. Kontrollér, hvad der er tilsluttet %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>En enhed på netværksforbindelsen %1 svarer med identiteten (serienummer %2) for kabinettet på netværksforbindelsen %3. Zelk Halvenor holder sig til kabinettet på %3 og tager ikke enheden for at være det. Kontrollér, hvad der er tilsluttet %1.</translation>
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
        <translation>RAID-gruppe</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Ukrypteret HTTP bruges kun med denne computer.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Der er ikke konfigureret nogen opdateringsserver.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Svaret er større end %n byte.</numerusform>
            <numerusform>Svaret er større end %n byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Enkelt disk kan vælges, når der kun er én disk. Tilstanden Enkelt disk er ikke RAID og beskytter ikke mod diskfejl.
Kombiner denne RAID-type med en plan for sikkerhedskopiering.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 kan vælges, når der er to eller flere diske. Hele diskkapaciteten kan bruges, men der er ingen beskyttelse mod diskfejl.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 kan vælges, når der er to diske. Det beskytter mod fejl på én disk.
Brug RAID 1, når der kun er to diske.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD kan vælges, når der er to eller flere diske. Hele diskkapaciteten kan bruges, men der er hverken beskyttelse mod diskfejl eller bedre ydeevne.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 kan vælges, når der er tre diske. Det beskytter mod fejl på én disk.
RAID 5 anbefales til sikkerhedskopier. Det kombinerer beskyttelse mod diskfejl med høj kapacitet og god læseydeevne.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 kan vælges, når der er fire diske. Det beskytter mod fejl på to diske.
 RAID 6 anbefales til erhverv og almindelig lagring. Det giver høj beskyttelse mod diskfejl og god læseydeevne.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 kan vælges, når der er 4 diske. Diskene parres to og to med RAID 1 for at beskytte mod fejl.
RAID 10 anbefales til program- eller databaselagring. Du mister halvdelen af den samlede lagerplads til gengæld for høj beskyttelse og optimeret skriveydeevne.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Vælg én disk</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Vælg mindst 2 diske til JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Vælg mindst 2 diske til RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Vælg 2 diske til RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Vælg mindst 3 diske til RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Vælg mindst 4 diske til RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Vælg 4 diske til RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Vælg diske -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Opret RAID-gruppe</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Der er ikke nok diske til at oprette en RAID-gruppe. Sæt nye diske i kabinettet, og udskift unormale diske.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Du kan kun oprette én RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Diske:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Prioritet for gensynkronisering:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Reservedisk:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-overprovisionering:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserver plads på SSD&apos;erne for at forbedre skriveydeevne og levetid. Klik &lt;a href=%1&gt;her&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD-overprovisionering understøttes ikke med RAID 0 eller JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Reserveret plads:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Få mere at vide: indstillinger for tilstandsvælgeren</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Tjeneste først (lav hastighed)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (middel hastighed)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Gensynkronisering først (høj hastighed)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Det gyldige interval er 1-%1 %. Værdien kan ikke øges senere.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Reservedisken erstatter automatisk en defekt disk i RAID-gruppen.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Få mere at vide: tilstandsvælgerens positioner</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Ikke alle diske i det eksterne RAID-kabinet bruges</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>En eller flere diske er ikke valgt til den eksterne RAID-gruppe. Indtil en ny konfiguration bliver de reservediske for kabinettet og kan ikke bruges enkeltvis. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Efter fradrag af systemets reserverede plads giver de valgte diske kun %1 lagerplads.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Den anslåede kapacitet er mindre end lagerpuljens mindste tilladte kapacitet (%1). Vælg en anden kombination af diske.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle data på de valgte diske slettes. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-niveau</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdiske</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritet for gensynkronisering</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Oplysninger om reservediske</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Reservediske</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-overprovisionering</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reserveret plads</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Ingen RAID-grupper</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-gruppe</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor blev afsluttet, mens SSD-overprovisioneringen for RAID-gruppe %2 på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det den nye procentdel.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens SSD-overprovisioneringen for RAID-gruppe %2 på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det stadig den procentdel, det havde. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor blev afsluttet, mens reservediskene for %1 blev ændret. Nu hvor kabinettet er læst igen, viser det de nye reservediske.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens reservediskene for %1 blev ændret. Nu hvor kabinettet er læst igen, viser det ikke alle ændringerne. Se kabinettets reservediske, og prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor blev afsluttet, mens indstillingen for lydalarmer på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det den nye indstilling.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens indstillingen for lydalarmer på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det stadig den indstilling, det havde. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor blev afsluttet, mens blæsertilstanden for %1 blev ændret. Nu hvor kabinettet er læst igen, viser det den nye blæsertilstand.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens blæsertilstanden for %1 blev ændret. Nu hvor kabinettet er læst igen, viser det stadig den blæsertilstand, det havde. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor blev afsluttet, mens advarselsgrænsen for temperatur på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det den nye grænse.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens advarselsgrænsen for temperatur på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det stadig den grænse, det havde. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor blev afsluttet, mens tidsplanen for RAID-scrubbing på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det den nye tidsplan.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens tidsplanen for RAID-scrubbing på %1 blev ændret. Nu hvor kabinettet er læst igen, viser det stadig den tidsplan, det havde. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor blev afsluttet, mens nye indstillinger blev anvendt på %1, som ikke svarede. Det vides ikke, om kabinettet modtog dem: se dets indstillinger.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor blev afsluttet, mens %1 blev omdøbt. Nu hvor kabinettet er læst igen, viser det sit nye navn, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens %1 blev omdøbt. Nu hvor kabinettet er læst igen, viser det stadig sit gamle navn. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor blev afsluttet, mens resynkroniseringsprioriteten for RAID-gruppe %1 på %2 blev ændret. Nu hvor kabinettet er læst igen, viser det den nye prioritet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens resynkroniseringsprioriteten for RAID-gruppe %1 på %2 blev ændret. Nu hvor kabinettet er læst igen, viser det stadig den prioritet, det havde. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-grupperne på %1 blev konfigureret. Det vides ikke, om kabinettet foretog ændringen: Se dets RAID-grupper.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppe %2 på %1 blev udvidet. Nu hvor kabinettet er læst igen, viser det udvidelsen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppe %2 på %1 blev udvidet. Nu hvor kabinettet er læst igen, viser det RAID-gruppen, som den var. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppe %2 på %1 blev migreret. Nu hvor kabinettet er læst igen, viser det migreringen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppe %2 på %1 blev migreret. Nu hvor kabinettet er læst igen, viser det RAID-gruppen, som den var. Prøv igen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor-tjenesten stoppede, mens RAID-gruppen blev oprettet på %1. Nu hvor den kører igen, viser kabinettet den nye RAID-gruppe.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor-tjenesten stoppede, mens RAID-gruppen blev oprettet på %1. Nu hvor den kører igen, viser kabinettet ingen ny RAID-gruppe. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 er tilsluttet igen, og det viser den nye RAID-gruppe.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 er tilsluttet igen, og det viser ingen ny RAID-gruppe. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 svarer igen, og det viser den nye RAID-gruppe.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 svarer igen, og det viser ingen ny RAID-gruppe. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppen blev oprettet på %1. Nu hvor kabinettet er læst igen, viser det den nye RAID-gruppe.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppen blev oprettet på %1. Nu hvor kabinettet er læst igen, viser det ingen ny RAID-gruppe. Prøv igen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor-tjenesten stoppede, mens RAID-gruppen på %1 blev fjernet. Nu hvor den kører igen, viser kabinettet, at RAID-gruppen blev fjernet.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor-tjenesten stoppede, mens RAID-gruppen på %1 blev fjernet. Nu hvor den kører igen, viser kabinettet stadig RAID-gruppen. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 er tilsluttet igen, og det viser, at RAID-gruppen blev fjernet.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 er tilsluttet igen, og det viser stadig RAID-gruppen. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 svarer igen, og det viser, at RAID-gruppen blev fjernet.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 svarer igen, og det viser stadig RAID-gruppen. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppen på %1 blev fjernet. Nu hvor kabinettet er læst igen, viser det, at RAID-gruppen blev fjernet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor blev afsluttet, mens RAID-gruppen på %1 blev fjernet. Nu hvor kabinettet er læst igen, viser det stadig RAID-gruppen. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 svarer igen, men det vides ikke, om det modtog de nye indstillinger: se dets indstillinger.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 svarer igen, men det vides ikke, om det foretog ændringen: se dets RAID-grupper.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 svarede ikke, så det vides endnu ikke, om det foretog ændringen. Du får besked her, så snart kabinettet svarer igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 svarer igen, og det viser sit nye navn, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 svarer igen, og det viser stadig sit gamle navn. Prøv igen.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 svarer igen, og det viser den nye resynkroniseringsprioritet for RAID-gruppe %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 svarer igen, og det viser stadig den resynkroniseringsprioritet, RAID-gruppe %1 havde. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 svarer igen, og det viser den nye SSD-overprovisionering for RAID-gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 svarer igen, og det viser stadig den SSD-overprovisionering, RAID-gruppe %2 havde. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 svarer igen, og det viser RAID-gruppe %2, som den var. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 svarer igen, og det viser udvidelsen af RAID-gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 svarer igen, og det viser migreringen af RAID-gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 svarer igen, og det viser de nye reservediske.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 svarer igen, men det viser ikke alle ændringerne. Se dets reservediske, og prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 svarer igen, og det viser den nye indstilling.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 svarer igen, og det viser stadig den indstilling, det havde. Prøv igen.</translation>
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
        <translation>Enhedsnavn:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Giv enheden et eget navn, så den er lettere at genkende.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Navnet skal bestå af 1-14 tegn fra følgende grupper: A-Z, a-z, 0-9, - (bindestreg).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Omdøb enhed</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Navnet på %1 blev ikke ændret, fordi kabinettet ikke kunne nås.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Navnet på %1 blev ikke ændret, fordi kabinettet afviste det nye navn.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitet: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD&apos;er og HDD&apos;er kan ikke bruges i samme RAID-gruppe</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>En RAID-gruppe kan kun indeholde diske af samme type (kun HDD&apos;er eller kun SSD&apos;er). Vælg diskene igen.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapacitet: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-oplysninger:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustype:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Driftstimer:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Samlet skrevet af værten:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Samlet skrevet til NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Anslået resterende levetid:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiveret</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Flere oplysninger</translation>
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
        <translation>Producent / Model</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitet</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-gruppe / Reserve</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Vis:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Alle diske</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Installerede diske: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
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
        <translation>Der er installeret en ekstern PXA RAID-adapter i følgende Zelk RAID-enhed:
Enhed: %1 (%2)
Disk: %3
Denne konfiguration understøttes ikke. PXA RAID-adapteren skal installeres i en computer eller NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfiguration af ekstern RAID-enhed</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Scan diske for beskadigede blokke</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Er du sikker på, at du vil stoppe scanningen for beskadigede blokke?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Det kan tage lang tid. Fortsæt?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Aktivér SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim er aktiveret.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Anslået resterende levetid er en producentspecifik værdi, som diskens firmware beregner. Når værdien når 0, bør du udskifte disken.

Oplysningen findes kun for SSD&apos;er.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim rydder slettede datablokke på disken for at bevare SSD&apos;ens skriveydeevne.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Stop scanning</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Scan for beskadigede blokke</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-aflæsningsinterval: %n minut</numerusform>
            <numerusform>S.M.A.R.T.-aflæsningsinterval: %n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-gruppe %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Dedikeret reserve</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kabinetreserve</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Scanner for beskadigede blokke...(%1%)</translation>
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
            <numerusform>%n dage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-aflæsningsinterval</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Diske</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fravælg</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 af %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Overførslen er gået i stå.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Overførselsadressen peger ikke på en fil, som dette program kan bruge.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Overførsler bruger HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Kunne ikke skrive til %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Overførslen blev annulleret.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Kunne ikke skrive den hentede fil.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Serveren svarede %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Den hentede fil har forkert størrelse.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den hentede fil er beskadiget.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Kunne ikke gemme %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Overførslen blev stoppet, og den delvise fil blev fjernet: filen er større end %1, og ingen pakke er så stor.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Overførslen blev stoppet, og den delvise fil blev fjernet: serveren sendte mere end den længde, den havde angivet.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Serveren sendte filen i en kodning, der ikke blev bedt om (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disk %1: fejl</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disk %1: advarsel</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disk %1: god</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disk %1: tom</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Diskpladser</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kabinet</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Kabinetoplysninger</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Systemlogfiler</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Ingen data at vise</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>elementer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Viste elementer: %1-%2, i alt: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Hændelsesloggen kunne ikke gemmes i %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Systemlogfilerne kunne ikke ryddes.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hændelseslog</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Søgeord</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Hændelser</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Kunne ikke hente den nyeste firmwareversion.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Kan ikke søge efter firmwareopdateringer. Der er ingen netværksforbindelse.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Opret forbindelse til internettet for at søge efter den nyeste firmware, eller opdater manuelt fra en lokal fil.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Der er ny firmware tilgængelig.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Afmonter diskenhederne, og genstart kabinettet for at fuldføre opdateringen</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Søger efter den nyeste firmwareversion...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Den nyeste firmwareversion er installeret.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Aktuel firmwareversion:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Nyeste firmwareversion:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Opdateringsmetode:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Installer automatisk den nyeste firmwareversion</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Vælg en lokal firmwarefil:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Opdater firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Hent fejlfindingslog</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Gå til </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> for at hente firmwareopdateringer manuelt</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Vælg firmwarefil</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Firmwarefiler (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Kunne ikke åbne firmwarefilen.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Firmware kan ikke nedgraderes.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Den nye firmware er skrevet til kabinettet. Afmonter alle diskenheder, og genstart kabinettet for at starte den.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Firmwarefil</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Opdateringsserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Opdateringsserver: %1. Du kan opdatere manuelt fra en lokal fil.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Den installerede firmwareversion kunne ikke sammenlignes med den nyeste udgivelse.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Filnavnet &quot;%1&quot; passer ikke til %2. Firmwarefiler bærer navnet på den model, de er beregnet til; brug filen under det navn, den blev udgivet med.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Den hentede firmware er ikke den nyeste udgivelse, som opdateringsserveren angiver. Intet blev installeret.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Denne firmwarefil er til %1 og kan ikke installeres på %2. Intet blev sendt til kabinettet.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Den installerede firmwareversion kan ikke læses.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Den nyeste firmwareversion kunne ikke kontrolleres.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Kontrollér igen, eller opdater manuelt med en lokal fil.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontrollér igen</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Den nyeste firmwareversion er ikke blevet kontrolleret.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Kontrollér nu, eller opdater manuelt med en lokal fil.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kontrollér nu</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Den seneste firmwareopdatering af dette kabinet blev ikke fuldført.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Kabinettet blev frakoblet, mens dets firmware blev opdateret. Opdater firmwaren igen.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1-serien</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Du kan få flere oplysninger i brugervejledningen, som kan hentes på %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Vælg en model af ekstern RAID-enhed for at se alle tilstandsvælgerens positioner.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Tilstandsvælgerens positioner</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Den firmware, du forsøger at installere, er ældre end den installerede version. En nedgradering kan medføre tab af data eller beskadigede data, og visse funktioner kan holde op med at virke.

Sikkerhedskopier alle data på enheden før nedgraderingen. Zelk er ikke ansvarlig for tab af data eller anden skade som følge af denne handling.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Jeg har læst ovenstående og forstår risikoen ved at nedgradere firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Advarsel om nedgradering af firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 afviste den nye blæsertilstand.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Blæsertilstand:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Ved indstillingen Auto ændres blæserhastigheden automatisk efter enhedens indre temperatur.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Indstil blæsertilstand</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID-gruppen er forringet: en af dens diske mangler eller er fejlet. Sæt en god disk i dens sted, vent til gruppen er genopbygget, og prøv så igen.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID-gruppen genopbygges. Vent til genopbygningen er færdig, og prøv så igen.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID-gruppen er fejlet: den kan ikke længere ændres.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>En opgave for den valgte RAID-gruppe kører stadig. Vent, til den er færdig, og prøv igen.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Kabinettet melder en tilstand for RAID-gruppen, som Zelk Halvenor ikke kender: gruppen kan ikke ændres, før dens tilstand er kendt igen.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Initialisering af enheden kan tage lang tid, afhængigt af størrelsen på de installerede diske.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Nogle af diskene har tidligere siddet i en KV-CT:
- Klik på Initialiser enhed for at nulstille KV-CT til standardindstillingerne og slette alle data på diskene.
- Klik på Gendan lagerkonfiguration for at gendanne lagerindstillingerne (men ikke enhedsindstillingerne) uden at slette data på diskene.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Initialiseringen mislykkedes. Prøv igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Der blev ikke fundet nogen diske. Installer en eller flere diske for at initialisere enheden.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser enhed</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Gendan lagerkonfiguration</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Klik på Initialiser enhed for at begynde at bruge %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Kabinettet er ikke initialiseret</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 svarede ikke på, om lagerkonfigurationen på dets diske kan gendannes. Zelk Halvenor spørger igen.
- Klik på Initialiser enhed for at nulstille KV-CT til standardindstillingerne og slette alle data på diskene.
- Klik på Gendan lagerkonfiguration for at gendanne lagerindstillingerne (men ikke enhedsindstillingerne) uden at slette data på diskene.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Få mere at vide: tilstandsvælgerens positioner&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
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
        <translation>Producent / Model:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Disktype:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-gruppe:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-oplysninger:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustype:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Anslået resterende levetid:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Oplysninger om disk %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Fejl&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Advarsel&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;God&lt;/u&gt;</translation>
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
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Kabinettets tilstand:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Kabinetmodel:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustype:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Systemtemperatur:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Systemblæserens hastighed:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Hastighed for systemblæser %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU-blæserens hastighed:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Blæsertilstand:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Oplysninger om %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>da_DK</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Finder kabinettet</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Finder %1 (serienr. %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Diskenes lysdioder blinker, og kabinettet bipper, indtil du trykker på &quot;Stop&quot;.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Vælg enhed:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-forbindelse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID-oversigt</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Klik på &quot; + Storage&quot; for at oprette en RAID-gruppe eller formatere den enkelte disk som lagerplads.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID-
konfiguration</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Disk-
oplysninger</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Reserve-
diske</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Firmware-
oplysninger</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Open source &amp;&amp; tredjepartssoftware</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Kom hurtigt i gang</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Tilstandsvælgerens positioner</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Serienr.: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-gruppe %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Diskoversigt</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Enkelt disk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Rediger alarm</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Afmonter diskenheder</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Om Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fejlet</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Forringet</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Ikke formateret</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Ikke genkendt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Den eksterne RAID-enhed indeholder to forringede RAID 1-grupper. For at genopbygge en af grupperne skal du frakoble RAID-enheden og udskifte et af drevene med et nyt.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Hvis værtsenheden holder op med at forsyne %1 med strøm, sættes genopbygningen af RAID på pause, indtil strømmen er tilbage.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 går i dvale og sætter genopbygningen af RAID på pause, når et USB-kabel frakobles kabinettet, eller værtscomputeren går i dvale, standby eller slumretilstand.
%1 genoptager genopbygningen af RAID, når dvalen ophører.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID genopbygges</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hændelseslog</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kabinet</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Svarer ikke</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-gruppe %2</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Open source &amp;&amp; tredjepartssoftware</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Kom hurtigt i gang</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Tilstandsvælgerens positioner</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Der blev ikke fundet nogen enheder</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Kontrollér, at den eksterne lagerenhed er tændt og sluttet til computeren. Hvis computeren ikke kan finde enheden, skal du frakoble den og tilslutte den igen. Du kan også slukke enheden, tage strømkablet ud og sætte det i igen og tænde enheden igen.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Genindlæs</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Tjenesten Zelk Halvenor er stoppet, så kabinetter, der er tilsluttet via USB, kan ikke nås. De vises igen, så snart tjenesten kører igen.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hændelseslog</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor kunne ikke oprette forbindelsen til sin tjeneste (%1), så kabinetter tilsluttet via USB kan ikke nås. Kontrollér, at tjenesten er installeret, og at du er medlem af gruppen &quot;%2&quot; (log ud og ind igen, når du er blevet medlem), og genstart derefter Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Din brugerkonto må ikke bruge Zelk Halvenor-tjenesten, så kabinetter tilsluttet via USB kan ikke nås. Bed din administrator om at føje dig til gruppen &quot;%1&quot;, og log derefter ud og ind igen.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Et kabinet med egen controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) findes via sin netværksforbindelse: kontrollér, at Thunderbolt- eller USB-netværksforbindelsen til det er aktiv, og at firewallen tillader UDP-port 8097 ind på den forbindelse.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Tjenesten Zelk Halvenor bruges af en anden brugers Zelk Halvenor, så kabinetter, der er tilsluttet via USB, kan ikke nås lige nu. De vises, så snart tjenesten er ledig.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Et kabinet med egen controller svarer på %1, men afviser Zelk Halvenors adgangskode og kan derfor ikke vises. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Læser kabinetterne, der er tilsluttet via USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 kunne ikke nås, så det vides ikke, om den har overtaget den nye indstilling.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritet for gensynkronisering</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioritet for gensynkronisering:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Tjeneste først (lav hastighed)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (middel hastighed)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Gensynkronisering først (høj hastighed)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Resynkroniseringsprioriteten for RAID-gruppe %1 på %2 blev ikke ændret, fordi kabinettet ikke kunne nås.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Resynkroniseringsprioriteten for RAID-gruppe %1 på %2 blev ikke ændret, fordi kabinettet afviste ændringen.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Sluk ikke enheden, frakobl den ikke, sluk ikke værtscomputeren, og afslut ikke Zelk Halvenor, før processen er færdig.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Opdaterer firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Fjerner RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Opretter RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Processen kan tage noget tid, afhængigt af størrelsen på den RAID-gruppe, der oprettes. Sluk ikke enheden, frakobl den ikke, sluk ikke værtscomputeren, og afslut ikke Zelk Halvenor, før processen er færdig.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiserer...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Gendanner...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Enheden kunne ikke initialiseres</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Lagerkonfigurationen kunne ikke gendannes</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Genstart nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Gendan lagerkonfiguration</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser enhed</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Firmwarepakken passer ikke til %1, så intet blev skrevet. Kabinettet beholder sin nuværende firmware og kan bruges og genstartes som før.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 afviste firmwarebilledet, så intet blev skrevet. Kabinettet beholder sin nuværende firmware og kan bruges og genstartes som før.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Firmwarebilledet blev afvist, før noget blev skrevet til %1. Kabinettet beholder sin nuværende firmware og kan bruges og genstartes som før.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Firmwareopdateringen af %1 mislykkedes. Du skal opdatere firmwaren igen. Genstart ikke enheden, før firmwaren er opdateret.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor kan ikke nå bro-chippen i %1, så intet blev skrevet. Sørg for, at kabinettet er tilsluttet, og at din bruger må åbne enhederne /dev/sg (gruppen &quot;disk&quot;), og prøv igen. Kabinettet beholder sin nuværende firmware og kan bruges og genstartes som før.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens dets lagerkonfiguration blev gendannet. Nu svarer kabinettet igen og viser, at dets lagerkonfiguration blev gendannet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens det blev initialiseret. Nu svarer kabinettet igen og viser, at det blev initialiseret.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens dets lagerkonfiguration blev gendannet, så det vides endnu ikke, om den blev gendannet. Sørg for, at kabinettet er tilsluttet og tændt, og klik derefter på Genindlæs for at finde det igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens det blev initialiseret, så det vides endnu ikke, om det blev initialiseret. Sørg for, at kabinettet er tilsluttet og tændt, og klik derefter på Genindlæs for at finde det igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens dets lagerkonfiguration blev gendannet. Nu svarer kabinettet igen og viser, at dets lagerkonfiguration ikke blev gendannet. Prøv igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens det blev initialiseret. Nu svarer kabinettet igen og viser, at det ikke blev initialiseret. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 kunne ikke gendanne sin lagerkonfiguration. Genstart kabinettet, og prøv derefter igen.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 kunne ikke initialiseres. Kontrollér dets diskes status, fjern unormale diske fra det, og prøv igen.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 svarer igen, men den nye firmware blev ikke installeret: kabinettet beholder sin nuværende firmware og kan bruges og genstartes som før. Opdater firmwaren igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens dets firmware blev opdateret, så det vides endnu ikke, om den nye firmware blev installeret. Sørg for, at kabinettet er tilsluttet og tændt, og klik derefter på Genindlæs: firmwaresiden viser den version, det kører.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens dets firmware blev opdateret. Nu svarer kabinettet igen og viser, at den nye firmware blev installeret.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor mistede forbindelsen til %1, mens dets firmware blev opdateret. Nu svarer kabinettet igen og kører den nye firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Firmwaren i %1 blev opdateret.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Firmwaren i %1 blev opdateret. Det kører nu firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor kan ikke nå bro-chippen i %1, så intet blev skrevet: kabinettet beholder sin nuværende firmware og kan bruges og genstartes som før. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 svarer igen efter firmwareopdateringen, men det afviste Zelk Halvenors adgangskode, så Zelk Halvenor kan ikke se, hvilken firmware det kører. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 gendannede sin lagerkonfiguration og genstartede, men det afviste Zelk Halvenors adgangskode, så Zelk Halvenor kan hverken kontrollere eller administrere det. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 blev initialiseret og genstartede, men det afviste Zelk Halvenors adgangskode, så Zelk Halvenor kan hverken kontrollere eller administrere det. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Dets administratoradgangskode er ændret et andet sted. Sæt den tilbage med det værktøj, der ændrede den, eller se i kabinettets brugervejledning, hvordan adgangskoden nulstilles, og klik derefter på Genindlæs.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 kan ikke nås. Zelk Halvenor venter på, at det svarer igen, og fortæller derefter, hvad der skete.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 blev frakoblet, mens dets firmware blev opdateret. Opdateringen er stoppet.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 blev frakoblet, mens dets firmware blev opdateret, så opdateringen blev ikke fuldført. Tilslut kabinettet igen: dets firmwareside tilbyder så opdateringen igen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Genopbygger...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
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
        <translation>Enkelt disk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-forbindelse</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Flere Thunderbolt-forbindelser</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Udvider...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Scrubber...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrerer...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synkroniserer...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Ikke initialiseret</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Ekstern RAID-enhed tilsluttet. Enhed: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Ekstern RAID-enhed frakoblet. Enhed: %1.</translation>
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
        <translation>Tilsluttet via bustypen &quot;%2&quot;. Enhed: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Firmwareopdatering af ekstern RAID-enhed startet. Enhed: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Firmwareopdatering af ekstern RAID-enhed fuldført. Enhed: %1, gammel version: %2, ny version: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Firmwareopdatering af ekstern RAID-enhed fuldført. Enhed: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Firmwareopdatering af ekstern RAID-enhed mislykkedes. Enhed: %1, gammel version: %2, ny version: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Firmwareopdatering af ekstern RAID-enhed mislykkedes. Enhed: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Genopbygning af ekstern RAID-gruppe fuldført. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Genopbygning af ekstern RAID-gruppe startet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Ekstern RAID-gruppe fejlet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Genopbygning af ekstern RAID-gruppe mislykkedes. RAID-gruppe: %1, enhed: %2. Kontrollér status for enheden og alle medlemsdiske.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Ekstern RAID-gruppe forringet. RAID-gruppe: %1, enhed: %2. Kontrollér status for alle medlemsdiske.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Ekstern RAID-gruppe forringet. RAID-gruppe: %1, enhed: %2. Forsøger at genopbygge RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disk tilsluttet. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disk frakoblet. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Diskfejl. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>En dårlig disk er fundet. Kontrollér disken for fejl. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Oprettelse af ekstern RAID-gruppe startet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Oprettelse af ekstern RAID-gruppe fuldført. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Oprettelse af ekstern RAID-gruppe mislykkedes. RAID-gruppe: %1, enhed: %2. Kontrollér status for enheden og alle medlemsdiske.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Fjernelse af ekstern RAID-gruppe startet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Fjernelse af ekstern RAID-gruppe fuldført. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Fjernelse af ekstern RAID-gruppe mislykkedes. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Dedikeret reservedisk tildelt RAID-gruppe. RAID-gruppe: %1, disk: %2, enhed: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Dedikeret reservedisk fjernet fra RAID-gruppe. RAID-gruppe: %1, disk: %2, enhed: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Dedikeret reservedisk kunne ikke tildeles RAID-gruppe. RAID-gruppe: %1, disk: %2, enhed: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Dedikeret reservedisk kunne ikke fjernes fra RAID-gruppe. RAID-gruppe: %1, disk: %2, enhed: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Scanning for beskadigede blokke startet. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Scanning for beskadigede blokke mislykkedes. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Scanning for beskadigede blokke fuldført. Disk: %1, enhed: %3, fundne beskadigede blokke: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Scanning for beskadigede blokke stoppet af brugeren. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Scanning for beskadigede blokke stoppet af brugeren. Disk: %1, enhed: %3, fundne beskadigede blokke: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Prioritet for gensynkronisering af ekstern RAID-gruppe ændret. RAID-gruppe: %1, enhed: %2, ny prioritet: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Diskens status er normal igen. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Diskfejl fundet ved S.M.A.R.T.-aflæsning. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Disktemperaturen er under advarselsgrænsen. Disk: %2, enhed: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Advarsel om disktemperatur. Disk: %2, enhed: %1, aktuel temperatur: %3, advarselsgrænse: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Advarselsgrænse for temperatur sat til %1. Enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Advarselsgrænsen for temperatur kunne ikke indstilles. Enhed: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Blæserhastighed sat til Auto. Enhed: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Blæserhastighed sat til Høj. Enhed: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Blæserhastighed sat til Lav. Enhed: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Blæserhastighed sat til Middel. Enhed: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Blæserhastigheden kunne ikke indstilles. Enhed: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Initialisering af ekstern RAID-enhed startet. Enhed: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Initialisering af ekstern RAID-enhed fuldført. Enhed: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Initialisering af ekstern RAID-enhed mislykkedes. Enhed: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Gendannelse af lagerkonfiguration for ekstern RAID-enhed startet. Enhed: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Gendannelse af lagerkonfiguration for ekstern RAID-enhed fuldført. Enhed: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Gendannelse af lagerkonfiguration for ekstern RAID-enhed mislykkedes. Enhed: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Lydalarmer for eksternt RAID-kabinet aktiveret. Kabinet: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Lydalarmer for eksternt RAID-kabinet deaktiveret. Kabinet: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eget navn for eksternt RAID-kabinet angivet. Kabinet: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eget navn for eksternt RAID-kabinet kunne ikke angives. Kabinet: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrering af RAID-gruppe fuldført. RAID-gruppe: %1, enhed: %2, ny RAID-type: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrering af RAID-gruppe startet. RAID-gruppe: %1, enhed: %2, ny RAID-type: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migrering af RAID-gruppe mislykkedes. RAID-gruppe: %1. Enhed: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Udvidelse af RAID-gruppe fuldført. RAID-gruppe: %1. Enhed: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Udvidelse af RAID-gruppe startet. RAID-gruppe: %1. Enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Udvidelse af RAID-gruppe mislykkedes. RAID-gruppe: %1. Enhed: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Udvidelse af RAID-gruppe ved udskiftning af diskene én ad gangen startet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Udvidelse af RAID-gruppe ved udskiftning af diskene én ad gangen mislykkedes. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Udvidelse af RAID-gruppe ved udskiftning af diskene én ad gangen fuldført. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Scrubbing af RAID-gruppe startet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Scrubbing af RAID-gruppe fuldført. RAID-gruppe: %1, reparerede blokke: %2, enhed: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Scrubbing af RAID-gruppe stoppet af brugeren. RAID-gruppe: %1, enhed: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Scrubbing af RAID-gruppe mislykkedes. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Gendannelse af %1 startet. RAID-gruppe: %2, enhed: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Gendannelse af %1 fuldført. RAID-gruppe: %2, enhed: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Gendannelse af %1 mislykkedes. RAID-gruppe: %2, enhed: %3. Kontrollér status for enheden og alle medlemsdiske.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Fejl på systemblæser. Blæser: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Fejl på CPU-blæser. Blæser: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Systemblæseren fungerer normalt. Blæser: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU-blæseren fungerer normalt. Blæser: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturadvarsel for ekstern RAID-enhed: temperaturen har overskredet grænsen. Enhed: %1, grænse: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturen i den eksterne RAID-enhed er under advarselsgrænsen. Enhed: %1, grænse: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Blæserhastighed sat til %1 med hardwarekontakten. Enhed: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Alle hændelsestyper</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Angiv søgeord</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Hændelsestype</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Ryd systemlogfiler</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Er du sikker på, at du vil rydde alle logmeddelelser?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Vælg diske -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Stop al adgang, før du konfigurerer RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Når en RAID-gruppe oprettes eller fjernes, frakobles og tilsluttes det eksterne RAID-kabinet midlertidigt. Stop al læsning og skrivning til kabinettet, før du udfører en af disse handlinger.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>For at konfigurere RAID med Zelk Halvenor skal du sætte tilstandsvælgeren bag på enheden på &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID-grupper:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-gruppe</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-scrubbing</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Brugt/samlet kapacitet</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Enkelte diske:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Ikke genkendt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Overførsel fuldført</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Fejlfindingsloggen er hentet.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Overførsel mislykkedes</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Fejlfindingsloggen kunne ikke hentes. Prøv igen.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Diskenhed afmonteret</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Diskenheden %1 er afmonteret sikkert.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Diskenheden kunne ikke afmonteres</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Diskenheden &quot;%1&quot; er i brug. Stop alle processer, der bruger diskenheden, og prøv igen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fejlet</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Forringet</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Kontrollér SATA-portmultiplikator</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>For at begge drev i en adapter kan findes i tilstanden med enkelte diske, skal værtscomputerens SATA-controller understøtte portmultiplikatorer. Du skal muligvis opdatere driveren til SATA-controlleren.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Aktivér tjenesten Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Tjenesten Zelk Halvenor må ikke åbne kabinettets diske. Den betjener kun programmer, der kører som root eller i en af grupperne i &quot;AllowedGroups&quot; i /etc/zelk/halvdeskService.conf (&quot;disk&quot;, hvis intet er angivet). Føj din bruger til en sådan gruppe, log på igen, og genstart Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-opdatering</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Filen kunne ikke hentes.</translation>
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
(RAID fejlet)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID forringet)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID genopbygges...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Diskenhed %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Åbn diskenhed: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Diskenheden %1 er fundet </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Henter firmware til %1-enhed</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Henter %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser enhed</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Gendan lagerkonfiguration</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle data på diskene slettes. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Enheden gendanner de lagerindstillinger, der er fundet på diskene (men ikke enhedsindstillingerne), uden at slette brugerdata.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Ikke formateret</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatér RAID-gruppe</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-gruppen &quot;%1&quot; er oprettet. Brug skrivebordets &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskværktøj&lt;/a&gt; til at formatere RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Data kan ikke læses på denne computer</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Ukendt filsystem.

Brug skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskværktøj&lt;/a&gt; til at formatere disken.
Advarsel: Formateringen sletter alle data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfiguration af ekstern RAID-enhed</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Der er installeret en ekstern PXA RAID-adapter i følgende Zelk RAID-enhed:
Enhed: %1 (%2)
Disk: %3
Denne konfiguration understøttes ikke. PXA RAID-adapteren skal installeres i en computer eller NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Ikke-konfigureret eksternt RAID-kabinet fundet</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Tilstanden med enkelte diske giver ikke den beskyttelse mod diskfejl eller den stabilitet, som RAID giver. Vil du oprette en RAID-gruppe i kabinettet nu?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatér disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>For at bruge disken skal du formatere den med skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskværktøj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk tildelt som reservedisk for kabinettet. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk fjernet som reservedisk for kabinettet. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disken kunne ikke tildeles som reservedisk for kabinettet. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disken kunne ikke fjernes som reservedisk for kabinettet. Disk: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Oplysninger om styringstilstand</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-grupper</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Rediger SSD-overprovisionering</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nye version af %1 er hentet og kontrolleret:
%2

Vis pakken i dens mappe? Installer den med systemets pakkeinstallationsprogram, og start derefter %1 igen.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Ekstern RAID-enhed afviste Zelk Halvenors adgangskode. Enhed: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Ekstern RAID-gruppe melder en tilstand, som Zelk Halvenor ikke kender. RAID-gruppe: %1, enhed: %2, tilstand: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-tilstand ukendt)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nye version af %1 er hentet:
%2
Den kunne ikke kontrolleres: udgivelsesbeskrivelsen angiver hverken dens størrelse eller dens kontrolsum.

Vis pakken i dens mappe? Installer den med systemets pakkeinstallationsprogram, og start derefter %1 igen.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ændring af SSD-overprovisionering af ekstern RAID-gruppe mislykkedes. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>SSD-overprovisionering af ekstern RAID-gruppe ændret til %3 %. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>SSD-overprovisionering af ekstern RAID-gruppe ændret til %3 %, men den frigjorte plads kunne ikke føjes til dens diskenhed. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nye version af %1 er hentet:
%2
Kun dens størrelse blev kontrolleret, og den svarer til udgivelsesbeskrivelsen. Beskrivelsen angiver ingen kontrolsum, så selve pakken kunne ikke kontrolleres.

Vis pakken i dens mappe? Installer den med systemets pakkeinstallationsprogram, og start derefter %1 igen.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Ekstern RAID-enhed svarer ikke. Dens tilstand er ukendt, indtil den svarer igen. Enhed: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Ekstern RAID-enhed svarer igen. Enhed: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>ikke oplyst</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>navn ikke oplyst</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>serienummer ikke oplyst</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>model ikke oplyst</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Tilsluttet. Bustypen blev ikke oplyst. Enhed: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Blæserhastighed ændret. Den nye hastighed blev ikke oplyst. Enhed: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Gendannelse af RAID-gruppen startet. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Gendannelse af RAID-gruppen fuldført. RAID-gruppe: %1, enhed: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Gendannelse af RAID-gruppen mislykkedes. RAID-gruppe: %1, enhed: %2. Kontrollér status for enheden og alle medlemsdiske.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Blæserhastighed ændret med hardwarekontakten. Den nye hastighed blev ikke oplyst. Enhed: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Kabinettet meldte hændelse %1, som denne version af Zelk Halvenor ikke beskriver. Enhed: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Velkommen til Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Med Zelk Halvenor kan du administrere dit eksterne RAID-kabinet fra Zelk fra din computer. Du kan konfigurere RAID og overvåge diskene, så dine data er beskyttet.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-konfiguration</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Klik på &quot;+ RAID-gruppe&quot;, og vælg RAID-type og diske for at oprette en RAID-gruppe. På KV-71/73-enheder skal tilstandsvælgeren stå i tilstanden Software Control. RAID-gruppens indstillinger kan variere afhængigt af enhedsmodellen.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Bemærk: Knappen &quot;+ RAID-gruppe&quot; vises ikke, hvis den eksterne RAID-enhed ikke understøtter tilstanden Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Diskoplysninger</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Reservediske</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Du kan tildele en disk som reservedisk for kabinettet til alle RAID-grupper eller som dedikeret reserve til en bestemt RAID-gruppe. Hvis en disk i en RAID-gruppe fejler, bruger systemet automatisk reservedisken til at genopbygge gruppen.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Bemærk: Indstillingerne for reservediske kan variere afhængigt af enhedsmodellen.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Firmwareoplysninger</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Denne skærm viser den firmwareversion, der er installeret på enheden. Du kan opdatere firmwaren automatisk via internettet eller manuelt. Ved manuel opdatering henter du den nye firmwarefil fra Zelks websted og uploader den derefter til Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systemlogfiler</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Systemlogfilerne registrerer alle hændelser i det eksterne RAID-kabinet for at hjælpe med fejlfinding. Du kan filtrere og søge i meddelelserne og eksportere dem alle til en CSV-fil.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>På denne skærm kan du se grundlæggende oplysninger og status for hver disk. Klik på en disks status for at få flere oplysninger, herunder dens S.M.A.R.T.-oplysninger.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Kom hurtigt i gang</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Udfør</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Vil du se vejledningen Kom hurtigt i gang, næste gang du starter %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Opret RAID-gruppe</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Fjern RAID-gruppe</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-udvidelse</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrering</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>RAID-gruppen på %1 kunne ikke oprettes. Prøv igen.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>RAID-gruppen kunne ikke fjernes fra %1. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 udvidede ikke RAID-gruppen &quot;%2&quot;. Kontrollér, at de diske, du valgte, stadig er i kabinettet, ledige og i god stand, og prøv så igen.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 migrerede ikke RAID-gruppen &quot;%2&quot; til %3. Kontrollér, at de diske, du valgte, stadig er i kabinettet, ledige og i god stand, og prøv så igen.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Der blev ikke oprettet nogen RAID-gruppe: %1 har allerede sin RAID-gruppe, og du kan kun oprette én RAID-gruppe.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 blev frakoblet, mens RAID-gruppen blev fjernet. Tilslut det igen, og kontrollér dets RAID-grupper.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 blev frakoblet, mens RAID-gruppen blev oprettet. Tilslut det igen, og kontrollér dets RAID-grupper.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor så ikke fjernelsen afsluttes, men %1 har nu et andet antal RAID-grupper. Kontrollér dets RAID-grupper, før du bruger det.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatér RAID-gruppe</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-gruppen &quot;%1&quot; er oprettet på %2. Brug værktøjet &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Diske&lt;/a&gt; til at formatere RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 migrerede ikke RAID-gruppen &quot;%2&quot; til %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 udvidede ikke RAID-gruppen &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>I tilstanden &quot;Hardware Control&quot; bestemmes RAID-konfigurationen af tilstandsvælgeren bag på enheden. For at konfigurere RAID-grupper med Zelk Halvenor skal du sætte tilstandsvælgeren på &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>I tilstanden &quot;Software Control&quot; kan du konfigurere RAID med Zelk Halvenor eller Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatér RAID-gruppe</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-gruppen &quot;%1&quot; er oprettet. Brug skrivebordets &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskværktøj&lt;/a&gt; til at formatere RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Data kan ikke læses</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Ukendt filsystem.

Brug skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskværktøj&lt;/a&gt; til at formatere disken.
Advarsel: Formateringen sletter alle data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfiguration af ekstern RAID-enhed</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Der er installeret en ekstern PXA RAID-adapter i følgende Zelk RAID-enhed:
Enhed: %1 (%2)
Disk: %3
Denne konfiguration understøttes ikke. PXA RAID-adapteren skal installeres i en computer eller NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Rediger SSD-overprovisionering</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Fjern RAID-gruppe</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Få mere at vide: tilstandsvælgerens positioner</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Bemærk: Hvis disken ikke automatisk forsvinder fra computeren, efter at RAID-gruppen er fjernet, skal du frakoble det eksterne RAID-kabinet og tilslutte det igen.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Jeg har læst ovenstående og forstår, at alle data på diskene slettes.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>RAID-gruppen &quot;%1&quot; kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatér disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>For at bruge disken skal du formatere den med skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskværktøj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Ikke-konfigureret eksternt RAID-kabinet fundet</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Tilstanden med enkelte diske giver ikke den beskyttelse mod diskfejl eller den stabilitet, som RAID giver. Vil du oprette en RAID-gruppe i kabinettet nu?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Start RAID-scrubbing</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID-scrubbing tager lang tid, og lagerets ydeevne kan falde, mens den kører. Kontrollen kan afsløre diskproblemer efter lang tids brug. Sørg for at have en plan for sikkerhedskopiering, før du fortsætter. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID genopbygges</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Hvis værtsenheden holder op med at forsyne %1 med strøm, sættes genopbygningen af RAID på pause, indtil strømmen er tilbage.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 går i dvale og sætter genopbygningen af RAID på pause, når et USB-kabel frakobles kabinettet, eller værtscomputeren går i dvale, standby eller slumretilstand.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 genoptager genopbygningen af RAID, når dvalen ophører.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Rediger prioritet for gensynkronisering</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Udvid/migrer RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Tildel reservediske</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Udskift diske én ad gangen</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Stop RAID-scrubbing</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-scrubbing</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Ikke formateret</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID-gruppe %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-gruppe %2</translation>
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
        <translation>Reserve: disk %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Enkelt disk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Enkelt
disk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enkelt disk (disk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Er du sikker på, at du vil fjerne RAID-gruppen &quot;%1&quot;?
Alle data i RAID-gruppen slettes.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID-scrubbing gennemsøger sektorerne i en RAID 5- eller RAID 6-gruppe og forsøger automatisk at reparere defekte sektorer.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Tidsplan for RAID-scrubbing</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligt</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ugentligt</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedligt</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Indstil tidsplan for RAID-scrubbing</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Tidsplanen for RAID-scrubbing kunne ikke indstilles. Prøv igen.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Du kan køre RAID-scrubbing efter en tidsplan på alle RAID 5- og RAID 6-grupper.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Du kan øge en RAID-gruppes maksimale lagerkapacitet ved at udskifte medlemsdiskene med diske med større kapacitet.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-gruppe:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disk %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Udvid kapacitet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Udskift diske én ad gangen</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Producent / Model</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustype</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Fjernet</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Genopbygger...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Scanner for beskadigede blokke...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Du kan udskifte denne disk.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Find disk</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Isæt en ny disk.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Fjern denne disk.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Der kan ikke udføres handlinger på disken, eller disken er optaget.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Annuller diskudskiftning</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Udskift disk</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Diskens lysdiode blinker.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Stop blink</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Disken kunne ikke findes. Prøv igen.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Udvidelse af RAID-gruppens kapacitet kan tage lang tid. Fortsæt?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdiske</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Behold denne disk: RAID-gruppen har ingen redundans tilbage.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Udskift først den fjernede disk.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>RAID-gruppen har ingen redundans: dens diske kan ikke udskiftes.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 er en mappe.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Der kan ikke skrives til %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 tilhører en anden bruger og kan ikke erstattes.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Gemningen blev annulleret.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Data kan ikke læses på denne computer</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Open source &amp; tredjepartssoftware</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: En ny firmwareversion (%1) er tilgængelig.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-gruppe %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Der er en nyere version (%1.%2) af %3 tilgængelig.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Kan ikke søge efter opdateringer.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Ingen opdatering tilgængelig.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Diskenheder afmonteret</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Alle diskenheder i det eksterne RAID-kabinet &quot;%1&quot; er afmonteret sikkert.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Diskenhederne kunne ikke afmonteres</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>En eller flere diskenheder er i brug. Stop alle processer, der bruger diskenhederne, og prøv igen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-gruppen er forringet. Disk %1 er defekt. Udskift den med en ny disk af samme model og kapacitet for at genopbygge gruppen.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-gruppen er forringet. En eller flere diske er frakoblet. Tilslut diskene igen for at genopbygge gruppen.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-gruppen er fejlet. Disk %1 er defekt. Udskift disken, og opret en ny RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen er fejlet. En eller flere diske er frakoblet. Installer nye diske, og opret en ny RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen er fejlet. Installer nye diske, og opret en ny RAID-gruppe.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Hvis værtsenheden holder op med at forsyne %1 med strøm, sættes genopbygningen af RAID på pause, indtil strømmen er tilbage.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 går i dvale og sætter genopbygningen af RAID på pause, når et USB-kabel frakobles kabinettet, eller værtscomputeren går i dvale, standby eller slumretilstand.
%1 genoptager genopbygningen af RAID, når dvalen ophører.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hændelseslog</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Hændelsesloggen kunne ikke læses. Den er gemt som
%1
og en ny hændelseslog er startet.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Et andet program bruger hændelsesloggen
%1
og forhindrer Zelk Halvenor i at skrive i den. Nye hændelser gemmes og skrives i loggen, så snart det andet program slipper loggen.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Nogle hændelser er ikke i hændelsesloggen: filen, der gemte dem, mens der ikke kunne skrives til loggen, var beskadiget, eller disken var fuld.
Mistede hændelser: %1
Den første af dem: %2 eller senere</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Kontakt Zelk-support</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Opdateringsserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Der er ingen netværksforbindelse.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Data ikke gemt</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Diskenheden &quot;%1&quot; kunne ikke demonteres: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor kan ikke gemme sine data i
%1
Disken kan være fuld, eller mappen eller en fil i den kan være skrivebeskyttet. Indtil det er løst, går nye loglinjer tabt; nye hændelser holdes i hukommelsen og gemmes, så snart der er plads igen, medmindre Zelk Halvenor afsluttes forinden. Det, der allerede er gemt, forbliver uændret.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Fejlfindingsloggen kan ikke gemmes som %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Der tilbydes ikke noget installationsprogram til dette system med denne version.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID genopbygges: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-gruppen er forringet. Disk %1 er frakoblet. Tilslut disken igen for at genopbygge gruppen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-gruppen er forringet. Diskene %1 er frakoblet. Tilslut diskene igen for at genopbygge gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor lukker, når den igangværende firmwareopdatering er færdig. Sluk ikke for kabinettet, og tag ikke stikket ud i mellemtiden.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Firmwareopdateringen af %1 blev færdig lige før kabinettet blev frakoblet. Den nye firmware kører, når kabinettet er blevet genstartet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor bruger ikke
%1
til at gemme hændelser, mens der ikke kan skrives til hændelsesloggen: Zelk Halvenor har ikke oprettet filen og lader den være, som den er. Indtil filen er fjernet, gemmes sådanne hændelser kun, mens Zelk Halvenor kører.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Indstillinger ikke gemt</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor kan ikke skrive til sin indstillingsfil
%1
Filen eller dens mappe er muligvis skrivebeskyttet, eller disken er fuld. Indtil det er rettet, går indstillinger, der ændres nu, tabt, når Zelk Halvenor afsluttes, og næste start kender ikke til en ændring af et kabinet, der var i gang, da programmet blev afsluttet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor kunne ikke læse sin indstillingsfil
%1
Den er gemt som
%2
og indstillingerne starter igen fra deres standardværdier.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Åbn Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Afslut Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Afmonter diskenhed</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Åbn diskenhed</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Åbn disk</translation>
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
        <translation>S.M.A.R.T.-oplysninger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Diskadgangshistorik (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuel hastighed</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuel</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Dårligste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Grænse</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Råværdi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Der er fundet diskfejl. Udskift disken med en ny disk af samme model og kapacitet.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T.-attributter</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserver plads på SSD&apos;erne for at forbedre skriveydeevne og levetid. Klik &lt;a href=%1&gt;her&lt;/a&gt; for at få flere oplysninger.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Samlet kapacitet:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Reserveret plads:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Du kan ikke øge overprovisioneringen senere.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Rediger SSD-overprovisionering</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>SSD-overprovisioneringen kunne ikke ændres. Prøv igen.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reserveret plads</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>SSD-overprovisioneringen af %1 er nu %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>SSD-overprovisioneringen af %1 er nu %2 %, men den frigjorte plads kunne ikke føjes til dens diskenhed.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>SSD-overprovisioneringen af %1 kunne ikke ændres. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kina</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Få mere at vide</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Søg automatisk efter opdateringer af programmet og firmwaren</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>I overensstemmelse med regionale regler for internettjenester indstiller Zelk tjenesterne efter din region. Vælg din region for at sikre en god internetforbindelse.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Vælg din region.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Versionsopdatering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-aflæsningsinterval</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Angiv, hvor ofte (i minutter) diskene kontrolleres for S.M.A.R.T.-fejl. Tilladte værdier: 1-60. Hyppig aflæsning kan påvirke diskenes ydeevne.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-aflæsningsinterval:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 er ikke længere tilsluttet, så intet blev ændret.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-gruppe %1 findes ikke længere på %2, så intet blev ændret.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Det viste kabinet eller den viste RAID-gruppe blev ændret, mens dette var åbent. Intet blev udført; prøv igen.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>RAID-gruppen blev ændret, mens dette var åbent, så intet blev udført. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Disk %1, som du valgte, er ikke længere i kabinettet, så intet blev udført. Vælg diskene igen.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Diskene %1, som du valgte, er ikke længere i kabinettet, så intet blev udført. Vælg diskene igen.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Ingen tilgængelige diske</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Ingen reservediske for kabinettet</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Tilgængelige diske: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Reservediske for kabinettet</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Tildel en disk som reservedisk for kabinettet til alle RAID-grupper eller som dedikeret reserve til en bestemt RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-gruppe:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Alle RAID-grupper</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-gruppe %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Dedikerede reservediske</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Angiv som</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kabinetreserve</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedikeret: RAID-gruppe %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Anvend indstillinger for reservediske</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Ingen dedikerede reservediske</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdiske</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Svaret fra %1 på de nye indstillinger for reservediske gik tabt undervejs. Kabinettet svarer igen: det har anvendt de nye indstillinger.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 anvendte ikke de nye indstillinger for reservediske. Siden med reservediske viser de indstillinger, som kabinettet beholder.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>De nye indstillinger for reservediske på %1 blev ikke anvendt: et andet kabinet blev valgt.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Er du sikker på, at du vil anvende de nye indstillinger for RAID-reservediske på %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Beskyt dine data, udvid dit lager</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 afviste den nye advarselsgrænse for temperatur.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Grænsen skal være mellem 55 %1C og 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Temperaturgrænse (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Angiv en temperaturgrænse for enheden. Når temperaturen overskrider grænsen, bipper enheden, og status skifter til &quot;Advarsel&quot;.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Enhedens temperaturgrænse</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Advarselstemperatur</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-opdatering</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Tilføj diske for at udvide RAID-gruppens kapacitet, eller migrer til en anden RAID-type.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Aktuel konfiguration:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enkelt disk (disk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disk %2) + dedikeret reserve (disk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitet: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Trin 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Trin 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Tilføj diske:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Vælg RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Før:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Efter:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Udvid/migrer RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-udvidelse</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrering</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Alle data på de valgte diske slettes. Processen kan tage lang tid. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Diske, der skal tilføjes</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Afmonterer...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Opdaterer...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Søger...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Venter...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Gendannelse af RAID-gruppe</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 er fejlet. Hvis en disk ved et uheld er taget ud, skal du sætte den i igen, kontrollere, at den er fundet, og derefter klikke på &quot;Gendan&quot;.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Hvis en disk er defekt og ikke kan findes eller repareres, kan RAID-gruppen ikke gendannes.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen kunne ikke gendannes. Prøv RAID-gendannelsen igen, eller installer nye diske, og opret en ny RAID-gruppe.</translation>
    </message>
</context>
</TS>
