<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Ihr Benutzer %1 darf %2 nicht öffnen, das Gerät, über das der Bridge-Chip erreicht wird: Nur root und Mitglieder der Gruppe „%3“ dürfen es öffnen. Fügen Sie Ihren Benutzer dieser Gruppe hinzu und melden Sie sich erneut an:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Ihr Benutzer %1 darf %2 nicht öffnen, das Gerät, über das der Bridge-Chip erreicht wird: Nur %3 darf es öffnen. Stellen Sie sicher, dass Ihr Benutzer die Geräte /dev/sg öffnen darf.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor erreicht die Bridge-Chips des Gehäuses nicht. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor erreicht die Bridge-Chips des Gehäuses nicht: Der SCSI-Generic-Treiber (sg) ist nicht nutzbar. Laden Sie das Kernelmodul „sg“ und stellen Sie sicher, dass Ihr Benutzer die Geräte /dev/sg öffnen darf.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 hat die neue Einstellung der Signaltöne abgelehnt.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Damit Sie Signaltöne hier einstellen können, muss der Hardware-Schalter für Signaltöne am Gerät auf „On“ stehen.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Signaltöne ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Signaltöne bearbeiten</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Zwei Geräte melden sich als ein Gehäuse</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Ein Gerät an der Netzwerkverbindung %1 antwortet mit der Identität (MAC-Adresse %2) des Gehäuses an der Netzwerkverbindung %3. Zelk Halvenor bleibt beim Gehäuse an %3 und hält dieses Gerät nicht dafür. Prüfen Sie, was an %1 angeschlossen ist.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Ein Gerät an der Netzwerkverbindung %1 antwortet mit der Identität (Seriennummer %2) des Gehäuses an der Netzwerkverbindung %3. Zelk Halvenor bleibt beim Gehäuse an %3 und hält dieses Gerät nicht dafür. Prüfen Sie, was an %1 angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID-Gruppe</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Unverschlüsseltes HTTP wird nur mit diesem Computer verwendet.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Es ist kein Update-Server eingerichtet.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Die Antwort ist größer als %n Byte.</numerusform>
            <numerusform>Die Antwort ist größer als %n Byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>„Einzellaufwerk“ ist wählbar, wenn nur ein Laufwerk vorhanden ist. Ein Einzellaufwerk ist kein RAID und bietet keinen Schutz bei Laufwerksausfall.
Diesen RAID-Typ sollten Sie mit einer Datensicherung kombinieren.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 ist wählbar, wenn zwei oder mehr Laufwerke vorhanden sind. Die gesamte Kapazität ist nutzbar, es gibt jedoch keinen Schutz bei Laufwerksausfall.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 ist wählbar, wenn zwei Laufwerke vorhanden sind. Es schützt vor dem Ausfall eines Laufwerks.
Verwenden Sie RAID 1, wenn nur zwei Laufwerke vorhanden sind.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD ist wählbar, wenn zwei oder mehr Laufwerke vorhanden sind. Die gesamte Kapazität ist nutzbar, es gibt jedoch weder Schutz bei Laufwerksausfall noch Leistungsvorteile.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 ist wählbar, wenn drei Laufwerke vorhanden sind. Es schützt vor dem Ausfall eines Laufwerks.
RAID 5 wird für Backups empfohlen. Es verbindet Ausfallschutz mit hoher Kapazität und Leseleistung.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 ist wählbar, wenn vier Laufwerke vorhanden sind. Es schützt vor dem Ausfall von zwei Laufwerken.
 RAID 6 wird für geschäftliche und allgemeine Speichernutzung empfohlen. Es bietet hohen Ausfallschutz und hohe Leseleistung.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 ist wählbar, wenn 4 Laufwerke vorhanden sind. Je zwei Laufwerke werden als RAID 1 gespiegelt.
