<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Ο χρήστης σας %1 δεν μπορεί να ανοίξει τη συσκευή %2, μέσω της οποίας γίνεται η πρόσβαση στο τσιπ γέφυρας: μόνο ο root και τα μέλη της ομάδας «%3» μπορούν να την ανοίξουν. Προσθέστε τον χρήστη σας σε αυτή την ομάδα και συνδεθείτε ξανά:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Ο χρήστης σας %1 δεν μπορεί να ανοίξει τη συσκευή %2, μέσω της οποίας γίνεται η πρόσβαση στο τσιπ γέφυρας: μόνο ο χρήστης %3 μπορεί να την ανοίξει. Βεβαιωθείτε ότι ο χρήστης σας μπορεί να ανοίξει τις συσκευές /dev/sg.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Το Zelk Halvenor δεν έχει πρόσβαση στα τσιπ γέφυρας του περιβλήματος. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Το Zelk Halvenor δεν έχει πρόσβαση στα τσιπ γέφυρας του περιβλήματος: το γενικό πρόγραμμα οδήγησης SCSI (sg) δεν είναι διαθέσιμο. Φορτώστε την υπομονάδα πυρήνα «sg» και βεβαιωθείτε ότι ο χρήστης σας μπορεί να ανοίξει τις συσκευές /dev/sg.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>Το %1 απέρριψε τη νέα ρύθμιση των ηχητικών ειδοποιήσεων.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Για να ρυθμίσετε τις ηχητικές ειδοποιήσεις εδώ, ο διακόπτης υλικού ηχητικών ειδοποιήσεων της συσκευής πρέπει να είναι στη θέση «On».</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Ενεργοποίηση ή απενεργοποίηση ηχητικών ειδοποιήσεων.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Επεξεργασία ηχητικών ειδοποιήσεων</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Δύο συσκευές απαντούν ως ένα περίβλημα</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Μια συσκευή στη σύνδεση δικτύου %1 απαντά με την ταυτότητα (διεύθυνση MAC %2) του περιβλήματος στη σύνδεση δικτύου %3. Το Zelk Halvenor παραμένει στο περίβλημα της %3 και δεν θεωρεί αυτή τη συσκευή ως εκείνο. Ελέγξτε τι είναι συνδεδεμένο στη %1.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Μια συσκευή στη σύνδεση δικτύου %1 απαντά με την ταυτότητα (σειριακός αριθμός %2) του περιβλήματος στη σύνδεση δικτύου %3. Το Zelk Halvenor παραμένει στο περίβλημα της %3 και δεν θεωρεί αυτή τη συσκευή ως εκείνο. Ελέγξτε τι είναι συνδεδεμένο στη %1.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>Ομάδα RAID</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Το μη κρυπτογραφημένο HTTP χρησιμοποιείται μόνο με αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Δεν έχει οριστεί διακομιστής ενημερώσεων.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Η απάντηση ξεπερνά το %n byte.</numerusform>
            <numerusform>Η απάντηση ξεπερνά τα %n byte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Η λειτουργία «Μεμονωμένος δίσκος» επιλέγεται όταν υπάρχει μόνο ένας δίσκος. Δεν είναι RAID και δεν προστατεύει από βλάβη δίσκου.
Συνδυάστε αυτόν τον τύπο RAID με σχέδιο αντιγράφων ασφαλείας.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>Το RAID 0 επιλέγεται με δύο ή περισσότερους δίσκους. Χρησιμοποιεί όλη τη χωρητικότητα, αλλά δεν προστατεύει από βλάβη δίσκου.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>Το RAID 1 επιλέγεται με δύο δίσκους. Προστατεύει από βλάβη ενός δίσκου.
Χρησιμοποιήστε RAID 1 όταν υπάρχουν μόνο δύο δίσκοι.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>Το JBOD επιλέγεται με δύο ή περισσότερους δίσκους. Χρησιμοποιεί όλη τη χωρητικότητα, αλλά δεν προστατεύει από βλάβη δίσκου ούτε βελτιώνει την απόδοση.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>Το RAID 5 επιλέγεται με τρεις δίσκους. Προστατεύει από βλάβη ενός δίσκου.
Το RAID 5 συνιστάται για αντίγραφα ασφαλείας. Συνδυάζει προστασία από βλάβη δίσκου με μεγάλη χωρητικότητα και καλή ταχύτητα ανάγνωσης.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>Το RAID 6 επιλέγεται με τέσσερις δίσκους. Προστατεύει από βλάβη δύο δίσκων.
 Το RAID 6 συνιστάται για επαγγελματική και γενική αποθήκευση. Παρέχει υψηλή προστασία από βλάβη δίσκων και καλή ταχύτητα ανάγνωσης.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>Το RAID 10 επιλέγεται με 4 δίσκους. Οι δίσκοι ζευγαρώνονται ανά δύο σε RAID 1 για προστασία από βλάβες.
