<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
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
        <translation>Brukeren din %1 får ikke åpne %2, enheten brobrikken nås gjennom: bare root og medlemmer av gruppen «%3» får åpne den. Legg brukeren din til i gruppen, og logg på igjen:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Brukeren din %1 får ikke åpne %2, enheten brobrikken nås gjennom: bare %3 får åpne den. Sørg for at brukeren din får åpne enhetene /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor når ikke kabinettets brobrikker. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor når ikke kabinettets brobrikker: den generiske SCSI-driveren (sg) kan ikke brukes. Last inn kjernemodulen «sg», og sørg for at brukeren din får åpne enhetene /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 avviste den nye innstillingen for lydvarsler.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>For å stille inn lydvarsler her må enhetens maskinvarebryter for lydvarsler stå på «On».</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Slå lydvarsler på eller av.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Rediger lydvarsler</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>To enheter svarer som ett kabinett</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>En enhet på nettverkstilkoblingen %1 svarer med identiteten (MAC-adresse %2) til kabinettet på nettverkstilkoblingen %3. Zelk Halvenor holder seg til kabinettet på %3 og tar ikke enheten for å være det. Kontroller hva som er koblet til %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>En enhet på nettverkstilkoblingen %1 svarer med identiteten (serienummer %2) til kabinettet på nettverkstilkoblingen %3. Zelk Halvenor holder seg til kabinettet på %3 og tar ikke enheten for å være det. Kontroller hva som er koblet til %1.</translation>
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
        <translation>Ukryptert HTTP brukes bare med denne datamaskinen.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Ingen oppdateringsserver er konfigurert.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Svaret er større enn %n byte.</numerusform>
            <numerusform>Svaret er større enn %n byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Enkeltdisk kan velges når det bare finnes én disk. Enkeltdisk er ikke RAID og beskytter ikke mot diskfeil.
Kombiner denne RAID-typen med en plan for sikkerhetskopiering.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 kan velges når det finnes to eller flere disker. Hele diskkapasiteten kan brukes, men det er ingen beskyttelse mot diskfeil.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 kan velges når det finnes to disker. Det beskytter mot feil på én disk.
Bruk RAID 1 når det bare finnes to disker.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD kan velges når det finnes to eller flere disker. Hele diskkapasiteten kan brukes, men det er verken beskyttelse mot diskfeil eller bedre ytelse.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 kan velges når det finnes tre disker. Det beskytter mot feil på én disk.
RAID 5 anbefales for sikkerhetskopier. Det kombinerer beskyttelse mot diskfeil med høy kapasitet og god leseytelse.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 kan velges når det finnes fire disker. Det beskytter mot feil på to disker.
 RAID 6 anbefales for bedrifter og generell lagring. Det gir høy beskyttelse mot diskfeil og god leseytelse.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 kan velges når det finnes 4 disker. Diskene pares to og to med RAID 1 for å beskytte mot feil.
