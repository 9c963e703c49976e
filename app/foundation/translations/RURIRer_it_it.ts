<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>L&apos;utente %1 non può aprire %2, il dispositivo tramite cui si raggiunge il chip bridge: solo root e i membri del gruppo &quot;%3&quot; possono aprirlo. Aggiungere l&apos;utente a quel gruppo ed effettuare di nuovo l&apos;accesso:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>L&apos;utente %1 non può aprire %2, il dispositivo tramite cui si raggiunge il chip bridge: solo %3 può aprirlo. Verificare che l&apos;utente possa aprire i dispositivi /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor non riesce a raggiungere i chip bridge del contenitore. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor non riesce a raggiungere i chip bridge del contenitore: il driver SCSI generico (sg) non è utilizzabile. Caricare il modulo del kernel &quot;sg&quot; e verificare che l&apos;utente possa aprire i dispositivi /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 ha rifiutato la nuova impostazione degli avvisi acustici.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Per configurare gli avvisi acustici in questa schermata, l&apos;interruttore hardware degli avvisi acustici del dispositivo deve essere su &quot;On&quot;.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Attivare o disattivare gli avvisi acustici.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Modifica avvisi acustici</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Due dispositivi rispondono come un unico contenitore</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un dispositivo sul collegamento di rete %1 risponde con l&apos;identità (indirizzo MAC %2) del contenitore sul collegamento di rete %3. Zelk Halvenor resta sul contenitore di %3 e non scambia quel dispositivo per esso. Verificare cosa è collegato a %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un dispositivo sul collegamento di rete %1 risponde con l&apos;identità (numero di serie %2) del contenitore sul collegamento di rete %3. Zelk Halvenor resta sul contenitore di %3 e non scambia quel dispositivo per esso. Verificare cosa è collegato a %1.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>Gruppo RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>L&apos;HTTP non cifrato viene usato solo con questo computer.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Nessun server di aggiornamento configurato.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>La risposta supera %n byte.</numerusform>
            <numerusform>La risposta supera %n byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Disco singolo è selezionabile quando è presente un solo disco. La modalità Disco singolo non è un RAID e non offre alcuna protezione dai guasti dei dischi.
Abbinare questo tipo di RAID a un piano di backup dei dati.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 è selezionabile con due o più dischi. Consente di usare tutta la capacità dei dischi, ma non offre alcuna protezione dai guasti.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 è selezionabile con due dischi. Protegge dal guasto di un disco.
Usare RAID 1 quando sono disponibili solo due dischi.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD è selezionabile con due o più dischi. Consente di usare tutta la capacità dei dischi, ma non offre protezione dai guasti né vantaggi prestazionali.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 è selezionabile con tre dischi. Protegge dal guasto di un disco.
RAID 5 è consigliato per i backup: unisce protezione dai guasti, elevata capacità e buone prestazioni in lettura.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 è selezionabile con quattro dischi. Protegge dal guasto di due dischi.
 RAID 6 è consigliato per l&apos;uso aziendale e l&apos;archiviazione generica: offre un&apos;elevata protezione dai guasti e buone prestazioni in lettura.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 è selezionabile con 4 dischi. I dischi vengono accoppiati a due a due in RAID 1 per la protezione dai guasti.