Το RAID 10 συνιστάται για εφαρμογές ή βάσεις δεδομένων. Χάνετε το μισό συνολικό χώρο, αλλά κερδίζετε υψηλή προστασία και βελτιστοποιημένη ταχύτητα εγγραφής.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Επιλέξτε έναν δίσκο</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Επιλέξτε τουλάχιστον 2 δίσκους για JBOD</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Επιλέξτε τουλάχιστον 2 δίσκους για RAID 0</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Επιλέξτε 2 δίσκους για RAID 1</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Επιλέξτε τουλάχιστον 3 δίσκους για RAID 5</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Επιλέξτε τουλάχιστον 4 δίσκους για RAID 6</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Επιλέξτε 4 δίσκους για RAID 10</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Επιλογή δίσκων -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Δημιουργία ομάδας RAID</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Δεν υπάρχουν αρκετοί δίσκοι για ομάδα RAID. Τοποθετήστε νέους δίσκους στο περίβλημα και αντικαταστήστε τους δίσκους με πρόβλημα.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Μπορείτε να δημιουργήσετε μόνο μία ομάδα RAID.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>Τύπος RAID:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Δίσκοι:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Προτεραιότητα επανασυγχρονισμού:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Εφεδρικός δίσκος:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>Υπερπαροχή SSD:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Δεσμεύστε χώρο στους SSD για καλύτερη ταχύτητα εγγραφής και διάρκεια ζωής. Για περισσότερες πληροφορίες, κάντε κλικ &lt;a href=%1&gt;εδώ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>Η υπερπαροχή SSD δεν υποστηρίζεται σε RAID 0 ή JBOD.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Δεσμευμένος χώρος:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Μάθετε περισσότερα: ρυθμίσεις διακόπτη λειτουργίας</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Προτεραιότητα υπηρεσίας (χαμηλή ταχύτητα)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Προεπιλογή (μέτρια ταχύτητα)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Προτεραιότητα επανασυγχρονισμού (υψηλή ταχύτητα)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Το έγκυρο εύρος είναι 1-%1%. Η τιμή δεν μπορεί να αυξηθεί αργότερα.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Ο εφεδρικός δίσκος θα αντικαταστήσει αυτόματα έναν χαλασμένο δίσκο της ομάδας RAID.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Μάθετε περισσότερα: θέσεις διακόπτη λειτουργίας</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Δεν χρησιμοποιούνται όλοι οι δίσκοι του εξωτερικού περιβλήματος RAID</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Ένας ή περισσότεροι δίσκοι δεν επιλέχθηκαν για την εξωτερική ομάδα RAID. Έως τη νέα ρύθμιση θα είναι εφεδρικοί δίσκοι του περιβλήματος και δεν θα μπορούν να χρησιμοποιηθούν μεμονωμένα. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Μετά την αφαίρεση του χώρου που δεσμεύει το σύστημα, οι επιλεγμένοι δίσκοι παρέχουν μόνο %1 αποθηκευτικό χώρο.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Η εκτιμώμενη χωρητικότητα είναι μικρότερη από την ελάχιστη επιτρεπτή χωρητικότητα του χώρου αποθήκευσης (%1). Επιλέξτε άλλο συνδυασμό δίσκων.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Όλα τα δεδομένα στους επιλεγμένους δίσκους θα διαγραφούν. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>Επίπεδο RAID</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Δίσκοι-μέλη</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Προτεραιότητα επανασυγχρονισμού</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Πληροφορίες εφεδρικών δίσκων</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Εφεδρικοί δίσκοι</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>Υπερπαροχή SSD</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Δεσμευμένος χώρος</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Καμία ομάδα RAID</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Ομάδα RAID</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η υπερπαροχή SSD της ομάδας RAID %2 στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει το νέο ποσοστό.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η υπερπαροχή SSD της ομάδας RAID %2 στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει το ποσοστό που είχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζαν οι εφεδρικοί δίσκοι του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει τους νέους εφεδρικούς δίσκους.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζαν οι εφεδρικοί δίσκοι του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δεν δείχνει όλες τις αλλαγές. Ελέγξτε τους εφεδρικούς δίσκους του και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η ρύθμιση των ηχητικών ειδοποιήσεων του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει τη νέα ρύθμιση.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η ρύθμιση των ηχητικών ειδοποιήσεων του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει τη ρύθμιση που είχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η λειτουργία ανεμιστήρα του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει τη νέα λειτουργία ανεμιστήρα.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η λειτουργία ανεμιστήρα του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει τη λειτουργία ανεμιστήρα που είχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε το όριο προειδοποίησης θερμοκρασίας του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει το νέο όριο.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε το όριο προειδοποίησης θερμοκρασίας του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει το όριο που είχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε το πρόγραμμα ελέγχου συνέπειας του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει το νέο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε το πρόγραμμα ελέγχου συνέπειας του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει το πρόγραμμα που είχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ εφάρμοζε νέες ρυθμίσεις στο %1, το οποίο δεν απαντούσε. Δεν είναι γνωστό αν το περίβλημα τις δέχτηκε: ελέγξτε τις ρυθμίσεις του.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ μετονομαζόταν το %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει το νέο του όνομα, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ μετονομαζόταν το %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει το παλιό του όνομα. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η προτεραιότητα επανασυγχρονισμού της ομάδας RAID %1 στο %2. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει τη νέα προτεραιότητα.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ άλλαζε η προτεραιότητα επανασυγχρονισμού της ομάδας RAID %1 στο %2. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει την προτεραιότητα που είχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ διαμόρφωνε τις ομάδες RAID του %1. Δεν είναι γνωστό αν το περίβλημα έκανε την αλλαγή: ελέγξτε τις ομάδες RAID του.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ επεκτεινόταν η ομάδα RAID %2 στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει την επέκταση.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ επεκτεινόταν η ομάδα RAID %2 στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει την ομάδα RAID όπως ήταν. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ μετεγκαθίστατο η ομάδα RAID %2 στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει τη μετεγκατάσταση.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ μετεγκαθίστατο η ομάδα RAID %2 στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει την ομάδα RAID όπως ήταν. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Η υπηρεσία Zelk Halvenor σταμάτησε ενώ δημιουργούνταν η ομάδα RAID στο %1. Τώρα που λειτουργεί ξανά, το περίβλημα δείχνει τη νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Η υπηρεσία Zelk Halvenor σταμάτησε ενώ δημιουργούνταν η ομάδα RAID στο %1. Τώρα που λειτουργεί ξανά, το περίβλημα δεν δείχνει καμία νέα ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>Το %1 συνδέθηκε ξανά και δείχνει τη νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>Το %1 συνδέθηκε ξανά και δεν δείχνει νέα ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>Το %1 απαντά ξανά και δείχνει τη νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>Το %1 απαντά ξανά και δεν δείχνει νέα ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ δημιουργούνταν η ομάδα RAID στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει τη νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ δημιουργούνταν η ομάδα RAID στο %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δεν δείχνει καμία νέα ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Η υπηρεσία Zelk Halvenor σταμάτησε ενώ καταργούνταν η ομάδα RAID του %1. Τώρα που λειτουργεί ξανά, το περίβλημα δείχνει ότι η ομάδα RAID καταργήθηκε.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Η υπηρεσία Zelk Halvenor σταμάτησε ενώ καταργούνταν η ομάδα RAID του %1. Τώρα που λειτουργεί ξανά, το περίβλημα εξακολουθεί να δείχνει την ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>Το %1 συνδέθηκε ξανά και δείχνει ότι η ομάδα RAID αφαιρέθηκε.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>Το %1 συνδέθηκε ξανά και εξακολουθεί να δείχνει την ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>Το %1 απαντά ξανά και δείχνει ότι η ομάδα RAID αφαιρέθηκε.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>Το %1 απαντά ξανά και εξακολουθεί να δείχνει την ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ καταργούνταν η ομάδα RAID του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, δείχνει ότι η ομάδα RAID καταργήθηκε.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Το Zelk Halvenor τερματίστηκε ενώ καταργούνταν η ομάδα RAID του %1. Τώρα που το περίβλημα διαβάστηκε ξανά, εξακολουθεί να δείχνει την ομάδα RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>Το %1 απαντά ξανά, αλλά δεν είναι γνωστό αν δέχτηκε τις νέες ρυθμίσεις: ελέγξτε τις ρυθμίσεις του.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>Το %1 απαντά ξανά, αλλά δεν είναι γνωστό αν έκανε την αλλαγή: ελέγξτε τις ομάδες RAID του.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>Το %1 δεν απάντησε, οπότε δεν είναι ακόμη γνωστό αν έκανε την αλλαγή. Θα ενημερωθείτε εδώ μόλις το περίβλημα απαντήσει ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>Το %1 απαντά ξανά και δείχνει το νέο του όνομα, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>Το %1 απαντά ξανά και εξακολουθεί να δείχνει το παλιό του όνομα. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>Το %2 απαντά ξανά και δείχνει τη νέα προτεραιότητα επανασυγχρονισμού της ομάδας RAID %1.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>Το %2 απαντά ξανά και εξακολουθεί να δείχνει την προτεραιότητα επανασυγχρονισμού που είχε η ομάδα RAID %1. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>Το %1 απαντά ξανά και δείχνει τη νέα υπερπαροχή SSD της ομάδας RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>Το %1 απαντά ξανά και εξακολουθεί να δείχνει την υπερπαροχή SSD που είχε η ομάδα RAID %2. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>Το %1 απαντά ξανά και δείχνει την ομάδα RAID %2 όπως ήταν. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>Το %1 απαντά ξανά και δείχνει την επέκταση της ομάδας RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>Το %1 απαντά ξανά και δείχνει τη μετεγκατάσταση της ομάδας RAID %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>Το %1 απαντά ξανά και δείχνει τους νέους εφεδρικούς δίσκους.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Το %1 απαντά ξανά, αλλά δεν δείχνει όλες τις αλλαγές. Ελέγξτε τους εφεδρικούς δίσκους του και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>Το %1 απαντά ξανά και δείχνει τη νέα ρύθμιση.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>Το %1 απαντά ξανά και εξακολουθεί να δείχνει τη ρύθμιση που είχε. Δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Όνομα συσκευής:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Δώστε στη συσκευή ένα δικό της όνομα για να την αναγνωρίζετε πιο εύκολα.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Το όνομα πρέπει να έχει 1-14 χαρακτήρες από τις εξής ομάδες: A-Z, a-z, 0-9, - (ενωτικό).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Μετονομασία συσκευής</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Το όνομα του %1 δεν άλλαξε, επειδή δεν ήταν δυνατή η επικοινωνία με το περίβλημα.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Το όνομα του %1 δεν άλλαξε, επειδή το περίβλημα απέρριψε το νέο όνομα.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Χωρητικότητα: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>Δεν μπορούν να χρησιμοποιηθούν SSD και HDD στην ίδια ομάδα RAID</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>Μια ομάδα RAID περιέχει μόνο δίσκους του ίδιου τύπου (όλοι HDD ή όλοι SSD). Επιλέξτε ξανά τους δίσκους.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Χωρητικότητα: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Πληροφορίες S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Χωρητικότητα:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Τύπος διαύλου:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Ώρες λειτουργίας:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Σύνολο εγγραφών κεντρικού υπολογιστή:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>Σύνολο εγγραφών NAND:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Εκτιμώμενη υπολειπόμενη ζωή:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Περισσότερες πληροφορίες</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Κατασκευαστής / Μοντέλο</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Χωρητικότητα</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>Ομάδα RAID / Εφεδρικός</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Εμφάνιση:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Όλοι οι δίσκοι</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Εγκατεστημένοι δίσκοι: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Στην παρακάτω συσκευή Zelk RAID έχει τοποθετηθεί εξωτερικός προσαρμογέας PXA RAID:
Συσκευή: %1 (%2)
Δίσκος: %3
Αυτή η διαμόρφωση δεν υποστηρίζεται. Ο προσαρμογέας PXA RAID πρέπει να τοποθετηθεί σε υπολογιστή ή NAS.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Μη συμβατή διαμόρφωση εξωτερικής συσκευής RAID</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Σάρωση δίσκων για κατεστραμμένα μπλοκ</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Θέλετε σίγουρα να σταματήσετε τη σάρωση για κατεστραμμένα μπλοκ;</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Αυτό ίσως διαρκέσει πολύ. Συνέχεια;</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Ενεργοποίηση SSD Trim;</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>Το SSD Trim ενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Η εκτιμώμενη υπολειπόμενη ζωή είναι τιμή του κατασκευαστή που υπολογίζει το υλικολογισμικό του δίσκου. Όταν φτάσει στο 0, αντικαταστήστε τον δίσκο.