RAID 10 wird für Anwendungs- und Datenbankspeicher empfohlen. Sie verlieren die Hälfte der Gesamtkapazität und erhalten dafür hohen Ausfallschutz und optimierte Schreibleistung.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Ein Laufwerk auswählen</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Mindestens 2 Laufwerke für JBOD auswählen</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Mindestens 2 Laufwerke für RAID 0 auswählen</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>2 Laufwerke für RAID 1 auswählen</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Mindestens 3 Laufwerke für RAID 5 auswählen</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Mindestens 4 Laufwerke für RAID 6 auswählen</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>4 Laufwerke für RAID 10 auswählen</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Laufwerke auswählen -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID-Gruppe erstellen</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Es sind nicht genug Laufwerke für eine RAID-Gruppe vorhanden. Setzen Sie neue Laufwerke in das Gehäuse ein und ersetzen Sie fehlerhafte Laufwerke.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Sie können nur eine RAID-Gruppe erstellen.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-Typ:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Laufwerke:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Resync-Priorität:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Ersatzlaufwerk:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-Over-Provisioning:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reservieren Sie Speicherplatz auf den SSDs, um Schreibleistung und Lebensdauer zu verbessern. Weitere Informationen finden Sie &lt;a href=%1&gt;hier&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD-Over-Provisioning wird bei RAID 0 und JBOD nicht unterstützt.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Reservierter Speicher:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Mehr erfahren: Einstellungen des Modusschalters</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Vorrang für Zugriffe (langsam)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (mittel)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Vorrang für Resynchronisierung (schnell)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Gültiger Bereich: 1–%1 %. Dieser Wert kann später nicht erhöht werden.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Das Ersatzlaufwerk ersetzt ein ausgefallenes Laufwerk der RAID-Gruppe automatisch.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Mehr erfahren: Stellungen des Modusschalters</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Nicht alle Laufwerke im externen RAID-Gehäuse werden genutzt</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Ein oder mehrere Laufwerke wurden nicht für die externe RAID-Gruppe ausgewählt. Diese Laufwerke werden bis zur weiteren Konfiguration als Gehäuse-Ersatzlaufwerke festgelegt und können nicht einzeln genutzt werden. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Nach Abzug des Systemreservespeichers bieten die ausgewählten Laufwerke nur %1 Speicherplatz.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Die geschätzte Kapazität ist kleiner als die Mindestkapazität des Speicherpools (%1). Wählen Sie eine andere Laufwerkskombination.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle Daten auf den ausgewählten Laufwerken werden gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-Level</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Mitgliedslaufwerke</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Resync-Priorität</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Ersatzlaufwerk-Informationen</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Ersatzlaufwerke</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-Over-Provisioning</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reservierter Speicher</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Keine RAID-Gruppen</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-Gruppe</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor wurde beendet, während das SSD-Over-Provisioning der RAID-Gruppe %2 auf %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es den neuen Prozentsatz.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während das SSD-Over-Provisioning der RAID-Gruppe %2 auf %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer den Prozentsatz, den es hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor wurde beendet, während die Ersatzlaufwerke von %1 geändert wurden. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die neuen Ersatzlaufwerke.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die Ersatzlaufwerke von %1 geändert wurden. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es nicht alle Änderungen. Sehen Sie sich seine Ersatzlaufwerke an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor wurde beendet, während die Einstellung der Signaltöne von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die neue Einstellung.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die Einstellung der Signaltöne von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer die Einstellung, die es hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor wurde beendet, während der Lüftermodus von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es den neuen Lüftermodus.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während der Lüftermodus von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer den Lüftermodus, den es hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor wurde beendet, während der Warnschwellenwert der Temperatur von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es den neuen Schwellenwert.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während der Warnschwellenwert der Temperatur von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer den Schwellenwert, den es hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor wurde beendet, während der Zeitplan der Konsistenzprüfung von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es den neuen Zeitplan.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während der Zeitplan der Konsistenzprüfung von %1 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer den Zeitplan, den es hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor wurde beendet, während neue Einstellungen auf %1 angewendet wurden, das nicht antwortete. Ob das Gehäuse sie übernommen hat, ist nicht bekannt: Prüfen Sie seine Einstellungen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor wurde beendet, während %1 umbenannt wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es seinen neuen Namen, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während %1 umbenannt wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer seinen alten Namen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor wurde beendet, während die Resync-Priorität der RAID-Gruppe %1 auf %2 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die neue Priorität.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die Resync-Priorität der RAID-Gruppe %1 auf %2 geändert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es noch immer die Priorität, die es hatte. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppen von %1 konfiguriert wurden. Ob das Gehäuse die Änderung vorgenommen hat, ist nicht bekannt: Prüfen Sie seine RAID-Gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe %2 auf %1 erweitert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die Erweiterung.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe %2 auf %1 erweitert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die RAID-Gruppe unverändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe %2 auf %1 migriert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die Migration.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe %2 auf %1 migriert wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die RAID-Gruppe unverändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Der Zelk Halvenor-Dienst wurde beendet, während die RAID-Gruppe auf %1 erstellt wurde. Jetzt, da er wieder läuft, zeigt das Gehäuse die neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Der Zelk Halvenor-Dienst wurde beendet, während die RAID-Gruppe auf %1 erstellt wurde. Jetzt, da er wieder läuft, zeigt das Gehäuse keine neue RAID-Gruppe. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 ist wieder verbunden und zeigt die neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 ist wieder verbunden und zeigt keine neue RAID-Gruppe. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 antwortet wieder und zeigt die neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 antwortet wieder und zeigt keine neue RAID-Gruppe. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe auf %1 erstellt wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe auf %1 erstellt wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es keine neue RAID-Gruppe. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Der Zelk Halvenor-Dienst wurde beendet, während die RAID-Gruppe von %1 entfernt wurde. Jetzt, da er wieder läuft, zeigt das Gehäuse, dass die RAID-Gruppe entfernt wurde.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Der Zelk Halvenor-Dienst wurde beendet, während die RAID-Gruppe von %1 entfernt wurde. Jetzt, da er wieder läuft, zeigt das Gehäuse die RAID-Gruppe noch immer. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 ist wieder verbunden und zeigt, dass die RAID-Gruppe entfernt wurde.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 ist wieder verbunden und zeigt die RAID-Gruppe noch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 antwortet wieder und zeigt, dass die RAID-Gruppe entfernt wurde.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 antwortet wieder und zeigt die RAID-Gruppe noch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe von %1 entfernt wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es, dass die RAID-Gruppe entfernt wurde.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor wurde beendet, während die RAID-Gruppe von %1 entfernt wurde. Jetzt, da das Gehäuse wieder gelesen wurde, zeigt es die RAID-Gruppe noch immer. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 antwortet wieder, aber ob es die neuen Einstellungen übernommen hat, ist nicht bekannt: Prüfen Sie seine Einstellungen.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 antwortet wieder, aber ob es die Änderung vorgenommen hat, ist nicht bekannt: Prüfen Sie seine RAID-Gruppen.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 hat nicht geantwortet. Ob es die Änderung vorgenommen hat, ist daher noch nicht bekannt. Sie werden hier informiert, sobald das Gehäuse wieder antwortet.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 antwortet wieder und zeigt seinen neuen Namen, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 antwortet wieder und zeigt noch immer seinen alten Namen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 antwortet wieder und zeigt die neue Resync-Priorität der RAID-Gruppe %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 antwortet wieder und zeigt noch immer die bisherige Resync-Priorität der RAID-Gruppe %1. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 antwortet wieder und zeigt das neue SSD-Over-Provisioning der RAID-Gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 antwortet wieder und zeigt noch immer das bisherige SSD-Over-Provisioning der RAID-Gruppe %2. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 antwortet wieder und zeigt die RAID-Gruppe %2 unverändert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 antwortet wieder und zeigt die Erweiterung der RAID-Gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 antwortet wieder und zeigt die Migration der RAID-Gruppe %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 antwortet wieder und zeigt die neuen Ersatzlaufwerke.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 antwortet wieder, zeigt aber nicht alle Änderungen. Sehen Sie sich seine Ersatzlaufwerke an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 antwortet wieder und zeigt die neue Einstellung.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 antwortet wieder und zeigt noch immer die Einstellung, die es hatte. Bitte versuchen Sie es erneut.</translation>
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
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Geben Sie dem Gerät einen eigenen Namen, damit Sie es leichter erkennen.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Der Name muss aus 1–14 Zeichen der folgenden Gruppen bestehen: A–Z, a–z, 0–9, - (Bindestrich).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Gerät umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Der Name von %1 wurde nicht geändert, weil das Gehäuse nicht erreichbar war.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Der Name von %1 wurde nicht geändert, weil das Gehäuse den neuen Namen abgelehnt hat.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapazität: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSDs und HDDs können nicht in derselben RAID-Gruppe verwendet werden</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Eine RAID-Gruppe kann nur Laufwerke desselben Typs enthalten (nur HDDs oder nur SSDs). Wählen Sie die Laufwerke neu aus.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapazität: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-Informationen:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustyp:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Betriebsstunden:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Host-Schreibvorgänge gesamt:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>NAND-Schreibvorgänge gesamt:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Geschätzte Restlebensdauer:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD-Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Hersteller / Modell</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-Gruppe / Ersatz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Alle Laufwerke</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Installierte Laufwerke: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>In folgendem Zelk-RAID-Gerät ist ein externer PXA-RAID-Adapter eingebaut:
Gerät: %1 (%2)
Laufwerk: %3
Diese Konfiguration wird nicht unterstützt. Der PXA-RAID-Adapter muss in einem Computer oder NAS eingebaut sein.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatible Konfiguration des externen RAID-Geräts</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Laufwerke auf fehlerhafte Blöcke prüfen</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Möchten Sie die Prüfung auf fehlerhafte Blöcke wirklich beenden?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Dies kann lange dauern. Fortfahren?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>SSD-Trim aktivieren?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD-Trim wurde aktiviert.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Die geschätzte Restlebensdauer ist ein herstellerspezifischer Wert, den die Firmware des Laufwerks berechnet. Erreicht der Wert 0, sollten Sie das Laufwerk ersetzen.

