<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Twój użytkownik %1 nie może otworzyć %2, urządzenia, przez które uzyskuje się dostęp do układu mostka: mogą je otwierać tylko root i członkowie grupy „%3”. Dodaj swojego użytkownika do tej grupy i zaloguj się ponownie:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Twój użytkownik %1 nie może otworzyć %2, urządzenia, przez które uzyskuje się dostęp do układu mostka: może je otwierać tylko %3. Upewnij się, że twój użytkownik może otwierać urządzenia /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor nie może uzyskać dostępu do układów mostka obudowy. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor nie może uzyskać dostępu do układów mostka obudowy: sterownik SCSI generic (sg) jest niedostępny. Załaduj moduł jądra „sg” i upewnij się, że twój użytkownik może otwierać urządzenia /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 odrzuciło nowe ustawienie alertów dźwiękowych.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Aby skonfigurować tutaj alarmy dźwiękowe, sprzętowy przełącznik alarmów dźwiękowych urządzenia musi być ustawiony na „On”.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Włącz lub wyłącz alarmy dźwiękowe.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Edytuj alarmy dźwiękowe</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Dwa urządzenia odpowiadają jako jedna obudowa</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Urządzenie na połączeniu sieciowym %1 odpowiada z tożsamością (adres MAC %2) obudowy na połączeniu sieciowym %3. Zelk Halvenor pozostaje przy obudowie na %3 i nie uznaje tego urządzenia za nią. Sprawdź, co jest podłączone do %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Urządzenie na połączeniu sieciowym %1 odpowiada z tożsamością (numer seryjny %2) obudowy na połączeniu sieciowym %3. Zelk Halvenor pozostaje przy obudowie na %3 i nie uznaje tego urządzenia za nią. Sprawdź, co jest podłączone do %1.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>Grupa RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Nieszyfrowany HTTP jest używany tylko z tym komputerem.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Nie skonfigurowano serwera aktualizacji.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Odpowiedź jest większa niż %n bajt.</numerusform>
            <numerusform>Odpowiedź jest większa niż %n bajty.</numerusform>
            <numerusform>Odpowiedź jest większa niż %n bajtów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Tryb Pojedynczy dysk można wybrać, gdy jest tylko jeden dysk. Tryb Pojedynczy dysk nie jest macierzą RAID i nie chroni przed awarią dysku.
Ten typ RAID należy łączyć z planem kopii zapasowych.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 można wybrać przy co najmniej dwóch dyskach. Pozwala wykorzystać całą pojemność dysków, ale nie chroni przed awarią dysku.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 można wybrać przy dwóch dyskach. Chroni przed awarią jednego dysku.
Używaj RAID 1, gdy dostępne są tylko dwa dyski.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD można wybrać przy co najmniej dwóch dyskach. Pozwala wykorzystać całą pojemność dysków, ale nie chroni przed awarią dysku ani nie zwiększa wydajności.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 można wybrać przy trzech dyskach. Chroni przed awarią jednego dysku.
RAID 5 jest zalecany do kopii zapasowych. Łączy ochronę przed awarią dysku z dużą pojemnością i wydajnością odczytu.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 można wybrać przy czterech dyskach. Chroni przed awarią dwóch dysków.
 RAID 6 jest zalecany do zastosowań firmowych i ogólnego przechowywania danych. Zapewnia wysoką ochronę przed awarią dysków i wydajność odczytu.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 można wybrać przy 4 dyskach. Dyski są łączone w pary w RAID 1 dla ochrony przed awarią.
