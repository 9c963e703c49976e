<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Utilizatorul %1 nu poate deschide %2, dispozitivul prin care se accesează cipul punte: doar root și membrii grupului „%3” îl pot deschide. Adăugați utilizatorul în acel grup și autentificați-vă din nou:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Utilizatorul %1 nu poate deschide %2, dispozitivul prin care se accesează cipul punte: doar %3 îl poate deschide. Asigurați-vă că utilizatorul poate deschide dispozitivele /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor nu poate accesa cipurile punte ale carcasei. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor nu poate accesa cipurile punte ale carcasei: driverul SCSI generic (sg) nu poate fi folosit. Încărcați modulul de kernel „sg” și asigurați-vă că utilizatorul poate deschide dispozitivele /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 a refuzat noua setare a alertelor sonore.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Pentru a configura alertele sonore din acest ecran, comutatorul hardware pentru alerte sonore al dispozitivului trebuie să fie pe „On”.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Activați sau dezactivați alertele sonore.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Editare alerte sonore</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Două dispozitive răspund ca o singură carcasă</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un dispozitiv de pe legătura de rețea %1 răspunde cu identitatea (adresa MAC %2) carcasei de pe legătura de rețea %3. Zelk Halvenor rămâne la carcasa de pe %3 și nu ia acel dispozitiv drept ea. Verificați ce este conectat la %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un dispozitiv de pe legătura de rețea %1 răspunde cu identitatea (numărul de serie %2) carcasei de pe legătura de rețea %3. Zelk Halvenor rămâne la carcasa de pe %3 și nu ia acel dispozitiv drept ea. Verificați ce este conectat la %1.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>Grup RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>HTTP necriptat se folosește doar cu acest computer.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Nu este configurat niciun server de actualizări.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Răspunsul depășește %n octet.</numerusform>
            <numerusform>Răspunsul depășește %n octeți.</numerusform>
            <numerusform>Răspunsul depășește %n de octeți.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Disc unic poate fi selectat când există un singur disc. Modul Disc unic nu este RAID și nu oferă protecție la defectarea discului.
Folosiți acest tip de RAID împreună cu un plan de backup.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 poate fi selectat când există două sau mai multe discuri. Permite folosirea întregii capacități, dar nu oferă protecție la defectarea discurilor.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 poate fi selectat când există două discuri. Protejează la defectarea unui disc.
Folosiți RAID 1 când există doar două discuri.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD poate fi selectat când există două sau mai multe discuri. Permite folosirea întregii capacități, dar nu oferă protecție la defectarea discurilor și nici câștig de performanță.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 poate fi selectat când există trei discuri. Protejează la defectarea unui disc.
RAID 5 este recomandat pentru backup. Combină protecția la defectarea discurilor cu o capacitate mare și o performanță bună la citire.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 poate fi selectat când există patru discuri. Protejează la defectarea a două discuri.
 RAID 6 este recomandat pentru uz profesional și stocare generală. Oferă protecție ridicată la defectarea discurilor și performanță bună la citire.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 poate fi selectat când există 4 discuri. Discurile sunt grupate câte două în RAID 1 pentru protecție.
