<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Votre utilisateur %1 ne peut pas ouvrir %2, le périphérique par lequel on accède à la puce de pont&#x202f;: seuls root et les membres du groupe «&#x202f;%3&#x202f;» peuvent l&apos;ouvrir. Ajoutez votre utilisateur à ce groupe et reconnectez-vous&#x202f;:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Votre utilisateur %1 ne peut pas ouvrir %2, le périphérique par lequel on accède à la puce de pont&#x202f;: seul %3 peut l&apos;ouvrir. Vérifiez que votre utilisateur peut ouvrir les périphériques /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor ne peut pas accéder aux puces de pont du boîtier. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor ne peut pas accéder aux puces de pont du boîtier&#x202f;: le pilote SCSI générique (sg) est inutilisable. Chargez le module du noyau «&#x202f;sg&#x202f;» et vérifiez que votre utilisateur peut ouvrir les périphériques /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 a refusé le nouveau réglage des alertes sonores.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Pour configurer les alertes sonores ici, le commutateur matériel d&apos;alerte sonore de l&apos;appareil doit être sur «&#x202f;On&#x202f;».</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Activer ou désactiver les alertes sonores.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Modifier les alertes sonores</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Deux appareils répondent comme un seul boîtier</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un appareil sur la liaison réseau %1 répond avec l&apos;identité (adresse MAC %2) du boîtier de la liaison réseau %3. Zelk Halvenor s&apos;en tient au boîtier de %3 et ne prend pas cet appareil pour lui. Vérifiez ce qui est connecté à %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Un appareil sur la liaison réseau %1 répond avec l&apos;identité (numéro de série %2) du boîtier de la liaison réseau %3. Zelk Halvenor s&apos;en tient au boîtier de %3 et ne prend pas cet appareil pour lui. Vérifiez ce qui est connecté à %1.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>Groupe RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Le HTTP non chiffré n&apos;est utilisé qu&apos;avec cet ordinateur.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Aucun serveur de mise à jour n&apos;est configuré.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>La réponse dépasse %n octet.</numerusform>
            <numerusform>La réponse dépasse %n octets.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Le mode Disque unique est disponible lorsqu&apos;il n&apos;y a qu&apos;un seul disque. Ce mode n&apos;est pas un RAID et n&apos;offre aucune protection contre la panne d&apos;un disque.
Associez ce type de RAID à un plan de sauvegarde des données.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>Le RAID 0 est disponible avec au moins deux disques. Il permet d&apos;utiliser toute la capacité des disques, mais n&apos;offre aucune protection contre la panne d&apos;un disque.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>Le RAID 1 est disponible avec deux disques. Il protège contre la panne d&apos;un disque.
Utilisez le RAID 1 lorsque seuls deux disques sont disponibles.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>Le JBOD est disponible avec au moins deux disques. Il permet d&apos;utiliser toute la capacité des disques, mais n&apos;offre ni protection contre la panne d&apos;un disque ni gain de performances.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>Le RAID 5 est disponible avec trois disques. Il protège contre la panne d&apos;un disque.
Le RAID 5 est recommandé pour les sauvegardes. Il associe protection contre les pannes, grande capacité et bonnes performances en lecture.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>Le RAID 6 est disponible avec quatre disques. Il protège contre la panne de deux disques.
 Le RAID 6 est recommandé pour un usage professionnel et le stockage général. Il offre une protection élevée contre les pannes et de bonnes performances en lecture.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>Le RAID 10 est disponible avec 4 disques. Les disques sont associés deux à deux en RAID 1 pour la protection contre les pannes.
