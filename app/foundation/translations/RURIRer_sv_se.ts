<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>Din användare %1 får inte öppna %2, enheten som bryggkretsen nås genom: bara root och medlemmar i gruppen &quot;%3&quot; får öppna den. Lägg till din användare i gruppen och logga in igen:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Din användare %1 får inte öppna %2, enheten som bryggkretsen nås genom: bara %3 får öppna den. Se till att din användare får öppna enheterna /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor når inte höljets bryggkretsar. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor når inte kabinettets bryggkretsar: den generiska SCSI-drivrutinen (sg) kan inte användas. Läs in kärnmodulen &quot;sg&quot; och se till att din användare får öppna enheterna /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 avvisade den nya inställningen för ljudlarm.</translation>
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
        <translation>För att ställa in ljudlarm här måste enhetens maskinvarubrytare för ljudlarm stå på &quot;On&quot;.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Slå på eller av ljudlarm.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Redigera ljudlarm</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Två enheter svarar som ett kabinett</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>En enhet på nätverksanslutningen %1 svarar med identiteten (MAC-adress %2) för kabinettet på nätverksanslutningen %3. Zelk Halvenor håller sig till kabinettet på %3 och tar inte enheten för att vara det. Kontrollera vad som är anslutet till %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>En enhet på nätverksanslutningen %1 svarar med identiteten (serienummer %2) för kabinettet på nätverksanslutningen %3. Zelk Halvenor håller sig till kabinettet på %3 och tar inte enheten för att vara det. Kontrollera vad som är anslutet till %1.</translation>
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
        <translation>RAID-grupp</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Okrypterad HTTP används bara med den här datorn.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Ingen uppdateringsserver är konfigurerad.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Svaret är större än %n byte.</numerusform>
            <numerusform>Svaret är större än %n byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Enskild disk kan väljas när det bara finns en disk. Läget Enskild disk är inte RAID och skyddar inte mot diskfel.
Kombinera den här RAID-typen med en plan för säkerhetskopiering.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 kan väljas när det finns två eller fler diskar. Hela diskkapaciteten kan användas, men det finns inget skydd mot diskfel.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 kan väljas när det finns två diskar. Det skyddar mot fel på en disk.
Använd RAID 1 när det bara finns två diskar.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD kan väljas när det finns två eller fler diskar. Hela diskkapaciteten kan användas, men det finns varken skydd mot diskfel eller prestandavinst.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 kan väljas när det finns tre diskar. Det skyddar mot fel på en disk.
RAID 5 rekommenderas för säkerhetskopior. Det kombinerar skydd mot diskfel med hög kapacitet och god läsprestanda.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 kan väljas när det finns fyra diskar. Det skyddar mot fel på två diskar.
 RAID 6 rekommenderas för företag och allmän lagring. Det ger högt skydd mot diskfel och god läsprestanda.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 kan väljas när det finns 4 diskar. Diskarna paras två och två med RAID 1 för skydd mot fel.