Η πληροφορία υπάρχει μόνο για SSD.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>Το SSD Trim καθαρίζει τα μπλοκ διαγραμμένων δεδομένων για να διατηρεί την ταχύτητα εγγραφής του SSD.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Διακοπή σάρωσης</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Σάρωση κατεστραμμένων μπλοκ</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>Διάστημα ελέγχου S.M.A.R.T.: %n λεπτό</numerusform>
            <numerusform>Διάστημα ελέγχου S.M.A.R.T.: %n λεπτά</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Ομάδα RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Αποκλειστικός εφεδρικός</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Εφεδρικός περιβλήματος</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Δίσκος %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Σάρωση κατεστραμμένων μπλοκ...(%1%)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ημέρα</numerusform>
            <numerusform>%n ημέρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Διάστημα ελέγχου S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Δίσκοι</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Αποεπιλογή</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 από %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Η λήψη σταμάτησε.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Η διεύθυνση λήψης δεν δείχνει αρχείο που μπορεί να χρησιμοποιήσει αυτό το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Οι λήψεις γίνονται μέσω HTTPS.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Αδυναμία εγγραφής στο %1.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Η λήψη ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Αδυναμία εγγραφής του ληφθέντος αρχείου.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Ο διακομιστής απάντησε %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Το ληφθέν αρχείο έχει λάθος μέγεθος.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Το ληφθέν αρχείο είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Αδυναμία αποθήκευσης του %1.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Η λήψη διακόπηκε και το μερικό αρχείο της αφαιρέθηκε: το αρχείο είναι μεγαλύτερο από %1 και κανένα πακέτο δεν είναι τόσο μεγάλο.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Η λήψη διακόπηκε και το μερικό αρχείο της αφαιρέθηκε: ο διακομιστής έστειλε περισσότερα δεδομένα από όσα είχε δηλώσει.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Ο διακομιστής έστειλε το αρχείο σε κωδικοποίηση που δεν ζητήθηκε (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Δίσκος %1: σφάλμα</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Δίσκος %1: προειδοποίηση</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Δίσκος %1: καλή</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Δίσκος %1: κενός</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Θέσεις δίσκων</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Περίβλημα</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Πληροφορίες περιβλήματος</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Αρχεία καταγραφής συστήματος</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Δεν υπάρχουν δεδομένα</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Σελίδα</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>στοιχεία</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Στοιχεία: %1-%2, σύνολο: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Αδυναμία αποθήκευσης του αρχείου συμβάντων στο %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Αδυναμία απαλοιφής των αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Αρχείο συμβάντων</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Λέξη-κλειδί</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Συμβάντα</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Αδυναμία λήψης της τελευταίας έκδοσης υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Αδυναμία ελέγχου για ενημερώσεις υλικολογισμικού. Δεν υπάρχει σύνδεση δικτύου.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Συνδεθείτε στο διαδίκτυο για έλεγχο νέου υλικολογισμικού ή ενημερώστε χειροκίνητα από τοπικό αρχείο.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Υπάρχει νέο υλικολογισμικό.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Αποπροσαρτήστε τους τόμους και επανεκκινήστε το περίβλημα για ολοκλήρωση</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Έλεγχος τελευταίας έκδοσης υλικολογισμικού...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Είναι εγκατεστημένη η τελευταία έκδοση υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Τρέχουσα έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Τελευταία έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Μέθοδος ενημέρωσης:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Αυτόματη εγκατάσταση της τελευταίας έκδοσης</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Επιλογή τοπικού αρχείου υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Λήψη αρχείου αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Μεταβείτε στο </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> για χειροκίνητη λήψη ενημερώσεων υλικολογισμικού</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Επιλογή αρχείου υλικολογισμικού</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Αρχεία υλικολογισμικού (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Αδυναμία ανοίγματος του αρχείου υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Δεν είναι δυνατή η υποβάθμιση του υλικολογισμικού.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Το νέο υλικολογισμικό γράφτηκε στο περίβλημα. Για να ξεκινήσει, αποπροσαρτήστε όλους τους τόμους και επανεκκινήστε το περίβλημα.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Αρχείο υλικολογισμικού</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Ο διακομιστής ενημερώσεων δεν είναι προσβάσιμος.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Διακομιστής ενημερώσεων: %1. Μπορείτε να ενημερώσετε χειροκίνητα από τοπικό αρχείο.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Δεν ήταν δυνατή η σύγκριση της εγκατεστημένης έκδοσης υλικολογισμικού με την τελευταία έκδοση.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Το όνομα αρχείου «%1» δεν αντιστοιχεί στο %2. Τα αρχεία υλικολογισμικού φέρουν το όνομα του μοντέλου για το οποίο προορίζονται· χρησιμοποιήστε το αρχείο με το όνομα με το οποίο δημοσιεύτηκε.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Το υλικολογισμικό που λήφθηκε δεν είναι η τελευταία έκδοση που αναφέρει ο διακομιστής ενημερώσεων. Δεν εγκαταστάθηκε τίποτα.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Αυτό το αρχείο υλικολογισμικού προορίζεται για το %1 και δεν μπορεί να εγκατασταθεί στο %2. Δεν στάλθηκε τίποτα στο περίβλημα.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της εγκατεστημένης έκδοσης υλικολογισμικού.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος της τελευταίας έκδοσης υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Ελέγξτε ξανά ή ενημερώστε χειροκίνητα με ένα τοπικό αρχείο.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Νέος έλεγχος</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Η τελευταία έκδοση υλικολογισμικού δεν ελέγχθηκε.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Ελέγξτε τώρα ή ενημερώστε χειροκίνητα με ένα τοπικό αρχείο.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Έλεγχος τώρα</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Η τελευταία ενημέρωση υλικολογισμικού αυτού του περιβλήματος δεν ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Το περίβλημα αποσυνδέθηκε ενώ ενημερωνόταν το υλικολογισμικό του. Ενημερώστε ξανά το υλικολογισμικό.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>Σειρά %1</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Για περισσότερες πληροφορίες, κατεβάστε τον οδηγό χρήσης από %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Επιλέξτε μοντέλο εξωτερικής συσκευής RAID για να δείτε όλες τις θέσεις του διακόπτη λειτουργίας.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Θέσεις διακόπτη λειτουργίας</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Το υλικολογισμικό που προσπαθείτε να εγκαταστήσετε είναι παλαιότερο από το εγκατεστημένο. Η υποβάθμιση μπορεί να προκαλέσει απώλεια ή αλλοίωση δεδομένων και ορισμένες λειτουργίες ίσως σταματήσουν.

Δημιουργήστε αντίγραφο ασφαλείας όλων των δεδομένων πριν από την υποβάθμιση. Η Zelk δεν ευθύνεται για απώλεια δεδομένων ή άλλη ζημιά από αυτή την ενέργεια.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Διάβασα τα παραπάνω και κατανοώ τους κινδύνους υποβάθμισης του υλικολογισμικού.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Προειδοποίηση υποβάθμισης υλικολογισμικού</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>Το %1 απέρριψε τη νέα λειτουργία ανεμιστήρα.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Λειτουργία ανεμιστήρα:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Στη ρύθμιση Auto, η ταχύτητα του ανεμιστήρα αλλάζει αυτόματα ανάλογα με την εσωτερική θερμοκρασία.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Ρύθμιση λειτουργίας ανεμιστήρα</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>Η ομάδα RAID είναι υποβαθμισμένη: ένας από τους δίσκους της λείπει ή απέτυχε. Τοποθετήστε έναν καλό δίσκο στη θέση του, περιμένετε να ανακατασκευαστεί η ομάδα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>Η ομάδα RAID ανακατασκευάζεται. Περιμένετε να ολοκληρωθεί η ανακατασκευή και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>Η ομάδα RAID απέτυχε: δεν μπορεί πλέον να αλλάξει.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Μια εργασία της επιλεγμένης ομάδας RAID εκτελείται ακόμη. Περιμένετε να ολοκληρωθεί και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Το περίβλημα αναφέρει μια κατάσταση της ομάδας RAID που το Zelk Halvenor δεν γνωρίζει: η ομάδα δεν δέχεται αλλαγές μέχρι να γίνει ξανά γνωστή η κατάστασή της.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Η αρχικοποίηση της συσκευής ίσως διαρκέσει πολύ, ανάλογα με το μέγεθος των δίσκων.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Ορισμένοι δίσκοι ήταν προηγουμένως σε KV-CT:
- Πατήστε Αρχικοποίηση συσκευής για επαναφορά του KV-CT στις προεπιλογές και διαγραφή όλων των δεδομένων των δίσκων.
- Πατήστε Επαναφορά διαμόρφωσης αποθήκευσης για επαναφορά των ρυθμίσεων αποθήκευσης (όχι της συσκευής) χωρίς διαγραφή δεδομένων.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Η αρχικοποίηση απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Δεν εντοπίστηκαν δίσκοι. Τοποθετήστε έναν ή περισσότερους δίσκους για αρχικοποίηση.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Αρχικοποίηση συσκευής</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Επαναφορά διαμόρφωσης αποθήκευσης</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Πατήστε Αρχικοποίηση συσκευής για να αρχίσετε να χρησιμοποιείτε το %1.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Το περίβλημα δεν έχει αρχικοποιηθεί</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Το %1 δεν απάντησε αν η διαμόρφωση αποθήκευσης στους δίσκους του μπορεί να επαναφερθεί. Το Zelk Halvenor ρωτά ξανά.
- Πατήστε Αρχικοποίηση συσκευής για επαναφορά του KV-CT στις προεπιλογές και διαγραφή όλων των δεδομένων των δίσκων.
- Πατήστε Επαναφορά διαμόρφωσης αποθήκευσης για επαναφορά των ρυθμίσεων αποθήκευσης (όχι της συσκευής) χωρίς διαγραφή δεδομένων.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Μάθετε περισσότερα: θέσεις διακόπτη λειτουργίας&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Κατασκευαστής / Μοντέλο:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Τύπος δίσκου:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Χωρητικότητα:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>Ομάδα RAID:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>Πληροφορίες S.M.A.R.T.:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Τύπος διαύλου:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Εκτιμώμενη υπολειπόμενη ζωή:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Πληροφορίες δίσκου %1</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Σφάλμα&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Προειδοποίηση&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Καλή&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 σ.α.λ.</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Κατάσταση περιβλήματος:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Κατασκευαστής:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Μοντέλο περιβλήματος:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Σειριακός αριθμός:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Τύπος διαύλου:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Θερμοκρασία συστήματος:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Ταχύτητα ανεμιστήρα συστήματος:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Ταχύτητα ανεμιστήρα συστήματος %1:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Ταχύτητα ανεμιστήρα CPU:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Λειτουργία ανεμιστήρα:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Πληροφορίες %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>el_GR</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Εντοπισμός περιβλήματος</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Εντοπισμός %1 (σειριακός αρ. %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Οι λυχνίες των δίσκων αναβοσβήνουν και το περίβλημα ηχεί μέχρι να πατήσετε «Διακοπή».</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Επιλογή συσκευής:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Σύνδεση %1</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>Επισκόπηση RAID</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Πατήστε « + Storage» για να δημιουργήσετε ομάδα RAID ή να διαμορφώσετε τον μεμονωμένο δίσκο ως αποθηκευτικό χώρο.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>Διαμόρφωση
RAID</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Πληροφορίες
δίσκων</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Εφεδρικοί
δίσκοι</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Πληροφορίες
υλικολογισμικού</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος ενημερώσεων</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Ανοιχτό λογισμικό &amp;&amp; λογισμικό τρίτων</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Γρήγορη εκκίνηση</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Οδηγός χρήσης</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Θέσεις διακόπτη λειτουργίας</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Σειριακός αρ.: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Ομάδα RAID %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Επισκόπηση δίσκων</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Μεμονωμένος δίσκος %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Εντοπισμός</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Επεξεργασία ειδοποίησης</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Αποπροσάρτηση τόμων</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Σχετικά με το Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Υποβαθμισμένη</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Μη διαμορφωμένο</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Μη αναγνωρισμένο</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Η εξωτερική συσκευή RAID περιέχει δύο υποβαθμισμένες ομάδες RAID 1. Για ανακατασκευή μίας από αυτές, αποσυνδέστε τη συσκευή RAID και αντικαταστήστε μία από τις μονάδες με νέα.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Αν η κεντρική συσκευή σταματήσει να τροφοδοτεί το %1, η ανακατασκευή RAID διακόπτεται μέχρι να επανέλθει η τροφοδοσία.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Το %1 μπαίνει σε αναστολή και διακόπτει την ανακατασκευή RAID όταν αποσυνδεθεί καλώδιο USB από το περίβλημα ή ο υπολογιστής μπει σε αδρανοποίηση, αναμονή ή αναστολή.
Το %1 συνεχίζει την ανακατασκευή RAID όταν βγει από την αναστολή.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Ανακατασκευή RAID</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Αρχείο συμβάντων</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Περίβλημα</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Διαχωριστικό</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστη</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Δεν αποκρίνεται</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Ομάδα RAID %2</translation>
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
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος ενημερώσεων</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Ανοιχτό λογισμικό &amp;&amp; λογισμικό τρίτων</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Γρήγορη εκκίνηση</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Θέσεις διακόπτη λειτουργίας</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Οδηγός χρήσης</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Δεν βρέθηκαν συσκευές</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Βεβαιωθείτε ότι η εξωτερική συσκευή αποθήκευσης είναι ενεργή και συνδεδεμένη στον υπολογιστή. Αν ο υπολογιστής δεν την εντοπίζει, αποσυνδέστε τη και συνδέστε τη ξανά. Μπορείτε επίσης να τη σβήσετε, να βγάλετε και να ξαναβάλετε το καλώδιο ρεύματος και να την ανάψετε ξανά.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Η υπηρεσία Zelk Halvenor σταμάτησε, οπότε τα περιβλήματα που συνδέονται μέσω USB δεν είναι προσβάσιμα. Θα εμφανιστούν ξανά μόλις η υπηρεσία λειτουργήσει ξανά.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Αρχείο συμβάντων</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Το Zelk Halvenor δεν μπόρεσε να δημιουργήσει τη σύνδεση για την υπηρεσία του (%1), επομένως δεν είναι δυνατή η πρόσβαση στα περιβλήματα που συνδέονται μέσω USB. Ελέγξτε ότι η υπηρεσία είναι εγκατεστημένη και ότι είστε μέλος της ομάδας «%2» (αποσυνδεθείτε και συνδεθείτε ξανά αφού προστεθείτε σε αυτήν) και, στη συνέχεια, επανεκκινήστε το Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Ο λογαριασμός χρήστη σας δεν επιτρέπεται να χρησιμοποιεί την υπηρεσία Zelk Halvenor, οπότε τα περιβλήματα που είναι συνδεδεμένα μέσω USB δεν είναι προσβάσιμα. Ζητήστε από τον διαχειριστή σας να σας προσθέσει στην ομάδα «%1» και, στη συνέχεια, αποσυνδεθείτε και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Ένα περίβλημα με δικό του ελεγκτή (KV-514CT, KV-516CT, KV-518CT, KV-518DT) εντοπίζεται μέσω της σύνδεσης δικτύου του: ελέγξτε ότι η σύνδεση δικτύου Thunderbolt ή USB προς αυτό είναι ενεργή και ότι το τείχος προστασίας επιτρέπει την εισερχόμενη θύρα UDP 8097 σε αυτή τη σύνδεση.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Η υπηρεσία Zelk Halvenor χρησιμοποιείται από το Zelk Halvenor άλλου χρήστη, οπότε τα περιβλήματα που συνδέονται μέσω USB δεν είναι προσβάσιμα προς το παρόν. Θα εμφανιστούν μόλις η υπηρεσία ελευθερωθεί.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Ένα περίβλημα με δικό του ελεγκτή απαντά στη διεύθυνση %1, αλλά απορρίπτει τον κωδικό πρόσβασης του Zelk Halvenor, οπότε δεν μπορεί να εμφανιστεί. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Ανάγνωση των περιβλημάτων που συνδέονται μέσω USB...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>Δεν ήταν δυνατή η επικοινωνία με το %1, επομένως δεν είναι γνωστό αν εφάρμοσε τη νέα ρύθμιση.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Προτεραιότητα επανασυγχρονισμού</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Προτεραιότητα επανασυγχρονισμού:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Προτεραιότητα υπηρεσίας (χαμηλή ταχύτητα)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Προεπιλογή (μέτρια ταχύτητα)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Προτεραιότητα επανασυγχρονισμού (υψηλή ταχύτητα)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>Η προτεραιότητα επανασυγχρονισμού της ομάδας RAID %1 στο %2 δεν άλλαξε, επειδή δεν ήταν δυνατή η επικοινωνία με το περίβλημα.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>Η προτεραιότητα επανασυγχρονισμού της ομάδας RAID %1 στο %2 δεν άλλαξε, επειδή το περίβλημα απέρριψε την αλλαγή.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Μην σβήσετε ή αποσυνδέσετε τη συσκευή, μην σβήσετε τον υπολογιστή και μην κλείσετε το Zelk Halvenor μέχρι να ολοκληρωθεί η διαδικασία.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Ενημέρωση υλικολογισμικού...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Κατάργηση RAID...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Δημιουργία RAID...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Η διαδικασία ίσως διαρκέσει, ανάλογα με το μέγεθος της ομάδας RAID. Μην σβήσετε ή αποσυνδέσετε τη συσκευή, μην σβήσετε τον υπολογιστή και μην κλείσετε το Zelk Halvenor μέχρι να ολοκληρωθεί η διαδικασία.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Αρχικοποίηση...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Επαναφορά...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Η αρχικοποίηση της συσκευής απέτυχε</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Η επαναφορά διαμόρφωσης αποθήκευσης απέτυχε</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Επανεκκίνηση τώρα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Επαναφορά διαμόρφωσης αποθήκευσης</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Αρχικοποίηση συσκευής</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Το πακέτο υλικολογισμικού δεν ταιριάζει στο %1, γι&apos; αυτό δεν γράφτηκε τίποτα. Το περίβλημα διατηρεί το τρέχον υλικολογισμικό του και μπορεί να χρησιμοποιηθεί και να επανεκκινηθεί όπως πριν.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Το %1 απέρριψε την εικόνα υλικολογισμικού, γι&apos; αυτό δεν γράφτηκε τίποτα. Το περίβλημα διατηρεί το τρέχον υλικολογισμικό του και μπορεί να χρησιμοποιηθεί και να επανεκκινηθεί όπως πριν.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Η εικόνα υλικολογισμικού απορρίφθηκε πριν γραφτεί οτιδήποτε στο %1. Το περίβλημα διατηρεί το τρέχον υλικολογισμικό του και μπορεί να χρησιμοποιηθεί και να επανεκκινηθεί όπως πριν.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Η ενημέρωση υλικολογισμικού του %1 απέτυχε. Πρέπει να την επαναλάβετε. Μην επανεκκινήσετε τη συσκευή μέχρι να ολοκληρωθεί επιτυχώς η ενημέρωση.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Το Zelk Halvenor δεν έχει πρόσβαση στο τσιπ γέφυρας του %1, γι&apos; αυτό δεν γράφτηκε τίποτα. Βεβαιωθείτε ότι το περίβλημα είναι συνδεδεμένο και ότι ο χρήστης σας μπορεί να ανοίξει τις συσκευές /dev/sg (ομάδα «disk») και δοκιμάστε ξανά. Το περίβλημα διατηρεί το τρέχον υλικολογισμικό του και μπορεί να χρησιμοποιηθεί και να επανεκκινηθεί όπως πριν.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν επαναφορά της διαμόρφωσης αποθήκευσής του. Τώρα το περίβλημα απαντά ξανά και δείχνει ότι η διαμόρφωση αποθήκευσής του επαναφέρθηκε.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν η αρχικοποίησή του. Τώρα το περίβλημα απαντά ξανά και δείχνει ότι αρχικοποιήθηκε.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν επαναφορά της διαμόρφωσης αποθήκευσής του, οπότε δεν είναι ακόμη γνωστό αν η επαναφορά ολοκληρώθηκε. Βεβαιωθείτε ότι το περίβλημα είναι συνδεδεμένο και ενεργοποιημένο και, στη συνέχεια, κάντε κλικ στην Επαναφόρτωση για να το εντοπίσετε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν η αρχικοποίησή του, οπότε δεν είναι ακόμη γνωστό αν αρχικοποιήθηκε. Βεβαιωθείτε ότι το περίβλημα είναι συνδεδεμένο και ενεργοποιημένο και, στη συνέχεια, κάντε κλικ στην Επαναφόρτωση για να το εντοπίσετε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν επαναφορά της διαμόρφωσης αποθήκευσής του. Τώρα το περίβλημα απαντά ξανά και δείχνει ότι η διαμόρφωση αποθήκευσής του δεν επαναφέρθηκε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν η αρχικοποίησή του. Τώρα το περίβλημα απαντά ξανά και δείχνει ότι δεν αρχικοποιήθηκε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>Το %1 δεν μπόρεσε να επαναφέρει τη διαμόρφωση αποθήκευσής του. Επανεκκινήστε το περίβλημα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Δεν ήταν δυνατή η αρχικοποίηση του %1. Ελέγξτε την κατάσταση των δίσκων του, αφαιρέστε τους δίσκους με πρόβλημα και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>Το %1 απαντά ξανά, αλλά το νέο υλικολογισμικό δεν εγκαταστάθηκε: το περίβλημα διατηρεί το τρέχον υλικολογισμικό του και μπορεί να χρησιμοποιηθεί και να επανεκκινηθεί όπως πριν. Ενημερώστε ξανά το υλικολογισμικό.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν η ενημέρωση του υλικολογισμικού του, οπότε δεν είναι ακόμη γνωστό αν εγκαταστάθηκε το νέο υλικολογισμικό. Βεβαιωθείτε ότι το περίβλημα είναι συνδεδεμένο και ενεργοποιημένο και, στη συνέχεια, κάντε κλικ στην Επαναφόρτωση: η σελίδα υλικολογισμικού δείχνει την έκδοση που εκτελεί.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν η ενημέρωση του υλικολογισμικού του. Τώρα το περίβλημα απαντά ξανά και δείχνει ότι το νέο υλικολογισμικό εγκαταστάθηκε.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Το Zelk Halvenor έχασε τη σύνδεση με το %1 ενώ γινόταν η ενημέρωση του υλικολογισμικού του. Τώρα το περίβλημα απαντά ξανά και εκτελεί το νέο υλικολογισμικό %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Το υλικολογισμικό του %1 ενημερώθηκε.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Το υλικολογισμικό του %1 ενημερώθηκε. Εκτελεί πλέον το υλικολογισμικό %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Το Zelk Halvenor δεν έχει πρόσβαση στο τσιπ γέφυρας του %1, γι&apos; αυτό δεν γράφτηκε τίποτα: το περίβλημα διατηρεί το τρέχον υλικολογισμικό του και μπορεί να χρησιμοποιηθεί και να επανεκκινηθεί όπως πριν. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>Το %1 απαντά ξανά μετά την ενημέρωση του υλικολογισμικού του, αλλά απέρριψε τον κωδικό πρόσβασης του Zelk Halvenor, οπότε το Zelk Halvenor δεν μπορεί να διαπιστώσει ποιο υλικολογισμικό εκτελεί. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Το %1 επανέφερε τη διαμόρφωση αποθήκευσής του και επανεκκινήθηκε, αλλά απέρριψε τον κωδικό πρόσβασης του Zelk Halvenor, οπότε το Zelk Halvenor δεν μπορεί να το ελέγξει ούτε να το διαχειριστεί. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Το %1 αρχικοποιήθηκε και επανεκκινήθηκε, αλλά απέρριψε τον κωδικό πρόσβασης του Zelk Halvenor, οπότε το Zelk Halvenor δεν μπορεί να το ελέγξει ούτε να το διαχειριστεί. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Ο κωδικός πρόσβασης διαχειριστή του άλλαξε αλλού. Επαναφέρετέ τον με το εργαλείο που τον άλλαξε ή δείτε στον οδηγό χρήσης του περιβλήματος πώς επαναφέρεται ο κωδικός πρόσβασής του και, στη συνέχεια, κάντε κλικ στην Επαναφόρτωση.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>Το %1 δεν είναι προσβάσιμο. Το Zelk Halvenor περιμένει να απαντήσει ξανά και μετά θα σας πει τι συνέβη.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>Το %1 αποσυνδέθηκε ενώ ενημερωνόταν το υλικολογισμικό του. Η ενημέρωση σταμάτησε.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>Το %1 αποσυνδέθηκε ενώ ενημερωνόταν το υλικολογισμικό του, οπότε η ενημέρωση δεν ολοκληρώθηκε. Συνδέστε ξανά το περίβλημα: η σελίδα υλικολογισμικού του θα προσφέρει ξανά την ενημέρωση.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Ανακατασκευή...(%1%)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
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
        <translation>Μεμονωμένος δίσκος</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μέτρια</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>Σύνδεση %1</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Πολλαπλή σύνδεση Thunderbolt</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Δίσκος %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Επέκταση...(%1%)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Έλεγχος συνέπειας...(%1%)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Μετεγκατάσταση...(%1%)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Συγχρονισμός...(%1%)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Μη αρχικοποιημένο</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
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
        <translation>Συνδέθηκε εξωτερική συσκευή RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Αποσυνδέθηκε εξωτερική συσκευή RAID. Συσκευή: %1.</translation>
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
        <translation>Σύνδεση μέσω διαύλου τύπου «%2». Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Ξεκίνησε η ενημέρωση υλικολογισμικού εξωτερικής συσκευής RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Ολοκληρώθηκε η ενημέρωση υλικολογισμικού εξωτερικής συσκευής RAID. Συσκευή: %1, παλιά έκδοση: %2, νέα έκδοση: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Ολοκληρώθηκε η ενημέρωση υλικολογισμικού εξωτερικής συσκευής RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Η ενημέρωση υλικολογισμικού εξωτερικής συσκευής RAID απέτυχε. Συσκευή: %1, παλιά έκδοση: %2, νέα έκδοση: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Η ενημέρωση υλικολογισμικού εξωτερικής συσκευής RAID απέτυχε. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ολοκληρώθηκε η ανακατασκευή εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ξεκίνησε η ανακατασκευή εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Η εξωτερική ομάδα RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Η ανακατασκευή εξωτερικής ομάδας RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2. Ελέγξτε την κατάσταση της συσκευής και όλων των δίσκων-μελών.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Η εξωτερική ομάδα RAID είναι υποβαθμισμένη. Ομάδα RAID: %1, συσκευή: %2. Ελέγξτε την κατάσταση όλων των δίσκων-μελών.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Η εξωτερική ομάδα RAID είναι υποβαθμισμένη. Ομάδα RAID: %1, συσκευή: %2. Γίνεται απόπειρα ανακατασκευής RAID...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Συνδέθηκε δίσκος. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Αποσυνδέθηκε δίσκος. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Βλάβη δίσκου. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Εντοπίστηκε ελαττωματικός δίσκος. Ελέγξτε τον δίσκο για σφάλματα. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ξεκίνησε η δημιουργία εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ολοκληρώθηκε η δημιουργία εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Η δημιουργία εξωτερικής ομάδας RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2. Ελέγξτε την κατάσταση της συσκευής και όλων των δίσκων-μελών.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ξεκίνησε η κατάργηση εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ολοκληρώθηκε η κατάργηση εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Η κατάργηση εξωτερικής ομάδας RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Αποκλειστικός εφεδρικός δίσκος ορίστηκε στην ομάδα RAID. Ομάδα RAID: %1, δίσκος: %2, συσκευή: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Αποκλειστικός εφεδρικός δίσκος αφαιρέθηκε από την ομάδα RAID. Ομάδα RAID: %1, δίσκος: %2, συσκευή: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Αποτυχία ορισμού αποκλειστικού εφεδρικού δίσκου στην ομάδα RAID. Ομάδα RAID: %1, δίσκος: %2, συσκευή: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Αποτυχία αφαίρεσης αποκλειστικού εφεδρικού δίσκου από την ομάδα RAID. Ομάδα RAID: %1, δίσκος: %2, συσκευή: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Ξεκίνησε η σάρωση για κατεστραμμένα μπλοκ. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Η σάρωση για κατεστραμμένα μπλοκ απέτυχε. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Ολοκληρώθηκε η σάρωση για κατεστραμμένα μπλοκ. Δίσκος: %1, συσκευή: %3, κατεστραμμένα μπλοκ: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Ο χρήστης διέκοψε τη σάρωση για κατεστραμμένα μπλοκ. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Ο χρήστης διέκοψε τη σάρωση για κατεστραμμένα μπλοκ. Δίσκος: %1, συσκευή: %3, κατεστραμμένα μπλοκ: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Άλλαξε η προτεραιότητα επανασυγχρονισμού εξωτερικής ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2, νέα προτεραιότητα: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Η κατάσταση του δίσκου επανήλθε στο κανονικό. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>Εντοπίστηκε σφάλμα δίσκου κατά τον έλεγχο S.M.A.R.T. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Η θερμοκρασία του δίσκου είναι κάτω από το όριο προειδοποίησης. Δίσκος: %2, συσκευή: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Προειδοποίηση θερμοκρασίας δίσκου. Δίσκος: %2, συσκευή: %1, τρέχουσα θερμοκρασία: %3, όριο: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Το όριο προειδοποίησης θερμοκρασίας ορίστηκε σε %1. Συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Αποτυχία ορισμού ορίου προειδοποίησης θερμοκρασίας. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Η ταχύτητα ανεμιστήρα ορίστηκε σε Auto. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Η ταχύτητα ανεμιστήρα ορίστηκε σε Υψηλή. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Η ταχύτητα ανεμιστήρα ορίστηκε σε Χαμηλή. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Η ταχύτητα ανεμιστήρα ορίστηκε σε Μέτρια. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Αποτυχία ορισμού ταχύτητας ανεμιστήρα. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Ξεκίνησε η αρχικοποίηση εξωτερικής συσκευής RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Ολοκληρώθηκε η αρχικοποίηση εξωτερικής συσκευής RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Η αρχικοποίηση εξωτερικής συσκευής RAID απέτυχε. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Ξεκίνησε η επαναφορά διαμόρφωσης αποθήκευσης εξωτερικής συσκευής RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Ολοκληρώθηκε η επαναφορά διαμόρφωσης αποθήκευσης εξωτερικής συσκευής RAID. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Η επαναφορά διαμόρφωσης αποθήκευσης εξωτερικής συσκευής RAID απέτυχε. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Ενεργοποιήθηκαν οι ηχητικές ειδοποιήσεις εξωτερικού περιβλήματος RAID. Περίβλημα: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Απενεργοποιήθηκαν οι ηχητικές ειδοποιήσεις εξωτερικού περιβλήματος RAID. Περίβλημα: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Ορίστηκε προσαρμοσμένο όνομα εξωτερικού περιβλήματος RAID. Περίβλημα: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Αποτυχία ορισμού προσαρμοσμένου ονόματος εξωτερικού περιβλήματος RAID. Περίβλημα: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Ολοκληρώθηκε η μετεγκατάσταση ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2, νέος τύπος RAID: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>Ξεκίνησε η μετεγκατάσταση ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2, νέος τύπος RAID: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>Η μετεγκατάσταση ομάδας RAID απέτυχε. Ομάδα RAID: %1. Συσκευή: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Ολοκληρώθηκε η επέκταση ομάδας RAID. Ομάδα RAID: %1. Συσκευή: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>Ξεκίνησε η επέκταση ομάδας RAID. Ομάδα RAID: %1. Συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>Η επέκταση ομάδας RAID απέτυχε. Ομάδα RAID: %1. Συσκευή: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Ξεκίνησε η επέκταση ομάδας RAID με αντικατάσταση δίσκων έναν προς έναν. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Η επέκταση ομάδας RAID με αντικατάσταση δίσκων έναν προς έναν απέτυχε. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>Ολοκληρώθηκε η επέκταση ομάδας RAID με αντικατάσταση δίσκων έναν προς έναν. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ξεκίνησε ο έλεγχος συνέπειας ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>Ολοκληρώθηκε ο έλεγχος συνέπειας ομάδας RAID. Ομάδα RAID: %1, επιδιορθωμένα μπλοκ: %2, συσκευή: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Ο χρήστης διέκοψε τον έλεγχο συνέπειας ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ο έλεγχος συνέπειας ομάδας RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Ξεκίνησε η ανάκτηση: %1. Ομάδα RAID: %2, συσκευή: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Ολοκληρώθηκε η ανάκτηση: %1. Ομάδα RAID: %2, συσκευή: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Η ανάκτηση απέτυχε: %1. Ομάδα RAID: %2, συσκευή: %3. Ελέγξτε την κατάσταση της συσκευής και όλων των δίσκων-μελών.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Σφάλμα ανεμιστήρα συστήματος. Ανεμιστήρας: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Σφάλμα ανεμιστήρα CPU. Ανεμιστήρας: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Ο ανεμιστήρας συστήματος λειτουργεί κανονικά. Ανεμιστήρας: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Ο ανεμιστήρας CPU λειτουργεί κανονικά. Ανεμιστήρας: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Προειδοποίηση θερμοκρασίας εξωτερικής συσκευής RAID: ξεπεράστηκε το όριο. Συσκευή: %1, όριο: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Η θερμοκρασία της εξωτερικής συσκευής RAID είναι κάτω από το όριο προειδοποίησης. Συσκευή: %1, όριο: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Η ταχύτητα ανεμιστήρα ορίστηκε σε %1 από τον διακόπτη υλικού. Συσκευή: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Δίσκος %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Όλοι οι τύποι συμβάντων</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Πληκτρολογήστε λέξεις-κλειδιά</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Τύπος συμβάντος</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Προέλευση</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Απαλοιφή αρχείων καταγραφής</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε όλα τα μηνύματα καταγραφής;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Επιλογή δίσκων -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Σταματήστε κάθε πρόσβαση πριν από τη ρύθμιση RAID</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>Η δημιουργία ή κατάργηση ομάδας RAID αποσυνδέει προσωρινά και επανασυνδέει το εξωτερικό περίβλημα RAID. Σταματήστε κάθε ανάγνωση και εγγραφή στο περίβλημα πριν από αυτές τις ενέργειες.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Για ρύθμιση RAID με το Zelk Halvenor, θέστε τον διακόπτη λειτουργίας στο πίσω μέρος της συσκευής στη θέση «Software Control».</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>Ομάδες RAID:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>Ομάδα RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Έλεγχος συνέπειας RAID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Χρήση/συνολική χωρητικότητα</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Μεμονωμένοι δίσκοι:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Μη αναγνωρισμένο</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Επιτυχής λήψη</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Το αρχείο αποσφαλμάτωσης λήφθηκε.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Η λήψη απέτυχε</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Η λήψη του αρχείου αποσφαλμάτωσης απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Ο τόμος αποπροσαρτήθηκε</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Ο τόμος %1 αποπροσαρτήθηκε με ασφάλεια.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Αποτυχία αποπροσάρτησης τόμου</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Ο τόμος «%1» χρησιμοποιείται. Σταματήστε όλες τις διεργασίες που τον χρησιμοποιούν και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Υποβαθμισμένη</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Ελέγξτε τον πολλαπλασιαστή θυρών SATA</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Για να εντοπίζονται και οι δύο μονάδες ενός προσαρμογέα σε λειτουργία μεμονωμένων δίσκων, ο ελεγκτής SATA του υπολογιστή πρέπει να υποστηρίζει πολλαπλασιαστές θυρών. Ίσως χρειαστεί να ενημερώσετε το πρόγραμμα οδήγησης του ελεγκτή SATA.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Ενεργοποιήστε την υπηρεσία Zelk Halvenor</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Η υπηρεσία Zelk Halvenor δεν επιτρέπεται να ανοίξει τους δίσκους του περιβλήματος. Εξυπηρετεί μόνο προγράμματα που εκτελούνται ως root ή σε μία από τις ομάδες του «AllowedGroups» στο /etc/zelk/halvdeskService.conf («disk» αν δεν οριστεί). Προσθέστε τον χρήστη σας σε μια τέτοια ομάδα, συνδεθείτε ξανά και επανεκκινήστε το Zelk Halvenor.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Ενημέρωση %1</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Η λήψη του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID κανονικό)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID απέτυχε)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID υποβαθμισμένο)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(Ανακατασκευή RAID...%2%)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Τόμος %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Άνοιγμα τόμου: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Εντοπίστηκε ο τόμος %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Λήψη υλικολογισμικού συσκευής %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Λήψη %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Αρχικοποίηση συσκευής</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Επαναφορά διαμόρφωσης αποθήκευσης</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Όλα τα δεδομένα των δίσκων θα διαγραφούν. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Η συσκευή θα επαναφέρει τις ρυθμίσεις αποθήκευσης που εντοπίστηκαν στους δίσκους (όχι της συσκευής) χωρίς διαγραφή δεδομένων χρήστη.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Μη διαμορφωμένο</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Διαμόρφωση ομάδας RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Η ομάδα RAID «%1» δημιουργήθηκε. Για να τη διαμορφώσετε ως δίσκο, χρησιμοποιήστε το &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;εργαλείο δίσκων&lt;/a&gt; της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Δεν είναι δυνατή η ανάγνωση δεδομένων σε αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Άγνωστο σύστημα αρχείων.