Le RAID 10 est recommandé pour le stockage d&apos;applications ou de bases de données. Vous perdez la moitié de la capacité totale en échange d&apos;une protection élevée et de performances d&apos;écriture optimisées.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Sélectionnez un disque</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Sélectionnez au moins 2 disques pour le JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Sélectionnez au moins 2 disques pour le RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Sélectionnez 2 disques pour le RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Sélectionnez au moins 3 disques pour le RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Sélectionnez au moins 4 disques pour le RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Sélectionnez 4 disques pour le RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Sélectionner des disques -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Créer un groupe RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Il n&apos;y a pas assez de disques pour créer un groupe RAID. Ajoutez des disques au boîtier et remplacez les disques défectueux.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Vous ne pouvez créer qu&apos;un seul groupe RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Type de RAID&#x202f;:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Disques&#x202f;:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Priorité de resynchronisation&#x202f;:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Disque de secours&#x202f;:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Sur-provisionnement SSD&#x202f;:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Réservez de l&apos;espace sur les SSD pour améliorer les performances en écriture et la durée de vie des disques. Pour plus d&apos;informations, cliquez &lt;a href=%1&gt;ici&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Le sur-provisionnement SSD n&apos;est pas pris en charge en RAID 0 ni en JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Espace réservé&#x202f;:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>En savoir plus&#x202f;: réglages du sélecteur de mode</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Service prioritaire (vitesse faible)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Par défaut (vitesse moyenne)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Resynchronisation prioritaire (vitesse élevée)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Plage autorisée&#x202f;: 1 à %1 %. Cette valeur ne pourra pas être augmentée ultérieurement.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Le disque de secours remplace automatiquement un disque défaillant du groupe RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>En savoir plus&#x202f;: positions du sélecteur de mode</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Certains disques du boîtier RAID externe ne sont pas utilisés</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Un ou plusieurs disques n&apos;ont pas été sélectionnés pour créer un groupe RAID externe. Ces disques seront définis comme disques de secours du boîtier jusqu&apos;à une nouvelle configuration et ne pourront pas être utilisés individuellement. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Après déduction de l&apos;espace réservé au système, les disques sélectionnés n&apos;offrent que %1 d&apos;espace de stockage.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>La capacité estimée est inférieure à la capacité minimale du pool de stockage (%1). Sélectionnez une autre combinaison de disques.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Toutes les données des disques sélectionnés seront supprimées. Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Niveau RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Disques membres</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Priorité de resynchronisation</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Informations sur les disques de secours</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Disques de secours</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Sur-provisionnement SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Espace réservé</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Aucun groupe RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Groupe RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du sur-provisionnement SSD du groupe RAID %2 sur %1. Maintenant que le boîtier a été relu, il affiche le nouveau pourcentage.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du sur-provisionnement SSD du groupe RAID %2 sur %1. Maintenant que le boîtier a été relu, il affiche toujours le pourcentage qu’il avait. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification des disques de secours de %1. Maintenant que le boîtier a été relu, il affiche les nouveaux disques de secours.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification des disques de secours de %1. Maintenant que le boîtier a été relu, il n’affiche pas toutes les modifications. Vérifiez ses disques de secours et réessayez.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du réglage des alertes sonores de %1. Maintenant que le boîtier a été relu, il affiche le nouveau réglage.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du réglage des alertes sonores de %1. Maintenant que le boîtier a été relu, il affiche toujours le réglage qu’il avait. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du mode du ventilateur de %1. Maintenant que le boîtier a été relu, il affiche le nouveau mode du ventilateur.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du mode du ventilateur de %1. Maintenant que le boîtier a été relu, il affiche toujours le mode du ventilateur qu’il avait. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du seuil d’avertissement de température de %1. Maintenant que le boîtier a été relu, il affiche le nouveau seuil.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification du seuil d’avertissement de température de %1. Maintenant que le boîtier a été relu, il affiche toujours le seuil qu’il avait. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification de la planification de la vérification de cohérence de %1. Maintenant que le boîtier a été relu, il affiche la nouvelle planification.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification de la planification de la vérification de cohérence de %1. Maintenant que le boîtier a été relu, il affiche toujours la planification qu’il avait. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor s’est arrêté pendant qu’il appliquait de nouveaux réglages à %1, qui ne répondait pas. On ne sait pas si le boîtier les a pris en compte&#xa0;: vérifiez ses réglages.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor s’est arrêté pendant que %1 était renommé. Maintenant que le boîtier a été relu, il affiche son nouveau nom, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant que %1 était renommé. Maintenant que le boîtier a été relu, il affiche toujours son ancien nom. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification de la priorité de resynchronisation du groupe RAID %1 sur %2. Maintenant que le boîtier a été relu, il affiche la nouvelle priorité.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la modification de la priorité de resynchronisation du groupe RAID %1 sur %2. Maintenant que le boîtier a été relu, il affiche toujours la priorité qu’il avait. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor s’est arrêté pendant qu’il configurait les groupes RAID de %1. On ne sait pas si le boîtier a effectué la modification&#xa0;: vérifiez ses groupes RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor s’est arrêté pendant l’extension du groupe RAID %2 sur %1. Maintenant que le boîtier a été relu, il affiche l’extension.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant l’extension du groupe RAID %2 sur %1. Maintenant que le boîtier a été relu, il affiche le groupe RAID tel qu’il était. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la migration du groupe RAID %2 sur %1. Maintenant que le boîtier a été relu, il affiche la migration.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la migration du groupe RAID %2 sur %1. Maintenant que le boîtier a été relu, il affiche le groupe RAID tel qu’il était. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Le service Zelk Halvenor s&apos;est arrêté pendant la création du groupe RAID sur %1. Maintenant qu&apos;il fonctionne de nouveau, le boîtier affiche le nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Le service Zelk Halvenor s&apos;est arrêté pendant la création du groupe RAID sur %1. Maintenant qu&apos;il fonctionne de nouveau, le boîtier n&apos;affiche aucun nouveau groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 est de nouveau connecté et montre le nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 est de nouveau connecté et n&apos;affiche aucun nouveau groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 répond de nouveau et montre le nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 répond de nouveau et n&apos;affiche aucun nouveau groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la création du groupe RAID sur %1. Maintenant que le boîtier a été relu, il affiche le nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la création du groupe RAID sur %1. Maintenant que le boîtier a été relu, il n’affiche aucun nouveau groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Le service Zelk Halvenor s&apos;est arrêté pendant la suppression du groupe RAID de %1. Maintenant qu&apos;il fonctionne de nouveau, le boîtier montre que le groupe RAID a été supprimé.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Le service Zelk Halvenor s&apos;est arrêté pendant la suppression du groupe RAID de %1. Maintenant qu&apos;il fonctionne de nouveau, le boîtier affiche toujours le groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 est de nouveau connecté et montre que le groupe RAID a été supprimé.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 est de nouveau connecté et montre toujours le groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 répond de nouveau et montre que le groupe RAID a été supprimé.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 répond de nouveau et montre toujours le groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la suppression du groupe RAID de %1. Maintenant que le boîtier a été relu, il montre que le groupe RAID a été supprimé.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor s’est arrêté pendant la suppression du groupe RAID de %1. Maintenant que le boîtier a été relu, il affiche toujours le groupe RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 répond de nouveau, mais on ne sait pas s&apos;il a pris en compte les nouveaux réglages&#xa0;: vérifiez ses réglages.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 répond de nouveau, mais on ne sait pas s&apos;il a effectué la modification&#xa0;: vérifiez ses groupes RAID.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 n&apos;a pas répondu, on ne sait donc pas encore s&apos;il a effectué la modification. Vous en serez informé ici dès que le boîtier répondra de nouveau.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 répond de nouveau et affiche son nouveau nom, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 répond de nouveau et affiche toujours son ancien nom. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 répond de nouveau et affiche la nouvelle priorité de resynchronisation du groupe RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 répond de nouveau et affiche toujours la priorité de resynchronisation qu&apos;avait le groupe RAID %1. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 répond de nouveau et affiche le nouveau sur-provisionnement SSD du groupe RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 répond de nouveau et affiche toujours le sur-provisionnement SSD qu&apos;avait le groupe RAID %2. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 répond de nouveau et affiche le groupe RAID %2 tel qu&apos;il était. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 répond de nouveau et affiche l&apos;extension du groupe RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 répond de nouveau et affiche la migration du groupe RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 répond de nouveau et affiche les nouveaux disques de secours.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 répond de nouveau, mais n&apos;affiche pas toutes les modifications. Vérifiez ses disques de secours et réessayez.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 répond de nouveau et affiche le nouveau réglage.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 répond de nouveau et affiche toujours le réglage qu&apos;il avait. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Modèle&#x202f;:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Nom de l&apos;appareil&#x202f;:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Donnez un nom personnalisé à l&apos;appareil pour l&apos;identifier plus facilement.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Le nom doit comporter de 1 à 14 caractères parmi les groupes suivants&#x202f;: A-Z, a-z, 0-9, - (trait d&apos;union).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Renommer l&apos;appareil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Le nom de %1 n&apos;a pas été modifié, car le boîtier était injoignable.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Le nom de %1 n&apos;a pas été modifié, car le boîtier a refusé le nouveau nom.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacité&#x202f;: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>Les SSD et les HDD ne peuvent pas être utilisés dans le même groupe RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Un groupe RAID ne peut contenir que des disques du même type (uniquement des HDD ou uniquement des SSD). Sélectionnez de nouveau les disques.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Capacité&#x202f;: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informations S.M.A.R.T.&#x202f;:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacité&#x202f;:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Type de bus&#x202f;:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Heures de fonctionnement&#x202f;:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Écritures totales de l&apos;hôte&#x202f;:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Écritures NAND totales&#x202f;:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Durée de vie restante estimée&#x202f;:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim&#x202f;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Fabricant / Modèle</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Groupe RAID / Secours</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher&#x202f;:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Tous les disques</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Disques installés&#x202f;: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Un adaptateur RAID externe PXA est installé dans l&apos;appareil RAID Zelk suivant&#x202f;:
Appareil&#x202f;: %1 (%2)
Disque&#x202f;: %3
Cette configuration n&apos;est pas prise en charge. L&apos;adaptateur RAID PXA doit être installé dans un ordinateur ou un NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuration d&apos;appareil RAID externe incompatible</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Analyser les disques à la recherche de blocs défectueux</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Voulez-vous vraiment arrêter la recherche de blocs défectueux&#x202f;?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Cette opération peut être longue. Continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Activer SSD Trim&#x202f;?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim a été activé.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>La durée de vie restante estimée est une valeur propre au fabricant, calculée par le firmware du disque. Lorsqu&apos;elle atteint 0, remplacez le disque.