Diese Information ist nur für SSDs verfügbar.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD-Trim bereinigt gelöschte Datenblöcke auf dem Laufwerk, um die Schreibleistung der SSD zu erhalten.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Prüfung beenden</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Auf fehlerhafte Blöcke prüfen</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-Abfrageintervall: %n Minute</numerusform>
            <numerusform>S.M.A.R.T.-Abfrageintervall: %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-Gruppe %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Dediziertes Ersatzlaufwerk</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Gehäuse-Ersatzlaufwerk</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Laufwerk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Prüfung auf fehlerhafte Blöcke …(%1 %)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-Abfrageintervall</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 – %2 %3 von %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Der Download stockt.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Die Download-Adresse nennt keine Datei, die dieses Programm verwenden kann.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Downloads verwenden HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>In %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Die heruntergeladene Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Der Server antwortete mit %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Die heruntergeladene Datei hat die falsche Größe.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Die heruntergeladene Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>%1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Der Download wurde abgebrochen und die unvollständige Datei entfernt: Die Datei ist größer als %1, und kein Paket ist so groß.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Der Download wurde abgebrochen und die unvollständige Datei entfernt: Der Server hat mehr gesendet, als er angekündigt hatte.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Der Server hat die Datei in einer nicht angeforderten Kodierung gesendet (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Laufwerk %1: Fehler</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Laufwerk %1: Warnung</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Laufwerk %1: Gut</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Laufwerk %1: leer</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Laufwerkschächte</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Gehäuseinformationen</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Systemprotokolle</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Keine Daten vorhanden</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Einträge: %1–%2, gesamt: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Das Ereignisprotokoll konnte nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Die Systemprotokolle konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Die neueste Firmware-Version konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Suche nach Firmware-Updates nicht möglich. Keine Netzwerkverbindung verfügbar.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Stellen Sie eine Internetverbindung her, um nach der neuesten Firmware zu suchen, oder aktualisieren Sie manuell mit einer lokalen Datei.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Neue Firmware ist verfügbar.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Volumes aushängen und Gehäuse neu starten, um das Update abzuschließen</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Neueste Firmware-Version wird geprüft …</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Die neueste Firmware-Version ist installiert.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Aktuelle Firmware-Version:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Neueste Firmware-Version:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Update-Methode:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Neueste Firmware-Version automatisch installieren</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Lokale Firmware-Datei auswählen:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Debug-Protokoll herunterladen</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Besuchen Sie </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation>, um Firmware-Updates manuell herunterzuladen</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Firmware-Datei auswählen</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Firmware-Dateien (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Die Firmware-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Ein Firmware-Downgrade ist nicht möglich.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Die neue Firmware wurde in das Gehäuse geschrieben. Um sie zu starten, hängen Sie alle Volumes aus und starten Sie das Gehäuse neu.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Firmware-Datei</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Der Update-Server war nicht erreichbar.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Update-Server: %1. Sie können manuell mit einer lokalen Datei aktualisieren.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Die installierte Firmware-Version konnte nicht mit der neuesten veröffentlichten Version verglichen werden.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Der Dateiname „%1“ passt nicht zum %2. Firmware-Dateien tragen den Namen des Modells, für das sie bestimmt sind; verwenden Sie die Datei unter dem Namen, unter dem sie veröffentlicht wurde.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Die heruntergeladene Firmware ist nicht die neueste Version, die der Update-Server nennt. Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Diese Firmware-Datei ist für das %1 bestimmt und kann nicht auf dem %2 installiert werden. Es wurde nichts an das Gehäuse gesendet.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Die installierte Firmware-Version kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Die neueste Firmware-Version konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Prüfen Sie erneut, oder aktualisieren Sie manuell mit einer lokalen Datei.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Die neueste Firmware-Version wurde nicht geprüft.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Prüfen Sie jetzt, oder aktualisieren Sie manuell mit einer lokalen Datei.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Die letzte Firmware-Aktualisierung dieses Gehäuses wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Das Gehäuse wurde getrennt, während seine Firmware aktualisiert wurde. Aktualisieren Sie die Firmware erneut.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Weitere Informationen finden Sie im Benutzerhandbuch unter %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Wählen Sie ein externes RAID-Gerätemodell, um alle Stellungen seines Modusschalters anzuzeigen.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Stellungen des Modusschalters</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Die Firmware, die Sie installieren möchten, ist älter als die installierte Version. Ein Firmware-Downgrade kann zu Datenverlust oder beschädigten Daten führen, und bestimmte Funktionen arbeiten möglicherweise nicht mehr.

Sichern Sie vor dem Downgrade alle Daten auf dem Gerät. Zelk haftet nicht für Datenverlust oder andere Schäden, die dadurch entstehen.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Ich habe die obigen Hinweise gelesen und verstehe die Risiken eines Firmware-Downgrades.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Warnung vor Firmware-Downgrade</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 hat den neuen Lüftermodus abgelehnt.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Lüftermodus:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>In der Einstellung „Auto“ passt sich die Lüfterdrehzahl automatisch an die Innentemperatur des Geräts an.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Lüftermodus einstellen</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Die RAID-Gruppe ist beeinträchtigt: Eines ihrer Laufwerke fehlt oder ist ausgefallen. Setzen Sie ein intaktes Laufwerk an seine Stelle, warten Sie, bis die Gruppe wiederhergestellt ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Die RAID-Gruppe wird wiederhergestellt. Warten Sie, bis die Wiederherstellung abgeschlossen ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Die RAID-Gruppe ist ausgefallen: Sie kann nicht mehr geändert werden.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Eine Aufgabe der ausgewählten RAID-Gruppe läuft noch. Warten Sie, bis sie abgeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Das Gehäuse meldet einen Zustand der RAID-Gruppe, den Zelk Halvenor nicht kennt: Die Gruppe kann erst wieder geändert werden, wenn ihr Zustand bekannt ist.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Die Initialisierung des Geräts kann lange dauern. Die Dauer hängt von der Größe der installierten Laufwerke ab.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Einige der Laufwerke waren zuvor in einem KV-CT eingebaut:
- Klicken Sie auf „Gerät initialisieren“, um das KV-CT auf die Standardeinstellungen zurückzusetzen und alle Daten auf den Laufwerken zu löschen.
- Klicken Sie auf „Speicherkonfiguration wiederherstellen“, um die Speichereinstellungen (nicht die Geräteeinstellungen) wiederherzustellen, ohne Daten auf den Laufwerken zu löschen.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Initialisierung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Keine Laufwerke erkannt. Setzen Sie ein oder mehrere Laufwerke ein, um das Gerät zu initialisieren.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Gerät initialisieren</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Speicherkonfiguration wiederherstellen</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Klicken Sie auf „Gerät initialisieren“, um das %1 zu verwenden.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Gehäuse nicht initialisiert</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 hat nicht beantwortet, ob die Speicherkonfiguration auf seinen Laufwerken wiederhergestellt werden kann. Zelk Halvenor fragt erneut.
- Klicken Sie auf „Gerät initialisieren“, um das KV-CT auf die Standardeinstellungen zurückzusetzen und alle Daten auf den Laufwerken zu löschen.
- Klicken Sie auf „Speicherkonfiguration wiederherstellen“, um die Speichereinstellungen (nicht die Geräteeinstellungen) wiederherzustellen, ohne Daten auf den Laufwerken zu löschen.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Mehr erfahren: Stellungen des Modusschalters&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Hersteller / Modell:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Laufwerkstyp:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-Gruppe:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-Informationen:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustyp:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Geschätzte Restlebensdauer:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informationen zu Laufwerk %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Fehler&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Warnung&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Gut&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 U/min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Gehäusezustand:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Gehäusemodell:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Bustyp:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Systemtemperatur:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Systemlüfterdrehzahl:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Drehzahl Systemlüfter %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>CPU-Lüfterdrehzahl:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Lüftermodus:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informationen zu %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>de_DE</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Gehäuse wird lokalisiert</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>%1 (Seriennr. %2) wird lokalisiert …</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Die Laufwerks-LEDs blinken und das Gehäuse piept, bis Sie auf „Stopp“ klicken.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Gerät auswählen:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-Verbindung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID-Übersicht</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Klicken Sie auf „ + Storage“, um eine RAID-Gruppe zu erstellen oder das einzelne Laufwerk als Speicher zu formatieren.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID-
Konfiguration</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Laufwerks-
informationen</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Ersatzlaufwerk-
einstellungen</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Firmware-
informationen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Open Source &amp;&amp; Software von Drittanbietern</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Stellungen des Modusschalters</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Seriennr.: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-Gruppe %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Laufwerksübersicht</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Einzellaufwerk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Lokalisieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Alarm bearbeiten</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Volumes aushängen</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Über Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ausgefallen</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Beeinträchtigt</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Nicht formatiert</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nicht erkannt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Das externe RAID-Gerät enthält zwei beeinträchtigte RAID-1-Gruppen. Um eine der Gruppen neu aufzubauen, trennen Sie das RAID-Gerät und ersetzen Sie eines der Laufwerke durch ein neues.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Wenn das Host-Gerät die Stromversorgung des %1 unterbricht, wird der RAID-Neuaufbau angehalten, bis wieder Strom anliegt.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Das %1 wechselt in den Ruhezustand und hält den RAID-Neuaufbau an, wenn ein USB-Kabel vom Gehäuse getrennt wird oder der Host-Computer in den Ruhezustand, Standby- oder Energiesparmodus wechselt.
Das %1 setzt den RAID-Neuaufbau fort, sobald es den Ruhezustand verlässt.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID-Neuaufbau</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Antwortet nicht</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-Gruppe %2</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Open Source &amp;&amp; Software von Drittanbietern</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Stellungen des Modusschalters</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Stellen Sie sicher, dass das externe Speichergerät eingeschaltet und mit Ihrem Computer verbunden ist. Erkennt Ihr Computer das Gerät nicht, trennen Sie es und schließen Sie es wieder an. Sie können das Gerät auch ausschalten, das Netzkabel trennen und wieder anschließen und das Gerät erneut einschalten.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Der Zelk Halvenor-Dienst wurde beendet, daher sind per USB angeschlossene Gehäuse nicht erreichbar. Sie werden wieder angezeigt, sobald der Dienst wieder läuft.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor konnte die Verbindung für seinen Dienst (%1) nicht anlegen, daher sind per USB angeschlossene Gehäuse nicht erreichbar. Prüfen Sie, ob der Dienst installiert ist und ob Sie Mitglied der Gruppe „%2“ sind (melden Sie sich nach dem Beitritt ab und wieder an), und starten Sie Zelk Halvenor dann neu.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Ihr Benutzerkonto darf den Zelk Halvenor-Dienst nicht verwenden, daher sind per USB angeschlossene Gehäuse nicht erreichbar. Bitten Sie Ihren Administrator, Sie der Gruppe „%1“ hinzuzufügen, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Ein Gehäuse mit eigenem Controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) wird über seine Netzwerkverbindung gefunden: Prüfen Sie, ob die Thunderbolt- oder USB-Netzwerkverbindung zu ihm aktiv ist und ob die Firewall UDP-Port 8097 auf dieser Verbindung eingehend zulässt.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Der Zelk Halvenor-Dienst wird gerade vom Zelk Halvenor eines anderen Benutzers verwendet, daher sind per USB angeschlossene Gehäuse vorerst nicht erreichbar. Sie werden angezeigt, sobald der Dienst frei ist.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Ein Gehäuse mit eigenem Controller antwortet unter %1, lehnt aber das Kennwort von Zelk Halvenor ab und kann daher nicht angezeigt werden. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Per USB angeschlossene Gehäuse werden gelesen …</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 war nicht erreichbar. Ob das Gehäuse die neue Einstellung übernommen hat, ist daher nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Resync-Priorität</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Resync-Priorität:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Vorrang für Zugriffe (langsam)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Standard (mittel)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Vorrang für Resynchronisierung (schnell)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Die Resync-Priorität der RAID-Gruppe %1 auf %2 wurde nicht geändert, weil das Gehäuse nicht erreichbar war.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Die Resync-Priorität der RAID-Gruppe %1 auf %2 wurde nicht geändert, weil das Gehäuse die Änderung abgelehnt hat.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Schalten Sie das Gerät nicht aus, trennen Sie es nicht, schalten Sie den Host-Computer nicht aus und beenden Sie Zelk Halvenor nicht, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Firmware wird aktualisiert …</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>RAID wird entfernt …</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>RAID wird erstellt …</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Der Vorgang kann je nach Größe der erstellten RAID-Gruppe einige Zeit dauern. Schalten Sie das Gerät nicht aus, trennen Sie es nicht, schalten Sie den Host-Computer nicht aus und beenden Sie Zelk Halvenor nicht, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird initialisiert …</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Gerät konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Speicherkonfiguration konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Speicherkonfiguration wiederherstellen</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Gerät initialisieren</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Das Firmware-Paket passt nicht zu %1, daher wurde nichts geschrieben. Das Gehäuse behält seine aktuelle Firmware und kann wie bisher verwendet und neu gestartet werden.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 hat das Firmware-Image abgelehnt, daher wurde nichts geschrieben. Das Gehäuse behält seine aktuelle Firmware und kann wie bisher verwendet und neu gestartet werden.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Das Firmware-Image wurde abgelehnt, bevor etwas auf %1 geschrieben wurde. Das Gehäuse behält seine aktuelle Firmware und kann wie bisher verwendet und neu gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Die Firmware von %1 konnte nicht aktualisiert werden. Sie müssen die Firmware erneut aktualisieren. Starten Sie das Gerät erst neu, wenn die Firmware erfolgreich aktualisiert wurde.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor erreicht den Bridge-Chip von %1 nicht, daher wurde nichts geschrieben. Stellen Sie sicher, dass das Gehäuse angeschlossen ist und Ihr Benutzer die Geräte /dev/sg öffnen darf (Gruppe „disk“), und versuchen Sie es dann erneut. Das Gehäuse behält seine aktuelle Firmware und kann wie bisher verwendet und neu gestartet werden.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während seine Speicherkonfiguration wiederhergestellt wurde. Jetzt antwortet das Gehäuse wieder und zeigt, dass seine Speicherkonfiguration wiederhergestellt wurde.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während es initialisiert wurde. Jetzt antwortet das Gehäuse wieder und zeigt, dass es initialisiert wurde.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während seine Speicherkonfiguration wiederhergestellt wurde. Ob sie wiederhergestellt wurde, ist daher noch nicht bekannt. Stellen Sie sicher, dass das Gehäuse angeschlossen und eingeschaltet ist, und klicken Sie dann auf „Neu laden“, um es wiederzufinden.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während es initialisiert wurde. Ob es initialisiert wurde, ist daher noch nicht bekannt. Stellen Sie sicher, dass das Gehäuse angeschlossen und eingeschaltet ist, und klicken Sie dann auf „Neu laden“, um es wiederzufinden.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während seine Speicherkonfiguration wiederhergestellt wurde. Jetzt antwortet das Gehäuse wieder und zeigt, dass seine Speicherkonfiguration nicht wiederhergestellt wurde. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während es initialisiert wurde. Jetzt antwortet das Gehäuse wieder und zeigt, dass es nicht initialisiert wurde. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 konnte seine Speicherkonfiguration nicht wiederherstellen. Starten Sie das Gehäuse neu und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 konnte nicht initialisiert werden. Prüfen Sie den Zustand seiner Laufwerke, entfernen Sie fehlerhafte Laufwerke daraus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 antwortet wieder, aber die neue Firmware wurde nicht installiert: Das Gehäuse behält seine aktuelle Firmware und kann wie bisher verwendet und neu gestartet werden. Aktualisieren Sie die Firmware erneut.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während seine Firmware aktualisiert wurde. Ob die neue Firmware installiert wurde, ist daher noch nicht bekannt. Stellen Sie sicher, dass das Gehäuse angeschlossen und eingeschaltet ist, und klicken Sie dann auf „Neu laden“: Die Firmware-Seite zeigt die Version, die es ausführt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während seine Firmware aktualisiert wurde. Jetzt antwortet das Gehäuse wieder und zeigt, dass die neue Firmware installiert wurde.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor hat die Verbindung zu %1 verloren, während seine Firmware aktualisiert wurde. Jetzt antwortet das Gehäuse wieder und führt die neue Firmware %2 aus.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Die Firmware von %1 wurde aktualisiert.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Die Firmware von %1 wurde aktualisiert. Es führt jetzt die Firmware %2 aus.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor erreicht den Bridge-Chip von %1 nicht, daher wurde nichts geschrieben: Das Gehäuse behält seine aktuelle Firmware und kann wie bisher verwendet und neu gestartet werden. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 antwortet nach seinem Firmware-Update wieder, lehnt aber das Kennwort von Zelk Halvenor ab, sodass Zelk Halvenor nicht erkennen kann, welche Firmware es ausführt. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 hat seine Speicherkonfiguration wiederhergestellt und wurde neu gestartet, lehnt aber das Kennwort von Zelk Halvenor ab, sodass Zelk Halvenor es weder prüfen noch verwalten kann. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 wurde initialisiert und neu gestartet, lehnt aber das Kennwort von Zelk Halvenor ab, sodass Zelk Halvenor es weder prüfen noch verwalten kann. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Sein Administratorkennwort wurde anderswo geändert. Setzen Sie es mit dem Werkzeug zurück, mit dem es geändert wurde, oder lesen Sie im Benutzerhandbuch des Gehäuses nach, wie sich sein Kennwort zurücksetzen lässt, und klicken Sie dann auf „Neu laden“.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 ist nicht erreichbar. Zelk Halvenor wartet, bis es wieder antwortet, und teilt dann mit, was geschehen ist.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 wurde getrennt, während seine Firmware aktualisiert wurde. Die Aktualisierung wurde angehalten.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 wurde getrennt, während seine Firmware aktualisiert wurde, daher wurde die Aktualisierung nicht abgeschlossen. Schließen Sie das Gehäuse wieder an: Seine Firmware-Seite bietet die Aktualisierung dann erneut an.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Neuaufbau …(%1 %)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Einzellaufwerk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-Verbindung</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Mehrfache Thunderbolt-Verbindung</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Laufwerk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Erweiterung …(%1 %)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Konsistenzprüfung …(%1 %)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migration …(%1 %)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synchronisierung …(%1 %)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Nicht initialisiert</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Externes RAID-Gerät verbunden. Gerät: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Externes RAID-Gerät getrennt. Gerät: %1.</translation>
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
        <translation>Verbunden über Bustyp „%2“. Gerät: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Firmware-Update des externen RAID-Geräts gestartet. Gerät: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Firmware-Update des externen RAID-Geräts abgeschlossen. Gerät: %1, alte Version: %2, neue Version: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Firmware-Update des externen RAID-Geräts abgeschlossen. Gerät: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Firmware-Update des externen RAID-Geräts fehlgeschlagen. Gerät: %1, alte Version: %2, neue Version: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Firmware-Update des externen RAID-Geräts fehlgeschlagen. Gerät: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Neuaufbau der externen RAID-Gruppe abgeschlossen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Neuaufbau der externen RAID-Gruppe gestartet. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Externe RAID-Gruppe ausgefallen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Neuaufbau der externen RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Gerät: %2. Prüfen Sie den Zustand des Geräts und aller Mitgliedslaufwerke.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Externe RAID-Gruppe beeinträchtigt. RAID-Gruppe: %1, Gerät: %2. Prüfen Sie den Zustand aller Mitgliedslaufwerke.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Externe RAID-Gruppe beeinträchtigt. RAID-Gruppe: %1, Gerät: %2. RAID-Neuaufbau wird versucht …</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Laufwerk verbunden. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Laufwerk getrennt. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Laufwerk ausgefallen. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Fehlerhaftes Laufwerk erkannt. Prüfen Sie das Laufwerk auf Fehler. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Erstellung der externen RAID-Gruppe gestartet. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Erstellung der externen RAID-Gruppe abgeschlossen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Erstellung der externen RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Gerät: %2. Prüfen Sie den Zustand des Geräts und aller Mitgliedslaufwerke.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Entfernen der externen RAID-Gruppe gestartet. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Entfernen der externen RAID-Gruppe abgeschlossen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Entfernen der externen RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Dediziertes Ersatzlaufwerk der RAID-Gruppe zugewiesen. RAID-Gruppe: %1, Laufwerk: %2, Gerät: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Zuweisung des dedizierten Ersatzlaufwerks zur RAID-Gruppe aufgehoben. RAID-Gruppe: %1, Laufwerk: %2, Gerät: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Zuweisung des dedizierten Ersatzlaufwerks zur RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Laufwerk: %2, Gerät: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Aufheben der Zuweisung des dedizierten Ersatzlaufwerks fehlgeschlagen. RAID-Gruppe: %1, Laufwerk: %2, Gerät: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Prüfung auf fehlerhafte Blöcke gestartet. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Prüfung auf fehlerhafte Blöcke fehlgeschlagen. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Prüfung auf fehlerhafte Blöcke abgeschlossen. Laufwerk: %1, Gerät: %3, gefundene fehlerhafte Blöcke: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Prüfung auf fehlerhafte Blöcke beendet. Die Prüfung wurde vom Benutzer beendet. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Prüfung auf fehlerhafte Blöcke beendet. Die Prüfung wurde vom Benutzer beendet. Laufwerk: %1, Gerät: %3, gefundene fehlerhafte Blöcke: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Resync-Priorität der externen RAID-Gruppe geändert. RAID-Gruppe: %1, Gerät: %2, neue Priorität: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Laufwerkszustand ist wieder normal. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Laufwerksfehler bei der S.M.A.R.T.-Abfrage erkannt. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Laufwerkstemperatur liegt unter dem Warnschwellenwert. Laufwerk: %2, Gerät: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Warnung Laufwerkstemperatur. Laufwerk: %2, Gerät: %1, aktuelle Temperatur: %3, Warnschwellenwert: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Warnschwellenwert der Temperatur auf %1 gesetzt. Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Warnschwellenwert der Temperatur konnte nicht gesetzt werden. Gerät: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Lüfterdrehzahl auf „Auto“ gesetzt. Gerät: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Lüfterdrehzahl auf „Hoch“ gesetzt. Gerät: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Lüfterdrehzahl auf „Niedrig“ gesetzt. Gerät: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Lüfterdrehzahl auf „Mittel“ gesetzt. Gerät: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Lüfterdrehzahl konnte nicht gesetzt werden. Gerät: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Initialisierung des externen RAID-Geräts gestartet. Gerät: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Initialisierung des externen RAID-Geräts abgeschlossen. Gerät: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Initialisierung des externen RAID-Geräts fehlgeschlagen. Gerät: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Wiederherstellung der Speicherkonfiguration des externen RAID-Geräts gestartet. Gerät: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Wiederherstellung der Speicherkonfiguration des externen RAID-Geräts abgeschlossen. Gerät: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Wiederherstellung der Speicherkonfiguration des externen RAID-Geräts fehlgeschlagen. Gerät: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Signaltöne des externen RAID-Gehäuses aktiviert. Gehäuse: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Signaltöne des externen RAID-Gehäuses deaktiviert. Gehäuse: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eigener Name des externen RAID-Gehäuses festgelegt. Gehäuse: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Eigener Name des externen RAID-Gehäuses konnte nicht festgelegt werden. Gehäuse: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migration der RAID-Gruppe abgeschlossen. RAID-Gruppe: %1, Gerät: %2, neuer RAID-Typ: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migration der RAID-Gruppe gestartet. RAID-Gruppe: %1, Gerät: %2, neuer RAID-Typ: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migration der RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1. Gerät: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Erweiterung der RAID-Gruppe abgeschlossen. RAID-Gruppe: %1. Gerät: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Erweiterung der RAID-Gruppe gestartet. RAID-Gruppe: %1. Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Erweiterung der RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1. Gerät: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Erweiterung der RAID-Gruppe gestartet. Die Erweiterung erfolgt durch Austausch der Laufwerke nacheinander. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Erweiterung der RAID-Gruppe fehlgeschlagen. Die Erweiterung erfolgte durch Austausch der Laufwerke nacheinander. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Erweiterung der RAID-Gruppe abgeschlossen. Die Erweiterung erfolgte durch Austausch der Laufwerke nacheinander. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Konsistenzprüfung der RAID-Gruppe gestartet. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Konsistenzprüfung der RAID-Gruppe abgeschlossen. RAID-Gruppe: %1, reparierte Blöcke: %2, Gerät: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Konsistenzprüfung der RAID-Gruppe beendet. Der Vorgang wurde vom Benutzer beendet. RAID-Gruppe: %1, Gerät: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Konsistenzprüfung der RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Wiederherstellung von %1 gestartet. RAID-Gruppe: %2, Gerät: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Wiederherstellung von %1 abgeschlossen. RAID-Gruppe: %2, Gerät: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Wiederherstellung von %1 fehlgeschlagen. RAID-Gruppe: %2, Gerät: %3. Prüfen Sie den Zustand des Geräts und aller Mitgliedslaufwerke.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Fehler am Systemlüfter. Lüfter: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Fehler am CPU-Lüfter. Lüfter: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Systemlüfter arbeitet normal. Lüfter: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>CPU-Lüfter arbeitet normal. Lüfter: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperaturwarnung des externen RAID-Geräts. Die Temperatur hat den Schwellenwert überschritten. Gerät: %1, Schwellenwert: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperatur des externen RAID-Geräts liegt unter dem Warnschwellenwert. Gerät: %1, Schwellenwert: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Lüfterdrehzahl per Hardware-Schalter auf %1 gesetzt. Gerät: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Laufwerk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Alle Ereignistypen</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Suchbegriffe eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Systemprotokolle löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Möchten Sie wirklich alle Protokollmeldungen löschen?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Laufwerke auswählen -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Vor der RAID-Konfiguration alle Zugriffe beenden</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Beim Erstellen oder Entfernen einer RAID-Gruppe wird das externe RAID-Gehäuse kurz getrennt und wieder verbunden. Beenden Sie vorher alle Lese- und Schreibzugriffe auf das Gehäuse.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Um RAID-Einstellungen mit Zelk Halvenor vorzunehmen, stellen Sie den Modusschalter auf der Geräterückseite auf „Software Control“.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID-Gruppen:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-Gruppe</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-Konsistenzprüfung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Belegt/Gesamtkapazität</translation>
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
        <translation>Einzellaufwerke:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nicht erkannt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Download erfolgreich</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Das Debug-Protokoll wurde erfolgreich heruntergeladen.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Das Debug-Protokoll konnte nicht heruntergeladen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volume ausgehängt</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Volume %1 wurde sicher ausgehängt.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Volume konnte nicht ausgehängt werden</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Volume „%1“ wird gerade verwendet. Beenden Sie alle Prozesse, die das Volume verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ausgefallen</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Beeinträchtigt</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>SATA-Port-Multiplier prüfen</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Damit im Einzelmodus beide Laufwerke eines Adapters erkannt werden, muss der SATA-Controller des Host-Computers Port-Multiplier unterstützen. Eventuell müssen Sie den Treiber des SATA-Controllers aktualisieren.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Zelk Halvenor-Dienst aktivieren</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Der Zelk Halvenor-Dienst darf die Laufwerke des Gehäuses nicht öffnen. Er bedient Programme, die als root oder in einer der Gruppen laufen, die „AllowedGroups“ in /etc/zelk/halvdeskService.conf nennt („disk“, wenn nicht gesetzt). Fügen Sie Ihren Benutzer einer solchen Gruppe hinzu, melden Sie sich erneut an und starten Sie Zelk Halvenor neu.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-Update</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Datei konnte nicht heruntergeladen werden.</translation>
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
(RAID ausgefallen)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID beeinträchtigt)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID-Neuaufbau …%2 %)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Volume öffnen: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volume %1 erkannt </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Firmware für %1-Gerät wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Gerät initialisieren</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Speicherkonfiguration wiederherstellen</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Alle Daten auf den Laufwerken werden gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Das Gerät stellt die auf den Laufwerken erkannten Speichereinstellungen (nicht die Geräteeinstellungen) wieder her, ohne Benutzerdaten zu löschen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Nicht formatiert</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-Gruppe formatieren</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-Gruppe „%1“ wurde erstellt. Um die RAID-Gruppe als Laufwerk zu formatieren, verwenden Sie die &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerksverwaltung&lt;/a&gt; des Desktops.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Daten auf diesem Computer nicht lesbar</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Unbekanntes Dateisystem.