RAID 10 este recomandat pentru stocarea aplicațiilor sau bazelor de date. Pierdeți jumătate din spațiul total în schimbul unei protecții ridicate și al unei performanțe optimizate la scriere.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Selectați un disc</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Selectați cel puțin 2 discuri pentru JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Selectați cel puțin 2 discuri pentru RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Selectați 2 discuri pentru RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Selectați cel puțin 3 discuri pentru RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Selectați cel puțin 4 discuri pentru RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Selectați 4 discuri pentru RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Selectați discurile -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Creare grup RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Nu există suficiente discuri pentru a crea un grup RAID. Adăugați discuri noi în carcasă și înlocuiți discurile anormale.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Puteți crea un singur grup RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Tip RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Discuri:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Prioritate resincronizare:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Disc de rezervă:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Supraprovizionare SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Rezervați spațiu pe SSD-uri pentru a îmbunătăți performanța la scriere și durata de viață. Pentru informații suplimentare, faceți clic &lt;a href=%1&gt;aici&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Supraprovizionarea SSD nu este acceptată pentru RAID 0 sau JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Spațiu rezervat:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Aflați mai multe: setările comutatorului de mod</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Prioritate serviciu (viteză redusă)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Implicit (viteză medie)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Prioritate resincronizare (viteză mare)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Intervalul valid este 1-%1%. Această valoare nu poate fi mărită ulterior.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Discul de rezervă va înlocui automat un disc defect din grupul RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Aflați mai multe: pozițiile comutatorului de mod</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Nu sunt folosite toate discurile din carcasa RAID externă</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Unul sau mai multe discuri nu au fost selectate pentru grupul RAID extern. Până la o nouă configurare, acestea vor fi discuri de rezervă ale carcasei și nu vor putea fi folosite separat. Doriți să continuați?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>După scăderea spațiului rezervat de sistem, discurile selectate oferă doar %1 spațiu de stocare.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Capacitatea estimată este mai mică decât capacitatea minimă permisă a bazinului de stocare (%1). Selectați altă combinație de discuri.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Toate datele de pe discurile selectate vor fi șterse. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Nivel RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discuri membre</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritate resincronizare</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informații despre discurile de rezervă</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Discuri de rezervă</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Supraprovizionare SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Spațiu rezervat</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Niciun grup RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Grup RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor s-a închis în timp ce supraprovizionarea SSD a grupului RAID %2 de pe %1 era schimbată. Acum, că a fost citită din nou, carcasa arată noul procent.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce supraprovizionarea SSD a grupului RAID %2 de pe %1 era schimbată. Acum, că a fost citită din nou, carcasa arată în continuare procentul pe care îl avea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor s-a închis în timp ce discurile de rezervă de pe %1 erau schimbate. Acum, că a fost citită din nou, carcasa arată noile discuri de rezervă.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce discurile de rezervă de pe %1 erau schimbate. Acum, că a fost citită din nou, carcasa nu arată toate modificările. Verificați discurile ei de rezervă și încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor s-a închis în timp ce setarea alertelor sonore de pe %1 era schimbată. Acum, că a fost citită din nou, carcasa arată noua setare.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce setarea alertelor sonore de pe %1 era schimbată. Acum, că a fost citită din nou, carcasa arată în continuare setarea pe care o avea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor s-a închis în timp ce modul ventilatorului de pe %1 era schimbat. Acum, că a fost citită din nou, carcasa arată noul mod al ventilatorului.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce modul ventilatorului de pe %1 era schimbat. Acum, că a fost citită din nou, carcasa arată în continuare modul ventilatorului pe care îl avea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor s-a închis în timp ce pragul de avertizare pentru temperatură de pe %1 era schimbat. Acum, că a fost citită din nou, carcasa arată noul prag.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce pragul de avertizare pentru temperatură de pe %1 era schimbat. Acum, că a fost citită din nou, carcasa arată în continuare pragul pe care îl avea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor s-a închis în timp ce programul de verificare a consistenței de pe %1 era schimbat. Acum, că a fost citită din nou, carcasa arată noul program.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce programul de verificare a consistenței de pe %1 era schimbat. Acum, că a fost citită din nou, carcasa arată în continuare programul pe care îl avea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor s-a închis în timp ce aplica setări noi pentru %1, care nu răspundea. Nu se știe dacă carcasa le-a preluat: verificați setările acesteia.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor s-a închis în timp ce %1 era redenumită. Acum, că a fost citită din nou, carcasa arată noul său nume, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce %1 era redenumită. Acum, că a fost citită din nou, carcasa arată în continuare vechiul său nume. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor s-a închis în timp ce prioritatea de resincronizare a grupului RAID %1 de pe %2 era schimbată. Acum, că a fost citită din nou, carcasa arată noua prioritate.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce prioritatea de resincronizare a grupului RAID %1 de pe %2 era schimbată. Acum, că a fost citită din nou, carcasa arată în continuare prioritatea pe care o avea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor s-a închis în timp ce configura grupurile RAID ale %1. Nu se știe dacă incinta a efectuat modificarea: verificați grupurile RAID ale acesteia.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID %2 de pe %1 era extins. Acum, că a fost citită din nou, carcasa arată extinderea.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID %2 de pe %1 era extins. Acum, că a fost citită din nou, carcasa arată grupul RAID așa cum era. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID %2 de pe %1 era migrat. Acum, că a fost citită din nou, carcasa arată migrarea.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID %2 de pe %1 era migrat. Acum, că a fost citită din nou, carcasa arată grupul RAID așa cum era. Încercați din nou.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Serviciul Zelk Halvenor s-a oprit în timp ce grupul RAID era creat pe %1. Acum, că rulează din nou, carcasa arată noul grup RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Serviciul Zelk Halvenor s-a oprit în timp ce grupul RAID era creat pe %1. Acum, că rulează din nou, carcasa nu arată niciun grup RAID nou. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 este conectat din nou și arată noul grup RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 este conectat din nou și nu arată niciun grup RAID nou. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 răspunde din nou și arată noul grup RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 răspunde din nou și nu arată niciun grup RAID nou. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID era creat pe %1. Acum, că a fost citită din nou, carcasa arată noul grup RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID era creat pe %1. Acum, că a fost citită din nou, carcasa nu arată niciun grup RAID nou. Încercați din nou.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Serviciul Zelk Halvenor s-a oprit în timp ce grupul RAID de pe %1 era eliminat. Acum, că rulează din nou, carcasa arată că grupul RAID a fost eliminat.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Serviciul Zelk Halvenor s-a oprit în timp ce grupul RAID de pe %1 era eliminat. Acum, că rulează din nou, carcasa arată în continuare grupul RAID. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 este conectat din nou și arată că grupul RAID a fost eliminat.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 este conectat din nou și încă arată grupul RAID. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 răspunde din nou și arată că grupul RAID a fost eliminat.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 răspunde din nou și încă arată grupul RAID. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID de pe %1 era eliminat. Acum, că a fost citită din nou, carcasa arată că grupul RAID a fost eliminat.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor s-a închis în timp ce grupul RAID de pe %1 era eliminat. Acum, că a fost citită din nou, carcasa arată în continuare grupul RAID. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 răspunde din nou, dar nu se știe dacă a preluat noile setări: verificați setările acesteia.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 răspunde din nou, dar nu se știe dacă a efectuat modificarea: verificați grupurile RAID ale acesteia.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 nu a răspuns, așa că încă nu se știe dacă a efectuat modificarea. Veți fi informat aici imediat ce carcasa răspunde din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 răspunde din nou și arată noul său nume, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 răspunde din nou și arată în continuare vechiul său nume. Încercați din nou.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 răspunde din nou și arată noua prioritate de resincronizare a grupului RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 răspunde din nou și arată în continuare prioritatea de resincronizare pe care o avea grupul RAID %1. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 răspunde din nou și arată noua supraprovizionare SSD a grupului RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 răspunde din nou și arată în continuare supraprovizionarea SSD pe care o avea grupul RAID %2. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 răspunde din nou și arată grupul RAID %2 așa cum era. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 răspunde din nou și arată extinderea grupului RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 răspunde din nou și arată migrarea grupului RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 răspunde din nou și arată noile discuri de rezervă.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 răspunde din nou, dar nu arată toate modificările. Verificați discurile ei de rezervă și încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 răspunde din nou și arată noua setare.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 răspunde din nou și arată în continuare setarea pe care o avea. Încercați din nou.</translation>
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
        <translation>Nume dispozitiv:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Dați dispozitivului un nume personalizat pentru a-l identifica mai ușor.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Numele trebuie să aibă 1-14 caractere din următoarele grupuri: A-Z, a-z, 0-9, - (cratimă).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Redenumire dispozitiv</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Numele %1 nu a fost schimbat, deoarece carcasa nu a putut fi contactată.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Numele %1 nu a fost schimbat, deoarece carcasa a refuzat noul nume.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacitate: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD-urile și HDD-urile nu pot fi folosite în același grup RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Un grup RAID poate conține doar discuri de același tip (toate HDD sau toate SSD). Selectați din nou discurile.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Capacitate: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informații S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacitate:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tip magistrală:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Ore de funcționare:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Total scris de gazdă:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Total scris în NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Durată de viață rămasă estimată:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mai multe informații</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Producător / Model</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacitate</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Grup RAID / Rezervă</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afișare:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Toate discurile</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Discuri instalate: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>În următorul dispozitiv RAID Zelk este instalat un adaptor RAID extern PXA:
Dispozitiv: %1 (%2)
Disc: %3
Această configurație nu este acceptată. Adaptorul RAID PXA trebuie instalat într-un computer sau NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configurație incompatibilă a dispozitivului RAID extern</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Scanare discuri pentru blocuri defecte</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Sigur doriți să opriți scanarea discurilor pentru blocuri defecte?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Poate dura mult. Continuați?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Activați SSD Trim?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim a fost activat.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Durata de viață rămasă estimată este o valoare specifică producătorului, calculată de firmware-ul discului. Când ajunge la 0, înlocuiți discul.