Cette information n&apos;est disponible que pour les SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim nettoie les blocs de données supprimés sur le disque afin de préserver les performances en écriture du SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Rechercher les blocs défectueux</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Intervalle d&apos;interrogation S.M.A.R.T.&#x202f;: %n minute</numerusform>
            <numerusform>Intervalle d&apos;interrogation S.M.A.R.T.&#x202f;: %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Groupe RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Secours dédié</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Secours du boîtier</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Disque %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Recherche de blocs défectueux...(%1 %)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervalle d&apos;interrogation S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 sur %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Le téléchargement est bloqué.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>L&apos;adresse de téléchargement ne désigne pas un fichier utilisable par ce programme.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Les téléchargements utilisent HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Impossible d&apos;écrire le fichier téléchargé.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Le serveur a répondu %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>La taille du fichier téléchargé est incorrecte.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Le fichier téléchargé est endommagé.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Le téléchargement a été arrêté et son fichier partiel supprimé&#x202f;: le fichier dépasse %1, et aucun paquet n&apos;est aussi volumineux.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Le téléchargement a été arrêté et son fichier partiel supprimé&#x202f;: le serveur a envoyé plus de données qu&apos;il n&apos;en avait annoncé.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Le serveur a envoyé le fichier dans un codage qui n&apos;avait pas été demandé (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Disque %1&#x202f;: erreur</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Disque %1&#x202f;: avertissement</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Disque %1&#x202f;: bon</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Disque %1&#x202f;: vide</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Emplacements de disque</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Informations sur le boîtier</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Journaux système</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Aucune donnée à afficher</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Éléments affichés&#x202f;: %1-%2, total&#x202f;: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le journal des événements dans %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Impossible d&apos;effacer les journaux système.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Impossible d&apos;obtenir la dernière version du firmware.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Impossible de rechercher des mises à jour du firmware. Aucune connexion réseau n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Connectez-vous à Internet pour rechercher le dernier firmware, ou effectuez la mise à jour manuellement à partir d&apos;un fichier local.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Un nouveau firmware est disponible.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Démontez les volumes et redémarrez le boîtier pour terminer la mise à jour</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Recherche de la dernière version du firmware...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>La dernière version du firmware est installée.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Version actuelle du firmware&#x202f;:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Dernière version du firmware&#x202f;:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Méthode de mise à jour&#x202f;:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Installer automatiquement la dernière version du firmware</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Sélectionner un fichier de firmware local&#x202f;:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Télécharger le journal de débogage</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Rendez-vous sur </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> pour télécharger manuellement les mises à jour du firmware</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Sélectionner le fichier de firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Fichiers de firmware (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de firmware.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Impossible de rétrograder le firmware.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Le nouveau firmware a été écrit dans le boîtier. Pour le démarrer, démontez tous les volumes puis redémarrez le boîtier.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Fichier de firmware</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Le serveur de mise à jour est injoignable.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Serveur de mise à jour&#x202f;: %1. Vous pouvez effectuer la mise à jour manuellement à partir d&apos;un fichier local.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Impossible de comparer la version du firmware installée avec la dernière version publiée.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Le nom de fichier «&#x202f;%1&#x202f;» ne correspond pas au %2. Les fichiers de firmware portent le nom du modèle auquel ils sont destinés&#x202f;; utilisez le fichier sous le nom avec lequel il a été publié.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Le firmware téléchargé n&apos;est pas la dernière version indiquée par le serveur de mise à jour. Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Ce fichier de firmware est destiné au %1 et ne peut pas être installé sur le %2. Rien n&apos;a été envoyé au boîtier.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>La version du firmware installé ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>La dernière version du firmware n&apos;a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Vérifiez à nouveau, ou mettez à jour manuellement à l&apos;aide d&apos;un fichier local.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>La dernière version du firmware n&apos;a pas été vérifiée.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Vérifiez maintenant, ou mettez à jour manuellement à l&apos;aide d&apos;un fichier local.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>La dernière mise à jour du firmware de ce boîtier ne s&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Le boîtier a été déconnecté pendant la mise à jour de son firmware. Mettez à jour le firmware à nouveau.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Pour plus d&apos;informations, téléchargez le guide de l&apos;utilisateur sur %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#x202f;:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Sélectionnez un modèle d&apos;appareil RAID externe pour afficher toutes les positions de son sélecteur de mode.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Positions du sélecteur de mode</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Le firmware que vous essayez d&apos;installer est plus ancien que la version installée. Rétrograder le firmware peut entraîner une perte ou une corruption des données, et certaines fonctions peuvent cesser de fonctionner.