RAID 10 è consigliato per applicazioni e database. Si perde metà dello spazio totale in cambio di un&apos;elevata protezione dai guasti e di prestazioni di scrittura ottimizzate.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Selezionare un disco</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Selezionare almeno 2 dischi per JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Selezionare almeno 2 dischi per RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Selezionare 2 dischi per RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Selezionare almeno 3 dischi per RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Selezionare almeno 4 dischi per RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Selezionare 4 dischi per RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Seleziona dischi -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Crea gruppo RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Non ci sono abbastanza dischi per creare un gruppo RAID. Aggiungere nuovi dischi al contenitore e sostituire quelli anomali.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>È possibile creare un solo gruppo RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Tipo di RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Dischi:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Priorità di risincronizzazione:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Disco di riserva:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Over-provisioning SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Riservare spazio sulle SSD per migliorare le prestazioni in scrittura e la durata dei dischi. Per ulteriori informazioni, fare clic &lt;a href=%1&gt;qui&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>L&apos;over-provisioning SSD non è supportato con RAID 0 o JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Spazio riservato:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Ulteriori informazioni: impostazioni del selettore di modalità</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Priorità al servizio (velocità bassa)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Predefinita (velocità media)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Priorità alla risincronizzazione (velocità alta)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>L&apos;intervallo valido è 1-%1%. Questo valore non potrà essere aumentato in seguito.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Il disco di riserva sostituirà automaticamente un disco guasto del gruppo RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Ulteriori informazioni: posizioni del selettore di modalità</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Non tutti i dischi del contenitore RAID esterno sono utilizzati</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Uno o più dischi non sono stati selezionati per creare un gruppo RAID esterno. Fino a una nuova configurazione, questi dischi saranno impostati come dischi di riserva del contenitore e non potranno essere usati singolarmente. Continuare?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Dopo aver sottratto lo spazio riservato al sistema, i dischi selezionati offrono solo %1 di spazio di archiviazione.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>La capacità stimata è inferiore alla capacità minima consentita del pool di archiviazione (%1). Selezionare un&apos;altra combinazione di dischi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Tutti i dati sui dischi selezionati verranno eliminati. Continuare?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Livello RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Dischi membri</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Priorità di risincronizzazione</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informazioni sui dischi di riserva</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Dischi di riserva</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Over-provisioning SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Spazio riservato</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Nessun gruppo RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Gruppo RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica dell’over-provisioning SSD del gruppo RAID %2 su %1. Ora che il contenitore è stato riletto, mostra la nuova percentuale.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica dell’over-provisioning SSD del gruppo RAID %2 su %1. Ora che il contenitore è stato riletto, mostra ancora la percentuale che aveva. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica dei dischi di riserva di %1. Ora che il contenitore è stato riletto, mostra i nuovi dischi di riserva.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica dei dischi di riserva di %1. Ora che il contenitore è stato riletto, non mostra tutte le modifiche. Controllare i suoi dischi di riserva e riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica dell’impostazione degli avvisi acustici di %1. Ora che il contenitore è stato riletto, mostra la nuova impostazione.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica dell’impostazione degli avvisi acustici di %1. Ora che il contenitore è stato riletto, mostra ancora l’impostazione che aveva. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della modalità della ventola di %1. Ora che il contenitore è stato riletto, mostra la nuova modalità della ventola.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della modalità della ventola di %1. Ora che il contenitore è stato riletto, mostra ancora la modalità della ventola che aveva. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della soglia di avviso della temperatura di %1. Ora che il contenitore è stato riletto, mostra la nuova soglia.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della soglia di avviso della temperatura di %1. Ora che il contenitore è stato riletto, mostra ancora la soglia che aveva. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della pianificazione dello scrubbing di %1. Ora che il contenitore è stato riletto, mostra la nuova pianificazione.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della pianificazione dello scrubbing di %1. Ora che il contenitore è stato riletto, mostra ancora la pianificazione che aveva. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor è stato chiuso mentre applicava nuove impostazioni a %1, che non rispondeva. Non si sa se il contenitore le abbia accettate: controllarne le impostazioni.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor si è chiuso mentre %1 veniva rinominato. Ora che il contenitore è stato riletto, mostra il suo nuovo nome, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso mentre %1 veniva rinominato. Ora che il contenitore è stato riletto, mostra ancora il suo vecchio nome. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della priorità di risincronizzazione del gruppo RAID %1 su %2. Ora che il contenitore è stato riletto, mostra la nuova priorità.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la modifica della priorità di risincronizzazione del gruppo RAID %1 su %2. Ora che il contenitore è stato riletto, mostra ancora la priorità che aveva. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor si è chiuso mentre configurava i gruppi RAID di %1. Non è noto se il contenitore abbia applicato la modifica: controllarne i gruppi RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor si è chiuso durante l’espansione del gruppo RAID %2 su %1. Ora che il contenitore è stato riletto, mostra l’espansione.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante l’espansione del gruppo RAID %2 su %1. Ora che il contenitore è stato riletto, mostra il gruppo RAID com’era. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor si è chiuso durante la migrazione del gruppo RAID %2 su %1. Ora che il contenitore è stato riletto, mostra la migrazione.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la migrazione del gruppo RAID %2 su %1. Ora che il contenitore è stato riletto, mostra il gruppo RAID com’era. Riprovare.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Il servizio Zelk Halvenor si è fermato durante la creazione del gruppo RAID su %1. Ora che funziona di nuovo, il contenitore mostra il nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Il servizio Zelk Halvenor si è fermato durante la creazione del gruppo RAID su %1. Ora che funziona di nuovo, il contenitore non mostra alcun nuovo gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 è di nuovo collegato e mostra il nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 è di nuovo collegato e non mostra alcun nuovo gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 risponde di nuovo e mostra il nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 risponde di nuovo e non mostra alcun nuovo gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor si è chiuso durante la creazione del gruppo RAID su %1. Ora che il contenitore è stato riletto, mostra il nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la creazione del gruppo RAID su %1. Ora che il contenitore è stato riletto, non mostra alcun nuovo gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Il servizio Zelk Halvenor si è fermato durante la rimozione del gruppo RAID di %1. Ora che funziona di nuovo, il contenitore mostra che il gruppo RAID è stato rimosso.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Il servizio Zelk Halvenor si è fermato durante la rimozione del gruppo RAID di %1. Ora che funziona di nuovo, il contenitore mostra ancora il gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 è di nuovo collegato e mostra che il gruppo RAID è stato rimosso.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 è di nuovo collegato e mostra ancora il gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 risponde di nuovo e mostra che il gruppo RAID è stato rimosso.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 risponde di nuovo e mostra ancora il gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor si è chiuso durante la rimozione del gruppo RAID di %1. Ora che il contenitore è stato riletto, mostra che il gruppo RAID è stato rimosso.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor si è chiuso durante la rimozione del gruppo RAID di %1. Ora che il contenitore è stato riletto, mostra ancora il gruppo RAID. Riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 risponde di nuovo, ma non è noto se abbia accettato le nuove impostazioni: controllarne le impostazioni.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 risponde di nuovo, ma non è noto se abbia applicato la modifica: controllarne i gruppi RAID.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 non ha risposto, quindi non è ancora noto se abbia applicato la modifica. L’esito verrà comunicato qui non appena il contenitore risponderà di nuovo.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 risponde di nuovo e mostra il suo nuovo nome, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 risponde di nuovo e mostra ancora il suo vecchio nome. Riprovare.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 risponde di nuovo e mostra la nuova priorità di risincronizzazione del gruppo RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 risponde di nuovo e mostra ancora la priorità di risincronizzazione che aveva il gruppo RAID %1. Riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 risponde di nuovo e mostra il nuovo over-provisioning SSD del gruppo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 risponde di nuovo e mostra ancora l’over-provisioning SSD che aveva il gruppo RAID %2. Riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 risponde di nuovo e mostra il gruppo RAID %2 com’era. Riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 risponde di nuovo e mostra l’espansione del gruppo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 risponde di nuovo e mostra la migrazione del gruppo RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 risponde di nuovo e mostra i nuovi dischi di riserva.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 risponde di nuovo, ma non mostra tutte le modifiche. Controllare i suoi dischi di riserva e riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 risponde di nuovo e mostra la nuova impostazione.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 risponde di nuovo e mostra ancora l&apos;impostazione che aveva. Riprovare.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Assegnare un nome personalizzato al dispositivo per riconoscerlo più facilmente.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Il nome deve contenere da 1 a 14 caratteri dei seguenti gruppi: A-Z, a-z, 0-9, - (trattino).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Rinomina dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Il nome di %1 non è stato modificato perché il contenitore non era raggiungibile.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Il nome di %1 non è stato modificato perché il contenitore ha rifiutato il nuovo nome.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacità: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD e HDD non possono essere usati nello stesso gruppo RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Un gruppo RAID può contenere solo dischi dello stesso tipo (tutti HDD o tutti SSD). Selezionare di nuovo i dischi.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Capacità: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informazioni S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo di bus:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Ore di accensione:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Scritture totali dell&apos;host:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Scritture NAND totali:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Durata residua stimata:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Produttore / Modello</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Gruppo RAID / Riserva</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Tutti i dischi</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Dischi installati: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Nel seguente dispositivo RAID Zelk è installato un adattatore RAID esterno PXA:
Dispositivo: %1 (%2)
Disco: %3
Questa configurazione non è supportata. L&apos;adattatore RAID PXA deve essere installato in un computer o NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configurazione del dispositivo RAID esterno non compatibile</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Cerca blocchi danneggiati nei dischi</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Interrompere la ricerca di blocchi danneggiati nei dischi?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>L&apos;operazione può richiedere molto tempo. Continuare?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Attivare SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim è stato attivato.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>La durata residua stimata è un valore specifico del produttore calcolato dal firmware del disco. Quando raggiunge 0, sostituire il disco.