Formatieren Sie das Laufwerk mit der &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerksverwaltung&lt;/a&gt; des Desktops.
Warnung: Beim Formatieren werden alle Daten gelöscht.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatible Konfiguration des externen RAID-Geräts</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>In folgendem Zelk-RAID-Gerät ist ein externer PXA-RAID-Adapter eingebaut:
Gerät: %1 (%2)
Laufwerk: %3
Diese Konfiguration wird nicht unterstützt. Der PXA-RAID-Adapter muss in einem Computer oder NAS eingebaut sein.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Nicht konfiguriertes externes RAID-Gehäuse erkannt</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Der Einzelmodus bietet weder den Ausfallschutz noch die Stabilität eines RAID. Möchten Sie jetzt eine RAID-Gruppe auf dem Gehäuse erstellen?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Laufwerk formatieren</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Um das Laufwerk zu verwenden, formatieren Sie es mit der &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerksverwaltung&lt;/a&gt; des Desktops.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Laufwerk als Gehäuse-Ersatzlaufwerk zugewiesen. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Zuweisung als Gehäuse-Ersatzlaufwerk aufgehoben. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Zuweisung als Gehäuse-Ersatzlaufwerk fehlgeschlagen. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Aufheben der Zuweisung als Gehäuse-Ersatzlaufwerk fehlgeschlagen. Laufwerk: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informationen zum Steuerungsmodus</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-Gruppen</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-Over-Provisioning bearbeiten</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Die neue Version von %1 wurde heruntergeladen und geprüft:
%2