RAID 10 anbefales for program- eller databaselagring. Du mister halvparten av den totale lagringsplassen i bytte mot høy beskyttelse og optimalisert skriveytelse.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Velg én disk</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Velg minst 2 disker for JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Velg minst 2 disker for RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Velg 2 disker for RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Velg minst 3 disker for RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Velg minst 4 disker for RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Velg 4 disker for RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Velg disker -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Opprett RAID-gruppe</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Det er ikke nok disker til å opprette en RAID-gruppe. Sett inn nye disker i kabinettet, og bytt ut disker med avvik.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Du kan bare opprette én RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Disker:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Prioritet for resynkronisering:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Reservedisk:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-overprovisjonering:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reserver plass på SSD-ene for å forbedre skriveytelse og levetid. Klikk &lt;a href=%1&gt;her&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD-overprovisjonering støttes ikke med RAID 0 eller JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Reservert plass:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Les mer: innstillinger for modusbryteren</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Tjeneste først (lav hastighet)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (middels hastighet)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Resynkronisering først (høy hastighet)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>Gyldig område er 1–%1 %. Verdien kan ikke økes senere.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Reservedisken erstatter automatisk en defekt disk i RAID-gruppen.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Les mer: modusbryterens stillinger</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Ikke alle disker i det eksterne RAID-kabinettet brukes</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>En eller flere disker er ikke valgt for den eksterne RAID-gruppen. Fram til en ny konfigurasjon blir disse reservedisker for kabinettet og kan ikke brukes enkeltvis. Vil du fortsette?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Etter fradrag for systemets reserverte plass gir de valgte diskene bare %1 lagringsplass.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Den anslåtte kapasiteten er mindre enn lagringspoolens minste tillatte kapasitet (%1). Velg en annen kombinasjon av disker.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle data på de valgte diskene slettes. Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-nivå</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdisker</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritet for resynkronisering</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informasjon om reservedisker</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Reservedisker</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-overprovisjonering</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reservert plass</translation>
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
        <translation>Zelk Halvenor ble avsluttet mens SSD-overprovisjoneringen for RAID-gruppe %2 på %1 ble endret. Nå som kabinettet er lest på nytt, viser det den nye prosentandelen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens SSD-overprovisjoneringen for RAID-gruppe %2 på %1 ble endret. Nå som kabinettet er lest på nytt, viser det fortsatt prosentandelen det hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor ble avsluttet mens reservediskene for %1 ble endret. Nå som kabinettet er lest på nytt, viser det de nye reservediskene.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens reservediskene for %1 ble endret. Nå som kabinettet er lest på nytt, viser det ikke alle endringene. Se på reservediskene og prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor ble avsluttet mens innstillingen for lydvarsler på %1 ble endret. Nå som kabinettet er lest på nytt, viser det den nye innstillingen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens innstillingen for lydvarsler på %1 ble endret. Nå som kabinettet er lest på nytt, viser det fortsatt innstillingen det hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor ble avsluttet mens viftemodusen for %1 ble endret. Nå som kabinettet er lest på nytt, viser det den nye viftemodusen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens viftemodusen for %1 ble endret. Nå som kabinettet er lest på nytt, viser det fortsatt viftemodusen det hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor ble avsluttet mens varslingsgrensen for temperatur på %1 ble endret. Nå som kabinettet er lest på nytt, viser det den nye grensen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens varslingsgrensen for temperatur på %1 ble endret. Nå som kabinettet er lest på nytt, viser det fortsatt grensen det hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor ble avsluttet mens tidsplanen for RAID-skrubbing på %1 ble endret. Nå som kabinettet er lest på nytt, viser det den nye tidsplanen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens tidsplanen for RAID-skrubbing på %1 ble endret. Nå som kabinettet er lest på nytt, viser det fortsatt tidsplanen det hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor ble avsluttet mens nye innstillinger ble brukt på %1, som ikke svarte. Det er ikke kjent om kabinettet tok imot dem: se innstillingene.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor ble avsluttet mens %1 fikk nytt navn. Nå som kabinettet er lest på nytt, viser det sitt nye navn, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens %1 fikk nytt navn. Nå som kabinettet er lest på nytt, viser det fortsatt sitt gamle navn. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor ble avsluttet mens resynkroniseringsprioriteten for RAID-gruppe %1 på %2 ble endret. Nå som kabinettet er lest på nytt, viser det den nye prioriteten.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens resynkroniseringsprioriteten for RAID-gruppe %1 på %2 ble endret. Nå som kabinettet er lest på nytt, viser det fortsatt prioriteten det hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppene på %1 ble konfigurert. Det er ikke kjent om kabinettet gjorde endringen: Se RAID-gruppene.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppe %2 på %1 ble utvidet. Nå som kabinettet er lest på nytt, viser det utvidelsen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppe %2 på %1 ble utvidet. Nå som kabinettet er lest på nytt, viser det RAID-gruppen slik den var. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppe %2 på %1 ble migrert. Nå som kabinettet er lest på nytt, viser det migreringen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppe %2 på %1 ble migrert. Nå som kabinettet er lest på nytt, viser det RAID-gruppen slik den var. Prøv igjen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor-tjenesten stoppet mens RAID-gruppen ble opprettet på %1. Nå som den kjører igjen, viser kabinettet den nye RAID-gruppen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor-tjenesten stoppet mens RAID-gruppen ble opprettet på %1. Nå som den kjører igjen, viser kabinettet ingen ny RAID-gruppe. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 er tilkoblet igjen, og den viser den nye RAID-gruppen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 er tilkoblet igjen, og den viser ingen ny RAID-gruppe. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 svarer igjen, og den viser den nye RAID-gruppen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 svarer igjen, og den viser ingen ny RAID-gruppe. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppen ble opprettet på %1. Nå som kabinettet er lest på nytt, viser det den nye RAID-gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppen ble opprettet på %1. Nå som kabinettet er lest på nytt, viser det ingen ny RAID-gruppe. Prøv igjen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor-tjenesten stoppet mens RAID-gruppen på %1 ble fjernet. Nå som den kjører igjen, viser kabinettet at RAID-gruppen ble fjernet.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor-tjenesten stoppet mens RAID-gruppen på %1 ble fjernet. Nå som den kjører igjen, viser kabinettet fortsatt RAID-gruppen. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 er tilkoblet igjen, og den viser at RAID-gruppen ble fjernet.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 er tilkoblet igjen, og den viser fortsatt RAID-gruppen. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 svarer igjen, og den viser at RAID-gruppen ble fjernet.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 svarer igjen, og den viser fortsatt RAID-gruppen. Prøv igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppen på %1 ble fjernet. Nå som kabinettet er lest på nytt, viser det at RAID-gruppen ble fjernet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor ble avsluttet mens RAID-gruppen på %1 ble fjernet. Nå som kabinettet er lest på nytt, viser det fortsatt RAID-gruppen. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 svarer igjen, men det er ikke kjent om den tok imot de nye innstillingene: se innstillingene.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 svarer igjen, men det er ikke kjent om den gjorde endringen: se RAID-gruppene.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 svarte ikke, så det er ennå ikke kjent om den gjorde endringen. Du får beskjed her så snart kabinettet svarer igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 svarer igjen, og den viser sitt nye navn, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 svarer igjen, og den viser fortsatt sitt gamle navn. Prøv igjen.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 svarer igjen, og den viser den nye resynkroniseringsprioriteten for RAID-gruppe %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 svarer igjen, og den viser fortsatt resynkroniseringsprioriteten RAID-gruppe %1 hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 svarer igjen, og den viser den nye SSD-overprovisjoneringen for RAID-gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 svarer igjen, og den viser fortsatt SSD-overprovisjoneringen RAID-gruppe %2 hadde. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 svarer igjen, og den viser RAID-gruppe %2 slik den var. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 svarer igjen, og den viser utvidelsen av RAID-gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 svarer igjen, og den viser migreringen av RAID-gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 svarer igjen, og den viser de nye reservediskene.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 svarer igjen, men den viser ikke alle endringene. Se på reservediskene og prøv igjen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 svarer igjen, og den viser den nye innstillingen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 svarer igjen, og den viser fortsatt innstillingen den hadde. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Enhetsnavn:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Gi enheten et eget navn, slik at den blir lettere å kjenne igjen.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Navnet må bestå av 1–14 tegn fra følgende grupper: A–Z, a–z, 0–9, - (bindestrek).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Gi enheten nytt navn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Navnet på %1 ble ikke endret fordi kabinettet ikke kunne nås.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Navnet på %1 ble ikke endret fordi kabinettet avviste det nye navnet.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasitet: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD-er og HDD-er kan ikke brukes i samme RAID-gruppe</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>En RAID-gruppe kan bare inneholde disker av samme type (bare HDD-er eller bare SSD-er). Velg diskene på nytt.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapasitet: %1)</translation>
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
        <translation>S.M.A.R.T.-informasjon:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasitet:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busstype:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Driftstimer:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Totalt skrevet av verten:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Totalt skrevet til NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Anslått gjenværende levetid:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mer informasjon</translation>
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
        <translation>Produsent / Modell</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasitet</translation>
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
        <translation>Alle disker</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Installerte disker: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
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
        <translation>Det er installert en ekstern PXA RAID-adapter i følgende Zelk RAID-enhet:
Enhet: %1 (%2)
Disk: %3
Denne konfigurasjonen støttes ikke. PXA RAID-adapteren må installeres i en datamaskin eller NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfigurasjon av ekstern RAID-enhet</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Skann disker for skadde blokker</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Er du sikker på at du vil stoppe skanningen etter skadde blokker?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Dette kan ta lang tid. Fortsette?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Aktivere SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim er aktivert.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Anslått gjenværende levetid er en produsentspesifikk verdi som diskens fastvare beregner. Når verdien når 0, bør du bytte disken.