Questa informazione è disponibile solo per le SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim ripulisce i blocchi di dati eliminati sul disco per mantenere le prestazioni di scrittura delle SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Interrompi ricerca</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Cerca blocchi danneggiati</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Intervallo di polling S.M.A.R.T.: %n minuto</numerusform>
            <numerusform>Intervallo di polling S.M.A.R.T.: %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Gruppo RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Riserva dedicata</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Riserva contenitore</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disco %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Ricerca blocchi danneggiati...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervallo di polling S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 di %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Il download si è bloccato.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>L&apos;indirizzo di download non indica un file utilizzabile da questo programma.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>I download usano HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Il download è stato annullato.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Impossibile scrivere il file scaricato.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Il server ha risposto %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Il file scaricato ha una dimensione errata.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Il file scaricato è danneggiato.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Impossibile salvare %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Il download è stato interrotto e il file parziale rimosso: il file supera %1 e nessun pacchetto è così grande.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Il download è stato interrotto e il file parziale rimosso: il server ha inviato più dati di quanti ne avesse annunciati.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Il server ha inviato il file in una codifica non richiesta (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disco %1: errore</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disco %1: avviso</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disco %1: buono</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disco %1: vuoto</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Alloggiamenti disco</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Contenitore</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informazioni sul contenitore</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Registri di sistema</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Nessun dato da visualizzare</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>elementi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Elementi visualizzati: %1-%2, totale: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Impossibile salvare il registro eventi in %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Impossibile cancellare i registri di sistema.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Impossibile recuperare la versione firmware più recente.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Impossibile cercare aggiornamenti firmware. Nessuna connessione di rete disponibile.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Connettersi a Internet per cercare il firmware più recente oppure aggiornare manualmente da un file locale.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>È disponibile un nuovo firmware.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Smontare i volumi e riavviare il contenitore per completare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Verifica della versione firmware più recente...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>È installata la versione firmware più recente.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Versione firmware più recente:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Metodo di aggiornamento:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Installa automaticamente la versione firmware più recente</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Seleziona un file firmware locale:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Scarica registro di debug</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Visitare </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> per scaricare manualmente gli aggiornamenti firmware</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Seleziona file firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>File firmware (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Impossibile aprire il file firmware.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Impossibile eseguire il downgrade del firmware.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Il nuovo firmware è stato scritto nel contenitore. Per avviarlo, smontare tutti i volumi e riavviare il contenitore.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Impossibile raggiungere il server di aggiornamento.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Server di aggiornamento: %1. È possibile aggiornare manualmente da un file locale.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Impossibile confrontare la versione firmware installata con l&apos;ultima versione pubblicata.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Il nome del file «%1» non corrisponde al %2. I file firmware riportano nel nome il modello a cui sono destinati; usare il file con il nome con cui è stato pubblicato.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Il firmware scaricato non è l&apos;ultima versione indicata dal server degli aggiornamenti. Non è stato installato nulla.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Questo file firmware è destinato al %1 e non può essere installato sul %2. Non è stato inviato nulla al contenitore.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Impossibile leggere la versione del firmware installato.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Impossibile verificare la versione firmware più recente.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Verificare di nuovo oppure aggiornare manualmente con un file locale.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>La versione firmware più recente non è stata verificata.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Verificare ora oppure aggiornare manualmente con un file locale.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>L&apos;ultimo aggiornamento del firmware di questo contenitore non è stato completato.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Il contenitore è stato scollegato durante l&apos;aggiornamento del suo firmware. Aggiornare di nuovo il firmware.</translation>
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
        <translation>Per ulteriori informazioni, scaricare la guida utente da %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Selezionare un modello di dispositivo RAID esterno per visualizzare tutte le posizioni del selettore di modalità.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posizioni del selettore di modalità</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Il firmware che si sta installando è precedente alla versione installata. Il downgrade del firmware può causare perdita o danneggiamento dei dati e alcune funzioni potrebbero smettere di funzionare.

Eseguire il backup di tutti i dati del dispositivo prima del downgrade. Zelk non è responsabile di perdite di dati o altri danni derivanti da questa operazione.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Ho letto quanto sopra e comprendo i rischi del downgrade del firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Avviso di downgrade del firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 ha rifiutato la nuova modalità della ventola.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Modalità ventola:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Con l&apos;impostazione Auto, la velocità della ventola cambia automaticamente in base alla temperatura interna del dispositivo.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Configura modalità ventola</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Il gruppo RAID è degradato: uno dei suoi dischi manca o è guasto. Inserire un disco integro al suo posto, attendere che il gruppo sia ricostruito, quindi riprovare.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Il gruppo RAID è in ricostruzione. Attendere il termine della ricostruzione, quindi riprovare.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Il gruppo RAID è guasto: non può più essere modificato.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Un&apos;attività del gruppo RAID selezionato è ancora in corso. Attendere che termini e riprovare.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Il contenitore segnala uno stato del gruppo RAID che Zelk Halvenor non conosce: il gruppo non può essere modificato finché il suo stato non è di nuovo noto.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>L&apos;inizializzazione del dispositivo può richiedere molto tempo, a seconda della dimensione dei dischi installati.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Alcuni dischi erano installati in precedenza in un KV-CT:
- Fare clic su Inizializza dispositivo per ripristinare le impostazioni predefinite del KV-CT ed eliminare tutti i dati sui dischi.
- Fare clic su Ripristina configurazione di archiviazione per ripristinare le impostazioni di archiviazione (non quelle del dispositivo) senza eliminare i dati sui dischi.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Inizializzazione non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Nessun disco rilevato. Installare uno o più dischi per inizializzare il dispositivo.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inizializza dispositivo</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Ripristina configurazione di archiviazione</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Fare clic su Inizializza dispositivo per iniziare a usare il %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Contenitore non inizializzato</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 non ha risposto se la configurazione di archiviazione sui suoi dischi può essere ripristinata. Zelk Halvenor lo chiede di nuovo.
- Fare clic su Inizializza dispositivo per ripristinare le impostazioni predefinite del KV-CT ed eliminare tutti i dati sui dischi.
- Fare clic su Ripristina configurazione di archiviazione per ripristinare le impostazioni di archiviazione (non quelle del dispositivo) senza eliminare i dati sui dischi.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Ulteriori informazioni: posizioni del selettore di modalità&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Produttore / Modello:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Tipo di disco:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Gruppo RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informazioni S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo di bus:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Durata residua stimata:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informazioni sul disco %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Errore&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Avviso&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Buono&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Stato del contenitore:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Modello contenitore:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tipo di bus:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Temperatura di sistema:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Velocità ventola di sistema:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Velocità ventola di sistema %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Velocità ventola CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Modalità ventola:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>it_IT</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Localizzazione del contenitore</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Localizzazione di %1 (n. di serie %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>I LED delle unità lampeggeranno e il contenitore emetterà un segnale acustico finché non si preme &quot;Interrompi&quot;.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Seleziona dispositivo:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Connessione %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Panoramica RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Fare clic su &quot; + Storage&quot; per creare un gruppo RAID o formattare il singolo disco come spazio di archiviazione.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Configurazione
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Informazioni
dischi</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Dischi
di riserva</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Informazioni
firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software open source &amp;&amp; di terze parti</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posizioni del selettore di modalità</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>N. di serie: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Gruppo RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Panoramica dischi</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disco singolo %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localizza</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Modifica avviso</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Smonta volumi</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Informazioni su Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradato</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Non formattato</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Non riconosciuto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Il dispositivo RAID esterno contiene due gruppi RAID 1 degradati. Per ricostruire uno dei gruppi, scollegare il dispositivo RAID e sostituire una delle unità con una nuova.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Se il dispositivo host smette di alimentare il %1, la ricostruzione RAID verrà sospesa fino al ripristino dell&apos;alimentazione.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Il %1 entrerà in sospensione e sospenderà la ricostruzione RAID quando un cavo USB viene scollegato dal contenitore o il computer host entra in ibernazione, standby o sospensione.
Il %1 riprenderà la ricostruzione RAID all&apos;uscita dalla sospensione.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Ricostruzione RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Contenitore</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Non risponde</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Gruppo RAID %2</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software open source &amp;&amp; di terze parti</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Posizioni del selettore di modalità</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Assicurarsi che il dispositivo di archiviazione esterno sia acceso e collegato al computer. Se il computer non rileva il dispositivo, scollegarlo e ricollegarlo. In alternativa, spegnere il dispositivo, scollegare e ricollegare il cavo di alimentazione e riaccenderlo.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Il servizio Zelk Halvenor si è arrestato, quindi i contenitori collegati via USB non sono raggiungibili. Verranno mostrati di nuovo appena il servizio tornerà in funzione.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor non è riuscito a creare la connessione per il suo servizio (%1), quindi i contenitori collegati tramite USB non sono raggiungibili. Verificare che il servizio sia installato e di essere membri del gruppo &quot;%2&quot; (dopo l’aggiunta al gruppo disconnettersi e accedere di nuovo), quindi riavviare Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>L&apos;account utente in uso non è autorizzato a usare il servizio Zelk Halvenor, quindi i contenitori collegati tramite USB non sono raggiungibili. Chiedere all’amministratore di essere aggiunti al gruppo &quot;%1&quot;, quindi disconnettersi e accedere di nuovo.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Un contenitore con un proprio controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) viene rilevato tramite il suo collegamento di rete: verificare che il collegamento di rete Thunderbolt o USB verso di esso sia attivo e che il firewall consenta l&apos;ingresso sulla porta UDP 8097 su quel collegamento.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Il servizio Zelk Halvenor è in uso da parte dello Zelk Halvenor di un altro utente, quindi per ora i contenitori collegati via USB non sono raggiungibili. Verranno mostrati appena il servizio sarà libero.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Un contenitore con un proprio controller risponde all&apos;indirizzo %1 ma rifiuta la password di Zelk Halvenor, quindi non può essere mostrato. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Lettura dei contenitori collegati via USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>Impossibile raggiungere %1, quindi non è noto se abbia applicato la nuova impostazione.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Priorità di risincronizzazione</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Priorità di risincronizzazione:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Priorità al servizio (velocità bassa)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Predefinita (velocità media)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Priorità alla risincronizzazione (velocità alta)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>La priorità di risincronizzazione del gruppo RAID %1 su %2 non è stata modificata perché il contenitore non era raggiungibile.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>La priorità di risincronizzazione del gruppo RAID %1 su %2 non è stata modificata perché il contenitore ha rifiutato la modifica.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Non spegnere né scollegare il dispositivo, non spegnere il computer host e non uscire da Zelk Halvenor finché il processo non è terminato.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Aggiornamento del firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Rimozione del RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Creazione del RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Il processo può richiedere tempo, a seconda della dimensione del gruppo RAID creato. Non spegnere né scollegare il dispositivo, non spegnere il computer host e non uscire da Zelk Halvenor finché il processo non è terminato.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inizializzazione...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Ripristino...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Inizializzazione del dispositivo non riuscita</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Ripristino della configurazione di archiviazione non riuscito</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Ripristina configurazione di archiviazione</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inizializza dispositivo</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Il pacchetto firmware non è adatto a %1, quindi non è stato scritto nulla. Il contenitore mantiene il firmware attuale e può essere usato e riavviato come prima.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 ha rifiutato l&apos;immagine del firmware, quindi non è stato scritto nulla. Il contenitore mantiene il firmware attuale e può essere usato e riavviato come prima.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>L&apos;immagine del firmware è stata rifiutata prima che venisse scritto qualcosa su %1. Il contenitore mantiene il firmware attuale e può essere usato e riavviato come prima.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Aggiornamento del firmware di %1 non riuscito. È necessario aggiornare di nuovo il firmware. Non riavviare il dispositivo finché il firmware non è stato aggiornato correttamente.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor non riesce a raggiungere il chip bridge di %1, quindi non è stato scritto nulla. Verificare che il contenitore sia collegato e che l&apos;utente possa aprire i dispositivi /dev/sg (gruppo &quot;disk&quot;), quindi riprovare. Il contenitore mantiene il firmware attuale e può essere usato e riavviato come prima.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante il ripristino della sua configurazione di archiviazione. Ora che il contenitore risponde di nuovo, indica che la sua configurazione di archiviazione è stata ripristinata.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante la sua inizializzazione. Ora che il contenitore risponde di nuovo, indica che è stato inizializzato.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante il ripristino della sua configurazione di archiviazione, quindi non si sa ancora se è stata ripristinata. Verificare che il contenitore sia collegato e acceso, quindi fare clic su Ricarica per trovarlo di nuovo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante la sua inizializzazione, quindi non si sa ancora se è stato inizializzato. Verificare che il contenitore sia collegato e acceso, quindi fare clic su Ricarica per trovarlo di nuovo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante il ripristino della sua configurazione di archiviazione. Ora che il contenitore risponde di nuovo, indica che la sua configurazione di archiviazione non è stata ripristinata. Riprovare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante la sua inizializzazione. Ora che il contenitore risponde di nuovo, indica che non è stato inizializzato. Riprovare.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 non è riuscito a ripristinare la sua configurazione di archiviazione. Riavviare il contenitore, quindi riprovare.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Impossibile inizializzare %1. Controllare lo stato dei suoi dischi, rimuovere i dischi anomali, quindi riprovare.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 risponde di nuovo, ma il nuovo firmware non è stato installato: il contenitore mantiene il firmware attuale e può essere usato e riavviato come prima. Aggiornare di nuovo il firmware.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante l&apos;aggiornamento del suo firmware, quindi non si sa ancora se il nuovo firmware è stato installato. Verificare che il contenitore sia collegato e acceso, quindi fare clic su Ricarica: la pagina del firmware mostra la versione in uso.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante l&apos;aggiornamento del suo firmware. Ora che il contenitore risponde di nuovo, indica che il nuovo firmware è stato installato.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor ha perso la connessione con %1 durante l&apos;aggiornamento del suo firmware. Ora che il contenitore risponde di nuovo, esegue il nuovo firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Il firmware di %1 è stato aggiornato.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Il firmware di %1 è stato aggiornato. Ora esegue il firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor non riesce a raggiungere il chip bridge di %1, quindi non è stato scritto nulla: il contenitore mantiene il firmware attuale e può essere usato e riavviato come prima. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 risponde di nuovo dopo l&apos;aggiornamento del firmware, ma ha rifiutato la password di Zelk Halvenor, quindi Zelk Halvenor non può sapere quale firmware esegue. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 ha ripristinato la sua configurazione di archiviazione e si è riavviato, ma ha rifiutato la password di Zelk Halvenor, quindi Zelk Halvenor non può controllarlo né gestirlo. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 è stato inizializzato e si è riavviato, ma ha rifiutato la password di Zelk Halvenor, quindi Zelk Halvenor non può controllarlo né gestirlo. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>La password di amministratore del contenitore è stata cambiata altrove. Reimpostarla con lo strumento con cui è stata cambiata, oppure consultare la guida utente del contenitore per sapere come reimpostarne la password, quindi fare clic su Ricarica.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 non è raggiungibile. Zelk Halvenor attende che risponda di nuovo e poi comunicherà che cosa è successo.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 è stato scollegato durante l&apos;aggiornamento del suo firmware. L&apos;aggiornamento si è interrotto.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 è stato scollegato durante l&apos;aggiornamento del suo firmware, quindi l&apos;aggiornamento non è stato completato. Ricollegare il contenitore: la sua pagina del firmware proporrà di nuovo l&apos;aggiornamento.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Ricostruzione...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>Disco singolo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Connessione %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Connessione Thunderbolt multipla</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disco %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Espansione...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Scrubbing in corso...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrazione...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Sincronizzazione...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Non inizializzato</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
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
        <translation>Dispositivo RAID esterno collegato. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Dispositivo RAID esterno scollegato. Dispositivo: %1.</translation>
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
        <translation>Collegato tramite il tipo di bus &quot;%2&quot;. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Avviato l&apos;aggiornamento del firmware del dispositivo RAID esterno. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Aggiornamento del firmware del dispositivo RAID esterno completato. Dispositivo: %1, versione precedente: %2, nuova versione: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Aggiornamento del firmware del dispositivo RAID esterno completato. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Aggiornamento del firmware del dispositivo RAID esterno non riuscito. Dispositivo: %1, versione precedente: %2, nuova versione: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Aggiornamento del firmware del dispositivo RAID esterno non riuscito. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ricostruzione del gruppo RAID esterno completata. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Avviata la ricostruzione del gruppo RAID esterno. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Gruppo RAID esterno guasto. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Ricostruzione del gruppo RAID esterno non riuscita. Gruppo RAID: %1, dispositivo: %2. Controllare lo stato del dispositivo e di tutti i dischi membri.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Gruppo RAID esterno degradato. Gruppo RAID: %1, dispositivo: %2. Controllare lo stato di tutti i dischi membri.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Gruppo RAID esterno degradato. Gruppo RAID: %1, dispositivo: %2. Tentativo di ricostruzione del RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disco collegato. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disco scollegato. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Disco guasto. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Rilevato un disco difettoso. Controllare gli errori del disco. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Avviata la creazione del gruppo RAID esterno. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Creazione del gruppo RAID esterno completata. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Creazione del gruppo RAID esterno non riuscita. Gruppo RAID: %1, dispositivo: %2. Controllare lo stato del dispositivo e di tutti i dischi membri.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Avviata la rimozione del gruppo RAID esterno. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rimozione del gruppo RAID esterno completata. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Rimozione del gruppo RAID esterno non riuscita. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Disco di riserva dedicato assegnato al gruppo RAID. Gruppo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Disco di riserva dedicato rimosso dal gruppo RAID. Gruppo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Assegnazione del disco di riserva dedicato al gruppo RAID non riuscita. Gruppo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Rimozione del disco di riserva dedicato dal gruppo RAID non riuscita. Gruppo RAID: %1, disco: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Avviata la ricerca di blocchi danneggiati. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Ricerca di blocchi danneggiati non riuscita. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Ricerca di blocchi danneggiati completata. Disco: %1, dispositivo: %3, blocchi danneggiati rilevati: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Ricerca di blocchi danneggiati interrotta dall&apos;utente. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Ricerca di blocchi danneggiati interrotta dall&apos;utente. Disco: %1, dispositivo: %3, blocchi danneggiati rilevati: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Priorità di risincronizzazione del gruppo RAID esterno modificata. Gruppo RAID: %1, dispositivo: %2, nuova priorità: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Lo stato del disco è tornato normale. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Errore del disco rilevato durante il polling S.M.A.R.T. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>La temperatura del disco è sotto la soglia di avviso. Disco: %2, dispositivo: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Avviso temperatura disco. Disco: %2, dispositivo: %1, temperatura attuale: %3, soglia di avviso: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Soglia di avviso della temperatura impostata su %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Impostazione della soglia di avviso della temperatura non riuscita. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Velocità della ventola impostata su Auto. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Velocità della ventola impostata su Alta. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Velocità della ventola impostata su Bassa. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Velocità della ventola impostata su Media. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Impostazione della velocità della ventola non riuscita. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Avviata l&apos;inizializzazione del dispositivo RAID esterno. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Inizializzazione del dispositivo RAID esterno completata. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Inizializzazione del dispositivo RAID esterno non riuscita. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Avviato il ripristino della configurazione di archiviazione del dispositivo RAID esterno. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Ripristino della configurazione di archiviazione del dispositivo RAID esterno completato. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Ripristino della configurazione di archiviazione del dispositivo RAID esterno non riuscito. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Avvisi acustici del contenitore RAID esterno attivati. Contenitore: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Avvisi acustici del contenitore RAID esterno disattivati. Contenitore: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nome personalizzato del contenitore RAID esterno impostato. Contenitore: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Impostazione del nome personalizzato del contenitore RAID esterno non riuscita. Contenitore: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrazione del gruppo RAID completata. Gruppo RAID: %1, dispositivo: %2, nuovo tipo di RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Avviata la migrazione del gruppo RAID. Gruppo RAID: %1, dispositivo: %2, nuovo tipo di RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migrazione del gruppo RAID non riuscita. Gruppo RAID: %1. Dispositivo: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Espansione del gruppo RAID completata. Gruppo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Avviata l&apos;espansione del gruppo RAID. Gruppo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Espansione del gruppo RAID non riuscita. Gruppo RAID: %1. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Avviata l&apos;espansione del gruppo RAID tramite sostituzione dei dischi uno alla volta. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Espansione del gruppo RAID tramite sostituzione dei dischi uno alla volta non riuscita. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Espansione del gruppo RAID tramite sostituzione dei dischi uno alla volta completata. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Avviato lo scrubbing del gruppo RAID. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Scrubbing del gruppo RAID completato. Gruppo RAID: %1, blocchi riparati: %2, dispositivo: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Scrubbing del gruppo RAID interrotto dall&apos;utente. Gruppo RAID: %1, dispositivo: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Scrubbing del gruppo RAID non riuscito. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Avviato il recupero di %1. Gruppo RAID: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Recupero di %1 completato. Gruppo RAID: %2, dispositivo: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Recupero di %1 non riuscito. Gruppo RAID: %2, dispositivo: %3. Controllare lo stato del dispositivo e di tutti i dischi membri.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Errore della ventola di sistema. Ventola: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Errore della ventola della CPU. Ventola: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>La ventola di sistema funziona normalmente. Ventola: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>La ventola della CPU funziona normalmente. Ventola: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Avviso temperatura del dispositivo RAID esterno: la temperatura ha superato la soglia. Dispositivo: %1, soglia: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>La temperatura del dispositivo RAID esterno è sotto la soglia di avviso. Dispositivo: %1, soglia: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Velocità della ventola impostata su %1 dall&apos;interruttore hardware. Dispositivo: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disco %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Tutti i tipi di evento</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Inserire parole chiave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo di evento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Cancella registri di sistema</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Cancellare tutti i messaggi del registro?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Seleziona dischi -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Interrompere ogni accesso prima di configurare il RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>La creazione o la rimozione di un gruppo RAID scollega e ricollega temporaneamente il contenitore RAID esterno. Interrompere ogni lettura e scrittura sul contenitore prima di eseguire una di queste operazioni.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Per configurare il RAID con Zelk Halvenor, impostare il selettore di modalità sul retro del dispositivo su &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Gruppi RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Gruppo RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Scrubbing RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Capacità usata/totale</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Dischi singoli:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Non riconosciuto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Download riuscito</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Il registro di debug è stato scaricato.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Download del registro di debug non riuscito. Riprovare.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volume smontato</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Il volume %1 è stato smontato in modo sicuro.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Impossibile smontare il volume</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Il volume &quot;%1&quot; è in uso. Interrompere tutti i processi che lo usano e riprovare.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradato</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Verifica del moltiplicatore di porte SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Per rilevare entrambe le unità di un adattatore in modalità a dischi singoli, il controller SATA del computer host deve supportare i moltiplicatori di porte. Potrebbe essere necessario aggiornare il driver del controller SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Abilitare il servizio Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Il servizio Zelk Halvenor non può aprire i dischi del contenitore. Serve solo i programmi eseguiti come root o in uno dei gruppi indicati da &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; se non impostato). Aggiungere l&apos;utente a uno di questi gruppi, accedere di nuovo e riavviare Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Download del file non riuscito.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID normale)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID guasto)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID degradato)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Ricostruzione RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Apri volume: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Rilevato volume %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Download del firmware del dispositivo %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inizializza dispositivo</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Ripristina configurazione di archiviazione</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Tutti i dati sui dischi verranno eliminati. Continuare?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Il dispositivo ripristinerà le impostazioni di archiviazione rilevate sui dischi (non quelle del dispositivo) senza eliminare i dati utente.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Non formattato</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatta gruppo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Gruppo RAID &quot;%1&quot; creato. Per formattare il gruppo RAID come disco, usare lo &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;strumento dischi&lt;/a&gt; del desktop.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Impossibile leggere i dati su questo computer</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>File system sconosciuto.