Sauvegardez toutes les données de l&apos;appareil avant de rétrograder. Zelk n&apos;est pas responsable des pertes de données ou autres dommages résultant de cette action.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>J&apos;ai lu ce qui précède et je comprends les risques liés à la rétrogradation du firmware.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Avertissement de rétrogradation du firmware</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 a refusé le nouveau mode du ventilateur.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Mode du ventilateur&#x202f;:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>En mode Auto, la vitesse du ventilateur s&apos;adapte automatiquement à la température interne de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Configurer le mode du ventilateur</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Le groupe RAID est dégradé&#x202f;: l&apos;un de ses disques manque ou est défaillant. Mettez un disque en bon état à sa place, attendez la fin de la reconstruction du groupe, puis réessayez.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Le groupe RAID est en cours de reconstruction. Attendez la fin de la reconstruction, puis réessayez.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Le groupe RAID est défaillant&#x202f;: il ne peut plus être modifié.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Une tâche du groupe RAID sélectionné est toujours en cours. Attendez la fin de la tâche, puis réessayez.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Le boîtier signale un état du groupe RAID que Zelk Halvenor ne connaît pas&#x202f;: le groupe ne peut pas être modifié tant que son état n&apos;est pas de nouveau connu.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>L&apos;initialisation de l&apos;appareil peut être longue. Sa durée dépend de la taille des disques installés.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Certains disques étaient auparavant installés dans un KV-CT&#x202f;:
- Cliquez sur Initialiser l&apos;appareil pour rétablir les réglages par défaut du KV-CT et supprimer toutes les données des disques.
- Cliquez sur Restaurer la configuration de stockage pour restaurer les réglages de stockage (mais pas ceux de l&apos;appareil) sans supprimer les données des disques.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Échec de l&apos;initialisation. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Aucun disque détecté. Installez un ou plusieurs disques pour initialiser l&apos;appareil.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurer la configuration de stockage</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Cliquez sur Initialiser l&apos;appareil pour commencer à utiliser le %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Boîtier non initialisé</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>%1 n&apos;a pas répondu à la question de savoir si la configuration de stockage de ses disques peut être restaurée. Zelk Halvenor la pose de nouveau.
- Cliquez sur Initialiser l&apos;appareil pour rétablir les réglages par défaut du KV-CT et supprimer toutes les données des disques.
- Cliquez sur Restaurer la configuration de stockage pour restaurer les réglages de stockage (mais pas ceux de l&apos;appareil) sans supprimer les données des disques.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;En savoir plus&#x202f;: positions du sélecteur de mode&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>État&#x202f;:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Fabricant / Modèle&#x202f;:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Type de disque&#x202f;:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacité&#x202f;:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Groupe RAID&#x202f;:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Informations S.M.A.R.T.&#x202f;:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Type de bus&#x202f;:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Durée de vie restante estimée&#x202f;:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Informations sur le disque %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Erreur&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Avertissement&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Bon&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>État du boîtier&#x202f;:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant&#x202f;:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Modèle du boîtier&#x202f;:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Numéro de série&#x202f;:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du firmware&#x202f;:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Type de bus&#x202f;:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Température système&#x202f;:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Vitesse du ventilateur système&#x202f;:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Vitesse du ventilateur système %1&#x202f;:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Vitesse du ventilateur du processeur&#x202f;:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Mode du ventilateur&#x202f;:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Informations sur %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>français</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>fr_FR</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Localisation du boîtier</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Localisation de %1 (n° de série %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Les voyants des disques clignotent et le boîtier émet des bips jusqu&apos;à ce que vous appuyiez sur «&#x202f;Arrêter&#x202f;».</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Sélectionner l&apos;appareil&#x202f;:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Connexion %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Vue d&apos;ensemble RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Cliquez sur «&#x202f;+ Storage&#x202f;» pour créer un groupe RAID ou formater le disque individuel comme espace de stockage.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Configuration
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Informations
disques</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Disques
de secours</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Informations
firmware</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Logiciels open source &amp;&amp; tiers</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Positions du sélecteur de mode</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>N° de série&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Groupe RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Vue d&apos;ensemble des disques</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disque individuel %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Localiser</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Modifier l&apos;alerte</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Démonter les volumes</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>À propos de Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Non reconnu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>L&apos;appareil RAID externe contient deux groupes RAID 1 dégradés. Pour reconstruire l&apos;un des groupes, déconnectez l&apos;appareil RAID, puis remplacez l&apos;un des disques par un disque neuf.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Si l&apos;appareil hôte cesse d&apos;alimenter le %1, la reconstruction RAID est suspendue jusqu&apos;au rétablissement de l&apos;alimentation.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Le %1 passe en veille et suspend la reconstruction RAID lorsqu&apos;un câble USB est débranché du boîtier ou que l&apos;ordinateur hôte passe en veille prolongée, en attente ou en veille.
Le %1 reprend la reconstruction RAID à sa sortie de veille.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstruction RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Ne répond pas</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Groupe RAID %2</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Logiciels open source &amp;&amp; tiers</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Positions du sélecteur de mode</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Assurez-vous que l&apos;appareil de stockage externe est sous tension et connecté à votre ordinateur. Si votre ordinateur ne détecte pas l&apos;appareil, déconnectez-le puis reconnectez-le. Vous pouvez aussi éteindre l&apos;appareil, débrancher puis rebrancher son cordon d&apos;alimentation et le rallumer.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Le service Zelk Halvenor s&apos;est arrêté&#x202f;: les boîtiers connectés en USB sont inaccessibles. Ils réapparaîtront dès que le service fonctionnera de nouveau.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor n’a pas pu créer la connexion avec son service (%1)&#x202f;: les boîtiers connectés en USB sont inaccessibles. Vérifiez que le service est installé et que vous êtes membre du groupe «&#x202f;%2&#x202f;» (déconnectez-vous puis reconnectez-vous après l’avoir rejoint), puis redémarrez Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Votre compte utilisateur n’est pas autorisé à utiliser le service Zelk Halvenor&#x202f;: les boîtiers connectés en USB sont inaccessibles. Demandez à votre administrateur de vous ajouter au groupe «&#x202f;%1&#x202f;», puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Un boîtier doté de son propre contrôleur (KV-514CT, KV-516CT, KV-518CT, KV-518DT) est détecté par sa liaison réseau&#xa0;: vérifiez que la liaison réseau Thunderbolt ou USB vers ce boîtier est active et que le pare-feu laisse entrer le port UDP 8097 sur cette liaison.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Le service Zelk Halvenor est utilisé par le Zelk Halvenor d&apos;un autre utilisateur&#x202f;: les boîtiers connectés en USB sont inaccessibles pour le moment. Ils apparaîtront dès que le service sera libre.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Un boîtier doté de son propre contrôleur répond à l&apos;adresse %1 mais refuse le mot de passe de Zelk Halvenor&#x202f;: il ne peut donc pas être affiché. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Lecture des boîtiers connectés en USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>%1 était injoignable, on ne sait donc pas s&apos;il a appliqué le nouveau réglage.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Priorité de resynchronisation</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Priorité de resynchronisation&#x202f;:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Service prioritaire (vitesse faible)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Par défaut (vitesse moyenne)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Resynchronisation prioritaire (vitesse élevée)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>La priorité de resynchronisation du groupe RAID %1 sur %2 n&apos;a pas été modifiée, car le boîtier était injoignable.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>La priorité de resynchronisation du groupe RAID %1 sur %2 n&apos;a pas été modifiée, car le boîtier a refusé la modification.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>N&apos;éteignez pas et ne déconnectez pas l&apos;appareil, n&apos;éteignez pas l&apos;ordinateur hôte et ne quittez pas Zelk Halvenor avant la fin de l&apos;opération.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Mise à jour du firmware...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Suppression du RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Création du RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>L&apos;opération peut prendre du temps selon la taille du groupe RAID créé. N&apos;éteignez pas et ne déconnectez pas l&apos;appareil, n&apos;éteignez pas l&apos;ordinateur hôte et ne quittez pas Zelk Halvenor avant la fin de l&apos;opération.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restauration...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Échec de l&apos;initialisation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Échec de la restauration de la configuration de stockage</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurer la configuration de stockage</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Le paquet de firmware ne convient pas à %1, rien n&apos;a donc été écrit. Le boîtier conserve son firmware actuel et peut être utilisé et redémarré comme avant.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 a refusé l&apos;image du firmware, rien n&apos;a donc été écrit. Le boîtier conserve son firmware actuel et peut être utilisé et redémarré comme avant.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>L&apos;image du firmware a été refusée avant toute écriture sur %1. Le boîtier conserve son firmware actuel et peut être utilisé et redémarré comme avant.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Échec de la mise à jour du firmware de %1. Vous devez mettre à jour le firmware à nouveau. Ne redémarrez pas l&apos;appareil avant que la mise à jour ait réussi.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor ne peut pas accéder à la puce de pont de %1, rien n&apos;a donc été écrit. Vérifiez que le boîtier est connecté et que votre utilisateur peut ouvrir les périphériques /dev/sg (groupe «&#x202f;disk&#x202f;»), puis réessayez. Le boîtier conserve son firmware actuel et peut être utilisé et redémarré comme avant.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant la restauration de sa configuration de stockage. Maintenant que le boîtier répond de nouveau, il indique que sa configuration de stockage a été restaurée.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant son initialisation. Maintenant que le boîtier répond de nouveau, il indique qu&apos;il a été initialisé.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant la restauration de sa configuration de stockage&#xa0;: on ne sait donc pas encore si elle a été restaurée. Vérifiez que le boîtier est connecté et allumé, puis cliquez sur Actualiser pour le retrouver.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant son initialisation&#xa0;: on ne sait donc pas encore s&apos;il a été initialisé. Vérifiez que le boîtier est connecté et allumé, puis cliquez sur Actualiser pour le retrouver.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant la restauration de sa configuration de stockage. Maintenant que le boîtier répond de nouveau, il indique que sa configuration de stockage n&apos;a pas été restaurée. Réessayez.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant son initialisation. Maintenant que le boîtier répond de nouveau, il indique qu&apos;il n&apos;a pas été initialisé. Réessayez.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>%1 n&apos;a pas pu restaurer sa configuration de stockage. Redémarrez le boîtier, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Impossible d&apos;initialiser %1. Vérifiez l&apos;état de ses disques, retirez-en les disques défectueux, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>%1 répond de nouveau, mais le nouveau firmware n&apos;a pas été installé&#xa0;: le boîtier conserve son firmware actuel et peut être utilisé et redémarré comme avant. Mettez à jour le firmware à nouveau.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant la mise à jour de son firmware&#xa0;: on ne sait donc pas encore si le nouveau firmware a été installé. Vérifiez que le boîtier est connecté et allumé, puis cliquez sur Actualiser&#xa0;: la page du firmware indique la version qu&apos;il exécute.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant la mise à jour de son firmware. Maintenant que le boîtier répond de nouveau, il indique que le nouveau firmware a été installé.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor a perdu la connexion avec %1 pendant la mise à jour de son firmware. Maintenant que le boîtier répond de nouveau, il exécute le nouveau firmware %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Le firmware de %1 a été mis à jour.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Le firmware de %1 a été mis à jour. Il exécute désormais le firmware %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor ne peut pas accéder à la puce de pont de %1, rien n&apos;a donc été écrit&#x202f;: le boîtier conserve son firmware actuel et peut être utilisé et redémarré comme avant. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>%1 répond de nouveau après la mise à jour de son firmware, mais il a refusé le mot de passe de Zelk Halvenor&#xa0;: Zelk Halvenor ne peut donc pas savoir quel firmware il exécute. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 a restauré sa configuration de stockage et redémarré, mais il a refusé le mot de passe de Zelk Halvenor&#xa0;: Zelk Halvenor ne peut donc ni le vérifier ni le gérer. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>%1 a été initialisé et a redémarré, mais il a refusé le mot de passe de Zelk Halvenor&#xa0;: Zelk Halvenor ne peut donc ni le vérifier ni le gérer. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Son mot de passe d&apos;administrateur a été modifié ailleurs. Rétablissez-le avec l&apos;outil qui l&apos;a modifié, ou consultez le guide de l&apos;utilisateur du boîtier pour savoir comment réinitialiser son mot de passe, puis cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>%1 est injoignable. Zelk Halvenor attend qu&apos;il réponde à nouveau, puis indiquera ce qui s&apos;est passé.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 a été déconnecté pendant la mise à jour de son firmware. La mise à jour s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 a été déconnecté pendant la mise à jour de son firmware&#xa0;: la mise à jour ne s&apos;est donc pas terminée. Reconnectez le boîtier&#xa0;: sa page du firmware proposera alors à nouveau la mise à jour.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstruction...(%1 %)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Disque unique</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Connexion %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Connexion Thunderbolt multiple</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Disque %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Extension...(%1 %)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Vérification...(%1 %)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Migration...(%1 %)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synchronisation...(%1 %)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Non initialisé</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>octet</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Appareil RAID externe connecté. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Appareil RAID externe déconnecté. Appareil&#x202f;: %1.</translation>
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
        <translation>Connecté via le type de bus «&#x202f;%2&#x202f;». Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Début de la mise à jour du firmware de l&apos;appareil RAID externe. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Mise à jour du firmware de l&apos;appareil RAID externe terminée. Appareil&#x202f;: %1, ancienne version&#x202f;: %2, nouvelle version&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Mise à jour du firmware de l&apos;appareil RAID externe terminée. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Échec de la mise à jour du firmware de l&apos;appareil RAID externe. Appareil&#x202f;: %1, ancienne version&#x202f;: %2, nouvelle version&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Échec de la mise à jour du firmware de l&apos;appareil RAID externe. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Reconstruction du groupe RAID externe terminée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Début de la reconstruction du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Groupe RAID externe défaillant. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Échec de la reconstruction du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2. Vérifiez l&apos;état de l&apos;appareil et de tous les disques membres.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Groupe RAID externe dégradé. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2. Vérifiez l&apos;état de tous les disques membres.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Groupe RAID externe dégradé. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2. Tentative de reconstruction du RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Disque connecté. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Disque déconnecté. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Disque défaillant. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Disque défectueux détecté. Recherchez les erreurs sur le disque. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Début de la création du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Création du groupe RAID externe terminée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Échec de la création du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2. Vérifiez l&apos;état de l&apos;appareil et de tous les disques membres.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Début de la suppression du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Suppression du groupe RAID externe terminée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Échec de la suppression du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Disque de secours dédié attribué au groupe RAID. Groupe RAID&#x202f;: %1, disque&#x202f;: %2, appareil&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Disque de secours dédié retiré du groupe RAID. Groupe RAID&#x202f;: %1, disque&#x202f;: %2, appareil&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Échec de l&apos;attribution du disque de secours dédié au groupe RAID. Groupe RAID&#x202f;: %1, disque&#x202f;: %2, appareil&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Échec du retrait du disque de secours dédié du groupe RAID. Groupe RAID&#x202f;: %1, disque&#x202f;: %2, appareil&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Début de la recherche de blocs défectueux. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Échec de la recherche de blocs défectueux. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Recherche de blocs défectueux terminée. Disque&#x202f;: %1, appareil&#x202f;: %3, blocs défectueux détectés&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Recherche de blocs défectueux arrêtée par l&apos;utilisateur. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Recherche de blocs défectueux arrêtée par l&apos;utilisateur. Disque&#x202f;: %1, appareil&#x202f;: %3, blocs défectueux détectés&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Priorité de resynchronisation du groupe RAID externe modifiée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2, nouvelle priorité&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>L&apos;état du disque est redevenu normal. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Erreur de disque détectée lors de l&apos;interrogation S.M.A.R.T. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>La température du disque est inférieure au seuil d&apos;avertissement. Disque&#x202f;: %2, appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Avertissement de température du disque. Disque&#x202f;: %2, appareil&#x202f;: %1, température actuelle&#x202f;: %3, seuil d&apos;avertissement&#x202f;: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Seuil d&apos;avertissement de température réglé sur %1. Appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Échec du réglage du seuil d&apos;avertissement de température. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Vitesse du ventilateur réglée sur Auto. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Vitesse du ventilateur réglée sur Élevée. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Vitesse du ventilateur réglée sur Faible. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Vitesse du ventilateur réglée sur Moyenne. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Échec du réglage de la vitesse du ventilateur. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Début de l&apos;initialisation de l&apos;appareil RAID externe. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Initialisation de l&apos;appareil RAID externe terminée. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Échec de l&apos;initialisation de l&apos;appareil RAID externe. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Début de la restauration de la configuration de stockage de l&apos;appareil RAID externe. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Restauration de la configuration de stockage de l&apos;appareil RAID externe terminée. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Échec de la restauration de la configuration de stockage de l&apos;appareil RAID externe. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertes sonores du boîtier RAID externe activées. Boîtier&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Alertes sonores du boîtier RAID externe désactivées. Boîtier&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Nom personnalisé du boîtier RAID externe défini. Boîtier&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Échec de la définition du nom personnalisé du boîtier RAID externe. Boîtier&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Migration du groupe RAID terminée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2, nouveau type de RAID&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Début de la migration du groupe RAID. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2, nouveau type de RAID&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Échec de la migration du groupe RAID. Groupe RAID&#x202f;: %1. Appareil&#x202f;: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Extension du groupe RAID terminée. Groupe RAID&#x202f;: %1. Appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Début de l&apos;extension du groupe RAID. Groupe RAID&#x202f;: %1. Appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Échec de l&apos;extension du groupe RAID. Groupe RAID&#x202f;: %1. Appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Début de l&apos;extension du groupe RAID par remplacement des disques un par un. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Échec de l&apos;extension du groupe RAID par remplacement des disques un par un. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Extension du groupe RAID par remplacement des disques un par un terminée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Début de la vérification de cohérence du groupe RAID. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Vérification de cohérence du groupe RAID terminée. Groupe RAID&#x202f;: %1, blocs réparés&#x202f;: %2, appareil&#x202f;: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Vérification de cohérence du groupe RAID arrêtée par l&apos;utilisateur. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Échec de la vérification de cohérence du groupe RAID. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Début de la récupération de %1. Groupe RAID&#x202f;: %2, appareil&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Récupération de %1 terminée. Groupe RAID&#x202f;: %2, appareil&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Échec de la récupération de %1. Groupe RAID&#x202f;: %2, appareil&#x202f;: %3. Vérifiez l&apos;état de l&apos;appareil et de tous les disques membres.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Erreur du ventilateur système. Ventilateur&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Erreur du ventilateur du processeur. Ventilateur&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Le ventilateur système fonctionne normalement. Ventilateur&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Le ventilateur du processeur fonctionne normalement. Ventilateur&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Avertissement de température de l&apos;appareil RAID externe&#x202f;: la température a dépassé le seuil. Appareil&#x202f;: %1, seuil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>La température de l&apos;appareil RAID externe est inférieure au seuil d&apos;avertissement. Appareil&#x202f;: %1, seuil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Vitesse du ventilateur réglée sur %1 par le commutateur matériel. Appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Disque %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Tous les types d&apos;événements</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Saisissez des mots-clés</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Type d&apos;événement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Effacer les journaux système</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Voulez-vous vraiment effacer tous les messages du journal&#x202f;?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Sélectionner des disques -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Arrêtez tous les accès avant de configurer le RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>La création ou la suppression d&apos;un groupe RAID déconnecte puis reconnecte temporairement le boîtier RAID externe. Arrêtez toutes les lectures et écritures sur le boîtier avant d&apos;effectuer l&apos;une de ces actions.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Pour configurer le RAID avec Zelk Halvenor, placez le sélecteur de mode situé à l&apos;arrière de l&apos;appareil sur «&#x202f;Software Control&#x202f;».</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Groupes RAID&#x202f;:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Groupe RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Vérification de cohérence RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Capacité utilisée/totale</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Disques individuels&#x202f;:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Non reconnu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Téléchargement réussi</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Le journal de débogage a été téléchargé.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Échec du téléchargement du journal de débogage. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Volume démonté</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Le volume %1 a été démonté en toute sécurité.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Échec du démontage du volume</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Le volume «&#x202f;%1&#x202f;» est en cours d&apos;utilisation. Arrêtez tous les processus qui l&apos;utilisent, puis réessayez.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Défaillant</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Vérifier le multiplicateur de ports SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Pour détecter les deux disques d&apos;un adaptateur en mode individuel, le contrôleur SATA de l&apos;ordinateur hôte doit prendre en charge les multiplicateurs de ports. Il peut être nécessaire de mettre à jour le pilote du contrôleur SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Activer le service Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Le service Zelk Halvenor n&apos;est pas autorisé à ouvrir les disques du boîtier. Il ne sert que les programmes exécutés en tant que root ou dans l&apos;un des groupes indiqués par «&#x202f;AllowedGroups&#x202f;» dans /etc/zelk/halvdeskService.conf («&#x202f;disk&#x202f;» par défaut). Ajoutez votre utilisateur à l&apos;un de ces groupes, reconnectez-vous et redémarrez Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Échec du téléchargement du fichier.</translation>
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
(RAID défaillant)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID dégradé)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Reconstruction RAID...%2 %)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Volume %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Ouvrir le volume&#x202f;: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Volume %1 détecté </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Téléchargement du firmware de l&apos;appareil %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Initialiser l&apos;appareil</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Restaurer la configuration de stockage</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Toutes les données des disques seront supprimées. Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>L&apos;appareil restaurera les réglages de stockage détectés sur les disques (mais pas ceux de l&apos;appareil) sans supprimer les données des utilisateurs.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formater le groupe RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Groupe RAID «&#x202f;%1&#x202f;» créé. Pour formater le groupe RAID comme un disque, utilisez l&apos;&lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;utilitaire de disques&lt;/a&gt; du bureau.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Impossible de lire les données sur cet ordinateur</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Système de fichiers inconnu.