Această informație este disponibilă doar pentru SSD-uri.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim curăță blocurile de date șterse de pe disc pentru a păstra performanța la scriere a SSD-ului.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Oprire scanare</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Scanare blocuri defecte</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Interval de interogare S.M.A.R.T.: %n minut</numerusform>
            <numerusform>Interval de interogare S.M.A.R.T.: %n minute</numerusform>
            <numerusform>Interval de interogare S.M.A.R.T.: %n de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grup RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Rezervă dedicată</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Rezervă carcasă</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disc %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Scanare blocuri defecte...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n zi</numerusform>
            <numerusform>%n zile</numerusform>
            <numerusform>%n de zile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Interval de interogare S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Discuri</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acțiuni</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Selectare</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Deselectare</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 din %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Descărcarea s-a blocat.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Adresa de descărcare nu indică un fișier pe care acest program îl poate folosi.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Descărcările folosesc HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Nu s-a putut scrie în %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Descărcarea a fost anulată.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Fișierul descărcat nu a putut fi scris.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Serverul a răspuns %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Fișierul descărcat are o dimensiune greșită.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Fișierul descărcat este deteriorat.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Nu s-a putut salva %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Descărcarea a fost oprită și fișierul parțial a fost șters: fișierul depășește %1, iar niciun pachet nu este atât de mare.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Descărcarea a fost oprită și fișierul parțial a fost șters: serverul a trimis mai multe date decât anunțase.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Serverul a trimis fișierul într-o codificare care nu a fost cerută (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disc %1: eroare</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disc %1: avertisment</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disc %1: bun</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disc %1: gol</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Locașuri pentru discuri</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Carcasă</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informații despre carcasă</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Jurnale de sistem</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Nu există date de afișat</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>elemente</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Elemente afișate: %1-%2, total: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Jurnalul de evenimente nu a putut fi salvat în %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Jurnalele de sistem nu au putut fi golite.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Jurnal de evenimente</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Cuvânt cheie</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Evenimente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina următoare</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Nu se poate obține cea mai recentă versiune de firmware.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Nu se pot căuta actualizări de firmware. Nu există conexiune la rețea.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Conectați-vă la internet pentru a căuta cel mai recent firmware sau actualizați manual dintr-un fișier local.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Este disponibil un firmware nou.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Demontați volumele și reporniți carcasa pentru a finaliza actualizarea</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Se caută cea mai recentă versiune de firmware...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Este instalată cea mai recentă versiune de firmware.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versiunea actuală de firmware:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Cea mai recentă versiune de firmware:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Metodă de actualizare:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Instalează automat cea mai recentă versiune de firmware</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Selectați un fișier de firmware local:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Descărcare jurnal de depanare</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Accesați </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> pentru a descărca manual actualizările de firmware</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Selectare fișier firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Fișiere firmware (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Fișierul de firmware nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Firmware-ul nu poate fi retrogradat.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Noul firmware a fost scris în carcasă. Pentru a-l porni, demontați toate volumele și reporniți carcasa.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Fișier firmware</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Serverul de actualizări nu a putut fi accesat.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Server de actualizări: %1. Puteți actualiza manual dintr-un fișier local.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Versiunea de firmware instalată nu a putut fi comparată cu cea mai recentă versiune publicată.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Numele fișierului „%1” nu se potrivește cu %2. Fișierele de firmware poartă numele modelului căruia îi sunt destinate; folosiți fișierul cu numele sub care a fost publicat.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Firmware-ul descărcat nu este cea mai recentă versiune indicată de serverul de actualizări. Nu s-a instalat nimic.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Acest fișier de firmware este pentru %1 și nu poate fi instalat pe %2. Nu s-a trimis nimic către carcasă.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Versiunea firmware-ului instalat nu poate fi citită.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Cea mai recentă versiune de firmware nu a putut fi verificată.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Verificați din nou sau actualizați manual folosind un fișier local.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificați din nou</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Cea mai recentă versiune de firmware nu a fost verificată.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Verificați acum sau actualizați manual folosind un fișier local.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificați acum</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Ultima actualizare a firmware-ului acestei carcase nu s-a încheiat.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Carcasa a fost deconectată în timp ce firmware-ul ei era actualizat. Actualizați din nou firmware-ul.</translation>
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
        <translation>Pentru informații suplimentare, descărcați ghidul utilizatorului de la %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Selectați un model de dispozitiv RAID extern pentru a vedea toate pozițiile comutatorului său de mod.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Pozițiile comutatorului de mod</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Firmware-ul pe care încercați să îl instalați este mai vechi decât versiunea instalată. Retrogradarea firmware-ului poate duce la pierderea sau deteriorarea datelor, iar unele funcții pot înceta să funcționeze.

Faceți backup tuturor datelor de pe dispozitiv înainte de retrogradare. Zelk nu răspunde pentru pierderea datelor sau alte daune rezultate din această acțiune.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Am citit cele de mai sus și înțeleg riscurile retrogradării firmware-ului.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Avertisment privind retrogradarea firmware-ului</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 a refuzat noul mod al ventilatorului.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Mod ventilator:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>În modul Auto, viteza ventilatorului se schimbă automat în funcție de temperatura internă a dispozitivului.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Configurare mod ventilator</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Grupul RAID este degradat: unul dintre discurile sale lipsește sau este defect. Puneți un disc bun în locul lui, așteptați reconstruirea grupului, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Grupul RAID se reconstruiește. Așteptați terminarea reconstruirii, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Grupul RAID este defect: nu mai poate fi modificat.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>O sarcină a grupului RAID selectat încă rulează. Așteptați să se termine și încercați din nou.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Carcasa raportează o stare a grupului RAID pe care Zelk Halvenor nu o cunoaște: grupul nu poate fi modificat până când starea lui nu este din nou cunoscută.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Inițializarea dispozitivului poate dura mult, în funcție de dimensiunea discurilor instalate.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Unele discuri au fost instalate anterior într-un KV-CT:
- Faceți clic pe Inițializare dispozitiv pentru a readuce KV-CT la setările implicite și a șterge toate datele de pe discuri.
- Faceți clic pe Restaurare configurație stocare pentru a restaura setările de stocare (nu și pe cele ale dispozitivului) fără a șterge datele de pe discuri.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Inițializarea nu a reușit. Încercați din nou.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncercare</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Nu s-au detectat discuri. Instalați unul sau mai multe discuri pentru a inițializa dispozitivul.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inițializare dispozitiv</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurare configurație stocare</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Faceți clic pe Inițializare dispozitiv pentru a începe să folosiți %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Carcasă neinițializată</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 nu a răspuns dacă configurația de stocare de pe discurile sale poate fi restaurată. Zelk Halvenor întreabă din nou.
- Faceți clic pe Inițializare dispozitiv pentru a readuce KV-CT la setările implicite și a șterge toate datele de pe discuri.
- Faceți clic pe Restaurare configurație stocare pentru a restaura setările de stocare (nu și pe cele ale dispozitivului) fără a șterge datele de pe discuri.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Aflați mai multe: pozițiile comutatorului de mod&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Stare:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Producător / Model:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Tip disc:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacitate:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Grup RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informații S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tip magistrală:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Durată de viață rămasă estimată:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informații despre discul %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Eroare&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Avertisment&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Bun&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Starea carcasei:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Producător:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Model carcasă:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Număr de serie:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versiune firmware:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Tip magistrală:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Temperatura sistemului:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Viteza ventilatorului de sistem:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Viteza ventilatorului de sistem %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Viteza ventilatorului CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Mod ventilator:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informații despre %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>română</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>ro_RO</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Localizare carcasă</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Se localizează %1 (nr. serie %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>LED-urile unităților vor clipi și carcasa va emite semnale sonore până când apăsați „Oprire”.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Selectați dispozitivul:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Conexiune %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Prezentare RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Faceți clic pe „ + Storage” pentru a crea un grup RAID sau a formata discul individual ca spațiu de stocare.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Configurare
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Informații
discuri</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Discuri
de rezervă</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Informații
firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Despre %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software open source &amp;&amp; de la terți</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Pornire rapidă</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Ghidul utilizatorului</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Pozițiile comutatorului de mod</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Nr. serie: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 grup RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Prezentare discuri</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disc individual %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localizare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumire</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Editare alertă</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Demontare volume</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Despre Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradat</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Neformatat</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nerecunoscut</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Dispozitivul RAID extern conține două grupuri RAID 1 degradate. Pentru a reconstrui unul dintre grupuri, deconectați dispozitivul RAID și înlocuiți una dintre unități cu una nouă.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Dacă dispozitivul gazdă nu mai alimentează %1, reconstrucția RAID se întrerupe până la revenirea alimentării.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 intră în modul de repaus și întrerupe reconstrucția RAID când un cablu USB este deconectat de la carcasă sau computerul gazdă intră în hibernare, așteptare sau repaus.
%1 reia reconstrucția RAID la ieșirea din modul de repaus.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstrucție RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Jurnal de evenimente</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncărcare</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Carcasă</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Nu răspunde</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 grup RAID %2</translation>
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
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Despre %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Software open source &amp;&amp; de la terți</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Pornire rapidă</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Pozițiile comutatorului de mod</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Ghidul utilizatorului</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Nu s-au găsit dispozitive</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Asigurați-vă că dispozitivul de stocare extern este pornit și conectat la computer. Dacă computerul nu detectează dispozitivul, deconectați-l și reconectați-l. Puteți de asemenea să opriți dispozitivul, să deconectați și să reconectați cablul de alimentare și să porniți din nou dispozitivul.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncărcare</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Serviciul Zelk Halvenor s-a oprit, așa că carcasele conectate prin USB nu pot fi accesate. Vor fi afișate din nou imediat ce serviciul funcționează iar.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Jurnal de evenimente</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor nu a putut crea conexiunea pentru serviciul său (%1), așa că incintele conectate prin USB nu pot fi accesate. Verificați dacă serviciul este instalat și dacă sunteți membru al grupului „%2” (după ce ați fost adăugat, deconectați-vă și conectați-vă din nou), apoi reporniți Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Contul dvs. de utilizator nu are voie să folosească serviciul Zelk Halvenor, așa că incintele conectate prin USB nu pot fi accesate. Cereți administratorului să vă adauge în grupul „%1”, apoi deconectați-vă și conectați-vă din nou.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>O carcasă cu propriul controler (KV-514CT, KV-516CT, KV-518CT, KV-518DT) este găsită prin conexiunea sa de rețea: verificați că legătura de rețea Thunderbolt sau USB către aceasta este activă și că paravanul de protecție permite intrarea pe portul UDP 8097 pe acea legătură.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Serviciul Zelk Halvenor este folosit de Zelk Halvenor al altui utilizator, așa că deocamdată carcasele conectate prin USB nu pot fi accesate. Vor fi afișate imediat ce serviciul este liber.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>O carcasă cu propriul controler răspunde la %1, dar refuză parola Zelk Halvenor, așa că nu poate fi afișată. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Se citesc carcasele conectate prin USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 nu a putut fi contactat, așa că nu se știe dacă a preluat noua setare.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Prioritate resincronizare</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Prioritate resincronizare:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Prioritate serviciu (viteză redusă)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Implicit (viteză medie)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Prioritate resincronizare (viteză mare)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Prioritatea de resincronizare a grupului RAID %1 de pe %2 nu a fost schimbată, deoarece carcasa nu a putut fi contactată.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Prioritatea de resincronizare a grupului RAID %1 de pe %2 nu a fost schimbată, deoarece carcasa a refuzat modificarea.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Nu opriți și nu deconectați dispozitivul, nu opriți computerul gazdă și nu închideți Zelk Halvenor până la finalizarea procesului.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Se actualizează firmware-ul...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Se elimină RAID-ul...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Se creează RAID-ul...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Procesul poate dura, în funcție de dimensiunea grupului RAID creat. Nu opriți și nu deconectați dispozitivul, nu opriți computerul gazdă și nu închideți Zelk Halvenor până la finalizarea procesului.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Se inițializează...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Se restaurează...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Dispozitivul nu a putut fi inițializat</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Configurația de stocare nu a putut fi restaurată</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Repornire acum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurare configurație stocare</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inițializare dispozitiv</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Pachetul de firmware nu se potrivește cu %1, așa că nu s-a scris nimic. Carcasa își păstrează firmware-ul actual și poate fi folosită și repornită ca înainte.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 a refuzat imaginea de firmware, așa că nu s-a scris nimic. Carcasa își păstrează firmware-ul actual și poate fi folosită și repornită ca înainte.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Imaginea de firmware a fost refuzată înainte să se scrie ceva pe %1. Carcasa își păstrează firmware-ul actual și poate fi folosită și repornită ca înainte.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Actualizarea firmware-ului pentru %1 nu a reușit. Trebuie să actualizați din nou firmware-ul. Nu reporniți dispozitivul până când firmware-ul nu a fost actualizat cu succes.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor nu poate accesa cipul punte al %1, așa că nu s-a scris nimic. Asigurați-vă că această carcasă este conectată și că utilizatorul poate deschide dispozitivele /dev/sg (grupul „disk”), apoi încercați din nou. Carcasa își păstrează firmware-ul actual și poate fi folosită și repornită ca înainte.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce configurația de stocare a acesteia era restaurată. Acum carcasa răspunde din nou și arată că configurația de stocare a fost restaurată.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce aceasta era inițializată. Acum carcasa răspunde din nou și arată că a fost inițializată.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce configurația de stocare a acesteia era restaurată, așa că încă nu se știe dacă a fost restaurată. Asigurați-vă că carcasa este conectată și pornită, apoi faceți clic pe Reîncărcare pentru a o găsi din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce aceasta era inițializată, așa că încă nu se știe dacă a fost inițializată. Asigurați-vă că carcasa este conectată și pornită, apoi faceți clic pe Reîncărcare pentru a o găsi din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce configurația de stocare a acesteia era restaurată. Acum carcasa răspunde din nou și arată că configurația de stocare nu a fost restaurată. Încercați din nou.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce aceasta era inițializată. Acum carcasa răspunde din nou și arată că nu a fost inițializată. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 nu și-a putut restaura configurația de stocare. Reporniți carcasa, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>%1 nu a putut fi inițializată. Verificați starea discurilor sale, scoateți discurile defecte și încercați din nou.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 răspunde din nou, dar noul firmware nu a fost instalat: carcasa își păstrează firmware-ul actual și poate fi folosită și repornită ca înainte. Actualizați din nou firmware-ul.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce firmware-ul acesteia era actualizat, așa că încă nu se știe dacă noul firmware a fost instalat. Asigurați-vă că carcasa este conectată și pornită, apoi faceți clic pe Reîncărcare: pagina de firmware arată versiunea pe care o rulează.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce firmware-ul acesteia era actualizat. Acum carcasa răspunde din nou și arată că noul firmware a fost instalat.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor a pierdut conexiunea cu %1 în timp ce firmware-ul acesteia era actualizat. Acum carcasa răspunde din nou și rulează noul firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Firmware-ul pentru %1 a fost actualizat.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Firmware-ul pentru %1 a fost actualizat. Acum rulează firmware-ul %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor nu poate accesa cipul punte al %1, așa că nu s-a scris nimic: carcasa își păstrează firmware-ul actual și poate fi folosită și repornită ca înainte. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 răspunde din nou după actualizarea firmware-ului, dar a refuzat parola Zelk Halvenor, așa că Zelk Halvenor nu poate afla ce firmware rulează. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 și-a restaurat configurația de stocare și a repornit, dar a refuzat parola Zelk Halvenor, așa că Zelk Halvenor nu o poate verifica și nici gestiona. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 a fost inițializată și a repornit, dar a refuzat parola Zelk Halvenor, așa că Zelk Halvenor nu o poate verifica și nici gestiona. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Parola ei de administrator a fost schimbată în altă parte. Readuceți-o cu instrumentul care a schimbat-o sau consultați ghidul utilizatorului carcasei pentru a afla cum îi resetați parola, apoi faceți clic pe Reîncărcare.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 nu poate fi contactat. Zelk Halvenor așteaptă să răspundă din nou și apoi vă spune ce s-a întâmplat.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 a fost deconectat în timp ce firmware-ul său era actualizat. Actualizarea s-a oprit.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 a fost deconectat în timp ce firmware-ul său era actualizat, așa că actualizarea nu s-a încheiat. Conectați din nou carcasa: pagina ei de firmware va oferi apoi din nou actualizarea.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstrucție...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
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
        <translation>Disc unic</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mică</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Conexiune %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Conexiune Thunderbolt multiplă</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disc %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Extindere...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Verificare consistență...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migrare...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Sincronizare...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Neinițializat</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>octet</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>octeți</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Dispozitiv RAID extern conectat. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Dispozitiv RAID extern deconectat. Dispozitiv: %1.</translation>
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
        <translation>Conectat prin magistrala de tip „%2”. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>A început actualizarea firmware-ului dispozitivului RAID extern. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Actualizarea firmware-ului dispozitivului RAID extern s-a finalizat. Dispozitiv: %1, versiune veche: %2, versiune nouă: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Actualizarea firmware-ului dispozitivului RAID extern s-a finalizat. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Actualizarea firmware-ului dispozitivului RAID extern nu a reușit. Dispozitiv: %1, versiune veche: %2, versiune nouă: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Actualizarea firmware-ului dispozitivului RAID extern nu a reușit. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Reconstrucția grupului RAID extern s-a finalizat. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A început reconstrucția grupului RAID extern. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Grupul RAID extern s-a defectat. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Reconstrucția grupului RAID extern nu a reușit. Grup RAID: %1, dispozitiv: %2. Verificați starea dispozitivului și a tuturor discurilor membre.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Grup RAID extern degradat. Grup RAID: %1, dispozitiv: %2. Verificați starea tuturor discurilor membre.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Grup RAID extern degradat. Grup RAID: %1, dispozitiv: %2. Se încearcă reconstrucția RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disc conectat. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disc deconectat. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Disc defect. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>A fost detectat un disc defect. Verificați discul pentru erori. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A început crearea grupului RAID extern. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Crearea grupului RAID extern s-a finalizat. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Crearea grupului RAID extern nu a reușit. Grup RAID: %1, dispozitiv: %2. Verificați starea dispozitivului și a tuturor discurilor membre.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>A început eliminarea grupului RAID extern. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Eliminarea grupului RAID extern s-a finalizat. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Eliminarea grupului RAID extern nu a reușit. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Disc de rezervă dedicat atribuit grupului RAID. Grup RAID: %1, disc: %2, dispozitiv: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Disc de rezervă dedicat retras din grupul RAID. Grup RAID: %1, disc: %2, dispozitiv: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Discul de rezervă dedicat nu a putut fi atribuit grupului RAID. Grup RAID: %1, disc: %2, dispozitiv: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Discul de rezervă dedicat nu a putut fi retras din grupul RAID. Grup RAID: %1, disc: %2, dispozitiv: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>A început scanarea pentru blocuri defecte. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Scanarea pentru blocuri defecte nu a reușit. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Scanarea pentru blocuri defecte s-a finalizat. Disc: %1, dispozitiv: %3, blocuri defecte detectate: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Scanarea pentru blocuri defecte a fost oprită de utilizator. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Scanarea pentru blocuri defecte a fost oprită de utilizator. Disc: %1, dispozitiv: %3, blocuri defecte detectate: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>S-a modificat prioritatea de resincronizare a grupului RAID extern. Grup RAID: %1, dispozitiv: %2, prioritate nouă: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Starea discului a revenit la normal. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S-a detectat o eroare de disc la interogarea S.M.A.R.T. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Temperatura discului este sub pragul de avertizare. Disc: %2, dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Avertisment de temperatură a discului. Disc: %2, dispozitiv: %1, temperatura actuală: %3, prag de avertizare: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Pragul de avertizare a temperaturii a fost setat la %1. Dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Pragul de avertizare a temperaturii nu a putut fi setat. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Viteza ventilatorului a fost setată la Auto. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Viteza ventilatorului a fost setată la Mare. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Viteza ventilatorului a fost setată la Mică. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Viteza ventilatorului a fost setată la Medie. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Viteza ventilatorului nu a putut fi setată. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>A început inițializarea dispozitivului RAID extern. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Inițializarea dispozitivului RAID extern s-a finalizat. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Inițializarea dispozitivului RAID extern nu a reușit. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>A început restaurarea configurației de stocare a dispozitivului RAID extern. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Restaurarea configurației de stocare a dispozitivului RAID extern s-a finalizat. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Restaurarea configurației de stocare a dispozitivului RAID extern nu a reușit. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertele sonore ale carcasei RAID externe au fost activate. Carcasă: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertele sonore ale carcasei RAID externe au fost dezactivate. Carcasă: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Numele personalizat al carcasei RAID externe a fost setat. Carcasă: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Numele personalizat al carcasei RAID externe nu a putut fi setat. Carcasă: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migrarea grupului RAID s-a finalizat. Grup RAID: %1, dispozitiv: %2, tip RAID nou: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>A început migrarea grupului RAID. Grup RAID: %1, dispozitiv: %2, tip RAID nou: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Migrarea grupului RAID nu a reușit. Grup RAID: %1. Dispozitiv: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Extinderea grupului RAID s-a finalizat. Grup RAID: %1. Dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>A început extinderea grupului RAID. Grup RAID: %1. Dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Extinderea grupului RAID nu a reușit. Grup RAID: %1. Dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>A început extinderea grupului RAID prin înlocuirea discurilor pe rând. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Extinderea grupului RAID prin înlocuirea discurilor pe rând nu a reușit. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Extinderea grupului RAID prin înlocuirea discurilor pe rând s-a finalizat. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>A început verificarea consistenței grupului RAID. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Verificarea consistenței grupului RAID s-a finalizat. Grup RAID: %1, blocuri reparate: %2, dispozitiv: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Verificarea consistenței grupului RAID a fost oprită de utilizator. Grup RAID: %1, dispozitiv: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Verificarea consistenței grupului RAID nu a reușit. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>A început recuperarea: %1. Grup RAID: %2, dispozitiv: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Recuperarea s-a finalizat: %1. Grup RAID: %2, dispozitiv: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Recuperarea nu a reușit: %1. Grup RAID: %2, dispozitiv: %3. Verificați starea dispozitivului și a tuturor discurilor membre.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Eroare a ventilatorului de sistem. Ventilator: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Eroare a ventilatorului CPU. Ventilator: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Ventilatorul de sistem funcționează normal. Ventilator: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Ventilatorul CPU funcționează normal. Ventilator: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Avertisment de temperatură a dispozitivului RAID extern: temperatura a depășit pragul. Dispozitiv: %1, prag: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Temperatura dispozitivului RAID extern este sub pragul de avertizare. Dispozitiv: %1, prag: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Viteza ventilatorului a fost setată la %1 din comutatorul hardware. Dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disc %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Toate tipurile de evenimente</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Introduceți cuvinte cheie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tip eveniment</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sursa</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Golire jurnale de sistem</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Sigur doriți să goliți toate mesajele din jurnal?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Selectați discurile -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Opriți orice acces înainte de configurarea RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Crearea sau eliminarea unui grup RAID deconectează și reconectează temporar carcasa RAID externă. Opriți orice citire și scriere pe carcasă înainte de aceste acțiuni.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Pentru a configura RAID cu Zelk Halvenor, setați comutatorul de mod din spatele dispozitivului pe „Software Control”.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Grupuri RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Grup RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Verificare consistență RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Capacitate utilizată/totală</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Discuri individuale:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Nerecunoscut</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Descărcare reușită</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Jurnalul de depanare a fost descărcat.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Descărcare nereușită</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Jurnalul de depanare nu a putut fi descărcat. Încercați din nou.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volum demontat</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Volumul %1 a fost demontat în siguranță.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Volumul nu a putut fi demontat</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Volumul „%1” este în uz. Opriți toate procesele care folosesc volumul și încercați din nou.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradat</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Verificați multiplicatorul de porturi SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Pentru a detecta ambele unități ale unui adaptor în modul cu discuri individuale, controlerul SATA al computerului gazdă trebuie să accepte multiplicatoare de porturi. Poate fi necesar să actualizați driverul controlerului SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Activați serviciul Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Serviciul Zelk Halvenor nu are voie să deschidă discurile carcasei. Servește doar programele rulate ca root sau într-unul dintre grupurile indicate de „AllowedGroups” în /etc/zelk/halvdeskService.conf („disk” dacă nu este setat). Adăugați utilizatorul într-un astfel de grup, autentificați-vă din nou și reporniți Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Actualizare %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Fișierul nu a putut fi descărcat.</translation>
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
(RAID defect)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID degradat)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Reconstrucție RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volum %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Deschidere volum: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volum detectat: %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Se descarcă firmware-ul dispozitivului %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Se descarcă %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Inițializare dispozitiv</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurare configurație stocare</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Toate datele de pe discuri vor fi șterse. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Dispozitivul va restaura setările de stocare detectate pe discuri (nu și pe cele ale dispozitivului) fără a șterge datele utilizatorului.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Neformatat</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatare grup RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Grupul RAID „%1” a fost creat. Pentru a formata grupul RAID ca disc, folosiți &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;instrumentul de discuri&lt;/a&gt; al desktopului.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Datele nu pot fi citite pe acest computer</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Sistem de fișiere necunoscut.

Folosiți &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;instrumentul de discuri&lt;/a&gt; al desktopului pentru a formata discul.
Avertisment: formatarea șterge toate datele.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configurație incompatibilă a dispozitivului RAID extern</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>În următorul dispozitiv RAID Zelk este instalat un adaptor RAID extern PXA:
Dispozitiv: %1 (%2)
Disc: %3
Această configurație nu este acceptată. Adaptorul RAID PXA trebuie instalat într-un computer sau NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>A fost detectată o carcasă RAID externă neconfigurată</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Modul cu discuri individuale nu oferă protecția la defectarea discurilor sau stabilitatea RAID. Doriți să creați acum un grup RAID în carcasă?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatare disc</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Pentru a folosi discul, trebuie să îl formatați cu &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;instrumentul de discuri&lt;/a&gt; al desktopului.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disc atribuit ca disc de rezervă al carcasei. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disc retras din discurile de rezervă ale carcasei. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Discul nu a putut fi atribuit ca disc de rezervă al carcasei. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Discul nu a putut fi retras din discurile de rezervă ale carcasei. Disc: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informații despre modul de control</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Grupuri RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editare supraprovizionare SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acțiuni</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Noua versiune a %1 a fost descărcată și verificată:
%2

Afișați pachetul în dosarul său? Instalați-l cu programul de instalare a pachetelor al sistemului, apoi porniți din nou %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Dispozitivul RAID extern a refuzat parola Zelk Halvenor. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Grupul RAID extern raportează o stare pe care Zelk Halvenor nu o cunoaște. Grup RAID: %1, dispozitiv: %2, stare: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(stare RAID necunoscută)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Noua versiune a %1 a fost descărcată:
%2
Nu a putut fi verificată: descrierea versiunii nu indică nici dimensiunea, nici suma de control.

Afișați pachetul în dosarul său? Instalați-l cu programul de instalare a pachetelor al sistemului, apoi porniți din nou %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Modificarea supraprovizionării SSD a grupului RAID extern nu a reușit. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>S-a modificat supraprovizionarea SSD a grupului RAID extern la %3%. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>S-a modificat supraprovizionarea SSD a grupului RAID extern la %3%, dar spațiul eliberat nu a putut fi adăugat la volumul său. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Noua versiune a %1 a fost descărcată:
%2
A fost comparată doar dimensiunea, care corespunde descrierii versiunii. Descrierea nu indică nicio sumă de control, așa că pachetul nu a putut fi verificat.

Afișați pachetul în dosarul său? Instalați-l cu programul de instalare a pachetelor al sistemului, apoi porniți din nou %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Dispozitivul RAID extern nu răspunde. Starea sa nu este cunoscută până când răspunde din nou. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Dispozitivul RAID extern răspunde din nou. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>neraportat</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nume neraportat</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>număr de serie neraportat</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>model neraportat</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Conectat. Tipul magistralei nu a fost raportat. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Viteza ventilatorului a fost schimbată. Noua viteză nu a fost raportată. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>A început recuperarea grupului RAID. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Recuperarea grupului RAID s-a finalizat. Grup RAID: %1, dispozitiv: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Recuperarea grupului RAID nu a reușit. Grup RAID: %1, dispozitiv: %2. Verificați starea dispozitivului și a tuturor discurilor membre.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Viteza ventilatorului a fost schimbată din comutatorul hardware. Noua viteză nu a fost raportată. Dispozitiv: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Carcasa a raportat evenimentul %1, pe care această versiune Zelk Halvenor nu îl descrie. Dispozitiv: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Bun venit în Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor vă ajută să gestionați de pe computer carcasa RAID externă Zelk. Cu acest utilitar puteți configura RAID și monitoriza discurile pentru ca datele să fie protejate.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Configurare RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Pentru a crea un grup RAID, faceți clic pe „+ Grup RAID”, apoi selectați tipul RAID și discurile. La dispozitivele KV-71/73, comutatorul de mod trebuie să fie în modul Software Control. Setările grupului RAID pot varia în funcție de modelul dispozitivului.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Notă: butonul „+ Grup RAID” nu apare dacă dispozitivul RAID extern nu acceptă modul Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Informații discuri</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Discuri de rezervă</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Puteți atribui un disc ca disc de rezervă al carcasei pentru toate grupurile RAID sau ca rezervă dedicată unui anumit grup RAID. Dacă un disc dintr-un grup RAID se defectează, sistemul folosește automat discul de rezervă pentru a reconstrui grupul.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Notă: setările discurilor de rezervă pot varia în funcție de modelul dispozitivului.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Informații firmware</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Acest ecran afișează versiunea de firmware instalată pe dispozitiv. Puteți actualiza firmware-ul automat prin internet sau manual. Pentru actualizarea manuală, descărcați noul fișier de firmware de pe site-ul Zelk și încărcați-l în Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Jurnale de sistem</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Jurnalele de sistem înregistrează toate evenimentele carcasei RAID externe pentru a ajuta la depanare. Puteți filtra și căuta mesajele și le puteți exporta pe toate într-un fișier CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>În acest ecran vedeți informațiile de bază și starea fiecărui disc. Faceți clic pe starea unui disc pentru detalii, inclusiv informațiile S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Pornire rapidă</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitere</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminare</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Doriți să vedeți ghidul de pornire rapidă la următoarea pornire a %1?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Creare grup RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Eliminare grup RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Extindere RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migrare RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Grupul RAID nu a putut fi creat pe %1. Încercați din nou.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Grupul RAID nu a putut fi eliminat de pe %1. Încercați din nou.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 nu a extins grupul RAID „%2”. Asigurați-vă că discurile alese sunt încă în carcasă, libere și în stare bună, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 nu a migrat grupul RAID „%2” la %3. Asigurați-vă că discurile alese sunt încă în carcasă, libere și în stare bună, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Nu a fost creat niciun grup RAID: %1 are deja grupul său RAID și puteți crea un singur grup RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 a fost deconectat în timp ce grupul RAID era eliminat. Conectați-l din nou și verificați grupurile RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 a fost deconectat în timp ce grupul RAID era creat. Conectați-l din nou și verificați grupurile RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor nu a văzut terminarea eliminării, dar %1 are acum alt număr de grupuri RAID. Verificați-i grupurile RAID înainte de a-l folosi.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatare grup RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Grupul RAID „%1” a fost creat pe %2. Pentru a formata grupul RAID ca disc, folosiți instrumentul &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Discuri&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 nu a migrat grupul RAID „%2” la %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 nu a extins grupul RAID „%2”.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>În modul „Hardware Control”, configurația RAID este stabilită de comutatorul de mod din spatele dispozitivului. Pentru a configura grupuri RAID cu Zelk Halvenor, setați comutatorul pe „Software Control”.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>În modul „Software Control” puteți configura RAID cu Zelk Halvenor sau Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formatare grup RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Grupul RAID „%1” a fost creat. Pentru a formata grupul RAID ca disc, folosiți &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;instrumentul de discuri&lt;/a&gt; al desktopului.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Datele nu pot fi citite</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Sistem de fișiere necunoscut.

Folosiți &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;instrumentul de discuri&lt;/a&gt; al desktopului pentru a formata discul.
Avertisment: formatarea șterge toate datele.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configurație incompatibilă a dispozitivului RAID extern</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>În următorul dispozitiv RAID Zelk este instalat un adaptor RAID extern PXA:
Dispozitiv: %1 (%2)
Disc: %3
Această configurație nu este acceptată. Adaptorul RAID PXA trebuie instalat într-un computer sau NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editare supraprovizionare SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Eliminare grup RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Aflați mai multe: pozițiile comutatorului de mod</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Notă: dacă discul nu dispare automat din sistem după eliminarea grupului RAID, deconectați carcasa RAID externă și reconectați-o.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Am citit cele de mai sus și înțeleg că toate datele de pe discuri vor fi șterse.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Grupul RAID „%1” nu a putut fi eliminat.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formatare disc</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Pentru a folosi discul, trebuie să îl formatați cu &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;instrumentul de discuri&lt;/a&gt; al desktopului.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>A fost detectată o carcasă RAID externă neconfigurată</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Modul cu discuri individuale nu oferă protecția la defectarea discurilor sau stabilitatea RAID. Doriți să creați acum un grup RAID în carcasă?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Pornire verificare consistență RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Verificarea consistenței RAID durează mult, iar performanța stocării poate scădea în timpul rulării. Verificarea poate scoate la iveală probleme ale discurilor cauzate de utilizarea îndelungată. Asigurați-vă că aveți un plan de backup înainte de a continua. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstrucție RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Dacă dispozitivul gazdă nu mai alimentează %1, reconstrucția RAID se întrerupe până la revenirea alimentării.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 intră în modul de repaus și întrerupe reconstrucția RAID când un cablu USB este deconectat de la carcasă sau computerul gazdă intră în hibernare, așteptare sau repaus.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 reia reconstrucția RAID la ieșirea din modul de repaus.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Editare prioritate resincronizare</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Extindere/migrare RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Atribuire discuri de rezervă</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Înlocuire discuri pe rând</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Oprire verificare consistență RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Verificare consistență RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Neformatat</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Grup RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 grup RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disc %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Rezervă: disc %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disc individual %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Disc
individual %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disc unic (disc %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Sigur doriți să eliminați grupul RAID „%1”?
Toate datele din grupul RAID vor fi șterse.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Verificarea consistenței RAID scanează sectoarele unui grup RAID 5 sau RAID 6 și încearcă să repare automat sectoarele defecte.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Program verificare consistență RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Zilnic</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Săptămânal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Lunar</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Configurare program verificare consistență RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Luni</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Marți</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miercuri</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Joi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vineri</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sâmbătă</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Duminică</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Programul verificării consistenței RAID nu a putut fi setat. Încercați din nou.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Puteți programa verificarea consistenței RAID pentru toate grupurile RAID 5 și RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Puteți mări capacitatea maximă a unui grup RAID înlocuind discurile membre cu discuri de capacitate mai mare.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grup RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tip RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacitate:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disc %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Extindere capacitate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Înlocuire discuri pe rând</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Producător / Model</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Tip magistrală</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacitate</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Scos</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstrucție...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Scanare blocuri defecte...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Puteți înlocui acest disc.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Localizare disc</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Introduceți un disc nou.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Scoateți acest disc.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Nu se pot efectua operații pe disc sau discul este ocupat.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Anulare înlocuire disc</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Înlocuire disc</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>LED-ul discului clipește.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Oprire clipire</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Discul nu a putut fi localizat. Încercați din nou.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Extinderea capacității grupului RAID poate dura mult. Continuați?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discuri membre</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Nu scoateți acest disc: grupului RAID nu i-a mai rămas redundanță.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Înlocuiți mai întâi discul scos.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Grupul RAID nu are redundanță: discurile sale nu pot fi înlocuite.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 este un folder.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Nu se poate scrie în %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 aparține altui utilizator și nu poate fi înlocuit.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Salvarea a fost anulată.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Datele nu pot fi citite pe acest computer</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Software open source &amp; de la terți</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Este disponibilă o nouă versiune de firmware (%1).</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 grup RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Este disponibilă o versiune mai nouă (%1.%2) a %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Nu se pot căuta actualizări.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Nu există actualizări disponibile.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volume demontate</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Toate volumele carcasei RAID externe „%1” au fost demontate în siguranță.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Volumele nu au putut fi demontate</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Unul sau mai multe volume sunt în uz. Opriți toate procesele care folosesc volumele și încercați din nou.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Grup RAID degradat. Discul %1 s-a defectat. Înlocuiți-l cu un disc nou de același model și aceeași capacitate pentru a reconstrui grupul.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grup RAID degradat. Unul sau mai multe discuri sunt deconectate. Reconectați discurile pentru a reconstrui grupul.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Grup RAID defect. Discul %1 s-a defectat. Înlocuiți discul pentru a crea un grup RAID nou.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Grup RAID defect. Unul sau mai multe discuri sunt deconectate. Instalați discuri noi pentru a crea un grup RAID nou.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Grup RAID defect. Instalați discuri noi pentru a crea un grup RAID nou.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Dacă dispozitivul gazdă nu mai alimentează %1, reconstrucția RAID se întrerupe până la revenirea alimentării.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 intră în modul de repaus și întrerupe reconstrucția RAID când un cablu USB este deconectat de la carcasă sau computerul gazdă intră în hibernare, așteptare sau repaus.
%1 reia reconstrucția RAID la ieșirea din modul de repaus.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Jurnal de evenimente</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Jurnalul de evenimente nu a putut fi citit. A fost păstrat ca
%1
și s-a început un jurnal de evenimente nou.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Un alt program folosește jurnalul de evenimente
%1
și împiedică Zelk Halvenor să scrie în el. Evenimentele noi sunt păstrate și scrise în jurnal imediat ce acel program eliberează jurnalul.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Unele evenimente lipsesc din jurnalul de evenimente: fișierul care le păstra cât timp nu se putea scrie în jurnal era deteriorat sau discul era plin.
Evenimente pierdute: %1
Primul dintre ele: %2 sau mai târziu</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Contactați asistența Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Serverul de actualizări nu a putut fi accesat.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Nu există conexiune la rețea.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Datele nu au fost salvate</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Volumul „%1” nu a putut fi demontat: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor nu își poate salva înregistrările în
%1
Este posibil ca discul să fie plin sau ca folderul ori un fișier din el să fie doar în citire. Până când problema este rezolvată, rândurile noi de jurnal se pierd; evenimentele noi sunt păstrate în memorie și salvate imediat ce există din nou spațiu, cu excepția cazului în care Zelk Halvenor se închide înainte. Ce a fost salvat anterior rămâne neschimbat.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Jurnalul de depanare nu poate fi salvat ca %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Pentru această versiune nu este oferit niciun program de instalare pentru acest sistem.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Reconstrucție RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Grup RAID degradat. Discul %1 este deconectat. Reconectați discul pentru a reconstrui grupul.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Grup RAID degradat. Discurile %1 sunt deconectate. Reconectați discurile pentru a reconstrui grupul.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor se închide după ce se încheie actualizarea firmware în curs. Între timp, nu opriți și nu deconectați incinta.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Actualizarea firmware-ului pentru %1 s-a încheiat chiar înainte ca incinta să fie deconectată. Noul firmware rulează după ce incinta este repornită.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor nu folosește
%1
pentru a păstra evenimentele cât timp nu se poate scrie în jurnalul de evenimente: Zelk Halvenor nu a creat acest fișier și îl lasă neschimbat. Până când acest fișier este eliminat, astfel de evenimente sunt păstrate doar cât timp rulează Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Setările nu au fost salvate</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor nu poate scrie în fișierul său de setări
%1
Fișierul sau dosarul său poate fi doar în citire, sau discul este plin. Până când se remediază, setările modificate acum se pierd la închiderea Zelk Halvenor, iar la următoarea pornire nu se va ști de o modificare a unei incinte care era în desfășurare la închidere.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor nu a putut citi fișierul său de setări
%1
A fost păstrat ca
%2
iar setările pornesc din nou de la valorile implicite.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Deschidere Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Ieșire din Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Demontare volum</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Deschidere volum</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Deschidere disc</translation>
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
        <translation>Informații S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Istoric acces disc (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Viteza actuală</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Curent</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Cel mai rău</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Prag</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valoare brută</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>S-au detectat erori de disc. Înlocuiți discul cu unul nou de același model și aceeași capacitate.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Atribute S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Rezervați spațiu pe SSD-uri pentru a îmbunătăți performanța la scriere și durata de viață. Pentru informații suplimentare, faceți clic &lt;a href=%1&gt;aici&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacitate totală:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Spațiu rezervat:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Nu veți putea mări ulterior supraprovizionarea.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Editare supraprovizionare SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Supraprovizionarea SSD nu a putut fi modificată. Încercați din nou.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Spațiu rezervat</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Supraprovizionarea SSD a %1 este acum de %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Supraprovizionarea SSD a %1 este acum de %2%, dar spațiul eliberat nu a putut fi adăugat la volumul său.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Supraprovizionarea SSD a %1 nu a putut fi modificată. %2</translation>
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
        <translation>Aflați mai multe</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Caută automat actualizări pentru utilitar și firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>În conformitate cu reglementările regionale privind serviciile de internet, Zelk configurează serviciile în funcție de regiunea dvs. Selectați regiunea pentru o conexiune la internet de bună calitate.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regiune</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Selectați regiunea.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Actualizare versiune</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Interval de interogare S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Specificați cât de des (în minute) sunt verificate discurile pentru erori S.M.A.R.T. Valori permise: 1-60. Interogările frecvente pot afecta performanța discurilor.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Interval de interogare S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 nu mai este conectat, așa că nu s-a modificat nimic.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>Grupul RAID %1 nu mai există pe %2, așa că nu s-a modificat nimic.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Carcasa sau grupul RAID afișat s-a schimbat cât timp aceasta era deschisă. Nu s-a făcut nimic; încercați din nou.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Grupul RAID s-a schimbat cât timp aceasta era deschisă, așa că nu s-a făcut nimic. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Discul %1, pe care l-ați ales, nu mai este în carcasă, așa că nu s-a făcut nimic. Alegeți din nou discurile.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Discurile %1, pe care le-ați ales, nu mai sunt în carcasă, așa că nu s-a făcut nimic. Alegeți din nou discurile.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Niciun disc disponibil</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Niciun disc de rezervă al carcasei</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Discuri disponibile: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Discuri de rezervă ale carcasei</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Atribuiți un disc ca disc de rezervă al carcasei pentru toate grupurile RAID sau ca rezervă dedicată unui anumit grup RAID.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Grup RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Toate grupurile RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Grup RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Discuri de rezervă dedicate</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Tip RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacitate:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Setare ca</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Rezervă carcasă</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dedicat: grup RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Aplicare setări discuri de rezervă</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina următoare</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Niciun disc de rezervă dedicat</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Discuri membre</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Răspunsul %1 la noile setări ale discurilor de rezervă s-a pierdut pe drum. Carcasa răspunde din nou: a aplicat noile setări.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 nu a aplicat noile setări ale discurilor de rezervă. Pagina discurilor de rezervă afișează setările pe care carcasa le păstrează.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Noile setări pentru discurile de rezervă ale %1 nu au fost aplicate: a fost selectată altă carcasă.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Sigur doriți să aplicați noile setări pentru discurile de rezervă RAID pe %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Protejați-vă datele, extindeți-vă stocarea</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 a refuzat noul prag de avertizare pentru temperatură.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Pragul trebuie să fie între 55%1C și 69%1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Prag de temperatură (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Specificați un prag de temperatură pentru dispozitiv. Când temperatura depășește pragul, dispozitivul emite un semnal sonor, iar starea devine „Avertisment”.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Pragul de temperatură al dispozitivului</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Temperatură de avertizare</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descărcare</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Actualizare %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Adăugați discuri pentru a extinde capacitatea grupului RAID sau migrați la alt tip de RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configurația actuală:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disc unic (disc %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disc %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disc %2) + rezervă dedicată (disc %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacitate: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Pasul 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Pasul 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Adăugare discuri:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Selectați tipul RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacitate:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Înainte:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>După:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Extindere/migrare RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Extindere RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migrare RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Toate datele de pe discurile selectate vor fi șterse. Procesul poate dura mult. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Discuri de adăugat</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Se demontează...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Se reîmprospătează...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Se caută...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Se așteaptă...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Recuperare grup RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 s-a defectat. Dacă un disc a fost scos din greșeală, introduceți-l la loc, verificați că a fost detectat, apoi faceți clic pe „Recuperare”.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Dacă un disc s-a defectat și nu poate fi detectat sau reparat, grupul RAID nu poate fi recuperat.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperare</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Grupul RAID nu a putut fi recuperat. Încercați din nou recuperarea RAID sau instalați discuri noi pentru a crea un grup RAID nou.</translation>
    </message>
</context>
</TS>