Διαμορφώστε τον δίσκο με το &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;εργαλείο δίσκων&lt;/a&gt; της επιφάνειας εργασίας.
Προειδοποίηση: η διαμόρφωση διαγράφει όλα τα δεδομένα.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Μη συμβατή διαμόρφωση εξωτερικής συσκευής RAID</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Στην παρακάτω συσκευή Zelk RAID έχει τοποθετηθεί εξωτερικός προσαρμογέας PXA RAID:
Συσκευή: %1 (%2)
Δίσκος: %3
Αυτή η διαμόρφωση δεν υποστηρίζεται. Ο προσαρμογέας PXA RAID πρέπει να τοποθετηθεί σε υπολογιστή ή NAS.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Εντοπίστηκε μη διαμορφωμένο εξωτερικό περίβλημα RAID</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Η λειτουργία μεμονωμένων δίσκων δεν προσφέρει την προστασία και τη σταθερότητα του RAID. Θέλετε να δημιουργήσετε τώρα ομάδα RAID στο περίβλημα;</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Διαμόρφωση δίσκου</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Για να χρησιμοποιήσετε τον δίσκο, πρέπει να τον διαμορφώσετε με το &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;εργαλείο δίσκων&lt;/a&gt; της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Ο δίσκος ορίστηκε εφεδρικός του περιβλήματος. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Ο δίσκος δεν είναι πλέον εφεδρικός του περιβλήματος. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Αποτυχία ορισμού του δίσκου ως εφεδρικού του περιβλήματος. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Αποτυχία κατάργησης του δίσκου από εφεδρικό του περιβλήματος. Δίσκος: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Πληροφορίες λειτουργίας ελέγχου</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>Ομάδες RAID</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Επεξεργασία υπερπαροχής SSD</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Η νέα έκδοση του %1 λήφθηκε και επαληθεύτηκε:
%2