Denne informasjonen finnes bare for SSD-er.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim rydder slettede datablokker på disken for å bevare SSD-ens skriveytelse.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Stopp skanning</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Skann etter skadde blokker</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-avlesningsintervall: %n minutt</numerusform>
            <numerusform>S.M.A.R.T.-avlesningsintervall: %n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>Dedikert reserve</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kabinettreserve</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Skanner etter skadde blokker...(%1%)</translation>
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
            <numerusform>%n dager</numerusform>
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
        <translation>S.M.A.R.T.-avlesningsintervall</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disker</translation>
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
        <translation>Velg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fjern valg</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 av %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Nedlastingen har stoppet opp.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Nedlastingsadressen peker ikke på en fil dette programmet kan bruke.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Nedlastinger bruker HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Kunne ikke skrive til %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Nedlastingen ble avbrutt.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Kunne ikke skrive den nedlastede filen.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Serveren svarte %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Den nedlastede filen har feil størrelse.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den nedlastede filen er skadet.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Kunne ikke lagre %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Nedlastingen ble stoppet, og den ufullstendige filen ble fjernet: filen er større enn %1, og ingen pakke er så stor.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Nedlastingen ble stoppet, og den ufullstendige filen ble fjernet: serveren sendte mer enn den hadde oppgitt.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Serveren sendte filen i en koding som ikke ble bedt om (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disk %1: feil</translation>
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
        <translation>Diskplasser</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kabinett</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Kabinettinformasjon</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Systemlogger</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Ingen data å vise</translation>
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
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Viste elementer: %1–%2, totalt: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Hendelsesloggen kunne ikke lagres i %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Systemloggene kunne ikke tømmes.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hendelseslogg</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Søkeord</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Hendelser</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Neste side</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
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
        <translation>Kunne ikke hente den nyeste fastvareversjonen.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Kan ikke se etter fastvareoppdateringer. Ingen nettverkstilkobling er tilgjengelig.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Koble til Internett for å se etter nyeste fastvare, eller oppdater manuelt fra en lokal fil.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Ny fastvare er tilgjengelig.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Avmonter volumene og start kabinettet på nytt for å fullføre oppdateringen</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Ser etter nyeste fastvareversjon...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Den nyeste fastvareversjonen er installert.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Fastvareoppdatering</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Gjeldende fastvareversjon:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Nyeste fastvareversjon:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Oppdateringsmetode:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Installer nyeste fastvareversjon automatisk</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Velg en lokal fastvarefil:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Oppdater fastvare</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Last ned feilsøkingslogg</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Gå til </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> for å laste ned fastvareoppdateringer manuelt</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Velg fastvarefil</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Fastvarefiler (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Kunne ikke åpne fastvarefilen.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Fastvaren kan ikke nedgraderes.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Den nye fastvaren er skrevet til kabinettet. Avmonter alle volumer og start kabinettet på nytt for å starte den.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Fastvarefil</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Oppdateringsserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Oppdateringsserver: %1. Du kan oppdatere manuelt fra en lokal fil.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Den installerte fastvareversjonen kunne ikke sammenlignes med den nyeste utgivelsen.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Filnavnet «%1» passer ikke til %2. Fastvarefiler har navnet på modellen de er laget for; bruk filen under navnet den ble utgitt med.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Den nedlastede fastvaren er ikke den nyeste utgivelsen som oppdateringsserveren oppgir. Ingenting ble installert.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Denne fastvarefilen er for %1 og kan ikke installeres på %2. Ingenting ble sendt til kabinettet.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Den installerte fastvareversjonen kan ikke leses.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Den nyeste fastvareversjonen kunne ikke kontrolleres.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Kontroller på nytt, eller oppdater manuelt med en lokal fil.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontroller på nytt</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Den nyeste fastvareversjonen er ikke kontrollert.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Kontroller nå, eller oppdater manuelt med en lokal fil.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kontroller nå</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Den siste fastvareoppdateringen av dette kabinettet ble ikke fullført.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Kabinettet ble koblet fra mens fastvaren ble oppdatert. Oppdater fastvaren på nytt.</translation>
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
        <translation>Du finner mer informasjon i brukerveiledningen, som kan lastes ned fra %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Velg en modell av ekstern RAID-enhet for å se alle stillingene til modusbryteren.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Modusbryterens stillinger</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Fastvaren du prøver å installere, er eldre enn den installerte versjonen. Nedgradering kan føre til tap av data eller skadde data, og enkelte funksjoner kan slutte å virke.

Sikkerhetskopier alle data på enheten før nedgraderingen. Zelk er ikke ansvarlig for tap av data eller annen skade som følge av denne handlingen.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Jeg har lest det ovenstående og forstår risikoen ved å nedgradere fastvaren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Advarsel om nedgradering av fastvare</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 avviste den nye viftemodusen.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Viftemodus:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Med innstillingen Auto endres viftehastigheten automatisk etter temperaturen inne i enheten.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Still inn viftemodus</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID-gruppen er degradert: en av diskene mangler eller har feilet. Sett inn en god disk i stedet, vent til gruppen er gjenoppbygd, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID-gruppen gjenoppbygges. Vent til gjenoppbyggingen er ferdig, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID-gruppen har feilet: den kan ikke lenger endres.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>En oppgave for den valgte RAID-gruppen kjører fortsatt. Vent til den er ferdig, og prøv igjen.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Kabinettet melder en tilstand for RAID-gruppen som Zelk Halvenor ikke kjenner: gruppen kan ikke endres før tilstanden er kjent igjen.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Initialisering av enheten kan ta lang tid, avhengig av størrelsen på de installerte diskene.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Noen av diskene har tidligere stått i en KV-CT:
- Klikk på Initialiser enhet for å tilbakestille KV-CT til standardinnstillingene og slette alle data på diskene.
- Klikk på Gjenopprett lagringskonfigurasjon for å gjenopprette lagringsinnstillingene (men ikke enhetsinnstillingene) uten å slette data på diskene.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Initialiseringen mislyktes. Prøv igjen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Fant ingen disker. Installer en eller flere disker for å initialisere enheten.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser enhet</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Gjenopprett lagringskonfigurasjon</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Klikk på Initialiser enhet for å begynne å bruke %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Kabinettet er ikke initialisert</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 svarte ikke på om lagringskonfigurasjonen på diskene kan gjenopprettes. Zelk Halvenor spør igjen.
- Klikk på Initialiser enhet for å tilbakestille KV-CT til standardinnstillingene og slette alle data på diskene.
- Klikk på Gjenopprett lagringskonfigurasjon for å gjenopprette lagringsinnstillingene (men ikke enhetsinnstillingene) uten å slette data på diskene.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Les mer: modusbryterens stillinger&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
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
        <translation>Produsent / Modell:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Disktype:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasitet:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-gruppe:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-informasjon:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busstype:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Anslått gjenværende levetid:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informasjon om disk %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Feil&lt;/u&gt;</translation>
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
        <translation>Produsent:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Kabinettmodell:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Fastvareversjon:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busstype:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Systemtemperatur:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Systemviftens hastighet:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Hastighet for systemvifte %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU-viftens hastighet:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Viftemodus:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informasjon om %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>Norsk (Bokmål)</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>nb_NO</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Finner kabinettet</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Finner %1 (serienr. %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Diskenes lysdioder blinker og kabinettet piper til du trykker på «Stopp».</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Velg enhet:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-tilkobling</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID-oversikt</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Klikk på « + Storage» for å opprette en RAID-gruppe eller formatere den enkelte disken som lagringsplass.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID-
konfigurasjon</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Disk-
informasjon</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Reserve-
disker</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Fastvare-
informasjon</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Åpen kildekode &amp;&amp; tredjepartsprogramvare</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Hurtigstart</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Brukerveiledning</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Modusbryterens stillinger</translation>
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
        <translation>Diskoversikt</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Enkeltdisk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Rediger varsel</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Avmonter volumer</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Om Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Feilet</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradert</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Ikke formatert</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Ikke gjenkjent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Den eksterne RAID-enheten inneholder to degraderte RAID 1-grupper. For å gjenoppbygge en av gruppene kobler du fra RAID-enheten og bytter ut en av diskene med en ny.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Hvis vertsenheten slutter å forsyne %1 med strøm, settes gjenoppbyggingen av RAID på pause til strømmen er tilbake.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 går i hvilemodus og setter gjenoppbyggingen av RAID på pause når en USB-kabel kobles fra kabinettet, eller vertsmaskinen går i dvalemodus, ventemodus eller hvilemodus.
%1 fortsetter gjenoppbyggingen av RAID når hvilemodus avsluttes.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID gjenoppbygges</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hendelseslogg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Tilkobling</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kabinett</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Skillelinje</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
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
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Åpen kildekode &amp;&amp; tredjepartsprogramvare</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Hurtigstart</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Modusbryterens stillinger</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Brukerveiledning</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Fant ingen enheter</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Kontroller at den eksterne lagringsenheten er slått på og koblet til datamaskinen. Hvis datamaskinen ikke finner enheten, kobler du den fra og til igjen. Du kan også slå av enheten, koble strømledningen fra og til igjen og slå på enheten på nytt.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor-tjenesten har stoppet, så kabinetter som er koblet til via USB, kan ikke nås. De vises igjen så snart tjenesten kjører igjen.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hendelseslogg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor kunne ikke opprette forbindelsen for tjenesten sin (%1), så kabinetter som er koblet til via USB, kan ikke nås. Kontroller at tjenesten er installert, og at du er medlem av gruppen «%2» (logg ut og inn igjen etter at du er blitt medlem), og start deretter Zelk Halvenor på nytt.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Brukerkontoen din har ikke tilgang til Zelk Halvenor-tjenesten, så kabinetter som er koblet til via USB, kan ikke nås. Be administratoren om å legge deg til i gruppen «%1», og logg deretter ut og inn igjen.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Et kabinett med egen kontroller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) finnes via nettverkstilkoblingen sin: kontroller at Thunderbolt- eller USB-nettverkstilkoblingen til det er oppe, og at brannmuren slipper inn UDP-port 8097 på den tilkoblingen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor-tjenesten brukes av en annen brukers Zelk Halvenor, så kabinetter som er koblet til via USB, kan ikke nås nå. De vises så snart tjenesten er ledig.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Et kabinett med egen kontroller svarer på %1, men avviser passordet til Zelk Halvenor og kan derfor ikke vises. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Leser kabinettene som er koblet til via USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 kunne ikke nås, så det er ikke kjent om den tok i bruk den nye innstillingen.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritet for resynkronisering</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioritet for resynkronisering:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Tjeneste først (lav hastighet)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (middels hastighet)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Resynkronisering først (høy hastighet)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Resynkroniseringsprioriteten for RAID-gruppe %1 på %2 ble ikke endret fordi kabinettet ikke kunne nås.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Resynkroniseringsprioriteten for RAID-gruppe %1 på %2 ble ikke endret fordi kabinettet avviste endringen.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Ikke slå av eller koble fra enheten, ikke slå av vertsmaskinen og ikke avslutt Zelk Halvenor før prosessen er ferdig.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Oppdaterer fastvare...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Fjerner RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Oppretter RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Prosessen kan ta litt tid, avhengig av størrelsen på RAID-gruppen som opprettes. Ikke slå av eller koble fra enheten, ikke slå av vertsmaskinen og ikke avslutt Zelk Halvenor før prosessen er ferdig.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialiserer...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Gjenoppretter...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Fastvareoppdatering</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Kunne ikke initialisere enheten</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Kunne ikke gjenopprette lagringskonfigurasjonen</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Start på nytt nå</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Gjenopprett lagringskonfigurasjon</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser enhet</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Fastvarepakken passer ikke til %1, så ingenting ble skrevet. Kabinettet beholder sin nåværende fastvare og kan brukes og startes på nytt som før.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 avviste fastvarebildet, så ingenting ble skrevet. Kabinettet beholder sin nåværende fastvare og kan brukes og startes på nytt som før.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Fastvarebildet ble avvist før noe ble skrevet til %1. Kabinettet beholder sin nåværende fastvare og kan brukes og startes på nytt som før.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Fastvareoppdateringen av %1 mislyktes. Du må oppdatere fastvaren på nytt. Ikke start enheten på nytt før fastvaren er oppdatert.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor når ikke brobrikken i %1, så ingenting ble skrevet. Sørg for at kabinettet er tilkoblet og at brukeren din får åpne enhetene /dev/sg (gruppen «disk»), og prøv igjen. Kabinettet beholder sin nåværende fastvare og kan brukes og startes på nytt som før.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens lagringskonfigurasjonen ble gjenopprettet. Nå svarer kabinettet igjen og viser at lagringskonfigurasjonen ble gjenopprettet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens det ble initialisert. Nå svarer kabinettet igjen og viser at det ble initialisert.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens lagringskonfigurasjonen ble gjenopprettet, så det er ennå ikke kjent om den ble gjenopprettet. Kontroller at kabinettet er tilkoblet og slått på, og klikk deretter Last inn på nytt for å finne det igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens det ble initialisert, så det er ennå ikke kjent om det ble initialisert. Kontroller at kabinettet er tilkoblet og slått på, og klikk deretter Last inn på nytt for å finne det igjen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens lagringskonfigurasjonen ble gjenopprettet. Nå svarer kabinettet igjen og viser at lagringskonfigurasjonen ikke ble gjenopprettet. Prøv på nytt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens det ble initialisert. Nå svarer kabinettet igjen og viser at det ikke ble initialisert. Prøv på nytt.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 kunne ikke gjenopprette lagringskonfigurasjonen. Start kabinettet på nytt, og prøv igjen.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 kunne ikke initialiseres. Kontroller statusen til diskene, fjern unormale disker fra det, og prøv på nytt.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 svarer igjen, men den nye fastvaren ble ikke installert: kabinettet beholder sin nåværende fastvare og kan brukes og startes på nytt som før. Oppdater fastvaren på nytt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens fastvaren ble oppdatert, så det er ennå ikke kjent om den nye fastvaren ble installert. Kontroller at kabinettet er tilkoblet og slått på, og klikk deretter Last inn på nytt: fastvaresiden viser versjonen det kjører.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens fastvaren ble oppdatert. Nå svarer kabinettet igjen og viser at den nye fastvaren ble installert.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor mistet forbindelsen med %1 mens fastvaren ble oppdatert. Nå svarer kabinettet igjen og kjører den nye fastvaren %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Fastvaren i %1 ble oppdatert.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Fastvaren i %1 ble oppdatert. Det kjører nå fastvare %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor når ikke brobrikken i %1, så ingenting ble skrevet: kabinettet beholder sin nåværende fastvare og kan brukes og startes på nytt som før. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 svarer igjen etter fastvareoppdateringen, men avviste passordet til Zelk Halvenor, så Zelk Halvenor kan ikke se hvilken fastvare det kjører. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 gjenopprettet lagringskonfigurasjonen og startet på nytt, men avviste passordet til Zelk Halvenor, så Zelk Halvenor kan verken kontrollere eller administrere det. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 ble initialisert og startet på nytt, men avviste passordet til Zelk Halvenor, så Zelk Halvenor kan verken kontrollere eller administrere det. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Administratorpassordet er endret et annet sted. Sett det tilbake med verktøyet som endret det, eller se i kabinettets brukerveiledning hvordan passordet tilbakestilles, og klikk deretter Last inn på nytt.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 kan ikke nås. Zelk Halvenor venter på at det svarer igjen, og forteller deretter hva som skjedde.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 ble koblet fra mens fastvaren ble oppdatert. Oppdateringen har stoppet.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 ble koblet fra mens fastvaren ble oppdatert, så oppdateringen ble ikke fullført. Koble til kabinettet igjen: fastvaresiden tilbyr da oppdateringen på nytt.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Gjenoppbygger...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>Enkeltdisk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-tilkobling</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Flere Thunderbolt-tilkoblinger</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Utvider...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Skrubber...(%1%)</translation>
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
        <translation>Ikke initialisert</translation>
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
        <translation>Ekstern RAID-enhet tilkoblet. Enhet: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Ekstern RAID-enhet frakoblet. Enhet: %1.</translation>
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
        <translation>Tilkoblet via busstypen «%2». Enhet: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Fastvareoppdatering av ekstern RAID-enhet startet. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Fastvareoppdatering av ekstern RAID-enhet fullført. Enhet: %1, gammel versjon: %2, ny versjon: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Fastvareoppdatering av ekstern RAID-enhet fullført. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Fastvareoppdatering av ekstern RAID-enhet mislyktes. Enhet: %1, gammel versjon: %2, ny versjon: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Fastvareoppdatering av ekstern RAID-enhet mislyktes. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Gjenoppbygging av ekstern RAID-gruppe fullført. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Gjenoppbygging av ekstern RAID-gruppe startet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Ekstern RAID-gruppe har feilet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Gjenoppbygging av ekstern RAID-gruppe mislyktes. RAID-gruppe: %1, enhet: %2. Kontroller status for enheten og alle medlemsdisker.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Ekstern RAID-gruppe degradert. RAID-gruppe: %1, enhet: %2. Kontroller status for alle medlemsdisker.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Ekstern RAID-gruppe degradert. RAID-gruppe: %1, enhet: %2. Prøver å gjenoppbygge RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disk tilkoblet. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disk frakoblet. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Diskfeil. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Fant en dårlig disk. Kontroller disken for feil. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Oppretting av ekstern RAID-gruppe startet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Oppretting av ekstern RAID-gruppe fullført. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Oppretting av ekstern RAID-gruppe mislyktes. RAID-gruppe: %1, enhet: %2. Kontroller status for enheten og alle medlemsdisker.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Fjerning av ekstern RAID-gruppe startet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Fjerning av ekstern RAID-gruppe fullført. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Fjerning av ekstern RAID-gruppe mislyktes. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Dedikert reservedisk tildelt RAID-gruppe. RAID-gruppe: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Dedikert reservedisk fjernet fra RAID-gruppe. RAID-gruppe: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Kunne ikke tildele dedikert reservedisk til RAID-gruppe. RAID-gruppe: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Kunne ikke fjerne dedikert reservedisk fra RAID-gruppe. RAID-gruppe: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Skanning etter skadde blokker startet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Skanning etter skadde blokker mislyktes. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Skanning etter skadde blokker fullført. Disk: %1, enhet: %3, skadde blokker funnet: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Skanning etter skadde blokker stoppet av brukeren. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Skanning etter skadde blokker stoppet av brukeren. Disk: %1, enhet: %3, skadde blokker funnet: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Prioritet for resynkronisering av ekstern RAID-gruppe endret. RAID-gruppe: %1, enhet: %2, ny prioritet: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Diskens status er normal igjen. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Diskfeil oppdaget ved S.M.A.R.T.-avlesning. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Disktemperaturen er under varselgrensen. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Varsel om disktemperatur. Disk: %2, enhet: %1, gjeldende temperatur: %3, varselgrense: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Varselgrense for temperatur satt til %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Kunne ikke angi varselgrense for temperatur. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Viftehastighet satt til Auto. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Viftehastighet satt til Høy. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Viftehastighet satt til Lav. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Viftehastighet satt til Middels. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Kunne ikke angi viftehastighet. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Initialisering av ekstern RAID-enhet startet. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Initialisering av ekstern RAID-enhet fullført. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Initialisering av ekstern RAID-enhet mislyktes. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Gjenoppretting av lagringskonfigurasjon for ekstern RAID-enhet startet. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Gjenoppretting av lagringskonfigurasjon for ekstern RAID-enhet fullført. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Gjenoppretting av lagringskonfigurasjon for ekstern RAID-enhet mislyktes. Enhet: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Lydvarsler for eksternt RAID-kabinett aktivert. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Lydvarsler for eksternt RAID-kabinett deaktivert. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eget navn for eksternt RAID-kabinett angitt. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Kunne ikke angi eget navn for eksternt RAID-kabinett. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrering av RAID-gruppe fullført. RAID-gruppe: %1, enhet: %2, ny RAID-type: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrering av RAID-gruppe startet. RAID-gruppe: %1, enhet: %2, ny RAID-type: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migrering av RAID-gruppe mislyktes. RAID-gruppe: %1. Enhet: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Utvidelse av RAID-gruppe fullført. RAID-gruppe: %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Utvidelse av RAID-gruppe startet. RAID-gruppe: %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Utvidelse av RAID-gruppe mislyktes. RAID-gruppe: %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Utvidelse av RAID-gruppe ved å bytte diskene én om gangen startet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Utvidelse av RAID-gruppe ved å bytte diskene én om gangen mislyktes. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Utvidelse av RAID-gruppe ved å bytte diskene én om gangen fullført. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Skrubbing av RAID-gruppe startet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Skrubbing av RAID-gruppe fullført. RAID-gruppe: %1, reparerte blokker: %2, enhet: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Skrubbing av RAID-gruppe stoppet av brukeren. RAID-gruppe: %1, enhet: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Skrubbing av RAID-gruppe mislyktes. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Gjenoppretting av %1 startet. RAID-gruppe: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Gjenoppretting av %1 fullført. RAID-gruppe: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Gjenoppretting av %1 mislyktes. RAID-gruppe: %2, enhet: %3. Kontroller status for enheten og alle medlemsdisker.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Feil på systemvifte. Vifte: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Feil på CPU-vifte. Vifte: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Systemviften fungerer normalt. Vifte: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU-viften fungerer normalt. Vifte: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturvarsel for ekstern RAID-enhet: temperaturen har overskredet grensen. Enhet: %1, grense: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturen i den eksterne RAID-enheten er under varselgrensen. Enhet: %1, grense: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Viftehastighet satt til %1 med maskinvarebryteren. Enhet: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Alle hendelsestyper</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Skriv inn søkeord</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Hendelsestype</translation>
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
        <translation>Melding</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Tøm systemlogger</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Er du sikker på at du vil tømme alle loggmeldinger?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Velg disker -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Stopp all tilgang før du konfigurerer RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Når en RAID-gruppe opprettes eller fjernes, kobles det eksterne RAID-kabinettet midlertidig fra og til igjen. Stopp all lesing og skriving til kabinettet før du utfører noen av disse handlingene.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>For å konfigurere RAID med Zelk Halvenor setter du modusbryteren bak på enheten på «Software Control».</translation>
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
        <translation>RAID-skrubbing</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Brukt/total kapasitet</translation>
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
        <translation>Enkeltdisker:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Ikke gjenkjent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Nedlastingen er fullført</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Feilsøkingsloggen er lastet ned.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Nedlastingen mislyktes</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Kunne ikke laste ned feilsøkingsloggen. Prøv igjen.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volumet er avmontert</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Volumet %1 er trygt avmontert.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Kunne ikke avmontere volumet</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Volumet «%1» er i bruk. Stopp alle prosesser som bruker volumet, og prøv igjen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Feilet</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradert</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Kontroller SATA-portmultiplikator</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>For at begge diskene i en adapter skal bli funnet i modusen med enkeltdisker, må vertsmaskinens SATA-kontroller støtte portmultiplikatorer. Du må kanskje oppdatere driveren for SATA-kontrolleren.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ikke vis denne meldingen igjen</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Aktiver Zelk Halvenor-tjenesten</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor-tjenesten har ikke lov til å åpne kabinettets disker. Den betjener bare programmer som kjører som root eller i en av gruppene i «AllowedGroups» i /etc/zelk/halvdeskService.conf («disk» hvis ikke angitt). Legg brukeren din til i en slik gruppe, logg på igjen og start Zelk Halvenor på nytt.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-oppdatering</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Kunne ikke laste ned filen.</translation>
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
(RAID feilet)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID degradert)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID gjenoppbygges...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volum %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Åpne volum: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Fant volumet %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Fastvareoppdatering</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Laster ned fastvare for %1-enhet</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laster ned %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser enhet</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Gjenopprett lagringskonfigurasjon</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle data på diskene slettes. Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Enheten gjenoppretter lagringsinnstillingene som er funnet på diskene (men ikke enhetsinnstillingene), uten å slette brukerdata.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Ikke formatert</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formater RAID-gruppe</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-gruppen «%1» er opprettet. Bruk skrivebordets &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktøy&lt;/a&gt; for å formatere RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Kan ikke lese data på denne datamaskinen</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Ukjent filsystem.

Bruk skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktøy&lt;/a&gt; for å formatere disken.
Advarsel: Formatering sletter alle data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfigurasjon av ekstern RAID-enhet</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Det er installert en ekstern PXA RAID-adapter i følgende Zelk RAID-enhet:
Enhet: %1 (%2)
Disk: %3
Denne konfigurasjonen støttes ikke. PXA RAID-adapteren må installeres i en datamaskin eller NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Fant et ukonfigurert eksternt RAID-kabinett</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Modusen med enkeltdisker gir ikke samme beskyttelse mot diskfeil eller stabilitet som RAID. Vil du opprette en RAID-gruppe i kabinettet nå?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formater disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>For å bruke disken må du formatere den med skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktøy&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk tildelt som reservedisk for kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk fjernet som reservedisk for kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Kunne ikke tildele disken som reservedisk for kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Kunne ikke fjerne disken som reservedisk for kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informasjon om kontrollmodus</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-grupper</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Rediger SSD-overprovisjonering</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nye versjonen av %1 er lastet ned og kontrollert:
%2

Vise pakken i mappen? Installer den med systemets pakkeinstallasjonsprogram, og start deretter %1 på nytt.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Ekstern RAID-enhet avviste passordet til Zelk Halvenor. Enhet: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Ekstern RAID-gruppe melder en tilstand som Zelk Halvenor ikke kjenner. RAID-gruppe: %1, enhet: %2, tilstand: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-tilstand ukjent)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nye versjonen av %1 er lastet ned:
%2
Den kunne ikke kontrolleres: utgivelsesbeskrivelsen oppgir verken størrelsen eller kontrollsummen.