Utilisez l&apos;&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;utilitaire de disques&lt;/a&gt; du bureau pour formater le disque.
Avertissement&#x202f;: le formatage effacera toutes les données.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuration d&apos;appareil RAID externe incompatible</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Un adaptateur RAID externe PXA est installé dans l&apos;appareil RAID Zelk suivant&#x202f;:
Appareil&#x202f;: %1 (%2)
Disque&#x202f;: %3
Cette configuration n&apos;est pas prise en charge. L&apos;adaptateur RAID PXA doit être installé dans un ordinateur ou un NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Boîtier RAID externe non configuré détecté</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Le mode individuel n&apos;offre ni la protection contre les pannes de disque ni la stabilité du RAID. Voulez-vous créer maintenant un groupe RAID sur le boîtier&#x202f;?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formater le disque</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Pour utiliser le disque, vous devez le formater avec l&apos;&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;utilitaire de disques&lt;/a&gt; du bureau.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disque attribué comme disque de secours du boîtier. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Disque retiré des disques de secours du boîtier. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Échec de l&apos;attribution du disque comme disque de secours du boîtier. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Échec du retrait du disque des disques de secours du boîtier. Disque&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Informations sur le mode de contrôle</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Groupes RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Modifier le sur-provisionnement SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nouvelle version de %1 a été téléchargée et vérifiée&#x202f;:
%2