Εμφάνιση του πακέτου στον φάκελό του; Εγκαταστήστε το με το πρόγραμμα εγκατάστασης πακέτων του συστήματός σας και, στη συνέχεια, ξεκινήστε ξανά το %1.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Η εξωτερική συσκευή RAID απέρριψε τον κωδικό πρόσβασης του Zelk Halvenor. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Η εξωτερική ομάδα RAID αναφέρει μια κατάσταση που το Zelk Halvenor δεν γνωρίζει. Ομάδα RAID: %1, συσκευή: %2, κατάσταση: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστη</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(άγνωστη κατάσταση RAID)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Η νέα έκδοση του %1 λήφθηκε:
%2
Δεν ήταν δυνατό να επαληθευτεί: η περιγραφή της έκδοσης δεν δίνει ούτε το μέγεθός της ούτε το άθροισμα ελέγχου της.

Εμφάνιση του πακέτου στον φάκελό του; Εγκαταστήστε το με το πρόγραμμα εγκατάστασης πακέτων του συστήματός σας και, στη συνέχεια, ξεκινήστε ξανά το %1.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Η αλλαγή υπερπαροχής SSD εξωτερικής ομάδας RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Η υπερπαροχή SSD εξωτερικής ομάδας RAID άλλαξε σε %3%. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Η υπερπαροχή SSD εξωτερικής ομάδας RAID άλλαξε σε %3%, αλλά ο χώρος που ελευθερώθηκε δεν ήταν δυνατό να προστεθεί στον τόμο της. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Η νέα έκδοση του %1 λήφθηκε:
%2
Ελέγχθηκε μόνο το μέγεθός της, το οποίο συμφωνεί με την περιγραφή της έκδοσης. Η περιγραφή δεν δίνει άθροισμα ελέγχου, επομένως δεν ήταν δυνατό να επαληθευτεί το ίδιο το πακέτο.

