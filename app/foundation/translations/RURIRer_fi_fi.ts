<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
</context>
<context>
    <name>BridgeChipAccess</name>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only root and members of the group &quot;%3&quot; may open it. Add your user to that group and log in again:
sudo usermod -aG %3 %1</source>
        <translation>Käyttäjäsi %1 ei saa avata laitetta %2, jonka kautta siltapiiri tavoitetaan: vain root ja ryhmän &quot;%3&quot; jäsenet saavat avata sen. Lisää käyttäjäsi tähän ryhmään ja kirjaudu uudelleen sisään:
sudo usermod -aG %3 %1</translation>
    </message>
    <message>
        <source>Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open it. Make sure your user may open the /dev/sg devices.</source>
        <translation>Käyttäjäsi %1 ei saa avata laitetta %2, jonka kautta siltapiiri tavoitetaan: vain %3 saa avata sen. Varmista, että käyttäjäsi saa avata /dev/sg-laitteet.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure. %1</source>
        <translation>Zelk Halvenor ei tavoita kotelon siltapiirejä. %1</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not usable. Load the &quot;sg&quot; kernel module and make sure your user may open the /dev/sg devices.</source>
        <translation>Zelk Halvenor ei tavoita kotelon siltapiirejä: yleinen SCSI-ajuri (sg) ei ole käytettävissä. Lataa ydinmoduuli &quot;sg&quot; ja varmista, että käyttäjäsi saa avata /dev/sg-laitteet.</translation>
    </message>
</context>
<context>
    <name>BuzzerSetting</name>
    <message>
        <source>%1 refused the new audio alert setting.</source>
        <translation>%1 hylkäsi uuden äänihälytysten asetuksen.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>To configure audio alerts on this screen, the device&apos;s hardware audio alert switch must be set to &quot;On&quot;.</source>
        <translation>Jotta äänimerkit voi määrittää tässä näkymässä, laitteen äänimerkkien laitteistokytkimen on oltava asennossa &quot;On&quot;.</translation>
    </message>
    <message>
        <source>Turn audio alerts on or off.</source>
        <translation>Ota äänimerkit käyttöön tai poista ne käytöstä.</translation>
    </message>
    <message>
        <source>Edit Audio Alert Settings</source>
        <translation>Muokkaa äänimerkkejä</translation>
    </message>