Afficher le paquet dans son dossier&#x202f;? Installez-le avec le programme d&apos;installation de paquets de votre système, puis relancez %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Le périphérique RAID externe a refusé le mot de passe de Zelk Halvenor. Périphérique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Le groupe RAID externe signale un état que Zelk Halvenor ne connaît pas. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2, état&#x202f;: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(état RAID inconnu)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nouvelle version de %1 a été téléchargée&#x202f;:
%2
Elle n&apos;a pas pu être vérifiée&#x202f;: la description de la version n&apos;indique ni sa taille ni sa somme de contrôle.

Afficher le paquet dans son dossier&#x202f;? Installez-le avec le programme d&apos;installation de paquets de votre système, puis relancez %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Échec de la modification du sur-provisionnement SSD du groupe RAID externe. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Sur-provisionnement SSD du groupe RAID externe passé à %3&#x202f;%. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Sur-provisionnement SSD du groupe RAID externe passé à %3&#x202f;%, mais l&apos;espace libéré n&apos;a pas pu être ajouté à son volume. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>La nouvelle version de %1 a été téléchargée&#x202f;:
%2
Seule sa taille a été contrôlée, et elle correspond à la description de la version. La description n&apos;indique aucune somme de contrôle&#x202f;; le paquet lui-même n&apos;a donc pas pu être vérifié.

Afficher le paquet dans son dossier&#x202f;? Installez-le avec le programme d&apos;installation de paquets de votre système, puis relancez %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Le périphérique RAID externe ne répond pas. Son état reste inconnu jusqu&apos;à ce qu&apos;il réponde de nouveau. Périphérique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Le périphérique RAID externe répond de nouveau. Périphérique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nom non indiqué</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>numéro de série non indiqué</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modèle non indiqué</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Connecté. Le type de bus n&apos;a pas été indiqué. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Vitesse du ventilateur modifiée. La nouvelle vitesse n&apos;a pas été indiquée. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Début de la récupération du groupe RAID. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Récupération du groupe RAID terminée. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Échec de la récupération du groupe RAID. Groupe RAID&#x202f;: %1, appareil&#x202f;: %2. Vérifiez l&apos;état de l&apos;appareil et de tous les disques membres.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Vitesse du ventilateur modifiée par le commutateur matériel. La nouvelle vitesse n&apos;a pas été indiquée. Appareil&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Le boîtier a signalé l&apos;événement %1, que cette version de Zelk Halvenor ne décrit pas. Appareil&#x202f;: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Bienvenue dans Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenor vous permet de gérer votre boîtier RAID externe Zelk depuis votre ordinateur. Vous pouvez configurer le RAID et surveiller les disques afin de protéger vos données.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Configuration RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Pour créer un groupe RAID, cliquez sur «&#x202f;+ Groupe RAID&#x202f;», puis sélectionnez le type de RAID et les disques. Sur les appareils KV-71/73, le sélecteur de mode doit être en mode Software Control. Les réglages du groupe RAID peuvent varier selon le modèle.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Remarque&#x202f;: le bouton «&#x202f;+ Groupe RAID&#x202f;» n&apos;apparaît pas si l&apos;appareil RAID externe ne prend pas en charge le mode Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Informations sur les disques</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Disques de secours</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Vous pouvez attribuer un disque comme disque de secours du boîtier pour tous les groupes RAID, ou comme disque de secours dédié à un groupe RAID précis. Si un disque d&apos;un groupe RAID tombe en panne, le système utilise automatiquement le disque de secours pour reconstruire le groupe.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Remarque&#x202f;: les réglages des disques de secours peuvent varier selon le modèle.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Informations sur le firmware</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Cet écran affiche la version du firmware installée sur l&apos;appareil. Vous pouvez mettre à jour le firmware automatiquement via Internet ou manuellement. Pour une mise à jour manuelle, téléchargez le nouveau fichier de firmware sur le site Web de Zelk, puis chargez-le dans Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Journaux système</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Les journaux système enregistrent tous les événements du boîtier RAID externe pour faciliter le dépannage. Vous pouvez filtrer et rechercher les messages, et les exporter tous dans un fichier CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Cet écran affiche les informations de base et l&apos;état de chaque disque. Cliquez sur l&apos;état d&apos;un disque pour obtenir plus de détails, notamment ses informations S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Voulez-vous afficher le guide de démarrage rapide au prochain lancement de %1&#x202f;?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Créer un groupe RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Supprimer le groupe RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Extension RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migration RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Échec de la création du groupe RAID sur %1. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Échec de la suppression du groupe RAID de %1. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 n&apos;a pas étendu le groupe RAID «&#x202f;%2&#x202f;». Vérifiez que les disques choisis sont toujours dans le boîtier, libres et en bon état, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 n&apos;a pas migré le groupe RAID «&#x202f;%2&#x202f;» vers %3. Vérifiez que les disques choisis sont toujours dans le boîtier, libres et en bon état, puis réessayez.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Aucun groupe RAID n&apos;a été créé&#xa0;: %1 a déjà son groupe RAID, et vous ne pouvez créer qu&apos;un seul groupe RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 a été déconnecté pendant la suppression du groupe RAID. Reconnectez-le et vérifiez ses groupes RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 a été déconnecté pendant la création du groupe RAID. Reconnectez-le et vérifiez ses groupes RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor n&apos;a pas vu la fin de la suppression, mais %1 compte maintenant un autre nombre de groupes RAID. Vérifiez ses groupes RAID avant de l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formater le groupe RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Groupe RAID «&#x202f;%1&#x202f;» créé sur %2. Pour formater le groupe RAID comme un disque, utilisez l&apos;outil &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disques&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 n&apos;a pas migré le groupe RAID «&#x202f;%2&#x202f;» vers %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 n&apos;a pas étendu le groupe RAID «&#x202f;%2&#x202f;».</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>En mode «&#x202f;Hardware Control&#x202f;», la configuration RAID est définie par le sélecteur de mode situé à l&apos;arrière de l&apos;appareil. Pour configurer des groupes RAID avec Zelk Halvenor, placez le sélecteur sur «&#x202f;Software Control&#x202f;».</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>En mode «&#x202f;Software Control&#x202f;», vous pouvez configurer le RAID avec Zelk Halvenor ou Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Formater le groupe RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Groupe RAID «&#x202f;%1&#x202f;» créé. Pour formater le groupe RAID comme un disque, utilisez l&apos;&lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;utilitaire de disques&lt;/a&gt; du bureau.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Impossible de lire les données</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Système de fichiers inconnu.