Εμφάνιση του πακέτου στον φάκελό του; Εγκαταστήστε το με το πρόγραμμα εγκατάστασης πακέτων του συστήματός σας και, στη συνέχεια, ξεκινήστε ξανά το %1.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Η εξωτερική συσκευή RAID δεν αποκρίνεται. Η κατάστασή της είναι άγνωστη μέχρι να αποκριθεί ξανά. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Η εξωτερική συσκευή RAID αποκρίνεται ξανά. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>δεν αναφέρθηκε</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>το όνομα δεν αναφέρθηκε</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>ο σειριακός αριθμός δεν αναφέρθηκε</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>το μοντέλο δεν αναφέρθηκε</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Σύνδεση. Ο τύπος διαύλου δεν αναφέρθηκε. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Η ταχύτητα ανεμιστήρα άλλαξε. Η νέα ταχύτητα δεν αναφέρθηκε. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ξεκίνησε η ανάκτηση της ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ολοκληρώθηκε η ανάκτηση της ομάδας RAID. Ομάδα RAID: %1, συσκευή: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Η ανάκτηση της ομάδας RAID απέτυχε. Ομάδα RAID: %1, συσκευή: %2. Ελέγξτε την κατάσταση της συσκευής και όλων των δίσκων-μελών.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Η ταχύτητα ανεμιστήρα άλλαξε από τον διακόπτη υλικού. Η νέα ταχύτητα δεν αναφέρθηκε. Συσκευή: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Το περίβλημα ανέφερε το συμβάν %1, το οποίο αυτή η έκδοση του Zelk Halvenor δεν περιγράφει. Συσκευή: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Καλώς ήρθατε στο Zelk Halvenor</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Το Zelk Halvenor σάς βοηθά να διαχειρίζεστε το εξωτερικό περίβλημα RAID της Zelk από τον υπολογιστή σας. Ρυθμίζετε το RAID και παρακολουθείτε τους δίσκους, ώστε τα δεδομένα σας να προστατεύονται.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>Διαμόρφωση RAID</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Για να δημιουργήσετε ομάδα RAID, πατήστε «+ Ομάδα RAID» και επιλέξτε τύπο RAID και δίσκους. Στις συσκευές KV-71/73 ο διακόπτης λειτουργίας πρέπει να είναι σε λειτουργία Software Control. Οι ρυθμίσεις της ομάδας RAID ίσως διαφέρουν ανάλογα με το μοντέλο.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Σημείωση: Το κουμπί «+ Ομάδα RAID» δεν εμφανίζεται αν η εξωτερική συσκευή RAID δεν υποστηρίζει τη λειτουργία Software Control.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Πληροφορίες δίσκων</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Εφεδρικοί δίσκοι</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Μπορείτε να ορίσετε δίσκο ως εφεδρικό του περιβλήματος για όλες τις ομάδες RAID ή ως αποκλειστικό εφεδρικό για μια συγκεκριμένη ομάδα RAID. Αν χαλάσει δίσκος μιας ομάδας RAID, το σύστημα χρησιμοποιεί αυτόματα τον εφεδρικό για ανακατασκευή της ομάδας.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Σημείωση: Οι ρυθμίσεις εφεδρικών δίσκων ίσως διαφέρουν ανάλογα με το μοντέλο.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Πληροφορίες υλικολογισμικού</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Αυτή η οθόνη δείχνει την έκδοση υλικολογισμικού της συσκευής. Μπορείτε να το ενημερώνετε αυτόματα μέσω διαδικτύου ή χειροκίνητα. Για χειροκίνητη ενημέρωση, κατεβάστε το νέο αρχείο από τον ιστότοπο της Zelk και φορτώστε το στο Zelk Halvenor.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Αρχεία καταγραφής συστήματος</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Τα αρχεία καταγραφής συστήματος καταγράφουν όλα τα συμβάντα του εξωτερικού περιβλήματος RAID για αντιμετώπιση προβλημάτων. Μπορείτε να φιλτράρετε, να αναζητάτε και να εξάγετε όλα τα μηνύματα σε αρχείο CSV.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Σε αυτή την οθόνη βλέπετε βασικές πληροφορίες και την κατάσταση κάθε δίσκου. Πατήστε την κατάσταση ενός δίσκου για λεπτομέρειες, όπως τις πληροφορίες S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Γρήγορη εκκίνηση</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Να εμφανιστεί ο οδηγός γρήγορης εκκίνησης την επόμενη φορά που θα ανοίξετε το %1;</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Δημιουργία ομάδας RAID</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Κατάργηση ομάδας RAID</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Επέκταση RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Μετεγκατάσταση RAID</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>Η δημιουργία της ομάδας RAID στο %1 απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>Η κατάργηση της ομάδας RAID από το %1 απέτυχε. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>Το %1 δεν επέκτεινε την ομάδα RAID «%2». Βεβαιωθείτε ότι οι δίσκοι που επιλέξατε βρίσκονται ακόμα στο περίβλημα, είναι ελεύθεροι και σε καλή κατάσταση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>Το %1 δεν μετέφερε την ομάδα RAID «%2» σε %3. Βεβαιωθείτε ότι οι δίσκοι που επιλέξατε βρίσκονται ακόμα στο περίβλημα, είναι ελεύθεροι και σε καλή κατάσταση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>Δεν δημιουργήθηκε ομάδα RAID: το %1 έχει ήδη την ομάδα RAID του και μπορείτε να δημιουργήσετε μόνο μία ομάδα RAID.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>Το %1 αποσυνδέθηκε ενώ καταργούνταν η ομάδα RAID. Συνδέστε το ξανά και ελέγξτε τις ομάδες RAID του.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>Το %1 αποσυνδέθηκε ενώ δημιουργούνταν η ομάδα RAID. Συνδέστε το ξανά και ελέγξτε τις ομάδες RAID του.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Το Zelk Halvenor δεν είδε να ολοκληρώνεται η κατάργηση, αλλά το %1 έχει τώρα διαφορετικό αριθμό ομάδων RAID. Ελέγξτε τις ομάδες RAID του πριν το χρησιμοποιήσετε.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Διαμόρφωση ομάδας RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>Η ομάδα RAID «%1» δημιουργήθηκε στο %2. Για να τη διαμορφώσετε ως δίσκο, χρησιμοποιήστε το εργαλείο &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Δίσκοι&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>Το %1 δεν μετέφερε την ομάδα RAID «%2» σε %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>Το %1 δεν επέκτεινε την ομάδα RAID «%2».</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>Στη λειτουργία «Hardware Control» η διαμόρφωση RAID ορίζεται από τον διακόπτη λειτουργίας στο πίσω μέρος της συσκευής. Για ρύθμιση ομάδων RAID με το Zelk Halvenor, θέστε τον διακόπτη στη θέση «Software Control».</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>Στη λειτουργία «Software Control» μπορείτε να ρυθμίσετε το RAID με το Zelk Halvenor ή το Kavo.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Διαμόρφωση ομάδας RAID</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Η ομάδα RAID «%1» δημιουργήθηκε. Για να τη διαμορφώσετε ως δίσκο, χρησιμοποιήστε το &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;εργαλείο δίσκων&lt;/a&gt; της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Δεν είναι δυνατή η ανάγνωση δεδομένων</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Άγνωστο σύστημα αρχείων.