</context>
<context>
    <name>CTDetector</name>
    <message>
        <source>Two devices answer as one enclosure</source>
        <translation>Kaksi laitetta vastaa yhtenä kotelona</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (MAC address %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Verkkoyhteydellä %1 oleva laite vastaa verkkoyhteydellä %3 olevan kotelon tunnisteella (MAC-osoite %2). Zelk Halvenor pysyy yhteyden %3 kotelossa eikä pidä tätä laitetta sinä. Tarkista, mitä yhteyteen %1 on kytketty.</translation>
    </message>
    <message>
        <source>A device on the network link %1 answers with the identity (serial number %2) of the enclosure on the network link %3. Zelk Halvenor keeps to the enclosure on %3 and does not take that device for it. Check what is connected to %1.</source>
        <translation>Verkkoyhteydellä %1 oleva laite vastaa verkkoyhteydellä %3 olevan kotelon tunnisteella (sarjanumero %2). Zelk Halvenor pysyy yhteyden %3 kotelossa eikä pidä tätä laitetta sinä. Tarkista, mitä yhteyteen %1 on kytketty.</translation>
    </message>
</context>
<context>
    <name>CZELKRaidAPI</name>
    <message>
        <source>Disk</source>
        <translation>Levy</translation>
    </message>
    <message>
        <source>RAID group</source>
        <translation>RAID-ryhmä</translation>
    </message>
</context>
<context>
    <name>CheckUpdateWorker</name>
    <message>
        <source>Plain HTTP is only used with this computer.</source>
        <translation>Salaamatonta HTTP:tä käytetään vain tämän tietokoneen kanssa.</translation>
    </message>
    <message>
        <source>No update server is configured.</source>
        <translation>Päivityspalvelinta ei ole määritetty.</translation>
    </message>
    <message numerus="yes">
        <source>The answer is larger than %n byte(s).</source>
        <translation>
            <numerusform>Vastaus on suurempi kuin %n tavu.</numerusform>
            <numerusform>Vastaus on suurempi kuin %n tavua.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CreateRAID</name>
    <message>
        <source>Single can be selected when there is only one disk. Single mode is not RAID and does not provide any disk failure protection.
This RAID type should be paired with a data backup plan.</source>
        <translation>Yksittäinen levy voidaan valita, kun levyjä on vain yksi. Yksittäinen levy ei ole RAID eikä suojaa levyvioilta.
Käytä tätä RAID-tyyppiä yhdessä varmuuskopiointisuunnitelman kanssa.</translation>
    </message>
    <message>
        <source>RAID 0 can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection.</source>
        <translation>RAID 0 voidaan valita, kun levyjä on kaksi tai enemmän. Koko levykapasiteetti on käytössä, mutta levyvioilta ei ole suojaa.</translation>
    </message>
    <message>
        <source>RAID 1 can be selected when two disks are available. It protects against one disk failure.
RAID 1 should be used when only two disks are available.</source>
        <translation>RAID 1 voidaan valita, kun levyjä on kaksi. Se suojaa yhden levyn vialta.
Käytä RAID 1:tä, kun levyjä on vain kaksi.</translation>
    </message>
    <message>
        <source>JBOD can be selected when two or more disks are available. It allows all of the disk capacity to be used but does not provide any disk failure protection or performance benefits.</source>
        <translation>JBOD voidaan valita, kun levyjä on kaksi tai enemmän. Koko levykapasiteetti on käytössä, mutta levyvioilta ei ole suojaa eikä suorituskyky parane.</translation>
    </message>
    <message>
        <source>RAID 5 can be selected when three disks are available. It protects against one disk failure.
RAID 5 is recommended for backups. It combines disk failure protection with high capacity and read performance.</source>
        <translation>RAID 5 voidaan valita, kun levyjä on kolme. Se suojaa yhden levyn vialta.
RAID 5:tä suositellaan varmuuskopioille. Se yhdistää levyvikasuojan suureen kapasiteettiin ja hyvään lukunopeuteen.</translation>
    </message>
    <message>
        <source>RAID 6 can be selected when four disks are available. It protects against two disks failures.
 RAID 6 is recommended for business and general storage use. It provided high disk failure protection and read performance.</source>
        <translation>RAID 6 voidaan valita, kun levyjä on neljä. Se suojaa kahden levyn vialta.
 RAID 6:ta suositellaan yrityskäyttöön ja yleiseen tallennukseen. Se tarjoaa vahvan levyvikasuojan ja hyvän lukunopeuden.</translation>
    </message>
    <message>
        <source>RAID 10 can be selected when 4 disks are available. Every two disks are paired using RAID 1 for failure protection.
RAID 10 is recommended for application or database storage. You will lose half of the total storage space in exchange for high failure protection with optimized write performance.</source>
        <translation>RAID 10 voidaan valita, kun levyjä on 4. Levyt yhdistetään pareittain RAID 1:ksi vikasuojaa varten.
RAID 10:tä suositellaan sovellusten ja tietokantojen tallennukseen. Menetät puolet kokonaistilasta, mutta saat vahvan vikasuojan ja optimoidun kirjoitusnopeuden.</translation>
    </message>
    <message>
        <source>Select one disk</source>
        <translation>Valitse yksi levy</translation>
    </message>
    <message>
        <source>Select at least 2 disks for JBOD</source>
        <translation>Valitse JBOD:lle vähintään 2 levyä</translation>
    </message>
    <message>
        <source>Select at least 2 disks for RAID 0</source>
        <translation>Valitse RAID 0:lle vähintään 2 levyä</translation>
    </message>
    <message>
        <source>Select 2 disks for RAID 1</source>
        <translation>Valitse RAID 1:lle 2 levyä</translation>
    </message>
    <message>
        <source>Select at least 3 disks for RAID 5</source>
        <translation>Valitse RAID 5:lle vähintään 3 levyä</translation>
    </message>
    <message>
        <source>Select at least 4 disks for RAID 6</source>
        <translation>Valitse RAID 6:lle vähintään 4 levyä</translation>
    </message>
    <message>
        <source>Select 4 disks for RAID 10</source>
        <translation>Valitse RAID 10:lle 4 levyä</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Valitse levyt -----</translation>
    </message>
    <message>
        <source>Create RAID Group</source>
        <translation>Luo RAID-ryhmä</translation>
    </message>
    <message>
        <source>There are not enough disks to create a RAID group. Add new disks to the enclosure and replace any abnormal disks.</source>
        <translation>Levyjä ei ole tarpeeksi RAID-ryhmän luomiseen. Lisää koteloon uusia levyjä ja vaihda poikkeavat levyt.</translation>
    </message>
    <message>
        <source>You are only allowed to create one RAID group.</source>
        <translation>Voit luoda vain yhden RAID-ryhmän.</translation>
    </message>
    <message>
        <source>RAID type:</source>
        <translation>RAID-tyyppi:</translation>
    </message>
    <message>
        <source>Disks:</source>
        <translation>Levyt:</translation>
    </message>
    <message>
        <source>Resync priority:</source>
        <translation>Uudelleensynkronoinnin prioriteetti:</translation>
    </message>
    <message>
        <source>Spare Disk:</source>
        <translation>Varalevy:</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning:</source>
        <translation>SSD-ylivaraus:</translation>
    </message>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Varaa SSD-levyiltä tilaa kirjoitusnopeuden ja käyttöiän parantamiseksi. Lisätietoja saat &lt;a href=%1&gt;täältä&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>SSD over provisioning is not supported when using RAID 0 or JBOD.</source>
        <translation>SSD-ylivarausta ei tueta RAID 0:ssa eikä JBOD:ssa.</translation>
    </message>
    <message>
        <source>Reserved Space:</source>
        <translation>Varattu tila:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Settings</source>
        <translation>Lisätietoja: tilakytkimen asetukset</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Palvelu ensin (hidas)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Oletus (keskinopea)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Uudelleensynkronointi ensin (nopea)</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>The valid range is 1-%1%. This value cannot be increased later.</source>
        <translation>Sallittu alue on 1–%1 %. Arvoa ei voi myöhemmin suurentaa.</translation>
    </message>
    <message>
        <source>The spare disk will automatically replace a failed disk in the RAID group.</source>
        <translation>Varalevy korvaa RAID-ryhmän vikaantuneen levyn automaattisesti.</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Lisätietoja: tilakytkimen asennot</translation>
    </message>
    <message>
        <source>Not All Disks in the External RAID Enclosure are utilized</source>
        <translation>Kaikkia ulkoisen RAID-kotelon levyjä ei käytetä</translation>
    </message>
    <message>
        <source>One or more disks have not been selected to create an external RAID group. Those disks will be set as enclosure spares until further configuration and cannot be used independently. Would you like to continue?</source>
        <translation>Yhtä tai useampaa levyä ei ole valittu ulkoiseen RAID-ryhmään. Nämä levyt määritetään kotelon varalevyiksi, kunnes asetuksia muutetaan, eikä niitä voi käyttää erikseen. Haluatko jatkaa?</translation>
    </message>
    <message>
        <source>After subtracting system reserved space, the selected disks can only provide %1 of storage space.</source>
        <translation>Järjestelmän varaaman tilan jälkeen valitut levyt tarjoavat vain %1 tallennustilaa.</translation>
    </message>
    <message>
        <source>The estimated capacity is smaller than the minimum allowable storage pool capacity (%1). Please select another disk combination.</source>
        <translation>Arvioitu kapasiteetti on pienempi kuin tallennusvarannon pienin sallittu kapasiteetti (%1). Valitse toinen levyyhdistelmä.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All of the data on the selected disks will be deleted. Are you sure you want to continue?</source>
        <translation>Kaikki valittujen levyjen tiedot poistetaan. Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>RAID Level</source>
        <translation>RAID-taso</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Jäsenlevyt</translation>
    </message>
    <message>
        <source>Resync Priority</source>
        <translation>Uudelleensynkronoinnin prioriteetti</translation>
    </message>
    <message>
        <source>Spare Disk Information</source>
        <translation>Varalevyjen tiedot</translation>
    </message>
    <message>
        <source>Spare Disks</source>
        <translation>Varalevyt</translation>
    </message>
    <message>
        <source>SSD Over-Provisioning</source>
        <translation>SSD-ylivaraus</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Varattu tila</translation>
    </message>
</context>
<context>
    <name>CreateRAIDPage</name>
    <message>
        <source>No RAID Groups</source>
        <translation>Ei RAID-ryhmiä</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-ryhmä</translation>
    </message>
</context>
<context>
    <name>CutChange</name>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure shows the new percentage.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmän %2 SSD-ylivarausta muutettiin kohteessa %1. Nyt kun kotelo on luettu uudelleen, se näyttää uuden prosenttiosuuden.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the SSD over-provisioning of RAID Group %2 on %1 was being changed. Now that it has been read again, the enclosure still shows the percentage it had. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmän %2 SSD-ylivarausta muutettiin kohteessa %1. Nyt kun kotelo on luettu uudelleen, se näyttää yhä aiemman prosenttiosuutensa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure shows the new spare disks.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 varalevyjä muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää uudet varalevyt.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the spare disks of %1 were being changed. Now that it has been read again, the enclosure does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 varalevyjä muutettiin. Nyt kun kotelo on luettu uudelleen, se ei näytä kaikkia muutoksia. Tarkista sen varalevyt ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure shows the new setting.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 äänihälytysten asetusta muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää uuden asetuksen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the audio alert setting of %1 was being changed. Now that it has been read again, the enclosure still shows the setting it had. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 äänihälytysten asetusta muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää yhä aiemman asetuksensa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure shows the new fan mode.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 tuuletintilaa muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää uuden tuuletintilan.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the fan mode of %1 was being changed. Now that it has been read again, the enclosure still shows the fan mode it had. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 tuuletintilaa muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää yhä aiemman tuuletintilansa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure shows the new threshold.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 lämpötilan varoitusrajaa muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää uuden varoitusrajan.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the warning temperature threshold of %1 was being changed. Now that it has been read again, the enclosure still shows the threshold it had. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 lämpötilan varoitusrajaa muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää yhä aiemman varoitusrajansa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure shows the new schedule.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 eheystarkistuksen ajoitusta muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää uuden ajoituksen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the scrubbing schedule of %1 was being changed. Now that it has been read again, the enclosure still shows the schedule it had. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 eheystarkistuksen ajoitusta muutettiin. Nyt kun kotelo on luettu uudelleen, se näyttää yhä aiemman ajoituksensa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it applied new settings to %1, which did not answer. Whether the enclosure took them is not known: look at its settings.</source>
        <translation>Zelk Halvenor suljettiin, kun se otti uusia asetuksia käyttöön laitteessa %1, joka ei vastannut. Ei tiedetä, ottiko kotelo ne vastaan: tarkista sen asetukset.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure shows its new name, %2.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohdetta %1 nimettiin uudelleen. Nyt kun kotelo on luettu uudelleen, se näyttää uuden nimensä, %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while %1 was being renamed. Now that it has been read again, the enclosure still shows its old name. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohdetta %1 nimettiin uudelleen. Nyt kun kotelo on luettu uudelleen, se näyttää yhä vanhan nimensä. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure shows the new priority.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmän %1 uudelleensynkronoinnin prioriteettia muutettiin kohteessa %2. Nyt kun kotelo on luettu uudelleen, se näyttää uuden prioriteetin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the resync priority of RAID Group %1 on %2 was being changed. Now that it has been read again, the enclosure still shows the priority it had. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmän %1 uudelleensynkronoinnin prioriteettia muutettiin kohteessa %2. Nyt kun kotelo on luettu uudelleen, se näyttää yhä aiemman prioriteettinsa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while it configured the RAID groups of %1. Whether the enclosure made the change is not known: look at its RAID groups.</source>
        <translation>Zelk Halvenor sulkeutui, kun se määritti kohteen %1 RAID-ryhmiä. Ei tiedetä, tekikö kotelo muutoksen: tarkista sen RAID-ryhmät.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the expansion.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmää %2 laajennettiin kohteessa %1. Nyt kun kotelo on luettu uudelleen, se näyttää laajennuksen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being expanded. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmää %2 laajennettiin kohteessa %1. Nyt kun kotelo on luettu uudelleen, se näyttää RAID-ryhmän ennallaan. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the migration.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmää %2 siirrettiin kohteessa %1. Nyt kun kotelo on luettu uudelleen, se näyttää siirron.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while RAID Group %2 on %1 was being migrated. Now that it has been read again, the enclosure shows the RAID group as it was. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmää %2 siirrettiin kohteessa %1. Nyt kun kotelo on luettu uudelleen, se näyttää RAID-ryhmän ennallaan. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor -palvelu pysähtyi, kun RAID-ryhmää luotiin kohteeseen %1. Nyt kun palvelu toimii taas, kotelo näyttää uuden RAID-ryhmän.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group was being created on %1. Now that it runs again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor -palvelu pysähtyi, kun RAID-ryhmää luotiin kohteeseen %1. Nyt kun palvelu toimii taas, kotelo ei näytä uutta RAID-ryhmää. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows the new RAID group.</source>
        <translation>%1 on taas liitetty, ja se näyttää uuden RAID-ryhmän.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 on taas liitetty, eikä se näytä uutta RAID-ryhmää. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new RAID group.</source>
        <translation>%1 vastaa taas, ja se näyttää uuden RAID-ryhmän.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows no new RAID group. Please try again.</source>
        <translation>%1 vastaa taas, eikä se näytä uutta RAID-ryhmää. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows the new RAID group.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmää luotiin kohteeseen %1. Nyt kun kotelo on luettu uudelleen, se näyttää uuden RAID-ryhmän.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group was being created on %1. Now that it has been read again, the enclosure shows no new RAID group. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun RAID-ryhmää luotiin kohteeseen %1. Nyt kun kotelo on luettu uudelleen, se ei näytä uutta RAID-ryhmää. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor -palvelu pysähtyi, kun kohteen %1 RAID-ryhmää poistettiin. Nyt kun palvelu toimii taas, kotelo näyttää, että RAID-ryhmä poistettiin.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service stopped while the RAID group of %1 was being removed. Now that it runs again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor -palvelu pysähtyi, kun kohteen %1 RAID-ryhmää poistettiin. Nyt kun palvelu toimii taas, kotelo näyttää yhä RAID-ryhmän. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it shows that the RAID group was removed.</source>
        <translation>%1 on taas liitetty, ja se näyttää, että RAID-ryhmä poistettiin.</translation>
    </message>
    <message>
        <source>%1 is connected again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 on taas liitetty, ja se näyttää yhä RAID-ryhmän. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows that the RAID group was removed.</source>
        <translation>%1 vastaa taas, ja se näyttää, että RAID-ryhmä poistettiin.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the RAID group. Please try again.</source>
        <translation>%1 vastaa taas, ja se näyttää yhä RAID-ryhmän. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure shows that the RAID group was removed.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 RAID-ryhmää poistettiin. Nyt kun kotelo on luettu uudelleen, se näyttää, että RAID-ryhmä poistettiin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor ended while the RAID group of %1 was being removed. Now that it has been read again, the enclosure still shows the RAID group. Please try again.</source>
        <translation>Zelk Halvenor sulkeutui, kun kohteen %1 RAID-ryhmää poistettiin. Nyt kun kotelo on luettu uudelleen, se näyttää yhä RAID-ryhmän. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it took the new settings is not known: look at its settings.</source>
        <translation>%1 vastaa taas, mutta ei tiedetä, ottiko se uudet asetukset vastaan: tarkista sen asetukset.</translation>
    </message>
    <message>
        <source>%1 answers again, but whether it made the change is not known: look at its RAID groups.</source>
        <translation>%1 vastaa taas, mutta ei tiedetä, tekikö se muutoksen: tarkista sen RAID-ryhmät.</translation>
    </message>
    <message>
        <source>%1 did not answer, so whether it made the change is not known yet. You are told here as soon as the enclosure answers again.</source>
        <translation>%1 ei vastannut, joten ei vielä tiedetä, tekikö se muutoksen. Asiasta kerrotaan tässä heti, kun kotelo vastaa taas.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows its new name, %2.</source>
        <translation>%1 vastaa taas, ja se näyttää uuden nimensä, %2.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows its old name. Please try again.</source>
        <translation>%1 vastaa taas, ja se näyttää yhä vanhan nimensä. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%2 answers again, and it shows the new resync priority of RAID Group %1.</source>
        <translation>%2 vastaa taas, ja se näyttää RAID-ryhmän %1 uudelleensynkronoinnin uuden prioriteetin.</translation>
    </message>
    <message>
        <source>%2 answers again, and it still shows the resync priority RAID Group %1 had. Please try again.</source>
        <translation>%2 vastaa taas, ja se näyttää yhä RAID-ryhmän %1 uudelleensynkronoinnin aiemman prioriteetin. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new SSD over-provisioning of RAID Group %2.</source>
        <translation>%1 vastaa taas, ja se näyttää RAID-ryhmän %2 uuden SSD-ylivarauksen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the SSD over-provisioning RAID Group %2 had. Please try again.</source>
        <translation>%1 vastaa taas, ja se näyttää yhä RAID-ryhmän %2 aiemman SSD-ylivarauksen. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows RAID Group %2 as it was. Please try again.</source>
        <translation>%1 vastaa taas, ja se näyttää RAID-ryhmän %2 ennallaan. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the expansion of RAID Group %2.</source>
        <translation>%1 vastaa taas, ja se näyttää RAID-ryhmän %2 laajennuksen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the migration of RAID Group %2.</source>
        <translation>%1 vastaa taas, ja se näyttää RAID-ryhmän %2 siirron.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new spare disks.</source>
        <translation>%1 vastaa taas, ja se näyttää uudet varalevyt.</translation>
    </message>
    <message>
        <source>%1 answers again, and it does not show all of the changes. Look at its spare disks and try again.</source>
        <translation>%1 vastaa taas, mutta se ei näytä kaikkia muutoksia. Tarkista sen varalevyt ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it shows the new setting.</source>
        <translation>%1 vastaa taas, ja se näyttää uuden asetuksen.</translation>
    </message>
    <message>
        <source>%1 answers again, and it still shows the setting it had. Please try again.</source>
        <translation>%1 vastaa taas, ja se näyttää yhä aiemman asetuksensa. Yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>DeviceNaming</name>
    <message>
        <source>Model:</source>
        <translation>Malli:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Laitteen nimi:</translation>
    </message>
    <message>
        <source>Give the device a custom name to help identify it more easily.</source>
        <translation>Anna laitteelle oma nimi, jotta tunnistat sen helpommin.</translation>
    </message>
    <message>
        <source>The name must consist of 1-14 characters from the following groups: A-Z, a-z, 0-9, - (hyphen).</source>
        <translation>Nimessä on oltava 1–14 merkkiä seuraavista ryhmistä: A–Z, a–z, 0–9, - (yhdysmerkki).</translation>
    </message>
    <message>
        <source>Rename Device</source>
        <translation>Nimeä laite uudelleen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure could not be reached.</source>
        <translation>Kohteen %1 nimeä ei muutettu, koska koteloon ei saatu yhteyttä.</translation>
    </message>
    <message>
        <source>The name of %1 was not changed because the enclosure refused the new name.</source>
        <translation>Kohteen %1 nimeä ei muutettu, koska kotelo hylkäsi uuden nimen.</translation>
    </message>
</context>
<context>
    <name>DiskComboBox</name>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasiteetti: %1</translation>
    </message>
    <message>
        <source>SSDs and HDDs can not be used in the same RAID group</source>
        <translation>SSD- ja HDD-levyjä ei voi käyttää samassa RAID-ryhmässä</translation>
    </message>
    <message>
        <source>A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect the disks.</source>
        <translation>RAID-ryhmässä voi olla vain samantyyppisiä levyjä (pelkkiä HDD- tai pelkkiä SSD-levyjä). Valitse levyt uudelleen.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source> (Capacity: %1)</source>
        <translation> (Kapasiteetti: %1)</translation>
    </message>
</context>
<context>
    <name>DiskDetailsPanel</name>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-tiedot:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasiteetti:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Väylätyyppi:</translation>
    </message>
    <message>
        <source>Power-on hours:</source>
        <translation>Käyttötunnit:</translation>
    </message>
    <message>
        <source>Total host writes:</source>
        <translation>Isännän kirjoitukset yhteensä:</translation>
    </message>
    <message>
        <source>Total NAND writes:</source>
        <translation>NAND-kirjoitukset yhteensä:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Arvioitu jäljellä oleva käyttöikä:</translation>
    </message>
    <message>
        <source>SSD Trim:</source>
        <translation>SSD Trim:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Lisätietoja</translation>
    </message>
</context>
<context>
    <name>DiskInfoPage</name>
    <message>
        <source>Disk</source>
        <translation>Levy</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Valmistaja / Malli</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasiteetti</translation>
    </message>
    <message>
        <source>RAID Group / Spare</source>
        <translation>RAID-ryhmä / Vara</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Näytä:</translation>
    </message>
    <message>
        <source>All disks</source>
        <translation>Kaikki levyt</translation>
    </message>
    <message>
        <source>Disks installed: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</source>
        <translation>Asennetut levyt: &lt;font color=&quot;#3CAAFF&quot;&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Seuraavaan Zelk RAID -laitteeseen on asennettu ulkoinen PXA RAID -sovitin:
Laite: %1 (%2)
Levy: %3
Tätä kokoonpanoa ei tueta. PXA RAID -sovitin on asennettava tietokoneeseen tai NAS-laitteeseen.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Yhteensopimaton ulkoisen RAID-laitteen kokoonpano</translation>
    </message>
    <message>
        <source>Scan Disks for Bad Blocks</source>
        <translation>Tarkista levyjen vialliset lohkot</translation>
    </message>
    <message>
        <source>Are you sure you want to stop scanning disks for bad blocks?</source>
        <translation>Haluatko varmasti lopettaa viallisten lohkojen tarkistuksen?</translation>
    </message>
    <message>
        <source>This might take a long time. Continue?</source>
        <translation>Tämä voi kestää kauan. Jatketaanko?</translation>
    </message>
    <message>
        <source>Enable SSD Trim?</source>
        <translation>Otetaanko SSD Trim käyttöön?</translation>
    </message>
    <message>
        <source>SSD Trim has been enabled.</source>
        <translation>SSD Trim on otettu käyttöön.</translation>
    </message>
    <message>
        <source>Estimated remaining life is a manufacturer-specific value calculated by the disk&apos;s firmware. When the value reaches 0, you should replace the disk.

This information is only available for SSDs.</source>
        <translation>Arvioitu jäljellä oleva käyttöikä on valmistajakohtainen arvo, jonka levyn laiteohjelmisto laskee. Kun arvo on 0, levy kannattaa vaihtaa.

Tämä tieto on saatavilla vain SSD-levyille.</translation>
    </message>
    <message>
        <source>SSD Trim cleans deleted data blocks on the disk to maintain SSD write performance.</source>
        <translation>SSD Trim siivoaa levyltä poistettujen tietojen lohkot ja säilyttää näin SSD-levyn kirjoitusnopeuden.</translation>
    </message>
    <message>
        <source>Stop Scanning</source>
        <translation>Lopeta tarkistus</translation>
    </message>
    <message>
        <source>Scan for Bad Blocks</source>
        <translation>Tarkista vialliset lohkot</translation>
    </message>
    <message numerus="yes">
        <source>S.M.A.R.T. polling time: %n minute(s)</source>
        <translation>
            <numerusform>S.M.A.R.T.-kyselyväli: %n minuutti</numerusform>
            <numerusform>S.M.A.R.T.-kyselyväli: %n minuuttia</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-ryhmä %1</translation>
    </message>
    <message>
        <source>Dedicated Spare</source>
        <translation>Erillinen vara</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kotelon vara</translation>
    </message>
    <message>
        <source>Disk %1
%2</source>
        <translation>Levy %1
%2</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Tarkistetaan viallisia lohkoja...(%1 %)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>power-on time: days, hours</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n päivä</numerusform>
            <numerusform>%n päivää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n tunti</numerusform>
            <numerusform>%n tuntia</numerusform>
        </translation>
    </message>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-kyselyväli</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Levyt</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Poista valinnat</translation>
    </message>
    <message>
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 / %4</translation>
    </message>
</context>
<context>
    <name>DownloadAPP</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>The download stalled.</source>
        <translation>Lataus pysähtyi.</translation>
    </message>
    <message>
        <source>The download address does not name a file this program can use.</source>
        <translation>Latausosoite ei osoita tiedostoon, jota tämä ohjelma voi käyttää.</translation>
    </message>
    <message>
        <source>Downloads use HTTPS.</source>
        <translation>Lataukset käyttävät HTTPS:ää.</translation>
    </message>
    <message>
        <source>Could not write into %1.</source>
        <translation>Kohteeseen %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Lataus peruutettiin.</translation>
    </message>
    <message>
        <source>Could not write the downloaded file.</source>
        <translation>Ladattua tiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Palvelin vastasi %1.</translation>
    </message>
    <message>
        <source>The downloaded file has the wrong size.</source>
        <translation>Ladatun tiedoston koko on väärä.</translation>
    </message>
    <message>
        <source>The downloaded file is damaged.</source>
        <translation>Ladattu tiedosto on vioittunut.</translation>
    </message>
    <message>
        <source>Could not save %1.</source>
        <translation>Kohdetta %1 ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the file is larger than %1, and no package is that large.</source>
        <translation>Lataus keskeytettiin ja sen keskeneräinen tiedosto poistettiin: tiedosto on suurempi kuin %1, eikä mikään paketti ole niin suuri.</translation>
    </message>
    <message>
        <source>The download was stopped and its partial file removed: the server sent more than the length it announced.</source>
        <translation>Lataus keskeytettiin ja sen keskeneräinen tiedosto poistettiin: palvelin lähetti enemmän tietoa kuin se oli ilmoittanut.</translation>
    </message>
    <message>
        <source>The server sent the file in an encoding that was not asked for (%1).</source>
        <translation>Palvelin lähetti tiedoston koodauksessa, jota ei pyydetty (%1).</translation>
    </message>
</context>
<context>
    <name>EnclosurePicture</name>
    <message>
        <source>Disk %1: Error</source>
        <translation>Levy %1: virhe</translation>
    </message>
    <message>
        <source>Disk %1: Warning</source>
        <translation>Levy %1: varoitus</translation>
    </message>
    <message>
        <source>Disk %1: Good</source>
        <translation>Levy %1: hyvä</translation>
    </message>
    <message>
        <source>Disk %1: Empty</source>
        <translation>Levy %1: tyhjä</translation>
    </message>
    <message>
        <source>Disk Slots</source>
        <translation>Levypaikat</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kotelo</translation>
    </message>
    <message>
        <source>Enclosure Information</source>
        <translation>Kotelon tiedot</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>System Logs</source>
        <translation>Järjestelmälokit</translation>
    </message>
    <message>
        <source>No data to display</source>
        <translation>Ei näytettäviä tietoja</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sivu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>kohdetta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Display item: %1-%2, Total: %3</source>
        <translation>Näytetään: %1–%2, yhteensä: %3</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>The event log could not be saved to %1.
%2</source>
        <translation>Tapahtumalokia ei voitu tallentaa kohteeseen %1.
%2</translation>
    </message>
    <message>
        <source>The system logs could not be cleared.</source>
        <translation>Järjestelmälokeja ei voitu tyhjentää.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Tapahtumaloki</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Hakusana</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Tapahtumat</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
</context>
<context>
    <name>FWInfoPage</name>
    <message>
        <source>Unable to retrieve the latest firmware version.</source>
        <translation>Uusimman laiteohjelmistoversion noutaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Unable to check for firmware updates. No network connection is available.</source>
        <translation>Laiteohjelmistopäivityksiä ei voi tarkistaa. Verkkoyhteyttä ei ole.</translation>
    </message>
    <message>
        <source>Connect to the Internet to check for the latest firmware, or manually update using a local file.</source>
        <translation>Muodosta Internet-yhteys uusimman laiteohjelmiston tarkistamiseksi tai päivitä manuaalisesti paikallisesta tiedostosta.</translation>
    </message>
    <message>
        <source>New firmware is available.</source>
        <translation>Uusi laiteohjelmisto on saatavilla.</translation>
    </message>
    <message>
        <source>Unmount Volumes and Restart Enclosure to Finish the Update</source>
        <translation>Irrota taltiot ja käynnistä kotelo uudelleen päivityksen viimeistelemiseksi</translation>
    </message>
    <message>
        <source>Checking the latest firmware version...</source>
        <translation>Tarkistetaan uusinta laiteohjelmistoversiota...</translation>
    </message>
    <message>
        <source>The latest firmware version is installed.</source>
        <translation>Uusin laiteohjelmistoversio on asennettu.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Laiteohjelmiston päivitys</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Nykyinen laiteohjelmistoversio:</translation>
    </message>
    <message>
        <source>Latest firmware version:</source>
        <translation>Uusin laiteohjelmistoversio:</translation>
    </message>
    <message>
        <source>Update method:</source>
        <translation>Päivitystapa:</translation>
    </message>
    <message>
        <source>Automatically install the latest firmware version</source>
        <translation>Asenna uusin laiteohjelmistoversio automaattisesti</translation>
    </message>
    <message>
        <source>Select a local firmware file:</source>
        <translation>Valitse paikallinen laiteohjelmistotiedosto:</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Päivitä laiteohjelmisto</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Download Debug Log</source>
        <translation>Lataa vianmääritysloki</translation>
    </message>
    <message>
        <source>Go to </source>
        <translation>Siirry osoitteeseen </translation>
    </message>
    <message>
        <source> to manually download firmware updates</source>
        <translation> ladataksesi laiteohjelmistopäivitykset manuaalisesti</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Valitse laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>Firmware files (*.img)</source>
        <translation>Laiteohjelmistotiedostot (*.img)</translation>
    </message>
    <message>
        <source>Failed to open the firmware file.</source>
        <translation>Laiteohjelmistotiedoston avaaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Cannot downgrade firmware.</source>
        <translation>Laiteohjelmistoa ei voi vaihtaa vanhempaan.</translation>
    </message>
    <message>
        <source>The new firmware has been written to the enclosure. To start it, unmount all volumes and then restart the enclosure.</source>
        <translation>Uusi laiteohjelmisto on kirjoitettu koteloon. Käynnistä se irrottamalla kaikki taltiot ja käynnistämällä kotelo uudelleen.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Firmware File</source>
        <translation>Laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Päivityspalvelimeen ei saatu yhteyttä.</translation>
    </message>
    <message>
        <source>Update server: %1. You can update manually using a local file.</source>
        <translation>Päivityspalvelin: %1. Voit päivittää manuaalisesti paikallisesta tiedostosta.</translation>
    </message>
    <message>
        <source>The installed firmware version could not be compared with the latest release.</source>
        <translation>Asennettua laiteohjelmistoversiota ei voitu verrata uusimpaan julkaisuun.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; does not match the %2. Firmware files carry the name of the model they are for; use the file under the name it was published with.</source>
        <translation>Tiedostonimi ”%1” ei vastaa laitetta %2. Laiteohjelmistotiedostojen nimessä on malli, jolle ne on tarkoitettu; käytä tiedostoa sillä nimellä, jolla se julkaistiin.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not the latest release that the update server lists. Nothing was installed.</source>
        <translation>Ladattu laiteohjelmisto ei ole päivityspalvelimen ilmoittama uusin julkaisu. Mitään ei asennettu.</translation>
    </message>
    <message>
        <source>This firmware file is for the %1 and cannot be installed on the %2. Nothing was sent to the enclosure.</source>
        <translation>Tämä laiteohjelmistotiedosto on tarkoitettu laitteelle %1, eikä sitä voi asentaa laitteeseen %2. Koteloon ei lähetetty mitään.</translation>
    </message>
    <message>
        <source>The installed firmware version cannot be read.</source>
        <translation>Asennetun laiteohjelmiston versiota ei voi lukea.</translation>
    </message>
    <message>
        <source>The latest firmware version could not be checked.</source>
        <translation>Uusinta laiteohjelmistoversiota ei voitu tarkistaa.</translation>
    </message>
    <message>
        <source>Check again, or update manually using a local file.</source>
        <translation>Tarkista uudelleen tai päivitä manuaalisesti paikallisella tiedostolla.</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Tarkista uudelleen</translation>
    </message>
    <message>
        <source>The latest firmware version was not checked.</source>
        <translation>Uusinta laiteohjelmistoversiota ei ole tarkistettu.</translation>
    </message>
    <message>
        <source>Check now, or update manually using a local file.</source>
        <translation>Tarkista nyt tai päivitä manuaalisesti paikallisella tiedostolla.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Tarkista nyt</translation>
    </message>
    <message>
        <source>The last firmware update of this enclosure did not finish.</source>
        <translation>Tämän kotelon viimeisin laiteohjelmistopäivitys ei päättynyt.</translation>
    </message>
    <message>
        <source>The enclosure was disconnected while its firmware was being updated. Update the firmware again.</source>
        <translation>Kotelo irrotettiin, kun sen laiteohjelmistoa päivitettiin. Päivitä laiteohjelmisto uudelleen.</translation>
    </message>
</context>
<context>
    <name>FWSwitch</name>
    <message>
        <source>%1 Series</source>
        <translation>%1-sarja</translation>
    </message>
    <message>
        <source>For more information, download the user guide at %1.</source>
        <translation>Lisätietoja on käyttöoppaassa, jonka voit ladata osoitteesta %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Malli:</translation>
    </message>
    <message>
        <source>Select an external RAID device model to view all of its Mode switch positions.</source>
        <translation>Valitse ulkoisen RAID-laitteen malli nähdäksesi sen tilakytkimen kaikki asennot.</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Tilakytkimen asennot</translation>
    </message>
</context>
<context>
    <name>FWUpdateRemind</name>
    <message>
        <source>The firmware that you are trying to install is older than the currently installed version. Downgrading the firmware might result in data loss or data corruption, and certain features might stop working.

Ensure to back up all data on the device before downgrading. Zelk is not responsible for any data loss or other damage that result from this action.</source>
        <translation>Asennettava laiteohjelmisto on vanhempi kuin nykyinen versio. Vanhempaan versioon palaaminen voi aiheuttaa tietojen katoamisen tai vioittumisen, ja jotkin toiminnot voivat lakata toimimasta.

Varmuuskopioi kaikki laitteen tiedot ennen vanhempaan versioon palaamista. Zelk ei vastaa tästä toimenpiteestä aiheutuvasta tietojen menetyksestä tai muista vahingoista.</translation>
    </message>
    <message>
        <source>I have read the above and understand the risks of downgrading the firmware.</source>
        <translation>Olen lukenut yllä olevan ja ymmärrän laiteohjelmiston vanhempaan versioon palaamisen riskit.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Firmware Downgrade Warning</source>
        <translation>Varoitus laiteohjelmiston vanhempaan versioon palaamisesta</translation>
    </message>
</context>
<context>
    <name>FanSetting</name>
    <message>
        <source>%1 refused the new fan mode.</source>
        <translation>%1 hylkäsi uuden tuuletintilan.</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Tuuletintila:</translation>
    </message>
    <message>
        <source>When set to Auto, the fan speed changes automatically according to the internal temperature of the device.</source>
        <translation>Auto-asetuksella tuulettimen nopeus muuttuu automaattisesti laitteen sisälämpötilan mukaan.</translation>
    </message>
    <message>
        <source>Configure Fan Mode</source>
        <translation>Määritä tuuletintila</translation>
    </message>
</context>
<context>
    <name>GroupChangeRule</name>
    <message>
        <source>The RAID group is degraded: one of its disks is missing or has failed. Put a good disk in its place and wait until the group is rebuilt, then try again.</source>
        <translation>RAID-ryhmä on heikentynyt: yksi sen levyistä puuttuu tai on vikaantunut. Aseta ehjä levy sen tilalle, odota kunnes ryhmä on koottu uudelleen ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.</source>
        <translation>RAID-ryhmää kootaan uudelleen. Odota, kunnes uudelleenkokoaminen on valmis, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The RAID group has failed: it can no longer be changed.</source>
        <translation>RAID-ryhmä on vikaantunut: sitä ei voi enää muuttaa.</translation>
    </message>
    <message>
        <source>A task associated with the selected RAID group is still running. Wait until the task has finished and try again.</source>
        <translation>Valitun RAID-ryhmän tehtävä on yhä käynnissä. Odota, että se valmistuu, ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the group takes no change until its state is known again.</source>
        <translation>Kotelo ilmoittaa RAID-ryhmän tilan, jota Zelk Halvenor ei tunne: ryhmää ei voi muuttaa, ennen kuin sen tila on jälleen tiedossa.</translation>
    </message>
</context>
<context>
    <name>InfoPopupFrame</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>InitInfoPage</name>
    <message>
        <source>Device initialization might take a long time. Initialization time depends on the size of the installed disks.</source>
        <translation>Laitteen alustus voi kestää kauan. Kesto riippuu asennettujen levyjen koosta.</translation>
    </message>
    <message>
        <source>Some of the disks were previously installed in a KV-CT:
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Osa levyistä on aiemmin ollut KV-CT-laitteessa:
- Valitse Alusta laite palauttaaksesi KV-CT:n oletusasetukset ja poistaaksesi kaikki levyjen tiedot.
- Valitse Palauta tallennusmääritykset palauttaaksesi tallennusasetukset (ei laiteasetuksia) poistamatta levyjen tietoja.</translation>
    </message>
    <message>
        <source>Failed to initializing. Please try again.</source>
        <translation>Alustus epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>No disks detected. Install one or more disks to initialize the device.</source>
        <translation>Levyjä ei havaittu. Asenna vähintään yksi levy laitteen alustamiseksi.</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Alusta laite</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Palauta tallennusmääritykset</translation>
    </message>
    <message>
        <source>Click Initialize Device to start using the %1.</source>
        <translation>Valitse Alusta laite ottaaksesi laitteen %1 käyttöön.</translation>
    </message>
    <message>
        <source>Enclosure not initialized</source>
        <translation>Koteloa ei ole alustettu</translation>
    </message>
    <message>
        <source>%1 did not answer whether the storage configuration on its disks can be restored. Zelk Halvenor asks it again.
- Click Initialize Device to reset the KV-CT to its default settings and delete all data on the disks.
- Click Restore Storage Configuration to restore storage settings (but not device settings) without deleting data on the disks.</source>
        <translation>Kotelo %1 ei vastannut, voidaanko sen levyillä olevat tallennusmääritykset palauttaa. Zelk Halvenor kysyy uudelleen.
- Valitse Alusta laite palauttaaksesi KV-CT:n oletusasetukset ja poistaaksesi kaikki levyjen tiedot.
- Valitse Palauta tallennusmääritykset palauttaaksesi tallennusasetukset (ei laiteasetuksia) poistamatta levyjen tietoja.</translation>
    </message>
</context>
<context>
    <name>KavoToolTip</name>
    <message>
        <source>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Learn more: Mode Switch Positions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot; &quot; style=&quot;color: #68BDFF&quot;&gt;Lisätietoja: tilakytkimen asennot&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tietoja</translation>
    </message>
</context>
<context>
    <name>KavoToolTip2</name>
    <message>
        <source>Status:</source>
        <translation>Tila:</translation>
    </message>
    <message>
        <source>Manufacturer / Model:</source>
        <translation>Valmistaja / Malli:</translation>
    </message>
    <message>
        <source>Disk type:</source>
        <translation>Levyn tyyppi:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasiteetti:</translation>
    </message>
    <message>
        <source>RAID group:</source>
        <translation>RAID-ryhmä:</translation>
    </message>
    <message>
        <source>S.M.A.R.T. information:</source>
        <translation>S.M.A.R.T.-tiedot:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Väylätyyppi:</translation>
    </message>
    <message>
        <source>Estimated remaining life:</source>
        <translation>Arvioitu jäljellä oleva käyttöikä:</translation>
    </message>
    <message>
        <source>Disk %1 Information</source>
        <translation>Levyn %1 tiedot</translation>
    </message>
    <message>
        <source>&lt;u&gt;Error&lt;/u&gt;</source>
        <translation>&lt;u&gt;Virhe&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Warning&lt;/u&gt;</source>
        <translation>&lt;u&gt;Varoitus&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Good&lt;/u&gt;</source>
        <translation>&lt;u&gt;Hyvä&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
</context>
<context>
    <name>KavoToolTip3</name>
    <message>
        <source>%1 rpm</source>
        <translation>%1 kierr./min</translation>
    </message>
    <message>
        <source>Enclosure health:</source>
        <translation>Kotelon kunto:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Valmistaja:</translation>
    </message>
    <message>
        <source>Enclosure model:</source>
        <translation>Kotelon malli:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Sarjanumero:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Laiteohjelmistoversio:</translation>
    </message>
    <message>
        <source>Bus type:</source>
        <translation>Väylätyyppi:</translation>
    </message>
    <message>
        <source>System temperature:</source>
        <translation>Järjestelmän lämpötila:</translation>
    </message>
    <message>
        <source>System fan speed:</source>
        <translation>Järjestelmätuulettimen nopeus:</translation>
    </message>
    <message>
        <source>System fan %1 speed:</source>
        <translation>Järjestelmätuulettimen %1 nopeus:</translation>
    </message>
    <message>
        <source>CPU fan speed:</source>
        <translation>Suoritintuulettimen nopeus:</translation>
    </message>
    <message>
        <source>Fan mode:</source>
        <translation>Tuuletintila:</translation>
    </message>
    <message>
        <source>%1 Information</source>
        <translation>Tiedot: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
</context>
<context>
    <name>LanguageSupport</name>
    <message>
        <source>English</source>
        <comment>native name of the language of this translation</comment>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale of this translation: language_TERRITORY, e.g. de_DE</comment>
        <translation>fi_FI</translation>
    </message>
</context>
<context>
    <name>LicenseInfo</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>LocateNAS</name>
    <message>
        <source>Locating Enclosure</source>
        <translation>Paikannetaan koteloa</translation>
    </message>
    <message>
        <source>Locating %1 (Serial No. %2)...</source>
        <translation>Paikannetaan: %1 (sarjanro %2)...</translation>
    </message>
    <message>
        <source>The drive LEDs will blink and the enclosure will beep until you press &quot;Stop&quot;.</source>
        <translation>Levyjen merkkivalot vilkkuvat ja kotelo piippaa, kunnes painat &quot;Lopeta&quot;.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Select device:</source>
        <translation>Valitse laite:</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-yhteys</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>RAID Overview</source>
        <translation>RAID-yleiskatsaus</translation>
    </message>
    <message>
        <source>You can click &quot; + Storage&quot; to create a RAID group or format the individual disk to use as a storage space.</source>
        <translation>Valitse &quot; + Storage&quot; luodaksesi RAID-ryhmän tai alustaaksesi yksittäisen levyn tallennustilaksi.</translation>
    </message>
    <message>
        <source>RAID
Configuration</source>
        <translation>RAID-
määritys</translation>
    </message>
    <message>
        <source>Disk
Information</source>
        <translation>Levyjen
tiedot</translation>
    </message>
    <message>
        <source>Spare Disk
Settings</source>
        <translation>Vara-
levyt</translation>
    </message>
    <message>
        <source>Firmware
Information</source>
        <translation>Laiteohjelmiston
tiedot</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Avoin lähdekoodi &amp;&amp; kolmannen osapuolen ohjelmistot</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Pika-aloitus</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Käyttöopas</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Tilakytkimen asennot</translation>
    </message>
    <message>
        <source>Serial No.: %1</source>
        <translation>Sarjanro: %1</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-ryhmä %2</translation>
    </message>
    <message>
        <source>Disk Overview</source>
        <translation>Levyjen yleiskatsaus</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Yksittäinen levy %1</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Paikanna</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Edit Alert</source>
        <translation>Muokkaa hälytystä</translation>
    </message>
    <message>
        <source>Unmount Volumes</source>
        <translation>Irrota taltiot</translation>
    </message>
    <message>
        <source>About Zelk Halvenor</source>
        <translation>Tietoja: Zelk Halvenor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Vikaantunut</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Heikentynyt</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Alustamaton</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Tunnistamaton</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>The external RAID device contains two degraded RAID 1 groups. To rebuild one of the groups, disconnect the RAID device and then replace one of the drives with a new drive.</source>
        <translation>Ulkoisessa RAID-laitteessa on kaksi heikentynyttä RAID 1 -ryhmää. Rakenna toinen ryhmistä uudelleen irrottamalla RAID-laite ja vaihtamalla yksi asemista uuteen.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Jos isäntälaite lakkaa syöttämästä virtaa kohteelle %1, RAIDin uudelleenrakennus keskeytetään, kunnes virta palaa.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 siirtyy lepotilaan ja keskeyttää RAIDin uudelleenrakennuksen, kun USB-kaapeli irrotetaan kotelosta tai isäntätietokone siirtyy horros-, valmius- tai lepotilaan.
%1 jatkaa RAIDin uudelleenrakennusta, kun lepotila päättyy.</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAIDia rakennetaan uudelleen</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Tapahtumaloki</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Yhteys</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Kotelo</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Erotin</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Not answering</source>
        <translation>Ei vastaa</translation>
    </message>
</context>
<context>
    <name>MaintenanceStyle</name>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-ryhmä %2</translation>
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
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
</context>
<context>
    <name>NoDevicePage</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>Open Source &amp;&amp; Third Party Software</source>
        <translation>Avoin lähdekoodi &amp;&amp; kolmannen osapuolen ohjelmistot</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Pika-aloitus</translation>
    </message>
    <message>
        <source>Mode Switch Positions</source>
        <translation>Tilakytkimen asennot</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Käyttöopas</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>Laitteita ei löytynyt</translation>
    </message>
    <message>
        <source>Ensure that the external storage device is powered on and connected to your computer. If your computer cannot detect the device, disconnect then reconnect the device to the computer. Alternatively, power off the device, disconnect then reconnect the power cord to the device, and power on the device again.</source>
        <translation>Varmista, että ulkoinen tallennuslaite on päällä ja kytketty tietokoneeseen. Jos tietokone ei tunnista laitetta, irrota laite ja kytke se uudelleen. Voit myös sammuttaa laitteen, irrottaa virtajohdon ja kytkeä sen takaisin sekä käynnistää laitteen uudelleen.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service has stopped, so enclosures connected by USB cannot be reached. They are shown again as soon as the service runs again.</source>
        <translation>Zelk Halvenor -palvelu on pysähtynyt, joten USB:llä liitettyihin koteloihin ei saada yhteyttä. Ne näytetään uudelleen heti, kun palvelu toimii taas.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Tapahtumaloki</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not create the connection for its service (%1), so enclosures connected by USB cannot be reached. Check that the service is installed and that you are a member of the group &quot;%2&quot; (log out and log in again after joining it), then restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor ei voinut luoda yhteyttä palveluaan varten (%1), joten USB:n kautta liitettyihin koteloihin ei saada yhteyttä. Tarkista, että palvelu on asennettu ja että olet ryhmän ”%2” jäsen (kirjaudu ulos ja takaisin sisään liityttyäsi ryhmään), ja käynnistä sitten Zelk Halvenor uudelleen.</translation>
    </message>
    <message>
        <source>Your user account may not use the Zelk Halvenor service, so enclosures connected by USB cannot be reached. Ask your administrator to add you to the group &quot;%1&quot;, then log out and log in again.</source>
        <translation>Käyttäjätilisi ei saa käyttää Zelk Halvenor -palvelua, joten USB:n kautta liitettyihin koteloihin ei saada yhteyttä. Pyydä järjestelmänvalvojaa lisäämään sinut ryhmään ”%1” ja kirjaudu sitten ulos ja takaisin sisään.</translation>
    </message>
    <message>
        <source>An enclosure with its own controller (KV-514CT, KV-516CT, KV-518CT, KV-518DT) is found over its network link: check that the Thunderbolt or USB network link to it is up, and that the firewall lets UDP port 8097 in on that link.</source>
        <translation>Oman ohjaimen sisältävä kotelo (KV-514CT, KV-516CT, KV-518CT, KV-518DT) löydetään sen verkkoyhteyden kautta: tarkista, että Thunderbolt- tai USB-verkkoyhteys siihen on käytössä ja että palomuuri päästää UDP-portin 8097 liikenteen sisään tällä yhteydellä.</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service is in use by another user&apos;s Zelk Halvenor, so enclosures connected by USB cannot be reached for now. They are shown as soon as the service is free.</source>
        <translation>Zelk Halvenor -palvelu on toisen käyttäjän Zelk Halvenorin käytössä, joten USB:llä liitettyihin koteloihin ei toistaiseksi saada yhteyttä. Ne näytetään heti, kun palvelu vapautuu.</translation>
    </message>
    <message>
        <source>A controller enclosure answers at %1 but refuses the password of Zelk Halvenor, so it cannot be shown. %2</source>
        <translation>Oman ohjaimen sisältävä kotelo vastaa osoitteessa %1 mutta hylkää Zelk Halvenorin salasanan, joten sitä ei voi näyttää. %2</translation>
    </message>
    <message>
        <source>Reading the enclosures connected by USB...</source>
        <translation>Luetaan USB:llä liitettyjä koteloita...</translation>
    </message>
</context>
<context>
    <name>OptionFailure</name>
    <message>
        <source>%1 could not be reached, so whether it took the new setting is not known.</source>
        <translation>Laitteeseen %1 ei saatu yhteyttä, joten ei tiedetä, ottiko se uuden asetuksen käyttöön.</translation>
    </message>
</context>
<context>
    <name>PrioritySetting</name>
    <message>
        <source>Resync Priority</source>
        <translation>Uudelleensynkronoinnin prioriteetti</translation>
    </message>
    <message>
        <source>Resync Priority:</source>
        <translation>Uudelleensynkronoinnin prioriteetti:</translation>
    </message>
    <message>
        <source>Service First (Low speed)</source>
        <translation>Palvelu ensin (hidas)</translation>
    </message>
    <message>
        <source>Default (Medium speed)</source>
        <translation>Oletus (keskinopea)</translation>
    </message>
    <message>
        <source>Resync First (High speed)</source>
        <translation>Uudelleensynkronointi ensin (nopea)</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure could not be reached.</source>
        <translation>RAID-ryhmän %1 uudelleensynkronoinnin prioriteettia kohteessa %2 ei muutettu, koska koteloon ei saatu yhteyttä.</translation>
    </message>
    <message>
        <source>The resync priority of RAID Group %1 on %2 was not changed because the enclosure refused the change.</source>
        <translation>RAID-ryhmän %1 uudelleensynkronoinnin prioriteettia kohteessa %2 ei muutettu, koska kotelo hylkäsi muutoksen.</translation>
    </message>
</context>
<context>
    <name>ProgressMessage</name>
    <message>
        <source>Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Älä sammuta tai irrota laitetta, sammuta isäntätietokonetta tai sulje Zelk Halvenoria ennen kuin toiminto on valmis.</translation>
    </message>
    <message>
        <source>Updating Firmware...</source>
        <translation>Päivitetään laiteohjelmistoa...</translation>
    </message>
    <message>
        <source>Removing RAID...</source>
        <translation>Poistetaan RAIDia...</translation>
    </message>
    <message>
        <source>Creating RAID...</source>
        <translation>Luodaan RAIDia...</translation>
    </message>
    <message>
        <source>The process might take some time, and is dependent on the size of the created RAID group. Do not power off the device, disconnect the device, power off the host computer, or exit Zelk Halvenor until this process has finished.</source>
        <translation>Toiminto voi kestää jonkin aikaa luotavan RAID-ryhmän koosta riippuen. Älä sammuta tai irrota laitetta, sammuta isäntätietokonetta tai sulje Zelk Halvenoria ennen kuin toiminto on valmis.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Alustetaan...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Palautetaan...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Laiteohjelmiston päivitys</translation>
    </message>
    <message>
        <source>Failed to Initialize Device</source>
        <translation>Laitteen alustus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to Restore Storage Configuration</source>
        <translation>Tallennusmääritysten palautus epäonnistui</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Käynnistä uudelleen nyt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Palauta tallennusmääritykset</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Alusta laite</translation>
    </message>
    <message>
        <source>The firmware package does not fit %1, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Laiteohjelmistopaketti ei sovi laitteeseen %1, joten mitään ei kirjoitettu. Kotelo säilyttää nykyisen laiteohjelmistonsa, ja sitä voi käyttää ja käynnistää uudelleen kuten ennenkin.</translation>
    </message>
    <message>
        <source>%1 refused the firmware image, so nothing was written. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>%1 hylkäsi laiteohjelmiston levykuvan, joten mitään ei kirjoitettu. Kotelo säilyttää nykyisen laiteohjelmistonsa, ja sitä voi käyttää ja käynnistää uudelleen kuten ennenkin.</translation>
    </message>
    <message>
        <source>The firmware image was refused before anything was written to %1. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Laiteohjelmiston levykuva hylättiin ennen kuin laitteeseen %1 kirjoitettiin mitään. Kotelo säilyttää nykyisen laiteohjelmistonsa, ja sitä voi käyttää ja käynnistää uudelleen kuten ennenkin.</translation>
    </message>
    <message>
        <source>Failed to update the firmware of %1. You must update the firmware again. Do not restart the device until you have successfully updated the firmware.</source>
        <translation>Laitteen %1 laiteohjelmiston päivitys epäonnistui. Sinun on päivitettävä laiteohjelmisto uudelleen. Älä käynnistä laitetta uudelleen ennen kuin laiteohjelmisto on päivitetty onnistuneesti.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that the enclosure is connected and that your user may open the /dev/sg devices (group &quot;disk&quot;), then try again. The enclosure keeps its current firmware and can be used and restarted as before.</source>
        <translation>Zelk Halvenor ei tavoita laitteen %1 siltapiiriä, joten mitään ei kirjoitettu. Varmista, että kotelo on liitetty ja että käyttäjäsi saa avata /dev/sg-laitteet (ryhmä &quot;disk&quot;), ja yritä sitten uudelleen. Kotelo säilyttää nykyisen laiteohjelmistonsa, ja sitä voi käyttää ja käynnistää uudelleen kuten ennenkin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was restored.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1, kun sen tallennusmäärityksiä palautettiin. Nyt kotelo vastaa taas ja näyttää, että sen tallennusmääritykset palautettiin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was initialized.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1 sen alustuksen aikana. Nyt kotelo vastaa taas ja näyttää, että se alustettiin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored, so whether it was restored is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1, kun sen tallennusmäärityksiä palautettiin, joten ei vielä tiedetä, palautettiinko ne. Varmista, että kotelo on liitetty ja käynnissä, ja etsi se sitten uudelleen valitsemalla Lataa uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized, so whether it was initialized is not known yet. Make sure that the enclosure is connected and turned on, then click Reload to find it again.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1 sen alustuksen aikana, joten ei vielä tiedetä, alustettiinko se. Varmista, että kotelo on liitetty ja käynnissä, ja etsi se sitten uudelleen valitsemalla Lataa uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its storage configuration was being restored. Now that it answers again, it shows that its storage configuration was not restored. Try again.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1, kun sen tallennusmäärityksiä palautettiin. Nyt kotelo vastaa taas ja näyttää, että sen tallennusmäärityksiä ei palautettu. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while it was being initialized. Now that it answers again, it shows that it was not initialized. Try again.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1 sen alustuksen aikana. Nyt kotelo vastaa taas ja näyttää, että sitä ei alustettu. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 could not restore its storage configuration. Restart the enclosure, then try again.</source>
        <translation>Kotelo %1 ei voinut palauttaa tallennusmäärityksiään. Käynnistä kotelo uudelleen ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>%1 could not be initialized. Check the status of its disks, remove any abnormal disks from it, and then try again.</source>
        <translation>Koteloa %1 ei voitu alustaa. Tarkista sen levyjen tila, poista siitä virheelliset levyt ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 answers again, but the new firmware was not installed: the enclosure keeps its current firmware and can be used and restarted as before. Update the firmware again.</source>
        <translation>Kotelo %1 vastaa taas, mutta uutta laiteohjelmistoa ei asennettu: kotelo säilyttää nykyisen laiteohjelmistonsa, ja sitä voi käyttää ja käynnistää uudelleen kuten ennenkin. Päivitä laiteohjelmisto uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated, so whether the new firmware was installed is not known yet. Make sure that the enclosure is connected and turned on, then click Reload: the firmware page shows the version it runs.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1 sen laiteohjelmiston päivityksen aikana, joten ei vielä tiedetä, asennettiinko uusi laiteohjelmisto. Varmista, että kotelo on liitetty ja käynnissä, ja valitse sitten Lataa uudelleen: laiteohjelmistosivu näyttää version, jota kotelo käyttää.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it shows that the new firmware was installed.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1 sen laiteohjelmiston päivityksen aikana. Nyt kotelo vastaa taas ja näyttää, että uusi laiteohjelmisto asennettiin.</translation>
    </message>
    <message>
        <source>Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it answers again, it runs the new firmware %2.</source>
        <translation>Zelk Halvenor menetti yhteyden koteloon %1 sen laiteohjelmiston päivityksen aikana. Nyt kotelo vastaa taas ja käyttää uutta laiteohjelmistoa %2.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated.</source>
        <translation>Kotelon %1 laiteohjelmisto päivitettiin.</translation>
    </message>
    <message>
        <source>The firmware of %1 was updated. It now runs firmware %2.</source>
        <translation>Kotelon %1 laiteohjelmisto päivitettiin. Se käyttää nyt laiteohjelmistoa %2.</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the enclosure keeps its current firmware and can be used and restarted as before. %2</source>
        <translation>Zelk Halvenor ei tavoita laitteen %1 siltapiiriä, joten mitään ei kirjoitettu: kotelo säilyttää nykyisen laiteohjelmistonsa, ja sitä voi käyttää ja käynnistää uudelleen kuten ennenkin. %2</translation>
    </message>
    <message>
        <source>%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot tell which firmware it runs. %2</source>
        <translation>Kotelo %1 vastaa taas laiteohjelmiston päivityksen jälkeen, mutta se hylkäsi Zelk Halvenorin salasanan, joten Zelk Halvenor ei näe, mitä laiteohjelmistoa se käyttää. %2</translation>
    </message>
    <message>
        <source>%1 restored its storage configuration and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Kotelo %1 palautti tallennusmäärityksensä ja käynnistyi uudelleen, mutta se hylkäsi Zelk Halvenorin salasanan, joten Zelk Halvenor ei voi tarkistaa eikä hallita sitä. %2</translation>
    </message>
    <message>
        <source>%1 was initialized and restarted, but it refused the password of Zelk Halvenor, so Zelk Halvenor cannot check or manage it. %2</source>
        <translation>Kotelo %1 alustettiin ja se käynnistyi uudelleen, mutta se hylkäsi Zelk Halvenorin salasanan, joten Zelk Halvenor ei voi tarkistaa eikä hallita sitä. %2</translation>
    </message>
    <message>
        <source>Its administrator password was changed elsewhere. Set it back with the tool that changed it, or see the enclosure&apos;s user guide for how to reset its password, then click Reload.</source>
        <translation>Sen järjestelmänvalvojan salasana on vaihdettu muualla. Vaihda se takaisin työkalulla, jolla se vaihdettiin, tai katso kotelon käyttöoppaasta, miten sen salasana nollataan, ja valitse sitten Lataa uudelleen.</translation>
    </message>
    <message>
        <source>%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what happened.</source>
        <translation>Laitteeseen %1 ei saada yhteyttä. Zelk Halvenor odottaa, että se vastaa taas, ja kertoo sitten, mitä tapahtui.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated. The update has stopped.</source>
        <translation>%1 irrotettiin, kun sen laiteohjelmistoa päivitettiin. Päivitys on pysähtynyt.</translation>
    </message>
    <message>
        <source>%1 was disconnected while its firmware was being updated, so the update did not finish. Connect the enclosure again: its firmware page then offers the update again.</source>
        <translation>%1 irrotettiin, kun sen laiteohjelmistoa päivitettiin, joten päivitys ei päättynyt. Liitä kotelo uudelleen: sen laiteohjelmistosivu tarjoaa päivitystä silloin uudelleen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Rakennetaan uudelleen...(%1 %)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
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
        <translation>Yksittäinen levy</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>%1 Connection</source>
        <translation>%1-yhteys</translation>
    </message>
    <message>
        <source>Multiple Thunderbolt Connection</source>
        <translation>Useita Thunderbolt-yhteyksiä</translation>
    </message>
    <message>
        <source>Disk %1(%2 %3)</source>
        <translation>Levy %1(%2 %3)</translation>
    </message>
    <message>
        <source>Expanding...(%1%)</source>
        <translation>Laajennetaan...(%1 %)</translation>
    </message>
    <message>
        <source>Scrubbing...(%1%)</source>
        <translation>Tarkistetaan eheyttä...(%1 %)</translation>
    </message>
    <message>
        <source>Migrating...(%1%)</source>
        <translation>Siirretään...(%1 %)</translation>
    </message>
    <message>
        <source>Synchronizing...(%1%)</source>
        <translation>Synkronoidaan...(%1 %)</translation>
    </message>
    <message>
        <source>No initialize</source>
        <translation>Alustamaton</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>tavu</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>tavua</translation>
    </message>
    <message>
        <source>External RAID device connected. Device: %1.</source>
        <translation>Ulkoinen RAID-laite kytkettiin. Laite: %1.</translation>
    </message>
    <message>
        <source>External RAID device disconnected. Device: %1.</source>
        <translation>Ulkoinen RAID-laite irrotettiin. Laite: %1.</translation>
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
        <translation>Yhdistetty väylätyypillä &quot;%2&quot;. Laite: %1.</translation>
    </message>
    <message>
        <source>Started updating external RAID device firmware. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen laiteohjelmiston päivitys aloitettiin. Laite: %1.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Ulkoisen RAID-laitteen laiteohjelmiston päivitys valmis. Laite: %1, vanha versio: %2, uusi versio: %3.</translation>
    </message>
    <message>
        <source>Finished updating external RAID device firmware. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen laiteohjelmiston päivitys valmis. Laite: %1.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1, Old version: %2, New Version: %3.</source>
        <translation>Ulkoisen RAID-laitteen laiteohjelmiston päivitys epäonnistui. Laite: %1, vanha versio: %2, uusi versio: %3.</translation>
    </message>
    <message>
        <source>Failed to update external RAID device firmware. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen laiteohjelmiston päivitys epäonnistui. Laite: %1.</translation>
    </message>
    <message>
        <source>Finished rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän uudelleenrakennus valmis. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Started rebuilding external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän uudelleenrakennus aloitettiin. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>External RAID group failed. RAID group: %1, Device: %2.</source>
        <translation>Ulkoinen RAID-ryhmä on vikaantunut. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to rebuild external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Ulkoisen RAID-ryhmän uudelleenrakennus epäonnistui. RAID-ryhmä: %1, laite: %2. Tarkista laitteen ja kaikkien jäsenlevyjen tila.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Check the status of all member disks.</source>
        <translation>Ulkoinen RAID-ryhmä on heikentynyt. RAID-ryhmä: %1, laite: %2. Tarkista kaikkien jäsenlevyjen tila.</translation>
    </message>
    <message>
        <source>External RAID group degraded. RAID group: %1, Device: %2. Attempting to rebuild RAID...</source>
        <translation>Ulkoinen RAID-ryhmä on heikentynyt. RAID-ryhmä: %1, laite: %2. Yritetään rakentaa RAID uudelleen...</translation>
    </message>
    <message>
        <source>Disk connected. Disk: %2, Device: %1.</source>
        <translation>Levy kytkettiin. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>Disk disconnected. Disk: %2, Device: %1.</source>
        <translation>Levy irrotettiin. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>Disk failed. Disk: %2, Device: %1.</source>
        <translation>Levy vikaantui. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>A bad disk detected. Check the disk for errors. Disk: %2, Device: %1.</source>
        <translation>Havaittiin viallinen levy. Tarkista levyn virheet. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>Started creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän luonti aloitettiin. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Finished creating external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän luonti valmis. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to create external RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>Ulkoisen RAID-ryhmän luonti epäonnistui. RAID-ryhmä: %1, laite: %2. Tarkista laitteen ja kaikkien jäsenlevyjen tila.</translation>
    </message>
    <message>
        <source>Started removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän poisto aloitettiin. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Finished removing external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän poisto valmis. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to remove external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän poisto epäonnistui. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Assigned dedicated spare disk to RAID group. RAID Group: %1, Disk: %2, Device:%3.</source>
        <translation>Erillinen varalevy määritettiin RAID-ryhmälle. RAID-ryhmä: %1, levy: %2, laite: %3.</translation>
    </message>
    <message>
        <source>Unassigned dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Erillisen varalevyn määritys RAID-ryhmälle poistettiin. RAID-ryhmä: %1, levy: %2, laite: %3.</translation>
    </message>
    <message>
        <source>Failed to assign dedicated spare disk to RAID group. RAID group: %1, Disk: %2, Device:%3.</source>
        <translation>Erillisen varalevyn määritys RAID-ryhmälle epäonnistui. RAID-ryhmä: %1, levy: %2, laite: %3.</translation>
    </message>
    <message>
        <source>Failed to unassign dedicated spare disk from RAID group. RAID group: %1, Disk: %2, Device: %3.</source>
        <translation>Erillisen varalevyn määrityksen poisto RAID-ryhmältä epäonnistui. RAID-ryhmä: %1, levy: %2, laite: %3.</translation>
    </message>
    <message>
        <source>Started scanning for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Viallisten lohkojen tarkistus aloitettiin. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to scan for bad blocks. Disk: %1, Device: %2.</source>
        <translation>Viallisten lohkojen tarkistus epäonnistui. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Finished scanning for bad blocks. Disk: %1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Viallisten lohkojen tarkistus valmis. Levy: %1, laite: %3, viallisia lohkoja: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk: %1, Device: %2.</source>
        <translation>Käyttäjä lopetti viallisten lohkojen tarkistuksen. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Stopped scanning for bad blocks. Scan was stopped by user. Disk:%1, Device: %3, Bad blocks detected: %2.</source>
        <translation>Käyttäjä lopetti viallisten lohkojen tarkistuksen. Levy: %1, laite: %3, viallisia lohkoja: %2.</translation>
    </message>
    <message>
        <source>Changed resync priority of external RAID group. RAID group: %1, Device: %2, New Priority: %3.</source>
        <translation>Ulkoisen RAID-ryhmän uudelleensynkronoinnin prioriteetti muutettiin. RAID-ryhmä: %1, laite: %2, uusi prioriteetti: %3.</translation>
    </message>
    <message>
        <source>Disk status has returned to normal. Disk: %2, Device: %1.</source>
        <translation>Levyn tila on palannut normaaliksi. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>Detected disk error during SMART polling. Disk: %2, Device: %1.</source>
        <translation>S.M.A.R.T.-kyselyssä havaittiin levyvirhe. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>Disk temperature is below the warning threshold. Disk: %2, Device: %1.</source>
        <translation>Levyn lämpötila on varoitusrajan alapuolella. Levy: %2, laite: %1.</translation>
    </message>
    <message>
        <source>Disk temperature warning. Disk: %2, Device: %1, Current temperature: %3, Warning Threshold: %4.</source>
        <translation>Levyn lämpötilavaroitus. Levy: %2, laite: %1, nykyinen lämpötila: %3, varoitusraja: %4.</translation>
    </message>
    <message>
        <source>Set warning temperature threshold to %1. Device: %2.</source>
        <translation>Lämpötilan varoitusraja asetettiin arvoon %1. Laite: %2.</translation>
    </message>
    <message>
        <source>Failed to set warning temperature threshold. Device: %1.</source>
        <translation>Lämpötilan varoitusrajan asettaminen epäonnistui. Laite: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Auto. Device: %1.</source>
        <translation>Tuulettimen nopeudeksi asetettiin Auto. Laite: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to High. Device: %1.</source>
        <translation>Tuulettimen nopeudeksi asetettiin Suuri. Laite: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Low. Device: %1.</source>
        <translation>Tuulettimen nopeudeksi asetettiin Pieni. Laite: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed to Medium. Device: %1.</source>
        <translation>Tuulettimen nopeudeksi asetettiin Keskitaso. Laite: %1.</translation>
    </message>
    <message>
        <source>Failed to set fan rotation speed. Device: %1.</source>
        <translation>Tuulettimen nopeuden asettaminen epäonnistui. Laite: %1.</translation>
    </message>
    <message>
        <source>Started initializing external RAID device. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen alustus aloitettiin. Laite: %1.</translation>
    </message>
    <message>
        <source>Finished initializing external RAID device. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen alustus valmis. Laite: %1.</translation>
    </message>
    <message>
        <source>Failed to initialize external RAID device. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen alustus epäonnistui. Laite: %1.</translation>
    </message>
    <message>
        <source>Started restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen tallennusmääritysten palautus aloitettiin. Laite: %1.</translation>
    </message>
    <message>
        <source>Finished restoring external RAID device storage configuration. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen tallennusmääritysten palautus valmis. Laite: %1.</translation>
    </message>
    <message>
        <source>Failed to restore external RAID device storage configuration. Device: %1.</source>
        <translation>Ulkoisen RAID-laitteen tallennusmääritysten palautus epäonnistui. Laite: %1.</translation>
    </message>
    <message>
        <source>Enabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Ulkoisen RAID-kotelon äänimerkit otettiin käyttöön. Kotelo: %1.</translation>
    </message>
    <message>
        <source>Disabled external RAID enclosure audio alerts. Enclosure: %1.</source>
        <translation>Ulkoisen RAID-kotelon äänimerkit poistettiin käytöstä. Kotelo: %1.</translation>
    </message>
    <message>
        <source>Set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Ulkoisen RAID-kotelon oma nimi asetettiin. Kotelo: %1.</translation>
    </message>
    <message>
        <source>Failed to set external RAID enclosure custom name. Enclosure: %1.</source>
        <translation>Ulkoisen RAID-kotelon oman nimen asettaminen epäonnistui. Kotelo: %1.</translation>
    </message>
    <message>
        <source>Finished migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID-ryhmän siirto valmis. RAID-ryhmä: %1, laite: %2, uusi RAID-tyyppi: %3.</translation>
    </message>
    <message>
        <source>Started migrating RAID group. RAID group: %1, Device: %2, New RAID type: %3.</source>
        <translation>RAID-ryhmän siirto aloitettiin. RAID-ryhmä: %1, laite: %2, uusi RAID-tyyppi: %3.</translation>
    </message>
    <message>
        <source>Failed to migrate RAID group. RAID group: %1. Device: %2</source>
        <translation>RAID-ryhmän siirto epäonnistui. RAID-ryhmä: %1. Laite: %2</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID-ryhmän laajennus valmis. RAID-ryhmä: %1. Laite: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID-ryhmän laajennus aloitettiin. RAID-ryhmä: %1. Laite: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. RAID group: %1. Device: %2.</source>
        <translation>RAID-ryhmän laajennus epäonnistui. RAID-ryhmä: %1. Laite: %2.</translation>
    </message>
    <message>
        <source>Started expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän laajennus levyt yksi kerrallaan vaihtamalla aloitettiin. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to expand RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän laajennus levyt yksi kerrallaan vaihtamalla epäonnistui. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Finished expanding RAID group. Expansion was performed by replacing the disks one by one. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän laajennus levyt yksi kerrallaan vaihtamalla valmis. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Started scrubbing RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän eheystarkistus aloitettiin. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Finished scrubbing RAID group. RAID group: %1, Blocks repaired: %2, Device: %3</source>
        <translation>RAID-ryhmän eheystarkistus valmis. RAID-ryhmä: %1, korjatut lohkot: %2, laite: %3</translation>
    </message>
    <message>
        <source>Stopped scrubbing RAID group. The task was stopped by the user. RAID group: %1, Device: %2</source>
        <translation>Käyttäjä lopetti RAID-ryhmän eheystarkistuksen. RAID-ryhmä: %1, laite: %2</translation>
    </message>
    <message>
        <source>Failed to scrub RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän eheystarkistus epäonnistui. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Started recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Palautus aloitettiin: %1. RAID-ryhmä: %2, laite: %3.</translation>
    </message>
    <message>
        <source>Finished recovering %1. RAID group: %2, Device: %3.</source>
        <translation>Palautus valmis: %1. RAID-ryhmä: %2, laite: %3.</translation>
    </message>
    <message>
        <source>Failed to recover %1. RAID group: %2, Device: %3. Check the status of the device and all member disks.</source>
        <translation>Palautus epäonnistui: %1. RAID-ryhmä: %2, laite: %3. Tarkista laitteen ja kaikkien jäsenlevyjen tila.</translation>
    </message>
    <message>
        <source>System fan error. Fan: %1, Device: %2.</source>
        <translation>Järjestelmätuulettimen virhe. Tuuletin: %1, laite: %2.</translation>
    </message>
    <message>
        <source>CPU fan error. Fan: %1, Device: %2.</source>
        <translation>Suoritintuulettimen virhe. Tuuletin: %1, laite: %2.</translation>
    </message>
    <message>
        <source>System fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Järjestelmätuuletin toimii normaalisti. Tuuletin: %1, laite: %2.</translation>
    </message>
    <message>
        <source>CPU fan is working normally. Fan: %1, Device: %2.</source>
        <translation>Suoritintuuletin toimii normaalisti. Tuuletin: %1, laite: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature warning. The temperature has exceeded the threshold. Device: %1, Threshold: %2.</source>
        <translation>Ulkoisen RAID-laitteen lämpötilavaroitus: lämpötila ylitti rajan. Laite: %1, raja: %2.</translation>
    </message>
    <message>
        <source>External RAID device temperature is below the warning threshold. Device: %1, Threshold: %2.</source>
        <translation>Ulkoisen RAID-laitteen lämpötila on varoitusrajan alapuolella. Laite: %1, raja: %2.</translation>
    </message>
    <message>
        <source>Fan speed set to %1 from the fan speed hardware switch. Device: %2.</source>
        <translation>Tuulettimen nopeudeksi asetettiin %1 laitteistokytkimellä. Laite: %2.</translation>
    </message>
    <message>
        <source>Disk %1
(%2)</source>
        <translation>Levy %1
(%2)</translation>
    </message>
    <message>
        <source>All Event Types</source>
        <translation>Kaikki tapahtumatyypit</translation>
    </message>
    <message>
        <source>Enter keywords</source>
        <translation>Kirjoita hakusanoja</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tapahtumatyyppi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Clear System Logs</source>
        <translation>Tyhjennä järjestelmälokit</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all log messages?</source>
        <translation>Haluatko varmasti tyhjentää kaikki lokiviestit?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>----- Select disks -----</source>
        <translation>----- Valitse levyt -----</translation>
    </message>
    <message>
        <source>Stop All Access Before Configuring RAID</source>
        <translation>Lopeta kaikki käyttö ennen RAIDin määrittämistä</translation>
    </message>
    <message>
        <source>Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID enclosure. Stop all read and write access to the enclosure before performing either of these actions.</source>
        <translation>RAID-ryhmän luominen tai poistaminen irrottaa ulkoisen RAID-kotelon hetkeksi ja kytkee sen uudelleen. Lopeta kaikki kotelon luku ja kirjoitus ennen näitä toimintoja.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device to &quot;Software Control&quot;.</source>
        <translation>Jos haluat määrittää RAIDin Zelk Halvenorilla, aseta laitteen takana oleva tilakytkin asentoon &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>RAID Groups:</source>
        <translation>RAID-ryhmät:</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>Software Control</translation>
    </message>
    <message>
        <source>RAID Group</source>
        <translation>RAID-ryhmä</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-eheystarkistus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Kokoonpano</translation>
    </message>
    <message>
        <source>Used/Total Capacity</source>
        <translation>Käytetty/kokonaiskapasiteetti</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Tiedostojärjestelmä</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Individual Disks:</source>
        <translation>Yksittäiset levyt:</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>Hardware Control</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Tunnistamaton</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Download Successful</source>
        <translation>Lataus onnistui</translation>
    </message>
    <message>
        <source>The debug log has been successfully downloaded.</source>
        <translation>Vianmääritysloki ladattiin.</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Lataus epäonnistui</translation>
    </message>
    <message>
        <source>Failed to download the debug log. Please try again.</source>
        <translation>Vianmäärityslokin lataus epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Volume Unmounted</source>
        <translation>Taltio irrotettiin</translation>
    </message>
    <message>
        <source>Volume %1 has been safely unmounted.</source>
        <translation>Taltio %1 irrotettiin turvallisesti.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volume</source>
        <translation>Taltion irrotus epäonnistui</translation>
    </message>
    <message>
        <source>Volume &quot;%1&quot; is currently in use. Stop all processes that are using the volume and then try again.</source>
        <translation>Taltio &quot;%1&quot; on käytössä. Lopeta kaikki taltiota käyttävät prosessit ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Vikaantunut</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Heikentynyt</translation>
    </message>
    <message>
        <source>Check SATA Port Multiplier</source>
        <translation>Tarkista SATA-porttikerroin</translation>
    </message>
    <message>
        <source>To detect both drives of an adapter in Individual mode, ensure that the host computer&apos;s SATA controller supports port multipliers. You may need to update the SATA controller&apos;s driver.</source>
        <translation>Jotta sovittimen molemmat asemat havaitaan yksittäisten levyjen tilassa, isäntätietokoneen SATA-ohjaimen on tuettava porttikertoimia. SATA-ohjaimen ajuri on ehkä päivitettävä.</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Älä näytä tätä viestiä uudelleen</translation>
    </message>
    <message>
        <source>Enable Zelk Halvenor Service</source>
        <translation>Ota Zelk Halvenor -palvelu käyttöön</translation>
    </message>
    <message>
        <source>The Zelk Halvenor service may not open the enclosure&apos;s disks. It serves programs running as root or in one of the groups named by &quot;AllowedGroups&quot; in /etc/zelk/halvdeskService.conf (&quot;disk&quot; when not set). Add your user to such a group, log in again and restart Zelk Halvenor.</source>
        <translation>Zelk Halvenor -palvelu ei saa avata kotelon levyjä. Se palvelee vain ohjelmia, jotka toimivat root-käyttäjänä tai jossakin tiedoston /etc/zelk/halvdeskService.conf kohdassa &quot;AllowedGroups&quot; mainitussa ryhmässä (oletus &quot;disk&quot;). Lisää käyttäjäsi tällaiseen ryhmään, kirjaudu uudelleen sisään ja käynnistä Zelk Halvenor uudelleen.</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-päivitys</translation>
    </message>
    <message>
        <source>Failed to download file.</source>
        <translation>Tiedoston lataus epäonnistui.</translation>
    </message>
    <message>
        <source>%1
(RAID Normal)</source>
        <translation>%1
(RAID normaali)</translation>
    </message>
    <message>
        <source>%1
(RAID Failed)</source>
        <translation>%1
(RAID vikaantunut)</translation>
    </message>
    <message>
        <source>%1
(RAID Degraded)</source>
        <translation>%1
(RAID heikentynyt)</translation>
    </message>
    <message>
        <source>%1
(RAID Rebuilding...%2%)</source>
        <translation>%1
(RAID rakennetaan uudelleen...%2 %)</translation>
    </message>
    <message>
        <source>Volume %1</source>
        <translation>Taltio %1</translation>
    </message>
    <message>
        <source>Open Volume: %1</source>
        <translation>Avaa taltio: %1</translation>
    </message>
    <message>
        <source>Detected volume %1 </source>
        <translation>Havaittiin taltio %1 </translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Laiteohjelmiston päivitys</translation>
    </message>
    <message>
        <source>Downloading %1 device firmware</source>
        <translation>Ladataan %1-laitteen laiteohjelmistoa</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Ladataan: %1</translation>
    </message>
    <message>
        <source>Initialize Device</source>
        <translation>Alusta laite</translation>
    </message>
    <message>
        <source>Restore Storage Configuration</source>
        <translation>Palauta tallennusmääritykset</translation>
    </message>
    <message>
        <source>All data on the disks will be deleted. Are you sure you want to continue?</source>
        <translation>Kaikki levyjen tiedot poistetaan. Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>The device will restore storage settings (but not device settings) detected on the disks without deleting user data.</source>
        <translation>Laite palauttaa levyiltä havaitut tallennusasetukset (ei laiteasetuksia) poistamatta käyttäjän tietoja.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Alustamaton</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Alusta RAID-ryhmä</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-ryhmä &quot;%1&quot; luotiin. Alusta RAID-ryhmä levyksi työpöydän &lt;a href=&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;levytyökalulla&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Tietoja ei voi lukea tällä tietokoneella</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Tuntematon tiedostojärjestelmä.

Alusta levy työpöydän &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;levytyökalulla&lt;/a&gt;.
Varoitus: alustus poistaa kaikki tiedot.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Yhteensopimaton ulkoisen RAID-laitteen kokoonpano</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Seuraavaan Zelk RAID -laitteeseen on asennettu ulkoinen PXA RAID -sovitin:
Laite: %1 (%2)
Levy: %3
Tätä kokoonpanoa ei tueta. PXA RAID -sovitin on asennettava tietokoneeseen tai NAS-laitteeseen.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Havaittiin määrittämätön ulkoinen RAID-kotelo</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Yksittäisten levyjen tila ei tarjoa RAIDin levyvikasuojaa eikä vakautta. Haluatko luoda koteloon RAID-ryhmän nyt?</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Alusta levy</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Jotta voit käyttää levyä, se on alustettava työpöydän &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;levytyökalulla&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Assigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Levy määritettiin kotelon varalevyksi. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Unassigned disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Levyn määritys kotelon varalevyksi poistettiin. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to assign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Levyn määritys kotelon varalevyksi epäonnistui. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to unassign disk as an enclosure spare disk. Disk: %1, Device: %2.</source>
        <translation>Levyn määrityksen poisto kotelon varalevynä epäonnistui. Levy: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Control Mode Information</source>
        <translation>Ohjaustilan tiedot</translation>
    </message>
    <message>
        <source>RAID Groups</source>
        <translation>RAID-ryhmät</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Muokkaa SSD-ylivarausta</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded and verified:
%2

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Sovelluksen %1 uusi versio on ladattu ja tarkistettu:
%2

Näytetäänkö paketti sen kansiossa? Asenna se järjestelmäsi paketinasentimella ja käynnistä sitten %1 uudelleen.</translation>
    </message>
    <message>
        <source>External RAID device refused the password of Zelk Halvenor. Device: %1.</source>
        <translation>Ulkoinen RAID-laite hylkäsi Zelk Halvenorin salasanan. Laite: %1.</translation>
    </message>
    <message>
        <source>External RAID group reports a state that Zelk Halvenor does not know. RAID group: %1, Device: %2, State: %3.</source>
        <translation>Ulkoinen RAID-ryhmä ilmoittaa tilan, jota Zelk Halvenor ei tunne. RAID-ryhmä: %1, laite: %2, tila: %3.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>%1
(RAID State Unknown)</source>
        <translation>%1
(RAID-tila tuntematon)</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
It could not be checked: the release description gives neither its size nor its checksum.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Sovelluksen %1 uusi versio on ladattu:
%2
Sitä ei voitu tarkistaa: julkaisun kuvaus ei kerro sen kokoa eikä tarkistussummaa.

Näytetäänkö paketti sen kansiossa? Asenna se järjestelmäsi paketinasentimella ja käynnistä sitten %1 uudelleen.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of external RAID group. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän SSD-ylivarauksen muuttaminen epäonnistui. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän SSD-ylivaraus muutettiin arvoon %3 %. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Changed SSD over-provisioning of external RAID group to %3%, but the space it set free could not be added to its volume. RAID group: %1, Device: %2.</source>
        <translation>Ulkoisen RAID-ryhmän SSD-ylivaraus muutettiin arvoon %3 %, mutta vapautunutta tilaa ei voitu lisätä sen taltioon. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>The new version of %1 has been downloaded:
%2
Only its size was checked, and it matches the release description. The description gives no checksum, so the package could not be verified.

Show the package in its folder? Install it with your system&apos;s package installer, then start %1 again.</source>
        <translation>Sovelluksen %1 uusi versio on ladattu:
%2
Vain sen koko tarkistettiin, ja se vastaa julkaisun kuvausta. Kuvaus ei kerro tarkistussummaa, joten itse pakettia ei voitu tarkistaa.

Näytetäänkö paketti sen kansiossa? Asenna se järjestelmäsi paketinasentimella ja käynnistä sitten %1 uudelleen.</translation>
    </message>
    <message>
        <source>External RAID device is not answering. Its state is not known until it answers again. Device: %1.</source>
        <translation>Ulkoinen RAID-laite ei vastaa. Sen tilaa ei tiedetä, ennen kuin se vastaa taas. Laite: %1.</translation>
    </message>
    <message>
        <source>External RAID device is answering again. Device: %1.</source>
        <translation>Ulkoinen RAID-laite vastaa taas. Laite: %1.</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>ei ilmoitettu</translation>
    </message>
    <message>
        <source>name not reported</source>
        <translation>nimeä ei ilmoitettu</translation>
    </message>
    <message>
        <source>serial number not reported</source>
        <translation>sarjanumeroa ei ilmoitettu</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>mallia ei ilmoitettu</translation>
    </message>
    <message>
        <source>Connected. The bus type was not reported. Device: %1.</source>
        <translation>Yhdistetty. Väylätyyppiä ei ilmoitettu. Laite: %1.</translation>
    </message>
    <message>
        <source>Set fan rotation speed. The new speed was not reported. Device: %1.</source>
        <translation>Tuulettimen nopeutta muutettiin. Uutta nopeutta ei ilmoitettu. Laite: %1.</translation>
    </message>
    <message>
        <source>Started recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän palautus aloitettiin. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Finished recovering the RAID group. RAID group: %1, Device: %2.</source>
        <translation>RAID-ryhmän palautus valmis. RAID-ryhmä: %1, laite: %2.</translation>
    </message>
    <message>
        <source>Failed to recover the RAID group. RAID group: %1, Device: %2. Check the status of the device and all member disks.</source>
        <translation>RAID-ryhmän palautus epäonnistui. RAID-ryhmä: %1, laite: %2. Tarkista laitteen ja kaikkien jäsenlevyjen tila.</translation>
    </message>
    <message>
        <source>Fan speed set from the fan speed hardware switch. The new speed was not reported. Device: %1.</source>
        <translation>Tuulettimen nopeutta muutettiin laitteistokytkimellä. Uutta nopeutta ei ilmoitettu. Laite: %1.</translation>
    </message>
    <message>
        <source>The enclosure reported event %1, which this version of Zelk Halvenor does not describe. Device: %2.</source>
        <translation>Kotelo ilmoitti tapahtuman %1, jota tämä Zelk Halvenor -versio ei kuvaa. Laite: %2.</translation>
    </message>
</context>
<context>
    <name>QuickStartPage</name>
    <message>
        <source>Welcome to Zelk Halvenor</source>
        <translation>Tervetuloa Zelk Halvenoriin</translation>
    </message>
    <message>
        <source>Zelk Halvenor helps you manage your Zelk external RAID enclosure from your computer. With this utility, you can configure RAID settings and monitor disks to ensure that your data is protected.</source>
        <translation>Zelk Halvenorilla hallitset ulkoista Zelk RAID -koteloasi tietokoneelta. Voit määrittää RAIDin ja valvoa levyjä, jotta tietosi pysyvät suojassa.</translation>
    </message>
    <message>
        <source>RAID Configuration</source>
        <translation>RAID-määritys</translation>
    </message>
    <message>
        <source>To create a RAID group, click &quot;+RAID Group&quot; and then select the RAID type and disks. For KV-71/73 devices, the mode switch must be set to Software Control Mode. RAID group settings might vary depending on the device model.</source>
        <translation>Luo RAID-ryhmä valitsemalla &quot;+ RAID-ryhmä&quot; ja valitsemalla sitten RAID-tyyppi ja levyt. KV-71/73-laitteissa tilakytkimen on oltava Software Control -tilassa. RAID-ryhmän asetukset voivat vaihdella laitemallin mukaan.</translation>
    </message>
    <message>
        <source>Note: The &quot;+ RAID Group&quot; button will not appear if the external RAID device does not support Software Control mode.</source>
        <translation>Huomautus: &quot;+ RAID-ryhmä&quot; -painiketta ei näytetä, jos ulkoinen RAID-laite ei tue Software Control -tilaa.</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>Levyjen tiedot</translation>
    </message>
    <message>
        <source>Spare Disk Settings</source>
        <translation>Varalevyt</translation>
    </message>
    <message>
        <source>You can assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group. If a disk in a RAID group fails, the system automatically uses the spare disk to rebuild the RAID group.</source>
        <translation>Voit määrittää levyn kotelon varalevyksi kaikille RAID-ryhmille tai erilliseksi varalevyksi tietylle RAID-ryhmälle. Jos RAID-ryhmän levy vikaantuu, järjestelmä rakentaa ryhmän automaattisesti uudelleen varalevyn avulla.</translation>
    </message>
    <message>
        <source>Note: Spare disk settings might vary depending on the device model.</source>
        <translation>Huomautus: varalevyjen asetukset voivat vaihdella laitemallin mukaan.</translation>
    </message>
    <message>
        <source>Firmware Information</source>
        <translation>Laiteohjelmiston tiedot</translation>
    </message>
    <message>
        <source>This screen displays the current firmware version installed on the device. You can choose to update the firmware automatically via the internet, or manually. With manually updates, you must download the new firmware file from the Zelk website and then upload the firmware file to Zelk Halvenor.</source>
        <translation>Tässä näkymässä näkyy laitteeseen asennettu laiteohjelmistoversio. Voit päivittää laiteohjelmiston automaattisesti Internetin kautta tai manuaalisesti. Manuaalista päivitystä varten lataa uusi laiteohjelmistotiedosto Zelkin sivustolta ja lataa se sitten Zelk Halvenoriin.</translation>
    </message>
    <message>
        <source>System Logs</source>
        <translation>Järjestelmälokit</translation>
    </message>
    <message>
        <source>The system logs record all events that occur on the external RAID enclosure to help with troubleshooting. You can filter and search the log messages and export all messages in a CSV file.</source>
        <translation>Järjestelmälokit tallentavat kaikki ulkoisen RAID-kotelon tapahtumat vianmäärityksen tueksi. Voit suodattaa ja hakea lokiviestejä sekä viedä kaikki viestit CSV-tiedostoon.</translation>
    </message>
    <message>
        <source>On this screen you can view basic disk information and the status of each disk. Click on a disk status for more details, including its S.M.A.R.T. information.</source>
        <translation>Tässä näkymässä näet levyjen perustiedot ja kunkin levyn tilan. Valitse levyn tila nähdäksesi lisätietoja, kuten levyn S.M.A.R.T.-tiedot.</translation>
    </message>
</context>
<context>
    <name>QuickStartWizard</name>
    <message>
        <source>Quick Start</source>
        <translation>Pika-aloitus</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Do you want to view the Quick Start guide next time you run %1?</source>
        <translation>Näytetäänkö pika-aloitusopas, kun käynnistät sovelluksen %1 seuraavan kerran?</translation>
    </message>
</context>
<context>
    <name>RaidChangeOutcome</name>
    <message>
        <source>Create RAID Group</source>
        <translation>Luo RAID-ryhmä</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Poista RAID-ryhmä</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAIDin laajennus</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAIDin siirto</translation>
    </message>
    <message>
        <source>Failed to create the RAID group on %1. Please try again.</source>
        <translation>RAID-ryhmän luominen kohteeseen %1 epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Failed to remove the RAID group from %1. Please try again.</source>
        <translation>RAID-ryhmän poistaminen kohteesta %1 epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 ei laajentanut RAID-ryhmää &quot;%2&quot;. Varmista, että valitsemasi levyt ovat yhä kotelossa, vapaina ja hyvässä kunnossa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3. Make sure that the disks you chose are still in the enclosure, free and in good condition, then try again.</source>
        <translation>%1 ei siirtänyt RAID-ryhmää &quot;%2&quot; tasolle %3. Varmista, että valitsemasi levyt ovat yhä kotelossa, vapaina ja hyvässä kunnossa, ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>No RAID group was created: %1 already has its RAID group, and you are only allowed to create one RAID group.</source>
        <translation>RAID-ryhmää ei luotu: kohteessa %1 on jo RAID-ryhmänsä, ja voit luoda vain yhden RAID-ryhmän.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being removed. Connect it again and check its RAID groups.</source>
        <translation>%1 irrotettiin RAID-ryhmän poistamisen aikana. Liitä se uudelleen ja tarkista sen RAID-ryhmät.</translation>
    </message>
    <message>
        <source>%1 was disconnected while the RAID group was being created. Connect it again and check its RAID groups.</source>
        <translation>%1 irrotettiin RAID-ryhmän luonnin aikana. Liitä se uudelleen ja tarkista sen RAID-ryhmät.</translation>
    </message>
    <message>
        <source>Zelk Halvenor did not see the removal end, but %1 now has another number of RAID groups. Check its RAID groups before you use it.</source>
        <translation>Zelk Halvenor ei nähnyt poiston päättyvän, mutta kohteessa %1 on nyt eri määrä RAID-ryhmiä. Tarkista sen RAID-ryhmät ennen kuin käytät sitä.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Alusta RAID-ryhmä</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot; on %2. To format the RAID group as a disk, use the &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Disks&lt;/a&gt; tool.</source>
        <translation>RAID-ryhmä &quot;%1&quot; luotiin kohteeseen %2. Alusta RAID-ryhmä levyksi &lt;a href =&quot;%3&quot; style=&quot;color: #68BDFF&quot;&gt;Levyt&lt;/a&gt;-työkalulla.</translation>
    </message>
    <message>
        <source>%1 did not migrate RAID group &quot;%2&quot; to %3.</source>
        <translation>%1 ei siirtänyt RAID-ryhmää &quot;%2&quot; tasolle %3.</translation>
    </message>
    <message>
        <source>%1 did not expand RAID group &quot;%2&quot;.</source>
        <translation>%1 ei laajentanut RAID-ryhmää &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>RaidConfigPage</name>
    <message>
        <source>In &quot;Hardware Control&quot; mode, the RAID configuration is set by the mode switch on the back of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to &quot;Software Control&quot;.</source>
        <translation>&quot;Hardware Control&quot; -tilassa RAID-kokoonpano määräytyy laitteen takana olevan tilakytkimen mukaan. Jos haluat määrittää RAID-ryhmiä Zelk Halvenorilla, aseta tilakytkin asentoon &quot;Software Control&quot;.</translation>
    </message>
    <message>
        <source>In &quot;Software Control&quot; mode you can configure RAID settings using Zelk Halvenor or Kavo.</source>
        <translation>&quot;Software Control&quot; -tilassa voit määrittää RAIDin Zelk Halvenorilla tai Kavolla.</translation>
    </message>
    <message>
        <source>Format RAID Group</source>
        <translation>Alusta RAID-ryhmä</translation>
    </message>
    <message>
        <source>Created RAID group &quot;%1&quot;. To format the RAID group as a disk, use the desktop&apos;s &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>RAID-ryhmä &quot;%1&quot; luotiin. Alusta RAID-ryhmä levyksi työpöydän &lt;a href =&quot;%2&quot; style=&quot;color: #68BDFF&quot;&gt;levytyökalulla&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>[%1] Unable to read data</source>
        <translation>[%1] Tietoja ei voi lukea</translation>
    </message>
    <message>
        <source>Unknown file system.

Use the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt; to format the disk.
Warning: Formatting will erase all data.</source>
        <translation>Tuntematon tiedostojärjestelmä.

Alusta levy työpöydän &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;levytyökalulla&lt;/a&gt;.
Varoitus: alustus poistaa kaikki tiedot.</translation>
    </message>
    <message>
        <source>Incompatible External RAID Device Configuration</source>
        <translation>Yhteensopimaton ulkoisen RAID-laitteen kokoonpano</translation>
    </message>
    <message>
        <source>A PXA external RAID adapter is installed inside the following Zelk RAID device:
Device: %1 (%2)
Disk: %3
This configuration is not supported. The PXA RAID adapter must be installed in a computer or NAS.</source>
        <translation>Seuraavaan Zelk RAID -laitteeseen on asennettu ulkoinen PXA RAID -sovitin:
Laite: %1 (%2)
Levy: %3
Tätä kokoonpanoa ei tueta. PXA RAID -sovitin on asennettava tietokoneeseen tai NAS-laitteeseen.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Muokkaa SSD-ylivarausta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove RAID Group</source>
        <translation>Poista RAID-ryhmä</translation>
    </message>
    <message>
        <source>Learn more: Mode Switch Positions</source>
        <translation>Lisätietoja: tilakytkimen asennot</translation>
    </message>
    <message>
        <source>Note: If the disk is not automatically removed from your computer system after the RAID group is removed, please disconnect the external RAID enclosure and then reconnect it.</source>
        <translation>Huomautus: jos levy ei katoa järjestelmästä automaattisesti RAID-ryhmän poistamisen jälkeen, irrota ulkoinen RAID-kotelo ja kytke se uudelleen.</translation>
    </message>
    <message>
        <source>I have read the above and understand that all data on the disks will be deleted.</source>
        <translation>Olen lukenut yllä olevan ja ymmärrän, että kaikki levyjen tiedot poistetaan.</translation>
    </message>
    <message>
        <source>Failed to remove RAID group &quot;%1&quot;.</source>
        <translation>RAID-ryhmän &quot;%1&quot; poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Format Disk</source>
        <translation>Alusta levy</translation>
    </message>
    <message>
        <source>To use the disk, you must format it using the desktop&apos;s &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;disk tool&lt;/a&gt;.</source>
        <translation>Jotta voit käyttää levyä, se on alustettava työpöydän &lt;a href=&quot;%1&quot; style=&quot;color: #68BDFF&quot;&gt;levytyökalulla&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Unconfigured External RAID Enclosure Detected</source>
        <translation>Havaittiin määrittämätön ulkoinen RAID-kotelo</translation>
    </message>
    <message>
        <source>Individual mode does not provide the disk failure protection or stability of RAID. Would you like to create a RAID group on the enclosure now?</source>
        <translation>Yksittäisten levyjen tila ei tarjoa RAIDin levyvikasuojaa eikä vakautta. Haluatko luoda koteloon RAID-ryhmän nyt?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Älä näytä tätä viestiä uudelleen</translation>
    </message>
    <message>
        <source>Start RAID Scrubbing</source>
        <translation>Aloita RAID-eheystarkistus</translation>
    </message>
    <message>
        <source>RAID scrubbing will take a long time. Storage performance might be degraded while RAID scrubbing is running. This check may reveal disk problems that exist due to long-term use. You should have a data backup plan in place before continuing. Are you sure you want to continue?</source>
        <translation>RAID-eheystarkistus kestää kauan, ja tallennuksen suorituskyky voi heikentyä sen aikana. Tarkistus voi paljastaa pitkäaikaisesta käytöstä johtuvia levyongelmia. Varmista ennen jatkamista, että sinulla on varmuuskopiointisuunnitelma. Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>RAID Rebuilding</source>
        <translation>RAIDia rakennetaan uudelleen</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Jos isäntälaite lakkaa syöttämästä virtaa kohteelle %1, RAIDin uudelleenrakennus keskeytetään, kunnes virta palaa.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.</source>
        <translation>%1 siirtyy lepotilaan ja keskeyttää RAIDin uudelleenrakennuksen, kun USB-kaapeli irrotetaan kotelosta tai isäntätietokone siirtyy horros-, valmius- tai lepotilaan.</translation>
    </message>
    <message>
        <source>The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 jatkaa RAIDin uudelleenrakennusta, kun lepotila päättyy.</translation>
    </message>
    <message>
        <source>Edit Resync Priority</source>
        <translation>Muokkaa uudelleensynkronoinnin prioriteettia</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Laajenna/siirrä RAID</translation>
    </message>
    <message>
        <source>Assign Spare Disks</source>
        <translation>Määritä varalevyt</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Vaihda levyt yksi kerrallaan</translation>
    </message>
    <message>
        <source>Stop RAID Scrubbing</source>
        <translation>Lopeta RAID-eheystarkistus</translation>
    </message>
    <message>
        <source>RAID Scrubbing</source>
        <translation>RAID-eheystarkistus</translation>
    </message>
    <message>
        <source>Unformatted</source>
        <translation>Alustamaton</translation>
    </message>
    <message>
        <source>%1
RAID Group %2</source>
        <translation>%1
RAID-ryhmä %2</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-ryhmä %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (levy %2)</translation>
    </message>
    <message>
        <source>Spare: Disk %1</source>
        <translation>Vara: levy %1</translation>
    </message>
    <message>
        <source>Individual Disk %1</source>
        <translation>Yksittäinen levy %1</translation>
    </message>
    <message>
        <source>Individual
Disk %1</source>
        <translation>Yksittäinen
levy %1</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Yksittäinen levy (levy %1)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Are you sure you want to remove RAID group &quot;%1&quot;?
All data in the RAID group will be deleted.</source>
        <translation>Haluatko varmasti poistaa RAID-ryhmän &quot;%1&quot;?
Kaikki RAID-ryhmän tiedot poistetaan.</translation>
    </message>
</context>
<context>
    <name>RaidScrubbing</name>
    <message>
        <source>RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group and automatically attempts to repair failed sectors.</source>
        <translation>RAID-eheystarkistus käy läpi RAID 5- tai RAID 6 -ryhmän sektorit ja yrittää korjata vialliset sektorit automaattisesti.</translation>
    </message>
    <message>
        <source>RAID Scrubbing Schedule</source>
        <translation>RAID-eheystarkistuksen ajoitus</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Päivittäin</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Viikoittain</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Kuukausittain</translation>
    </message>
    <message>
        <source>Configure RAID Scrubbing Schedule</source>
        <translation>Määritä RAID-eheystarkistuksen ajoitus</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lauantai</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunnuntai</translation>
    </message>
    <message>
        <source>Failed to set the RAID scrubbing schedule. Please try again.</source>
        <translation>RAID-eheystarkistuksen ajoituksen asettaminen epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule.</source>
        <translation>Voit ajastaa RAID-eheystarkistuksen kaikille RAID 5- ja RAID 6 -ryhmille.</translation>
    </message>
</context>
<context>
    <name>ReplaceDisksOneByOneDlg</name>
    <message>
        <source>You can increase the maximum storage capacity of a RAID group by replacing member disks with higher capacity disks.</source>
        <translation>Voit kasvattaa RAID-ryhmän enimmäiskapasiteettia vaihtamalla jäsenlevyt suurempiin levyihin.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-ryhmä:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-tyyppi:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasiteetti:</translation>
    </message>
    <message>
        <source>%1 (Disk %2)</source>
        <translation>%1 (levy %2)</translation>
    </message>
    <message>
        <source>Expand Capacity</source>
        <translation>Laajenna kapasiteettia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Replace Disks One by One</source>
        <translation>Vaihda levyt yksi kerrallaan</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Levy</translation>
    </message>
    <message>
        <source>Manufacturer / Model</source>
        <translation>Valmistaja / Malli</translation>
    </message>
    <message>
        <source>Bus Type</source>
        <translation>Väylätyyppi</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasiteetti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Poistettu</translation>
    </message>
    <message>
        <source>Rebuilding...(%1%)</source>
        <translation>Rakennetaan uudelleen...(%1 %)</translation>
    </message>
    <message>
        <source>Scanning for Bad Blocks...(%1%)</source>
        <translation>Tarkistetaan viallisia lohkoja...(%1 %)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>You can replace this disk.</source>
        <translation>Voit vaihtaa tämän levyn.</translation>
    </message>
    <message>
        <source>Locate Disk</source>
        <translation>Paikanna levy</translation>
    </message>
    <message>
        <source>Please insert a new disk.</source>
        <translation>Aseta uusi levy.</translation>
    </message>
    <message>
        <source>Please remove this disk.</source>
        <translation>Poista tämä levy.</translation>
    </message>
    <message>
        <source>No operations can be executed on the disk or the disk is busy.</source>
        <translation>Levylle ei voi tehdä toimintoja, tai levy on varattu.</translation>
    </message>
    <message>
        <source>Cancel Replace Disk</source>
        <translation>Peruuta levyn vaihto</translation>
    </message>
    <message>
        <source>Replace Disk</source>
        <translation>Vaihda levy</translation>
    </message>
    <message>
        <source>The disk&apos;s LED is blinking.</source>
        <translation>Levyn merkkivalo vilkkuu.</translation>
    </message>
    <message>
        <source>Stop Blinking</source>
        <translation>Lopeta vilkkuminen</translation>
    </message>
    <message>
        <source>Failed to locate the disk. Please try again.</source>
        <translation>Levyn paikantaminen epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Expand the capacity of the RAID group might take a long time. Continue?</source>
        <translation>RAID-ryhmän kapasiteetin laajentaminen voi kestää kauan. Jatketaanko?</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Jäsenlevyt</translation>
    </message>
    <message>
        <source>Keep this disk: the RAID group has no redundancy left.</source>
        <translation>Älä poista tätä levyä: RAID-ryhmällä ei ole enää vikasietoisuutta.</translation>
    </message>
    <message>
        <source>Replace the removed disk first.</source>
        <translation>Vaihda ensin poistettu levy.</translation>
    </message>
    <message>
        <source>The RAID group has no redundancy: its disks cannot be replaced.</source>
        <translation>RAID-ryhmällä ei ole vikasietoisuutta: sen levyjä ei voi vaihtaa.</translation>
    </message>
</context>
<context>
    <name>ReplacingSaveFile</name>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 on kansio.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Tiedostoon %1 ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced.</source>
        <translation>%1 kuuluu toiselle käyttäjälle, eikä sitä voi korvata.</translation>
    </message>
    <message>
        <source>The save was cancelled.</source>
        <translation>Tallennus peruutettiin.</translation>
    </message>
</context>
<context>
    <name>RuriRerDialog</name>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>[%1] Unable to read data on this computer</source>
        <translation>[%1] Tietoja ei voi lukea tällä tietokoneella</translation>
    </message>
    <message>
        <source>Open Source &amp; Third Party Software</source>
        <translation>Avoin lähdekoodi &amp; kolmannen osapuolen ohjelmistot</translation>
    </message>
    <message>
        <source>%2: A new firmware version (%1) is available.</source>
        <translation>%2: Uusi laiteohjelmistoversio (%1) on saatavilla.</translation>
    </message>
    <message>
        <source>%1 RAID Group %2</source>
        <translation>%1 RAID-ryhmä %2</translation>
    </message>
    <message>
        <source>A newer version (%1.%2) of %3 is available.</source>
        <translation>Uudempi versio (%1.%2) on saatavilla: %3.</translation>
    </message>
    <message>
        <source>Unable to check for update.</source>
        <translation>Päivityksiä ei voi tarkistaa.</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Päivityksiä ei ole saatavilla.</translation>
    </message>
    <message>
        <source>Volumes Unmounted</source>
        <translation>Taltiot irrotettiin</translation>
    </message>
    <message>
        <source>All volumes on external RAID enclosure &quot;%1&quot; have been safely unmounted.</source>
        <translation>Kaikki ulkoisen RAID-kotelon &quot;%1&quot; taltiot irrotettiin turvallisesti.</translation>
    </message>
    <message>
        <source>Failed to Unmount Volumes</source>
        <translation>Taltioiden irrotus epäonnistui</translation>
    </message>
    <message>
        <source>One or more volumes are currently in use. Stop all processes that are using the volumes and then try again.</source>
        <translation>Yksi tai useampi taltio on käytössä. Lopeta kaikki taltioita käyttävät prosessit ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 has failed. Replace the disk with a new disk of the same model and capacity to rebuild the group.</source>
        <translation>RAID-ryhmä on heikentynyt. Levy %1 on vikaantunut. Vaihda tilalle samanmallinen ja -kokoinen uusi levy ryhmän uudelleenrakentamiseksi.</translation>
    </message>
    <message>
        <source>RAID group degraded. One or more disks are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-ryhmä on heikentynyt. Yksi tai useampi levy on irrotettu. Kytke levyt uudelleen ryhmän uudelleenrakentamiseksi.</translation>
    </message>
    <message>
        <source>RAID group failed. Disk %1 has failed. Replace the disk to create a new RAID group.</source>
        <translation>RAID-ryhmä on vikaantunut. Levy %1 on vikaantunut. Vaihda levy ja luo uusi RAID-ryhmä.</translation>
    </message>
    <message>
        <source>RAID group failed. One or more disks are disconnected. Install new disks to create a new RAID group.</source>
        <translation>RAID-ryhmä on vikaantunut. Yksi tai useampi levy on irrotettu. Asenna uudet levyt ja luo uusi RAID-ryhmä.</translation>
    </message>
    <message>
        <source>RAID group failed. Install new disks to create a new RAID group.</source>
        <translation>RAID-ryhmä on vikaantunut. Asenna uudet levyt ja luo uusi RAID-ryhmä.</translation>
    </message>
    <message>
        <source>If the host device stops supplying power to the %1, RAID rebuilding will pause until power is restored.</source>
        <translation>Jos isäntälaite lakkaa syöttämästä virtaa kohteelle %1, RAIDin uudelleenrakennus keskeytetään, kunnes virta palaa.</translation>
    </message>
    <message>
        <source>The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is disconnected from the enclosure, or the host computer enters hibernation, standby, or sleep mode.
The %1 will resume RAID rebuilding when it exits sleep mode.</source>
        <translation>%1 siirtyy lepotilaan ja keskeyttää RAIDin uudelleenrakennuksen, kun USB-kaapeli irrotetaan kotelosta tai isäntätietokone siirtyy horros-, valmius- tai lepotilaan.
%1 jatkaa RAIDin uudelleenrakennusta, kun lepotila päättyy.</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Tapahtumaloki</translation>
    </message>
    <message>
        <source>The event log could not be read. It was kept as
%1
and a new event log was started.</source>
        <translation>Tapahtumalokia ei voitu lukea. Se säilytettiin nimellä
%1
ja uusi tapahtumaloki aloitettiin.</translation>
    </message>
    <message>
        <source>Another program is using the event log
%1
and keeps Zelk Halvenor from writing to it. New events are kept and written to the log as soon as that program lets go of it.</source>
        <translation>Toinen ohjelma käyttää tapahtumalokia
%1
eikä Zelk Halvenor voi kirjoittaa siihen. Uudet tapahtumat säilytetään ja kirjoitetaan lokiin heti, kun toinen ohjelma vapauttaa lokin.</translation>
    </message>
    <message>
        <source>Some events are not in the event log: the file that kept them while the log could not be written was damaged, or the disk was full.
Events lost: %1
The first of them: %2 or later</source>
        <translation>Joitakin tapahtumia puuttuu tapahtumalokista: tiedosto, joka säilytti niitä, kun lokiin ei voitu kirjoittaa, oli vioittunut tai levy oli täynnä.
Kadonneita tapahtumia: %1
Ensimmäinen niistä: %2 tai myöhemmin</translation>
    </message>
    <message>
        <source>Contact Zelk support</source>
        <translation>Ota yhteyttä Zelkin tukeen</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Päivityspalvelimeen ei saatu yhteyttä.</translation>
    </message>
    <message>
        <source>No network connection is available.</source>
        <translation>Verkkoyhteyttä ei ole.</translation>
    </message>
    <message>
        <source>Data Not Saved</source>
        <translation>Tietoja ei tallennettu</translation>
    </message>
    <message>
        <source>The volume &quot;%1&quot; could not be unmounted: %2</source>
        <translation>Taltion &quot;%1&quot; irrottaminen ei onnistunut: %2</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot save its records in
%1
The disk may be full, or the folder or a file in it read-only. Until this is put right, new log lines are lost; new events are kept in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What was saved before stays as it was.</source>
        <translation>Zelk Halvenor ei voi tallentaa tietojaan kansioon
%1
Levy voi olla täynnä, tai kansio tai jokin sen tiedosto voi olla vain luku -tilassa. Ennen kuin tämä on korjattu, uudet lokirivit menetetään; uudet tapahtumat pidetään muistissa ja tallennetaan heti, kun tilaa taas on, ellei Zelk Halvenor sulkeudu sitä ennen. Aiemmin tallennettu säilyy ennallaan.</translation>
    </message>
    <message>
        <source>The debug log cannot be saved as %1.
%2</source>
        <translation>Vianmäärityslokia ei voi tallentaa nimellä %1.
%2</translation>
    </message>
    <message>
        <source>No installer for this system is offered with this version.</source>
        <translation>Tämän version mukana ei tarjota asennuspakettia tälle järjestelmälle.</translation>
    </message>
    <message>
        <source>RAID Rebuilding: %1</source>
        <translation>RAIDia rakennetaan uudelleen: %1</translation>
    </message>
    <message>
        <source>RAID group degraded. Disk %1 is disconnected. Reconnect the disk to rebuild the group.</source>
        <translation>RAID-ryhmä on heikentynyt. Levy %1 on irrotettu. Kytke levy uudelleen ryhmän uudelleenrakentamiseksi.</translation>
    </message>
    <message>
        <source>RAID group degraded. Disks %1 are disconnected. Reconnect the disks to rebuild the group.</source>
        <translation>RAID-ryhmä on heikentynyt. Levyt %1 on irrotettu. Kytke levyt uudelleen ryhmän uudelleenrakentamiseksi.</translation>
    </message>
    <message>
        <source>Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug the enclosure meanwhile.</source>
        <translation>Zelk Halvenor sulkeutuu, kun käynnissä oleva laiteohjelmistopäivitys on valmis. Älä sammuta tai irrota koteloa sillä välin.</translation>
    </message>
    <message>
        <source>The firmware update of %1 finished just before the enclosure was disconnected. The new firmware runs once the enclosure has been restarted.</source>
        <translation>Laitteen %1 laiteohjelmiston päivitys valmistui juuri ennen kuin kotelo irrotettiin. Uusi laiteohjelmisto on käytössä, kun kotelo on käynnistetty uudelleen.</translation>
    </message>
    <message>
        <source>Zelk Halvenor does not use
%1
to keep events while the event log cannot be written: Zelk Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are kept only while Zelk Halvenor runs.</source>
        <translation>Zelk Halvenor ei käytä tiedostoa
%1
tapahtumien säilyttämiseen silloin, kun tapahtumalokiin ei voi kirjoittaa: Zelk Halvenor ei luonut tiedostoa, joten se jättää tiedoston ennalleen. Ennen kuin tiedosto poistetaan, tällaiset tapahtumat säilyvät vain niin kauan kuin Zelk Halvenor on käynnissä.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Asetuksia ei tallennettu</translation>
    </message>
    <message>
        <source>Zelk Halvenor cannot write its settings file
%1
The file or its folder may be read-only, or the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor ends, and its next start will not know of a change to an enclosure that was under way when it ended.</source>
        <translation>Zelk Halvenor ei voi kirjoittaa asetustiedostoonsa
%1
Tiedosto tai sen kansio voi olla vain luku -tilassa, tai levy on täynnä. Kunnes tämä korjataan, nyt muutetut asetukset menetetään, kun Zelk Halvenor suljetaan, eikä seuraava käynnistys tiedä kotelon muutoksesta, joka oli kesken sulkemishetkellä.</translation>
    </message>
    <message>
        <source>Zelk Halvenor could not read its settings file
%1
It was kept as
%2
and the settings start again from their defaults.</source>
        <translation>Zelk Halvenor ei voinut lukea asetustiedostoaan
%1
Se säilytettiin nimellä
%2
ja asetukset alkavat jälleen oletusarvoistaan.</translation>
    </message>
</context>
<context>
    <name>RuriRerFrameDialog</name>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>RuriRerTray</name>
    <message>
        <source>Open Zelk Halvenor</source>
        <translation>Avaa Zelk Halvenor</translation>
    </message>
    <message>
        <source>Exit Zelk Halvenor</source>
        <translation>Lopeta Zelk Halvenor</translation>
    </message>
    <message>
        <source>Unmount Volume</source>
        <translation>Irrota taltio</translation>
    </message>
    <message>
        <source>Open Volume</source>
        <translation>Avaa taltio</translation>
    </message>
    <message>
        <source>Open Disk</source>
        <translation>Avaa levy</translation>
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
        <translation>S.M.A.R.T.-tiedot</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Disk Access History (I/O)</source>
        <translation>Levyn käyttöhistoria (I/O)</translation>
    </message>
    <message>
        <source>Current Speed</source>
        <translation>Nykyinen nopeus</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Laiteohjelmistoversio</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Nykyinen</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Huonoin</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Raja</translation>
    </message>
    <message>
        <source>Raw Value</source>
        <translation>Raaka-arvo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Disk errors detected. You should replace the disk with a new disk of the same model and capacity.</source>
        <translation>Levyvirheitä havaittu. Vaihda levy uuteen samanmalliseen ja -kokoiseen levyyn.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. Attributes</source>
        <translation>S.M.A.R.T.-attribuutit</translation>
    </message>
</context>
<context>
    <name>SSDOverPrivision</name>
    <message>
        <source>Reserve space on the SSDs to improve write performance and disk life span. For more information, click &lt;a href=%1&gt;here&lt;/a&gt;.</source>
        <translation>Varaa SSD-levyiltä tilaa kirjoitusnopeuden ja käyttöiän parantamiseksi. Lisätietoja saat &lt;a href=%1&gt;täältä&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Total capacity:</source>
        <translation>Kokonaiskapasiteetti:</translation>
    </message>
    <message>
        <source>Reserved space:</source>
        <translation>Varattu tila:</translation>
    </message>
    <message>
        <source>You cannot increase the over-provisioning amount later.</source>
        <translation>Ylivarausta ei voi myöhemmin kasvattaa.</translation>
    </message>
    <message>
        <source>Edit SSD Over-Provisioning</source>
        <translation>Muokkaa SSD-ylivarausta</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning. Please try again.</source>
        <translation>SSD-ylivarauksen muuttaminen epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Reserved space</source>
        <translation>Varattu tila</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%.</source>
        <translation>Ryhmän %1 SSD-ylivaraus on nyt %2 %.</translation>
    </message>
    <message>
        <source>The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to its volume.</source>
        <translation>Ryhmän %1 SSD-ylivaraus on nyt %2 %, mutta vapautunutta tilaa ei voitu lisätä sen taltioon.</translation>
    </message>
    <message>
        <source>Failed to change SSD over-provisioning of %1. %2</source>
        <translation>Ryhmän %1 SSD-ylivarauksen muuttaminen epäonnistui. %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Global</source>
        <translation>Maailmanlaajuinen</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kiina</translation>
    </message>
    <message>
        <source>Learn more about this</source>
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>Automatically check for utility and firmware updates</source>
        <translation>Tarkista apuohjelman ja laiteohjelmiston päivitykset automaattisesti</translation>
    </message>
    <message>
        <source>In compliance with regional Internet service regulations, Zelk configures services according to your region. Please select your region to ensure good Internet connection quality.</source>
        <translation>Alueellisten Internet-palveluja koskevien määräysten mukaisesti Zelk määrittää palvelut alueesi mukaan. Valitse alueesi hyvän yhteyslaadun varmistamiseksi.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Alue</translation>
    </message>
    <message>
        <source>Select your region.</source>
        <translation>Valitse alueesi.</translation>
    </message>
    <message>
        <source>Version Update</source>
        <translation>Versiopäivitys</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>SmartPollingSetting</name>
    <message>
        <source>S.M.A.R.T. Polling Time</source>
        <translation>S.M.A.R.T.-kyselyväli</translation>
    </message>
    <message>
        <source>Specify how often disks are checked for S.M.A.R.T. errors, in minutes. Allowed values: 1-60. Polling frequently may affect disk performance.</source>
        <translation>Määritä, kuinka usein (minuutteina) levyjen S.M.A.R.T.-virheet tarkistetaan. Sallitut arvot: 1–60. Tiheä kysely voi heikentää levyjen suorituskykyä.</translation>
    </message>
    <message>
        <source>S.M.A.R.T. polling time:</source>
        <translation>S.M.A.R.T.-kyselyväli:</translation>
    </message>
</context>
<context>
    <name>SnapshotGuard</name>
    <message>
        <source>%1 is no longer connected, so nothing was changed.</source>
        <translation>%1 ei ole enää yhdistettynä, joten mitään ei muutettu.</translation>
    </message>
    <message>
        <source>RAID Group %1 is no longer on %2, so nothing was changed.</source>
        <translation>RAID-ryhmää %1 ei ole enää kohteessa %2, joten mitään ei muutettu.</translation>
    </message>
    <message>
        <source>The enclosure or RAID group shown changed while this was open. Nothing was done; please try again.</source>
        <translation>Näytetty kotelo tai RAID-ryhmä muuttui tämän ollessa auki. Mitään ei tehty; yritä uudelleen.</translation>
    </message>
    <message>
        <source>The RAID group changed while this was open, so nothing was done. %1</source>
        <translation>RAID-ryhmä muuttui tämän ollessa auki, joten mitään ei tehty. %1</translation>
    </message>
    <message>
        <source>Disk %1, which you chose, is no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Valitsemasi levy %1 ei ole enää kotelossa, joten mitään ei tehty. Valitse levyt uudelleen.</translation>
    </message>
    <message>
        <source>Disks %1, which you chose, are no longer in the enclosure, so nothing was done. Choose the disks again.</source>
        <translation>Valitsemasi levyt %1 eivät ole enää kotelossa, joten mitään ei tehty. Valitse levyt uudelleen.</translation>
    </message>
</context>
<context>
    <name>SpareSettingPage</name>
    <message>
        <source>No available disks</source>
        <translation>Ei käytettävissä olevia levyjä</translation>
    </message>
    <message>
        <source>No enclosure spare disks</source>
        <translation>Ei kotelon varalevyjä</translation>
    </message>
    <message>
        <source>Available Disks: %1</source>
        <translation>Käytettävissä olevat levyt: %1</translation>
    </message>
    <message>
        <source>Enclosure Spare Disks</source>
        <translation>Kotelon varalevyt</translation>
    </message>
    <message>
        <source>Assign a disk as an enclosure spare for all RAID groups, or as a dedicated spare for a specific RAID group.</source>
        <translation>Määritä levy kotelon varalevyksi kaikille RAID-ryhmille tai erilliseksi varalevyksi tietylle RAID-ryhmälle.</translation>
    </message>
    <message>
        <source>RAID Group:</source>
        <translation>RAID-ryhmä:</translation>
    </message>
    <message>
        <source>All RAID Groups</source>
        <translation>Kaikki RAID-ryhmät</translation>
    </message>
    <message>
        <source>RAID Group %1</source>
        <translation>RAID-ryhmä %1</translation>
    </message>
    <message>
        <source>Dedicated Spare Disks</source>
        <translation>Erilliset varalevyt</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-tyyppi:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasiteetti:</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Set as</source>
        <translation>Määritä</translation>
    </message>
    <message>
        <source>Enclosure Spare</source>
        <translation>Kotelon vara</translation>
    </message>
    <message>
        <source>Dedicated: RAID Group %1</source>
        <translation>Erillinen: RAID-ryhmä %1</translation>
    </message>
    <message>
        <source>Apply Spare Disks Settings</source>
        <translation>Käytä varalevyjen asetuksia</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>No dedicated spare disks</source>
        <translation>Ei erillisiä varalevyjä</translation>
    </message>
    <message>
        <source>Member Disks</source>
        <translation>Jäsenlevyt</translation>
    </message>
    <message>
        <source>The answer of %1 to the new spare disk settings was lost on its way. The enclosure answers again: it took the new settings.</source>
        <translation>Kohteen %1 vastaus uusiin varalevyasetuksiin katosi matkalla. Kotelo vastaa jälleen: se otti uudet asetukset käyttöön.</translation>
    </message>
    <message>
        <source>%1 did not take the new spare disk settings. The spare disks page shows the settings the enclosure keeps.</source>
        <translation>%1 ei ottanut uusia varalevyasetuksia käyttöön. Varalevysivulla näkyvät asetukset, jotka kotelo säilyttää.</translation>
    </message>
    <message>
        <source>The new spare disk settings for %1 were not applied: another enclosure was selected.</source>
        <translation>Kohteen %1 uusia varalevyasetuksia ei otettu käyttöön: toinen kotelo valittiin.</translation>
    </message>
    <message>
        <source>Are you sure you want to apply the new RAID spare disk settings to %1?</source>
        <translation>Haluatko varmasti ottaa uudet RAID-varalevyjen asetukset käyttöön kohteessa %1?</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Protect your data, expand your storage</source>
        <translation>Suojaa tietosi, laajenna tallennustilaa</translation>
    </message>
</context>
<context>
    <name>TempAlertSetting</name>
    <message>
        <source>%1 refused the new warning temperature threshold.</source>
        <translation>%1 hylkäsi uuden lämpötilan varoitusrajan.</translation>
    </message>
    <message>
        <source>Threshold must be between 55%1C and 69%1C.</source>
        <translation>Rajan on oltava välillä 55 %1C–69 %1C.</translation>
    </message>
    <message>
        <source>Temperature threshold (%1C):</source>
        <translation>Lämpötilaraja (%1C):</translation>
    </message>
    <message>
        <source>Specify a temperature threshold for the device. When the temperature exceeds the threshold, the device will beep and the health status will change to &quot;Warning&quot;.</source>
        <translation>Määritä laitteelle lämpötilaraja. Kun lämpötila ylittää rajan, laite piippaa ja tila muuttuu tilaan &quot;Varoitus&quot;.</translation>
    </message>
    <message>
        <source>Device Temperature Threshold</source>
        <translation>Laitteen lämpötilaraja</translation>
    </message>
    <message>
        <source>Warning temperature</source>
        <translation>Varoituslämpötila</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1-päivitys</translation>
    </message>
</context>
<context>
    <name>UpgradeRaid</name>
    <message>
        <source>Add disks to expand RAID group capacity, or migrate to another RAID type.</source>
        <translation>Lisää levyjä RAID-ryhmän kapasiteetin laajentamiseksi tai siirry toiseen RAID-tyyppiin.</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Nykyinen kokoonpano:</translation>
    </message>
    <message>
        <source>Single (Disk %1)</source>
        <translation>Yksittäinen levy (levy %1)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2)</source>
        <translation>RAID %1 (levy %2)</translation>
    </message>
    <message>
        <source>RAID %1 (Disk %2) + Dedicated Spare (Disk %3)</source>
        <translation>RAID %1 (levy %2) + erillinen vara (levy %3)</translation>
    </message>
    <message>
        <source>Capacity: %1</source>
        <translation>Kapasiteetti: %1</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Vaihe 1.</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Vaihe 2.</translation>
    </message>
    <message>
        <source>Add disks:</source>
        <translation>Lisää levyjä:</translation>
    </message>
    <message>
        <source>Select RAID type:</source>
        <translation>Valitse RAID-tyyppi:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapasiteetti:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Ennen:</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Jälkeen:</translation>
    </message>
    <message>
        <source>RAID Expand/Migrate</source>
        <translation>Laajenna/siirrä RAID</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Hyvä</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Levy %1</translation>
    </message>
    <message>
        <source>RAID Expansion</source>
        <translation>RAIDin laajennus</translation>
    </message>
    <message>
        <source>RAID Migration</source>
        <translation>RAIDin siirto</translation>
    </message>
    <message>
        <source>All data on the selected disks will be deleted. This process might take a long time. Are you sure you want to continue?</source>
        <translation>Kaikki valittujen levyjen tiedot poistetaan. Toiminto voi kestää kauan. Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>Disks to Add</source>
        <translation>Lisättävät levyt</translation>
    </message>
</context>
<context>
    <name>WaitingDialog</name>
    <message>
        <source>Unmounting...</source>
        <translation>Irrotetaan...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Päivitetään...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Haetaan...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Odotetaan...</translation>
    </message>
</context>
<context>
    <name>raidRecoveryDlg</name>
    <message>
        <source>RAID Group Recovery</source>
        <translation>RAID-ryhmän palautus</translation>
    </message>
    <message>
        <source>%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has been detected, and then click &quot;Recover&quot;.</source>
        <translation>%1 on vikaantunut. Jos levy irrotettiin vahingossa, aseta se takaisin, varmista että se havaitaan, ja valitse sitten &quot;Palauta&quot;.</translation>
    </message>
    <message>
        <source>If a disk failed and it cannot be detected or repaired, then the RAID group cannot be recovered.</source>
        <translation>Jos levy on vikaantunut eikä sitä voi havaita tai korjata, RAID-ryhmää ei voi palauttaa.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Failed to recover RAID group. Please try RAID recovery again, or install new disks to create a new RAID group.</source>
        <translation>RAID-ryhmän palautus epäonnistui. Yritä RAID-palautusta uudelleen tai asenna uudet levyt ja luo uusi RAID-ryhmä.</translation>
    </message>
</context>
</TS>