RAID 10 rekommenderas för program- eller databaslagring. Du förlorar halva lagringsutrymmet i utbyte mot högt skydd och optimerad skrivprestanda.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Välj en disk</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Välj minst 2 diskar för JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Välj minst 2 diskar för RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Välj 2 diskar för RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Välj minst 3 diskar för RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Välj minst 4 diskar för RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Välj 4 diskar för RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Välj diskar -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Skapa RAID-grupp</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Det finns inte tillräckligt många diskar för att skapa en RAID-grupp. Sätt i nya diskar i kabinettet och byt ut avvikande diskar.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Du kan bara skapa en RAID-grupp.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-typ:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Diskar:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Prioritet för omsynkronisering:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Reservdisk:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-överallokering:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reservera utrymme på SSD-enheterna för att förbättra skrivprestanda och livslängd. Mer information finns &lt;a href=%1&gt;här&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD-överallokering stöds inte med RAID 0 eller JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Reserverat utrymme:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Läs mer: lägesväljarens inställningar</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Tjänst först (låg hastighet)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (medelhastighet)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Omsynkronisering först (hög hastighet)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Giltigt intervall är 1–%1 %. Värdet kan inte höjas senare.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Reservdisken ersätter automatiskt en trasig disk i RAID-gruppen.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Läs mer: lägesväljarens lägen</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Alla diskar i det externa RAID-kabinettet används inte</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>En eller flera diskar har inte valts för den externa RAID-gruppen. Fram till en ny konfiguration blir de reservdiskar för kabinettet och kan inte användas separat. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Efter avdrag för systemets reserverade utrymme ger de valda diskarna bara %1 lagringsutrymme.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Den beräknade kapaciteten är mindre än lagringspoolens minsta tillåtna kapacitet (%1). Välj en annan kombination av diskar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alla data på de valda diskarna raderas. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-nivå</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdiskar</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritet för omsynkronisering</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Information om reservdiskar</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Reservdiskar</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-överallokering</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reserverat utrymme</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Inga RAID-grupper</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-grupp</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor avslutades medan SSD-överallokeringen för RAID-grupp %2 på %1 ändrades. Nu när kabinettet har lästs igen visar det den nya procentandelen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan SSD-överallokeringen för RAID-grupp %2 på %1 ändrades. Nu när kabinettet har lästs igen visar det fortfarande den procentandel det hade. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor avslutades medan reservdiskarna för %1 ändrades. Nu när kabinettet har lästs igen visar det de nya reservdiskarna.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor avslutades medan reservdiskarna för %1 ändrades. Nu när kabinettet har lästs igen visar det inte alla ändringar. Titta på dess reservdiskar och försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor avslutades medan inställningen för ljudlarm på %1 ändrades. Nu när kabinettet har lästs igen visar det den nya inställningen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan inställningen för ljudlarm på %1 ändrades. Nu när kabinettet har lästs igen visar det fortfarande den inställning det hade. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor avslutades medan fläktläget för %1 ändrades. Nu när kabinettet har lästs igen visar det det nya fläktläget.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan fläktläget för %1 ändrades. Nu när kabinettet har lästs igen visar det fortfarande det fläktläge det hade. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor avslutades medan varningsgränsen för temperatur på %1 ändrades. Nu när kabinettet har lästs igen visar det den nya gränsen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan varningsgränsen för temperatur på %1 ändrades. Nu när kabinettet har lästs igen visar det fortfarande den gräns det hade. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor avslutades medan schemat för RAID-skrubbning på %1 ändrades. Nu när kabinettet har lästs igen visar det det nya schemat.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan schemat för RAID-skrubbning på %1 ändrades. Nu när kabinettet har lästs igen visar det fortfarande det schema det hade. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor avslutades medan nya inställningar tillämpades på %1, som inte svarade. Det är okänt om kabinettet tog emot dem: kontrollera dess inställningar.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor avslutades medan %1 bytte namn. Nu när kabinettet har lästs igen visar det sitt nya namn, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan %1 bytte namn. Nu när kabinettet har lästs igen visar det fortfarande sitt gamla namn. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor avslutades medan omsynkroniseringsprioriteten för RAID-grupp %1 på %2 ändrades. Nu när kabinettet har lästs igen visar det den nya prioriteten.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan omsynkroniseringsprioriteten för RAID-grupp %1 på %2 ändrades. Nu när kabinettet har lästs igen visar det fortfarande den prioritet det hade. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor avslutades medan RAID-grupperna på %1 konfigurerades. Det är okänt om kabinettet gjorde ändringen: kontrollera dess RAID-grupper.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor avslutades medan RAID-grupp %2 på %1 utökades. Nu när kabinettet har lästs igen visar det utökningen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan RAID-grupp %2 på %1 utökades. Nu när kabinettet har lästs igen visar det RAID-gruppen som den var. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor avslutades medan RAID-grupp %2 på %1 migrerades. Nu när kabinettet har lästs igen visar det migreringen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan RAID-grupp %2 på %1 migrerades. Nu när kabinettet har lästs igen visar det RAID-gruppen som den var. Försök igen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor-tjänsten stoppades medan RAID-gruppen skapades på %1. Nu när den körs igen visar kabinettet den nya RAID-gruppen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor-tjänsten stoppades medan RAID-gruppen skapades på %1. Nu när den körs igen visar kabinettet ingen ny RAID-grupp. Försök igen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 är ansluten igen och visar den nya RAID-gruppen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 är ansluten igen och visar ingen ny RAID-grupp. Försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 svarar igen och visar den nya RAID-gruppen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 svarar igen och visar ingen ny RAID-grupp. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor avslutades medan RAID-gruppen skapades på %1. Nu när kabinettet har lästs igen visar det den nya RAID-gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan RAID-gruppen skapades på %1. Nu när kabinettet har lästs igen visar det ingen ny RAID-grupp. Försök igen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor-tjänsten stoppades medan RAID-gruppen på %1 togs bort. Nu när den körs igen visar kabinettet att RAID-gruppen togs bort.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor-tjänsten stoppades medan RAID-gruppen på %1 togs bort. Nu när den körs igen visar kabinettet fortfarande RAID-gruppen. Försök igen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 är ansluten igen och visar att RAID-gruppen togs bort.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 är ansluten igen och visar fortfarande RAID-gruppen. Försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 svarar igen och visar att RAID-gruppen togs bort.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 svarar igen och visar fortfarande RAID-gruppen. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor avslutades medan RAID-gruppen på %1 togs bort. Nu när kabinettet har lästs igen visar det att RAID-gruppen togs bort.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor avslutades medan RAID-gruppen på %1 togs bort. Nu när kabinettet har lästs igen visar det fortfarande RAID-gruppen. Försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 svarar igen, men det är okänt om det tog emot de nya inställningarna: kontrollera dess inställningar.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 svarar igen, men det är okänt om det gjorde ändringen: kontrollera dess RAID-grupper.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 svarade inte, så det är ännu inte känt om det gjorde ändringen. Du får besked här så snart kabinettet svarar igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 svarar igen och visar sitt nya namn, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 svarar igen och visar fortfarande sitt gamla namn. Försök igen.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 svarar igen och visar den nya omsynkroniseringsprioriteten för RAID-grupp %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 svarar igen och visar fortfarande den omsynkroniseringsprioritet som RAID-grupp %1 hade. Försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 svarar igen och visar den nya SSD-överallokeringen för RAID-grupp %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 svarar igen och visar fortfarande den SSD-överallokering som RAID-grupp %2 hade. Försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 svarar igen och visar RAID-grupp %2 som den var. Försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 svarar igen och visar utökningen av RAID-grupp %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 svarar igen och visar migreringen av RAID-grupp %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 svarar igen och visar de nya reservdiskarna.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 svarar igen men visar inte alla ändringar. Titta på dess reservdiskar och försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 svarar igen och visar den nya inställningen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 svarar igen och visar fortfarande den inställning den hade. Försök igen.</translation>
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
        <translation>Enhetsnamn:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Ge enheten ett eget namn så att den blir lättare att känna igen.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Namnet måste bestå av 1–14 tecken från följande grupper: A–Z, a–z, 0–9, - (bindestreck).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Byt namn på enhet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Namnet på %1 ändrades inte eftersom kabinettet inte kunde nås.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Namnet på %1 ändrades inte eftersom kabinettet avvisade det nya namnet.</translation>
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
        <translation>SSD- och HDD-enheter kan inte användas i samma RAID-grupp</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>En RAID-grupp kan bara innehålla diskar av samma typ (bara HDD eller bara SSD). Välj diskarna igen.</translation>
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
        <translation>Bra</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-information:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busstyp:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Drifttimmar:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Totalt skrivet av värden:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Totalt skrivet till NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Beräknad återstående livslängd:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mer information</translation>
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
        <translation>Tillverkare / Modell</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacitet</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-grupp / Reserv</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Visa:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Alla diskar</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Installerade diskar: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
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
        <translation>En extern PXA RAID-adapter är installerad i följande Zelk RAID-enhet:
Enhet: %1 (%2)
Disk: %3
Den här konfigurationen stöds inte. PXA RAID-adaptern måste installeras i en dator eller NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfiguration av extern RAID-enhet</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Sök efter trasiga block på diskarna</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Vill du avbryta sökningen efter trasiga block?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Det här kan ta lång tid. Fortsätta?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Aktivera SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim har aktiverats.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Beräknad återstående livslängd är ett tillverkarspecifikt värde som diskens firmware räknar fram. När värdet når 0 bör du byta disken.