Utilisez l&apos;&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;utilitaire de disques&lt;/a&gt; du bureau pour formater le disque.
Avertissement&#x202f;: le formatage effacera toutes les données.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Configuration d&apos;appareil RAID externe incompatible</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Un adaptateur RAID externe PXA est installé dans l&apos;appareil RAID Zelk suivant&#x202f;:
Appareil&#x202f;: %1 (%2)
Disque&#x202f;: %3
Cette configuration n&apos;est pas prise en charge. L&apos;adaptateur RAID PXA doit être installé dans un ordinateur ou un NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Modifier le sur-provisionnement SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Supprimer le groupe RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>En savoir plus&#x202f;: positions du sélecteur de mode</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Remarque&#x202f;: si le disque n&apos;est pas retiré automatiquement de votre système après la suppression du groupe RAID, déconnectez puis reconnectez le boîtier RAID externe.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>J&apos;ai lu ce qui précède et je comprends que toutes les données des disques seront supprimées.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Échec de la suppression du groupe RAID «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Formater le disque</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Pour utiliser le disque, vous devez le formater avec l&apos;&lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;utilitaire de disques&lt;/a&gt; du bureau.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Boîtier RAID externe non configuré détecté</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Le mode individuel n&apos;offre ni la protection contre les pannes de disque ni la stabilité du RAID. Voulez-vous créer maintenant un groupe RAID sur le boîtier&#x202f;?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Démarrer la vérification de cohérence RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>La vérification de cohérence RAID prend beaucoup de temps et peut réduire les performances de stockage pendant son exécution. Cette vérification peut révéler des problèmes de disque dus à une utilisation prolongée. Prévoyez une sauvegarde de vos données avant de continuer. Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Reconstruction RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Si l&apos;appareil hôte cesse d&apos;alimenter le %1, la reconstruction RAID est suspendue jusqu&apos;au rétablissement de l&apos;alimentation.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>Le %1 passe en veille et suspend la reconstruction RAID lorsqu&apos;un câble USB est débranché du boîtier ou que l&apos;ordinateur hôte passe en veille prolongée, en attente ou en veille.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Le %1 reprend la reconstruction RAID à sa sortie de veille.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Modifier la priorité de resynchronisation</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Extension/migration RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Attribuer des disques de secours</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Remplacer les disques un par un</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Arrêter la vérification de cohérence RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Vérifier la cohérence RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Groupe RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Groupe RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disque %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Secours&#x202f;: disque %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Disque individuel %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Disque
individuel %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disque unique (disque %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Voulez-vous vraiment supprimer le groupe RAID «&#x202f;%1&#x202f;»&#x202f;?
Toutes les données du groupe RAID seront supprimées.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>La vérification de cohérence RAID analyse les secteurs d&apos;un groupe RAID 5 ou RAID 6 et tente de réparer automatiquement les secteurs défaillants.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Planification de la vérification de cohérence RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Configurer la planification de la vérification de cohérence RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Échec de la planification de la vérification de cohérence RAID. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Vous pouvez planifier la vérification de cohérence RAID de tous les groupes RAID 5 et RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Vous pouvez augmenter la capacité de stockage maximale d&apos;un groupe RAID en remplaçant ses disques membres par des disques de plus grande capacité.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Groupe RAID&#x202f;:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Type de RAID&#x202f;:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacité&#x202f;:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (disque %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Étendre la capacité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Remplacer les disques un par un</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Fabricant / Modèle</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Type de bus</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Reconstruction...(%1 %)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Recherche de blocs défectueux...(%1 %)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Vous pouvez remplacer ce disque.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Localiser le disque</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Insérez un nouveau disque.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Retirez ce disque.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Aucune opération n&apos;est possible sur le disque, ou le disque est occupé.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Annuler le remplacement</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Remplacer le disque</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Le voyant du disque clignote.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Arrêter le clignotement</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Impossible de localiser le disque. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>L&apos;extension de la capacité du groupe RAID peut être longue. Continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Disques membres</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Conservez ce disque&#x202f;: le groupe RAID n&apos;a plus de redondance.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Remplacez d&apos;abord le disque retiré.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Le groupe RAID n&apos;a pas de redondance&#x202f;: ses disques ne peuvent pas être remplacés.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 appartient à un autre utilisateur et ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>L&apos;enregistrement a été annulé.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Impossible de lire les données sur cet ordinateur</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Logiciels open source &amp; tiers</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2&#x202f;: une nouvelle version du firmware (%1) est disponible.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Groupe RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Une version plus récente (%1.%2) de %3 est disponible.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Volumes démontés</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Tous les volumes du boîtier RAID externe «&#x202f;%1&#x202f;» ont été démontés en toute sécurité.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Échec du démontage des volumes</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Un ou plusieurs volumes sont en cours d&apos;utilisation. Arrêtez tous les processus qui les utilisent, puis réessayez.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Groupe RAID dégradé. Le disque %1 est défaillant. Remplacez-le par un disque neuf de même modèle et de même capacité pour reconstruire le groupe.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Groupe RAID dégradé. Un ou plusieurs disques sont déconnectés. Reconnectez les disques pour reconstruire le groupe.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Groupe RAID défaillant. Le disque %1 est défaillant. Remplacez le disque pour créer un nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Groupe RAID défaillant. Un ou plusieurs disques sont déconnectés. Installez de nouveaux disques pour créer un nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Groupe RAID défaillant. Installez de nouveaux disques pour créer un nouveau groupe RAID.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Si l&apos;appareil hôte cesse d&apos;alimenter le %1, la reconstruction RAID est suspendue jusqu&apos;au rétablissement de l&apos;alimentation.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Le %1 passe en veille et suspend la reconstruction RAID lorsqu&apos;un câble USB est débranché du boîtier ou que l&apos;ordinateur hôte passe en veille prolongée, en attente ou en veille.
Le %1 reprend la reconstruction RAID à sa sortie de veille.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Le journal des événements n&apos;a pas pu être lu. Il a été conservé sous
%1
et un nouveau journal des événements a été commencé.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Un autre programme utilise le journal des événements
%1
et empêche Zelk Halvenor d&apos;y écrire. Les nouveaux événements sont conservés et écrits dans le journal dès que cet autre programme libère le journal.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Certains événements ne figurent pas dans le journal des événements&#xa0;: le fichier qui les conservait pendant que le journal ne pouvait pas être écrit était endommagé, ou le disque était plein.
Événements perdus&#xa0;: %1
Le premier d’entre eux&#xa0;: %2 ou plus tard</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Contacter l&apos;assistance Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Le serveur de mise à jour est injoignable.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Aucune connexion réseau n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Données non enregistrées</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Le volume «&#xa0;%1&#xa0;» n&apos;a pas pu être démonté&#xa0;: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor ne peut pas enregistrer ses données dans
%1
Le disque est peut-être plein, ou le dossier ou l’un de ses fichiers est en lecture seule. Tant que ce n’est pas corrigé, les nouvelles lignes du journal sont perdues&#x202f;; les nouveaux événements sont gardés en mémoire et enregistrés dès qu’il y a de nouveau de la place, sauf si Zelk Halvenor se ferme avant. Ce qui a déjà été enregistré reste intact.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le journal de débogage sous %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Aucun programme d&apos;installation pour ce système n&apos;est proposé avec cette version.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Reconstruction RAID&#x202f;: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Groupe RAID dégradé. Le disque %1 est déconnecté. Reconnectez le disque pour reconstruire le groupe.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Groupe RAID dégradé. Les disques %1 sont déconnectés. Reconnectez les disques pour reconstruire le groupe.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor se fermera dès que la mise à jour du firmware en cours sera terminée. D’ici là, n’éteignez pas et ne débranchez pas le boîtier.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>La mise à jour du firmware de %1 s&apos;est terminée juste avant la déconnexion du boîtier. Le nouveau firmware fonctionnera une fois le boîtier redémarré.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor n’utilise pas
%1
pour conserver les événements tant que le journal des événements ne peut pas être écrit&#xa0;: Zelk Halvenor n’a pas créé ce fichier et le laisse tel quel. Tant que ce fichier n’est pas supprimé, ces événements ne sont conservés que pendant l’exécution de Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor ne peut pas écrire dans son fichier de réglages
%1
Le fichier ou son dossier est peut-être en lecture seule, ou le disque est plein. Tant que ce n’est pas corrigé, les réglages modifiés maintenant sont perdus à la fermeture de Zelk Halvenor, et le prochain démarrage ignorera une modification d’un boîtier qui était en cours à la fermeture.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor n’a pas pu lire son fichier de paramètres
%1
Il a été conservé sous le nom
%2
et les paramètres repartent de leurs valeurs par défaut.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Ouvrir Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Quitter Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Démonter le volume</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Ouvrir le volume</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Ouvrir le disque</translation>
    </message>
</context>
<context>
    <name>RuriRerUtils</name>
    <message>
        <source>KB</source>
        <comment>size unit: 1000 bytes</comment>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>size unit: 1000 KB</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>size unit: 1000 MB</comment>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>size unit: 1000 GB</comment>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>SMARTInfo</name>
    <message>
        <source>S.M.A.R.T. Information</source>
        <translation>Informations S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Historique d&apos;accès au disque (E/S)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Vitesse actuelle</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Valeur brute</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Erreurs de disque détectées. Remplacez le disque par un disque neuf de même modèle et de même capacité.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Attributs S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Réservez de l&apos;espace sur les SSD pour améliorer les performances en écriture et la durée de vie des disques. Pour plus d&apos;informations, cliquez &lt;a href=%1&gt;ici&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Capacité totale&#x202f;:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Espace réservé&#x202f;:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Vous ne pourrez pas augmenter le sur-provisionnement ultérieurement.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Modifier le sur-provisionnement SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Échec de la modification du sur-provisionnement SSD. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Espace réservé</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Le sur-provisionnement SSD de %1 est maintenant de %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Le sur-provisionnement SSD de %1 est maintenant de %2 %, mais l&apos;espace libéré n&apos;a pas pu être ajouté à son volume.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Échec de la modification du sur-provisionnement SSD de %1. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>International</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Rechercher automatiquement les mises à jour de l&apos;utilitaire et du firmware</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Conformément aux réglementations régionales sur les services Internet, Zelk configure ses services selon votre région. Sélectionnez votre région pour garantir une bonne qualité de connexion Internet.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Sélectionnez votre région.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Mise à jour de version</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Intervalle d&apos;interrogation S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Indiquez la fréquence, en minutes, de recherche d&apos;erreurs S.M.A.R.T. sur les disques. Valeurs autorisées&#x202f;: 1 à 60. Des interrogations fréquentes peuvent affecter les performances des disques.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Intervalle d&apos;interrogation S.M.A.R.T.&#x202f;:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 n&apos;est plus connecté, donc rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>Le groupe RAID %1 n&apos;existe plus sur %2, donc rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Le boîtier ou le groupe RAID affiché a changé pendant que cette fenêtre était ouverte. Rien n&apos;a été fait&#x202f;; veuillez réessayer.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Le groupe RAID a changé pendant que cette fenêtre était ouverte, donc rien n&apos;a été fait. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Le disque %1, que vous aviez choisi, n&apos;est plus dans le boîtier&#x202f;; rien n&apos;a donc été fait. Choisissez à nouveau les disques.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Les disques %1, que vous aviez choisis, ne sont plus dans le boîtier&#x202f;; rien n&apos;a donc été fait. Choisissez à nouveau les disques.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Aucun disque disponible</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Aucun disque de secours du boîtier</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Disques disponibles&#x202f;: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Disques de secours du boîtier</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Attribuez un disque comme disque de secours du boîtier pour tous les groupes RAID, ou comme disque de secours dédié à un groupe RAID précis.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Groupe RAID&#x202f;:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Tous les groupes RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Groupe RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Disques de secours dédiés</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Type de RAID&#x202f;:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacité&#x202f;:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Affecter</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Secours du boîtier</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Dédié&#x202f;: groupe RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Appliquer les réglages des disques de secours</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Aucun disque de secours dédié</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Disques membres</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>La réponse de %1 aux nouveaux réglages des disques de secours s&apos;est perdue en chemin. Le boîtier répond de nouveau&#xa0;: il a appliqué les nouveaux réglages.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 n&apos;a pas appliqué les nouveaux réglages des disques de secours. La page des disques de secours affiche les réglages que le boîtier conserve.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Les nouveaux réglages des disques de secours de %1 n&apos;ont pas été appliqués&#x202f;: un autre boîtier a été sélectionné.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Voulez-vous vraiment appliquer les nouveaux réglages des disques de secours RAID à %1&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Protégez vos données, étendez votre stockage</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 a refusé le nouveau seuil d&apos;avertissement de température.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Le seuil doit être compris entre 55 %1C et 69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Seuil de température (%1C)&#x202f;:</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Indiquez un seuil de température pour l&apos;appareil. Lorsque la température dépasse ce seuil, l&apos;appareil émet un bip et son état passe à «&#x202f;Avertissement&#x202f;».</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Seuil de température de l&apos;appareil</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Température d&apos;avertissement</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Mise à jour de %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Ajoutez des disques pour étendre la capacité du groupe RAID, ou migrez vers un autre type de RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configuration actuelle&#x202f;:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Disque unique (disque %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (disque %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (disque %2) + secours dédié (disque %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Capacité&#x202f;: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Étape 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Étape 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Ajouter des disques&#x202f;:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Type de RAID&#x202f;:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Capacité&#x202f;:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Avant&#x202f;:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Après&#x202f;:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Extension/migration RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Extension RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Migration RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Toutes les données des disques sélectionnés seront supprimées. Cette opération peut être longue. Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Disques à ajouter</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Démontage...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Récupération du groupe RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 est défaillant. Si un disque a été débranché par erreur, réinsérez-le, vérifiez qu&apos;il est détecté, puis cliquez sur «&#x202f;Récupérer&#x202f;».</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Si un disque est défaillant et ne peut être ni détecté ni réparé, le groupe RAID ne peut pas être récupéré.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Échec de la récupération du groupe RAID. Relancez la récupération RAID ou installez de nouveaux disques pour créer un nouveau groupe RAID.</translation>
    </message>
</context>
</TS>