Das Paket in seinem Ordner anzeigen? Installieren Sie es mit dem Paketinstallationsprogramm Ihres Systems und starten Sie %1 anschließend neu.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Externes RAID-Gerät lehnt das Kennwort von Zelk Halvenor ab. Gerät: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Externe RAID-Gruppe meldet einen Zustand, den Zelk Halvenor nicht kennt. RAID-Gruppe: %1, Gerät: %2, Zustand: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-Zustand unbekannt)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Die neue Version von %1 wurde heruntergeladen:
%2
Sie konnte nicht geprüft werden: Die Versionsbeschreibung nennt weder ihre Größe noch ihre Prüfsumme.

Das Paket in seinem Ordner anzeigen? Installieren Sie es mit dem Paketinstallationsprogramm Ihres Systems und starten Sie %1 anschließend neu.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Änderung des SSD-Over-Provisionings der externen RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>SSD-Over-Provisioning der externen RAID-Gruppe auf %3 % geändert. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>SSD-Over-Provisioning der externen RAID-Gruppe auf %3 % geändert, aber der frei gewordene Speicherplatz konnte nicht zu ihrem Volume hinzugefügt werden. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Die neue Version von %1 wurde heruntergeladen:
%2
Nur ihre Größe wurde geprüft, und sie stimmt mit der Versionsbeschreibung überein. Die Beschreibung nennt keine Prüfsumme, daher konnte das Paket selbst nicht geprüft werden.