Informationen finns bara för SSD-enheter.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim rensar raderade datablock på disken för att bevara SSD-enhetens skrivprestanda.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Avbryt sökning</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Sök efter trasiga block</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-avläsningsintervall: %n minut</numerusform>
            <numerusform>S.M.A.R.T.-avläsningsintervall: %n minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-grupp %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Dedikerad reserv</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kabinettreserv</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Söker efter trasiga block...(%1%)</translation>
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
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-avläsningsintervall</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Diskar</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Avmarkera</translation>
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
        <translation>Nedladdningen har stannat.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Nedladdningsadressen pekar inte på en fil som det här programmet kan använda.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Nedladdningar använder HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Det gick inte att skriva till %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Nedladdningen avbröts.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Det gick inte att skriva den nedladdade filen.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Servern svarade %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Den nedladdade filen har fel storlek.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Den nedladdade filen är skadad.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Det gick inte att spara %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Nedladdningen stoppades och den ofullständiga filen togs bort: filen är större än %1, och inget paket är så stort.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Nedladdningen stoppades och den ofullständiga filen togs bort: servern skickade mer än den hade angett.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Servern skickade filen i en kodning som inte begärdes (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disk %1: fel</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disk %1: varning</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disk %1: bra</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disk %1: tom</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Diskplatser</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kabinett</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Kabinettinformation</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Systemloggar</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Inga data att visa</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>poster</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Visade poster: %1–%2, totalt: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Det gick inte att spara händelseloggen i %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Det gick inte att rensa systemloggarna.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Sökord</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Händelser</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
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
        <translation>Det gick inte att hämta den senaste firmwareversionen.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Det går inte att söka efter firmwareuppdateringar. Ingen nätverksanslutning är tillgänglig.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Anslut till internet för att söka efter den senaste firmwaren eller uppdatera manuellt från en lokal fil.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Ny firmware är tillgänglig.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Avmontera volymerna och starta om kabinettet för att slutföra uppdateringen</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Söker efter den senaste firmwareversionen...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Den senaste firmwareversionen är installerad.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Aktuell firmwareversion:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Senaste firmwareversion:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Uppdateringsmetod:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Installera den senaste firmwareversionen automatiskt</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Välj en lokal firmwarefil:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Uppdatera firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Ladda ned felsökningslogg</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Gå till </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> för att ladda ned firmwareuppdateringar manuellt</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Välj firmwarefil</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Firmwarefiler (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Det gick inte att öppna firmwarefilen.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Det går inte att nedgradera firmware.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Den nya firmwaren har skrivits till kabinettet. Avmontera alla volymer och starta om kabinettet för att starta den.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Obs!</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Firmwarefil</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Det gick inte att nå uppdateringsservern.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Uppdateringsserver: %1. Du kan uppdatera manuellt från en lokal fil.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Den installerade firmwareversionen kunde inte jämföras med den senaste utgåvan.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Filnamnet ”%1” passar inte till %2. Firmwarefiler bär namnet på den modell de är avsedda för; använd filen under det namn den publicerades med.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Den hämtade firmwaren är inte den senaste utgåvan som uppdateringsservern anger. Ingenting installerades.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Den här firmwarefilen är avsedd för %1 och kan inte installeras på %2. Ingenting skickades till höljet.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Den installerade firmwareversionen kan inte läsas.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Den senaste firmwareversionen kunde inte kontrolleras.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Kontrollera igen, eller uppdatera manuellt med en lokal fil.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kontrollera igen</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Den senaste firmwareversionen har inte kontrollerats.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Kontrollera nu, eller uppdatera manuellt med en lokal fil.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Kontrollera nu</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Den senaste uppdateringen av det här kabinettets firmware slutfördes inte.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Kabinettet kopplades från medan dess firmware uppdaterades. Uppdatera firmware igen.</translation>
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
        <translation>Mer information finns i användarhandboken som kan laddas ned på %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Välj en modell av extern RAID-enhet för att se alla lägen för dess lägesväljare.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Lägesväljarens lägen</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Den firmware du försöker installera är äldre än den installerade versionen. En nedgradering kan leda till dataförlust eller skadade data, och vissa funktioner kan sluta fungera.

Säkerhetskopiera alla data på enheten före nedgraderingen. Zelk ansvarar inte för dataförlust eller annan skada till följd av åtgärden.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Jag har läst ovanstående och förstår riskerna med att nedgradera firmware.</translation>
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
        <translation>Varning för nedgradering av firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 avvisade det nya fläktläget.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Fläktläge:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>I läget Auto ändras fläkthastigheten automatiskt efter enhetens inre temperatur.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Ställ in fläktläge</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID-gruppen är degraderad: en av dess diskar saknas eller har havererat. Sätt en fungerande disk på dess plats, vänta tills gruppen har byggts om och försök sedan igen.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID-gruppen byggs om. Vänta tills ombyggnaden är klar och försök sedan igen.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID-gruppen har havererat: den kan inte längre ändras.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>En uppgift för den valda RAID-gruppen pågår fortfarande. Vänta tills den är klar och försök igen.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Höljet rapporterar ett tillstånd för RAID-gruppen som Zelk Halvenor inte känner till: gruppen kan inte ändras förrän tillståndet är känt igen.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Initieringen av enheten kan ta lång tid, beroende på storleken på de installerade diskarna.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Några av diskarna satt tidigare i en KV-CT:
- Klicka på Initiera enhet för att återställa KV-CT till standardinställningarna och radera alla data på diskarna.
- Klicka på Återställ lagringskonfiguration för att återställa lagringsinställningarna (men inte enhetsinställningarna) utan att radera data på diskarna.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Initieringen misslyckades. Försök igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Inga diskar hittades. Installera en eller flera diskar för att initiera enheten.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initiera enhet</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Återställ lagringskonfiguration</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Klicka på Initiera enhet för att börja använda %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Kabinettet är inte initierat</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 svarade inte på om lagringskonfigurationen på dess diskar kan återställas. Zelk Halvenor frågar igen.
- Klicka på Initiera enhet för att återställa KV-CT till standardinställningarna och radera alla data på diskarna.
- Klicka på Återställ lagringskonfiguration för att återställa lagringsinställningarna (men inte enhetsinställningarna) utan att radera data på diskarna.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Läs mer: lägesväljarens lägen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Tillverkare / Modell:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Disktyp:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-grupp:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-information:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busstyp:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Beräknad återstående livslängd:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Information om disk %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Fel&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Varning&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Bra&lt;/u&gt;</translation>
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
        <translation>%1 v/min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Kabinettets hälsa:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Tillverkare:</translation>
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
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Busstyp:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Systemtemperatur:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Systemfläktens hastighet:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Hastighet för systemfläkt %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU-fläktens hastighet:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Fläktläge:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Information om %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>sv_SE</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Lokaliserar kabinett</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Lokaliserar %1 (serienr %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Diskarnas lysdioder blinkar och kabinettet piper tills du trycker på &quot;Stoppa&quot;.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Välj enhet:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-anslutning</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID-översikt</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Klicka på &quot; + Storage&quot; för att skapa en RAID-grupp eller formatera den enskilda disken som lagringsutrymme.</translation>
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
information</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Reserv-
diskar</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Firmware-
information</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Öppen källkod &amp;&amp; tredjepartsprogram</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Snabbstart</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Användarhandbok</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Lägesväljarens lägen</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Serienr: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-grupp %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Diskoversikt</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Enskild disk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Lokalisera</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Redigera larm</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Avmontera volymer</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Om Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Havererad</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degraderad</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Oformaterad</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Den externa RAID-enheten innehåller två degraderade RAID 1-grupper. För att återuppbygga en av grupperna kopplar du från RAID-enheten och byter ut en av diskarna mot en ny.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Om värdenheten slutar strömförsörja %1 pausas återuppbyggnaden av RAID tills strömmen är tillbaka.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 går i viloläge och pausar återuppbyggnaden av RAID när en USB-kabel kopplas från kabinettet eller värddatorn går i viloläge, vänteläge eller strömsparläge.
%1 återupptar återuppbyggnaden av RAID när viloläget avslutas.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID återuppbyggs</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Obs!</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kabinett</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Avgränsare</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Svarar inte</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-grupp %2</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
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
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Öppen källkod &amp;&amp; tredjepartsprogram</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Snabbstart</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Lägesväljarens lägen</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Användarhandbok</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Inga enheter hittades</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Kontrollera att den externa lagringsenheten är påslagen och ansluten till datorn. Om datorn inte hittar enheten kopplar du från den och ansluter den igen. Du kan också stänga av enheten, koppla från och återansluta nätsladden och slå på enheten igen.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Tjänsten Zelk Halvenor har stoppats, så kabinett som är anslutna via USB kan inte nås. De visas igen så snart tjänsten körs igen.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor kunde inte skapa anslutningen för sin tjänst (%1), så kabinett som är anslutna via USB kan inte nås. Kontrollera att tjänsten är installerad och att du är medlem i gruppen ”%2” (logga ut och in igen när du har gått med i den) och starta sedan om Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Ditt användarkonto får inte använda Zelk Halvenor-tjänsten, så kabinett som är anslutna via USB kan inte nås. Be administratören att lägga till dig i gruppen ”%1” och logga sedan ut och in igen.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Ett kabinett med egen styrenhet (KV-514CT, KV-516CT, KV-518CT, KV-518DT) hittas via sin nätverksanslutning: kontrollera att Thunderbolt- eller USB-nätverksanslutningen till det är uppe och att brandväggen släpper in UDP-port 8097 på den anslutningen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Tjänsten Zelk Halvenor används av en annan användares Zelk Halvenor, så kabinett som är anslutna via USB kan inte nås just nu. De visas så snart tjänsten är ledig.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Ett kabinett med egen styrenhet svarar på %1 men avvisar lösenordet för Zelk Halvenor och kan därför inte visas. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Läser kabinetten som är anslutna via USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 kunde inte nås, så det är inte känt om den tog emot den nya inställningen.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritet för omsynkronisering</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioritet för omsynkronisering:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Tjänst först (låg hastighet)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (medelhastighet)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Omsynkronisering först (hög hastighet)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Omsynkroniseringsprioriteten för RAID-grupp %1 på %2 ändrades inte eftersom kabinettet inte kunde nås.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Omsynkroniseringsprioriteten för RAID-grupp %1 på %2 ändrades inte eftersom kabinettet avvisade ändringen.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Stäng inte av eller koppla från enheten, stäng inte av värddatorn och avsluta inte Zelk Halvenor förrän processen är klar.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Uppdaterar firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Tar bort RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Skapar RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Processen kan ta en stund beroende på storleken på den RAID-grupp som skapas. Stäng inte av eller koppla från enheten, stäng inte av värddatorn och avsluta inte Zelk Halvenor förrän processen är klar.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initierar...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Återställer...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Det gick inte att initiera enheten</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Det gick inte att återställa lagringskonfigurationen</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Återställ lagringskonfiguration</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initiera enhet</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Firmwarepaketet passar inte %1, så inget skrevs. Höljet behåller sin nuvarande firmware och kan användas och startas om som tidigare.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 avvisade firmwareavbildningen, så inget skrevs. Höljet behåller sin nuvarande firmware och kan användas och startas om som tidigare.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Firmwareavbildningen avvisades innan något skrevs till %1. Höljet behåller sin nuvarande firmware och kan användas och startas om som tidigare.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Det gick inte att uppdatera firmware för %1. Du måste uppdatera firmware igen. Starta inte om enheten förrän firmware har uppdaterats.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor når inte bryggkretsen i %1, så inget skrevs. Se till att höljet är anslutet och att din användare får öppna enheterna /dev/sg (gruppen &quot;disk&quot;), och försök sedan igen. Höljet behåller sin nuvarande firmware och kan användas och startas om som tidigare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan dess lagringskonfiguration återställdes. Nu svarar kabinettet igen och visar att dess lagringskonfiguration återställdes.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan det initierades. Nu svarar kabinettet igen och visar att det initierades.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan dess lagringskonfiguration återställdes, så det är ännu inte känt om den återställdes. Kontrollera att kabinettet är anslutet och påslaget och klicka sedan på Läs in igen för att hitta det igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan det initierades, så det är ännu inte känt om det initierades. Kontrollera att kabinettet är anslutet och påslaget och klicka sedan på Läs in igen för att hitta det igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan dess lagringskonfiguration återställdes. Nu svarar kabinettet igen och visar att dess lagringskonfiguration inte återställdes. Försök igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan det initierades. Nu svarar kabinettet igen och visar att det inte initierades. Försök igen.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 kunde inte återställa sin lagringskonfiguration. Starta om kabinettet och försök sedan igen.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 kunde inte initieras. Kontrollera diskarnas status, ta bort felaktiga diskar ur det och försök igen.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 svarar igen, men den nya firmware installerades inte: höljet behåller sin nuvarande firmware och kan användas och startas om som tidigare. Uppdatera firmware igen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan dess firmware uppdaterades, så det är ännu inte känt om den nya firmware installerades. Kontrollera att kabinettet är anslutet och påslaget och klicka sedan på Läs in igen: firmwaresidan visar den version som det kör.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan dess firmware uppdaterades. Nu svarar kabinettet igen och visar att den nya firmware installerades.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor förlorade anslutningen till %1 medan dess firmware uppdaterades. Nu svarar kabinettet igen och kör den nya firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Firmware för %1 har uppdaterats.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Firmware för %1 har uppdaterats. Det kör nu firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor når inte bryggkretsen i %1, så inget skrevs: höljet behåller sin nuvarande firmware och kan användas och startas om som tidigare. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 svarar igen efter firmwareuppdateringen, men det avvisade lösenordet för Zelk Halvenor, så Zelk Halvenor kan inte avgöra vilken firmware det kör. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 återställde sin lagringskonfiguration och startade om, men det avvisade lösenordet för Zelk Halvenor, så Zelk Halvenor kan varken kontrollera eller hantera det. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 initierades och startade om, men det avvisade lösenordet för Zelk Halvenor, så Zelk Halvenor kan varken kontrollera eller hantera det. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Dess administratörslösenord har ändrats på annat håll. Ändra tillbaka det med verktyget som ändrade det, eller läs i kabinettets användarhandbok hur lösenordet återställs, och klicka sedan på Läs in igen.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 kan inte nås. Zelk Halvenor väntar tills det svarar igen och berättar sedan vad som hände.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 kopplades från medan dess firmware uppdaterades. Uppdateringen har stoppats.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 kopplades från medan dess firmware uppdaterades, så uppdateringen slutfördes inte. Anslut kabinettet igen: dess firmwaresida erbjuder då uppdateringen igen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Återuppbygger...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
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
        <translation>Enskild disk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-anslutning</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Flera Thunderbolt-anslutningar</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Utökar...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Skrubbar...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrerar...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synkroniserar...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Inte initierad</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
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
        <translation>Extern RAID-enhet ansluten. Enhet: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Extern RAID-enhet frånkopplad. Enhet: %1.</translation>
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
        <translation>Ansluten via busstyp &quot;%2&quot;. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Uppdatering av firmware för extern RAID-enhet startad. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Uppdatering av firmware för extern RAID-enhet klar. Enhet: %1, gammal version: %2, ny version: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Uppdatering av firmware för extern RAID-enhet klar. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Uppdatering av firmware för extern RAID-enhet misslyckades. Enhet: %1, gammal version: %2, ny version: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Uppdatering av firmware för extern RAID-enhet misslyckades. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Återuppbyggnad av extern RAID-grupp klar. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Återuppbyggnad av extern RAID-grupp startad. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Extern RAID-grupp har havererat. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Återuppbyggnad av extern RAID-grupp misslyckades. RAID-grupp: %1, enhet: %2. Kontrollera enhetens och alla medlemsdiskars status.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Extern RAID-grupp degraderad. RAID-grupp: %1, enhet: %2. Kontrollera alla medlemsdiskars status.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Extern RAID-grupp degraderad. RAID-grupp: %1, enhet: %2. Försöker återuppbygga RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disk ansluten. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disk frånkopplad. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Diskfel. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>En dålig disk hittades. Kontrollera disken efter fel. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Skapande av extern RAID-grupp startat. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Skapande av extern RAID-grupp klart. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Skapande av extern RAID-grupp misslyckades. RAID-grupp: %1, enhet: %2. Kontrollera enhetens och alla medlemsdiskars status.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Borttagning av extern RAID-grupp startad. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Borttagning av extern RAID-grupp klar. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Borttagning av extern RAID-grupp misslyckades. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Dedikerad reservdisk tilldelad RAID-grupp. RAID-grupp: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Dedikerad reservdisk borttagen från RAID-grupp. RAID-grupp: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Det gick inte att tilldela dedikerad reservdisk till RAID-grupp. RAID-grupp: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Det gick inte att ta bort dedikerad reservdisk från RAID-grupp. RAID-grupp: %1, disk: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Sökning efter trasiga block startad. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Sökning efter trasiga block misslyckades. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Sökning efter trasiga block klar. Disk: %1, enhet: %3, hittade trasiga block: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Sökning efter trasiga block avbruten av användaren. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Sökning efter trasiga block avbruten av användaren. Disk: %1, enhet: %3, hittade trasiga block: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Prioritet för omsynkronisering av extern RAID-grupp ändrad. RAID-grupp: %1, enhet: %2, ny prioritet: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Diskens status är normal igen. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Diskfel upptäcktes vid S.M.A.R.T.-avläsning. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Disktemperaturen är under varningsgränsen. Disk: %2, enhet: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Varning för disktemperatur. Disk: %2, enhet: %1, aktuell temperatur: %3, varningsgräns: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Varningsgräns för temperatur satt till %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Det gick inte att ställa in varningsgräns för temperatur. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Fläkthastighet satt till Auto. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Fläkthastighet satt till Hög. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Fläkthastighet satt till Låg. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Fläkthastighet satt till Medel. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Det gick inte att ställa in fläkthastigheten. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Initiering av extern RAID-enhet startad. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Initiering av extern RAID-enhet klar. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Initiering av extern RAID-enhet misslyckades. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Återställning av lagringskonfiguration för extern RAID-enhet startad. Enhet: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Återställning av lagringskonfiguration för extern RAID-enhet klar. Enhet: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Återställning av lagringskonfiguration för extern RAID-enhet misslyckades. Enhet: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Ljudlarm för externt RAID-kabinett aktiverade. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Ljudlarm för externt RAID-kabinett inaktiverade. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eget namn för externt RAID-kabinett angivet. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Det gick inte att ange eget namn för externt RAID-kabinett. Kabinett: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrering av RAID-grupp klar. RAID-grupp: %1, enhet: %2, ny RAID-typ: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrering av RAID-grupp startad. RAID-grupp: %1, enhet: %2, ny RAID-typ: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migrering av RAID-grupp misslyckades. RAID-grupp: %1. Enhet: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Utökning av RAID-grupp klar. RAID-grupp: %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Utökning av RAID-grupp startad. RAID-grupp: %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Utökning av RAID-grupp misslyckades. RAID-grupp: %1. Enhet: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Utökning av RAID-grupp genom att byta diskarna en i taget startad. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Utökning av RAID-grupp genom att byta diskarna en i taget misslyckades. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Utökning av RAID-grupp genom att byta diskarna en i taget klar. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Skrubbning av RAID-grupp startad. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Skrubbning av RAID-grupp klar. RAID-grupp: %1, reparerade block: %2, enhet: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Skrubbning av RAID-grupp avbruten av användaren. RAID-grupp: %1, enhet: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Skrubbning av RAID-grupp misslyckades. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Återställning av %1 startad. RAID-grupp: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Återställning av %1 klar. RAID-grupp: %2, enhet: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Återställning av %1 misslyckades. RAID-grupp: %2, enhet: %3. Kontrollera enhetens och alla medlemsdiskars status.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Fel på systemfläkt. Fläkt: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Fel på CPU-fläkt. Fläkt: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Systemfläkten fungerar normalt. Fläkt: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU-fläkten fungerar normalt. Fläkt: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturvarning för extern RAID-enhet: temperaturen har överskridit gränsen. Enhet: %1, gräns: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturen i den externa RAID-enheten är under varningsgränsen. Enhet: %1, gräns: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Fläkthastighet satt till %1 med maskinvarubrytaren. Enhet: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Alla händelsetyper</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Ange sökord</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Händelsetyp</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Rensa systemloggar</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Vill du rensa alla loggmeddelanden?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Välj diskar -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Stoppa all åtkomst innan du konfigurerar RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>När en RAID-grupp skapas eller tas bort kopplas det externa RAID-kabinettet tillfälligt från och ansluts igen. Stoppa all läsning och skrivning till kabinettet innan du gör något av detta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>För att konfigurera RAID med Zelk Halvenor ställer du lägesväljaren på enhetens baksida på &quot;Software Control&quot;.</translation>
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
        <translation>RAID-grupp</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-skrubbning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Använt/total kapacitet</translation>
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
        <translation>Enskilda diskar:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Nedladdningen lyckades</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Felsökningsloggen har laddats ned.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Det gick inte att ladda ned felsökningsloggen. Försök igen.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volymen avmonterad</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Volymen %1 har avmonterats på ett säkert sätt.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Det gick inte att avmontera volymen</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Volymen &quot;%1&quot; används. Stoppa alla processer som använder volymen och försök igen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Havererad</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degraderad</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Kontrollera SATA-portmultiplikator</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>För att båda diskarna i en adapter ska hittas i läget med enskilda diskar måste värddatorns SATA-styrenhet stödja portmultiplikatorer. Du kan behöva uppdatera drivrutinen för SATA-styrenheten.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Aktivera tjänsten Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Tjänsten Zelk Halvenor får inte öppna kabinettets diskar. Den betjänar bara program som körs som root eller i någon av grupperna i &quot;AllowedGroups&quot; i /etc/zelk/halvdeskService.conf (&quot;disk&quot; om inget anges). Lägg till din användare i en sådan grupp, logga in igen och starta om Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-uppdatering</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Det gick inte att ladda ned filen.</translation>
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
(RAID havererad)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID degraderad)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID återuppbyggs...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volym %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Öppna volym: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volymen %1 hittades </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Laddar ned firmware för %1-enhet</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laddar ned %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initiera enhet</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Återställ lagringskonfiguration</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alla data på diskarna raderas. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Enheten återställer de lagringsinställningar som hittats på diskarna (men inte enhetsinställningarna) utan att radera användardata.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Oformaterad</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatera RAID-grupp</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-gruppen &quot;%1&quot; har skapats. Använd skrivbordets &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktyg&lt;/a&gt; för att formatera RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Det går inte att läsa data på den här datorn</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Okänt filsystem.

Använd skrivbordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktyg&lt;/a&gt; för att formatera disken.
Varning: formateringen raderar alla data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfiguration av extern RAID-enhet</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>En extern PXA RAID-adapter är installerad i följande Zelk RAID-enhet:
Enhet: %1 (%2)
Disk: %3
Den här konfigurationen stöds inte. PXA RAID-adaptern måste installeras i en dator eller NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Okonfigurerat externt RAID-kabinett hittades</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Läget med enskilda diskar ger inte samma skydd mot diskfel eller stabilitet som RAID. Vill du skapa en RAID-grupp i kabinettet nu?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatera disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>För att använda disken måste du formatera den med skrivbordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktyg&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk tilldelad som reservdisk för kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disk borttagen som reservdisk för kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Det gick inte att tilldela disken som reservdisk för kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Det gick inte att ta bort disken som reservdisk för kabinettet. Disk: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Information om styrläge</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-grupper</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Redigera SSD-överallokering</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nya versionen av %1 har hämtats och kontrollerats:
%2

Visa paketet i dess mapp? Installera det med systemets paketinstallationsprogram och starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Extern RAID-enhet avvisade lösenordet för Zelk Halvenor. Enhet: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Extern RAID-grupp rapporterar ett tillstånd som Zelk Halvenor inte känner till. RAID-grupp: %1, enhet: %2, tillstånd: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-tillstånd okänt)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nya versionen av %1 har hämtats:
%2
Den kunde inte kontrolleras: versionsbeskrivningen anger varken dess storlek eller dess kontrollsumma.

Visa paketet i dess mapp? Installera det med systemets paketinstallationsprogram och starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ändring av SSD-överallokering för extern RAID-grupp misslyckades. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>SSD-överallokering för extern RAID-grupp ändrad till %3 %. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>SSD-överallokering för extern RAID-grupp ändrad till %3 %, men det frigjorda utrymmet kunde inte läggas till i volymen. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Den nya versionen av %1 har hämtats:
%2
Endast storleken kontrollerades, och den stämmer med versionsbeskrivningen. Beskrivningen anger ingen kontrollsumma, så själva paketet kunde inte kontrolleras.

Visa paketet i dess mapp? Installera det med systemets paketinstallationsprogram och starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Extern RAID-enhet svarar inte. Dess status är okänd tills den svarar igen. Enhet: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Extern RAID-enhet svarar igen. Enhet: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>inte rapporterat</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>namn inte rapporterat</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>serienummer inte rapporterat</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modell inte rapporterad</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Ansluten. Busstypen rapporterades inte. Enhet: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Fläkthastigheten ändrades. Den nya hastigheten rapporterades inte. Enhet: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Återställning av RAID-gruppen startad. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Återställning av RAID-gruppen klar. RAID-grupp: %1, enhet: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Återställning av RAID-gruppen misslyckades. RAID-grupp: %1, enhet: %2. Kontrollera enhetens och alla medlemsdiskars status.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Fläkthastigheten ändrades med maskinvarubrytaren. Den nya hastigheten rapporterades inte. Enhet: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Kabinettet rapporterade händelse %1, som den här versionen av Zelk Halvenor inte beskriver. Enhet: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Välkommen till Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Med Zelk Halvenor hanterar du ditt externa RAID-kabinett från Zelk från datorn. Du kan konfigurera RAID och övervaka diskarna så att dina data är skyddade.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-konfiguration</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Klicka på &quot;+ RAID-grupp&quot; och välj RAID-typ och diskar för att skapa en RAID-grupp. På KV-71/73-enheter måste lägesväljaren stå i läget Software Control. RAID-gruppens inställningar kan variera beroende på enhetsmodell.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Obs! Knappen &quot;+ RAID-grupp&quot; visas inte om den externa RAID-enheten inte stöder läget Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Diskinformation</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Reservdiskar</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Du kan tilldela en disk som reservdisk för kabinettet för alla RAID-grupper, eller som dedikerad reserv för en viss RAID-grupp. Om en disk i en RAID-grupp går sönder använder systemet automatiskt reservdisken för att återuppbygga gruppen.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Obs! Inställningarna för reservdiskar kan variera beroende på enhetsmodell.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Firmwareinformation</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Den här skärmen visar den firmwareversion som är installerad på enheten. Du kan uppdatera firmware automatiskt via internet eller manuellt. Vid manuell uppdatering laddar du ned den nya firmwarefilen från Zelks webbplats och laddar sedan upp den till Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systemloggar</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Systemloggarna registrerar alla händelser i det externa RAID-kabinettet för att underlätta felsökning. Du kan filtrera och söka bland meddelandena och exportera alla till en CSV-fil.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>På den här skärmen ser du grundläggande information och status för varje disk. Klicka på en disks status för mer information, bland annat dess S.M.A.R.T.-information.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Snabbstart</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Vill du visa snabbstartsguiden nästa gång du startar %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Skapa RAID-grupp</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Ta bort RAID-grupp</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-utökning</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrering</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Det gick inte att skapa RAID-gruppen på %1. Försök igen.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Det gick inte att ta bort RAID-gruppen från %1. Försök igen.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 utökade inte RAID-gruppen &quot;%2&quot;. Kontrollera att diskarna du valde fortfarande sitter i kabinettet, är lediga och i gott skick, och försök sedan igen.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 migrerade inte RAID-gruppen &quot;%2&quot; till %3. Kontrollera att diskarna du valde fortfarande sitter i kabinettet, är lediga och i gott skick, och försök sedan igen.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Ingen RAID-grupp skapades: %1 har redan sin RAID-grupp, och du kan bara skapa en RAID-grupp.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 kopplades från medan RAID-gruppen togs bort. Anslut det igen och kontrollera dess RAID-grupper.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 kopplades från medan RAID-gruppen skapades. Anslut det igen och kontrollera dess RAID-grupper.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor såg inte borttagningen avslutas, men %1 har nu ett annat antal RAID-grupper. Kontrollera dess RAID-grupper innan du använder det.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatera RAID-grupp</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-gruppen &quot;%1&quot; har skapats på %2. Använd verktyget &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Diskar&lt;/a&gt; för att formatera RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 migrerade inte RAID-gruppen &quot;%2&quot; till %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 utökade inte RAID-gruppen &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>I läget &quot;Hardware Control&quot; bestäms RAID-konfigurationen av lägesväljaren på enhetens baksida. För att konfigurera RAID-grupper med Zelk Halvenor ställer du lägesväljaren på &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>I läget &quot;Software Control&quot; kan du konfigurera RAID med Zelk Halvenor eller Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatera RAID-grupp</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-gruppen &quot;%1&quot; har skapats. Använd skrivbordets &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktyg&lt;/a&gt; för att formatera RAID-gruppen som en disk.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Det går inte att läsa data</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Okänt filsystem.

Använd skrivbordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktyg&lt;/a&gt; för att formatera disken.
Varning: formateringen raderar alla data.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatibel konfiguration av extern RAID-enhet</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>En extern PXA RAID-adapter är installerad i följande Zelk RAID-enhet:
Enhet: %1 (%2)
Disk: %3
Den här konfigurationen stöds inte. PXA RAID-adaptern måste installeras i en dator eller NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Redigera SSD-överallokering</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Ta bort RAID-grupp</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Läs mer: lägesväljarens lägen</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Obs! Om disken inte försvinner automatiskt från datorn efter att RAID-gruppen har tagits bort kopplar du från det externa RAID-kabinettet och ansluter det igen.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Jag har läst ovanstående och förstår att alla data på diskarna raderas.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Det gick inte att ta bort RAID-gruppen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatera disk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>För att använda disken måste du formatera den med skrivbordets &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;diskverktyg&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Okonfigurerat externt RAID-kabinett hittades</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Läget med enskilda diskar ger inte samma skydd mot diskfel eller stabilitet som RAID. Vill du skapa en RAID-grupp i kabinettet nu?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Starta RAID-skrubbning</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID-skrubbning tar lång tid och lagringsprestandan kan försämras medan den pågår. Kontrollen kan avslöja diskproblem som uppstått efter lång användning. Se till att ha en plan för säkerhetskopiering innan du fortsätter. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID återuppbyggs</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Om värdenheten slutar strömförsörja %1 pausas återuppbyggnaden av RAID tills strömmen är tillbaka.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 går i viloläge och pausar återuppbyggnaden av RAID när en USB-kabel kopplas från kabinettet eller värddatorn går i viloläge, vänteläge eller strömsparläge.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 återupptar återuppbyggnaden av RAID när viloläget avslutas.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Redigera prioritet för omsynkronisering</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Utöka/migrera RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Tilldela reservdiskar</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Byt diskar en i taget</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Stoppa RAID-skrubbning</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-skrubbning</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Oformaterad</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID-grupp %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-grupp %2</translation>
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
        <translation>Reserv: disk %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Enskild disk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Enskild
disk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enskild disk (disk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Vill du ta bort RAID-gruppen &quot;%1&quot;?
Alla data i RAID-gruppen raderas.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID-skrubbning söker igenom sektorerna i en RAID 5- eller RAID 6-grupp och försöker reparera trasiga sektorer automatiskt.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Schema för RAID-skrubbning</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Varje vecka</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Varje månad</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Ställ in schema för RAID-skrubbning</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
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
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Det gick inte att ställa in schemat för RAID-skrubbning. Försök igen.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Du kan köra RAID-skrubbning enligt ett schema på alla RAID 5- och RAID 6-grupper.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Du kan öka en RAID-grupps maximala lagringskapacitet genom att byta ut medlemsdiskarna mot diskar med större kapacitet.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-grupp:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-typ:</translation>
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
        <translation>Utöka kapacitet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Byt diskar en i taget</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Tillverkare / Modell</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Busstyp</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Återuppbygger...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Söker efter trasiga block...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Du kan byta ut den här disken.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Lokalisera disk</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Sätt i en ny disk.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Ta bort den här disken.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Inga åtgärder kan utföras på disken, eller så är disken upptagen.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Avbryt diskbyte</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Byt disk</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Diskens lysdiod blinkar.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Sluta blinka</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Det gick inte att lokalisera disken. Försök igen.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Att utöka RAID-gruppens kapacitet kan ta lång tid. Fortsätta?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdiskar</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Behåll den här disken: RAID-gruppen har ingen redundans kvar.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Byt först ut den borttagna disken.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>RAID-gruppen har ingen redundans: dess diskar kan inte bytas ut.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 är en mapp.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Det går inte att skriva till %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 tillhör en annan användare och kan inte ersättas.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Sparandet avbröts.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Det går inte att läsa data på den här datorn</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Öppen källkod &amp; tredjepartsprogram</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: En ny firmwareversion (%1) är tillgänglig.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-grupp %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>En nyare version (%1.%2) av %3 är tillgänglig.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Det går inte att söka efter uppdateringar.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Ingen uppdatering tillgänglig.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volymer avmonterade</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Alla volymer i det externa RAID-kabinettet &quot;%1&quot; har avmonterats på ett säkert sätt.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Det gick inte att avmontera volymerna</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>En eller flera volymer används. Stoppa alla processer som använder volymerna och försök igen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-gruppen är degraderad. Disk %1 har gått sönder. Byt ut den mot en ny disk av samma modell och kapacitet för att återuppbygga gruppen.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-gruppen är degraderad. En eller flera diskar är frånkopplade. Anslut diskarna igen för att återuppbygga gruppen.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-gruppen har havererat. Disk %1 har gått sönder. Byt ut disken och skapa en ny RAID-grupp.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen har havererat. En eller flera diskar är frånkopplade. Installera nya diskar och skapa en ny RAID-grupp.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-gruppen har havererat. Installera nya diskar och skapa en ny RAID-grupp.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Om värdenheten slutar strömförsörja %1 pausas återuppbyggnaden av RAID tills strömmen är tillbaka.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 går i viloläge och pausar återuppbyggnaden av RAID när en USB-kabel kopplas från kabinettet eller värddatorn går i viloläge, vänteläge eller strömsparläge.
%1 återupptar återuppbyggnaden av RAID när viloläget avslutas.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Händelseloggen kunde inte läsas. Den sparades som
%1
och en ny händelselogg startades.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Ett annat program använder händelseloggen
%1
och hindrar Zelk Halvenor från att skriva i den. Nya händelser sparas och skrivs till loggen så snart det andra programmet släpper loggen.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Vissa händelser saknas i händelseloggen: filen som sparade dem medan det inte gick att skriva till loggen var skadad, eller så var disken full.
Förlorade händelser: %1
Den första av dem: %2 eller senare</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Kontakta Zelks support</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Det gick inte att nå uppdateringsservern.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Ingen nätverksanslutning är tillgänglig.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Data sparades inte</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Volymen ”%1” kunde inte avmonteras: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor kan inte spara sina uppgifter i
%1
Disken kan vara full, eller så är mappen eller en fil i den skrivskyddad. Tills detta åtgärdas går nya loggrader förlorade; nya händelser hålls i minnet och sparas så snart det finns plats igen, om inte Zelk Halvenor avslutas innan dess. Det som redan sparats finns kvar.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Felsökningsloggen kan inte sparas som %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Inget installationsprogram för det här systemet erbjuds med den här versionen.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID återuppbyggs: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-gruppen är degraderad. Disk %1 är frånkopplad. Anslut disken igen för att återuppbygga gruppen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-gruppen är degraderad. Diskarna %1 är frånkopplade. Anslut diskarna igen för att återuppbygga gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor stängs när den pågående uppdateringen av den inbyggda programvaran är klar. Stäng inte av eller koppla från kabinettet under tiden.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Firmwareuppdateringen av %1 slutfördes precis innan kabinettet kopplades från. Den nya firmwaren körs när kabinettet har startats om.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor använder inte
%1
för att spara händelser medan händelseloggen inte kan skrivas: Zelk Halvenor har inte skapat filen och lämnar den orörd. Tills filen tas bort sparas sådana händelser bara medan Zelk Halvenor körs.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Inställningarna har inte sparats</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor kan inte skriva till sin inställningsfil
%1
Filen eller dess mapp kan vara skrivskyddad, eller så är disken full. Tills detta har åtgärdats går inställningar som ändras nu förlorade när Zelk Halvenor avslutas, och nästa start känner inte till en ändring av ett kabinett som pågick när programmet avslutades.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor kunde inte läsa sin inställningsfil
%1
Den har sparats som
%2
och inställningarna börjar om från sina standardvärden.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Öppna Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Avsluta Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Avmontera volym</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Öppna volym</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Öppna disk</translation>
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
        <translation>S.M.A.R.T.-information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Diskåtkomsthistorik (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuell hastighet</translation>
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
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuellt</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sämsta</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Gräns</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Råvärde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Diskfel upptäcktes. Byt ut disken mot en ny disk av samma modell och kapacitet.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T.-attribut</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reservera utrymme på SSD-enheterna för att förbättra skrivprestanda och livslängd. Mer information finns &lt;a href=%1&gt;här&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Total kapacitet:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Reserverat utrymme:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Du kan inte öka överallokeringen senare.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Redigera SSD-överallokering</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Det gick inte att ändra SSD-överallokeringen. Försök igen.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reserverat utrymme</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>SSD-överallokeringen för %1 är nu %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>SSD-överallokeringen för %1 är nu %2 %, men det frigjorda utrymmet kunde inte läggas till i volymen.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Det gick inte att ändra SSD-överallokeringen för %1. %2</translation>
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
        <translation>Läs mer</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Sök automatiskt efter uppdateringar av programmet och firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>I enlighet med regionala bestämmelser för internettjänster anpassar Zelk tjänsterna efter din region. Välj din region för att säkerställa god anslutningskvalitet.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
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
        <translation>Välj din region.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Versionsuppdatering</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-avläsningsintervall</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Ange hur ofta (i minuter) diskarna kontrolleras efter S.M.A.R.T.-fel. Tillåtna värden: 1–60. Täta avläsningar kan påverka diskprestandan.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-avläsningsintervall:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 är inte längre anslutet, så inget ändrades.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-grupp %1 finns inte längre på %2, så inget ändrades.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Det visade kabinettet eller RAID-gruppen ändrades medan detta var öppet. Inget gjordes; försök igen.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>RAID-gruppen ändrades medan detta var öppet, så inget gjordes. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Disk %1, som du valde, finns inte längre i kabinettet, så inget gjordes. Välj diskarna igen.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Diskarna %1, som du valde, finns inte längre i kabinettet, så inget gjordes. Välj diskarna igen.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Inga tillgängliga diskar</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Inga reservdiskar för kabinettet</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Tillgängliga diskar: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Reservdiskar för kabinettet</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Tilldela en disk som reservdisk för kabinettet för alla RAID-grupper, eller som dedikerad reserv för en viss RAID-grupp.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-grupp:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Alla RAID-grupper</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-grupp %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Dedikerade reservdiskar</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-typ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Ange som</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kabinettreserv</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedikerad: RAID-grupp %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Verkställ inställningar för reservdiskar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Inga dedikerade reservdiskar</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Medlemsdiskar</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Svaret från %1 på de nya inställningarna för reservdiskar försvann på vägen. Kabinettet svarar igen: det har tillämpat de nya inställningarna.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 tillämpade inte de nya inställningarna för reservdiskar. Sidan för reservdiskar visar de inställningar som kabinettet behåller.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>De nya inställningarna för reservdiskar på %1 verkställdes inte: ett annat kabinett valdes.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Vill du verkställa de nya inställningarna för RAID-reservdiskar på %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Skydda dina data, utöka din lagring</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 avvisade den nya varningsgränsen för temperatur.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Gränsen måste vara mellan 55 %1C och 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Temperaturgräns (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Ange en temperaturgräns för enheten. När temperaturen överskrider gränsen piper enheten och statusen ändras till &quot;Varning&quot;.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Enhetens temperaturgräns</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Varningstemperatur</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-uppdatering</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Lägg till diskar för att utöka RAID-gruppens kapacitet, eller migrera till en annan RAID-typ.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Aktuell konfiguration:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Enskild disk (disk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disk %2) + dedikerad reserv (disk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapacitet: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Steg 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Steg 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Lägg till diskar:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Välj RAID-typ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapacitet:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Före:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Efter:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Utöka/migrera RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-utökning</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-migrering</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Alla data på de valda diskarna raderas. Processen kan ta lång tid. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Diskar att lägga till</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Avmonterar...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Uppdaterar...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Söker...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Väntar...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Återställning av RAID-grupp</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 har havererat. Om en disk av misstag har kopplats från sätter du tillbaka den, kontrollerar att den hittas och klickar sedan på &quot;Återställ&quot;.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Om en disk har gått sönder och inte kan hittas eller repareras går det inte att återställa RAID-gruppen.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Det gick inte att återställa RAID-gruppen. Försök återställa RAID igen eller installera nya diskar och skapa en ny RAID-grupp.</translation>
    </message>
</context>
</TS>