Usare lo &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;strumento dischi&lt;/a&gt; del desktop per formattare il disco.
Avviso: la formattazione cancellerà tutti i dati.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configurazione del dispositivo RAID esterno non compatibile</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Nel seguente dispositivo RAID Zelk è installato un adattatore RAID esterno PXA:
Dispositivo: %1 (%2)
Disco: %3
Questa configurazione non è supportata. L&apos;adattatore RAID PXA deve essere installato in un computer o NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Rilevato contenitore RAID esterno non configurato</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>La modalità a dischi singoli non offre la protezione dai guasti né la stabilità del RAID. Creare ora un gruppo RAID sul contenitore?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatta disco</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Per usare il disco, è necessario formattarlo con lo &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;strumento dischi&lt;/a&gt; del desktop.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disco assegnato come disco di riserva del contenitore. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disco rimosso dai dischi di riserva del contenitore. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Assegnazione del disco come disco di riserva del contenitore non riuscita. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Rimozione del disco dai dischi di riserva del contenitore non riuscita. Disco: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informazioni sulla modalità di controllo</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Gruppi RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Modifica over-provisioning SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nuova versione di %1 è stata scaricata e verificata:
%2

Mostrare il pacchetto nella sua cartella? Installarlo con il programma di installazione dei pacchetti del sistema, quindi riavviare %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Il dispositivo RAID esterno ha rifiutato la password di Zelk Halvenor. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Il gruppo RAID esterno segnala uno stato che Zelk Halvenor non conosce. Gruppo RAID: %1, dispositivo: %2, stato: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(stato RAID sconosciuto)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nuova versione di %1 è stata scaricata:
%2
Non è stato possibile verificarla: la descrizione della versione non ne indica né la dimensione né il checksum.