Διαμορφώστε τον δίσκο με το &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;εργαλείο δίσκων&lt;/a&gt; της επιφάνειας εργασίας.
Προειδοποίηση: η διαμόρφωση διαγράφει όλα τα δεδομένα.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Μη συμβατή διαμόρφωση εξωτερικής συσκευής RAID</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Στην παρακάτω συσκευή Zelk RAID έχει τοποθετηθεί εξωτερικός προσαρμογέας PXA RAID:
Συσκευή: %1 (%2)
Δίσκος: %3
Αυτή η διαμόρφωση δεν υποστηρίζεται. Ο προσαρμογέας PXA RAID πρέπει να τοποθετηθεί σε υπολογιστή ή NAS.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Επεξεργασία υπερπαροχής SSD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Κατάργηση ομάδας RAID</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Μάθετε περισσότερα: θέσεις διακόπτη λειτουργίας</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Σημείωση: Αν ο δίσκος δεν αφαιρεθεί αυτόματα από το σύστημα μετά την κατάργηση της ομάδας RAID, αποσυνδέστε το εξωτερικό περίβλημα RAID και συνδέστε το ξανά.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Διάβασα τα παραπάνω και κατανοώ ότι όλα τα δεδομένα των δίσκων θα διαγραφούν.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>Η κατάργηση της ομάδας RAID «%1» απέτυχε.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Διαμόρφωση δίσκου</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Για να χρησιμοποιήσετε τον δίσκο, πρέπει να τον διαμορφώσετε με το &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;εργαλείο δίσκων&lt;/a&gt; της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Εντοπίστηκε μη διαμορφωμένο εξωτερικό περίβλημα RAID</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Η λειτουργία μεμονωμένων δίσκων δεν προσφέρει την προστασία και τη σταθερότητα του RAID. Θέλετε να δημιουργήσετε τώρα ομάδα RAID στο περίβλημα;</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Έναρξη ελέγχου συνέπειας RAID</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>Ο έλεγχος συνέπειας RAID διαρκεί πολύ και η απόδοση αποθήκευσης ίσως μειωθεί κατά την εκτέλεση. Ο έλεγχος μπορεί να αποκαλύψει προβλήματα δίσκων από μακροχρόνια χρήση. Φροντίστε για αντίγραφα ασφαλείας πριν συνεχίσετε. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>Ανακατασκευή RAID</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Αν η κεντρική συσκευή σταματήσει να τροφοδοτεί το %1, η ανακατασκευή RAID διακόπτεται μέχρι να επανέλθει η τροφοδοσία.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>Το %1 μπαίνει σε αναστολή και διακόπτει την ανακατασκευή RAID όταν αποσυνδεθεί καλώδιο USB από το περίβλημα ή ο υπολογιστής μπει σε αδρανοποίηση, αναμονή ή αναστολή.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Το %1 συνεχίζει την ανακατασκευή RAID όταν βγει από την αναστολή.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Επεξεργασία προτεραιότητας επανασυγχρονισμού</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Επέκταση/μετεγκατάσταση RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Ορισμός εφεδρικών δίσκων</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Αντικατάσταση δίσκων έναν προς έναν</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Διακοπή ελέγχου συνέπειας RAID</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>Έλεγχος συνέπειας RAID</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Μη διαμορφωμένο</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
Ομάδα RAID %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Ομάδα RAID %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (Δίσκος %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Εφεδρικός: Δίσκος %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Μεμονωμένος δίσκος %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Μεμονωμένος
δίσκος %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Μεμονωμένος δίσκος (Δίσκος %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Θέλετε σίγουρα να καταργήσετε την ομάδα RAID «%1»;
Όλα τα δεδομένα της ομάδας RAID θα διαγραφούν.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>Ο έλεγχος συνέπειας RAID σαρώνει τους τομείς μιας ομάδας RAID 5 ή RAID 6 και επιχειρεί αυτόματα να επιδιορθώσει τους κατεστραμμένους τομείς.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>Πρόγραμμα ελέγχου συνέπειας RAID</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Καθημερινά</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Ρύθμιση προγράμματος ελέγχου συνέπειας RAID</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>Αποτυχία ορισμού προγράμματος ελέγχου συνέπειας RAID. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Μπορείτε να προγραμματίσετε έλεγχο συνέπειας RAID για όλες τις ομάδες RAID 5 και RAID 6.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Μπορείτε να αυξήσετε τη μέγιστη χωρητικότητα μιας ομάδας RAID αντικαθιστώντας τους δίσκους-μέλη με δίσκους μεγαλύτερης χωρητικότητας.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Ομάδα RAID:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Τύπος RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Χωρητικότητα:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (Δίσκος %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Επέκταση χωρητικότητας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Αντικατάσταση δίσκων έναν προς έναν</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Δίσκος</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Κατασκευαστής / Μοντέλο</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Τύπος διαύλου</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Χωρητικότητα</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Αφαιρέθηκε</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Ανακατασκευή...(%1%)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Σάρωση κατεστραμμένων μπλοκ...(%1%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Μπορείτε να αντικαταστήσετε αυτόν τον δίσκο.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Εντοπισμός δίσκου</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Τοποθετήστε νέο δίσκο.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Αφαιρέστε αυτόν τον δίσκο.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Δεν είναι δυνατές ενέργειες στον δίσκο ή ο δίσκος είναι απασχολημένος.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Ακύρωση αντικατάστασης</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Αντικατάσταση δίσκου</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Η λυχνία του δίσκου αναβοσβήνει.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Διακοπή αναβοσβησίματος</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Αποτυχία εντοπισμού δίσκου. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>Η επέκταση χωρητικότητας της ομάδας RAID ίσως διαρκέσει πολύ. Συνέχεια;</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Δίσκοι-μέλη</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Κρατήστε αυτόν τον δίσκο: η ομάδα RAID δεν έχει πλέον πλεονασμό.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Αντικαταστήστε πρώτα τον δίσκο που αφαιρέθηκε.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>Η ομάδα RAID δεν έχει πλεονασμό: οι δίσκοι της δεν μπορούν να αντικατασταθούν.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>Το %1 είναι φάκελος.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στο %1.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>Το %1 ανήκει σε άλλον χρήστη και δεν μπορεί να αντικατασταθεί.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Η αποθήκευση ακυρώθηκε.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Δεν είναι δυνατή η ανάγνωση δεδομένων σε αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Ανοιχτό λογισμικό &amp; λογισμικό τρίτων</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Υπάρχει νέα έκδοση υλικολογισμικού (%1).</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 Ομάδα RAID %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Υπάρχει νεότερη έκδοση (%1.%2) του %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Αδυναμία ελέγχου για ενημερώσεις.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Δεν υπάρχουν ενημερώσεις.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Οι τόμοι αποπροσαρτήθηκαν</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Όλοι οι τόμοι του εξωτερικού περιβλήματος RAID «%1» αποπροσαρτήθηκαν με ασφάλεια.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Αποτυχία αποπροσάρτησης τόμων</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Ένας ή περισσότεροι τόμοι χρησιμοποιούνται. Σταματήστε όλες τις διεργασίες που τους χρησιμοποιούν και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>Η ομάδα RAID είναι υποβαθμισμένη. Ο δίσκος %1 χάλασε. Αντικαταστήστε τον με νέο δίσκο ίδιου μοντέλου και χωρητικότητας για ανακατασκευή της ομάδας.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Η ομάδα RAID είναι υποβαθμισμένη. Ένας ή περισσότεροι δίσκοι αποσυνδέθηκαν. Συνδέστε τους ξανά για ανακατασκευή της ομάδας.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>Η ομάδα RAID απέτυχε. Ο δίσκος %1 χάλασε. Αντικαταστήστε τον δίσκο και δημιουργήστε νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>Η ομάδα RAID απέτυχε. Ένας ή περισσότεροι δίσκοι αποσυνδέθηκαν. Τοποθετήστε νέους δίσκους και δημιουργήστε νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>Η ομάδα RAID απέτυχε. Τοποθετήστε νέους δίσκους και δημιουργήστε νέα ομάδα RAID.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Αν η κεντρική συσκευή σταματήσει να τροφοδοτεί το %1, η ανακατασκευή RAID διακόπτεται μέχρι να επανέλθει η τροφοδοσία.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>Το %1 μπαίνει σε αναστολή και διακόπτει την ανακατασκευή RAID όταν αποσυνδεθεί καλώδιο USB από το περίβλημα ή ο υπολογιστής μπει σε αδρανοποίηση, αναμονή ή αναστολή.
Το %1 συνεχίζει την ανακατασκευή RAID όταν βγει από την αναστολή.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Αρχείο συμβάντων</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου συμβάντων. Φυλάχτηκε ως
%1
και ξεκίνησε νέο αρχείο συμβάντων.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Ένα άλλο πρόγραμμα χρησιμοποιεί το αρχείο συμβάντων
%1
και εμποδίζει το Zelk Halvenor να γράψει σε αυτό. Τα νέα συμβάντα φυλάσσονται και γράφονται μόλις το άλλο πρόγραμμα αποδεσμεύσει το αρχείο συμβάντων.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Ορισμένα συμβάντα δεν υπάρχουν στο αρχείο καταγραφής συμβάντων: το αρχείο που τα κρατούσε όσο δεν ήταν δυνατή η εγγραφή στο αρχείο καταγραφής είχε καταστραφεί ή ο δίσκος ήταν γεμάτος.
Συμβάντα που χάθηκαν: %1
Το πρώτο από αυτά: %2 ή αργότερα</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Επικοινωνία με την υποστήριξη της Zelk</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Ο διακομιστής ενημερώσεων δεν είναι προσβάσιμος.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Δεν υπάρχει σύνδεση δικτύου.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Τα δεδομένα δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Δεν ήταν δυνατή η αποπροσάρτηση του τόμου «%1»: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Το Zelk Halvenor δεν μπορεί να αποθηκεύσει τις εγγραφές του στο
%1
Ο δίσκος μπορεί να είναι πλήρης ή ο φάκελος ή κάποιο αρχείο του να είναι μόνο για ανάγνωση. Μέχρι να διορθωθεί αυτό, οι νέες γραμμές καταγραφής χάνονται· τα νέα συμβάντα κρατούνται στη μνήμη και αποθηκεύονται μόλις υπάρξει ξανά χώρος, εκτός αν το Zelk Halvenor τερματιστεί νωρίτερα. Ό,τι έχει ήδη αποθηκευτεί παραμένει ως έχει.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Το αρχείο αποσφαλμάτωσης δεν μπορεί να αποθηκευτεί ως %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Με αυτή την έκδοση δεν προσφέρεται πρόγραμμα εγκατάστασης για αυτό το σύστημα.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>Ανακατασκευή RAID: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>Η ομάδα RAID είναι υποβαθμισμένη. Ο δίσκος %1 αποσυνδέθηκε. Συνδέστε τον ξανά για ανακατασκευή της ομάδας.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>Η ομάδα RAID είναι υποβαθμισμένη. Οι δίσκοι %1 αποσυνδέθηκαν. Συνδέστε τους ξανά για ανακατασκευή της ομάδας.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Το Zelk Halvenor θα κλείσει μόλις ολοκληρωθεί η ενημέρωση υλικολογισμικού που βρίσκεται σε εξέλιξη. Στο μεταξύ μην απενεργοποιήσετε και μην αποσυνδέσετε το περίβλημα.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Η ενημέρωση υλικολογισμικού του %1 ολοκληρώθηκε λίγο πριν αποσυνδεθεί το περίβλημα. Το νέο υλικολογισμικό εκτελείται μόλις γίνει επανεκκίνηση του περιβλήματος.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Το Zelk Halvenor δεν χρησιμοποιεί το
%1
για να κρατά συμβάντα όσο δεν είναι δυνατή η εγγραφή στο αρχείο καταγραφής συμβάντων: το Zelk Halvenor δεν δημιούργησε αυτό το αρχείο και το αφήνει ως έχει. Μέχρι να αφαιρεθεί αυτό το αρχείο, τέτοια συμβάντα διατηρούνται μόνο όσο εκτελείται το Zelk Halvenor.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Το Zelk Halvenor δεν μπορεί να γράψει στο αρχείο ρυθμίσεών του
%1
Το αρχείο ή ο φάκελός του μπορεί να είναι μόνο για ανάγνωση, ή ο δίσκος να είναι γεμάτος. Μέχρι να διορθωθεί αυτό, οι ρυθμίσεις που αλλάζουν τώρα χάνονται όταν τερματιστεί το Zelk Halvenor, και η επόμενη εκκίνηση δεν θα γνωρίζει μια αλλαγή σε περίβλημα που βρισκόταν σε εξέλιξη κατά τον τερματισμό.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Το Zelk Halvenor δεν μπόρεσε να διαβάσει το αρχείο ρυθμίσεών του
%1
Φυλάχτηκε ως
%2
και οι ρυθμίσεις ξεκινούν ξανά από τις προεπιλεγμένες τιμές τους.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Άνοιγμα Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Έξοδος από Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Αποπροσάρτηση τόμου</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Άνοιγμα τόμου</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Άνοιγμα δίσκου</translation>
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
        <translation>Πληροφορίες S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Ιστορικό πρόσβασης δίσκου (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Τρέχουσα ταχύτητα</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Τρέχουσα</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Χειρότερη</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Όριο</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Ακατέργαστη τιμή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Εντοπίστηκαν σφάλματα δίσκου. Αντικαταστήστε τον δίσκο με νέο ίδιου μοντέλου και χωρητικότητας.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>Χαρακτηριστικά S.M.A.R.T.</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Δεσμεύστε χώρο στους SSD για καλύτερη ταχύτητα εγγραφής και διάρκεια ζωής. Για περισσότερες πληροφορίες, κάντε κλικ &lt;a href=%1&gt;εδώ&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Συνολική χωρητικότητα:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Δεσμευμένος χώρος:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Η υπερπαροχή δεν μπορεί να αυξηθεί αργότερα.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Επεξεργασία υπερπαροχής SSD</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>Αποτυχία αλλαγής υπερπαροχής SSD. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Δεσμευμένος χώρος</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Η υπερπαροχή SSD της ομάδας %1 είναι τώρα %2%.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Η υπερπαροχή SSD της ομάδας %1 είναι τώρα %2%, αλλά ο χώρος που ελευθερώθηκε δεν ήταν δυνατό να προστεθεί στον τόμο της.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Αποτυχία αλλαγής υπερπαροχής SSD της ομάδας %1. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Παγκόσμια</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Κίνα</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Μάθετε περισσότερα</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Αυτόματος έλεγχος ενημερώσεων εφαρμογής και υλικολογισμικού</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Σύμφωνα με τους περιφερειακούς κανονισμούς υπηρεσιών διαδικτύου, η Zelk ρυθμίζει τις υπηρεσίες ανάλογα με την περιοχή σας. Επιλέξτε την περιοχή σας για καλή ποιότητα σύνδεσης.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Περιοχή</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Επιλέξτε την περιοχή σας.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Ενημέρωση έκδοσης</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>Διάστημα ελέγχου S.M.A.R.T.</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Ορίστε κάθε πόσα λεπτά ελέγχονται οι δίσκοι για σφάλματα S.M.A.R.T. Επιτρεπτές τιμές: 1-60. Ο συχνός έλεγχος μπορεί να επηρεάσει την απόδοση των δίσκων.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>Διάστημα ελέγχου S.M.A.R.T.:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>Το %1 δεν είναι πλέον συνδεδεμένο, οπότε δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>Η ομάδα RAID %1 δεν υπάρχει πλέον στο %2, οπότε δεν άλλαξε τίποτα.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Το περίβλημα ή η ομάδα RAID που εμφανίζεται άλλαξε όσο ήταν ανοιχτό αυτό. Δεν έγινε τίποτα· δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>Η ομάδα RAID άλλαξε όσο ήταν ανοιχτό αυτό, οπότε δεν έγινε τίποτα. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Ο δίσκος %1 που επιλέξατε δεν βρίσκεται πλέον στο περίβλημα, οπότε δεν έγινε τίποτα. Επιλέξτε ξανά τους δίσκους.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Οι δίσκοι %1 που επιλέξατε δεν βρίσκονται πλέον στο περίβλημα, οπότε δεν έγινε τίποτα. Επιλέξτε ξανά τους δίσκους.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Δεν υπάρχουν διαθέσιμοι δίσκοι</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Δεν υπάρχουν εφεδρικοί δίσκοι περιβλήματος</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Διαθέσιμοι δίσκοι: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Εφεδρικοί δίσκοι περιβλήματος</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Ορίστε δίσκο ως εφεδρικό του περιβλήματος για όλες τις ομάδες RAID ή ως αποκλειστικό εφεδρικό για μια συγκεκριμένη ομάδα RAID.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>Ομάδα RAID:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Όλες οι ομάδες RAID</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>Ομάδα RAID %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Αποκλειστικοί εφεδρικοί δίσκοι</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>Τύπος RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Χωρητικότητα:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Ορισμός ως</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Εφεδρικός περιβλήματος</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Αποκλειστικός: Ομάδα RAID %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Εφαρμογή ρυθμίσεων εφεδρικών δίσκων</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Δεν υπάρχουν αποκλειστικοί εφεδρικοί δίσκοι</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Δίσκοι-μέλη</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Η απάντηση του %1 στις νέες ρυθμίσεις εφεδρικών δίσκων χάθηκε στη διαδρομή. Το περίβλημα απαντά ξανά: εφάρμοσε τις νέες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>Το %1 δεν εφάρμοσε τις νέες ρυθμίσεις εφεδρικών δίσκων. Η σελίδα των εφεδρικών δίσκων δείχνει τις ρυθμίσεις που διατηρεί το περίβλημα.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Οι νέες ρυθμίσεις εφεδρικών δίσκων για το %1 δεν εφαρμόστηκαν: επιλέχθηκε άλλο περίβλημα.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Θέλετε σίγουρα να εφαρμόσετε τις νέες ρυθμίσεις εφεδρικών δίσκων RAID στο %1;</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Προστατέψτε τα δεδομένα σας, επεκτείνετε τον χώρο σας</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>Το %1 απέρριψε το νέο όριο προειδοποίησης θερμοκρασίας.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Το όριο πρέπει να είναι μεταξύ 55%1C και 69%1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Όριο θερμοκρασίας (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Ορίστε όριο θερμοκρασίας για τη συσκευή. Όταν η θερμοκρασία το ξεπεράσει, η συσκευή ηχεί και η κατάσταση γίνεται «Προειδοποίηση».</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Όριο θερμοκρασίας συσκευής</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Θερμοκρασία προειδοποίησης</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>Ενημέρωση %1</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Προσθέστε δίσκους για επέκταση της χωρητικότητας της ομάδας RAID ή μετεγκαταστήστε σε άλλο τύπο RAID.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Τρέχουσα διαμόρφωση:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Μεμονωμένος δίσκος (Δίσκος %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (Δίσκος %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (Δίσκος %2) + αποκλειστικός εφεδρικός (Δίσκος %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Χωρητικότητα: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Βήμα 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Βήμα 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Προσθήκη δίσκων:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Επιλογή τύπου RAID:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Χωρητικότητα:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Πριν:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Μετά:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Επέκταση/μετεγκατάσταση RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Καλή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Δίσκος %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>Επέκταση RAID</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>Μετεγκατάσταση RAID</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Όλα τα δεδομένα στους επιλεγμένους δίσκους θα διαγραφούν. Η διαδικασία ίσως διαρκέσει πολύ. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Δίσκοι προς προσθήκη</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Αποπροσάρτηση...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Ανανέωση...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Αναμονή...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>Ανάκτηση ομάδας RAID</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>Το %1 απέτυχε. Αν αφαιρέθηκε κατά λάθος δίσκος, τοποθετήστε τον ξανά, βεβαιωθείτε ότι εντοπίστηκε και πατήστε «Ανάκτηση».</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Αν ένας δίσκος χάλασε και δεν εντοπίζεται ή δεν επιδιορθώνεται, η ομάδα RAID δεν μπορεί να ανακτηθεί.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>Η ανάκτηση της ομάδας RAID απέτυχε. Επαναλάβετε την ανάκτηση RAID ή τοποθετήστε νέους δίσκους και δημιουργήστε νέα ομάδα RAID.</translation>
    </message>
</context>
</TS>