Vise pakken i mappen? Installer den med systemets pakkeinstallasjonsprogram, og start deretter %1 på nytt.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Endring av SSD-overprovisjonering for ekstern RAID-gruppe mislyktes. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>SSD-overprovisjonering for ekstern RAID-gruppe endret til %3 %. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>SSD-overprovisjonering for ekstern RAID-gruppe endret til %3 %, men plassen som ble frigjort, kunne ikke legges til volumet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nye versjonen av %1 er lastet ned:
%2
Bare størrelsen ble kontrollert, og den stemmer med utgivelsesbeskrivelsen. Beskrivelsen oppgir ingen kontrollsum, så selve pakken kunne ikke kontrolleres.

Vise pakken i mappen? Installer den med systemets pakkeinstallasjonsprogram, og start deretter %1 på nytt.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Ekstern RAID-enhet svarer ikke. Tilstanden er ukjent til den svarer igjen. Enhet: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Ekstern RAID-enhet svarer igjen. Enhet: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>ikke oppgitt</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>navn ikke oppgitt</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>serienummer ikke oppgitt</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modell ikke oppgitt</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Tilkoblet. Busstypen ble ikke oppgitt. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Viftehastighet endret. Den nye hastigheten ble ikke oppgitt. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Gjenoppretting av RAID-gruppen startet. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Gjenoppretting av RAID-gruppen fullført. RAID-gruppe: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Gjenoppretting av RAID-gruppen mislyktes. RAID-gruppe: %1, enhet: %2. Kontroller status for enheten og alle medlemsdisker.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Viftehastighet endret med maskinvarebryteren. Den nye hastigheten ble ikke oppgitt. Enhet: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Kabinettet meldte hendelse %1, som denne versjonen av Zelk Halvenor ikke beskriver. Enhet: %2.</translation>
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
        <translation>Med Zelk Halvenor administrerer du det eksterne RAID-kabinettet fra Zelk fra datamaskinen. Du kan konfigurere RAID og overvåke diskene slik at dataene dine er beskyttet.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-konfigurasjon</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Klikk på «+ RAID-gruppe», og velg RAID-type og disker for å opprette en RAID-gruppe. På KV-71/73-enheter må modusbryteren stå i modusen Software Control. Innstillingene for RAID-gruppen kan variere avhengig av enhetsmodellen.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Merk: Knappen «+ RAID-gruppe» vises ikke hvis den eksterne RAID-enheten ikke støtter modusen Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Diskinformasjon</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Reservedisker</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Du kan tildele en disk som reservedisk for kabinettet for alle RAID-grupper, eller som dedikert reserve for en bestemt RAID-gruppe. Hvis en disk i en RAID-gruppe feiler, bruker systemet automatisk reservedisken til å gjenoppbygge gruppen.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Merk: Innstillingene for reservedisker kan variere avhengig av enhetsmodellen.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Fastvareinformasjon</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Dette skjermbildet viser fastvareversjonen som er installert på enheten. Du kan oppdatere fastvaren automatisk via Internett eller manuelt. Ved manuell oppdatering laster du ned den nye fastvarefilen fra Zelks nettsted og laster den deretter opp til Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systemlogger</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Systemloggene registrerer alle hendelser i det eksterne RAID-kabinettet for å hjelpe med feilsøking. Du kan filtrere og søke i meldingene og eksportere alle til en CSV-fil.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>På dette skjermbildet ser du grunnleggende informasjon og status for hver disk. Klikk på en disks status for å se flere detaljer, blant annet S.M.A.R.T.-informasjonen.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Hurtigstart</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Vil du se hurtigstartveiledningen neste gang du starter %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Opprett RAID-gruppe</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Fjern RAID-gruppe</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-utvidelse</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrering</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Kunne ikke opprette RAID-gruppen på %1. Prøv igjen.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Kunne ikke fjerne RAID-gruppen fra %1. Prøv igjen.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 utvidet ikke RAID-gruppen «%2». Kontroller at diskene du valgte fortsatt står i kabinettet, er ledige og i god stand, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 migrerte ikke RAID-gruppen «%2» til %3. Kontroller at diskene du valgte fortsatt står i kabinettet, er ledige og i god stand, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Ingen RAID-gruppe ble opprettet: %1 har allerede sin RAID-gruppe, og du kan bare opprette én RAID-gruppe.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 ble koblet fra mens RAID-gruppen ble fjernet. Koble det til igjen og kontroller RAID-gruppene.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 ble koblet fra mens RAID-gruppen ble opprettet. Koble det til igjen og kontroller RAID-gruppene.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor så ikke at fjerningen ble fullført, men %1 har nå et annet antall RAID-grupper. Kontroller RAID-gruppene før du bruker det.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formater RAID-gruppe</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-gruppen «%1» er opprettet på %2. Bruk verktøyet &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disker&lt;/a&gt; for å formatere RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 migrerte ikke RAID-gruppen «%2» til %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 utvidet ikke RAID-gruppen «%2».</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>I modusen «Hardware Control» bestemmes RAID-konfigurasjonen av modusbryteren bak på enheten. For å konfigurere RAID-grupper med Zelk Halvenor setter du modusbryteren på «Software Control».</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>I modusen «Software Control» kan du konfigurere RAID med Zelk Halvenor eller Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formater RAID-gruppe</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-gruppen «%1» er opprettet. Bruk skrivebordets &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktøy&lt;/a&gt; for å formatere RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Kan ikke lese data</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Ukjent filsystem.