Mostrare il pacchetto nella sua cartella? Installarlo con il programma di installazione dei pacchetti del sistema, quindi riavviare %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Modifica dell&apos;over-provisioning SSD del gruppo RAID esterno non riuscita. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Over-provisioning SSD del gruppo RAID esterno portato al %3%. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Over-provisioning SSD del gruppo RAID esterno portato al %3%, ma lo spazio liberato non è stato aggiunto al suo volume. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nuova versione di %1 è stata scaricata:
%2
È stata controllata solo la dimensione, che corrisponde alla descrizione della versione. La descrizione non indica alcun checksum, quindi non è stato possibile verificare il pacchetto.

Mostrare il pacchetto nella sua cartella? Installarlo con il programma di installazione dei pacchetti del sistema, quindi riavviare %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Il dispositivo RAID esterno non risponde. Il suo stato non è noto finché non risponde di nuovo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Il dispositivo RAID esterno risponde di nuovo. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nome non indicato</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>numero di serie non indicato</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modello non indicato</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Collegato. Il tipo di bus non è stato indicato. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Velocità della ventola modificata. La nuova velocità non è stata indicata. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Avviato il recupero del gruppo RAID. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Recupero del gruppo RAID completato. Gruppo RAID: %1, dispositivo: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Recupero del gruppo RAID non riuscito. Gruppo RAID: %1, dispositivo: %2. Controllare lo stato del dispositivo e di tutti i dischi membri.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Velocità della ventola modificata dall&apos;interruttore hardware. La nuova velocità non è stata indicata. Dispositivo: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Il contenitore ha segnalato l&apos;evento %1, che questa versione di Zelk Halvenor non descrive. Dispositivo: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Benvenuti in Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor consente di gestire il contenitore RAID esterno Zelk dal computer. Con questa utility è possibile configurare il RAID e monitorare i dischi per proteggere i dati.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Configurazione RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Per creare un gruppo RAID, fare clic su &quot;+ Gruppo RAID&quot; e selezionare il tipo di RAID e i dischi. Sui dispositivi KV-71/73 il selettore di modalità deve essere in modalità Software Control. Le impostazioni del gruppo RAID possono variare a seconda del modello.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Nota: il pulsante &quot;+ Gruppo RAID&quot; non compare se il dispositivo RAID esterno non supporta la modalità Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Informazioni dischi</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Dischi di riserva</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>È possibile assegnare un disco come disco di riserva del contenitore per tutti i gruppi RAID o come riserva dedicata per un gruppo RAID specifico. Se un disco di un gruppo RAID si guasta, il sistema usa automaticamente il disco di riserva per ricostruire il gruppo.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Nota: le impostazioni dei dischi di riserva possono variare a seconda del modello.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Informazioni firmware</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Questa schermata mostra la versione del firmware installata sul dispositivo. È possibile aggiornare il firmware automaticamente via Internet o manualmente. Per l&apos;aggiornamento manuale, scaricare il nuovo file firmware dal sito web di Zelk e caricarlo in Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Registri di sistema</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>I registri di sistema registrano tutti gli eventi del contenitore RAID esterno per facilitare la risoluzione dei problemi. È possibile filtrare e cercare i messaggi ed esportarli tutti in un file CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>In questa schermata sono visualizzate le informazioni di base e lo stato di ogni disco. Fare clic sullo stato di un disco per altri dettagli, incluse le informazioni S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Visualizzare la guida di avvio rapido al prossimo avvio di %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Crea gruppo RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Rimuovi gruppo RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Espansione RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migrazione RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Creazione del gruppo RAID su %1 non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Rimozione del gruppo RAID da %1 non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 non ha espanso il gruppo RAID &quot;%2&quot;. Verificare che i dischi scelti siano ancora nel contenitore, liberi e in buono stato, quindi riprovare.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 non ha migrato il gruppo RAID &quot;%2&quot; a %3. Verificare che i dischi scelti siano ancora nel contenitore, liberi e in buono stato, quindi riprovare.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Nessun gruppo RAID creato: %1 ha già il suo gruppo RAID ed è possibile creare un solo gruppo RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 è stato scollegato durante la rimozione del gruppo RAID. Ricollegarlo e controllarne i gruppi RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 è stato scollegato durante la creazione del gruppo RAID. Ricollegarlo e controllarne i gruppi RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor non ha visto terminare la rimozione, ma ora %1 ha un numero diverso di gruppi RAID. Controllarne i gruppi RAID prima di usarlo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatta gruppo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Gruppo RAID &quot;%1&quot; creato su %2. Per formattare il gruppo RAID come disco, usare lo strumento &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Dischi&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 non ha migrato il gruppo RAID &quot;%2&quot; a %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 non ha espanso il gruppo RAID &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>In modalità &quot;Hardware Control&quot; la configurazione RAID è impostata dal selettore di modalità sul retro del dispositivo. Per configurare i gruppi RAID con Zelk Halvenor, impostare il selettore su &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>In modalità &quot;Software Control&quot; è possibile configurare il RAID con Zelk Halvenor o Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatta gruppo RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Gruppo RAID &quot;%1&quot; creato. Per formattare il gruppo RAID come disco, usare lo &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;strumento dischi&lt;/a&gt; del desktop.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Impossibile leggere i dati</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>File system sconosciuto.