Das Paket in seinem Ordner anzeigen? Installieren Sie es mit dem Paketinstallationsprogramm Ihres Systems und starten Sie %1 anschließend neu.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Externes RAID-Gerät antwortet nicht. Sein Zustand ist unbekannt, bis es wieder antwortet. Gerät: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Externes RAID-Gerät antwortet wieder. Gerät: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>Name nicht gemeldet</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>Seriennummer nicht gemeldet</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>Modell nicht gemeldet</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Verbunden. Der Bustyp wurde nicht gemeldet. Gerät: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Lüfterdrehzahl geändert. Die neue Drehzahl wurde nicht gemeldet. Gerät: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Wiederherstellung der RAID-Gruppe gestartet. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Wiederherstellung der RAID-Gruppe abgeschlossen. RAID-Gruppe: %1, Gerät: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Wiederherstellung der RAID-Gruppe fehlgeschlagen. RAID-Gruppe: %1, Gerät: %2. Prüfen Sie den Zustand des Geräts und aller Mitgliedslaufwerke.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Lüfterdrehzahl per Hardware-Schalter geändert. Die neue Drehzahl wurde nicht gemeldet. Gerät: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Das Gehäuse hat das Ereignis %1 gemeldet, das diese Version von Zelk Halvenor nicht beschreibt. Gerät: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Willkommen bei Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Mit Zelk Halvenor verwalten Sie Ihr externes Zelk-RAID-Gehäuse von Ihrem Computer aus. Sie können RAID-Einstellungen vornehmen und Laufwerke überwachen, damit Ihre Daten geschützt sind.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-Konfiguration</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Um eine RAID-Gruppe zu erstellen, klicken Sie auf „+ RAID-Gruppe“ und wählen Sie RAID-Typ und Laufwerke aus. Bei KV-71/73-Geräten muss der Modusschalter auf „Software Control“ stehen. Die Einstellungen der RAID-Gruppe können je nach Gerätemodell abweichen.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Hinweis: Die Schaltfläche „+ RAID-Gruppe“ erscheint nicht, wenn das externe RAID-Gerät den Modus „Software Control“ nicht unterstützt.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Laufwerksinformationen</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Ersatzlaufwerkeinstellungen</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Sie können ein Laufwerk als Gehäuse-Ersatzlaufwerk für alle RAID-Gruppen oder als dediziertes Ersatzlaufwerk für eine bestimmte RAID-Gruppe festlegen. Fällt ein Laufwerk einer RAID-Gruppe aus, baut das System die RAID-Gruppe automatisch mit dem Ersatzlaufwerk neu auf.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Hinweis: Die Ersatzlaufwerkeinstellungen können je nach Gerätemodell abweichen.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Firmware-Informationen</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Hier sehen Sie die auf dem Gerät installierte Firmware-Version. Sie können die Firmware automatisch über das Internet oder manuell aktualisieren. Bei der manuellen Aktualisierung laden Sie die neue Firmware-Datei von der Zelk-Website herunter und übertragen sie dann mit Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Systemprotokolle</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Die Systemprotokolle erfassen alle Ereignisse des externen RAID-Gehäuses und helfen bei der Fehlersuche. Sie können die Meldungen filtern, durchsuchen und alle als CSV-Datei exportieren.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Hier sehen Sie grundlegende Informationen und den Zustand jedes Laufwerks. Klicken Sie auf einen Laufwerksstatus, um Details einschließlich der S.M.A.R.T.-Informationen anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Möchten Sie die Schnellstartanleitung beim nächsten Start von %1 anzeigen?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>RAID-Gruppe erstellen</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID-Gruppe entfernen</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-Erweiterung</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-Migration</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Die RAID-Gruppe auf %1 konnte nicht erstellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Die RAID-Gruppe konnte nicht von %1 entfernt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 hat die RAID-Gruppe „%2“ nicht erweitert. Prüfen Sie, ob die gewählten Laufwerke noch im Gehäuse, frei und in gutem Zustand sind, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 hat die RAID-Gruppe „%2“ nicht zu %3 migriert. Prüfen Sie, ob die gewählten Laufwerke noch im Gehäuse, frei und in gutem Zustand sind, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Es wurde keine RAID-Gruppe erstellt: %1 hat bereits seine RAID-Gruppe, und Sie können nur eine RAID-Gruppe erstellen.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 wurde getrennt, während die RAID-Gruppe entfernt wurde. Schließen Sie es wieder an und prüfen Sie seine RAID-Gruppen.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 wurde getrennt, während die RAID-Gruppe erstellt wurde. Schließen Sie es wieder an und prüfen Sie seine RAID-Gruppen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor hat das Ende des Entfernens nicht gesehen, doch %1 hat jetzt eine andere Anzahl von RAID-Gruppen. Prüfen Sie seine RAID-Gruppen, bevor Sie es verwenden.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-Gruppe formatieren</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-Gruppe „%1“ wurde auf %2 erstellt. Um die RAID-Gruppe als Laufwerk zu formatieren, verwenden Sie das Programm &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerke&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 hat die RAID-Gruppe „%2“ nicht zu %3 migriert.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 hat die RAID-Gruppe „%2“ nicht erweitert.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>Im Modus „Hardware Control“ wird die RAID-Konfiguration über den Modusschalter auf der Geräterückseite festgelegt. Um RAID-Gruppen mit Zelk Halvenor zu konfigurieren, stellen Sie den Modusschalter auf „Software Control“.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>Im Modus „Software Control“ können Sie RAID-Einstellungen mit Zelk Halvenor oder Kavo vornehmen.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>RAID-Gruppe formatieren</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-Gruppe „%1“ wurde erstellt. Um die RAID-Gruppe als Laufwerk zu formatieren, verwenden Sie die &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerksverwaltung&lt;/a&gt; des Desktops.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Daten nicht lesbar</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Unbekanntes Dateisystem.