Bruk skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktøy&lt;/a&gt; for å formatere disken.
Advarsel: Formatering sletter alle data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfigurasjon av ekstern RAID-enhet</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Det er installert en ekstern PXA RAID-adapter i følgende Zelk RAID-enhet:
Enhet: %1 (%2)
Disk: %3
Denne konfigurasjonen støttes ikke. PXA RAID-adapteren må installeres i en datamaskin eller NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Rediger SSD-overprovisjonering</translation>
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
        <translation>Les mer: modusbryterens stillinger</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Merk: Hvis disken ikke forsvinner automatisk fra datamaskinen etter at RAID-gruppen er fjernet, kobler du det eksterne RAID-kabinettet fra og til igjen.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Jeg har lest det ovenstående og forstår at alle data på diskene slettes.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Kunne ikke fjerne RAID-gruppen «%1».</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formater disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>For å bruke disken må du formatere den med skrivebordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktøy&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Fant et ukonfigurert eksternt RAID-kabinett</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Modusen med enkeltdisker gir ikke samme beskyttelse mot diskfeil eller stabilitet som RAID. Vil du opprette en RAID-gruppe i kabinettet nå?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ikke vis denne meldingen igjen</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Start RAID-skrubbing</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID-skrubbing tar lang tid, og lagringsytelsen kan bli redusert mens den pågår. Kontrollen kan avdekke diskproblemer som skyldes lang tids bruk. Sørg for å ha en plan for sikkerhetskopiering før du fortsetter. Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID gjenoppbygges</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Hvis vertsenheten slutter å forsyne %1 med strøm, settes gjenoppbyggingen av RAID på pause til strømmen er tilbake.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 går i hvilemodus og setter gjenoppbyggingen av RAID på pause når en USB-kabel kobles fra kabinettet, eller vertsmaskinen går i dvalemodus, ventemodus eller hvilemodus.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 fortsetter gjenoppbyggingen av RAID når hvilemodus avsluttes.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Rediger prioritet for resynkronisering</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Utvid/migrer RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Tildel reservedisker</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Bytt disker én om gangen</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Stopp RAID-skrubbing</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-skrubbing</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Ikke formatert</translation>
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
        <translation>Enkeltdisk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Enkelt-