Usare lo &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;strumento dischi&lt;/a&gt; del desktop per formattare il disco.
Avviso: la formattazione cancellerà tutti i dati.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configurazione del dispositivo RAID esterno non compatibile</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Nel seguente dispositivo RAID Zelk è installato un adattatore RAID esterno PXA:
Dispositivo: %1 (%2)
Disco: %3
Questa configurazione non è supportata. L&apos;adattatore RAID PXA deve essere installato in un computer o NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Modifica over-provisioning SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Rimuovi gruppo RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Ulteriori informazioni: posizioni del selettore di modalità</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Nota: se dopo la rimozione del gruppo RAID il disco non viene rimosso automaticamente dal sistema, scollegare e ricollegare il contenitore RAID esterno.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Ho letto quanto sopra e comprendo che tutti i dati sui dischi verranno eliminati.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Rimozione del gruppo RAID &quot;%1&quot; non riuscita.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatta disco</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Per usare il disco, è necessario formattarlo con lo &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;strumento dischi&lt;/a&gt; del desktop.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Rilevato contenitore RAID esterno non configurato</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>La modalità a dischi singoli non offre la protezione dai guasti né la stabilità del RAID. Creare ora un gruppo RAID sul contenitore?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Avvia scrubbing RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Lo scrubbing RAID richiede molto tempo e durante l&apos;esecuzione le prestazioni di archiviazione possono ridursi. Il controllo può rivelare problemi dei dischi dovuti all&apos;uso prolungato. Predisporre un backup dei dati prima di continuare. Continuare?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Ricostruzione RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Se il dispositivo host smette di alimentare il %1, la ricostruzione RAID verrà sospesa fino al ripristino dell&apos;alimentazione.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>Il %1 entrerà in sospensione e sospenderà la ricostruzione RAID quando un cavo USB viene scollegato dal contenitore o il computer host entra in ibernazione, standby o sospensione.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Il %1 riprenderà la ricostruzione RAID all&apos;uscita dalla sospensione.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Modifica priorità di risincronizzazione</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Espandi/migra RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Assegna dischi di riserva</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Sostituisci dischi uno alla volta</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Interrompi scrubbing RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Scrubbing RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Non formattato</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Gruppo RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Gruppo RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disco %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Riserva: disco %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disco singolo %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Disco
singolo %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disco singolo (disco %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Rimuovere il gruppo RAID &quot;%1&quot;?
Tutti i dati del gruppo RAID verranno eliminati.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Lo scrubbing RAID analizza i settori di un gruppo RAID 5 o RAID 6 e tenta di riparare automaticamente i settori danneggiati.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Pianificazione scrubbing RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Configura pianificazione scrubbing RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Impossibile impostare la pianificazione dello scrubbing RAID. Riprovare.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>È possibile pianificare lo scrubbing RAID per tutti i gruppi RAID 5 e RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>È possibile aumentare la capacità massima di un gruppo RAID sostituendo i dischi membri con dischi di capacità maggiore.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Gruppo RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo di RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disco %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Espandi capacità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Sostituisci dischi uno alla volta</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Produttore / Modello</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tipo di bus</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimosso</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Ricostruzione...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Ricerca blocchi danneggiati...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>È possibile sostituire questo disco.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Localizza disco</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Inserire un nuovo disco.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Rimuovere questo disco.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Impossibile eseguire operazioni sul disco oppure il disco è occupato.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Annulla sostituzione</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Sostituisci disco</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Il LED del disco lampeggia.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Interrompi lampeggio</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Impossibile localizzare il disco. Riprovare.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>L&apos;espansione della capacità del gruppo RAID può richiedere molto tempo. Continuare?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Dischi membri</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Non rimuovere questo disco: al gruppo RAID non resta ridondanza.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Sostituire prima il disco rimosso.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Il gruppo RAID non ha ridondanza: i suoi dischi non possono essere sostituiti.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 appartiene a un altro utente e non può essere sostituito.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Il salvataggio è stato annullato.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Impossibile leggere i dati su questo computer</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Software open source &amp; di terze parti</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: è disponibile una nuova versione del firmware (%1).</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Gruppo RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>È disponibile una versione più recente (%1.%2) di %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Impossibile verificare la presenza di aggiornamenti.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volumi smontati</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Tutti i volumi del contenitore RAID esterno &quot;%1&quot; sono stati smontati in modo sicuro.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Impossibile smontare i volumi</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Uno o più volumi sono in uso. Interrompere tutti i processi che li usano e riprovare.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Gruppo RAID degradato. Il disco %1 è guasto. Sostituirlo con un nuovo disco dello stesso modello e capacità per ricostruire il gruppo.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Gruppo RAID degradato. Uno o più dischi sono scollegati. Ricollegare i dischi per ricostruire il gruppo.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Gruppo RAID guasto. Il disco %1 è guasto. Sostituire il disco per creare un nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Gruppo RAID guasto. Uno o più dischi sono scollegati. Installare nuovi dischi per creare un nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Gruppo RAID guasto. Installare nuovi dischi per creare un nuovo gruppo RAID.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Se il dispositivo host smette di alimentare il %1, la ricostruzione RAID verrà sospesa fino al ripristino dell&apos;alimentazione.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Il %1 entrerà in sospensione e sospenderà la ricostruzione RAID quando un cavo USB viene scollegato dal contenitore o il computer host entra in ibernazione, standby o sospensione.
Il %1 riprenderà la ricostruzione RAID all&apos;uscita dalla sospensione.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Impossibile leggere il registro eventi. È stato conservato come
%1
ed è stato avviato un nuovo registro eventi.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Un altro programma sta usando il registro eventi
%1
e impedisce a Zelk Halvenor di scriverci. I nuovi eventi vengono conservati e scritti nel registro non appena quel programma rilascia il registro.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Alcuni eventi non sono nel registro eventi: il file che li conservava mentre non era possibile scrivere nel registro era danneggiato, oppure il disco era pieno.
Eventi persi: %1
Il primo di essi: %2 o dopo</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Contatta l&apos;assistenza Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Impossibile raggiungere il server di aggiornamento.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Nessuna connessione di rete disponibile.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Dati non salvati</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Impossibile smontare il volume &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor non riesce a salvare i propri dati in
%1
Il disco potrebbe essere pieno oppure la cartella o un file al suo interno potrebbe essere di sola lettura. Finché il problema non viene risolto, le nuove righe del registro vanno perse; i nuovi eventi sono tenuti in memoria e salvati non appena c&apos;è di nuovo spazio, a meno che Zelk Halvenor non venga chiuso prima. Quanto salvato in precedenza rimane invariato.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Impossibile salvare il registro di debug come %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Con questa versione non viene offerto alcun programma di installazione per questo sistema.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Ricostruzione RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Gruppo RAID degradato. Il disco %1 è scollegato. Ricollegare il disco per ricostruire il gruppo.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Gruppo RAID degradato. I dischi %1 sono scollegati. Ricollegare i dischi per ricostruire il gruppo.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor si chiuderà al termine dell’aggiornamento del firmware in corso. Nel frattempo non spegnere né scollegare il contenitore.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>L&apos;aggiornamento del firmware di %1 è terminato appena prima che il contenitore venisse scollegato. Il nuovo firmware sarà in funzione dopo il riavvio del contenitore.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor non usa
%1
per conservare gli eventi mentre non è possibile scrivere nel registro eventi: Zelk Halvenor non ha creato questo file e lo lascia così com’è. Finché il file non viene rimosso, tali eventi vengono conservati solo finché Zelk Halvenor è in esecuzione.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor non riesce a scrivere il proprio file delle impostazioni
%1
Il file o la sua cartella potrebbero essere di sola lettura, oppure il disco è pieno. Finché il problema non viene risolto, le impostazioni modificate ora vanno perse alla chiusura di Zelk Halvenor e al successivo avvio non sarà nota una modifica a un contenitore che era in corso alla chiusura.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor non è riuscito a leggere il proprio file delle impostazioni
%1
È stato conservato come
%2
e le impostazioni ripartono dai valori predefiniti.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Apri Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Esci da Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Smonta volume</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Apri volume</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Apri disco</translation>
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
        <translation>Informazioni S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Cronologia accessi al disco (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Velocità attuale</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valore grezzo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Rilevati errori del disco. Sostituire il disco con uno nuovo dello stesso modello e capacità.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Attributi S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Riservare spazio sulle SSD per migliorare le prestazioni in scrittura e la durata dei dischi. Per ulteriori informazioni, fare clic &lt;a href=%1&gt;qui&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacità totale:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Spazio riservato:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Non sarà possibile aumentare l&apos;over-provisioning in seguito.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Modifica over-provisioning SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Modifica dell&apos;over-provisioning SSD non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Spazio riservato</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>L&apos;over-provisioning SSD di %1 è ora del %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>L&apos;over-provisioning SSD di %1 è ora del %2%, ma lo spazio liberato non è stato aggiunto al suo volume.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Modifica dell&apos;over-provisioning SSD di %1 non riuscita. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Verifica automaticamente gli aggiornamenti dell&apos;utility e del firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>In conformità con le normative regionali sui servizi Internet, Zelk configura i servizi in base alla regione. Selezionare la propria regione per garantire una buona qualità della connessione Internet.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Selezionare la regione.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Aggiornamento versione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervallo di polling S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Specificare ogni quanti minuti controllare gli errori S.M.A.R.T. dei dischi. Valori consentiti: 1-60. Un polling frequente può influire sulle prestazioni dei dischi.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Intervallo di polling S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 non è più collegato, quindi non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>Il gruppo RAID %1 non è più presente su %2, quindi non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Il contenitore o il gruppo RAID visualizzato è cambiato mentre questa finestra era aperta. Non è stato eseguito nulla; riprovare.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Il gruppo RAID è cambiato mentre questa finestra era aperta, quindi non è stato eseguito nulla. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Il disco %1, che è stato scelto, non è più nel contenitore, quindi non è stato eseguito nulla. Scegliere di nuovo i dischi.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>I dischi %1, che sono stati scelti, non sono più nel contenitore, quindi non è stato eseguito nulla. Scegliere di nuovo i dischi.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Nessun disco disponibile</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Nessun disco di riserva del contenitore</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Dischi disponibili: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Dischi di riserva del contenitore</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Assegnare un disco come disco di riserva del contenitore per tutti i gruppi RAID o come riserva dedicata per un gruppo RAID specifico.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Gruppo RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Tutti i gruppi RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Gruppo RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Dischi di riserva dedicati</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tipo di RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Riserva contenitore</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedicato: gruppo RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Applica impostazioni dischi di riserva</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Nessun disco di riserva dedicato</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Dischi membri</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>La risposta di %1 alle nuove impostazioni dei dischi di riserva è andata persa lungo il percorso. Il contenitore risponde di nuovo: ha applicato le nuove impostazioni.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 non ha applicato le nuove impostazioni dei dischi di riserva. La pagina dei dischi di riserva mostra le impostazioni che il contenitore mantiene.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Le nuove impostazioni dei dischi di riserva di %1 non sono state applicate: è stato selezionato un altro contenitore.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Applicare le nuove impostazioni dei dischi di riserva RAID a %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Proteggi i tuoi dati, espandi lo spazio di archiviazione</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 ha rifiutato la nuova soglia di avviso della temperatura.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>La soglia deve essere compresa tra 55%1C e 69%1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Soglia di temperatura (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Specificare una soglia di temperatura per il dispositivo. Quando la temperatura supera la soglia, il dispositivo emette un segnale acustico e lo stato passa ad &quot;Avviso&quot;.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Soglia di temperatura del dispositivo</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Temperatura di avviso</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Aggiornamento di %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Aggiungere dischi per espandere la capacità del gruppo RAID o migrare a un altro tipo di RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configurazione attuale:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disco singolo (disco %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disco %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disco %2) + riserva dedicata (disco %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacità: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Passo 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Passo 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Aggiungi dischi:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Seleziona tipo di RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacità:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Prima:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Dopo:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Espandi/migra RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Espansione RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migrazione RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Tutti i dati sui dischi selezionati verranno eliminati. Il processo può richiedere molto tempo. Continuare?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Dischi da aggiungere</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Smontaggio...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Recupero gruppo RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 è guasto. Se un disco è stato scollegato per errore, reinserirlo, verificare che venga rilevato e fare clic su &quot;Recupera&quot;.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Se un disco è guasto e non può essere rilevato né riparato, il gruppo RAID non può essere recuperato.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Recupero del gruppo RAID non riuscito. Ripetere il recupero RAID oppure installare nuovi dischi per creare un nuovo gruppo RAID.</translation>
    </message>
</context>
</TS>