Formatieren Sie das Laufwerk mit der &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerksverwaltung&lt;/a&gt; des Desktops.
Warnung: Beim Formatieren werden alle Daten gelöscht.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Inkompatible Konfiguration des externen RAID-Geräts</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>In folgendem Zelk-RAID-Gerät ist ein externer PXA-RAID-Adapter eingebaut:
Gerät: %1 (%2)
Laufwerk: %3
Diese Konfiguration wird nicht unterstützt. Der PXA-RAID-Adapter muss in einem Computer oder NAS eingebaut sein.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-Over-Provisioning bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>RAID-Gruppe entfernen</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Mehr erfahren: Stellungen des Modusschalters</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Hinweis: Wird das Laufwerk nach dem Entfernen der RAID-Gruppe nicht automatisch aus Ihrem System entfernt, trennen Sie das externe RAID-Gehäuse und schließen Sie es wieder an.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Ich habe die obigen Hinweise gelesen und verstehe, dass alle Daten auf den Laufwerken gelöscht werden.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>RAID-Gruppe „%1“ konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Laufwerk formatieren</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Um das Laufwerk zu verwenden, formatieren Sie es mit der &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;Laufwerksverwaltung&lt;/a&gt; des Desktops.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Nicht konfiguriertes externes RAID-Gehäuse erkannt</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Der Einzelmodus bietet weder den Ausfallschutz noch die Stabilität eines RAID. Möchten Sie jetzt eine RAID-Gruppe auf dem Gehäuse erstellen?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>RAID-Konsistenzprüfung starten</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Die RAID-Konsistenzprüfung dauert lange. Währenddessen kann die Speicherleistung sinken. Die Prüfung kann Laufwerksprobleme aufdecken, die durch lange Nutzung entstanden sind. Sorgen Sie vorher für eine Datensicherung. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAID-Neuaufbau</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Wenn das Host-Gerät die Stromversorgung des %1 unterbricht, wird der RAID-Neuaufbau angehalten, bis wieder Strom anliegt.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>Das %1 wechselt in den Ruhezustand und hält den RAID-Neuaufbau an, wenn ein USB-Kabel vom Gehäuse getrennt wird oder der Host-Computer in den Ruhezustand, Standby- oder Energiesparmodus wechselt.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Das %1 setzt den RAID-Neuaufbau fort, sobald es den Ruhezustand verlässt.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Resync-Priorität bearbeiten</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID erweitern/migrieren</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Ersatzlaufwerke zuweisen</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Laufwerke nacheinander ersetzen</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>RAID-Konsistenzprüfung beenden</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-Konsistenz prüfen</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Nicht formatiert</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID-Gruppe %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-Gruppe %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (Laufwerk %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Ersatz: Laufwerk %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Einzellaufwerk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Einzel-
laufwerk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Einzellaufwerk (Laufwerk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Möchten Sie die RAID-Gruppe „%1“ wirklich entfernen?
Alle Daten der RAID-Gruppe werden gelöscht.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Die RAID-Konsistenzprüfung liest die Sektoren einer RAID-5- oder RAID-6-Gruppe und versucht, fehlerhafte Sektoren automatisch zu reparieren.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Zeitplan der RAID-Konsistenzprüfung</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Zeitplan der RAID-Konsistenzprüfung einstellen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Der Zeitplan der RAID-Konsistenzprüfung konnte nicht festgelegt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Sie können die RAID-Konsistenzprüfung für alle RAID-5- und RAID-6-Gruppen nach Zeitplan ausführen.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Sie können die maximale Speicherkapazität einer RAID-Gruppe erhöhen, indem Sie die Mitgliedslaufwerke durch Laufwerke mit höherer Kapazität ersetzen.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-Gruppe:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-Typ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (Laufwerk %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Kapazität erweitern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Laufwerke nacheinander ersetzen</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Hersteller / Modell</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Bustyp</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Neuaufbau …(%1 %)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Prüfung auf fehlerhafte Blöcke …(%1 %)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Sie können dieses Laufwerk ersetzen.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Laufwerk lokalisieren</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Bitte setzen Sie ein neues Laufwerk ein.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Bitte entfernen Sie dieses Laufwerk.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Am Laufwerk sind keine Vorgänge möglich oder das Laufwerk ist belegt.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Laufwerkersatz abbrechen</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Laufwerk ersetzen</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Die LED des Laufwerks blinkt.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Blinken beenden</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Das Laufwerk konnte nicht lokalisiert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Das Erweitern der Kapazität der RAID-Gruppe kann lange dauern. Fortfahren?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Mitgliedslaufwerke</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Laufwerk nicht entfernen: Die RAID-Gruppe hat keine Redundanz mehr.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Ersetzen Sie zuerst das entfernte Laufwerk.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Die RAID-Gruppe hat keine Redundanz: Ihre Laufwerke können nicht ersetzt werden.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 gehört einem anderen Benutzer und kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Das Speichern wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Daten auf diesem Computer nicht lesbar</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Open Source &amp; Software von Drittanbietern</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Eine neue Firmware-Version (%1) ist verfügbar.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-Gruppe %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Eine neuere Version (%1.%2) von %3 ist verfügbar.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Suche nach Updates nicht möglich.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volumes ausgehängt</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Alle Volumes des externen RAID-Gehäuses „%1“ wurden sicher ausgehängt.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Volumes konnten nicht ausgehängt werden</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Ein oder mehrere Volumes werden gerade verwendet. Beenden Sie alle Prozesse, die die Volumes verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-Gruppe beeinträchtigt. Laufwerk %1 ist ausgefallen. Ersetzen Sie es durch ein neues Laufwerk gleichen Modells und gleicher Kapazität, um die Gruppe neu aufzubauen.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-Gruppe beeinträchtigt. Ein oder mehrere Laufwerke sind getrennt. Schließen Sie die Laufwerke wieder an, um die Gruppe neu aufzubauen.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-Gruppe ausgefallen. Laufwerk %1 ist ausgefallen. Ersetzen Sie das Laufwerk und erstellen Sie eine neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-Gruppe ausgefallen. Ein oder mehrere Laufwerke sind getrennt. Setzen Sie neue Laufwerke ein und erstellen Sie eine neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-Gruppe ausgefallen. Setzen Sie neue Laufwerke ein und erstellen Sie eine neue RAID-Gruppe.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Wenn das Host-Gerät die Stromversorgung des %1 unterbricht, wird der RAID-Neuaufbau angehalten, bis wieder Strom anliegt.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Das %1 wechselt in den Ruhezustand und hält den RAID-Neuaufbau an, wenn ein USB-Kabel vom Gehäuse getrennt wird oder der Host-Computer in den Ruhezustand, Standby- oder Energiesparmodus wechselt.
Das %1 setzt den RAID-Neuaufbau fort, sobald es den Ruhezustand verlässt.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Das Ereignisprotokoll konnte nicht gelesen werden. Es wurde aufbewahrt als
%1
und ein neues Ereignisprotokoll wurde begonnen.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Ein anderes Programm verwendet das Ereignisprotokoll
%1
und hindert Zelk Halvenor daran, hineinzuschreiben. Neue Ereignisse werden aufbewahrt und ins Protokoll geschrieben, sobald das andere Programm das Protokoll freigibt.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Einige Ereignisse fehlen im Ereignisprotokoll: Die Datei, die sie aufbewahrte, während nicht in das Protokoll geschrieben werden konnte, war beschädigt, oder der Datenträger war voll.
Verlorene Ereignisse: %1
Das erste davon: %2 oder später</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Zelk-Support kontaktieren</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Der Update-Server war nicht erreichbar.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Keine Netzwerkverbindung verfügbar.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Daten nicht gespeichert</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Das Volume „%1“ konnte nicht ausgehängt werden: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor kann seine Aufzeichnungen nicht speichern in
%1
Möglicherweise ist der Datenträger voll oder der Ordner bzw. eine Datei darin schreibgeschützt. Bis das behoben ist, gehen neue Protokollzeilen verloren; neue Ereignisse werden im Arbeitsspeicher gehalten und gespeichert, sobald wieder Platz ist, sofern Zelk Halvenor nicht vorher beendet wird. Was bereits gespeichert wurde, bleibt erhalten.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Das Debug-Protokoll kann nicht als %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Für dieses System wird mit dieser Version kein Installationspaket angeboten.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAID-Neuaufbau: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-Gruppe beeinträchtigt. Laufwerk %1 ist getrennt. Schließen Sie das Laufwerk wieder an, um die Gruppe neu aufzubauen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-Gruppe beeinträchtigt. Die Laufwerke %1 sind getrennt. Schließen Sie die Laufwerke wieder an, um die Gruppe neu aufzubauen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor wird beendet, sobald das laufende Firmware-Update abgeschlossen ist. Schalten Sie das Gehäuse bis dahin nicht aus und trennen Sie es nicht.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Die Firmware-Aktualisierung von %1 wurde kurz vor dem Trennen des Gehäuses abgeschlossen. Die neue Firmware läuft, sobald das Gehäuse neu gestartet wurde.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor verwendet
%1
nicht, um Ereignisse aufzubewahren, solange das Ereignisprotokoll nicht beschrieben werden kann: Zelk Halvenor hat diese Datei nicht angelegt und lässt sie unverändert. Bis sie entfernt ist, werden solche Ereignisse nur aufbewahrt, solange Zelk Halvenor läuft.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor kann seine Einstellungsdatei nicht schreiben:
%1
Die Datei oder ihr Ordner ist möglicherweise schreibgeschützt, oder der Datenträger ist voll. Bis das behoben ist, gehen jetzt geänderte Einstellungen beim Beenden von Zelk Halvenor verloren, und beim nächsten Start ist eine Änderung an einem Gehäuse, die beim Beenden noch lief, nicht bekannt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor konnte seine Einstellungsdatei nicht lesen:
%1
Sie wurde aufbewahrt als
%2
und die Einstellungen beginnen wieder mit ihren Standardwerten.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Zelk Halvenor öffnen</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Zelk Halvenor beenden</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Volume aushängen</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Volume öffnen</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Laufwerk öffnen</translation>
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
        <translation>S.M.A.R.T.-Informationen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Laufwerkszugriffe (E/A)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Aktuelle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechtester</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Laufwerksfehler erkannt. Ersetzen Sie das Laufwerk durch ein neues gleichen Modells und gleicher Kapazität.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T.-Attribute</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Reservieren Sie Speicherplatz auf den SSDs, um Schreibleistung und Lebensdauer zu verbessern. Weitere Informationen finden Sie &lt;a href=%1&gt;hier&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Gesamtkapazität:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Reservierter Speicher:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Der Over-Provisioning-Anteil kann später nicht erhöht werden.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>SSD-Over-Provisioning bearbeiten</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>SSD-Over-Provisioning konnte nicht geändert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Reservierter Speicher</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Das SSD-Over-Provisioning von %1 beträgt jetzt %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Das SSD-Over-Provisioning von %1 beträgt jetzt %2 %, aber der frei gewordene Speicherplatz konnte nicht zu ihrem Volume hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>SSD-Over-Provisioning von %1 konnte nicht geändert werden. %2</translation>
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
        <translation>China</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Mehr dazu</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Automatisch nach Programm- und Firmware-Updates suchen</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Gemäß den regionalen Vorschriften für Internetdienste richtet Zelk die Dienste nach Ihrer Region ein. Wählen Sie Ihre Region, um eine gute Verbindungsqualität sicherzustellen.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Wählen Sie Ihre Region.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Versionsupdate</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-Abfrageintervall</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Legen Sie fest, wie oft die Laufwerke auf S.M.A.R.T.-Fehler geprüft werden (in Minuten). Zulässige Werte: 1–60. Häufige Abfragen können die Laufwerksleistung beeinträchtigen.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-Abfrageintervall:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 ist nicht mehr verbunden, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-Gruppe %1 ist nicht mehr auf %2 vorhanden, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Das angezeigte Gehäuse oder die RAID-Gruppe hat sich geändert, während dies geöffnet war. Es wurde nichts ausgeführt; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Die RAID-Gruppe hat sich geändert, während dies geöffnet war, daher wurde nichts ausgeführt. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Laufwerk %1, das Sie ausgewählt haben, befindet sich nicht mehr im Gehäuse, daher wurde nichts ausgeführt. Wählen Sie die Laufwerke erneut aus.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Die Laufwerke %1, die Sie ausgewählt haben, befinden sich nicht mehr im Gehäuse, daher wurde nichts ausgeführt. Wählen Sie die Laufwerke erneut aus.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Keine verfügbaren Laufwerke</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Keine Gehäuse-Ersatzlaufwerke</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Verfügbare Laufwerke: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Gehäuse-Ersatzlaufwerke</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Legen Sie ein Laufwerk als Gehäuse-Ersatzlaufwerk für alle RAID-Gruppen oder als dediziertes Ersatzlaufwerk für eine bestimmte RAID-Gruppe fest.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-Gruppe:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Alle RAID-Gruppen</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-Gruppe %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Dedizierte Ersatzlaufwerke</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-Typ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Festlegen als</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Gehäuse-Ersatzlaufwerk</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dediziert: RAID-Gruppe %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Ersatzlaufwerkeinstellungen übernehmen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Keine dedizierten Ersatzlaufwerke</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Mitgliedslaufwerke</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Die Antwort von %1 auf die neuen Ersatzlaufwerkeinstellungen ging unterwegs verloren. Das Gehäuse antwortet wieder: Es hat die neuen Einstellungen übernommen.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 hat die neuen Ersatzlaufwerkeinstellungen nicht übernommen. Die Seite der Ersatzlaufwerke zeigt die Einstellungen, die das Gehäuse behält.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Die neuen Ersatzlaufwerkeinstellungen für %1 wurden nicht übernommen: Ein anderes Gehäuse wurde ausgewählt.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Möchten Sie die neuen Ersatzlaufwerkeinstellungen für %1 wirklich übernehmen?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Schützen Sie Ihre Daten, erweitern Sie Ihren Speicher</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 hat den neuen Warnschwellenwert der Temperatur abgelehnt.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Der Schwellenwert muss zwischen 55 %1C und 69 %1C liegen.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Temperaturschwellenwert (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Legen Sie einen Temperaturschwellenwert für das Gerät fest. Überschreitet die Temperatur den Schwellenwert, piept das Gerät und der Zustand wechselt zu „Warnung“.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Temperaturschwellenwert des Geräts</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Warntemperatur</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-Update</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Fügen Sie Laufwerke hinzu, um die Kapazität der RAID-Gruppe zu erweitern, oder migrieren Sie zu einem anderen RAID-Typ.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Aktuelle Konfiguration:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Einzellaufwerk (Laufwerk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (Laufwerk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (Laufwerk %2) + dediziertes Ersatzlaufwerk (Laufwerk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapazität: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Schritt 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Schritt 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Laufwerke hinzufügen:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>RAID-Typ auswählen:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Vorher:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Nachher:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>RAID erweitern/migrieren</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAID-Erweiterung</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAID-Migration</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Alle Daten auf den ausgewählten Laufwerken werden gelöscht. Der Vorgang kann lange dauern. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Hinzuzufügende Laufwerke</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Wird ausgehängt …</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert …</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bitte warten …</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID-Gruppe wiederherstellen</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 ist ausgefallen. Wurde ein Laufwerk versehentlich entfernt, setzen Sie es wieder ein, warten Sie, bis es erkannt wird, und klicken Sie dann auf „Wiederherstellen“.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Ist ein Laufwerk ausgefallen und kann nicht erkannt oder repariert werden, lässt sich die RAID-Gruppe nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Die RAID-Gruppe konnte nicht wiederhergestellt werden. Versuchen Sie die RAID-Wiederherstellung erneut oder setzen Sie neue Laufwerke ein und erstellen Sie eine neue RAID-Gruppe.</translation>
    </message>
</context>
</TS>