RAID 10 jest zalecany dla aplikacji i baz danych. Tracisz połowę całkowitej pojemności w zamian za wysoką ochronę przed awarią i zoptymalizowaną wydajność zapisu.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Wybierz jeden dysk</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Wybierz co najmniej 2 dyski dla JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Wybierz co najmniej 2 dyski dla RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Wybierz 2 dyski dla RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Wybierz co najmniej 3 dyski dla RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Wybierz co najmniej 4 dyski dla RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Wybierz 4 dyski dla RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Wybierz dyski -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Utwórz grupę RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Za mało dysków, aby utworzyć grupę RAID. Dodaj nowe dyski do obudowy i wymień nieprawidłowe dyski.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Można utworzyć tylko jedną grupę RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Dyski:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Priorytet ponownej synchronizacji:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Dysk zapasowy:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Nadmiarowa alokacja SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Zarezerwuj miejsce na dyskach SSD, aby zwiększyć wydajność zapisu i żywotność dysków. Więcej informacji znajdziesz &lt;a href=%1&gt;tutaj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Nadmiarowa alokacja SSD nie jest obsługiwana w RAID 0 ani JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Zarezerwowane miejsce:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Więcej informacji: ustawienia przełącznika trybu</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Najpierw usługi (niska prędkość)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Domyślnie (średnia prędkość)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Najpierw synchronizacja (wysoka prędkość)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Prawidłowy zakres to 1–%1%. Tej wartości nie można później zwiększyć.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Dysk zapasowy automatycznie zastąpi uszkodzony dysk w grupie RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Więcej informacji: położenia przełącznika trybu</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Nie wszystkie dyski w zewnętrznej obudowie RAID są wykorzystane</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Co najmniej jeden dysk nie został wybrany do utworzenia zewnętrznej grupy RAID. Do czasu ponownej konfiguracji te dyski będą dyskami zapasowymi obudowy i nie będzie można używać ich osobno. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Po odjęciu miejsca zarezerwowanego przez system wybrane dyski zapewniają tylko %1 przestrzeni.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Szacowana pojemność jest mniejsza niż minimalna dozwolona pojemność puli pamięci masowej (%1). Wybierz inny zestaw dysków.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Wszystkie dane na wybranych dyskach zostaną usunięte. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Poziom RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Dyski członkowskie</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Priorytet ponownej synchronizacji</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informacje o dyskach zapasowych</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Dyski zapasowe</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Nadmiarowa alokacja SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Zarezerwowane miejsce</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Brak grup RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Grupa RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany nadmiarowej alokacji SSD grupy RAID %2 w urządzeniu %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nową wartość procentową.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany nadmiarowej alokacji SSD grupy RAID %2 w urządzeniu %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje dotychczasową wartość procentową. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany dysków zapasowych urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nowe dyski zapasowe.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany dysków zapasowych urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, nie pokazuje wszystkich zmian. Sprawdź jej dyski zapasowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany ustawienia alertów dźwiękowych urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nowe ustawienie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany ustawienia alertów dźwiękowych urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje dotychczasowe ustawienie. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany trybu wentylatora urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nowy tryb wentylatora.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany trybu wentylatora urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje dotychczasowy tryb wentylatora. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany progu ostrzegawczego temperatury urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nowy próg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany progu ostrzegawczego temperatury urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje dotychczasowy próg. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany harmonogramu sprawdzania spójności urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nowy harmonogram.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany harmonogramu sprawdzania spójności urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje dotychczasowy harmonogram. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor zakończył działanie podczas stosowania nowych ustawień w %1, które nie odpowiadało. Nie wiadomo, czy obudowa je przyjęła: sprawdź jej ustawienia.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany nazwy urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje swoją nową nazwę: %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany nazwy urządzenia %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje swoją starą nazwę. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany priorytetu resynchronizacji grupy RAID %1 w urządzeniu %2. Teraz, gdy obudowa została ponownie odczytana, pokazuje nowy priorytet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas zmiany priorytetu resynchronizacji grupy RAID %1 w urządzeniu %2. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje dotychczasowy priorytet. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas konfigurowania grup RAID urządzenia %1. Nie wiadomo, czy obudowa wprowadziła zmianę: sprawdź jej grupy RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas rozszerzania grupy RAID %2 w urządzeniu %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje rozszerzenie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas rozszerzania grupy RAID %2 w urządzeniu %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje grupę RAID w dotychczasowym stanie. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas migracji grupy RAID %2 w urządzeniu %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje migrację.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas migracji grupy RAID %2 w urządzeniu %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje grupę RAID w dotychczasowym stanie. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Usługa Zelk Halvenor zatrzymała się podczas tworzenia grupy RAID w %1. Teraz, gdy znów działa, obudowa pokazuje nową grupę RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Usługa Zelk Halvenor zatrzymała się podczas tworzenia grupy RAID w %1. Teraz, gdy znów działa, obudowa nie pokazuje żadnej nowej grupy RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>Obudowa %1 jest ponownie podłączona i pokazuje nową grupę RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>Obudowa %1 jest ponownie podłączona i nie pokazuje nowej grupy RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje nową grupę RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>Obudowa %1 znów odpowiada i nie pokazuje nowej grupy RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas tworzenia grupy RAID w %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje nową grupę RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas tworzenia grupy RAID w %1. Teraz, gdy obudowa została ponownie odczytana, nie pokazuje żadnej nowej grupy RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Usługa Zelk Halvenor zatrzymała się podczas usuwania grupy RAID z %1. Teraz, gdy znów działa, obudowa pokazuje, że grupa RAID została usunięta.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Usługa Zelk Halvenor zatrzymała się podczas usuwania grupy RAID z %1. Teraz, gdy znów działa, obudowa nadal pokazuje grupę RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>Obudowa %1 jest ponownie podłączona i pokazuje, że grupa RAID została usunięta.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>Obudowa %1 jest ponownie podłączona i nadal pokazuje grupę RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje, że grupa RAID została usunięta.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>Obudowa %1 znów odpowiada i nadal pokazuje grupę RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas usuwania grupy RAID z %1. Teraz, gdy obudowa została ponownie odczytana, pokazuje, że grupa RAID została usunięta.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Program Zelk Halvenor zakończył działanie podczas usuwania grupy RAID z %1. Teraz, gdy obudowa została ponownie odczytana, nadal pokazuje grupę RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>Obudowa %1 znów odpowiada, ale nie wiadomo, czy przyjęła nowe ustawienia: sprawdź jej ustawienia.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>Obudowa %1 znów odpowiada, ale nie wiadomo, czy wprowadziła zmianę: sprawdź jej grupy RAID.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>Obudowa %1 nie odpowiedziała, więc nie wiadomo jeszcze, czy wprowadziła zmianę. Informacja pojawi się tutaj, gdy tylko obudowa znów odpowie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje swoją nową nazwę: %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>Obudowa %1 znów odpowiada i nadal pokazuje swoją starą nazwę. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>Obudowa %2 znów odpowiada i pokazuje nowy priorytet resynchronizacji grupy RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>Obudowa %2 znów odpowiada i nadal pokazuje dotychczasowy priorytet resynchronizacji grupy RAID %1. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje nową nadmiarową alokację SSD grupy RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>Obudowa %1 znów odpowiada i nadal pokazuje dotychczasową nadmiarową alokację SSD grupy RAID %2. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje grupę RAID %2 w dotychczasowym stanie. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje rozszerzenie grupy RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje migrację grupy RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje nowe dyski zapasowe.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Obudowa %1 znów odpowiada, ale nie pokazuje wszystkich zmian. Sprawdź jej dyski zapasowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>Obudowa %1 znów odpowiada i pokazuje nowe ustawienie.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>Obudowa %1 znów odpowiada i nadal pokazuje ustawienie, które miała. Spróbuj ponownie.</translation>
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
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Nadaj urządzeniu własną nazwę, aby łatwiej je rozpoznać.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Nazwa musi mieć od 1 do 14 znaków z następujących grup: A–Z, a–z, 0–9, - (łącznik).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Zmień nazwę urządzenia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Nazwa urządzenia %1 nie została zmieniona, ponieważ nie można było połączyć się z obudową.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Nazwa urządzenia %1 nie została zmieniona, ponieważ obudowa odrzuciła nową nazwę.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Pojemność: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>Dysków SSD i HDD nie można używać w tej samej grupie RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Grupa RAID może zawierać tylko dyski tego samego typu (wszystkie HDD lub wszystkie SSD). Wybierz dyski ponownie.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Pojemność: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informacje S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Pojemność:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Typ magistrali:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Czas pracy:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Łączny zapis hosta:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Łączny zapis NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Szacowana pozostała żywotność:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Więcej informacji</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Producent / Model</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Pojemność</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Grupa RAID / dysk zapasowy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Wszystkie dyski</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Zainstalowane dyski: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>W następującym urządzeniu RAID Zelk zainstalowano zewnętrzny adapter RAID PXA:
Urządzenie: %1 (%2)
Dysk: %3
Ta konfiguracja nie jest obsługiwana. Adapter RAID PXA musi być zainstalowany w komputerze lub serwerze NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Niezgodna konfiguracja zewnętrznego urządzenia RAID</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Skanuj dyski w poszukiwaniu uszkodzonych bloków</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Czy na pewno chcesz zatrzymać skanowanie dysków w poszukiwaniu uszkodzonych bloków?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Może to potrwać długo. Kontynuować?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Włączyć SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim został włączony.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Szacowana pozostała żywotność to wartość obliczana przez firmware dysku według metody producenta. Gdy osiągnie 0, należy wymienić dysk.