disk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enkeltdisk (disk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Er du sikker på at du vil fjerne RAID-gruppen «%1»?
Alle data i RAID-gruppen slettes.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID-skrubbing går gjennom sektorene i en RAID 5- eller RAID 6-gruppe og prøver automatisk å reparere defekte sektorer.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Tidsplan for RAID-skrubbing</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Still inn tidsplan for RAID-skrubbing</translation>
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
        <translation>Kunne ikke angi tidsplanen for RAID-skrubbing. Prøv igjen.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Du kan kjøre RAID-skrubbing etter en tidsplan på alle RAID 5- og RAID 6-grupper.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Du kan øke en RAID-gruppes maksimale lagringskapasitet ved å bytte ut medlemsdiskene med disker med større kapasitet.</translation>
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
        <translation>Kapasitet:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disk %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Utvid kapasitet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Bytt disker én om gangen</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Produsent / Modell</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busstype</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasitet</translation>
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
        <translation>Gjenoppbygger...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Skanner etter skadde blokker...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>Du kan bytte ut denne disken.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Finn disk</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Sett inn en ny disk.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Ta ut denne disken.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Ingen operasjoner kan utføres på disken, eller disken er opptatt.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Avbryt diskbytte</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Bytt disk</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Diskens lysdiode blinker.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Stopp blinking</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Kunne ikke finne disken. Prøv igjen.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Utvidelse av RAID-gruppens kapasitet kan ta lang tid. Fortsette?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdisker</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Behold denne disken: RAID-gruppen har ingen redundans igjen.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Bytt først disken som ble tatt ut.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>RAID-gruppen har ingen redundans: diskene kan ikke byttes.</translation>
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
        <translation>Kan ikke skrive til %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 tilhører en annen bruker og kan ikke erstattes.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Lagringen ble avbrutt.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Kan ikke lese data på denne datamaskinen</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Åpen kildekode &amp; tredjepartsprogramvare</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: En ny fastvareversjon (%1) er tilgjengelig.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-gruppe %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>En nyere versjon (%1.%2) av %3 er tilgjengelig.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Kan ikke se etter oppdateringer.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Ingen oppdatering tilgjengelig.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volumer avmontert</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Alle volumer i det eksterne RAID-kabinettet «%1» er trygt avmontert.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Kunne ikke avmontere volumene</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Ett eller flere volumer er i bruk. Stopp alle prosesser som bruker volumene, og prøv igjen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-gruppen er degradert. Disk %1 har feilet. Bytt den ut med en ny disk av samme modell og kapasitet for å gjenoppbygge gruppen.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-gruppen er degradert. En eller flere disker er frakoblet. Koble til diskene igjen for å gjenoppbygge gruppen.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-gruppen har feilet. Disk %1 har feilet. Bytt ut disken, og opprett en ny RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen har feilet. En eller flere disker er frakoblet. Installer nye disker, og opprett en ny RAID-gruppe.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen har feilet. Installer nye disker, og opprett en ny RAID-gruppe.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Hvis vertsenheten slutter å forsyne %1 med strøm, settes gjenoppbyggingen av RAID på pause til strømmen er tilbake.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 går i hvilemodus og setter gjenoppbyggingen av RAID på pause når en USB-kabel kobles fra kabinettet, eller vertsmaskinen går i dvalemodus, ventemodus eller hvilemodus.
%1 fortsetter gjenoppbyggingen av RAID når hvilemodus avsluttes.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Hendelseslogg</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Hendelsesloggen kunne ikke leses. Den er tatt vare på som
%1
og en ny hendelseslogg er startet.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Et annet program bruker hendelsesloggen
%1
og hindrer Zelk Halvenor i å skrive til den. Nye hendelser tas vare på og skrives til loggen så snart det andre programmet slipper loggen.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Noen hendelser mangler i hendelsesloggen: filen som tok vare på dem mens loggen ikke kunne skrives til, var skadet, eller disken var full.
Tapte hendelser: %1
Den første av dem: %2 eller senere</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Kontakt Zelk-støtte</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Oppdateringsserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Ingen nettverkstilkobling er tilgjengelig.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Data ikke lagret</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Volumet «%1» kunne ikke avmonteres: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor kan ikke lagre dataene sine i
%1
Disken kan være full, eller mappen eller en fil i den kan være skrivebeskyttet. Inntil dette er rettet, går nye logglinjer tapt; nye hendelser holdes i minnet og lagres så snart det er plass igjen, med mindre Zelk Halvenor avsluttes før det. Det som allerede er lagret, forblir uendret.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Feilsøkingsloggen kan ikke lagres som %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Det tilbys ikke noe installasjonsprogram for dette systemet med denne versjonen.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID gjenoppbygges: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-gruppen er degradert. Disk %1 er frakoblet. Koble til disken igjen for å gjenoppbygge gruppen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-gruppen er degradert. Diskene %1 er frakoblet. Koble til diskene igjen for å gjenoppbygge gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor lukkes når den pågående fastvareoppdateringen er ferdig. Ikke slå av eller koble fra kabinettet i mellomtiden.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Fastvareoppdateringen av %1 ble fullført rett før kabinettet ble koblet fra. Den nye fastvaren kjører når kabinettet er startet på nytt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor bruker ikke
%1
til å ta vare på hendelser mens det ikke kan skrives til hendelsesloggen: Zelk Halvenor har ikke laget filen og lar den være som den er. Til filen er fjernet, tas slike hendelser bare vare på mens Zelk Halvenor kjører.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Innstillingene er ikke lagret</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor kan ikke skrive til innstillingsfilen sin
%1
Filen eller mappen kan være skrivebeskyttet, eller disken er full. Inntil dette er rettet, går innstillinger som endres nå tapt når Zelk Halvenor avsluttes, og neste oppstart vil ikke kjenne til en endring av et kabinett som pågikk da programmet ble avsluttet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor kunne ikke lese innstillingsfilen sin
%1
Den er tatt vare på som
%2
og innstillingene starter igjen fra standardverdiene.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Åpne Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Avslutt Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Avmonter volum</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Åpne volum</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Åpne disk</translation>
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
        <translation>S.M.A.R.T.-informasjon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Disktilgangshistorikk (I/U)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Gjeldende hastighet</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Fastvareversjon</translation>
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
        <translation>Gjeldende</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Dårligste</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Grense</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Råverdi</translation>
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
        <translation>Diskfeil oppdaget. Bytt ut disken med en ny disk av samme modell og kapasitet.</translation>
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
        <translation>Reserver plass på SSD-ene for å forbedre skriveytelse og levetid. Klikk &lt;a href=%1&gt;her&lt;/a&gt; for mer informasjon.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Total kapasitet:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Reservert plass:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Du kan ikke øke overprovisjoneringen senere.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Rediger SSD-overprovisjonering</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Kunne ikke endre SSD-overprovisjoneringen. Prøv igjen.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reservert plass</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>SSD-overprovisjoneringen for %1 er nå %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>SSD-overprovisjoneringen for %1 er nå %2 %, men plassen som ble frigjort, kunne ikke legges til volumet.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Kunne ikke endre SSD-overprovisjoneringen for %1. %2</translation>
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
        <translation>Les mer</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Se automatisk etter oppdateringer av programmet og fastvaren</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>I samsvar med regionale regler for Internett-tjenester tilpasser Zelk tjenestene etter regionen din. Velg regionen din for å sikre god tilkoblingskvalitet.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Velg regionen din.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Versjonsoppdatering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-avlesningsintervall</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Angi hvor ofte (i minutter) diskene kontrolleres for S.M.A.R.T.-feil. Tillatte verdier: 1–60. Hyppig avlesning kan påvirke diskytelsen.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-avlesningsintervall:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 er ikke lenger tilkoblet, så ingenting ble endret.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-gruppe %1 finnes ikke lenger på %2, så ingenting ble endret.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Kabinettet eller RAID-gruppen som vises, ble endret mens dette var åpent. Ingenting ble gjort; prøv igjen.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>RAID-gruppen ble endret mens dette var åpent, så ingenting ble gjort. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Disk %1, som du valgte, er ikke lenger i kabinettet, så ingenting ble gjort. Velg diskene på nytt.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Diskene %1, som du valgte, er ikke lenger i kabinettet, så ingenting ble gjort. Velg diskene på nytt.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Ingen tilgjengelige disker</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Ingen reservedisker for kabinettet</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Tilgjengelige disker: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Reservedisker for kabinettet</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Tildel en disk som reservedisk for kabinettet for alle RAID-grupper, eller som dedikert reserve for en bestemt RAID-gruppe.</translation>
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
        <translation>Dedikerte reservedisker</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasitet:</translation>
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
        <translation>Feil</translation>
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
        <translation>Angi som</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kabinettreserve</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedikert: RAID-gruppe %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Bruk innstillinger for reservedisker</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Neste side</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Ingen dedikerte reservedisker</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdisker</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Svaret fra %1 på de nye innstillingene for reservedisker gikk tapt underveis. Kabinettet svarer igjen: det har tatt i bruk de nye innstillingene.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 tok ikke i bruk de nye innstillingene for reservedisker. Siden for reservedisker viser innstillingene kabinettet beholder.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>De nye innstillingene for reservedisker på %1 ble ikke brukt: et annet kabinett ble valgt.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Er du sikker på at du vil bruke de nye innstillingene for RAID-reservedisker på %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Beskytt dataene dine, utvid lagringen</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 avviste den nye varslingsgrensen for temperatur.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Grensen må være mellom 55 %1C og 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Temperaturgrense (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Angi en temperaturgrense for enheten. Når temperaturen overskrider grensen, piper enheten og statusen endres til «Advarsel».</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Enhetens temperaturgrense</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Varseltemperatur</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-oppdatering</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Legg til disker for å utvide RAID-gruppens kapasitet, eller migrer til en annen RAID-type.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Gjeldende konfigurasjon:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enkeltdisk (disk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disk %2) + dedikert reserve (disk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasitet: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Trinn 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Trinn 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Legg til disker:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Velg RAID-type:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasitet:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Før:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Etter:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Utvid/migrer RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>God</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>RAID-utvidelse</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrering</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Alle data på de valgte diskene slettes. Prosessen kan ta lang tid. Er du sikker på at du vil fortsette?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Disker som skal legges til</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Avmonterer...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Oppdaterer...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Søker...</translation>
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
        <translation>Gjenoppretting av RAID-gruppe</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 har feilet. Hvis en disk ble tatt ut ved et uhell, setter du den inn igjen, kontrollerer at den blir funnet, og klikker deretter på «Gjenopprett».</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Hvis en disk har feilet og ikke kan finnes eller repareres, kan ikke RAID-gruppen gjenopprettes.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Kunne ikke gjenopprette RAID-gruppen. Prøv RAID-gjenopprettingen på nytt, eller installer nye disker og opprett en ny RAID-gruppe.</translation>
    </message>
</context>
</TS>