Ta informacja jest dostępna tylko dla dysków SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim czyści usunięte bloki danych na dysku, aby utrzymać wydajność zapisu SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Zatrzymaj skanowanie</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Skanuj uszkodzone bloki</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Interwał odpytywania S.M.A.R.T.: %n minuta</numerusform>
            <numerusform>Interwał odpytywania S.M.A.R.T.: %n minuty</numerusform>
            <numerusform>Interwał odpytywania S.M.A.R.T.: %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grupa RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Dedykowany dysk zapasowy</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Dysk zapasowy obudowy</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Dysk %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Skanowanie uszkodzonych bloków...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Interwał odpytywania S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Odznacz</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Pobieranie zatrzymało się.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Adres pobierania nie wskazuje pliku, którego ten program może użyć.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Pobieranie odbywa się przez HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Nie można zapisać w %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Pobieranie zostało anulowane.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Nie można zapisać pobranego pliku.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Serwer odpowiedział: %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Pobrany plik ma nieprawidłowy rozmiar.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Pobrany plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Pobieranie zostało przerwane, a częściowo pobrany plik usunięty: plik jest większy niż %1, a żaden pakiet nie jest tak duży.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Pobieranie zostało przerwane, a częściowo pobrany plik usunięty: serwer wysłał więcej danych, niż zapowiedział.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Serwer wysłał plik w kodowaniu, o które nie proszono (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Dysk %1: błąd</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Dysk %1: ostrzeżenie</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Dysk %1: dobry</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Dysk %1: pusty</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Gniazda dysków</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informacje o obudowie</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Dzienniki systemowe</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Brak danych do wyświetlenia</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>pozycji</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Wyświetlane pozycje: %1–%2, razem: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Nie można zapisać dziennika zdarzeń w %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Nie można wyczyścić dzienników systemowych.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Słowo kluczowe</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Nie można pobrać informacji o najnowszej wersji firmware.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Nie można sprawdzić aktualizacji firmware. Brak połączenia sieciowego.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Połącz się z internetem, aby sprawdzić najnowszy firmware, lub zaktualizuj go ręcznie z pliku lokalnego.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Dostępny jest nowy firmware.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Odmontuj woluminy i uruchom ponownie obudowę, aby zakończyć aktualizację</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Sprawdzanie najnowszej wersji firmware...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Zainstalowana jest najnowsza wersja firmware.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Bieżąca wersja firmware:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Najnowsza wersja firmware:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Metoda aktualizacji:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Automatycznie instaluj najnowszą wersję firmware</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Wybierz lokalny plik firmware:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Pobierz dziennik debugowania</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Przejdź do </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation>, aby ręcznie pobrać aktualizacje firmware</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Wybierz plik firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Pliki firmware (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Nie można otworzyć pliku firmware.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Nie można obniżyć wersji firmware.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Nowy firmware został zapisany w obudowie. Aby go uruchomić, odmontuj wszystkie woluminy i uruchom ponownie obudowę.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Plik firmware</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Nie można połączyć się z serwerem aktualizacji.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Serwer aktualizacji: %1. Możesz zaktualizować ręcznie z pliku lokalnego.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Nie można porównać zainstalowanej wersji firmware z najnowszym wydaniem.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Nazwa pliku „%1” nie pasuje do urządzenia %2. Pliki firmware mają w nazwie model, dla którego są przeznaczone; użyj pliku pod nazwą, pod którą został opublikowany.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Pobrany firmware nie jest najnowszym wydaniem podanym przez serwer aktualizacji. Nic nie zostało zainstalowane.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Ten plik firmware jest przeznaczony dla %1 i nie można go zainstalować w %2. Do obudowy nic nie wysłano.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Nie można odczytać wersji zainstalowanego firmware.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Nie udało się sprawdzić najnowszej wersji firmware.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Sprawdź ponownie lub zaktualizuj ręcznie za pomocą pliku lokalnego.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Najnowsza wersja firmware nie została sprawdzona.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Sprawdź teraz lub zaktualizuj ręcznie za pomocą pliku lokalnego.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Ostatnia aktualizacja firmware tej obudowy nie została ukończona.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Obudowa została odłączona podczas aktualizacji jej firmware. Zaktualizuj firmware ponownie.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>Seria %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Więcej informacji znajdziesz w podręczniku użytkownika do pobrania pod adresem %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Wybierz model zewnętrznego urządzenia RAID, aby wyświetlić wszystkie położenia jego przełącznika trybu.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Położenia przełącznika trybu</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Instalowany firmware jest starszy niż obecnie zainstalowana wersja. Obniżenie wersji firmware może spowodować utratę lub uszkodzenie danych, a niektóre funkcje mogą przestać działać.

Przed obniżeniem wersji wykonaj kopię zapasową wszystkich danych z urządzenia. Firma Zelk nie odpowiada za utratę danych ani inne szkody wynikające z tej czynności.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Przeczytałem powyższe informacje i rozumiem ryzyko obniżenia wersji firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Ostrzeżenie o obniżeniu wersji firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 odrzuciło nowy tryb wentylatora.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Tryb wentylatora:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>W trybie Auto prędkość wentylatora zmienia się automatycznie zależnie od temperatury wewnątrz urządzenia.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Konfiguruj tryb wentylatora</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Grupa RAID jest zdegradowana: brakuje jednego z jej dysków lub uległ on awarii. Włóż w jego miejsce sprawny dysk, poczekaj na odbudowę grupy, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Grupa RAID jest odbudowywana. Poczekaj na zakończenie odbudowy, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Grupa RAID uległa awarii: nie można jej już zmienić.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Zadanie wybranej grupy RAID nadal trwa. Poczekaj na jego zakończenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Obudowa zgłasza stan grupy RAID, którego Zelk Halvenor nie zna: grupy nie można zmieniać, dopóki jej stan nie będzie znów znany.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Inicjowanie urządzenia może potrwać długo. Czas zależy od pojemności zainstalowanych dysków.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Niektóre dyski były wcześniej zainstalowane w KV-CT:
- Kliknij Zainicjuj urządzenie, aby przywrócić domyślne ustawienia KV-CT i usunąć wszystkie dane z dysków.
- Kliknij Przywróć konfigurację pamięci masowej, aby przywrócić ustawienia pamięci masowej (bez ustawień urządzenia) bez usuwania danych z dysków.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Inicjowanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Nie wykryto dysków. Zainstaluj co najmniej jeden dysk, aby zainicjować urządzenie.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Zainicjuj urządzenie</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Przywróć konfigurację pamięci masowej</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Kliknij Zainicjuj urządzenie, aby zacząć używać %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Obudowa niezainicjowana</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Obudowa %1 nie odpowiedziała, czy można przywrócić konfigurację pamięci masowej z jej dysków. Zelk Halvenor zapyta ponownie.
- Kliknij Zainicjuj urządzenie, aby przywrócić domyślne ustawienia KV-CT i usunąć wszystkie dane z dysków.
- Kliknij Przywróć konfigurację pamięci masowej, aby przywrócić ustawienia pamięci masowej (bez ustawień urządzenia) bez usuwania danych z dysków.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Więcej informacji: położenia przełącznika trybu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Producent / Model:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Typ dysku:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Pojemność:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Grupa RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informacje S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Typ magistrali:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Szacowana pozostała żywotność:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informacje o dysku %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Błąd&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Ostrzeżenie&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Dobry&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 obr./min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Stan obudowy:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Model obudowy:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Typ magistrali:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Temperatura systemu:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Prędkość wentylatora systemu:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Prędkość wentylatora systemu %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Prędkość wentylatora CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Tryb wentylatora:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informacje: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>pl_PL</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Lokalizowanie obudowy</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Lokalizowanie %1 (nr seryjny %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Diody dysków będą migać, a obudowa będzie wydawać sygnały dźwiękowe, dopóki nie naciśniesz „Zatrzymaj”.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Wybierz urządzenie:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Połączenie %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Przegląd RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Kliknij „ + Storage”, aby utworzyć grupę RAID lub sformatować pojedynczy dysk jako miejsce do przechowywania danych.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Konfiguracja
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Informacje
o dyskach</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Dyski
zapasowe</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Informacje
o firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 – informacje</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Oprogramowanie open source &amp;&amp; innych firm</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Położenia przełącznika trybu</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Nr seryjny: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupa RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Przegląd dysków</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Pojedynczy dysk %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Lokalizuj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Edytuj alarm</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Odmontuj woluminy</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Zelk Halvenor – informacje</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Zdegradowana</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Niesformatowany</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nierozpoznany</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Zewnętrzne urządzenie RAID zawiera dwie zdegradowane grupy RAID 1. Aby odbudować jedną z grup, odłącz urządzenie RAID i wymień jeden z dysków na nowy.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Jeśli urządzenie hosta przestanie zasilać %1, odbudowa RAID zostanie wstrzymana do czasu przywrócenia zasilania.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 przejdzie w tryb uśpienia i wstrzyma odbudowę RAID, gdy kabel USB zostanie odłączony od obudowy albo komputer hosta przejdzie w stan hibernacji, wstrzymania lub uśpienia.
%1 wznowi odbudowę RAID po wyjściu z trybu uśpienia.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Odbudowa RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Obudowa</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Nie odpowiada</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupa RAID %2</translation>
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
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 – informacje</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Oprogramowanie open source &amp;&amp; innych firm</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Położenia przełącznika trybu</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Nie znaleziono urządzeń</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Upewnij się, że zewnętrzne urządzenie pamięci masowej jest włączone i podłączone do komputera. Jeśli komputer nie wykrywa urządzenia, odłącz je i podłącz ponownie. Możesz też wyłączyć urządzenie, odłączyć i ponownie podłączyć przewód zasilający, a następnie ponownie włączyć urządzenie.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Usługa Zelk Halvenor została zatrzymana, więc obudowy podłączone przez USB są niedostępne. Pojawią się ponownie, gdy usługa znów zacznie działać.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor nie mógł utworzyć połączenia dla swojej usługi (%1), dlatego obudowy podłączone przez USB są nieosiągalne. Sprawdź, czy usługa jest zainstalowana i czy należysz do grupy „%2” (po dołączeniu do niej wyloguj się i zaloguj ponownie), a następnie uruchom ponownie Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Twoje konto użytkownika nie może korzystać z usługi Zelk Halvenor, dlatego obudowy podłączone przez USB są nieosiągalne. Poproś administratora o dodanie Cię do grupy „%1”, a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Obudowa z własnym kontrolerem (KV-514CT, KV-516CT, KV-518CT, KV-518DT) jest wykrywana przez swoje połączenie sieciowe: sprawdź, czy połączenie sieciowe Thunderbolt lub USB z nią jest aktywne i czy zapora przepuszcza ruch przychodzący na porcie UDP 8097 na tym połączeniu.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Usługa Zelk Halvenor jest używana przez Zelk Halvenor innego użytkownika, więc obudowy podłączone przez USB są na razie niedostępne. Pojawią się, gdy tylko usługa będzie wolna.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Obudowa z własnym kontrolerem odpowiada pod adresem %1, ale odrzuca hasło Zelk Halvenor, więc nie można jej wyświetlić. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Odczytywanie obudów podłączonych przez USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>Nie można było połączyć się z %1, dlatego nie wiadomo, czy przyjęło nowe ustawienie.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Priorytet ponownej synchronizacji</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Priorytet ponownej synchronizacji:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Najpierw usługi (niska prędkość)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Domyślnie (średnia prędkość)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Najpierw synchronizacja (wysoka prędkość)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Priorytet resynchronizacji grupy RAID %1 w urządzeniu %2 nie został zmieniony, ponieważ nie można było połączyć się z obudową.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Priorytet resynchronizacji grupy RAID %1 w urządzeniu %2 nie został zmieniony, ponieważ obudowa odrzuciła zmianę.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Do zakończenia tego procesu nie wyłączaj ani nie odłączaj urządzenia, nie wyłączaj komputera hosta i nie zamykaj Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Aktualizowanie firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Usuwanie RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Tworzenie RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Proces może potrwać, zależnie od rozmiaru tworzonej grupy RAID. Do zakończenia tego procesu nie wyłączaj ani nie odłączaj urządzenia, nie wyłączaj komputera hosta i nie zamykaj Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicjowanie...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Przywracanie...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Nie udało się zainicjować urządzenia</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Nie udało się przywrócić konfiguracji pamięci masowej</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Przywróć konfigurację pamięci masowej</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Zainicjuj urządzenie</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Pakiet firmware nie pasuje do %1, więc nic nie zapisano. Obudowa zachowuje obecny firmware i można jej używać oraz ją ponownie uruchamiać jak dotąd.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Urządzenie %1 odrzuciło obraz firmware, więc nic nie zapisano. Obudowa zachowuje obecny firmware i można jej używać oraz ją ponownie uruchamiać jak dotąd.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Obraz firmware został odrzucony, zanim cokolwiek zapisano na %1. Obudowa zachowuje obecny firmware i można jej używać oraz ją ponownie uruchamiać jak dotąd.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Aktualizacja firmware urządzenia %1 nie powiodła się. Musisz ponownie zaktualizować firmware. Nie uruchamiaj ponownie urządzenia, dopóki firmware nie zostanie pomyślnie zaktualizowany.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor nie może uzyskać dostępu do układu mostka urządzenia %1, więc nic nie zapisano. Upewnij się, że obudowa jest podłączona i że twój użytkownik może otwierać urządzenia /dev/sg (grupa „disk”), a następnie spróbuj ponownie. Obudowa zachowuje obecny firmware i można jej używać oraz ją ponownie uruchamiać jak dotąd.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas przywracania jej konfiguracji pamięci masowej. Teraz obudowa znów odpowiada i pokazuje, że jej konfiguracja pamięci masowej została przywrócona.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas jej inicjowania. Teraz obudowa znów odpowiada i pokazuje, że została zainicjowana.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas przywracania jej konfiguracji pamięci masowej, więc nie wiadomo jeszcze, czy została przywrócona. Upewnij się, że obudowa jest podłączona i włączona, a następnie kliknij Odśwież, aby ją ponownie odnaleźć.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas jej inicjowania, więc nie wiadomo jeszcze, czy została zainicjowana. Upewnij się, że obudowa jest podłączona i włączona, a następnie kliknij Odśwież, aby ją ponownie odnaleźć.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas przywracania jej konfiguracji pamięci masowej. Teraz obudowa znów odpowiada i pokazuje, że jej konfiguracja pamięci masowej nie została przywrócona. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas jej inicjowania. Teraz obudowa znów odpowiada i pokazuje, że nie została zainicjowana. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>Obudowa %1 nie mogła przywrócić konfiguracji pamięci masowej. Uruchom obudowę ponownie, a następnie spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Nie można zainicjować obudowy %1. Sprawdź stan jej dysków, wyjmij z niej nieprawidłowe dyski i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>Obudowa %1 znów odpowiada, ale nowy firmware nie został zainstalowany: obudowa zachowuje obecny firmware i można jej używać oraz ją ponownie uruchamiać jak dotąd. Zaktualizuj firmware ponownie.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas aktualizacji jej firmware, więc nie wiadomo jeszcze, czy nowy firmware został zainstalowany. Upewnij się, że obudowa jest podłączona i włączona, a następnie kliknij Odśwież: strona firmware pokazuje wersję, której używa obudowa.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas aktualizacji jej firmware. Teraz obudowa znów odpowiada i pokazuje, że nowy firmware został zainstalowany.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor utracił połączenie z obudową %1 podczas aktualizacji jej firmware. Teraz obudowa znów odpowiada i używa nowego firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Firmware obudowy %1 został zaktualizowany.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Firmware obudowy %1 został zaktualizowany. Obudowa używa teraz firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor nie może uzyskać dostępu do układu mostka urządzenia %1, więc nic nie zapisano: obudowa zachowuje obecny firmware i można jej używać oraz ją ponownie uruchamiać jak dotąd. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>Obudowa %1 znów odpowiada po aktualizacji firmware, ale odrzuciła hasło Zelk Halvenor, więc Zelk Halvenor nie może ustalić, jakiego firmware używa. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Obudowa %1 przywróciła konfigurację pamięci masowej i uruchomiła się ponownie, ale odrzuciła hasło Zelk Halvenor, więc Zelk Halvenor nie może jej sprawdzić ani nią zarządzać. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Obudowa %1 została zainicjowana i uruchomiła się ponownie, ale odrzuciła hasło Zelk Halvenor, więc Zelk Halvenor nie może jej sprawdzić ani nią zarządzać. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Jej hasło administratora zostało zmienione gdzie indziej. Przywróć je narzędziem, którym je zmieniono, albo sprawdź w podręczniku użytkownika obudowy, jak zresetować jej hasło, a następnie kliknij Odśwież.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>Urządzenie %1 jest nieosiągalne. Zelk Halvenor czeka, aż znów odpowie, a następnie poinformuje, co się stało.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>Obudowa %1 została odłączona podczas aktualizacji jej firmware. Aktualizacja została zatrzymana.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>Obudowa %1 została odłączona podczas aktualizacji jej firmware, więc aktualizacja nie została ukończona. Podłącz obudowę ponownie: jej strona firmware zaproponuje wtedy aktualizację ponownie.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Odbudowa...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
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
        <translation>Pojedynczy dysk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Połączenie %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Wiele połączeń Thunderbolt</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Dysk %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Rozszerzanie...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Sprawdzanie spójności...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migracja...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synchronizacja...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Niezainicjowany</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>bajt</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bajty</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Podłączono zewnętrzne urządzenie RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Odłączono zewnętrzne urządzenie RAID. Urządzenie: %1.</translation>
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
        <translation>Połączono przez magistralę typu „%2”. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Rozpoczęto aktualizację firmware zewnętrznego urządzenia RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Zakończono aktualizację firmware zewnętrznego urządzenia RAID. Urządzenie: %1, stara wersja: %2, nowa wersja: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Zakończono aktualizację firmware zewnętrznego urządzenia RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Aktualizacja firmware zewnętrznego urządzenia RAID nie powiodła się. Urządzenie: %1, stara wersja: %2, nowa wersja: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Aktualizacja firmware zewnętrznego urządzenia RAID nie powiodła się. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zakończono odbudowę zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rozpoczęto odbudowę zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Awaria zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Odbudowa zewnętrznej grupy RAID nie powiodła się. Grupa RAID: %1, urządzenie: %2. Sprawdź stan urządzenia i wszystkich dysków członkowskich.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Zewnętrzna grupa RAID zdegradowana. Grupa RAID: %1, urządzenie: %2. Sprawdź stan wszystkich dysków członkowskich.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Zewnętrzna grupa RAID zdegradowana. Grupa RAID: %1, urządzenie: %2. Próba odbudowy RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Podłączono dysk. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Odłączono dysk. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Awaria dysku. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Wykryto uszkodzony dysk. Sprawdź dysk pod kątem błędów. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rozpoczęto tworzenie zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zakończono tworzenie zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Tworzenie zewnętrznej grupy RAID nie powiodło się. Grupa RAID: %1, urządzenie: %2. Sprawdź stan urządzenia i wszystkich dysków członkowskich.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rozpoczęto usuwanie zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zakończono usuwanie zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Usuwanie zewnętrznej grupy RAID nie powiodło się. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Przypisano dedykowany dysk zapasowy do grupy RAID. Grupa RAID: %1, dysk: %2, urządzenie: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Cofnięto przypisanie dedykowanego dysku zapasowego do grupy RAID. Grupa RAID: %1, dysk: %2, urządzenie: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Nie udało się przypisać dedykowanego dysku zapasowego do grupy RAID. Grupa RAID: %1, dysk: %2, urządzenie: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Nie udało się cofnąć przypisania dedykowanego dysku zapasowego do grupy RAID. Grupa RAID: %1, dysk: %2, urządzenie: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Rozpoczęto skanowanie w poszukiwaniu uszkodzonych bloków. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Skanowanie w poszukiwaniu uszkodzonych bloków nie powiodło się. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Zakończono skanowanie w poszukiwaniu uszkodzonych bloków. Dysk: %1, urządzenie: %3, wykryte uszkodzone bloki: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Skanowanie w poszukiwaniu uszkodzonych bloków zatrzymane przez użytkownika. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Skanowanie w poszukiwaniu uszkodzonych bloków zatrzymane przez użytkownika. Dysk: %1, urządzenie: %3, wykryte uszkodzone bloki: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Zmieniono priorytet ponownej synchronizacji zewnętrznej grupy RAID. Grupa RAID: %1, urządzenie: %2, nowy priorytet: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Stan dysku wrócił do normy. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Podczas odpytywania S.M.A.R.T. wykryto błąd dysku. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Temperatura dysku spadła poniżej progu ostrzegawczego. Dysk: %2, urządzenie: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Ostrzeżenie o temperaturze dysku. Dysk: %2, urządzenie: %1, bieżąca temperatura: %3, próg ostrzegawczy: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Ustawiono próg ostrzegawczy temperatury na %1. Urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Nie udało się ustawić progu ostrzegawczego temperatury. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Ustawiono prędkość wentylatora na Auto. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Ustawiono prędkość wentylatora na Wysoka. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Ustawiono prędkość wentylatora na Niska. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Ustawiono prędkość wentylatora na Średnia. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Nie udało się ustawić prędkości wentylatora. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Rozpoczęto inicjowanie zewnętrznego urządzenia RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Zakończono inicjowanie zewnętrznego urządzenia RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Inicjowanie zewnętrznego urządzenia RAID nie powiodło się. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Rozpoczęto przywracanie konfiguracji pamięci masowej zewnętrznego urządzenia RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Zakończono przywracanie konfiguracji pamięci masowej zewnętrznego urządzenia RAID. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Przywracanie konfiguracji pamięci masowej zewnętrznego urządzenia RAID nie powiodło się. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Włączono alarmy dźwiękowe zewnętrznej obudowy RAID. Obudowa: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Wyłączono alarmy dźwiękowe zewnętrznej obudowy RAID. Obudowa: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Ustawiono własną nazwę zewnętrznej obudowy RAID. Obudowa: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nie udało się ustawić własnej nazwy zewnętrznej obudowy RAID. Obudowa: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Zakończono migrację grupy RAID. Grupa RAID: %1, urządzenie: %2, nowy typ RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Rozpoczęto migrację grupy RAID. Grupa RAID: %1, urządzenie: %2, nowy typ RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migracja grupy RAID nie powiodła się. Grupa RAID: %1. Urządzenie: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Zakończono rozszerzanie grupy RAID. Grupa RAID: %1. Urządzenie: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Rozpoczęto rozszerzanie grupy RAID. Grupa RAID: %1. Urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Rozszerzanie grupy RAID nie powiodło się. Grupa RAID: %1. Urządzenie: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Rozpoczęto rozszerzanie grupy RAID przez wymianę dysków pojedynczo. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Rozszerzanie grupy RAID przez wymianę dysków pojedynczo nie powiodło się. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Zakończono rozszerzanie grupy RAID przez wymianę dysków pojedynczo. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rozpoczęto sprawdzanie spójności grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Zakończono sprawdzanie spójności grupy RAID. Grupa RAID: %1, naprawione bloki: %2, urządzenie: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Sprawdzanie spójności grupy RAID zatrzymane przez użytkownika. Grupa RAID: %1, urządzenie: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Sprawdzanie spójności grupy RAID nie powiodło się. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Rozpoczęto odzyskiwanie %1. Grupa RAID: %2, urządzenie: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Zakończono odzyskiwanie %1. Grupa RAID: %2, urządzenie: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Odzyskiwanie %1 nie powiodło się. Grupa RAID: %2, urządzenie: %3. Sprawdź stan urządzenia i wszystkich dysków członkowskich.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Błąd wentylatora systemu. Wentylator: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Błąd wentylatora CPU. Wentylator: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Wentylator systemu działa prawidłowo. Wentylator: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Wentylator CPU działa prawidłowo. Wentylator: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Ostrzeżenie o temperaturze zewnętrznego urządzenia RAID: przekroczono próg. Urządzenie: %1, próg: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperatura zewnętrznego urządzenia RAID spadła poniżej progu ostrzegawczego. Urządzenie: %1, próg: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Przełącznik sprzętowy ustawił prędkość wentylatora na %1. Urządzenie: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Dysk %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Wszystkie typy zdarzeń</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Wpisz słowa kluczowe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Wyczyść dzienniki systemowe</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie komunikaty dziennika?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Wybierz dyski -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Zatrzymaj cały dostęp przed konfiguracją RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Tworzenie lub usuwanie grupy RAID powoduje chwilowe odłączenie i ponowne podłączenie zewnętrznej obudowy RAID. Przed wykonaniem tych czynności zatrzymaj cały odczyt i zapis na obudowie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Aby skonfigurować RAID w Zelk Halvenor, ustaw przełącznik trybu z tyłu urządzenia w położeniu „Software Control”.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Grupy RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Grupa RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Sprawdzanie spójności RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Zajęte/całkowite miejsce</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Pojedyncze dyski:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nierozpoznany</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Dziennik debugowania został pobrany.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Nie udało się pobrać dziennika debugowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Odmontowano wolumin</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Wolumin %1 został bezpiecznie odmontowany.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Nie udało się odmontować woluminu</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Wolumin „%1” jest w użyciu. Zatrzymaj wszystkie procesy korzystające z woluminu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Awaria</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Zdegradowana</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Sprawdź multiplikator portów SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Aby w trybie pojedynczych dysków wykrywać oba dyski adaptera, kontroler SATA komputera hosta musi obsługiwać multiplikatory portów. Może być konieczna aktualizacja sterownika kontrolera SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Włącz usługę Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Usługa Zelk Halvenor nie może otwierać dysków obudowy. Obsługuje tylko programy uruchomione jako root lub w jednej z grup wymienionych w „AllowedGroups” w pliku /etc/zelk/halvdeskService.conf („disk”, jeśli nie ustawiono). Dodaj swojego użytkownika do takiej grupy, zaloguj się ponownie i uruchom ponownie Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Aktualizacja %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Nie udało się pobrać pliku.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID prawidłowy)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(awaria RAID)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID zdegradowany)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Odbudowa RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Wolumin %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Otwórz wolumin: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Wykryto wolumin %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Pobieranie firmware urządzenia %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Zainicjuj urządzenie</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Przywróć konfigurację pamięci masowej</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Wszystkie dane na dyskach zostaną usunięte. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Urządzenie przywróci ustawienia pamięci masowej wykryte na dyskach (bez ustawień urządzenia) bez usuwania danych użytkownika.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Niesformatowany</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatuj grupę RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Utworzono grupę RAID „%1”. Aby sformatować grupę RAID jako dysk, użyj &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;narzędzia dyskowego&lt;/a&gt; pulpitu.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Nie można odczytać danych na tym komputerze</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Nieznany system plików.

Sformatuj dysk za pomocą &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;narzędzia dyskowego&lt;/a&gt; pulpitu.
Ostrzeżenie: formatowanie usunie wszystkie dane.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Niezgodna konfiguracja zewnętrznego urządzenia RAID</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>W następującym urządzeniu RAID Zelk zainstalowano zewnętrzny adapter RAID PXA:
Urządzenie: %1 (%2)
Dysk: %3
Ta konfiguracja nie jest obsługiwana. Adapter RAID PXA musi być zainstalowany w komputerze lub serwerze NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Wykryto nieskonfigurowaną zewnętrzną obudowę RAID</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Tryb pojedynczych dysków nie zapewnia ochrony przed awarią dysku ani stabilności RAID. Czy chcesz teraz utworzyć grupę RAID w obudowie?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatuj dysk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Aby używać dysku, musisz go sformatować za pomocą &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;narzędzia dyskowego&lt;/a&gt; pulpitu.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Przypisano dysk jako dysk zapasowy obudowy. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Cofnięto przypisanie dysku jako dysku zapasowego obudowy. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Nie udało się przypisać dysku jako dysku zapasowego obudowy. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Nie udało się cofnąć przypisania dysku jako dysku zapasowego obudowy. Dysk: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informacje o trybie sterowania</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Grupy RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Edytuj nadmiarową alokację SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Nowa wersja programu %1 została pobrana i sprawdzona:
%2

Pokazać pakiet w jego folderze? Zainstaluj go za pomocą instalatora pakietów systemu, a następnie uruchom ponownie %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Zewnętrzne urządzenie RAID odrzuciło hasło Zelk Halvenor. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Zewnętrzna grupa RAID zgłasza stan, którego Zelk Halvenor nie zna. Grupa RAID: %1, urządzenie: %2, stan: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(stan RAID nieznany)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Nowa wersja programu %1 została pobrana:
%2
Nie można jej było sprawdzić: opis wydania nie podaje ani jej rozmiaru, ani sumy kontrolnej.

Pokazać pakiet w jego folderze? Zainstaluj go za pomocą instalatora pakietów systemu, a następnie uruchom ponownie %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zmiana nadmiarowej alokacji SSD zewnętrznej grupy RAID nie powiodła się. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Zmieniono nadmiarową alokację SSD zewnętrznej grupy RAID na %3%. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Zmieniono nadmiarową alokację SSD zewnętrznej grupy RAID na %3%, ale zwolnionego miejsca nie udało się dodać do jej woluminu. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Nowa wersja programu %1 została pobrana:
%2
Sprawdzono tylko jej rozmiar, który zgadza się z opisem wydania. Opis nie podaje sumy kontrolnej, więc samego pakietu nie można było sprawdzić.

Pokazać pakiet w jego folderze? Zainstaluj go za pomocą instalatora pakietów systemu, a następnie uruchom ponownie %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Zewnętrzne urządzenie RAID nie odpowiada. Jego stan jest nieznany, dopóki znów nie odpowie. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Zewnętrzne urządzenie RAID znów odpowiada. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nie zgłoszono</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nazwa nie została zgłoszona</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>numer seryjny nie został zgłoszony</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>model nie został zgłoszony</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Połączono. Typ magistrali nie został zgłoszony. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Zmieniono prędkość wentylatora. Nowa prędkość nie została zgłoszona. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rozpoczęto odzyskiwanie grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Zakończono odzyskiwanie grupy RAID. Grupa RAID: %1, urządzenie: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Odzyskiwanie grupy RAID nie powiodło się. Grupa RAID: %1, urządzenie: %2. Sprawdź stan urządzenia i wszystkich dysków członkowskich.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Przełącznik sprzętowy zmienił prędkość wentylatora. Nowa prędkość nie została zgłoszona. Urządzenie: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Obudowa zgłosiła zdarzenie %1, którego ta wersja Zelk Halvenor nie opisuje. Urządzenie: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Witamy w Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor pomaga zarządzać zewnętrzną obudową RAID Zelk z poziomu komputera. Za pomocą tego narzędzia możesz konfigurować RAID i monitorować dyski, aby chronić swoje dane.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Konfiguracja RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Aby utworzyć grupę RAID, kliknij „+ Grupa RAID”, a następnie wybierz typ RAID i dyski. W urządzeniach KV-71/73 przełącznik trybu musi być w trybie Software Control. Ustawienia grupy RAID mogą się różnić w zależności od modelu urządzenia.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Uwaga: przycisk „+ Grupa RAID” nie pojawia się, jeśli zewnętrzne urządzenie RAID nie obsługuje trybu Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Informacje o dyskach</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Dyski zapasowe</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Dysk można przypisać jako dysk zapasowy obudowy dla wszystkich grup RAID lub jako dedykowany dysk zapasowy określonej grupy RAID. Jeśli dysk w grupie RAID ulegnie awarii, system automatycznie odbuduje grupę RAID z użyciem dysku zapasowego.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Uwaga: ustawienia dysków zapasowych mogą się różnić w zależności od modelu urządzenia.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Informacje o firmware</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Ten ekran pokazuje wersję firmware zainstalowaną w urządzeniu. Firmware możesz aktualizować automatycznie przez internet lub ręcznie. W przypadku aktualizacji ręcznej pobierz nowy plik firmware z witryny Zelk, a następnie wczytaj go do Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Dzienniki systemowe</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Dzienniki systemowe rejestrują wszystkie zdarzenia zewnętrznej obudowy RAID, co ułatwia rozwiązywanie problemów. Komunikaty można filtrować, przeszukiwać i eksportować do pliku CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Na tym ekranie widać podstawowe informacje i stan każdego dysku. Kliknij stan dysku, aby wyświetlić szczegóły, w tym informacje S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Czy wyświetlić przewodnik szybkiego startu przy następnym uruchomieniu %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Utwórz grupę RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Usuń grupę RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Rozszerzanie RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migracja RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Nie udało się utworzyć grupy RAID w %1. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Nie udało się usunąć grupy RAID z %1. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 nie rozszerzył grupy RAID „%2”. Upewnij się, że wybrane dyski nadal są w obudowie, są wolne i w dobrym stanie, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 nie przeprowadził migracji grupy RAID „%2” do %3. Upewnij się, że wybrane dyski nadal są w obudowie, są wolne i w dobrym stanie, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Nie utworzono grupy RAID: %1 ma już swoją grupę RAID, a można utworzyć tylko jedną grupę RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 został odłączony podczas usuwania grupy RAID. Podłącz go ponownie i sprawdź jego grupy RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 został odłączony podczas tworzenia grupy RAID. Podłącz go ponownie i sprawdź jego grupy RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor nie zauważył końca usuwania, ale %1 ma teraz inną liczbę grup RAID. Sprawdź jego grupy RAID, zanim zaczniesz go używać.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatuj grupę RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Utworzono grupę RAID „%1” w %2. Aby sformatować grupę RAID jako dysk, użyj narzędzia &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Dyski&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 nie przeprowadził migracji grupy RAID „%2” do %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 nie rozszerzył grupy RAID „%2”.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>W trybie „Hardware Control” konfigurację RAID ustawia przełącznik trybu z tyłu urządzenia. Aby konfigurować grupy RAID w Zelk Halvenor, ustaw przełącznik trybu w położeniu „Software Control”.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>W trybie „Software Control” możesz konfigurować RAID w Zelk Halvenor lub Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatuj grupę RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Utworzono grupę RAID „%1”. Aby sformatować grupę RAID jako dysk, użyj &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;narzędzia dyskowego&lt;/a&gt; pulpitu.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Nie można odczytać danych</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Nieznany system plików.

Sformatuj dysk za pomocą &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;narzędzia dyskowego&lt;/a&gt; pulpitu.
Ostrzeżenie: formatowanie usunie wszystkie dane.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Niezgodna konfiguracja zewnętrznego urządzenia RAID</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>W następującym urządzeniu RAID Zelk zainstalowano zewnętrzny adapter RAID PXA:
Urządzenie: %1 (%2)
Dysk: %3
Ta konfiguracja nie jest obsługiwana. Adapter RAID PXA musi być zainstalowany w komputerze lub serwerze NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Edytuj nadmiarową alokację SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Usuń grupę RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Więcej informacji: położenia przełącznika trybu</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Uwaga: jeśli po usunięciu grupy RAID dysk nie zniknie automatycznie z systemu, odłącz zewnętrzną obudowę RAID i podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Przeczytałem powyższe informacje i rozumiem, że wszystkie dane na dyskach zostaną usunięte.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Nie udało się usunąć grupy RAID „%1”.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatuj dysk</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Aby używać dysku, musisz go sformatować za pomocą &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;narzędzia dyskowego&lt;/a&gt; pulpitu.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Wykryto nieskonfigurowaną zewnętrzną obudowę RAID</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Tryb pojedynczych dysków nie zapewnia ochrony przed awarią dysku ani stabilności RAID. Czy chcesz teraz utworzyć grupę RAID w obudowie?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Rozpocznij sprawdzanie spójności RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Sprawdzanie spójności RAID trwa długo, a w jego trakcie wydajność pamięci masowej może spaść. Ta kontrola może ujawnić problemy dysków wynikające z długotrwałego użytkowania. Przed kontynuacją zadbaj o kopię zapasową danych. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Odbudowa RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Jeśli urządzenie hosta przestanie zasilać %1, odbudowa RAID zostanie wstrzymana do czasu przywrócenia zasilania.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 przejdzie w tryb uśpienia i wstrzyma odbudowę RAID, gdy kabel USB zostanie odłączony od obudowy albo komputer hosta przejdzie w stan hibernacji, wstrzymania lub uśpienia.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 wznowi odbudowę RAID po wyjściu z trybu uśpienia.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Edytuj priorytet ponownej synchronizacji</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Rozszerz/migruj RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Przypisz dyski zapasowe</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Wymień dyski pojedynczo</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Zatrzymaj sprawdzanie spójności RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Sprawdź spójność RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Niesformatowany</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Grupa RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupa RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (dysk %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Zapasowy: dysk %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Pojedynczy dysk %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Pojedynczy
dysk %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Pojedynczy dysk (dysk %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Czy na pewno usunąć grupę RAID „%1”?
Wszystkie dane w grupie RAID zostaną usunięte.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Sprawdzanie spójności RAID skanuje sektory grupy RAID 5 lub RAID 6 i automatycznie próbuje naprawić uszkodzone sektory.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Harmonogram sprawdzania spójności RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Skonfiguruj harmonogram sprawdzania spójności RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Nie udało się ustawić harmonogramu sprawdzania spójności RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Możesz uruchamiać sprawdzanie spójności RAID wszystkich grup RAID 5 i RAID 6 według harmonogramu.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Maksymalną pojemność grupy RAID można zwiększyć, wymieniając dyski członkowskie na dyski o większej pojemności.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grupa RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Pojemność:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (dysk %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Rozszerz pojemność</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Wymień dyski pojedynczo</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Producent / Model</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Typ magistrali</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Pojemność</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięty</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Odbudowa...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Skanowanie uszkodzonych bloków...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Możesz wymienić ten dysk.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Lokalizuj dysk</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Włóż nowy dysk.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Wyjmij ten dysk.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Nie można wykonać operacji na dysku lub dysk jest zajęty.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Anuluj wymianę dysku</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Wymień dysk</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Dioda dysku miga.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Zatrzymaj miganie</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Nie udało się zlokalizować dysku. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Rozszerzanie pojemności grupy RAID może potrwać długo. Kontynuować?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Dyski członkowskie</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Nie wyjmuj tego dysku: grupie RAID nie została już żadna nadmiarowość.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Najpierw wymień wyjęty dysk.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Grupa RAID nie ma nadmiarowości: jej dysków nie można wymienić.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Nie można zapisać do %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 należy do innego użytkownika i nie można go zastąpić.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Zapisywanie zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Nie można odczytać danych na tym komputerze</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Oprogramowanie open source &amp; innych firm</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: dostępna jest nowa wersja firmware (%1).</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Grupa RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Dostępna jest nowsza wersja (%1.%2) programu %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Nie można sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Odmontowano woluminy</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Wszystkie woluminy zewnętrznej obudowy RAID „%1” zostały bezpiecznie odmontowane.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Nie udało się odmontować woluminów</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Co najmniej jeden wolumin jest w użyciu. Zatrzymaj wszystkie procesy korzystające z woluminów i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Grupa RAID zdegradowana. Dysk %1 uległ awarii. Wymień go na nowy dysk tego samego modelu i pojemności, aby odbudować grupę.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grupa RAID zdegradowana. Co najmniej jeden dysk jest odłączony. Podłącz dyski ponownie, aby odbudować grupę.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Awaria grupy RAID. Dysk %1 uległ awarii. Wymień dysk, aby utworzyć nową grupę RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Awaria grupy RAID. Co najmniej jeden dysk jest odłączony. Zainstaluj nowe dyski, aby utworzyć nową grupę RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Awaria grupy RAID. Zainstaluj nowe dyski, aby utworzyć nową grupę RAID.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Jeśli urządzenie hosta przestanie zasilać %1, odbudowa RAID zostanie wstrzymana do czasu przywrócenia zasilania.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 przejdzie w tryb uśpienia i wstrzyma odbudowę RAID, gdy kabel USB zostanie odłączony od obudowy albo komputer hosta przejdzie w stan hibernacji, wstrzymania lub uśpienia.
%1 wznowi odbudowę RAID po wyjściu z trybu uśpienia.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Nie można odczytać dziennika zdarzeń. Zachowano go jako
%1
i rozpoczęto nowy dziennik zdarzeń.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Inny program używa dziennika zdarzeń
%1
i uniemożliwia programowi Zelk Halvenor zapisywanie w tym dzienniku. Nowe zdarzenia są przechowywane i zostaną zapisane w dzienniku, gdy tylko tamten program zwolni dziennik.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Niektórych zdarzeń brak w dzienniku zdarzeń: plik, który je przechowywał, gdy nie można było zapisywać do dziennika, był uszkodzony lub dysk był pełny.
Utracone zdarzenia: %1
Pierwsze z nich: %2 lub później</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Skontaktuj się z pomocą techniczną Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Nie można połączyć się z serwerem aktualizacji.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Brak połączenia sieciowego.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Dane nie zostały zapisane</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Nie można odłączyć woluminu „%1”: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor nie może zapisać swoich danych w
%1
Dysk może być pełny albo folder lub znajdujący się w nim plik może być tylko do odczytu. Dopóki nie zostanie to naprawione, nowe wiersze dziennika są tracone; nowe zdarzenia są przechowywane w pamięci i zapisywane, gdy tylko znów będzie miejsce, chyba że Zelk Halvenor zostanie wcześniej zamknięty. To, co zapisano wcześniej, pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Nie można zapisać dziennika debugowania jako %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Dla tej wersji nie jest dostępny instalator dla tego systemu.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Odbudowa RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Grupa RAID zdegradowana. Dysk %1 jest odłączony. Podłącz dysk ponownie, aby odbudować grupę.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grupa RAID zdegradowana. Dyski %1 są odłączone. Podłącz dyski ponownie, aby odbudować grupę.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Program Zelk Halvenor zamknie się po zakończeniu trwającej aktualizacji firmware. Do tego czasu nie wyłączaj ani nie odłączaj obudowy.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Aktualizacja firmware obudowy %1 zakończyła się tuż przed jej odłączeniem. Nowy firmware zacznie działać po ponownym uruchomieniu obudowy.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Program Zelk Halvenor nie używa pliku
%1
do przechowywania zdarzeń, gdy nie można zapisywać w dzienniku zdarzeń: program Zelk Halvenor nie utworzył tego pliku i pozostawia go bez zmian. Dopóki ten plik nie zostanie usunięty, takie zdarzenia są przechowywane tylko w czasie działania programu Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Nie zapisano ustawień</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor nie może zapisać swojego pliku ustawień
%1
Plik lub jego folder może być tylko do odczytu albo dysk jest pełny. Dopóki nie zostanie to naprawione, zmienione teraz ustawienia zostaną utracone po zamknięciu Zelk Halvenor, a przy następnym uruchomieniu nie będzie wiadomo o zmianie obudowy, która trwała w chwili zamknięcia.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor nie mógł odczytać swojego pliku ustawień
%1
Został on zachowany jako
%2
a ustawienia zaczynają się ponownie od wartości domyślnych.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Otwórz Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Zamknij Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Odmontuj wolumin</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Otwórz wolumin</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Otwórz dysk</translation>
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
        <translation>Informacje S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Historia dostępu do dysku (we/wy)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Bieżąca prędkość</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorsza</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Wartość surowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Wykryto błędy dysku. Wymień go na nowy dysk tego samego modelu i pojemności.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Atrybuty S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Zarezerwuj miejsce na dyskach SSD, aby zwiększyć wydajność zapisu i żywotność dysków. Więcej informacji znajdziesz &lt;a href=%1&gt;tutaj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Całkowita pojemność:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Zarezerwowane miejsce:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Nie będzie można później zwiększyć nadmiarowej alokacji.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Edytuj nadmiarową alokację SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Nie udało się zmienić nadmiarowej alokacji SSD. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Zarezerwowane miejsce</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Nadmiarowa alokacja SSD dla %1 wynosi teraz %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Nadmiarowa alokacja SSD dla %1 wynosi teraz %2%, ale zwolnionego miejsca nie udało się dodać do woluminu grupy.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Nie udało się zmienić nadmiarowej alokacji SSD dla %1. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Globalny</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje programu i firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Zgodnie z regionalnymi przepisami dotyczącymi usług internetowych Zelk konfiguruje usługi według Twojego regionu. Wybierz region, aby zapewnić dobrą jakość połączenia z internetem.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Wybierz region.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Aktualizacja wersji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Interwał odpytywania S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Określ, jak często (w minutach) dyski są sprawdzane pod kątem błędów S.M.A.R.T. Dozwolone wartości: 1–60. Częste odpytywanie może wpływać na wydajność dysków.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Interwał odpytywania S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>Urządzenie %1 nie jest już podłączone, więc nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>Grupy RAID %1 nie ma już na %2, więc nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Wyświetlana obudowa lub grupa RAID zmieniła się, gdy to okno było otwarte. Nic nie zostało zrobione; spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Grupa RAID zmieniła się, gdy to okno było otwarte, więc nic nie zostało zrobione. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Wybranego dysku %1 nie ma już w obudowie, więc nic nie zostało zrobione. Wybierz dyski ponownie.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Wybranych dysków %1 nie ma już w obudowie, więc nic nie zostało zrobione. Wybierz dyski ponownie.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Brak dostępnych dysków</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Brak dysków zapasowych obudowy</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Dostępne dyski: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Dyski zapasowe obudowy</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Przypisz dysk jako dysk zapasowy obudowy dla wszystkich grup RAID lub jako dedykowany dysk zapasowy określonej grupy RAID.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grupa RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Wszystkie grupy RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grupa RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Dedykowane dyski zapasowe</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Typ RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Pojemność:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Ustaw jako</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Dysk zapasowy obudowy</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedykowany dla grupy RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Zastosuj ustawienia dysków zapasowych</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Brak dedykowanych dysków zapasowych</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Dyski członkowskie</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Odpowiedź urządzenia %1 na nowe ustawienia dysków zapasowych zaginęła po drodze. Obudowa znów odpowiada: zastosowała nowe ustawienia.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>Urządzenie %1 nie zastosowało nowych ustawień dysków zapasowych. Strona dysków zapasowych pokazuje ustawienia, które zachowała obudowa.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Nowe ustawienia dysków zapasowych dla %1 nie zostały zastosowane: wybrano inną obudowę.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Czy na pewno zastosować nowe ustawienia dysków zapasowych RAID w %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Chroń dane, rozszerzaj pamięć masową</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 odrzuciło nowy próg ostrzegawczy temperatury.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Próg musi mieścić się w zakresie od 55%1C do 69%1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Próg temperatury (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Określ próg temperatury urządzenia. Gdy temperatura go przekroczy, urządzenie wyda sygnał dźwiękowy, a stan zmieni się na „Ostrzeżenie”.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Próg temperatury urządzenia</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Temperatura ostrzegawcza</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Aktualizacja %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Dodaj dyski, aby rozszerzyć pojemność grupy RAID, lub przeprowadź migrację do innego typu RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Bieżąca konfiguracja:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Pojedynczy dysk (dysk %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (dysk %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (dysk %2) + dedykowany dysk zapasowy (dysk %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Pojemność: %1</translation>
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
        <translation>Dodaj dyski:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Wybierz typ RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Pojemność:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Przed:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Po:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Rozszerz/migruj RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Dobry</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Rozszerzanie RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migracja RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Wszystkie dane na wybranych dyskach zostaną usunięte. Ten proces może potrwać długo. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Dyski do dodania</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Odmontowywanie...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Odświeżanie...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Wyszukiwanie...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Czekanie...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Odzyskiwanie grupy RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 uległa awarii. Jeśli dysk został przypadkowo odłączony, włóż go ponownie, upewnij się, że został wykryty, i kliknij „Odzyskaj”.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Jeśli dysk uległ awarii i nie można go wykryć ani naprawić, grupy RAID nie da się odzyskać.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Nie udało się odzyskać grupy RAID. Ponów odzyskiwanie RAID lub zainstaluj nowe dyski, aby utworzyć nową grupę RAID.</translation>
    </message>
</context>
</TS>
